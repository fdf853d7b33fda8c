// The game actions' local effects on a host's game and a client's copy:
// the host's senders record what they send, the client takes every record
// through the receiver of class 400 (and the state transfer of class 300),
// and both games are compared.

#include <gtest/gtest.h>

#include "StateGameFixture.h"
#include "fakes/FakeNetFrame.h"
#include "fakes/NullScreenFrame.h"
#include "fakes/TurnFrameFake.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/NetRecordReader.h"
#include "network/ActionFrame.h"
#include "network/NetActions.h"
#include "network/NetSessionControl.h"
#include "network/NetTurn.h"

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

    CFakeReportService report;
    CScopedService<IReportService> scopedReport = ScopedReport(&report);
    CFakeNetFrame netFrame;
    CNetSession session{netFrame};
    CNullScreenFrame screen;
    CNetSessionControl control{session, screen};
    CTurnFrameFake turnFrame;
    CNetTurn turn{session, control, turnFrame};
    CDocActionFrame clientActions{client};
    CNetActions actions{session, turn, clientActions};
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

TEST_F(NetActionEffectsTest, ABoughtPlotIsLoggedUnderItsBuyerOnEveryMachine) {
    const int price = 4321;
    host.BroadcastAction({2, 75, -1, {1, 4, 3, price, kComputerCompany}});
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
    host.BroadcastAction({2, 75, -1, {1, 4, 3, price, kComputerCompany}});
    TakeLog();
    ReceiveAtClient();
    EXPECT_EQ(TakeLog(), atHost);
}

TEST_F(NetActionEffectsTest, AnEarthquakeOf150DamagedCellsDemolishesEachOnEveryMachine) {
    CMapDoc& map = host.GetMap();
    int small = -1;
    for (int i = 0; i < map.GetStructureTypeCount() && small < 0; ++i) {
        int width = 0, height = 0;
        map.GetStructureType(i)->GetSize(width, height);
        if (width == 1 && height == 1 && map.GetStructureType(i)->IsDestructible()) small = i;
    }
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

}  // namespace
