/*
 * Implements the edit control. The text itself is the window's text, and a per-window EditState
 * holds the selection (anchor and caret byte offsets into UTF-8 text), the limit, the scroll
 * position and the focus. Every edit goes through Insert, which replaces the selection, filters
 * and trims the input to the limit, and writes the text directly to CWnd::DefWindowProc instead of
 * through this WindowProc's WM_SETTEXT case, which would reset the selection and scroll; it then
 * sends EN_CHANGE. Painting lays out wrapped lines for multi-line fields and scrolls single-line
 * fields sideways to keep the caret in view.
 */
#include "platform/ui/Edit.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Brush.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// Far more than any field of the program needs; keeps pasted or scripted
// input from growing without bound.
constexpr int kHardLimit = 1 << 20;

// Per-window state, reached through CControlSupport::State. The selection is the range between
// anchor and caret in either order. A limit of 0 means none was set, and GetLimitText then reports
// kHardLimit.
struct EditState {
    int limit = 0;
    int anchor = 0;
    int caret = 0;
    int firstLine = 0;
    int scrollX = 0;
    bool focused = false;
    // Created with WS_VSCROLL (the style bit itself follows the bar's
    // visibility).
    bool hasBar = false;
};

EditState* EditStateOf(const CWnd* wnd) {
    return CControlSupport::State<EditState>(wnd);
}

// UTF-8 continuation bytes have the form 10xxxxxx; stepping over them keeps offsets on character
// boundaries.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Offset of the character before pos, backing over continuation bytes; for "aé" (bytes 61 C3 A9),
// PrevChar at 3 gives 1. At or before the start it gives 0.
int PrevChar(const std::string& s, int pos) {
    if (pos <= 0) return 0;
    --pos;
    while (pos > 0 && IsContinuation(s[static_cast<size_t>(pos)])) --pos;
    return pos;
}

// Offset just after the character at pos, or the text's size at or past the end; NextChar on "aé"
// at 1 gives 3.
int NextChar(const std::string& s, int pos) {
    const int n = static_cast<int>(s.size());
    if (pos >= n) return n;
    ++pos;
    while (pos < n && IsContinuation(s[static_cast<size_t>(pos)])) ++pos;
    return pos;
}

// Encodes a code point as UTF-8 in one to four bytes; for 0xE9, which is below 0x800, this gives
// 0xC0|3 and 0x80|0x29, that is C3 A9.
std::string Utf8(UINT ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

// A half-open byte range [start, end) of one displayed line, without its line break.
struct Line {
    int start;
    int end;
};

// Lines of a multi-line field: at line breaks and, wrapped at spaces, at
// the width.
std::vector<Line> Layout(CDC& dc, const std::string& text, int width, bool wrap) {
    // Each pass of the outer loop takes one text line up to '\n'. While that line is too wide, it
    // is cut after the last space at which the part before fits, and the space itself belongs to
    // neither line. A trailing '\r' is dropped. Text ending in '\n' gives a last empty line, and
    // empty text gives one empty line.
    std::vector<Line> lines;
    int start = 0;
    const int n = static_cast<int>(text.size());
    while (true) {
        int end = start;
        while (end < n && text[static_cast<size_t>(end)] != '\n') ++end;
        int lineStart = start;
        while (wrap && width > 0 &&
               dc.GetTextExtent(text.substr(lineStart, end - lineStart)).cx > width) {
            // For "ab cd" too wide as a whole but with "ab" fitting, cut stops at 3: the line
            // [0,2) is kept and the rest starts at 3.
            int cut = end;
            while (cut > lineStart &&
                   (text[static_cast<size_t>(cut - 1)] != ' ' ||
                    dc.GetTextExtent(text.substr(lineStart, cut - 1 - lineStart)).cx > width)) {
                --cut;
            }
            // No space gives a fitting cut, so the rest stays one line even when it is wider than
            // the field.
            if (cut <= lineStart) break;
            lines.push_back({lineStart, cut - 1});
            lineStart = cut;
        }
        int lineEnd = end;
        if (lineEnd > lineStart && text[static_cast<size_t>(lineEnd - 1)] == '\r') --lineEnd;
        lines.push_back({lineStart, lineEnd});
        if (end >= n) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

int CEdit::OnCreate(CREATESTRUCT* create) {
    // Only this flag tells UpdateScroll whether to keep a bar, since the style bit later follows
    // the bar's visibility.
    if (EditState* s = EditStateOf(this)) s->hasBar = create && (create->style & WS_VSCROLL);
    return 0;
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

void CEdit::LimitText(int maxBytes) {
    // A negative limit becomes 0, which WindowProc stores as no limit, so GetLimitText then
    // reports kHardLimit.
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(std::max(0, maxBytes)));
}

int CEdit::GetLimitText() const {
    const EditState* s = EditStateOf(this);
    return s && s->limit > 0 ? s->limit : kHardLimit;
}

// The third argument is ignored; EM_SETSEL in WindowProc clamps start and end.
void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
}

void CEdit::GetSel(int& start, int& end) const {
    const EditState* s = EditStateOf(this);
    start = s ? std::min(s->anchor, s->caret) : 0;
    end = s ? std::max(s->anchor, s->caret) : 0;
}

// The undo flag is ignored; the text gets the same filtering and limit as typed input.
void CEdit::ReplaceSel(const std::string& text, BOOL) {
    Insert(text);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    // ModifyStyle takes the bits to remove, then the bits to add. A repaint follows because
    // read-only fields paint a grey background.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    Invalidate();
    return TRUE;
}

int CEdit::GetLineCount() const {
    // The layout matches OnPaint's: a memory DC with the control's font and the client width less
    // the 4-pixel margin, so wrapped lines count too.
    if (!IsMultiLine()) return 1;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    CRect client;
    GetClientRect(&client);
    return static_cast<int>(Layout(dc, GetWindowText(), client.Width() - 4, true).size());
}

int CEdit::GetFirstVisibleLine() const {
    const EditState* s = EditStateOf(this);
    return s ? s->firstLine : 0;
}

// The column argument is ignored, and the first visible line stays within 0 to the line count less
// 1.
void CEdit::LineScroll(int lines, int) {
    EditState* s = EditStateOf(this);
    if (!s) return;
    s->firstLine = std::clamp(s->firstLine + lines, 0, std::max(0, GetLineCount() - 1));
    UpdateScroll();
    Invalidate();
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* s = EditStateOf(this);
    switch (message) {
        case EM_LIMITTEXT:
            // Limits above kHardLimit are cut to it, and 0 stays 0.
            if (s) s->limit = std::min(static_cast<int>(wParam), kHardLimit);
            return 0;
        case EM_SETSEL: {
            if (!s) return 0;
            const int n = static_cast<int>(GetWindowText().size());
            // wParam is read as signed so -1 arrives negative. A negative start collapses the
            // selection at the caret. An end below 0 or past the text selects to the end, which
            // makes SetSel(0, -1) select all.
            int a = static_cast<int>(static_cast<intptr_t>(wParam));
            int b = static_cast<int>(lParam);
            if (a < 0) a = b = s->caret;  // -1 removes the selection
            if (b < 0 || b > n) b = n;
            s->anchor = std::clamp(a, 0, n);
            s->caret = std::clamp(b, 0, n);
            Invalidate();
            return 0;
        }
        case EM_GETSEL: {
            int a = 0, b = 0;
            GetSel(a, b);
            return MAKELPARAM(a, b);
        }
        case EM_REPLACESEL:
            Insert(lParam ? reinterpret_cast<const char*>(lParam) : "");
            return 0;
        case EM_SETREADONLY:
            return SetReadOnly(static_cast<BOOL>(wParam));
        case WM_SETTEXT: {
            std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            // Longer text is cut to GetLimitText() bytes. After the text is set, the selection and
            // both scroll positions go back to the start, and EN_CHANGE is sent.
            if (static_cast<int>(text.size()) > GetLimitText()) text.resize(GetLimitText());
            const LRESULT r =
                CWnd::WindowProc(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
            if (s) s->anchor = s->caret = 0;
            if (s) s->firstLine = s->scrollX = 0;
            UpdateScroll();
            Invalidate();
            Changed();
            return r;
        }
        case WM_ENABLE: {
            // Repaints so the text takes the enabled or the grey colour.
            const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
            Invalidate();
            return r;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CEdit::Changed() {
    // Every change of the text ends here, telling the parent through CControlSupport::Command.
    CControlSupport::Command(this, EN_CHANGE);
}

// Removes the selected bytes and leaves the caret where they began, without repainting or
// notifying.
void CEdit::EraseSelection() {
    EditState* s = EditStateOf(this);
    int a = 0, b = 0;
    GetSel(a, b);
    if (a == b) return;
    std::string text = GetWindowText();
    text.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    s->anchor = s->caret = a;
}

void CEdit::Insert(const std::string& input) {
    EditState* s = EditStateOf(this);
    if (!s) return;
    std::string add = input;
    // Line breaks are stripped from single-line fields, and non-digits from ES_NUMBER fields,
    // before the limit applies.
    if (!IsMultiLine()) add.erase(std::remove(add.begin(), add.end(), '\n'), add.end());
    if (GetStyle() & ES_NUMBER) {
        add.erase(std::remove_if(add.begin(), add.end(), [](char c) { return c < '0' || c > '9'; }),
                  add.end());
    }
    int a = 0, b = 0;
    GetSel(a, b);
    std::string text = GetWindowText();
    // Room is the limit less the text that stays: with a limit of 10, 8 bytes of text and 3
    // selected, room is 5. No room with something to add sends EN_MAXTEXT and changes nothing.
    const int room = GetLimitText() - (static_cast<int>(text.size()) - (b - a));
    if (room <= 0 && !add.empty()) {
        CControlSupport::Command(this, EN_MAXTEXT);
        return;
    }
    // Too much input is cut to the room and still inserted, with EN_MAXTEXT sent.
    if (static_cast<int>(add.size()) > room) {
        int cut = room;
        while (cut > 0 && IsContinuation(add[static_cast<size_t>(cut)])) --cut;
        add.resize(static_cast<size_t>(cut));
        CControlSupport::Command(this, EN_MAXTEXT);
    }
    // Empty input with no selection changes nothing, so Delete at the end of the text is a no-op.
    if (add.empty() && a == b) return;
    text.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), add);
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The caret and anchor land just after the inserted text.
    s->anchor = s->caret = a + static_cast<int>(add.size());
    UpdateScroll();
    Invalidate();
    Changed();
}

void CEdit::OnChar(UINT ch, UINT, UINT) {
    // Tab and Escape are left to the dialog. Backspace without a selection first extends the
    // selection one character back, then deletes it through Insert. Enter adds a line break only
    // in multi-line fields, and other control characters are ignored.
    if (IsReadOnly() || ch == VK_TAB || ch == VK_ESCAPE) return;
    if (ch == VK_BACK) {
        EditState* s = EditStateOf(this);
        int a = 0, b = 0;
        GetSel(a, b);
        if (a == b && a > 0) s->anchor = PrevChar(GetWindowText(), a);
        if (s->anchor != s->caret) Insert("");
        return;
    }
    if (ch == VK_RETURN) {
        if (IsMultiLine()) Insert("\n");
        return;
    }
    if (ch < 32) return;
    std::string text = Utf8(ch);
    if (GetStyle() & ES_UPPERCASE) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    Insert(text);
}

// Left, Right, Home and End move the caret. Without Shift the anchor follows and the selection
// collapses; with Shift the anchor stays and the selection grows. Up and Down only scroll
// read-only multi-line fields. Ctrl+C copies unless ES_PASSWORD is set, Ctrl+V pastes through
// Insert, and Ctrl+A selects all.
void CEdit::OnKeyDown(UINT key, UINT, UINT) {
    EditState* s = EditStateOf(this);
    if (!s) return;
    const std::string text = GetWindowText();
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    int caret = s->caret;
    switch (key) {
        case VK_LEFT:
            caret = PrevChar(text, caret);
            break;
        case VK_RIGHT:
            caret = NextChar(text, caret);
            break;
        case VK_HOME:
            caret = 0;
            break;
        case VK_END:
            caret = static_cast<int>(text.size());
            break;
        case VK_UP:
        case VK_DOWN:
            if (IsMultiLine() && IsReadOnly()) LineScroll(key == VK_UP ? -1 : 1);
            return;
        case VK_DELETE:
            if (IsReadOnly()) return;
            // With no selection, the next character is selected and Insert("") then removes it.
            if (s->anchor == s->caret) s->caret = NextChar(text, s->caret);
            Insert("");
            return;
        default:
            if (control && key == 'C') {
                int a = 0, b = 0;
                GetSel(a, b);
                if (a != b && !(GetStyle() & ES_PASSWORD)) SetClipboardText(text.substr(a, b - a));
            } else if (control && key == 'V' && !IsReadOnly()) {
                Insert(GetClipboardText());
            } else if (control && key == 'A') {
                SetSel(0, -1);
            }
            return;
    }
    s->caret = caret;
    if (!shift) s->anchor = caret;
    Invalidate();
}

int CEdit::PositionAt(CPoint point) const {
    // A click in a multi-line field places the caret at the end of the text. In a single-line
    // field, the click's x (less the 2-pixel margin, plus the horizontal scroll) is compared with
    // each character's midpoint: with 6-pixel characters, x = 8 passes the first midpoint 3 but
    // not the second, 9, giving offset 1.
    if (IsMultiLine()) return static_cast<int>(GetWindowText().size());
    const EditState* s = EditStateOf(this);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    const std::string text = GetWindowText();
    const int x = point.x - 2 + (s ? s->scrollX : 0);
    int pos = 0;
    while (pos < static_cast<int>(text.size())) {
        const int next = NextChar(text, pos);
        const int mid =
            (dc.GetTextExtent(text.substr(0, pos)).cx + dc.GetTextExtent(text.substr(0, next)).cx) /
            2;
        if (x < mid) break;
        pos = next;
    }
    return pos;
}

void CEdit::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    EditState* s = EditStateOf(this);
    if (!s) return;
    s->anchor = s->caret = PositionAt(point);
    Invalidate();
}

void CEdit::OnSetFocus(CWnd*) {
    EditState* s = EditStateOf(this);
    if (!s) return;
    s->focused = true;
    // Tabbing into a single-line field selects its text, as usual.
    if (!IsMultiLine()) {
        s->anchor = 0;
        s->caret = static_cast<int>(GetWindowText().size());
    }
    Invalidate();
    CControlSupport::Command(this, EN_SETFOCUS);
}

void CEdit::OnKillFocus(CWnd*) {
    if (EditState* s = EditStateOf(this)) s->focused = false;
    Invalidate();
    CControlSupport::Command(this, EN_KILLFOCUS);
}

void CEdit::OnSize(UINT, int, int) {
    UpdateScroll();
}

void CEdit::UpdateScroll() {
    EditState* s = EditStateOf(this);
    // Only multi-line fields made with WS_VSCROLL keep a bar. There is one position per laid-out
    // line, and the page is the whole lines in the client height less 2 pixels, at least 1: a
    // 50-pixel field with 12-pixel lines has a page of 4.
    if (!s || !IsMultiLine() || !s->hasBar) return;
    CRect client;
    GetClientRect(&client);
    const int lineHeight = CControlSupport::LineHeight(this);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = std::max(0, GetLineCount() - 1);
    si.nPage = static_cast<UINT>(std::max(1, (client.Height() - 2) / lineHeight));
    si.nPos = s->firstLine;
    SetScrollInfo(SB_VERT, &si, TRUE);
}

void CEdit::OnVScroll(UINT code, UINT pos, CWnd*) {
    EditState* s = EditStateOf(this);
    if (!s) return;
    SCROLLINFO si;
    GetScrollInfo(SB_VERT, &si, SIF_ALL);
    const int page = std::max<int>(1, static_cast<int>(si.nPage));
    int first = s->firstLine;
    // ScrollTarget turns the code into a new first line, or gives false for codes it ignores. The
    // result is held so the last page stays full: with 10 lines and a page of 4, first is at most
    // 6.
    if (!CControlSupport::ScrollTarget(code, pos, s->firstLine, page, si.nMax, first)) return;
    first = std::clamp(first, 0, std::max(0, si.nMax - page + 1));
    if (first == s->firstLine) return;
    s->firstLine = first;
    UpdateScroll();
    Invalidate();
}

BOOL CEdit::OnMouseWheel(UINT, short delta, CPoint) {
    if (!IsMultiLine()) return FALSE;
    // Each message scrolls one line whatever the size of delta; single-line fields return FALSE,
    // not handling the wheel.
    OnVScroll(delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    return TRUE;
}

BOOL CEdit::OnEraseBkgnd(CDC*) {
    // OnPaint fills the whole background, so erasing is left out here.
    return TRUE;
}

void CEdit::OnPaint() {
    CPaintDC dc(this);
    EditState* s = EditStateOf(this);
    CRect client;
    GetClientRect(&client);
    // Read-only and disabled fields get the button-face colour, and others the window colour,
    // through CControlSupport::Background. Password text shows one '*' per byte of the text.
    // Drawing is clipped to the client less 2 pixels at the sides and 1 at the top and bottom.
    const bool grey = IsReadOnly() || !IsWindowEnabled();
    CControlSupport::Background(this, dc, client, CTLCOLOR_EDIT,
                                GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    CFont* old = CControlSupport::SelectFont(this, dc);
    std::string text = GetWindowText();
    if (GetStyle() & ES_PASSWORD) text.assign(text.size(), '*');
    const int lineHeight = CControlSupport::LineHeight(this);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    CRect area = client;
    area.DeflateRect(2, 1);
    dc.IntersectClipRect(area);
    int a = 0, b = 0;
    GetSel(a, b);
    if (IsMultiLine()) {
        // Multi-line fields draw the laid-out lines from firstLine down until the area is full,
        // with no selection or caret drawn.
        const std::vector<Line> lines = Layout(dc, text, area.Width(), true);
        int y = area.top;
        for (size_t i = static_cast<size_t>(std::max(0, s->firstLine)); i < lines.size(); ++i) {
            dc.TextOut(area.left, y, text.substr(lines[i].start, lines[i].end - lines[i].start));
            y += lineHeight;
            if (y >= area.bottom) break;
        }
    } else {
        // Keep the caret in view.
        const int caretX = dc.GetTextExtent(text.substr(0, s->caret)).cx;
        // The scroll is adjusted while painting. A caret past the right edge scrolls it onto the
        // last pixel: with an area 100 wide, caretX 130 and scrollX 0, scrollX becomes 31. A caret
        // left of the view starts the view at the caret.
        if (caretX - s->scrollX > area.Width() - 1) s->scrollX = caretX - area.Width() + 1;
        if (caretX < s->scrollX) s->scrollX = caretX;
        const int x0 = area.left - s->scrollX;
        const int y = area.top + (area.Height() - lineHeight) / 2;
        // The highlight shows only while the field has the focus.
        if (s->focused && a != b) {
            const int sx = dc.GetTextExtent(text.substr(0, a)).cx;
            const int ex = dc.GetTextExtent(text.substr(0, b)).cx;
            dc.FillSolidRect(CRect(x0 + sx, y, x0 + ex, y + lineHeight),
                             GetSysColor(COLOR_HIGHLIGHT));
        }
        // The low two style bits choose the alignment. Right or centred placement applies only
        // while the whole text is narrower than the area; otherwise the text scrolls as if
        // left-aligned.
        const int align = (GetStyle() & 3) == ES_RIGHT ? 2 : (GetStyle() & 3) == ES_CENTER ? 1 : 0;
        int x = x0;
        const int width = dc.GetTextExtent(text).cx;
        if (align == 2 && width < area.Width()) x = area.right - width;
        if (align == 1 && width < area.Width()) x = area.left + (area.Width() - width) / 2;
        if (s->focused && a != b) {
            // Drawn in three runs so the selected middle can take the highlight text colour.
            dc.TextOut(x, y, text.substr(0, a));
            dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            dc.TextOut(x + dc.GetTextExtent(text.substr(0, a)).cx, y, text.substr(a, b - a));
            dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc.TextOut(x + dc.GetTextExtent(text.substr(0, b)).cx, y, text.substr(b));
        } else {
            dc.TextOut(x, y, text);
        }
        if (s->focused && !IsReadOnly()) {
            // A 1-pixel caret bar, drawn only in a focused field that can be edited.
            const int cx = x + dc.GetTextExtent(text.substr(0, s->caret)).cx;
            dc.FillSolidRect(CRect(cx, y, cx + 1, y + lineHeight), GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    dc.SelectObject(old);
}
