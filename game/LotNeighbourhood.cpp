#include "game/LotNeighbourhood.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "model/BD.h"
#include "model/MapData.h"

CLotNeighbourhood::CLotNeighbourhood(const CMapData& area, CCellPoint cell, CCellPoint first,
                                     CCellPoint last, int reach)
    : m_table(&CEnvironmentWeights::Get()),
      m_cell(cell),
      m_reach(std::clamp(reach, 1, kReach)),
      m_width(area.GetWidth()),
      m_height(area.GetHeight()),
      m_inside(std::min({cell.x, cell.y, m_width - 1 - cell.x, m_height - 1 - cell.y})) {
    m_edgeWeights.fill(std::nan(""));
    // Away from the grid's edges every neighbour's cell is the cell moved by
    // a fixed offset.
    const bool inside = m_inside >= m_reach;
    const auto structures = area.Cells(CMapData::layerStructure);
    const ptrdiff_t centre =
        area.IsInGrid(cell.x, cell.y) ? static_cast<ptrdiff_t>(area.CellIndex(cell.x, cell.y)) : 0;
    // The widest radius' list is made in the same room for every
    // neighbourhood of the thread: thousands are made a month.
    thread_local std::vector<SEntry> entries;
    entries.clear();
    for (const CEnvironmentWeights::SNeighbour& n : m_table->Neighbours(m_reach)) {
        const int x = cell.x + n.dx, y = cell.y + n.dy;
        if (!inside && !area.IsInGrid(x, y)) continue;
        if (x >= first.x && x <= last.x && y >= first.y && y <= last.y) continue;
        const size_t i = inside ? static_cast<size_t>(centre + n.dy * ptrdiff_t{m_width} + n.dx)
                                : area.CellIndex(x, y);
        // A covered cell is followed to its anchor.
        const int raw = structures[i];
        const int number = raw >= 0 ? raw : area.StructureNoAt(i);
        if (number != 0) entries.push_back({n.dx, n.dy, number, n.weight});
    }
    // Each radius' entries are the widest one's inside its box, in order.
    m_lists.reserve(entries.size() * static_cast<size_t>(m_reach));
    for (int r = 0; r <= m_reach; ++r) {
        m_starts[static_cast<size_t>(r)] = m_lists.size();
        for (const SEntry& entry : entries)
            if (r > 0 && std::abs(entry.dx) <= r && std::abs(entry.dy) <= r)
                m_lists.push_back(entry);
    }
    m_starts[static_cast<size_t>(m_reach) + 1] = m_lists.size();
}

double CLotNeighbourhood::EdgeWeights(int r) {
    double& weights = m_edgeWeights[static_cast<size_t>(r)];
    if (!std::isnan(weights)) return weights;
    weights = 0.0;
    for (const CEnvironmentWeights::SNeighbour& n : m_table->Neighbours(r)) {
        const int cx = m_cell.x + n.dx, cy = m_cell.y + n.dy;
        if (cx >= 0 && cy >= 0 && cx < m_width && cy < m_height) weights += n.weight;
    }
    return weights;
}

double CLotNeighbourhood::Rating(double sum, int r) {
    const double weights = Weights(r);
    if (weights <= 0.0) return 0.0;
    return std::clamp(sum / weights, -100.0, 500.0);
}

double CLotNeighbourhood::Rate(const CBD& type) {
    if (type.GetEffectRadius() <= 0) return 0.0;
    const int r = std::min(type.GetEffectRadius(), kReach);
    // The same sum in the same order as the map's rating: the neighbours
    // that hold a structure, row by row.
    double sum = 0.0;
    for (const SEntry& entry : Within(r)) sum += type.GetEffect(entry.number) * entry.weight;
    return Rating(sum, r);
}

double CLotNeighbourhood::RateWith(const CBD& type, CCellPoint first, CCellPoint last,
                                   int number) {
    if (type.GetEffectRadius() <= 0) return 0.0;
    const int r = std::min(type.GetEffectRadius(), kReach);
    const CEnvironmentWeights& table = *m_table;
    const double effect = type.GetEffect(number);
    // The rectangle's cells within the radius, as offsets from the cell.
    const int x0 = std::max(first.x - m_cell.x, -r), x1 = std::min(last.x - m_cell.x, r);
    const int y0 = std::max(first.y - m_cell.y, -r), y1 = std::min(last.y - m_cell.y, r);
    int py = x0 <= x1 ? y0 : y1 + 1, px = x0;
    double sum = 0.0;
    // Adds the rectangle's cells that come before row dy, column dx.
    auto addPlacedBefore = [&](int dy, int dx) {
        for (; py <= y1 && (py < dy || (py == dy && px < dx)); px = px < x1 ? px + 1 : (++py, x0))
            if (const double* weight = table.WeightAt(px, py)) sum += effect * *weight;
    };
    for (const SEntry& entry : Within(r)) {
        addPlacedBefore(entry.dy, entry.dx);
        sum += type.GetEffect(entry.number) * entry.weight;
    }
    addPlacedBefore(r + 1, 0);
    return Rating(sum, r);
}
