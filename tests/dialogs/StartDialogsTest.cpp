// The start choice and the map data file choice as a person meets them:
// the buttons, the keys, the saved game loaded, and the preview of the map
// files of the program folder, damaged ones included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dialogs/DialogBench.h"
#include "dialogs/DlgSelectMapFile.h"
#include "dialogs/InputStartDlg.h"
#include "dialogs/TranslatedPump.h"
#include "fakes/MapFileFixture.h"
#include "gallery/InMenuTask.h"
#include "model/MapDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/TextFormat.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/detail/WindowList.h"
#include "resources/SetUpIds.h"

namespace start_dialogs_test {

namespace {

namespace fs = std::filesystem;
using namespace dialog_script;

// Drives the start choice dialog and the map data file dialog with real keys, clicks and message
// pumping. IsOpen treats a dialog as open only while its window exists and it is not ending.
// StartDialogsTest records auto-answered message box texts and resets static state on teardown.
// The start tests build CInputStartDlg with a load callback, run a script from OnOpen, and check
// the initial focus, the chosen flag, the choice and how often loading was asked.
// MapFileChoiceTest builds a private program folder and checks previews, beeps, messages about
// damaged files and the unattended pick.
bool IsOpen(CDialog& d) {
    return d.IsWindow() && !d.IsEnding();
}

class StartDialogsTest : public DialogBench {
protected:
    void TearDown() override {
        // The recording script captures this, so it must be cleared before the fixture is
        // destroyed. The folder override must be cleared too, so that neither reaches later tests.
        CAutoAnswer::SetScript(nullptr);
        CProgramFolder::Override("");
        DialogBench::TearDown();
    }
    // Message boxes answered and recorded.
    void RecordBoxes() {
        // Boxes answer without waiting. The script keeps each box's text and passes back the
        // answer the box would have given.
        CAutoAnswer::Set(true);
        CAutoAnswer::SetScript([this](const std::string& text, int answer) {
            boxes.push_back(text);
            return answer;
        });
    }
    std::vector<std::string> boxes;
};

// ---------------------------------------------------------------- start choice

struct SStartCase {
    const char* name;
    // Keys and clicks; the load step answers `loads`.
    std::function<void(CInputStartDlg&)> script;
    // What the load callback returns each time the dialog asks for it.
    bool loads;
    // The expected IsChosen, GetChoice and number of load calls. In these cases choice 1 goes with
    // New Game and with no choice, and 0 with a game that loaded.
    int chosen, choice, loadAsked;
};

TEST_F(StartDialogsTest, TheStartChoiceAnswersItsButtonsAndKeys) {
    const SStartCase cases[] = {
        {"Escape ends it unchosen", [](CInputStartDlg& d) { PressKey(d, VK_ESCAPE); }, false, 0, 1,
         0},
        {"Enter before a choice does nothing",
         [](CInputStartDlg& d) {
             // Enter alone must leave the dialog open, after which Escape ends it unchosen.
             PressKey(d, VK_RETURN);
             PumpTranslated();
             EXPECT_TRUE(IsOpen(d));
             PressKey(d, VK_ESCAPE);
         },
         false, 0, 1, 0},
        {"New Game", [](CInputStartDlg& d) { Click(d.GetButton(0)); }, false, 1, 1, 0},
        {"Tab to New Game, Enter does nothing, Space presses it",
         [](CInputStartDlg& d) {
             // Tab moves the focus from Load Data, where it starts, to New Game.
             PressKey(d, VK_TAB);
             PumpTranslated();
             EXPECT_EQ(CWnd::GetFocus(), &d.GetButton(0));
             // Enter on the focused New Game still leaves the dialog open; the Space that follows
             // presses the button.
             PressKey(d, VK_RETURN);
             PumpTranslated();
             EXPECT_TRUE(IsOpen(d));
             PressKey(d, VK_SPACE);
         },
         false, 1, 1, 0},
        {"Space on the focused Load Data, the file dialog cancelled, then New Game",
         [](CInputStartDlg& d) {
             // Space presses Load Data, which starts with the focus. The callback returns false,
             // so the dialog stays open with both buttons enabled, and New Game then ends it after
             // one load call.
             PressKey(d, VK_SPACE);
             PumpTranslated();
             EXPECT_TRUE(IsOpen(d));
             EXPECT_TRUE(d.GetButton(0).IsWindowEnabled());
             EXPECT_TRUE(d.GetButton(1).IsWindowEnabled());
             Click(d.GetButton(0));
         },
         false, 1, 1, 1},
        {"Load Data of a game that loads", [](CInputStartDlg& d) { Click(d.GetButton(1)); }, true,
         1, 0, 1},
    };
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // asked counts the calls to the load callback, which answers with the case's loads value.
        CInputStartDlg start([&] {
            ++asked;
            return c.loads;
        });
        CWnd* focus = nullptr;
        // The focus is read before the script runs, so it records where the dialog put the focus
        // on opening; it must be Load Data, button 1.
        OnOpen([&](CDialog&) {
            focus = CWnd::GetFocus();
            c.script(start);
        });
        start.DoModal();
        EXPECT_EQ(focus, &start.GetButton(1));
        EXPECT_EQ(start.IsChosen(), c.chosen);
        EXPECT_EQ(start.GetChoice(), c.choice);
        EXPECT_EQ(asked, c.loadAsked);
    }
}

// The start window as at start-up, the focus on LOAD GAME: "l" presses it,
// and the Open dialog it opens gets only the name typed after it, which
// opens the game. The keys come together, as a busy program gets them; a
// look queued behind them ends whatever they left open (once the "l"
// stood in the name field, and "lgame.mqd" was not found).
TEST_F(StartDialogsTest, TheLetterThatOpensTheFileDialogIsNotTypedIntoIt) {
    {
        // A real game.mqd in the test folder, so that OFN_FILEMUSTEXIST accepts the typed name
        // "game".
        std::ofstream saved(folder + "game.mqd");
        saved << "saved";
    }
    std::string opened;
    CInputStartDlg start([&] {
        // The load callback opens a real Open dialog owned by the start dialog, starting in the
        // test folder. A file name is kept only when the Open dialog returns OK.
        CFileDialog open(TRUE, "mqd", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                         "Saved games (*.mqd)|*.mqd||", &start);
        open.m_ofn.lpstrInitialDir = folder;
        if (open.DoModal() != IDOK) return false;
        opened = open.GetFileName();
        return true;
    });
    std::vector<std::string> left;  // the dialogs the keys left open, innermost first
    // look ends every live dialog it finds, front first, and records each caption. An empty list
    // means the keys left nothing open.
    CInMenuTask look(
        [&] {
            for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
                auto* open = dynamic_cast<CDialog*>(top);
                if (!open || !open->IsWindow() || open->IsEnding()) continue;
                left.push_back(open->GetWindowText());
                open->EndDialog(IDCANCEL);
            }
        },
        false);
    CInMenuTask keys(
        [&] {
            // The 'L', "game" and Enter go in together. Then queues look behind them, so it runs
            // only after all of them are handled.
            CSyntheticInput::Key('L');
            CSyntheticInput::Type("game");
            CSyntheticInput::Key(VK_RETURN);
            CSyntheticInput::Then(look, CInMenuTask::kRun);
        },
        false);
    OnOpen([&](CDialog& d) {
        // Only the start dialog's opening sends the keys; the Open dialog opening later does not
        // send them again.
        if (&d == &start) keys.PostMessage(CInMenuTask::kRun);
    });
    start.DoModal();
    // Nothing left open, plus the name game.mqd, shows that the 'L' reached the start window and
    // did not reach the Open dialog's name field.
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_EQ(opened, "game.mqd");
    EXPECT_EQ(start.IsChosen(), 1);
    EXPECT_EQ(start.GetChoice(), 0);
}

// The start choice shows the mark animation on the plain ground.
TEST_F(StartDialogsTest, TheLogoShowsThePlainMarkAnimation) {
    CInputStartDlg start([] { return false; });
    OnOpen([&](CDialog&) {
        EXPECT_EQ(start.GetLogo().GetMarkMode(), 1);
        EXPECT_EQ(start.GetLogo().IsPlainMode(), 1);
        EXPECT_TRUE(start.GetLogo().IsAnimating());
        EXPECT_EQ(start.GetLogo().GetPeriod(), static_cast<UINT>(CInputStartDlg::kLogoPeriodMs));
        PressKey(start, VK_ESCAPE);
    });
    start.DoModal();
}

TEST_F(StartDialogsTest, LoadDataOpensASavedGameOfSimulate) {
    GameInProgress();
    const std::string saved = folder + "in-progress.mqd";
    int loaded = 0;
    CInputStartDlg start([&] {
        loaded = doc.LoadFile(saved);
        // A LoadFile result of -1 counts as loaded. Returning true makes the start choice end as a
        // loaded game, choice 0.
        return loaded == -1;
    });
    OnOpen([&](CDialog&) { Click(start.GetButton(1)); });
    start.DoModal();
    EXPECT_EQ(loaded, -1);
    EXPECT_EQ(start.IsChosen(), 1);
    EXPECT_EQ(start.GetChoice(), 0);
    EXPECT_GT(doc.CompanyCount(), 0);
}

TEST_F(StartDialogsTest, UnattendedTheStartChoiceTakesANewGame) {
    CAutoAnswer::Set(true);
    testing::internal::CaptureStderr();
    CInputStartDlg start([] { return true; });
    // Although the load callback would succeed, the unattended answer is New Game, choice 1, and
    // the log names the dialog and the button taken.
    EXPECT_EQ(start.DoModal(), IDOK);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.IsChosen(), 1);
    EXPECT_EQ(start.GetChoice(), 1);
    EXPECT_NE(log.find("[auto-answer] MERCAVO-START: Select one -> &New Game"), std::string::npos)
        << log;
}

// What Alt adds to a picture button: "" when nothing, else where the line
// under the caption's first letter lies, or what is wrong with it.
std::string CaptionLetterLine(CWnd& button, const std::vector<COLORREF>& before) {
    std::vector<COLORREF> after;
    int width = 0, height = 0;
    // before must hold as many pixels as the grab taken now, or the pixel-by-pixel comparison
    // below would be meaningless.
    if (!button.GrabPixels(after, width, height) || after.size() != before.size())
        return "no picture";
    const auto at = [&](const std::vector<COLORREF>& p, int x, int y) {
        return p[static_cast<size_t>(y * width + x)];
    };
    // The rectangle starts inverted, with left at width and right at -1, so the first changed
    // pixel sets it; a right still below 0 means nothing changed.
    CRect line(width, height, -1, -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(after, x, y) == at(before, x, y)) continue;
            // Any changed pixel not in the button text colour fails, so only a mark drawn in the
            // text colour counts as the line.
            if (at(after, x, y) != GetSysColor(COLOR_BTNTEXT)) return "not of the text's colour";
            line.SetRect(std::min<int>(line.left, x), std::min<int>(line.top, y),
                         std::max<int>(line.right, x + 1), std::max<int>(line.bottom, y + 1));
        }
    }
    if (line.right < 0) return "";
    // The caption just above the line, inside the edge and the focus frame.
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    int left = width, right = -1;
    // The caption is searched for in up to 12 rows above the line and 8 pixels in from each side;
    // any pixel not in the face colour counts as caption.
    for (int y = std::max(0, line.top - 12); y < line.top; ++y) {
        for (int x = 8; x < width - 8; ++x) {
            if (at(before, x, y) == face) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (right < 0) return "no caption above the line";
    if (std::abs(line.left - left) > 1) return "the line does not start under the caption";
    // The line may be at most a quarter of the caption's width. For a caption 80 pixels wide, a
    // 20-pixel line passes and a 21-pixel line fails.
    if (line.Width() * 4 > right - left + 1) return "the line is longer than a letter";
    return "under the first letter";
}

// The picture buttons show no letter until Alt is pressed, then each
// underlines its caption's first letter ("NEW GAME", "LOAD GAME"): the line
// is what Alt adds to the buttons as they were on the screen before it.
TEST_F(StartDialogsTest, AltUnderlinesTheFirstLetterOfEachCaption) {
    CInputStartDlg start([] { return false; });
    std::vector<COLORREF> before[2];
    std::vector<std::string> lines;
    CInMenuTask look(
        [&] {
            for (int i = 0; i < 2; ++i)
                lines.push_back(CaptionLetterLine(start.GetButton(i), before[i]));
            // look ends the dialog itself once both buttons have been measured.
            start.EndDialog(IDCANCEL);
        },
        false);
    CInMenuTask press(
        [&] {
            int width = 0, height = 0;
            // Both pictures are grabbed inside the same posted task, before Alt is sent, so before
            // shows the buttons with no letter line.
            for (int i = 0; i < 2; ++i) start.GetButton(i).GrabPixels(before[i], width, height);
            CSyntheticInput::Key(VK_MENU);
            CSyntheticInput::Then(look, CInMenuTask::kRun);
        },
        false);
    OnOpen([&](CDialog&) { press.PostMessage(CInMenuTask::kRun); });
    start.DoModal();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"under the first letter", "under the first letter"}));
}

// ---------------------------------------------------------------- map file choice

class MapFileChoiceTest : public StartDialogsTest {
protected:
    void SetUp() override {
        StartDialogsTest::SetUp();
        const fs::path authored = fs::path(CProgramFolder::Get()) / "ORIGINAL.MQM";
        // Without the authored map the test is skipped. Otherwise home receives a copy of it and a
        // three-area fixture, and the program folder points at home.
        if (!fs::exists(authored)) GTEST_SKIP() << "no authored map in the program folder";
        home = fs::path(folder) / "home";
        fs::create_directories(home);
        fs::copy_file(authored, home / "ORIGINAL.MQM");
        WriteBytes("Fixture.mqm", WriteFixtureMapFile(FixtureWithAreas(3)));
        CProgramFolder::Override(home.string());
    }
    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(home / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    CListBox& List(CDialog& d) { return *static_cast<CListBox*>(d.GetDlgItem(setup_ids::kFileList)); }
    // The lines of the preview after the file at index was picked.
    std::vector<std::string> Preview(CDlgSelectMapFile& select, CDialog& d, int index) {
        // The pump lets the dialog handle the pick and redraw its preview before the lines are
        // read.
        PickListItem(List(d), index);
        PumpTranslated();
        std::vector<std::string> lines;
        for (int line = 0; line < select.GetTextWnd().GetLineCount(); ++line)
            lines.push_back(select.GetTextWnd().GetLineText(line));
        return lines;
    }

    fs::path home;
};

TEST_F(MapFileChoiceTest, SelectingAFileListsItsAreas) {
    CMapDoc authored;
    {
        CFileStream file;
        ASSERT_TRUE(file.Open((home / "ORIGINAL.MQM").string(), CFileStream::modeRead));
        CArchive ar(file, CArchive::load);
        authored.SetMapFileMode(1);
        authored.Serialize(ar);
    }
    // The expected preview comes from the authored file itself: "Map:N", then each area as a
    // number padded to 3 characters and its name, so area 1 reads "   1." and the name.
    std::vector<std::string> expected = {FormatText("Map:%d", authored.GetAreaCount())};
    for (int a = 0; a < authored.GetAreaCount(); ++a)
        expected.push_back(FormatText(" %3d.%s", a + 1, authored.GetAreaName(a).c_str()));
    std::unique_ptr<CMapDoc> fixture = MakeFixtureMap(FixtureWithAreas(3));

    CDlgSelectMapFile select;
    select.SetFileNames({"Fixture.mqm", "ORIGINAL.MQM"});
    OnOpen([&](CDialog& d) {
        EXPECT_EQ(List(d).GetCount(), 2);
        // The dialog opens with no item selected.
        EXPECT_EQ(List(d).GetCurSel(), -1);
        const std::vector<std::string> fixtureLines = Preview(select, d, 0);
        ASSERT_EQ(fixtureLines.size(), 4u);
        EXPECT_EQ(fixtureLines[0], "Map:3");
        EXPECT_EQ(fixtureLines[1], "   1." + fixture->GetAreaName(0));
        EXPECT_EQ(Preview(select, d, 1), expected);
        // Enter with file 1 selected ends the dialog with GetChosen 1, and no message box appears
        // along the way.
        PressKey(d, VK_RETURN);
    });
    select.DoModal();
    EXPECT_EQ(select.GetChosen(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapFileChoiceTest, OkWithoutASelectionBeepsAndEscapeDoesNothing) {
    CDlgSelectMapFile select;
    select.SetFileNames({"Fixture.mqm", "ORIGINAL.MQM"});
    OnOpen([&](CDialog& d) {
        // OK with nothing selected keeps the dialog open and beeps once.
        Click(*d.GetDlgItem(IDOK));
        PumpTranslated();
        EXPECT_TRUE(IsOpen(d));
        EXPECT_EQ(Beeps(), 1);
        // Escape and WM_CLOSE both leave the dialog open, and the beep count stays at 1, so
        // neither of them beeps.
        PressKey(d, VK_ESCAPE);
        d.SendMessage(WM_CLOSE, 0, 0);
        PumpTranslated();
        EXPECT_TRUE(IsOpen(d));
        PickListItem(List(d), 0);
        Click(*d.GetDlgItem(IDOK));
    });
    select.DoModal();
    EXPECT_EQ(select.GetChosen(), 0);
    EXPECT_EQ(Beeps(), 1);
}

// A damaged file shows the first message with its full path and an empty
// preview; the game's own map is never touched by a preview.
TEST_F(MapFileChoiceTest, ADamagedFileShowsTheMessageAndLeavesTheGameAlone) {
    SmallGame(0);
    std::vector<uint8_t> badSum = WriteFixtureMapFile();
    // Alters the second-to-last byte, so the file no longer matches what was written.
    badSum[badSum.size() - 2] ^= 0x5A;
    WriteBytes("BadSum.mqm", badSum);
    // The head's area count (after the magic and three header values) 0:
    // the loader's own check refuses it.
    std::vector<uint8_t> noAreas = WriteFixtureMapFile();
    // The offset just past the magic and three 4-byte header values; the next four bytes are set
    // to 0.
    const size_t areaCount = CMapDoc::kMagicSize + 3 * 4;
    std::fill(noAreas.begin() + static_cast<std::ptrdiff_t>(areaCount),
              noAreas.begin() + static_cast<std::ptrdiff_t>(areaCount + 4), 0);
    WriteBytes("NoAreas.mqm", noAreas);
    // An empty file and a name with no file behind it must give the same message as the altered
    // ones.
    WriteBytes("Empty.mqm", {});
    // Serializes the game's map to bytes. Equal bytes before and after the previews show the
    // previews did not change the game's map.
    auto saved = [&] {
        CMemoryStream stream;
        {
            CArchive ar(stream, CArchive::store);
            doc.GetMap().Serialize(ar);
        }
        return stream.TakeBytes();
    };
    std::vector<uint8_t> before;
    ASSERT_NO_THROW(before = saved());
    RecordBoxes();
    const std::vector<std::string> names = {"BadSum.mqm", "NoAreas.mqm", "Empty.mqm",
                                            "Missing.mqm"};
    CDlgSelectMapFile select;
    select.SetFileNames(names);
    OnOpen([&](CDialog& d) {
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_TRUE(Preview(select, d, static_cast<int>(i)).empty());
            // Each pick adds exactly one box, whose text gives the file's full path under home,
            // and the dialog stays open.
            ASSERT_EQ(boxes.size(), i + 1);
            EXPECT_EQ(boxes[i], FormatText(CDlgSelectMapFile::kBadFileText,
                                           (home / names[i]).string().c_str()));
            EXPECT_TRUE(IsOpen(d));
        }
        // OK with the last, missing file still selected ends the dialog with GetChosen 3.
        Click(*d.GetDlgItem(IDOK));
    });
    select.DoModal();
    EXPECT_EQ(select.GetChosen(), 3);
    EXPECT_EQ(saved(), before);
}

TEST_F(MapFileChoiceTest, UnattendedTheFirstFileByNameIsTaken) {
    CAutoAnswer::Set(true);
    testing::internal::CaptureStderr();
    CDlgSelectMapFile select;
    // A.mqm sorts first among the three names and sits at index 2, which is what the unattended
    // answer takes and logs.
    select.SetFileNames({"b.mqm", "ORIGINAL.MQM", "A.mqm"});
    EXPECT_EQ(select.DoModal(), IDOK);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(select.GetChosen(), 2);
    EXPECT_NE(log.find("[auto-answer] Map Data File: Select Map Data File -> A.mqm"),
              std::string::npos)
        << log;
}

}  // namespace

}  // namespace start_dialogs_test
