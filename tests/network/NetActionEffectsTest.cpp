// The game actions' local effects on a host's game and a client's copy:
// the host's senders record what they send, the client takes every record
// through the receiver of class 400 (and the state transfer of class 300),
// and both games are compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "StateGameFixture.h"
#include "TurnSeat.h"
#include "fakes/FakeNetFrame.h"
#include "fakes/NetActionSamples.h"
#include "fakes/SteeredDraws.h"
#include "game/OrderService.h"
#include "game/PlayerQuestions.h"
#include "game/QuestionReceiver.h"
#include "model/BD.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/NetActionCatalogue.h"
#include "model/NetQuestionRecords.h"
#include "model/NetRecordReader.h"
#include "model/ProTeam.h"
#include "model/StructureCodes.h"
#include "network/ActionFrame.h"
#include "network/NetActions.h"
#include "platform/core/TextFormat.h"

namespace net_action_effects_test {

namespace {

constexpr int kHostPlayer = 0, kClientPlayer = 1;
constexpr int kHostCompany = 0, kClientCompany = 1, kComputerCompany = 2;

// The client's frame: its game document.
class CDocActionFrame : public IActionFrame {
public:
    explicit CDocActionFrame(CVDoc& doc) : m_doc(doc) {}
    int OwnCompany() override { return m_doc.GetOwnCompanyIndex(); }
    SNetActionLimits ActionLimits() override { return m_doc.GetActionLimits(); }
    void RunGameAction(const SNetAction& action, int) override { m_doc.RunGameAction(action); }
    void OnBuildingBroke(const NetRecordBytes& record) override {
        CNetDocState(m_doc).OnBuildingBrokeRecord(record);
    }

private:
    CVDoc& m_doc;
};

class NetActionEffectsTest : public CStateGameFixture {
protected:
    void SetUp() override {
        SMapFixtureOptions map;
        // Room for an earthquake of 150 damaged cells.
        map.gridWidth = 15;
        map.gridHeight = 12;
        NewGame(3, map);
        ASSERT_EQ(host.SetPlayerCount(2, 1), 1);
        ASSERT_NE(host.GetDirector(DirectorOf(kClientCompany)), nullptr);
        host.GetEnterprise(kHostCompany)->SetPresident(0);
        host.GetEnterprise(kClientCompany)->SetPresident(0);
        for (int company : {kHostCompany, kClientCompany})
            host.GetDirector(DirectorOf(company))->SetEmployer(company + 1);
        CopyHostToClient();
        Seat(hostFrame, 1, kHostPlayer);
        Seat(clientFrame, 0, kClientPlayer);
    }
    void Seat(CFrameState& frame, int hosting, int own) {
        frame.SetNetworkRoles(1, hosting, 0);
        frame.GetPeers().clear();
        for (int player : {kHostPlayer, kClientPlayer}) {
            CNetworkData entry;
            entry.playerNumber = player;
            entry.company = player == kHostPlayer ? kHostCompany : kClientCompany;
            entry.state = CNetworkData::kPlayer;
            entry.localFlag = player == own ? 1 : 0;
            frame.GetPeers().push_back(entry);
        }
        host.GetEnterprise(kHostCompany)->SetNetworkPlayerId(kHostPlayer);
        host.GetEnterprise(kClientCompany)->SetNetworkPlayerId(kClientPlayer);
        client.GetEnterprise(kHostCompany)->SetNetworkPlayerId(kHostPlayer);
        client.GetEnterprise(kClientCompany)->SetNetworkPlayerId(kClientPlayer);
    }
    // The host's records so far, taken by the client as its receivers do.
    void ReceiveAtClient() {
        std::vector<CFakeNetService::Sent> records;
        records.swap(net.sent);
        CScopedService<IDocService> scoped = ScopedDoc(&client);
        for (const CFakeNetService::Sent& sent : records) {
            NetRecordBytes bytes{};
            ASSERT_TRUE(CNetRecordBuilder::Frame(sent.record, bytes));
            int recordClass = 0, group = 0, code = 0;
            ASSERT_TRUE(CNetRecordReader::ReadKind(bytes, recordClass, group, code));
            if (recordClass == 400)
                actions.OnActionRecord({bytes, 400, group, code, nullptr, 0, -1, true});
            else
                CNetDocState(client).OnTransferRecord(bytes);
        }
    }
    // The records sent to a player (-1: to all), "GG/CCC" each.
    std::vector<std::string> SentTo(int player) const {
        std::vector<std::string> codes;
        for (const CFakeNetService::Sent& sent : net.sent)
            if (sent.player == player && sent.record.compare(8, 3, "400") == 0)
                codes.push_back(sent.record.substr(11, 2) + "/" + sent.record.substr(13, 3));
        return codes;
    }
    // A person of the first table working for the company.
    int DirectorOf(int company) { return host.GetDirectorTableSize() - 1 - company; }
    // The host map's first structure type that fits (its type, width and
    // height); -1 when none does.
    int FindStructureType(const std::function<bool(const CBD&, int, int)>& fits) {
        const CMapDoc& map = host.GetMap();
        for (int i = 0; i < map.GetStructureTypeCount(); ++i) {
            const CBD& type = *map.GetStructureType(i);
            int width = 0, height = 0;
            type.GetSize(width, height);
            if (fits(type, width, height)) return i;
        }
        return -1;
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        calls.swap(report.calls);
        return calls;
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        lines.swap(frame.infoLines);
        return lines;
    }

    // The frame's calls that show where and how an announcement shows: the
    // area selected, the notices' sounds and the lists refreshed.
    std::vector<std::string> TakeFrameCalls() {
        std::vector<std::string> calls;
        for (const std::string& call : frame.calls)
            for (const char* kind : {"SelectAreaButton", "ShakeMap", "PlayMusic", "PlayEffect",
                                     "OnCompanyAdded", "RefreshAreaButton"})
                if (call.rfind(kind, 0) == 0) calls.push_back(call);
        frame.calls.clear();
        return calls;
    }
    // Every record sent to a player (-1: to all), "class GG/CCC" each.
    std::vector<std::string> RecordsTo(int player) const {
        std::vector<std::string> records;
        for (const CFakeNetService::Sent& sent : net.sent)
            if (sent.player == player)
                records.push_back(sent.record.substr(8, 3) + " " + sent.record.substr(11, 2) + "/" +
                                  sent.record.substr(13, 3));
        return records;
    }

    // What a machine showed of an action: its reports, its log lines and
    // the frame's calls of TakeFrameCalls.
    struct SShown {
        std::vector<std::string> reports, log, frame;
        bool operator==(const SShown&) const = default;
    };
    SShown TakeShown() { return {TakeCalls(), TakeLog(), TakeFrameCalls()}; }

    // The report records the team's total on the client at the time its
    // notice shows.
    class CTotalsReport : public CFakeReportService {
    public:
        void ShowTeamInvestmentResult(int company, int director, int league, int purpose,
                                      int points) override {
            CFakeReportService::ShowTeamInvestmentResult(company, director, league, purpose,
                                                         points);
            const CEnterprise* owner = doc ? doc->GetEnterprise(company) : nullptr;
            if (owner && owner->GetLeagueTeam(league) >= 0)
                strengths.push_back(
                    doc->GetMap().GetProTeam(league, owner->GetLeagueTeam(league)).GetStrength());
        }
        CVDoc* doc = nullptr;
        std::vector<int> strengths;
    };

    CTotalsReport report;
    CScopedService<IReportService> scopedReport = ScopedReport(&report);
    CFakeDialogService dialogs;
    CScopedService<IDialogService> scopedDialogs = ScopedDialogs(&dialogs);
    CFakeNetFrame netFrame;
    CNetSession session{netFrame};
    STurnSeat turnSeat{session};
    CDocActionFrame clientActions{client};
    CNetActions actions{session, turnSeat.turn, clientActions};
};

TEST_F(NetActionEffectsTest, RecruitedEmployeesShowAtTheClientByItsOwnOption) {
    const int director = DirectorOf(kClientCompany);
    host.SetActivityReport(0);
    for (int option : {1, 0}) {
        SCOPED_TRACE(option);
        client.SetActivityReport(option);
        host.ReportEmployeesRecruited(*host.GetDirector(director), 25);
        EXPECT_EQ(SentTo(kClientPlayer), std::vector<std::string>{"02/003"});
        EXPECT_TRUE(TakeCalls().empty());
        ReceiveAtClient();
        const std::vector<std::string> shown =
            option ? std::vector<std::string>{"ShowEmployeesRecruited(1," +
                                              std::to_string(director) + ",25)"}
                   : std::vector<std::string>{};
        EXPECT_EQ(TakeCalls(), shown);
    }
    // The host's own player follows the host's option.
    host.SetActivityReport(1);
    host.ReportEmployeesRecruited(*host.GetDirector(DirectorOf(kHostCompany)), 7);
    EXPECT_TRUE(net.sent.empty());
    EXPECT_EQ(TakeCalls().size(), 1u);
}

// The advertising result shows the area of the director's task; a host that
// names a director without one (or with an area beyond the map) gets
// nothing shown.
TEST_F(NetActionEffectsTest, TheAdvertisingResultNeedsTheDirectorsAdvertisingArea) {
    const int director = DirectorOf(kClientCompany);
    CPersonData& person = *client.GetDirector(director);
    const int step = client.GetEnterprise(kClientCompany)->GetAreaGradeStep(1);
    struct SCase {
        int kind, area;
        std::vector<std::string> shown;
    };
    const std::string head = "ShowAdvertisingFinished(1," + std::to_string(director) + ",";
    const SCase cases[] = {
        {CPersonData::eTASK_NONE, 0, {}},
        {CPersonData::eTASK_ADVERTISING, 1, {head + "1," + std::to_string(step) + ")"}},
        {CPersonData::eTASK_ADVERTISING, client.GetMap().GetAreaCount(), {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.area);
        person.AssignTask(c.kind, 10);
        person.SetTaskArea(c.area);
        client.RunGameAction({2, 15, kClientCompany, {director}});
        EXPECT_EQ(TakeCalls(), c.shown);
    }
}

TEST_F(NetActionEffectsTest, TheSaleAnswerReachesOnlyThePlotsOwner) {
    const int area = 0;
    CMapData& map = *host.GetArea(area);
    const CCellPoint plot(2, 3);
    for (int owner : {kClientCompany, kHostCompany}) {
        SCOPED_TRACE(owner);
        map.SetCellOwner(plot.x, plot.y, owner + 1);
        host.RunNegotiatedSale(area, plot.x, plot.y, 1, kComputerCompany);
        const bool remote = owner == kClientCompany;
        EXPECT_EQ(SentTo(kClientPlayer),
                  remote ? std::vector<std::string>{"02/052"} : std::vector<std::string>{});
        EXPECT_EQ(SentTo(kHostPlayer), std::vector<std::string>{});
        const std::vector<std::string> calls = TakeCalls();
        const bool shownAtHost = !calls.empty() && calls[0].rfind("ShowSaleAnswer", 0) == 0;
        EXPECT_EQ(shownAtHost, !remote);
        if (remote) {
            ReceiveAtClient();
            const std::vector<std::string> atClient = TakeCalls();
            ASSERT_FALSE(atClient.empty());
            EXPECT_EQ(atClient[0].rfind("ShowSaleAnswer(1,2,0,2,3,", 0), 0u) << atClient[0];
        }
        net.sent.clear();
        CopyHostToClient();
        Seat(clientFrame, 0, kClientPlayer);
    }
}

// The host refuses a team purchase of the client's player when it carries
// his orders out: his machine took the price when he gave the order, and
// pays it back when the refusal arrives.
TEST_F(NetActionEffectsTest, ARefusedTeamPurchaseIsPaidBackAtTheBuyersMachine) {
    const int league = 2, team = 1;
    const int price = host.GetMap().GetLeague(league).GetTeamPrice(team);
    CEnterprise& buyer = *client.GetEnterprise(kClientCompany);
    buyer.AddFunds(-price);
    const int funds = buyer.GetFunds(), hostFunds = host.GetEnterprise(kClientCompany)->GetFunds();
    host.GetOrders().RefuseProTeamPurchase(kClientCompany, league, team, 2, price);
    EXPECT_EQ(SentTo(kClientPlayer), std::vector<std::string>{"00/002"});
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(host.GetEnterprise(kClientCompany)->GetFunds(), hostFunds);
    ReceiveAtClient();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShowTeamPurchaseRefused(1,2,1,2)"});
    EXPECT_EQ(buyer.GetFunds(), funds + price);
}

TEST_F(NetActionEffectsTest, ABoughtPlotIsLoggedUnderItsBuyerOnEveryMachine) {
    const int price = 4321;
    // The record names no buyer: the seller's sale order, which every
    // machine applied in the turn, does.
    for (CVDoc* doc : {&host, &client})
        doc->GetEnterprise(kHostCompany)->SetAuctionBid(100, 1, 4, 3, kComputerCompany);
    const auto sell = [&] {
        host.SendToParticipants({2, 75, -1, {1, 4, 3, price}});
        host.LogSalePurchase(kComputerCompany, 1, 4, 3, price);
    };
    sell();
    const std::vector<std::string> atHost = TakeLog();
    ASSERT_FALSE(atHost.empty());
    EXPECT_EQ(atHost[0], "[heading 2]");
    EXPECT_EQ(atHost[1].rfind("  Purchased in ", 0), 0u);
    // The client, which plays company 1, and an observer's machine name the
    // buyer as the host does.
    ReceiveAtClient();
    EXPECT_EQ(TakeLog(), atHost);
    clientFrame.GetPeers()[kClientPlayer].company = -1;
    client.GetEnterprise(kComputerCompany)->SetReportHeadingWritten(0);
    net.sent.clear();
    host.GetEnterprise(kComputerCompany)->SetReportHeadingWritten(0);
    sell();
    TakeLog();
    ReceiveAtClient();
    EXPECT_EQ(TakeLog(), atHost);
}

// A plot sold at auction names no buyer, in the record or in the seller's
// order: a player's machine logs it under its own company, an observer's
// machine under none (not under the company whose turn it is).
TEST_F(NetActionEffectsTest, AnAuctionedPlotIsLoggedUnderTheSeatsCompanyAndAtAnObserverUnderNone) {
    for (CVDoc* doc : {&host, &client})
        doc->GetEnterprise(kHostCompany)->SetAuctionBid(100, 1, 4, 3,
                                                       CEnterprise::SLotSale::kAuctionBuyer);
    ASSERT_NE(client.GetTurnEnterprise(-1), -1);
    const auto receive = [&] {
        net.sent.clear();
        for (int c = 0; c < client.CompanyCount(); ++c)
            client.GetEnterprise(c)->SetReportHeadingWritten(0);
        host.SendToParticipants({2, 75, -1, {1, 4, 3, 4321}});
        TakeLog();
        ReceiveAtClient();
        return TakeLog();
    };
    const std::vector<std::string> atPlayer = receive();
    ASSERT_EQ(atPlayer.size(), 3u);
    EXPECT_EQ(atPlayer[0], "[heading 1]");
    clientFrame.SetNetworkRoles(1, 0, 1);
    clientFrame.GetPeers()[kClientPlayer].company = -1;
    clientFrame.GetPeers()[kClientPlayer].state = CNetworkData::kObserver;
    EXPECT_EQ(receive(), std::vector<std::string>(atPlayer.begin() + 1, atPlayer.end()));
}

TEST_F(NetActionEffectsTest, AnEarthquakeOf150DamagedCellsDemolishesEachOnEveryMachine) {
    CMapDoc& map = host.GetMap();
    const int small = FindStructureType([](const CBD& type, int width, int height) {
        return width == 1 && height == 1 && type.IsDestructible();
    });
    ASSERT_GE(small, 0);
    const int area = 0;
    const CMapData& record = map.GetArea(area);
    ASSERT_GE(record.GetWidth() * record.GetHeight(), 150);
    std::vector<CCellPoint> cells;
    for (int i = 0; i < 150; ++i) {
        const CCellPoint cell(i % record.GetWidth(), i / record.GetWidth());
        map.SetStructureAt(area, cell.x, cell.y, small + 1);
        map.SetStructureOwner(area, cell.x, cell.y, i % 2 == 0 ? kClientCompany + 1 : 0);
        cells.push_back(cell);
    }
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    const size_t history = host.GetEnterprise(kClientCompany)->GetHistory().size();

    host.BroadcastQuakeDamage(area, cells);
    EXPECT_EQ(SentTo(-1), (std::vector<std::string>{"02/032", "02/032", "02/032"}));
    ReceiveAtClient();
    for (CVDoc* doc : {&host, &client}) {
        // What stands there now is the ruin of a demolition, or nothing.
        for (const CCellPoint& cell : cells)
            EXPECT_NE(doc->GetMap().GetArea(area).GetStructureAt(cell.x, cell.y, 1), small + 1);
        EXPECT_EQ(doc->GetEnterprise(kClientCompany)->GetHistory().size(), history + 75);
    }
    EXPECT_EQ(Difference(), "");
}

// A building finished on the host stands on the client's map in the same
// step: the site's cells travel with the finished task, and the host
// rebuilds its own map, redraws the site and has every player redraw it.
TEST_F(NetActionEffectsTest, ABuildingFinishedOnTheHostStandsOnTheClientsMapAtOnce) {
    CMapDoc& map = host.GetMap();
    const int small = FindStructureType([](const CBD& type, int width, int height) {
        return width == 1 && height == 1 && !StructureCode::IsOfficeCode(type.GetTypeCode());
    });
    ASSERT_GE(small, 0);
    const int area = 0, x = 4, y = 3;
    map.SetStructureAt(area, x, y, 0);
    map.SetStructureOwner(area, x, y, kClientCompany + 1);
    const int d = DirectorOf(kClientCompany);
    host.GetOrders().ApplyConstruction(d, area, {x, y}, small);
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    frame.shownArea = area;
    frame.calls.clear();
    frame.drawnCells.clear();
    host.CompleteConstruction(*host.GetDirector(d));
    EXPECT_EQ(host.GetCellStructure(area, x, y), small + 1);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "RebuildMap"), frame.calls.end());
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "SendMapRectRedraw(0,4,3,4,3,1,1)"),
              frame.calls.end());
    EXPECT_NE(std::find(frame.drawnCells.begin(), frame.drawnCells.end(), CCellPoint(x, y)),
              frame.drawnCells.end());
    EXPECT_NE(client.GetCellStructure(area, x, y), small + 1);
    ReceiveAtClient();
    const CMapData& atHost = host.GetMap().GetArea(area);
    const CMapData& atClient = client.GetMap().GetArea(area);
    // The layers a structure changes; the land values around it follow
    // with the month's changes.
    for (int layer = 0; layer < CMapData::kLayerCount; ++layer) {
        if (CMapData::kStructureLayersMask[static_cast<size_t>(layer)] == '1') {
            EXPECT_EQ(atClient.GetLayer(layer, x, y), atHost.GetLayer(layer, x, y)) << layer;
        }
    }
    EXPECT_EQ(client.GetCellStructure(area, x, y), small + 1);
}

// A lot that changes hands has its new owner on every cell of the building
// at the client at once, and every player redraws the lot.
TEST_F(NetActionEffectsTest, ALotsNewOwnerReachesTheClientOnEveryCellOfItsBuilding) {
    CMapDoc& map = host.GetMap();
    const int wide =
        FindStructureType([](const CBD&, int width, int height) { return width * height > 1; });
    ASSERT_GE(wide, 0);
    const int area = 0, x = 5, y = 4;
    map.SetStructureAt(area, x, y, wide + 1);
    map.SetStructureOwner(area, x, y, kHostCompany + 1);
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    frame.calls.clear();
    ASSERT_EQ(host.TransferLot(area, x, y, kClientCompany, 100), 1);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "SendMapRectRedraw(0,5,4,5,4,0,1)"),
              frame.calls.end());
    ReceiveAtClient();
    CCellPoint anchor, first;
    ASSERT_TRUE(client.GetMap().GetStructureExtent(area, x, y, anchor, first));
    ASSERT_NE(first, anchor);
    for (int cy = first.y; cy <= anchor.y; ++cy)
        for (int cx = first.x; cx <= anchor.x; ++cx)
            EXPECT_EQ(client.GetMap().GetArea(area).GetCellOwner(cx, cy), kClientCompany + 1)
                << cx << "," << cy;
}

// What the host's action shows and logs at the host, then at the client;
// and what each game holds afterwards.
TEST_F(NetActionEffectsTest, EveryMachineRunsTheSameLocalEffectForTheHostsAction) {
    const int director = DirectorOf(kClientCompany);
    const CMapData& area = host.GetMap().GetArea(0);
    const int lastType = host.GetMap().GetStructureTypeCount() - 1;
    struct SCase {
        const char* what;
        SNetAction action;
        // The client's own company plays it: a notice goes there alone.
        bool notice;
    };
    const SCase cases[] = {
        {"the hunted person moved on first", {2, 7, -1, {director}}, true},
        {"shares bought by a director", {2, 28, -1, {kClientCompany, kHostCompany, 30, director, 0}},
         false},
        {"shares bought by another company", {2, 28, -1, {kComputerCompany, kClientCompany, 12, -1, 1}},
         false},
        {"a construction given out for a client",
         {2, 44, -1, {0, 1, 1, 2, 2, kClientCompany, kComputerCompany, lastType, 900, 450}}, false},
        {"a public work given out", {2, 44, -1, {0, 0, 0, 0, 0, -1, kHostCompany, 0, 300, 150}},
         false},
        {"employees left", {2, 55, -1, {kClientCompany, 17}}, false},
        {"the interest and tax paid", {2, 65, -1, {}}, false},
        {"a team sold without an order", {2, 72, -1, {kClientCompany, 0}}, false},
    };
    ASSERT_GE(area.GetWidth(), 3);
    // A team of the client's company, to be sold.
    host.GetEnterprise(kClientCompany)->SetLeagueTeam(0, 0);
    host.GetMap().GetProTeam(0, 0).SetOwner(kClientCompany);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CopyHostToClient();
        Seat(clientFrame, 0, kClientPlayer);
        // Each machine's log starts with the company headings unwritten.
        for (CVDoc* doc : {&host, &client})
            for (int company = 0; company < doc->CompanyCount(); ++company)
                doc->GetEnterprise(company)->SetReportHeadingWritten(0);
        if (c.notice) {
            ASSERT_TRUE(host.NoticeToPlayer(kClientCompany, c.action));
            EXPECT_EQ(SentTo(kClientPlayer), std::vector<std::string>{ActionName(2, c.action.code)});
        } else {
            host.BroadcastAction(c.action);
            EXPECT_EQ(SentTo(-1), std::vector<std::string>{ActionName(2, c.action.code)});
        }
        const std::vector<std::string> calls = TakeCalls(), lines = TakeLog();
        ReceiveAtClient();
        if (c.notice) {
            // Shown to the company's player only, on his machine.
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShowRecruitTargetGone(1," +
                                                            std::to_string(director) + ")"});
        } else {
            EXPECT_EQ(TakeCalls(), calls);
            EXPECT_EQ(TakeLog(), lines);
            EXPECT_FALSE(lines.empty());
        }
        EXPECT_EQ(Difference(), "");
    }
}

// Company 1 of three leaves: its player watches from then on, and the
// player of company 2 plays company 1, at the host and at the client alike.
TEST_F(NetActionEffectsTest, ACompanyLeavingInTheMiddleLowersTheCompaniesBehindItEverywhere) {
    constexpr int kThirdPlayer = 2;
    for (CFrameState* seat : {&hostFrame, &clientFrame}) {
        CNetworkData third;
        third.playerNumber = kThirdPlayer;
        third.company = kComputerCompany;
        third.state = CNetworkData::kPlayer;
        seat->GetPeers().push_back(third);
    }
    for (CVDoc* doc : {&host, &client}) {
        doc->GetEnterprise(kComputerCompany)->SetPresident(0);
        doc->GetEnterprise(kComputerCompany)->SetNetworkPlayerId(kThirdPlayer);
    }
    host.DropEnterprise(kClientCompany);
    ASSERT_EQ(host.RemoveLeavingCompanies(), 1);
    const std::vector<std::string> sent = SentTo(-1);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"02/070", "02/060"}));
    ReceiveAtClient();
    for (CFrameState* seat : {&hostFrame, &clientFrame}) {
        SCOPED_TRACE(seat == &hostFrame ? "host" : "client");
        const std::vector<CNetworkData>& peers = seat->GetPeers();
        ASSERT_EQ(peers.size(), 3u);
        EXPECT_EQ(peers[kHostPlayer].company, kHostCompany);
        EXPECT_EQ(peers[kClientPlayer].company, -1);
        EXPECT_EQ(peers[kClientPlayer].state, CNetworkData::kObserver);
        EXPECT_EQ(peers[kThirdPlayer].company, kComputerCompany - 1);
        EXPECT_EQ(peers[kThirdPlayer].state, CNetworkData::kPlayer);
    }
    // Only the client's own company left.
    EXPECT_EQ(hostFrame.IsObserver(), 0);
    EXPECT_EQ(clientFrame.IsObserver(), 1);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "OnCompanyRemoved(1,0)"),
              frame.calls.end());
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "OnCompanyRemoved(1,1)"),
              frame.calls.end());
    // Both machines' area buttons go back to the first area.
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "ScrollAreaButtonsToFirst()"), 2);
    // The same notice again, or one for no removal, changes nothing.
    const std::vector<CNetworkData> peers = clientFrame.GetPeers();
    frame.calls.clear();
    for (int company : {1, 0}) {
        host.BroadcastAction({2, 60, -1, {company}});
        ReceiveAtClient();
    }
    EXPECT_EQ(clientFrame.GetPeers(), peers);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(NetActionEffectsTest, TheYearsInterestAndTaxAreChargedOnEveryMachine) {
    host.SetMonth(11);
    host.SetInterestRate(10);
    const int funds[] = {5000, 40, 900};
    const int debts[] = {1000, 600, 0};
    for (int c = 0; c < 3; ++c) {
        host.GetEnterprise(c)->SetFunds(funds[c]);
        host.GetEnterprise(c)->SetDebt(debts[c]);
    }
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    const int tax0 = host.GetEnterprise(0)->CalcEstimatedTax(1);
    const int tax1 = host.GetEnterprise(1)->CalcEstimatedTax(1);
    host.AdjustInterestRate();
    EXPECT_EQ(SentTo(-1), (std::vector<std::string>{"02/064", "02/065"}));
    const std::vector<std::string> shown = dialogs.calls;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("ShowInterest(", 0), 0u);
    // 10 % of the debts; what the funds do not cover becomes debt.
    EXPECT_EQ(host.GetEnterprise(0)->GetFunds(), 5000 - 100 - tax0);
    EXPECT_EQ(host.GetEnterprise(1)->GetDebt(), 600 + 60 + tax1 - 40);
    dialogs.calls.clear();
    ReceiveAtClient();
    EXPECT_EQ(dialogs.calls, shown);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(client.GetEnterprise(c)->GetFunds(), host.GetEnterprise(c)->GetFunds());
        EXPECT_EQ(client.GetEnterprise(c)->GetDebt(), host.GetEnterprise(c)->GetDebt());
    }
    EXPECT_EQ(client.GetInterestRate(), host.GetInterestRate());
    EXPECT_EQ(Difference(), "");
}

TEST_F(NetActionEffectsTest, TheDecemberSalesExpressIsRecordedAndShownOnEveryMachine) {
    host.SetMonth(11);
    // A month with costs to apply.
    for (int c = 0; c < 3; ++c) host.GetEnterprise(c)->SetAdvertisingCost(40 + c);
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    ASSERT_EQ(host.CalcMonthlyRevenue(), 1);
    host.BroadcastSalesExpress();
    EXPECT_EQ(SentTo(-1), (std::vector<std::string>{"02/062", "02/063"}));
    const std::vector<std::string> shown = dialogs.calls;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("ShowSalesExpress(6000,0:", 0), 0u) << shown[0];
    dialogs.calls.clear();
    // The funds come with the state records; the month's figures with the
    // express.
    ReceiveAtClient();
    EXPECT_EQ(dialogs.calls, shown);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const CEnterprise& atHost = *host.GetEnterprise(c);
        const CEnterprise& atClient = *client.GetEnterprise(c);
        EXPECT_EQ(atClient.GetMonthlySales(11), atHost.GetMonthlySales(11));
        EXPECT_EQ(atClient.GetMonthlyProfit(11), atHost.GetMonthlyProfit(11));
        EXPECT_EQ(atClient.GetAnnualSales(0), atHost.GetAnnualSales(0));
        EXPECT_EQ(atClient.GetAnnualProfit(0), atHost.GetAnnualProfit(0));
    }
    // Figures that are there to be sent.
    const std::vector<CVDoc::SRevenueFigures>& figures = host.GetRevenueFigures();
    EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [](const CVDoc::SRevenueFigures& f) {
        return f.profit != 0 && f.advertising != 0;
    }));
}

// Rows without the count before them, or not where the last ones ended,
// are stray: nothing is stored or shown.
TEST_F(NetActionEffectsTest, StraySalesExpressRowsChangeNothing) {
    const std::string row(CNetActionCatalogue::kExpressRowBytes, '\x7f');
    SNetAction rows{2, 63, -1, {0, 1}};
    rows.raw = row;
    client.RunGameAction(rows);
    client.RunGameAction({2, 62, -1, {3}});
    SNetAction later{2, 63, -1, {1, 2}};
    later.raw = row;
    client.RunGameAction(later);
    SNetAction rest{2, 63, -1, {2, 3}};
    rest.raw = row;
    client.RunGameAction(rest);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(Difference(), "");
}

// The announcements of the host's month as the host shows them and then the
// client, which plays company 1: the reports, the information log's lines
// and the area each selects first.
TEST_F(NetActionEffectsTest, TheAnnouncementsShowAndLogOnEveryMachine) {
    ASSERT_GE(host.GetMap().GetAreaCount(), 2);
    const int area = 1;
    const std::string areaName = host.GetAreaName(area);
    const CCellPoint lot(2, 3);
    const int hunter = DirectorOf(kHostCompany), hunted = DirectorOf(kClientCompany);
    const std::string hunterName = host.GetDirector(hunter)->GetName();
    const std::string huntedName = host.GetDirector(hunted)->GetName();
    const int months = host.GetDirector(hunter)->GetTaskProgress();
    const auto co = [&](int company) { return host.GetCompanyName(company); };
    const auto args = [](std::initializer_list<int> values) {
        std::string text = "(";
        for (int v : values) text += (text.size() > 1 ? "," : "") + std::to_string(v);
        return text + ")";
    };
    const std::string select = "SelectAreaButton" + args({area});
    struct SCase {
        const char* what;
        std::function<void()> send;
        SShown atHost, atClient;
    };
    const SCase cases[] = {
        {"a head hunt",
         [&] { host.ReportHeadhuntNotice(hunter, hunted); },
         {{},
          {co(kHostCompany) + " successfully headhunted " + huntedName + " from " +
               co(kClientCompany) + ".",
           FormatText("    %s headed the %d month project.", hunterName.c_str(), months)},
          {}}},
        {"a director of the client's company left",
         [&] { host.ReportResignation(kClientCompany, hunted); },
         {{}, {huntedName + " left " + co(kClientCompany) + "."}, {}},
         {{"ShowResignation" + args({kClientCompany, hunted})},
          {huntedName + " left " + co(kClientCompany) + "."},
          {}}},
        {"a director of the host's company left",
         [&] { host.ReportResignation(kHostCompany, hunter); },
         {{"ShowResignation" + args({kHostCompany, hunter})},
          {hunterName + " left " + co(kHostCompany) + "."},
          {}},
         {{}, {hunterName + " left " + co(kHostCompany) + "."}, {}}},
        {"a company established",
         [&] { host.BroadcastAction({2, 27, -1, {kComputerCompany}}); },
         {{"ShowNewCompany" + args({kComputerCompany})},
          {"the " + co(kComputerCompany) + " company established it."},
          {"OnCompanyAdded", "RefreshAreaButton(-1)"}}},
        {"an EXPO announced",
         [&] { host.BroadcastAction({2, 49, -1, {area}}); },
         {{"ShowExpoPlanned" + args({area})}, {}, {select}}},
        {"a donation scandal",
         [&] {
             SNetAction scandal{2, 51, -1, {area}};
             scandal.companies = {kHostCompany, kComputerCompany};
             host.BroadcastAction(scandal);
         },
         {{"ShowIllegalDonations(1,0,2)"}, {}, {select}}},
        {"a fire",
         [&] { host.BroadcastAction({2, 35, -1, {area}}); },
         {{}, {"A fire occurred in " + areaName + "."}, {select}}},
        {"an EXPO called off",
         [&] {
             SNetAction opening{2, 77, -1, {area, 0}};
             opening.cells = {lot};
             host.BroadcastAction(opening);
         },
         {{"ShowExpoOpening(1,0,1)"}, {}, {select, "RefreshAreaButton(1)"}}},
        {"an earthquake's intensity",
         [&] { host.BroadcastAction({2, 33, -1, {area, 4}}); },
         {{}, {"  The seismic intensity was 4."}, {select}}},
        {"the client's company cannot bid at an auction",
         [&] { host.NoticeToPlayer(kClientCompany, {2, 37, -1, {area, lot.x, lot.y, 0}}); },
         {},
         {{"ShowCannotBid" + args({kClientCompany, area, lot.x, lot.y, 0})}, {}, {select}}},
        {"the client's company lacks the funds for a tender",
         [&] { host.NoticeToPlayer(kClientCompany, {2, 39, -1, {area, 0}}); },
         {},
         {{"ShowTenderLacksFunds" + args({kClientCompany, area, 0})}, {}, {select}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        TakeShown();
        c.send();
        EXPECT_EQ(TakeShown(), c.atHost);
        ReceiveAtClient();
        // Where the case names nothing for the client, it shows what the
        // host showed.
        EXPECT_EQ(TakeShown(), c.atClient == SShown{} ? c.atHost : c.atClient);
    }
}

// The earthquake that every participant waits for (02/031) shows its area
// before it logs and shakes it, at the host and at the client's receiver.
TEST_F(NetActionEffectsTest, AnEarthquakeShowsItsAreaOnEveryMachine) {
    const int area = 1;
    const SShown shown{{},
                       {"An earthquake occurred in " + host.GetAreaName(area) + "."},
                       {"SelectAreaButton(1)", "ShakeMap(3)"}};
    TakeShown();
    host.ShowEarthquake(area, 3);
    EXPECT_EQ(TakeShown(), shown);
    CScopedService<IDocService> scoped = ScopedDoc(&client);
    CQuestionReceiver(client).ShowWaitingNotice(CNetQuestionRecords::kEarthquake, {area, 3});
    EXPECT_EQ(TakeShown(), shown);
}

// Team investment: the client's machine reads the team's new total from
// its copy of the league, which the host sends it before the notice.
TEST_F(NetActionEffectsTest, TheTeamInvestmentNoticeNamesTheNewTotalAtTheRemoteMachine) {
    const int league = 0, team = 0;
    host.GetEnterprise(kClientCompany)->SetLeagueTeam(league, team);
    CProTeam& pro = host.GetMap().GetProTeam(league, team);
    pro.SetOwner(kClientCompany);
    pro.SetWinPower(20);
    pro.SetStrength(20);
    CopyHostToClient();
    Seat(clientFrame, 0, kClientPlayer);
    host.SetActivityReport(1);
    CPersonData& director = *host.GetDirector(DirectorOf(kClientCompany));
    director.AssignTask(CPersonData::eTASK_TEAM_SUPPORT, 3);
    director.SetTaskParam(0, league);
    // Purpose 0: the winning power and the strength.
    director.SetTaskParam(1, 0);
    // Every variation of the aptitude draws 0, so the gain's draw is over the
    // director's plain aptitude whatever the generator did before.
    const int aptitude = director.GetTaskAptitude(CPersonData::eTASK_TEAM_SUPPORT, false);
    ASSERT_GT(aptitude, 6000);
    {
        CSteeredDraws gain([&](int range) { return range == aptitude ? 6000 : 0; });
        host.CompleteTeamSupport(director);
    }
    ASSERT_EQ(pro.GetStrength(), 22);
    std::vector<std::string> toClient = RecordsTo(kClientPlayer);
    ASSERT_FALSE(toClient.empty());
    EXPECT_EQ(toClient.back(), "400 02/021");
    toClient.pop_back();
    EXPECT_EQ(std::count(toClient.begin(), toClient.end(), "300 03/020"), 1);
    EXPECT_EQ(std::count(toClient.begin(), toClient.end(), "300 03/022"), 1);
    EXPECT_EQ(SentTo(-1), std::vector<std::string>{"02/022"});
    EXPECT_TRUE(report.strengths.empty());
    report.doc = &client;
    ReceiveAtClient();
    ASSERT_EQ(TakeCalls().size(), 1u);
    EXPECT_EQ(report.strengths, std::vector<int>{22});
    // A player at the host reads the host's own league: nothing is sent.
    host.GetEnterprise(kHostCompany)->SetLeagueTeam(1, 0);
    host.GetMap().GetProTeam(1, 0).SetOwner(kHostCompany);
    CPersonData& own = *host.GetDirector(DirectorOf(kHostCompany));
    own.AssignTask(CPersonData::eTASK_TEAM_SUPPORT, 3);
    own.SetTaskParam(0, 1);
    own.SetTaskParam(1, 1);
    report.doc = &host;
    net.sent.clear();
    host.CompleteTeamSupport(own);
    EXPECT_EQ(RecordsTo(kHostPlayer), std::vector<std::string>{});
    EXPECT_EQ(SentTo(-1), std::vector<std::string>{"02/022"});
    EXPECT_EQ(report.strengths.size(), 2u);
}

// The merger notice as the host shows it and as the client's receiver of
// 02/057 does: a human company taken over dismisses its president with the
// notice's music and effect, in a box that only its own player closes;
// then every machine shows the merger and logs it, unless the game has one
// player only.
TEST_F(NetActionEffectsTest, TheMergerNoticeSoundsShowsAndLogsOnEveryMachine) {
    using R = CNetQuestionRecords;
    const auto merged = [&](int absorbed, int absorber) {
        return host.GetCompanyName(absorbed) + " merged with " + host.GetCompanyName(absorber) +
               ".";
    };
    using Machine = std::function<SShown(int absorber, int absorbed)>;
    const Machine atHost = [&](int absorber, int absorbed) {
        CPlayerQuestions(host).ShowMergerHere(absorber, absorbed);
        return TakeShown();
    };
    const Machine atClient = [&](int absorber, int absorbed) {
        CScopedService<IDocService> scoped = ScopedDoc(&client);
        CQuestionReceiver(client).ShowWaitingNotice(R::kMerger, {absorber, absorbed});
        return TakeShown();
    };
    const std::vector<std::string> sound = {"PlayMusic(21,1)", "PlayEffect(3)"};
    TakeShown();
    // The client's company taken over by the computer's.
    EXPECT_EQ(atHost(kComputerCompany, kClientCompany),
              (SShown{{"ShowCeoDismissed(1,2,1)", "ShowMerger(2,1)"},
                      {merged(kClientCompany, kComputerCompany)},
                      sound}));
    EXPECT_EQ(atClient(kComputerCompany, kClientCompany),
              (SShown{{"ShowCeoDismissed(1,2,0)", "ShowMerger(2,1)"},
                      {merged(kClientCompany, kComputerCompany)},
                      sound}));
    // A computer's company taken over: no president of a player to dismiss.
    for (const Machine& machine : {atHost, atClient})
        EXPECT_EQ(machine(kHostCompany, kComputerCompany),
                  (SShown{{"ShowMerger(0,2)"}, {merged(kComputerCompany, kHostCompany)}, {}}));
    // A game of one player whose company is taken over ends the notice with
    // the dismissal.
    ASSERT_EQ(host.SetPlayerCount(1, 1), 1);
    ASSERT_EQ(host.GetPlayState(), 1);
    EXPECT_EQ(atHost(kComputerCompany, kHostCompany),
              (SShown{{"ShowCeoDismissed(0,2,0)"}, {}, sound}));
}

// The loan recall's notice sounds its effect, and its music too when the
// funds fall short of the amount and no property is to be sold; the same at
// the host for its own player and at the client's receiver of 02/066.
TEST_F(NetActionEffectsTest, ThePaymentNoticeSoundsAtThePlayersMachine) {
    using R = CNetQuestionRecords;
    struct SCase {
        const char* what;
        int funds, amount, flag;
        bool music;
    };
    const SCase cases[] = {
        {"funds short", 100, 500, 0, true},
        {"funds enough", 500, 500, 0, false},
        {"funds short, property sold", 100, 500, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string notice =
            FormatText("ShowPaymentNotice(%d,%d,%d)", kHostCompany, c.amount, c.flag);
        std::vector<std::string> sound = {"PlayEffect(3)"};
        if (c.music) sound.insert(sound.begin(), "PlayMusic(21,1)");
        TakeShown();
        host.GetEnterprise(kHostCompany)->SetFunds(c.funds);
        CPlayerQuestions(host).ShowPaymentNotice(kHostCompany, c.amount, c.flag);
        EXPECT_EQ(TakeShown(), (SShown{{notice}, {}, sound}));
        client.GetEnterprise(kClientCompany)->SetFunds(c.funds);
        {
            CScopedService<IDocService> scoped = ScopedDoc(&client);
            CQuestionReceiver(client).ShowWaitingNotice(R::kPaymentNotice,
                                                        {kClientCompany, c.amount, c.flag});
        }
        EXPECT_EQ(TakeShown(),
                  (SShown{{FormatText("ShowPaymentNotice(%d,%d,%d)", kClientCompany, c.amount,
                                      c.flag)},
                          {},
                          sound}));
    }
}

}  // namespace

}  // namespace net_action_effects_test
