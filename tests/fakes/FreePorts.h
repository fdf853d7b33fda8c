#pragma once
// Ports for a network test, found when it runs: a base whose ports base ..
// base + span can all be bound now (each is bound once to probe and let go
// again), so that another program listening on the machine, or another test
// running beside this one, does not make the test fail.

#include "model/NetPorts.h"

// A free base below the system's range of ports for outgoing connections;
// -1 when none was found.
int FindFreePortBase(int span = kNetPortsAboveBase);
