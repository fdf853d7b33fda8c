/*
 * Builds the neighbour tables once, inside the function-local static that Get creates on first
 * use. For each radius it walks the box row by row and keeps the offsets with positive weight. It
 * then fills the offset lookup from the widest radius.
 */
#include "model/EnvironmentWeights.h"

#include <cmath>

CEnvironmentWeights::CEnvironmentWeights() {
    const double reach = 6.0 * std::sqrt(2.0);
    for (int r = 1; r <= kReach; ++r) {
        double total = 0.0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                // The weight of (8, 0) is about 0.49, so it counts; (8, 8) lies about 11.3 away
                // and is dropped.
                const double weight = reach - std::hypot(double(dx), double(dy));
                if ((dx == 0 && dy == 0) || weight <= 0.0) continue;
                m_neighbours[r].push_back({dx, dy, weight});
                total += weight;
            }
        m_totals[r] = total;
    }
    for (const SNeighbour& n : m_neighbours[kReach])
        m_byOffset[static_cast<size_t>((n.dy + kReach) * kSide + n.dx + kReach)] = n.weight;
}

const CEnvironmentWeights& CEnvironmentWeights::Get() {
    static const CEnvironmentWeights weights;
    return weights;
}
