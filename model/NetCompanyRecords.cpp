/*
 * Turns one company's state into fixed-width digit records of the state class, and applies
 * received records back to a company. Every record starts with Head's four-digit company number,
 * and each Build method appends fields in an order and width that the matching Apply path reads
 * back the same way. Each Apply path first reads every field into locals or staging blocks
 * (SStrike, SStaffFigures, STeams), checking ranges through SFields. It checks the reader once at
 * the end and writes to the enterprise only if all reads passed, so a refused record changes
 * nothing. BuildUnits sends the records in a set order: the full record before area records, the
 * first past-years record before its continuations, and the history count before its entries.
 */
#include "model/NetCompanyRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "model/Enterprise.h"
#include "model/MercavoError.h"
#include "model/NetRecordReader.h"
#include "model/NetStateOut.h"
#include "model/PersonData.h"

namespace {

// Every record built here carries the state class of CNetStateOut; only the group and code vary.
constexpr int kClass = CNetStateOut::kStateClass;
// Bytes one advice item and one past year take.
constexpr int kAdviceItemBytes = 3 + 3 + 3 + 3 + 3 + 4 + 6 + 1;
// The advice item adds up to 26 bytes, one per digit of the eight widths BuildAdvice writes; a
// past year is two 10-digit fields, sales then profit.
constexpr int kYearBytes = 20;

// Reads width digits into value; for the short receivers below.
struct SFields {
    // Held by reference, so these helpers and the block Read functions all advance the same
    // reader.
    CNetRecordReader& in;
    // No range check: any value that fits the width is accepted, negative ones included.
    bool Int(int width, int& value, const char* field) { return in.ReadInt(width, value, field); }
    // A value read whole that must lie in lo..hi.
    bool Range(int width, int& value, int lo, int hi, const char* field) {
        // A failed read returns false without a second Refuse, so the first fault keeps its own
        // field name.
        if (!in.ReadInt(width, value, field)) return false;
        // An in-range value gives true; otherwise the reader is refused under this field's name
        // and Refuse's result is returned.
        return (value >= lo && value <= hi) || in.Refuse(field);
    }
    bool AtLeast(int width, int& value, int lo, const char* field) {
        // INT32_MAX as the upper bound leaves only the lower bound in force.
        return Range(width, value, lo, INT32_MAX, field);
    }
};

// With no directors table in the context every index counts as unknown, so only an empty staff
// list can pass.
bool IsStaffIndexKnown(int index, const CNetCompanyRecords::SContext& context) {
    return context.directors && index >= 0 &&
           index < static_cast<int>(context.directors->size());
}

using Expenses = std::array<int, CEnterprise::kMonths>;

void ReadExpenses(SFields& f, Expenses& expenses) {
    // A failing month does not stop the loop; the caller checks the reader once afterwards.
    for (int& v : expenses) f.AtLeast(10, v, 0, "expense");
}

// A staff count and the staff's indexes into the directors' table.
void ReadStaff(SFields& f, const CNetCompanyRecords::SContext& context,
               std::vector<int>& directors) {
    int staff = 0;
    // Each staff index takes 3 bytes, so the count can't exceed what is left: with 31 bytes
    // remaining, at most 10 indexes are allowed.
    f.Range(4, staff, 0, std::max(f.in.Remaining() / 3, 0), "staff count");
    // Stops at the first failure, so a refused record is not read further.
    for (int i = 0; i < staff && f.in.Ok(); ++i) {
        int person = 0;
        // Unknown indexes are refused but still pushed; the caller throws the list away when the
        // reader is no longer Ok.
        if (f.Int(3, person, "staff index") && !IsStaffIndexKnown(person, context))
            f.in.Refuse("staff index");
        directors.push_back(person);
    }
}

}  // namespace

// ---------------------------------------------------------------- shared blocks

struct CNetCompanyRecords::SStrike {
    // Staging block filled by Read and copied into the enterprise by Take only once the whole
    // record has passed.
    int flag = 0, month = 0, previous = 0, count = 0;
};

struct CNetCompanyRecords::SStaffFigures {
    // Staging for the four staff figures, read and taken in the same order as AppendStaffFigures
    // writes them.
    int employees = 0, atWork = 0, morale = 0, moraleTotal = 0;
};

struct CNetCompanyRecords::STeams {
    // One entry per league for teams, championship counters and attendance, in the order
    // AppendTeams interleaves them.
    std::array<int, CEnterprise::kLeagueCount> teams{}, counters{}, attendance{};
};

void CNetCompanyRecords::AppendStrike(CNetRecordBuilder& b, const CEnterprise& c) {
    // Widths 1, 5, 5 and 4 (15 bytes), mirrored by Read(in, SStrike&).
    b.Int(c.m_strike, 1).Int(c.m_strikeMonth, 5).Int(c.m_previousStrikeMonth, 5);
    b.Int(c.m_strikeCount, 4);
}

void CNetCompanyRecords::Read(CNetRecordReader& in, SStrike& s) {
    // Neither this nor the other block readers checks the reader; callers test Ok() after the rest
    // of their record.
    SFields f{in};
    f.Range(1, s.flag, 0, 1, "strike flag");
    f.AtLeast(5, s.month, CEnterprise::kLeastStrikeMonth, "strike month");
    f.AtLeast(5, s.previous, CEnterprise::kLeastStrikeMonth, "previous strike month");
    f.AtLeast(4, s.count, 0, "strike count");
}

void CNetCompanyRecords::Take(CEnterprise& c, const SStrike& s) {
    c.m_strike = s.flag;
    c.m_strikeMonth = s.month;
    c.m_previousStrikeMonth = s.previous;
    c.m_strikeCount = s.count;
}

// Widths 8, 8, 6 and 8 (30 bytes), used by the full, staff-figures and month-end records alike.
void CNetCompanyRecords::AppendStaffFigures(CNetRecordBuilder& b, const CEnterprise& c) {
    b.Int(c.m_employees, 8).Int(c.m_employeesAtWork, 8).Int(c.m_morale, 6).Int(c.m_moraleTotal, 8);
}

void CNetCompanyRecords::Read(CNetRecordReader& in, SStaffFigures& s) {
    SFields f{in};
    f.AtLeast(8, s.employees, 0, "employees");
    // Employees at work may be negative but never more than the employee count read just before
    // it.
    f.Range(8, s.atWork, INT32_MIN, s.employees, "employees at work");
    // Morale and its total are taken without any range check.
    f.Int(6, s.morale, "morale");
    f.Int(8, s.moraleTotal, "morale total");
}

void CNetCompanyRecords::Take(CEnterprise& c, const SStaffFigures& s) {
    c.m_employees = s.employees;
    c.m_employeesAtWork = s.atWork;
    c.m_morale = s.morale;
    c.m_moraleTotal = s.moraleTotal;
}

void CNetCompanyRecords::AppendTeams(CNetRecordBuilder& b, const CEnterprise& c) {
    // Each league takes 18 bytes: team 4, championships 4, attendance 10.
    for (int l = 0; l < CEnterprise::kLeagueCount; ++l)
        b.Int(c.m_teams[l], 4).Int(c.m_championships[l], 4).Int(c.m_attendance[l], 10);
}

void CNetCompanyRecords::Read(CNetRecordReader& in, STeams& t) {
    SFields f{in};
    for (int l = 0; l < CEnterprise::kLeagueCount; ++l) {
        f.AtLeast(4, t.teams[l], 0, "team");
        f.AtLeast(4, t.counters[l], 0, "league counter");
        f.AtLeast(10, t.attendance[l], 0, "team investment");
    }
}

void CNetCompanyRecords::Take(CEnterprise& c, const STeams& t) {
    c.m_teams = t.teams;
    c.m_championships = t.counters;
    c.m_attendance = t.attendance;
}

void CNetCompanyRecords::AppendExpenses(CNetRecordBuilder& b, const CEnterprise& c) {
    for (int m = 0; m < CEnterprise::kMonths; ++m) b.Int(c.m_monthlyExpense[m], 10);
}

// The count is written as given, so BuildFull can send 0 and leave the indexes to a separate
// directors record; each index is 3 digits, as ReadStaff expects.
void CNetCompanyRecords::AppendStaff(CNetRecordBuilder& b, const CEnterprise& c, int count) {
    b.Int(count, 4);
    for (int i = 0; i < count; ++i) b.Int(c.m_directors[static_cast<size_t>(i)], 3);
}

// ---------------------------------------------------------------- sending

CNetRecordBuilder CNetCompanyRecords::Head(int code, int company) {
    // Every record opens with the group, the code and the 4-digit company number.
    CNetRecordBuilder b(kClass, kGroup, code);
    b.Int(company, 4);
    return b;
}

bool CNetCompanyRecords::FullFitsStaff(const CEnterprise& c) {
    // Builds the full record with its staff list only to learn whether the builder stays Ok; the
    // record itself is discarded.
    return BuildFull(c, true).Ok();
}

CNetRecordBuilder CNetCompanyRecords::BuildFull(const CEnterprise& c, bool withStaff,
                                                bool withFunds) {
    CNetRecordBuilder b = Head(eFULL, c.m_number);
    b.Int(c.m_networkPlayerId, 4).Int(c.m_nameSlot, 4).Int(c.m_areaCount, 4).Int(c.m_color, 2);
    b.Text(c.GetName(), 3, CEnterprise::kMaxNameLength);
    b.Text(c.GetPresidentName(), 3, CEnterprise::kMaxNameLength);
    // When withFunds is false, funds and debt go out as zeros.
    b.Int(c.m_president, 3).Int(withFunds ? c.m_funds : 0, 10).Int(withFunds ? c.m_debt : 0, 10);
    b.Int(c.m_standardSalary, 8);
    b.Int(c.m_fixedPayTotal, 10).Int(c.m_fixedPay, 1).Int(c.m_advertisingCost, 6);
    AppendStaffFigures(b, c);
    // Staff list here, or an empty one when withStaff is false.
    AppendStaff(b, c, withStaff ? c.GetDirectorCount() : 0);
    AppendTeams(b, c);
    b.Int(c.m_yearEndStockPrice, 6);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildAreaGrades(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eAREA_GRADES, c.m_number);
    // The receiver requires this count to equal its own area count plus one exactly, so both sides
    // must agree on the number of areas.
    b.Int(c.m_areaCount + 1, 3);
    for (const CEpMapData& area : c.m_areas) b.Int(area.GetGrade(), 3);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildStrike(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eSTRIKE, c.m_number);
    AppendStrike(b, c);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildFunds(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eFUNDS, c.m_number);
    b.Int(c.m_funds, 10).Int(c.m_debt, 10);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildStaffFigures(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eSTAFF_FIGURES, c.m_number);
    AppendStaffFigures(b, c);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildDirectors(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eDIRECTORS, c.m_number);
    AppendStaff(b, c, c.GetDirectorCount());
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildTeams(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eTEAMS, c.m_number);
    AppendTeams(b, c);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildAdvice(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eADVICE, c.m_number);
    b.Int(c.m_adviser, 4).Int(c.m_adviserAbility, 4).Int(c.m_adviceThreshold, 8);
    // The list is capped at kMaxAdvice items, the same bound the receiver enforces.
    const int q = std::min(static_cast<int>(c.m_advice.size()), kMaxAdvice);
    b.Int(q, 2);
    for (int i = 0; i < q; ++i) {
        const CAdvicePacket& a = c.m_advice[static_cast<size_t>(i)];
        b.Int(a.GetKind(), 3).Int(a.GetValue(), 3).Int(a.GetPoint().x, 3).Int(a.GetPoint().y, 3);
        b.Int(a.GetParam1(), 3).Int(a.GetParam2(), 4).Int(a.GetParam3(), 6).Int(a.GetDetailed(), 1);
    }
    return b;
}

std::vector<CNetRecordBuilder> CNetCompanyRecords::BuildPastYears(const CEnterprise& c) {
    std::vector<CNetRecordBuilder> records;
    // Only years present in both the sales and profit lists are sent.
    const int n = static_cast<int>(std::min(c.m_pastSales.size(), c.m_pastProfit.size()));
    auto years = [&](CNetRecordBuilder& b, int from, int to) {
        for (int y = from; y < to; ++y)
            b.Int(c.m_pastSales[static_cast<size_t>(y)], 10)
                .Int(c.m_pastProfit[static_cast<size_t>(y)], 10);
    };
    // The first record states the total n and the end of its own slice, and always covers years
    // from 0; with n = 0 it is sent empty.
    int e = std::min(n, kYearsPerRecord);
    CNetRecordBuilder first = Head(ePAST_YEARS, c.m_number);
    first.Int(n, 4).Int(e, 4);
    years(first, 0, e);
    records.push_back(first);
    // Each continuation covers [f, e) with at most kYearsPerRecord years; for n =
    // 2·kYearsPerRecord + 1, three records go out, the last holding one year.
    while (e != n) {
        const int f = e;
        e = std::min(e + kYearsPerRecord, n);
        CNetRecordBuilder more = Head(ePAST_YEARS_MORE, c.m_number);
        more.Int(f, 4).Int(e, 4);
        years(more, f, e);
        records.push_back(more);
    }
    return records;
}

CNetRecordBuilder CNetCompanyRecords::BuildMonthlySeries(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eMONTHLY_SERIES, c.m_number);
    for (int m = 0; m < CEnterprise::kMonths; ++m)
        b.Int(c.m_monthlySales[m], 10).Int(c.m_monthlyProfit[m], 10).Int(c.m_monthlyIncome[m], 10);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildMonthlyExpenses(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eMONTHLY_EXPENSES, c.m_number);
    AppendExpenses(b, c);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildMonthlyTable(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eMONTHLY_TABLE, c.m_number);
    for (int m = 0; m < CEnterprise::kMonths; ++m)
        for (const auto& series : c.m_monthlyFigures) b.Int(series[m], 10);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildEventCounter(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eEVENT_COUNTER, c.m_number);
    // The sanction months travel as the event counter, 4 digits.
    b.Int(c.m_sanctionMonths, 4);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildYearEndPrice(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eYEAR_END_PRICE, c.m_number);
    b.Int(c.m_yearEndStockPrice, 6);
    return b;
}

// Each bid's place and parties first, its price last in the wide field.
CNetRecordBuilder CNetCompanyRecords::BuildBids(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eBIDS, c.m_number);
    const CEnterprise::SContractBid& k = c.m_contractBid;
    b.Int(k.contractor, 4).Int(k.area, 4).Int(k.x, 4).Int(k.y, 4).Int(k.structureType, 4);
    b.Int(k.price, 8);
    const CEnterprise::SLotSale& s = c.m_lotSale;
    b.Int(s.area, 4).Int(s.x, 4).Int(s.y, 4).Int(s.buyer, 4).Int(s.minimalBid, 8);
    return b;
}

CNetRecordBuilder& CNetCompanyRecords::AppendAreaRecord(CNetRecordBuilder& b, const CEnterprise& c,
                                                       int element) {
    // Uses at(), so an element outside m_areas throws std::out_of_range rather than building a
    // record.
    const CEpMapData& a = c.m_areas.at(static_cast<size_t>(element));
    b.Int(element, 4).Int(a.GetGrade(), 4).Int(a.GetLevel(), 2).Int(a.GetLand(), 5);
    b.Int(a.GetBuildings(), 5).Int(a.GetContracts(), 3).Int(a.GetContribution(), 8);
    // Effects are numbered from 1 to kEffectCount, not from 0.
    for (int e = 1; e <= CEpMapData::kEffectCount; ++e) b.Int(a.GetEffect(e), 8);
    for (int k = 0; k < CEpMapData::kInvestmentKinds; ++k)
        b.Int(a.GetInvestment(k), 10).Int(a.GetRating(k), 8).Int(a.GetMonthFigure(k), 8);
    return b;
}

std::vector<CNetRecordBuilder> CNetCompanyRecords::BuildAreaRecords(const CEnterprise& c,
                                                                   int element) {
    std::vector<int> elements;
    // -1 sends every element 0..m_areaCount; -2 and below send just element -2 - element (-2 gives
    // 0, -3 gives 1); 0 and above send element 0 plus element + 1, so 4 gives 0 and 5.
    if (element == -1) {
        for (int e = 0; e <= c.m_areaCount; ++e) elements.push_back(e);
    } else if (element <= -2) {
        elements.push_back(-2 - element);
    } else {
        elements = {0, element + 1};
    }
    std::vector<CNetRecordBuilder> records;
    for (int e : elements) {
        // Elements outside 0..m_areaCount are skipped, so AppendAreaRecord is never asked for one.
        if (e < 0 || e > c.m_areaCount) continue;
        CNetRecordBuilder b = Head(eAREA_RECORD, c.m_number);
        records.push_back(AppendAreaRecord(b, c, e));
    }
    return records;
}

std::vector<CNetRecordBuilder> CNetCompanyRecords::BuildHistory(const CEnterprise& c,
                                                               size_t first) {
    std::vector<CNetRecordBuilder> records;
    // Only a send from the start carries the count record, and it goes ahead of the entries.
    if (first == 0) {
        CNetRecordBuilder count = Head(eHISTORY_COUNT, c.m_number);
        count.Int(static_cast<int>(c.m_history.size()), 4);
        records.push_back(count);
    }
    // PackEntries always advances, so the loop ends.
    for (size_t next = first; next < c.m_history.size();) {
        std::string payload;
        // PackEntries fills as many entries as it packs from next and returns the index where the
        // next record starts.
        next = CHistory::PackEntries(c.m_history, next, payload);
        CNetRecordBuilder b = Head(eHISTORY_ENTRIES, c.m_number);
        b.Raw(payload);
        records.push_back(b);
    }
    return records;
}

CNetRecordBuilder CNetCompanyRecords::BuildDirectorRelations(
    const CEnterprise& c, const std::function<const CPersonData*(int)>& director) {
    CNetRecordBuilder b = Head(eDIRECTOR_RELATIONS, c.m_number);
    b.Int(c.GetDirectorCount(), 4);
    for (int person : c.m_directors) {
        const CPersonData* p = director(person);
        // A director the lookup cannot find is sent with relation 0, so positions stay aligned
        // with m_directors.
        b.Int(p ? p->GetRelation(c.m_number) : 0, 4);
    }
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildMonthEnd(const CEnterprise& c) {
    CNetRecordBuilder b = Head(eMONTH_END, c.m_number);
    AppendStrike(b, c);
    AppendExpenses(b, c);
    b.Int(c.m_sanctionMonths, 4);
    AppendStaffFigures(b, c);
    return b;
}

CNetRecordBuilder CNetCompanyRecords::BuildProcessed(const CEnterprise& c, int flag) {
    CNetRecordBuilder b = Head(ePROCESSED, c.m_number);
    // Any nonzero flag goes out as 1.
    b.Int(flag ? 1 : 0, 1);
    return b;
}

std::vector<CNetRecordBuilder> CNetCompanyRecords::BuildFullWithStaff(const CEnterprise& c) {
    const bool staffFits = FullFitsStaff(c);
    // A staff list too long for the full record follows it at once.
    std::vector<CNetRecordBuilder> full{BuildFull(c, staffFits)};
    if (!staffFits) full.push_back(BuildDirectors(c));
    return full;
}

std::vector<CNetRecordBuilder> CNetCompanyRecords::BuildAll(const CEnterprise& c) {
    // An empty prefix leaves the unit names as the bare names below.
    return FlattenUnits(BuildUnits(c, ""));
}

NetRecordUnits CNetCompanyRecords::BuildUnits(const CEnterprise& c, const std::string& prefix) {
    NetRecordUnits units;
    // Each unit takes its name with the prefix, its records and whether it is independent.
    auto add = [&](const char* name, std::vector<CNetRecordBuilder> records, bool independent) {
        units.push_back({prefix + name, std::move(records), independent});
    };
    // Strike, funds, staff figures, teams, expenses, event counter and year-end price travel
    // inside the full and month-end records rather than in their own.
    add("full", BuildFullWithStaff(c), false);
    add("advice", {BuildAdvice(c)}, false);
    add("past", BuildPastYears(c), false);
    add("series", {BuildMonthlySeries(c)}, false);
    add("table", {BuildMonthlyTable(c)}, false);
    add("bids", {BuildBids(c)}, false);
    // Area records come after the full record because ApplyFull is what sizes m_areas; element
    // indexes beyond that size are refused.
    add("areas", BuildAreaRecords(c, -1), true);
    add("end", {BuildMonthEnd(c)}, false);
    // The count goes first and keeps the entries the client holds.
    add("history", BuildHistory(c), true);
    return units;
}

// ---------------------------------------------------------------- receiving

bool CNetCompanyRecords::Apply(CEnterprise& c, int code, CNetRecordReader& in,
                               const SContext& context) {
    // Each code goes to the reader that mirrors its Build method's field order.
    switch (code) {
    case eFULL: return ApplyFull(c, in, context);
    case eADVICE: return ApplyAdvice(c, in);
    case ePAST_YEARS: return ApplyPastYears(c, in, false);
    case ePAST_YEARS_MORE: return ApplyPastYears(c, in, true);
    case eAREA_RECORD: return ApplyAreaRecord(c, in);
    case eHISTORY_COUNT: return ApplyHistoryCount(c, in);
    case eHISTORY_ENTRIES: return ApplyHistoryEntries(c, in);
    case eDIRECTORS: return ApplyDirectors(c, in, context);
    case eDIRECTOR_RELATIONS: return ApplyDirectorRelations(c, in, context);
    case eMONTH_END: return ApplyMonthEnd(c, in);
    // ApplySmall refuses any code it does not know.
    default: return ApplySmall(c, code, in);
    }
}

bool CNetCompanyRecords::ApplyFull(CEnterprise& c, CNetRecordReader& in, const SContext& context) {
    SFields f{in};
    int player = 0, slot = 0, areas = 0, color = 0;
    std::string name, president;
    f.AtLeast(4, player, CEnterprise::kLeastPlayer, "player number");
    f.AtLeast(4, slot, CEnterprise::kLeastNameSlot, "second number");
    // The area count is not taken from the record; it must equal the receiver's own
    // context.areaCount or the record is refused.
    f.Range(4, areas, context.areaCount, context.areaCount, "area count");
    f.Range(2, color, 0, CEnterprise::kColorCount - 1, "colour");
    // Names are read as length-prefixed text of at most kMaxNameLength.
    in.ReadText(3, CEnterprise::kMaxNameLength, name, "name");
    in.ReadText(3, CEnterprise::kMaxNameLength, president, "president name");
    // With no directors table, persons is 0 and only president 0 passes.
    const int persons = context.directors ? static_cast<int>(context.directors->size()) : 0;
    int presidentNo = 0, funds = 0, debt = 0, salary = 0, fixedTotal = 0, fixedFlag = 0;
    int advertising = 0;
    f.Range(3, presidentNo, 0, persons, "president");
    f.AtLeast(10, funds, 0, "funds");
    f.AtLeast(10, debt, 0, "debt");
    f.AtLeast(8, salary, 0, "standard salary");
    f.AtLeast(10, fixedTotal, 0, "fixed pay total");
    f.Range(1, fixedFlag, 0, 1, "fixed-pay flag");
    f.AtLeast(6, advertising, 0, "advertising cost");
    SStaffFigures figures;
    Read(in, figures);
    std::vector<int> directors;
    ReadStaff(f, context, directors);
    STeams teams;
    Read(in, teams);
    int price = 0;
    f.AtLeast(6, price, 0, "year-end stock price");
    // Nothing below runs unless every field above was read and passed.
    if (!in.Ok()) return false;
    // The company number comes from the receiver's context, not from the record.
    c.m_number = context.number;
    c.m_networkPlayerId = player;
    c.m_nameSlot = slot;
    c.m_color = color;
    // An empty name is kept as no name rather than as an empty string.
    c.m_name = name.empty() ? std::nullopt : std::optional<std::string>(name);
    c.m_presidentName = president.empty() ? std::nullopt : std::optional<std::string>(president);
    c.m_president = presidentNo;
    c.m_funds = funds;
    c.m_debt = debt;
    c.m_standardSalary = salary;
    c.m_fixedPayTotal = fixedTotal;
    c.m_fixedPay = fixedFlag;
    c.m_advertisingCost = advertising;
    Take(c, figures);
    c.m_directors = std::move(directors);
    Take(c, teams);
    c.m_yearEndStockPrice = price;
    // Sized for elements 0..areas, which area records then fill one at a time.
    c.m_areas.resize(static_cast<size_t>(areas) + 1);
    return true;
}

bool CNetCompanyRecords::ApplyAdvice(CEnterprise& c, CNetRecordReader& in) {
    SFields f{in};
    int adviser = 0, ability = 0, charge = 0, q = 0;
    f.AtLeast(4, adviser, CEnterprise::kLeastAdviser, "adviser");
    f.Int(4, ability, "adviser's ability");
    f.Int(8, charge, "advice charge");
    f.Range(2, q, 0, kMaxAdvice, "advice count");
    // Each item needs 26 bytes, so a count of 5 needs 130 bytes left, otherwise the count is
    // refused before any item is read.
    if (in.Ok() && q * kAdviceItemBytes > in.Remaining()) in.Refuse("advice count");
    // A refused count gives an empty vector, so no items are read.
    std::vector<CAdvicePacket> advice(static_cast<size_t>(in.Ok() ? q : 0));
    for (CAdvicePacket& a : advice) {
        int kind = 0, value = 0, x = 0, y = 0, p1 = 0, p2 = 0, p3 = 0, flag = 0;
        f.Range(3, kind, CAdvicePacket::kNoKind, CAdvicePacket::kLastKind, "advice kind");
        f.Int(3, value, "advice value");
        f.Int(3, x, "advice x");
        f.Int(3, y, "advice y");
        f.Int(3, p1, "advice parameter 1");
        f.Int(4, p2, "advice parameter 2");
        f.Int(6, p3, "advice parameter 3");
        f.Range(1, flag, 0, 1, "advice flag");
        a.SetKind(kind);
        a.SetValue(value);
        a.SetPoint(x, y);
        a.SetParam1(p1);
        a.SetParam2(p2);
        a.SetParam3(p3);
        a.SetDetailed(flag);
    }
    // The enterprise keeps its old advice unless every item passed.
    if (!in.Ok()) return false;
    c.m_adviser = adviser;
    c.m_adviserAbility = ability;
    c.m_adviceThreshold = charge;
    c.m_advice = std::move(advice);
    return true;
}

bool CNetCompanyRecords::ApplyPastYears(CEnterprise& c, CNetRecordReader& in, bool more) {
    SFields f{in};
    // For a continuation the receiver's current size, set by the first record, bounds from and to.
    int n = static_cast<int>(c.m_pastSales.size());
    int from = 0, to = 0;
    if (more) {
        // A continuation may not start past the years announced or run backwards.
        f.Range(4, from, 0, n, "first year");
        f.Range(4, to, from, n, "end year");
    } else {
        // The first record replaces n with the announced total and always starts at year 0.
        f.Range(4, n, 0, CEnterprise::kMaxYears, "past years");
        f.Range(4, to, 0, std::min(n, kYearsPerRecord), "years in the record");
    }
    // Refuses a slice longer than one record may carry, or one whose 20 bytes per year would
    // exceed what remains.
    if (in.Ok() && (to - from > kYearsPerRecord || (to - from) * kYearBytes > in.Remaining()))
        in.Refuse("years in the record");
    std::vector<int> sales, profit;
    for (int y = from; y < to && in.Ok(); ++y) {
        int s = 0, p = 0;
        f.AtLeast(10, s, 0, "past sales");
        f.Int(10, p, "past profit");
        sales.push_back(s);
        profit.push_back(p);
    }
    if (!in.Ok()) return false;
    // Only the first record resizes; new years are zero until their continuation arrives.
    if (!more) {
        c.m_pastSales.resize(static_cast<size_t>(n), 0);
        c.m_pastProfit.resize(static_cast<size_t>(n), 0);
    }
    // The slice overwrites years from..to-1 in place, in both lists.
    std::copy(sales.begin(), sales.end(), c.m_pastSales.begin() + from);
    std::copy(profit.begin(), profit.end(), c.m_pastProfit.begin() + from);
    return true;
}

bool CNetCompanyRecords::ApplyAreaRecord(CEnterprise& c, CNetRecordReader& in) {
    SFields f{in};
    int element = 0;
    // The element is checked against the receiver's area count, then again against m_areas' size
    // before use.
    f.Range(4, element, 0, c.m_areaCount, "element");
    int grade = 0, level = 0, land = 0, buildings = 0, contracts = 0, contribution = 0;
    f.AtLeast(4, grade, 0, "grade");
    f.AtLeast(2, level, 0, "level");
    f.AtLeast(5, land, 0, "land");
    f.AtLeast(5, buildings, 0, "buildings");
    f.AtLeast(3, contracts, 0, "first counter");
    f.AtLeast(8, contribution, 0, "second counter");
    // A fresh area object: fields not carried in the record return to defaults when it replaces
    // the old one.
    CEpMapData a;
    for (int e = 1; e <= CEpMapData::kEffectCount; ++e) {
        int v = 0;
        // Effects must lie within plus or minus kEffectLimit.
        f.Range(8, v, -CEpMapData::kEffectLimit, CEpMapData::kEffectLimit, "area value");
        a.SetEffect(e, v);
    }
    for (int k = 0; k < CEpMapData::kInvestmentKinds; ++k) {
        int investment = 0, rating = 0, month = 0;
        f.AtLeast(10, investment, 0, "table value");
        f.AtLeast(8, rating, 0, "rating");
        f.AtLeast(8, month, 0, "series mirror");
        a.SetInvestment(k, investment);
        a.SetRating(k, rating);
        a.SetMonthFigure(k, month);
    }
    // A failed read and an element past m_areas both end here; the existing area entry is left
    // untouched.
    if (!in.Ok() || element >= static_cast<int>(c.m_areas.size())) return in.Refuse("element");
    a.SetGrade(grade);
    a.SetLevel(level);
    a.SetLand(land);
    a.SetBuildings(buildings);
    a.SetContracts(contracts);
    a.SetContribution(contribution);
    c.m_areas[static_cast<size_t>(element)] = a;
    return true;
}

bool CNetCompanyRecords::ApplyHistoryCount(CEnterprise& c, CNetRecordReader& in) {
    SFields f{in};
    int count = 0;
    // Returns before resizing, so a bad count leaves the history as it was.
    if (!f.Range(4, count, 0, CEnterprise::kMaxListEntries, "history count")) return false;
    // Resize keeps the leading entries already held and drops or default-adds the rest.
    c.m_history.resize(static_cast<size_t>(count));
    return true;
}

// The entries are read into a copy: a fault in the middle of the record
// leaves the history as it was.
bool CNetCompanyRecords::ApplyHistoryEntries(CEnterprise& c, CNetRecordReader& in) {
    std::vector<CHistory> copy = c.m_history;
    try {
        // Reads every byte left in the record; a bad entry throws eMERCAVO_ERROR instead of
        // failing the reader.
        CHistory::ReadEntries(in.Rest(), copy);
    } catch (eMERCAVO_ERROR) {
        return in.Refuse("history entries");
    }
    c.m_history = std::move(copy);
    return true;
}

bool CNetCompanyRecords::ApplyDirectors(CEnterprise& c, CNetRecordReader& in,
                                        const SContext& context) {
    SFields f{in};
    std::vector<int> directors;
    // Same staff list and index checks as in the full record.
    ReadStaff(f, context, directors);
    if (!in.Ok()) return false;
    c.m_directors = std::move(directors);
    return true;
}

bool CNetCompanyRecords::ApplyDirectorRelations(CEnterprise& c, CNetRecordReader& in,
                                                const SContext& context) {
    SFields f{in};
    int d = 0;
    // The count may not exceed the receiver's own director count or the 4-byte values remaining:
    // 17 bytes left allows at most 4.
    f.Range(4, d, 0, std::min(c.GetDirectorCount(), std::max(in.Remaining() / 4, 0)),
            "director count");
    std::vector<int> values;
    for (int i = 0; i < d && in.Ok(); ++i) {
        int v = 0;
        f.Int(4, v, "relation");
        // Values are matched by position to the receiver's own m_directors, so the directors must
        // already be applied; each index must lie in the context table.
        if (!IsStaffIndexKnown(c.m_directors[static_cast<size_t>(i)], context))
            in.Refuse("staff index");
        values.push_back(v);
    }
    if (!in.Ok()) return false;
    // Runs only after every index was checked, so the table lookup below stays in range and no
    // relation is changed by a refused record.
    for (int i = 0; i < d; ++i) {
        const int person = c.m_directors[static_cast<size_t>(i)];
        (*context.directors)[static_cast<size_t>(person)].SetRelation(
            c.m_number, values[static_cast<size_t>(i)]);
    }
    return true;
}

bool CNetCompanyRecords::ApplyMonthEnd(CEnterprise& c, CNetRecordReader& in) {
    SFields f{in};
    SStrike strike;
    // Field order matches BuildMonthEnd: strike, expenses, event counter, staff figures.
    Read(in, strike);
    Expenses expenses{};
    ReadExpenses(f, expenses);
    int sanction = 0;
    // Sanction months are bounded by kMaxSanctionMonths here and in the event-counter record.
    f.Range(4, sanction, 0, CEnterprise::kMaxSanctionMonths, "event counter");
    SStaffFigures figures;
    Read(in, figures);
    if (!in.Ok()) return false;
    Take(c, strike);
    c.m_monthlyExpense = expenses;
    c.m_sanctionMonths = sanction;
    Take(c, figures);
    return true;
}

// Single-block records: each case reads its fields, checks the reader once and only then writes.
bool CNetCompanyRecords::ApplySmall(CEnterprise& c, int code, CNetRecordReader& in) {
    SFields f{in};
    switch (code) {
    case eAREA_GRADES: {
        int m = 0;
        // Must equal the receiver's area count plus one, the count BuildAreaGrades sends.
        f.Range(3, m, c.m_areaCount + 1, c.m_areaCount + 1, "area count");
        // A refused count gives no grades to read.
        std::vector<int> grades(static_cast<size_t>(in.Ok() ? m : 0));
        for (int& g : grades)
            f.Range(3, g, CEpMapData::kMinGrade, CEpMapData::kMaxGrade, "grade");
        if (!in.Ok()) return false;
        // The totals' grade is the host's average, taken as it is.
        for (size_t e = 0; e < grades.size() && e < c.m_areas.size(); ++e)
            c.m_areas[e].SetGrade(grades[e]);
        // Grades beyond m_areas are dropped; the loop stops at the shorter of the two.
        return true;
    }
    case eSTRIKE: {
        SStrike strike;
        Read(in, strike);
        if (!in.Ok()) return false;
        Take(c, strike);
        return true;
    }
    case eFUNDS: {
        int funds = 0, debt = 0;
        f.AtLeast(10, funds, 0, "funds");
        f.AtLeast(10, debt, 0, "debt");
        if (!in.Ok()) return false;
        c.m_funds = funds;
        c.m_debt = debt;
        return true;
    }
    case eSTAFF_FIGURES: {
        SStaffFigures figures;
        Read(in, figures);
        if (!in.Ok()) return false;
        Take(c, figures);
        return true;
    }
    case eTEAMS: {
        STeams teams;
        Read(in, teams);
        if (!in.Ok()) return false;
        Take(c, teams);
        return true;
    }
    case eMONTHLY_SERIES: {
        std::array<int, CEnterprise::kMonths> sales{}, profit{}, income{};
        for (int m = 0; m < CEnterprise::kMonths; ++m) {
            // Sales, profit and income are interleaved month by month and taken without range
            // checks.
            f.Int(10, sales[m], "sales");
            f.Int(10, profit[m], "profit");
            f.Int(10, income[m], "income");
        }
        if (!in.Ok()) return false;
        c.m_monthlySales = sales;
        c.m_monthlyProfit = profit;
        c.m_monthlyIncome = income;
        return true;
    }
    case eMONTHLY_EXPENSES: {
        Expenses expenses{};
        ReadExpenses(f, expenses);
        if (!in.Ok()) return false;
        c.m_monthlyExpense = expenses;
        return true;
    }
    case eMONTHLY_TABLE: {
        // A copy of the receiver's table, so the number of series comes from its own type and a
        // failed read leaves the original untouched.
        auto table = c.m_monthlyFigures;
        for (int m = 0; m < CEnterprise::kMonths; ++m)
            for (auto& series : table) f.AtLeast(10, series[m], 0, "monthly table");
        if (!in.Ok()) return false;
        c.m_monthlyFigures = table;
        return true;
    }
    case eEVENT_COUNTER: {
        int sanction = 0;
        if (!f.Range(4, sanction, 0, CEnterprise::kMaxSanctionMonths, "event counter"))
            return false;
        c.m_sanctionMonths = sanction;
        return true;
    }
    case eYEAR_END_PRICE: {
        int price = 0;
        if (!f.AtLeast(6, price, 0, "year-end stock price")) return false;
        c.m_yearEndStockPrice = price;
        return true;
    }
    case eBIDS: {
        CEnterprise::SContractBid k;
        CEnterprise::SLotSale s;
        for (int* v : {&k.contractor, &k.area, &k.x, &k.y, &k.structureType})
            f.AtLeast(4, *v, CEnterprise::kLeastDealField, "contract bid");
        // The contract price must not be negative; the other deal fields have their own lower
        // bounds.
        f.AtLeast(8, k.price, 0, "contract price");
        for (int* v : {&s.area, &s.x, &s.y, &s.buyer})
            f.AtLeast(4, *v, CEnterprise::kLeastDealField, "auction bid");
        f.AtLeast(8, s.minimalBid, CEnterprise::kLeastMinimalBid, "minimal bid");
        if (!in.Ok()) return false;
        c.m_contractBid = k;
        c.m_lotSale = s;
        return true;
    }
    case ePROCESSED: {
        int flag = 0;
        // A 0 or 1 flag is stored as whether the report heading was written.
        if (!f.Range(1, flag, 0, 1, "report-started flag")) return false;
        c.m_reportHeadingWritten = flag;
        return true;
    }
    // Unknown codes are refused under the field name "code".
    default: return in.Refuse("code");
    }
}
