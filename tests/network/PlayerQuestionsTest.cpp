// The host's document puts its questions to the players of a network game:
// remote bidders are asked together and before the player at the host, a
// player who is away is not asked what would only hold the game up, a home
// field that does not come back sells the team, and a client keeps one
// election between its two records.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StateGameFixture.h"
#include "game/BidList.h"
#include "game/Election.h"
#include "game/ElectionKeeper.h"
#include "game/PlayerQuestions.h"
#include "model/MapData.h"
#include "model/NetPlayerTable.h"
#include "model/PersonData.h"
#include "model/ProTeam.h"
#include "model/StructureCodes.h"

namespace player_questions_test {

namespace {

using R = CNetQuestionRecords;

// The network as the host's questions see it: every call recorded with the
// record's group and code, answers scripted.
class CQuestionServiceFake : public IQuestionService {
public:
    bool AskPlayer(int player, const std::string& record, SNetAnswer& answer,
                   int64_t timeoutMs) override {
        calls.push_back("AskPlayer(" + std::to_string(player) + "," + Code(record) +
                        (timeoutMs > 0 ? ",timed" : "") + ")");
        if (answers.empty()) return false;
        answer = answers.front();
        answers.erase(answers.begin());
        return true;
    }
    std::vector<SGroupAnswer> AskTogether(const std::vector<int>& players,
                                          const std::string& record) override {
        std::string call = "AskTogether(" + Code(record);
        for (int player : players) call += "," + std::to_string(player);
        calls.push_back(call + ")");
        if (onAskTogether) onAskTogether();
        return groupAnswers;
    }
    void BeginGroupWait(const std::vector<int>& players) override {
        calls.push_back("BeginGroupWait(" + std::to_string(players.size()) + ")");
    }
    void WaitForGroup() override { calls.push_back("WaitForGroup"); }
    std::vector<int> ConnectedParticipants() override { return {11, 12}; }
    void MarkPlayerBusy(int player) override {
        calls.push_back("Busy(" + std::to_string(player) + ")");
    }
    void SetPlayerReady(int player) override {
        calls.push_back("Ready(" + std::to_string(player) + ")");
    }
    bool SendToAll(const std::string& record) override {
        calls.push_back("SendToAll(" + Code(record) + ")");
        return true;
    }
    void ReportSendError(const std::string& what) override { calls.push_back("Error:" + what); }

    static std::string Code(const std::string& record) {
        return record.substr(11, 2) + "/" + record.substr(13, 3);
    }

    std::vector<SNetAnswer> answers;
    std::vector<SGroupAnswer> groupAnswers;
    std::function<void()> onAskTogether;
    std::vector<std::string> calls;
};

class PlayerQuestionsTest : public CStateGameFixture {
public:
    static constexpr int kOwn = 10, kFirst = 11, kSecond = 12, kAway = 13;
    // Company 0 is played at the host, 1 and 2 at other machines, 3 by a
    // player who lost his connection.
    void SetUp() override {
        NewGame(4);
        ASSERT_EQ(host.SetPlayerCount(4, 0), 1);
        hostFrame.SetNetworkRoles(1, 1, 0);
        const int numbers[] = {kOwn, kFirst, kSecond, kAway};
        for (int c = 0; c < 4; ++c) {
            CNetworkData entry;
            entry.playerNumber = numbers[c];
            entry.company = c;
            entry.state = c == 3 ? CNetworkData::kPlayerAbsent : CNetworkData::kPlayer;
            entry.localFlag = c == 0 ? 1 : 0;
            hostFrame.GetPeers().push_back(entry);
            host.GetEnterprise(c)->SetPresident(0);
            host.GetEnterprise(c)->SetNetworkPlayerId(numbers[c]);
            host.GetEnterprise(c)->SetFunds(1000000);
        }
        host.SetNetPlayers(&table);
        ASSERT_TRUE(host.IsRemotelyPlayed(1));
        ASSERT_TRUE(host.IsRemotePlayerAway(3));
        ASSERT_TRUE(host.IsLocallyPlayed(0));
    }

    CNetPlayerTable table{hostFrame};
    CQuestionServiceFake questions;
    CScopedService<IQuestionService> scopedQuestions = ScopedQuestions(&questions);
    CFakeReportService report;
    CScopedService<IReportService> scopedReport = ScopedReport(&report);
    CFakeDialogService dialogs;
    CScopedService<IDialogService> scopedDialogs = ScopedDialogs(&dialogs);
};

TEST_F(PlayerQuestionsTest, RemoteBiddersAreAskedTogetherBeforeThePlayerHere) {
    size_t dialogsAtGroup = 99;
    questions.onAskTogether = [&] { dialogsAtGroup = dialogs.calls.size(); };
    // The second bid lies beyond its bidder's funds and is not taken.
    questions.groupAnswers = {{1, 800}, {2, 2000000}};
    dialogs.bidAnswers = {{true, 850, 0}};
    CBidList bids;
    CPlayerQuestions(host).AskBids(R::kAuctionBid, {1, 0, 2, 3}, {0, 1, 1, 500}, bids);
    // The away player is not asked; the player here only after the others.
    ASSERT_GE(questions.calls.size(), 1u);
    EXPECT_EQ(questions.calls[0], "AskTogether(01/007,11,12)");
    EXPECT_EQ(dialogsAtGroup, 0u);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].rfind("InputBidPrice(0,", 0), 0u) << dialogs.calls[0];
    EXPECT_EQ(questions.calls,
              (std::vector<std::string>{"AskTogether(01/007,11,12)", "Busy(10)", "Ready(10)"}));
    EXPECT_EQ(bids.Bidders(), (std::vector<int>{1, 0}));
    EXPECT_EQ(bids.Bids(), (std::vector<int>{800, 850}));

    // A cancelled dialog bids 0, which is no bid.
    CBidList none;
    questions.groupAnswers.clear();
    CPlayerQuestions(host).AskBids(R::kTenderBid, {0}, {0, 1, 1, 90000, 1}, none);
    EXPECT_TRUE(none.Bidders().empty());
}

TEST_F(PlayerQuestionsTest, AnApplicantIsNotPutToAPlayerWhoIsAway) {
    // Asked of a remote player, the question goes out and no answer is no.
    for (int i = 0; i < 50 && questions.calls.empty(); ++i) host.JobApplicantEvent(1);
    ASSERT_FALSE(questions.calls.empty());
    EXPECT_EQ(questions.calls[0], "AskPlayer(11,01/005)");
    questions.calls.clear();
    const int directors = host.GetEnterprise(3)->GetDirectorCount();
    for (int i = 0; i < 50; ++i) host.JobApplicantEvent(3);
    EXPECT_TRUE(questions.calls.empty());
    EXPECT_EQ(host.GetEnterprise(3)->GetDirectorCount(), directors);
}

TEST_F(PlayerQuestionsTest, EachQuestionTakesItsDefaultWithoutAnswer) {
    CPlayerQuestions ask(host);
    // A sale that cannot be refused goes through; the director is nobody.
    EXPECT_EQ(ask.Ask(R::kDesignatedSale, 1, {0, 0, 1, 1, 900, 1}, 1), 1);
    EXPECT_EQ(ask.Ask(R::kDirectorChoice, 2, {8, 0}, -1), -1);
    // An answer comes back as its flag or its integer.
    SNetAnswer yes;
    yes.flags = {1};
    SNetAnswer director;
    director.values = {4};
    questions.answers = {yes, director};
    EXPECT_EQ(ask.Ask(R::kDesignatedPurchase, 1, {0, 0, 1, 1, 900, 0}, 0), 1);
    EXPECT_EQ(ask.Ask(R::kDirectorChoice, 2, {8, 0}, -1), 4);
    EXPECT_EQ(questions.calls,
              (std::vector<std::string>{"AskPlayer(11,01/001)", "AskPlayer(12,01/010)",
                                        "AskPlayer(11,01/002)", "AskPlayer(12,01/010)"}));
}

TEST_F(PlayerQuestionsTest, AHomeFieldThatDoesNotComeBackSellsTheTeam) {
    // Away: not asked, sold.
    EXPECT_EQ(host.AskNewHomeField(3, 0), CPlayerQuestions::kHomeFieldSold);
    EXPECT_TRUE(questions.calls.empty());
    // No answer in time, or three integers that name no free stadium site:
    // sold too.
    EXPECT_EQ(host.AskNewHomeField(1, 0), CPlayerQuestions::kHomeFieldSold);
    SNetAnswer site;
    site.values = {0, -1, 99};
    questions.answers = {site};
    EXPECT_EQ(host.AskNewHomeField(1, 0), CPlayerQuestions::kHomeFieldSold);
    EXPECT_EQ(questions.calls, (std::vector<std::string>{"AskPlayer(11,02/073,timed)",
                                                         "AskPlayer(11,02/073,timed)"}));
    // Every other machine sells it too, without an order.
    const std::vector<std::string> sent = SentCodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "02/072"), 3);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "00/100"), 0);
    // The player here picks on the map.
    EXPECT_EQ(host.AskNewHomeField(0, 0), CPlayerQuestions::kHomeFieldChoosing);
}

TEST_F(PlayerQuestionsTest, AHomeFieldChosenOnTheRemoteMapMovesTheTeam) {
    // A stadium of league 0's kind somewhere on the map.
    CMapDoc& map = host.GetMap();
    const int kind = map.GetLeague(0).GetStadiumKind();
    SNetAnswer site;
    for (int a = 0; a < map.GetAreaCount() && site.values.empty(); ++a) {
        int width = 0, height = 0;
        host.GetAreaSize(a, width, height);
        for (int i = 0; i < width * height && site.values.empty(); ++i) {
            const int x = i % width, y = i / width;
            if (map.GetCellTypeCode(a, x, y, 0) == StructureCode::StadiumTypeCode(kind) &&
                map.IsCellAvailableTo(1, kind, a, x, y))
                site.values = {a, x, y};
        }
    }
    ASSERT_EQ(site.values.size(), 3u) << "the fixture map has no free stadium";
    host.GetEnterprise(1)->SetLeagueTeam(0, 0);
    map.GetLeague(0).GetTeam(0).SetOwner(1);
    questions.answers = {site};
    EXPECT_EQ(host.AskNewHomeField(1, 0), CPlayerQuestions::kHomeFieldChosen);
    const CProTeam& team = map.GetLeague(0).GetTeam(0);
    EXPECT_EQ(team.GetHomeArea(), site.values[0]);
    EXPECT_EQ(CCellPoint(team.GetHomeX(), team.GetHomeY()),
              CCellPoint(site.values[1], site.values[2]));
    // Every other machine moves it too, without an order.
    const std::vector<std::string> sent = SentCodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "02/074"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "00/100"), 0);
}

TEST_F(PlayerQuestionsTest, NoticesThatWaitReachTheRemotePlayerAwayOrNot) {
    host.ShowPaymentNotice(3, 5000, 0);
    host.AnnounceForcedSale(1);
    host.ShowPaymentNotice(0, 5000, 1);
    EXPECT_EQ(questions.calls,
              (std::vector<std::string>{"AskPlayer(13,02/066)", "AskPlayer(11,02/078)", "Busy(10)",
                                        "Ready(10)"}));
    EXPECT_EQ(report.calls, std::vector<std::string>{"ShowPaymentNotice(0,5000,1)"});
}

TEST_F(PlayerQuestionsTest, TheMergerWaitsForTheAbsorbedCompanysPlayerOnly) {
    CPlayerQuestions merger(host);
    merger.BeginMerger(0, 2);
    merger.EndSynchronisedEvent();
    CPlayerQuestions quake(host);
    quake.BeginEarthquake(0, 4);
    quake.EndSynchronisedEvent();
    EXPECT_EQ(questions.calls,
              (std::vector<std::string>{"BeginGroupWait(1)", "SendToAll(02/057)", "WaitForGroup",
                                        "BeginGroupWait(2)", "SendToAll(02/031)", "WaitForGroup"}));
}

// ---- the election a client keeps

class ElectionKeeperTest : public CStateGameFixture {
public:
    void SetUp() override { NewGame(4); }
    // An election record of the area's governor and a free one, and its
    // counts, as the host builds them.
    void Build(int area, std::string& election, std::string& counts) {
        SVoteRecord vote;
        vote.area = area;
        vote.candidates.push_back({host.GetAreaGovernor(area)->GetIndex(), 5000, {}});
        for (int i = 0; i < host.GetGovernorTableSize(); ++i) {
            if (host.GetGovernor(i)->GetEmployerNo() > 0) continue;
            vote.candidates.push_back({i, 5000, {1, 2, 3, 4, 5, 6}});
            break;
        }
        ASSERT_EQ(vote.candidates.size(), 2u);
        CElection sender(host);
        sender.SetVote(vote);
        election = sender.BuildElectionRecord().Text().substr(kNetPayloadStart);
        counts = sender.BuildVoteCountRecord().Text().substr(kNetPayloadStart);
        free = vote.candidates[1].person;
    }
    int free = -1;
};

TEST_F(ElectionKeeperTest, ASecondElectionBeforeTheCountsEndsTheFirst) {
    ASSERT_GE(host.GetMap().GetAreaCount(), 2);
    std::string firstElection, firstCounts, secondElection, secondCounts;
    Build(0, firstElection, firstCounts);
    Build(1, secondElection, secondCounts);
    CElectionKeeper keeper(host);
    EXPECT_FALSE(keeper.OnVoteCountRecord(secondCounts));
    ASSERT_TRUE(keeper.OnElectionRecord(firstElection));
    ASSERT_TRUE(keeper.OnElectionRecord(secondElection));
    ASSERT_NE(keeper.Kept(), nullptr);
    EXPECT_EQ(keeper.Kept()->GetVote().area, 1);
    // The counts complete the election they were sent for, and end it.
    ASSERT_TRUE(keeper.OnVoteCountRecord(secondCounts));
    EXPECT_EQ(keeper.Kept(), nullptr);
    EXPECT_EQ(host.GetAreaGovernor(1)->GetIndex(), free);
    EXPECT_FALSE(keeper.OnVoteCountRecord(firstCounts));
    // A refused election record keeps nothing.
    EXPECT_FALSE(keeper.OnElectionRecord("999"));
    EXPECT_EQ(keeper.Kept(), nullptr);
}

}  // namespace

}  // namespace player_questions_test
