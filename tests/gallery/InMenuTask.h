#pragma once
// Runs a task from inside the nested loop of a pop-up menu: the task is
// posted to this hidden window before the menu opens, and the menu's loop
// dispatches it. A test whose menu opens by input queues kRun behind that
// input instead (CSyntheticInput::Then), and posts nothing at the making.

#include <functional>
#include <utility>

#include "platform/ui/Wnd.h"

class CInMenuTask : public CWnd {
public:
    static constexpr UINT kRun = WM_USER + 1;
    explicit CInMenuTask(std::function<void()> task, bool postNow = true)
        : m_task(std::move(task)) {
        CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        if (postNow) PostMessage(kRun);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kRun) return CWnd::WindowProc(message, wParam, lParam);
        m_task();
        return 0;
    }

private:
    std::function<void()> m_task;
};
