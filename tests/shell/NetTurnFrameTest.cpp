// The network turn at the main frame of this process: the host's own orders
// in its own queue, the completion of the input phase applying the orders
// once, a client's month start and its end of input by force.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/OrderService.h"
#include "game/NetDocState.h"
#include "model/NetCompanyRecords.h"
#include "views/EpBaseInfo.h"
#include "views/InfoDrawFrameWnd.h"
#include "network/NetQuestions.h"
#include "network/NetTurn.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiTestSupport.h"
#include "views/MapSelectWnd.h"
#include "views/MonthWnd.h"
#include "resources/MercavoIds.h"
#include "shell/NetPhaseFixture.h"

namespace {

class NetTurnFrameTest : public NetPhaseTest {
protected:
    // The host loses a player's connection in the running game: his entry
    // stays, absent.
    void Lose(int entry) {
        frame->SetSessionState(4);
        frame->GetNetSession().MarkPlayerAbsent(frame->GetNetPlayerId(entry));
        ASSERT_EQ(frame->GetNetPlayers().GetNetPlayerRole(entry), CNetworkData::kPlayerAbsent);
    }
    // His program comes back with his code and binds its channels: he waits
    // for the next transfer.
    void ComeBack(int entry) {
        frame->GetNetPlayers().SetNetPlayerRole(entry, CNetworkData::kPlayer);
        frame->AddWaitingClient(frame->GetNetPlayerId(entry));
    }
    // What the frame asked of the network for whom, in order.
    void TraceCalls() {
        frame->SetCallTrace([this](const std::string& call, int value) {
            if (call == "game data" || call == "game start")
                calls.push_back(call + " " + std::to_string(value));
        });
    }
    std::vector<std::string> calls;

    // Takes the frame's queued messages of one kind and counts them.
    int TakeQueued(UINT message) {
        int count = 0;
        MSG msg{};
        while (CMessageLoop::Peek(msg, frame, message, message, PM_REMOVE)) ++count;
        return count;
    }
};

TEST_F(NetTurnFrameTest, TheHostsOwnOrderGoesToItsQueueAndTheTurnCompletesOnce) {
    Seat(true);
    RecordNotice();
    frame->GetNetSession();
    frame->SendMessage(CMainFrame::WM_NET_OPERATIONS, 0, 0);
    ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
    EXPECT_TRUE(frame->GetNetTurn().IsInputOpen());
    EXPECT_EQ(frame->IsNetPlayerReady(ownEntry), 0);
    EXPECT_EQ(frame->IsNetPlayerReady(otherEntry), 0);

    const int director = Company(kOwnCompany).GetDirectorIndex(0);
    doc->GetOrders().IssueRecruitEmployees(director, 1);
    ASSERT_EQ(frame->GetNetPlayers().Entry(ownEntry)->turnOrders.size(), 1u);
    EXPECT_EQ(frame->GetNetPlayers().Entry(ownEntry)->turnOrders[0].GetOrderType(),
              eORDER_RECRUIT_EMPLOYEES);
    EXPECT_EQ(frame->IsSaveBlocked(), 1);

    // The host's End Operations marks its own company ready; the other
    // player still gives orders.
    frame->EndTurn();
    EXPECT_EQ(frame->IsNetPlayerReady(ownEntry), 1);
    EXPECT_EQ(TakeQueued(CMainFrame::WM_APPLY_ORDERS), 0);
    frame->CompanyInputDone(kOtherCompany);
    EXPECT_EQ(frame->CheckAllInputDone(), 1);
    EXPECT_EQ(TakeQueued(CMainFrame::WM_APPLY_ORDERS), 1);
    EXPECT_EQ(Log().back(), "Player input completion");
}

TEST_F(NetTurnFrameTest, AClientsMonthStartOpensItsInputAndTheForcedEndClosesIt) {
    Seat(false);
    RecordNotice();
    frame->OnMonthStart();
    EXPECT_EQ(frame->GetSessionState(), 4);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
    EXPECT_EQ(frame->IsHumanTurnOpen(), 1);
    EXPECT_EQ(notice.shown, 1);

    frame->OnEndOfInput();
    EXPECT_EQ(frame->IsForcedEnd(), 1);
    EXPECT_EQ(frame->IsOrdersComplete(), 1);
    CMessageLoop::PumpPending();
    EXPECT_EQ(frame->IsHumanTurnOpen(), 0);
    // The turn was ended by force: no waiting line.
    for (const std::string& line : Log()) EXPECT_NE(line, "Awaiting other player's input.");
    // A client never applies orders itself.
    EXPECT_EQ(frame->CheckAllInputDone(), 0);
    EXPECT_EQ(TakeQueued(CMainFrame::WM_APPLY_ORDERS), 0);
}

TEST_F(NetTurnFrameTest, TheForcedEndEndsTheDialogOpenDuringTheInputAndEndsTheTurnOnce) {
    Seat(false);
    RecordNotice();
    frame->OnMonthStart();
    ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
    CMyMessageDlg::SetModalHook(nullptr);
    // A person's question, not answered for him.
    CAutoAnswer::Set(false);
    // The host's 40/000 arrives while the player has a question open.
    CDialog::SetInitHook([this](CDialog&, int) { frame->OnEndOfInput(); });
    CMyMessageDlg question(frame);
    question.SetYesNoMode(1);
    question.SetCancelShown(1);
    EXPECT_EQ(question.DoModal(), IDCANCEL);
    CDialog::SetInitHook(nullptr);
    MSG msg{};
    int endings = 0;
    while (CMessageLoop::Peek(msg, frame, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        endings += msg.wParam == mercavo_ids::kEndOperations;
    EXPECT_EQ(endings, 1);
    frame->SendMessage(WM_COMMAND, mercavo_ids::kEndOperations, 0);
    EXPECT_EQ(frame->IsHumanTurnOpen(), 0);
}

TEST_F(NetTurnFrameTest, TheHostsPhaseAndAreaTextsShowOnItsStatusLine) {
    Seat(true);
    frame->AnnouncePhase(1);
    EXPECT_EQ(StatusText(), "Calculate Proceeds");
    frame->AnnouncePhase(7);
    EXPECT_EQ(StatusText(), "Calculate Proceeds");
    frame->AnnounceAreaStep(2);
    EXPECT_EQ(StatusText(), "Processing Area>>>");
}

TEST_F(NetTurnFrameTest, AWaitingPlayerGetsTheGameAtTheTransferAndPlaysFromThisMonth) {
    Seat(true);
    RecordNotice();
    std::vector<int> gameData;
    frame->SetCallTrace([&](const std::string& call, int value) {
        if (call == "game data") gameData.push_back(value);
    });
    // The host numbers its entries itself.
    const int other = frame->GetNetPlayerId(otherEntry);
    frame->GetNetPlayers().AwaitingGameData().push_back(other);
    frame->AddWaitingClient(other);
    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    EXPECT_EQ(gameData, std::vector<int>{other});
    EXPECT_EQ(frame->IsAwaitingGameData(other), 0);
    bool logged = false;
    for (const auto& line : frame->GetNetworkWnd().GetMessages().GetLines())
        logged |= line.text == "]Transmitting Data to Other.";
    EXPECT_TRUE(logged);
}

// A login the host takes while it pumps between the transfer and the month's
// opening joins the waiting list after the transfer went through it: he was
// told he plays from this month, so the opening serves him first.
TEST_F(NetTurnFrameTest, ALoginBetweenTheTransferAndTheOpeningPlaysThisMonth) {
    Seat(true);
    RecordNotice();
    std::vector<std::string> calls;
    frame->SetCallTrace([&](const std::string& call, int) { calls.push_back(call); });
    const int other = frame->GetNetPlayerId(otherEntry);
    // The login, queued as the busy host gets it: behind the transfer.
    CRecorderWnd session;
    ASSERT_TRUE(session.CreatePopup(CRect(0, 0, 10, 10), nullptr, WS_POPUP));
    constexpr UINT kLogin = WM_USER + 1;
    session.hooks[kLogin] = [&](WPARAM, LPARAM) -> LRESULT {
        frame->AddWaitingClient(other);
        return 0;
    };
    CMessageLoop::Post(&session, kLogin, 0, 0);
    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    ASSERT_EQ(session.Count(kLogin), 1);
    CMessageLoop::PumpPending();

    const auto dataAt = std::find(calls.begin(), calls.end(), "game data");
    const auto musicAt = std::find(calls.begin(), calls.end(), "music");
    ASSERT_NE(musicAt, calls.end()) << "the month did not open";
    EXPECT_LT(dataAt, musicAt) << "the game went out after the month's opening, or never";
    EXPECT_EQ(frame->IsAwaitingGameData(other), 0);
    EXPECT_FALSE(doc->IsRemotePlayerAway(kOtherCompany));
}

// A player who comes back during the host's month waits for the next
// transfer, his program holding every game record back. Until then no
// question goes to him and no group waits for his answer (a governor's
// election, an earthquake): he would never give it. The transfer makes him
// a player again.
TEST_F(NetTurnFrameTest, AReturnedPlayerIsAwaitedByNobodyUntilHisTransfer) {
    Seat(true);
    RecordNotice();
    CNetQuestions& questions = frame->GetNetQuestions();
    const int other = frame->GetNetPlayerId(otherEntry);
    auto asked = [&] {
        const std::vector<int> players = questions.ConnectedParticipants();
        return std::count(players.begin(), players.end(), other) == 1;
    };
    ASSERT_TRUE(asked());
    ASSERT_FALSE(doc->IsRemotePlayerAway(kOtherCompany));

    frame->AddWaitingClient(other);
    EXPECT_FALSE(asked());
    EXPECT_TRUE(doc->IsRemotePlayerAway(kOtherCompany));
    EXPECT_EQ(frame->IsAwaitingGameData(other), 1);

    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    EXPECT_TRUE(asked());
    EXPECT_FALSE(doc->IsRemotePlayerAway(kOtherCompany));
}

// A player who logs in, drops and logs in again before his transfer waits
// for it once: the transfer sends him the game and its start once, over his
// latest connection. One who dropped and is not back gets nothing and is
// awaited by nobody.
TEST_F(NetTurnFrameTest, APlayerBackTwiceBeforeHisTransferIsSentTheGameOnce) {
    Seat(true);
    RecordNotice();
    TraceCalls();
    const std::string other = std::to_string(frame->GetNetPlayerId(otherEntry));
    Lose(otherEntry);
    ComeBack(otherEntry);
    Lose(otherEntry);
    ComeBack(otherEntry);
    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"game data " + other, "game start " + other}));
    EXPECT_EQ(frame->IsAwaitingGameData(frame->GetNetPlayerId(otherEntry)), 0);

    CMessageLoop::PumpPending();
    calls.clear();
    Lose(otherEntry);
    ComeBack(otherEntry);
    Lose(otherEntry);
    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_EQ(frame->IsAwaitingGameData(frame->GetNetPlayerId(otherEntry)), 0);
}

// A player lost during his own transfer whose program is back before it
// ends: what went out reached the old program, or the new one while it held
// the game's records back. The game's start is not sent over the new
// connection for it; he is sent the whole game again, then its start.
TEST_F(NetTurnFrameTest, APlayerLostAndBackDuringHisTransferIsSentTheGameAgain) {
    Seat(true);
    RecordNotice();
    const int other = frame->GetNetPlayerId(otherEntry);
    bool lost = false;
    frame->SetCallTrace([&](const std::string& call, int value) {
        if (call == "game data" || call == "game start")
            calls.push_back(call + " " + std::to_string(value));
        if (call != "game data" || std::exchange(lost, true)) return;
        Lose(otherEntry);
        ComeBack(otherEntry);
    });
    ComeBack(otherEntry);
    frame->SendMessage(CMainFrame::WM_NET_TRANSFER, 0, 0);
    const std::string number = std::to_string(other);
    EXPECT_EQ(calls, (std::vector<std::string>{"game data " + number, "game data " + number,
                                               "game start " + number}));
    EXPECT_EQ(frame->IsAwaitingGameData(other), 0);
}

// The month's opening serves the players whose return was bound after the
// transfer, and a player who binds while it does so is served too: each of
// them plays this month, so the input phase waits for each one's end.
TEST_F(NetTurnFrameTest, APlayerServedAtTheOpeningIsAwaitedInItsInput) {
    Seat(true);
    RecordNotice();
    TraceCalls();
    const int third = frame->AddNetPlayer(8, "Third", "", 2, "", CNetworkData::kObserver, 0);
    const int thirdId = frame->GetNetPlayerId(third);
    Lose(otherEntry);
    ComeBack(third);
    // The other's return is bound while the observer's game goes out.
    frame->SetCallTrace([&](const std::string& call, int value) {
        if (call == "game data" || call == "game start")
            calls.push_back(call + " " + std::to_string(value));
        if (call == "game data" && value == thirdId) ComeBack(otherEntry);
    });
    frame->SendMessage(CMainFrame::WM_NET_OPERATIONS, 0, 0);
    const std::string observer = std::to_string(thirdId);
    const std::string other = std::to_string(frame->GetNetPlayerId(otherEntry));
    EXPECT_EQ(calls, (std::vector<std::string>{"game data " + observer, "game start " + observer,
                                               "game data " + other, "game start " + other}));
    ASSERT_TRUE(frame->GetNetTurn().IsInputOpen());
    EXPECT_EQ(frame->IsNetPlayerReady(otherEntry), 0) << "his input is not awaited";
    EXPECT_EQ(frame->IsNetPlayerReady(ownEntry), 0);
}

// A client never runs the calendar step: the calendar it receives from the
// host, alone or within the whole game, brings its month display up to
// date. A state record that leaves the month as it was repaints nothing.
TEST_F(NetTurnFrameTest, AClientsMonthDisplayFollowsTheCalendarItReceives) {
    Seat(false);
    CMonthWnd& month = app->GetMainView()->GetMapSelectWnd().GetMonthWnd();
    ASSERT_TRUE(month.IsWindow());
    auto calendar = [&](int year, int monthOfYear) {
        CVDoc host;
        EXPECT_EQ(host.LoadBytes(doc->SaveBytes()), -1);
        host.SetYear(year);
        host.SetMonth(monthOfYear);
        NetRecordBytes record{};
        EXPECT_TRUE(CNetDocState(host).BuildCalendar().Build(record));
        return record;
    };
    CRect dirty;
    month.ValidateRect(nullptr);
    frame->OnStateRecord(calendar(doc->GetYear(), doc->GetMonth()));
    EXPECT_FALSE(month.GetUpdateRect(&dirty));
    frame->OnStateRecord(calendar(doc->GetYear(), 3));
    EXPECT_EQ(doc->GetMonth(), 3);
    EXPECT_TRUE(month.GetUpdateRect(&dirty));
    EXPECT_FALSE(dirty.IsRectEmpty());
}

// The host's month start sends the companies' staff figures after its last
// refresh notice. When the player's operations open, the Status page shows
// what the seat received, not what it painted before.
TEST_F(NetTurnFrameTest, TheStatusPageShowsTheReceivedFiguresWhenTheOperationsOpen) {
    Seat(false);
    RecordNotice();
    CInfoDrawFrameWnd& pages = app->GetMainView()->GetInfoWnd().GetPages();
    // The pages show the own company from the month before.
    pages.SetCompany(kOwnCompany);
    const CGraphBarWnd& gauge = pages.GetStatusPage().GetGauge();
    Company(kOwnCompany).SetMorale(-90);
    pages.RefreshPages();
    ASSERT_EQ(gauge.GetBarValue(), CEpBaseInfo::GaugeValue(-90));

    CVDoc host;
    ASSERT_EQ(host.LoadBytes(doc->SaveBytes()), -1);
    host.GetEnterprise(kOwnCompany)->SetMorale(90);
    NetRecordBytes record{};
    ASSERT_TRUE(CNetCompanyRecords::BuildStaffFigures(*host.GetEnterprise(kOwnCompany)).Build(record));
    frame->OnStateRecord(record);
    ASSERT_EQ(Company(kOwnCompany).GetRating(), 90);

    frame->OnMonthStart();
    EXPECT_EQ(gauge.GetBarValue(), CEpBaseInfo::GaugeValue(90));
}

}  // namespace
