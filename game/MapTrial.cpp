/*
 * Records each grid cell's layers once before a trial changes it and copies both stadium lists on
 * request. Restore writes the recorded layers back and rebuilds a stadium list only when it
 * differs from its copy. Forget restores and then drops every record, so one object can run trial
 * after trial, and the destructor restores as well.
 */
#include "game/MapTrial.h"

#include <algorithm>
#include <cstdlib>

CMapTrial::CMapTrial(CMapData& area, bool keepStadiums) : m_area(area) {
    if (keepStadiums) KeepStadiumLists();
}

void CMapTrial::KeepStadiumLists() {
    // A second copy within one trial would replace the lists as they stood before the trial with
    // lists the trial may already have changed.
    if (m_stadiumsKept) return;
    for (int list = 0; list < 2; ++list) {
        std::vector<CCellPoint>& kept = m_stadiums[static_cast<size_t>(list)];
        kept.clear();
        for (int i = 0; i < m_area.GetStadiumCount(list); ++i)
            kept.push_back(m_area.GetPairListCell(list, i));
    }
    m_stadiumsKept = true;
}

void CMapTrial::Forget() {
    Restore();
    m_cells.clear();
    // Cleared so that the next trial's KeepStadiumLists copies the lists afresh.
    m_stadiumsKept = false;
}

void CMapTrial::Record(int x0, int y0, int x1, int y1) {
    // The rectangle is clipped to the grid: Record(-1, -1, 1, 1) on a 10 x 10 area records only
    // the four cells (0,0) to (1,1).
    for (int y = std::max(y0, 0); y <= std::min(y1, m_area.GetHeight() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, m_area.GetWidth() - 1); ++x) {
            // A trial touches a few footprints: a short list is searched
            // faster than a map of the area is made.
            if (std::any_of(m_cells.begin(), m_cells.end(),
                            [&](const SCell& c) { return c.x == x && c.y == y; }))
                continue;
            const size_t index = m_area.CellIndex(x, y);
            m_cells.push_back({x, y, index, m_area.GetCellLayers(index)});
        }
}

void CMapTrial::Restore() {
    // The recorded cells lie in the grid (Record clips), and a trial does
    // not resize it.
    for (const SCell& cell : m_cells) m_area.SetCellLayers(cell.index, cell.layers);
    if (!m_stadiumsKept) return;
    for (int list = 0; list < 2; ++list) {
        const auto& kept = m_stadiums[static_cast<size_t>(list)];
        // The count and each cell are compared in order, and an unchanged list is left untouched.
        bool same = m_area.GetStadiumCount(list) == static_cast<int>(kept.size());
        for (size_t i = 0; same && i < kept.size(); ++i)
            same = m_area.GetPairListCell(list, static_cast<int>(i)) == kept[i];
        if (same) continue;
        // A changed list is emptied from the front, then refilled in the kept order, so its order
        // matches the copy too.
        while (m_area.GetStadiumCount(list) > 0)
            m_area.RemoveStadiumCell(list, m_area.GetPairListCell(list, 0));
        for (const CCellPoint& cell : kept) m_area.AddStadiumCell(list, cell);
    }
}

bool CMapTrial::Touches(int x, int y, int distance) const {
    return Touches(x, y, distance, m_cells.size());
}

bool CMapTrial::Touches(int x, int y, int distance, size_t count) const {
    // A count above the recorded size is clamped. For example, with (5,5) recorded, Touches(7, 4,
    // 2) holds because |5-7| = 2 and |5-4| = 1.
    const auto end = m_cells.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_cells.size()));
    return std::any_of(m_cells.begin(), end, [&](const SCell& c) {
        return std::abs(c.x - x) <= distance && std::abs(c.y - y) <= distance;
    });
}
