#pragma once
// The bids of an auction or a tender, in the order they came in, and the
// draw of the winner among the best of them.

#include <vector>

#include "model/services/BidPriceDialog.h"

class CBidList {
public:
    void Add(int company, int bid);
    // Opens the bid dialog for the player; a bid within the range it
    // offered is added.
    void AskPlayer(const SBidPriceDialog& dialog);
    // The bid the dialog gives within its range; 0 for none.
    static int AskBid(const SBidPriceDialog& dialog);
    // The best bid no worse than start wins (higher: the highest, else the
    // lowest); equal best bids are drawn at random. false without a bid at
    // start or better.
    bool DrawWinner(int start, bool higher, int& winner, int& price) const;

    // The bidders and their bids in the order they came in.
    const std::vector<int>& Bidders() const { return m_bidders; }
    const std::vector<int>& Bids() const { return m_bids; }

private:
    std::vector<int> m_bidders;
    std::vector<int> m_bids;
};
