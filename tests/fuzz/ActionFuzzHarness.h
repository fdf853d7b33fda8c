#pragma once
// The readers of the game action records (class 400) fed arbitrary records
// against the small fixture game, and every record they take run as its
// local effect on that game: the input is a list of records separated by
// newlines, each led by a byte that picks its code from the group's codes;
// the rest of the line is the payload. A record may be refused, but never
// crash, and after every record the game still saves and loads again.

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
    for (const SNetActionSpec& spec : CNetActionCatalogue::All())
        if (spec.group == group) codes.push_back(spec.code);
    codes.push_back(codes.back() + 1);
    return codes;
}

inline int RunActionFuzz(const uint8_t* data, size_t size, int group) {
    static SHeadlessServices services;
    static const std::vector<int> codes = ActionCodes(group);
    const std::vector<uint8_t>& game = StateFuzzGame();
    if (game.empty()) std::abort();
    CVDoc doc;
    auto scoped = ScopedDoc(&doc);
    if (doc.LoadBytes(game) != -1) std::abort();
    doc.SetWaitTime(0);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        const int code = codes[static_cast<uint8_t>(line[0]) % codes.size()];
        std::string text = FormatRecordHeader(CNetActionCatalogue::kClass, group, code);
        text.append(line.substr(1, kNetRecordTextLimit - text.size()));
        NetRecordBytes record{};
        if (!CNetRecordBuilder::Frame(text, record)) std::abort();
        services.transcript = CTranscript();
        SNetAction action;
        std::string failed;
        if (!CNetActionRecord::Read(record, doc.GetActionLimits(), action, failed)) continue;
        // The fixture's machine plays company 0.
        if (CNetActionCatalogue::Find(group, code)->toPlayer) action.company = 0;
        doc.RunGameAction(action);
        CVDoc check;
        if (check.LoadBytes(doc.SaveBytes()) != -1) __builtin_trap();
    }
    return 0;
}

}  // namespace
