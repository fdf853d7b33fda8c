#pragma once
// What the company pages of the information window share: the company
// their pages frame shows, the active game document and the application's
// layout cell, and painting a whole page off screen so that its many texts
// never flicker.

#include <functional>

#include "platform/gfx/Size.h"

class CDC;
class CEnterprise;
class CVDoc;
class CWnd;

class CInfoDrawFrameWnd;

namespace InfoPage {

// The pages frame a page is shown in (its parent, or further up where a
// scroller holds the page); nullptr outside one.
CInfoDrawFrameWnd* PagesFrame(const CWnd& page);
// The shown company of the page's pages frame; -1 when none is shown or
// the page is in no pages frame.
int ShownCompanyIndex(const CWnd& page);
// The document of the running game; nullptr while none.
CVDoc* Document();
// The shown company's record; nullptr when none is shown or it is not in
// the document.
const CEnterprise* ShownCompany(const CWnd& page);
// The application's character cell (width, height) that page positions
// are multiples of.
CSize LayoutCell();

// The company title at the top left of the titled pages: the colour mark,
// the company's name and below it the president's, in kTitleCells cells or
// wider when a name needs more.
constexpr int kTitleCells = 24;
// The x from which a text beside the company's title may start:
// kTitleCells cells, or half a cell after a title that needs more.
int TitleEnd(CDC& dc, const CEnterprise& company);
// Draws the company's title, wide enough for its names. Drawn after the
// texts beside it, whose filled backgrounds would cover a long title's end.
void DrawTitle(CDC& dc, const CEnterprise& company);

// Draws into a width x height bitmap filled with the button face, with the
// application's palette and message font selected, the button face as
// background colour and a transparent text background, then copies it onto
// dc at the origin in one piece. Nothing is drawn when the bitmap cannot be
// made.
void PaintOffScreen(CDC& dc, int width, int height, const std::function<void(CDC&)>& draw);
// The same drawing set-up directly on dc, for pictures of a page.
void PrepareContext(CDC& dc, int width, int height);
// What `measure` finds on a context with that set-up; (0, 0) when no
// context can be made.
CSize Measure(const std::function<CSize(CDC&)>& measure);

}  // namespace InfoPage
