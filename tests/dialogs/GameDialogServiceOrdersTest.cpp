// The game program's dialog service answers the player's order commands
// with the real dialogs, for the human company 0 of the game in progress: a
// command answered in its dialogs by a person (the script) issues exactly
// the order that the same answers give through the scripted service, and
// Cancel in any of its dialogs issues nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/GameDialogService.h"
#include "dialogs/InputPersonDlg.h"
#include "dialogs/OrderInput.h"
#include "fakes/FakeBlockHost.h"
#include "fakes/FakeDialogHost.h"
#include "fakes/GameInProgress.h"
#include "game/CommandFixture.h"
#include "game/OrderCommands.h"
#include "platform/core/Clock.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndClassRegistry.h"
#include "resources/MercavoResources.h"
#include "resources/OrderDialogIds.h"

namespace game_dialog_service_orders_test {

namespace {

using namespace order_ids;

// What the person does in each dialog (by template) before pressing Enter;
// every dialog the command opens has its entry.
using Script = std::map<int, std::function<void(CDialog&)>>;

struct SRow {
    const char* name;
    std::function<void(CVDoc&)> prepare;
    std::function<void(COrderCommands&)> run;
    std::vector<SPersonAnswer> persons;
    std::vector<SDialogAnswer> answers;
    Script script;
};

// The game in progress is loaded twice, at one seat: the scripted service
// answers on one copy, the person in the real dialogs on the other. Both
// copies take the same rows in the same order, and a run that issues its
// order changes both alike, so that each row starts from the same game on
// both (loading the game again for every run would take long).
class GameDialogServiceOrdersTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
        CAutoAnswer::Set(false);
        mercavo_resources::Register();
        for (const char* name : {"VELM_NormalWindow", "VELMO_3DFaceWindow", "VELMO_NoBackWindow"})
            if (!CWndClassRegistry::IsRegistered(name))
                CWndClassRegistry::Register({name, 0, nullptr, COLOR_3DFACE + 1});
        ASSERT_TRUE(blocks.loaded);
        blocks.doc = &seatDoc;
        host.doc = &seatDoc;
        UseGameInProgress();
    }
    void TearDown() override {
        CDialog::SetInitHook(nullptr);
        CMessageLoop::Reset();
        CAutoAnswer::Reset();
        CommandTest::TearDown();
    }
    // The game in progress in place of the order fixture's game, its
    // company 0 in turn. d0 is the last director of company 0 free for an
    // order, so that the person's choice is not the row the personnel
    // selection opens on; d1 the one before, for a second order once d0
    // carries the first.
    void UseGameInProgress() {
        std::string reason;
        seat.networkGame = false;
        if (!LoadGameInProgress(seatDoc, folder, reason)) GTEST_SKIP() << reason;
        seat.networkGame = true;
        for (int p = 0; p < seatDoc.CompanyCount(); ++p) {
            if (seatDoc.GetTurnEnterprise(p) != 0) continue;
            seatDoc.SetTurnOrderEntry(p, seatDoc.GetTurnEnterprise(0));
            seatDoc.SetTurnOrderEntry(0, 0);
            break;
        }
        seatDoc.ResetTurnPosition();
        // This seat plays company 0; both copies keep its player entry.
        SeatPlays(seatDoc, 0);
        ASSERT_EQ(scriptedDoc.LoadBytes(seatDoc.SaveBytes()), -1);
        const CEnterprise& own = SeatCompany(0);
        std::vector<int> free;
        for (int i = 0; i < own.GetDirectorCount(); ++i)
            if (own.GetDirector(i) && own.GetDirector(i)->GetTaskKind() == 0)
                free.push_back(own.GetDirectorIndex(i));
        ASSERT_GE(free.size(), 2u) << "company 0 of the game in progress has fewer than two free directors";
        d0 = free[free.size() - 1];
        d1 = free[free.size() - 2];
    }
    void ClearRecords() {
        dialogs = CScriptedDialogService();
        report.calls.clear();
        report.orderReports.clear();
        seat.orders.clear();
        frame.shownArea = 0;
    }
    // The orders of the command answered through the scripted service.
    std::vector<std::string> Scripted(const SRow& row) {
        ClearRecords();
        CScopedService<IDocService> scoped = ScopedDoc(&scriptedDoc);
        if (row.prepare) row.prepare(scriptedDoc);
        dialogs.personAnswers.assign(row.persons.begin(), row.persons.end());
        dialogs.answers.assign(row.answers.begin(), row.answers.end());
        row.run(scriptedDoc.GetCommands());
        return Orders();
    }
    // The orders of the command answered in the game's dialogs; `cancelIn`
    // names the template whose dialog is cancelled (0: none). The
    // templates of the dialogs that opened come back in `opened`.
    std::vector<std::string> Real(const SRow& row, int cancelIn, std::vector<int>& opened) {
        ClearRecords();
        if (row.prepare) row.prepare(seatDoc);
        CGameDialogService game;
        CScopedService<IDialogService> scoped = ScopedDialogs(&game);
        CDialog::SetInitHook([&](CDialog& d, int templateId) {
            opened.push_back(templateId);
            if (templateId == cancelIn) {
                d.EndDialog(IDCANCEL);
                return;
            }
            auto step = row.script.find(templateId);
            if (step != row.script.end()) step->second(d);
            d.SendMessage(WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(d.GetDlgItem(IDOK)));
            if (!d.IsEnding()) d.EndDialog(IDCANCEL);
        });
        row.run(Commands());
        CDialog::SetInitHook(nullptr);
        return Orders();
    }
    // The person picks the director's row in the personnel selection.
    static void ChooseInList(CDialog& d, int person) {
        auto& dialog = dynamic_cast<CInputPersonDlg&>(d);
        auto* list = static_cast<CListBox*>(d.GetDlgItem(kPersonList));
        for (int row = 0; row < dialog.GetPersonEntryCount(); ++row) {
            if (dialog.GetItemId(row) != person) continue;
            list->SetCurSel(row);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(kPersonList, LBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list));
        }
    }

    CNetworkSeatDoc scriptedDoc{seat};
    CFakeBlockHost blocks;
    CFakeDialogHost host;
};

void Type(CDialog& d, int id, const char* text) {
    d.SetDlgItemText(id, text);
}

TEST_F(GameDialogServiceOrdersTest, TheDialogsAnswersBecomeTheOrdersAndCancelIssuesNothing) {
    auto unentrust = [](CDialog& d) {
        d.CheckDlgButton(kEntrust, BST_UNCHECKED);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(kEntrust, BN_CLICKED), 0);
        Type(d, kLimitEdit, "700");
    };
    const int first = d0, second = d1;
    auto chooseFirst = [first](CDialog& d) { ChooseInList(d, first); };
    auto chooseSecond = [second](CDialog& d) { ChooseInList(d, second); };
    const std::vector<SRow> rows = {
        {"acquire land",
         {},
         [](COrderCommands& c) { c.DoAcquireLand(); },
         {Choose(first)},
         {Answer(700)},
         {{kPersonDialog, chooseFirst}, {kBuyMapDialog, unentrust}}},
        {"repay loan",
         [](CVDoc& doc) {
             doc.GetEnterprise(0)->SetFunds(5000);
             doc.GetEnterprise(0)->SetDebt(1000);
         },
         [](COrderCommands& c) { c.DoRepayLoan(); },
         {},
         {Answer(250)},
         {{kDebtDialog, [](CDialog& d) { Type(d, kRepayment, "250"); }}}},
        {"campaign",
         {},
         [](COrderCommands& c) { c.DoAdvertising(); },
         {Choose(second)},
         {Answer(1, 40)},
         {{kPersonDialog, chooseSecond},
          {kCampaignDialog, [](CDialog& d) { Type(d, kCampaignCost, "40"); }}}},
        {"stock sale",
         [](CVDoc& doc) {
             // Company 0 holds 10 shares of company 1 and nothing else.
             for (int c = 0; c < doc.CompanyCount(); ++c) doc.SetStockHolding(c, 0, 0);
             doc.SetStockHolding(1, 0, 10);
         },
         [](COrderCommands& c) { c.DoSellStock(); },
         {},
         {Answer(1, 3)},
         {{kSaleStocksDialog, [](CDialog& d) { Type(d, kQuantity, "3"); }}}},
        {"lay-off",
         [](CVDoc& doc) {
             doc.GetEnterprise(0)->SetEmployees(100);
             doc.GetEnterprise(0)->SetEmployeesAtWork(100);
         },
         [](COrderCommands& c) { c.DoLayoff(); },
         {},
         {Answer(0, 5)},
         {{kDischargeDialog, [](CDialog& d) { Type(d, kLayoffCount, "5"); }}}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> expected = Scripted(row);
        ASSERT_FALSE(expected.empty());
        // Cancel in each of the dialogs, first: it changes nothing.
        std::set<int> scripted;
        for (const auto& [templateId, step] : row.script) {
            scripted.insert(templateId);
            std::vector<int> opened;
            EXPECT_TRUE(Real(row, templateId, opened).empty()) << templateId;
            EXPECT_NE(std::find(opened.begin(), opened.end(), templateId), opened.end())
                << templateId;
        }
        std::vector<int> opened;
        EXPECT_EQ(Real(row, 0, opened), expected);
        EXPECT_EQ(std::set<int>(opened.begin(), opened.end()), scripted);
        EXPECT_EQ(opened.size(), scripted.size());
    }
}

}  // namespace

}  // namespace game_dialog_service_orders_test
