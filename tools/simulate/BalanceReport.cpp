#include "BalanceReport.h"

#include <cstdio>
#include <memory>

#include "FileCloser.h"
#include "game/MonthChain.h"
#include "game/Transcript.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/StructureCodes.h"

namespace {

// The finances compared with the end's are those after this many years.
constexpr int kMidYears = 5;

// The log line of a completed construction names the area after two
// spaces; the line that names the built part of a two-part type has four.
constexpr const char* kCompletedPrefix = "log:   ";
constexpr const char* kNamedPartPrefix = "log:     ";

bool StartsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& line, const std::string& suffix) {
    return line.size() >= suffix.size() &&
           line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

CBalanceReport::CBalanceReport(CVDoc& doc, const CTranscript& transcript)
    : m_doc(doc),
      m_transcript(transcript),
      m_linesRead(transcript.GetLines().size()),
      m_startCompanies(doc.CompanyCount()) {}

void CBalanceReport::AfterPhase(int phase) {
    if (phase == ePHASE_MONTH_START) m_year = m_doc.GetYear();
    TakeReports();
    if (!m_yearFiveNoted && m_doc.GetYear() >= kMidYears) {
        m_yearFive = SumFinances();
        m_yearFiveNoted = true;
    }
}

// The report service writes one line per bankruptcy, merger and new
// company. A construction a director completed, for his company or under
// contract, is logged as the area's name and "contruction completed." (a
// demolition is logged so too, and followed by "Building demolished.").
void CBalanceReport::TakeReports() {
    const std::vector<std::string>& lines = m_transcript.GetLines();
    for (; m_linesRead < lines.size(); ++m_linesRead) {
        const std::string& line = lines[m_linesRead];
        if (StartsWith(line, "report: bankruptcy ")) {
            ++m_bankruptcies;
            if (m_firstBankruptcyYear == 0) m_firstBankruptcyYear = m_year + 1;
        } else if (StartsWith(line, "report: merger ")) {
            ++m_mergers;
        } else if (StartsWith(line, "report: new company ")) {
            ++m_founded;
        } else if (StartsWith(line, kCompletedPrefix) && !StartsWith(line, kNamedPartPrefix) &&
                   EndsWith(line, " contruction completed.")) {
            ++m_constructions;
        } else if (line == "log:   Building demolished.") {
            --m_constructions;
        }
    }
}

CBalanceReport::SFinances CBalanceReport::SumFinances() const {
    SFinances sum;
    sum.companies = m_doc.CompanyCount();
    for (int c = 0; c < sum.companies; ++c) {
        sum.funds += m_doc.GetEnterprise(c)->GetFunds();
        sum.debt += m_doc.GetEnterprise(c)->GetDebt();
    }
    return sum;
}

// The company's buildings, its offices among them, as the game counts them:
// rubble and fire are none.
int CBalanceReport::CountBuildings(int company) const {
    const CMapDoc& map = m_doc.GetMap();
    int count = 0;
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        for (int y = 0; y < area.GetHeight(); ++y)
            for (int x = 0; x < area.GetWidth(); ++x) {
                const int number = area.GetStructureAt(x, y, 0);
                if (number <= 0 || area.GetCellOwner(x, y) != company + 1) continue;
                const CBD* type = map.GetStructureType(number - 1);
                const int code = type ? type->GetTypeCode() : 0;
                if (code != StructureCode::kRubble && code != StructureCode::kFire) ++count;
            }
    }
    return count;
}

bool CBalanceReport::Write(const std::string& path) const {
    std::unique_ptr<std::FILE, SFileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file) return false;
    std::FILE* out = file.get();
    const SFinances end = SumFinances();
    std::fprintf(out, "companies_start %d\n", m_startCompanies);
    std::fprintf(out, "companies_end %d\n", end.companies);
    std::fprintf(out, "bankruptcies %d\n", m_bankruptcies);
    std::fprintf(out, "mergers %d\n", m_mergers);
    std::fprintf(out, "founded %d\n", m_founded);
    std::fprintf(out, "first_bankruptcy_year %d\n", m_firstBankruptcyYear);
    std::fprintf(out, "constructions %d\n", m_constructions);
    std::fprintf(out, "funds_end %lld\n", static_cast<long long>(end.funds));
    std::fprintf(out, "debt_end %lld\n", static_cast<long long>(end.debt));
    std::fprintf(out, "companies_year5 %d\n", m_yearFive.companies);
    std::fprintf(out, "funds_year5 %lld\n", static_cast<long long>(m_yearFive.funds));
    std::fprintf(out, "debt_year5 %lld\n", static_cast<long long>(m_yearFive.debt));
    for (int c = 0; c < end.companies; ++c) {
        const CEnterprise& company = *m_doc.GetEnterprise(c);
        std::fprintf(out, "company %d funds %d debt %d buildings %d\n", c, company.GetFunds(),
                     company.GetDebt(), CountBuildings(c));
    }
    return std::fflush(out) == 0;
}
