/*
 * A popup tip window that keeps a list of tools: each names a window and an id, covers either a
 * rectangle in that window's client area or the whole client area, and carries a text. The
 * window's owner passes mouse messages in through RelayEvent. A move onto a tool arms a one-shot
 * timer for the delay, and when it fires, ShowTip sizes the popup to the text and puts it near the
 * pointer without taking the activation. A press, a leave, a move onto another tool or
 * Activate(FALSE) hides it again. m_pending is the tool waiting for the timer and m_shown the one
 * on screen; both are indices into m_tools.
 */
#include "platform/ui/ToolTipCtrl.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/WindowList.h"

namespace {

constexpr UINT_PTR kShowTimer = 1;
// A tip stands clear of the pointer's arrow below it, or this far above
// the pointer.
constexpr int kBelowPointer = 20;
constexpr int kAbovePointer = 4;

}  // namespace

// The 10 by 10 rectangle only lets the popup exist: ShowTip sizes and places it each time a tip
// appears.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_BORDER | style,
                    CRect(0, 0, 10, 10), parent, 0);
}

// A null rect makes the tool cover the whole client area, which ToolAt measures at each look so
// the tool follows the window's size. Duplicates are kept, and ToolAt finds the first one added.
BOOL CToolTipCtrl::AddTool(CWnd* wnd, const std::string& text, const RECT* rect, UINT id) {
    if (!wnd) return FALSE;
    Tool tool;
    tool.wnd = wnd;
    tool.id = id;
    tool.text = text;
    tool.whole = rect == nullptr;
    if (rect) tool.rect = *rect;
    m_tools.push_back(tool);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT id) {
    m_tools.erase(std::remove_if(m_tools.begin(), m_tools.end(),
                                 [&](const Tool& t) { return t.wnd == wnd && t.id == id; }),
                  m_tools.end());
    // Erasing shifts the indices of the tools that follow, so both indices are cleared rather than
    // adjusted.
    m_pending = m_shown = -1;
    Pop();
}

void CToolTipCtrl::UpdateTipText(const std::string& text, CWnd* wnd, UINT id) {
    for (Tool& t : m_tools) {
        if (t.wnd == wnd && t.id == id) t.text = text;
    }
}

void CToolTipCtrl::Activate(BOOL active) {
    m_active = active != FALSE;
    if (!m_active) Pop();
}

void CToolTipCtrl::SetDelayTime(UINT ms) {
    m_delay = ms;
}

// Index of the first tool of `wnd` whose area holds the client point, -1 when none does.
int CToolTipCtrl::ToolAt(CWnd* wnd, CPoint client) const {
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& t = m_tools[i];
        if (t.wnd != wnd) continue;
        CRect r = t.rect;
        if (t.whole) wnd->GetClientRect(&r);
        if (r.PtInRect(client)) return static_cast<int>(i);
    }
    return -1;
}

void CToolTipCtrl::RelayEvent(MSG* msg) {
    if (!msg || !IsWindow() || !CWindowList::IsAlive(msg->hwnd)) return;
    if (msg->message != WM_MOUSEMOVE) {
        // A press, or the mouse gone from the tool's window, ends the tip.
        if ((msg->message >= WM_LBUTTONDOWN && msg->message <= WM_MOUSELAST) ||
            msg->message == WM_MOUSELEAVE) {
            m_pending = -1;
            KillTimer(kShowTimer);
            Pop();
        }
        return;
    }
    const CPoint client(msg->lParam);
    // While inactive, every move counts as leaving all tools, so any shown tip is hidden and no
    // timer is armed.
    const int tool = m_active ? ToolAt(msg->hwnd, client) : -1;
    m_at = client;
    msg->hwnd->ClientToScreen(&m_at);
    // A move within the tool already shown leaves the tip where it is; m_at is still updated.
    if (tool == m_shown && tool >= 0) return;
    Pop();
    m_pending = tool;
    if (tool < 0) {
        KillTimer(kShowTimer);
        return;
    }
    SetTimer(kShowTimer, m_delay);
}

void CToolTipCtrl::OnTimer(UINT_PTR id) {
    if (id != kShowTimer) return;
    KillTimer(kShowTimer);
    ShowTip();
}

void CToolTipCtrl::ShowTip() {
    // The timer can fire after DelTool has reset or shortened the list.
    if (m_pending < 0 || m_pending >= static_cast<int>(m_tools.size())) return;
    const std::string& text = m_tools[static_cast<size_t>(m_pending)].text;
    // A tool with no text shows nothing, and m_shown is left unchanged.
    if (text.empty()) return;
    m_shown = m_pending;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    const CSize size = dc.GetTextExtent(text);
    // The padding frames the text that OnPaint draws at (3, 1): text 60 by 13 gives a tip 68 by
    // 17.
    const CSize tip(size.cx + 8, size.cy + 4);
    // Below the pointer's arrow, or above the pointer at the screen's foot,
    // moved left as far as the screen's right edge asks: it shows whole on
    // the screen the pointer is on.
    const CRect pointer(m_at.x, m_at.y - kAbovePointer, m_at.x + 1, m_at.y + kBelowPointer);
    MoveWindow(CScreenArea::DropFrom(pointer, tip));
    Invalidate();
    // SW_SHOWNA keeps the activation with the window the person works in.
    ShowWindow(SW_SHOWNA);
}

void CToolTipCtrl::Pop() {
    m_shown = -1;
    if (IsWindow() && IsWindowVisible()) ShowWindow(SW_HIDE);
}

std::string CToolTipCtrl::GetShownText() const {
    // A tip that is not visible yields an empty string, even when m_shown still names a tool.
    if (m_shown < 0 || !IsWindowVisible()) return std::string();
    return m_tools[static_cast<size_t>(m_shown)].text;
}

BOOL CToolTipCtrl::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    // The background is filled with the system's tip colour; returning TRUE marks it as erased.
    if (dc) dc->FillSolidRect(client, GetSysColor(COLOR_INFOBK));
    return TRUE;
}

void CToolTipCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = CControlSupport::SelectFont(this, dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    if (m_shown >= 0) dc.TextOut(3, 1, m_tools[static_cast<size_t>(m_shown)].text);
    dc.SelectObject(old);
}
