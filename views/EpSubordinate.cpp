/*
 * Lists the shown company's directors in a sortable table. The columns and the CEnterprise staff
 * getters and setters are passed to CSortedTablePage, which keeps sort and widths per company.
 * SortBody tells the body which company to list before the base sorts. The title area draws the
 * two counts, shifted right together by CountsShift when the company title would reach them.
 * TitleWidth uses the same shift.
 */
#include "views/EpSubordinate.h"

#include <algorithm>
#include <array>

#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "platform/gfx/DC.h"
#include "platform/ui/ControlMessages.h"
#include "views/InfoPage.h"
#include "views/NameWidths.h"
#include "views/OwnerRow.h"

namespace {

// The order has to match the kNameColumn, kWorkColumn and kAreaColumn indices of
// CSubordinateListWnd.
constexpr std::array<CSortedTablePage::SColumn, CSubordinateListWnd::kColumns> kSubordinateColumns =
    {{
        {"Name", 14, HDF_LEFT},
        {"Directing", 5, HDF_RIGHT},
        {"Analysis", 5, HDF_RIGHT},
        {"Negotiation", 5, HDF_RIGHT},
        {"Advertising", 5, HDF_RIGHT},
        {"Construction", 5, HDF_RIGHT},
        {"Salary", 5, HDF_RIGHT},
        {"Motivation", 5, HDF_LEFT},
        {"Work", 9, HDF_LEFT},
        {"Area", 10, HDF_LEFT},
    }};

// The counts beside the title: labels right-aligned to one cell column,
// values to another.
constexpr const char* kCountLabels[] = {"Total:", "Active:"};
// Labels span from 25 cells to here, and values run from here to kCountValueRight.
constexpr int kCountLabelRight = 38;
constexpr int kCountValueRight = 43;

constexpr CSortedTablePage::SArrangementFields kSubordinateFields = {
    &CEnterprise::GetStaffSortColumn,    &CEnterprise::SetStaffSortColumn,
    &CEnterprise::GetStaffSortDirection, &CEnterprise::ReverseStaffSortDirection,
    &CEnterprise::GetStaffColumnWidth,   &CEnterprise::SetStaffColumnWidth,
};

}  // namespace

CEpSubordinate::CEpSubordinate()
    : CSortedTablePage(kSubordinateColumns, {kHeaderId, kBodyId, kScrollBarId, kColumnBarId},
                       kSubordinateFields, m_body) {}

int CEpSubordinate::ActiveCount(const CEnterprise& company) {
    // Every director minus the free ones.
    return company.GetDirectorCount() - company.CountFreeDirectors();
}

int CEpSubordinate::DefaultWidthUnit() const {
    return CaptionWidth();
}

int CEpSubordinate::HeaderTopFor(CSize layout) const {
    // Two and a half cells down, below the two count rows.
    return 5 * layout.cy / 2;
}

bool CEpSubordinate::CanLayout() const {
    return InfoPage::ShownCompanyIndex(*this) >= 0;
}

bool CEpSubordinate::TakesWheel() const {
    return InfoPage::ShownCompanyIndex(*this) >= 0;
}

void CEpSubordinate::SortBody() {
    const int shown = InfoPage::ShownCompanyIndex(*this);
    if (shown < 0) return;
    // The body has to know the company before the base sorts it. Without a shown company nothing
    // is sorted.
    m_body.SetShownCompany(shown);
    CSortedTablePage::SortBody();
}

int CEpSubordinate::WidestValue(int column, CDC& dc) const {
    // The names of the character data, the task names and the map's area
    // names; the figures fit their titles.
    if (column == CSubordinateListWnd::kNameColumn)
        return NameWidths::WidestPersonName(InfoPage::Document(), dc);
    if (column == CSubordinateListWnd::kWorkColumn) return NameWidths::WidestTaskName(dc);
    if (column == CSubordinateListWnd::kAreaColumn)
        return NameWidths::WidestAreaName(InfoPage::Document(), dc);
    return 0;
}

int CEpSubordinate::CountsShift(CDC& dc, const CEnterprise& company) {
    const CSize cell = InfoPage::LayoutCell();
    const int titleEnd = InfoPage::TitleEnd(dc, company);
    // Beside a long title both counts move right together, aligned.
    int shift = 0;
    for (const char* label : kCountLabels)
        shift = std::max(shift, titleEnd - (kCountLabelRight * cell.cx -
                                            static_cast<int>(dc.GetTextExtent(label).cx)));
    return shift;
}

int CEpSubordinate::TitleWidth(CDC& dc) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    if (!company) return 0;
    // The title width is the farther of the title's end and the shifted value column's right edge.
    return std::max(InfoPage::TitleEnd(dc, *company),
                    kCountValueRight * InfoPage::LayoutCell().cx + CountsShift(dc, *company));
}

void CEpSubordinate::DrawTitle(CDC& dc, int /*width*/) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    if (!company) return;
    const CSize cell = InfoPage::LayoutCell();
    const int counts[] = {company->GetDirectorCount(), ActiveCount(*company)};
    const int shift = CountsShift(dc, *company);
    // Row 0 is the total and row 1 the active count, each a cell high, both with the same shift.
    for (int row = 0; row < 2; ++row) {
        const CRect label(25 * cell.cx + shift, row * cell.cy, kCountLabelRight * cell.cx + shift,
                          (row + 1) * cell.cy);
        const CRect value(kCountLabelRight * cell.cx + shift, row * cell.cy,
                          kCountValueRight * cell.cx + shift, (row + 1) * cell.cy);
        DrawTextInRect(dc, kCountLabels[row], label, 2, TRUE, 0, -1);
        DrawTextInRect(dc, OwnerRow::Format("%d", counts[row]).c_str(), value, 2, TRUE, 0, -1);
    }
    // The company title is drawn after the counts.
    InfoPage::DrawTitle(dc, *company);
}
