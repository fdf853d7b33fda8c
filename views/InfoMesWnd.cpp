/*
 * Keeps a log of up to kMaxLines coloured text lines, with the newest at index 0, and paints the
 * newest on the bottom row. A new line first scrolls the picture up, smoothly pixel by pixel if
 * asked. It is then drawn straight into the bottom row and stored, and m_stored counts the lines
 * kept. When more lines are stored than fit, the vertical bar appears at its newest page.
 * m_position follows the bar, and OnPaint uses it to pick the newest visible line.
 */
#include "views/InfoMesWnd.h"

#include <algorithm>

#include "model/ColorTable.h"
#include "platform/core/Clock.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"
#include "views/ScrollStep.h"

namespace {

CRect ClientOf(const CWnd& wnd) {
    CRect client;
    wnd.GetClientRect(&client);
    return client;
}

}  // namespace

CInfoMesWnd::CInfoMesWnd() {
    // Colour -1 marks a slot with no colour of its own; LineColour turns it into the default text
    // colour.
    m_colours.fill(-1);
}

int CInfoMesWnd::LineHeight() {
    // One log line is one layout cell high.
    return OwnerRow::LayoutSize().cy;
}

COLORREF CInfoMesWnd::LineColour(int colour) {
    // Network peers send colour numbers of their own: anything outside the
    // table takes the default colour rather than reading past it.
    if (colour < 0 || colour >= kColorTableSize) return GetSysColor(COLOR_BTNTEXT);
    // The colour number is used as an index into the shared colour table.
    return static_cast<COLORREF>(GetColorTableEntry(colour));
}

std::vector<CInfoMesWnd::SLine> CInfoMesWnd::GetLines() const {
    std::vector<SLine> lines;
    lines.reserve(static_cast<size_t>(m_stored));
    // Walks from the oldest stored line down to index 0, so the result runs oldest to newest.
    for (int i = m_stored - 1; i >= 0; --i)
        lines.push_back({m_lines[static_cast<size_t>(i)], m_colours[static_cast<size_t>(i)]});
    return lines;
}

// ---------------------------------------------------------------- window

int CInfoMesWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // The bar stays hidden until the lines overflow the window.
    ShowScrollBar(SB_VERT, FALSE);
    return 0;
}

void CInfoMesWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A new height changes how many lines fit, and with it the bar's range and page.
    UpdateScrollState();
    Invalidate(TRUE);
}

void CInfoMesWnd::UpdateScrollState() {
    const int height = IsWindow() ? ClientOf(*this).Height() : 0;
    // For example, a 100-pixel client with 16-pixel lines fits 6 lines.
    const int visible = std::max(height, 0) / LineHeight();
    // The bar is shown only when at least one line fits and more are stored than fit. With 10
    // stored and 6 fitting, the range is 0..9, the page 6 and the position 4, the last page.
    if (visible > 0 && visible < m_stored) {
        m_visible = visible;
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = m_stored - 1;
        info.nPage = static_cast<UINT>(visible);
        info.nPos = m_stored - visible;
        // The position is the newest line before the bar can ask for it.
        m_position = m_stored - m_visible;
        SetScrollInfo(SB_VERT, &info, TRUE);
        ShowScrollBar(SB_VERT, TRUE);
    } else {
        m_visible = 0;
        // With no bar, m_position equals m_stored, so OnPaint's first index works out to 0, the
        // newest line.
        m_position = m_stored;
        if (IsWindow()) ShowScrollBar(SB_VERT, FALSE);
    }
}

void CInfoMesWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    // Requests from separate scroll-bar controls are ignored, as are any requests while the bar is
    // hidden.
    if (scrollBar || m_visible == 0) return;
    SCROLLINFO info{};
    if (!GetScrollInfo(SB_VERT, &info, SIF_RANGE | SIF_PAGE | SIF_POS)) return;
    // The target position is worked out from the bar's range, page and the request code.
    const int next = NextScrollPosition(info, code, static_cast<int>(pos));
    // An unchanged position causes no repaint.
    if (next == m_position) return;
    Invalidate(TRUE);
    m_position = next;
    SetScrollPos(SB_VERT, next, TRUE);
}

// ---------------------------------------------------------------- painting

void CInfoMesWnd::DrawRow(CDC& dc, const RECT& row, const std::string& text, int colour) const {
    dc.SetTextColor(LineColour(colour));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    // Lines are never wrapped: a long one is cut at the window's edge.
    dc.ExtTextOut(row.left, row.top, ETO_OPAQUE | ETO_CLIPPED, &row, text);
}

void CInfoMesWnd::OnPaint() {
    CPaintDC dc(this);
    CRowPaintScope scope(dc);
    const CRect client = ClientOf(*this);
    const int cy = LineHeight();
    // At least one row is painted even when the window is shorter than a line, and never more than
    // kMaxLines.
    const int rows = std::clamp(client.Height() / cy, 1, kMaxLines);
    // At the newest page this is 0. At bar position 0 it is m_stored - m_visible, the oldest page.
    const int first = m_stored - m_visible - m_position;
    for (int r = 0; r < rows; ++r) {
        // Row r shows index first + rows - 1 - r, so the bottom row shows the newest visible line.
        // With 6 rows and first 0, the top row shows index 5.
        const int index = first + rows - r - 1;
        const CRect row(0, r * cy, client.Width(), (r + 1) * cy);
        if (index >= 0 && index < kMaxLines) {
            DrawRow(dc, row, m_lines[static_cast<size_t>(index)],
                    m_colours[static_cast<size_t>(index)]);
        } else {
            // Rows past the array are painted as blank face colour.
            DrawRow(dc, row, std::string(), -1);
        }
    }
}

void CInfoMesWnd::RepaintNow() {
    if (!IsWindow()) return;
    Invalidate(TRUE);
    // UpdateWindow paints at once instead of waiting for the message queue.
    UpdateWindow();
}

// ---------------------------------------------------------------- lines

void CInfoMesWnd::AddMessage(const std::string& text, int smooth, int colour) {
    // If the log was scrolled back, it jumps to the newest page and repaints, so that page is the
    // picture that scrolls up.
    if (!IsAtNewest()) {
        UpdateScrollState();
        RepaintNow();
    }
    ScrollLines(1, smooth);
    if (IsWindow()) {
        CClientDC dc(this);
        CRowPaintScope scope(dc);
        const CRect client = ClientOf(*this);
        const int cy = LineHeight();
        // The top of the last whole row, the same row OnPaint uses for the newest line. For
        // example, 100 / 16 = 6 rows gives top 80.
        const int top = std::max(client.Height() / cy - 1, 0) * cy;
        DrawRow(dc, CRect(0, top, client.Width(), top + cy), text, colour);
    }
    // Stored only after ScrollLines has cleared slot 0.
    m_lines[0] = text;
    m_colours[0] = colour;
    UpdateScrollState();
}

void CInfoMesWnd::ScrollLines(int n, int smooth) {
    // Clamped to 1..kMaxLines.
    n = std::clamp(n, 1, kMaxLines);
    if (!IsAtNewest()) RepaintNow();
    ScrollPicture(n, smooth);
    // Lines are shifted from the end down so none is overwritten before it moves; the oldest n
    // lines drop off.
    for (int i = kMaxLines - 1; i >= n; --i) {
        m_lines[static_cast<size_t>(i)] = std::move(m_lines[static_cast<size_t>(i - n)]);
        m_colours[static_cast<size_t>(i)] = m_colours[static_cast<size_t>(i - n)];
    }
    for (int i = 0; i < n; ++i) {
        m_lines[static_cast<size_t>(i)].clear();
        m_colours[static_cast<size_t>(i)] = -1;
    }
    // m_stored stops growing at kMaxLines.
    m_stored = std::min(m_stored + n, kMaxLines);
    UpdateScrollState();
}

void CInfoMesWnd::ScrollPicture(int n, int smooth) {
    if (!IsWindow()) return;
    const CRect client = ClientOf(*this);
    const int width = client.Width();
    const int height = client.Height();
    if (width <= 0 || height <= 0) return;
    const int pixels = n * LineHeight();
    CClientDC dc(this);
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    // A log nobody can see is not worth waiting for, and with the waits
    // skipped nobody sees the steps between: the line jumps in at once.
    if (smooth && IsWindowVisible() && CClock::Scale(kSmoothStepMs) > 0) {
        for (int step = 0; step < pixels; ++step) {
            // Each step copies the picture up one pixel and clears the bottom pixel row. A
            // 16-pixel line takes 16 steps.
            dc.BitBlt(0, 0, width, height - 1, &dc, 0, 1, SRCCOPY);
            const CRect bottom(0, height - 1, width, height);
            dc.ExtTextOut(0, bottom.top, ETO_OPAQUE, &bottom, std::string());
            // Nothing else runs meanwhile, as the line scrolls in.
            CClock::SleepReal(CClock::Scale(kSmoothStepMs));
        }
        return;
    }
    // Otherwise the picture moves once by the whole amount. When the new lines are taller than the
    // window, the whole window is cleared.
    const int moved = std::min(pixels, height);
    if (moved < height) dc.BitBlt(0, 0, width, height - moved, &dc, 0, moved, SRCCOPY);
    const CRect bottom(0, height - moved, width, height);
    dc.ExtTextOut(0, bottom.top, ETO_OPAQUE, &bottom, std::string());
}

void CInfoMesWnd::Clear() {
    for (int i = 0; i < kMaxLines; ++i) {
        m_lines[static_cast<size_t>(i)].clear();
        m_colours[static_cast<size_t>(i)] = -1;
    }
    m_stored = 0;
    // UpdateScrollState then finds no overflow and sets the bar to hidden and the position to 0.
    m_position = 0;
    UpdateScrollState();
    RepaintNow();
}
