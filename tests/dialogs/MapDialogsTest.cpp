// The partial map dialog's slider for the map's rows in the viewing
// direction, its own remembered position, and the map explanation's
// read-only text. (Driving the map window is the main frame's test.)

#include <gtest/gtest.h>

#include <string>

#include "dialogs/DialogBench.h"
#include "dialogs/ShowMapExplanationDlg.h"
#include "dialogs/ShowMapPartDlg.h"
#include "model/MapDoc.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SliderCtrl.h"

namespace map_dialogs_test {

namespace {

using namespace notice_ids;

// Every test starts from `SmallGame(1)` with the dialog's remembered position forgotten, and
// `TearDown` forgets it again, so a place where one test closed the dialog never carries over into
// the next test.
class MapDialogsTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        SmallGame(1);
        CShowMapPartDlg::ForgetPosition();
    }
    void TearDown() override {
        CShowMapPartDlg::ForgetPosition();
        DialogBench::TearDown();
    }
    // `dynamic_cast` on a reference throws `std::bad_cast` when the control under `kRowSlider` is
    // not a `CSliderCtrl`, so a wrong control fails the test loudly instead of reading garbage.
    static CSliderCtrl& Slider(CDialog& d) {
        return dynamic_cast<CSliderCtrl&>(*d.GetDlgItem(kRowSlider));
    }
};

// Worked values: 40 rows give a range of 1 to 39, one fewer than the rows, with a page of 10. Two
// rows give 1 to 1 with a page of 0. One row or none leave the slider disabled.
TEST_F(MapDialogsTest, TheSliderSpansTheRowsButOne) {
    using S = CShowMapPartDlg::SSlider;
    EXPECT_EQ(CShowMapPartDlg::SliderFor(40), (S{1, 39, 10, 40, true}));
    EXPECT_EQ(CShowMapPartDlg::SliderFor(2), (S{1, 1, 0, 2, true}));
    EXPECT_FALSE(CShowMapPartDlg::SliderFor(1).enabled);
    EXPECT_FALSE(CShowMapPartDlg::SliderFor(0).enabled);
}

TEST_F(MapDialogsTest, TheRowsFollowTheViewingDirection) {
    const CMapDoc& map = doc.GetMap();
    // Odd directions count the rows across the grid's width and even ones along its height, so
    // each pass expects the `SliderFor` setting of whichever dimension faces the viewer.
    for (int direction = 0; direction < 4; ++direction) {
        SCOPED_TRACE(direction);
        doc.SetViewDirection(direction);
        const int rows = direction % 2 ? map.GetGridWidth() : map.GetGridHeight();
        const CShowMapPartDlg::SSlider setting = CShowMapPartDlg::SliderFor(rows);
        CShowMapPartDlg dialog;
        dialog.SetDocument(&doc);
        OnOpen([&](CDialog& d) {
            EXPECT_EQ(Slider(d).GetRangeMin(), setting.min);
            EXPECT_EQ(Slider(d).GetRangeMax(), setting.max);
            EXPECT_EQ(Slider(d).GetPageSize(), setting.page);
            // The slider opens at the top of its range, which is its maximum, and takes the focus;
            // the topography checkbox starts unchecked.
            EXPECT_EQ(Slider(d).GetPos(), setting.max);
            EXPECT_EQ(Slider(d).IsWindowEnabled() != FALSE, setting.enabled);
            EXPECT_EQ(d.IsDlgButtonChecked(kTopographyOnly), 0u);
            EXPECT_EQ(CWnd::GetFocus(), &Slider(d));
            // `PostMessage` queues the OK command, so the modal loop ends the dialog only after
            // this opening script has returned.
            d.PostMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // After closing, the dialog still reports the row count it was set up with for this
        // direction.
        EXPECT_EQ(dialog.GetRowCount(), rows);
    }
}

TEST_F(MapDialogsTest, TheSecondOpeningOpensWhereTheFirstWasClosed) {
    CPoint second;
    {
        CShowMapPartDlg dialog;
        dialog.SetDocument(&doc);
        OnOpen([&](CDialog& d) {
            // `SWP_NOSIZE` makes the zero width and height ignored, so the dialog is only moved to
            // (123, 87).
            d.SetWindowPos(nullptr, 123, 87, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            d.PostMessage(WM_COMMAND, IDOK);
        });
        dialog.DoModal();
    }
    // Another dialog moves the shared position meanwhile.
    host.SetDialogPos(CPoint(5, 5));
    // The second dialog must ignore the shared position at (5, 5) and open where the first one was
    // closed.
    CShowMapPartDlg dialog;
    dialog.SetDocument(&doc);
    OnOpen([&](CDialog& d) {
        CRect rect;
        d.GetWindowRect(&rect);
        second = rect.TopLeft();
        d.PostMessage(WM_COMMAND, IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(second, CPoint(123, 87));
}

// The text given before `DoModal` must appear unchanged in a control carrying `ES_READONLY`, and
// Enter must end the dialog with `IDOK`.
TEST_F(MapDialogsTest, TheExplanationIsShownReadOnlyAndOkEndsIt) {
    CShowMapExplanationDlg dialog;
    dialog.SetDocument(&doc);
    dialog.SetText("A quiet harbour district.");
    OnOpen([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kExplanationText), "A quiet harbour district.");
        EXPECT_NE(d.GetDlgItem(kExplanationText)->GetStyle() & ES_READONLY, 0u);
        dialog_script::PressKey(d, VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace

}  // namespace map_dialogs_test
