#pragma once
// The game program's main frame in this process, offscreen, over a game
// that the benchmark makes: the start is held, the game window opens as
// for a loaded game, and a month begins only when RunMonth posts its first
// message.

#include <functional>
#include <memory>
#include <vector>

#include "game/MonthChain.h"
#include "game/VDoc.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"

class CFrameBench {
public:
    // makeGame fills the program's document; false: no game.
    explicit CFrameBench(const std::function<bool(CVDoc&)>& makeGame) {
        CClock::SetTimeScale(0);
        CAutoAnswer::Set(true);
        CMessageLoop::Reset();
        CMainFrame::SetChainGate([this](UINT message) {
            if (message == CMainFrame::WM_START_GAME || message == CMainFrame::WM_GAME_OPENED)
                return false;
            if (message == ePHASE_MONTH_START) return m_open ? (m_open = false, true) : false;
            return true;
        });
        m_app = std::make_unique<CTarvoApp>();
        if (!m_app->InitInstance({})) return;
        CMessageLoop::PumpPending();
        m_frame = m_app->GetMainFrame();
        CVDoc& doc = *m_app->GetDocument();
        if (!makeGame(doc)) return;
        doc.SetLoadedGame(true);
        m_frame->SendMessage(CMainFrame::WM_GAME_WINDOW, 0, 0);
        CMessageLoop::PumpPending();
        m_start = doc.SaveBytes();
        m_ready = true;
    }
    ~CFrameBench() {
        m_app.reset();
        CMainFrame::SetChainGate(nullptr);
        CAutoAnswer::Reset();
        CMessageLoop::Reset();
    }
    CFrameBench(const CFrameBench&) = delete;
    CFrameBench& operator=(const CFrameBench&) = delete;

    bool IsReady() const { return m_ready; }
    void Reset() {
        m_app->GetDocument()->LoadBytes(m_start);
        CRuntimeRandom::Seed(5);
    }
    void RunMonth() {
        m_open = true;
        m_frame->PostMessage(ePHASE_MONTH_START, 0, 0);
        CMessageLoop::PumpPending();
    }
    CVDoc& Doc() { return *m_app->GetDocument(); }
    CMainFrame& Frame() { return *m_frame; }

private:
    std::unique_ptr<CTarvoApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::vector<uint8_t> m_start;
    bool m_open = false;
    bool m_ready = false;
};
