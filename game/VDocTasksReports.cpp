// Where the results of the directors' tasks go: a company played at another
// machine is told over the network; otherwise the report composer shows the
// result to the player here (see the local effects in VDocActions.cpp). The
// questions go to the company's player wherever he sits (CPlayerQuestions).

#include <algorithm>
#include <cmath>

#include "game/PlayerQuestions.h"
#include "game/VDoc.h"
#include "model/Saturate.h"
#include "model/services/Services.h"

void CVDoc::ReportDesignatedPurchaseRefused(const CPersonData& director, int /*owner*/) {
    // The owner is the lot's, which every machine finds on its own map.
    NoticeToPlayer(director.GetEmployer(),
                   {2, 1, -1,
                    {director.GetIndex(), director.GetTaskArea(), director.GetTaskTargetX(),
                     director.GetTaskTargetY()}});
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
    NoticeToPlayer(director.GetEmployer(), {2, 2, -1, {director.GetIndex(), area}});
}

void CVDoc::ReportEmployeesRecruited(const CPersonData& director, int count) {
    NoticeToPlayer(director.GetEmployer(), {2, 3, -1, {director.GetIndex(), count}});
}

void CVDoc::ReportLoanApproved(const CPersonData& director, int amount) {
    NoticeToPlayer(director.GetEmployer(), {2, 13, -1, {director.GetIndex(), amount}});
}

void CVDoc::ReportAdvertisingFinished(const CPersonData& director) {
    NoticeToPlayer(director.GetEmployer(), {2, 15, -1, {director.GetIndex()}});
}

void CVDoc::ReportInvestmentCompleted(const CPersonData& director) {
    NoticeToPlayer(director.GetEmployer(), {2, 17, -1, {director.GetIndex()}});
}

void CVDoc::ReportNoTalentFound(const CPersonData& director) {
    NoticeToPlayer(director.GetEmployer(), {2, 5, -1, {director.GetIndex()}});
}

// The advertising task's area and the awareness step it reached, and the
// investment's area, kind and effect grade, are the director's task and his
// company's figures, which the host sent before the notice.
void CVDoc::ShowAdvertisingResult(const CPersonData& director, int company) {
    const CEnterprise* c = GetEnterprise(company);
    const int area = director.GetTaskArea();
    // A host may name a director without an advertising task (area -2):
    // there is no result to show. -1 is every city.
    if (!c || !IsLocallyPlayed(company) || area < -1 || area >= GetMap().GetAreaCount()) return;
    Services::Report().ShowAdvertisingFinished(company, director.GetIndex(), area,
                                               c->GetAreaGradeStep(area));
}

void CVDoc::ShowInvestmentResult(const CPersonData& director, int company) {
    const CEnterprise* c = GetEnterprise(company);
    const int area = director.GetTaskArea();
    const int kind = director.GetTaskParam(0);
    if (!c || !IsLocallyPlayed(company) || !GetArea(area) || area < 0 || kind < 0 ||
        kind >= CEnterprise::kInvestmentKinds)
        return;
    const double rating = c->GetAreaRating(kind, area);
    const int grade = std::min(TruncToInt(std::pow(rating, 0.6) / 100 * 4), 3);
    Services::Report().ShowInvestmentCompleted(company, director.GetIndex(), area, kind, grade);
}
