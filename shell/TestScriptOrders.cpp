/*
 * Turns a script's list of order names into issued orders for one company, with each order's
 * arguments taken from the game as it stands. Give splits the list into items, SplitItem parses
 * each "name=amount", OrderType looks the name up in kNames, and GiveOne routes the type to one of
 * three issuers: director orders, which need the company's first director; company orders, placed
 * on the enterprise or issued in the company's name; and team orders. The private helpers search
 * the home area, the other companies and the leagues for lots, building sites, stadiums and
 * targets. StartFire stands apart and lights fires in the home area until one spreads.
 */
#include "shell/TestScriptOrders.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <utility>

#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/OrderType.h"
#include "model/PersonData.h"
#include "model/StructureCodes.h"

namespace {

// One row of the name table: the script's word and the order type it stands for.
struct SName {
    const char* name;
    int type;
};

// OrderType scans these rows in order with an exact, case-sensitive compare, so "Land" is unknown
// and Give notes it and skips it.
constexpr SName kNames[] = {
    {"designated", eORDER_DESIGNATED_PURCHASE},
    {"land", eORDER_ACQUIRE_LAND},
    {"sale", eORDER_LOT_SALE},
    {"stock", eORDER_PURCHASE_STOCK},
    {"stock-sale", eORDER_SELL_STOCK},
    {"team", eORDER_ACQUIRE_TEAM},
    {"team-sale", eORDER_SELL_TEAM},
    {"construction", eORDER_CONSTRUCTION},
    {"contract", eORDER_CONTRACT},
    {"reinforce", eORDER_REINFORCE},
    {"salary", eORDER_SALARY},
    {"employees", eORDER_RECRUIT_EMPLOYEES},
    {"management", eORDER_RECRUIT_MANAGEMENT},
    {"headhunting", eORDER_HEADHUNTING},
    {"abandon", eORDER_ABANDON},
    {"layoff", eORDER_LAYOFF},
    {"advertising", eORDER_ADVERTISING},
    {"advertising-cost", eORDER_ADVERTISING_COST},
    {"loan", eORDER_LOAN},
    {"repay", eORDER_REPAY_LOAN},
    {"investment", eORDER_INVESTMENT},
    {"support", eORDER_TEAM_SUPPORT},
    {"home-field", eORDER_HOME_FIELD},
};

// Amounts when the script names none: what a young company can pay.
constexpr int kDefaultAmount = 10;
// The parcel count IssueAcquireLand gets when "land" names no amount.
constexpr int kDefaultLand = 3;
// Position 1 of the salary order: the first director.
constexpr int kFirstDirector = 1;
constexpr int kInvestInCityProject = 0;
constexpr int kSupportToWin = 1;
// Returned by LotOwnedBy and FireStart when nothing qualifies and compared against by their
// callers; IssueAcquireLand also gets it as its cell argument.
const CCellPoint kNoCell(-1, -1);

}  // namespace

CTestScriptOrders::CTestScriptOrders(CVDoc& doc, int company, Note note)
    : m_doc(doc), m_company(company), m_note(std::move(note)) {}

// The first row whose word equals the name gives the type; a name in no row gives 0.
int CTestScriptOrders::OrderType(const std::string& name) {
    for (const SName& n : kNames)
        if (name == n.name) return n.type;
    return 0;
}

// The name is everything before the first '=', and the amount is atoi of the rest: "land=5" gives
// ("land", 5), while "loan" has no '=', so substr(0, npos) keeps the whole item and the amount is
// -1. A bad amount such as "land=x" or "land=" parses as 0, not as -1, so the order uses 0 rather
// than its default.
std::pair<std::string, int> CTestScriptOrders::SplitItem(const std::string& item) {
    const size_t equals = item.find('=');
    const int amount = equals == std::string::npos ? -1 : std::atoi(item.c_str() + equals + 1);
    return {item.substr(0, equals), amount};
}

// Nothing is given when the company no longer exists, and the same check runs after every item, so
// Company(), which dereferences without a test, is reached only for a company that is present.
void CTestScriptOrders::Give(const std::string& list) {
    if (!m_doc.GetEnterprise(m_company)) return;
    std::istringstream items(list);
    for (std::string item; items >> item;) {
        const auto [name, amount] = SplitItem(item);
        // Unknown, unarguable and given orders each get exactly one note, and the loop always goes
        // on to the next item.
        if (OrderType(name) == 0) {
            m_note("unknown order " + name);
        } else if (!GiveOne(name, amount)) {
            m_note("no arguments for order " + name);
        } else {
            m_note("order " + name);
        }
        // An order may end this company's game (a ruinous salary).
        if (!m_doc.GetEnterprise(m_company)) return;
    }
}

// The seven listed company types and the three team types have their own issuers; every other
// known type goes to GiveDirectorOrder, whose switch returns false for any type it lacks.
bool CTestScriptOrders::GiveOne(const std::string& name, int amount) {
    const int type = OrderType(name);
    switch (type) {
        case eORDER_LOT_SALE:
        case eORDER_SELL_STOCK:
        case eORDER_CONTRACT:
        case eORDER_SALARY:
        case eORDER_LAYOFF:
        case eORDER_ADVERTISING_COST:
        case eORDER_REPAY_LOAN:
            return GiveCompanyOrder(type, amount);
        case eORDER_ACQUIRE_TEAM:
        case eORDER_SELL_TEAM:
        case eORDER_HOME_FIELD:
            return GiveTeamOrder(type);
        default:
            return GiveDirectorOrder(type, amount);
    }
}

// Every order here is issued by the company's first director; with none the function returns false
// before looking at the type. The default sum of 10 applies only to advertising and investment,
// while land has its own default.
bool CTestScriptOrders::GiveDirectorOrder(int type, int amount) {
    const int d = Director();
    if (d < 0) return false;
    COrderService& orders = m_doc.GetOrders();
    const int area = HomeArea();
    const int sum = amount >= 0 ? amount : kDefaultAmount;
    switch (type) {
        case eORDER_DESIGNATED_PURCHASE: {
            // The first lot nobody owns in the home area, scanning row by row from the top left.
            const CCellPoint lot = LotOwnedBy(0);
            if (lot == kNoCell) return false;
            orders.IssueDesignatedPurchase(d, area, lot, -1, 1);
            return true;
        }
        case eORDER_ACQUIRE_LAND:
            // An explicit amount is passed as given, so "land=0" asks for zero parcels rather than
            // the default.
            orders.IssueAcquireLand(d, area, amount >= 0 ? amount : kDefaultLand, kNoCell, 1);
            return true;
        case eORDER_PURCHASE_STOCK: {
            // Any other company will do, human or computer, taken as the lowest index that is not
            // this company.
            const int other = OtherCompany(false);
            if (other < 0) return false;
            orders.IssuePurchaseStock(d, other, 1);
            return true;
        }
        case eORDER_CONSTRUCTION: {
            int structure = -1;
            CCellPoint cell;
            if (!BuildSite(structure, cell)) return false;
            orders.IssueConstruction(d, area, cell, structure, 1);
            return true;
        }
        case eORDER_REINFORCE: {
            // An owner code is the company index plus one, because 0 means nobody. A company
            // without a lot of its own still gets the order, on cell (0, 0).
            CCellPoint cell = LotOwnedBy(m_company + 1);
            if (cell == kNoCell) cell = CCellPoint(0, 0);
            orders.IssueReinforceBuilding(d, area, cell, 1);
            return true;
        }
        case eORDER_RECRUIT_EMPLOYEES:
            orders.IssueRecruitEmployees(d, 1);
            return true;
        case eORDER_RECRUIT_MANAGEMENT:
            orders.IssueRecruitManagement(d, 1);
            return true;
        case eORDER_HEADHUNTING: {
            // OtherDirector prefers a computer company's first director and falls back to a human
            // one's.
            const int target = OtherDirector();
            if (target < 0) return false;
            orders.IssueHeadhunting(d, target, 1);
            return true;
        }
        case eORDER_ABANDON:
            orders.IssueAbandonProject(d, 1);
            return true;
        case eORDER_ADVERTISING:
            orders.IssueAdvertising(d, area, sum, 1);
            return true;
        case eORDER_LOAN:
            orders.IssueLoan(d, 1);
            return true;
        case eORDER_INVESTMENT:
            orders.IssueInvestment(d, area, kInvestInCityProject, sum, 1);
            return true;
        case eORDER_TEAM_SUPPORT: {
            // Without a team of its own, OwnLeague gives -1, which is raised to league 0 so that
            // the order is still issued.
            const int league = std::max(0, OwnLeague());
            orders.IssueFinancialSupport(d, league, kSupportToWin, 1);
            return true;
        }
        default:
            return false;
    }
}

// None of these orders needs a director; they are placed on the enterprise itself or issued in the
// company's own name.
bool CTestScriptOrders::GiveCompanyOrder(int type, int amount) {
    CEnterprise& own = Company();
    const int area = HomeArea();
    const int sum = amount >= 0 ? amount : kDefaultAmount;
    switch (type) {
        case eORDER_LOT_SALE: {
            CCellPoint lot = LotOwnedBy(m_company + 1);
            if (lot == kNoCell) lot = CCellPoint(0, 0);
            // The bid names the company's first lot, or (0, 0) when it owns none, with the
            // script's amount or the default of 10.
            own.PlaceAuctionBid(sum, area, lot.x, lot.y, CEnterprise::SLotSale::kAuctionBuyer, 1);
            return true;
        }
        case eORDER_SELL_STOCK: {
            // Shares of another company when it holds any, else none of its own.
            for (int c = 0; c < m_doc.CompanyCount(); ++c) {
                // The first other company in index order whose stock the holding shows above zero
                // is sold, one share; when there is none, a zero-share sale of the company's own
                // stock is issued, so the order always goes out.
                if (c == m_company || m_doc.GetStockHolding(c, m_company) <= 0) continue;
                m_doc.GetOrders().IssueSellStock(m_company, c, 1, 1);
                return true;
            }
            m_doc.GetOrders().IssueSellStock(m_company, m_company, 0, 1);
            return true;
        }
        case eORDER_CONTRACT: {
            // A computer contractor decides at the month's end without asking.
            const int contractor = OtherCompany(true);
            int structure = -1;
            CCellPoint cell;
            if (contractor < 0 || !BuildSite(structure, cell)) return false;
            own.PlaceContractBid(contractor, area, cell.x, cell.y, structure, sum, 1);
            return true;
        }
        case eORDER_SALARY: {
            // kFirstDirector is a 1-based position while GetDirector takes a 0-based index. The
            // first salary order remembers the salary as it was, and a later "salary" without an
            // amount restores it: at 50, "salary=80 salary" sets 80 and then 50.
            const CPersonData* director = own.GetDirector(kFirstDirector - 1);
            if (!director) return false;
            if (m_salaryBefore < 0) m_salaryBefore = director->GetSalary();
            own.IssueDirectorSalary(kFirstDirector, amount >= 0 ? amount : m_salaryBefore, 1, 1);
            return true;
        }
        case eORDER_LAYOFF:
            // Without an amount, one is laid off.
            m_doc.GetOrders().IssueLayoff(m_company, 0, amount >= 0 ? amount : 1, 1);
            return true;
        case eORDER_ADVERTISING_COST:
            // Recorded once, as for the salary: "advertising-cost=5 advertising-cost" sets 5 and
            // then puts back the budget the company had.
            if (m_budgetBefore < 0) m_budgetBefore = own.GetAdvertisingBudget();
            own.IssueAdvertisingCost(amount >= 0 ? amount : m_budgetBefore, 1);
            return true;
        case eORDER_REPAY_LOAN: {
            // The repayment is clamped to between 0 and the lesser of funds and debt. With funds
            // 30, debt 20 and no amount, 10 is repaid; with funds of -5 the upper bound becomes 0,
            // so 0 is repaid.
            const int most = std::min(own.GetFunds(), own.GetDebt());
            m_doc.GetOrders().IssueRepayLoan(m_company, std::clamp(sum, 0, std::max(0, most)), 1,
                                             1);
            return true;
        }
        default:
            return false;
    }
}

bool CTestScriptOrders::GiveTeamOrder(int type) {
    COrderService& orders = m_doc.GetOrders();
    CMapDoc& map = m_doc.GetMap();
    if (type == eORDER_SELL_TEAM) {
        // A company without a team sells in league 0.
        orders.IssueSellProTeam(m_company, std::max(0, OwnLeague()), 1);
        return true;
    }
    if (type == eORDER_HOME_FIELD) {
        const int league = OwnLeague();
        int area = -1;
        CCellPoint cell;
        // A home-field change needs a team of its own and a stadium the company may use in that
        // league.
        if (league < 0 || !Stadium(league, area, cell)) return false;
        orders.IssueChangeHomeField(m_company, league, area, cell, 1);
        return true;
    }
    // The cheapest team on sale: a young company pays for any team with
    // debt, and the larger the debt, the likelier the bank's recall that
    // ruins a company without funds.
    int league = -1, team = -1, area = -1;
    CCellPoint cell;
    // Leagues where the company already has a team, or where no stadium is open to it, are
    // skipped. Each remaining unowned team on sale is compared by price with the best so far, and
    // the area and stadium of its league travel with it.
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        int at = -1;
        CCellPoint stadium;
        if (Company().GetLeagueTeam(l) != -1 || !Stadium(l, at, stadium)) continue;
        const CLeague& candidates = map.GetLeague(l);
        for (int t = 0; t < candidates.GetTeamCount(); ++t) {
            const CProTeam& offered = candidates.GetTeam(t);
            if (offered.GetOwnerIndex() != -1 || !offered.IsForSale()) continue;
            // The compare is >=, so among equally priced teams the first found stays: league order
            // first, then team order.
            if (team >= 0 && candidates.GetTeamPrice(t) >= map.GetLeague(league).GetTeamPrice(team))
                continue;
            league = l, team = t, area = at, cell = stadium;
        }
    }
    // Nothing is issued when no league offers a team on sale.
    if (team < 0) return false;
    orders.IssueAcquireProTeam(m_company, league, team, area, cell, -1, 1);
    return true;
}

namespace {

// The most fires StartFire lights before giving up.
constexpr int kFireTries = 8;

}  // namespace

// Cells outside the grid return false before anything is read, which lets FireStart test the
// neighbours of edge cells without a bounds check of its own.
bool CTestScriptOrders::IsFireStart(int area, int x, int y) {
    CMapDoc& map = m_doc.GetMap();
    if (!map.GetArea(area).IsInGrid(x, y)) return false;
    const int structure = map.GetCellTypeCode(area, x, y, 0);
    return map.GetCellTypeCode(area, x, y, 1) == StructureCode::kPlain &&
           structure != StructureCode::kFixed50 && structure != StructureCode::kFixed51 &&
           structure != StructureCode::kMast && !m_doc.IsFireproofCell(area, x, y);
}

// The untried start cell with the most neighbours the fire may spread to.
CCellPoint CTestScriptOrders::FireStart(int area, const std::set<std::pair<int, int>>& tried) {
    // Each qualifying cell is scored by how many of its four side neighbours also qualify (0 to 4,
    // the bools summed as ints). Since most starts at -1, even a lone cell wins when it is the
    // only one, and the strict > keeps the first cell in row order on ties.
    const CMapData& record = m_doc.GetMap().GetArea(area);
    CCellPoint best = kNoCell;
    int most = -1;
    for (int y = 0; y < record.GetHeight(); ++y)
        for (int x = 0; x < record.GetWidth(); ++x) {
            if (tried.count({x, y}) || !IsFireStart(area, x, y)) continue;
            const int around = IsFireStart(area, x, y - 1) + IsFireStart(area, x - 1, y) +
                               IsFireStart(area, x + 1, y) + IsFireStart(area, x, y + 1);
            if (around > most) best = CCellPoint(x, y), most = around;
        }
    return best;
}

// Each try lights the best cell not yet tried, so no cell is lit twice. A fire counts as spread
// when the document reports more than one pass, and the try's 1-based number is returned: 3 means
// two fires stayed put before the third spread. The result is 0 when the cells run out or after
// kFireTries tries.
int CTestScriptOrders::StartFire() {
    const int area = HomeArea();
    std::set<std::pair<int, int>> tried;
    for (int fire = 1; fire <= kFireTries; ++fire) {
        const CCellPoint start = FireStart(area, tried);
        if (start == kNoCell) return 0;
        tried.insert({start.x, start.y});
        m_doc.SpreadFire(area, start.x, start.y);
        if (m_doc.GetLastFirePasses() > 1) return fire;
    }
    return 0;
}

// ---------------------------------------------------------------- the game

CEnterprise& CTestScriptOrders::Company() {
    // Precondition: the company exists, which Give checks before and after each order.
    return *m_doc.GetEnterprise(m_company);
}

int CTestScriptOrders::Director() {
    const CEnterprise& own = Company();
    return own.GetDirectorCount() > 0 ? own.GetDirectorIndex(0) : -1;
}

int CTestScriptOrders::HomeArea() {
    const int home = Company().GetHomeArea();
    // A home area that is negative or beyond the map's area count falls back to area 0.
    return home >= 0 && home < m_doc.GetMap().GetAreaCount() ? home : 0;
}

// The first pass accepts only computer companies and the second any, so a human company's director
// is returned only when no computer company has one.
int CTestScriptOrders::OtherDirector() {
    // A computer's director first: the other seats keep theirs.
    for (bool computerOnly : {true, false})
        for (int c = 0; c < m_doc.CompanyCount(); ++c) {
            const CEnterprise* other = m_doc.GetEnterprise(c);
            if (c == m_company || !other || other->GetDirectorCount() == 0) continue;
            if (!computerOnly || !m_doc.IsHumanPlayed(c)) return other->GetDirectorIndex(0);
        }
    return -1;
}

int CTestScriptOrders::OtherCompany(bool computerOnly) {
    // The lowest index other than this company's; -1 when no other company exists or, with
    // computerOnly, when all the others are human.
    for (int c = 0; c < m_doc.CompanyCount(); ++c)
        if (c != m_company && (!computerOnly || !m_doc.IsHumanPlayed(c))) return c;
    return -1;
}

CCellPoint CTestScriptOrders::LotOwnedBy(int owner) {
    // Row by row from the top left, the first cell whose owner code matches.
    const CMapData& area = m_doc.GetMap().GetArea(HomeArea());
    for (int y = 0; y < area.GetHeight(); ++y)
        for (int x = 0; x < area.GetWidth(); ++x)
            if (area.GetCellOwner(x, y) == owner) return CCellPoint(x, y);
    return kNoCell;
}

// Structure types are tried in index order, skipping missing ones, office types and anything
// larger than one cell; the first type with a buildable cell wins along with that cell. Both
// callers pass type as -1, which the fallback below relies on.
bool CTestScriptOrders::BuildSite(int& type, CCellPoint& cell) {
    CMapDoc& map = m_doc.GetMap();
    const int area = HomeArea();
    for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
        const CBD* bd = map.GetStructureType(t);
        int width = 0, height = 0;
        if (!bd || StructureCode::IsOfficeCode(bd->GetTypeCode())) continue;
        bd->GetSize(width, height);
        if (width != 1 || height != 1) continue;
        const CMapData& data = map.GetArea(area);
        for (int y = 0; y < data.GetHeight(); ++y)
            for (int x = 0; x < data.GetWidth(); ++x)
                if (map.IsRectBuildable(area, x, y, x, y, m_company, 0)) {
                    type = t;
                    cell = CCellPoint(x, y);
                    return true;
                }
        // A young company owns no bare land: a free lot takes the order all
        // the same (the director's next order replaces the task).
        if (type < 0) type = t;
    }
    // Reached only when no eligible type has a buildable cell: the first eligible type with the
    // first unowned lot, and false if either is lacking.
    cell = LotOwnedBy(0);
    return type >= 0 && cell != kNoCell;
}

// The league's stadium kind selects which list each area is searched in. A listed cell counts only
// when it lies in the grid, its layer-0 code is that kind's stadium code, and it is available to
// this company; the first such cell, in area order, is returned.
bool CTestScriptOrders::Stadium(int league, int& area, CCellPoint& cell) {
    CMapDoc& map = m_doc.GetMap();
    const int kind = map.GetLeague(league).GetStadiumKind();
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& data = map.GetArea(a);
        for (int i = 0; i < data.GetStadiumCount(kind); ++i) {
            const CCellPoint at = data.GetPairListCell(kind, i);
            if (!data.IsInGrid(at.x, at.y)) continue;
            if (map.GetCellTypeCode(a, at.x, at.y, 0) != StructureCode::StadiumTypeCode(kind)) continue;
            if (!map.IsCellAvailableTo(m_company, kind, a, at.x, at.y)) continue;
            area = a;
            cell = at;
            return true;
        }
    }
    return false;
}

// A company with teams in several leagues is given the lowest of them.
int CTestScriptOrders::OwnLeague() {
    for (int league = 0; league < CMapDoc::kLeagueCount; ++league)
        if (Company().GetLeagueTeam(league) != -1) return league;
    return -1;
}
