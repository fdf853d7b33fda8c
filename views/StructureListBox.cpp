/*
 * Lists a map's structure types for an owner dialog: Fill adds one blank item per structure entry,
 * and each row is drawn from the map's type table using the entry's type number. A row shows its
 * number, the type's picture fitted and centred in a five-width cell, then its name, base price
 * and value figure at fixed multiples of the layout width. The picture is built in an off-screen
 * work bitmap that holds the row's background, the mask and the image, and is copied back in one
 * blit.
 */
#include "views/StructureListBox.h"

#include "game/VDoc.h"
#include "model/BD.h"
#include "model/DrawingHelpers.h"
#include "model/MapDoc.h"
#include "model/MapGeometry.h"
#include "platform/gfx/DC.h"
#include "platform/ui/Bitmap.h"
#include "views/OwnerRow.h"
#include "views/StructureListOwner.h"

CStructureListBox::CStructureListBox() : m_document(OwnerRow::Document()) {}

void CStructureListBox::Fill() {
    if (!m_owner) return;
    // Each item is two layout heights high, and the picture cell takes the full item height.
    const UINT height = static_cast<UINT>(2 * OwnerRow::LayoutSize().cy);
    for (int entry = 0; entry < m_owner->GetStructureEntryCount(); ++entry)
        SetItemHeight(AddString(""), height);
}

int CStructureListBox::StateOfRow(int row, bool selected) const {
    // Without an owner every row counts as unavailable.
    return OwnerRow::StateOf(selected, m_owner && m_owner->GetStructureEntryAvailable(row) != 0);
}

const CBD* CStructureListBox::TypeOfRow(int row) const {
    // nullptr for a row outside the owner's entries, and also when the map has no type for the
    // entry's number; HasRow depends on both cases.
    if (!m_owner || !m_document || row < 0 || row >= m_owner->GetStructureEntryCount()) return nullptr;
    // The map's table decides which numbers exist.
    return m_document->GetMap().GetStructureType(m_owner->GetStructureEntryType(row));
}

// Scales a pw by ph picture to fit a bw by bh box with its shape kept: 40x20 into 30x30 gives
// 30x15, and 10x10 into 30x20 first fits to 20x20.
CSize CStructureListBox::FitPicture(int pw, int ph, int bw, int bh) {
    // Any non-positive size gives 0x0, which DrawPicture treats as nothing to draw.
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0) return CSize(0, 0);
    CSize size;
    // ph / pw >= bh / bw without dividing: the picture is the taller shape.
    if (int64_t{ph} * bw >= int64_t{bh} * pw)
        size = CSize(static_cast<int>(int64_t{bh} * pw / ph), bh);
    else
        size = CSize(bw, static_cast<int>(int64_t{bw} * ph / pw));
    // A picture smaller than the fitted size in both directions keeps its own size, so 10x10 stays
    // 10x10 instead of growing to 20x20.
    if (pw < size.cx && ph < size.cy) size = CSize(pw, ph);
    return size;
}

void CStructureListBox::DrawPicture(CDC& dc, const CBD& type, const CRect& box) const {
    if (!m_document) return;
    const int picture = CMapGeometry::PictureIndexOf(type, m_document->GetViewPictureIndex());
    // A negative picture index leaves the cell blank.
    if (picture < 0) return;
    const CPictureStripBitmap* strip = m_document->GetMap().GetPictureStrip(type.GetStripNumber());
    const int imageX = type.GetPictureOffset(0, picture);
    const int maskX = type.GetPictureOffset(1, picture);
    const CBD::SViewPoint& extent = type.GetViewExtent(picture);
    const CSize size = FitPicture(extent.x, extent.y, box.Width(), box.Height());
    if (!strip || imageX < 0 || maskX < 0 || size.cx <= 0 || size.cy <= 0) return;
    CDC page, work;
    CBitmap workBitmap;
    if (!page.CreateCompatibleDC(&dc) || !work.CreateCompatibleDC(&dc) ||
        !workBitmap.CreateCompatibleBitmap(&dc, box.Width(), box.Height()))
        return;
    CBitmap* previousPage = page.SelectObject(const_cast<CBitmap*>(&strip->GetBitmap()));
    CBitmap* previousWork = work.SelectObject(&workBitmap);
    // The work bitmap starts as a copy of the background under the box, so the picture is laid
    // over what the row already shows.
    work.BitBlt(0, 0, box.Width(), box.Height(), &dc, box.left, box.top, SRCCOPY);
    work.SetStretchBltMode(COLORONCOLOR);
    const int x = (box.Width() - size.cx) / 2;
    const int y = (box.Height() - size.cy) / 2;
    // MASKOUT ANDs the work pixels with the inverted mask, then SRCPAINT ORs the image in: where
    // the mask is white the result is the image, and the background survives unchanged only where
    // both mask and image are black.
    work.StretchBlt(x, y, size.cx, size.cy, &page, maskX, 0, extent.x, extent.y, MASKOUT);
    work.StretchBlt(x, y, size.cx, size.cy, &page, imageX, 0, extent.x, extent.y, SRCPAINT);
    // The finished box reaches dc in a single blit, so the two passes are never seen separately.
    dc.BitBlt(box.left, box.top, box.Width(), box.Height(), &work, 0, 0, SRCCOPY);
    // Restoring the earlier selections leaves the strip's bitmap and the work bitmap deselected
    // before the DCs are destroyed.
    work.SelectObject(previousWork);
    page.SelectObject(previousPage);
}

bool CStructureListBox::HasRow(int row) const {
    return TypeOfRow(row) != nullptr;
}

void CStructureListBox::DrawRow(CDC& dc, int row, const CRect& rect, int state) const {
    // type is used without a null check, so only rows for which HasRow is true may be drawn here.
    const CBD* type = TypeOfRow(row);
    const int cw = OwnerRow::LayoutSize().cx;
    const int l = rect.left;
    auto text = [&](const std::string& s, int from, int to) {
        DrawColoredText(dc, s, CRect(from, rect.top, to, rect.bottom), CPoint(from, rect.top), state, FALSE, 0,
                        -1);
    };
    // Rows are numbered from 1 in a three-width column.
    text(OwnerRow::Format("%3d", row + 1), l, l + 3 * cw);
    DrawPicture(dc, *type, CRect(l + 3 * cw, rect.top, l + 8 * cw, rect.bottom));
    text(type->GetName(), l + 8 * cw, l + 35 * cw);
    text(OwnerRow::Format("%4d", type->GetBasePrice()), l + 35 * cw, l + 40 * cw);
    text(OwnerRow::Format("%5d", type->GetValueFigure()), l + 40 * cw, rect.right);
}
