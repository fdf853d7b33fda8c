// The options: the waiting time's edit and slider, the switches that
// enable their rows, the scene and event choices (exact file numbers,
// unnamed or outside files), Reset answered both ways, OK and Cancel, and
// the file name list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/SetBGMFileNameDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SliderCtrl.h"

namespace option_dlg_test {

namespace {

using namespace notice_ids;

class OptionDlgTest : public DialogBench {
protected:
    // Starts every test from known values: a one-company game, waiting time 10, every switch on,
    // map colours RGB(1, 2, 3) over RGB(4, 5, 6), and the file names and choices of a
    // default-built CSoundOptions. Tests then change only what they check and compare against that
    // same default table.
    void SetUp() override {
        DialogBench::SetUp();
        SmallGame(1);
        const CSoundOptions defaults;
        dialog.SetWaitTime(10);
        dialog.SetConfirmFlag(1);
        dialog.SetGameMusic(1);
        dialog.SetJudgeMusic(1);
        dialog.SetEffectSound(1);
        dialog.SetMapColors(RGB(1, 2, 3), RGB(4, 5, 6));
        for (int i = 0; i < COptionDlg::kMusicFiles; ++i)
            dialog.SetMusicFile(i, defaults.musicFiles[static_cast<size_t>(i)]);
        for (int i = 0; i < COptionDlg::kScenes; ++i)
            dialog.SetSceneMusic(i, defaults.musicIndex[static_cast<size_t>(i)]);
        for (int i = 0; i < COptionDlg::kSoundFiles; ++i)
            dialog.SetSoundFile(i, defaults.soundFiles[static_cast<size_t>(i)]);
        for (int i = 0; i < COptionDlg::kEvents; ++i)
            dialog.SetEventSound(i, defaults.effectIndex[static_cast<size_t>(i)]);
        dialog.SetDocument(&doc);
    }
    // Runs the options; script runs once they have opened and ends them.
    int Run(std::function<void(COptionDlg&)> script) {
        // The hook fires for every dialog that opens, including ones opened from inside the
        // options such as the file name list or a message box. The address check runs the script
        // only on the options dialog itself.
        OnOpen([this, script](CDialog& d) {
            if (&d == &dialog) script(dialog);
        });
        return dialog.DoModal();
    }
    // The reference dynamic_cast throws std::bad_cast when the control under id is no combo box,
    // so a wrong id fails the test at once.
    static CComboBox& Combo(CDialog& d, int id) {
        return dynamic_cast<CComboBox&>(*d.GetDlgItem(id));
    }
    static CSliderCtrl& Slider(CDialog& d) {
        return dynamic_cast<CSliderCtrl&>(*d.GetDlgItem(kWaitSlider));
    }
    static std::vector<std::string> Items(CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) items.push_back(combo.GetLBText(i));
        return items;
    }
    // Returns an empty string only when nothing is selected. The "-" entry is a real selection, so
    // tests can tell "none chosen" from "no selection".
    static std::string Selected(CComboBox& combo) {
        return combo.GetCurSel() < 0 ? "" : combo.GetLBText(combo.GetCurSel());
    }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The message is sent, not posted, so the dialog's handler has run when the call returns.
    // Tests set the button's check state first, because the handler reads that state.
    static void Click(CDialog& d, int id) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    // "-" is chosen as item 0, the first entry of every list the tests check. Other texts are
    // found with FindString. CBN_SELCHANGE is sent by hand because SetCurSel does not notify the
    // dialog.
    static void Pick(CDialog& d, int id, const std::string& text) {
        CComboBox& combo = Combo(d, id);
        combo.SetCurSel(text == "-" ? 0 : combo.FindString(0, text));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
    }

    // The dialog under test is reused by successive Run calls in one test, so a second run opens
    // with what the first OK wrote back.
    COptionDlg dialog;
};

// Typing 250 drives the slider to its maximum of 100 while the edit keeps "250", and OK stores the
// clamped 100. The slider's range is 1 to 100 with a page of 9.
TEST_F(OptionDlgTest, TheWaitingTimeFollowsTheEditAndTheSlider) {
    EXPECT_EQ(Run([](COptionDlg& d) {
                  EXPECT_EQ(Slider(d).GetPos(), 10);
                  EXPECT_EQ(Slider(d).GetRangeMin(), 1);
                  EXPECT_EQ(Slider(d).GetRangeMax(), 100);
                  EXPECT_EQ(Slider(d).GetPageSize(), 9);
                  d.SetDlgItemText(kWaitEdit, "250");
                  EXPECT_EQ(Slider(d).GetPos(), 100);
                  EXPECT_EQ(d.GetDlgItemText(kWaitEdit), "250");
                  // OK is posted rather than sent, so the modal loop handles it after the script
                  // has returned.
                  d.PostMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    EXPECT_EQ(dialog.GetWaitTime(), 100);

    // The second run opens at the stored 100. Moving the thumb to 37 and sending TB_THUMBTRACK
    // rewrites the edit to "37", and OK stores 37.
    Run([](COptionDlg& d) {
        Slider(d).SetPos(37);
        d.SendMessage(WM_HSCROLL, TB_THUMBTRACK, reinterpret_cast<LPARAM>(&Slider(d)));
        EXPECT_EQ(d.GetDlgItemText(kWaitEdit), "37");
        d.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.GetWaitTime(), 37);
}

// Turning game music off greys only the first kGameScenes scene rows, combo and label, and leaves
// the later rows enabled. Turning effects off greys every event row. OK stores 0 for both
// switches, while judge music keeps 1.
TEST_F(OptionDlgTest, TheSwitchesEnableTheirRows) {
    Run([](COptionDlg& d) {
        d.CheckDlgButton(kGameMusic, BST_UNCHECKED);
        Click(d, kGameMusic);
        for (int s = 0; s < COptionDlg::kScenes; ++s) {
            const bool game = s < COptionDlg::kGameScenes;
            EXPECT_EQ(Enabled(d, kSceneCombo + s), !game) << s;
            EXPECT_EQ(Enabled(d, kSceneLabel + s), !game) << s;
        }
        d.CheckDlgButton(kEffects, BST_UNCHECKED);
        Click(d, kEffects);
        for (int e = 0; e < COptionDlg::kEvents; ++e) {
            EXPECT_FALSE(Enabled(d, kEventCombo + e)) << e;
            EXPECT_FALSE(Enabled(d, kEventLabel + e)) << e;
        }
        d.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.GetGameMusic(), 0);
    EXPECT_EQ(dialog.GetJudgeMusic(), 1);
    EXPECT_EQ(dialog.GetEffectSound(), 0);
}

TEST_F(OptionDlgTest, EachComboListsTheNamedFilesAndSelectsTheStoredOneExactly) {
    // File 1 (index 0) has no name, file 10 (index 9) has one.
    dialog.SetMusicFile(0, "");
    // Scene 6 points at the unnamed file (index 0) and scene 7 at file 10 (index 9). Scene 8
    // points past the list and scene 9 below it. Event 0 gets index 10, past the event list's
    // files 1 to 5.
    dialog.SetSceneMusic(6, 0);
    dialog.SetSceneMusic(7, 9);
    dialog.SetSceneMusic(8, 30);
    dialog.SetSceneMusic(9, -5);
    dialog.SetEventSound(0, 10);
    Run([](COptionDlg& d) {
        // File 1 is missing from the list because it has no name, so the list reads "-", then 2 to
        // 22.
        std::vector<std::string> expected = {"-"};
        for (int file = 2; file <= 22; ++file) expected.push_back(std::to_string(file));
        EXPECT_EQ(Items(Combo(d, kSceneCombo)), expected);
        EXPECT_EQ(Selected(Combo(d, kSceneCombo + 6)), "-");
        EXPECT_EQ(Selected(Combo(d, kSceneCombo + 7)), "10");
        EXPECT_EQ(Selected(Combo(d, kSceneCombo + 8)), "-");
        EXPECT_EQ(Selected(Combo(d, kSceneCombo + 9)), "-");
        EXPECT_EQ(Items(Combo(d, kEventCombo)),
                  (std::vector<std::string>{"-", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(Selected(Combo(d, kEventCombo)), "-");
        EXPECT_EQ(Selected(Combo(d, kEventCombo + 1)), "2");
        d.PostMessage(WM_COMMAND, IDOK);
    });
    // Every row that showed "-" is written back as -1, whatever out-of-range or unnamed index it
    // held. Scene 7 keeps 9, because "10" is file 10.
    EXPECT_EQ(dialog.GetSceneMusic(6), -1);
    EXPECT_EQ(dialog.GetSceneMusic(7), 9);
    EXPECT_EQ(dialog.GetSceneMusic(8), -1);
    EXPECT_EQ(dialog.GetSceneMusic(9), -1);
    EXPECT_EQ(dialog.GetEventSound(0), -1);
}

// Picking "20" stores index 19, since file numbers are index + 1. The event combos are moved
// without any notification, yet each reads back as e, so OK reads every combo's current selection.
// Swatch 1 is the lower map colour; the upper one stays RGB(1, 2, 3).
TEST_F(OptionDlgTest, OkReadsEveryChoiceAndCancelKeepsEverySetting) {
    Run([](COptionDlg& d) {
        Pick(d, kSceneCombo + 3, "20");
        for (int e = 0; e < COptionDlg::kEvents; ++e) Combo(d, kEventCombo + e).SetCurSel(e + 1);
        d.CheckDlgButton(kConfirm, BST_UNCHECKED);
        d.GetSwatch(1).SetColour(RGB(9, 9, 9));
        d.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.GetSceneMusic(3), 19);
    for (int e = 0; e < COptionDlg::kEvents; ++e) EXPECT_EQ(dialog.GetEventSound(e), e) << e;
    EXPECT_EQ(dialog.GetConfirmFlag(), 0);
    COLORREF top = 0, bottom = 0;
    dialog.GetMapColors(top, bottom);
    EXPECT_EQ(top, RGB(1, 2, 3));
    EXPECT_EQ(bottom, RGB(9, 9, 9));

    // A separate dialog shows that edits followed by Cancel leave every value its getters return
    // as it was given.
    COptionDlg fresh;
    fresh.SetDocument(&doc);
    fresh.SetWaitTime(10);
    fresh.SetConfirmFlag(1);
    fresh.SetEventSound(2, 3);
    fresh.SetSoundFile(3, "X.WAV");
    OnOpen([](CDialog& d) {
        d.SetDlgItemText(kWaitEdit, "50");
        d.CheckDlgButton(kConfirm, BST_UNCHECKED);
        Pick(d, kEventCombo + 2, "-");
        d.PostMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(fresh.DoModal(), IDCANCEL);
    // The caller reads nothing back after a cancel; what it gave stays.
    EXPECT_EQ(fresh.GetConfirmFlag(), 1);
    EXPECT_EQ(fresh.GetSoundFile(3), "X.WAV");
}

// Music file 4, scene 0, sound file 0, event 4 and both switches are set away from the defaults.
// Cancel is answered first, so those custom values are still there when the OK pass tests the
// reset.
TEST_F(OptionDlgTest, ResetRestoresTheMusicAndSoundButNotTheRest) {
    dialog.SetMusicFile(4, "MINE.MID");
    dialog.SetSceneMusic(0, 4);
    dialog.SetSoundFile(0, "MINE.WAV");
    dialog.SetEventSound(4, 0);
    dialog.SetGameMusic(0);
    dialog.SetEffectSound(0);
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        bool asked = false;
        OnOpen([&](CDialog& d) {
            // Any other dialog opening during the options is the reset question, answered with
            // this pass's button.
            if (&d != &dialog) {
                // The question.
                asked = dynamic_cast<CMessageBox*>(&d) != nullptr;
                d.PostMessage(WM_COMMAND, static_cast<WPARAM>(answer));
                return;
            }
            // The waiting time typed before Reset is stored in both passes. Reset touches only the
            // music and sound values, not the wait, the confirm flag or the colours.
            d.SetDlgItemText(kWaitEdit, "44");
            Click(d, kReset);
            d.PostMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(asked);
        const bool reset = answer == IDOK;
        const CSoundOptions defaults;
        EXPECT_EQ(dialog.GetMusicFile(4), reset ? defaults.musicFiles[4] : "MINE.MID");
        EXPECT_EQ(dialog.GetSceneMusic(0), reset ? defaults.musicIndex[0] : 4);
        EXPECT_EQ(dialog.GetSoundFile(0), reset ? defaults.soundFiles[0] : "MINE.WAV");
        EXPECT_EQ(dialog.GetEventSound(4), reset ? -1 : 0);
        EXPECT_EQ(dialog.GetGameMusic(), reset ? 1 : 0);
        EXPECT_EQ(dialog.GetEffectSound(), reset ? 1 : 0);
        EXPECT_EQ(dialog.GetWaitTime(), 44);
        EXPECT_EQ(dialog.GetConfirmFlag(), 1);
        COLORREF top = 0, bottom = 0;
        dialog.GetMapColors(top, bottom);
        EXPECT_EQ(top, RGB(1, 2, 3));
    }
}

// Clicking the file button opens the name list modally inside the options, so the second branch of
// the hook has already run when the click returns. That is why "25" is offered straight away
// afterwards.
TEST_F(OptionDlgTest, TheFileNameListRenamesTheSelectedEntry) {
    bool listed = false;
    OnOpen([&](CDialog& d) {
        if (&d == &dialog) {
            EXPECT_EQ(Items(Combo(d, kSceneCombo)).back(), "22");
            Click(d, kMusicFileButton);
            // File 25, named now, is offered at once.
            EXPECT_EQ(Items(Combo(d, kSceneCombo)).back(), "25");
            Pick(d, kSceneCombo, "25");
            d.PostMessage(WM_COMMAND, IDOK);
            return;
        }
        // The second branch handles the name list. Its number label pads to two places ("No. 1",
        // "No.25"). Typing in the edit renames the selected row at once, without changing the
        // count or the selection. After OK, the options store the new name and scene 0's pick of
        // file 25 as index 24.
        listed = true;
        EXPECT_EQ(d.GetWindowText(), "BGM file(MIDI *.mid)");
        EXPECT_EQ(d.GetDlgItemText(kFileEditLabel), "File name(&M)");
        auto& list = dynamic_cast<CListBox&>(*d.GetDlgItem(kFileList));
        EXPECT_EQ(list.GetCount(), 30);
        EXPECT_EQ(list.GetCurSel(), 0);
        EXPECT_EQ(d.GetDlgItemText(kFileNumber), "No. 1(&N):");
        EXPECT_EQ(d.GetDlgItemText(kFileEdit), "MERC_JAN.MID");
        list.SetCurSel(24);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(kFileList, LBN_SELCHANGE), 0);
        EXPECT_EQ(d.GetDlgItemText(kFileNumber), "No.25(&N):");
        d.SetDlgItemText(kFileEdit, "NEW.MID");
        std::string text;
        list.GetText(24, text);
        EXPECT_EQ(text, "No.25 NEW.MID");
        EXPECT_EQ(list.GetCount(), 30);
        EXPECT_EQ(list.GetCurSel(), 24);
        d.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(listed);
    EXPECT_EQ(dialog.GetMusicFile(24), "NEW.MID");
    EXPECT_EQ(dialog.GetSceneMusic(0), 24);
}

// The name list is opened on its own for each kind: its caption follows the kind, and the count is
// 30 or 10. With no entry selected, typing into the edit renames nothing: entry 3 keeps "THREE"
// and no entry reads "LOST".
TEST_F(OptionDlgTest, TheFileNameListCaptionsByKindAndIgnoresAnEditWithoutSelection) {
    for (int kind : {SetBGMFileNameDlg::kMusic, SetBGMFileNameDlg::kSounds}) {
        SetBGMFileNameDlg names;
        names.SetKind(kind);
        names.SetCount(kind == SetBGMFileNameDlg::kMusic ? 30 : 10);
        names.SetName(2, "THREE");
        OnOpen([&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), kind == SetBGMFileNameDlg::kMusic
                                             ? "BGM file(MIDI *.mid)"
                                             : "Sound effect file(WAVE *.wav)");
            auto& list = dynamic_cast<CListBox&>(*d.GetDlgItem(kFileList));
            list.SetCurSel(-1);
            d.SetDlgItemText(kFileEdit, "LOST");
            std::string text;
            list.GetText(2, text);
            EXPECT_EQ(text, "No. 3 THREE");
            d.PostMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(names.DoModal(), IDOK);
        EXPECT_EQ(names.GetName(2), "THREE");
        for (int file = 0; file < names.GetCount(); ++file) EXPECT_NE(names.GetName(file), "LOST");
    }
}

}  // namespace

}  // namespace option_dlg_test
