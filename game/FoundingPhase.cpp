/*
 * Runs the founding weeks of a new game on the document. It draws director candidates from the
 * director table and keeps a flat table of seven activity codes per company. The computer
 * companies' rows are filled through the CSchedulePlanner below, and each week's ticks change
 * funds, area grades and the candidates' relations. The candidate list must be set before rows are
 * stored or run, because codes are checked against its size and candidate codes index into it. The
 * end hires by relation, pairs the leftover candidates with companies that still have no director,
 * settles popularity and issues stock, sending state to network participants along the way.
 */
#include "game/FoundingPhase.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/NetStateOut.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"

namespace {

// Number of base abilities per person; it sizes the planner's ability and preference arrays.
constexpr int kAbilities = CPersonData::kAbilityCount;

// The computer planner of one company's seven weeks. Its president's figures
// weigh three options (recruit, raise funds, advertise) and his abilities
// what he looks for in a candidate; each week the option that draws highest
// wins, and every pick makes that option weigh less.
class CSchedulePlanner {
public:
    using Row = CFoundingPhase::Row;

    // Without a president the grade, rating and abilities stay 0, so the weights and preferences
    // are drawn from those zeros.
    CSchedulePlanner(const CPersonData* president, std::vector<const CPersonData*> candidates)
        : m_candidates(std::move(candidates)) {
        if (president) {
            m_grade = president->GetGrade();
            m_rating = president->GetSociability();
            for (int i = 0; i < kAbilities; ++i) m_ability[i] = president->GetBaseAbility(i);
        }
    }

    // Weights and preferences are drawn afresh on each call, so two calls can give different rows.
    Row Plan() {
        InitWeights();
        InitPreferences();
        // Any week still unassigned when the round bound stops the loop keeps the raise-funds
        // code.
        m_row.fill(CFoundingPhase::kRaiseFunds);
        // The weights shrink with every pick, so the loop ends within a few
        // rounds; the bound only guards against a run of draws at or below
        // 0 that never lets funds or advertising win.
        constexpr int kMostRounds = 1000;
        for (int round = 0; m_week < CFoundingPhase::kWeeks && round < kMostRounds; ++round)
            PlanOnePick();
        return m_row;
    }

private:
    enum EOption { eRecruit, eFunds, eAdvertise };

    // Turns the president's figures into three percentage weights. Each raw weight is doubled,
    // varied and floored at 0, then scaled to its share of 100 and truncated. Varied weights 40,
    // 40 and 20 stay 40, 40 and 20, while 1, 1 and 1 give 33 each, so the sum can fall short of
    // 100.
    void InitWeights() {
        const int* a = m_ability;
        // Each weight varied and held at 0, so that their sum cannot be
        // negative; equal thirds when all three vary to 0.
        auto vary = [](int64_t w) { return std::max(0, RandomVary(ClampToInt(2 * w), 8)); };
        // Sociability counts four times here; a grade below 5 adds to recruiting and a grade above
        // 5 takes from it.
        const int recruit = vary(4LL * m_rating + 2LL * (5 - m_grade) + 2LL * a[1] + a[2] + 4);
        const int funds = vary(int64_t{m_grade} + 3LL * a[0] + 2LL * a[2] + 2);
        const int advertise = vary(4LL * a[3] + 2LL * m_grade);
        const int64_t sum = int64_t{recruit} + funds + advertise;
        if (sum <= 0) {
            m_recruit = m_funds = m_advertise = 100 / 3;
            return;
        }
        m_recruit = static_cast<int>(recruit * 100LL / sum);
        m_funds = static_cast<int>(funds * 100LL / sum);
        m_advertise = static_cast<int>(advertise * 100LL / sum);
    }

    // Gives each ability a share of 100, after raising every ability by 3 so that an ability of 0
    // still counts. An ability of 2, where the raised values sum to 50, gets 5 * 100 / 50 = 10. A
    // sum at or below 0 gives every ability an equal share.
    void InitPreferences() {
        int64_t sum = 0;
        for (int i = 0; i < kAbilities; ++i) sum += int64_t{m_ability[i]} + 3;
        for (int i = 0; i < kAbilities; ++i)
            m_preference[i] = sum > 0 ? static_cast<int>((int64_t{m_ability[i]} + 3) * 100 / sum)
                                      : 100 / kAbilities;
    }

    // Varies all three weights and lets the highest draw win. Recruiting wins ties, and it also
    // wins when the others do not draw above 0, because best starts at the recruit draw held at 0
    // and later draws must beat it strictly. Each pick lowers its own weight: funds by 5,
    // advertising by 12, recruiting inside PlanRecruit.
    void PlanOnePick() {
        const int recruitDraw = RandomVary(m_recruit, 15);
        const int fundsDraw = RandomVary(m_funds, 15);
        const int advertiseDraw = RandomVary(m_advertise, 15);
        EOption pick = eRecruit;
        int best = recruitDraw > 0 ? recruitDraw : 0;
        if (fundsDraw > best) {
            best = fundsDraw;
            pick = eFunds;
        }
        // best may already hold the funds draw, so advertising must beat both of the other draws.
        if (advertiseDraw > best) pick = eAdvertise;
        // Nobody left to court: the week goes to the better of the others.
        if (pick == eRecruit && UnusedCandidates().empty())
            pick = advertiseDraw > fundsDraw ? eAdvertise : eFunds;
        switch (pick) {
            case eFunds:
                m_row[static_cast<size_t>(m_week++)] = CFoundingPhase::kRaiseFunds;
                m_funds -= 5;
                break;
            case eAdvertise:
                m_row[static_cast<size_t>(m_week++)] = CFoundingPhase::kAdvertise;
                m_advertise -= 12;
                break;
            case eRecruit:
                PlanRecruit();
                break;
        }
        m_recruit = std::max(m_recruit, 0);
        m_funds = std::max(m_funds, 0);
        m_advertise = std::max(m_advertise, 0);
    }

    // A candidate courted for one or more weeks, never into the seventh:
    // a pick in the seventh week assigns nothing and the next pick follows.
    void PlanRecruit() {
        // The run shortens with every recruit already planned. Rating 4 gives a spread of 20 for
        // the first recruit (20 / 6 = 3 weeks if the vary left it at 20) and 10 for the second.
        // Spreads that vary below 6 still give one week through the max.
        const int spread = ClampToInt(5LL * m_rating - 10LL * m_recruits);
        int weeks = std::max(1, RandomVary(spread, 20) / 6);
        // Trims the run so that it ends before the last week. From week 4 a run of 3 becomes 2
        // (weeks 4 and 5); from week 6 it becomes 0.
        if (m_week + weeks >= CFoundingPhase::kWeeks) weeks = CFoundingPhase::kWeeks - 1 - m_week;
        // With 0 weeks no candidate is chosen, but the weight and the recruit count still change
        // below, so a later round is less likely to recruit again.
        if (weeks > 0) {
            const int j = ChooseCandidate();
            for (int w = m_week; w < m_week + weeks; ++w)
                m_row[static_cast<size_t>(w)] = CFoundingPhase::kFirstCandidate + j;
        }
        // Later recruits cost more: a second recruit of 2 weeks takes 10 + 4 + 3 = 17 off the
        // weight.
        m_recruit -= 5 * weeks + 4 * m_recruits + 3;
        ++m_recruits;
        m_week += weeks;
    }

    // The best of a few scored draws among the candidates this row does not
    // court yet (the caller knows there is one).
    int ChooseCandidate() const {
        const std::vector<int> unused = UnusedCandidates();
        const int count = static_cast<int>(m_candidates.size());
        // A larger list and a higher second ability give more draws. With 5 candidates and ability
        // 2 there are 5 / 2 + 10 / 4 + 3 = 2 + 2 + 3 = 7 draws; the max below keeps at least one
        // draw.
        const int64_t draws = count / 2 + (int64_t{m_ability[1]} * count) / 4 + 3;
        int best = -1;
        int bestScore = 0;
        for (int64_t d = 0; d < std::max<int64_t>(draws, 1); ++d) {
            // Draws may pick the same candidate more than once.
            const int j = unused[static_cast<size_t>(Random(static_cast<int>(unused.size())))];
            // The score is a Random draw on the attraction, not the attraction itself, so the most
            // attractive candidate need not win.
            const int score = Random(Attraction(m_candidates[static_cast<size_t>(j)]));
            // The first draw is always kept; a later one must score strictly higher, so a tie
            // keeps the earlier candidate.
            if (best < 0 || score > bestScore) {
                best = j;
                bestScore = score;
            }
        }
        return best;
    }

    // Adds, for each ability, the candidate's ability plus 4 times the president's preference plus
    // 20, so every ability counts even at preference 0. A missing candidate counts as having all
    // abilities at 0. For example, ability 3 with preference 10 adds 7 * 30 = 210.
    int Attraction(const CPersonData* candidate) const {
        int64_t sum = 0;
        for (int i = 0; i < kAbilities; ++i) {
            const int ability = candidate ? candidate->GetBaseAbility(i) : 0;
            sum += (int64_t{ability} + 4) * (m_preference[i] + 20);
        }
        return ClampToInt(sum);
    }

    // Lists the candidate indexes whose code does not appear in the weeks already planned (0 up to
    // m_week); later weeks still hold the raise-funds fill and are not looked at.
    std::vector<int> UnusedCandidates() const {
        std::vector<int> unused;
        for (int j = 0; j < static_cast<int>(m_candidates.size()); ++j) {
            const int code = CFoundingPhase::kFirstCandidate + j;
            if (std::find(m_row.begin(), m_row.begin() + m_week, code) == m_row.begin() + m_week)
                unused.push_back(j);
        }
        return unused;
    }

    // Kept in candidate-list order, so index j matches code kFirstCandidate + j; entries can be
    // null when GetCandidatePerson found no person.
    std::vector<const CPersonData*> m_candidates;
    int m_grade = 0;
    int m_rating = 0;
    int m_ability[kAbilities] = {};
    int m_preference[kAbilities] = {};
    // Percent weights of the three options; picks lower them, and they are floored at 0 after
    // every pick.
    int m_recruit = 0;
    int m_funds = 0;
    int m_advertise = 0;
    // Next week to fill: it advances by one for funds or advertising and by the run length for a
    // recruit.
    int m_week = 0;
    // Recruits planned so far, including ones trimmed to 0 weeks; the count shortens later runs
    // and makes them cost more.
    int m_recruits = 0;
    Row m_row{};
};

}  // namespace

// Sizes the schedule to the document's current company count; the table follows later changes only
// through ResizeTable.
CFoundingPhase::CFoundingPhase(CVDoc& doc) : m_doc(doc) {
    ResizeTable();
}

// ---------------------------------------------------------------- candidates

bool CFoundingPhase::IsAvailable(const CPersonData& person) const {
    // Leaves out employed persons and persons whose start year lies after the document's year.
    return !person.IsEmployed(true) && person.GetStartYear() <= m_doc.GetYear();
}

int CFoundingPhase::BuildCandidateList() {
    m_candidates.clear();
    try {
        std::vector<int> available;
        for (int p = 0; p < m_doc.GetDirectorTableSize(); ++p)
            if (IsAvailable(*m_doc.GetDirector(p))) available.push_back(p);
        const int n = m_doc.CompanyCount();
        // With n = 4 companies, 5 plus a Random(4) draw are wanted; fewer are taken when fewer are
        // available.
        const int wanted = n + 1 + Random(n);
        const int count = std::min(static_cast<int>(available.size()), wanted);
        m_candidates.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            // Erasing the drawn entry keeps each person from being drawn twice and keeps later
            // draws inside the shrunk list.
            const int drawn = Random(static_cast<int>(available.size()));
            m_candidates.push_back(available[static_cast<size_t>(drawn)]);
            available.erase(available.begin() + drawn);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory leaves an empty list, never a partial one.
        m_candidates.clear();
        return 0;
    }
    return 1;
}

// The start year is not checked here, unlike in BuildCandidateList; the persons keep their given
// order.
bool CFoundingPhase::SetCandidateList(const std::vector<int>& persons) {
    m_candidates.clear();
    bool whole = true;
    for (int p : persons) {
        const CPersonData* person = m_doc.GetDirector(p);
        // FindCandidate searches only the list built so far, so of two equal entries the second is
        // the one dropped.
        if (!person || person->IsEmployed(true) || FindCandidate(p) >= 0) {
            whole = false;
            continue;
        }
        m_candidates.push_back(p);
    }
    return whole;
}

int CFoundingPhase::GetCandidate(int j) const {
    if (j < 0 || j >= GetCandidateCount()) return -1;
    return m_candidates[static_cast<size_t>(j)];
}

CPersonData* CFoundingPhase::GetCandidatePerson(int j) const {
    const int person = GetCandidate(j);
    return person < 0 ? nullptr : m_doc.GetDirector(person);
}

int CFoundingPhase::FindCandidate(int person) const {
    auto found = std::find(m_candidates.begin(), m_candidates.end(), person);
    return found == m_candidates.end() ? -1 : static_cast<int>(found - m_candidates.begin());
}

// ---------------------------------------------------------------- schedules

void CFoundingPhase::ResizeTable() {
    // Resizing keeps the existing entries and fills new ones with raise funds. Company c's row
    // starts at c * 7, so growing appends rows for the new companies and shrinking drops the last
    // companies' rows.
    m_schedule.resize(static_cast<size_t>(m_doc.CompanyCount()) * kWeeks, kRaiseFunds);
}

int CFoundingPhase::RowIndex(int company, int week) const {
    if (company < 0 || week < 0 || week >= kWeeks) return -1;
    const size_t index = static_cast<size_t>(company) * kWeeks + static_cast<size_t>(week);
    // Also returns -1 for a company past the table, for example when the document gained companies
    // after the last resize.
    return index < m_schedule.size() ? static_cast<int>(index) : -1;
}

int CFoundingPhase::CheckedCode(int code) const {
    // With 3 candidates, codes 0 to 4 pass, while 5 or -1 become raise funds. Codes are checked
    // against the list size at the time they are stored.
    return code >= 0 && code < kFirstCandidate + GetCandidateCount() ? code : kRaiseFunds;
}

int CFoundingPhase::GetCode(int company, int week) const {
    const int index = RowIndex(company, week);
    return index < 0 ? kRaiseFunds : m_schedule[static_cast<size_t>(index)];
}

CFoundingPhase::Row CFoundingPhase::GetRow(int company) const {
    Row row{};
    for (int w = 0; w < kWeeks; ++w) row[static_cast<size_t>(w)] = GetCode(company, w);
    return row;
}

void CFoundingPhase::SetRow(int company, const Row& codes) {
    // The table holds whole rows, so once week 0 of the company is in range, every week of it is.
    if (RowIndex(company, 0) < 0) return;
    for (int w = 0; w < kWeeks; ++w)
        m_schedule[static_cast<size_t>(RowIndex(company, w))] =
            CheckedCode(codes[static_cast<size_t>(w)]);
}

// Compares the stored code as it stands, without CheckedCode.
int CFoundingPhase::CountOnEntry(int week, int code) const {
    int count = 0;
    for (int c = 0; c < m_doc.CompanyCount(); ++c)
        if (GetCode(c, week) == code) ++count;
    return count;
}

void CFoundingPhase::PlanComputerSchedule(int company) {
    const CEnterprise* record = m_doc.GetEnterprise(company);
    // Without an enterprise record, the row is left as it is.
    if (!record) return;
    std::vector<const CPersonData*> candidates;
    // The candidate order is kept, so the planner's index j maps to code kFirstCandidate + j.
    for (int j = 0; j < GetCandidateCount(); ++j) candidates.push_back(GetCandidatePerson(j));
    CSchedulePlanner planner(record->GetPresident(), std::move(candidates));
    SetRow(company, planner.Plan());
}

std::vector<int> CFoundingPhase::PlanComputerSchedules() {
    // Resizing first gives every company a row before SetRow; human-played rows are left as they
    // are, or hold raise funds if new.
    ResizeTable();
    std::vector<int> planned;
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        if (m_doc.IsHumanPlayed(c)) continue;
        PlanComputerSchedule(c);
        planned.push_back(c);
    }
    return planned;
}

// ---------------------------------------------------------------- weeks

void CFoundingPhase::RunActivityTick(int week) {
    // The bound also keeps 10 - week and 15 - week, the bounds of the funds and advertising draws,
    // at 4 or more.
    if (week < 0 || week >= kWeeks) return;
    // How many companies court each candidate this week, counted once.
    std::vector<int> courting(static_cast<size_t>(kFirstCandidate + GetCandidateCount()), 0);
    for (int c = 0; c < m_doc.CompanyCount(); ++c)
        ++courting[static_cast<size_t>(CheckedCode(GetCode(c, week)))];
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        CEnterprise* company = m_doc.GetEnterprise(c);
        const int code = CheckedCode(GetCode(c, week));
        // Each courting company passes the full count for its candidate, itself included, so the
        // count is at least 1. Raising funds draws on 10 - week, so early weeks can raise more.
        if (code >= kFirstCandidate)
            CourtCandidate(c, code - kFirstCandidate, courting[static_cast<size_t>(code)], week);
        else if (code == kAdvertise)
            Advertise(*company, week);
        else
            company->AddFunds(Random(10 - week));
    }
}

void CFoundingPhase::CourtCandidate(int company, int candidate, int courting, int week) {
    CPersonData* person = GetCandidatePerson(candidate);
    const CEnterprise* record = m_doc.GetEnterprise(company);
    if (!person || !record) return;
    // Reach falls as the weeks pass and as rivals join. Week 2, sociability 3 and one courting
    // company give 2 * (30 - 2 + 12) / 2 = 40; with two companies courting it is 80 / 3 = 26.
    const int64_t reach = 2 * (30LL - week + 4LL * person->GetSociability()) / (courting + 1);
    int bonus = Random(ClampToInt(reach));
    // A human-played company keeps 19/20 of the bonus, truncated, so 40 becomes 38.
    if (record->IsHumanPlayed()) bonus = bonus * 19 / 20;
    person->SetRelation(company, ClampToInt(int64_t{person->GetRelation(company)} + bonus));
}

void CFoundingPhase::Advertise(CEnterprise& company, int week) {
    // A company with funds below 2 does nothing this tick and pays nothing.
    if (company.GetFunds() < 2) return;
    // The raise draws on 15 - week, so early advertising can gain more.
    SetAllAreaGrades(company, company.GetAreaGrade(-1) + Random(15 - week));
    company.AddFunds(-2);
}

// Every area's grade and the all-area grade with them.
void CFoundingPhase::SetAllAreaGrades(CEnterprise& company, int grade) {
    company.SetAreaGrade(-1, grade, 0);
    company.UpdateAverageGrade();
}

void CFoundingPhase::AddFinalFunds() {
    // Applied to every company, human or computer.
    for (int c = 0; c < m_doc.CompanyCount(); ++c) m_doc.GetEnterprise(c)->AddFunds(kFinalFunds);
}

void CFoundingPhase::RunWeek(int week) {
    for (int tick = 0; tick < kTicksPerWeek; ++tick) RunActivityTick(week);
    // Week index 6 is the seventh week.
    if (week == kWeeks - 1) AddFinalFunds();
}

// ---------------------------------------------------------------- the end

std::vector<CFoundingPhase::SPair> CFoundingPhase::RankCourtedPairs() const {
    std::vector<SPair> ranked;
    for (int j = 0; j < GetCandidateCount(); ++j) {
        const CPersonData* person = GetCandidatePerson(j);
        if (!person) continue;
        for (int c = 0; c < m_doc.CompanyCount(); ++c) {
            const int relation = person->GetRelation(c);
            // Pairs without a positive relation are never ranked, so uncourted candidates are left
            // to AssignRemainingCandidates.
            if (relation <= 0) continue;
            // The grade counts against the pair: relation 90 with grade 2 scores 50.
            const int score = ClampToInt(int64_t{relation} - 20LL * person->GetGrade());
            // end is the first pair with a lower score, so the list stays sorted best first.
            auto end = std::find_if(ranked.begin(), ranked.end(),
                                    [&](const SPair& p) { return p.score < score; });
            auto run = end;
            while (run != ranked.begin() && (run - 1)->score == score) --run;
            // A pair joins its run of equal scores at a drawn place.
            const int length = static_cast<int>(end - run);
            // The new pair goes to run + Random(length + 1), anywhere from the start to just past
            // the end of its equal run, so ties do not follow insertion order.
            auto place = length > 0 ? run + Random(length + 1) : end;
            ranked.insert(place, SPair{j, c, score});
        }
    }
    return ranked;
}

bool CFoundingPhase::Hire(int candidate, int company) {
    CPersonData* person = GetCandidatePerson(candidate);
    CEnterprise* record = m_doc.GetEnterprise(company);
    // A missing person or record counts as done, not as a failure; only a refused AddDirector
    // returns false.
    if (!person || !record) return true;
    if (!record->AddDirector(GetCandidate(candidate))) return false;
    // The employer is stored one above the company index; ForEachHired takes a positive
    // GetEmployerNo as a hire.
    person->SetEmployer(company + 1);
    return true;
}

namespace {
// What the participants learn of a hire: the company's directors and the
// person's status, salary and relations (nothing outside network play).
void SendHire(CVDoc& doc, int company, const CPersonData& person) {
    doc.SendDirectorList(company);
    doc.SendPersonState(person, ePERSON_STATUS);
    doc.SendPersonState(person, ePERSON_SALARY);
    doc.SendPersonState(person, ePERSON_RELATIONS);
}
}  // namespace

// Pairs are taken best first. A candidate hired earlier in the loop is employed by then and
// skipped, so each candidate is hired at most once. The director count includes any directors the
// company already had.
bool CFoundingPhase::RecruitByRelation() {
    std::vector<SPair> ranked;
    try {
        ranked = RankCourtedPairs();
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const SPair& pair : ranked) {
        const CPersonData* person = GetCandidatePerson(pair.candidate);
        const CEnterprise* record = m_doc.GetEnterprise(pair.company);
        if (person->IsEmployed(true) || record->GetDirectorCount() >= kMostHiredByRelation)
            continue;
        // A false from Hire stops the loop, and the hires already made stand.
        if (!Hire(pair.candidate, pair.company)) return false;
        SendHire(m_doc, pair.company, *person);
    }
    return true;
}

// Reports every listed candidate with a positive employer number, whoever hired him; nothing is
// reported when shown is empty.
void CFoundingPhase::ForEachHired(const HireShown& shown) const {
    for (int j = 0; j < GetCandidateCount(); ++j) {
        const CPersonData* person = GetCandidatePerson(j);
        if (person && person->GetEmployerNo() > 0 && shown) shown(j, person->GetEmployer());
    }
}

// Each pair leaves both lists, so a company gets at most one candidate here. For example, three
// companies without directors and one free candidate make a single pair.
bool CFoundingPhase::AssignRemainingCandidates(const HireShown& shown) {
    std::vector<int> companies;
    std::vector<int> free;
    try {
        // Both lists are gathered before any hire; after that they change only through the erases
        // below.
        for (int c = 0; c < m_doc.CompanyCount(); ++c)
            if (m_doc.GetEnterprise(c)->GetDirectorCount() == 0) companies.push_back(c);
        for (int j = 0; j < GetCandidateCount(); ++j)
            if (!GetCandidatePerson(j)->IsEmployed(true)) free.push_back(j);
    } catch (const std::bad_alloc&) {
        return false;
    }
    while (!companies.empty() && !free.empty()) {
        const int ci = Random(static_cast<int>(companies.size()));
        const int ji = Random(static_cast<int>(free.size()));
        const int company = companies[static_cast<size_t>(ci)];
        const int candidate = free[static_cast<size_t>(ji)];
        if (!Hire(candidate, company)) return false;
        CPersonData& person = *GetCandidatePerson(candidate);
        // The paired candidate's relation to the company rises by a vary of 30 x sociability held
        // at 0 or more, on a base of 90 for sociability 3.
        const int gain = std::max(0, RandomVary(ClampToInt(30LL * person.GetSociability()), 70));
        person.SetRelation(company, ClampToInt(int64_t{person.GetRelation(company)} + gain));
        SendHire(m_doc, company, person);
        if (shown) shown(candidate, company);
        companies.erase(companies.begin() + ci);
        free.erase(free.begin() + ji);
    }
    return true;
}

void CFoundingPhase::SendAllRelations() {
    // Only the network host sends.
    if (!m_doc.IsNetworkHost()) return;
    for (int p = 0; p < m_doc.GetDirectorTableSize(); ++p)
        m_doc.SendPersonState(*m_doc.GetDirector(p), ePERSON_RELATIONS);
}

void CFoundingPhase::SettlePopularity() {
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        CEnterprise& company = *m_doc.GetEnterprise(c);
        // Popularity settles near 200 plus a third of the all-area grade: a grade of 300 gives 100
        // + RandomVary(30, 20) + 200.
        SetAllAreaGrades(company, company.GetAreaGrade(-1) / 3 + RandomVary(30, 20) + 200);
        m_doc.SendCompanyState(c, eCOMPANY_AREA_GRADES);
    }
}

void CFoundingPhase::IssueFoundingStock() {
    m_doc.InitIssuedShares();
    if (m_doc.IsNetworkHost()) CNetStateOut::Send(-1, CNetDocState(m_doc).BuildStockRows(-1));
}

bool CFoundingPhase::RunEnd() {
    // Pairing runs only if recruiting by relation succeeded, and it runs with an empty callback.
    // The full relations broadcast comes after both steps, once every hire has changed them.
    if (!RecruitByRelation() || !AssignRemainingCandidates({})) return false;
    SendAllRelations();
    SettlePopularity();
    IssueFoundingStock();
    return true;
}

bool CFoundingPhase::RunHeadless() {
    // Plans every computer row; human-played rows are not planned here.
    PlanComputerSchedules();
    for (int week = 0; week < kWeeks; ++week) RunWeek(week);
    return RunEnd();
}
