// Where the results of the directors' tasks go: a company played at another
// machine is told over the network (nothing to send yet); otherwise the
// report composer shows the result to the player here. The questions go to
// the company's player wherever he sits (CPlayerQuestions).

#include "game/PlayerQuestions.h"
#include "game/VDoc.h"
#include "model/services/Services.h"

namespace {
IReportService& Report() {
    return Services::Report();
}
}  // namespace

void CVDoc::ReportDesignatedPurchaseRefused(const CPersonData& director, int owner) {
    const int c = director.GetEmployer();
    if (!IsLocallyPlayed(c)) return;
    Report().ShowDesignatedPurchaseRefused(c, director.GetIndex(), owner);
}

int CVDoc::AskDesignatedSale(int owner, const CPersonData& director, int price, int forced) {
    // Without an answer a sale that cannot be refused goes through.
    const int cannotRefuse = forced != 0 ? 1 : 0;
    return CPlayerQuestions(*this).Ask(
        CNetQuestionRecords::kDesignatedSale, owner,
        {director.GetIndex(), director.GetTaskArea(), director.GetTaskTargetX(),
         director.GetTaskTargetY(), price, cannotRefuse},
        cannotRefuse);
}

// Without an answer nothing is bought.
int CVDoc::AskDesignatedPurchase(const CPersonData& director, int area, int x, int y, int price,
                                 int mode) {
    return CPlayerQuestions(*this).Ask(CNetQuestionRecords::kDesignatedPurchase,
                                       director.GetEmployer(),
                                       {director.GetIndex(), area, x, y, price, mode}, 0);
}

int CVDoc::AskLandPurchase(const CPersonData& director, int area, int x, int y, int price) {
    return CPlayerQuestions(*this).Ask(CNetQuestionRecords::kLandPurchase, director.GetEmployer(),
                                       {director.GetIndex(), area, x, y, price}, 0);
}

int CVDoc::AskEmployFoundTalent(const CPersonData& director, const CPersonData& found) {
    return CPlayerQuestions(*this).Ask(CNetQuestionRecords::kFoundTalent, director.GetEmployer(),
                                       {director.GetIndex(), found.GetIndex()}, 0);
}

void CVDoc::ReportLandAcquisitionFailed(const CPersonData& director, int area) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c)) Report().ShowLandAcquisitionFailed(c, director.GetIndex(), area);
}

void CVDoc::ReportEmployeesRecruited(const CPersonData& director, int count) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c)) Report().ShowEmployeesRecruited(c, director.GetIndex(), count);
}

void CVDoc::ReportLoanApproved(const CPersonData& director, int amount) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c)) Report().ShowLoanApproved(c, director.GetIndex(), amount);
}

void CVDoc::ReportAdvertisingFinished(const CPersonData& director, int area, int step) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c)) Report().ShowAdvertisingFinished(c, director.GetIndex(), area, step);
}

void CVDoc::ReportInvestmentCompleted(const CPersonData& director, int area, int kind, int grade) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c))
        Report().ShowInvestmentCompleted(c, director.GetIndex(), area, kind, grade);
}

void CVDoc::ReportNoTalentFound(const CPersonData& director) {
    const int c = director.GetEmployer();
    if (IsLocallyPlayed(c)) Report().ShowNoTalentFound(c, director.GetIndex());
}
