/*
 * Keeps, per area, per-cell tables of entries, buildable answers and lot values, and per-type year
 * terms, each made on first ask. Each area also keeps the inputs its tables were made from. The
 * first table an area makes notes those inputs; BeginPass compares them with the current ones and
 * clears all four tables of an area whose inputs changed. Rows of gains are handed out from fixed
 * blocks and neighbourhoods live in a deque, so their addresses survive a clearing.
 */
#include "game/SiteGains.h"

#include <algorithm>

#include "model/BD.h"
#include "model/MapData.h"
#include "model/MapDoc.h"

CSiteGains::CSiteGains(const CMapDoc& map, CInputs inputs)
    : m_map(map),
      m_typeCount(static_cast<size_t>(std::max(map.GetStructureTypeCount(), 0))),
      m_cells(static_cast<size_t>(std::max(map.GetAreaCount(), 0))),
      m_buildable(m_cells.size()),
      m_lotValues(m_cells.size()),
      m_yearTerms(m_cells.size()),
      m_inputs(std::move(inputs)),
      m_areaInputs(m_cells.size()) {
    // m_reach starts at 1 and becomes the largest effect radius of any type, capped at
    // CLotNeighbourhood::kReach; a null type is skipped.
    for (int t = 0; t < map.GetStructureTypeCount(); ++t)
        if (const CBD* type = map.GetStructureType(t))
            m_reach = std::max(m_reach, std::min(type->GetEffectRadius(), CLotNeighbourhood::kReach));
}

void CSiteGains::BeginPass() {
    // Dropped first: the last-cell shortcut may point into a table cleared below.
    m_lastEntry = nullptr;
    for (size_t area = 0; area < m_areaInputs.size(); ++area) {
        std::vector<int64_t>& kept = m_areaInputs[area];
        // An area with no inputs noted has no tables to drop.
        if (kept.empty() || kept == m_inputs(static_cast<int>(area))) continue;
        // The rows stay in their blocks (their places must not move) but
        // are found no more.
        m_cells[area].clear();
        m_buildable[area].clear();
        m_lotValues[area].clear();
        m_yearTerms[area].clear();
        // With the inputs cleared, the area's next table notes them afresh.
        kept.clear();
    }
}

void CSiteGains::TakeInputs(size_t area) {
    if (m_areaInputs[area].empty()) m_areaInputs[area] = m_inputs(static_cast<int>(area));
}

// Every per-cell table of an area is made whole, each entry `fresh`, on the
// area's first ask of the pass. An area's tables are made and dropped with
// its inputs, so the inputs are taken when a table is made.
template <typename T>
T* CSiteGains::CellEntry(std::vector<std::vector<T>>& table, int area, int x, int y,
                         const T& fresh) {
    if (area < 0 || area >= m_map.GetAreaCount()) return nullptr;
    const CMapData& record = m_map.GetArea(area);
    if (!record.IsInGrid(x, y)) return nullptr;
    std::vector<T>& cells = table[static_cast<size_t>(area)];
    // An empty table is made whole at once: a 40 by 30 area gives 1200 fresh entries.
    if (cells.empty()) {
        TakeInputs(static_cast<size_t>(area));
        cells.assign(
            static_cast<size_t>(record.GetWidth()) * static_cast<size_t>(record.GetHeight()), fresh);
    }
    return &cells[record.CellIndex(x, y)];
}

CSiteGains::SCellEntry* CSiteGains::FindCell(int area, CCellPoint cell) {
    SCellEntry* entry = CellEntry(m_cells, area, cell.x, cell.y, SCellEntry{});
    if (entry) {
        m_lastEntry = entry;
        m_lastArea = area;
        m_lastCell = cell;
    }
    return entry;
}

std::span<CSiteGains::SGain> CSiteGains::MakeRow(int area, CCellPoint cell) {
    SCellEntry* entry = Cell(area, cell);
    if (!entry || m_typeCount == 0) return {};
    if (!entry->row) {
        // m_rowsInBlock starts at kRowsPerBlock, so the first row makes the first block; each
        // block holds 64 rows of m_typeCount entries.
        if (m_rowsInBlock == kRowsPerBlock) {
            m_rowBlocks.push_back(std::make_unique<SGain[]>(kRowsPerBlock * m_typeCount));
            m_rowsInBlock = 0;
        }
        // With 10 types, the third row of a block (index 2) starts 20 entries into it.
        entry->row = m_rowBlocks.back().get() + m_rowsInBlock * m_typeCount;
        ++m_rowsInBlock;
    }
    return {entry->row, m_typeCount};
}

int8_t* CSiteGains::BuildableEntry(int area, int x, int y) {
    return CellEntry(m_buildable, area, x, y, int8_t{-1});
}

CSiteGains::SLotValue* CSiteGains::LotValue(int area, CCellPoint cell) {
    return CellEntry(m_lotValues, area, cell.x, cell.y, SLotValue{});
}

CSiteGains::SKeptYearTerms* CSiteGains::MakeYearTerms(int area, int type) {
    if (area < 0 || area >= m_map.GetAreaCount() || type < 0 ||
        static_cast<size_t>(type) >= m_typeCount)
        return nullptr;
    std::vector<SKeptYearTerms>& types = m_yearTerms[static_cast<size_t>(area)];
    // All the types are made at once and the inputs are noted, as CellEntry does for cells.
    if (types.empty()) {
        TakeInputs(static_cast<size_t>(area));
        types.resize(m_typeCount);
    }
    return &types[static_cast<size_t>(type)];
}
