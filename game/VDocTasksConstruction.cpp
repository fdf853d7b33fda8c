// Constructions finished by directors: a company's own buildings and
// demolitions, buildings put up under contract for another company, the
// reinforcement result on the map, and what the game's end settles of the
// constructions still under way and of the governor donations.

#include <algorithm>
#include <cstdint>

#include "game/VDoc.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {
// A code-71 site whose drawn site factor stays below this gets the partner
// type that follows it in the table.
constexpr int kSiteFactorThreshold = 195;
// Added to each of the area's effect values when a company is the first to open an office there.
constexpr int kFirstEntryValueGain = 100;
// Governor donations up to this much in the last 12 months count for
// nothing at the game's end.
constexpr int kDonationAllowance = 50;

// An inclusive rectangle: (x0, y0) is its smallest corner and (x1, y1) its largest.
struct SSite {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width = 1, height = 1;
};

// The site of a finished task: the target cell is its corner of largest x
// and y. False when it does not lie in the area's grid.
bool SiteOf(CMapData* record, int x, int y, int width, int height, SSite& site) {
    if (!record || width < 1 || height < 1) return false;
    // The target (10, 7) with size 3 × 2 gives the corners (8, 6) and (10, 7). Only those two
    // corners are checked against the grid.
    site = {x - width + 1, y - height + 1, x, y, width, height};
    return record->IsInGrid(site.x0, site.y0) && record->IsInGrid(site.x1, site.y1);
}

int TypeCode(const CBD* type) {
    // A null type gives code 0, which matches none of the structure codes tested in this file.
    return type ? type->GetTypeCode() : 0;
}
}  // namespace

// ---------------------------------------------------------------- shared steps

int CVDoc::ChooseBuiltStructure(int s, int area, int x, int y, int company) {
    // Only a two-part type can turn out different. Every other type is built as ordered.
    if (TypeCode(GetMap().GetStructureType(s)) != StructureCode::kTwoPart) return s;
    const int q = CalcSiteFactor(area, x, y, company);
    // The draw is Random(q × 3 / 2) + q / 2. For q = 150 that is 75 to 299, so only some draws
    // fall below the threshold. For q = 100 it is 50 to 199, so nearly all do.
    const int draw = Random(ClampToInt(int64_t{q} * 3 / 2)) + q / 2;
    if (draw >= kSiteFactorThreshold) return s;
    // Only the partner type that follows in the table can be built instead;
    // at the end of the table, or before a type of another kind, the site
    // gets what was ordered.
    const CBD* next = GetMap().GetStructureType(s + 1);
    return TypeCode(next) == StructureCode::kMistakenPart ? s + 1 : s;
}

void CVDoc::PlaceStructure(const CPersonData& director, int area, int x, int y, int structureType) {
    CMapDoc& map = GetMap();
    // The cell stores the type number plus one. 0 means no structure, which is what DemolishSite
    // writes.
    map.SetStructureAt(area, x, y, structureType + 1);
    map.RollCellLayer7(area, x, y, &director);
    map.ApplyStructureInfluence(area, x, y, structureType);
}

void CVDoc::DemolishSite(int area, int x, int y, int width, int height) {
    CMapDoc& map = GetMap();
    CMapData& record = map.GetArea(area);
    // The rectangle runs from the target corner back by width and height. The structure number and
    // layer 7 are zeroed in every cell, whether a structure stands there or not.
    for (int cy = y - height + 1; cy <= y; ++cy)
        for (int cx = x - width + 1; cx <= x; ++cx) {
            // Clearing through the map keeps its stadium lists right.
            if (map.HasStructureAt(area, cx, cy)) map.SetStructureAt(area, cx, cy, 0);
            record.SetStructureNo(cx, cy, 0);
            record.SetCellLayer7(cx, cy, 0);
        }
}

void CVDoc::SetOfficeLevel(CEnterprise& company, int area, int code, bool withHistory) {
    if (code == StructureCode::kHeadOffice) {
        // A head office sets the area level to 4 and makes this area the company's home.
        company.SetAreaLevel(area, 4);
        company.SetHomeArea(area);
    } else {
        // A branch office never takes a head office's area down.
        company.SetAreaLevel(area, std::max(company.GetAreaLevel(area), 3));
    }
    if (!withHistory) return;
    // Only SetOfficeLevel calls with withHistory set add an entered-market entry. The game-end
    // completion passes false.
    CHistory entry;
    entry.SetEnteredMarket(area);
    company.GetHistory().push_back(std::move(entry));
}

void CVDoc::RedrawSite(int area, int x0, int y0, int x1, int y1) {
    IFrameService& frame = Services::Frame();
    // Only the host sends the cells and asks the other machines to redraw. Every machine rebuilds
    // its own map.
    if (IsNetworkHost()) {
        SendSiteCells(area, x0, y0, x1, y1);
        frame.SendMapRectRedraw(area, x0, y0, x1, y1, 1, 1);
    }
    frame.RebuildMap();
    // Single cells are redrawn only when the area is the one on screen.
    if (frame.GetShownArea() != area) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) frame.DrawMapCell(x, y);
}

void CVDoc::SendSiteCells(int area, int x0, int y0, int x1, int y1) {
    const CMapData* record = GetArea(area);
    // This does nothing off the host or for an unknown area. On the host it sends the area state,
    // the structure layers of every cell in the rectangle, and the pair lists.
    if (!record || !IsNetworkHost()) return;
    std::vector<CCellPoint> cells;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cells.push_back({x, y});
    record->SendAreaState(-1, area);
    record->SendCellValues(-1, area, CMapData::kStructureLayersMask, cells);
    record->SendPairLists(-1, area);
}

// ---------------------------------------------------------------- the company's own construction

void CVDoc::CompleteConstruction(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    // A planned structure of -1 is a demolition. It takes its size from task parameters 1 and 2,
    // while a build takes the size of the type actually chosen.
    const int planned = director.GetTaskParam(0);
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    if (!company || !record) return FinishTask(director, 1);

    const bool demolition = planned == -1;
    int built = -1, width = director.GetTaskParam(1), height = director.GetTaskParam(2);
    const CBD* type = nullptr;
    if (!demolition) {
        // The built type can differ from the planned one for a two-part structure. Everything
        // below uses the built type.
        built = ChooseBuiltStructure(planned, area, x, y, c);
        type = GetMap().GetStructureType(built);
        if (!type) return FinishTask(director, 1);
        type->GetSize(width, height);
    }
    SSite site;
    if (!SiteOf(record, x, y, width, height, site)) return FinishTask(director, 1);
    const int code = TypeCode(type);
    const bool office = StructureCode::IsOfficeCode(code);
    // Counted before this company's own level changes.
    const bool firstEntry = office && CountStrongCompanies(area) == 0;

    // The action is broadcast before the map changes. built stays -1 for a demolition.
    BroadcastAction({2, 11, -1, {c, director.GetIndex(), area, x, y, width, height, built}});
    // The company's land in the area is recounted before the site is cleared or built on.
    company->RecountAreaLand(area);
    if (demolition) {
        DemolishSite(area, x, y, width, height);
    } else {
        PlaceStructure(director, area, x, y, built);
        company->AddBuildingEffects(area, built);
    }
    RedrawSite(area, site.x0, site.y0, site.x1, site.y1);

    // A demolition takes width × height off the building land: a 2 × 2 site passes -4.
    if (demolition) company->ConvertLandToBuilding(area, -width * height);
    if (office) {
        SetOfficeLevel(*company, area, code, true);
        if (firstEntry) {
            // On a first entry, the area gets g and every other area g / 2. For example, g = 40
            // gives +40 here and +20 elsewhere.
            const int g = RandomVary(40, 20);
            for (int a = 0; a < GetMap().GetAreaCount(); ++a)
                company->SetAreaGrade(
                    a, ClampToInt(int64_t{company->GetAreaGrade(a)} + (a == area ? g : g / 2)), 1);
            // Effect numbers run from 1 to kEffectCount inclusive, and each value rises by 100.
            for (int which = 1; which <= CEpMapData::kEffectCount; ++which)
                company->SetAreaValue(
                    which, area,
                    ClampToInt(int64_t{company->GetAreaValue(which, area)} + kFirstEntryValueGain));
        }
    }
    Wait(kTaskResultPause, 0, 0);
    // The task ends after the pause. The area records are sent after FinishTask.
    FinishTask(director, 1);
    if (IsNetworkHost()) SendCompanyState(c, eCOMPANY_AREA_RECORDS);
}

// Works out whether this was an office and a first entry, then shows the result. A built value
// below 0 means a demolition, with no type.
void CVDoc::ShowBuiltStructure(const CPersonData& director, int built) {
    const CBD* type = built >= 0 ? GetMap().GetStructureType(built) : nullptr;
    const bool office = StructureCode::IsOfficeCode(TypeCode(type));
    // Counted before this company's own level changes.
    const bool firstEntry = office && CountStrongCompanies(director.GetTaskArea()) == 0;
    // The planned structure is read from task parameter 0, so the name line appears when a
    // two-part order was completed.
    ApplyConstructionCompleted(director, built, director.GetTaskParam(0), office ? 1 : 0,
                               firstEntry ? 1 : 0);
}

// Display only: selects the area, blinks the site, shows the report to a local human player and
// writes the log lines. It changes no game data.
void CVDoc::ApplyConstructionCompleted(const CPersonData& director, int built, int planned,
                                       int office, int firstEntry) {
    const int c = director.GetEmployer();
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    const CBD* type = built >= 0 ? GetMap().GetStructureType(built) : nullptr;
    int width = director.GetTaskParam(1), height = director.GetTaskParam(2);
    if (type) type->GetSize(width, height);
    IFrameService& frame = Services::Frame();
    SelectArea(area);
    frame.MarkCellRect(x - width + 1, y - height + 1, x, y, IFrameService::kCellBlinkMs);
    Wait(kTaskResultPause, 0, 0);
    if (ReportsActivity(c) && IsLocallyPlayed(c))
        Services::Report().ShowConstructionCompleted(c, director.GetIndex(), built, planned);
    const std::string areaName = GetAreaName(area);
    if (CEnterprise* company = GetEnterprise(c)) company->BeginReport();
    const CBD* plannedType = planned >= 0 ? GetMap().GetStructureType(planned) : nullptr;
    // The built type's name is shown only when the order was a two-part type, since the result may
    // then differ from what was ordered.
    if (type && TypeCode(plannedType) == StructureCode::kTwoPart)
        frame.AddInfoMessage(FormatText("    %s construction completed.", type->GetName().c_str()));
    frame.AddInfoMessage(FormatText("  %s contruction completed.", areaName.c_str()));
    const CEnterprise* company = GetEnterprise(c);
    const std::string companyName = company ? company->GetName() : std::string();
    // The market-entry lines appear only for an office. A null built type means a demolition.
    if (!type)
        frame.AddInfoMessage("  Building demolished.");
    else if (office && firstEntry)
        frame.AddInfoMessage(
            FormatText("    %s first entered %s's market.", companyName.c_str(), areaName.c_str()));
    else if (office)
        frame.AddInfoMessage(
            FormatText("    %s entered %s's market.", companyName.c_str(), areaName.c_str()));
    LogProjectLine(director);
    Wait(kTaskResultPause, 0, 0);
    frame.FlushChangedCells(1);
    frame.RefreshAreaButton(area);
}

// ---------------------------------------------------------------- contracted construction

void CVDoc::CompleteContractConstruction(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* contractor = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    const int s = director.GetTaskParam(0);
    const int payment = director.GetTaskParam(1);
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    // Task parameter 0 is the ordered type, and parameter 1 the payment still due on completion.
    if (!contractor || !record || !record->IsInGrid(x, y) || !GetMap().GetStructureType(s))
        return FinishTask(director, 1);
    const int owner = record->GetCellOwner(x, y);
    // The cell owner is stored as the company number plus one, so 0 means no client.
    CEnterprise* client = owner > 0 ? GetEnterprise(owner - 1) : nullptr;
    // The site factor is computed for the client. Without a client, the ordered type is built as
    // is.
    const int built = client ? ChooseBuiltStructure(s, area, x, y, owner - 1) : s;
    // built is s, or s + 1 only when that type exists, so type is non-null here.
    const CBD* type = GetMap().GetStructureType(built);
    int width = 1, height = 1;
    type->GetSize(width, height);
    SSite site;
    if (!SiteOf(record, x, y, width, height, site)) return FinishTask(director, 1);

    BroadcastAction({2, 12, -1, {c, director.GetIndex(), area, x, y, built, payment}});
    PlaceStructure(director, area, x, y, built);
    RedrawSite(area, site.x0, site.y0, site.x1, site.y1);
    if (client) {
        client->AddBuildingEffects(area, built);
        if (StructureCode::IsOfficeCode(type->GetTypeCode())) {
            // A contracted office raises the client's level to at least 3. The client never gets a
            // head office's level 4 or a change of home area here.
            client->SetAreaLevel(area, std::max(client->GetAreaLevel(area), 3));
            Services::Frame().RefreshAreaButton(area);
            if (IsNetworkHost()) Services::Frame().SendRedrawListItem(area);
        }
    }
    const int month = GetMonth();
    // The remaining payment counts as funds, sales and profit for the current month.
    contractor->AddFunds(payment);
    contractor->AddMonthlySales(month, payment);
    contractor->AddMonthlyProfit(month, payment);
    FinishTask(director, 1);
    if (IsNetworkHost()) {
        if (client) SendCompanyState(client->GetNumber(), eCOMPANY_AREA_RECORDS);
        SendCompanyState(c, eCOMPANY_FUNDS_AND_DEBT);
        SendCompanyState(c, eCOMPANY_MONTHLY_SERIES);
    }
    // FinishTask cancels the contractor's plan. The client's plan for the same director is
    // cancelled here.
    if (client) client->CancelPlanAt(director.GetIndex(), 1);
}

void CVDoc::ApplyContractConstructionCompleted(const CPersonData& director, int built,
                                               int payment) {
    const int c = director.GetEmployer();
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    const CBD* type = GetMap().GetStructureType(built);
    int width = 1, height = 1;
    if (type) type->GetSize(width, height);
    IFrameService& frame = Services::Frame();
    SelectArea(area);
    frame.MarkCellRect(x - width + 1, y - height + 1, x, y, IFrameService::kCellBlinkMs);
    Wait(kTaskResultPause, 0, 0);
    LogLine(c, FormatText("  %s contruction completed.", GetAreaName(area).c_str()));
    // The built type's name is shown when it is either half of a two-part pair.
    if (type && (TypeCode(type) == StructureCode::kTwoPart ||
                 TypeCode(type) == StructureCode::kMistakenPart))
        frame.AddInfoMessage(FormatText("    %s contruction completed.", type->GetName().c_str()));
    frame.AddInfoMessage(FormatText("    Payment %d received.", payment));
    LogProjectLine(director);
    Wait(kTaskResultPause, 0, 0);
    frame.FlushChangedCells(1);
}

// Shows a new contract: it blinks the site, names the client and the developer, and shows the paid
// amount and the balance.
void CVDoc::ApplyContractSite(const SContractSite& site) {
    const CEnterprise* developer = GetEnterprise(site.developer);
    const CBD* type = GetMap().GetStructureType(site.structureType);
    CMapData* record = GetArea(site.area);
    // Nothing is shown when the developer, the type or the area does not resolve, or when the
    // rectangle leaves the grid or has its corners reversed.
    if (!developer || !type || !record || !record->IsInGrid(site.x0, site.y0) ||
        !record->IsInGrid(site.x1, site.y1) || site.x0 > site.x1 || site.y0 > site.y1)
        return;
    IFrameService& frame = Services::Frame();
    SelectArea(site.area);
    frame.MarkCellRect(site.x0, site.y0, site.x1, site.y1, IFrameService::kCellBlinkMs);
    Wait(kTaskResultPause, 0, 0);
    const std::string& area = record->GetName();
    if (const CEnterprise* client = GetEnterprise(site.client))
        frame.AddInfoMessage(FormatText("%s contracted %s to develop the %s %s",
                                        client->GetName().c_str(), developer->GetName().c_str(),
                                        area.c_str(), type->GetName().c_str()));
    else
        frame.AddInfoMessage(FormatText("%s will develop the %s %s.", developer->GetName().c_str(),
                                        area.c_str(), type->GetName().c_str()));
    frame.AddInfoMessage(FormatText("  Paid half of the construction price, %d.", site.paid));
    frame.AddInfoMessage(FormatText("  Outstanding balance of %d shall be paid upon completion.",
                                    ClampToInt(int64_t{site.price} - site.paid)));
    // The site shows the construction until the work is done.
    GetMap().MarkSiteRect(site.area, site.x0, site.y0, site.x1, site.y1);
    frame.RebuildMap();
    frame.FlushChangedCells(1);
}

// ---------------------------------------------------------------- reinforcement on the map

void CVDoc::ShowReinforcementResult(const CPersonData& director, int finished) {
    const int c = director.GetEmployer();
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    // Nothing is shown outside the grid, matching CompleteReinforcement, which broadcasts no
    // result there.
    if (!record || !record->IsInGrid(x, y)) return;
    CCellPoint anchor(x, y), first(x, y);
    GetMap().GetStructureExtent(area, x, y, anchor, first);
    IFrameService& frame = Services::Frame();
    SelectArea(area);
    frame.MarkCellRect(first.x, first.y, anchor.x, anchor.y, IFrameService::kCellBlinkMs);
    Wait(kTaskResultPause, 0, 0);
    // Only a human player on this machine sees a report. A stop is always reported; a normal end
    // only while activity reports are on.
    if (IsHumanPlayed(c) && IsLocallyPlayed(c)) {
        if (!finished)
            Services::Report().ShowReinforcementStopped(c, director.GetIndex());
        else if (IsActivityReportOn())
            Services::Report().ShowReinforcementEnded(c, director.GetIndex());
    }
    frame.FlushChangedCells(1);
}

// ---------------------------------------------------------------- game end

void CVDoc::CompletePendingConstructions() {
    // At the game's end, each construction still under way is completed at once. The ordered type
    // is placed without the two-part draw, without a first-entry bonus and without a history
    // entry.
    for (CEnterprise& company : m_game.companies) {
        for (int i = 0; i < company.GetDirectorCount(); ++i) {
            CPersonData* director = GetDirector(company.GetDirectorIndex(i));
            if (!director) continue;
            const int kind = director->GetTaskKind();
            if (kind != CPersonData::eTASK_CONSTRUCTION &&
                kind != CPersonData::eTASK_CONTRACT_CONSTRUCTION)
                continue;
            const int area = director->GetTaskArea();
            const int x = director->GetTaskTargetX(), y = director->GetTaskTargetY();
            const int s = director->GetTaskParam(0);
            CMapData* record = area >= 0 ? GetArea(area) : nullptr;
            if (!record) continue;
            const CBD* type = s >= 0 ? GetMap().GetStructureType(s) : nullptr;
            // Parameters 1 and 2 give the size only for a demolition. A build takes its size from
            // the type.
            int width = director->GetTaskParam(1), height = director->GetTaskParam(2);
            if (type) type->GetSize(width, height);
            SSite site;
            // Only an own construction can be a demolition (structure -1).
            const bool demolition = kind == CPersonData::eTASK_CONSTRUCTION && s == -1;
            // A task whose type is missing (other than a demolition) or whose site leaves the grid
            // is skipped and stays as it is.
            if ((!type && !demolition) || !SiteOf(record, x, y, width, height, site)) continue;
            // The owner is read before any placement, so a contract still finds its client.
            const int owner = record->GetCellOwner(x, y);
            if (!type) {
                DemolishSite(area, x, y, width, height);
                company.ConvertLandToBuilding(area, -width * height);
            } else {
                PlaceStructure(*director, area, x, y, s);
                // An office built under contract is the client's.
                CEnterprise* holder =
                    kind == CPersonData::eTASK_CONSTRUCTION ? &company : GetEnterprise(owner - 1);
                if (holder && StructureCode::IsOfficeCode(type->GetTypeCode()))
                    SetOfficeLevel(*holder, area, type->GetTypeCode(), false);
            }
            if (IsNetworkHost()) {
                SendSiteCells(area, site.x0, site.y0, site.x1, site.y1);
                SendCompanyState(company.GetNumber(), eCOMPANY_AREA_RECORDS);
            }
            // An own construction cancels only the company's plan and gets no payment.
            if (kind == CPersonData::eTASK_CONSTRUCTION) {
                company.CancelPlanAt(director->GetIndex(), 1);
                continue;
            }
            if (CEnterprise* client = GetEnterprise(owner - 1))
                client->CancelPlanAt(director->GetIndex(), 1);
            // For a contract, task parameter 1 is the payment. It is added to funds and to the
            // month's profit.
            const int payment = director->GetTaskParam(1);
            company.AddFunds(payment);
            company.AddMonthlyProfit(GetMonth(), payment);
            if (IsNetworkHost()) {
                SendCompanyState(company.GetNumber(), eCOMPANY_FUNDS_AND_DEBT);
                SendCompanyState(company.GetNumber(), eCOMPANY_MONTHLY_SERIES);
            }
        }
    }
}

// The game-end settlement of governor donations. In each area, donations above the allowance go
// into the area sum: 80 donated adds 30.
void CVDoc::SettleAreaFigures() {
    for (CEnterprise& company : m_game.companies) {
        bool changed = false;
        for (int area = 0; area < GetMap().GetAreaCount(); ++area) {
            const int donations = company.GetMonthlyFigure(3, area, -1);
            if (donations <= kDonationAllowance) continue;
            company.AddAreaSum(area, donations - kDonationAllowance);
            changed = true;
        }
        // The area records are sent only when at least one area changed for this company.
        if (changed && IsNetworkHost())
            SendCompanyState(company.GetNumber(), eCOMPANY_AREA_RECORDS);
    }
}
