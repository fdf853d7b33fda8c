/*
 * Paints the cells of a CMapGeometry's area into a layer context, marking in white on an optional
 * coverage context where the layer is drawn, or measures the screen box a cell's drawing would
 * take. Both jobs share one path. PaintCell runs with an SCanvas that either has a layer to draw
 * on, or has a null layer and a bounds rectangle to measure into, and every picture, outline and
 * shade call branches on that. Drawing a cell first measures it, and the cell is skipped when its
 * box misses the clip. The ground pass paints side pictures, the land picture and the owner
 * outline; the object pass paints structures from their far corner; mapMode 2 replaces both passes
 * with a grey shade.
 */
#include "model/MapPainter.h"

#include <algorithm>
#include <climits>

#include "model/BD.h"
#include "model/CompanyPens.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/MapDrawOrder.h"
#include "model/MapGeometry.h"
#include "model/MapPictureCache.h"
#include "model/Saturate.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Pen.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Boxes are kept well inside int so that their sizes and unions never
// overflow, whatever heights and sizes damaged data names.
constexpr int64_t kCoordinateLimit = int64_t{1} << 29;

int Coordinate(int64_t v) { return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); }

// Overlap is strict on both axes, so rectangles that only share an edge do not meet.
bool Meets(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The first i in [lo, hi] where a monotone false-then-true test holds;
// hi + 1 when it never does.
template <class Test>
int64_t FirstTrue(int64_t lo, int64_t hi, Test test) {
    // Example: over [0, 7] with a test true from 5 on, the search settles on 5; a test that is
    // never true returns 8.
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (test(mid))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

CMapPainter::CMapPainter(const CMapGeometry& geometry, const CMapDrawOrder& order, SStyle style)
    : m_geometry(geometry), m_order(order), m_style(std::move(style)) {
    // m_pictureDC holds a picture strip while it is copied, and m_workDC holds the work bitmap
    // where a picture is combined with its mask.
    m_pictureDC.CreateCompatibleDC(nullptr);
    m_workDC.CreateCompatibleDC(nullptr);
}

CMapPainter::~CMapPainter() {
    // Puts back the bitmap that EnsureWork swapped out of the work context.
    if (m_workPrevious) m_workDC.SelectObject(m_workPrevious);
}

bool CMapPainter::EnsureWork(int width, int height) {
    // The work bitmap only grows: each side becomes the larger of the old and the requested size,
    // so alternating wide and tall pictures do not reallocate each time. On failure both sizes
    // drop to 0, so the next call tries again, and false tells the caller to skip drawing.
    if (width <= m_workWidth && height <= m_workHeight) return true;
    // The old bitmap is selected out before it is deleted, so the context never holds a deleted
    // bitmap.
    if (m_workPrevious) m_workDC.SelectObject(m_workPrevious);
    m_workPrevious = nullptr;
    m_work.DeleteObject();
    const int w = std::max(width, m_workWidth), h = std::max(height, m_workHeight);
    if (!m_work.CreateBitmap(w, h)) {
        m_workWidth = m_workHeight = 0;
        return false;
    }
    m_workWidth = w;
    m_workHeight = h;
    m_workPrevious = m_workDC.SelectObject(&m_work);
    return true;
}

bool CMapPainter::Highlighted(int vx, int vy) const {
    // With no highlight callback nothing is highlighted; the callback is asked in map coordinates.
    if (!m_style.highlight) return false;
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    return m_style.highlight(m.x, m.y);
}

// ---- Whole rectangles ----

void CMapPainter::PaintRect(CDC& layer, CDC* coverage, const RECT& clip) {
    const CRect area(clip);
    if (area.IsRectEmpty() || !m_geometry.GetArea()) return;
    SCanvas canvas{&layer, coverage, nullptr, area};
    // The clip is narrowed for this call and restored afterwards, on the coverage as well, so the
    // caller's clip is left as it was.
    const int layerSaved = layer.SaveDC();
    layer.IntersectClipRect(area);
    int coverageSaved = 0;
    if (coverage) {
        coverageSaved = coverage->SaveDC();
        coverage->IntersectClipRect(area);
    }
    int rows = m_geometry.GetViewRows();
    // A partialRows of 0 or more stops painting after that many rows.
    if (m_style.partialRows >= 0) rows = std::min(rows, m_style.partialRows);
    const int columns = m_geometry.GetViewColumns();
    // Cells are painted row by row from view (0,0), each cell's ground before its objects, so
    // later rows draw over earlier ones.
    for (int vy = 0; vy < rows; ++vy)
        for (int vx = 0; vx < columns; ++vx) {
            if (m_style.mapMode == 2) {
                PaintCell(canvas, vx, vy, passGround);
                continue;
            }
            PaintCell(canvas, vx, vy, passGround);
            // Objects are painted only where the draw order allows them.
            if (m_order.PaintsObjects(vx, vy)) PaintCell(canvas, vx, vy, passObjects);
        }
    if (coverage) coverage->RestoreDC(coverageSaved);
    layer.RestoreDC(layerSaved);
}

CRect CMapPainter::GetCellBounds(int vx, int vy) {
    CRect bounds(0, 0, 0, 0);
    // For measuring only: a clip far wider than any Coordinate value, and a bounds rectangle
    // starting at zero, collect the union of every box the cell would paint.
    SCanvas canvas{nullptr, nullptr, &bounds, CRect(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2)};
    PaintCell(canvas, vx, vy, passGround | passObjects);
    return bounds;
}

void CMapPainter::PaintCell(SCanvas& canvas, int vx, int vy, int passes) {
    if (!m_geometry.IsViewCell(vx, vy)) return;
    if (canvas.layer) {
        // Measure first: a cell whose drawing misses the rectangle is
        // skipped whole.
        CRect bounds(0, 0, 0, 0);
        SCanvas measure{nullptr, nullptr, &bounds, canvas.clip};
        // The measuring pass reuses the caller's clip and passes.
        PaintCell(measure, vx, vy, passes);
        if (!Meets(bounds, canvas.clip)) return;
        // The painted callback receives each cell that is actually drawn, with its measured box.
        if (m_style.painted) m_style.painted(vx, vy, bounds);
    }
    if (passes & passGround) {
        // mapMode 2 shades the cell's face at its level and paints neither ground pictures nor
        // objects.
        if (m_style.mapMode == 2) {
            const CCellPoint m = m_geometry.ViewToMap(vx, vy);
            const int level = m_geometry.HeightAt(m.x, m.y);
            Shade(canvas, m_geometry.GetCellScreenX(vx, vy),
                  m_geometry.GetCellScreenY(vx, vy, level), vx, vy);
            return;
        }
        PaintGround(canvas, vx, vy);
    }
    if ((passes & passObjects) && m_style.mapMode != 2) PaintObjects(canvas, vx, vy);
}

void CMapPainter::PaintGround(SCanvas& canvas, int vx, int vy) {
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    const CMapData& area = *m_geometry.GetArea();
    const CMapDoc& map = m_geometry.GetMap();
    const int level = m_geometry.HeightAt(m.x, m.y);
    const bool highlight = Highlighted(vx, vy);
    // Sides go first, so the land picture and the outline are drawn over them.
    PaintSides(canvas, vx, vy, level, highlight);
    const int x = m_geometry.GetCellScreenX(vx, vy);
    const int y = m_geometry.GetCellScreenY(vx, vy, level);
    Picture(canvas, map.GetLandTypeEntry(area.GetLandType(m.x, m.y)), x, y, highlight);
    Outline(canvas, x, y, vx, vy);
}

void CMapPainter::PaintSides(SCanvas& canvas, int vx, int vy, int level, bool highlight) {
    if (level <= 0) return;
    const CMapDoc& map = m_geometry.GetMap();
    // The side picture is either the land type that GetCode17LandType names or the document's last
    // land type. If it has no picture for this slot, no sides are drawn.
    const CBD* side = m_style.sidesFromFoundation
                          ? map.GetLandTypeEntry(map.GetCode17LandType())
                          : map.GetLandTypeEntry(map.GetLandTypeCount() - 1);
    CRect box;
    int picture = 0;
    const int x = m_geometry.GetCellScreenX(vx, vy);
    // The box is measured at y 0, so box.top is the picture's top relative to any reference y.
    if (!side || !PictureBox(side, m_geometry.GetSlot(), x, 0, box, picture)) return;
    // Side i lies at the cell's reference point at level i; its box moves
    // monotonically with i, so the levels that reach into the rectangle
    // form one run (a damaged height layer may name any level).
    auto yAt = [&](int64_t i) { return m_geometry.GetCellScreenY(vx, vy, static_cast<int>(i)); };
    auto top = [&](int64_t i) { return int64_t{yAt(i)} + box.top; };
    const int64_t last = int64_t{level} - 1;
    if (top(0) == top(last)) {
        // Every side lies in the same place: once paints the same pixels.
        Picture(canvas, side, x, yAt(0), highlight);
        return;
    }
    if (!canvas.layer) {
        // Measuring: the two outermost sides bound all of them.
        Picture(canvas, side, x, yAt(0), highlight);
        Picture(canvas, side, x, yAt(last), highlight);
        return;
    }
    const int64_t height = box.Height();
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    const int64_t floor = SideFloor(m.x, m.y, level);
    auto below = [&](int64_t i) { return top(i) >= canvas.clip.bottom; };
    auto above = [&](int64_t i) { return top(i) + height <= canvas.clip.top; };
    // first..end is the run of levels whose side box meets the clip vertically, found by binary
    // search in whichever direction the tops move as the level grows. When tops rise up the
    // screen, first is the lowest level not wholly below the clip, and end is the level before the
    // first one wholly above it.
    int64_t first = 0, end = last;
    if (top(last) < top(0)) {
        first = FirstTrue(0, last, [&](int64_t i) { return !below(i); });
        end = FirstTrue(0, last, above) - 1;
    } else {
        first = FirstTrue(0, last, [&](int64_t i) { return !above(i); });
        end = FirstTrue(0, last, below) - 1;
    }
    // Levels under SideFloor are skipped: a level-5 cell whose lowest neighbour is at 3 draws at
    // most sides 3 and 4.
    first = std::max(first, floor);
    for (int64_t i = first; i <= end; ++i) Picture(canvas, side, x, yAt(i), highlight);
}

int CMapPainter::SideFloor(int mx, int my, int level) const {
    // Without sidesFromLowestNeighbour every side from level 0 is drawn. Otherwise the floor is
    // the lowest height among the cell and its eight neighbours; a cell on the grid edge gets 0,
    // and negative heights count as 0.
    if (!m_style.sidesFromLowestNeighbour) return 0;
    int lowest = level;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!m_geometry.IsMapCell(mx + dx, my + dy)) return 0;
            lowest = std::min(lowest, m_geometry.HeightAt(mx + dx, my + dy));
        }
    return std::max(lowest, 0);
}

void CMapPainter::PaintObjects(SCanvas& canvas, int vx, int vy) {
    // topographyOnly paints no objects.
    if (m_style.topographyOnly) return;
    int w = 1, h = 1;
    // Only the footprint's far corner paints its block, once, with w and h the block size in view
    // order; every other footprint cell returns at once.
    if (m_geometry.FarCornerOf(vx, vy, &w, &h) != CCellPoint(vx, vy)) return;
    const CMapDoc& map = m_geometry.GetMap();
    const CMapData& area = *m_geometry.GetArea();
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    const int level = m_geometry.HeightAt(m.x, m.y);
    const int x = m_geometry.GetCellScreenX(vx, vy);
    const int y = m_geometry.GetCellScreenY(vx, vy, level);
    const bool highlight = Highlighted(vx, vy);
    const int state = area.GetConstructionState(m.x, m.y);
    const int built = area.GetConstructionType(m.x, m.y);
    // The construction under way is drawn first, then the structure over it, then any overlay.
    if (state == CMapData::kConstructionUnderWay)
        Picture(canvas, m_geometry.ConstructionTypeOf(state, built), x, y, highlight);
    if (const CBD* s = m_geometry.StructureAt(m.x, m.y)) {
        Picture(canvas, s, x, y, highlight);
        // A construction may have an overlay: the type right after the one
        // being built, of the overlay code.
        const CBD* overlay = state == CMapData::kConstructionUnderWay && built >= 0
                                 ? map.GetStructureType(built + 1)
                                 : nullptr;
        if (overlay && overlay->GetTypeCode() == StructureCode::kCrossingPartner)
            Picture(canvas, overlay, x, y, highlight);
    }
    // Fire is drawn for each burning cell of the footprint, at that cell's own position and
    // height, after the structure.
    for (int by = vy - h + 1; by <= vy; ++by)
        for (int bx = vx - w + 1; bx <= vx; ++bx) {
            if (!m_geometry.IsViewCell(bx, by)) continue;
            const CCellPoint c = m_geometry.ViewToMap(bx, by);
            if (area.GetConstructionState(c.x, c.y) != CMapData::kConstructionBurning) continue;
            const CBD* fire = m_geometry.ConstructionTypeOf(CMapData::kConstructionBurning,
                                                            area.GetConstructionType(c.x, c.y));
            Picture(canvas, fire, m_geometry.GetCellScreenX(bx, by),
                    m_geometry.GetCellScreenY(bx, by, m_geometry.HeightAt(c.x, c.y)), highlight);
        }
}

// ---- One picture ----

bool CMapPainter::PictureBox(const CBD* type, int slot, int x, int y, CRect& box,
                             int& picture) const {
    // Fills box with the screen rectangle of the type's picture for the slot, with its hot spot at
    // (x, y), and fills picture with its index. It fails when there is no picture, strip, image
    // offset or mask offset (−1 marks none), or when the drawn or source size is not positive.
    if (!type) return false;
    picture = CMapGeometry::PictureIndexOf(*type, slot);
    if (picture < 0 || type->GetStripNumber() == -1 || type->GetPictureOffset(0, picture) == -1 ||
        type->GetPictureOffset(1, picture) == -1)
        return false;
    const CBD::SViewPoint& size = type->GetViewExtent(picture);
    const CBD::SViewPoint& hot = type->GetViewOffset(picture);
    const double z = m_geometry.GetZoom();
    const bool exact = z == 1.0;
    const int w = exact ? size.x : CMapGeometry::Scale(size.x, z);
    const int h = exact ? size.y : CMapGeometry::Scale(size.y, z);
    if (w <= 0 || h <= 0 || size.x <= 0 || size.y <= 0) return false;
    // The hot spot is scaled by truncation: a hot spot at 10 at zoom 0.5 moves the box 5 pixels
    // left.
    const int64_t left = int64_t{x} - TruncToInt(hot.x * z);
    const int64_t top = int64_t{y} - TruncToInt(hot.y * z);
    // Each edge is held within ±2^29, so the box's size and later unions cannot overflow.
    box.SetRect(Coordinate(left), Coordinate(top), Coordinate(left + w), Coordinate(top + h));
    if (box.IsRectEmpty()) return false;
    return true;
}

void CMapPainter::Picture(SCanvas& canvas, const CBD* type, int x, int y, bool highlight) {
    // Draws the picture, or when measuring unions its box into bounds.
    if (canvas.layer) {
        DrawPicture(*canvas.layer, canvas.coverage, type, x, y, m_geometry.GetSlot(), highlight);
        return;
    }
    CRect box;
    int picture = 0;
    if (PictureBox(type, m_geometry.GetSlot(), x, y, box, picture))
        canvas.bounds->UnionRect(*canvas.bounds, box);
}

void CMapPainter::DrawPicture(CDC& dc, CDC* coverage, const CBD* type, int x, int y, int slot,
                              bool highlight) {
    CRect box;
    int picture = 0;
    if (!PictureBox(type, slot, x, y, box, picture)) return;
    const CPictureStripBitmap* strip = m_geometry.GetMap().GetPictureStrip(type->GetStripNumber());
    // A missing strip, or a work bitmap that cannot be made, skips the picture.
    if (!strip || !EnsureWork(box.Width(), box.Height())) return;
    const CBD::SViewPoint& size = type->GetViewExtent(picture);
    const int imageX = type->GetPictureOffset(0, picture);
    const int maskX = type->GetPictureOffset(1, picture);
    const int w = box.Width(), h = box.Height();
    const bool exact = m_geometry.GetZoom() == 1.0;
    // Cached path: MASKOUT clears the target under the mask's set pixels, SRCPAINT ORs in the
    // picture already cut by the mask, and the coverage gets the mask ORed in. If either cached
    // context is missing, the uncached path below draws instead.
    if (m_style.pictures) {
        // The picture masked and the mask, at the drawn size, from the cache.
        const CBitmap& bits = strip->GetBitmap();
        CDC* masked = m_style.pictures->GetMasked(bits, imageX, maskX, highlight, size.x, size.y, w, h);
        CDC* mask = m_style.pictures->Get(bits, maskX, size.x, size.y, w, h);
        if (masked && mask) {
            dc.BitBlt(box.left, box.top, w, h, mask, 0, 0, MASKOUT);
            dc.BitBlt(box.left, box.top, w, h, masked, 0, 0, SRCPAINT);
            if (coverage) coverage->BitBlt(box.left, box.top, w, h, mask, 0, 0, SRCPAINT);
            return;
        }
    }
    // The strip is only read from.
    CBitmap* previous = m_pictureDC.SelectObject(const_cast<CBitmap*>(&strip->GetBitmap()));
    // Copies one source column of the strip at the drawn size: a plain blit at zoom 1, otherwise a
    // stretch in COLORONCOLOR mode. Image and mask are stretched with the same mode and sizes, so
    // their pixels stay aligned.
    auto copy = [&](CDC& target, int tx, int ty, int sourceX, DWORD rop) {
        if (exact) {
            target.BitBlt(tx, ty, w, h, &m_pictureDC, sourceX, 0, rop);
        } else {
            target.SetStretchBltMode(COLORONCOLOR);
            target.StretchBlt(tx, ty, w, h, &m_pictureDC, sourceX, 0, size.x, size.y, rop);
        }
    };
    // Fallback: the work bitmap gets the image (inverted when highlighted) ANDed with the mask.
    // The target is then cleared under the mask and the work bitmap ORed in. The coverage gets the
    // mask ORed in.
    copy(m_workDC, 0, 0, imageX, highlight ? NOTSRCCOPY : SRCCOPY);
    copy(m_workDC, 0, 0, maskX, SRCAND);
    copy(dc, box.left, box.top, maskX, MASKOUT);
    dc.BitBlt(box.left, box.top, w, h, &m_workDC, 0, 0, SRCPAINT);
    if (coverage) copy(*coverage, box.left, box.top, maskX, SRCPAINT);
    // The strip's context gets its previous bitmap back.
    m_pictureDC.SelectObject(previous);
}

// ---- Outlines and shades ----

void CMapPainter::FaceCorners(int x, int y, POINT p[4]) const {
    // Corners of a cell's top face at the current zoom. p[0] is the reference point raised by the
    // face offset, p[1] is one column step back from it, and p[3] and p[2] are p[0] and p[1] moved
    // by one row step. Each metric is truncated after scaling.
    const CMapDoc& map = m_geometry.GetMap();
    const double z = m_geometry.GetZoom();
    auto scaled = [&](CMapDoc::eCellMetric metric) {
        return int64_t{TruncToInt(map.GetCellMetric(metric) * z)};
    };
    const int64_t dxCol = scaled(CMapDoc::metricColumnStepX);
    const int64_t dyCol = scaled(CMapDoc::metricColumnStepY);
    const int64_t dxRow = scaled(CMapDoc::metricRowStepX);
    const int64_t dyRow = scaled(CMapDoc::metricRowStepY);
    const int64_t face = scaled(CMapDoc::metricFaceOffset);
    const int64_t x0 = x, y0 = int64_t{y} - face;
    p[0] = {Coordinate(x0), Coordinate(y0)};
    p[1] = {Coordinate(x0 - dxCol), Coordinate(y0 - dyCol)};
    p[2] = {Coordinate(x0 - dxCol + dxRow), Coordinate(y0 - dyCol - dyRow)};
    p[3] = {Coordinate(x0 + dxRow), Coordinate(y0 - dyRow)};
}

void CMapPainter::Outline(SCanvas& canvas, int x, int y, int vx, int vy) {
    if (canvas.layer) {
        DrawOwnerOutline(*canvas.layer, canvas.coverage, x, y, vx, vy);
        return;
    }
    // When measuring, only cells with an owner get a box.
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    if (!m_geometry.IsMapCell(m.x, m.y) || m_geometry.GetArea()->GetCellOwner(m.x, m.y) == 0)
        return;
    POINT p[4];
    FaceCorners(x, y, p);
    CRect box(p[0].x, p[0].y, p[0].x, p[0].y);
    for (const POINT& c : p) {
        // The inner ring lies one pixel off each corner, and right and bottom are exclusive, hence
        // −1 and +2.
        box.left = std::min<int>(box.left, c.x - 1);
        box.top = std::min<int>(box.top, c.y - 1);
        box.right = std::max<int>(box.right, c.x + 2);
        box.bottom = std::max<int>(box.bottom, c.y + 2);
    }
    canvas.bounds->UnionRect(*canvas.bounds, box);
}

void CMapPainter::DrawOwnerOutline(CDC& dc, CDC* coverage, int x, int y, int vx, int vy) {
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    // Without pens or a colour callback no outline is drawn.
    if (!m_geometry.IsMapCell(m.x, m.y) || !m_style.pens || !m_style.companyColour) return;
    const int owner = m_geometry.GetArea()->GetCellOwner(m.x, m.y);
    if (owner <= 0) return;
    // Owner n uses company n−1's colour; an owner of 0 or below draws nothing.
    const int colour = m_style.companyColour(owner - 1);
    CPen* dotted = m_style.pens->GetDotPen(colour);
    CPen* solid = m_style.pens->GetSolidPen(colour);
    if (!dotted || !solid) return;
    POINT p[4];
    FaceCorners(x, y, p);
    // q is the face with each corner moved one pixel and is drawn dotted; p gets the solid line.
    const POINT q[4] = {{p[0].x - 1, p[0].y - 1},
                        {p[1].x + 1, p[1].y - 1},
                        {p[2].x + 1, p[2].y + 1},
                        {p[3].x - 1, p[3].y + 1}};
    auto draw = [](CDC& target, CPen* inner, CPen* outer, const POINT* in, const POINT* out) {
        CPen* previous = target.SelectObject(inner);
        target.MoveTo(in[0]);
        // i % 4 brings each ring back to its first corner.
        for (int i = 1; i <= 4; ++i) target.LineTo(in[i % 4]);
        target.SelectObject(outer);
        target.MoveTo(out[0]);
        for (int i = 1; i <= 4; ++i) target.LineTo(out[i % 4]);
        target.SelectObject(previous);
    };
    // On an opaque layer the dotted pen's gaps come out black.
    dc.SetBkColor(kBlack);
    draw(dc, dotted, solid, q, p);
    if (coverage) {
        // The dotted pen's gaps are drawn in the background colour when the
        // context paints opaquely: white gaps cover the same pixels.
        CPen whiteDotted(PS_DOT, 1, kWhite);
        CPen whiteSolid(PS_SOLID, 1, kWhite);
        coverage->SetBkColor(kWhite);
        // The coverage copies the layer's background mode, so its gaps are marked exactly when the
        // layer's gaps are painted.
        coverage->SetBkMode(dc.GetBkMode());
        draw(*coverage, &whiteDotted, &whiteSolid, q, p);
    }
}

void CMapPainter::Shade(SCanvas& canvas, int x, int y, int vx, int vy) {
    if (canvas.layer) {
        DrawLevelShade(*canvas.layer, canvas.coverage, x, y, vx, vy);
        return;
    }
    POINT p[4];
    FaceCorners(x, y, p);
    CRect box(p[0].x, p[0].y, p[0].x, p[0].y);
    for (const POINT& c : p) {
        box.left = std::min<int>(box.left, c.x);
        box.top = std::min<int>(box.top, c.y);
        // Right and bottom are exclusive, so each corner pixel adds one.
        box.right = std::max<int>(box.right, c.x + 1);
        box.bottom = std::max<int>(box.bottom, c.y + 1);
    }
    canvas.bounds->UnionRect(*canvas.bounds, box);
}

void CMapPainter::DrawLevelShade(CDC& dc, CDC* coverage, int x, int y, int vx, int vy) {
    const CCellPoint m = m_geometry.ViewToMap(vx, vy);
    if (!m_geometry.IsMapCell(m.x, m.y)) return;
    // The grey level is twice the land value, clamped to 0..255: a value of 40 gives 80, 200 gives
    // 255, and a negative value gives 0.
    const int64_t value = 2 * int64_t{m_geometry.GetArea()->GetLandValue(m.x, m.y)};
    const int v = static_cast<int>(std::clamp<int64_t>(value, 0, 255));
    POINT p[4];
    FaceCorners(x, y, p);
    // Fills the face with a solid brush and outlines it, then restores the previous pen and brush.
    // The layer gets a black outline, and the coverage is white inside and out, so every pixel
    // touched is marked.
    auto fill = [&](CDC& target, COLORREF inside, bool blackOutline) {
        CBrush brush(inside);
        CPen white(PS_SOLID, 1, kWhite);
        CBrush* previousBrush = target.SelectObject(&brush);
        CGdiObject* previousPen =
            blackOutline ? target.SelectStockObject(BLACK_PEN) : target.SelectObject(&white);
        target.Polygon(p, 4);
        target.SelectObject(previousPen);
        target.SelectObject(previousBrush);
    };
    fill(dc, RGB(v, v, v), true);
    if (coverage) fill(*coverage, kWhite, false);
}
