#pragma once
// The base of the company pages of the information window: each page reads
// the shown company from its pages frame and brings its windows up to date
// in Refresh; with no company shown a page does nothing. A page that needs
// more room than the pane gives says how much, and the pane scrolls it.

#include "platform/gfx/Size.h"
#include "platform/ui/Wnd.h"

class CInfoBasePageWnd : public CWnd {
public:
    virtual void Refresh() = 0;
    // The size in pixels the page needs to show everything when it is
    // `width` pixels wide; 0 in a direction in which it makes do with any
    // room (it scrolls there itself).
    virtual CSize ContentSize(int width) const;
    // Whether the page scrolls itself by the wheel (its rows).
    virtual bool TakesOwnWheel() const { return false; }

protected:
    // A click on a page gives the keyboard to the window that scrolls it,
    // so that the keys scroll it then.
    void OnLButtonDown(UINT flags, CPoint point) override;
};
