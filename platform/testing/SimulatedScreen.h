#pragma once
// A screen of the test's own size for as long as the object lives: the
// window layer places windows, lists and menus on it as on a person's
// screen of that size (the offscreen platform's own screen is whatever it
// is).

#include <utility>
#include <vector>

#include "platform/ui/ScreenArea.h"

class CSimulatedScreen {
public:
    explicit CSimulatedScreen(const CRect& workArea) { CScreenArea::SimulateScreens({workArea}); }
    explicit CSimulatedScreen(std::vector<CRect> workAreas) {
        CScreenArea::SimulateScreens(std::move(workAreas));
    }
    ~CSimulatedScreen() { CScreenArea::SimulateScreens({}); }
    CSimulatedScreen(const CSimulatedScreen&) = delete;
    CSimulatedScreen& operator=(const CSimulatedScreen&) = delete;
};
