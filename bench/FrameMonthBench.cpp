// One month of the game on the authored map with seven computer companies
// from a mid-game state, run twice: by the month chain alone as simulate
// runs it (BM_ChainMonthSeven) and by the game program's main frame in this
// process, offscreen, with its drains, waits, music and views
// (BM_FrameMonthSeven). The difference is what the program adds to a
// month: the views' drawing between the phases (paint_cpu_ms) and the turn
// driver's own work, its drains, waits, music and status texts
// (driver_cpu_ms). BM_BackupSave is one save of the automatic backup of that
// game.

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "FrameBench.h"
#include "fakes/MidGame.h"
#include "game/HeadlessServices.h"
#include "game/MonthChain.h"
#include "game/VDoc.h"
#include "model/PersonDataFile.h"
#include "model/services/Services.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/PaintObserver.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"

namespace {

constexpr int kFrameMonthCompanies = 7;

long long ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool SevenCompanyGame(CVDoc& doc) {
    CRuntimeRandom::Seed(1);
    doc.SetGameYears(10);
    doc.SetPlayerCount(0, 1);
    doc.SetWaitTime(3);
    doc.SetEnterpriseCount(kFrameMonthCompanies);
    if (!doc.PrepareNewGameFrom(CProgramFolder::File(CVDoc::kDefaultMapFile),
                                CProgramFolder::File(CPersonDataFile::kFileName)) ||
        !doc.SetupEnterprises()) {
        return false;
    }
    doc.InitIssuedShares();
    MakeMidGame(doc);
    return true;
}

void BM_ChainMonthSeven(benchmark::State& state) {
    CClock::SetTimeScale(0);
    CHeadlessServices services;
    CVDoc doc;
    auto scopedDoc = ScopedDoc(&doc);
    if (!SevenCompanyGame(doc)) {
        state.SkipWithError("the authored data files did not make a game");
        return;
    }
    const std::vector<uint8_t> start = doc.SaveBytes();
    for (auto _ : state) {
        state.PauseTiming();
        doc.LoadBytes(start);
        CRuntimeRandom::Seed(5);
        CMonthChain chain(doc);
        state.ResumeTiming();
        for (int phase = ePHASE_MONTH_START; phase > 0 && phase != ePHASE_GAME_END;) {
            const int next = chain.Run(phase);
            if (phase == ePHASE_CALENDAR) break;
            phase = next;
        }
    }
}
BENCHMARK(BM_ChainMonthSeven)->Unit(benchmark::kMillisecond);

void BM_FrameMonthSeven(benchmark::State& state) {
    CFrameBench bench(SevenCompanyGame);
    if (!bench.IsReady()) {
        state.SkipWithError("the program's frame did not open the game");
        return;
    }
    // The month chain's own time inside the frame's month; the rest is what
    // the frame adds (drains, waits, music, views, backup). Both count the
    // CPU time of this thread, which other programs on the machine do not
    // disturb.
    // The first month after the window opens also lays out and paints every
    // pane for the first time and loads the sound font: that belongs to the
    // opening, not to a month.
    bench.Reset();
    bench.RunMonth();
    long long chainNs = 0;
    long long phaseStart = 0;
    bool inPhase = false;
    CMainFrame::SetPhaseTimer([&](int, bool begin) {
        const long long now = ThreadCpuNs();
        inPhase = begin;
        if (begin) phaseStart = now;
        else chainNs += now - phaseStart;
    });
    // The months follow one another as in a game: putting the saved state
    // back would make the views take in a new map every month.
    // The views' drawing between the phases (paint handlers and the copies
    // to the screen) is counted apart from the driver's own work; what the
    // views draw inside a phase is the chain's.
    long long paintNs = 0;
    long long paintStart = 0;
    int paintDepth = 0;
    CPaintObserver::Set([&](const CWnd*, bool begin) {
        if (inPhase && paintDepth == 0) return;
        if (begin && paintDepth++ == 0) paintStart = ThreadCpuNs();
        if (!begin && --paintDepth == 0) paintNs += ThreadCpuNs() - paintStart;
    });
    long long totalNs = 0;
    for (auto _ : state) {
        const long long start = ThreadCpuNs();
        bench.RunMonth();
        totalNs += ThreadCpuNs() - start;
    }
    CMainFrame::SetPhaseTimer(nullptr);
    CPaintObserver::Set(nullptr);
    const double months = static_cast<double>(state.iterations());
    state.counters["chain_cpu_ms"] = static_cast<double>(chainNs) / 1e6 / months;
    state.counters["frame_cpu_ms"] = static_cast<double>(totalNs - chainNs) / 1e6 / months;
    state.counters["paint_cpu_ms"] = static_cast<double>(paintNs) / 1e6 / months;
    state.counters["driver_cpu_ms"] =
        static_cast<double>(totalNs - chainNs - paintNs) / 1e6 / months;
}
BENCHMARK(BM_FrameMonthSeven)->Unit(benchmark::kMillisecond);

void BM_BackupSave(benchmark::State& state) {
    CFrameBench bench(SevenCompanyGame);
    if (!bench.IsReady()) {
        state.SkipWithError("the program's frame did not open the game");
        return;
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "mercavo_bench_BACKUP.MQD").string();
    bench.Frame().SetAutoSaving(1);
    for (auto _ : state) {
        if (!bench.Doc().DoSave(path, 0)) {
            state.SkipWithError("the backup could not be saved");
            break;
        }
    }
    bench.Frame().SetAutoSaving(0);
    std::remove(path.c_str());
}
BENCHMARK(BM_BackupSave)->Unit(benchmark::kMillisecond);

}  // namespace
