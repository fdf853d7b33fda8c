/*
 * Tests CReceivedOrders::Execute, which reads the orders a company's player left in the network
 * player table and passes each, by its type, to an ICmdSetTarget to apply, check, propose or hand
 * on. CRecordingTarget turns each call into a short text, so a test compares the whole call
 * sequence at once. The fixture gives the frame state its network roles and a first table entry in
 * SetUp; Receive then adds the company's player with his orders, and Execute runs. The fixture and
 * the target share one current-order list by reference, so each send can record what that list
 * held.
 */
#include "shell/ReceivedOrders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/CmdSet.h"
#include "model/FrameState.h"
#include "model/NetPlayerTable.h"
#include "model/OrderType.h"
#include "shell/CmdSetTarget.h"

namespace {

// Records every call as "send 4", "apply 4", "check 6", "propose 6 1" with
// the order's type, and what the current-order list held at each send.
class CRecordingTarget : public ICmdSetTarget {
public:
    // Keeps a reference, not a copy, so the list each send records is the fixture's list at that
    // moment; the fixture declares currentOrder before target, so the vector is built first and
    // outlives the reference.
    explicit CRecordingTarget(const std::vector<int>& currentOrder)
        : m_currentOrder(currentOrder) {}

    void SendCmdSet(const CCmdSet& order, int company) override {
        calls.push_back("send " + std::to_string(order.GetOrderType()));
        sentFor.push_back(company);
        // Stores a copy of the list at the time of this send, under the order's type; the check
        // after the loop in the first test reads these copies.
        listAtSend[order.GetOrderType()].push_back(m_currentOrder);
    }
    bool ApplyCmdSet(int, const CCmdSet& order) override {
        calls.push_back("apply " + std::to_string(order.GetOrderType()));
        // An order whose type is in refused fails here; the last test shows such an order is never
        // sent and gets one log line.
        return !refused.count(order.GetOrderType());
    }
    int CheckProTeamPurchase(int, const CCmdSet& order) override {
        calls.push_back("check " + std::to_string(order.GetOrderType()));
        // With the default 0, an acquire-team order is applied after its check; any other value
        // makes Execute propose with that value and stop.
        return checkResult;
    }
    void ProposeProTeamPurchase(int, const CCmdSet& order, int result) override {
        calls.push_back("propose " + std::to_string(order.GetOrderType()) + " " +
                        std::to_string(result));
    }
    // Only refused orders are expected to write here; a run with nothing refused leaves this
    // empty.
    void AddNetworkLog(const std::string& line) override { log.push_back(line); }

    std::vector<std::string> calls;
    std::vector<int> sentFor;
    // Per order type.
    std::map<int, std::vector<std::vector<int>>> listAtSend;
    std::vector<std::string> log;
    // Types whose check of received orders fails.
    std::set<int> refused;
    int checkResult = 0;

private:
    const std::vector<int>& m_currentOrder;
};

// Builds an order that carries only its type, which is all the recording target reads.
CCmdSet Order(int type) {
    CCmdSet order;
    order.Init(type, 0);
    return order;
}

class ReceivedOrdersTest : public ::testing::Test {
protected:
    static constexpr int kCompany = 2;
    // The player id that Execute is asked about and that Receive gives to the company's player.
    static constexpr int kPlayer = 8;

    void SetUp() override {
        state.SetNetworkRoles(1, 0, 0);
        // An entry with id 5 comes first, so the company's player is never the table's first
        // entry.
        table.AddNetPlayer(5, "Host", "", -1, "", 1, 0);
    }
    // The company's player, this seat's own or another's, with the orders.
    void Receive(bool own, const std::vector<int>& types) {
        // The last argument marks the entry as this seat's own player or another seat's; the
        // returned index is used to set the company and fill turnOrders.
        const int i = table.AddNetPlayer(kPlayer, "Cara", "Cedar", 2, "", 1, own ? 1 : 0);
        table.SetNetPlayerCompany(i, kCompany);
        for (int type : types) table.Entry(i)->turnOrders.push_back(Order(type));
    }
    // Passing an id other than kPlayer asks for a player the company does not have.
    void Execute(int playerId = kPlayer) {
        CReceivedOrders::Execute(table, kCompany, playerId, target, currentOrder);
    }

    CFrameState state;
    CNetPlayerTable table{state};
    std::vector<int> currentOrder;
    CRecordingTarget target{currentOrder};
};

// Runs every catalogue type twice, once from another seat and once from this seat, and checks the
// exact calls for each run.
TEST_F(ReceivedOrdersTest, EveryTypeIsAppliedBeforeItIsHandedOnUnlessThisSeatGaveIt) {
    struct SRow {
        int type;
        std::vector<std::string> other;
        std::vector<std::string> own;
    };
    std::vector<SRow> rows;
    for (int type = eORDER_FIRST; type <= eORDER_LAST; ++type) {
        const std::string t = std::to_string(type);
        if (type == eORDER_ACQUIRE_TEAM)
            // Checked, never handed on, applied on every seat.
            rows.push_back({type, {"check " + t, "apply " + t}, {"check " + t, "apply " + t}});
        else if (type == eORDER_HOME_FIELD)
            rows.push_back({type, {"apply " + t, "send " + t}, {"apply " + t, "send " + t}});
        else
            rows.push_back({type, {"apply " + t, "send " + t}, {"send " + t}});
    }
    // Types outside the catalogue do nothing.
    rows.push_back({0, {}, {}});
    rows.push_back({24, {}, {}});
    for (const SRow& row : rows) {
        for (bool own : {false, true}) {
            SCOPED_TRACE(std::to_string(row.type) + (own ? " own" : " other"));
            // Removes the player first, so each pass starts with one entry holding a single order;
            // on the first pass there is nothing to remove yet.
            table.RemoveNetPlayer(kPlayer);
            target.calls.clear();
            Receive(own, {row.type});
            Execute();
            EXPECT_EQ(target.calls, own ? row.own : row.other);
            // Whatever was sent, the list is empty again once Execute returns.
            EXPECT_TRUE(currentOrder.empty());
        }
    }
    // While an order is handed on the list holds its company, whose player
    // gets it no more; a change of home field goes back to him as well.
    for (const auto& [type, lists] : target.listAtSend)
        for (const std::vector<int>& list : lists)
            EXPECT_EQ(list, type == eORDER_HOME_FIELD ? std::vector<int>{}
                                                      : std::vector<int>{kCompany})
                << type;
    // Every send is made for the order's own company.
    for (int company : target.sentFor) EXPECT_EQ(company, kCompany);
    EXPECT_TRUE(target.log.empty());
}

// The loan (19) is applied and sent; the acquire-team order (6) is checked and proposed with
// result 1. The sell-stock and home-field orders after it never reach the target.
TEST_F(ReceivedOrdersTest, AnOwnerToAskEndsTheCompanysOrdersForTheMonth) {
    Receive(false, {eORDER_LOAN, eORDER_ACQUIRE_TEAM, eORDER_SELL_STOCK, eORDER_HOME_FIELD});
    target.checkResult = 1;
    Execute();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"apply 19", "send 19", "check 6",
                                                      "propose 6 1"}));
    EXPECT_TRUE(currentOrder.empty());

    // A site that is no stadium is proposed as well, with its own result.
    target.calls.clear();
    target.checkResult = 2;
    // Runs Execute again on the same entry; only the last call is checked, and it carries the new
    // result.
    Execute();
    EXPECT_EQ(target.calls.back(), "propose 6 2");
}

TEST_F(ReceivedOrdersTest, ACompanyWithoutItsPlayerHasNoOrders) {
    Receive(false, {eORDER_LOAN, eORDER_HOME_FIELD});
    // Neither id belongs to the company's player, so no order is read.
    Execute(kPlayer + 1);
    Execute(-1);
    EXPECT_TRUE(target.calls.empty());
}

// Trace: recruit (12) is applied and sent; salary (11) fails and is not sent; acquire team (6) is
// checked, then fails its apply; home field (23) fails and, unlike its usual run, is not sent
// either; advertising (18) is still applied and sent.
TEST_F(ReceivedOrdersTest, ARefusedOrderIsDroppedLoggedOnceAndNeverHandedOn) {
    Receive(false, {eORDER_RECRUIT_EMPLOYEES, eORDER_SALARY, eORDER_ACQUIRE_TEAM,
                    eORDER_HOME_FIELD, eORDER_ADVERTISING_COST});
    target.refused = {eORDER_SALARY, eORDER_ACQUIRE_TEAM, eORDER_HOME_FIELD};
    Execute();
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"apply 12", "send 12", "apply 11", "check 6", "apply 6",
                                        "apply 23", "apply 18", "send 18"}));
    // One line for each refused order, naming its type and the player's name, in the order the
    // orders were received.
    EXPECT_EQ(target.log,
              (std::vector<std::string>{"]An invalid order (type 11) from Cara was dropped.",
                                        "]An invalid order (type 6) from Cara was dropped.",
                                        "]An invalid order (type 23) from Cara was dropped."}));
    EXPECT_TRUE(currentOrder.empty());
}

}  // namespace
