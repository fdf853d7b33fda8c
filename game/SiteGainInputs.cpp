/*
 * Flattens into one vector of int64_t everything the kept gains of one area read, in a fixed
 * order: the area record, the company's pending steps there, every company's figures, every league
 * and then the month. Each part of varying length comes after its count or is closed by a -1, so
 * two lists are equal only when every part matches. A part of another length shifts all that
 * follows it, and the lists then differ.
 */
#include "game/SiteGainInputs.h"

#include "game/VDoc.h"
#include "model/CmdPacket.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/ProTeam.h"

namespace {

void AddArea(const CMapData& record, std::vector<int64_t>& inputs) {
    inputs.push_back(record.GetWidth());
    inputs.push_back(record.GetHeight());
    for (int layer = 0; layer < CMapData::kLayerCount; ++layer) {
        // Every cell of each layer; their number follows from the width and height pushed first.
        const auto cells = record.Cells(static_cast<CMapData::eLayer>(layer));
        inputs.insert(inputs.end(), cells.begin(), cells.end());
    }
    // Both stadium lists, each after its count, so a cell moved from one list to the other changes
    // the inputs.
    for (int list = 0; list < 2; ++list) {
        inputs.push_back(record.GetStadiumCount(list));
        for (int i = 0; i < record.GetStadiumCount(list); ++i) {
            const CCellPoint cell = record.GetPairListCell(list, i);
            inputs.push_back(cell.x);
            inputs.push_back(cell.y);
        }
    }
    inputs.push_back(static_cast<int64_t>(record.GetProjectCells().size()));
    for (const CCellPoint& cell : record.GetProjectCells()) {
        inputs.push_back(cell.x);
        inputs.push_back(cell.y);
    }
    inputs.push_back(record.GetPopulation());
    inputs.push_back(record.GetLevel());
}

void AddPendingSteps(const CEnterprise& company, int area, std::vector<int64_t>& inputs) {
    for (const CCmdPacket& plan : company.GetPlans())
        for (const CCmdPacket::SStep& step : plan.GetSteps()) {
            // Only the steps whose param3 is this area; steps already done stay in, with their
            // flag.
            if (step.param3 != area) continue;
            inputs.push_back(step.kind);
            inputs.push_back(step.param2);
            inputs.push_back(step.point.x);
            inputs.push_back(step.point.y);
            inputs.push_back(step.done ? 1 : 0);
        }
    // Closes the steps, so the company count that follows cannot be read as one more step.
    inputs.push_back(-1);
}

void AddCompanies(const CVDoc& doc, int area, std::vector<int64_t>& inputs) {
    inputs.push_back(doc.CompanyCount());
    for (int c = 0; c < doc.CompanyCount(); ++c) {
        const CEnterprise* company = doc.GetEnterprise(c);
        if (!company) {
            // A missing company is a single -1 in place of its eight figures.
            inputs.push_back(-1);
            continue;
        }
        inputs.push_back(company->GetAnnualIncome());
        inputs.push_back(company->GetAreaCount());
        // The grade in this area, or -1 when the company's area count does not reach the index.
        inputs.push_back(area < company->GetAreaCount() ? company->GetAreaGrade(area) : -1);
        inputs.push_back(company->GetAreaGrade(-1));
        inputs.push_back(company->IsFixedPay());
        inputs.push_back(company->GetFixedPayTotal());
        inputs.push_back(company->GetEmployees());
        inputs.push_back(company->GetStandardSalary());
    }
}

void AddLeagues(const CMapDoc& map, std::vector<int64_t>& inputs) {
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        const CLeague& league = map.GetLeague(l);
        inputs.push_back(league.GetStadiumKind());
        int64_t seasons = 0;
        // The months in season as bits 0 to 11: a league in season in months 0 and 1 only gives 3.
        for (int m = 0; m < 12; ++m) seasons |= int64_t{league.IsInSeason(m) ? 1 : 0} << m;
        inputs.push_back(seasons);
        inputs.push_back(league.GetTeamCount());
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            const CProTeam& team = league.GetTeam(t);
            inputs.push_back(team.GetPopularity());
            inputs.push_back(team.GetOwnerIndex());
            inputs.push_back(team.GetHomeArea());
            inputs.push_back(team.GetHomeX());
            inputs.push_back(team.GetHomeY());
        }
    }
}

}  // namespace

std::vector<int64_t> CSiteGainInputs::Take(const CVDoc& doc, const CEnterprise& company, int area) {
    std::vector<int64_t> inputs;
    const CMapDoc& map = doc.GetMap();
    // An area out of range gives an empty list.
    if (area < 0 || area >= map.GetAreaCount()) return inputs;
    AddArea(map.GetArea(area), inputs);
    AddPendingSteps(company, area, inputs);
    AddCompanies(doc, area, inputs);
    AddLeagues(map, inputs);
    inputs.push_back(doc.GetMonth());
    return inputs;
}
