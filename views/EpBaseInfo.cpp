/*
 * Builds the company status page: a fixed list of label and value rows, three etched frames and a
 * loyalty gauge, all placed on a grid of layout cells and moved right by the face offset when the
 * computer runs the company. Figures builds the rows afresh on each call from the company and
 * document. FigureBoxes turns a row into pixel rectangles, and both Draw and Extent go through it
 * with the same title shift, so the painting and ContentSize agree. The face and gauge are child
 * windows made in OnCreate; Refresh feeds them the president and the rating and places the gauge,
 * while painting goes through an off-screen page.
 */
#include "views/EpBaseInfo.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PictureStrips.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/PaintDC.h"
#include "views/BlockHost.h"
#include "views/InfoPage.h"
#include "views/OwnerRow.h"

namespace {

// An etched group frame with its heading over the top edge; x and width in
// cells from the face offset, y and height in half cells.
struct SGroupFrame {
    int x, halfY, width, halfHeight;
    const char* heading;
};
constexpr SGroupFrame kFrames[] = {
    {2, 13, 24, 8, "Realestate"},
    {27, 5, 24, 6, "Employee Salary"},
    {27, 13, 24, 8, "Employees"},
};

// Where the gauge stands: the value column of the "Loyalty:" row.
constexpr int kGaugeColumn = 45;
// Must match the "Loyalty:" row's line in Figures, whose label cells end at 28 + 17 = 45, the
// gauge's column.
constexpr int kGaugeLine = 9;
constexpr int kGaugeCells = 5;
// The gauge's maximum, set in OnCreate; GaugeValue and ApplyGaugeScheme scale against it.
constexpr int kGaugeFull = 100;

std::string Number(int value) {
    return OwnerRow::Format("%d", value);
}

}  // namespace

int CEpBaseInfo::FaceOffset(const CEnterprise& company) {
    return company.IsHumanPlayed() ? 0 : kFaceCells;
}

std::vector<CEpBaseInfo::SFigure> CEpBaseInfo::Figures(const CEnterprise& company, CVDoc& doc) {
    const int o = FaceOffset(company);
    const int home = company.GetHomeArea();
    const CEpMapData& totals = company.GetAreaRecord(0);
    // A fixed-pay company shows dashes instead of a standard salary.
    const std::string salary =
        company.IsFixedPay() ? std::string("----") : Number(company.GetStandardSalary());
    // Rows use the default 17-cell right-aligned label and 5-cell right-aligned value, except Head
    // Office: it is left-aligned in 15 label and 20 value cells, and it is the only row on a title
    // line. The Loyalty row's empty value leaves its column to the gauge window.
    return {
        {"Funds:", Number(company.GetFunds()), o + 3, 3},
        {"Debt:", Number(company.GetDebt()), o + 3, 4},
        {"Advertising:", Number(company.GetAdvertisingBudget()), o + 3, 5},
        {"Expanded Area:", Number(company.CountAreasAtLevel(1)), o + 3, 7},
        {"Land:", Number(totals.GetLand()), o + 3, 8},
        {"Buildings:", Number(totals.GetBuildings()), o + 3, 9},
        {"Standard Salary:", salary, o + 28, 3},
        {"Total:", Number(company.GetMonthlyPayroll(0, 0)), o + 28, 4},
        {"Total:", Number(company.GetEmployees()), o + 28, 7},
        {"Inactive:", Number(company.GetEmployeesAtWork()), o + 28, 8},
        {"Loyalty:", "", o + 28, kGaugeLine},
        {"Head Office:", home < 0 ? std::string("None") : doc.GetAreaName(home), o + 28, 1, 15, 20,
         0},
    };
}

int CEpBaseInfo::GaugeValue(int rating) {
    // Halves the rating around the middle, with integer division truncating toward zero: -100
    // gives 0, 40 gives 70, -3 gives -1 + 50 = 49, and a rating past the range is clamped, so 250
    // gives 100.
    return std::clamp(rating / 2 + kGaugeFull / 2, 0, kGaugeFull);
}

void CEpBaseInfo::ApplyGaugeScheme(CGraphBarWnd& gauge, int value) {
    // The integer thresholds are 66 and 33: 67 and up is blue with yellow text, 34 to 66 is
    // yellow, and 33 and below is red with white text.
    if (value > kGaugeFull * 2 / 3) {
        gauge.SetBarColors(RGB(0, 0, 255), GetSysColor(COLOR_BTNFACE));
        gauge.SetTextColors(RGB(255, 255, 0), GetSysColor(COLOR_BTNTEXT));
    } else if (value <= kGaugeFull / 3) {
        gauge.SetBarColors(RGB(255, 0, 0), GetSysColor(COLOR_BTNFACE));
        gauge.SetTextColors(RGB(255, 255, 255), GetSysColor(COLOR_BTNTEXT));
    } else {
        gauge.SetBarColors(RGB(255, 255, 0), GetSysColor(COLOR_BTNFACE));
        gauge.SetTextColors(GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNTEXT));
    }
}

int CEpBaseInfo::OnCreate(CREATESTRUCT* create) {
    if (CInfoBasePageWnd::OnCreate(create) == -1) return -1;
    const CSize cell = InfoPage::LayoutCell();
    const CRect face(cell.cx, 5 * cell.cy / 2, 16 * cell.cx, 5 * cell.cy / 2 + 8 * cell.cy);
    if (!m_face.CreateEx(0, "VELMO_3DFaceWindow", "", WS_CHILD, face, this, kFaceId)) return -1;
    // The gauge is created at the origin with its final size and without WS_VISIBLE; Refresh
    // places and shows it.
    const CRect gauge(0, 0, kGaugeCells * cell.cx, cell.cy);
    if (!m_gauge.CreateEx(WS_EX_CLIENTEDGE, "VELMO_NoBackWindow", "", WS_CHILD, gauge, this, 0))
        return -1;
    m_gauge.SetMaximum(kGaugeFull);
    return 0;
}

void CEpBaseInfo::Refresh() {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    // Without a shown company, the face and gauge keep whatever they showed before.
    if (!company) return;
    m_face.SetPerson(company->GetPresidentNumber());
    const int value = GaugeValue(company->GetRating());
    m_gauge.SetBarValue(value);
    ApplyGaugeScheme(m_gauge, value);
    const CSize cell = InfoPage::LayoutCell();
    // The gauge starts at cell 45 for a person's company and at cell 60 for a computer's. For
    // example, with 8-pixel cells it goes to x 360 or 480.
    m_gauge.SetWindowPos(nullptr, (FaceOffset(*company) + kGaugeColumn) * cell.cx,
                         kGaugeLine * cell.cy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_gauge.ShowWindow(SW_SHOW);
    m_gauge.Invalidate(FALSE);
    if (IsWindow()) Invalidate(FALSE);
}

void CEpBaseInfo::DrawFrames(CDC& dc, int offset) const {
    IBlockHost* host = IBlockHost::Get();
    // Without the host or its strips, the frames are skipped but their headings are still drawn.
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    const CSize cell = InfoPage::LayoutCell();
    for (const SGroupFrame& frame : kFrames) {
        const int x = (offset + frame.x) * cell.cx;
        if (strips)
            strips->DrawEtchedFrame(dc, x, frame.halfY * cell.cy / 2, frame.width * cell.cx,
                                    frame.halfHeight * cell.cy / 2);
        // The heading's filled background cuts the frame's top edge.
        const int left = x + cell.cx;
        // The heading box starts one cell into the frame and half a cell above its top, and it is
        // one cell high. The frame's top edge therefore runs through the middle of the heading.
        const int top = (frame.halfY - 1) * cell.cy / 2;
        const CRect heading(left, top, left + dc.GetTextExtent(frame.heading).cx, top + cell.cy);
        DrawTextInRect(dc, frame.heading, heading, 0, TRUE, 0, -1);
    }
}

int CEpBaseInfo::ShiftBesideTitle(CDC& dc, const SFigure& figure, CSize cell, int titleEnd) {
    // Only rows on the title's two lines can collide with it.
    if (figure.line >= kTitleLines) return 0;
    // Gives where the right-aligned label's text begins. Example: the Head Office row with offset
    // 0 and 8-pixel cells ends its label at 43 * 8 = 344, so an 80-pixel label starts at 264. A
    // title ending at 300 then shifts the row 36 pixels right, and one ending before 264 does not
    // shift it.
    const int labelLeft =
        (figure.x + figure.labelCells) * cell.cx - static_cast<int>(dc.GetTextExtent(figure.label).cx);
    return std::max(0, titleEnd - labelLeft);
}

CEpBaseInfo::SFigureBoxes CEpBaseInfo::FigureBoxes(CDC& dc, const SFigure& figure, CSize cell,
                                                   int shift) {
    const int top = figure.line * cell.cy;
    // The value column starts where the label cells end, and both move by shift.
    int labelRight = (figure.x + figure.labelCells) * cell.cx + shift;
    CRect value(labelRight, top, labelRight + figure.valueCells * cell.cx, top + cell.cy);
    if (figure.valueAlign == 2) {
        // A figure wider than its column takes room from the label's side
        // rather than losing its first digits.
        const int width = dc.GetTextExtent(figure.value).cx;
        if (width > value.Width()) {
            // Example: 5 cells of 8 pixels give a 40-pixel column, so a 56-pixel value starts 16
            // pixels left of it, and the label then ends half a cell before the value.
            value.left = value.right - width;
            labelRight = value.left - cell.cx / 2;
        }
    } else {
        // A left-aligned value keeps a little distance from its label, and
        // a long one (an area's name) reaches beyond its cells.
        value.left += cell.cx / 2;
        value.right =
            std::max<int>(value.right, value.left + dc.GetTextExtent(figure.value).cx + 1);
    }
    return {CRect(figure.x * cell.cx + shift, top, labelRight, top + cell.cy), value};
}

void CEpBaseInfo::DrawFigure(CDC& dc, const SFigure& figure, CSize cell, int shift) {
    const SFigureBoxes boxes = FigureBoxes(dc, figure, cell, shift);
    // Labels are right-aligned; the gauge row draws only its label.
    DrawTextInRect(dc, figure.label.c_str(), boxes.label, 2, TRUE, 0, -1);
    if (!figure.value.empty())
        DrawTextInRect(dc, figure.value.c_str(), boxes.value, figure.valueAlign, TRUE, 0, -1);
}

CSize CEpBaseInfo::ContentSize(int /*width*/) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    CVDoc* doc = InfoPage::Document();
    if (!company || !doc) return CSize(0, 0);
    // Measured on a context from InfoPage::Measure rather than the page's own. The width is
    // ignored because the layout is fixed in cells.
    return InfoPage::Measure([&](CDC& dc) { return Extent(dc, *company, *doc); });
}

CSize CEpBaseInfo::Extent(CDC& dc, const CEnterprise& company, CVDoc& doc) {
    const CSize cell = InfoPage::LayoutCell();
    const int o = FaceOffset(company);
    const int titleEnd = InfoPage::TitleEnd(dc, company);
    // The title, the face, the gauge and the frames with their highlight.
    CRect extent(0, 0, titleEnd, kTitleLines * cell.cy);
    // The face's room counts only when the offset is non-zero; it matches the face window's 16
    // cells by 10.5 lines.
    if (o > 0) extent.UnionRect(extent, CRect(0, 0, 16 * cell.cx, 21 * cell.cy / 2));
    extent.UnionRect(extent, CRect(0, 0, (o + kGaugeColumn + kGaugeCells) * cell.cx,
                                   (kGaugeLine + 1) * cell.cy));
    for (const SGroupFrame& frame : kFrames)
        extent.UnionRect(extent, CRect(0, 0, (o + frame.x + frame.width) * cell.cx + 1,
                                       (frame.halfY + frame.halfHeight) * cell.cy / 2 + 1));
    // Rows are boxed exactly as Draw places them, so a title shift or a widened value grows the
    // page.
    for (const SFigure& figure : Figures(company, doc)) {
        const SFigureBoxes boxes =
            FigureBoxes(dc, figure, cell, ShiftBesideTitle(dc, figure, cell, titleEnd));
        extent.UnionRect(extent, boxes.label);
        if (!figure.value.empty()) extent.UnionRect(extent, boxes.value);
    }
    // Half a cell of air at the right and the foot.
    return CSize(extent.right + cell.cx / 2, extent.bottom + cell.cy / 2);
}

void CEpBaseInfo::Draw(CDC& dc) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    CVDoc* doc = InfoPage::Document();
    if (!company || !doc) return;
    const CSize cell = InfoPage::LayoutCell();
    const int titleEnd = InfoPage::TitleEnd(dc, *company);
    DrawFrames(dc, FaceOffset(*company));
    // A row beside a long title moves right rather than covering its end.
    for (const SFigure& figure : Figures(*company, *doc))
        DrawFigure(dc, figure, cell, ShiftBesideTitle(dc, figure, cell, titleEnd));
    // The title is painted after the rows, so it covers them wherever they still overlap.
    InfoPage::DrawTitle(dc, *company);
}

void CEpBaseInfo::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    InfoPage::PaintOffScreen(dc, client.Width(), client.Height(),
                             [this](CDC& page) { Draw(page); });
}

BOOL CEpBaseInfo::OnEraseBkgnd(CDC* /*dc*/) {
    // The off-screen picture covers every pixel.
    return TRUE;
}
