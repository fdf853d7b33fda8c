// The election as it is shown: the slots the candidates take, the steps of
// the count with their delays, texts and bars, Enter that hurries it, the
// keys that cannot end it early, the winner the record names, the bars'
// maximum for small and huge populations, and an area without a governor.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/ElectionDlg.h"
#include "game/Election.h"
#include "model/MapData.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace election_dlg_test {

namespace {

using namespace notice_ids;

// What the dialog shows after each tick of its timer.
struct SShown {
    // step is the dialog's step counter and delay the timer delay it has armed. text is the first
    // line of the message window, and bars holds one value per shown candidate.
    int step = 0;
    int delay = 0;
    std::string text;
    std::vector<int> bars;
    // Defaulted equality lets a whole expected sequence of states be compared at once.
    bool operator==(const SShown&) const = default;
};

class CRecordingElectionDlg : public CElectionDlg {
public:
    std::vector<SShown> shown;
    SShown Now() {
        // The bars cover only the shown candidates, so their number follows the number of
        // candidates in the vote.
        SShown s{GetStep(), GetArmedDelay(), GetTextWnd().GetLineText(0), {}};
        for (int slot = 0; slot < GetShownCount(); ++slot)
            s.bars.push_back(GetBar(slot).GetBarValue());
        return s;
    }

protected:
    BOOL OnInitDialog() override {
        CElectionDlg::OnInitDialog();
        // The state is recorded before any tick: step 0 with the opening delay.
        shown.push_back(Now());
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override {
        const int before = GetStep();
        // The base handler runs first, so the snapshot shows what that tick changed.
        CElectionDlg::OnTimer(id);
        // The closing tick only posts the close.
        if (before != kLastStep) shown.push_back(Now());
    }
};

class ElectionDlgTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        // The first governors are a man, a woman and one of no known sex.
        SPersonFixtureOptions persons;
        // These kinds give the age suffixes M, F, ? and M that are checked per slot.
        persons.governorKinds = {1, 2, 0, 1};
        NewGame(4, 1, {}, persons);
        area = doc.GetArea(0);
        ASSERT_NE(area, nullptr);
        ASSERT_GE(doc.GetGovernorTableSize(), 5);
        // Person 0 governs area 0, so a vote whose candidates start at person 0 includes the
        // incumbent.
        area->SetGovernor(0);
        // A population of 100 keeps the bar maximum small; with two candidates it is 1,000,000.
        area->SetPopulation(100);
    }
    // Candidates 0..n-1 of the governors' table (0 is the incumbent), the
    // final counts given, the earlier steps in even parts of them.
    SVoteRecord Vote(const std::vector<int>& finals, int firstPerson = 0, int excluded = 0) {
        SVoteRecord vote;
        vote.area = 0;
        vote.excluded = excluded;
        for (size_t c = 0; c < finals.size(); ++c) {
            SVoteCandidate candidate;
            candidate.person = firstPerson + static_cast<int>(c);
            // counts[s] = final × (s + 1) / kSteps, computed in 64 bits so finals near
            // 2,000,000,000 do not overflow. The counts rise evenly, and the last one equals the
            // final.
            for (int s = 0; s < SVoteCandidate::kSteps; ++s)
                candidate.counts[static_cast<size_t>(s)] =
                    static_cast<int>(int64_t{finals[c]} * (s + 1) / SVoteCandidate::kSteps);
            vote.candidates.push_back(candidate);
        }
        // CElection picks the winner from the finals, and the returned record carries it to the
        // dialog.
        CElection election(doc);
        election.SetVote(vote);
        election.FindWinner();
        return election.GetVote();
    }
    std::string Name(int person) { return doc.GetGovernor(person)->GetName(); }
    // Runs the dialog; script runs once it has opened.
    int Run(CRecordingElectionDlg& dialog, const SVoteRecord& vote,
            std::function<void(CDialog&)> script = nullptr) {
        dialog.SetDocument(&doc);
        dialog.SetElection(vote);
        // script is captured by value, so a temporary lambda passed to Run stays valid while the
        // dialog runs.
        OnOpen([script](CDialog& d) {
            if (script) script(d);
        });
        // The dialog steps through the count on its own timer and closes itself.
        return dialog.DoModal();
    }
    CMapData* area = nullptr;
};

TEST_F(ElectionDlgTest, TheCountIsShownStepByStepAndTheDialogClosesItself) {
    CRecordingElectionDlg dialog;
    // Candidate 0 is not the incumbent (person 0): he refuses first.
    const SVoteRecord vote = Vote({600, 1200}, 1);
    // With no script, the dialog ends by itself with IDCANCEL after its last step.
    EXPECT_EQ(Run(dialog, vote), IDCANCEL);
    const std::string area0 = doc.GetAreaName(0);
    // bars(n) gives every candidate's count at step n, read from counts[n - 1].
    auto bars = [&](int step) {
        return std::vector<int>{vote.candidates[0].counts[static_cast<size_t>(step - 1)],
                                vote.candidates[1].counts[static_cast<size_t>(step - 1)]};
    };
    // After the 4000 opening delay, each step waits 1000. The refusal takes step 1, so the counts
    // lag one step behind the step number, and the last two states both show bars(5). Persons 1
    // and 2 stand, and 1200 beats 600, so person 2 wins.
    const std::vector<SShown> expected = {
        {0, 4000, area0 + " election.", {0, 0}},
        {1, 1000, "Governor " + Name(0) + " refuses candidacy.", {0, 0}},
        {2, 1000, "Election commenced.", bars(1)},
        {3, 1000, "Pushing [Enter] key displays current results.", bars(2)},
        {4, 1000, "Pushing [Enter] key displays current results.", bars(3)},
        {5, 1000, "Pushing [Enter] key displays current results.", bars(4)},
        {6, 1000, "Pushing [Enter] key displays current results.", bars(5)},
        {7, 1000, Name(2) + " elected.", bars(5)},
    };
    // Every recorded state is compared except the closing tick, which is not recorded.
    EXPECT_EQ(dialog.shown, expected);
    // winner holds the person's number, not the candidate's index.
    EXPECT_EQ(vote.winner, 2);
}

TEST_F(ElectionDlgTest, TheIncumbentStandsWithoutRefusalAndIsReelected) {
    struct Case {
        const char* what;
        int firstPerson;
        int excluded;
        bool refusal;
    };
    const Case cases[] = {
        {"the incumbent stands", 0, 0, false},
        {"the incumbent kept out", 1, 1, false},
        {"the incumbent refuses", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingElectionDlg dialog;
        // Candidate 0 has 900 against 300 and 300, so firstPerson always wins. The result reads
        // "reelected" only when that person is 0, the governor.
        const SVoteRecord vote = Vote({900, 300, 300}, c.firstPerson, c.excluded);
        Run(dialog, vote);
        ASSERT_GE(dialog.shown.size(), 2u);
        // A refusal shows only when the incumbent is not standing and excluded is 0.
        EXPECT_EQ(dialog.shown[1].text.find("refuses") != std::string::npos, c.refusal);
        const std::string last = dialog.shown.back().text;
        EXPECT_EQ(last, Name(c.firstPerson) + (c.firstPerson == 0 ? " reelected." : " elected."));
    }
}

TEST_F(ElectionDlgTest, EqualFinalCountsNameTheEarlierCandidate) {
    CRecordingElectionDlg dialog;
    // The two 700 counts belong to persons 2 and 3, and the earlier candidate, person 2, is named.
    const SVoteRecord vote = Vote({500, 700, 700, 100}, 1);
    Run(dialog, vote);
    EXPECT_EQ(dialog.shown.back().text, Name(2) + " elected.");
}

TEST_F(ElectionDlgTest, AnAreaWithoutGovernorShowsNoRefusalAndGoesOn) {
    area->SetGovernor(-1);
    CRecordingElectionDlg dialog;
    const SVoteRecord vote = Vote({100, 400}, 1);
    EXPECT_EQ(Run(dialog, vote), IDCANCEL);
    // Without the refusal step, only seven states are recorded: the opening one and six ticks, the
    // first of which starts the count.
    ASSERT_EQ(dialog.shown.size(), 7u);
    EXPECT_EQ(dialog.shown[1].text, "Election commenced.");
    EXPECT_EQ(dialog.shown.back().text, Name(2) + " elected.");
}

TEST_F(ElectionDlgTest, EnterHurriesTheCountAndNothingEndsItEarly) {
    CRecordingElectionDlg fast;
    // Persons 0 and 1 stand, so there is no refusal and again seven states are recorded.
    Run(fast, Vote({300, 200}), [](CDialog& d) { dialog_script::PressKey(d, VK_RETURN); });
    ASSERT_EQ(fast.shown.size(), 7u);
    EXPECT_EQ(fast.shown[0].delay, 4000);
    // After Enter, every later tick is armed with delay 0; only the opening 4000 was set before
    // the key.
    for (size_t i = 1; i < fast.shown.size(); ++i) EXPECT_EQ(fast.shown[i].delay, 0) << i;
    EXPECT_TRUE(fast.IsFast());

    // Escape, Cancel and the close box at the title: the count goes on to
    // its winner.
    CRecordingElectionDlg held;
    // None of these ends the dialog. It still runs to the winner on its own, and 300 beats 200, so
    // the governor is reelected.
    Run(held, Vote({300, 200}), [](CDialog& d) {
        dialog_script::PressKey(d, VK_ESCAPE);
        d.PostMessage(WM_COMMAND, IDCANCEL);
        d.PostMessage(WM_CLOSE);
        d.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    });
    ASSERT_EQ(held.shown.size(), 7u);
    EXPECT_EQ(held.shown.back().text, Name(0) + " reelected.");
}

// Whether the control is shown (the dialog itself is not yet).
bool Shown(CDialog& d, int id) {
    // The style bit is read because the dialog is still hidden while the script runs, so a
    // visibility query would report every child as hidden.
    return (d.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0;
}

// An item's rectangle in the template, in the dialog's pixels.
CRect Designed(CDialog& d, int id) {
    const DIALOGTEMPLATE* dialog = CDialogTemplateRegistry::Find(kElectionDialog);
    CRect rect;
    for (const DIALOGITEM& item : dialog->items)
        if (item.id == id) rect = CRect(item.x, item.y, item.x + item.cx, item.y + item.cy);
    // MapDialogRect converts template units to pixels in the dialog's font. Offsets and widths
    // taken from these rectangles can then be compared with those of the children's real
    // rectangles.
    d.MapDialogRect(&rect);
    return rect;
}

// The width of a text in the dialog's font.
int TextWidth(CDialog& d, const std::string& text) {
    CClientDC dc(&d);
    // The dialog's font is selected so the measured width matches what its controls draw, and the
    // old font is put back before the DC goes.
    CFont* old = dc.SelectObject(d.GetDialogFont());
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
}

void CheckSlots(CDialog& d, int candidates, bool faces) {
    const DIALOGTEMPLATE* dialog = CDialogTemplateRegistry::Find(kElectionDialog);
    CRect designed(0, 0, dialog->cx, dialog->cy);
    d.MapDialogRect(&designed);
    // The row height comes from the third slot's frame in the template. The dialog is one row
    // shorter with two or fewer candidates, and two face widths narrower without faces.
    const int rowHeight = Designed(d, kSlotFrame + 2).Height();
    CRect face;
    d.GetDlgItem(kFace)->GetWindowRect(&face);
    CRect client;
    d.GetClientRect(&client);
    EXPECT_EQ(client.Width(), designed.Width() - (faces ? 0 : 2 * face.Width()));
    EXPECT_EQ(client.Height(), designed.Height() - (candidates <= 2 ? rowHeight : 0));
    for (int slot = 0; slot < kCandidateSlots; ++slot) {
        const bool used = slot < candidates;
        EXPECT_EQ(Shown(d, kBar + slot), used) << slot;
        EXPECT_EQ(Shown(d, kName + slot), used) << slot;
        EXPECT_EQ(Shown(d, kSlotFrame + slot), used) << slot;
        EXPECT_EQ(Shown(d, kFace + slot), used && faces) << slot;
        // Every text and bar stays inside its slot's frame.
        CRect frame, bar;
        d.GetDlgItem(kSlotFrame + slot)->GetWindowRect(&frame);
        d.GetDlgItem(kBar + slot)->GetWindowRect(&bar);
        EXPECT_GE(bar.left, frame.left) << slot;
        EXPECT_LE(bar.right, frame.right) << slot;
        if (!faces) {
            // Without faces, the bar must start within one face width of the frame's left edge.
            EXPECT_LT(bar.left - frame.left, face.Width()) << slot;
        }
        // Names and ages keep their place in the slot; without faces they
        // are a face narrower, and still hold their texts.
        const CRect designedFrame = Designed(d, kSlotFrame + slot);
        for (int id : {kName, kAge}) {
            const CRect designedField = Designed(d, id + slot);
            CRect rect;
            d.GetDlgItem(id + slot)->GetWindowRect(&rect);
            EXPECT_EQ(rect.left - frame.left, designedField.left - designedFrame.left) << slot;
            EXPECT_EQ(rect.Width(), designedField.Width() - (faces ? 0 : face.Width())) << slot;
            EXPECT_LE(rect.right, frame.right) << slot;
            // Each field's current text must fit its width, so narrowing a field must not clip a
            // name or an age.
            EXPECT_LE(TextWidth(d, d.GetDlgItemText(id + slot)), rect.Width()) << slot;
        }
    }
    // The message window spans the dialog whatever its width.
    CRect text;
    d.GetDlgItem(kText)->GetWindowRect(&text);
    d.ScreenToClient(&text);
    const CRect designedText = Designed(d, kText);
    // The text window keeps the template's left edge and right margin, so its width follows the
    // dialog's width.
    EXPECT_EQ(text.left, designedText.left);
    EXPECT_EQ(client.right - text.right, designed.right - designedText.right);
    // The close box in the title must be disabled.
    EXPECT_FALSE(d.IsSystemCloseEnabled());
}

TEST_F(ElectionDlgTest, TheSlotsFollowTheCandidates) {
    for (int candidates : {4, 3, 2}) {
        SCOPED_TRACE(candidates);
        CRecordingElectionDlg dialog;
        bool opened = false;
        // Every candidate gets 100 votes, because only the number of candidates matters here.
        Run(dialog, Vote(std::vector<int>(static_cast<size_t>(candidates), 100)), [&](CDialog& d) {
            opened = true;
            CheckSlots(d, candidates, true);
            EXPECT_EQ(d.GetDlgItemText(kName + 1), Name(1));
            // Each candidate's age with the sex of his record.
            const char* letters[] = {" M", " F", " ?", " M"};
            for (int slot = 0; slot < candidates; ++slot) {
                const std::string age =
                    "Age:" + std::to_string(doc.GetGovernor(slot)->GetAge(false));
                EXPECT_EQ(d.GetDlgItemText(kAge + slot), age + letters[slot]) << slot;
            }
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(dialog.GetFace(0).GetPerson(), 1);
    }
}

class ElectionDlgFacelessTest : public ElectionDlgTest {
protected:
    void SetUp() override {
        // This calls DialogBench::SetUp directly and skips ElectionDlgTest::SetUp. So no governor
        // or population is set here, and the persons have no faces.
        DialogBench::SetUp();
        SPersonFixtureOptions persons;
        persons.faces = false;
        NewGame(4, 1, {}, persons);
        area = doc.GetArea(0);
        ASSERT_NE(area, nullptr);
        ASSERT_EQ(doc.HasGovernorFaces(), 0);
    }
};

TEST_F(ElectionDlgFacelessTest, WithoutFacesTheDialogIsTwoFaceWidthsNarrower) {
    for (int candidates : {4, 2}) {
        SCOPED_TRACE(candidates);
        CRecordingElectionDlg dialog;
        bool opened = false;
        Run(dialog, Vote(std::vector<int>(static_cast<size_t>(candidates), 100)), [&](CDialog& d) {
            opened = true;
            CheckSlots(d, candidates, false);
            // The longest governor's name of the game's own data fits the
            // narrowed name field.
            CRect name;
            d.GetDlgItem(kName)->GetWindowRect(&name);
            EXPECT_LE(TextWidth(d, "Ingram Hartridge"), name.Width());
        });
        EXPECT_TRUE(opened);
    }
}

TEST_F(ElectionDlgTest, TheBarMaximumStaysWithinRangeForAnyPopulation) {
    struct Case {
        int population;
        int candidates;
        int maximum;
    };
    // The expected values fit population × 20000 / candidates, held at INT_MAX when that exceeds
    // an int. For example, 100 × 20000 / 3 = 666,666, while 1,000,000 × 20000 / 2 is too large. A
    // population of 0 or no candidates gives 0.
    const Case cases[] = {
        {100, 2, 1'000'000},
        {100, 3, 666'666},
        {1'000'000, 2, INT_MAX},
        {1'000'000, 4, INT_MAX},
        {100'000, 4, 500'000'000},
        {0, 2, 0},
        {100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CElectionDlg::BarMaximum(c.population, c.candidates), c.maximum)
            << c.population << " " << c.candidates;

    area->SetPopulation(1'000'000);
    CRecordingElectionDlg dialog;
    // Finals this large depend on Vote computing its step counts in 64 bits.
    Run(dialog, Vote({2'000'000'000, 1'000'000'000}));
    EXPECT_EQ(dialog.GetBar(0).GetMaximum(), INT_MAX);
    // With no refusal, shown[5] holds 2,000,000,000 × 5 / 6. The intermediate product passes
    // INT_MAX, hence the 5LL.
    EXPECT_EQ(dialog.shown[5].bars[0], 2'000'000'000 * 5LL / 6);
}

TEST_F(ElectionDlgTest, AgeTextsNameTheSex) {
    // AgeText takes an age and a kind, and kinds 1, 2 and 0 give the letters M, F and ?.
    EXPECT_EQ(CElectionDlg::AgeText(52, 1), "Age:52 M");
    EXPECT_EQ(CElectionDlg::AgeText(47, 2), "Age:47 F");
    EXPECT_EQ(CElectionDlg::AgeText(60, 0), "Age:60 ?");
}

}  // namespace

}  // namespace election_dlg_test
