// The computer player's view of the map: which cells it may build on, what
// a lot earns, and which structure suits a site. A trial placement that
// changes nothing but a clear rectangle is worked out from the map as it
// stands; the others are made on the map itself and always taken back
// exactly (CMapTrial).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/ComCommand.h"
#include "game/ComCommandMath.h"
#include "game/LotFigures.h"
#include "game/LotNeighbourhood.h"
#include "game/MapTrial.h"
#include "game/ReuseCheck.h"
#include "game/SiteLotValues.h"
#include "game/TurnCounters.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "platform/core/RuntimeRandom.h"

using namespace ComMath;

namespace {

// The radius around a site whose lots the site's income changes.
constexpr int kNearbyRadius = 5;

// The lots near a site as the map stands, their values kept by the
// construction pass for the other sites around (the checking mode works
// each kept one out again).
class CPassLots final : public CVDoc::ILotSelection {
public:
    CPassLots(CSiteGains& pass, int area, std::function<double(int x, int y)> worker)
        : m_pass(pass), m_area(area), m_worker(std::move(worker)) {}
    bool Takes(int, int) override { return true; }
    bool Recalls(int x, int y, double& value) override {
        m_asked = m_pass.LotValue(m_area, {x, y});
        if (!m_asked || !m_asked->known) return false;
        value = m_asked->value;
        if (CReuseCheck* check = CReuseCheck::Active())
            check->Compare(CReuseCheck::eLOT_VALUE, CReuseCheck::SameBits(value, m_worker(x, y)),
                           "a lot value kept by the pass");
        return true;
    }
    void Note(int, int, double value) override {
        if (m_asked) *m_asked = {true, value};
    }

private:
    CSiteGains& m_pass;
    int m_area;
    std::function<double(int x, int y)> m_worker;
    CSiteGains::SLotValue* m_asked = nullptr;
};

// A type's rating grows with its varied gain v as v^kRatingExponent: the
// one figure that the kept powers and the slow way both read.
constexpr double kRatingExponent = 1.23;

double PowerOfGain(int v) { return std::pow(static_cast<double>(v), kRatingExponent); }

// v^kRatingExponent of a varied gain v above 0. The ratings of a month take
// millions of powers of a few thousand values: each is worked out once (the
// same library result) and kept.
double RatingPower(int v) {
    constexpr int kKept = 1 << 16;
    if (v >= kKept) return PowerOfGain(v);
    thread_local std::vector<double> kept(kKept, -1.0);
    double& power = kept[static_cast<size_t>(v)];
    if (power < 0.0) power = PowerOfGain(v);
    return power;
}
// The computer player weighs a lot by what it earns in a year: its ratings
// compare that with prices and yearly costs, and a single month would count
// a lot's season for or against it.
constexpr int kWholeYear = -1;

}  // namespace

bool CComCommand::IsBuildableSite(int area, int x, int y) const {
    if (!m_siteGains || m_slowWay) return CheckBuildableSite(area, x, y);
    // A construction pass changes nothing the answer depends on.
    bool reused = false;
    const bool buildable = m_siteGains->Buildable(
        area, x, y, [&] { return CheckBuildableSite(area, x, y); }, reused);
    if (CReuseCheck* check = CReuseCheck::Active(); check && reused)
        check->Compare(CReuseCheck::eBUILDABLE, buildable == CheckBuildableSite(area, x, y),
                       "a kept answer whether a cell is buildable");
    return buildable;
}

bool CComCommand::CheckBuildableSite(int area, int x, int y) const {
    const CMapDoc& map = m_doc.GetMap();
    if (area < 0 || area >= map.GetAreaCount()) return false;
    const CMapData& record = map.GetArea(area);
    if (!record.IsInGrid(x, y)) return false;
    if (map.HasStructureAt(area, x, y) || map.GetCellTypeCode(area, x, y, 0) != 0) return false;
    if (!map.IsCellUsable(area, x, y)) return false;
    const int owner = record.GetCellOwner(x, y);
    if (owner != 0 && owner != m_companyIndex + 1) return false;
    return !m_company->HasPlanAt(area, x, y) && !record.IsProjectCell(x, y);
}

std::vector<CCellPoint> CComCommand::CollectFreeSites(int area) const {
    std::vector<CCellPoint> sites;
    const CMapData& record = m_doc.GetMap().GetArea(area);
    for (int y = 0; y < record.GetHeight(); ++y)
        for (int x = 0; x < record.GetWidth(); ++x)
            if (record.GetCellOwner(x, y) == 0 && IsBuildableSite(area, x, y))
                sites.push_back({x, y});
    return sites;
}

double CComCommand::EstimateLotIncome(int area, CCellPoint cell, int asOwner) {
    CMapDoc& map = m_doc.GetMap();
    CCellPoint anchor, first;
    if (!map.GetStructureExtent(area, cell.x, cell.y, anchor, first)) return 0.0;
    CMapTrial trial(map.GetArea(area));
    if (asOwner) {
        trial.Record(first.x, first.y, anchor.x, anchor.y);
        map.SetStructureOwner(area, anchor.x, anchor.y, m_companyIndex + 1);
    }
    double income = 0, expense = 0;
    for (int y = std::max(first.y, 0); y <= anchor.y; ++y)
        for (int x = std::max(first.x, 0); x <= anchor.x; ++x)
            m_doc.CalcLotValue(area, x, y, kWholeYear, income, expense, 1);
    return income - expense;
}

std::vector<CVDoc::SOwnedLot> CComCommand::NearbyLots(int area, CCellPoint cell) {
    std::vector<CVDoc::SOwnedLot> lots;
    m_doc.ListOwnedLotValues(area, cell.x - kNearbyRadius, cell.y - kNearbyRadius,
                             cell.x + kNearbyRadius, cell.y + kNearbyRadius, kWholeYear, lots);
    return lots;
}

std::vector<double> CComCommand::SumNearbyIncome(int area, CCellPoint cell) {
    std::vector<double> totals(static_cast<size_t>(m_doc.CompanyCount()), 0.0);
    for (const CVDoc::SOwnedLot& lot : NearbyLots(area, cell))
        totals[static_cast<size_t>(lot.owner)] += lot.value;
    return totals;
}

double CComCommand::LotValue(int area, CCellPoint cell) {
    double income = 0, expense = 0;
    m_doc.CalcLotValue(area, cell.x, cell.y, kWholeYear, income, expense, 1);
    return income - expense;
}

// The rectangle of the trial begun holds no structure on the map as it
// stands, nor on the map as the trial leaves it but for the placed one: the
// cell's neighbourhood leaves it out and serves every trial of the pass.
CLotNeighbourhood* CComCommand::CellNeighbourhood(CSiteGains& pass, int area, CCellPoint cell,
                                                  const CSiteLotValues& values) {
    return pass.Neighbourhood(area, cell, [&] {
        return CLotNeighbourhood(m_doc.GetMap().GetArea(area), cell, values.PlacedFirst(),
                                 values.Site(), pass.Reach());
    });
}

double CComCommand::FallbackLotValue(int area, CCellPoint cell) {
    return m_unlaid ? std::nan("") : LotValue(area, cell);
}

double CComCommand::PlacedLotValue(CSiteGains& pass, int area, CCellPoint cell,
                                   const CSiteLotValues& values) {
    const int number = values.PlacedNumber();
    const std::span<CSiteGains::SGain> row = pass.Row(area, cell);
    const size_t type = static_cast<size_t>(number - 1);
    if (number < 1 || type >= row.size()) return FallbackLotValue(area, cell);
    CSiteGains::SGain& kept = row[type];
    CReuseCheck* check = CReuseCheck::Active();
    if (!kept.placedKnown) {
        const double value = PlacedLotValueFromNeighbourhood(pass, area, cell, values);
        if (std::isnan(value)) return value;
        kept.placedValue = value;
        kept.placedKnown = true;
        if (check)
            check->Compare(CReuseCheck::eLOT_VALUE,
                           CReuseCheck::SameBits(kept.placedValue, LotValue(area, cell)),
                           "a placed structure's lot value from the cell's neighbourhood");
    } else if (check) {
        check->Compare(CReuseCheck::eLOT_VALUE,
                       CReuseCheck::SameBits(kept.placedValue, LotValue(area, cell)),
                       "a kept value of a placed structure's lot");
    }
    return kept.placedValue;
}

// A lot around the placed structure keeps its standing for the site's
// trials; only its environment is rated again.
double CComCommand::NeighbourLotValue(CSiteGains* pass, int area, CCellPoint cell,
                                      CSiteLotValues& values) {
    const CVDoc::SLotStanding* standing =
        values.Standing(cell.x, cell.y, [&](CVDoc::SLotStanding& found) {
            return m_doc.FindLotStanding(area, cell.x, cell.y, kWholeYear, 1, found);
        });
    if (!standing) return FallbackLotValue(area, cell);
    double income = 0, expense = 0;
    if (m_unlaid) {
        // The placed structure is not on the map: the lot's environment is
        // rated from its neighbourhood with the placed rectangle laid in.
        CLotNeighbourhood* around = pass ? CellNeighbourhood(*pass, area, cell, values) : nullptr;
        if (!around || !standing->type) return std::nan("");
        CLotFigures::SParts parts = standing->parts;
        parts.environment = around->RateWith(*standing->type, values.PlacedFirst(), values.Site(),
                                             values.PlacedNumber());
        CLotFigures::Add(standing->year, parts, {}, income, expense);
        return income - expense;
    }
    m_doc.AddLotValue(area, cell.x, cell.y, *standing, income, expense);
    const double value = income - expense;
    if (CReuseCheck* check = CReuseCheck::Active())
        check->Compare(CReuseCheck::eLOT_VALUE, CReuseCheck::SameBits(value, LotValue(area, cell)),
                       "a lot value from its kept standing");
    return value;
}

// The placed type stands alone (see CSiteLotValues::PlacedLotsStandAlone):
// the rectangle's cells add nothing to its lots' environment, and outside
// the rectangle the map holds what it holds with the pending constructions
// alone, the same for every type placed over the cell. The lot is the
// company's, no stadium, of the placed type.
double CComCommand::PlacedLotValueFromNeighbourhood(CSiteGains& pass, int area, CCellPoint cell,
                                                    const CSiteLotValues& values) {
    const CBD* type = m_doc.GetMap().GetStructureType(values.PlacedNumber() - 1);
    int w = 0, h = 0;
    if (type) type->GetSize(w, h);
    CLotNeighbourhood* neighbourhood = CellNeighbourhood(pass, area, cell, values);
    if (!type || w < 1 || h < 1 || !neighbourhood) return FallbackLotValue(area, cell);
    return OwnLotValue(pass, area, cell, *type, values.PlacedNumber() - 1,
                       neighbourhood->Rate(*type));
}

// A lot of a placed structure that does not stand alone: its environment
// is rated from the map as the trial stands, the rest of its value is the
// company's terms for the type.
double CComCommand::PlacedLotValueOnMap(CSiteGains& pass, int area, CCellPoint cell,
                                        const CSiteLotValues& values) {
    const CMapDoc& map = m_doc.GetMap();
    const int typeIndex = values.PlacedNumber() - 1;
    const CBD* type = map.GetStructureType(typeIndex);
    int w = 0, h = 0;
    if (type) type->GetSize(w, h);
    if (m_unlaid) {
        // The rectangle is not on the map: the lot's neighbourhood is rated
        // with it laid in. A stadium placed where a team has its home field
        // would add the team's draw.
        CLotNeighbourhood* around = CellNeighbourhood(pass, area, cell, values);
        if (!type || w < 1 || h < 1 || !around ||
            (StructureCode::StadiumKindOfCode(type->GetTypeCode()) >= 0 &&
             pass.HomeField(area, cell,
                            [&] { return map.IsHomeField(area, cell.x, cell.y); })))
            return std::nan("");
        return OwnLotValue(pass, area, cell, *type, typeIndex,
                           around->RateWith(*type, values.PlacedFirst(), values.Site(),
                                            values.PlacedNumber()));
    }
    // A stadium's draw is rated from its surroundings; a lot that is not
    // the company's structure of the type (which a trial always lays) is
    // worked out in full.
    if (!type || w < 1 || h < 1 || StructureCode::StadiumKindOfCode(type->GetTypeCode()) >= 0 ||
        map.GetCellStructureType(area, cell.x, cell.y, 0) != type ||
        map.GetArea(area).GetCellOwner(cell.x, cell.y) != m_companyIndex + 1)
        return LotValue(area, cell);
    const double value = OwnLotValue(pass, area, cell, *type, typeIndex,
                                     map.RateStructureEnvironment(area, cell.x, cell.y));
    if (CReuseCheck* check = CReuseCheck::Active())
        check->Compare(CReuseCheck::eLOT_VALUE, CReuseCheck::SameBits(value, LotValue(area, cell)),
                       "a placed structure's lot value from the company's kept terms");
    return value;
}

double CComCommand::OwnLotValue(CSiteGains& pass, int area, CCellPoint cell, const CBD& type,
                                int typeIndex, double environment) {
    const CMapDoc& map = m_doc.GetMap();
    const CLotFigures::SYearTerms* year = pass.OwnYearTerms(area, typeIndex, [&] {
        return CLotFigures::YearTerms(type, CLotFigures::GradeTerm(*m_company, area), kWholeYear,
                                      m_company, 1);
    });
    if (!year) return FallbackLotValue(area, cell);
    CLotFigures::SParts parts;
    // The lot's price as the map holds it with the placed structure: its
    // land's, kept by the pass, unless the structure cannot be traded.
    const int land = pass.LandPrice(area, cell, [&] {
        return map.GetLandPriceUnder(area, cell.x, cell.y, nullptr);
    });
    parts.price = land < 0 || !type.GetUsableFlag() ? -1 : land;
    parts.environment = environment;
    parts.population = CLotFigures::PopulationTerm(map.GetArea(area));
    double income = 0, expense = 0;
    CLotFigures::Add(*year, parts, {}, income, expense);
    return income - expense;
}

// What a trial changed of every company's income near the site. A lot's
// value depends on its own cell and on the structures within its type's
// effect radius, so only the lots the trial touched, or whose radius
// reaches a touched cell, can have changed; the others are not worked out
// again (the site's values take the affected ones).
const std::vector<double>& CComCommand::NearbyIncomeChange(
    int area, CCellPoint site, const std::vector<CVDoc::SOwnedLot>& before,
    CSiteLotValues& values) {
    std::vector<double>& change = m_change;
    change.assign(static_cast<size_t>(m_doc.CompanyCount()), 0.0);
    // A reusable trial's lots are known without a look at every cell, and
    // which of them it changes is known for its footprint's shape.
    if (const CSiteLotValues::SShapeLots* taken = values.TakenLots(before, m_doc.CompanyCount())) {
        // With the trial laid every lot's value can be had.
        AddTakenLots(area, before, *taken, values, change);
        return change;
    }
    for (const CVDoc::SOwnedLot& lot : before)
        if (values.Takes(lot.x, lot.y)) change[static_cast<size_t>(lot.owner)] -= lot.value;
    // The lots are worked out in one listing, which shares the area's and
    // the owners' terms among them.
    m_doc.ListOwnedLotValues(area, site.x - kNearbyRadius, site.y - kNearbyRadius,
                             site.x + kNearbyRadius, site.y + kNearbyRadius, kWholeYear,
                             m_afterLots, values);
    for (const CVDoc::SOwnedLot& lot : m_afterLots)
        change[static_cast<size_t>(lot.owner)] += lot.value;
    return change;
}

bool CComCommand::AddTakenLots(int area, const std::vector<CVDoc::SOwnedLot>& before,
                               const CSiteLotValues::SShapeLots& taken, CSiteLotValues& values,
                               std::vector<double>& change) {
    for (uint32_t i : taken.before) change[static_cast<size_t>(before[i].owner)] -= before[i].value;
    // The placed structure's lots take the company's terms kept by the
    // construction pass, and may be kept whole.
    CSiteGains* pass = m_siteGains && !m_slowWay ? m_siteGains : nullptr;
    const bool standAlone = pass && values.PlacedLotsStandAlone();
    for (const CSiteLotValues::STakenLot& lot : taken.after) {
        double value = 0;
        if (!values.Recalls(lot, value)) {
            if (pass && lot.placed) {
                value = standAlone ? PlacedLotValue(*pass, area, {lot.x, lot.y}, values)
                                   : PlacedLotValueOnMap(*pass, area, {lot.x, lot.y}, values);
            } else {
                value = NeighbourLotValue(pass, area, {lot.x, lot.y}, values);
                if (!std::isnan(value)) values.Note(lot.x, lot.y, value);
            }
            // Only a trial that is not laid can miss a value.
            if (std::isnan(value)) return false;
        }
        change[static_cast<size_t>(lot.owner)] += value;
    }
    return true;
}

double CComCommand::WeighedGain(const std::vector<double>& change,
                                const std::vector<double>& weights) const {
    // Most companies' incomes do not change. Their terms are +0 or -0 (the
    // weights are finite), and adding a zero leaves the sum as it is: the
    // sum starts at +0 and, rounded to nearest, never becomes -0.
    double gain = 0.0;
    for (size_t c = 0; c < change.size(); ++c) {
        if (change[c] == 0.0) continue;
        gain += static_cast<int>(c) == m_companyIndex ? change[c] : -change[c] * weights[c];
    }
    return gain;
}

double CComCommand::RateAreaSites(int area, const std::vector<CCellPoint>& own, CCellPoint& site,
                                  int& type) {
    std::vector<CCellPoint> free = CollectFreeSites(area);
    const int q = m_president->GetAbility(-1, false) / 5;
    const int p = std::min(2 * q, 100);
    const int freeCount = static_cast<int>(free.size());
    const int extra = std::min(std::max(freeCount * p / 100, q / 10), freeCount);
    std::vector<CCellPoint> candidates = own;
    for (int i = 0; i < extra; ++i) {
        const int k = Random(static_cast<int>(free.size()));
        candidates.push_back(free[static_cast<size_t>(k)]);
        free.erase(free.begin() + k);
    }
    const CSiteTermsScope terms(*this, 0);
    double best = 0.0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const CCellPoint cell = candidates[i];
        double rating = 0.0;
        int chosen = -1;
        if (m_doc.GetMap().HasStructureAt(area, cell.x, cell.y)) {
            if (!RateBuildingPurchase(area, cell, rating)) return 0.0;
            chosen = m_doc.GetMap().GetCellStructureNo(area, cell.x, cell.y, 0) - 1;
        } else if (!ChooseStructureForSite(area, cell, 0, chosen, rating)) {
            return 0.0;
        }
        if (i >= own.size()) rating *= 0.8;
        if (rating > best) {
            best = rating;
            site = cell;
            type = chosen;
        }
    }
    return best;
}

// What buying another company's building is worth to the computer player:
// a stake in its owner makes the owner more willing.
int CComCommand::RatePlacementOwner(int owner) const {
    return Random(ConsentRange(owner)) - 350;
}

int CComCommand::ConsentRange(int owner) const {
    const double stake = std::min(2 * m_doc.GetShareRatio(owner, m_companyIndex), 1.0);
    return TruncToInt(1000 * std::pow(std::max(stake, 0.0), 0.8)) + 500;
}

int CComCommand::SSiteTrial::Consent(const CComCommand& com, int owner) {
    if (owner < 0) return com.ConsentRange(owner);
    if (static_cast<size_t>(owner) >= consent.size())
        consent.resize(static_cast<size_t>(owner) + 1, kUnknown);
    int& range = consent[static_cast<size_t>(owner)];
    if (range == kUnknown) range = com.ConsentRange(owner);
    return range;
}

bool CComCommand::RateBuildingPurchase(int area, CCellPoint cell, double& rating) {
    CMapDoc& map = m_doc.GetMap();
    const CMapData& record = map.GetArea(area);
    const int owner = record.GetCellOwner(cell.x, cell.y);
    if (owner == m_companyIndex + 1 || !map.IsCellUsable(area, cell.x, cell.y)) return false;
    int64_t price = map.GetLotPriceForDirector(area, cell.x, cell.y, nullptr);
    if (owner != 0) price += std::max(map.GetLotPrice(area, cell.x, cell.y, 0), 0);
    const int64_t cost = std::max<int64_t>(price * 7 / 5, 1);
    if (m_company->CalcSpendableFunds(1) < cost) return false;
    rating = EstimateLotIncome(area, cell, 1) / static_cast<double>(cost);
    if (owner == 0) return true;
    const int v = RatePlacementOwner(owner - 1);
    if (v < 1) return false;
    rating += v / 50;
    if (m_company->GetAnnualIncome() > cost / 2) rating *= 2;
    const CEnterprise* seller = m_doc.GetEnterprise(owner - 1);
    if (seller && seller->IsHumanPlayed()) rating *= 2;
    return true;
}

bool CComCommand::IsPendingConstructionIn(const CCmdPacket::SStep& step, int area) {
    return step.kind == eCOM_CONSTRUCTION && step.param3 == area && !step.done;
}

bool CComCommand::ApplyPlannedConstructions(int area, CMapTrial& trial) {
    CMapDoc& map = m_doc.GetMap();
    const CMapData& record = map.GetArea(area);
    for (const CCmdPacket& plan : m_company->GetPlans())
        for (const CCmdPacket::SStep& step : plan.GetSteps()) {
            if (!IsPendingConstructionIn(step, area)) continue;
            if (!record.IsInGrid(step.point.x, step.point.y)) return false;
            if (step.param2 < 0) {
                CCellPoint anchor, first;
                if (!map.GetStructureExtent(area, step.point.x, step.point.y, anchor, first))
                    continue;
                trial.Record(first.x, first.y, anchor.x, anchor.y);
                trial.KeepStadiumLists();
                map.SetStructureAt(area, anchor.x, anchor.y, 0);
                continue;
            }
            const CBD* type = map.GetStructureType(step.param2);
            if (!type) return false;
            int w = 1, h = 1;
            type->GetSize(w, h);
            const int x0 = step.point.x - w + 1, y0 = step.point.y - h + 1;
            if (!record.IsInGrid(x0, y0)) return false;
            for (int y = y0; y <= step.point.y; ++y)
                for (int x = x0; x <= step.point.x; ++x)
                    if (map.HasStructureAt(area, x, y)) return false;
            trial.Record(x0, y0, step.point.x, step.point.y);
            trial.KeepStadiumLists();
            map.SetStructureAt(area, step.point.x, step.point.y, step.param2 + 1);
        }
    return true;
}

const CComCommand::SSiteTrial::SFootprint& CComCommand::SSiteTrial::MakeFootprint(
    const CComCommand& com, int area, CCellPoint site, int w, int h) {
    SFootprint& footprint = footprints.emplace_back();
    footprint.w = w;
    footprint.h = h;
    const CMapDoc& map = com.m_doc.GetMap();
    const CMapData& record = map.GetArea(area);
    const int x0 = site.x - w + 1, y0 = site.y - h + 1;
    footprint.inGrid = record.IsInGrid(x0, y0);
    if (!footprint.inGrid) return footprint;
    footprint.clear = true;
    for (int y = y0; y <= site.y; ++y)
        for (int x = x0; x <= site.x; ++x)
            footprint.clear = footprint.clear && record.GetStructureAt(x, y, 0) == 0;
    const int height = record.GetGroundHeight(x0, y0);
    for (int y = y0; y <= site.y; ++y)
        for (int x = x0; x <= site.x; ++x) {
            if (record.GetGroundHeight(x, y) != height ||
                (!(x == site.x && y == site.y) && !com.IsBuildableSite(area, x, y))) {
                footprint.blocked = true;
                return footprint;
            }
            const int owner = record.GetCellOwner(x, y);
            if (owner != 0 && owner != com.m_companyIndex + 1)
                footprint.foreign.push_back(
                    {owner - 1, 2 * int64_t{std::max(map.GetLotPrice(area, x, y, 0), 0)}});
        }
    return footprint;
}

bool CComCommand::FootprintFits(int area, CCellPoint site, const CBD& type, SSiteTrial& shared,
                                int64_t& cost) {
    if (m_slowWay) return FootprintFitsSlowWay(area, site, type, shared, cost);
    int w = 1, h = 1;
    type.GetSize(w, h);
    const SSiteTrial::SFootprint& footprint = shared.Footprint(*this, area, site, w, h);
    if (!footprint.inGrid) return false;
    cost = shared.incomeCost + type.GetValueFigure() / 3 +
           int64_t{type.GetPriceStep()} * shared.allowance + type.GetBasePrice();
    // The owners are asked in the cells' order, up to the first cell that
    // rules the footprint out.
    for (const SSiteTrial::SForeignCell& cell : footprint.foreign) {
        if (Random(shared.Consent(*this, cell.owner)) - 350 <= 0) return false;
        cost += cell.price;
    }
    return !footprint.blocked;
}

bool CComCommand::FootprintFitsSlowWay(int area, CCellPoint site, const CBD& type,
                                       SSiteTrial& shared, int64_t& cost) {
    CMapDoc& map = m_doc.GetMap();
    const CMapData& record = map.GetArea(area);
    int w = 1, h = 1;
    type.GetSize(w, h);
    const int x0 = site.x - w + 1, y0 = site.y - h + 1;
    if (!record.IsInGrid(x0, y0)) return false;
    cost = shared.incomeCost + type.GetValueFigure() / 3 +
           int64_t{type.GetPriceStep()} * shared.allowance + type.GetBasePrice();
    const int height = record.GetGroundHeight(x0, y0);
    for (int y = y0; y <= site.y; ++y)
        for (int x = x0; x <= site.x; ++x) {
            if (record.GetGroundHeight(x, y) != height) return false;
            if (!(x == site.x && y == site.y) && !IsBuildableSite(area, x, y)) return false;
            const int owner = record.GetCellOwner(x, y);
            if (owner != 0 && owner != m_companyIndex + 1) {
                if (Random(shared.Consent(*this, owner - 1)) - 350 <= 0) return false;
                cost += 2 * int64_t{std::max(map.GetLotPrice(area, x, y, 0), 0)};
            }
        }
    return true;
}

bool CComCommand::LayTrial(int area, CCellPoint site, int typeIndex, const CBD& type,
                           SSiteTrial& shared, double& gain) {
    CMapDoc& map = m_doc.GetMap();
    CMapData& record = map.GetArea(area);
    if (!shared.listed) {
        if (m_siteGains && !m_slowWay) {
            CPassLots kept(*m_siteGains, area, [this, area](int x, int y) {
                return LotValue(area, {x, y});
            });
            m_doc.ListOwnedLotValues(area, site.x - kNearbyRadius, site.y - kNearbyRadius,
                                     site.x + kNearbyRadius, site.y + kNearbyRadius, kWholeYear,
                                     shared.before, kept);
        } else {
            shared.before = NearbyLots(area, site);
        }
        if (shared.values)
            shared.values->Reset(area, site, kNearbyRadius);
        else
            shared.values.emplace(map, area, site, kNearbyRadius);
        shared.listed = true;
        // The slow way keeps nothing between the trials; the checking mode
        // works kept lot values out again.
        if (m_slowWay) shared.values->KeepNothing();
        shared.values->SetWorker([this, area](int x, int y) { return LotValue(area, {x, y}); });
    }
    int w = 1, h = 1;
    type.GetSize(w, h);
    const int x0 = site.x - w + 1, y0 = site.y - h + 1;
    if (!shared.trial) shared.trial.emplace(record, false);
    CMapTrial& trial = *shared.trial;
    // Most trials are worked out from the map as it stands. The checking
    // mode works such a trial out that way with its own checks paused (they
    // compare with the map as the trial leaves it), then lays it and
    // compares the gain.
    uint64_t placed = 0;
    const bool unlaid = CanWorkOutUnlaid(area, site, {x0, y0}, type, shared, placed);
    CReuseCheck* check = CReuseCheck::Active();
    std::optional<double> unlaidGain;
    if (unlaid) {
        std::optional<CReuseCheck::CPause> pause;
        if (check) pause.emplace();
        shared.values->BeginTrial(trial, typeIndex + 1, {x0, y0}, true);
        const CSiteLotValues::SShapeLots* shape = shared.values->UnlaidTakenLots(
            shared.before, m_doc.CompanyCount(), m_companyIndex, placed);
        double worked = 0.0;
        if (shape && UnlaidGain(area, *shape, shared, worked)) unlaidGain = worked;
        if (unlaidGain && !check) {
            gain = *unlaidGain;
            return true;
        }
    }
    // Whatever way the trial ends, the map is put back and the trial object
    // is ready for the next type.
    struct SPutBack {
        CMapTrial& trial;
        ~SPutBack() { trial.Forget(); }
    } putBack{trial};
    if (!ApplyPlannedConstructions(area, trial)) return false;
    // With the pending constructions laid, a clear rectangle means that
    // placing the type changes the map there only.
    bool clear = true;
    for (int y = y0; y <= site.y; ++y)
        for (int x = x0; x <= site.x; ++x) clear = clear && record.GetStructureAt(x, y, 0) == 0;
    shared.values->BeginTrial(trial, typeIndex + 1, {x0, y0}, clear);
    trial.Record(x0, y0, site.x, site.y);
    // Placing a type on a clear rectangle changes the stadium lists only
    // when it is a stadium.
    if (!clear || StructureCode::StadiumKindOfCode(type.GetTypeCode()) >= 0)
        trial.KeepStadiumLists();
    for (int y = y0; y <= site.y; ++y)
        for (int x = x0; x <= site.x; ++x) record.SetCellOwner(x, y, m_companyIndex + 1);
    map.SetStructureAt(area, site.x, site.y, typeIndex + 1);
    gain = WeighedGain(NearbyIncomeChange(area, site, shared.before, *shared.values),
                       shared.weights);
    // A trial that could not be worked out unlaid was laid and worked out
    // above.
    if (check && unlaidGain) {
        check->Compare(CReuseCheck::eLOT_LIST,
                       shared.values->LaidAs({x0, y0}, placed, m_doc.CompanyCount()),
                       "the lots of a trial's rectangle before it is laid");
        check->Compare(CReuseCheck::eGAIN, CReuseCheck::SameBits(*unlaidGain, gain),
                       "a gain worked out without laying the trial");
    }
    return true;
}

bool CComCommand::CanWorkOutUnlaid(int area, CCellPoint site, CCellPoint first, const CBD& type,
                                   SSiteTrial& shared, uint64_t& placed) {
    if (!m_siteGains || m_slowWay || !shared.listed) return false;
    // A crossing is laid as a construction site. (A stadium also joins the
    // stadium lists, which only a home team's draw reads: a lot with a home
    // team is worked out with the trial laid.)
    const int code = type.GetTypeCode();
    if (code == StructureCode::kCrossingRail || code == StructureCode::kCrossingRoad) return false;
    if (shared.noPending < 0) {
        shared.noPending = 1;
        for (const CCmdPacket& plan : m_company->GetPlans())
            for (const CCmdPacket::SStep& step : plan.GetSteps())
                if (IsPendingConstructionIn(step, area)) shared.noPending = 0;
    }
    if (shared.noPending == 0) return false;
    // A clear rectangle becomes the company's lots, every cell of it. (The
    // site lies on the map: it is a buildable cell.)
    const int w = site.x - first.x + 1, h = site.y - first.y + 1;
    const SSiteTrial::SFootprint& footprint = shared.Footprint(*this, area, site, w, h);
    if (!footprint.inGrid || !footprint.clear) return false;
    const int cells = w * h;
    if (cells > 64) return false;
    placed = cells == 64 ? ~uint64_t{0} : (uint64_t{1} << cells) - 1;
    return true;
}

bool CComCommand::UnlaidGain(int area, const CSiteLotValues::SShapeLots& shape,
                             SSiteTrial& shared, double& gain) {
    // Whatever way the values end, later trials are worked out as they
    // say.
    struct SUnlaid {
        bool& flag;
        ~SUnlaid() { flag = false; }
    } unlaid{m_unlaid};
    m_unlaid = true;
    std::vector<double>& change = m_change;
    change.assign(static_cast<size_t>(m_doc.CompanyCount()), 0.0);
    if (!AddTakenLots(area, shared.before, shape, *shared.values, change)) return false;
    gain = WeighedGain(change, shared.weights);
    return true;
}

bool CComCommand::TrialGain(int area, CCellPoint site, int typeIndex, const CBD& type,
                            SSiteTrial& shared, double& gain, bool& reused) {
    using EState = CSiteGains::SGain::EState;
    CSiteGains::SGain* kept =
        static_cast<size_t>(typeIndex) < shared.gains.size()
            ? &shared.gains[static_cast<size_t>(typeIndex)]
            : nullptr;
    reused = kept && kept->state != EState::unknown;
    if (reused) {
        ++STurnCounters::Get().gainsReused;
        gain = kept->gain;
        return kept->state == EState::known;
    }
    if (!m_slowWay) ++STurnCounters::Get().gainsComputed;
    const bool laid = LayTrial(area, site, typeIndex, type, shared, gain);
    if (kept) {
        kept->state = laid ? EState::known : EState::unlaid;
        kept->gain = gain;
    }
    return laid;
}

CComCommand::SRated CComCommand::RateType(int area, CCellPoint site, int typeIndex, const CBD& type,
                                          SSiteTrial& shared) {
    SRated rated;
    if (!m_slowWay) ++STurnCounters::Get().typeTries;
    if (!FootprintFits(area, site, type, shared, rated.cost)) return rated;
    if (!m_slowWay) ++STurnCounters::Get().fittingTrials;
    rated.laid = TrialGain(area, site, typeIndex, type, shared, rated.gain, rated.reused);
    if (!rated.laid) return rated;

    const int j = shared.spread;
    const int g = TruncToInt(rated.gain);
    rated.v = RandomVary(g, TruncToInt(rated.gain / j));
    const int v = rated.v;
    const int64_t cost = rated.cost;
    double rating = 0;
    if (v <= 0) {
        rating = static_cast<double>(v - cost);
    } else {
        // cost is never negative, so the divisor stays above 0.
        const int64_t divisor = std::max<int64_t>((cost + 250) / 3, 1);
        const double power = m_slowWay ? PowerOfGain(v) : RatingPower(v);
        rating = power / static_cast<double>(divisor);
    }
    if (type.GetTypeCode() == StructureCode::kTwoPart) {
        // The site's factor is the same for every type tried there.
        if (std::isnan(shared.siteFactor))
            shared.siteFactor = m_doc.CalcSiteFactor(area, site.x, site.y, m_companyIndex);
        const double q = (shared.siteFactor - 128.0) / 28.0;
        rating *= std::clamp(q * q * q + 1.0, 0.1, 1.1);
    }
    const int kind = StructureCode::StadiumKindOfCode(type.GetTypeCode());
    if (kind >= 0) {
        const SSiteTrial::SStadiums& counts = shared.Stadiums(*this, kind);
        const int planned = counts.planned, s1 = counts.onMap, s2 = counts.own;
        rating *= (30 / (s1 + planned + 1) + 100 + 150 / ((s2 + planned) * 4 + 1)) / 100;
    }
    rating += TypeBonus(typeIndex, type);
    rated.fits = true;
    rated.rating = rating;
    return rated;
}

// An integer sum of the type's figures, kept per type for the object's
// ratings (the slow way works it out each time).
int CComCommand::KeepTypeBonus(int typeIndex, const CBD& type) {
    const int bonus = type.GetAreaBonus() / 30 + type.GetInfluenceRange() / 30 +
                      type.GetEffectValue1() / 50 + type.GetEffectValue2() / 50 +
                      type.GetEffectValue3() / 50 + type.GetEffectValue4() / 50 +
                      type.GetEffectValue5() / 50 + type.GetEffectValue6() / 50;
    if (m_slowWay || typeIndex < 0) return bonus;
    const size_t t = static_cast<size_t>(typeIndex);
    if (t >= m_typeBonus.size()) m_typeBonus.resize(t + 1, kNoBonus);
    m_typeBonus[t] = bonus;
    return bonus;
}

bool CComCommand::SRated::SameAs(const SRated& other) const {
    return fits == other.fits && laid == other.laid && cost == other.cost && v == other.v &&
           CReuseCheck::SameBits(gain, other.gain) && CReuseCheck::SameBits(rating, other.rating);
}

void CComCommand::SSiteTrial::Reset() {
    before.clear();
    listed = false;
    trial.reset();
    weights.clear();
    incomeCost = 0;
    allowance = 0;
    spread = 1;
    gains = {};
    consent.clear();
    siteFactor = std::nan("");
    stadiums = {};
    footprints.clear();
    noPending = -1;
}

const CComCommand::SSiteTrial::SStadiums& CComCommand::SSiteTrial::Stadiums(const CComCommand& com,
                                                                            int kind) {
    SStadiums& counts = stadiums[static_cast<size_t>(kind)];
    if (counts.onMap >= 0) return counts;
    const CMapDoc& map = com.m_doc.GetMap();
    counts.planned = com.m_company->CountPlannedBuildings(kind == 0 ? 1 : 0);
    counts.onMap = 0;
    for (int a = 0; a < map.GetAreaCount(); ++a)
        counts.onMap += map.GetArea(a).GetStadiumCount(kind);
    counts.own = map.CountListCellsAll(kind, com.m_companyIndex);
    return counts;
}

CComCommand::SRated CComCommand::RateTypeSlowWay(int area, CCellPoint site, int typeIndex,
                                                 const CBD& type, const SSiteTrial& shared) {
    // The site's shared terms, without anything kept by the site or the pass.
    SSiteTrial alone;
    alone.weights = shared.weights;
    alone.incomeCost = shared.incomeCost;
    alone.allowance = shared.allowance;
    alone.spread = shared.spread;
    m_slowWay = true;
    const SRated rated = RateType(area, site, typeIndex, type, alone);
    m_slowWay = false;
    return rated;
}

double CComCommand::RateTypeAtSite(int area, CCellPoint site, int typeIndex, const CBD& type,
                                   SSiteTrial& shared, bool& fits) {
    CReuseCheck* check = CReuseCheck::Active();
    // A scripted draw source cannot be put back for the second way.
    if (!check || m_slowWay || CRuntimeRandom::HasDrawSource()) {
        const SRated rated = RateType(area, site, typeIndex, type, shared);
        fits = rated.fits;
        return rated.rating;
    }
    const uint32_t start = CRuntimeRandom::State();
    const SRated slow = RateTypeSlowWay(area, site, typeIndex, type, shared);
    const uint32_t slowEnd = CRuntimeRandom::State();
    CRuntimeRandom::SetState(start);
    const SRated rated = RateType(area, site, typeIndex, type, shared);
    check->Compare(CReuseCheck::eRATING, rated.SameAs(slow) && CRuntimeRandom::State() == slowEnd,
                   "a type's fit, cost, varied gain, rating or draws");
    if (rated.reused)
        check->Compare(CReuseCheck::eGAIN,
                       rated.laid == slow.laid && CReuseCheck::SameBits(rated.gain, slow.gain),
                       "a kept gain");
    fits = rated.fits;
    return rated.rating;
}

CComCommand::SSiteTerms CComCommand::MakeSiteTerms(int office) {
    SSiteTerms terms;
    terms.office = office;
    const int64_t budget =
        int64_t{m_company->CalcLoanAmount(nullptr)} + m_company->CalcSpendableFunds(1);
    const double own = std::max(m_company->GetAnnualIncome(), 100);
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        double w = std::max(m_doc.GetEnterprise(c)->GetAnnualIncome(), 100) / own;
        if (c != m_companyIndex) w *= 0.6;
        terms.weights.push_back(std::clamp(w, 0.1, 1.0));
    }
    terms.incomeCost = TruncToInt(Pow0(m_company->GetAnnualIncome(), 0.77));
    terms.allowance = m_company->CalcIncomeAllowance();
    terms.spread = std::clamp((Ability(1) / 10) * 3, 1, 20);
    const bool strong = CountStrongAreas() > 0;
    const bool hasHome = m_company->GetHomeArea() >= 0;
    const CMapDoc& map = m_doc.GetMap();
    for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
        const CBD* candidate = map.GetStructureType(t);
        if (!candidate || candidate->GetSecondFlag() == 0) continue;
        if (strong && candidate->GetBasePrice() > budget) continue;
        const int code = candidate->GetTypeCode();
        if (StructureCode::IsOfficeCode(code) != (office != 0)) continue;
        if (office && code != (hasHome ? StructureCode::kBranchOffice : StructureCode::kHeadOffice))
            continue;
        terms.types.push_back(t);
    }
    return terms;
}

CComCommand::CSiteTermsScope::CSiteTermsScope(CComCommand& com, int office)
    : m_com(com), m_previous(com.m_siteTerms), m_terms(com.MakeSiteTerms(office)) {
    com.m_siteTerms = &m_terms;
}

bool CComCommand::ChooseStructureForSite(int area, CCellPoint site, int office, int& type,
                                         double& rating) {
    type = -1;
    if (!IsBuildableSite(area, site.x, site.y)) return false;
    const double start = office ? -30000.0 : 0.0;
    double best = start;
    std::optional<SSiteTerms> fresh;
    const SSiteTerms& terms = m_siteTerms && m_siteTerms->office == office
                                  ? *m_siteTerms
                                  : fresh.emplace(MakeSiteTerms(office));
    if (CReuseCheck* check = CReuseCheck::Active(); check && !fresh)
        check->Compare(CReuseCheck::eRATING, terms == MakeSiteTerms(office),
                       "the terms shared by the sites of a loop");
    // Rating a type never rates another site, so one set of terms serves.
    SSiteTrial& shared = m_siteTrial;
    shared.Reset();
    shared.weights = terms.weights;
    shared.incomeCost = terms.incomeCost;
    shared.allowance = terms.allowance;
    shared.spread = terms.spread;
    if (m_siteGains) shared.gains = m_siteGains->Row(area, site);
    const CMapDoc& map = m_doc.GetMap();
    for (const int t : terms.types) {
        bool fits = false;
        const double r = RateTypeAtSite(area, site, t, *map.GetStructureType(t), shared, fits);
        if (fits && r > best) {
            best = r;
            type = t;
        }
    }
    rating = best;
    return best > start;
}

bool CComCommand::ChooseOfficeSite(int area, CCellPoint& site, int& type) {
    const CMapData& record = m_doc.GetMap().GetArea(area);
    std::vector<CCellPoint> candidates;
    for (int y = 0; y < record.GetHeight(); ++y)
        for (int x = 0; x < record.GetWidth(); ++x) {
            const int owner = record.GetCellOwner(x, y);
            if (m_doc.GetMap().HasStructureAt(area, x, y)) continue;
            if (owner == 0 || owner == m_companyIndex + 1) candidates.push_back({x, y});
        }
    double best = -30000.0;
    type = -1;
    const CSiteTermsScope terms(*this, 1);
    const int tries = m_president->GetAbility(-1, false);
    for (int i = 0; i < tries && !candidates.empty(); ++i) {
        const int k = Random(static_cast<int>(candidates.size()));
        const CCellPoint cell = candidates[static_cast<size_t>(k)];
        candidates.erase(candidates.begin() + k);
        int chosen = -1;
        double rating = 0;
        if (ChooseStructureForSite(area, cell, 1, chosen, rating) && rating > best) {
            best = rating;
            site = cell;
            type = chosen;
        }
    }
    return type >= 0;
}
