#pragma once
// The state receivers fed arbitrary records against the small fixture game:
// the input is a list of records separated by newlines, each led by a byte
// that picks its code from the target's codes; the rest of the line is the
// payload. A record may be refused, but never crash, and after every record
// the game still saves and loads again.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessServices.h"
#include "fakes/OrderGameFixture.h"
#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/FixedFieldFormat.h"
#include "model/NetRecordBuilder.h"
#include "model/services/Services.h"

namespace {

const std::vector<uint8_t>& StateFuzzGame() {
    static const std::vector<uint8_t> bytes =
        MakeOrderGameBytes((std::filesystem::temp_directory_path() /
                            ("mercavo_state_fuzz_" + std::to_string(getpid())))
                               .string() +
                           "/");
    return bytes;
}

// The fixture game into doc, without waits.
inline void LoadStateFuzzGame(CVDoc& doc) {
    const std::vector<uint8_t>& game = StateFuzzGame();
    if (game.empty() || doc.LoadBytes(game) != -1) std::abort();
    doc.SetWaitTime(0);
}

// Each record of the input: the lead byte of its line and the record framed
// with the header of the kind that byte picks (pick: lead byte -> class,
// group, code). After every record the game must still save and load;
// with layersInTurn only when its areas hang together, as a client checks
// them when the host's records before a phase start are in (the structure
// layers arrive one after the other; a client whose areas fail leaves).
template <typename Pick, typename Receive>
void ForEachFuzzRecord(const uint8_t* data, size_t size, CVDoc& doc, CTranscript& transcript,
                       Pick pick, Receive receive, bool layersInTurn = false) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        int recordClass = 0, group = 0, code = 0;
        pick(static_cast<uint8_t>(line[0]), recordClass, group, code);
        std::string text = FormatRecordHeader(recordClass, group, code);
        text.append(line.substr(1, kNetRecordTextLimit - text.size()));
        NetRecordBytes record{};
        if (!CNetRecordBuilder::Frame(text, record)) std::abort();
        transcript = CTranscript();
        receive(record, group, code);
        if (layersInTurn && !CNetDocState(doc).CheckReceivedAreas()) continue;
        CVDoc check;
        if (check.LoadBytes(doc.SaveBytes()) != -1) __builtin_trap();
    }
}

inline int RunStateFuzz(const uint8_t* data, size_t size, int recordClass, int group,
                        const std::vector<int>& codes) {
    static SHeadlessServices services;
    CVDoc doc;
    auto scoped = ScopedDoc(&doc);
    LoadStateFuzzGame(doc);
    CNetDocState state(doc);
    ForEachFuzzRecord(
        data, size, doc, services.transcript,
        [&](uint8_t lead, int& c, int& g, int& code) {
            c = recordClass;
            g = group;
            code = codes[lead % codes.size()];
        },
        [&](const NetRecordBytes& record, int, int) {
            if (recordClass == 400)
                state.OnBuildingBrokeRecord(record);
            else
                state.OnTransferRecord(record);
        },
        true);
    return 0;
}

}  // namespace
