/*
 * Builds the judgment report text, writes it with each company's history file, computes the check
 * numbers and forms the results query. ComposeText assembles a stamped title, the three checks,
 * the authors and the play years, then appends the ranking rows from Rows and the per-step table
 * from StepTable, both in the document's ranking order. Write saves that text, removes the history
 * files of companies beyond the current count, and writes each company's history with one shared
 * judgment check. Failures travel as one newline-joined string, which PrintFailures splits back
 * into lines.
 */
#include "judge/JudgeReport.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "judge/ArboDoc.h"
#include "judge/Saturate.h"
#include "judge/TextFile.h"
#include "model/Formatting.h"
#include "model/HistoryTextFolder.h"
#include "platform/core/TextFormat.h"

namespace judge {

namespace {

// These are widths in characters. A step cell's name is cut one character shorter than the cell,
// so right-aligned names keep at least one blank between them.
constexpr int kNameColumn = 16;
constexpr int kPresidentColumn = 14;
constexpr int kLabelColumn = 42;
constexpr int kCellWidth = 10;
constexpr int kCellName = 9;

// This array is indexed by step for steps below CArboDoc::kFixedSteps. Entries that start with
// blanks line up under the item above them in the step table.
const char* const kItemNames[] = {"Funds",
                                  "Debt",
                                  "Employees",
                                  "Employee Average Loyalty",
                                  "Advanced Area",
                                  "Property",
                                  "Estimated Stock Value",
                                  "Strike Occurrences",
                                  "Total Popularity",
                                  "Director Ability",
                                  "Times Champion (League 1)",
                                  "               (League 2)",
                                  "               (League 3)",
                                  "Attendance (League 1)",
                                  "           (Leauge 2)",
                                  "           (Leauge 3)",
                                  "Top Annual Proceeds",
                                  "Top Annual Profits"};

// Truncates to width, then pads with blanks to exactly width. The pad count is unsigned, so this
// relies on TruncateText leaving no more than width characters.
std::string Left(const std::string& text, int width) {
    std::string cut = TruncateText(text, width);
    return cut + std::string(static_cast<size_t>(width) - cut.size(), ' ');
}

// Pads on the left to width. Longer text is kept whole and pushes the rest of the line to the
// right.
std::string Right(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

// Steps below kFixedSteps use the item names. Step kFixedSteps names area 0 with the full label,
// and each later step s names area s - kFixedSteps behind blanks that align it. The number is
// one-based, so step 0 reads " 1:Funds".
std::string StepLabel(const CArboDoc& doc, int step) {
    std::string item;
    if (step < CArboDoc::kFixedSteps)
        item = CJudgeReport::ItemName(step);
    else if (step == CArboDoc::kFixedSteps)
        item = "Area Contribution Level(" + doc.GetAreaName(0) + ")";
    else
        item = "                        (" + doc.GetAreaName(step - CArboDoc::kFixedSteps) + ")";
    return FormatText("%2d:", step + 1) + item;
}

// Shows the points with the one-based rank in brackets, or "--" when the points are 0 or less. For
// example, 35 points at rank 0 give "35( 1)", right-aligned in 10 characters.
std::string StepCell(const CEnterprise& company, int step) {
    int points = company.PointsHistory()[static_cast<size_t>(step)];
    int rank = company.RankHistory()[static_cast<size_t>(step)];
    std::string place = points > 0 ? FormatText("%2d", rank + 1) : "--";
    return Right(FormatText("%d(%s)", points, place.c_str()), kCellWidth);
}

// The name column leads with the one-based rank, and the name gets what is left of its 16
// characters, so " 3:" leaves 13. An inactive company is marked " COM" after its count.
std::string Rows(const CArboDoc& doc) {
    std::string text = Left("   Company Name", kNameColumn) + " " +
                       Left("President", kPresidentColumn) + Right("Point", 9) +
                       Right("Times Finished #1", 18) + kLineEnd;
    for (int c : doc.GetRankingOrder()) {
        const CEnterprise& company = *doc.GetCompany(c);
        std::string place = FormatText("%2d:", company.GetRank() + 1);
        int room = std::max(kNameColumn - static_cast<int>(place.size()), 0);
        text += Left(place + TruncateText(company.GetName(), room), kNameColumn) + " ";
        text += Left(company.GetPresidentName(), kPresidentColumn);
        text += Right(std::to_string(doc.GetTotal(c)), 9);
        text += Right(FormatText("%d times", company.GetFirstCount()), 18);
        if (!company.IsActive()) text += " COM";
        text += kLineEnd;
    }
    return text;
}

// One column per company, headed by its name cut to kCellName, then one line per step up to
// GetStepTotal.
std::string StepTable(const CArboDoc& doc) {
    std::string text = Left("   Judgment item", kLabelColumn);
    for (int c : doc.GetRankingOrder())
        text += Right(TruncateText(doc.GetCompany(c)->GetName(), kCellName), kCellWidth);
    text += kLineEnd;
    for (int s = 0; s < doc.GetStepTotal(); ++s) {
        text += Left(StepLabel(doc, s), kLabelColumn);
        for (int c : doc.GetRankingOrder()) text += StepCell(*doc.GetCompany(c), s);
        text += kLineEnd;
    }
    return text;
}

}  // namespace

const char* CJudgeReport::ItemName(int step) {
    // Out-of-range steps give an empty string rather than reading past kItemNames.
    return step >= 0 && step < CArboDoc::kFixedSteps ? kItemNames[step] : "";
}

int CJudgeReport::ComputeDigitProduct(int total) {
    // For a total of 1234, d0 = 4, d1 = 3, d2 = 2 and d3 = 1, giving 2 x 4 x 6 x 8 = 384. Digits
    // above the thousands play no part. The product can reach 10 x 11 x 12 x 13 = 17160, which the
    // mod folds to 7160.
    int d0 = total % 10, d1 = total / 10 % 10, d2 = total / 100 % 10, d3 = total / 1000 % 10;
    return (d3 + 1) * (d2 + 2) * (d1 + 3) * (d0 + 4) % 10000;
}

int CJudgeReport::ComputeJudgmentCheck(int bestTotal, int version, int reserved, int mapCheck,
                                       int personCheck, int loadCount) {
    // The sum is built in 64 bits and passed to Saturate for the int result, since loadCount has
    // no bound. Version 5 with reserved 3 starts the check at 10000 x 35 = 350000.
    int64_t check = 10000 * (int64_t{version % 10} + 10 * (reserved % 10));
    check += mapCheck % 10000;
    check += personCheck % 10000;
    check += loadCount;
    check += ComputeDigitProduct(bestTotal);
    return Saturate(check);
}

int CJudgeReport::ComputeJudgmentCheck(const CArboDoc& doc) {
    return ComputeJudgmentCheck(doc.GetBestTotal(), doc.GetVersion(), doc.GetReserved(),
                                doc.GetMapChecksum(), doc.GetPersonChecksum(), doc.GetLoadCount());
}

int CJudgeReport::ComputeResultsCheck(const SResults& results) {
    int64_t weighted = 0;
    // Weights start at 2 on the units digit and rise by one per digit, so point 123 gives 2 x 3 +
    // 3 x 2 + 4 x 1 = 16. A negative point gives negative digit terms, because C++ remainders keep
    // the sign.
    int weight = 2;
    for (int rest = results.point; rest != 0; rest /= 10)
        weighted += int64_t{weight++} * (rest % 10);
    int64_t sum =
        weighted + results.msum + results.psum + results.year + results.save + results.firstCount;
    return static_cast<int>(sum % 100000);
}

std::string CJudgeReport::ComposeResultsAddress(const std::string& address, const SResults& r) {
    // The csum value is ComputeResultsCheck of the same results whose fields come before it in the
    // query.
    return address + "?name=" + r.name + FormatText("&point=%d", r.point) +
           FormatText("&1count=%d", r.firstCount) + FormatText("&save=%d", r.save) +
           FormatText("&year=%d", r.year) + FormatText("&psum=%d", r.psum) +
           FormatText("&msum=%d", r.msum) + FormatText("&csum=%d", ComputeResultsCheck(r)) +
           "&ver=" + kResultsVersion;
}

CJudgeReport::SResults CJudgeReport::GetResults(const CArboDoc& doc) {
    SResults r;
    // Name, point and first count come from company 0 only when it exists; otherwise they keep
    // their empty and zero defaults. The other fields come from the document either way.
    if (const CEnterprise* company = doc.GetCompany(0)) {
        r.name = company->GetPresidentName();
        r.point = doc.GetTotal(0);
        r.firstCount = company->GetFirstCount();
    }
    r.save = doc.GetLoadCount();
    r.year = doc.GetPlayYears();
    r.psum = doc.GetPersonChecksum();
    r.msum = doc.GetMapChecksum();
    return r;
}

std::string CJudgeReport::ComposeText(const CArboDoc& doc, int64_t utcTime) {
    // The parts go in this order: the stamped title, the three check numbers in six digits, the
    // four author lines, the play years with the save count (" time" below 2), the ranking rows
    // and the step table. Each part is followed by a blank line.
    std::string text =
        "MERCAVO Judgment data   Preparation date " + FormatStamp(utcTime) + kLineEnd;
    text += FormatText("  %20s:%06d", "Character data file", doc.GetPersonChecksum()) + kLineEnd;
    text += FormatText("  %20s:%06d", "Map data file", doc.GetMapChecksum()) + kLineEnd;
    text += FormatText("  %20s:%06d", "Judgment data", ComputeJudgmentCheck(doc)) + kLineEnd;
    text += kLineEnd;
    const char* const authorLabels[] = {"Character data author :", "Map data author       :",
                                        "Topography data author:", "Building data author  :"};
    for (int kind = 0; kind < 4; ++kind)
        text += authorLabels[kind] + doc.GetAuthorName(kind) + kLineEnd;
    text += kLineEnd;
    int saves = doc.GetLoadCount();
    text += FormatText("Play years:%d year(save:%d%s)", doc.GetPlayYears(), saves,
                       saves < 2 ? " time" : " times") +
            kLineEnd;
    text += kLineEnd;
    text += Rows(doc);
    text += kLineEnd;
    text += StepTable(doc);
    text += kLineEnd;
    return text;
}

std::string CJudgeReport::Write(const CArboDoc& doc, const std::string& folder, int64_t utcTime) {
    std::string failures;
    // Each failure message is kept and joined with newlines. Empty messages mean the step
    // succeeded and add nothing.
    const auto note = [&failures](const std::string& failure) {
        if (failure.empty()) return;
        failures += (failures.empty() ? "" : "\n") + failure;
    };
    note(WriteTextFile(folder + kFileName, ComposeText(doc, utcTime)));
    // An earlier game's further history files go before this game's are
    // written: the folder's flush after each file written keeps their
    // removal on the disk too. They are told after the files written.
    const std::vector<std::string> stale =
        CHistoryTextFolder::RemoveBeyond(folder, doc.GetCompanyCount());
    // The judgment check is computed once and shared by every company's history file.
    const int check = ComputeJudgmentCheck(doc);
    for (int c = 0; c < doc.GetCompanyCount(); ++c)
        note(doc.GetCompany(c)->WriteHistoryFile(folder, check, utcTime));
    for (const std::string& failure : stale) note(failure);
    return failures;
}

void CJudgeReport::PrintFailures(std::ostream& errors, const std::string& failures) {
    // Splits the newline-joined failures back into lines. An empty string prints nothing but still
    // flushes.
    std::istringstream lines(failures);
    for (std::string line; std::getline(lines, line);) errors << "qordin: " << line << "\n";
    errors.flush();
}

}  // namespace judge
