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
    : m_map(map),
      m_area(area),
      m_site(site),
      m_radius(std::max(radius, 0)),
      m_cells(static_cast<size_t>((2 * m_radius + 1) * (2 * m_radius + 1))) {}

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

CSiteLotValues::SCell* CSiteLotValues::StableCell(int x, int y) {
    if (!m_reusable || !m_trial || !m_keep) return nullptr;
    const int dx = x - m_site.x, dy = y - m_site.y;
    if (std::abs(dx) > m_radius || std::abs(dy) > m_radius) return nullptr;
    // The placed structure's own cells are new lots.
    if (InPlaced(x, y)) return nullptr;
    const size_t side = static_cast<size_t>(2 * m_radius + 1);
    SCell& cell =
        m_cells[static_cast<size_t>(dy + m_radius) * side + static_cast<size_t>(dx + m_radius)];
    // Outside the placed rectangle a reusable trial leaves the cell's layers
    // as they are with the pending constructions alone.
    if (!cell.known) {
        const CMapData& record = m_map.GetArea(m_area);
        cell.raw = record.GetStructureAt(x, y, 0);
        cell.anchor = record.GetAnchorCell(x, y);
    }
    // A covered cell reads its anchor's structure: it holds the same only
    // while the anchor lies outside the placed rectangle.
    if (cell.raw < 0 && (cell.raw != -1 || InPlaced(cell.anchor.x, cell.anchor.y))) return nullptr;
    if (!cell.known) {
        cell.type = m_map.GetCellStructureType(m_area, x, y, 0);
        cell.radius = cell.type ? std::max(cell.type->GetEffectRadius(), 0) : 0;
        cell.nearPending = m_trial->Touches(x, y, cell.radius, m_pendingCells);
        cell.known = true;
    }
    return &cell;
}

bool CSiteLotValues::TrialLots(int companies, std::vector<SLot>& lots, int placedOwner) {
    lots.clear();
    if (!m_reusable || !m_trial || !m_keep) return false;
    const CMapData& record = m_map.GetArea(m_area);
    const auto owners = record.Cells(CMapData::layerOwner);
    const auto structures = record.Cells(CMapData::layerStructure);
    // An owned cell with a structure's anchor or a cell it covers.
    auto ownerOfLot = [&](int x, int y) {
        const size_t i = record.CellIndex(x, y);
        const int owner = owners[i], number = structures[i];
        return owner >= 1 && owner <= companies && (number > 0 || number == -1) ? owner - 1 : -1;
    };
    const int x0 = std::max(m_site.x - m_radius, 0),
              x1 = std::min(m_site.x + m_radius, record.GetWidth() - 1);
    const int y0 = std::max(m_site.y - m_radius, 0),
              y1 = std::min(m_site.y + m_radius, record.GetHeight() - 1);
    // The placed rectangle was clear: outside it a trial changes no cell,
    // so the other lots are the same for every reusable trial.
    if (!m_lotsFound) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int owner = ownerOfLot(x, y);
                if (owner >= 0 && !InPlaced(x, y)) m_lots.push_back({x, y, owner});
            }
        m_lotsFound = true;
    }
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
    m_shapes.push_back({m_first, placed, {}, {}});
    FindTakenLots(before, companies, m_shapes.back());
    return &m_shapes.back();
}

const CSiteLotValues::SShapeLots* CSiteLotValues::UnlaidTakenLots(
    const std::vector<CVDoc::SOwnedLot>& before, int companies, int owner, uint64_t placed) {
    if (!m_reusable || !m_trial || !m_keep || owner < 0) return nullptr;
    if (const SShapeLots* kept = KeptShape(placed)) return kept;
    SShapeLots shape{m_first, placed, {}, {}};
    if (!FindTakenLots(before, companies, shape, owner)) return nullptr;
    m_shapes.push_back(std::move(shape));
    return &m_shapes.back();
}

const CSiteLotValues::SShapeLots* CSiteLotValues::KeptShape(uint64_t placed) const {
    for (const SShapeLots& shape : m_shapes)
        if (shape.first == m_first && shape.placed == placed) return &shape;
    return nullptr;
}

bool CSiteLotValues::LaidAs(CCellPoint first, uint64_t placed, int companies) const {
    uint64_t onMap = 0;
    return m_first == first && PlacedLots(companies, onMap) && onMap == placed;
}

bool CSiteLotValues::PlacedLotsStandAlone() const {
    if (!m_reusable || !m_trial) return false;
    const CBD* type = m_map.GetStructureType(m_number - 1);
    if (!type || StructureCode::StadiumKindOfCode(type->GetTypeCode()) >= 0) return false;
    return type->GetEffectRadius() <= 0 || type->GetEffect(m_number) == 0.0;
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

bool CSiteLotValues::Unaffected(const SCell& cell) const {
    if (!cell.type || StructureCode::StadiumKindOfCode(cell.type->GetTypeCode()) >= 0) return false;
    // A structure the lot's type has no effect for adds nothing to its
    // environment rating (each neighbour adds effect x weight, and the
    // weights do not depend on what stands there).
    return cell.type->GetEffectRadius() <= 0 || cell.type->GetEffect(m_number) == 0.0;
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

bool CSiteLotValues::Recalls(const STakenLot& lot, double& value) {
    m_asked = nullptr;
    if (lot.kept < 0) return false;
    SCell& cell = m_cells[static_cast<size_t>(lot.kept)];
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
