// The order dialogs: the personnel selection (322), the land purchase
// (330), the loan repayment (332), the salaries (333), the advertising cost
// (335), the campaign (336), the construction choice (340), the stock sale
// (346) and the lay-off (364). The main column reads from the top down and
// the buttons stand at the right; the tab order follows that reading order.

#include "platform/ui/SpinButtonCtrl.h"
#include "resources/MercavoResources.h"
#include "resources/OrderDialogIds.h"

namespace mercavo_resources {

namespace {

using namespace order_ids;
using K = DialogItemKind;

constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kValue = WS_VISIBLE | SS_RIGHT;
constexpr DWORD kOwnerList = WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                             LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kSpin = WS_VISIBLE | UDS_ALIGNRIGHT;

// OK and Cancel at the right edge of a dialog of width cx.
DIALOGITEM OkButton(int cx) {
    return {IDOK, K::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, cx - 43, 3, 40, 14};
}
DIALOGITEM CancelButton(int cx) {
    return {IDCANCEL, K::Button, nullptr, "Cancel", kTab, cx - 43, 19, 40, 14};
}

const DIALOGTEMPLATE& PersonDialog() {
    constexpr int cx = 334;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kPersonDialog),
        "Select Personnel",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        148,
        {{kPrompt, K::Custom, kFaceClass, "", 0, 3, 3, cx - 49, 14, WS_EX_CLIENTEDGE},
         {kPersonHeader, K::Custom, kFaceClass, "", kShown, 137, 3, 148, 11},
         {kPersonList, K::ListBox, nullptr, "", kOwnerList, 137, 14, 148, 110},
         {kPrevious, K::Button, nullptr, "<<", kTab, 137, 128, 22, 14},
         {kNext, K::Button, nullptr, ">>", kTab, 161, 128, 22, 14},
         OkButton(cx),
         CancelButton(cx),
         {kFace, K::Custom, kFaceClass, "", kShown, 3, 3, 50, 64, WS_EX_CLIENTEDGE},
         {kName, K::Static, nullptr, "", kShown | SS_LEFTNOWORDWRAP, 57, 6, 76, 8},
         {kAgeSex, K::Static, nullptr, "", kShown, 57, 18, 76, 8},
         {kSalaryLabel, K::Static, nullptr, "Salary:", kShown, 57, 32, 30, 8},
         {kSalary, K::Static, nullptr, "", kValue, 87, 32, 44, 8},
         {kPersonFrame, K::Static, nullptr, "", kShown | SS_ETCHEDFRAME, 3, 70, 130, 72},
         {kAbilityLabel0, K::Static, nullptr, "Directing:", kShown, 10, 76, 66, 9},
         {kAbilityLabel0 + 1, K::Static, nullptr, "Analysis:", kShown, 10, 89, 66, 9},
         {kAbilityLabel0 + 2, K::Static, nullptr, "Negotiation:", kShown, 10, 102, 66, 9},
         {kAbilityLabel0 + 3, K::Static, nullptr, "Advertising:", kShown, 10, 115, 66, 9},
         {kAbilityLabel0 + 4, K::Static, nullptr, "Construction:", kShown, 10, 128, 66, 9},
         {kAbilityValue0, K::Static, nullptr, "", kValue, 90, 76, 30, 9},
         {kAbilityValue0 + 1, K::Static, nullptr, "", kValue, 90, 89, 30, 9},
         {kAbilityValue0 + 2, K::Static, nullptr, "", kValue, 90, 102, 30, 9},
         {kAbilityValue0 + 3, K::Static, nullptr, "", kValue, 90, 115, 30, 9},
         {kAbilityValue0 + 4, K::Static, nullptr, "", kValue, 90, 128, 30, 9},
         {kText, K::Custom, kFaceClass, "", 0, 3, 3, 130, 139, WS_EX_CLIENTEDGE},
         {kCountFrame, K::Static, nullptr, "", kShown | SS_ETCHEDFRAME, 186, 126, 99, 19},
         {kTotalLabel, K::Static, nullptr, "", kShown, 190, 128, 70, 8},
         {kTotal, K::Static, nullptr, "", kValue, 260, 128, 20, 8},
         {kSelectableLabel, K::Static, nullptr, "", kShown, 190, 136, 70, 8},
         {kSelectable, K::Static, nullptr, "", kValue, 260, 136, 20, 8}}};
    return dialog;
}

const DIALOGTEMPLATE& BuyMapDialog() {
    constexpr int cx = 290;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kBuyMapDialog),
        "Acquire Land",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        104,
        {{kFace, K::Custom, kFaceClass, "", kShown, 3, 3, 50, 64, WS_EX_CLIENTEDGE},
         {kPanel, K::Custom, kFaceClass, "", kShown, 57, 3, 186, 22},
         {kText, K::Custom, kFaceClass, "", kShown, 57, 28, 186, 39, WS_EX_CLIENTEDGE},
         {kEntrust, K::Button, nullptr, "&Entrust amount of purchase", kTab | BS_AUTOCHECKBOX, 3,
          73, 150, 10},
         {kLimitLabel, K::Static, nullptr, "&Purchase limit amount:", kShown, 3, 89, 90, 8},
         {kLimitEdit, K::Edit, nullptr, "", kEdit, 95, 87, 60, 12},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& DebtDialog() {
    constexpr int cx = 190;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kDebtDialog),
        "Repay Loan",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        50,
        {{-1, K::Static, nullptr, "Debt:", kShown, 7, 6, 70, 8},
         {kDebt, K::Static, nullptr, "", kValue, 80, 6, 60, 8},
         {-1, K::Static, nullptr, "Funds:", kShown, 7, 18, 70, 8},
         {kFunds, K::Static, nullptr, "", kValue, 80, 18, 60, 8},
         {-1, K::Static, nullptr, "&Repayment amount:", kShown, 7, 33, 70, 8},
         {kRepayment, K::Edit, nullptr, "", kEdit | ES_RIGHT, 80, 31, 60, 12},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& PublicityDialog() {
    constexpr int cx = 196;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kPublicityDialog),
        "Adjust Advertising Cost",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        42,
        {{-1, K::Static, nullptr, "The cost of &before:", kShown, 7, 8, 72, 8},
         {kCostBefore, K::Static, nullptr, "", kValue, 80, 8, 60, 8},
         {-1, K::Static, nullptr, "The &new cost:", kShown, 7, 24, 72, 8},
         {kNewCost, K::Edit, nullptr, "", kEdit | ES_RIGHT, 80, 22, 52, 12},
         {kCostSpin, K::UpDown, nullptr, "", kSpin, 132, 22, 9, 12},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& CampaignDialog() {
    constexpr int cx = 210;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kCampaignDialog),
        "Advertising",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        68,
        {{kAllAreas, K::Button, nullptr, "All areas", kTab | WS_GROUP | BS_AUTORADIOBUTTON, 7, 6,
          155, 10},
         {kShownArea, K::Button, nullptr, "", kShown | BS_AUTORADIOBUTTON, 7, 18, 155, 10},
         {kCostRange, K::Static, nullptr, "", kShown | WS_GROUP, 7, 35, 155, 8},
         {-1, K::Static, nullptr, "Advertising &cost:", kShown, 7, 51, 70, 8},
         {kCampaignCost, K::Edit, nullptr, "", kEdit | ES_RIGHT, 80, 49, 70, 12},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& SaleStocksDialog() {
    constexpr int cx = 254;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kSaleStocksDialog),
        "Sell Stock",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        150,
        {{kText, K::Custom, kFaceClass, "", kShown, 3, 3, 202, 22},
         {kCompanyHeader, K::Custom, kFaceClass, "", kShown, 3, 28, 202, 11},
         {kCompanyList, K::ListBox, nullptr, "", kOwnerList, 3, 39, 202, 68},
         {kQuantityLabel, K::Static, nullptr, "", kShown, 3, 112, 202, 8},
         {kQuantity, K::Edit, nullptr, "", kEdit | ES_RIGHT, 3, 122, 60, 12},
         {kSalePrice, K::Static, nullptr, "", kShown, 3, 138, 202, 8},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& DischargeDialog() {
    constexpr int cx = 236;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kDischargeDialog),
        "Layoff",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        120,
        {{kText, K::Custom, kFaceClass, "", kShown, 3, 3, 186, 18, WS_EX_CLIENTEDGE},
         {kLayoffList, K::ListBox, nullptr, "", kOwnerList, 3, 24, 186, 72},
         {kLayoffLabel, K::Static, nullptr, "", kShown, 3, 104, 104, 8},
         {kLayoffRange, K::Static, nullptr, "", kShown, 107, 104, 36, 8},
         {kLayoffCount, K::Edit, nullptr, "", kEdit | ES_RIGHT, 143, 102, 46, 12},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& WageDialog() {
    constexpr int cx = 262;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kWageDialog),
        "Salary",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        132,
        {{kText, K::Custom, kFaceClass, "", kShown, 3, 3, 212, 18, WS_EX_CLIENTEDGE},
         {kWageList, K::ListBox, nullptr, "", kOwnerList, 3, 24, 104, 104},
         {kWageRow, K::Static, nullptr, "", kShown | SS_LEFTNOWORDWRAP, 112, 26, 103, 8},
         {kPreviousLabel, K::Static, nullptr, "", kShown, 112, 40, 103, 8},
         {kPreviousValue, K::Static, nullptr, "", kValue, 112, 50, 80, 8},
         {kRevisedLabel, K::Static, nullptr, "", kShown, 112, 64, 103, 8},
         {kRevised, K::Edit, nullptr, "", kEdit | ES_RIGHT, 132, 74, 60, 12},
         {kWageSpin, K::UpDown, nullptr, "", kSpin, 192, 74, 9, 12},
         {kTotalLabelWage, K::Static, nullptr, "Total salary amount:", 0, 112, 92, 103, 8},
         {kTotalValue, K::Static, nullptr, "", SS_RIGHT, 112, 102, 80, 8},
         {kFixedSalary, K::Button, nullptr, "&Employee Fixed Salary", WS_TABSTOP | BS_AUTOCHECKBOX,
          112, 116, 103, 10},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& StructureDialog() {
    constexpr int cx = 300;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kStructureDialog),
        "Construction - Building Selection",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        224,
        {{kPicture, K::Custom, kFaceClass, "", kShown, 3, 3, 96, 80, WS_EX_CLIENTEDGE},
         {kEntryNumber, K::Static, nullptr, "", kShown, 104, 4, 16, 8},
         {kName, K::Static, nullptr, "", kShown | SS_LEFTNOWORDWRAP, 120, 4, 130, 8},
         {-1, K::Static, nullptr, "Price:", kShown, 104, 16, 46, 8},
         {kPrice, K::Static, nullptr, "", kValue, 150, 16, 56, 8},
         {-1, K::Static, nullptr, "Employees:", kShown, 104, 26, 46, 8},
         {kStaff, K::Static, nullptr, "", kValue, 150, 26, 56, 8},
         {-1, K::Static, nullptr, "Size:", kShown, 104, 36, 46, 8},
         {kSize, K::Static, nullptr, "", kValue, 150, 36, 56, 8},
         {kDescription, K::Static, nullptr, "", kShown, 104, 48, 146, 34},
         {kText, K::Custom, kFaceClass, "", kShown, 3, 86, 247, 34, WS_EX_CLIENTEDGE},
         {kStructureHeader, K::Custom, kFaceClass, "", kShown, 3, 124, 247, 11},
         {kStructureList, K::ListBox, nullptr, "", kOwnerList, 3, 135, 247, 68},
         {kPrevious, K::Button, nullptr, "<<", kTab, 3, 207, 22, 14},
         {kNext, K::Button, nullptr, ">>", kTab, 27, 207, 22, 14},
         {-1, K::Static, nullptr, "Total:", kShown, 56, 210, 22, 8},
         {kTotal, K::Static, nullptr, "", kValue, 78, 210, 16, 8},
         {-1, K::Static, nullptr, "Funds:", kShown, 102, 210, 26, 8},
         {kFundsShown, K::Static, nullptr, "", kValue, 128, 210, 50, 8},
         {-1, K::Static, nullptr, "Remaining", kShown, 186, 210, 38, 8},
         {kEmployeesShown, K::Static, nullptr, "", kValue, 224, 210, 26, 8},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

}  // namespace

const std::vector<const DIALOGTEMPLATE*>& OrderDialogs() {
    static const std::vector<const DIALOGTEMPLATE*> dialogs = {
        &PersonDialog(),    &BuyMapDialog(),     &DebtDialog(),
        &WageDialog(),      &PublicityDialog(),  &CampaignDialog(),
        &StructureDialog(), &SaleStocksDialog(), &DischargeDialog()};
    return dialogs;
}

}  // namespace mercavo_resources
