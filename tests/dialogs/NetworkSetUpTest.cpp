// The dialogs of a network game's gathering: the company detail entry of a
// client or observer, the address prompt of a reopened network game, and
// the host's and the client's start buttons.

#include <gtest/gtest.h>

#include "dialogs/DialogBench.h"
#include "dialogs/TranslatedPump.h"
#include "dialogs/DlgInputEnterprise.h"
#include "dialogs/DlgInputNetworkIP.h"
#include "dialogs/StartNetworkBtnWnd.h"
#include "gallery/InMenuTask.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageBox.h"
#include "platform/testing/SyntheticInput.h"
#include "resources/SetUpIds.h"

namespace network_set_up_test {

namespace {

using namespace setup_ids;
using namespace dialog_script;

// Compared with `host.postedMessages`. `kStartMessage` is expected when the entry or the client's
// Cancel leaves the gathering. `kGameWindowMessage` is expected when a new game starts with
// someone missing.
constexpr unsigned kStartMessage = 0x572;
constexpr unsigned kGameWindowMessage = 0x573;

class NetworkSetUpTest : public DialogBench {
protected:
    // The auto-answer script captures `this`, so it is cleared before the fixture goes away.
    void TearDown() override {
        CAutoAnswer::SetScript(nullptr);
        DialogBench::TearDown();
    }
    // Questions answered with `answer` (0: their default) and recorded.
    void Answer(int answer) {
        CAutoAnswer::Set(true);
        // Every question's text is recorded. An `answer` of 0 returns the question's own default,
        // as pressing Enter would.
        CAutoAnswer::SetScript([this, answer](const std::string& text, int defaultAnswer) {
            asked.push_back(text);
            return answer ? answer : defaultAnswer;
        });
    }
    std::vector<std::string> asked;
};

// ---------------------------------------------------------------- company detail

struct SEntryCase {
    const char* name;
    int observing;
    std::vector<std::string> calls;
};

// Each case fills both names and colour 4, and presses OK. An observer's entry must send an empty
// company and colour -1.
TEST_F(NetworkSetUpTest, TheCompanyDetailEntrySendsItAndWaits) {
    const SEntryCase cases[] = {
        {"a player", 0, {"SendEntryData(Ann's,Ann,4)", "SetSessionState(3)"}},
        {"an observer", 1, {"SendEntryData(,Ann,-1)", "SetSessionState(3)"}},
    };
    for (const SEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        net.calls.clear();
        host.networkMessages.clear();
        host.networkWindow.clear();
        host.observing = c.observing;
        CDlgInputEnterprise entry;
        // The entry is created modeless with no parent and stays hidden until `Restart` and
        // `ShowWindow`.
        ASSERT_TRUE(entry.Create(nullptr));
        EXPECT_FALSE(entry.IsWindowVisible());
        entry.Restart();
        entry.ShowWindow(SW_SHOW);
        // An observer hides the company and colour controls, and the player's label changes to the
        // observer's wording.
        for (int id : {kEntryCompanyLabel, kEntryCompany, kEntryColourLabel, kEntryColour})
            EXPECT_EQ(entry.GetDlgItem(id)->IsWindowVisible(), !c.observing) << id;
        EXPECT_EQ(entry.GetDlgItemText(kEntryPlayerLabel),
                  c.observing ? "&Observer's Name:" : "&Player Name:");
        entry.SetDlgItemText(kEntryCompany, "Ann's");
        entry.SetDlgItemText(kEntryPlayer, "Ann");
        entry.GetColourList().SetCurrentColour(4);
        // `SendMessage` handles OK synchronously, so the network calls are already recorded when
        // checked below.
        entry.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(net.calls, c.calls);
        EXPECT_FALSE(entry.IsWindowVisible());
        EXPECT_EQ(host.networkMessages, std::vector<std::string>{"]Please wait to get started."});
        // After sending, the entry hides, shows the wait notice and records a single
        // network-window call.
        EXPECT_EQ(host.networkWindow, (std::vector<std::array<int, 3>>{{0, 1, 0}}));
        entry.DestroyWindow();
    }
}

// A person types his name as soon as the entry shows: it goes into the
// first field (the player's name for an observer). The template's first
// tab stop is OK, where the name's space would press it with empty fields.
TEST_F(NetworkSetUpTest, TheEntryOpensOnItsFirstFieldSoThatANameTypedAtOnceGoesThere) {
    for (int observing : {0, 1}) {
        SCOPED_TRACE(observing);
        host.observing = observing;
        CDlgInputEnterprise entry;
        ASSERT_TRUE(entry.Create(nullptr));
        entry.Restart();
        entry.ShowWindow(SW_SHOW);
        // The beep count is taken as a baseline: typing the name must not press a button or beep.
        const int beeps = Beeps();
        CSyntheticInput::Type("Dunholt Properties");
        PumpTranslated();
        EXPECT_EQ(entry.GetDlgItemText(observing ? kEntryPlayer : kEntryCompany),
                  "Dunholt Properties");
        EXPECT_EQ(Beeps(), beeps);
        EXPECT_TRUE(entry.IsWindowVisible());
        // No data is sent, because OK was never pressed.
        EXPECT_TRUE(net.calls.empty());
        entry.DestroyWindow();
    }
}

TEST_F(NetworkSetUpTest, TheEntryRefusesATakenColourAndMissingNames) {
    CDlgInputEnterprise entry;
    ASSERT_TRUE(entry.Create(nullptr));
    entry.Restart();
    entry.ShowWindow(SW_SHOW);
    // The first case fills both names, so it is refused only for the colour, which the comment
    // marks as 0.
    entry.SetColourTaken(0, 1);
    struct SCase {
        const char* company;
        const char* player;
        int focus;  // 0: the colour
    } cases[] = {{"Ann's", "Ann", 0}, {"", "Ann", kEntryCompany}, {"Ann's", "", kEntryPlayer}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.focus);
        entry.SetDlgItemText(kEntryCompany, c.company);
        entry.SetDlgItemText(kEntryPlayer, c.player);
        const int beeps = Beeps();
        entry.SendMessage(WM_COMMAND, IDOK, 0);
        // Each refusal beeps exactly once and keeps the entry open.
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_TRUE(entry.IsWindowVisible());
        if (c.focus) {
            EXPECT_EQ(CWnd::GetFocus(), entry.GetDlgItem(c.focus));
        }
    }
    EXPECT_TRUE(net.calls.empty());
    // The list itself refuses the taken colour.
    entry.GetColourList().SetCurrentColour(3);
    PickComboItem(entry.GetColourList(), 0);
    PumpTranslated();
    EXPECT_EQ(entry.GetColourList().GetCurrentColour(), 3);
    entry.DestroyWindow();
}

TEST_F(NetworkSetUpTest, CancellingTheEntryLeavesTheGameAndStartsAgain) {
    CDlgInputEnterprise entry;
    ASSERT_TRUE(entry.Create(nullptr));
    entry.Restart();
    entry.ShowWindow(SW_SHOW);
    entry.SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Cancel closes the network, posts the start message and hides the entry.
    EXPECT_EQ(net.calls, std::vector<std::string>{"CloseNetwork()"});
    EXPECT_EQ(host.postedMessages, std::vector<unsigned>{kStartMessage});
    EXPECT_FALSE(entry.IsWindowVisible());
    entry.DestroyWindow();
}

// ---------------------------------------------------------------- address

TEST_F(NetworkSetUpTest, TheAddressPromptNeedsAnAddressAndKeepsThePresetOne) {
    // With the address cleared, OK is refused with a single beep and the dialog stays open. Escape
    // then cancels, and the preset address survives.
    CDlgInputNetworkIP prompt;
    prompt.SetAddress("10.1.2.3");
    OnOpen([&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kAddress), "10.1.2.3");
        d.SetDlgItemText(kAddress, "");
        Click(*d.GetDlgItem(IDOK));
        PumpTranslated();
        EXPECT_EQ(Beeps(), 1);
        EXPECT_FALSE(d.IsEnding());
        PressKey(d, VK_ESCAPE);
    });
    EXPECT_EQ(prompt.DoModal(), IDCANCEL);
    EXPECT_EQ(prompt.GetAddress(), "10.1.2.3");
    // The second text stays empty after the cancelled prompt.
    EXPECT_EQ(prompt.GetSecondText(), "");
    OnOpen([&](CDialog& d) {
        d.SetDlgItemText(kAddress, "192.168.0.9");
        PressKey(d, VK_RETURN);
    });
    // Enter accepts the newly typed address, which then replaces the preset.
    EXPECT_EQ(prompt.DoModal(), IDOK);
    EXPECT_EQ(prompt.GetAddress(), "192.168.0.9");
}

// ---------------------------------------------------------------- start buttons

class StartStripTest : public NetworkSetUpTest {
protected:
    // The start strip lives in a 300 by 100 popup that stands in as its parent window.
    void SetUp() override {
        NetworkSetUpTest::SetUp();
        SmallGame(2);
        host.doc = &doc;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Network", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 100), nullptr, 0));
    }
    void TearDown() override {
        // The strip is destroyed only when a test left it open, because some tests destroy and
        // reopen it.
        if (strip.IsWindow()) strip.DestroyWindow();
        parent.DestroyWindow();
        NetworkSetUpTest::TearDown();
    }
    // `SetStartShown` must come before `Create`. The strip fills the parent's band from y = 70 to
    // y = 100.
    void Open(int hosting) {
        strip.SetStartShown(hosting);
        ASSERT_TRUE(strip.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 70, 300, 100),
                                 &parent, 1010));
        strip.Layout(-1, -1);
    }
    static CRect Placed(CWnd& button) {
        CRect rect;
        button.GetWindowRect(&rect);
        return rect;
    }

    CWnd parent;
    CStartNetworkBtnWnd strip;
};

// For a client, Cancel fills the whole strip. For the host, the 300 pixels split into two
// 150-pixel buttons, with Start on the left and the same top as Cancel.
TEST_F(StartStripTest, AClientSeesOnlyCancelAndTheHostBoth) {
    Open(0);
    EXPECT_FALSE(strip.GetStartButton().IsWindowVisible());
    CRect strip1;
    strip.GetWindowRect(&strip1);
    EXPECT_EQ(Placed(strip.GetCancelButton()), strip1);
    strip.DestroyWindow();
    Open(1);
    EXPECT_TRUE(strip.GetStartButton().IsWindowVisible());
    const CRect start = Placed(strip.GetStartButton());
    const CRect cancel = Placed(strip.GetCancelButton());
    EXPECT_EQ(start.Width(), 150);
    EXPECT_EQ(cancel.Width(), 150);
    EXPECT_EQ(start.right, cancel.left);
    EXPECT_EQ(start.top, cancel.top);
}

struct SStartCase {
    const char* name;
    int players, observers, admitted;
    bool loaded;
    int answer;  // 0: the default
    std::string question;
    std::vector<std::string> calls;
    std::vector<unsigned> posted;
};

TEST_F(StartStripTest, StartAsksAndBeginsTheGame) {
    const std::vector<std::string> newGame = {"DropUnconnectedPlayers()",
                                              "SendParticipantEntry(-1,-1)",
                                              "SendGameStartNotice(0)"};
    const std::vector<std::string> loadedGame = {"DropUnconnectedPlayers()",
                                                 "TransmitDataToJoiners()",
                                                 "SendParticipantEntry(-1,-1)",
                                                 "SendGameStartNotice(0)"};
    // Missing means fewer observers connected than admitted, or fewer than two players. A full
    // gathering asks "Start Game", and Enter takes its default No.
    const SStartCase cases[] = {
        {"everybody there, No", 2, 1, 1, false, IDNO, "Start Game", {}, {}},
        {"everybody there, Enter takes No", 2, 1, 1, false, 0, "Start Game", {}, {}},
        {"an observer missing, Yes", 2, 0, 1, false, IDYES, "Start game without all players.",
         newGame, {kGameWindowMessage}},
        {"a player missing, Yes", 1, 1, 1, false, IDYES, "Start game without all players.",
         newGame, {kGameWindowMessage}},
        {"a loaded game, Yes", 2, 1, 1, true, IDYES, "Start Game", loadedGame, {}},
    };
    // One strip is opened and reused for every case, so each case resets the fake network and the
    // host's records.
    Open(1);
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        net.calls.clear();
        host.postedMessages.clear();
        asked.clear();
        net.connectedPlayers = c.players;
        net.connectedObservers = c.observers;
        host.admittedObservers = c.admitted;
        // A loaded game also transmits its data to the joiners and posts no game-window message.
        doc.SetLoadedGame(c.loaded);
        Answer(c.answer);
        strip.SendMessage(WM_COMMAND, CStartNetworkBtnWnd::kStartId, 0);
        EXPECT_EQ(asked, std::vector<std::string>{c.question});
        EXPECT_EQ(net.calls, c.calls);
        EXPECT_EQ(host.postedMessages, c.posted);
    }
}

// The start question on the screen, answered by a letter alone typed
// right after the click on Start, as a busy program gets them: n keeps the
// lobby, y starts the game.
TEST_F(StartStripTest, TheStartQuestionTakesItsLettersAlone) {
    const struct {
        int key;
        std::vector<std::string> calls;
    } cases[] = {
        {'N', {}},
        {'Y',
         {"DropUnconnectedPlayers()", "SendParticipantEntry(-1,-1)", "SendGameStartNotice(0)"}},
    };
    Open(1);
    // Auto-answer is off, so the real question box appears and takes the typed letter.
    CAutoAnswer::Set(false);
    // Behind the letter: a box the letter left open is noted and closed.
    bool leftOpen = false;
    // Runs after the letter. If a box is still open, the letter did not answer it, so the box is
    // noted and cancelled to let the loop go on.
    CInMenuTask after([&] {
        if (CMessageBox* box = CMessageBox::GetOpen()) {
            leftOpen = true;
            box->EndDialog(IDCANCEL);
        }
    }, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        net.calls.clear();
        net.connectedPlayers = 2;
        net.connectedObservers = 1;
        host.admittedObservers = 1;
        leftOpen = false;
        CRect start;
        strip.GetStartButton().GetWindowRect(&start);
        // A press and release at Start's centre click it. The letter and the check task are then
        // queued right behind the click.
        CSyntheticInput::Press(start.CenterPoint());
        CSyntheticInput::Release(start.CenterPoint());
        CSyntheticInput::Key(c.key);
        CSyntheticInput::Then(after, CInMenuTask::kRun);
        PumpTranslated();
        EXPECT_FALSE(leftOpen) << "the letter answered the box";
        EXPECT_EQ(net.calls, c.calls);
    }
}

TEST_F(StartStripTest, CancelRestartsOrEndsTheGame) {
    struct SCase {
        const char* name;
        int session, answer;
        std::vector<std::string> asked;
        std::vector<std::string> calls;
        std::vector<unsigned> posted;
        int closed;
    } cases[] = {
        {"before a session", 0, IDYES, {}, {"CloseNetwork()"}, {kStartMessage}, 0},
        {"during a session, No", 1, IDNO, {"End Game"}, {}, {}, 0},
        {"during a session, Yes", 1, IDYES, {"End Game"}, {"CloseNetwork()"}, {}, 1},
    };
    // The strip is opened as a client, so only Cancel is shown and clicked.
    Open(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        net.calls.clear();
        host.postedMessages.clear();
        host.programClosed = 0;
        asked.clear();
        // Before a session, Cancel asks nothing, closes the network and posts the start message.
        // During a session, it asks "End Game", and only Yes closes the network and marks the
        // program closed.
        net.sessionStarted = c.session;
        Answer(c.answer);
        Click(strip.GetCancelButton());
        PumpTranslated();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(net.calls, c.calls);
        EXPECT_EQ(host.postedMessages, c.posted);
        EXPECT_EQ(host.programClosed, c.closed);
    }
}

}  // namespace

}  // namespace network_set_up_test
