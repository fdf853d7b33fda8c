#pragma once
// Program seats on a virtual display of the test's own, with a window
// manager: a seat put on the display runs its program's windows there.

#include <string>

#include "fakes/XDisplay.h"
#include "network/ProgramSeatTest.h"

class DisplaySeatTest : public ProgramSeatTest {
protected:
    void OnDisplay(SProgramSeat& seat) {
        seat.env = {{"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", "xcb"}};
    }

    // The windows the manager stacks, bottom first, for a failure's message.
    std::string Windows() const {
        std::string text;
        for (unsigned long window : display.Stacking())
            text += std::to_string(window) + " '" + display.WindowName(window) + "' for " +
                    std::to_string(display.TransientFor(window)) + "\n";
        return text;
    }

    CXDisplay display;
};
