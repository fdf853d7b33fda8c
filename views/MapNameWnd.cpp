/*
 * Sizes a small window to fit the longest area name of the map document and places it at the
 * bottom-left corner of the map window. It also paints the name of the area the map window
 * currently shows, centred. FitToNames measures with the same font that OnPaint draws with, from
 * NameFont, so the measured box matches the painted text. A left press starts a drag, moves follow
 * it only while the window holds the capture, and the release lets the capture go.
 */
#include "views/MapNameWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/DrawingHelpers.h"
#include "model/MapDoc.h"
#include "model/PaletteScope.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/MapDrawWnd.h"

namespace {

// Room around the name besides the window's edges.
constexpr int kNamePadding = 10;

}  // namespace

// Gives null when there is no host or no font set; callers then measure and draw with the font the
// DC already has.
CFont* CMapNameWnd::NameFont() {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    return fonts ? fonts->GetMessageFont2() : nullptr;
}

void CMapNameWnd::FitToNames() {
    CMapDrawWnd* map = GetMapWnd();
    const CMapDoc* doc = map ? map->GetMapDoc() : nullptr;
    if (!doc || !IsWindow()) return;
    CClientDC dc(this);
    CFont* font = NameFont();
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    int width = 0, height = 0;
    // Width and height are the largest of each taken separately; names of 80x14 and 60x16 give
    // 80x16.
    for (int a = 0; a < doc->GetAreaCount(); ++a) {
        const CSize size = dc.GetTextExtent(doc->GetAreaName(a));
        width = std::max(width, static_cast<int>(size.cx));
        height = std::max(height, static_cast<int>(size.cy));
    }
    if (previous) dc.SelectObject(previous);
    // The sizing frame takes more than the edges the plain sum allows for:
    // the window grows by what its own frame takes, so that the longest
    // name keeps its padding inside.
    CRect window, inside;
    GetWindowRect(&window);
    GetClientRect(&inside);
    // The frame counts at least twice the system frame size; a window 100 wide with a client 96
    // wide gives 4, but a frame metric of 4 raises it to 8.
    const int frameX = std::max(static_cast<int>(window.Width() - inside.Width()),
                                2 * GetSystemMetrics(SM_CXFRAME));
    const int frameY = std::max(static_cast<int>(window.Height() - inside.Height()),
                                2 * GetSystemMetrics(SM_CYFRAME));
    width += frameX + kNamePadding;
    height += frameY + kNamePadding;
    CRect client;
    map->GetClientRect(&client);
    // The box never exceeds the map's client area, so a long name is cut rather than overhanging
    // the map.
    width = std::min(width, static_cast<int>(client.Width()));
    height = std::min(height, static_cast<int>(client.Height()));
    // The top is measured from the map's client bottom, which keeps the window at the bottom-left
    // corner; it is floored at 0 when the map is shorter than the box.
    const int top = std::max(static_cast<int>(client.Height()) - height, 0);
    SetWindowPos(nullptr, 0, top, width, height, SWP_NOZORDER);
    SetDefaultSize(width, height);
}

void CMapNameWnd::OnPaint() {
    CPaintDC dc(this);
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CMapDrawWnd* map = GetMapWnd();
    const CMapDoc* doc = map ? map->GetMapDoc() : nullptr;
    const int area = map ? map->GetCurrentArea() : -1;
    // A missing document or an area outside the range leaves the window unpainted apart from the
    // palette selection.
    if (!doc || area < 0 || area >= doc->GetAreaCount()) return;
    CFont* font = NameFont();
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    const std::string& name = doc->GetAreaName(area);
    CRect client;
    GetClientRect(&client);
    const CSize size = dc.GetTextExtent(name);
    const int w = std::min(static_cast<int>(size.cx), static_cast<int>(client.Width()));
    const int h = std::min(static_cast<int>(size.cy), static_cast<int>(client.Height()));
    // Centred and clipped to the client area; a client 120 wide with text 80 wide starts the text
    // at 20.
    const CRect text(CPoint((client.Width() - w) / 2, (client.Height() - h) / 2), CSize(w, h));
    dc.SetBkMode(TRANSPARENT);
    DrawColoredText(dc, name, text, text.TopLeft(), 0, FALSE, 0, -1);
    if (previous) dc.SelectObject(previous);
}

void CMapNameWnd::OnLButtonDown(UINT flags, CPoint point) {
    BeginDrag(point);
    CWnd::OnLButtonDown(flags, point);
}

void CMapNameWnd::OnMouseMove(UINT flags, CPoint point) {
    // Moves without the capture are dropped and never reach the base handler.
    if (!HasCapture()) return;
    DragTo(point);
    CWnd::OnMouseMove(flags, point);
}

void CMapNameWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (!HasCapture()) return;
    ReleaseCapture();
    CWnd::OnLButtonUp(flags, point);
}
