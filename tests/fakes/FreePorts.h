#pragma once
// Ports for a network test, found when it runs: a base whose ports base ..
// base + span can all be bound now (each is bound once to probe and let go
// again), so that another program listening on the machine does not make
// the test fail. The base stays claimed for the calling process until it
// ends, so that a test running beside it is given another.

#include "model/NetPorts.h"

// A free base below the system's range of ports for outgoing connections;
// -1 when none was found (or span does not fit between two bases).
int FindFreePortBase(int span = kNetPortsAboveBase);

// Claims a base for this process until it ends: false when another process
// holds it.
bool ClaimPortBase(int base);
