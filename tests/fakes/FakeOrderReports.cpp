/*
 * Records each question and notice of the order report service as a call string built from its
 * name and arguments, such as AskStopTask(2,5). Questions go through Ask, which appends the string
 * to calls and answers from confirmAnswers in order, giving yes once that queue is empty. Notices
 * go through Show.
 */
#include "fakes/FakeOrderReports.h"

#include <initializer_list>

namespace {
std::string Call(const char* name, std::initializer_list<int> values) {
    // Joins the values with commas inside parentheses: Call("AskHomeField", {3}) gives
    // AskHomeField(3), and an empty list gives the name followed by ().
    std::string text = std::string(name) + "(";
    bool first = true;
    for (int v : values) {
        // first keeps a comma out of the place before the first value.
        text += (first ? "" : ",") + std::to_string(v);
        first = false;
    }
    return text + ")";
}
}  // namespace

bool CFakeOrderReportService::Ask(const std::string& call) {
    calls.push_back(call);
    // With no answers queued, every question is accepted. A test therefore queues answers only
    // when it wants a refusal or a set order.
    if (confirmAnswers.empty()) return true;
    const bool answer = confirmAnswers.front();
    // Each answer is used once, front first: queuing false then true refuses the first question
    // and accepts the second.
    confirmAnswers.pop_front();
    return answer;
}

bool CFakeOrderReportService::AskSaleContract(int company, int buyer, int price) {
    return Ask(Call("AskSaleContract", {company, buyer, price}));
}

bool CFakeOrderReportService::AskConstructionOrder(int company, int contractor, int structureType,
                                                   int price) {
    return Ask(Call("AskConstructionOrder", {company, contractor, structureType, price}));
}

bool CFakeOrderReportService::AskConstruction(int company, int director, int structureType) {
    return Ask(Call("AskConstruction", {company, director, structureType}));
}

bool CFakeOrderReportService::AskReinforcement(int company, int director) {
    return Ask(Call("AskReinforcement", {company, director}));
}

bool CFakeOrderReportService::AskAdvertising(int company, int director, const std::string& campaign,
                                             int cost) {
    // The campaign is a string, so this call is built by hand in the same form, such as
    // AskAdvertising(1,4,Spring,300).
    return Ask("AskAdvertising(" + std::to_string(company) + "," + std::to_string(director) + "," +
               campaign + "," + std::to_string(cost) + ")");
}

bool CFakeOrderReportService::AskPurchaseStock(int company, int director, int stockCompany) {
    return Ask(Call("AskPurchaseStock", {company, director, stockCompany}));
}

bool CFakeOrderReportService::AskInvestment(int company, int director, int area, int kind,
                                            int amount) {
    return Ask(Call("AskInvestment", {company, director, area, kind, amount}));
}

bool CFakeOrderReportService::AskHeadhunt(int company, int director, int target) {
    return Ask(Call("AskHeadhunt", {company, director, target}));
}

bool CFakeOrderReportService::AskSellStock(int company, int stockCompany, int quantity, int total) {
    return Ask(Call("AskSellStock", {company, stockCompany, quantity, total}));
}

bool CFakeOrderReportService::AskHomeField(int company) {
    return Ask(Call("AskHomeField", {company}));
}

bool CFakeOrderReportService::AskTeamInvestment(int company, int director, int league, int team,
                                                int purpose, int amount) {
    return Ask(Call("AskTeamInvestment", {company, director, league, team, purpose, amount}));
}

bool CFakeOrderReportService::AskStopTask(int company, int director) {
    return Ask(Call("AskStopTask", {company, director}));
}

bool CFakeOrderReportService::AskLayoff(int company, int directorPlusOne, int count) {
    return Ask(Call("AskLayoff", {company, directorPlusOne, count}));
}

void CFakeOrderReportService::ShowPlotUnavailable(int company, int area, CCellPoint cell,
                                                  int reason) {
    // The cell is written as its x and y, so the string has five values, such as
    // ShowPlotUnavailable(0,2,10,7,1).
    Show(Call("ShowPlotUnavailable", {company, area, cell.x, cell.y, reason}));
}

void CFakeOrderReportService::ShowPlannedExpoSite(int company) {
    Show(Call("ShowPlannedExpoSite", {company}));
}

void CFakeOrderReportService::ShowPlotUnderNegotiation(int company, int area, CCellPoint cell,
                                                       int director) {
    Show(Call("ShowPlotUnderNegotiation", {company, area, cell.x, cell.y, director}));
}

void CFakeOrderReportService::ShowLandUseConflict(int company, int kind, bool selling) {
    // A bool is written as 1 or 0, so a sale gives ShowLandUseConflict(company,kind,1).
    Show(Call("ShowLandUseConflict", {company, kind, selling ? 1 : 0}));
}

void CFakeOrderReportService::ShowCannotBuildOffice(int company, bool expanded) {
    Show(Call("ShowCannotBuildOffice", {company, expanded ? 1 : 0}));
}

void CFakeOrderReportService::ShowCannotStopTask(int company, int director) {
    Show(Call("ShowCannotStopTask", {company, director}));
}

void CFakeOrderReportService::ShowStadiumChoice(int company, int league, int team) {
    // Values follow the parameter order: company 1, league 2 and team 3 give
    // ShowStadiumChoice(1,2,3).
    Show(Call("ShowStadiumChoice", {company, league, team}));
}

void CFakeOrderReportService::ShowHomeFieldOccupied(int company) {
    Show(Call("ShowHomeFieldOccupied", {company}));
}
