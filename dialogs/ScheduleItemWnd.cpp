#include "dialogs/ScheduleItemWnd.h"

#include <algorithm>

#include "dialogs/ScheduleItem.h"
#include "dialogs/ScheduleOwner.h"
#include "platform/ui/SystemMetrics.h"
#include "views/OwnerRow.h"
#include "views/ScrollStep.h"

namespace {

constexpr const char* kCardClass = "VELMO_3DFaceWindow";
// A card is 30 layout widths wide in a column of 31, and seven layout
// heights tall in a row of eight; running cards grow by two.
constexpr int kColumnWidth = 31;
constexpr int kCardRows = 7;
constexpr int kRunningRows = 2;

}  // namespace

CScheduleItemWnd::~CScheduleItemWnd() {
    // The cards go with the window, while this object is whole.
    if (IsWindow()) DestroyWindow();
}

CScheduleItem* CScheduleItemWnd::GetEntry(int entry) {
    if (entry < 0 || entry >= GetEntryCount()) return nullptr;
    return m_items[static_cast<size_t>(entry)].get();
}

int CScheduleItemWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const int candidates = m_owner ? std::max(0, m_owner->GetCandidateCount()) : 0;
    for (int e = 0; e < candidates + 2; ++e) {
        auto item = std::make_unique<CScheduleItem>(m_owner, e);
        if (!item->CreateEx(WS_EX_WINDOWEDGE, kCardClass, "", WS_CHILD | WS_VISIBLE, CRect(), this,
                            static_cast<UINT>(e)))
            return -1;
        m_items.push_back(std::move(item));
    }
    return 0;
}

void CScheduleItemWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // Showing or hiding the bar resizes the client once more.
    if (m_inLayout) return;
    Layout(cx, cy, 0);
    PlaceEntries(1);
}

void CScheduleItemWnd::Layout(int width, int height, int fromWindow) {
    if (fromWindow && IsWindow()) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    const CSize u = OwnerRow::LayoutSize();
    m_margin = m_owner && m_owner->IsActivityRunning() ? kRunningRows : 0;
    // The columns are counted as if the bar were there.
    const int usable = m_scrollShown ? width : width - GetSystemMetrics(SM_CXVSCROLL);
    m_columns = std::max(1, (usable + u.cx) / std::max(1, kColumnWidth * u.cx));
    const int candidates = GetEntryCount() - 2;
    m_rows = std::max(0, candidates + 1) / m_columns + 1;
    m_rowsPerPage = std::max(1, height / std::max(1, RowPitch()));
    m_firstRow = 0;
    const bool scrolls = m_rows > m_rowsPerPage;
    m_scrollShown = scrolls ? 1 : 0;
    if (!IsWindow()) return;
    m_inLayout = true;
    if (scrolls) {
        SetScrollRange(SB_VERT, 0, m_rows - m_rowsPerPage, FALSE);
        SetScrollPos(SB_VERT, 0, TRUE);
    }
    ShowScrollBar(SB_VERT, scrolls ? TRUE : FALSE);
    m_inLayout = false;
}

int CScheduleItemWnd::RowPitch() const {
    return (kCardRows + 1 + m_margin) * OwnerRow::LayoutSize().cy;
}

CRect CScheduleItemWnd::EntryRect(int entry) const {
    const int e = entry - m_firstRow * m_columns;
    if (e < 0 || m_columns < 1) return CRect();
    // A row that would reach below the panel is left out too: a card is
    // seen whole or not at all, and the scroll bar brings the rest.
    if (e / m_columns >= m_rowsPerPage) return CRect();
    const CSize u = OwnerRow::LayoutSize();
    const int x = u.cx + kColumnWidth * u.cx * (e % m_columns);
    const int y = u.cy / 2 + RowPitch() * (e / m_columns);
    return CRect(x, y, x + ScheduleCardWidth(), y + (kCardRows + m_margin) * u.cy);
}

int CScheduleItemWnd::ScheduleCardWidth() {
    return CScheduleItem::kCardColumns * OwnerRow::LayoutSize().cx;
}

void CScheduleItemWnd::PlaceEntries(int repaint) {
    for (int e = 0; e < GetEntryCount(); ++e) {
        CScheduleItem* item = m_items[static_cast<size_t>(e)].get();
        if (item->IsWindow()) item->MoveWindow(EntryRect(e), repaint ? TRUE : FALSE);
    }
    if (repaint && IsWindow()) Invalidate(TRUE);
}

void CScheduleItemWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    CWnd::OnVScroll(code, pos, scrollBar);
    if (!m_scrollShown) return;
    const int next = NextScrollRow(m_firstRow, m_rows - m_rowsPerPage, m_rowsPerPage, code,
                                   static_cast<int>(pos));
    if (next == m_firstRow) return;
    m_firstRow = next;
    SetScrollPos(SB_VERT, m_firstRow, TRUE);
    PlaceEntries(1);
}
