#pragma once
// What the game action records ask of the frame and the document on a
// receiving machine: its own company, its tables for the checks, and the
// local effect of an action, which the host ran with the same fields.

#include "model/NetAction.h"
#include "model/NetActionLimits.h"
#include "model/NetRecordBytes.h"

class IActionFrame {
public:
    virtual ~IActionFrame() = default;
    // The company of this machine's own peer record; -1 without one (an
    // observer, or a player whose company left the game).
    virtual int OwnCompany() = 0;
    virtual SNetActionLimits ActionLimits() = 0;
    // Runs the action's local effect. closeMs > 0: the action may show a
    // report box, which closes by itself after that long, and the network
    // window is hidden while it is open.
    virtual void RunGameAction(const SNetAction& action, int closeMs) = 0;
    // The broken-building report (02/053, 02/054), which the state transfer
    // reads.
    virtual void OnBuildingBroke(const NetRecordBytes& record) = 0;
};
