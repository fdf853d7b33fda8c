#pragma once
// What the networked set-up and founding phase ask of the frame, the
// document and the founding window: the local tables the records are
// checked against, the set-up applied to the document, and the founding
// window's display steps.

#include <vector>

#include "model/NetFoundingRecords.h"
#include "model/NetworkData.h"

class IFoundingFrame {
public:
    virtual ~IFoundingFrame() = default;

    // ---- the local tables
    virtual int CompanyCount() = 0;
    virtual int AreaCount() = 0;
    virtual int PersonCount() = 0;
    virtual int CandidateCount() = 0;
    // The company played at this program (-1 none).
    virtual int OwnCompany() = 0;
    virtual NetSchedule GetSchedule(int company) = 0;
    virtual std::vector<int> GetCandidates() = 0;
    // The computer company of a slot as the host set it up.
    virtual SNetComputerCompany GetComputerCompany(int slot) = 0;
    virtual int GetGameYears() = 0;

    // ---- the set-up
    virtual void SetGameSetup(const SNetGameSetup& setup) = 0;
    // The participant plays the slot's company: its name, president,
    // colour and player number.
    virtual void AssignCompany(int slot, const CNetworkData& participant) = 0;
    virtual void SetComputerCompany(const SNetComputerCompany& company) = 0;
    virtual void SetCandidates(const std::vector<int>& persons) = 0;
    // Message 0x573: the game window opens and the founding begins.
    virtual void PostGameStart() = 0;

    // ---- the founding phase
    virtual void OpenScheduleInput() = 0;
    virtual void StoreSchedule(int company, const NetSchedule& schedule) = 0;
    // Host: every schedule is in (session state 2, timer 101 off, the
    // founding window's step message).
    virtual void OnSchedulesComplete() = 0;
    // The founding window's display step of a record without payload
    // (04/002, 10/000, 11/000 after the figures, 12/000, 12/003, 12/004).
    virtual void FoundingStep(int group, int code) = 0;
    virtual void SetWeekFigures(const std::vector<SNetWeekFigures>& figures) = 0;
    // The candidate's person now works for the company; the founding
    // window shows it (joined: by assignment, else recruited by relation).
    virtual void Recruit(int index, int company, bool joined) = 0;
    virtual void EndFounding() = 0;
    // A returning participant: running 1 joins from the next month.
    virtual void ReturnStart(int running) = 0;
};
