/*
 * Carries each game report and question to the player through a CSetDrawMes built on the main
 * frame, one short-lived object per call. Ids are turned into what the messages need: person
 * numbers into directors from the document, league and team numbers into teams, and flags into the
 * platform's BOOL. Answers come back as true only when the message returns nonzero. Reports tied
 * to a place mark the map cells first and flush the changed cells afterwards. A missing frame or
 * document makes the lookups give null or do nothing, and one kind of director choice is passed on
 * to m_detached.
 */
#include "shell/ComposerReportService.h"

#include "game/OrderCommands.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/NetActionCatalogue.h"
#include "model/PersonData.h"
#include "model/services/DialogService.h"
#include "model/services/Services.h"
#include "shell/MainFrame.h"
#include "shell/SetDrawMes.h"
#include "views/LeagueListOwner.h"
#include "views/MapDrawWnd.h"

namespace {
// Why a purchase was called off, as the director's task tells it.
constexpr int kAlreadyOwned = 0;
// Reasons 0 to 2 map to one message each. Any other value shows no message, though the cell is
// still marked and flushed.
constexpr int kCircumstancesChanged = 1;
constexpr int kExpoSite = 2;
// Why a contract cannot be taken.
constexpr int kContractNoFunds = 0;
// Reason 0 and reason 1 are the only ones that show anything in ShowContractProblem.
constexpr int kContractNoDirector = 1;
// The order kind of the director choice for a contract's construction.
constexpr int kConstructionChoice = 8;
// A team support's purpose as the task keeps it; the report's kind counts
// the other way round (nonzero: strength).
constexpr int kWinningPower = 0;
// How long marked cells blink, taken from CSetDrawMes so the map and the messages agree.
constexpr int kBlinkMs = CSetDrawMes::kBlinkMs;

// Turns a bool into the TRUE or FALSE value the message calls take.
BOOL AsBool(bool value) {
    return value ? TRUE : FALSE;
}
}  // namespace

// Null when there is no frame or document; otherwise whatever the document's director lookup
// returns. The messages receive that pointer as it is.
const CPersonData* CComposerReportService::Person(int person) const {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    return doc ? doc->GetDirector(person) : nullptr;
}

// Checks the league against kLeagueCount and the team against that league's team count. An
// out-of-range pair gives null instead of indexing outside the map's data.
const CProTeam* CComposerReportService::Team(int league, int team) const {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    if (!doc || league < 0 || league >= CMapDoc::kLeagueCount) return nullptr;
    if (team < 0 || team >= doc->GetMap().GetLeague(league).GetTeamCount()) return nullptr;
    return &doc->GetMap().GetProTeam(league, team);
}

// Only the top-left corner is checked against zero and only the bottom-right against the area
// size. In a 10 by 8 area, (2,3) to (4,5) is marked, while a second corner at x 10 is dropped
// silently. The area is selected first so that the view shows the cells that blink.
void CComposerReportService::MarkRect(int area, CCellPoint first, CCellPoint second) {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    CMapDrawWnd* map = m_frame ? m_frame->GetMapDrawWnd() : nullptr;
    int width = 0, height = 0;
    if (!doc || !map || !doc->GetAreaSize(area, width, height)) return;
    if (first.x < 0 || first.y < 0 || second.x >= width || second.y >= height) return;
    doc->SelectArea(area);
    map->MarkCellRect(first.x, first.y, second.x, second.y, kBlinkMs);
}

// Each cell is marked as a one-cell rectangle, so marked cells need not touch.
void CComposerReportService::MarkCells(int area, const std::vector<CCellPoint>& cells) {
    for (const CCellPoint& cell : cells) MarkRect(area, cell, cell);
}

// Treats (x, y) as the bottom-right cell of a structure and steps back by its size. A 3 by 2 type
// at (10,7) gives (8,6). An unknown type counts as 1 by 1 and gives (x, y) itself.
CCellPoint CComposerReportService::SiteCorner(int x, int y, int structureType) const {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    const CBD* type = doc ? doc->GetStructureType(structureType) : nullptr;
    int width = 1, height = 1;
    if (type) type->GetSize(width, height);
    return CCellPoint(x - width + 1, y - height + 1);
}

// Marks the whole rectangle the structure covers, from its computed corner to (x, y).
void CComposerReportService::MarkSite(int area, int x, int y, int structureType) {
    MarkRect(area, SiteCorner(x, y, structureType), CCellPoint(x, y));
}

// Called after each message that marked cells, so the marked cells are redrawn once the report has
// been shown.
void CComposerReportService::EndHighlight() {
    if (CMapDrawWnd* map = m_frame ? m_frame->GetMapDrawWnd() : nullptr)
        map->FlushChangedCells(1);
}

void CComposerReportService::ShowPurchaseFailure(int, int person, int area, int x, int y,
                                                 int reason) {
    // The cell is marked before the reason's message and flushed after it.
    CSetDrawMes mes(m_frame);
    const CPersonData* director = Person(person);
    MarkCells(area, {CCellPoint(x, y)});
    if (reason == kAlreadyOwned) mes.ShowPurchaseAlreadyOwned(director);
    if (reason == kCircumstancesChanged) mes.ShowPurchaseCircumstancesChanged(director);
    if (reason == kExpoSite) mes.ShowPurchaseExpoSite(director);
    EndHighlight();
}

void CComposerReportService::ShowResignation(int, int person) {
    CSetDrawMes(m_frame).ShowPersonQuit(Person(person));
}

void CComposerReportService::ShowHeadhuntFailed(int, int hunter) {
    CSetDrawMes(m_frame).ShowHeadhuntFailed(Person(hunter));
}

void CComposerReportService::ShowRecruitTargetGone(int, int hunter) {
    CSetDrawMes(m_frame).ShowRecruitTargetGone(Person(hunter));
}

// Only the hunter is named; the third argument is not passed on.
void CComposerReportService::ShowHeadhuntSucceeded(int, int hunter, int) {
    CSetDrawMes(m_frame).ShowRecruitResult(Person(hunter));
}

// The message names the target who joined and the company that hired them.
void CComposerReportService::ShowHeadhuntLoss(int, int target, int hunterCompany) {
    CSetDrawMes(m_frame).ShowPersonJoined(Person(target), hunterCompany);
}

// Flag 1: the bank takes the money from an auction of the company's
// structures, and the company goes on. A plain demand (0) that the funds do
// not cover is the one before the company fails: that one warns of
// bankruptcy (its music and effect are played by the caller).
void CComposerReportService::ShowPaymentNotice(int company, int amount, int flag) {
    // Example: with flag 0, funds of 500 and a demand of 800, bankrupt is TRUE. With flag 1, or
    // with the company not found, it is FALSE.
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    const CEnterprise* c = doc ? doc->GetEnterprise(company) : nullptr;
    const bool bankrupt = flag == 0 && c && c->GetFunds() < amount;
    CSetDrawMes(m_frame).ShowBankRepaymentDemand(company, amount, AsBool(bankrupt));
}

void CComposerReportService::ShowForcedSale(int company) {
    CSetDrawMes(m_frame).ShowMustSellProperty(company);
}

void CComposerReportService::ShowContractProblem(int company, int area, int x, int y, int offering,
                                                 int structureType, int reason) {
    // The whole site is marked, from SiteCorner to (x, y), for the length of the message.
    CSetDrawMes mes(m_frame);
    MarkSite(area, x, y, structureType);
    if (reason == kContractNoFunds) mes.ShowContractNoFunds(company, offering, area, structureType);
    if (reason == kContractNoDirector) mes.ShowNoDirector(company, offering, area, structureType);
    EndHighlight();
}

bool CComposerReportService::AskAcceptContract(int company, int area, int x, int y, int offering,
                                               int structureType, int price, int takeover) {
    // Hands over both corners of the site, so the question can show the full rectangle the
    // contract covers.
    return CSetDrawMes(m_frame).AskGovernorContract(company, offering, area,
                                                    SiteCorner(x, y, structureType),
                                                    CCellPoint(x, y), structureType, price,
                                                    AsBool(takeover != 0)) != FALSE;
}

// A missing company, a company not played by a person, or any other order kind goes to m_detached.
// Only the human construction choice opens the personnel selection, with no preset director.
int CComposerReportService::AskDirectorChoice(int company, int orderKind) {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    const CEnterprise* c = doc ? doc->GetEnterprise(company) : nullptr;
    // Only the construction of a contract asks; its player picks from the
    // personnel selection like any construction order.
    if (!c || !c->IsHumanPlayed() || orderKind != kConstructionChoice)
        return m_detached.AskDirectorChoice(company, orderKind);
    return doc->GetCommands().SelectDirector(company, COrderCommands::kPromptConstruction, 0);
}

void CComposerReportService::ShowChampion(int league, int team) {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    // Opens the league list in proposal mode on the champion team.
    SLeagueDialog dialog;
    dialog.mode = ILeagueListOwner::kModeProposal;
    dialog.league = league;
    dialog.team = team;
    // The dialog itself leaves out its opening sound while the league's
    // music plays.
    dialog.frameNotify = 1;
    // Nobody waits for a person at every machine of a network game.
    if (doc && doc->IsNetworkGame()) dialog.autoCloseMs = CNetActionCatalogue::kLongCloseMs;
    // Outside a network game, or when there is no document, no close delay is set.
    Services::Dialogs().ShowLeagues(dialog);
}

void CComposerReportService::ShowTeamLostStadium(int company, int league) {
    CSetDrawMes(m_frame).ShowTeamLostStadium(company, league);
}

void CComposerReportService::ShowTeamPurchased(int company, int league, int team) {
    CSetDrawMes(m_frame).ShowTeamPurchased(company, league, team);
}

void CComposerReportService::ShowTeamPurchaseRefused(int company, int league, int team,
                                                     int reason) {
    CSetDrawMes(m_frame).ShowTeamPurchaseRefused(company, league, team, reason);
}

void CComposerReportService::ShowBankruptcy(int company) {
    CSetDrawMes(m_frame).ShowBankruptcy(company);
}

// The message takes the absorbed company first and the absorber second, the reverse of this
// method's parameters.
void CComposerReportService::ShowMerger(int absorber, int absorbed) {
    CSetDrawMes(m_frame).ShowMerged(absorbed, absorber);
}

// Closes says whether the absorbed company is closed down; it is passed on as BOOL.
void CComposerReportService::ShowCeoDismissed(int absorbed, int absorber, bool closes) {
    CSetDrawMes(m_frame).ShowCeoDismissed(absorbed, absorber, AsBool(closes));
}

void CComposerReportService::ShowContractorBankrupt(int client, int structureType,
                                                    int contractor) {
    CSetDrawMes(m_frame).ShowContractorBankrupt(client, structureType, contractor);
}

// All of the report's lines are passed, with their count as the number to show, under the
// director's name. The answer decides whether the order goes ahead.
bool CComposerReportService::ConfirmOrder(const SOrderReport& report) {
    return CSetDrawMes(m_frame).ShowLines(Person(report.person), report.lines, FALSE,
                                          static_cast<int>(report.lines.size())) != FALSE;
}

void CComposerReportService::ShowAdvice(int company) {
    CSetDrawMes(m_frame).ShowAdvice(company);
}

// ---------------------------------------------------------------- the player's orders

bool CComposerReportService::AskSaleContract(int company, int buyer, int price) {
    // True only when the message returns nonzero, as for every other question here.
    return CSetDrawMes(m_frame).AskSaleContract(company, buyer, price) != FALSE;
}

// The leading company argument is not used; the contractor, type and price fully describe the
// order.
bool CComposerReportService::AskConstructionOrder(int, int contractor, int structureType,
                                                  int price) {
    return CSetDrawMes(m_frame).AskConstructionOrder(contractor, structureType, price) != FALSE;
}

bool CComposerReportService::AskConstruction(int, int director, int structureType) {
    return CSetDrawMes(m_frame).AskConstruction(Person(director), structureType) != FALSE;
}

bool CComposerReportService::AskReinforcement(int, int director) {
    return CSetDrawMes(m_frame).AskReinforcement(Person(director)) != FALSE;
}

bool CComposerReportService::AskAdvertising(int, int director, const std::string& campaign,
                                            int cost) {
    return CSetDrawMes(m_frame).AskAdvertising(Person(director), campaign, cost) != FALSE;
}

bool CComposerReportService::AskPurchaseStock(int, int director, int stockCompany) {
    return CSetDrawMes(m_frame).AskPurchaseStock(Person(director), stockCompany) != FALSE;
}

bool CComposerReportService::AskInvestment(int, int director, int area, int kind, int amount) {
    return CSetDrawMes(m_frame).AskInvestment(Person(director), area, kind, amount) != FALSE;
}

bool CComposerReportService::AskHeadhunt(int, int director, int target) {
    return CSetDrawMes(m_frame).AskHeadhunt(Person(director), Person(target)) != FALSE;
}

bool CComposerReportService::AskSellStock(int company, int stockCompany, int quantity,
                                          int total) {
    return CSetDrawMes(m_frame).AskSellStock(company, stockCompany, quantity, total) != FALSE;
}

bool CComposerReportService::AskHomeField(int company) {
    return CSetDrawMes(m_frame).AskHomeField(company) != FALSE;
}

// A league or team number out of range reaches the message as a null team.
bool CComposerReportService::AskTeamInvestment(int, int director, int league, int team,
                                               int purpose, int amount) {
    return CSetDrawMes(m_frame).AskTeamInvestment(Person(director), Team(league, team), purpose,
                                                  amount) != FALSE;
}

bool CComposerReportService::AskStopTask(int, int director) {
    return CSetDrawMes(m_frame).AskStopTask(Person(director)) != FALSE;
}

// The director number arrives already offset by one and is passed on unchanged.
bool CComposerReportService::AskLayoff(int company, int directorPlusOne, int count) {
    return CSetDrawMes(m_frame).AskLayoff(company, directorPlusOne, count) != FALSE;
}

void CComposerReportService::ShowPlotUnavailable(int company, int area, CCellPoint cell,
                                                 int reason) {
    CSetDrawMes(m_frame).ShowPlotUnavailable(company, area, cell, reason);
}

void CComposerReportService::ShowPlannedExpoSite(int) {
    CSetDrawMes(m_frame).ShowPlannedExpoSite();
}

// Names the director whose negotiation holds the plot.
void CComposerReportService::ShowPlotUnderNegotiation(int, int area, CCellPoint cell,
                                                      int director) {
    CSetDrawMes(m_frame).ShowPlotUnderNegotiation(area, cell, Person(director));
}

// Selling is passed on as BOOL to choose the sale or purchase form of the message.
void CComposerReportService::ShowLandUseConflict(int, int kind, bool selling) {
    CSetDrawMes(m_frame).ShowLandUseConflict(kind, AsBool(selling));
}

void CComposerReportService::ShowCannotBuildOffice(int company, bool expanded) {
    CSetDrawMes(m_frame).ShowCannotBuildOffice(company, AsBool(expanded));
}

void CComposerReportService::ShowCannotStopTask(int company, int director) {
    CSetDrawMes(m_frame).ShowCannotStopTask(company, Person(director));
}

void CComposerReportService::ShowStadiumChoice(int company, int league, int team) {
    CSetDrawMes(m_frame).ShowStadiumChoice(company, league, team);
}

void CComposerReportService::ShowHomeFieldOccupied(int company) {
    CSetDrawMes(m_frame).ShowHomeFieldOccupied(company);
}

// ---------------------------------------------------------------- directors' tasks

void CComposerReportService::ShowDesignatedPurchaseRefused(int, int director, int owner) {
    CSetDrawMes(m_frame).ShowDesignatedPurchaseRefused(Person(director), owner);
}

// Forced is passed on as BOOL alongside the named director.
bool CComposerReportService::AskDesignatedSale(int owner, int buyer, int director, int price,
                                               bool forced) {
    return CSetDrawMes(m_frame).AskDesignatedSale(owner, buyer, Person(director), price,
                                                  AsBool(forced)) != FALSE;
}

bool CComposerReportService::AskDesignatedPurchase(int, int director, int price, int mode,
                                                   bool affordable) {
    return CSetDrawMes(m_frame).AskDesignatedPurchase(Person(director), price, mode,
                                                      AsBool(affordable)) != FALSE;
}

bool CComposerReportService::AskLandPurchase(int, int director, int price) {
    return CSetDrawMes(m_frame).AskLandPurchase(Person(director), price) != FALSE;
}

void CComposerReportService::ShowLandAcquisitionFailed(int, int director, int area) {
    CSetDrawMes(m_frame).ShowLandAcquisitionFailed(Person(director), area);
}

void CComposerReportService::ShowEmployeesRecruited(int, int director, int count) {
    CSetDrawMes(m_frame).ShowEmployeesRecruited(Person(director), count);
}

void CComposerReportService::ShowLoanApproved(int, int director, int amount) {
    CSetDrawMes(m_frame).ShowLoanApproved(Person(director), amount);
}

void CComposerReportService::ShowAdvertisingFinished(int, int director, int area, int step) {
    CSetDrawMes(m_frame).ShowAdvertisingFinished(Person(director), area, step);
}

void CComposerReportService::ShowInvestmentCompleted(int, int director, int area, int kind,
                                                     int grade) {
    CSetDrawMes(m_frame).ShowInvestmentCompleted(Person(director), area, kind, grade);
}

bool CComposerReportService::AskEmployFoundTalent(int, int director, int found, int remark) {
    return CSetDrawMes(m_frame).AskEmployFoundTalent(Person(director), Person(found), remark) !=
           FALSE;
}

void CComposerReportService::ShowNoTalentFound(int, int director) {
    CSetDrawMes(m_frame).ShowNoTalentFound(Person(director));
}

// The last argument, the planned type, is not used.
void CComposerReportService::ShowConstructionCompleted(int, int director, int built, int) {
    // A mistaken construction names the type planned as the one before the
    // type built, so the built one is all the report needs.
    CSetDrawMes(m_frame).ShowConstructionCompleted(Person(director), built);
}

void CComposerReportService::ShowReinforcementEnded(int, int director) {
    CSetDrawMes(m_frame).ShowReinforcementEnded(Person(director));
}

void CComposerReportService::ShowReinforcementStopped(int, int director) {
    CSetDrawMes(m_frame).ShowReinforcementCancelled(Person(director));
}

// The director's decision on the stock offer comes back as a yes or no.
bool CComposerReportService::ShowStockOfferDecision(int, int director, int stockCompany, int count,
                                                    int price) {
    return CSetDrawMes(m_frame).ShowStockOfferDecision(Person(director), stockCompany, count,
                                                       price) != FALSE;
}

void CComposerReportService::ShowStockPurchaseFailed(int, int director, int stockCompany) {
    CSetDrawMes(m_frame).ShowStockPurchaseFailed(Person(director), stockCompany);
}

// The team is the company's own team in the league, not a team given by the caller. A company with
// no team there (a negative index) or an unknown league leaves the team null.
void CComposerReportService::ShowTeamInvestmentResult(int company, int director, int league,
                                                      int purpose, int points) {
    CVDoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    const CEnterprise* owner = doc ? doc->GetEnterprise(company) : nullptr;
    const CProTeam* team = nullptr;
    if (owner && league >= 0 && league < CMapDoc::kLeagueCount) {
        const int t = owner->GetLeagueTeam(league);
        if (t >= 0 && t < doc->GetMap().GetLeague(league).GetTeamCount())
            team = &doc->GetMap().GetProTeam(league, t);
    }
    // Flips the task's purpose into the report's kind: purpose 0 (winning power) becomes 1, and
    // any other purpose becomes 0.
    CSetDrawMes(m_frame).ShowTeamInvestmentResult(Person(director), team,
                                                  purpose == kWinningPower ? 1 : 0, points);
}

// ---------------------------------------------------------------- sales and contracts

bool CComposerReportService::AskLandSaleOffer(int buyer, int seller, int, int, int, int price,
                                              int lotPrice, bool affordable) {
    // The area and cell arguments are ignored; the offer shows only the prices and whether the
    // buyer can pay.
    return CSetDrawMes(m_frame).AskLandSaleOffer(buyer, seller, price, lotPrice,
                                                 AsBool(affordable)) != FALSE;
}

void CComposerReportService::ShowSaleAnswer(int seller, int buyer, int area, int x, int y, int,
                                            bool accepted) {
    // The sold cell blinks while the answer is shown and is flushed afterwards.
    MarkCells(area, {CCellPoint(x, y)});
    CSetDrawMes(m_frame).ShowSaleAnswer(seller, buyer, AsBool(accepted));
    EndHighlight();
}

void CComposerReportService::ShowCannotBid(int company, int area, int x, int y, int reason) {
    // The reason the company cannot bid is passed to the auction message along with the cell.
    CSetDrawMes(m_frame).ShowAuctionOpened(company, area, CCellPoint(x, y), reason);
}

// Only the winner and the price reach the message; the place and the lot arguments are dropped.
void CComposerReportService::ShowAuctionResult(int, int, int, int, int winner, int price) {
    CSetDrawMes(m_frame).ShowAuctionResult(winner, price);
}

void CComposerReportService::ShowPublicWorksBanned(int company, int area, int structureType) {
    CSetDrawMes(m_frame).ShowTenderProhibited(company, area, structureType);
}

void CComposerReportService::ShowTenderLacksFunds(int company, int area, int structureType) {
    CSetDrawMes(m_frame).ShowTenderNoFunds(company, area, structureType);
}

void CComposerReportService::ShowTenderLacksDirector(int company, int area, int structureType) {
    CSetDrawMes(m_frame).ShowTenderNoDirector(company, area, structureType);
}

void CComposerReportService::ShowDevelopmentContract(int, int, int, int structureType, int price,
                                                     int winner) {
    // The winner, the type and the price are all the message uses.
    CSetDrawMes(m_frame).ShowDevelopmentContract(winner, structureType, price);
}

void CComposerReportService::ShowBidFailed(int, int, int, int structureType) {
    CSetDrawMes(m_frame).ShowBidFailed(structureType);
}

void CComposerReportService::ShowDevelopmentPlanFailed(int company, int reason) {
    CSetDrawMes(m_frame).ShowDevelopmentPlanFailed(company, reason);
}

void CComposerReportService::ShowContractAnswer(int client, int contractor, int area, int x, int y,
                                                int structureType, bool accepted,
                                                bool shareholder) {
    // Marks the whole site, as ShowContractProblem does, before the contractor's answer is shown.
    MarkSite(area, x, y, structureType);
    CSetDrawMes(m_frame).ShowContractAnswer(client, contractor, structureType, AsBool(accepted),
                                            AsBool(shareholder));
    EndHighlight();
}

// ---------------------------------------------------------------- events

void CComposerReportService::ShowStrike(int company) {
    CSetDrawMes(m_frame).ShowStrike(company);
}

// The whole report goes to the question, which returns the player's answer.
bool CComposerReportService::AskEmployApplicant(const SOrderReport& report) {
    return CSetDrawMes(m_frame).AskEmployApplicant(report) != FALSE;
}

bool CComposerReportService::AskBuyNewStock(int buyer, int issuer, int amount, int total) {
    return CSetDrawMes(m_frame).AskBuyNewStock(buyer, issuer, amount, total) != FALSE;
}

void CComposerReportService::ShowNewCompany(int company) {
    CSetDrawMes(m_frame).ShowCompanyFounded(company);
}

void CComposerReportService::ShowExpoPlanned(int area) {
    CSetDrawMes(m_frame).ShowExpoAnnounced(area);
}

// Any nonzero held counts as held. The cells are marked before the message and flushed after it.
void CComposerReportService::ShowExpoOpening(int area, int held,
                                             const std::vector<CCellPoint>& cells) {
    // An EXPO that opens runs its four months and closes; one that was not
    // held is called off at once.
    MarkCells(area, cells);
    CSetDrawMes(m_frame).ShowExpoClosing(area, AsBool(held != 0));
    EndHighlight();
}

// The list of companies is passed on as it is, in the caller's order.
void CComposerReportService::ShowIllegalDonations(int area, const std::vector<int>& companies) {
    CSetDrawMes(m_frame).ShowIllegalDonations(area, companies);
}
