#pragma once
// A lot's yearly or monthly figures from their parts: the structure type,
// the cell's lot price and environment rating, the area's population term
// and the owner's grades and salaries. The revenue step, the lot values and
// the computer player's ratings all work a lot out here, so that each gets
// the same operations in the same order.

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

    // (population x 10)^0.7 of the area.
    static double PopulationTerm(const CMapData& area);
    // G(a)^0.8 + G(all)^0.8 of the owner; 0 when it has no record of the
    // area.
    static double GradeTerm(const CEnterprise& owner, int area);

    // Adds the lot's income and expense of the month (-1: the whole year);
    // with withSalary and an owner the owner's salaries for the type. 1
    // when the income or the expense is above 0. The type's size must be
    // at least 1 x 1.
    static int Add(const CBD& type, const SParts& parts, const std::vector<SHomeTeam>& teams,
                   int month, const CEnterprise* owner, int withSalary, double& income,
                   double& expense);
};
