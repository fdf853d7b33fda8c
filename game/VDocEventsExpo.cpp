// The EXPO: an area project with a fixed life. It is planned 24 months
// ahead with its sites near a centre, the sites are given out by contracts
// and tenders, it opens in its opening month with the companies'
// exhibitions and closes four months later.

#include <algorithm>
#include <cstdint>

#include "game/VDoc.h"
#include "model/MapData.h"
#include "model/NetActionCatalogue.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/services/Services.h"

namespace {

// An EXPO opens this many months after it was planned; none is planned
// when the game ends sooner.
constexpr int kExpoLead = 24;
// PlanExpo clamps into this range the number of sites it draws from the area value.
constexpr int kMinExpoSites = 3;
constexpr int kMaxExpoSites = 10;
// Points in a row where no site fits before the planning is given up.
constexpr int kMaxSiteFailures = 20;
// An area needs this many free plain cells (drawn) and this score.
constexpr int kMinFreeCells = 15;
// After ExpoEvent has chosen an area, a fresh draw of its value plus a draw on that value must
// reach this before the EXPO is planned.
constexpr int kMinExpoScore = 500;
// Index of the company area rating that planning cuts and that PlaceExpoSite weighs contract
// chances by.
constexpr int kExpoRating = 2;

// q x 3 / 4 + Random(q / 2) with q = value / 3: what is left of a fund or a
// rating once the EXPO is planned.
int ReduceForExpo(int value) {
    // Example: 300 gives q = 100, so 75 plus a draw on 50.
    const int q = value / 3;
    return q * 3 / 4 + Random(q / 2);
}

}  // namespace

void CVDoc::ExpoEvent() {
    // Example: with 10 play years the game has 120 months, so from month index 96 on no EXPO is
    // planned, because it would open at or after the end.
    if (int64_t{GetMonthIndex()} + kExpoLead >= int64_t{m_game.playYears} * 12) return;
    const int areas = GetMap().GetAreaCount();
    std::vector<int> order(static_cast<size_t>(areas));
    for (int i = 0; i < areas; ++i) order[static_cast<size_t>(i)] = i;
    // Only a strictly higher score replaces the choice, so ties go to whichever area came first in
    // this shuffle.
    ShuffleArray(order);
    int best = 0;
    int chosen = -1;
    for (int area : order) {
        if (CountStrongCompanies(area) < 1 || GetMap().GetArea(area).HasProject()) continue;
        const int f = GetMap().CountFreePlainCells(area);
        // The free plain cell count plus a draw on it must reach kMinFreeCells, so 8 free cells
        // need a draw of 7 or more.
        if (f + Random(f) < kMinFreeCells) continue;
        const int v = GetAreaValue(area);
        const int score = ClampToInt(int64_t{v} + Random(v));
        if (score > best) {
            best = score;
            chosen = area;
        }
    }
    if (chosen < 0) return;
    const int v = GetAreaValue(chosen);
    if (int64_t{v} + Random(v) >= kMinExpoScore) PlanExpo(chosen);
}

int CVDoc::PlanExpo(int area) {
    CMapData* record = GetArea(area);
    if (!record) return 0;
    CMapDoc& map = GetMap();
    record->ClearProjectLists();
    const int width = record->GetWidth(), height = record->GetHeight();
    // Radius of the site cluster: half of the smaller half-dimension, kept within 1 to 4. Example:
    // a 20 by 12 area gives min(10, 6) / 2 = 3.
    const int r = std::clamp(std::min(width / 2, height / 2) / 2, 1, 4);
    const int v = GetAreaValue(area);
    const int sites = std::clamp(ClampToInt((int64_t{v} + Random(v)) / 100), kMinExpoSites,
                                 kMaxExpoSites);
    // The centre lies at least r cells from each edge. Each coordinate is drawn twice, and the
    // second draw is kept when it falls in the grid.
    int cx = Random(width - 2 * r) + r;
    const int cx2 = Random(width - 2 * r) + r;
    if (cx2 >= 0 && cx2 < width) cx = cx2;
    int cy = Random(height - 2 * r) + r;
    const int cy2 = Random(height - 2 * r) + r;
    if (cy2 >= 0 && cy2 < height) cy = cy2;
    std::vector<int> types;
    for (int i = 0; i < map.GetCode70TypeCount(); ++i) types.push_back(map.GetCode70Type(i));
    int placed = 0, failures = 0;
    while (placed < sites) {
        // Each site point varies around the centre by r and serves as the lower-right corner of
        // the structure. The types are reshuffled for each point, so the first one that fits is a
        // random one.
        const int px = RandomVary(cx, r), py = RandomVary(cy, r);
        ShuffleArray(types);
        bool fitted = false;
        for (int t : types) {
            int w = 1, h = 1;
            map.GetStructureType(t)->GetSize(w, h);
            if (!map.IsRectFree(area, px - w + 1, py - h + 1, px, py)) continue;
            if (!record->AddProjectArea(px - w + 1, py - h + 1, px, py, t)) {
                // A failed AddProjectArea, or more than kMaxSiteFailures misses in a row, clears
                // every site placed so far, so no half-planned EXPO remains. A placed site resets
                // the miss count.
                record->ClearProjectLists();
                return 0;
            }
            fitted = true;
            break;
        }
        if (fitted) {
            ++placed;
            failures = 0;
        } else if (++failures > kMaxSiteFailures) {
            record->ClearProjectLists();
            return 0;
        }
    }
    record->SetProjectStart(GetMonthIndex() + kExpoLead);
    record->SetProjectFund(ReduceForExpo(record->GetProjectFund()));
    for (CEnterprise& company : m_game.companies)
        company.SetAreaRating(kExpoRating, area,
                              ReduceForExpo(company.GetAreaRating(kExpoRating, area)), 0);
    if (IsNetworkHost()) record->SendProjectLists(-1, area);
    BroadcastAction({2, 49, -1, {area}});
    return 1;
}

// Areas with a project are handled in shuffled order: the opening month opens the EXPO,
// kProjectOpenMonths later closes it, and any other month may give out unplaced sites whose
// rectangle is buildable.
void CVDoc::RunExpos() {
    const int areas = GetMap().GetAreaCount();
    std::vector<int> order(static_cast<size_t>(areas));
    for (int i = 0; i < areas; ++i) order[static_cast<size_t>(i)] = i;
    ShuffleArray(order);
    const int now = GetMonthIndex();
    for (int area : order) {
        CMapData& record = GetMap().GetArea(area);
        if (!record.HasProject()) continue;
        const int opening = record.GetProjectStart();
        if (now == opening) {
            OpenExpo(area);
            continue;
        }
        // Starts below 1, such as the -1 that CloseExpo leaves, never lead to a close here.
        if (now == opening + CMapData::kProjectOpenMonths && opening >= 1) {
            CloseExpo(area);
            continue;
        }
        for (int i = 0; i < record.GetProjectSiteCount(); ++i) {
            if (record.GetProjectSiteFlag(i) != 0) continue;
            const int t = record.GetProjectSiteValue(i);
            const CBD* type = GetMap().GetStructureType(t);
            if (!type) continue;
            int w = 1, h = 1;
            type->GetSize(w, h);
            const CCellPoint corner = record.GetProjectSitePoint(i);
            if (!GetMap().IsRectBuildable(area, corner.x - w + 1, corner.y - h + 1, corner.x,
                                          corner.y, -1, 0))
                continue;
            // A site is given out when a draw on m² stays below 4, where m falls as the opening
            // nears, offset by the type's price step. Example: an opening 10 months ahead with
            // price step 8 gives m = 4, a draw on 16.
            const int64_t m = int64_t{opening} - now - type->GetPriceStep() + 2;
            if (Random(ClampToInt(m * m)) >= 4) continue;
            PlaceExpoSite(area, i, t);
        }
    }
}

// Site i is given out: as a contract to a company that promoted the EXPO, or
// to a construction tender.
void CVDoc::PlaceExpoSite(int area, int site, int structureType) {
    CMapData& record = GetMap().GetArea(area);
    const int fund = record.GetProjectFund();
    const int s = Random(GetAreaValue(area));
    const CCellPoint corner = record.GetProjectSitePoint(site);
    // When the draw on the area value reaches the fund, the fund and then each staying company's
    // EXPO rating are summed, and the first company whose running sum passes the draw gets the
    // contract. Example: fund 100, ratings 50 and 80, draw 170 give sums 150 and 230, so the
    // second company wins. A draw past every sum gives no contract.
    if (s >= fund) {
        int64_t sum = fund;
        for (int c = 0; c < CompanyCount(); ++c) {
            if (IsLeaving(c)) continue;
            sum += m_game.companies[static_cast<size_t>(c)].GetAreaRating(kExpoRating, area);
            if (s < sum) {
                OfferPublicContract(c, area, corner.x, corner.y, structureType);
                break;
            }
        }
    } else {
        RunPublicTender(area, corner.x, corner.y, structureType);
    }
    // The site is marked as given out whatever the outcome, so RunExpos never offers it again.
    record.SetProjectSiteFlag(site, 1);
    if (IsNetworkHost()) record.SendProjectLists(-1, area);
}

void CVDoc::OpenExpo(int area) {
    CMapData* record = GetArea(area);
    if (!record) return;
    CMapDoc& map = GetMap();
    // The EXPO is held only when it has sites and every site was given out and now holds a
    // structure of the project type code. The land values of those structures make up its value.
    bool held = record->GetProjectSiteCount() > 0;
    int64_t value = 0;
    for (int i = 0; i < record->GetProjectSiteCount(); ++i) {
        const CCellPoint corner = record->GetProjectSitePoint(i);
        const CBD* type = record->IsInGrid(corner.x, corner.y)
                              ? map.GetCellStructureType(area, corner.x, corner.y, 0)
                              : nullptr;
        if (record->GetProjectSiteFlag(i) == 0 || !type ||
            type->GetTypeCode() != StructureCode::kProject) {
            held = false;
            continue;
        }
        value += type->GetLandValue();
    }
    const int v = ClampToInt(value);
    record->UpdatePotentialAndTrend(held ? 1 : 0, v);
    SNetAction opening{2, 77, -1, {area, held ? 1 : 0}};
    // One record flashes a bounded number of the EXPO's cells, here as at
    // every receiver.
    const std::vector<CCellPoint>& cells = record->GetProjectCells();
    opening.cells.assign(cells.begin(),
                         cells.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                             cells.size(), CNetActionCatalogue::kMaxExpoCells)));
    BroadcastAction(opening);
    for (CEnterprise& company : m_game.companies) company.HoldExhibition(area, held ? 1 : 0, v);
    // An EXPO that is not held still broadcasts and holds exhibitions with flag 0, then closes at
    // once.
    if (!held) CloseExpo(area);
}

void CVDoc::CloseExpo(int area) {
    CMapData* record = GetArea(area);
    if (!record) return;
    CMapDoc& map = GetMap();
    // Directors on contract construction tasks that target a project cell of this area lose their
    // task.
    for (CPersonData& person : m_game.directors) {
        if (person.GetTaskKind() != CPersonData::eTASK_CONTRACT_CONSTRUCTION ||
            person.GetTaskArea() != area)
            continue;
        const int x = person.GetTaskTargetX(), y = person.GetTaskTargetY();
        if (!record->IsInGrid(x, y) || !record->IsProjectCell(x, y)) continue;
        person.AssignTask(CPersonData::eTASK_NONE, 0);
        if (IsNetworkHost()) SendPersonState(person, ePERSON_RECORD);
    }
    IFrameService& frame = Services::Frame();
    const bool shown = frame.GetShownArea() == area;
    for (const CCellPoint& cell : record->GetProjectCells()) {
        // Cells with a nonzero owner keep their structure and construction. On unowned cells, a
        // structure is removed only when its anchor cell is also unowned.
        if (!record->IsInGrid(cell.x, cell.y) || record->GetCellOwner(cell.x, cell.y) != 0) continue;
        if (map.HasStructureAt(area, cell.x, cell.y)) {
            const CCellPoint anchor = map.GetAnchorOf(area, cell.x, cell.y);
            if (record->GetCellOwner(anchor.x, anchor.y) == 0) map.SetStructureAt(area, anchor.x, anchor.y, 0);
        }
        record->SetConstruction(cell.x, cell.y, CMapData::kConstructionNone, 0);
        if (shown) frame.DrawMapCell(cell.x, cell.y);
    }
    if (IsNetworkHost())
        for (int layer : {1, 3, 4, 5, 6}) record->SendLayer(-1, area, layer);
    // A start of -1 together with the cleared lists ends the project, and the cleared lists are
    // then sent to the players.
    record->SetProjectStart(-1);
    record->ClearProjectLists();
    if (IsNetworkHost()) record->SendProjectLists(-1, area);
    frame.RefreshAreaButton(area);
}
