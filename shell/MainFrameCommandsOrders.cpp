// The frame's order commands: each runs the player's order command of the
// same name, or its dialog; the construction choice, the salaries, the
// advertising cost and the options.

#include <algorithm>
#include <iterator>

#include "dialogs/DlgInputStructure.h"
#include "dialogs/InputPublicityDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/SetWageDlg.h"
#include "game/OrderCommands.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "platform/core/Profile.h"
#include "platform/ui/Styles.h"
#include "resources/MercavoIds.h"
#include "shell/CommandRules.h"
#include "shell/ConstructionChoice.h"
#include "shell/FrameSound.h"
#include "shell/MainFrame.h"
#include "views/MapDrawWnd.h"

using namespace mercavo_ids;

namespace {

// Pairs a menu id with a COrderCommands member that takes no arguments, so most order commands
// need only a line in the table.
struct SOrderEntry {
    UINT id;
    void (COrderCommands::*run)();
};

// RunOrderCommand searches this table linearly and the first matching id wins, so an id listed
// twice would reach only its first entry.
constexpr SOrderEntry kOrders[] = {
    {kPortfolio, &COrderCommands::DoRealEstatePortfolio},
    {kAcquireLand, &COrderCommands::DoAcquireLand},
    {kPurchaseStock, &COrderCommands::DoPurchaseStock},
    {kSellStock, &COrderCommands::DoSellStock},
    {kPurchaseTeam, &COrderCommands::DoPurchaseProTeam},
    {kSellTeam, &COrderCommands::DoSellProTeam},
    {kRecruitEmployees, &COrderCommands::DoRecruitEmployees},
    {kRecruitManagement, &COrderCommands::DoRecruitManagement},
    {kHeadhunting, &COrderCommands::DoHeadhunting},
    {kAbandonProject, &COrderCommands::DoAbandonProject},
    {kLayoff, &COrderCommands::DoLayoff},
    {kAdvertising, &COrderCommands::DoAdvertising},
    {kLoan, &COrderCommands::DoLoan},
    {kRepayLoan, &COrderCommands::DoRepayLoan},
    {kAdvice, &COrderCommands::DoAdvice},
    {kInvestment, &COrderCommands::DoInvestment},
    {kScore, &COrderCommands::DoShowScore},
    {kFinancialSupport, &COrderCommands::DoFinancialSupport},
    {kChangeHomeField, &COrderCommands::DoChangeHomeField},
};

// An index the dialog gives back for a table of n files: -1 (none) when
// it names none of them.
int FileIndex(int index, int n) {
    // With n = 4, an index of 3 stays 3, while 4 or -2 become -1.
    return index >= 0 && index < n ? index : -1;
}

}  // namespace

// A table entry is taken even when the turn is closed or no document is open; the command then
// runs nothing but still counts as handled.
bool CMainFrame::RunOrderCommand(UINT id) {
    const auto order = std::find_if(std::begin(kOrders), std::end(kOrders),
                                    [id](const SOrderEntry& e) { return e.id == id; });
    if (order != std::end(kOrders)) {
        // Calls the table's member through a pointer-to-member on the document's order commands.
        if (BeginPlayerCommand() && m_doc) (m_doc->GetCommands().*(order->run))();
        return true;
    }
    // These three commands run frame code with their own dialogs, not a COrderCommands member, so
    // they are outside the table.
    switch (id) {
        case kSalary:
            if (BeginPlayerCommand()) SetSalaries();
            return true;
        case kAdvertisingCost:
            if (BeginPlayerCommand()) AdjustAdvertisingCost();
            return true;
        case kOptions:
            if (BeginPlayerCommand()) EditOptions();
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- construction

void CMainFrame::ChooseConstruction(int modeBefore) {
    // Chosen again while its pick runs, the command only ends the pick.
    if (modeBefore == CCommandRules::kMapConstruction || !m_doc) return;
    const CEnterprise* company = m_doc->GetEnterprise(GetSeatCompany());
    if (!company) return;
    CDlgInputStructure dialog(this, m_doc);
    // The dialog's entries are filled from the map, the company and the area shown now.
    CConstructionChoice::Fill(dialog, m_doc->GetMap(), *company, GetShownArea());
    // On cancel no mode begins, and the pick ended by BeginPlayerCommand stays ended.
    if (dialog.DoModal() != IDOK) return;
    // Only an entry the company can build now is taken.
    const int type = dialog.GetSelectedStructure();
    bool buildable = false;
    // Every entry is checked, so a type that is missing or listed as not buildable starts nothing.
    for (int i = 0; i < dialog.GetEntryCount(); ++i) {
        const CDlgInputStructure::SEntry entry = dialog.GetEntry(i);
        if (entry.structureType == type && entry.buildable) buildable = true;
    }
    const CBD* chosen = m_doc->GetMap().GetStructureType(type);
    if (!buildable || !chosen) return;
    // Starts at 1 by 1 before GetSize is asked for the structure's footprint.
    int width = 1, height = 1;
    chosen->GetSize(width, height);
    // The slot keeps the chosen type for the pick; demolition puts -1 there instead.
    SetChangeFlag(kStructureSlot, type);
    BeginMapMode(CCommandRules::kMapConstruction);
    // The cursor takes the footprint: a 2 by 3 structure gives a 2 by 3 cursor.
    SetMapPickMode(1, width, height);
}

// ---------------------------------------------------------------- dialogs

void CMainFrame::SetSalaries() {
    const int own = GetSeatCompany();
    CEnterprise* company = m_doc ? m_doc->GetEnterprise(own) : nullptr;
    if (!company) return;
    CSetWageDlg dialog(this);
    // If the dialog cannot take the company, it is not shown.
    if (!dialog.SetCompany(m_doc, own)) return;
    dialog.SetFrameNotify(0);
    if (dialog.DoModal() != IDOK) return;
    // Row 0 is the employees' pay, row r the r-th director's salary.
    const int rows = std::min(company->GetDirectorCount() + 1, dialog.GetRowCount());
    for (int row = 0; row < rows; ++row) {
        // Each row gets the same fixed flag, the one the dialog returns.
        company->IssueDirectorSalary(row, dialog.GetSalary(row), dialog.GetFixedFlag(), 1);
    }
}

void CMainFrame::AdjustAdvertisingCost() {
    CEnterprise* company = m_doc ? m_doc->GetEnterprise(GetSeatCompany()) : nullptr;
    if (!company) return;
    CInputPublicityDlg dialog(this);
    // The dialog opens on the company's present cost; on cancel the cost stays unchanged.
    dialog.SetCost(company->GetAdvertisingCost());
    if (dialog.DoModal() != IDOK) return;
    company->IssueAdvertisingCost(dialog.GetCost(), 1);
}

// The map's background is drawn again in the colours the options chose.
void CMainFrame::TakeMapColors(const COptionDlg& dialog) {
    COLORREF top = 0, bottom = 0;
    dialog.GetMapColors(top, bottom);
    // The colours are kept in the options as ints, and EditOptions casts them back to COLORREF for
    // the next dialog.
    m_options.mapBkColor = static_cast<int>(top);
    m_options.mapBkColor2 = static_cast<int>(bottom);
    CMapDrawWnd* map = GetMapDrawWnd();
    if (!map || !map->IsWindow()) return;
    // The background is rebuilt before the repaint, so the repaint uses the new colours; without a
    // map window only the options change.
    map->BuildBackground();
    map->Invalidate();
}

void CMainFrame::EditOptions() {
    if (!m_doc) return;
    // Edits go through this reference: to the sound object's options when the frame has one, else
    // to the stored options' sound.
    CSoundOptions& sound = m_sound ? m_sound->Options() : m_options.sound;
    COptionDlg dialog(this);
    dialog.SetDocument(m_doc);
    dialog.SetMapColors(static_cast<COLORREF>(m_options.mapBkColor),
                        static_cast<COLORREF>(m_options.mapBkColor2));
    dialog.SetWaitTime(m_doc->GetWaitTime());
    dialog.SetConfirmFlag(m_doc->IsActivityReportOn());
    dialog.SetGameMusic(sound.music);
    dialog.SetJudgeMusic(m_options.judgeMusic);
    dialog.SetEffectSound(sound.effects);
    for (int i = 0; i < COptionDlg::kMusicFiles; ++i) dialog.SetMusicFile(i, sound.musicFiles[i]);
    for (int i = 0; i < COptionDlg::kScenes; ++i) dialog.SetSceneMusic(i, sound.musicIndex[i]);
    for (int i = 0; i < COptionDlg::kSoundFiles; ++i) dialog.SetSoundFile(i, sound.soundFiles[i]);
    for (int i = 0; i < COptionDlg::kEvents; ++i) dialog.SetEventSound(i, sound.effectIndex[i]);
    // On cancel nothing changes, not even the map colours.
    if (dialog.DoModal() != IDOK) return;

    TakeMapColors(dialog);
    // The wait time is clamped, so -3 becomes 0 and anything above the maximum becomes the
    // maximum; the same value goes to the document, the options and the profile.
    const int wait = std::clamp(dialog.GetWaitTime(), 0, CVDoc::kMaxWaitTime);
    m_doc->SetWaitTime(wait);
    m_options.waitTime = wait;
    GetProfile().WriteProfileInt(COptionData::kSection, "WaitTime", wait);
    m_doc->SetActivityReport(dialog.GetConfirmFlag());
    // The dialog's flags are stored as 0 or 1.
    sound.music = dialog.GetGameMusic() ? 1 : 0;
    m_options.judgeMusic = dialog.GetJudgeMusic() ? 1 : 0;
    sound.effects = dialog.GetEffectSound() ? 1 : 0;
    for (int i = 0; i < COptionDlg::kMusicFiles; ++i) sound.musicFiles[i] = dialog.GetMusicFile(i);
    for (int i = 0; i < COptionDlg::kScenes; ++i) {
        // A scene whose choice names no music file gets -1 (none).
        sound.musicIndex[i] = FileIndex(dialog.GetSceneMusic(i), COptionDlg::kMusicFiles);
    }
    for (int i = 0; i < COptionDlg::kSoundFiles; ++i) sound.soundFiles[i] = dialog.GetSoundFile(i);
    for (int i = 0; i < COptionDlg::kEvents; ++i) {
        sound.effectIndex[i] = FileIndex(dialog.GetEventSound(i), COptionDlg::kSoundFiles);
    }
    // The new music setting takes effect at once: operations music starts, or the music stops.
    if (sound.music) {
        PlayMusic(kOperationsMusic);
    } else {
        StopMusic(1);
    }
    // Marked as modified even when no option actually changed.
    m_doc->SetModifiedFlag(true);
}
