#pragma once
// An up-down control: two arrow buttons, usually beside an edit field (its
// buddy). A click on an arrow sends UDN_DELTAPOS through WM_NOTIFY with the
// position and the step (+1 towards the upper end of the range, -1 towards
// the lower); a nonzero answer keeps the position, zero lets it move (kept
// within the range unless UDS_WRAP). With UDS_SETBUDDYINT the new position
// is written into the buddy as a number. The default range is 100 (lower)
// to 0 (upper), so the up arrow steps the position down, as the common
// control does; parents that edit the buddy themselves subtract the step.
// A click leaves the focus where it was (in the buddy); each press steps,
// the second of a double click too, and an arrow held down steps again and
// again (CAutoRepeat) while the pointer stays on it, until the release or
// until the control loses the mouse.

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;

constexpr UINT UDN_FIRST = static_cast<UINT>(-721);
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The edit the control works with. UDS_AUTOBUDDY takes the sibling
    // created just before the control when none was set.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;

    // A click on the upper (true) or lower arrow, as the mouse gives it.
    void Step(bool up);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;

private:
    CRect ArrowRect(bool up) const;
    // Whether an arrow is held and the pointer is on it.
    bool OnHeldArrow() const;
    void EndHold();
    CWnd* AutoBuddy() const;
};
