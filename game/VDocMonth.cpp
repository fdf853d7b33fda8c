// The document's own steps of every month: the companies' settlement, the
// directors' relations, the leagues, the computer plans and the governors.

#include <cmath>
#include <cstdint>

#include "game/VDoc.h"
#include "game/NetDocState.h"
#include "model/MapData.h"
#include "model/NetStateOut.h"
#include "model/Random.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

// Each company in turn clears its strike, zeroes next month's expense, runs its grade and morale
// updates and counts its sanction months down, stopping at zero; only computer companies raise
// their best area level.
void CVDoc::RunMonthlyCompanyStep() {
    const int next = GetNextMonth();
    for (CEnterprise& company : m_game.companies) {
        const int c = company.GetNumber();
        Services::Frame().AnnounceCompanyStep(c);
        company.SetStrike(0);
        // Adding the negative of the stored amount brings next month's expense to zero: a stored
        // 300 plus -300 leaves 0.
        company.AddMonthlyExpense(next, -company.GetMonthlyExpense(next));
        if (!company.IsHumanPlayed()) company.RaiseBestAreaLevel();
        company.RunMonthlyGradeUpdate();
        if (company.GetSanctionMonths() > 0)
            company.SetSanctionMonths(company.GetSanctionMonths() - 1);
        int left = company.UpdateMorale();
        // A positive result of UpdateMorale is broadcast with the company number, and each present
        // director's relation toward the company then drops by a Random(10) draw.
        if (left > 0) {
            BroadcastAction({2, 55, -1, {c, left}});
            for (int d = 0; d < company.GetDirectorCount(); ++d)
                if (CPersonData* director = company.GetDirector(d))
                    director->SetRelation(c, director->GetRelation(c) - Random(10));
        }
        company.AccumulateMorale();
    }
}

// Presidents are skipped. A person whose employer number is zero or less only tries to leave a
// former employer; an employed person updates his relation toward every company and may then
// resign.
void CVDoc::UpdatePersonRelations() {
    for (CPersonData& person : m_game.directors) {
        if (person.GetPresidentFlag() != 0) continue;
        if (person.GetEmployerNo() <= 0) {
            person.TryLeaveFormerEmployer();
            continue;
        }
        for (int c = 0; c < CompanyCount(); ++c) UpdateRelationToward(person, c);
        if (person.TryResign()) {
            Services::Frame().RefreshInfoPanels();
            if (IsNetworkHost()) SendRefreshInfo();
        }
    }
}

// Toward the employer, with relation 1000 and sociability 50, the draw bound is (2000-1000)*50/200
// = 250 plus the salary bonus. A salary 16 above CalcSalary gives 5*sqrt(16) = 20, so Random(270);
// one 10 below gives -30. Toward another company, relation 900 and sociability 60 give a
// Random(180) loss.
void CVDoc::UpdateRelationToward(CPersonData& person, int company) {
    int r = person.GetRelation(company);
    // Relation and sociability are stored words: their product needs more
    // than an int, its share of 200 or 300 does not.
    int64_t f = person.GetSociability();
    if (person.GetEmployer() == company) {
        int e = person.GetSalary() - person.CalcSalary(true);
        int bonus = e > 0 ? static_cast<int>(5.0 * std::sqrt(static_cast<double>(e))) : 3 * e;
        r += Random(static_cast<int>((2000 - r) * f / 200) + bonus);
        // A Random(48) draw of zero costs the employer a Random(1000) drop.
        if (Random(48) == 0) r -= Random(1000);
    } else {
        r -= Random(static_cast<int>(r * f / 300));
        if (Random(100) == 0) r += Random(200);
    }
    person.SetRelation(company, r);
}

void CVDoc::RunLeagueMonth() {
    CMapDoc& map = GetMap();
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        CLeague& league = map.GetLeague(l);
        if (!league.IsRunning()) continue;
        bool changed = false;
        for (int i = 0; i < league.GetSeasonStartCount(); ++i)
            if (league.GetSeasonStartMonth(i) == m_game.month) {
                league.StartSeason();
                changed = true;
                break;
            }
        int played = 0;
        int ended = league.PlaySeasonMonth(played);
        if ((changed || played) && IsNetworkHost()) league.SendLeague(-1, l);
        bool owned = false;
        int champion = -1;
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            // Several teams ranked 0 leave the last of them as champion.
            if (league.GetTeam(t).GetRank() == 0) champion = t;
            if (league.GetTeam(t).GetOwnerIndex() >= 0) owned = true;
        }
        if (ended && champion >= 0) {
            if (CEnterprise* owner = GetEnterprise(league.GetTeam(champion).GetOwnerIndex()))
                owner->ApplyChampionship(l);
            // The championship is broadcast only when some team of the league has an owner.
            if (owned) BroadcastAction({2, 61, -1, {l, champion}});
        }
        bool mark = false;
        // Two passes, the offers first, then the popularity: a replayed seed
        // draws in this order.
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            CProTeam& team = league.GetTeam(t);
            if (team.GetOwnerIndex() >= 0) continue;
            // An unowned team's wanted sale state comes from Random(win power) above 5, but it is
            // applied only on a Random(12) draw of zero, so the state changes slowly.
            int flag = Random(team.GetWinPower()) > 5 ? 1 : 0;
            if (flag != team.IsForSale() && Random(12) == 0) {
                team.SetForSale(flag);
                mark = true;
            }
        }
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            CProTeam& team = league.GetTeam(t);
            if (Random(36) == 0) {
                // Popularity rises by one when Random(10) gives 7 or more, otherwise it falls by
                // one.
                team.SetPopularity(team.GetPopularity() + (Random(10) >= 7 ? 1 : -1));
                mark = true;
            }
        }
        if (Random(24) == 1) {
            // Random(3) - 1 moves the league's popularity by -1, 0 or +1.
            league.SetPopularity(league.GetPopularity() + Random(3) - 1);
            mark = true;
        }
        // One send covers every change made in both passes and in the league's popularity.
        if (mark && IsNetworkHost()) league.SendLeague(-1, l);
    }
}

void CVDoc::AdvancePlans() {
    for (CEnterprise& company : m_game.companies) {
        if (company.IsHumanPlayed()) continue;
        for (CCmdPacket& plan : company.GetPlans()) plan.AddAge();
    }
}

void CVDoc::RunAreaGovernorMonth() {
    for (int a = 0; a < GetMap().GetAreaCount(); ++a)
        if (CPersonData* governor = GetAreaGovernor(a)) governor->MonthlyDrift();
    // After every governor has drifted, the host sends all governors' amounts to the peers in one
    // message.
    if (IsNetworkHost()) CNetStateOut::Send(-1, CNetDocState(*this).BuildGovernorAmounts());
}

void CVDoc::BroadcastGameData() {
    SendToParticipants({0, 3, -1, {}});
    // Each company's processed flag is cleared once the game data message has been sent.
    for (CEnterprise& company : m_game.companies) company.SetProcessedFlag(0);
}
