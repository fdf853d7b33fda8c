#include "model/LotSaleOrder.h"

#include "model/Enterprise.h"
#include "model/OrderType.h"

namespace {
constexpr int kKeptAuction = CEnterprise::SLotSale::kAuctionBuyer;
}  // namespace

CCmdSet CLotSaleOrder::Build(int area, int x, int y, int buyer, int price) {
    CCmdSet order;
    order.Init(eORDER_LOT_SALE, -1);
    order.AddParam(area);
    order.AddPoint(CCellPoint(x, y));
    order.AddValue(buyer == kKeptAuction ? kAuctionMark : buyer);
    order.AddValue(price);
    return order;
}

bool CLotSaleOrder::Read(const CCmdSet& order, int companyCount, int& buyer, int& price) {
    if (order.GetValueCount() != 2) return false;
    auto isCompany = [&](int c) { return c >= 0 && c < companyCount; };
    const int first = order.GetValue(0), second = order.GetValue(1);
    // Today's form starts with its buyer and never ends in -1, a price
    // being 0 or more; the earlier form ends in the buyer, -1 at auction.
    const bool earlier = second == kKeptAuction || (first != kAuctionMark && !isCompany(first));
    buyer = earlier ? second : first;
    price = earlier ? first : second;
    if (buyer == kAuctionMark) buyer = kKeptAuction;
    return price >= 0 && (buyer == kKeptAuction || isCompany(buyer));
}
