#pragma once
// The bench of the order dialogs' tests: the dialog bench with a small game
// of two human and two computer companies, and synchronous input for the
// dialogs' scripts: a key taken by the dialog at once (as its loop would
// take it), text put into a field (its change notification runs), the
// focused control's id, whether a control is shown, and the saved game's bytes to show that a
// dialog changed nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Messages.h"

class OrderDialogBench : public DialogBench {
protected:
    void TearDown() override {
        order_input::SetModalHook(nullptr);
        DialogBench::TearDown();
    }
    // Two human companies (0 and 1) with three hired directors each, and
    // two computer ones with one.
    void SmallGameWithDirectors() {
        SmallGame(2);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < (c < 2 ? 3 : 1); ++i) HireDirector(c);
    }
    // The key as the dialog's loop takes it, at once. The dialog is shown
    // first: the scripts run before it shows itself, and its keys reach
    // only what can be seen.
    static void KeyNow(CDialog& d, int vk) {
        if (!d.IsWindowVisible()) d.ShowWindow(SW_SHOW);
        MSG msg;
        msg.hwnd = CWnd::GetFocus() ? CWnd::GetFocus() : &d;
        msg.message = WM_KEYDOWN;
        msg.wParam = static_cast<WPARAM>(vk);
        if (!d.PreTranslateMessage(&msg)) msg.hwnd->SendMessage(WM_KEYDOWN, msg.wParam, 1);
    }
    static void SetText(CDialog& d, int id, const std::string& text) { d.SetDlgItemText(id, text); }
    static int FocusId() {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : 0;
    }
    // The whole text of the edit is selected.
    static bool AllSelected(CDialog& d, int id) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(id));
        if (!edit) return false;
        int a = 0, b = 0;
        edit->GetSel(a, b);
        return a == 0 && b == static_cast<int>(edit->GetWindowText().size());
    }
    static bool Enabled(CDialog& d, int id) {
        CWnd* item = d.GetDlgItem(id);
        return item && item->IsWindowEnabled();
    }
    // Shown by the dialog (the scripts run before the dialog itself shows).
    static bool Visible(CDialog& d, int id) {
        CWnd* item = d.GetDlgItem(id);
        return item && (item->GetStyle() & WS_VISIBLE);
    }
    // The ids the focus visits with Tab from the first control, once round.
    static std::vector<int> TabOrder(CDialog& d) {
        std::vector<int> ids;
        const int first = FocusId();
        for (int i = 0; i < 20; ++i) {
            ids.push_back(FocusId());
            KeyNow(d, VK_TAB);
            if (FocusId() == first) break;
        }
        return ids;
    }
    // The saved game, byte for byte.
    std::vector<uint8_t> SavedBytes() { return doc.SaveBytes(); }
};
