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

// Each Custom control in these templates is created from this window class, which must be
// registered before any of them is created.
constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// Bordered edits that scroll sideways once text outgrows their width; the amount fields add
// ES_RIGHT to align their figures right.
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// A right-aligned static for figures, so numbers of differing length line up at their right edges.
constexpr DWORD kValue = WS_VISIBLE | SS_RIGHT;
// LBS_OWNERDRAWVARIABLE makes the dialog measure and draw each row itself (WM_MEASUREITEM per
// item, then WM_DRAWITEM), while LBS_HASSTRINGS keeps each row's text in the list so it can still
// be read back; LBS_NOTIFY reports selection changes.
constexpr DWORD kOwnerList = WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                             LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
// UDS_ALIGNRIGHT places the up-down at its buddy's right edge; with no UDS_AUTOBUDDY the template
// attaches no buddy, so each template places its spin flush against its edit.
constexpr DWORD kSpin = WS_VISIBLE | UDS_ALIGNRIGHT;

// OK and Cancel at the right edge of a dialog of width cx.
DIALOGITEM OkButton(int cx) {
    // x = cx - 43 with width 40 leaves 3 units to the right edge; for cx 391 both buttons start at
    // 348.
    return {IDOK, K::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, cx - 43, 3, 40, 14};
}
DIALOGITEM CancelButton(int cx) {
    // At y 19 Cancel sits 2 units under OK, which spans 3 to 17.
    return {IDCANCEL, K::Button, nullptr, "Cancel", kTab, cx - 43, 19, 40, 14};
}

// The fields run id, caption, font, point size, style, two zero fields, width, height and items;
// each item lists id, kind, class, text, style, x, y, width, height and an optional extended
// style.
const DIALOGTEMPLATE& PersonDialog() {
    // The left column holds the person or the outside party's text, the
    // right one the list.
    constexpr int cx = 391;
    // The right column starts at 197; the 148-wide list ends at 345, 3 units left of the buttons
    // at 348. The count frame spans list + 49 = 246 to 345, with the totals at 320 to 340.
    constexpr int list = 197;
    // kPrompt (across the top, 3 to 345) and kText (over the whole left column) have style 0,
    // without WS_VISIBLE, so both start hidden; kText lies over the face, name, salary and ability
    // fields. Only the list, <<, >>, OK and Cancel are tab stops, in that order.
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kPersonDialog),
        "Select Personnel",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        151,
        {{kPrompt, K::Custom, kFaceClass, "", 0, 3, 3, cx - 49, 14, WS_EX_CLIENTEDGE},
         {kPersonHeader, K::Custom, kFaceClass, "", kShown, list, 3, 148, 11},
         {kPersonList, K::ListBox, nullptr, "", kOwnerList, list, 14, 148, 110},
         {kPrevious, K::Button, nullptr, "<<", kTab, list, 129, 22, 14},
         {kNext, K::Button, nullptr, ">>", kTab, list + 24, 129, 22, 14},
         OkButton(cx),
         CancelButton(cx),
         {kFace, K::Custom, kFaceClass, "", kShown, 3, 3, 50, 64, WS_EX_CLIENTEDGE},
         {kName, K::Static, nullptr, "", kShown | SS_LEFTNOWORDWRAP, 58, 6, 132, 8},
         {kAgeSex, K::Static, nullptr, "", kShown, 58, 18, 132, 8},
         {kSalaryLabel, K::Static, nullptr, "Salary:", kShown, 58, 32, 40, 8},
         {kSalary, K::Static, nullptr, "", kValue, 100, 32, 86, 8},
         {kPersonFrame, K::Static, nullptr, "", kShown | SS_ETCHEDFRAME, 3, 70, 190, 78},
         {kAbilityLabel0, K::Static, nullptr, "Directing:", kShown, 10, 76, 80, 9},
         {kAbilityLabel0 + 1, K::Static, nullptr, "Analysis:", kShown, 10, 90, 80, 9},
         {kAbilityLabel0 + 2, K::Static, nullptr, "Negotiation:", kShown, 10, 104, 80, 9},
         {kAbilityLabel0 + 3, K::Static, nullptr, "Advertising:", kShown, 10, 118, 80, 9},
         {kAbilityLabel0 + 4, K::Static, nullptr, "Construction:", kShown, 10, 132, 80, 9},
         {kAbilityValue0, K::Static, nullptr, "", kValue, 150, 76, 36, 9},
         {kAbilityValue0 + 1, K::Static, nullptr, "", kValue, 150, 90, 36, 9},
         {kAbilityValue0 + 2, K::Static, nullptr, "", kValue, 150, 104, 36, 9},
         {kAbilityValue0 + 3, K::Static, nullptr, "", kValue, 150, 118, 36, 9},
         {kAbilityValue0 + 4, K::Static, nullptr, "", kValue, 150, 132, 36, 9},
         {kText, K::Custom, kFaceClass, "", 0, 3, 3, 190, 145, WS_EX_CLIENTEDGE},
         {kCountFrame, K::Static, nullptr, "", kShown | SS_ETCHEDFRAME, list + 49, 126, 99, 22},
         {kTotalLabel, K::Static, nullptr, "", kShown, list + 53, 129, 70, 8},
         {kTotal, K::Static, nullptr, "", kValue, list + 123, 129, 20, 8},
         {kSelectableLabel, K::Static, nullptr, "", kShown, list + 53, 138, 70, 8},
         {kSelectable, K::Static, nullptr, "", kValue, list + 123, 138, 20, 8}}};
    // Returns the same object on each call; it is built on the first.
    return dialog;
}

const DIALOGTEMPLATE& BuyMapDialog() {
    constexpr int cx = 290;
    // cx 290 puts the buttons at 247, past the text's end at 243. Alt+P on the limit label moves
    // focus to the limit edit, the next control after it that can take focus.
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
    // The -1 labels are never addressed; the amounts are right-aligned in 80 to 140, and Alt+R on
    // the repayment label moves focus to the edit after it.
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
    // The before figure is a static, so Alt+B on its label skips it and the new cost label and
    // lands on the kNewCost edit, as Alt+N does. The edit spans 80 to 132 and the spin 132 to 141.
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
    // WS_GROUP on kAllAreas starts the radio group and WS_GROUP on kCostRange ends it, so the two
    // auto radio buttons clear each other; only the first is a tab stop, and the arrow keys move
    // between them. kShownArea's text is empty in the template.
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
    // The list spans 3 to 205 and the buttons start at 211; the quantity label and sale price
    // texts are empty in the template, with the quantity edit between them.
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
    // Below the list, the label (3 to 107), the range (107 to 143) and the count edit (143 to 189)
    // adjoin on one line; the buttons start at 193.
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
    constexpr int cx = 282;
    // The total label, total value and fixed salary switch lack WS_VISIBLE, so they start hidden.
    // The revised edit spans 152 to 212 with its spin at 212 to 221.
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
        {{kText, K::Custom, kFaceClass, "", kShown, 3, 3, 232, 18, WS_EX_CLIENTEDGE},
         {kWageList, K::ListBox, nullptr, "", kOwnerList, 3, 24, 124, 104},
         {kWageRow, K::Static, nullptr, "", kShown | SS_LEFTNOWORDWRAP, 132, 26, 103, 8},
         {kPreviousLabel, K::Static, nullptr, "", kShown, 132, 40, 103, 8},
         {kPreviousValue, K::Static, nullptr, "", kValue, 132, 50, 80, 8},
         {kRevisedLabel, K::Static, nullptr, "", kShown, 132, 64, 103, 8},
         {kRevised, K::Edit, nullptr, "", kEdit | ES_RIGHT, 152, 74, 60, 12},
         {kWageSpin, K::UpDown, nullptr, "", kSpin, 212, 74, 9, 12},
         {kTotalLabelWage, K::Static, nullptr, "Total salary amount:", 0, 132, 92, 103, 8},
         {kTotalValue, K::Static, nullptr, "", SS_RIGHT, 132, 102, 80, 8},
         {kFixedSalary, K::Button, nullptr, "&Employee Fixed Salary", WS_TABSTOP | BS_AUTOCHECKBOX,
          132, 116, 103, 10},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

const DIALOGTEMPLATE& StructureDialog() {
    constexpr int cx = 300;
    // The picture spans 3 to 99 and the details start at 104; the text, header and list span 3 to
    // 250 with the buttons at 257, and the bottom row at y 218 pairs each label with a
    // right-aligned value.
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kStructureDialog),
        "Construction - Building Selection",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        cx,
        232,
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
         {kText, K::Custom, kFaceClass, "", kShown, 3, 86, 247, 42, WS_EX_CLIENTEDGE},
         {kStructureHeader, K::Custom, kFaceClass, "", kShown, 3, 132, 247, 11},
         {kStructureList, K::ListBox, nullptr, "", kOwnerList, 3, 143, 247, 68},
         {kPrevious, K::Button, nullptr, "<<", kTab, 3, 215, 22, 14},
         {kNext, K::Button, nullptr, ">>", kTab, 27, 215, 22, 14},
         {-1, K::Static, nullptr, "Total:", kShown, 56, 218, 22, 8},
         {kTotal, K::Static, nullptr, "", kValue, 78, 218, 16, 8},
         {-1, K::Static, nullptr, "Funds:", kShown, 102, 218, 26, 8},
         {kFundsShown, K::Static, nullptr, "", kValue, 128, 218, 50, 8},
         {-1, K::Static, nullptr, "Remaining", kShown, 186, 218, 38, 8},
         {kEmployeesShown, K::Static, nullptr, "", kValue, 224, 218, 26, 8},
         OkButton(cx),
         CancelButton(cx)}};
    return dialog;
}

}  // namespace

// Each builder's object is made on its first call; the list holds them in ascending dialog id
// order, 322 through 364, and its pointers stay valid for the program's life.
const std::vector<const DIALOGTEMPLATE*>& OrderDialogs() {
    static const std::vector<const DIALOGTEMPLATE*> dialogs = {
        &PersonDialog(),    &BuyMapDialog(),     &DebtDialog(),
        &WageDialog(),      &PublicityDialog(),  &CampaignDialog(),
        &StructureDialog(), &SaleStocksDialog(), &DischargeDialog()};
    return dialogs;
}

}  // namespace mercavo_resources
