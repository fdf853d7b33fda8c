// The networked set-up and founding records: what the receivers hand the
// frame, and what they refuse (slots, players, areas, persons, colours,
// counts and activities that the local tables do not have).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeNetFrame.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "network/FoundingFrame.h"
#include "network/NetFounding.h"
#include "network/NetSessionControl.h"
#include "fakes/NullScreenFrame.h"

namespace founding_records_test {

namespace {

using R = CNetFoundingRecords;

// Stands in for the founding window with fixed table sizes (4 companies, 3 areas, 50 persons, 5
// candidates), which the receivers use as bounds, and writes each call it is handed into calls as
// a short line, so a test compares the whole sequence.
class CRecordingFounding : public IFoundingFrame {
public:
    int CompanyCount() override { return 4; }
    // With 3 areas, the computer company in area 3 is refused as outside the map; likewise person
    // 50 is refused against 50 persons.
    int AreaCount() override { return 3; }
    int PersonCount() override { return 50; }
    int CandidateCount() override { return 5; }
    int OwnCompany() override { return 1; }
    NetSchedule GetSchedule(int) override { return {0, 1, 2, 3, 4, 5, 6}; }
    // Five candidates: the host refuses activity 7 (2 plus 5), and recruit index 5 has no
    // candidate.
    std::vector<int> GetCandidates() override { return {3, 4, 5, 6, 7}; }
    SNetComputerCompany GetComputerCompany(int slot) override { return {slot, 1, 10 + slot, slot}; }
    int GetGameYears() override { return 5; }
    void SetGameSetup(const SNetGameSetup& s) override {
        calls.push_back("setup " + std::to_string(s.years) + " " + std::to_string(s.players) +
                        " " + std::to_string(s.companies));
    }
    void AssignCompany(int slot, const CNetworkData& p) override {
        calls.push_back("assign " + std::to_string(slot) + " " + p.name);
    }
    void SetComputerCompany(const SNetComputerCompany& c) override {
        calls.push_back("computer " + std::to_string(c.slot));
    }
    void SetCandidates(const std::vector<int>& persons) override {
        calls.push_back("candidates " + std::to_string(persons.size()));
    }
    void PostGameStart() override { calls.push_back("start"); }
    void OpenScheduleInput() override { calls.push_back("input"); }
    void StoreSchedule(int company, const NetSchedule& s) override {
        // Only the schedule's last entry is written, so the schedule {0, 1, 2, 3, 4, 5, 6} shows
        // as "schedule 2 6".
        calls.push_back("schedule " + std::to_string(company) + " " + std::to_string(s[6]));
    }
    void OnSchedulesComplete() override { calls.push_back("complete"); }
    void FoundingStep(int group, int code) override {
        calls.push_back("step " + std::to_string(group) + "/" + std::to_string(code));
    }
    void SetWeekFigures(const std::vector<SNetWeekFigures>& f) override {
        calls.push_back("figures " + std::to_string(f.size()));
    }
    void Recruit(int index, int company, bool joined) override {
        calls.push_back("recruit " + std::to_string(index) + " " + std::to_string(company) +
                        (joined ? " joined" : ""));
    }
    void EndFounding() override { calls.push_back("end"); }
    void ReturnStart(int running) override { calls.push_back("return " + std::to_string(running)); }

    std::vector<std::string> calls;
};

class FoundingRecords : public ::testing::Test {
protected:
    void SetUp() override {
        const char* names[] = {"Hana", "Alice", "Bruno"};
        for (int i = 0; i < 3; ++i) {
            CNetworkData peer;
            peer.playerNumber = i;
            peer.name = names[i];
            peer.company = i;
            peer.state = CNetworkData::kPlayer;
            // Only Hana (player 0) starts ready, so the host reports "complete" once Bruno's and
            // Alice's schedules have both been stored.
            peer.localFlag = i == 0;
            peer.readyFlag = i == 0;
            session.AddNetPlayer(peer);
        }
    }

    // Builds the record, reads its kind and hands it to the founding receiver as sent by player. A
    // failed ASSERT returns only from this helper, so the test goes on with that record left out.
    void Feed(const std::string& text, int player) {
        NetRecordBytes record;
        ASSERT_TRUE(CNetRecordBuilder::Frame(text, record)) << text;
        int cls = 0, group = 0, code = 0;
        ASSERT_TRUE(CNetRecordReader::ReadKind(record, cls, group, code));
        founding.OnRecord(SNetIncoming{record, cls, group, code, nullptr, 0, player, true});
    }
    // Hands back the calls so far and empties the list, so each check sees only the calls since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(frame.calls, {}); }

    // Members are built in declaration order: the session needs netFrame, the control needs the
    // session and screen, and the founding receiver needs all three plus frame, so this order must
    // stay.
    CFakeNetFrame netFrame;
    CNetSession session{netFrame};
    CNullScreenFrame screen;
    CNetSessionControl control{session, screen};
    CRecordingFounding frame;
    CNetFounding founding{session, control, frame};
};

}  // namespace

TEST_F(FoundingRecords, AClientTakesTheSetUpWithinItsTables) {
    session.SetHost(false);
    Feed(R::BuildSetup({5, 3, 4}), -1);
    Feed(R::BuildSetup({5, 5, 4}), -1);  // more players than companies
    Feed(R::BuildPlayed(1, 1), -1);
    Feed(R::BuildPlayed(4, 1), -1);  // no such slot
    Feed(R::BuildPlayed(1, 9), -1);  // no such player
    Feed(R::BuildComputer({3, 2, 49, 31}), -1);
    Feed(R::BuildComputer({3, 3, 10, 0}), -1);   // area outside the map
    Feed(R::BuildComputer({3, 0, 50, 0}), -1);   // no such person
    Feed(R::BuildComputer({3, 0, 10, 32}), -1);  // no such colour
    Feed(R::BuildCandidates({1, 2, 49}), -1);
    Feed(R::BuildCandidates({1, 50}), -1);
    Feed(CNetRecordBuilder(200, 3, 3).Int(999, 3).Int(1, 3).Text(), -1);  // count beyond the record
    Feed(R::Plain(3, 4), -1);
    // The 8 refused records are the ones marked, plus candidates {1, 50}; Plain(3, 4) starts the
    // game last.
    EXPECT_EQ(Take(), (std::vector<std::string>{"setup 5 3 4", "assign 1 Alice", "computer 3",
                                                "candidates 3", "start"}));
    // netFrame.log is where the session writes its reports; one line per refused record.
    EXPECT_EQ(netFrame.log.size(), 8u) << "each refused record is reported";
}

TEST_F(FoundingRecords, TheHostStoresAScheduleForTheSendersOwnCompany) {
    session.SetHost(true);
    // Bruno (company 2) names company 1 in his record.
    Feed(R::BuildSchedule(1, {0, 1, 2, 3, 4, 5, 6}), 2);
    EXPECT_EQ(Take(), std::vector<std::string>{"schedule 2 6"});
    EXPECT_EQ(session.Peers()[2].readyFlag, 1);
    // An activity beyond the candidates (2 + 5) is refused whole.
    Feed(R::BuildSchedule(1, {0, 1, 7, 0, 0, 0, 0}), 1);
    EXPECT_TRUE(Take().empty());
    // The refused schedule leaves Alice not ready, so no "complete" follows yet.
    EXPECT_EQ(session.Peers()[1].readyFlag, 0);
    Feed(R::BuildSchedule(1, {1, 1, 1, 1, 1, 1, 1}), 1);
    // Alice's valid schedule makes every peer ready, so "complete" follows her store.
    EXPECT_EQ(Take(), (std::vector<std::string>{"schedule 1 1", "complete"}));
    // Records only the host sends are not taken from a participant.
    Feed(R::Plain(13, 0), 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FoundingRecords, FoundingStepsReachTheWindow) {
    session.SetHost(false);
    // Plain(4, 0) opens the schedule input, while other codes of group 4 reach the window as plain
    // steps.
    Feed(R::Plain(4, 0), -1);
    Feed(R::Plain(4, 2), -1);
    Feed(R::Plain(10, 0), -1);
    // A week end with all 4 companies gives "figures 4" followed by "step 11/0".
    Feed(R::BuildWeekEnd({{100, 200}, {1, 2}, {3, 4}, {5, 6}}), -1);
    // The short week end is refused whole: neither figures nor a second "step 11/0" appear.
    Feed(R::BuildWeekEnd({{100, 200}}), -1);  // fewer companies than the game's
    Feed(R::BuildRecruit(4, 3, true), -1);
    Feed(R::BuildRecruit(5, 3, false), -1);  // no such candidate
    Feed(R::Plain(12, 4), -1);
    Feed(R::Plain(13, 0), -1);
    Feed(R::BuildReturnStart(1), -1);
    Feed(R::Plain(15, 0), -1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"input", "step 4/2", "step 10/0", "figures 4",
                                                "step 11/0", "recruit 4 3 joined", "step 12/4",
                                                "end", "return 1", "start"}));
}

// Builders return an empty record when a number does not fit its field: 999 fits the candidate
// field and 1000 does not.
TEST(FoundingRecordWidths, NumbersWiderThanTheirFieldsAreNotSent) {
    EXPECT_TRUE(R::BuildCandidates({1000}).empty());
    EXPECT_TRUE(R::BuildPlayed(100, 1).empty());
    EXPECT_FALSE(R::BuildCandidates({999}).empty());
    EXPECT_EQ(R::MaxWeekCompanies(), 41);
}

}  // namespace founding_records_test
