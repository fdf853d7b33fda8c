#pragma once
// A neighbour's weight in a structure's environment rating: 6 sqrt(2) less
// its distance, so that no cell 9 or more columns or rows away counts. The
// revenue and the site ratings ask for every owned cell each month, so the
// weights are worked out once: per radius, the neighbours that count, row
// by row, and the sum of their weights when none lies off the grid. The
// neighbours of a smaller radius are those of a larger one inside its box,
// in the same order.

#include <array>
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

private:
    CEnvironmentWeights();

    std::array<std::vector<SNeighbour>, kReach + 1> m_neighbours;
    std::array<double, kReach + 1> m_totals{};
};
