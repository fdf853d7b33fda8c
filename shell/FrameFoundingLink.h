#pragma once
// The main frame's side of the networked set-up and founding phase: the
// set-up applied to the document, the founding schedule table and the
// candidate list the frame keeps for the phase, and the steps the founding
// window shows. Until the founding window offers its display steps, a step
// is written to the network window's log.

#include <array>
#include <vector>

#include "network/FoundingFrame.h"

class CMainFrame;

class CFrameFoundingLink : public IFoundingFrame {
public:
    explicit CFrameFoundingLink(CMainFrame& frame) : m_frame(frame) {}

    int CompanyCount() override;
    int AreaCount() override;
    int PersonCount() override;
    int CandidateCount() override { return static_cast<int>(m_candidates.size()); }
    int OwnCompany() override;
    NetSchedule GetSchedule(int company) override;
    std::vector<int> GetCandidates() override { return m_candidates; }
    SNetComputerCompany GetComputerCompany(int slot) override;
    std::vector<SNetWeekFigures> GetWeekFigures() override;
    int GetGameYears() override;

    void SetGameSetup(const SNetGameSetup& setup) override;
    void AssignCompany(int slot, const CNetworkData& participant) override;
    void SetComputerCompany(const SNetComputerCompany& company) override;
    void SetCandidates(const std::vector<int>& persons) override { m_candidates = persons; }
    void PostGameStart() override;

    void OpenScheduleInput() override;
    void StoreSchedule(int company, const NetSchedule& schedule) override;
    void OnSchedulesComplete() override;
    void FoundingStep(int group, int code) override;
    void SetWeekFigures(const std::vector<SNetWeekFigures>& figures) override;
    void Recruit(int index, int company, bool joined) override;
    void EndFounding() override;
    void ReturnStart(int running) override;

private:
    CMainFrame& m_frame;
    std::vector<NetSchedule> m_schedules;
    std::vector<int> m_candidates;
};
