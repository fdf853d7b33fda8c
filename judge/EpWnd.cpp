#include "judge/EpWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"

namespace judge {

namespace {

constexpr UINT kChildId = 1000;

}  // namespace

bool CEpWnd::CreateRow(CWnd* parent) {
    const CRect none(0, 0, 0, 0);
    return CreateEx(WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE, CArboApp::kFaceClass, "",
                    WS_CHILD | WS_VISIBLE, none, parent, 0) &&
           m_name.CreateEx(WS_EX_DLGMODALFRAME, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE,
                           none, this, kChildId) &&
           m_data.CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE, none, this,
                           kChildId) &&
           m_data.CreateBar();
}

void CEpWnd::SetCompany(int company) {
    m_company = company;
    m_data.SetCompany(company);
}

int CEpWnd::GetPlateWidth() const {
    CArboApp* app = CArboApp::Get();
    if (!app) return 0;
    const int cw = app->GetCharSize().cx;
    // What the plate's own frame takes comes off its client; the names keep
    // half a character clear of its right edge.
    CRect window, client;
    m_name.GetWindowRect(&window);
    m_name.GetClientRect(&client);
    const int frame = std::max(0, window.Width() - client.Width());
    return std::max(kNameWidthChars * cw, app->GetCompanyNameWidth(TRUE) + frame + cw / 2);
}

void CEpWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    const int nameWidth = GetPlateWidth();
    m_name.MoveWindow(0, 0, std::min(nameWidth, cx), cy, TRUE);
    if (cx > nameWidth) {
        m_data.MoveWindow(nameWidth, 0, cx - nameWidth, cy, TRUE);
        m_data.ShowWindow(SW_SHOW);
    } else {
        m_data.ShowWindow(SW_HIDE);
    }
}

}  // namespace judge
