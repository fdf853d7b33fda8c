/*
 * Tests how a structure type (CBD) packs the first and second picture of each of its four
 * directions into one picture strip. Each test makes a type with MakeType or by hand and gets a
 * strip by calling BuildPictureStrip, by copy construction, by receiving the last picture part
 * over the network or by reading a CStrcDoc. StripPixels then blits the strip onto a canvas, and
 * the result is compared with the grid from ExpectedStrip. Cells are as wide as the widest and as
 * tall as the tallest extent among directions that hold a picture. The fixture installs fake
 * services, so records sent by a type collect in net.sent and can be replayed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeServices.h"
#include "fakes/TestDrawing.h"
#include "model/BD.h"
#include "model/StrcDoc.h"
#include "platform/core/Archive.h"

namespace bd_strip_test {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The scoped services are declared after the fakes they point to, so they are built after them and
// torn down before them.
class StripTest : public ::testing::Test {
protected:
    CDetachedAppService app;
    CFakeFrameService frame;
    CFakeNetService net;
    CScopedService<IAppService> scopedApp = ScopedApp(&app);
    CScopedService<IFrameService> scopedFrame = ScopedFrame(&frame);
    CScopedService<INetService> scopedNet = ScopedNet(&net);
};

// Direction 0: a red first and a green second picture, 4 x 3. Direction 1: a
// blue first picture, 2 x 2. Direction 2: no pictures but a large extent,
// which must not count. Direction 3: a white second picture, 5 x 2.
CBD MakeType() {
    CBD type;
    type.SetView(0, 0, 0, {}, {4, 3});
    type.SetView(1, 0, 0, {}, {2, 2});
    // If this empty direction counted, cells would be 9 x 9 and the strip 72 x 9.
    type.SetView(2, 0, 0, {}, {9, 9});
    type.SetView(3, 0, 0, {}, {5, 2});
    type.GetFirstPicture(0) = CBM(MakeSolidPicture(4, 3, kRed));
    type.GetSecondPicture(0) = CBM(MakeSolidPicture(4, 3, kGreen));
    type.GetFirstPicture(1) = CBM(MakeSolidPicture(2, 2, kBlue));
    type.GetSecondPicture(3) = CBM(MakeSolidPicture(5, 2, kWhite));
    return type;
}

// The strip's pixels, one colour per cell row and column: what cell k
// shows at (x, y) within the cell.
std::vector<COLORREF> StripPixels(const CBD& type) {
    // The yellow fill differs from every colour the strip holds, so a blit that writes nothing
    // leaves pixels that fail the comparison.
    CTestCanvas canvas(type.GetPictureStrip()->GetSize().cx, type.GetPictureStrip()->GetSize().cy,
                       kYellow);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(type.GetPictureStrip());
    canvas.DC().BitBlt(0, 0, canvas.Bitmap().GetSize().cx, canvas.Bitmap().GetSize().cy, &memory, 0,
                       0, SRCCOPY);
    return canvas.Pixels(0, 0, canvas.Bitmap().GetSize().cx, canvas.Bitmap().GetSize().cy);
}

// The expected strip of MakeType: cells of 5 x 3, first 0, second 0, first 1,
// second 1, ...; a picture smaller than its cell leaves the rest black.
// Without the last picture the cells are only 4 wide.
std::vector<COLORREF> ExpectedStrip(bool withLast = true) {
    const int cell = withLast ? 5 : 4;
    // Row-major, 8 cells wide and 3 rows tall, all black at first; with cells 5 wide that is 40 x
    // 3 = 120 entries.
    std::vector<COLORREF> pixels(size_t(8 * cell * 3), kBlack);
    auto fill = [&](int k, int w, int h, COLORREF color) {
        for (int y = 0; y < h; ++y) {
            // Cell k starts at column k x cell; for example k = 7, cell 5, y = 1, x = 0 gives
            // index 40 + 35 = 75.
            for (int x = 0; x < w; ++x) pixels[size_t(y * 8 * cell + k * cell + x)] = color;
        }
    };
    fill(0, 4, 3, kRed);
    fill(1, 4, 3, kGreen);
    // Cell 2 is the first picture of direction 1; the blue 2 x 2 leaves three columns and the
    // bottom row of its cell black.
    fill(2, 2, 2, kBlue);
    // Cell 7 is the second picture of direction 3; without it the widest picture is direction 0's,
    // 4 wide.
    if (withLast) fill(7, 5, 2, kWhite);
    return pixels;
}

TEST_F(StripTest, StripHoldsTheEightPicturesInTheirCells) {
    CBD type = MakeType();
    // BuildPictureStrip answers 1 when it makes a strip and 0 when it does not, as the next tests
    // show.
    ASSERT_EQ(type.BuildPictureStrip(), 1);
    ASSERT_NE(type.GetPictureStrip(), nullptr);
    EXPECT_EQ(type.GetStripCellWidth(), 5);
    EXPECT_EQ(type.GetStripCellHeight(), 3);
    // Eight cells of 5 give 40 columns; the tallest extent gives 3 rows.
    EXPECT_EQ(type.GetPictureStrip()->GetSize(), CSize(40, 3));
    EXPECT_EQ(StripPixels(type), ExpectedStrip());

    // The pictures keep their images only.
    for (int d = 0; d < CBD::kDirections; ++d) {
        EXPECT_EQ(type.GetFirstPicture(d).GetBitmap(), nullptr);
        EXPECT_EQ(type.GetSecondPicture(d).GetPalette(), nullptr);
    }
    EXPECT_TRUE(type.GetFirstPicture(0).HasImage());

    CTestCanvas picture(40, 3, kBlack);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(type.GetPictureStrip());
    picture.DC().BitBlt(0, 0, 40, 3, &memory, 0, 0, SRCCOPY);
    picture.SaveWhenAsked("type_strip_cells");
}

TEST_F(StripTest, PictureLargerThanItsCellIsCut) {
    CBD type;
    type.SetView(0, 0, 0, {}, {2, 1});
    type.GetFirstPicture(0) = CBM(MakeSolidPicture(4, 3, kRed));
    ASSERT_EQ(type.BuildPictureStrip(), 1);
    // The cell comes from the extent, not the picture: 8 x 2 = 16 by 1.
    EXPECT_EQ(type.GetPictureStrip()->GetSize(), CSize(16, 1));
    std::vector<COLORREF> expected(16, kBlack);
    // Only the top-left 2 x 1 of the red picture fits its cell; the seven empty cells stay black.
    expected[0] = expected[1] = kRed;
    EXPECT_EQ(StripPixels(type), expected);
}

TEST_F(StripTest, NoStripWithoutPicturesOrExtentsAndAFailureKeepsTheOldOne) {
    struct Case {
        const char* name;
        CBD::SViewPoint extent;
        bool picture;
    };
    // Eight cells of 2000000000 exceed the int range, and 8 x 9000 by 9000 gives 72000 x 9000
    // pixels; neither strip is made.
    for (Case c : std::initializer_list<Case>{{"no pictures", {4, 3}, false},
                                              {"zero extent", {0, 3}, true},
                                              {"negative extent", {4, -3}, true},
                                              {"strip too wide to make", {2000000000, 1}, true},
                                              {"strip too large to make", {9000, 9000}, true}}) {
        SCOPED_TRACE(c.name);
        CBD type;
        type.SetView(0, 0, 0, {}, c.extent);
        if (c.picture) type.GetFirstPicture(0) = CBM(MakeSolidPicture(2, 2, kRed));
        EXPECT_EQ(type.BuildPictureStrip(), 0);
        EXPECT_EQ(type.GetPictureStrip(), nullptr);
        EXPECT_EQ(type.GetStripCellWidth(), 0);
        // The pictures keep what they had for drawing.
        if (c.picture) {
            EXPECT_NE(type.GetFirstPicture(0).GetBitmap(), nullptr);
        }
    }
    CBD type = MakeType();
    ASSERT_EQ(type.BuildPictureStrip(), 1);
    CBitmap* strip = type.GetPictureStrip();
    // Zeroing every extent that has a picture makes the next build fail.
    type.SetView(0, 0, 0, {}, {0, 0});
    type.SetView(1, 0, 0, {}, {0, 0});
    type.SetView(3, 0, 0, {}, {0, 0});
    EXPECT_EQ(type.BuildPictureStrip(), 0);
    // A failed build keeps the strip and cell width from the last success.
    EXPECT_EQ(type.GetPictureStrip(), strip);
    EXPECT_EQ(type.GetStripCellWidth(), 5);
}

TEST_F(StripTest, CopyBuildsItsOwnStripButAssignmentDropsIt) {
    CBD source = MakeType();
    ASSERT_EQ(source.BuildPictureStrip(), 1);
    // Copy construction makes a fresh strip with the same pixels, not the source's bitmap.
    CBD copy(source);
    ASSERT_NE(copy.GetPictureStrip(), nullptr);
    EXPECT_NE(copy.GetPictureStrip(), source.GetPictureStrip());
    EXPECT_EQ(StripPixels(copy), ExpectedStrip());

    CBD assigned;
    assigned = source;
    // Assignment leaves the target with no strip and zero cell sizes even though the source has
    // one.
    EXPECT_EQ(assigned.GetPictureStrip(), nullptr);
    EXPECT_EQ(assigned.GetStripCellWidth(), 0);
    EXPECT_EQ(assigned.GetStripCellHeight(), 0);

    CBD withoutStrip = MakeType();
    // A copy of a type that never built a strip has none either.
    EXPECT_EQ(CBD(withoutStrip).GetPictureStrip(), nullptr);
}

// Hands the picture records of SendPictures to the receiver as the map's
// handler does: the set digit first, then the direction and the rest.
void DeliverPictures(const std::vector<CFakeNetService::Sent>& sent, CBD& target, size_t from,
                     size_t to) {
    constexpr size_t kHead = 20;  // header word, class, group, code, table index
    for (size_t i = from; i < to; ++i) {
        const std::string& record = sent[i].record;
        // The three-digit record code sits in columns 13 to 15.
        int code = std::stoi(record.substr(13, 3));
        std::string_view text = std::string_view(record).substr(kHead);
        int set = text[0] - '0';
        // Clearing the lowest bit of the code lets both codes of a pair mark the start part; the
        // first text character is the set digit.
        target.ReceivePicturePart(text.substr(1), set, code / 2 * 2 == CBD::kCodePictureStart);
    }
}

TEST_F(StripTest, LastPictureOverTheNetworkRebuildsTheStrip) {
    CBD source = MakeType();
    source.SendPictures(-1, 0, 4);
    CBD target;
    for (int d = 0; d < CBD::kDirections; ++d) {
        // The receiver needs the same extents, or its cells would differ from ExpectedStrip.
        target.SetView(d, 0, 0, {}, source.GetViewExtent(d));
    }
    // Up to the start of the last picture, which builds a strip of the
    // seven others.
    const size_t count = net.sent.size();
    DeliverPictures(net.sent, target, 0, count - 2);
    EXPECT_EQ(target.GetPictureStrip(), nullptr);
    // This is the start record of direction 3's second picture; receiving it builds a strip of the
    // seven pictures already in, with cells 4 wide.
    DeliverPictures(net.sent, target, count - 2, count - 1);
    ASSERT_NE(target.GetPictureStrip(), nullptr);
    EXPECT_EQ(StripPixels(target), ExpectedStrip(false));

    // The final part completes the last picture and the strip is rebuilt with cells 5 wide.
    DeliverPictures(net.sent, target, count - 1, count);
    EXPECT_EQ(target.GetStripCellWidth(), 5);
    EXPECT_EQ(StripPixels(target), ExpectedStrip());
}

TEST_F(StripTest, TypesReadFromTheStructureFileGetTheirStrips) {
    CStrcDoc written;
    written.AddType(std::make_unique<CBD>(MakeType()));
    written.AddType(std::make_unique<CBD>());
    CMemoryStream stream;
    CArchive store(stream, CArchive::store);
    // The first type has pictures, the second none, so reading must give one strip and one null.
    written.Serialize(store);

    CMemoryStream input(stream.Bytes());
    CArchive load(input, CArchive::load);
    CStrcDoc read;
    read.Serialize(load);
    ASSERT_EQ(read.GetTypeCount(), 2);
    ASSERT_NE(read.GetType(0).GetPictureStrip(), nullptr);
    EXPECT_EQ(StripPixels(read.GetType(0)), ExpectedStrip());
    EXPECT_EQ(read.GetType(1).GetPictureStrip(), nullptr);
}

}  // namespace

}  // namespace bd_strip_test
