#pragma once
// The game program's dialogs that the rules open themselves, registered by
// the application for its run. It answers every call of the seam itself, so
// a call added to the seam does not build until its dialog is wired here.

#include "model/services/DialogService.h"

class CVDoc;
class CWnd;

class CGameDialogService : public IDialogService {
public:
    // ---- the market and the leagues (GameDialogServiceMarket.cpp)
    SDialogAnswer InputBidPrice(const SBidPriceDialog& dialog) override;
    SSaleMethodAnswer InputSaleMethod(const SSaleMethodDialog& dialog) override;
    SDialogAnswer InputInvestment(int area) override;
    SDialogAnswer ShowLeagues(const SLeagueDialog& dialog) override;
    SDialogAnswer SelectProTeam(const SProTeamDialog& dialog) override;
    SPropertyAnswer ShowProperties(const SPropertyDialog& dialog) override;
    // ---- the announcements (GameDialogServiceNotices.cpp)
    void ShowInterest(int rate, const std::vector<int>& debts, int autoCloseMs) override;
    void ShowSalesExpress(const std::vector<SSalesLine>& lines, int autoCloseMs) override;
    void ShowElection(const SVoteRecord& vote) override;
    // ---- the personnel selection and the order amounts
    // (GameDialogServiceOrders.cpp)
    SPersonAnswer SelectPerson(const SPersonDialog& dialog) override;
    SDialogAnswer ConfirmBuyMap(const SBuyMapDialog& dialog) override;
    SDialogAnswer InputDebt(int funds, int debt) override;
    SDialogAnswer InputPublicityCampaign(const std::string& areaName, int funds) override;
    SDialogAnswer InputSaleStocks(int company) override;
    SDialogAnswer InputLayoff(int company) override;

private:
    // The main window, which owns the dialogs, and the running game's
    // document (GameDialogServiceOrders.cpp); nullptr without a host.
    static CWnd* MainWindow();
    static CVDoc* ActiveDocument();
};
