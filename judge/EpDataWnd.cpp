/*
 * Draws one company's rank, page value, points and bonus as text runs over a bar child window.
 * TextRuns builds the runs from the document. The pane uses MeasureTexts to measure them for its
 * layout, and DrawTexts paints them on one line, or on two lines split at kSecondLine. SetCompany
 * colours the bar, and UpdateBar sets its range and value through ComputeBar from the document's
 * scale and count-up. PlaceBar puts the bar below the text lines, which is why both SetTextLines
 * and OnSize run it again.
 */
#include "judge/EpDataWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/JudgeFormat.h"
#include "model/ColorTable.h"
#include "model/Formatting.h"
#include "model/Saturate.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

// The texts start two pixels in.
constexpr int kTextLeft = 2;

}  // namespace

// For m > 0 the range is 0..1000 and the value is the smaller of the count-up share and the
// company's share: g = 300, m = 1200, p = 50 gives min(500, 250) = 250, so the bar grows with p
// until it stops at the company's share.
CEpDataWnd::SBar CEpDataWnd::ComputeBar(int64_t g, int64_t m, int p) {
    // 64 bits: funds and property times 1000 pass the 32-bit range.
    if (m > 0) {
        const int64_t share = std::min<int64_t>(int64_t{p} * kBarFull / 100, g * kBarFull / m);
        return {0, kBarFull, ClampToInt(share)};
    }
    if (m < 0) {
        // With a negative scale both shares are negative and the larger one is the shorter bar: g
        // = -300, m = -1200, p = 50 gives max(-500, -250) = -250.
        const int64_t share = std::max<int64_t>(int64_t{p} * -kBarFull / 100, g * -kBarFull / m);
        return {-kBarFull, 0, ClampToInt(share)};
    }
    // With no largest value there is nothing to scale by, so the bar stays empty.
    return {0, 1, 0};
}

std::string CEpDataWnd::FormatPageValue(int page, int value) {
    switch (page) {
        case 0:
        case 1:
        case 8:
        case 9:
            return FormatText("%6d", value);
        case 2:
            return FormatText("%6d people", value);
        case 3:
            // Page 3 holds hundredths: 1234 prints as "  12.34".
            return FormatText("%4d.%02d", value / 100, value % 100);
        case 4:
            return FormatText("%3d area", value);
        case 5:
            return FormatText("%4d", value);
        case 6:
        case 18:
            return FormatText("%8d", value);
        case 7:
            return FormatText("%3d", value);
        case 10:
        case 11:
        case 12:
        case 16:
        case 17:
            // A zero on these pages prints "  None" rather than a count.
            return value == 0 ? "  None" : FormatCount("%3d", value);
        case 13:
        case 14:
        case 15:
            // Attendance is kept in units of ten thousand people.
            return value == 0 ? "  None"
                              : "  " + FormatWithCommas(int64_t{value} * 10000) + " people";
        default:
            // Pages without a format show no value text.
            return "";
    }
}

bool CEpDataWnd::CreateBar() {
    return m_bar.CreateEx(WS_EX_CLIENTEDGE, CArboApp::kNormalClass, "", WS_CHILD | WS_VISIBLE,
                          CRect(0, 0, 0, 0), this, kBarId) != FALSE;
}

void CEpDataWnd::SetCompany(int company) {
    m_company = company;
    const CEnterprise* record = m_doc ? m_doc->GetCompany(company) : nullptr;
    // Without a document or a company of that number, colour entry 0 is used.
    const int colour = record ? record->Record().GetColor() : 0;
    m_bar.SetColors(GetColorTableEntry(colour), GetSysColor(COLOR_BTNFACE));
}

void CEpDataWnd::UpdateBar() {
    const CEnterprise* record = m_doc ? m_doc->GetCompany(m_company) : nullptr;
    if (!record) return;
    const int page = m_doc->GetPage();
    // The bar scale is taken from the values as they are ranked (debt and
    // strikes counted down), so the company's value is taken the same way:
    // its share then has the scale's sign and the bar grows from the right.
    const SBar bar = ComputeBar(record->GetJudgeValue(page, 1), m_doc->GetBarScale(),
                                std::clamp(m_doc->GetCountUp(), 0, 100));
    m_bar.SetRange(bar.minimum, bar.maximum);
    m_bar.SetValue(bar.value);
    // Before CreateBar has made the bar window, this only stores the range and value.
    if (m_bar.IsWindow()) m_bar.RedrawWindow();
}

void CEpDataWnd::SetTextShown(bool shown) {
    m_textShown = shown;
    if (IsWindow()) RedrawWindow();
}

void CEpDataWnd::SetTextLines(int lines) {
    // Only one or two lines are allowed; an unchanged count returns early without a new layout.
    lines = std::clamp(lines, 1, 2);
    if (lines == m_lines) return;
    m_lines = lines;
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    PlaceBar(client.Width(), client.Height());
    Invalidate(TRUE);
}

void CEpDataWnd::PlaceBar(int cx, int cy) {
    CArboApp* app = CArboApp::Get();
    const int ch = app ? app->GetCharSize().cy : 0;
    // The text lines, a quarter line of space, then the bar.
    const int top = m_lines * ch + ch / 4;
    if (m_bar.IsWindow()) m_bar.MoveWindow(0, top, cx, std::max(0, cy - top), TRUE);
}

void CEpDataWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    PlaceBar(cx, cy);
}

std::vector<CEpDataWnd::STextRun> CEpDataWnd::TextRuns() const {
    const CEnterprise* record = m_doc ? m_doc->GetCompany(m_company) : nullptr;
    if (!record) return {};
    const int page = m_doc->GetPage();
    // The rank and the points use font 2, the other runs font 1.
    std::vector<STextRun> runs = {
        {2, FormatOrdinal(record->GetRank() + 1)},
        {1, " " + FormatPageValue(page, record->GetJudgeValue(page, 0))},
        {1, "   point "},
        {2, FormatText("%d", record->GetJudgePoints(page))},
    };
    const int bonus = m_doc->GetBonusPoints(m_company);
    // A bonus is shown only when it is positive.
    if (bonus > 0) runs.push_back({1, FormatText("+%d", bonus)});
    return runs;
}

CEpDataWnd::STextWidths CEpDataWnd::MeasureTexts() const {
    CArboApp* app = CArboApp::Get();
    CDC dc;
    STextWidths widths;
    // Without the application or a memory DC, both widths stay 0.
    if (!app || !dc.CreateCompatibleDC(nullptr)) return widths;
    int first = 0, second = 0;
    const std::vector<STextRun> runs = TextRuns();
    for (size_t i = 0; i < runs.size(); ++i) {
        CFont* old = dc.SelectObject(app->GetFont(runs[i].font));
        (i < kSecondLine ? first : second) += dc.GetTextExtent(runs[i].text).cx;
        dc.SelectObject(old);
    }
    widths.oneLine = kTextLeft + first + second;
    widths.twoLines = kTextLeft + std::max(first, second);
    return widths;
}

void CEpDataWnd::DrawTexts(CDC& dc) {
    CArboApp* app = CArboApp::Get();
    if (!m_textShown || !app) return;
    CPalette* palette = app->GetPalette();
    CPalette* oldPalette = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const int lineHeight = app->GetCharSize().cy;
    int x = kTextLeft, line = 0;
    const std::vector<STextRun> runs = TextRuns();
    for (size_t i = 0; i < runs.size(); ++i) {
        // On one line the later runs simply continue at the current x.
        if (i == kSecondLine && m_lines > 1) {
            x = kTextLeft;
            line = 1;
        }
        // Each run sits on its line's baseline.
        CFont* old = dc.SelectObject(app->GetFont(runs[i].font));
        const CSize size = dc.GetTextExtent(runs[i].text);
        // Runs are aligned at the bottom of their line: a smaller font is moved down by the
        // difference in height, and never above the line's top.
        dc.TextOut(x, line * lineHeight + std::max(0, lineHeight - size.cy), runs[i].text);
        dc.SelectObject(old);
        x += size.cx;
    }
    // The old palette is put back only if one was replaced.
    if (oldPalette) dc.SelectPalette(oldPalette, FALSE);
}

void CEpDataWnd::OnPaint() {
    CPaintDC dc(this);
    // DrawTexts returns at once while the texts are hidden, so the paint then only validates the
    // window.
    DrawTexts(dc);
}

}  // namespace judge
