#pragma once
// The structures around one cell as a lot's environment rating reads them
// (CMapDoc::RateStructureEnvironment), listed once so that the rating of
// many structure types placed on that cell walks only the cells that hold
// a structure. The computer player rates every type it tries at a site by
// the lots the type would make there: the cells around stay as they are
// from one type to the next, only the type's effects differ.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "model/CellPoint.h"
#include "model/EnvironmentWeights.h"

class CBD;
class CMapData;

class CLotNeighbourhood {
public:
    // Lists the structures within `reach` rows and columns of the cell (at
    // most the weights' reach) as the area stands, leaving out the rectangle
    // first..last: the caller knows that the map the list stands for has
    // no structure there. Only types whose effect radius is within the
    // reach may be rated: the map's widest radius lists all that any type
    // reads, and most maps' radii are far below the weights' reach.
    CLotNeighbourhood(const CMapData& area, CCellPoint cell, CCellPoint first, CCellPoint last,
                      int reach = kReach);
    static constexpr int kReach = CEnvironmentWeights::kReach;

    // The environment rating of a structure of the type on the cell, to
    // the last bit the map's own but for the sign of a zero (a rectangle
    // cell left out adds no effect, the rating is used as 100 + rating).
    double Rate(const CBD& type);
    // The rating of a structure of the type on the cell when every cell of
    // the rectangle first..last, which the list leaves out, holds structure
    // `number` (a placed structure's anchor and the cells it covers): the
    // rectangle's cells go in among the listed ones in the map's order, so
    // the sum is the map's to the last bit but for the sign of a zero.
    double RateWith(const CBD& type, CCellPoint first, CCellPoint last, int number);

private:
    struct SEntry {
        int dx, dy, number;
        double weight;
    };
    // The entries within radius r, in the weights' order.
    std::span<const SEntry> Within(int r) const {
        const size_t i = static_cast<size_t>(std::min(r, m_reach));
        return {m_lists.data() + m_starts[i], m_starts[i + 1] - m_starts[i]};
    }
    // The sum of the weights of the radius' neighbours on the grid, in
    // their order.
    double Weights(int r) {
        if (r <= m_inside) return m_table->Total(r);
        return EdgeWeights(r);
    }
    double EdgeWeights(int r);
    // The rating from the sum of the effects times the weights.
    double Rating(double sum, int r);

    const CEnvironmentWeights* m_table;
    CCellPoint m_cell;
    int m_reach;
    int m_width, m_height;
    // The widest radius whose neighbours all lie on the grid.
    int m_inside;
    // The entries within each radius 1..m_reach, one list after another:
    // radius r's are m_lists[m_starts[r]] up to m_lists[m_starts[r + 1]].
    std::vector<SEntry> m_lists;
    std::array<size_t, kReach + 2> m_starts{};
    // Weights of a radius that reaches past the grid's edge; NaN while not
    // worked out.
    std::array<double, kReach + 1> m_edgeWeights;
};
