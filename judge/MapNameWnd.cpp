/*
 * Shows the name of the area the view shows, on a resizable child strip of the map frame in the
 * application's font number 2. ComputeDefaultSize measures every area name and stores the size,
 * and RestoreDefaultSize applies it at the parent's bottom-left; the menu's default-size command
 * calls RestoreDefaultSize again. Dragging goes through CMapChildDrag: a press begins it, moves
 * follow it, a release ends it, and losing the capture cancels it.
 */
#include "judge/MapNameWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "model/DrawingHelpers.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

constexpr int kMargin = 10;

}  // namespace

bool CMapNameWnd::CreateStrip(CWnd* parent, UINT id) {
    return CreateEx(0, CArboApp::kFaceClass, "",
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_THICKFRAME, CRect(0, 0, 0, 0),
                    parent, id) != FALSE;
}

// Without the application, the document or a memory DC, the widest name stays 0 by 0, so only the
// edges and the margin remain. Example: names up to 120 by 16 with edges of 2 give 120 + 4 + 10 =
// 134 wide and 16 + 4 + 10 = 30 tall.
CSize CMapNameWnd::ComputeDefaultSize() {
    CArboApp* app = CArboApp::Get();
    CSize widest(0, 0);
    CDC dc;
    if (app && m_doc && dc.CreateCompatibleDC(nullptr)) {
        CFont* old = dc.SelectObject(app->GetFont(2));
        for (int a = 0; a < m_doc->GetMap().GetAreaCount(); ++a) {
            const CSize size = dc.GetTextExtent(m_doc->GetAreaName(a));
            widest.cx = std::max(widest.cx, size.cx);
            widest.cy = std::max(widest.cy, size.cy);
        }
        dc.SelectObject(old);
    }
    CSize size(widest.cx + 2 * GetSystemMetrics(SM_CXEDGE) + kMargin,
               widest.cy + 2 * GetSystemMetrics(SM_CYEDGE) + kMargin);
    if (CWnd* parent = IsWindow() ? GetParent() : nullptr) {
        CRect client;
        parent->GetClientRect(&client);
        size.cx = std::min<int>(size.cx, client.Width());
        size.cy = std::min<int>(size.cy, client.Height());
    }
    // Stored before the move, because RestoreDefaultSize reads m_defaultSize.
    m_defaultSize = size;
    RestoreDefaultSize();
    return size;
}

void CMapNameWnd::RestoreDefaultSize() {
    CWnd* parent = IsWindow() ? GetParent() : nullptr;
    if (!parent) return;
    CRect client;
    parent->GetClientRect(&client);
    // Example: a client 300 high and a strip 30 high put the top at 270; a strip taller than the
    // client sits at 0.
    MoveWindow(0, std::max<int>(0, client.Height() - m_defaultSize.cy), m_defaultSize.cx,
               m_defaultSize.cy, TRUE);
}

void CMapNameWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawName(dc, client.Width(), client.Height());
}

void CMapNameWnd::DrawName(CDC& dc, int width, int height) {
    // The face colour is filled before the checks, so without a document or view the strip is
    // blank rather than left unpainted.
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    CArboApp* app = CArboApp::Get();
    if (!app || !m_doc || !m_view) return;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CFont* old = dc.SelectObject(app->GetFont(2));
    const std::string name = m_doc->GetAreaName(m_view->GetShownArea());
    DrawTextInRect(dc, name.c_str(), CRect(0, 0, width, height), 1, FALSE, 0, -1);
    dc.SelectObject(old);
}

void CMapNameWnd::OnLButtonDown(UINT flags, CPoint point) {
    (void)flags;
    m_drag.Begin(*this, point);
}

void CMapNameWnd::OnLButtonUp(UINT flags, CPoint point) {
    (void)flags;
    m_drag.End(*this, point);
}

void CMapNameWnd::OnMouseMove(UINT flags, CPoint point) {
    (void)flags;
    m_drag.Move(*this, point);
}

// A drag that loses the mouse before its release leaves the strip where it
// was.
void CMapNameWnd::OnCaptureChanged(CWnd* newCapture) {
    m_drag.Cancel();
    CWnd::OnCaptureChanged(newCapture);
}

void CMapNameWnd::OnRButtonUp(UINT flags, CPoint point) {
    (void)flags;
    CMapChildDrag::ShowMenu(*this, point);
}

BOOL CMapNameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == CMapChildDrag::kDefaultSizeCommand) {
        RestoreDefaultSize();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CMapNameWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
    CWnd::OnGetMinMaxInfo(info);
    // Keeps a resize through the thick frame from shrinking the strip below 20 by 5 pixels.
    if (info) info->ptMinTrackSize = {20, 5};
}

}  // namespace judge
