/*
 * Manages a top-level frame: the window itself, a menu-bar child placed above the client area,
 * control bars stacked at the top or bottom, and a view that gets the room left over. A command
 * counts as enabled by what OnUpdateCommand answers or, failing that, by the greyed states in the
 * menu; accelerators and menu-bar commands pass through that check before a WM_COMMAND is sent or
 * posted. Keyboard use of the menu bar starts in MenuBarKey, which tracks a lone Alt press.
 * RunMenuBar then loops through CMenuTracker one title or pop-up at a time, until a command, a
 * leave or the loop's end. Status-bar prompts come from the string table by command id.
 */
#include "platform/ui/FrameWnd.h"

#include <algorithm>

#include "platform/core/Profile.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuTracker.h"
#include "platform/ui/detail/ScrollBars.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

constexpr UINT kMenuBarId = 0xE81F;

// A state of exactly 0xFFFFFFFF is never taken as grey, even though it has every bit set; any
// other state is grey when it carries MF_GRAYED or MF_DISABLED.
bool IsGrey(UINT flags) {
    return flags != 0xFFFFFFFFu && (flags & (MF_GRAYED | MF_DISABLED)) != 0;
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    if (IsWindow()) DestroyWindow();
}

BOOL CFrameWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect,
                       CWnd* parent) {
    // The frame is created hidden and is shown only after the menu bar and layout are in place.
    if (!CreateEx(0, className, title, style & ~WS_VISIBLE, rect, parent, 0)) return FALSE;
    // The first frame created becomes the main window; OnDestroy clears that record when this
    // frame goes away.
    if (!CMainWindow::Get()) CMainWindow::Set(this);
    m_menuBar = std::make_unique<CMenuBarWnd>(this);
    if (!m_menuBar->CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 0, 0), this, kMenuBarId)) {
        // Without a menu bar the frame still works: SetMenu reserves no height, and the keyboard
        // menu paths return early.
        m_menuBar.reset();
    }
    SetMenu(m_menu);
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return IsWindow();
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent) {
    // The same id selects the menu, the accelerator table and the title prompt. A missing menu or
    // table leaves the earlier one in place, and the frame starts at 640 by 480.
    if (m_ownMenu.LoadMenu(id)) m_menu = &m_ownMenu;
    if (const CAcceleratorTable* table = CAcceleratorTable::Find(id)) m_accel = table;
    const std::string title = CStringTable::Prompt(id);
    return Create(nullptr, title.c_str(), style, CRect(0, 0, 640, 480), parent);
}

BOOL CFrameWnd::SetMenu(CMenu* menu) {
    m_menu = menu;
    if (!IsWindow()) return TRUE;
    Impl& impl = PlatformImpl();
    // The bar takes room only when there is both a menu and a bar window.
    const int height = menu && m_menuBar ? CMenuBarWnd::Height() : 0;
    if (impl.menuBarHeight != height) {
        // The old client size is read before the new height is stored, so the scroll bars can
        // compare the old and new sizes.
        CRect before;
        GetClientRect(&before);
        impl.menuBarHeight = height;
        if (impl.widget) CScrollBars::AfterGeometryChange(this, before.Size(), impl.widget->pos());
    }
    RecalcLayout();
    DrawMenuBar();
    return TRUE;
}

void CFrameWnd::DrawMenuBar() {
    if (m_menuBar && m_menuBar->IsWindow()) m_menuBar->Invalidate();
}

BOOL CFrameWnd::GetMenuItemRect(int index, CRect* rect) const {
    if (!rect || !m_menuBar || !m_menuBar->IsWindow()) return FALSE;
    CRect title = m_menuBar->ItemRect(index);
    if (title.IsRectEmpty()) return FALSE;
    m_menuBar->ClientToScreen(&title);
    *rect = title;
    return TRUE;
}

void CFrameWnd::RecalcLayout() {
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    if (m_menuBar && m_menuBar->IsWindow()) {
        const int h = PlatformImpl().menuBarHeight;
        // The bar is placed at -h, above the client origin, so it takes no space from the rect
        // shared by the control bars and the view.
        m_menuBar->MoveWindow(0, -h, client.Width(), h);
        m_menuBar->ShowWindow(h > 0 ? SW_SHOWNA : SW_HIDE);
    }
    CRect room = client;
    // The children are copied first, so moving bars cannot disturb the loop. Visible bars stack in
    // child order, top ones down from the top and bottom ones up from the bottom: with a 480-high
    // client, a 26-high top bar and a 20-high bottom bar, the view gets rows 26 to 460.
    for (CWnd* child : std::vector<CWnd*>(PlatformImpl().children)) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar || !(bar->GetStyle() & WS_VISIBLE)) continue;
        const int h = bar->CalcFixedLayout(client.Width()).cy;
        if (bar->IsAtBottom()) {
            bar->MoveWindow(room.left, room.bottom - h, room.Width(), h);
            room.bottom -= h;
        } else {
            bar->MoveWindow(room.left, room.top, room.Width(), h);
            room.top += h;
        }
    }
    if (CWnd* view = GetView()) view->MoveWindow(room);
}

// The third argument is ignored; the bar changes at once and the layout is redone.
void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (!bar || !bar->IsWindow()) return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

// Returns the first status bar among the children, or null, so only that one receives message
// text.
CStatusBar* CFrameWnd::GetStatusBar() const {
    for (CWnd* child : PlatformImpl().children) {
        if (auto* bar = dynamic_cast<CStatusBar*>(child)) return bar;
    }
    return nullptr;
}

CWnd* CFrameWnd::GetView() const {
    return GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
}

namespace {

std::string BarSection(const std::string& section, const CControlBar* bar) {
    // Each bar gets its own profile section from its control id: "Main" and id 100 give
    // "Main-Bar100".
    return section + "-Bar" + std::to_string(bar->GetDlgCtrlID());
}

}  // namespace

void CFrameWnd::SaveBarState(CProfile& profile, const std::string& section) const {
    for (CWnd* child : PlatformImpl().children) {
        if (const auto* bar = dynamic_cast<const CControlBar*>(child)) {
            profile.WriteProfileInt(BarSection(section, bar), "Visible",
                                    (bar->GetStyle() & WS_VISIBLE) ? 1 : 0);
        }
    }
}

void CFrameWnd::LoadBarState(const CProfile& profile, const std::string& section) {
    for (CWnd* child : std::vector<CWnd*>(PlatformImpl().children)) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar) continue;
        // -1 marks a missing key; only a stored 0 or 1 changes a bar, so bars that were never
        // saved keep their current state.
        const int visible = profile.GetProfileInt(BarSection(section, bar), "Visible", -1);
        if (visible == 0 || visible == 1) bar->ShowWindow(visible ? SW_SHOWNA : SW_HIDE);
    }
    RecalcLayout();
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CFrameWnd::OnDestroy() {
    if (CMainWindow::Get() == this) CMainWindow::Set(nullptr);
    CWnd::OnDestroy();
}

// ---- Update rules and commands ---------------------------------------------

void CFrameWnd::UpdateCommand(CCmdUI* ui) {
    if (!ui) return;
    // handled is cleared so that only OnUpdateCommand can claim the command. If nothing claims it,
    // the item is enabled and handled is cleared again, so callers see false whenever no handler
    // answered.
    ui->handled = false;
    OnUpdateCommand(ui);
    if (!ui->handled) {
        ui->Enable(TRUE);
        ui->handled = false;
    }
}

bool CFrameWnd::IsCommandEnabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    return QueryCommand(ui);
}

bool CFrameWnd::QueryCommand(CCmdUI& ui) {
    const UINT id = ui.m_nID;
    ui.handled = false;
    OnUpdateCommand(&ui);
    // A handler's answer wins, and unclaimed commands start out enabled; a command that is not in
    // the menu is judged by the handler alone.
    bool enabled = !ui.handled || ui.enabled;
    if (!m_menu) return enabled;
    int position = -1;
    CMenu* holder = m_menu->FindCommand(id, &position);
    if (!holder) return enabled;
    // Without a handler's answer, the greyed state of the item found in the menu decides.
    if (!ui.handled)
        enabled = !IsGrey(holder->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION));
    // A command in a greyed pop-up of the menu bar does not run either.
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        CMenu* sub = m_menu->GetSubMenu(i);
        if (sub && sub->FindCommand(id) &&
            IsGrey(m_menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION))) {
            // This check comes after the handler, so even a handler that enabled the command
            // cannot override a greyed pop-up title.
            return false;
        }
    }
    return enabled;
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CWnd* child : std::vector<CWnd*>(PlatformImpl().children)) {
        // Children destroyed while earlier bars were updating are skipped; only visible bars are
        // updated.
        if (!CWindowList::IsAlive(child)) continue;
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (bar && (bar->GetStyle() & WS_VISIBLE)) bar->OnUpdateCmdUI(this);
    }
}

void CFrameWnd::InitMenuPopup(CMenu* popup) {
    if (!popup) return;
    // The recent-file list fixes up its items first, so the loop sees the pop-up's final item
    // count.
    if (m_recent) m_recent->UpdateMenu(popup);
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const CMenu::Item& item = popup->Items()[static_cast<size_t>(i)];
        if (item.popup || (item.flags & MF_SEPARATOR)) continue;
        // The recent-file items were set by the list itself.
        if (m_recent && item.id >= m_recent->FirstCommand() &&
            item.id < m_recent->FirstCommand() + static_cast<UINT>(m_recent->GetSize())) {
            // With a first command of 100 and four files, ids 100 to 103 are left as the list set
            // them.
            continue;
        }
        CCmdUI ui;
        ui.m_nID = item.id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pMenu = popup;
        // Each other command item gets a CCmdUI that points at its position in this pop-up, so the
        // handler's answer lands on that item.
        UpdateCommand(&ui);
    }
}

std::string CFrameWnd::GetIdleText() const {
    const std::string idle = CStringTable::Prompt(AFX_IDS_IDLEMESSAGE);
    // Without an idle prompt in the string table, "Ready" is shown.
    return idle.empty() ? "Ready" : idle;
}

void CFrameWnd::SetMessageText(const std::string& text) {
    // With no status bar, the text is dropped.
    if (CStatusBar* bar = GetStatusBar()) bar->SetWindowText(text);
}

void CFrameWnd::SetMessageText(UINT id) {
    // Id 0 and the idle id both show the idle text; any other id shows its prompt.
    SetMessageText(id == 0 || id == AFX_IDS_IDLEMESSAGE ? GetIdleText() : CStringTable::Prompt(id));
}

void CFrameWnd::MenuSelect(UINT id, UINT flags, bool closed) {
    // A closed menu brings back the idle text, a pop-up title or separator blanks the bar, and a
    // command item shows its prompt.
    if (closed) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    } else if (flags & (MF_POPUP | MF_SEPARATOR)) {
        SetMessageText(std::string());
    } else {
        SetMessageText(CStringTable::Prompt(id));
    }
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITMENUPOPUP:
            InitMenuPopup(reinterpret_cast<CMenu*>(wParam));
            return 0;
        case WM_MENUSELECT:
            MenuSelect(LOWORD(wParam), HIWORD(wParam), HIWORD(wParam) == 0xFFFF && lParam == 0);
            return 0;
        case WM_SETMESSAGESTRING:
            // A non-zero lParam carries the text itself; otherwise wParam is a string id.
            if (lParam) {
                SetMessageText(std::string(reinterpret_cast<const char*>(lParam)));
            } else {
                SetMessageText(static_cast<UINT>(wParam));
            }
            return 0;
        case WM_IDLEUPDATECMDUI:
            OnIdleUpdateCmdUI();
            return 0;
        case WM_ACTIVATE:
            // An Alt pressed before the switch to another window is no Alt
            // alone when it is released after coming back; the default
            // closes a lit bar or an open menu.
            if (LOWORD(wParam) == WA_INACTIVE) m_altAlone = false;
            return CWnd::WindowProc(message, wParam, lParam);
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    if (!msg) return FALSE;
    // Accelerators are looked up only for key-downs while the frame is enabled, so a modal box
    // keeps its own keys.
    if (msg->message == WM_KEYDOWN && m_accel && IsWindowEnabled()) {
        const UINT cmd = m_accel->Find(static_cast<UINT>(msg->wParam), GetKeyState(VK_SHIFT) < 0,
                                       GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0);
        if (cmd != 0) {
            // An accelerator also ends any lone-Alt press.
            m_altAlone = false;
            // A matched key is consumed even when its command is disabled, so it neither runs nor
            // reaches other handlers. An enabled command is sent at once, with 1 in the high word,
            // which is the accelerator form of WM_COMMAND.
            if (IsCommandEnabled(cmd))
                SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(cmd), 1), 0);
            return TRUE;
        }
    }
    return FALSE;
}

bool CFrameWnd::TakeMenuBarInput(const MSG& msg) {
    return MenuBarKey(msg);
}

namespace {

bool IsButtonPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
           message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN;
}

}  // namespace

bool CFrameWnd::MenuBarKey(const MSG& msg) {
    const bool wasAltAlone = m_altAlone;
    // Bit 30 of lParam is set for auto-repeated key-downs.
    const bool repeat = (msg.lParam & (LPARAM{1} << 30)) != 0;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_MENU) {
        // A first Alt press starts a lone-Alt press; a repeat keeps whatever state the press had,
        // so a repeat after another key does not restore it.
        m_altAlone = !repeat || wasAltAlone;
        return false;
    }
    // Any other key or button press ends the lone-Alt state. This runs before the enabled test, so
    // the state stays right even while a dialog holds the frame.
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || IsButtonPress(msg.message))
        m_altAlone = false;
    // No menu opens while a box or dialog holds the frame.
    if (!m_menu || !m_menuBar || !IsWindowEnabled() || m_menu->GetMenuItemCount() <= 0)
        return false;
    // Releasing Alt after a lone press lights the first usable title without opening its menu.
    if (msg.message == WM_KEYUP && msg.wParam == VK_MENU && wasAltAlone) {
        EnterMenuBar(-1, false);
        return true;
    }
    if (msg.message != WM_KEYDOWN) return false;
    const bool alt = GetKeyState(VK_MENU) < 0;
    const bool shiftOrCtrl = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0;
    // F10 alone does the same; with Shift or Ctrl it passes through.
    if (msg.wParam == VK_F10 && !alt && !shiftOrCtrl) {
        EnterMenuBar(-1, false);
        return true;
    }
    const char letter = CControlSupport::KeyLetter(msg.wParam);
    // Only Alt together with a letter key goes on; a KeyLetter result of 0 means the key has no
    // letter.
    if (!alt || !letter) return false;
    bool several = false;
    // When several titles share the letter, the title found is only lit, not opened. An unknown
    // letter beeps, and in every case the key is consumed.
    const int title = m_menu->FindMnemonic(letter, -1, &several);
    if (title < 0) {
        MessageBeep(0);
    } else {
        EnterMenuBar(title, !several);
    }
    return true;
}

void CFrameWnd::EnterMenuBar(int index, bool open) {
    if (!m_menu) return;
    if (index < 0) {
        // The first title that is not greyed.
        for (int i = 0; i < m_menu->GetMenuItemCount() && index < 0; ++i)
            if (!IsGrey(m_menu->Items()[static_cast<size_t>(i)].flags)) index = i;
        // If every title is grey, the first one is still lit.
        if (index < 0) index = 0;
    }
    // Entering by key always selects the first item of an opened menu; with open false, the bar
    // starts only lit.
    RunMenuBar(index, !open, static_cast<int>(CMenuTracker::ESelect::First));
}

void CFrameWnd::TrackMenuBar(int index) {
    // The mouse path opens the title's menu with no item selected.
    RunMenuBar(index, false, static_cast<int>(CMenuTracker::ESelect::None));
}

void CFrameWnd::RunMenuBar(int index, bool lit, int selectValue) {
    using ESelect = CMenuTracker::ESelect;
    auto select = static_cast<ESelect>(selectValue);
    bool pointed = false;  // the pointer, not a click or a key, chose the menu
    // An arrow moved from an open menu to a title with no menu to show (a
    // command's, a greyed menu's): it lights while the bar stays the
    // menus', and the next arrow goes on.
    bool arrowed = false;
    // leave clears the bar's open title, but only while the frame and bar still exist.
    const auto leave = [this] {
        if (IsWindow() && m_menuBar) m_menuBar->SetOpen(-1);
    };
    // Each pass shows one title. The loop ends on a command, on leave, or when the index falls
    // outside the menu's range.
    while (m_menu && m_menuBar && index >= 0 && index < m_menu->GetMenuItemCount()) {
        const CMenu::Item& item = m_menu->Items()[static_cast<size_t>(index)];
        // Any select other than None means the keys are driving, which decides what a greyed title
        // does.
        const bool byKeys = select != ESelect::None;
        CMenuTracker::Result result;
        m_menuBar->SetOpen(index);
        if (lit || ((pointed || arrowed) && !m_menuBar->OpensOnPointing(index))) {
            // The title lights with no menu: the keys' bar, or the pointer
            // or an arrow left an open menu for a title with none to show.
            result = CMenuTracker::TrackTitle(this, {m_menuBar.get(), index, !lit, lit});
        } else if (IsGrey(item.flags) || (!item.popup && !IsCommandEnabled(item.id))) {
            // A greyed title chosen by a key stays lit; by the mouse,
            // nothing happens.
            if (!byKeys) return leave();
            // A greyed title reached by key takes the lit branch on the next pass.
            lit = true;
            continue;
        } else if (!item.popup) {
            leave();
            // Commands are posted rather than sent, so they run after this loop and the tracker
            // have returned; the 0 high word marks a menu command.
            PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(item.id), 0), 0);
            return;
        } else {
            CMenu* popup = item.popup.get();
            // The pop-up is first prepared through WM_INITMENUPOPUP, so the frame's InitMenuPopup
            // sets its items, and then it is tracked below its title.
            SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), index);
            CRect r = m_menuBar->ItemRect(index);
            m_menuBar->ClientToScreen(&r);
            result = CMenuTracker::Track(popup, CPoint(r.left, r.bottom), this, 0,
                                         {m_menuBar.get(), index, pointed, false, select});
        }
        // Tracking runs its own loop, and the frame may be destroyed during it; if so, nothing
        // more is touched.
        if (!IsWindow()) return;
        if (result.command != 0) {
            leave();
            PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(result.command), 0), 0);
            return;
        }
        pointed = result.pointed;
        select = result.select;
        // Escape from a pop-up returns to the same title, lit.
        lit = result.escaped;
        arrowed = false;
        if (result.escaped) continue;
        // result.open moves straight to another title, as when the pointer crosses the bar.
        if (result.open >= 0) {
            index = result.open;
            continue;
        }
        if (result.move == 0) return leave();
        // Arrows wrap round the titles, counted from result.from when it is set: with five titles,
        // moving -1 from 0 gives 4. A move that lands back on the same title, as with a single
        // title, leaves the bar.
        if (result.from >= 0) index = result.from;
        const int count = m_menu->GetMenuItemCount();
        const int next = (index + result.move + count) % count;
        if (next == index) return leave();
        index = next;
        // The arrows moved to it: its menu opens on its first item, or the
        // title lights when it has none to show.
        select = ESelect::First;
        arrowed = true;
    }
    leave();
}
