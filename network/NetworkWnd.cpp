/*
 * Builds the network window from its children and places them with ComputeLayout, a pure function
 * of the client size, the bar's ratio and the start strip's button count, which Layout applies on
 * every resize, drag or strip change. Dragging the bar turns the mouse position into m_ratio; the
 * split is always derived from that ratio and the current height. The list's measured columns
 * drive both the window's width and the header titles, so RefreshList refills, widens and rewrites
 * in that order. Chat lines go through the owner to the rows not selected.
 */
#include "network/NetworkWnd.h"

#include <algorithm>
#include <utility>

#include "model/AppFonts.h"
#include "network/NetworkWndOwner.h"
#include "network/shared/NetworkSplitBar.h"
#include "network/shared/NetworkWindowWidth.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

// The width of the button column in layout units; the header and the chat line end where it
// begins.
constexpr int kButtonUnits = 14;
// The lamp is at most this many pixels wide, narrower when the window is.
constexpr int kLampLimit = 24;

CSize Unit() {
    const CSize unit = OwnerRow::LayoutSize();
    return CSize(std::max<int>(1, unit.cx), std::max<int>(1, unit.cy));
}

}  // namespace

CNetworkWnd::SLayout CNetworkWnd::ComputeLayout(int width, int height, double ratio, CSize u,
                                                int caption, int thickness, int startButtons) {
    // Example: 400 by 300, unit 8 by 16, caption 20, bar 4 thick, two buttons, bar at 150: b =
    // 112, e = 22; header x 0..288, y 0..20; list y 20..150; chat row y 154..176 with lamp 0..24,
    // edit 24..288, send 288..400; messages y 176..280; start strip x 176..400, y 280..300.
    SLayout l;
    const int b = kButtonUnits * u.cx;
    const int e = u.cy + 6;
    l.split = CNetworkSplitBar::Position(height, ratio);
    // The header row is one caption high but never taller than the list's part, so a bar dragged
    // near the top squeezes it.
    const int r = std::min(caption, l.split);
    l.header = CRect(0, 0, std::max(0, width - b), r);
    l.selectAll = CRect(width - b, 0, width, r);
    l.list = CRect(0, r, width, std::max(r, l.split));
    const int y0 = l.split + thickness;
    const int lampRight = std::max(0, std::min(kLampLimit, width - b));
    l.lamp = CRect(0, y0, lampRight, y0 + e);
    l.edit = CRect(lampRight, y0, std::max(lampRight, width - b), y0 + e);
    l.send = CRect(width - b, y0, width, y0 + e);
    // The start strip stands at the foot, below the message pane; it never
    // reaches up over the chat line when the bar is dragged low.
    const int top = y0 + e;
    const int strip = std::clamp(startButtons, 0, 2) * b;
    // Without buttons stripTop is the bottom and the message pane takes the rest.
    const int stripTop = strip > 0 ? std::max(top, height - caption) : std::max(top, height);
    l.start = CRect(std::max(0, width - strip), stripTop, width, std::max(stripTop, height));
    l.messages = CRect(0, top, width, stripTop);
    return l;
}

void CNetworkWnd::SetOwner(INetworkWndOwner* owner) {
    m_owner = owner;
    m_list.SetOwner(owner);
}

int CNetworkWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const CSize u = Unit();
    // Every child starts at a placeholder size; Layout gives the real places once the window is
    // sized.
    const CRect small(0, 0, kButtonUnits * u.cx, u.cy + 6);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const char* face = "VELMO_3DFaceWindow";
    // The start strip alone is created hidden and Layout shows it; any child that fails fails the
    // whole creation.
    if (!m_header.CreateEx(0, face, "", child, small, this, kHeaderId) ||
        !m_selectAll.Create("Select All", child | BS_PUSHBUTTON, small, this, kSelectAllId) ||
        !m_list.Create(child | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, small, this,
                       kListId) ||
        !m_edit.Create(child | WS_BORDER | ES_AUTOHSCROLL, small, this, kEditId) ||
        !m_send.Create("Send", child | BS_PUSHBUTTON, small, this, kSendId) ||
        !m_messages.CreateEx(WS_EX_CLIENTEDGE, face, "", child | WS_VSCROLL, small, this,
                             kMessagesId) ||
        !m_lamp.CreateEx(0, face, "", child, small, this, kLampId) ||
        !m_start.CreateEx(0, face, "", WS_CHILD, small, this, kStartId)) {
        return -1;
    }
    if (CFont* font = IBlockHost::MessageFont()) {
        for (CWnd* control : {static_cast<CWnd*>(&m_selectAll), static_cast<CWnd*>(&m_list),
                              static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_send)}) {
            control->SetFont(font);
        }
    }
    m_edit.LimitText(CNetworkMessageEdit::kLimit);
    // Index 0 sets the one height a fixed owner-drawn list uses for every row.
    m_list.SetItemHeight(0, static_cast<UINT>(CNetworkListBox::RowHeight()));
    return 0;
}

void CNetworkWnd::ResetWindow(int showStart) {
    m_startShown = showStart;
    m_start.SetStartShown(showStart);
    // The strip starts hidden whatever showStart says; ShowStartStrip reveals it later.
    m_stripShown = false;
    Layout();
    RefreshList();
}

void CNetworkWnd::ShowStartStrip(bool show) {
    if (show == m_stripShown) return;
    m_stripShown = show;
    Layout();
}

void CNetworkWnd::RefreshList() {
    m_list.Refill();
    WidenToContent();
    // The columns follow the longest names, and the titles follow them.
    WriteHeader();
}

void CNetworkWnd::WriteHeader() {
    if (!m_header.IsWindow()) return;
    CRect header;
    m_header.GetClientRect(&header);
    // Clipped rather than scrolled: the row has no room for scroll bars.
    const int limit = std::max(1, header.Width());
    const CNetworkColumns& c = m_list.GetColumns();
    const COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    // Cleared first so each rewrite holds just the three titles at the current column positions.
    m_header.Clear();
    for (const auto& [x, title] : {std::pair{c.numberLeft, kNumberTitle},
                                   std::pair{c.nameLeft, kNameTitle},
                                   std::pair{c.companyLeft, kCompanyTitle}}) {
        m_header.AddText(CPoint(x, 0), title, colour, IBlockHost::MessageFont(),
                         CDrawTextWnd::kNoMark, limit);
    }
    m_header.Layout();
}

void CNetworkWnd::WidenToContent() {
    m_width.Fit(*this, m_list.GetColumns(), CNetworkListBox::Unit(), m_header,
                IBlockHost::MessageFont(), kCompanyTitle, kButtonUnits * Unit().cx);
}

int CNetworkWnd::SelectPlayer(int playerNumber, int select) {
    return m_list.SelectPlayer(playerNumber, select != 0) ? 1 : 0;
}

void CNetworkWnd::AddMessage(const std::string& text, int colour) {
    if (!m_messages.IsWindow()) return;
    m_messages.AddMessage(text, 0, colour);
    // Counted only when the pane exists, so a line given before creation is neither shown nor
    // counted.
    ++m_linesAdded;
}

void CNetworkWnd::ClearSession() {
    if (m_messages.IsWindow()) m_messages.Clear();
    if (m_edit.IsWindow()) m_edit.SetWindowText("");
    RefreshList();
}

int CNetworkWnd::Thickness() const {
    return CNetworkSplitBar::Thickness();
}

int CNetworkWnd::Split() const {
    CRect client;
    GetClientRect(&client);
    // Derived from the ratio, so the split follows the height when the window is resized.
    return CNetworkSplitBar::Position(client.Height(), m_ratio);
}

void CNetworkWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void CNetworkWnd::Layout() {
    // Size messages can arrive before OnCreate made the children; the header stands for all of
    // them.
    if (!m_header.IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    // "Cancel" alone on a client, "Start" beside it on the host.
    const int buttons = m_stripShown ? (m_startShown ? 2 : 1) : 0;
    const SLayout l = ComputeLayout(client.Width(), client.Height(), m_ratio, Unit(),
                                    GetSystemMetrics(SM_CYCAPTION), Thickness(), buttons);
    auto place = [](CWnd& wnd, const CRect& rect) {
        wnd.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    };
    place(m_header, l.header);
    place(m_start, l.start);
    m_start.ShowWindow(m_stripShown ? SW_SHOW : SW_HIDE);
    if (m_stripShown) m_start.Layout(l.start.Width(), l.start.Height());
    place(m_selectAll, l.selectAll);
    place(m_list, l.list);
    place(m_lamp, l.lamp);
    place(m_edit, l.edit);
    place(m_send, l.send);
    place(m_messages, l.messages);
    // A written header is clipped at its new width.
    if (!m_header.GetRuns().empty()) WriteHeader();
    Invalidate(TRUE);
}

void CNetworkWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CNetworkSplitBar::Paint(dc, client.Width(), Split());
}

// ---------------------------------------------------------------- the bar

void CNetworkWnd::OnLButtonDown(UINT, CPoint point) {
    // A press reaching the window itself lands where no child covers it and starts a drag; the
    // capture keeps the moves coming outside the window.
    SetCapture();
    m_dragging = true;
    m_dragStartY = point.y;
    m_dragSplit = Split();
}

void CNetworkWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging) return;
    CRect client;
    GetClientRect(&client);
    // A zero-height client would divide by zero below.
    if (client.Height() <= 0) return;
    // Pressed at y 160 with the bar at 150, moving to 200 gives split 190; in a 300-high client
    // with a 4-pixel bar it is kept in 0..296 and the ratio becomes 190/300.
    const int split = std::clamp(m_dragSplit + point.y - m_dragStartY, 0,
                                 std::max(0, client.Height() - Thickness()));
    m_ratio = static_cast<double>(split) / client.Height();
    Layout();
}

void CNetworkWnd::OnLButtonUp(UINT, CPoint) {
    if (!m_dragging) return;
    m_dragging = false;
    ReleaseCapture();
}

// The bar stays where the drag left it, also when the mouse went elsewhere
// without a release (a box that holds the window came up): the moves that
// follow move it no more.
void CNetworkWnd::OnCaptureChanged(CWnd* newCapture) {
    m_dragging = false;
    CWnd::OnCaptureChanged(newCapture);
}

BOOL CNetworkWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // Only the window's own client area, where no child covers it, shows the resize cursor.
    if (wnd == this && hitTest == HTCLIENT) {
        SetCursor(CCursor::LoadStandard(IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CNetworkWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // Reached both from the window itself and from the chat line, which passes the toggle key up.
    if (static_cast<int>(key) == kToggleKey && m_owner) {
        m_owner->ToggleNetworkWindow();
        return;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

// ---------------------------------------------------------------- commands

BOOL CNetworkWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word holds the control id; the chat line's Enter sends kSendId with a high word of
    // 0.
    switch (LOWORD(wParam)) {
        case kSelectAllId:
            SelectAll();
            return TRUE;
        case kSendId:
            SendLine();
            return TRUE;
        default:
            return CWnd::OnCommand(wParam, lParam);
    }
}

void CNetworkWnd::SelectAll() {
    if (!m_owner) return;
    std::vector<int> others;
    for (int row = 0; row < m_list.GetRowCount(); ++row) {
        const CNetworkData* peer = m_list.ParticipantOfRow(row);
        if (peer && !peer->localFlag) others.push_back(peer->playerNumber);
    }
    // With every other row already selected the click deselects them all, otherwise it selects
    // them all; with no other row nothing happens.
    const bool all = std::all_of(others.begin(), others.end(),
                                 [&](int number) { return m_list.IsPlayerSelected(number); });
    for (int number : others) m_list.SelectPlayer(number, !all);
}

void CNetworkWnd::SendLine() {
    if (!m_owner) return;
    std::vector<int> recipients;
    const CNetworkData* own = nullptr;
    for (int row = 0; row < m_list.GetRowCount(); ++row) {
        const CNetworkData* peer = m_list.ParticipantOfRow(row);
        if (!peer) continue;
        if (peer->localFlag)
            own = peer;
        else if (!m_list.IsPlayerSelected(peer->playerNumber))
            recipients.push_back(peer->playerNumber);
    }
    // Selected rows are left out; with every other row selected nobody is
    // left to hear the line.
    if (recipients.empty()) return;
    // Read only after the recipient check, so a line with nobody to hear it is dropped without a
    // beep.
    const std::string text = m_edit.GetWindowText();
    if (text.empty()) {
        MessageBeep(0);
        return;
    }
    // Shown here at once in the own colour; without an own row the line begins with the bare colon
    // and takes colour -1.
    const std::string line = (own ? own->name : std::string()) + ":" + text;
    AddMessage(line, own ? own->colour : -1);
    // Without a row of its own, the line goes to everybody.
    m_owner->SendChat(own ? recipients : std::vector<int>{}, line);
    // Cleared only after the line went out; a line with nobody to hear it stays in the edit.
    m_edit.SetWindowText("");
}
