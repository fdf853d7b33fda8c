#include "judge/PartScroll.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace judge {

namespace {

int64_t Sum(const std::vector<int>& widths, size_t from, size_t to) {
    return std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(from),
                           widths.begin() + static_cast<std::ptrdiff_t>(to), int64_t{0});
}

int Hold(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void CPartScroll::Set(const std::vector<int>& lead, const std::vector<int>& parts, int room) {
    const int firstPart = m_leadScrolls ? m_first - static_cast<int>(m_lead.size()) : m_first;
    const bool leadScrolled = m_leadScrolls;
    m_lead = lead;
    m_parts = parts;
    m_room = room;
    const int widest = parts.empty() ? 0 : *std::max_element(parts.begin(), parts.end());
    m_leadScrolls = !lead.empty() && room - Sum(lead, 0, lead.size()) < widest;
    if (m_leadScrolls != leadScrolled) {
        // The first of the other parts in view stays; from the start, the
        // start is shown.
        m_first = m_leadScrolls && firstPart > 0 ? static_cast<int>(lead.size()) + firstPart
                                                 : std::max(0, firstPart);
    }
    m_first = std::clamp(m_first, 0, LastFirst());
}

std::vector<int> CPartScroll::Scrolling() const {
    if (!m_leadScrolls) return m_parts;
    std::vector<int> all = m_lead;
    all.insert(all.end(), m_parts.begin(), m_parts.end());
    return all;
}

int CPartScroll::HeldWidth() const {
    return m_leadScrolls ? 0 : Hold(Sum(m_lead, 0, m_lead.size()));
}

int CPartScroll::LastFirst() const {
    const std::vector<int> parts = Scrolling();
    const int64_t room = int64_t{m_room} - HeldWidth();
    // The first position from which the rest fits; the last part alone
    // when even that is wider than the room.
    size_t first = parts.size();
    while (first > 0 && Sum(parts, first - 1, parts.size()) <= room) --first;
    return static_cast<int>(std::min(first, parts.empty() ? size_t{0} : parts.size() - 1));
}

int CPartScroll::Page() const {
    return std::max(1, Positions() - LastFirst());
}

bool CPartScroll::SetFirst(int64_t first) {
    const int clamped = static_cast<int>(std::clamp<int64_t>(first, 0, LastFirst()));
    if (clamped == m_first) return false;
    m_first = clamped;
    return true;
}

int CPartScroll::Width(int part) const {
    if (part < 0 || part >= Count()) return 0;
    const size_t p = static_cast<size_t>(part);
    return p < m_lead.size() ? m_lead[p] : m_parts[p - m_lead.size()];
}

int CPartScroll::Start(int part) const {
    const std::vector<int> all = [this] {
        std::vector<int> widths = m_lead;
        widths.insert(widths.end(), m_parts.begin(), m_parts.end());
        return widths;
    }();
    const size_t p = static_cast<size_t>(std::clamp(part, 0, Count()));
    const size_t lead = m_lead.size();
    if (!m_leadScrolls && p < lead) return Hold(Sum(all, 0, p));
    // The scrolling parts start where the held ones end, the first shown
    // there.
    const size_t offset = m_leadScrolls ? 0 : lead;
    const size_t first = offset + static_cast<size_t>(m_first);
    const int64_t held = HeldWidth();
    return Hold(p >= first ? held + Sum(all, first, p) : held - Sum(all, p, first));
}

bool CPartScroll::Shows(int part) const {
    if (part < 0 || part >= Count()) return false;
    const int start = Start(part);
    const bool held = !m_leadScrolls && part < static_cast<int>(m_lead.size());
    const int from = held ? 0 : HeldWidth();
    if (start < from) return false;
    // A part at the start of the room shows even where it is wider than
    // the room: nothing else could show it.
    return start == from || int64_t{start} + Width(part) <= m_room;
}

}  // namespace judge
