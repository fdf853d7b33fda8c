// The designs of the resource pictures: each catalogue entry has the size
// and cells its users cut it into, every picture is black wherever its mask
// lets the background through, the company emblems are filled with their
// colours and the cursors' hot spots lie on the hand.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/ColorTable.h"
#include "model/PictureCatalog.h"
#include "tools/mkdata/ResourcePictures.h"

namespace {

// A cell of a picture strip, addressed by column and row counted from zero.
struct SCellRef {
    int column;
    int row;
};

// The palette index at (x, y) of cell (column, row).
uint8_t At(const CCanvas& strip, const SPictureEntry& entry, SCellRef cell, int x, int y) {
    // The cell's origin is its column and row times the entry's cell size: in entry 420, with 20 x
    // 20 cells, pixel (5, 7) of cell {3, 0} is strip pixel (65, 7).
    return strip.Index(cell.column * entry.CellWidth() + x, cell.row * entry.CellHeight() + y);
}

// Entry throws when the catalogue has no such id, so a missing entry fails the test instead of
// dereferencing a null pointer; Draw renders the entry with the fixture's palette.
class ResourceDesignsTest : public ::testing::Test {
protected:
    const SPictureEntry& Entry(int id, bool cursor = false) {
        // The cursor flag is part of the lookup; the ids listed with `true` below (317 and 352)
        // are found only with it set.
        const SPictureEntry* entry = CPictureCatalog::Find(id, cursor);
        if (!entry) throw std::logic_error("no catalogue entry " + std::to_string(id));
        return *entry;
    }
    CCanvas Draw(int id, bool cursor = false) {
        return CResourcePictures::Draw(Entry(id, cursor), palette);
    }
    // The same palette draws the pictures and turns their indices back into colours in the tests.
    CGamePalette palette;
};

TEST_F(ResourceDesignsTest, EveryEntryHasTheSizeAndCellsItsUsersCutItInto) {
    struct SCase {
        int id;
        bool cursor;
        int columns, rows, cellWidth, cellHeight;
    };
    // Each row is id, cursor flag, columns, rows, cell width and cell height; the entry's full
    // size is the product, so 420 must be 35 x 20 = 700 pixels wide and 1 x 20 = 20 high.
    const std::vector<SCase> cases = {
        {420, false, 35, 1, 20, 20}, {410, false, 15, 1, 30, 30}, {350, false, 2, 2, 32, 32},
        {351, false, 2, 2, 32, 32},  {380, false, 2, 3, 24, 24},  {400, false, 1, 9, 60, 60},
        {391, false, 1, 2, 32, 32},  {358, false, 1, 2, 96, 64},  {359, false, 1, 2, 96, 64},
        {365, false, 1, 6, 64, 64},  {372, false, 1, 1, 101, 120}, {383, false, 1, 1, 64, 64},
        {150, false, 9, 1, 32, 30},  {430, false, 9, 1, 32, 30},  {317, true, 1, 2, 32, 32},
        {352, true, 1, 2, 32, 32},   {394, false, 4, 1, 64, 32},
        {340, false, 1, 1, 72, 48},  {341, false, 1, 1, 72, 48},  {342, false, 1, 1, 72, 48},
        {343, false, 1, 1, 72, 48},
    };
    // The catalogue must have as many entries as there are rows, so an entry added without a row
    // here stops the test before the loop.
    ASSERT_EQ(cases.size(), CPictureCatalog::Entries().size());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        const SPictureEntry& entry = Entry(c.id, c.cursor);
        EXPECT_EQ(entry.columns, c.columns);
        EXPECT_EQ(entry.rows, c.rows);
        EXPECT_EQ(entry.width, c.columns * c.cellWidth);
        EXPECT_EQ(entry.height, c.rows * c.cellHeight);
        // The drawn strip must match the catalogue's size as well as the catalogue matching the
        // table.
        const CCanvas strip = Draw(c.id, c.cursor);
        EXPECT_EQ(strip.Width(), entry.width);
        EXPECT_EQ(strip.Height(), entry.height);
    }
}

// The four play modes of the set-up wizard can be told apart.
TEST_F(ResourceDesignsTest, ThePlayModePicturesDiffer) {
    const SPictureEntry& entry = Entry(CPictureCatalog::kPlayModes);
    const CCanvas strip = Draw(CPictureCatalog::kPlayModes);
    // Counts the pixels whose palette index differs between columns a and b of row 0.
    auto differing = [&](int a, int b) {
        int count = 0;
        for (int y = 0; y < entry.CellHeight(); ++y)
            for (int x = 0; x < entry.CellWidth(); ++x)
                count += At(strip, entry, {a, 0}, x, y) != At(strip, entry, {b, 0}, x, y);
        return count;
    };
    // Every unordered pair of columns is compared once, since b starts past a, and each pair must
    // differ in more than 40 pixels.
    for (int a = 0; a < entry.columns; ++a)
        for (int b = a + 1; b < entry.columns; ++b)
            EXPECT_GT(differing(a, b), 40) << a << " and " << b;
}

// The four investment buttons can be told apart.
TEST_F(ResourceDesignsTest, TheInvestmentPicturesDiffer) {
    const int first = CPictureCatalog::kInvestCityProject;
    std::vector<CCanvas> pictures;
    // The four investment pictures are drawn from four consecutive ids starting at
    // kInvestCityProject.
    for (int kind = 0; kind < 4; ++kind) pictures.push_back(Draw(first + kind));
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            int count = 0;
            // Both pictures are read at the size of pictures[a], so the four must share one size.
            for (int y = 0; y < pictures[a].Height(); ++y)
                for (int x = 0; x < pictures[a].Width(); ++x)
                    count += pictures[a].Index(x, y) != pictures[b].Index(x, y);
            EXPECT_GT(count, 200) << a << " and " << b;
        }
}

// Each pair names a mask cell and the picture cells it masks; the picture may sit in the same
// strip (420, 380) or in another one (351 masks 350).
TEST_F(ResourceDesignsTest, PictureIsBlackWhereverItsMaskIsWhite) {
    struct SPair {
        const char* what;
        int maskId;
        bool cursor;
        SCellRef mask;
        int pictureId;
        std::vector<SCellRef> pictures;
    };
    std::vector<SCellRef> colourMarks, smallMarks, logoFrames;
    // The colour marks are cells 1 to 34 of 420 and the small marks cells 1 to 14 of 410, each
    // masked by cell 0 of its strip; the logo frames are rows 1 to 8 of 400, masked by row 0.
    for (int i = 1; i < 35; ++i) colourMarks.push_back({i, 0});
    for (int i = 1; i < 15; ++i) smallMarks.push_back({i, 0});
    for (int i = 1; i < 9; ++i) logoFrames.push_back({0, i});
    const std::vector<SPair> pairs = {
        {"colour marks", 420, false, {0, 0}, 420, colourMarks},
        {"small marks", 410, false, {0, 0}, 410, smallMarks},
        {"coin stack", 351, false, {0, 0}, 350, {{0, 0}}},
        {"megaphone", 351, false, {0, 1}, 350, {{0, 1}}},
        {"unused pair cell", 351, false, {1, 0}, 350, {{1, 0}}},
        {"tick", 380, false, {0, 0}, 380, {{1, 0}}},
        {"hourglass", 380, false, {0, 1}, 380, {{1, 1}}},
        {"cross", 380, false, {0, 2}, 380, {{1, 2}}},
        {"logo", 400, false, {0, 0}, 400, logoFrames},
        {"logo tile", 391, false, {0, 0}, 391, {{0, 1}}},
        {"new game", 358, false, {0, 1}, 358, {{0, 0}}},
        {"load", 359, false, {0, 1}, 359, {{0, 0}}},
        {"closed hand", 317, true, {0, 1}, 317, {{0, 0}}},
        {"pointing hand", 352, true, {0, 1}, 352, {{0, 0}}},
    };
    for (const SPair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        const SPictureEntry& maskEntry = Entry(pair.maskId, pair.cursor);
        const SPictureEntry& pictureEntry = Entry(pair.pictureId, pair.cursor);
        const CCanvas maskStrip = Draw(pair.maskId, pair.cursor);
        const CCanvas pictureStrip = Draw(pair.pictureId, pair.cursor);
        for (const SCellRef& cell : pair.pictures) {
            // white counts the pixels the mask lets through, wrong counts those where the picture
            // is not black, and notMask counts mask pixels that are neither white nor black.
            int white = 0, wrong = 0, notMask = 0;
            // The loop runs over the mask's cell size, and each strip is addressed with its own
            // entry's cell size.
            for (int y = 0; y < maskEntry.CellHeight(); ++y) {
                for (int x = 0; x < maskEntry.CellWidth(); ++x) {
                    const uint8_t m = At(maskStrip, maskEntry, pair.mask, x, y);
                    // A mask must use only the two colours, white and black.
                    if (m != CGamePalette::kWhite && m != CGamePalette::kBlack) ++notMask;
                    if (m != CGamePalette::kWhite) continue;
                    ++white;
                    if (At(pictureStrip, pictureEntry, cell, x, y) != CGamePalette::kBlack) ++wrong;
                }
            }
            EXPECT_EQ(notMask, 0) << "cell " << cell.column << "," << cell.row;
            EXPECT_EQ(wrong, 0) << "cell " << cell.column << "," << cell.row;
            // At least one white pixel is required, so a mask that is black throughout cannot
            // pass.
            EXPECT_GT(white, 0) << "a mask that hides nothing";
        }
    }
}

// The black pixels of mask cell 0 mark the emblem; the emblem of colour c is read from column c +
// 3, and the palette index that occurs most often there must have the colour table's RGB for c.
TEST_F(ResourceDesignsTest, EachEmblemIsMostlyItsCompanyColour) {
    const SPictureEntry& entry = Entry(420);
    const CCanvas strip = Draw(420);
    for (int colour = 0; colour < kColorTableSize; ++colour) {
        SCOPED_TRACE(colour);
        std::map<uint8_t, int> counts;
        for (int y = 0; y < entry.CellHeight(); ++y)
            for (int x = 0; x < entry.CellWidth(); ++x)
                if (At(strip, entry, {0, 0}, x, y) == CGamePalette::kBlack)
                    ++counts[At(strip, entry, {colour + 3, 0}, x, y)];
        auto most = counts.begin();
        // The comparison is strict, so on a tie the lower palette index, which comes first in the
        // map, is kept.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second > most->second) most = it;
        const SColorTableEntry expected = GetColorTableRGB(colour);
        const SRgb& found = palette.Color(most->first);
        EXPECT_EQ(found, (SRgb{expected.red, expected.green, expected.blue}));
    }
}

TEST_F(ResourceDesignsTest, GreyFacesUseOnlyTheFourGreysTheButtonsRecolour) {
    const CCanvas faces = Draw(CPictureCatalog::kToolFacesGrey);
    for (int y = 0; y < faces.Height(); ++y) {
        for (int x = 0; x < faces.Width(); ++x) {
            const SRgb& c = palette.Color(faces.Index(x, y));
            // Pixels whose red, green and blue differ are coloured and are not checked.
            if (c.r != c.g || c.g != c.b) continue;
            EXPECT_TRUE(c.r == 0 || c.r == 128 || c.r == 192 || c.r == 255)
                << x << "," << y << " grey " << c.r;
        }
    }
}

TEST_F(ResourceDesignsTest, ColourAndGreyFacesDifferOnlyInTheirInk) {
    // Both strips draw the same shapes: where one shows the button face the
    // other does too.
    const CCanvas colour = Draw(CPictureCatalog::kToolFaces);
    const CCanvas grey = Draw(CPictureCatalog::kToolFacesGrey);
    // The face is the palette index nearest to (192, 192, 192).
    const uint8_t face = palette.Nearest(SRgb{192, 192, 192});
    int shown = 0;
    for (int y = 0; y < colour.Height(); ++y) {
        for (int x = 0; x < colour.Width(); ++x) {
            // Wherever the colour strip shows the face, the grey strip must too; the other
            // direction is not checked.
            const bool background = colour.Index(x, y) == face;
            if (background) {
                EXPECT_EQ(grey.Index(x, y), face) << x << "," << y;
            }
            shown += background ? 0 : 1;
        }
    }
    // More than a quarter of the pixels must be something other than the face, so two plain strips
    // could not pass; with integer division a 288 x 30 strip would need more than 2160.
    EXPECT_GT(shown, colour.Width() * colour.Height() / 4);
}

TEST_F(ResourceDesignsTest, HotSpotsLieOnTheCursors) {
    for (int id : {CPictureCatalog::kCursorPick, CPictureCatalog::kCursorHand}) {
        SCOPED_TRACE(id);
        const SPictureEntry& entry = Entry(id, true);
        const CCanvas cursor = Draw(id, true);
        ASSERT_LT(entry.hotX, entry.CellWidth());
        ASSERT_LT(entry.hotY, entry.CellHeight());
        // Row 1 is the cursor's mask cell, as in the mask pairs above, and black there is where
        // the cursor is drawn, so the hot spot must lie on a black pixel.
        EXPECT_EQ(At(cursor, entry, {0, 1}, entry.hotX, entry.hotY), CGamePalette::kBlack);
    }
}

}  // namespace
