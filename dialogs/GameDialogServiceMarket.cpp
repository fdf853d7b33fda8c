// The game program's answers to the rules' market and league dialogs: each
// call opens its dialog with the values the rules give and hands back what
// the player chose.

#include "dialogs/DialogHost.h"
#include "dialogs/GameDialogService.h"
#include "dialogs/InpugBidPriceDlg.h"
#include "dialogs/InvestimentDlg.h"
#include "dialogs/LeagueDlg.h"
#include "dialogs/ProTeamDlg.h"
#include "dialogs/PropertyListDlg.h"
#include "dialogs/SaleMethodDlg.h"
#include "views/BlockHost.h"

// Without a structure type (negative), the dialog keeps its default of -1 and shows a land
// auction, and the cost is not passed on.
SDialogAnswer CGameDialogService::InputBidPrice(const SBidPriceDialog& dialog) {
    CInpugBidPriceDlg bid(MainWindow());
    bid.SetDocument(ActiveDocument());
    bid.SetBidder(dialog.company);
    if (dialog.structureType >= 0) {
        bid.SetStructure(dialog.structureType);
        bid.SetConstructionCost(dialog.cost);
    }
    bid.SetBidRange(dialog.lowest, dialog.highest);
    bid.SetTarget(dialog.area, dialog.cell);
    SDialogAnswer answer;
    // Not taking part is a bid of 0, whatever ended the dialog.
    answer.ok = bid.DoModal() == IDOK && bid.IsParticipating();
    answer.value = answer.ok ? bid.GetBidPrice() : 0;
    return answer;
}

// Only companies flagged eligible become buyers. After a cancel, every field but ok keeps
// SSaleMethodAnswer's defaults. The buyer is read only for a direct sale and is -1 for any other
// method.
SSaleMethodAnswer CGameDialogService::InputSaleMethod(const SSaleMethodDialog& dialog) {
    CSaleMethodDlg sale(MainWindow(), ActiveDocument());
    sale.SetStandardPrice(dialog.standardPrice);
    for (const auto& [company, eligible] : dialog.rowValues)
        if (eligible) sale.AddBuyer(company);
    SSaleMethodAnswer answer;
    answer.ok = sale.DoModal() == IDOK;
    if (!answer.ok) return answer;
    answer.method = sale.GetMethod();
    answer.price = sale.GetPrice();
    answer.buyer = sale.GetMethod() == CSaleMethodDlg::kMethodDirect ? sale.GetBuyer() : -1;
    return answer;
}

// GetResult fills value and second only after OK; a cancel leaves SDialogAnswer's defaults.
SDialogAnswer CGameDialogService::InputInvestment(int area) {
    CInvestimentDlg investment(ActiveDocument(), area, MainWindow());
    SDialogAnswer answer;
    answer.ok = investment.DoModal() == IDOK;
    if (answer.ok) investment.GetResult(answer.value, answer.second);
    return answer;
}

// The auto-close and the network window's reshow are set only for a positive time.
SDialogAnswer CGameDialogService::ShowLeagues(const SLeagueDialog& dialog) {
    CLeagueDlg league(MainWindow());
    league.SetMode(dialog.mode);
    league.SetLeague(dialog.league);
    league.SetTeam(dialog.team);
    league.SetBudget(dialog.funds);
    league.SetFrameNotify(dialog.frameNotify);
    if (dialog.autoCloseMs > 0) {
        league.SetAutoClose(dialog.autoCloseMs);
        league.SetReshowNetworkWindow();
    }
    SDialogAnswer answer;
    answer.ok = league.DoModal() == IDOK;
    // The league shown last is remembered also after a cancel.
    answer.value = league.GetLeague();
    answer.second = league.GetTeam();
    return answer;
}

// The teams are added in the order the rules list them. The league and the aid kind come back only
// after OK.
SDialogAnswer CGameDialogService::SelectProTeam(const SProTeamDialog& dialog) {
    CProTeamDlg teams(MainWindow());
    teams.SetMode(dialog.mode);
    for (const auto& [league, team] : dialog.teams) teams.AddTeam(league, team);
    SDialogAnswer answer;
    answer.ok = teams.DoModal() == IDOK;
    if (!answer.ok) return answer;
    answer.value = teams.GetSelectedLeague();
    answer.second = teams.GetAidKind();
    return answer;
}

// The sort key comes from the host before the dialog opens, and is 0 without a host. The rows are
// copied into the dialog's portfolio by assignment. A cell comes back only after OK in select
// mode.
SPropertyAnswer CGameDialogService::ShowProperties(const SPropertyDialog& dialog) {
    IDialogHost* host = IDialogHost::Get();
    CPropertyListDlg portfolio(MainWindow());
    portfolio.SetSelectMode(dialog.selectMode);
    portfolio.GetPortfolio() = dialog.rows;
    portfolio.SetSortKey(host ? host->GetPropertySortKey() : 0);
    SPropertyAnswer answer;
    answer.ok = portfolio.DoModal() == IDOK;
    // The order the player chose stays for the next opening and the next run.
    if (host) host->SetPropertySortKey(portfolio.GetSortKey());
    if (answer.ok && dialog.selectMode) answer.cell = portfolio.GetResultCell();
    return answer;
}
