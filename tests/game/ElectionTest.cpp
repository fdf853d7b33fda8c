// Governor elections on a small game: when they are due, who stands, the
// count and its winner, where the count is shown and what is logged, and
// elections where nobody or nothing is there to count.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ElectionFixture.h"
#include "fakes/ScriptedDraws.h"
#include "game/HeadlessDialogService.h"
#include "game/Transcript.h"
#include "platform/core/RuntimeRandom.h"

namespace {

// True when any candidate record in the vote names this governor-table index, so the tests can see
// who stood without depending on candidate order.
bool IsCandidate(const SVoteRecord& vote, int person) {
    return std::any_of(vote.candidates.begin(), vote.candidates.end(),
                       [person](const SVoteCandidate& c) { return c.person == person; });
}

// Every count only grows, and the winner is the candidate with the highest
// final count, the earlier one on ties.
void ExpectSoundCount(const SVoteRecord& vote) {
    ASSERT_FALSE(vote.candidates.empty());
    // Starting both at -1 lets the first candidate win even with a final count of 0, so a count
    // where nobody got a vote still names the first candidate.
    int best = -1;
    int winner = -1;
    for (const SVoteCandidate& c : vote.candidates) {
        EXPECT_GE(c.counts[0], 0);
        // Since counts[0] is at least 0, a non-decreasing sequence means every round is
        // non-negative and no round falls below the one before.
        EXPECT_TRUE(std::is_sorted(c.counts.begin(), c.counts.end()));
        // The strict comparison keeps the earlier candidate when final counts are equal; for
        // example, finals 5 and 5 give the first candidate.
        if (c.FinalCount() > best) {
            best = c.FinalCount();
            winner = c.person;
        }
    }
    EXPECT_EQ(vote.winner, winner);
}

}  // namespace

TEST_F(ElectionTest, AnElectionIsDueAfter48Months) {
    StartGame();
    struct Case {
        int monthsAgo;
        int held;
    };
    // kNow is 63 (year 5, month 3). A term begun 48 months ago started in month 15 and is due,
    // while one begun 47 months ago is not. held is the value RunDueElections is expected to
    // return.
    for (Case c : {Case{0, 0}, Case{47, 0}, Case{48, 1}, Case{100, 1}}) {
        SCOPED_TRACE(c.monthsAgo);
        // Every area's term is reset first, because the previous case's election restarted area
        // 0's term at kNow. Only area 0 is then aged.
        for (int a = 0; a < doc.GetMap().GetAreaCount(); ++a) StartTerm(a, 0);
        StartTerm(0, c.monthsAgo);
        EXPECT_EQ(doc.RunDueElections(), c.held);
        // Whoever won starts a new term now; an area not due keeps its term.
        EXPECT_EQ(Incumbent(0).GetElectionMonth(), c.held ? kNow : kNow - c.monthsAgo);
        EXPECT_EQ(Incumbent(1).GetElectionMonth(), kNow);
    }
}

TEST_F(ElectionTest, AllDueAreasElectInOneMonth) {
    StartGame(4, 8);
    // Areas 0 to 2 are 48 months into their terms and due, while area 3 is 10 months in and must
    // keep its term.
    for (int a = 0; a < 4; ++a) StartTerm(a, a < 3 ? 48 : 10);
    // Three areas are due, yet the expected return is 1, the same value as for a single due area
    // in the test above.
    EXPECT_EQ(doc.RunDueElections(), 1);
    for (int a = 0; a < 4; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Incumbent(a).GetElectionMonth(), a < 3 ? kNow : kNow - 10);
        // Employer numbers are the area index plus one, so each area's governor, newly elected or
        // kept, is employed by that area.
        EXPECT_EQ(Incumbent(a).GetEmployerNo(), a + 1);
    }
}

TEST_F(ElectionTest, AnEarlyElectionNeverLetsTheIncumbentStand) {
    StartGame();
    SetOffice(0, true);
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        CRuntimeRandom::Seed(seed);
        // The incumbent is read again each round because the previous round's winner replaced him.
        const int incumbent = IncumbentIndex(0);
        CElection election(doc);
        election.HoldElection(0, 1);
        const SVoteRecord& vote = election.GetVote();
        // A second argument of 1 holds an early election, recorded as excluded. Even without the
        // incumbent, at least two candidates stand, drawn from the four free governors (six
        // governors, two areas).
        EXPECT_EQ(vote.excluded, 1);
        ASSERT_GE(vote.candidates.size(), 2u);
        EXPECT_FALSE(IsCandidate(vote, incumbent));
        EXPECT_NE(IncumbentIndex(0), incumbent);
        EXPECT_EQ(Incumbent(0).GetEmployerNo(), 1);
        // The replaced governor is left with no area, which is the employer number FreeGovernors
        // treats as free.
        EXPECT_LE(doc.GetGovernor(incumbent)->GetEmployerNo(), 0);
    }
}

TEST_F(ElectionTest, CandidatesAreDrawnAndStartANewTerm) {
    StartGame();
    const int incumbent = IncumbentIndex(0);
    // Four candidates; the incumbent stands (no donations: Random(100)).
    CScriptedDraws draws({{3, 2}, {100, 50}, {Incumbent(0).GetAge(true), 0}});
    // Read with the comments below, a draw of 2 from Random(3) gives four candidates and a draw of
    // 0 gives two, so the candidate count is the draw plus two. A draw of 50 from Random(100) is
    // not under 33 and a draw of 0 from Random(age) is not over 65, so the incumbent stands.
    draws.ThenGenerator();
    CElection election(doc);
    election.HoldElection(0, 0);
    const SVoteRecord& vote = election.GetVote();
    ASSERT_EQ(vote.candidates.size(), 4u);
    EXPECT_EQ(vote.candidates[0].person, incumbent);
    for (const SVoteCandidate& c : vote.candidates) {
        EXPECT_EQ(doc.GetGovernor(c.person)->GetElectionMonth(), kNow);
        // Only the incumbent governs an area.
        if (c.person != incumbent) {
            // Area 1's governor never joins area 0's pool, so the other candidates come only from
            // governors of no area.
            EXPECT_NE(doc.GetArea(1)->GetGovernor(), c.person);
        }
    }
    ExpectSoundCount(vote);
}

// The incumbent stands unless Random(s + 100) < 33 (s the donations to him,
// each company's rating to the power 0.6) or Random(base age) > 65; a free
// governor enters the pool when Random(base age) < 66. Every governor is 80
// here; the count draws no more than two candidates.
TEST_F(ElectionTest, StandingAndThePoolAreDrawnAgainstTheirBars) {
    struct SCase {
        const char* name;
        int donation;             // company 0's donation rating in the area
        CDraws standing;          // the incumbent's draws
        std::vector<int> pool;    // each free governor's age draw
        bool incumbentStands;
        std::vector<bool> chosen; // which free governors are candidates
    };
    // A single draw of 32 from Random(100) drops the incumbent at once, so no age draw follows it.
    const CDraws out = {{100, 32}};
    // With a donation of 100, s is int(100^0.6) = 15 and the standing draw is Random(115). A draw
    // of 32 still drops him, and 33 keeps him as long as the age draw of 0 stays under the bar.
    const SCase cases[] = {
        {"the standing draw 32", 0, out, {65, 66, 66, 66}, false, {true, false, false, false}},
        {"the standing draw 33, the age draw 65", 0, {{100, 33}, {80, 65}}, {65, 66, 66, 66},
         true, {true, false, false, false}},
        {"the standing draw 33, the age draw 66", 0, {{100, 33}, {80, 66}}, {65, 66, 66, 66},
         false, {true, false, false, false}},
        // 100^0.6 = 15.
        {"donations, the standing draw 32", 100, {{115, 32}}, {65, 66, 66, 66}, false,
         {true, false, false, false}},
        {"donations, the standing draw 33", 100, {{115, 33}, {80, 0}}, {65, 66, 66, 66}, true,
         {true, false, false, false}},
        {"the first free governor's age draw 66", 0, out, {66, 65, 66, 66}, false,
         {false, true, false, false}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh game. All six governors are 80; two govern the areas and four
        // are free, matching the four pool draws.
        StartGame(2, 6, 80);
        SetDonations(0, {c.donation, 0});
        const int incumbent = IncumbentIndex(0);
        const std::vector<int> free = FreeGovernors();
        ASSERT_EQ(free.size(), c.pool.size());
        // The script runs in this order: the candidate-count draw (0, the fewest candidates), then
        // the incumbent's standing draws, then one Random(80) age draw per free governor in table
        // order.
        CDraws draws = JoinDraws({{{3, 0}}, c.standing});
        for (int age : c.pool) draws.push_back({80, age});
        CScriptedDraws script(draws);
        script.ThenGenerator();
        CElection election(doc);
        election.HoldElection(0, 0);
        const SVoteRecord& vote = election.GetVote();
        EXPECT_EQ(IsCandidate(vote, incumbent), c.incumbentStands);
        for (size_t i = 0; i < free.size(); ++i)
            EXPECT_EQ(IsCandidate(vote, free[i]), c.chosen[i]) << "free governor " << i;
    }
}

TEST_F(ElectionTest, TheDialogAndTheLogDependOnAnOfficeInTheArea) {
    StartGame();
    for (bool office : {false, true}) {
        SCOPED_TRACE(office);
        int changes = 0, reelections = 0;
        // Each setting runs forty seeds. With an office, the count is shown once and area 0 is
        // selected. A change of governor logs the new Governor and refreshes the area button. A
        // reelection is logged only where company 0 has an office.
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            CRuntimeRandom::Seed(seed);
            SetOffice(0, office);
            // Frame and dialog records are cleared for each seed, so the counts checked below
            // cover this one election only.
            frame.infoLines.clear();
            frame.calls.clear();
            dialogs.calls.clear();
            const int before = IncumbentIndex(0);
            doc.HoldElection(0, 0);
            const bool changed = IncumbentIndex(0) != before;
            (changed ? changes : reelections)++;
            EXPECT_EQ(LogHas("'s new Governor "), changed);
            EXPECT_EQ(LogHas(" reelected in "), office && !changed);
            EXPECT_EQ(dialogs.calls.size(), office ? 1u : 0u);
            const auto& calls = frame.calls;
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "SelectAreaButton(0)"),
                      office ? 1 : 0);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "RefreshAreaButton(0)"),
                      changed ? 1 : 0);
        }
        // Both outcomes were seen.
        EXPECT_GT(changes, 0);
        EXPECT_GT(reelections, 0);
    }
}

TEST_F(ElectionTest, TheShownCountIsTheOneInstalled) {
    StartGame();
    SetOffice(1, true);
    CRuntimeRandom::Seed(3);
    CElection election(doc);
    election.HoldElection(1, 0);
    ASSERT_EQ(dialogs.elections.size(), 1u);
    // The dialog receives a vote record equal to the one the election kept, and that record's
    // winner is the area's governor afterwards.
    EXPECT_EQ(dialogs.elections[0], election.GetVote());
    EXPECT_EQ(IncumbentIndex(1), election.GetVote().winner);
    ExpectSoundCount(election.GetVote());
}

TEST_F(ElectionTest, TheHighestFinalCountWinsAndTiesGoToTheEarlierCandidate) {
    StartGame();
    struct Case {
        const char* name;
        std::vector<int> finals;
        int winner;  // candidate position
    };
    const std::vector<Case> cases = {
        {"clear winner", {3, 9}, 1},
        {"tie of two", {5, 5}, 0},
        {"tie after a lower one", {2, 7, 7}, 1},
        {"later higher", {7, 5, 8, 8}, 2},
        {"nobody counted", {0, 0, 0}, 0},
    };
    // Person numbers are position plus one. For example, finals 7, 5, 8, 8 give position 2 and
    // person 3, because the first 8 beats the later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SVoteRecord vote;
        vote.area = 0;
        for (size_t i = 0; i < c.finals.size(); ++i) {
            SVoteCandidate candidate;
            candidate.person = static_cast<int>(i) + 1;
            // Only the last round is set, so FindWinner has to decide on that round alone.
            candidate.counts.back() = c.finals[i];
            vote.candidates.push_back(candidate);
        }
        CElection election(doc);
        election.SetVote(vote);
        election.FindWinner();
        EXPECT_EQ(election.GetVote().winner, c.winner + 1);
    }
}

TEST_F(ElectionTest, GovernorStrengthIsVoteWeightAndDampedDonations) {
    StartGame();
    struct Case {
        const char* name;
        int weight;
        std::vector<int> donations;
        int strength;
    };
    // 100^0.6 = 15.8, 500^0.6 = 41.6.
    const std::vector<Case> cases = {
        {"no donations", 3, {0, 0}, 300},
        {"two donors", 3, {100, 500}, 356},
        {"heavier weight", 7, {0, 500}, 741},
        {"no weight", 0, {100, 0}, 15},
        // 400 + int(100^0.6) + int(50^0.6) = 400 + 15 + 10; the area pane
        // shows a tenth of it as the campaign strength, 42.
        {"worked value", 4, {100, 50}, 425},
    };
    // Each point of weight counts 100, and each company's donation adds its rating to the power
    // 0.6, truncated. Two donors give 300 + 15 + 41 = 356; the heavier weight gives 700 + 41 =
    // 741.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Incumbent(0).SetVoteWeight(c.weight);
        SetDonations(0, c.donations);
        EXPECT_EQ(doc.GetMap().GetGovernorStrength(0), c.strength);
    }
    // The last case, 425, is still in place, and its integer tenth is 42.
    EXPECT_EQ(doc.GetMap().GetGovernorStrength(0) / 10, 42);
    // An area index below zero or past the two areas yields 0.
    EXPECT_EQ(doc.GetMap().GetGovernorStrength(-1), 0);
    EXPECT_EQ(doc.GetMap().GetGovernorStrength(2), 0);
}

TEST_F(ElectionTest, OnlyAStandingIncumbentDrawsOnHisGovernorStrength) {
    StartGame();
    for (int p = 0; p < doc.GetGovernorTableSize(); ++p) doc.GetGovernor(p)->SetVoteWeight(3);
    SetDonations(0, {100, 500});
    const int strength = doc.GetMap().GetGovernorStrength(0);
    ASSERT_EQ(strength, 356);
    // other is the first governor of no area in table order: a challenger with the same weight of
    // 3 but no donations, so a strength of 300.
    int other = -1;
    for (int p = 0; p < doc.GetGovernorTableSize() && other < 0; ++p)
        if (doc.GetGovernor(p)->GetEmployerNo() <= 0) other = p;
    struct Case {
        const char* name;
        std::vector<int> persons;
        int firstStrength;
        std::vector<int> weights;
    };
    // Unvaried strengths: 356 and 300 give 54 % and 45 %, two of 300 50 %.
    const std::vector<Case> cases = {
        {"incumbent first", {IncumbentIndex(0), other}, strength, {1574, 911}},
        {"incumbent second", {other, IncumbentIndex(0)}, 300, {1250, 1250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SVoteRecord vote;
        vote.area = 0;
        // Each candidate starts with only a person, and ComputeVoteShares fills in the weights.
        for (int person : c.persons) vote.candidates.push_back({person, 0, {}});
        // Each candidate's variation draws are scripted to 0 around half its strength: 178 for the
        // incumbent when he comes first, otherwise 150. When the incumbent comes second he too is
        // drawn at 150, like the 300 challenger, and the weights come out equal.
        CScriptedDraws draws(
            JoinDraws({VaryDraws(c.firstStrength / 2, 0, 0, 0), VaryDraws(150, 0, 0, 0)}));
        CElection election(doc);
        election.SetVote(vote);
        election.ComputeVoteShares();
        // Every scripted draw must be consumed, so both candidates' draw sets were taken.
        draws.ExpectAllDrawn();
        ASSERT_EQ(election.GetVote().candidates.size(), 2u);
        EXPECT_EQ(election.GetVote().candidates[0].weight, c.weights[0]);
        EXPECT_EQ(election.GetVote().candidates[1].weight, c.weights[1]);
    }
}

TEST_F(ElectionTest, WithNoFreeGovernorTheIncumbentStaysWithoutHanging) {
    // As many governors as areas: nobody is free to stand.
    StartGame(4, 4);
    doc.GetFrameState().SetNetworkRoles(1, 1, 0);
    SetOffice(0, true);
    const int incumbent = IncumbentIndex(0);
    const int age = Incumbent(0).GetAge(true);
    struct Case {
        const char* name;
        CDraws draws;  // the count, then whether the incumbent stands
        size_t candidates;
    };
    const std::vector<Case> cases = {
        {"incumbent stands", {{3, 2}, {100, 50}, {age, 0}}, 1},
        {"incumbent loses favour", {{3, 1}, {100, 0}}, 0},
    };
    // With four governors for four areas, nobody is free. In the first case the incumbent's draws
    // keep him (50 is not under 33, and 0 is not over his age). In the second, a 0 from
    // Random(100) drops him and no candidate remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The term is aged to 48 months in each case because the previous case restarted it at
        // kNow.
        StartTerm(0, 48);
        frame.infoLines.clear();
        dialogs.calls.clear();
        net.sent.clear();
        CScriptedDraws draws(c.draws);
        draws.ThenGenerator();
        CElection election(doc);
        election.HoldElection(0, 0);
        EXPECT_EQ(IncumbentIndex(0), incumbent);
        EXPECT_EQ(Incumbent(0).GetElectionMonth(), kNow);
        EXPECT_TRUE(LogHas(Incumbent(0).GetName() + " reelected in "));
        ASSERT_EQ(election.GetVote().candidates.size(), c.candidates);
        if (c.candidates == 1) {
            // Re-elected through the ordinary count, sent and shown.
            EXPECT_EQ(election.GetVote().winner, incumbent);
            // A lone candidate takes kMaxWeight. With the roles set above and an office in area 0,
            // the count is expected to be sent twice and shown once.
            EXPECT_EQ(election.GetVote().candidates[0].weight, CElection::kMaxWeight);
            EXPECT_EQ(net.sent.size(), 2u);
            EXPECT_EQ(dialogs.calls.size(), 1u);
        } else {
            // Stays for a new term: no count to send or show.
            EXPECT_TRUE(net.sent.empty());
            EXPECT_TRUE(dialogs.calls.empty());
        }
    }
}

TEST_F(ElectionTest, AnEarlyElectionWithNobodyFreeKeepsTheGovernor) {
    StartGame(4, 4);
    const int incumbent = IncumbentIndex(2);
    // The term is five months old, so only the early-election flag makes this election run. With
    // the incumbent excluded and nobody free, he is kept and his term restarts at kNow.
    StartTerm(2, 5);
    CElection election(doc);
    election.HoldElection(2, 1);
    EXPECT_EQ(IncumbentIndex(2), incumbent);
    EXPECT_EQ(Incumbent(2).GetElectionMonth(), kNow);
    EXPECT_TRUE(LogHas(" reelected in "));
}

TEST_F(ElectionTest, EveryCountEndsWithAWinner) {
    StartGame();
    SetOffice(0, false);
    struct Case {
        const char* name;
        int population;
        bool noStrength;
    };
    const std::vector<Case> cases = {
        {"every strength 0", 400, true},
        {"population 0", 0, false},
        {"population of ten million", 10'000'000, false},
        {"largest population", 2'147'483'647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetPopulation rewrites the area through its state text, so values up to the int maximum
        // reach the count.
        SetPopulation(0, c.population);
        for (int p = 0; p < doc.GetGovernorTableSize(); ++p)
            doc.GetGovernor(p)->SetVoteWeight(c.noStrength ? 0 : 3);
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(seed);
            CRuntimeRandom::Seed(seed);
            CElection election(doc);
            // seed % 2 alternates between ordinary and early elections.
            election.HoldElection(0, seed % 2);
            const SVoteRecord& vote = election.GetVote();
            ASSERT_FALSE(vote.candidates.empty());
            ExpectSoundCount(vote);
            EXPECT_EQ(IncumbentIndex(0), vote.winner);
            // With every vote weight 0, all strengths are 0 and each candidate is expected to get
            // the same weight.
            if (c.noStrength) {
                for (const SVoteCandidate& candidate : vote.candidates)
                    EXPECT_EQ(candidate.weight, vote.candidates[0].weight);
            }
            // With no population nobody is counted, so the first candidate's final count is 0 and
            // the tie rule gives him the win.
            if (c.population == 0) {
                EXPECT_EQ(vote.candidates[0].FinalCount(), 0);
                EXPECT_EQ(vote.winner, vote.candidates[0].person);
            }
        }
    }
}

TEST_F(ElectionTest, HeadlessCountIsOneTranscriptLine) {
    StartGame();
    SVoteRecord vote;
    vote.area = 1;
    // Each candidate holds a person, a zero middle field and six round counts. Only the last
    // count, 600 or 700, appears in the transcript line.
    vote.candidates = {{0, 0, {1, 2, 3, 4, 5, 600}}, {1, 0, {2, 3, 4, 5, 6, 700}}};
    vote.winner = 1;
    CTranscript transcript;
    CHeadlessDialogService headless(transcript);
    headless.ShowElection(vote);
    const std::string name0 = doc.GetGovernor(0)->GetName();
    const std::string name1 = doc.GetGovernor(1)->GetName();
    ASSERT_EQ(transcript.GetLines().size(), 1u);
    EXPECT_EQ(transcript.GetLines()[0], "dialog: election in " + doc.GetAreaName(1) + ": " + name0 +
                                            " 600, " + name1 + " 700; winner " + name1);
}
