// The whole game state of a 24-month game of ten companies, sent by the
// host to a client over 127.0.0.1: from the first record sent to the last
// one applied to the client's copy, which starts each time from the data
// files alone. The counters give the records of one transfer and those the
// client refused (none in a sound transfer).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LoopbackSessions.h"
#include "fakes/SimulatedGame.h"
#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/FrameState.h"
#include "model/NetStateOut.h"
#include "model/PersonDataFile.h"
#include "model/services/Services.h"
#include "platform/core/ProgramFolder.h"

namespace {

constexpr const char* kGame = "--companies 10 --months 24 --seed 1";

// The simulated game's saved bytes; empty when it could not be played.
std::vector<uint8_t> SimulatedGameBytes(const char* game = kGame) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("mercavo_state_bench_" + std::to_string(getpid()) + ".mqd");
    std::vector<uint8_t> bytes;
    if (CopySimulatedGame(CProgramFolder::Get(), game, file.string())) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    return bytes;
}

void BM_WholeGameStateHostToClient(benchmark::State& state) {
    CLoopbackSessions& sessions = CLoopbackSessions::Shared();
    if (!sessions.ok) {
        state.SkipWithError("the sessions did not connect");
        return;
    }
    const std::vector<uint8_t> game = SimulatedGameBytes();
    CFrameState hostFrame, clientFrame;
    CVDoc host, client;
    host.SetFrameState(&hostFrame);
    client.SetFrameState(&clientFrame);
    if (game.empty() || host.LoadBytes(game) != -1) {
        state.SkipWithError(
            "simulate did not play the game (MERCAVO_HOME names the program folder)");
        return;
    }
    CDetachedFrameService frame;
    auto scopedFrame = ScopedFrame(&frame);
    auto scopedNet = ScopedNet(&sessions.host);
    auto scopedDoc = ScopedDoc(&client);
    long applied = 0, refused = 0;
    sessions.client.SetClassHandler(CNetStateOut::kStateClass, [&](const SNetIncoming& in) {
        if (CNetDocState(client).OnTransferRecord(in.record))
            ++applied;
        else
            ++refused;
    });
    const long records = static_cast<long>(CNetDocState(host).BuildAllGameData().size());
    for (auto _ : state) {
        state.PauseTiming();
        if (client.LoadDataFilesFrom(CProgramFolder::File(CVDoc::kDefaultMapFile),
                                     CProgramFolder::File(CPersonDataFile::kFileName)) != 1) {
            state.SkipWithError("the data files did not load");
            break;
        }
        applied = refused = 0;
        state.ResumeTiming();
        CNetDocState(host).SendAllGameData(CLoopbackSessions::kClientPlayer);
        const bool arrived =
            CLoopbackSessions::WaitFor([&] { return applied + refused == records; }, 60000);
        if (!arrived || !sessions.host.WaitChannelsFree()) {
            state.SkipWithError("the transfer did not arrive whole");
            break;
        }
    }
    // The handler's documents end here.
    sessions.client.SetClassHandler(CNetStateOut::kStateClass, [](const SNetIncoming&) {});
    state.counters["records"] = static_cast<double>(records);
    state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_WholeGameStateHostToClient)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// What the host does for the copies around each step of a network month:
// noting which pieces of the state changed since they were sent (after
// every step), and building the changes before an input phase, here those
// of three months of the game.
void BM_MonthChangesOfThreeMonths(benchmark::State& state) {
    const std::vector<uint8_t> earlier = SimulatedGameBytes("--companies 10 --months 21 --seed 1");
    const std::vector<uint8_t> game = SimulatedGameBytes();
    CFrameState frame, earlierFrame;
    CVDoc host, copy;
    host.SetFrameState(&frame);
    copy.SetFrameState(&earlierFrame);
    if (game.empty() || host.LoadBytes(game) != -1 || copy.LoadBytes(earlier) != -1) {
        state.SkipWithError(
            "simulate did not play the games (MERCAVO_HOME names the program folder)");
        return;
    }
    long records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CNetDocState::SMonthSent sent;
        CNetDocState(copy).BuildMonthChanges(sent);
        state.ResumeTiming();
        records = static_cast<long>(CNetDocState(host).BuildMonthChanges(sent).size());
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["whole state"] =
        static_cast<double>(CNetDocState(host).BuildAllGameData().size());
}
BENCHMARK(BM_MonthChangesOfThreeMonths)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StepNote(benchmark::State& state) {
    const std::vector<uint8_t> game = SimulatedGameBytes();
    CFrameState frame;
    CVDoc host;
    host.SetFrameState(&frame);
    if (game.empty() || host.LoadBytes(game) != -1) {
        state.SkipWithError(
            "simulate did not play the game (MERCAVO_HOME names the program folder)");
        return;
    }
    CNetDocState::SMonthSent sent;
    CNetDocState(host).BuildMonthChanges(sent);
    for (auto _ : state) CNetDocState(host).NoteStep(sent);
}
BENCHMARK(BM_StepNote)->Unit(benchmark::kMillisecond);

}  // namespace
