#pragma once
// While a task-modal box is open, no other window of the program acts:
// every top-level window that is enabled when the scope begins is
// disabled (as a modal loop disables its owner, only for all of them), and
// enabled again when the scope ends, those that still exist. A window
// that was disabled before stays as it was.

#include <vector>

class CWnd;

class CTaskModalScope {
public:
    CTaskModalScope();
    ~CTaskModalScope();
    CTaskModalScope(const CTaskModalScope&) = delete;
    CTaskModalScope& operator=(const CTaskModalScope&) = delete;

private:
    std::vector<CWnd*> m_disabled;
};
