#pragma once
// Every live window, in creation order, and the stacking order of the
// top-level ones (front first). Destroyed windows leave it at once, so a
// pointer can be checked before it is used after a handler ran.

#include <cstdint>
#include <vector>

class CWnd;

class CWindowList {
public:
    static void Add(CWnd* wnd);
    static void Remove(CWnd* wnd);
    static bool IsAlive(const CWnd* wnd);
    static const std::vector<CWnd*>& All();
    static const std::vector<CWnd*>& TopLevelsFrontFirst();
    static void BringToFront(CWnd* topLevel);
    // Another object takes over a live window (subclassing).
    static void Replace(CWnd* from, CWnd* to);
};

// A window known by what it is, not by its address alone: once it is
// destroyed, a window made later at the same address is not it.
class CWindowRef {
public:
    CWindowRef() = default;
    explicit CWindowRef(CWnd* wnd);
    // The window while it lives, else nullptr.
    CWnd* Get() const;
    bool Is(const CWnd* wnd) const { return wnd && Get() == wnd; }

private:
    CWnd* m_wnd = nullptr;
    uint64_t m_serial = 0;
};
