// The personnel selection on the game in progress: the row it opens on and
// its counts, stepping round the list, what a double click does, what it
// answers, the outside parties' texts, the no-cancel flag, the prompt and
// the bold abilities, the time-out on a row that may not be chosen, and the
// keyboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/InputPersonDlg.h"
#include "dialogs/OrderDialogBench.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ListBox.h"
#include "resources/OrderDialogIds.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"
#include "views/SubordinateListBox.h"

namespace input_person_dlg_test {

namespace {

using namespace order_ids;

// Fixture on the saved game in progress. It collects every director index, company by company, so
// that `Director(i)` names the i-th director of company 0 first.
class InputPersonDlgTest : public OrderDialogBench {
protected:
    void SetUp() override {
        OrderDialogBench::SetUp();
        GameInProgress();
        // `GameInProgress` may skip the test when the saved game cannot be loaded; the early
        // return keeps the director scan off an unloaded document.
        if (IsSkipped()) return;
        // The directors of the human company 0 first, then the others'.
        for (int c = 0; c < doc.CompanyCount(); ++c) {
            const CEnterprise& company = *doc.GetEnterprise(c);
            for (int i = 0; i < company.GetDirectorCount(); ++i)
                directors.push_back(company.GetDirectorIndex(i));
        }
        // The cases below use up to three directors, and `at()` would throw past them.
        ASSERT_GE(directors.size(), 3u);
    }
    int Director(int i) const { return directors.at(static_cast<size_t>(i)); }
    // A dialog of the first directors (selectable flags) and the outside
    // rows (states) of the companies 1, 2, ...
    void Fill(CInputPersonDlg& dlg, const std::vector<int>& persons,
              const std::vector<int>& outside) {
        for (size_t i = 0; i < persons.size(); ++i)
            dlg.AddPerson(Director(static_cast<int>(i)), persons[i], "Idle", 0);
        for (size_t i = 0; i < outside.size(); ++i)
            dlg.AddOutsideEntry(static_cast<int>(i) + 1, outside[i]);
    }
    // Sends the control's notification as its parent would receive it, with the control's window
    // as lParam.
    static void Command(CDialog& d, int id, UINT code) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(d.GetDlgItem(id)));
    }
    // The weight of the control's font; 0 without one.
    static int Weight(CDialog& d, int id) {
        CFont* font = d.GetDlgItem(id)->GetFont();
        LOGFONT logFont{};
        // Returns 0 both when the control has no font and when the font's description cannot be
        // read, so the weight checks can never pass on a missing font.
        return font && font->GetLogFont(&logFont) ? static_cast<int>(logFont.lfWeight) : 0;
    }
    static int ListSelection(CDialog& d) {
        return static_cast<CListBox*>(d.GetDlgItem(kPersonList))->GetCurSel();
    }
    static void PickRow(CDialog& d, int row, UINT code) {
        static_cast<CListBox*>(d.GetDlgItem(kPersonList))->SetCurSel(row);
        Command(d, kPersonList, code);
    }
    std::vector<int> directors;
};

// Expects the dialog to open on the first selectable person. With none, it opens on the first
// outside row even when that row is refused, with OK disabled. For example, persons {0,0} and
// outside {2,0} open on row 2, although row 3 has state 0 and could be chosen.
TEST_F(InputPersonDlgTest, ItOpensOnTheFirstRowThatMayBeChosenAndCountsThem) {
    struct SCase {
        const char* what;
        std::vector<int> persons, outside;
        int row;
        const char* total;
        const char* selectable;
        bool ok;
    } cases[] = {
        {"second person selectable", {0, 1, 1}, {0}, 1, "4", "3", true},
        {"no person, first outside row even if refused", {0, 0}, {2, 0}, 2, "4", "1", false},
        {"nobody may be chosen", {0, 0}, {}, 0, "2", "0", false},
        {"outside rows only", {}, {0, 1}, 0, "2", "1", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, because `Fill` only appends rows.
        CInputPersonDlg dlg(nullptr, &doc, 0);
        Fill(dlg, c.persons, c.outside);
        int row = -1, listRow = -1;
        std::string total, selectable;
        bool ok = false;
        OnOpen([&](CDialog& d) {
            row = dlg.GetCurrentRow();
            listRow = ListSelection(d);
            total = d.GetDlgItemText(kTotal);
            selectable = d.GetDlgItemText(kSelectable);
            ok = Enabled(d, IDOK);
            // Ending from inside the open hook returns IDCANCEL from `DoModal`, after the values
            // have been read.
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(listRow, c.row);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(selectable, c.selectable);
        EXPECT_EQ(ok, c.ok);
    }
}

// In a three-row list, Next moves 1, 2, then wraps to 0, and the list's selection follows it.
// Previous from 0 wraps to the last row, 2.
TEST_F(InputPersonDlgTest, TheArrowsGoRoundAndAOneRowListHasNone) {
    CInputPersonDlg dlg(nullptr, &doc, 0);
    Fill(dlg, {1, 1}, {0});
    std::vector<int> rows;
    OnOpen([&](CDialog& d) {
        for (int i = 0; i < 3; ++i) {
            Command(d, kNext, BN_CLICKED);
            rows.push_back(dlg.GetCurrentRow());
        }
        rows.push_back(ListSelection(d));
        Command(d, kPrevious, BN_CLICKED);
        rows.push_back(dlg.GetCurrentRow());
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // From row 0: 1, 2, past the last to 0 (the list follows), and before 0
    // to the last.
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 0, 0, 2}));

    // With a single row there is nowhere to step, so both arrow buttons must be disabled.
    CInputPersonDlg single(nullptr, &doc, 0);
    Fill(single, {1}, {});
    bool previous = true, next = true;
    OnOpen([&](CDialog& d) {
        previous = Enabled(d, kPrevious);
        next = Enabled(d, kNext);
        d.EndDialog(IDCANCEL);
    });
    single.DoModal();
    EXPECT_FALSE(previous);
    EXPECT_FALSE(next);
}

// Rows are person 0 (selectable), person 1 (refused) and the outside row in state 3 (refused).
// Double clicks on rows 2 and 1 only move the current row. The double click on row 0 ends the
// dialog with IDOK.
TEST_F(InputPersonDlgTest, ADoubleClickConfirmsOnlyARowThatMayBeChosen) {
    CInputPersonDlg dlg(nullptr, &doc, 0);
    Fill(dlg, {1, 0}, {3});
    std::vector<int> rows;
    bool ended = false;
    OnOpen([&](CDialog& d) {
        for (int row : {2, 1}) {
            PickRow(d, row, LBN_DBLCLK);
            rows.push_back(dlg.GetCurrentRow());
            ended = ended || d.IsEnding();
        }
        PickRow(d, 0, LBN_DBLCLK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The refused rows were only selected.
    EXPECT_EQ(rows, (std::vector<int>{2, 1}));
    EXPECT_FALSE(ended);
    int outside = -1;
    // A chosen person reports its director index and sets the outside id to 0.
    EXPECT_EQ(dlg.GetSelection(&outside), Director(0));
    EXPECT_EQ(outside, 0);
}

// Enter confirms the chosen row. For an outside row the id is its position plus 1: with one
// person, row 2 is outside position 1, so the id is 2 and the outside flag is 1. An empty list
// cannot be confirmed, so the hook cancels and the id is -1.
TEST_F(InputPersonDlgTest, TheSelectionIsAPersonOrAnOutsideId) {
    struct SCase {
        const char* what;
        std::vector<int> persons, outside;
        int row;  // the row chosen; -1 none
        int expectedOutside;
    } cases[] = {
        {"empty list", {}, {}, -1, 0},
        {"a person", {1, 1}, {0}, 1, 0},
        {"an outside party", {1}, {0, 0}, 2, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CInputPersonDlg dlg(nullptr, &doc, 0);
        Fill(dlg, c.persons, c.outside);
        OnOpen([&](CDialog& d) {
            if (c.row >= 0) PickRow(d, c.row, LBN_SELCHANGE);
            KeyNow(d, VK_RETURN);
            // Cancelling only when Enter left the dialog open, so the empty-list case still ends.
            if (!d.IsEnding()) d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), c.row >= 0 ? IDOK : IDCANCEL);
        int outside = -1;
        const int id = dlg.GetSelection(&outside);
        EXPECT_EQ(outside, c.expectedOutside);
        if (c.row < 0) {
            EXPECT_EQ(id, -1);
        }
        // Fill gives outside position p the id p + 1.
        const int persons = static_cast<int>(c.persons.size());
        if (c.row >= 0) {
            EXPECT_EQ(id, c.expectedOutside ? c.row - persons + 1 : Director(c.row));
        }
    }
}

// Kind 0 rows report whether work can be contracted out. Kind 1 rows report the company's stock
// for sale. Only state 0 may be chosen, and every outside row hides the face and shows the text.
TEST_F(InputPersonDlgTest, OutsidePartiesSayWhetherTheyMayBeChosen) {
    const std::string name = doc.GetEnterprise(1)->GetName();
    // What the companies of the game hold of company 1 stays; the issued
    // total (# in the texts) leaves `offered` shares for sale.
    const int held = doc.GetStockHolding(1, -2);
    struct SCase {
        int kind, state, offered;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 0, {"", "", "Outsourcing construction to" + name + "."}},
        {0,
         1,
         0,
         {"", "", "Already outsourced one construction contract this month.",
          "Additonal contract not possible."}},
        {0, 2, 0, {"", "", "", "Outsoucing contract not possible."}},
        {0, 3, 0, {"", "", "", "Insufficient funds.", "Outsoucing contract not possible."}},
        {1, 0, 1, {"\"" + name + "\"", "1 stock for sale out of # total.", "price"}},
        {1, 0, 5, {"\"" + name + "\"", "5 stocks for sale out of # total.", "price"}},
        {1, 1, 0, {"\"" + name + "\"", "No existing purchasable stock."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.state));
        // The issued total is set to what the companies hold plus `offered`. For offered 5, the
        // text reads "5 stocks for sale out of <held + 5> total."
        const int issued = held + c.offered;
        doc.SetStockHolding(1, -1, issued);
        std::vector<std::string> expected = c.lines;
        // "price" becomes the standard price line at the document's current price, and '#' becomes
        // the issued total, so the expected lines follow the game's own figures.
        for (std::string& line : expected) {
            if (line == "price")
                line = "Standard stock price is " + std::to_string(doc.GetStockPrice(1)) + ".";
            const size_t total = line.find('#');
            if (total != std::string::npos) line.replace(total, 1, std::to_string(issued));
        }
        CInputPersonDlg dlg(nullptr, &doc, 0);
        dlg.SetOutsideKind(c.kind);
        dlg.AddOutsideEntry(1, c.state);
        std::vector<std::string> lines;
        bool personShown = true, textShown = false;
        OnOpen([&](CDialog& d) {
            for (int line = 0; line < dlg.GetDescriptionWnd().GetLineCount(); ++line)
                lines.push_back(dlg.GetDescriptionWnd().GetLineText(line));
            personShown = Visible(d, kFace);
            textShown = Visible(d, kText);
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_EQ(lines, expected);
        EXPECT_FALSE(personShown);
        EXPECT_TRUE(textShown);
        EXPECT_EQ(dlg.IsOutsideSelectable(0), c.state == 0 ? 1 : 0);
    }
}

// With the no-cancel flag, Cancel is hidden and the system close is disabled. Escape and WM_CLOSE
// leave the dialog open, and only `EndForced` ends it, with IDCANCEL.
TEST_F(InputPersonDlgTest, WithoutCancelOnlyTheForcedEndCancels) {
    CInputPersonDlg dlg(nullptr, &doc, 0);
    dlg.SetNoCancel(1);
    Fill(dlg, {1}, {});
    bool cancelShown = true, closeEnabled = true, endedByEscape = true;
    OnOpen([&](CDialog& d) {
        cancelShown = Visible(d, IDCANCEL);
        closeEnabled = d.IsSystemCloseEnabled();
        KeyNow(d, VK_ESCAPE);
        d.SendMessage(WM_CLOSE);
        endedByEscape = d.IsEnding();
        CBaseDialog::EndForced();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(closeEnabled);
    EXPECT_FALSE(endedByEscape);
}

// Each dialog is laid out twice, without and with a prompt. The prompt pushes the list down by
// more than 4 pixels and grows the window by exactly the same shift, while the list keeps its
// height.
TEST_F(InputPersonDlgTest, APromptMovesTheControlsDownAndEmphasisIsBold) {
    auto place = [&](bool prompt, CRect& list, CRect& window, int& labelWeight, int& plainWeight) {
        // The constructor's flag argument 1 << 2 is passed unchanged in both layouts, so only the
        // prompt differs between them.
        CInputPersonDlg dlg(nullptr, &doc, 1 << 2);
        Fill(dlg, {1}, {});
        if (prompt)
            order_input::AddRun(dlg.GetPromptWnd(), 0, 0, "Select land purchasing director.",
                                blocks.fonts.GetMessageFont());
        OnOpen([&](CDialog& d) {
            d.GetDlgItem(kPersonList)->GetWindowRect(&list);
            d.GetWindowRect(&window);
            // The minimum over ability row 2's label and value must reach 700, so both are bold.
            // The maximum over row 0 must stay below 700, so neither of those is.
            labelWeight = std::min(Weight(d, kAbilityLabel0 + 2), Weight(d, kAbilityValue0 + 2));
            plainWeight = std::max(Weight(d, kAbilityLabel0), Weight(d, kAbilityValue0));
            EXPECT_EQ(Visible(d, kPrompt), prompt);
            if (prompt) {
                CRect p;
                d.GetDlgItem(kPrompt)->GetWindowRect(&p);
                EXPECT_LE(p.bottom + 4, list.top);
            }
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    };
    CRect list0, window0, list1, window1;
    int bold = 0, plain = 0, bold1 = 0, plain1 = 0;
    place(false, list0, window0, bold, plain);
    place(true, list1, window1, bold1, plain1);
    const int shift = list1.top - list0.top;
    EXPECT_GT(shift, 4);
    EXPECT_EQ(window1.Height() - window0.Height(), shift);
    EXPECT_EQ(list1.Height(), list0.Height());
    EXPECT_EQ(bold, 700);
    EXPECT_LT(plain, 700);
}

// Our names and tasks are longer than the list was made for: the list, its
// header and the prompt widen until every row shows whole; OK, Cancel and
// the counts move along, and the header's "Work" stands over the tasks.
TEST_F(InputPersonDlgTest, TheListWidensUntilEveryNameAndTaskShowsWhole) {
    const std::string task = CPersonData::GetTaskName(4);  // 24 letters
    CInputPersonDlg dlg(nullptr, &doc, 0);
    for (int index : directors) dlg.AddPerson(index, 1, task.c_str(), 1);
    OnOpen([&](CDialog& d) {
        auto* list = dynamic_cast<CSubordinateListBox*>(d.GetDlgItem(kPersonList));
        ASSERT_NE(list, nullptr);
        CRect client, listRect, ok, count, window;
        list->GetClientRect(&client);
        CClientDC dc(list);
        CRowPaintScope scope(dc);
        const int unit = OwnerRow::LayoutSize().cx;
        // A name occupies the row from this lead, a margin of 3 plus the mark cell, up to one
        // layout unit short of the work column. The task occupies the row from the work column to
        // the client edge.
        const int lead = 3 + OwnerRow::MarkCell().cx;
        for (int index : directors) {
            const std::string& name = doc.GetDirector(index)->GetName();
            EXPECT_LE(lead + dc.GetTextExtent(name).cx, list->GetWorkColumn() - unit) << name;
        }
        EXPECT_LE(list->GetWorkColumn() + dc.GetTextExtent(task).cx, client.right);
        list->GetWindowRect(&listRect);
        d.GetDlgItem(IDOK)->GetWindowRect(&ok);
        d.GetDlgItem(kCountFrame)->GetWindowRect(&count);
        d.GetWindowRect(&window);
        EXPECT_LT(listRect.right, ok.left);
        EXPECT_LE(ok.right, window.right);
        // The count frame's right edge follows the widened list, while OK keeps to the right of
        // the list and inside the window.
        EXPECT_EQ(count.right, listRect.right);
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

// Without a player the dialog confirms itself. With no person selectable, it opens on the first
// outside row, whose state 1 is refused, so the time-out cancels instead of confirming.
TEST_F(InputPersonDlgTest, ATimeOutOnARowThatMayNotBeChosenCancels) {
    // Nobody plays: the dialog confirms itself, but its first row is an
    // outside party that may not be chosen.
    doc.SetPlayerCount(0, 1);
    CInputPersonDlg dlg(nullptr, &doc, 0);
    Fill(dlg, {0}, {1, 0});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A row that may be chosen is confirmed.
    CInputPersonDlg ready(nullptr, &doc, 0);
    // One selectable person: the time-out confirms it and the selection is that director.
    Fill(ready, {1}, {});
    EXPECT_EQ(ready.DoModal(), IDOK);
    EXPECT_EQ(ready.GetSelection(), Director(0));
}

// The tab order runs from the list to the arrows and then OK and Cancel. Row 0's person is
// refused, so Enter leaves the dialog open just as OK would. Escape then cancels.
TEST_F(InputPersonDlgTest, TheKeyboardReadsInOrderAndEnterRefusesWhatOkRefuses) {
    CInputPersonDlg dlg(nullptr, &doc, 0);
    Fill(dlg, {0, 1}, {});
    std::vector<int> order;
    bool endedOnRefused = true;
    OnOpen([&](CDialog& d) {
        order = TabOrder(d);
        PickRow(d, 0, LBN_SELCHANGE);
        KeyNow(d, VK_RETURN);
        endedOnRefused = d.IsEnding();
        KeyNow(d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(endedOnRefused);
    EXPECT_EQ(order, (std::vector<int>{kPersonList, kPrevious, kNext, IDOK, IDCANCEL}));
}

}  // namespace

}  // namespace input_person_dlg_test
