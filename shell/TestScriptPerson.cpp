// What the test script does as a person would: the host's File > Exit in a
// running game, a box read a while before it is answered, and a box shown
// for real, for a person (or a test at the window system) to answer.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "game/VDoc.h"
#include "network/VClientSocket.h"
#include "model/FrameState.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "resources/MercavoIds.h"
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
