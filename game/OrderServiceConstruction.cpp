// Construction and demolition by a company's own director, and the start of
// a construction contract another company's director builds.

#include <algorithm>
#include <cstdint>

#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/OrderType.h"
#include "model/PersonData.h"
#include "model/Saturate.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {
// Work grows with the type's price step, e.g. price step 4 gives 4 × 300 = 1200 work.
constexpr int kWorkPerFigure = 300;
// A demolition has fixed figures: 150 work and a cost of 10, whatever stands there.
constexpr int kDemolitionWork = 150;
constexpr int kDemolitionCost = 10;
constexpr double kPause = 500;

// What a structure type takes to build: the director's work, the staff it
// keeps at work and its cost.
struct SBuild {
    // Null when the structure type is unknown; width and height default to 1, so the first corner
    // then equals the given cell.
    const CBD* type = nullptr;
    int work = 0, staff = 0, cost = 0, width = 1, height = 1;
};

// A construction puts staff to work, a demolition frees it again; never more
// at work than the company employs (a saved game refuses that).
void MoveStaffToWork(CEnterprise& company, int staff) {
    // Computed in 64 bits so a large staff figure cannot overflow, then capped at the employee
    // count; e.g. 50 at work, staff −20 and 60 employees gives 70, cut to 60.
    int64_t atWork = int64_t{company.GetEmployeesAtWork()} - staff;
    company.SetEmployeesAtWork(ClampToInt(std::min<int64_t>(atWork, company.GetEmployees())));
}

SBuild BuildFigures(const CBD* type) {
    SBuild b;
    b.type = type;
    // An unknown type gives zero work, staff and cost.
    if (!type) return b;
    b.work = ClampToInt(int64_t{type->GetPriceStep()} * kWorkPerFigure);
    b.staff = type->GetValueFigure();
    b.cost = type->GetBasePrice();
    type->GetSize(b.width, b.height);
    return b;
}
}  // namespace

void COrderService::IssueConstruction(int director, int area, CCellPoint cell, int structureType,
                                      int send) {
    if (ShouldRecord(send)) {
        // The host keeps it only when the builder's company is played here.
        const CPersonData* person = Director(director);
        // The host keeps the record only when the builder's employer is played on this machine;
        // the order is applied here either way.
        bool local = person && m_doc.IsLocallyPlayed(person->GetEmployer());
        RouteDirectorOrder(
            BuildRecord(eORDER_CONSTRUCTION, {director}, {area}, {cell}, {structureType}), director,
            local);
    }
    ApplyConstruction(director, area, cell, structureType);
}

void COrderService::ApplyConstruction(int director, int area, CCellPoint cell, int structureType) {
    CPersonData* person = Director(director);
    if (!person || !IsCell(area, cell)) return;
    CMapDoc& map = m_doc.GetMap();
    SBuild b;
    if (structureType >= 0) {
        b = BuildFigures(map.GetStructureType(structureType));
        if (!b.type) return;
    } else {
        // A demolition takes down what stands on the cell.
        b = BuildFigures(map.GetCellStructureType(area, cell.x, cell.y, 0));
        b.work = kDemolitionWork;
        b.staff = -b.staff;
        b.cost = kDemolitionCost;
        if (b.type)
            map.RemoveHousePopulation(area, map.GetCellStructureNo(area, cell.x, cell.y, 0) - 1);
    }
    // The top-left corner, e.g. cell (10, 8) with a 3×2 structure gives (8, 7).
    CCellPoint first(cell.x - b.width + 1, cell.y - b.height + 1);

    person->AssignTask(CPersonData::eTASK_CONSTRUCTION, b.work);
    person->SetTaskArea(area);
    person->SetTaskTarget(cell.x, cell.y);
    // Params 0–2 keep the type (negative for a demolition), width and height with the task.
    person->SetTaskParam(0, structureType);
    person->SetTaskParam(1, b.width);
    person->SetTaskParam(2, b.height);
    // A director without an employer still gets the task, but no cost, log line or staff change
    // follows.
    CEnterprise* company = EmployerOf(director);
    if (company) PayCost(*company, b.cost);

    IFrameService& frame = Services::Frame();
    m_doc.SelectArea(area);
    frame.MarkCellRect(first.x, first.y, cell.x, cell.y, IFrameService::kCellBlinkMs);
    if (company)
        Log(*company, FormatText("  The company started the construction in %s.",
                                 m_doc.GetAreaName(area).c_str()));
    Wait(kPause, 0, 0);
    // Only the picture: the structure itself stands when the work is done.
    if (structureType >= 0)
        frame.PaintStructurePreview(area, first.x, first.y, cell.x, cell.y, structureType);
    frame.RebuildMap();
    if (company) {
        MoveStaffToWork(*company, b.staff);
        // Only a construction turns land into building, by the structure's width × height.
        if (structureType >= 0) company->ConvertLandToBuilding(area, b.width * b.height);
    }
    Wait(kPause, 0, 0);
    frame.FlushChangedCells(1);
    Finish();
}

void COrderService::StartContractConstruction(int director, int area, CCellPoint cell,
                                              int structureType, int price) {
    CPersonData* person = Director(director);
    CEnterprise* contractor = EmployerOf(director);
    SBuild b = BuildFigures(m_doc.GetMap().GetStructureType(structureType));
    // Both corners must lie on the map, or nothing is started.
    if (!person || !contractor || !b.type || !IsCell(area, cell)) return;
    CCellPoint first(cell.x - b.width + 1, cell.y - b.height + 1);
    if (!IsCell(area, first)) return;
    int owner = m_doc.GetCellOwner(area, cell.x, cell.y);
    // Cell owners are stored 1-based, 0 meaning no owner.
    CEnterprise* client = owner > 0 ? Company(owner - 1) : nullptr;
    // Integer division, so an odd price leaves the larger part in task param 1, e.g. price 101
    // gives half 50 and 51 kept with the task.
    int half = price / 2;
    bool network = m_doc.IsNetworkGame();
    int month = m_doc.GetMonth();

    person->AssignTask(CPersonData::eTASK_CONTRACT_CONSTRUCTION, b.work);
    person->SetTaskArea(area);
    person->SetTaskTarget(cell.x, cell.y);
    person->SetTaskParam(0, structureType);
    person->SetTaskParam(1, price - half);
    // The contractor's profit is half minus the base cost, e.g. price 1000 and cost 300 give 500
    // in sales and 200 profit; the 64-bit sum is clamped to int.
    int earned = ClampToInt(int64_t{half} - b.cost);
    contractor->AddFunds(earned);
    contractor->AddMonthlySales(month, half);
    contractor->AddMonthlyProfit(month, earned);
    int c = contractor->GetNumber();
    if (network) {
        m_doc.SendPersonState(*person, ePERSON_RECORD);
        m_doc.SendCompanyState(c, eCOMPANY_FUNDS_AND_DEBT);
        m_doc.SendCompanyState(c, eCOMPANY_MONTHLY_SERIES);
    }
    if (client) {
        // The client is charged the full price, unlike the contractor, who is credited only half.
        PayCost(*client, price);
        if (network) {
            m_doc.SendCompanyState(client->GetNumber(), eCOMPANY_FUNDS_AND_DEBT);
            m_doc.SendCompanyState(client->GetNumber(), eCOMPANY_MONTHLY_SERIES);
        }
    }
    // The payload lists the area, both corners, the client number (−1 for none), the contractor,
    // the type, the price and the half.
    m_doc.BroadcastAction({2, 44, -1,
                           {area, first.x, first.y, cell.x, cell.y,
                            client ? client->GetNumber() : -1, c, structureType, price, half}});

    // Without a client the lot counts as the contractor's own: its area count rises, the area's
    // investments are diluted by the type's land value, and a history entry is added.
    if (!client) {
        contractor->IncAreaCount(area);
        m_doc.DiluteAreaInvestments(area, b.type->GetLandValue());
        CHistory entry;
        entry.SetConstructionOutsourced(area, structureType);
        contractor->GetHistory().push_back(std::move(entry));
        Services::Frame().RefreshAreaButton(area);
        if (network) {
            m_doc.SendCompanyState(c, eCOMPANY_MONTHLY_TABLE);
            m_doc.SendCompanyState(c, eCOMPANY_AREA_RECORDS);
            if (CPersonData* governor = m_doc.GetAreaGovernor(area))
                m_doc.SendPersonState(*governor, ePERSON_RECORD);
            Services::Frame().SendRedrawListItem(area);
        }
    } else {
        // A client's staff and land change instead of the contractor's.
        MoveStaffToWork(*client, b.staff);
        client->ConvertLandToBuilding(area, b.width * b.height);
        if (network) {
            m_doc.SendCompanyState(client->GetNumber(), eCOMPANY_STAFF_FIGURES);
            m_doc.SendCompanyState(client->GetNumber(), eCOMPANY_AREA_RECORDS);
        }
    }
    Finish();
    if (network) m_doc.SendRefreshInfo();
    // Called after Finish; its result is not used.
    if (client) client->IsLotPlannedForConstruction(director, area, cell.x, cell.y);
}
