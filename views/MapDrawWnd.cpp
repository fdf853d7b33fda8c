/*
 * Shows the map for the current area. The cells are painted into a layer bitmap with a coverage
 * mask beside it. Compose lays layer and mask over a gradient background and copies the result to
 * the screen. UpdateLayer keeps the layer while the SPaintState is unchanged, shifts it when only
 * the scroll offset moved, and repaints it in full otherwise. DrawCell repaints a single block's
 * rectangle straight to the screen. Sizing fits the scroll bars to the geometry's total size and
 * keeps the dial and name windows on the edges they touched. Record logs calls into m_calls.
 */
#include "views/MapDrawWnd.h"

#include <algorithm>
#include <new>

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapBackground.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/MapPainter.h"
#include "platform/core/Clock.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/ViewHost.h"

namespace {

// Style shared by the dial and the name child; WS_THICKFRAME lets the user resize them.
constexpr DWORD kMapChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_THICKFRAME;
// A nested scroll-bar update (showing a bar resizes the window) returns at once.
bool g_updatingScrollBars = false;

}  // namespace

// Every hover slot starts at the time of construction.
CMapDrawWnd::CMapDrawWnd() { m_hoverTicks.fill(CClock::GetTickCount()); }

CMapDrawWnd::~CMapDrawWnd() = default;

void CMapDrawWnd::AttachDocument(CVDoc* doc, IViewHost* view) {
    m_doc = doc;
    m_view = view;
    // The children were created before the view was known.
    if (m_view && m_name.IsWindow()) m_name.SetFont(m_view->GetMessageFont(1), FALSE);
    if (m_view && m_balloon.IsWindow()) m_balloon.SetFont(m_view->GetMessageFont(0), FALSE);
}

CMapDoc* CMapDrawWnd::GetMapDoc() const { return m_doc ? &m_doc->GetMap() : nullptr; }

int CMapDrawWnd::GetCurrentArea() const { return m_view ? m_view->GetShownArea() : -1; }

CMapGeometry CMapDrawWnd::GetGeometry() const {
    // A static empty map stands in when there is no document, so a geometry can always be built.
    // Direction then defaults to 2 and zoom to 1.0.
    static const CMapDoc empty;
    const CMapDoc* map = GetMapDoc();
    CMapGeometry geometry(map ? *map : empty, GetCurrentArea(),
                          m_doc ? m_doc->GetViewDirection() : 2,
                          m_view ? m_view->GetMapDrawRate() : 1.0);
    geometry.SetScroll(m_scrollX, m_scrollY);
    return geometry;
}

void CMapDrawWnd::GetViewGridSize(int& columns, int& rows) const {
    const CMapGeometry geometry = GetGeometry();
    columns = geometry.GetViewColumns();
    rows = geometry.GetViewRows();
}

void CMapDrawWnd::Record(const char* name, int a, int b, int c) {
    // Appends the call's name and arguments to m_calls, unused arguments taking the header's
    // defaults.
    m_calls.push_back({name, a, b, c});
}

int CMapDrawWnd::ResetCellTables() {
    Record("ResetCellTables");
    const CMapDoc* map = GetMapDoc();
    try {
        // One flag per grid cell, with negative sizes counted as 0. resize keeps the flags of
        // cells that remain and zeroes new ones; the marked count is recounted from the flags.
        const size_t cells = map ? static_cast<size_t>(std::max(map->GetGridWidth(), 0)) *
                                       static_cast<size_t>(std::max(map->GetGridHeight(), 0))
                                 : 0;
        m_changed.resize(cells, 0);
        m_markedCount = static_cast<int>(std::count(m_changed.begin(), m_changed.end(), 1));
    } catch (const std::bad_alloc&) {
        // Out of memory returns 0, and the picture cache and layer are left alone.
        return 0;
    }
    // A map was loaded: its strips are new.
    m_pictures.Clear();
    m_layerValid = false;
    if (IsWindow()) Invalidate(TRUE);
    return 1;
}

void CMapDrawWnd::RebuildMap() {
    Record("RebuildMap");
    // The kept picture stays: callers redraw the changed cells or
    // invalidate the window.
    if (!GetMapDoc() || !m_order.Rebuild(GetGeometry())) m_order.Clear();
}

CRect CMapDrawWnd::ClampRectToClient(const CRect& screenRect, int dx, int dy) const {
    CRect rect = screenRect;
    ScreenToClient(&rect);
    rect.OffsetRect(dx, dy);
    CRect client;
    GetClientRect(&client);
    // Right and bottom first, so that a rectangle larger than the client
    // area ends up at its top left corner.
    if (rect.right > client.right) rect.OffsetRect(client.right - rect.right, 0);
    if (rect.bottom > client.bottom) rect.OffsetRect(0, client.bottom - rect.bottom);
    if (rect.left < 0) rect.OffsetRect(-rect.left, 0);
    if (rect.top < 0) rect.OffsetRect(0, -rect.top);
    return rect;
}

int CMapDrawWnd::SetPartView(int rows) {
    // Returns 1 only on a change and paints nothing. The value is part of SPaintState, so the next
    // UpdateLayer repaints in full; SetTopographyOnly below works the same way.
    if (rows == m_partialRows) return 0;
    m_partialRows = rows;
    return 1;
}

int CMapDrawWnd::SetTopographyOnly(int flag) {
    if (flag == m_topographyOnly) return 0;
    m_topographyOnly = flag;
    return 1;
}

// ---------------------------------------------------------------- painting

bool CMapDrawWnd::IsHighlighted(int mx, int my) const {
    // While a blink is pending, marked cells light only in the on phase and the cursor block is
    // ignored.
    if (m_blinkPending) return m_blinkPhase && IsCellMarked(mx, my);
    if (m_cursorX < 0 || m_cursorY < 0) return false;
    // The cursor block reaches from the cursor cell toward smaller view
    // coordinates.
    const CMapGeometry geometry = GetGeometry();
    int w = m_cursorWidth, h = m_cursorHeight;
    geometry.TurnSize(w, h);
    const CCellPoint cursor = geometry.MapToView(m_cursorX, m_cursorY);
    const CCellPoint cell = geometry.MapToView(mx, my);
    // For example, with the cursor at view (5,5), w 2 and h 3, the cells lit are x 4..5 and y
    // 3..5.
    return cell.x <= cursor.x && cell.x > cursor.x - w && cell.y <= cursor.y &&
           cell.y > cursor.y - h;
}

int CMapDrawWnd::CompanyColour(int company) const {
    const CEnterprise* e = m_doc ? m_doc->GetEnterprise(company) : nullptr;
    // -1 when there is no document or no such enterprise.
    return e ? e->GetColor() : -1;
}

std::unique_ptr<CMapPainter> CMapDrawWnd::MakePainter(const CMapGeometry& geometry) const {
    CMapPainter::SStyle style;
    style.mapMode = m_view ? m_view->GetMapMode() : 0;
    style.topographyOnly = m_topographyOnly;
    style.partialRows = m_partialRows;
    style.highlight = [this](int mx, int my) { return IsHighlighted(mx, my); };
    style.companyColour = [this](int company) { return CompanyColour(company); };
    style.pens = m_view ? m_view->GetCompanyPens() : nullptr;
    // Painting is the window's own; the painter is const only to callers.
    auto* self = const_cast<CMapDrawWnd*>(this);
    // Every box the painter draws lands in m_paintedBoxes, so DrawCell can later repaint all that
    // a cell covered.
    style.painted = [self](int vx, int vy, const RECT& box) { self->NotePainted(vx, vy, box); };
    style.pictures = &self->m_pictures;
    // True only while DrawCell repaints a block.
    style.sidesFromLowestNeighbour = m_blockRepaint;
    return std::make_unique<CMapPainter>(geometry, m_order, std::move(style));
}

CMapDrawWnd::SPaintState CMapDrawWnd::CurrentState() const {
    SPaintState s;
    s.area = GetCurrentArea();
    s.direction = m_doc ? m_doc->GetViewDirection() : 2;
    s.zoom = m_view ? m_view->GetMapDrawRate() : 1.0;
    s.mapMode = m_view ? m_view->GetMapMode() : 0;
    // Scroll is left out: a pure scroll moves the layer through ScrollLayer rather than repainting
    // it.
    s.width = m_clientWidth;
    s.height = m_clientHeight;
    s.partialRows = m_partialRows;
    s.topographyOnly = m_topographyOnly;
    s.cursorX = m_cursorX;
    s.cursorY = m_cursorY;
    s.cursorWidth = m_cursorWidth;
    s.cursorHeight = m_cursorHeight;
    s.blinkPending = m_blinkPending;
    s.blinkPhase = m_blinkPhase;
    return s;
}

bool CMapDrawWnd::SizeLayer(int width, int height) {
    // The layer, its mask, the spare pair and the composed picture always share one size.
    if (width == m_layerWidth && height == m_layerHeight) return true;
    m_layerValid = false;
    // The recorded size is zeroed before recreating, so a failed creation leaves a mismatch and
    // the next call tries again.
    m_layerWidth = m_layerHeight = 0;
    for (CBitmap* b : {m_layer.get(), m_coverage.get(), m_spareLayer.get(), m_spareCoverage.get(), &m_picture}) {
        b->DeleteObject();
        if (!b->CreateBitmap(std::max(width, 1), std::max(height, 1))) return false;
    }
    m_layerWidth = width;
    m_layerHeight = height;
    return true;
}

void CMapDrawWnd::RepaintLayer(const CRect& rect) {
    CDC layer, coverage;
    if (!layer.CreateCompatibleDC(nullptr) || !coverage.CreateCompatibleDC(nullptr)) return;
    CBitmap* oldLayer = layer.SelectObject(m_layer.get());
    CBitmap* oldCoverage = coverage.SelectObject(m_coverage.get());
    // Both bitmaps are cleared to black first. Where the painter draws nothing, the mask stays
    // black and the background shows through in Compose.
    layer.FillSolidRect(rect, RGB(0, 0, 0));
    coverage.FillSolidRect(rect, RGB(0, 0, 0));
    const CMapGeometry geometry = GetGeometry();
    // No map, or a geometry with no area, leaves the rectangle black.
    if (GetMapDoc() && geometry.GetArea()) MakePainter(geometry)->PaintRect(layer, &coverage, rect);
    coverage.SelectObject(oldCoverage);
    layer.SelectObject(oldLayer);
}

void CMapDrawWnd::NotePainted(int vx, int vy, const RECT& box) {
    if (vx < 0 || vy < 0 || vx >= m_boxColumns) return;
    const size_t i = static_cast<size_t>(vy) * static_cast<size_t>(m_boxColumns) +
                     static_cast<size_t>(vx);
    if (i >= m_paintedBoxes.size()) return;
    CRect moved(box);
    // Boxes are kept in scroll-independent coordinates by adding the scroll, so they stay right
    // after scrolling; PaintedBox subtracts it again.
    moved.OffsetRect(m_scrollX, m_scrollY);
    // Repeated paints of one cell widen its box to the union of all of them.
    m_paintedBoxes[i].UnionRect(m_paintedBoxes[i], moved);
}

CRect CMapDrawWnd::PaintedBox(int vx, int vy) const {
    if (vx < 0 || vy < 0 || vx >= m_boxColumns) return CRect(0, 0, 0, 0);
    const size_t i = static_cast<size_t>(vy) * static_cast<size_t>(m_boxColumns) +
                     static_cast<size_t>(vx);
    if (i >= m_paintedBoxes.size()) return CRect(0, 0, 0, 0);
    CRect box = m_paintedBoxes[i];
    if (!box.IsRectEmpty()) box.OffsetRect(-m_scrollX, -m_scrollY);
    return box;
}

void CMapDrawWnd::ScrollLayer(int dx, int dy) {
    // Move both pictures through the spare pair, then paint what came
    // into view.
    CDC from, to;
    if (!from.CreateCompatibleDC(nullptr) || !to.CreateCompatibleDC(nullptr)) return;
    const CRect all(0, 0, m_layerWidth, m_layerHeight);
    for (auto [kept, spare] : {std::pair{m_layer.get(), m_spareLayer.get()},
                               std::pair{m_coverage.get(), m_spareCoverage.get()}}) {
        CBitmap* oldFrom = from.SelectObject(kept);
        CBitmap* oldTo = to.SelectObject(spare);
        to.FillSolidRect(all, RGB(0, 0, 0));
        // Copies the kept picture shifted by (dx, dy) onto a black spare; the parts that slide off
        // are dropped.
        to.BitBlt(dx, dy, m_layerWidth, m_layerHeight, &from, 0, 0, SRCCOPY);
        from.SelectObject(oldFrom);
        to.SelectObject(oldTo);
    }
    std::swap(m_layer, m_spareLayer);
    std::swap(m_coverage, m_spareCoverage);
    // The strips uncovered: a column at the left or right, a row at the
    // top or bottom.
    if (dx > 0) RepaintLayer(CRect(0, 0, std::min(dx, m_layerWidth), m_layerHeight));
    if (dx < 0) RepaintLayer(CRect(std::max(m_layerWidth + dx, 0), 0, m_layerWidth, m_layerHeight));
    if (dy > 0) RepaintLayer(CRect(0, 0, m_layerWidth, std::min(dy, m_layerHeight)));
    if (dy < 0)
        RepaintLayer(CRect(0, std::max(m_layerHeight + dy, 0), m_layerWidth, m_layerHeight));
}

void CMapDrawWnd::UpdateLayer() {
    // The pictures follow the client area as it is now, whatever resizes
    // came in between (showing or hiding a scroll bar resizes it too).
    CRect client(0, 0, m_clientWidth, m_clientHeight);
    if (IsWindow()) GetClientRect(&client);
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    // The background is rebuilt whenever its size no longer matches the client (at least 1 by 1).
    if (!m_background || m_background->GetSize() != CSize(std::max(m_clientWidth, 1),
                                                           std::max(m_clientHeight, 1)))
        BuildBackground();
    // A failed resize leaves the layer invalid; DrawCell checks for this.
    if (!SizeLayer(m_clientWidth, m_clientHeight)) return;
    const SPaintState state = CurrentState();
    const int64_t dx = int64_t{m_paintedScrollX} - m_scrollX;
    const int64_t dy = int64_t{m_paintedScrollY} - m_scrollY;
    // A full repaint happens when the layer is invalid, any painted state changed, or the scroll
    // moved a whole layer width or height, since shifting would keep nothing.
    if (!m_layerValid || !(state == m_painted) || std::abs(dx) >= m_layerWidth ||
        std::abs(dy) >= m_layerHeight) {
        // Cached pictures depend on the zoom, so they are dropped only when the zoom changed.
        if (state.zoom != m_painted.zoom) m_pictures.Clear();
        const CMapGeometry geometry = GetGeometry();
        m_boxColumns = std::max(geometry.GetViewColumns(), 0);
        // The painted-box table is resized to the view grid and emptied; RepaintLayer below
        // refills it.
        m_paintedBoxes.assign(static_cast<size_t>(m_boxColumns) *
                                  static_cast<size_t>(std::max(geometry.GetViewRows(), 0)),
                              CRect(0, 0, 0, 0));
        RepaintLayer(CRect(0, 0, m_layerWidth, m_layerHeight));
    } else if (dx != 0 || dy != 0) {
        ScrollLayer(static_cast<int>(dx), static_cast<int>(dy));
    }
    m_painted = state;
    m_paintedScrollX = m_scrollX;
    m_paintedScrollY = m_scrollY;
    m_layerValid = true;
}

void CMapDrawWnd::Compose(CDC& dc, const CRect& rect) {
    CDC picture, source;
    if (!picture.CreateCompatibleDC(nullptr) || !source.CreateCompatibleDC(nullptr)) return;
    CBitmap* oldPicture = picture.SelectObject(&m_picture);
    const int x = rect.left, y = rect.top, w = rect.Width(), h = rect.Height();
    CBitmap* oldSource = nullptr;
    if (m_background) {
        oldSource = source.SelectObject(m_background.get());
        picture.BitBlt(x, y, w, h, &source, x, y, SRCCOPY);
    } else {
        // Coverage is selected here only to save the DC's original bitmap. Without a background
        // the picture starts black.
        oldSource = source.SelectObject(m_coverage.get());
        picture.FillSolidRect(rect, RGB(0, 0, 0));
    }
    source.SelectObject(m_coverage.get());
    // MASKOUT keeps the background only where the mask is black. SRCPAINT then ORs the cells in,
    // so painted cells replace the background instead of blending with it.
    picture.BitBlt(x, y, w, h, &source, x, y, MASKOUT);
    source.SelectObject(m_layer.get());
    picture.BitBlt(x, y, w, h, &source, x, y, SRCPAINT);
    source.SelectObject(oldSource);
    CPalette* palette = m_view ? m_view->GetPalette() : nullptr;
    // The view's palette is selected and realized on the target DC for the final blit only.
    CPalette* oldPalette = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    dc.BitBlt(x, y, w, h, &picture, x, y, SRCCOPY);
    if (oldPalette) dc.SelectPalette(oldPalette, FALSE);
    picture.SelectObject(oldPicture);
}

void CMapDrawWnd::RenderPicture(CDC& dc) {
    UpdateLayer();
    if (m_layerWidth > 0 && m_layerHeight > 0)
        Compose(dc, CRect(0, 0, m_layerWidth, m_layerHeight));
}

void CMapDrawWnd::OnPaint() {
    CPaintDC dc(this);
    RenderPicture(dc);
}

// No erase is needed because Compose covers the whole client; erasing first would flicker.
BOOL CMapDrawWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CMapDrawWnd::DrawCell(int mx, int my, int wide) {
    Record("DrawCell", mx, my, wide);
    const CMapGeometry geometry = GetGeometry();
    // Cells outside the map, or calls before the window exists, do nothing.
    if (!IsWindow() || mx < 0 || my < 0 || mx >= geometry.GetWidth() ||
        my >= geometry.GetHeight())
        return;
    // The layer is first brought up to the current state, so the block is painted onto a picture
    // that matches what is shown.
    UpdateLayer();
    if (!m_layerValid) return;
    const CCellPoint anchor = geometry.AnchorOf(mx, my);
    const CCellPoint view = geometry.MapToView(anchor.x, anchor.y);
    int w = 1, h = 1;
    const CCellPoint far = geometry.FarCornerOf(view.x, view.y, &w, &h);
    const SCellExtents box = geometry.GetCellExtents(far.x, far.y, wide);
    const double z = geometry.GetZoom();
    const CCellPoint farMap = geometry.ViewToMap(far.x, far.y);
    // A wide block's box is taken one height level up.
    const int level = geometry.HeightAt(farMap.x, farMap.y) + (wide ? 1 : 0);
    // Computed in 64 bits and clamped, so a far-off cell cannot overflow the rectangle.
    const int64_t x = int64_t{geometry.GetCellScreenX(far.x, far.y)} -
                      TruncToInt(double(box.left) * z);
    const int64_t y = int64_t{geometry.GetCellScreenY(far.x, far.y, level)} -
                      TruncToInt(double(box.above) * z);
    CRect rect(ClampToInt(x), ClampToInt(y),
               ClampToInt(x + TruncToInt((double(box.left) + box.right) * z)),
               ClampToInt(y + TruncToInt((double(box.above) + box.below) * z)));
    // What the block's cells draw now counts too: the tables may not know a
    // picture a peer's update brought.
    auto painter = MakePainter(geometry);
    auto add = [&](int vx, int vy) {
        // Both the box the painter would draw now and any box drawn before are added, so old
        // pixels of the block are covered as well.
        for (const CRect& cell : {painter->GetCellBounds(vx, vy), PaintedBox(vx, vy)})
            if (!cell.IsRectEmpty()) rect.UnionRect(rect, cell);
    };
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) add(far.x - j, far.y - i);
    // The anchor and the requested cell are added too, as they may fall outside the far-corner
    // block.
    add(view.x, view.y);
    const CCellPoint own = geometry.MapToView(mx, my);
    add(own.x, own.y);
    // Nothing on the layer means nothing to paint.
    if (!rect.IntersectRect(rect, CRect(0, 0, m_layerWidth, m_layerHeight))) return;
    m_blockRepaint = true;
    RepaintLayer(rect);
    m_blockRepaint = false;
    CClientDC dc(this);
    // Composed straight to a client DC, so the cell shows without waiting for WM_PAINT.
    Compose(dc, rect);
    // Mouse moves queued during the repaint are dropped.
    CMessageLoop::RemoveMessages(this, WM_MOUSEMOVE, WM_MOUSEMOVE);
}

// ---------------------------------------------------------------- layout

int CMapDrawWnd::OnCreate(CREATESTRUCT* create) {
    // Any child that fails to be created fails the window's creation with -1.
    if (CWnd::OnCreate(create) == -1) return -1;
    if (!m_direct.Create("VELMO_3DFaceWindow", nullptr, kMapChildStyle,
                         CRect(0, 0, kDirectWndSize, kDirectWndSize), this, kDirectWndId))
        return -1;
    m_direct.SetDefaultSize(kDirectWndSize, kDirectWndSize);
    if (!m_name.Create("VELMO_3DFaceWindow", nullptr, kMapChildStyle, CRect(0, 0, 0, 0), this,
                       kNameWndId))
        return -1;
    if (m_view) m_name.SetFont(m_view->GetMessageFont(1), FALSE);
    if (!m_balloon.CreateEx(WS_EX_DLGMODALFRAME, "VELMO_SaveBitsWindow", "", WS_POPUP | WS_BORDER,
                            CRect(0, 0, 0, 0), this, 0))
        return -1;
    if (m_view) m_balloon.SetFont(m_view->GetMessageFont(0), FALSE);
    return 0;
}

void CMapDrawWnd::OnDestroy() {
    // The blink timer and the balloon popup go before the window does.
    KillTimer(kBlinkTimerId);
    HideBalloon();
    m_background.reset();
    CWnd::OnDestroy();
}

void CMapDrawWnd::PlaceChild(CWnd& child, int cw, int ch) {
    if (!child.IsWindow()) return;
    CRect r;
    child.GetWindowRect(&r);
    ScreenToClient(&r);
    int x = r.left, y = r.top;
    // A child that touched the right or bottom edge at the last size stays on that edge; otherwise
    // it is pulled in just enough to fit. For example, with a last width of 400 and a 60-wide
    // child ending at 400, a new width of 500 puts it at 440.
    x = (m_lastWidth > 0 && r.right == m_lastWidth) ? cw - r.Width() : std::min(x, cw - r.Width());
    y = (m_lastHeight > 0 && r.bottom == m_lastHeight) ? ch - r.Height()
                                                       : std::min(y, ch - r.Height());
    // Never placed at a negative position, even when the client is smaller than the child.
    child.SetWindowPos(nullptr, std::max(x, 0), std::max(y, 0), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMapDrawWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // Ignored while UpdateScrollBars runs, because showing a bar resizes the window and would
    // re-enter here.
    if (g_updatingScrollBars) return;
    m_scrollX = m_scrollY = 0;
    LayOutWithin(cx, cy);
}

void CMapDrawWnd::LayOutWithin(int cx, int cy) {
    // The bars come first because they shrink cx and cy, which PlaceChild then uses. The last size
    // is stored after placing, because PlaceChild compares with the previous one.
    UpdateScrollBars(cx, cy);
    PlaceChild(m_direct, cx, cy);
    PlaceChild(m_name, cx, cy);
    m_lastWidth = cx;
    m_lastHeight = cy;
    BuildBackground();
}

void CMapDrawWnd::UpdateScrollBars(int& cx, int& cy) {
    if (g_updatingScrollBars || !IsWindow()) return;
    g_updatingScrollBars = true;
    const CMapGeometry geometry = GetGeometry();
    if (GetCurrentArea() < 0 || !geometry.GetArea()) {
        ShowScrollBar(SB_BOTH, FALSE);
        // -1 always differs from a real total, so RefitScrollBars lays out again once an area
        // appears.
        m_fittedWidth = m_fittedHeight = -1;
        m_horizontalBar = m_verticalBar = false;
        CRect client;
        GetClientRect(&client);
        m_clientWidth = cx = client.Width();
        m_clientHeight = cy = client.Height();
        g_updatingScrollBars = false;
        Invalidate(TRUE);
        UpdateWindow();
        return;
    }
    int tw = 0, th = 0;
    geometry.GetTotalSize(tw, th);
    bool horizontal = false, vertical = false;
    // FitScrollBars chooses which bars the total size needs for this window size.
    CMapGeometry::FitScrollBars(tw, th, cx, cy, GetSystemMetrics(SM_CXVSCROLL),
                                GetSystemMetrics(SM_CYHSCROLL), horizontal, vertical);
    ShowScrollBar(SB_HORZ, horizontal);
    ShowScrollBar(SB_VERT, vertical);
    m_fittedWidth = tw;
    m_fittedHeight = th;
    m_horizontalBar = horizontal;
    m_verticalBar = vertical;
    CRect client;
    GetClientRect(&client);
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    auto setBar = [this](int bar, bool shown, int total, int page) {
        if (!shown) return;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        // The range spans the whole map in pixels and the page is the visible client. The position
        // restarts at 0, matching the scroll reset.
        info.nMax = std::max(total - 1, 0);
        info.nPage = static_cast<UINT>(std::max(page, 0));
        info.nPos = 0;
        SetScrollInfo(bar, &info, TRUE);
    };
    setBar(SB_HORZ, horizontal, tw, m_clientWidth);
    setBar(SB_VERT, vertical, th, m_clientHeight);
    m_scrollX = m_scrollY = 0;
    g_updatingScrollBars = false;
    Invalidate(TRUE);
    // The caller gets back the client size left after the bars.
    cx = m_clientWidth;
    cy = m_clientHeight;
}

void CMapDrawWnd::RefitScrollBars() {
    if (!IsWindow()) return;
    int tw = -1, th = -1;
    const CMapGeometry geometry = GetGeometry();
    if (GetCurrentArea() >= 0 && geometry.GetArea()) geometry.GetTotalSize(tw, th);
    // Nothing changes unless the map's total size differs from what the bars were fitted to.
    if (tw == m_fittedWidth && th == m_fittedHeight) return;
    // The bars are offered the whole window, as on a change of its size.
    CRect client;
    GetClientRect(&client);
    // The bars' own widths are added back, so the fit starts from the full window.
    LayOutWithin(client.Width() + (m_verticalBar ? GetSystemMetrics(SM_CXVSCROLL) : 0),
                 client.Height() + (m_horizontalBar ? GetSystemMetrics(SM_CYHSCROLL) : 0));
}

void CMapDrawWnd::BuildBackground() {
    m_background.reset();
    CRect client;
    GetClientRect(&client);
    auto bitmap = std::make_unique<CBitmap>();
    // White fading to dark grey unless the view supplies colors.
    COLORREF top = RGB(255, 255, 255), bottom = RGB(63, 63, 63);
    if (m_view) m_view->GetMapColors(top, bottom);
    CPalette* palette = m_view ? m_view->GetPalette() : nullptr;
    // On failure there is no background, and Compose starts from black.
    if (!CMapBackground::Build(*bitmap, client.Width(), client.Height(), top, bottom, palette))
        return;
    m_background = std::move(bitmap);
}

// ---------------------------------------------------------------- scrolling

void CMapDrawWnd::Scroll(int bar, UINT code, UINT pos) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollInfo(bar, &info, SIF_ALL)) return;
    const int page = static_cast<int>(info.nPage);
    // A line step is derived from the page size.
    const int step = CMapGeometry::LineStep(page);
    int& current = bar == SB_HORZ ? m_scrollX : m_scrollY;
    // 64-bit, so stepping near the range ends cannot overflow before ClampScroll.
    int64_t next = current;
    switch (code) {
        case SB_LINEUP: next -= step; break;
        case SB_LINEDOWN: next += step; break;
        case SB_PAGEUP: next -= page; break;
        case SB_PAGEDOWN: next += page; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: next = static_cast<int>(pos); break;
        case SB_TOP: next = info.nMin; break;
        case SB_BOTTOM: next = info.nMax; break;
        case SB_ENDSCROLL:
            // The picture moves only now: the layer follows the scroll
            // position on the next paint.
            Invalidate(FALSE);
            return;
        default: return;
    }
    // ClampScroll keeps the position within the range for this page size. Only the bar moves; the
    // picture follows on SB_ENDSCROLL.
    current = CMapGeometry::ClampScroll(next, info.nMin, info.nMax, page);
    SetScrollPos(bar, current, TRUE);
}

void CMapDrawWnd::ScrollBy(int bar, UINT code, int count) {
    // Does nothing for a hidden bar. count steps go first, then a single SB_ENDSCROLL, so the
    // window repaints once.
    if (!(bar == SB_HORZ ? m_horizontalBar : m_verticalBar)) return;
    for (int i = 0; i < count; ++i) Scroll(bar, code, 0);
    Scroll(bar, SB_ENDSCROLL, 0);
}

void CMapDrawWnd::OnHScroll(UINT code, UINT pos, CWnd*) { Scroll(SB_HORZ, code, pos); }

void CMapDrawWnd::OnVScroll(UINT code, UINT pos, CWnd*) { Scroll(SB_VERT, code, pos); }
