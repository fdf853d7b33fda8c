// The game program's dialog service answers the player's order commands
// with the real dialogs: a command answered in its dialogs by a person
// (the script) issues exactly the order that the same answers give through
// the scripted service, and Cancel in any of its dialogs issues nothing.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/GameDialogService.h"
#include "dialogs/OrderInput.h"
#include "fakes/FakeBlockHost.h"
#include "fakes/FakeDialogHost.h"
#include "game/CommandFixture.h"
#include "game/OrderCommands.h"
#include "platform/core/Clock.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndClassRegistry.h"
#include "resources/MercavoResources.h"
#include "resources/OrderDialogIds.h"

namespace {

using namespace order_ids;

// What the person does in each dialog (by template) before pressing Enter.
using Script = std::map<int, std::function<void(CDialog&)>>;

struct SRow {
    const char* name;
    std::function<void(CommandTest&)> prepare;
    std::function<void(COrderCommands&)> run;
    std::vector<SPersonAnswer> persons;
    std::vector<SDialogAnswer> answers;
    Script script;
};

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
    }
    void TearDown() override {
        CDialog::SetInitHook(nullptr);
        CMessageLoop::Reset();
        CAutoAnswer::Reset();
        CommandTest::TearDown();
    }
    void Restart(const SRow& row) {
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        dialogs = CScriptedDialogService();
        report.calls.clear();
        report.orderReports.clear();
        seat.orders.clear();
        frame.shownArea = 0;
        if (row.prepare) row.prepare(*this);
    }
    // The orders of the command answered through the scripted service.
    std::vector<std::string> Scripted(const SRow& row) {
        Restart(row);
        dialogs.personAnswers.assign(row.persons.begin(), row.persons.end());
        dialogs.answers.assign(row.answers.begin(), row.answers.end());
        row.run(Commands());
        return Orders();
    }
    // The orders of the command answered in the game's dialogs; `cancelIn`
    // names the template whose dialog is cancelled (0: none). The
    // templates of the dialogs that opened come back in `opened`.
    std::vector<std::string> Real(const SRow& row, int cancelIn, std::vector<int>& opened) {
        Restart(row);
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
    const std::vector<SRow> rows = {
        {"acquire land",
         {},
         [](COrderCommands& c) { c.DoAcquireLand(); },
         {Choose(d0)},
         {Answer(700)},
         {{kBuyMapDialog, unentrust}}},
        {"repay loan",
         [](CommandTest& t) {
             t.SeatCompany(0).SetFunds(5000);
             t.SeatCompany(0).SetDebt(1000);
         },
         [](COrderCommands& c) { c.DoRepayLoan(); },
         {},
         {Answer(250)},
         {{kDebtDialog, [](CDialog& d) { Type(d, kRepayment, "250"); }}}},
        {"campaign",
         {},
         [](COrderCommands& c) { c.DoAdvertising(); },
         {Choose(d0)},
         {Answer(1, 40)},
         {{kCampaignDialog, [](CDialog& d) { Type(d, kCampaignCost, "40"); }}}},
        {"stock sale",
         [](CommandTest& t) {
             t.seatDoc.SetStockHolding(0, 0, 0);
             t.seatDoc.SetStockHolding(1, 0, 10);
         },
         [](COrderCommands& c) { c.DoSellStock(); },
         {},
         {Answer(1, 3)},
         {{kSaleStocksDialog, [](CDialog& d) { Type(d, kQuantity, "3"); }}}},
        {"lay-off",
         [](CommandTest& t) {
             t.SeatCompany(0).SetEmployees(100);
             t.SeatCompany(0).SetEmployeesAtWork(100);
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
        std::vector<int> opened;
        EXPECT_EQ(Real(row, 0, opened), expected);
        ASSERT_FALSE(opened.empty());
        // Cancel in each of the dialogs that opened.
        for (int templateId : std::vector<int>(opened)) {
            std::vector<int> again;
            EXPECT_TRUE(Real(row, templateId, again).empty()) << templateId;
        }
    }
}

}  // namespace
