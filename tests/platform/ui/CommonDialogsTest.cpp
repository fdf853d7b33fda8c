// The file and colour dialogs, and what the program asks of the desktop.

#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "UiTestSupport.h"
#include "fakes/AwaitDispatching.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Message number the driver posts to itself; each delivery runs one step, so the steps run inside
// whatever modal loop is then dispatching.
constexpr UINT kStep = WM_USER + 60;

// Runs steps inside a modal loop, one per posted message.
class CDriver : public CRecorderWnd {
public:
    std::vector<std::function<void()>> steps;
    size_t next = 0;

    // Call before DoModal: the first kStep is only queued here, so it is dispatched by the
    // dialog's own loop. Each step posts the next kStep once it has run, so a step's posted
    // messages are handled before the next step looks. After the last step nothing more is posted
    // and the chain stops.
    void Start() {
        ASSERT_TRUE(CreatePopup());
        hooks[kStep] = [this](WPARAM, LPARAM) {
            if (next < steps.size()) {
                // next is advanced before the step runs, so a step that pumps messages and
                // re-enters this hook runs the following step, not the same one again.
                steps[next++]();
                PostMessage(kStep);
            }
            return 0;
        };
        PostMessage(kStep);
    }
};

// Ends whatever message box is open with the given answer; if none is open, it does nothing.
void AnswerOpenBox(int answer) {
    if (CMessageBox* box = CMessageBox::GetOpen()) box->EndDialog(answer);
}

class CommonDialogsTest : public UiTest {
protected:
    // The folder name carries the process number so parallel runs do not share it. remove_all
    // clears leftovers from an earlier run. Two of the three files match *.mqd, and one does not,
    // which the filter test relies on.
    void SetUp() override {
        UiTest::SetUp();
        CAutoAnswer::Set(false);
        folder = fs::temp_directory_path() / ("filedlg-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        for (const char* name : {"a.mqd", "b.mqd", "c.txt"}) std::ofstream(folder / name) << "x";
    }
    // The launch hook is cleared here too, so a test that fails before clearing it cannot leave a
    // fake launcher for the next test.
    void TearDown() override {
        fs::remove_all(folder);
        CAutoAnswer::Reset();
        CDesktop::SetLaunchHook(nullptr);
        UiTest::TearDown();
    }
    // Reads the entries of the dialog's list box (item 1120) in display order; the tests compare
    // them with the folder's contents.
    std::vector<std::string> Listed(CFileDialog& dlg) {
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(1120));
        std::vector<std::string> out;
        for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    fs::path folder;
};

// Pairs of description and pattern, separated by '|' and ended by "||"; the first pattern is the
// one in force when the dialog opens.
const char* kFilter = "Saved games (*.mqd)|*.mqd|All files (*.*)|*.*||";

// The first listing shows the parent, the subfolder and only the *.mqd files. Down on the type box
// selects "All files", so c.txt appears. Typing "b" then gives b.mqd, because "mqd" is the default
// extension.
TEST_F(CommonDialogsTest, OpenListsTheFilterAndAddsTheDefaultExtension) {
    CFileDialog dlg(TRUE, "mqd", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter);
    dlg.m_ofn.lpstrInitialDir = folder.string();
    std::vector<std::string> first, second;
    CDriver driver;
    driver.steps = {
        [&] { first = Listed(dlg); },
        [&] {
            auto* types = static_cast<CComboBox*>(dlg.GetDlgItem(1136));
            // Posted, not sent, so the combo box handles it before the next step reads the list.
            types->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        },
        [&] { second = Listed(dlg); },
        [&] {
            dlg.SetDlgItemText(1152, "b");
            dlg.PostMessage(WM_COMMAND, IDOK);
        },
    };
    driver.Start();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(first, (std::vector<std::string>{"[..]", "[sub]", "a.mqd", "b.mqd"}));
    EXPECT_EQ(second, (std::vector<std::string>{"[..]", "[sub]", "a.mqd", "b.mqd", "c.txt"}));
    EXPECT_EQ(dlg.GetPathName(), (folder / "b.mqd").string());
    EXPECT_EQ(dlg.GetFileName(), "b.mqd");
    EXPECT_EQ(dlg.GetFileExt(), "mqd");
    EXPECT_EQ(dlg.GetFileTitle(), "b");
}

// With OFN_FILEMUSTEXIST, OK on "nothere" opens a complaint box instead of ending the dialog. The
// second step sees the box and answers it. The third finds the dialog still shown, then ends it
// with a posted Cancel. Nothing was chosen, so the path stays empty.
TEST_F(CommonDialogsTest, AMissingFileIsRefusedAndAPostedCancelEndsTheDialog) {
    CFileDialog dlg(TRUE, "mqd", nullptr, OFN_FILEMUSTEXIST, kFilter);
    dlg.m_ofn.lpstrInitialDir = folder.string();
    bool complained = false, stillOpen = false;
    CDriver driver;
    driver.steps = {
        [&] {
            dlg.SetDlgItemText(1152, "nothere");
            dlg.PostMessage(WM_COMMAND, IDOK);
        },
        [&] {
            complained = CMessageBox::GetOpen() != nullptr;
            AnswerOpenBox(IDOK);
        },
        [&] {
            stillOpen = dlg.IsWindowVisible() != FALSE;
            dlg.PostMessage(WM_COMMAND, IDCANCEL);  // what the network code does
        },
    };
    driver.Start();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(complained);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dlg.GetPathName(), "");
}

// The default name "a" plus the extension "mqd" names an existing file, so OK asks first. IDYES
// ends the dialog with IDOK; IDNO keeps it open until the third step cancels it.
TEST_F(CommonDialogsTest, SavingOverAFileAsksFirst) {
    for (int answer : {IDNO, IDYES}) {
        CFileDialog dlg(FALSE, "mqd", "a", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
        dlg.m_ofn.lpstrInitialDir = folder.string();
        std::string question;
        CDriver driver;
        driver.steps = {
            [&] { dlg.PostMessage(WM_COMMAND, IDOK); },
            [&] {
                if (CMessageBox* box = CMessageBox::GetOpen()) {
                    question = box->GetDlgItemText(0xFFFF);
                }
                AnswerOpenBox(answer);
            },
            [&] { dlg.PostMessage(WM_COMMAND, IDCANCEL); },
        };
        driver.Start();
        EXPECT_EQ(dlg.DoModal(), answer == IDYES ? IDOK : IDCANCEL);
        EXPECT_EQ(question, "a.mqd already exists.\nDo you want to replace it?");
    }
}

// With automatic answers on, each dialog returns IDCANCEL without waiting for input, and the file
// dialog leaves a note on stderr that names it.
TEST_F(CommonDialogsTest, UnattendedRunsCancelTheDialogsAtOnce) {
    CAutoAnswer::Set(true);
    testing::internal::CaptureStderr();
    CFileDialog open(TRUE, "mqd", nullptr, 0, kFilter);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CColorDialog colour(RGB(1, 2, 3), CC_RGBINIT);
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Open"), std::string::npos);
}

// The red field shows 10, taken from the initial RGB(10, 20, 30). Blue is then set to 200, and
// "add to custom" writes the current colour into slot 0. Slot 1 keeps its grey RGB(1, 1, 1).
TEST_F(CommonDialogsTest, TheColourDialogTakesAndGivesTheCustomColours) {
    COLORREF custom[16];
    for (int i = 0; i < 16; ++i) custom[i] = RGB(i, i, i);
    CColorDialog dlg(RGB(10, 20, 30), CC_RGBINIT | CC_FULLOPEN);
    dlg.m_cc.lpCustColors = custom;
    std::string red;
    CDriver driver;
    driver.steps = {
        [&] { red = dlg.GetDlgItemText(706); },
        [&] { dlg.SetDlgItemText(708, "200"); },                            // blue
        [&] { dlg.PostMessage(WM_COMMAND, MAKEWPARAM(712, BN_CLICKED)); },  // add to custom
        [&] { dlg.PostMessage(WM_COMMAND, IDOK); },
    };
    driver.Start();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(red, "10");
    EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 200));
    EXPECT_EQ(custom[0], RGB(10, 20, 200));
    EXPECT_EQ(custom[1], RGB(1, 1, 1));

    // A click on a basic colour, then Cancel: nothing comes back.
    CColorDialog other(RGB(0, 0, 0), 0);
    // Same array as before: a cancelled dialog must leave custom[0] as the first dialog wrote it.
    other.m_cc.lpCustColors = custom;
    COLORREF shown = 0;
    CDriver second;
    second.steps = {
        [&] {
            CWnd* grid = other.GetDlgItem(720);
            // Sent, not posted, so the colour the click picks can be read on the next line.
            grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
            shown = other.CurrentColor();
            other.PostMessage(WM_COMMAND, IDCANCEL);
        },
    };
    second.Start();
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, RGB(255, 0, 0));
    EXPECT_EQ(custom[0], RGB(10, 20, 200));
}

TEST_F(CommonDialogsTest, PagesAndProgramsGoToTheDesktopWithoutAShell) {
    struct Launch {
        std::string program;
        std::vector<std::string> args;
        std::string dir;
    };
    std::vector<Launch> launches;
    // The hook records each launch instead of starting a process, and reports success.
    CDesktop::SetLaunchHook(
        [&](const std::string& p, const std::vector<std::string>& a, const std::string& d) {
            launches.push_back({p, a, d});
            return true;
        });
    const fs::path page = folder / "about_mercavo.html";
    std::ofstream(page) << "<html></html>";
    EXPECT_TRUE(CDesktop::OpenPage(page.string()));
    EXPECT_TRUE(CDesktop::OpenPage("https://example.org/mnetchat.cgi"));
    EXPECT_TRUE(CDesktop::StartProgram("/opt/mercavo/qordin", {"a b", "$HOME;rm"}, "/tmp"));
    // A program given without a path, and an empty page, are refused before the hook is reached.
    // That is why exactly three launches are recorded.
    EXPECT_FALSE(CDesktop::StartProgram("qordin", {}));
    EXPECT_FALSE(CDesktop::OpenPage(""));
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[0].program, "xdg-open");
    EXPECT_EQ(launches[0].args, (std::vector<std::string>{"file://" + page.string()}));
    EXPECT_EQ(launches[1].args, (std::vector<std::string>{"https://example.org/mnetchat.cgi"}));
    EXPECT_EQ(launches[2].program, "/opt/mercavo/qordin");
    EXPECT_EQ(launches[2].args, (std::vector<std::string>{"a b", "$HOME;rm"}));
    EXPECT_EQ(launches[2].dir, "/tmp");

    // Without the hook, real processes start: a missing program fails, and touch creates the
    // marker file, which is awaited for at most 10000.
    CDesktop::SetLaunchHook(nullptr);
    EXPECT_FALSE(CDesktop::StartProgram("/nonexistent/program", {}));
    const fs::path marker = folder / "started";
    ASSERT_TRUE(CDesktop::StartProgram("/usr/bin/touch", {marker.string()}));
    // Bounded in real time: a count of short waits ends at once while a
    // message is queued.
    EXPECT_TRUE(AwaitDispatching([&] { return fs::exists(marker); }, 10000));
}

// Whether the process whose number the file holds has ended and been
// reaped (the watcher of a child takes its exit status as it reaps it).
bool ProcessGone(const fs::path& numberFile) {
    pid_t pid = 0;
    std::ifstream(numberFile) >> pid;
    // Signal 0 only checks whether the process exists, and ESRCH means it does not. A file that is
    // missing or unreadable leaves pid at 0, which reads as not gone.
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// The page's opener tells by its exit status whether a browser took the
// page: a failure calls back from the message loop; a missing local page
// fails at once without an opener. The opener here is a script of ours
// first on the path, which notes its process number.
TEST_F(CommonDialogsTest, APageThatDoesNotOpenIsReported) {
    const fs::path page = folder / "page.html";
    std::ofstream(page) << "<html></html>";
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // bin goes first on the path, so the opener looked up by name is the script written below.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    struct SCase {
        const char* name;
        int exitStatus;
        bool reported;
    };
    for (const SCase c : {SCase{"no browser", 3, true}, SCase{"opened", 0, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path opener = bin / "xdg-open";
        // Each case has its own file, so the second case cannot read the first script's process
        // number.
        const fs::path ran = folder / ("opener-" + std::to_string(c.exitStatus));
        std::ofstream(opener) << "#!/bin/sh\necho $$ >'" << ran.string() << "'\nexit "
                              << c.exitStatus << "\n";
        // owner_all includes execute permission, so the script can be run.
        fs::permissions(opener, fs::perms::owner_all);
        bool failed = false;
        ASSERT_TRUE(CDesktop::OpenPage(page.string(), [&] { failed = true; }));
        // A report is awaited; the lack of one is looked at once the opener
        // has run and its end has been taken.
        EXPECT_TRUE(
            AwaitDispatching([&] { return c.reported ? failed : ProcessGone(ran); }, 10000));
        EXPECT_TRUE(fs::exists(ran)) << "the opener ran";
        EXPECT_EQ(failed, c.reported);
    }
    // The path is restored before the last check: a missing local page fails at once, calling back
    // before OpenPage returns, without any opener.
    setenv("PATH", oldPath.c_str(), 1);
    bool failed = false;
    EXPECT_FALSE(CDesktop::OpenPage((folder / "missing.html").string(), [&] { failed = true; }));
    EXPECT_TRUE(failed);
}

}  // namespace
