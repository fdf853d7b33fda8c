#pragma once
// The founding window of a new game: the seven founding weeks on screen.
// While schedules are edited it shows the entry cards on the left and, in
// the right column, the logo, four lines of instructions and the schedule
// editor; each human player completes his schedule in turn. Then the
// computer plans the rest (0x501), every week (0x502) runs 30 ticks of its
// timer, the progress column shows each company's funds and popularity,
// the message window tells what happens, and at the end (0x503) the
// candidates are hired and 0x504 goes to the main frame.
//
// The computations are the game's founding phase (game/FoundingPhase.h);
// this window adds the messages, the timer, the pause, the texts, the
// reports, the waits and the network sends. In a network game only the host
// computes: its steps reach the clients, whose receivers call the public
// display steps; a client never posts 0x501 .. 0x504.

#include <array>
#include <string>

#include "dialogs/EstablishProgressFrm.h"
#include "dialogs/ScheduleItem.h"
#include "dialogs/ScheduleItemWnd.h"
#include "dialogs/ScheduleOwner.h"
#include "dialogs/ScheduleWnd.h"
#include "game/FoundingPhase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Wnd.h"
#include "views/LogoMarkWnd.h"
#include "views/ProgressMesWnd.h"

class CConfirmScheduleDlg;
class CProfile;
class CVDoc;

class CEstablishWnd : public CWnd, public IScheduleOwner {
public:
    static constexpr UINT WM_RUN_FOUNDING = 0x501;
    static constexpr UINT WM_START_WEEK = 0x502;
    static constexpr UINT WM_END_PHASE = 0x503;
    // The main frame's message that opens the game after the founding.
    static constexpr UINT WM_FOUNDING_ENDED = 0x504;
    static constexpr UINT kChildId = 1003;
    static constexpr UINT kLogoId = 1004;
    static constexpr UINT kPauseId = 36001;
    static constexpr UINT_PTR kWeekTimer = 1;
    static constexpr UINT kTickMs = 30;
    static constexpr UINT kLogoPeriodMs = 500;
    // How long the two reports stay in a network game.
    static constexpr int kNetworkReportMs = 3000;
    static constexpr int kRecruitPauseMs = 1500;
    static constexpr int kDefaultWaitTime = 20;
    static constexpr const char* kClassName = "VELMO_3DFaceWindow";
    static constexpr const char* kPauseText = "PAUSE";
    static constexpr const char* kRestartText = "RESTART";
    static constexpr const char* kStartText = "Commence company establishment activities.";
    static constexpr const char* kStartCompanyText = "Let's start a company.";
    static constexpr const char* kEndGameQuestion = "Do you want to end the game?";
    static constexpr const char* kNoMemoryText = "Not enough memory.\nClose another application";

    explicit CEstablishWnd(CVDoc& doc);
    ~CEstablishWnd() override;

    // The profile the wait time is read from at the end ("WaitTime" of
    // "OptionData"); without one the default of 20.
    void SetProfile(const CProfile* profile) { m_profile = profile; }
    // The window as a disabled child over the rectangle of the parent. The
    // candidates must be known by then: the cards are made at creation.
    bool Open(CWnd* parent, const CRect& rect);

    CFoundingPhase& GetPhase() { return m_phase; }
    // Draws the candidates of a new game: 1 done, 0 out of memory.
    int BuildCandidateList() { return m_phase.BuildCandidateList(); }

    // A network seat edits the schedule of its own company, wherever that
    // stands in the company list.
    void SetEditingPlayer(int company) { m_editingPlayer = company; }
    // "Schedule Completion" (confirm 1), or the host's prompt (confirm 0).
    void CompleteSchedule(int confirm) override;
    // The end-of-game question while the founding is shown: 1 to end.
    int ConfirmEndGame();
    // The pause button.
    void TogglePause();

    // ---- the display steps (a client runs them on the host's records)
    void StartActivities();
    void BeginWeek();
    void AdvanceWeek();
    void UpdateProgressBars();
    void ShowEndTexts();
    void PauseAndScroll();
    // joined 0: "<company> recruited <person>.", 1: "<person> joined <company>."
    void ShowRecruitMessage(int candidate, int joined);
    void ShowStartCompanyMessage();

    // ---- state
    int IsRunning() const { return m_running; }
    int HasEnded() const { return m_ended; }
    int GetWeek() const { return m_week; }
    int IsPaused() const { return m_paused; }
    // The week heading's texts: "1st" and the like.
    static std::string Ordinal(int number);
    CScheduleWnd& GetEditor() { return m_editor; }
    CScheduleItemWnd& GetCandidatePanel() { return m_items; }
    CEstablishProgressFrm& GetProgress() { return m_progress; }
    CProgressMesWnd& GetMessages() { return m_messages; }
    CLogoMarkWnd& GetLogo() { return m_logo; }
    CButton& GetPauseButton() { return m_pause; }

    // ---- the schedule windows' owner
    CVDoc* GetScheduleDocument() override { return &m_doc; }
    int IsActivityRunning() const override { return m_running; }
    int GetWeekTick() const override { return m_tick; }
    int GetCandidateCount() const override { return m_phase.GetCandidateCount(); }
    int GetCandidate(int j) const override { return m_phase.GetCandidate(j); }
    int GetEditingPlayer() const override { return m_editingPlayer; }
    CScheduleWnd* GetScheduleEditor() override { return &m_editor; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The handlers of 0x501 .. 0x503.
    void OnStartActivities();
    void OnStartWeek();
    void OnEndPhase();
    // The end of a week's 30 ticks.
    void EndWeek();
    void HireAll();
    void CompleteUnattended();
    void FinishFounding();

    bool ConfirmSchedule(const CFoundingPhase::Row& row);
    std::string ActivityText(int code) const;
    void ShowReport(const char* text, bool reshowNetworkWindow);
    // Exits the program after the message: out of memory while hiring.
    [[noreturn]] void FailForMemory();

    // Layout of the children for the running or the editing stage.
    void LayOut(int cx, int cy);
    // The right column's width: the pictures' column, and no less than the
    // schedule editor needs for the widest names.
    static int ColumnWidth();
    int HeaderHeight() const;
    int EditorTop() const;
    int MessageTop() const;
    void PaintWeekHeading(CDC& dc, int left);
    void PaintInstructions(CDC& dc, int left);
    void RedrawCourtedEntries();
    void ClearEntries();

    bool IsNetworkGame() const;
    bool IsHost() const;
    bool IsClient() const;
    // An observer of a network game: no company, so no schedule of its own.
    bool IsObserving() const;
    // Whether this program drives the phase: a local game or the host.
    bool Drives() const { return !IsClient(); }

    CVDoc& m_doc;
    CFoundingPhase m_phase;
    const CProfile* m_profile = nullptr;
    int m_running = 0;
    int m_ended = 0;
    int m_week = 0;
    int m_tick = 0;
    CButton m_pause;
    int m_paused = 1;
    CLogoMarkWnd m_logo;
    CScheduleWnd m_editor;
    CScheduleItemWnd m_items;
    CEstablishProgressFrm m_progress;
    CProgressMesWnd m_messages;
    int m_editingPlayer = 0;
    // The schedule's confirmation while it is open; nullptr else.
    CConfirmScheduleDlg* m_openConfirm = nullptr;
};
