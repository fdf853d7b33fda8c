/*
 * Gives the company pages their shared lookups and drawing set-up. PagesFrame walks up the parent
 * chain to the first CInfoDrawFrameWnd, and ShownCompanyIndex and ShownCompany build on it,
 * together with the active document from the block host. The title helpers size the company title
 * from the mark strips' measurement, with a floor of kTitleCells layout cells. PrepareContext is
 * the common set-up that Measure applies to a screen-compatible memory context and PaintOffScreen
 * applies to a bitmap later copied to the target, before either calls the caller's function.
 */
#include "views/InfoPage.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/PictureStrips.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Palette.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/OwnerRow.h"

namespace InfoPage {

// The walk starts at the parent, not at the page itself, and stops at the first frame found going
// up, so a nearer frame wins over an outer one.
CInfoDrawFrameWnd* PagesFrame(const CWnd& page) {
    for (CWnd* wnd = page.GetParent(); wnd; wnd = wnd->GetParent())
        if (auto* frame = dynamic_cast<CInfoDrawFrameWnd*>(wnd)) return frame;
    return nullptr;
}

int ShownCompanyIndex(const CWnd& page) {
    const CInfoDrawFrameWnd* frame = PagesFrame(page);
    return frame ? frame->GetShownCompany() : -1;
}

CVDoc* Document() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetActiveDocument() : nullptr;
}

const CEnterprise* ShownCompany(const CWnd& page) {
    const int index = ShownCompanyIndex(page);
    CVDoc* doc = Document();
    // A negative index and a missing document each give nullptr without asking the document.
    return index >= 0 && doc ? doc->GetEnterprise(index) : nullptr;
}

CSize LayoutCell() {
    return OwnerRow::LayoutSize();
}

namespace {

CPictureStrips* MarkStrips() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetMarkStrips() : nullptr;
}

// The title's box width: kTitleCells cells or what its names need.
int TitleWidth(CDC& dc, const CEnterprise& company, int* needed) {
    CPictureStrips* strips = MarkStrips();
    *needed = strips ? strips->CompanyTitleWidth(dc, company, TRUE) : 0;
    // Example with a cell 8 wide: the floor is 24 × 8 = 192, so a title needing 150 gets 192 and
    // one needing 230 gets 230. Without strips, needed is 0 and the floor alone counts.
    return std::max(kTitleCells * LayoutCell().cx, *needed);
}

}  // namespace

int TitleEnd(CDC& dc, const CEnterprise& company) {
    int needed = 0;
    const int width = TitleWidth(dc, company, &needed);
    // needed < width means the floor won, so text may start right at the box's end (192 above).
    // Otherwise the names fill the box exactly and half a cell is added as a gap, giving 230 + 4 =
    // 234.
    return needed < width ? width : needed + LayoutCell().cx / 2;
}

void DrawTitle(CDC& dc, const CEnterprise& company) {
    CPictureStrips* strips = MarkStrips();
    if (!strips) return;
    int needed = 0;
    // The box is two layout cells high, one for each of the title's two name lines.
    strips->DrawCompanyTitle(dc, 0, 0, TitleWidth(dc, company, &needed), 2 * LayoutCell().cy,
                             company, TRUE);
}

void PrepareContext(CDC& dc, int width, int height) {
    IBlockHost* host = IBlockHost::Get();
    // The palette is selected as a background palette (FALSE) and then realized, so the colours
    // map before anything is drawn.
    if (host && host->GetPalette()) {
        dc.SelectPalette(host->GetPalette(), FALSE);
        dc.RealizePalette();
    }
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    if (fonts) dc.SelectObject(fonts->GetMessageFont());
    // Measure passes a zero size, so nothing is filled, but the font is still selected and text
    // extents match those of painting.
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
}

CSize Measure(const std::function<CSize(CDC&)>& measure) {
    CDC memory;
    // Passing nullptr makes the memory context compatible with the screen, since there is no
    // target context to match.
    if (!memory.CreateCompatibleDC(nullptr)) return CSize(0, 0);
    PrepareContext(memory, 0, 0);
    return measure(memory);
}

void PaintOffScreen(CDC& dc, int width, int height, const std::function<void(CDC&)>& draw) {
    // A non-positive size returns before any bitmap is made, and draw is not called.
    if (width <= 0 || height <= 0) return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, width, height))
        return;
    // The previous bitmap is kept so it can be selected back before the local bitmap is destroyed
    // at the end of the scope.
    CBitmap* previous = memory.SelectObject(&bitmap);
    PrepareContext(memory, width, height);
    draw(memory);
    dc.BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
}

}  // namespace InfoPage
