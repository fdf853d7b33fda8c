/*
 * Helpers shared by the platform's controls. They pass notifications and owner-draw requests up to
 * the parent, after the control's own OnChildNotify has had the first chance to handle them. They
 * turn a scroll code into a target position and draw the desktop look: 3D edges, button faces,
 * check and radio boxes, arrows and bitmaps. They also lay out text that carries '&' mnemonics,
 * with optional word wrap. Text is run through StripMnemonic before it is measured, so the wrapped
 * spans index the shown string. MnemonicAt also counts in shown bytes, which is how the marked
 * character is matched to its line.
 */
#include "platform/ui/detail/ControlSupport.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Utf8Text.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Font.h"
#include "platform/ui/GdiObject.h"
#include "platform/ui/Pen.h"
#include "platform/ui/SystemMetrics.h"

std::vector<CWnd*> CControlSupport::Group(CWnd* control) {
    CWnd* parent = control->GetParent();
    // A control that is not a child, or has no parent, forms a group of its own.
    if (!parent || !(control->GetStyle() & WS_CHILD)) return {control};
    const std::vector<CWnd*>& siblings = parent->PlatformImpl().children;
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) return {control};
    auto first = at;
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
    std::vector<CWnd*> group{*first};
    for (auto it = first + 1; it != siblings.end() && !((*it)->GetStyle() & WS_GROUP); ++it) {
        group.push_back(*it);
    }
    return group;
}

LRESULT CControlSupport::ToParent(CWnd* control, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // When the control's own OnChildNotify takes the message, its result is returned and the
    // parent never sees it.
    if (control->OnChildNotify(message, wParam, lParam, &result)) return result;
    // The parent is asked only while the control still exists; otherwise the result is 0.
    CWnd* parent = control->IsWindow() ? control->GetParent() : nullptr;
    return parent ? parent->SendMessage(message, wParam, lParam) : 0;
}

void CControlSupport::Command(CWnd* control, UINT code) {
    // The low word carries the control's id and the high word the code. The lParam is the control
    // object itself.
    ToParent(control, WM_COMMAND,
             MAKEWPARAM(static_cast<int>(control->GetDlgCtrlID()), static_cast<int>(code)),
             reinterpret_cast<LPARAM>(control));
}

LRESULT CControlSupport::Notify(CWnd* control, NMHDR& head, UINT code) {
    // Fills only the common header; the caller fills the rest of its notify block before this.
    head.hwndFrom = control;
    head.idFrom = control->GetDlgCtrlID();
    head.code = code;
    return ToParent(control, WM_NOTIFY, head.idFrom, reinterpret_cast<LPARAM>(&head));
}

bool CControlSupport::DrawItem(CWnd* control, DRAWITEMSTRUCT& dis) {
    dis.hwndItem = control;
    dis.CtlID = control->GetDlgCtrlID();
    // True only when the parent answers nonzero, meaning it drew the item itself.
    return ToParent(control, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis)) != 0;
}

void CControlSupport::Measure(CWnd* control, MEASUREITEMSTRUCT& mis) {
    mis.CtlID = control->GetDlgCtrlID();
    ToParent(control, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
}

int CControlSupport::ItemHeight(CWnd* control, MEASUREITEMSTRUCT& mis, bool ask) {
    mis.CtlID = control->GetDlgCtrlID();
    // The font's line height is the default the parent may change. The answer is clamped to
    // 1..65535, so a zero or oversized reply still gives a usable row.
    mis.itemHeight = static_cast<UINT>(LineHeight(control));
    if (ask) Measure(control, mis);
    return std::clamp(static_cast<int>(mis.itemHeight), 1, 0xFFFF);
}

void CControlSupport::DrawListItem(CWnd* control, CDC& dc, DRAWITEMSTRUCT& dis) {
    dis.hDC = &dc;
    // The parent's changes to the DC are undone, so they do not leak into the control's later
    // drawing.
    const int saved = dc.SaveDC();
    DrawItem(control, dis);
    dc.RestoreDC(saved);
}

CBrush* CControlSupport::CtlColor(CWnd* control, CDC& dc, UINT type) {
    CTLCOLORINFO info{control, type};
    // The parent's LRESULT is taken as a brush; 0 means none, and Background then fills with the
    // fallback colour.
    return reinterpret_cast<CBrush*>(ToParent(control, WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc),
                                              reinterpret_cast<LPARAM>(&info)));
}

void CControlSupport::Background(CWnd* control, CDC& dc, const CRect& r, UINT type,
                                 COLORREF fallback) {
    CBrush* brush = CtlColor(control, dc, type);
    if (brush) {
        dc.FillRect(r, brush);
    } else {
        dc.FillSolidRect(r, fallback);
    }
}

// The target is not clamped, so the caller bounds it. Codes not listed, such as SB_ENDSCROLL,
// return false and leave `target` untouched.
bool CControlSupport::ScrollTarget(UINT code, UINT thumb, int current, int page, int bottom,
                                   int& target, int line) {
    switch (static_cast<int>(code)) {
        case SB_LINEUP:
            target = current - line;
            return true;
        case SB_LINEDOWN:
            target = current + line;
            return true;
        case SB_PAGEUP:
            target = current - page;
            return true;
        case SB_PAGEDOWN:
            target = current + page;
            return true;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            target = static_cast<int>(thumb);
            return true;
        case SB_TOP:
            target = 0;
            return true;
        case SB_BOTTOM:
            target = bottom;
            return true;
        default:
            return false;
    }
}

CFont* CControlSupport::SelectFont(const CWnd* control, CDC& dc) {
    CFont* font = control->GetFont();
    // With no font set on the control, the stock GUI font is used.
    if (!font) font = static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
    return dc.SelectObject(font);
}

int CControlSupport::LineHeight(const CWnd* control) {
    CDC dc;
    // A memory DC compatible with the screen is made only to measure the font.
    dc.CreateCompatibleDC(nullptr);
    CFont* old = SelectFont(control, dc);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    // At least 1, so no caller dividing by the line height meets zero.
    return std::max<int>(1, tm.tmHeight);
}

void CControlSupport::Raised(CDC& dc, const CRect& r) {
    // A two-pixel raised edge: light over dark shadow outside, highlight over shadow inside.
    dc.Draw3dRect(r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    CRect in = r;
    in.DeflateRect(1, 1);
    dc.Draw3dRect(in, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void CControlSupport::Sunken(CDC& dc, const CRect& r) {
    // The same two rings with the colours swapped, so the edge looks pressed in.
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect in = r;
    in.DeflateRect(1, 1);
    dc.Draw3dRect(in, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

void CControlSupport::Etched(CDC& dc, const CRect& r) {
    CRect inner = r;
    inner.DeflateRect(1, 1);
    // A groove: one ring drawn sunken, the ring inside it drawn raised.
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.Draw3dRect(inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void CControlSupport::Picture(CDC& dc, CBitmap& bitmap, const CRect& r, bool centred) {
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* prev = mem.SelectObject(&bitmap);
    const CSize size = bitmap.GetSize();
    CPoint at = r.TopLeft();
    if (centred) {
        // A bitmap larger than `r` gets a negative offset and is drawn past r's edges.
        at = CPoint(r.left + (r.Width() - size.cx) / 2, r.top + (r.Height() - size.cy) / 2);
    }
    dc.BitBlt(at.x, at.y, size.cx, size.cy, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(prev);
}

void CControlSupport::ButtonFace(CDC& dc, CRect r, bool pressed, bool isDefault) {
    if (isDefault) {
        // A default button gets a one-pixel frame, and its face is drawn inside that frame.
        dc.Draw3dRect(r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        r.DeflateRect(1, 1);
    }
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        Raised(dc, r);
    }
}

void CControlSupport::CheckBox(CDC& dc, const CRect& box, int state, bool enabled) {
    Sunken(dc, box);
    CRect in = box;
    in.DeflateRect(2, 2);
    dc.FillSolidRect(
        in, GetSysColor(enabled && state != BST_INDETERMINATE ? COLOR_WINDOW : COLOR_BTNFACE));
    if (state == BST_UNCHECKED) return;
    const COLORREF c = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    // A tick: down from the left third, then up to the right.
    const int x0 = in.left + 1, y0 = in.top + in.Height() / 2 - 1;
    const int mid = in.left + in.Width() / 3 + 1;
    // The two passes draw each stroke a second time one pixel lower, giving a line two pixels
    // thick.
    for (int w = 0; w < 2; ++w) {
        for (int x = x0, y = y0 + w; x <= mid; ++x, ++y) dc.SetPixel(x, y, c);
        for (int x = mid + 1, y = y0 + w + (mid - x0) - 1; x < in.right - 1 && y >= in.top;
             ++x, --y) {
            dc.SetPixel(x, y, c);
        }
    }
}

void CControlSupport::RadioBox(CDC& dc, const CRect& box, bool checked, bool enabled) {
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush fill(GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    CPen* oldPen = dc.SelectObject(&shadow);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(box);
    if (checked) {
        CBrush dot(GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        CPen none(PS_NULL, 0, 0);
        dc.SelectObject(&dot);
        dc.SelectObject(&none);
        CRect d = box;
        // The dot is the middle third of the box. The +1 is there because Ellipse leaves out its
        // right and bottom edges.
        d.DeflateRect(box.Width() / 3, box.Height() / 3);
        dc.Ellipse(d.left, d.top, d.right + 1, d.bottom + 1);
        dc.SelectObject(&fill);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CControlSupport::Arrow(CDC& dc, const CRect& r, int direction, bool enabled) {
    const COLORREF c = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // The arrow has a quarter of the shorter side plus one rows, and at least 2. A 16 by 16
    // rectangle gives 5 rows.
    const int size = std::max(2, std::min(r.Width(), r.Height()) / 4 + 1);
    const CPoint centre = r.CenterPoint();
    for (int i = 0; i < size; ++i) {
        const int half = i;
        switch (direction) {
            case 0:  // up
                // Row i is 2i+1 pixels wide, so the tip is at the pointing side. Going up, for a
                // size of 5, the row widths 1, 3, 5, 7, 9 start 2 rows above the centre.
                dc.FillSolidRect(centre.x - half, centre.y - size / 2 + i, 2 * half + 1, 1, c);
                break;
            case 1:  // down
                dc.FillSolidRect(centre.x - half, centre.y + size / 2 - i, 2 * half + 1, 1, c);
                break;
            case 2:  // left
                dc.FillSolidRect(centre.x - size / 2 + i, centre.y - half, 1, 2 * half + 1, c);
                break;
            default:  // right
                dc.FillSolidRect(centre.x + size / 2 - i, centre.y - half, 1, 2 * half + 1, c);
                break;
        }
    }
}

void CControlSupport::ItemText(CDC& dc, const CRect& r, const std::string& text, bool selected,
                               bool enabled) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                : selected ? COLOR_HIGHLIGHTTEXT
                                           : COLOR_WINDOWTEXT));
    // Drawn 2 pixels in from the left, at the top of the row, with no clipping.
    dc.TextOut(r.left + 2, r.top, text);
}

std::string CControlSupport::StripMnemonic(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

namespace {

// Where the character a single '&' marks lies in the text as shown (with
// the marks taken out); npos when none is marked.
size_t MnemonicAt(const std::string& text) {
    // The loop stops before the last byte, so a trailing '&' marks nothing. For "Sa&ve" it returns
    // 2, the 'v' of "Save".
    for (size_t i = 0, shownAt = 0; i + 1 < text.size(); ++i, ++shownAt) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return shownAt;
        ++i;
    }
    return std::string::npos;
}

// Underlines the character (all its UTF-8 bytes) at byte `at` of a line
// drawn at (x, y), in the text's colour: a row of the descent just below
// the baseline, inside the text's own cell.
void UnderlineAt(CDC& dc, int x, int y, const std::string& line, size_t at) {
    if (at >= line.size()) return;
    size_t length = 1;
    while (at + length < line.size() && !StartsCharacter(line[at + length])) ++length;
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int left = x + dc.GetTextExtent(line.substr(0, at)).cx;
    const int width = dc.GetTextExtent(line.substr(at, length)).cx;
    // The underline sits at y plus the ascent, one row lower when the descent is at least 2, so it
    // stays inside the text's cell.
    const int below = y + tm.tmAscent + std::min<int>(1, std::max<int>(0, tm.tmDescent - 1));
    dc.FillSolidRect(left, below, std::max(1, width), 1, dc.GetTextColor());
}

}  // namespace

void CControlSupport::MnemonicText(CDC& dc, int x, int y, const std::string& text) {
    const std::string shown = StripMnemonic(text);
    dc.TextOut(x, y, shown);
    UnderlineAt(dc, x, y, shown, MnemonicAt(text));
}

char CControlSupport::MnemonicKey(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') {
            // Lowercased so it can be compared with KeyLetter's result, which gives A to Z as
            // lowercase and digits unchanged.
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        }
        ++i;
    }
    return 0;
}

char CControlSupport::KeyLetter(WPARAM vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<char>(vk);
    return 0;
}

// Doubles each '&' so the text shows literally: "R&D" becomes "R&&D".
std::string CControlSupport::EscapeMnemonic(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

namespace {

// How much of a word wider than the width goes on its line: up to its last
// '/' that fits, else its last whole character (UTF-8) that fits; at least
// one character.
size_t WrappedWordPart(const CDC& dc, const std::string& word, int width) {
    size_t fits = 0;
    size_t afterSlash = 0;
    for (size_t end = 1; end <= word.size(); ++end) {
        // Lengths that end inside a UTF-8 sequence are skipped, so a cut never splits a character.
        if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
        if (dc.GetTextExtent(word.substr(0, end)).cx > width) break;
        fits = end;
        // A cut just after a '/' is preferred over a cut at any character.
        if (word[end - 1] == '/') afterSlash = end;
    }
    if (afterSlash > 0) return afterSlash;
    if (fits > 0) return fits;
    // When not even one character fits, one whole character is taken anyway, so wrapping always
    // moves forward.
    size_t one = 1;
    while (one < word.size() && (static_cast<unsigned char>(word[one]) & 0xC0) == 0x80) ++one;
    return one;
}

}  // namespace

std::vector<CControlSupport::SLineSpan> CControlSupport::WrapSpans(const CDC& dc,
                                                                   const std::string& text,
                                                                   int width, bool wrap) {
    std::vector<SLineSpan> lines;
    size_t start = 0;
    // The <= test gives text ending in '\n' a final empty line, and empty text one empty span.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        // A trailing '\r' is dropped, so CRLF text measures without it; span lengths then leave it
        // out.
        if (!para.empty() && para.back() == '\r') para.pop_back();
        size_t at = start;  // where para begins in the text
        while (wrap && dc.GetTextExtent(para).cx > width) {
            size_t cut = para.size();
            while (cut > 0) {
                // Steps back one space at a time until the text before a space fits. Finding no
                // space, or only one at position 0, means the first word alone is too wide.
                cut = para.rfind(' ', cut - 1);
                if (cut == std::string::npos || cut == 0) {
                    cut = 0;
                    break;
                }
                if (dc.GetTextExtent(para.substr(0, cut)).cx <= width) break;
            }
            if (cut == 0) {
                // The first word alone is wider than the line.
                const size_t part = WrappedWordPart(dc, para, width);
                lines.push_back({at, part});
                para = para.substr(part);
                at += part;
                continue;
            }
            lines.push_back({at, cut});
            // The space at the cut belongs to neither line: the next span starts just after it.
            para = para.substr(cut + 1);
            at += cut + 1;
        }
        lines.push_back({at, para.size()});
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> CControlSupport::WrapLines(const CDC& dc, const std::string& text,
                                                    int width, bool wrap) {
    std::vector<std::string> lines;
    for (const SLineSpan& span : WrapSpans(dc, text, width, wrap))
        lines.push_back(text.substr(span.start, span.length));
    return lines;
}

void CControlSupport::Text(CDC& dc, const CRect& r, const std::string& text, int align, bool wrap,
                           bool enabled, bool showMnemonic) {
    const std::string shown = StripMnemonic(text);
    const size_t mnemonic = showMnemonic ? MnemonicAt(text) : std::string::npos;
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int lineHeight = std::max<int>(1, tm.tmHeight);
    const std::vector<SLineSpan> lines = WrapSpans(dc, shown, r.Width(), wrap);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour =
        dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // The clip is set inside SaveDC, so RestoreDC removes it. Colour and mode were set before the
    // save and are restored by hand.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(r);
    // Unwrapped lines are centred vertically in `r`; wrapped text starts at the top.
    int y = wrap ? r.top : r.top + (r.Height() - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const SLineSpan& span : lines) {
        const std::string line = shown.substr(span.start, span.length);
        const int w = dc.GetTextExtent(line).cx;
        // An align of 1 centres each line, 2 puts it flush right, and anything else puts it flush
        // left.
        const int x = align == 1 ? r.left + (r.Width() - w) / 2 : align == 2 ? r.right - w : r.left;
        dc.TextOut(x, y, line);
        // The mnemonic's position in the shown text is underlined only on the line whose span
        // holds it, made relative to that line.
        if (mnemonic >= span.start && mnemonic < span.start + span.length)
            UnderlineAt(dc, x, y, line, mnemonic - span.start);
        y += lineHeight;
        // Stops once the next line would start at or below r's bottom.
        if (y >= r.bottom) break;
    }
    dc.RestoreDC(saved);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}
