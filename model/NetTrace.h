#pragma once
// MERCAVO_NET_TRACE=FILE: one line per record sent and received (direction,
// player number, channel, header kind, class, group and code), appended, for
// the tests that watch the traffic, and one ("closed", player number,
// channel) per connection whose peer closed it. An order record (400 00/100) carries its
// text behind, and each order that takes effect on this machine adds a line
// of its own, so that the tests can follow every order from its giver to
// every machine.

#include <cstdio>
#include <string>

#include "model/NetRecordBytes.h"

class CCmdSet;

class CNetTrace {
public:
    CNetTrace();
    ~CNetTrace();
    CNetTrace(const CNetTrace&) = delete;
    CNetTrace& operator=(const CNetTrace&) = delete;

    void Write(const char* direction, int player, int channel, const NetRecordBytes& record);
    // The peer closed the connection of that participant's channel (player
    // -1: the host's, on a client).
    void WriteClose(int player, int channel);

    // "order HOW COMPANY TEXT": the order took effect here, given at this
    // machine ("given") or received ("applied"); TEXT is the order's network
    // text. Nothing without the trace.
    static void NoteOrder(const char* how, int company, const CCmdSet& order);

private:
    FILE* m_file = nullptr;
};
