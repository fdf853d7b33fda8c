/*
 * Tests the face painter: CFacePainter::Draw returns a canvas for a seed, a sex and an age, and
 * DrawBlock the same face as picture data that CBM loads. The tests require a fixed size with no
 * transparent pixel, the same face for the same seed, and faces whose ages stay closer to one
 * another than to other persons' faces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/BM.h"
#include "tools/mkdata/FacePainter.h"

namespace face_painter_test {

namespace {

using ESex = CFacePainter::ESex;

const CGamePalette& Palette() {
    static const CGamePalette palette;
    return palette;
}

// Fraction of pixels whose palette index is equal in both canvases; b is read at a's indices, so
// both must be the same size.
double Similarity(const CCanvas& a, const CCanvas& b) {
    int same = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) same += a.Pixels()[i] == b.Pixels()[i];
    return static_cast<double>(same) / static_cast<double>(a.Pixels().size());
}

TEST(FacePainter, EveryFaceHasTheOneSizeAndIsFullyPainted) {
    // Three seeds, both sexes and every age, each drawn both as a canvas and as a picture.
    for (uint64_t seed : {0u, 1u, 77u})
        for (ESex sex : {ESex::Male, ESex::Female})
            for (int age = 0; age < CFacePainter::kAges; ++age) {
                CCanvas face = CFacePainter::Draw(seed, sex, age, Palette());
                ASSERT_EQ(face.Width(), CFacePainter::kWidth);
                ASSERT_EQ(face.Height(), CFacePainter::kHeight);
                for (int y = 0; y < face.Height(); ++y)
                    for (int x = 0; x < face.Width(); ++x) ASSERT_TRUE(face.IsCovered(x, y));
                CBM picture(CFacePainter::DrawBlock(seed, sex, age, Palette()));
                ASSERT_TRUE(picture.HasImage());
                EXPECT_EQ(picture.GetWidth(), CFacePainter::kWidth);
                EXPECT_EQ(picture.GetHeight(), CFacePainter::kHeight);
            }
}

TEST(FacePainter, SameSeedSameFace) {
    for (int age = 0; age < CFacePainter::kAges; ++age)
        EXPECT_EQ(CFacePainter::Draw(42, ESex::Female, age, Palette()).Pixels(),
                  CFacePainter::Draw(42, ESex::Female, age, Palette()).Pixels());
}

// Persons are told apart, and one person's three ages look more alike than
// two different persons do.
TEST(FacePainter, PersonsDifferAndAgesKeepTheirFeatures) {
    const int persons = 24;
    // One row per person, one canvas per age; odd seeds are female, even seeds male.
    std::vector<std::vector<CCanvas>> faces(persons);
    for (int p = 0; p < persons; ++p)
        for (int age = 0; age < CFacePainter::kAges; ++age)
            faces[p].push_back(CFacePainter::Draw(
                static_cast<uint64_t>(p), p % 2 ? ESex::Female : ESex::Male, age, Palette()));
    double samePerson = 0.0;
    double otherPersons = 0.0;
    int otherPairs = 0;
    for (int p = 0; p < persons; ++p) {
        // Consecutive ages of one person must not be drawn identically.
        EXPECT_NE(faces[p][0].Pixels(), faces[p][1].Pixels()) << p;
        EXPECT_NE(faces[p][1].Pixels(), faces[p][2].Pixels()) << p;
        samePerson += Similarity(faces[p][0], faces[p][1]);
        for (int q = p + 1; q < persons; ++q) {
            // Any two persons' youngest faces must share under 95 percent of their pixels.
            EXPECT_LT(Similarity(faces[p][0], faces[q][0]), 0.95) << p << " and " << q;
            otherPersons += Similarity(faces[p][0], faces[q][0]);
            ++otherPairs;
        }
    }
    // The mean similarity of a person's first two ages must beat the mean across the 276 pairs of
    // persons by more than 0.2; a mean of 0.70 against 0.45 passes, 0.60 against 0.45 fails.
    EXPECT_GT(samePerson / persons, otherPersons / otherPairs + 0.2);
}

}  // namespace

}  // namespace face_painter_test
