#include "shell/FrameNetLink.h"

#include "game/VDoc.h"
#include "network/NetFounding.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"
#include "platform/ui/ControlStyles.h"
#include "shell/MainFrame.h"

void CFrameNetLink::AddLogLine(const std::string& line) {
    // A peer decides how many records of its are refused: their lines go in
    // at once, or a hostile peer would hold the program up for the
    // scrolling of each.
    const bool error = line.rfind("]Receive error", 0) == 0 || line.rfind("]Send error", 0) == 0;
    if (error)
        m_frame.AddInfoMessageAtOnce(line);
    else
        m_frame.AddInfoMessage(line);
    m_frame.GetNetworkWnd().AddMessage(line, -1);
}

void CFrameNetLink::StepTransferIndicator(int direction) {
    m_frame.StepNetworkLamp(direction);
}

void CFrameNetLink::OnAllChannelsConnected() {
    m_frame.OnAllChannelsConnected();
}

void CFrameNetLink::OnServerLost() {
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    if (entry.IsWindow()) entry.ShowWindow(SW_HIDE);
}

void CFrameNetLink::OnParticipantRemoved(int playerNumber, bool) {
    m_frame.OnNetParticipantRemoved(playerNumber);
}

void CFrameNetLink::OnParticipantAbsent(int playerNumber, bool) {
    // Everyone sees him absent.
    m_frame.GetNetLobby().SendParticipantEntry(-1, playerNumber);
    if (m_frame.GetNetworkWnd().IsWindow()) m_frame.GetNetworkWnd().RefreshList();
}

bool CFrameNetLink::IsCloseRequested() {
    return m_frame.IsCloseRequested();
}

int CFrameNetLink::GetSessionState() {
    return m_frame.GetSessionState();
}

void CFrameNetLink::ShowMessageBox(const std::string& text) {
    // The box ends the session: nothing behind it (the entry dialog's
    // Cancel, the start strip) may end or restart it a second time.
    m_frame.ShowMessageBox(text, MB_OK | MB_TASKMODAL);
}

void CFrameNetLink::PostNetworkFailure() {
    m_frame.PostMessage(CMainFrame::WM_START_GAME, 0, 0);
}

void CFrameNetLink::CloseProgram(bool clearModified) {
    CVDoc* doc = m_frame.GetDocument();
    if (clearModified && doc) doc->SetModifiedFlag(false);
    // The session is gone: the program ends without a question.
    m_frame.CloseProgram();
}

void CFrameNetLink::ReleaseCompany(int company) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc || !doc->GetEnterprise(company)) return;
    // The computer takes the company over from its start again.
    doc->GiveCompanyToComputer(company, 0);
    // The founding waits for no schedule of his: once he has left the
    // table, the others' may be all it needs.
    CMainFrame& frame = m_frame;
    frame.GetNetSession().Defer([&frame] {
        if (frame.GetSessionState() == 1) frame.GetNetFounding().CheckSchedulesComplete();
    });
}

void CFrameNetLink::OnJoinerLost(int) {
    if (!m_frame.GetFrameState().IsNetworkHost()) return;
    m_frame.NoteParticipantLost();
    // Once the lost connection's notification has ended: the check may send.
    CMainFrame& frame = m_frame;
    frame.GetNetSession().Defer([&frame] { frame.CheckAllInputDone(); });
}
