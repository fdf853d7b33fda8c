// The investment and donation dialog, the month's proceeds ranking and the
// real-estate portfolio: amounts refused and taken, the donation view with
// and without a governor, the ranking's order and shared ranks, and the
// portfolio's sort, map marks and selection mode.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "dialogs/ExpressSalesDlg.h"
#include "dialogs/InvestimentDlg.h"
#include "dialogs/MarketDialogFixture.h"
#include "dialogs/PropertyListDlg.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/Formatting.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"

namespace investment_sales_portfolio_test {

namespace {

using namespace market_ids;

// ---------------------------------------------------------------- investment

class InvestmentDialogTest : public MarketDialogTest {
protected:
    // Fixture for the investment dialog. The host gets the document, and `company` is the own
    // company whose funds and figures the cases set.
    void SetUp() override {
        MarketDialogTest::SetUp();
        host.doc = &doc;
        company = doc.GetOwnCompany();
        ASSERT_NE(company, nullptr);
    }
    std::string Line(const CInvestimentDlg& dlg, int line) {
        return dlg.GetTextWnd().GetLineText(line);
    }
    // The runs of a line, as texts.
    std::vector<std::string> Runs(const CInvestimentDlg& dlg, int line) {
        std::vector<std::string> runs;
        for (const CDrawTextWnd::SRun& run : dlg.GetTextWnd().GetRuns())
            if (run.pos.y == line) runs.push_back(run.text);
        return runs;
    }
    CEnterprise* company = nullptr;
};

// With funds of 1000, amounts from 1 to 1000 are taken. Zero, 1001, negative, empty and
// non-numeric input is refused without a beep, and the dialog stays open until the runner cancels
// it.
TEST_F(InvestmentDialogTest, AnAmountMustLieBetweenOneAndTheFunds) {
    company->SetFunds(1000);
    struct SCase {
        const char* amount;
        bool accepted;
    } cases[] = {{"1", true},   {"1000", true}, {"0", false}, {"1001", false},
                 {"-5", false}, {"", false},    {"ab", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.amount);
        // The document is saved before the dialog and compared after it, so confirming an amount
        // must change nothing in the game by itself.
        const std::vector<uint8_t> before = doc.SaveBytes();
        CInvestimentDlg dlg(&doc, 0, nullptr);
        const int beeps = Beeps();
        const int result = Run(dlg, [&](CDialog& d) {
            // The label's range comes from the funds, 1 to 1000 here.
            EXPECT_EQ(d.GetDlgItemText(kInvestLabel), "Investment amount[1-1000]");
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kInvestAmount));
            ClickItem(d, kInvestKind0 + 2);
            d.SetDlgItemText(kInvestAmount, c.amount);
            Command(d, IDOK);
            if (!c.accepted) {
                ExpectRefused(d, kInvestAmount);
            }
        });
        EXPECT_EQ(Beeps(), beeps) << "refused without a beep";
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        int kind = -1, amount = -1;
        dlg.GetResult(kind, amount);
        // The chosen kind (the third button, kind 2) is reported even when the amount was refused.
        EXPECT_EQ(kind, 2);
        if (c.accepted) {
            EXPECT_EQ(amount, std::atoi(c.amount));
        }
        EXPECT_EQ(doc.SaveBytes(), before);
    }
}

// With no funds the range is empty, so even the amount 1 is refused. The auto-close with 1
// therefore cannot confirm, and the dialog ends with IDCANCEL.
TEST_F(InvestmentDialogTest, WithoutFundsOnlyCancelEndsIt) {
    company->SetFunds(0);
    CInvestimentDlg dlg(&doc, 0, nullptr);
    dlg.SetAutoClose(1);
    OnOpen([](CDialog& d) { d.SetDlgItemText(kInvestAmount, "1"); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The dialog opens on kind 0 with its title and text. Switching to kind 1 shows that kind's title
// and text. Clicking the kind already shown leaves the show count as it was, so nothing is drawn
// again.
TEST_F(InvestmentDialogTest, EachKindShowsItsTitleAndARepeatedButtonRedrawsNothing) {
    CInvestimentDlg dlg(&doc, 0, nullptr);
    Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(dlg.GetShownKind(), 0);
        EXPECT_TRUE(d.IsDlgButtonChecked(kInvestKind0));
        EXPECT_EQ(dlg.GetTitleWnd().GetLineText(0), "City Project Investing");
        EXPECT_EQ(Line(dlg, 0), "City Project Investing.");
        ClickItem(d, kInvestKind0 + 1);
        EXPECT_EQ(dlg.GetTitleWnd().GetLineText(0), "Disaster Prevention Investing");
        EXPECT_EQ(Line(dlg, 1), "Protecting residents by funding fire prevention services.");
        const int shown = dlg.GetShowCount();
        ClickItem(d, kInvestKind0 + 1);
        EXPECT_EQ(dlg.GetShowCount(), shown);
    });
}

TEST_F(InvestmentDialogTest, DonationsShowTheGovernorAndTheLegalRest) {
    CPersonData* governor = doc.GetAreaGovernor(0);
    if (!governor) GTEST_SKIP() << "the fixture's area 0 has no governor";
    const std::string area = doc.GetAreaName(0);
    struct SCase {
        int total;
        bool illegalLine;
    } cases[] = {{30, true}, {50, false}, {0, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.total);
        // Records the case's total as the company's monthly figure, which the donation text then
        // reports as the contributions so far.
        company->RecordMonthlyFigure(3, 0, c.total, 0, -1);
        CInvestimentDlg dlg(&doc, 0, nullptr);
        Run(dlg, [&](CDialog& d) {
            ClickItem(d, kInvestKind0 + 3);
            EXPECT_TRUE(Shown(d, kInvestFace));
            EXPECT_EQ(dlg.GetFaceWnd().GetPerson(), governor->GetIndex() + 1);
            const CRect face = DialogItems::ItemRect(d, kInvestFace);
            // The text starts at the face's right edge plus a gap equal to the face's left margin,
            // which adds up to face.left + face.right.
            EXPECT_EQ(DialogItems::ItemRect(d, kInvestText).left, face.left + face.right);
            EXPECT_EQ(Line(dlg, 0), "Governor Donations.");
            EXPECT_EQ(Line(dlg, 4), "Presently " + area + " governor " + governor->GetName() +
                                        "'s contributions total " + std::to_string(c.total) + ".");
            std::vector<std::string> illegal;
            if (c.illegalLine) {
                illegal = {"Contributions exceeding ", std::to_string(50 - c.total),
                           " are illegal."};
            }
            EXPECT_EQ(Runs(dlg, 5), illegal);
        });
    }
}

TEST_F(InvestmentDialogTest, AnAreaWithoutAGovernorHidesTheFaceAndLeavesOutTheName) {
    // A probe dialog, opened on kind 0 while the governor is still set, gives the text's full
    // width to compare against after the governor is removed.
    const CRect fullWidth = [&] {
        CInvestimentDlg probe(&doc, 0, nullptr);
        CRect text;
        Run(probe, [&](CDialog& d) { text = DialogItems::ItemRect(d, kInvestText); });
        return text;
    }();
    // Governor -1 leaves area 0 without one, so the face is hidden, the text takes the full width,
    // and the sentence drops the name.
    doc.GetArea(0)->SetGovernor(-1);
    company->RecordMonthlyFigure(3, 0, 30, 0, -1);
    CInvestimentDlg dlg(&doc, 0, nullptr);
    Run(dlg, [&](CDialog& d) {
        ClickItem(d, kInvestKind0 + 3);
        EXPECT_FALSE(Shown(d, kInvestFace));
        EXPECT_EQ(DialogItems::ItemRect(d, kInvestText), fullWidth);
        EXPECT_EQ(Line(dlg, 4),
                  "Presently " + doc.GetAreaName(0) + " governor's contributions total 30.");
    });
}

// With funds of 100, the tab order starts at the amount and ends at the first kind button. Enter
// confirms an amount of 10, and Escape cancels.
TEST_F(InvestmentDialogTest, KeyboardFollowsTheReadingOrder) {
    company->SetFunds(100);
    CInvestimentDlg dlg(&doc, 0, nullptr);
    std::vector<int> order;
    Run(dlg, [&](CDialog& d) { order = TabOrder(d, kInvestKind0, 4); });
    EXPECT_EQ(order, (std::vector<int>{kInvestAmount, IDOK, IDCANCEL, kInvestKind0}));
    CInvestimentDlg enter(&doc, 0, nullptr);
    EXPECT_EQ(Run(enter,
                  [](CDialog& d) {
                      d.SetDlgItemText(kInvestAmount, "10");
                      Key(d, VK_RETURN);
                  }),
              IDOK);
    CInvestimentDlg escape(&doc, 0, nullptr);
    EXPECT_EQ(Run(escape, [](CDialog& d) { Key(d, VK_ESCAPE); }), IDCANCEL);
}

// ---------------------------------------------------------------- proceeds

using SalesDialogTest = MarketDialogTest;

// Records sort by sales and then by profit, both descending. Equal sales share a rank, and the
// next rank skips past them. Here 500 is rank 1, the two 300s are rank 2 with profit 20 before 5,
// and 100 is rank 4.
TEST_F(SalesDialogTest, RecordsRankBySalesThenProfitWithSharedRanks) {
    CExpressSalesDlg dlg(nullptr);
    dlg.AddSalesRecord(0, 300, 5, 1, 2);
    dlg.AddSalesRecord(1, 100, 0, 3, 4);
    dlg.AddSalesRecord(2, 500, 10, 5, 6);
    dlg.AddSalesRecord(3, 300, 20, 7, 8);
    dlg.AssignRanks();
    struct SExpected {
        int company, sales, profit, rank;
    } expected[] = {{2, 500, 10, 1}, {3, 300, 20, 2}, {0, 300, 5, 2}, {1, 100, 0, 4}};
    ASSERT_EQ(dlg.GetSalesRecordCount(), 4);
    for (int i = 0; i < 4; ++i) {
        ISalesListOwner::SRecord r;
        ASSERT_TRUE(dlg.GetSalesRecord(i, r));
        EXPECT_EQ(r.company, expected[i].company) << i;
        EXPECT_EQ(r.sales, expected[i].sales) << i;
        EXPECT_EQ(r.profit, expected[i].profit) << i;
        EXPECT_EQ(r.rank, expected[i].rank) << i;
    }
    ISalesListOwner::SRecord r;
    // Indices outside 0 to count - 1 return false instead of a record.
    EXPECT_FALSE(dlg.GetSalesRecord(4, r));
    EXPECT_FALSE(dlg.GetSalesRecord(-1, r));

    // Records equal in both sales and profit keep the order they were added in, and both take rank
    // 1.
    CExpressSalesDlg equal(nullptr);
    equal.AddSalesRecord(1, 200, 7, 0, 0);
    equal.AddSalesRecord(0, 200, 7, 0, 0);
    equal.AssignRanks();
    EXPECT_EQ(equal.GetRecords()[0].company, 1) << "equal records keep their order";
    EXPECT_EQ(equal.GetRecords()[1].rank, 1);
}

// The title names the document's current month. With the auto-close time set the dialog ends by
// itself with IDOK, and it neither restores nor stores a window position.
TEST_F(SalesDialogTest, TitleNamesTheMonthAndTheReceiversDialogClosesItself) {
    CExpressSalesDlg dlg(nullptr);
    for (int c = 0; c < doc.CompanyCount(); ++c) dlg.AddSalesRecord(c, 100 * c, c, 0, 0);
    dlg.AssignRanks();
    dlg.SetAutoClose(6000);
    OnOpen([&](CDialog&) {
        EXPECT_EQ(dlg.GetTitleWnd().GetLineText(0),
                  std::string(GetMonthName(doc.GetMonth())) + " sales and profits.");
        EXPECT_FALSE(dlg.IsRestoringPosition());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(host.storedPositions.empty());
}

TEST_F(SalesDialogTest, TheListFitsItsRowsUpToTheTemplatesHeight) {
    int templateHeight = 0;
    // Four records fit exactly. Forty records would need more height than the template gives, so
    // the list stops short of 41 rows and keeps the template's height.
    for (int records : {4, 40}) {
        SCOPED_TRACE(records);
        CExpressSalesDlg dlg(nullptr);
        for (int r = 0; r < records; ++r) dlg.AddSalesRecord(r % doc.CompanyCount(), r, 0, 0, 0);
        dlg.AssignRanks();
        Run(dlg, [&](CDialog& d) {
            CRect list;
            d.GetDlgItem(kSalesList)->GetClientRect(&list);
            const int rows = dlg.GetList().GetRowHeight();
            if (records == 4) {
                // One row for the header and one for each record, plus 2 pixels.
                EXPECT_EQ(list.Height(), 5 * rows + 2) << "the header and four rows";
            } else {
                EXPECT_LT(list.Height(), 41 * rows) << "at most the template's height";
                templateHeight = list.Height();
            }
            CRect client;
            d.GetClientRect(&client);
            // The dialog's client area must reach the list's bottom edge, so the list is not cut
            // off at the bottom.
            EXPECT_GT(client.bottom, DialogItems::ItemRect(d, kSalesList).bottom - 1);
        });
    }
    EXPECT_GT(templateHeight, 0);
}

// A company name longer than our map data's and a figure of ten digits:
// the columns widen to them, the dialog with them, and the OK button stays
// inside it beside the title.
TEST_F(SalesDialogTest, TheColumnsAndTheDialogWidenForTheLongestNameAndFigure) {
    const std::string longName = "Fenwright Development & Harbour Trust";
    doc.GetEnterprise(1)->SetName(longName);
    CExpressSalesDlg dlg(nullptr);
    // Every company gets the ten-digit profit -1999999999, the widest figure the profit column has
    // to hold.
    for (int c = 0; c < doc.CompanyCount(); ++c) dlg.AddSalesRecord(c, 100 * c, -1999999999, 7, 8);
    dlg.AssignRanks();
    Run(dlg, [&](CDialog& d) {
        CWnd* list = d.GetDlgItem(kSalesList);
        ASSERT_NE(list, nullptr);
        CClientDC dc(list);
        CRowPaintScope scope(dc, true);
        const CExpressSalesList::SColumns columns = dlg.GetList().MeasureColumns(dc);
        // The name column's usable width is its span minus the mark cell, and it must hold the
        // long name whole.
        const int name = columns.left[2] - columns.left[1] - OwnerRow::MarkCell().cx;
        EXPECT_GE(name, dc.GetTextExtent(longName).cx) << "the company name is whole";
        const int cw = OwnerRow::CharSize().cx;
        // The profit column's usable width is its span minus one character width.
        const int profit = columns.left[6] - columns.left[5] - cw;
        EXPECT_GE(profit, dc.GetTextExtent("-1999999999").cx) << "the profit is whole";
        CRect client;
        list->GetClientRect(&client);
        EXPECT_GE(client.Width(), columns.left[6] + 2) << "the list holds every column";
        const CRect title = DialogItems::ItemRect(d, kSalesTitle);
        const CRect ok = DialogItems::ItemRect(d, IDOK);
        CRect dialog;
        d.GetClientRect(&dialog);
        EXPECT_LE(title.right, ok.left);
        EXPECT_LE(ok.right, dialog.right);
        EXPECT_LE(DialogItems::ItemRect(d, kSalesList).right, dialog.right);
    });
}

// ---------------------------------------------------------------- portfolio

class PortfolioDialogTest : public MarketDialogTest {
protected:
    using SValues = CPropertyListDlg::SSortValues;
    // A sort record carrying only a name and, in `values[0]`, a price.
    static SValues Record(const char* name, int price) {
        SValues v;
        v.name = name;
        v.values[0] = price;
        return v;
    }
    // Lots of area 0: structures first found, then bare land.
    std::vector<CPropertyData> Lots(int built, int bare) {
        std::vector<CPropertyData> lots;
        const CMapDoc& map = doc.GetMap();
        const CMapData& area = map.GetArea(0);
        for (int y = 0; y < area.GetHeight(); ++y)
            for (int x = 0; x < area.GetWidth(); ++x) {
                const bool structure = map.GetCellStructureType(0, x, y, 0) != nullptr;
                if (!map.IsAnchorCell(0, x, y)) continue;
                int& left = structure ? built : bare;
                if (left <= 0) continue;
                --left;
                CPropertyData lot;
                lot.SetFromLot(0, x, y);
                lots.push_back(lot);
            }
        return lots;
    }
};

// Key 2 sorts by price, largest first: Arena, Mill, Zoo, Bank. Key -2 sorts smallest first: Bank,
// Mill, Zoo, Arena. In both, Mill and Zoo (each 300) keep their order. Key 1 sorts names A to Z,
// and -1 Z to A. Any other key leaves the order as given.
TEST_F(PortfolioDialogTest, ColumnsSortBothWaysAndEqualRecordsKeepTheirOrder) {
    const std::vector<SValues> records = {Record("Mill", 300), Record("Bank", 100),
                                          Record("Zoo", 300), Record("Arena", 500)};
    EXPECT_EQ(CPropertyListDlg::SortOrder(records, 2), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(CPropertyListDlg::SortOrder(records, -2), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(CPropertyListDlg::SortOrder(records, 1), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(CPropertyListDlg::SortOrder(records, -1), (std::vector<int>{2, 0, 1, 3}));
    for (int key : {0, 9, -6, INT_MIN, INT_MAX})
        EXPECT_EQ(CPropertyListDlg::SortOrder(records, key), (std::vector<int>{0, 1, 2, 3})) << key;

    // A click on a new column sorts that column positive. A second click on the same column flips
    // the sign.
    EXPECT_EQ(CPropertyListDlg::ClickedKey(0, 2), 2);
    EXPECT_EQ(CPropertyListDlg::ClickedKey(2, 2), -2) << "Price twice: smallest first";
    EXPECT_EQ(CPropertyListDlg::ClickedKey(-2, 2), 2);
    EXPECT_EQ(CPropertyListDlg::ClickedKey(-2, 1), 1) << "Name first: A to Z";
    EXPECT_EQ(CPropertyListDlg::ClickedKey(INT_MIN, 3), 3);
    CPropertyListDlg dlg(nullptr);
    dlg.SetSortKey(INT_MIN);
    // An unusable key is stored as 0, the unsorted order.
    EXPECT_EQ(dlg.GetSortKey(), 0);
}

// A click on the price header sorts by price, largest first, and clears the list's selection. A
// second click sorts smallest first.
TEST_F(PortfolioDialogTest, PriceButtonSortsTheListAndClearsTheSelection) {
    CPropertyListDlg dlg(nullptr);
    dlg.GetPortfolio() = Lots(3, 2);
    ASSERT_GE(dlg.GetPropertyCount(), 3);
    Run(dlg, [&](CDialog& d) {
        EXPECT_FALSE(Shown(d, IDCANCEL)) << "only OK closes the plain portfolio";
        ClickItem(d, kPropertyColumn0 + 1);
        EXPECT_EQ(dlg.GetSortKey(), 2);
        for (int i = 1; i < dlg.GetPropertyCount(); ++i)
            EXPECT_GE(dlg.GetProperty(i - 1)->GetPrice(), dlg.GetProperty(i)->GetPrice());
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(kPropertyList))->GetCurSel(), -1);
        ClickItem(d, kPropertyColumn0 + 1);
        EXPECT_EQ(dlg.GetSortKey(), -2);
        for (int i = 1; i < dlg.GetPropertyCount(); ++i)
            EXPECT_LE(dlg.GetProperty(i - 1)->GetPrice(), dlg.GetProperty(i)->GetPrice());
    });
}

// The dialog opens on the first lot, showing 1-based coordinates and the counts of buildings and
// bare lots. Selecting row 1 shows that lot's coordinates and marks its structure's extent, from
// corner to anchor, on the map.
TEST_F(PortfolioDialogTest, SelectingARowMarksItsLotOnTheMap) {
    frame.shownArea = 0;
    CPropertyListDlg dlg(nullptr);
    dlg.GetPortfolio() = Lots(2, 2);
    ASSERT_GE(dlg.GetPropertyCount(), 3);
    Run(dlg, [&](CDialog& d) {
        const CCellPoint first = dlg.GetProperty(0)->GetCell();
        EXPECT_EQ(d.GetDlgItemText(kPropertyX), std::to_string(first.x + 1));
        EXPECT_EQ(d.GetDlgItemText(kPropertyY), std::to_string(first.y + 1));
        EXPECT_EQ(d.GetDlgItemText(kPropertyBuildingCount), "2");
        EXPECT_EQ(d.GetDlgItemText(kPropertyLandCount), "2");
        frame.calls.clear();
        Pick(d, kPropertyList, 1);
        const CCellPoint cell = dlg.GetProperty(1)->GetCell();
        CCellPoint anchor = cell, corner = cell;
        doc.GetMap().GetStructureExtent(0, cell.x, cell.y, anchor, corner);
        EXPECT_EQ(d.GetDlgItemText(kPropertyX), std::to_string(cell.x + 1));
        const std::string mark = "MarkCellRect(" + std::to_string(corner.x) + "," +
                                 std::to_string(corner.y) + "," + std::to_string(anchor.x) + "," +
                                 std::to_string(anchor.y) + ",180)";
        EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), mark), frame.calls.end())
            << testing::PrintToString(frame.calls);
        // Clearing here leaves in `frame.calls` only what closing the dialog asks of the frame,
        // and the last of those must flush the changed cells.
        frame.calls.clear();
    });
    EXPECT_FALSE(frame.calls.empty());
    EXPECT_EQ(frame.calls.back().rfind("FlushChangedCells", 0), 0u) << "closing ends the marks";
}

// In selection mode the title changes, row 0 is selected, the land count is hidden and Cancel is
// shown. A double click on row 1 confirms, and the result is that lot's cell.
TEST_F(PortfolioDialogTest, SelectionModeReturnsTheChosenCell) {
    CPropertyListDlg dlg(nullptr);
    dlg.SetSelectMode(1);
    dlg.GetPortfolio() = Lots(3, 0);
    ASSERT_GE(dlg.GetPropertyCount(), 2);
    const int result = Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Selection of the building");
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(kPropertyList))->GetCurSel(), 0);
        EXPECT_FALSE(Shown(d, kPropertyLandCount));
        EXPECT_TRUE(Shown(d, IDCANCEL));
        CListBox& list = *static_cast<CListBox*>(d.GetDlgItem(kPropertyList));
        CRect item;
        list.GetItemRect(1, &item);
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON,
                         MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
        PumpTranslated();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetResultCell(), dlg.GetProperty(1)->GetCell());

    CPropertyListDlg plain(nullptr);
    plain.GetPortfolio() = Lots(2, 0);
    Run(plain, [&](CDialog& d) {
        CListBox& list = *static_cast<CListBox*>(d.GetDlgItem(kPropertyList));
        CRect item;
        list.GetItemRect(0, &item);
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON,
                         MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
        PumpTranslated();
        // Without selection mode a double click only selects.
        EXPECT_FALSE(d.IsEnding()) << "a double click ends only a selection";
    });

    // An empty selection hides OK, and an OK command sent anyway does not end the dialog. The
    // result stays (-1, -1) and the dialog ends with IDCANCEL.
    CPropertyListDlg empty(nullptr);
    empty.SetSelectMode(1);
    const int emptyResult = Run(empty, [&](CDialog& d) {
        EXPECT_FALSE(Shown(d, IDOK));
        Command(d, IDOK);
        EXPECT_FALSE(d.IsEnding());
    });
    EXPECT_EQ(emptyResult, IDCANCEL);
    EXPECT_EQ(empty.GetResultCell(), CCellPoint(-1, -1));
}

// The tab order runs through header columns 1 to 4, the list, OK and Cancel. In selection mode the
// list has the focus at opening, Enter confirms with IDOK, and Escape cancels.
TEST_F(PortfolioDialogTest, KeyboardFollowsTheReadingOrder) {
    CPropertyListDlg dlg(nullptr);
    dlg.SetSelectMode(1);
    dlg.GetPortfolio() = Lots(2, 0);
    std::vector<int> order;
    Run(dlg, [&](CDialog& d) { order = TabOrder(d, kPropertyColumn0, 7); });
    EXPECT_EQ(order,
              (std::vector<int>{kPropertyColumn0 + 1, kPropertyColumn0 + 2, kPropertyColumn0 + 3,
                                kPropertyColumn0 + 4, kPropertyList, IDOK, IDCANCEL}));
    CPropertyListDlg enter(nullptr);
    enter.SetSelectMode(1);
    enter.GetPortfolio() = Lots(2, 0);
    EXPECT_EQ(Run(enter,
                  [](CDialog& d) {
                      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kPropertyList));
                      Key(d, VK_RETURN);
                  }),
              IDOK);
    CPropertyListDlg escape(nullptr);
    escape.SetSelectMode(1);
    EXPECT_EQ(Run(escape, [](CDialog& d) { Key(d, VK_ESCAPE); }), IDCANCEL);
}

}  // namespace

}  // namespace investment_sales_portfolio_test
