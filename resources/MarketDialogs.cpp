// The market and league dialogs: the sale of a lot (328), the bid (350),
// the investment and donation (339), the league table (349), the
// company's teams (354), the proceeds ranking (520) and the real-estate
// portfolio (521). Controls are listed in reading order, which is also the
// tab order. The league, ranking and portfolio dialogs change their
// height with their lists, so their buttons sit above the lists.

#include "resources/MarketIds.h"
#include "resources/MercavoResources.h"

namespace mercavo_resources {

namespace {

using namespace market_ids;

// Every Custom control in these templates names this window class.
constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
// All seven dialogs use this style: a captioned pop-up with a modal frame, centred by DS_CENTER.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kShown = WS_VISIBLE;
// A visible tab stop. Used alone, it is the style of the portfolio's column buttons.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// WS_GROUP on the first radio button opens the group and gives it the group's only tab stop,
// because the kRadio buttons after it lack WS_TABSTOP. Tab therefore stops at the group once. The
// auto-radio style checks a clicked button and clears the others in its group.
constexpr DWORD kFirstRadio = kTab | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// An owner-drawn list whose items vary in height and which notifies the dialog of selection
// changes. LBS_NOINTEGRALHEIGHT keeps the height given here instead of trimming it to whole items,
// which matters where the dialog resizes its lists.
constexpr DWORD kOwnerList =
    kTab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
// OK is the default button, so Enter presses it. Cancel is a plain push button.
constexpr DWORD kOk = kTab | BS_DEFPUSHBUTTON;
constexpr DWORD kCancel = kTab | BS_PUSHBUTTON;

// The marker has style 0, so it is invisible. When the dialog is collapsed, it ends at the
// marker's top, y 72. The buyer header at 74 and the list from 86 to 144 fall outside, while OK
// and Cancel, which end at 66, stay in view.
const DIALOGTEMPLATE& SaleMethodDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kSaleMethodDialog),
        "Sell Real Estate",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        200,
        150,
        {{kSaleStandardPrice, DialogItemKind::Static, nullptr, "", kShown, 7, 7, 186, 8},
         {kSaleAuction, DialogItemKind::Button, nullptr, "&Auction", kFirstRadio, 7, 20, 70, 10},
         {kSaleDirect, DialogItemKind::Button, nullptr, "&Direct Sales", kRadio, 90, 20, 80, 10},
         {kSalePriceLabel, DialogItemKind::Static, nullptr, "Lowest Possible Bid", kShown, 7, 37,
          80, 8},
         {kSalePrice, DialogItemKind::Edit, nullptr, "", kEdit, 90, 35, 60, 12},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 100, 52, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 149, 52, 44, 14},
         {kSaleMarker, DialogItemKind::Static, nullptr, "", 0, 0, 72, 8, 1},
         {kSaleBuyerHeader, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 74, 186, 12},
         {kSaleBuyerList, DialogItemKind::ListBox, nullptr, "", kOwnerList, 7, 86, 186, 58}}};
    return dialog;
}

// The picture is 48 units square at x 7, so the three text lines start at x 60, five units past
// it, and step down by 12 (27, 39, 51). The "&Bid amount:" label comes just before its edit in the
// list. By the usual dialog rule, that order lets the static's mnemonic move the focus to the next
// control, the edit.
const DIALOGTEMPLATE& BidPriceDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kBidPriceDialog),
        "Bid",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        240,
        118,
        {{kBidCompany, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 7, 226, 14},
         {kBidPicture, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 25, 48, 48},
         {kBidLine1, DialogItemKind::Static, nullptr, "", kShown, 60, 27, 173, 8},
         {kBidLine2, DialogItemKind::Static, nullptr, "", kShown, 60, 39, 173, 8},
         {kBidCost, DialogItemKind::Static, nullptr, "", kShown, 60, 51, 173, 8},
         {kBidParticipate, DialogItemKind::Button, nullptr, "&Participation", kFirstRadio, 60, 63,
          70, 10},
         {kBidAbstain, DialogItemKind::Button, nullptr, "&Nonparticipation", kRadio, 135, 63, 90,
          10},
         {kBidRange, DialogItemKind::Static, nullptr, "", kShown, 7, 80, 226, 8},
         {kBidLabel, DialogItemKind::Static, nullptr, "&Bid amount:", kShown, 7, 99, 45, 8},
         {kBidAmount, DialogItemKind::Edit, nullptr, "", kEdit, 55, 97, 60, 12},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 140, 97, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 189, 97, 44, 14}}};
    return dialog;
}

const DIALOGTEMPLATE& InvestmentDialog() {
    // Push-like radio buttons: the four kinds look like buttons but act as one radio group, which
    // WS_GROUP on the first one opens.
    constexpr DWORD kKind = WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    // The kind buttons are 89 wide and step by 91, from x 7 to 280, so the last ends at 369, seven
    // units short of the 376-wide dialog. kInvestFace has style 0, so it starts hidden. Its
    // top-left corner is the same as kInvestText's, so it overlaps that panel when shown.
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kInvestmentDialog),
        "Investment/Governor Donations",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        376,
        200,
        {{kInvestKind0, DialogItemKind::Button, nullptr, "City Project",
          kKind | WS_TABSTOP | WS_GROUP, 7, 7, 89, 40},
         {kInvestKind0 + 1, DialogItemKind::Button, nullptr, "Disaster Prevention", kKind, 98, 7,
          89, 40},
         {kInvestKind0 + 2, DialogItemKind::Button, nullptr, "Expo Promotion", kKind, 189, 7, 89,
          40},
         {kInvestKind0 + 3, DialogItemKind::Button, nullptr, "Governor Donations", kKind, 280, 7,
          89, 40},
         {kInvestTitle, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 52, 362, 16},
         {kInvestFace, DialogItemKind::Custom, kFaceClass, "", 0, 7, 72, 56, 84},
         {kInvestText, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 72, 362, 84,
          WS_EX_CLIENTEDGE},
         {kInvestLabel, DialogItemKind::Static, nullptr, "", kShown, 7, 165, 110, 8},
         {kInvestAmount, DialogItemKind::Edit, nullptr, "", kEdit, 118, 163, 60, 12},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 276, 180, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 325, 180, 44, 14}}};
    return dialog;
}

const DIALOGTEMPLATE& LeagueDialog() {
    // The same push-like radio scheme as the investment kinds: three league buttons, each 58 wide,
    // stepping by 61. The list is 122 high from y 58, so it ends at 180, six units above the
    // bottom of the 186-high dialog.
    constexpr DWORD kLeague = WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kLeagueDialog),
        "Professional league",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        380,
        186,
        {{kTeamText, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 7, 366, 16},
         {kLeagueButton0, DialogItemKind::Button, nullptr, "League1",
          kLeague | WS_TABSTOP | WS_GROUP, 7, 27, 58, 14},
         {kLeagueButton0 + 1, DialogItemKind::Button, nullptr, "League2", kLeague, 68, 27, 58, 14},
         {kLeagueButton0 + 2, DialogItemKind::Button, nullptr, "League3", kLeague, 129, 27, 58, 14},
         {kLeagueFundsLabel, DialogItemKind::Static, nullptr, "Funds", kShown, 195, 30, 24, 8},
         {kLeagueFunds, DialogItemKind::Static, nullptr, "", kShown | SS_RIGHT, 220, 30, 52, 8},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 282, 27, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 329, 27, 44, 14},
         {kTeamHeader, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 46, 366, 12},
         {kTeamList, DialogItemKind::ListBox, nullptr, "", kOwnerList, 7, 58, 366, 122}}};
    return dialog;
}

// Shares kTeamText, kTeamHeader and kTeamList with the league dialog, so code that reaches
// controls by id finds them under the same ids in either dialog. The two radio buttons lie inside
// the kAidGroup box, which runs from y 26 to 50.
const DIALOGTEMPLATE& ProTeamDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kProTeamDialog),
        "Company pro team",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        400,
        134,
        {{kTeamText, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 7, 386, 16},
         {kAidGroup, DialogItemKind::Button, nullptr, "&Subsidize Item", kShown | BS_GROUPBOX, 7,
          26, 200, 24},
         {kAidWinning, DialogItemKind::Button, nullptr, "&Winning Percentage", kFirstRadio, 14, 36,
          90, 10},
         {kAidPopularity, DialogItemKind::Button, nullptr, "&Popularity", kRadio, 110, 36, 80, 10},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 302, 33, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 349, 33, 44, 14},
         {kTeamHeader, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 54, 386, 12},
         {kTeamList, DialogItemKind::ListBox, nullptr, "", kOwnerList, 7, 66, 386, 62}}};
    return dialog;
}

// Only an OK button. The list is a Custom window with a sunken client edge, not a list box. The
// title is 281 wide from x 7, so it ends at 288, before OK at 295.
const DIALOGTEMPLATE& SalesDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kSalesDialog),
        "Proceeds",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        346,
        226,
        {{kSalesTitle, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 7, 281, 16},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 295, 8, 44, 14},
         {kSalesList, DialogItemKind::Custom, kFaceClass, "", kShown, 7, 27, 332, 193,
          WS_EX_CLIENTEDGE}}};
    return dialog;
}

// The five column buttons touch end to end: 7 + 120 = 127, then 175, 223 and 271, and 271 + 52 =
// 323, the right edge of the list (7 + 316). The list starts at y 19, the bottom edge of the
// buttons, so they sit on it as its column header.
const DIALOGTEMPLATE& PropertyDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kPropertyDialog),
        "Real Estate Portfolio",
        "MS Sans Serif",
        8,
        kDialogStyle,
        0,
        0,
        330,
        164,
        {{kPropertyColumn0, DialogItemKind::Button, nullptr, "Name", kTab, 7, 7, 120, 12},
         {kPropertyColumn0 + 1, DialogItemKind::Button, nullptr, "Price", kTab, 127, 7, 48, 12},
         {kPropertyColumn0 + 2, DialogItemKind::Button, nullptr, "Sales", kTab, 175, 7, 48, 12},
         {kPropertyColumn0 + 3, DialogItemKind::Button, nullptr, "Profit", kTab, 223, 7, 48, 12},
         {kPropertyColumn0 + 4, DialogItemKind::Button, nullptr, "Life Span", kTab, 271, 7, 52, 12},
         {kPropertyList, DialogItemKind::ListBox, nullptr, "", kOwnerList, 7, 19, 316, 118},
         {kPropertyLandLabel, DialogItemKind::Static, nullptr, "Land:", kShown, 7, 146, 20, 8},
         {kPropertyLandCount, DialogItemKind::Static, nullptr, "", kShown, 28, 146, 20, 8},
         {kPropertyBuildingLabel, DialogItemKind::Static, nullptr, "Building:", kShown, 52, 146, 32,
          8},
         {kPropertyBuildingCount, DialogItemKind::Static, nullptr, "", kShown, 85, 146, 20, 8},
         {kPropertyPositionLabel, DialogItemKind::Static, nullptr, "Position", kShown, 110, 146, 30,
          8},
         {kPropertyX, DialogItemKind::Static, nullptr, "", kShown, 142, 146, 18, 8},
         {kPropertyY, DialogItemKind::Static, nullptr, "", kShown, 162, 146, 18, 8},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kOk, 230, 143, 44, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kCancel, 279, 143, 44, 14}}};
    return dialog;
}

}  // namespace

// The seven templates in one list, built on the first call. Each pointer is the address of a
// function-local static, so it stays valid after the call returns.
const std::vector<const DIALOGTEMPLATE*>& MarketDialogs() {
    static const std::vector<const DIALOGTEMPLATE*> dialogs = {
        &SaleMethodDialog(), &BidPriceDialog(), &InvestmentDialog(), &LeagueDialog(),
        &ProTeamDialog(),    &SalesDialog(),    &PropertyDialog()};
    return dialogs;
}

}  // namespace mercavo_resources
