#pragma once
// The scrolling column of the founding progress panels, one per company,
// 4h high and 4h + 3 apart; a column too short for all of them scrolls by
// whole panels.

#include <memory>
#include <vector>

#include "dialogs/EstablishProgressWnd.h"
#include "platform/ui/Wnd.h"

class CEstablishProgressFrm : public CWnd {
public:
    // One panel per company of the document: 1 done, 0 when one failed.
    int CreatePanels(int companies);
    // Places the panels from the first visible one; height 0 takes the
    // client height (nothing is placed while that is 0).
    void PlacePanels(int height);
    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    // nullptr outside the column.
    CEstablishProgressWnd* GetPanel(int company);
    int GetFirstVisible() const { return m_first; }
    int GetPanelsPerPage() const { return m_perPage; }
    // The distance between two panels' tops: 4h + 3.
    static int Pitch();

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;

private:
    int m_first = 0;
    int m_perPage = 1;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::unique_ptr<CEstablishProgressWnd>> m_panels;
};
