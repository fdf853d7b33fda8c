/*
 * Builds and lays out the information window's three child panes, runs the drag of the border
 * between pages and log, and turns report events into log lines. OnCreate makes the title, pages
 * and log. OnSize and each drag step call LayoutPanes, which puts the title one layout cell high
 * across the top and splits the rest by m_splitRatio, with m_gap between the two panes. A drag
 * keeps the client size and the border's pixel position from RememberSize and moves the border by
 * each mouse step. The Report methods format lines through CInfoLogLines, and some first call
 * BeginReport on the company concerned.
 */
#include "views/InfoWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/InfoLogLines.h"
#include "model/PersonData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/OwnerRow.h"

namespace {

// The name of a person's company; empty when it has none.
std::string CompanyNameOf(const CPersonData& person) {
    const CEnterprise* company = OwnerRow::CompanyAt(person.GetEmployer());
    return company ? company->GetName() : std::string();
}

// Unlike CompanyNameOf this returns a writable record, which BeginReport needs; nullptr without a
// document or a matching company.
CEnterprise* CompanyOf(const CPersonData& person) {
    CVDoc* doc = OwnerRow::Document();
    return doc ? doc->GetEnterprise(person.GetEmployer()) : nullptr;
}

}  // namespace

// m_title is given this window at construction, before any window handle exists.
CInfoWnd::CInfoWnd() : m_title(*this) {}

int CInfoWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const CRect empty(0, 0, 0, 0);
    // Each child is created with an empty rectangle and gets its real place from LayoutPanes on
    // OnSize. Any failed child creation returns -1, which fails creation of the whole window.
    if (!m_title.Create("VELMO_NoBackWindow", nullptr, WS_CHILD | WS_VISIBLE, empty, this,
                        kTitleId))
        return -1;
    if (!m_pages.CreateEx(WS_EX_CLIENTEDGE, "VELMO_3DFaceWindow", nullptr, WS_CHILD | WS_VISIBLE,
                          empty, this, 0))
        return -1;
    if (!m_log.CreateEx(WS_EX_CLIENTEDGE, "VELMO_3DFaceWindow", nullptr,
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL, empty, this, 0))
        return -1;
    // The gap between pages and log is the system's dialog frame width, read once at creation.
    m_gap = GetSystemMetrics(SM_CXDLGFRAME);
    return 0;
}

void CInfoWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    LayoutPanes(cx, cy);
}

void CInfoWnd::LayoutPanes(int cx, int cy) {
    const int ch = OwnerRow::LayoutSize().cy;
    // below is the height left under the title, kept at 0 when the window is less than one cell
    // high.
    const int below = std::max(cy - ch, 0);
    if (m_title.IsWindow()) {
        m_title.SetWindowPos(nullptr, 0, 0, std::max(cx, 0), ch, SWP_NOZORDER);
        m_title.Invalidate(TRUE);
    }
    // Example: cx 800 and ratio 0.6 give pages 480 wide; with a gap of 4 the log starts at 484 and
    // is 316 wide.
    const int split = std::max(static_cast<int>(cx * m_splitRatio), 0);
    if (m_pages.IsWindow()) m_pages.SetWindowPos(nullptr, 0, ch, split, below, SWP_NOZORDER);
    if (m_log.IsWindow()) {
        m_log.SetWindowPos(nullptr, split + m_gap, ch, std::max(cx - split - m_gap, 0), below,
                           SWP_NOZORDER);
    }
}

void CInfoWnd::AddMessage(const std::string& text) {
    // The two adders differ only in this second argument, 1 here and 0 in AddMessageAtOnce.
    m_log.AddMessage(text, 1, -1);
}

void CInfoWnd::AddMessageAtOnce(const std::string& text) {
    m_log.AddMessage(text, 0, -1);
}

// ---------------------------------------------------------------- splitter

BOOL CInfoWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // Only points on this window itself, not on its children, get the west-east sizing cursor;
    // that leaves the gap between pages and log.
    if (wnd != this) return CWnd::OnSetCursor(wnd, hitTest, message);
    SetCursor(CCursor::LoadStandard(IDC_SIZEWE));
    return TRUE;
}

void CInfoWnd::RememberSize() {
    CRect client;
    GetClientRect(&client);
    m_dragWidth = client.Width();
    m_dragHeight = client.Height();
    // The border's pixel position is recomputed from the ratio, so each drag step works from where
    // the border now is.
    m_split = static_cast<int>(m_dragWidth * m_splitRatio);
}

void CInfoWnd::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    m_dragStart = m_dragLast = point;
    RememberSize();
}

void CInfoWnd::OnMouseMove(UINT, CPoint point) {
    // Moves count only while this window holds the capture taken in OnLButtonDown.
    if (GetCapture() != this) return;
    DragSplitTo(point);
    // The start point moves on each step, so each DragSplitTo adds only the movement since the
    // previous event.
    m_dragStart = m_dragLast = point;
}

void CInfoWnd::OnLButtonUp(UINT, CPoint point) {
    if (GetCapture() != this) return;
    // The capture is released before the final step, so later moves are ignored even if the step
    // fails.
    ReleaseCapture();
    DragSplitTo(point);
}

void CInfoWnd::DragSplitTo(CPoint point) {
    // Example with width 800, gap 4 and border 480: a move of 30 to the right gives 510 and a
    // ratio of 0.6375. A border past 796 is clamped to 796, and one below 0 is clamped to 0.
    m_split += point.x - m_dragStart.x;
    m_split = std::max(0, std::min(m_split, m_dragWidth - m_gap));
    // A window without width (minimised) keeps the ratio it had.
    if (m_dragWidth > 0) m_splitRatio = static_cast<double>(m_split) / m_dragWidth;
    LayoutPanes(m_dragWidth, m_dragHeight);
    // The size is read again and the new ratio turned back into m_split, truncated to whole
    // pixels.
    RememberSize();
}

// ---------------------------------------------------------------- report lines

void CInfoWnd::ReportProjectHead(const CPersonData& director, BOOL withCompany) {
    // The director's task progress is passed as the line's month count.
    const int months = director.GetTaskProgress();
    AddMessage(withCompany ? CInfoLogLines::CompanyProjectHead(CompanyNameOf(director),
                                                               director.GetName(), months)
                           : CInfoLogLines::ProjectHead(director.GetName(), months));
}

void CInfoWnd::ReportSalariesChanged(CEnterprise& company) {
    company.BeginReport();
    AddMessage(CInfoLogLines::SalariesChanged());
}

void CInfoWnd::ReportSalaryChanged(CEnterprise& company, const CPersonData& director) {
    company.BeginReport();
    AddMessage(CInfoLogLines::SalaryChanged(director.GetName(), director.GetSalary()));
}

void CInfoWnd::ReportAdvertisingChanged(CEnterprise& company) {
    company.BeginReport();
    AddMessage(CInfoLogLines::AdvertisingChanged());
}

void CInfoWnd::ReportRecruited(const CPersonData& director, const CPersonData& person) {
    // The heading is begun only when the director's employer is found in the document; the line is
    // added either way.
    if (CEnterprise* company = CompanyOf(director)) company->BeginReport();
    AddMessage(CInfoLogLines::Recruited(person.GetName()));
    // The recruit line is followed by the director's project line, without the company name.
    ReportProjectHead(director, FALSE);
}

void CInfoWnd::ReportHeadhunted(const CPersonData& director, const CPersonData& person) {
    // No heading is begun here. The line names the director's company and the company the person
    // belongs to at the time of the call.
    AddMessage(CInfoLogLines::Headhunted(CompanyNameOf(director), person.GetName(),
                                         CompanyNameOf(person)));
    ReportProjectHead(director, FALSE);
}

void CInfoWnd::ReportStockPurchase(CEnterprise& buyer, const CEnterprise& stock, int count,
                                   BOOL otherBuyer) {
    // Another company's purchase is written with the buyer's name and without BeginReport. An own
    // purchase begins the buyer's report first and leaves out the buyer's name.
    if (otherBuyer) {
        AddMessage(CInfoLogLines::StockPurchase(buyer.GetName(), stock.GetName(), count));
        return;
    }
    buyer.BeginReport();
    AddMessage(CInfoLogLines::OwnStockPurchase(count, stock.GetName()));
}

void CInfoWnd::ReportStrike(const CEnterprise& company) {
    AddMessage(CInfoLogLines::Strike(company.GetName()));
}

void CInfoWnd::ReportLeaguePopularity(int league, BOOL rose) {
    // Comparing with FALSE turns BOOL into bool, so any non-zero value counts as a rise.
    AddMessage(CInfoLogLines::LeaguePopularity(league, rose != FALSE));
}
