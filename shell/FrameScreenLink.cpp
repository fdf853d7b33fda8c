/*
 * Forwards the session control's screen requests to the main frame, its map window and the
 * document's map. Map queries use the area the frame shows, and they give false or 0 when the
 * document or map is missing or the area index is out of range. Calls meant for the map window do
 * nothing when the frame has none.
 */
#include "shell/FrameScreenLink.h"

#include "game/VDoc.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "platform/ui/MessageBox.h"
#include "shell/MainFrame.h"
#include "shell/VView.h"
#include "views/MapDrawWnd.h"

void CFrameScreenLink::PlayMusic(int scene, int restart) {
    m_frame.PlayMusic(scene, restart);
}

void CFrameScreenLink::PlayEffect(int effect) {
    m_frame.PlayEffect(effect);
}

void CFrameScreenLink::RefreshInfoPanels() {
    m_frame.RefreshInfoPanels();
}

bool CFrameScreenLink::GetMapGrid(int& width, int& height) {
    CVDoc* doc = m_frame.GetDocument();
    CMapDoc* map = doc ? doc->GetMapDoc() : nullptr;
    const int area = m_frame.GetShownArea();
    // The shown area must lie in [0, AreaCount). With 3 areas, a shown area of 3 or -1 returns
    // false and leaves width and height untouched.
    if (!map || area < 0 || area >= map->GetAreaCount()) return false;
    width = map->GetArea(area).GetWidth();
    height = map->GetArea(area).GetHeight();
    return true;
}

void CFrameScreenLink::RebuildMap() {
    if (CMapDrawWnd* map = m_frame.GetMapDrawWnd()) map->RebuildMap();
}

void CFrameScreenLink::DrawMapCell(int x, int y, int cellFlag) {
    if (CMapDrawWnd* map = m_frame.GetMapDrawWnd()) map->DrawCell(x, y, cellFlag);
}

void CFrameScreenLink::RefreshAreaButton(int area) {
    m_frame.RefreshAreaButton(area);
}

void CFrameScreenLink::RefreshPanel() {
    // This reaches the same frame method as RefreshInfoPanels.
    m_frame.RefreshInfoPanels();
}

int CFrameScreenLink::AreaCount() {
    CVDoc* doc = m_frame.GetDocument();
    CMapDoc* map = doc ? doc->GetMapDoc() : nullptr;
    return map ? map->GetAreaCount() : 0;
}

int CFrameScreenLink::ShownArea() {
    return m_frame.GetShownArea();
}

void CFrameScreenLink::SelectArea(int area) {
    if (CVDoc* doc = m_frame.GetDocument()) doc->SelectArea(area);
}

void CFrameScreenLink::RepaintMap() {
    // This goes to the frame's RebuildMap, whereas RebuildMap above goes to the map window
    // directly.
    m_frame.RebuildMap();
}

void CFrameScreenLink::OnReadyFlagsChanged() {
    // The list is refreshed only if the network window exists.
    if (m_frame.GetNetworkWnd().IsWindow()) m_frame.GetNetworkWnd().RefreshList();
}

