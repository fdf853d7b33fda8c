// What the test script does as a person would: the host's File > Exit in a
// running game, a box read a while before it is answered, and a box shown
// for real, for a person (or a test at the window system) to answer; and
// what a person sees: the network window's lines as they come, and the
// program's answer once it has handled what it was sent (ping).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "dialogs/DlgInputEnterprise.h"

#include "game/VDoc.h"
#include "network/NetworkWnd.h"
#include "network/VClientSocket.h"
#include "model/FrameState.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "resources/MercavoIds.h"
#include "resources/SetUpIds.h"
#include "shell/MainFrame.h"
#include "shell/TestScript.h"

namespace {

void NotePerson(const std::string& what) {
    std::fprintf(stderr, "[test-script] %s\n", what.c_str());
    std::fflush(stderr);
}

}  // namespace

bool CTestScript::ExitWhenDue() {
    if (m_exitGiven) return true;
    const std::string due = Answer("exit");
    CVDoc* doc = m_frame.GetDocument();
    if (due.empty() || !doc || !m_frame.GetFrameState().IsNetworkHost()) return false;
    if (!m_frame.IsHumanTurnOpen() || !m_frame.IsInputEnabled()) return false;
    if (doc->GetCurrentMonthIndex() < Number("exit", 0)) return false;
    m_exitGiven = true;
    NotePerson("File > Exit");
    m_frame.PostMessage(WM_COMMAND, mercavo_ids::kAppExit, 0);
    return true;
}

int CTestScript::AnswerExitQuestion(const std::string& text) const {
    if (!m_exitGiven) return 0;
    if (text.rfind("Save changes to ", 0) == 0) return IDNO;
    if (text == "Close MERCAVO without saving data.") return IDYES;
    return 0;
}

bool CTestScript::HoldBox(const std::string& text) {
    int ms = 0;
    const bool untilClosed = HeldText("holdclosed", text, ms);
    if (!untilClosed && !HeldText("hold", text, ms)) return true;
    NotePerson("box open: " + text);
    // The loop a box runs: a quit ends it at once, as it would end a box.
    // The frame (and this script with it) may be gone after a quit, so the
    // loop's check asks the sockets, not the session.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    auto closed = [] { return CVClientSocket::CountUnclosed() == 0; };
    // A socket destroyed under the box went without its close: the session
    // was closed before the box was answered.
    const int dropped = CVClientSocket::CountDroppedUnclosed();
    const bool answered = CMessageLoop::RunNested([&] {
        return (untilClosed && closed()) || std::chrono::steady_clock::now() >= end;
    });
    if (!answered) {
        NotePerson("box closed under its loop: " + text);
        return false;
    }
    // What the window got while the box was read, before its answer.
    NoteWindowLines();
    const bool early = untilClosed && !closed();
    if (untilClosed && CVClientSocket::CountDroppedUnclosed() != dropped)
        NotePerson("connections closed under the box: " + text);
    NotePerson((early ? "box answered with connections open: " : "box answered: ") + text);
    return true;
}

// "KEY MS TEXT" for this text: MS, else false.
bool CTestScript::HeldText(const std::string& key, const std::string& text, int& ms) const {
    std::istringstream fields(Answer(key));
    std::string held;
    return fields >> ms && std::getline(fields >> std::ws, held) && held == text;
}

void CTestScript::NoteWindowLines() {
    if (Answer("note") != "window") return;
    CNetworkWnd& window = m_frame.GetNetworkWnd();
    const int added = window.GetLinesAdded();
    const std::vector<CInfoMesWnd::SLine> lines = window.GetMessages().GetLines();
    // The newest lines are the pane's last ones; a line cleared before a
    // look is noted as gone.
    const int fresh = added - m_windowLinesNoted;
    m_windowLinesNoted = added;
    const int kept = std::min(fresh, static_cast<int>(lines.size()));
    for (int i = fresh; i > kept; --i) NotePerson("window gets a line gone before a look");
    for (size_t i = lines.size() - static_cast<size_t>(kept); i < lines.size(); ++i)
        NotePerson("window gets: " + lines[i].text);
}

void CTestScript::AnswerPing() {
    const std::string path = Answer("ping");
    std::ifstream file(path);
    // What the program got before the file was written comes first.
    if (path.empty() || !file || CMessageLoop::HasPending()) return;
    std::string text;
    std::getline(file, text);
    file.close();
    std::remove(path.c_str());
    NotePerson("ping " + text);
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    if (entry.IsWindow() && entry.IsWindowVisible())
        NotePerson("entry fields: " + entry.GetDlgItemText(setup_ids::kEntryCompany) + "|" +
                   entry.GetDlgItemText(setup_ids::kEntryPlayer));
}

int CTestScript::ShowForReal(const std::string& text) {
    if (Answer("show") != text) return 0;
    NotePerson("box shown: " + text);
    // The box the game asked for, as the game asks for it, but on the
    // screen: the auto-answer is off while it is open.
    CAutoAnswer::Set(false);
    const int answer = AfxMessageBox(text, MB_OK);
    CAutoAnswer::Reset();
    NotePerson("box answered: " + text);
    return answer;
}
