/*
 * Extends the running-text pane with bottom anchoring, centred lines, a blinking prompt and a
 * results button. Relayout lays the rows out through PlaceFromBottom, first in the width without
 * the scroll bar and again narrower when they overflow. It records the last first row, which
 * bounds scrolling and the bar's page. Ended lines are appended to a transcript file when its
 * environment variable is set.
 */
#include "judge/DrawJudgeTextWnd.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "judge/ArboApp.h"
#include "judge/MainFrame.h"
#include "judge/RowScroll.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/JudgeIds.h"

namespace judge {

bool CDrawJudgeTextWnd::CreatePane(CWnd* parent, UINT id) {
    const CRect none(0, 0, 0, 0);
    return CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE, none, parent, id) &&
           m_prompt.Create("Next", WS_CHILD | BS_OWNERDRAW, none, this, kPromptId) &&
           m_next.Create(kResultsText, WS_CHILD | BS_OWNERDRAW, none, this, kNextId);
}

// The bottom-right corner: text plus four character widths across, plus one and a half character
// heights down, clamped into the client; client 0,0,400,300 with text 80x16, cw 8 and ch 16 gives
// 288,260,400,300.
CRect CDrawJudgeTextWnd::PromptRect(const CRect& client, CSize text, int cw, int ch) {
    const int left = std::max(client.left, client.right - text.cx - 4 * cw);
    const int top = std::max(client.top, client.bottom - text.cy - 3 * ch / 2);
    const int right = std::min(client.right, left + text.cx + 4 * cw);
    return CRect(left, top, right, client.bottom);
}

void CDrawJudgeTextWnd::ShowPrompt(bool show, const char* text) {
    if (!show) {
        m_promptShown = false;
        m_prompt.SetColorIndex(COLOR_BTNFACE);
        m_prompt.ShowWindow(SW_HIDE);
        KillTimer(kBlinkTimer);
        return;
    }
    if (text) m_prompt.SetWindowText(text);
    CArboApp* app = CArboApp::Get();
    const CSize ch = app ? app->GetCharSize() : CSize(0, 0);
    CRect client;
    GetClientRect(&client);
    const std::string label = m_prompt.GetWindowText();
    m_prompt.MoveWindow(PromptRect(client, Measure(1, label), ch.cx, ch.cy), TRUE);
    m_prompt.ShowWindow(SW_SHOW);
    m_prompt.SetFocus();
    // Set before the refresh below, since RowsRoom subtracts the prompt's height only while this
    // flag is up.
    m_promptShown = true;
    // The rows stand above the prompt.
    Refresh();
    m_blinkPhase = false;
    SetDisplayTimer(kBlinkTimer, kBlinkMs);
    // An unattended run presses the prompt itself, as it answers message
    // boxes.
    if (CAutoAnswer::IsAutoAnswer()) {
        CAutoAnswer::Log("Prompt", label, "pressed");
        PostMessage(WM_COMMAND, kPromptId, 0);
    }
}

void CDrawJudgeTextWnd::OnLineEnded(int line) {
    const char* path = std::getenv(kTranscriptVariable);
    // Without the variable, or with it empty, nothing is written; writes to a stream that failed
    // to open do nothing.
    if (!path || !*path) return;
    std::ofstream(path, std::ios::app) << GetLineText(line) << '\n';
}

void CDrawJudgeTextWnd::OnDestroy() {
    // The last line shown ends with the pane.
    ClearText();
    CDrawTextWnd::OnDestroy();
}

// Each timer tick flips the phase and with it the prompt's colour; the redraw is skipped once the
// button has no window.
void CDrawJudgeTextWnd::Blink() {
    m_blinkPhase = !m_blinkPhase;
    m_prompt.SetColorIndex(m_blinkPhase ? COLOR_ACTIVECAPTION : COLOR_BTNFACE);
    if (m_prompt.IsWindow()) m_prompt.RedrawWindow();
}

void CDrawJudgeTextWnd::OnTimer(UINT_PTR id) {
    if (id == kBlinkTimer) {
        Blink();
        return;
    }
    CDrawTextWnd::OnTimer(id);
}

BOOL CDrawJudgeTextWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    CArboApp* app = CArboApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    switch (LOWORD(wParam)) {
        case kPromptId:
            // A press that arrives after the prompt went is stale.
            if (!m_promptShown) return TRUE;
            // Hidden before the frame is told, so a second press posted meanwhile finds the flag
            // down and is dropped.
            ShowPrompt(false, nullptr);
            if (frame) frame->OnPromptPressed();
            return TRUE;
        case kNextId:
            if (frame) frame->SendMessage(WM_COMMAND, judge_ids::kContributionResults, 0);
            return TRUE;
        default:
            return CDrawTextWnd::OnCommand(wParam, lParam);
    }
}

void CDrawJudgeTextWnd::ShowContributionResults() {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app ? app->GetCharSize() : CSize(0, 0);
    m_next.SetWindowText(kResultsText);
    CRect client;
    GetClientRect(&client);
    const CSize text = Measure(1, kResultsText);
    CRect rect = PromptRect(client, text, ch.cx, ch.cy);
    rect.top = std::max(client.top, rect.bottom - (text.cy + 3 * ch.cy / 2));
    m_next.MoveWindow(rect, TRUE);
    m_next.ShowWindow(SW_SHOW);
}

void CDrawJudgeTextWnd::CenterLastLine() {
    if (GetLineCount() == 0) return;
    // Grows the flags to the line count with false for new lines, then marks the last; lines past
    // the vector count as not centred.
    m_centred.resize(static_cast<size_t>(GetLineCount()), false);
    m_centred.back() = true;
}

bool CDrawJudgeTextWnd::IsLineCentred(int line) const {
    return line >= 0 && line < static_cast<int>(m_centred.size()) &&
           m_centred[static_cast<size_t>(line)];
}

int CDrawJudgeTextWnd::PlaceFromBottom(int width, int room) {
    // The first placing gives the lines' widths; the centring shift goes into each centred line's
    // first run, and the second Place applies it.
    Place(width);
    for (int line = 0; line < GetLineCount(); ++line) {
        if (!IsLineCentred(line)) continue;
        // A centred line stands in the middle of the width it has.
        for (SRun& run : m_runs) {
            if (run.line == line && run.x != -1) {
                run.x = std::max(0, (width - LineWidth(line)) / 2);
                break;
            }
        }
    }
    Place(width);
    // The newest rows that fit stay in view.
    int first = GetRowCount();
    int used = 0;
    // Counts rows up from the newest while they fit: five rows of 20 in a room of 50 leave first
    // at 3; when all fit, first ends at 0.
    while (first > 0 && used + GetRowHeight(first - 1) <= room) {
        used += GetRowHeight(first - 1);
        --first;
    }
    // Kept within the rows, so an empty pane or a room smaller than the last row still gives a
    // valid row.
    return std::min(first, std::max(0, GetRowCount() - 1));
}

void CDrawJudgeTextWnd::Relayout() {
    // Showing or hiding the bar resizes the client, and OnSize calls Relayout; the flag stops that
    // nested pass.
    if (m_inLayout) return;
    m_inLayout = true;
    CRect client;
    GetClientRect(&client);
    const int room = RowsRoom();
    // The rows in the width without the bar; in the width the bar leaves
    // when they do not all fit.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int fullWidth = client.Width() + (m_barShown ? bar : 0);
    int first = PlaceFromBottom(fullWidth, room);
    const bool needed = first > 0;
    if (needed) first = PlaceFromBottom(fullWidth - bar, room);
    if (needed != m_barShown) {
        m_barShown = needed;
        ShowScrollBar(SB_VERT, needed ? TRUE : FALSE);
    }
    m_lastFirstRow = first;
    SetFirstRow(first);
    UpdateScrollBar();
    m_inLayout = false;
}

int CDrawJudgeTextWnd::RowsRoom() const {
    int room = CDrawTextWnd::RowsRoom();
    if (m_promptShown) {
        CRect prompt;
        m_prompt.GetWindowRect(&prompt);
        room -= prompt.Height();
    }
    return room;
}

void CDrawJudgeTextWnd::UpdateScrollBar() {
    if (!m_barShown) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, GetRowCount() - 1);
    // The page spans the rows from m_lastFirstRow, so the thumb's furthest position is that row:
    // ten rows with m_lastFirstRow 6 give page 4 and positions 0 to 6. ScrollRows clamps to the
    // same row.
    info.nPage = static_cast<UINT>(std::max(1, GetRowCount() - m_lastFirstRow));
    info.nPos = GetFirstRow();
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CDrawJudgeTextWnd::ScrollRows(int delta) {
    if (!m_barShown) return;
    const int first = std::clamp(GetFirstRow() + delta, 0, m_lastFirstRow);
    if (first == GetFirstRow()) return;
    SetFirstRow(first);
    SetScrollPos(SB_VERT, first, TRUE);
    Invalidate(TRUE);
}

void CDrawJudgeTextWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    ScrollRows(RowScrollDelta(code, pos, GetFirstRow(), GetRowCount() - m_lastFirstRow));
}

BOOL CDrawJudgeTextWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
    (void)flags;
    (void)point;
    // One notch forward (WHEEL_DELTA) moves up a row; turns smaller than a notch truncate to no
    // move.
    ScrollRows(-delta / WHEEL_DELTA);
    return TRUE;
}

void CDrawJudgeTextWnd::Refresh() {
    Relayout();
    CDrawTextWnd::Refresh();
}

void CDrawJudgeTextWnd::OnSize(UINT type, int cx, int cy) {
    CDrawTextWnd::OnSize(type, cx, cy);
    // The base has already placed the rows for the new width; the buttons keep their size, pinned
    // to the bottom-right corner.
    for (CNextBtn* button : {&m_prompt, &m_next}) {
        if (!button->IsWindow()) continue;
        CRect rect;
        button->GetWindowRect(&rect);
        button->MoveWindow(std::max(0, cx - rect.Width()), std::max(0, cy - rect.Height()),
                           rect.Width(), rect.Height(), TRUE);
    }
    Relayout();
}

}  // namespace judge
