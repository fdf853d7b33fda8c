/*
 * Shows a sortable table page built from child windows: a reset button, a header, a rows body, a
 * vertical row bar and a horizontal column bar. Sort column, direction and column widths live in
 * the viewing company's record and are reached through the member pointers in m_fields. Refresh
 * re-reads that record, grows the default widths, sorts and calls Layout. Layout chooses the bars,
 * stretches the last column, writes the widths back and places every child shifted left by
 * m_columnOffset. Header messages, both scroll bars, the wheel and the reset button all end in
 * SortByColumn, ScrollTo, ScrollColumnsTo or ResetOrder.
 */
#include "views/SortedTablePage.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "platform/gfx/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/BlockMessages.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/InfoPage.h"
#include "views/ScrollStep.h"
#include "views/SortedTableBody.h"

namespace {

// Wheel units per notch. Integer division gives 360 three notches and -120 minus one, while 60
// gives zero notches and is ignored.
constexpr int kWheelStep = 120;
// The button's width in caption widths.
constexpr int kButtonCells = 23;
// What a header item keeps beside its text: the inset on both sides and
// the divider.
constexpr int kHeaderTextRoom = 10;
// A row cell's gap before the next column and a pixel of air.
constexpr int kCellRoom = 6;

}  // namespace

// Falls back to the layout cell's width when there is no host, no fonts or a width that is not
// positive, so callers never multiply by zero.
int CSortedTablePage::CaptionWidth() {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    const int width = fonts ? fonts->GetCaptionLineSize().cx : 0;
    return width > 0 ? width : InfoPage::LayoutCell().cx;
}

// m_columns is a span and m_body a reference, so the column array and the body must outlive the
// page.
CSortedTablePage::CSortedTablePage(std::span<const SColumn> columns, const SChildIds& ids,
                                   const SArrangementFields& fields, CSortedTableBody& body)
    : m_columns(columns), m_ids(ids), m_fields(fields), m_body(body) {}

int CSortedTablePage::GetViewingIndex() const {
    const CInfoDrawFrameWnd* frame = InfoPage::PagesFrame(*this);
    // -1 while the page sits in no pages frame.
    return frame ? frame->GetCompany() : -1;
}

CEnterprise* CSortedTablePage::ViewingCompany() const {
    const int index = GetViewingIndex();
    CVDoc* doc = InfoPage::Document();
    // Null for a negative index or a missing document. Most methods below return early on null.
    return index >= 0 && doc ? doc->GetEnterprise(index) : nullptr;
}

int CSortedTablePage::GetHeaderTop() const {
    return HeaderTopFor(InfoPage::LayoutCell());
}

// ---------------------------------------------------------------- creation

int CSortedTablePage::OnCreate(CREATESTRUCT* create) {
    // Returning -1 from OnCreate fails the window's creation.
    if (CInfoBasePageWnd::OnCreate(create) == -1) return -1;
    // Children start zero-sized, and Layout places them later.
    const CRect empty(0, 0, 0, 0);
    if (!m_resetButton.Create("Reset Order", WS_CHILD | WS_VISIBLE, empty, this, kResetButtonId))
        return -1;
    m_resetButton.SetFont(IBlockHost::UIFont(), FALSE);
    if (!CreateHeader()) return -1;
    if (!m_body.CreateEx(0, "VELMO_3DFaceWindow", nullptr, WS_CHILD | WS_VISIBLE, empty, this,
                         m_ids.body))
        return -1;
    // Without its bar the page could not show every row.
    if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | WS_GROUP | SBS_VERT | SBS_LEFTALIGN, empty, this,
                            m_ids.scrollBar))
        return -1;
    // Our fonts make the columns wider than a narrow page: this bar reaches
    // the last of them. Made last, it lies above the rows it moves.
    if (!m_columnBar.Create(WS_CHILD | SBS_HORZ, empty, this, m_ids.columnBar)) return -1;
    return 0;
}

bool CSortedTablePage::CreateHeader() {
    if (!m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HOTTRACK, CRect(0, 0, 0, 0), this,
                         m_ids.header))
        return false;
    m_header.SetFont(IBlockHost::UIFont(), FALSE);
    const int unit = DefaultWidthUnit();
    m_defaultWidths.clear();
    CClientDC dc(this);
    // Header titles are measured in the header's own font. The old font is restored on the failure
    // path as well as after the loop.
    CFont* previous = IBlockHost::UIFont() ? dc.SelectObject(IBlockHost::UIFont()) : nullptr;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        HDITEM item;
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        // Our fonts are wider than the character counts assumed: a title
        // never gets less than its own width.
        const int titleWidth = dc.GetTextExtent(m_columns[i].title).cx + kHeaderTextRoom;
        // With unit 7 and 8 cells the floor is 66. A title 80 pixels wide gives 90, so the column
        // gets 90.
        item.cxy = std::max(10 + unit * m_columns[i].cells, titleWidth);
        item.text = m_columns[i].title;
        item.fmt = m_columns[i].format;
        // InsertItem returns the inserted index, and a mismatch fails the whole creation.
        if (m_header.InsertItem(static_cast<int>(i), &item) != static_cast<int>(i)) {
            if (previous) dc.SelectObject(previous);
            return false;
        }
        m_defaultWidths.push_back(item.cxy);
    }
    if (previous) dc.SelectObject(previous);
    // These pre-fit widths are the floor FitDefaultWidths starts from each time. m_defaultWidths
    // itself is rewritten later.
    m_titleWidths = m_defaultWidths;
    m_body.SetColumnWidths(m_defaultWidths);
    return true;
}

// Returning 0 leaves each default width at its title width.
int CSortedTablePage::WidestValue(int, CDC&) const {
    return 0;
}

void CSortedTablePage::FitDefaultWidths() {
    // Before CreateHeader both vectors are empty, so nothing is fitted.
    if (m_titleWidths.size() != m_columns.size()) return;
    CClientDC dc(this);
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CFont* previous = fonts ? dc.SelectObject(fonts->GetMessageFont()) : nullptr;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int value = WidestValue(static_cast<int>(i), dc);
        // A title width of 60 with a widest value of 70 gives 76, and a value of 0 gives 60.
        // Because it restarts from the title widths, a default can shrink again.
        m_defaultWidths[i] = std::max(m_titleWidths[i], value > 0 ? value + kCellRoom : 0);
    }
    if (previous) dc.SelectObject(previous);
}

// ---------------------------------------------------------------- arrangement

std::vector<int> CSortedTablePage::GetColumnWidths() const {
    std::vector<int> widths;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        HDITEM item;
        item.mask = HDI_WIDTH;
        // Before the header exists, or when GetItem fails, the default width is used. at() throws
        // if there are fewer defaults than columns.
        widths.push_back(m_header.IsWindow() && m_header.GetItem(static_cast<int>(i), &item)
                             ? item.cxy
                             : m_defaultWidths.at(i));
    }
    return widths;
}

void CSortedTablePage::SetColumnWidth(int column, int width) {
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = width;
    m_header.SetItem(column, &item);
}

void CSortedTablePage::SaveColumnWidths() {
    const std::vector<int> widths = GetColumnWidths();
    // The body gets the widths even without a viewing company, while the record is written only
    // with one.
    m_body.SetColumnWidths(widths);
    CEnterprise* viewing = ViewingCompany();
    if (!viewing) return;
    for (size_t i = 0; i < widths.size(); ++i)
        (viewing->*m_fields.setWidth)(static_cast<int>(i), widths[i]);
}

void CSortedTablePage::SortBody() {
    const CEnterprise* viewing = ViewingCompany();
    if (!viewing) return;
    // The record holds the header index plus one. ResetOrder writes 0 there.
    m_body.Sort((viewing->*m_fields.getColumn)(), (viewing->*m_fields.getDirection)());
}

void CSortedTablePage::Refresh() {
    CEnterprise* viewing = ViewingCompany();
    if (!IsWindow() || !viewing) return;
    // Defaults are fitted first because a stored width below 0 (never set) takes the default.
    FitDefaultWidths();
    if (m_header.IsWindow())
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const int stored = (viewing->*m_fields.getWidth)(static_cast<int>(i));
            SetColumnWidth(static_cast<int>(i), stored >= 0 ? stored : m_defaultWidths.at(i));
        }
    // Layout then stretches the last column and saves it, so after a Refresh the record holds
    // concrete widths for every column.
    SortBody();
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    Invalidate(FALSE);
    // The rows are a window of their own: another company's rows in a
    // layout that stays the same would not be painted otherwise.
    if (m_body.IsWindow()) m_body.Invalidate(TRUE);
}

void CSortedTablePage::SortByColumn(int column) {
    CEnterprise* viewing = ViewingCompany();
    if (!viewing || column < 0 || column >= static_cast<int>(m_columns.size())) return;
    // The direction is shared: only a second click on the same column
    // reverses it.
    if ((viewing->*m_fields.getColumn)() == column + 1) (viewing->*m_fields.reverseDirection)();
    (viewing->*m_fields.setColumn)(column + 1);
    SortBody();
    if (m_body.IsWindow()) m_body.Invalidate(TRUE);
}

void CSortedTablePage::ResetOrder() {
    CEnterprise* viewing = ViewingCompany();
    if (!viewing) return;
    (viewing->*m_fields.setColumn)(0);
    SortBody();
    if (m_body.IsWindow()) m_body.Invalidate(TRUE);
}

// ---------------------------------------------------------------- layout

void CSortedTablePage::OnSize(UINT type, int cx, int cy) {
    CInfoBasePageWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
}

int CSortedTablePage::LastTopRow() const {
    // 50 rows with 12 per page gives 38. With fewer rows than a page it gives 0.
    return std::max(m_body.GetItemCount() - m_rowsPerPage, 0);
}

int CSortedTablePage::StripWidth(int cx) const {
    // With texts 300 wide, a caption width of 8 and a button of 184 the strip needs 492. A page
    // 600 wide gets 600, but one 400 wide still gets 492, which is wider than the page.
    const int texts = InfoPage::Measure([this](CDC& dc) { return CSize(TitleWidth(dc), 0); }).cx;
    const int button = kButtonCells * CaptionWidth();
    // A caption width between the texts and the button.
    return std::max(cx, texts + CaptionWidth() + button);
}

int CSortedTablePage::ButtonLeft(int stripWidth) const {
    // The button's right edge meets the strip's right edge.
    return stripWidth - kButtonCells * CaptionWidth();
}

int CSortedTablePage::OtherColumnsWidth() const {
    const std::vector<int> widths = GetColumnWidths();
    int others = 0;
    // The last column is left out; with zero or one column the sum is 0.
    for (size_t i = 0; i + 1 < widths.size(); ++i) others += widths[i];
    return others;
}

CSize CSortedTablePage::ContentSize(int width) const {
    if (!IsWindow() || !m_header.IsWindow() || !CanLayout()) return CSize(0, 0);
    // The strip's and header's height, one and a half cells: a cell 16 high gives 24.
    const int s = 3 * InfoPage::LayoutCell().cy / 2;
    const int lastWidth = m_defaultWidths.empty() ? 0 : m_defaultWidths.back();
    // Taken with the rows' bar beside it, which may come.
    const int view = width - GetSystemMetrics(SM_CXVSCROLL);
    const bool columnBar = std::max(OtherColumnsWidth() + lastWidth, StripWidth(view)) > view;
    // Only a height is reported: the strip, the header, one row and the column bar if it may show.
    return CSize(0, GetHeaderTop() + s + std::max(m_body.GetRowHeight(), 1) +
                        (columnBar ? GetSystemMetrics(SM_CYHSCROLL) : 0));
}

bool CSortedTablePage::TakesOwnWheel() const {
    const bool bar = (m_scrollBar.IsWindow() && m_scrollBar.IsWindowVisible()) ||
                     (m_columnBar.IsWindow() && m_columnBar.IsWindowVisible());
    // A visible bar alone is not enough; the derived page must also take the wheel now.
    return bar && TakesWheel();
}

void CSortedTablePage::ChooseBars(int cx, int room, int othersWidth, int& barWidth,
                                  int& barHeight) const {
    const int rows = m_body.GetItemCount();
    const int rowHeight = std::max(m_body.GetRowHeight(), 1);
    const int lastWidth = m_defaultWidths.empty() ? 0 : m_defaultWidths.back();
    barWidth = 0;
    barHeight = 0;
    // Each bar takes room from the other's direction; a second pass sees
    // both, and nothing changes after it.
    for (int pass = 0; pass < 2; ++pass) {
        const int view = cx - barWidth;
        barHeight = std::max(othersWidth + lastWidth, StripWidth(view)) > view
                        ? GetSystemMetrics(SM_CYHSCROLL)
                        : 0;
        const int rowRoom = std::max(room - barHeight, 0);
        // 10 rows of 16 in 100 pixels need 160, so the bar shows. A single row never gets a bar.
        barWidth = rowRoom < rows * rowHeight && rows > 1 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    }
}

void CSortedTablePage::Layout(int cx, int cy) {
    if (!IsWindow() || !m_header.IsWindow() || !CanLayout()) return;
    std::vector<int> widths = GetColumnWidths();
    // With no columns there is no last column to stretch, and back() below would be invalid.
    if (widths.empty()) return;
    const CSize cell = InfoPage::LayoutCell();
    const int u = CaptionWidth();
    const int s = 3 * cell.cy / 2;
    const int top = GetHeaderTop();
    const int bodyTop = top + s;
    const int others = OtherColumnsWidth();
    int barWidth = 0, barHeight = 0;
    ChooseBars(cx, cy - bodyTop, others, barWidth, barHeight);
    // The last column takes the rest of the width, but never less than its
    // title and values need: the horizontal bar reaches it then, and the
    // strip's end.
    const int view = std::max(cx - barWidth, 0);
    // For cx 500 and a bar 17 wide the view is 483. With others 300 and a last default of 120 the
    // last column gets 183 and the table 483. With others 400 it gets 120, the table 520 outgrows
    // the view and the column bar appears.
    const int tableWidth = others + std::max(view - others, m_defaultWidths.back());
    const int stripWidth = StripWidth(view);
    SetColumnWidth(static_cast<int>(widths.size()) - 1, tableWidth - others);
    // Every layout writes all widths into the record and the body.
    SaveColumnWidths();
    const int contentWidth = std::max(tableWidth, stripWidth);
    // A table 520 wide in a view of 483 allows offsets 0 to 37.
    m_columnOffset = std::clamp(m_columnOffset, 0, std::max(contentWidth - view, 0));
    m_resetButton.SetWindowPos(nullptr, ButtonLeft(stripWidth) - m_columnOffset, 0,
                               kButtonCells * u, s, SWP_NOZORDER | SWP_SHOWWINDOW);
    // The header also runs on above the vertical bar, as it always did.
    m_header.SetWindowPos(nullptr, -m_columnOffset, top, tableWidth + barWidth, s, SWP_NOZORDER);

    const int rows = m_body.GetItemCount();
    const int rowHeight = std::max(m_body.GetRowHeight(), 1);
    const int room = std::max(cy - bodyTop - barHeight, 0);
    if (barWidth > 0) {
        // Floor division, so a partly visible row does not count toward a page.
        m_rowsPerPage = room / rowHeight;
        // After a resize the old top row is clamped to the new last top row.
        m_body.SetTopRow(std::clamp(m_body.GetTopRow(), 0, LastTopRow()));
        m_scrollBar.SetWindowPos(nullptr, cx - barWidth, bodyTop, barWidth, room,
                                 SWP_NOZORDER | SWP_SHOWWINDOW);
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        // SIF_DISABLENOSCROLL keeps the bar shown but disabled instead of hiding it when the range
        // fits the page.
        info.nMax = rows - 1;
        info.nPage = static_cast<UINT>(m_rowsPerPage);
        info.nPos = m_body.GetTopRow();
        m_scrollBar.SetScrollInfo(&info, TRUE);
        m_body.Invalidate(TRUE);
    } else {
        // Without a bar every row fits, so the top row returns to 0.
        m_body.SetTopRow(0);
        m_scrollBar.ShowWindow(SW_HIDE);
    }
    PlaceColumnBar(cy, view, barHeight, contentWidth);
    // The body ends after the last row instead of filling the room.
    m_body.SetWindowPos(nullptr, -m_columnOffset, bodyTop, tableWidth,
                        std::min(room, rows * rowHeight), SWP_NOZORDER | SWP_SHOWWINDOW);
}

void CSortedTablePage::PlaceColumnBar(int cy, int view, int barHeight, int tableWidth) {
    if (!m_columnBar.IsWindow()) return;
    if (barHeight == 0) {
        m_columnBar.ShowWindow(SW_HIDE);
        return;
    }
    m_columnBar.SetWindowPos(nullptr, 0, cy - barHeight, view, barHeight,
                             SWP_NOZORDER | SWP_SHOWWINDOW);
    SCROLLINFO info{};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // This receives the content width from Layout. For 520 in a view of 483 the thumb runs from 0
    // to 37.
    info.nMax = tableWidth - 1;
    info.nPage = static_cast<UINT>(view);
    info.nPos = m_columnOffset;
    m_columnBar.SetScrollInfo(&info, TRUE);
}

// ---------------------------------------------------------------- scrolling

void CSortedTablePage::ScrollTo(int row) {
    row = std::clamp(row, 0, LastTopRow());
    // The bar is updated even when the row is unchanged.
    if (m_scrollBar.IsWindow()) m_scrollBar.SetScrollPos(row, TRUE);
    if (row == m_body.GetTopRow()) return;
    m_body.SetTopRow(row);
    if (m_body.IsWindow()) m_body.Invalidate(TRUE);
}

void CSortedTablePage::ScrollColumnsTo(int offset) {
    // Only the lower bound is set here; Layout clamps the upper one.
    if (offset == m_columnOffset) return;
    m_columnOffset = std::max(offset, 0);
    // The layout keeps the offset within the columns and moves the header,
    // the rows and the strip together.
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    Invalidate(FALSE);
}

void CSortedTablePage::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    if (scrollBar != &m_columnBar) {
        // Other horizontal bars go to the base page.
        CInfoBasePageWnd::OnHScroll(code, pos, scrollBar);
        return;
    }
    SCROLLINFO info{};
    if (!m_columnBar.GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS)) return;
    // A line is a character's width: pixel by pixel would crawl.
    if (code == SB_LINELEFT)
        ScrollColumnsTo(info.nPos - CaptionWidth());
    else if (code == SB_LINERIGHT)
        ScrollColumnsTo(info.nPos + CaptionWidth());
    else
        ScrollColumnsTo(NextScrollPosition(info, code, static_cast<int>(pos)));
}

void CSortedTablePage::ScrollByWheel(int delta, int /*x*/, int /*y*/, bool sideways) {
    const CWnd& bar =
        sideways ? static_cast<const CWnd&>(m_columnBar) : static_cast<const CWnd&>(m_scrollBar);
    if (!bar.IsWindow() || !bar.IsWindowVisible() || !TakesWheel()) return;
    // The cast keeps the low 16 bits as a signed delta.
    const int notches = static_cast<short>(delta) / kWheelStep;
    if (notches == 0) return;
    if (sideways)
        ScrollColumnsTo(m_columnOffset - notches * kWheelColumnCells * CaptionWidth());
    else
        ScrollTo(m_body.GetTopRow() - notches);
}

void CSortedTablePage::ResetScroll() {
    // The top row is set directly. ScrollColumnsTo lays out and repaints only when the offset was
    // not already 0.
    m_body.SetTopRow(0);
    if (m_scrollBar.IsWindow()) m_scrollBar.SetScrollPos(0, TRUE);
    ScrollColumnsTo(0);
}

// ---------------------------------------------------------------- messages

LRESULT CSortedTablePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_BLOCK_HEADER_RESIZED: {
            // Dragged widths are saved first so that Layout measures the others from them before
            // it stretches the last column.
            SaveColumnWidths();
            // A wider or narrower column changes how far the columns reach.
            CRect client;
            GetClientRect(&client);
            Layout(client.Width(), client.Height());
            if (m_body.IsWindow()) m_body.Invalidate(TRUE);
            return 0;
        }
        case WM_BLOCK_HEADER_CLICKED:
            // wParam carries the header's column index.
            SortByColumn(static_cast<int>(wParam));
            return 0;
        case WM_BLOCK_SCROLLED:
            // wParam carries the new top row.
            ScrollTo(static_cast<int>(wParam));
            return 0;
        default:
            return CInfoBasePageWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CSortedTablePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only clicks from the reset button reset; other commands go to the base page.
    if (LOWORD(wParam) == kResetButtonId && HIWORD(wParam) == BN_CLICKED) {
        ResetOrder();
        return TRUE;
    }
    return CInfoBasePageWnd::OnCommand(wParam, lParam);
}

// ---------------------------------------------------------------- painting

void CSortedTablePage::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The header and the body cover the rest.
    InfoPage::PaintOffScreen(dc, client.Width(), client.Height(), [&](CDC& page) {
        // The strip moves sideways with the columns.
        page.SetViewportOrg(-m_columnOffset, 0);
        // The width includes the offset so the shifted strip still reaches the page's right edge.
        DrawTitle(page, client.Width() + m_columnOffset);
    });
}

BOOL CSortedTablePage::OnEraseBkgnd(CDC* /*dc*/) {
    // The background is not erased here, because OnPaint fills the client through an off-screen
    // pass.
    return TRUE;
}
