// A dialog's controls show their letters (the character after '&',
// underlined) once the keyboard has been used in the dialog: Alt, or a key
// that moves the focus there; until then they show none.

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SystemMetrics.h"

namespace {

constexpr UINT kKeys = WM_USER + 60;
constexpr UINT kLook = WM_USER + 61;
constexpr int kField = 1100;
constexpr int kLeftRadio = 1301;
constexpr int kShared = 1311;

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kPush = WS_VISIBLE | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_VISIBLE | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;

// Each control with a letter (odd id) beside its twin (the next id): the
// same control and size without the '&', so that the two pictures differ
// only by what the letter adds. "R&&D" and the prefix-free "R&D" show the
// same text and never a letter.
const DIALOGTEMPLATE kLetters = {
    0,
    "Letters",
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    0,
    0,
    230,
    190,
    {
        {IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
         170, 6, 50, 14},
        {kField, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 6, 60,
         12},
        {1201, DialogItemKind::Button, nullptr, "&Apply", kPush, 7, 24, 50, 14},
        {1202, DialogItemKind::Button, nullptr, "Apply", kPush, 110, 24, 50, 14},
        {1211, DialogItemKind::Button, nullptr, "&Check", kCheck, 7, 42, 60, 10},
        {1212, DialogItemKind::Button, nullptr, "Check", kCheck, 110, 42, 60, 10},
        {1221, DialogItemKind::Button, nullptr, "&Wide", kRadio, 7, 56, 60, 10},
        {1222, DialogItemKind::Button, nullptr, "Wide", kRadio, 110, 56, 60, 10},
        {1231, DialogItemKind::Static, nullptr, "&Name:", kShown, 7, 70, 60, 8},
        {1232, DialogItemKind::Static, nullptr, "Name:", kShown, 110, 70, 60, 8},
        {1241, DialogItemKind::Button, nullptr, "&Year", kGroup, 7, 82, 90, 24},
        {1242, DialogItemKind::Button, nullptr, "Year", kGroup, 110, 82, 90, 24},
        // Two lines: the letter is on the second.
        {1251, DialogItemKind::Static, nullptr, "Number of &players:", kShown, 7, 110, 44, 16},
        {1252, DialogItemKind::Static, nullptr, "Number of players:", kShown, 110, 110, 44, 16},
        {1261, DialogItemKind::Static, nullptr, "R&&D", kShown, 7, 130, 60, 8},
        {1262, DialogItemKind::Static, nullptr, "R&D", kShown | SS_NOPREFIX, 110, 130, 60, 8},
        {kLeftRadio, DialogItemKind::Button, nullptr, "Left", kRadio | WS_TABSTOP, 7, 150, 40, 10},
        {1302, DialogItemKind::Button, nullptr, "Right", WS_VISIBLE | BS_AUTORADIOBUTTON, 50, 150,
         40, 10},
        {kShared, DialogItemKind::Button, nullptr, "&Xa", kCheck | WS_TABSTOP, 7, 166, 40, 10},
        {1312, DialogItemKind::Button, nullptr, "&Xb", kCheck | WS_TABSTOP, 50, 166, 40, 10},
    },
};

struct SPicture {
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    COLORREF At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

SPicture PictureOf(CWnd* control) {
    SPicture p;
    EXPECT_TRUE(control && control->GrabPixels(p.pixels, p.width, p.height));
    return p;
}

// What the control with the letter shows beyond its twin: nothing, or one
// row of the text's colour under the letter. "" when it shows nothing,
// else the row's place, or what is wrong with it.
std::string LetterLine(const SPicture& marked, const SPicture& twin) {
    if (marked.width != twin.width || marked.height != twin.height) return "sizes differ";
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    int row = -1, left = marked.width, right = -1, count = 0;
    for (int y = 0; y < marked.height; ++y) {
        for (int x = 0; x < marked.width; ++x) {
            if (marked.At(x, y) == twin.At(x, y)) continue;
            if (marked.At(x, y) != text) return "a pixel not of the text's colour";
            if (row >= 0 && y != row) return "more than one row";
            row = y;
            left = std::min(left, x);
            right = std::max(right, x);
            ++count;
        }
    }
    if (row < 0) return "";
    // A descender the line crosses was there already.
    for (int x = left; x <= right; ++x)
        if (marked.At(x, row) != text) return "no line";
    count = right - left + 1;
    if (count < 3) return "no line";
    // The letter stands above the line: its ink in most of the columns.
    int inked = 0;
    for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = std::max(0, row - 12); y < row; ++y) ink = ink || twin.At(x, y) == text;
        inked += ink ? 1 : 0;
    }
    if (2 * inked < count) return "no letter above the line";
    return "line at row " + std::to_string(row);
}

class DialogLettersTest : public AskingUiTest {};

}  // namespace

// The keys of each case are handed over together once the dialog is on the
// screen, and the controls looked at once the dialog has handled them. One
// dialog opens again for every case: its letters start hidden each time.
TEST_F(DialogLettersTest, ControlsUnderlineTheirLettersOnceTheKeyboardIsUsed) {
    struct SCase {
        const char* name;
        int focus;
        std::vector<int> keys;
        bool shown;
    };
    const std::vector<SCase> cases = {
        {"Alt pressed and let go", IDOK, {VK_MENU}, true},
        {"nothing pressed in the dialog opened again", IDOK, {}, false},
        {"a letter typed into a field", kField, {'Q'}, false},
        {"Tab", IDOK, {VK_TAB}, true},
        {"an arrow in a radio group", kLeftRadio, {VK_DOWN}, true},
        {"a letter two check boxes share", IDOK, {'X'}, true},
        {"Alt, then typing into a field", kField, {VK_MENU, 'Q', 'Q'}, true},
    };
    CDialog dlg(&kLetters);
    // What each control with a letter shows beyond its twin, painted as
    // the dialog is now.
    const auto lines = [&] {
        std::vector<std::string> seen;
        for (int id = 1201; id <= 1261; id += 10) {
            seen.push_back(
                LetterLine(PictureOf(dlg.GetDlgItem(id)), PictureOf(dlg.GetDlgItem(id + 1))));
        }
        return seen;
    };
    CRecorderWnd driver;
    ASSERT_TRUE(driver.CreatePopup());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        driver.hooks[kKeys] = [&](WPARAM, LPARAM) {
            // On the screen, the dialog shows no letter yet.
            EXPECT_EQ(lines(), std::vector<std::string>(7));
            for (int key : c.keys) CSyntheticInput::Key(key);
            CSyntheticInput::Then(driver, kLook);
            return 0;
        };
        driver.hooks[kLook] = [&](WPARAM, LPARAM) {
            seen = lines();
            dlg.EndDialog(IDCANCEL);
            return 0;
        };
        CDialog::SetInitHook([&](CDialog& d, int) {
            d.GotoDlgCtrl(d.GetDlgItem(c.focus));
            driver.PostMessage(kKeys);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(seen.size(), 7u);
        const char* names[] = {"push button", "check box",     "radio button", "label",
                               "group box",   "wrapped label", "R&D"};
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const bool letter = i + 1 < seen.size() && c.shown;
            if (!letter) {
                EXPECT_EQ(seen[i], "");
            } else {
                EXPECT_EQ(seen[i].rfind("line at row ", 0), 0u) << seen[i];
            }
        }
        // The wrapped label's letter is on its second line.
        const int lineHeight = CDialogUnits::ForFont(dlg.GetDialogFont()).BaseY();
        if (c.shown && seen[5].rfind("line at row ", 0) == 0)
            EXPECT_GE(std::stoi(seen[5].substr(12)), lineHeight) << seen[5];
    }
}
