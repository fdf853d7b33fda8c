/*
 * Draws each name of this owner-drawn list box cut to its row's width, and keeps a tooltip with
 * the whole name over a row whose shown text is shorter. DrawItem and ShownText both go through
 * Fit, with the control's font and the client width less margins, so the tip test matches what is
 * drawn. WindowProc aims the tip on each mouse move, drops it on scrolling, relays pointer
 * messages to it and destroys it with the list.
 */
#include "platform/ui/detail/FileNameList.h"

#include "platform/gfx/TextFit.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// The text stands this far in from either side of its row.
constexpr int kTextMargin = 2;
// The one tool id used with the tip, so DelTool before AddTool leaves at most one tool.
constexpr UINT kTipId = 1;

}  // namespace

CFileNameList::CFileNameList() = default;

CFileNameList::~CFileNameList() = default;

int CFileNameList::TextRoom() const {
    CRect client;
    GetClientRect(&client);
    return client.Width() - 2 * kTextMargin;
}

std::string CFileNameList::Fit(CDC& dc, const std::string& text) const {
    return FitTextToWidth(dc, text, TextRoom());
}

std::string CFileNameList::ShownText(int index) {
    CDC dc;
    // Without a context nothing is measured: the full text comes back, which AimTip sees as
    // fitting, so no tip shows.
    if (!dc.CreateCompatibleDC(nullptr)) return GetText(index);
    CFont* old = CControlSupport::SelectFont(this, dc);
    const std::string shown = Fit(dc, GetText(index));
    dc.SelectObject(old);
    return shown;
}

void CFileNameList::DrawItem(LPDRAWITEMSTRUCT dis) {
    // An itemID of -1 has no text to fetch, so nothing is drawn.
    if (!dis || !dis->hDC || dis->itemID == static_cast<UINT>(-1)) return;
    CDC& dc = *dis->hDC;
    const CRect row(dis->rcItem);
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    if (selected) dc.FillSolidRect(row, GetSysColor(COLOR_HIGHLIGHT));
    CFont* old = CControlSupport::SelectFont(this, dc);
    CControlSupport::ItemText(dc, row, Fit(dc, GetText(static_cast<int>(dis->itemID))), selected,
                              (dis->itemState & ODS_DISABLED) == 0);
    dc.SelectObject(old);
    if (dis->itemState & ODS_FOCUS) dc.DrawFocusRect(row);
}

LRESULT CFileNameList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) AimTip(CPoint(lParam));
    // Scrolled, other names come under the pointer: the next move aims anew.
    if ((message == WM_VSCROLL || message == WM_MOUSEWHEEL) && m_tips) {
        // Clearing the remembered item makes the next move re-add the tool even over the same
        // index, with that row's new rectangle.
        m_tipItem = -1;
        m_tips->DelTool(this, kTipId);
    }
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE ||
        (message >= WM_LBUTTONDOWN && message <= WM_MOUSELAST))
        Relay(message, wParam, lParam);
    // The tip goes with the list.
    if (message == WM_DESTROY && m_tips && m_tips->IsWindow()) m_tips->DestroyWindow();
    return CListBox::WindowProc(message, wParam, lParam);
}

void CFileNameList::AimTip(CPoint point) {
    if (!m_tips) {
        m_tips = std::make_unique<CToolTipCtrl>();
        if (!m_tips->Create(this)) {
            m_tips.reset();
            return;
        }
    }
    int item = ItemFromPoint(point);
    // A name shown whole counts as no item, so it gets no tip.
    if (item >= 0 && ShownText(item) == GetText(item)) item = -1;
    // On the same item the tool is already right, so moves within a row change nothing.
    if (item == m_tipItem) return;
    m_tipItem = item;
    m_tips->DelTool(this, kTipId);
    CRect row;
    if (item >= 0 && GetItemRect(item, &row) != LB_ERR)
        m_tips->AddTool(this, GetText(item), &row, kTipId);
}

void CFileNameList::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_tips) return;
    MSG msg{};
    msg.hwnd = this;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    m_tips->RelayEvent(&msg);
}
