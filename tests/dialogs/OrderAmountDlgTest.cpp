// The order amount dialogs, one table per dialog with the edge cases of
// their amounts; every edit field's refusal of malformed input (the game
// untouched); their keyboard; and the salary total.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DischargeDlg.h"
#include "dialogs/DlgConfirmBuyMap.h"
#include "dialogs/InputDebtDlg.h"
#include "dialogs/InputPublicityCampaignDlg.h"
#include "dialogs/InputPublicityDlg.h"
#include "dialogs/InputSaleStocksDlg.h"
#include "dialogs/OrderDialogBench.h"
#include "dialogs/SetWageDlg.h"
#include "gallery/InMenuTask.h"
#include "model/BasePerson.h"
#include "model/PersonData.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "resources/OrderDialogIds.h"

namespace order_amount_dlg_test {

namespace {

using namespace order_ids;

// What a script saw when it pressed Enter: whether the dialog ended, and
// for a refusal whether the field was marked.
struct SAfterEnter {
    bool ended = false;
    // This counts only the beeps of this one Enter, as the difference between Beeps() before and
    // after the key.
    int beeps = 0;
    bool selected = false;
    int focus = 0;
};

// The fixture uses a small game whose company 0 has directors. Own() is that company, used by most
// cases.
class OrderAmountDlgTest : public OrderDialogBench {
protected:
    void SetUp() override {
        OrderDialogBench::SetUp();
        SmallGameWithDirectors();
    }
    CEnterprise& Own() { return *doc.GetEnterprise(0); }
    // Types the text into the field and presses Enter; the dialog is
    // cancelled when Enter did not end it.
    SAfterEnter Enter(CDialog& d, int id, const std::string& text) {
        // An id of 0 presses Enter on the current focus without retyping anything, and leaves
        // selected false.
        if (id) SetText(d, id, text);
        const int before = Beeps();
        KeyNow(d, VK_RETURN);
        SAfterEnter after;
        after.ended = d.IsEnding();
        after.beeps = Beeps() - before;
        after.selected = id && AllSelected(d, id);
        after.focus = FocusId();
        // A dialog that Enter left open is cancelled, so DoModal returns and a refusal shows up as
        // IDCANCEL.
        if (!after.ended) d.EndDialog(IDCANCEL);
        return after;
    }
    // The control's window is passed as lParam, for handlers that look at the sender.
    static void Click(CDialog& d, int id) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(id)));
    }
    // CheckDlgButton alone does not notify the dialog. The following click makes the dialog react
    // to the new unchecked state.
    static void Uncheck(CDialog& d, int id) {
        d.CheckDlgButton(id, BST_UNCHECKED);
        Click(d, id);
    }
    // Company 0's director i made busy.
    void MakeBusy(int i) { doc.GetDirector(Own().GetDirectorIndex(i))->AssignTask(2, 100); }
};

// While "entrust" stays checked, any text is ignored and the limit is -1. Once it is unchecked,
// empty text and letters are refused. "12x" reads its leading 12, "-5" is taken as -5 and "0" is
// taken as 0.
TEST_F(OrderAmountDlgTest, TheLandPurchaseIsEntrustedOrATypedNumber) {
    struct SCase {
        bool entrust;
        const char* text;
        bool accepted;
        int limit;
    } cases[] = {
        {true, "abc", true, -1}, {false, "", false, 0},    {false, "abc", false, 0},
        {false, "12", true, 12}, {false, "12x", true, 12}, {false, "-5", true, -5},
        {false, "0", true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CDlgConfirmBuyMap dlg;
        dlg.SetDirector(Own().GetDirectorIndex(0));
        dlg.SetMessage("He will acquire the harbour.");
        SAfterEnter after;
        bool editShown = true;
        OnOpen([&](CDialog& d) {
            // The edit's visibility is read before unchecking, which shows that the edit is hidden
            // while the purchase is entrusted.
            editShown = Visible(d, kLimitEdit);
            if (!c.entrust) Uncheck(d, kEntrust);
            after = Enter(d, kLimitEdit, c.text);
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_FALSE(editShown);
        EXPECT_EQ(after.ended, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(dlg.GetLimit(), c.limit);
        }
    }
}

// Once SetPlayerCount(0, 1) is set, the dialog ends with no key pressed. With the box unchecked
// and the limit empty, it ends cancelled.
TEST_F(OrderAmountDlgTest, AnUncheckedEmptyLimitAtTheTimeOutCancels) {
    doc.SetPlayerCount(0, 1);
    CDlgConfirmBuyMap dlg;
    OnOpen([&](CDialog& d) { Uncheck(d, kEntrust); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Left entrusted, the time-out takes it.
    CDialog::SetInitHook(nullptr);
    CDlgConfirmBuyMap entrusted;
    EXPECT_EQ(entrusted.DoModal(), IDOK);
    EXPECT_EQ(entrusted.GetLimit(), -1);
}

// Typed amounts are clamped in the field at once. 500 against funds of 300 shows 300; 0 and -7
// show 1. With no debt or no funds, any number shows 0, and Enter refuses it with one beep.
// Letters stay as typed and are refused.
TEST_F(OrderAmountDlgTest, TheRepaymentStaysWithinFundsAndDebt) {
    struct SCase {
        int funds, debt;
        const char* typed;
        const char* shown;
        bool accepted;
    } cases[] = {
        {300, 1000, "500", "300", true},  {300, 1000, "0", "1", true}, {300, 1000, "-7", "1", true},
        {300, 1000, "abc", "abc", false}, {300, 0, "5", "0", false},   {0, 1000, "5", "0", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.debt) + " " + c.typed);
        CInputDebtDlg dlg;
        dlg.SetAmounts(c.funds, c.debt);
        std::string shown, debt, funds;
        SAfterEnter after;
        OnOpen([&](CDialog& d) {
            debt = d.GetDlgItemText(kDebt);
            funds = d.GetDlgItemText(kFunds);
            EXPECT_EQ(FocusId(), kRepayment);
            SetText(d, kRepayment, c.typed);
            shown = d.GetDlgItemText(kRepayment);
            // Enter is given id 0 so the clamped text, not the typed one, is what it judges. An
            // accepted repayment equals that shown value.
            after = Enter(d, 0, "");
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(debt, std::to_string(c.debt));
        EXPECT_EQ(funds, std::to_string(c.funds));
        if (c.accepted) {
            EXPECT_EQ(dlg.GetRepayment(), std::stoi(c.shown));
        }
        if (!c.accepted) {
            EXPECT_EQ(after.beeps, 1);
        }
    }
}

// The field opens with all its text selected. Starting from 1, one step up gives 2, then steps
// down give 1 and 0, and stop at 0.
TEST_F(OrderAmountDlgTest, TheAdvertisingCostSpinsDownToZeroAndRefusesTooMuch) {
    CInputPublicityDlg dlg;
    dlg.SetCost(1);
    std::vector<std::string> shown;
    SAfterEnter tooMuch;
    OnOpen([&](CDialog& d) {
        EXPECT_TRUE(AllSelected(d, kNewCost));
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(kCostSpin));
        ASSERT_NE(spin, nullptr);
        for (bool up : {true, false, false, false}) {
            spin->Step(up);
            shown.push_back(d.GetDlgItemText(kNewCost));
        }
        // 3000000000 is above 2147483647, the largest int, so it is refused and the dialog stays
        // open. Escape then cancels, and the cost stays 1.
        tooMuch = Enter(d, kNewCost, "3000000000");
        KeyNow(d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0", "0"}));
    EXPECT_FALSE(tooMuch.ended);
    EXPECT_EQ(dlg.GetCost(), 1);

    // 2147483647 itself is the highest amount that is taken.
    CInputPublicityDlg accepted;
    accepted.SetCost(1);
    OnOpen([&](CDialog& d) { Enter(d, kNewCost, "2147483647"); });
    EXPECT_EQ(accepted.DoModal(), IDOK);
    EXPECT_EQ(accepted.GetCost(), 2147483647);
}

// The allowed range [1-500] comes from the limit given to SetArea. 0, 501 and -1 are refused. An
// accepted cost keeps allAreas at 1, unless the "displayed area" radio was chosen, which gives 0.
TEST_F(OrderAmountDlgTest, TheCampaignCostLiesBetweenOneAndTheLimit) {
    struct SCase {
        const char* text;
        bool shownArea;
        bool accepted;
        int allAreas;
    } cases[] = {
        {"0", false, false, 0}, {"501", false, false, 0}, {"-1", false, false, 0},
        {"1", false, true, 1},  {"500", true, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CInputPublicityCampaignDlg dlg;
        dlg.SetArea("Harbour", 500);
        std::string range, area;
        OnOpen([&](CDialog& d) {
            range = d.GetDlgItemText(kCostRange);
            area = d.GetDlgItemText(kShownArea);
            if (c.shownArea) d.CheckRadioButton(kAllAreas, kShownArea, kShownArea);
            Enter(d, kCampaignCost, c.text);
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(range, "Advertising cost range[1-500]");
        EXPECT_EQ(area, "The displayed area(Harbour)");
        if (c.accepted) {
            EXPECT_EQ(dlg.GetCost(), std::stoi(c.text));
            EXPECT_EQ(dlg.GetAllAreas(), c.allAreas);
        }
    }
}

// Only companies whose holding is not zero are listed, so holdings of 40, 0, 7 and 0 give {0, 2}.
// The quantity's range in the label, 1 to 40, is company 0's holding.
TEST_F(OrderAmountDlgTest, TheStockSaleListsHoldingsAndKeepsTheQuantityWithinThem) {
    doc.SetStockHolding(0, 0, 40);
    doc.SetStockHolding(1, 0, 0);
    doc.SetStockHolding(2, 0, 7);
    doc.SetStockHolding(3, 0, 0);
    CInputSaleStocksDlg dlg(nullptr, &doc);
    dlg.SetStockCompany(0);
    EXPECT_EQ(dlg.GetListedCompanies(), (std::vector<int>{0, 2}));
    struct SStep {
        const char* typed;
        const char* shown;
        bool ok;
    } steps[] = {{"99", "40", true}, {"-3", "0", false}, {"5", "5", true},
                 {"0", "0", false},  {"x", "x", false},  {"12", "12", true}};
    std::vector<std::string> problems;
    std::string label;
    OnOpen([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDOK));
        label = d.GetDlgItemText(kQuantityLabel);
        // Typed values are clamped into 0 to 40 ("99" shows "40", "-3" shows "0"). OK is enabled
        // only for 1 or more. Mismatching steps are collected so a failure names the inputs.
        for (const SStep& s : steps) {
            SetText(d, kQuantity, s.typed);
            if (d.GetDlgItemText(kQuantity) != s.shown || Enabled(d, IDOK) != s.ok)
                problems.push_back(s.typed);
        }
        KeyNow(d, VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(label, "Stock quantitiy for sale.( 1-40)");
    EXPECT_EQ(dlg.GetCompany(), 0);
    EXPECT_EQ(dlg.GetQuantity(), 12);
}

// With a holding but nothing typed, the time-out ends the sale cancelled.
TEST_F(OrderAmountDlgTest, AStockSaleOfNothingAtTheTimeOutCancels) {
    doc.SetStockHolding(2, 0, 7);
    doc.SetPlayerCount(0, 1);
    CInputSaleStocksDlg dlg(nullptr, &doc);
    dlg.SetStockCompany(0);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// With 50 employees of whom 30 are at work, the layoff range is 1 to 30. Row 0 is the employees
// and shows the count field. Row r > 0 is director r - 1, so MakeBusy(1) makes row 2 busy and
// refused, while row 1 is taken.
TEST_F(OrderAmountDlgTest, TheLayoffTakesAFreeDirectorOrSomeOfTheAvailableStaff) {
    Own().SetEmployees(50);
    Own().SetEmployeesAtWork(30);
    MakeBusy(1);
    struct SCase {
        const char* what;
        int row;
        const char* count;
        bool accepted;
    } cases[] = {
        {"none", 0, "0", false},        {"too many", 0, "31", false},
        {"all", 0, "30", true},         {"not a number", 0, "-1", false},
        {"free director", 1, "", true}, {"busy director", 2, "", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDischargeDlg dlg(nullptr, &doc);
        dlg.SetCompany(0);
        std::string range;
        OnOpen([&](CDialog& d) {
            range = d.GetDlgItemText(kLayoffRange);
            auto* list = static_cast<CListBox*>(d.GetDlgItem(kLayoffList));
            list->SetCurSel(c.row);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(kLayoffList, LBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list));
            EXPECT_EQ(Visible(d, kLayoffCount), c.row == 0);
            // A count is typed only on the employees' row. A director row is confirmed by Enter
            // alone.
            Enter(d, c.row == 0 ? kLayoffCount : 0, c.count);
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(range, "(1-30):");
        if (c.accepted) {
            EXPECT_EQ(dlg.GetTarget(), c.row);
            if (c.row == 0) {
                EXPECT_EQ(dlg.GetCount(), 30);
            }
        }
    }
}

// With nobody at work and every director busy, OK starts greyed, the count field is hidden and
// Enter ends nothing.
TEST_F(OrderAmountDlgTest, ALayoffOfNobodyCannotBeConfirmed) {
    Own().SetEmployeesAtWork(0);
    for (int i = 0; i < Own().GetDirectorCount(); ++i) MakeBusy(i);
    CBasePerson base;
    base.SetName("Bartholomew Q. Smith");  // 20 bytes
    const int named = Own().GetDirectorIndex(0);
    doc.GetDirector(named)->TakeBaseRecord(base);
    CDischargeDlg dlg(nullptr, &doc);
    dlg.SetCompany(0);
    bool ok = true, ended = true, countShown = true;
    OnOpen([&](CDialog& d) {
        ok = Enabled(d, IDOK);
        countShown = Visible(d, kLayoffCount);
        ended = Enter(d, 0, "").ended;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(countShown);
    // Director names are cut in the row text: the 20-character name keeps its first 16,
    // "Bartholomew Q. S", followed by "･･･" and the busy state.
    EXPECT_EQ(dlg.RowText(0), "employees");
    EXPECT_EQ(dlg.RowText(1), "Bartholomew Q. S･･･Under activity");
}

// The total is salary × employees / 1000, rounded up, with a negative salary counting as 0. 121 ×
// 999 = 120879 gives 121. 2147483647² = 4611686014132420609 gives 4611686014132421, which needs
// 64-bit arithmetic.
TEST_F(OrderAmountDlgTest, TheSalaryTotalIsRoundedUpThousands) {
    struct SCase {
        int salary, employees;
        int64_t total;
    } cases[] = {
        {120, 1000, 120}, {121, 999, 121},           {0, 1000, 0},
        {-5, 1000, 0},    {2000000, 5000, 10000000}, {2147483647, 2147483647, 4611686014132421LL}};
    for (const SCase& c : cases)
        EXPECT_EQ(CSetWageDlg::TotalFor(c.salary, c.employees), c.total)
            << c.salary << " x " << c.employees;
}

// Row 0 holds the standard salary, its total and the fixed box. Row 2 is director 1 at 55, shown
// with no total and no box. The 0 typed on row 2 is refused on leaving, so row 2 stays selected
// showing "0". The 60 typed next is kept for row 2 when row 0 is picked.
TEST_F(OrderAmountDlgTest, TheSalaryRowsShowTheirWordingAndKeepARefusedValue) {
    Own().SetStandardSalary(120);
    Own().SetEmployees(1000);
    doc.GetDirector(Own().GetDirectorIndex(1))->SetSalary(55);
    CSetWageDlg dlg;
    ASSERT_EQ(dlg.SetCompany(&doc, 0), 1);
    std::vector<std::string> seen;
    auto look = [&](CDialog& d) {
        seen.push_back(d.GetDlgItemText(kPreviousLabel) + "|" + d.GetDlgItemText(kRevised) + "|" +
                       (Visible(d, kTotalValue) ? d.GetDlgItemText(kTotalValue) : "-") + "|" +
                       (Visible(d, kFixedSalary) ? "fixed box" : "-"));
    };
    auto pick = [&](CDialog& d, int row) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(kWageList));
        list->SetCurSel(row);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(kWageList, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list));
    };
    OnOpen([&](CDialog& d) {
        look(d);
        SetText(d, kRevised, "121");
        look(d);
        pick(d, 2);
        look(d);
        SetText(d, kRevised, "0");
        pick(d, 0);  // refused: row 2 stays
        look(d);
        SetText(d, kRevised, "60");
        pick(d, 0);
        // Checking fixed pay switches row 0 to the fixed pay total with the total hidden. The
        // 90000 typed after that is stored as row 0's salary, with the fixed flag at 1.
        d.CheckDlgButton(kFixedSalary, BST_CHECKED);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(kFixedSalary, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(kFixedSalary)));
        look(d);
        SetText(d, kRevised, "90000");
        KeyNow(d, VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const std::string fixed = std::to_string(Own().GetFixedPayTotal());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Previous standard salary:|120|120|fixed box",
                        "Previous standard salary:|121|121|fixed box",
                        "Previous salary:|55|-|-",
                        "Previous salary:|0|-|-",
                        "Previous salary:|" + fixed + "|-|fixed box",
                    }));
    EXPECT_EQ(dlg.GetFixedFlag(), 1);
    EXPECT_EQ(dlg.GetSalary(0), 90000);
    EXPECT_EQ(dlg.GetSalary(2), 60);
}

// Starting from 1, steps go 2, 1, 0, 0. The total follows only values of 1 and more, so at 0 it
// still reads 1.
TEST_F(OrderAmountDlgTest, TheSalarySpinStepsTheValueAndTheTotal) {
    Own().SetStandardSalary(1);
    Own().SetEmployees(1000);
    CSetWageDlg dlg;
    ASSERT_EQ(dlg.SetCompany(&doc, 0), 1);
    std::vector<std::string> shown;
    OnOpen([&](CDialog& d) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(kWageSpin));
        ASSERT_NE(spin, nullptr);
        for (bool up : {true, false, false, false}) {
            spin->Step(up);
            shown.push_back(d.GetDlgItemText(kRevised) + "/" + d.GetDlgItemText(kTotalValue));
        }
        KeyNow(d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Never below 0; the total follows values of 1 and more.
    EXPECT_EQ(shown, (std::vector<std::string>{"2/2", "1/1", "0/1", "0/1"}));
}

// Each press on a spin arrow steps its value, the second press of a double
// click too. The clicks come as the window layer queues them for a control
// that takes double clicks, all before the dialog takes one.
TEST_F(OrderAmountDlgTest, ADoubleClickOnASpinArrowStepsTwice) {
    // From a value of 100, a double click on an arrow must move the value by 2, to 102 up or 98
    // down.
    Own().SetStandardSalary(100);
    Own().SetEmployees(1000);
    using Make = std::function<std::unique_ptr<CBaseDialog>()>;
    const Make wage = [this] {
        auto d = std::make_unique<CSetWageDlg>();
        d->SetCompany(&doc, 0);
        return d;
    };
    const Make cost = [] {
        auto d = std::make_unique<CInputPublicityDlg>();
        d->SetCost(100);
        return d;
    };
    struct SCase {
        const char* what;
        Make make;
        int spin, field;
        bool up;
        const char* shown;
    } cases[] = {
        {"salary, up", wage, kWageSpin, kRevised, true, "102"},
        {"salary, down", wage, kWageSpin, kRevised, false, "98"},
        {"advertising cost, down", cost, kCostSpin, kNewCost, false, "98"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CBaseDialog> dlg = c.make();
        // The task lives outside the hook, so it stays alive until DoModal returns. Its callback
        // reads the field and ends the dialog.
        std::unique_ptr<CInMenuTask> look;
        std::string shown;
        OnOpen([&](CDialog& d) {
            CWnd* spin = d.GetDlgItem(c.spin);
            ASSERT_NE(spin, nullptr);
            CRect client;
            spin->GetClientRect(&client);
            // The horizontal middle of the spin, one pixel from the top for the up arrow or two
            // from the bottom for the down arrow, in client coordinates.
            const LPARAM at = MAKELPARAM(client.Width() / 2, c.up ? 1 : client.bottom - 2);
            // The clicks are posted, so they are queued behind the hook and handled by the modal
            // loop. The button-up messages carry no key flags.
            for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
                spin->PostMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
            look = std::make_unique<CInMenuTask>([&shown, &d, &c] {
                shown = d.GetDlgItemText(c.field);
                d.EndDialog(IDCANCEL);
            });
        });
        EXPECT_EQ(dlg->DoModal(), IDCANCEL);
        EXPECT_EQ(shown, c.shown);
    }
}

// A standard salary of 0 shows a total of 0, and the time-out does not accept it, so the dialog
// ends cancelled.
TEST_F(OrderAmountDlgTest, ASalaryOfZeroTotalsZeroAndIsRefusedAtTheTimeOut) {
    Own().SetStandardSalary(0);
    Own().SetEmployees(1000);
    doc.SetPlayerCount(0, 1);
    CSetWageDlg dlg;
    ASSERT_EQ(dlg.SetCompany(&doc, 0), 1);
    std::string total;
    OnOpen([&](CDialog& d) { total = d.GetDlgItemText(kTotalValue); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(total, "0");
}

// Every edit field refuses what it cannot take: a beep, the whole text
// selected, the focus on it, the dialog open (the stock quantity greys OK
// instead); and the game stays as it was.
TEST_F(OrderAmountDlgTest, EveryFieldRefusesMalformedInput) {
    // Employees at work and a holding are set so the layoff and sale dialogs have something to
    // offer. Each case builds a fresh dialog through its factory.
    Own().SetEmployeesAtWork(30);
    doc.SetStockHolding(2, 0, 7);
    using Make = std::function<std::unique_ptr<CBaseDialog>()>;
    const Make buyMap = [] { return std::make_unique<CDlgConfirmBuyMap>(); };
    const Make debt = [] {
        auto d = std::make_unique<CInputDebtDlg>();
        d->SetAmounts(300, 1000);
        return d;
    };
    const Make cost = [] { return std::make_unique<CInputPublicityDlg>(); };
    const Make campaign = [] {
        auto d = std::make_unique<CInputPublicityCampaignDlg>();
        d->SetArea("Harbour", 500);
        return d;
    };
    const Make sale = [this] {
        auto d = std::make_unique<CInputSaleStocksDlg>(nullptr, &doc);
        d->SetStockCompany(0);
        return d;
    };
    const Make layoff = [this] {
        auto d = std::make_unique<CDischargeDlg>(nullptr, &doc);
        d->SetCompany(0);
        return d;
    };
    const Make wage = [this] {
        auto d = std::make_unique<CSetWageDlg>();
        d->SetCompany(&doc, 0);
        return d;
    };
    struct SCase {
        const char* what;
        Make make;
        int field;
        const char* text;
    } cases[] = {
        {"land: empty", buyMap, kLimitEdit, ""},
        {"land: letters", buyMap, kLimitEdit, "abc"},
        {"loan: letters", debt, kRepayment, "abc"},
        {"loan: empty", debt, kRepayment, ""},
        {"cost: minus", cost, kNewCost, "-1"},
        {"cost: huge", cost, kNewCost, "3000000000"},
        {"cost: beyond 32 bits", cost, kNewCost, "99999999999"},
        {"campaign: empty", campaign, kCampaignCost, ""},
        {"campaign: over", campaign, kCampaignCost, "501"},
        {"campaign: huge", campaign, kCampaignCost, "4294967297"},
        {"stock: letters", sale, kQuantity, "abc"},
        {"stock: zero", sale, kQuantity, "0"},
        {"layoff: zero", layoff, kLayoffCount, "0"},
        {"layoff: over", layoff, kLayoffCount, "31"},
        {"layoff: minus", layoff, kLayoffCount, "-2"},
        {"salary: zero", wage, kRevised, "0"},
        {"salary: letters", wage, kRevised, "1a"},
    };
    // The game is saved before and after all cases, and the bytes must match, so no refused input
    // changed the game.
    const std::vector<uint8_t> before = SavedBytes();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CBaseDialog> dlg = c.make();
        SAfterEnter after;
        bool okEnabled = true;
        OnOpen([&](CDialog& d) {
            // The land limit is only read once "entrust" is unchecked, so it is unchecked first.
            if (c.field == kLimitEdit) Uncheck(d, kEntrust);
            // The text is typed once before Enter so the state of OK can be read. The stock
            // quantity greys OK instead of beeping, and it is checked only for that.
            SetText(d, c.field, c.text);
            okEnabled = Enabled(d, IDOK);
            after = Enter(d, c.field, c.text);
        });
        EXPECT_EQ(dlg->DoModal(), IDCANCEL);
        EXPECT_FALSE(after.ended);
        if (c.field == kQuantity) {
            EXPECT_FALSE(okEnabled);
            continue;
        }
        EXPECT_EQ(after.beeps, 1);
        EXPECT_TRUE(after.selected);
        EXPECT_EQ(after.focus, c.field);
    }
    EXPECT_EQ(SavedBytes(), before);
}

// Tab follows the reading order of each dialog and Escape cancels it.
TEST_F(OrderAmountDlgTest, TabReadsInOrderAndEscapeCancels) {
    // Employees at work and a holding are set so the layoff count and the stock list appear in the
    // tab order.
    Own().SetEmployeesAtWork(30);
    doc.SetStockHolding(2, 0, 7);
    using Make = std::function<std::unique_ptr<CBaseDialog>()>;
    struct SCase {
        const char* what;
        Make make;
        std::vector<int> order;
    } cases[] = {
        {"land", [] { return std::make_unique<CDlgConfirmBuyMap>(); }, {kEntrust, IDOK, IDCANCEL}},
        {"loan", [] { return std::make_unique<CInputDebtDlg>(); }, {kRepayment, IDOK, IDCANCEL}},
        {"cost", [] { return std::make_unique<CInputPublicityDlg>(); }, {kNewCost, IDOK, IDCANCEL}},
        {"campaign",
         [] { return std::make_unique<CInputPublicityCampaignDlg>(); },
         {kCampaignCost, IDOK, IDCANCEL, kAllAreas}},
        {"stock",
         [this] {
             auto d = std::make_unique<CInputSaleStocksDlg>(nullptr, &doc);
             d->SetStockCompany(0);
             return d;
         },
         {kQuantity, IDCANCEL, kCompanyList}},
        {"layoff",
         [this] {
             auto d = std::make_unique<CDischargeDlg>(nullptr, &doc);
             d->SetCompany(0);
             return d;
         },
         {kLayoffList, kLayoffCount, IDOK, IDCANCEL}},
        {"salary",
         [this] {
             auto d = std::make_unique<CSetWageDlg>();
             d->SetCompany(&doc, 0);
             return d;
         },
         {kWageList, kRevised, kFixedSalary, IDOK, IDCANCEL}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CBaseDialog> dlg = c.make();
        std::vector<int> order;
        OnOpen([&](CDialog& d) {
            order = TabOrder(d);
            KeyNow(d, VK_ESCAPE);
        });
        EXPECT_EQ(dlg->DoModal(), IDCANCEL);
        EXPECT_EQ(order, c.order);
    }
}

// The table has one row per director plus row 0 for the employees. Row 0 shows the fixed pay total
// when pay is fixed, else the standard salary. The newly hired director is the last row, at 42.
TEST_F(OrderAmountDlgTest, TheSalaryTableHoldsTheEmployeesPayAndEachDirector) {
    CEnterprise& company = *doc.GetEnterprise(0);
    const int director = HireDirector(0);
    doc.GetDirector(director)->SetSalary(42);
    CSetWageDlg dialog;
    ASSERT_EQ(dialog.SetCompany(&doc, 0), 1);
    ASSERT_EQ(dialog.GetRowCount(), company.GetDirectorCount() + 1);
    EXPECT_EQ(dialog.GetFixedFlag(), company.IsFixedPay());
    EXPECT_EQ(dialog.GetSalary(0),
              company.IsFixedPay() ? company.GetFixedPayTotal() : company.GetStandardSalary());
    EXPECT_EQ(dialog.GetSalary(company.GetDirectorCount()), 42);
    // Rows outside the table read 0 and take nothing.
    dialog.SetSalary(-1, 9);
    dialog.SetSalary(dialog.GetRowCount(), 9);
    EXPECT_EQ(dialog.GetSalary(-1), 0);
    EXPECT_EQ(dialog.GetSalary(dialog.GetRowCount()), 0);
    // A company that is not there leaves the table empty.
    EXPECT_EQ(dialog.SetCompany(&doc, 9), 0);
    EXPECT_EQ(dialog.GetRowCount(), 0);
}

}  // namespace

}  // namespace order_amount_dlg_test
