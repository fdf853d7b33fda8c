/*
 * Paints a company's heading: its mark and name, optionally the president's name on a second line,
 * and an optional caption below in the UI font. In text-only mode it paints just the caption in
 * the second message font, cut to the window with an ellipsis. Content is either centred or placed
 * a layout width in from the left. Nothing is painted unless the document has the company and the
 * host has fonts and strips. SetText and ClearText repaint only when the text changes.
 */
#include "views/DrawEPWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "model/PictureStrips.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

void CDrawEPWnd::SetText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    if (IsWindow()) Invalidate(TRUE);
}

void CDrawEPWnd::ClearText() {
    if (m_text.empty()) return;
    m_text.clear();
    if (IsWindow()) Invalidate(TRUE);
}

void CDrawEPWnd::DrawContent(CDC& dc, int clientWidth, int clientHeight) const {
    IBlockHost* host = IBlockHost::Get();
    CVDoc* doc = SourceDocument();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    const CEnterprise* company = doc ? doc->GetEnterprise(m_company) : nullptr;
    // Text-only mode needs a company too.
    if (!company || !fonts || !strips) return;
    CPaletteScope palette(dc, host->GetPalette());
    CFont* previous = dc.SelectObject(fonts->GetMessageFont());
    const CSize layout = fonts->GetLayoutSize();
    const CSize captionLine = fonts->GetCaptionLineSize();
    const CSize mark = strips->GetIconCellSize();
    const bool companyMode = m_textOnly == 0;
    std::string caption = m_text;
    CSize content;
    if (companyMode) {
        content.cx = dc.GetTextExtent(company->GetName()).cx;
        if (m_secondLine)
            content.cx = std::max(content.cx, dc.GetTextExtent(company->GetPresidentName()).cx);
        const int row = std::max(layout.cy, mark.cy);
        // The title block is its text lines plus half of the height a mark is taller than a line,
        // plus the caption line: layout height 16, mark 20 and two lines give 2 + 32, and a
        // 14-high caption line makes 48.
        content.cy = (row - layout.cy) / 2 + (m_secondLine ? 2 : 1) * layout.cy +
                     (m_text.empty() ? 0 : captionLine.cy);
    } else {
        dc.SelectObject(fonts->GetMessageFont2());
        // The caption stands a layout width in from where its content
        // starts; one with a long name ends in an ellipsis inside the window.
        caption = FitText(dc, m_text, clientWidth - 2 * layout.cx, 0);
        content = dc.GetTextExtent(caption);
    }
    const int left = m_centred ? std::max((clientWidth - content.cx) / 2, 0) : layout.cx;
    const int top = m_centred ? (clientHeight - content.cy) / 2 : 0;
    // The title keeps to its own rows, so that the caption below it (and a
    // window taller than its content) cannot draw one over the other.
    if (companyMode)
        strips->DrawCompanyTitle(dc, left, top, clientWidth - left,
                                 content.cy - (m_text.empty() ? 0 : captionLine.cy), *company,
                                 m_secondLine);
    if (!m_text.empty()) {
        // In company mode the caption is measured and drawn in the UI font.
        if (companyMode) dc.SelectObject(fonts->GetUIFont());
        dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
        dc.SetBkMode(TRANSPARENT);
        const int captionTop = top + content.cy - (companyMode ? captionLine.cy : 0);
        // In company mode the caption starts after the mark and a layout width, and is one caption
        // line high; text-only mode takes its height from the character size.
        const CRect box(left + (companyMode ? mark.cx : 0) + layout.cx, captionTop, clientWidth,
                        captionTop + (companyMode ? captionLine.cy : fonts->GetCharSize().cy));
        // Cut to the box in the font now selected.
        if (companyMode) caption = FitText(dc, m_text, box.Width(), 0);
        // A box with no room draws nothing.
        if (!box.IsRectEmpty()) DrawColoredText(dc, caption, box, box.TopLeft(), 0, FALSE, 0, -1);
    }
    dc.SelectObject(previous);
}

void CDrawEPWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // Painting reads the client rectangle itself, not this stored size.
    m_clientSize = CPoint(cx, cy);
}

void CDrawEPWnd::OnPaint() {
    CPaintDC dc(this);
    // A panel taken over from a dialog template has had no WM_SIZE yet.
    CRect client;
    GetClientRect(&client);
    DrawContent(dc, client.Width(), client.Height());
}
