#pragma once
// The game set-up and the founding phase's records of class 200:
//
//   03/000  game length (3), player companies (3), companies (3)
//   03/001  slot (2), player number (4): a participant's company
//   03/002  slot (2), start area (4), president's person number (4), colour
//           (2): a computer company
//   03/003  count (3), then count person numbers (3 each): the candidates
//   03/004  set-up complete
//   04/000  enter the founding schedule
//   04/001  slot (2), seven activities (3 each)
//   04/002, 10/000, 12/000, 12/003, 12/004, 13/000  founding steps
//   11/000  per company funds (6) and popularity (6)
//   12/001, 12/002  candidate index (4), company (2): recruited, joined
//   14/000  a returning participant's start (1: the game runs)
//   15/000  start the game
//
// A number wider than its field is refused by the builder; a count is read
// only when its numbers fit the bytes that remain.

#include <array>
#include <string>
#include <vector>

#include "model/NetRecordBytes.h"

struct SNetGameSetup {
    int years = 0;
    int players = 0;
    int companies = 0;
};

struct SNetComputerCompany {
    int slot = 0;
    int area = 0;
    int president = 0;
    int colour = 0;
};

using NetSchedule = std::array<int, 7>;

struct SNetWeekFigures {
    int funds = 0;
    int popularity = 0;
};

class CNetFoundingRecords {
public:
    static constexpr int kLobbyClass = 200;
    enum {
        kSetupGroup = 3, kScheduleGroup = 4, kWeekStartGroup = 10, kWeekEndGroup = 11,
        kActivityEndGroup = 12, kPhaseEndGroup = 13, kReturnGroup = 14, kStartGroup = 15,
    };
    enum { kSetupCode = 0, kPlayedCode = 1, kComputerCode = 2, kCandidatesCode = 3, kCompleteCode = 4 };
    enum { kPromptCode = 0, kScheduleCode = 1, kStepCode = 2 };
    // Group 12: the end texts (0), the two hires (1, 2), the start of the
    // companies (3) and the pause (4).
    enum { kRecruitedCode = 1, kJoinedCode = 2, kStartCompanyCode = 3, kPauseCode = 4 };

    // A record without a payload.
    static std::string Plain(int group, int code);

    static std::string BuildSetup(const SNetGameSetup& setup);
    static bool ReadSetup(const NetRecordBytes& record, SNetGameSetup& setup, std::string* failed);
    static std::string BuildPlayed(int slot, int player);
    static bool ReadPlayed(const NetRecordBytes& record, int& slot, int& player, std::string* failed);
    static std::string BuildComputer(const SNetComputerCompany& company);
    static bool ReadComputer(const NetRecordBytes& record, SNetComputerCompany& company,
                             std::string* failed);
    static std::string BuildCandidates(const std::vector<int>& persons);
    static bool ReadCandidates(const NetRecordBytes& record, std::vector<int>& persons,
                               std::string* failed);
    static std::string BuildSchedule(int slot, const NetSchedule& schedule);
    static bool ReadSchedule(const NetRecordBytes& record, int& slot, NetSchedule& schedule,
                             std::string* failed);
    static std::string BuildWeekEnd(const std::vector<SNetWeekFigures>& companies);
    static bool ReadWeekEnd(const NetRecordBytes& record, int companies,
                            std::vector<SNetWeekFigures>& figures, std::string* failed);
    static std::string BuildRecruit(int index, int company, bool joined);
    static bool ReadRecruit(const NetRecordBytes& record, int& index, int& company,
                            std::string* failed);
    static std::string BuildReturnStart(int running);
    static bool ReadReturnStart(const NetRecordBytes& record, int& running, std::string* failed);
    // The most companies a week's end can carry (12 bytes each).
    static int MaxWeekCompanies();
};
