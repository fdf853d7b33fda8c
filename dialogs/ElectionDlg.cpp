/*
 * Plays back an already counted governor election held in m_vote: OnInitDialog fills one slot per
 * shown candidate, drops the face column when the document has no faces, hides unused slots, shows
 * the area's title and arms the step timer. Each tick of timer 0 advances m_step: the first tick
 * may show the incumbent's refusal, steps 1 to 5 show the bars' cumulative counts, step 6 names
 * the winner, and at kLastStep the dialog posts WM_CLOSE. Enter only sets m_fast, which makes
 * every later Arm use a zero delay. In an unattended run without an init hook, DoModal writes
 * LogText to the auto-answer log instead.
 */
#include "dialogs/ElectionDlg.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/DialogHost.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/MapData.h"
#include "model/PersonData.h"
#include "model/Saturate.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

namespace {

using namespace notice_ids;

constexpr const char* kTitle = " election.";
constexpr const char* kGovernor = "Governor ";
constexpr const char* kRefusal = " refuses candidacy.";
constexpr const char* kCommenced = "Election commenced.";
constexpr const char* kElected = " elected.";
constexpr const char* kCurrent = "Pushing [Enter] key displays current results.";
constexpr const char* kReelected = " reelected.";

}  // namespace

CElectionDlg::CElectionDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

int CElectionDlg::BarMaximum(int population, int candidates) {
    // No candidates gives 0 rather than dividing by zero.
    if (candidates <= 0) return 0;
    // Populations of the game reach far beyond what 10000 votes each fit
    // into 32 bits.
    const int64_t share = int64_t{population} * 10000 / candidates;
    // The share is truncated before doubling: population 1 with 3 candidates gives 10000/3 = 3333,
    // so 6666, and population 1,000,000 with 4 gives 5,000,000,000, which ClampToInt brings back
    // within int.
    return ClampToInt(share * 2);
}

std::string CElectionDlg::AgeText(int age, int sex) {
    return "Age:" + std::to_string(age) + " " + CPersonData::SexLetter(sex);
}

int CElectionDlg::GetShownCount() const {
    // Candidates past kSlots are neither shown, scaled for nor logged.
    return std::min(static_cast<int>(m_vote.candidates.size()), kSlots);
}

CVDoc* CElectionDlg::Document() const {
    // An explicit document wins; otherwise the host's active one, which may be null, so every
    // caller checks.
    if (m_doc) return m_doc;
    IDialogHost* host = IDialogHost::Get();
    return host ? host->GetActiveDocument() : nullptr;
}

int CElectionDlg::Incumbent() const {
    CVDoc* doc = Document();
    const CPersonData* governor = doc ? doc->GetAreaGovernor(m_vote.area) : nullptr;
    return governor ? governor->GetIndex() : -1;
}

std::string CElectionDlg::PersonName(int person) const {
    CVDoc* doc = Document();
    const CPersonData* p = doc ? doc->GetGovernor(person) : nullptr;
    return p ? p->GetName() : "";
}

std::string CElectionDlg::LogText() const {
    // The winner >= 0 test keeps a -1 winner from matching the -1 that Incumbent returns for an
    // area without a governor.
    const bool kept = m_vote.winner >= 0 && m_vote.winner == Incumbent();
    std::string text = PersonName(m_vote.winner) + (kept ? kReelected : kElected);
    for (int c = 0; c < GetShownCount(); ++c) {
        const SVoteCandidate& candidate = m_vote.candidates[static_cast<size_t>(c)];
        // Each shown candidate adds " / name count", giving for example "Smith elected. / Smith
        // 120 / Jones 80".
        text += " / " + PersonName(candidate.person) + " " + std::to_string(candidate.FinalCount());
    }
    return text;
}

int CElectionDlg::DoModal() {
    // No window is created; the result is logged and IDCANCEL returned as if closed.
    if (CAutoAnswer::IsAutoAnswer() && !CDialog::HasInitHook()) {
        CVDoc* doc = Document();
        CAutoAnswer::Log("Election",
                         (doc ? doc->GetAreaName(m_vote.area) : "") + kTitle + " " + LogText(),
                         "closed");
        return IDCANCEL;
    }
    return CDialog::DoModal();
}

// ---------------------------------------------------------------- opening

BOOL CElectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Reset so that a reopened dialog starts again from the title.
    m_step = 0;
    m_text.SubclassDlgItem(kText, this);
    // FillSlot indexes the candidates directly, so only slots below GetShownCount may be filled.
    for (int slot = 0; slot < GetShownCount(); ++slot) FillSlot(slot);
    CVDoc* doc = Document();
    // This narrows the dialog by the face width; HideEmptySlots then shortens it by a row when
    // three or more candidates are not present.
    if (doc && !doc->HasGovernorFaces()) RemoveFaceColumn();
    HideEmptySlots();
    // The area name is bold and the title plain; an empty area name is skipped by ShowMessage.
    ShowMessage({{doc ? doc->GetAreaName(m_vote.area) : "", true}, {kTitle, false}});
    // The title stays kTitleMs, 4000 ms, before the first step.
    Arm(kTitleMs);
    EnableSystemClose(FALSE);
    return TRUE;
}

void CElectionDlg::FillSlot(int slot) {
    const SVoteCandidate& candidate = m_vote.candidates[static_cast<size_t>(slot)];
    CVDoc* doc = Document();
    const CPersonData* person = doc ? doc->GetGovernor(candidate.person) : nullptr;
    CDrawFaceWnd& face = m_faces[slot];
    face.SubclassDlgItem(kFace + slot, this);
    face.SetDocument(doc);
    face.SetPersonTable(1);
    // The face index is the candidate's index plus one, and 0 when the governor cannot be found.
    face.SetPerson(person ? candidate.person + 1 : 0);
    SetDlgItemText(kName + slot, person ? person->GetName() : "");
    SetDlgItemText(kAge + slot, person ? AgeText(person->GetAge(false), person->GetKind()) : "");
    const CMapData* area = doc ? doc->GetArea(m_vote.area) : nullptr;
    CGraphBarWnd& bar = m_bars[slot];
    bar.SubclassDlgItem(kBar + slot, this);
    // Every bar gets the same maximum, so their lengths compare directly.
    bar.SetMaximum(BarMaximum(area ? area->GetPopulation() : 0, GetShownCount()));
    // Bars start empty; ShowCounts fills them step by step.
    bar.SetBarValue(0);
    bar.SetBarColors(RGB(0, 0, 255), GetSysColor(COLOR_3DFACE));
    bar.SetTextColors(RGB(255, 255, 255), GetSysColor(COLOR_BTNTEXT));
}

CRect CElectionDlg::ItemRect(int id) const {
    CRect rect;
    // A missing item leaves an empty rectangle, and MoveItem then moves nothing.
    if (CWnd* item = GetDlgItem(id)) {
        item->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CElectionDlg::MoveItem(int id, int dx, int shrink) {
    CRect rect = ItemRect(id);
    rect.OffsetRect(dx, 0);
    rect.right -= shrink;
    if (CWnd* item = GetDlgItem(id)) item->MoveWindow(rect, TRUE);
}

// Without faces each slot loses its face's width w: the first column's
// frame shrinks by it, its bars and labels move left by it, and its name
// and age fields shrink by it where they stand; the second column's frame,
// name and age fields move left by w and shrink by it, its bars and labels
// move left by 2w. The dialog and its message window become 2w narrower.
void CElectionDlg::RemoveFaceColumn() {
    const int w = ItemRect(kFace).Width();
    MoveItem(kText, 0, 2 * w);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots 0 and 2 form the left column and slots 1 and 3 the right, so for a face width of
        // 40 the right column's bars move 80 left.
        const int column = slot % 2;
        for (int id : {kSlotFrame, kName, kAge}) MoveItem(id + slot, -column * w, w);
        for (int id : {kVotesLabel, kBar}) MoveItem(id + slot, -(column + 1) * w, 0);
        if (CWnd* face = GetDlgItem(kFace + slot)) face->ShowWindow(SW_HIDE);
    }
    CRect window;
    GetWindowRect(&window);
    // SWP_NOMOVE keeps the dialog's position; only its width changes.
    SetWindowPos(nullptr, 0, 0, window.Width() - 2 * w, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CElectionDlg::HideSlot(int slot) {
    for (int id : {kFace, kName, kAge, kVotesLabel, kBar, kSlotFrame})
        if (CWnd* item = GetDlgItem(id + slot)) item->ShowWindow(SW_HIDE);
}

void CElectionDlg::HideEmptySlots() {
    const int shown = GetShownCount();
    // With three candidates only slot 3 is hidden; with two, slots 2 and 3.
    for (int slot = shown; slot < kSlots; ++slot) HideSlot(slot);
    if (shown > 2) return;
    // Without a third candidate the second row goes.
    const int rowHeight = ItemRect(kSlotFrame + 2).Height();
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - rowHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// ---------------------------------------------------------------- steps

void CElectionDlg::ShowMessage(std::initializer_list<SPiece> pieces) {
    m_text.Clear();
    CAppFonts* fonts = IBlockHost::Fonts();
    CFont* normal = fonts ? fonts->GetMessageFont() : nullptr;
    CFont* strong = fonts ? fonts->GetMessageFont2() : nullptr;
    bool first = true;
    for (const SPiece& piece : pieces) {
        // Skipped pieces leave `first` unchanged, so the next non-empty piece still starts the
        // line at x 0.
        if (piece.text.empty()) continue;
        m_text.AddText(CPoint(first ? 0 : -1, 0), piece.text, GetSysColor(COLOR_BTNTEXT),
                       piece.bold ? strong : normal, CDrawTextWnd::kNoMark, 0);
        first = false;
    }
    m_text.Layout();
    // The single line is centred after layout has measured it.
    m_text.CenterLine(0);
    m_text.Invalidate();
}

void CElectionDlg::ShowCounts(int step) {
    ShowMessage({{step == 1 ? kCommenced : kCurrent, false}});
    for (int slot = 0; slot < GetShownCount(); ++slot) {
        const SVoteCandidate& candidate = m_vote.candidates[static_cast<size_t>(slot)];
        // counts holds cumulative totals, so step s shows counts[s-1], index 0 to 4 for steps 1 to
        // 5.
        m_bars[slot].SetBarValue(candidate.counts[static_cast<size_t>(step - 1)]);
        m_bars[slot].Invalidate();
        // Painted now, so the bars grow together with the message.
        m_bars[slot].UpdateWindow();
    }
}

void CElectionDlg::ShowWinner() {
    const bool kept = m_vote.winner >= 0 && m_vote.winner == Incumbent();
    ShowMessage({{PersonName(m_vote.winner), true}, {kept ? kReelected : kElected, false}});
}

void CElectionDlg::Arm(int ms) {
    // The timer already running keeps its delay; only steps armed after Enter follow at once.
    m_armedMs = m_fast ? 0 : ms;
    SetTimer(kStepTimer, static_cast<UINT>(m_armedMs));
}

void CElectionDlg::OnTimer(UINT_PTR id) {
    if (id != kStepTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // The timer is one-shot in effect: each step kills it and Arm starts it anew.
    KillTimer(kStepTimer);
    if (m_step == kLastStep) {
        // Posted, so closing happens after this handler returns; at kLastStep OnCancel no longer
        // refuses.
        PostMessage(WM_CLOSE);
        return;
    }
    if (m_step == 0) {
        m_step = 1;
        const int incumbent = Incumbent();
        // Only the first candidate is compared, so an incumbent standing in a later slot still
        // counts as refusing.
        const bool stands = !m_vote.candidates.empty() && m_vote.candidates[0].person == incumbent;
        // An area without a governor has nobody to refuse.
        if (incumbent >= 0 && !stands && m_vote.excluded == 0) {
            ShowMessage({{kGovernor, false}, {PersonName(incumbent), true}, {kRefusal, false}});
            Arm(kStepMs);
            return;
        }
    }
    // After the winner m_step becomes 7, and the next tick closes the dialog.
    if (m_step <= 5) {
        ShowCounts(m_step);
    } else {
        ShowWinner();
    }
    ++m_step;
    Arm(kStepMs);
}

void CElectionDlg::OnOK() {
    // The dialog stays: the remaining steps only follow at once.
    m_fast = 1;
}

void CElectionDlg::OnCancel() {
    // Escape, Cancel and the close box are ignored until the counting has ended.
    if (m_step < kLastStep) return;
    // Killed first, so no tick arrives during or after closing.
    KillTimer(kStepTimer);
    CDialog::OnCancel();
}
