#pragma once
// The values of a lot sale order (type 3) as the machines of a network game
// exchange it: the buyer company first (-2: an auction), then the price
// (the sale price, or the auction's minimal bid). The company record keeps
// an auction without a buyer (-1), the form its saved games hold; the
// buyer is turned on the way out and back. Programs of an earlier version
// wrote the price first and the buyer after it, -1 for an auction; their
// records are still read.

#include "model/CmdSet.h"

class CLotSaleOrder {
public:
    // The buyer that marks an auction in the order.
    static constexpr int kAuctionMark = -2;

    // The order for the lot at (x, y) of the area; buyer -1 (as the company
    // keeps it) or -2 puts it up at auction.
    static CCmdSet Build(int area, int x, int y, int buyer, int price);
    // The buyer (-1: an auction, as the company keeps it) and the price of
    // a received order's two values. A pair that both forms could have
    // written (a price that is also a company number, before a company) is
    // read in today's form. False when the order holds no two values, the
    // buyer is no company of the game or the price is below 0.
    static bool Read(const CCmdSet& order, int companyCount, int& buyer, int& price);
};
