#pragma once
// The main frame's side of the networked set-up and founding phase: the
// set-up applied to the document, the founding schedule table and the
// candidate list the frame keeps for the phase, and the host's steps shown
// by this seat's founding window.

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "network/FoundingFrame.h"

class CEstablishWnd;
class CMainFrame;

class CFrameFoundingLink : public IFoundingFrame {
public:
    explicit CFrameFoundingLink(CMainFrame& frame) : m_frame(frame) {}

    int CompanyCount() override;
    int AreaCount() override;
    int PersonCount() override;
    int CandidateCount() override;
    int OwnCompany() override;
    NetSchedule GetSchedule(int company) override;
    // The host's are its founding window's draw, a client's the host's.
    std::vector<int> GetCandidates() override;
    SNetComputerCompany GetComputerCompany(int slot) override;
    int GetGameYears() override;

    void SetGameSetup(const SNetGameSetup& setup) override;
    void AssignCompany(int slot, const CNetworkData& participant) override;
    void SetComputerCompany(const SNetComputerCompany& company) override;
    void SetCandidates(const std::vector<int>& persons) override { m_candidates = persons; }
    void PostGameStart() override;

    void OpenScheduleInput() override;
    // This seat's schedule goes to the host, once.
    void SendOwnSchedule(const NetSchedule& schedule);
    void StoreSchedule(int company, const NetSchedule& schedule) override;
    void OnSchedulesComplete() override;
    void FoundingStep(int group, int code) override;
    void SetWeekFigures(const std::vector<SNetWeekFigures>& figures) override;
    void Recruit(int index, int company, bool joined) override;
    void EndFounding() override;
    void ReturnStart(int running) override;

private:
    CEstablishWnd* Window();
    // Runs the display step now, or after the one that runs.
    void RunStep(std::function<void()> step);
    void ShowStep(int group, int code);

    CMainFrame& m_frame;
    std::vector<NetSchedule> m_schedules;
    std::vector<int> m_candidates;
    bool m_ownScheduleSent = false;
    bool m_stepRunning = false;
    std::deque<std::function<void()>> m_pendingSteps;
};
