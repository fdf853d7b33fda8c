// The two pending deals a company keeps until month end (a construction it
// ordered from another company and an own lot put up for sale), and its
// decision on a construction contract offered to it.

#include <algorithm>
#include <climits>

#include "model/BD.h"
#include "model/CmdSet.h"
#include "model/Enterprise.h"
#include "model/LotSaleOrder.h"
#include "model/OrderType.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/services/Services.h"

namespace {

// The order kind under which the player picks the building director.
constexpr int kContractDirectorChoice = 8;
// Problem codes passed to ReportContractProblem; a value of -1 in ChooseContractDirector means
// there is no problem.
constexpr int kProblemFunds = 0;
constexpr int kProblemNoDirector = 1;

}  // namespace

void CEnterprise::SetContractBid(int contractor, int area, int x, int y, int structureType,
                                 int price) {
    // A contractor of -1 marks the slot as empty, which GetContractBid and IsContractBidTargetIn
    // test for.
    m_contractBid = {contractor, area, x, y, structureType, price};
    Services::Game().SetModified();
}

int CEnterprise::GetContractBid(SContractBid& out) const {
    out = m_contractBid;
    // The stored bid is copied into out even when the slot is empty; the return value alone says
    // whether a bid is pending.
    return m_contractBid.contractor == -1 ? 0 : 1;
}

void CEnterprise::PlaceContractBid(int contractor, int area, int x, int y, int structureType,
                                   int price, int send) {
    // In a network game the order is routed before the bid is stored locally; hostKeepsOwn is
    // true, so a host queues it itself whichever company this is.
    if (send && Services::NetPlay().IsNetworkGame()) {
        CCmdSet order;
        order.Init(eORDER_CONTRACT, -1);
        order.AddValue(contractor);
        order.AddParam(area);
        order.AddPoint(CCellPoint(x, y));
        order.AddValue(structureType);
        order.AddValue(price);
        RouteOrder(order, true);
    }
    // The bid is stored whether or not an order went out, so single-player and network games end
    // in the same state.
    SetContractBid(contractor, area, x, y, structureType, price);
}

void CEnterprise::SetAuctionBid(int minimalBid, int area, int x, int y, int buyer) {
    m_lotSale = {minimalBid, area, x, y, buyer};
    Services::Game().SetModified();
}

int CEnterprise::GetAuctionBid(SLotSale& out) const {
    out = m_lotSale;
    return m_lotSale.minimalBid == -1 ? 0 : 1;
}

void CEnterprise::PlaceAuctionBid(int minimalBid, int area, int x, int y, int buyer, int send) {
    // Unlike PlaceContractBid, the sale is stored first, and the order goes out only in a network
    // game with send set.
    SetAuctionBid(minimalBid, area, x, y, buyer);
    if (!send || !Services::NetPlay().IsNetworkGame()) return;
    RouteOrder(CLotSaleOrder::Build(area, x, y, buyer, minimalBid), true);
}

// The structure extends left and up from its stored corner (x, y); an unknown type counts as 1x1.
// For example, x=10 with width 3 covers columns 8 to 10, so a rectangle with left=5 and right=8
// overlaps it.
bool CEnterprise::IsContractBidTargetIn(int area, int left, int top, int right, int bottom) const {
    const SContractBid& c = m_contractBid;
    if (c.contractor == -1 || c.area != area) return false;
    int width = 1, height = 1;
    if (const CBD* type = Services::Map().GetStructureType(c.structureType))
        type->GetSize(width, height);
    // Computing the footprint in 64 bits keeps a coordinate near INT_MIN from overflowing when the
    // size is subtracted.
    int64_t footLeft = int64_t{c.x} - width + 1;
    int64_t footTop = int64_t{c.y} - height + 1;
    return right >= footLeft && left <= c.x && bottom >= footTop && top <= c.y;
}

// The lot is tested as a single cell that must lie inside the inclusive rectangle.
bool CEnterprise::IsAuctionBidTargetIn(int area, int left, int top, int right, int bottom) const {
    const SLotSale& s = m_lotSale;
    return s.minimalBid != -1 && s.area == area && s.x >= left && s.x <= right && s.y >= top &&
           s.y <= bottom;
}

bool CEnterprise::IsBidTargetIn(int area, int left, int top, int right, int bottom) const {
    return IsContractBidTargetIn(area, left, top, right, bottom) ||
           IsAuctionBidTargetIn(area, left, top, right, bottom);
}

CPersonData* CEnterprise::ChooseContractDirector(int structureType, int price, int offering,
                                                 int& takeover, int area, int x, int y) {
    const CBD* type = Services::Map().GetStructureType(structureType);
    if (!type) return nullptr;
    int64_t cost = type->GetBasePrice();
    // The shareholder pressure roll is made only when offering is 0 or more; otherwise takeover is
    // 0, which forces the profit check below for computer companies.
    takeover =
        offering >= 0 ? Services::Companies().ShareholderPressureRoll(m_number, offering) : 0;
    // Half the contract price counts toward funds. For example, funds of 100 and a price of 60
    // allow a base cost of up to 130.
    bool affordable = cost <= int64_t{m_funds} + price / 2;

    if (IsHumanPlayed()) {
        // An absent player takes no decision.
        if (Services::NetPlay().IsRemotePlayerAway(m_number)) return nullptr;
        // A lack of funds is reported ahead of a lack of free directors.
        int problem = !affordable                 ? kProblemFunds
                      : CountFreeDirectors() == 0 ? kProblemNoDirector
                                                  : -1;
        if (problem >= 0) {
            Services::PlayerReports().ReportContractProblem(m_number, area, x, y, offering,
                                                            structureType, problem);
            return nullptr;
        }
        if (!Services::PlayerReports().AskAcceptContract(m_number, area, x, y, offering,
                                                         structureType, price, takeover))
            return nullptr;
        // With a single director, no choice is asked for.
        if (GetDirectorCount() == 1) return GetDirector(0);
        return Services::Companies().GetDirector(
            Services::PlayerReports().AskDirectorChoice(m_number, kContractDirectorChoice));
    }

    // The remaining code applies to computer-run companies.
    if (!affordable || CountFreeDirectors() == 0) return nullptr;
    if (takeover == 0) {
        // The expected margin is the price minus the base cost and the income allowance scaled by
        // the type's value figure. For example, price 500, cost 300, allowance 10 and value figure
        // 15 give 50.
        int64_t expected =
            int64_t{price} - cost - int64_t{CalcIncomeAllowance()} * type->GetValueFigure();
        if (expected < 1) return nullptr;
        int e = ClampToInt(expected);
        int v = RandomVary(e, e / 3);
        // The threshold is 1/16 of annual income (3/48) when there is an offering, otherwise 3.
        // For example, an income of 4800 gives 300; both the margin and the threshold are randomly
        // varied before they are compared.
        int g = offering >= 0 ? ClampToInt(int64_t{GetAnnualIncome()} * 3 / 48) : 3;
        if (v < RandomVary(g, g / 2)) return nullptr;
    }
    // This picks the free director with the highest contract-construction aptitude; on ties the
    // earlier director wins, and if no aptitude is above 0 the result is null.
    CPersonData* best = nullptr;
    int bestAptitude = 0;
    for (int i = 0; i < GetDirectorCount(); ++i) {
        CPersonData* director = GetDirector(i);
        if (!director || director->HasTask()) continue;
        int aptitude = director->GetTaskAptitude(CPersonData::eTASK_CONTRACT_CONSTRUCTION, true);
        if (aptitude > bestAptitude) {
            bestAptitude = aptitude;
            best = director;
        }
    }
    return best;
}
