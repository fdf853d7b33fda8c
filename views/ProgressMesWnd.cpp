/*
 * Keeps six lines of text for a message window and draws them in the message font on the button
 * face. AddMessage breaks text at spaces into rows that fit the client width. AddRow draws each
 * row at once at the current row, stores it and advances. When the current row reaches the rows
 * that fit, ScrollLines moves the picture up one pixel at a time with a pause, shifts the stored
 * lines and steps the current row back. OnPaint redraws all six stored lines from the array.
 */
#include "views/ProgressMesWnd.h"

#include <algorithm>

#include "model/AppFonts.h"
#include "model/PaletteScope.h"
#include "platform/core/Clock.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

CRect ClientRectOf(const CWnd& wnd) {
    CRect client;
    wnd.GetClientRect(&client);
    return client;
}

// One row of text, cut at the right edge, on the button face.
void DrawRow(CDC& dc, int width, int y, int height, const std::string& text) {
    const CRect row(0, y, width, y + height);
    dc.ExtTextOut(0, y, ETO_OPAQUE | ETO_CLIPPED, &row, text);
}

}  // namespace

int CProgressMesWnd::LineHeight() const {
    // At least 1, so RowsThatFit never divides by zero.
    return std::max(OwnerRow::LayoutSize().cy, 1);
}

int CProgressMesWnd::RowsThatFit() const {
    // A taller window still keeps to the six stored lines.
    return std::clamp(ClientRectOf(*this).Height() / LineHeight(), 1, kLines);
}

void CProgressMesWnd::AddMessage(const std::string& text) {
    for (const std::string& row : FitRows(text)) AddRow(row);
}

std::vector<std::string> CProgressMesWnd::FitRows(const std::string& text) {
    const int width = ClientRectOf(*this).Width();
    // Before the window exists, or with no width, the text stays one row, uncut.
    if (!IsWindow() || width <= 0) return {text};
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(IBlockHost::MessageFont());
    auto fits = [&dc, width](const std::string& part) {
        return dc.GetTextExtent(part).cx <= width;
    };
    std::vector<std::string> rows;
    std::string rest = text;
    // Tries the last space first and moves left until the part before it fits; e.g. "aaaa bb cc"
    // with "aaaa bb" fitting gives the rows "aaaa bb" and "cc".
    while (!fits(rest)) {
        size_t cut = rest.rfind(' ');
        while (cut != std::string::npos && cut > 0 && !fits(rest.substr(0, cut)))
            cut = rest.rfind(' ', cut - 1);
        // A first word wider than the window has the row to itself.
        if (cut == std::string::npos || cut == 0) cut = rest.find(' ', 1);
        // Text with no space left stays one row and is only clipped when drawn.
        if (cut == std::string::npos) break;
        rows.push_back(rest.substr(0, cut));
        // The space at the cut belongs to neither row.
        rest = rest.substr(cut + 1);
    }
    rows.push_back(rest);
    dc.SelectObject(previous);
    return rows;
}

void CProgressMesWnd::AddRow(const std::string& text) {
    const int ch = LineHeight();
    if (IsWindow()) {
        CClientDC dc(this);
        CFont* previous = dc.SelectObject(IBlockHost::MessageFont());
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
        // The row is drawn at once at the current row's pixel position, without waiting for a
        // paint.
        DrawRow(dc, ClientRectOf(*this).Width(), m_current * ch, ch, text);
        dc.SelectObject(previous);
    }
    // m_current is at most 5 here: RowsThatFit is at most 6, and reaching it always steps the row
    // back one.
    m_lines[static_cast<size_t>(m_current)] = text;
    ++m_current;
    if (m_current >= RowsThatFit()) ScrollLines(1);
}

void CProgressMesWnd::ScrollLines(int n) {
    // n is kept within 0 to 6 lines.
    n = std::clamp(n, 0, kLines);
    const CRect client = ClientRectOf(*this);
    const int width = client.Width();
    const int height = client.Height();
    if (IsWindow() && width > 0 && height > 1) {
        CClientDC dc(this);
        dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
        const CRect bottom(0, height - 1, width, height);
        // One step per pixel of the n lines: the client area is copied up one pixel and the freed
        // bottom pixel row is filled with the background colour.
        for (int step = 0; step < n * LineHeight(); ++step) {
            dc.BitBlt(0, 0, width, height - 1, &dc, 0, 1, SRCCOPY);
            dc.ExtTextOut(0, bottom.top, ETO_OPAQUE, &bottom, std::string());
            // Nothing else runs meanwhile, as the text moves up.
            CClock::SleepReal(CClock::Scale(kScrollStepMs));
        }
    }
    // The stored lines move up n, and empty strings fill the rows freed at the bottom.
    for (int i = 0; i < kLines; ++i)
        m_lines[static_cast<size_t>(i)] = i + n < kLines ? m_lines[static_cast<size_t>(i + n)] : std::string();
    // The current row steps back only one, whatever n is.
    m_current = std::max(m_current - 1, 0);
}

void CProgressMesWnd::OnPaint() {
    CPaintDC dc(this);
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CFont* previous = dc.SelectObject(IBlockHost::MessageFont());
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    const int width = ClientRectOf(*this).Width();
    const int ch = LineHeight();
    // All six stored lines are drawn; rows below the client area are clipped by the paint DC.
    for (int row = 0; row < kLines; ++row)
        DrawRow(dc, width, row * ch, ch, m_lines[static_cast<size_t>(row)]);
    dc.SelectObject(previous);
}
