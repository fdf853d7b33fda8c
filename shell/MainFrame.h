#pragma once
// The game's main window: menu bar, tool bar and status bar around the main
// view. It reads the options before its window exists and writes them back
// when it closes, makes the application's drawing resources when it is
// created, keeps the frame's part of the saved game, shows load errors and
// the status texts of the map interaction modes, plays music and effects,
// and is the frame service of the records and the frame the main view asks.
//
// Topic files: MainFrame.cpp (creation, close, commands, messages),
// MainFrameModes.cpp (title, load errors, mode texts, map modes),
// MainFrameServices.cpp (the frame service and the sound),
// MainFrameNetwork.cpp (network play), MainFrameChain*.cpp (the turn
// driver and the start sequence), MainFrameNetPhase*.cpp (the network
// operations phase and the player table), MainFrameCommands*.cpp (the menu
// commands and their enabling rules).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DlgInputEnterprise.h"
#include "network/NetworkWnd.h"
#include "game/NetDocState.h"
#include "model/FrameState.h"
#include "model/NetRecordBytes.h"
#include "model/NetPlayerTable.h"
#include "model/OptionData.h"
#include "model/services/FrameService.h"
#include "platform/ui/FrameWnd.h"
#include "views/MyStatusBar.h"
#include "shell/MainBar.h"
#include "shell/ViewFrame.h"

class CBaseDialog;
class CDialog;
class CDlgInputSetting;
class CCmdSet;
class CEnterprise;
class CEstablishWnd;
class CExplainWnd;
class CShowEPWnd;
class CFileDialog;
class COptionDlg;
class CMonthChain;
class CFrameNetLink;
class CFrameLobbyLink;
class CNetLobby;
class CNetSessionControl;
class CNetFounding;
class CFrameFoundingLink;
class CFrameScreenLink;
class CFrameTurnLink;
class CNetTurn;
class CNetQuestions;
class CFrameQuestionLink;
class CNetActions;
class CFrameActionLink;
class CMapDrawWnd;
class CFrameSound;
class CNetSession;
class CVDoc;
class CVView;
// Used by the menu commands.
struct SCommandState;

class CMainFrame : public CFrameWnd, public CDetachedFrameService, public IViewFrame {
public:
    // Private messages: the start of the game (posted by the application).
    static constexpr UINT WM_START_GAME = 0x572;
    static constexpr UINT kModeTextIds[11] = {50000, 50100, 50101, 50010, 50110, 50020,
                                              50030, 50040, 50041, 50040, 50041};
    static constexpr int kChangeFlagCount = 10;
    static constexpr const char* kPlacementKey = "MainWindow";
    static constexpr const char* kBarStateSection = "ToolBars";
    static constexpr const char* kFoundingTitle = "-Preparing company setup";
    static constexpr const char* kStartFailedText = "The game cannot start.";
    static constexpr const char* kReadyText = "Please follow operation instructions.";
    static constexpr const char* kPopupClass = "VELMO_3DFaceWindow";
    // The logo's frame steps: while the player gives orders, and from the
    // opening of a game until then.
    static constexpr UINT kInputLogoPeriodMs = 300;
    static constexpr UINT kOpenedLogoPeriodMs = 500;
    // The music situation of a player's operations.
    static constexpr int kOperationsMusic = 3;
    // Session states: 4 the game runs, 5 it ends in the judgment.
    static constexpr int kRunningSessionState = 4;
    static constexpr int kJudgmentSessionState = 5;
    // Choice slot 0 holds the structure type to build; -1 a demolition.
    static constexpr int kStructureSlot = 0;

    CMainFrame();
    ~CMainFrame() override;

    // Reads the options before the window is made (the framework's
    // PreCreateWindow step).
    void ReadOptions();
    // The document and the view the frame works with.
    void AttachDocument(CVDoc* doc, CVView* view);
    CFrameState& GetFrameState() { return m_frameState; }
    COptionData& GetOptions() { return m_options; }
    CFrameSound* GetSound() { return m_sound.get(); }
    CMainBar& GetToolBar() { return m_toolBar; }
    CStatusBar& GetStatusBarWnd() { return m_statusBar; }

    // ---- title, errors, status texts
    static std::string TitleText(int foundingPhase);
    void OnUpdateFrameTitle();
    // "Insufficient memory.  Game unplayable." (1), "Unavailable file.\n
    // Different file version." (2), "Incorrect file contents." (3), "Error."
    void ShowLoadError(int code);
    // The saved game at path was not loaded: the box names it, says why in
    // words and, for the codes above, adds their text.
    void ShowLoadError(int code, const std::string& path);
    // A picture strip of the map could not be made when it was first drawn:
    // once, after the paint that found it, the box a load that could not
    // make it showed ("Error."), and the game closes, as it cannot be
    // played without its pictures.
    void ReportMapPicturesFailed();
    // The string id of a map interaction mode's status text (0..10); the
    // mode-0 text for any other.
    static UINT ModeTextId(int mode);
    void UpdateModeText();
    void SetStatusText(const std::string& text);
    // After a game file was opened: the menu, the map set-up, the panes
    // refreshed; input is disabled. A failed map set-up shows load error 1
    // and ends the program.
    void RefreshAfterOpen();

    // ---- map interaction modes and the order code's choice slots
    void BeginMapMode(int mode);
    void SetMapPickMode(int pick, int cx, int cy) override;
    int GetPickFlag() const override { return m_pickFlag; }
    // 1 when the slot's value changed; 0 when not or for a slot outside 0..9.
    int SetChangeFlag(int index, int value);
    int GetChangeFlag(int index) const;
    void EnableInput(int enable) override;
    int IsInputEnabled() const override { return m_inputEnabled; }
    void SetFoundingPhase(int flag);

    // ---- music and effects (the frame's player)
    int PlayMusic(int situation, int restart = 0) override;
    int PlayMusicFile(int file, int restart = 0);
    void StopMusic(int clear);

    // ---- the game start (0x572): the start choice and the set-up
    void OnStartGame();

    // ---- network play: the session the frame owns does the work
    CVDoc* GetDocument() const { return m_doc; }
    // The map window of the main view; nullptr without a view.
    CMapDrawWnd* GetMapDrawWnd();
    // Made on first use.
    CNetSession& GetNetSession();
    // The lobby and chat of the session (made with it).
    CNetLobby& GetNetLobby();
    // Ready flags, sound cues, screen changes and the waits for answers.
    CNetSessionControl& GetNetControl();
    // As host tells every player to repaint the area's button (600 00/003).
    void SendRedrawListItem(int area) override;
    CNetworkWnd& GetNetworkWnd() { return m_networkWnd; }
    // A client that joins a resumed game (the set-up's resume choice).
    int IsNetResuming() const { return m_netResuming; }
    void SetNetResuming(int flag) { m_netResuming = flag; }
    // The founding window while the phase runs; nullptr otherwise.
    CEstablishWnd* GetEstablishWnd();
    // A client's founding phase ends when the host's does.
    void EndFoundingByNetwork();
    // The networked set-up and founding records.
    CNetFounding& GetNetFounding();
    // The turn records: input phases, orders and the hand-over to the
    // judgment (MainFrameNetTurn.cpp).
    CNetTurn& GetNetTurn();
    // The questions to remote players and their answers.
    CNetQuestions& GetNetQuestions();
    // A state record from the host (class 300) taken into this seat's game.
    void OnStateRecord(const NetRecordBytes& record);
    // The receiver of the game actions (class 400 outside the orders).
    CNetActions& GetNetActions();
    // A client's input phase opens (500 00/000).
    void OnMonthStart();
    // The input ends now (40/000, or the host's own forced end).
    void OnEndOfInput();
    // 0 while some participant is not ready; posts 0x576 once a phase.
    int CheckAllInputDone();
    // An order given at this machine or received by the host, queued for
    // the player (-1: this program's own); notOwn: received.
    void StorePlayerCmdSet(const CCmdSet& order, int player, int notOwn);
    // A client goes to the judgment (50/000).
    void OnGoToJudgment();
    // The host's map area step, as a status text everywhere.
    void AnnounceAreaStep(int area) override;
    void AnnounceCompanyStep(int company) override;
    void AnnounceDirectorStep(int position) override;
    static constexpr UINT_PTR kFoundingTimerId = 101;
    // The host's limit on the participants' founding schedules.
    static constexpr int kFoundingLimitMs = 40000;
    // The candidates a client's founding window shows: the host's.
    std::vector<int> GetNetFoundingCandidates();
    // Timer 101: the seats that have not sent their schedules complete them
    // as they stand. True when the message was that timer.
    bool OnFoundingTimer(UINT message, WPARAM wParam);
    // The host tells the participants that the founding is over (13/000),
    // after everything the founding sent them.
    void EndNetworkFounding();
    // The session's frame calls that the lobby answers.
    void OnAllChannelsConnected();
    void OnNetParticipantRemoved(int playerNumber);
    void StepNetworkLamp(int direction);
    // A line of the network log, also on standard error, where an
    // unattended run keeps it.
    void AddNetworkLine(const std::string& text, int colour);
    bool OpenNetwork();
    void CloseNetwork();
    // The start-up begins again after a session closed: the network window
    // hides and keeps nothing of that session for the next one.
    void ForgetNetworkSession();
    bool SendToPlayer(int playerNumber, const std::string& record, bool markBusy);
    bool SendDirectToPlayer(int playerNumber, const std::string& record);
    void SendToAll(const std::string& record, bool markBusy);
    bool WaitPlayerChannelFree(int playerNumber);
    bool WaitChannelsFree();
    // 0 new game before the start .. 5 game ending (see NetFrameService.h).
    void SetSessionState(int state) { m_sessionState = state; }
    int GetSessionState() const { return m_sessionState; }
    // Set when the user closes the program inside a pumping wait; nothing
    // is sent over the network any more.
    bool IsCloseRequested() const { return m_closeRequested != 0; }

    // ---- IViewFrame
    int GetMapMode() const override { return m_mapMode; }
    void EndMapPick(int force) override;
    int IsFoundingPhase() const override { return m_foundingPhase; }
    void ShowNetworkWindow() override;
    CProfile& GetProfile() override;
    double GetMapDrawRate() const override { return m_options.mapDrawRate; }
    void GetMapColors(COLORREF& top, COLORREF& bottom) const override {
        top = static_cast<COLORREF>(m_options.mapBkColor);
        bottom = static_cast<COLORREF>(m_options.mapBkColor2);
    }

    // ---- IFrameService
    void SetPumping(int flag) override { m_pumping = flag; }
    int CheckCloseRequest() override;
    bool PumpOneMessage(int maxWaitMs) override;
    void DrainPendingMessages() override;
    bool WasKeyPressed(int key) override;
    int ShowMessageBox(const std::string& text, unsigned style) override;
    void ShowWaitBox(int show) override;
    // The wait box while it is shown; nullptr otherwise.
    CDialog* GetWaitBox() const { return m_waitBox.get(); }
    void Beep() override;
    void RefreshInfoPanels() override;
    void AddInfoMessage(const std::string& text) override;
    // An information log line without the scrolling in (see CInfoWnd).
    void AddInfoMessageAtOnce(const std::string& text);
    void AddInfoHeading(int company) override;
    void PlayEffect(int effect) override;
    int GetShownArea() override;
    void RebuildMap() override;
    void DrawMapCell(int x, int y) override;
    void RefreshAreaButton(int area) override;
    void ScrollAreaButtonsToFirst() override;
    void OnCompanyRemoved(int company, int ownReleased) override;
    void OnCompanyAdded() override;

    // ---- turn driver, start sequence and frame services
    // Private messages of the start (0x572 is WM_START_GAME); the month's
    // messages carry the month chain's phase numbers.
    static constexpr UINT WM_GAME_WINDOW = 0x573;
    static constexpr UINT WM_GAME_OPENED = 0x504;
    static constexpr UINT WM_HOST_ADDRESS = 0x575;
    static constexpr UINT WM_NET_TRANSFER = 0x577;
    static constexpr UINT WM_NET_OPERATIONS = 0x574;
    static constexpr UINT WM_APPLY_ORDERS = 0x576;
    static constexpr UINT WM_PICTURES_FAILED = 0x578;
    static constexpr const char* kBackupFile = "BACKUP.MQD";
    static constexpr const char* kJudgmentFile = "QORDIN.mqd";
    static constexpr const char* kJudgmentProgram = "qordin";
    // Ends the turn of the company that moves now (End Operations, a
    // computer company's month, a company on strike).
    void EndTurn();
    // 1 while the company played at this seat is in its operations phase.
    int IsHumanTurnOpen() const { return m_humanTurnOpen; }
    // True while no chain message is outstanding: before the first month
    // of this run, or in a human company's operations phase with input
    // enabled. File Open and the recent files wait for it.
    bool IsChainIdle() const;
    // Turns the map to the company's home area when it has exactly one
    // area where it is established.
    void ShowHomeArea(int company);
    // The drain between two phases: dispatches everything queued, keeps
    // next as the phase to resume with, and answers CheckCloseRequest.
    int PumpAndCheck(int next);
    // The phase the month goes on with after a declined close; 0 none.
    int GetResumePhase() const { return m_resumePhase; }
    // Input together with the main view.
    void EnableInputAndView(int enable);
    // The explanation text set kind (0 the introduction, 1 the opening)
    // over the game window; 1 when a close was asked for meanwhile (it has
    // been posted).
    int ShowOpeningText(int kind);
    // The company list is done with: the introduction, then the founding.
    void BeginFoundingPhase();
    // A game opened from the File menu goes on where it was saved: the turn
    // of the company at this seat ends unplayed.
    void ResumeOpenedGame();
    // The pop-up of the opening and introduction texts; nullptr until the
    // frame's window exists.
    CExplainWnd* GetExplainWnd();
    // Appends the names of the program folder's "*.mqm" files in name
    // order; 1 when the list holds a name afterwards.
    static int ListMapFiles(std::vector<std::string>& list);
    // The game's end: the judgment data file and the judgment program.
    bool SaveJudgmentData();
    bool StartJudgmentProgram();
    // The judgment data file was not written: the person may save the
    // finished game under a name of his own before the program closes.
    void KeepFinishedGame();
    static constexpr const char* kKeepFinishedGameQuestion =
        "The finished game could not be kept for the judgment.\n"
        "Save it under another name before MERCAVO closes?";
    // The game closes itself: nothing more is asked.
    void CloseProgram();
    // Tests watch the chain: called with every chain message as it
    // arrives (also one that the gate below then drops).
    void SetChainTrace(std::function<void(UINT)> trace) { m_chainTrace = std::move(trace); }
    // Tests watch what the frame asks of its player and of the network:
    // "music" (situation), "music file", "effect", "game data" and "game
    // start" (player id), each as it is asked.
    void SetCallTrace(std::function<void(const std::string&, int)> trace) {
        m_callTrace = std::move(trace);
    }
    // A client that asks for the running game waits for the next
    // transfer (0x577). Until then his program holds the game's records
    // back: he counts as awaiting the game data, asked and awaited nowhere.
    void AddWaitingClient(int player);
    bool IsWaitingClient(int player) const;
    // A player lost during the running game: the next transfer asks the
    // host whether to go on without him.
    void NoteParticipantLost() { m_rejoin = 1; }
    static constexpr const char* kContinueGameText = "Continue game.";
    // Tests hold the start or the month: a chain message the gate refuses
    // is dropped unhandled. nullptr lets every message run.
    static void SetChainGate(std::function<bool(UINT)> gate);
    // Benchmarks learn when the month chain itself starts (begin true) and
    // ends each phase, so that what the frame adds can be told apart from
    // the game's own work. nullptr stops the calls.
    static void SetPhaseTimer(std::function<void(int phase, bool begin)> timer);
    // Frame-service flags of the close and the saves.
    int IsPumping() const override { return m_pumping; }
    void SetCloseRequest(int flag) override { m_closeRequested = flag; }
    int IsClosing() const override { return m_closing; }
    void SetClosing(int flag) override { m_closing = flag; }
    void ResumeAfterDeclinedClose() override;
    int CanSaveNow() override;
    int IsAutoSaving() const override { return m_autoSaving; }
    void SetAutoSaving(int flag) override { m_autoSaving = flag; }
    bool PromptSaveName(std::string& name) override;
    // Every failed save is told, except a monthly backup's once it has been.
    void ReportSaveFailure(const std::string& text) override;
    void ContinueMonth() override;
    // A client's answer to the host's home-field question: the site.
    void SendStadiumAnswer(int area, CCellPoint cell) override;
    // What the rules ask of the map window and the player's picks.
    void HandleLostStructures(CMapDoc& map, int area,
                              const std::vector<CCellPoint>& anchors) override;
    bool SelectAreaButton(int area) override;
    // As host sends every company's per-area records to every player.
    void SendAllCompanyFigures() override;
    void SendPlayEffect(int effect) override;
    void SendShowArea(int area) override;
    void SendMapRectRedraw(int area, int x1, int y1, int x2, int y2, int rebuild,
                           int cellFlag) override;
    int GetShownLeague() override { return m_shownLeague; }
    void SetShownLeague(int league) override { m_shownLeague = league; }
    // Network calls of the chain and the start; each acts only in a network
    // game, and the network play fills them in.
    void AnnouncePhase(int phase);
    void SendPlayMusic(int situation, int restart);
    void SendRefreshInfo();
    void MarkPlayerBusy(int player);
    void SendMonthStart();
    // Tests: the game as this seat holds it at an input phase's start, kept
    // in the folder MERCAVO_TEST_SAVE_DIR names (nothing without it).
    void SaveInputPhaseGame();
    void CompanyInputDone(int company);
    void SendInputDone();
    void ForceEndOfInput();
    void ClearTurnOrders();
    void SendAllGameData(int player);
    bool WriteNetworkInfo();
    void SendGoToJudgment();
    void AnnounceFounding();
    void RunLobbyStep();

    // ---- network operations phase and player table
    // Sent by the turn limit while this seat's orders are incomplete.
    static constexpr UINT WM_FORCE_END_INPUT = 0x62C;
    static constexpr UINT_PTR kConnectTimerId = 100;
    static constexpr UINT_PTR kTurnLimitTimerId = 102;
    static constexpr int kTurnLimitSeconds = 60;
    // 1 while saving is not allowed in a network game: from the orders this
    // seat has sent until its next operations phase opens.
    int IsSaveBlocked() const { return m_saveBlocked; }
    void SetSaveBlocked(int flag) { m_saveBlocked = flag; }
    // The network operations message: every player busy, the network
    // window shown, the turn limit started, and this seat's phase opened.
    void RunNetworkOperations();
    // Opens this seat's operations phase of a network month. A seat without
    // an own entry or company acts as an observer.
    void BeginNetworkOperations();
    void ClearAllLeagueProposals();
    // Carries out the orders received for the company this month.
    void ExecuteCmdSet(int company);
    // The network layer's side of an order handed on (filled by the network
    // play).
    void SendCmdSet(const CCmdSet& order, int company);
    // A received team purchase that the team's owner must agree to first
    // (filled by the network play).
    void ProposeProTeamPurchase(int company, int league, int team, int result, int price);
    // The end of a seat's turn by the time limit: the orders count as
    // complete and End Operations is posted.
    void ForceEndTurn();
    int IsOrdersComplete() const { return m_ordersComplete; }
    void SetOrdersComplete(int flag) { m_ordersComplete = flag; }
    // Set when the time limit ended this seat's turn.
    int IsForcedEnd() const { return m_forcedEnd; }
    // The company of the order being handed on; empty otherwise.
    const std::vector<int>& GetCurrentOrder() const { return m_currentOrder; }

    // The network window: the shown flag becomes its inverse when toggle is
    // non-zero, else show; nothing outside a network game.
    void ShowNetworkWindow(int toggle, int show, int refresh);
    // F2 shows and hides the network window in every network game, also
    // while the menus are greyed (another's turn, an observer's seat).
    BOOL PreTranslateMessage(MSG* msg) override;
    int IsNetworkWindowShown() const { return m_networkWndShown; }
    // The company detail entry of a network client, hidden until the
    // network play shows it.
    CDlgInputEnterprise& GetEnterpriseDlg() { return m_enterpriseDlg; }
    // The observers the host admitted at the set-up.
    int GetAdmittedObservers() const { return m_role2AtStart; }
    // The players and observers a network game starts with: the monthly
    // backup is made while the same take part.
    void SetCountsAtStart(int players, int observers) {
        m_playCountAtStart = players;
        m_role2AtStart = observers;
    }
    void UpdateNetworkWindowTitle();
    // "MERCAVO-NETWORK", a client's password when it has one, the host.
    static std::string NetworkWindowTitle(bool host, const std::string& password,
                                          const std::string& hostAddress);
    void SetNetPassword(const std::string& password) { m_netPassword = password; }
    const std::string& GetNetPassword() const { return m_netPassword; }

    // The player table (its accessors check every index and channel).
    CNetPlayerTable& GetNetPlayers() { return m_netPlayers; }
    int AddNetPlayer(int id, const std::string& name, const std::string& companyName, int colour,
                     const std::string& login, int role, int self) {
        return m_netPlayers.AddNetPlayer(id, name, companyName, colour, login, role, self);
    }
    // On the host with closeSockets set, the entry's sockets are closed.
    int RemoveNetPlayer(int id, int closeSockets);
    int FindNetPlayerById(int id) const { return m_netPlayers.FindNetPlayerById(id); }
    int FindSelfNetPlayer() const { return m_netPlayers.FindSelfNetPlayer(); }
    int CountNetPlayersByRole(int role) const { return m_netPlayers.CountNetPlayersByRole(role); }
    int CountBusyNetPlayers() const { return m_netPlayers.CountBusyNetPlayers(); }
    int IsAwaitingGameData(int id) const { return m_netPlayers.IsAwaitingGameData(id); }
    int GetNetPlayerCompany(int i) const { return m_netPlayers.GetNetPlayerCompany(i); }
    int GetNetPlayerId(int i) const { return m_netPlayers.GetNetPlayerId(i); }
    int GetNetPlayerRole(int i) const { return m_netPlayers.GetNetPlayerRole(i); }
    std::string GetNetPlayerName(int i) const { return m_netPlayers.GetNetPlayerName(i); }
    int IsNetPlayerSelf(int i) const { return m_netPlayers.IsNetPlayerSelf(i); }
    int IsNetPlayerReady(int i) const { return m_netPlayers.IsNetPlayerReady(i); }
    void SetNetPlayerReady(int i, int flag) { m_netPlayers.SetNetPlayerReady(i, flag); }
    // A company left the game: its player becomes an observer (this seat's
    // own included) and the later companies' entries move down by one.
    void ReleaseCompanyOfNetPlayer(int company);
    // A network game and not its host.
    int IsNetworkClient() const;
    // Session state 0 or 3.
    int IsSessionIdle() const { return m_sessionState == 0 || m_sessionState == 3; }
    // The participants gather: a network game's lobby (session state 0 or
    // 3) while no game data are being sent. Only then does the start strip
    // show and does "Start" start.
    int IsGathering() const {
        return m_frameState.IsNetworkGame() && IsSessionIdle() && !m_netPlayers.IsTransferPending();
    }
    // Advances the send (0) or receive (1) indicator modulo 8; its new value.
    int StepIndicator(int which);

    // ---- menu commands and their enabling rules
    // What the update rules read, taken now.
    SCommandState CollectCommandState();
    // The company played at this seat as the document reads it
    // (CVDoc::GetOwnCompanyIndex); -1 none (an observer, no game, or an
    // index that names no company of the game).
    int GetSeatCompany();
    // A click on the map cell while a pick runs: the pick's order takes it.
    void OnMapPick(CCellPoint cell);
    // The picks' mode and parameters as the order commands read them.
    int GetMapPickMode() override { return m_mapMode; }
    void SetMapMode(int mode) override { BeginMapMode(mode); }
    int GetPickParam(int i) override { return GetChangeFlag(i); }
    int SetPickParam(int i, int value) override { return SetChangeFlag(i, value); }
    CCellPoint GetCursorCell() override;
    void FocusMap() override;
    void MarkCellRect(int x1, int y1, int x2, int y2, int periodMs) override;
    void FlushChangedCells(int redraw) override;
    // The folder of the players' web pages and the game's home page; empty:
    // there is none, and the command is greyed. Set at build time
    // (MERCAVO_WEB_FOLDER, MERCAVO_HOMEPAGE); tests change them.
    static void SetWebFolder(const std::string& folder);
    static const std::string& GetWebFolder();
    static void SetHomepage(const std::string& address);
    static const std::string& GetHomepage();

    // ---- changed cells, map effects and the map window's picks
    // (MainFrameMapMarks.cpp): each goes to the map window; without one the
    // marks are dropped, a wait returns at once and no cell is marked.
    void MarkCellList(const std::vector<CCellPoint>& cells, int periodMs) override;
    void AddCellMarks(const std::vector<CCellPoint>& cells) override;
    void ShowCellChanges(const std::vector<CCellPoint>& cells, int count) override;
    void WaitCellChanges(int count) override;
    int MarkCompanyCells(int company) override;
    void ShakeMap(int strength) override;
    void PickMapCell(CCellPoint cell) override { OnMapPick(cell); }
    void DoAreaPortfolio() override;
    // Shows the shown area's explanation text in a box with an OK button.
    void ShowAreaExplanation() override;

    // The file dialog shown by the application, while it is shown.
    void SetOpenFileDialog(CFileDialog* dialog) { m_fileDialog = dialog; }
    CFileDialog* GetOpenFileDialog() const { return m_fileDialog; }

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnClose() override;
    // The program is ended from outside (CCloseSignals): the settings are
    // written as a close writes them, and nothing is asked.
    void OnEndSession(BOOL ending);
    void OnDestroy() override;
    // The bars and the view, and while the founding phase shows its window,
    // that window over the whole client area.
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnUpdateCommand(CCmdUI* ui) override;
    void OnActivateApp(BOOL active, DWORD threadId) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Message hooks of the topic files: each returns true when it handled
    // the message (result set) or the command.
    bool OnChainMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool OnNetPhaseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool OnMenuCommand(UINT id);
    bool OnUpdateMenuCommand(CCmdUI* ui);

    // ---- private: turn driver, start sequence and frame services
    int m_humanTurnOpen = 0;
    bool IsChainMessage(UINT message) const;
    void RunChainMessage(UINT message);
    void DispatchChainMessage(UINT message);
    void RouteInput(UINT message, WPARAM wParam, LPARAM lParam);
    // The month chain's side of a phase; a phase that throws ends the game
    // with its message.
    int RunPhase(int phase);
    // Drains and posts the next phase (or ends the game).
    void ContinueChain(int next);
    void EndGameEarly();
    void StartMonth();
    void RunElections();
    void RunEvents();
    void RunPreTurn();
    void RunOperations();
    void BeginHumanTurn(int company);
    // After an open: the view shows the area the game was saved showing.
    void ShowSavedArea();
    // The frame's end of a turn once the chain has given the next phase.
    void FinishTurn(int next);
    void RunTaskPhase(int phase);
    void RunSettlement();
    void RunRevenue();
    void AdvanceCalendar();
    void EndGame();
    void TransferToWaitingClients();
    void TransmitToWaitingClients();
    // The host notes which pieces of the state changed since they were sent
    // (a step of the month, a company's orders).
    void NoteNetworkStep();
    // A participant who waits for the running game: the whole game, then
    // its start (MainFrameNetTurn.cpp).
    void TransmitDataTo(int player);
    // The host's last state of every company for the judgment data of its
    // clients: the team holdings and the histories.
    void SendFinalCompanyState();
    void ApplyReceivedOrders();
    void SaveBackup();
    bool IsBackupDue() const;
    int CountRole2Peers() const;
    // Players of the game whose connection is lost (state 3).
    int CountAbsentPlayers() const;
    // The observers a loaded game lists, present or absent.
    int CountListedObservers() const;
    // The start sequence.
    bool RunStartChoice();
    bool RunSetUp();
    void ApplyPlayerPages(const CDlgInputSetting& setting);
    void OpenGameWindow();
    // The opened file is a game saved after its last month.
    bool IsOpenedAtEnd() const;
    void OnGameOpened();
    void EnterHostAddress();
    void SetUpFounding();
    // Where the opening text's pop-up goes, in screen coordinates.
    CRect OpeningTextRect();
    std::unique_ptr<CMonthChain> m_chain;
    std::unique_ptr<CEstablishWnd> m_establishWnd;
    std::unique_ptr<CShowEPWnd> m_companyListWnd;
    std::function<void(UINT)> m_chainTrace;
    std::function<void(const std::string&, int)> m_callTrace;
    void TraceCall(const char* call, int value);
    int m_closing = 0;
    int m_picturesFailed = 0;
    int m_resumePhase = 0;
    // Set when a deferred close stopped the chain: only then does a
    // declined close post the resume phase.
    int m_chainStopped = 0;
    // 1 while a chain message is handled: a close found then stops the
    // chain.
    int m_inPhase = 0;
    int m_autoSaving = 0;
    // While the monthly backup is saved, and whether its failure has been
    // told since it was last written: a disk that stays full is told once.
    bool m_savingBackup = false;
    bool m_backupFailureTold = false;
    // Saves told as failed in this run.
    int m_saveFailuresTold = 0;
    // The opened game was saved at its end: the end's own step is in the
    // file, and the game goes on to the judgment only.
    int m_openedAtEnd = 0;
    // The first month of this run has begun.
    int m_monthsStarted = 0;
    int m_playCountAtStart = 0;
    int m_role2AtStart = 0;
    int m_shownLeague = 0;
    // The start choice is offered once a run: a start after a failed
    // connection goes straight to the set-up.
    int m_startChoicePending = 1;
    int m_rejoin = 0;
    std::vector<int> m_waitingClients;
    // The histories and plans the players hold, as the host last sent them.
    // What the players' copies hold of the state, piece by piece.
    CNetDocState::SMonthSent m_monthSent;

    // ---- private: network operations phase and player table
    // The part of the operations phase after the observer's and the strike's
    // early ends: the notice, the company shown, the sound and the log.
    void OpenPlayerOperations();
    void ShowOperationsNotice();
    // The company played at this seat in a network game; nullptr for an
    // observer and for a seat whose entry or company is gone.
    CEnterprise* OwnNetCompany();
    void OnNetPhaseTimer(UINT_PTR id);
    int m_saveBlocked = 0;
    int m_ordersComplete = 0;
    int m_forcedEnd = 0;
    int m_networkWndShown = 0;
    std::string m_netPassword;
    std::vector<int> m_currentOrder;
    std::array<int, 2> m_indicators{};
    // Over the frame state's peers, which are declared further down: the
    // table keeps a reference and reads nothing while the frame is built.
    CNetPlayerTable m_netPlayers{m_frameState};

    // ---- private: menu commands and their enabling rules
    // Enables or greys every menu of the menu bar but the last (Help).
    void EnableMenuBar(int enable);
    // The command groups of the topic files: true when the id is theirs.
    bool RunFileCommand(UINT id);
    bool RunMapCommand(UINT id);
    bool RunOrderCommand(UINT id);
    bool RunHelpCommand(UINT id);
    // The guard of a player's command: false while no human turn is open;
    // otherwise the current map interaction ends first.
    bool BeginPlayerCommand();
    void SaveGame(bool askForName);
    void EndOperations();
    void ShowAcquiredRealEstate();
    // The mode's status text, and the tool bar's buttons as they are now.
    void ShowMapMode();
    // Starts the pick of the mode (block 1 x 1) unless it was running.
    void TogglePick(int modeBefore, int mode);
    void ChooseConstruction(int modeBefore);
    // Starts the pick of the mode when the company has at least minFunds,
    // else reports the funds short.
    void StartFundedPick(int mode, int minFunds);
    void ShowPartialMap();
    void SetZoom(double rate);
    void SetViewDirection(int direction);
    void ShowProsperity();
    void CursorToCentre();
    void WriteHistoryTexts();
    void SetSalaries();
    void AdjustAdvertisingCost();
    void EditOptions();
    void TakeMapColors(const COptionDlg& dialog);
    void ShowDataAuthors();
    void OpenChatRoom();

    bool CreateBars();
    bool CreatePopups();
    void SavePlacement();
    // The placement, the options and the bars, as a close leaves them.
    void WriteSettingsAtClose();
    void RestorePlacement();
    void ToggleToolBar();
    void ToggleStatusBar();
    void OpenFile();
    // Recent file 0..7 of the File menu.
    void OpenRecentFile(int index);
    // Opens a saved game in place of the one played, once the player has
    // had the chance to save the changes of that one: false when it was not
    // opened.
    bool OpenGameFile(const std::string& path);

    COptionData m_options;
    CFrameState m_frameState;
    std::unique_ptr<CFrameSound> m_sound;
    CMainBar m_toolBar;
    CMyStatusBar m_statusBar;
    // The captioned pop-up of the opening and introduction texts, hidden
    // but while a text runs.
    std::unique_ptr<CExplainWnd> m_openingText;
    std::unique_ptr<CDialog> m_waitBox;
    CNetworkWnd m_networkWnd;
    CDlgInputEnterprise m_enterpriseDlg;
    CVDoc* m_doc = nullptr;
    CVView* m_view = nullptr;
    CFileDialog* m_fileDialog = nullptr;
    int m_foundingPhase = 1;
    int m_inputEnabled = 1;
    int m_mapMode = 0;
    int m_pickFlag = 0;
    int m_pumping = 0;
    int m_closeRequested = 0;
    int m_sessionState = 0;
    std::array<int, kChangeFlagCount> m_changeFlags{};
    std::unique_ptr<CFrameNetLink> m_netLink;
    std::unique_ptr<CNetSession> m_net;
    std::unique_ptr<CFrameLobbyLink> m_lobbyLink;
    std::unique_ptr<CNetLobby> m_lobby;
    std::unique_ptr<CFrameScreenLink> m_screenLink;
    std::unique_ptr<CNetSessionControl> m_control;
    std::unique_ptr<CFrameFoundingLink> m_foundingLink;
    std::unique_ptr<CNetFounding> m_founding;
    std::unique_ptr<CFrameTurnLink> m_turnLink;
    std::unique_ptr<CNetTurn> m_turn;
    std::unique_ptr<CFrameQuestionLink> m_questionLink;
    std::unique_ptr<CNetQuestions> m_questions;
    std::unique_ptr<CFrameActionLink> m_actionLink;
    std::unique_ptr<CNetActions> m_actions;
    int m_netResuming = 0;

    // ---- the open dialog: the innermost modal dialog of the game, which
    // the network's forced end of a turn ends. Each dialog puts back the
    // one it covered when it goes.
public:
    CBaseDialog* GetOpenDialog() const { return m_openDialog; }
    void SetOpenDialog(CBaseDialog* dialog) { m_openDialog = dialog; }

private:
    CBaseDialog* m_openDialog = nullptr;
};
