// The widest names of a game: every place of the judgment screen that
// draws a company, president or team name in a box of its own has room
// for the whole name, the plates also where the presidents' names are the
// widest of the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "JudgeWindowFixture.h"
#include "fakes/WidestNames.h"
#include "judge/ArboDoc.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/EpWnd.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/ShowTotalPoint.h"
#include "model/MapDoc.h"
#include "model/PictureStrips.h"
#include "platform/gfx/DC.h"

namespace whole_names_test {

namespace {

using namespace judge;

class WholeNamesTest : public CJudgeWindowFixture {
protected:
    SJudgmentFileOptions FileOptions() const override {
        SJudgmentFileOptions options;
        options.companies = static_cast<int>(WidestNames().size());
        options.map.maxCompanies = 12;
        return options;
    }
    void PrepareGame(CJudgmentFileFixture& fixture) override { NameWithWidest(fixture); }
    // Measures in the judgment's text font, as the names are drawn.
    void SetUp() override {
        CJudgeWindowFixture::SetUp();
        ASSERT_TRUE(Start());
        doc = app->GetDocument();
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        oldFont = dc.SelectObject(app->GetFont(1));
    }
    void TearDown() override {
        dc.SelectObject(oldFont);
        CJudgeWindowFixture::TearDown();
    }
    int TitleWidth(int company, BOOL withPresident) {
        return app->GetStrips().CompanyTitleWidth(dc, doc->GetCompany(company)->Record(),
                                                  withPresident);
    }
    // Every row's name plate holds its company's mark, name and president.
    void ExpectEveryPlateHoldsItsNames() {
        CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
        rows.MoveWindow(0, 0, 1000, rows.GetRowCount() * rows.GetRowHeight(), TRUE);
        for (int c = 0; c < rows.GetRowCount(); ++c) {
            SCOPED_TRACE(doc->GetCompany(c)->GetName());
            CRect plate;
            rows.GetRow(c).GetName().GetClientRect(&plate);
            EXPECT_GE(plate.Width(), TitleWidth(c, TRUE));
            EXPECT_TRUE(rows.GetRow(c).GetData().IsWindowVisible()) << "the data keeps its place";
        }
    }
    // A line drawn with its highlight copy a pixel to its right.
    int LineWidth(const std::string& text) { return dc.GetTextExtent(text).cx + 1; }

    CArboDoc* doc = nullptr;
    CDC dc;
    CFont* oldFont = nullptr;
};


TEST_F(WholeNamesTest, EveryRowsPlateHoldsItsCompanyAndPresident) {
    ExpectEveryPlateHoldsItsNames();
}

// Short company names and the widest presidents: the plates widen to the
// presidents' names, which are wider here than every company name the game
// knows (its own and its map data's) and than a plate's least width.
class ShortCompanyNamesTest : public WholeNamesTest {
protected:
    void PrepareGame(CJudgmentFileFixture& fixture) override {
        NameWithWidest(fixture);
        const char* const shortNames[] = {"Ace", "Bo", "Cid", "Dee", "Eli", "Fay"};
        for (int c = 0; c < fixture.Doc().CompanyCount(); ++c)
            fixture.Company(c).SetName(shortNames[static_cast<size_t>(c) % std::size(shortNames)]);
    }
};

TEST_F(ShortCompanyNamesTest, EveryRowsPlateHoldsItsPresident) {
    int widestPresident = 0;
    for (int c = 0; c < doc->GetCompanyCount(); ++c)
        widestPresident = std::max(widestPresident, TitleWidth(c, TRUE));
    ASSERT_GT(widestPresident, app->GetCompanyNameWidth(FALSE));
    ASSERT_GT(widestPresident, CEpWnd::kNameWidthChars * app->GetCharSize().cx);
    ExpectEveryPlateHoldsItsNames();
}

TEST_F(WholeNamesTest, EveryLeagueCardHoldsItsCompanyTeamAndLines) {
    CJudgeTextFrameWnd& pane = view->GetItemPane();
    view->SetDisplayMode(4, TRUE);
    pane.MoveWindow(0, 0, 900, 700, TRUE);
    CRect client;
    pane.GetClientRect(&client);
    for (int league = 0; league < ::CMapDoc::kLeagueCount; ++league) {
        for (int kind : {1, 2}) {
            pane.SetLeaguePage(league, kind);
            for (int c = 0; c < doc->GetCompanyCount(); ++c) {
                SCOPED_TRACE(doc->GetCompany(c)->GetName() + " on league " +
                             std::to_string(league + 1) + ", kind " + std::to_string(kind));
                const CRect text = pane.LeagueCardText(c, client.Width());
                EXPECT_GE(text.Width(), TitleWidth(c, FALSE));
                const std::vector<std::string> lines = pane.LeagueCardLines(c, league, kind);
                ASSERT_FALSE(lines.empty());
                if (WidestNameLeague(c) == league) {
                    EXPECT_EQ(lines.front(), WidestNames()[static_cast<size_t>(c)].team);
                }
                for (const std::string& line : lines)
                    EXPECT_GE(text.Width(), LineWidth(line)) << line;
            }
        }
    }
}

TEST_F(WholeNamesTest, EveryYearChartHoldsItsCompany) {
    CJudgeTextFrameWnd& pane = view->GetItemPane();
    view->SetDisplayMode(5, TRUE);
    pane.MoveWindow(0, 0, 900, 700, TRUE);
    for (int c = 0; c < doc->GetCompanyCount(); ++c) {
        SCOPED_TRACE(doc->GetCompany(c)->GetName());
        EXPECT_GE(pane.YearNameBox(c).Width(), TitleWidth(c, FALSE));
    }
}

TEST_F(WholeNamesTest, EveryRankingColumnHoldsItsMarkAndCompany) {
    while (doc->RunNextStep()) {
    }
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    rows.ShowOverlay();
    const CShowTotalPoint::SMeasures m = rows.GetOverlay().Measures();
    for (int c = 0; c < doc->GetCompanyCount(); ++c) {
        const std::string& name = doc->GetCompany(c)->GetName();
        EXPECT_LE(dc.GetTextExtent(name).cx + m.markWidth, m.columnWidth - m.charWidth) << name;
    }
}

}  // namespace

}  // namespace whole_names_test
