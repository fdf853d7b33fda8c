#pragma once
// The computer player: runs a company that no person plays, and answers the
// single decisions other rules ask of a company (what to bid in a tender,
// what an offered lot is worth, whether to take on more areas, a new home
// field) and the adviser's counsel of any company.
//
// One object is made for one company and one job and thrown away after it.
// Its context (document, company, president) belongs to the object: an order
// given during a job may wait and pump messages, and a second object made
// meanwhile for another company keeps its own context.
//
// Every action goes through the document's order service, as a person's
// orders do. The topic files: ComCommand.cpp (context and single decisions),
// ComCommandTurn.cpp (the monthly turn), ComCommandPlanners.cpp (the
// planners), ComCommandSites.cpp (site and structure ratings),
// ComCommandAdvice.cpp (the advice list).

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/MapTrial.h"
#include "game/SiteGains.h"
#include "game/SiteLotValues.h"
#include "game/VDoc.h"
#include "model/CellPoint.h"
#include "model/CmdPacket.h"

class CAdvicePacket;
class CBD;
class CEnterprise;
class CPersonData;

class CComCommand {
public:
    // company -1: the company whose turn it is. Without such a company or
    // without its president the object is not usable (IsUsable) and every
    // job does nothing.
    CComCommand(CVDoc& doc, int company);
    CComCommand(const CComCommand&) = delete;
    CComCommand& operator=(const CComCommand&) = delete;

    bool IsUsable() const { return m_company && m_president; }
    int GetCompanyIndex() const { return m_companyIndex; }

    // ---- the monthly turn (ComCommandTurn.cpp)
    void RunMonth();
    // One pass of the plan-and-execute loop: 1 when a step was carried out.
    int PlanAndExecute();
    int HasRunnablePlan();
    int ExecuteNextStep();
    // 1 when a plan was removed.
    int DropInfeasiblePlans();
    void SellStock();
    void RepayLoan();
    void ReviewHomeFields();
    void ChooseHomeField(int league);
    void AdjustAdvertisingCost();
    void AdjustStandardSalary();
    void AdjustDirectorSalaries();

    // ---- single decisions (ComCommand.cpp)
    // The company whose stock to sell and the quantity; the score, 0 for no
    // sale.
    int DecideStockSale(int& stockCompany, int& quantity);
    // The amount to repay now; 0 for none.
    int DecideLoanRepayment();
    // The company that builds for this one in the area; -1 for none, with
    // its score.
    int ChooseContractor(int area, int structureType, int price, int& score);
    // The company's price for a construction contract; 0 for no bid.
    int BidForContract(int area, CCellPoint cell, int structureType, int ceiling);
    // What the company pays for the lot (at least the asked price), or 0.
    int ValueLotOffer(int area, CCellPoint cell, int askedPrice);
    // flag 1: one more area; 0: one more presence level.
    bool CanManageMoreAreas(int flag);

    // ---- planners (ComCommandPlanners.cpp); real: 1 for the company's turn,
    // 0 for advice
    bool PlanNext(CCmdPacket& plan);
    double PlanConstruction(CCmdPacket& plan, int real);
    double PlanInvestment(CCmdPacket& plan, int kind, int real);
    int PlanLandAcquisition(CCmdPacket& plan, int real);
    int PlanAdvertising(CCmdPacket& plan, int real);
    double PlanBankLoan(CCmdPacket& plan, int real);
    double PlanRecruitEmployees(CCmdPacket& plan, int real);
    double PlanRecruitManagement(CCmdPacket& plan, int real);
    double PlanHeadhunting(CCmdPacket& plan, int real, int extra);
    double PlanExpansion(CCmdPacket& plan, int real);
    double PlanStockPurchase(CCmdPacket& plan, int real);
    int PlanProTeamPurchase(CCmdPacket& plan, int real);
    int PlanTeamSupport(CCmdPacket& plan, int real);
    double PlanRepairs(CCmdPacket& plan, int real);

    // ---- sites (ComCommandSites.cpp)
    bool IsBuildableSite(int area, int x, int y) const;
    std::vector<CCellPoint> CollectFreeSites(int area) const;
    double EstimateLotIncome(int area, CCellPoint cell, int asOwner);
    // Revenue minus cost of the owned lots with a structure within 5 cells,
    // per company.
    std::vector<double> SumNearbyIncome(int area, CCellPoint cell);
    // The owned lots with a structure within 5 cells of the cell.
    std::vector<CVDoc::SOwnedLot> NearbyLots(int area, CCellPoint cell);
    // What a trial laid on the map changed of each company's income near
    // the site, against the lots listed before it; the lots' values are
    // chosen and kept by the site's values (begun for the trial).
    // The change is kept by the object until the next call.
    const std::vector<double>& NearbyIncomeChange(int area, CCellPoint site,
                                                  const std::vector<CVDoc::SOwnedLot>& before,
                                                  CSiteLotValues& values);
    // The best rating of the area's sites with its cell and type; 0 when
    // some candidate is unfit.
    double RateAreaSites(int area, const std::vector<CCellPoint>& own, CCellPoint& site, int& type);
    // false when the purchase is unfit.
    bool RateBuildingPurchase(int area, CCellPoint cell, double& rating);
    // false when no type fits the site; office: 1 for a head or branch
    // office only.
    bool ChooseStructureForSite(int area, CCellPoint site, int office, int& type, double& rating);
    bool ChooseOfficeSite(int area, CCellPoint& site, int& type);
    // Whether a construction pass keeps the gains it works out for its
    // later tries and the turn's later passes (the default); without, every
    // trial is worked out in full, which must choose the same.
    void KeepSiteGains(bool keep) { m_keepSiteGains = keep; }

    // ---- advice (ComCommandAdvice.cpp)
    void BuildAdvice();
    int ScoreAdvice(int kind, CAdvicePacket& record, int threshold);
    int ScoreLoanRepayment();
    int RateAdvertisingBudget(int& change);
    int RateEmployeeSalary(int& change);
    int RateDirectorSalary(int& person, int& change);

    // The advice slots: each kind's score in kind order; the kinds taken, best
    // first, at most slots of them, each scoring at least threshold. Equal
    // scores keep the earlier kind ahead.
    static std::vector<int> FillAdviceSlots(const std::vector<int>& scores, int slots,
                                            int threshold);

    // The president's ability without the relation factor.
    int Ability(int i) const;

private:
    int FundsLessPlans(int doneOnly) const;
    // IsBuildableSite worked out.
    bool CheckBuildableSite(int area, int x, int y) const;
    // The companies in turn order (index order before one is drawn).
    std::vector<int> TurnOrder() const;
    // The lot's land price, the structure's base price and its price step
    // times the company's income allowance.
    int64_t EstimateLotWorth(int area, CCellPoint cell) const;
    // The first choice: a step of a plan with a free director to carry it.
    bool ChooseDirectorStep(int& plan, int& step, int& director);
    // The second choice: a step that needs no director; contractor -1 for
    // the acquire-team step.
    bool ChooseUndirectedStep(int& plan, int& step, int& contractor, int& price);
    // Issues the step's order; false when its whole plan is to go.
    bool IssueStep(CCmdPacket& plan, int step, int director);
    int ConstructionBestTime(int work) const;
    // The number of the company's areas at presence level 3 or more.
    int CountStrongAreas() const;
    // Draws areas until one has presence level 1 (flag 0) or 3 (flag 1).
    int PickRandomArea(int flag) const;
    double RateInvestmentTry(int kind, int area, int budget, int planned);
    int RatePlacementOwner(int owner) const;
    // The range of the owner's consent draw: 500 + 1000 x the weight of
    // the company's stake in the owner.
    int ConsentRange(int owner) const;
    // In real mode a planner needs a director without a task.
    bool NoFreeDirector(int real) const;
    // Lays the company's pending constructions in the area on the map for a
    // trial; false when one cannot be laid. The trial takes them back.
    bool ApplyPlannedConstructions(int area, CMapTrial& trial);
    // Whether the plan step is a construction or demolition in the area not
    // yet done (ApplyPlannedConstructions lays those).
    static bool IsPendingConstructionIn(const CCmdPacket::SStep& step, int area);
    // What every structure type tried at one site shares, worked out once
    // for the site.
    struct SSiteTrial {
        // The lots near the site before any trial and the site's lot values,
        // looked up by the first trial that lays a structure there (see
        // `listed`; the lot values are begun afresh for each site).
        std::vector<CVDoc::SOwnedLot> before;
        std::optional<CSiteLotValues> values;
        // The trial that lays the pending constructions and a type on the
        // map, made by the first and used by every later one.
        std::optional<CMapTrial> trial;
        // Each company's weight in the gain.
        std::vector<double> weights;
        // trunc(annual income^0.77) and the income allowance of the cost.
        int64_t incomeCost = 0, allowance = 0;
        // The divisor of the gain's spread.
        int spread = 1;
        // The site's gains kept by the construction pass, else empty.
        std::span<CSiteGains::SGain> gains;
        // What the trials at one site share and nothing there changes,
        // looked up by the first that needs it: the owners' consent ranges,
        // the site factor, and of each stadium kind the stadiums on the map,
        // the company's and its planned ones.
        static constexpr int kUnknown = -1;
        std::vector<int> consent;
        double siteFactor = std::nan("");
        struct SStadiums {
            int onMap = kUnknown, own = 0, planned = 0;
        };
        std::array<SStadiums, 2> stadiums;
        // What a footprint of one shape at the site comes to, the same for
        // every type of that shape: whether it lies on the map, the other
        // companies' cells it takes (each with twice its lot price) up to
        // the first cell of another height or not buildable, and whether
        // there is such a cell.
        struct SForeignCell {
            int owner;
            int64_t price;
        };
        struct SFootprint {
            int w = 0, h = 0;
            bool inGrid = false, blocked = false;
            // No cell of the rectangle holds a structure (for a footprint on
            // the map).
            bool clear = false;
            std::vector<SForeignCell> foreign;
        };
        std::vector<SFootprint> footprints;
        // Whether the company has no pending construction in the area; -1
        // while not looked up.
        int noPending = -1;
        // Whether `before` is listed and `values` begun for the site.
        bool listed = false;
        // Starts afresh for another site, keeping the room of the lists.
        void Reset();
        int Consent(const CComCommand& com, int owner);
        // Asked for every structure type tried at the site.
        const SFootprint& Footprint(const CComCommand& com, int area, CCellPoint site, int w,
                                    int h) {
            for (const SFootprint& known : footprints)
                if (known.w == w && known.h == h) return known;
            return MakeFootprint(com, area, site, w, h);
        }
        const SFootprint& MakeFootprint(const CComCommand& com, int area, CCellPoint site, int w,
                                        int h);
        const SStadiums& Stadiums(const CComCommand& com, int kind);
    };
    // Whether the type's footprint may stand at the site, with its cost;
    // asks the owners of other companies' cells in turn.
    bool FootprintFits(int area, CCellPoint site, const CBD& type, SSiteTrial& shared,
                       int64_t& cost);
    // FootprintFits cell by cell, for the checking mode.
    bool FootprintFitsSlowWay(int area, CCellPoint site, const CBD& type, SSiteTrial& shared,
                              int64_t& cost);
    // The gain of the type at the site: worked out from the map as it
    // stands where CanWorkOutUnlaid allows, else with the pending constructions
    // and the type laid on the map and taken off again; false when the
    // pending constructions cannot be laid.
    bool LayTrial(int area, CCellPoint site, int typeIndex, const CBD& type, SSiteTrial& shared,
                  double& gain);
    // Whether the gain of a trial of the type at the site may be worked
    // out without laying it on the map: no pending constructions, and a
    // clear rectangle that the type turns into the company's lots only
    // (the site's kept lots and the cells' neighbourhoods rate those).
    // placed: which of the rectangle's cells become lots.
    bool CanWorkOutUnlaid(int area, CCellPoint site, CCellPoint first, const CBD& type,
                          SSiteTrial& shared, uint64_t& placed);
    // The gain of the trial begun with the shape's lots, the map left as
    // it stands; false when a lot needs the trial laid.
    bool UnlaidGain(int area, const CSiteLotValues::SShapeLots& shape, SSiteTrial& shared,
                    double& gain);
    // Adds to each company's change what the trial's taken lots lost and
    // came to; false when a lot's value cannot be had without the trial
    // laid.
    bool AddTakenLots(int area, const std::vector<CVDoc::SOwnedLot>& before,
                      const CSiteLotValues::SShapeLots& taken, CSiteLotValues& values,
                      std::vector<double>& change);
    // The company's gain from each company's change of income.
    double WeighedGain(const std::vector<double>& change, const std::vector<double>& weights) const;
    // A lot's income less its expense as the map stands.
    double LotValue(int area, CCellPoint cell);
    // The structures around the cell, listed by the pass once.
    CLotNeighbourhood* CellNeighbourhood(CSiteGains& pass, int area, CCellPoint cell,
                                         const CSiteLotValues& values);
    // LotValue where a kept value cannot serve; NaN while a trial's gain is
    // worked out without laying it (the map does not hold the trial).
    double FallbackLotValue(int area, CCellPoint cell);
    // The value of a lot of the placed structure (number) that the pass
    // keeps; see CSiteGains.
    double PlacedLotValue(CSiteGains& pass, int area, CCellPoint cell,
                          const CSiteLotValues& values);
    // The value of a lot of the placed structure that does not stand alone.
    double PlacedLotValueOnMap(CSiteGains& pass, int area, CCellPoint cell,
                               const CSiteLotValues& values);
    // The value of the company's lot of the type on the cell with the
    // environment rating, from the company's terms the pass keeps.
    double OwnLotValue(CSiteGains& pass, int area, CCellPoint cell, const CBD& type,
                       int typeIndex, double environment);
    // The value of a lot around the placed structure that the trial
    // changes, from the standing the site keeps for it.
    double NeighbourLotValue(CSiteGains* pass, int area, CCellPoint cell, CSiteLotValues& values);
    // That value worked out from the cell's neighbourhood, which the pass
    // lists once for every type placed over the cell.
    double PlacedLotValueFromNeighbourhood(CSiteGains& pass, int area, CCellPoint cell,
                                           const CSiteLotValues& values);
    // LayTrial's result, kept for the pass when one keeps the site gains;
    // reused: taken from what the pass kept.
    bool TrialGain(int area, CCellPoint site, int typeIndex, const CBD& type, SSiteTrial& shared,
                   double& gain, bool& reused);
    // What rating a type at a site worked out.
    struct SRated {
        bool fits = false;    // the type can stand there
        bool laid = false;    // the pending constructions could be laid
        bool reused = false;  // the gain was kept
        int64_t cost = 0;
        int v = 0;  // the varied gain
        double gain = 0, rating = 0;
        // Every figure the same, to the last bit.
        bool SameAs(const SRated& other) const;
    };
    SRated RateType(int area, CCellPoint site, int typeIndex, const CBD& type, SSiteTrial& shared);
    // What the type's own figures add to its rating; asked for every type
    // that fits, so a kept one is answered inline.
    int TypeBonus(int typeIndex, const CBD& type) {
        const size_t t = static_cast<size_t>(typeIndex);
        if (!m_slowWay && t < m_typeBonus.size() && m_typeBonus[t] != kNoBonus)
            return m_typeBonus[t];
        return KeepTypeBonus(typeIndex, type);
    }
    int KeepTypeBonus(int typeIndex, const CBD& type);
    // RateType with nothing kept from earlier trials, for the checking mode.
    SRated RateTypeSlowWay(int area, CCellPoint site, int typeIndex, const CBD& type,
                           const SSiteTrial& shared);
    // The rating of structure type t at the site (fits false: the type
    // cannot stand there); the map is left as it was. In the checking mode
    // (CReuseCheck) it is also worked out the slow way and compared.
    double RateTypeAtSite(int area, CCellPoint site, int typeIndex, const CBD& type,
                          SSiteTrial& shared, bool& fits);

    CVDoc& m_doc;
    int m_companyIndex = -1;
    CEnterprise* m_company = nullptr;
    CPersonData* m_president = nullptr;
    // The lots a trial changed and what it changed of each company's
    // income, kept between trials so that their room is not made again for
    // every one.
    std::vector<CVDoc::SOwnedLot> m_afterLots;
    std::vector<double> m_change;
    // The gains the turn's construction passes keep, made by the first.
    std::unique_ptr<CSiteGains> m_turnGains;
    // The gains of the running construction pass, else null.
    CSiteGains* m_siteGains = nullptr;
    bool m_keepSiteGains = true;
    // What every site's rating reads of the companies and the types tried,
    // the same for every site of one loop over sites (nothing the loop
    // does changes a company's figures): each company's weight in the
    // gain, the cost's terms, the gain's spread, and the types tried, in
    // table order.
    struct SSiteTerms {
        int office = 0;
        std::vector<double> weights;
        int64_t incomeCost = 0, allowance = 0;
        int spread = 1;
        std::vector<int> types;
        bool operator==(const SSiteTerms& other) const = default;
    };
    SSiteTerms MakeSiteTerms(int office);
    // The terms a loop over sites made for its sites, else null (a site
    // rated on its own makes them).
    const SSiteTerms* m_siteTerms = nullptr;
    // Makes the terms of a loop over sites for its lifetime.
    class CSiteTermsScope {
    public:
        CSiteTermsScope(CComCommand& com, int office);
        ~CSiteTermsScope() { m_com.m_siteTerms = m_previous; }
        CSiteTermsScope(const CSiteTermsScope&) = delete;
        CSiteTermsScope& operator=(const CSiteTermsScope&) = delete;

    private:
        CComCommand& m_com;
        const SSiteTerms* m_previous;
        SSiteTerms m_terms;
    };
    // The trials' shared terms of the site being rated, kept from one site
    // to the next for the room of their lists.
    SSiteTrial m_siteTrial;
    // TypeBonus by type index, once worked out; kNoBonus while not.
    static constexpr int kNoBonus = INT_MIN;
    std::vector<int> m_typeBonus;
    // While a rating is worked out the slow way: nothing kept is used.
    bool m_slowWay = false;
    // While a trial's gain is worked out without laying the trial.
    bool m_unlaid = false;
};
