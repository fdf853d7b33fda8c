/*
 * Sizes a list row to fit both its text and the row-mark pictures, and draws the marks at fixed
 * unit offsets.
 */
#include "network/shared/NetworkRowMarks.h"

#include <algorithm>

#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"

namespace {

constexpr int kSelectedMark = 0;

}  // namespace

int CNetworkRowMarks::RowHeight(const CPictureStrips* strips, int textHeight) {
    const int marks = strips ? strips->GetCellSize(CPictureCatalog::kRowMarks).cy : 0;
    return std::max({textHeight, marks, 1});
}

void CNetworkRowMarks::Draw(CDC& dc, const CPictureStrips& strips, int u, int middle,
                            bool selected, EState state) {
    if (selected) strips.DrawRowMark(dc, kSelectedMark, u * 3 / 2, middle, TRUE);
    // The state's value is the picture index (busy 1, absent 2); kNone draws nothing.
    if (state != kNone) strips.DrawRowMark(dc, state, u * 9 / 2, middle, TRUE);
}
