// The map document's operations on the cells of an area: structures and
// their footprints, lot prices, the tests for buying and building, the
// effects of a finished construction, a director's lot search, stadium
// sites and the release of a company's lots.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/CellPoint.h"
#include "model/Enterprise.h"
#include "model/EnvironmentWeights.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/services/Services.h"

namespace {

// Cells store an owner as a company index plus one, with 0 for no owner, so the index is recovered
// by subtracting one. No owner, or no open document, yields nullptr.
CEnterprise* CompanyOfOwner(int owner) {
    if (owner <= 0 || !Services::HasDoc()) return nullptr;
    return Services::Companies().GetCompany(owner - 1);
}
// Whether the team is a company's and has its home field on the cell.
bool IsTeamHomeAt(const CProTeam& team, int area, int x, int y) {
    return team.GetOwnerIndex() >= 0 && team.GetHomeArea() == area && team.GetHomeX() == x &&
           team.GetHomeY() == y;
}

}  // namespace

// ---- Helpers ----

const CBD* CMapDoc::LandTypeAt(const CMapData& a, int x, int y) const {
    // The land number read from the grid is passed to GetLandTypeEntry unchanged; structure
    // numbers, below, are one-based instead.
    return GetLandTypeEntry(a.GetLandType(x, y));
}

const CBD* CMapDoc::StructureTypeAt(const CMapData& a, int x, int y) const {
    // Structure numbers on cells are one-based, so the type index is number - 1. A value of 0 or
    // below has no type here and gives nullptr.
    int number = a.GetStructureAt(x, y, 1);
    return number > 0 ? GetStructureType(number - 1) : nullptr;
}

int CMapDoc::StructureCodeAt(const CMapData& a, int x, int y) const {
    const CBD* type = StructureTypeAt(a, x, y);
    // 0 stands for a cell with no structure type.
    return type ? type->GetTypeCode() : 0;
}

// ---- Queries ----

bool CMapDoc::HasStructureAt(int area, int x, int y) const {
    // A positive layer value is a structure number. The value -1 also counts as occupied, while 0
    // and other negative values do not.
    int number = GetArea(area).GetLayer(CMapData::layerStructure, x, y);
    return number > 0 || number == -1;
}

bool CMapDoc::IsAnchorCell(int area, int x, int y) const {
    return GetArea(area).IsAnchorOrFree(x, y);
}

// The anchor is the footprint's corner with the largest x and y, and first is the opposite corner.
// For example, a 2x3 structure anchored at (5,7) gives first = (4,5). Near the grid's top or left
// edge, first can be negative, so callers clamp it at 0. A cell without a structure type returns
// false and leaves both points untouched.
bool CMapDoc::GetStructureExtent(int area, int x, int y, CCellPoint& anchor,
                                 CCellPoint& first) const {
    const CMapData& a = GetArea(area);
    const CBD* type = StructureTypeAt(a, x, y);
    if (!type) return false;
    int w = 1, h = 1;
    type->GetSize(w, h);
    anchor = a.GetAnchorCell(x, y);
    first = {anchor.x - w + 1, anchor.y - h + 1};
    return true;
}

// A nonzero land argument selects the land layer; 0 selects the structure layer.
const CBD* CMapDoc::GetCellStructureType(int area, int x, int y, int land) const {
    const CMapData& a = GetArea(area);
    return land ? LandTypeAt(a, x, y) : StructureTypeAt(a, x, y);
}

int CMapDoc::GetCellStructureNo(int area, int x, int y, int land) const {
    const CMapData& a = GetArea(area);
    // Unlike GetCellStructureType, this returns the raw number, which is one-based for structures.
    return land ? a.GetLandType(x, y) : a.GetStructureAt(x, y, 1);
}

int CMapDoc::GetCellTypeCode(int area, int x, int y, int land) const {
    const CBD* type = GetCellStructureType(area, x, y, land);
    return type ? type->GetTypeCode() : 0;
}

bool CMapDoc::IsPlainLand(int area, int x, int y) const {
    const CBD* land = GetCellStructureType(area, x, y, 1);
    return land && land->GetTypeCode() == StructureCode::kPlain;
}

bool CMapDoc::IsLandCode31(int area, int x, int y) const {
    const CBD* land = GetCellStructureType(area, x, y, 1);
    return land && land->GetTypeCode() == StructureCode::kJunction;
}

bool CMapDoc::IsCellKind30(int area, int x, int y) const {
    // The IsCellKind and IsCode55At tests read the structure layer (land = 0), while IsPlainLand
    // and IsLandCode31 read the land layer.
    return GetCellTypeCode(area, x, y, 0) == StructureCode::kKiosk;
}

bool CMapDoc::IsCellKind35(int area, int x, int y) const {
    return GetCellTypeCode(area, x, y, 0) == StructureCode::kRubble;
}

bool CMapDoc::IsCellKind45(int area, int x, int y) const {
    return GetCellTypeCode(area, x, y, 0) == StructureCode::kMast;
}

bool CMapDoc::IsCode55At(int area, int x, int y) const {
    return GetCellTypeCode(area, x, y, 0) == StructureCode::kHouse;
}

bool CMapDoc::IsSpecialCell(int area, int x, int y) const {
    const CMapData& a = GetArea(area);
    // IsSpecialKind decides from three things at once: the cell's construction state, its land
    // code and its structure code.
    return IsSpecialKind(a.GetConstructionState(x, y), GetCellTypeCode(area, x, y, 1),
                         StructureCodeAt(a, x, y));
}

int CMapDoc::GetGroundHeight(int area, int x, int y) const {
    return GetArea(area).GetGroundHeight(x, y);
}

// The value is kept only on the anchor, so every cell of a footprint reads the same number. A cell
// without a structure returns 0 without reading the layer.
int CMapDoc::GetStructureLayer7(int area, int x, int y) const {
    const CMapData& a = GetArea(area);
    if (!HasStructureAt(area, x, y)) return 0;
    CCellPoint anchor = a.GetAnchorCell(x, y);
    return a.GetCellLayer7(anchor.x, anchor.y);
}

bool CMapDoc::SetStructureLayer7(int area, int x, int y, int value) {
    CMapData& a = GetArea(area);
    // Writing through the anchor keeps the footprint's shared value in one place. The result is
    // whether SetCellLayer7 returned nonzero.
    CCellPoint anchor = a.GetAnchorCell(x, y);
    return a.SetCellLayer7(anchor.x, anchor.y, value) != 0;
}

// Every cell of the footprint gets the owner, so a multi-cell structure never ends up with mixed
// owners. Footprint rows and columns above or left of the grid are skipped by the clamp at 0. A
// cell without a structure is set on its own.
void CMapDoc::SetStructureOwner(int area, int x, int y, int value) {
    CMapData& a = GetArea(area);
    CCellPoint anchor, first;
    if (!GetStructureExtent(area, x, y, anchor, first)) {
        a.SetCellOwner(x, y, value);
        return;
    }
    for (int cy = std::max(first.y, 0); cy <= anchor.y; ++cy)
        for (int cx = std::max(first.x, 0); cx <= anchor.x; ++cx) a.SetCellOwner(cx, cy, value);
}

bool CMapDoc::IsCellUsable(int area, int x, int y) const {
    const CMapData& a = GetArea(area);
    return AreTypesUsable(LandTypeAt(a, x, y), StructureTypeAt(a, x, y));
}

// All four conditions must hold: the cell is unowned, empty, usable, and not a project cell. Any
// one of them failing blocks the sale.
bool CMapDoc::IsCellFreeForSale(int area, int x, int y) const {
    const CMapData& a = GetArea(area);
    return a.GetCellOwner(x, y) == 0 && !HasStructureAt(area, x, y) && IsCellUsable(area, x, y) &&
           !a.IsProjectCell(x, y);
}

// The rectangle is inclusive. A single off-grid cell rejects the whole rectangle, while a
// rectangle with x1 < x0 or y1 < y0 is never looped over and returns true.
bool CMapDoc::IsRectFree(int area, int x0, int y0, int x1, int y1) const {
    const CMapData& a = GetArea(area);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!a.IsInGrid(x, y) || a.GetCellOwner(x, y) != 0 || !IsPlainLand(area, x, y) ||
                HasStructureAt(area, x, y) || a.IsProjectCell(x, y))
                return false;
        }
    return true;
}

bool CMapDoc::IsRectBuildable(int area, int x0, int y0, int x1, int y1, int company,
                              int mode) const {
    const CMapData& a = GetArea(area);
    // The first corner is checked up front because its ground height becomes the reference every
    // cell must match.
    if (!a.IsInGrid(x0, y0)) return false;
    int height = a.GetGroundHeight(x0, y0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A cell belongs to the company when its owner value is company + 1.
            if (!a.IsInGrid(x, y) || a.GetCellOwner(x, y) != company + 1 ||
                !IsPlainLand(area, x, y) || a.GetGroundHeight(x, y) != height)
                return false;
            const CBD* structure = StructureTypeAt(a, x, y);
            // In mode 1, every cell must already carry a structure that can be built over. In any
            // other mode, every cell must be empty.
            if (mode == 1 ? !(structure && structure->CanBeBuiltOver())
                          : HasStructureAt(area, x, y))
                return false;
        }
    return true;
}

// Structures are not considered here; only the owner and the land type decide whether a cell
// counts.
int CMapDoc::CountFreePlainCells(int area) const {
    const CMapData& a = GetArea(area);
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetCellOwner(x, y) == 0 && IsPlainLand(area, x, y)) ++count;
    return count;
}

// ---- Structures ----

void CMapDoc::SetStructureAt(int area, int x, int y, int number) {
    CMapData& a = GetArea(area);
    const CBD* type = number > 0 ? GetStructureType(number - 1) : nullptr;
    const int newCode = type ? type->GetTypeCode() : 0;
    CCellPoint anchor, first;
    if (GetStructureExtent(area, x, y, anchor, first)) {
        // Stadium lists hold anchors, so the old anchor must leave its list before its cells are
        // overwritten, because afterwards its code can no longer be read.
        int list = StructureCode::StadiumKindOfCode(StructureCodeAt(a, anchor.x, anchor.y));
        if (list >= 0) a.RemoveStadiumCell(list, anchor);
        // When the new type is rubble, each cell of the old footprint receives the rubble number
        // as a value of its own. Otherwise the old footprint is cleared to 0.
        int fill = newCode == StructureCode::kRubble ? number : 0;
        for (int cy = std::max(first.y, 0); cy <= anchor.y; ++cy)
            for (int cx = std::max(first.x, 0); cx <= anchor.x; ++cx)
                a.SetStructureNo(cx, cy, fill);
    }
    // A number of 0 or below removes the structure. The old footprint was already cleared above,
    // so only the given cell is reset here.
    if (!type) {
        a.SetStructureNo(x, y, 0);
        return;
    }
    if (newCode == StructureCode::kCrossingRail || newCode == StructureCode::kCrossingRoad) {
        // A crossing is built as a site, not placed.
        a.SetStructureNo(x, y, 0);
        // The site keeps the zero-based type index, number - 1, while the structure layer stays
        // empty.
        a.SetConstruction(x, y, CMapData::kConstructionUnderWay, number - 1);
        return;
    }
    // The new footprint extends up and left from (x,y). For example, a 2x2 type at (4,4) puts the
    // number on (4,4) and marks (3,3), (4,3) and (3,4) as covered by it.
    int w = 1, h = 1;
    type->GetSize(w, h);
    for (int cy = y - h + 1; cy <= y; ++cy)
        for (int cx = x - w + 1; cx <= x; ++cx) {
            if (cx == x && cy == y)
                a.SetStructureNo(cx, cy, number);
            else
                a.SetCovered(cx, cy, x, y);
        }
    int list = StructureCode::StadiumKindOfCode(newCode);
    // Only the anchor joins the stadium list, which matches the removal above.
    if (list >= 0) a.AddStadiumCell(list, {x, y});
}

void CMapDoc::DemolishAt(int area, int x, int y) {
    CMapData& a = GetArea(area);
    int owner = a.GetCellOwner(x, y);
    // For an owned cell, the company is credited with the footprint's cells beyond the first; a
    // 3x2 structure adds 5. The structure is then replaced by a randomly chosen type from the
    // code-35 list, and if that list is empty the structure stays.
    if (owner > 0) {
        const CBD* type = StructureTypeAt(a, x, y);
        int w = 1, h = 1;
        if (type) type->GetSize(w, h);
        CEnterprise* company = CompanyOfOwner(owner);
        if (w * h > 1 && company) company->AddAreaBuildings(area, w * h - 1);
        if (GetCode35TypeCount() > 0)
            SetStructureAt(area, x, y, GetCode35Type(Random(GetCode35TypeCount())) + 1);
    } else if (IsSpecialCell(area, x, y) && !HasStructureAt(area, x, y)) {
        a.SetConstruction(x, y, CMapData::kConstructionNone, 0);
    } else {
        SetStructureAt(area, x, y, 0);
    }
    // The shared layer-7 value is reset in every branch.
    SetStructureLayer7(area, x, y, 0);
}

void CMapDoc::MarkSiteRect(int area, int x0, int y0, int x1, int y1) {
    // A negative m_code45Type means no such type is configured, so nothing is marked. Otherwise
    // each cell of the inclusive rectangle is placed separately through SetStructureAt.
    if (m_code45Type < 0) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) SetStructureAt(area, x, y, m_code45Type + 1);
}

// This undoes the population added for a house in ApplyStructureInfluence: a tenth of the type's
// land value, so a land value of 250 removes 25. Other type codes leave the population unchanged.
void CMapDoc::RemoveHousePopulation(int area, int structureType) {
    const CBD* type = GetStructureType(structureType);
    if (!type || type->GetTypeCode() != StructureCode::kHouse) return;
    CMapData& a = GetArea(area);
    a.SetPopulation(ClampToInt(int64_t{a.GetPopulation()} - type->GetLandValue() / 10));
    Services::Frame().RefreshAreaButton(area);
}

int CMapDoc::RollCellLayer7(int area, int x, int y, const CPersonData* director) {
    const CMapData& a = GetArea(area);
    // A bare construction site takes its durability from the type under construction; any other
    // cell takes it from its standing structure.
    const CBD* type = IsSpecialCell(area, x, y) && !HasStructureAt(area, x, y)
                          ? GetStructureType(a.GetConstructionType(x, y))
                          : StructureTypeAt(a, x, y);
    int64_t d = 10 * int64_t{type ? type->GetDurability() : 0};
    int ability = director ? director->GetAbility(4, true) : 0;
    // With d = 10 × durability, v = d/2 + d × ability/60, and the stored value is 3v/4 plus half
    // of Random(v), never below 1. For example, durability 30 and ability 60 give d = 300, v =
    // 450, and a value of 337 plus Random(450)/2. Without a director, ability is 0 and v = d/2.
    int v = ClampToInt(d / 2 + d * ability / 60);
    int value = std::max(ClampToInt(int64_t{v} * 3 / 4 + Random(v) / 2), 1);
    return SetStructureLayer7(area, x, y, value) ? 1 : 0;
}

void CMapDoc::ApplyStructureInfluence(int area, int x, int y, int structureType) {
    const CBD* type = GetStructureType(structureType);
    if (!type) return;
    CMapData& a = GetArea(area);
    int w = 1, h = 1;
    type->GetSize(w, h);
    // The total is spread over the footprint and a one-cell ring around it, clipped to the grid.
    // Each footprint cell gets 2 × total / footprint size, and each ring cell gets total / ring
    // size, with every share at least 1. For example, a 2x2 type at (5,5) with total 120 covers
    // the 4x4 block from (3,3) to (6,6): 4 footprint cells get 60 each and 12 ring cells get 10
    // each. Clipping at an edge shrinks the ring, so each remaining ring cell gets more.
    int64_t total = (int64_t{type->GetExtraFigure4()} + type->GetInfluenceRange()) * 3;
    int x0 = std::max(x - w, 0), y0 = std::max(y - h, 0);
    int x1 = std::min(x + 1, a.GetWidth() - 1), y1 = std::min(y + 1, a.GetHeight() - 1);
    const int inner = w * h;
    const int ring = (x1 - x0 + 1) * (y1 - y0 + 1) - inner;
    const int innerShare = ClampToInt(std::max<int64_t>(2 * total / inner, 1));
    // A rectangle cut down to the footprint by the grid has no ring to share.
    const int ringShare = ring > 0 ? ClampToInt(std::max<int64_t>(total / ring, 1)) : 0;
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            bool inside = cx > x - w && cx <= x && cy > y - h && cy <= y;
            int share = inside ? innerShare : ringShare;
            if (share != 0)
                a.SetLandValue(cx, cy, ClampToInt(int64_t{a.GetLandValue(cx, cy)} + share));
        }
    int bonus = type->GetAreaBonus();
    // The potential rises by the bonus plus a random part drawn from half the bonus.
    a.AddPotential(ClampToInt(int64_t{bonus} + Random(bonus / 2)));
    a.SetTrend(ClampToInt(int64_t{a.GetTrend()} + type->GetInfluenceRange()));
    if (type->GetTypeCode() == StructureCode::kHouse)
        a.SetPopulation(ClampToInt(int64_t{a.GetPopulation()} + type->GetLandValue() / 10));
    const int effects[CMapData::kEffectCount] = {type->GetEffectValue1(), type->GetEffectValue2(),
                                                 type->GetEffectValue3(), type->GetEffectValue4(),
                                                 type->GetEffectValue5(), type->GetEffectValue6()};
    // Effect slots are addressed one-based, which is why i + 1 is passed.
    for (int i = 0; i < CMapData::kEffectCount; ++i) a.AddEffect(i + 1, effects[i]);
}

bool CMapDoc::WearByDisaster(int area, int strength, std::map<int, CCellPoint>& lostAnchors,
                             std::map<int, CCellPoint>& lostCells) {
    CMapData& a = GetArea(area);
    bool lost = false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            // Each cell draws Random(strength + 4), and a draw below 4 spares the cell, so a
            // greater strength reaches more cells. The collapse amount is drawn from Random(2 ×
            // strength + 5).
            if (Random(ClampToInt(int64_t{strength} + 4)) < 4) continue;
            int amount = Random(ClampToInt(2 * int64_t{strength} + 5));
            if (CollapseStructure(area, x, y, amount, lostAnchors, lostCells)) lost = true;
        }
    // Only a network host sends the structure layers of the lost cells and then every company's
    // figures.
    if (lost && Services::HasDoc() && Services::NetPlay().IsNetworkHost()) {
        std::vector<CCellPoint> cells;
        for (const auto& entry : lostCells) cells.push_back(entry.second);
        a.SendCellValues(-1, area, CMapData::kStructureLayersMask, cells);
        Services::Frame().SendAllCompanyFigures();
    }
    return lost;
}

// ---- Prices and environment ----

int CMapDoc::GetLotPrice(int area, int x, int y, int landOnly) const {
    const CMapData& a = GetArea(area);
    // In land-only mode, the standing structure is used only to test usability alongside the land
    // under the cell.
    if (landOnly) return GetLandPriceUnder(area, x, y, StructureTypeAt(a, x, y));
    if (!IsCellUsable(area, x, y)) return -1;
    int64_t price = 0;
    CCellPoint anchor{x, y}, first{x, y};
    if (const CBD* type = StructureTypeAt(a, x, y)) {
        // A structure adds its base price plus 20 price steps. Its whole footprint then
        // contributes land prices, with cells above or left of the grid skipped. An empty cell
        // adds only its own land price.
        price = int64_t{type->GetBasePrice()} + 20 * int64_t{type->GetPriceStep()};
        GetStructureExtent(area, x, y, anchor, first);
    }
    for (int cy = std::max(first.y, 0); cy <= anchor.y; ++cy)
        for (int cx = std::max(first.x, 0); cx <= anchor.x; ++cx) {
            if (const CBD* land = LandTypeAt(a, cx, cy))
                price += LandCellPrice(*land, a.GetLevel(), a.GetLandValue(cx, cy));
        }
    // Any usable lot costs at least 1, so -1 remains free to mean an unusable lot.
    return std::max(ClampToInt(price), 1);
}

int CMapDoc::GetLandPriceUnder(int area, int x, int y, const CBD* structure) const {
    const CMapData& a = GetArea(area);
    const CBD* land = LandTypeAt(a, x, y);
    if (!AreTypesUsable(land, structure)) return -1;
    return std::max(ClampToInt(LandCellPrice(*land, a.GetLevel(), a.GetLandValue(x, y))), 1);
}

int CMapDoc::GetLotPriceForDirector(int area, int x, int y, const CPersonData* director) const {
    // With no director, the divisor is 650, which leaves the price unchanged. A director's divisor
    // is ability 0 + 4 × ability 2 + 500, so ability 0 of 100 and ability 2 of 50 give 800, and
    // the price becomes 650/800 of the lot price.
    int64_t divisor = 650;
    if (director)
        divisor = int64_t{director->GetAbility(0, true)} +
                  4 * int64_t{director->GetAbility(2, true)} + 500;
    // Abilities are never negative in sane data; keep the divisor positive.
    return ClampToInt(int64_t{GetLotPrice(area, x, y, 0)} * 650 / std::max<int64_t>(divisor, 1));
}

int CMapDoc::GetPurchaseWork(int area, int x, int y) const {
    // An unusable lot (-1) is clamped to 0, giving 900 work. A price of 100000 gives 100000^0.4 =
    // 100, so the work is 10900.
    int price = std::max(GetLotPrice(area, x, y, 0), 0);
    return ClampToInt(int64_t{TruncToInt(std::pow(static_cast<double>(price), 0.4))} * 100 + 900);
}

int CMapDoc::GetLotValueForOwner(int area, int x, int y) const {
    // An owned lot is valued at three times its price, and an unowned one at one and a half times.
    // The result is truncated.
    double factor = GetArea(area).GetCellOwner(x, y) > 0 ? 3.0 : 1.5;
    return TruncToInt(GetLotPrice(area, x, y, 0) * factor);
}

bool CMapDoc::CanPlaceCrossing(int area, int x, int y, int structureType) const {
    const CMapData& a = GetArea(area);
    const CBD* type = GetStructureType(structureType);
    int code = type ? type->GetTypeCode() : 0;
    auto landCode = [&](int cx, int cy) { return GetCellTypeCode(area, cx, cy, 1); };
    auto sideOk = [&](int cx, int cy, int road) {
        // A neighbour off the grid does not block the crossing.
        if (!a.IsInGrid(cx, cy)) return true;
        int c = landCode(cx, cy);
        return c == road || c == StructureCode::kJunction;
    };
    // A rail crossing needs rail land on its cell, with its left and right neighbours being rail
    // or junction. A road crossing needs road land on its cell, with its upper and lower
    // neighbours being road or junction. Other types skip both tests.
    if (code == StructureCode::kCrossingRail && (landCode(x, y) != StructureCode::kRailLand ||
                                                 !sideOk(x - 1, y, StructureCode::kRailLand) ||
                                                 !sideOk(x + 1, y, StructureCode::kRailLand)))
        return false;
    if (code == StructureCode::kCrossingRoad && (landCode(x, y) != StructureCode::kRoadLand ||
                                                 !sideOk(x, y - 1, StructureCode::kRoadLand) ||
                                                 !sideOk(x, y + 1, StructureCode::kRoadLand)))
        return false;
    // The cell itself and its four neighbours must not be special cells.
    const int dx[] = {0, -1, 1, 0, 0};
    const int dy[] = {0, 0, 0, -1, 1};
    for (int i = 0; i < 5; ++i) {
        int cx = x + dx[i], cy = y + dy[i];
        if (a.IsInGrid(cx, cy) && IsSpecialCell(area, cx, cy)) return false;
    }
    return !HasStructureAt(area, x, y);
}

double CMapDoc::RateStructureEnvironment(int area, int x, int y) const {
    const CMapData& a = GetArea(area);
    const CBD* type = StructureTypeAt(a, x, y);
    // The result is the weighted average of the type's effect on each structure number within the
    // radius, clamped to the range -100 to 500. Empty neighbours still count in the weights, so
    // they pull the average toward 0. For example, a total weight of 20 with one neighbour of
    // effect 100 and weight 2 gives 200 / 20 = 10.
    if (!type || type->GetEffectRadius() <= 0) return 0.0;
    // The radius comes from the map file; beyond the weights' reach no cell
    // counts.
    const int r = std::min(type->GetEffectRadius(), int{CEnvironmentWeights::kReach});
    const CEnvironmentWeights& table = CEnvironmentWeights::Get();
    // The neighbours are summed row by row. An empty cell adds nothing (its
    // effect is 0), so it is passed over; the weights add up whatever
    // stands there, so away from the grid's edges their sum is the table's.
    const bool inside = x - r >= 0 && y - r >= 0 && x + r < a.GetWidth() && y + r < a.GetHeight();
    double sum = 0.0, weights = inside ? table.Total(r) : 0.0;
    if (inside) {
        // Every neighbour lies in the grid: its cell is the lot's cell
        // moved by a fixed offset.
        const auto structures = a.Cells(CMapData::layerStructure);
        const ptrdiff_t width = a.GetWidth();
        const ptrdiff_t centre = static_cast<ptrdiff_t>(a.CellIndex(x, y));
        for (const CEnvironmentWeights::SNeighbour& n : table.Neighbours(r)) {
            const size_t i = static_cast<size_t>(centre + n.dy * width + n.dx);
            const int raw = structures[i];
            // A negative raw layer value is not a structure number itself, so StructureNoAt
            // resolves it.
            const int number = raw >= 0 ? raw : a.StructureNoAt(i);
            if (number != 0) sum += type->GetEffect(number) * n.weight;
        }
    } else {
        // Near an edge, only the weights of in-grid neighbours are added up, so the average is
        // taken over the part of the neighbourhood that exists.
        for (const CEnvironmentWeights::SNeighbour& n : table.Neighbours(r)) {
            const int cx = x + n.dx, cy = y + n.dy;
            if (!a.IsInGrid(cx, cy)) continue;
            weights += n.weight;
            const int number = a.StructureNoAt(a.CellIndex(cx, cy));
            if (number != 0) sum += type->GetEffect(number) * n.weight;
        }
    }
    if (weights <= 0.0) return 0.0;
    return std::clamp(sum / weights, -100.0, 500.0);
}

int CMapDoc::CountCompanyCells(int area, int company, int mode) const {
    const CMapData& a = GetArea(area);
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (a.GetCellOwner(x, y) != company + 1) continue;
            bool built = HasStructureAt(area, x, y);
            // Bit 1 of mode counts empty owned cells and bit 2 counts built ones, so mode 3 counts
            // every owned cell and mode 0 counts none.
            if ((built && (mode & 2)) || (!built && (mode & 1))) ++count;
        }
    return count;
}

// ---- A director's lot search ----

int CMapDoc::ScoreLot(int area, int x, int y, const CPersonData& director, int priceLimit,
                      int& price) const {
    // The spread is (150 - ability)^1.4 / 15, which is 0 from ability 150 upward. The radius is 3
    // × ability / 80 held between 1 and 3, so ability 40 gives 1, 54 gives 2, and 80 or more gives
    // 3.
    int ability = director.GetAbility(1, true);
    int spread = TruncToInt(std::pow(std::max(150 - ability, 0), 1.4) / 15);
    int radius = std::clamp(3 * ability / 80, 1, 3);
    int directorPrice = GetLotPriceForDirector(area, x, y, &director);
    price = RandomVary(directorPrice, directorPrice / 10);
    // A lot over a positive limit scores 0, but price still holds the drawn price.
    if (priceLimit > 0 && price > priceLimit) return 0;
    int c = RandomVary(ClampToInt(10 * int64_t{directorPrice}),
                       ClampToInt(3 * int64_t{directorPrice})) /
                10 +
            10;
    // The denominator is 5 × (10c)^0.35, at least 1, so dearer lots score lower. For example, c =
    // 1000 gives 10000^0.35 ≈ 25.1 and a denominator of 125, so a rating of 250 scores 200.
    int denominator = std::max(TruncToInt(std::pow(10.0 * std::max(c, 0), 0.35) * 5), 1);
    int rating = RateSite(area, x, y, radius, director.GetEmployer(), 1);
    // Working at ten times the scale lets RandomVary apply spread as a percentage of the rating
    // before the result is divided back down.
    rating =
        RandomVary(ClampToInt(10 * int64_t{rating}), ClampToInt(int64_t{rating} * spread / 10)) /
        10;
    return ClampToInt(int64_t{rating} * 100 / denominator);
}

int CMapDoc::RateLotForDirector(int area, int x, int y, const CPersonData& director) const {
    int price = 0;
    // A limit of 0 means no cap; the drawn price is discarded.
    return ScoreLot(area, x, y, director, 0, price);
}

int CMapDoc::FindLotForDirector(const CPersonData& director, int priceLimit,
                                SLotFound& found) const {
    found = SLotFound();
    const int area = director.GetTaskArea();
    if (area < 0 || area >= GetAreaCount()) return 0;
    const CMapData& a = GetArea(area);
    if (a.GetWidth() < 1 || a.GetHeight() < 1) return 0;
    // With no limit, the budget estimate stands as found.price until a scoring lot overwrites it.
    if (priceLimit == 0) found.price = director.EstimateBudget(false);
    int best = 0;
    const int tries = director.CalcSearchPower();
    // Random cells are tried, as many as the director's search power allows. Only a strictly
    // higher score replaces the best, so among equal scores the first one kept stays.
    for (int i = 0; i < tries; ++i) {
        int x = Random(a.GetWidth()), y = Random(a.GetHeight());
        if (!IsCellFreeForSale(area, x, y)) continue;
        int price = 0;
        int score = ScoreLot(area, x, y, director, priceLimit, price);
        if (score <= best) continue;
        best = score;
        found.x = x;
        found.y = y;
        found.price = price;
    }
    if (best <= 0) return 0;
    // q is at least 20. A second, adjacent lot is considered only when Random(q²) is below 400 and
    // a draw from the employer's annual income exceeds 50.
    int q = std::max(100 - director.GetAbility(1, false), 20);
    int income =
        Services::HasDoc() ? Services::Companies().GetAnnualIncome(director.GetEmployer()) : 0;
    if (Random(ClampToInt(int64_t{q} * q)) < 400 && Random(income) > 50) {
        const int dx[] = {0, 1, 0, -1};
        const int dy[] = {-1, 0, 1, 0};
        // Up to five random directions are tried, and the first free in-grid neighbour is kept.
        // Direction 0 is y - 1, 1 is x + 1, 2 is y + 1 and 3 is x - 1, and that index is stored in
        // found.direction.
        for (int i = 0; i < 5; ++i) {
            int d = Random(4);
            int x = found.x + dx[d], y = found.y + dy[d];
            if (!a.IsInGrid(x, y) || !IsCellFreeForSale(area, x, y)) continue;
            found.direction = d;
            found.secondPrice =
                RandomVary(GetLotPriceForDirector(area, x, y, &director), found.price / 10);
            break;
        }
    }
    return best;
}

// ---- Stadiums ----

bool CMapDoc::IsHomeField(int area, int x, int y) const {
    for (int l = 0; l < kLeagueCount; ++l) {
        const CLeague& league = GetLeague(l);
        for (int t = 0; t < league.GetTeamCount(); ++t)
            if (IsTeamHomeAt(league.GetTeam(t), area, x, y)) return true;
    }
    return false;
}

int CMapDoc::FindTeamsWithHomeAt(int area, int x, int y, std::vector<int>& leagues,
                                 std::vector<int>& teams) const {
    int count = 0;
    for (int l = 0; l < kLeagueCount; ++l) {
        const CLeague& league = GetLeague(l);
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            if (!IsTeamHomeAt(league.GetTeam(t), area, x, y)) continue;
            // Matches are appended, so the vectors are not cleared first.
            leagues.push_back(l);
            teams.push_back(t);
            ++count;
        }
    }
    // The count is positive when the cell holds a stadium of any kind and negative otherwise; with
    // no teams it is 0 either way.
    return StructureCode::StadiumKindOfCode(GetCellTypeCode(area, x, y, 0)) >= 0 ? count : -count;
}

int CMapDoc::StadiumUseCount(int kind, int area, int x, int y) const {
    // Only leagues of the given stadium kind count. The count comes out negative when the cell
    // does not hold that kind's stadium.
    int sign = GetCellTypeCode(area, x, y, 0) == StructureCode::StadiumTypeCode(kind) ? 1 : -1;
    int count = 0;
    for (const CLeague& league : m_leagues) {
        if (league.GetStadiumKind() != kind) continue;
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            const CProTeam& team = league.GetTeam(t);
            if (team.GetOwnerIndex() >= 0 && team.GetHomeArea() == area && team.GetHomeX() == x &&
                team.GetHomeY() == y)
                ++count;
        }
    }
    return count * sign;
}

bool CMapDoc::IsCellAvailableTo(int company, int kind, int area, int x, int y) const {
    int count = StadiumUseCount(kind, area, x, y);
    int owner = GetArea(area).GetCellOwner(x, y);
    // A cell that is unowned or owned by the company can host two teams; a rival's cell can host
    // one. For example, a rival's stadium already used by one team gives a count of 1, which is
    // not below 1, so it is unavailable. A negative count means the cell holds the wrong kind of
    // stadium.
    int limit = owner == 0 || owner == company + 1 ? 2 : 1;
    return count >= 0 && count < limit;
}

CCellPoint CMapDoc::GetAnchorOf(int area, int x, int y) const {
    return GetArea(area).GetAnchorCell(x, y);
}

bool CMapDoc::IsListCellAvailableTo(int company, int list, int area, int i) const {
    CCellPoint cell = GetArea(area).GetPairListCell(list, i);
    // The list index doubles as the stadium kind.
    return IsCellAvailableTo(company, list, area, cell.x, cell.y);
}

int CMapDoc::StadiumUseCountAtListCell(int kind, int area, int i) const {
    CCellPoint cell = GetArea(area).GetPairListCell(kind, i);
    return StadiumUseCount(kind, area, cell.x, cell.y);
}

int CMapDoc::CountQualifyingListCells(int company, int kind, int area, int skipArea,
                                      CCellPoint skip) const {
    int count = 0;
    for (int a = 0; a < GetAreaCount(); ++a) {
        // An area of -1 scans every area. Separately, the one cell matching both skipArea and skip
        // is left out of the count.
        if (area != -1 && a != area) continue;
        const CMapData& data = GetArea(a);
        for (int i = 0; i < data.GetStadiumCount(kind); ++i) {
            CCellPoint cell = data.GetPairListCell(kind, i);
            if (a == skipArea && cell == skip) continue;
            if (data.IsInGrid(cell.x, cell.y) &&
                IsCellAvailableTo(company, kind, a, cell.x, cell.y))
                ++count;
        }
    }
    return count;
}

int CMapDoc::CountListCellsAll(int list, int company) const {
    int count = 0;
    for (const auto& area : m_areas) count += area->CountListCellsOwnedBy(list, company);
    return count;
}

int CMapDoc::RateHomeFieldSite(int area, int x, int y, int league, int team, int useCount) const {
    const CLeague& l = GetLeague(league);
    const CBD* stadium = GetCellStructureType(area, x, y, 0);
    // A cell without the league's kind of stadium rates 0. A useCount of -1 asks for the count to
    // be computed here.
    if (!stadium || stadium->GetTypeCode() != StructureCode::StadiumTypeCode(l.GetStadiumKind()))
        return 0;
    if (useCount == -1) useCount = StadiumUseCount(l.GetStadiumKind(), area, x, y);
    // base = team count × popularity × (land value + 70) / 100.
    int64_t base = int64_t{l.GetTeamCount()} * l.GetTeam(team).GetPopularity() *
                   (int64_t{stadium->GetLandValue()} + 70) / 100;
    const CMapData& a = GetArea(area);
    // f grows with the land price and with the population raised to the 0.7 power, and is then
    // scaled by (100 + environment rating) / 100.
    double f = (200.0 + GetLotPrice(area, x, y, 1) +
                std::pow(10.0 * std::max(a.GetPopulation(), 0), 0.7)) /
               300.0;
    f = f * (100.0 + RateStructureEnvironment(area, x, y)) / 100.0;
    // A count of another kind's stadium comes in negative.
    return TruncToInt(static_cast<double>(base) * (f + 10.0) / (std::max(useCount, 0) + 1) / 5.0);
}

// ---- Companies leaving ----

void CMapDoc::RemoveCompanyFromMap(int company) {
    for (auto& area : m_areas)
        for (int y = 0; y < area->GetHeight(); ++y)
            for (int x = 0; x < area->GetWidth(); ++x) {
                // The leaving company's cells were released or passed on by
                // the caller; one left over is nobody's rather than the
                // company's before it.
                int owner = area->GetCellOwner(x, y);
                // Owner values above the leaving company's drop by one, so they stay dense with no
                // gap where its value was.
                if (owner == company + 1)
                    area->SetCellOwner(x, y, 0);
                else if (owner > company + 1)
                    area->SetCellOwner(x, y, owner - 1);
            }
}

void CMapDoc::ReleaseCompanyLots(int company, int area, int successor) {
    CMapData& a = GetArea(area);
    CEnterprise* leaving = CompanyOfOwner(company + 1);
    CEnterprise* heir = successor >= 0 ? CompanyOfOwner(successor + 1) : nullptr;
    // Footprint cells come before their anchor in this row-by-row scan. The first one met
    // therefore handles the whole structure, and the owner rewrite at the end makes the rest of
    // its cells fail the ownership test.
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (a.GetCellOwner(x, y) != company + 1) continue;
            CCellPoint anchor{x, y}, first{x, y};
            const CBD* type = StructureTypeAt(a, x, y);
            if (type) GetStructureExtent(area, x, y, anchor, first);
            const int code = type ? type->GetTypeCode() : 0;
            // Without a successor, masts, rubble and offices are removed, other structures stay,
            // and the cells become unowned (successor + 1 = 0).
            if (successor < 0) {
                if (code == StructureCode::kMast || code == StructureCode::kRubble ||
                    StructureCode::IsOfficeCode(code))
                    SetStructureAt(area, anchor.x, anchor.y, 0);
            } else if (StructureCode::IsOfficeCode(code)) {
                // The office's staff figure is read before the structure is replaced.
                int staff = type->GetValueFigure();
                std::vector<int> branches = [&] {
                    std::vector<int> list;
                    for (int i = 0; i < GetStructureTypeCount(); ++i)
                        if (GetStructureType(i)->GetTypeCode() == StructureCode::kBranchOffice)
                            list.push_back(i);
                    return list;
                }();
                // The office becomes the first branch-office type only when the heir's level in
                // the area is below 3 and a branch-office type exists. The heir is then raised to
                // level 3 and records entering the market, while the leaving company's busy
                // employees change by the office's staff minus the branch's.
                if (heir && heir->GetAreaLevel(area) < 3 && !branches.empty()) {
                    if (leaving) leaving->AddBusyEmployees(staff);
                    SetStructureAt(area, anchor.x, anchor.y, branches.front() + 1);
                    heir->SetAreaLevel(area, 3);
                    CHistory entry;
                    entry.SetEnteredMarket(area);
                    heir->GetHistory().push_back(entry);
                    if (leaving)
                        leaving->AddBusyEmployees(
                            -GetStructureType(branches.front())->GetValueFigure());
                } else {
                    // Otherwise the office is removed, and the leaving company converts land and
                    // adds the office's staff to its busy employees.
                    SetStructureAt(area, anchor.x, anchor.y, 0);
                    if (leaving) {
                        leaving->ConvertLandToBuilding(area, -1);
                        leaving->AddBusyEmployees(staff);
                    }
                }
            }
            // The whole footprint passes to the successor, so a multi-cell structure never has
            // mixed owners.
            for (int cy = std::max(first.y, 0); cy <= anchor.y; ++cy)
                for (int cx = std::max(first.x, 0); cx <= anchor.x; ++cx)
                    a.SetCellOwner(cx, cy, successor + 1);
        }
}
