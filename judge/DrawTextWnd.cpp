/*
 * Lays out and paints running text. AddText appends runs per line and Remeasure keeps per-line
 * heights. Place breaks the lines into rows for a pane width, turning runs into pieces with a row
 * and an x, and derives the row heights that painting and scrolling use. DrawRuns walks the pieces
 * from m_firstRow, stacking row heights until a row would pass the room. Place rebuilds pieces and
 * rows from scratch, so changes to runs show only after a re-place.
 */
#include "judge/DrawTextWnd.h"

#include <algorithm>
#include <limits>

#include "judge/ArboApp.h"
#include "model/ColorTable.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

// Empty text is measured as a space so its height stays the font's, then its width is zeroed;
// without the application or a memory DC the size is 0x0.
CSize CDrawTextWnd::Measure(int font, const std::string& text) {
    CArboApp* app = CArboApp::Get();
    if (!app) return CSize(0, 0);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return CSize(0, 0);
    CFont* old = dc.SelectObject(app->GetFont(std::clamp(font, 0, 3)));
    CSize size = dc.GetTextExtent(text.empty() ? std::string(" ") : text);
    if (text.empty()) size.cx = 0;
    dc.SelectObject(old);
    return size;
}

int CDrawTextWnd::AddText(const std::string& text, int font, int colour, bool newLine, int style,
                          int maxRight) {
    // A new line ends the previous one first, so OnLineEnded sees that line's complete text.
    if (newLine || m_lineHeights.empty()) {
        if (!m_lineHeights.empty()) OnLineEnded(GetLineCount() - 1);
        m_lineHeights.push_back(0);
    }
    const int line = GetLineCount() - 1;
    // The line's first run starts at x 0; later runs get -1 and follow the one before.
    const bool first = std::none_of(m_runs.begin(), m_runs.end(),
                                    [line](const SRun& r) { return r.line == line; });
    m_runs.push_back({first ? 0 : -1, line, text, font, colour, style, maxRight});
    Remeasure();
    PlaceInClient();
    return 1;
}

int CDrawTextWnd::AddTextAt(int x, const std::string& text, int font, int colour, bool newLine,
                            int maxRight) {
    const int added = AddText(text, font, colour, newLine, kNoMark, maxRight);
    // The caller's x replaces the one AddText set, and the line is placed again with it.
    m_runs.back().x = x;
    PlaceInClient();
    return added;
}

// Raises the running height to text plus 4 when it is under text plus 2: from 0 with 16-pixel text
// it gives 20, but a height of 18 stays; a mark asks at least its height plus 2.
int CDrawTextWnd::RowHeightFor(int textHeight, bool mark, int current) {
    CArboApp* app = CArboApp::Get();
    const int markHeight = app ? app->GetMarkSize().cy : 0;
    int height = current;
    // A run without text leaves its line to the other runs (or to the
    // empty-line height).
    if (textHeight > 0 && height < textHeight + 2) height = textHeight + 4;
    if (mark) height = std::max(height, markHeight + 2);
    return height;
}

void CDrawTextWnd::Remeasure() {
    CArboApp* app = CArboApp::Get();
    const int textHeight = app ? app->GetCharSize().cy : 0;
    // Heights are rebuilt from all runs; a line left at 0, holding only empty runs, gets the
    // character height plus 2.
    std::fill(m_lineHeights.begin(), m_lineHeights.end(), 0);
    for (const SRun& run : m_runs) {
        int& height = m_lineHeights[static_cast<size_t>(run.line)];
        height = RowHeightFor(run.text.empty() ? 0 : Measure(run.font, run.text).cy,
                              run.style >= kMarkStyleMin, height);
    }
    for (int& height : m_lineHeights) {
        if (height == 0) height = textHeight + 2;
    }
}

void CDrawTextWnd::AddRow() {
    m_rowHeights.push_back(0);
}

void CDrawTextWnd::PlaceBrokenRun(size_t run, int x, int markWidth, int limit, int& row, int& end) {
    const SRun& r = m_runs[run];
    const size_t size = r.text.size();
    size_t begin = 0;
    // Only the first piece carries the mark width; pieces after a break start at x 0 with no lead.
    int lead = markWidth;
    auto width = [&](size_t from, size_t to) {
        return lead + Measure(r.font, r.text.substr(from, to - from)).cx + 2;
    };
    while (begin < size) {
        // The words that fit the row; at least one, however wide.
        size_t cut = begin;
        while (cut < size) {
            const size_t space = r.text.find(' ', cut);
            const size_t wordEnd = space == std::string::npos ? size : space + 1;
            // A word is the text up to and including its space; the 64-bit sum keeps an unlimited
            // width of int max from overflowing.
            if (cut > begin && int64_t{x} + width(begin, wordEnd) > limit) break;
            cut = wordEnd;
        }
        m_pieces.push_back({run, begin, cut, row, x, begin == 0});
        end = x + width(begin, cut);
        begin = cut;
        if (begin < size) {
            AddRow();
            ++row;
            x = 0;
            lead = 0;
        }
    }
}

void CDrawTextWnd::Place(int width) {
    m_pieces.clear();
    m_rowHeights.clear();
    CArboApp* app = CArboApp::Get();
    const int markWidth = app ? app->GetMarkSize().cx : 0;
    // A width of 0 or less leaves int max as the limit, so in practice each line stays on one row.
    const int limit = width > 0 ? width : std::numeric_limits<int>::max();
    int line = -1, row = -1, x = 0, indent = 0;
    bool lineStart = true;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const SRun& run = m_runs[i];
        while (line < run.line) {
            ++line;
            AddRow();
            ++row;
            x = 0;
            lineStart = true;
        }
        const int mark = run.style >= kMarkStyleMin ? markWidth : 0;
        const int64_t runWidth = mark + int64_t{Measure(run.font, run.text).cx} + 2;
        int start = run.x != -1 ? run.x : x;
        // Runs placed at an x of their own (columns) and runs clipped at a
        // right edge stay on their row; the others flow on to the next.
        const bool flows = run.maxRight <= 0;
        const int lineRow = row;
        // Only a flowing run that starts at the running x, after the line's first run, wraps; it
        // starts at the indent when it fits there, else at 0. With limit 400 and indent 120, width
        // 250 starts at 120, width 300 at 0.
        if (flows && run.x == -1 && !lineStart && start + runWidth > limit) {
            AddRow();
            ++row;
            start = indent + runWidth <= limit ? indent : 0;
        }
        int end =
            static_cast<int>(std::min<int64_t>(start + runWidth, std::numeric_limits<int>::max()));
        // A run still too wide breaks at spaces; one with no space stays whole and passes the
        // edge.
        if (flows && start + runWidth > limit && run.text.find(' ') != std::string::npos) {
            PlaceBrokenRun(i, start, mark, limit, row, end);
        } else {
            m_pieces.push_back({i, 0, run.text.size(), row, start, true});
        }
        if (run.maxRight > 0) end = std::min(end, run.maxRight);
        x = end;
        // Runs that go on to the next row line up under the end of the
        // line's first run.
        if (lineStart) indent = row == lineRow ? x : 0;
        lineStart = false;
    }
    for (const SPiece& piece : m_pieces) {
        const SRun& run = m_runs[piece.run];
        const std::string text = run.text.substr(piece.begin, piece.end - piece.begin);
        int& height = m_rowHeights[static_cast<size_t>(piece.row)];
        // Row heights come from each piece's own text, and only a run's first piece counts its
        // mark.
        height = RowHeightFor(text.empty() ? 0 : Measure(run.font, text).cy,
                              piece.first && run.style >= kMarkStyleMin, height);
    }
    const int textHeight = app ? app->GetCharSize().cy : 0;
    for (int& height : m_rowHeights) {
        if (height == 0) height = textHeight + 2;
    }
    // The scroll row is clamped into the new row count, as a wider pane can leave fewer rows.
    m_firstRow = std::clamp(m_firstRow, 0, std::max(0, GetRowCount() - 1));
}

void CDrawTextWnd::PlaceInClient() {
    CRect client;
    if (IsWindow()) GetClientRect(&client);
    Place(client.Width());
}

std::string CDrawTextWnd::GetLineText(int line) const {
    std::string text;
    for (const SRun& run : m_runs)
        if (run.line == line) text += run.text;
    return text;
}

void CDrawTextWnd::ClearText() {
    // The last line is reported before the runs go, so it is not lost.
    if (!m_lineHeights.empty()) OnLineEnded(GetLineCount() - 1);
    m_runs.clear();
    m_lineHeights.clear();
    m_pieces.clear();
    m_rowHeights.clear();
    m_firstRow = 0;
    m_offsetX = 0;
}

void CDrawTextWnd::Refresh() {
    PlaceInClient();
    if (IsWindow()) Invalidate(TRUE);
}

int CDrawTextWnd::LineWidth(int line) const {
    CArboApp* app = CArboApp::Get();
    const int markWidth = app ? app->GetMarkSize().cx : 0;
    int width = 0;
    for (const SRun& run : m_runs) {
        if (run.line != line) continue;
        if (run.style >= kMarkStyleMin) width += markWidth;
        width += Measure(run.font, run.text).cx + 2;
    }
    return width;
}

int CDrawTextWnd::CenterLine(int line) {
    CRect client;
    GetClientRect(&client);
    // Half the spare width: a 120-pixel line in a 400-pixel client shifts by 140; a line wider
    // than the client gets 0.
    const int shift = std::max(0, (client.Width() - LineWidth(line)) / 2);
    for (SRun& run : m_runs) {
        // Only the first run with an x of its own moves; the runs after it follow from its end.
        if (run.line == line && run.x != -1) {
            run.x = shift;
            break;
        }
    }
    PlaceInClient();
    return shift;
}

void CDrawTextWnd::DrawRuns(CDC& dc, int width, int height) const {
    (void)width;
    CArboApp* app = CArboApp::Get();
    if (!app) return;
    CPalette* palette = app->GetPalette();
    CPalette* oldPalette = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    dc.SetBkMode(TRANSPARENT);
    const CSize mark = app->GetMarkSize();
    // bottom tracks the lower edge of the current row, starting at the first shown row's height.
    int row = m_firstRow, bottom = 0;
    if (row < GetRowCount()) bottom = GetRowHeight(row);
    for (const SPiece& piece : m_pieces) {
        if (piece.row < m_firstRow) continue;
        while (row < piece.row) bottom += GetRowHeight(++row);
        // Pieces come in row order, so the first row reaching past the room ends painting; a
        // partly fitting row is not drawn.
        if (bottom > height) break;
        const SRun& run = m_runs[piece.run];
        int x = piece.x - m_offsetX;
        if (piece.first && run.style >= kMarkStyleMin) {
            // The mark stands on the row's bottom, and the text after it starts past the mark's
            // width.
            app->DrawMark(dc, run.style, CPoint(x, bottom - mark.cy), FALSE);
            x += mark.cx;
        }
        const std::string text = run.text.substr(piece.begin, piece.end - piece.begin);
        CFont* old = dc.SelectObject(app->GetFont(std::clamp(run.font, 0, 3)));
        const CSize size = dc.GetTextExtent(text);
        int right = x + size.cx + 2;
        if (run.maxRight > 0) right = std::min(right, run.maxRight);
        const CRect clip(x, bottom - size.cy - 2, right, bottom);
        // An engraved copy first, then the text in its colour.
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.ExtTextOut(x + 2, clip.top + 2, ETO_CLIPPED, &clip, text);
        dc.SetTextColor(run.colour < 0 ? GetSysColor(COLOR_BTNTEXT)
                                       : GetColorTableEntry(run.colour));
        dc.ExtTextOut(x + 1, clip.top + 1, ETO_CLIPPED, &clip, text);
        dc.SelectObject(old);
    }
    if (oldPalette) dc.SelectPalette(oldPalette, FALSE);
}

int CDrawTextWnd::RowsRoom() const {
    CRect client;
    GetClientRect(&client);
    return client.Height();
}

void CDrawTextWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawRuns(dc, client.Width(), RowsRoom());
}

void CDrawTextWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Place(cx);
}

void CDrawTextWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    int row = m_firstRow;
    // Line and page steps both move one row; the thumb sets the row directly.
    if (code == SB_LINEUP || code == SB_PAGEUP) --row;
    if (code == SB_LINEDOWN || code == SB_PAGEDOWN) ++row;
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) row = static_cast<int>(pos);
    row = std::clamp(row, 0, std::max(0, GetRowCount() - 1));
    if (row == m_firstRow) return;
    m_firstRow = row;
    Invalidate(TRUE);
}

void CDrawTextWnd::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    CRect client;
    GetClientRect(&client);
    int offset = m_offsetX;
    // Lines step one pixel and pages one client width; only the left end is bounded, at 0.
    if (code == SB_LINELEFT) offset -= 1;
    if (code == SB_LINERIGHT) offset += 1;
    if (code == SB_PAGELEFT) offset -= client.Width();
    if (code == SB_PAGERIGHT) offset += client.Width();
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) offset = static_cast<int>(pos);
    offset = std::max(0, offset);
    if (offset == m_offsetX) return;
    m_offsetX = offset;
    Invalidate(TRUE);
}

}  // namespace judge
