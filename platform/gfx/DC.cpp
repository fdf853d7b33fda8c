/*
 * A device context that draws on a window or on a memory bitmap. Each drawing call first resolves
 * its target into pixel rows, an origin (surface base plus viewport origin) and a clip, and then
 * works in surface coordinates through Painter, CBlockTransfer or the window system. Afterwards it
 * reports the changed area to a window. Pens, brushes, colours, modes and clip live in one
 * CDCState value, which SaveDC and RestoreDC copy whole. Colours pass through Resolve, which maps
 * palette references, before they become pixels.
 */
#include "platform/gfx/DC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BitmapImpl.h"
#include "platform/gfx/BlockTransfer.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/DCImpl.h"
#include "platform/gfx/DibRows.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Palette.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Raster.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/WindowSystem.h"

namespace {

// One 1 x 1 bitmap is shared by every context and never freed. A memory context therefore always
// has a bitmap selected, and it draws onto this one until another is selected.
CBitmap* StockBitmap() {
    static CBitmap* bitmap = [] {
        auto* b = new CBitmap;
        b->CreateBitmap(1, 1);
        return b;
    }();
    return bitmap;
}

// The state a context starts with and returns to on CreateCompatibleDC and DeleteDC: black pen,
// white brush, system font and the shared 1 x 1 bitmap.
CDCState DefaultState() {
    CDCState s;
    s.pen = static_cast<CPen*>(CGdiObject::GetStockObject(BLACK_PEN));
    s.brush = static_cast<CBrush*>(CGdiObject::GetStockObject(WHITE_BRUSH));
    s.font = static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT));
    s.bitmap = StockBitmap();
    return s;
}

// 0x00BBGGRR <-> the 0xFFRRGGBB pixels of our 32-bit surfaces.
uint32_t ToPixel(COLORREF c) {
    // Red and blue swap places and alpha is forced to opaque. For example, 0x00336699 (red 0x99,
    // green 0x66, blue 0x33) becomes 0xFF996633.
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

COLORREF FromPixel(uint32_t p) {
    // The inverse of ToPixel. The alpha byte is dropped, so the high byte of the result is always
    // 0.
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// The part of a surface rectangle that may be drawn, or an empty one.
SPixelBox Clipped(const CDCTarget& t, const SPixelBox& r) {
    return r.Intersected(t.clip);
}

}  // namespace

// ---- Surface -----------------------------------------------------------------

bool CDC::Impl::Resolve(CDCTarget& t) const {
    // A window gives its rows, its drawable area and its base offset. A memory context uses its
    // selected bitmap's rows, and the whole bitmap is its area. Any other kind, or a missing
    // surface, yields false.
    int baseX = 0, baseY = 0;
    SPixelBox area;
    if (kind == Kind::Window) {
        if (!window || !window->Resolve(t.pixels, area, baseX, baseY)) return false;
        t.window = window.get();
    } else if (kind == Kind::Memory) {
        if (!state.bitmap || !state.bitmap->IsCreated()) return false;
        t.pixels = state.bitmap->PlatformImpl().Rows();
        area = t.pixels.Box();
    } else {
        return false;
    }
    // A logical point plus originX and originY gives its surface point.
    t.originX = baseX + state.viewportOrg.x;
    t.originY = baseY + state.viewportOrg.y;
    // The area is cut to the rows that exist, so later writes stay inside the buffer.
    t.clip = area.Intersected(t.pixels.Box());
    // The stored clip is already in surface coordinates, because IntersectClipRect adds the origin
    // when it stores it. Later viewport changes therefore do not move it.
    if (state.clip) t.clip = t.clip.Intersected(*state.clip);
    // False here also means "nothing may be drawn", so every caller treats an empty clip like a
    // missing surface.
    return !t.clip.IsEmpty();
}

void CDC::Impl::Touched(const CDCTarget& t, const SPixelBox& area) {
    // t.window is set only for a window surface, so changes to memory bitmaps are never reported.
    if (t.window && !area.IsEmpty()) t.window->Touched(area);
}

COLORREF CDC::Impl::Resolve(COLORREF color) const {
    // The high byte selects the meaning. 1 means a palette index in the low 16 bits, for example
    // 0x01000005 gives entry 5. 2 means the palette entry nearest to the RGB value. Any other high
    // byte is dropped and the low 24 bits are taken as RGB.
    const uint32_t kind = color >> 24;
    if (kind == 1 || kind == 2) {
        const CPalette* pal = state.palette;
        // Without a created palette, kinds 1 and 2 fall back to their low 24 bits read as RGB.
        if (!pal || !pal->IsCreated()) return color & 0x00FFFFFFu;
        if (kind == 1) return pal->EntryColor(color & 0xFFFFu);
        return pal->EntryColor(pal->GetNearestPaletteIndex(color & 0x00FFFFFFu));
    }
    return color & 0x00FFFFFFu;
}

uint32_t CDC::Impl::Pixel(COLORREF color) const {
    return ToPixel(Resolve(color));
}

// ---- Life and selection --------------------------------------------------------

CDC::CDC() : m_impl(std::make_unique<Impl>()) {
    // Defaults only: the context becomes a memory context through CreateCompatibleDC.
    m_impl->state = DefaultState();
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*) {
    // The given context is not consulted. The previous selections, clip and viewport origin are
    // replaced by the defaults.
    m_impl->kind = Impl::Kind::Memory;
    m_impl->state = DefaultState();
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // Once the kind is None, Resolve fails and every later drawing call draws nothing.
    m_impl->kind = Impl::Kind::None;
    m_impl->window.reset();
    m_impl->state = DefaultState();
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen) {
    // A null selection is refused. The result is null and the current object stays selected.
    if (!pen) return nullptr;
    return std::exchange(m_impl->state.pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (!brush) return nullptr;
    return std::exchange(m_impl->state.brush, brush);
}

CFont* CDC::SelectObject(CFont* font) {
    if (!font) return nullptr;
    return std::exchange(m_impl->state.font, font);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    // Bitmaps can be selected only into a memory context; any other context returns null and keeps
    // its bitmap.
    if (!bitmap || m_impl->kind != Impl::Kind::Memory) return nullptr;
    return std::exchange(m_impl->state.bitmap, bitmap);
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    // Sends the object to the typed overload by its dynamic type. Any other kind returns null
    // without a change.
    if (auto* pen = dynamic_cast<CPen*>(object)) return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object)) return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(object)) return SelectObject(font);
    if (auto* bitmap = dynamic_cast<CBitmap*>(object)) return SelectObject(bitmap);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int id) {
    return SelectObject(CGdiObject::GetStockObject(id));
}

CPen* CDC::GetCurrentPen() const {
    return m_impl->state.pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_impl->state.brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_impl->state.font;
}
CBitmap* CDC::GetCurrentBitmap() const {
    return m_impl->state.bitmap;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL) {
    // The palette may be null; colours are then read as plain RGB in Resolve.
    return std::exchange(m_impl->state.palette, palette);
}

UINT CDC::RealizePalette() {
    // Nothing is realized: palette references are mapped to colours only when drawing, in Resolve.
    return 0;
}

int CDC::SaveDC() {
    // The result is the 1-based depth, which is the number to give RestoreDC.
    m_impl->saved.push_back(m_impl->state);
    return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    auto& stack = m_impl->saved;
    // A negative number counts from the top. With three saves, -1 means 3 and -3 means 1.
    if (saved < 0) saved = static_cast<int>(stack.size()) + 1 + saved;
    if (saved <= 0 || saved > static_cast<int>(stack.size())) return FALSE;
    m_impl->state = stack[static_cast<size_t>(saved - 1)];
    // The restored entry and every entry saved after it are removed from the stack.
    stack.resize(static_cast<size_t>(saved - 1));
    return TRUE;
}

// ---- Attributes ------------------------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF c) {
    return std::exchange(m_impl->state.textColor, c);
}
COLORREF CDC::GetTextColor() const {
    return m_impl->state.textColor;
}
COLORREF CDC::SetBkColor(COLORREF c) {
    return std::exchange(m_impl->state.bkColor, c);
}
COLORREF CDC::GetBkColor() const {
    return m_impl->state.bkColor;
}

int CDC::SetBkMode(int mode) {
    // Any other mode is refused with 0 and the current mode kept.
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return std::exchange(m_impl->state.bkMode, mode);
}

int CDC::GetBkMode() const {
    return m_impl->state.bkMode;
}

int CDC::SetROP2(int mode) {
    // Only the sixteen binary raster codes, 1 to 16, are accepted; others return 0 and change
    // nothing.
    if (mode < 1 || mode > 16) return 0;
    return std::exchange(m_impl->state.rop2, mode);
}

int CDC::GetROP2() const {
    return m_impl->state.rop2;
}
UINT CDC::SetTextAlign(UINT align) {
    return std::exchange(m_impl->state.textAlign, align);
}
UINT CDC::GetTextAlign() const {
    return m_impl->state.textAlign;
}
int CDC::SetStretchBltMode(int mode) {
    return std::exchange(m_impl->state.stretchMode, mode);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    return std::exchange(m_impl->state.viewportOrg, CPoint(x, y));
}

CPoint CDC::GetViewportOrg() const {
    return m_impl->state.viewportOrg;
}

// The rectangle is shifted by the current origin and stored in surface coordinates. When the
// target does not resolve, it is stored with no offset.
int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    CDCTarget t;
    const bool ok = m_impl->Resolve(t);
    const int64_t x = ok ? t.originX : 0, y = ok ? t.originY : 0;
    // A rectangle given right to left (or bottom to top) clips to the span
    // between its edges.
    const SPixelBox r =
        SPixelBox::Spanning(left + x, top + y, int64_t{right} - left, int64_t{bottom} - top);
    if (!m_impl->state.clip) {
        m_impl->state.clip = r;
        // 1 and 2 stand for an empty and a rectangular clip. A first clip is judged empty from its
        // own edges alone.
        return right <= left || bottom <= top ? 1 : 2;
    }
    // A later rectangle can only shrink the clip; only SelectClipRgn(nullptr) widens it again.
    m_impl->state.clip = m_impl->state.clip->Intersected(r);
    return m_impl->state.clip->IsEmpty() ? 1 : 2;
}

int CDC::IntersectClipRect(const RECT& r) {
    return IntersectClipRect(r.left, r.top, r.right, r.bottom);
}

int CDC::SelectClipRgn(std::nullptr_t) {
    // Only removal of the clip is supported, and it always reports a rectangular clip.
    m_impl->state.clip.reset();
    return 2;
}

int CDC::GetClipBox(RECT* rect) const {
    CDCTarget t;
    if (!m_impl->Resolve(t)) {
        // With nothing to draw on, the box is empty and the result is 1.
        if (rect) *rect = CRect();
        return 1;
    }
    if (rect)
        *rect = CRect(t.clip.left - t.originX, t.clip.top - t.originY, t.clip.right - t.originX,
                      t.clip.bottom - t.originY);
    return 2;
}

CBrush* CDC::GetHalftoneBrush() {
    return CBrush::GetHalftoneBrush();
}

// ---- Pixel work ---------------------------------------------------------------------

namespace {

// Draws into one resolved target with the context's current state. It holds references to both, so
// it lives only for a single drawing call. Plot is the one path that applies the binary raster
// mode.
class Painter {
public:
    Painter(const CDC::Impl& impl, CDCTarget& target) : m_impl(impl), m_t(target) {}

    // Applies the drawing mode with a pen or brush pixel.
    void Plot(int sx, int sy, uint32_t pen) {
        // Points the target does not contain are skipped, so shapes may be plotted past its edges.
        if (!m_t.Contains(sx, sy)) return;
        uint32_t& d = m_t.At(sx, sy);
        // The copy mode is written directly without going through CRaster.
        d = m_impl.state.rop2 == R2_COPYPEN ? pen : CRaster::Rop2(m_impl.state.rop2, pen, d);
    }

    uint32_t BrushPixel(const CBrush& brush, int sx, int sy) const {
        // Brush colours are sampled at logical coordinates, so a pattern stays aligned with the
        // viewport origin.
        return m_impl.Pixel(brush.ColorAt(sx - m_t.originX, sy - m_t.originY));
    }

    void PlotBrush(const CBrush* brush, int sx, int sy) {
        if (brush && brush->GetKind() != CBrush::Kind::Null)
            Plot(sx, sy, BrushPixel(*brush, sx, sy));
    }

    // A line in device coordinates without its last point; `step` carries
    // the dash pattern on across the segments of one figure.
    void Line(int x0, int y0, int x1, int y1, int& step) {
        const CPen* pen = m_impl.state.pen;
        // A missing pen or a null pen style draws no line at all.
        if (!pen || pen->Style() == PS_NULL) return;
        const uint32_t color = m_impl.Pixel(pen->Color());
        const uint32_t gap = m_impl.Pixel(m_impl.state.bkColor);
        const bool opaqueGaps = m_impl.state.bkMode == OPAQUE;
        // Integer line stepping that stops before the end point. From (0,0) to (3,1), err starts
        // at 2, and the pixels (0,0), (1,0) and (2,1) are plotted; (3,1) is not.
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        int x = x0, y = y0;
        while (x != x1 || y != y1) {
            // step advances once per pixel, so the dash phase depends on the distance drawn along
            // the whole figure.
            const bool on = Dash(pen->Style(), step++);
            // Gaps are painted in the background colour only in OPAQUE mode; in TRANSPARENT mode
            // they leave the surface as it was.
            if (on || opaqueGaps)
                Dot(x + m_t.originX, y + m_t.originY, on ? color : gap, pen->Width());
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

    void Figure(const POINT* points, int count, bool closed) {
        int step = 0;
        // Each segment leaves out its last point, which the next segment starts on, so every joint
        // is drawn once. An open figure never draws its final point.
        for (int i = 0; i + 1 < count; ++i) {
            Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, step);
        }
        // The closing segment ends on the first point, which the first segment already drew. A
        // closed figure therefore plots each corner exactly once.
        if (closed && count > 1) {
            Line(points[count - 1].x, points[count - 1].y, points[0].x, points[0].y, step);
        }
    }

    // Every covered pixel of a mask over `bounds` gets the brush.
    void FillCoverage(const std::vector<uint8_t>& mask, const SPixelBox& bounds,
                      const CBrush* brush) {
        // A missing brush or a null brush fills nothing.
        if (!brush || brush->GetKind() == CBrush::Kind::Null) return;
        ForCovered(mask, bounds, [&](int sx, int sy) { PlotBrush(brush, sx, sy); });
    }

    void OutlineCoverage(const std::vector<uint8_t>& mask, const SPixelBox& bounds) {
        const CPen* pen = m_impl.state.pen;
        if (!pen || pen->Style() == PS_NULL) return;
        const uint32_t color = m_impl.Pixel(pen->Color());
        ForCovered(mask, bounds, [&](int sx, int sy) { Plot(sx, sy, color); });
    }

    // A rectangle of plain pixels (no drawing mode), surface coordinates.
    template <typename ColorAt>
    void Fill(const SPixelBox& r, ColorAt colorAt) {
        // Writes go straight into the rows, clipped, ignoring the binary raster mode.
        const SPixelBox c = Clipped(m_t, r);
        for (int y = c.top; y < c.bottom; ++y) {
            uint32_t* row = m_t.pixels.Row(y);
            for (int x = c.left; x < c.right; ++x) row[x] = colorAt(x, y);
        }
    }

    // The whole clip is reported as changed, not just the pixels drawn.
    void Touch() { CDC::Impl::Touched(m_t, m_t.clip); }

private:
    // Calls `plot` with the surface point of every covered pixel of a mask.
    template <typename PlotAt>
    static void ForCovered(const std::vector<uint8_t>& mask, const SPixelBox& bounds, PlotAt plot) {
        // The mask is row-major with bounds.Width() bytes per row.
        const int w = bounds.Width();
        for (int y = 0; y < bounds.Height(); ++y) {
            const uint8_t* row = mask.data() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                // A pixel counts as covered when its coverage exceeds half, that is 128 to 255.
                if (row[x] > 127) plot(bounds.left + x, bounds.top + y);
            }
        }
    }

    static bool Dash(int style, int step) {
        // PS_DOT draws 3 pixels on and 3 off. PS_DASH draws 18 on and 6 off in each run of 24.
        // Every other style is solid.
        if (style == PS_DOT) return (step / 3) % 2 == 0;
        if (style == PS_DASH) return step % 24 < 18;
        return true;
    }

    void Dot(int sx, int sy, uint32_t color, int width) {
        if (width <= 1) {
            Plot(sx, sy, color);
            return;
        }
        // A wide pen plots a width x width square around the point. Width 3 covers sx-1 to sx+1;
        // width 4 covers sx-2 to sx+1.
        const int half = width / 2;
        for (int y = sy - half; y < sy - half + width; ++y) {
            for (int x = sx - half; x < sx - half + width; ++x) Plot(x, y, color);
        }
    }

    const CDC::Impl& m_impl;
    CDCTarget& m_t;
};

// A logical rectangle on the surface; given right to left (or bottom to
// top) it covers the span between its edges.
SPixelBox DeviceRect(const CDCTarget& t, int left, int top, int right, int bottom) {
    // The edges are added in 64 bits so that coordinates near the int limits do not wrap before
    // Spanning.
    return SPixelBox::Spanning(int64_t{left} + t.originX, int64_t{top} + t.originY,
                               int64_t{right} - left, int64_t{bottom} - top);
}

}  // namespace

// ---- Fills and frames ----------------------------------------------------------------

void CDC::FillRect(const RECT& rect, CBrush* brush) {
    CDCTarget t;
    // A missing or null brush, or nothing to draw on, leaves the surface untouched. The right and
    // bottom edges are not filled.
    if (!brush || brush->GetKind() == CBrush::Kind::Null || !m_impl->Resolve(t)) return;
    Painter p(*m_impl, t);
    p.Fill(DeviceRect(t, rect.left, rect.top, rect.right, rect.bottom),
           [&](int x, int y) { return p.BrushPixel(*brush, x, y); });
    p.Touch();
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    // The background colour is left set to the fill colour, so later opaque text and pen gaps use
    // it.
    SetBkColor(color);
    CDCTarget t;
    if (!m_impl->Resolve(t)) return;
    Painter p(*m_impl, t);
    const uint32_t pixel = m_impl->Pixel(color);
    p.Fill(DeviceRect(t, rect.left, rect.top, rect.right, rect.bottom),
           [&](int, int) { return pixel; });
    p.Touch();
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::FrameRect(const RECT& r, CBrush* brush) {
    // An empty or inverted rectangle draws nothing. Otherwise there are four one-pixel strips, and
    // the corners are filled twice with plain copies.
    if (r.right <= r.left || r.bottom <= r.top) return;
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), brush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), brush);
}

void CDC::InvertRect(const RECT& r) {
    // The inversion goes through the block transfer, which needs neither source nor pattern for
    // DSTINVERT.
    PatBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
}

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(r.left, r.top, r.right - r.left, r.bottom - r.top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The top and left strips stop one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corners. For (0,0,4,3), top covers x 0..2 and left covers y 0..1.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
    if (!rect) return FALSE;
    CRect r(*rect);
    const COLORREF bk = GetBkColor();
    // Each ring draws the chosen sides and then shrinks r by one pixel on those sides, so the next
    // ring and the middle lie inside it.
    auto ring = [&](COLORREF tl, COLORREF br) {
        if (flags & BF_TOP) FillSolidRect(r.left, r.top, r.Width(), 1, tl);
        if (flags & BF_LEFT) FillSolidRect(r.left, r.top, 1, r.Height(), tl);
        if (flags & BF_BOTTOM) FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, br);
        if (flags & BF_RIGHT) FillSolidRect(r.right - 1, r.top, 1, r.Height(), br);
        r.SetRect(r.left + ((flags & BF_LEFT) ? 1 : 0), r.top + ((flags & BF_TOP) ? 1 : 0),
                  r.right - ((flags & BF_RIGHT) ? 1 : 0), r.bottom - ((flags & BF_BOTTOM) ? 1 : 0));
    };
    // The outer ring is drawn first; raised wins when both raised and sunken bits are set. The
    // same holds for the inner ring below.
    if (edge & BDR_RAISEDOUTER) {
        ring(CSystemColors::Color(COLOR_3DLIGHT), CSystemColors::Color(COLOR_3DDKSHADOW));
    } else if (edge & BDR_SUNKENOUTER) {
        ring(CSystemColors::Color(COLOR_BTNSHADOW), CSystemColors::Color(COLOR_BTNHIGHLIGHT));
    }
    if (edge & BDR_RAISEDINNER) {
        ring(CSystemColors::Color(COLOR_BTNHIGHLIGHT), CSystemColors::Color(COLOR_BTNSHADOW));
    } else if (edge & BDR_SUNKENINNER) {
        ring(CSystemColors::Color(COLOR_3DDKSHADOW), CSystemColors::Color(COLOR_3DLIGHT));
    }
    if (flags & BF_MIDDLE) FillSolidRect(r, CSystemColors::Color(COLOR_BTNFACE));
    // BF_ADJUST hands the caller the rectangle that remains inside the rings.
    if (flags & BF_ADJUST) *rect = r;
    // This undoes the background colour change that each FillSolidRect call made.
    SetBkColor(bk);
    return TRUE;
}

void CDC::DrawFocusRect(const RECT& rect) {
    CDCTarget t;
    if (!m_impl->Resolve(t)) return;
    // Empty logical rectangles are skipped before conversion, so a rectangle given right to left
    // draws nothing here.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    const SPixelBox r = DeviceRect(t, rect.left, rect.top, rect.right, rect.bottom);
    if (r.IsEmpty()) return;
    auto flip = [&](int x, int y) {
        // Every other pixel is flipped by XOR on its RGB bits, chosen by surface parity. The same
        // call a second time therefore restores the surface.
        if (((x + y) & 1) == 0 && t.Contains(x, y)) t.At(x, y) ^= 0x00FFFFFFu;
    };
    const int lastX = r.right - 1, lastY = r.bottom - 1;
    for (int x = r.left; x <= lastX; ++x) {
        flip(x, r.top);
        // A one-row rectangle flips its row once; flipping it twice would undo the dots.
        if (lastY > r.top) flip(x, lastY);
    }
    // The side columns leave out the top and bottom rows, which the loop above already flipped.
    for (int y = r.top + 1; y < lastY; ++y) {
        flip(r.left, y);
        if (lastX > r.left) flip(lastX, y);
    }
    Impl::Touched(t, r);
}

// ---- Lines and shapes ---------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_impl->state.position, CPoint(x, y));
}

CPoint CDC::GetCurrentPosition() const {
    return m_impl->state.position;
}

BOOL CDC::LineTo(int x, int y) {
    // The position moves even when nothing can be drawn. Each call restarts the dash pattern at
    // step 0.
    const CPoint from = std::exchange(m_impl->state.position, CPoint(x, y));
    CDCTarget t;
    if (!m_impl->Resolve(t)) return TRUE;
    Painter p(*m_impl, t);
    int step = 0;
    p.Line(from.x, from.y, x, y, step);
    p.Touch();
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
    // Fewer than two points, or no points, is an error. Having nothing to draw on is reported as
    // success.
    if (!points || count < 2) return FALSE;
    CDCTarget t;
    if (!m_impl->Resolve(t)) return TRUE;
    Painter p(*m_impl, t);
    p.Figure(points, count, false);
    p.Touch();
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    CDCTarget t;
    if (!m_impl->Resolve(t)) return TRUE;
    Painter p(*m_impl, t);
    IWindowSystem* system = IWindowSystem::Get();
    // Without a window system, no coverage can be computed and the call fails before anything is
    // drawn.
    if (!system) return FALSE;
    std::vector<POINT> shape(static_cast<size_t>(count));
    // The hull starts inverted so the first point sets all four edges. Its right and bottom edges
    // hold the last covered coordinate, not one past it.
    SPixelBox hull{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < count; ++i) {
        POINT& q = shape[static_cast<size_t>(i)];
        q = {points[i].x + t.originX, points[i].y + t.originY};
        hull = {std::min(hull.left, q.x), std::min(hull.top, q.y), std::max(hull.right, q.x),
                std::max(hull.bottom, q.y)};
    }
    // Adding 1 turns the inclusive hull into a span. For points x 2..5, the width is 4.
    const SPixelBox bounds =
        SPixelBox::Spanning(hull.left, hull.top, int64_t{hull.right} - hull.left + 1,
                            int64_t{hull.bottom} - hull.top + 1)
            .Intersected(t.clip);
    std::vector<uint8_t> mask;
    // The fill is drawn only when coverage was computed. The outline follows either way, on top of
    // the fill, using logical points that Line shifts itself.
    if (!bounds.IsEmpty() && system->PolygonCoverage(bounds, shape, mask))
        p.FillCoverage(mask, bounds, m_impl->state.brush);
    p.Figure(points, count, true);
    p.Touch();
    return TRUE;
}

BOOL CDC::Rectangle(const RECT& r) {
    return Rectangle(r.left, r.top, r.right, r.bottom);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    CDCTarget t;
    if (!m_impl->Resolve(t)) return TRUE;
    CRect r(left, top, right, bottom);
    // Edges given right to left or bottom to top are swapped first.
    r.NormalizeRect();
    Painter p(*m_impl, t);
    const CPen* pen = m_impl->state.pen;
    const bool noPen = !pen || pen->Style() == PS_NULL;
    // With a pen, the brush fills only the interior inside the one-pixel outline. Without a pen,
    // the brush stops one pixel short on the right and bottom. For (0,0,4,3), that gives x 1..2, y
    // 1 with a pen, and x 0..2, y 0..1 without.
    const SPixelBox inside = noPen
                                 ? DeviceRect(t, r.left, r.top, r.right - 1, r.bottom - 1)
                                 : DeviceRect(t, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    const SPixelBox c = Clipped(t, inside);
    for (int y = c.top; y < c.bottom; ++y) {
        for (int x = c.left; x < c.right; ++x) p.PlotBrush(m_impl->state.brush, x, y);
    }
    // A rectangle with no width or height gets no outline.
    if (!noPen && r.Width() > 0 && r.Height() > 0) {
        const POINT corners[4] = {{r.left, r.top},
                                  {r.right - 1, r.top},
                                  {r.right - 1, r.bottom - 1},
                                  {r.left, r.bottom - 1}};
        // A one-pixel-wide or one-pixel-high rectangle would retrace its own pixels as a closed
        // figure. Instead it draws one line that ends one past the last pixel, so Line's skipped
        // end point still covers it. Height 1 from x 0 to 4 plots x 0..3.
        if (r.Width() == 1 || r.Height() == 1) {
            int step = 0;
            p.Line(r.left, r.top, r.right - 1 + (r.Width() == 1 ? 0 : 1),
                   r.bottom - 1 + (r.Height() == 1 ? 0 : 1), step);
        } else {
            // A closed figure through the four inner corners plots each border pixel once, which
            // matters for XOR-like modes.
            p.Figure(corners, 4, true);
        }
    }
    p.Touch();
    return TRUE;
}

BOOL CDC::Ellipse(const RECT& r) {
    return Ellipse(r.left, r.top, r.right, r.bottom);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    CDCTarget t;
    if (!m_impl->Resolve(t)) return TRUE;
    IWindowSystem* system = IWindowSystem::Get();
    if (!system) return FALSE;
    const SPixelBox box = DeviceRect(t, left, top, right, bottom);
    // The coverage masks span the box plus one pixel on every side, cut to the clip.
    const SPixelBox bounds =
        SPixelBox::Spanning(int64_t{box.left} - 1, int64_t{box.top} - 1,
                            int64_t{box.right} - box.left + 2, int64_t{box.bottom} - box.top + 2)
            .Intersected(t.clip);
    if (bounds.IsEmpty()) return TRUE;
    Painter p(*m_impl, t);
    std::vector<uint8_t> fill, outline;
    // Both masks are needed; if either cannot be computed, nothing is drawn and the call fails.
    if (!system->EllipseCoverage(bounds, box, false, fill) ||
        !system->EllipseCoverage(bounds, box, true, outline))
        return FALSE;
    // The fill is drawn first so the outline lands on top of it.
    p.FillCoverage(fill, bounds, m_impl->state.brush);
    p.OutlineCoverage(outline, bounds);
    p.Touch();
    return TRUE;
}

// ---- Text ------------------------------------------------------------------------------

namespace {

// The selected font as the window system draws it, else the stock font's;
// nullptr without a window system.
const CFontFace* FaceOf(const CDCState& state) {
    const CFont* font = state.font;
    // An uncreated or missing font falls back to the stock system font's face, which may itself be
    // null.
    const CFontFace* face = font && font->IsCreated() ? font->Face() : nullptr;
    if (face) return face;
    return static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT))->Face();
}

}  // namespace

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    return ExtTextOut(x, y, 0, nullptr, text, nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text,
                     const int* dx) {
    CDCTarget t;
    // Nothing to draw on counts as success; having no face counts as failure.
    if (!m_impl->Resolve(t)) return TRUE;
    const CDCState& s = m_impl->state;
    const CFontFace* face = FaceOf(s);
    if (!face) return FALSE;
    STextJob job;
    job.surface = t.pixels;
    job.clip = t.clip;
    // The text point and the optional rectangle are moved to surface coordinates. dx is handed
    // over unchanged.
    job.x = x + t.originX;
    job.y = y + t.originY;
    job.options = options;
    if (rect) {
        job.hasRect = true;
        job.rect = DeviceRect(t, rect->left, rect->top, rect->right, rect->bottom);
    }
    job.text = text;
    job.dx = dx;
    job.align = s.textAlign;
    // Colours are mapped through the palette here; the window system receives plain RGB values.
    job.textColor = m_impl->Resolve(s.textColor);
    job.bkColor = m_impl->Resolve(s.bkColor);
    job.bkMode = s.bkMode;
    if (!IWindowSystem::Get()->DrawText(*face, job)) return FALSE;
    // The whole clip is reported as changed, whatever the text covered.
    Impl::Touched(t, t.clip);
    return TRUE;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const CFontFace* face = FaceOf(m_impl->state);
    // Without a face, the extent is 0 by 0.
    return face ? IWindowSystem::Get()->TextExtent(*face, text) : CSize(0, 0);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm) return FALSE;
    const CFontFace* face = FaceOf(m_impl->state);
    return face && IWindowSystem::Get()->TextMetrics(*face, tm) ? TRUE : FALSE;
}

// ---- Block transfers -----------------------------------------------------------------

namespace {

// The destination side of a transfer to x, y of `width` by `height`
// (negative sizes mirror), with the brush laid out as the pattern.
STransfer To(const CDC::Impl& impl, CDCTarget& t, int x, int y, int width, int height, DWORD rop) {
    // Builds the destination side of a transfer. The operation byte is the third byte of the
    // raster code: SRCCOPY, 0x00CC0020, gives 0xCC.
    STransfer tr;
    tr.dst = t.pixels;
    tr.clip = t.clip;
    tr.x = x + t.originX;
    tr.y = y + t.originY;
    tr.width = width;
    tr.height = height;
    tr.code = static_cast<uint8_t>((rop >> 16) & 0xFF);
    // The pattern's origin is the context's origin.
    tr.patternX = t.originX;
    tr.patternY = t.originY;
    const CBrush* brush = impl.state.brush;
    // The pattern is filled only when the operation reads it and a non-null brush is selected.
    if (!CRaster::UsesPattern(tr.code) || !brush || brush->GetKind() == CBrush::Kind::Null)
        return tr;
    // A solid brush fills all 64 entries with one pixel. Any other brush is sampled at the 8 x 8
    // points (i, j).
    if (brush->GetKind() == CBrush::Kind::Solid) {
        tr.pattern.fill(impl.Pixel(brush->Color()));
        return tr;
    }
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            tr.pattern[static_cast<size_t>(j * 8 + i)] = impl.Pixel(brush->ColorAt(i, j));
    return tr;
}

bool Run(CDCTarget& t, const STransfer& tr) {
    SPixelBox area;
    // Only the area the transfer reports as written is passed on as changed.
    if (!CBlockTransfer::Run(tr, &area)) return false;
    CDC::Impl::Touched(t, area);
    return true;
}

}  // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    CDCTarget t;
    // Unlike the line and shape calls, having nothing to draw on is a failure here.
    if (!m_impl->Resolve(t)) return FALSE;
    return Run(t, To(*m_impl, t, x, y, width, height, rop)) ? TRUE : FALSE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
    return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD rop) {
    CDCTarget t;
    if (!m_impl->Resolve(t)) return FALSE;
    STransfer tr = To(*m_impl, t, x, y, width, height, rop);
    // A source is resolved only when the operation reads it, so PATCOPY or DSTINVERT works with no
    // source context.
    if (CRaster::UsesSource(tr.code)) {
        CDCTarget st;
        if (!src || !src->m_impl->Resolve(st)) return FALSE;
        // The source rectangle is taken in the source surface's coordinates. Only its part inside
        // the source clip may be read, and if none is visible the call succeeds without drawing.
        const SPixelBox need = SPixelBox::Spanning(int64_t{xSrc} + st.originX,
                                                   int64_t{ySrc} + st.originY, srcWidth, srcHeight);
        const SPixelBox avail = need.Intersected(st.clip);
        if (avail.IsEmpty()) return TRUE;
        tr.srcX = xSrc + st.originX;
        tr.srcY = ySrc + st.originY;
        tr.srcWidth = srcWidth;
        tr.srcHeight = srcHeight;
        tr.src = st.pixels.bits;
        tr.srcStride = st.pixels.stride;
        tr.srcValid = avail;
        if (st.pixels.bits == t.pixels.bits) {
            // A copy onto the same surface reads the old pixels wherever the
            // rectangles overlap. Scrolling does this for every line shown,
            // so the copy's room is kept from one call to the next.
            static thread_local std::vector<uint32_t> copy;
            const int w = avail.Width(), h = avail.Height();
            // The buffer only grows, so repeated scrolling reuses the same memory.
            if (copy.size() < static_cast<size_t>(w) * h) copy.resize(static_cast<size_t>(w) * h);
            for (int row = 0; row < h; ++row)
                std::copy_n(tr.src + (avail.top + row) * tr.srcStride + avail.left, w,
                            copy.data() + static_cast<size_t>(row) * w);
            tr.src = copy.data();
            tr.srcStride = w;
            tr.srcValid = {0, 0, w, h};
            // Coordinates are shifted into the copy. If avail.left is 10 and srcX is 12, srcX
            // becomes 2, since column 0 of the copy is surface column 10.
            tr.srcX -= avail.left;
            tr.srcY -= avail.top;
        }
    }
    return Run(t, tr) ? TRUE : FALSE;
}

int CDC::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, const void* bits, size_t bitsSize, const void* info,
                       size_t infoSize, UINT usage, DWORD rop) {
    // Only DIBs with RGB colours are drawn; other usages return 0 lines.
    if (usage != DIB_RGB_COLORS) return 0;
    // A size that cannot be negated has no mirrored form: nothing to draw.
    if (srcWidth == INT_MIN || srcHeight == INT_MIN || width == INT_MIN || height == INT_MIN)
        return 0;
    // The rows are converted as the transfer reads them: only the part that
    // shows is converted, and no 32-bit copy of the picture is made.
    CDibRows image;
    // Header or bit data that CDibRows::Open refuses draws nothing and returns 0.
    if (!image.Open(info, infoSize, bits, bitsSize)) return 0;
    CDCTarget t;
    if (!m_impl->Resolve(t)) return 0;
    // Mirroring asked for by the source size moves to the destination, so the
    // source rectangle can be made top-down and positive. The stored form
    // counts rows from the bottom for bottom-up bitmaps.
    const int sw = std::abs(srcWidth), sh = std::abs(srcHeight);
    STransfer tr =
        To(*m_impl, t, x, y, srcWidth < 0 ? -width : width, srcHeight < 0 ? -height : height, rop);
    tr.srcRows = &image;
    tr.srcValid = {0, 0, image.Width(), image.Height()};
    // For xSrc 20 and srcWidth -5, the source columns are 15..19, and the destination width is
    // negated to mirror them.
    tr.srcX = srcWidth < 0 ? xSrc - sw : xSrc;
    const int bottom = srcHeight < 0 ? ySrc - sh : ySrc;
    // For a bottom-up image 100 rows high, with bottom 10 and sh 20, the stored rows start at 100
    // - 10 - 20 = 70.
    tr.srcY = image.BottomUp() ? image.Height() - bottom - sh : bottom;
    tr.srcWidth = sw;
    tr.srcHeight = sh;
    // Success reports the number of source rows; failure reports 0.
    return Run(t, tr) ? std::abs(srcHeight) : 0;
}

int CDC::SetDIBitsToDevice(int x, int y, int width, int height, int xSrc, int ySrc,
                           const void* bits, size_t bitsSize, const void* info, size_t infoSize,
                           UINT usage) {
    // The picture is copied unscaled, with SRCCOPY.
    return StretchDIBits(x, y, width, height, xSrc, ySrc, width, height, bits, bitsSize, info,
                         infoSize, usage, SRCCOPY);
}

// ---- Pixels -------------------------------------------------------------------------------

COLORREF CDC::GetPixel(int x, int y) const {
    CDCTarget t;
    // With no surface, or with a point outside the target, the result is CLR_INVALID.
    if (!m_impl->Resolve(t)) return CLR_INVALID;
    const int sx = x + t.originX, sy = y + t.originY;
    if (!t.Contains(sx, sy)) return CLR_INVALID;
    // The pixel comes back as plain RGB; palette references are not rebuilt.
    return FromPixel(t.At(sx, sy));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    CDCTarget t;
    if (!m_impl->Resolve(t)) return CLR_INVALID;
    const int sx = x + t.originX, sy = y + t.originY;
    if (!t.Contains(sx, sy)) return CLR_INVALID;
    // The pixel is written directly, ignoring the binary raster mode, and the result is the
    // resolved RGB that was written.
    t.At(sx, sy) = m_impl->Pixel(color);
    Impl::Touched(t, {sx, sy, sx + 1, sy + 1});
    return m_impl->Resolve(color);
}

COLORREF CDC::GetNearestColor(COLORREF color) const {
    const CPalette* pal = m_impl->state.palette;
    // Only plain RGB values are matched to the nearest palette entry; palette references and other
    // colours go through Resolve.
    if (pal && pal->IsCreated() && (color >> 24) == 0) {
        return pal->EntryColor(pal->GetNearestPaletteIndex(color));
    }
    return m_impl->Resolve(color);
}
