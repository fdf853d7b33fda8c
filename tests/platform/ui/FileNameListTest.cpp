// The file dialogs' list with a name longer than the list is wide: the
// name ends in an ellipsis inside the list, and its tip shows it whole once
// the pointer rests on it; a name that fits has no tip. The pointer comes
// as a person's does, through the window system.

#include <string>

#include "UiTestSupport.h"
#include "fakes/AwaitDispatching.h"
#include "fakes/LongNamedFolder.h"
#include "platform/gfx/TextFit.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/detail/FileNameList.h"

namespace file_name_list_test {

namespace {

constexpr UINT kListId = 1120;

class FileNameListTest : public AskingUiTest {
protected:
    CLongNamedFolder folder;
};

constexpr UINT kMoved = WM_USER + 71;

// The tip the list shows once the pointer rests on an item: the moves are
// taken first, then the tip's delay runs out; "" when none shows.
std::string TipAfterResting(CFileNameList& list, int index, CRecorderWnd& marker) {
    CRect row;
    list.GetItemRect(index, &row);
    list.ClientToScreen(&row);
    const int before = marker.Count(kMoved);
    CSyntheticInput::Move(row.CenterPoint());
    CSyntheticInput::Move(row.CenterPoint() + CPoint(1, 0));
    CSyntheticInput::Then(marker, kMoved);
    EXPECT_TRUE(AwaitDispatching([&] { return marker.Count(kMoved) > before; }, 3000));
    const auto shown = [&] { return list.GetTips() && !list.GetTips()->GetShownText().empty(); };
    // The delay is due at once: one pass of the loop shows the tip there is.
    CMessageLoop::PumpPending();
    if (!shown()) return std::string();
    // Whole on the screen, however near its edge the pointer rests.
    CRect tip;
    list.GetTips()->GetWindowRect(&tip);
    CRect both;
    both.IntersectRect(tip, CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    EXPECT_EQ(both, tip) << "the tip within the screen";
    return list.GetTips()->GetShownText();
}

TEST_F(FileNameListTest, ALongNameEndsInAnEllipsisAndItsTipShowsItWhole) {
    CFileDialog dialog(FALSE, "mqd", "Untitled.mqd", OFN_HIDEREADONLY, "Saved games|*.mqd||");
    dialog.m_ofn.lpstrInitialDir = folder.Path();
    const std::string longItem = CLongNamedFolder::Listed(CLongNamedFolder::kLongName);
    std::string shown, longTip, shortTip = "none looked at";
    CRecorderWnd marker;
    ASSERT_TRUE(marker.CreatePopup(CRect(0, 0, 1, 1), nullptr, WS_POPUP));
    CDialog::SetInitHook([&](CDialog& open, int) {
        open.ShowWindow(SW_SHOW);
        CMessageLoop::PumpPending();
        auto* list = dynamic_cast<CFileNameList*>(open.GetDlgItem(kListId));
        if (list) {
            const int longIndex = list->FindString(-1, longItem);
            shown = list->ShownText(longIndex);
            longTip = TipAfterResting(*list, longIndex, marker);
            // Away from the long name, a name that fits has none.
            shortTip = TipAfterResting(
                *list, list->FindString(-1, CLongNamedFolder::Listed("short")), marker);
        }
        open.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), kTextEllipsis);
    EXPECT_EQ(longItem.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
    EXPECT_EQ(longTip, longItem);
    EXPECT_EQ(shortTip, "");
}

}  // namespace

}  // namespace file_name_list_test
