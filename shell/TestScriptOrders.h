#pragma once
// The orders a test script gives for its seat's company in one input phase
// (test infrastructure): each through the issue routine its menu command
// uses, sent to the other machines as a person's order is. The script names
// them in a list, "name" or "name=amount", in the order they are given:
//
//   designated land sale stock stock-sale team team-sale construction
//   contract reinforce salary employees management headhunting abandon
//   layoff advertising advertising-cost loan repay investment support
//   home-field
//
// "salary" and "advertising-cost" without an amount put back what the
// list's first such order changed. The arguments are taken from the game as
// it stands: the company's first
// director, its home area, a free lot there, a stadium of a team for sale,
// a company to buy stock of. An order that the game gives no arguments for
// (no director, no team for sale) is left out and noted.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/CellPoint.h"

class CEnterprise;
class CVDoc;

class CTestScriptOrders {
public:
    using Note = std::function<void(const std::string&)>;

    CTestScriptOrders(CVDoc& doc, int company, Note note);

    // Gives every order of the list ("name" or "name=amount", separated by
    // blanks); the names it does not know are noted and skipped.
    void Give(const std::string& list);
    // The order types that the names stand for; 0 for an unknown name.
    static int OrderType(const std::string& name);
    // One item of a list, "name" or "name=amount": its name, and its amount
    // (-1 when it names none).
    static std::pair<std::string, int> SplitItem(const std::string& item);
    // Starts fires in the company's home area, each at a cell where the
    // month's fire event may start one, until one spreads beyond its first
    // pass: how many it took, 0 when none spread.
    int StartFire();

private:
    // False when the game offers no arguments for the order.
    bool GiveOne(const std::string& name, int amount);
    bool GiveDirectorOrder(int type, int amount);
    bool GiveCompanyOrder(int type, int amount);
    bool GiveTeamOrder(int type);

    CEnterprise& Company();
    // The company's first director; -1 without one.
    int Director();
    int HomeArea();
    // A director of another company, a computer's when there is one; -1
    // none.
    int OtherDirector();
    // Another company; a computer's when computerOnly.
    int OtherCompany(bool computerOnly);
    // A lot of the home area owned by owner (0: nobody), or (-1, -1).
    CCellPoint LotOwnedBy(int owner);
    // A one-cell structure type the company may build, and a cell of its
    // home area to build it on; false when there is none.
    bool BuildSite(int& type, CCellPoint& cell);
    // A stadium of the league's kind the company may play in: its area and
    // cell; false when there is none.
    bool Stadium(int league, int& area, CCellPoint& cell);
    // The league in which the company owns a team; -1 none.
    int OwnLeague();
    // Plain land without a fixed structure or a mast, not fireproof.
    bool IsFireStart(int area, int x, int y);
    CCellPoint FireStart(int area, const std::set<std::pair<int, int>>& tried);

    CVDoc& m_doc;
    int m_company;
    Note m_note;
    // What the salary and the advertising budget were before the first
    // order of the list changed them: a name without an amount restores it.
    int m_salaryBefore = -1;
    int m_budgetBefore = -1;
};
