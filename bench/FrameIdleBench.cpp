// One idle pass of the game program's main frame, as its message loop runs
// one after every message: each tool-bar button takes its state from its
// command's rule and from the menus, and the bar repaints what changed.
// Over a game whose company at this seat can act, in three states: the
// menus open (the operations phase), the menus greyed while the rules
// enable their commands, and the month (input off: menus and bar greyed).
// paints_per_pass counts the tool bar's paints.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameBench.h"
#include "fakes/OrderGameFixture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintObserver.h"
#include "shell/MainBar.h"

namespace {

enum EMenus { kMenusOpen, kMenusGreyed, kMonth };

bool LoadOrderGame(CVDoc& doc, const std::string& folder) {
    const std::vector<uint8_t> game = MakeOrderGameBytes(folder);
    return !game.empty() && doc.LoadBytes(game) == -1;
}

// Greys or opens every pop-up of the menu bar but the last (help), as the
// frame does for its input, without touching the input itself.
void GreyMenuBar(CMainFrame& frame, bool grey) {
    CMenu* menu = frame.GetMenu();
    if (!menu) return;
    for (int i = 0; i + 1 < menu->GetMenuItemCount(); ++i)
        menu->EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (grey ? MF_GRAYED : MF_ENABLED));
}

void BM_FrameIdlePass(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mercavo_bench_idle_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        CFrameBench bench([&](CVDoc& doc) { return LoadOrderGame(doc, folder.string() + "/"); });
        if (!bench.IsReady()) {
            state.SkipWithError("the program's frame did not open the game");
        } else {
            CMainFrame& frame = bench.Frame();
            const auto menus = static_cast<EMenus>(state.range(0));
            frame.EnableInput(menus == kMonth ? 0 : 1);
            GreyMenuBar(frame, menus != kMenusOpen);
            frame.OnIdleUpdateCmdUI();
            CMessageLoop::PumpPending();
            const CWnd* bar = &frame.GetToolBar();
            long long paints = 0;
            CPaintObserver::Set([&](const CWnd* window, bool begin) {
                if (begin && window == bar) ++paints;
            });
            for (auto _ : state) {
                frame.OnIdleUpdateCmdUI();
                CMessageLoop::PumpPending();
            }
            CPaintObserver::Set(nullptr);
            state.counters["paints_per_pass"] =
                static_cast<double>(paints) / static_cast<double>(state.iterations());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameIdlePass)
    ->ArgName("menus")
    ->Arg(kMenusOpen)
    ->Arg(kMenusGreyed)
    ->Arg(kMonth)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
