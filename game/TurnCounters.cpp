/*
 * Gives the planning counters' one shared instance, made on first use.
 */
#include "game/TurnCounters.h"

STurnCounters& STurnCounters::Get() {
    static STurnCounters counters;
    return counters;
}
