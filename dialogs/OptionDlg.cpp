/*
 * Edits a set of options: the two map colours, the waiting time, the confirmation and the music
 * and effect switches, plus the music and sound file names and which file each scene or event
 * uses. The setters and getters copy these to and from bounds-checked members before and after the
 * modal run. OnInitDialog pushes the values into the controls. Each combo lists "-" followed by
 * the 1-based numbers of the named files, and the switches enable or disable their rows. Combo,
 * edit and slider changes are written to the members as they happen; file-name editing and the
 * reset rebuild the combos; OnOK copies the final control state back.
 */
#include "dialogs/OptionDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/SetBGMFileNameDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SliderCtrl.h"

namespace {

using namespace notice_ids;

template <typename T, size_t N>
bool InTable(const std::array<T, N>&, int i) {
    return i >= 0 && i < static_cast<int>(N);
}

// The slider's page step; the line step is 1.
constexpr int kPageSize = 9;

}  // namespace

COptionDlg::COptionDlg(CWnd* parent) : CBaseDialog(kTemplateId, parent) {}

// ---------------------------------------------------------------- values

void COptionDlg::SetMapColors(COLORREF top, COLORREF bottom) {
    m_top = top;
    m_bottom = bottom;
}

void COptionDlg::GetMapColors(COLORREF& top, COLORREF& bottom) const {
    top = m_top;
    bottom = m_bottom;
}

void COptionDlg::SetMusicFile(int file, const std::string& name) {
    if (InTable(m_musicFiles, file)) m_musicFiles[static_cast<size_t>(file)] = name;
}

std::string COptionDlg::GetMusicFile(int file) const {
    return InTable(m_musicFiles, file) ? m_musicFiles[static_cast<size_t>(file)] : "";
}

void COptionDlg::SetSceneMusic(int scene, int file) {
    if (InTable(m_sceneMusic, scene)) m_sceneMusic[static_cast<size_t>(scene)] = file;
}

int COptionDlg::GetSceneMusic(int scene) const {
    return InTable(m_sceneMusic, scene) ? m_sceneMusic[static_cast<size_t>(scene)] : -1;
}

void COptionDlg::SetSoundFile(int file, const std::string& name) {
    if (InTable(m_soundFiles, file)) m_soundFiles[static_cast<size_t>(file)] = name;
}

std::string COptionDlg::GetSoundFile(int file) const {
    return InTable(m_soundFiles, file) ? m_soundFiles[static_cast<size_t>(file)] : "";
}

void COptionDlg::SetEventSound(int event, int file) {
    if (InTable(m_eventSounds, event)) m_eventSounds[static_cast<size_t>(event)] = file;
}

int COptionDlg::GetEventSound(int event) const {
    return InTable(m_eventSounds, event) ? m_eventSounds[static_cast<size_t>(event)] : -1;
}

// ---------------------------------------------------------------- opening

BOOL COptionDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_swatch.SubclassDlgItem(kMapColour, this);
    m_swatch.SetColour(m_top);
    m_swatch2.SubclassDlgItem(kMapColour2, this);
    m_swatch2.SetColour(m_bottom);
    const int wait = m_waitTime;
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kWaitSlider))) {
        slider->SetRange(kMinWait, kMaxWait);
        slider->SetLineSize(1);
        slider->SetPageSize(kPageSize);
        slider->SetPos(wait);
    }
    SetDlgItemInt(kWaitEdit, wait, FALSE);
    CheckDlgButton(kConfirm, m_confirm ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGameMusic, m_gameMusic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kJudgeMusic, m_judgeMusic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kEffects, m_effects ? BST_CHECKED : BST_UNCHECKED);
    LoadMusicCombos();
    LoadSoundCombos();
    return TRUE;
}

// Item 0, "-", stands for no file. Each named file adds its 1-based number. Example: names {"a",
// "", "c"} with index 2 give items "-", "1", "3", and item 2 is selected. An index that is -1 or
// points at an empty name leaves "-" selected, and the index, passed by reference, is written back
// as -1.
void COptionDlg::FillCombo(int comboId, const std::string* names, int count, int& index) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
    if (!combo) return;
    combo->ResetContent();
    combo->AddString("-");
    int selected = 0;
    for (int file = 0; file < count; ++file) {
        if (names[file].empty()) continue;
        const int item = combo->AddString(std::to_string(file + 1));
        // The stored file itself, never another number that begins alike.
        if (file == index) selected = item;
    }
    combo->SetCurSel(selected);
    if (selected == 0) index = -1;
}

void COptionDlg::EnableRow(int labelId, int comboId, bool enable) {
    for (int id : {labelId, comboId})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

// Refilling also captures both music switches from the check boxes. The first kGameScenes rows
// follow the game switch and the rest follow the judge switch.
void COptionDlg::LoadMusicCombos() {
    for (int s = 0; s < kScenes; ++s)
        FillCombo(kSceneCombo + s, m_musicFiles.data(), kMusicFiles,
                  m_sceneMusic[static_cast<size_t>(s)]);
    m_gameMusic = IsDlgButtonChecked(kGameMusic) ? 1 : 0;
    m_judgeMusic = IsDlgButtonChecked(kJudgeMusic) ? 1 : 0;
    for (int s = 0; s < kScenes; ++s)
        EnableRow(kSceneLabel + s, kSceneCombo + s, s < kGameScenes ? m_gameMusic : m_judgeMusic);
}

void COptionDlg::LoadSoundCombos() {
    for (int e = 0; e < kEvents; ++e)
        FillCombo(kEventCombo + e, m_soundFiles.data(), kSoundFiles,
                  m_eventSounds[static_cast<size_t>(e)]);
    m_effects = IsDlgButtonChecked(kEffects) ? 1 : 0;
    for (int e = 0; e < kEvents; ++e) EnableRow(kEventLabel + e, kEventCombo + e, m_effects);
}

// Turns the item text back into a file index: "3" gives 2. "-" (item 0), no selection (-1) and a
// missing combo all give -1.
int COptionDlg::SelectedFile(int comboId) const {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
    const int item = combo ? combo->GetCurSel() : -1;
    if (item <= 0) return -1;
    // The items are our own numbers.
    return std::atoi(combo->GetLBText(item).c_str()) - 1;
}

// ---------------------------------------------------------------- changes

BOOL COptionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    // The scene and event combos use consecutive ids, so the offset from the first id is the slot;
    // a selection is stored at once.
    if (id >= kSceneCombo && id < kSceneCombo + kScenes && code == CBN_SELCHANGE) {
        m_sceneMusic[static_cast<size_t>(id - kSceneCombo)] = SelectedFile(id);
        return TRUE;
    }
    if (id >= kEventCombo && id < kEventCombo + kEvents && code == CBN_SELCHANGE) {
        m_eventSounds[static_cast<size_t>(id - kEventCombo)] = SelectedFile(id);
        return TRUE;
    }
    if (id == kWaitEdit && code == EN_CHANGE) {
        OnWaitEdited();
        return TRUE;
    }
    // A switch click reruns its loader, which rereads the switch, refills the combos and enables
    // or disables their rows.
    if (code == BN_CLICKED) {
        switch (id) {
            case kGameMusic:
            case kJudgeMusic:
                LoadMusicCombos();
                return TRUE;
            case kEffects:
                LoadSoundCombos();
                return TRUE;
            case kMusicFileButton:
                EditFileNames(SetBGMFileNameDlg::kMusic);
                return TRUE;
            case kSoundFileButton:
                EditFileNames(SetBGMFileNameDlg::kSounds);
                return TRUE;
            case kReset:
                ResetDefaults();
                return TRUE;
            default:
                break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// The edit's number moves the slider; the text itself stays as typed.
void COptionDlg::OnWaitEdited() {
    // Unreadable text leaves the value unchanged. A number outside kMinWait..kMaxWait is stored
    // and put on the slider as the nearest bound.
    BOOL read = FALSE;
    const int value = GetDlgItemInt(kWaitEdit, &read, FALSE);
    if (!read) return;
    m_waitTime = std::clamp(value, kMinWait, kMaxWait);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kWaitSlider)))
        slider->SetPos(m_waitTime);
}

void COptionDlg::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kWaitSlider));
    // Scroll messages from another bar go to the base; a message without a bar is taken as the
    // slider's.
    if (!slider || (scrollBar && scrollBar != slider)) {
        CBaseDialog::OnHScroll(code, pos, scrollBar);
        return;
    }
    // The end-of-track notification is skipped; the position is read on the others and echoed into
    // the edit.
    if (static_cast<int>(code) == TB_ENDTRACK) return;
    m_waitTime = slider->GetPos();
    SetDlgItemInt(kWaitEdit, m_waitTime, FALSE);
}

// The names are copied back only after IDOK. The reload then resets to -1 any choice whose file
// name was emptied.
void COptionDlg::EditFileNames(int kind) {
    const bool music = kind == SetBGMFileNameDlg::kMusic;
    std::string* names = music ? m_musicFiles.data() : m_soundFiles.data();
    const int count = music ? kMusicFiles : kSoundFiles;
    SetBGMFileNameDlg dialog(this);
    dialog.SetKind(kind);
    dialog.SetCount(count);
    for (int file = 0; file < count; ++file) dialog.SetName(file, names[file]);
    if (dialog.DoModal() != IDOK) return;
    for (int file = 0; file < count; ++file) names[file] = dialog.GetName(file);
    if (music) {
        LoadMusicCombos();
    } else {
        LoadSoundCombos();
    }
}

// The switches, the file names and the choices go back to their defaults;
// the waiting time, the colours and the confirmation stay.
void COptionDlg::ResetDefaults() {
    // Nothing changes unless the confirmation is answered OK.
    if (MessageBox(this, "Reset Default Value.", CMessageBox::GetApplicationName(), MB_OKCANCEL) !=
        IDOK)
        return;
    // A default-constructed CSoundOptions supplies the default names and choices. The switches are
    // checked before the reloads because those read the boxes.
    const CSoundOptions defaults;
    m_musicFiles = defaults.musicFiles;
    m_sceneMusic = defaults.musicIndex;
    m_soundFiles = defaults.soundFiles;
    m_eventSounds = defaults.effectIndex;
    for (int id : {kGameMusic, kJudgeMusic, kEffects}) CheckDlgButton(id, BST_CHECKED);
    LoadMusicCombos();
    LoadSoundCombos();
}

void COptionDlg::OnOK() {
    // The slider, the switches, the event choices and the swatches' colours are read into the
    // members before the base closes the box.
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(kWaitSlider)))
        m_waitTime = slider->GetPos();
    m_confirm = IsDlgButtonChecked(kConfirm) ? 1 : 0;
    m_gameMusic = IsDlgButtonChecked(kGameMusic) ? 1 : 0;
    m_effects = IsDlgButtonChecked(kEffects) ? 1 : 0;
    for (int e = 0; e < kEvents; ++e)
        m_eventSounds[static_cast<size_t>(e)] = SelectedFile(kEventCombo + e);
    m_top = m_swatch.GetColour();
    m_bottom = m_swatch2.GetColour();
    CBaseDialog::OnOK();
}
