/*
 * Paints the picture for one of the four investment buttons. Draw first covers the whole canvas
 * with a vertical sky gradient and a ground strip along the bottom eight rows. It then picks the
 * scene by the entry's offset from the first investment id. The scene helpers use fixed
 * coordinates, mostly drawing a shape in ink first and then a fill one pixel smaller inside it, so
 * the ink shows as an outline.
 */
#include "tools/mkdata/InvestPainter.h"

#include "tools/mkdata/Strokes.h"

namespace {

const SRgb kInvestInk{28, 30, 42};
const SRgb kGround{96, 150, 84};
const SRgb kWall{214, 206, 184};
const SRgb kWindow{90, 150, 210};
const SRgb kCrane{236, 176, 40};
const SRgb kShield{52, 92, 178};
const SRgb kShieldLight{140, 180, 236};
const SRgb kFlame{232, 96, 36};
const SRgb kFlameCore{252, 210, 70};
const SRgb kHall{236, 236, 244};
const SRgb kRoof{176, 58, 62};
const SRgb kFlagA{220, 60, 60};
const SRgb kFlagB{60, 120, 210};
const SRgb kInvestGold{230, 190, 60};
const SRgb kGoldEdge{170, 130, 30};
const SRgb kBox{120, 92, 70};

void Sky(CCanvas& c) {
    const CCanvas::Shader sky =
        CStrokes::Gradient(0, c.Height() - 1, SRgb{226, 236, 248}, SRgb{196, 214, 234});
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.Plot(x, y, sky(x, y));
    c.FillRect(0, c.Height() - 8, c.Width(), 8, kGround);
}

void Building(CCanvas& c, int x, int y, int w, int h) {
    // The ink frame reaches one pixel beyond the wall on the left, right and top, but ends at the
    // wall's bottom row, so nothing is outlined under the building.
    c.FillRect(x - 1, y - 1, w + 2, h + 1, kInvestInk);
    c.FillRect(x, y, w, h, kWall);
    // Panes are 3x3, every 6 rows and 5 columns while they fit inside the wall. For the 14x22
    // building at (10,18) that gives rows 21, 27 and 33 and columns 12 and 17.
    for (int wy = y + 3; wy + 3 < y + h; wy += 6)
        for (int wx = x + 2; wx + 3 <= x + w - 1; wx += 5) c.FillRect(wx, wy, 3, 3, kWindow);
}

void CityProject(CCanvas& c) {
    Building(c, 10, 18, 14, 22);
    Building(c, 27, 10, 16, 30);
    Building(c, 46, 22, 12, 18);
    // The crane that builds the next one.
    c.FillRect(60, 6, 2, 34, kCrane);
    c.FillRect(44, 6, 22, 2, kCrane);
    c.DrawLine({50, 8}, {50, 16}, kInvestInk);
    c.FillRect(48, 16, 5, 3, kInvestInk);
}

void DisasterPrevention(CCanvas& c) {
    // The flame is drawn before the shield, so the shield covers the flame where they overlap near
    // x 38..40.
    c.FillEllipse(48, 26, 10, 14, kFlame);
    c.FillEllipse(48, 31, 5, 8, kFlameCore);
    c.FillPolygon({{16, 8}, {40, 8}, {40, 24}, {28, 42}, {16, 24}}, kInvestInk);
    c.FillPolygon({{18, 10}, {38, 10}, {38, 24}, {28, 39}, {18, 24}}, kShield);
    c.FillPolygon({{22, 13}, {28, 13}, {28, 34}, {21, 24}}, kShieldLight);
}

void ExpoPromotion(CCanvas& c) {
    c.FillRect(12, 24, 48, 16, kInvestInk);
    c.FillRect(13, 25, 46, 15, kHall);
    c.FillPolygon({{8, 25}, {36, 12}, {64, 25}}, kRoof);
    for (int x = 18; x < 58; x += 10) c.FillRect(x, 28, 4, 12, kWindow);
    for (int i = 0; i < 3; ++i) {
        const int x = 14 + i * 22;
        c.FillRect(x, 2, 1, 12, kInvestInk);
        c.FillRect(x + 1, 2, 9, 6, i == 1 ? kFlagB : kFlagA);
    }
}

void GovernorDonation(CCanvas& c) {
    c.FillRect(38, 18, 26, 22, kInvestInk);
    c.FillRect(39, 19, 24, 21, kBox);
    c.FillRect(44, 19, 14, 2, kInvestInk);
    c.FillRect(47, 10, 8, 10, kHall);
    // Coins go from the bottom up, each 4 pixels higher, so each later coin is drawn over the one
    // below it.
    for (int i = 0; i < 5; ++i)
        CStrokes::FlatDisc(c, 22, 36.0 - i * 4, 11, 4, kInvestInk, kInvestGold, kGoldEdge);
}

}  // namespace

void CInvestPainter::Draw(CCanvas& picture, const SPictureEntry& entry) {
    Sky(picture);
    // Offsets 0 to 2 pick a scene. Any other offset, including a negative one, draws the donation.
    switch (entry.id - CPictureCatalog::kInvestCityProject) {
        case 0:
            CityProject(picture);
            break;
        case 1:
            DisasterPrevention(picture);
            break;
        case 2:
            ExpoPromotion(picture);
            break;
        default:
            GovernorDonation(picture);
            break;
    }
}
