// The windows that open a new game, from the game in progress: the
// "Company list" with every company and its footer, the introduction and
// the opening text under their captions, the founding schedule editor
// beside the candidate panel, a card held down, the confirmation of a
// schedule, and the candidate panel while the weeks run (company marks on
// the courted cards, a hired card in its employer's colour).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaptionShot.h"
#include "dialogs/ConfirmScheduleDlg.h"
#include "dialogs/DialogBench.h"
#include "dialogs/ExplainWnd.h"
#include "dialogs/ScheduleData.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleItem.h"
#include "dialogs/ScheduleTestOwner.h"
#include "dialogs/ShowEPWnd.h"
#include "fakes/GalleryFolder.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "resources/IntroductionText.h"

namespace {

namespace fs = std::filesystem;

class FoundingWindowsGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
        if (IsSkipped()) return;
        u = blocks.fonts.GetLayoutSize();
    }
    static std::string Png(const char* name) { return (GalleryFolder() / name).string(); }
    // Panel of two columns beside the editor, as the founding window
    // places them.
    void OpenSchedule(CScheduleTestOwner& owner) {
        owner.DrawCandidates(6);
        ASSERT_TRUE(owner.Open(64 * u.cx + GetSystemMetrics(SM_CXVSCROLL), 27 * u.cy, 45 * u.cx));
    }

    CSize u;
};

TEST_F(FoundingWindowsGalleryTest, CompanyList) {
    CShowEPWnd list([] {});
    ASSERT_TRUE(list.Open(nullptr, doc.CompanyCount()));
    // Each message where it rests, in the middle of its band.
    for (int message : {0, 1}) {
        for (int i = 0; i < 8 * u.cy + 2 * CShowEPWnd::kFooterRestTicks; ++i) {
            if (list.GetFooterMessage() == message &&
                list.GetFooterOffset() == CShowEPWnd::FooterRestOffset())
                break;
            list.SendMessage(WM_TIMER, CShowEPWnd::kFooterTimer, 0);
        }
        EXPECT_TRUE(
            list.SaveToPng(Png(message ? "company_list_continue.png" : "company_list.png")));
    }
}

TEST_F(FoundingWindowsGalleryTest, CompanyListOfTheLongestNames) {
    // As many letters as the set-up takes, wide ones.
    doc.GetEnterprise(0)->SetName("Wexworth Mammoth Holding");
    doc.GetEnterprise(0)->SetPresidentName("Marguerite Okonkwo-Hawes");
    CShowEPWnd list([] {});
    ASSERT_TRUE(list.Open(nullptr, doc.CompanyCount()));
    for (int i = 0; i < 2 * u.cy; ++i) list.SendMessage(WM_TIMER, CShowEPWnd::kFooterTimer, 0);
    EXPECT_TRUE(list.SaveToPng(Png("company_list_long_names.png")));
}

// Both texts typed in the captioned pop-up as the frame places it: 80
// average characters by 15 lines of the first font. Every line fits the
// width, in its own font.
TEST_F(FoundingWindowsGalleryTest, IntroductionAndOpeningText) {
    doc.SetWaitTime(0);
    const char* names[CExplainWnd::kParts] = {"introduction.png", "opening_text.png"};
    for (int part = 0; part < CExplainWnd::kParts; ++part) {
        SCOPED_TRACE(part);
        CExplainWnd text;
        ASSERT_TRUE(text.CreateEx(0, "VELMO_3DFaceWindow", CExplainWnd::kTitles[part],
                                  WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                                  CRect(0, 0, 80 * u.cx, 15 * u.cy), nullptr, 0));
        text.ShowPart(part);
        EXPECT_TRUE(SaveUnderCaption(text, blocks.fonts.GetMessageFont2(), Png(names[part])));
        CRect client;
        text.GetTextWnd().GetClientRect(&client);
        CClientDC dc(&text);
        for (const mercavo_resources::SIntroLine& line : mercavo_resources::IntroductionLines()) {
            CFont* old = dc.SelectObject(CExplainWnd::LineFont(static_cast<int>(line.font)));
            EXPECT_LE(dc.GetTextExtent(line.text).cx, client.Width()) << line.text;
            dc.SelectObject(old);
        }
    }
}

TEST_F(FoundingWindowsGalleryTest, ScheduleEditorAndHeldCard) {
    CScheduleTestOwner owner(&doc);
    OpenSchedule(owner);
    owner.editor->GetWeekRow(2)->SetSelection(3);
    EXPECT_TRUE(owner.window.SaveToPng(Png("schedule_editor.png")));
    CScheduleItem& card = *owner.panel->GetEntry(3);
    card.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(owner.window.SaveToPng(Png("schedule_card_held.png")));
    card.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-5000, -5000));
}

TEST_F(FoundingWindowsGalleryTest, ConfirmSchedule) {
    CScheduleTestOwner owner(&doc);
    owner.DrawCandidates(6);
    const std::string name = doc.GetDirector(owner.GetCandidate(1))->GetName();
    const int codes[7] = {0, 0, 3, 3, 0, 1, 1};
    CConfirmScheduleDlg dlg(nullptr);
    for (int i = 0; i < 7; ++i)
        dlg.SetWeekText(i, CScheduleData::EntryText(codes[i], codes[i] >= 2 ? name : ""));
    dlg.SetCompany(0);
    bool saved = false;
    OnOpen([&](CDialog& d) {
        saved = d.SaveToPng(Png("confirm_schedule.png"));
        d.PostMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(saved);
}

TEST_F(FoundingWindowsGalleryTest, RunningCandidatePanel) {
    CScheduleTestOwner owner(&doc);
    OpenSchedule(owner);
    owner.running = 1;
    owner.tick = 7;
    owner.editor->ShowWindow(SW_HIDE);
    CScheduleItemWnd& panel = *owner.panel;
    panel.Layout(0, 0, 1);
    panel.PlaceEntries(1);
    // Three companies court candidate 1, one raises funds, two advertise.
    for (int c : {0, 2, 3}) panel.GetEntry(3)->AddCompany(c);
    panel.GetEntry(0)->AddCompany(1);
    for (int c : {4, 5}) panel.GetEntry(1)->AddCompany(c);
    // Candidate 0 was hired by the second company.
    CPersonData* hired = doc.GetDirector(owner.GetCandidate(0));
    ASSERT_NE(hired, nullptr);
    hired->SetEmployer(2);
    panel.GetEntry(2)->SetHired(1);
    for (int e = 0; e < panel.GetEntryCount(); ++e) panel.GetEntry(e)->Redraw();
    EXPECT_TRUE(owner.window.SaveToPng(Png("schedule_running.png")));
}

}  // namespace
