#include "platform/ui/detail/MenuTracker.h"

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/WindowList.h"

namespace {

CWnd* g_active = nullptr;

// A menu loop while it runs, one inside the other: the window whose menu
// it follows, and whether it was told to end (its window lost the
// activation).
class CTrackingScope {
public:
    explicit CTrackingScope(const CWnd* owner) : m_owner(owner) { Running().push_back(this); }
    ~CTrackingScope() { std::erase(Running(), this); }
    CTrackingScope(const CTrackingScope&) = delete;
    CTrackingScope& operator=(const CTrackingScope&) = delete;

    bool Ended() const { return m_ended; }
    static bool Any() { return !Running().empty(); }
    static void EndFor(const CWnd* top) {
        for (CTrackingScope* loop : Running()) {
            const CWnd* owner = CWindowList::IsAlive(loop->m_owner) ? loop->m_owner : nullptr;
            if (!owner || owner->GetTopLevelParent() == top) loop->m_ended = true;
        }
    }

private:
    static std::vector<CTrackingScope*>& Running() {
        static std::vector<CTrackingScope*> running;
        return running;
    }
    const CWnd* m_owner;
    bool m_ended = false;
};

bool IsMouseButtonOrMove(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK;
}

bool IsPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
}

// The next message for a menu's loop; false when a quit came first (it is
// left queued for the loop outside).
bool NextMessage(MSG& msg) {
    if (CMessageLoop::Get(msg)) return true;
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
}

// The keys belong to a menu while it is open: a key press gives its key
// (what it typed goes nowhere), a release or a character 0. -1: no key.
int MenuKey(const MSG& msg) {
    if (msg.message == WM_KEYDOWN) {
        CMessageLoop::DropCharactersOf(msg);
        return static_cast<int>(msg.wParam);
    }
    return msg.message == WM_KEYUP || msg.message == WM_CHAR ? 0 : -1;
}

// A mouse message's point on the screen (it comes in its window's client
// coordinates).
CPoint ScreenPoint(const MSG& msg) {
    CPoint screen(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    msg.hwnd->ClientToScreen(&screen);
    return screen;
}

}  // namespace

CWnd* CMenuTracker::ActivePopup() {
    return CWindowList::IsAlive(g_active) ? g_active : nullptr;
}

bool CMenuTracker::IsTracking() {
    return CTrackingScope::Any();
}

void CMenuTracker::EndFor(const CWnd* top) {
    CTrackingScope::EndFor(top);
}

CMenuTracker::Result CMenuTracker::Track(CMenu* menu, CPoint screen, CWnd* owner, UINT flags,
                                         const SBar& bar) {
    CWnd* previous = g_active;
    // The menu's pop-ups hold the mouse while it is open and take it with
    // them when they close: as on a desktop, nobody holds it after a menu.
    // A window that held it before lost it when the menu took it, and
    // ended what it was following then.
    const Result result = CMenuTracker(owner, flags, bar).Run(menu, screen);
    if (owner->IsWindow() && !(flags & TPM_NONOTIFY))
        owner->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    g_active = previous;
    return result;
}

CMenuTracker::Result CMenuTracker::TrackTitle(CWnd* owner, const SBar& start) {
    const CTrackingScope tracking(owner);
    Result result;
    SBar bar = start;
    bar.wnd->SetCapture();
    for (bool done = false; !done;) {
        // A hold that disabled the frame, or another window, took the mouse;
        // or the frame lost the activation.
        if (!owner->IsWindow() || !CWindowList::IsAlive(bar.wnd) ||
            CWnd::GetCapture() != bar.wnd || tracking.Ended())
            break;
        MSG msg;
        if (!NextMessage(msg)) break;
        const int key = MenuKey(msg);
        if (key > 0 && bar.keys) {
            done = KeysTitleKey(static_cast<UINT>(key), bar, result);
        } else if (key >= 0) {
            done = key > 0 && TitleKey(static_cast<UINT>(key), bar, result);
        } else if (msg.hwnd == bar.wnd && IsMouseButtonOrMove(msg.message)) {
            done = TitleMouse(msg, bar, result);
        } else {
            CMessageLoop::Dispatch(msg);
        }
    }
    result.from = bar.item;
    if (CWindowList::IsAlive(bar.wnd) && CWnd::GetCapture() == bar.wnd) CWnd::ReleaseCapture();
    return result;
}

bool CMenuTracker::TitleKey(UINT key, const SBar& bar, Result& result) {
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
            // Chosen by a key: a greyed title stays lit for the keys.
            result.open = bar.item;
            result.select = ESelect::First;
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            result.move = key == VK_LEFT ? -1 : 1;
            return true;
        case VK_ESCAPE:
            return true;
        default:
            return false;
    }
}

bool CMenuTracker::KeysTitleKey(UINT key, SBar& bar, Result& result) {
    const CMenu* menu = bar.wnd->Menu();
    const int count = menu ? menu->GetMenuItemCount() : 0;
    if (count <= 0) return true;
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
        case VK_DOWN:
        case VK_UP:
            result.open = bar.item;
            result.select = key == VK_UP ? ESelect::Last : ESelect::First;
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            bar.item = (bar.item + (key == VK_LEFT ? -1 : 1) + count) % count;
            bar.wnd->SetOpen(bar.item);
            return false;
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10:
            return true;
        default:
            break;
    }
    const char letter = CControlSupport::KeyLetter(key);
    if (!letter) return false;
    bool several = false;
    const int item = menu->FindMnemonic(letter, bar.item, &several);
    if (item < 0) {
        MessageBeep(0);
        return false;
    }
    bar.item = item;
    bar.wnd->SetOpen(item);
    if (several) return false;
    result.open = item;
    result.select = ESelect::First;
    return true;
}

bool CMenuTracker::TitleMouse(const MSG& msg, SBar& bar, Result& result) {
    const int item = bar.wnd->ItemAtScreen(ScreenPoint(msg));
    if (IsPress(msg.message)) {
        result.open = item;
        return true;
    }
    // The keys' bar lights no other title as the pointer passes.
    if (bar.keys) return false;
    if (msg.message != WM_MOUSEMOVE || item < 0 || item == bar.item) return false;
    if (bar.wnd->OpensOnPointing(item)) {
        result.open = item;
        result.pointed = true;
        return true;
    }
    bar.item = item;
    bar.wnd->SetOpen(item);
    return false;
}

CMenuTracker::CMenuTracker(CWnd* owner, UINT flags, const SBar& bar)
    : m_owner(owner), m_flags(flags), m_bar(bar) {}

CMenuTracker::Result CMenuTracker::Run(CMenu* menu, CPoint screen) {
    const CTrackingScope tracking(m_owner);
    auto popup = MakePopup(menu);
    // A bar's menu drops from its title, any other from the point.
    CRect anchor(screen, screen);
    if (m_bar.wnd && m_bar.item >= 0) {
        anchor = m_bar.wnd->ItemRect(m_bar.item);
        m_bar.wnd->ClientToScreen(&anchor);
    }
    if (!popup->Open(anchor, m_flags)) return m_result;
    if (m_bar.select == ESelect::First) popup->SelectFirst();
    if (m_bar.select == ESelect::Last) popup->SelectLast();
    m_levels.push_back({std::move(popup), -1});
    g_active = Innermost();
    // What the window system has delivered by now came before the menu.
    CMessageLoop::ProcessSystemEvents();
    m_shownAt = CInputRouter::ArrivalCount();
    while (ApplyActions() == Step::Continue && m_owner->IsWindow() && !tracking.Ended()) {
        MSG msg;
        if (!NextMessage(msg)) break;
        if (const int key = MenuKey(msg); key >= 0) {
            if (key > 0) Innermost()->Key(static_cast<UINT>(key));
            continue;
        }
        if (IsMouseButtonOrMove(msg.message) && Holds(msg.hwnd) && !HoldsBar(msg.hwnd)) {
            const BarMouse bar = TakeBarMouse(msg);
            if (bar == BarMouse::Ends) break;
            if (bar == BarMouse::Taken) continue;
            RouteMouse(msg);
        }
        CMessageLoop::Dispatch(msg);
    }
    CloseAbove(-1);
    return m_result;
}

std::unique_ptr<CMenuPopupWnd> CMenuTracker::MakePopup(CMenu* menu) const {
    return std::make_unique<CMenuPopupWnd>(menu, m_owner, (m_flags & TPM_RIGHTBUTTON) != 0,
                                           (m_flags & TPM_NONOTIFY) == 0);
}

CMenuPopupWnd* CMenuTracker::At(int level) const {
    return m_levels[static_cast<size_t>(level)].popup.get();
}

CMenuPopupWnd* CMenuTracker::Innermost() const {
    return m_levels.empty() ? nullptr : m_levels.back().popup.get();
}

// Opens the submenu of the level's hot item unless it is open already;
// whatever else was open above the level closes.
void CMenuTracker::OpenSubmenu(int level, bool selectFirst) {
    CMenuPopupWnd* parent = At(level);
    const int hot = parent->Hot();
    if (level + 1 < Depth() && m_levels[static_cast<size_t>(level) + 1].item == hot) return;
    CloseAbove(level);
    CMenu* sub = parent->SubmenuAt(hot);
    if (!sub) return;
    if (m_owner->IsWindow() && !(m_flags & TPM_NONOTIFY))
        m_owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), hot);
    CRect item = parent->ItemRect(hot);
    parent->ClientToScreen(&item);
    auto popup = MakePopup(sub);
    if (!popup->OpenBeside(item)) return;
    if (selectFirst) popup->SelectFirst();
    m_levels.push_back({std::move(popup), hot});
    g_active = Innermost();
}

// Closes every level above `level` (-1: all); the one left holds the mouse
// again.
void CMenuTracker::CloseAbove(int level) {
    while (Depth() > level + 1) {
        if (Innermost()->IsWindow()) Innermost()->DestroyWindow();
        m_levels.pop_back();
    }
    g_active = Innermost();
    if (g_active && g_active->IsWindow()) g_active->SetCapture();
}

bool CMenuTracker::Holds(const CWnd* wnd) const {
    for (const Level& level : m_levels) {
        if (level.popup.get() == wnd) return true;
    }
    return false;
}

// A pop-up whose scroll bar is held: the mouse is the bar's until the
// release, wherever it goes.
bool CMenuTracker::HoldsBar(const CWnd* wnd) const {
    for (const Level& level : m_levels) {
        if (level.popup.get() == wnd) return level.popup->IsBarHeld();
    }
    return false;
}

// The mouse goes to the open pop-up under it, the innermost first; outside
// them all it stays with the one it came to (a click there closes the menu).
void CMenuTracker::RouteMouse(MSG& msg) const {
    const CPoint screen = ScreenPoint(msg);
    for (int i = Depth() - 1; i >= 0; --i) {
        CMenuPopupWnd* popup = At(i);
        CRect rect;
        popup->GetWindowRect(&rect);
        if (!rect.PtInRect(screen)) continue;
        CPoint client = screen;
        popup->ScreenToClient(&client);
        msg.hwnd = popup;
        msg.lParam = MAKELPARAM(client.x, client.y);
        return;
    }
}

// The menu bar behind a bar's menu follows the mouse as it does when no
// menu is open: the pointer on another title ends the menu for it (its
// menu opens, or the title lights), a press on another title chooses it
// and a press on this menu's own title closes the menu, but for a press
// that was on its way when the pointer opened the menu: the pointer got
// there first on its way to that click.
CMenuTracker::BarMouse CMenuTracker::TakeBarMouse(const MSG& msg) {
    if (!m_bar.wnd || !CWindowList::IsAlive(m_bar.wnd)) return BarMouse::Pass;
    const bool press = IsPress(msg.message);
    if (!press && msg.message != WM_MOUSEMOVE) return BarMouse::Pass;
    const int item = m_bar.wnd->ItemAtScreen(ScreenPoint(msg));
    if (item < 0) return BarMouse::Pass;
    if (press) {
        if (item != m_bar.item) {
            m_result.open = item;
            return BarMouse::Ends;
        }
        const bool onItsWay =
            m_bar.pointed && msg.inputSerial != 0 && msg.inputSerial <= m_shownAt;
        m_bar.pointed = false;
        return onItsWay ? BarMouse::Taken : BarMouse::Ends;
    }
    if (item == m_bar.item) return BarMouse::Pass;
    m_result.open = item;
    m_result.pointed = true;
    return BarMouse::Ends;
}

// Takes what the pop-ups asked for, the innermost first.
CMenuTracker::Step CMenuTracker::ApplyActions() {
    for (int level = Depth() - 1; level >= 0; --level) {
        if (level >= Depth()) continue;
        const CMenuPopupWnd::Action action = At(level)->TakeAction();
        if (action != CMenuPopupWnd::Action::None && Apply(level, action) == Step::Done)
            return Step::Done;
    }
    return Step::Continue;
}

CMenuTracker::Step CMenuTracker::Apply(int level, CMenuPopupWnd::Action action) {
    using Action = CMenuPopupWnd::Action;
    CMenuPopupWnd* popup = At(level);
    switch (action) {
        case Action::Choose: {
            const CMenu::Item& item = popup->Menu()->Items()[static_cast<size_t>(popup->Hot())];
            if (item.flags & (MF_GRAYED | MF_DISABLED)) return Step::Continue;
            m_result.command = item.id;
            return Step::Done;
        }
        case Action::Open:
        case Action::Enter:
            OpenSubmenu(level, action == Action::Enter);
            return Step::Continue;
        case Action::Escape:
        case Action::Left:
            // A submenu closes back to its parent's item; the menu itself
            // closes, or gives way to its neighbour on the bar.
            if (level > 0) {
                CloseAbove(level - 1);
                return Step::Continue;
            }
            if (action == Action::Left) m_result.move = -1;
            // Escape out of a bar's menu leaves its title lit for the keys.
            if (action == Action::Escape && m_bar.wnd) m_result.escaped = true;
            return Step::Done;
        case Action::Right:
            m_result.move = 1;
            return Step::Done;
        case Action::Cancel:
            return Step::Done;
        default:
            return Step::Continue;
    }
}
