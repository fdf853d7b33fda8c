// The steps after a client's session ends (the set-up again, or the
// program's end) come once, whoever closes the session while the box that
// ends it is open: the box's answer takes them, unless the code that closed
// the session under it took them itself (the company detail entry's Cancel,
// the start strip's Cancel).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/DlgInputEnterprise.h"
#include "dialogs/StartNetworkBtnWnd.h"
#include "fakes/FakeDialogHost.h"
#include "fakes/FakeNetFrame.h"
#include "model/services/Services.h"
#include "network/NetSession.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WndClassRegistry.h"
#include "resources/MercavoResources.h"

namespace closing_box_steps_test {

namespace {

constexpr unsigned kStartMessage = 0x572;

// The client's network as the dialogs reach it (the frame's lobby link in
// the program): its session, started once the frame's state has left the
// lobby of a new game.
class CClientNet : public INetService {
public:
    CClientNet(CNetSession& session, CFakeNetFrame& frame) : m_session(session), m_frame(frame) {}
    void SendRecord(int, const std::string&) override {}
    bool SendToPlayer(int, const std::string&) override { return false; }
    bool SendToAll(const std::string&) override { return false; }
    bool IsHost() const override { return false; }
    void ReportSendError(const std::string&) override {}
    void CloseNetwork() override { m_session.CloseNetwork(); }
    bool ClaimEndSteps() override { return m_session.ClaimEndSteps(); }
    int IsSessionStarted() override { return m_frame.GetSessionState() != 0 ? 1 : 0; }

private:
    CNetSession& m_session;
    CFakeNetFrame& m_frame;
};

class ClosingBoxSteps : public ::testing::Test {
protected:
    void SetUp() override {
        CMessageLoop::Reset();
        mercavo_resources::Register();
        for (const char* name : {"VELM_NormalWindow", "VELMO_3DFaceWindow", "VELMO_NoBackWindow"})
            if (!CWndClassRegistry::IsRegistered(name))
                CWndClassRegistry::Register({name, 0, nullptr, COLOR_3DFACE + 1});
        // The strip's "End Game" is answered Yes.
        CAutoAnswer::Set(true);
        CAutoAnswer::SetScript([](const std::string& text, int defaultAnswer) {
            return text == CStartNetworkBtnWnd::kEndQuestion ? IDYES : defaultAnswer;
        });
    }
    void TearDown() override {
        CAutoAnswer::SetScript(nullptr);
        CAutoAnswer::Reset();
        CMessageLoop::Reset();
    }
};

// What closes the session while its box is open, with the dialogs of the
// client's gathering at hand.
struct SGathering {
    CNetSession& session;
    CDlgInputEnterprise& entry;
    CStartNetworkBtnWnd& strip;
};

struct SCase {
    const char* name;
    int sessionState;
    std::function<void(SGathering&)> closeUnderBox;
    // The frame's calls after the box; what the dialogs' host was asked.
    std::vector<std::string> after;
    std::vector<unsigned> posted;
    int programClosed;
};

}  // namespace

TEST_F(ClosingBoxSteps, WhoeverClosesTheSessionUnderItsBoxTheStepsAfterItComeOnce) {
    const std::string lost = CNetSession::kServerLostText;
    const std::vector<std::string> box = {"Box:" + lost, "Answered:" + lost, "ServerLost"};
    auto with = [&box](std::vector<std::string> steps) {
        std::vector<std::string> calls = box;
        calls.insert(calls.end(), steps.begin(), steps.end());
        return calls;
    };
    const std::vector<SCase> cases = {
        {"nothing else, before the game", 0, nullptr, with({"NetworkFailure"}), {}, 0},
        {"nothing else, in the game", 1, nullptr, with({"CloseProgram(clear)"}), {}, 0},
        {"a close alone, before the game", 0, [](SGathering& g) { g.session.CloseNetwork(); },
         with({"NetworkFailure"}), {}, 0},
        {"a close alone, in the game", 1, [](SGathering& g) { g.session.CloseNetwork(); },
         with({"CloseProgram(clear)"}), {}, 0},
        {"the entry's Cancel", 0,
         [](SGathering& g) { g.entry.SendMessage(WM_COMMAND, IDCANCEL, 0); }, box,
         {kStartMessage}, 0},
        {"the strip's Cancel before the game", 0,
         [](SGathering& g) {
             g.strip.SendMessage(WM_COMMAND,
                                 MAKEWPARAM(CStartNetworkBtnWnd::kCancelId, BN_CLICKED), 0);
         },
         box, {kStartMessage}, 0},
        {"the strip's End Game in the game", 1,
         [](SGathering& g) {
             g.strip.SendMessage(WM_COMMAND,
                                 MAKEWPARAM(CStartNetworkBtnWnd::kCancelId, BN_CLICKED), 0);
         },
         box, {}, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeNetFrame frame;
        frame.sessionState = c.sessionState;
        CNetSession session(frame);
        // A client's session, open as far as its end is concerned.
        session.SetHost(false);
        session.SetHostAddress("127.0.0.1");
        CClientNet net(session, frame);
        CScopedService<INetService> scopedNet = ScopedNet(&net);
        CFakeDialogHost dialogs;
        CDlgInputEnterprise entry;
        ASSERT_TRUE(entry.Create(nullptr));
        CStartNetworkBtnWnd strip;
        ASSERT_TRUE(strip.Create(nullptr, "", WS_POPUP, CRect(0, 0, 100, 20), nullptr, 0));
        SGathering gathering{session, entry, strip};
        frame.whileBoxOpen = [&] {
            if (c.closeUnderBox) c.closeUnderBox(gathering);
        };
        session.EndClientSession(lost, CNetSession::EClientEnd::Cut);
        EXPECT_FALSE(session.IsOpen());
        EXPECT_EQ(frame.calls, c.after);
        EXPECT_EQ(dialogs.postedMessages, c.posted);
        EXPECT_EQ(dialogs.programClosed, c.programClosed);
        strip.DestroyWindow();
        entry.DestroyWindow();
    }
}

// A session whose box is open says nothing more: what goes wrong under the
// box (a send that fails as the connections close) writes no line into the
// network window, whose next lines belong to the next session.
TEST_F(ClosingBoxSteps, AnEndingSessionWritesNoLineWhileItsBoxIsOpen) {
    CFakeNetFrame frame;
    CNetSession session(frame);
    session.SetHost(false);
    session.SetHostAddress("127.0.0.1");
    session.ReportSendError("before the box");
    const std::vector<std::string> before = frame.log;
    ASSERT_EQ(before.size(), 1u);
    frame.whileBoxOpen = [&] { session.ReportSendError("under the box"); };
    session.EndClientSession(CNetSession::kServerLostText, CNetSession::EClientEnd::Cut);
    EXPECT_EQ(frame.log, before);
}

// The box gives the session back when it is answered: the program's next
// session (the same session object, connected anew) writes its lines into
// the network window again, and its own end shows its own box.
TEST_F(ClosingBoxSteps, TheSessionAfterOneThatEndedUnderItsBoxIsWholeAgain) {
    CFakeNetFrame frame;
    CNetSession session(frame);
    session.SetHost(false);
    const std::string box = std::string("Box:") + CNetSession::kServerLostText;
    for (const char* which : {"the first session", "the next session"}) {
        SCOPED_TRACE(which);
        session.SetHostAddress("127.0.0.1");
        frame.log.clear();
        frame.calls.clear();
        frame.whileBoxOpen = [] {};
        session.ReportSendError(which);
        EXPECT_EQ(frame.log.size(), 1u) << "the session writes its lines";
        session.EndClientSession(CNetSession::kServerLostText, CNetSession::EClientEnd::Cut);
        EXPECT_TRUE(frame.HasCall(box)) << "its end shows its box";
        EXPECT_FALSE(session.IsOpen());
    }
}

}  // namespace closing_box_steps_test
