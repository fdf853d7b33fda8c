// A new game of one person from the start dialog to the second month: the
// set-up, the founding schedule edited with the mouse and the keyboard,
// the founding weeks, the first month and its End Operations.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TurnDriverFixture.h"
#include "dialogs/DialogHost.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/MyMessageDlg.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleItem.h"
#include "dialogs/ShowEPWnd.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"

namespace {

class FoundingEndToEndTest : public TurnDriverTest {
protected:
    void TearDown() override {
        CMyMessageDlg::SetModalHook(nullptr);
        TurnDriverTest::TearDown();
    }
    CEstablishWnd* FoundingWindow() {
        return dynamic_cast<CEstablishWnd*>(frame->GetDlgItem(CEstablishWnd::kChildId));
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
};

TEST_F(FoundingEndToEndTest, ANewGameOfOnePersonReachesItsSecondMonth) {
    // The person edits the founding schedule: nothing answers for him
    // until it is done.
    CAutoAnswer::Set(false);
    CMyMessageDlg::SetModalHook([](CMyMessageDlg&) { return IDOK; });
    // With two map files the player chooses one (the first by name here).
    std::filesystem::copy_file(home / "ORIGINAL.MQM", home / "SECOND.MQM");
    PlayAtThisMachine(1, {3});
    Start();
    Run();
    EXPECT_NE(std::find(opened.begin(), opened.end(), static_cast<int>(setup_ids::kMapFileDialog)),
              opened.end());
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
    // The confirmation shows the schedule that is stored with Enter.
    std::vector<std::string> confirmed;
    CDialog::SetInitHook([&](CDialog& dialog, int) {
        for (int w = 0; w < 7; ++w)
            confirmed.push_back(
                dialog.GetDlgItem(mercavo_ids::kScheduleFirstWeek + w)->GetWindowText());
        dialog_script::PressKey(dialog, VK_RETURN);
    });
    const std::string candidate = founding->GetPhase().GetCandidatePerson(0)->GetName();
    // The weeks and the month answer themselves from here.
    CAutoAnswer::Set(true);
    dialog_script::Click(editor.GetCompleteButton());
    Run();
    for (int guard = 0; guard < 100 && !frame->IsHumanTurnOpen(); ++guard) Run();
    ASSERT_TRUE(frame->IsHumanTurnOpen());
    EXPECT_EQ(doc->GetMonth(), 0);
    EXPECT_EQ(confirmed, (std::vector<std::string>{" 1.Raising Funds", " 3:Employ " + candidate,
                                                   " 1.Raising Funds", " 2.Company Advertisement",
                                                   " 1.Raising Funds", " 2.Company Advertisement",
                                                   " 2.Company Advertisement"}));
    EXPECT_EQ(FoundingWindow(), nullptr);

    const CEnterprise& own = *doc->GetEnterprise(0);
    EXPECT_EQ(own.GetName(), "Company 0");
    EXPECT_EQ(own.GetPresidentName(), "Player 0");
    EXPECT_EQ(own.GetColor(), 3);
    for (int c = 0; c < doc->CompanyCount(); ++c) {
        EXPECT_GE(doc->GetEnterprise(c)->GetDirectorCount(), 1) << c;
        EXPECT_GT(doc->GetStockHolding(c, -1), 0) << c;
    }

    frame->EndTurn();
    Run();
    for (int guard = 0; guard < 100 && !frame->IsHumanTurnOpen(); ++guard) Run();
    EXPECT_TRUE(frame->IsHumanTurnOpen());
    EXPECT_EQ(doc->GetMonth(), 1);
    EXPECT_EQ(IDialogHost::Get()->GetOpenDialog(), nullptr);
}

// A close while the founding window waits for the schedule asks whether
// to end the game: No keeps everything, Yes closes.
TEST_F(FoundingEndToEndTest, ACloseDuringTheFoundingAsksToEndTheGame) {
    const std::string question = CEstablishWnd::kEndGameQuestion;
    CAutoAnswer::Set(false);
    PlayAtThisMachine(1);
    Start();
    Run();
    auto* list = dynamic_cast<CShowEPWnd*>(dialog_script::FindTopWindow(CShowEPWnd::kTitle));
    ASSERT_NE(list, nullptr);
    dialog_script::Click(list->GetOkButton());
    Run();
    // The introduction ends before the questions are scripted: an
    // unattended founding window completes the schedule by itself once it
    // is enabled.
    ASSERT_NE(FoundingWindow(), nullptr);
    for (int guard = 0; guard < 100 && !FoundingWindow()->IsWindowEnabled(); ++guard) Run();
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

}  // namespace
