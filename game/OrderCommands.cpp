// Choosing the acting director, and the menu commands of the company's
// staff, money and stock.

#include "game/OrderCommands.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/PersonData.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/services/OrderReportService.h"
#include "model/services/Services.h"

namespace {
// A prompt of SelectDirector: the text the person dialog shows and the value handed to it as
// dialogValue. The table below is indexed by the header's kPrompt constants, so the order of its
// entries must follow them.
struct SPrompt {
    const char* text;
    int dialogValue;
};
// Twelve entries, kPromptLand (0) through kPromptAbandon (11). SelectDirectorExcept turns away any
// prompt outside this range, and an entry inserted in the middle would shift every later prompt
// onto the wrong text.
constexpr SPrompt kPrompts[] = {
    {"Select land purchasing director.", 2},
    {"Select designated land purchasing director.", 4},
    {"Select human resources director.", 9},
    {"Select head hunting director.", 2},
    {"Select head hunting director to recruit employees from other companies.", 4},
    {"Select loan application director.", 4},
    {"Select advertising director.", 8},
    {"Select investing director.", 1},
    {"Select construction director.", 16},
    {"Select stock purchasing director.", 6},
    {"Select team temporary manager.", 1},
    {"Select operations cancelling director.", 0},
};
// A mode of SelectDirectorOrOutside: the caption and prompt of the dialog, whether the company's
// directors are listed, and whether the caller's outside ids are listed.
struct SOutsideMode {
    const char* caption;
    const char* prompt;
    bool directors;
    bool outside;
};
// Indexed by the header's kMode constants. Construction and reinforcement list both kinds of
// entry. The stock-company choice lists only the outside ids, which are companies. Demolition
// lists only directors, so any outside ids a demolition passes are dropped.
constexpr SOutsideMode kOutsideModes[] = {
    {"Construction", "Select construction director or outsource contract.", true, true},
    {"Purchase Stock-Company Name", "Select stock-company name.", false, true},
    {"Reinforce Building-Select Director", "Select building reinforcement director.", true,
     true},
    {"Demolition-Select Director", "Select demolition director.", true, false},
};
// Task kinds a director cannot be taken off: a construction, own or
// contracted.
constexpr int kTaskConstruction = 6;
constexpr int kTaskContract = 7;
}  // namespace

// ---------------------------------------------------------------- helpers

int COrderCommands::OwnIndex() {
    // Gives the company index only when the document has an enterprise for it, so that every
    // caller can read -1 as no company played here.
    const int company = m_doc.GetOwnCompanyIndex();
    return m_doc.GetEnterprise(company) ? company : -1;
}

// Passes OwnIndex's -1 straight on to GetEnterprise; each command tests the result for null before
// using it.
CEnterprise* COrderCommands::Own() {
    return m_doc.GetEnterprise(OwnIndex());
}

// DoAbandonProject passes -1 here when nobody was chosen, and it ends on a null result.
CPersonData* COrderCommands::Person(int person) {
    return m_doc.GetDirector(person);
}

// Range-checks the area reported by the frame against the map's area count. A negative or stale
// value becomes -1, so every later GetArea call receives a valid index.
int COrderCommands::ViewArea() {
    int area = Services::Frame().GetShownArea();
    return area >= 0 && area < m_doc.GetMap().GetAreaCount() ? area : -1;
}

// An unknown person yields an empty name, so a confirmation text can still be built around it.
std::string COrderCommands::PersonName(int person) {
    const CPersonData* p = m_doc.GetDirector(person);
    return p ? p->GetName() : "";
}

bool COrderCommands::HasFreeDirector(const CEnterprise& company) {
    return company.CountFreeDirectors() > 0;
}

// Wraps the single line in an order report for the company and the person and returns the report
// service's answer. The commands issue an order only after this call, or one of the service's Ask
// calls, has returned true.
bool COrderCommands::Confirm(int company, int person, const std::string& line) {
    SOrderReport report;
    report.company = company;
    report.person = person;
    report.lines = {line};
    return Services::Report().ConfirmOrder(report);
}

// ---------------------------------------------------------------- directors

void COrderCommands::AddDirectorEntries(SPersonDialog& dialog, const CEnterprise& company,
                                        bool busy, const std::set<int>& refused) {
    // Each existing director slot gets one entry, and empty slots are skipped. Every director is
    // listed with his task name, even one who cannot be selected, so the player sees the whole
    // staff.
    for (int i = 0; i < company.GetDirectorCount(); ++i) {
        const CPersonData* director = company.GetDirector(i);
        if (!director) continue;
        const int person = company.GetDirectorIndex(i);
        const bool hasTask = director->GetTaskKind() != 0;
        SPersonDialog::SEntry entry;
        entry.id = person;
        // For an ordinary order (busy false), only directors without a task are selectable. For
        // abandoning (busy true), only those with a task are. A refused director is never
        // selectable. For example, a director with task kind 3 is selectable only when busy is
        // true.
        entry.selectable = (busy ? hasTask : !hasTask) && !refused.count(person) ? 1 : 0;
        entry.task = CPersonData::GetTaskName(director->GetTaskKind());
        dialog.entries.push_back(entry);
    }
}

// Accepts the answer only when an entry with the same id and the same outside flag exists and was
// offered: an outside entry needs unavailable 0, a director entry needs a nonzero selectable. A
// company index and a person index can be equal, and the flag keeps them apart. The first matching
// entry decides.
int COrderCommands::CheckedChoice(const SPersonDialog& dialog, int id, bool outside) {
    for (const SPersonDialog::SEntry& entry : dialog.entries) {
        if (entry.id != id || entry.outside != outside) continue;
        bool available = outside ? entry.unavailable == 0 : entry.selectable != 0;
        return available ? id : -1;
    }
    return -1;
}

int COrderCommands::SelectDirector(int company, int prompt, int value) {
    return SelectDirectorExcept(company, prompt, value, {});
}

int COrderCommands::SelectDirectorExcept(int company, int prompt, int value,
                                         const std::set<int>& refused) {
    const CEnterprise* c = m_doc.GetEnterprise(company);
    // The prompt indexes kPrompts, so an out-of-range value ends the choice before the table is
    // read.
    if (!c || prompt < 0 || prompt >= static_cast<int>(std::size(kPrompts))) return -1;
    // Abandoning looks for a busy director, so the free-director count gates only the other
    // prompts.
    const bool abandoning = prompt == kPromptAbandon;
    if (!abandoning && c->CountFreeDirectors() <= 0) return -1;
    SPersonDialog dialog;
    dialog.company = company;
    dialog.dialogValue = kPrompts[prompt].dialogValue;
    dialog.prompt = kPrompts[prompt].text;
    dialog.extraValue = value;
    AddDirectorEntries(dialog, *c, abandoning, refused);
    // Nobody left to choose: the dialog would offer nothing.
    if (std::none_of(dialog.entries.begin(), dialog.entries.end(),
                     [](const SPersonDialog::SEntry& e) { return e.selectable != 0; }))
        return -1;
    // The dialog's answer is checked again against the entries, so an id that was never offered
    // comes back as -1.
    SPersonAnswer answer = Services::Dialogs().SelectPerson(dialog);
    return answer.ok ? CheckedChoice(dialog, answer.id, answer.outside) : -1;
}

// Sets outside to false first, so that every -1 return leaves the caller reading false.
int COrderCommands::SelectDirectorOrOutside(int company, int dialogValue,
                                            const std::vector<int>& ids,
                                            const std::vector<int>& unavailable, bool& outside,
                                            int mode, int value) {
    outside = false;
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c || mode < 0 || mode >= static_cast<int>(std::size(kOutsideModes))) return -1;
    const SOutsideMode& m = kOutsideModes[mode];
    SPersonDialog dialog;
    dialog.company = company;
    dialog.dialogValue = dialogValue;
    dialog.caption = m.caption;
    dialog.prompt = m.prompt;
    // Only the stock-company mode sets listFlag.
    dialog.listFlag = mode == kModeStockCompany ? 1 : 0;
    dialog.mode = mode;
    dialog.extraValue = value;
    if (m.directors) AddDirectorEntries(dialog, *c, false, {});
    if (m.outside) {
        // When unavailable is shorter than ids, the entries without a value count as available
        // (0).
        for (size_t i = 0; i < ids.size(); ++i) {
            SPersonDialog::SEntry entry;
            entry.id = ids[i];
            entry.outside = true;
            entry.unavailable = i < unavailable.size() ? unavailable[i] : 0;
            dialog.entries.push_back(entry);
        }
    }
    SPersonAnswer answer = Services::Dialogs().SelectPerson(dialog);
    if (!answer.ok) return -1;
    int id = CheckedChoice(dialog, answer.id, answer.outside);
    // outside is changed only for an accepted choice, so it stays false whenever the result is -1.
    if (id >= 0) outside = answer.outside;
    return id;
}

// Lists the directors of every company except the one played here, each with its current task. The
// answer is checked against this list the same way as any other person dialog.
int COrderCommands::SelectHeadhuntingTarget() {
    const int own = OwnIndex();
    SPersonDialog dialog;
    dialog.company = own;
    dialog.caption = "Character selection";
    dialog.prompt = "Select desired personnel.";
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        if (c == own) continue;
        const CEnterprise& company = *m_doc.GetEnterprise(c);
        for (int i = 0; i < company.GetDirectorCount(); ++i) {
            const CPersonData* director = company.GetDirector(i);
            if (!director) continue;
            SPersonDialog::SEntry entry;
            entry.id = company.GetDirectorIndex(i);
            entry.task = CPersonData::GetTaskName(director->GetTaskKind());
            entry.displayFlag = 1;
            dialog.entries.push_back(entry);
        }
    }
    SPersonAnswer answer = Services::Dialogs().SelectPerson(dialog);
    return answer.ok ? CheckedChoice(dialog, answer.id, answer.outside) : -1;
}

// Counts a sole director even when he is busy. This matches ChooseDirector, which returns a sole
// director without looking at his task.
bool COrderCommands::CanChooseDirector(const CEnterprise& company) {
    return company.GetDirectorCount() == 1 || HasFreeDirector(company);
}

// No dialog appears for a single director. A company with three directors gets SelectDirector by
// its number, and that dialog offers only the free ones.
int COrderCommands::ChooseDirector(CEnterprise& company, int prompt) {
    if (company.GetDirectorCount() <= 0) return -1;
    if (company.GetDirectorCount() == 1) return company.GetDirectorIndex(0);
    return SelectDirector(company.GetNumber(), prompt, 0);
}

// ---------------------------------------------------------------- menu commands

void COrderCommands::DoAcquireLand() {
    // Needs a company and an area shown. The chosen director acquires land in the area the map
    // shows; the value entered in the purchase dialog goes into the order as it is, with the cell
    // left at (-1, -1).
    CEnterprise* company = Own();
    const int area = ViewArea();
    if (!company || area < 0) return;
    const int director = ChooseDirector(*company, kPromptLand);
    if (director < 0) return;
    SBuyMapDialog dialog;
    dialog.director = director;
    dialog.text = PersonName(director) + " will acquire " + m_doc.GetAreaName(area) + ".";
    SDialogAnswer answer = Services::Dialogs().ConfirmBuyMap(dialog);
    if (!answer.ok) return;
    m_doc.GetOrders().IssueAcquireLand(director, area, answer.value, CCellPoint(-1, -1), 1);
}

// Serves the commands whose only detail is a one-line confirmation. It chooses the director, shows
// the line as his report, and returns him only when the player confirms. Any -1 ends the command
// without an order.
int COrderCommands::ConfirmedDirector(int prompt, const std::string& line) {
    CEnterprise* company = Own();
    if (!company) return -1;
    const int director = ChooseDirector(*company, prompt);
    if (director < 0 || !Confirm(company->GetNumber(), director, line)) return -1;
    return director;
}

void COrderCommands::DoRecruitEmployees() {
    // Nothing is issued unless ConfirmedDirector returned a director.
    const int director = ConfirmedDirector(kPromptEmployees, "I will recruit new employees.");
    if (director >= 0) m_doc.GetOrders().IssueRecruitEmployees(director, 1);
}

void COrderCommands::DoRecruitManagement() {
    const int director = ConfirmedDirector(kPromptManagement, "I will recruit upper management.");
    if (director >= 0) m_doc.GetOrders().IssueRecruitManagement(director, 1);
}

void COrderCommands::DoHeadhunting() {
    CEnterprise* company = Own();
    // Headhunting needs a free director of the company's own and at least one other company to
    // take from. The target is chosen first; the acting director is chosen second.
    if (!company || !HasFreeDirector(*company) || m_doc.CompanyCount() <= 1) return;
    const int target = SelectHeadhuntingTarget();
    if (target < 0) return;
    const int director = ChooseDirector(*company, kPromptHeadhunting);
    if (director < 0) return;
    // The confirmation names both the acting director and the target; declining ends the command
    // after both choices were made.
    if (!Services::OrderReport().AskHeadhunt(company->GetNumber(), director, target)) return;
    m_doc.GetOrders().IssueHeadhunting(director, target, 1);
}

void COrderCommands::DoLoan() {
    const int director = ConfirmedDirector(kPromptLoan, "I will apply for a loan.");
    if (director >= 0) m_doc.GetOrders().IssueLoan(director, 1);
}

void COrderCommands::DoRepayLoan() {
    CEnterprise* company = Own();
    if (!company) return;
    // Repayment needs no director. The dialog shows the company's funds and debt, and the order
    // goes out under the company's number.
    SDialogAnswer answer = Services::Dialogs().InputDebt(company->GetFunds(), company->GetDebt());
    // Nothing to repay: a repayment below 1 would raise the debt.
    if (!answer.ok || answer.value <= 0) return;
    m_doc.GetOrders().IssueRepayLoan(company->GetNumber(), answer.value, 1, 1);
}

void COrderCommands::DoAdvertising() {
    CEnterprise* company = Own();
    const int viewArea = ViewArea();
    // A free director and positive funds are required before the dialog opens. With no area shown,
    // the dialog gets an empty area name, and only the all-cities choice can go on.
    if (!company || !HasFreeDirector(*company) || company->GetFunds() <= 0) return;
    SDialogAnswer answer = Services::Dialogs().InputPublicityCampaign(
        viewArea >= 0 ? m_doc.GetAreaName(viewArea) : "", company->GetFunds());
    if (!answer.ok) return;
    // The dialog's value picks all cities when it is nonzero, and its second value is the budget.
    // In the order, area -1 stands for all cities.
    const bool allCities = answer.value != 0;
    // One area needs an area shown.
    if (!allCities && viewArea < 0) return;
    const int budget = answer.second;
    const int director = ChooseDirector(*company, kPromptAdvertising);
    if (director < 0) return;
    const int area = allCities ? -1 : viewArea;
    const std::string areaText = allCities ? "all cities" : m_doc.GetAreaName(area);
    if (!Services::OrderReport().AskAdvertising(company->GetNumber(), director, areaText, budget))
        return;
    m_doc.GetOrders().IssueAdvertising(director, area, budget, 1);
}

void COrderCommands::DoPurchaseStock() {
    CEnterprise* company = Own();
    if (!company) return;
    const int own = company->GetNumber();
    // The list holds the company played here first and then every other company in index order;
    // unavailable is filled in the same order.
    std::vector<int> ids{own}, unavailable;
    for (int c = 0; c < m_doc.CompanyCount(); ++c)
        if (c != own) ids.push_back(c);
    for (int c : ids) {
        // Shares outside the companies' hands are what can be bought.
        int64_t outside =
            int64_t{m_doc.GetStockHolding(c, -1)} - m_doc.GetStockHolding(c, -2);
        unavailable.push_back(outside < 1 ? 1 : 0);
    }
    bool outside = false;
    // The stock-company mode lists only outside entries, so the id returned here is a company
    // index, not a director.
    const int stockCompany = SelectDirectorOrOutside(own, 0, ids, unavailable, outside,
                                                     kModeStockCompany, 0);
    if (stockCompany < 0) return;
    const int director = ChooseDirector(*company, kPromptStock);
    if (director < 0) return;
    if (!Services::OrderReport().AskPurchaseStock(own, director, stockCompany)) return;
    m_doc.GetOrders().IssuePurchaseStock(director, stockCompany, 1);
}

void COrderCommands::DoSellStock() {
    CEnterprise* company = Own();
    if (!company) return;
    const int own = company->GetNumber();
    // A sale needs no director. The dialog returns the company whose stock is sold and the
    // quantity.
    SDialogAnswer answer = Services::Dialogs().InputSaleStocks(own);
    if (!answer.ok) return;
    const int stockCompany = answer.value, quantity = answer.second;
    // Only shares the company holds can be sold.
    if (!m_doc.GetEnterprise(stockCompany) || quantity < 1 ||
        quantity > m_doc.GetStockHolding(stockCompany, own))
        return;
    // The product is formed in 64 bits before ClampToInt; for example, 3,000 × 1,000,000 =
    // 3,000,000,000 does not fit a 32-bit int.
    const int total = ClampToInt(int64_t{m_doc.GetStockPrice(stockCompany)} * quantity);
    if (!Services::OrderReport().AskSellStock(own, stockCompany, quantity, total)) return;
    m_doc.GetOrders().IssueSellStock(own, stockCompany, quantity, 1);
}

void COrderCommands::DoAdvice() {
    // Advice is shown only when a company is played here.
    if (OwnIndex() >= 0) Services::Report().ShowAdvice(OwnIndex());
}

void COrderCommands::DoAbandonProject() {
    CEnterprise* company = Own();
    if (!company) return;
    const int own = company->GetNumber();
    // Busy directors are those without the free status. With none, there is nothing to stop.
    const int busy = company->GetDirectorCount() - company->CountFreeDirectors();
    if (busy <= 0) return;
    // A director who cannot be stopped is not offered again, so that the
    // choice always comes to an end.
    std::set<int> refused;
    for (;;) {
        int director = -1;
        // With more than one busy director, the player chooses. With exactly one, the first
        // director with a task is taken without a dialog.
        if (busy > 1) {
            director = SelectDirectorExcept(own, kPromptAbandon, 0, refused);
        } else {
            for (int i = 0; i < company->GetDirectorCount() && director < 0; ++i)
                if (company->GetDirector(i) && company->GetDirector(i)->GetTaskKind() != 0)
                    director = company->GetDirectorIndex(i);
        }
        const CPersonData* person = Person(director);
        if (!person) return;
        // A construction or contract task is reported as unstoppable. A sole busy director leaves
        // nobody else to offer, so the command ends. Otherwise he is refused and the choice is
        // shown again.
        if (person->GetTaskKind() == kTaskConstruction || person->GetTaskKind() == kTaskContract) {
            Services::OrderReport().ShowCannotStopTask(own, director);
            if (busy <= 1) return;
            refused.insert(director);
            continue;
        }
        // Declining the stop ends the command; no other director is offered.
        if (Services::OrderReport().AskStopTask(own, director))
            m_doc.GetOrders().IssueAbandonProject(director, 1);
        return;
    }
}

void COrderCommands::DoLayoff() {
    CEnterprise* company = Own();
    if (!company) return;
    const int own = company->GetNumber();
    SDialogAnswer answer = Services::Dialogs().InputLayoff(own);
    if (!answer.ok) return;
    const int d = answer.value, count = answer.second;
    // The director value ranges from 0 to the director count inclusive. With 0, the count entered
    // must be at least 1.
    if (d < 0 || d > company->GetDirectorCount() || (d == 0 && count < 1)) return;
    if (!Services::OrderReport().AskLayoff(own, d, count)) return;
    m_doc.GetOrders().IssueLayoff(own, d, count, 1);
}

std::vector<CCellPoint> COrderCommands::PortfolioCells(int company, int area,
                                                       bool buildingsOnly) {
    std::vector<CCellPoint> cells;
    const CMapDoc& map = m_doc.GetMap();
    // An area outside the map yields an empty list, and so an empty dialog.
    if (area < 0 || area >= map.GetAreaCount()) return cells;
    const CMapData& data = map.GetArea(area);
    for (int y = 0; y < data.GetHeight(); ++y) {
        for (int x = 0; x < data.GetWidth(); ++x) {
            // Cell owners are stored as company + 1: company 2 matches owner 3. Only anchor cells
            // pass, so a structure covering several cells appears once.
            if (data.GetCellOwner(x, y) != company + 1 || !map.IsAnchorCell(area, x, y)) continue;
            // The building list drops bare cells and structures coded kMast.
            if (buildingsOnly && (!map.HasStructureAt(area, x, y) ||
                                  map.GetCellTypeCode(area, x, y, 0) == StructureCode::kMast))
                continue;
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

SPropertyDialog COrderCommands::PortfolioDialog(int company, int area, bool buildingsOnly) {
    SPropertyDialog dialog;
    // The list of buildings is for choosing one.
    dialog.selectMode = buildingsOnly ? 1 : 0;
    for (const CCellPoint& cell : PortfolioCells(company, area, buildingsOnly)) {
        CPropertyData row;
        row.SetFromLot(area, cell.x, cell.y);
        dialog.rows.push_back(row);
    }
    return dialog;
}

void COrderCommands::DoRealEstatePortfolio() {
    CEnterprise* company = Own();
    const int area = ViewArea();
    if (!company || area < 0) return;
    // The list is shown only when the company has land or buildings in the area. Its answer is not
    // used.
    if (company->GetAreaLand(area) <= 0 && company->GetAreaBuildings(area) <= 0) return;
    Services::Dialogs().ShowProperties(PortfolioDialog(company->GetNumber(), area, false));
}

void COrderCommands::DoInvestment() {
    CEnterprise* company = Own();
    const int area = ViewArea();
    if (!company || area < 0) return;
    SDialogAnswer answer = Services::Dialogs().InputInvestment(area);
    if (!answer.ok) return;
    const int kind = answer.value, amount = answer.second;
    // The kind is checked against kInvestmentKinds before a director is chosen. The amount goes on
    // to the confirmation and the order as it was entered.
    if (kind < 0 || kind >= CEnterprise::kInvestmentKinds) return;
    const int director = ChooseDirector(*company, kPromptInvestment);
    if (director < 0) return;
    if (!Services::OrderReport().AskInvestment(company->GetNumber(), director, area, kind, amount))
        return;
    m_doc.GetOrders().IssueInvestment(director, area, kind, amount, 1);
}

void COrderCommands::DoAreaPortfolio() {
    CEnterprise* company = Own();
    const int area = ViewArea();
    IFrameService& frame = Services::Frame();
    if (!company || area < 0) return;
    // With no buildings in the area, the pick ends with a beep.
    if (company->GetAreaBuildings(area) <= 0) {
        frame.EndMapPick(0);
        frame.Beep();
        return;
    }
    SPropertyAnswer answer =
        Services::Dialogs().ShowProperties(PortfolioDialog(company->GetNumber(), area, true));
    // A cancelled list or a negative cell ends the map pick.
    if (!answer.ok || answer.cell.x < 0 || answer.cell.y < 0) {
        frame.EndMapPick(0);
        return;
    }
    // The chosen cell goes through OnMapReinforceBuilding, which runs its own click checks against
    // the area shown. Choosing from this list therefore leads to the same order as clicking the
    // building.
    OnMapReinforceBuilding(answer.cell);
}
