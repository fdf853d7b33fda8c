#pragma once
// The templates and control ids of the order dialogs: the personnel
// selection, the amounts of the player's orders (land, loan, advertising,
// campaign, stock sale, lay-off, salary) and the construction choice.

#include "platform/ui/WinDefs.h"

namespace order_ids {

constexpr UINT kPersonDialog = 322;
constexpr UINT kBuyMapDialog = 330;
constexpr UINT kDebtDialog = 332;
constexpr UINT kWageDialog = 333;
constexpr UINT kPublicityDialog = 335;
constexpr UINT kCampaignDialog = 336;
constexpr UINT kStructureDialog = 340;
constexpr UINT kSaleStocksDialog = 346;
constexpr UINT kDischargeDialog = 364;

// Shared by several of them.
constexpr int kFace = 700;
constexpr int kName = 711;
constexpr int kPrevious = 714;
constexpr int kNext = 715;
constexpr int kTotal = 716;
constexpr int kText = 721;
constexpr int kPanel = 620;

// The personnel selection.
constexpr int kAbilityLabel0 = 701;  // .. 705
constexpr int kAbilityValue0 = 706;  // .. 710
constexpr int kSalary = 712;
constexpr int kSelectable = 717;
constexpr int kTotalLabel = 718;
constexpr int kSelectableLabel = 719;
constexpr int kPrompt = 722;
constexpr int kAgeSex = 1014;
constexpr int kPersonFrame = 1085;
constexpr int kCountFrame = 1086;
constexpr int kSalaryLabel = 1087;
constexpr int kPersonHeader = 1095;
constexpr int kPersonList = 1096;

// The land purchase.
constexpr int kLimitEdit = 730;
constexpr int kEntrust = 731;
constexpr int kLimitLabel = 1119;

// The loan repayment.
constexpr int kDebt = 780;
constexpr int kRepayment = 781;
constexpr int kFunds = 782;

// The advertising cost and the campaign.
constexpr int kCostBefore = 1054;
constexpr int kNewCost = 1055;
constexpr int kCostSpin = 1156;
constexpr int kAllAreas = 1057;
constexpr int kShownArea = 1058;
constexpr int kCostRange = 1059;
constexpr int kCampaignCost = 1060;

// The stock sale.
constexpr int kQuantityLabel = 1088;
constexpr int kQuantity = 1089;
constexpr int kSalePrice = 1090;
constexpr int kCompanyHeader = 1097;
constexpr int kCompanyList = 1098;

// The lay-off.
constexpr int kLayoffList = 1137;
constexpr int kLayoffLabel = 1138;
constexpr int kLayoffCount = 1139;
constexpr int kLayoffRange = 1140;

// The salaries.
constexpr int kWageRow = 790;
constexpr int kPreviousLabel = 791;
constexpr int kPreviousValue = 792;
constexpr int kRevisedLabel = 793;
constexpr int kRevised = 794;
constexpr int kTotalLabelWage = 795;
constexpr int kTotalValue = 796;
constexpr int kFixedSalary = 797;
constexpr int kWageList = 798;
constexpr int kWageSpin = 1120;

// The construction choice.
constexpr int kPicture = 740;
constexpr int kStructureHeader = 742;
constexpr int kFundsShown = 743;
constexpr int kEmployeesShown = 744;
constexpr int kEntryNumber = 745;
constexpr int kPrice = 1029;
constexpr int kStaff = 1030;
constexpr int kSize = 1031;
constexpr int kDescription = 1038;
constexpr int kStructureList = 1094;

}  // namespace order_ids
