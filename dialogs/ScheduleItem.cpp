/*
 * Draws one schedule card and lets it be dragged onto a week row. DrawCard paints the background
 * and then either the activity's pair mark (entries 0 and 1) or the candidate's name, age,
 * abilities and face. It adds the numbered mark, the blinking company marks while the weeks run,
 * and finally the 3-D frame. m_pressed shifts every drawn part one pixel down and to the right and
 * inverts the frame. It is set by a button press, which is only accepted while schedules are
 * edited, and cleared by EndPress on release or on loss of capture. AddCompany fills this week's
 * company list, which OnCreate sizes.
 */
#include "dialogs/ScheduleItem.h"

#include <algorithm>

#include "dialogs/ScheduleOwner.h"
#include "dialogs/ScheduleWnd.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "model/PersonData.h"
#include "model/PictureStrips.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

// Name i is shown beside GetAbility(i, false) in DrawCandidate's loop.
constexpr const char* kAbilityNames[5] = {"Directing", "Analysis", "Negotiation", "Advertising",
                                          "Construction"};
// The card's content is seven layout heights tall; the running cards have
// their company marks below it.
constexpr int kItemContentRows = 7;
// The marks of the companies blink: hidden on every fifth tick.
constexpr int kBlinkTicks = 5;

// Text in the rectangle, vertically centred, clipped to it.
void TextIn(CDC& dc, const std::string& text, const CRect& rect, bool right = false) {
    const CSize extent = dc.GetTextExtent(text);
    // Right-aligned text ends exactly at rect.right and may start left of rect.left; ETO_CLIPPED
    // cuts that part.
    const int x = right ? rect.right - extent.cx : rect.left;
    // Vertical centring example: a band 16 pixels tall with text 12 tall puts the text top 2
    // pixels below the band's top.
    dc.ExtTextOut(x, rect.top + (rect.Height() - extent.cy) / 2, ETO_CLIPPED, &rect, text);
}

// A band of one layout height centred on y.
CRect Band(int left, int right, int y, int h) {
    // Integer halves drop an odd pixel: with h = 15 the band runs from y - 7 to y + 7.
    return CRect(left, y - h / 2, right, y + h / 2);
}

}  // namespace

CScheduleItem::CScheduleItem(IScheduleOwner* owner, int entry) : m_owner(owner), m_entry(entry) {}

CScheduleItem::~CScheduleItem() {
    // The window goes with the card while this object is still whole.
    if (IsWindow()) DestroyWindow();
}

void CScheduleItem::AddCompany(int company) {
    // The list holds every company at most once a week.
    if (m_count >= static_cast<int>(m_companies.size())) return;
    m_companies[static_cast<size_t>(m_count++)] = company;
}

void CScheduleItem::ClearCompanies() {
    // Only the count resets; the old values stay in the vector but are never read, since readers
    // stop at m_count.
    m_count = 0;
}

int CScheduleItem::GetCompany(int i) const {
    // Any index outside 0..m_count-1 gives -1.
    return i >= 0 && i < m_count ? m_companies[static_cast<size_t>(i)] : -1;
}

void CScheduleItem::Redraw() {
    if (!IsWindow()) return;
    const CSize u = OwnerRow::LayoutSize();
    CRect client;
    GetClientRect(&client);
    // Only the band below the seven content rows is invalidated, which is where DrawCompanyMarks
    // draws. For example, with a layout height of 8 it starts at y 56.
    CRect band(client.left, kItemContentRows * u.cy, client.right, client.bottom);
    InvalidateRect(&band, TRUE);
    // Paints the band immediately instead of waiting for the next paint message.
    UpdateWindow();
}

int CScheduleItem::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    CVDoc* doc = m_owner ? m_owner->GetScheduleDocument() : nullptr;
    // One slot per company, each -1. A missing document or a negative count gives an empty vector.
    m_companies.assign(static_cast<size_t>(doc ? std::max(0, doc->CompanyCount()) : 0), -1);
    m_count = 0;
    return 0;
}

void CScheduleItem::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // DrawCard takes the size rather than reading the window, so it can draw the card into any DC.
    DrawCard(dc, client.Width(), client.Height());
}

void CScheduleItem::DrawCard(CDC& dc, int width, int height) const {
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_3DFACE));
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CFont* old = fonts ? dc.SelectObject(fonts->GetMessageFont()) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    // While pressed, everything moves one pixel down and to the right, as a pushed button does.
    const int offset = m_pressed ? 1 : 0;
    // Entries 0 and 1 are the activities; entry 2 onward are candidates.
    if (m_entry < 2) {
        DrawActivity(dc, offset);
    } else {
        DrawCandidate(dc, offset);
    }
    DrawNumber(dc, offset);
    const bool running = m_owner && m_owner->IsActivityRunning();
    // The marks are hidden when the tick is a multiple of five (0, 5, ..., 30) and shown on the
    // other ticks, which makes them blink.
    if (running && m_owner->GetWeekTick() % kBlinkTicks != 0) DrawCompanyMarks(dc, offset);
    if (old) dc.SelectObject(old);
    // The frame is drawn last so no content covers its one-pixel edges.
    DrawFrame(dc, width, height);
}

void CScheduleItem::DrawActivity(CDC& dc, int offset) const {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    if (!strips) return;
    const CSize u = OwnerRow::LayoutSize();
    // The pair mark is centred on the card: half of 30 layout widths across and half of seven
    // layout heights down, with integer division.
    strips->DrawPairMark(dc, kCardColumns * u.cx / 2 + offset, kItemContentRows * u.cy / 2 + offset,
                         m_entry);
}

void CScheduleItem::DrawCandidate(CDC& dc, int offset) const {
    CVDoc* doc = m_owner ? m_owner->GetScheduleDocument() : nullptr;
    const int j = m_entry - 2;
    // An entry past the candidate count draws no candidate text; the number and frame are still
    // drawn.
    if (!doc || j >= m_owner->GetCandidateCount()) return;
    const CPersonData* person = doc->GetDirector(m_owner->GetCandidate(j));
    if (!person) return;
    const CSize u = OwnerRow::LayoutSize();
    const int h = u.cy;
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    auto at = [offset](CRect rect) {
        rect.OffsetRect(offset, offset);
        return rect;
    };
    // The name fills from 4 to 29 layout widths on the first line, right of the number mark.
    TextIn(dc, person->GetName(), at(Band(4 * u.cx, 29 * u.cx, h, h)));
    TextIn(dc, FormatText("Age%2d %s", person->GetAge(false), person->GetSexLetter()),
           at(Band(u.cx, 11 * u.cx, 2 * h, h)));
    for (int i = 0; i < 5; ++i) {
        // Ability i is centred on layout row i + 2, so the five sit on rows 2 through 6.
        const int y = (i + 2) * h;
        TextIn(dc, kAbilityNames[i], at(Band(11 * u.cx, 27 * u.cx, y, h)));
        // The value is shown divided by ten in two right-aligned places; for example, 87 shows as
        // " 8".
        TextIn(dc, FormatText("%2d", person->GetAbility(i, false) / 10),
               at(Band(27 * u.cx, 29 * u.cx, y, h)), true);
    }
    // The face fills 1 to 10 layout widths and 2.5 to 6.5 layout heights, below the age line.
    person->DrawFace(dc, u.cx + offset, 5 * h / 2 + offset, 10 * u.cx + offset, 13 * h / 2 + offset,
                     person->GetFaceIndexForAge());
}

// The entry's number on its mark: the employer's colour once the candidate
// is hired, else the blank mark.
void CScheduleItem::DrawNumber(CDC& dc, int offset) const {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    CVDoc* doc = m_owner ? m_owner->GetScheduleDocument() : nullptr;
    int colour = -1;
    // The employer's colour is used only for a hired candidate whose record and employer both
    // resolve; otherwise colour stays -1 and the blank mark is drawn.
    if (m_hired && doc && m_entry >= 2 && m_entry - 2 < m_owner->GetCandidateCount()) {
        const CPersonData* person = doc->GetDirector(m_owner->GetCandidate(m_entry - 2));
        const CEnterprise* employer = person ? doc->GetEnterprise(person->GetEmployer()) : nullptr;
        if (employer) colour = employer->GetColor();
    }
    const CSize u = OwnerRow::LayoutSize();
    if (strips) strips->DrawColorMark(dc, 2 * u.cx + offset, u.cy + offset, colour, TRUE);
    const std::string number = FormatText("%d", m_entry + 1);
    // The number is centred in a box of 0.5 to 3.5 layout widths and 0 to 2 layout heights, over
    // the mark drawn at (2, 1).
    CRect box(u.cx / 2 + offset, offset, 7 * u.cx / 2 + offset, 2 * u.cy + offset);
    const CSize extent = dc.GetTextExtent(number);
    const int x = box.left + (box.Width() - extent.cx) / 2;
    const int y = box.top + (box.Height() - extent.cy) / 2;
    const bool coloured = colour >= 0;
    // There are two passes: a shadow one pixel lower right, then the face. A coloured mark gets
    // white digits with a black shadow; the blank mark gets black digits with a white shadow.
    dc.SetTextColor(coloured ? RGB(0, 0, 0) : RGB(255, 255, 255));
    dc.ExtTextOut(x + 1, y + 1, ETO_CLIPPED, &box, number);
    dc.SetTextColor(coloured ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dc.ExtTextOut(x, y, ETO_CLIPPED, &box, number);
}

void CScheduleItem::DrawCompanyMarks(CDC& dc, int offset) const {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    CVDoc* doc = m_owner ? m_owner->GetScheduleDocument() : nullptr;
    if (!strips || !doc) return;
    const CSize u = OwnerRow::LayoutSize();
    // Marks sit one icon cell apart, and at least one pixel apart so each mark advances.
    const int step = std::max(1, static_cast<int>(strips->GetIconCellSize().cx));
    for (int i = 0; i < m_count; ++i) {
        const CEnterprise* company = doc->GetEnterprise(m_companies[static_cast<size_t>(i)]);
        if (!company) continue;
        // Placed one pixel below the content rows, inside the band that Redraw invalidates.
        strips->DrawColorMark(dc, u.cx + i * step + offset, kItemContentRows * u.cy + 1 + offset,
                              company->GetColor(), FALSE);
    }
}

void CScheduleItem::DrawFrame(CDC& dc, int width, int height) const {
    // Pressed swaps the two colours, so the card looks sunk in: dark at top and left, light at
    // right and bottom.
    const COLORREF light = GetSysColor(m_pressed ? COLOR_3DDKSHADOW : COLOR_3DHIGHLIGHT);
    const COLORREF dark = GetSysColor(m_pressed ? COLOR_3DHIGHLIGHT : COLOR_3DDKSHADOW);
    dc.FillSolidRect(0, 0, width, 1, light);
    dc.FillSolidRect(0, 0, 1, height, light);
    dc.FillSolidRect(width - 1, 0, 1, height, dark);
    dc.FillSolidRect(0, height - 1, width, 1, dark);
}

void CScheduleItem::OnLButtonDown(UINT flags, CPoint point) {
    CWnd::OnLButtonDown(flags, point);
    // The schedule is fixed once the weeks run.
    if (m_owner && m_owner->IsActivityRunning()) return;
    SetCapture();
    m_pressed = 1;
    IBlockHost* host = IBlockHost::Get();
    if (const CCursor* drag = host ? host->GetDragCursor() : nullptr) SetCursor(drag);
    // The whole card is repainted, because the offset moves every part.
    Invalidate(TRUE);
}

void CScheduleItem::OnLButtonUp(UINT flags, CPoint point) {
    CWnd::OnLButtonUp(flags, point);
    // A release without this card's capture is ignored, such as one after a refused press.
    if (GetCapture() != this) return;
    // EndPress runs before ReleaseCapture. The WM_CAPTURECHANGED that ReleaseCapture sends then
    // finds m_pressed already 0 and does not end the press again.
    EndPress();
    ReleaseCapture();
    ClientToScreen(&point);
    CScheduleWnd* editor = m_owner ? m_owner->GetScheduleEditor() : nullptr;
    // The point is converted to screen coordinates because the editor compares it with each row's
    // screen rectangle.
    if (editor) editor->DropEntry(m_entry, point);
}

// Without a release (a box that holds the founding window came up in the
// middle of the drag) the card goes back and nothing is dropped: the week
// under the pointer is not one the player chose.
void CScheduleItem::OnCaptureChanged(CWnd* newCapture) {
    if (m_pressed) EndPress();
    CWnd::OnCaptureChanged(newCapture);
}

void CScheduleItem::EndPress() {
    m_pressed = 0;
    SetCursor(CCursor::LoadStandard(IDC_ARROW));
    Invalidate(TRUE);
}
