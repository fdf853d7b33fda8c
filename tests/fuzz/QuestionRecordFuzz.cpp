// Arbitrary questions (400 group 01) and notices that wait (02/031, 057,
// 066, 073, 078) for the player of company 0 of the fixture game (see
// AskFuzzHarness.h).

#include "AskFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::pair<int, int>> codes = [] {
        std::vector<std::pair<int, int>> list;
        for (const SQuestionLayout& layout : CNetQuestionRecords::All())
            list.emplace_back(layout.group, layout.code);
        return list;
    }();
    return questionfuzz::RunQuestionFuzz(data, size, codes);
}
