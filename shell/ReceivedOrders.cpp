#include "shell/ReceivedOrders.h"

#include "model/CmdSet.h"
#include "model/NetPlayerTable.h"
#include "model/OrderType.h"
#include "platform/core/TextFormat.h"
#include "shell/CmdSetTarget.h"

namespace {

// False (and the order dropped with one line of the log) when the game's
// check refuses it.
bool Apply(ICmdSetTarget& target, const CCmdSet& order, int company, const std::string& player) {
    if (target.ApplyCmdSet(company, order)) return true;
    target.AddNetworkLog(FormatText("]An invalid order (type %d) from %s was dropped.",
                                    order.GetOrderType(), player.c_str()));
    return false;
}

}  // namespace

void CReceivedOrders::Execute(CNetPlayerTable& table, int company, int playerId,
                              ICmdSetTarget& target, std::vector<int>& currentOrder) {
    const int entry = table.FindNetPlayerById(playerId);
    if (entry < 0) return;
    const bool own = table.IsNetPlayerSelf(entry) != 0;
    const std::string player = table.GetNetPlayerName(entry);
    // A copy: handing an order on may reach code that changes the table.
    const std::vector<CCmdSet> orders = table.Entry(entry)->turnOrders;
    for (const CCmdSet& order : orders) {
        const int type = order.GetOrderType();
        if (type == eORDER_ACQUIRE_TEAM) {
            const int result = target.CheckProTeamPurchase(company, order);
            if (result > 0) {
                target.ProposeProTeamPurchase(company, order, result);
                currentOrder.clear();
                return;
            }
            Apply(target, order, company, player);
        } else if (type == eORDER_HOME_FIELD) {
            // Its giver only announced the move: once it is made here, the
            // record goes back to him as well and moves the team on every
            // machine.
            if (Apply(target, order, company, player)) target.SendCmdSet(order, company);
        } else if (type >= eORDER_FIRST && type <= eORDER_LAST) {
            // The other machines get only what the host took: an order of
            // another seat is checked and applied here first. This seat's
            // own took effect when it was given.
            currentOrder.assign(1, company);
            if (own || Apply(target, order, company, player)) target.SendCmdSet(order, company);
        }
        currentOrder.clear();
    }
}
