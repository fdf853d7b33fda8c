// The tests' synthetic input behaves as a person's keyboard and mouse do:
// Shift is down around a capital, and a test that stops between a press
// and its release leaves no button held for the next test.

#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"

namespace synthetic_input_test {
namespace {

class SyntheticInputTest : public UiTest {};

// The key presses and characters a window got, with whether Shift was
// down at each key press.
struct STyped {
    std::vector<std::pair<UINT, WPARAM>> messages;
    std::vector<bool> shiftAtPress;
};

TEST_F(SyntheticInputTest, TypingACapitalHoldsShiftAroundIt) {
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup(CRect(10, 10, 200, 100)));
    STyped typed;
    wnd.hooks[WM_KEYDOWN] = [&typed](WPARAM key, LPARAM) {
        typed.messages.push_back({WM_KEYDOWN, key});
        typed.shiftAtPress.push_back(GetKeyState(VK_SHIFT) < 0);
        return 0;
    };
    wnd.hooks[WM_CHAR] = [&typed](WPARAM c, LPARAM) {
        typed.messages.push_back({WM_CHAR, c});
        return 0;
    };
    wnd.SetFocus();
    CSyntheticInput::Type("Ab");
    PumpPendingMessages();
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYDOWN, 'B'},
        {WM_CHAR, 'b'}};
    EXPECT_EQ(typed.messages, expected);
    EXPECT_EQ(typed.shiftAtPress, (std::vector<bool>{true, true, false}));
    wnd.DestroyWindow();
}

// These two run in their order: the first stops with the button down on a
// window it destroys; the second moves the pointer over a window of its own.
TEST_F(SyntheticInputTest, ATestMayStopWithAButtonDown) {
    CRecorderWnd pressed;
    ASSERT_TRUE(pressed.CreatePopup(CRect(10, 10, 200, 100)));
    CSyntheticInput::Press(CPoint(50, 50));
    PumpPendingMessages();
    EXPECT_EQ(pressed.Count(WM_LBUTTONDOWN), 1);
    pressed.DestroyWindow();
}

TEST_F(SyntheticInputTest, TheNextTestStartsWithNoButtonDown) {
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup(CRect(10, 10, 200, 100)));
    CSyntheticInput::Move(CPoint(60, 60));
    PumpPendingMessages();
    ASSERT_EQ(wnd.Count(WM_MOUSEMOVE), 1) << "the move went to the window under the pointer";
    for (const CRecorderWnd::Entry& e : wnd.log) {
        if (e.message == WM_MOUSEMOVE) {
            EXPECT_EQ(e.wParam & MK_LBUTTON, 0u);
        }
    }
    wnd.DestroyWindow();
}

}  // namespace
}  // namespace synthetic_input_test
