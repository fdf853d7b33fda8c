/*
 * Carries one drag of a child window by the mouse. Begin records the press and the window's
 * rectangle and captures the mouse. Move redraws the frame at the rectangle that Target computes.
 * End or Cancel take the frame away, and End then moves the window there. Target and KeptInside
 * keep the result inside the parent's client area.
 */
#include "judge/MapChildDrag.h"

#include <algorithm>

#include "judge/SunkenFrame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

namespace judge {

void CMapChildDrag::Begin(CWnd& wnd, CPoint point) {
    CWnd* parent = wnd.GetParent();
    if (!parent) return;
    m_dragging = true;
    m_start = point;
    wnd.ClientToScreen(&m_start);
    wnd.GetWindowRect(&m_startRect);
    // DrawSunkenFrame takes the frame to draw first and the frame drawn last second, as Begin and
    // Cancel use it; m_frame keeps the drawn frame in screen coordinates for that.
    m_frame = m_startRect;
    parent->ScreenToClient(&m_startRect);
    wnd.SetCapture();
    DrawSunkenFrame(&m_frame, nullptr);
}

CRect CMapChildDrag::Target(CWnd& wnd, CPoint point) const {
    CPoint end = point;
    wnd.ClientToScreen(&end);
    CRect rect = m_startRect;
    rect.OffsetRect(end.x - m_start.x, end.y - m_start.y);
    CRect client;
    if (CWnd* parent = wnd.GetParent()) parent->GetClientRect(&client);
    return KeptInside(rect, client.Size());
}

void CMapChildDrag::Move(CWnd& wnd, CPoint point) {
    CWnd* parent = wnd.GetParent();
    if (!m_dragging || !parent) return;
    CRect frame = Target(wnd, point);
    parent->ClientToScreen(&frame);
    if (frame == m_frame) return;
    DrawSunkenFrame(&frame, &m_frame);
    m_frame = frame;
}

void CMapChildDrag::End(CWnd& wnd, CPoint point) {
    if (!m_dragging) return;
    // Cancel comes before ReleaseCapture because losing the capture can call Cancel again; with
    // m_dragging already false, that second call leaves the frame alone instead of drawing it
    // back.
    Cancel();
    CWnd::ReleaseCapture();
    if (wnd.GetParent()) wnd.MoveWindow(Target(wnd, point), TRUE);
}

void CMapChildDrag::Cancel() {
    if (!m_dragging) return;
    m_dragging = false;
    DrawSunkenFrame(nullptr, &m_frame);
}

CRect CMapChildDrag::KeptInside(const CRect& rect, CSize parent) {
    // Example: left 90 and width 30 in a parent 100 wide gives min(90, 70) = 70. A rectangle wider
    // than its parent is put at 0.
    const int x = std::max(0, std::min<int>(rect.left, parent.cx - rect.Width()));
    const int y = std::max(0, std::min<int>(rect.top, parent.cy - rect.Height()));
    return CRect(x, y, x + rect.Width(), y + rect.Height());
}

void CMapChildDrag::ShowMenu(CWnd& wnd, CPoint point) {
    // Not in the middle of a drag or of a press on a target: the menu would
    // take the mouse from it, and the left button's release would find
    // nothing under way.
    if (CWnd::GetCapture() == &wnd) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(MF_STRING, kDefaultSizeCommand, kDefaultSizeText);
    wnd.ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &wnd);
}

}  // namespace judge
