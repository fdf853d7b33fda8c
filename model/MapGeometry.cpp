/*
 * Maps between the map's cell grid, a turned view grid and screen pixels for one area of a
 * CMapDoc, at one of four directions and a zoom. Map and view cells convert through MapToView and
 * ViewToMap. View cells get unscaled reference points from the document's cell metrics, and these
 * are scaled by the zoom and shifted by the scroll offsets to give screen positions. Structure
 * footprints are resolved through anchor cells, and a footprint's far corner stands for the whole
 * block. GetCellExtents and BoxOverlaps measure picture sizes to find the cells that must be
 * redrawn with a cell, and CellFromPoint runs the screen mapping backwards, trying levels from the
 * highest down.
 */
#include "model/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/BD.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/Saturate.h"

namespace {

// Slot used for each direction: direction 0 uses slot 1, direction 1 uses 3, direction 2 uses 2
// and direction 3 uses 0. SlotOfDirection masks its argument, so any int picks one of these.
constexpr int kSlotOfDirection[CMapGeometry::kDirections] = {1, 3, 2, 0};

int64_t Max64(int64_t a, int64_t b) { return a > b ? a : b; }

// A product of two file values, held far enough inside 64 bits that a few
// of them still add up without overflow.
int64_t Product(int64_t a, int64_t b) {
    constexpr int64_t kLimit = int64_t{1} << 60;
    int64_t p = 0;
    // On overflow the result takes the sign the true product would have, so 2^40 times -2^40 gives
    // -2^60. Products that fit in 64 bits but lie beyond ±2^60 are clamped to the same limits.
    if (__builtin_mul_overflow(a, b, &p)) return (a < 0) != (b < 0) ? -kLimit : kLimit;
    return std::clamp(p, -kLimit, kLimit);
}

}  // namespace

CMapGeometry::CMapGeometry(const CMapDoc& map, int area, int direction, double zoom)
    : m_map(map), m_direction(direction & 3), m_zoom(zoom) {
    // An area index outside [0, GetAreaCount()) sets none of m_area, m_width and m_height here.
    if (area >= 0 && area < map.GetAreaCount()) {
        m_area = &map.GetArea(area);
        m_width = m_area->GetWidth();
        m_height = m_area->GetHeight();
    }
}

int CMapGeometry::SlotOfDirection(int direction) { return kSlotOfDirection[direction & 3]; }

// Below a zoom of 1 the value is scaled one past itself, so a 63-pixel size at zoom 0.5 gives
// TruncToInt(32.0) = 32 rather than 31. At zoom 1 or more it is a plain product.
int CMapGeometry::Scale(int64_t value, double zoom) {
    const double v = static_cast<double>(value);
    return TruncToInt(zoom >= 1.0 ? v * zoom : (v + 1.0) * zoom);
}

int CMapGeometry::Metric(int i) const {
    return m_map.GetCellMetric(static_cast<CMapDoc::eCellMetric>(i));
}

// Odd directions turn the grid a quarter, so view columns run along the map's height: a 10×4 area
// at direction 1 shows 4 columns and 10 rows.
int CMapGeometry::GetViewColumns() const { return (m_direction & 1) ? m_height : m_width; }
int CMapGeometry::GetViewRows() const { return (m_direction & 1) ? m_width : m_height; }

bool CMapGeometry::IsMapCell(int mx, int my) const {
    return mx >= 0 && my >= 0 && mx < m_width && my < m_height;
}

bool CMapGeometry::IsViewCell(int vx, int vy) const {
    return vx >= 0 && vy >= 0 && vx < GetViewColumns() && vy < GetViewRows();
}

// Direction 2 is the identity, direction 0 turns the grid half round, and directions 1 and 3 turn
// it a quarter each way; ViewToMap undoes each case. Example with width 4 and height 3 at
// direction 1: map (0,0) becomes view (2,0), and ViewToMap(2,0) gives back (0, 3-2-1) = (0,0).
CCellPoint CMapGeometry::MapToView(int mx, int my) const {
    switch (m_direction) {
        case 0: return {m_width - mx - 1, m_height - my - 1};
        case 1: return {m_height - my - 1, mx};
        case 3: return {my, m_width - mx - 1};
        default: return {mx, my};
    }
}

CCellPoint CMapGeometry::ViewToMap(int vx, int vy) const {
    switch (m_direction) {
        case 0: return {m_width - vx - 1, m_height - vy - 1};
        case 1: return {vy, m_height - vx - 1};
        case 3: return {m_width - vy - 1, vx};
        default: return {vx, vy};
    }
}

void CMapGeometry::TurnSize(int& w, int& h) const {
    // Swaps a footprint size given in map order into view order for the quarter-turned directions.
    if (m_direction & 1) std::swap(w, h);
}

int64_t CMapGeometry::ReferenceX(int vx, int vy) const {
    // Column steps are counted from 1. Row steps are counted up from the last row, so cells in the
    // last row get no row step.
    return (int64_t{vx} + 1) * Metric(CMapDoc::metricColumnStepX) +
           (int64_t{GetViewRows()} - vy - 1) * Metric(CMapDoc::metricRowStepX);
}

int64_t CMapGeometry::ReferenceY(int vx, int vy, int level) const {
    // The level term is (2·maxLevel − level)·levelRise: level 0 is pushed down by two full level
    // ranges, and each level up moves the point back by one rise. With maxLevel 8 and rise 4,
    // level 3 adds 52. Product keeps a damaged level from overflowing the sum.
    return (int64_t{vx} + 1) * Metric(CMapDoc::metricColumnStepY) +
           (int64_t{vy} + 1) * Metric(CMapDoc::metricRowStepY) +
           Product(2 * int64_t{Metric(CMapDoc::metricMaxLevel)} - level,
                   Metric(CMapDoc::metricLevelRise));
}

int CMapGeometry::GetCellScreenX(int vx, int vy) const {
    // The scaled reference minus the scroll offset is clamped to int, because a large scroll can
    // push it out of range.
    return ClampToInt(int64_t{Scale(ReferenceX(vx, vy), m_zoom)} - m_scrollX);
}

int CMapGeometry::GetCellScreenY(int vx, int vy, int level) const {
    return ClampToInt(int64_t{Scale(ReferenceY(vx, vy, level), m_zoom)} - m_scrollY);
}

int CMapGeometry::HeightAt(int mx, int my) const {
    // Cells outside the grid read as level 0, so callers can look past the edge without a separate
    // test.
    return IsMapCell(mx, my) ? m_area->GetGroundHeight(mx, my) : 0;
}

CCellPoint CMapGeometry::AnchorOf(int mx, int my) const {
    // A cell outside the grid is its own anchor.
    if (!IsMapCell(mx, my)) return {mx, my};
    const CCellPoint anchor = m_area->GetAnchorCell(mx, my);
    // A covered cell whose record points outside the grid or at another
    // covered cell stands alone.
    if (!IsMapCell(anchor.x, anchor.y) || !m_area->IsAnchorOrFree(anchor.x, anchor.y))
        return {mx, my};
    return anchor;
}

const CBD* CMapGeometry::StructureAt(int mx, int my) const {
    if (!IsMapCell(mx, my)) return nullptr;
    const CCellPoint a = AnchorOf(mx, my);
    // The number is read at the anchor, so every cell of a footprint reports the anchor's
    // structure. Number 0 means none, and number n is type n−1.
    const int number = m_area->GetStructureAt(a.x, a.y, 0);
    return number > 0 ? m_map.GetStructureType(number - 1) : nullptr;
}

CCellPoint CMapGeometry::FarCornerOf(int vx, int vy, int* w, int* h) const {
    // A cell without a structure is its own far corner with a 1×1 size. Otherwise w and h receive
    // the footprint size in view order.
    int bw = 1, bh = 1;
    CCellPoint far{vx, vy};
    const CCellPoint m = ViewToMap(vx, vy);
    if (const CBD* s = StructureAt(m.x, m.y)) {
        s->GetSize(bw, bh);
        TurnSize(bw, bh);
        // The far corner is the footprint cell with the largest view x and
        // y: the anchor turned, moved to the block's far side.
        const CCellPoint anchor = AnchorOf(m.x, m.y);
        int sw = 1, sh = 1;
        // sw and sh stay in map order, because the footprint corners are worked out in map
        // coordinates before being turned.
        s->GetSize(sw, sh);
        // Map corners of the footprint: anchor - (sw - 1, sh - 1) .. anchor.
        const CCellPoint c0 = MapToView(anchor.x, anchor.y);
        const CCellPoint c1 = MapToView(anchor.x - sw + 1, anchor.y - sh + 1);
        // Example: a 2×3 footprint anchored at (5,5), at direction 0 on a W×H area, gives c0 =
        // (W−6,H−6) and c1 = (W−5,H−4), so the far corner is (W−5,H−4).
        far = {std::max(c0.x, c1.x), std::max(c0.y, c1.y)};
    }
    if (w) *w = bw;
    if (h) *h = bh;
    return far;
}

bool CMapGeometry::IsFarCorner(int vx, int vy) const {
    // A cell without a structure always counts as a far corner.
    return FarCornerOf(vx, vy) == CCellPoint(vx, vy);
}

int CMapGeometry::PictureIndexOf(const CBD& type, int slot) {
    // A view value from 1 to CBD::kDirections names a picture and is returned zero-based. Anything
    // else, including 0, gives −1, and callers then draw nothing.
    const int number = type.GetViewValueA(slot);
    return number >= 1 && number <= CBD::kDirections ? number - 1 : -1;
}

void CMapGeometry::RaiseByPicture(SCellExtents& e, const CBD* type, int64_t ox, int64_t oy,
                                  int64_t extraBelow) const {
    // Grows the extents and never shrinks them, so that they hold one picture whose hot spot sits
    // ox, oy from the cell's reference point. Left and above reach to the hot spot, right and
    // below reach to the far edges, and below also adds extraBelow. A null type, or a slot with no
    // picture, leaves e as it was.
    if (!type) return;
    const int p = PictureIndexOf(*type, GetSlot());
    if (p < 0) return;
    const CBD::SViewPoint& hot = type->GetViewOffset(p);
    const CBD::SViewPoint& size = type->GetViewExtent(p);
    e.left = ClampToInt(Max64(e.left, int64_t{hot.x} + ox));
    e.above = ClampToInt(Max64(e.above, int64_t{hot.y} + oy));
    e.right = ClampToInt(Max64(e.right, int64_t{size.x} - hot.x - ox));
    e.below = ClampToInt(Max64(e.below, int64_t{size.y} - hot.y - oy + extraBelow));
}

SCellExtents CMapGeometry::GetCellExtents(int vx, int vy, int wide) const {
    // With wide 0 the extents come from the real pictures: each land picture of the footprint at
    // its own offset, plus the structure and construction pictures at the reference point.
    // Otherwise they come from the document's extent table for this slot and footprint size, with
    // the footprint spread and the level drop added. An off-grid cell gets e as constructed.
    SCellExtents e;
    const CCellPoint m = ViewToMap(vx, vy);
    if (!IsMapCell(m.x, m.y)) return e;
    // The wide measure adds one level to the height that sets the drop below the cell.
    const int64_t hh = int64_t{HeightAt(m.x, m.y)} + (wide ? 1 : 0);
    const CBD* s = StructureAt(m.x, m.y);
    int w = 1, h = 1;
    if (s) {
        s->GetSize(w, h);
        TurnSize(w, h);
    }
    // w and h become the footprint size minus one, the number of steps from the far corner to the
    // opposite corner; a lone cell gives 0 and loops once.
    --w;
    --h;
    const int64_t dxCol = Metric(CMapDoc::metricColumnStepX);
    const int64_t dyCol = Metric(CMapDoc::metricColumnStepY);
    const int64_t dxRow = Metric(CMapDoc::metricRowStepX);
    const int64_t dyRow = Metric(CMapDoc::metricRowStepY);
    const int64_t dyLevel = Metric(CMapDoc::metricLevelRise);
    const int state = m_area->GetConstructionState(m.x, m.y);
    const CBD* built = ConstructionTypeOf(state, m_area->GetConstructionType(m.x, m.y));
    if (!wide) {
        for (int i = 0; i <= h; ++i)
            for (int j = 0; j <= w; ++j) {
                const CCellPoint c = ViewToMap(vx - j, vy - i);
                if (!IsViewCell(vx - j, vy - i)) continue;
                // Cell (vx−j, vy−i) lies j columns and i rows back from the far corner, so its
                // picture is offset by j column steps and i row steps. The drop below is the far
                // corner's height times the rise.
                RaiseByPicture(e, m_map.GetLandTypeEntry(m_area->GetLandType(c.x, c.y)),
                               dxCol * j - dxRow * i, dyCol * j + dyRow * i, Product(dyLevel, hh));
            }
        RaiseByPicture(e, s, 0, 0, 0);
        RaiseByPicture(e, built, 0, 0, 0);
        return e;
    }
    const int slot = GetSlot();
    // Table sizes are 1-based: (0,0) reads the entry for a 1×1 cell, and (h,w) reads the entry for
    // the whole footprint.
    auto table = [&](CMapDoc::eExtent kind, int th, int tw) {
        return int64_t{m_map.GetExtent(kind, slot, th + 1, tw + 1)};
    };
    int64_t left = dxCol * w + table(CMapDoc::extentLeft, 0, 0);
    int64_t above = dyCol * w + dyRow * h + table(CMapDoc::extentAbove, 0, 0);
    int64_t right = dxRow * h + table(CMapDoc::extentRight, 0, 0);
    int64_t below = Product(dyLevel, hh) + table(CMapDoc::extentBelow, 0, 0);
    // A structure or a construction raises each side to at least the table entry for the full
    // footprint size.
    auto raise = [&] {
        left = Max64(left, table(CMapDoc::extentLeft, h, w));
        above = Max64(above, table(CMapDoc::extentAbove, h, w));
        right = Max64(right, table(CMapDoc::extentRight, h, w));
        below = Max64(below, table(CMapDoc::extentBelow, h, w));
    };
    if (s) raise();
    if (built) raise();
    return {ClampToInt(left), ClampToInt(right), ClampToInt(above), ClampToInt(below)};
}

const CBD* CMapGeometry::ConstructionTypeOf(int state, int type) const {
    // Under way: layer 6 is the type index; burning: the structure number
    // of the fire picture.
    if (state == CMapData::kConstructionUnderWay) return m_map.GetStructureType(type);
    if (state == CMapData::kConstructionBurning) return m_map.GetStructureType(type - 1);
    return nullptr;
}

bool CMapGeometry::BoxOverlaps(CCellPoint tested, CCellPoint reference,
                               const SCellExtents& box) const {
    // The tested cell is placed at its footprint's far corner and measured wide; a far corner off
    // the grid never overlaps.
    const CCellPoint f = FarCornerOf(tested.x, tested.y);
    if (!IsViewCell(f.x, f.y)) return false;
    const SCellExtents c = GetCellExtents(f.x, f.y, 1);
    const CCellPoint mt = ViewToMap(tested.x, tested.y);
    const CCellPoint mr = ViewToMap(reference.x, reference.y);
    const int64_t ddx = int64_t{f.x} - reference.x;
    const int64_t ddy = int64_t{f.y} - reference.y;
    // dx and dy are the unscaled screen offsets from the reference cell to that far corner. The
    // height difference between the tested and the reference cell shifts dy by that difference
    // times the rise.
    const int64_t dx = ddx * Metric(CMapDoc::metricColumnStepX) -
                       ddy * Metric(CMapDoc::metricRowStepX);
    const int64_t dy = ddx * Metric(CMapDoc::metricColumnStepY) +
                       ddy * Metric(CMapDoc::metricRowStepY) -
                       Product(Metric(CMapDoc::metricLevelRise),
                               int64_t{HeightAt(mt.x, mt.y)} - HeightAt(mr.x, mr.y));
    // The test holds when the tested box, spreading c around its point, meets the box spreading
    // box around the reference point; edges that touch count.
    return dx + c.right >= -int64_t{box.left} && dx - c.left <= box.right &&
           dy - c.above <= box.below && dy + c.below >= -int64_t{box.above};
}

SCellRect CMapGeometry::GetRedrawRange(int vx, int vy, int wide) const {
    // Starts from the footprint of the cell's block, clipped to the grid. It then grows left and
    // up one column or row at a time, as long as some cell just outside that edge has a box
    // reaching the reference box. Each pass that continues moves x0 or y0 toward 0, so the loop
    // ends.
    int w = 1, h = 1;
    const CCellPoint far = FarCornerOf(vx, vy, &w, &h);
    SCellRect r{std::max(far.x - w + 1, 0), std::max(far.y - h + 1, 0),
                std::min(far.x, GetViewColumns() - 1), std::min(far.y, GetViewRows() - 1)};
    // An empty grid makes r.x1 or r.y1 equal to −1, and the cell is returned alone.
    if (r.x1 < 0 || r.y1 < 0) return {vx, vy, vx, vy};
    const CCellPoint ref{r.x1, r.y1};
    const SCellExtents box = GetCellExtents(ref.x, ref.y, wide);
    for (;;) {
        bool column = false, row = false;
        if (r.x0 > 0)
            for (int y = r.y0; y <= r.y1 && !column; ++y)
                column = BoxOverlaps({r.x0 - 1, y}, ref, box);
        if (r.y0 > 0)
            for (int x = r.x0; x <= r.x1 && !row; ++x) row = BoxOverlaps({x, r.y0 - 1}, ref, box);
        if (!column && !row) break;
        if (column) --r.x0;
        if (row) --r.y0;
    }
    return r;
}

void CMapGeometry::GetTotalSize(int& width, int& height) const {
    const int64_t c = GetViewColumns(), r = GetViewRows();
    const int64_t dxCol = Metric(CMapDoc::metricColumnStepX);
    const int64_t dyCol = Metric(CMapDoc::metricColumnStepY);
    const int64_t dxRow = Metric(CMapDoc::metricRowStepX);
    const int64_t dyRow = Metric(CMapDoc::metricRowStepY);
    // The spread over all column and row steps, plus one cell's combined steps; the height adds
    // the two-level-range band that ReferenceY adds at level 0. Example: 10 columns, 8 rows and x
    // steps of 32 give 9·32 + 64 + 7·32 = 576.
    const int64_t tw = (c - 1) * dxCol + std::llabs(dxCol + dxRow) + (r - 1) * dxRow;
    const int64_t th = (r - 1) * dyRow + std::llabs(dyCol + dyRow) + (c - 1) * dyCol +
                       Product(2 * int64_t{Metric(CMapDoc::metricMaxLevel)},
                               Metric(CMapDoc::metricLevelRise));
    width = Scale(tw, m_zoom);
    height = Scale(th, m_zoom);
}

int CMapGeometry::GetHighestLevel() const {
    // The result is 0 with no area, and negative heights never bring it below 0.
    int highest = 0;
    if (!m_area) return 0;
    for (int32_t level : m_area->Cells(CMapData::layerHeight)) highest = std::max(highest, level);
    return highest;
}

CCellPoint CMapGeometry::CellFromPoint(int px, int py) const {
    // Inverts GetCellScreenX/Y. It undoes the scroll and zoom, then removes the level-0 offset, so
    // v is left with the column and row parts minus level·rise. Solving the two step equations
    // then gives a fractional column fx and row fy, each of the form base + level·step. The result
    // is the anchor of the first cell found whose ground reaches the tried level, or (−1,−1).
    const CCellPoint none{-1, -1};
    if (!m_area || m_width <= 0 || m_height <= 0 || !(m_zoom > 0.0)) return none;
    const double dxCol = Metric(CMapDoc::metricColumnStepX);
    const double dyCol = Metric(CMapDoc::metricColumnStepY);
    const double dxRow = Metric(CMapDoc::metricRowStepX);
    const double dyRow = Metric(CMapDoc::metricRowStepY);
    const double dyLevel = Metric(CMapDoc::metricLevelRise);
    const double maxLevel = Metric(CMapDoc::metricMaxLevel);
    const double u = std::trunc((double(px) + m_scrollX) / m_zoom);
    const double v = std::trunc((double(py) + m_scrollY) / m_zoom) - 2.0 * maxLevel * dyLevel;
    const double k1 = -dyRow / dxRow;
    const double k2 = dyCol / dxCol;
    const double a = dyCol - dxCol * k1;
    const double b = dyRow + dxRow * k2;
    // A zero column-x or row-x step, or steps that make the equations singular, give no unique
    // solution, so the point maps to no cell.
    if (!std::isfinite(k1) || !std::isfinite(k2) || !std::isfinite(a) || !std::isfinite(b) ||
        a == 0.0 || b == 0.0)
        return none;
    const int cols = GetViewColumns(), rows = GetViewRows();
    const double baseX = (v - k1 * u - rows * dyRow) / a;
    const double baseY = (v - k2 * u - rows * dyRow) / -b;
    const double stepX = dyLevel / a, stepY = dyLevel / -b;
    // Only levels whose column and row can fall inside the grid are worth
    // trying, and none above the map's highest level: a damaged height layer
    // may name any level, and a step of one level may move a tiny fraction
    // of a cell. A cell raised above the highest level answers as if it
    // stood on it.
    const int highest = std::min(GetHighestLevel(), std::max(Metric(CMapDoc::metricMaxLevel), 0));
    double lo = 0.0, hi = highest;
    // Narrows [lo, hi] to the levels at which base + level·step stays inside (−1, limit). The
    // lower bound is −1 because truncation sends (−1, 0) to 0. The bounds round outward so no
    // candidate level is cut off, and a zero step keeps either all levels or none.
    auto narrow = [&](double base, double step, double limit) {
        if (step == 0.0) {
            if (!(base > -1.0 && base < limit)) hi = -1.0;
            return;
        }
        const double t1 = (-1.0 - base) / step, t2 = (limit - base) / step;
        lo = std::max(lo, std::floor(std::min(t1, t2)));
        hi = std::min(hi, std::ceil(std::max(t1, t2)));
    };
    narrow(baseX, stepX, cols);
    narrow(baseY, stepY, rows);
    // With no rise every level lands on the same point, so only level 0 is tried.
    if (dyLevel == 0.0) hi = std::min(hi, 0.0);
    if (!(hi >= lo)) return none;
    const double top = std::min(hi, double(std::numeric_limits<int>::max()));
    // Levels are tried from the top down, and the first cell whose height is at least the tried
    // level is taken.
    for (double level = top; level >= lo; level -= 1.0) {
        const double fx = baseX + level * stepX, fy = baseY + level * stepY;
        // The 1e9 bound keeps the casts to int in range.
        if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > 1e9 ||
            std::fabs(fy) > 1e9)
            continue;
        const int cx = static_cast<int>(std::trunc(fx));
        // fy counts rows up from the last row, so it is flipped into a view row.
        const int cy = rows - 1 - static_cast<int>(std::trunc(fy));
        if (cx < 0 || cx >= cols || cy < 0 || cy >= rows) continue;
        const CCellPoint m = ViewToMap(cx, cy);
        if (HeightAt(m.x, m.y) >= level) return AnchorOf(m.x, m.y);
    }
    return none;
}

void CMapGeometry::FitScrollBars(int tw, int th, int cx, int cy, int barWidth, int barHeight,
                                 bool& horizontal, bool& vertical) {
    // A shown vertical bar narrows the client by barWidth, which can make a horizontal bar needed,
    // and that bar then narrows the height by barHeight. Example: tw 500, cx 510, th 900, cy 600
    // and bars of 17 give a vertical bar, then 500 > 493 for a horizontal one, and 900 > 583 keeps
    // the vertical.
    horizontal = tw > cx;
    vertical = th > cy;
    if (vertical) horizontal = tw > int64_t{cx} - barWidth;
    if (horizontal) vertical = th > int64_t{cy} - barHeight;
}

// A line step is a twentieth of the page, at least 1: page 30 gives 1, and page 400 gives 20.
int CMapGeometry::LineStep(int page) { return std::max(page / 20, 1); }

int CMapGeometry::ClampScroll(int64_t pos, int min, int max, int page) {
    // Clamps to [min, max − page + 1] so the page never runs past max, and min wins when the page
    // is larger than the range. Example: min 0, max 99 and page 30 turn 85 into 70; page 200 gives
    // 0 for any pos.
    const int64_t last = int64_t{max} - page + 1;
    return ClampToInt(std::max<int64_t>(std::min(std::max<int64_t>(pos, min), last), min));
}
