// The founding window's frame: its children and their layout, its paint,
// the schedules' completion, the pause and the end-of-game question. The
// steps of the weeks are in EstablishWndSteps.cpp.

#include "dialogs/EstablishWnd.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/ConfirmScheduleDlg.h"
#include "dialogs/DialogHost.h"
#include "dialogs/ScheduleItem.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "model/PersonData.h"
#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"
#include "model/services/Services.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

constexpr const char* kRaiseFundsText = " 1.Raising Funds";
constexpr const char* kAdvertiseText = " 2.Company Advertisement";
constexpr const char* kPleaseWaitText = "Please wait";
// The right column's width in layout widths, at the least.
constexpr int kColumnCells = 45;
constexpr int kPauseCells = 14;
constexpr const char* kInstructions[] = {
    "Prepare a company establishment schedule.",
    "Drag activities from the left to the right.",
    "Push \"Schedule Completion\" button",
    "when finished.",
};
// The space below each instruction line, in half layout heights.
constexpr int kInstructionGaps[] = {3, 3, 2, 2};

CSize Unit() {
    return OwnerRow::LayoutSize();
}

CPictureStrips* Strips() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetMarkStrips() : nullptr;
}

}  // namespace

CEstablishWnd::CEstablishWnd(CVDoc& doc)
    : m_doc(doc), m_phase(doc), m_editor(this), m_items(this) {}

CEstablishWnd::~CEstablishWnd() {
    // The children go with the window, while this object is whole.
    if (IsWindow()) DestroyWindow();
}

bool CEstablishWnd::Open(CWnd* parent, const CRect& rect) {
    return CreateEx(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_DISABLED, rect, parent,
                    kChildId) != FALSE;
}

bool CEstablishWnd::IsNetworkGame() const {
    return m_doc.GetFrameState().IsNetworkGame() != 0;
}

bool CEstablishWnd::IsHost() const {
    return IsNetworkGame() && m_doc.GetFrameState().IsNetworkHost() != 0;
}

bool CEstablishWnd::IsClient() const {
    return IsNetworkGame() && !IsHost();
}

bool CEstablishWnd::IsObserving() const {
    return IsNetworkGame() && m_doc.GetFrameState().IsObserver() != 0;
}

// ---------------------------------------------------------------- creation

int CEstablishWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    m_phase.ResizeTable();
    const CRect empty(0, 0, 0, 0);
    const DWORD style = WS_CHILD | WS_VISIBLE;
    if (!m_logo.CreateEx(0, kClassName, "", style, empty, this, kLogoId) ||
        !m_editor.CreateEx(WS_EX_CLIENTEDGE, kClassName, "", style, empty, this, 0) ||
        !m_items.CreateEx(WS_EX_CLIENTEDGE, kClassName, "", style | WS_VSCROLL, empty, this, 0) ||
        !m_progress.CreateEx(WS_EX_CLIENTEDGE, kClassName, "", style | WS_VSCROLL, empty, this,
                             0) ||
        !m_messages.CreateEx(WS_EX_CLIENTEDGE, kClassName, "", style, empty, this, 0) ||
        !m_pause.Create(kPauseText, WS_CHILD | BS_PUSHBUTTON, empty, this, kPauseId))
        return -1;
    m_pause.SetFont(IBlockHost::MessageFont());
    return 0;
}

// ---------------------------------------------------------------- layout

int CEstablishWnd::HeaderHeight() const {
    CPictureStrips* strips = Strips();
    const int logo = strips ? strips->GetCellSize(CPictureCatalog::kLogo).cy : 0;
    return logo > 0 ? logo : 3 * Unit().cy;
}

// The instructions stand between the logo and the editor; a tall logo
// pushes the editor down rather than the editor covering them.
int CEstablishWnd::EditorTop() const {
    const int h = Unit().cy;
    int bottom = HeaderHeight() + h / 2;
    for (int gap : kInstructionGaps) bottom += gap * h / 2;
    return std::max(8 * h, bottom);
}

// The week heading and the pause button take the row below the logo.
int CEstablishWnd::MessageTop() const {
    const int h = Unit().cy;
    return std::max(4 * h, HeaderHeight() + 5 * h / 2);
}

int CEstablishWnd::ColumnWidth() {
    // The editor shows its company's names whole beside its scroll bar.
    const int editor = CScheduleWnd::WidestTitleWidth() + 2 * GetSystemMetrics(SM_CXEDGE) +
                       GetSystemMetrics(SM_CXVSCROLL);
    return std::max(kColumnCells * Unit().cx, editor);
}

void CEstablishWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CEstablishWnd::LayOut(int cx, int cy) {
    if (!m_logo.IsWindow()) return;
    const CSize u = Unit();
    const int column = ColumnWidth();
    const int left = cx - column;
    const int header = HeaderHeight();
    m_logo.SetWindowPos(nullptr, left, 0, column, header, SWP_NOZORDER);
    m_items.SetWindowPos(nullptr, 0, 0, std::max(left, 0), cy, SWP_NOZORDER);
    m_items.ShowWindow(cx < column ? SW_HIDE : SW_SHOW);
    if (m_running) {
        const int messages = MessageTop();
        const int progress = messages + 13 * u.cy / 2;
        m_messages.SetWindowPos(nullptr, left, messages, column, 13 * u.cy / 2, SWP_NOZORDER);
        m_progress.SetWindowPos(nullptr, left, progress, column, std::max(cy - progress, 0),
                                SWP_NOZORDER);
        m_pause.SetWindowPos(nullptr, cx - 16 * u.cx, header + u.cy / 2, kPauseCells * u.cx,
                             3 * u.cy / 2, SWP_NOZORDER);
        m_pause.ShowWindow(!IsNetworkGame() && !m_ended ? SW_SHOW : SW_HIDE);
        m_messages.ShowWindow(SW_SHOW);
        m_progress.ShowWindow(SW_SHOW);
        return;
    }
    m_messages.ShowWindow(SW_HIDE);
    m_progress.ShowWindow(SW_HIDE);
    const int top = EditorTop();
    m_editor.SetWindowPos(nullptr, left, top, column, std::max(cy - top, 0), SWP_NOZORDER);
    // The editor edits the seat's own company: an observer has none, and
    // the schedule it would show is another's.
    m_editor.ShowWindow(cy < 8 * u.cy || IsObserving() ? SW_HIDE : SW_SHOW);
}

// ---------------------------------------------------------------- paint

std::string CEstablishWnd::Ordinal(int number) {
    const char* suffix = number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
    return std::to_string(number) + suffix;
}

void CEstablishWnd::OnPaint() {
    CPaintDC dc(this);
    if (IsDrawingSuspended()) return;
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CFont* previous = dc.SelectObject(IBlockHost::MessageFont());
    dc.SetBkColor(GetSysColor(COLOR_3DFACE));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect client;
    GetClientRect(&client);
    const int left = client.Width() - ColumnWidth();
    if (m_running)
        PaintWeekHeading(dc, left);
    else
        PaintInstructions(dc, left);
    dc.SelectObject(previous);
}

// The week's number mark, and beside it the rest of "1st week".
void CEstablishWnd::PaintWeekHeading(CDC& dc, int left) {
    const CSize u = Unit();
    const int top = HeaderHeight() + u.cy / 4;
    CPictureStrips* strips = Strips();
    const CSize mark = strips ? strips->GetCellSize(CPictureCatalog::kSmallMarks) : CSize(0, 0);
    if (strips) strips->DrawSmallMark(dc, left + u.cx, top, m_week, FALSE);
    const std::string ordinal = Ordinal(m_week + 1);
    const std::string text = ordinal.substr(ordinal.size() - 2) + " week";
    const int x = left + u.cx + mark.cx + u.cx / 2;
    const int middle = top + std::max(mark.cy, u.cy) / 2;
    const CRect rect(x, middle - u.cy, x + 14 * u.cx, middle + u.cy);
    DrawTextInRect(dc, text.c_str(), rect, 0, TRUE, 0, -1);
}

void CEstablishWnd::PaintInstructions(CDC& dc, int left) {
    const CSize u = Unit();
    int y = HeaderHeight() + u.cy / 2;
    for (size_t i = 0; i < std::size(kInstructions); ++i) {
        const CRect rect(left + u.cx, y, left + ColumnWidth() - u.cx, y + u.cy);
        DrawTextInRect(dc, kInstructions[i], rect, 0, FALSE, 0, -1);
        y += kInstructionGaps[i] * u.cy / 2;
    }
}

// ---------------------------------------------------------------- schedules

std::string CEstablishWnd::ActivityText(int code) const {
    if (code == CFoundingPhase::kRaiseFunds) return kRaiseFundsText;
    if (code == CFoundingPhase::kAdvertise) return kAdvertiseText;
    const CPersonData* person = m_phase.GetCandidatePerson(code - CFoundingPhase::kFirstCandidate);
    char text[16];
    std::snprintf(text, sizeof text, "%2d:Employ ", code + 1);
    return text + (person ? person->GetName() : std::string());
}

bool CEstablishWnd::ConfirmSchedule(const CFoundingPhase::Row& row) {
    CConfirmScheduleDlg confirm(this);
    for (int w = 0; w < CFoundingPhase::kWeeks; ++w)
        confirm.SetWeekText(w, ActivityText(row[static_cast<size_t>(w)]));
    confirm.SetCompany(m_editingPlayer);
    m_openConfirm = &confirm;
    const bool confirmed = confirm.DoModal() == IDOK;
    m_openConfirm = nullptr;
    return confirmed;
}

void CEstablishWnd::CompleteSchedule(int confirm) {
    // The time limit completes the schedule while the person may still be
    // looking at its confirmation: the limit decides, and the box goes at
    // once, so that its loop does not run the founding to its end (and
    // this window's deletion) beneath the completion button's handler.
    if (!confirm && m_openConfirm) m_openConfirm->EndDialog(IDCANCEL);
    std::array<int, CScheduleWnd::kWeeks> read{};
    m_editor.ReadSchedule(read);
    // A list without a selection reads -1; the row keeps valid codes only.
    CFoundingPhase::Row row{};
    for (int w = 0; w < CFoundingPhase::kWeeks; ++w)
        row[static_cast<size_t>(w)] = m_phase.CheckedCode(read[static_cast<size_t>(w)]);
    if (confirm && !ConfirmSchedule(row)) return;
    m_phase.SetRow(m_editingPlayer, row);
    if (IsNetworkGame()) {
        // The host collects every seat's schedule; its network play posts
        // 0x501 once the last one is in.
        if (Services::HasNet()) Services::Net().SendFoundingSchedule(-1, row);
        m_editor.GetCompleteButton().SetWindowText(kPleaseWaitText);
        EnableWindow(FALSE);
        if (IsHost()) ++m_editingPlayer;
        return;
    }
    ++m_editingPlayer;
    if (m_editingPlayer < m_doc.GetPlayState()) {
        m_editor.ResetForNextPlayer();
        return;
    }
    PostMessage(WM_RUN_FOUNDING, 0, 0);
}

// ---------------------------------------------------------------- pause

void CEstablishWnd::TogglePause() {
    KillTimer(kWeekTimer);
    if (m_paused) {
        SetTimer(kWeekTimer, kTickMs);
        m_logo.StartAnimation(kLogoPeriodMs);
        m_pause.SetWindowText(kPauseText);
        m_paused = 0;
    } else {
        m_logo.StopAnimation();
        m_pause.SetWindowText(kRestartText);
        m_paused = 1;
    }
    if (CWnd* frame = GetParent()) frame->EnableSystemClose(TRUE);
}

BOOL CEstablishWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kPauseId) {
        TogglePause();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

int CEstablishWnd::ConfirmEndGame() {
    // The weeks stand still while the question is open.
    const bool pausedHere = !m_paused;
    if (pausedHere) TogglePause();
    IFrameService& frame = Services::Frame();
    const int answer = frame.ShowMessageBox(
        kEndGameQuestion, kMessageBoxYesNo | kMessageIconExclamation | kMessageDefaultButton2);
    if (pausedHere) TogglePause();
    if (answer == 0) {
        frame.Beep();
        return 1;
    }
    return answer == kAnswerYes ? 1 : 0;
}
