#pragma once
// What the player's order commands need of the report composer: the
// director's confirmation of each order (true for OK) and the refusals of
// orders that cannot be given, each for the company whose player gives the
// order at this machine. The report service that the shell registers
// composes them too; programs without windows, and report services that
// do not compose them, get a detached default that refuses every order.

#include <string>

#include "model/CellPoint.h"

class IOrderReportService {
public:
    virtual ~IOrderReportService() = default;
    // ---- confirmations, in the words of the director (a person index)
    // who will carry the order out
    // buyer -1: an auction with price as its minimal bid.
    virtual bool AskSaleContract(int company, int buyer, int price) = 0;
    virtual bool AskConstructionOrder(int company, int contractor, int structureType,
                                      int price) = 0;
    // structureType -1: a demolition.
    virtual bool AskConstruction(int company, int director, int structureType) = 0;
    virtual bool AskReinforcement(int company, int director) = 0;
    // campaign: the area's name, or all cities.
    virtual bool AskAdvertising(int company, int director, const std::string& campaign,
                                int cost) = 0;
    virtual bool AskPurchaseStock(int company, int director, int stockCompany) = 0;
    // kind 0..2: an area investment, 3: a donation to the governor.
    virtual bool AskInvestment(int company, int director, int area, int kind, int amount) = 0;
    virtual bool AskHeadhunt(int company, int director, int target) = 0;
    virtual bool AskSellStock(int company, int stockCompany, int quantity, int total) = 0;
    virtual bool AskHomeField(int company) = 0;
    // purpose nonzero: winning power; 0: popularity.
    virtual bool AskTeamInvestment(int company, int director, int league, int team, int purpose,
                                   int amount) = 0;
    virtual bool AskStopTask(int company, int director) = 0;
    // directorPlusOne: the director's staff position + 1; 0: count employees.
    virtual bool AskLayoff(int company, int directorPlusOne, int count) = 0;

    // ---- refusals, and the prompt of a stadium pick; the plot refusals
    // point at the structure on the cell while they are open
    // reason 0: not usable, 1: the company's own, 2: built on in an area
    // the company has not entered.
    virtual void ShowPlotUnavailable(int company, int area, CCellPoint cell, int reason) = 0;
    virtual void ShowPlannedExpoSite(int company) = 0;
    virtual void ShowPlotUnderNegotiation(int company, int area, CCellPoint cell, int director) = 0;
    // kind 1: planned for a construction contract; other: offered for sale.
    virtual void ShowLandUseConflict(int company, int kind, bool selling) = 0;
    // expanded: the company is in the area already (no office to enter it).
    virtual void ShowCannotBuildOffice(int company, bool expanded) = 0;
    virtual void ShowCannotStopTask(int company, int director) = 0;
    virtual void ShowStadiumChoice(int company, int league, int team) = 0;
    virtual void ShowHomeFieldOccupied(int company) = 0;
};

// Nobody to ask: every order is refused and nothing is shown.
class CDetachedOrderReportService : public IOrderReportService {
public:
    bool AskSaleContract(int, int, int) override { return false; }
    bool AskConstructionOrder(int, int, int, int) override { return false; }
    bool AskConstruction(int, int, int) override { return false; }
    bool AskReinforcement(int, int) override { return false; }
    bool AskAdvertising(int, int, const std::string&, int) override { return false; }
    bool AskPurchaseStock(int, int, int) override { return false; }
    bool AskInvestment(int, int, int, int, int) override { return false; }
    bool AskHeadhunt(int, int, int) override { return false; }
    bool AskSellStock(int, int, int, int) override { return false; }
    bool AskHomeField(int) override { return false; }
    bool AskTeamInvestment(int, int, int, int, int, int) override { return false; }
    bool AskStopTask(int, int) override { return false; }
    bool AskLayoff(int, int, int) override { return false; }
    void ShowPlotUnavailable(int, int, CCellPoint, int) override {}
    void ShowPlannedExpoSite(int) override {}
    void ShowPlotUnderNegotiation(int, int, CCellPoint, int) override {}
    void ShowLandUseConflict(int, int, bool) override {}
    void ShowCannotBuildOffice(int, bool) override {}
    void ShowCannotStopTask(int, int) override {}
    void ShowStadiumChoice(int, int, int) override {}
    void ShowHomeFieldOccupied(int) override {}
};

namespace Services {
// The order reports of the registered report service (Services::Report)
// when it composes them, else the detached default.
IOrderReportService& OrderReport();
}  // namespace Services
