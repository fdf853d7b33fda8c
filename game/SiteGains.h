#pragma once
// What placing each structure type at a site gains, kept for the
// construction planning passes of one company's turn. During a pass nothing
// changes the map, its owners or the company's plans (every trial is taken
// back exactly), so the gain of a type at a site is the same each time the
// pass tries it: the passes draw the same areas and sites again and again,
// and only the first try works the lots out. Between two passes the turn's
// orders may change what a gain reads: each area's entries are kept with
// the inputs they were worked out from (CSiteGainInputs), and a pass that
// finds an area's inputs changed starts that area afresh. The draws around
// a trial (the owners' consent and the varied gain) do not depend on the
// gain and are made afresh each time.
//
// The pass also keeps the lots of the structures it places. A lot of the
// placed structure is worth the same in every trial whose clear rectangle
// holds it, when the type has no effect on its own kind: its environment
// then counts only the cells outside the rectangle, which hold what they
// hold with the pending constructions laid (the rectangle's other cells add
// exactly nothing), and its price, owner and type are the same. Sites next
// to one another share the cells of their rectangles.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/LotFigures.h"
#include "game/LotNeighbourhood.h"
#include "model/CellPoint.h"

class CMapDoc;

class CSiteGains {
public:
    // What the pass knows of one structure type at one cell.
    struct SGain {
        enum class EState : uint8_t {
            unknown,  // not worked out yet
            unlaid,   // the pending constructions could not be laid
            known,
        };
        EState state = EState::unknown;
        // The lot of the type placed over the cell, see above.
        bool placedKnown = false;
        double gain = 0.0;
        double placedValue = 0.0;
    };

    // inputs: what the gains in an area read, as the game stands.
    using CInputs = std::function<std::vector<int64_t>(int area)>;
    CSiteGains(const CMapDoc& map, CInputs inputs);

    // How far from a cell the effects of the map's structure types reach:
    // the neighbourhoods list that far (CLotNeighbourhood's reach).
    int Reach() const { return m_reach; }

    // Starts a pass: every area whose inputs changed since its entries were
    // made loses them.
    void BeginPass();

    // The cell's entries, one per structure type in table order, all
    // unknown on the first ask; empty for a cell off the area's grid. The
    // row stays where it is while the object lives.
    std::span<SGain> Row(int area, CCellPoint cell) {
        // A placed structure's lots ask for their rows one after another:
        // a made row of the last cell is answered inline.
        if (m_lastEntry && m_lastEntry->row && area == m_lastArea && cell == m_lastCell)
            return {m_lastEntry->row, m_typeCount};
        return MakeRow(area, cell);
    }

    // Whether the company may build on the cell, asked of `check` once per
    // cell in the pass; a cell off the grid is asked every time. reused:
    // the answer was kept.
    template <typename Check>
    bool Buildable(int area, int x, int y, Check check, bool& reused) {
        int8_t* kept = BuildableEntry(area, x, y);
        reused = kept && *kept >= 0;
        if (!kept) return check();
        if (*kept < 0) *kept = check() ? 1 : 0;
        return *kept != 0;
    }

    // A lot's value as the map stands, without a trial laid: the same for
    // every site of the pass whose lots it is among. Null for a cell off
    // the area's grid.
    struct SLotValue {
        bool known = false;
        double value = 0.0;
    };
    SLotValue* LotValue(int area, CCellPoint cell);

    // The structures around the cell with the pending constructions laid,
    // listed by `make` (which returns a CLotNeighbourhood) on the first ask
    // of the pass; null for a cell off the area's grid. It stays where it
    // is while the object lives.
    template <typename Make>
    CLotNeighbourhood* Neighbourhood(int area, CCellPoint cell, Make make) {
        SCellEntry* entry = Cell(area, cell);
        if (!entry) return nullptr;
        if (!entry->neighbourhood) entry->neighbourhood = &m_neighbourhoods.emplace_back(make());
        return entry->neighbourhood;
    }

    // The price of the cell's land with no structure on it (see CMapDoc::
    // GetLandPriceUnder), asked of `make` on the first ask of the pass; the
    // land's type and value do not change during a pass, and a trial
    // changes only structures and owners. -1 for a cell off the grid.
    template <typename Make>
    int LandPrice(int area, CCellPoint cell, Make make) {
        SCellEntry* entry = Cell(area, cell);
        if (!entry) return -1;
        if (entry->landPrice == kUnknownPrice) entry->landPrice = make();
        return entry->landPrice;
    }

    // Whether a team has its home field on the cell, asked of `find` on
    // the first ask of the pass (the leagues' homes are among the area's
    // inputs). False for a cell off the grid.
    template <typename Find>
    bool HomeField(int area, CCellPoint cell, Find find) {
        SCellEntry* entry = Cell(area, cell);
        if (!entry) return false;
        if (entry->homeField < 0) entry->homeField = find() ? 1 : 0;
        return entry->homeField != 0;
    }

    // The year terms of the company's own lots of structure type `type` in
    // the area (see CLotFigures::SYearTerms), made by `make` on the first
    // ask of the pass: they read the company's grades and salary terms,
    // which the area's inputs hold. Null for an area or type out of range.
    template <typename Make>
    const CLotFigures::SYearTerms* OwnYearTerms(int area, int type, Make make) {
        SKeptYearTerms* kept = YearTermsEntry(area, type);
        if (!kept) return nullptr;
        if (!kept->known) {
            kept->terms = make();
            kept->known = true;
        }
        return &kept->terms;
    }

private:
    struct SKeptYearTerms {
        bool known = false;
        CLotFigures::SYearTerms terms;
    };
    SKeptYearTerms* YearTermsEntry(int area, int type) {
        const size_t a = static_cast<size_t>(area), t = static_cast<size_t>(type);
        if (a < m_yearTerms.size() && t < m_yearTerms[a].size()) return &m_yearTerms[a][t];
        return MakeYearTerms(area, type);
    }
    // YearTermsEntry for an area whose entries are not made yet (or out
    // of range).
    SKeptYearTerms* MakeYearTerms(int area, int type);
    // Row for a cell whose row is not at hand.
    std::span<SGain> MakeRow(int area, CCellPoint cell);
    // The cell's entry in a per-area, per-cell table; null for a cell off
    // the area's grid.
    template <typename T>
    T* CellEntry(std::vector<std::vector<T>>& table, int area, int x, int y, const T& fresh);
    // What the pass keeps of one cell: its row and its neighbourhood (null
    // while none), its land price, whether it is a home field (-1 while not
    // known).
    static constexpr int32_t kUnknownPrice = INT32_MIN;
    struct SCellEntry {
        SGain* row = nullptr;
        CLotNeighbourhood* neighbourhood = nullptr;
        int32_t landPrice = kUnknownPrice;
        int8_t homeField = -1;
    };
    // A placed lot's row, neighbourhood and land price are asked one after
    // another: the last cell's entry is kept (an area's table stays where
    // it is until BeginPass drops it).
    SCellEntry* Cell(int area, CCellPoint cell) {
        if (m_lastEntry && area == m_lastArea && cell == m_lastCell) return m_lastEntry;
        return FindCell(area, cell);
    }
    SCellEntry* FindCell(int area, CCellPoint cell);
    // -1 while not known.
    int8_t* BuildableEntry(int area, int x, int y);
    // Notes the area's inputs with its first entry of a pass.
    void TakeInputs(size_t area);

    const CMapDoc& m_map;
    size_t m_typeCount;
    int m_reach = 1;
    // Per area, per cell.
    std::vector<std::vector<SCellEntry>> m_cells;
    SCellEntry* m_lastEntry = nullptr;
    int m_lastArea = -1;
    CCellPoint m_lastCell;
    // The rows, made in blocks of kRowsPerBlock that stay where they are;
    // the last block has m_rowsInBlock of them in use.
    static constexpr size_t kRowsPerBlock = 64;
    std::vector<std::unique_ptr<SGain[]>> m_rowBlocks;
    size_t m_rowsInBlock = kRowsPerBlock;
    // Per area, per cell: whether the company may build there, or -1.
    std::vector<std::vector<int8_t>> m_buildable;
    // Per area, per cell: the lot's value without a trial, when known.
    std::vector<std::vector<SLotValue>> m_lotValues;
    std::deque<CLotNeighbourhood> m_neighbourhoods;
    // Per area, per structure type: the company's year terms, when known.
    std::vector<std::vector<SKeptYearTerms>> m_yearTerms;
    CInputs m_inputs;
    // Per area: the inputs its entries were made from; empty while it has
    // none.
    std::vector<std::vector<int64_t>> m_areaInputs;
};
