#pragma once
// A neighbour's weight in a structure's environment rating: 6 sqrt(2) less
// its distance, so that no cell 9 or more columns or rows away counts. The
// revenue and the site ratings ask for every owned cell each month, so the
// weights are worked out once: per radius, the neighbours that count, row
// by row, and the sum of their weights when none lies off the grid. The
// neighbours of a smaller radius are those of a larger one inside its box,
// in the same order.

#include <array>
#include <cstddef>
#include <vector>

class CEnvironmentWeights {
public:
    static constexpr int kReach = 8;
    struct SNeighbour {
        int dx, dy;
        double weight;
    };

    static const CEnvironmentWeights& Get();

    // 1 <= r <= kReach.
    const std::vector<SNeighbour>& Neighbours(int r) const { return m_neighbours[r]; }
    double Total(int r) const { return m_totals[r]; }
    // The weight of the neighbour at the offset, null for an offset that
    // does not count at any radius (the cell itself, or too far away).
    const double* WeightAt(int dx, int dy) const {
        if (dx < -kReach || dx > kReach || dy < -kReach || dy > kReach) return nullptr;
        const double& weight = m_byOffset[static_cast<size_t>((dy + kReach) * kSide + dx + kReach)];
        return weight > 0.0 ? &weight : nullptr;
    }

private:
    CEnvironmentWeights();

    std::array<std::vector<SNeighbour>, kReach + 1> m_neighbours;
    std::array<double, kReach + 1> m_totals{};
    static constexpr int kSide = 2 * kReach + 1;
    // The widest radius' weights by offset, row by row; 0 for none.
    std::array<double, kSide * kSide> m_byOffset{};
};
