#pragma once
// The owned lots near one site while the structure types are tried there
// one after another. Each trial lays the company's pending constructions
// and one type on the map. A lot that the tried structure has no effect on
// (and that is not a stadium, whose draw is rated from its surroundings)
// is worth what it is worth with the pending constructions alone: that
// value is worked out once for the site and kept for the other trials.
// What a lot's cell holds, and whether a pending construction lies within
// its effect radius, is likewise looked up once for the site, and so is
// the standing of a lot that a trial changes only around (CVDoc::
// SLotStanding): its cell, type and owner stay as they are.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "game/ReuseCheck.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/CellPoint.h"

class CMapTrial;

class CSiteLotValues final : public CVDoc::ILotSelection {
public:
    CSiteLotValues(const CMapDoc& map, int area, CCellPoint site, int radius);
    // Starts afresh for another site of the same map, keeping the room of
    // the lists (a turn tries tens of thousands of sites).
    void Reset(int area, CCellPoint site, int radius);

    // Nothing is kept between trials: every lot is listed and worked out
    // (the slow way of the checking mode).
    void KeepNothing() { m_keep = false; }
    // Works a lot's value out as the map stands; the checking mode compares
    // each kept value with it.
    void SetWorker(std::function<double(int x, int y)> worker) { m_worker = std::move(worker); }

    // Starts a trial that has laid the pending constructions and is about
    // to place structure number `number` on the rectangle first..site.
    // reusable: the rectangle holds no structure with the pending
    // constructions laid, so placing the type changes the map only there.
    void BeginTrial(const CMapTrial& trial, int number, CCellPoint first, bool reusable);

    // A lot of a trial's listing: its cell and owner (company index).
    struct SLot {
        int x, y, owner;
    };
    // A lot a trial of a footprint shape takes, with what the shape's
    // trials share of it: whether it is a cell of the placed rectangle,
    // and the place of its kept entry (a cell outside the rectangle that
    // the trials leave as it is), -1 for none.
    struct STakenLot : SLot {
        bool placed = false;
        int32_t kept = -1;
    };
    // The owned lots with a structure within the radius of the site, row by
    // row, for a reusable trial: the site's lots with the pending
    // constructions laid (found once for the site) and the placed
    // structure's cells. False for a trial that is not reusable.
    // placedOwner: for a trial that is not laid on the map, the company
    // whose lots every placed cell becomes; -1: read from the map.
    bool TrialLots(int companies, std::vector<SLot>& lots, int placedOwner = -1);

    // The lots a reusable trial changes, found once for each footprint
    // shape tried at the site: which lots a trial changes depends on the
    // placed rectangle and on which of its cells became lots (a crossing,
    // say, is laid as a site without a structure), not on the type placed
    // (the pending constructions and the cells around are the same in
    // every trial, and a lot of the rectangle is always taken).
    struct SShapeLots {
        CCellPoint first;     // the placed rectangle's first cell
        uint64_t placed = 0;  // which of its cells are lots, row by row
        // The places in the site's lots before any trial of those the
        // trial takes, in their order.
        std::vector<uint32_t> before;
        // Of the trial's listing (TrialLots), the lots it takes.
        std::vector<STakenLot> after;
    };
    // Null for a trial that is not reusable. Valid until the next call.
    const SShapeLots* TakenLots(const std::vector<CVDoc::SOwnedLot>& before, int companies);

    // TakenLots for a reusable trial begun but not laid on the map, which
    // would make every cell of its rectangle a lot of company `owner`
    // (placed: those cells as TakenLots has them); null when a lot cannot
    // be judged without the trial laid. Only for a company without pending
    // constructions in the area: `before` lists the owned lots of the box
    // as the map stands, row by row, and serves as the site's lots.
    const SShapeLots* UnlaidTakenLots(const std::vector<CVDoc::SOwnedLot>& before, int companies,
                                      int owner, uint64_t placed);
    // Whether the trial begun and laid has its rectangle at `first` and
    // lots at the cells `placed` (the checking mode's test of the key an
    // unlaid trial finds its lots by).
    bool LaidAs(CCellPoint first, uint64_t placed, int companies) const;

    // Whether the placed structure's own lots are worth, in a reusable trial,
    // what they are worth in any other reusable trial of the type whose
    // rectangle holds them: the type has no effect on its own kind (so the
    // rectangle's cells add nothing to their environment) and is no stadium
    // (whose draw is rated from its surroundings).
    bool PlacedLotsStandAlone();
    int PlacedNumber() const { return m_number; }
    // The placed rectangle: its first cell and the site.
    CCellPoint PlacedFirst() const { return m_first; }
    CCellPoint Site() const { return m_site; }
    bool InPlaced(int x, int y) const;

    // The standing of a lot outside the placed rectangle in a reusable
    // trial, found by `find` (false: none) on the first ask at the site;
    // null when it is not kept and the lot is worked out in full.
    template <typename Find>
    const CVDoc::SLotStanding* Standing(int x, int y, Find find) {
        int32_t* place = StandingEntry(x, y);
        if (!place) return nullptr;
        if (*place == kUnknown) {
            CVDoc::SLotStanding standing;
            *place = kNone;
            if (find(standing)) {
                *place = static_cast<int32_t>(m_standings.size());
                m_standings.push_back(standing);
            }
        }
        return *place < 0 ? nullptr : &m_standings[static_cast<size_t>(*place)];
    }

    // A lot whose effect radius reaches a cell the trial touched.
    bool Takes(int x, int y) override;
    bool Recalls(int x, int y, double& value) override;
    // Recalls for a lot of a shape's list, in a trial of that shape. Asked
    // for every lot of every trial: a kept value is answered inline.
    bool Recalls(const STakenLot& lot, double& value) {
        m_asked = nullptr;
        if (lot.kept < 0) return false;
        SCell& cell = m_cells[static_cast<size_t>(lot.kept)];
        if (!cell.hasValue || CReuseCheck::Active()) return RecallsTaken(lot, cell, value);
        if (!Unaffected(cell)) return false;
        value = cell.value;
        return true;
    }
    void Note(int x, int y, double value) override;

private:
    static constexpr int32_t kUnknown = -1, kNone = -2;
    struct SCell {
        // The fields below are looked up for the site whose stamp this is
        // (m_stamp), else not known.
        uint32_t stamp = 0;
        int raw = 0;         // the structure layer
        CCellPoint anchor;   // the anchor of a covered cell
        const CBD* type = nullptr;
        bool stadium = false;      // the type is a stadium's
        int radius = 0;            // the type's effect radius, at least 0
        bool nearPending = false;  // a pending construction within the radius
        bool hasValue = false;
        double value = 0;
        // The lot's place in m_standings; kUnknown or kNone.
        int32_t standing = kUnknown;
    };
    // The cell's entry when the trial leaves what the cell holds as it is
    // with the pending constructions alone; nullptr otherwise.
    SCell* StableCell(int x, int y);
    // The entry of a cell of the box with its layers looked up, whatever
    // the placed rectangle; null outside the box or for a covered cell
    // whose anchor is off the grid. A cell of the placed rectangle must
    // not be looked up first while a trial is laid.
    SCell* BoxCell(int x, int y);
    // Whether the trial's rectangle leaves the cell (x, y) of the entry as
    // it is.
    bool StableOutside(const SCell& cell, int x, int y) const;
    // The place of a stable cell's standing; null for a cell not stable.
    int32_t* StandingEntry(int x, int y);
    // Whether the structure placed has no effect on the lot's value.
    bool Unaffected(const SCell& cell) const {
        // A structure the lot's type has no effect for adds nothing to its
        // environment rating (each neighbour adds effect x weight, and the
        // weights do not depend on what stands there); a stadium's draw is
        // rated from its surroundings.
        return cell.type && !cell.stadium &&
               (cell.radius <= 0 || cell.type->GetEffect(m_number) == 0.0);
    }
    // Recalls for a lot of a shape's list whose cell is not known to hold
    // a value, or in the checking mode.
    bool RecallsTaken(const STakenLot& lot, SCell& cell, double& value);
    // Recalls for the lot's stable cell.
    bool RecallsCell(SCell& cell, int x, int y, double& value);
    // Which cells of the placed rectangle are lots, row by row; false for a
    // rectangle of more than 64 cells.
    bool PlacedLots(int companies, uint64_t& placed) const;
    // TakenLots worked out (placedOwner as for TrialLots); false when a
    // trial not laid cannot judge a lot.
    bool FindTakenLots(const std::vector<CVDoc::SOwnedLot>& before, int companies,
                       SShapeLots& lots, int placedOwner = -1);
    // FindTakenLots for a trial not laid, from the entries of the lots'
    // cells found once for the site (FindLotCells); false when a lot
    // cannot be judged that way.
    bool FindUnlaidTakenLots(const std::vector<CVDoc::SOwnedLot>& before, int companies,
                             SShapeLots& lots, int owner);
    // The entries of the cells of the lots before any trial and of the
    // site's lots (TrialLots), -1 for a lot without one.
    void FindLotCells(const std::vector<CVDoc::SOwnedLot>& before, int companies);
    // The box of cells within the radius of the site, on the grid.
    struct SBox {
        int x0, x1, y0, y1;
    };
    SBox Box() const;
    // The site's lots as the map stands with the pending constructions
    // laid, found on the first ask.
    const std::vector<SLot>& SiteLots(int companies);
    // The lots found for the trial's rectangle with its lots at `placed`,
    // else null.
    const SShapeLots* KeptShape(uint64_t placed) const;
    // An unused slot for the lots of the trial's rectangle with its lots at
    // `placed`; it counts once its lists are found.
    SShapeLots& NextShape(uint64_t placed);
    // Takes for a stable cell.
    bool TakesStable(const SCell& cell, int x, int y) const;

    const CMapDoc& m_map;
    int m_area = 0;
    CCellPoint m_site;
    int m_radius = 0;
    const CMapTrial* m_trial = nullptr;
    size_t m_pendingCells = 0;
    int m_number = 0;
    CCellPoint m_first;
    bool m_reusable = false;
    std::vector<SCell> m_cells;
    // The stamp of the site's cell entries; each site has its own, so that
    // the entries of the last site need not be cleared.
    uint32_t m_stamp = 0;
    // The site's lots with the pending constructions laid, once found.
    std::vector<SLot> m_lots;
    bool m_lotsFound = false;
    // The places in m_cells of the lots before any trial and of m_lots,
    // once found; -1 for a lot without an entry.
    std::vector<int32_t> m_beforeCells, m_lotCells;
    bool m_lotCellsFound = false;
    // The entry Recalls found for the lot that Note is told of next.
    SCell* m_asked = nullptr;
    bool m_keep = true;
    // The taken lots of each shape tried so far (the first m_shapeCount),
    // and a listing's room.
    std::vector<SShapeLots> m_shapes;
    size_t m_shapeCount = 0;
    std::vector<SLot> m_listing;
    std::deque<CVDoc::SLotStanding> m_standings;
    std::function<double(int x, int y)> m_worker;
    // PlacedLotsStandAlone by structure number; -1 while not known.
    std::vector<int8_t> m_standAlone;
};
