#pragma once
// The report composer with the order confirmations and refusals of the
// player's commands: each recorded as a call with its arguments, e.g.
// "AskConstruction(0,12,5)" or "ShowPlotUnavailable(0,0,3,4,1)", in the
// same list as the other reports; the confirmations take the next of
// confirmAnswers (OK once they are used up).

#include <string>

#include "fakes/FakeServices.h"
#include "model/services/OrderReportService.h"

class CFakeOrderReportService : public CFakeReportService, public IOrderReportService {
public:
    bool AskSaleContract(int company, int buyer, int price) override;
    bool AskConstructionOrder(int company, int contractor, int structureType, int price) override;
    bool AskConstruction(int company, int director, int structureType) override;
    bool AskReinforcement(int company, int director) override;
    bool AskAdvertising(int company, int director, const std::string& campaign, int cost) override;
    bool AskPurchaseStock(int company, int director, int stockCompany) override;
    bool AskInvestment(int company, int director, int area, int kind, int amount) override;
    bool AskHeadhunt(int company, int director, int target) override;
    bool AskSellStock(int company, int stockCompany, int quantity, int total) override;
    bool AskHomeField(int company) override;
    bool AskTeamInvestment(int company, int director, int league, int team, int purpose,
                           int amount) override;
    bool AskStopTask(int company, int director) override;
    bool AskLayoff(int company, int directorPlusOne, int count) override;
    void ShowPlotUnavailable(int company, int area, CCellPoint cell, int reason) override;
    void ShowPlannedExpoSite(int company) override;
    void ShowPlotUnderNegotiation(int company, int area, CCellPoint cell, int director) override;
    void ShowLandUseConflict(int company, int kind, bool selling) override;
    void ShowCannotBuildOffice(int company, bool expanded) override;
    void ShowCannotStopTask(int company, int director) override;
    void ShowStadiumChoice(int company, int league, int team) override;
    void ShowHomeFieldOccupied(int company) override;

private:
    // Records the call and gives the next confirmation answer.
    bool Ask(const std::string& call);
    void Show(const std::string& call) { calls.push_back(call); }
};
