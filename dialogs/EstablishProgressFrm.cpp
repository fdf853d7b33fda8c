/*
 * Holds one founding progress panel per company in a vertical column and scrolls it by whole
 * panels. CreatePanels builds the panels and lays them out through OnSize, which sets the scroll
 * range and the page size from the client height and resets the view to the top. OnVScroll moves
 * m_first, the first visible panel, and PlacePanels stacks the panels one Pitch apart from it,
 * hiding those above it and those that would not fit whole.
 */
#include "dialogs/EstablishProgressFrm.h"

#include <algorithm>
#include <new>

#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "views/OwnerRow.h"

namespace {
constexpr const char* kPanelClass = "VELMO_3DFaceWindow";
constexpr int kPanelCells = 41;
}  // namespace

int CEstablishProgressFrm::Pitch() {
    // With a layout height of 16 this gives 67.
    return 4 * OwnerRow::LayoutSize().cy + 3;
}

int CEstablishProgressFrm::CreatePanels(int companies) {
    m_panels.clear();
    // Re-creating starts from an empty column scrolled to the top.
    m_first = 0;
    try {
        for (int c = 0; c < companies; ++c) {
            auto panel = std::make_unique<CEstablishProgressWnd>(c);
            if (!panel->CreateEx(WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE, kPanelClass, "",
                                 WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0))
                return 0;
            m_panels.push_back(std::move(panel));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    CRect client;
    GetClientRect(&client);
    // Called directly, so the new panels are placed for the current size without waiting for a
    // resize.
    OnSize(0, client.Width(), client.Height());
    return 1;
}

CEstablishProgressWnd* CEstablishProgressFrm::GetPanel(int company) {
    if (company < 0 || company >= GetPanelCount()) return nullptr;
    return m_panels[static_cast<size_t>(company)].get();
}

void CEstablishProgressFrm::PlacePanels(int height) {
    if (height == 0) height = m_height;
    // Before the first size arrives there is no height to place against.
    if (height == 0) return;
    const CSize u = OwnerRow::LayoutSize();
    const int pitch = Pitch();
    for (int i = 0; i < GetPanelCount(); ++i) {
        CEstablishProgressWnd& panel = *m_panels[static_cast<size_t>(i)];
        // For pitch 67 and m_first 2, panel 4 starts at 2 * 67 + 1 = 135.
        const int top = (i - m_first) * pitch + 1;
        // A panel is seen whole or not at all (but for a first one taller
        // than the column); the scroll bar brings the rest.
        const bool whole = top + 4 * u.cy <= height;
        // The first visible panel is always shown, even when it is taller than the column.
        if (i < m_first || (i > m_first && !whole)) {
            panel.ShowWindow(SW_HIDE);
            continue;
        }
        panel.SetWindowPos(nullptr, 1, top, kPanelCells * u.cx, 4 * u.cy, SWP_NOZORDER);
        panel.ShowWindow(SW_SHOW);
    }
}

void CEstablishProgressFrm::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    m_width = cx;
    m_height = cy;
    // Every resize scrolls back to the top.
    m_first = 0;
    const int pitch = Pitch();
    const int total = GetPanelCount() * pitch + 1;
    if (cy > 0 && cy < total) {
        // For 5 panels of pitch 67, total is 336; at cy 200 the range is 0 to 136 / 67 + 1 = 3 and
        // a page holds 2 panels.
        SetScrollRange(SB_VERT, 0, (total - cy) / pitch + 1, FALSE);
        SetScrollPos(SB_VERT, 0, TRUE);
        ShowScrollBar(SB_VERT, TRUE);
        m_perPage = std::max(1, cy / pitch);
    } else {
        // When everything fits, or the height is 0, the scroll bar goes and m_first stays 0.
        ShowScrollBar(SB_VERT, FALSE);
    }
    PlacePanels(0);
}

void CEstablishProgressFrm::OnVScroll(UINT code, UINT pos, CWnd* /*scrollBar*/) {
    int low = 0, high = 0;
    GetScrollRange(SB_VERT, &low, &high);
    int first = m_first;
    switch (code) {
        case SB_LINEUP:
            --first;
            break;
        case SB_LINEDOWN:
            ++first;
            break;
        case SB_PAGEUP:
            first -= m_perPage;
            break;
        case SB_PAGEDOWN:
            first += m_perPage;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            first = static_cast<int>(pos);
            break;
        case SB_TOP:
            first = low;
            break;
        case SB_BOTTOM:
            first = high;
            break;
        default:
            return;
    }
    // max(low, high) keeps clamp's bounds in order even when the stored range is inverted.
    first = std::clamp(first, low, std::max(low, high));
    // An unchanged position skips the repositioning and repaint.
    if (first == m_first) return;
    m_first = first;
    SetScrollPos(SB_VERT, first, TRUE);
    PlacePanels(0);
}
