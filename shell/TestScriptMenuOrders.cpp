/*
 * Gives a script's orders through the game's own menu commands, as a person would. Give splits the
 * list into items, and for each known one GiveOne sends the menu command to the frame while Active
 * points at this object, so AnswerDialog, when handed a dialog the command opens, routes it to the
 * matching answer. The answers record the chosen director, structure and site. For construction,
 * PickSite then walks the map cursor to that site with arrow keys and presses Return. An order
 * counts as given only when a director of this company holds a task afterwards.
 */
#include "shell/TestScriptMenuOrders.h"

#include <algorithm>
#include <sstream>

#include "dialogs/DlgConfirmBuyMap.h"
#include "dialogs/DlgInputStructure.h"
#include "dialogs/InputPersonDlg.h"
#include "dialogs/InputPublicityCampaignDlg.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "resources/MercavoIds.h"
#include "resources/OrderDialogIds.h"
#include "shell/CommandRules.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"
#include "shell/TestScriptOrders.h"
#include "shell/VView.h"
#include "views/MapDrawWnd.h"

namespace {

// Pairs a script's order name with the menu command it sends.
struct SMenuName {
    const char* name;
    UINT command;
};

// The names Give accepts; CommandOf returns 0 for any other name.
constexpr SMenuName kMenuNames[] = {
    {"land", mercavo_ids::kAcquireLand},
    {"employees", mercavo_ids::kRecruitEmployees},
    {"management", mercavo_ids::kRecruitManagement},
    {"stock", mercavo_ids::kPurchaseStock},
    {"advertising", mercavo_ids::kAdvertising},
    {"loan", mercavo_ids::kLoan},
    {"construction", mercavo_ids::kConstruction},
};

// The campaign a person types when the script names no amount: one a young
// company can pay.
constexpr int kDefaultCampaign = 10;

// Sent, so the dialog handles the click before the next step runs.
void Click(CWnd& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// Posted rather than sent: OK arrives through the dialog's own loop after the answer has set its
// fields.
void PressOk(CWnd& dialog) {
    dialog.PostMessage(WM_COMMAND, IDOK, 0);
}

}  // namespace

CTestScriptMenuOrders::CTestScriptMenuOrders(CMainFrame& frame, CVDoc& doc, int company,
                                             Note note)
    : m_frame(frame), m_doc(doc), m_company(company), m_note(std::move(note)) {}

// Clears the shared pointer only while it still points here, so another object's activation is
// left alone.
CTestScriptMenuOrders::~CTestScriptMenuOrders() {
    if (Active() == this) Active() = nullptr;
}

// One pointer shared by every instance; Give sets it only for the span of one GiveOne.
CTestScriptMenuOrders*& CTestScriptMenuOrders::Active() {
    static CTestScriptMenuOrders* active = nullptr;
    return active;
}

UINT CTestScriptMenuOrders::CommandOf(const std::string& name) {
    for (const SMenuName& n : kMenuNames)
        if (name == n.name) return n.command;
    return 0;
}

// Items are separated by whitespace and each is split into a name and an amount. An unknown name
// is noted and skipped without ending the list. Active is reset after each item, so a dialog shown
// outside a command gets no scripted answer.
void CTestScriptMenuOrders::Give(const std::string& list) {
    std::istringstream items(list);
    for (std::string item; items >> item;) {
        // An order may end this company's game (a bank's recall).
        if (!m_doc.GetEnterprise(m_company)) return;
        const auto [name, amount] = CTestScriptOrders::SplitItem(item);
        if (CommandOf(name) == 0) {
            m_note("unknown menu order " + name);
            continue;
        }
        Active() = this;
        const bool given = GiveOne(name, amount);
        Active() = nullptr;
        m_note(given ? "menu order " + name : "menu order " + name + " not given");
    }
}

// Resets the per-order state, -1 meaning none chosen, so an earlier order's director or site never
// counts for this one.
bool CTestScriptMenuOrders::GiveOne(const std::string& name, int amount) {
    m_amount = amount;
    m_director = -1;
    m_structure = -1;
    m_site = CCellPoint(-1, -1);
    const UINT command = CommandOf(name);
    if (!RunCommand(command, name)) return false;
    if (command == mercavo_ids::kConstruction && !PickSite()) return false;
    // With one director no dialog asks: he takes the order.
    const CEnterprise* company = m_doc.GetEnterprise(m_company);
    // Example: "land" for a company with one director and no person dialog leaves m_director at
    // -1, so it is taken from GetDirectorIndex(0).
    if (m_director < 0 && company && company->GetDirectorCount() == 1)
        m_director = company->GetDirectorIndex(0);
    const CPersonData* director = m_doc.GetDirector(m_director);
    return director && director->HasTask() && director->GetEmployer() == m_company;
}

// Only an entry the rules handle and disable is refused; one they do not handle is still sent.
bool CTestScriptMenuOrders::RunCommand(UINT id, const std::string& name) {
    // A greyed entry takes no click.
    const SCommandUi ui = CCommandRules::Evaluate(id, m_frame.CollectCommandState());
    if (ui.handled && !ui.enabled) {
        m_note("menu entry greyed: " + name);
        return false;
    }
    m_frame.SendMessage(WM_COMMAND, id, 0);
    return true;
}

// ---------------------------------------------------------------- the map

CCellPoint CTestScriptMenuOrders::BuildableCell(int structureType) {
    CMapDoc& map = m_doc.GetMap();
    const int area = m_frame.GetShownArea();
    const CBD* type = map.GetStructureType(structureType);
    int width = 0, height = 0;
    if (type) type->GetSize(width, height);
    if (width != 1 || height != 1 || area < 0 || area >= map.GetAreaCount())
        return CCellPoint(-1, -1);
    const CMapData& data = map.GetArea(area);
    for (int y = 0; y < data.GetHeight(); ++y)
        for (int x = 0; x < data.GetWidth(); ++x)
            if (map.IsRectBuildable(area, x, y, x, y, m_company, 0)) return CCellPoint(x, y);
    return CCellPoint(-1, -1);
}

bool CTestScriptMenuOrders::PickSite() {
    // Without a site the structure dialog was cancelled (and said why).
    if (m_site.x < 0) return false;
    CTarvoApp* app = CTarvoApp::Get();
    CVView* view = app ? app->GetMainView() : nullptr;
    if (!view || m_frame.GetMapMode() != CCommandRules::kMapConstruction) {
        m_note("no construction pick");
        return false;
    }
    // Shift and an arrow put the cursor at the map's centre, and the map
    // takes the keys.
    m_frame.SendMessage(WM_COMMAND, mercavo_ids::kCursorToCentre, 0);
    CMapDrawWnd& map = view->GetMapDrawWnd();
    const CMapGeometry geometry = map.GetGeometry();
    const int columns = geometry.GetViewColumns(), rows = geometry.GetViewRows();
    const CCellPoint from = geometry.MapToView(map.GetCursorCell().x, map.GetCursorCell().y);
    const CCellPoint to = geometry.MapToView(m_site.x, m_site.y);
    if (columns <= 0 || rows <= 0) return false;
    // The arrows move the cursor through the view grid, wrapping at its
    // edges: right and down reach every cell.
    for (int i = 0; i < ((to.x - from.x) % columns + columns) % columns; ++i)
        map.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    for (int i = 0; i < ((to.y - from.y) % rows + rows) % rows; ++i)
        map.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    // Arrival is checked on the map's own cursor, since the key handling may not match the
    // geometry's wrap.
    if (map.GetCursorCell() != m_site) {
        const CCellPoint at = map.GetCursorCell();
        m_note("the cursor did not reach the site: it stands at " + std::to_string(at.x) + "," +
               std::to_string(at.y) + ", the site is " + std::to_string(m_site.x) + "," +
               std::to_string(m_site.y) + ", from view " + std::to_string(from.x) + "," +
               std::to_string(from.y));
        return false;
    }
    map.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    return true;
}

// ---------------------------------------------------------------- dialogs

bool CTestScriptMenuOrders::AnswerDialog(CDialog& dialog) {
    CTestScriptMenuOrders* orders = Active();
    if (!orders) return false;
    if (auto* person = dynamic_cast<CInputPersonDlg*>(&dialog)) {
        orders->AnswerPerson(*person);
    } else if (auto* buy = dynamic_cast<CDlgConfirmBuyMap*>(&dialog)) {
        orders->AnswerBuyMap(*buy);
    } else if (auto* campaign = dynamic_cast<CInputPublicityCampaignDlg*>(&dialog)) {
        orders->AnswerCampaign(*campaign);
    } else if (auto* structure = dynamic_cast<CDlgInputStructure*>(&dialog)) {
        orders->AnswerStructure(*structure);
    } else {
        return false;
    }
    return true;
}

// Checks only rows that carry an entry and notes each offered director not employed by this
// company.
void CTestScriptMenuOrders::CheckOfferedDirectors(CInputPersonDlg& dialog) {
    for (int row = 0; row < dialog.GetRowCount(); ++row) {
        if (!dialog.GetEntry(row)) continue;
        const CPersonData* person = m_doc.GetDirector(dialog.GetItemId(row));
        if (!person || person->GetEmployer() != m_company)
            m_note("a director of another company offered: " +
                   std::to_string(dialog.GetItemId(row)));
    }
}

// The stock company: another company whose shares are on offer, else the
// own one; a director: the first one free.
void CTestScriptMenuOrders::AnswerPerson(CInputPersonDlg& dialog) {
    CheckOfferedDirectors(dialog);
    int chosen = -1;
    const bool stockList = dialog.GetOutsideKind() == CInputPersonDlg::kStockPurchase &&
                           dialog.GetSelectableCount() > 0 && !dialog.GetEntry(0);
    for (int row = 0; row < dialog.GetRowCount() && chosen < 0; ++row) {
        if (!dialog.IsRowSelectable(row)) continue;
        if (stockList ? dialog.GetItemId(row) != m_company : dialog.GetEntry(row) != nullptr)
            chosen = row;
    }
    if (chosen < 0 && stockList)
        for (int row = 0; row < dialog.GetRowCount() && chosen < 0; ++row)
            if (dialog.IsRowSelectable(row)) chosen = row;
    if (chosen < 0) {
        dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
        return;
    }
    dialog.SelectRow(chosen, true);
    if (dialog.GetEntry(chosen)) m_director = dialog.GetItemId(chosen);
    PressOk(dialog);
}

// The amount entrusted to the director, as the dialog proposes; a named
// amount typed in as the limit.
void CTestScriptMenuOrders::AnswerBuyMap(CDlgConfirmBuyMap& dialog) {
    // A negative amount keeps the dialog's proposal. Otherwise the box is set unchecked and its
    // click sent so the dialog reacts before the limit is typed.
    if (m_amount >= 0) {
        dialog.CheckDlgButton(order_ids::kEntrust, BST_UNCHECKED);
        Click(dialog, order_ids::kEntrust);
        dialog.SetDlgItemText(order_ids::kLimitEdit, std::to_string(m_amount));
    }
    PressOk(dialog);
}

// The displayed area's campaign.
void CTestScriptMenuOrders::AnswerCampaign(CInputPublicityCampaignDlg& dialog) {
    // Example: no amount and a limit of 4 give clamp(10,1,4) = 4; a limit of 0 is raised to 1, so
    // the cost is 1.
    const int cost = std::clamp(m_amount >= 0 ? m_amount : kDefaultCampaign, 1,
                                std::max(1, dialog.GetLimit()));
    dialog.CheckRadioButton(order_ids::kAllAreas, order_ids::kShownArea, order_ids::kShownArea);
    dialog.SetDlgItemText(order_ids::kCampaignCost, std::to_string(cost));
    PressOk(dialog);
}

// The first buildable structure of one cell that has a site the company
// may build on in the shown area.
void CTestScriptMenuOrders::AnswerStructure(CDlgInputStructure& dialog) {
    for (int i = 0; i < dialog.GetEntryCount(); ++i) {
        const CDlgInputStructure::SEntry entry = dialog.GetEntry(i);
        if (!entry.buildable) continue;
        const CCellPoint site = BuildableCell(entry.structureType);
        if (site.x < 0) continue;
        m_structure = entry.structureType;
        m_site = site;
        dialog.SelectEntry(i);
        PressOk(dialog);
        return;
    }
    m_note("no structure with a site");
    dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
}
