// The box that ends the judgment network holds the judgment window of a
// network game: a key sent to it meanwhile comes to nothing, then or after
// the answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "JudgeWindowFixture.h"
#include "platform/testing/SyntheticInput.h"
#include "judge/JudgeNetwork.h"
#include "judge/NetworkWnd.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kVkF2 = VK_F1 + 1;

// The judgment of a network game at a client: its network is made, not
// started.
class JudgeNetworkBoxTest : public CJudgeWindowFixture {
protected:
    void PrepareGame(CJudgmentFileFixture& fixture) override {
        CFrameState& state = fixture.Doc().GetFrameState();
        state.GetPeers().clear();
        for (int i = 0; i < 2; ++i) {
            CFrameState::SPeer peer;
            peer.playerNumber = i;
            peer.company = i;
            peer.name = i == 0 ? "Hana" : "Alice";
            peer.companyName = peer.name + " Corp.";
            peer.colour = i + 1;
            peer.state = 3;
            peer.localFlag = i == 1 ? 1 : 0;
            peer.personalCode = i == 0 ? "000000" : "111111";
            state.GetPeers().push_back(peer);
        }
        state.SetNetworkRoles(1, 0, 0);
    }
    void SetUp() override {
        CJudgeWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Start());
        CMessageLoop::RemoveMessages(frame, judge::CMainFrame::WM_NETWORK_START,
                                     judge::CMainFrame::WM_NETWORK_START);
        ASSERT_NE(frame->GetNetwork(), nullptr);
        ASSERT_TRUE(person.Create(nullptr, "person", 0, CRect(0, 0, 1, 1), nullptr, 0));
        CAutoAnswer::Set(false);
    }
    void TearDown() override {
        CAutoAnswer::Reset();
        if (person.IsWindow()) person.DestroyWindow();
        CJudgeWindowFixture::TearDown();
    }
    // The box that ends the judgment network, open while `act` runs in its
    // loop; then OK is pressed.
    void ShowBoxWhile(const std::function<void()>& act) {
        person.action = [act] {
            act();
            if (CMessageBox* box = CMessageBox::GetOpen()) box->PostMessage(WM_COMMAND, IDOK, 0);
        };
        person.PostMessage(CActorWnd::kAct, 0, 0);
        frame->NetMessageBox(judge::CJudgeNetwork::kServerLostText);
        CMessageLoop::PumpPending();
    }
    CActorWnd person;
};

}  // namespace

// F2 pressed under the box (it holds the frame) shows or hides nothing,
// whether the network window was shown or hidden; after the answer F2
// toggles the window again.
TEST_F(JudgeNetworkBoxTest, F2UnderTheBoxTogglesNothing) {
    judge::CNetworkWnd& network = frame->GetNetworkWindow();
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        network.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        CMessageLoop::PumpPending();
        ShowBoxWhile([] { CSyntheticInput::Key(kVkF2); });
        EXPECT_EQ(network.IsWindowVisible() != FALSE, shown);
        EXPECT_TRUE(frame->IsWindowEnabled());
        frame->SetFocus();
        CSyntheticInput::Key(kVkF2);
        // The keys go through the frame as the main loop hands them on.
        CMessageLoop::RunNested([] { return !CMessageLoop::HasPending(); });
        EXPECT_EQ(network.IsWindowVisible() != FALSE, !shown) << "F2 after the answer";
    }
}

