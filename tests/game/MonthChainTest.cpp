// The month's phases as the chain runs them.

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/MonthChain.h"

namespace {

// The calendar as a host runs it sends each change to every player as it
// makes it: in December the year-end prices, then every company's figures
// of the new month, in January the leagues of the new year, and last the
// calendar. One entry per run of records of a kind (class, group, code).
TEST_F(GameTest, AHostSendsWhatTheCalendarChanges) {
    NewGame(3);
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    doc.GetFrameState().SetNetworkRoles(1, 1, 0);
    // A league's header and teams; which pairs have played stays with the
    // host.
    const std::vector<std::string> leagues = {"30003020", "30003022"};
    std::vector<std::string> newYear = {"30001018", "30001014"};
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        newYear.insert(newYear.end(), leagues.begin(), leagues.end());
    newYear.push_back("30000003");
    struct SCase {
        int month;
        std::vector<std::string> kinds;
    };
    for (const SCase& c : {SCase{11, newYear}, SCase{4, {"30001014", "30000003"}}}) {
        SCOPED_TRACE(c.month);
        doc.SetMonth(c.month);
        net.sent.clear();
        CMonthChain chain(doc);
        chain.Run(ePHASE_CALENDAR);
        std::vector<std::string> kinds;
        int series = 0;
        for (const CFakeNetService::Sent& sent : net.sent) {
            EXPECT_EQ(sent.player, -1);
            const std::string kind = sent.record.substr(8, 8);
            series += kind == "30001014";
            if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(series, doc.CompanyCount());
        EXPECT_EQ(doc.GetMonth(), (c.month + 1) % 12);
    }
}

// A game opened from its file is unchanged until the month moves it on:
// a person's turn opening changes nothing, every other step of the month,
// and the turn of a company nobody plays, does. So does a turn that passes
// without an order because the company is on strike, a person's or the
// computer's: nothing else marks that turn.
TEST_F(GameTest, TheMonthsStepsMarkTheGameChangedButAPersonsTurnOpeningDoesNot) {
    NewGame(3, 1);
    struct SCase {
        const char* name;
        int phase;
        int moving;  // the company at the turn position
        bool strike;
        bool changed;
    };
    const SCase cases[] = {
        {"a person's turn opens", ePHASE_OPERATIONS, 0, false, false},
        {"a computer company's turn", ePHASE_OPERATIONS, 1, false, true},
        {"a person's company on strike", ePHASE_OPERATIONS, 0, true, true},
        {"a computer company on strike", ePHASE_OPERATIONS, 1, true, true},
        {"the month starts", ePHASE_MONTH_START, 0, false, true},
        {"the area step", ePHASE_AREA, 0, false, true},
        {"the calendar", ePHASE_CALENDAR, 0, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int p = 0; p < doc.GetTurnOrderSize(); ++p) doc.SetTurnOrderEntry(p, p);
        doc.SetTurnOrderEntry(0, c.moving);
        doc.SetTurnOrderEntry(c.moving, 0);
        doc.ResetTurnPosition();
        for (int e = 0; e < doc.CompanyCount(); ++e) doc.GetEnterprise(e)->SetStrike(0);
        doc.GetEnterprise(c.moving)->SetStrike(c.strike ? 1 : 0);
        doc.SetModifiedFlag(false);
        CMonthChain(doc).Run(c.phase);
        EXPECT_EQ(doc.IsModified(), c.changed);
        if (c.strike) EXPECT_EQ(doc.GetTurnPosition(), 1) << "the turn passed";
    }
}

}  // namespace
