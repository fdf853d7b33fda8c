#pragma once
// The readers of the game action records (class 400) fed arbitrary records
// against the small fixture game, and every record they take run as its
// local effect on that game: the input is a list of records separated by
// newlines, each led by a byte that picks its code from the group's codes;
// the rest of the line is the payload. A record may be refused, but never
// crash, and after every record taken the game still saves and loads again.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "StateFuzzHarness.h"
#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"

namespace {

// The codes of the catalogue in the group, and one beyond it.
inline std::vector<int> ActionCodes(int group) {
    std::vector<int> codes;
    for (const SNetActionLayout& layout : CNetActionCatalogue::All())
        if (layout.group == group) codes.push_back(layout.code);
    codes.push_back(codes.back() + 1);
    return codes;
}

inline int RunActionFuzz(const uint8_t* data, size_t size, int group) {
    static SHeadlessServices services;
    static const std::vector<int> codes = ActionCodes(group);
    CFuzzGame::CRun run(StateFuzzFixture());
    CVDoc& doc = run.Doc();
    const int kind = CNetActionCatalogue::kClass;
    ForEachFuzzRecord(
        data, size, run, services.transcript,
        [&](uint8_t lead, int& recordClass, int& g, int& code) {
            recordClass = kind;
            g = group;
            code = codes[lead % codes.size()];
        },
        [&](const NetRecordBytes& record, int, int code) {
            SNetAction action;
            std::string failed;
            if (!CNetActionRecord::Read(record, doc.GetActionLimits(), action, failed))
                return false;
            // The fixture's machine plays company 0.
            if (CNetActionCatalogue::Find(group, code)->toPlayer) action.company = 0;
            doc.RunGameAction(action);
            return true;
        });
    return 0;
}

}  // namespace
