/*
 * Paints and handles one owner-drawn area button of the map list. Its first line holds the area's
 * number and name (and in mode 2 the governor's line), its second line holds content that depends
 * on the frame's mode, and the button face comes last. ComputeValues fills m_values with one
 * figure per company and sets m_total for the mode. The gauges, and the share bar's segments, read
 * these and are skipped when the count no longer matches the document's companies. DrawItem
 * gathers the shared state in an SPaint and hands it to the line drawers in order. Clicks select
 * the area through the frame, and Tab and the up and down arrows move focus through it.
 */
#include "views/MapBtn.h"

#include <algorithm>
#include <string>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/ColorTable.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "views/AreaFigures.h"
#include "views/BlockHost.h"
#include "views/MapBtnFrame.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"
#include "views/ViewHost.h"

namespace {

// The kinds of a company's investment in an area.
constexpr int kCityProject = 0;
constexpr int kDisasterPrevention = 1;
constexpr int kExpoPromotion = 2;

COLORREF CompanyColour(const CEnterprise& company) {
    return static_cast<COLORREF>(GetColorTableEntry(company.GetColor()));
}

// Text at the top left of a clip rectangle, ending in an ellipsis when it
// is wider.
void TextIn(CDC& dc, const std::string& text, const CRect& clip, int style) {
    // An empty or inverted clip draws nothing; this happens when columns run past a narrow button.
    if (clip.right <= clip.left) return;
    DrawColoredText(dc, FitText(dc, text, clip.Width(), style), clip, clip.TopLeft(), style, FALSE,
                    0, -1);
}

}  // namespace

// What every part of a button's painting shares.
struct CMapBtn::SPaint {
    CDC& dc;
    CVDoc& doc;
    CRect rc;
    CSize cell;
    // The frame's mode, chosen once per paint in DrawItem; it picks the second line's content.
    int mode = 0;
    // 1 for the area the view shows, otherwise 0; passed on to the text helpers.
    int style = 0;
    // 1 while the button is pressed or its area is shown; every position adds it, shifting the
    // content one pixel right and down.
    int p = 0;
    // The right edge the second line's figures keep to.
    int limit = 0;
    // Looked up once per paint in DrawItem; governor may be nullptr and is checked where it is
    // used.
    CMapData* area = nullptr;
    CPersonData* governor = nullptr;
};

// ---------------------------------------------------------------- values

void CMapBtn::ComputeValues(int mode, CVDoc* doc) {
    // Without a document or with an out-of-range area, the earlier values are left untouched.
    if (!doc || m_area < 0 || m_area >= doc->GetMap().GetAreaCount()) return;
    const int companies = doc->GetCompanyCount();
    // One zero per company; a negative count gives none.
    m_values.assign(static_cast<size_t>(std::max(companies, 0)), 0);
    m_scaleFloor = kScaleFloor;
    m_total = 0;
    const CPersonData* governor = doc->GetAreaGovernor(m_area);
    // m_total starts as the own share that DrawShareBar puts in front of the companies: the
    // governor's amount in mode 3, the area's project fund in mode 5, and 0 otherwise.
    if (mode == 3 && governor) m_total = governor->GetAmount();
    if (mode == 5) m_total = doc->GetArea(m_area)->GetProjectFund();
    // Modes 0 and 1 have no per-company figures, so every value stays 0.
    if (mode < 2) return;
    for (int c = 0; c < companies; ++c) {
        const CEnterprise* company = doc->GetEnterprise(c);
        int value = 0;
        if (mode == 2) {
            // Mode 2 takes the governor's relation to each company; without a governor every value
            // is 0.
            value = governor ? governor->GetRelationLevel(c) : 0;
        } else if (company) {
            // Mode 3 reads city project ratings, mode 4 disaster prevention ratings, and mode 5 or
            // any higher mode expo promotion ratings.
            const int kind = mode == 3 ? kCityProject
                             : mode == 4 ? kDisasterPrevention
                                         : kExpoPromotion;
            value = company->GetAreaRating(kind, m_area);
        }
        m_values[static_cast<size_t>(c)] = value;
        // Example: a project fund of 100 and companies at 30 and 50 give an m_total of 180.
        m_total += value;
    }
}

// ---------------------------------------------------------------- painting

void CMapBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (!dis || !dis->hDC || m_area < 0) return;
    CVDoc* doc = OwnerRow::Document();
    if (!doc || m_area >= doc->GetMap().GetAreaCount()) return;
    CDC& dc = *dis->hDC;
    CRowPaintScope scope(dc);
    const IViewHost* view = m_frame.GetViewHost();
    // The highlight follows the view's shown area, not the button's focus.
    const bool sel = view && view->GetShownArea() == m_area;
    SPaint paint{dc, *doc, CRect(dis->rcItem), OwnerRow::LayoutSize()};
    paint.mode = m_frame.GetMode();
    paint.style = sel ? 1 : 0;
    // A pressed button (ODS_SELECTED) and the shown area both shift their content, so the shown
    // area always looks pressed.
    paint.p = sel || (dis->itemState & ODS_SELECTED) ? 1 : 0;
    // limit keeps text one cell inside the right edge, moving with p. Example: rc.right 400, a
    // cell 8 wide and p 1 give 393.
    paint.limit = paint.rc.right - paint.cell.cx + paint.p;
    paint.area = doc->GetArea(m_area);
    paint.governor = doc->GetAreaGovernor(m_area);
    dc.SetBkColor(GetSysColor(sel ? COLOR_ACTIVECAPTION : COLOR_BTNFACE));
    dc.SetTextColor(GetSysColor(sel ? COLOR_CAPTIONTEXT : COLOR_BTNTEXT));
    // ETO_OPAQUE with an empty string fills the whole rectangle in the background colour just set.
    dc.ExtTextOut(paint.rc.left, paint.rc.top, ETO_OPAQUE, &paint.rc, std::string());
    DrawFirstLine(paint);
    DrawSecondLine(paint);
    DrawButtonFace(dc, paint.rc, dis->itemState, paint.p);
}

void CMapBtn::DrawFirstLine(SPaint& paint) const {
    const CSize cell = paint.cell;
    const CRect& rc = paint.rc;
    const int top = rc.top + cell.cy / 2 + paint.p;
    const int left = rc.left + cell.cx + paint.p;
    // Areas are shown numbered from 1, with the number padded to two characters: area index 4
    // gives " 5:" before the name.
    const std::string name = FormatText("%2d:%s", m_area + 1, paint.doc.GetAreaName(m_area).c_str());
    if (paint.mode != 2) {
        TextIn(paint.dc, name, CRect(left, top, paint.limit, top + cell.cy), paint.style);
        return;
    }
    const int right = rc.right - cell.cx - paint.p;
    const std::string term = AreaFigures::GovernorLine(paint.governor, paint.doc.GetMonthIndex());
    // The governors' lines stand in a column 20 cells in; where that leaves
    // a line too little room it follows its area's name closely.
    int termLeft = left + 20 * cell.cx;
    if (termLeft + paint.dc.GetTextExtent(term).cx > right)
        termLeft = std::min(termLeft, left + paint.dc.GetTextExtent(name).cx + cell.cx);
    // The name is cut where the term starts and never runs beyond right.
    const int nameRight = std::min(termLeft, right);
    TextIn(paint.dc, name, CRect(left, top, nameRight, top + cell.cy), paint.style);
    TextIn(paint.dc, term, CRect(nameRight, top, right, top + cell.cy), paint.style);
}

void CMapBtn::DrawSecondLine(SPaint& paint) const {
    const CSize cell = paint.cell;
    // The second line lies one cell below the first, from 1.5 to 2.5 cells down, and starts 2.5
    // cells in.
    const int top = paint.rc.top + 3 * cell.cy / 2 + paint.p;
    const int bottom = paint.rc.top + 5 * cell.cy / 2 + paint.p;
    const int x0 = paint.rc.left + 5 * cell.cx / 2 + paint.p;
    const int limit = paint.limit;
    const CMapData& area = *paint.area;
    switch (paint.mode) {
        case 0: {
            // The price text gets up to 12 cells, and the companies' marks start where its box
            // ends.
            const int right = std::min(x0 + 12 * cell.cx, limit);
            TextIn(paint.dc, OwnerRow::Format("Price:%4d", area.GetLevel()),
                   CRect(x0, top, right, bottom), paint.style);
            DrawMarks(paint, right);
            break;
        }
        case 1:
            TextIn(paint.dc, AreaFigures::PopulationText(area.GetPopulation(), area.GetTrend()),
                   CRect(x0, top, limit, bottom), paint.style);
            break;
        case 2: {
            // The map's strength is divided by 10 and truncated, so 347 shows as 34.
            const int strength = paint.doc.GetMap().GetGovernorStrength(m_area) / 10;
            const int right = std::min(x0 + 25 * cell.cx, limit);
            TextIn(paint.dc, OwnerRow::Format(" Campaign Strength:%3d", strength),
                   CRect(x0, top, right, bottom), paint.style);
            // The gauges start after a label box of up to 9 cells.
            const int relationRight = std::min(right + 9 * cell.cx, limit);
            TextIn(paint.dc, "Relation", CRect(right, top, relationRight, bottom), paint.style);
            DrawGauges(paint, relationRight);
            break;
        }
        case 3:
            DrawShareBar(paint, CRect(x0, top, limit, bottom));
            break;
        case 4: {
            const int right = std::min(x0 + 9 * cell.cx, limit);
            TextIn(paint.dc, OwnerRow::Format("Fire:%4d", area.GetFire()),
                   CRect(x0, top, right, bottom), paint.style);
            DrawShareBar(paint, CRect(right, top, limit, bottom));
            break;
        }
        default:
            // Mode 5 and any higher mode show the share bar when the area has no project, and the
            // expo text when it has one.
            if (!area.HasProject()) {
                DrawShareBar(paint, CRect(x0, top, limit, bottom));
                break;
            }
            TextIn(paint.dc,
                   AreaFigures::ExpoText(area.GetProjectStart(), paint.doc.GetMonthIndex(),
                                         area.GetProjectCompletion()),
                   CRect(x0, top, limit, bottom), paint.style);
            break;
    }
}

void CMapBtn::DrawMarks(SPaint& paint, int textRight) const {
    const int companies = paint.doc.GetCompanyCount();
    // One level per company, 0 where the document has no record. AreaFigures::MarkRects turns
    // these into rectangles paired with their company index.
    std::vector<int> levels(static_cast<size_t>(std::max(companies, 0)), 0);
    for (int c = 0; c < companies; ++c)
        if (const CEnterprise* company = paint.doc.GetEnterprise(c))
            levels[static_cast<size_t>(c)] = company->GetAreaLevel(m_area);
    const CSize cell = paint.cell;
    const int top = paint.rc.top + 3 * cell.cy / 2 + paint.p;
    const int bottom = paint.rc.top + 5 * cell.cy / 2 + paint.p;
    for (const AreaFigures::SMark& mark :
         AreaFigures::MarkRects(levels, textRight, paint.rc.right, paint.rc.right - cell.cx,
                                paint.limit, top, bottom)) {
        // Each mark is drawn in three fills: the full rectangle in highlight, then all but its
        // last row and column in shadow, then the inside, one pixel in from the top left, in the
        // company colour. This leaves a highlight edge at the right and bottom and a shadow edge
        // at the top and left. The colour fill is skipped when nothing is left inside.
        CRect r = mark.rect;
        paint.dc.FillSolidRect(r, GetSysColor(COLOR_BTNHIGHLIGHT));
        r.right -= 1;
        r.bottom -= 1;
        paint.dc.FillSolidRect(r, GetSysColor(COLOR_BTNSHADOW));
        r.left += 1;
        r.top += 1;
        if (r.right > r.left && r.bottom > r.top)
            paint.dc.FillSolidRect(r, CompanyColour(*paint.doc.GetEnterprise(mark.company)));
    }
}

void CMapBtn::DrawGauges(SPaint& paint, int left) const {
    const CSize cell = paint.cell;
    const int top = paint.rc.top + 3 * cell.cy / 2 + paint.p;
    const int bottom = paint.rc.top + 5 * cell.cy / 2 + paint.p;
    const int companies = static_cast<int>(m_values.size());
    // A count that differs from the document's means the values were computed for another set of
    // companies, so no gauges are drawn.
    if (companies != paint.doc.GetCompanyCount()) return;
    CDC& dc = paint.dc;
    // The gauge numbers use the UI font; the previous font is put back at the end.
    CFont* previous = dc.SelectObject(IBlockHost::UIFont());
    const std::vector<CRect> slots = AreaFigures::GaugeSlots(companies, left, paint.limit, top, bottom);
    for (size_t c = 0; c < slots.size(); ++c) {
        const CEnterprise* company = paint.doc.GetEnterprise(static_cast<int>(c));
        Draw3DFrame(dc, slots[c], TRUE);
        CRect inner = slots[c];
        inner.DeflateRect(1, 1);
        if (inner.IsRectEmpty() || !company) continue;
        // The fill uses the value clamped to 0..100. Example: an inner width of 50 and a value of
        // 64 fill 32 pixels in the company colour. The printed number is the unclamped value.
        const int v = std::clamp(m_values[c], 0, 100);
        const int split = inner.left + inner.Width() * v / 100;
        dc.FillSolidRect(CRect(inner.left, inner.top, split, inner.bottom), CompanyColour(*company));
        dc.FillSolidRect(CRect(split, inner.top, inner.right, inner.bottom),
                         GetSysColor(COLOR_BTNFACE));
        const std::string number = OwnerRow::Format("%d", m_values[c]);
        // A number too wide for its gauge is skipped; otherwise it is right-aligned in the button
        // text colour.
        if (dc.GetTextExtent(number).cx > inner.Width()) continue;
        const COLORREF oldColour = dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        const CSize extent = dc.GetTextExtent(number);
        dc.ExtTextOut(inner.right - extent.cx, inner.top, ETO_CLIPPED, &inner, number);
        dc.SetTextColor(oldColour);
    }
    dc.SelectObject(previous);
}

void CMapBtn::DrawShareBar(SPaint& paint, CRect rect) const {
    if (rect.right <= rect.left) return;
    CDC& dc = paint.dc;
    CVDoc& doc = paint.doc;
    const int cw = paint.cell.cx;
    const CPersonData* governor = paint.governor;
    int own = 0;
    int labelWidth = 5 * cw;
    std::string label;
    // The label shows the companies' summed ratings plus the own share: the governor's amount in
    // mode 3, nothing in mode 4 and the project fund in the other modes.
    if (paint.mode == 3) {
        own = governor ? governor->GetAmount() : 0;
        label = OwnerRow::Format("%d", doc.SumAreaRatings(kCityProject, m_area, FALSE) + own);
    } else if (paint.mode == 4) {
        labelWidth = 12 * cw;
        label = OwnerRow::Format("Safety:%4d", doc.SumAreaRatings(kDisasterPrevention, m_area, FALSE));
    } else {
        own = paint.area->GetProjectFund();
        label = OwnerRow::Format("%d", doc.SumAreaRatings(kExpoPromotion, m_area, FALSE) + own);
    }
    // The label takes 5 cells, or 12 in mode 4 for its longer text, and one cell of space follows
    // before the bar.
    DrawTextInRect(dc, label.c_str(), CRect(rect.left, rect.top, rect.left + labelWidth, rect.bottom),
                   2, FALSE, paint.style, -1);
    rect.left += labelWidth + cw;
    const int companies = doc.GetCompanyCount();
    if (rect.right <= rect.left || static_cast<int>(m_values.size()) != companies) return;
    CFont* previous = dc.SelectObject(IBlockHost::UIFont());
    std::vector<AreaFigures::SShare> shares;
    // Outside mode 4 a white segment for the own share comes first; a company missing from the
    // document gets colour 0, black.
    if (paint.mode != 4) shares.push_back({own, RGB(255, 255, 255)});
    for (int c = 0; c < companies; ++c) {
        const CEnterprise* company = doc.GetEnterprise(c);
        shares.push_back({m_values[static_cast<size_t>(c)], company ? CompanyColour(*company) : 0});
    }
    for (const AreaFigures::SSegment& segment :
         AreaFigures::ShareSegments(shares, m_total, m_scaleFloor, rect.left, rect.Width())) {
        const CRect box(segment.left, rect.top, segment.right, rect.bottom);
        dc.FillSolidRect(box, segment.colour);
        const std::string value = OwnerRow::Format("%d", segment.value);
        // A segment shows its number only when the text is strictly narrower than the segment.
        if (dc.GetTextExtent(value).cx < box.Width())
            DrawTextInRect(dc, value.c_str(), box, 2, FALSE, 0, -1);
    }
    dc.SelectObject(previous);
    CRect frame = rect;
    // The frame lies one pixel outside the bar, so it does not cover the segments.
    frame.InflateRect(1, 1);
    Draw3DFrame(dc, frame, TRUE);
}

// ---------------------------------------------------------------- input

BOOL CMapBtn::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CButton::OnChildNotify(message, wParam, lParam, result);
    // A click selects this area through the frame, and a negative area is ignored. Setting the
    // result to 0 and returning TRUE mark the notification as handled.
    if (m_area >= 0) m_frame.SelectArea(m_area, TRUE);
    if (result) *result = 0;
    return TRUE;
}

void CMapBtn::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == static_cast<UINT>(VK_TAB)) {
        if (GetKeyState(VK_SHIFT) < 0) {
            // Shift+Tab goes back to the frame's tabs, and Tab goes on to the company selector.
            m_frame.FocusTabs();
        } else {
            m_frame.FocusCompanySelector();
        }
    } else if (key == static_cast<UINT>(VK_UP)) {
        // Up and Down move focus to the neighbouring area, counted from the frame's focused index.
        m_frame.FocusArea(m_frame.GetFocusedIndex(TRUE) - 1);
    } else if (key == static_cast<UINT>(VK_DOWN)) {
        m_frame.FocusArea(m_frame.GetFocusedIndex(TRUE) + 1);
    }
    // Every key, including those handled above, still goes on to the button's default handling.
    CButton::OnKeyDown(key, repeat, flags);
}
