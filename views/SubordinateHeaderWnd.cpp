/*
 * Draws the title strip over the person list on an erased client, placing each title at a left
 * offset and clipping it to the whole client.
 */
#include "views/SubordinateHeaderWnd.h"

#include "model/DrawingHelpers.h"
#include "views/OwnerRow.h"
#include "views/PersonListOwner.h"
#include "views/RowPaintScope.h"

void CSubordinateHeaderWnd::Draw(CDC& dc, const CRect& client) const {
    CRowPaintScope scope(dc);
    OwnerRow::EraseClient(dc, client);
    const int kind = m_owner ? m_owner->GetHeaderKind() : -1;
    const int cw = OwnerRow::LayoutSize().cx;
    auto title = [&](const char* text, int x) {
        DrawColoredText(dc, text, client, CPoint(client.left + x, client.top), 0, FALSE, 0, -1);
    };
    if (kind == 0) {
        title("Name", 0);
        // Uses the list's measured column, or 21 layout widths while none has been set.
        title("Work", m_workColumn > 0 ? m_workColumn : kWorkColumn * cw);
    } else if (kind == 1) {
        title("Stock", 0);
    }
}
