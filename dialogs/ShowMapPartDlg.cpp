/*
 * Drives a map window from a row slider and a "Topography only." check box. OnInitDialog counts
 * the rows along the view direction, sets the slider and restores the last closing position.
 * Slider movement passes positions to the map and repaints it when a drag ends. OnDestroy records
 * the closing position in a function-local static shared by every instance in the run.
 */
#include "dialogs/ShowMapPartDlg.h"

#include "game/VDoc.h"
#include "model/MapDoc.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/SliderCtrl.h"
#include "views/MapDrawWnd.h"

namespace {

using namespace notice_ids;

// Where the last partial map dialog of the run was closed; kept apart from
// the position that the other dialogs share.
struct SKnownPosition {
    bool known = false;
    CPoint topLeft;
};
SKnownPosition& KnownPosition() {
    static SKnownPosition position;
    return position;
}

}  // namespace

CShowMapPartDlg::CShowMapPartDlg(CWnd* parent) : CBaseDialog(kTemplateId, parent) {}

void CShowMapPartDlg::ForgetPosition() {
    KnownPosition() = {};
}

CShowMapPartDlg::SSlider CShowMapPartDlg::SliderFor(int rows) {
    // A range of 1..0 would leave the slider nowhere to stand.
    if (rows < 2) return {1, 1, 0, 1, false};
    // Example: 40 rows give a range of 1 to 39 and pages of 10.
    return {1, rows - 1, rows / 4, rows, true};
}

int CShowMapPartDlg::CountRows() const {
    CVDoc* doc = GetDocument();
    if (!doc) return 0;
    const CMapDoc& map = doc->GetMap();
    const int direction = doc->GetViewDirection();
    // Directions 1 and 3 count across the grid's width, the others across its height. No document
    // gives 0 rows, which disables the slider.
    return direction == 1 || direction == 3 ? map.GetGridWidth() : map.GetGridHeight();
}

BOOL CShowMapPartDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    CheckDlgButton(kTopographyOnly, BST_UNCHECKED);
    m_rows = CountRows();
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kRowSlider))) {
        const SSlider setting = SliderFor(m_rows);
        slider->SetRange(setting.min, setting.max);
        slider->SetLineSize(1);
        slider->SetPageSize(setting.page);
        slider->SetPos(setting.pos);
        slider->EnableWindow(setting.enabled ? TRUE : FALSE);
        GotoDlgCtrl(slider);
    }
    const SKnownPosition& position = KnownPosition();
    if (position.known)
        SetWindowPos(nullptr, position.topLeft.x, position.topLeft.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
    // FALSE, because focus was already put on the slider; TRUE would let the dialog move it to its
    // default control.
    return FALSE;
}

void CShowMapPartDlg::RepaintMap() {
    if (!m_map || !m_map->IsWindow()) return;
    m_map->Invalidate();
    m_map->UpdateWindow();
}

BOOL CShowMapPartDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The box's new state goes to the map as 1 or 0 and the map is repainted at once. Every other
    // command goes to the base dialog.
    if (LOWORD(wParam) == kTopographyOnly && HIWORD(wParam) == BN_CLICKED) {
        if (m_map) m_map->SetTopographyOnly(IsDlgButtonChecked(kTopographyOnly) ? 1 : 0);
        RepaintMap();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CShowMapPartDlg::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kRowSlider));
    // Scroll messages from another control go to the base dialog; one with no scroll bar is taken
    // as the slider's.
    if (!slider || (scrollBar && scrollBar != slider)) {
        CBaseDialog::OnVScroll(code, pos, scrollBar);
        return;
    }
    // While dragging, each message sets the part view from the slider's current position, not from
    // pos. The repaint waits for the end of the drag.
    if (static_cast<int>(code) == TB_ENDTRACK) {
        RepaintMap();
    } else if (m_map) {
        m_map->SetPartView(slider->GetPos());
    }
}

void CShowMapPartDlg::OnDestroy() {
    CRect rect;
    GetWindowRect(&rect);
    // Recorded before the base class destroys the window, while its rectangle can still be read.
    KnownPosition() = {true, rect.TopLeft()};
    CBaseDialog::OnDestroy();
}
