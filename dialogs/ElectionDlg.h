#pragma once
// "Election": a governor election of one area as it is counted. Two to four
// candidates of the governors' table, each with face, name, age and sex and
// a vote bar (without governor faces the face column goes); the title, the
// incumbent's refusal when he does not stand, five steps of growing bars
// and the winner follow each other on timer 0, and the dialog closes
// itself after the winner. The count is decided before it opens (by the
// election, or received from the host); the dialog only shows the record
// it is given.
//
// Enter (OK) makes the remaining steps follow at once; Escape, Cancel and
// the close box do nothing before the end.
//
// In an unattended run that no test scripts, it logs the result instead
// of opening.

#include <initializer_list>
#include <string>

#include "model/VoteRecord.h"
#include "platform/ui/Dialog.h"
#include "resources/NoticeIds.h"
#include "views/DrawFaceWnd.h"
#include "views/DrawTextWnd.h"
#include "views/GraphBarWnd.h"

class CVDoc;

class CElectionDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kElectionDialog;
    static constexpr UINT_PTR kStepTimer = 0;
    static constexpr int kTitleMs = 4000;
    static constexpr int kStepMs = 1000;
    // The step at which the dialog closes itself.
    static constexpr int kLastStep = 7;
    static constexpr int kSlots = notice_ids::kCandidateSlots;

    explicit CElectionDlg(CWnd* parent = nullptr);

    // The document whose area, governors and faces are shown; nullptr: the
    // active one.
    void SetDocument(CVDoc* doc) { m_doc = doc; }
    // The counted election: area, kind (the excluded flag), candidates with
    // their six cumulative counts, and the winner.
    void SetElection(const SVoteRecord& vote) { m_vote = vote; }
    const SVoteRecord& GetElection() const { return m_vote; }

    int GetStep() const { return m_step; }
    int IsFast() const { return m_fast; }
    // The delay timer 0 was last armed with (before the next step).
    int GetArmedDelay() const { return m_armedMs; }
    // The candidates shown: the record's, at most four.
    int GetShownCount() const;
    CDrawTextWnd& GetTextWnd() { return m_text; }
    CGraphBarWnd& GetBar(int slot) { return m_bars[slot]; }
    CDrawFaceWnd& GetFace(int slot) { return m_faces[slot]; }

    // The bars' common maximum: twice the population's votes shared among
    // the candidates, computed wide and kept within int (0 without
    // candidates).
    static int BarMaximum(int population, int candidates);
    // "Age:%d %s" with the sex letter of the person's kind field ("M",
    // "F", "?" for 0).
    static std::string AgeText(int age, int sex);

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    CVDoc* Document() const;
    // The area's governor, or -1 when it has none.
    int Incumbent() const;
    void FillSlot(int slot);
    void RemoveFaceColumn();
    void HideEmptySlots();
    void HideSlot(int slot);
    // The message window's one line of plain and bold (second font) runs,
    // centred.
    struct SPiece {
        std::string text;
        bool bold = false;
    };
    void ShowMessage(std::initializer_list<SPiece> pieces);
    void ShowCounts(int step);
    void ShowWinner();
    void Arm(int ms);
    std::string PersonName(int person) const;
    CRect ItemRect(int id) const;
    void MoveItem(int id, int dx, int shrink);
    std::string LogText() const;

    CVDoc* m_doc = nullptr;
    SVoteRecord m_vote;
    int m_step = 0;
    int m_fast = 0;
    int m_armedMs = -1;
    CDrawTextWnd m_text;
    CDrawFaceWnd m_faces[kSlots];
    CGraphBarWnd m_bars[kSlots];
};
