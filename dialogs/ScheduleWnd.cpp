/*
 * Hosts one company's week rows under a "Schedule Completion" button and a "Help" button, with the
 * editing company's title painted above. OnCreate makes the rows and buttons. OnSize decides how
 * many weeks fit and whether the scroll bar shows, then ScrollToWeek hides, moves and shows rows
 * so only whole weeks appear. Cards and rows pass an entry and a screen point to DropEntry, which
 * sets the selection of the visible row under the point. Tab and Shift+Tab cycle the focus through
 * the week lists and both buttons via TabStops and FocusStop. ReadSchedule collects the
 * selections, and ResetForNextPlayer restores the defaults.
 */
#include "dialogs/ScheduleWnd.h"

#include <algorithm>

#include "dialogs/DlgInputEnterprise.h"
#include "dialogs/HelpPage.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleOwner.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "model/PictureStrips.h"
#include "model/services/Services.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"
#include "views/ScrollStep.h"

namespace {

constexpr const char* kRowClass = "VELMO_3DFaceWindow";
constexpr const char* kCompleteText = "Schedule Completion";
constexpr const char* kHelpText = "Help";
// The editor's content in layout heights: title, buttons and seven rows.
constexpr int kScheduleContentRows = 26;
// A week row every three layout heights, the first at five.
constexpr int kRowStep = 3;
constexpr int kFirstRowTop = 5;

constexpr int kRowCells = 41;

CRect RowRect(const CSize& u, int slot, int width) {
    // Slot 0 starts at 5 layout heights and each slot is 3 further down; a row is 2.75 tall,
    // leaving a quarter-height gap. For example, with a layout height of 8, slot 2 spans y 88 to
    // 110.
    const int top = (slot * kRowStep + kFirstRowTop) * u.cy;
    return CRect(u.cx, top, u.cx + width, top + 11 * u.cy / 4);
}

}  // namespace

CScheduleWnd::CScheduleWnd(IScheduleOwner* owner) : m_owner(owner) {}

CScheduleWnd::~CScheduleWnd() {
    // The rows and buttons go with the window, while this object is whole.
    if (IsWindow()) DestroyWindow();
}

CScheduleDataFrm* CScheduleWnd::GetWeekRow(int week) {
    // Any week outside 0..kWeeks-1 gives nullptr.
    if (week < 0 || week >= kWeeks) return nullptr;
    return m_rows[static_cast<size_t>(week)].get();
}

void CScheduleWnd::ReadSchedule(std::array<int, kWeeks>& schedule) const {
    for (int i = 0; i < kWeeks; ++i) {
        const auto& row = m_rows[static_cast<size_t>(i)];
        // A missing row reads as -1, the same as a list with no selection.
        schedule[static_cast<size_t>(i)] = row ? row->GetSelection() : -1;
    }
}

void CScheduleWnd::ResetForNextPlayer() {
    // Returns to the top and puts every row back to its week's default, which is advertisement
    // from the sixth week on.
    ScrollToWeek(0);
    for (auto& row : m_rows)
        if (row) row->ResetSelection();
    // Without a window only the selections change; there is no repaint, focus or flash.
    if (!IsWindow()) return;
    Invalidate(TRUE);
    UpdateWindow();
    FocusFirstWeek();
    // The next player at this machine is called.
    if (CWnd* top = GetTopLevelParent()) top->FlashWindow(TRUE);
}

void CScheduleWnd::DropEntry(int entry, CPoint screenPoint) {
    for (auto& row : m_rows) {
        // Rows scrolled out of view are hidden and skipped, so a drop where they would be reaches
        // nothing.
        if (!row || !row->IsWindow() || !row->IsWindowVisible()) continue;
        CRect client;
        row->GetClientRect(&client);
        row->ClientToScreen(&client);
        if (!client.PtInRect(screenPoint)) continue;
        // A row without a selection drops nothing.
        if (entry >= 0 && entry < row->GetList().GetCount()) row->SetSelection(entry);
        return;
    }
}

void CScheduleWnd::FocusFirstWeek() {
    // Focus moves only while the editor is on screen.
    if (IsWindow() && IsWindowVisible()) FocusStop(0);
}

std::vector<CWnd*> CScheduleWnd::TabStops() {
    std::vector<CWnd*> stops;
    // The week lists come first in week order, then Completion, then Help, so stop i below kWeeks
    // is week i's list.
    for (auto& row : m_rows)
        if (row) stops.push_back(&row->GetList());
    stops.push_back(&m_complete);
    stops.push_back(&m_help);
    return stops;
}

void CScheduleWnd::FocusStop(int i) {
    const std::vector<CWnd*> stops = TabStops();
    if (i < 0 || i >= static_cast<int>(stops.size())) return;
    // A week below or above the shown ones comes into view first.
    if (i < kWeeks && i < m_firstWeek) ScrollToWeek(i);
    // Example: with 3 weeks per page starting at week 0, focusing week 4 scrolls to week 2, so
    // weeks 2 to 4 show with week 4 last.
    if (i < kWeeks && i >= m_firstWeek + m_weeksPerPage) ScrollToWeek(i - m_weeksPerPage + 1);
    CWnd* stop = stops[static_cast<size_t>(i)];
    if (stop->IsWindow()) stop->SetFocus();
}

BOOL CScheduleWnd::PreTranslateMessage(MSG* msg) {
    // Only plain Tab and Shift+Tab are handled here; Ctrl or Alt with Tab, and every other
    // message, get the default handling. A negative GetKeyState means the key is down.
    if (!msg || msg->message != WM_KEYDOWN || msg->wParam != VK_TAB ||
        GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return CWnd::PreTranslateMessage(msg);
    const std::vector<CWnd*> stops = TabStops();
    CWnd* focus = GetFocus();
    const auto at = std::find(stops.begin(), stops.end(), focus);
    // Tab in a control outside the stops keeps the default handling.
    if (at == stops.end()) return CWnd::PreTranslateMessage(msg);
    // A week's open list closes as the keyboard leaves it.
    if (auto* list = dynamic_cast<CComboBox*>(focus)) list->ShowDropDown(FALSE);
    const int count = static_cast<int>(stops.size());
    // Shift steps back by adding count - 1 modulo count. With nine stops, Shift+Tab from stop 0
    // gives 8, the Help button, and Tab from 8 wraps to 0.
    const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    FocusStop((static_cast<int>(at - stops.begin()) + step) % count);
    // TRUE keeps the Tab key from reaching the focused control.
    return TRUE;
}

int CScheduleWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const CSize u = OwnerRow::LayoutSize();
    for (int i = 0; i < kWeeks; ++i) {
        auto row = std::make_unique<CScheduleDataFrm>(m_owner, i);
        // Rows start in their unscrolled slots, all with id 0; OnSize and ScrollToWeek place them
        // afterwards.
        if (!row->CreateEx(WS_EX_CLIENTEDGE, kRowClass, "", WS_CHILD | WS_VISIBLE,
                           RowRect(u, i, kRowCells * u.cx), this, 0))
            return -1;
        m_rows[static_cast<size_t>(i)] = std::move(row);
    }
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    // The buttons sit at 3 to 4.5 layout heights, between the title (0.5 to 2.5) and the first
    // week row at 5.
    if (!m_complete.Create(kCompleteText, style, CRect(2 * u.cx, 3 * u.cy, 27 * u.cx, 9 * u.cy / 2),
                           this, kCompleteId) ||
        !m_help.Create(kHelpText, style, CRect(30 * u.cx, 3 * u.cy, 40 * u.cx, 9 * u.cy / 2), this,
                       kHelpId))
        return -1;
    IBlockHost* host = IBlockHost::Get();
    if (CAppFonts* fonts = host ? host->GetAppFonts() : nullptr) {
        m_complete.SetFont(fonts->GetMessageFont(), FALSE);
        m_help.SetFont(fonts->GetMessageFont(), FALSE);
    }
    return 0;
}

void CScheduleWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    const CSize u = OwnerRow::LayoutSize();
    const int step = std::max(1, kRowStep * u.cy);
    // Example of a client shorter than the 26-height content, with a layout height of 8 and cy =
    // 160: (160 - 40) / 24 gives 5 weeks per page, and the range ends at (208 - 160) / 24 + 1 = 3.
    if (cy < kScheduleContentRows * u.cy) {
        m_weeksPerPage = std::max(1, (cy - kFirstRowTop * u.cy) / step);
        SetScrollRange(SB_VERT, 0, (kScheduleContentRows * u.cy - cy) / step + 1, FALSE);
        ShowScrollBar(SB_VERT, TRUE);
        m_scrollShown = 1;
    } else {
        // When everything fits, all weeks show and the bar is hidden.
        m_weeksPerPage = kWeeks;
        ShowScrollBar(SB_VERT, FALSE);
        m_scrollShown = 0;
    }
    // Every resize returns to the first week and re-places the rows for the new page size.
    ScrollToWeek(0);
}

void CScheduleWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    CWnd::OnVScroll(code, pos, scrollBar);
    if (!m_scrollShown) return;
    int low = 0, last = 0;
    GetScrollRange(SB_VERT, &low, &last);
    // The bar's current range end is the last first week that scrolling may reach.
    const int next = NextScrollRow(m_firstWeek, last, m_weeksPerPage, code, static_cast<int>(pos));
    if (next != m_firstWeek) ScrollToWeek(next);
}

void CScheduleWnd::ScrollToWeek(int first) {
    // The week is clamped even before the window exists, so m_firstWeek is always a valid index.
    m_firstWeek = std::clamp(first, 0, kWeeks - 1);
    if (!IsWindow()) return;
    if (m_scrollShown) SetScrollPos(SB_VERT, m_firstWeek, TRUE);
    const CSize u = OwnerRow::LayoutSize();
    // A row is 41 layout widths wide, or as wide as the client leaves it
    // beside the scroll bar: its right edge is never under the bar.
    CRect client;
    GetClientRect(&client);
    // Example: a client 300 wide with a layout width of 8 gives 292, under the 328 cap. A client
    // narrower than one layout width gives 0.
    const int width = std::clamp(client.Width() - u.cx, 0, kRowCells * u.cx);
    for (int i = 0; i < kWeeks; ++i) {
        CScheduleDataFrm* row = GetWeekRow(i);
        if (!row || !row->IsWindow()) continue;
        // Only the weeks that fit whole are shown; the scroll bar brings
        // the others.
        if (i < m_firstWeek || i - m_firstWeek >= m_weeksPerPage) {
            row->ShowWindow(SW_HIDE);
            continue;
        }
        // The slot counts from the first shown week, so that week takes the top slot.
        const CRect rect = RowRect(u, i - m_firstWeek, width);
        row->MoveWindow(rect, TRUE);
        row->ShowWindow(SW_SHOW);
    }
}

void CScheduleWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    // The background is filled in every case; the title is drawn only with an owner and while
    // drawing is not suspended.
    if (!m_owner || m_owner->IsDrawingSuspended()) return;
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CVDoc* doc = m_owner->GetScheduleDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(m_owner->GetEditingPlayer()) : nullptr;
    // A missing mark strip, font or editing company leaves just the background.
    if (!strips || !fonts || !company) return;
    // The palette is selected for the drawing below, and the font is restored after it.
    CPaletteScope palette(dc, host->GetPalette());
    CFont* old = dc.SelectObject(fonts->GetMessageFont());
    const CSize u = OwnerRow::LayoutSize();
    // The names may take the whole width beside the scroll bar.
    strips->DrawCompanyTitle(dc, u.cx, u.cy / 2, client.Width() - u.cx, 5 * u.cy / 2, *company,
                             TRUE);
    dc.SelectObject(old);
}

// Returns the width a title needs for the longest possible name: kNameLimit 'W's measured in the
// message font, passed through TitleWidth, plus one layout width of margin. If the strips, the
// font or the memory DC is missing, it returns 0.
int CScheduleWnd::WidestTitleWidth() {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    CFont* font = IBlockHost::MessageFont();
    CDC dc;
    if (!strips || !font || !dc.CreateCompatibleDC(nullptr)) return 0;
    CFont* old = dc.SelectObject(font);
    const std::string widest(CDlgInputEnterprise::kNameLimit, 'W');
    const int title = strips->TitleWidth(dc.GetTextExtent(widest).cx);
    dc.SelectObject(old);
    return OwnerRow::LayoutSize().cx + title;
}

BOOL CScheduleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kCompleteId:
            // A confirm of 1 has the owner ask before taking the schedule.
            if (m_owner) m_owner->CompleteSchedule(1);
            return TRUE;
        case kHelpId:
            CHelpPage::Open(kHelpPage);
            return TRUE;
        default:
            // Other commands, such as those from the week lists, go to the default handling.
            return CWnd::OnCommand(wParam, lParam);
    }
}
