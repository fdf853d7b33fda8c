/*
 * Helpers shared by the order dialogs: reading numbers from edit fields with range checks,
 * refusing a typed value, telling a subclassed child its size, fetching the message fonts through
 * the block host, and a single process-wide hook through which a dialog's answer can come without
 * a modal run. The hook is replaced as a whole by SetModalHook, and AnswerByHook reports whether
 * one is set.
 */
#include "dialogs/OrderInput.h"

#include <climits>
#include <cstdint>

#include "dialogs/BaseDialog.h"
#include "model/AppFonts.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/DrawTextWnd.h"

namespace order_input {

namespace {
// A function-local static, created on first use, so a hook can be set before any dialog exists
// without depending on the order in which files initialize.
ModalHook& HookSlot() {
    static ModalHook hook;
    return hook;
}
// Resolved through the host on every call; without a host every font getter below yields nullptr.
CAppFonts* Fonts() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetAppFonts() : nullptr;
}
}  // namespace

bool ReadSigned(const CDialog& dialog, int id, int& value) {
    BOOL ok = FALSE;
    const int read = dialog.GetDlgItemInt(id, &ok, TRUE);
    // On a failed read the caller's value is left unchanged.
    if (!ok) return false;
    value = read;
    return true;
}

bool ReadUnsigned(const CDialog& dialog, int id, int& value) {
    BOOL ok = FALSE;
    const int read = dialog.GetDlgItemInt(id, &ok, FALSE);
    // The read gives 32 unsigned bits: anything above INT_MAX would turn
    // negative in an int.
    const int64_t wide = static_cast<uint32_t>(read);
    // Example: "3000000000" reads as 3,000,000,000 in 32 unsigned bits, which is above INT_MAX
    // (2,147,483,647), so it is refused and value is left unchanged.
    if (!ok || wide > INT_MAX) return false;
    value = static_cast<int>(wide);
    return true;
}

void RefuseEdit(CDialog& dialog, int id) {
    MessageBeep(0);
    CWnd* item = dialog.GetDlgItem(id);
    if (!item) return;
    // Only an edit gets its text selected; any other control just receives the focus.
    if (auto* edit = dynamic_cast<CEdit*>(item)) edit->SetSel(0, -1);
    dialog.GotoDlgCtrl(item);
}

void TellSize(CWnd& child) {
    CRect client;
    child.GetClientRect(&client);
    // The client width goes in the low word and the height in the high word, as WM_SIZE expects.
    child.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

CFont* MessageFont() {
    CAppFonts* fonts = Fonts();
    return fonts ? fonts->GetMessageFont() : nullptr;
}

CFont* MessageFont2() {
    CAppFonts* fonts = Fonts();
    return fonts ? fonts->GetMessageFont2() : nullptr;
}

void AddRun(CDrawTextWnd& text, int x, int line, const std::string& run, CFont* font, int mark) {
    text.AddText(CPoint(x, line), run, GetSysColor(COLOR_BTNTEXT), font, mark, 0);
}

void SetModalHook(ModalHook hook) {
    HookSlot() = std::move(hook);
}

bool AnswerByHook(CBaseDialog& dialog, int* result) {
    if (!HookSlot()) return false;
    *result = HookSlot()(dialog);
    return true;
}

}  // namespace order_input
