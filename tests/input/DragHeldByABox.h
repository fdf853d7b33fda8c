#pragma once
// A drag that a box interrupts, as a person meets it on a busy program: the
// press and the first half of the way are taken; then a box comes up that
// holds every window of the program (a task-modal box, as a network box
// is), and the rest of the way and the release come in one of three ways
// (EHeldInput); at last, the box gone, the pointer moves on by a pixel from
// where it was when the box came up (over what a live drag had moved
// there). A window that was following the drag must act on none of what
// came after the box came up.

#include <array>
#include <functional>
#include <optional>

#include "platform/testing/SyntheticInput.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TaskModalScope.h"
#include "platform/ui/Wnd.h"

enum class EHeldInput {
    // Queued before the box came up (the message that opened it was
    // handled first) and taken in the box's loop.
    TakenInTheBox,
    // Queued before the box came up and taken only once it had gone (a box
    // answered without a loop, as an unattended run answers it).
    TakenAfterTheBox,
    // Made while the box is up, over the windows it holds.
    MadeUnderTheBox,
};

inline constexpr std::array<EHeldInput, 3> kHeldInputs = {
    EHeldInput::TakenInTheBox, EHeldInput::TakenAfterTheBox, EHeldInput::MadeUnderTheBox};

inline const char* HeldInputName(EHeldInput held) {
    switch (held) {
        case EHeldInput::TakenInTheBox: return "the rest taken in the box";
        case EHeldInput::TakenAfterTheBox: return "the rest taken after the box";
        case EHeldInput::MadeUnderTheBox: return "the rest made under the box";
    }
    return "";
}

// press: where on wnd the drag begins (client coordinates); atTheHold runs
// as soon as the box has come up. False when the press did not start a
// drag (wnd did not take the mouse).
inline bool DragHeldByABox(CWnd& wnd, CPoint press, CSize travel, EHeldInput held,
                           const std::function<void()>& atTheHold = {}) {
    CPoint from = press;
    wnd.ClientToScreen(&from);
    const CPoint half(from.x + travel.cx / 2, from.y + travel.cy / 2);
    const CPoint to(from.x + travel.cx, from.y + travel.cy);
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    const auto rest = [to] {
        CSyntheticInput::Move(to);
        CSyntheticInput::Release(to);
    };
    CSyntheticInput::Press(from);
    CSyntheticInput::Move(half);
    CMessageLoop::PumpPending();
    if (CWnd::GetCapture() != &wnd) {
        CSyntheticInput::Release(from);
        CMessageLoop::PumpPending();
        return false;
    }
    if (held != EHeldInput::MadeUnderTheBox) rest();
    std::optional<CTaskModalScope> box(std::in_place, nullptr);
    if (atTheHold) atTheHold();
    if (held == EHeldInput::MadeUnderTheBox) rest();
    if (held != EHeldInput::TakenAfterTheBox) CMessageLoop::PumpPending();
    box.reset();
    CMessageLoop::PumpPending();
    CSyntheticInput::Move(CPoint(half.x + sign(travel.cx), half.y + sign(travel.cy)));
    CMessageLoop::PumpPending();
    return true;
}

// One drag of a table of them: the press is found when the drag begins,
// since an earlier drag may have moved what it presses.
struct SHeldDrag {
    const char* what;
    CWnd* wnd;
    std::function<CPoint()> press;
    CSize travel;
};

inline bool DragHeldByABox(const SHeldDrag& drag, EHeldInput held,
                           const std::function<void()>& atTheHold = {}) {
    return DragHeldByABox(*drag.wnd, drag.press(), drag.travel, held, atTheHold);
}
