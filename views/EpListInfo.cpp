/*
 * Lists every company in a sortable table, one row per company. The column table and the
 * arrangement fields are handed to CSortedTablePage, which stores sort column, direction and
 * column widths through CEnterprise member functions. The overrides supply the measurements the
 * base needs: widest cell values, header position, title text and width. Refresh runs the base
 * table refresh only when the viewing index names an existing company.
 */
#include "views/EpListInfo.h"

#include <algorithm>
#include <array>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "platform/gfx/DC.h"
#include "platform/ui/ControlMessages.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/InfoPage.h"
#include "views/NameWidths.h"
#include "views/OwnerRow.h"

namespace {

// The order has to match the body's column indices, since WidestValue compares against
// CEpListInfoWnd::kHeadOfficeColumn.
constexpr std::array<CSortedTablePage::SColumn, CEpListInfoWnd::kColumns> kCompanyListColumns = {{
    {"Company Name", 14, HDF_LEFT},
    {"Funds", 6, HDF_RIGHT},
    {"Debt", 6, HDF_RIGHT},
    {"Inactive Employees", 6, HDF_RIGHT},
    {"Salary", 6, HDF_RIGHT},
    {"Advertising Cost", 6, HDF_RIGHT},
    {"Head Office", 16, HDF_LEFT},
}};

// The direction can only be reversed, never set, so the base flips it rather than storing a value.
constexpr CSortedTablePage::SArrangementFields kCompanyListFields = {
    &CEnterprise::GetListSortColumn,    &CEnterprise::SetListSortColumn,
    &CEnterprise::GetListSortDirection, &CEnterprise::ReverseListSortDirection,
    &CEnterprise::GetListColumnWidth,   &CEnterprise::SetListColumnWidth,
};

}  // namespace

// m_body is built after the base class, so the base may only keep this reference while
// constructing.
CEpListInfo::CEpListInfo()
    : CSortedTablePage(kCompanyListColumns, {kHeaderId, kBodyId, kScrollBarId, kColumnBarId},
                       kCompanyListFields, m_body) {}

int CEpListInfo::WidestValue(int column, CDC& dc) const {
    // The company names of the map data after their colour marks, and the
    // head offices' area names.
    if (column == 0) {
        const int name = NameWidths::WidestCompanyName(InfoPage::Document(), dc);
        // The mark cell is added only when some name has width. For example, a mark 16 wide and a
        // name 80 wide give 96; no names give 0.
        return name > 0 ? OwnerRow::MarkCell().cx + name : 0;
    }
    if (column == CEpListInfoWnd::kHeadOfficeColumn)
        return NameWidths::WidestAreaName(InfoPage::Document(), dc);
    return 0;
}

void CEpListInfo::Refresh() {
    const int viewing = GetViewingIndex();
    CVDoc* doc = InfoPage::Document();
    // A negative viewing index or a missing document leaves the table as it is.
    if (viewing < 0 || !doc) return;
    if (viewing >= doc->GetCompanyCount()) {
        if (CInfoDrawFrameWnd* frame = InfoPage::PagesFrame(*this)) frame->SetCompany(0);
        return;
    }
    // Reached only when the viewing index names an existing company.
    CSortedTablePage::Refresh();
}

int CEpListInfo::DefaultWidthUnit() const {
    return InfoPage::LayoutCell().cx;
}

int CEpListInfo::HeaderTopFor(CSize layout) const {
    // One and a half cells down, so a cell height of 16 puts the header at 24.
    return 3 * layout.cy / 2;
}

bool CEpListInfo::TakesWheel() const {
    return InfoPage::ShownCompanyIndex(*this) == 0;
}

std::string CEpListInfo::TitleText() const {
    // The count comes from the body's items, not from the document's company count.
    return OwnerRow::Format("Participating Companies:%d", m_body.GetItemCount());
}

void CEpListInfo::DrawTitle(CDC& dc, int width) const {
    // The title shows whole, however narrow the part in sight.
    const CRect strip(0, 0, std::max(width, TitleWidth(dc)), InfoPage::LayoutCell().cy);
    DrawTextInRect(dc, TitleText().c_str(), strip, 0, TRUE, 0, -1);
}

int CEpListInfo::TitleWidth(CDC& dc) const {
    // The text and its highlight copy a pixel to the right.
    return dc.GetTextExtent(TitleText()).cx + 1;
}
