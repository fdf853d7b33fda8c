/*
 * Owner-draws the network window's participant list from a CJudgeNetwork's peer table: row i is
 * painted from entry i, and the list box itself holds only empty placeholder strings. The
 * selection lives in m_selected, not in the list box, and Refill sizes it to the peer count.
 * MeasureColumns sizes the columns to the widest name and company in the rows' font, and DrawItem
 * paints the number, mark, name and company into those columns.
 */
#include "judge/NetworkListBox.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/JudgeNetwork.h"
#include "judge/NetworkWnd.h"
#include "network/shared/NetworkRowMarks.h"
#include "model/ColorTable.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

// The rows' font, the application's text font.
CFont* RowFont() {
    CArboApp* app = CArboApp::Get();
    return app ? app->GetFont(1) : nullptr;
}

}  // namespace

// The width of the application's text font's character.
int CNetworkListBox::Unit() {
    CArboApp* app = CArboApp::Get();
    // Falls back to 8 without the application and never returns less than 1, so widths derived
    // from it are never 0.
    return app ? std::max<int>(1, app->GetCharSize().cx) : 8;
}

int CNetworkListBox::RowHeight() {
    CArboApp* app = CArboApp::Get();
    const int text = app ? app->GetCharSize().cy : 16;
    const int mark = app ? app->GetMarkSize().cy : 0;
    // A row is as tall as the taller of a text line and a mark; the strips are passed along, or
    // null without the application.
    return CNetworkRowMarks::RowHeight(app ? &app->GetStrips() : nullptr, std::max(text, mark));
}

void CNetworkListBox::Refill() {
    const size_t rows = m_network ? m_network->Peers().size() : 0;
    // resize keeps the flags of rows that remain and adds new rows unselected; rows past the new
    // count are dropped.
    m_selected.resize(rows, false);
    m_columns = MeasureColumns();
    if (!IsWindow()) return;
    ResetContent();
    // Only the count matters here, because DrawItem reads each row's text from the peer table by
    // index.
    for (size_t i = 0; i < rows; ++i) AddString("");
    Invalidate(TRUE);
}

CNetworkColumns CNetworkListBox::MeasureColumns() {
    // Measured in the rows' font, so that no name or company is cut.
    CClientDC dc(IsWindow() ? this : nullptr);
    CFont* font = RowFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    int widestName = 0;
    int widestCompany = 0;
    if (m_network) {
        for (const CNetworkData& peer : m_network->Peers()) {
            widestName = std::max<int>(widestName, dc.GetTextExtent(peer.name).cx);
            widestCompany = std::max<int>(widestCompany, dc.GetTextExtent(peer.companyName).cx);
        }
    }
    if (old) dc.SelectObject(old);
    return CNetworkColumns::Compute(Unit(), widestName, widestCompany);
}

bool CNetworkListBox::IsRowSelected(int row) const {
    // Rows outside 0 to count-1 count as unselected, and SelectRow ignores them.
    return row >= 0 && row < GetRowCount() && m_selected[static_cast<size_t>(row)];
}

void CNetworkListBox::SelectRow(int row, bool select) {
    if (row < 0 || row >= GetRowCount()) return;
    m_selected[static_cast<size_t>(row)] = select;
    Invalidate(FALSE);
}

void CNetworkListBox::MeasureItem(LPMEASUREITEMSTRUCT mis) {
    mis->itemHeight = static_cast<UINT>(RowHeight());
}

BOOL CNetworkListBox::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    return FALSE;
}

// The base handler is not called, so the list box's own click selection never runs.
void CNetworkListBox::OnLButtonDown(UINT, CPoint) {}

void CNetworkListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC& dc = *dis->hDC;
    const CRect row(dis->rcItem);
    dc.FillSolidRect(row, GetSysColor(COLOR_BTNFACE));
    const int index = static_cast<int>(dis->itemID);
    // A row with no peer entry keeps just the face colour.
    if (!m_network || index < 0 || index >= static_cast<int>(m_network->Peers().size())) return;
    const CNetworkData& peer = m_network->Peers()[static_cast<size_t>(index)];
    CArboApp* app = CArboApp::Get();
    const int u = Unit();
    const int middle = (row.top + row.bottom) / 2;
    // The selection and the unfinished step, left of the number.
    if (app) {
        const CNetworkRowMarks::EState state =
            peer.stepDone == 0 ? CNetworkRowMarks::kBusy : CNetworkRowMarks::kNone;
        CNetworkRowMarks::Draw(dc, app->GetStrips(), u, middle,
                               IsRowSelected(index) && !peer.localFlag, state);
    }

    const bool absent = peer.state == CNetworkData::kPlayerAbsent ||
                        peer.state == CNetworkData::kObserverAbsent;
    const COLORREF colour = absent || peer.colour < 0
                                ? GetSysColor(absent ? COLOR_GRAYTEXT : COLOR_BTNTEXT)
                                : GetColorTableEntry(peer.colour);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    CFont* font = RowFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    // The text is centred on the row using the height of a digit in the selected font.
    const int y = middle - dc.GetTextExtent("0").cy / 2;
    // Each column is clipped to its own part of the row.
    auto column = [&](int left, int right, const std::string& text, bool alignRight) {
        const CRect clip(left, row.top, right, row.bottom);
        const int x = alignRight ? right - dc.GetTextExtent(text).cx : left;
        dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text);
    };
    const CNetworkColumns& c = m_columns;
    // The 1-based row number is padded to three places and aligned to the right edge of its
    // column, so row 7 shows as "  7".
    column(c.numberLeft, c.numberRight, FormatText("%3d", index + 1), true);
    if (app && peer.colour >= 0) app->DrawMark(dc, peer.colour, CPoint(c.markX, middle), TRUE);
    column(c.nameLeft, c.nameRight, peer.name, false);
    column(c.companyLeft, c.companyRight, peer.companyName, false);
    if (old) dc.SelectObject(old);
}

}  // namespace judge
