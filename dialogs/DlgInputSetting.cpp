/*
 * Runs the set-up of a new game as one modal dialog whose page index m_page is -1 for the game
 * page and 0..rows-1 for the player pages. OK reads and checks the current page, advances m_page,
 * and either ends the dialog once it passes the last row or shows the next page; Back stores what
 * it can and steps back. ReadMode turns the mode combo into the network, host and resume flags
 * that the page fillers and checks read. m_colourOwners maps each colour to the player page
 * holding it, and it is released as pages go or change colour.
 */
#include "dialogs/DlgInputSetting.h"

#include <algorithm>

#include "dialogs/HelpPage.h"
#include "model/ColorMarkStrip.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"
#include "platform/net/LocalHost.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "resources/SetUpIds.h"

// The owner table and the player limit are sized by kMaxPlayers, so it has to equal the colour
// count the strip offers.
static_assert(CDlgInputSetting::kMaxPlayers == kCompanyColorCount);

namespace {

using namespace setup_ids;

struct SModeInfo {
    const char* text;
    const char* description;
};

// Indexed by EMode; the combo is filled in this order, so its selection index is the mode.
constexpr SModeInfo kModes[CDlgInputSetting::kModeCount] = {
    {"Normal play", "Normal Play."},
    {"Network play (Server)", "Hosting network play. Connecting to remote clients."},
    {"Network play (Client)", "Network play off remote server begins."},
    {"Continuous network play (Client)",
     "Resume network play.  Connecting to data file server."}};

// Preset length radios in the order of m_yearChoices; kYearTyped closes the id range that
// CheckRadioButton and GetCheckedRadioButton scan.
constexpr int kYearRadios[] = {kYear1, kYear2, kYear3};
// The controls of a player page.
constexpr int kPlayerControls[] = {kPlayerPrompt, kCompanyLabel, kCompanyName, kPlayerLabel,
                                   kPlayerName,   kColourLabel,  kColour,      kBack};
// The controls of the game page whatever the mode.
constexpr int kGameControls[] = {kModeLabel, kMode, kModePicture, kModeText};

struct SLimit {
    int id;
    int chars;
};
// Two digits cover the ranges 0..32 players and 0..5 observers; the password takes at most 10
// characters.
constexpr SLimit kLimits[] = {{kAddress, 24}, {kCompanyName, 24}, {kPlayerName, 24}, {kPlayers, 2},
                              {kPassword, 10}, {kObservers, 2},   {kYears, 2}};

}  // namespace

const char* CDlgInputSetting::ModeText(int mode) {
    return mode >= 0 && mode < kModeCount ? kModes[mode].text : "";
}

const char* CDlgInputSetting::ModeDescription(int mode) {
    return mode >= 0 && mode < kModeCount ? kModes[mode].description : "";
}

CDlgInputSetting::CDlgInputSetting(CWnd* parent) : CDialog(kSettingDialog, parent) {
    m_colourOwners.fill(-1);
}

void CDlgInputSetting::InitFromDocument(int maxPlayers, const std::array<int, 3>& yearChoices) {
    // Clamped so the players check and label never allow more players than there are colours.
    m_maxPlayers = std::clamp(maxPlayers, 0, kMaxPlayers);
    m_yearChoiceCount = 0;
    // Non-positive lengths are dropped and the rest are packed to the front. For example, {0, 5,
    // 10} gives the choices 5 and 10 with a count of 2, shown on the first two radios.
    for (int years : yearChoices) {
        if (years > 0) m_yearChoices[static_cast<size_t>(m_yearChoiceCount++)] = years;
    }
    m_ownAddress = CLocalHost::GetAddress();
}

int CDlgInputSetting::DoModal() {
    // No player rows are made here, so the caller sees a completed set-up of computer players
    // only.
    if (CAutoAnswer::IsAutoAnswer() && !CDialog::HasInitHook()) {
        m_players = 0;
        m_years = m_yearChoiceCount > 0 ? m_yearChoices[0] : 0;
        m_completed = 1;
        CAutoAnswer::Log(kGameTitle, ModeText(eNormal),
                         FormatText("0 players, %d years", m_years));
        return IDOK;
    }
    return CDialog::DoModal();
}

int CDlgInputSetting::GetColourOwner(int colour) const {
    if (colour < 0 || colour >= kMaxPlayers) return -1;
    return m_colourOwners[static_cast<size_t>(colour)];
}

// ---------------------------------------------------------------- opening

BOOL CDlgInputSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    m_picture.SubclassDlgItem(kModePicture, this);
    m_logo.SubclassDlgItem(kLogo, this);
    m_logo.SetPlainMode(1);
    m_colours.SubclassDlgItem(kColour, this);
    m_colours.SetOwnerTable(this);
    m_colours.SetSourceFlag(0);
    m_colours.FillColours();
    // A start value only; each player page selects its own row's colour in FillPlayerPage.
    m_colours.SetCurrentColour(0);
    m_logo.StartAnimation(kLogoPeriodMs);

    auto* modes = static_cast<CComboBox*>(GetDlgItem(kMode));
    for (const SModeInfo& mode : kModes) modes->AddString(mode.text);
    modes->SetCurSel(eNormal);
    // Without choices offered the length is typed in.
    CheckRadioButton(kYear1, kYearTyped, m_yearChoiceCount > 0 ? kYear1 : kYearTyped);
    // m_years holds the first choice even before the game page is read.
    if (m_yearChoiceCount > 0) m_years = m_yearChoices[0];
    SetDlgItemInt(kPlayers, m_players);
    SetDlgItemInt(kObservers, m_observers);

    SetDlgItemText(kPlayersLabel, FormatText("&Players ( 0-%d):", m_maxPlayers));
    SetDlgItemText(kObserversLabel, FormatText("&Observers (0-%d):", kMaxObservers));
    SetDlgItemText(kCompanyLabel, "Company &Name:");
    SetDlgItemText(kColourLabel, "&Color:");
    for (int i = 0; i < m_yearChoiceCount; ++i)
        SetDlgItemText(kYearRadios[i], FormatText("%d year", m_yearChoices[static_cast<size_t>(i)]));

    for (const SLimit& limit : kLimits) static_cast<CEdit*>(GetDlgItem(limit.id))->LimitText(limit.chars);
    ShowPage();
    return TRUE;
}

// ---------------------------------------------------------------- pages

void CDlgInputSetting::Show(int id, bool shown) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CDlgInputSetting::ShowPage() {
    // Game and player controls are swapped as sets; UpdateMode then refines the game page by mode,
    // and FillPlayerPage loads the row.
    const bool game = m_page == kGamePage;
    for (int id : kGameControls) Show(id, game);
    for (int id : kPlayerControls) Show(id, !game);
    SetWindowText(game ? kGameTitle : kUserTitle);
    UpdateMode();
    if (!game) FillPlayerPage(m_page);
}

int CDlgInputSetting::ReadMode() {
    // No selection (-1) is clamped to normal play.
    const int mode = std::clamp(static_cast<CComboBox*>(GetDlgItem(kMode))->GetCurSel(), 0,
                                kModeCount - 1);
    m_network = mode != eNormal;
    m_host = mode == eHost;
    m_resume = mode == eResume;
    return mode;
}

void CDlgInputSetting::UpdateMode() {
    const int mode = ReadMode();
    m_picture.SetPicture(mode);
    SetDlgItemText(kModeText, ModeDescription(mode));
    if (!m_network) {
        m_observer = 0;
        CheckDlgButton(kObserverCheck, BST_UNCHECKED);
    }
    // Every mode change rewrites this field, so an address typed before switching modes is lost;
    // only the host sees its own.
    SetDlgItemText(kAddress, m_host ? m_ownAddress : "");

    const bool game = m_page == kGamePage;
    // Players and game length belong to whoever creates the game, which is normal play or the
    // host; a client or a resume joins an existing one.
    const bool players = !m_network || m_host;
    Show(kAddressLabel, game && m_network);
    Show(kAddress, game && m_network);
    Show(kPlayersLabel, game && players);
    Show(kPlayers, game && players);
    Show(kPasswordLabel, game && m_resume);
    Show(kPassword, game && m_resume);
    for (int id : {kObserversLabel, kObservers, kObserversMax}) Show(id, game && m_host);
    Show(kYearGroup, game && players);
    // Radios beyond the offered choices stay hidden; for example, with two choices kYear3 is
    // hidden.
    for (int i = 0; i < 3; ++i) Show(kYearRadios[i], game && players && i < m_yearChoiceCount);
    Show(kYearTyped, game && players);
    Show(kYears, game && players);
    Show(kObserverCheck, game && m_network && !m_resume);
    // A client or resume gets no player page from ReadGamePage, so its first OK finishes;
    // FillPlayerPage sets this text again on player pages.
    SetDlgItemText(IDOK, m_network && !m_host ? kFinish : kNext);
}

int CDlgInputSetting::LowestFreeColour() const {
    for (int colour = 0; colour < kMaxPlayers; ++colour)
        if (m_colourOwners[static_cast<size_t>(colour)] == -1) return colour;
    return -1;
}

void CDlgInputSetting::FillPlayerPage(int page) {
    CSettingPlayer& row = m_rows.at(static_cast<size_t>(page));
    SetDlgItemText(kCompanyName, row.companyName);
    SetDlgItemText(kPlayerName, row.playerName);
    // A row without a colour takes the lowest free one and claims it for this page; for example,
    // with colours 0 and 1 held, a new page takes 2.
    if (row.colour < 0) {
        // Never more pages than colours: one is always free.
        row.colour = LowestFreeColour();
        if (row.colour >= 0) m_colourOwners[static_cast<size_t>(row.colour)] = page;
    }
    m_colours.SetCurrentColour(std::max(row.colour, 0));
    const bool watching = m_network && m_observer;
    SetDlgItemText(kPlayerPrompt, watching ? "Please input observer's name."
                                           : FormatText("Decide company, player and color for player%d.", page + 1));
    SetDlgItemText(kPlayerLabel, watching ? "&Observer's Name:" : "&Player Name:");
    for (int id : {kCompanyLabel, kCompanyName, kColourLabel, kColour}) Show(id, !watching);
    const bool last = page == GetRowCount() - 1;
    // In local play every page but the last says Next; a network game has at most one page, so it
    // says Finish.
    SetDlgItemText(IDOK, !m_network && !last ? kNext : kFinish);
}

void CDlgInputSetting::SetRowCount(int count) {
    // The colours of the pages that go are free again.
    for (int& owner : m_colourOwners)
        if (owner >= count) owner = -1;
    // resize keeps the rows below count, so names on kept pages survive a change in the player
    // count.
    m_rows.resize(static_cast<size_t>(count));
}

// ---------------------------------------------------------------- checks

void CDlgInputSetting::Refuse(int id) {
    CWnd* control = GetDlgItem(id);
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    GotoDlgCtrl(control);
    MessageBeep(0);
}

bool CDlgInputSetting::ReadGamePage() {
    ReadMode();
    // GetCheckedRadioButton gives 0 when nothing in the range is checked, and years then stays 0.
    const int checked = GetCheckedRadioButton(kYear1, kYearTyped);
    int years = 0;
    const bool yearsShown = !m_network || m_host;
    if (checked == kYearTyped) {
        BOOL ok = FALSE;
        years = GetDlgItemInt(kYears, &ok, TRUE);
        // The 1..100 check applies only when the length is shown, so a client's hidden field is
        // never refused.
        if (yearsShown && (!ok || years < 1 || years > 100)) {
            Refuse(kYears);
            return false;
        }
    } else if (checked >= kYear1 && checked - kYear1 < m_yearChoiceCount) {
        years = m_yearChoices[static_cast<size_t>(checked - kYear1)];
    }
    std::string address;
    if (m_network) {
        address = GetDlgItemText(kAddress);
        if (address.empty()) {
            Refuse(kAddress);
            return false;
        }
    }
    const int observer = m_network && IsDlgButtonChecked(kObserverCheck) ? 1 : 0;
    // A client keeps the earlier count, since its field is hidden.
    int players = m_players;
    int pages = 0;
    if (yearsShown) {
        BOOL ok = FALSE;
        players = GetDlgItemInt(kPlayers, &ok, TRUE);
        // A host must play at least one company unless it only observes. For example, a host with
        // 0 players and the observer box clear is refused, while normal play allows 0.
        if (!ok || players < 0 || players > m_maxPlayers || (m_host && !observer && players < 1)) {
            Refuse(kPlayers);
            return false;
        }
        pages = m_network ? 1 : players;
    }
    int observers = 0;
    if (m_host) {
        BOOL ok = FALSE;
        observers = GetDlgItemInt(kObservers, &ok, TRUE);
        // A host that observes must allow at least one observer.
        if (!ok || observers < 0 || observers > kMaxObservers || (observers == 0 && observer)) {
            Refuse(kObservers);
            return false;
        }
    }
    std::string password;
    if (m_resume) {
        password = GetDlgItemText(kPassword);
        if (password.empty()) {
            Refuse(kPassword);
            return false;
        }
    }
    m_years = years;
    m_address = address;
    m_observer = observer;
    m_players = players;
    m_observers = observers;
    m_password = password;
    // A game of computer players only has no player page.
    if (yearsShown && players == 0 && !observer) pages = 0;
    // Resizing only on a change keeps the rows, names and colours when the player returns to the
    // game page with the same count.
    if (pages != GetRowCount()) SetRowCount(pages);
    return true;
}

bool CDlgInputSetting::ReadPlayerPage() {
    CSettingPlayer& row = m_rows.at(static_cast<size_t>(m_page));
    // The old colour is released before the new one is claimed, so picking the same or another
    // colour leaves one owner per colour. The claim comes before the name checks, so OnBack keeps
    // it even with a missing name.
    if (row.colour >= 0) m_colourOwners[static_cast<size_t>(row.colour)] = -1;
    if (m_network && m_observer) {
        row.colour = -1;
        row.companyName.clear();
    } else {
        // A list with no selection (-1) still gives colour 0 rather than an index outside the
        // owners table.
        row.colour = std::clamp(m_colours.GetCurrentColour(), 0, kMaxPlayers - 1);
        m_colourOwners[static_cast<size_t>(row.colour)] = m_page;
        const std::string company = GetDlgItemText(kCompanyName);
        if (company.empty()) {
            Refuse(kCompanyName);
            return false;
        }
        row.companyName = company;
    }
    const std::string player = GetDlgItemText(kPlayerName);
    if (player.empty()) {
        Refuse(kPlayerName);
        return false;
    }
    row.playerName = player;
    return true;
}

// ---------------------------------------------------------------- buttons

void CDlgInputSetting::OnOK() {
    const bool valid = m_page == kGamePage ? ReadGamePage() : ReadPlayerPage();
    if (!valid) return;
    // The game page's -1 becomes page 0. With 3 rows, OK on page 2 makes m_page 3 and ends the
    // dialog; with 0 rows, the game page's OK ends it at once.
    ++m_page;
    if (m_page >= GetRowCount()) {
        m_completed = 1;
        CDialog::OnOK();
        return;
    }
    ShowPage();
    FocusPage();
}

void CDlgInputSetting::OnBack() {
    if (m_page == kGamePage) return;
    // What was typed is kept as far as it goes; a missing name does not
    // stop the way back.
    ReadPlayerPage();
    --m_page;
    // Back from page 0 lands on -1, the game page.
    if (m_page < 0) m_page = kGamePage;
    ShowPage();
    FocusPage();
}

// A player page gives the keyboard to its first name, so that the name can
// be typed at once; the game page to "Next >", since "< Back", which had
// it, hides with the player pages.
void CDlgInputSetting::FocusPage() {
    int id = IDOK;
    if (m_page != kGamePage) id = m_network && m_observer ? kPlayerName : kCompanyName;
    GotoDlgCtrl(GetDlgItem(id));
}

void CDlgInputSetting::OnHelp() {
    CHelpPage::Open(kHelpPage);
}

BOOL CDlgInputSetting::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == static_cast<UINT>(kMode) && code == CBN_SELCHANGE) {
        UpdateMode();
        return TRUE;
    }
    // Years typed beside "Direct input ->" are a choice of it: a person
    // who types a length means that length.
    if (id == static_cast<UINT>(kYears) && code == EN_CHANGE && !GetDlgItemText(kYears).empty()) {
        CheckRadioButton(kYear1, kYearTyped, kYearTyped);
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case kBack:
                OnBack();
                return TRUE;
            case kHelp:
                OnHelp();
                return TRUE;
            case kObserverCheck:
                // The flag follows the box at once for the page texts; ReadGamePage still reads
                // the box again on OK.
                m_observer = IsDlgButtonChecked(kObserverCheck) ? 1 : 0;
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
