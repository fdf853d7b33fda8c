/*
 * Builds the "Debt Interest/Tax" dialog from figures stored before it opens. SetCompanyFigures
 * fills two per-company vectors sized to the document's company count. OnInitDialog then writes
 * the explanation, the header and one row per company into three subclassed text windows. Last, it
 * shrinks the rows window and the dialog to the rows' real height. Column ends are counted in
 * characters and turned into pixels with the font's character width when the table is filled.
 */
#include "dialogs/ShowInterestDlg.h"

#include <algorithm>
#include <string>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/ColorTable.h"
#include "model/Enterprise.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

namespace {

// The second message font, used for the rate numbers; nullptr when the block host has no fonts.
CFont* SecondFont() {
    CAppFonts* fonts = IBlockHost::Fonts();
    return fonts ? fonts->GetMessageFont2() : nullptr;
}

// The text window's own measure, which its runs take when they are added.
struct SRunMeasure : CDrawTextWnd {
    using CDrawTextWnd::MeasureRun;
};

}  // namespace

CShowInterestDlg::CShowInterestDlg(CWnd* parent) : CBaseDialog(kTemplateId, parent) {}

// Both vectors are sized once, on the first call, to the document's company count, and later calls
// are checked against that size. With no document or no companies nothing is stored and 0 comes
// back. Example: 4 companies accept indices 0 to 3, and 4 returns 0.
int CShowInterestDlg::SetCompanyFigures(int company, int interest, int tax) {
    if (m_interest.empty()) {
        CVDoc* doc = GetDocument();
        const int count = doc ? doc->GetCompanyCount() : 0;
        if (count <= 0) return 0;
        m_interest.assign(static_cast<size_t>(count), 0);
        m_tax.assign(static_cast<size_t>(count), 0);
    }
    if (company < 0 || company >= static_cast<int>(m_interest.size())) return 0;
    m_interest[static_cast<size_t>(company)] = interest;
    m_tax[static_cast<size_t>(company)] = tax;
    return 1;
}

// A company whose figures were never set, or an index out of range, reads 0, so its row shows 0.
int CShowInterestDlg::GetInterest(int company) const {
    if (company < 0 || company >= static_cast<int>(m_interest.size())) return 0;
    return m_interest[static_cast<size_t>(company)];
}

int CShowInterestDlg::GetTax(int company) const {
    if (company < 0 || company >= static_cast<int>(m_tax.size())) return 0;
    return m_tax[static_cast<size_t>(company)];
}

// Falls back to 7 pixels when there are no fonts or the width is not positive. Example: width 8
// puts the interest column's right end at 35 * 8 = 280 and the tax column's at 41 * 8 = 328.
int CShowInterestDlg::CharWidth() const {
    CAppFonts* fonts = IBlockHost::Fonts();
    const int width = fonts ? fonts->GetCharSize().cx : 0;
    return width > 0 ? width : 7;
}

BOOL CShowInterestDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // Each text window is subclassed before it is filled, because AddText writes into the control.
    m_explanation.SubclassDlgItem(notice_ids::kInterestText, this);
    FillExplanation();
    m_header.SubclassDlgItem(notice_ids::kInterestHeader, this);
    m_rows.SubclassDlgItem(notice_ids::kInterestRows, this);
    FillTable();
    SetWindowText("Debt Interest/Tax");
    CRect client;
    m_rows.GetClientRect(&client);
    // The designed height is read after filling but before FitTable, which compares the rows'
    // height against it and may shrink the window.
    m_maxTableHeight = client.Height();
    FitTable();
    return TRUE;
}

void CShowInterestDlg::FillExplanation() {
    const COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    const auto add = [&](int line, bool first, const std::string& text, CFont* font) {
        m_explanation.AddText(CPoint(first ? 0 : -1, line), text, colour, font,
                              CDrawTextWnd::kNoMark, 0);
    };
    add(0, true, "Debt interest and tax payments.", IBlockHost::MessageFont());
    CVDoc* doc = GetDocument();
    const int current = doc ? doc->GetInterestRate() : m_newRate;
    if (current != m_newRate) {
        add(2, true, "Debt interest rates changed from ", IBlockHost::MessageFont());
        add(2, false, std::to_string(current), SecondFont());
        add(2, false, " to ", IBlockHost::MessageFont());
        add(2, false, std::to_string(m_newRate), SecondFont());
        add(2, false, ".", IBlockHost::MessageFont());
    } else {
        add(2, true, "Interest rate ", IBlockHost::MessageFont());
        add(2, false, std::to_string(m_newRate), SecondFont());
        add(2, false, "% remains unchanged.", IBlockHost::MessageFont());
    }
    add(3, true, "Annual profit tax.", IBlockHost::MessageFont());
    m_explanation.Layout();
}

void CShowInterestDlg::AddRightAligned(CDrawTextWnd& wnd, int line, int right,
                                       const std::string& text, COLORREF colour) {
    // The run's width is taken with the text window's own measure in the same font it is drawn
    // with. The start is clamped at 0, so text wider than its column starts at the left edge.
    // Example: right 280 and width 50 start the text at 230.
    const CSize size = SRunMeasure::MeasureRun(text, IBlockHost::MessageFont());
    wnd.AddText(CPoint(std::max(right - size.cx, 0), line), text, colour, IBlockHost::MessageFont(),
                CDrawTextWnd::kNoMark, 0);
}

void CShowInterestDlg::FillTable() {
    const int c = CharWidth();
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    m_header.AddText(CPoint(0, 0), "Comapny Name", text, IBlockHost::MessageFont(),
                     CDrawTextWnd::kNoMark, 0);
    AddRightAligned(m_header, 0, kInterestColumn * c, "Interest", text);
    AddRightAligned(m_header, 0, kTaxColumn * c, "Tax", text);
    m_header.Layout();
    CVDoc* doc = GetDocument();
    const int count = doc ? doc->GetCompanyCount() : 0;
    // The count is 0 without a document, so doc is never null inside the loop. Each company's row
    // uses its index as the line, and a missing enterprise leaves that line empty.
    for (int company = 0; company < count; ++company) {
        const CEnterprise* e = doc->GetEnterprise(company);
        if (!e) continue;
        m_rows.AddText(CPoint(0, company), e->GetName(),
                       static_cast<COLORREF>(GetColorTableEntry(e->GetColor())),
                       IBlockHost::MessageFont(), CDrawTextWnd::kNoMark, 0);
        AddRightAligned(m_rows, company, kInterestColumn * c, std::to_string(GetInterest(company)),
                        text);
        AddRightAligned(m_rows, company, kTaxColumn * c, std::to_string(GetTax(company)), text);
    }
    m_rows.Layout();
}

// Few rows: the rows window and the dialog lose what the rows leave empty.
void CShowInterestDlg::FitTable() {
    // Rows that fill or overflow the designed height change nothing, so the rows window never
    // grows. Example: designed 200 and needed 120 give d = 80, and both the rows window and the
    // dialog become 80 pixels shorter.
    const int needed = m_rows.GetTextHeight(0);
    if (needed >= m_maxTableHeight) return;
    const int d = m_maxTableHeight - needed;
    CRect rows;
    m_rows.GetWindowRect(&rows);
    // MoveWindow on a child takes the parent's client coordinates, so the screen rectangle is
    // converted first.
    ScreenToClient(&rows);
    rows.bottom -= d;
    m_rows.MoveWindow(rows, TRUE);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - d, SWP_NOMOVE | SWP_NOZORDER);
    m_rows.Layout();
}
