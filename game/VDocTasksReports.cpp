// Where the results of the directors' tasks go: a company played at another
// machine is told over the network; otherwise the report composer shows the
// result to the player here (see the local effects in VDocActions.cpp). A
// question that cannot be put to the player (away, or played elsewhere) is
// answered no.

#include <algorithm>
#include <cmath>

#include "game/VDoc.h"
#include "model/Saturate.h"
#include "model/services/Services.h"

namespace {
IReportService& Report() {
    return Services::Report();
}
}  // namespace

void CVDoc::ReportDesignatedPurchaseRefused(const CPersonData& director, int /*owner*/) {
    // The owner is the lot's, which every machine finds on its own map.
    NoticeToPlayer(director.GetEmployer(),
                   {2, 1, -1,
                    {director.GetIndex(), director.GetTaskArea(), director.GetTaskTargetX(),
                     director.GetTaskTargetY()}});
}

int CVDoc::AskDesignatedSale(int owner, const CPersonData& director, int price, int forced) {
    if (!IsAskable(owner)) return 0;
    return Report().AskDesignatedSale(owner, director.GetEmployer(), director.GetIndex(), price,
                                      forced != 0)
               ? 1
               : 0;
}

int CVDoc::AskDesignatedPurchase(const CPersonData& director, int area, int x, int y, int price,
                                 int mode) {
    const int c = director.GetEmployer();
    if (!IsAskable(c)) return 0;
    const bool affordable = GetFunds(c) >= price;
    SelectArea(area);
    Services::Frame().MarkCellRect(x, y, x, y, 180);
    const bool yes =
        Report().AskDesignatedPurchase(c, director.GetIndex(), price, mode, affordable);
    Services::Frame().FlushChangedCells(1);
    return yes && affordable ? 1 : 0;
}

int CVDoc::AskLandPurchase(const CPersonData& director, int area, int x, int y, int price) {
    const int c = director.GetEmployer();
    if (!IsAskable(c)) return 0;
    SelectArea(area);
    Services::Frame().MarkCellRect(x, y, x, y, 180);
    const bool yes = Report().AskLandPurchase(c, director.GetIndex(), price);
    Services::Frame().FlushChangedCells(1);
    return yes ? 1 : 0;
}

int CVDoc::AskEmployFoundTalent(const CPersonData& director, const CPersonData& found) {
    const int c = director.GetEmployer();
    if (!IsAskable(c)) return 0;
    const int remark = director.RateFoundTalent(found);
    return Report().AskEmployFoundTalent(c, director.GetIndex(), found.GetIndex(), remark) ? 1 : 0;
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
    if (!c || !IsLocallyPlayed(company)) return;
    const int area = director.GetTaskArea();
    Report().ShowAdvertisingFinished(company, director.GetIndex(), area, c->GetAreaGradeStep(area));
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
    Report().ShowInvestmentCompleted(company, director.GetIndex(), area, kind, grade);
}
