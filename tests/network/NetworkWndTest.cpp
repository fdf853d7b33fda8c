// The network window: its layout, the participant rows found by player
// number, "Select All", "Send" with its addressees, and the lamp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "input/DragHeldByABox.h"
#include "model/AppFonts.h"
#include "network/NetworkWndFixture.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Messages.h"
#include "views/BlockHost.h"

TEST(NetworkWndLayout, ChildrenShareTheClientArea) {
    const CSize u(8, 16);
    const CNetworkWnd::SLayout l = CNetworkWnd::ComputeLayout(600, 400, 0.5, u, 20, 4, 0);
    const int b = 14 * u.cx;
    const int e = u.cy + 6;
    EXPECT_EQ(l.split, 200);
    EXPECT_EQ(l.header, CRect(0, 0, 600 - b, 20));
    EXPECT_EQ(l.selectAll, CRect(600 - b, 0, 600, 20));
    EXPECT_EQ(l.list, CRect(0, 20, 600, 200));
    EXPECT_EQ(l.lamp, CRect(0, 204, 24, 204 + e));
    EXPECT_EQ(l.edit, CRect(24, 204, 600 - b, 204 + e));
    EXPECT_EQ(l.send, CRect(600 - b, 204, 600, 204 + e));
    EXPECT_EQ(l.messages, CRect(0, 204 + e, 600, 400));
    // A list squeezed below the caption height takes the header row's.
    const CNetworkWnd::SLayout low = CNetworkWnd::ComputeLayout(600, 400, 0.03, u, 20, 4, 0);
    EXPECT_EQ(low.header.Height(), 12);
    EXPECT_EQ(low.list.Height(), 0);
    // A narrow window keeps the lamp inside it.
    const CNetworkWnd::SLayout narrow = CNetworkWnd::ComputeLayout(b + 10, 400, 0.5, u, 20, 4, 0);
    EXPECT_EQ(narrow.lamp.Width(), 10);
}

// The start strip stands in the bottom right corner, a button's width for
// each of its buttons ("Cancel" alone on a client, "Start" and "Cancel" on
// the host) and one caption high; the message pane ends above it and
// nothing else moves, the header keeping its whole row.
TEST(NetworkWndLayout, TheStartStripStandsAtTheFoot) {
    const CSize u(8, 16);
    const int b = 14 * u.cx;
    const int e = u.cy + 6;
    struct SCase {
        int width;
        double ratio;
        int buttons;
        CRect start;
        int messagesBottom;
    };
    const SCase cases[] = {
        {600, 0.5, 0, CRect(600, 400, 600, 400), 400},
        {600, 0.5, 1, CRect(600 - b, 380, 600, 400), 380},
        {600, 0.5, 2, CRect(600 - 2 * b, 380, 600, 400), 380},
        // Too narrow for two buttons: the strip keeps within the window.
        {b + 10, 0.5, 2, CRect(0, 380, b + 10, 400), 380},
        // A squeezed list leaves the strip a caption high.
        {600, 0.03, 2, CRect(600 - 2 * b, 380, 600, 400), 380},
        // The bar dragged low: the strip gives way rather than cover the
        // chat line.
        {600, 0.9, 2, CRect(600 - 2 * b, 364 + e, 600, 400), 364 + e},
        {600, 0.95, 1, CRect(600 - b, 384 + e, 600, 384 + e), 384 + e},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " " << c.ratio << " " << c.buttons);
        const CNetworkWnd::SLayout bare =
            CNetworkWnd::ComputeLayout(c.width, 400, c.ratio, u, 20, 4, 0);
        const CNetworkWnd::SLayout l =
            CNetworkWnd::ComputeLayout(c.width, 400, c.ratio, u, 20, 4, c.buttons);
        EXPECT_EQ(l.start, c.start);
        EXPECT_EQ(l.messages, CRect(0, bare.messages.top, c.width, c.messagesBottom));
        for (auto part : {&CNetworkWnd::SLayout::header, &CNetworkWnd::SLayout::selectAll,
                          &CNetworkWnd::SLayout::list, &CNetworkWnd::SLayout::lamp,
                          &CNetworkWnd::SLayout::edit, &CNetworkWnd::SLayout::send}) {
            EXPECT_EQ(l.*part, bare.*part);
        }
        EXPECT_EQ(l.header.right, std::max(0, c.width - b));
    }
}

// The name and company columns keep their widths of 16 and 24 units until
// a name or company needs more (with a unit's gap after it); the company
// column moves with a wider name column. Number and mark never move.
TEST(NetworkListColumns, WidenForTheLongestTexts) {
    const int u = 8;
    struct SCase {
        int widestName;
        int widestCompany;
        int nameRight;
        int companyRight;
    };
    const SCase cases[] = {
        {0, 0, 240, 432},
        {60, 150, 240, 432},
        {15 * u, 23 * u, 240, 432},
        {15 * u + 1, 0, 241, 433},
        {0, 23 * u + 1, 240, 433},
        {200, 300, 112 + 208, 112 + 208 + 308},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.widestName << " " << c.widestCompany);
        const CNetworkColumns columns = CNetworkColumns::Compute(u, c.widestName, c.widestCompany);
        EXPECT_EQ(columns.numberLeft, 48);
        EXPECT_EQ(columns.numberRight, 72);
        EXPECT_EQ(columns.markX, 92);
        EXPECT_EQ(columns.nameLeft, 112);
        EXPECT_EQ(columns.nameRight, c.nameRight);
        EXPECT_EQ(columns.companyLeft, c.nameRight);
        EXPECT_EQ(columns.companyRight, c.companyRight);
    }
}

TEST(NetworkWndLamp, CellsWrapAfterEightSteps) {
    CNetworkSRInfoWnd lamp;
    for (int i = 1; i <= 8; ++i) {
        lamp.Step(0);
        EXPECT_EQ(lamp.GetSendPosition(), i % 8);
    }
    lamp.Step(1);
    EXPECT_EQ(lamp.GetReceivePosition(), 1);
    EXPECT_EQ(lamp.GetSendPosition(), 0);
    // 23 pixels: the width + 1 = 24 divides into cells of three.
    int left = 0, right = 0;
    CNetworkSRInfoWnd::CellSpan(23, 0, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 2);
    CNetworkSRInfoWnd::CellSpan(23, 7, left, right);
    EXPECT_EQ(left, 21);
    EXPECT_EQ(right, 23);
}

TEST_F(NetworkWndTest, SelectAllTwiceReturnsToNoSelection) {
    owner.Add(0, "Hana", 5, 1, 1);
    owner.Add(1, "Alice", 7);
    owner.Add(2, "Bruno", 9);
    Open();
    wnd.SendMessage(WM_COMMAND, CNetworkWnd::kSelectAllId, 0);
    EXPECT_TRUE(wnd.GetList().IsPlayerSelected(1));
    EXPECT_TRUE(wnd.GetList().IsPlayerSelected(2));
    EXPECT_FALSE(wnd.GetList().IsPlayerSelected(0)) << "the own row is never selected";
    wnd.SendMessage(WM_COMMAND, CNetworkWnd::kSelectAllId, 0);
    for (int player : {0, 1, 2}) EXPECT_FALSE(wnd.GetList().IsPlayerSelected(player));
    EXPECT_FALSE(wnd.GetList().SelectPlayer(0, true));
    EXPECT_EQ(wnd.SelectPlayer(7, 1), 0) << "no row for that number";
}

TEST_F(NetworkWndTest, SendAddressesTheParticipantsNotSelected) {
    owner.Add(0, "Hana", 5, 1, 1);
    owner.Add(1, "Alice", 7);
    owner.Add(2, "Bruno", 9);
    Open();
    wnd.GetEdit().SetWindowText("hello");
    wnd.SendMessage(WM_COMMAND, CNetworkWnd::kSendId, 0);
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_EQ(owner.sent[0].recipients, (std::vector<int>{1, 2}));
    EXPECT_EQ(owner.sent[0].line, "Hana:hello");
    EXPECT_EQ(wnd.GetEdit().GetWindowText(), "");
    const auto lines = wnd.GetMessages().GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "Hana:hello");
    EXPECT_EQ(lines.back().colour, 5);
    // Every other row selected: nobody is addressed and nothing goes.
    wnd.SelectAll();
    wnd.GetEdit().SetWindowText("nobody");
    wnd.SendLine();
    EXPECT_EQ(owner.sent.size(), 1u);
    // One left out.
    wnd.SelectPlayer(2, 0);
    wnd.SendLine();
    ASSERT_EQ(owner.sent.size(), 2u);
    EXPECT_EQ(owner.sent[1].recipients, std::vector<int>{2});
    // An empty line sends nothing.
    wnd.GetEdit().SetWindowText("");
    wnd.SendLine();
    EXPECT_EQ(owner.sent.size(), 2u);
}

TEST_F(NetworkWndTest, WithoutAnOwnRowTheLineGoesToEverybody) {
    owner.Add(1, "Alice", 7);
    owner.Add(2, "Bruno", 9);
    Open();
    wnd.GetEdit().SetWindowText("all");
    wnd.SendLine();
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_TRUE(owner.sent[0].recipients.empty());
}

TEST_F(NetworkWndTest, RowsFindTheirParticipantsPastANamelessOne) {
    owner.Add(0, "Hana", 5, 1, 1);
    owner.Add(4, "", -1, 0);
    owner.Add(6, "Bruno", 9, 3);
    Open();
    CNetworkListBox& list = wnd.GetList();
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.PlayerOfRow(1), 6);
    ASSERT_NE(list.ParticipantOfRow(1), nullptr);
    EXPECT_EQ(list.ParticipantOfRow(1)->name, "Bruno");
    // A click on the mark column of the absent row offers to delete Bruno.
    CRect row;
    list.GetItemRect(1, &row);
    const int markX = CNetworkListBox::Unit() * 9 / 2;
    list.ClickAt(CPoint(markX, row.CenterPoint().y));
    EXPECT_EQ(owner.deleted, std::vector<int>{6});
    // Elsewhere on the row the click selects him.
    list.ClickAt(CPoint(40 * CNetworkListBox::Unit(), row.CenterPoint().y));
    EXPECT_TRUE(list.IsPlayerSelected(6));
    // A client offers no deletion.
    owner.host = false;
    list.ClickAt(CPoint(markX, row.CenterPoint().y));
    EXPECT_EQ(owner.deleted.size(), 1u);
}

// The titles stand at the starts of the list's columns: at 6, 14 and 30
// units with short names, and further right once a long name widens its
// column; a 24-letter company of wide letters has room in its own.
TEST_F(NetworkWndTest, HeaderTitlesFollowTheWidenedColumns) {
    owner.Add(0, "Hana", 5, 1, 1);
    owner.Add(1, "Alice", 7);
    Open(900, 400);
    const int u = CNetworkListBox::Unit();
    auto titlesAt = [&](int number, int name, int company) {
        const auto& runs = wnd.GetHeader().GetRuns();
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "No.");
        EXPECT_EQ(runs[1].text, "Name");
        EXPECT_EQ(runs[2].text, "Company name");
        EXPECT_EQ(runs[0].pos.x, number);
        EXPECT_EQ(runs[1].pos.x, name);
        EXPECT_EQ(runs[2].pos.x, company);
    };
    const CNetworkColumns& c = wnd.GetList().GetColumns();
    EXPECT_EQ(c.nameRight, 30 * u);
    EXPECT_EQ(c.companyRight, 54 * u);
    titlesAt(6 * u, 14 * u, 30 * u);

    owner.peers[1].name = "Wilhelmina Worth";
    owner.peers[1].companyName = std::string(24, 'W');
    wnd.RefreshList();
    CClientDC dc(&wnd.GetList());
    dc.SelectObject(IBlockHost::Get()->GetAppFonts()->GetMessageFont());
    const int name = dc.GetTextExtent(owner.peers[1].name).cx;
    const int company = dc.GetTextExtent(owner.peers[1].companyName).cx;
    ASSERT_GT(company + u, 24 * u) << "wide letters need more than the column's 24 units";
    EXPECT_EQ(c.nameRight, 14 * u + std::max(16 * u, name + u));
    EXPECT_EQ(c.companyRight - c.companyLeft, company + u);
    titlesAt(6 * u, 14 * u, c.nameRight);

    // A window narrowed below the titles clips them at the header's edge
    // rather than giving the header row scroll bars.
    wnd.MoveWindow(0, 0, 20 * u + 14 * u, 400, TRUE);
    CRect header;
    wnd.GetHeader().GetClientRect(&header);
    EXPECT_EQ(header.Width(), 20 * u);
    EXPECT_LE(wnd.GetHeader().GetContentWidth(), header.Width());
}

TEST_F(NetworkWndTest, F2TogglesTheWindow) {
    owner.Add(0, "Hana", 5, 1, 1);
    Open();
    wnd.SendMessage(WM_KEYDOWN, CNetworkWnd::kToggleKey, 0);
    wnd.GetEdit().SendMessage(WM_KEYDOWN, CNetworkWnd::kToggleKey, 0);
    EXPECT_EQ(owner.toggles, 2);
}

// The start strip: hidden by every reset; shown, it holds "Cancel" alone on
// a client and "Start" beside "Cancel" on the host, each a button's width,
// in the bottom right corner with the message pane ending above it; hidden
// again, the message pane takes the foot back.
TEST_F(NetworkWndTest, TheStartStripHoldsCancelAloneOnAClient) {
    owner.Add(0, "Hana", 5, 1, 1);
    for (bool host : {false, true}) {
        SCOPED_TRACE(host);
        owner.host = host;
        if (!wnd.IsWindow()) Open(600, 400);
        wnd.ResetWindow(host ? 1 : 0);
        EXPECT_FALSE(wnd.IsStartStripShown());
        EXPECT_FALSE(wnd.GetStart().IsWindowVisible());
        wnd.ShowStartStrip(true);
        CStartNetworkBtnWnd& strip = wnd.GetStart();
        ASSERT_TRUE(strip.IsWindowVisible());
        EXPECT_EQ(strip.GetStartButton().IsWindowVisible() != FALSE, host);
        EXPECT_TRUE(strip.GetCancelButton().IsWindowVisible());
        CRect stripRect, cancel;
        strip.GetWindowRect(&stripRect);
        strip.GetCancelButton().GetWindowRect(&cancel);
        const int b = 14 * CNetworkListBox::Unit();
        EXPECT_EQ(stripRect.Width(), host ? 2 * b : b);
        EXPECT_EQ(cancel.Width(), b);
        EXPECT_EQ(cancel.right, stripRect.right);
        CRect client, messages;
        wnd.GetClientRect(&client);
        wnd.ClientToScreen(&client);
        wnd.GetMessages().GetWindowRect(&messages);
        EXPECT_EQ(stripRect.BottomRight(), client.BottomRight());
        EXPECT_EQ(messages.bottom, stripRect.top);
        wnd.ShowStartStrip(false);
        EXPECT_FALSE(strip.IsWindowVisible());
        wnd.GetMessages().GetWindowRect(&messages);
        EXPECT_EQ(messages.bottom, client.bottom);
    }
}

// A box that holds the window comes up while the bar between the list and
// the line is dragged (a network box, say): the bar follows the pointer live
// and stays where the drag had put it; the rest of the drag and the moves
// after the box move it no more.
TEST_F(NetworkWndTest, ABoxThatComesUpInTheMiddleOfADragOfTheBarEndsItInPlace) {
    Open();
    for (const EHeldInput held : kHeldInputs) {
        SCOPED_TRACE(HeldInputName(held));
        CMessageLoop::PumpPending();
        CRect list;
        wnd.GetList().GetWindowRect(&list);
        wnd.ScreenToClient(&list);
        double ratio = 0;
        ASSERT_TRUE(DragHeldByABox(wnd, CPoint(list.CenterPoint().x, list.bottom + 1), CSize(0, 60),
                                   held, [&] { ratio = wnd.GetRatio(); }));
        EXPECT_EQ(wnd.GetRatio(), ratio);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}
