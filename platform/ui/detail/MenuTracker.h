#pragma once
// Runs a pop-up menu: shows it, follows the mouse and the keys in a nested
// loop of its own (accelerators and dialog keys are not translated
// meanwhile), and says what was chosen. Submenus open beside their item
// and the menu stays open behind them: the innermost takes the keys, the
// mouse goes to the pop-up under it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Point.h"
#include "platform/ui/WinDefs.h"
#include "platform/ui/detail/MenuPopupWnd.h"

class CMenu;
class CMenuBarWnd;
class CWnd;

class CMenuTracker {
public:
    // How a menu opened by the keys shows its items.
    enum class ESelect { None, First, Last };
    struct Result {
        UINT command = 0;  // 0 = nothing chosen
        int move = 0;      // -1 / +1: the user asked for the neighbouring menu
        int open = -1;     // the bar's item the mouse chose instead (a menu's title)
        bool pointed = false;  // `open` was chosen by the pointer resting on it
        int from = -1;         // TrackTitle: the title lit last, which `move` leaves
        bool escaped = false;  // Escape closed a bar's menu: its title stays lit
        ESelect select = ESelect::None;  // `open` was chosen by a key
    };
    // The menu bar a bar's menu belongs to, the menu's item on it, whether
    // the pointer opened the menu (rather than a click or a key) and, for
    // a title lit with no menu, whether the keys lit it (Alt, F10, Escape)
    // rather than the pointer on its way along the bar.
    struct SBar {
        CMenuBarWnd* wnd = nullptr;
        int item = -1;
        bool pointed = false;
        bool keys = false;
        ESelect select = ESelect::None;
    };
    // `screen` is the pop-up's top-left corner (TPM_RIGHTALIGN: top-right,
    // TPM_CENTERALIGN: top-centre).
    // A menu of a frame's menu bar gives its bar: the pointer on another
    // title ends the menu for that title (`open`, `pointed`), a click on
    // another title chooses it, a click on the menu's own title closes the
    // menu. The one exception: a press that was already on its way when the
    // pointer opened the menu (it came in before the menu was shown) keeps
    // it open, as the pointer passed the title on its way to that click.
    static Result Track(CMenu* menu, CPoint screen, CWnd* owner, UINT flags, const SBar& bar);
    static Result Track(CMenu* menu, CPoint screen, CWnd* owner, UINT flags) {
        return Track(menu, screen, owner, flags, SBar());
    }
    // A title lit with no menu open. Lit by the pointer or an arrow (a
    // command's title, or a greyed menu's, that the pointer or Left or
    // Right came to while a menu was open): the bar follows the mouse until
    // the pointer reaches a title whose menu opens (`open`, `pointed`), a
    // click on a title chooses it (`open`), a click elsewhere or Escape
    // ends it, Return chooses the lit title or an arrow asks for the
    // neighbouring title (`move`). Lit by the
    // keys (Alt, F10, or Escape out of its menu), the bar is the
    // keyboard's: Left and Right light the neighbouring title (wrapping),
    // Down, Up, Return or Space choose the lit title, a title's letter
    // chooses that title (of several that share it, the next is lit), an
    // unknown letter beeps; Escape, Alt, F10 or a click elsewhere leave the
    // bar, a click on a title chooses it.
    static Result TrackTitle(CWnd* owner, const SBar& bar);
    // Whether a pop-up is being tracked (the tests drive it through this).
    static CWnd* ActivePopup();
    // Whether a menu's loop (a pop-up's, or the bar's with a title lit) is
    // following the keys and the mouse.
    static bool IsTracking();
    // Ends every menu loop that follows a menu of `top` or of a window in
    // it (the window lost the activation): each returns as a click beside
    // its menu makes it return, with nothing chosen.
    static void EndFor(const CWnd* top);

private:
    struct Level {
        std::unique_ptr<CMenuPopupWnd> popup;
        int item;  // the parent's item this submenu belongs to; -1 for the menu
    };
    enum class Step { Continue, Done };

    enum class BarMouse { Pass, Taken, Ends };

    CMenuTracker(CWnd* owner, UINT flags, const SBar& bar);
    static bool TitleKey(UINT key, const SBar& bar, Result& result);
    static bool KeysTitleKey(UINT key, SBar& bar, Result& result);
    static bool TitleMouse(const MSG& msg, SBar& bar, Result& result);
    Result Run(CMenu* menu, CPoint screen);
    std::unique_ptr<CMenuPopupWnd> MakePopup(CMenu* menu) const;
    int Depth() const { return static_cast<int>(m_levels.size()); }
    CMenuPopupWnd* At(int level) const;
    CMenuPopupWnd* Innermost() const;
    void OpenSubmenu(int level, bool selectFirst);
    void CloseAbove(int level);
    bool Holds(const CWnd* wnd) const;
    bool HoldsBar(const CWnd* wnd) const;
    void RouteMouse(MSG& msg) const;
    BarMouse TakeBarMouse(const MSG& msg);
    Step ApplyActions();
    Step Apply(int level, CMenuPopupWnd::Action action);

    CWnd* m_owner;
    UINT m_flags;
    SBar m_bar;
    std::vector<Level> m_levels;
    Result m_result;
    // How much input had come when the menu was shown.
    uint64_t m_shownAt = 0;
};
