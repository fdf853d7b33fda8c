/*
 * Builds and paints the person dialog's list with the owner's person entries first and its outside
 * entries after them, so a row below the person count is a person and any other row is an outside
 * party. Fill gives each item its height, then measures every row once, fixing where the task
 * column starts and how wide the content is; drawing reads both results. The owner must be set
 * before Fill, because several methods use it without a check.
 */
#include "views/SubordinateListBox.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "platform/gfx/DC.h"
#include "platform/ui/ClientDC.h"
#include "views/OwnerRow.h"
#include "views/PersonListOwner.h"
#include "views/RowPaintScope.h"
#include "views/SubordinateHeaderWnd.h"

CSubordinateListBox::CSubordinateListBox() : m_document(OwnerRow::Document()) {}

void CSubordinateListBox::Fill() {
    if (!m_owner) return;
    const int text = OwnerRow::LayoutSize().cy;
    // Rows with a mark are as high as the mark cell, but never lower than a text line.
    const int marked = std::max<int>(text, OwnerRow::MarkCell().cy);
    for (int entry = 0; entry < m_owner->GetPersonEntryCount(); ++entry)
        SetItemHeight(AddString(""), static_cast<UINT>(m_owner->GetPersonEntryMark(entry) ? marked : text));
    for (int entry = 0; entry < m_owner->GetOutsideEntryCount(); ++entry)
        SetItemHeight(AddString(""), static_cast<UINT>(marked));
    // Until this runs, m_workColumn and m_contentWidth stay 0.
    MeasureRows();
}

const CPersonData* CSubordinateListBox::PersonOf(int entry) const {
    const int index = m_owner->GetPersonEntryPerson(entry);
    // With no document, or an index outside the director table, the result is nullptr; such
    // entries are skipped when measuring and drawn as blank rows.
    return m_document && index >= 0 && index < m_document->GetDirectorTableSize()
               ? m_document->GetDirector(index)
               : nullptr;
}

void CSubordinateListBox::MeasureRows() {
    const CSize unit = OwnerRow::LayoutSize();
    const int iconW = OwnerRow::MarkCell().cx;
    CClientDC dc(IsWindow() ? this : nullptr);
    CRowPaintScope scope(dc);
    auto width = [&dc](const std::string& text) {
        return static_cast<int>(dc.GetTextExtent(text).cx);
    };
    // Where each row's name ends, and its extra text's width.
    int names = 0, extras = 0, outside = 0;
    for (int entry = 0; entry < m_owner->GetPersonEntryCount(); ++entry) {
        const CPersonData* person = PersonOf(entry);
        if (!person) continue;
        // The lead matches DrawPerson's x: the inset, plus the mark's width when the entry has a
        // mark.
        const int lead = kTextInset + (m_owner->GetPersonEntryMark(entry) ? iconW : 0);
        names = std::max(names, lead + width(person->GetName()));
        extras = std::max(extras, width(m_owner->GetPersonEntryText(entry)));
    }
    for (int entry = 0; entry < m_owner->GetOutsideEntryCount(); ++entry) {
        // Outside entries are looked up by their whole-list row, which counts the person entries
        // first.
        const int row = m_owner->GetPersonEntryCount() + entry;
        if (const CEnterprise* company = OwnerRow::CompanyAt(m_owner->GetItemId(row)))
            outside = std::max(outside, iconW + kTextInset + width(company->GetName()));
    }
    // The name ends a width before the task.
    m_workColumn = std::max(CSubordinateHeaderWnd::kWorkColumn * unit.cx, names + unit.cx);
    // Extra text starts at the work column, so it sets the person width only when some entry has
    // any: extras of 50 give 248, and without extras the widest name end is used.
    const int persons = extras > 0 ? m_workColumn + extras : names;
    // Adds one layout width of margin: 248 against an outside width of 120 gives 256.
    m_contentWidth = std::max(persons, outside) + unit.cx;
}

int CSubordinateListBox::GetRowCount() const {
    return m_owner ? m_owner->GetPersonEntryCount() + m_owner->GetOutsideEntryCount() : 0;
}

int CSubordinateListBox::StateOfRow(int row, bool selected) const {
    // With no owner, or a row outside the list, the row counts as unavailable.
    if (!m_owner || row < 0 || row >= GetRowCount()) return OwnerRow::StateOf(selected, false);
    const int persons = m_owner->GetPersonEntryCount();
    const bool available = row < persons ? m_owner->GetPersonEntryAvailable(row) != 0
                                         : m_owner->IsOutsideEntryAvailable(row - persons) != 0;
    return OwnerRow::StateOf(selected, available);
}

void CSubordinateListBox::DrawPerson(CDC& dc, int entry, const CRect& rect, int state) const {
    const CPersonData* person = PersonOf(entry);
    if (!person) return;
    const CSize unit = OwnerRow::LayoutSize();
    const int iconW = OwnerRow::MarkCell().cx;
    // Text is centred vertically, which matters for rows that are as high as the mark cell.
    const int y = rect.top + (rect.Height() - unit.cy) / 2;
    int x = rect.left + kTextInset;
    if (m_owner->GetPersonEntryMark(entry)) {
        // A person nobody employs has no mark; the name keeps its place.
        OwnerRow::DrawCompanyMark(dc, rect.left + iconW / 2, (rect.top + rect.bottom) / 2,
                                  OwnerRow::CompanyAt(person->GetEmployer()));
        x += iconW;
    }
    // The name ends a width before the task, which stands under its title.
    const int work = rect.left + m_workColumn;
    // The name is clipped one layout width short of the task column, matching the gap MeasureRows
    // reserved.
    const CRect name(rect.left, rect.top, work - unit.cx, rect.bottom);
    DrawColoredText(dc, person->GetName(), name, CPoint(x, y), state, FALSE, 0, -1);
    const std::string extra = m_owner->GetPersonEntryText(entry);
    if (!extra.empty()) {
        // Extra text starts exactly at the work column and may run to the row's right edge.
        const CRect rest(work, rect.top, rect.right, rect.bottom);
        DrawColoredText(dc, extra, rest, CPoint(rest.left, y), state, FALSE, 0, -1);
    }
}

void CSubordinateListBox::DrawOutside(CDC& dc, int row, const CRect& rect, int state) const {
    // row is the whole-list index, as in MeasureRows.
    const CEnterprise* company = OwnerRow::CompanyAt(m_owner->GetItemId(row));
    if (!company) return;
    const int iconW = OwnerRow::MarkCell().cx;
    const int y = rect.top + (rect.Height() - OwnerRow::LayoutSize().cy) / 2;
    OwnerRow::DrawCompanyMark(dc, rect.left + iconW / 2, (rect.top + rect.bottom) / 2, company);
    const CRect name(rect.left + iconW, rect.top, rect.right, rect.bottom);
    DrawColoredText(dc, company->GetName(), name, CPoint(rect.left + iconW + kTextInset, y), state,
                    FALSE, 0, -1);
}

bool CSubordinateListBox::HasRow(int row) const {
    // Every row in range counts, even a person entry whose person is missing; DrawPerson then
    // draws nothing for it.
    return row >= 0 && row < GetRowCount();
}

void CSubordinateListBox::DrawRow(CDC& dc, int row, const CRect& rect, int state) const {
    if (row < m_owner->GetPersonEntryCount())
        DrawPerson(dc, row, rect, state);
    else
        DrawOutside(dc, row, rect, state);
}
