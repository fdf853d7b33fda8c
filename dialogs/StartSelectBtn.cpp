/*
 * Owner-draws a start-choice button from an application bitmap whose upper half is the picture and
 * lower half its mask. SetPicture picks the picture and records its half-height size, and DrawItem
 * draws from that size. A height of 0, when there is no bitmap, leaves only the face, the focus
 * frame and the edge.
 */
#include "dialogs/StartSelectBtn.h"

#include "model/PaletteScope.h"
#include "model/PictureCatalog.h"
#include "model/PictureStrips.h"
#include "platform/ui/DC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

void CStartSelectBtn::SetPicture(int picture) {
    m_picture = picture;
    // The size is reset first so that a missing bitmap leaves 0, which DrawItem reads as no
    // picture. Example: a 64 by 96 bitmap gives 64 by 48.
    m_width = 0;
    m_height = 0;
    if (CBitmap* bitmap = PictureBitmap()) {
        const CSize size = bitmap->GetSize();
        m_width = size.cx;
        m_height = size.cy / 2;
    }
}

int CStartSelectBtn::PictureId() const {
    // Any value other than 0 selects the load picture.
    return m_picture == kNewGamePicture ? CPictureCatalog::kStartNewGame
                                        : CPictureCatalog::kStartLoad;
}

CBitmap* CStartSelectBtn::PictureBitmap() const {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    if (!strips) return nullptr;
    return strips->GetBitmap(PictureId());
}

// Nothing is erased here, because DrawItem fills the whole item with the face colour.
BOOL CStartSelectBtn::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CStartSelectBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (!dis || !dis->hDC) return;
    CDC& dc = *dis->hDC;
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CRect rect(dis->rcItem);
    const bool pressed = (dis->itemState & ODS_SELECTED) != 0;
    dc.FillSolidRect(rect, GetSysColor(COLOR_3DFACE));
    CBitmap* bitmap = PictureBitmap();
    CDC memory;
    if (bitmap && m_height > 0 && memory.CreateCompatibleDC(&dc)) {
        const int shift = pressed ? 1 : 0;
        const int x = rect.left + (rect.Width() - m_width) / 2 + shift;
        const int y = rect.top + (rect.Height() - m_height) / 2 + shift;
        CBitmap* previous = memory.SelectObject(bitmap);
        // The mask from the lower half is ANDed in first to clear the picture's pixels, then the
        // upper half is ORed over them; in the other order the mask would darken the picture.
        dc.BitBlt(x, y, m_width, m_height, &memory, 0, m_height, SRCAND);
        dc.BitBlt(x, y, m_width, m_height, &memory, 0, 0, SRCPAINT);
        memory.SelectObject(previous);
        // The caption's letters are two pixels a stroke: so is the line, a
        // clear row under the letter's shadow.
        if (!(dis->itemState & ODS_NOACCEL)) {
            const SPictureBox letter = CPictureCatalog::StartCaptionLetter(PictureId());
            dc.FillSolidRect(x + letter.x, y + letter.y + letter.height + 2, letter.width, 2,
                             GetSysColor(COLOR_BTNTEXT));
        }
    }
    if (dis->itemState & ODS_FOCUS) {
        CRect focus = rect;
        focus.DeflateRect(5, 5);
        dc.FrameRect(focus, CDC::GetHalftoneBrush());
    }
    // The edge is drawn last, so it lies over the face and the picture.
    dc.DrawEdge(&rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}
