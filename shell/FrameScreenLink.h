#pragma once
// The main frame's side of the session control: music and sound, the
// information panels, the map window and the area buttons of the view, and
// the participant list whose ready marks follow the flags.

#include "network/ScreenSyncFrame.h"

class CMainFrame;

class CFrameScreenLink : public IScreenSyncFrame {
public:
    explicit CFrameScreenLink(CMainFrame& frame) : m_frame(frame) {}

    void PlayMusic(int scene, int restart) override;
    void PlayEffect(int effect) override;
    void RefreshInfoPanels() override;
    bool GetMapGrid(int& width, int& height) override;
    void RebuildMap() override;
    void DrawMapCell(int x, int y, int cellFlag) override;
    void RefreshAreaButton(int area) override;
    void RefreshPanel() override;
    int AreaCount() override;
    int ShownArea() override;
    void SelectArea(int area) override;
    void RepaintMap() override;
    void OnReadyFlagsChanged() override;

private:
    CMainFrame& m_frame;
};
