/*
 * Answers the records' service calls from the judgment document. Per-company queries look up the
 * judge company, read its underlying record, and return 0 when the index names no company. Cell
 * queries first check the area and coordinates through AreaOf and give a neutral value outside.
 * Calls about play return fixed answers: false, 0, -1, nullptr, or true for local play. Calls that
 * report, send or change things do nothing.
 */
#include "judge/ArboDocService.h"

#include "judge/ArboDoc.h"
#include "model/BD.h"
#include "model/MapData.h"

namespace judge {

namespace {
// The area when the cell lies in it; nullptr otherwise.
const CMapData* AreaOf(CArboDoc& doc, int area, int x, int y) {
    // Both the area index and the cell position are checked, so callers never reach GetArea or a
    // cell outside its bounds.
    if (area < 0 || area >= doc.GetMap().GetAreaCount()) return nullptr;
    const CMapData& data = doc.GetMap().Map().GetArea(area);
    if (x < 0 || y < 0 || x >= data.GetWidth() || y >= data.GetHeight()) return nullptr;
    return &data;
}
}  // namespace

int CArboDocService::GetWaitTime() {
    return m_doc.GetWaitTime();
}

int CArboDocService::GetCurrentMonthIndex() {
    return m_doc.GetMonthIndex();
}

int CArboDocService::GetCompanyCount() {
    return m_doc.GetCompanyCount();
}

// The same two-step lookup as the getters below: judge company, then its record. Either missing
// gives 0.
int CArboDocService::GetAnnualIncome(int company) {
    const judge::CEnterprise* j = m_doc.GetCompany(company);
    const ::CEnterprise* c = j ? &j->Record() : nullptr;
    return c ? c->GetAnnualIncome() : 0;
}

int CArboDocService::GetFunds(int company) {
    const judge::CEnterprise* j = m_doc.GetCompany(company);
    const ::CEnterprise* c = j ? &j->Record() : nullptr;
    return c ? c->GetFunds() : 0;
}

int CArboDocService::GetDirectorCount(int company) {
    const judge::CEnterprise* j = m_doc.GetCompany(company);
    const ::CEnterprise* c = j ? &j->Record() : nullptr;
    return c ? c->GetDirectorCount() : 0;
}

int CArboDocService::GetTotalAreaGrade(int company) {
    const judge::CEnterprise* j = m_doc.GetCompany(company);
    const ::CEnterprise* c = j ? &j->Record() : nullptr;
    return c ? c->GetAreaGrade(-1) : 0;
}

bool CArboDocService::IsHumanPlayed(int company) {
    // Whether a company counts as human-played comes from the judge company's active flag, not
    // from the record.
    const judge::CEnterprise* c = m_doc.GetCompany(company);
    return c && c->IsActive();
}

int CArboDocService::GetStockPrice(int company) {
    const judge::CEnterprise* j = m_doc.GetCompany(company);
    const ::CEnterprise* c = j ? &j->Record() : nullptr;
    return c ? c->GetYearEndStockPrice() : 0;
}

int CArboDocService::GetStockHolding(int company, int holder) {
    // Passed straight to the document without a range check here.
    return m_doc.GetStockHolding(company, holder);
}

::CPersonData* CArboDocService::GetDirector(int index) {
    // The record of the judge person, or nullptr when the document has none at that index.
    judge::CPersonData* p = m_doc.GetPerson(index);
    return p ? &p->Record() : nullptr;
}

// Director lists are never changed while a finished game is judged; the same holds for the other
// empty bodies.
void CArboDocService::AddDirector(int, int) {}

void CArboDocService::RemoveDirector(int, int) {}

void CArboDocService::DropDirectorPlan(int, int) {}

int CArboDocService::GetCellOwner(int area, int x, int y) {
    const CMapData* a = AreaOf(m_doc, area, x, y);
    // An out-of-range cell reads as 0, the same as an unowned cell in the scoring's owner check.
    return a ? a->GetCellOwner(x, y) : 0;
}

int CArboDocService::GetCellStructure(int area, int x, int y) {
    const CMapData* a = AreaOf(m_doc, area, x, y);
    return a ? a->GetStructureAt(x, y, 1) : 0;
}

bool CArboDocService::IsProjectCell(int area, int x, int y) {
    const CMapData* a = AreaOf(m_doc, area, x, y);
    return a && a->IsProjectCell(x, y);
}

int CArboDocService::GetStructureTypeCode(int type) {
    const CBD* bd = m_doc.GetMap().Map().GetStructureType(type);
    // 0 when the map has no structure type at that index.
    return bd ? bd->GetTypeCode() : 0;
}

const CBD* CArboDocService::GetLandType(int index) {
    return m_doc.GetMap().Map().GetLandTypeEntry(index);
}

const CBD* CArboDocService::GetStructureType(int index) {
    return m_doc.GetMap().Map().GetStructureType(index);
}

CBitmap* CArboDocService::GetFaceStrip(int strip) {
    return m_doc.GetFaceStrip(strip);
}

// Always reports no lot and leaves found as it was.
int CArboDocService::FindLotForDirector(const ::CPersonData&, int, SLotFound&) {
    return 0;
}

bool CArboDocService::CheckReinforcementTask(::CPersonData&) {
    return false;
}

void CArboDocService::ReportPurchaseFailure(int, int, int, int, int, int) {}

void CArboDocService::ReportResignation(int, int) {}

void CArboDocService::ReportHeadhuntFailed(int, int) {}

void CArboDocService::ReportHeadhuntTargetGone(int, int) {}

void CArboDocService::ReportHeadhuntSucceeded(int, int, int) {}

void CArboDocService::ReportHeadhuntLoss(int, int, int) {}

void CArboDocService::ReportHeadhuntNotice(int, int) {}

bool CArboDocService::IsNetworkHost() {
    return false;
}

void CArboDocService::SendPersonState(const ::CPersonData&, ePERSON_STATE) {}

void CArboDocService::SendDirectorList(int) {}

void CArboDocService::SendRefreshInfo() {}

int CArboDocService::GetPlayState() {
    // The play state given to the records is the document's human player count.
    return m_doc.GetHumanPlayers();
}

::CPersonData* CArboDocService::GetPlayerPerson() {
    // There is no player person while judging.
    return nullptr;
}

::CEnterprise* CArboDocService::GetCompany(int index) {
    judge::CEnterprise* c = m_doc.GetCompany(index);
    return c ? &c->Record() : nullptr;
}

bool CArboDocService::GetAreaSize(int area, int& width, int& height) {
    // On false, width and height are left untouched.
    if (area < 0 || area >= m_doc.GetMap().GetAreaCount()) return false;
    width = m_doc.GetMap().Map().GetArea(area).GetWidth();
    height = m_doc.GetMap().Map().GetArea(area).GetHeight();
    return true;
}

bool CArboDocService::CanManageMoreAreas(int) {
    return false;
}

int CArboDocService::RateAreaForCompany(int, int) {
    return 0;
}

int CArboDocService::GetPersonCount() {
    return m_doc.GetPersonCount();
}

::CPersonData* CArboDocService::GetGovernor(int index) {
    judge::CPersonData* p = m_doc.GetGovernor(index);
    return p ? &p->Record() : nullptr;
}

int CArboDocService::GetGameYears() {
    return m_doc.GetPlayYears();
}

std::string CArboDocService::GetAreaName(int area) {
    // Only a negative area is turned into an empty name here; other indices go to the document as
    // given.
    return area < 0 ? "" : m_doc.GetAreaName(area);
}

const CLeague* CArboDocService::GetLeague(int league) {
    // Leagues outside 0 .. kLeagueCount - 1 give nullptr instead of reaching the map.
    if (league < 0 || league >= ::CMapDoc::kLeagueCount) return nullptr;
    return &m_doc.GetMap().Map().GetLeague(league);
}

void CArboDocService::SetModified() {}

int CArboDocService::GetInitialCompanyCount() {
    return m_doc.GetMap().Map().GetInitialCompanyCount();
}

int CArboDocService::GetMaxCompanyCount() {
    return m_doc.GetMap().Map().GetMaxCompanyCount();
}

bool CArboDocService::IsCellUsable(int, int, int) {
    return false;
}

int CArboDocService::GetLotPrice(int area, int x, int y, int landOnly) {
    // -1 marks a cell outside the map, so a caller can tell it from any price the map returns.
    if (!AreaOf(m_doc, area, x, y)) return -1;
    return m_doc.GetMap().GetLotPrice(area, x, y, landOnly);
}

int CArboDocService::RunAuction(int, int, int, int) {
    return 0;
}

void CArboDocService::ShowPaymentNotice(int, int, int) {}

void CArboDocService::AnnounceForcedSale(int) {}

void CArboDocService::DropEnterprise(int) {}

void CArboDocService::IssueRepayLoan(int, int, int, int) {}

void CArboDocService::SendProcessedFlag(int, int) {}

int CArboDocService::ShareholderPressureRoll(int, int) {
    return 0;
}

bool CArboDocService::IsNetworkGame() {
    return false;
}

bool CArboDocService::IsLocallyPlayed(int) {
    // Every company is treated as played on this machine.
    return true;
}

bool CArboDocService::IsRemotePlayerAway(int) {
    return false;
}

void CArboDocService::StorePlayerCmdSet(const CCmdSet&) {}

void CArboDocService::SendCmdSet(const CCmdSet&, int) {}

void CArboDocService::ReportContractProblem(int, int, int, int, int, int, int) {}

int CArboDocService::AskAcceptContract(int, int, int, int, int, int, int, int) {
    return 0;
}

int CArboDocService::AskDirectorChoice(int, int) {
    // -1 means no director was chosen.
    return -1;
}

void CArboDocService::BuildAdvice(int) {}

::CMapDoc* CArboDocService::GetMapDoc() {
    // Points into the document's own map, so it lives only as long as the document.
    return &m_doc.GetMap().Map();
}

::CEnterprise* CArboDocService::GetOwnCompany() {
    // No company belongs to the viewer while judging.
    return nullptr;
}

int CArboDocService::CalcLotValue(int, int, int, int, double&, double&, int) {
    return 0;
}

void CArboDocService::SendCompanyState(int, eCOMPANY_STATE) {}

void CArboDocService::SendAreaOwners(int) {}

void CArboDocService::RouteContractorBankrupt(int, int, int, int, int) {}

int CArboDocService::AskNewHomeField(int, int) {
    return 0;
}

void CArboDocService::ChooseHomeField(int, int) {}

void CArboDocService::ReportTeamLostStadium(int, int) {}

void CArboDocService::IssueTeamSale(int, int) {}

void CArboDocService::ChooseCompanyColour(int) {}

void CArboDocService::ChooseStartArea(int) {}

void CArboDocService::SetStockHolding(int, int, int) {}

}  // namespace judge
