#pragma once
// Game actions for the tests of their records: for each code of the
// catalogue an action whose every field lies within the given tables,
// using the tables' last entries and each list's longest form, so that a
// check that is off by one refuses it.

#include <string>

#include "model/NetAction.h"
#include "model/NetActionCatalogue.h"
#include "model/NetActionLimits.h"

// Tables of a small game: 3 companies, 40 persons, 12 structure types, two
// areas, leagues of 6, 4 and 2 teams.
SNetActionLimits SampleActionLimits();
SNetAction SampleAction(const SNetActionLayout& layout, const SNetActionLimits& limits);
// "GG/CCC" of an action or a layout, for the traces.
std::string ActionName(int group, int code);
