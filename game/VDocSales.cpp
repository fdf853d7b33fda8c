// Lots changing hands: the one transfer routine that negotiated sales,
// auctions and the directors' land purchases share.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/VDoc.h"
#include "model/History.h"
#include "model/MapData.h"
#include "model/Saturate.h"
#include "model/services/Services.h"

namespace {

// Area levels: 1 present, 2 holding land, 3 with an office.
constexpr int kPresentLevel = 1;
constexpr int kLandLevel = 2;

// Employees come and go with a building's staff; at work never exceeds
// employed.
void MoveBuildingStaff(CEnterprise& company, int staff) {
    // The sum is taken in 64 bits and clamped to 0..INT_MAX, so removing more staff than are
    // employed stops at zero: 5 employees with 8 staff leaving gives 0, not -3.
    const int64_t employees = std::clamp<int64_t>(int64_t{company.GetEmployees()} + staff, 0,
                                                  INT_MAX);
    company.SetEmployees(static_cast<int>(employees));
    // This must follow SetEmployees because it reads the new count: in the example above, 4 at
    // work drop to 0.
    company.SetEmployeesAtWork(std::min(company.GetEmployeesAtWork(), company.GetEmployees()));
}

}  // namespace

// Returns 1 once the lot has changed hands and 0 when the area, cell or new owner is rejected.
// newOwner -1 leaves the lot with no company, and the cell stores the owner as company index plus
// one.
int CVDoc::TransferLot(int area, int x, int y, int newOwner, int price) {
    CMapData* record = GetArea(area);
    // Values from a saved game, an order or a peer: the lot must lie on the
    // map and the new owner be one of the game's companies.
    if (area < 0 || !record || !record->IsInGrid(x, y)) return 0;
    if (newOwner != -1 && !GetEnterprise(newOwner)) return 0;
    price = std::max(price, 0);
    CMapDoc& map = GetMap();
    // Read before SetStructureOwner overwrites it; old - 1 is the selling company.
    const int old = record->GetCellOwner(x, y);
    map.SetStructureOwner(area, x, y, newOwner + 1);
    // The type is looked up after the owner changes; any cell with a structure counts as a
    // building and moves its value figure in staff.
    const CBD* type = map.GetCellStructureType(area, x, y, 0);
    const bool building = type != nullptr;
    const int staff = building ? type->GetValueFigure() : 0;
    const int month = GetMonth();
    IFrameService& frame = Services::Frame();
    // Clients receive the money and counts from the host.
    const bool counts = !IsNetworkGame() || IsNetworkHost();
    const bool host = IsNetworkHost();
    auto sendRecords = [&](int company) {
        if (!host) return;
        SendCompanyState(company, eCOMPANY_FUNDS_AND_DEBT);
        SendCompanyState(company, eCOMPANY_MONTHLY_SERIES);
        SendCompanyState(company, eCOMPANY_STAFF_FIGURES);
        SendCompanyState(company, eCOMPANY_AREA_RECORDS);
    };

    // The seller's books gain the price as sales and as profit, and the seller loses one building
    // or one plot of land.
    if (CEnterprise* seller = counts ? GetEnterprise(old - 1) : nullptr) {
        seller->AddFunds(price);
        seller->AddMonthlySales(month, price);
        seller->AddMonthlyProfit(month, price);
        if (building) {
            seller->AddAreaBuildings(area, -1);
            MoveBuildingStaff(*seller, -staff);
        } else {
            seller->AddAreaLand(area, -1);
            // Only a seller at land level whose last plot went drops back to present; a seller
            // with an office keeps its level.
            if (seller->GetAreaLevel(area) == kLandLevel && seller->GetAreaLand(area) == 0) {
                seller->SetAreaLevel(area, kPresentLevel);
                frame.RefreshAreaButton(area);
            }
        }
        sendRecords(seller->GetNumber());
    }
    if (CEnterprise* buyer = counts ? GetEnterprise(newOwner) : nullptr) {
        // The price is negated in 64 bits and clamped, so 500 becomes -500; the buyer's profit
        // falls but sales do not change.
        const int charge = ClampToInt(-int64_t{price});
        buyer->AddFunds(charge);
        buyer->AddMonthlyProfit(month, charge);
        if (building) {
            buyer->AddAreaBuildings(area, 1);
            MoveBuildingStaff(*buyer, staff);
        } else {
            buyer->AddAreaLand(area, 1);
            // A first plot in the area raises the buyer to land level and adds one history entry;
            // buyers already at land or office level get neither.
            if (buyer->GetAreaLevel(area) < kLandLevel) {
                buyer->SetAreaLevel(area, kLandLevel);
                CHistory entry;
                entry.SetLandPurchased(area);
                buyer->GetHistory().push_back(std::move(entry));
                frame.RefreshAreaButton(area);
            }
        }
        sendRecords(newOwner);
    }

    frame.RefreshInfoPanels();
    if (frame.GetShownArea() == area) frame.DrawMapCell(x, y);
    if (host) {
        // The host sends the owner layer for every cell of the structure, not just the clicked
        // one.
        record->SendCellValues(-1, area, CMapData::kOwnerLayerMask, OwnedCellsAt(area, x, y));
        SendRefreshInfo();
        frame.SendRedrawListItem(area);
        frame.SendMapRectRedraw(area, x, y, x, y, 0, 1);
    }
    SetModifiedFlag(true);
    return 1;
}

// Walks the structure's rectangle row by row from first to anchor and keeps the cells on the grid;
// first (3,4) and anchor (4,5) give (3,4), (4,4), (3,5), (4,5). Without a record or an extent, the
// result is the given cell alone.
std::vector<CCellPoint> CVDoc::OwnedCellsAt(int area, int x, int y) {
    const CMapData* record = GetArea(area);
    CCellPoint anchor, first;
    if (!record || !GetMap().GetStructureExtent(area, x, y, anchor, first)) return {{x, y}};
    std::vector<CCellPoint> cells;
    for (int cy = first.y; cy <= anchor.y; ++cy)
        for (int cx = first.x; cx <= anchor.x; ++cx)
            if (record->IsInGrid(cx, cy)) cells.push_back({cx, cy});
    return cells;
}

// Returns 0 for an unknown or unemployed director, or one whose employer is no company; otherwise
// returns TransferLot's result for the employer.
int CVDoc::TransferLotToDirectorCompany(int area, int x, int y, int director, int price) {
    const CPersonData* person = GetDirector(director);
    // A former employer is no new owner.
    if (!person || !person->IsEmployed(false) || !GetEnterprise(person->GetEmployer())) return 0;
    return TransferLot(area, x, y, person->GetEmployer(), price);
}
