// The judgment window's menu commands beyond the close and the network
// window: the map pop-up with one entry per area, an area's map, the
// results request (also the text pane's next button) and the home page.

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/MainFrame.h"
#include "judge/ResultsRequest.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "resources/JudgeIds.h"

#ifndef MERCAVO_RESULTS_PAGE
#define MERCAVO_RESULTS_PAGE ""
#endif
#ifndef MERCAVO_HOMEPAGE
#define MERCAVO_HOMEPAGE ""
#endif

namespace judge {

namespace {

using namespace judge_ids;

constexpr const char* kHideMapText = "Undisplay map";

std::string& ResultsAddress() {
    static std::string address = MERCAVO_RESULTS_PAGE;
    return address;
}

std::string& HomepageAddress() {
    static std::string address = MERCAVO_HOMEPAGE;
    return address;
}

}  // namespace

void CMainFrame::SetWebAddresses(const std::string& results, const std::string& homepage) {
    ResultsAddress() = results;
    HomepageAddress() = homepage;
}

const std::string& CMainFrame::GetResultsAddress() {
    return ResultsAddress();
}

const std::string& CMainFrame::GetHomepageAddress() {
    return HomepageAddress();
}

bool CMainFrame::OnMenuCommand(UINT id) {
    if (id >= kFirstArea && id <= kLastArea) {
        OnShowAreaMap(static_cast<int>(id - kFirstArea));
        return true;
    }
    switch (id) {
        case kMap:
        case kMapPopup: {
            // Only once the results are out: the areas' pages are the
            // announcement's until then.
            if (!m_resultsShown) return true;
            BuildMapMenu(MapMenuPoint());
            return true;
        }
        case kContributionResults:
            if (CanSendResults()) CResultsRequest::Send(*m_doc, ResultsAddress());
            return true;
        case kHomepage:
            if (!HomepageAddress().empty()) CDesktop::OpenPage(HomepageAddress());
            return true;
        default:
            return false;
    }
}

// A command the keys chose leaves the pointer wherever the mouse rests,
// maybe far from the window: the list then opens where the View menu did.
CPoint CMainFrame::MapMenuPoint() const {
    CPoint point;
    GetCursorPos(&point);
    if (!CKeyState::IsKeyTakenLast()) return point;
    const CMenu* menu = GetMenu();
    for (int title = 0; menu && title < menu->GetMenuItemCount(); ++title) {
        const CMenu* popup = menu->GetSubMenu(title);
        CRect rect;
        if (popup && popup->GetMenuState(kMap, MF_BYCOMMAND) != 0xFFFFFFFFu &&
            GetMenuItemRect(title, &rect))
            return CPoint(rect.left, rect.bottom);
    }
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    return client.TopLeft();
}

void CMainFrame::BuildMapMenu(CPoint point) {
    CMenu menu;
    const int areas = m_doc ? m_doc->GetMap().GetAreaCount() : 0;
    if (!m_view || areas <= 0 || !menu.CreatePopupMenu()) {
        MessageBeep(0);
        return;
    }
    // The area whose map is on show is not offered again.
    const bool mapShown = m_view->GetDisplayMode() == CArboView::kModeMap;
    for (int area = 0; area < areas && area <= static_cast<int>(kLastArea - kFirstArea); ++area) {
        if (mapShown && area == m_view->GetShownArea()) continue;
        menu.AppendMenu(MF_STRING, kFirstArea + static_cast<UINT>(area),
                        FormatText("%2d:%s", area + 1, m_doc->GetAreaName(area).c_str()));
    }
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kHideMap, kHideMapText);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CMainFrame::OnShowAreaMap(int area) {
    if (!m_doc || !m_view || area < 0 || area >= m_doc->GetMap().GetAreaCount()) return;
    ShowAreaPage(area);
}

}  // namespace judge
