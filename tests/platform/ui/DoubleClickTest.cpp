// Controls whose press steps: a double click is two presses. The window
// system reports the second press of a double click as a double click
// only; the classes of the standard controls take double clicks, so each
// control must count it as the press it is.

#include <QScrollBar>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/detail/WndImpl.h"

namespace double_click_test {

namespace {

constexpr UINT kControlId = 1120;

// A person's double click at a point of a widget, handed over before the
// loop takes any of it, as a busy program receives it.
void DoubleClick(QWidget* widget, QPoint local) {
    const QPoint global = widget->mapToGlobal(local);
    const CPoint at(global.x(), global.y());
    CSyntheticInput::Press(at);
    CSyntheticInput::Release(at);
    CSyntheticInput::DoubleClick(at);
    CSyntheticInput::Release(at);
}

QWidget* WidgetOf(CWnd& w) {
    return w.PlatformImpl().widget.data();
}

// A control made on the parent: the widget the click lands on, the point
// of it that steps, and the window that hears the steps.
struct SMade {
    std::unique_ptr<CWnd> control;
    QWidget* widget;
    QPoint at;
    CRecorderWnd* hearer;
};

class DoubleClickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreatePopup(CRect(0, 0, 300, 200)));
    }
    // The steps `hearer` was told of: messages of the kind whose low word
    // of wParam is `low` (a scroll code, a control id).
    static int Steps(const CRecorderWnd& hearer, UINT message, UINT low) {
        int n = 0;
        for (const auto& e : hearer.log) n += e.message == message && LOWORD(e.wParam) == low;
        return n;
    }
    CRecorderWnd parent;
};

TEST_F(DoubleClickTest, EveryPressOfADoubleClickSteps) {
    using Make = std::function<SMade(CRecorderWnd&)>;
    struct SCase {
        const char* what;
        Make make;
        UINT message;
        UINT low;
    };
    const SCase cases[] = {
        {"spin arrow",
         [](CRecorderWnd& p) {
             auto spin = std::make_unique<CSpinButtonCtrl>();
             EXPECT_TRUE(spin->Create(WS_VISIBLE, CRect(100, 0, 112, 20), &p, kControlId));
             QWidget* w = WidgetOf(*spin);
             return SMade{std::move(spin), w, QPoint(4, 15), &p};
         },
         WM_NOTIFY, kControlId},
        {"scroll bar arrow",
         [](CRecorderWnd& p) {
             auto bar = std::make_unique<CScrollBar>();
             EXPECT_TRUE(bar->Create(WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 120), &p, kControlId));
             bar->SetScrollRange(0, 50);
             QWidget* w = WidgetOf(*bar);
             return SMade{std::move(bar), w, QPoint(8, 115), &p};
         },
         WM_VSCROLL, SB_LINEDOWN},
        {"window's own scroll bar arrow",
         [](CRecorderWnd& p) {
             auto pane = std::make_unique<CRecorderWnd>();
             EXPECT_TRUE(pane->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                        CRect(0, 0, 200, 150), &p, kControlId));
             SCROLLINFO info{};
             info.fMask = SIF_RANGE | SIF_PAGE;
             info.nMax = 500;
             info.nPage = 100;
             pane->SetScrollInfo(SB_VERT, &info, TRUE);
             QScrollBar* bar = pane->PlatformImpl().bars[1].bar.data();
             EXPECT_NE(bar, nullptr);
             const QPoint arrow(bar->width() / 2, bar->height() - 3);
             CRecorderWnd* hearer = pane.get();
             return SMade{std::move(pane), bar, arrow, hearer};
         },
         WM_VSCROLL, SB_LINEDOWN},
        {"push button",
         [](CRecorderWnd& p) {
             auto button = std::make_unique<CButton>();
             EXPECT_TRUE(button->Create(">>", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 50, 30),
                                        &p, kControlId));
             QWidget* w = WidgetOf(*button);
             return SMade{std::move(button), w, QPoint(20, 10), &p};
         },
         WM_COMMAND, kControlId},
        {"tool bar button",
         [](CRecorderWnd& p) {
             auto bar = std::make_unique<CToolBar>();
             EXPECT_TRUE(bar->Create(&p, WS_CHILD | WS_VISIBLE | CBRS_TOP));
             const UINT buttons[] = {kControlId};
             bar->SetButtons(buttons, 1);
             bar->MoveWindow(0, 100, 200, 40);
             CRect r;
             bar->GetItemRect(0, &r);
             QWidget* w = WidgetOf(*bar);
             return SMade{std::move(bar), w, QPoint(r.CenterPoint().x, r.CenterPoint().y), &p};
         },
         WM_COMMAND, kControlId},
        {"slider beside its thumb",
         [](CRecorderWnd& p) {
             auto slider = std::make_unique<CSliderCtrl>();
             EXPECT_TRUE(slider->Create(WS_VISIBLE | TBS_HORZ, CRect(0, 50, 200, 80), &p,
                                        kControlId));
             slider->SetRange(0, 100);
             slider->SetPageSize(10);
             QWidget* w = WidgetOf(*slider);
             return SMade{std::move(slider), w, QPoint(190, 15), &p};
         },
         WM_HSCROLL, TB_PAGEDOWN},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SMade made = c.make(parent);
        ASSERT_NE(made.widget, nullptr);
        PumpPendingMessages();
        made.hearer->log.clear();
        DoubleClick(made.widget, made.at);
        PumpPendingMessages();
        EXPECT_EQ(Steps(*made.hearer, c.message, c.low), 2);
    }
}

}  // namespace

}  // namespace double_click_test
