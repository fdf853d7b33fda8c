#pragma once
// The bench of the market and league dialog tests: a small game of four
// companies, the first two played by people, and helpers that run a
// dialog with a script and read its controls.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/DialogBench.h"
#include "dialogs/DialogItems.h"
#include "dialogs/TranslatedPump.h"
#include "game/VDoc.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "resources/MarketIds.h"

class MarketDialogTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        SmallGame(2);
        // Company 0 gives its orders: it is the dialogs' own company.
        for (int p = 0; p < doc.CompanyCount(); ++p) {
            if (doc.GetTurnEnterprise(p) != 0) continue;
            doc.SetTurnOrderEntry(p, doc.GetTurnEnterprise(0));
            doc.SetTurnOrderEntry(0, 0);
            break;
        }
        doc.ResetTurnPosition();
        ASSERT_EQ(doc.GetTurnEnterprise(-1), 0);
    }
    // Runs the dialog; the script sees it open and ends it when it wants to
    // (else it is cancelled). The dialog's result.
    int Run(CDialog& dialog, const std::function<void(CDialog&)>& script) {
        OnOpen([&](CDialog& d) {
            if (&d != &dialog) return;
            d.ShowWindow(SW_SHOW);
            script(d);
            if (d.IsWindow() && !d.IsEnding()) d.EndDialog(IDCANCEL);
        });
        return dialog.DoModal();
    }
    static void Command(CDialog& d, int id, UINT code = BN_CLICKED) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
    }
    // A click with the mouse, taken by the loop.
    static void ClickItem(CDialog& d, int id) {
        dialog_script::Click(*d.GetDlgItem(id));
        PumpTranslated();
    }
    static void Key(CDialog& d, int vk) {
        dialog_script::PressKey(d, vk);
        PumpTranslated();
    }
    static void Pick(CDialog& d, int listId, int row) {
        dialog_script::PickListItem(*static_cast<CListBox*>(d.GetDlgItem(listId)), row);
        PumpTranslated();
    }
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static CRect WindowRect(CWnd& w) {
        CRect rect;
        w.GetWindowRect(&rect);
        return rect;
    }
    // The edit kept its text, has it all selected and the focus.
    static void ExpectRefused(CDialog& d, int id) {
        EXPECT_FALSE(d.IsEnding());
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(id));
        int start = -1, end = -1;
        static_cast<CEdit*>(d.GetDlgItem(id))->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, static_cast<int>(d.GetDlgItemText(id).size()));
    }
    // Focus order from the first control over n Tabs, by control id.
    static std::vector<int> TabOrder(CDialog& d, int first, int n) {
        std::vector<int> visited;
        d.GotoDlgCtrl(d.GetDlgItem(first));
        for (int i = 0; i < n; ++i) {
            Key(d, VK_TAB);
            CWnd* focus = CWnd::GetFocus();
            visited.push_back(focus ? static_cast<int>(focus->GetDlgCtrlID()) : 0);
        }
        return visited;
    }
};
