/*
 * Animates a logo by stepping a frame counter on a timer and repainting it. The bitmap is a
 * vertical strip of cells: cell 0 is a mask and each later cell is one frame. Every paint blends
 * the mask and the current frame off screen over the button-face colour, then copies the result to
 * the centre of the client. SetInterval restarts the animation from frame 0, and destroying the
 * window stops the timer.
 */
#include "judge/LogoMarkWnd.h"

#include "judge/ArboApp.h"
#include "model/PictureCatalog.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

void CLogoMarkWnd::SetInterval(UINT ms) {
    KillTimer(kTimer);
    // Restarting at frame 0 means a new interval always begins the cycle from the first picture.
    m_frame = 0;
    SetDisplayTimer(kTimer, ms);
}

void CLogoMarkWnd::OnTimer(UINT_PTR id) {
    if (id != kTimer) {
        CWnd::OnTimer(id);
        return;
    }
    m_frame = (m_frame + 1) % kFrames;
    // FALSE skips the erase, since DrawFrame covers the whole client itself.
    Invalidate(FALSE);
}

void CLogoMarkWnd::DrawFrame(CDC& dc, int frame, int width, int height) {
    CArboApp* app = CArboApp::Get();
    CBitmap* logo = app ? app->GetBitmap(CPictureCatalog::kLogo) : nullptr;
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    // Without the logo bitmap, or with a negative frame, the pane shows only the face colour.
    if (!logo || frame < 0) return;
    const CSize cell = app->GetCellSize(CPictureCatalog::kLogo);
    // The cell is put together off screen: the mask cut out of the face
    // colour, then the frame's picture laid in.
    CDC source, target;
    CBitmap composed;
    if (!source.CreateCompatibleDC(&dc) || !target.CreateCompatibleDC(&dc) ||
        !composed.CreateBitmap(cell.cx, cell.cy)) {
        return;
    }
    CBitmap* oldSource = source.SelectObject(logo);
    CBitmap* oldTarget = target.SelectObject(&composed);
    target.FillSolidRect(0, 0, cell.cx, cell.cy, GetSysColor(COLOR_BTNFACE));
    // The AND with cell 0 keeps the face colour where the mask is light and clears it where it is
    // dark. The OR then adds the frame, read from row frame + 1. For example, with 32-pixel cells,
    // frame 2 is read from y = 96.
    target.BitBlt(0, 0, cell.cx, cell.cy, &source, 0, 0, SRCAND);
    target.BitBlt(0, 0, cell.cx, cell.cy, &source, 0, cell.cy * (frame + 1), SRCPAINT);
    dc.BitBlt((width - cell.cx) / 2, (height - cell.cy) / 2, cell.cx, cell.cy, &target, 0, 0,
              SRCCOPY);
    target.SelectObject(oldTarget);
    source.SelectObject(oldSource);
}

void CLogoMarkWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawFrame(dc, m_frame, client.Width(), client.Height());
}

BOOL CLogoMarkWnd::OnEraseBkgnd(CDC* dc) {
    (void)dc;
    // Returning TRUE without erasing avoids flicker, because DrawFrame fills the whole client on
    // each paint.
    return TRUE;
}

void CLogoMarkWnd::OnDestroy() {
    KillTimer(kTimer);
    CWnd::OnDestroy();
}

}  // namespace judge
