/*
 * Runs the judgment program's main frame. On creation it builds the shared palette, bitmaps, fonts
 * and pens, the music player and a centred network window. Closing stops sounds, closes the
 * network and saves the window placement. The frame also implements the timed waits the
 * announcement steps use, which can be skipped by key and honour a close requested meanwhile. It
 * moves the announcement on by page or area when the prompt is pressed, and routes menu commands,
 * custom messages, palette changes and wheel turns.
 */
#include "judge/MainFrame.h"

#include <cstdio>

#include "dialogs/author/CreatorDlg.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/JudgeMusic.h"
#include "judge/JudgeNetwork.h"
#include "judge/StartupError.h"
#include "model/MercavoError.h"
#include "platform/core/Clock.h"
#include "platform/sound/EffectDevice.h"
#include "platform/sound/MusicDevice.h"
#include "platform/sound/SoundNotify.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CloseSignals.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowPlacement.h"
#include "resources/JudgeIds.h"

namespace judge {

namespace {

using namespace judge_ids;

// A pop-up with caption, thick frame and clipped children.
constexpr DWORD kNetworkStyle = 0x86C40000;

// For example, a 1024-pixel-wide screen and a width of 400 give a left edge of 312 and a right
// edge of 712.
CRect CentredOnDesktop(int width, int height) {
    const int sx = GetSystemMetrics(SM_CXSCREEN);
    const int sy = GetSystemMetrics(SM_CYSCREEN);
    return CRect((sx - width) / 2, (sy - height) / 2, (sx + width) / 2, (sy + height) / 2);
}

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() {
    if (IsWindow()) DestroyWindow();
}

void CMainFrame::ReadJudgeOptions() {
    m_options.Read(CArboApp::Get()->GetProfile());
}

void CMainFrame::AttachDocument(CArboDoc* doc, CArboView* view) {
    m_doc = doc;
    m_view = view;
}

void CMainFrame::UseSoundDevices(std::unique_ptr<CMusicDevice> music,
                                 std::unique_ptr<CEffectDevice> effect) {
    // The devices wait in these members until OnCreate moves them into the music player. Devices
    // given after creation never reach it.
    m_musicDevice = std::move(music);
    m_effectDevice = std::move(effect);
}

// ---------------------------------------------------------------- creation

int CMainFrame::OnCreate(CREATESTRUCT* create) {
    // Returning -1 makes window creation fail before any child or the music player exists.
    if (!CreateDrawingResources()) return -1;
    CArboApp* app = CArboApp::Get();
    m_music = std::make_unique<CJudgeMusic>(this, app->GetProgramDirectory(),
                                            std::move(m_musicDevice), std::move(m_effectDevice));
    m_music->SetOptions(m_options.sound, m_options.judgeMusic);
    // The music player asks this frame whether a close has been requested, so it can stop waiting
    // on a sound.
    m_music->SetCloseRequestedQuery([this] { return m_closeRequested; });
    if (!m_networkWnd.CreateEx(0, CArboApp::kFaceClass, "", kNetworkStyle,
                               CentredOnDesktop(kNetworkWidth, kNetworkHeight), this, 0)) {
        return -1;
    }
    m_networkWnd.ResetWindow();
    // The base creation runs last, after the network window exists.
    return CFrameWnd::OnCreate(create);
}

bool CMainFrame::CreateDrawingResources() {
    CArboApp* app = CArboApp::Get();
    // The && chain stops at the first failure, so the fonts are only built once the palette and
    // bitmaps have loaded.
    if (!app->CreateAppPalette() || !app->LoadBitmaps()) return false;
    CWindowDC dc(this);
    return app->CreateFonts(dc) && app->CreatePensAndCursor();
}

void CMainFrame::ShowStartupError(int error, const std::string& path) {
    // The box names the file and says why in words; the line on the error
    // stream also tells where in the file the load stopped.
    std::fprintf(stderr, "%s\n", GetStartupErrorLine(error, path).c_str());
    std::fflush(stderr);
    AfxMessageBox(GetStartupBoxText(error, path), MB_OK | MB_ICONEXCLAMATION);
}

void CMainFrame::ReportMapPicturesFailed() {
    // Every strip drawn after the first that failed fails alike.
    if (m_picturesFailed) return;
    m_picturesFailed = true;
    std::fprintf(stderr,
                 "qordin: the map's pictures cannot be drawn (%s): no memory for a "
                 "picture strip\n",
                 GetStartupErrorText(eMERCAVO_ERROR_FAILED).c_str());
    std::fflush(stderr);
    // Not inside the paint that found it.
    PostMessage(WM_PICTURES_FAILED, 0, 0);
}

// ---------------------------------------------------------------- close

void CMainFrame::OnClose() {
    // If the document declines the close, the window stays open and nothing is stopped.
    if (m_doc && !m_doc->ConfirmClose(*this)) return;
    StopSounds();
    CloseNetwork();
    SavePlacement();
    // The base close destroys the window, so sounds, network and placement are all handled before
    // that.
    CFrameWnd::OnClose();
}

// A termination from outside ends the program without a question, as a
// close does: the placement is kept. The judgment network's peers see a
// lost connection.
void CMainFrame::OnEndSession(BOOL ending) {
    // When ending is FALSE the session goes on, so nothing is stopped or saved.
    if (!ending) return;
    StopSounds();
    SavePlacement();
}

void CMainFrame::OnDestroy() {
    CFrameWnd::OnDestroy();
    // The program's exit code is 1 when m_reportFailed is set and 0 otherwise.
    PostQuitMessage(m_reportFailed ? 1 : 0);
}

void CMainFrame::SavePlacement() {
    WINDOWPLACEMENT placement;
    if (!CWindowPlacement::Get(this, &placement)) return;
    // Adding the restore-to-maximized flag makes a maximized window come back maximized even after
    // it is minimized.
    if (placement.showCmd == SW_SHOWMAXIMIZED) placement.flags |= WPF_RESTORETOMAXIMIZED;
    CWindowPlacement::Save(CArboApp::Get()->GetProfile(), CArboApp::kLayoutSection,
                           CArboApp::kPlacementKey, placement);
}

void CMainFrame::ShowPromptAgain() {
    // A step that is still running shows the prompt itself at its end.
    if (m_view && !m_inStep) m_view->ShowPrompt(true, nullptr);
}

// ---------------------------------------------------------------- sound

void CMainFrame::PlayJudgeMusic(int index, int restart) {
    Record("music", index);
    if (m_music) m_music->PlayJudgeMusic(index, restart);
}

void CMainFrame::PlayJudgeSound(int index) {
    Record("sound", index);
    if (m_music) m_music->PlayJudgeSound(index);
}

void CMainFrame::StopSounds() {
    if (m_music) m_music->StopSounds();
}

void CMainFrame::OnActivateApp(BOOL active, DWORD threadId) {
    CFrameWnd::OnActivateApp(active, threadId);
    if (m_music) m_music->OnActivateAppJudge(active);
}

// ---------------------------------------------------------------- waits

int CMainFrame::JudgeWaitLoop(int units, int noPump, int skippable) {
    // The wait is units tenths of the document's wait time, scaled by the clock. For example, a
    // wait time of 500 and 30 units give 1500 ms before scaling. With no document the wait time is
    // 0, so the loop ends at once.
    const int waitTime = m_doc ? m_doc->GetWaitTime() : 0;
    const int64_t ms = static_cast<int64_t>(waitTime) * units / 10;
    const int64_t real = CClock::Scale(ms);
    m_inWait = true;
    // Presses from before the wait do not count.
    GetAsyncKeyState(VK_RETURN);
    GetAsyncKeyState(VK_SPACE);
    const uint32_t start = CClock::GetTickCount();
    for (;;) {
        if (!noPump) CMessageLoop::PumpOne(0);
        if (skippable) {
            // The low bit reports a press since the previous query. Space skips the wait and
            // returns 1, while Return only shortens it and returns 0.
            if (GetAsyncKeyState(VK_SPACE) & 1) {
                m_inWait = false;
                EndOnRequest();
                return 1;
            }
            if (GetAsyncKeyState(VK_RETURN) & 1) break;
        }
        // Taking the difference as uint32_t keeps elapsed right when the tick count wraps.
        const int64_t elapsed = static_cast<uint32_t>(CClock::GetTickCount() - start);
        if (elapsed >= real) break;
        // Sleeping at most 10 ms keeps the key checks and the deadline responsive when no messages
        // arrive.
        CMessageLoop::WaitForMessage(std::min<int64_t>(real - elapsed, 10));
    }
    m_inWait = false;
    // A close requested during the wait is carried out here, after m_inWait is cleared.
    EndOnRequest();
    return 0;
}

int CMainFrame::WaitMilliseconds(int ms, int noPump, int skippable) {
    const int waitTime = m_doc ? m_doc->GetWaitTime() : 0;
    // With a wait time of 0 or less there is no unit to convert to, so no wait happens.
    if (waitTime <= 0) return 0;
    // For example, 750 ms with a wait time of 500 gives 15 units, which JudgeWaitLoop turns back
    // into 750 ms. The clamp keeps huge values within int.
    const int64_t units = static_cast<int64_t>(ms) * 10 / waitTime;
    return JudgeWaitLoop(static_cast<int>(std::min<int64_t>(units, INT32_MAX)), noPump, skippable);
}

int CMainFrame::EndOnRequest() {
    if (!m_closeRequested) return 0;
    // The flag is cleared before sending, so the close this causes is not requested a second time.
    m_closeRequested = false;
    // SendMessage runs the close synchronously, so it goes through OnClose and its confirmation.
    SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    return 1;
}

// ---------------------------------------------------------------- the prompt

void CMainFrame::SetAnnounceStep(int page, int area) {
    m_page = page;
    m_area = area;
    // Marks that a page has been shown, which lets the next prompt press advance from it.
    m_stepShown = true;
}

void CMainFrame::OnPromptPressed() {
    // In a network game every machine moves on together: the step is
    // reported, and the server's next-page record moves this one on.
    if (m_networkGame && m_network) {
        // The local page does not move here. AdvanceAndPost runs later, when the server's record
        // arrives.
        m_network->SendStepDone();
        return;
    }
    AdvanceAndPost();
}

void CMainFrame::AdvanceAndPost() {
    // Before the first page there is nothing to move on from.
    if (!m_stepShown) {
    } else if (m_page == CEnterprise::kAreaPage) {
        // On the area page, the prompt steps through the map's areas and stays on the last one.
        // For example, with 5 areas, area 4 stays 4.
        const int areas = m_doc ? m_doc->GetMap().GetAreaCount() : 0;
        if (m_area + 1 < areas) ++m_area;
    } else {
        ++m_page;
    }
    m_stepShown = false;
    // A pending step of 0 means nothing is queued to post.
    if (m_pendingStep != 0) PostStep(m_pendingStep);
}

// ---------------------------------------------------------------- commands

namespace {

// The authors of the judged game's data, as the game shows them; this
// program calls the third slot the land data.
void ShowDataAuthors(CWnd* parent, const CArboDoc* doc) {
    CCreatorDlg dialog(parent);
    // Without a document the loop does not run, but the dialog still opens with empty slots.
    for (int slot = 0; slot < CCreatorDlg::kSlots && doc; ++slot)
        dialog.SetAuthor(slot, doc->GetDataFileInfo(slot), doc->GetAuthorName(slot));
    dialog.SetThirdLabel("Land data");
    dialog.DoModal();
}

}  // namespace

bool CMainFrame::CanSendResults() const {
    if (!m_resultsShown || !m_doc || GetResultsAddress().empty()) return false;
    const int years = m_doc->GetPlayYears();
    // Results can be sent only after they are shown, with an address set, a single human player,
    // and a play length of 7, 10 or 15 years.
    return m_doc->GetHumanPlayers() == 1 && (years == 7 || years == 10 || years == 15);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kAppAbout:
            CArboApp::Get()->OnAppAbout();
            return TRUE;
        case kAppExit:
            // Posting the close sends Exit through the same confirmation and shutdown as closing
            // the window.
            PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return TRUE;
        case kHideMap:
            if (m_view) m_view->SetDisplayMode(0, FALSE);
            return TRUE;
        case kNetworkWindow:
            ToggleNetworkWindow();
            return TRUE;
        case kDataAuthor:
            ShowDataAuthors(this, m_doc);
            return TRUE;
        default:
            // Commands not handled above go first to OnMenuCommand and then to the base frame.
            if (OnMenuCommand(LOWORD(wParam))) return TRUE;
            return CFrameWnd::OnCommand(wParam, lParam);
    }
}

void CMainFrame::OnUpdateCommand(CCmdUI* ui) {
    switch (ui->m_nID) {
        case kMap:
        case kMapPopup:
            // The map entries stay disabled until the results have been shown.
            ui->Enable(m_resultsShown);
            break;
        case kHideMap:
            ui->Enable(m_view && m_view->GetDisplayMode() == 1);
            break;
        case kNetworkWindow:
            // Only a network game with peers has a network window to show.
            ui->Enable(m_networkGame && HasPeers());
            break;
        case kContributionResults:
            ui->Enable(CanSendResults());
            break;
        case kHomepage:
            ui->Enable(!GetHomepageAddress().empty());
            break;
        case kDataAuthor:
            // The data authors dialog is always enabled, with or without a document.
            ui->Enable(TRUE);
            break;
        default:
            break;
    }
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_START_ANNOUNCEMENT:
            return OnStartAnnouncement();
        case WM_ANNOUNCE_ITEM:
            return OnAnnounceItem();
        case WM_ANNOUNCE_RESULTS:
            return OnAnnounceResults();
        case WM_NETWORK_START:
            OnNetworkStart();
            return 0;
        case WM_PICTURES_FAILED:
            // The box for failed pictures is shown from here, outside any paint, and the program
            // then closes.
            AfxMessageBox(GetStartupErrorText(eMERCAVO_ERROR_FAILED),
                          MB_OK | MB_ICONEXCLAMATION);
            NetCloseProgram();
            return 0;
        case MM_MCINOTIFY:
            if (m_music) m_music->OnJudgeMciNotify(wParam, lParam);
            return 0;
        case WM_ENDSESSION:
            OnEndSession(static_cast<BOOL>(wParam));
            return 0;
        case WM_QUERYNEWPALETTE:
            return OnQueryNewPaletteJudge();
        default:
            return CFrameWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CMainFrame::OnQueryNewPaletteJudge() {
    CArboApp* app = CArboApp::Get();
    CPalette* palette = app ? app->GetPalette() : nullptr;
    if (!palette) return FALSE;
    CClientDC dc(this);
    // The palette is selected into a client DC only long enough to realize it, then the old one is
    // restored.
    CPalette* old = dc.SelectPalette(palette, FALSE);
    const UINT changed = dc.RealizePalette();
    dc.SelectPalette(old, FALSE);
    // When any entry changed, every child is repainted with erase so it picks up the new colours.
    // The return value tells the system whether this window realized the palette.
    if (changed > 0) RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return changed > 0 ? TRUE : FALSE;
}

// A wheel turned anywhere in the window scrolls the pane under the pointer:
// the company rows or the item pane.
BOOL CMainFrame::OnMouseWheel(UINT flags, short delta, CPoint point) {
    if (m_view) {
        // Only the first visible pane whose screen rectangle holds the pointer gets the turn. The
        // point is already in screen coordinates, like GetWindowRect.
        CWnd* panes[] = {&m_view->GetCompanyPane().GetRows(), &m_view->GetItemPane()};
        for (CWnd* pane : panes) {
            if (!pane->IsWindow() || !pane->IsWindowVisible()) continue;
            CRect rect;
            pane->GetWindowRect(&rect);
            if (!rect.PtInRect(point)) continue;
            pane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(flags, static_cast<WORD>(delta)),
                              MAKELPARAM(point.x, point.y));
            break;
        }
    }
    // The base handler still runs whether or not a pane received the turn.
    return CFrameWnd::OnMouseWheel(flags, delta, point);
}

}  // namespace judge
