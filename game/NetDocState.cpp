/*
 * Turns the host's game document into network records and reads such records back into a player's
 * copy. The builders write each piece of state (header, stock rows, turn order, calendar, person
 * blocks, company and map pieces) in a fixed field order, and the Apply methods read them back in
 * that same order. SMonthSent keeps the texts and block fields the copies are taken to hold, so
 * BuildMonthChanges sends only the pieces that changed, and NoteStep and TakeFundsSent mark what
 * went out or went stale. Every receiving path reads and range-checks all of a record's fields
 * before it changes the document, and logs a refusal through the optional log callback.
 * Broken-building reports are sent, put back together from ordered cell blocks, and shown the same
 * way on every program.
 */
#include "game/NetDocState.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "game/VDoc.h"
#include "model/EnterpriseLimits.h"
#include "model/MapData.h"
#include "model/MercavoError.h"
#include "model/NetCompanyRecords.h"
#include "model/NetMapRecords.h"
#include "model/NetPersonRecords.h"
#include "model/NetRecordReader.h"
#include "model/NetStateOut.h"
#include "model/Saturate.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {

// The keys of the pieces of the state that hold fields of the blocks.
std::string CompanyPrefix(int companyNumber) {
    // Keys look like "company3/" for company number 3; every piece of one company shares this
    // prefix.
    return "company" + std::to_string(companyNumber) + "/";
}
std::string CompanyPrefix(const CEnterprise& c) {
    return CompanyPrefix(c.GetNumber());
}
std::string DirectorKey(int director) {
    return "director" + std::to_string(director);
}
std::string BlockSuffix(int block) {
    return "#" + std::to_string(block);
}
// The key of one company's funds field in the held block fields, for example "company2/full"
// followed by the funds block's suffix; TakeFundsSent and BuildBlockFields must build the same key
// for the comparison to match.
std::string FundsKey(int companyNumber) {
    return CompanyPrefix(companyNumber) + "full" + BlockSuffix(CNetDocState::eALL_FUNDS);
}
// Funds and debt as "funds debt", the same text BuildBlockFields stores, so that values noted by
// NoteFundsSent compare equal to the values built later.
std::string FundsFields(const CEnterprise& c) {
    return FormatText("%d %d", c.GetFunds(), c.GetDebt());
}

// Every state record built here carries this class; OnTransferRecord refuses a record of any other
// class.
constexpr int kClass = CNetStateOut::kStateClass;

// A company that waits for its records: the default company, with a colour
// of the palette so that the game saves and loads even before they come.
void StartCompany(CEnterprise& company, int number, int areas) {
    company.Init(number, areas);
    company.SetColor(0);
}

// Reads a field of width digits and checks lo..hi. An out-of-range value is refused under the
// field's name, so the reader's failed field tells which field failed. Many callers ignore the
// result and test in.Ok() once at the end, which relies on a refusal leaving the reader failed.
bool ReadIn(CNetRecordReader& in, int width, int& value, int lo, int hi, const char* field) {
    if (!in.ReadInt(width, value, field)) return false;
    return (value >= lo && value <= hi) || in.Refuse(field);
}

// Moves the records of from onto the end of to, keeping their order.
void Append(std::vector<CNetRecordBuilder>& to, std::vector<CNetRecordBuilder> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Wraps each ready-made text as a record, in order.
void AppendTexts(std::vector<CNetRecordBuilder>& to, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) to.push_back(CNetRecordBuilder::FromText(text));
}

// Calls make(i, first, last) at the start of every block of rows rows over
// 0..count-1; the record it returns gets the rows appended by row(b, i).
template <typename Make, typename Row>
std::vector<CNetRecordBuilder> Blocks(int count, int rows, Make make, Row row) {
    std::vector<CNetRecordBuilder> records;
    // With count 10 and rows 4 the blocks are 0..3, 4..7 and 8..9, the last one short; with count
    // 0 no record is made.
    for (int first = 0; first < count; first += rows) {
        const int last = std::min(first + rows - 1, count - 1);
        CNetRecordBuilder b = make(first, last);
        for (int i = first; i <= last; ++i) row(b, i);
        records.push_back(b);
    }
    return records;
}

}  // namespace

// The log callback may be empty; Refused and the other logging paths check it before calling.
CNetDocState::CNetDocState(CVDoc& doc, LogLine log) : m_doc(doc), m_log(std::move(log)) {}

// ---------------------------------------------------------------- group 00 builders

CNetRecordBuilder CNetDocState::BuildHeader(int recreate) const {
    // The field order and widths here must match what ApplyHeader reads. The literal 0 of width 1
    // is the person flag, which ApplyHeader accepts only as 0. recreate makes a receiver rebuild
    // its company table to the carried count.
    const CVDoc::SGame& g = m_doc.m_game;
    CNetRecordBuilder b(kClass, kDocGroup, eHEADER);
    b.Int(g.loadCount, 4).Int(g.personChecksum, 10).Int(g.playYears, 4);
    b.Int(g.startingPlayers, 4).Int(g.humanPlayers, 4).Int(recreate ? 1 : 0, 1);
    b.Int(m_doc.CompanyCount(), 4).Int(0, 1);
    b.Int(m_doc.GetDirectorTableSize(), 4).Int(m_doc.GetGovernorTableSize(), 4);
    b.Int(g.reservedWord, 1).Int(g.interestRate, 4);
    return b;
}

// A company of -1 builds every row; any other value builds only that row. Each row carries its
// index, the row size n+1, then the holdings for columns -1..n-1. With 3 companies the size is 4,
// which ApplyStockRow demands.
std::vector<CNetRecordBuilder> CNetDocState::BuildStockRows(int company) const {
    const int n = m_doc.CompanyCount();
    std::vector<CNetRecordBuilder> records;
    for (int i = 0; i < n; ++i) {
        if (company >= 0 && i != company) continue;
        CNetRecordBuilder b(kClass, kDocGroup, eSTOCK_ROW);
        b.Int(i, 4).Int(n + 1, 3);
        for (int j = -1; j < n; ++j) b.Int(m_doc.GetStockHolding(i, j), kShareWidth);
        records.push_back(b);
    }
    return records;
}

// The count field lets ApplyTurnOrder refuse an order built for another number of companies.
CNetRecordBuilder CNetDocState::BuildTurnOrder() const {
    const std::vector<int>& order = m_doc.m_game.turnOrder;
    CNetRecordBuilder b(kClass, kDocGroup, eTURN_ORDER);
    b.Int(static_cast<int>(order.size()), 3);
    for (int entry : order) b.Int(entry, 3);
    return b;
}

// Any non-zero rise is sent as 1, the only other value the receiver accepts.
CNetRecordBuilder CNetDocState::BuildLandValueChange(int area, int rise, int amount) {
    CNetRecordBuilder b(kClass, kDocGroup, eLAND_VALUE);
    b.Int(area, 3).Int(rise ? 1 : 0, 1).Int(amount, 4);
    return b;
}

CNetRecordBuilder CNetDocState::BuildCalendar() const {
    CNetRecordBuilder b(kClass, kDocGroup, eCALENDAR);
    b.Int(m_doc.GetYear(), 4).Int(m_doc.GetMonth(), 4);
    return b;
}

CNetRecordBuilder CNetDocState::BuildInterestRate() const {
    CNetRecordBuilder b(kClass, kDocGroup, eINTEREST);
    b.Int(m_doc.GetInterestRate(), 4);
    return b;
}

// The turn position stands where BuildTurnOrder puts the count; the receiver reads it as a
// position in 0..n-1.
CNetRecordBuilder CNetDocState::BuildTurnState() const {
    CNetRecordBuilder b(kClass, kDocGroup, eTURN_STATE);
    b.Int(m_doc.GetTurnPosition(), 3);
    for (int entry : m_doc.m_game.turnOrder) b.Int(entry, 3);
    return b;
}

// The first kMaxAmountAreas areas share one record, with 0 for an area without a governor. Each
// area beyond that limit goes as its governor's own amounts record. If the limit were 10 and the
// map had 12 areas, one shared record would carry 10 amounts and up to two person records would
// follow.
std::vector<CNetRecordBuilder> CNetDocState::BuildGovernorAmounts() const {
    const int areas = m_doc.GetMap().GetAreaCount();
    const int carried = std::min(areas, kMaxAmountAreas);
    std::vector<CNetRecordBuilder> records;
    CNetRecordBuilder b(kClass, kDocGroup, eGOVERNOR_AMOUNTS);
    b.Int(carried, 3);
    for (int a = 0; a < carried; ++a) {
        const CPersonData* governor = m_doc.GetAreaGovernor(a);
        b.Int(governor ? governor->GetAmount() : 0, 10);
    }
    records.push_back(b);
    for (int a = carried; a < areas; ++a) {
        if (const CPersonData* governor = m_doc.GetAreaGovernor(a))
            records.push_back(CNetPersonRecords::Build(*governor, CNetPersonRecords::eAMOUNTS));
    }
    return records;
}

// The code alone tells the receiver to add one company; ApplyAddCompany reads no fields.
CNetRecordBuilder CNetDocState::BuildAddCompany() {
    return CNetRecordBuilder(kClass, kDocGroup, eADD_COMPANY);
}

// ---------------------------------------------------------------- group 02 blocks

std::vector<CNetRecordBuilder> CNetDocState::BuildDirectorEmployment() const {
    // Rows come in blocks of kEmploymentRows. Each row carries the employer, the hiring month and
    // one relation per company, in the order ApplyEmployment reads them.
    const int n = m_doc.CompanyCount();
    const std::vector<CPersonData>& directors = m_doc.m_game.directors;
    return Blocks(
        m_doc.GetDirectorTableSize(), kEmploymentRows,
        [](int first, int last) {
            CNetRecordBuilder b(kClass, kPersonGroup, eEMPLOYMENT);
            b.Int(first, 4).Int(last, 4);
            return b;
        },
        [&](CNetRecordBuilder& b, int i) {
            const CPersonData& p = directors[static_cast<size_t>(i)];
            b.Int(p.GetEmployerNo(), 3).Int(p.GetHireMonth(), 5);
            for (int c = 0; c < n; ++c) b.Int(p.GetRelation(c), 4);
        });
}

// A director works when its employer number is positive, that number minus one names an existing
// company that is not on strike, and it has a task kind other than 0.
std::vector<int> CNetDocState::WorkingDirectors() const {
    std::vector<int> working;
    for (int i = 0; i < m_doc.GetDirectorTableSize(); ++i) {
        const CPersonData& p = m_doc.m_game.directors[static_cast<size_t>(i)];
        const CEnterprise* employer = m_doc.GetEnterprise(p.GetEmployerNo() - 1);
        if (p.GetEmployerNo() > 0 && employer && !employer->IsOnStrike() && p.GetTaskKind() != 0)
            working.push_back(i);
    }
    return working;
}

// The blocks carry only the working directors' indexes, headed by their count rather than a first
// and last index. Each receiver adds one to the progress of every listed director.
std::vector<CNetRecordBuilder> CNetDocState::BuildTaskProgress() const {
    const std::vector<int> working = WorkingDirectors();
    const int count = static_cast<int>(working.size());
    return Blocks(
        count, kTaskRows,
        [](int first, int last) {
            CNetRecordBuilder b(kClass, kPersonGroup, eTASK_PROGRESS);
            b.Int(last - first + 1, 4);
            return b;
        },
        [&](CNetRecordBuilder& b, int i) { b.Int(working[static_cast<size_t>(i)], 4); });
}

// Funds and debt of each company in blocks of kFundsRows, headed by the first and last company
// index.
std::vector<CNetRecordBuilder> CNetDocState::BuildAllFunds() const {
    return Blocks(
        m_doc.CompanyCount(), kFundsRows,
        [](int first, int last) {
            CNetRecordBuilder b(kClass, kPersonGroup, eALL_FUNDS);
            b.Int(first, 4).Int(last, 4);
            return b;
        },
        [&](CNetRecordBuilder& b, int i) {
            const CEnterprise& c = m_doc.m_game.companies[static_cast<size_t>(i)];
            b.Int(c.GetFunds(), 10).Int(c.GetDebt(), 10);
        });
}

// A table of 1 takes the governors; any other value takes the directors, and the flag is sent as 0
// in that case.
std::vector<CNetRecordBuilder> CNetDocState::BuildPersonStatus(int table) const {
    const std::vector<CPersonData>& persons =
        table == 1 ? m_doc.m_game.governors : m_doc.m_game.directors;
    return Blocks(
        static_cast<int>(persons.size()), kStatusRows,
        [table](int first, int last) {
            CNetRecordBuilder b(kClass, kPersonGroup, ePERSON_STATUS);
            b.Int(table == 1 ? 1 : 0, 1).Int(first, 4).Int(last, 4);
            return b;
        },
        [&](CNetRecordBuilder& b, int i) {
            const CPersonData& p = persons[static_cast<size_t>(i)];
            b.Int(p.GetEmployerNo(), 3).Int(p.GetPresidentFlag(), 1).Int(p.GetElectionMonth(), 5);
        });
}

void CNetDocState::SendDirectorEmployment(SMonthSent& sent) const {
    // Once the blocks go to everyone, the employment fields count as held, so BuildMonthChanges
    // does not send a piece again only for them.
    CNetStateOut::Send(-1, BuildDirectorEmployment());
    for (auto& [key, fields] : BuildBlockFields(eEMPLOYMENT)) sent.blocks[key] = std::move(fields);
}

// Each copy adds one to the progress of the directors listed; the others'
// progress stays as the copies held it.
void CNetDocState::SendTaskProgress(SMonthSent& sent) const {
    // The fields are the host's progress after the step, and only the listed directors' held
    // values are replaced.
    CNetStateOut::Send(-1, BuildTaskProgress());
    const std::map<std::string, std::string> fields = BuildBlockFields(eTASK_PROGRESS);
    for (int i : WorkingDirectors()) {
        const auto found = fields.find(DirectorKey(i) + BlockSuffix(eTASK_PROGRESS));
        if (found != fields.end()) sent.blocks[found->first] = found->second;
    }
}

void CNetDocState::SendAllFunds(SMonthSent& sent) const {
    // Pending funds notes are folded in first, then overwritten by the values the blocks now
    // carry.
    TakeFundsSent(sent);
    CNetStateOut::Send(-1, BuildAllFunds());
    for (auto& [key, fields] : BuildBlockFields(eALL_FUNDS)) sent.blocks[key] = std::move(fields);
}

// ---------------------------------------------------------------- composite transfers

NetRecordUnits CNetDocState::BuildStateUnits(bool withLayers) const {
    // The pieces come in a fixed order: header, calendar, one per stock row, turn state, each
    // company's pieces, each director, each governor, then the map's pieces. Each key indexes
    // sent.units, so the texts the copies hold are found again by key on the next build.
    NetRecordUnits units;
    units.push_back({"header", {BuildHeader(0)}, false});
    units.push_back({"calendar", {BuildCalendar()}, false});
    std::vector<CNetRecordBuilder> rows = BuildStockRows(-1);
    for (size_t i = 0; i < rows.size(); ++i)
        units.push_back({"stock" + std::to_string(i), {std::move(rows[i])}, false});
    units.push_back({"turn", {BuildTurnState()}, false});
    const auto append = [&units](NetRecordUnits more) {
        for (SNetRecordUnit& unit : more) units.push_back(std::move(unit));
    };
    for (const CEnterprise& c : m_doc.m_game.companies)
        append(CNetCompanyRecords::BuildUnits(c, CompanyPrefix(c)));
    const auto state = [](const CPersonData& p) {
        return CNetPersonRecords::Build(p, CNetPersonRecords::eSTATE);
    };
    for (size_t i = 0; i < m_doc.m_game.directors.size(); ++i)
        units.push_back(
            {DirectorKey(static_cast<int>(i)), {state(m_doc.m_game.directors[i])}, false});
    for (size_t i = 0; i < m_doc.m_game.governors.size(); ++i)
        units.push_back(
            {"governor" + std::to_string(i), {state(m_doc.m_game.governors[i])}, false});
    append(CNetMapRecords::BuildUnits(m_doc.GetMap(), withLayers));
    return units;
}

std::vector<CNetRecordBuilder> CNetDocState::BuildAllGameData() const {
    // The first piece's first record is the header, as BuildStateUnits pushes it first; it is
    // rebuilt with recreate 1 so that a receiver first rebuilds its companies to the carried count
    // and then takes the rest.
    NetRecordUnits units = BuildStateUnits();
    units.front().records.front() = BuildHeader(1);
    return FlattenUnits(std::move(units));
}

void CNetDocState::BuildJoinerRefresh(std::vector<CNetRecordBuilder>& toTarget,
                                      std::vector<CNetRecordBuilder>& toAll) const {
    // Collects the same records as SendJoinerRefresh, in the same order within each list, instead
    // of sending them.
    const CMapDoc& map = m_doc.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a)
        AppendTexts(toTarget, CNetMapRecords::BuildAreaRefresh(map, a));
    Append(toAll, BuildPersonStatus(0));
    Append(toAll, BuildPersonStatus(1));
    toTarget.push_back(BuildHeader(0));
    Append(toTarget, BuildStockRows(-1));
    AppendTexts(toAll, CNetMapRecords::BuildLeagues(map, -1));
}

std::vector<CNetRecordBuilder> CNetDocState::BuildNewCompany(int company) const {
    // An unknown company gives no records. The add-company record comes first so that the
    // receiver's tables grow. Then come the header with the new count, the company, the stock rows
    // at the new size, the employment blocks with the new relation column, the governors'
    // relations and the president.
    std::vector<CNetRecordBuilder> records;
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c) return records;
    records.push_back(BuildAddCompany());
    records.push_back(BuildHeader(0));
    Append(records, CNetCompanyRecords::BuildAll(*c));
    Append(records, BuildStockRows(-1));
    Append(records, BuildDirectorEmployment());
    for (const CPersonData& governor : m_doc.m_game.governors)
        records.push_back(CNetPersonRecords::Build(governor, CNetPersonRecords::eRELATIONS));
    if (const CPersonData* president = c->GetPresident())
        records.push_back(CNetPersonRecords::Build(*president, CNetPersonRecords::eSTATE));
    return records;
}

void CNetDocState::SendNewCompany(int company) const {
    CNetStateOut::Send(-1, BuildNewCompany(company));
}

// An unknown company gives no records; otherwise the header, the company with its staff and its
// president's state.
std::vector<CNetRecordBuilder> CNetDocState::BuildTakenOverCompany(int company) const {
    std::vector<CNetRecordBuilder> records;
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c) return records;
    records.push_back(BuildHeader(0));
    Append(records, CNetCompanyRecords::BuildFullWithStaff(*c));
    if (const CPersonData* president = c->GetPresident())
        records.push_back(CNetPersonRecords::Build(*president, CNetPersonRecords::eSTATE));
    return records;
}

void CNetDocState::SendTakenOverCompany(int company) const {
    CNetStateOut::Send(-1, BuildTakenOverCompany(company));
}

void CNetDocState::SendAllGameData(int target) const {
    CNetStateOut::Send(target, BuildAllGameData());
}

namespace {

std::vector<std::string> TextsOf(const std::vector<CNetRecordBuilder>& records) {
    std::vector<std::string> texts;
    for (const CNetRecordBuilder& b : records) texts.push_back(b.Text());
    return texts;
}

}  // namespace

// The texts used for comparison where the block fields are left out. Each company gets its full
// record, plus its directors' record when the staff does not fit in the full record. Each director
// gets its state apart from the blocks. ComparedTexts uses these where a piece's key matches.
std::map<std::string, std::vector<std::string>> CNetDocState::BuildTextsApartFromBlocks() const {
    std::map<std::string, std::vector<std::string>> texts;
    for (const CEnterprise& c : m_doc.m_game.companies) {
        const bool staffFits = CNetCompanyRecords::FullFitsStaff(c);
        std::vector<std::string>& full = texts[CompanyPrefix(c) + "full"];
        full.push_back(CNetCompanyRecords::BuildFull(c, staffFits, false).Text());
        if (!staffFits) full.push_back(CNetCompanyRecords::BuildDirectors(c).Text());
    }
    const std::vector<CPersonData>& directors = m_doc.m_game.directors;
    for (size_t i = 0; i < directors.size(); ++i)
        texts[DirectorKey(static_cast<int>(i))] = {
            CNetPersonRecords::BuildStateApartFromBlocks(directors[i], m_doc.CompanyCount())
                .Text()};
    return texts;
}

// A block of 0 builds the fields of all three blocks. Funds fields are keyed by FundsKey; a
// director's employment and progress fields by "director<i>" and the block suffix. Employment
// texts are "employer hire relation...", for example "2 14 5 0 3" with three companies.
std::map<std::string, std::string> CNetDocState::BuildBlockFields(int block) const {
    std::map<std::string, std::string> fields;
    if (block == 0 || block == eALL_FUNDS)
        for (const CEnterprise& c : m_doc.m_game.companies)
            fields[FundsKey(c.GetNumber())] = FundsFields(c);
    const int n = m_doc.CompanyCount();
    for (int i = 0; i < m_doc.GetDirectorTableSize(); ++i) {
        const CPersonData& p = m_doc.m_game.directors[static_cast<size_t>(i)];
        if (block == 0 || block == eEMPLOYMENT) {
            std::string& text = fields[DirectorKey(i) + BlockSuffix(eEMPLOYMENT)];
            text = FormatText("%d %d", p.GetEmployerNo(), p.GetHireMonth());
            for (int c = 0; c < n; ++c) text += " " + std::to_string(p.GetRelation(c));
        }
        if (block == 0 || block == eTASK_PROGRESS)
            fields[DirectorKey(i) + BlockSuffix(eTASK_PROGRESS)] =
                std::to_string(p.GetTaskProgress());
    }
    return fields;
}

namespace {

// The texts a piece is compared by: those built apart from the blocks'
// fields where the piece holds any, else its records' own.
std::vector<std::string> ComparedTexts(const SNetRecordUnit& unit,
                                       std::map<std::string, std::vector<std::string>>& apart) {
    // The found entry is moved out, so each key of apart serves one comparison.
    const auto found = apart.find(unit.key);
    return found == apart.end() ? TextsOf(unit.records) : std::move(found->second);
}

constexpr int kBlocks[] = {CNetDocState::eEMPLOYMENT, CNetDocState::eTASK_PROGRESS,
                           CNetDocState::eALL_FUNDS};

// Whether the copies may hold other values of a piece's block fields than
// the host's now.
bool BlocksDiffer(const std::string& key, const std::map<std::string, std::string>& now,
                  const std::map<std::string, std::string>& held) {
    // A field the host has now is compared with the copies' held value; a field never held, or
    // held differently, counts as a difference. A held value that NoteStep cleared to empty never
    // matches, because the built fields are never empty.
    for (int block : kBlocks) {
        const auto n = now.find(key + BlockSuffix(block));
        if (n == now.end()) continue;
        const auto h = held.find(n->first);
        if (h == held.end() || h->second != n->second) return true;
    }
    return false;
}

void HoldBlocks(const std::string& key, const std::map<std::string, std::string>& now,
                std::map<std::string, std::string>& held) {
    // Records the host's current block fields of the piece as held by the copies.
    for (int block : kBlocks) {
        const auto n = now.find(key + BlockSuffix(block));
        if (n != now.end()) held[n->first] = n->second;
    }
}

}  // namespace

// The directors' employment, the progress of their tasks and the funds go
// to the players at their own points of the month (the blocks 02/200 to
// 02/202), so the copies hold them already: the pieces that also hold them
// are compared apart from them, and go only for a change of anything else.
std::vector<CNetRecordBuilder> CNetDocState::BuildMonthChanges(SMonthSent& sent,
                                                               std::vector<bool>* forBlocks) const {
    // Pending funds notes are taken in first, so funds that already went out in other records
    // count as held.
    TakeFundsSent(sent);
    std::vector<CNetRecordBuilder> records;
    std::map<std::string, std::vector<std::string>> apart = BuildTextsApartFromBlocks();
    const std::map<std::string, std::string> blocks = BuildBlockFields(0);
    // An independent piece is compared record by record: a record goes alone when its position is
    // new or its text changed. Any other piece goes whole when its compared texts differ or its
    // block fields differ from those held.
    for (SNetRecordUnit& unit : BuildStateUnits()) {
        std::vector<std::string>& before = sent.units[unit.key];
        std::vector<std::string> now = ComparedTexts(unit, apart);
        // The index of the piece's first record, used to mark the piece's span in forBlocks.
        const size_t first = records.size();
        if (unit.independent) {
            for (size_t i = 0; i < unit.records.size(); ++i)
                if (i >= before.size() || before[i] != now[i]) records.push_back(unit.records[i]);
            before = std::move(now);
        } else {
            const bool fieldsDiffer = before != now;
            if (!fieldsDiffer && !BlocksDiffer(unit.key, blocks, sent.blocks)) continue;
            before = std::move(now);
            HoldBlocks(unit.key, blocks, sent.blocks);
            Append(records, std::move(unit.records));
            if (forBlocks) {
                // Records of a piece that goes only because its block fields changed are marked
                // true. With 3 records before the piece, 2 in it and fieldsDiffer false, forBlocks
                // becomes false, false, false, true, true. Resizing to first first fills with
                // false the independent records pushed since the last mark.
                forBlocks->resize(first, false);
                forBlocks->resize(records.size(), !fieldsDiffer);
            }
        }
    }
    // Independent records at the end are marked false, so forBlocks ends as long as records.
    if (forBlocks) forBlocks->resize(records.size(), false);
    // Each area layer's current cells are kept as the copies' values, so NoteLayerSteps can find
    // the chunks a later step changes.
    const CMapDoc& map = m_doc.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a)
        for (int layer = 0; layer < CMapData::kLayerCount; ++layer) {
            const auto cells = map.GetArea(a).Cells(static_cast<CMapData::eLayer>(layer));
            sent.layers[CNetMapRecords::LayerKey(a, layer)].assign(cells.begin(), cells.end());
        }
    return records;
}

// Notes funds that went out in some other record; TakeFundsSent moves the note into the held block
// fields later.
void CNetDocState::NoteFundsSent(const CEnterprise& c) const {
    m_doc.m_game.fundsSent[c.GetNumber()] = FundsFields(c);
}

void CNetDocState::TakeFundsSent(SMonthSent& sent) const {
    // Notes are keyed by company number; clearing them makes each note count once.
    for (const auto& [number, fields] : m_doc.m_game.fundsSent) sent.blocks[FundsKey(number)] = fields;
    m_doc.m_game.fundsSent.clear();
}

// Called after a step that changes the host's state without sending it. Every held text or field
// the step made stale is cleared, so that the next BuildMonthChanges sends it.
void CNetDocState::NoteStep(SMonthSent& sent) const {
    TakeFundsSent(sent);
    // A block field the step changed goes with the next changes unless its
    // block brings it first.
    for (const auto& [key, fields] : BuildBlockFields(0)) {
        const auto held = sent.blocks.find(key);
        // An emptied held field makes BlocksDiffer report a difference for its piece.
        if (held != sent.blocks.end() && held->second != fields) held->second.clear();
    }
    std::map<std::string, std::vector<std::string>> apart = BuildTextsApartFromBlocks();
    // Built without layers: layer data is checked chunk by chunk in NoteLayerSteps instead.
    for (const SNetRecordUnit& unit : BuildStateUnits(false)) {
        std::vector<std::string>& before = sent.units[unit.key];
        const std::vector<std::string> now = ComparedTexts(unit, apart);
        if (!unit.independent) {
            // An empty list never equals a piece's texts.
            if (before != now) before.clear();
            continue;
        }
        // Only positions both lists hold are compared; positions beyond what was held already
        // count as new in BuildMonthChanges.
        for (size_t i = 0; i < now.size() && i < before.size(); ++i)
            if (before[i] != now[i]) before[i].clear();
    }
    NoteLayerSteps(sent);
}

// A layer's chunk i holds its values from i times a chunk's worth on.
void CNetDocState::NoteLayerSteps(SMonthSent& sent) const {
    // The layer values are int32_t, so a chunk of kLayerChunkBytes bytes holds a quarter as many
    // values.
    constexpr size_t kChunkValues = CMapData::kLayerChunkBytes / 4;
    const CMapDoc& map = m_doc.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a)
        for (int layer = 0; layer < CMapData::kLayerCount; ++layer) {
            const std::string key = CNetMapRecords::LayerKey(a, layer);
            const auto cells = map.GetArea(a).Cells(static_cast<CMapData::eLayer>(layer));
            // Indexing with operator[] adds an empty list for a layer never held, which then
            // differs in size from a non-empty layer.
            const std::vector<int32_t>& values = sent.layers[key];
            std::vector<std::string>& before = sent.units[key];
            // A changed size makes every chunk of the layer go.
            if (values.size() != cells.size()) {
                before.clear();
                continue;
            }
            // Only chunks the copies are taken to hold are checked. If a chunk held 256 values,
            // chunk 2 would cover values 512..767, shortened at the end of the layer.
            for (size_t chunk = 0; chunk < before.size(); ++chunk) {
                const size_t first = chunk * kChunkValues;
                const size_t end = std::min(first + kChunkValues, values.size());
                if (first < end && !std::equal(values.begin() + first, values.begin() + end,
                                               cells.begin() + first))
                    before[chunk].clear();
            }
        }
}

void CNetDocState::SendMonthChanges(SMonthSent& sent) const {
    CNetStateOut::Send(-1, BuildMonthChanges(sent));
}

// Every company's records for all areas, the area -1 standing for all of them.
std::vector<CNetRecordBuilder> CNetDocState::BuildAllCompanyFigures() const {
    std::vector<CNetRecordBuilder> records;
    for (const CEnterprise& c : m_doc.m_game.companies)
        Append(records, CNetCompanyRecords::BuildAreaRecords(c, -1));
    return records;
}

void CNetDocState::SendAllCompanyFigures() const {
    CNetStateOut::Send(-1, BuildAllCompanyFigures());
}

// The records for the joiner and those for everyone keep their order within
// each kind; the joiner's areas go first, as the lobby shows them.
void CNetDocState::SendJoinerRefresh(int target) const {
    // The joiner's area refreshes go first and only to the joiner; the person status blocks and
    // the leagues go to everyone; the header and the stock rows go to the joiner alone.
    const CMapDoc& map = m_doc.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a)
        CNetStateOut::SendTexts(target, CNetMapRecords::BuildAreaRefresh(map, a));
    CNetStateOut::Send(-1, BuildPersonStatus(0));
    CNetStateOut::Send(-1, BuildPersonStatus(1));
    CNetStateOut::Send(target, BuildHeader(0));
    CNetStateOut::Send(target, BuildStockRows(-1));
    CNetStateOut::SendTexts(-1, CNetMapRecords::BuildLeagues(map, -1));
}

// ---------------------------------------------------------------- receiving

bool CNetDocState::Refused(int group, int code, const CNetRecordReader& in) {
    // Logs the group, the code and the failed field, or "its contents" when none was named. It
    // always returns false, so callers can return it directly.
    if (m_log)
        m_log(FormatText("]Receive error:300 %02d/%03d refused at %s.", group, code,
                         in.FailedField().empty() ? "its contents" : in.FailedField().c_str()));
    return false;
}

// The class and group are read from the record's bytes before the fields. Each group has its own
// apply path, and the map group is checked against the document's cell limits. Only an accepted
// record marks the document modified.
bool CNetDocState::OnTransferRecord(const NetRecordBytes& record) {
    int recordClass = 0, group = 0, code = 0;
    CNetRecordReader in(record);
    if (!CNetRecordReader::ReadKind(record, recordClass, group, code) || recordClass != kClass) {
        in.Refuse("record kind");
        return Refused(group, code, in);
    }
    bool ok = false;
    switch (group) {
    case kDocGroup: ok = ApplyDoc(code, in); break;
    case CNetCompanyRecords::kGroup: ok = ApplyCompanyGroup(code, in); break;
    case kPersonGroup: ok = ApplyPersonGroup(code, in); break;
    case CNetMapRecords::kGroup:
        ok = CNetMapRecords::Apply(m_doc.GetMap(), code, in, m_doc.GetCellLimits());
        break;
    default: in.Refuse("group");
    }
    if (!ok) return Refused(group, code, in);
    m_doc.SetModified();
    return true;
}

// Run after receiving: every area's structure cells must hang together and fit the cell limits.
// The first area that fails is logged and stops the check.
bool CNetDocState::CheckReceivedAreas() const {
    const CMapDoc& map = m_doc.GetMap();
    const CAreaLimits limits = m_doc.GetCellLimits();
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        if (area.CellsHangTogether() && area.CellsFit(limits)) continue;
        if (m_log)
            m_log(FormatText("]Receive error:the structure layers of area %d do not hang together.",
                             a));
        return false;
    }
    return true;
}

bool CNetDocState::ApplyDoc(int code, CNetRecordReader& in) {
    CVDoc::SGame& g = m_doc.m_game;
    switch (code) {
    case eHEADER: return ApplyHeader(in);
    case eSTOCK_ROW: return ApplyStockRow(in);
    case eTURN_ORDER: return ApplyTurnOrder(in, false);
    case eTURN_STATE: return ApplyTurnOrder(in, true);
    case eLAND_VALUE: {
        int area = 0, rise = 0, amount = 0;
        // All three fields are read before a single in.Ok() test; the amount has no range check.
        ReadIn(in, 3, area, 0, m_doc.GetMap().GetAreaCount() - 1, "area");
        ReadIn(in, 1, rise, 0, 1, "rise flag");
        in.ReadInt(4, amount, "amount");
        if (!in.Ok()) return false;
        m_doc.ApplyLandValueChange(area, rise, amount);
        return true;
    }
    case eCALENDAR: {
        int year = 0, month = 0;
        // The calendar past the last month, January after the last year, is
        // the game's end, which the judgment data keeps.
        ReadIn(in, 4, year, 0, g.playYears, "year");
        ReadIn(in, 4, month, 0, year == g.playYears ? 0 : 11, "month");
        if (!in.Ok()) return false;
        g.year = year;
        g.month = month;
        return true;
    }
    case eINTEREST: {
        int rate = 0;
        if (!ReadIn(in, 4, rate, CVDoc::kMinInterestRate, CVDoc::kMaxInterestRate, "interest rate"))
            return false;
        g.interestRate = rate;
        return true;
    }
    case eGOVERNOR_AMOUNTS: return ApplyGovernorAmounts(in);
    // At the company limit ApplyAddCompany changes nothing and the record is refused as a company
    // count.
    case eADD_COMPANY: return ApplyAddCompany() || in.Refuse("company count");
    default: return in.Refuse("code");
    }
}

// The person counts and the document flag must be this document's own: a
// record from a game of other data files is refused.
bool CNetDocState::ApplyHeader(CNetRecordReader& in) {
    CVDoc::SGame& g = m_doc.m_game;
    int load = 0, second = 0, years = 0, starting = 0, human = 0, recreate = 0, count = 0;
    int personFlag = 0, directors = 0, governors = 0, flag = 0, rate = 0;
    // The company limit is the smaller of the map's own maximum and kMaxCompanyLimit.
    const int maxCompanies = std::min(m_doc.GetMap().GetMaxCompanyCount(), CMapDoc::kMaxCompanyLimit);
    ReadIn(in, 4, load, 0, INT32_MAX - 1, "load counter");
    in.ReadInt(10, second, "second document counter");
    ReadIn(in, 4, years, 1, INT32_MAX, "play years");
    ReadIn(in, 4, starting, 0, INT32_MAX, "player companies at start");
    ReadIn(in, 4, human, 0, INT32_MAX, "player companies");
    ReadIn(in, 1, recreate, 0, 1, "re-create flag");
    // The company count must be at least the number of person-played companies.
    ReadIn(in, 4, count, human, maxCompanies, "company count");
    ReadIn(in, 1, personFlag, 0, 0, "person flag");
    // Director and governor counts must equal this document's table sizes exactly.
    ReadIn(in, 4, directors, m_doc.GetDirectorTableSize(), m_doc.GetDirectorTableSize(),
           "director count");
    ReadIn(in, 4, governors, m_doc.GetGovernorTableSize(), m_doc.GetGovernorTableSize(),
           "governor count");
    // The document flag must equal this document's own reserved word.
    ReadIn(in, 1, flag, g.reservedWord, g.reservedWord, "document flag");
    ReadIn(in, 4, rate, 0, INT32_MAX, "interest rate");
    // Without re-creating, the companies stay: the count must be theirs.
    if (in.Ok() && !recreate && count != m_doc.CompanyCount()) in.Refuse("company count");
    // The calendar may stand at the game's end (January after the last
    // year), never beyond it: a game saved there must load.
    if (in.Ok() && (g.year > years || (g.year == years && g.month > 0))) in.Refuse("play years");
    // Nothing is assigned until every check has passed, so a refused header leaves the document
    // unchanged.
    if (!in.Ok()) return false;
    g.loadCount = load;
    g.personChecksum = second;
    g.playYears = years;
    g.startingPlayers = starting;
    g.humanPlayers = human;
    g.interestRate = rate;
    if (!recreate) return true;
    const int areas = m_doc.GetMap().GetAreaCount();
    // Re-creating replaces every company with a new one numbered 0..count-1, clears the stock
    // table to (count+1)*count entries, sets the turn order to 0..count-1 and the turn position to
    // 0.
    g.companies.assign(static_cast<size_t>(count), CEnterprise());
    for (int i = 0; i < count; ++i) StartCompany(g.companies[static_cast<size_t>(i)], i, areas);
    // The stock rows and the turn state follow; until then the document
    // stays whole.
    g.stock.assign(static_cast<size_t>(count + 1) * static_cast<size_t>(count), 0);
    g.turnOrder.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) g.turnOrder[static_cast<size_t>(i)] = i;
    g.turnPosition = 0;
    return true;
}

bool CNetDocState::ApplyStockRow(CNetRecordReader& in) {
    const int n = m_doc.CompanyCount();
    int row = 0, m = 0;
    // The row must name a company, and the size must be n+1, the count of holder columns -1..n-1.
    ReadIn(in, 4, row, 0, n - 1, "stock row");
    ReadIn(in, 3, m, n + 1, n + 1, "stock row size");
    // No shares are read when the head failed, so a failed row reads no further.
    std::vector<int> shares(static_cast<size_t>(in.Ok() ? n + 1 : 0));
    for (int& v : shares) ReadIn(in, kShareWidth, v, CVDoc::kMinShares, CVDoc::kMaxShares, "shares");
    if (!in.Ok()) return false;
    std::vector<int>& stock = m_doc.m_game.stock;
    const size_t size = static_cast<size_t>(n + 1) * static_cast<size_t>(n);
    // A stock table of the wrong size is reset to zeros before the row is set, so that
    // SetStockHolding stays inside it.
    if (stock.size() != size) stock.assign(size, 0);
    for (int j = -1; j < n; ++j) m_doc.SetStockHolding(row, j, shares[static_cast<size_t>(j + 1)]);
    return true;
}

// Every turn handler takes the entries as company indexes: the table must
// name every company exactly once.
bool CNetDocState::ReadPermutation(CNetRecordReader& in, int width, std::vector<int>& order) {
    // Each entry must lie in 0..n-1 and appear once; with 3 companies "2 0 2" is refused at the
    // third entry. With no company the order is empty and nothing is read.
    const int n = m_doc.CompanyCount();
    std::vector<bool> seen(static_cast<size_t>(n), false);
    order.assign(static_cast<size_t>(n), 0);
    for (int& entry : order) {
        if (!ReadIn(in, width, entry, 0, n - 1, "turn-order entry")) return false;
        if (seen[static_cast<size_t>(entry)]) return in.Refuse("turn-order entry");
        seen[static_cast<size_t>(entry)] = true;
    }
    return true;
}

bool CNetDocState::ApplyTurnOrder(CNetRecordReader& in, bool withPosition) {
    const int n = m_doc.CompanyCount();
    int first = 0;
    if (withPosition)
        ReadIn(in, 3, first, 0, std::max(n - 1, 0), "turn position");
    else
        ReadIn(in, 3, first, n, n, "company count");
    std::vector<int> order;
    if (!in.Ok() || !ReadPermutation(in, 3, order)) return false;
    // The order and position change only after the whole permutation has been read.
    m_doc.m_game.turnOrder = std::move(order);
    m_doc.m_game.turnPosition = withPosition ? first : 0;
    return true;
}

bool CNetDocState::ApplyGovernorAmounts(CNetRecordReader& in) {
    const int areas = m_doc.GetMap().GetAreaCount();
    int count = 0;
    // The count is capped by what remains of the record divided by the amount width of 10, so it
    // never asks for more amounts than the record can carry.
    ReadIn(in, 3, count, 0, std::min(areas, in.Remaining() / 10), "area count");
    std::vector<int> amounts(static_cast<size_t>(in.Ok() ? count : 0));
    for (int& v : amounts) in.ReadInt(10, v, "amount");
    if (!in.Ok()) return false;
    // Areas without a governor skip their amount.
    for (int a = 0; a < count; ++a)
        if (CPersonData* governor = m_doc.GetAreaGovernor(a))
            governor->SetAmount(amounts[static_cast<size_t>(a)]);
    return true;
}

// Adds one default company at the end and extends the turn order with it. The stock table is
// cleared to zeros at the new size until the stock rows arrive.
bool CNetDocState::ApplyAddCompany() {
    CVDoc::SGame& g = m_doc.m_game;
    const int n = m_doc.CompanyCount() + 1;
    if (n > std::min(m_doc.GetMap().GetMaxCompanyCount(), CMapDoc::kMaxCompanyLimit)) return false;
    CEnterprise added;
    StartCompany(added, n - 1, m_doc.GetMap().GetAreaCount());
    g.companies.push_back(std::move(added));
    g.stock.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(n), 0);
    g.turnOrder.push_back(n - 1);
    // Every person gains a relation toward the new company, kept at 0 until
    // the host's values arrive.
    for (bool governors : {false, true}) {
        // Each person's relations are copied, reset to n entries and restored. A person with 3
        // relations and a new count of 4 keeps the first 3 values, and the fourth is the new
        // company's.
        for (CPersonData& person : m_doc.Table(governors)) {
            std::vector<int> relations;
            for (int k = 0; k < person.GetRelationCount(); ++k) relations.push_back(person.GetRelation(k));
            person.ResetRelations(n);
            for (int k = 0; k < static_cast<int>(relations.size()) && k < n; ++k)
                person.SetRelation(k, relations[static_cast<size_t>(k)]);
        }
    }
    return true;
}

bool CNetDocState::ApplyCompanyGroup(int code, CNetRecordReader& in) {
    int number = 0;
    // The company number is read before the group's own fields and picks the company to change.
    if (!ReadIn(in, 4, number, 0, m_doc.CompanyCount() - 1, "company number")) return false;
    CEnterprise& company = m_doc.m_game.companies[static_cast<size_t>(number)];
    CNetCompanyRecords::SContext context;
    context.areaCount = m_doc.GetMap().GetAreaCount();
    context.directors = &m_doc.m_game.directors;
    context.companyCount = m_doc.CompanyCount();
    context.number = number;
    // Applied to a copy first: the company takes the record only when its
    // indexes still point into this game's tables, as a saved game's must.
    CEnterprise copy(company);
    // If the apply fails, the copy is dropped and the company stays unchanged.
    if (!CNetCompanyRecords::Apply(copy, code, in, context)) return false;
    const CMapDoc& map = m_doc.GetMap();
    CEnterpriseLimits limits;
    limits.personCount = m_doc.GetDirectorTableSize();
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        limits.teamCounts[static_cast<size_t>(l)] = map.GetLeague(l).GetTeamCount();
    limits.companyNameCount = map.GetCompanyNameCount();
    limits.companyCount = m_doc.CompanyCount();
    try {
        // Validate reports an index outside this game's tables by throwing eMERCAVO_ERROR, which
        // turns into a refusal.
        copy.Validate(limits);
    } catch (eMERCAVO_ERROR) {
        return in.Refuse("an index beyond this game's tables");
    }
    company = std::move(copy);
    // Only full records carry the name slot, so only they make the name users be derived again.
    if (code == CNetCompanyRecords::eFULL) DeriveCompanyNameUsers();
    return true;
}

// Which company uses each of the map's company names follows from the
// companies' name slots, which their full records carry.
void CNetDocState::DeriveCompanyNameUsers() {
    CMapDoc& map = m_doc.GetMap();
    // A name that no company uses gets -1.
    std::vector<int> users(static_cast<size_t>(map.GetCompanyNameCount()), -1);
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        const int slot = m_doc.m_game.companies[static_cast<size_t>(c)].GetNameSlot();
        // A slot outside the name table is ignored; when two companies share a slot, the company
        // with the higher index is kept.
        if (slot >= 0 && slot < map.GetCompanyNameCount()) users[static_cast<size_t>(slot)] = c;
    }
    for (int i = 0; i < map.GetCompanyNameCount(); ++i)
        map.SetCompanyNameUser(i, users[static_cast<size_t>(i)]);
}

// The four block codes have their own readers. Every other code names one person by a table flag
// and an index, and is handed to CNetPersonRecords.
bool CNetDocState::ApplyPersonGroup(int code, CNetRecordReader& in) {
    switch (code) {
    case eEMPLOYMENT: return ApplyEmployment(in);
    case eTASK_PROGRESS: return ApplyTaskProgress(in);
    case eALL_FUNDS: return ApplyAllFunds(in);
    case ePERSON_STATUS: return ApplyPersonStatus(in);
    default: break;
    }
    int table = 0, number = 0;
    if (!ReadIn(in, 1, table, 0, 1, "table flag")) return false;
    std::vector<CPersonData>& persons = m_doc.Table(table == 1);
    if (!ReadIn(in, 4, number, 0, static_cast<int>(persons.size()) - 1, "person number"))
        return false;
    CNetPersonRecords::SContext context;
    context.companyCount = m_doc.CompanyCount();
    context.areaCount = m_doc.GetMap().GetAreaCount();
    // The relation count is capped at the same company limit as in ApplyHeader.
    context.maxRelations = std::min(m_doc.GetMap().GetMaxCompanyCount(), CMapDoc::kMaxCompanyLimit);
    context.governor = table == 1;
    return CNetPersonRecords::Apply(persons[static_cast<size_t>(number)], code, in, context);
}

bool CNetDocState::ReadBlock(CNetRecordReader& in, int size, int rows, int& first, int& last) {
    // The first index must lie in 0..size-1 and the last in first..min(size-1, first+rows-1). With
    // size 25, rows 10 and first 20, the last must be 20..24. With size 0 the range is empty and
    // the block is refused.
    ReadIn(in, 4, first, 0, size - 1, "first index");
    ReadIn(in, 4, last, first, std::min(size - 1, first + rows - 1), "last index");
    return in.Ok();
}

bool CNetDocState::ApplyEmployment(CNetRecordReader& in) {
    const int n = m_doc.CompanyCount();
    int first = 0, last = 0;
    // All rows are read into temporaries first; the directors change only when the whole record is
    // good.
    if (!ReadBlock(in, m_doc.GetDirectorTableSize(), kEmploymentRows, first, last)) return false;
    struct SRow {
        int employer = 0, hire = 0;
        std::vector<int> relations;
    };
    const CPersonData::SEmployerRange employers =
        CPersonData::EmployerRange(false, n, m_doc.GetMap().GetAreaCount());
    std::vector<SRow> rows(static_cast<size_t>(last - first + 1));
    for (SRow& row : rows) {
        ReadIn(in, 3, row.employer, employers.low, employers.high, "employer");
        in.ReadInt(5, row.hire, "hiring month");
        row.relations.resize(static_cast<size_t>(n));
        for (int& v : row.relations) in.ReadInt(4, v, "relation");
    }
    if (!in.Ok()) return false;
    for (int i = first; i <= last; ++i) {
        const SRow& row = rows[static_cast<size_t>(i - first)];
        CPersonData& p = m_doc.m_game.directors[static_cast<size_t>(i)];
        p.SetEmployer(row.employer);
        p.SetHireMonth(row.hire);
        for (int c = 0; c < n; ++c) p.SetRelation(c, row.relations[static_cast<size_t>(c)]);
    }
    return true;
}

bool CNetDocState::ApplyTaskProgress(CNetRecordReader& in) {
    const int persons = m_doc.GetDirectorTableSize();
    int count = 0;
    // The count is capped by kTaskRows and by what remains of the record over the index width of
    // 4.
    ReadIn(in, 4, count, 0, std::min(kTaskRows, in.Remaining() / 4), "index count");
    std::vector<int> indices(static_cast<size_t>(in.Ok() ? count : 0));
    for (int& index : indices) {
        // A failed read stops the loop; the test after it then refuses the record.
        if (!ReadIn(in, 4, index, 0, persons - 1, "director index")) break;
        // A listed director must have an employer, as WorkingDirectors lists only such directors.
        if (m_doc.m_game.directors[static_cast<size_t>(index)].GetEmployerNo() <= 0)
            in.Refuse("director index");
    }
    if (!in.Ok()) return false;
    for (int index : indices) {
        CPersonData& p = m_doc.m_game.directors[static_cast<size_t>(index)];
        // The increment is widened and clamped, so progress at INT_MAX stays at INT_MAX.
        p.SetTaskProgress(ClampToInt(int64_t{p.GetTaskProgress()} + 1));
    }
    return true;
}

bool CNetDocState::ApplyAllFunds(CNetRecordReader& in) {
    int first = 0, last = 0;
    // The block must lie inside the company table and span at most kFundsRows companies.
    if (!ReadBlock(in, m_doc.CompanyCount(), kFundsRows, first, last)) return false;
    std::vector<std::pair<int, int>> rows(static_cast<size_t>(last - first + 1));
    for (auto& row : rows) {
        // Funds and debt must both be non-negative.
        ReadIn(in, 10, row.first, 0, INT32_MAX, "funds");
        ReadIn(in, 10, row.second, 0, INT32_MAX, "debt");
    }
    if (!in.Ok()) return false;
    for (int i = first; i <= last; ++i) {
        CEnterprise& c = m_doc.m_game.companies[static_cast<size_t>(i)];
        c.SetFunds(rows[static_cast<size_t>(i - first)].first);
        c.SetDebt(rows[static_cast<size_t>(i - first)].second);
    }
    return true;
}

bool CNetDocState::ApplyPersonStatus(CNetRecordReader& in) {
    int table = 0, first = 0, last = 0;
    if (!ReadIn(in, 1, table, 0, 1, "table flag")) return false;
    std::vector<CPersonData>& persons = m_doc.Table(table == 1);
    if (!in.Ok() || !ReadBlock(in, static_cast<int>(persons.size()), kStatusRows, first, last))
        return false;
    const CPersonData::SEmployerRange employers =
        CPersonData::EmployerRange(table == 1, m_doc.CompanyCount(), m_doc.GetMap().GetAreaCount());
    struct SRow {
        int employer = 0, president = 0, election = 0;
    };
    std::vector<SRow> rows(static_cast<size_t>(last - first + 1));
    for (SRow& row : rows) {
        // The employer range depends on the table: the governors and the directors each have their
        // own.
        ReadIn(in, 3, row.employer, employers.low, employers.high, "employer");
        ReadIn(in, 1, row.president, 0, 1, "president flag");
        in.ReadInt(5, row.election, "election month");
    }
    if (!in.Ok()) return false;
    for (int i = first; i <= last; ++i) {
        const SRow& row = rows[static_cast<size_t>(i - first)];
        CPersonData& p = persons[static_cast<size_t>(i)];
        // The hiring month stays the host's: only a change of employer
        // stamps it.
        if (p.GetEmployerNo() != row.employer) p.SetEmployer(row.employer);
        p.SetPresidentFlag(row.president);
        p.SetElectionMonth(row.election);
    }
    return true;
}

// ---------------------------------------------------------------- broken buildings

void CNetDocState::SendBuildingBroke(int area, const std::vector<CCellPoint>& cells) {
    // An area outside the map sends nothing. Owners are gathered before ShowBuildingBroke removes
    // the structures, because afterwards the cells may no longer name them.
    CMapDoc& map = m_doc.GetMap();
    if (area < 0 || area >= map.GetAreaCount()) return;
    CNetStateOut::Send(-1, CNetMapRecords::BuildBroke(area, cells));
    const CMapData& record = map.GetArea(area);
    std::set<int> owners;
    for (const CCellPoint& cell : cells)
        if (record.IsInGrid(cell.x, cell.y)) owners.insert(record.GetCellOwner(cell.x, cell.y));
    // The covered cells and the reported cells within the grid go as cell values, so the copies
    // match the host's map after the demolition.
    std::vector<CCellPoint> changed = ShowBuildingBroke(area, cells);
    changed.insert(changed.end(), cells.begin(), cells.end());
    std::erase_if(changed, [&](const CCellPoint& c) { return !record.IsInGrid(c.x, c.y); });
    CNetStateOut::SendTexts(-1, record.BuildCellValues(area, "1111111111", changed));
    // Owner numbers count companies from 1, so each owner's company is found at owner minus one
    // and its records for the area are sent.
    for (int owner : owners)
        if (const CEnterprise* company = m_doc.GetEnterprise(owner - 1))
            CNetStateOut::Send(-1, CNetCompanyRecords::BuildAreaRecords(*company, area));
}

bool CNetDocState::OnBuildingBrokeRecord(const NetRecordBytes& record) {
    int recordClass = 0, group = 0, code = 0;
    CNetRecordReader in(record);
    CVDoc::SGame::SBrokeReceipt& receipt = m_doc.m_game.brokeReceipt;
    // The kind is read before the checks, so that a refusal can log the group and the code.
    CNetRecordReader::ReadKind(record, recordClass, group, code);
    auto refused = [&] {
        if (m_log)
            m_log(FormatText("]Receive error:400 %02d/%03d refused at %s.", group, code,
                             in.FailedField().c_str()));
        return false;
    };
    if (recordClass != CNetMapRecords::kActionClass || group != CNetMapRecords::kActionGroup) {
        in.Refuse("record kind");
        return refused();
    }
    const CMapDoc& map = m_doc.GetMap();
    // A head record starts a new receipt and drops any cells gathered before it. A count of 0 has
    // no cell blocks to wait for, so the report is shown at once.
    if (code == CNetMapRecords::kCodeBroke) {
        int area = 0, count = 0;
        ReadIn(in, 4, area, 0, map.GetAreaCount() - 1, "area");
        ReadIn(in, 4, count, 0, INT32_MAX, "cell count");
        if (!in.Ok()) return refused();
        receipt.area = area;
        receipt.count = count;
        receipt.cells.clear();
        if (count == 0) ShowBuildingBroke(area, {});
        return true;
    }
    if (code != CNetMapRecords::kCodeBrokeCells) {
        in.Refuse("code");
        return refused();
    }
    const int received = static_cast<int>(receipt.cells.size());
    int first = 0, end = 0;
    // Blocks come in order, each behind the cells received so far.
    if (receipt.area < 0) in.Refuse("report head");
    ReadIn(in, 4, first, received, received, "first cell");
    // A block ends no later than the head's count and carries at most kBrokeCellsPerRecord cells.
    ReadIn(in, 4, end, first, std::min(receipt.count, first + CNetMapRecords::kBrokeCellsPerRecord),
           "end cell");
    std::vector<CCellPoint> cells;
    for (int i = first; i < end && in.Ok(); ++i) {
        int x = 0, y = 0;
        in.ReadInt(4, x, "x");
        in.ReadInt(4, y, "y");
        // Each cell must lie in the reported area's grid; the loop stops at the first failure.
        if (in.Ok() && !map.GetArea(receipt.area).IsInGrid(x, y)) in.Refuse("cell");
        cells.push_back({x, y});
    }
    // A block without cells is refused, as it brings the receipt no closer to its count.
    if (!in.Ok() || first == end) {
        in.Refuse("cells");
        return refused();
    }
    receipt.cells.insert(receipt.cells.end(), cells.begin(), cells.end());
    if (static_cast<int>(receipt.cells.size()) == receipt.count) {
        const int area = receipt.area;
        std::vector<CCellPoint> all = std::move(receipt.cells);
        // The receipt is reset before the report is shown, so a new head can start cleanly.
        receipt = CVDoc::SGame::SBrokeReceipt();
        ShowBuildingBroke(area, all);
    }
    return true;
}

// Every program shows the report the same way: the cells blink, the log
// says so, the owners note the loss, the structures go and the cells they
// covered blink.
std::vector<CCellPoint> CNetDocState::ShowBuildingBroke(int area,
                                                        const std::vector<CCellPoint>& cells) {
    CMapDoc& map = m_doc.GetMap();
    if (area < 0 || area >= map.GetAreaCount()) return {};
    CMapData& record = map.GetArea(area);
    IFrameService& frame = Services::Frame();
    // The area is selected so that the blinking and drawing happen on the reported area.
    m_doc.SelectArea(area);
    frame.ShowCellChanges(cells, -6);
    frame.AddInfoMessage(FormatText("The building broke in %s.", record.GetName().c_str()));
    std::vector<CCellPoint> covered;
    std::map<int, CCellPoint> anchors;
    for (const CCellPoint& cell : cells) {
        if (!record.IsInGrid(cell.x, cell.y)) continue;
        CCellPoint anchor, top;
        // A cell inside a structure adds every cell of the structure's extent, from its top corner
        // to its anchor, to the cells that blink at the end.
        if (map.GetStructureExtent(area, cell.x, cell.y, anchor, top))
            for (int y = top.y; y <= anchor.y; ++y)
                for (int x = top.x; x <= anchor.x; ++x) covered.push_back({x, y});
        // Owned anchor cells are keyed by y times width plus x: with width 40, cell (3,2) gets key
        // 83. A cell reported twice therefore counts once.
        if (map.IsAnchorCell(area, cell.x, cell.y) && record.GetCellOwner(cell.x, cell.y) > 0)
            anchors[cell.y * record.GetWidth() + cell.x] = cell;
    }
    // The owners' disaster entries (cause 2, worn out) and the demolition.
    m_doc.RemoveLostStructures(area, anchors, 2);
    for (const CCellPoint& cell : cells) {
        if (!record.IsInGrid(cell.x, cell.y)) continue;
        // Anchor cells are left to RemoveLostStructures; every other reported cell is demolished
        // on its own, and each reported cell is drawn again.
        if (!anchors.count(cell.y * record.GetWidth() + cell.x)) map.DemolishAt(area, cell.x, cell.y);
        frame.DrawMapCell(cell.x, cell.y);
    }
    frame.ShowCellChanges(covered, -6);
    // The covered cells are returned so that SendBuildingBroke can send their new values.
    return covered;
}
