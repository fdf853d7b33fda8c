/*
 * Computes the position a scroll-bar code leads to. NextScrollPosition works from a bar's
 * SCROLLINFO. NextScrollRow serves lists moved by rows: it builds a SCROLLINFO whose last page
 * starts at the last row and reuses the same steps.
 */
#include "views/ScrollStep.h"

#include <algorithm>

int NextScrollPosition(const SCROLLINFO& info, UINT code, int thumbPos) {
    const int page = static_cast<int>(info.nPage);
    int next = info.nPos;
    switch (code) {
        case SB_LINEUP:
            next -= 1;
            break;
        case SB_LINEDOWN:
            next += 1;
            break;
        case SB_PAGEUP:
            next -= page;
            break;
        case SB_PAGEDOWN:
            next += page;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            next = thumbPos;
            break;
        case SB_TOP:
            next = 0;
            break;
        case SB_BOTTOM:
            next = info.nMax;
            break;
        // Codes not handled, such as SB_ENDSCROLL, return the position unchanged and unclamped.
        default:
            return info.nPos;
    }
    // The last position still fills a page, e.g. nMax 99 with page 10 gives 90, but never falls
    // below nMin.
    const int last = std::max(info.nMin, info.nMax - page + 1);
    return std::clamp(next, info.nMin, last);
}

int NextScrollRow(int first, int last, int page, UINT code, int thumbPos) {
    SCROLLINFO info{};
    info.nMin = 0;
    page = std::max(1, page);
    // A range whose last page starts at `last`.
    info.nMax = std::max(0, last) + page - 1;
    info.nPage = static_cast<UINT>(page);
    info.nPos = first;
    // SB_BOTTOM gives the last row at once, 0 at the least.
    if (code == SB_BOTTOM) return std::max(0, last);
    return NextScrollPosition(info, code, thumbPos);
}
