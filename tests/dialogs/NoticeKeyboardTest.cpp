// The keys on the templates of the election, the interest table, the
// options, the partial map, the data authors, the file names and the map
// explanation: Tab walks the controls in the order a person reads them,
// Enter is OK and Escape cancels.

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/DialogBench.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "resources/NoticeIds.h"

namespace notice_keyboard_test {

namespace {

using namespace notice_ids;

class NoticeKeyboardTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        SmallGame(1);
    }
    // The controls that take the focus, in the template's order.
    static std::vector<int> TabStops(const DIALOGTEMPLATE& dialog) {
        std::vector<int> ids;
        for (const DIALOGITEM& item : dialog.items)
            if ((item.style & WS_TABSTOP) && (item.style & WS_VISIBLE)) ids.push_back(item.id);
        return ids;
    }
};

const UINT kTemplates[] = {kInterestDialog, kOptionDialog,   kMapPartDialog,
                           kCreatorDialog,  kFileNameDialog, kMapExplanationDialog};

TEST_F(NoticeKeyboardTest, TabFollowsTheReadingOrder) {
    for (UINT id : kTemplates) {
        SCOPED_TRACE(id);
        const DIALOGTEMPLATE* dialogTemplate = CDialogTemplateRegistry::Find(static_cast<int>(id));
        ASSERT_NE(dialogTemplate, nullptr);
        const std::vector<int> stops = TabStops(*dialogTemplate);
        // Reading order: down the page, and left to right within a row
        // or down a column of rows.
        for (size_t i = 1; i < stops.size(); ++i) {
            const DIALOGITEM* previous = nullptr;
            const DIALOGITEM* next = nullptr;
            for (const DIALOGITEM& item : dialogTemplate->items) {
                if (item.id == stops[i - 1]) previous = &item;
                if (item.id == stops[i]) next = &item;
            }
            ASSERT_TRUE(previous && next);
            // A combo box's height is that of its dropped list.
            const int height = previous->kind == DialogItemKind::ComboBox ? 12 : previous->cy;
            const bool below = next->y >= previous->y + height / 2;
            const bool right = next->x > previous->x;
            EXPECT_TRUE(below || right) << stops[i - 1] << " -> " << stops[i];
        }
        CDialog dialog(id);
        std::vector<int> visited;
        OnOpen([&](CDialog& d) {
            CWnd* focus = d.GetNextDlgTabItem(nullptr);
            for (size_t i = 0; i < stops.size() && focus; ++i) {
                visited.push_back(static_cast<int>(focus->GetDlgCtrlID()));
                focus = d.GetNextDlgTabItem(focus);
            }
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(visited, stops);
    }
}

TEST_F(NoticeKeyboardTest, EnterIsOkAndEscapeCancels) {
    for (UINT id : kTemplates) {
        for (int key : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(id);
            CDialog dialog(id);
            OnOpen([&](CDialog& d) {
                // Enter on a control that is no button goes to the default.
                if (CWnd* ok = d.GetDlgItem(IDOK)) d.GotoDlgCtrl(ok);
                dialog_script::PressKey(d, key);
            });
            EXPECT_EQ(dialog.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
        }
    }
}

}  // namespace

}  // namespace notice_keyboard_test
