// The network side of the main frame in this process, over a fixture game
// of three companies: the operations phase of a seat, received orders
// carried out through the game's check, the network window, the player
// table's frame members and the turn-limit and connection timers.

#include <gtest/gtest.h>

#include "dialogs/StartNetworkBtnWnd.h"
#include "fakes/FakeServices.h"
#include "game/OrderService.h"
#include "model/League.h"
#include "network/NetSession.h"
#include "network/NetworkWnd.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/ControlMessages.h"
#include "shell/NetPhaseFixture.h"

namespace {

// ---- the operations phase

TEST_F(NetPhaseTest, APlayersOperationsPhaseOpensWithTheNoticeAndInput) {
    Seat(false);
    RecordNotice();
    frame->ShowNetworkWindow(0, 1, 0);
    frame->EnableInput(0);
    frame->SetSaveBlocked(1);
    frame->SetOrdersComplete(1);
    for (int c = 0; c < doc->CompanyCount(); ++c) {
        Company(c).SetAuctionBid(100, 0, 1, 1, -1);
        Company(c).SetLeagueProposal(c % 3);
    }

    frame->BeginNetworkOperations();

    EXPECT_EQ(notice.shown, 1);
    EXPECT_EQ(notice.caption, "MERCAVO");
    EXPECT_EQ(notice.line1, "Administer company.operations.");
    EXPECT_EQ(notice.line2, "(Time limit:60 seconds)");
    EXPECT_EQ(notice.autoClose, 3000);
    EXPECT_EQ(notice.reshow, TRUE);
    EXPECT_EQ(notice.windowShownWhileOpen, 0);
    EXPECT_EQ(Log().back(), "Please begin running " + Company(kOwnCompany).GetName() + ".");
    EXPECT_EQ(frame->IsInputEnabled(), 1);
    EXPECT_EQ(frame->IsSaveBlocked(), 0);
    EXPECT_EQ(frame->IsOrdersComplete(), 0);
    EXPECT_EQ(frame->IsHumanTurnOpen(), 1);
    for (int c = 0; c < doc->CompanyCount(); ++c) {
        EXPECT_TRUE(Company(c).GetAuctionBid() == CEnterprise::SLotSale()) << c;
        // Last turn's team purchases are over: each league is open again.
        for (int l = 0; l < CEnterprise::kLeagueCount; ++l)
            EXPECT_FALSE(Company(c).HasLeagueProposal(l)) << c << " " << l;
    }
}

TEST_F(NetPhaseTest, TheOperationsMessageStartsTheTurnLimitThatEndsTheTurn) {
    Seat(true);
    RecordNotice();
    frame->SendMessage(CMainFrame::WM_NET_OPERATIONS, 0, 0);
    EXPECT_EQ(frame->GetSessionState(), 4);
    EXPECT_EQ(notice.shown, 1);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
    EXPECT_EQ(frame->IsHumanTurnOpen(), 1);
    EXPECT_EQ(frame->IsInputEnabled(), 1);
    // The limit keeps its real floor of seconds even at time scale 0.
    CMessageLoop::PumpPending();
    EXPECT_EQ(frame->IsHumanTurnOpen(), 1);
    // When it is up, End Operations follows.
    frame->SendMessage(WM_TIMER, CMainFrame::kTurnLimitTimerId, 0);
    CMessageLoop::PumpPending();
    EXPECT_EQ(frame->IsForcedEnd(), 1);
    EXPECT_EQ(frame->IsOrdersComplete(), 1);
    EXPECT_EQ(frame->IsHumanTurnOpen(), 0);
    EXPECT_EQ(frame->IsInputEnabled(), 0);
}

TEST_F(NetPhaseTest, SeatsThatDoNotGiveOrdersEndOrWaitAtOnce) {
    struct SCase {
        const char* name;
        bool host, observer, strike, lostCompany;
        const char* status;
        // An observer that is not the host waits for the next phase.
        bool turnEnded;
    };
    const SCase cases[] = {
        {"observer host without players", true, true, false, false, "Company management.", true},
        {"observer client", false, true, false, false, "Company management.", false},
        {"company on strike", false, false, true, false, "Strike Occurring.", true},
        {"own company gone", false, false, false, true, "Company management.", false},
        {"own company gone at the host", true, false, false, true, "Company management.", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame->GetFrameState().GetPeers().clear();
        Seat(c.host, c.observer);
        // The observer host's only other entry watches too.
        if (c.host) frame->GetNetPlayers().SetNetPlayerRole(otherEntry, 2);
        Company(kOwnCompany).SetStrike(c.strike ? 1 : 0);
        if (c.lostCompany) frame->GetNetPlayers().SetNetPlayerCompany(ownEntry, -1);
        RecordNotice();
        notice = SNotice();
        frame->EnableInput(0);
        frame->SetSaveBlocked(1);
        const size_t logLines = Log().size();

        frame->BeginNetworkOperations();

        EXPECT_EQ(StatusText(), c.status);
        EXPECT_EQ(frame->IsHumanTurnOpen(), c.turnEnded ? 0 : 1);
        EXPECT_EQ(notice.shown, 0);
        EXPECT_EQ(frame->IsInputEnabled(), 0);
        EXPECT_EQ(frame->IsSaveBlocked(), 1);
        // The observing host's end completes the turn at once: the orders
        // are applied (0x576), and the log tells that every input is in.
        const bool completes = c.host && c.turnEnded;
        const std::vector<std::string> log = Log();
        ASSERT_EQ(log.size(), logLines + (completes ? 1 : 0));
        if (completes) {
            EXPECT_EQ(log.back(), "Player input completion");
        }
        EXPECT_EQ(Queued(CMainFrame::WM_APPLY_ORDERS, 0), completes);
        CMessageLoop::RemoveMessages(frame, CMainFrame::WM_APPLY_ORDERS, CMainFrame::WM_APPLY_ORDERS);
    }
}

// ---- received orders

TEST_F(NetPhaseTest, ReceivedOrdersThatFailTheGamesCheckAreDroppedAndLogged) {
    Seat(true);
    CEnterprise& other = Company(kOtherCompany);
    const int d = other.GetDirectorIndex(0);
    const int debt = other.GetDebt();
    const CCellPoint bare(2, 2), outside(6, 0);
    std::vector<CCmdSet>& orders = frame->GetNetPlayers().Entry(otherEntry)->turnOrders;
    orders = {
        Order(eORDER_ADVERTISING_COST, {}, {}, {}, {250}),
        Order(eORDER_RECRUIT_EMPLOYEES, {9999}, {}, {}, {}),           // person
        Order(eORDER_PURCHASE_STOCK, {d}, {}, {}, {3}),                // company
        Order(eORDER_REINFORCE, {d}, {2}, {bare}, {}),                 // area
        Order(eORDER_REINFORCE, {d}, {0}, {outside}, {}),              // cell
        Order(eORDER_SELL_TEAM, {}, {}, {}, {3}),                      // league
        Order(eORDER_ACQUIRE_TEAM, {}, {1}, {CCellPoint(5, 4)}, {2, 2, 10}),  // team
        Order(eORDER_SALARY, {}, {}, {}, {3, 10, 0}),                  // salary row
        Order(eORDER_REPAY_LOAN, {}, {}, {}, {100}),
    };
    const size_t logLines = Log().size();

    frame->ExecuteCmdSet(kOtherCompany);

    EXPECT_EQ(other.GetAdvertisingCost(), 250);
    EXPECT_EQ(other.GetDebt(), debt - 100);
    const std::vector<std::string> log = Log();
    const std::vector<std::string> dropped(log.begin() + static_cast<long>(logLines), log.end());
    const std::vector<std::string> expected = {
        "]An invalid order (type 12) from Other was dropped.",
        "]An invalid order (type 4) from Other was dropped.",
        "]An invalid order (type 10) from Other was dropped.",
        "]An invalid order (type 10) from Other was dropped.",
        "]An invalid order (type 7) from Other was dropped.",
        "]An invalid order (type 6) from Other was dropped.",
        "]An invalid order (type 11) from Other was dropped.",
    };
    // Applying may add the game's own lines; the dropped ones come in order.
    std::vector<std::string> found;
    for (const std::string& line : dropped)
        if (line.rfind("]An invalid order", 0) == 0) found.push_back(line);
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(frame->GetCurrentOrder().empty());
}

TEST_F(NetPhaseTest, OrdersOfACompanyWithoutItsPlayerOrOfThisSeatAreNotApplied) {
    Seat(true);
    frame->GetNetPlayers().Entry(ownEntry)->turnOrders = {
        Order(eORDER_ADVERTISING_COST, {}, {}, {}, {250})};
    frame->GetNetPlayers().Entry(otherEntry)->turnOrders = {
        Order(eORDER_ADVERTISING_COST, {}, {}, {}, {350})};
    const int ownCost = Company(kOwnCompany).GetAdvertisingCost();
    frame->ExecuteCmdSet(kOwnCompany);
    EXPECT_EQ(Company(kOwnCompany).GetAdvertisingCost(), ownCost);

    const int otherCost = Company(kOtherCompany).GetAdvertisingCost();
    frame->RemoveNetPlayer(kOtherId + 100, 1);
    EXPECT_EQ(frame->RemoveNetPlayer(frame->GetNetPlayerId(otherEntry), 1), 1);
    frame->ExecuteCmdSet(kOtherCompany);
    EXPECT_EQ(Company(kOtherCompany).GetAdvertisingCost(), otherCost);
    // Company indexes outside the game change nothing.
    frame->ExecuteCmdSet(-1);
    frame->ExecuteCmdSet(doc->CompanyCount());
}

// Both players buy a team of league 2 with its home field in the ballpark
// of Uplands (area 1), which company 2 owns: it has room for one team of
// another company, and neither purchase was refused when it was given. The
// host carries the companies' orders out one after the other.
class StadiumBuyersTest : public NetPhaseTest {
protected:
    static constexpr int kLeague = 2;
    static constexpr int kArea = 1;
    const CCellPoint kBallpark{5, 4};

    void SetUp() override {
        NetPhaseTest::SetUp();
        Seat(true);
        RecordNotice();
        // The host's own orders go to its queue while its input is open.
        frame->SendMessage(CMainFrame::WM_NET_OPERATIONS, 0, 0);
        ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
        CMyMessageDlg::SetModalHook([this](CMyMessageDlg& box) {
            std::vector<std::string> lines;
            for (int i = 0; i < box.GetTextWnd().GetLineCount(); ++i)
                lines.push_back(box.GetTextWnd().GetLineText(i));
            boxes.push_back(lines);
            return IDOK;
        });
        // Company 2 owns the ballpark: a team of another company is the
        // only one it takes.
        doc->GetMap().SetStructureOwner(kArea, kBallpark.x, kBallpark.y, 2 + 1);
        for (int c : {kOwnCompany, kOtherCompany}) {
            funds[c] = Company(c).GetFunds();
            profit[c] = Company(c).GetMonthlyProfit(doc->GetMonth());
        }
        // The host's player buys team 0 at this seat; the other player's
        // purchase of team 1 came in with a new advertising cost behind it.
        doc->GetOrders().IssueAcquireProTeam(kOwnCompany, kLeague, 0, kArea, kBallpark, -1, 1);
        frame->GetNetPlayers().Entry(otherEntry)->turnOrders = {
            Order(eORDER_ACQUIRE_TEAM, {}, {kArea}, {kBallpark},
                  {kLeague, 1, Price(kOtherCompany)}),
            Order(eORDER_ADVERTISING_COST, {}, {}, {}, {250})};
        advertisingCost = Company(kOtherCompany).GetAdvertisingCost();
        boxes.clear();
    }
    CProTeam& TeamOf(int company) { return doc->GetMap().GetProTeam(kLeague, company); }
    int Price(int company) { return doc->GetMap().GetLeague(kLeague).GetTeamPrice(company); }
    // The host carries out the first company's orders, then the second's;
    // the records it sends to one player are kept.
    void Execute(int first, int second) {
        CScopedService<INetService> scoped = ScopedNet(&net);
        frame->ExecuteCmdSet(first);
        frame->ExecuteCmdSet(second);
        EXPECT_TRUE(frame->GetCurrentOrder().empty());
    }
    void ExpectBought(int company) {
        EXPECT_EQ(TeamOf(company).GetOwnerIndex(), company);
        EXPECT_EQ(Company(company).GetLeagueTeam(kLeague), company);
        EXPECT_EQ((std::vector<int>{TeamOf(company).GetHomeArea(), TeamOf(company).GetHomeX(),
                                    TeamOf(company).GetHomeY()}),
                  (std::vector<int>{kArea, kBallpark.x, kBallpark.y}));
    }
    void ExpectNotBought(int company) {
        EXPECT_EQ(TeamOf(company).GetOwnerIndex(), -1);
        EXPECT_EQ(Company(company).GetLeagueTeam(kLeague), -1);
    }
    // What the company has paid for a team by now.
    void ExpectPaid(int company, int price) {
        EXPECT_EQ(Company(company).GetFunds(), funds[company] - price);
        EXPECT_EQ(Company(company).GetMonthlyProfit(doc->GetMonth()), profit[company] - price);
    }
    std::vector<CFakeNetService::Sent> Refusals() {
        std::vector<CFakeNetService::Sent> found;
        for (const CFakeNetService::Sent& sent : net.sent)
            if (sent.record.compare(8, 8, "40000002") == 0) found.push_back(sent);
        return found;
    }

    CFakeNetService net;
    std::vector<std::vector<std::string>> boxes;
    int funds[2] = {};
    int profit[2] = {};
    int advertisingCost = 0;
};

TEST_F(StadiumBuyersTest, TheOtherPlayerBuyingSecondIsRefusedAtHisMachineAndHisOrdersStop) {
    Execute(kOwnCompany, kOtherCompany);
    ExpectBought(kOwnCompany);
    ExpectPaid(kOwnCompany, Price(kOwnCompany));
    ExpectNotBought(kOtherCompany);
    // His machine took the payment when he gave the order and pays it back
    // when it reads the refusal: reason 2, the stadium.
    ASSERT_EQ(Refusals().size(), 1u);
    EXPECT_EQ(Refusals()[0].player, frame->GetNetPlayerId(otherEntry));
    EXPECT_EQ(Refusals()[0].record,
              FormatText("_MERCAVO40000002%04d%04d02%010d", kLeague, 1, Price(kOtherCompany)));
    ExpectPaid(kOtherCompany, 0);
    // The rest of his orders this month are not carried out.
    EXPECT_EQ(Company(kOtherCompany).GetAdvertisingCost(), advertisingCost);
    for (const auto& box : boxes)
        for (const std::string& line : box)
            EXPECT_EQ(line.find("can not purchase"), std::string::npos);
}

TEST_F(StadiumBuyersTest, TheHostsPlayerBuyingSecondIsRefusedHereAndPaidBack) {
    // Given here, the purchase was paid at once.
    ExpectPaid(kOwnCompany, Price(kOwnCompany));
    Execute(kOtherCompany, kOwnCompany);
    // The other player's purchase goes through, and the orders behind it.
    ExpectBought(kOtherCompany);
    ExpectPaid(kOtherCompany, Price(kOtherCompany));
    EXPECT_EQ(Company(kOtherCompany).GetAdvertisingCost(), 250);
    ExpectNotBought(kOwnCompany);
    EXPECT_TRUE(Refusals().empty());
    const std::string team = TeamOf(kOwnCompany).GetName();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (std::vector<std::string>{"We can not purchase the professional ",
                                                  "Football team, " + team + ",",
                                                  "because their stadium is not available."}));
    ExpectPaid(kOwnCompany, 0);
}

// ---- the player table through the frame

TEST_F(NetPhaseTest, ReleasingThisSeatsCompanyMakesItAnObserver) {
    Seat(true);
    frame->ReleaseCompanyOfNetPlayer(kOtherCompany);
    EXPECT_EQ(frame->GetFrameState().IsObserver(), 0);
    EXPECT_EQ(frame->GetNetPlayerRole(otherEntry), 2);
    frame->ReleaseCompanyOfNetPlayer(kOwnCompany);
    EXPECT_EQ(frame->GetFrameState().IsObserver(), 1);
    EXPECT_EQ(frame->GetNetPlayerCompany(ownEntry), -1);
    EXPECT_EQ(frame->IsNetworkClient(), 0);
}

TEST_F(NetPhaseTest, TheIndicatorsStepModuloEight) {
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(frame->StepIndicator(0), i % 8);
    EXPECT_EQ(frame->StepIndicator(1), 1);
    EXPECT_EQ(frame->StepIndicator(2), 0);
}

// ---- the network window

TEST_F(NetPhaseTest, TheNetworkWindowTitleNamesTheHostAndAClientsPassword) {
    struct SCase {
        bool host;
        const char* password;
        const char* title;
    };
    const SCase cases[] = {
        {true, "", "MERCAVO-NETWORK <Connection 10.0.0.5>"},
        {true, "secret", "MERCAVO-NETWORK <Connection 10.0.0.5>"},
        {false, "", "MERCAVO-NETWORK <Connection 10.0.0.5>"},
        {false, "secret", "MERCAVO-NETWORK [Password secret] <Connection 10.0.0.5>"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CMainFrame::NetworkWindowTitle(c.host, c.password, "10.0.0.5"), c.title);
    // Texts of any length are taken whole.
    const std::string longText(2000, 'p');
    EXPECT_EQ(CMainFrame::NetworkWindowTitle(false, longText, longText).size(),
              std::string("MERCAVO-NETWORK [Password ] <Connection >").size() + 4000);
}

TEST_F(NetPhaseTest, TheNetworkWindowSwitchesOnlyInANetworkGame) {
    frame->ShowNetworkWindow(1, 0, 0);
    frame->ShowNetworkWindow();
    EXPECT_EQ(frame->IsNetworkWindowShown(), 0);

    frame->GetFrameState().SetNetworkRoles(1, 0, 0);
    frame->ShowNetworkWindow(0, 1, 0);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
    frame->ShowNetworkWindow();
    EXPECT_EQ(frame->IsNetworkWindowShown(), 0);
    frame->ShowNetworkWindow(1, 0, 1);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
    frame->ShowNetworkWindow(0, 0, 0);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 0);
}

// The start strip follows the gathering: shown with the network window
// only in session state 0 or 3 while no game data go out, on the host with
// "Start" beside "Cancel", on a client with "Cancel" alone.
TEST_F(NetPhaseTest, TheStartStripShowsOnlyWhileTheParticipantsGather) {
    struct SCase {
        bool host;
        int state;
        bool transfer;
        int show;
        bool strip;
    };
    const SCase cases[] = {
        {true, 0, false, 1, true},   {true, 3, false, 1, true},  {true, 1, false, 1, false},
        {true, 2, false, 1, false},  {true, 4, false, 1, false}, {true, 5, false, 1, false},
        {true, 0, true, 1, false},   {true, 3, false, 0, false}, {false, 3, false, 1, true},
        {false, 0, false, 1, true},  {false, 4, false, 1, false},
    };
    Seat(true);
    CNetworkWnd& window = frame->GetNetworkWnd();
    CStartNetworkBtnWnd& strip = window.GetStart();
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "host " << c.host << " state " << c.state
                                          << " transfer " << c.transfer << " show " << c.show);
        frame->GetFrameState().SetNetworkRoles(1, c.host ? 1 : 0, 0);
        window.ResetWindow(c.host ? 1 : 0);
        frame->SetSessionState(c.state);
        frame->GetNetPlayers().AwaitingGameData().assign(c.transfer ? 1 : 0, kOtherId);
        frame->ShowNetworkWindow(0, c.show, 0);
        EXPECT_EQ(window.IsStartStripShown(), c.strip);
        EXPECT_EQ(strip.IsWindowVisible() != FALSE, c.strip && c.show);
        if (!c.strip) continue;
        EXPECT_EQ(strip.GetStartButton().IsWindowVisible() != FALSE, c.host);
        EXPECT_NE(strip.GetCancelButton().IsWindowVisible(), FALSE);
        CRect stripRect, cancel;
        strip.GetClientRect(&stripRect);
        strip.GetCancelButton().GetWindowRect(&cancel);
        EXPECT_EQ(cancel.Width(), c.host ? stripRect.Width() - stripRect.Width() / 2
                                         : stripRect.Width());
    }
    // Outside a network game nothing changes.
    frame->GetFrameState().SetNetworkRoles(0, 0, 0);
    frame->SetSessionState(0);
    frame->GetNetPlayers().AwaitingGameData().clear();
    frame->ShowNetworkWindow(0, 1, 0);
    EXPECT_FALSE(window.IsStartStripShown());
}

// "Start" starts only the host's gathering: pressed in a game that runs (or
// while a joiner's data go out, or at a client) it asks nothing and sets
// nothing up again. In the lobby of a resumed game it sends the game and
// opens the month's input.
TEST_F(NetPhaseTest, StartOutsideTheHostsGatheringChangesNothing) {
    struct SCase {
        bool host;
        int state;
        bool loaded;
        bool transfer;
        bool starts;
    };
    // A new game runs in states 1 and 2 (a start would post 0x573 again), a
    // resumed one in 4 (it would be sent again).
    const SCase cases[] = {
        {true, 1, false, false, false}, {true, 2, false, false, false},
        {true, 4, true, false, false},  {true, 5, true, false, false},
        {true, 3, true, true, false},   {false, 3, true, false, false},
        {true, 3, true, false, true},
    };
    Seat(true);
    std::vector<std::string> asked;
    CAutoAnswer::Set(true);
    CAutoAnswer::SetScript([&asked](const std::string& text, int) {
        asked.push_back(text);
        return IDYES;
    });
    CStartNetworkBtnWnd& strip = frame->GetNetworkWnd().GetStart();
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "host " << c.host << " state " << c.state
                                          << " transfer " << c.transfer);
        asked.clear();
        doc->SetLoadedGame(c.loaded);
        frame->GetFrameState().SetNetworkRoles(1, c.host ? 1 : 0, 0);
        frame->GetNetSession().SetHost(c.host);
        frame->SetSessionState(c.state);
        frame->GetNetPlayers().AwaitingGameData().assign(c.transfer ? 1 : 0, kOtherId);
        const int peers = frame->GetNetPlayers().Count();
        const int players = doc->GetPlayState();
        CMessageLoop::RemoveMessages(frame, CMainFrame::WM_GAME_WINDOW, CMainFrame::WM_NET_OPERATIONS);

        strip.SendMessage(WM_COMMAND, MAKEWPARAM(CStartNetworkBtnWnd::kStartId, BN_CLICKED), 0);

        EXPECT_EQ(asked.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(Queued(CMainFrame::WM_NET_OPERATIONS, 0), c.starts);
        EXPECT_FALSE(Queued(CMainFrame::WM_GAME_WINDOW, 0));
        EXPECT_EQ(frame->GetSessionState(), c.starts ? 4 : c.state);
        EXPECT_EQ(frame->GetNetPlayers().Count(), peers);
        if (!c.starts) {
            EXPECT_EQ(doc->GetPlayState(), players);
        }
    }
    CMessageLoop::RemoveMessages(frame, CMainFrame::WM_GAME_WINDOW, CMainFrame::WM_NET_OPERATIONS);
}

// "Cancel" in a gathering that has begun: "End Game" answered Yes closes the
// program as the frame's own close does, without a question of the
// document's, and ends the session.
TEST_F(NetPhaseTest, CancelThenEndGameClosesTheProgramUnasked) {
    Seat(false);
    frame->SetSessionState(3);
    frame->GetNetSession().SetHostAddress("127.0.0.1");
    std::vector<std::string> asked;
    CAutoAnswer::Set(true);
    CAutoAnswer::SetScript([&asked](const std::string& text, int) {
        asked.push_back(text);
        return IDYES;
    });
    CMessageLoop::RemoveMessages(frame, WM_SYSCOMMAND, WM_SYSCOMMAND);
    frame->GetNetworkWnd().GetStart().SendMessage(
        WM_COMMAND, MAKEWPARAM(CStartNetworkBtnWnd::kCancelId, BN_CLICKED), 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"End Game"}));
    EXPECT_EQ(frame->IsClosing(), 1);
    EXPECT_TRUE(Queued(WM_SYSCOMMAND, SC_CLOSE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(frame->GetNetSession().GetHostAddress().empty());
    // The document lets the frame go without asking anything more.
    EXPECT_TRUE(doc->CanCloseFrame());
    EXPECT_EQ(asked.size(), 1u);
    CMessageLoop::RemoveMessages(frame, WM_SYSCOMMAND, WM_SYSCOMMAND);
}

// ---- timers

TEST_F(NetPhaseTest, TheTurnLimitEndsTheTurnOnlyWhileOrdersAreIncomplete) {
    for (int complete : {1, 0}) {
        SCOPED_TRACE(complete);
        CMessageLoop::RemoveMessages(frame, WM_COMMAND, WM_COMMAND);
        frame->SetOrdersComplete(complete);
        frame->SendMessage(WM_TIMER, CMainFrame::kTurnLimitTimerId, 0);
        EXPECT_EQ(frame->IsOrdersComplete(), 1);
        EXPECT_EQ(frame->IsForcedEnd(), complete ? 0 : 1);
        EXPECT_EQ(Queued(WM_COMMAND, 40200), !complete);
    }
}

TEST_F(NetPhaseTest, TheConnectionTimeOutIsRefusedAndStartsAgain) {
    CAutoAnswer::Set(true);
    testing::internal::CaptureStderr();
    frame->SendMessage(WM_TIMER, CMainFrame::kConnectTimerId, 0);
    const std::string answered = testing::internal::GetCapturedStderr();
    EXPECT_NE(answered.find("Connection refused."), std::string::npos) << answered;
    EXPECT_TRUE(Queued(CMainFrame::WM_START_GAME, 0));
}

}  // namespace
