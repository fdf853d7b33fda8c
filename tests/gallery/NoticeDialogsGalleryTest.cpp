// The election, the interest and tax table, the data authors, the options
// with the music file names, the partial map and the map explanation as a
// person sees them, filled from the game in progress: the election of four
// candidates at its title, in the middle of the count and at its winner,
// and one of four and one of two candidates without faces (from a game
// whose governors have none).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CaptionShot.h"
#include "dialogs/DialogBench.h"
#include "dialogs/ElectionDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/ShowInterestDlg.h"
#include "dialogs/ShowMapExplanationDlg.h"
#include "dialogs/ShowMapPartDlg.h"
#include "dialogs/author/CreatorDlg.h"
#include "fakes/GalleryFolder.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "model/SoundOptions.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageLoop.h"

namespace notice_dialogs_gallery_test {

namespace {

namespace fs = std::filesystem;
using namespace notice_ids;

std::string Png(const char* name) {
    return (GalleryFolder() / name).string();
}

// Saves the election when it reaches the steps asked for.
class CShotElectionDlg : public CElectionDlg {
public:
    std::vector<std::pair<int, std::string>> shots;
    int saved = 0;

protected:
    void OnTimer(UINT_PTR id) override {
        const int before = GetStep();
        CElectionDlg::OnTimer(id);
        if (GetStep() == before) return;
        for (const auto& [step, name] : shots)
            if (GetStep() == step) {
                UpdateWindow();
                saved += SaveToPng(Png(name.c_str())) ? 1 : 0;
            }
    }
};

// Four candidates of the governors' table, the area's governor first, with
// counts that grow to a clear winner.
SVoteRecord FourCandidates(CVDoc& doc, int area, int count) {
    SVoteRecord vote;
    vote.area = area;
    const CMapData* record = doc.GetArea(area);
    const int incumbent = record ? record->GetGovernor() : -1;
    const int population = record ? record->GetPopulation() : 100;
    std::vector<int> people;
    if (incumbent >= 0) people.push_back(incumbent);
    for (int p = 0; p < doc.GetGovernorTableSize() && static_cast<int>(people.size()) < count; ++p)
        if (p != incumbent) people.push_back(p);
    const int shares[] = {38, 27, 21, 14};
    for (size_t c = 0; c < people.size(); ++c) {
        SVoteCandidate candidate;
        candidate.person = people[c];
        for (int s = 0; s < SVoteCandidate::kSteps; ++s)
            candidate.counts[static_cast<size_t>(s)] =
                static_cast<int>(int64_t{population} * 6000 * shares[c] / 100 * (s + 1) / 6);
        vote.candidates.push_back(candidate);
    }
    vote.winner = people.empty() ? -1 : people[0];
    return vote;
}

class NoticeDialogsGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
    }
    // Opens the dialog, lets the script set it up, saves what it shows and
    // ends it.
    void Render(CDialog& dialog, const char* name,
                const std::function<void(CDialog&)>& script = nullptr) {
        bool saved = false;
        OnOpen([&](CDialog& d) {
            if (&d != &dialog) return;
            d.ShowWindow(SW_SHOW);
            if (script) script(d);
            CMessageLoop::PumpPending();
            saved = d.SaveToPng(Png(name));
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_TRUE(saved) << name;
    }
    // The first area whose explanation has text.
    int ExplainedArea() {
        for (int a = 0; a < doc.GetMap().GetAreaCount(); ++a)
            if (!doc.GetArea(a)->GetExplanation().empty()) return a;
        return 0;
    }
};

TEST_F(NoticeDialogsGalleryTest, ElectionOfFourCandidates) {
    CShotElectionDlg dialog;
    dialog.SetDocument(&doc);
    const int area = 1 % doc.GetMap().GetAreaCount();
    dialog.SetElection(FourCandidates(doc, area, 4));
    dialog.shots = {{4, "notice_election_count.png"}, {7, "notice_election_winner.png"}};
    bool title = false;
    OnOpen([&](CDialog& d) {
        // Saved before the loop takes the title's timer.
        d.ShowWindow(SW_SHOW);
        title = d.SaveToPng(Png("notice_election_title.png"));
    });
    dialog.DoModal();
    EXPECT_TRUE(title);
    EXPECT_EQ(dialog.saved, 2);
}

TEST_F(NoticeDialogsGalleryTest, InterestAfterARateChange) {
    CShowInterestDlg dialog;
    dialog.SetDocument(&doc);
    dialog.SetNewRate(doc.GetInterestRate() + 1);
    for (int c = 0; c < doc.GetCompanyCount(); ++c) {
        const CEnterprise& company = *doc.GetEnterprise(c);
        dialog.SetCompanyFigures(c, company.GetDebt() * doc.GetInterestRate() / 100,
                                 company.CalcEstimatedTax(1));
    }
    Render(dialog, "notice_interest_tax.png");
}

TEST_F(NoticeDialogsGalleryTest, DataAuthors) {
    CCreatorDlg dialog;
    for (int slot = 0; slot < CCreatorDlg::kSlots; ++slot)
        dialog.SetAuthor(slot, doc.GetAuthorMark(slot), doc.GetAuthorName(slot));
    Render(dialog, "notice_data_authors.png");
}

TEST_F(NoticeDialogsGalleryTest, OptionsAndMusicFileNames) {
    COptionDlg dialog;
    dialog.SetDocument(&doc);
    const CSoundOptions sound;
    dialog.SetWaitTime(10);
    dialog.SetConfirmFlag(1);
    dialog.SetGameMusic(1);
    dialog.SetJudgeMusic(1);
    dialog.SetEffectSound(1);
    for (int i = 0; i < COptionDlg::kMusicFiles; ++i) dialog.SetMusicFile(i, sound.musicFiles[i]);
    for (int i = 0; i < COptionDlg::kScenes; ++i) dialog.SetSceneMusic(i, sound.musicIndex[i]);
    for (int i = 0; i < COptionDlg::kSoundFiles; ++i) dialog.SetSoundFile(i, sound.soundFiles[i]);
    for (int i = 0; i < COptionDlg::kEvents; ++i) dialog.SetEventSound(i, sound.effectIndex[i]);
    Render(dialog, "notice_options.png");

    bool saved = false;
    OnOpen([&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        if (&d == &dialog) {
            d.SendMessage(WM_COMMAND, MAKEWPARAM(kMusicFileButton, BN_CLICKED), 0);
            d.EndDialog(IDCANCEL);
            return;
        }
        CMessageLoop::PumpPending();
        saved = d.SaveToPng(Png("notice_music_file_names.png"));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(saved);
}

TEST_F(NoticeDialogsGalleryTest, PartialMap) {
    CShowMapPartDlg::ForgetPosition();
    CShowMapPartDlg dialog;
    dialog.SetDocument(&doc);
    Render(dialog, "notice_partial_map.png");
    // Under its caption: the title whole beside the window manager's buttons.
    bool saved = false;
    OnOpen([&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        CMessageLoop::PumpPending();
        saved = SaveUnderCaption(d, blocks.fonts.GetMessageFont2(),
                                 Png("notice_partial_map_caption.png"));
        d.EndDialog(IDOK);
    });
    CShowMapPartDlg captioned;
    captioned.SetDocument(&doc);
    captioned.DoModal();
    EXPECT_TRUE(saved);
    CShowMapPartDlg::ForgetPosition();
}

TEST_F(NoticeDialogsGalleryTest, MapExplanation) {
    CShowMapExplanationDlg dialog;
    dialog.SetDocument(&doc);
    dialog.SetText(doc.GetArea(ExplainedArea())->GetExplanation());
    Render(dialog, "notice_map_explanation.png");
}

// Governors without faces: the face column goes. The fixture game's
// governors are a man, a woman and one of no known sex.
class FacelessElectionGalleryTest : public DialogBench {};

TEST_F(FacelessElectionGalleryTest, FourAndTwoCandidatesWithoutFaces) {
    SPersonFixtureOptions persons;
    persons.faces = false;
    persons.governorKinds = {1, 2, 0, 2};
    NewGame(4, 1, {}, persons);
    doc.GetArea(0)->SetPopulation(120);
    const std::pair<int, const char*> cases[] = {{4, "notice_election_four_faceless.png"},
                                                 {2, "notice_election_two_faceless.png"}};
    for (const auto& [candidates, name] : cases) {
        CShotElectionDlg dialog;
        dialog.SetDocument(&doc);
        dialog.SetElection(FourCandidates(doc, 0, candidates));
        dialog.shots = {{7, name}};
        OnOpen([](CDialog& d) { d.ShowWindow(SW_SHOW); });
        dialog.DoModal();
        EXPECT_EQ(dialog.saved, 1) << name;
    }
}

}  // namespace

}  // namespace notice_dialogs_gallery_test
