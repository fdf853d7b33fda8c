// The whole game state: a client that starts from the data files alone and
// applies the host's transfer holds the host's game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "SeatNeutralSave.h"
#include "StateFixture.h"
#include "fakes/SimulatedGame.h"
#include "fakes/TempFolder.h"
#include "fakes/WholeFile.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"

namespace {

class WholeStateTest : public CStateFixture {
protected:
    void SetUp() override {
        const char* home = std::getenv("MERCAVO_HOME");
        if (!home) GTEST_SKIP() << "MERCAVO_HOME names no program folder";
        bin = std::string(home) + "/";
        if (!std::filesystem::exists(bin + "simulate")) GTEST_SKIP() << "simulate is not built";
        host.SetFrameState(&hostFrame);
        client.SetFrameState(&clientFrame);
        ASSERT_TRUE(CopySimulatedGame(bin, "--companies 10 --months 24 --seed 1",
                                      temp.Folder() + "host.mqd"));
        hostBytes = WholeFile(temp.Folder() + "host.mqd");
        ASSERT_EQ(host.LoadBytes(hostBytes), -1);
        ASSERT_EQ(client.LoadDataFilesFrom(bin + "ORIGINAL.MQM", bin + "ORIGINAL.MQP"), 1);
    }

    CTempFolder temp;
    std::string bin;
    std::vector<uint8_t> hostBytes;
};

TEST_F(WholeStateTest, ClientOfTheWholeStateSavesTheHostsGame) {
    HostState().SendAllGameData(1);
    EXPECT_TRUE(net.sendErrors.empty()) << net.sendErrors.front();
    ASSERT_FALSE(net.sent.empty());
    for (const CFakeNetService::Sent& sent : net.sent) EXPECT_EQ(sent.player, 1);
    EXPECT_EQ(ApplyToClient(), 0) << log.front();
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
}

// The lobby refresh: a client that holds the game with other values in
// every field the refresh carries gets the host's values back. The joiner
// gets the areas, the document header and the stock rows; everyone gets the
// persons' status and the leagues.
TEST_F(WholeStateTest, TheJoinerRefreshBringsBackTheFieldsItCarries) {
    ASSERT_EQ(client.LoadBytes(hostBytes), -1);
    CMapDoc& map = client.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        CMapData& area = map.GetArea(a);
        area.SetPopulation(area.GetPopulation() + 7);
        area.SetLayer(CMapData::layerDurability, 0, 0, area.GetLayer(CMapData::layerDurability, 0, 0) + 1);
        area.SetLayer(CMapData::layerLandValue, 1, 0, area.GetLayer(CMapData::layerLandValue, 1, 0) + 3);
    }
    for (int governors : {0, 1})
        for (int p = 0; p < (governors ? client.GetGovernorTableSize() : client.GetDirectorTableSize()); ++p) {
            CPersonData& person = governors ? *client.GetGovernor(p) : *client.GetDirector(p);
            person.SetElectionMonth(person.GetElectionMonth() + 1);
            person.SetPresidentFlag(!person.GetPresidentFlag());
        }
    client.SetInterestRate(client.GetInterestRate() == 8 ? 9 : 8);
    client.SetStockHolding(0, -1, client.GetStockHolding(0, -1) + 5);
    client.GetMap().GetProTeam(1, 0).AddWin(1);
    ASSERT_NE(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");

    HostState().SendJoinerRefresh(1);
    std::map<std::string, std::set<int>> targets;
    for (const CFakeNetService::Sent& sent : net.sent)
        targets[sent.record.substr(11, 2) + "/" + sent.record.substr(13, 3)].insert(sent.player);
    for (const char* code : {"03/070", "03/087", "03/089", "00/100", "00/000"})
        EXPECT_EQ(targets[code], std::set<int>{1}) << code;
    for (const char* code : {"02/203", "03/020", "03/022"}) EXPECT_EQ(targets[code], std::set<int>{-1}) << code;
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
}

// The changes before an input phase: a copy that holds an earlier month of
// the same game, and whose every piece the host knows, gets only what
// differs and then holds the host's game.
TEST_F(WholeStateTest, TheMonthsChangesBringACopyOfAnEarlierMonthToTheHostsGame) {
    ASSERT_TRUE(CopySimulatedGame(bin, "--companies 10 --months 21 --seed 1",
                                  temp.Folder() + "earlier.mqd"));
    ASSERT_EQ(client.LoadBytes(WholeFile(temp.Folder() + "earlier.mqd")), -1);
    ASSERT_EQ(client.CompanyCount(), host.CompanyCount())
        << "the seed's game changed its companies";
    ASSERT_NE(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
    // What the copy holds is what the host would have sent in month 21.
    CNetDocState::SMonthSent sent;
    CNetDocState(client).BuildMonthChanges(sent);

    const std::vector<CNetRecordBuilder> changes = HostState().BuildMonthChanges(sent);
    EXPECT_LT(changes.size(), HostState().BuildAllGameData().size());
    HostState().SendMonthChanges(sent);
    EXPECT_TRUE(net.sent.empty()) << "sent twice: " << net.sent.front().record.substr(8, 12);
    for (const CNetRecordBuilder& b : changes) net.sent.push_back({-1, b.Text()});
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
}

// The blocks bring the funds, the directors' employment and the tasks'
// progress at their own points of the month: the changes before the input
// phase find nothing more to send for them, and a piece holding them goes
// only for another field, or for a block field that changed after its block
// went (then marked as such).
TEST_F(WholeStateTest, TheMonthsChangesSendNothingForWhatTheBlocksBrought) {
    ASSERT_EQ(client.LoadBytes(hostBytes), -1);
    CNetDocState::SMonthSent sent;
    ASSERT_FALSE(HostState().BuildMonthChanges(sent).empty());
    ASSERT_TRUE(HostState().BuildMonthChanges(sent).empty());
    // The host's month: revenue, a director's employment and relations,
    // and a month's work.
    CEnterprise& company = *host.GetEnterprise(0);
    company.SetFunds(company.GetFunds() + 12345);
    company.SetDebt(company.GetDebt() + 500);
    int working = -1;
    for (int i = 0; i < host.GetDirectorTableSize(); ++i) {
        CPersonData& p = *host.GetDirector(i);
        const CEnterprise* employer = host.GetEnterprise(p.GetEmployerNo() - 1);
        if (p.GetEmployerNo() <= 0 || !employer || employer->IsOnStrike() || p.GetTaskKind() == 0)
            continue;
        p.SetTaskProgress(p.GetTaskProgress() + 1);
        working = i;
    }
    ASSERT_GE(working, 0) << "the seed's game has nobody at work";
    CPersonData& director = *host.GetDirector(working);
    director.SetHireMonth(director.GetHireMonth() - 1);
    director.SetRelation(1, director.GetRelation(1) == 0 ? 1 : 0);
    HostState().NoteStep(sent);
    HostState().SendAllFunds(sent);
    HostState().SendDirectorEmployment(sent);
    HostState().SendTaskProgress(sent);
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
    EXPECT_TRUE(HostState().BuildMonthChanges(sent).empty());

    // Another field of the company's full record: the record goes, for it.
    company.SetYearEndStockPrice(company.GetYearEndStockPrice() + 1);
    std::vector<bool> forBlocks;
    std::vector<CNetRecordBuilder> changes = HostState().BuildMonthChanges(sent, &forBlocks);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Text().substr(11, 5), "01100");
    EXPECT_EQ(forBlocks, std::vector<bool>{false});
    // Funds and a relation changed after their blocks went: the copies
    // miss them, and the pieces go for them alone.
    company.SetFunds(company.GetFunds() - 7);
    director.SetRelation(2, director.GetRelation(2) == 0 ? 1 : 0);
    HostState().NoteStep(sent);
    changes = HostState().BuildMonthChanges(sent, &forBlocks);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Text().substr(11, 5), "01100");
    EXPECT_EQ(changes[1].Text().substr(11, 5), "02101");
    EXPECT_EQ(forBlocks, (std::vector<bool>{true, true}));
    for (const CNetRecordBuilder& b : changes) net.sent.push_back({-1, b.Text()});
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
}

// A stock offer in the events phase changes the buyer's funds after the
// funds block went: the host sends the purchase at once (the issuer's stock
// row, the buyer's funds and debt, its monthly series), so the copies hold
// it and the changes before the next input phase send nothing for the funds.
TEST_F(WholeStateTest, AStockOfferSendsThePurchaseAndTheChangesNothingMoreForTheFunds) {
    ASSERT_EQ(client.LoadBytes(hostBytes), -1);
    hostFrame.SetNetworkRoles(1, 1, 0);
    ASSERT_TRUE(host.IsNetworkHost());
    CEnterprise& buyer = *host.GetEnterprise(0);
    buyer.SetFunds(buyer.GetFunds() + 100000);
    client.GetEnterprise(0)->SetFunds(buyer.GetFunds());
    CNetDocState::SMonthSent sent;
    HostState().BuildMonthChanges(sent);
    ASSERT_TRUE(HostState().BuildMonthChanges(sent).empty());
    net.sent.clear();

    int bought = 0;
    for (int issuer = 1; issuer < host.CompanyCount() && !bought; ++issuer)
        for (int attempt = 0; attempt < 20 && !bought; ++attempt) bought = host.ExecuteStockOffer(0, issuer);
    ASSERT_EQ(bought, 1) << "no offer of the seed's game found a share to sell";
    const std::vector<std::string> codes = SentCodes();
    for (const char* code : {"00/000", "01/003", "01/014"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    // The purchase's own line for the players' logs is an action, not state.
    std::erase_if(net.sent, [](const CFakeNetService::Sent& s) { return s.record.compare(8, 3, "300") != 0; });
    HostState().NoteStep(sent);
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
    EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()), "");
    std::vector<bool> forBlocks;
    HostState().BuildMonthChanges(sent, &forBlocks);
    EXPECT_EQ(std::count(forBlocks.begin(), forBlocks.end(), true), 0);
}

// Between two transfers every machine applies the same orders, and the
// host's month may put a value back: a contract answered, a candidate let
// go, a fire put out. Noted at a step, the piece goes again though the
// host's value equals what it sent; unnoted, the copy keeps the order's.
TEST_F(WholeStateTest, AValuePutBackAfterANotedStepReachesTheCopies) {
    struct SCase {
        const char* name;
        std::function<void(CVDoc&, int)> set;
    };
    const std::vector<SCase> cases = {
        {"contract bid",
         [](CVDoc& doc, int v) {
             if (v)
                 doc.GetEnterprise(0)->SetContractBid(1, 0, 2, 3, 0, 500);
             else
                 doc.GetEnterprise(0)->ClearContractBid();
         }},
        {"candidate", [](CVDoc& doc, int v) { doc.GetDirector(3)->SetEmployer(v ? -1 : 0); }},
        {"land value",
         [](CVDoc& doc, int v) {
             CMapData& area = doc.GetMap().GetArea(1);
             area.SetLayer(CMapData::layerLandValue, 2, 2,
                           area.GetLayer(CMapData::layerLandValue, 2, 2) + (v ? 7 : -7));
         }},
    };
    ASSERT_EQ(host.GetDirector(3)->GetEmployerNo(), 0);
    for (const SCase& c : cases) {
        for (bool noted : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (noted ? ", noted" : ", not noted"));
            ASSERT_EQ(client.LoadBytes(hostBytes), -1);
            CNetDocState::SMonthSent sent;
            ASSERT_TRUE(HostState().BuildMonthChanges(sent).size() > 0);
            ASSERT_TRUE(HostState().BuildMonthChanges(sent).empty());
            c.set(host, 1);
            c.set(client, 1);
            if (noted) HostState().NoteStep(sent);
            c.set(host, 0);
            HostState().SendMonthChanges(sent);
            EXPECT_EQ(net.sent.empty(), !noted);
            EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.front());
            EXPECT_EQ(CSeatNeutralSave::Difference(host.SaveBytes(), client.SaveBytes()) == "",
                      noted);
        }
    }
}

}  // namespace
