/*
 * Builds one company row from a name plate and a data child and lays them out for one of three
 * data places. DataPlaceFor picks the place from the widths the data texts need and the room left
 * beside the plate. SetDataPlace stores that place, sets the data's line count and lays the
 * children out again at once. Every resize also lays them out again through PlaceChildren.
 */
#include "judge/EpWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "platform/ui/SystemMetrics.h"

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
    // Example: with characters 8 wide, names 20 wide and a 4-pixel frame, the plate is max(26 * 8,
    // 20 + 4 + 4) = 208.
    return std::max(kNameWidthChars * cw, app->GetCompanyNameWidth(TRUE) + frame + cw / 2);
}

CEpWnd::EDataPlace CEpWnd::DataPlaceFor(int rowWidth, const CEpDataWnd::STextWidths& needs) const {
    // The row's client edge on either side.
    const int room = rowWidth - 2 * GetSystemMetrics(SM_CXEDGE) - GetPlateWidth();
    // Room is what stays beside the plate inside both client edges. One line is tried first, then
    // two lines; the data goes below only when neither fits.
    if (needs.oneLine <= room) return EDataPlace::kBeside;
    if (needs.twoLines <= room) return EDataPlace::kBesideTwoLines;
    return EDataPlace::kBelow;
}

void CEpWnd::SetDataPlace(EDataPlace place) {
    // Setting the place it already has skips the relayout.
    if (place == m_place) return;
    m_place = place;
    m_data.SetTextLines(place == EDataPlace::kBesideTwoLines ? 2 : 1);
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    PlaceChildren(client.Width(), client.Height());
}

void CEpWnd::PlaceChildren(int cx, int cy) {
    if (m_place == EDataPlace::kBelow) {
        // The plate on top, the data below it across the row.
        const int plateHeight = cy / 2;
        m_name.MoveWindow(0, 0, cx, plateHeight, TRUE);
        m_data.MoveWindow(0, plateHeight, cx, cy - plateHeight, TRUE);
        m_data.ShowWindow(SW_SHOW);
        return;
    }
    const int nameWidth = GetPlateWidth();
    m_name.MoveWindow(0, 0, std::min(nameWidth, cx), cy, TRUE);
    // When the plate takes the whole row, the data is hidden rather than given a zero or negative
    // width.
    if (cx > nameWidth) {
        m_data.MoveWindow(nameWidth, 0, cx - nameWidth, cy, TRUE);
        m_data.ShowWindow(SW_SHOW);
    } else {
        m_data.ShowWindow(SW_HIDE);
    }
}

void CEpWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    PlaceChildren(cx, cy);
}

}  // namespace judge
