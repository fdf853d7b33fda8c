// The map clicks of the player's commands: each check runs in a fixed
// order, and the first that fails answers with its report or a beep.

#include <algorithm>
#include <cstdint>

#include "game/OrderCommands.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/League.h"
#include "model/PersonData.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/services/OrderReportService.h"
#include "model/services/Services.h"

namespace {
// A company below this level in an area has not entered it yet.
constexpr int kEnteredLevel = 3;
// The person dialog's value for the construction and reinforcement picks.
constexpr int kBuildDialogValue = 16;
// The conflict kinds given to ShowLandUseConflict: 1 for a pending contract bid on the rectangle,
// 2 for a pending auction bid.
constexpr int kConflictContract = 1;
constexpr int kConflictSale = 2;
// The side value of a sale click. The report receives side == kSideSale as a bool, so any other
// side reads as a construction.
constexpr int kSideSale = 1;
// The outside entries' values of a construction contract: free, a contract
// already pending, an office (built only by the company itself), funds
// short of the price.
constexpr int kOutsourceFree = 0;
constexpr int kOutsourcePending = 1;
constexpr int kOutsourceOffice = 2;
constexpr int kOutsourceFunds = 3;
// Why a designated purchase is refused.
constexpr int kUnusablePlot = 0;
constexpr int kOwnPlot = 1;
constexpr int kNotEntered = 2;
}  // namespace

// Compares pointers, so only the very object found among the company's directors matches. The
// result is -1 when none does.
int COrderCommands::StaffIndexOf(const CEnterprise& company, const CPersonData* director) {
    for (int i = 0; i < company.GetDirectorCount(); ++i)
        if (company.GetDirector(i) == director) return company.GetDirectorIndex(i);
    return -1;
}

// Both outputs are set before the test. False means no company is played here, no area is shown,
// or the cell lies outside the area shown.
bool COrderCommands::ClickTarget(CCellPoint cell, CEnterprise*& company, int& area) {
    company = Own();
    area = ViewArea();
    return company && IsInViewArea(area, cell);
}

bool COrderCommands::IsInViewArea(int area, CCellPoint cell) {
    // Worked example: in an area 64 cells wide, x 63 passes and x 64 fails; a negative coordinate
    // always fails.
    if (area < 0 || cell.x < 0 || cell.y < 0) return false;
    const CMapData& data = m_doc.GetMap().GetArea(area);
    return cell.x < data.GetWidth() && cell.y < data.GetHeight();
}

bool COrderCommands::HasLandUseConflict(int company, int area, int left, int top, int right,
                                        int bottom, int side) {
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c) return false;
    int kind = 0;
    // When both kinds of bid cover the rectangle, the contract bid is the one reported. The report
    // is shown only when a conflict is found, and the caller stops on true.
    if (c->IsContractBidTargetIn(area, left, top, right, bottom))
        kind = kConflictContract;
    else if (c->IsAuctionBidTargetIn(area, left, top, right, bottom))
        kind = kConflictSale;
    if (kind == 0) return false;
    Services::OrderReport().ShowLandUseConflict(company, kind, side == kSideSale);
    return true;
}

// ---------------------------------------------------------------- purchase and sale

void COrderCommands::OnMapDesignatedPurchase(CCellPoint cell) {
    CEnterprise* company = nullptr;
    int area = -1;
    if (!ClickTarget(cell, company, area)) return;
    const int own = company->GetNumber();
    CMapDoc& map = m_doc.GetMap();
    IFrameService& frame = Services::Frame();
    const int x = cell.x, y = cell.y;
    IOrderReportService& report = Services::OrderReport();
    const int owner = map.GetArea(area).GetCellOwner(x, y);
    const bool built = map.HasStructureAt(area, x, y);
    // The refusals are tested in order: unusable plot, the company's own plot, then a built plot
    // in an area it has not entered. For example, level 2 on a built cell gives kNotEntered, while
    // a bare cell can be bought at any level.
    int refusal = -1;
    if (!map.IsCellUsable(area, x, y))
        refusal = kUnusablePlot;
    else if (owner == own + 1)
        refusal = kOwnPlot;
    else if (built && company->GetAreaLevel(area) < kEnteredLevel)
        refusal = kNotEntered;
    if (refusal >= 0) {
        report.ShowPlotUnavailable(own, area, cell, refusal);
        return;
    }
    // A project cell is refused only after the plot checks have passed.
    if (map.GetArea(area).IsProjectCell(x, y)) {
        report.ShowPlannedExpoSite(own);
        return;
    }
    // When a director of the company is already negotiating for this cell, the report names him by
    // his person index.
    if (const CPersonData* negotiating = company->FindDesignatedPurchaseDirector(area, x, y)) {
        report.ShowPlotUnderNegotiation(own, area, cell, StaffIndexOf(*company, negotiating));
        return;
    }
    if (!CanChooseDirector(*company)) {
        // The pick outlived the company's last free director (a network
        // seat learns of its staff while it plays): the click ends it
        // audibly instead of waiting for a choice nobody can make.
        frame.Beep();
        frame.EndMapPick(0);
        return;
    }
    const int director = ChooseDirector(*company, kPromptDesignated);
    // A cancelled choice keeps the pick open and returns focus to the map for another click.
    if (director < 0) {
        frame.FocusMap();
        return;
    }
    frame.MarkCellRect(x, y, x, y, IFrameService::kCellBlinkMs);
    // A confirmed purchase ends the pick. A declined one leaves it open, and the cells are flushed
    // and the map focused either way.
    if (Confirm(own, director, "Initiate designated realestate purchasing procedures.")) {
        m_doc.GetOrders().IssueDesignatedPurchase(director, area, cell, -1, 1);
        frame.EndMapPick(0);
    }
    frame.FlushChangedCells(1);
    frame.FocusMap();
}

void COrderCommands::OnMapSellRealEstate(CCellPoint cell) {
    CEnterprise* company = nullptr;
    int area = -1;
    if (!ClickTarget(cell, company, area)) return;
    const int own = company->GetNumber();
    CMapDoc& map = m_doc.GetMap();
    IFrameService& frame = Services::Frame();
    const int x = cell.x, y = cell.y;
    // The company's own pending bids on the cell are checked before its ownership. A cell the
    // company does not own ends the click silently, while an owned but unusable cell beeps.
    if (HasLandUseConflict(own, area, x, y, x, y, kSideSale)) return;
    if (map.GetArea(area).GetCellOwner(x, y) != own + 1) return;
    if (!map.IsCellUsable(area, x, y)) {
        frame.Beep();
        return;
    }
    const bool built = map.HasStructureAt(area, x, y);
    SSaleMethodDialog dialog;
    dialog.company = own;
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        if (c == own) continue;
        // Every other company is listed. It is marked eligible when the cell is bare or when it
        // has entered the area (level 3 or more).
        const bool eligible = !built || m_doc.GetEnterprise(c)->GetAreaLevel(area) >= kEnteredLevel;
        dialog.rowValues.emplace_back(c, eligible ? 1 : 0);
    }
    dialog.standardPrice = map.GetLotPrice(area, x, y, 0);
    CCellPoint cursor = frame.GetCursorCell();
    int width = 1, height = 1;
    frame.GetCursorBlock(width, height);
    // Marks the cursor block that ends at the cursor cell: a 2×3 block with the cursor at (10, 8)
    // marks (9, 6) through (10, 8).
    frame.MarkCellRect(cursor.x - width + 1, cursor.y - height + 1, cursor.x, cursor.y,
                       IFrameService::kCellBlinkMs);
    SSaleMethodAnswer answer = Services::Dialogs().InputSaleMethod(dialog);
    // Method 0 is a direct sale to the chosen buyer. Any other method goes to kAuctionBuyer.
    const bool direct = answer.method == 0;
    // A direct sale goes to a company the dialog offered; a price below 0
    // would leave no sale pending.
    bool valid = answer.ok && answer.price >= 0;
    if (valid && direct) {
        valid = false;
        for (const auto& [c, value] : dialog.rowValues)
            if (c == answer.buyer && value) valid = true;
    }
    // A confirmed sale is placed on the company through PlaceAuctionBid rather than the order
    // catalogue. The pick ends whatever the answer was.
    if (valid) {
        const int buyer = direct ? answer.buyer : CEnterprise::SLotSale::kAuctionBuyer;
        if (Services::OrderReport().AskSaleContract(own, buyer, answer.price))
            company->PlaceAuctionBid(answer.price, area, x, y, buyer, 1);
    }
    frame.FlushChangedCells(1);
    frame.EndMapPick(0);
}

// ---------------------------------------------------------------- construction

void COrderCommands::OnMapConstruction(CCellPoint cell) {
    CEnterprise* company = nullptr;
    int area = -1;
    if (!ClickTarget(cell, company, area)) return;
    const int own = company->GetNumber();
    CMapDoc& map = m_doc.GetMap();
    IFrameService& frame = Services::Frame();
    const int x = cell.x, y = cell.y;
    // Pick parameter 0 is the structure type to build, or a negative value for a demolition.
    const int s = frame.GetPickParam(0);
    const bool demolition = s < 0;
    const CBD* type = nullptr;
    bool office = false;
    if (!demolition) {
        type = map.GetStructureType(s);
        if (!type) return;
        office = StructureCode::IsOfficeCode(type->GetTypeCode());
        const bool entered =
            company->GetAreaLevel(area) >= kEnteredLevel || HasDirectorWorkingIn(*company, area);
        // An office enters an area, and nothing else does; once entered, no
        // second office.
        if (entered == office) {
            // The report is told whether the company had entered the area, that is, which of the
            // two refusals applies.
            Services::OrderReport().ShowCannotBuildOffice(own, entered);
            return;
        }
    } else {
        // A demolition takes the structure type at the clicked cell. A bare cell beeps.
        type = map.GetCellStructureType(area, x, y, 0);
        if (!type) {
            frame.Beep();
            return;
        }
    }
    int width = 1, height = 1;
    type->GetSize(width, height);
    // The clicked cell is the bottom-right corner. For example, a 3×2 type clicked at (5, 4)
    // covers (3, 3) through (5, 4). A corner left of or above the area ends the click silently.
    const int left = x - width + 1, top = y - height + 1;
    if (left < 0 || top < 0) return;
    if (HasLandUseConflict(own, area, left, top, x, y, 0)) return;
    if (!map.IsRectBuildable(area, left, top, x, y, own, demolition ? 1 : 0)) {
        frame.Beep();
        return;
    }
    // Worked example: a price step of 50 and a base price of 1000 give 50×20 + 1000×2 + 10 = 3010.
    // The sum is formed in 64 bits before ClampToInt.
    const int price = ClampToInt(int64_t{type->GetPriceStep()} * 20 +
                                 int64_t{type->GetBasePrice()} * 2 + 10);
    // All listed companies show one availability value. Only companies that have entered the area
    // are listed.
    const int availability =
        OutsourcingValue(demolition, office, company->GetContractBid().contractor != -1,
                         company->GetFunds() < price);
    std::vector<int> ids, values;
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        if (c == own || m_doc.GetEnterprise(c)->GetAreaLevel(area) < kEnteredLevel) continue;
        ids.push_back(c);
        values.push_back(availability);
    }
    bool outside = false;
    // chosen is a person index for a director, or a company index when outside is true.
    const int chosen = SelectDirectorOrOutside(own, kBuildDialogValue, ids, values, outside,
                                               demolition ? kModeDemolition : kModeConstruction, 0);
    if (chosen < 0) {
        frame.FocusMap();
        return;
    }
    frame.MarkCellRect(left, top, x, y, IFrameService::kCellBlinkMs);
    bool ordered = false;
    IOrderReportService& report = Services::OrderReport();
    // A contracted build places a contract bid on the company, at the price, with the chosen
    // contractor. An own build is issued with input switched off around the order; a demolition
    // shows -1 as the type in its confirmation.
    if (outside) {
        if (report.AskConstructionOrder(own, chosen, s, price)) {
            company->PlaceContractBid(chosen, area, x, y, s, price, 0);
            ordered = true;
        }
    } else {
        if (report.AskConstruction(own, chosen, demolition ? -1 : s)) {
            frame.EnableInput(0);
            m_doc.GetOrders().IssueConstruction(chosen, area, cell, s, 1);
            frame.EnableInput(1);
            ordered = true;
        }
    }
    EndConstructionPick(ordered);
}

int COrderCommands::OutsourcingValue(bool demolition, bool office, bool contractPending,
                                    bool fundsShort) {
    // A demolition always yields 2. Otherwise later tests override earlier ones: pending and short
    // of funds gives 3, and an office overrides both with 2.
    if (demolition) return kOutsourceOffice;
    int value = kOutsourceFree;
    if (contractPending) value = kOutsourcePending;
    if (fundsShort) value = kOutsourceFunds;
    if (office) value = kOutsourceOffice;
    return value;
}

// After an order, the pick ends and the pick mode is reset to (0, 1, 1). Without one, the pick
// stays open with the map focused.
void COrderCommands::EndConstructionPick(bool ordered) {
    IFrameService& frame = Services::Frame();
    frame.FlushChangedCells(1);
    if (ordered) {
        frame.EndMapPick(0);
        frame.SetMapPickMode(0, 1, 1);
    } else {
        frame.FocusMap();
    }
}

// True when any director with a task has the area as his task area. OnMapConstruction counts this
// the same as having entered the area.
bool COrderCommands::HasDirectorWorkingIn(const CEnterprise& company, int area) {
    for (int i = 0; i < company.GetDirectorCount(); ++i) {
        const CPersonData* director = company.GetDirector(i);
        if (director && director->GetTaskKind() != 0 && director->GetTaskArea() == area)
            return true;
    }
    return false;
}

void COrderCommands::OnMapReinforceBuilding(CCellPoint cell) {
    CEnterprise* company = nullptr;
    int area = -1;
    if (!ClickTarget(cell, company, area)) return;
    const int own = company->GetNumber();
    CMapDoc& map = m_doc.GetMap();
    IFrameService& frame = Services::Frame();
    CCellPoint anchor, first;
    // Ownership is checked at the structure's anchor, not at the clicked cell, so a click on any
    // cell of an owned building qualifies.
    if (!map.GetStructureExtent(area, cell.x, cell.y, anchor, first) ||
        map.GetArea(area).GetCellOwner(anchor.x, anchor.y) != own + 1)
        return;
    if (HasLandUseConflict(own, area, first.x, first.y, anchor.x, anchor.y, 0)) {
        frame.FocusMap();
        return;
    }
    bool outside = false;
    const int director = SelectDirectorOrOutside(own, kBuildDialogValue, {}, {}, outside,
                                                 kModeReinforcement, 0);
    // The reinforcement mode lists no outside entries, and an outside answer is refused as well.
    if (director < 0 || outside) {
        frame.FocusMap();
        return;
    }
    frame.MarkCellRect(first.x, first.y, anchor.x, anchor.y, IFrameService::kCellBlinkMs);
    if (Services::OrderReport().AskReinforcement(own, director)) {
        frame.EnableInput(0);
        m_doc.GetOrders().IssueReinforceBuilding(director, area, cell, 1);
        frame.EnableInput(1);
        frame.EndMapPick(0);
    }
    frame.FlushChangedCells(1);
}

// ---------------------------------------------------------------- stadiums

bool COrderCommands::AnswersHost(bool inputWasOn) {
    // True only on a network client, and only when input was off at the pick, that is, when the
    // pick came during the month's processing.
    return !inputWasOn && m_doc.IsNetworkGame() && !m_doc.IsNetworkHost();
}

void COrderCommands::OnMapHomeField(CCellPoint cell) {
    IFrameService& frame = Services::Frame();
    const int area = ViewArea();
    const int league = frame.GetPickParam(0), team = frame.GetPickParam(1);
    if (!IsInViewArea(area, cell) || !IsLeagueTeam(league, team)) return;
    const int mode = frame.GetMapPickMode();
    // Pick modes 7 and 8 buy the team for the company played here. Otherwise the team's company
    // moves its home field.
    const bool purchase = mode == kPickTeamPurchase || mode == kPickTeamPurchase + 1;
    const int company = purchase ? OwnIndex() : HomeFieldCompany(league, team);
    if (!m_doc.GetEnterprise(company)) return;
    CMapDoc& map = m_doc.GetMap();
    const int kind = map.GetLeague(league).GetStadiumKind();
    const int x = cell.x, y = cell.y;
    // The cell must carry the type code of the league's stadium kind; any other structure beeps.
    if (map.GetCellTypeCode(area, x, y, 0) != StructureCode::StadiumTypeCode(kind)) {
        frame.Beep();
        return;
    }
    // anchor and first start at the clicked cell before GetStructureExtent, whose result is not
    // checked.
    CCellPoint anchor(x, y), first(x, y);
    map.GetStructureExtent(area, x, y, anchor, first);
    frame.MarkCellRect(first.x, first.y, anchor.x, anchor.y, IFrameService::kCellBlinkMs);
    // The teams based at a stadium are counted at the cell of their home
    // field: a click on any cell of the stadium stands for its anchor, so
    // that two teams are never based at one stadium under two cells.
    cell = anchor;
    if (!map.IsCellAvailableTo(company, kind, area, cell.x, cell.y)) {
        Services::OrderReport().ShowHomeFieldOccupied(company);
        frame.FlushChangedCells(1);
        return;
    }
    if (!Services::OrderReport().AskHomeField(company)) {
        frame.FlushChangedCells(1);
        frame.FocusMap();
        return;
    }
    // Input is switched off around the order only when it was on. A pick made with input off
    // (during the month) is left as it is, and the month's own handling follows below.
    const bool inputWasOn = frame.IsInputEnabled() != 0;
    if (inputWasOn) frame.EnableInput(0);
    // A purchase is sent only in a network game.
    if (purchase)
        m_doc.GetOrders().IssueAcquireProTeam(company, league, team, area, cell, -1,
                                              m_doc.IsNetworkGame() ? 1 : 0);
    else
        // A client's pick during the month answers the host, which moves the
        // team on every machine: no order goes out for it.
        m_doc.GetOrders().IssueChangeHomeField(company, league, area, cell,
                                               AnswersHost(inputWasOn) ? 0 : 1);
    if (inputWasOn) frame.EnableInput(1);
    // EndMapPick receives 1 for a pick made while input was off, and 0 otherwise.
    frame.EndMapPick(inputWasOn ? 0 : 1);
    // The player answered a request to move a team during the month's
    // processing: a client tells the host, which waits for it; on the
    // machine that runs the month, the month goes on.
    if (AnswersHost(inputWasOn))
        frame.SendStadiumAnswer(area, cell);
    else if (!inputWasOn)
        frame.ContinueMonth();
    frame.FocusMap();
}
