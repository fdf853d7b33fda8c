#pragma once
// Templates and control ids of the market and league dialogs: the sale of
// a lot, the bid of an auction or a tender, the investment in an area, the
// league table, the company's teams, the month's proceeds ranking and the
// real-estate portfolio.

#include "platform/ui/Styles.h"

namespace market_ids {

constexpr UINT kSaleMethodDialog = 328;
constexpr UINT kInvestmentDialog = 339;
constexpr UINT kLeagueDialog = 349;
constexpr UINT kBidPriceDialog = 350;
constexpr UINT kProTeamDialog = 354;
constexpr UINT kSalesDialog = 520;
constexpr UINT kPropertyDialog = 521;

// ---- sale of a lot (328)
constexpr int kSaleAuction = 761;
constexpr int kSaleDirect = 762;
constexpr int kSalePriceLabel = 763;
constexpr int kSalePrice = 764;
// Invisible; its top edge is the bottom of the collapsed dialog.
constexpr int kSaleMarker = 765;
constexpr int kSaleStandardPrice = 1083;
constexpr int kSaleBuyerHeader = 1097;
constexpr int kSaleBuyerList = 1098;

// ---- bid (350)
constexpr int kBidCompany = 620;
constexpr int kBidPicture = 740;
constexpr int kBidParticipate = 770;
constexpr int kBidAbstain = 771;
constexpr int kBidRange = 772;
constexpr int kBidLabel = 773;
constexpr int kBidAmount = 774;
constexpr int kBidCost = 775;
constexpr int kBidLine1 = 1061;
constexpr int kBidLine2 = 1062;

// ---- investment and donation (339); the kind n button is kInvestKind0 + n
constexpr int kInvestFace = 700;
constexpr int kInvestTitle = 721;
constexpr int kInvestText = 722;
constexpr int kInvestKind0 = 1062;
constexpr int kInvestKinds = 4;
constexpr int kInvestLabel = 1069;
constexpr int kInvestAmount = 1070;

// ---- league (349) and company teams (354)
constexpr int kTeamText = 721;
constexpr int kLeagueFunds = 743;
constexpr int kTeamList = 1099;
constexpr int kTeamHeader = 1100;
constexpr int kLeagueButton0 = 1101;
constexpr int kLeagueFundsLabel = 1105;
constexpr int kAidWinning = 1116;
constexpr int kAidPopularity = 1117;
constexpr int kAidGroup = 1118;

// ---- proceeds ranking (520)
constexpr int kSalesTitle = 721;
constexpr int kSalesList = 751;

// ---- real-estate portfolio (521); column c's button is kPropertyColumn0 + c
constexpr int kPropertyList = 1158;
constexpr int kPropertyLandCount = 1160;
constexpr int kPropertyLandLabel = 1161;
constexpr int kPropertyBuildingCount = 1162;
constexpr int kPropertyBuildingLabel = 1163;
constexpr int kPropertyColumn0 = 1164;
constexpr int kPropertyPositionLabel = 1169;
constexpr int kPropertyX = 1170;
constexpr int kPropertyY = 1171;

}  // namespace market_ids
