#include "shell/TestScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "dialogs/DlgInputEnterprise.h"
#include "dialogs/DlgInputSetting.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/StartNetworkBtnWnd.h"
#include "game/MonthChain.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FrameState.h"
#include "model/NetLoginRecord.h"
#include "model/NetworkData.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"
#include "network/NetSessionControl.h"
#include "network/NetworkListBox.h"
#include "network/NetworkWnd.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "resources/MercavoIds.h"
#include "resources/SetUpIds.h"
#include "shell/MainFrame.h"
#include "shell/TestScriptMenuOrders.h"
#include "shell/TestScriptOrders.h"

namespace {

using namespace setup_ids;

constexpr UINT_PTR kPollTimer = 1;
// A message of the script's own window.
constexpr UINT kStartCheckMessage = WM_USER + 0x300;
// Real milliseconds between two looks at the game, whatever the time scale.
constexpr int64_t kPollMs = 50;
// How long the host waits for its participants to leave before it ends.
constexpr int64_t kLeaveLimitMs = 30000;
// How long a host waits for its lost players to come back.
constexpr int64_t kReturnLimitMs = 60000;
// The test's earthquake: strong enough to shake every seat's map.
constexpr int kQuakeStrength = 5;
// How long the script waits for a file the test writes.
constexpr int64_t kFileLimitMs = 600000;

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Note(const std::string& what) {
    std::fprintf(stderr, "[test-script] %s\n", what.c_str());
    std::fflush(stderr);
}

// The text a client shows when its host refuses its login, or refuses it
// at the game's start.
bool IsRefusal(const std::string& text) {
    for (int code = CNetLoginRecord::kBadProtocol; code <= CNetLoginRecord::kBadPassword; ++code)
        if (!text.empty() && text == CNetLobby::RefusalText(code)) return true;
    return text == CNetSessionControl::kGameStartedText;
}

void Click(CWnd& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

}  // namespace

CTestScript*& CTestScript::Instance() {
    static CTestScript* script = nullptr;
    return script;
}

std::map<std::string, std::string> CTestScript::Parse(const std::string& text) {
    std::map<std::string, std::string> answers;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const size_t gap = line.find_first_of(" \t", start);
        const std::string key = line.substr(start, gap - start);
        const size_t value = gap == std::string::npos ? gap : line.find_first_not_of(" \t", gap);
        answers[key] = value == std::string::npos ? "" : line.substr(value);
    }
    return answers;
}

void CTestScript::Install(CMainFrame& frame) {
    const char* path = std::getenv("MERCAVO_TEST_SCRIPT");
    if (!path || !*path || !CAutoAnswer::IsAutoAnswer() || Instance()) return;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Note(std::string("cannot read ") + path);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // A hidden child of the frame: it goes when the frame goes.
    auto* script = new CTestScript(frame, Parse(text.str()));
    if (!script->Create(nullptr, "test script", WS_CHILD, CRect(0, 0, 0, 0), &frame, 0)) {
        delete script;
        return;
    }
    Instance() = script;
    CDialog::SetInitHook([](CDialog& dialog, int templateId) {
        if (Instance()) Instance()->AnswerDialog(dialog, templateId);
    });
    CAutoAnswer::SetScript([](const std::string& text, int defaultAnswer) {
        return Instance() ? Instance()->AnswerQuestion(text, defaultAnswer) : defaultAnswer;
    });
    // A program the game starts (the judgment) is noted, not started: the
    // seat's folder holds the game alone.
    CDesktop::SetLaunchHook([](const std::string& program, const std::vector<std::string>& args,
                               const std::string&) {
        std::string command = program;
        for (const std::string& arg : args) command += " " + arg;
        Note("start " + command);
        return true;
    });
    CMessageLoop::SetTimer(script, kPollTimer, kPollMs);
    if (!script->Answer("quake").empty())
        frame.SetChainTrace([](UINT message) {
            if (Instance()) Instance()->OnChainMessage(message);
        });
}

CTestScript::CTestScript(CMainFrame& frame, std::map<std::string, std::string> answers)
    : m_frame(frame), m_answers(std::move(answers)) {}

void CTestScript::PostNcDestroy() {
    CDialog::SetInitHook(nullptr);
    CAutoAnswer::SetScript(nullptr);
    CDesktop::SetLaunchHook(nullptr);
    Instance() = nullptr;
    delete this;
}

std::string CTestScript::Answer(const std::string& key) const {
    const auto found = m_answers.find(key);
    return found == m_answers.end() ? std::string() : found->second;
}

int CTestScript::Number(const std::string& key, int fallback) const {
    const std::string text = Answer(key);
    return text.empty() ? fallback : std::atoi(text.c_str());
}

// ---------------------------------------------------------------- dialogs

void CTestScript::AnswerDialog(CDialog& dialog, int templateId) {
    // The dialogs of an order being given through its menu command.
    if (CTestScriptMenuOrders::AnswerDialog(dialog)) return;
    if (templateId == static_cast<int>(kStartDialog)) {
        Note("start choice: new game");
        Click(dialog, kNewGame);
    } else if (templateId == static_cast<int>(kSettingDialog)) {
        AnswerSetting(dialog);
    } else if (templateId == static_cast<int>(kNetworkIPDialog)) {
        // A resumed game's host address, the script's or the proposed one.
        if (!Answer("address").empty()) dialog.SetDlgItemText(kAddress, Answer("address"));
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    } else if (templateId == static_cast<int>(kMapFileDialog)) {
        // The other start dialogs that wait for a person take their default.
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    }
}

// The game page, then the player page of a host: each "OK" goes through
// the wizard's own checks.
void CTestScript::AnswerSetting(CDialog& dialog) {
    auto* setting = dynamic_cast<CDlgInputSetting*>(&dialog);
    if (!setting) return;
    AwaitGate();
    // A refused login or connection brings the set-up back: the run ends
    // there. After a connection that timed out it is answered again.
    if (m_refused && (Answer("retry") != "observer" || m_retried)) {
        Note("set-up after a refusal: cancelled");
        dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
        return;
    }
    if (m_refused) {
        m_refused = false;
        m_retried = true;
        Note("set-up after a refusal: again as an observer");
    }
    const std::string mode = Answer("mode");
    const int chosen = mode == "host"        ? CDlgInputSetting::eHost
                       : mode == "client"    ? CDlgInputSetting::eClient
                       : mode == "continued" ? CDlgInputSetting::eResume
                                             : CDlgInputSetting::eNormal;
    static_cast<CComboBox*>(dialog.GetDlgItem(kMode))->SetCurSel(chosen);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kMode, CBN_SELCHANGE), 0);
    if (!Answer("address").empty()) dialog.SetDlgItemText(kAddress, Answer("address"));
    if (Number("observe", 0) == 1 || m_retried) {
        dialog.CheckDlgButton(kObserverCheck, BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kObserverCheck, BN_CLICKED), 0);
    }
    if (!Answer("code").empty()) dialog.SetDlgItemText(kPassword, Answer("code"));
    dialog.SetDlgItemInt(kPlayers, Number("players", 1));
    dialog.SetDlgItemInt(kObservers, Number("observers", 0));
    if (Number("years", 0) > 0) {
        dialog.CheckRadioButton(kYear1, kYearTyped, kYearTyped);
        dialog.SetDlgItemInt(kYears, Number("years", 1));
    }
    Note(std::string("set-up: ") + CDlgInputSetting::ModeText(chosen));
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    // A client's set-up ends with its game page; a refused page stays.
    if (dialog.IsEnding() || setting->GetPage() == CDlgInputSetting::kGamePage) return;
    dialog.SetDlgItemText(kCompanyName, Answer("company"));
    dialog.SetDlgItemText(kPlayerName, Answer("player"));
    setting->GetColourList().SetCurrentColour(Number("colour", 0));
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
}

int CTestScript::AnswerQuestion(const std::string& text, int defaultAnswer) {
    if (text == CMainFrame::kContinueGameText && Answer("continue") == "wait")
        AwaitLostPlayers();
    // A host that refuses the connection itself closes it: the set-up that
    // comes back after it ends the run too.
    m_refused = m_refused || IsRefusal(text) || text == CNetSession::kServerLostText;
    if (!HoldBox(text)) return defaultAnswer;
    if (const int shown = ShowForReal(text)) return shown;
    if (const int exitAnswer = AnswerExitQuestion(text)) return exitAnswer;
    const bool startQuestion = text == CStartNetworkBtnWnd::kStartQuestion ||
                               text == CStartNetworkBtnWnd::kStartWithoutAllQuestion;
    m_startAsked = m_startAsked || startQuestion;
    if (startQuestion && !Answer("start").empty()) return IDYES;
    if (text == CStartNetworkBtnWnd::kEndQuestion && Answer("cancel") == "end") return IDYES;
    if (!m_deleteName.empty() && text == "Delete " + m_deleteName + "'s list?") return IDYES;
    return defaultAnswer;
}

// A host that is asked whether to go on without its lost players waits
// for them as a person would, the box open (its loop takes their logins).
void CTestScript::AwaitLostPlayers() {
    Note("waiting for the lost players");
    const int64_t since = NowMs();
    auto absent = [this] {
        for (const CNetworkData& peer : m_frame.GetNetSession().Peers())
            if (peer.state == CNetworkData::kPlayerAbsent) return true;
        return false;
    };
    while (absent() && NowMs() - since < kReturnLimitMs) {
        CMessageLoop::PumpPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    Note(absent() ? "lost players still away; going on" : "the lost players are back");
}

// ---------------------------------------------------------------- waits for the test

bool CTestScript::AwaitFile(const std::string& path) {
    const int64_t since = NowMs();
    auto there = [&path] { return std::filesystem::exists(path); };
    while (!there() && NowMs() - since < kFileLimitMs) CMessageLoop::WaitDispatching(kPollMs, there);
    return there();
}

void CTestScript::AwaitGate() {
    const std::string gate = Answer("gate");
    if (gate.empty() || m_gatePassed) return;
    m_gatePassed = true;
    Note("at the gate");
    Note(AwaitFile(gate) ? "through the gate" : "the gate stayed shut");
}

// The month's first events step, once the test armed the quake: nothing
// else of the chain is pending, as when the month draws an earthquake.
void CTestScript::OnChainMessage(UINT message) {
    std::istringstream files(Answer("quake"));
    std::string arm, fire;
    if (message != ePHASE_EVENTS || m_quakeArmed || !(files >> arm >> fire) ||
        !std::filesystem::exists(arm))
        return;
    m_quakeArmed = true;
    Note("quake armed");
    CVDoc* doc = m_frame.GetDocument();
    if (!AwaitFile(fire) || !doc) {
        Note("quake not fired");
        return;
    }
    doc->Earthquake(kQuakeStrength, 0);
    Note("quake over");
}

// ---------------------------------------------------------------- polls

void CTestScript::OnTimer(UINT_PTR id) {
    if (id != kPollTimer || m_busy) return;
    // A wait below dispatches messages: no poll inside a poll.
    m_busy = true;
    NoteWindowLines();
    AnswerPing();
    NoteListening();
    NotePeers();
    AnswerEntry();
    SendChatLine();
    DeleteAbsentPlayer();
    PressStart();
    PressCancel();
    CompleteSchedule();
    EndWhenAlone();
    if (!ExitWhenDue()) PlayTurn();
    m_busy = false;
}

// The host's session is open: its clients may come.
void CTestScript::NoteListening() {
    if (m_listening || !m_frame.GetFrameState().IsNetworkHost()) return;
    if (!m_frame.GetNetSession().IsOpen()) return;
    m_listening = true;
    Note("listening");
}

// The host's table as it changes: its records and the sockets they hold.
void CTestScript::NotePeers() {
    if (!m_frame.GetFrameState().IsNetworkHost() || !m_frame.GetNetSession().IsOpen()) return;
    const std::vector<CNetworkData>& peers = m_frame.GetNetSession().Peers();
    int sockets = 0;
    for (const CNetworkData& peer : peers)
        for (int channel = 0; channel < kChannelCount; ++channel)
            sockets += peer.channels.HasSocket(channel) ? 1 : 0;
    const std::string note = "peers " + std::to_string(peers.size()) + " sockets " +
                             std::to_string(sockets);
    if (note == m_peersNoted) return;
    m_peersNoted = note;
    Note(note);
}

// The company the script named: the one this seat plays, found without
// the frame's own reading of it. A seat whose script names none (a player
// who comes back) takes the frame's.
int CTestScript::NamedCompany(CVDoc& doc) const {
    const std::string name = Answer("company");
    for (int c = 0; c < doc.CompanyCount() && !name.empty(); ++c)
        if (doc.GetEnterprise(c)->GetName() == name) return c;
    return m_frame.GetSeatCompany();
}

// This input phase's answer to KEY (its orders, its end): the answer of
// its number (KEY1 for the first), else the answer for every phase.
std::string CTestScript::PhaseAnswer(const std::string& key) const {
    const std::string own = Answer(key + std::to_string(m_turnsPlayed));
    return own.empty() ? Answer(key) : own;
}

// Orders once per month, while this seat's input is open: through the menu
// commands as a person gives them, and, for states no person reaches in a
// test's few months, through the issue routines the commands call.
void CTestScript::PlayTurn() {
    const std::string turn = Answer("turn");
    CVDoc* doc = m_frame.GetDocument();
    if (turn.empty() || !doc || !m_frame.GetFrameState().IsNetworkGame()) return;
    if (!m_frame.IsHumanTurnOpen() || !m_frame.IsInputEnabled()) return;
    const int month = doc->GetCurrentMonthIndex();
    if (month == m_turnMonth) return;
    m_turnMonth = month;
    const int seat = NamedCompany(*doc);
    if (seat != m_frame.GetSeatCompany())
        Note("the frame's company " + std::to_string(m_frame.GetSeatCompany()) +
             " is not the seat's " + std::to_string(seat));
    // The company at the turn position as the joint input opens.
    if (m_frame.GetFrameState().IsNetworkHost())
        Note("input opens at company " + std::to_string(doc->GetTurnEnterprise(-1)));
    CEnterprise* company = doc->GetEnterprise(seat);
    // The salary of the company's first director.
    if (company && Number("salary", 0) > 0) company->IssueDirectorSalary(1, Number("salary", 0), 1, 1);
    if (company && Number("wages", 0) > 0) company->IssueDirectorSalary(0, Number("wages", 0), 1, 1);
    if (company && Number("advertising", 0) > 0)
        company->IssueAdvertisingCost(Number("advertising", 0), 1);
    // This input phase's list of orders: orders1 for the first, and so on.
    ++m_turnsPlayed;
    // fire N: a fire breaks out in the seat's home area in the N-th input
    // phase, before its orders (a host's script: the host runs the fire).
    if (company && Number("fire", 0) == m_turnsPlayed) {
        const int fires = CTestScriptOrders(*doc, seat, Note).StartFire();
        Note(fires > 0 ? "fire spread, fires started: " + std::to_string(fires)
                       : "no fire spread");
    }
    const std::string direct = PhaseAnswer("direct");
    if (company && !direct.empty()) CTestScriptOrders(*doc, seat, Note).Give(direct);
    const std::string orders = PhaseAnswer("orders");
    if (doc->GetEnterprise(seat) && !orders.empty())
        CTestScriptMenuOrders(m_frame, *doc, seat, Note).Give(orders);
    Note("orders of month " + std::to_string(month) + " for company " + std::to_string(seat));
    if (PhaseAnswer("turn") == "end")
        m_frame.PostMessage(WM_COMMAND, mercavo_ids::kEndOperations, 0);
}

// A client's company detail entry, each time it is shown.
void CTestScript::AnswerEntry() {
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    const bool shown = entry.IsWindow() && entry.IsWindowVisible();
    if (!shown) {
        m_entryAnswered = false;
        return;
    }
    if (m_entryAnswered || Answer("player").empty()) return;
    m_entryAnswered = true;
    entry.SetDlgItemText(kEntryCompany, Answer("company"));
    entry.SetDlgItemText(kEntryPlayer, Answer("player"));
    entry.GetColourList().SetCurrentColour(Number("colour", 0));
    Note("entry: " + Answer("company") + ", " + Answer("player"));
    entry.PostMessage(WM_COMMAND, IDOK, 0);
}

// A chat line from the network window's Send, once, when this seat lists
// the given number of participants present.
void CTestScript::SendChatLine() {
    std::istringstream fields(Answer("chat"));
    int listed = 0;
    std::string text;
    if (m_chatSent || !(fields >> listed) || !std::getline(fields >> std::ws, text)) return;
    int present = 0;
    for (const CNetworkData& peer : m_frame.GetNetSession().Peers())
        present += !peer.name.empty() && (peer.state == CNetworkData::kPlayer ||
                                          peer.state == CNetworkData::kObserver);
    if (present < listed) return;
    m_chatSent = true;
    CNetworkWnd& window = m_frame.GetNetworkWnd();
    window.RefreshList();
    window.GetEdit().SetWindowText(text);
    window.SendLine();
    Note("chat: " + text);
}

// The host's "Start", once the players are there and have everything (an
// absent player to delete is deleted first).
void CTestScript::PressStart() {
    const int players = Number("start", 0);
    if (m_startPressed || players <= 0 || !m_frame.GetFrameState().IsNetworkHost()) return;
    // The lobby of a new game or of a resumed one. In a resumed game's the
    // absent player to delete goes first (nobody is absent in a new game's).
    if (!m_frame.IsSessionIdle()) return;
    const bool resumedLobby = m_frame.GetSessionState() == CFrameState::kLoadedSessionState;
    if (resumedLobby && !Answer("delete").empty() && !m_deleted) return;
    if (m_frame.GetNetLobby().CountByState(CNetworkData::kPlayer) < players) return;
    if (LoggedIn() < Number("listed", 0)) return;
    // The wait lets a joiner's data go out: the strip is back afterwards.
    if (!m_frame.WaitChannelsFree() || !m_frame.IsGathering()) return;
    m_startPressed = true;
    m_startAsked = false;
    Note("Start");
    CStartNetworkBtnWnd& buttons = m_frame.GetNetworkWnd().GetStart();
    buttons.PostMessage(WM_COMMAND, MAKEWPARAM(CStartNetworkBtnWnd::kStartId, BN_CLICKED), 0);
    // Looked at once the click has been handled.
    PostMessage(kStartCheckMessage, 0, 0);
}

// A joiner's data that began to go out between the press and its handling
// hide the start strip, and the click does nothing: a person clicks again.
void CTestScript::CheckStartTaken() {
    if (!m_startPressed || m_startAsked) return;
    m_startPressed = false;
    Note("Start not taken: pressed again");
}

LRESULT CTestScript::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kStartCheckMessage) return CWnd::WindowProc(message, wParam, lParam);
    CheckStartTaken();
    return 0;
}

// The participants in the host's table that have logged in and connected
// every channel.
int CTestScript::LoggedIn() const {
    int count = 0;
    for (const CNetworkData& peer : m_frame.GetNetSession().Peers())
        count += peer.state != CNetworkData::kConnecting && peer.channels.HasAllSockets();
    return count;
}

// A client's "Cancel" in the gathering, as its strip shows it alone.
void CTestScript::PressCancel() {
    if (m_cancelPressed || Answer("cancel") != "end" || m_frame.GetFrameState().IsNetworkHost())
        return;
    CNetworkWnd& window = m_frame.GetNetworkWnd();
    CStartNetworkBtnWnd& strip = window.GetStart();
    if (!m_frame.IsGathering() || !m_frame.GetNetSession().IsOpen() ||
        m_frame.GetSessionState() == 0 || !window.IsStartStripShown())
        return;
    m_cancelPressed = true;
    NoteWindowLines();
    for (const CInfoMesWnd::SLine& line : window.GetMessages().GetLines())
        if (!line.text.empty()) Note("network window line: " + line.text);
    Note(std::string("strip: ") + (strip.GetStartButton().IsWindowVisible() ? "Start " : "") +
         (strip.GetCancelButton().IsWindowVisible() ? "Cancel" : ""));
    strip.PostMessage(WM_COMMAND, MAKEWPARAM(CStartNetworkBtnWnd::kCancelId, BN_CLICKED), 0);
}

// The host deletes an absent player's list, in the lobby of a resumed game
// or at its own input phase of a running one: a click on the mark of his
// row, and Yes to the question.
void CTestScript::DeleteAbsentPlayer() {
    const std::string name = Answer("delete");
    if (m_deleted || name.empty() || !m_frame.GetFrameState().IsNetworkHost()) return;
    const bool ownInput = m_frame.IsHumanTurnOpen() && m_frame.IsInputEnabled();
    if (!m_frame.IsGathering() && !ownInput) return;
    const bool running = !m_frame.IsGathering();
    if (running && !AbsentAsInputOpened(name)) return;
    CNetworkListBox& list = m_frame.GetNetworkWnd().GetList();
    list.Refill();
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const CNetworkData* peer = list.ParticipantOfRow(row);
        if (!peer || peer->name != name || peer->state != CNetworkData::kPlayerAbsent) continue;
        CRect rect;
        if (list.GetItemRect(row, &rect) == LB_ERR) return;
        m_deleted = true;
        m_deleteName = name;
        Note("delete " + name +
             (running ? " at the input of month " + std::to_string(m_deleteLookMonth) : ""));
        list.ClickAt(CPoint(CNetworkListBox::Unit() * 9 / 2, rect.top + rect.Height() / 2));
        return;
    }
}

// A person looks at the list as his input opens: a player lost while it is
// open is deleted at the next one, whose kept game has him absent.
bool CTestScript::AbsentAsInputOpened(const std::string& name) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc) return false;
    const int month = doc->GetCurrentMonthIndex();
    if (month != m_deleteLookMonth) {
        m_deleteLookMonth = month;
        const std::vector<CNetworkData>& peers = m_frame.GetNetSession().Peers();
        m_absentAsOpened = std::any_of(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
            return peer.name == name && peer.state == CNetworkData::kPlayerAbsent;
        });
    }
    return m_absentAsOpened;
}

// This seat's founding schedule, as the editor proposes it; an open one is
// noted once the window takes it.
void CTestScript::CompleteSchedule() {
    CEstablishWnd* window = m_frame.GetEstablishWnd();
    if (m_scheduleDone || !window) return;
    if (window->IsRunning() || !window->IsWindowEnabled()) return;
    m_scheduleDone = true;
    if (Answer("schedule") != "complete") {
        if (Answer("schedule") == "open") Note("schedule open");
        return;
    }
    Note("schedule complete");
    window->CompleteSchedule(0);
}

// ---------------------------------------------------------------- the end

bool CTestScript::EndAfterFounding(CMainFrame& frame) {
    CTestScript* script = Instance();
    if (!script || &script->m_frame != &frame || script->Answer("save").empty()) return false;
    if (!script->SaveGame()) return false;
    if (frame.GetFrameState().IsNetworkHost()) {
        // The participants save theirs from what the host sent: the host
        // stays until they have gone.
        script->m_ending = true;
        script->m_endingSince = NowMs();
    } else {
        frame.CloseProgram();
    }
    return true;
}

bool CTestScript::SaveGame() {
    CVDoc* doc = m_frame.GetDocument();
    const std::string path = Answer("save");
    const bool saved = doc && doc->SaveFile(path);
    Note((saved ? "saved " : "could not save ") + path);
    return saved;
}

void CTestScript::EndWhenAlone() {
    if (!m_ending) return;
    bool alone = true;
    for (const CNetworkData& peer : m_frame.GetNetSession().Peers())
        alone = alone && (peer.localFlag || !peer.channels.HasSocket(0));
    if (!alone && NowMs() - m_endingSince < kLeaveLimitMs) return;
    m_ending = false;
    Note(alone ? "every participant has left" : "participants still there; ending");
    m_frame.CloseProgram();
}
