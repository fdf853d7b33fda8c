#include "game/LotFigures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"

namespace {

constexpr int kMonths = CMapDoc::kMonths;

// The per-month parts of a lot's figures, each already divided by the
// structure's cell count: k1 to k3 earn by the monthly factor, k4 is the
// monthly expense.
struct SLotBases {
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
};

SLotBases CalcLotBases(const CBD& type, const CLotFigures::SParts& parts, double cells) {
    SLotBases k;
    k.k1 = type.GetRevenueFigure(1) / cells / 10;
    k.k2 = type.GetRevenueFigure(2) * (200 + parts.price + parts.population) / 300 / cells;
    k.k2 = k.k2 * (100 + parts.environment) / 100 / 10;
    k.k3 = parts.grades * type.GetRevenueFigure(3) / 200 / cells / 10;
    k.k4 = type.GetRevenueFigure(0) / cells;
    return k;
}

// grade^0.8.
double GradePower(int grade) {
    constexpr int kKept = 1024;
    if (grade < 0 || grade >= kKept) return std::pow(grade, 0.8);
    thread_local std::array<double, kKept> kept = [] {
        std::array<double, kKept> values;
        values.fill(-1.0);
        return values;
    }();
    double& power = kept[static_cast<size_t>(grade)];
    if (power < 0.0) power = std::pow(grade, 0.8);
    return power;
}

}  // namespace

// The lot values are worked out many times over for the same areas and
// owners (the computer player rates its trials by them): the powers of the
// last population and of the usual grades are kept once worked out.
double CLotFigures::PopulationTerm(const CMapData& area) {
    const int population = std::max(area.GetPopulation(), 0);
    thread_local int lastPopulation = -1;
    thread_local double lastTerm = 0.0;
    if (population != lastPopulation) {
        lastTerm = std::pow(population * 10.0, 0.7);
        lastPopulation = population;
    }
    return lastTerm;
}

// A company without a record of the area (a game whose companies and map
// disagree) has no grade there.
double CLotFigures::GradeTerm(const CEnterprise& owner, int area) {
    if (area >= owner.GetAreaCount()) return 0.0;
    return GradePower(owner.GetAreaGrade(area)) + GradePower(owner.GetAreaGrade(-1));
}

int CLotFigures::Add(const CBD& type, const SParts& parts, const std::vector<SHomeTeam>& teams,
                     int month, const CEnterprise* owner, int withSalary, double& income,
                     double& expense) {
    int width = 0, height = 0;
    type.GetSize(width, height);
    const double cells = static_cast<double>(width) * height;
    const SLotBases k = CalcLotBases(type, parts, cells);
    const int first = month == -1 ? 0 : month;
    const int last = month == -1 ? kMonths - 1 : month;
    double in = 0, out = 0;
    for (int m = first; m <= last; ++m) {
        const double f = type.GetMonthFactor(m);
        int t = 0;
        for (const SHomeTeam& team : teams)
            if (team.league->IsInSeason(m)) t += team.income;
        in += f * k.k1 + f * k.k2 + f * k.k3 + t;
        out += k.k4;
    }
    if (withSalary && owner)
        out += owner->CalcSalaryCost(type.GetValueFigure(), last - first + 1) / cells;
    income += in;
    expense += out;
    return in > 0 || out > 0 ? 1 : 0;
}
