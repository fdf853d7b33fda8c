#pragma once
// One machine's turn on a network session, as the network tests set it up:
// the session control with a screen that draws nothing, and the turn with a
// frame that records what it was told.

#include "fakes/NullScreenFrame.h"
#include "fakes/TurnFrameFake.h"
#include "network/NetSession.h"
#include "network/NetSessionControl.h"
#include "network/NetTurn.h"

struct STurnSeat {
    explicit STurnSeat(CNetSession& seatSession) : session(seatSession) {}
    STurnSeat(const STurnSeat&) = delete;
    STurnSeat& operator=(const STurnSeat&) = delete;

    CNetSession& session;
    CNullScreenFrame screen;
    CNetSessionControl control{session, screen};
    CTurnFrameFake turnFrame;
    CNetTurn turn{session, control, turnFrame};
};
