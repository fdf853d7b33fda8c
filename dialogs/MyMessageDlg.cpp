/*
 * Builds and runs the game's report and question box. DoModal answers through the test hook if one
 * is set, otherwise logs and takes OK in an unattended run, and otherwise runs the real window. On
 * opening, the pictures are attached first. The layout then either moves the panel and the text to
 * the right of the face, or shrinks the box to its text, and finally widens it for the widest
 * line. In advice mode, m_tags maps each 1-based text line to an area and a cell; a
 * WM_BLOCK_LINE_CLICKED message for a line selects that area and blinks the building's extent,
 * ending any earlier blink first.
 */
#include "dialogs/MyMessageDlg.h"

#include <utility>

#include "dialogs/DialogHost.h"
#include "game/VDoc.h"
#include "model/MapDoc.h"
#include "model/services/Services.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Styles.h"
#include "views/BlockMessages.h"

namespace {
// A function-local static, built on first use and shared by every box; an empty function means no
// hook is set.
CMyMessageDlg::ModalHook& ModalHookSlot() {
    static CMyMessageDlg::ModalHook hook;
    return hook;
}
}  // namespace

void CMyMessageDlg::SetModalHook(ModalHook hook) {
    ModalHookSlot() = std::move(hook);
}

CMyMessageDlg::CMyMessageDlg(CWnd* parent) : CBaseDialog(kTemplateId, parent) {}

void CMyMessageDlg::EnableAdviceList(int flag) {
    m_lineClick = flag;
    m_text.SetLineClick(flag);
}

void CMyMessageDlg::AddAdviceItem(int area, int x, int y) {
    const size_t lines = static_cast<size_t>(m_text.GetLineCount());
    while (m_tags.size() < lines) m_tags.push_back({area, CCellPoint(x, y)});
}

// Non-empty lines are joined with " / ": lines "A", "", "B" give "A / B".
std::string CMyMessageDlg::LogText() const {
    std::string text;
    for (int line = 0; line < m_text.GetLineCount(); ++line) {
        const std::string shown = m_text.GetLineText(line);
        if (shown.empty()) continue;
        if (!text.empty()) text += " / ";
        text += shown;
    }
    return text;
}

// The hook wins over the unattended mode, which always yields IDOK, logged as "Yes" for a Yes/No
// question.
int CMyMessageDlg::DoModal() {
    int result = IDOK;
    if (ModalHookSlot()) {
        result = ModalHookSlot()(*this);
    } else if (CAutoAnswer::IsAutoAnswer()) {
        CAutoAnswer::Log(m_caption, LogText(), m_yesNo ? "Yes" : "OK");
    } else {
        return CBaseDialog::DoModal();
    }
    // Answered without a window: the frame's side of the close still runs.
    AfterClose();
    return result;
}

// ---------------------------------------------------------------- opening

BOOL CMyMessageDlg::OnInitDialog() {
    // The text control is subclassed before the layout steps because ShrinkToText and WidenToText
    // measure it; the Yes/No labels are set before widening.
    CBaseDialog::OnInitDialog();
    SetWindowText(m_caption);
    m_text.SubclassDlgItem(kTextId, this);
    AttachPictures();
    // Only a face, a building picture or the fixed picture counts here; a company panel alone
    // still gives the shrunken box.
    if (m_person >= 0 || m_structure >= 0 || m_bitmap == 1)
        LayOutBesidePicture();
    else
        ShrinkToText();
    if (m_yesNo) {
        SetDlgItemText(IDOK, "Yes");
        SetDlgItemText(IDCANCEL, "No");
    }
    WidenToText();
    CWnd* second = GetDlgItem(IDCANCEL);
    if (m_cancelShown && second) second->ShowWindow(SW_SHOW);
    m_text.Layout();
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE because focus was already set to the first button by GotoDlgCtrl.
    return FALSE;
}

// The structure picture and the fixed picture share one control, and the structure takes
// precedence. The person's line uses the panel's slot only when no company panel claims it.
void CMyMessageDlg::AttachPictures() {
    if (m_company >= 0) {
        m_panel.SubclassDlgItem(kPanelId, this);
        m_panel.SetEnterprise(m_company);
        m_panel.SetSecondLine(m_panelStyle);
        m_panel.ShowWindow(SW_SHOW);
        // The text gives the panel its room at the top; its bottom stays.
        CRect text = ItemRect(kTextId);
        text.top += ItemRect(kPanelId).Height();
        PlaceItem(kTextId, text);
    }
    if (m_person >= 0) {
        if (m_company < 0) {
            m_personLine.SubclassDlgItem(kPanelId, this);
            m_personLine.SetPersonIndex(m_person);
            m_personLine.ShowWindow(SW_SHOW);
        }
        m_face.SubclassDlgItem(kFaceId, this);
        // The face is given the person index plus one.
        m_face.SetPerson(m_person + 1);
    }
    if (m_structure >= 0) {
        m_structurePicture.SubclassDlgItem(kPictureId, this);
        m_structurePicture.SetPictureSet(0);
        m_structurePicture.SetBuilding(m_structure);
        m_structurePicture.ShowWindow(SW_SHOW);
    } else if (m_bitmap == 1) {
        m_bitmapPicture.SubclassDlgItem(kPictureId, this);
        m_bitmapPicture.SetKind(CDrawBMWnd::kKindReportPicture);
        m_bitmapPicture.ShowWindow(SW_SHOW);
    }
}

// The left edge sits kGap past the face's right: a face ending at 70 puts the panel and text at
// 74. The text drops below the panel only when a panel is showing, that is, with a person or a
// company.
void CMyMessageDlg::LayOutBesidePicture() {
    const int left = ItemRect(kFaceId).right + kGap;
    CRect panel = ItemRect(kPanelId);
    panel.left = left;
    PlaceItem(kPanelId, panel);
    CRect text = ItemRect(kTextId);
    text.left = left;
    if (m_person >= 0 || m_company >= 0) text.top = panel.bottom + kGap;
    PlaceItem(kTextId, text);
}

// q is a quarter of the text width, and d is the unused client height. Example: text 200 wide and
// 120 high needing 80 gives q = 50 and d = 40. The text, the panel and the window lose 50 in
// width, the text and the window lose 40 in height, and the buttons move 50 left. Text taller than
// the client gives d = 0, so the box never grows here.
void CMyMessageDlg::ShrinkToText() {
    CRect text = ItemRect(kTextId);
    const int q = text.Width() / 4;
    CRect client;
    m_text.GetClientRect(&client);
    const int needed = m_text.GetTextHeight(1);
    const int d = needed < client.Height() ? client.Height() - needed : 0;
    text.right -= q;
    text.bottom -= d;
    PlaceItem(kTextId, text);
    CRect panel = ItemRect(kPanelId);
    panel.right -= q;
    PlaceItem(kPanelId, panel);
    for (int id : {IDOK, IDCANCEL}) {
        CRect button = ItemRect(id);
        button.OffsetRect(-q, 0);
        PlaceItem(id, button);
    }
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() - q, window.Height() - d,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// Our names are longer than the box was drawn for: a line wider than the
// text's client area widens the box by the difference, the buttons keeping
// their place at its right, so that no name is cut off.
void CMyMessageDlg::WidenToText() {
    CRect client;
    m_text.GetClientRect(&client);
    // Content 260 wide in a 230-wide client gives an excess of 30; a line that fits returns
    // unchanged.
    const int excess = m_text.GetContentWidth() - client.Width();
    if (excess <= 0) return;
    CRect text = ItemRect(kTextId);
    text.right += excess;
    PlaceItem(kTextId, text);
    CRect panel = ItemRect(kPanelId);
    // The panel is widened only when it reaches over the text's column, so a panel standing beside
    // it keeps its size.
    if (panel.right >= text.left) {
        panel.right += excess;
        PlaceItem(kPanelId, panel);
    }
    for (int id : {IDOK, IDCANCEL}) {
        CRect button = ItemRect(id);
        button.OffsetRect(excess, 0);
        PlaceItem(id, button);
    }
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + excess, window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
}

// A missing control yields an empty rectangle; PlaceItem likewise does nothing for one.
CRect CMyMessageDlg::ItemRect(int id) const {
    CRect rect;
    if (CWnd* item = GetDlgItem(id)) {
        item->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CMyMessageDlg::PlaceItem(int id, const CRect& rect) {
    if (CWnd* item = GetDlgItem(id)) item->MoveWindow(rect, TRUE);
}

// ---------------------------------------------------------------- answers

void CMyMessageDlg::OnCancel() {
    // A report that offers no way out stays while a person gives orders: it
    // must be read, and OK (or its time-out) ends it.
    IDialogHost* host = IDialogHost::Get();
    // With no host, or no command input under way, the cancel goes through as usual.
    if (!m_cancelShown && host && host->IsCommandInputActive()) return;
    CBaseDialog::OnCancel();
}

void CMyMessageDlg::OnDestroy() {
    // Only advice mode can have started a blink, so only it is ended when the box goes.
    if (m_lineClick) EndHighlight();
    CBaseDialog::OnDestroy();
}

LRESULT CMyMessageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BLOCK_LINE_CLICKED) {
        // wParam carries the clicked line's 1-based number.
        OnLineClicked(static_cast<int>(wParam));
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------- advice lines

void CMyMessageDlg::EndHighlight() {
    Services::Frame().FlushChangedCells(1);
}

void CMyMessageDlg::OnLineClicked(int number) {
    // Numbers outside 1..tag count, or a click outside advice mode, are ignored; each valid click
    // first ends the previous blink.
    if (!m_lineClick || number < 1 || number > static_cast<int>(m_tags.size())) return;
    EndHighlight();
    const SLineTag& tag = m_tags[static_cast<size_t>(number - 1)];
    CVDoc* doc = GetDocument();
    // The tags come from stored advice: an area or cell outside the map
    // points nowhere.
    if (!doc || tag.area < 0 || tag.area >= doc->GetMap().GetAreaCount()) return;
    // The area is selected before the cell check, so a bad cell still leaves its area selected.
    doc->SelectArea(tag.area);
    int width = 0, height = 0;
    if (tag.cell.x < 0 || tag.cell.y < 0 || !doc->GetAreaSize(tag.area, width, height) ||
        tag.cell.x >= width || tag.cell.y >= height)
        return;
    // A cell without a building blinks alone.
    CCellPoint anchor, first;
    // For a cell with no structure, anchor and first are both the cell, giving a one-cell
    // rectangle.
    if (!doc->GetMap().GetStructureExtent(tag.area, tag.cell.x, tag.cell.y, anchor, first))
        anchor = first = tag.cell;
    Services::Frame().MarkCellRect(anchor.x, anchor.y, first.x, first.y, kBlinkMs);
}
