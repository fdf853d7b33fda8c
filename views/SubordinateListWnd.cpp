/*
 * Feeds the staff page's sortable table with the shown company's directors, looked up by position
 * on each call. Value gives the number a column sorts by and CellText gives the text it shows, so
 * sorting and drawing agree on what each column holds.
 */
#include "views/SubordinateListWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "platform/gfx/DC.h"
#include "views/InfoPage.h"
#include "views/OwnerRow.h"

namespace {

constexpr int kFirstAbilityColumn = 1;
constexpr int kSalaryColumn = 6;
constexpr int kMotivationColumn = 7;

}  // namespace

int CSubordinateListWnd::Value(const CPersonData& director, int column, int company) {
    if (column >= kFirstAbilityColumn && column < kSalaryColumn)
        return director.GetAbility(column - kFirstAbilityColumn, false);
    switch (column) {
        case kSalaryColumn: return director.GetSalary();
        case kMotivationColumn: return director.GetRelationLevel(company);
        case kWorkColumn: return director.GetTaskKind();
        case kAreaColumn: return director.GetTaskArea();
        // Column 0, and any column past 9, gives 0.
        default: return 0;
    }
}

std::string CSubordinateListWnd::CellText(const CPersonData& director, int column, int company) {
    if (column == 0) return director.GetName();
    if (column >= kFirstAbilityColumn && column < kSalaryColumn)
        return OwnerRow::Format("%d", Value(director, column, company) / 10);
    if (column == kWorkColumn) return CPersonData::GetTaskName(director.GetTaskKind());
    if (column == kAreaColumn) {
        // Empty without a task, for a task without an area or for all areas.
        CVDoc* doc = InfoPage::Document();
        const int area = director.GetTaskArea();
        return director.HasTask() && area >= 0 && doc ? doc->GetAreaName(area) : std::string();
    }
    return OwnerRow::Format("%d", Value(director, column, company));
}

const CPersonData* CSubordinateListWnd::Director(int position) const {
    const CEnterprise* company = OwnerRow::CompanyAt(m_company);
    // With no company there is no director.
    return company ? company->GetDirector(position) : nullptr;
}

int CSubordinateListWnd::GetItemCount() const {
    const CEnterprise* company = OwnerRow::CompanyAt(m_company);
    return company ? company->GetDirectorCount() : 0;
}

int CSubordinateListWnd::GetRowHeight() const {
    return InfoPage::LayoutCell().cy;
}

int CSubordinateListWnd::Compare(int column, int a, int b) const {
    const CPersonData* first = Director(a);
    const CPersonData* second = Director(b);
    // A missing director compares equal to anything.
    if (!first || !second) return 0;
    // Compare's column is one past the table column: 1 compares names, 2 compares the first
    // ability (table column 1), and 0 reaches Value with -1, which makes every pair equal.
    if (column == 1) return CompareNames(first->GetName(), second->GetName());
    return CompareNumbers(Value(*first, column - 1, m_company),
                          Value(*second, column - 1, m_company));
}

void CSubordinateListWnd::DrawRow(CDC& dc, int item, const CRect& band,
                                  const std::vector<int>& widths) const {
    const CPersonData* director = Director(item);
    // With fewer widths than columns, nothing is drawn.
    if (!director || widths.size() < kColumns) return;
    int x = band.left;
    for (int column = 0; column < kColumns; ++column) {
        const int width = widths[static_cast<size_t>(column)];
        // Every column but the last keeps a little gap before the next, so
        // that a cut task name does not run into its area.
        const bool gap = column < kAreaColumn;
        // The 4-pixel gap is taken from the cell's right side while x still advances by the full
        // width; a width under 4 gives an empty cell.
        const CRect cell(x, band.top, x + (gap ? std::max(0, width - 4) : width), band.bottom);
        // Name, task and area use alignment 0, and the numeric columns 1..7 use alignment 2.
        const int align = column == 0 || column >= kWorkColumn ? 0 : 2;
        DrawTextInRect(dc, CellText(*director, column, m_company).c_str(), cell, align, TRUE, 0, -1);
        x += width;
    }
}
