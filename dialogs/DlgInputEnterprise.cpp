/*
 * Collects a network participant's entry in a modeless dialog: a client's company name, player
 * name and colour, or an observer's name alone. Restart takes the observer flag from the dialog
 * host and hides the company and colour controls to match. The colour list asks this dialog which
 * colours are taken, and the answer comes from the flags that SetColourTaken stores. OK checks the
 * fields, stores them and sends them, hides the dialog and shows the host's wait message; Cancel
 * closes the network.
 */
#include "dialogs/DlgInputEnterprise.h"

#include "dialogs/DialogHost.h"
#include "model/services/Services.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "resources/SetUpIds.h"

namespace {

using namespace setup_ids;

// The session state of a client that has sent its entry.
constexpr int kEntrySent = 3;

}  // namespace

CDlgInputEnterprise::CDlgInputEnterprise(CWnd* parent) : CDialog(kEnterpriseDialog, parent) {}

BOOL CDlgInputEnterprise::Create(CWnd* parent) {
    return CDialog::Create(kEnterpriseDialog, parent);
}

void CDlgInputEnterprise::SetColourTaken(int colour, int taken) {
    // Indices outside 0..kColourCount-1 are dropped, so the table is never written out of range.
    if (colour >= 0 && colour < kColourCount) m_colourTaken[static_cast<size_t>(colour)] = taken;
}

int CDlgInputEnterprise::IsColourTaken(int colour) const {
    if (colour < 0 || colour >= kColourCount) return 0;
    return m_colourTaken[static_cast<size_t>(colour)];
}

BOOL CDlgInputEnterprise::OnInitDialog() {
    CDialog::OnInitDialog();
    m_logo.SubclassDlgItem(kLogo, this);
    m_colours.SubclassDlgItem(kEntryColour, this);
    m_colours.SetOwnerTable(this);
    m_colours.SetSourceFlag(1);
    m_colours.FillColours();
    for (int id : {kEntryCompany, kEntryPlayer})
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(kNameLimit);
    return TRUE;
}

void CDlgInputEnterprise::Restart() {
    IDialogHost* host = IDialogHost::Get();
    // Without a host the dialog acts for a client, not an observer.
    m_observer = host ? host->IsObserving() : 0;
    for (int id : {kEntryCompanyLabel, kEntryCompany, kEntryColourLabel, kEntryColour}) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(m_observer ? SW_HIDE : SW_SHOW);
    }
    SetDlgItemText(kEntryPlayerLabel, m_observer ? "&Observer's Name:" : "&Player Name:");
    // Colour 0 is chosen on each restart even if it is taken; OnOK then refuses it until another
    // is picked.
    m_colours.SetCurrentColour(0);
    m_logo.StartAnimation(kLogoPeriodMs);
    m_logo.SetPlainMode(1);
    // The entry opens on its first field: the template's first tab stop is
    // OK, where the space of a name typed at once would press it.
    GotoDlgCtrl(GetDlgItem(m_observer ? kEntryPlayer : kEntryCompany));
}

void CDlgInputEnterprise::Refuse(int id) {
    CWnd* control = GetDlgItem(id);
    // Selecting the whole text lets the next keystroke replace the refused name.
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    GotoDlgCtrl(control);
    MessageBeep(0);
}

void CDlgInputEnterprise::OnOK() {
    std::string company;
    if (!m_observer) {
        company = GetDlgItemText(kEntryCompany);
        if (company.empty()) {
            Refuse(kEntryCompany);
            return;
        }
    }
    const std::string player = GetDlgItemText(kEntryPlayer);
    if (player.empty()) {
        Refuse(kEntryPlayer);
        return;
    }
    // An observer sends -1, having no colour.
    int colour = -1;
    if (!m_observer) {
        colour = m_colours.GetCurrentColour();
        // A bad colour beeps without moving the focus, and the dialog stays open.
        if (colour < 0 || colour >= kColourCount || IsColourTaken(colour)) {
            MessageBeep(0);
            return;
        }
    }
    // Members change only after every check passes, so a refused OK keeps the last entry.
    m_companyName = company;
    m_playerName = player;
    m_colour = colour;
    if (Services::HasNet()) Services::Net().SendEntryData(m_companyName, m_playerName, m_colour);
    ShowWindow(SW_HIDE);
    if (Services::HasNet()) Services::Net().SetSessionState(kEntrySent);
    if (IDialogHost* host = IDialogHost::Get()) {
        host->AddNetworkMessage(kWaitText);
        host->ShowNetworkWindow(0, 1, 0);
    }
}

void CDlgInputEnterprise::OnCancel() {
    // The start-up again is this Cancel's, unless the session's end took
    // its steps already.
    const bool steps = !Services::HasNet() || Services::Net().ClaimEndSteps();
    if (Services::HasNet()) Services::Net().CloseNetwork();
    if (IDialogHost* host = IDialogHost::Get(); host && steps)
        host->PostFrameMessage(IDialogHost::kStartGameMessage);
    CDialog::OnCancel();
}
