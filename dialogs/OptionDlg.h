#pragma once
// "Option": the player's preferences: the two map background colours, the
// waiting time between automatic steps (an edit and a slider of 1..100),
// the confirmation after a director's completed activity, music for the
// game and for the evaluation with the music file of each of 22 scenes,
// sound effects with the wave file of each of 5 events, and the file name
// lists themselves. The options command copies the settings in before
// DoModal and out after IDOK; the dialog writes no profile entry.

#include <array>
#include <string>

#include "dialogs/BaseDialog.h"
#include "model/SoundOptions.h"
#include "resources/NoticeIds.h"
#include "views/ColorRect.h"

class COptionDlg : public CBaseDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kOptionDialog;
    static constexpr int kMusicFiles = CSoundOptions::kMusicFiles;
    static constexpr int kScenes = CSoundOptions::kSituations;
    static constexpr int kSoundFiles = CSoundOptions::kSoundFiles;
    static constexpr int kEvents = CSoundOptions::kEffects;
    // Scenes 0..17 follow the game music switch, 18..21 the evaluation's.
    static constexpr int kGameScenes = 18;
    static constexpr int kMinWait = 1;
    static constexpr int kMaxWait = 100;

    explicit COptionDlg(CWnd* parent = nullptr);

    void SetWaitTime(int value) { m_waitTime = value; }
    int GetWaitTime() const { return m_waitTime; }
    void SetConfirmFlag(int flag) { m_confirm = flag; }
    int GetConfirmFlag() const { return m_confirm; }
    void SetGameMusic(int flag) { m_gameMusic = flag; }
    int GetGameMusic() const { return m_gameMusic; }
    void SetJudgeMusic(int flag) { m_judgeMusic = flag; }
    int GetJudgeMusic() const { return m_judgeMusic; }
    void SetEffectSound(int flag) { m_effects = flag; }
    int GetEffectSound() const { return m_effects; }
    // The map background colours, top and bottom.
    void SetMapColors(COLORREF top, COLORREF bottom);
    void GetMapColors(COLORREF& top, COLORREF& bottom) const;

    // Numbers outside the tables are ignored (getters: "" and -1). File
    // numbers are 0-based; -1 is none.
    void SetMusicFile(int file, const std::string& name);
    std::string GetMusicFile(int file) const;
    void SetSceneMusic(int scene, int file);
    int GetSceneMusic(int scene) const;
    void SetSoundFile(int file, const std::string& name);
    std::string GetSoundFile(int file) const;
    void SetEventSound(int event, int file);
    int GetEventSound(int event) const;

    CColorRect& GetSwatch(int i) { return i == 0 ? m_swatch : m_swatch2; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnOK() override;

private:
    void LoadMusicCombos();
    void LoadSoundCombos();
    // Fills a combo with "-" and the numbers of the named files, and
    // selects the stored file; a file that has no item shows "-" and the
    // index becomes -1.
    void FillCombo(int comboId, const std::string* names, int count, int& index);
    // The file of a combo's selection: its number - 1, -1 for "-" or none.
    int SelectedFile(int comboId) const;
    void EnableRow(int labelId, int comboId, bool enable);
    void OnWaitEdited();
    void EditFileNames(int kind);
    void ResetDefaults();

    COLORREF m_top = RGB(255, 255, 255);
    COLORREF m_bottom = RGB(63, 63, 63);
    CColorRect m_swatch;
    CColorRect m_swatch2;
    int m_waitTime = 0;
    int m_confirm = 0;
    int m_gameMusic = 0;
    int m_judgeMusic = 0;
    int m_effects = 0;
    std::array<std::string, kMusicFiles> m_musicFiles{};
    std::array<int, kScenes> m_sceneMusic{};
    std::array<std::string, kSoundFiles> m_soundFiles{};
    std::array<int, kEvents> m_eventSounds{};
};
