// The up-down control: the step it reports to its parent, the parent's
// right to keep the position, the range and the buddy.

#include "UiTestSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/SpinButtonCtrl.h"

namespace {

constexpr UINT kSpin = 1156;

class SpinButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreatePopup(CRect(0, 0, 200, 100)));
        parent.hooks[WM_NOTIFY] = [this](WPARAM, LPARAM lParam) -> LRESULT {
            const auto* record = reinterpret_cast<const NMUPDOWN*>(lParam);
            if (record->hdr.code != UDN_DELTAPOS) return 0;
            steps.push_back({record->iPos, record->iDelta});
            return refuse ? 1 : 0;
        };
    }
    void ClickArrow(bool up) {
        const int y = up ? 2 : 18;
        spin.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, y));
        spin.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, y));
        PumpPendingMessages();
    }
    struct SStep {
        int pos, delta;
        bool operator==(const SStep&) const = default;
    };
    CRecorderWnd parent;
    CEdit edit;
    CSpinButtonCtrl spin;
    std::vector<SStep> steps;
    bool refuse = false;
};

TEST_F(SpinButtonTest, TheUpperArrowStepsTowardsTheUpperEndOfTheRange) {
    ASSERT_TRUE(spin.Create(WS_VISIBLE, CRect(100, 0, 112, 20), &parent, kSpin));
    // The default range runs from 100 down to 0: up is a step of -1.
    spin.SetPos(50);
    ClickArrow(true);
    ClickArrow(false);
    ClickArrow(false);
    EXPECT_EQ(steps, (std::vector<SStep>{{50, -1}, {49, 1}, {50, 1}}));
    EXPECT_EQ(spin.GetPos(), 51);
    EXPECT_EQ(parent.Count(WM_VSCROLL), 3);

    spin.SetRange(0, 10);
    spin.SetPos(10);
    steps.clear();
    ClickArrow(true);
    // At the end the parent still hears of the step; the position stays.
    EXPECT_EQ(steps, (std::vector<SStep>{{10, 1}}));
    EXPECT_EQ(spin.GetPos(), 10);
    spin.SetPos(-4);
    EXPECT_EQ(spin.GetPos(), 0);
}

TEST_F(SpinButtonTest, ANonzeroAnswerKeepsThePositionAndTheBuddy) {
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 20), &parent, 1055));
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT, CRect(100, 0, 112, 20),
                            &parent, kSpin));
    EXPECT_EQ(spin.GetBuddy(), &edit);
    spin.SetRange(0, 100);
    spin.SetPos(7);
    ClickArrow(true);
    EXPECT_EQ(edit.GetWindowText(), "8");
    refuse = true;
    ClickArrow(true);
    EXPECT_EQ(spin.GetPos(), 8);
    EXPECT_EQ(edit.GetWindowText(), "8");
    EXPECT_EQ(steps.size(), 2u);
    // A buddy set by hand wins; a null one leaves the edit alone.
    spin.SetBuddy(nullptr);
    refuse = false;
    ClickArrow(true);
    EXPECT_EQ(edit.GetWindowText(), "8");
    EXPECT_EQ(spin.GetPos(), 9);
}

TEST_F(SpinButtonTest, WrapGoesRoundAndADisabledControlSendsNothing) {
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_WRAP, CRect(100, 0, 112, 20), &parent, kSpin));
    spin.SetRange(1, 3);
    spin.SetPos(3);
    ClickArrow(true);
    EXPECT_EQ(spin.GetPos(), 1);
    spin.EnableWindow(FALSE);
    ClickArrow(true);
    EXPECT_EQ(steps.size(), 1u);
}

}  // namespace
