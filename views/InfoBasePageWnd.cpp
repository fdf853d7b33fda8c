/*
 * A page asks for no fixed room unless it overrides ContentSize, and a click first hands the
 * keyboard to its scroller.
 */
#include "views/InfoBasePageWnd.h"

#include "views/PageScrollWnd.h"

CSize CInfoBasePageWnd::ContentSize(int /*width*/) const {
    return CSize(0, 0);
}

void CInfoBasePageWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (CPageScrollWnd* scroller = CPageScrollWnd::Of(*this)) scroller->TakeKeyboard();
    CWnd::OnLButtonDown(flags, point);
}
