/*
 * Animates and paints the logo or the mark picture from the block host's mark strips.
 * StartAnimation arms a display timer. Each tick in OnTimer advances m_phase, wrapping at seven
 * logo phases or six mark frames, and repaints at once. OnPaint and DrawFrame choose DrawMark in
 * mark mode and DrawLogo otherwise. OnPaint builds the logo in a memory bitmap and copies it
 * whole, while the mark goes straight onto the window over the black that OnEraseBkgnd fills.
 * m_phase stays -1 until the first start, and nothing is painted while it is negative.
 */
#include "views/LogoMarkWnd.h"

#include <algorithm>

#include "model/PaletteScope.h"
#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

namespace {

CPictureStrips* Strips() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetMarkStrips() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- animation

void CLogoMarkWnd::StartAnimation(UINT periodMs) {
    m_period = periodMs;
    KillTimer(kTimer);
    SetDisplayTimer(kTimer, periodMs);
    m_animating = true;
    // The first tick moves on to phase 0.
    m_phase = kPhases - 1;
}

void CLogoMarkWnd::StopAnimation() {
    KillTimer(kTimer);
    m_animating = false;
}

void CLogoMarkWnd::StopAtLastFrame() {
    StopAnimation();
    // kLastFrame lies outside the 0..6 range the timer cycles through, so this frame appears only
    // after a stop.
    m_phase = kLastFrame;
    if (IsWindow()) Invalidate(TRUE);
}

void CLogoMarkWnd::OnTimer(UINT_PTR id) {
    if (id == kTimer) {
        // The mark animation has six frames, the logo seven phases.
        const int phases = m_markMode ? kMarkFrames : kPhases;
        // Example in logo mode: the phases run 5, 6, then 0, and a start sets 6, so the first tick
        // gives 0. In mark mode a start's 6 also wraps to 0, since 7 >= 6.
        m_phase = m_phase + 1 >= phases ? 0 : m_phase + 1;
        // Invalidating without erasing and then calling UpdateWindow paints the new frame at once
        // instead of waiting for an idle queue.
        Invalidate(FALSE);
        UpdateWindow();
    }
    CWnd::OnTimer(id);
}

void CLogoMarkWnd::OnClose() {
    // Both close and destroy stop the timer, so no tick reaches a window being torn down.
    StopAnimation();
    CWnd::OnClose();
}

void CLogoMarkWnd::OnDestroy() {
    StopAnimation();
    CWnd::OnDestroy();
}

// ---------------------------------------------------------------- painting

CRect CLogoMarkWnd::LogoRect(CSize client, CSize logo) {
    // Example: a client of 200×100 and a logo of 120×80 give x 40, y 10 and the rectangle
    // 40,10,160,90. A logo 300 wide gives x 0 and a width squeezed to 200.
    const int x = logo.cx <= client.cx ? (client.cx - logo.cx) / 2 : 0;
    const int y = logo.cy <= client.cy ? (client.cy - logo.cy) / 2 : 0;
    return CRect(x, y, x + std::min(logo.cx, client.cx), y + std::min(logo.cy, client.cy));
}

BOOL CLogoMarkWnd::OnEraseBkgnd(CDC* dc) {
    // Outside mark mode the default erase is kept; in mark mode the whole client is filled black,
    // the ground the mark is centred on.
    if (!m_markMode || !dc) return CWnd::OnEraseBkgnd(dc);
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, RGB(0, 0, 0));
    return TRUE;
}

void CLogoMarkWnd::OnPaint() {
    CPaintDC dc(this);
    // Before the first start there is no frame to show.
    if (m_phase < 0) return;
    CRect client;
    GetClientRect(&client);
    if (m_markMode) {
        // The mark is drawn straight onto the window, unlike the logo below.
        DrawMark(dc, client.Width(), client.Height());
        return;
    }
    // Composed off screen and copied at once, so that the frame does not
    // flicker; nothing when the off-screen picture cannot be made.
    CDC memory;
    CBitmap picture;
    if (client.IsRectEmpty() || !memory.CreateCompatibleDC(&dc) ||
        !picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height()))
        return;
    CBitmap* previous = memory.SelectObject(&picture);
    DrawLogo(memory, client.Width(), client.Height());
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
}

void CLogoMarkWnd::DrawFrame(CDC& dc, int width, int height) const {
    if (m_phase < 0) return;
    if (m_markMode) {
        // DrawFrame fills the black itself, because a caller's context gets no OnEraseBkgnd.
        dc.FillSolidRect(0, 0, width, height, RGB(0, 0, 0));
        DrawMark(dc, width, height);
    } else {
        DrawLogo(dc, width, height);
    }
}

void CLogoMarkWnd::DrawLogo(CDC& dc, int width, int height) const {
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    // The button face is filled first, so with no logo bitmap the area still shows the plain face.
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    CPictureStrips* strips = Strips();
    CBitmap* logo = strips ? strips->GetBitmap(CPictureCatalog::kLogo) : nullptr;
    if (!logo) return;
    CDC source;
    if (!source.CreateCompatibleDC(&dc)) return;
    CBitmap* previous = nullptr;
    CBitmap* tile = strips->GetBitmap(CPictureCatalog::kLogoBack);
    const CSize tileSize = strips->GetCellSize(CPictureCatalog::kLogoBack);
    // The tile strip holds the mask in its first cell and the picture one cell height below it.
    // ANDing the mask and then ORing the picture lays each tile over the face. Tiles repeat from
    // the origin until they cover the area, and the last row and column are cut at the edges.
    if (!m_plain && tile && tileSize.cx > 0 && tileSize.cy > 0) {
        previous = source.SelectObject(tile);
        // Every tile's mask first, then every tile's picture.
        for (int pass = 0; pass < 2; ++pass)
            for (int y = 0; y < height; y += tileSize.cy)
                for (int x = 0; x < width; x += tileSize.cx)
                    dc.BitBlt(x, y, tileSize.cx, tileSize.cy, &source, 0, pass * tileSize.cy,
                              pass == 0 ? SRCAND : SRCPAINT);
        // The source switches to the logo; previous still holds the context's original bitmap,
        // which is put back at the end.
        source.SelectObject(logo);
    } else {
        previous = source.SelectObject(logo);
    }
    const CSize cell = strips->GetCellSize(CPictureCatalog::kLogo);
    const CRect target = LogoRect(CSize(width, height), cell);
    // Row 0 of the logo strip is the mask, so frames start at row 1: phase 0 reads row 1 and
    // kLastFrame, 7, reads row 8.
    const int frame = std::clamp(m_phase, 0, kLastFrame) + 1;
    dc.SetStretchBltMode(COLORONCOLOR);
    // The mask is ANDed and the frame ORed, both stretched to the LogoRect target. COLORONCOLOR
    // drops rows and columns instead of blending them when the logo is squeezed.
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &source, 0, 0, cell.cx,
                  cell.cy, SRCAND);
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &source, 0,
                  frame * cell.cy, cell.cx, cell.cy, SRCPAINT);
    source.SelectObject(previous);
}

void CLogoMarkWnd::DrawMark(CDC& dc, int width, int height) const {
    CPictureStrips* strips = Strips();
    CBitmap* marks = strips ? strips->GetBitmap(CPictureCatalog::kMarkAnimation) : nullptr;
    if (!marks) return;
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CDC source;
    if (!source.CreateCompatibleDC(&dc)) return;
    CBitmap* previous = source.SelectObject(marks);
    const CSize frame = strips->GetCellSize(CPictureCatalog::kMarkAnimation);
    // A stop at the logo's last frame keeps the mark's last one.
    const int phase = std::clamp(m_phase, 0, kMarkFrames - 1);
    // The frame is centred. A frame larger than the area gets negative offsets and is cut on both
    // sides.
    dc.BitBlt((width - frame.cx) / 2, (height - frame.cy) / 2, frame.cx, frame.cy, &source, 0,
              phase * frame.cy, SRCCOPY);
    source.SelectObject(previous);
}
