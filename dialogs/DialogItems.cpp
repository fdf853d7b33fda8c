/*
 * Looks up controls by id, and each helper does nothing when the dialog lacks the control. It also
 * builds text-window runs in the message fonts reached through the block host.
 */
#include "dialogs/DialogItems.h"

#include "model/AppFonts.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "views/BlockHost.h"
#include "views/DrawTextWnd.h"

namespace DialogItems {

CRect ItemRect(const CDialog& dialog, int id) {
    CRect rect;
    // The window rectangle is in screen coordinates and is converted to the dialog's client area;
    // with no control the default rectangle is returned.
    if (CWnd* item = dialog.GetDlgItem(id)) {
        item->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
    }
    return rect;
}

void PlaceItem(CDialog& dialog, int id, const CRect& rect) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->MoveWindow(rect, TRUE);
}

void ShowItem(CDialog& dialog, int id, bool show) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CDialog& dialog, int id, bool enable) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

int ReadSigned(const CDialog& dialog, int id, bool& ok) {
    BOOL translated = FALSE;
    const int value = dialog.GetDlgItemInt(id, &translated, TRUE);
    // When nothing could be read, 0 is returned whatever GetDlgItemInt gave.
    ok = translated != FALSE;
    return ok ? value : 0;
}

void RefuseEdit(CDialog& dialog, int id, bool beep) {
    CWnd* control = dialog.GetDlgItem(id);
    // Only an edit gets its whole text selected (0 to -1), but any control found takes the focus.
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    if (control) dialog.GotoDlgCtrl(control);
    if (beep) MessageBeep(0);
}

void GrowWindow(CDialog& dialog, int dy, int dx) {
    CRect window;
    dialog.GetWindowRect(&window);
    // Only the size changes: with 300 x 200 and dy 40, the window becomes 300 x 240 and keeps its
    // top-left corner.
    dialog.SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                        SWP_NOMOVE | SWP_NOZORDER);
}

CFont* MessageFont(bool second) {
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    // With no host or no fonts, AddRun passes a null font on to AddText.
    if (!fonts) return nullptr;
    return second ? fonts->GetMessageFont2() : fonts->GetMessageFont();
}

void AddRun(CDrawTextWnd& text, int line, const std::string& run, bool second) {
    bool started = false;
    for (const CDrawTextWnd::SRun& r : text.GetRuns()) started = started || r.pos.y == line;
    text.AddText(CPoint(started ? -1 : 0, line), run, GetSysColor(COLOR_BTNTEXT),
                 MessageFont(second), CDrawTextWnd::kNoMark, 0);
}

}  // namespace DialogItems
