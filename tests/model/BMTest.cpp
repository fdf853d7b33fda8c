/*
 * Tests a picture's storage and transport: the archive record of a byte count followed by the raw
 * image, checks on every image header that refuse damaged data, loading and saving .BMP files, and
 * sending a picture over the network in parts of up to 400 bytes and putting it back together.
 * Helpers turn pictures into archive bytes and back, and hand-edit header fields, so each test can
 * feed exact, damaged or reshaped images. A refused load must keep the picture that was there
 * before. Loads also feed the app service's data checksum. File and size problems are reported
 * through the fake frame's messages and beep count, and sent records are collected by the fake
 * network service.
 */
#include <gtest/gtest.h>

#include "platform/core/TextFormat.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fakes/FakeServices.h"
#include "fakes/TestPictures.h"
#include "model/BM.h"
#include "model/DibHeader.h"
#include "model/MercavoError.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"

namespace bm_test {

namespace {

std::vector<uint8_t> Bytes(const CMemBlock& block) {
    return {block.Lock(), block.Lock() + block.Size()};
}

// Serializes the picture into a memory archive and returns exactly the bytes written.
std::vector<uint8_t> Store(CBM& picture) {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    picture.Serialize(ar);
    return stream.Bytes();
}

// Builds what `Serialize` writes: a 4-byte image size in host byte order followed by the image. On
// a little-endian machine this is the stored layout.
std::vector<uint8_t> StoredRecord(const std::vector<uint8_t>& image) {
    std::vector<uint8_t> record(4);
    uint32_t n = static_cast<uint32_t>(image.size());
    std::memcpy(record.data(), &n, 4);
    record.insert(record.end(), image.begin(), image.end());
    return record;
}

void Load(CBM& picture, const std::vector<uint8_t>& bytes) {
    CMemoryStream stream(bytes);
    CArchive ar(stream, CArchive::load);
    picture.Serialize(ar);
}

// Writes a 4-byte field in host byte order, used to change header fields in place.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

// Like the drawing fixture, but it also installs a fake network service so the tests can read what
// `Send` transmits.
class PictureTest : public ::testing::Test {
protected:
    CDetachedAppService app;
    CFakeFrameService frame;
    CFakeNetService net;
    CScopedService<IAppService> scopedApp = ScopedApp(&app);
    CScopedService<IFrameService> scopedFrame = ScopedFrame(&frame);
    CScopedService<INetService> scopedNet = ScopedNet(&net);
};

TEST_F(PictureTest, ArchiveRoundTripIsByteExactAndFeedsCountAndSample) {
    // With 20 colours of 4 bytes each, the colour table is 80 bytes, which is what
    // `GetColorTableSize` must report.
    std::vector<uint8_t> image = MakeTestImage(13, 7, 8, 20);
    std::vector<uint8_t> record = StoredRecord(image);
    CBM picture;
    Load(picture, record);
    EXPECT_EQ(Store(picture), record);
    EXPECT_EQ(picture.GetWidth(), 13);
    EXPECT_EQ(picture.GetHeight(), 7);
    EXPECT_EQ(picture.GetColorTableSize(), 80u);

    // Loading adds the stored count and then the whole image to the app's data checksum, so the
    // expected value is built in that order.
    CDataChecksum expected;
    expected.Add(static_cast<int>(image.size()));
    expected.AddBlock(image.data(), static_cast<int>(image.size()));
    EXPECT_EQ(app.DataChecksum().Get(), expected.Get());
}

TEST_F(PictureTest, EmptyPictureIsFourZeroBytesAndLoadingThemClears) {
    CBM picture(MakeTestImageBlock(4, 4, 24, 0));
    ASSERT_TRUE(picture.HasImage());
    CBM empty;
    // An empty picture stores only a zero count, and loading a zero count clears any image and
    // palette already held.
    EXPECT_EQ(Store(empty), std::vector<uint8_t>(4, 0));
    Load(picture, std::vector<uint8_t>(4, 0));
    EXPECT_FALSE(picture.HasImage());
    EXPECT_FALSE(picture.HasPalette());
    EXPECT_EQ(picture.GetWidth(), 0);
}

struct Damage {
    const char* name;
    // Offsets 12 and 14 address 2-byte fields, and the test writes only two bytes there.
    size_t offset;  // into the image; ~0 for the stored count
    uint32_t value;
};

class DamagedPictureTest : public PictureTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPictureTest, IsRefusedWithContentsError) {
    // The image is 176 bytes, so "height past the block" (7 rows need 188) and "width past the
    // block" (13 pixels need 16-byte rows, 200 in all) each ask for more bytes than are stored.
    std::vector<uint8_t> image = MakeTestImage(10, 6, 8, 16);
    std::vector<uint8_t> record = StoredRecord(image);
    const Damage& damage = GetParam();
    if (damage.offset == ~size_t{0}) {
        Put32(record, 0, damage.value);
    } else if (damage.offset == 14 || damage.offset == 12) {
        // Planes and bit count are 2-byte fields next to each other. A 4-byte write at 12 would
        // also set the bit count to 0, so only two bytes are changed.
        record[4 + damage.offset] = static_cast<uint8_t>(damage.value);
        record[5 + damage.offset] = static_cast<uint8_t>(damage.value >> 8);
    } else {
        Put32(record, 4 + damage.offset, damage.value);
    }
    // The picture starts with a 2 x 2 image, so the last check can see that a refused load leaves
    // it untouched.
    CBM picture(MakeTestImageBlock(2, 2, 24, 0));
    try {
        Load(picture, record);
        FAIL() << "accepted " << damage.name;
    } catch (eMERCAVO_ERROR e) {
        EXPECT_EQ(e, eMERCAVO_ERROR_CONTENTS);
    }
    // The picture it had stays.
    EXPECT_EQ(picture.GetWidth(), 2);
}

// A 10 x 6 8-bit image with 16 colours: 40 + 64 + 12 x 6 = 176 bytes.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedPictureTest,
    ::testing::Values(Damage{"header size 41", 0, 41}, Damage{"core header size", 0, 12},
                      Damage{"two planes", 12, 2}, Damage{"7 bits per pixel", 14, 7},
                      Damage{"width 0", 4, 0}, Damage{"negative width", 4, 0xFFFFFFF0},
                      Damage{"height 0", 8, 0}, Damage{"height past the block", 8, 7},
                      Damage{"width past the block", 4, 13}, Damage{"65535 colours", 32, 65535},
                      Damage{"257 colours", 32, 257}, Damage{"compressed", 16, 1},
                      Damage{"huge width", 4, 0x7FFFFFFF},
                      Damage{"negative count", ~size_t{0}, 0xFFFFFFFF},
                      Damage{"count above any picture", ~size_t{0}, 7000000}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_'. For example, "header size 41" becomes "header_size_41".
        std::string name = info.param.name;
        for (char& c : name) {
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// 1280 x 1280 is the largest size accepted. One pixel more in either direction is refused, and so
// is a 40,000,000-pixel row even though it is a 1-bit image.
TEST_F(PictureTest, PictureWiderOrHigherThanAnyOfTheGameIsRefused) {
    // A one-bit row of millions of pixels fits the byte limit, but its bitmap
    // would take hundreds of megabytes.
    struct {
        int width, height;
    } const cases[] = {{1281, 1}, {1, 1281}, {40000000, 1}};
    for (const auto& c : cases) {
        CBM picture;
        EXPECT_THROW(Load(picture, StoredRecord(MakeTestImage(c.width, c.height, 1, 2))),
                     eMERCAVO_ERROR)
            << c.width << " x " << c.height;
    }
    CBM largest;
    Load(largest, StoredRecord(MakeTestImage(1280, 1280, 1, 2)));
    EXPECT_EQ(largest.GetWidth(), 1280);
}

// An archive that ends one byte early fails with the archive's own exception, not with the
// contents error.
TEST_F(PictureTest, ShortArchiveThrowsArchiveException) {
    std::vector<uint8_t> record = StoredRecord(MakeTestImage(10, 6, 8, 16));
    record.resize(record.size() - 1);
    CBM picture;
    EXPECT_THROW(Load(picture, record), CArchiveException);
}

TEST_F(PictureTest, TwoColorImageWithFourBitsAndTopDownImagesAreUsable) {
    // A 4-bit image with only 2 table entries is accepted, since the table may be shorter than 16
    // entries.
    CBM small(MakeTestImageBlock(3, 3, 4, 2));
    EXPECT_TRUE(small.HasImage());
    // A negative height marks a top-down image, and the picture reports the height with its sign.
    CBM topDown(MakeTestImageBlock(3, -5, 24, 0));
    EXPECT_TRUE(topDown.HasImage());
    EXPECT_EQ(topDown.GetHeight(), -5);
    // A 1-bit image with 3 table entries has more colours than it can index, so the constructor
    // keeps no image instead of throwing.
    CBM tooManyColors(MakeTestImageBlock(3, 3, 1, 3));
    EXPECT_FALSE(tooManyColors.HasImage());
}

TEST_F(PictureTest, TrueColorImageGetsTheFixedPalette) {
    CBM picture(MakeTestImageBlock(2, 2, 24, 0));
    // Colours are packed with red in the low byte, then green, then blue. The three entries
    // checked fit red taken from the low three index bits times 32, green from the next three
    // times 32, and blue from the top two times 64. For example, index 9 is binary 001001, which
    // gives red 32 and green 32.
    const std::vector<uint32_t>& colors = picture.GetPaletteColors();
    ASSERT_EQ(colors.size(), 256u);
    EXPECT_EQ(colors[9], 32u | 32u << 8);
    EXPECT_EQ(colors[64], 64u << 16);
    EXPECT_EQ(colors[255], 224u | 224u << 8 | 192u << 16);
}

TEST_F(PictureTest, PaletteComesFromTheColorTable) {
    CBM picture(MakeTestImageBlock(2, 2, 8, 5));
    const std::vector<uint32_t>& colors = picture.GetPaletteColors();
    ASSERT_EQ(colors.size(), 5u);
    // Entry 4 is stored blue 4, green 8, red 12.
    EXPECT_EQ(colors[4], 12u | 8u << 8 | 4u << 16);
}

TEST_F(PictureTest, CoreHeaderImageTakesThreeByteEntries) {
    // 2 x 2 at 1 bit: 12-byte header, 2 entries of 3 bytes, 2 rows of 4 bytes.
    std::vector<uint8_t> image(12 + 6 + 8);
    // The core header holds only 2-byte fields: width at 4, height at 6, planes at 8 and bit count
    // at 10.
    image[0] = 12;
    image[4] = 2;
    image[6] = 2;
    image[8] = 1;
    image[10] = 1;
    // Each 3-byte entry is blue, green, red, so {1, 2, 3} becomes red 3, green 2, blue 1.
    uint8_t table[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(image.data() + 12, table, 6);
    CMemBlock block;
    block.Alloc(image.size());
    std::memcpy(block.Lock(), image.data(), image.size());
    CBM picture(std::move(block));
    ASSERT_TRUE(picture.HasImage());
    EXPECT_EQ(picture.GetColorTableSize(), 6u);
    EXPECT_EQ(picture.GetPaletteColors(),
              (std::vector<uint32_t>{3 | 2 << 8 | 1 << 16, 6 | 5 << 8 | 4 << 16}));
}

// Assignment gives the copy its own buffer with the same bytes. Assigning an empty picture clears
// both width and height.
TEST_F(PictureTest, AssignmentCopiesTheImageAndAnEmptySourceEmpties) {
    CBM source(MakeTestImageBlock(5, 4, 8, 0, 3));
    CBM copy;
    copy = source;
    EXPECT_EQ(Bytes(copy.GetImage()), Bytes(source.GetImage()));
    EXPECT_NE(copy.GetImage().Lock(), source.GetImage().Lock());
    EXPECT_TRUE(copy.HasPalette());
    CBM empty;
    copy = empty;
    EXPECT_FALSE(copy.HasImage());
    EXPECT_EQ(copy.GetWidth(), 0);
    EXPECT_EQ(copy.GetHeight(), 0);
}

// ---- .BMP files ----

class BmpFileTest : public PictureTest {
protected:
    // The process id and a counter make each file name unique within and across test processes.
    // The destructor removes every file written.
    std::string Write(const std::vector<uint8_t>& bytes) {
        std::string path =
            (std::filesystem::temp_directory_path() /
             ("bmtest_" + std::to_string(::getpid()) + "_" + std::to_string(m_count++) + ".bmp"))
                .string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        m_paths.push_back(path);
        return path;
    }
    ~BmpFileTest() override {
        for (const auto& path : m_paths) std::remove(path.c_str());
    }
    // The last argument of `LoadFromFile` is 0 in every load these tests make.
    int Load(CBM& picture, const std::vector<uint8_t>& file, int& w, int& h) {
        return picture.LoadFromFile(Write(file), w, h, 0);
    }

private:
    std::vector<std::string> m_paths;
    int m_count = 0;
};

TEST_F(BmpFileTest, LargestSizeLoadsAndOnePixelMoreIsRefusedWithTheMessage) {
    CBM picture;
    int w = 0, h = 0;
    EXPECT_EQ(Load(picture, MakeTestBmpFile(MakeTestImage(1280, 1280, 8, 0)), w, h), 1);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1280);
    EXPECT_TRUE(frame.messages.empty());

    // A negative height is reported as its size, 1281. Widths or heights of zero and below get the
    // same "too big" message.
    struct {
        int width, height;
        const char* message;
    } const cases[] = {
        {1281, 1, "The size(1281 x 1) is too big.\n※Max size is 1280 x 1280."},
        {1, 1281, "The size(1 x 1281) is too big.\n※Max size is 1280 x 1280."},
        {1, -1281, "The size(1 x 1281) is too big.\n※Max size is 1280 x 1280."},
        {0, 5, "The size(0 x 5) is too big.\n※Max size is 1280 x 1280."},
        {-3, 5, "The size(-3 x 5) is too big.\n※Max size is 1280 x 1280."},
        {5, 0, "The size(5 x 0) is too big.\n※Max size is 1280 x 1280."},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> image = MakeTestImage(1, 1, 24, 0);
        // The 1 x 1 image keeps its one-pixel data, while the header's width and height are
        // overwritten for each case.
        Put32(image, 4, static_cast<uint32_t>(c.width));
        Put32(image, 8, static_cast<uint32_t>(c.height));
        frame.messages.clear();
        w = h = 0;
        EXPECT_EQ(Load(picture, MakeTestBmpFile(image), w, h), 0) << c.width << "x" << c.height;
        ASSERT_EQ(frame.messages.size(), 1u);
        EXPECT_EQ(frame.messages[0], c.message);
        // The picture it had stays.
        EXPECT_EQ(picture.GetWidth(), 1280);
    }
}

TEST_F(BmpFileTest, ExpectedSizeIsCheckedAndWrittenBack) {
    std::vector<uint8_t> file = MakeTestBmpFile(MakeTestImage(6, 4, 8, 0));
    CBM picture;
    // A width of -1 skips the size check and leaves both values unwritten. A width of 0 also skips
    // the check but gets the file's size written back.
    int w = -1, h = 0;
    EXPECT_EQ(Load(picture, file, w, h), 1);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, 0);
    w = 0;
    EXPECT_EQ(Load(picture, file, w, h), 1);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    w = 6;
    h = 5;
    EXPECT_EQ(Load(picture, file, w, h), 0);
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0], "Read the bitmap of 6 x 5.\nThis file is 6 x 4.");

    // A file both too big and of another size than asked reports the size asked for.
    std::vector<uint8_t> wide = MakeTestImage(1, 1, 24, 0);
    Put32(wide, 4, 1281u);
    frame.messages.clear();
    EXPECT_EQ(Load(picture, MakeTestBmpFile(wide), w, h), 0);
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0], "Read the bitmap of 6 x 5.\nThis file is 1281 x 1.");
}

TEST_F(BmpFileTest, TopDownFileIsStoredBottomUp) {
    std::vector<uint8_t> bottomUp = MakeTestImage(3, 4, 24, 0);
    std::vector<uint8_t> topDown = bottomUp;
    Put32(topDown, 8, static_cast<uint32_t>(-4));
    // At 24 bits, 3 pixels take 9 bytes, padded to a 12-byte row. The pixel rows start right after
    // the 40-byte header, since there is no table.
    const size_t stride = 12, bits = 40;
    // Copies the rows in reverse, so the top-down file shows the same picture as `bottomUp`.
    for (int row = 0; row < 4; ++row) {
        std::memcpy(topDown.data() + bits + row * stride,
                    bottomUp.data() + bits + (3 - row) * stride, stride);
    }
    CBM picture;
    int w = 0, h = 0;
    ASSERT_EQ(Load(picture, MakeTestBmpFile(topDown), w, h), 1);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(picture.GetHeight(), 4);
    // The loaded image is turned back to bottom-up with a positive height, and its bytes match the
    // original exactly.
    EXPECT_EQ(Bytes(picture.GetImage()), bottomUp);
}

TEST_F(BmpFileTest, StatedImageSizeIsReplacedByTheNeededOne) {
    // A stated image size of zero, too small or too large is replaced by the original field value
    // written by `MakeTestImage`, because the loaded bytes must equal the untouched image.
    for (uint32_t stated : {0u, 5u, 999999u}) {
        std::vector<uint8_t> image = MakeTestImage(5, 3, 8, 4);
        std::vector<uint8_t> expected = image;
        Put32(image, 20, stated);
        CBM picture;
        int w = 0, h = 0;
        ASSERT_EQ(Load(picture, MakeTestBmpFile(image), w, h), 1) << stated;
        EXPECT_EQ(Bytes(picture.GetImage()), expected);
    }
}

TEST_F(BmpFileTest, CoreHeaderFileIsWidenedTo40Bytes) {
    // 2 x 2 at 8 bits with a 256-entry 3-byte table.
    std::vector<uint8_t> file(14 + 12 + 256 * 3 + 8);
    // The file header is 14 bytes, and the 4-byte field at offset 10 gives where the pixel rows
    // start.
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 10, 14 + 12 + 256 * 3);
    // The core header follows at 14, with its 2-byte width, height, planes and bit count at 18,
    // 20, 22 and 24. The table starts at 26.
    file[14] = 12;
    file[18] = 2;
    file[20] = 2;
    file[22] = 1;
    file[24] = 8;
    file[26 + 5 * 3 + 2] = 200;  // red of entry 5
    file[file.size() - 1] = 77;
    CBM picture;
    int w = 0, h = 0;
    ASSERT_EQ(Load(picture, file, w, h), 1);
    const CMemBlock& image = picture.GetImage();
    // Widening gives a 40-byte header, 256 entries of 4 bytes and two 4-byte rows: 1072 bytes in
    // all.
    ASSERT_EQ(image.Size(), 40u + 1024 + 8);
    EXPECT_EQ(ReadLE32(image.Lock()), 40u);
    EXPECT_EQ(ReadLE32(image.Lock() + 32), 256u);
    // Entry 5's red of 200 reaches the palette in the low byte. The last pixel byte, 77, is
    // carried over unchanged.
    EXPECT_EQ(picture.GetPaletteColors()[5], 200u);
    EXPECT_EQ(image.Lock()[image.Size() - 1], 77);
}

TEST_F(BmpFileTest, BrokenFilesFailQuietlyAndCompressedOnesWithTheMessage) {
    std::vector<uint8_t> good = MakeTestBmpFile(MakeTestImage(4, 4, 8, 0));
    std::vector<uint8_t> noSignature = good;
    noSignature[0] = 'X';
    std::vector<uint8_t> shortBits(good.begin(), good.end() - 1);
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 30);
    std::vector<uint8_t> badHeaderSize = good;
    Put32(badHeaderSize, 14, 64);
    // Each broken file returns 0 without a message. The cases are a bad signature, pixel data one
    // byte short, a file cut to 30 bytes and a header size of 64.
    for (const auto* file : {&noSignature, &shortBits, &headerOnly, &badHeaderSize}) {
        CBM picture;
        int w = 0, h = 0;
        EXPECT_EQ(Load(picture, *file, w, h), 0);
    }
    CBM picture;
    int w = 0, h = 0;
    EXPECT_EQ(picture.LoadFromFile("/nonexistent/file.bmp", w, h, 0), 0);
    EXPECT_TRUE(frame.messages.empty());

    std::vector<uint8_t> compressed = good;
    // The compression field sits 16 bytes into the info header, which starts after the 14-byte
    // file header. Unlike the broken files, this refusal shows a message.
    Put32(compressed, 14 + 16, 1);
    EXPECT_EQ(Load(picture, compressed, w, h), 0);
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0], "このﾋﾞｯﾄﾏｯﾌﾟは圧縮されており、利用できません.");
}

TEST_F(BmpFileTest, MessageThatCannotBeShownBeeps) {
    // The fake frame answers 0 to every message box, which the picture treats as a message that
    // was not shown, so it beeps instead.
    frame.messageBoxAnswer = 0;
    std::vector<uint8_t> image = MakeTestImage(1, 1, 24, 0);
    Put32(image, 4, 2000);
    CBM picture;
    int w = 0, h = 0;
    EXPECT_EQ(Load(picture, MakeTestBmpFile(image), w, h), 0);
    EXPECT_EQ(frame.beepCount, 1);
}

TEST_F(BmpFileTest, SavedFileLoadsBackTheSameImage) {
    CBM picture(MakeTestImageBlock(7, 3, 8, 12, 5));
    // `Write({})` only creates an empty temporary file and returns its path, which the save then
    // overwrites.
    std::string path = Write({});
    ASSERT_TRUE(picture.SaveToFile(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // The saved file matches what `MakeTestBmpFile` builds from the same image, and it loads back
    // to the same bytes.
    EXPECT_EQ(file, MakeTestBmpFile(MakeTestImage(7, 3, 8, 12, 5)));
    CBM loaded;
    int w = 0, h = 0;
    ASSERT_EQ(loaded.LoadFromFile(path, w, h, 0), 1);
    EXPECT_EQ(Bytes(loaded.GetImage()), Bytes(picture.GetImage()));
    // A picture with no image saves nothing and reports false.
    EXPECT_FALSE(CBM().SaveToFile(path));
}

// A picture that cannot be written throws with the file and the reason; a
// file marked read-only keeps its bytes, whoever saves.
TEST_F(BmpFileTest, APictureNotWrittenIsNamedWithItsReason) {
    CBM picture(MakeTestImageBlock(7, 3, 8, 12, 5));
    const std::string readOnly = Write({'o', 'l', 'd'});
    // Makes the file readable by its owner only, so the save must fail and the file must keep its
    // 3 bytes.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/dir/x.bmp", "no such folder"},
        {readOnly, "read-only file"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string told;
        try {
            picture.SaveToFile(path);
        } catch (const CArchiveException& e) {
            told = e.what();
        }
        EXPECT_EQ(told, "Could not save " + path + ": " + reason + ".");
    }
    std::ifstream in(readOnly, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// ---- network transfer ----

const std::string kStart = "_MERCAVO30003050000100";
// Both prefixes are fixed strings. The receive functions are handed only what follows them.
const std::string kPart = "_MERCAVO30003052000100";

// An 8-bit image with 2 colours: 48 + stride 32 x rows.
std::vector<uint8_t> ImageOfSize(size_t size, int seed = 0) {
    // At 8 bits and 32 pixels wide, a row is 32 bytes. With a 40-byte header and 2 table entries
    // of 4 bytes, the header and table take 48. For example, 1200 bytes give 36 rows exactly, and
    // 1201 gives 36 rows plus one zero byte added by the resize.
    std::vector<uint8_t> image = MakeTestImage(32, static_cast<int>((size - 48) / 32), 8, 2, seed);
    image.resize(size);
    return image;
}

CMemBlock BlockOf(const std::vector<uint8_t>& bytes) {
    CMemBlock block;
    block.Alloc(bytes.size());
    std::memcpy(block.Lock(), bytes.data(), bytes.size());
    return block;
}

TEST_F(PictureTest, SendSplitsIntoPartsOf400Bytes) {
    struct {
        size_t size;
        std::vector<size_t> parts;
    } const cases[] = {{1200, {400, 400, 400}}, {1201, {400, 400, 400, 1}}};
    // 1200 bytes split into three full parts. 1201 bytes need a fourth part of 1 byte.
    for (const auto& c : cases) {
        net.sent.clear();
        std::vector<uint8_t> image = ImageOfSize(c.size);
        CBM picture(BlockOf(image));
        ASSERT_TRUE(picture.HasImage());
        picture.Send(2, kStart, kPart);
        ASSERT_EQ(net.sent.size(), c.parts.size() + 1);
        EXPECT_EQ(net.sent[0].player, 2);
        // The start record carries the width and height as 5 digits each, then the byte count as
        // 10 digits. For 1200 bytes that is "00032", "00036" and "0000001200".
        EXPECT_EQ(net.sent[0].record,
                  kStart + "00032" +
                      std::string(5 - std::to_string((c.size - 48) / 32).size(), '0') +
                      std::to_string((c.size - 48) / 32) + "000000" + std::to_string(c.size));
        for (size_t p = 0; p < c.parts.size(); ++p) {
            // Each part record carries its index as 8 digits and its length as 4, followed by that
            // many raw image bytes taken from offset index x 400.
            const std::string& record = net.sent[p + 1].record;
            std::string field = FormatText("%08zu%04zu", p, c.parts[p]);
            EXPECT_EQ(record.substr(0, kPart.size() + 12), kPart + field);
            EXPECT_EQ(record.substr(kPart.size() + 12),
                      std::string(image.begin() + p * 400, image.begin() + p * 400 + c.parts[p]));
        }
    }
}

TEST_F(PictureTest, EmptyPictureSendsOnlyAZeroStart) {
    // An empty picture sends only a start record with zero size and no parts.
    CBM().Send(-1, kStart, kPart);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.sent[0].player, -1);
    EXPECT_EQ(net.sent[0].record, kStart + "0000000000" + "0000000000");
}

TEST_F(PictureTest, SentPictureIsReceivedWhole) {
    std::vector<uint8_t> image = ImageOfSize(1201, 9);
    CBM(BlockOf(image)).Send(-1, kStart, kPart);
    CBM received;
    // A start is accepted but holds no image until every part has arrived.
    ASSERT_EQ(received.ReceiveStart(std::string_view(net.sent[0].record).substr(kStart.size())), 1);
    EXPECT_FALSE(received.HasImage());
    int results = 0;
    // Only the part that completes the image returns 1, so the results add up to exactly 1.
    for (size_t i = 1; i < net.sent.size(); ++i) {
        results += received.ReceivePart(std::string_view(net.sent[i].record).substr(kPart.size()));
    }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Bytes(received.GetImage()), image);
    EXPECT_TRUE(received.HasPalette());
}

std::string PartText(int part, int length, const std::string& bytes) {
    char field[32];
    std::snprintf(field, sizeof field, "%08d%04d", part, length);
    return field + bytes;
}

// The refused starts have a zero size, an oversized size, a negative size, no size field, and a
// size of 6554665.
TEST_F(PictureTest, BadStartsAndPartsAreIgnored) {
    CBM picture;
    for (const char* start : {"00010000100000000000", "00010000109999999999",
                              "0001000010-000000001", "0001000010", "00010000100006554665"}) {
        EXPECT_EQ(picture.ReceiveStart(start), 0) << start;
    }
    // A part with no start before it.
    EXPECT_EQ(picture.ReceivePart(PartText(0, 1, "x")), 0);

    std::vector<uint8_t> image = ImageOfSize(848);
    // The start announces 32 x 25 at 848 bytes, which is 48 + 25 x 32, so the parts must fill
    // exactly 848 bytes.
    ASSERT_EQ(picture.ReceiveStart("00032000250000000848"), 1);
    std::string first(image.begin(), image.begin() + 400);
    // Each part starts with its 8-digit index and 4-digit length, followed by the bytes. Part 2
    // with 49 bytes would end at 849, one byte past the 848-byte block.
    const std::string bad[] = {
        PartText(0, 401, first + "x"),           // longer than a part
        PartText(0, -1, first),                  // negative length
        PartText(0, 0, first),                   // empty
        PartText(0, 400, first.substr(0, 399)),  // more than the record holds
        PartText(-1, 400, first),                // negative part
        PartText(2, 49, std::string(49, 'x')),   // past the end of the block
        PartText(99999999, 400, first),          // offset beyond 32 bits
        PartText(0, 4, "").substr(0, 6),         // fields cut short
    };
    // The refused parts leave the transfer open, so the good parts below still put the image
    // together.
    for (const auto& part : bad) EXPECT_EQ(picture.ReceivePart(part), 0);
    // Part 0 and part 1 are accepted but return 0 because the image is not complete yet. The
    // 48-byte part 2 completes it and returns 1.
    EXPECT_EQ(picture.ReceivePart(PartText(0, 400, first)), 0);
    EXPECT_EQ(picture.ReceivePart(
                  PartText(1, 400, std::string(image.begin() + 400, image.begin() + 800))),
              0);
    EXPECT_EQ(picture.ReceivePart(PartText(2, 48, std::string(image.begin() + 800, image.end()))),
              1);
    EXPECT_EQ(Bytes(picture.GetImage()), image);
}

TEST_F(PictureTest, DamagedPictureIsRefusedWhenItsLastPartArrives) {
    std::vector<uint8_t> image = ImageOfSize(400);
    // Offset 32 is the colours-used field. 60000 cannot fit an 8-bit table, so the finished image
    // fails the header checks.
    Put32(image, 32, 60000);  // colours used
    CBM picture;
    ASSERT_EQ(picture.ReceiveStart("00032000110000000400"), 1);
    // Only when the last part arrives are the header checks run on the whole image. The refusal
    // leaves the picture with no image.
    EXPECT_EQ(picture.ReceivePart(PartText(0, 400, std::string(image.begin(), image.end()))), 0);
    EXPECT_FALSE(picture.HasImage());
}

}  // namespace

}  // namespace bm_test
