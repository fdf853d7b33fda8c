/*
 * Keeps a private copy of one author's picture and paints it. SetDrawSource drops any previous
 * copy, copies the given block, and keeps it only if CBM finds an image in it. OnPaint fills the
 * client area with the face colour and draws the kept picture at its own size, placed from a
 * corner that centres a kMarkSize square.
 */
#include "dialogs/author/CreatorMarkWnd.h"

#include <cstring>

#include "model/BM.h"
#include "platform/core/MemBlock.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

CCreatorMarkWnd::CCreatorMarkWnd() = default;
CCreatorMarkWnd::~CCreatorMarkWnd() = default;

void CCreatorMarkWnd::SetDrawSource(const CMemBlock* mark) {
    // The old mark is dropped first, so a null, empty or rejected source leaves the window blank.
    m_mark.reset();
    if (mark && !mark->IsEmpty()) {
        CMemBlock copy;
        if (copy.Alloc(mark->Size())) {
            // The bytes are copied, so the caller's block is not needed after this call.
            std::memcpy(copy.Lock(), mark->Lock(), mark->Size());
            // The picture code takes only a block whose header, colour table
            // and bits all lie inside it.
            auto picture = std::make_unique<CBM>(std::move(copy));
            if (picture->HasImage()) m_mark = std::move(picture);
        }
    }
    if (IsWindow()) Invalidate();
}

BOOL CCreatorMarkWnd::OnEraseBkgnd(CDC*) {
    // Erasing is skipped because OnPaint fills the whole client area itself.
    return TRUE;
}

void CCreatorMarkWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    if (!m_mark) return;
    // A 40 x 40 client gives x = y = 4. A client narrower than 32 gives a negative offset, which
    // clips the mark on both sides.
    const int x = (client.Width() - kMarkSize) / 2;
    const int y = (client.Height() - kMarkSize) / 2;
    m_mark->Draw(dc, x, y, m_mark->GetWidth(), m_mark->GetHeight());
}
