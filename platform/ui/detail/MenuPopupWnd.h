#pragma once
// The window of an open pop-up menu: paints the items and tells the tracker
// what the mouse and keys do. An item with a submenu asks for it when the
// pointer rests on it, when it is clicked, and with Right or Enter. A menu
// taller than the screen's room scrolls: by its scroll bar, the wheel, and
// to the item the keys select.

#include <vector>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/PopupBarHold.h"

class CMenu;

class CMenuPopupWnd : public CWnd {
public:
    // Open: the pointer settled on the hot item (or clicked it); its
    // submenu opens and others close. Enter: the keys asked for the hot
    // item's submenu, which opens with its first item selected. Escape:
    // the key, which closes a submenu or the whole menu.
    enum class Action { None, Choose, Cancel, Escape, Left, Right, Open, Enter };

    // `notify`: the owner hears which item is selected (WM_MENUSELECT).
    CMenuPopupWnd(CMenu* menu, CWnd* owner, bool rightButton, bool notify = true);
    // Drops from `anchor` (screen coordinates; a point for a menu at the
    // pointer, a title for a bar's menu): below it, or above it where the
    // screen ends first. TPM_RIGHTALIGN / TPM_CENTERALIGN: the anchor's
    // left edge is the menu's right edge or middle.
    BOOL Open(const CRect& anchor, UINT flags);
    // A submenu beside its parent's item (screen coordinates): to the right,
    // or to the left when the screen ends first.
    BOOL OpenBeside(const CRect& parentItem);
    // Its own scroll bar is held: the mouse belongs to the bar.
    bool IsBarHeld() const { return m_bar.IsHeld(); }
    Action TakeAction() {
        const Action a = m_action;
        m_action = Action::None;
        return a;
    }
    int Hot() const { return m_hot; }
    void SelectFirst();
    void SelectLast();
    // The submenu of an item that can open one; nullptr otherwise.
    CMenu* SubmenuAt(int index) const;
    CMenu* Menu() const { return m_menu; }
    void Key(UINT vk);
    // The item rectangles in client coordinates (scrolled with the menu).
    CRect ItemRect(int index) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    // A hold that disabled the menu (a box that holds every window) took
    // the mouse from it: the menu ends.
    void OnCaptureChanged(CWnd* newCapture) override;

private:
    CSize Measure();
    // Shows the menu at `rect`, or as much of it as the rectangle holds.
    BOOL Place(const CRect& rect);
    bool Selectable(int index) const;
    void SetHot(int index);
    // The keys' choice: selected and scrolled into sight.
    void SelectByKey(int index);
    void ScrollTo(int offset);
    int ItemAt(CPoint point) const;
    // An item's letter or digit (as CControlSupport::KeyLetter gives it):
    // the item it marks is chosen (its submenu opened); of several that
    // share it, the next is selected; none beeps.
    void Mnemonic(char letter);
    void Release(CPoint point);

    CMenu* m_menu;
    CWnd* m_owner;
    bool m_rightButton;
    bool m_notify;
    std::vector<int> m_tops;
    int m_width = 0;
    int m_hot = -1;
    int m_line = 1;    // an item's height
    int m_scroll = 0;  // pixels of the items above the client area
    CPopupBarHold m_bar;
    Action m_action = Action::None;
};
