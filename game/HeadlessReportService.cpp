/*
 * Turns each report and question of the game rules into a transcript line made of "report: ", a
 * label and integer values, for a game without windows. Question calls log the question with
 * "[no]" or "[none]" in the label and return false or -1, so the rules go on as if a player had
 * declined. Booleans become 1 or 0, and unnamed parameters are left out. Two reports shape their
 * values differently: the expo opening gives only the number of its cells, and the illegal
 * donations report writes its own line.
 */
#include "game/HeadlessReportService.h"

#include <string>

// Values follow the label in order, each after one space: Add("strike", {3}) gives "report: strike
// 3", and an empty list leaves only the label.
void CHeadlessReportService::Add(const char* what, std::initializer_list<int> values) {
    std::string line = std::string("report: ") + what;
    for (int v : values) line += " " + std::to_string(v);
    m_transcript.Add(line);
}

void CHeadlessReportService::ShowPurchaseFailure(int company, int person, int area, int x, int y,
                                                 int reason) {
    // The reason code is logged as given, after the cell coordinates.
    Add("purchase failed", {company, person, area, x, y, reason});
}

void CHeadlessReportService::ShowResignation(int company, int person) {
    Add("resignation", {company, person});
}

void CHeadlessReportService::ShowHeadhuntFailed(int company, int hunter) {
    Add("head hunting failed", {company, hunter});
}

void CHeadlessReportService::ShowRecruitTargetGone(int company, int hunter) {
    Add("head hunting target gone", {company, hunter});
}

// Values are logged in parameter order: company, hunter, then target.
void CHeadlessReportService::ShowHeadhuntSucceeded(int company, int hunter, int target) {
    Add("head hunting succeeded", {company, hunter, target});
}

void CHeadlessReportService::ShowHeadhuntLoss(int company, int target, int hunterCompany) {
    Add("person lost to head hunting", {company, target, hunterCompany});
}

// The flag is logged as the integer it arrives as.
void CHeadlessReportService::ShowPaymentNotice(int company, int amount, int flag) {
    Add("loan repayment", {company, amount, flag});
}

void CHeadlessReportService::ShowForcedSale(int company) {
    Add("structures sold", {company});
}

void CHeadlessReportService::ShowContractProblem(int company, int area, int x, int y, int offering,
                                                 int structureType, int reason) {
    // The refusal reason comes last, after the offering and the structure type.
    Add("contract refused", {company, area, x, y, offering, structureType, reason});
}

bool CHeadlessReportService::AskAcceptContract(int company, int area, int x, int y, int offering,
                                               int structureType, int price, int takeover) {
    // Declines the contract; the logged price and takeover are the offer's own values.
    Add("contract offered [no]", {company, area, x, y, offering, structureType, price, takeover});
    return false;
}

int CHeadlessReportService::AskDirectorChoice(int company, int orderKind) {
    Add("director choice [none]", {company, orderKind});
    // -1 chooses no director.
    return -1;
}

void CHeadlessReportService::ShowChampion(int league, int team) {
    Add("league champion", {league, team});
}

void CHeadlessReportService::ShowTeamLostStadium(int company, int league) {
    Add("team lost its stadium", {company, league});
}

void CHeadlessReportService::ShowTeamPurchased(int company, int league, int team) {
    Add("team purchased", {company, league, team});
}

void CHeadlessReportService::ShowTeamPurchaseRefused(int company, int league, int team,
                                                     int reason) {
    Add("team purchase refused", {company, league, team, reason});
}

void CHeadlessReportService::ShowBankruptcy(int company) {
    Add("bankruptcy", {company});
}

void CHeadlessReportService::ShowMerger(int absorber, int absorbed) {
    Add("merger", {absorber, absorbed});
}

void CHeadlessReportService::ShowCeoDismissed(int absorbed, int absorber, bool closes) {
    // closes is logged as 1 or 0.
    Add("president dismissed", {absorbed, absorber, closes ? 1 : 0});
}

void CHeadlessReportService::ShowContractorBankrupt(int client, int structureType,
                                                    int contractor) {
    Add("contractor bankrupt", {client, structureType, contractor});
}

// ---- directors' tasks

void CHeadlessReportService::ShowDesignatedPurchaseRefused(int company, int director, int owner) {
    Add("designated purchase refused", {company, director, owner});
}

bool CHeadlessReportService::AskDesignatedSale(int owner, int buyer, int director, int price,
                                               bool forced) {
    // Declines the designated sale; the forced flag is logged as 1 or 0.
    Add("designated sale asked [no]", {owner, buyer, director, price, int(forced)});
    return false;
}

bool CHeadlessReportService::AskDesignatedPurchase(int company, int director, int price, int mode,
                                                   bool affordable) {
    Add("purchase price [no]", {company, director, price, mode, int(affordable)});
    // false declines the purchase at the logged price.
    return false;
}

bool CHeadlessReportService::AskLandPurchase(int company, int director, int price) {
    // Declines buying the neighbouring lot.
    Add("neighbouring lot [no]", {company, director, price});
    return false;
}

void CHeadlessReportService::ShowLandAcquisitionFailed(int company, int director, int area) {
    Add("land acquisition unobtainable", {company, director, area});
}

void CHeadlessReportService::ShowEmployeesRecruited(int company, int director, int count) {
    Add("employees recruited", {company, director, count});
}

void CHeadlessReportService::ShowLoanApproved(int company, int director, int amount) {
    Add("loan approved", {company, director, amount});
}

void CHeadlessReportService::ShowAdvertisingFinished(int company, int director, int area,
                                                     int step) {
    Add("advertising finished", {company, director, area, step});
}

void CHeadlessReportService::ShowInvestmentCompleted(int company, int director, int area, int kind,
                                                     int grade) {
    Add("investment completed", {company, director, area, kind, grade});
}

bool CHeadlessReportService::AskEmployFoundTalent(int company, int director, int found,
                                                  int remark) {
    // Declines employing the found talent; the remark is logged as a number.
    Add("talent found [no]", {company, director, found, remark});
    return false;
}

void CHeadlessReportService::ShowNoTalentFound(int company, int director) {
    Add("no talent found", {company, director});
}

void CHeadlessReportService::ShowConstructionCompleted(int company, int director, int built,
                                                       int planned) {
    Add("construction completed", {company, director, built, planned});
}

void CHeadlessReportService::ShowReinforcementEnded(int company, int director) {
    Add("reinforcement ended", {company, director});
}

void CHeadlessReportService::ShowReinforcementStopped(int company, int director) {
    Add("reinforcement stopped", {company, director});
}

bool CHeadlessReportService::ShowStockOfferDecision(int company, int director, int stockCompany,
                                                    int count, int price) {
    // This call answers the offer despite its Show name, and false declines the purchase.
    Add("stock purchase [no]", {company, director, stockCompany, count, price});
    return false;
}

void CHeadlessReportService::ShowStockPurchaseFailed(int company, int director, int stockCompany) {
    Add("stock purchase failed", {company, director, stockCompany});
}

void CHeadlessReportService::ShowTeamInvestmentResult(int company, int director, int league,
                                                      int purpose, int points) {
    Add("team investment", {company, director, league, purpose, points});
}

// ---- land sales, auctions and construction contracts

bool CHeadlessReportService::AskLandSaleOffer(int buyer, int seller, int area, int x, int y,
                                              int price, int lotPrice, bool affordable) {
    // false turns down the offered lot; the offered price and the lot price are logged side by
    // side.
    Add("lot offered [no]", {buyer, seller, area, x, y, price, lotPrice, affordable ? 1 : 0});
    return false;
}

void CHeadlessReportService::ShowSaleAnswer(int seller, int buyer, int area, int x, int y,
                                            int price, bool accepted) {
    // accepted is logged as 1 or 0.
    Add("lot sale answer", {seller, buyer, area, x, y, price, accepted ? 1 : 0});
}

void CHeadlessReportService::ShowCannotBid(int company, int area, int x, int y, int reason) {
    Add("cannot bid", {company, area, x, y, reason});
}

void CHeadlessReportService::ShowAuctionResult(int seller, int area, int x, int y, int winner,
                                               int price) {
    Add("auction closed", {seller, area, x, y, winner, price});
}

void CHeadlessReportService::ShowPublicWorksBanned(int company, int area, int) {
    // The unnamed third argument is not logged.
    Add("barred from public works", {company, area});
}

void CHeadlessReportService::ShowTenderLacksFunds(int company, int area, int) {
    // The unnamed third argument is not logged.
    Add("tender: lacks funds", {company, area});
}

void CHeadlessReportService::ShowTenderLacksDirector(int company, int area, int) {
    // The unnamed third argument is not logged.
    Add("tender: lacks a director", {company, area});
}

void CHeadlessReportService::ShowDevelopmentContract(int area, int x, int y, int structureType,
                                                     int price, int winner) {
    Add("development contracted", {area, x, y, structureType, price, winner});
}

void CHeadlessReportService::ShowBidFailed(int area, int x, int y, int structureType) {
    Add("tender failed", {area, x, y, structureType});
}

void CHeadlessReportService::ShowDevelopmentPlanFailed(int company, int reason) {
    Add("development plan failed", {company, reason});
}

void CHeadlessReportService::ShowContractAnswer(int client, int contractor, int area, int x, int y,
                                                int structureType, bool accepted, bool) {
    // The last flag is not logged; accepted becomes 1 or 0.
    Add("contract answer", {client, contractor, area, x, y, structureType, accepted ? 1 : 0});
}

// ---- random events and fire

void CHeadlessReportService::ShowStrike(int company) {
    Add("strike", {company});
}

bool CHeadlessReportService::AskEmployApplicant(const SOrderReport& report) {
    // Only the report's company and person are logged; false turns the applicant away.
    Add("applicant [no]", {report.company, report.person});
    return false;
}

bool CHeadlessReportService::AskBuyNewStock(int buyer, int issuer, int amount, int total) {
    // Declines buying the new stock; the amount and total are logged as given.
    Add("new stock offered [no]", {buyer, issuer, amount, total});
    return false;
}

void CHeadlessReportService::ShowNewCompany(int company) {
    Add("new company", {company});
}

void CHeadlessReportService::ShowExpoPlanned(int area) {
    Add("expo planned", {area});
}

void CHeadlessReportService::ShowExpoOpening(int area, int held,
                                             const std::vector<CCellPoint>& cells) {
    // Only the number of cells is logged, not their positions.
    Add("expo opened", {area, held, static_cast<int>(cells.size())});
}

void CHeadlessReportService::ShowIllegalDonations(int area, const std::vector<int>& companies) {
    // Written without Add because a colon follows the area before the companies: area 4 with
    // companies 1 and 2 gives "report: illegal donations 4: 1 2".
    std::string line = "report: illegal donations " + std::to_string(area) + ":";
    for (int c : companies) line += " " + std::to_string(c);
    m_transcript.Add(line);
}

