#pragma once
// "Bid": a company decides whether it takes part in a bidding and how much
// it bids. A land auction (structure type -1) goes to the highest bid, a
// construction tender to the lowest. When several people share the screen
// of a local game, the typed bid shows as asterisks.

#include "dialogs/BaseDialog.h"
#include "model/CellPoint.h"
#include "views/DrawBDWnd.h"
#include "views/DrawEPWnd.h"

class CInpugBidPriceDlg : public CBaseDialog {
public:
    explicit CInpugBidPriceDlg(CWnd* parent);

    void SetBidder(int company) { m_bidder = company; }
    // A tender's structure type; -1 (the default) is a land auction.
    void SetStructure(int type) { m_structure = type; }
    void SetConstructionCost(int cost) { m_cost = cost; }
    // Both bounds are admissible bids.
    void SetBidRange(int lowest, int highest) {
        m_lowest = lowest;
        m_highest = highest;
    }
    void SetTarget(int area, CCellPoint cell) {
        m_area = area;
        m_cell = cell;
    }

    // 1 when the company bids; its bid then.
    int IsParticipating() const { return m_participate; }
    int GetBidPrice() const { return m_bid; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void UseFreedPictureRoom();
    void ShowTexts();
    void EnableBid(bool enable);
    // Several people at one screen must not read each other's bids.
    bool HidesTypedBid() const;

    int m_bidder = -1;
    int m_structure = -1;
    int m_participate = 0;
    int m_bid = 0;
    int m_lowest = 0;
    int m_highest = 0;
    int m_cost = -1;
    int m_area = -1;
    CCellPoint m_cell{-1, -1};
    bool m_ended = false;
    CDrawEPWnd m_company;
    CDrawBDWnd m_picture;
};
