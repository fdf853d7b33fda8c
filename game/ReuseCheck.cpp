/*
 * Counts, per kind of kept result, how many were compared with their slow recomputation and how
 * many differed, and keeps a short description of the first differences for the summary line.
 * CScope and CPause each save the check in force and put it back when destroyed, so they nest like
 * a stack and must end in the reverse order of their start.
 */
#include "game/ReuseCheck.h"

#include <cstring>

namespace {

// The differences described in the summary; the others are counted.
constexpr int kDescribed = 8;

const char* KindName(int kind) {
    static const char* const names[] = {"gains", "ratings", "lot lists", "lot values",
                                        "buildable cells"};
    // kind must lie in 0 to eKINDS-1; the names follow EKind's order.
    return names[kind];
}

}  // namespace

CReuseCheck::CScope::CScope(CReuseCheck& check) : m_previous(s_active) {
    s_active = &check;
}

CReuseCheck::CScope::~CScope() {
    s_active = m_previous;
}

CReuseCheck::CPause::CPause() : m_previous(s_active) {
    s_active = nullptr;
}

CReuseCheck::CPause::~CPause() {
    s_active = m_previous;
}

void CReuseCheck::Compare(EKind kind, bool same, const char* what) {
    SCount& count = m_counts[kind];
    ++count.compared;
    if (same) return;
    // Differences() is read before this one is counted, so with 8 already kept the ninth is
    // counted in the totals but not described.
    if (Differences() < kDescribed) m_firstDifferences += std::string("; ") + KindName(kind) + ": " + what;
    ++count.differences;
}

bool CReuseCheck::SameBits(double a, double b) {
    // Compares the bytes: 0.0 and -0.0 differ, and two NaNs are the same only when their bits
    // match.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

int64_t CReuseCheck::Differences() const {
    int64_t total = 0;
    for (const SCount& count : m_counts) total += count.differences;
    return total;
}

int64_t CReuseCheck::Reuses() const {
    int64_t total = 0;
    for (int kind = 0; kind < eKINDS; ++kind)
        if (kind != eRATING) total += m_counts[static_cast<size_t>(kind)].compared;
    return total;
}

std::string CReuseCheck::Summary() const {
    std::string text = "reuse check:";
    for (int kind = 0; kind < eKINDS; ++kind) {
        const SCount& count = m_counts[static_cast<size_t>(kind)];
        text += std::string(kind ? "," : "") + " " + KindName(kind) + " " +
                std::to_string(count.compared) + " compared, " +
                std::to_string(count.differences) + " different";
    }
    // Each kept description starts with "; ", so they follow the counts directly.
    return text + m_firstDifferences;
}
