// Questions from the host to the players of two client sessions in this
// process on 127.0.0.1, and the events that wait for them: the group
// question asks everybody before anybody answers, a single wait takes only
// the awaited player's answer, a player who drops ends the waits, and a
// machine without a company of its own ignores a company's question.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "fakes/NullScreenFrame.h"
#include "fakes/QuestionTables.h"
#include "fakes/TurnFrameFake.h"
#include "network/NetQuestions.h"
#include "network/NetSessionControl.h"
#include "network/NetTurn.h"
#include "network/QuestionFrame.h"
#include "platform/ui/UiTestSupport.h"

namespace net_questions_test {

namespace {

using R = CNetQuestionRecords;

// A player's machine that records what its receivers showed, in one log
// shared by every machine of the test.
class CQuestionFrameFake : public IQuestionFrame {
public:
    CQuestionFrameFake(std::string name, std::vector<std::string>& events, CNetSession& session)
        : m_name(std::move(name)), m_events(events), m_session(session) {}

    SQuestionTables Tables() override { return TestQuestionTables(); }
    // As the document reads it at a seat that plays: the company of the
    // machine's own entry.
    int OwnCompany() override {
        for (const CNetworkData& peer : m_session.Peers())
            if (peer.localFlag) return peer.company;
        return -1;
    }
    bool IsAwaitingGameData(int player) override { return player == awaitingGameData; }
    int AnswerQuestion(int code, int company, const std::vector<int>&) override {
        Log("opens " + std::to_string(code) + " for " + std::to_string(company));
        if (whileOpen) whileOpen();
        Log("answers");
        return answer;
    }
    void ShowWaitingNotice(int code, const std::vector<int>&) override {
        Log("shows " + std::to_string(code));
        if (whileOpen) whileOpen();
    }
    void BeginHomeFieldSelection(int company, int league) override {
        Log("picks a home field for " + std::to_string(company) + " in " + std::to_string(league));
        if (onHomeField) onHomeField();
    }
    bool StartElection(std::string_view) override {
        Log("election");
        return true;
    }
    bool FinishElection(std::string_view) override {
        Log("election result");
        return true;
    }

    int answer = 0;
    int awaitingGameData = -1;
    std::function<void()> whileOpen;
    std::function<void()> onHomeField;

private:
    void Log(const std::string& what) { m_events.push_back(m_name + " " + what); }
    std::string m_name;
    std::vector<std::string>& m_events;
    CNetSession& m_session;
};

// One machine: its session, the session control, the turn that hands the
// class-400 records on, and the questions.
struct SMachine {
    SMachine(CNetSession& session, const std::string& name, std::vector<std::string>& events)
        : frame(name, events, session),
          control(session, screen),
          turn(session, control, turnFrame),
          questions(session, control, frame) {
        turn.SetOtherActions([this](const SNetIncoming& in) {
            if (CNetQuestions::Handles(in.group, in.code)) questions.OnRecord(in);
        });
    }
    CQuestionFrameFake frame;
    CNullScreenFrame screen;
    CNetSessionControl control;
    CTurnFrameFake turnFrame;
    CNetTurn turn;
    CNetQuestions questions;
};

class NetQuestionsTest : public CSessionFixture {
protected:
    static constexpr int kSecondPlayer = 2;

    // The host (company 0) and two players of companies 1 and 2.
    void Start() {
        hostFrame.sessionState = 4;
        firstFrame.sessionState = 4;
        secondFrame.sessionState = 4;
        CNetworkData second;
        second.playerNumber = kSecondPlayer;
        second.name = "Second";
        second.state = CNetworkData::kPlayer;
        host.AddNetPlayer(second);
        OpenHost();
        Own(first, kRemotePlayer, 1);
        Own(secondSession, kSecondPlayer, 2);
        ConnectClient(first, kRemotePlayer);
        ConnectClient(secondSession, kSecondPlayer);
        Peer(kHostPlayer).company = 0;
        Peer(kRemotePlayer).company = 1;
        Peer(kSecondPlayer).company = 2;
    }
    void TearDown() override {
        secondSession.CloseNetwork();
        first.CloseNetwork();
        host.CloseNetwork();
    }
    static void Own(CNetSession& session, int player, int company) {
        CNetworkData own;
        own.playerNumber = player;
        own.company = company;
        own.localFlag = 1;
        own.state = CNetworkData::kPlayer;
        session.AddNetPlayer(own);
    }
    CNetworkData& Peer(int player) {
        return host.Peers()[static_cast<size_t>(host.FindPeer(player))];
    }
    static std::string Record(int group, int code, const std::vector<int>& fields) {
        std::string text, error;
        EXPECT_TRUE(R::Build(group, code, fields, text, error)) << error;
        return text;
    }
    size_t Position(const std::string& event) const {
        return static_cast<size_t>(std::find(events.begin(), events.end(), event) - events.begin());
    }
    bool Logged(const std::string& event) const { return Position(event) < events.size(); }
    bool HostReported(const std::string& part) const {
        return std::any_of(hostFrame.log.begin(), hostFrame.log.end(), [&](const std::string& l) {
            return l.rfind("]Receive error:", 0) == 0 && l.find(part) != std::string::npos;
        });
    }

    std::vector<std::string> events;
    CFakeNetFrame firstFrame, secondFrame;
    CNetSession first{firstFrame};
    CNetSession secondSession{secondFrame};
    SMachine hostSide{host, "host", events};
    SMachine one{first, "one", events};
    SMachine two{secondSession, "two", events};
};

TEST_F(NetQuestionsTest, AGroupQuestionAsksEveryoneBeforeAnyoneAnswers) {
    Start();
    // The first player decides only once the second one's dialog is open.
    one.frame.answer = 700;
    one.frame.whileOpen = [&] {
        ASSERT_TRUE(WaitFor([&] { return Logged("two opens 7 for 2"); }));
    };
    two.frame.answer = 650;
    const std::string auction = Record(1, R::kAuctionBid, {0, 3, 4, 500});
    std::vector<SGroupAnswer> bids = hostSide.questions.AskTogether({1, kSecondPlayer}, auction);
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_LT(Position("two opens 7 for 2"), Position("two answers"));
    EXPECT_LT(Position("one opens 7 for 1"), Position("two answers"));
    // The bids come in the order the players were asked, whoever answered
    // first.
    EXPECT_EQ(bids[0].company, 1);
    EXPECT_EQ(bids[0].value, 700);
    EXPECT_EQ(bids[1].company, 2);
    EXPECT_EQ(bids[1].value, 650);
    EXPECT_EQ(Peer(1).readyFlag, 1);
    EXPECT_EQ(Peer(kSecondPlayer).readyFlag, 1);

    // A cancelled dialog bids 0, which is no bid.
    events.clear();
    one.frame.whileOpen = nullptr;
    two.frame.answer = 0;
    bids = hostSide.questions.AskTogether({1, kSecondPlayer}, auction);
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0].company, 1);
}

TEST_F(NetQuestionsTest, ASingleWaitTakesOnlyTheAwaitedPlayersAnswer) {
    Start();
    // While the first player's dialog is open the second sends an answer
    // nobody asked him for.
    one.frame.answer = 0;
    one.frame.whileOpen = [&] {
        SNetAnswer stale;
        stale.flags = {1};
        two.questions.SendAnswer(stale);
        ASSERT_TRUE(WaitFor([&] { return HostReported("answer nobody awaits"); }));
    };
    SNetAnswer answer;
    ASSERT_TRUE(hostSide.questions.AskPlayer(1, Record(1, R::kApplicant, {4}), answer));
    EXPECT_EQ(answer.flags, std::vector<int>{0});
    EXPECT_EQ(hostSide.questions.GetNetAnswer(0), 0);
    EXPECT_TRUE(HostReported("01/000 from player 2"));
    EXPECT_EQ(hostSide.control.GetAwaitedPlayer(), -1);

    // The payment notice is answered with one flag and no integer.
    one.frame.whileOpen = nullptr;
    ASSERT_TRUE(
        hostSide.questions.AskPlayer(1, Record(2, R::kPaymentNotice, {1, 90000, 0}), answer));
    EXPECT_TRUE(Logged("one shows 66"));
    EXPECT_EQ(hostSide.questions.GetNetAnswer(0), 1);
    EXPECT_EQ(hostSide.questions.GetNetQueryAnswer(0), -1);
    EXPECT_FALSE(Logged("two shows 66"));
}

TEST_F(NetQuestionsTest, TheHomeFieldIsAnsweredByTheClickAndTheWaitEndsWithoutIt) {
    Start();
    // The click on the map answers after the record was acknowledged.
    one.frame.onHomeField = [&] {
        SNetAnswer site;
        site.values = {0, 6, 7};
        one.questions.SendAnswer(site);
    };
    SNetAnswer answer;
    ASSERT_TRUE(hostSide.questions.AskPlayer(1, Record(2, R::kHomeField, {1}), answer, 60000));
    EXPECT_TRUE(Logged("one picks a home field for 1 in 1"));
    EXPECT_EQ(answer.values, (std::vector<int>{0, 6, 7}));
    // No click: the wait ends after its time, and a late answer changes
    // nothing.
    one.frame.onHomeField = nullptr;
    EXPECT_FALSE(hostSide.questions.AskPlayer(1, Record(2, R::kHomeField, {1}), answer, 300));
    EXPECT_EQ(hostSide.control.GetAwaitedPlayer(), -1);
    SNetAnswer late;
    late.values = {0, 1, 1};
    one.questions.SendAnswer(late);
    ASSERT_TRUE(WaitFor([&] { return HostReported("answer nobody awaits"); }));
    EXPECT_EQ(hostSide.questions.GetNetQueryAnswer(1), -1);
}

TEST_F(NetQuestionsTest, AQuestionToAMachineWithoutACompanyIsIgnored) {
    Start();
    first.Peers()[0].company = -1;
    SNetAnswer answer;
    EXPECT_FALSE(
        hostSide.questions.AskPlayer(1, Record(1, R::kNewStock, {2, 10, 500}), answer, 300));
    EXPECT_FALSE(Logged("one opens 6 for -1"));
    EXPECT_TRUE(events.empty());
    // A refused question is still answered, with no.
    first.Peers()[0].company = 1;
    ASSERT_TRUE(hostSide.questions.AskPlayer(1, Record(1, R::kNewStock, {7, 10, 500}), answer));
    EXPECT_EQ(answer.flags, std::vector<int>{0});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(firstFrame.HasLine("]Receive error:400 01/006"));
}

// A player who came back during the host's month holds every game record
// back until his transfer: a question to him, alone or with others, is not
// sent and counts as no at once.
TEST_F(NetQuestionsTest, APlayerWaitingForTheGameIsAskedNothing) {
    Start();
    hostSide.frame.awaitingGameData = 1;
    SNetAnswer answer;
    EXPECT_FALSE(hostSide.questions.AskPlayer(1, Record(1, R::kNewStock, {2, 10, 500}), answer));
    EXPECT_EQ(hostSide.control.GetAwaitedPlayer(), -1);
    const std::vector<SGroupAnswer> bids =
        hostSide.questions.AskTogether({1}, Record(1, R::kNewStock, {2, 10, 500}));
    EXPECT_TRUE(bids.empty());
    EXPECT_EQ(hostSide.control.WaitValues(), std::vector<int>{0});
    EXPECT_TRUE(events.empty());
}

TEST_F(NetQuestionsTest, SynchronisedEventsWaitForThePlayersConcerned) {
    Start();
    // The earthquake: every connected participant, but not one still
    // waiting for the game data.
    hostSide.frame.awaitingGameData = kSecondPlayer;
    EXPECT_EQ(hostSide.questions.ConnectedParticipants(), std::vector<int>{1});
    hostSide.frame.awaitingGameData = -1;
    std::vector<int> everybody = hostSide.questions.ConnectedParticipants();
    std::sort(everybody.begin(), everybody.end());
    EXPECT_EQ(everybody, (std::vector<int>{1, kSecondPlayer}));
    hostSide.questions.BeginGroupWait(everybody);
    EXPECT_EQ(Peer(1).readyFlag, 0);
    ASSERT_TRUE(hostSide.questions.SendToAll(Record(2, R::kEarthquake, {0, 5})));
    hostSide.questions.WaitForGroup();
    EXPECT_TRUE(Logged("one shows 31"));
    EXPECT_TRUE(Logged("two shows 31"));
    // Each answered one flag, which is the group's value.
    EXPECT_EQ(hostSide.control.WaitValues(), (std::vector<int>{1, 1}));

    // The merger: every machine shows it, only the absorbed company's
    // player answers.
    events.clear();
    hostSide.questions.BeginGroupWait({kSecondPlayer});
    ASSERT_TRUE(hostSide.questions.SendToAll(Record(2, R::kMerger, {1, 2})));
    hostSide.questions.WaitForGroup();
    ASSERT_TRUE(WaitFor([&] { return Logged("one shows 57"); }));
    EXPECT_TRUE(Logged("two shows 57"));
    Settle();
    EXPECT_FALSE(HostReported("answer nobody awaits"));

    // The election: every machine shows the result and answers.
    events.clear();
    hostSide.questions.BeginGroupWait(everybody);
    const std::string start = std::string(kNetRecordHeader) + "40000000";
    ASSERT_TRUE(hostSide.questions.SendToAll(start + "00000220100000010"));
    ASSERT_TRUE(hostSide.questions.SendToAll(std::string(kNetRecordHeader) + "40000001002"));
    hostSide.questions.WaitForGroup();
    EXPECT_LT(Position("one election"), Position("one election result"));
    EXPECT_TRUE(Logged("two election result"));
}

TEST_F(NetQuestionsTest, APlayerWhoDropsEndsEveryWaitForHim) {
    Start();
    // He drops while his dialog is open: the single wait ends without answer.
    two.frame.whileOpen = [&] { secondSession.CloseNetwork(); };
    SNetAnswer answer;
    EXPECT_FALSE(
        hostSide.questions.AskPlayer(kSecondPlayer, Record(1, R::kDirectorChoice, {8, 0}), answer));
    EXPECT_EQ(hostSide.control.GetAwaitedPlayer(), -1);
    // In a group wait he counts as answered.
    hostSide.questions.BeginGroupWait({1, kSecondPlayer});
    ASSERT_TRUE(hostSide.questions.SendToAll(Record(2, R::kEarthquake, {0, 3})));
    hostSide.questions.WaitForGroup();
    EXPECT_TRUE(Logged("one shows 31"));
    EXPECT_EQ(hostSide.control.WaitValues(), (std::vector<int>{1, 0}));
}

// How far a player who dropped while the host waited is back when the host
// looks again: his new program has logged in with his code (his record
// still absent), has bound its channels and holds the game's records back
// until its transfer, or has been given the game.
enum class EBack { kLoggedIn, kHeld, kServed };

std::string BackName(const ::testing::TestParamInfo<EBack>& info) {
    switch (info.param) {
        case EBack::kLoggedIn: return "LoggedIn";
        case EBack::kHeld: return "Held";
        case EBack::kServed: return "Served";
    }
    return "Unknown";
}

// His new program was never asked what his old one was: a wait begun before
// he dropped ends all the same, with his company's default, and the host
// goes on asking.
class NetQuestionsReturnTest : public NetQuestionsTest,
                               public ::testing::WithParamInterface<EBack> {
protected:
    void SetUp() override {
        // A wait that would never end fails the test instead of holding it:
        // the host is told to close, which ends every wait.
        ASSERT_TRUE(bound.CreatePopup(CRect(0, 0, 10, 10), nullptr, WS_POPUP));
        bound.hooks[WM_TIMER] = [this](WPARAM, LPARAM) -> LRESULT {
            boundReached = true;
            hostFrame.closeRequested = true;
            return 0;
        };
        CMessageLoop::SetTimer(&bound, 1, kWaitBoundMs);
    }
    void TearDown() override {
        CMessageLoop::KillTimer(&bound, 1);
        backSession.CloseNetwork();
        NetQuestionsTest::TearDown();
    }

    // Inside his open dialog: his program ends, the host takes his loss,
    // and his new program comes back as far as the test's parameter says.
    void DropAndComeBack() {
        secondSession.CloseNetwork();
        ASSERT_TRUE(WaitFor([&] { return Peer(kSecondPlayer).state == CNetworkData::kPlayerAbsent; }));
        Own(backSession, kSecondPlayer, 2);
        ConnectClient(backSession, kSecondPlayer);
        if (GetParam() == EBack::kLoggedIn) return;
        Peer(kSecondPlayer).state = CNetworkData::kPlayer;
        hostSide.frame.awaitingGameData = GetParam() == EBack::kHeld ? kSecondPlayer : -1;
    }

    // Both players are asked again: the first answers, and the second's
    // new program once it has the game.
    void ExpectTheHostAsksOn() {
        one.frame.answer = 1;
        SNetAnswer answer;
        EXPECT_TRUE(hostSide.questions.AskPlayer(1, Record(1, R::kNewStock, {2, 10, 500}), answer));
        EXPECT_EQ(answer.flags, std::vector<int>{1});
        if (GetParam() != EBack::kServed) return;
        back.frame.answer = 1;
        EXPECT_TRUE(
            hostSide.questions.AskPlayer(kSecondPlayer, Record(1, R::kNewStock, {2, 10, 500}), answer));
        EXPECT_TRUE(Logged("back opens 6 for 2"));
    }

    static constexpr int kWaitBoundMs = 20000;
    CRecorderWnd bound;
    bool boundReached = false;
    CFakeNetFrame backFrame;
    CNetSession backSession{backFrame};
    SMachine back{backSession, "back", events};
};

TEST_P(NetQuestionsReturnTest, AWaitForHisAnswerEnds) {
    Start();
    two.frame.whileOpen = [&] { DropAndComeBack(); };
    SNetAnswer answer;
    EXPECT_FALSE(
        hostSide.questions.AskPlayer(kSecondPlayer, Record(1, R::kDirectorChoice, {8, 0}), answer));
    EXPECT_FALSE(boundReached) << "the wait for the player who came back did not end";
    EXPECT_EQ(hostSide.control.GetAwaitedPlayer(), -1);
    EXPECT_EQ(Peer(kSecondPlayer).readyFlag, 1);
    ExpectTheHostAsksOn();
}

TEST_P(NetQuestionsReturnTest, AGroupWaitCountsHimAnswered) {
    Start();
    // The auction: he drops while deciding; the first bids.
    two.frame.whileOpen = [&] { DropAndComeBack(); };
    two.frame.answer = 650;
    one.frame.answer = 700;
    const std::vector<SGroupAnswer> bids =
        hostSide.questions.AskTogether({1, kSecondPlayer}, Record(1, R::kAuctionBid, {0, 3, 4, 500}));
    EXPECT_FALSE(boundReached) << "the group wait for the player who came back did not end";
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0].company, 1);
    EXPECT_EQ(hostSide.control.WaitValues(), (std::vector<int>{700, 0}));
    ExpectTheHostAsksOn();
}

INSTANTIATE_TEST_SUITE_P(Returns, NetQuestionsReturnTest,
                         ::testing::Values(EBack::kLoggedIn, EBack::kHeld, EBack::kServed), BackName);

}  // namespace

}  // namespace net_questions_test
