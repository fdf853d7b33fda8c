#pragma once
// Company, president and team names as long as the set-up takes (24
// characters), in our font's widest letters and as a person would type
// them, for the judgments that show a name must show it whole.

#include <algorithm>
#include <vector>

#include "fakes/JudgmentFileFixture.h"
#include "model/MapDoc.h"

struct SWidestNames {
    const char* company;
    const char* president;
    const char* team;
};

inline const std::vector<SWidestNames>& WidestNames() {
    static const std::vector<SWidestNames> names = {
        {"WWWWWWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWWWWWWWWWWW"},
        {"MMMMMMMMMMMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMMMMMM"},
        {"WMWMWMWMWMWMWMWMWMWMWMWM", "Wm Wm", "Mwmwmwmwmw Wmwmwmwmwm Mw"},
        {"Abcdefghij Klmnopqrst Uv", "Abcdefghij Klmnopqrst Uv", "Abcdefghij Klmnopqrst Uv"},
        {"Mmmmmmmmmm Wwwwwwwwww Mw", "Wwwwwwwwww Mmmmmmmmmm Ww", "Wwwwwwwwwwww Mmmmmmmmmmmm"},
        {"Fenwright Development Co", "Ingram Thornbourne", "Harbourside Gulls"},
    };
    return names;
}

// The league and team of company c: two teams to a league of the fixture
// map, every company owning one.
inline int WidestNameLeague(int c) {
    return c / 2 % CMapDoc::kLeagueCount;
}
inline int WidestNameTeam(int c) {
    return c % 2;
}

// Names the fixture game's first companies (as many as there are names)
// and the team each owns.
inline void NameWithWidest(CJudgmentFileFixture& fixture) {
    CMapDoc& map = fixture.Doc().GetMap();
    const int count = std::min<int>(fixture.Doc().CompanyCount(),
                                    static_cast<int>(WidestNames().size()));
    for (int c = 0; c < count; ++c) {
        const SWidestNames& n = WidestNames()[static_cast<size_t>(c)];
        fixture.Company(c).SetName(n.company);
        fixture.Company(c).SetPresidentName(n.president);
        const int league = WidestNameLeague(c), team = WidestNameTeam(c);
        if (team >= map.GetLeague(league).GetTeamCount()) continue;
        fixture.Company(c).SetLeagueTeam(league, team);
        map.GetProTeam(league, team).SetOwner(c);
        map.GetProTeam(league, team).SetName(n.team);
    }
}
