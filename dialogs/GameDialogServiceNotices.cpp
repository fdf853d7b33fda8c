// The announcements that the rules make themselves: the December interest
// and tax table and a governor election.

#include <algorithm>
#include <cstdint>

#include "dialogs/DialogHost.h"
#include "dialogs/ElectionDlg.h"
#include "dialogs/ExpressSalesDlg.h"
#include "dialogs/GameDialogService.h"
#include "dialogs/ShowInterestDlg.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/Saturate.h"
#include "views/BlockHost.h"

namespace {

// The music situation of the month's sales.
constexpr int kSalesScene = 4;

CVDoc* BlockHostDocument() {
    IBlockHost* host = IBlockHost::Get();
    return host ? host->GetActiveDocument() : nullptr;
}

}  // namespace

// Each company's interest is its debt at the rate still in force; its tax
// the year's estimate.
void CGameDialogService::ShowInterest(int rate, const std::vector<int>& debts, int autoCloseMs) {
    CVDoc* doc = BlockHostDocument();
    if (!doc) return;
    CShowInterestDlg dialog;
    dialog.SetDocument(doc);
    dialog.SetNewRate(rate);
    const int count = std::min(doc->GetCompanyCount(), static_cast<int>(debts.size()));
    for (int c = 0; c < count; ++c) {
        const CEnterprise* company = doc->GetEnterprise(c);
        const int64_t interest =
            int64_t{debts[static_cast<size_t>(c)]} * doc->GetInterestRate() / 100;
        dialog.SetCompanyFigures(c, ClampToInt(interest),
                                 company ? company->CalcEstimatedTax(1) : 0);
    }
    if (autoCloseMs > 0) {
        dialog.SetAutoClose(autoCloseMs);
        dialog.SetReshowNetworkWindow();
    }
    dialog.DoModal();
}

void CGameDialogService::ShowSalesExpress(const std::vector<SSalesLine>& lines,
                                          int autoCloseMs) {
    CExpressSalesDlg dialog(nullptr);
    dialog.SetDocument(BlockHostDocument());
    for (const SSalesLine& l : lines)
        dialog.AddSalesRecord(l.company, l.sales, l.profit, l.salary, l.advertising);
    dialog.AssignRanks();
    // The month's revenue music announces the ranking.
    IDialogHost* host = IDialogHost::Get();
    if (host && host->IsSceneMusicOn(kSalesScene)) dialog.SetFrameNotify(0);
    if (autoCloseMs > 0) {
        dialog.SetAutoClose(autoCloseMs);
        dialog.SetReshowNetworkWindow();
    }
    dialog.DoModal();
}

void CGameDialogService::ShowElection(const SVoteRecord& vote) {
    CElectionDlg dialog;
    dialog.SetDocument(BlockHostDocument());
    dialog.SetElection(vote);
    dialog.DoModal();
}
