/*
 * Lays out the frame menu's top-level titles in a row, each measured with the strip's font, and
 * maps client or screen points to those titles. Painting fills the strip with the menu colour,
 * lights the title in m_open, and greys disabled titles. A press on a title hands its index to the
 * frame's TrackMenuBar. SetOpen repaints at once, so the lit title keeps up with the tracking
 * loop.
 */
#include "platform/ui/detail/MenuBarWnd.h"

#include "platform/ui/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

int CMenuBarWnd::Height() {
    return GetSystemMetrics(SM_CYMENU);
}

const CMenu* CMenuBarWnd::Menu() const {
    return m_frame->GetMenu();
}

// Each item is as wide as its text and a margin, the items side by side:
// one measuring pass places them all.
std::vector<CRect> CMenuBarWnd::ItemRects() const {
    std::vector<CRect> rects;
    const CMenu* menu = m_frame->GetMenu();
    if (!menu) return rects;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    // Titles start 2 pixels in, and each is its stripped text's width plus 14. Example: a 30-pixel
    // text spans x 2 to 46, and the next title starts at 46.
    int x = 2;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        const std::string text =
            CControlSupport::StripMnemonic(menu->Items()[static_cast<size_t>(i)].text);
        const int w = dc.GetTextExtent(text).cx + 14;
        // One pixel is kept free at the top and bottom of the bar's height.
        rects.emplace_back(x, 1, x + w, Height() - 1);
        x += w;
    }
    return rects;
}

CRect CMenuBarWnd::ItemRect(int index) const {
    const std::vector<CRect> rects = ItemRects();
    // ItemRects is rebuilt on each call. An index outside it yields an empty rectangle.
    if (index < 0 || static_cast<size_t>(index) >= rects.size()) return CRect();
    return rects[static_cast<size_t>(index)];
}

int CMenuBarWnd::ItemAt(CPoint point) const {
    const std::vector<CRect> rects = ItemRects();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].PtInRect(point)) return static_cast<int>(i);
    }
    return -1;
}

int CMenuBarWnd::ItemAtScreen(CPoint screen) const {
    // A hidden strip owns no point. The window test also keeps far-off screen points from being
    // converted.
    if (!IsWindowVisible()) return -1;
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(screen)) return -1;
    ScreenToClient(&screen);
    return ItemAt(screen);
}

bool CMenuBarWnd::OpensOnPointing(int index) const {
    const CMenu* menu = m_frame->GetMenu();
    if (!menu || index < 0 || index >= menu->GetMenuItemCount()) return false;
    const CMenu::Item& item = menu->Items()[static_cast<size_t>(index)];
    return item.popup != nullptr && (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
}

void CMenuBarWnd::SetOpen(int index) {
    // The same index again skips the repaint.
    if (index == m_open) return;
    m_open = index;
    Invalidate();
    // Paints now rather than when the queue gets to it, so the lit title changes before the menu
    // opens or closes.
    UpdateWindow();
}

BOOL CMenuBarWnd::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (dc) dc->FillSolidRect(client, GetSysColor(COLOR_MENU));
    return TRUE;
}

void CMenuBarWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_MENU));
    const CMenu* menu = m_frame->GetMenu();
    if (!menu) return;
    const std::vector<CRect> rects = ItemRects();
    CFont* old = CControlSupport::SelectFont(this, dc);
    dc.SetBkMode(TRANSPARENT);
    // Bounded by both lists, in case the menu changed after the rectangles were measured.
    for (size_t i = 0; i < rects.size() && i < menu->Items().size(); ++i) {
        const CMenu::Item& item = menu->Items()[i];
        const CRect& r = rects[i];
        const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        const bool open = static_cast<int>(i) == m_open;
        if (open) dc.FillSolidRect(r, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(grey          ? COLOR_GRAYTEXT
                                    : open        ? COLOR_HIGHLIGHTTEXT
                                                  : COLOR_MENUTEXT));
        const CSize size = dc.GetTextExtent(CControlSupport::StripMnemonic(item.text));
        const int y = r.top + (r.Height() - size.cy) / 2;
        // Text starts 7 pixels in, half the 14-pixel margin. The extent is taken from the stripped
        // text, but the raw text is drawn so that its mnemonic is marked.
        CControlSupport::MnemonicText(dc, r.left + 7, y, item.text);
    }
    dc.SelectObject(old);
}

void CMenuBarWnd::OnLButtonDown(UINT, CPoint point) {
    const int index = ItemAt(point);
    // A press between or past the titles does nothing.
    if (index >= 0) m_frame->TrackMenuBar(index);
}
