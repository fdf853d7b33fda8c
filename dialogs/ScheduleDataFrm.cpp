#include "dialogs/ScheduleDataFrm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/ScheduleOwner.h"
#include "dialogs/ScheduleWnd.h"
#include "model/AppFonts.h"
#include "model/Formatting.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

// The box shows its text between a margin and its arrow button.
constexpr int kListTextMargins = 12;

// The message font when every text fits the width in it, else the
// smaller interface font (the game's texts are wider in some faces).
CFont* FittingFont(CDC& dc, const std::vector<std::string>& texts, int width) {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    if (!fonts) return nullptr;
    CFont* old = dc.SelectObject(fonts->GetMessageFont());
    bool fits = true;
    for (const std::string& text : texts) fits = fits && dc.GetTextExtent(text).cx <= width;
    dc.SelectObject(old);
    return fits ? fonts->GetMessageFont() : fonts->GetUIFont();
}

// The list's right edge in layout widths, where the row leaves room.
constexpr int kListRight = 40;

CRect ListRect(int rightCells) {
    const CSize u = OwnerRow::LayoutSize();
    return CRect(10 * u.cx, u.cy / 2, rightCells * u.cx, 33 * u.cy / 2);
}

std::string Label(int week) {
    return FormatOrdinal(week + 1) + " week:";
}

}  // namespace

int CScheduleDataFrm::GetSelection() const {
    return m_list.IsWindow() ? m_list.GetCurSel() : -1;
}

void CScheduleDataFrm::SetSelection(int entry) {
    if (m_list.IsWindow()) m_list.SetCurSel(entry);
}

void CScheduleDataFrm::ResetSelection() {
    SetSelection(CScheduleData::DefaultEntry(m_week));
}

int CScheduleDataFrm::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // The list drops down to 16 lines below its box.
    const CRect rect = ListRect(kListRight);
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rect, this,
                       kFirstListId + static_cast<UINT>(m_week)))
        return -1;
    const std::vector<std::string> texts = CScheduleData::EntryTexts(m_owner);
    CClientDC dc(this);
    const int room = rect.Width() - GetSystemMetrics(SM_CXVSCROLL) - kListTextMargins;
    if (CFont* font = FittingFont(dc, texts, room)) m_list.SetFont(font, FALSE);
    for (const std::string& text : texts) m_list.AddString(text);
    ResetSelection();
    return 0;
}

void CScheduleDataFrm::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (!m_list.IsWindow()) return;
    CRect rect = ListRect(kListRight);
    rect.right = std::max(rect.left, std::min(rect.right, cx));
    m_list.MoveWindow(rect);
}

void CScheduleDataFrm::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    const CSize u = OwnerRow::LayoutSize();
    const std::string text = Label(m_week);
    const CRect label(u.cx, u.cy, 10 * u.cx, 2 * u.cy);
    CFont* old = nullptr;
    if (CFont* font = FittingFont(dc, {text}, label.Width() - 1)) old = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    // Engraved: the highlight one pixel lower right, the text over it.
    CRect shadow = label;
    shadow.OffsetRect(1, 1);
    dc.SetTextColor(GetSysColor(COLOR_3DHIGHLIGHT));
    dc.ExtTextOut(shadow.left, shadow.top, ETO_CLIPPED, &shadow, text);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.ExtTextOut(label.left, label.top, ETO_CLIPPED, &label, text);
    if (old) dc.SelectObject(old);
}

void CScheduleDataFrm::OnLButtonDown(UINT flags, CPoint point) {
    CWnd::OnLButtonDown(flags, point);
    SetCapture();
    IBlockHost* host = IBlockHost::Get();
    if (const CCursor* drag = host ? host->GetDragCursor() : nullptr) SetCursor(drag);
}

// The row's activity goes to the row under the pointer.
void CScheduleDataFrm::OnLButtonUp(UINT flags, CPoint point) {
    CWnd::OnLButtonUp(flags, point);
    if (GetCapture() != this) return;
    ReleaseCapture();
    ClientToScreen(&point);
    CScheduleWnd* editor = m_owner ? m_owner->GetScheduleEditor() : nullptr;
    if (editor) editor->DropEntry(GetSelection(), point);
}

// The pointer is an arrow again once the row lets the mouse go, with the
// release or without one (a box that holds the founding window came up in
// the middle of the drag: the row's activity then goes nowhere, since the
// week under the pointer is not one the player chose).
void CScheduleDataFrm::OnCaptureChanged(CWnd* newCapture) {
    SetCursor(CCursor::LoadStandard(IDC_ARROW));
    CWnd::OnCaptureChanged(newCapture);
}
