#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fakes/FakeServices.h"
#include "fakes/MapFileFixture.h"
#include "fakes/TestDrawing.h"
#include "model/BD.h"
#include "model/MapDoc.h"
#include "model/MapFileWriter.h"
#include "model/MercavoError.h"
#include "model/PictureStripBitmap.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"

namespace {

class MapStripDrawTest : public ::testing::Test {
protected:
    std::unique_ptr<CMapDoc> Load(CMapDoc& source) {
        std::vector<uint8_t> bytes = CMapFileWriter::Write(source);
        auto map = std::make_unique<CMapDoc>();
        map->SetMapFileMode(1);
        CMemoryStream stream(bytes);
        CArchive ar(stream, CArchive::load);
        map->Serialize(ar);
        return map;
    }

    // The fixture map with every picture of every type painted solid,
    // loaded.
    std::unique_ptr<CMapDoc> LoadPainted() {
        auto source = MakeFixtureMap();
        for (int i = 0; i < source->GetLandTypeCount(); ++i)
            PaintSolid(*source->GetLandTypeEntry(i), i);
        for (int i = 0; i < source->GetStructureTypeCount(); ++i)
            PaintSolid(*source->GetStructureType(i), 100 + i);
        return Load(*source);
    }

    // The colour of a strip's pixel.
    static COLORREF StripPixel(const CPictureStripBitmap& strip, int x, int y) {
        CTestCanvas canvas(1, 1, RGB(1, 2, 3));
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* previous = memory.SelectObject(const_cast<CBitmap*>(&strip.GetBitmap()));
        canvas.DC().BitBlt(0, 0, 1, 1, &memory, x, y, SRCCOPY);
        memory.SelectObject(previous);
        return canvas.At(0, 0);
    }

    // Every picture of a type: solid, a colour of its own per direction and
    // set, 6 + d pixels wide and 4 high.
    static void PaintSolid(CBD& type, int seed) {
        for (int d = 0; d < CBD::kDirections; ++d) {
            int w = 6 + d;
            type.GetFirstPicture(d) = CBM(MakeSolidPicture(w, 4, Colour(seed, d, 0)));
            type.GetSecondPicture(d) = CBM(MakeSolidPicture(w, 4, Colour(seed, d, 1)));
            type.SetView(d, d + 1, 0, {0, 0}, {w, 4});
        }
    }

    static COLORREF Colour(int seed, int d, int set) {
        return RGB((seed * 37) % 256, 40 * d + 20, set ? 250 : 10);
    }

    CDetachedAppService app;
    CScopedService<IAppService> scoped = ScopedApp(&app);
};

TEST_F(MapStripDrawTest, LoadDrawsEveryPictureAtItsOffset) {
    auto map = LoadPainted();

    ASSERT_FALSE(map->GetPictureStrips().empty());
    auto check = [&](const CBD& type, int seed) {
        const CPictureStripBitmap* strip = map->GetPictureStrip(type.GetStripNumber());
        ASSERT_NE(strip, nullptr);
        for (int d = 0; d < CBD::kDirections; ++d)
            for (int set = 0; set < 2; ++set) {
                int x = type.GetPictureOffset(set, d);
                ASSERT_GE(x, 0);
                // First and last column of the picture, top and bottom row.
                EXPECT_EQ(StripPixel(*strip, x, 0), Colour(seed, d, set));
                EXPECT_EQ(StripPixel(*strip, x + 5 + d, 3), Colour(seed, d, set));
            }
    };
    for (int i = 0; i < map->GetLandTypeCount(); ++i) check(*map->GetLandTypeEntry(i), i);
    for (int i = 0; i < map->GetStructureTypeCount(); ++i)
        check(*map->GetStructureType(i), 100 + i);
    // The strips hold the pictures now; the pictures keep only their images.
    EXPECT_TRUE(map->GetStructureType(0)->GetFirstPicture(0).HasImage());
    EXPECT_EQ(map->GetStructureType(0)->GetFirstPicture(0).GetBitmap(), nullptr);
}

TEST_F(MapStripDrawTest, AStripIsDrawnWhenFirstAskedForAndCopiesOfTheMapShareIt) {
    auto source = MakeFixtureMap();
    for (int i = 0; i < source->GetStructureTypeCount(); ++i)
        PaintSolid(*source->GetStructureType(i), 100 + i);
    auto map = Load(*source);
    for (const auto& strip : map->GetPictureStrips()) EXPECT_FALSE(strip->IsFilled());
    // The pictures keep only their images from the load on.
    EXPECT_EQ(map->GetStructureType(0)->GetFirstPicture(0).GetBitmap(), nullptr);

    // The copy draws the strip from its own types, the original finds it
    // drawn.
    CMapDoc copy(*map);
    const CBD& type = *copy.GetStructureType(0);
    const CPictureStripBitmap* drawn = copy.GetPictureStrip(type.GetStripNumber());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(map->GetPictureStrip(type.GetStripNumber()), drawn);
    EXPECT_EQ(StripPixel(*drawn, type.GetPictureOffset(1, 2), 3), Colour(100, 2, 1));
    map.reset();
    EXPECT_EQ(StripPixel(*copy.GetPictureStrip(type.GetStripNumber()), type.GetPictureOffset(0, 0), 0),
              Colour(100, 0, 0));
}

// A strip whose bitmap cannot be made when a view first asks for it (no
// memory left for it) gives nothing and is not tried again; the program is
// told, once for the strip, as the load told it when it made every strip.
// A strip whose bitmap can be made is drawn as ever.
TEST_F(MapStripDrawTest, AStripThatCannotBeMadeWhenFirstAskedForIsReported) {
    auto map = LoadPainted();
    CFakeAppService reported;
    CScopedService<IAppService> scopedReported = ScopedApp(&reported);
    const int failing = map->GetStructureType(0)->GetStripNumber();
    const int drawn = map->GetLandTypeEntry(0)->GetStripNumber();
    ASSERT_NE(failing, drawn);

    CPictureStripBitmap::SetCreationFails(true);
    const CPictureStripBitmap* first = map->GetPictureStrip(failing);
    CPictureStripBitmap::SetCreationFails(false);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(reported.mapPicturesFailed, 1);
    EXPECT_EQ(map->GetPictureStrip(failing), nullptr) << "not tried again";
    EXPECT_EQ(reported.mapPicturesFailed, 1);

    EXPECT_NE(map->GetPictureStrip(drawn), nullptr);
    EXPECT_EQ(reported.mapPicturesFailed, 1);
}

TEST_F(MapStripDrawTest, AStripNoBitmapCanHoldFailsTheLoadWithErrorZero) {
    struct SCase {
        const char* name;
        int types;
        int pictureWidth;
        CBD::SViewPoint extent;
    };
    const SCase cases[] = {
        // Two types of 8 pictures 1280 pixels wide need a strip of 20480.
        {"wider than any bitmap", 2, 1280, {1280, 1}},
        // Types whose pictures all show nothing high make a strip of no
        // height (-1: every structure type).
        {"no height", -1, 8, {8, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = MakeFixtureMap();
        const int types = c.types < 0 ? source->GetStructureTypeCount() : c.types;
        for (int i = 0; i < types; ++i) {
            CBD& type = *source->GetStructureType(i);
            for (int d = 0; d < CBD::kDirections; ++d) {
                type.GetFirstPicture(d) = CBM(MakeSolidPicture(c.pictureWidth, 1, RGB(9, 9, 9)));
                type.GetSecondPicture(d) = CBM(MakeSolidPicture(c.pictureWidth, 1, RGB(9, 9, 9)));
                type.SetView(d, 1, 0, {0, 0}, c.extent);
            }
        }
        try {
            Load(*source);
            ADD_FAILURE() << "the load must fail";
        } catch (eMERCAVO_ERROR e) {
            EXPECT_EQ(e, eMERCAVO_ERROR_FAILED);
        }
    }
}

}  // namespace
