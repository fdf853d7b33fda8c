// The network turn at the main frame of this process: the host's own orders
// in its own queue, the completion of the input phase applying the orders
// once, a client's month start and its end of input by force.

#include <gtest/gtest.h>

#include <algorithm>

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
