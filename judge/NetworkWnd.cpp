/*
 * Lays out and drives the network window. The header row holds the column titles, START (only for
 * a host before the start) and Select all; the participant list sits above a horizontal bar; below
 * the bar come a lamp, the line editor, Send and the message log. The bar's place is kept in
 * m_ratio as a fraction of the client height, GetSplit turns it back into pixels, and Layout
 * places every child from it. RefreshList is the entry point after the peer table changes: it
 * refills the list, widens the window, rewrites the titles, and lays out again when START must
 * appear or go.
 */
#include "judge/NetworkWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/JudgeNetwork.h"
#include "judge/MainFrame.h"
#include "network/shared/NetworkSplitBar.h"
#include "network/shared/NetworkWindowWidth.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

CSize LayoutUnit() {
    CArboApp* app = CArboApp::Get();
    // Without the application the unit is 8 by 16; each side is at least 1.
    CSize unit = app ? app->GetCharSize() : CSize(8, 16);
    return CSize(std::max<int>(1, unit.cx), std::max<int>(1, unit.cy));
}

// START and "Select all" are as wide as twelve units.
int ButtonWidth() {
    return 12 * LayoutUnit().cx;
}

}  // namespace

void CNetworkWnd::SetNetwork(CJudgeNetwork* network) {
    m_network = network;
    m_list.SetNetwork(network);
    m_start.SetNetwork(network);
}

int CNetworkWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const CSize unit = LayoutUnit();
    const CRect small(0, 0, 12 * unit.cx, unit.cy + 6);
    CFont* font = CArboApp::Get() ? CArboApp::Get()->GetStandardFont() : nullptr;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // Every child starts at a one-button placeholder size until Layout runs, and if any creation
    // fails the window's creation fails. START is created hidden, and Layout shows it.
    if (!m_header.CreateEx(0, CArboApp::kFaceClass, "", child, small, this, kHeaderId) ||
        !m_selectAll.Create("Select all", child | BS_PUSHBUTTON, small, this, kSelectAllId) ||
        !m_list.Create(child | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, small, this,
                       kListId) ||
        !m_edit.Create(child | WS_BORDER | ES_AUTOHSCROLL, small, this, kEditId) ||
        !m_send.Create("Send", child | BS_PUSHBUTTON, small, this, kSendId) ||
        !m_messages.CreateEx(WS_EX_CLIENTEDGE, CArboApp::kFaceClass, "", child | WS_VSCROLL, small,
                             this, kMessagesId) ||
        !m_lamp.CreateEx(0, CArboApp::kFaceClass, "", child, small, this, kLampId) ||
        !m_start.CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD, small, this, kStartWndId)) {
        return -1;
    }
    if (font) {
        for (CWnd* control : {static_cast<CWnd*>(&m_selectAll), static_cast<CWnd*>(&m_list),
                              static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_send)}) {
            control->SetFont(font);
        }
    }
    m_edit.LimitText(CNetworkMessageEdit::kLimit);
    // The list is owner-drawn with a fixed height, so its row height is set once here from
    // RowHeight.
    m_list.SetItemHeight(0, static_cast<UINT>(CNetworkListBox::RowHeight()));
    return 0;
}

void CNetworkWnd::ResetWindow() {
    Layout();
    RefreshList();
}

void CNetworkWnd::WriteHeader() {
    if (!m_header.IsWindow()) return;
    CRect header;
    m_header.GetClientRect(&header);
    // Clipped rather than scrolled: the row has no room for scroll bars.
    const int limit = std::max(1, static_cast<int>(header.Width()));
    const CNetworkColumns& c = m_list.GetColumns();
    m_header.ClearText();
    m_header.AddTextAt(c.numberLeft, kNumberTitle, 1, -1, true, limit);
    m_header.AddTextAt(c.nameLeft, kNameTitle, 1, -1, false, limit);
    m_header.AddTextAt(c.companyLeft, kCompanyTitle, 1, -1, false, limit);
    m_header.Refresh();
}

void CNetworkWnd::RefreshList() {
    if (!IsWindow()) return;
    if (m_network) SetWindowText(m_network->Title());
    // The order matters: Refill measures the columns that WidenToContent and WriteHeader then
    // read.
    m_list.Refill();
    WidenToContent();
    // The columns follow the longest names, and the titles follow them.
    WriteHeader();
    const bool start = ShowsStart();
    // Layout runs only when START's visibility must change, because START shifts the header and
    // the buttons.
    if (start != (m_start.IsWindowVisible() != FALSE)) Layout();
}

void CNetworkWnd::AddMessage(const std::string& text, int colour) {
    if (m_messages.IsWindow()) m_messages.AddMessage(text, false, colour);
}

void CNetworkWnd::WidenToContent() {
    CFont* font = CArboApp::Get() ? CArboApp::Get()->GetFont(1) : nullptr;
    // Room is kept for one button, or for two while START is shown.
    m_width.Fit(*this, m_list.GetColumns(), CNetworkListBox::Unit(), m_header, font,
                kCompanyTitle, (ShowsStart() ? 2 : 1) * ButtonWidth());
}

bool CNetworkWnd::ShowsStart() const {
    return m_network && m_network->IsHost() && m_network->IsNotStarted();
}

int CNetworkWnd::Thickness() const {
    return CNetworkSplitBar::Thickness();
}

int CNetworkWnd::GetSplit() const {
    CRect client;
    GetClientRect(&client);
    return CNetworkSplitBar::Position(client.Height(), m_ratio);
}

void CNetworkWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void CNetworkWnd::Layout() {
    if (!m_header.IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const CSize unit = LayoutUnit();
    const int b = ButtonWidth();
    const int e = unit.cy + 6;
    const int split = GetSplit();
    // The header row is one caption high, but never taller than the space above the bar.
    const int r = std::min(GetSystemMetrics(SM_CYCAPTION), split);
    // START stands in the header row, left of "Select all".
    const bool start = ShowsStart();
    // Example: a width of 400 and a unit 8 wide give buttons 96 wide; with START the header spans
    // 0 to 208, START 208 to 304 and Select all 304 to 400.
    const int headerRight = std::max(0, w - b - (start ? b : 0));
    m_header.MoveWindow(0, 0, headerRight, r, TRUE);
    m_start.MoveWindow(headerRight, 0, start ? b : 0, r, TRUE);
    m_start.ShowWindow(start ? SW_SHOW : SW_HIDE);
    m_selectAll.MoveWindow(w - b, 0, b, r, TRUE);
    m_list.MoveWindow(0, r, w, std::max(0, split - r), TRUE);
    const int y0 = split + Thickness();
    // The lamp is four units wide, but it gives way to the Send button in a narrow window.
    const int lamp = std::max(0, std::min(4 * unit.cx, w - b));
    m_lamp.MoveWindow(0, y0, lamp, e, TRUE);
    m_edit.MoveWindow(lamp, y0, std::max(0, w - b - lamp), e, TRUE);
    m_send.MoveWindow(w - b, y0, b, e, TRUE);
    m_messages.MoveWindow(0, y0 + e, w, std::max(0, h - y0 - e), TRUE);
    // A written header is clipped at its new width.
    if (!m_header.GetRuns().empty()) WriteHeader();
    Invalidate(TRUE);
}

void CNetworkWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CNetworkSplitBar::Paint(dc, client.Width(), GetSplit());
}

// ---------------------------------------------------------------- the bar

void CNetworkWnd::OnLButtonDown(UINT, CPoint point) {
    const int split = GetSplit();
    // Only a press on the bar itself, from split to split plus its thickness, starts a drag.
    if (point.y < split || point.y >= split + Thickness()) return;
    SetCapture();
    m_dragging = true;
    m_dragStartY = point.y;
    m_dragSplit = split;
    m_dragLineY = split;
    InvertDragLine(m_dragLineY);
}

void CNetworkWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging) return;
    CRect client;
    GetClientRect(&client);
    // The line follows the mouse by the distance moved since the press. It is kept between the top
    // and the last place where the whole bar still fits.
    const int y = std::clamp(m_dragSplit + point.y - m_dragStartY, 0,
                             std::max(0, client.Height() - Thickness()));
    if (y == m_dragLineY) return;
    // Drawing the line a second time at the old place erases it before the new one is drawn.
    InvertDragLine(m_dragLineY);
    m_dragLineY = y;
    InvertDragLine(m_dragLineY);
}

void CNetworkWnd::OnLButtonUp(UINT, CPoint) {
    if (!m_dragging) return;
    EndDragLine();
    ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    // Example: a line at 150 in a client 300 high stores 0.5, so the bar keeps its proportion when
    // the window is resized; with a zero height the old ratio stays.
    if (client.Height() > 0) m_ratio = static_cast<double>(m_dragLineY) / client.Height();
    Layout();
}

// Without a release (a box that holds the window came up in the middle of
// the drag) the line goes and the bar stays where it was: only a release
// places it.
void CNetworkWnd::OnCaptureChanged(CWnd* newCapture) {
    if (m_dragging) EndDragLine();
    CWnd::OnCaptureChanged(newCapture);
}

void CNetworkWnd::EndDragLine() {
    InvertDragLine(m_dragLineY);
    m_dragging = false;
}

void CNetworkWnd::InvertDragLine(int y) {
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // With a black pen, NOTXOR inverts each pixel, so two passes restore the picture; the old mode
    // and pen are put back afterwards.
    const int mode = dc.SetROP2(R2_NOTXORPEN);
    for (int i = 0; i < Thickness(); ++i) {
        dc.MoveTo(0, y + i);
        dc.LineTo(client.Width(), y + i);
    }
    dc.SetROP2(mode);
    dc.SelectObject(old);
}

BOOL CNetworkWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // Any point of the window's own client area, not only the bar, shows the up-down sizing
    // cursor; the children keep their own cursors.
    if (wnd == this && hitTest == HTCLIENT) {
        SetCursor(CCursor::LoadStandard(IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

// ---------------------------------------------------------------- commands

BOOL CNetworkWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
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
    if (!m_network) return;
    const auto& peers = m_network->Peers();
    // If every row other than the local one is already selected, the button clears all rows;
    // otherwise it selects all of them, and local rows always end unselected. Example: with three
    // peers, one local and both others selected, both others become unselected.
    bool all = true;
    for (int i = 0; i < m_list.GetRowCount() && i < static_cast<int>(peers.size()); ++i)
        if (!peers[static_cast<size_t>(i)].localFlag && !m_list.IsRowSelected(i)) all = false;
    for (int i = 0; i < m_list.GetRowCount() && i < static_cast<int>(peers.size()); ++i)
        m_list.SelectRow(i, !all && !peers[static_cast<size_t>(i)].localFlag);
}

void CNetworkWnd::SendLine() {
    if (!m_network) return;
    const auto& peers = m_network->Peers();
    std::vector<int> recipients;
    const CNetworkData* own = nullptr;
    // The player number of each row that is neither the local row nor selected is collected; if
    // several rows are local, the last one counts as own.
    for (size_t i = 0; i < peers.size(); ++i) {
        if (peers[i].localFlag) {
            own = &peers[i];
        } else if (!m_list.IsRowSelected(static_cast<int>(i))) {
            recipients.push_back(peers[i].playerNumber);
        }
    }
    // When nobody is collected nothing happens and the text stays in the box; an empty line only
    // beeps.
    if (recipients.empty()) return;
    const std::string text = m_edit.GetWindowText();
    if (text.empty()) {
        MessageBeep(0);
        return;
    }
    // The line carries the local peer's name and a colon. It is shown in the log in that peer's
    // colour, or with -1 without a local row, before it is sent.
    const std::string line = (own ? own->name : std::string()) + ":" + text;
    AddMessage(line, own ? own->colour : -1);
    // Without a row of its own, the line goes to everybody.
    m_network->SendChat(own ? recipients : std::vector<int>{}, line);
    m_edit.SetWindowText("");
}

}  // namespace judge
