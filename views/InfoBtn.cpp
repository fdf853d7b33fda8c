/*
 * Draws one selector button itself and passes its clicks and keys to the selector. DrawItem fills
 * the face, then centres "Company list" for entry 0 or places a company's name after the mark
 * cell, draws the button edge, and draws the colour mark last. Everything moves one pixel right
 * and down while the button is pressed. WidthForName adds up the same cells, so a frame can size
 * the column to fit a name.
 */
#include "views/InfoBtn.h"

#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "platform/ui/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "views/AreaFocus.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"
#include "views/SelectInfoWnd.h"

namespace {

// Space between the mark cell and the start of the name; DrawItem and WidthForName must use the
// same value.
constexpr int kNameGap = 7;
constexpr int kMarkGap = 3;
// The pressed offset, then the raised edge's two pixels and some air.
constexpr int kNameEnd = 1 + 2 + 4;

}  // namespace

int CInfoBtn::WidthForName(int nameWidth) {
    // For example, a 20-pixel mark cell and an 80-pixel name give 20 + 7 + 80 + 7 = 114 pixels.
    return OwnerRow::MarkCell().cx + kNameGap + nameWidth + kNameEnd;
}

void CInfoBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (!dis || !dis->hDC) return;
    CDC& dc = *dis->hDC;
    const CRect rect(dis->rcItem);
    // Selection comes from the selector, not the item state, so the selected entry stays pressed
    // after the mouse is released.
    const bool selected = m_index >= 0 && m_selector.GetSelected() == m_index;
    const bool down = selected || (dis->itemState & ODS_SELECTED) != 0;
    const int d = down ? 1 : 0;
    CRowPaintScope scope(dc);
    dc.SetBkColor(GetSysColor(selected ? COLOR_ACTIVECAPTION : COLOR_BTNFACE));
    dc.SetTextColor(GetSysColor(selected ? COLOR_CAPTIONTEXT : COLOR_BTNTEXT));
    // An empty string with ETO_OPAQUE fills the whole rect with the background colour chosen
    // above.
    dc.ExtTextOut(rect.left, rect.top, ETO_OPAQUE | ETO_CLIPPED, &rect, std::string());
    const int style = selected ? 1 : 0;
    // Selector entries are shifted by one: entry 1 is company 0. If CompanyAt finds no company,
    // only the blank face and edge are drawn.
    const CEnterprise* company = m_index >= 1 ? OwnerRow::CompanyAt(m_index - 1) : nullptr;
    if (m_index == 0) {
        const std::string text = "Company list";
        const CSize extent = dc.GetTextExtent(text);
        // The text is centred in both directions, plus the pressed offset d.
        const CPoint origin((rect.Width() - extent.cx) / 2 + d, (rect.Height() - extent.cy) / 2 + d);
        DrawColoredText(dc, text, rect, origin, style, FALSE, 0, -1);
    } else if (company) {
        const CSize extent = dc.GetTextExtent(company->GetName());
        const CPoint origin(OwnerRow::MarkCell().cx + kNameGap + d,
                            (rect.Height() - extent.cy) / 2 + d);
        DrawColoredText(dc, company->GetName(), rect, origin, style, FALSE, 0, -1);
    }
    DrawButtonFace(dc, rect, dis->itemState & ODS_FOCUS, down);
    if (company) {
        // The mark's centre is half a mark cell plus kMarkGap from the left and halfway down, plus
        // the pressed offset.
        OwnerRow::DrawCompanyMark(dc, OwnerRow::MarkCell().cx / 2 + kMarkGap + d,
                                  rect.Height() / 2 + d, company);
    }
}

BOOL CInfoBtn::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Only click notifications are handled here; every other notification goes to the base class.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CButton::OnChildNotify(message, wParam, lParam, result);
    // A button that shows nothing (-1) swallows the click without selecting anything.
    if (m_index >= 0) m_selector.Select(m_index, TRUE);
    if (result) *result = 0;
    return TRUE;
}

void CInfoBtn::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (m_index >= 0) {
        // Up and Down pass the neighbouring entry to MoveFocus; the range check is left to the
        // selector.
        if (key == static_cast<UINT>(VK_UP)) {
            m_selector.MoveFocus(m_index - 1);
        } else if (key == static_cast<UINT>(VK_DOWN)) {
            m_selector.MoveFocus(m_index + 1);
        } else if (key == static_cast<UINT>(VK_TAB)) {
            // A negative GetKeyState means Shift is held, so Shift+Tab goes back to the area
            // buttons.
            if (GetKeyState(VK_SHIFT) < 0) {
                AreaFocus::FocusFirstAreaButton(*this);
            } else {
                m_selector.FocusTabs();
            }
        }
    }
    // The base handler still runs for every key, including those handled above.
    CButton::OnKeyDown(key, repeat, flags);
}
