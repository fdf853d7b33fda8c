#pragma once
// The seven founding weeks of a new game, without any window: the director
// candidates drawn for the founding, each company's schedule of seven weekly
// activities, the computer companies' planner, the weeks' effects on funds,
// popularity and the candidates' relations, and the end of the founding
// (hiring by relation, the random pairing of the rest, the settled
// popularity and the founding stock). The founding window drives it step by
// step with its timer and messages; simulate and the tests run it whole.
//
// Activity codes: 0 raise funds, 1 advertise, 2 + j court candidate j.

#include <array>
#include <functional>
#include <vector>

class CEnterprise;
class CPersonData;
class CVDoc;

class CFoundingPhase {
public:
    static constexpr int kWeeks = 7;
    static constexpr int kTicksPerWeek = 30;
    static constexpr int kRaiseFunds = 0;
    static constexpr int kAdvertise = 1;
    static constexpr int kFirstCandidate = 2;
    // What every company gains after the seventh week.
    static constexpr int kFinalFunds = 50;
    // The most directors a company hires by relation.
    static constexpr int kMostHiredByRelation = 2;

    using Row = std::array<int, kWeeks>;

    explicit CFoundingPhase(CVDoc& doc);

    // ---- the candidates
    // Draws min(available, n + 1 + Random(n)) persons of the director table
    // (n companies) that nobody employs and whose start year has come, none
    // twice, in drawing order. 1 done; 0 out of memory (the list is empty).
    int BuildCandidateList();
    // A list made elsewhere (the host's, a test's): persons outside the
    // table, employed ones and repeats are left out. false when any was.
    bool SetCandidateList(const std::vector<int>& persons);
    int GetCandidateCount() const { return static_cast<int>(m_candidates.size()); }
    // The person of candidate j; -1 outside the list.
    int GetCandidate(int j) const;
    CPersonData* GetCandidatePerson(int j) const;
    // The candidate of the person; -1 when he is none.
    int FindCandidate(int person) const;

    // ---- the schedules
    // A code as it may enter the table: 0 .. candidates + 1, else 0.
    int CheckedCode(int code) const;
    // The code of the company's week; 0 outside the table.
    int GetCode(int company, int week) const;
    Row GetRow(int company) const;
    // Stores the company's row, each code checked; nothing for a company
    // outside the table.
    void SetRow(int company, const Row& codes);
    // The table follows the document's company count (new rows raise funds).
    void ResizeTable();
    // The companies whose activity in the week is the code.
    int CountOnEntry(int week, int code) const;

    // The computer planner for the company's row, from its president's
    // grade, sociability and base abilities.
    void PlanComputerSchedule(int company);
    // Every company the computer plays (one whose player left may stand
    // among the persons'): the table is sized first. The companies planned,
    // in order.
    std::vector<int> PlanComputerSchedules();

    // ---- the weeks
    // One of the 30 ticks of the week for every company.
    void RunActivityTick(int week);
    // After the seventh week: every company's funds grow by 50.
    void AddFinalFunds();
    // A whole week: its 30 ticks, and after the seventh the final funds.
    void RunWeek(int week);

    // ---- the end
    // A hire of the end: candidate j joined the company.
    using HireShown = std::function<void(int candidate, int company)>;
    // Ranks every courted pair by relation - 20 x grade and hires in rank
    // order while the candidate is free and the company has fewer than two
    // directors. false when memory ran out while hiring.
    bool RecruitByRelation();
    // The candidates that the relation hired, in list order, with their
    // employers.
    void ForEachHired(const HireShown& shown) const;
    // Pairs a random company without directors with a random free candidate
    // while both remain; shown is told each pair as it is made. false when
    // memory ran out while hiring.
    bool AssignRemainingCandidates(const HireShown& shown);
    // Every company's grade settles to grade / 3 + RandomVary(30, 20) + 200.
    void SettlePopularity();
    // Every company issues shares equal to its funds.
    void IssueFoundingStock();
    // The whole end without a window: recruit, pair, settle, issue.
    bool RunEnd();
    // The whole phase without a window, for a game whose every company is
    // played by the computer: the schedules, the seven weeks and the end.
    bool RunHeadless();

    // The relations of every person of the director table to every
    // participant (nothing outside network play).
    void SendAllRelations();

private:
    struct SPair {
        int candidate;
        int company;
        int score;
    };
    // Pairs ranked best first; equal scores in a drawn order.
    std::vector<SPair> RankCourtedPairs() const;
    // Employs the person of candidate j at the company and tells the
    // participants: false when memory ran out.
    bool Hire(int candidate, int company);
    void CourtCandidate(int company, int candidate, int courting, int week);
    void Advertise(CEnterprise& company, int week);
    void SetAllAreaGrades(CEnterprise& company, int grade);
    bool IsAvailable(const CPersonData& person) const;
    int RowIndex(int company, int week) const;

    CVDoc& m_doc;
    // Company c's seven codes from index 7c on.
    std::vector<int> m_schedule;
    std::vector<int> m_candidates;
};
