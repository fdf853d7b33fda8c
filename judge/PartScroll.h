#pragma once
// The parts of a page laid one after another along one axis (a table's
// columns, or its block of rows and the rows of pictures below it), of
// which a window shows what its room holds and scrolls the rest a whole
// part at a time, so that no part is ever shown cut at the window's edge.
// Lead parts (a table's labels) stay at the start while the room beside
// them holds the widest of the other parts; otherwise they scroll with
// them.

#include <cstdint>
#include <vector>

namespace judge {

class CPartScroll {
public:
    // The parts and the room; the first part in view stays in view, also
    // when the lead parts start or stop scrolling.
    void Set(const std::vector<int>& lead, const std::vector<int>& parts, int room);

    // The lead parts scroll with the others.
    bool LeadScrolls() const { return m_leadScrolls; }
    // Not everything fits: the window needs its bar.
    bool IsNeeded() const { return LastFirst() > 0; }
    // The bar's range (its positions) and page; its position.
    int Positions() const { return static_cast<int>(Scrolling().size()); }
    int Page() const;
    int First() const { return m_first; }
    // Moves the first scrolling part shown, kept within the range; true
    // when it moved.
    bool SetFirst(int64_t first);

    // Where part i starts (lead parts first, then the others) and whether
    // it is shown whole.
    int Start(int part) const;
    bool Shows(int part) const;
    int Width(int part) const;
    int Count() const { return static_cast<int>(m_lead.size() + m_parts.size()); }
    // Where the held lead parts end: the scrolling parts start there.
    int HeldWidth() const;

private:
    std::vector<int> Scrolling() const;
    int LastFirst() const;

    std::vector<int> m_lead;
    std::vector<int> m_parts;
    int m_room = 0;
    int m_first = 0;
    bool m_leadScrolls = false;
};

}  // namespace judge
