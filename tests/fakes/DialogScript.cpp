/*
 * Every input here is built as a MSG and handed to CMessageLoop::PostPrepared, so nothing runs
 * until a loop takes it. The target of keys is fixed when they are posted. TakeKeys takes key
 * messages when no modal loop is running.
 */
#include "fakes/DialogScript.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowList.h"

namespace dialog_script {

namespace {

void Post(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    CMessageLoop::PostPrepared(msg);
}

// The character a key types; 0 for keys without one.
int KeyCharacter(int vk) {
    // Enter, Escape and Tab give the ASCII control codes 13, 27 and 9, the characters a WM_CHAR
    // carries for them.
    switch (vk) {
        case VK_SPACE: return ' ';
        case VK_RETURN: return 13;
        case VK_ESCAPE: return 27;
        case VK_TAB: return 9;
        default: return 0;
    }
}

// The focused window when it lies in the window's top-level window.
CWnd* KeyTarget(CWnd& window) {
    CWnd* focus = CWnd::GetFocus();
    // A focus that was destroyed, or that lies in another top-level window, is passed over, and
    // the keys go to the window itself.
    if (focus && CWindowList::IsAlive(focus) &&
        focus->GetTopLevelParent() == window.GetTopLevelParent())
        return focus;
    return &window;
}

}  // namespace

void PressKey(CWnd& window, int vk) {
    CWnd* target = KeyTarget(window);
    // The lParam of 1 is a repeat count of one, and the WM_CHAR comes between down and up, as a
    // typed key gives it.
    Post(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    if (const int ch = KeyCharacter(vk)) Post(target, WM_CHAR, static_cast<WPARAM>(ch), 1);
    Post(target, WM_KEYUP, static_cast<WPARAM>(vk), 1);
}

void TakeKeys() {
    MSG msg;
    // Only messages in the key range are removed, so mouse and other messages stay queued. The
    // loop ends once no key message is left, including any posted while dispatching.
    while (CMessageLoop::Peek(msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (!CMessageLoop::PreTranslate(msg)) CMessageLoop::Dispatch(msg);
    }
}

void ClickAt(CWnd& window, int x, int y) {
    Post(&window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Post(&window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Click(CWnd& control) {
    CRect client;
    control.GetClientRect(&client);
    // For example, a client area of 80 by 24 is clicked at 40,12.
    ClickAt(control, client.Width() / 2, client.Height() / 2);
}

void Type(CWnd& edit, const std::string& text) {
    Click(edit);
    // The cast keeps bytes of 0x80 and above from turning negative. The characters go to the edit
    // itself, not to whatever has the focus.
    for (char c : text) Post(&edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void PickListItem(CListBox& list, int index) {
    CRect item;
    if (list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return;
    ClickAt(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

void PickComboItem(CComboBox& combo, int index) {
    combo.SetFocus();
    Post(&combo, WM_KEYDOWN, VK_HOME, 1);
    // Only key-downs are posted: index 2 gives Home, Down, Down.
    for (int i = 0; i < index; ++i) Post(&combo, WM_KEYDOWN, VK_DOWN, 1);
}

CWnd* FindTopWindow(const std::string& caption) {
    for (CWnd* wnd : CWindowList::TopLevelsFrontFirst())
        if (wnd->IsWindowVisible() && wnd->GetWindowText() == caption) return wnd;
    return nullptr;
}

}  // namespace dialog_script
