/*
 * Paints the owner-drawn button and forwards its vertical scroll keys. DrawItem fills the item
 * with the system colour set by the colour index, centres the text on it and draws the face, with
 * the application palette selected while there is one; OnKeyDown passes every other key to the
 * button.
 */
#include "judge/NextBtn.h"

#include "judge/ArboApp.h"
#include "model/DrawingHelpers.h"
#include "platform/gfx/DC.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ScrollKey.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

void CNextBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (!dis || !dis->hDC) return;
    CDC& dc = *dis->hDC;
    CArboApp* app = CArboApp::Get();
    CPalette* palette = app ? app->GetPalette() : nullptr;
    CPalette* old = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    const CRect rect(dis->rcItem);
    dc.FillSolidRect(rect, GetSysColor(m_colorIndex));
    dc.SetBkMode(TRANSPARENT);
    const std::string text = GetWindowText();
    // On the caption colour the text takes the caption's text colour, so
    // that it stays readable while the prompt blinks.
    const int state = m_colorIndex == COLOR_ACTIVECAPTION ? 1 : 0;
    DrawTextInRect(dc, text.c_str(), rect, 1, FALSE, state, -1);
    DrawButtonFace(dc, rect, dis->itemState, (dis->itemState & ODS_SELECTED) != 0);
    if (old) dc.SelectPalette(old, FALSE);
}

void CNextBtn::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const SScrollKey* scroll = FindScrollKey(key);
    // Horizontal scroll keys and keys not in the table fall through to the button, and so does
    // every key when there is no parent.
    if (scroll && scroll->bar == SB_VERT && GetParent()) {
        GetParent()->SendMessage(WM_VSCROLL, scroll->code, 0);
        return;
    }
    CButton::OnKeyDown(key, repeat, flags);
}

}  // namespace judge
