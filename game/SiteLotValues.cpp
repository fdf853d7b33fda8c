#include "game/SiteLotValues.h"

#include <algorithm>
#include <cstdlib>

#include "game/MapTrial.h"
#include "game/ReuseCheck.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/StructureCodes.h"

CSiteLotValues::CSiteLotValues(const CMapDoc& map, int area, CCellPoint site, int radius)
    : m_map(map) {
    Reset(area, site, radius);
}

void CSiteLotValues::Reset(int area, CCellPoint site, int radius) {
    m_area = area;
    m_site = site;
    m_radius = std::max(radius, 0);
    const size_t cells = static_cast<size_t>((2 * m_radius + 1) * (2 * m_radius + 1));
    ++m_stamp;
    // A stamp of 0 is no site's; after a wrap every entry is cleared.
    if (m_cells.size() != cells || m_stamp == 0) {
        m_cells.assign(cells, SCell{});
        m_stamp = 1;
    }
    m_trial = nullptr;
    m_pendingCells = 0;
    m_number = 0;
    m_first = {};
    m_reusable = false;
    m_lots.clear();
    m_lotsFound = false;
    m_beforeCells.clear();
    m_lotCells.clear();
    m_lotCellsFound = false;
    m_asked = nullptr;
    m_keep = true;
    m_shapeCount = 0;
    m_standings.clear();
}

void CSiteLotValues::BeginTrial(const CMapTrial& trial, int number, CCellPoint first,
                                bool reusable) {
    m_trial = &trial;
    // The trial has recorded the pending constructions' cells so far.
    m_pendingCells = trial.RecordedCount();
    m_number = number;
    m_first = first;
    m_reusable = reusable;
    m_asked = nullptr;
}

bool CSiteLotValues::InPlaced(int x, int y) const {
    return x >= m_first.x && x <= m_site.x && y >= m_first.y && y <= m_site.y;
}

CSiteLotValues::SCell* CSiteLotValues::BoxCell(int x, int y) {
    if (!m_reusable || !m_trial || !m_keep) return nullptr;
    const int dx = x - m_site.x, dy = y - m_site.y;
    if (std::abs(dx) > m_radius || std::abs(dy) > m_radius) return nullptr;
    const size_t side = static_cast<size_t>(2 * m_radius + 1);
    SCell& cell =
        m_cells[static_cast<size_t>(dy + m_radius) * side + static_cast<size_t>(dx + m_radius)];
    if (cell.stamp != m_stamp) {
        cell = SCell{};
        const CMapData& record = m_map.GetArea(m_area);
        cell.raw = record.GetStructureAt(x, y, 0);
        cell.anchor = record.GetAnchorCell(x, y);
        cell.type = m_map.GetCellStructureType(m_area, x, y, 0);
        cell.stadium =
            cell.type && StructureCode::StadiumKindOfCode(cell.type->GetTypeCode()) >= 0;
        cell.radius = cell.type ? std::max(cell.type->GetEffectRadius(), 0) : 0;
        cell.nearPending = m_trial->Touches(x, y, cell.radius, m_pendingCells);
        cell.stamp = m_stamp;
    }
    // A covered cell whose anchor lies off the grid stands for no structure
    // the trials can keep.
    return cell.raw < -1 ? nullptr : &cell;
}

bool CSiteLotValues::StableOutside(const SCell& cell, int x, int y) const {
    // A covered cell reads its anchor's structure: it holds the same only
    // while the anchor lies outside the placed rectangle.
    return !InPlaced(x, y) && (cell.raw != -1 || !InPlaced(cell.anchor.x, cell.anchor.y));
}

CSiteLotValues::SCell* CSiteLotValues::StableCell(int x, int y) {
    // The placed structure's own cells are new lots; the layers of a cell
    // of the rectangle are the trial's and are not read.
    if (InPlaced(x, y)) return nullptr;
    // Outside the placed rectangle a reusable trial leaves the cell's layers
    // as they are with the pending constructions alone.
    SCell* cell = BoxCell(x, y);
    return cell && StableOutside(*cell, x, y) ? cell : nullptr;
}

namespace {

// The owner (company index) of an owned cell with a structure's anchor or
// a cell it covers; -1 for a cell that is no lot.
int OwnerOfLot(const CMapData& record, int companies, int x, int y) {
    const size_t i = record.CellIndex(x, y);
    const int owner = record.Cells(CMapData::layerOwner)[i];
    const int number = record.Cells(CMapData::layerStructure)[i];
    return owner >= 1 && owner <= companies && (number > 0 || number == -1) ? owner - 1 : -1;
}

}  // namespace

CSiteLotValues::SBox CSiteLotValues::Box() const {
    const CMapData& record = m_map.GetArea(m_area);
    return {std::max(m_site.x - m_radius, 0), std::min(m_site.x + m_radius, record.GetWidth() - 1),
            std::max(m_site.y - m_radius, 0),
            std::min(m_site.y + m_radius, record.GetHeight() - 1)};
}

const std::vector<CSiteLotValues::SLot>& CSiteLotValues::SiteLots(int companies) {
    // The placed rectangle was clear: outside it a trial changes no cell,
    // so the other lots are the same for every reusable trial.
    if (!m_lotsFound) {
        const CMapData& record = m_map.GetArea(m_area);
        const SBox box = Box();
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) {
                const int owner = OwnerOfLot(record, companies, x, y);
                if (owner >= 0 && !InPlaced(x, y)) m_lots.push_back({x, y, owner});
            }
        m_lotsFound = true;
    }
    return m_lots;
}

bool CSiteLotValues::TrialLots(int companies, std::vector<SLot>& lots, int placedOwner) {
    lots.clear();
    if (!m_reusable || !m_trial || !m_keep) return false;
    const CMapData& record = m_map.GetArea(m_area);
    auto ownerOfLot = [&](int x, int y) { return OwnerOfLot(record, companies, x, y); };
    const SBox box = Box();
    const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
    SiteLots(companies);
    // The placed structure's cells go in among them, row by row.
    auto placedLotsUpTo = [&](int& py, int& px, int y, int x) {
        for (; py <= std::min(m_site.y, y1); ++py, px = std::max(m_first.x, x0)) {
            for (; px <= std::min(m_site.x, x1); ++px) {
                if (py > y || (py == y && px > x)) return;
                const int owner = placedOwner >= 0 ? placedOwner : ownerOfLot(px, py);
                if (owner >= 0) lots.push_back({px, py, owner});
            }
        }
    };
    int py = std::max(m_first.y, y0), px = std::max(m_first.x, x0);
    for (const SLot& lot : m_lots) {
        placedLotsUpTo(py, px, lot.y, lot.x);
        lots.push_back(lot);
    }
    placedLotsUpTo(py, px, y1, x1);
    // A trial that is not laid cannot be compared with the map.
    CReuseCheck* check = placedOwner < 0 ? CReuseCheck::Active() : nullptr;
    if (check) {
        // The slow way: every owned lot of the box, row by row.
        std::vector<SLot> every;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (const int owner = ownerOfLot(x, y); owner >= 0) every.push_back({x, y, owner});
        const bool same = std::equal(every.begin(), every.end(), lots.begin(), lots.end(),
                                     [](const SLot& a, const SLot& b) {
                                         return a.x == b.x && a.y == b.y && a.owner == b.owner;
                                     });
        check->Compare(CReuseCheck::eLOT_LIST, same, "a site's kept list of lots");
    }
    return true;
}

bool CSiteLotValues::FindTakenLots(const std::vector<CVDoc::SOwnedLot>& before, int companies,
                                   SShapeLots& lots, int placedOwner) {
    lots.before.clear();
    lots.after.clear();
    // A trial that is not laid takes the placed cells and the stable cells
    // its rectangle or a pending construction is within reach of; without a
    // trial on the map no other cell can be judged.
    auto takes = [&](int x, int y) {
        if (placedOwner < 0) return int{Takes(x, y)};
        if (const SCell* cell = StableCell(x, y)) return int{TakesStable(*cell, x, y)};
        return InPlaced(x, y) ? 1 : -1;
    };
    for (size_t i = 0; i < before.size(); ++i) {
        const int taken = takes(before[i].x, before[i].y);
        if (taken < 0) return false;
        if (taken) lots.before.push_back(static_cast<uint32_t>(i));
    }
    TrialLots(companies, m_listing, placedOwner);
    for (const SLot& lot : m_listing) {
        const int takesLot = takes(lot.x, lot.y);
        if (takesLot < 0) return false;
        if (!takesLot) continue;
        STakenLot& taken = lots.after.emplace_back();
        static_cast<SLot&>(taken) = lot;
        taken.placed = InPlaced(lot.x, lot.y);
        if (const SCell* cell = StableCell(lot.x, lot.y))
            taken.kept = static_cast<int32_t>(cell - m_cells.data());
    }
    return true;
}

bool CSiteLotValues::PlacedLots(int companies, uint64_t& placed) const {
    const CMapData& record = m_map.GetArea(m_area);
    const auto owners = record.Cells(CMapData::layerOwner);
    const auto structures = record.Cells(CMapData::layerStructure);
    placed = 0;
    int bit = 0;
    for (int y = std::max(m_first.y, 0); y <= std::min(m_site.y, record.GetHeight() - 1); ++y)
        for (int x = std::max(m_first.x, 0); x <= std::min(m_site.x, record.GetWidth() - 1);
             ++x, ++bit) {
            if (bit >= 64) return false;
            const size_t i = record.CellIndex(x, y);
            const int owner = owners[i], number = structures[i];
            if (owner >= 1 && owner <= companies && (number > 0 || number == -1))
                placed |= uint64_t{1} << bit;
        }
    return true;
}

const CSiteLotValues::SShapeLots* CSiteLotValues::TakenLots(
    const std::vector<CVDoc::SOwnedLot>& before, int companies) {
    uint64_t placed = 0;
    if (!m_reusable || !m_trial || !m_keep || !PlacedLots(companies, placed)) return nullptr;
    if (const SShapeLots* kept = KeptShape(placed)) {
        const SShapeLots& shape = *kept;
        if (CReuseCheck* check = CReuseCheck::Active()) {
            SShapeLots again;
            FindTakenLots(before, companies, again);
            const bool same =
                again.before == shape.before &&
                std::equal(again.after.begin(), again.after.end(), shape.after.begin(),
                           shape.after.end(), [](const STakenLot& a, const STakenLot& b) {
                               return a.x == b.x && a.y == b.y && a.owner == b.owner &&
                                      a.placed == b.placed && a.kept == b.kept;
                           });
            check->Compare(CReuseCheck::eLOT_LIST, same, "a footprint shape's kept lots");
        }
        return kept;
    }
    SShapeLots& shape = NextShape(placed);
    FindTakenLots(before, companies, shape);
    ++m_shapeCount;
    return &shape;
}

const CSiteLotValues::SShapeLots* CSiteLotValues::UnlaidTakenLots(
    const std::vector<CVDoc::SOwnedLot>& before, int companies, int owner, uint64_t placed) {
    if (!m_reusable || !m_trial || !m_keep || owner < 0) return nullptr;
    if (const SShapeLots* kept = KeptShape(placed)) return kept;
    SShapeLots& shape = NextShape(placed);
    if (!FindUnlaidTakenLots(before, companies, shape, owner) &&
        !FindTakenLots(before, companies, shape, owner))
        return nullptr;
    ++m_shapeCount;
    return &shape;
}

void CSiteLotValues::FindLotCells(const std::vector<CVDoc::SOwnedLot>& before, int companies) {
    if (m_lotCellsFound && m_beforeCells.size() == before.size()) return;
    auto place = [this](int x, int y) {
        const SCell* cell = BoxCell(x, y);
        return cell ? static_cast<int32_t>(cell - m_cells.data()) : int32_t{-1};
    };
    m_beforeCells.clear();
    for (const CVDoc::SOwnedLot& lot : before) m_beforeCells.push_back(place(lot.x, lot.y));
    // With no pending construction laid, the site's lots are the lots
    // before any trial (which lists the lots of the box as the map stands,
    // in the same order); the checking mode compares them with the map
    // when a trial is laid.
    if (!m_lotsFound) {
        m_lots.clear();
        for (const CVDoc::SOwnedLot& lot : before) m_lots.push_back({lot.x, lot.y, lot.owner});
        m_lotsFound = true;
        m_lotCells = m_beforeCells;
    } else {
        m_lotCells.clear();
        for (const SLot& lot : SiteLots(companies)) m_lotCells.push_back(place(lot.x, lot.y));
    }
    m_lotCellsFound = true;
}

// The same lists as FindTakenLots for a trial not laid, whose rectangle is
// clear: a lot's cell lies outside it, so whether the cell is stable does
// not depend on the rectangle, and its entry is found once for the site.
// A lot for which that does not hold leaves the lists to FindTakenLots.
bool CSiteLotValues::FindUnlaidTakenLots(const std::vector<CVDoc::SOwnedLot>& before,
                                         int companies, SShapeLots& lots, int owner) {
    FindLotCells(before, companies);
    lots.before.clear();
    lots.after.clear();
    // The entry of a lot's cell, null when FindTakenLots must judge it.
    auto stable = [this](int32_t place, int x, int y) -> const SCell* {
        if (place < 0) return nullptr;
        const SCell& cell = m_cells[static_cast<size_t>(place)];
        return StableOutside(cell, x, y) ? &cell : nullptr;
    };
    for (size_t i = 0; i < before.size(); ++i) {
        const SCell* cell = stable(m_beforeCells[i], before[i].x, before[i].y);
        if (!cell) return false;
        if (TakesStable(*cell, before[i].x, before[i].y))
            lots.before.push_back(static_cast<uint32_t>(i));
    }
    // The placed cells of the box go in among the site's lots, row by row;
    // every one is taken.
    const SBox box = Box();
    const int px0 = std::max(m_first.x, box.x0), px1 = std::min(m_site.x, box.x1);
    const int py1 = std::min(m_site.y, box.y1);
    int py = std::max(m_first.y, box.y0), px = px0;
    auto placedUpTo = [&](int y, int x) {
        for (; py <= py1 && (py < y || (py == y && px < x)); px = px < px1 ? px + 1 : (++py, px0))
            if (px0 <= px1) {
                STakenLot& taken = lots.after.emplace_back();
                static_cast<SLot&>(taken) = {px, py, owner};
                taken.placed = true;
            }
    };
    const std::vector<SLot>& site = SiteLots(companies);
    for (size_t j = 0; j < site.size(); ++j) {
        const SLot& lot = site[j];
        const SCell* cell = stable(m_lotCells[j], lot.x, lot.y);
        if (!cell) return false;
        placedUpTo(lot.y, lot.x);
        if (!TakesStable(*cell, lot.x, lot.y)) continue;
        STakenLot& taken = lots.after.emplace_back();
        static_cast<SLot&>(taken) = lot;
        taken.kept = static_cast<int32_t>(cell - m_cells.data());
    }
    placedUpTo(box.y1 + 1, 0);
    return true;
}

const CSiteLotValues::SShapeLots* CSiteLotValues::KeptShape(uint64_t placed) const {
    for (size_t i = 0; i < m_shapeCount; ++i)
        if (m_shapes[i].first == m_first && m_shapes[i].placed == placed) return &m_shapes[i];
    return nullptr;
}

// The slots of the shapes of an earlier site are used again, with the room
// their lists have.
CSiteLotValues::SShapeLots& CSiteLotValues::NextShape(uint64_t placed) {
    if (m_shapeCount == m_shapes.size()) m_shapes.emplace_back();
    SShapeLots& shape = m_shapes[m_shapeCount];
    shape.first = m_first;
    shape.placed = placed;
    shape.before.clear();
    shape.after.clear();
    return shape;
}

bool CSiteLotValues::LaidAs(CCellPoint first, uint64_t placed, int companies) const {
    uint64_t onMap = 0;
    return m_first == first && PlacedLots(companies, onMap) && onMap == placed;
}

bool CSiteLotValues::PlacedLotsStandAlone() {
    if (!m_reusable || !m_trial || m_number < 1) return false;
    // A type's answer is kept for the object's life: the map's types stay
    // as they are.
    const size_t n = static_cast<size_t>(m_number);
    if (n >= m_standAlone.size()) m_standAlone.resize(n + 1, -1);
    int8_t& standAlone = m_standAlone[n];
    if (standAlone < 0) {
        const CBD* type = m_map.GetStructureType(m_number - 1);
        standAlone = type && StructureCode::StadiumKindOfCode(type->GetTypeCode()) < 0 &&
                     (type->GetEffectRadius() <= 0 || type->GetEffect(m_number) == 0.0);
    }
    return standAlone != 0;
}

bool CSiteLotValues::TakesStable(const SCell& cell, int x, int y) const {
    const int d = cell.radius;
    return cell.nearPending ||
           (x >= m_first.x - d && x <= m_site.x + d && y >= m_first.y - d && y <= m_site.y + d);
}

bool CSiteLotValues::Takes(int x, int y) {
    if (const SCell* cell = StableCell(x, y)) return TakesStable(*cell, x, y);
    const CBD* type = m_map.GetCellStructureType(m_area, x, y, 0);
    return m_trial && m_trial->Touches(x, y, type ? std::max(type->GetEffectRadius(), 0) : 0);
}

int32_t* CSiteLotValues::StandingEntry(int x, int y) {
    SCell* cell = StableCell(x, y);
    return cell ? &cell->standing : nullptr;
}

bool CSiteLotValues::Recalls(int x, int y, double& value) {
    m_asked = nullptr;
    SCell* cell = StableCell(x, y);
    return cell && RecallsCell(*cell, x, y, value);
}

bool CSiteLotValues::RecallsTaken(const STakenLot& lot, SCell& cell, double& value) {
    if (CReuseCheck* check = CReuseCheck::Active())
        check->Compare(CReuseCheck::eLOT_LIST, &cell == StableCell(lot.x, lot.y),
                       "a shape's kept cell of a lot");
    return RecallsCell(cell, lot.x, lot.y, value);
}

bool CSiteLotValues::RecallsCell(SCell& cell, int x, int y, double& value) {
    if (!Unaffected(cell)) return false;
    if (cell.hasValue) {
        value = cell.value;
        CReuseCheck* check = CReuseCheck::Active();
        if (check && m_worker)
            check->Compare(CReuseCheck::eLOT_VALUE, CReuseCheck::SameBits(value, m_worker(x, y)),
                           "a site's kept lot value");
        return true;
    }
    m_asked = &cell;
    return false;
}

void CSiteLotValues::Note(int, int, double value) {
    // The listing tells of the lot it asked about last.
    if (m_asked) {
        m_asked->value = value;
        m_asked->hasValue = true;
    }
    m_asked = nullptr;
}
