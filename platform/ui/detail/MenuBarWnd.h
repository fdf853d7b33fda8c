#pragma once
// The strip of a frame's menu bar: a child window that sits in the frame's
// non-client area above the client area and shows the top-level items.

#include <vector>

#include "platform/ui/Wnd.h"

class CMenu;
class CFrameWnd;

class CMenuBarWnd : public CWnd {
public:
    explicit CMenuBarWnd(CFrameWnd* frame) : m_frame(frame) {}
    static int Height();
    // The frame's menu, whose items are the titles.
    const CMenu* Menu() const;
    // The item's rectangle in the strip's client coordinates.
    CRect ItemRect(int index) const;
    int ItemAt(CPoint point) const;
    // The item under a point on the screen (-1: none, or the strip is not
    // shown).
    int ItemAtScreen(CPoint screen) const;
    // Whether the pointer resting on the item opens a menu: an enabled
    // item with a pop-up.
    bool OpensOnPointing(int index) const;
    // The title lit (its menu open, or the pointer on it while the bar
    // follows the mouse); -1: none.
    void SetOpen(int index);
    int OpenItem() const { return m_open; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // Every press on a title counts: a quick second click (a menu closed
    // by Escape in between) opens the menu it is on.
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }

private:
    std::vector<CRect> ItemRects() const;

    CFrameWnd* m_frame;
    int m_open = -1;
};
