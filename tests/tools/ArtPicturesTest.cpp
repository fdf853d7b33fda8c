/*
 * Tests the generator of isometric art. CArtCatalog::Draw returns four pictures for a kind, a
 * footprint and a seed; picture i is checked against CIsoView(i, w, h) for hotspot and size, land
 * tiles must be exact diamonds, and equal seeds must give equal bytes. CArtCatalog::ApplyToType
 * then copies the pictures into a CBD type as an 8-bit image, a mask and one view record per
 * picture, and that type must survive a store and load through CArchive. One palette, built on
 * first use, serves every draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "model/BD.h"
#include "model/DibHeader.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"
#include "tools/mkdata/ArtCatalog.h"
#include "tools/mkdata/IsoView.h"

namespace art_pictures_test {

namespace {

// A function-local static, so every test draws with the same palette object, built on the first
// call.
const CGamePalette& Palette() {
    static const CGamePalette palette;
    return palette;
}

// Two pictures match only if hotspot, size and every palette index agree; comparing Pixels() alone
// could pass two equal buffers of different width and height.
bool SamePixels(const SPicture& a, const SPicture& b) {
    return a.hotspotX == b.hotspotX && a.hotspotY == b.hotspotY &&
           a.image.Width() == b.image.Width() && a.image.Height() == b.image.Height() &&
           a.image.Pixels() == b.image.Pixels();
}

// Adds one for each pixel the canvas marks as covered; uncovered pixels are the transparent part
// that the mask later hides.
int CoveredCount(const CCanvas& c) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) n += c.IsCovered(x, y);
    return n;
}

// Every picture lines up with its footprint the way the view places it: the
// hotspot is the far corner cell's reference point (the lowest corner of the
// footprint), the picture is exactly as wide as the footprint's diamond and
// nothing hangs below the reference point.
void ExpectFitsFootprint(const std::vector<SPicture>& pictures, int w, int h, const char* name) {
    // Exactly four pictures are required before indexing; the ASSERT ends this helper, not the
    // calling test, when the count is wrong.
    ASSERT_EQ(pictures.size(), 4u) << name;
    for (int i = 0; i < 4; ++i) {
        // The view for picture i gives the footprint's extent along columns and rows in that
        // picture, which need not be w and h in that order.
        CIsoView view(i, w, h);
        const SPicture& p = pictures[i];
        SCOPED_TRACE(testing::Message() << name << " " << w << "x" << h << " picture " << i);
        // The hotspot sits kColumnDx pixels per column in from the left edge, so the footprint's
        // column edge runs from x = 0 to the hotspot.
        EXPECT_EQ(p.hotspotX, CIsoView::kColumnDx * view.ViewWidth());
        // Width is the column edge plus the row edge: the diamond of the footprint fills the
        // picture from side to side with no margin.
        EXPECT_EQ(p.image.Width(),
                  CIsoView::kColumnDx * view.ViewWidth() + CIsoView::kRowDx * view.ViewHeight());
        // Height equals hotspotY, so the reference point is on the bottom row and nothing is drawn
        // below it.
        EXPECT_EQ(p.image.Height(), p.hotspotY);
        // The hotspot must be at least as low as the footprint diamond's full height; anything
        // taller rises above the diamond.
        EXPECT_GE(p.hotspotY,
                  CIsoView::kColumnDy * view.ViewWidth() + CIsoView::kRowDy * view.ViewHeight());
        // Each side is capped by CDibHeader::kMaxSide, so the picture can be written out as one
        // bitmap.
        EXPECT_LE(p.image.Height(), CDibHeader::kMaxSide);
        // A picture with no covered pixel would pass every size check while showing nothing.
        EXPECT_GT(CoveredCount(p.image), 0);
    }
}

TEST(ArtPictures, EveryKindFitsItsFootprintInAllFourPictures) {
    // Every kind is drawn at the footprint its catalog entry gives, with seed 0.
    for (int k = 0; k < CArtCatalog::kKindCount; ++k) {
        const CArtCatalog::SInfo& info = CArtCatalog::Info(static_cast<EArtKind>(k));
        ExpectFitsFootprint(CArtCatalog::Draw(info.kind, info.width, info.height, 0, Palette()),
                            info.width, info.height, info.name);
    }
}

TEST(ArtPictures, BuildingsAdaptToEveryFootprint) {
    const EArtKind kinds[] = {EArtKind::Office,          EArtKind::House,  EArtKind::Mall,
                              EArtKind::FootballStadium, EArtKind::Bridge, EArtKind::TwinTowers};
    // Square and non-square footprints, both wider and taller, so a swap of width and height in
    // any view would break the width check.
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 3}, {3, 2}, {1, 3}};
    for (EArtKind kind : kinds)
        for (const auto& size : sizes)
            ExpectFitsFootprint(CArtCatalog::Draw(kind, size[0], size[1], 3, Palette()), size[0],
                                size[1], CArtCatalog::Info(kind).name);
    // A width of 4 or a height of 0 is refused with std::invalid_argument rather than drawn.
    EXPECT_THROW(CArtCatalog::Draw(EArtKind::Office, 4, 1, 0, Palette()), std::invalid_argument);
    EXPECT_THROW(CArtCatalog::Draw(EArtKind::Office, 1, 0, 0, Palette()), std::invalid_argument);
}

// Land tiles cover exactly their cell's top face: sampled at pixel centres,
// neighbouring tiles then neither overlap nor leave gaps.
TEST(ArtPictures, LandTilesCoverExactlyTheirCell) {
    for (int k = 0; k < CArtCatalog::kKindCount; ++k) {
        EArtKind kind = static_cast<EArtKind>(k);
        const CArtCatalog::SInfo& info = CArtCatalog::Info(kind);
        // Only land kinds are tiles; Forest, Rock and Side are land kinds left out of this
        // exact-diamond check.
        if (!info.land || kind == EArtKind::Forest || kind == EArtKind::Rock ||
            kind == EArtKind::Side)
            continue;
        for (const SPicture& p : CArtCatalog::Draw(kind, 1, 1, 0, Palette())) {
            // A tile is exactly one cell wide and tall, whatever the kind.
            ASSERT_EQ(p.image.Width(), CIsoView::kTileWidth) << info.name;
            ASSERT_EQ(p.image.Height(), CIsoView::kTileHeight) << info.name;
            for (int y = 0; y < p.image.Height(); ++y) {
                for (int x = 0; x < p.image.Width(); ++x) {
                    // u is the pixel centre's diamond distance from the tile centre (32, 16) with
                    // half-axes 32 and 16; u < 1 is inside. For pixel (1, 15): 30.5/32 + 0.5/16 =
                    // 0.984, covered; for (0, 15): 31.5/32 + 0.5/16 = 1.016, not covered.
                    double u = std::fabs(x + 0.5 - 32.0) / 32.0 + std::fabs(y + 0.5 - 16.0) / 16.0;
                    EXPECT_EQ(p.image.IsCovered(x, y), u < 1.0)
                        << info.name << " " << x << "," << y;
                }
            }
            // A diamond inscribed in its box covers half the box, so the count must be exactly
            // width times height over two.
            EXPECT_EQ(CoveredCount(p.image), CIsoView::kTileWidth * CIsoView::kTileHeight / 2);
        }
    }
}

TEST(ArtPictures, SameSeedSameBytesOtherVariantOtherPicture) {
    // Seeds 5 and 6 are the variants compared; one land kind, one building and two kinds tied to
    // events.
    for (EArtKind kind : {EArtKind::Meadow, EArtKind::House, EArtKind::Fire, EArtKind::Rubble}) {
        std::vector<SPicture> a = CArtCatalog::Draw(kind, 1, 1, 5, Palette());
        std::vector<SPicture> b = CArtCatalog::Draw(kind, 1, 1, 5, Palette());
        std::vector<SPicture> c = CArtCatalog::Draw(kind, 1, 1, 6, Palette());
        bool anyDifferent = false;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(SamePixels(a[i], b[i])) << CArtCatalog::Info(kind).name;
            // The other seed need change only one of the four pictures, not each of them.
            anyDifferent = anyDifferent || !SamePixels(a[i], c[i]);
        }
        EXPECT_TRUE(anyDifferent) << CArtCatalog::Info(kind).name;
    }
}

TEST(ArtPictures, TypeGetsImageMaskAndViewRecordPerPicture) {
    CBD type;
    type.SetSize(2, 1);
    // A 2x1 shop, so the view records differ between pictures in which the footprint lies along
    // columns and along rows.
    std::vector<SPicture> pictures = CArtCatalog::Draw(EArtKind::Shop, 2, 1, 0, Palette());
    CArtCatalog::ApplyToType(type, pictures);
    for (int i = 0; i < 4; ++i) {
        const SPicture& p = pictures[i];
        // The view value of picture i is i + 1.
        EXPECT_EQ(type.GetViewValueA(i), i + 1);
        EXPECT_EQ(type.GetViewOffset(i), (CBD::SViewPoint{p.hotspotX, p.hotspotY}));
        EXPECT_EQ(type.GetViewExtent(i), (CBD::SViewPoint{p.image.Width(), p.image.Height()}));
        const CBM& image = type.GetFirstPicture(i);
        const CBM& mask = type.GetSecondPicture(i);
        ASSERT_TRUE(image.HasImage());
        ASSERT_TRUE(mask.HasImage());
        EXPECT_EQ(image.GetWidth(), p.image.Width());
        EXPECT_EQ(mask.GetHeight(), p.image.Height());
        EXPECT_EQ(image.GetPaletteColors().size(), 256u);
        // The mask palette's index 0 is black and index 255 is white, so mask bits are either
        // fully off or fully on.
        EXPECT_EQ(mask.GetPaletteColors()[0], 0u);
        EXPECT_EQ(mask.GetPaletteColors()[255], 0xFFFFFFu);
        // Bottom-up rows: pixel (x, y) of the picture is row height - 1 - y.
        std::optional<CDibHeader> header =
            CDibHeader::Read(mask.GetImage().Lock(), mask.GetImage().Size());
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->bitCount, 8);
        // Both bitmaps are read at the offset and stride taken from the mask's header, so this
        // check holds only while image and mask share one layout.
        const uint8_t* maskBits = mask.GetImage().Lock() + header->GetBitsOffset();
        const uint8_t* imageBits = image.GetImage().Lock() + header->GetBitsOffset();
        size_t stride = header->GetStride();
        for (int y = 0; y < p.image.Height(); ++y) {
            for (int x = 0; x < p.image.Width(); ++x) {
                // For a picture 10 rows high, y = 0 reads row 9, at 9 * stride + x.
                size_t at = (p.image.Height() - 1 - y) * stride + x;
                bool covered = p.image.IsCovered(x, y);
                // Covered pixels are 255 in the mask and uncovered ones 0, with nothing between.
                ASSERT_EQ(maskBits[at], covered ? 255 : 0) << x << "," << y;
                // Where the mask is 0 the image is zeroed as well, so only covered pixels carry
                // the picture's colour index.
                ASSERT_EQ(imageBits[at], covered ? p.image.Index(x, y) : 0) << x << "," << y;
            }
        }
    }
}

TEST(ArtPictures, TypeWithPicturesStoresAndLoadsAgain) {
    CBD type;
    // A type code is set so the stored record is a complete type, not an empty one.
    type.SetTypeCode(55);
    CArtCatalog::ApplyToType(type, CArtCatalog::Draw(EArtKind::Cottage, 1, 1, 0, Palette()));
    CMemoryStream stream;
    {
        CArchive ar(stream, CArchive::store);
        // The block ends here, destroying the storing archive before the stream's bytes are copied
        // into the loading stream.
        type.Serialize(ar);
    }
    CMemoryStream input(stream.Bytes());
    CArchive ar(input, CArchive::load);
    CBD loaded;
    loaded.Serialize(ar);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(loaded.GetFirstPicture(i).HasImage());
        EXPECT_EQ(loaded.GetViewExtent(i), type.GetViewExtent(i));
        // Mask sizes are compared in bytes, so the second picture of each view comes back whole,
        // not only the first.
        EXPECT_EQ(loaded.GetSecondPicture(i).GetImage().Size(),
                  type.GetSecondPicture(i).GetImage().Size());
    }
}

TEST(ArtPictures, KindsAreFoundByTheirNames) {
    for (int k = 0; k < CArtCatalog::kKindCount; ++k) {
        const CArtCatalog::SInfo& info = CArtCatalog::Info(static_cast<EArtKind>(k));
        // Each catalog name leads back to its own kind.
        EXPECT_EQ(CArtCatalog::Find(info.name), info.kind);
    }
    // An unknown name gives an empty optional instead of throwing.
    EXPECT_FALSE(CArtCatalog::Find("castle").has_value());
}

}  // namespace

}  // namespace art_pictures_test
