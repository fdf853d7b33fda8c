// The start of a game: the start choice, the map file, the set-up, the game
// window with the founding phase of a new game, the opening text, or the
// resumption of a loaded game.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "dialogs/DlgInputNetworkIP.h"
#include "dialogs/DlgInputSetting.h"
#include "network/NetFounding.h"
#include "dialogs/DlgSelectMapFile.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/InputStartDlg.h"
#include "dialogs/ShowEPWnd.h"
#include "game/MonthChain.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "network/NetSession.h"
#include "platform/net/LocalHost.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/MercavoIds.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"
#include "shell/TestScript.h"
#include "shell/VView.h"

namespace {

constexpr UINT kConnectTimer = 100;
constexpr int kStartMusic = 0;
constexpr int kNetworkWait = 5;
constexpr int kComputerGameWait = 3;
constexpr const char* kNoMapFileText = "Unexisting map data file.";
// The game lengths a new game offers; the data files carry none.
constexpr std::array<int, 3> kYearChoices = {10, 20, 30};
// "Set-up error of the area display window", as the game has always said
// it (half-width katakana).
constexpr const char* kLayoutErrorText = "地区表示ｳｨﾝﾄﾞｳの設定ｴﾗｰ";

// Tests shorten a game: MERCAVO_SETUP_YEARS (1..100) is the only length
// offered.
std::array<int, 3> YearChoices() {
    const char* env = std::getenv("MERCAVO_SETUP_YEARS");
    const int years = env ? std::atoi(env) : 0;
    if (years >= 1 && years <= 100) return {years, 0, 0};
    return kYearChoices;
}

}  // namespace

// ---------------------------------------------------------------- 0x572

void CMainFrame::OnStartGame() {
    KillTimer(kConnectTimer);
    // A session that the start-up follows is closed: nothing of it stays on
    // the screen or waits for the next.
    ForgetNetworkSession();
    bool started = true;
    if (m_doc && !m_doc->IsLoadedGame() && m_startChoicePending) {
        m_startChoicePending = 0;
        PlayMusic(kStartMusic);
        started = RunStartChoice();
    }
    if (started && m_doc && !m_doc->IsLoadedGame()) started = RunSetUp();
    if (!started || !m_doc) {
        CloseProgram();
        return;
    }
    if (m_frameState.IsNetworkGame() && !m_doc->IsLoadedGame()) {
        // The handshake goes on from here: the host listens and joins its
        // own game, a client joins its host. A session that cannot open
        // says so and goes on itself.
        OpenNetwork();
        return;
    }
    PostMessage(WM_GAME_WINDOW, 0, 0);
}

bool CMainFrame::RunStartChoice() {
    CInputStartDlg start([] {
        std::string path;
        CTarvoApp* app = CTarvoApp::Get();
        // Only a saved game that exists is taken: the file dialog refuses
        // any other name and stays open.
        return app &&
               app->DoPromptFileName(path, mercavo_ids::kFileOpen, OFN_FILEMUSTEXIST, true) &&
               app->OpenDocumentFile(path);
    });
    start.DoModal();
    if (!start.IsChosen()) return false;
    if (!start.GetChoice()) {
        m_doc->SetLoadedGame(true);
        return true;
    }
    std::vector<std::string> maps;
    if (!ListMapFiles(maps)) {
        ShowMessageBox(kNoMapFileText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    int chosen = 0;
    if (maps.size() > 1) {
        CDlgSelectMapFile select(this);
        select.SetFileNames(maps);
        select.DoModal();
        chosen = select.GetChosen();
        if (chosen < 0 || chosen >= static_cast<int>(maps.size())) return false;
    }
    // A single file is loaded by its own name, whatever it is called.
    return m_doc->PrepareNewGame(maps[static_cast<size_t>(chosen)]) == 1;
}

bool CMainFrame::RunSetUp() {
    CDlgInputSetting setting(this);
    setting.InitFromDocument(m_doc->CompanyCount(), YearChoices());
    if (setting.DoModal() == IDCANCEL || !setting.IsCompleted()) return false;
    m_frameState.SetNetworkRoles(setting.IsNetworkGame(), setting.IsHost(),
                                 setting.IsObserver());
    if (setting.IsNetworkGame()) {
        GetNetSession().SetHostAddress(setting.GetAddress());
        if (setting.IsResume()) {
            SetNetPassword(setting.GetPassword());
            SetNetResuming(1);
        }
        m_doc->SetWaitTime(kNetworkWait);
        if (!setting.IsHost()) return true;
    }
    m_doc->SetGameYears(setting.GetYears());
    if (setting.GetPlayers() == 0) m_doc->SetWaitTime(kComputerGameWait);
    m_doc->SetEnterpriseCount(setting.GetMaxPlayers());
    if (!m_doc->SetPlayerCount(setting.GetPlayers(), 1)) return false;
    m_playCountAtStart = setting.GetPlayers();
    m_role2AtStart = setting.GetObservers();
    ApplyPlayerPages(setting);
    return true;
}

// The players' companies take the names and colours of their pages: every
// page at this machine, or in network play the host's own (none when it
// only watches).
void CMainFrame::ApplyPlayerPages(const CDlgInputSetting& setting) {
    int companies = setting.GetPlayers();
    if (setting.IsNetworkGame()) companies = setting.IsObserver() ? 0 : 1;
    companies = std::min(companies, setting.GetRowCount());
    for (int i = 0; i < companies; ++i) {
        CEnterprise* company = m_doc->GetEnterprise(i);
        if (!company) break;
        const CSettingPlayer& row = setting.GetRow(i);
        company->SetName(row.companyName);
        company->SetPresidentName(row.playerName);
        company->SetColor(row.colour);
    }
    if (setting.IsNetworkGame() && setting.GetRowCount() > 0)
        m_frameState.SetPlayerName(setting.GetRow(0).playerName);
}

// ---------------------------------------------------------------- 0x573

void CMainFrame::OpenGameWindow() {
    // A game saved at its end has no month left for anyone to play: a
    // network game too goes to the judgment on this machine alone, without
    // the lobby of a resumed game (nobody is there to take part).
    if (IsOpenedAtEnd() && m_frameState.IsNetworkGame()) m_frameState.SetNetworkRoles(0, 0, 0);
    // A view without its panes cannot show the game: the program closes
    // without going on to the founding.
    if (!m_view || m_view->CreatePanes() != 1) {
        ShowMessageBox(kLayoutErrorText, MB_OK | MB_ICONEXCLAMATION);
        CloseProgram();
        return;
    }
    EnableInput(0);
    const bool loaded = m_doc->IsLoadedGame();
    if (loaded) {
        PostMessage(WM_GAME_OPENED, 0, 0);
    } else if (!m_frameState.IsNetworkGame() || m_frameState.IsNetworkHost()) {
        if (!m_doc->SetupEnterprises()) {
            CloseProgram();
            return;
        }
        // The participants take their companies and get the prepared
        // companies (the computer's names, funds and areas among them);
        // the set-up follows once the founding window has drawn the
        // candidates.
        if (m_frameState.IsNetworkGame()) {
            // A player lost since "Start" leaves a seat nobody takes: the
            // computer plays its company.
            const int seated = GetNetFounding().StartNetworkGame();
            for (int c = seated; c < m_doc->CompanyCount(); ++c)
                if (m_doc->IsHumanPlayed(c)) m_doc->GiveCompanyToComputer(c, 0);
            SendAllGameData(-1);
        }
    }
    m_playCountAtStart = m_doc->GetPlayState();
    // A resumed game admitted at its set-up the observers its list names,
    // present or not: they are the seats its lobby waits for.
    if (loaded) m_role2AtStart = CountListedObservers();
    if (m_frameState.IsNetworkGame()) {
        if (!loaded) SetSessionState(1);
        ShowNetworkWindow();
    }
    RestorePlacement();
    RefreshAfterOpen();
    RecalcLayout();
    if (!loaded) SetUpFounding();
    if (!loaded && m_frameState.IsNetworkGame() && m_frameState.IsNetworkHost())
        GetNetFounding().SendGameSetup();
    UpdateWindow();
}

void CMainFrame::SetUpFounding() {
    ShowControlBar(&m_toolBar, FALSE);
    ShowControlBar(&m_statusBar, FALSE);
    if (m_view) m_view->ShowWindow(SW_HIDE);
    CRect client;
    GetClientRect(&client);
    m_establishWnd = std::make_unique<CEstablishWnd>(*m_doc);
    m_establishWnd->SetProfile(&GetProfile());
    // A client's candidates come from its host with the game set-up.
    const bool drives = !m_frameState.IsNetworkGame() || m_frameState.IsNetworkHost();
    if (drives && !m_establishWnd->BuildCandidateList()) MessageBeep(0);
    if (!drives) m_establishWnd->GetPhase().SetCandidateList(GetNetFoundingCandidates());
    // A network seat edits its own company's schedule; a local game's
    // players edit theirs one after the other from the first.
    if (m_frameState.IsNetworkGame() && GetSeatCompany() >= 0)
        m_establishWnd->SetEditingPlayer(GetSeatCompany());
    if (!m_establishWnd->Open(this, client)) {
        MessageBeep(0);
        m_establishWnd.reset();
        return;
    }
    EnableInput(0);
    // The companies are presented first; the list's "OK" goes on.
    m_companyListWnd = std::make_unique<CShowEPWnd>([this] { BeginFoundingPhase(); });
    const bool listShown = m_companyListWnd->Open(this, m_doc->CompanyCount()) != FALSE;
    if (!listShown) {
        MessageBeep(0);
        m_companyListWnd.reset();
    }
    SetFoundingPhase(1);
    StopMusic(1);
    if (m_frameState.IsNetworkGame() && m_frameState.IsNetworkHost()) MarkPlayerBusy(-1);
    if (!listShown) BeginFoundingPhase();
}

void CMainFrame::BeginFoundingPhase() {
    if (m_establishWnd) m_establishWnd->GetLogo().StartAnimation(CEstablishWnd::kLogoPeriodMs);
    StopMusic(1);
    if (m_frameState.IsNetworkGame()) {
        AnnounceFounding();
        ShowNetworkWindow();
        if (m_frameState.IsNetworkHost()) RunLobbyStep();
    } else {
        // The founding goes on whether or not a close came during the
        // text: the close has been posted and asks its own question.
        ShowOpeningText(0);
        m_chainStopped = 0;
    }
    const bool drives = !m_frameState.IsNetworkGame() || m_frameState.IsNetworkHost();
    if (m_doc && m_doc->GetPlayState() == 0 && drives && m_establishWnd) {
        m_establishWnd->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    }
    PlayMusic(1);
    if (m_establishWnd && !(m_frameState.IsNetworkGame() && m_frameState.IsObserver())) {
        m_establishWnd->EnableWindow(TRUE);
    }
}

// ---------------------------------------------------------------- 0x504

void CMainFrame::OnGameOpened() {
    ShowControlBar(&m_toolBar, m_options.toolBar ? TRUE : FALSE);
    ShowControlBar(&m_statusBar, m_options.statusBar ? TRUE : FALSE);
    SetFoundingPhase(0);
    if (m_establishWnd) {
        m_establishWnd->DestroyWindow();
        m_establishWnd.reset();
    }
    if (m_companyListWnd) {
        m_companyListWnd->DestroyWindow();
        m_companyListWnd.reset();
    }
    // A new game is in no file yet. An opened game is as its file holds it
    // until something saved in it changes: closing it untouched asks
    // nothing.
    if (!m_doc->IsLoadedGame()) m_doc->SetModifiedFlag(true);
    if (m_view) {
        m_view->ShowWindow(SW_SHOW);
        m_view->EnableWindow(FALSE);
    }
    RecalcLayout();
    if (m_view) {
        m_view->GetMapSelectWnd().ResetButtons();
        m_view->ShowTurnCompany(-1);
    }
    RefreshInfoPanels();
    ShowWindow(SW_SHOW);
    UpdateWindow();
    OnUpdateFrameTitle();
    StopMusic(1);
    int next = ePHASE_MONTH_START;
    m_openedAtEnd = 0;
    if (IsOpenedAtEnd()) {
        // A game saved at its end has no month left: it goes to the
        // judgment again.
        next = ePHASE_GAME_END;
        m_openedAtEnd = 1;
    } else if (m_doc->IsLoadedGame()) {
        next = ePHASE_OPERATIONS;
        if (m_frameState.IsNetworkGame()) {
            next = WM_HOST_ADDRESS;
            if (m_frameState.IsNetworkHost()) PlayMusic(kStartMusic);
        }
    } else if (!m_frameState.IsNetworkGame()) {
        m_resumePhase = ePHASE_MONTH_START;
        if (ShowOpeningText(1)) return;
    }
    if (m_view) {
        m_view->GetMapSelectWnd().GetLogo().StartAnimation(kOpenedLogoPeriodMs);
        m_view->EnableWindow(TRUE);
        // The frame's view takes the keyboard, so that Tab leads from it
        // into its panes.
        m_view->SetFocus();
    }
    const bool newNetworkGame = m_frameState.IsNetworkGame() && !m_doc->IsLoadedGame();
    if (newNetworkGame && m_frameState.IsNetworkHost()) EndNetworkFounding();
    // An unattended test run may end here with the founded game saved.
    if (newNetworkGame && CTestScript::EndAfterFounding(*this)) return;
    const bool drives = !m_frameState.IsNetworkGame() || m_frameState.IsNetworkHost();
    if (drives) PostMessage(static_cast<UINT>(next), 0, 0);
}

bool CMainFrame::IsOpenedAtEnd() const {
    return m_doc && m_doc->IsLoadedGame() && m_doc->GetYear() >= m_doc->GetGameYears();
}

// ---------------------------------------------------------------- 0x575

void CMainFrame::EnterHostAddress() {
    CDlgInputNetworkIP prompt(this);
    prompt.SetAddress(CLocalHost::GetAddress());
    prompt.DoModal();
    GetNetSession().SetHostAddress(prompt.GetAddress());
    SetNetPassword(prompt.GetSecondText());
    // A saved network game opens the lobby of a resumed game: its
    // participants come back with their personal codes.
    const bool loaded = m_doc && m_doc->IsLoadedGame();
    SetSessionState(loaded ? CFrameState::kLoadedSessionState : 0);
    OpenNetwork();
}

// ---------------------------------------------------------------- File Open

void CMainFrame::ResumeOpenedGame() {
    m_humanTurnOpen = 0;
    m_doc->SetLoadedGame(true);
    RefreshAfterOpen();
    PostMessage(WM_GAME_OPENED, 0, 0);
}
