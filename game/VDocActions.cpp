// The local effects of the game actions: what every machine runs for an
// outcome of the host's month, the host with the values it sends and every
// receiver with the values it read. A notice to a company's player carries
// its company in SNetAction::company (the receiver's own company there).
// The indexes were checked against this document by the record reader, or
// come from the host's own tables; the lookups still return early for a
// person or company that is not there.

#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/InfoLogLines.h"
#include "model/MapData.h"
#include "model/NetActionCatalogue.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {
// Shorthands for the report and frame services that the handlers below call for dialogs and log
// lines.
IReportService& Report() {
    return Services::Report();
}
IFrameService& Frame() {
    return Services::Frame();
}
}  // namespace

// Gathers the bounds a received record is checked against: the company count, the director table
// size, the structure type count, each area's width and height in area order, and the team count
// of each league.
SNetActionLimits CVDoc::GetActionLimits() const {
    SNetActionLimits limits;
    limits.companies = CompanyCount();
    limits.persons = GetDirectorTableSize();
    const CMapDoc& map = GetMap();
    limits.structureTypes = map.GetStructureTypeCount();
    for (int a = 0; a < map.GetAreaCount(); ++a)
        limits.areas.push_back({map.GetArea(a).GetWidth(), map.GetArea(a).GetHeight()});
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        limits.teams[static_cast<size_t>(l)] = map.GetLeague(l).GetTeamCount();
    return limits;
}

// Dispatches on group, then code range: group 0 is game data, group 3 is land purchases, group 2
// splits at 25, 36 and 52, and any other group is dropped. For example, group 2 code 44 passes the
// first two range tests and goes to RunDealAction. Codes 53 and 54 reach RunCompanyAction, which
// has no case for them.
void CVDoc::RunGameAction(const SNetAction& a) {
    if (a.group == 0) return RunGameDataAction(a);
    if (a.group == 3) return RunLandPurchaseAction(a);
    if (a.group != 2) return;
    if (a.code <= 25) return RunTaskAction(a);
    if (a.code <= 36) return RunEventAction(a);
    if (a.code <= 52) return RunDealAction(a);
    RunCompanyAction(a);
}

void CVDoc::RunGameDataAction(const SNetAction& a) {
    // Code 2 reports a refused pro-team purchase through the order service with its four values.
    // Code 3 broadcasts the game data on any machine.
    if (a.code == 2) {
        m_orders->ReportProTeamPurchaseRefused(a.company, a.Value(0), a.Value(1), a.Value(2),
                                               a.Value(3));
        // A client's part of the game data: the report-started flags.
        if (!IsNetworkHost()) BroadcastGameData();
    } else if (a.code == 3) {
        BroadcastGameData();
    }
}

void CVDoc::RunLandPurchaseAction(const SNetAction& a) {
    // Value(0) names the director. If no director is found the purchase is skipped without a
    // message; otherwise Value(1), the record's cells and Value(2) are applied.
    if (const CPersonData* d = GetDirector(a.Value(0)))
        ApplyLandPurchase(*d, a.Value(1), a.cells, a.Value(2));
}

// Group 02 codes 001..025: the results of the directors' tasks.
void CVDoc::RunTaskAction(const SNetAction& a) {
    // Code 24 is logged from its two values before the director lookup, so it runs even when
    // Value(0) names no director.
    if (a.code == 24) return LogApplicantRecruited(a.Value(0), a.Value(1));
    // The company leads the fields of the constructions; the director follows.
    const bool companyFirst = a.code == 11 || a.code == 12;
    // Codes 11 and 12 take the director from Value(1); every other code takes it from Value(0). A
    // missing director drops the action, log cases included.
    const CPersonData* d = GetDirector(a.Value(companyFirst ? 1 : 0));
    if (!d) return;
    // The Show cases are gated by IsLocallyPlayed, so only the machine where the company's player
    // sits opens the dialog. The Log cases write on every machine.
    const int c = a.company;
    const int dir = d->GetIndex();
    switch (a.code) {
        case 1: {
            // Cells store their owner one above the company index, as the merger code relies on,
            // so subtracting 1 turns the stored owner into a company index.
            const int owner = GetCellOwner(a.Value(1), a.Value(2), a.Value(3)) - 1;
            if (IsLocallyPlayed(c)) Report().ShowDesignatedPurchaseRefused(c, dir, owner);
            break;
        }
        case 2:
            if (IsLocallyPlayed(c)) Report().ShowLandAcquisitionFailed(c, dir, a.Value(1));
            break;
        case 3:
            // Each machine follows its own activity-report option.
            if (IsActivityReportOn() && IsLocallyPlayed(c))
                Report().ShowEmployeesRecruited(c, dir, a.Value(1));
            break;
        case 4: LogRecruited(*d, a.Value(1)); break;
        case 5:
            if (IsLocallyPlayed(c)) Report().ShowNoTalentFound(c, dir);
            break;
        case 6:
            if (IsLocallyPlayed(c)) Report().ShowHeadhuntFailed(c, dir);
            break;
        case 7:
            if (IsLocallyPlayed(c)) Report().ShowRecruitTargetGone(c, dir);
            break;
        case 8:
            // The headhunted person comes from the director's own task parameter, not from the
            // record.
            if (IsLocallyPlayed(c)) Report().ShowHeadhuntSucceeded(c, dir, d->GetTaskParam(0));
            break;
        case 9:
            if (IsLocallyPlayed(c)) Report().ShowHeadhuntLoss(c, dir, a.Value(1));
            break;
        case 10: LogHeadhunted(*d, a.Value(1)); break;
        // Codes 11 and 12 carry the company in Value(0), so their payload sits further along:
        // Value(7) here, and Value(5) and Value(6) for code 12.
        case 11: ShowBuiltStructure(*d, a.Value(7)); break;
        case 12: ApplyContractConstructionCompleted(*d, a.Value(5), a.Value(6)); break;
        case 13:
            if (IsLocallyPlayed(c)) Report().ShowLoanApproved(c, dir, a.Value(1));
            break;
        case 14: LogLoanResult(*d, a.Value(1)); break;
        // The advertising and investment results are passed the company itself instead of being
        // gated here.
        case 15: ShowAdvertisingResult(*d, c); break;
        case 16: LogAdvertisingDone(*d, a.Value(1)); break;
        case 17: ShowInvestmentResult(*d, c); break;
        case 18: LogInvestmentDone(*d, a.Value(1), a.Value(2), a.Value(3)); break;
        case 19:
            if (IsLocallyPlayed(c)) Report().ShowStockPurchaseFailed(c, dir, a.Value(1));
            break;
        case 20: ShowReinforcementResult(*d, a.Value(6)); break;
        case 21:
            if (IsLocallyPlayed(c))
                Report().ShowTeamInvestmentResult(c, dir, a.Value(1), a.Value(2), a.Value(3));
            break;
        case 22: LogTeamInvestmentResult(*d, a.Value(1), a.Value(2), a.Value(3)); break;
        case 23: LogEmployeesRecruited(*d, a.Value(1)); break;
        case 25:
            if (IsLocallyPlayed(c))
                Report().ShowPurchaseFailure(c, dir, a.Value(1), a.Value(2), a.Value(3),
                                             a.Value(4));
            break;
        default: break;
    }
}

// Group 02 codes 026..036: events.
void CVDoc::RunEventAction(const SNetAction& a) {
    // Event codes ignore a.company. Apart from code 29, which needs a company that is both
    // human-played and played here, they show on every machine.
    switch (a.code) {
        case 27: ShowNewCompany(a.Value(0)); break;
        case 26: Frame().AddInfoMessage(CInfoLogLines::LeaguePopularity(a.Value(0), a.Value(1))); break;
        case 28: LogStockPurchase(a.Value(0), a.Value(1), a.Value(2), a.Value(3), a.Value(4)); break;
        case 29:
            if (IsHumanPlayed(a.Value(0)) && IsLocallyPlayed(a.Value(0)))
                Report().ShowStrike(a.Value(0));
            break;
        case 30:
            // A strike on a company that is no longer there writes no line.
            if (const CEnterprise* c = GetEnterprise(a.Value(0)))
                Frame().AddInfoMessage(CInfoLogLines::Strike(c->GetName()));
            break;
        // A damage larger than one record's cell limit arrives as several code-32 records, and
        // each is applied on its own.
        case 32: ApplyQuakeDamage(a.Value(0), a.cells); break;
        case 33:
            SelectArea(a.Value(0));
            // The leading spaces indent this line under the event line logged before it.
            Frame().AddInfoMessage(FormatText("  The seismic intensity was %d.", a.Value(1)));
            break;
        case 34:
            Frame().AddInfoMessage(FormatText("  Average land prices declined by %d.", a.Value(0)));
            break;
        case 35:
            SelectArea(a.Value(0));
            Frame().AddInfoMessage(FormatText("A fire occurred in %s.", GetAreaName(a.Value(0)).c_str()));
            break;
        case 36:
            // A non-zero Value(0) picks the "Finally" wording.
            Frame().AddInfoMessage(a.Value(0) ? "  Finally extinguished the fire." : "  Extinguished fire.");
            break;
        default: break;
    }
}

// Group 02 codes 037..052: land sales, auctions, tenders and contracts.
void CVDoc::RunDealAction(const SNetAction& a) {
    // Deal notices carry their company in a.company. Auction results, contracts, sites and expo
    // news run on every machine.
    const int c = a.company;
    switch (a.code) {
        case 37:
            if (!IsLocallyPlayed(c)) break;
            // The lot blinks in the area the map shows.
            SelectArea(a.Value(0));
            Report().ShowCannotBid(c, a.Value(0), a.Value(1), a.Value(2), a.Value(3));
            break;
        case 38:
            // The auction result is reported everywhere with six values, so each machine's log
            // agrees.
            ReportAuctionResult(a.Value(0), a.Value(1), a.Value(2), a.Value(3), a.Value(4),
                                a.Value(5));
            break;
        case 39:
            if (!IsLocallyPlayed(c)) break;
            SelectArea(a.Value(0));
            Report().ShowTenderLacksFunds(c, a.Value(0), a.Value(1));
            break;
        case 40:
            if (IsLocallyPlayed(c)) Report().ShowPublicWorksBanned(c, a.Value(0), a.Value(1));
            break;
        case 41:
            if (IsLocallyPlayed(c)) Report().ShowTenderLacksDirector(c, a.Value(0), a.Value(1));
            break;
        case 42:
            // The record's first value goes last in the report call.
            ReportDevelopmentContract(a.Value(1), a.Value(2), a.Value(3), a.Value(4), a.Value(5),
                                      a.Value(0));
            break;
        case 43: ReportBidFailed(a.Value(0), a.Value(1), a.Value(2), a.Value(3)); break;
        case 44:
            // The ten values are passed in record order as one site structure.
            ApplyContractSite({a.Value(0), a.Value(1), a.Value(2), a.Value(3), a.Value(4),
                               a.Value(5), a.Value(6), a.Value(7), a.Value(8), a.Value(9)});
            break;
        case 45:
            Frame().AddInfoMessage(FormatText("Unsuccessful bid in %s", GetAreaName(a.Value(0)).c_str()));
            break;
        case 46:
            if (IsLocallyPlayed(c)) Report().ShowDevelopmentPlanFailed(c, a.Value(0));
            break;
        case 47:
        // Codes 47 and 50 share one dialog, told apart by the last argument: 0 for 47, 1 for 50.
        // Values 1 and 2 are not used.
        case 50:
            if (IsLocallyPlayed(c))
                Report().ShowContractProblem(c, a.Value(0), a.Value(3), a.Value(4), a.Value(5),
                                             a.Value(6), a.code == 47 ? 0 : 1);
            break;
        case 48:
            if (IsLocallyPlayed(c))
                Report().ShowContractAnswer(c, a.Value(0), a.Value(1), a.Value(4), a.Value(5),
                                            a.Value(6), a.Value(7) != 0, a.Value(8) != 0);
            break;
        case 49:
            SelectArea(a.Value(0));
            Report().ShowExpoPlanned(a.Value(0));
            break;
        case 51:
            SelectArea(a.Value(0));
            // The donation dialog takes the record's company list instead of one company.
            Report().ShowIllegalDonations(a.Value(0), a.companies);
            break;
        case 52:
            if (IsLocallyPlayed(c))
                Report().ShowSaleAnswer(c, a.Value(3), a.Value(0), a.Value(1), a.Value(2), 0,
                                        a.Value(4) != 0);
            break;
        default: break;
    }
}

// Group 02 codes 055..078: companies leaving, leagues, yearly figures, sales.
void CVDoc::RunCompanyAction(const SNetAction& a) {
    switch (a.code) {
        case 55: LogEmployeesLeft(a.Value(0), a.Value(1)); break;
        case 56: ShowResignation(a.Value(0), a.Value(1)); break;
        case 58:
            // RemoveLeavingCompanies broadcasts code 58 before code 59. The absorbed company
            // (Value(1)) therefore merges into the absorber (Value(0)) while both still have their
            // old indexes.
            if (CEnterprise* absorbed = GetEnterprise(a.Value(1))) absorbed->MergeInto(a.Value(0));
            break;
        // The record names the absorber first; the document's order is
        // (absorbed, absorber).
        case 59: MergeEnterprise(a.Value(1), a.Value(0)); break;
        // Code 60 comes from SendCompanyRemoved and is broadcast to every machine.
        case 60: ApplyCompanyRemoved(a.Value(0)); break;
        case 61: Report().ShowChampion(a.Value(0), a.Value(1)); break;
        case 62: BeginSalesExpress(a.Value(0)); break;
        // The record's raw text is stored along with the two values.
        case 63: StoreSalesExpress(a.Value(0), a.Value(1), a.raw); break;
        case 64: ApplyInterestAdjustment(a.Value(0)); break;
        case 65: LogInterestAndTaxPaid(); break;
        case 67: ShowBankruptcyOf(a.Value(0)); break;
        case 68:
            if (const CEnterprise* c = GetEnterprise(a.Value(0)))
                Frame().AddInfoMessage(FormatText("%s went bankrupt.", c->GetName().c_str()));
            break;
        case 69: CancelBankruptContracts(a.Value(0), a.Value(1), a.Value(2), a.Value(3), a.Value(4)); break;
        // The host sends code 70 before its own RemoveEnterprise, so each receiver removes the
        // same index from the same numbering.
        case 70: RemoveEnterprise(a.Value(0)); break;
        // Codes 72 and 74 are replayed as orders through the order service, with a trailing 0.
        case 72: m_orders->IssueSellProTeam(a.Value(0), a.Value(1), 0); break;
        case 74:
            m_orders->IssueChangeHomeField(a.Value(0), a.Value(1), a.Value(2),
                                           CCellPoint(a.Value(3), a.Value(4)), 0);
            break;
        case 71:
            // Unlike most company codes, code 71 is a notice: its company is a.company, and
            // Value(1) is the team.
            if (IsLocallyPlayed(a.company)) Report().ShowTeamLostStadium(a.company, a.Value(1));
            break;
        case 76:
            // A record whose director is missing logs nothing.
            if (const CPersonData* d = GetDirector(a.Value(1))) LogBuildingReinforced(*d, a.Value(2));
            break;
        case 75:
            // The buyer is looked up from the area and cell in Values 0 to 2, and those values are
            // logged with it.
            LogSalePurchase(SaleBuyerAt(a.Value(0), a.Value(1), a.Value(2)), a.Value(0), a.Value(1),
                            a.Value(2), a.Value(3));
            break;
        // The expo opening shows the record's cells in the area and of the kind named by the two
        // values.
        case 77: ShowExpoOpening(a.Value(0), a.Value(1), a.cells); break;
        default: break;
    }
}
