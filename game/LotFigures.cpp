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

static_assert(CLotFigures::kMonths == CMapDoc::kMonths);

// Every term is the operation the figures always took, in the same order,
// so that a lot's figures come out the same to the last bit whether its
// terms were kept or made for it.
CLotFigures::SYearTerms CLotFigures::YearTerms(const CBD& type, double grades, int month,
                                               const CEnterprise* owner, int withSalary) {
    SYearTerms year;
    int width = 0, height = 0;
    type.GetSize(width, height);
    year.cells = static_cast<double>(width) * height;
    year.first = month == -1 ? 0 : month;
    year.last = month == -1 ? kMonths - 1 : month;
    year.revenue2 = type.GetRevenueFigure(2);
    year.expense = type.GetRevenueFigure(0) / year.cells;
    const double fixed = type.GetRevenueFigure(1) / year.cells / 10;
    const double graded = grades * type.GetRevenueFigure(3) / 200 / year.cells / 10;
    for (int m = year.first; m <= year.last; ++m) {
        const size_t i = static_cast<size_t>(m);
        year.factor[i] = type.GetMonthFactor(m);
        year.fixedPart[i] = year.factor[i] * fixed;
        year.gradePart[i] = year.factor[i] * graded;
    }
    year.withSalary = withSalary && owner;
    if (year.withSalary)
        year.salary =
            owner->CalcSalaryCost(type.GetValueFigure(), year.last - year.first + 1) / year.cells;
    for (int m = year.first; m <= year.last; ++m) year.out += year.expense;
    if (year.withSalary) year.out += year.salary;
    return year;
}

int CLotFigures::Add(const SYearTerms& year, const SParts& parts,
                     std::span<const SHomeTeam> teams, double& income, double& expense) {
    double k2 = year.revenue2 * (200 + parts.price + parts.population) / 300 / year.cells;
    k2 = k2 * (100 + parts.environment) / 100 / 10;
    double in = 0;
    const double out = year.out;
    if (teams.empty()) {
        // Most lots have no home team. Adding a month's takings of 0 would
        // change only a month's sum of -0, and `in` (from +0) cannot be -0,
        // so the sums are the same to the last bit.
        for (int m = year.first; m <= year.last; ++m) {
            const size_t i = static_cast<size_t>(m);
            in += year.fixedPart[i] + year.factor[i] * k2 + year.gradePart[i];
        }
    } else {
        // The teams' takings by month first, so that the sums below run
        // without a call.
        std::array<int, kMonths> takings{};
        for (const SHomeTeam& team : teams)
            for (int m = year.first; m <= year.last; ++m)
                if (team.league->IsInSeason(m)) takings[static_cast<size_t>(m)] += team.income;
        for (int m = year.first; m <= year.last; ++m) {
            const size_t i = static_cast<size_t>(m);
            in += year.fixedPart[i] + year.factor[i] * k2 + year.gradePart[i] + takings[i];
        }
    }
    income += in;
    expense += out;
    return in > 0 || out > 0 ? 1 : 0;
}
