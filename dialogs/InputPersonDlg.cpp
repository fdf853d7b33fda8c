/*
 * The person choice dialog: one list whose rows are the added persons first, then the outside
 * entries, which are two parallel vectors of ids and states. Callers add rows before DoModal.
 * OnInitDialog attaches and fills the list, sizes the dialog around the prompt and the list, and
 * selects an initial row. m_current holds the chosen row. SelectRow shows either a person's
 * figures or an outside description and enables OK only for a selectable row. After DoModal,
 * GetSelection turns the row into an id and an outside flag.
 */
#include "dialogs/InputPersonDlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;
using order_input::AddRun;

namespace {
// The LOGFONT weight of a bold font.
constexpr int kBold = 700;
// The room between the prompt and the controls below it, in pixels.
constexpr int kPromptGap = 4;
// The controls of a person row (hidden for an outside row).
constexpr int kPersonControls[] = {kFace,
                                   kPersonFrame,
                                   kAbilityLabel0,
                                   kAbilityLabel0 + 1,
                                   kAbilityLabel0 + 2,
                                   kAbilityLabel0 + 3,
                                   kAbilityLabel0 + 4,
                                   kAbilityValue0,
                                   kAbilityValue0 + 1,
                                   kAbilityValue0 + 2,
                                   kAbilityValue0 + 3,
                                   kAbilityValue0 + 4,
                                   kSalary,
                                   kSalaryLabel,
                                   kName,
                                   kAgeSex};
}  // namespace

// The document is kept here for the person and company lookups and also handed to the base.
CInputPersonDlg::CInputPersonDlg(CWnd* parent, CVDoc* doc, int emphasisMask)
    : CBaseDialog(kPersonDialog, parent), m_document(doc), m_emphasis(emphasisMask) {
    SetDocument(doc);
}

// ---------------------------------------------------------------- entries

int CInputPersonDlg::AddPerson(int person, int selectable, const char* status, int displayFlag) {
    // When memory runs out, the list stays as it was and 0 tells the caller to give up the order.
    try {
        m_persons.push_back({displayFlag, person, selectable, status ? status : ""});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

// Both vectors always grow together, so one position indexes the id and its state.
void CInputPersonDlg::AddOutsideEntry(int id, int state) {
    m_outsideIds.push_back(id);
    m_outsideStates.push_back(state);
}

// Null for every row that is not a person, outside rows included.
const CInputPersonDlg::SPersonEntry* CInputPersonDlg::GetEntry(int row) const {
    return row >= 0 && row < PersonCount() ? &m_persons[static_cast<size_t>(row)] : nullptr;
}

// With 3 persons, row 5 is outside position 2 and answers m_outsideIds[2]. A row past the outside
// entries, or below 0, answers -1.
int CInputPersonDlg::GetItemId(int row) const {
    if (const SPersonEntry* entry = GetEntry(row)) return entry->person;
    const int position = row - PersonCount();
    return position >= 0 && position < OutsideCount() ? m_outsideIds[static_cast<size_t>(position)]
                                                      : -1;
}

// Selectable only when the outside kind is outsourcing or stock purchase and the entry's state is
// 0.
int CInputPersonDlg::IsOutsideSelectable(int position) const {
    if (position < 0 || position >= OutsideCount()) return 0;
    const bool known = m_outsideKind == kOutsourcing || m_outsideKind == kStockPurchase;
    return known && m_outsideStates[static_cast<size_t>(position)] == 0 ? 1 : 0;
}

bool CInputPersonDlg::IsRowSelectable(int row) const {
    if (const SPersonEntry* entry = GetEntry(row)) return entry->selectable != 0;
    return IsOutsideSelectable(row - PersonCount()) != 0;
}

int CInputPersonDlg::GetSelectableCount() const {
    int count = 0;
    for (int row = 0; row < GetRowCount(); ++row) count += IsRowSelectable(row) ? 1 : 0;
    return count;
}

// The first selectable person comes first. Without one, the first outside row is used if there is
// any, else row 0, even when row 0 is not selectable.
int CInputPersonDlg::InitialRow() const {
    for (int row = 0; row < PersonCount(); ++row)
        if (m_persons[static_cast<size_t>(row)].selectable) return row;
    return OutsideCount() > 0 ? PersonCount() : 0;
}

// m_current of -1, meaning no row was selected, falls back to InitialRow. Any row past the persons
// sets the outside flag. No rows at all answers -1.
int CInputPersonDlg::GetSelection(int* outside) const {
    if (outside) *outside = 0;
    if (GetRowCount() == 0) return -1;
    const int row = m_current >= 0 ? m_current : InitialRow();
    if (row >= PersonCount() && outside) *outside = 1;
    return GetItemId(row);
}

int CInputPersonDlg::GetPersonEntryMark(int entry) const {
    const SPersonEntry* e = GetEntry(entry);
    return e ? e->displayFlag : 0;
}

int CInputPersonDlg::GetPersonEntryPerson(int entry) const {
    const SPersonEntry* e = GetEntry(entry);
    return e ? e->person : -1;
}

int CInputPersonDlg::GetPersonEntryAvailable(int entry) const {
    const SPersonEntry* e = GetEntry(entry);
    return e ? e->selectable : 0;
}

std::string CInputPersonDlg::GetPersonEntryText(int entry) const {
    const SPersonEntry* e = GetEntry(entry);
    return e ? e->status : std::string();
}

// ---------------------------------------------------------------- opening

int CInputPersonDlg::DoModal() {
    int result = IDCANCEL;
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

// Order matters here. The children are attached before FitListToRows reads the list's content
// width. m_current is reset to -1 so SelectRow, which ignores the current row, always shows the
// initial one. With no rows, the person controls stay shown. FALSE is returned because the focus
// goes to the list.
BOOL CInputPersonDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    AttachChildren();
    // With fewer than two rows there is nothing to step to.
    if (GetRowCount() < 2) {
        GetDlgItem(kPrevious)->EnableWindow(FALSE);
        GetDlgItem(kNext)->EnableWindow(FALSE);
    }
    if (!m_caption.empty()) SetWindowText(m_caption);
    FillCounts();
    if (m_noCancel) {
        GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
        EnableSystemClose(FALSE);
    }
    FitListToRows();
    MoveBelowPrompt();
    MakeBoldFonts();
    m_current = -1;
    if (GetRowCount() > 0)
        SelectRow(InitialRow(), true);
    else
        ShowPersonControls(true);
    GotoDlgCtrl(&m_list);
    return FALSE;
}

void CInputPersonDlg::AttachChildren() {
    m_face.SubclassDlgItem(kFace, this);
    m_header.SubclassDlgItem(kPersonHeader, this);
    m_header.SetOwnerDialog(this);
    m_list.SubclassDlgItem(kPersonList, this);
    m_list.SetOwnerDialog(this);
    m_list.Fill();
    m_header.SetWorkColumn(m_list.GetWorkColumn());
    m_description.SubclassDlgItem(kText, this);
    m_prompt.SubclassDlgItem(kPrompt, this);
}

void CInputPersonDlg::FillCounts() {
    SetDlgItemText(kTotalLabel, "Total personnel:");
    SetDlgItemText(kSelectableLabel, "Selection Possible:");
    SetDlgItemInt(kTotal, GetRowCount());
    SetDlgItemInt(kSelectable, GetSelectableCount());
}

// A prompt without lines is hidden. Otherwise every control of the registered template except the
// prompt moves down by the prompt's height plus kPromptGap, and the window grows by the same
// amount.
void CInputPersonDlg::MoveBelowPrompt() {
    if (m_prompt.GetLineCount() == 0) {
        m_prompt.ShowWindow(SW_HIDE);
        return;
    }
    CRect prompt;
    m_prompt.GetWindowRect(&prompt);
    const int shift = prompt.Height() + kPromptGap;
    const DIALOGTEMPLATE* dialog = CDialogTemplateRegistry::Find(kPersonDialog);
    if (!dialog) return;
    for (const DIALOGITEM& item : dialog->items)
        if (item.id != kPrompt) MoveControl(item.id, 0, shift, 0);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + shift, SWP_NOMOVE | SWP_NOZORDER);
    m_prompt.Layout();
    m_prompt.ShowWindow(SW_SHOW);
}

// For example, content 420 wide in a 380 client gives missing 40. The prompt, header and list
// widen by 40, the buttons and counts shift right by 40, and the window widens by 40 and moves
// left by 20, but never past 0, so it stays centred.
void CInputPersonDlg::FitListToRows() {
    CRect client;
    m_list.GetClientRect(&client);
    const int missing = m_list.GetContentWidth() - client.Width();
    if (missing <= 0) return;
    for (int id : {kPrompt, kPersonHeader, kPersonList}) MoveControl(id, 0, 0, missing);
    // OK and Cancel right of the list, the counts under its right end.
    for (int id : {IDOK, IDCANCEL, kCountFrame, kTotalLabel, kTotal, kSelectableLabel, kSelectable})
        MoveControl(id, missing, 0, 0);
    CRect window;
    GetWindowRect(&window);
    const int left = std::max(0, static_cast<int>(window.left) - missing / 2);
    SetWindowPos(nullptr, left, window.top, window.Width() + missing, window.Height(),
                 SWP_NOZORDER);
}

// The control's screen rectangle is turned into dialog client coordinates, the coordinates
// MoveWindow takes for a child window.
void CInputPersonDlg::MoveControl(int id, int dx, int dy, int wider) {
    CWnd* control = GetDlgItem(id);
    if (!control) return;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.OffsetRect(dx, dy);
    rect.right += wider;
    control->MoveWindow(rect, TRUE);
}

// Bit i of the emphasis mask makes ability i's label and value bold. The fonts are members so they
// live as long as the dialog, since a control only keeps the font handle it is given.
void CInputPersonDlg::MakeBoldFonts() {
    for (int i = 0; i < kAbilities; ++i) {
        if (!(m_emphasis & (1 << i))) continue;
        const std::pair<int, CFont*> pairs[] = {{kAbilityLabel0 + i, &m_labelFonts[i]},
                                                {kAbilityValue0 + i, &m_valueFonts[i]}};
        for (const auto& [id, bold] : pairs) {
            CWnd* control = GetDlgItem(id);
            CFont* font = control ? control->GetFont() : nullptr;
            LOGFONT logFont{};
            if (!font || !font->GetLogFont(&logFont)) continue;
            logFont.lfWeight = kBold;
            if (bold->CreateFontIndirect(&logFont)) control->SetFont(bold);
        }
    }
}

// ---------------------------------------------------------------- rows

void CInputPersonDlg::SelectRow(int row, bool sync) {
    // The same row or a row out of range changes nothing. m_current is set before the window test,
    // so a choice made before the window exists is still kept.
    if (row == m_current || row < 0 || row >= GetRowCount()) return;
    m_current = row;
    if (!IsWindow()) return;
    if (const SPersonEntry* entry = GetEntry(row)) {
        ShowPerson(*entry);
    } else {
        ShowOutside(row - PersonCount());
    }
    GetDlgItem(IDOK)->EnableWindow(IsRowSelectable(row) ? TRUE : FALSE);
    // sync is false when the list itself reported the change, so the list is not set again.
    if (sync) m_list.SetCurSel(row);
    ShowPersonControls(GetEntry(row) != nullptr);
}

void CInputPersonDlg::ShowPerson(const SPersonEntry& entry) {
    const CPersonData* person = m_document ? m_document->GetDirector(entry.person) : nullptr;
    if (!person) return;
    for (int i = 0; i < kAbilities; ++i)
        SetDlgItemInt(kAbilityValue0 + i, person->GetAbility(i, false) / 10);
    SetDlgItemInt(kSalary, person->GetSalary());
    SetDlgItemText(kName, person->GetName());
    char text[32];
    std::snprintf(text, sizeof text, "Age%2d %s", person->GetAge(false), person->GetSexLetter());
    SetDlgItemText(kAgeSex, text);
    m_face.SetPerson(entry.person + 1);
}

// The description is cleared and rebuilt. An outside kind other than the two known ones leaves it
// empty.
void CInputPersonDlg::ShowOutside(int position) {
    m_description.Clear();
    const int id = m_outsideIds[static_cast<size_t>(position)];
    const int state = m_outsideStates[static_cast<size_t>(position)];
    if (m_outsideKind == kOutsourcing) DescribeOutsourcing(id, state);
    if (m_outsideKind == kStockPurchase) DescribeStock(id, state);
    m_description.Layout();
}

// State 0 names the company, and a company that is not found shows an empty name. States 1 and 3
// have their own messages, and every other state gets the general refusal.
void CInputPersonDlg::DescribeOutsourcing(int id, int state) {
    CFont* font = order_input::MessageFont();
    CFont* font2 = order_input::MessageFont2();
    const CEnterprise* company = m_document ? m_document->GetEnterprise(id) : nullptr;
    switch (state) {
        case 0:
            AddRun(m_description, 0, 2, "Outsourcing construction to", font);
            AddRun(m_description, -1, 2, company ? company->GetName() : "", font2);
            AddRun(m_description, -1, 2, ".", font);
            break;
        case 1:
            AddRun(m_description, 0, 2, "Already outsourced one construction contract this month.",
                   font);
            AddRun(m_description, 0, 3, "Additonal contract not possible.", font);
            break;
        case 3:
            AddRun(m_description, 0, 3, "Insufficient funds.", font);
            AddRun(m_description, 0, 4, "Outsoucing contract not possible.", font);
            break;
        default:
            AddRun(m_description, 0, 3, "Outsoucing contract not possible.", font);
            break;
    }
}

void CInputPersonDlg::DescribeStock(int id, int state) {
    CFont* font = order_input::MessageFont();
    const CEnterprise* company = m_document ? m_document->GetEnterprise(id) : nullptr;
    if (!company) return;
    AddRun(m_description, 0, 0, "\"" + company->GetName() + "\"", order_input::MessageFont2(),
           company->GetColor());
    if (state != 0) {
        AddRun(m_description, 0, 1, "No existing purchasable stock.", font);
        return;
    }
    // The offer is the issued count minus the holding asked for with -2, computed in 64 bits. For
    // example, 1000 issued and 400 held give "600 stocks for sale out of 1000 total."; only a
    // number above 1 takes the plural.
    const int issued = m_document->GetStockHolding(id, -1);
    const int64_t offered = int64_t{issued} - m_document->GetStockHolding(id, -2);
    AddRun(m_description, 0, 1,
           std::to_string(offered) + " stock" + (offered > 1 ? "s" : "") + " for sale out of " +
               std::to_string(issued) + " total.",
           font);
    AddRun(m_description, 0, 2,
           "Standard stock price is " + std::to_string(m_document->GetStockPrice(id)) + ".", font);
}

void CInputPersonDlg::ShowPersonControls(bool person) {
    for (int id : kPersonControls)
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(person ? SW_SHOW : SW_HIDE);
    m_description.ShowWindow(person ? SW_HIDE : SW_SHOW);
}

// Wraps around. With 5 rows, -1 from row 0 gives (0-1+5)%5 = 4, and +1 from row 4 gives 0. With
// nothing selected it counts from row 0.
void CInputPersonDlg::Step(int by) {
    const int rows = GetRowCount();
    if (rows == 0) return;
    SelectRow(((m_current < 0 ? 0 : m_current) + by + rows) % rows, true);
}

// ---------------------------------------------------------------- answers

BOOL CInputPersonDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == kPrevious || id == kNext)) {
        Step(id == kNext ? 1 : -1);
        return TRUE;
    }
    // The list's own change selects without syncing back. A double-click also accepts, but only on
    // a selectable row.
    if (id == kPersonList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        SelectRow(m_list.GetCurSel(), false);
        if (code == LBN_DBLCLK && IsRowSelectable(m_current)) OnOK();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CInputPersonDlg::OnOK() {
    // The time-out's OK reaches here even while OK is greyed.
    if (!IsRowSelectable(m_current)) return;
    CBaseDialog::OnOK();
}

void CInputPersonDlg::OnCancel() {
    // With m_noCancel, Cancel and Escape do nothing; OnInitDialog has already hidden the button
    // and disabled the system close.
    if (m_noCancel) return;
    CBaseDialog::OnCancel();
}
