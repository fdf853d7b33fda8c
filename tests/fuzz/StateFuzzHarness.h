#pragma once
// The state receivers fed arbitrary records against the small fixture game:
// the input is a list of records separated by newlines, each led by a byte
// that picks its code from the target's codes; the rest of the line is the
// payload. A record may be refused, but never crash; a refused record leaves
// the game as it was (FuzzGame.h), and after every record taken the game
// still saves and loads again.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzGame.h"
#include "HeadlessServices.h"
#include "fakes/OrderGameFixture.h"
#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/FixedFieldFormat.h"
#include "model/LoadFailure.h"
#include "model/NetRecordBuilder.h"
#include "model/services/Services.h"

namespace {

// The fixture game with pictures for one strip of faces and the first type
// of each table only: the loader still meets every kind of picture, and
// the game loads in under a third of the time, which the fuzzer pays for
// every saved form it checks.
const std::vector<uint8_t>& StateFuzzGame() {
    static const std::vector<uint8_t> bytes = [] {
        SMapFixtureOptions map;
        map.picturedTypes = 1;
        SPersonFixtureOptions persons;
        persons.facedPersons = 3;
        return MakeOrderGameBytes((std::filesystem::temp_directory_path() /
                                   ("mercavo_state_fuzz_" + std::to_string(getpid())))
                                          .string() +
                                      "/",
                                  map, persons);
    }();
    return bytes;
}

// The fixture game of the target, loaded once and copied again only after
// an input that changed it.
inline CFuzzGame& StateFuzzFixture() {
    static CFuzzGame game(StateFuzzGame());
    return game;
}

// The game saves and loads again (CFuzzGame::CRun::CheckSavesAndLoads);
// with layersInTurn only when its areas hang together, as a client checks
// them when the host's records before a phase start are in (the structure
// layers arrive one after the other; a client whose areas fail leaves).
inline void CheckSavesAndLoads(CFuzzGame::CRun& run, bool layersInTurn) {
    if (layersInTurn && !CNetDocState(run.Doc()).CheckReceivedAreas()) return;
    run.CheckSavesAndLoads();
}

// Each record of the input: the lead byte of its line and the record framed
// with the header of the kind that byte picks (pick: lead byte -> class,
// group, code), given to receive, which says whether it took the record.
// After every record taken (while fuzzing: after the last) the game must
// still save and load (CheckSavesAndLoads).
template <typename Pick, typename Receive>
void ForEachFuzzRecord(const uint8_t* data, size_t size, CFuzzGame::CRun& run,
                       CTranscript& transcript, Pick pick, Receive receive,
                       bool layersInTurn = false) {
    bool unchecked = false;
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
        if (!receive(record, group, code)) continue;
        run.MarkChanged();
        unchecked = true;
        // While fuzzing, once after the last record taken: a load costs more
        // than the records.
        if (!run.Checking()) continue;
        CheckSavesAndLoads(run, layersInTurn);
        unchecked = false;
    }
    if (unchecked) CheckSavesAndLoads(run, layersInTurn);
}

inline int RunStateFuzz(const uint8_t* data, size_t size, int recordClass, int group,
                        const std::vector<int>& codes) {
    static SHeadlessServices services;
    CFuzzGame::CRun run(StateFuzzFixture());
    CNetDocState state(run.Doc());
    ForEachFuzzRecord(
        data, size, run, services.transcript,
        [&](uint8_t lead, int& c, int& g, int& code) {
            c = recordClass;
            g = group;
            code = codes[lead % codes.size()];
        },
        [&](const NetRecordBytes& record, int, int) {
            return recordClass == 400 ? state.OnBuildingBrokeRecord(record)
                                      : state.OnTransferRecord(record);
        },
        true);
    return 0;
}

}  // namespace
