// The construction choice: stepping round the offered types, the entry it
// opens on, why a type cannot be built, what a double click and the
// time-out do on such a type, an empty offer, and the structure type it
// answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DlgInputStructure.h"
#include "dialogs/OrderDialogBench.h"
#include "model/BD.h"
#include "model/MapDoc.h"
#include "platform/ui/ListBox.h"
#include "resources/OrderDialogIds.h"

namespace dlg_input_structure_test {

namespace {

using namespace order_ids;

class DlgInputStructureTest : public OrderDialogBench {
protected:
    void SetUp() override {
        OrderDialogBench::SetUp();
        SmallGame(2);
        // Types with a price, so that funds of 0 fall short of each.
        for (int t = 0; t < doc.GetMap().GetStructureTypeCount() && types.size() < 3; ++t) {
            const CBD* type = doc.GetMap().GetStructureType(t);
            if (type && type->GetBasePrice() > 0) types.push_back(t);
        }
        ASSERT_EQ(types.size(), 3u);
    }
    int Price(int entry) { return doc.GetMap().GetStructureType(types[entry])->GetBasePrice(); }
    // The message is sent, not posted, so the handler has finished when Command returns and the
    // next read sees its effect. lParam carries the control, as it would for a real notification.
    static void Command(CDialog& d, int id, UINT code) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(d.GetDlgItem(id)));
    }
    static void Pick(CDialog& d, int entry, UINT code) {
        // Setting the selection first and then sending the code imitates a person picking that
        // entry.
        static_cast<CListBox*>(d.GetDlgItem(kStructureList))->SetCurSel(entry);
        Command(d, kStructureList, code);
    }
    static std::vector<std::string> Status(CDlgInputStructure& dlg, CDialog& d) {
        (void)dlg;
        std::vector<std::string> lines;
        // If kText is not a CDrawTextWnd, the dynamic_cast yields null and Status returns no
        // lines.
        auto* text = dynamic_cast<CDrawTextWnd*>(d.GetDlgItem(kText));
        for (int line = 0; text && line < text->GetLineCount(); ++line)
            lines.push_back(text->GetLineText(line));
        return lines;
    }
    std::vector<int> types;
};

TEST_F(DlgInputStructureTest, TheArrowsGoRoundTheEntries) {
    CDlgInputStructure dlg(nullptr, &doc);
    for (int t : types) dlg.AddStructure(t, 1);
    std::vector<int> seen;
    OnOpen([&](CDialog& d) {
        // The dialog opens on entry 0, and "<<" wraps to entry 2. ">>" then wraps back to 0, the
        // list selection follows the entry, and the number field counts from 1, giving {0, 2, 0,
        // 0, 1}.
        seen.push_back(dlg.GetCurrentEntry());
        Command(d, kPrevious, BN_CLICKED);
        seen.push_back(dlg.GetCurrentEntry());
        Command(d, kNext, BN_CLICKED);
        seen.push_back(dlg.GetCurrentEntry());
        seen.push_back(static_cast<CListBox*>(d.GetDlgItem(kStructureList))->GetCurSel());
        seen.push_back(std::stoi(d.GetDlgItemText(kEntryNumber)));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // From the first "<<" gives the third, and ">>" from the third the first.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 0, 0, 1}));

    CDlgInputStructure single(nullptr, &doc);
    single.AddStructure(types[0], 1);
    // This starts true, so the check passes only if the opened dialog greys both arrows.
    bool arrows = true;
    OnOpen([&](CDialog& d) {
        arrows = Enabled(d, kPrevious) || Enabled(d, kNext);
        d.EndDialog(IDCANCEL);
    });
    single.DoModal();
    EXPECT_FALSE(arrows);
}

TEST_F(DlgInputStructureTest, ATypeThatCannotBeBuiltSaysWhy) {
    const std::string name0 = doc.GetMap().GetStructureType(types[0])->GetName();
    // Each case sets which of the three entries can be built and the funds. It then gives the
    // entry the dialog should open on, whether OK is enabled, and the status lines.
    struct SCase {
        const char* what;
        std::vector<int> buildable;
        int funds;
        int entry;
        bool ok;
        std::vector<std::string> status;
    } cases[] = {
        {"buildable first", {0, 1, 0}, 0, 1, true, {}},
        {"nothing buildable, funds short",
         {0, 0, 0},
         0,
         0,
         false,
         {"Select building.", "Insufficient funds.", "Construction not possible."}},
        {"nothing buildable, staff short",
         {0, 0, 0},
         2000000000,
         0,
         false,
         {"Select building.", "Insufficient employeess.", "Construction not possible."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgInputStructure dlg(nullptr, &doc);
        // The second argument of AddStructure sets each entry's buildable flag, taken from the
        // case.
        for (size_t i = 0; i < types.size(); ++i) dlg.AddStructure(types[i], c.buildable[i]);
        // Funds of 0 fall short of every kept type. With 2000000000 the expected reason shown
        // becomes the staff instead.
        dlg.SetFunds(c.funds);
        dlg.SetEmployees(3);
        int entry = -1;
        bool ok = false;
        std::vector<std::string> status;
        std::string funds, employees, total;
        OnOpen([&](CDialog& d) {
            entry = dlg.GetCurrentEntry();
            ok = Enabled(d, IDOK);
            status = Status(dlg, d);
            funds = d.GetDlgItemText(kFundsShown);
            employees = d.GetDlgItemText(kEmployeesShown);
            total = d.GetDlgItemText(kTotal);
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(ok, c.ok);
        // When some entry can be built, the status names the type of the first such entry, here
        // types[1].
        if (c.ok) {
            const std::string name = doc.GetMap().GetStructureType(types[1])->GetName();
            EXPECT_EQ(status, (std::vector<std::string>{"Select building.",
                                                        name + " construction selected."}));
        } else {
            EXPECT_EQ(status, c.status);
        }
        EXPECT_EQ(funds, std::to_string(c.funds));
        EXPECT_EQ(employees, "3");
        // In every case the total is expected to read "3", the same as the employees set.
        EXPECT_EQ(total, "3");
    }
}

TEST_F(DlgInputStructureTest, ADoubleClickConfirmsOnlyABuildableType) {
    CDlgInputStructure dlg(nullptr, &doc);
    dlg.AddStructure(types[0], 1);
    dlg.AddStructure(types[1], 0);
    int entry = -1;
    // This starts true, so it stays false only if both checks find the dialog still running.
    bool ended = true;
    OnOpen([&](CDialog& d) {
        // Entry 1 cannot be built: the double click moves the dialog onto it but must not end it.
        Pick(d, 1, LBN_DBLCLK);
        entry = dlg.GetCurrentEntry();
        ended = d.IsEnding();
        KeyNow(d, VK_RETURN);  // OK is greyed: Enter refuses too
        ended = ended || d.IsEnding();
        // A double click on the buildable entry 0 ends the dialog with IDOK and makes that entry's
        // type the choice.
        Pick(d, 0, LBN_DBLCLK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(entry, 1);
    EXPECT_FALSE(ended);
    EXPECT_EQ(dlg.GetSelectedStructure(), types[0]);
}

TEST_F(DlgInputStructureTest, NoEntryAndTheTimeOutOnAnUnbuildableTypeChooseNothing) {
    doc.SetPlayerCount(0, 1);
    CDlgInputStructure empty(nullptr, &doc);
    bool ok = true;
    // The script leaves the dialog open, so whatever closes it is the dialog itself. With nothing
    // offered, it must end with IDCANCEL and report -1 for both the entry and the structure.
    OnOpen([&](CDialog& d) { ok = Enabled(d, IDOK); });
    EXPECT_EQ(empty.DoModal(), IDCANCEL);
    EXPECT_FALSE(ok);
    EXPECT_EQ(empty.GetCurrentEntry(), -1);
    EXPECT_EQ(empty.GetSelectedStructure(), -1);

    CDlgInputStructure unbuildable(nullptr, &doc);
    unbuildable.AddStructure(types[0], 0);
    // Clearing the hook lets the next dialogs run with no script, so only their own time-out ends
    // them.
    CDialog::SetInitHook(nullptr);
    // With only an unbuildable entry, the time-out cancels rather than choosing that entry.
    EXPECT_EQ(unbuildable.DoModal(), IDCANCEL);

    CDlgInputStructure buildable(nullptr, &doc);
    buildable.AddStructure(types[0], 0);
    buildable.AddStructure(types[2], 1);
    // The dialog opens on the first buildable entry, types[2], and the time-out confirms that
    // entry.
    EXPECT_EQ(buildable.DoModal(), IDOK);
    EXPECT_EQ(buildable.GetSelectedStructure(), types[2]);
}

TEST_F(DlgInputStructureTest, TabReadsInOrderAndEscapeCancels) {
    CDlgInputStructure dlg(nullptr, &doc);
    for (int t : types) dlg.AddStructure(t, 1);
    std::vector<int> order;
    OnOpen([&](CDialog& d) {
        // The focus cycle must run list, then both arrows, then OK and Cancel.
        order = TabOrder(d);
        KeyNow(d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(order, (std::vector<int>{kStructureList, kPrevious, kNext, IDOK, IDCANCEL}));
}

// Without its window the entries and the choice read the same.
TEST_F(DlgInputStructureTest, TheStructureListStartsAtTheFirstBuildableEntry) {
    struct SCase {
        const char* what;
        std::vector<int> buildable;
        int selectFirst;
        int expected;
    };
    const SCase cases[] = {
        {"empty", {}, -1, -1},
        {"none buildable", {0, 0}, -1, 10},
        {"second buildable", {0, 1, 1}, -1, 11},
        {"player steps to the third", {1, 1, 0}, 2, 12},
        {"a step outside is ignored", {0, 1}, 5, 11},
    };
    for (const SCase& c : cases) {
        // This constructor takes only the document and no window is opened, so the choice is read
        // from the entries alone.
        CDlgInputStructure dialog(&doc);
        for (size_t i = 0; i < c.buildable.size(); ++i) {
            // Entry i gets type 10 + i, so an expected value names its entry: 11 is the second
            // one.
            dialog.AddStructure(10 + static_cast<int>(i), c.buildable[i]);
        }
        // An index past the end, such as 5 with two entries, is ignored and leaves the choice on
        // the first buildable entry.
        if (c.selectFirst >= 0) dialog.SelectEntry(c.selectFirst);
        // With no buildable entry, the first entry's type (10) is still answered; only an empty
        // list gives -1.
        EXPECT_EQ(dialog.GetSelectedStructure(), c.expected) << c.what;
    }
}

}  // namespace

}  // namespace dlg_input_structure_test
