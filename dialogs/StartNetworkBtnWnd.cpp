/*
 * Hosts a strip with "Start" and "Cancel" buttons for a network lobby. Both buttons are created at
 * a dummy size and placed on every resize: in two halves while Start is shown, or Cancel alone
 * across the strip. Start works only on the host while players gather: it asks, drops unconnected
 * players and launches a loaded or new game. Cancel asks first once a session has started, then
 * either closes the program or goes back to the start screen, and closes the network.
 */
#include "dialogs/StartNetworkBtnWnd.h"

#include "dialogs/DialogHost.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/services/Services.h"
#include "platform/ui/MessageBox.h"
#include "views/BlockHost.h"

namespace {

constexpr UINT kGameWindowMessage = 0x573;
constexpr int kPlayerRole = 1;
constexpr int kObserverRole = 2;

// The answer starts or ends the session: while it is asked, the strip and
// every other window wait, so that no second question stacks on it.
bool Asked(const char* question) {
    // No is the default button, so Enter declines; only IDYES counts as yes.
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL) ==
           IDYES;
}

}  // namespace

int CStartNetworkBtnWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // The real size comes from Layout on the first resize; if either button fails, creation fails
    // with -1.
    const CRect none(0, 0, 10, 10);
    if (!m_start.Create("Start", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kStartId) ||
        !m_cancel.Create("Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kCancelId)) {
        return -1;
    }
    IBlockHost* host = IBlockHost::Get();
    if (CAppFonts* fonts = host ? host->GetAppFonts() : nullptr) {
        m_start.SetFont(fonts->GetMessageFont());
        m_cancel.SetFont(fonts->GetMessageFont());
    }
    return 0;
}

void CStartNetworkBtnWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
}

void CStartNetworkBtnWnd::Layout(int width, int height) {
    // A resize can arrive before both buttons exist, so layout waits for them.
    if (!m_start.IsWindow() || !m_cancel.IsWindow()) return;
    // A width of -1 takes the strip's current client size, for calls made outside a resize.
    // Example: width 201 makes Start 100 wide and places Cancel, 101 wide, at x 100.
    if (width == -1) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_startShown) {
        const int half = width / 2;
        m_start.ShowWindow(SW_SHOW);
        m_start.SetWindowPos(nullptr, 0, 0, half, height, flags);
        m_cancel.SetWindowPos(nullptr, half, 0, width - half, height, flags);
    } else {
        m_start.ShowWindow(SW_HIDE);
        m_cancel.SetWindowPos(nullptr, 0, 0, width, height, flags);
    }
}

BOOL CStartNetworkBtnWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kStartId:
            OnStart();
            return TRUE;
        case kCancelId:
            OnCancel();
            return TRUE;
        default:
            return CWnd::OnCommand(wParam, lParam);
    }
}

void CStartNetworkBtnWnd::OnStart() {
    IDialogHost* host = IDialogHost::Get();
    CVDoc* doc = host ? host->GetActiveDocument() : nullptr;
    if (!doc || !Services::HasNet()) return;
    INetService& net = Services::Net();
    // Only the host's lobby starts a game: once it runs (or while a
    // joiner's data go out) a start would set it up a second time.
    if (!net.IsHost() || !net.IsGathering()) return;
    // Everybody has come when the play state equals the count of player-role members and the
    // observers match the admitted count. Otherwise the other question is asked.
    const bool everybody = doc->GetPlayState() == net.CountNetPlayersByRole(kPlayerRole) &&
                           net.CountNetPlayersByRole(kObserverRole) == host->GetAdmittedObservers();
    if (!Asked(everybody ? kStartQuestion : kStartWithoutAllQuestion)) return;
    net.DropUnconnectedPlayers();
    // A loaded game first sends its data to the joiners and then the participant entry. A new game
    // sends the entry and then posts the message to the frame. Both end with the start notice.
    if (doc->IsLoadedGame()) {
        net.TransmitDataToJoiners();
        net.SendParticipantEntry(-1, -1);
    } else {
        net.SendParticipantEntry(-1, -1);
        host->PostFrameMessage(kGameWindowMessage);
    }
    net.SendGameStartNotice(0);
}

void CStartNetworkBtnWnd::OnCancel() {
    IDialogHost* host = IDialogHost::Get();
    const bool session = Services::HasNet() && Services::Net().IsSessionStarted();
    if (session && !Asked(kEndQuestion)) return;
    // The end's steps are this Cancel's, unless the session's end took
    // them already.
    const bool steps = !Services::HasNet() || Services::Net().ClaimEndSteps();
    if (steps && host) {
        if (session)
            host->CloseProgramUnasked();
        else
            host->PostFrameMessage(IDialogHost::kStartGameMessage);
    }
    if (Services::HasNet()) Services::Net().CloseNetwork();
}
