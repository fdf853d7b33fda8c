#pragma once
// Carries out the orders received for one company this month, in the order
// they arrived: an order of another seat is checked and applied first and
// only then handed on to the network layer; this seat's own orders took
// effect when they were given and are handed on as they are. A change of
// home field goes to every seat, its giver's included, once it is applied
// here: its giver only announced it; a team purchase is checked first and,
// when the team's owner must agree, proposed to him, which ends the
// company's orders for this month. An order that fails the game's check is
// dropped, logged once and never handed on; the rest go on.

#include <vector>

class CNetPlayerTable;
class ICmdSetTarget;

class CReceivedOrders {
public:
    // playerId: the company's player id; a company without a table entry
    // (its player left) has no orders. currentOrder holds the company while
    // an order is handed on, and is empty otherwise.
    static void Execute(CNetPlayerTable& table, int company, int playerId, ICmdSetTarget& target,
                        std::vector<int>& currentOrder);
};
