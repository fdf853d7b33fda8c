#pragma once
// A trial change of one area's cells that is taken back exactly: every cell
// is recorded (all its layers) before its first change, and the stadium
// lists as they were; Restore puts the cells and the lists back, byte for
// byte, whatever was placed, removed or given away meanwhile.
//
// A trial that only changes owners, or places structures that are no
// stadiums on clear cells, leaves the stadium lists alone: made without
// them, it copies the lists only when told that they may change. One trial
// object may serve many trials one after another (Forget).

#include <array>
#include <cstddef>
#include <vector>

#include "model/CellPoint.h"
#include "model/MapData.h"

class CMapTrial {
public:
    // keepStadiums false: the lists are kept only from KeepStadiumLists on.
    explicit CMapTrial(CMapData& area, bool keepStadiums = true);
    ~CMapTrial() { Restore(); }
    CMapTrial(const CMapTrial&) = delete;
    CMapTrial& operator=(const CMapTrial&) = delete;

    // Records the cells of the rectangle (clipped to the grid) unless they
    // are recorded already; call before changing them.
    void Record(int x0, int y0, int x1, int y1);
    void Record(CCellPoint cell) { Record(cell.x, cell.y, cell.x, cell.y); }
    // Puts back every recorded cell and the stadium lists; the trial may go
    // on afterwards from the restored state.
    void Restore();
    // Records the stadium lists unless they are recorded already; call
    // before a change that may add or remove a stadium.
    void KeepStadiumLists();
    // Restore, then forgets what was recorded: the object starts a new
    // trial, keeping its room.
    void Forget();
    // Whether a recorded cell lies within distance (in rows or columns) of
    // the cell.
    bool Touches(int x, int y, int distance) const;
    // The same among the first `count` cells recorded.
    bool Touches(int x, int y, int distance, size_t count) const;
    size_t RecordedCount() const { return m_cells.size(); }

private:
    struct SCell {
        int x, y;
        size_t index;  // in the area's layers
        CMapData::CellLayers layers;
    };
    CMapData& m_area;
    std::vector<SCell> m_cells;
    std::array<std::vector<CCellPoint>, 2> m_stadiums;
    bool m_stadiumsKept = false;
};
