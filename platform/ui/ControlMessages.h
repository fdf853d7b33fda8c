/*
 * Defines the message numbers, notification codes and state bits that window procedures and
 * dialogs compare against, grouped by control kind. It also defines the records passed by pointer
 * in lParam. A sender fills a record and the receiver reads it, writing back only where the record
 * asks for an answer. NMTCKEYDOWN and NMHEADER begin with an NMHDR, so a receiver reads the head's
 * code first and then takes the whole record. Header and tab items keep their text in std::string,
 * so neither side has to agree on a buffer length.
 */
#pragma once
// Messages of dialogs and standard controls, their notification codes, and
// the records that travel with owner drawing and WM_NOTIFY. Texts travel
// as strings, never through caller-sized buffers.

#include <string>

#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

// Only declared: the records hold a CDC by pointer and never need its layout.
class CDC;

constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_SETMESSAGESTRING = 0x0362;  // wParam: command id; lParam: text or 0
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

// Buttons.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
// Notification codes are small and reused across kinds (BN_CLICKED and STN_CLICKED are both 0,
// LBN_SELCHANGE and CBN_SELCHANGE both 1), so a code means something only together with the
// control that sent it; CDialog::OnCommand takes either 0 or 1 as a press of IDOK or IDCANCEL.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
// The check states are the values 0 to 2, while BST_PUSHED and BST_FOCUS are single bits above
// them, so one state can carry both: checked and pushed is 1 | 4 = 5.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
constexpr int BST_PUSHED = 4;
constexpr int BST_FOCUS = 8;

// Static controls.
constexpr UINT STN_CLICKED = 0;

// Edit fields.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
// Like the button codes, these arrive in the high word of WM_COMMAND's wParam with the control id
// in the low word, which CDialog::OnCommand splits with HIWORD and LOWORD.
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_MAXTEXT = 0x0501;

// List boxes.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETTOPINDEX = 0x018E;
// A failure answer of -1 rather than 0, because 0 is a valid item index.
constexpr int LB_ERR = -1;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;

// Combo boxes.
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr int CB_ERR = -1;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;

// Sliders.
constexpr UINT TBM_GETPOS = 0x0400;
constexpr UINT TBM_SETPOS = 0x0405;
constexpr UINT TBM_SETRANGE = 0x0406;
constexpr int TB_THUMBTRACK = 5;
constexpr int TB_ENDTRACK = 8;

// Tab controls.
constexpr UINT TCM_GETITEMCOUNT = 0x1304;
constexpr UINT TCM_GETITEM = 0x1305;
constexpr UINT TCM_SETITEM = 0x1306;
constexpr UINT TCM_INSERTITEM = 0x1307;
constexpr UINT TCM_DELETEITEM = 0x1308;
constexpr UINT TCM_DELETEALLITEMS = 0x1309;
constexpr UINT TCM_GETITEMRECT = 0x130A;
constexpr UINT TCM_GETCURSEL = 0x130B;
constexpr UINT TCM_SETCURSEL = 0x130C;
// Tab notifications count down from TCN_FIRST, which is -550 wrapped into UINT, so they sit at the
// top of the unsigned range, far from the small BN_, LBN_ and CBN_ codes: TCN_SELCHANGING is
// TCN_FIRST - 2, the UINT of -552.
constexpr UINT TCN_FIRST = static_cast<UINT>(-550);
constexpr UINT TCN_KEYDOWN = TCN_FIRST - 0;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_PARAM = 0x0008;

// Header controls.
constexpr UINT HDM_GETITEMCOUNT = 0x1200;
constexpr UINT HDM_INSERTITEM = 0x1201;
constexpr UINT HDM_DELETEITEM = 0x1202;
constexpr UINT HDM_GETITEM = 0x1203;
constexpr UINT HDM_SETITEM = 0x1204;
// The same downward scheme from -300, so HDN_TRACK is the UINT of -308 and these codes never meet
// the tab codes.
constexpr UINT HDN_FIRST = static_cast<UINT>(-300);
constexpr UINT HDN_ITEMCHANGED = HDN_FIRST - 1;
constexpr UINT HDN_ITEMCLICK = HDN_FIRST - 2;
constexpr UINT HDN_BEGINTRACK = HDN_FIRST - 6;
constexpr UINT HDN_ENDTRACK = HDN_FIRST - 7;
constexpr UINT HDN_TRACK = HDN_FIRST - 8;
constexpr UINT HDI_WIDTH = 0x0001;
// One bit for both, because HDITEM keeps a single cxy field that serves either size.
constexpr UINT HDI_HEIGHT = HDI_WIDTH;
constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_LPARAM = 0x0008;
constexpr int HDF_LEFT = 0x0000;
constexpr int HDF_RIGHT = 0x0001;
constexpr int HDF_CENTER = 0x0002;
// The alignment is a two-bit value, not a set of flags: test it as (fmt & HDF_JUSTIFYMASK) ==
// HDF_CENTER, and HDF_LEFT, being 0, can only be found that way.
constexpr int HDF_JUSTIFYMASK = 0x0003;
constexpr int HDF_STRING = 0x4000;

// Owner drawing.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
// The ODA_ bits go in itemAction and the ODS_ bits in itemState; each field can hold several bits
// at once.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
// The control's letter is not to be underlined: its window has not been
// used by the keyboard yet.
constexpr UINT ODS_NOACCEL = 0x0100;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// WM_DRAWITEM's lParam. itemID is -1 (as UINT) for an empty list.
struct DRAWITEMSTRUCT {
    // Holds one of the ODT_ kinds, which tells the receiver what sort of control the item belongs
    // to.
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    // Both pointers are only borrowed for the call; the record frees neither.
    CWnd* hwndItem = nullptr;
    CDC* hDC = nullptr;
    RECT rcItem;
    uintptr_t itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// WM_MEASUREITEM's lParam; the receiver fills in itemHeight.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    uintptr_t itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// The head of every WM_NOTIFY record (lParam); wParam is the control id.
struct NMHDR {
    CWnd* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    // One of the TCN_ or HDN_ codes; it decides which larger record this head begins.
    UINT code = 0;
};

// WM_CTLCOLOR: wParam is the control's CDC*, lParam points to this; the
// answer is a CBrush* to fill the background with (0 = the control's own).
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;
struct CTLCOLORINFO {
    CWnd* control = nullptr;
    UINT type = 0;
};

struct NMTCKEYDOWN {
    // Must stay the first member so that a pointer to the record can be read as an NMHDR.
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

struct HDITEM {
    // Says which fields a get or set uses: HDI_WIDTH for cxy, HDI_TEXT for text, HDI_FORMAT for
    // fmt and HDI_LPARAM for lParam.
    UINT mask = 0;
    int cxy = 0;
    std::string text;
    int fmt = 0;
    LPARAM lParam = 0;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem = 0;
    int iButton = 0;
    // Defaults to nullptr, so a receiver checks it before reading the item.
    HDITEM* pitem = nullptr;
};

struct TCITEM {
    // TCIF_TEXT marks text as meaningful and TCIF_PARAM marks lParam.
    UINT mask = 0;
    std::string text;
    LPARAM lParam = 0;
};
