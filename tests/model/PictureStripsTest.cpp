/*
 * Tests the loading and drawing of picture strips, and the app font set, against made-up bitmaps.
 * For each catalogue entry, the fixture writes an 8-bit BMP into a temporary folder named after
 * the test. Each cell of that BMP is filled with its own colour from CellColour, so a pixel read
 * back from a CTestCanvas tells which strip cell was drawn there. Tests call Load with that folder
 * before drawing. They then compare canvas pixels with Cell(id, column, row) or with kBackground.
 * The catalogue and font tests run without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fakes/BoxFontWindowSystem.h"
#include "fakes/FakeServices.h"
#include "fakes/TestDrawing.h"
#include "fakes/TestPictures.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"
#include "platform/gfx/Palette.h"
#include "platform/gfx/SystemColors.h"

namespace picture_strips_test {

namespace {

// No cell colour can equal this green: a picture cell's red part is at least 40, and mask cells
// are black. So any pixel still this colour was left undrawn.
constexpr COLORREF kBackground = RGB(10, 200, 10);

// Every cell of the pair-mask entry counts as a mask, and so does column 0 of the colour, small
// and row mark strips; CellColour paints these black.
bool IsMaskCell(const SPictureEntry& entry, int column) {
    if (entry.id == CPictureCatalog::kPairMasks) return true;
    return column == 0 && (entry.id == CPictureCatalog::kColorMarks ||
                           entry.id == CPictureCatalog::kSmallMarks ||
                           entry.id == CPictureCatalog::kRowMarks);
}

// Mask cells are black, so that a mark drawn over anything shows its
// picture cell alone; every picture cell has a colour of its own.
COLORREF CellColour(const SPictureEntry& entry, int column, int row) {
    if (IsMaskCell(entry, column)) return RGB(0, 0, 0);
    // Cells are numbered row by row. For example, cell 7 of the 35-column strip 420 in row 0 gives
    // RGB(40 + 42, 250 - 35, 420 % 200 + 0) = RGB(82, 215, 20).
    const int cell = row * entry.columns + column;
    return RGB(40 + cell * 6, 250 - cell * 5, entry.id % 200 + row);
}

// An 8-bit picture of the entry whose pixels are the colours of their
// cells; width and height may differ from the entry's.
std::vector<uint8_t> CellPicture(const SPictureEntry& entry, int width, int height) {
    // The colour table gets one entry per cell in the same row-by-row order, so a pixel's palette
    // index is its cell number.
    SDibLayout layout{width, height, 8, {}, {}};
    for (int row = 0; row < entry.rows; ++row) {
        for (int column = 0; column < entry.columns; ++column) {
            layout.table.push_back(CellColour(entry, column, row));
        }
    }
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> line(width);
        // min clamps pixels past the last whole cell into the last row or column. A picture whose
        // size differs from the entry's, as in the failure test, still holds only valid indices.
        const int row = std::min(y / entry.CellHeight(), entry.rows - 1);
        for (int x = 0; x < width; ++x) {
            const int column = std::min(x / entry.CellWidth(), entry.columns - 1);
            line[x] = static_cast<uint8_t>(row * entry.columns + column);
        }
        layout.rows.push_back(line);
    }
    return MakeTestBmpFile(MakeDib(layout));
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The file is truncated so that rewriting it with a smaller picture leaves none of the old
    // bytes behind.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A program folder with every picture of the catalogue.
class PictureStripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so no two tests share it or remove each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("mercavo_strips_" + std::string(::testing::UnitTest::GetInstance()
                                                      ->current_test_info()
                                                      ->name()));
        // Entry file names are relative paths such as "res/420.bmp", so the res subfolder must
        // exist before any picture is written.
        std::filesystem::create_directories(folder / "res");
        for (const SPictureEntry& entry : CPictureCatalog::Entries()) {
            WriteFile(folder / entry.FileName(), CellPicture(entry, entry.width, entry.height));
        }
        // This font becomes the fake app service's standard font, which the title tests draw with.
        font.CreateFont(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
        app.standardFont = &font;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Load receives the folder as a string that ends in a separator.
    std::string Folder() const { return folder.string() + "/"; }
    static COLORREF Cell(int id, int column, int row) {
        return CellColour(*CPictureCatalog::Find(id), column, row);
    }

    std::filesystem::path folder;
    CBoxFontWindowSystem windows;
    CFakeAppService app;
    // It is declared after app, so app already exists when ScopedApp takes its address. Members
    // are destroyed in reverse order, so the registration goes before app does.
    CScopedService<IAppService> scopedApp = ScopedApp(&app);
    CFont font;
    CPictureStrips strips;
};

TEST(PictureCatalogTest, EveryEntryIsCutIntoWholeCells) {
    for (const SPictureEntry& entry : CPictureCatalog::Entries()) {
        SCOPED_TRACE(entry.FileName());
        EXPECT_EQ(entry.CellWidth() * entry.columns, entry.width);
        EXPECT_EQ(entry.CellHeight() * entry.rows, entry.height);
        // Looking an entry up by its own id and cursor flag must return that very entry, so no two
        // entries may share both.
        EXPECT_EQ(CPictureCatalog::Find(entry.id, entry.cursor), &entry);
    }
    const SPictureEntry* marks = CPictureCatalog::Find(CPictureCatalog::kColorMarks);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->columns, 35);
    EXPECT_EQ(marks->CellHeight(), 20);
    EXPECT_EQ(marks->FileName(), "res/420.bmp");
    // Id 317 exists only as a cursor picture, so the lookup without the cursor flag finds nothing.
    EXPECT_EQ(CPictureCatalog::Find(317, true)->FileName(), "res/cursor317.bmp");
    EXPECT_EQ(CPictureCatalog::Find(317), nullptr);
}

struct MarkCase {
    int colour;
    int cell;  // -1: nothing drawn
};

TEST_F(PictureStripsTest, ColourMarkDrawsCellColourPlusThree) {
    ASSERT_TRUE(strips.Load(Folder(), nullptr));
    // The icon cell is the 20 x 20 cell of the mark strip.
    EXPECT_EQ(strips.GetIconCellSize(), CSize(20, 20));
    // Colours -2 to 31 show cell colour + 3, so 31 shows the last cell, 34, and -2 shows cell 1,
    // never the mask column. Colours 32, -3 and 1000 draw nothing.
    const std::vector<MarkCase> cases = {
        {31, 34}, {-1, 2}, {-2, 1}, {0, 3}, {32, -1}, {-3, -1}, {1000, -1},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour));
        for (BOOL centred : {FALSE, TRUE}) {
            CTestCanvas t(40, 40, kBackground);
            // Drawn uncentred at (5, 5), the cell's top left is also (5, 5), so both modes are
            // checked on the same square.
            const int at = centred ? 15 : 5;
            strips.DrawColorMark(t.DC(), at, at, c.colour, centred);
            const COLORREF expected = c.cell < 0 ? kBackground : Cell(420, c.cell, 0);
            // Centred on (15, 15) the 20 x 20 cell starts at (5, 5).
            EXPECT_EQ(t.At(5, 5), expected);
            EXPECT_EQ(t.At(24, 24), expected);
            // These two points lie one pixel outside the cell's corners.
            EXPECT_EQ(t.At(25, 25), kBackground);
            EXPECT_EQ(t.At(4, 4), kBackground);
        }
    }
}

struct StripCase {
    const char* name;
    int index;
    COLORREF expected;  // at the cell's top left
};

TEST_F(PictureStripsTest, SmallPairAndRowMarksDrawTheirCells) {
    ASSERT_TRUE(strips.Load(Folder(), nullptr));
    const std::vector<StripCase> small = {
        {"first", 0, Cell(410, 1, 0)}, {"last", 13, Cell(410, 14, 0)}, {"past", 14, kBackground}};
    for (const StripCase& c : small) {
        SCOPED_TRACE(std::string("small ") + c.name);
        CTestCanvas t(64, 64, kBackground);
        strips.DrawSmallMark(t.DC(), 2, 3, c.index, FALSE);
        EXPECT_EQ(t.At(2, 3), c.expected);
        // The cell starts at (2, 3) and still covers (31, 32).
        EXPECT_EQ(t.At(31, 32), c.expected);
    }
    // The row mark index picks the row in column 1. Only indices 0 to 2 draw anything.
    const std::vector<StripCase> rows = {{"row 0", 0, Cell(380, 1, 0)},
                                         {"row 2", 2, Cell(380, 1, 2)},
                                         {"row 3", 3, kBackground},
                                         {"row -1", -1, kBackground}};
    for (const StripCase& c : rows) {
        SCOPED_TRACE(c.name);
        CTestCanvas t(64, 64, kBackground);
        // Centred on (20, 20), the row mark cell covers 8 to 31 in both directions.
        strips.DrawRowMark(t.DC(), c.index, 20, 20, TRUE);
        EXPECT_EQ(t.At(8, 8), c.expected);
        EXPECT_EQ(t.At(31, 31), c.expected);
        EXPECT_EQ(t.At(32, 32), kBackground);
    }
    const std::vector<StripCase> pairs = {
        {"index 1", 1, Cell(350, 0, 1)}, {"index 2", 2, kBackground}};
    for (const StripCase& c : pairs) {
        SCOPED_TRACE(std::string("pair ") + c.name);
        CTestCanvas t(64, 64, kBackground);
        strips.DrawPairMark(t.DC(), 32, 32, c.index);
        EXPECT_EQ(t.At(16, 16), c.expected);
        EXPECT_EQ(t.At(47, 47), c.expected);
        EXPECT_EQ(t.At(48, 48), kBackground);
    }
}

TEST_F(PictureStripsTest, StripsAreDrawnInThePalette) {
    // The palette holds only black and white, so every strip colour must be mapped onto one of
    // them.
    const PALETTEENTRY entries[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(entries, 2));
    ASSERT_TRUE(strips.Load(Folder(), &palette));
    CTestCanvas t(40, 40, kBackground);
    strips.DrawColorMark(t.DC(), 0, 0, 5, FALSE);
    // Colour 5 shows cell 8, whose colour comes out as its nearest palette entry.
    EXPECT_EQ(t.At(0, 0), palette.EntryColor(palette.GetNearestPaletteIndex(Cell(420, 8, 0))));
}

struct FailureCase {
    const char* name;
    int id;
    int width;  // 0: the file is removed
};

TEST_F(PictureStripsTest, AStripThatCannotBeLoadedIsNamed) {
    // The mark strip has 35 columns, and 699 is not a multiple of 35, so that width cannot be cut
    // into whole cells.
    const std::vector<FailureCase> cases = {
        {"missing mark strip", 420, 0},
        {"mark strip one pixel short", 420, 699},
        {"missing report picture", 372, 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SPictureEntry& entry = *CPictureCatalog::Find(c.id);
        const std::filesystem::path path = folder / entry.FileName();
        if (c.width == 0) {
            std::filesystem::remove(path);
        } else {
            WriteFile(path, CellPicture(entry, c.width, entry.height));
        }
        EXPECT_FALSE(strips.Load(Folder(), nullptr));
        EXPECT_EQ(strips.GetFailedId(), c.id);
        // Even when the failure is in picture 372, strip 420 is not left loaded after the failed
        // Load.
        EXPECT_EQ(strips.GetBitmap(420), nullptr);
        // The good picture is restored, so the next case fails on its own fault alone.
        WriteFile(path, CellPicture(entry, entry.width, entry.height));
    }
    // After failed loads, the same object loads again once every file is good.
    EXPECT_TRUE(strips.Load(Folder(), nullptr));
    EXPECT_NE(strips.GetBitmap(420), nullptr);
}

TEST_F(PictureStripsTest, CompanyAndPersonTitles) {
    ASSERT_TRUE(strips.Load(Folder(), nullptr));
    CEnterprise company;
    company.SetName("ABCDEFGH");
    company.SetPresidentName("PQ");
    // Company colour 4 shows mark cell 7 (colour + 3).
    company.SetColor(4);
    const COLORREF text = CSystemColors::Color(COLOR_BTNTEXT);
    for (BOOL secondLine : {FALSE, TRUE}) {
        SCOPED_TRACE(secondLine ? "with the second line" : "one line");
        CTestCanvas t(80, 40, kBackground);
        strips.DrawCompanyTitle(t.DC(), 0, 0, 40, 40, company, secondLine);
        // The mark is centred on its line, the name starts one cell in.
        const int line = secondLine ? 20 : 40;
        EXPECT_EQ(t.At(10, line / 2), Cell(420, 7, 0));
        EXPECT_EQ(t.At(20, line / 2 - 5), text);
        // Too wide for the box, the name ends in an ellipsis inside it
        // ("AB" and the ellipsis of the boxes' font) rather than at its edge.
        EXPECT_EQ(t.At(31, line / 2), text);
        for (int x = 36; x < 42; ++x) EXPECT_EQ(t.At(x, line / 2), kBackground) << x;
        // The president's name appears on the lower line, at y 25, only when the second line is
        // asked for.
        EXPECT_EQ(t.At(20, 25) == text, static_cast<bool>(secondLine));
    }
    CTestCanvas t(80, 40, kBackground);
    // With a null fifth argument, the mark shows cell 2, the same cell colour -1 gives in
    // DrawColorMark. The name is drawn in the lower half of the box, and nothing is drawn at y 5.
    strips.DrawPersonTitle(t.DC(), 0, 0, 60, 40, nullptr, "PERSON");
    EXPECT_EQ(t.At(10, 10), Cell(420, 2, 0));
    EXPECT_EQ(t.At(20, 25), text);
    EXPECT_EQ(t.At(20, 5), kBackground);
}

TEST_F(PictureStripsTest, EtchedFrameIsHighlightBelowShadow) {
    CTestCanvas t(20, 20, kBackground);
    // The shadow outline covers x 2 to 11 and y 2 to 9. The highlight outline is the same
    // rectangle moved one pixel right and down, covering x 3 to 12 and y 3 to 10. The inside is
    // not filled.
    strips.DrawEtchedFrame(t.DC(), 2, 2, 10, 8);
    const COLORREF shadow = CSystemColors::Color(COLOR_BTNSHADOW);
    const COLORREF highlight = CSystemColors::Color(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(t.At(2, 2), shadow);
    EXPECT_EQ(t.At(11, 2), shadow);
    EXPECT_EQ(t.At(2, 9), shadow);
    EXPECT_EQ(t.At(11, 9), shadow);
    EXPECT_EQ(t.At(3, 3), highlight);
    EXPECT_EQ(t.At(12, 5), highlight);
    EXPECT_EQ(t.At(5, 10), highlight);
    EXPECT_EQ(t.At(12, 10), highlight);
    EXPECT_EQ(t.At(6, 6), kBackground);
}

TEST(AppFontsTest, FontsFromTheMarkCellHeightAndTheirMeasuredSizes) {
    CBoxFontWindowSystem windows;
    CTestCanvas t(4, 4, kBackground);
    CFont* before = t.DC().GetCurrentFont();
    CAppFonts fonts;
    // From a mark cell height of 20, Create makes fonts 13, 10 and 15 high.
    ASSERT_TRUE(fonts.Create(20, t.DC()));
    struct Expected {
        CFont* font;
        int height;
        int weight;
        CSize size;
    };
    // Box characters are h / 2 wide with a descent of h / 5: the size is
    // (h / 2, h + h / 5 + 2).
    const std::vector<Expected> expected = {
        {fonts.GetMessageFont(), 13, FW_NORMAL, CSize(6, 17)},
        {fonts.GetUIFont(), 10, FW_NORMAL, CSize(5, 14)},
        {fonts.GetMessageFont2(), 15, FW_BOLD, CSize(7, 20)},
    };
    // Worked example for the message font: h = 13 gives width 13 / 2 = 6 and height 13 + 2 + 2 =
    // 17.
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.height);
        LOGFONT log;
        ASSERT_TRUE(e.font->GetLogFont(&log));
        EXPECT_EQ(log.lfHeight, e.height);
        EXPECT_EQ(log.lfWeight, e.weight);
        EXPECT_EQ(log.lfClipPrecision, CLIP_STROKE_PRECIS);
    }
    EXPECT_EQ(fonts.GetLayoutSize(), expected[0].size);
    EXPECT_EQ(fonts.GetCaptionLineSize(), expected[1].size);
    EXPECT_EQ(fonts.GetCharSize(), expected[2].size);
    // Create puts back the DC's current font after measuring.
    EXPECT_EQ(t.DC().GetCurrentFont(), before);
    // A cell height of 0 is refused.
    EXPECT_FALSE(fonts.Create(0, t.DC()));
}

TEST(AppFontsTest, AFontThatCannotBeMeasuredFails) {
    // Unlike CBoxFontWindowSystem, this fake window system gives the fonts no measurable size, so
    // Create fails and the layout size stays (0, 0).
    CFakeWindowSystem windows;
    CTestCanvas t(4, 4, kBackground);
    CAppFonts fonts;
    EXPECT_FALSE(fonts.Create(20, t.DC()));
    EXPECT_EQ(fonts.GetLayoutSize(), CSize(0, 0));
}

}  // namespace

}  // namespace picture_strips_test
