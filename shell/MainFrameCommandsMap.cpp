// The frame's map commands: the picks that orders start on the map, the
// shown real estate, the prosperity display, the partial map, the zoom and
// the view direction, and the clicks that end a pick.

#include "dialogs/ShowMapPartDlg.h"
#include "game/OrderCommands.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageBox.h"
#include "resources/MercavoIds.h"
#include "shell/CommandRules.h"
#include "shell/MainFrame.h"
#include "shell/SetDrawMes.h"
#include "shell/VView.h"
#include "views/MapDrawWnd.h"

using namespace mercavo_ids;

namespace {

// GetKeyState returns a negative value while the key is held down, which is what
// ShowAcquiredRealEstate tests.
constexpr int kVkShift = 0x10;
// What a demolition and a reinforcement cost at least.
constexpr int kDemolitionMinFunds = 10;
constexpr int kReinforcementMinFunds = 5;
// Stored in the structure slot instead of a structure type when demolition starts the construction
// pick, so one pick mode and one map handler serve both building and demolishing.
constexpr int kDemolitionChoice = -1;

}  // namespace

// Zoom and direction ids are tried first: CCommandRules gives a positive rate or a non-negative
// direction only for their own ids. Every id this switch knows returns true even when nothing
// happens, so OnMenuCommand tries no further handler.
bool CMainFrame::RunMapCommand(UINT id) {
    if (const double rate = CCommandRules::ZoomRate(id); rate > 0) {
        SetZoom(rate);
        return true;
    }
    if (const int direction = CCommandRules::ViewDirection(id); direction >= 0) {
        SetViewDirection(direction);
        return true;
    }
    // Read before BeginPlayerCommand, which ends the pick and sets m_mapMode to 0; comparing with
    // the mode from before lets a second click on a running pick's command end it instead of
    // starting it again.
    const int modeBefore = m_mapMode;
    switch (id) {
        case kShowAcquired:
            ShowAcquiredRealEstate();
            return true;
        case kPartialMap:
            ShowPartialMap();
            return true;
        case kNetworkWindow:
            // Outside a network game the command is taken and does nothing.
            if (m_frameState.IsNetworkGame()) ShowNetworkWindow();
            return true;
        case kPurchaseDesignated:
            if (BeginPlayerCommand()) TogglePick(modeBefore, CCommandRules::kMapPurchase);
            return true;
        case kSellRealEstate:
            if (BeginPlayerCommand()) TogglePick(modeBefore, CCommandRules::kMapSale);
            return true;
        case kConstruction:
            if (BeginPlayerCommand()) ChooseConstruction(modeBefore);
            return true;
        case kDemolition:
            // Unlike the other picks, demolition does not test the earlier mode: chosen while a
            // construction or demolition pick runs, it ends that pick and starts a demolition pick
            // anew.
            if (BeginPlayerCommand()) StartFundedPick(CCommandRules::kMapConstruction, kDemolitionMinFunds);
            return true;
        case kReinforce:
            if (BeginPlayerCommand() && modeBefore != CCommandRules::kMapReinforce) {
                StartFundedPick(CCommandRules::kMapReinforce, kReinforcementMinFunds);
            }
            return true;
        case kProsperityDisplay:
            ShowProsperity();
            return true;
        case kCursorToCentre:
            CursorToCentre();
            return true;
        default:
            return false;
    }
}

void CMainFrame::ShowAcquiredRealEstate() {
    // Shift turns the command into the portfolio list.
    if (GetKeyState(kVkShift) < 0) {
        // The portfolio goes through the order table, which checks the open turn itself, so the
        // check below is skipped on this path.
        RunOrderCommand(kPortfolio);
        return;
    }
    const int modeBefore = m_mapMode;
    // A second click while the acquired cells are shown only ends that display, since
    // BeginPlayerCommand has already reset the mode.
    if (!BeginPlayerCommand() || modeBefore == CCommandRules::kMapAcquired) return;
    CMapDrawWnd* map = GetMapDrawWnd();
    // When no map window exists or MarkCompanyCells returns 0, the command only beeps and the mode
    // stays 0 after the pick ended above.
    if (map && map->MarkCompanyCells(GetSeatCompany())) {
        BeginMapMode(CCommandRules::kMapAcquired);
    } else {
        MessageBeep(0);
    }
}

void CMainFrame::TogglePick(int modeBefore, int mode) {
    if (modeBefore == mode) return;
    BeginMapMode(mode);
    // Purchase and sale picks use a one-cell cursor.
    SetMapPickMode(1, 1, 1);
}

// A company with too little money gets the funds message and no mode begins: with funds of 7, a
// reinforcement (at least 5) starts, but a demolition (at least 10) is refused.
void CMainFrame::StartFundedPick(int mode, int minFunds) {
    const CEnterprise* company = m_doc ? m_doc->GetEnterprise(GetSeatCompany()) : nullptr;
    if (!company) return;
    if (company->GetFunds() < minFunds) {
        CSetDrawMes(this).ShowInadequateFunds();
        return;
    }
    // Only the construction mode writes the slot; the -1 replaces any structure type that
    // ChooseConstruction left there.
    if (mode == CCommandRules::kMapConstruction) SetChangeFlag(kStructureSlot, kDemolitionChoice);
    BeginMapMode(mode);
    SetMapPickMode(1, 1, 1);
}

void CMainFrame::ShowPartialMap() {
    if (!BeginPlayerCommand()) return;
    CShowMapPartDlg dialog(this);
    dialog.SetDocument(m_doc);
    dialog.SetMapWnd(GetMapDrawWnd());
    dialog.DoModal();
    // The dialog drives the map while it is open; afterwards the whole map
    // shows again.
    CMapDrawWnd* map = GetMapDrawWnd();
    if (!map) return;
    // Both calls undo what the dialog set; the map is repainted only when either returns nonzero,
    // and only if its window exists.
    const int topography = map->SetTopographyOnly(0);
    const int rows = map->SetPartView(-1);
    if ((topography || rows) && map->IsWindow()) {
        map->Invalidate();
        map->UpdateWindow();
    }
}

// An unchanged rate does nothing. The new rate is kept in the options even without a map window,
// and the scroll bars are fitted to the current client size before the repaint.
void CMainFrame::SetZoom(double rate) {
    if (m_options.mapDrawRate == rate) return;
    m_options.mapDrawRate = rate;
    CMapDrawWnd* map = GetMapDrawWnd();
    if (!map || !map->IsWindow()) return;
    CRect client;
    map->GetClientRect(&client);
    int cx = client.Width(), cy = client.Height();
    map->UpdateScrollBars(cx, cy);
    map->Invalidate();
}

void CMainFrame::SetViewDirection(int direction) {
    // The direction is handed on unchecked; whether it may be chosen is left to the command rules
    // that grey it.
    if (m_view) m_view->SetDirection(direction);
}

void CMainFrame::ShowProsperity() {
    const int modeBefore = m_mapMode;
    // The display may also be ended while input is off: it only shows.
    EndMapPick(modeBefore == CCommandRules::kMapProsperity ? 1 : 0);
    // Toggles: the second choice only ends the display.
    if (modeBefore == CCommandRules::kMapProsperity) return;
    BeginMapMode(CCommandRules::kMapProsperity);
    if (CMapDrawWnd* map = GetMapDrawWnd(); map && map->IsWindow()) map->Invalidate();
}

void CMainFrame::CursorToCentre() {
    CMapDrawWnd* map = GetMapDrawWnd();
    // Only a running pick has a cursor to move.
    if (!m_pickFlag || !map || !m_doc) return;
    const CMapDoc& mapDoc = m_doc->GetMap();
    // Integer halves pick the middle cell, or the left or upper of two middle cells: a width of 9
    // gives column 4, and a width of 10 also gives 4.
    map->SetCursorCell((mapDoc.GetGridWidth() - 1) / 2, (mapDoc.GetGridHeight() - 1) / 2, TRUE);
    map->ScrollToCursor();
    if (map->IsWindow()) map->SetFocus();
}

// ---------------------------------------------------------------- picks

void CMainFrame::OnMapPick(CCellPoint cell) {
    // Clicks count only while a pick runs; the mode chooses which order command receives the cell.
    if (!m_pickFlag || !m_doc) return;
    COrderCommands& commands = m_doc->GetCommands();
    switch (m_mapMode) {
        case CCommandRules::kMapPurchase:
            commands.OnMapDesignatedPurchase(cell);
            break;
        case CCommandRules::kMapSale:
            commands.OnMapSellRealEstate(cell);
            break;
        case CCommandRules::kMapConstruction:
            commands.OnMapConstruction(cell);
            break;
        case CCommandRules::kMapReinforce:
            commands.OnMapReinforceBuilding(cell);
            break;
        default:
            // Every mode in the stadium range, whichever stadium it stands for, hands the cell to
            // the same home-field handler.
            if (m_mapMode >= CCommandRules::kMapFirstStadium && m_mapMode <= CCommandRules::kMapLastStadium) {
                commands.OnMapHomeField(cell);
            }
            break;
    }
}

CCellPoint CMainFrame::GetCursorCell() {
    CMapDrawWnd* map = GetMapDrawWnd();
    // Without a map window the answer is (-1, -1), the same cell SetMapPickMode gives a cleared
    // cursor.
    return map ? map->GetCursorCell() : CCellPoint(-1, -1);
}

void CMainFrame::FocusMap() {
    if (CMapDrawWnd* map = GetMapDrawWnd(); map && map->IsWindow()) map->SetFocus();
}

void CMainFrame::MarkCellRect(int x1, int y1, int x2, int y2, int periodMs) {
    // Without a map window the marks, like the flush below, are dropped.
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->MarkCellRect(x1, y1, x2, y2, periodMs);
}

void CMainFrame::FlushChangedCells(int redraw) {
    if (CMapDrawWnd* map = GetMapDrawWnd()) map->FlushChangedCells(redraw);
}
