// The order dialogs of the player's commands in the game program: each
// call opens its dialog over the main window, for the running game, and
// hands the player's answer back; Cancel answers "not ok".

#include "dialogs/DialogHost.h"
#include "dialogs/DischargeDlg.h"
#include "dialogs/DlgConfirmBuyMap.h"
#include "dialogs/GameDialogService.h"
#include "dialogs/InputDebtDlg.h"
#include "dialogs/InputPersonDlg.h"
#include "dialogs/InputPublicityCampaignDlg.h"
#include "dialogs/InputSaleStocksDlg.h"
#include "dialogs/OrderInput.h"
#include "platform/ui/Styles.h"
#include "views/BlockHost.h"

namespace {

// The stock purchase lists companies whose stock may be bought; every
// other list's outside rows are construction companies.
constexpr int kStockListFlag = 1;

// Fills the person dialog: false when the memory ran out (the order is
// given up).
bool AddEntries(CInputPersonDlg& dlg, const SPersonDialog& dialog) {
    for (const SPersonDialog::SEntry& entry : dialog.entries) {
        if (entry.outside) {
            dlg.AddOutsideEntry(entry.id, entry.unavailable);
        } else if (!dlg.AddPerson(entry.id, entry.selectable, entry.task.c_str(),
                                  entry.displayFlag)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CWnd* CGameDialogService::MainWindow() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetMainWindow() : nullptr;
}

CVDoc* CGameDialogService::ActiveDocument() {
    IDialogHost* host = IDialogHost::Get();
    return host ? host->GetActiveDocument() : nullptr;
}

SPersonAnswer CGameDialogService::SelectPerson(const SPersonDialog& dialog) {
    CInputPersonDlg dlg(MainWindow(), ActiveDocument(), dialog.dialogValue);
    dlg.SetOutsideKind(dialog.listFlag == kStockListFlag ? CInputPersonDlg::kStockPurchase
                                                         : CInputPersonDlg::kOutsourcing);
    dlg.SetCaption(dialog.caption);
    if (!dialog.prompt.empty())
        order_input::AddRun(dlg.GetPromptWnd(), 0, 0, dialog.prompt, order_input::MessageFont());
    if (!AddEntries(dlg, dialog) || dlg.DoModal() != IDOK) return {};
    int outside = 0;
    const int id = dlg.GetSelection(&outside);
    if (id < 0) return {};
    return {true, id, outside != 0};
}

SDialogAnswer CGameDialogService::ConfirmBuyMap(const SBuyMapDialog& dialog) {
    CDlgConfirmBuyMap dlg(MainWindow());
    dlg.SetDirector(dialog.director);
    dlg.SetMessage(dialog.text);
    if (dlg.DoModal() != IDOK) return {};
    return {true, dlg.GetLimit(), 0};
}

SDialogAnswer CGameDialogService::InputDebt(int funds, int debt) {
    CInputDebtDlg dlg(MainWindow());
    dlg.SetAmounts(funds, debt);
    if (dlg.DoModal() != IDOK) return {};
    return {true, dlg.GetRepayment(), 0};
}

SDialogAnswer CGameDialogService::InputPublicityCampaign(const std::string& areaName, int funds) {
    CInputPublicityCampaignDlg dlg(MainWindow());
    dlg.SetArea(areaName, funds);
    if (dlg.DoModal() != IDOK) return {};
    return {true, dlg.GetAllAreas(), dlg.GetCost()};
}

SDialogAnswer CGameDialogService::InputSaleStocks(int company) {
    CInputSaleStocksDlg dlg(MainWindow(), ActiveDocument());
    dlg.SetStockCompany(company);
    if (dlg.DoModal() != IDOK) return {};
    return {true, dlg.GetCompany(), dlg.GetQuantity()};
}

SDialogAnswer CGameDialogService::InputLayoff(int company) {
    CDischargeDlg dlg(MainWindow(), ActiveDocument());
    dlg.SetCompany(company);
    if (dlg.DoModal() != IDOK) return {};
    return {true, dlg.GetTarget(), dlg.GetCount()};
}
