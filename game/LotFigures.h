#pragma once
// A lot's yearly or monthly figures from their parts: the structure type,
// the cell's lot price and environment rating, the area's population term
// and the owner's grades and salaries. The revenue step, the lot values and
// the computer player's ratings all work a lot out here, so that each gets
// the same operations in the same order.

#include <array>
#include <span>
#include <vector>

class CBD;
class CEnterprise;
class CLeague;
class CMapData;

class CLotFigures {
public:
    // A team that plays at the lot: its league and what its draw earns a
    // month.
    struct SHomeTeam {
        const CLeague* league;
        int income;
    };
    // What a lot's figures take from outside its type.
    struct SParts {
        double price = 0;        // the cell's lot price for a sale
        double environment = 0;  // its environment rating
        double population = 0;   // PopulationTerm of the area
        double grades = 0;       // GradeTerm of the owner, 0 without one
    };
    static constexpr int kMonths = 12;
    // What the lots of one type and one owner share over the months
    // first..last: every product of the figures that takes neither the
    // cell's price nor its environment, the very values Add works with. The
    // computer player rates many lots of a type and owner with them.
    struct SYearTerms {
        int first = 0, last = -1;
        double cells = 1;     // the type's cell count
        double revenue2 = 0;  // its revenue figure 2
        double expense = 0;   // its monthly expense per cell
        // By month: the type's monthly factor f, f x the fixed revenue per
        // cell and f x the owner's grade revenue per cell.
        std::array<double, kMonths> factor{}, fixedPart{}, gradePart{};
        bool withSalary = false;
        double salary = 0;  // the owner's salaries for the type, per cell
        // A lot's expense over the months: every month's expense, then the
        // salaries, added up in that order (it takes nothing of the lot).
        double out = 0;
    };
    // The terms of a lot of the type whose owner has the grade term; month
    // -1: the whole year; with withSalary and an owner its salaries. The
    // type's size must be at least 1 x 1.
    static SYearTerms YearTerms(const CBD& type, double grades, int month,
                                const CEnterprise* owner, int withSalary);
    // Add from the terms of the lot's type and owner (parts.grades is in
    // them).
    static int Add(const SYearTerms& year, const SParts& parts, std::span<const SHomeTeam> teams,
                   double& income, double& expense);

    // (population x 10)^0.7 of the area.
    static double PopulationTerm(const CMapData& area);
    // G(a)^0.8 + G(all)^0.8 of the owner; 0 when it has no record of the
    // area.
    static double GradeTerm(const CEnterprise& owner, int area);
};
