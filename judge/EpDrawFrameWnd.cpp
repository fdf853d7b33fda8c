/*
 * Owns one CEpWnd row per company and the CShowTotalPoint overlay. LayoutRows asks Fit where every
 * row's data goes and whether the rows must scroll. m_first is -1 while there is no scroll bar and
 * is otherwise the top row shown. Size changes, the scroll bar, the wheel, and showing the texts
 * or bars (through FitTexts) all lead back to that layout. After ShowOverlay the overlay covers
 * the pane: OnSize only resizes it, and the wheel goes to it.
 */
#include "judge/EpDrawFrameWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/RowScroll.h"
#include "judge/MainFrame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

CEpDrawFrameWnd::~CEpDrawFrameWnd() {
    // The rows go before the pane that holds them.
    if (IsWindow()) DestroyWindow();
    m_rows.clear();
}

bool CEpDrawFrameWnd::CreatePane(CWnd* parent) {
    if (!CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                  CRect(0, 0, 0, 0), parent, 0)) {
        return false;
    }
    // The style includes WS_VSCROLL, but the bar stays hidden until a layout needs it, which
    // matches m_first starting at -1.
    ShowScrollBar(SB_VERT, FALSE);
    if (!m_overlay->CreateTable(this)) return false;
    const int count = m_doc ? m_doc->GetCompanyCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_unique<CEpWnd>(m_doc);
        // A row that fails to create is dropped and the method stops; the rows made before it stay
        // in m_rows.
        if (!row->CreateRow(this)) return false;
        row->SetCompany(i);
        m_rows.push_back(std::move(row));
    }
    return true;
}

int CEpDrawFrameWnd::RowHeight(int charHeight, int markHeight) {
    // A character height of 16 and a mark height of 20 give 20 + 32 = 52.
    return std::max(charHeight, markHeight) + 2 * charHeight;
}

int CEpDrawFrameWnd::GetRowHeight() const {
    CArboApp* app = CArboApp::Get();
    return app ? RowHeight(app->GetCharSize().cy, app->GetMarkSize().cy) : 0;
}

void CEpDrawFrameWnd::LayoutToClient() {
    CRect client;
    GetClientRect(&client);
    LayoutRows(client.Width(), client.Height());
}

CEpDataWnd::STextWidths CEpDrawFrameWnd::TextNeeds() const {
    CEpDataWnd::STextWidths needs;
    for (const auto& row : m_rows) {
        const CEpDataWnd::STextWidths texts = row->GetData().MeasureTexts();
        needs.oneLine = std::max(needs.oneLine, texts.oneLine);
        needs.twoLines = std::max(needs.twoLines, texts.twoLines);
    }
    return needs;
}

void CEpDrawFrameWnd::LayoutRows(int width, int height) {
    CArboApp* app = CArboApp::Get();
    // The total ranking takes the pane over once the results are shown.
    if (m_inLayout || (app && app->GetMainFrame() && app->GetMainFrame()->AreResultsShown())) {
        return;
    }
    const int n = GetRowCount();
    if (n == 0 || GetRowHeight() <= 0) return;
    m_inLayout = true;
    // The place and the height of the rows in the width without a bar,
    // and again in the width a bar leaves when they do not fit.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    // A shown bar already takes its width out of the client, so it is added back to measure the
    // full width.
    const int fullWidth = width + (m_first != -1 ? bar : 0);
    const SRowsFit fit = Fit(fullWidth, height);
    const bool scrolls = fit.scrolls;
    m_place = fit.place;
    const int d = RowHeightFor(m_place);
    for (auto& row : m_rows) row->SetDataPlace(m_place);
    if (!scrolls) {
        if (m_first != -1) {
            m_first = -1;
            ShowScrollBar(SB_VERT, FALSE);
        }
        width = fullWidth;
        m_visible = n;
        for (int i = 0; i < n; ++i) {
            // The height is split in 64 bits: a height of 100 with 3 rows gives tops 0, 33 and 66
            // and bottoms 32, 65 and 99.
            const int top = static_cast<int>(static_cast<int64_t>(height) * i / n);
            const int bottom = static_cast<int>(static_cast<int64_t>(height) * (i + 1) / n) - 1;
            GetRow(i).MoveWindow(0, top, width, bottom - top, TRUE);
            GetRow(i).ShowWindow(SW_SHOW);
        }
    } else {
        if (m_first == -1) {
            m_first = 0;
            ShowScrollBar(SB_VERT, TRUE);
        }
        width = fullWidth - bar;
        // Only whole rows count here; the number becomes the scroll bar's page size.
        m_visible = height / d;
        // The clamp keeps the first row valid when the number of rows shown changes.
        m_first = std::clamp(m_first, 0, n - 1);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = n - 1;
        info.nPage = static_cast<UINT>(m_visible);
        info.nPos = m_first;
        SetScrollInfo(SB_VERT, &info, TRUE);
        // Partly shown rows are included: with a height of 100, d = 30 and first = 0, last is 3,
        // so the fourth row is cut off.
        const int last = m_first + (height - 1) / d;
        for (int i = 0; i < n; ++i) {
            if (i >= m_first && i <= last) {
                GetRow(i).MoveWindow(0, (i - m_first) * d, width, d, TRUE);
                GetRow(i).ShowWindow(SW_SHOW);
            } else {
                GetRow(i).ShowWindow(SW_HIDE);
            }
        }
    }
    m_inLayout = false;
}

int CEpDrawFrameWnd::RowHeightFor(CEpWnd::EDataPlace place) const {
    // Below the plate the data takes a row's height of its own.
    return place == CEpWnd::EDataPlace::kBelow ? 2 * GetRowHeight() : GetRowHeight();
}

CEpDrawFrameWnd::SRowsFit CEpDrawFrameWnd::Fit(int fullWidth, int height) const {
    const CEpDataWnd::STextWidths needs = TextNeeds();
    SRowsFit fit;
    // The first row answers for every row, since they all share the same text needs; callers make
    // sure m_rows is not empty.
    fit.place = m_rows.front()->DataPlaceFor(fullWidth, needs);
    // The product is taken in 64 bits so many rows of large height cannot overflow.
    fit.scrolls = int64_t{GetRowCount()} * RowHeightFor(fit.place) > height;
    // A bar's width less may put the data below the plates.
    if (fit.scrolls)
        fit.place = m_rows.front()->DataPlaceFor(fullWidth - GetSystemMetrics(SM_CXVSCROLL), needs);
    return fit;
}

void CEpDrawFrameWnd::FitTexts() {
    // While the overlay is shown the rows are hidden, so there is nothing to fit.
    if (m_overlayShown || !IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    const bool scrolls = m_first != -1;
    const int width = client.Width() + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    const SRowsFit fit = Fit(width, client.Height());
    // A layout runs only when the data's place or the need for scrolling changes.
    if (fit.place != m_place || fit.scrolls != scrolls) LayoutToClient();
}

void CEpDrawFrameWnd::ScrollRows(int delta) {
    if (m_first == -1) return;
    // The first row stays within 0..n-1; an unchanged value causes no layout.
    const int first = std::clamp(m_first + delta, 0, std::max(0, GetRowCount() - 1));
    if (first == m_first) return;
    m_first = first;
    LayoutToClient();
}

void CEpDrawFrameWnd::UpdateAllBars() {
    for (auto& row : m_rows) row->GetData().UpdateBar();
}

void CEpDrawFrameWnd::ShowAllBars(bool show) {
    if (show && GetRowCount() > 0) FitTexts();
    for (auto& row : m_rows) row->GetData().GetBar().ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CEpDrawFrameWnd::SetTextShownAll(bool shown) {
    if (shown && GetRowCount() > 0) FitTexts();
    for (auto& row : m_rows) row->GetData().SetTextShown(shown);
}

void CEpDrawFrameWnd::ShowOverlay() {
    m_overlayShown = true;
    // The steps' orders are those of the finished judgment.
    m_overlay->BuildPageOrders();
    // The rows are only hidden, not destroyed.
    for (auto& row : m_rows) row->ShowWindow(SW_HIDE);
    // The rows lay out afresh, scroll bar included, should they come back.
    m_first = -1;
    ShowScrollBar(SB_VERT, FALSE);
    PlaceOverlay();
    m_overlay->ShowWindow(SW_SHOW);
}

void CEpDrawFrameWnd::PlaceOverlay() {
    CRect client;
    GetClientRect(&client);
    m_overlay->MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
}

void CEpDrawFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_overlayShown) {
        PlaceOverlay();
    } else {
        LayoutRows(cx, cy);
    }
}

void CEpDrawFrameWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    // ScrollRows clamps the delta and does nothing while every row fits.
    ScrollRows(RowScrollDelta(code, pos, m_first, m_visible));
}

BOOL CEpDrawFrameWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
    if (!m_overlayShown) {
        // Each WHEEL_DELTA of turn moves one row, and turning forward scrolls up; a smaller turn
        // moves nothing.
        ScrollRows(-delta / WHEEL_DELTA);
        return TRUE;
    }
    // A wheel message that comes back while one is being forwarded is swallowed here, which ends
    // the round trip.
    if (m_forwardingWheel || !m_overlay->IsWindow()) return TRUE;
    m_forwardingWheel = true;
    m_overlay->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(flags, static_cast<WORD>(delta)),
                           MAKELPARAM(point.x, point.y));
    m_forwardingWheel = false;
    return TRUE;
}

}  // namespace judge
