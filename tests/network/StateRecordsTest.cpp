// Every state record goes from the host's builders through the class-300
// dispatch into the client's copy of the game, which then saves the host's
// game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "StateGameFixture.h"
#include "game/HeadlessFrameService.h"
#include "game/Transcript.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/NetCompanyRecords.h"
#include "model/NetMapRecords.h"
#include "model/NetPersonRecords.h"

namespace state_records_test {

namespace {

using R = CNetCompanyRecords;
using P = CNetPersonRecords;

class StateRecordsTest : public CStateGameFixture {
public:
    // Both helpers return the host's objects by reference, so every row's change edits the host's
    // game directly, and the client sees it only through the records sent.
    CEnterprise& Company(int c) { return *host.GetEnterprise(c); }
    CPersonData& Director(int p) { return *host.GetDirector(p); }
    std::vector<CNetRecordBuilder> One(const CNetRecordBuilder& b) { return {b}; }
    // An office at cell 4,4 of the first area, owned by owner (company + 1).
    void PlaceOffice(int owner) {
        CMapDoc& map = host.GetMap();
        int office = -1;
        // Takes the first structure type whose code is 60 and stops there, because the loop
        // condition ends once office is set.
        for (int i = 0; i < map.GetStructureTypeCount() && office < 0; ++i)
            if (map.GetStructureType(i)->GetTypeCode() == 60) office = i;
        // An ASSERT in a void helper only returns from the helper, so PlaceOffice leaves the map
        // untouched when no type has that code.
        ASSERT_GE(office, 0);
        // The cell holds the type's index plus one, so a type found at index 0 is stored as 1.
        map.SetStructureAt(0, 4, 4, office + 1);
        map.SetStructureOwner(0, 4, 4, owner);
    }
};

// A test row: the changes made to the host's game and the record codes those changes are expected
// to exercise.
struct SRow {
    // Space-separated record codes. In this test they serve only as the SCOPED_TRACE label that
    // names a failing row.
    const char* codes;
    // Changes the host's game and returns the records that carry the change.
    std::function<void(StateRecordsTest&)> change;
};

// The rows run in order on one game, so later rows see earlier changes. For example, 01/026 relies
// on the director whom company 1 hired in the "01/007 02/001" row.
TEST_F(StateRecordsTest, EveryCodeCarriesItsChangeToTheClient) {
    // The rows below address companies 0 to 3.
    NewGame(4);
    const std::vector<SRow> rows = {
        {"00/100", [](StateRecordsTest& t) {
             t.host.SetInterestRate(19);
             // The header is built after the rate change, so the client's copy must take the new
             // rate from it for the Difference check to pass.
             t.Send(CNetDocState(t.host).BuildHeader(0));
         }},
        {"00/000", [](StateRecordsTest& t) {
             t.host.SetStockHolding(1, 0, 777);
             // Uses -1 as the middle argument and a nine-digit amount, so the stock rows must
             // carry a negative index and a wide value.
             t.host.SetStockHolding(2, -1, 123456789);
             t.Send(CNetDocState(t.host).BuildStockRows(-1));
         }},
        {"00/001", [](StateRecordsTest& t) {
             t.host.ShuffleTurnOrder();
             t.Send(CNetDocState(t.host).BuildTurnOrder());
         }},
        {"00/005", [](StateRecordsTest& t) {
             t.host.NextTurn();
             t.Send(CNetDocState(t.host).BuildTurnState());
         }},
        {"00/002", [](StateRecordsTest& t) {
             t.host.ApplyLandValueChange(1, 1, 7);
             // This builder is static and built from the change's arguments, not from the host's
             // game. It must therefore get the same arguments as the change applied on the host.
             t.Send(CNetDocState::BuildLandValueChange(1, 1, 7));
         }},
        {"00/003", [](StateRecordsTest& t) {
             t.host.SetMonth(4);
             t.Send(CNetDocState(t.host).BuildCalendar());
         }},
        {"00/004", [](StateRecordsTest& t) {
             t.host.SetInterestRate(23);
             t.Send(CNetDocState(t.host).BuildInterestRate());
         }},
        {"00/007", [](StateRecordsTest& t) {
             t.host.GetAreaGovernor(0)->SetAmount(4321);
             t.Send(CNetDocState(t.host).BuildGovernorAmounts());
         }},
        {"01/100", [](StateRecordsTest& t) {
             t.Company(1).SetName("Renamed Company");
             t.Company(1).SetFunds(4321);
             t.Company(1).SetColor(5);
             // The name, funds and colour all change before one full record is built, so that
             // single record must carry all three.
             t.Send(R::BuildFull(t.Company(1), true));
         }},
        {"01/000", [](StateRecordsTest& t) {
             t.Company(0).SetAreaGrade(1, 345, 1);
             t.Send(R::BuildAreaGrades(t.Company(0)));
         }},
        {"01/001", [](StateRecordsTest& t) {
             t.Company(0).SetStrike(1);
             t.Send(R::BuildStrike(t.Company(0)));
         }},
        {"01/003", [](StateRecordsTest& t) {
             t.Company(2).SetDebt(77);
             t.Send(R::BuildFunds(t.Company(2)));
         }},
        {"01/006", [](StateRecordsTest& t) {
             t.Company(0).SetEmployees(321);
             t.Company(0).SetMorale(-40);
             t.Send(R::BuildStaffFigures(t.Company(0)));
         }},
        {"01/007 02/001", [](StateRecordsTest& t) {
             // Finds the first director who works for nobody and is not a president.
             int p = 0;
             while (t.Director(p).GetEmployerNo() != 0 || t.Director(p).GetPresidentFlag()) ++p;
             // Employer numbers are company indexes plus one: employer 2 is company 1, the company
             // that adds the director on the next line.
             t.Director(p).SetEmployer(2);
             t.Company(1).AddDirector(p);
             t.Send(R::BuildDirectors(t.Company(1)));
             // The hiring goes into the company's history.
             t.Send(R::BuildHistory(t.Company(1)));
             t.Send(P::Build(t.Director(p), P::eSTATUS));
             t.Send(P::Build(t.Director(p), P::eSALARY));
             t.Send(P::Build(t.Director(p), P::eRELATIONS));
         }},
        {"01/008", [](StateRecordsTest& t) {
             t.Company(3).IncChampionships(2);
             t.Company(3).AddTeamInvestment(1, 999);
             t.Send(R::BuildTeams(t.Company(3)));
         }},
        {"01/009", [](StateRecordsTest& t) {
             CAdvicePacket advice;
             advice.SetKind(4);
             advice.SetPoint(3, 2);
             // A negative parameter checks that signed values survive the record's text form.
             advice.SetParam3(-12345);
             advice.SetDetailed(1);
             t.Company(0).GetAdvice().push_back(advice);
             t.Send(R::BuildAdvice(t.Company(0)));
         }},
        {"01/010 01/014", [](StateRecordsTest& t) {
             // Set beside the next row, where a larger first argument needs the continuation code
             // 01/011 instead of 01/014.
             t.Company(0).AddYearResult(3, 0, 100, -50, 20, 0);
             t.Send(R::BuildPastYears(t.Company(0)));
             t.Send(R::BuildMonthlySeries(t.Company(0)));
         }},
        {"01/010 01/011", [](StateRecordsTest& t) {
             // More years than one record carries.
             t.Company(2).AddYearResult(44, 0, 700, -30, 20, 0);
             t.Send(R::BuildPastYears(t.Company(2)));
             t.Send(R::BuildMonthlySeries(t.Company(2)));
         }},
        {"01/015", [](StateRecordsTest& t) {
             t.Company(1).AddMonthlyExpense(2, 40);
             t.Send(R::BuildMonthlyExpenses(t.Company(1)));
         }},
        {"01/016 01/021", [](StateRecordsTest& t) {
             t.Company(1).RecordMonthlyFigure(2, 0, 55, 1, 3);
             t.Send(R::BuildMonthlyTable(t.Company(1)));
             // Passes -1 here, against 0 in the "01/021 element" row, which sends a single
             // element.
             t.Send(R::BuildAreaRecords(t.Company(1), -1));
         }},
        {"01/017", [](StateRecordsTest& t) {
             t.Company(2).SetSanctionMonths(3);
             t.Send(R::BuildEventCounter(t.Company(2)));
         }},
        {"01/018", [](StateRecordsTest& t) {
             t.Company(2).SetYearEndStockPrice(55);
             t.Send(R::BuildYearEndPrice(t.Company(2)));
         }},
        {"01/019", [](StateRecordsTest& t) {
             t.Company(0).SetContractBid(1, 0, 2, 2, 3, 500);
             t.Company(0).SetAuctionBid(123456, 1, 3, 1, -1);
             t.Send(R::BuildBids(t.Company(0)));
         }},
        {"01/021 element", [](StateRecordsTest& t) {
             t.Company(0).SetAreaValue(1, 0, -12);
             t.Send(R::BuildAreaRecords(t.Company(0), 0));
         }},
        {"01/021 of every company", [](StateRecordsTest& t) {
             t.Company(1).SetAreaValue(2, 1, 9);
             t.Company(3).SetAreaValue(3, 0, -4);
             // One builder must carry the figures of two different companies, 1 and 3, changed
             // above.
             t.Send(CNetDocState(t.host).BuildAllCompanyFigures());
         }},
        {"01/024 01/025", [](StateRecordsTest& t) {
             CHistory entry;
             entry.SetDisaster(1, 4, 2);
             t.Company(3).GetHistory().push_back(entry);
             t.Send(R::BuildHistory(t.Company(3)));
         }},
        {"01/026", [](StateRecordsTest& t) {
             // Company 1 hired a director above.
             const int p = t.Company(1).GetDirectorIndex(0);
             t.Director(p).SetRelation(1, 1500);
             // The lambda maps a director index to the host's director, so the relations record
             // reads the host's values.
             t.Send(R::BuildDirectorRelations(
                 t.Company(1), [&t](int person) { return t.host.GetDirector(person); }));
         }},
        {"01/030", [](StateRecordsTest& t) {
             t.Company(3).AddMonthlyExpense(5, 7);
             t.Company(3).SetMorale(12);
             // The expense and the morale change together, so the month-end record must carry
             // both.
             t.Send(R::BuildMonthEnd(t.Company(3)));
         }},
        {"02/000", [](StateRecordsTest& t) {
             t.Director(0).SetRelation(1, 999);
             t.Send(P::Build(t.Director(0), P::eRELATIONS));
         }},
        {"02/002", [](StateRecordsTest& t) {
             t.Director(1).SetSalary(88);
             t.Send(P::Build(t.Director(1), P::eSALARY));
         }},
        {"02/003", [](StateRecordsTest& t) {
             t.Director(1).SetTaskArea(1);
             t.Director(1).SetTaskTarget(2, 3);
             t.Send(P::Build(t.Director(1), P::eTASK));
         }},
        {"02/005 02/010", [](StateRecordsTest& t) {
             t.Director(2).AssignTask(3, 40);
             t.Director(2).SetTaskParam(15, -8);
             t.Send(P::Build(t.Director(2), P::eRECORD));
             t.Send(P::Build(t.Director(2), P::eEXPERIENCE));
         }},
        {"02/007", [](StateRecordsTest& t) {
             t.host.GetGovernor(1)->SetAmount(55555);
             t.host.GetGovernor(1)->SetElectionMonth(17);
             t.Send(P::Build(*t.host.GetGovernor(1), P::eAMOUNTS));
         }},
        {"02/101", [](StateRecordsTest& t) {
             t.Director(3).SetSalary(61);
             t.Director(3).SetRelation(2, 1999);
             t.Send(P::Build(t.Director(3), P::eSTATE));
         }},
        {"02/200", [](StateRecordsTest& t) {
             t.Director(4).SetRelation(3, 1234);
             // The employment record must also carry the relation changed above, or the Difference
             // check fails.
             t.Send(CNetDocState(t.host).BuildDirectorEmployment());
         }},
        {"02/201", [](StateRecordsTest& t) {
             // Company 1's director goes to work; a month later the host
             // advances every working director's task by one month.
             const int p = t.Company(1).GetDirectorIndex(0);
             t.Director(p).AssignTask(3, 40);
             t.Send(P::Build(t.Director(p), P::eRECORD));
             const auto records = CNetDocState(t.host).BuildTaskProgress();
             for (const CNetRecordBuilder& b : records) {
                 // Characters 16 to 19 of each progress record hold a count of directors. The
                 // four-character director indexes follow from character 20: for a count of 2,
                 // they sit at 20–23 and 24–27.
                 const int count = std::stoi(b.Text().substr(16, 4));
                 for (int i = 0; i < count; ++i) {
                     CPersonData& d = t.Director(std::stoi(b.Text().substr(20 + 4 * static_cast<size_t>(i), 4)));
                     // The host advances the listed directors only after the records are built.
                     // The client, applying those records, must advance the same directors to
                     // match.
                     d.SetTaskProgress(d.GetTaskProgress() + 1);
                 }
             }
             // Fails if the director given a task at 232 produced no progress record.
             ASSERT_FALSE(records.empty());
             t.Send(records);
         }},
        {"02/202", [](StateRecordsTest& t) {
             // Gives each company distinct funds, for example 1002 for company 2, so a mix-up
             // between companies shows as a difference.
             for (int c = 0; c < t.host.CompanyCount(); ++c) t.Company(c).SetFunds(1000 + c);
             t.Send(CNetDocState(t.host).BuildAllFunds());
         }},
        {"02/203", [](StateRecordsTest& t) {
             t.host.GetGovernor(0)->SetElectionMonth(9);
             t.Send(CNetDocState(t.host).BuildPersonStatus(1));
         }},
        {"03/020 03/021 03/022", [](StateRecordsTest& t) {
             t.host.GetMap().GetProTeam(0, 1).AddWin(3);
             // Map builders return ready texts, so they go through SendTexts rather than Send.
             t.SendTexts(CNetMapRecords::BuildLeagues(t.host.GetMap(), 0));
         }},
        {"03/070", [](StateRecordsTest& t) {
             t.host.GetMap().GetArea(1).SetPopulation(5432);
             t.SendTexts({t.host.GetMap().GetArea(1).BuildAreaState(1)});
         }},
        {"03/088", [](StateRecordsTest& t) {
             t.host.GetMap().GetArea(0).SetCellOwner(1, 1, 2);
             t.SendTexts(t.host.GetMap().GetArea(0).BuildLayer(0, CMapData::layerOwner));
         }},
        {"03/110", [](StateRecordsTest& t) {
             t.host.GetMap().GetArea(0).SetCellOwner(2, 1, 3);
             // The listed cell {2, 1} is the one whose owner changed on the line above.
             t.SendTexts(t.host.GetMap().GetArea(0).BuildCellValues(0, "0000000010", {{2, 1}}));
         }},
        {"03/072 03/073 03/074", [](StateRecordsTest& t) {
             t.host.GetMap().GetArea(1).SetProjectFund(250);
             t.SendTexts(t.host.GetMap().GetArea(1).BuildProjectLists(1));
         }},
        {"03/075 03/076 03/077", [](StateRecordsTest& t) {
             t.host.GetMap().GetArea(0).AddStadiumCell(1, {3, 3});
             t.SendTexts(t.host.GetMap().GetArea(0).BuildPairLists(0));
         }},
    };
    // Host and client start identical, so any later difference comes from a row's change.
    ASSERT_EQ(Difference(), "");
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.codes);
        row.change(*this);
        // A row that queued nothing would pass the next checks without testing its codes.
        ASSERT_FALSE(net.sent.empty());
        // On failure, prints the last log line, which is the one written while the client applied
        // the records.
        EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.back());
        EXPECT_EQ(Difference(), "");
    }
}

// The host's calendar goes one month past the last at the game's end, and
// the judgment data of every machine keeps it; no later calendar is taken.
TEST_F(StateRecordsTest, TheCalendarOfTheGamesEndReachesTheClientAndNoLaterOne) {
    NewGame(2);
    // For a game of Y years, the cases are Y-1/11 and Y/0, which are taken, and Y/1 and Y+1/0,
    // which are refused.
    const int years = host.GetGameYears();
    struct SCase {
        int year, month;
        bool taken;
    };
    for (const SCase& c : {SCase{years - 1, 11, true}, SCase{years, 0, true},
                           SCase{years, 1, false}, SCase{years + 1, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
        host.SetYear(c.year);
        host.SetMonth(c.month);
        Send(CNetDocState(host).BuildCalendar());
        // A refused calendar counts as one failure in ApplyToClient's result.
        EXPECT_EQ(ApplyToClient(), c.taken ? 0 : 1);
        // The refused cases run after the taken ones, so the client still holds Y/0 and cannot
        // match the refused year and month.
        EXPECT_EQ(client.GetYear() == c.year && client.GetMonth() == c.month, c.taken);
    }
}

TEST_F(StateRecordsTest, TheReportStartedFlagAndANewCompanyReachTheClient) {
    NewGame(3);
    // The flag and the new company travel in one batch and are applied together.
    Send(R::BuildProcessed(Company(2), 1));
    Send(CNetDocState::BuildAddCompany());
    EXPECT_EQ(ApplyToClient(), 0);
    EXPECT_EQ(client.GetEnterprise(2)->GetReportHeadingWritten(), 1);
    ASSERT_EQ(client.CompanyCount(), 4);
    // After the addition there are 4 companies and 5 stock entries each: 5 × 4 = 20.
    EXPECT_EQ(client.GetStockEntryCount(), 5u * 4u);
    EXPECT_EQ(client.GetTurnOrderSize(), 4);
    // Each director's relation count grows with the company count, to 4.
    EXPECT_EQ(client.GetDirector(0)->GetRelationCount(), 4);
}

// A player's company that the computer takes over during the game (the
// host deleted his list) reaches the players' copies at once, before the
// month goes on: no player any more, the computer's president employed by
// it, one company of a person less. Until the month's transfer a copy would
// otherwise count it the lost player's.
TEST_F(StateRecordsTest, ACompanyTheComputerTakesOverReachesTheClientAtOnce) {
    NewGame(3);
    // The first two companies are the players'.
    for (int c : {0, 1}) {
        // President numbers count from one, so the appointed president's director index is the
        // number minus one.
        CPersonData& appointed = Director(Company(c).GetPresidentNumber() - 1);
        appointed.SetEmployer(0);
        appointed.SetPresidentFlag(0);
        // Frees the appointed president and clears the company's president, leaving the company to
        // its network player c + 1.
        Company(c).SetPresident(0);
        Company(c).SetNetworkPlayerId(c + 1);
    }
    ASSERT_EQ(host.SetPlayerCount(2, 1), 1);
    // The client starts from the host's game with both players in place, so only the takeover
    // record can change it.
    CopyHostToClient();
    ASSERT_EQ(host.GiveCompanyToComputer(1, 1), 1);
    Send(CNetDocState(host).BuildTakenOverCompany(1));
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.back());

    auto scoped = ScopedDoc(&client);
    const CEnterprise& copy = *client.GetEnterprise(1);
    EXPECT_EQ(copy.GetNetworkPlayerId(), -1);
    ASSERT_GT(copy.GetPresidentNumber(), 0);
    EXPECT_EQ(copy.GetPresidentNumber(), Company(1).GetPresidentNumber());
    EXPECT_EQ(copy.GetPresidentName(), Company(1).GetPresidentName());
    const CPersonData& president = *client.GetDirector(copy.GetPresidentNumber() - 1);
    // The president is now employed by company 1, which is employer number 2.
    EXPECT_EQ(president.GetEmployerNo(), 2);
    EXPECT_EQ(president.GetPresidentFlag(), 1);
    EXPECT_EQ(client.GetPlayState(), 1);
    EXPECT_FALSE(client.IsHumanPlayed(1));
    EXPECT_TRUE(client.IsHumanPlayed(0));
    EXPECT_EQ(client.GetEnterprise(0)->GetNetworkPlayerId(), 1);
    EXPECT_EQ(Difference(), "");
    // A company the game does not have sends nothing.
    for (int none : {-1, 3}) EXPECT_TRUE(CNetDocState(host).BuildTakenOverCompany(none).empty());
}

// What the month changes without a record of its own reaches the players
// at the month's transfer: the history records that grew, but not the plans
// of the computer companies; nothing when nothing changed.
TEST_F(StateRecordsTest, TheMonthsTransferCarriesGrownHistoriesAndNoPlans) {
    NewGame(3);
    CNetDocState::SMonthSent sent;
    // The first transfer fills sent with what went. A second build then has nothing left, which
    // the next two lines check.
    CNetDocState(host).SendMonthChanges(sent);
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.back());
    EXPECT_TRUE(CNetDocState(host).BuildMonthChanges(sent).empty());

    // Twenty history entries give company 1 a grown history to send.
    for (int i = 0; i < 20; ++i) {
        CHistory entry;
        entry.SetDisaster(1, i, 2);
        Company(1).GetHistory().push_back(entry);
    }
    ASSERT_FALSE(Company(0).IsHumanPlayed());
    Company(0).GetPlans().emplace_back();
    CNetDocState(host).SendMonthChanges(sent);
    std::vector<std::string> codes = SentCodes();
    const auto count = std::find(codes.begin(), codes.end(), "01/024");
    // The 01/024 record must come before 01/025.
    EXPECT_LT(count, std::find(codes.begin(), codes.end(), "01/025"));
    // Only the host plays the computer's plans: they stay there.
    for (const CFakeNetService::Sent& s : net.sent)
        EXPECT_EQ(std::stoi(s.record.substr(16, 4)), 1) << s.record.substr(0, 20);
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.back());
    EXPECT_EQ(Difference(), "");
    // The plan added on the host stays off the client.
    EXPECT_TRUE(client.GetEnterprise(0)->GetPlans().empty());
    // After the second transfer, sent again holds everything, so nothing is left to build.
    EXPECT_TRUE(CNetDocState(host).BuildMonthChanges(sent).empty());
}

// The broken-building report: the host shows it and sends it; the client
// shows it when the last block has come, and both games agree.
TEST_F(StateRecordsTest, ABrokenBuildingIsShownAlikeOnHostAndClient) {
    NewGame(2);
    // Owner 2 is company 1.
    PlaceOffice(2);
    CopyHostToClient();
    const std::vector<CCellPoint> cells{{4, 4}};
    CNetDocState(host).SendBuildingBroke(0, cells);
    // The report, then the cells it changed and the owner's area records.
    const std::vector<std::string> codes = SentCodes();
    // The report codes, the changed cell, and at least one area record at the end.
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 3),
              (std::vector<std::string>{"02/053", "02/054", "03/110"}));
    EXPECT_EQ(codes.back(), "01/021");
    // Clears the frame's recorded calls before the client applies the records.
    frame.calls.clear();
    EXPECT_EQ(ApplyToClient(), 0);
    EXPECT_EQ(Difference(), "");
    // The owner's copy must end its history with the disaster entry.
    EXPECT_EQ(client.GetEnterprise(1)->GetHistory().back().GetKind(), CHistory::kindDisaster);
    EXPECT_EQ(client.GetMap().GetArea(0).GetStructureAt(4, 4, 1), host.GetMap().GetArea(0).GetStructureAt(4, 4, 1));
}

// The month's lost structures: the frame of a game without windows has the
// document report them, which as host sends them before it shows them.
TEST_F(StateRecordsTest, TheMonthsLostStructuresGoThroughTheBrokenBuildingReport) {
    NewGame(2);
    // Owner 1 is company 0, whose history is checked below.
    PlaceOffice(1);
    CMapDoc& map = host.GetMap();
    CopyHostToClient();
    const size_t entries = host.GetEnterprise(0)->GetHistory().size();
    CTranscript transcript;
    CHeadlessFrameService headless(transcript);
    {
        CScopedService<IFrameService> scoped = ScopedFrame(&headless);
        // Makes the host act as network host only while the lost structures are handled. The roles
        // are put back before the scoped frame ends.
        hostFrame.SetNetworkRoles(1, 1, 0);
        headless.HandleLostStructures(map, 0, {{4, 4}});
        hostFrame.SetNetworkRoles(0, 0, 0);
    }
    // Exactly one history entry is added for the one lost cell.
    ASSERT_EQ(host.GetEnterprise(0)->GetHistory().size(), entries + 1);
    EXPECT_EQ(host.GetEnterprise(0)->GetHistory().back().GetKind(), CHistory::kindDisaster);
    // The headless frame writes the report's log line to the transcript.
    EXPECT_NE(std::find(transcript.GetLines().begin(), transcript.GetLines().end(),
                        "log: The building broke in " + map.GetArea(0).GetName() + "."),
              transcript.GetLines().end());
    ASSERT_GE(SentCodes().size(), 2u);
    // The report record goes first, before the cell and area records.
    EXPECT_EQ(SentCodes()[0], "02/053");
    EXPECT_EQ(ApplyToClient(), 0) << (log.empty() ? "" : log.back());
    EXPECT_EQ(Difference(), "");
}

}  // namespace

}  // namespace state_records_test
