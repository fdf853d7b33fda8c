// The bench's script answers a dialog as a person would: Space on a focused
// check box, typed text, a list item and a combo item picked, then OK; and
// finds a window that is not a dialog by its caption.

#include <gtest/gtest.h>

#include "dialogs/DialogBench.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/ListBox.h"

namespace dialog_script_test {

namespace {

constexpr int kFormTemplate = 9101;
// These ids match the template items below. The check box comes first, so it is the first tab
// stop.
constexpr int kName = 1000, kCheck = 1001, kList = 1002, kCombo = 1003;

const DIALOGTEMPLATE kForm = {
    kFormTemplate,
    "Form",
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    0,
    200,
    110,
    {{kCheck, DialogItemKind::Button, nullptr, "Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
      7, 7, 60, 10},
     {kName, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 22, 80, 12},
     {kList, DialogItemKind::ListBox, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY,
      7, 38, 80, 50},
     {kCombo, DialogItemKind::ComboBox, nullptr, "",
      WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 95, 22, 80, 60},
     {IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140,
      90, 50, 14}}};

class CFormDlg : public CDialog {
public:
    CFormDlg() : CDialog(kFormTemplate, nullptr) {}
    std::string name;
    // The value -1 means OnOK never ran, so the test's expected 1, 2 and 3 can only come from
    // OnOK.
    int checked = -1, listPick = -1, comboPick = -1;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The list and the combo get the same four items in the same order, so index 2 is "South"
        // and index 3 is "West" in both.
        for (const char* item : {"North", "East", "South", "West"}) {
            static_cast<CListBox*>(GetDlgItem(kList))->AddString(item);
            static_cast<CComboBox*>(GetDlgItem(kCombo))->AddString(item);
        }
        return TRUE;
    }
    void OnOK() override {
        // The controls are read before CDialog::OnOK, which ends the dialog.
        name = GetDlgItemText(kName);
        checked = static_cast<int>(IsDlgButtonChecked(kCheck));
        listPick = static_cast<CListBox*>(GetDlgItem(kList))->GetCurSel();
        comboPick = static_cast<CComboBox*>(GetDlgItem(kCombo))->GetCurSel();
        CDialog::OnOK();
    }
};

class DialogScriptTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        // The template must be registered before any CFormDlg calls DoModal, because the form is
        // built from kFormTemplate.
        RegisterTemplate(kForm);
    }
};

TEST_F(DialogScriptTest, TheScriptFillsADialogAsAPersonWould) {
    CFormDlg form;
    int hookTemplate = 0;
    // The hook receives the dialog and its template id during initialisation. It drives the whole
    // form and also ends it by clicking OK, so DoModal returns without any other script.
    CDialog::SetInitHook([&](CDialog& d, int templateId) {
        hookTemplate = templateId;
        using namespace dialog_script;
        // The check box has the focus first: Space checks it.
        PressKey(d, VK_SPACE);
        Type(*d.GetDlgItem(kName), "Harbour");
        // The item is picked by index, which follows the order OnInitDialog added the items.
        PickListItem(*static_cast<CListBox*>(d.GetDlgItem(kList)), 2);
        PickComboItem(*static_cast<CComboBox*>(d.GetDlgItem(kCombo)), 3);
        Click(*d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(hookTemplate, kFormTemplate);
    EXPECT_EQ(form.checked, 1);
    EXPECT_EQ(form.name, "Harbour");
    EXPECT_EQ(form.listPick, 2);
    EXPECT_EQ(form.comboPick, 3);
}

TEST_F(DialogScriptTest, AWindowThatIsNotADialogIsFoundByItsCaption) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Company list", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 100, 60), nullptr, 0));
    // The caption given to CreateEx finds the window, and a caption that no window has yields
    // nullptr.
    EXPECT_EQ(dialog_script::FindTopWindow("Company list"), &window);
    EXPECT_EQ(dialog_script::FindTopWindow("Founding"), nullptr);
    // The popup is destroyed explicitly so it does not outlive the test.
    window.DestroyWindow();
}

}  // namespace

}  // namespace dialog_script_test
