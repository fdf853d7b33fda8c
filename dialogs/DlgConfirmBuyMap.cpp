/*
 * Asks for a director's land purchase limit: entrusted, shown by the checked box and answered as
 * -1, or an amount typed in. The box starts checked, so the edit and its label stay hidden until
 * it is cleared, and each click on it shows or hides them through ShowLimitEdit. OnOK reads at
 * most 255 characters of the edit and takes the number at its start, refusing the edit when there
 * is none.
 */
#include "dialogs/DlgConfirmBuyMap.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "dialogs/OrderInput.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;

namespace {
// Set as the edit's text limit at the opening.
constexpr int kLimitChars = 5;
constexpr size_t kMaxText = 255;

// A number at the start of the text, as "%d" reads it: spaces, a sign and
// digits, anything after them ignored ("12x" is 12). A number beyond 32
// bits is refused rather than left to the undefined.
bool ParseLeadingInt(const std::string& text, int& value) {
    errno = 0;
    char* end = nullptr;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    // strtoll skips leading spaces and reads a sign. If end did not move, there were no digits
    // ("abc" is refused), and "99999999999" is refused as beyond 32 bits. "  -7kg" gives -7.
    if (end == text.c_str() || errno == ERANGE || read < INT_MIN || read > INT_MAX) return false;
    value = static_cast<int>(read);
    return true;
}
}  // namespace

CDlgConfirmBuyMap::CDlgConfirmBuyMap(CWnd* parent) : CBaseDialog(kBuyMapDialog, parent) {
    SetFrameNotify(0);
}

int CDlgConfirmBuyMap::DoModal() {
    int result = IDCANCEL;
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

BOOL CDlgConfirmBuyMap::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_text.SubclassDlgItem(kText, this);
    m_face.SubclassDlgItem(kFace, this);
    // The face window gets the person index plus one, while the panel gets the index itself.
    m_face.SetPerson(m_director + 1);
    m_person.SubclassDlgItem(kPanel, this);
    m_person.SetPersonIndex(m_director);
    order_input::TellSize(m_person);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kLimitEdit))) edit->LimitText(kLimitChars);
    CheckDlgButton(kEntrust, BST_CHECKED);
    ShowLimitEdit();
    order_input::AddRun(m_text, 0, 0, m_message, order_input::MessageFont());
    m_text.Layout();
    return TRUE;
}

void CDlgConfirmBuyMap::ShowLimitEdit() {
    const int show = IsDlgButtonChecked(kEntrust) ? SW_HIDE : SW_SHOW;
    GetDlgItem(kLimitEdit)->ShowWindow(show);
    GetDlgItem(kLimitLabel)->ShowWindow(show);
}

BOOL CDlgConfirmBuyMap::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kEntrust && HIWORD(wParam) == BN_CLICKED) {
        ShowLimitEdit();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDlgConfirmBuyMap::OnOK() {
    if (IsDlgButtonChecked(kEntrust)) {
        // When the box is checked, the edit's text is not read at all.
        m_limit = -1;
        CBaseDialog::OnOK();
        return;
    }
    std::string text = GetDlgItemText(kLimitEdit);
    // Longer text is cut to 255 characters before it is parsed.
    if (text.size() > kMaxText) text.resize(kMaxText);
    int value = 0;
    if (!ParseLeadingInt(text, value)) {
        order_input::RefuseEdit(*this, kLimitEdit);
        return;
    }
    m_limit = value;
    CBaseDialog::OnOK();
}
