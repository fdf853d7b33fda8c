/*
 * Keeps bids as two parallel vectors that share an index (bidder, amount), filled by Add directly
 * or through the bid dialog. DrawWinner walks them in arrival order, keeps every bidder tied at
 * the best bid, and draws one of them.
 */
#include "game/BidList.h"

#include "model/Random.h"
#include "model/services/Services.h"

void CBidList::Add(int company, int bid) {
    m_bidders.push_back(company);
    m_bids.push_back(bid);
}

void CBidList::AskPlayer(const SBidPriceDialog& dialog) {
    if (const int bid = AskBid(dialog)) Add(dialog.company, bid);
}

int CBidList::AskBid(const SBidPriceDialog& dialog) {
    const SDialogAnswer answer = Services::Dialogs().InputBidPrice(dialog);
    Services::Frame().FlushChangedCells(1);
    // A cancelled dialog or a value outside lowest..highest yields 0, which AskPlayer treats as no
    // bid.
    return answer.ok && answer.value >= dialog.lowest && answer.value <= dialog.highest
               ? answer.value
               : 0;
}

bool CBidList::DrawWinner(int start, bool higher, int& winner, int& price) const {
    int best = start;
    std::vector<int> leaders;
    for (size_t i = 0; i < m_bids.size(); ++i) {
        const int bid = m_bids[i];
        // A strictly better bid clears the tied leaders. With start 100, higher, and bids 120,
        // 150, 150, the leaders go [A], then [B], then [B, C]; the price is 150.
        if (higher ? bid > best : bid < best) {
            leaders.clear();
            best = bid;
        }
        // A bid equal to start qualifies: with start 100, a lone bid of 100 wins at 100.
        if (higher ? bid >= best : bid <= best) leaders.push_back(m_bidders[i]);
    }
    if (leaders.empty()) return false;
    winner = leaders[static_cast<size_t>(Random(static_cast<int>(leaders.size())))];
    price = best;
    return true;
}
