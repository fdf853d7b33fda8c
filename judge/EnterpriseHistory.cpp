// A company's history file: its judgment result and one line per history
// record. Every parameter of a record comes from the judged file and is
// looked up with a bound check; one that leads nowhere prints as "?".

#include <climits>
#include <optional>

#include "judge/ArboDoc.h"
#include "judge/Enterprise.h"
#include "judge/JudgeReport.h"
#include "judge/TextFile.h"
#include "model/BD.h"
#include "model/Formatting.h"
#include "model/HistoryTextFolder.h"
#include "model/League.h"
#include "model/ProTeam.h"
#include "platform/core/TextFormat.h"

namespace judge {

namespace {

// Printed in place of any part of a history line whose parameter is missing or does not lead to a
// valid area, person, structure, team, league or name.
constexpr const char* kUnknown = "?";

using Param = std::optional<int>;

// Every parameter read below goes through here: a negative index or one at or past GetParamCount
// gives nullopt instead of reaching GetParam.
Param ParamOf(const CHistory& entry, int i) {
    if (i < 0 || i >= entry.GetParamCount()) return std::nullopt;
    return entry.GetParam(i);
}

// "%d" with its ordinal suffix, of the value plus one.
std::string NextOrdinal(Param value) {
    // A missing value prints "?", and so does INT_MAX, because adding one to it would overflow
    // int; a value of 2 prints the ordinal of 3.
    if (!value || *value == INT_MAX) return kUnknown;
    return FormatOrdinal(*value + 1);
}

// The step counts thousands from one: step 0 prints "1000" and step 4 prints "5000"; the sum and
// the product run in 64 bits, so no step can overflow.
std::string Thousands(Param step) {
    if (!step) return kUnknown;
    return std::to_string((int64_t{*step} + 1) * 1000);
}

// count characters stored one per parameter from parameter first; nothing
// when they lie beyond the parameters or are no byte values.
std::optional<std::string> StoredName(const CHistory& entry, Param first, Param count) {
    // The range end is summed in 64 bits so first + count cannot overflow; a range reaching past
    // the last parameter gives no name at all rather than a cut one.
    if (!first || !count || *first < 0 || *count < 0 ||
        int64_t{*first} + *count > entry.GetParamCount())
        return std::nullopt;
    std::string name;
    for (int i = 0; i < *count; ++i) {
        int code = entry.GetParam(*first + i);
        // -128 to 255 admits a byte read either as a signed or as an unsigned char; any other code
        // means the parameters are not a name.
        if (code < -128 || code > 255) return std::nullopt;
        name += static_cast<char>(code);
    }
    return name;
}

std::string NameOr(const std::optional<std::string>& name) {
    return name ? *name : kUnknown;
}

}  // namespace

// The digit product of the total plus the three checks, each reduced below 1000, kept to four
// digits; e.g. a product of 120 with checks 12345, 999 and 2000 sums 120 + 345 + 999 + 0 = 1464.
int CEnterprise::ComputeCompanyCheck(int total, int mapCheck, int personCheck, int judgeCheck) {
    int64_t sum = int64_t{CJudgeReport::ComputeDigitProduct(total)} + mapCheck % 1000 +
                  personCheck % 1000 + judgeCheck % 1000;
    return static_cast<int>(sum % 10000);
}

// The text of one record, chosen by its kind; kinds outside 1 to 15 give "", which
// BuildHistoryText skips. m_doc must have been set by Bind.
std::string CEnterprise::HistoryLine(const CHistory& entry) const {
    CArboDoc& doc = *m_doc;
    // p0 is read as an area index for most kinds, but as a person for kind 5, a league for kinds
    // 11 and 12, and the first name length for kind 15.
    Param p0 = ParamOf(entry, 0), p1 = ParamOf(entry, 1), p2 = ParamOf(entry, 2);
    std::string area =
        p0 && *p0 >= 0 && *p0 < doc.GetMap().GetAreaCount() ? doc.GetAreaName(*p0) : kUnknown;
    auto person = [](CPersonData* p) { return p ? p->Record().GetName() : std::string(kUnknown); };
    auto structure = [&](Param type) {
        // A missing type, or one for which the map returns no structure, prints "?".
        const CBD* bd = type ? doc.GetMap().Map().GetStructureType(*type) : nullptr;
        return bd ? bd->GetName() : std::string(kUnknown);
    };
    // The league must lie below kLeagueCount and the index below that league's team count;
    // otherwise the team prints "?".
    auto team = [&](Param league, Param index) {
        if (!league || !index || *league < 0 || *league >= ::CMapDoc::kLeagueCount)
            return std::string(kUnknown);
        const CLeague& l = doc.GetMap().Map().GetLeague(*league);
        if (*index < 0 || *index >= l.GetTeamCount()) return std::string(kUnknown);
        return l.GetTeam(*index).GetName();
    };
    // Leagues print from one; INT_MAX prints "?" since adding one would overflow.
    std::string league = p0 && *p0 != INT_MAX ? std::to_string(*p0 + 1) : kUnknown;
    switch (entry.GetKind()) {
        case 1:
            return "They advances to " + area + ".";
        case 2:
            return "They purchase the land of " + area + ".";
        case 3:
            return "The proceeds become " + Thousands(p0) + " or more for a year.";
        case 4:
            return "The number of the employees becomes " + Thousands(p0) + " or more people.";
        case 5: {
            std::string name = person(p0 ? doc.GetPerson(*p0) : nullptr);
            // Comparing the optional with 0 or 1 is false when p1 is missing, so a missing p1
            // falls through to the name followed by "?".
            if (p1 == 0) return "They hired " + name + ".";
            if (p1 == 1) return name + " left.";
            return name + " " + kUnknown;
        }
        case 6:
            return "The " + NextOrdinal(p0) + " of strike occurrence.";
        case 7:
            return area + " of public facility(" + structure(p1) + ") of it builds and receives.";
        case 8: {
            static const char* const kCauses[] = {"Earthquake", "Fire", "Deterioration"};
            // Only causes 0, 1 and 2 have a word; any other value prints "?".
            std::string cause = p2 && *p2 >= 0 && *p2 < 3 ? kCauses[*p2] : kUnknown;
            return "The " + structure(p1) + " broke in " + area + ".(" + cause + ")";
        }
        case 9:
            if (p1 == 0) return "It is expo large success in " + area + ".";
            if (p1 == 1) return "It is not held the expo in " + area + ".";
            return area + " " + kUnknown;
        case 10:
            return "The injustice donation disclosure to Governor " +
                   person(p1 ? doc.GetGovernor(*p1) : nullptr) + " of the " + area + ".";
        case 11: {
            // A p2 of 0 reads as a purchase and 1 as a sale; a missing or other p2 prints "?".
            std::string verb = p2 == 0 ? "purchase" : p2 == 1 ? "sell" : kUnknown;
            return "They " + verb + " " + team(p0, p1) + " of the league" + league + ".";
        }
        case 12:
            return "The " + team(p0, p1) + " victory of league" + league + ".(The " +
                   NextOrdinal(p2) + ")";
        case 13:
            // In kinds 13 and 14 every parameter is one character of the company's name.
            return NameOr(StoredName(entry, 0, entry.GetParamCount())) + " goes bankrupt.";
        case 14:
            return NameOr(StoredName(entry, 0, entry.GetParamCount())) + " establishes it.";
        case 15: {
            // Both lengths first, then the characters of A and of B.
            std::optional<std::string> a = StoredName(entry, 2, p0);
            std::optional<std::string> b =
                p0 && *p0 >= 0 ? StoredName(entry, 2 + *p0, p1) : std::nullopt;
            return NameOr(b) + " merges " + NameOr(a) + ".";
        }
        default:
            return "";
    }
}

// The header lines (stamp, person, map and judge checks, company check) come first, then the name,
// the president, the rank with the total, one line per history record, and "End.".
std::string CEnterprise::BuildHistoryText(int judgeCheck, int64_t utcTime) const {
    const CArboDoc& doc = *m_doc;
    std::string text =
        "MERCAVO Company's history data\x81\x40"
        "created " +
        FormatStamp(utcTime) + kLineEnd + kLineEnd;
    text += FormatText("Person :%06d", doc.GetPersonChecksum()) + kLineEnd;
    text += FormatText("Map    :%06d", doc.GetMapChecksum()) + kLineEnd;
    text += FormatText("Judge  :%06d", judgeCheck) + kLineEnd;
    // The same total feeds both the company check and the points line.
    int total = doc.GetTotal(GetNumber());
    int check =
        ComputeCompanyCheck(total, doc.GetMapChecksum(), doc.GetPersonChecksum(), judgeCheck);
    // The starting player count takes two digits in front of the four-digit company check.
    text += FormatText("Company:%02d%04d", doc.GetStartingPlayers(), check) + kLineEnd;
    text += kLineEnd;
    // "(COM)" marks a company that no human player runs.
    text += GetName() + (IsActive() ? "" : "(COM)") + kLineEnd;
    text += "president:" + GetPresidentName() + kLineEnd + kLineEnd;
    // m_rank counts from 0, so the first place prints as "No.1".
    text += FormatText("No.%d  %d Points", m_rank + 1, total) + kLineEnd + kLineEnd;
    text += "Year / Month";
    text += kLineEnd;
    // INT_MIN matches no month index, so the first printed record shows both its year and its
    // month.
    int previousYear = INT_MIN, previousMonth = INT_MIN;
    for (const CHistory& entry : m_record.GetHistory()) {
        std::string event = HistoryLine(entry);
        // Records of a kind without a text get no line.
        if (event.empty()) continue;
        // Month indexes run from year 0, month 0: index 27 is year 2, month 3, and prints as "   3
        // /   4".
        int year = entry.GetMonthIndex() / 12, month = entry.GetMonthIndex() % 12;
        // A repeated year prints six blanks, the width of "%4d /", so the months stay in one
        // column.
        text += year != previousYear ? FormatText("%4d /", year + 1) : "      ";
        // The month is printed again whenever the year changes, even if the month number is the
        // same.
        text += year != previousYear || month != previousMonth ? FormatText("  %2d", month + 1)
                                                               : "    ";
        previousYear = year;
        previousMonth = month;
        text += "  " + event + kLineEnd;
    }
    text += kLineEnd;
    text += "End.";
    text += kLineEnd;
    text += kLineEnd;
    return text;
}

std::string CEnterprise::WriteHistoryFile(const std::string& folder, int judgeCheck,
                                          int64_t utcTime) const {
    // The path comes from the folder and the company number; WriteTextFile's result is passed back
    // unchanged.
    return WriteTextFile(CHistoryTextFolder::PathOf(folder, GetNumber()),
                         BuildHistoryText(judgeCheck, utcTime));
}

}  // namespace judge
