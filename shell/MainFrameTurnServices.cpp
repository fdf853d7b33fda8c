// The frame's small services for the turn driver and the start: the
// explanation text over the game window, input together with the view,
// the company's home area, the list of map files, and the routing of the
// wheel and of Esc.

#include <algorithm>
#include <filesystem>

#include "dialogs/ExplainWnd.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Styles.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"
#include "shell/VView.h"
#include "views/MapBtnFrame.h"
#include "views/MapSelectWnd.h"

namespace {

constexpr int kTextColumns = 80;
constexpr int kTextLines = 15;
constexpr int kEscape = 27;
constexpr int kEstablishedLevel = 2;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ContainsScreenPoint(const CWnd& wnd, CPoint point) {
    if (!wnd.IsWindow() || !wnd.IsWindowVisible()) return false;
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.PtInRect(point) != FALSE;
}

}  // namespace

void CMainFrame::EnableInputAndView(int enable) {
    EnableInput(enable);
    if (m_view) m_view->EnableWindow(enable ? TRUE : FALSE);
}

int CMainFrame::ShowOpeningText(int kind) {
    const int outerPumping = m_pumping;
    SetPumping(1);
    CExplainWnd* text = GetExplainWnd();
    if (text) {
        text->Clear();
        if (kind >= 0 && kind < CExplainWnd::kParts)
            text->SetWindowText(CExplainWnd::kTitles[kind]);
    }
    EnableSystemClose(FALSE);
    // A close asked for during the text stops the phase that showed it.
    const int outerPhase = m_inPhase;
    m_inPhase = 1;
    m_chainStopped = 0;
    if (text && text->IsWindow()) {
        const CRect place = OpeningTextRect();
        text->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                           SWP_NOZORDER | SWP_SHOWWINDOW);
        text->ShowPart(kind);
        text->ShowWindow(SW_HIDE);
    }
    EnableSystemClose(TRUE);
    SetPumping(outerPumping);
    const int closed = CheckCloseRequest() || m_chainStopped ? 1 : 0;
    // The text's pauses pump: a close that one of them posted was refused
    // by the next while the close command was greyed. It comes again now.
    MSG queued;
    if (closed && !CMessageLoop::Peek(queued, this, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE))
        PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    m_inPhase = outerPhase;
    m_chainStopped = closed && outerPhase ? 1 : 0;
    return closed;
}

// 80 average characters by 15 lines of the first font, at most the frame's
// client area and centred in it, on the screen (the text is a pop-up).
CRect CMainFrame::OpeningTextRect() {
    const CSize cell = CTarvoApp::Get() ? CTarvoApp::Get()->GetLayoutSize() : CSize(8, 16);
    CRect client;
    GetClientRect(&client);
    const int width = std::min(kTextColumns * cell.cx, client.Width());
    const int height = std::min(kTextLines * cell.cy, client.Height());
    CPoint origin((client.Width() - width) / 2, (client.Height() - height) / 2);
    ClientToScreen(&origin);
    return CRect(origin.x, origin.y, origin.x + width, origin.y + height);
}

CExplainWnd* CMainFrame::GetExplainWnd() {
    return m_openingText.get();
}

int CMainFrame::ListMapFiles(std::vector<std::string>& list) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(CProgramFolder::Get(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.size() > 4 &&
            Lower(name.substr(name.size() - 4)) == ".mqm") {
            found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end());
    list.insert(list.end(), found.begin(), found.end());
    return list.empty() ? 0 : 1;
}

void CMainFrame::ShowHomeArea(int company) {
    if (!m_doc || company < 0) return;
    const CEnterprise* e = m_doc->GetEnterprise(company);
    if (!e || e->CountAreasAtLevel(0) != 1) return;
    for (int a = 0; a < m_doc->GetMap().GetAreaCount(); ++a) {
        if (e->GetAreaLevel(a) >= kEstablishedLevel) {
            m_doc->SelectArea(a);
            return;
        }
    }
}

// The wheel goes to the area buttons or the information pages under the
// pointer; Esc ends a map pick. Both then take their default way.
void CMainFrame::RouteInput(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_view) return;
    if (message == WM_MOUSEWHEEL) {
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        const short delta = static_cast<short>(HIWORD(wParam));
        CMapBtnFrame& buttons = m_view->GetMapSelectWnd().GetButtonFrame();
        if (ContainsScreenPoint(buttons, point)) buttons.ScrollByWheel(delta);
        const bool shift = (LOWORD(wParam) & MK_SHIFT) != 0;
        m_view->GetInfoWnd().GetPages().ForwardMouseWheel(delta, point.x, point.y, shift);
    } else if (message == WM_KEYDOWN && wParam == kEscape && m_mapMode != 0) {
        EndMapPick(0);
    }
}
