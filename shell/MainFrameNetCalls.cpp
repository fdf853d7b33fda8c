// The network calls of the turn driver and the start. Each acts only in a
// network game; the network play fills them in. A game at one machine
// passes through them without effect.

#include "game/NetDocState.h"
#include "network/NetSessionControl.h"
#include "shell/MainFrame.h"

void CMainFrame::SendPlayMusic(int situation, int restart) {
    if (m_frameState.IsNetworkHost()) GetNetControl().SendPlayMusic(situation, restart);
}

void CMainFrame::SendRefreshInfo() {
    if (m_frameState.IsNetworkHost()) GetNetControl().SendRefreshInfo();
}

void CMainFrame::SendRedrawListItem(int area) {
    if (m_frameState.IsNetworkHost()) GetNetControl().SendRefreshAreaButton(area);
}

void CMainFrame::SendPlayEffect(int effect) {
    if (m_frameState.IsNetworkHost()) GetNetControl().SendPlayEffect(effect);
}

void CMainFrame::SendShowArea(int area) {
    if (m_frameState.IsNetworkHost()) GetNetControl().SendShowArea(area);
}

void CMainFrame::SendMapRectRedraw(int area, int x1, int y1, int x2, int y2, int rebuild,
                                   int cellFlag) {
    if (m_frameState.IsNetworkHost())
        GetNetControl().SendMapRectRedraw(area, x1, y1, x2, y2, rebuild, cellFlag);
}

void CMainFrame::MarkPlayerBusy(int player) {
    if (m_frameState.IsNetworkHost()) GetNetControl().MarkPlayerBusy(player);
}

void CMainFrame::SendAllCompanyFigures() {
    if (m_doc && m_frameState.IsNetworkHost()) CNetDocState(*m_doc).SendAllCompanyFigures();
}

void CMainFrame::SendAllGameData(int player) {
    TraceCall("game data", player);
    if (!m_doc || !m_frameState.IsNetworkHost()) return;
    const CNetDocState state(*m_doc);
    state.SendAllGameData(player);
    // Sent to everyone, the whole state is what every copy now holds.
    if (player == -1) {
        m_monthSent = {};
        state.BuildMonthChanges(m_monthSent);
    }
}

void CMainFrame::AnnounceFounding() {}
