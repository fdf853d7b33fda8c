#pragma once
// What the session control asks of the frame: music and sound, the panels,
// the map window of the shown area and the area buttons, and the repaint of
// the participant list after ready flags changed.

class IScreenSyncFrame {
public:
    virtual ~IScreenSyncFrame() = default;

    virtual void PlayMusic(int scene, int restart) = 0;
    virtual void PlayEffect(int effect) = 0;
    virtual void RefreshInfoPanels() = 0;
    // The cell grid of the shown area's map; false without a map.
    virtual bool GetMapGrid(int& width, int& height) = 0;
    virtual void RebuildMap() = 0;
    virtual void DrawMapCell(int x, int y, int cellFlag) = 0;
    virtual void RefreshAreaButton(int area) = 0;
    virtual void RefreshPanel() = 0;
    virtual int AreaCount() = 0;
    virtual int ShownArea() = 0;
    virtual void SelectArea(int area) = 0;
    // The map window is rebuilt and repainted.
    virtual void RepaintMap() = 0;
    virtual void OnReadyFlagsChanged() = 0;
};
