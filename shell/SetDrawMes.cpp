// The composer's frame: the box, its automatic close, the map highlight,
// the shared heads and the generic builder, and the text tables.

#include "shell/SetDrawMes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dialogs/MyMessageDlg.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "model/ProTeam.h"
#include "model/services/ReportService.h"
#include "platform/ui/SystemMetrics.h"
#include "shell/MainFrame.h"
#include "shell/ReportLines.h"
#include "shell/TarvoApp.h"
#include "views/MapDrawWnd.h"

namespace {
// Indexed by task kind from 0; TaskName reads it through Pick.
constexpr std::array<const char*, CPersonData::kTaskKindCount> kTaskNames = {
    "None",          "The Purchasing", "Purchasing",        "Recruiting Employees",
    "Recruit Upper Management", "Head Hunting", "Construction", "Contracting Construction",
    "Raising Funds", "Advertising",    "investing",         "Purchasing Stocks",
    "Building Reinforcements",  "Financial Support Team"};
// Indexes 0 and 1 both give "him".
constexpr std::array<const char*, 3> kPronouns = {"him", "him", "her"};
constexpr std::array<const char*, 5> kChanceTexts = {
    "If I push harder maybe it is possible.", "Further talks are required.",
    "Much patience is needed.", "t might be beyond our power.", "It is impossible."};
// Reasons 0 and 1 concern construction orders; reasons 2..6 reuse the five chance texts in the
// same order.
constexpr std::array<const char*, 7> kPlanFailureTexts = {
    "but insufficient funds to order construction.",
    "but insufficient employees to order construction.",
    "If I push harder maybe it is possible.",
    "Further talks are required.",
    "Much patience is needed.",
    "t might be beyond our power.",
    "It is impossible."};
constexpr std::array<const char*, 6> kAwarenessTexts = {
    "Zero company awareness.",     "Very low company awareness.", "Low company awareness.",
    "Moderate company awareness.", "High company awareness.",     "Complete company awareness."};
constexpr std::array<const char*, 4> kInvestmentTexts = {
    " city project investment completed.", " disaster prevention investment completed.",
    " expo promotion completed.", " governor donatiion completed."};
constexpr std::array<const char*, 4> kEffectTexts = {
    "Very ineffective.", "Marginally effective.", "Very effective.", "Extremely effective."};
// Assessment 0 makes no remark.
constexpr std::array<const char*, 4> kTalentRemarks = {
    "", " is very remarkable and talented.", " possesses extraordinary business skills.",
    " is a reliable person."};

// Bounds-checked table read: a negative index or one at or past N gives the fallback instead of
// reading outside the array.
template <size_t N>
const char* Pick(const std::array<const char*, N>& table, int index, const char* fallback) {
    // The sign is tested before the cast, so a negative index cannot wrap into a huge size_t.
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)]
                                                        : fallback;
}
}  // namespace

CSetDrawMes::CSetDrawMes(CMainFrame* frame) : m_frame(frame), m_doc(nullptr) {
    // Without a given frame the application's main frame is used; m_doc stays nullptr when there
    // is no frame, and every lookup below checks for that.
    if (!m_frame && CTarvoApp::Get()) m_frame = CTarvoApp::Get()->GetMainFrame();
    if (m_frame) m_doc = m_frame->GetDocument();
}

CSetDrawMes::~CSetDrawMes() = default;

// ---------------------------------------------------------------- frame

CReportLines CSetDrawMes::Lines(CMyMessageDlg& box) const {
    CTarvoApp* app = CTarvoApp::Get();
    // Without an application object both fonts are nullptr; text is drawn in the system
    // button-text colour.
    return CReportLines(box.GetTextWnd(), app ? app->GetMessageFont() : nullptr,
                        app ? app->GetMessageFont2() : nullptr, GetSysColor(COLOR_BTNTEXT));
}

bool CSetDrawMes::IsNetworkGame() const {
    return m_doc && m_doc->IsNetworkGame();
}

int CSetDrawMes::RunModal(CMyMessageDlg& box) {
    return box.DoModal();
}

int CSetDrawMes::Run(CMyMessageDlg& box, int networkCloseMs) {
    // The box closes itself only when the period is positive and the game is networked, so
    // kNoAutoClose (0) always leaves it to the player.
    if (networkCloseMs > 0 && IsNetworkGame()) box.SetAutoClose(networkCloseMs);
    return RunModal(box);
}

BOOL CSetDrawMes::Confirm(CMyMessageDlg& box) {
    box.SetCancelShown(1);
    // Only OK counts as a yes; Cancel or any other close gives FALSE.
    return RunModal(box) == IDOK ? TRUE : FALSE;
}

BOOL CSetDrawMes::Ask(CMyMessageDlg& box, BOOL declinable, BOOL otherwise) {
    if (declinable) return Confirm(box);
    // The box's own result is ignored here: the caller's otherwise value is the answer.
    Run(box, kReportCloseMs);
    return otherwise;
}

void CSetDrawMes::MarkStructure(int area, CCellPoint cell) {
    // IsCell also checks that there is a document, so m_doc is usable after this line.
    if (!IsCell(area, cell)) return;
    CCellPoint anchor, first;
    if (!m_doc->GetMap().GetStructureExtent(area, cell.x, cell.y, anchor, first)) {
        // When the map knows no structure at the cell, just that one cell is marked.
        anchor = first = cell;
    }
    MarkRect(first, anchor);
}

void CSetDrawMes::MarkRect(CCellPoint first, CCellPoint second) {
    // Nothing blinks when there is no frame or no map window.
    if (CMapDrawWnd* map = m_frame ? m_frame->GetMapDrawWnd() : nullptr)
        map->MarkCellRect(first.x, first.y, second.x, second.y, kBlinkMs);
}

void CSetDrawMes::EndHighlight() {
    // Closes a highlight started by MarkRect or MarkStructure through the map window's flush of
    // changed cells.
    if (CMapDrawWnd* map = m_frame ? m_frame->GetMapDrawWnd() : nullptr)
        map->FlushChangedCells(1);
}

// ---------------------------------------------------------------- lookups

const CEnterprise* CSetDrawMes::Company(int company) const {
    // Each lookup gives nullptr without a document; the name helpers turn nullptr into an empty
    // string.
    return m_doc ? m_doc->GetEnterprise(company) : nullptr;
}

const CPersonData* CSetDrawMes::Person(int person) const {
    return m_doc ? m_doc->GetDirector(person) : nullptr;
}

const CEnterprise* CSetDrawMes::Employer(const CPersonData* person) const {
    return person ? Company(person->GetEmployer()) : nullptr;
}

const CPersonData* CSetDrawMes::TaskTarget(const CPersonData* director) const {
    return director ? Person(director->GetTaskParam(0)) : nullptr;
}

const CBD* CSetDrawMes::Type(int type) const {
    // A negative type gives nullptr, so TypeName(-1) is "".
    return m_doc && type >= 0 ? m_doc->GetMap().GetStructureType(type) : nullptr;
}

std::string CSetDrawMes::TypeName(int type) const {
    const CBD* bd = Type(type);
    return bd ? bd->GetName() : "";
}

bool CSetDrawMes::IsArea(int area) const {
    return m_doc && area >= 0 && area < m_doc->GetMap().GetAreaCount();
}

bool CSetDrawMes::IsCell(int area, CCellPoint cell) const {
    int width = 0, height = 0;
    // The cell must lie in 0..width-1 by 0..height-1; a failed size query rejects it.
    return IsArea(area) && m_doc->GetAreaSize(area, width, height) && cell.x >= 0 &&
           cell.y >= 0 && cell.x < width && cell.y < height;
}

std::string CSetDrawMes::AreaName(int area) const {
    return IsArea(area) ? m_doc->GetAreaName(area) : "";
}

std::string CSetDrawMes::PersonName(const CPersonData* person) const {
    return person ? person->GetName() : "";
}

int CSetDrawMes::PersonIndex(const CPersonData* person) const {
    return person ? person->GetIndex() : -1;
}

const char* CSetDrawMes::Sport(int league) const {
    if (!m_doc || league < 0 || league >= CMapDoc::kLeagueCount) return "";
    // A league ranked by rate reads as "Baseball", any other as "Football"; an invalid league
    // gives "".
    return m_doc->GetMap().GetLeague(league).IsRankedByRate() ? "Baseball" : "Football";
}

const CProTeam* CSetDrawMes::Team(int league, int team) const {
    if (!m_doc || league < 0 || league >= CMapDoc::kLeagueCount) return nullptr;
    const CLeague& l = m_doc->GetMap().GetLeague(league);
    // The team index is checked against its own league's team count before the map's team is
    // addressed.
    if (team < 0 || team >= l.GetTeamCount()) return nullptr;
    return &m_doc->GetMap().GetProTeam(league, team);
}

std::string CSetDrawMes::TeamName(const CProTeam* team) const {
    return team ? team->GetName() : "";
}

// ---------------------------------------------------------------- tables

const char* CSetDrawMes::TaskName(int kind) {
    return Pick(kTaskNames, kind, "");
}

const char* CSetDrawMes::Pronoun(int kind) {
    return Pick(kPronouns, kind, "him");
}

const char* CSetDrawMes::ChanceText(int index) {
    return Pick(kChanceTexts, index, "");
}

const char* CSetDrawMes::PlanFailureText(int reason) {
    return Pick(kPlanFailureTexts, reason, "");
}

const char* CSetDrawMes::AwarenessText(int step) {
    return Pick(kAwarenessTexts, step, "");
}

const char* CSetDrawMes::InvestmentText(int kind) {
    return Pick(kInvestmentTexts, kind, "");
}

const char* CSetDrawMes::EffectText(int grade) {
    return Pick(kEffectTexts, grade, "");
}

const char* CSetDrawMes::TalentRemark(int remark) {
    return Pick(kTalentRemarks, remark, "");
}

int CSetDrawMes::ChanceIndex(int margin) {
    const double m = std::max(margin, 0);
    // Margin 0 gives trunc(15/50)=0; margin 100 gives 100^0.9≈63.1, (63.1+15)/50≈1.56, index 1;
    // margin 52 just reaches 1 and about 233 reaches 3.
    const double i = std::trunc((std::pow(m, 0.9) + 15.0) / 50.0);
    // Clamped to 0..3, so this never picks the last chance text.
    return static_cast<int>(std::clamp(i, 0.0, 3.0));
}

// ---------------------------------------------------------------- heads

void CSetDrawMes::AddBiddingHead(CMyMessageDlg& box, CReportLines& lines, int area, int type) {
    // The area is selected in the document before the box is built, and only when it is a valid
    // area.
    if (m_doc && IsArea(area)) m_doc->SelectArea(area);
    box.SetStructure(type);
    box.SetCaption("Report");
    lines.Line(1).Bold(AreaName(area)).Text(" ").Bold(TypeName(type)).Text(
        " development bidding has opened.");
}

void CSetDrawMes::AddContractHead(CMyMessageDlg& box, CReportLines& lines, int company,
                                  int second, int area, int type) {
    box.SetStructure(type);
    box.SetCaption("Report");
    if (second >= 0) {
        lines.Line(1)
            .Company(Company(company))
            .Text(" contracted ")
            .Company(Company(second))
            .Text(" to construct the ")
            .Bold(TypeName(type))
            .Text(".");
        return;
    }
    // A missing governor leaves an empty name after "Governor ".
    const CPersonData* governor = m_doc ? m_doc->GetAreaGovernor(area) : nullptr;
    lines.Line(0)
        .Text("Governor ")
        .Text(PersonName(governor))
        .Text(" contracted ")
        .Company(Company(company));
    lines.Line(1).Text("to develop the ").Bold(TypeName(type)).Text(".");
}

void CSetDrawMes::AddStockOfferHead(CMyMessageDlg& box, CReportLines& lines, int company,
                                    int quantity, int price) {
    box.SetCaption("Report");
    lines.Line(0)
        .Number(quantity)
        .Text(" ")
        .Company(Company(company))
        .Text(quantity > 1 ? " stocks offered at " : " stock offered at ");
    lines.Line(1)
        .Number(price)
        .Text(" per a stock, total ")
        .Number(int64_t{quantity} * price)
        .Text(".");
}

// ---------------------------------------------------------------- generic

BOOL CSetDrawMes::ShowLines(const CPersonData* person, const std::vector<std::string>& strings,
                            BOOL bold, int n) {
    CMyMessageDlg box(m_frame);
    box.SetPerson(PersonIndex(person));
    box.SetFrameNotify(FALSE);
    CReportLines lines = Lines(box);
    // n is clamped to 0..strings.size(), so a large n shows every string and a negative one shows
    // none.
    const int count = std::clamp(n, 0, static_cast<int>(strings.size()));
    for (int i = 0; i < count; ++i) {
        lines.Line(i + 1);
        if (bold)
            lines.Bold(strings[static_cast<size_t>(i)]);
        else
            lines.Text(strings[static_cast<size_t>(i)]);
    }
    // Shown with Cancel and no automatic close, even in a network game.
    return Confirm(box);
}

