// The frame's side of the map window's marks and effects, which game code
// asks for through the frame service, and of the map's context menu.

#include "dialogs/ShowMapExplanationDlg.h"
#include "game/OrderCommands.h"
#include "game/VDoc.h"
#include "model/MapData.h"
#include "platform/ui/MessageBox.h"
#include "shell/MainFrame.h"
#include "views/MapDrawWnd.h"

// Each of these forwards to the map window when there is one, and otherwise does nothing.
void CMainFrame::MarkCellList(const std::vector<CCellPoint>& cells, int periodMs) {
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->MarkCellList(cells, periodMs);
}

void CMainFrame::AddCellMarks(const std::vector<CCellPoint>& cells) {
    // Unlike MarkCellList, which takes the caller's period, these marks always blink at the map
    // window's own period.
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->AddCellMarks(cells, CMapDrawWnd::kBlinkMs);
}

// The changes are shown at the same fixed period; count is passed through unchanged.
void CMainFrame::ShowCellChanges(const std::vector<CCellPoint>& cells, int count) {
    if (CMapDrawWnd* map = GetMapDrawWnd())
        map->ShowCellChanges(cells, CMapDrawWnd::kBlinkMs, count);
}

void CMainFrame::WaitCellChanges(int count) {
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->WaitCellChanges(count);
}

int CMainFrame::MarkCompanyCells(int company) {
    CMapDrawWnd* map = GetMapDrawWnd();
    // Without a map window, 0 is returned, the same as when the map window marks no cells.
    return map ? map->MarkCompanyCells(company) : 0;
}

void CMainFrame::ShakeMap(int strength) {
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->ShakeMap(strength);
}

void CMainFrame::DoAreaPortfolio() {
    // Without a document there is nothing to list.
    if (m_doc) m_doc->GetCommands().DoAreaPortfolio();
}

void CMainFrame::ShowAreaExplanation() {
    // The area shown now picks the explanation; with no document, or no area for that number, no
    // dialog opens.
    const CMapData* area = m_doc ? m_doc->GetArea(GetShownArea()) : nullptr;
    if (!area) return;
    CShowMapExplanationDlg dialog(this);
    dialog.SetDocument(m_doc);
    dialog.SetText(area->GetExplanation());
    dialog.DoModal();
}
