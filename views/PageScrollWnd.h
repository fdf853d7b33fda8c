#pragma once
// The room of the company pages under the tabs: it holds the tabbed pages
// and shows the one on show whole when it fits, else scrolled, with a bar
// on the side and along the foot where it is larger than the room. The
// bars, the wheel over the page (sideways with Shift) and the keys move it
// (Up and Down a line, Page Up and Page Down a room, Home and End to
// either end; with Shift, or Left and Right, sideways), both here once a
// click on the page gave it the keyboard, and on the tab strip. A page
// that scrolls its own rows keeps the wheel.

#include "platform/ui/Wnd.h"

class CInfoBasePageWnd;

class CPageScrollWnd : public CWnd {
public:
    // The wheel moves this many lines a notch, as over a window's bar.
    static constexpr int kWheelLines = 3;

    // The scroller a page is shown in; nullptr for a page outside one.
    static CPageScrollWnd* Of(const CWnd& page);

    // The window the pages are made in.
    CWnd& GetPageParent() { return m_view; }
    // Shows `page` (made in GetPageParent; nullptr none) from its top left
    // corner.
    void ShowPage(CInfoBasePageWnd* page);
    CInfoBasePageWnd* GetPage() const { return m_page; }
    // Sizes the page for the room again (its content may have grown) and
    // keeps it within the new reach.
    void Layout();
    // How far the page is scrolled: the pixels of it above and left of the
    // room.
    CPoint GetOffset() const { return m_offset; }
    // The part of the page in sight, in the page's client coordinates.
    CRect VisiblePart() const;
    bool CanScroll() const;

    // A key: true when it is one that scrolls (the page moves as far as
    // it can).
    bool ScrollByKey(UINT key, bool shift);
    // The keyboard to this window, while it has something to scroll.
    void TakeKeyboard();

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

private:
    // The room left beside bars shown, from the window's whole size.
    CSize Room(bool vertical, bool horizontal) const;
    // A line and a room's step in a direction (SB_HORZ or SB_VERT).
    int LineStep(int bar) const;
    int PageStep(int bar) const;
    void Scroll(int bar, UINT code, int thumb);
    void ScrollTo(CPoint offset);
    void PlacePage();

    CWnd m_view;
    CInfoBasePageWnd* m_page = nullptr;
    // The page's size as last laid out, and how far it is scrolled.
    CSize m_pageSize{0, 0};
    CPoint m_offset{0, 0};
    bool m_layingOut = false;
};
