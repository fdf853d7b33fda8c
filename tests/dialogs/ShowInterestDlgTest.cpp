// The year-end interest and tax table: the line about the rate, the
// columns, the refused figures, and the table's height with few and many
// companies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/ShowInterestDlg.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"

namespace {

// Tests the year-end interest and tax dialog on a DialogBench document. Each test fills
// per-company figures, then Run attaches the document, registers an OnOpen script that checks the
// open dialog and then posts IDOK, and enters DoModal. The checks read the explanation, header and
// rows text windows. They compare the right edges of the figure runs against multiples of one
// character's width. They also compare the dialog's client height against the template's height
// converted from dialog units.
class ShowInterestDlgTest : public DialogBench {
protected:
    // Opens the dialog; script runs once it has opened, then OK.
    void Run(CShowInterestDlg& dialog, std::function<void(CShowInterestDlg&)> script) {
        // The document is attached here, before DoModal, because the script only runs after the
        // dialog has opened.
        dialog.SetDocument(&doc);
        // The lambda holds dialog by reference and script by value. The script runs first and IDOK
        // is posted afterwards, so every check sees the dialog still open, and the modal loop ends
        // only after them.
        OnOpen([&dialog, script](CDialog& d) {
            script(dialog);
            d.PostMessage(WM_COMMAND, IDOK);
        });
        dialog.DoModal();
    }
    // Gives company c interest 100*(c+1) and tax 7*c, so company 2 gets 300 and 14. Each call must
    // return 1, the result the refusal test shows for an index that is accepted.
    void FillFigures(CShowInterestDlg& dialog) {
        for (int c = 0; c < doc.GetCompanyCount(); ++c)
            ASSERT_EQ(dialog.SetCompanyFigures(c, 100 * (c + 1), 7 * c), 1);
    }
    // Width of one character in the bench's fonts, used as the unit for the column edges checked
    // below.
    int CharWidth() { return blocks.fonts.GetCharSize().cx; }
    // The template's client height (186 units) and the dialog's.
    static int DesignedHeight(CDialog& d) {
        // A 232 by 186 dialog-unit rectangle, which MapDialogRect converts to pixels for the
        // dialog's own font, so it compares directly with GetClientRect.
        CRect designed(0, 0, 232, 186);
        d.MapDialogRect(&designed);
        return designed.Height();
    }
    static int ClientHeight(CDialog& d) {
        CRect client;
        d.GetClientRect(&client);
        return client.Height();
    }
};

TEST_F(ShowInterestDlgTest, TheRateLineSaysWhetherTheRateChanged) {
    SmallGame(1);
    doc.SetInterestRate(9);
    struct Case {
        int newRate;
        std::string line;
    };
    const Case cases[] = {{9, "Interest rate 9% remains unchanged."},
                          {10, "Debt interest rates changed from 9 to 10."}};
    for (const Case& c : cases) {
        CShowInterestDlg dialog;
        FillFigures(dialog);
        dialog.SetNewRate(c.newRate);
        Run(dialog, [&](CShowInterestDlg& d) {
            CDrawTextWnd& text = d.GetExplanationWnd();
            EXPECT_EQ(text.GetLineText(0), "Debt interest and tax payments.");
            EXPECT_EQ(text.GetLineText(1), "");
            EXPECT_EQ(text.GetLineText(2), c.line);
            EXPECT_EQ(text.GetLineText(3), "Annual profit tax.");
            EXPECT_EQ(d.GetWindowText(), "Debt Interest/Tax");
        });
    }
}

TEST_F(ShowInterestDlgTest, RowsNameEveryCompanyWithFiguresRightAligned) {
    SmallGame(1);
    CShowInterestDlg dialog;
    FillFigures(dialog);
    // A new rate equal to the current one, so this test looks only at the table.
    dialog.SetNewRate(doc.GetInterestRate());
    Run(dialog, [&](CShowInterestDlg& d) {
        EXPECT_EQ(d.GetHeaderWnd().GetLineText(0), "Comapny NameInterestTax");
        CDrawTextWnd& rows = d.GetRowsWnd();
        ASSERT_EQ(rows.GetLineCount(), doc.GetCompanyCount());
        const int c = CharWidth();
        for (int company = 0; company < doc.GetCompanyCount(); ++company) {
            SCOPED_TRACE(company);
            std::vector<CDrawTextWnd::SRun> line;
            // A run belongs to a row when its y equals the company index, so each row is gathered
            // from the rows window's flat run list.
            for (const CDrawTextWnd::SRun& run : rows.GetRuns())
                if (run.pos.y == company) line.push_back(run);
            ASSERT_EQ(line.size(), 3u);
            EXPECT_EQ(line[0].text, doc.GetEnterprise(company)->GetName());
            // The name starts at x 0. The interest ends at 35 characters and the tax at 41, so
            // with 8-pixel characters the right edges are 280 and 328 pixels.
            EXPECT_EQ(line[0].pos.x, 0);
            EXPECT_EQ(line[1].text, std::to_string(100 * (company + 1)));
            EXPECT_EQ(line[1].pos.x + line[1].size.cx, 35 * c);
            EXPECT_EQ(line[2].text, std::to_string(7 * company));
            EXPECT_EQ(line[2].pos.x + line[2].size.cx, 41 * c);
        }
    });
}

TEST_F(ShowInterestDlgTest, FiguresOutsideTheCompaniesAreRefused) {
    SmallGame(1);
    CShowInterestDlg dialog;
    dialog.SetDocument(&doc);
    const int count = doc.GetCompanyCount();
    // Index -1 and index count lie just outside 0..count-1. Setting there returns 0, and reading
    // there returns 0.
    EXPECT_EQ(dialog.SetCompanyFigures(-1, 5, 5), 0);
    EXPECT_EQ(dialog.SetCompanyFigures(count, 5, 5), 0);
    EXPECT_EQ(dialog.GetInterest(-1), 0);
    EXPECT_EQ(dialog.GetInterest(count), 0);
    // The last valid index is accepted with 1, and its interest and tax read back as set.
    EXPECT_EQ(dialog.SetCompanyFigures(count - 1, 8, 9), 1);
    EXPECT_EQ(dialog.GetInterest(count - 1), 8);
    EXPECT_EQ(dialog.GetTax(count - 1), 9);
}

TEST_F(ShowInterestDlgTest, WithFewCompaniesTheDialogIsShorterThanItsTemplate) {
    NewGame(2, 1);
    CShowInterestDlg dialog;
    FillFigures(dialog);
    Run(dialog, [&](CShowInterestDlg& d) {
        // The text height the rows need, for a game with few companies, must be below the table's
        // maximum height.
        const int needed = d.GetRowsWnd().GetTextHeight(0);
        ASSERT_LT(needed, d.GetMaxTableHeight());
        CRect rows;
        d.GetRowsWnd().GetClientRect(&rows);
        EXPECT_EQ(rows.Height(), needed);
        // The dialog shrinks by exactly the unused table height. For example, a maximum of 150
        // with 40 needed leaves the client 110 pixels below the designed height.
        EXPECT_EQ(ClientHeight(d), DesignedHeight(d) - (d.GetMaxTableHeight() - needed));
    });
}

TEST_F(ShowInterestDlgTest, WithManyCompaniesTheRowsKeepTheirDesignedHeight) {
    SMapFixtureOptions map;
    // Raising the fixture's company limit lets the game hold the twelve companies that the next
    // assertion requires.
    map.maxCompanies = 12;
    NewGame(12, 1, map);
    ASSERT_EQ(doc.GetCompanyCount(), 12);
    CShowInterestDlg dialog;
    FillFigures(dialog);
    Run(dialog, [&](CShowInterestDlg& d) {
        ASSERT_GE(d.GetRowsWnd().GetTextHeight(0), d.GetMaxTableHeight());
        CRect rows;
        d.GetRowsWnd().GetClientRect(&rows);
        // Text at or above the maximum makes the rows window stop at the maximum height, and the
        // dialog keeps its template height.
        EXPECT_EQ(rows.Height(), d.GetMaxTableHeight());
        EXPECT_EQ(ClientHeight(d), DesignedHeight(d));
    });
}

}  // namespace
