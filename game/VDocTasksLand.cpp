// Land bought by directors: a designated lot (its owner asked first) and a
// lot found by a land search, with the free lot next to it when it was
// offered too.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/VDoc.h"
#include "model/NetActionCatalogue.h"
#include "model/MapData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {

// The neighbouring lot of side 1..4 (y - 1, x + 1, y + 1, x - 1).
CCellPoint Neighbour(int x, int y, int side) {
    switch (side) {
        case 1:
            return {x, y - 1};
        case 2:
            return {x + 1, y};
        case 3:
            return {x, y + 1};
        case 4:
            return {x - 1, y};
        default:
            return {-1, -1};
    }
}
}  // namespace

// ---------------------------------------------------------------- designated lot

int CVDoc::NegotiateDesignatedPrice(const CPersonData& director, int area, int x, int y,
                                    int owner) {
    // Negative prices count as zero; an owned lot adds its market price on top of the director's
    // own valuation.
    int64_t price = std::max(CalcLotPriceFor(&director, area, x, y), 0);
    if (owner > 0) price += std::max(GetMap().GetLotPrice(area, x, y, 0), 0);
    // e.g. valuation 1000 and market 500 make 1500, and 1500 * 7 / 5 = 2100 in 64 bits before
    // narrowing; RandomVary then gets a spread argument of 210.
    const int p = ClampToInt(price * 7 / 5);
    // The varied price is drawn before the small addition: one statement
    // each, so that every build draws them in this order.
    const int64_t varied = RandomVary(p, p / 10);
    return ClampToInt(varied + Random(10));
}

// Each unit of holding weight adds 1000 to the draw's bound: a stake of 0.5 gives Random(1000),
// which must reach 500. A human owner is asked instead, and a willing draw makes the sale one he
// cannot refuse.
bool CVDoc::IsOwnerWilling(int owner, const CPersonData& director, int price) {
    const double stake = GetHoldingWeight(director.GetEmployer(), owner);
    const bool willing = Random(TruncToInt(stake * 1000) + 500) >= 500;
    if (!IsHumanPlayed(owner)) return willing;
    return AskDesignatedSale(owner, director, price, willing ? 1 : 0) != 0;
}

void CVDoc::CompleteDesignatedPurchase(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* buyer = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    // A missing buyer, a negative area or an off-grid target ends the task with 1 and buys
    // nothing.
    if (!buyer || !record || !record->IsInGrid(x, y)) return FinishTask(director, 1);
    // Owners are stored one above the company index, 0 meaning a free lot, hence owner - 1 below.
    const int owner = record->GetCellOwner(x, y);
    const int price = NegotiateDesignatedPrice(director, area, x, y, owner);
    // Funds are checked first, so an owner is never asked about a sale the buyer cannot pay.
    bool ok = buyer->GetFunds() >= price;
    if (owner > 0 && ok) ok = IsOwnerWilling(owner - 1, director, price);
    // For a human buyer a failed deal on an owned lot is reported as refused; otherwise the
    // player's answer, asked with mode 0, sets ok.
    if (IsHumanPlayed(c)) {
        if (!ok && owner > 0)
            ReportDesignatedPurchaseRefused(director, owner - 1);
        else
            ok = AskDesignatedPurchase(director, area, x, y, price, 0) != 0;
    }
    if (ok) ApplyLandPurchase(director, area, {CCellPoint(x, y)}, price);
    // A free lot the company could not pay stays in its plan, to be tried
    // again.
    FinishTask(director, owner == 0 && !ok ? 0 : 1);
}

// ---------------------------------------------------------------- land search

bool CVDoc::TakeNeighbourLot(const CPersonData& director, std::vector<CCellPoint>& cells,
                             int& price) {
    // Any failed check returns false with cells and price untouched, so the main lot is still
    // bought alone.
    const int c = director.GetEmployer();
    const int area = director.GetTaskArea();
    // Task parameter 3 is the neighbour's side, parameter 4 its extra price.
    const CCellPoint next =
        Neighbour(director.GetTaskTargetX(), director.GetTaskTargetY(), director.GetTaskParam(3));
    const int extra = director.GetTaskParam(4);
    CMapData* record = GetArea(area);
    if (!record || !record->IsInGrid(next.x, next.y)) return false;
    if (!GetMap().IsCellFreeForSale(area, next.x, next.y)) return false;
    if (GetFunds(c) < int64_t{price} + extra) return false;
    if (IsHumanPlayed(c) && !AskLandPurchase(director, area, next.x, next.y, extra)) return false;
    cells.push_back(next);
    // e.g. a main lot of 3000 plus an extra 800 gives one price of 3800 for both cells.
    price = ClampToInt(int64_t{price} + extra);
    return true;
}

void CVDoc::CompleteLandAcquisition(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    if (!company || !record) return FinishTask(director, 1);
    // Parameter 1 of 0 means the search found no lot; only a human player is told.
    if (director.GetTaskParam(1) == 0 || !record->IsInGrid(x, y)) {
        if (IsHumanPlayed(c)) ReportLandAcquisitionFailed(director, area);
        return FinishTask(director, 1);
    }
    // Parameter 2 is the found lot's price; a human is asked with mode 1, a computer company buys
    // if its funds cover it.
    int price = director.GetTaskParam(2);
    const bool accepted = IsHumanPlayed(c)
                              ? AskDesignatedPurchase(director, area, x, y, price, 1) != 0
                              : company->GetFunds() >= price;
    if (accepted) {
        std::vector<CCellPoint> cells{CCellPoint(x, y)};
        // Tried only when a side was offered; the result is not needed, since a refusal leaves
        // both arguments as they were.
        if (director.GetTaskParam(3) >= 1) TakeNeighbourLot(director, cells, price);
        ApplyLandPurchase(director, area, cells, price);
    }
    FinishTask(director, 1);
}

// ---------------------------------------------------------------- the purchase

void CVDoc::ApplyLandPurchase(const CPersonData& director, int area,
                              const std::vector<CCellPoint>& cells, int price) {
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    if (!record || cells.empty()) return;
    int64_t market = 0;
    // Every cell is checked before anything is sent or transferred, so one off-grid cell cancels
    // the whole purchase.
    for (const CCellPoint& cell : cells) {
        if (!record->IsInGrid(cell.x, cell.y)) return;
        market += std::max(GetMap().GetLotPrice(area, cell.x, cell.y, 0), 0);
    }
    // The participants apply the same purchase; a purchase is one lot and
    // at most its neighbour.
    if (IsNetworkHost() && cells.size() <= static_cast<size_t>(CNetActionCatalogue::kMaxPurchaseCells)) {
        // A list longer than the catalogue's limit is still applied here but not sent.
        SNetAction purchase{3, 1, -1, {director.GetIndex(), area, price}};
        purchase.cells = cells;
        SendToParticipants(purchase);
    }
    IFrameService& frame = Services::Frame();
    SelectArea(area);
    for (const CCellPoint& cell : cells)
        frame.MarkCellRect(cell.x, cell.y, cell.x, cell.y, IFrameService::kCellBlinkMs);
    Wait(kTaskResultPause, 0, 0);
    const int c = director.GetEmployer();
    LogLine(c, FormatText("  Purchased in %s for %d.", GetAreaName(area).c_str(), price));
    frame.AddInfoMessage(FormatText("     (Market Price %d)", ClampToInt(market)));
    LogProjectLine(director);
    // The whole price goes with the first cell and 0 with the neighbour, e.g. 3800 then 0.
    for (size_t i = 0; i < cells.size(); ++i)
        TransferLot(area, cells[i].x, cells[i].y, c, i == 0 ? price : 0);
    Wait(kTaskResultPause, 0, 0);
    frame.FlushChangedCells(1);
}
