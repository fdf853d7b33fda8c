#pragma once
// The checking mode of the computer player's kept results. While a check is
// installed, the computer player works out again, the slow way, everything
// it would take from what it kept (a structure type's gain at a site, a
// site's list of lots, a lot's value, whether a cell is buildable) and each
// type's cost, varied gain and rating with every kept result left aside,
// compares the two bit for bit and counts the comparisons and the
// differences. The slow way draws the same numbers: the generator is put
// back between the two (with a scripted draw source, which cannot be put
// back, the ratings are not compared). Nothing changes what the game
// chooses: the kept path's results are the ones used.

#include <array>
#include <cstdint>
#include <string>

class CReuseCheck {
public:
    enum EKind {
        eGAIN,       // a kept gain of a type at a site
        eRATING,     // a type's fit, cost, varied gain and rating
        eLOT_LIST,   // a site's kept list of lots
        eLOT_VALUE,  // a kept lot value
        eBUILDABLE,  // a kept answer whether a cell may be built on
        eKINDS
    };
    struct SCount {
        int64_t compared = 0, differences = 0;
    };

    // The check in force, else null. Asked for every kept result, so it is
    // answered inline.
    static CReuseCheck* Active() { return s_active; }

    // Counts one comparison; a difference also keeps its description (the
    // first few).
    void Compare(EKind kind, bool same, const char* what = "");
    // Whether two doubles are the same to the last bit.
    static bool SameBits(double a, double b);

    const SCount& Count(EKind kind) const { return m_counts[kind]; }
    int64_t Differences() const;
    // Every kept result compared (the ratings, which are compared for every
    // type tried, not counted).
    int64_t Reuses() const;
    // One line with every count, and the first differences.
    std::string Summary() const;

    // Installs a check for its lifetime (one at a time).
    class CScope {
    public:
        explicit CScope(CReuseCheck& check);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        CReuseCheck* m_previous;
    };

    // Puts the check in force aside for its lifetime: what is worked out
    // meanwhile is compared afterwards as a whole.
    class CPause {
    public:
        CPause();
        ~CPause();
        CPause(const CPause&) = delete;
        CPause& operator=(const CPause&) = delete;

    private:
        CReuseCheck* m_previous;
    };

private:
    static inline CReuseCheck* s_active = nullptr;
    std::array<SCount, eKINDS> m_counts{};
    std::string m_firstDifferences;
};
