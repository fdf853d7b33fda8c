// The order dialogs as a person sees them, filled from the game in
// progress: the personnel selection for an order, for head hunting, for a
// construction with outsourcing rows and for a stock purchase; the land
// purchase entrusted and with a limit; the loan, the advertising cost, the
// campaign, the stock sale, the lay-off, the salaries on the employees' row
// and on a director's, and the construction choice on a type that can be
// built and on one that cannot.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dialogs/DialogBench.h"
#include "dialogs/DischargeDlg.h"
#include "dialogs/DlgConfirmBuyMap.h"
#include "dialogs/DlgInputStructure.h"
#include "dialogs/InputDebtDlg.h"
#include "dialogs/InputPersonDlg.h"
#include "dialogs/InputPublicityCampaignDlg.h"
#include "dialogs/InputPublicityDlg.h"
#include "dialogs/InputSaleStocksDlg.h"
#include "dialogs/OrderInput.h"
#include "dialogs/SetWageDlg.h"
#include "fakes/GalleryFolder.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/ui/ListBox.h"
#include "resources/OrderDialogIds.h"

namespace order_dialogs_gallery_test {

namespace {

namespace fs = std::filesystem;
using namespace order_ids;

// Each test first checks IsSkipped and returns at once, because the bench can skip before the game
// in progress is there to read.
class OrderDialogsGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
        // Staging reads doc, so it runs only when the bench has not skipped the test.
        if (!IsSkipped()) StageOrderScenes(doc);
    }
    // Opens the dialog, lets the script set it as a person would, saves
    // what it shows and cancels it.
    void Render(CBaseDialog& dialog, const char* name,
                const std::function<void(CDialog&)>& script = {}) {
        // The script runs before ShowWindow, so the dialog is first drawn already as the script
        // left it. Ending it with IDCANCEL inside the open hook makes DoModal return right after
        // the picture.
        const fs::path png = GalleryFolder() / name;
        bool saved = false;
        OnOpen([&](CDialog& d) {
            if (script) script(d);
            d.ShowWindow(SW_SHOW);
            saved = d.SaveToPng(png.string());
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        // ASSERT_TRUE in this void helper returns only from Render, so a failed save still lets
        // the calling test go on to its next dialog.
        ASSERT_TRUE(saved) << name;
    }
    // No null check: c must be the index of an existing company.
    CEnterprise& Company(int c) { return *doc.GetEnterprise(c); }
    // SetCurSel alone sends no notification, so LBN_SELCHANGE is sent by hand, with the box as
    // lParam, to make the dialog react as it would to a click.
    static void Pick(CDialog& d, int list, int row) {
        auto* box = static_cast<CListBox*>(d.GetDlgItem(list));
        box->SetCurSel(row);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
    void Prompt(CInputPersonDlg& dlg, const char* text) {
        order_input::AddRun(dlg.GetPromptWnd(), 0, 0, text, blocks.fonts.GetMessageFont());
    }
    // Empty director slots are skipped. Each director is added with 0 when it has a task and 1
    // when it has none, next to the name of its task kind.
    void AddDirectors(CInputPersonDlg& dlg, int c, int displayFlag) {
        const CEnterprise& company = Company(c);
        for (int i = 0; i < company.GetDirectorCount(); ++i) {
            const CPersonData* d = company.GetDirector(i);
            if (!d) continue;
            dlg.AddPerson(company.GetDirectorIndex(i), d->HasTask() ? 0 : 1,
                          CPersonData::GetTaskName(d->GetTaskKind()), displayFlag);
        }
    }
};

TEST_F(OrderDialogsGalleryTest, PersonnelSelection) {
    if (IsSkipped()) return;
    {
        CInputPersonDlg dlg(nullptr, &doc, 1 << 0 | 1 << 2);
        Prompt(dlg, "Select land purchasing director.");
        AddDirectors(dlg, 0, 0);
        Render(dlg, "order_person_directors.png");
    }
    {
        CInputPersonDlg dlg(nullptr, &doc, 0);
        dlg.SetCaption("Character selection");
        Prompt(dlg, "Select desired personnel.");
        // Directors of every company but company 0, the player's own.
        for (int c = 1; c < doc.CompanyCount(); ++c) AddDirectors(dlg, c, 1);
        Render(dlg, "order_person_headhunting.png");
    }
    {
        // Tasks longer than the list was made for widen it and the dialog.
        CInputPersonDlg dlg(nullptr, &doc, 0);
        Prompt(dlg, "Select desired personnel.");
        const CEnterprise& company = Company(1);
        for (int i = 0; i < company.GetDirectorCount(); ++i)
            dlg.AddPerson(company.GetDirectorIndex(i), 1, CPersonData::GetTaskName(4 + i % 4), 1);
        Render(dlg, "order_person_long_tasks.png");
    }
    // Only company 1's outside entry takes the state under test (0, then 3); every other outside
    // entry gets 0.
    for (int state : {0, 3}) {
        CInputPersonDlg dlg(nullptr, &doc, 1 << 4);
        dlg.SetCaption("Construction");
        Prompt(dlg, "Select construction director or outsource contract.");
        AddDirectors(dlg, 0, 0);
        for (int c = 1; c < doc.CompanyCount(); ++c) dlg.AddOutsideEntry(c, c == 1 ? state : 0);
        // Outside entries are added after the directors, so the row right after the person entries
        // is the first outside entry, company 1's.
        const int row = dlg.GetPersonEntryCount();
        Render(dlg,
               state == 0 ? "order_person_outsourcing.png" : "order_person_outsourcing_refused.png",
               [&](CDialog& d) { Pick(d, kPersonList, row); });
    }
    {
        CInputPersonDlg dlg(nullptr, &doc, 0);
        dlg.SetCaption("Purchase Stock-Company Name");
        dlg.SetOutsideKind(CInputPersonDlg::kStockPurchase);
        Prompt(dlg, "Select stock-company name.");
        for (int c = 0; c < doc.CompanyCount(); ++c) {
            // For example, 10 for -1 and 10 for -2 gives 0 offered, so that company's entry gets
            // flag 1.
            const int offered = doc.GetStockHolding(c, -1) - doc.GetStockHolding(c, -2);
            dlg.AddOutsideEntry(c, offered < 1 ? 1 : 0);
        }
        Render(dlg, "order_person_stock.png");
    }
}

TEST_F(OrderDialogsGalleryTest, OrderAmounts) {
    if (IsSkipped()) return;
    CEnterprise& own = Company(0);
    const int director = own.GetDirectorIndex(0);
    // The entrusted picture keeps the defaults. Otherwise kEntrust is unchecked and BN_CLICKED is
    // sent, because CheckDlgButton notifies nothing, and then a limit of 5000 is typed.
    for (bool entrusted : {true, false}) {
        CDlgConfirmBuyMap dlg;
        dlg.SetDirector(director);
        dlg.SetMessage(doc.GetDirector(director)->GetName() + " will acquire " +
                       doc.GetAreaName(0) + ".");
        Render(dlg, entrusted ? "order_land_entrusted.png" : "order_land_limit.png",
               [&](CDialog& d) {
                   if (entrusted) return;
                   d.CheckDlgButton(kEntrust, BST_UNCHECKED);
                   d.SendMessage(WM_COMMAND, MAKEWPARAM(kEntrust, BN_CLICKED), 0);
                   d.SetDlgItemText(kLimitEdit, "5000");
               });
    }
    {
        CInputDebtDlg dlg;
        dlg.SetAmounts(own.GetFunds(), own.GetDebt());
        Render(dlg, "order_loan.png", [](CDialog& d) { d.SetDlgItemText(kRepayment, "150"); });
    }
    {
        CInputPublicityDlg dlg;
        dlg.SetCost(own.GetAdvertisingCost());
        Render(dlg, "order_advertising_cost.png");
    }
    {
        CInputPublicityCampaignDlg dlg;
        dlg.SetArea(doc.GetAreaName(0), own.GetFunds());
        Render(dlg, "order_campaign.png",
               [](CDialog& d) { d.SetDlgItemText(kCampaignCost, "100"); });
    }
    {
        CInputSaleStocksDlg dlg(nullptr, &doc);
        dlg.SetStockCompany(0);
        Render(dlg, "order_stock_sale.png", [](CDialog& d) { d.SetDlgItemText(kQuantity, "4"); });
    }
    {
        CDischargeDlg dlg(nullptr, &doc);
        dlg.SetCompany(0);
        Render(dlg, "order_layoff.png");
    }
    // Row 0 keeps the list's opening selection; row 1 is chosen through Pick.
    for (int row : {0, 1}) {
        CSetWageDlg dlg;
        dlg.SetCompany(&doc, 0);
        Render(dlg, row == 0 ? "order_salary_employees.png" : "order_salary_director.png",
               [&](CDialog& d) {
                   if (row) Pick(d, kWageList, row);
               });
    }
}

TEST_F(OrderDialogsGalleryTest, ConstructionChoice) {
    if (IsSkipped()) return;
    const CEnterprise& own = Company(0);
    for (bool buildable : {true, false}) {
        CDlgInputStructure dlg(nullptr, &doc);
        const CMapDoc& map = doc.GetMap();
        int refused = -1;
        for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
            const CBD* type = map.GetStructureType(t);
            // A type without a price is not one a player orders.
            if (!type || type->GetSecondFlag() == 0 || type->GetBasePrice() <= 0) continue;
            // For example, a price of 900 with funds of 1200 but a value figure of 40 against 30
            // employees at work gives false.
            const bool can = type->GetBasePrice() <= own.GetFunds() &&
                             type->GetValueFigure() <= own.GetEmployeesAtWork();
            // Skipped types add no row, so the list row is the entry count before adding, not t.
            // Only the first type that cannot be built is kept.
            if (!can && refused < 0) refused = dlg.GetEntryCount();
            dlg.AddStructure(t, can ? 1 : 0);
        }
        dlg.SetFunds(own.GetFunds());
        dlg.SetEmployees(own.GetEmployeesAtWork());
        // The refused picture needs a row to pick, so the test stops if the company can afford
        // every type.
        ASSERT_GE(refused, 0) << "the company can build every type";
        Render(dlg, buildable ? "order_construction.png" : "order_construction_refused.png",
               [&](CDialog& d) {
                   if (!buildable) Pick(d, kStructureList, refused);
               });
    }
}

}  // namespace

}  // namespace order_dialogs_gallery_test
