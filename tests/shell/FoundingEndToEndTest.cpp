// A new game of one person from the start dialog to the second month: the
// set-up with the authored map chosen beside another, Space in both
// introductions, the founding schedule edited with the mouse and the
// keyboard, the founding weeks, the first month and its End Operations.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TurnDriverFixture.h"
#include "dialogs/DialogHost.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/ExplainWnd.h"
#include "dialogs/MyMessageDlg.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleItem.h"
#include "dialogs/ShowEPWnd.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"
#include "platform/core/Profile.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/KeyState.h"
#include "resources/MercavoIds.h"
#include "shell/VView.h"

namespace {

namespace fs = std::filesystem;

// A person's keyboard: a key arrives when the loop takes the message
// posted for it, as the window system's input arrives while a wait pumps.
// The key is then down-and-up in the key state, and onKey names the window
// its messages go to (none: nothing is posted).
class CKeyboardWnd : public CWnd {
public:
    static constexpr UINT WM_KEY_ARRIVES = WM_USER + 0x7F30;
    std::function<CWnd*(int)> onKey;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_KEY_ARRIVES) return CWnd::WindowProc(message, wParam, lParam);
        const int vk = static_cast<int>(wParam);
        CKeyState::Press(vk);
        CKeyState::Release(vk);
        if (CWnd* target = onKey ? onKey(vk) : nullptr) {
            target->PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
            target->PostMessage(WM_KEYUP, static_cast<WPARAM>(vk), 1);
        }
        return 0;
    }
};

// The areas of a map data file; empty when it does not load.
std::vector<std::string> AreaNamesOf(const fs::path& path) {
    CMapDoc map;
    try {
        CFileStream file;
        if (!file.Open(path.string(), CFileStream::modeRead)) return {};
        CArchive ar(file, CArchive::load);
        map.SetMapFileMode(1);
        map.Serialize(ar);
    } catch (...) {
        return {};
    }
    std::vector<std::string> names;
    for (int a = 0; a < map.GetAreaCount(); ++a) names.push_back(map.GetAreaName(a));
    return names;
}

std::vector<std::string> AreaNamesOf(const CMapDoc& map) {
    std::vector<std::string> names;
    for (int a = 0; a < map.GetAreaCount(); ++a) names.push_back(map.GetAreaName(a));
    return names;
}

class FoundingEndToEndTest : public TurnDriverTest {
protected:
    void TearDown() override {
        CMyMessageDlg::SetModalHook(nullptr);
        if (keyboard.IsWindow()) keyboard.DestroyWindow();
        TurnDriverTest::TearDown();
    }
    CEstablishWnd* FoundingWindow() {
        return dynamic_cast<CEstablishWnd*>(frame->GetDlgItem(CEstablishWnd::kChildId));
    }
    // A new game of one person at this machine, nothing answered for him,
    // up to the founding window he edits: the company list's OK taken by
    // Return (it has the keyboard: "Hit "OK" to continue."), and the
    // introduction over.
    void OpenTheFoundingOfOnePerson() {
        CAutoAnswer::Set(false);
        PlayAtThisMachine(1);
        Start();
        Run();
        auto* list = dynamic_cast<CShowEPWnd*>(dialog_script::FindTopWindow(CShowEPWnd::kTitle));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(CWnd::GetFocus(), &list->GetOkButton());
        dialog_script::PressKey(*list, VK_RETURN);
        dialog_script::TakeKeys();
        Run();
        for (int guard = 0; guard < 100 && FoundingWindow() && !FoundingWindow()->IsWindowEnabled();
             ++guard)
            Run();
    }
    // Drags the card onto the week's row: pressed on the card, released
    // over the row (the card holds the capture).
    static void DragCard(CScheduleItem& card, CWnd& row) {
        CRect cardRect, rowRect;
        card.GetClientRect(&cardRect);
        row.GetClientRect(&rowRect);
        CPoint target(rowRect.Width() / 2, rowRect.Height() / 2);
        row.ClientToScreen(&target);
        card.ScreenToClient(&target);
        const CPoint centre(cardRect.Width() / 2, cardRect.Height() / 2);
        card.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        card.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    }
    // The program folder holds two maps: the authored one of the build
    // (with its persons) as ORIGINAL.MQM, and the small fixture map as
    // FIXTURE.MQM. The person chooses the authored map.
    void TwoMapsTheAuthoredChosen() {
        const fs::path authored = buildFolder / "ORIGINAL.MQM";
        const fs::path persons = buildFolder / "ORIGINAL.MQP";
        if (!fs::exists(authored) || !fs::exists(persons))
            GTEST_SKIP() << "no authored data files in " << buildFolder;
        fs::rename(home / "ORIGINAL.MQM", home / "FIXTURE.MQM");
        fs::copy_file(authored, home / "ORIGINAL.MQM");
        fs::copy_file(persons, home / "ORIGINAL.MQP", fs::copy_options::overwrite_existing);
        mapChoice = "ORIGINAL.MQM";
    }

    // Space for each introduction: pressed once its typing has begun (the
    // first typing sound), so that it arrives in one of the pauses between
    // the lines. What each introduction (by its title) typed and whether
    // it was on screen when Space arrived are noted.
    struct SIntro {
        int typed = 0;
        bool keyed = false;
        bool shownAtKey = false;
    };
    void PressSpaceInTheIntroductions() {
        ASSERT_TRUE(keyboard.CreateEx(0, "VELM_NormalWindow", "", WS_CHILD, CRect(0, 0, 1, 1),
                                      frame, 0));
        // Space goes to the introduction in front of the person.
        keyboard.onKey = [this](int) -> CWnd* {
            CExplainWnd* intro = frame->GetExplainWnd();
            if (!intro || !intro->IsWindowVisible()) return nullptr;
            intros[intro->GetWindowText()].shownAtKey = true;
            return intro;
        };
        frame->SetCallTrace([this](const std::string& call, int value) {
            CExplainWnd* intro = frame->GetExplainWnd();
            // The founding plays the same sound for its own texts.
            if (call != "effect" || value != CExplainWnd::kTypingEffect || !intro ||
                !intro->IsWindowVisible())
                return;
            SIntro& shown = intros[intro->GetWindowText()];
            ++shown.typed;
            if (shown.keyed) return;
            shown.keyed = true;
            keyboard.PostMessage(CKeyboardWnd::WM_KEY_ARRIVES, VK_SPACE, 0);
        });
    }
    // The lines of the part that are typed with a sound.
    static int SoundedLines(int part) {
        const std::vector<std::string> lines = CExplainWnd::PartLines(part);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const std::string& l) { return l.size() >= 2; }));
    }
    // Space ended the part's typing: it arrived while the part was on
    // screen, the typing sounds stopped there, every line was shown at once
    // and the window closed (`lines` and `shownAfter`: what the window held
    // when the part was over, and whether it was still on screen).
    void ExpectSkippedBySpace(int part, const std::vector<std::string>& lines, bool shownAfter) {
        SCOPED_TRACE(part);
        const SIntro& shown = intros[CExplainWnd::kTitles[part]];
        EXPECT_TRUE(shown.keyed);
        EXPECT_TRUE(shown.shownAtKey);
        EXPECT_GE(shown.typed, 1);
        EXPECT_LT(shown.typed, SoundedLines(part));
        EXPECT_EQ(lines, CExplainWnd::PartLines(part));
        EXPECT_FALSE(shownAfter);
    }

    // The founding window covers the frame's whole client area and its
    // children are laid out for it: the right column at the right edge,
    // the candidate panel and the editor down to the bottom.
    void ExpectFillsTheFrame(CEstablishWnd& founding) {
        CRect client, window;
        frame->GetClientRect(&client);
        frame->ClientToScreen(&client);
        founding.GetWindowRect(&window);
        EXPECT_EQ(window, client);
        CRect logo, panel, editor;
        founding.GetLogo().GetWindowRect(&logo);
        founding.GetCandidatePanel().GetWindowRect(&panel);
        founding.GetEditor().GetWindowRect(&editor);
        EXPECT_EQ(logo.right, client.right);
        EXPECT_EQ(panel.bottom, client.bottom);
        EXPECT_EQ(panel.right, logo.left);
        EXPECT_EQ(editor.bottom, client.bottom);
        EXPECT_TRUE(founding.GetEditor().IsWindowVisible());
        EXPECT_TRUE(founding.GetCandidatePanel().IsWindowVisible());
    }

    CKeyboardWnd keyboard;
    std::map<std::string, SIntro> intros;
};

TEST_F(FoundingEndToEndTest, ANewGameOfOnePersonReachesItsSecondMonth) {
    // The person answers everything himself: nothing answers for him.
    CAutoAnswer::Set(false);
    TwoMapsTheAuthoredChosen();
    if (IsSkipped()) return;
    PlayAtThisMachine(1, {3});
    Start();
    PressSpaceInTheIntroductions();
    // As the founding hands over: the first introduction's lines and the
    // schedule stored for the person's company.
    std::vector<std::string> firstIntroduction;
    bool firstIntroductionShown = true;
    CFoundingPhase::Row stored{};
    onMessage = [&](UINT message) {
        if (message != CMainFrame::WM_GAME_OPENED) return;
        if (CExplainWnd* intro = frame->GetExplainWnd()) {
            firstIntroduction = intro->GetLines();
            firstIntroductionShown = intro->IsWindowVisible() != FALSE;
        }
        if (FoundingWindow()) stored = FoundingWindow()->GetPhase().GetRow(0);
    };
    Run();
    EXPECT_NE(std::find(opened.begin(), opened.end(), static_cast<int>(setup_ids::kMapFileDialog)),
              opened.end());
    // The authored map is the game's, not the fixture map beside it.
    const std::vector<std::string> authoredAreas = AreaNamesOf(home / "ORIGINAL.MQM");
    ASSERT_FALSE(authoredAreas.empty());
    EXPECT_NE(authoredAreas, AreaNamesOf(home / "FIXTURE.MQM"));
    EXPECT_EQ(AreaNamesOf(doc->GetMap()), authoredAreas);
    // The company list goes on with "OK".
    auto* list = dynamic_cast<CShowEPWnd*>(dialog_script::FindTopWindow(CShowEPWnd::kTitle));
    ASSERT_NE(list, nullptr);
    dialog_script::Click(list->GetOkButton());
    Run();
    CEstablishWnd* founding = FoundingWindow();
    ASSERT_NE(founding, nullptr);
    ASSERT_TRUE(founding->IsWindowEnabled());
    ASSERT_FALSE(founding->IsRunning());
    ASSERT_GE(founding->GetCandidateCount(), 1);

    CScheduleWnd& editor = founding->GetEditor();
    DragCard(*founding->GetCandidatePanel().GetEntry(2), *editor.GetWeekRow(1));
    Run();
    dialog_script::PickComboItem(editor.GetWeekRow(3)->GetList(), 1);
    Run();
    // The confirmation shows the schedule that is stored with Enter; every
    // report and question from here on is answered with Enter too.
    std::vector<std::string> confirmed, reports;
    CDialog::SetInitHook([&](CDialog& dialog, int templateId) {
        if (templateId == static_cast<int>(mercavo_ids::kConfirmScheduleDialog)) {
            for (int w = 0; w < 7; ++w)
                confirmed.push_back(
                    dialog.GetDlgItem(mercavo_ids::kScheduleFirstWeek + w)->GetWindowText());
        } else if (auto* report = dynamic_cast<CMyMessageDlg*>(&dialog)) {
            std::string text;
            for (const CDrawTextWnd::SRun& run : report->GetTextWnd().GetRuns()) text += run.text;
            reports.push_back(report->GetCaption() + ": " + text);
        }
        dialog_script::PressKey(dialog, VK_RETURN);
    });
    const std::string candidate = founding->GetPhase().GetCandidatePerson(0)->GetName();
    // The program seeds its draws from the clock, and in a rare game a
    // computer company recruits nobody (the others took its candidates):
    // the founding's draws come from one seed, so every run checks the
    // same recruitment.
    CRuntimeRandom::Seed(7);
    dialog_script::Click(editor.GetCompleteButton());
    Run();
    for (int guard = 0; guard < 100 && !frame->IsHumanTurnOpen(); ++guard) Run();
    ASSERT_TRUE(frame->IsHumanTurnOpen());
    EXPECT_EQ(doc->GetMonth(), 0);
    // Space ended the introduction before the founding and the one after.
    ExpectSkippedBySpace(0, firstIntroduction, firstIntroductionShown);
    ASSERT_NE(frame->GetExplainWnd(), nullptr);
    ExpectSkippedBySpace(1, frame->GetExplainWnd()->GetLines(),
                         frame->GetExplainWnd()->IsWindowVisible() != FALSE);
    EXPECT_EQ(confirmed, (std::vector<std::string>{" 1.Raising Funds", " 3:Employ " + candidate,
                                                   " 1.Raising Funds", " 2.Company Advertisement",
                                                   " 1.Raising Funds", " 2.Company Advertisement",
                                                   " 2.Company Advertisement"}));
    // The dragged candidate (code 2) in week 2, advertising in week 4.
    EXPECT_EQ(stored, (CFoundingPhase::Row{0, 2, 0, 1, 0, 1, 1}));
    EXPECT_EQ(FoundingWindow(), nullptr);
    // The founding's two reports were answered with Enter.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], "MERCAVO: Commence company establishment activities.");
    EXPECT_EQ(reports[1], "MERCAVO: Let's start a company.");

    const CEnterprise& own = *doc->GetEnterprise(0);
    EXPECT_EQ(own.GetName(), "Company 0");
    EXPECT_EQ(own.GetPresidentName(), "Player 0");
    EXPECT_EQ(own.GetColor(), 3);
    // One person, and the first length the wizard offers (this program
    // folder's tests offer one year).
    EXPECT_EQ(doc->GetPlayState(), 1);
    EXPECT_EQ(doc->GetGameYears(), 1);
    for (int c = 0; c < doc->CompanyCount(); ++c) {
        EXPECT_GE(doc->GetEnterprise(c)->GetDirectorCount(), 1) << c;
        EXPECT_GT(doc->GetStockHolding(c, -1), 0) << c;
    }

    // "End Operations" from the menu.
    frame->PostMessage(WM_COMMAND, mercavo_ids::kEndOperations, 0);
    Run();
    for (int guard = 0; guard < 100 && !frame->IsHumanTurnOpen(); ++guard) Run();
    EXPECT_TRUE(frame->IsHumanTurnOpen());
    EXPECT_EQ(doc->GetMonth(), 1);
    EXPECT_EQ(IDialogHost::Get()->GetOpenDialog(), nullptr);
}

// The schedule of a person who uses only the keyboard: once the founding
// window is his, the first week's list has the keyboard; Down chooses in a
// list, Tab goes on through the weeks to "Schedule Completion", Return
// presses it and Return confirms. The keys come together, as a busy
// program gets them, and the schedule they chose is the company's.
TEST_F(FoundingEndToEndTest, TheScheduleIsCompletedByTheKeyboardAlone) {
    OpenTheFoundingOfOnePerson();
    CEstablishWnd* founding = FoundingWindow();
    ASSERT_NE(founding, nullptr);
    ASSERT_TRUE(founding->IsWindowEnabled());
    ASSERT_FALSE(founding->IsRunning());
    CScheduleWnd& editor = founding->GetEditor();
    EXPECT_EQ(CWnd::GetFocus(), &editor.GetWeekRow(0)->GetList());

    // The founding's reports after the confirmation are answered with OK.
    CMyMessageDlg::SetModalHook([](CMyMessageDlg&) { return IDOK; });
    CFoundingPhase::Row stored{};
    onMessage = [&](UINT message) {
        if (message == CMainFrame::WM_GAME_OPENED && FoundingWindow())
            stored = FoundingWindow()->GetPhase().GetRow(0);
    };
    // Week 1 advertises, week 2 courts the first candidate, Tab through
    // weeks 3 to 7 to the button.
    CSyntheticInput::Key(VK_DOWN);
    CSyntheticInput::Key(VK_TAB);
    for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_DOWN);
    for (int i = 0; i < 6; ++i) CSyntheticInput::Key(VK_TAB);
    for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_RETURN);
    dialog_script::TakeKeys();
    Run();
    for (int guard = 0; guard < 100 && !frame->IsHumanTurnOpen(); ++guard) Run();
    ASSERT_TRUE(frame->IsHumanTurnOpen()) << "the founding did not end";
    EXPECT_EQ(stored, (CFoundingPhase::Row{1, 2, 0, 0, 0, 1, 1}));
}

// A close while the founding window waits for the schedule asks whether
// to end the game: No keeps everything, Yes closes.
TEST_F(FoundingEndToEndTest, ACloseDuringTheFoundingAsksToEndTheGame) {
    const std::string question = CEstablishWnd::kEndGameQuestion;
    // The introduction ends before the questions are scripted: an
    // unattended founding window completes the schedule by itself once it
    // is enabled.
    OpenTheFoundingOfOnePerson();
    ASSERT_NE(FoundingWindow(), nullptr);
    ASSERT_TRUE(FoundingWindow()->IsWindowEnabled());
    // The questions are answered by script from here.
    CAutoAnswer::Set(true);
    ASSERT_NE(FoundingWindow(), nullptr);
    ASSERT_FALSE(FoundingWindow()->IsRunning());
    answers[question] = IDNO;
    frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    Run();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), question), 1);
    ASSERT_TRUE(frame->IsWindow());
    EXPECT_TRUE(FoundingWindow()->IsPaused());
    answers[question] = IDYES;
    frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    Run();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), question), 2);
    EXPECT_FALSE(frame->IsWindow());
}

// The last run ended maximised and stored so: the next run's frame opens
// maximised, and the new game's founding window fills it. It follows the
// frame as the person restores it, maximises it again and drags its edge,
// and the main view, hidden meanwhile, is not shown by any of it.
TEST_F(FoundingEndToEndTest, TheFoundingWindowFollowsTheFrame) {
    CAutoAnswer::Set(false);
    CProfile(root.Path().string() + "/config/QUELF/MERCAVO-1.0.ini")
        .WriteProfileString("Window Layout", "MainWindow", "2,3,-1,-1,-1,-1,40,30,680,510");
    PlayAtThisMachine(1);
    Start();
    Run();
    CEstablishWnd* founding = FoundingWindow();
    ASSERT_NE(founding, nullptr);
    ASSERT_TRUE(frame->IsZoomed());
    ExpectFillsTheFrame(*founding);
    CRect maximised;
    frame->GetClientRect(&maximised);

    struct Step {
        const char* name;
        std::function<void()> act;
        bool zoomed;
    };
    const Step steps[] = {
        {"restored", [&] { frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0); }, false},
        {"maximised", [&] { frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0); }, true},
        {"restored again", [&] { frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0); }, false},
        {"resized", [&] { frame->MoveWindow(10, 10, 720, 540); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        Run();
        EXPECT_EQ(frame->IsZoomed() != FALSE, step.zoomed);
        ExpectFillsTheFrame(*founding);
        CRect client;
        frame->GetClientRect(&client);
        if (step.zoomed)
            EXPECT_EQ(client, maximised);
        else
            EXPECT_LT(client.Width(), maximised.Width());
    }
    EXPECT_FALSE(app->GetMainView()->IsWindowVisible());
}

}  // namespace
