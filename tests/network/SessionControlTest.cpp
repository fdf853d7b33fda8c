// The session control's receivers on their own: ready flags, music and
// sound cues, and the host's screen changes, each record checked against
// the local tables before anything is applied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeNetFrame.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "model/NetSessionRecords.h"
#include "network/NetSessionControl.h"
#include "network/ScreenSyncFrame.h"

namespace {

class CFakeScreen : public IScreenSyncFrame {
public:
    // PlayMusic and the other screen calls append one text line each to calls, in call order, so a
    // test can compare the whole sequence against one expected vector.
    void PlayMusic(int scene, int restart) override {
        calls.push_back("music " + std::to_string(scene) + " " + std::to_string(restart));
    }
    void PlayEffect(int effect) override { calls.push_back("effect " + std::to_string(effect)); }
    void RefreshInfoPanels() override { calls.push_back("info"); }
    // Always succeeds and reports the 10 by 8 grid from width and height, which the rectangle test
    // uses as the bounds every drawn cell must fall within.
    bool GetMapGrid(int& w, int& h) override {
        w = width;
        h = height;
        return true;
    }
    void RebuildMap() override { calls.push_back("rebuild"); }
    void DrawMapCell(int x, int y, int) override { cells.emplace_back(x, y); }
    void RefreshAreaButton(int area) override { calls.push_back("button " + std::to_string(area)); }
    void RefreshPanel() override { calls.push_back("panel"); }
    // With four areas and area 1 shown, ShownAreaFollowsTheHostWithinTheMap expects selecting 3 to
    // act, 1 (already shown) and 9 (beyond four) to do nothing.
    int AreaCount() override { return 4; }
    int ShownArea() override { return 1; }
    void SelectArea(int area) override { calls.push_back("select " + std::to_string(area)); }
    void RepaintMap() override { calls.push_back("repaint"); }
    // Counted instead of appended to calls, so flag changes never disturb the call sequences other
    // tests compare.
    void OnReadyFlagsChanged() override { ++flagChanges; }

    int width = 10, height = 8, flagChanges = 0;
    std::vector<std::string> calls;
    std::vector<std::pair<int, int>> cells;
};

class SessionControl : public ::testing::Test {
protected:
    // Three peers, all starting ready: players 0 and 1 own companies 0 and 1, and player 2 is an
    // observer with company -1.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            CNetworkData peer;
            peer.playerNumber = i;
            peer.company = i < 2 ? i : -1;  // player 2 watches
            peer.state = i < 2 ? CNetworkData::kPlayer : CNetworkData::kObserver;
            peer.readyFlag = 1;
            session.AddNetPlayer(peer);
        }
    }

    // Class 0 goes to the session receiver and any other class to the screen-sync receiver; a
    // failed ASSERT here leaves only Feed, not the calling test.
    void Feed(int recordClass, const std::string& text) {
        NetRecordBytes record;
        ASSERT_TRUE(CNetRecordBuilder::Frame(text, record));
        int cls = 0, group = 0, code = 0;
        ASSERT_TRUE(CNetRecordReader::ReadKind(record, cls, group, code));
        const SNetIncoming in{record, cls, group, code, nullptr, 0, -1, true};
        if (recordClass == 0)
            control.OnSessionRecord(in);
        else
            control.OnScreenSyncRecord(in);
    }

    // Looks the peer up by player number, so it relies on SetUp having added that player.
    int Ready(int player) { return session.Peers()[session.FindPeer(player)].readyFlag; }

    CFakeNetFrame netFrame;
    CNetSession session{netFrame};
    CFakeScreen screen;
    CNetSessionControl control{session, screen};
};

}  // namespace

// Code 10/0 clears the players' flags but leaves observer 2 at 1, 11/0 sets player 1 again, and
// 10/1 with player 2 clears the observer; three records give three notifications.
TEST_F(SessionControl, ClearingAllFlagsLeavesObserversReady) {
    Feed(0, CNetRecordBuilder(0, 10, 0).Text());
    EXPECT_EQ(Ready(0), 0);
    EXPECT_EQ(Ready(1), 0);
    EXPECT_EQ(Ready(2), 1);
    Feed(0, CNetRecordBuilder(0, 11, 0).Int(1, 4).Text());
    EXPECT_EQ(Ready(1), 1);
    Feed(0, CNetRecordBuilder(0, 10, 1).Int(2, 4).Text());
    EXPECT_EQ(Ready(2), 0);
    EXPECT_EQ(screen.flagChanges, 3);
}

// 200 entries of 4 digits each need 800 bytes, so the record is refused whole, no flag changes,
// and the error line names class 000 and kind 10/200.
TEST_F(SessionControl, AListLongerThanTheRecordIsRefused) {
    // Code 200 would need 800 bytes of numbers.
    Feed(0, CNetRecordBuilder(0, 10, 200).Int(1, 4).Text());
    EXPECT_EQ(Ready(0), 1);
    EXPECT_EQ(Ready(1), 1);
    EXPECT_TRUE(netFrame.HasLine("]Receive error:000 10/200"));
}

// The expected calls show music 21 and effect 4 are the last table entries: 22, 5 and -1 produce
// no call.
TEST_F(SessionControl, MusicAndEffectsOutsideTheirTablesAreIgnored) {
    Feed(0, CNetRecordBuilder(0, 20, 0).Int(21, 4).Int(1, 1).Text());
    Feed(0, CNetRecordBuilder(0, 20, 0).Int(22, 4).Int(1, 1).Text());
    Feed(0, CNetRecordBuilder(0, 20, 1).Int(4, 4).Text());
    Feed(0, CNetRecordBuilder(0, 20, 1).Int(5, 4).Text());
    Feed(0, CNetRecordBuilder(0, 20, 1).Int(-1, 4).Text());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"music 21 1", "effect 4"}));
}

// Traced by case: 2..3 by 3 gives two cells; x 8..20 and y 6..30 clip to 8..9 by 6..7, four cells;
// -5..0 clips to the corner (0,0) alone.
TEST_F(SessionControl, MapRectanglesAreClippedToTheGrid) {
    struct Case {
        int x1, y1, x2, y2;
        size_t cells;
    };
    const Case cases[] = {
        {2, 3, 3, 3, 2},      // inside
        {0, 5, 4, 4, 0},      // y1 > y2: nothing
        {8, 6, 20, 30, 4},    // beyond the grid: 8..9 x 6..7
        {-5, -5, 0, 0, 1},    // before it: the corner
    };
    for (const Case& c : cases) {
        screen.cells.clear();
        // After the leading 1 come x1, y1, x2, y2 as four-digit numbers, then two one-digit zeros.
        Feed(600, CNetRecordBuilder(600, 0, 2)
                      .Int(1, 4).Int(c.x1, 4).Int(c.y1, 4).Int(c.x2, 4).Int(c.y2, 4)
                      .Int(0, 1).Int(0, 1).Text());
        EXPECT_EQ(screen.cells.size(), c.cells) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        // Whatever the count, no drawn cell may lie outside 0..9 by 0..7.
        for (auto [x, y] : screen.cells) {
            EXPECT_TRUE(x >= 0 && x < screen.width && y >= 0 && y < screen.height);
        }
    }
}

TEST_F(SessionControl, ShownAreaFollowsTheHostWithinTheMap) {
    Feed(600, CNetRecordBuilder(600, 0, 5).Int(3, 4).Text());
    Feed(600, CNetRecordBuilder(600, 0, 5).Int(1, 4).Text());
    Feed(600, CNetRecordBuilder(600, 0, 5).Int(9, 4).Text());
    Feed(600, CNetRecordBuilder(600, 0, 3).Int(-1, 4).Text());
    Feed(600, CNetRecordBuilder(600, 0, 3).Int(7, 4).Text());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"select 3", "repaint", "button -1"}));
}

// Player 1 and then player 0: setting a player as awaited clears its flag, and after its answer
// the wait succeeds, sets the flag and resets the awaited player to -1.
TEST_F(SessionControl, EachWaitAnnouncesItsOwnPlayerReady) {
    for (int player : {1, 0}) {
        control.SetAwaitedPlayer(player);
        EXPECT_EQ(Ready(player), 0);
        control.OnAwaitedAnswer();
        EXPECT_TRUE(control.WaitForAwaitedPlayer());
        EXPECT_EQ(Ready(player), 1);
        EXPECT_EQ(control.GetAwaitedPlayer(), -1);
    }
}

// Waiting on an absent player returns false and leaves its flag at 1; WaitForAnswers must return
// even though player 1 never answers, so reaching SUCCEED is the pass.
TEST_F(SessionControl, AnAbsentParticipantCountsAsGone) {
    session.Peers()[1].state = CNetworkData::kPlayerAbsent;
    control.SetAwaitedPlayer(1);
    EXPECT_FALSE(control.WaitForAwaitedPlayer());
    EXPECT_EQ(Ready(1), 1);
    control.ClearAnswerWaits();
    control.AddAnswerWait(0);
    control.AddAnswerWait(1);
    control.SetAnswer(0, 7);
    control.WaitForAnswers();  // ends: player 1 is absent
    SUCCEED();
}
