#pragma once
// A frame for the session control that shows nothing: no map, no areas,
// and every screen change ignored.

#include "network/ScreenSyncFrame.h"

class CNullScreenFrame : public IScreenSyncFrame {
public:
    void PlayMusic(int, int) override {}
    void PlayEffect(int) override {}
    void RefreshInfoPanels() override {}
    bool GetMapGrid(int&, int&) override { return false; }
    void RebuildMap() override {}
    void DrawMapCell(int, int, int) override {}
    void RefreshAreaButton(int) override {}
    void RefreshPanel() override {}
    int AreaCount() override { return 0; }
    int ShownArea() override { return 0; }
    void SelectArea(int) override {}
    void RepaintMap() override {}
    void OnReadyFlagsChanged() override {}
};
