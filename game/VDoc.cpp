/*
 * Holds the game document's own record lookups, the area-governor change, the turn order and the
 * stock matrix; the other document steps live in their own files. Every lookup by index checks the
 * bounds and answers nullptr, 0, -1 or an empty string outside them, because indexes also come
 * from stored plans and from peers. The turn order is a permutation of company indexes plus a
 * position in it: ShuffleTurnOrder draws it anew, NextTurn walks it, and GetTurnEnterprise reads
 * it. The stock matrix is one flat vector with a row of companies + 1 entries per company,
 * addressed only through StockIndex.
 */
#include "game/VDoc.h"
#include "game/NetDocState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/OrderCommands.h"
#include "game/OrderService.h"
#include "model/AreaRating.h"
#include "model/MapData.h"
#include "model/NetPlayerTable.h"
#include "model/NetStateOut.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/TempMem.h"
#include "model/services/Services.h"

// The map exists from construction on, so GetMap can dereference it without a check.
CVDoc::SGame::SGame() : map(std::make_unique<CMapDoc>()) {}

// Both order helpers are given this document and act on it.
CVDoc::CVDoc()
    : m_orders(std::make_unique<COrderService>(*this)),
      m_commands(std::make_unique<COrderCommands>(*this)) {}

CVDoc::~CVDoc() = default;

// ---------------------------------------------------------------- companies

CEnterprise* CVDoc::GetEnterprise(int i) {
    if (i < 0 || i >= CompanyCount()) return nullptr;
    return &m_game.companies[static_cast<size_t>(i)];
}

const CEnterprise* CVDoc::GetEnterprise(int i) const {
    if (i < 0 || i >= CompanyCount()) return nullptr;
    return &m_game.companies[static_cast<size_t>(i)];
}

// count must lie in 0..company count; otherwise nothing changes and the result is 0.
int CVDoc::SetPlayerCount(int count, int both) {
    if (count < 0 || count > CompanyCount()) return 0;
    m_game.humanPlayers = count;
    if (both) m_game.startingPlayers = count;
    return 1;
}

// ---------------------------------------------------------------- persons

// Indexes come from stored plans and tasks too, so every one is checked.
CPersonData* CVDoc::GetDirector(int i) {
    if (i < 0 || i >= GetDirectorTableSize()) return nullptr;
    return &m_game.directors[static_cast<size_t>(i)];
}

CPersonData* CVDoc::GetGovernor(int i) {
    if (i < 0 || i >= GetGovernorTableSize()) return nullptr;
    return &m_game.governors[static_cast<size_t>(i)];
}

CPersonData* CVDoc::GetAreaGovernor(int area) {
    CMapData* record = GetArea(area);
    return record ? GetGovernor(record->GetGovernor()) : nullptr;
}

// A director counts as free only with no employer and no president flag.
int CVDoc::CountFreeDirectors() const {
    return static_cast<int>(std::count_if(
        m_game.directors.begin(), m_game.directors.end(),
        [](const CPersonData& p) { return p.GetEmployerNo() == 0 && p.GetPresidentFlag() == 0; }));
}

// ---------------------------------------------------------------- map and areas

CMapData* CVDoc::GetArea(int area) {
    if (area < 0 || area >= GetMap().GetAreaCount()) return nullptr;
    return &GetMap().GetArea(area);
}

// The pointer refers to the map's stored name and is read straight from it.
const char* CVDoc::GetAreaNameText(int area) const {
    if (area == -1) return "All";
    if (area < -1 || area >= GetMap().GetAreaCount()) return nullptr;
    return GetMap().GetAreaName(area).c_str();
}

std::string CVDoc::GetAreaName(int area) {
    const char* name = GetAreaNameText(area);
    return name ? name : "";
}

std::string CVDoc::GetCompanyName(int company) const {
    const CEnterprise* c = GetEnterprise(company);
    return c ? c->GetName() : std::string();
}

std::string CVDoc::GetAuthorName(int author) const {
    switch (author) {
        case 0:
            return m_game.authorName;
        case 1:
            return GetMap().GetAreaText();
        case 2:
            return GetMap().GetMapTitle();
        case 3:
            return GetMap().GetMapText();
        default:
            return "";
    }
}

const CMemBlock* CVDoc::GetAuthorMark(int author) const {
    // The map's first author has its third block, the second its first, the
    // third its second.
    switch (author) {
        case 0:
            return &m_game.authorMark;
        case 1:
            return &GetMap().GetRawBlock(3);
        case 2:
            return &GetMap().GetRawBlock(1);
        case 3:
            return &GetMap().GetRawBlock(2);
        default:
            return nullptr;
    }
}

// Maps view direction to picture: 0 gives 1, 1 gives 3, 2 gives 2, 3 gives 0; any other direction
// gives -1.
int CVDoc::GetViewPictureIndex() const {
    switch (m_game.viewDirection) {
        case 0:
            return 1;
        case 1:
            return 3;
        case 2:
            return 2;
        case 3:
            return 0;
        default:
            return -1;
    }
}

// The map's company limit is lowered to the companies actually in the game; maxGovernor is the
// last governor index, -1 with an empty table.
CAreaLimits CVDoc::GetCellLimits() const {
    CAreaLimits limits = GetMap().GetAreaLimits();
    limits.maxCompanies = std::min(limits.maxCompanies, CompanyCount());
    limits.maxGovernor = GetGovernorTableSize() - 1;
    return limits;
}

int CVDoc::ChangeAreaGovernor(int area, int person) {
    CMapData* record = GetArea(area);
    CPersonData* governor = GetGovernor(person);
    if (!record || !governor) return 0;
    int old = record->GetGovernor();
    record->SetGovernor(person);
    // Reappointing the sitting governor only halves every company's rating 3 in the area, for
    // example 120 to 60, and reports no change.
    if (old == person) {
        for (CEnterprise& company : m_game.companies)
            company.SetAreaRating(3, area, company.GetAreaRating(3, area) / 2, 0);
        return 0;
    }
    if (CPersonData* leaving = GetGovernor(old)) leaving->SetEmployer(0);
    // The employer number is the area + 1, so the first area is stored as 1.
    governor->SetEmployer(area + 1);
    for (CEnterprise& company : m_game.companies) {
        int c = company.GetNumber();
        int donations = company.GetMonthlyFigure(3, area, -1);
        // Only donations above 50 count toward the area sum: 80 adds 30, and 50 or less adds
        // nothing.
        if (donations > 50) company.AddAreaSum(area, donations - 50);
        company.RecordMonthlyFigure(3, area, 0, 0, -1);
        company.SetAreaRating(3, area, 0, 0);
        company.SetAreaRating(0, area, Random(company.GetAreaRating(0, area) / 2), 0);
        // The new governor's relation to each company is drawn afresh around 400.
        governor->SetRelation(c, RandomVary(400, 200));
    }
    return 1;
}

int CVDoc::SumAreaRatings(int rating, int area, int damped) const {
    // Summing in 64 bits and clamping keeps many large ratings from overflowing an int.
    int64_t sum = 0;
    for (const CEnterprise& company : m_game.companies) {
        int value = company.GetAreaRating(rating, area);
        sum += damped ? DampAreaRating(value) : value;
    }
    return ClampToInt(sum);
}

// ---------------------------------------------------------------- turn order

void CVDoc::ShuffleTurnOrder() {
    int n = CompanyCount();
    CTempMem permutation;
    // If no permutation can be drawn, the order is left empty, and GetTurnEnterprise then answers
    // -1.
    if (!RandomPermutation(n, permutation)) {
        m_game.turnOrder.clear();
        m_game.turnPosition = 0;
        return;
    }
    m_game.turnOrder.assign(permutation.GetInts(), permutation.GetInts() + n);
    m_game.turnPosition = 0;
    // The host sends the new order to every peer (-1), so that all machines walk the same order.
    if (IsNetworkHost()) CNetStateOut::Send(-1, CNetDocState(*this).BuildTurnOrder());
}

int CVDoc::GetTurnEnterprise(int p) const {
    if (m_game.turnOrder.empty()) return -1;
    if (p == -1) p = m_game.turnPosition;
    if (p < 0 || p >= static_cast<int>(m_game.turnOrder.size())) return -1;
    return m_game.turnOrder[static_cast<size_t>(p)];
}

int CVDoc::GetOwnCompanyIndex() {
    if (!IsNetworkGame()) return GetTurnEnterprise(-1);
    // An observer watches every company and plays none.
    if (m_frame->IsObserver()) return -1;
    return CNetPlayerTable(*m_frame).GetOwnCompany();
}

int CVDoc::NextTurn() {
    // At the last position nothing moves and the result is 0; an empty order also gives 0, since
    // size - 1 is -1.
    if (m_game.turnPosition >= static_cast<int>(m_game.turnOrder.size()) - 1) return 0;
    ++m_game.turnPosition;
    return 1;
}

void CVDoc::SetTurnOrderEntry(int p, int company) {
    // A peer's table must name companies of this game.
    if (p < 0 || p >= static_cast<int>(m_game.turnOrder.size())) return;
    if (company < 0 || company >= CompanyCount()) return;
    m_game.turnOrder[static_cast<size_t>(p)] = company;
}

// ---------------------------------------------------------------- stock matrix

size_t CVDoc::StockIndex(int company, int holder) const {
    size_t row = static_cast<size_t>(CompanyCount()) + 1;
    return static_cast<size_t>(company) * row + static_cast<size_t>(holder + 1);
}

int CVDoc::GetStockHolding(int company, int holder) {
    int n = CompanyCount();
    if (company < 0 || company >= n || holder >= n) return 0;
    // Holder -1 reads the issued count; a holder below -1 sums the shares all companies hold of
    // the company, capped at INT32_MAX.
    if (holder >= -1) return m_game.stock[StockIndex(company, holder)];
    int64_t sum = 0;
    for (int j = 0; j < n; ++j) sum += m_game.stock[StockIndex(company, j)];
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

void CVDoc::SetStockHolding(int company, int holder, int value) {
    int n = CompanyCount();
    if (company < 0 || company >= n || holder < -1 || holder >= n) return;
    // Every stored entry is bounded to 0..99999.
    m_game.stock[StockIndex(company, holder)] = BoundShares(value);
}

int CVDoc::BoundShares(int64_t count) {
    // Clamps to the five-digit range: -500 becomes 0 and 250000 becomes 99999.
    return static_cast<int>(std::clamp<int64_t>(count, kMinShares, kMaxShares));
}

double CVDoc::GetShareRatio(int company, int holder) const {
    int n = CompanyCount();
    if (company < 0 || company >= n || holder < 0 || holder >= n) return 0.0;
    int issued = m_game.stock[StockIndex(company, -1)];
    // A company that has issued nothing (its count is set from its funds,
    // which may be negative) has nobody holding a share of it.
    if (issued <= 0) return 0.0;
    return static_cast<double>(m_game.stock[StockIndex(company, holder)]) / issued;
}

void CVDoc::InitIssuedShares() {
    for (int i = 0; i < CompanyCount(); ++i)
        m_game.stock[StockIndex(i, -1)] = BoundShares(m_game.companies[static_cast<size_t>(i)].GetFunds());
}
