#pragma once
// What the network tests compare besides the games kept at each input phase
// (CMainFrame::SaveInputPhaseGame): with MERCAVO_TEST_SAVE_DIR set, the
// host notes the records of each transfer of the month's changes, one line
// per transfer in DIR/month-changes.txt: the month index, the number of
// records and each record's "GG/CCC", marked "GG/CCC!" when its piece went
// only for fields of the blocks 02/200 to 02/202.

#include <vector>

#include "model/NetRecordBuilder.h"

void NoteMonthChangesForTests(int monthIndex, const std::vector<CNetRecordBuilder>& records,
                              const std::vector<bool>& forBlocks);
