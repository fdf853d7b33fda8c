#pragma once
// Tells a measuring program when the windows paint: every paint handler and
// every copy of a window's picture to the screen is reported as it begins
// and ends. Benchmarks use it to part the views' drawing from the rest of a
// month; nothing is reported while no observer is set.

#include <functional>

class CWnd;

class CPaintObserver {
public:
    // begin is true as the window's paint starts and false as it ends;
    // paints may nest.
    using Observer = std::function<void(const CWnd* window, bool begin)>;
    static void Set(Observer observer);

    // Reports one paint of the window for its lifetime.
    class Scope {
    public:
        explicit Scope(const CWnd* window);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const CWnd* m_window;
        bool m_reported;
    };
};
