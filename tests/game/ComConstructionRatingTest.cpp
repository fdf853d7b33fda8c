// The computer player's rating of a structure type for an empty site,
// worked out here term by term from its rule and compared to the last bit:
// the cost with the income term I^0.77, the others' income changes weighed
// by 0.6 x their income against the company's (held within 0.1 .. 1.0), the
// gain varied by a spread of gain / j (j held within 1 .. 20) and the rating
// v^1.23 / ((cost + 250) / 3) plus the type's figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ComCommandFixture.h"
#include "fakes/MapFileFixture.h"
#include "model/BD.h"
#include "model/Efct.h"

namespace {

struct SRatingRow {
    const char* name;
    int typeCode;      // the one type offered
    int income;        // the planning company's annual income
    int analysisBase;  // the president's Analysis is ten times this
    int amount;        // the scripted move of the varied gain, upwards
};

class ComConstructionRatingTest : public ComCommandTest {
protected:
    static constexpr int kNeighbourWithIncome = 2;  // weighed by its income against ours
    static constexpr int kSmallNeighbour = 0;       // weighed at the floor

    void SetUp() override {
        ComCommandTest::SetUp();
        CMapDoc& map = doc.GetMap();
        kiosk = FindStructureOfCode(map, 30);
        flats = FindStructureOfCode(map, 55);
        // Every type earns from its surroundings, where kiosks and flats
        // count; so a type placed at the site changes its neighbours' takings.
        std::array<int32_t, 12> factors;
        factors.fill(10);
        for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
            CBD& type = *map.GetStructureType(t);
            type.SetEffectRadius(2);
            type.SetRevenueFigure(2, 5000 + 100 * t);
            type.SetMonthFactors(factors);
            type.SetEffects({CEfct(kiosk, 40.0), CEfct(flats, -30.0)});
            // Figures for every term of the cost and of the type's bonus.
            type.SetBasePrice(1500 + 10 * t);
            type.SetValueFigure(900 + t);
            type.SetPriceStep(3);
            type.SetBonuses(type.GetGradeBonus(), 61, type.GetExtraFigure4(), 95);
            for (int i = 1; i <= 6; ++i) type.SetEffectValue(i, 49 + 10 * i);
        }
        MakeStrongInArea0(kSubject);
        Company(kSubject).SetFunds(100000);
        Company(kSubject).GetPlans().clear();
        SetIncome(kNeighbourWithIncome, 10000);
        SetIncome(kSmallNeighbour, 500);
        site = FindSiteBetweenTwoLots();
        // A kiosk of one neighbour to the left, flats of the other to the
        // right.
        CMapData& area = map.GetArea(0);
        const struct {
            int x, type, owner;
        } lots[] = {{site.x - 1, kiosk, kNeighbourWithIncome}, {site.x + 1, flats, kSmallNeighbour}};
        for (const auto& lot : lots) {
            map.SetStructureAt(0, lot.x, site.y, lot.type + 1);
            area.SetCellOwner(lot.x, site.y, lot.owner + 1);
        }
    }

    // An empty, usable, unowned cell between two more such cells.
    CCellPoint FindSiteBetweenTwoLots() {
        const CMapDoc& map = doc.GetMap();
        const CMapData& area = map.GetArea(0);
        const auto open = [&](int x, int y) {
            return map.IsCellUsable(0, x, y) && !map.HasStructureAt(0, x, y) &&
                   map.GetCellTypeCode(0, x, y, 0) == 0 && area.GetCellOwner(x, y) == 0;
        };
        for (int y = 0; y < area.GetHeight(); ++y)
            for (int x = 1; x + 1 < area.GetWidth(); ++x)
                if (open(x - 1, y) && open(x, y) && open(x + 1, y)) return CCellPoint(x, y);
        ADD_FAILURE() << "no site between two open cells";
        return CCellPoint(0, 0);
    }

    // Only the given type may be built.
    void OfferOnly(int offered) {
        CMapDoc& map = doc.GetMap();
        for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
            CBD& type = *map.GetStructureType(t);
            type.SetFlags(type.GetUsableFlag(), t == offered ? 1 : 0, type.GetThirdFlag());
        }
    }

    // Each company's yearly income change around the site when the company
    // builds the type there.
    std::vector<double> IncomeChange(CComCommand& com, int type) {
        CMapDoc& map = doc.GetMap();
        CMapData& area = map.GetArea(0);
        const std::vector<double> before = com.SumNearbyIncome(0, site);
        area.SetCellOwner(site.x, site.y, kSubject + 1);
        map.SetStructureAt(0, site.x, site.y, type + 1);
        std::vector<double> change = com.SumNearbyIncome(0, site);
        map.SetStructureAt(0, site.x, site.y, 0);
        area.SetCellOwner(site.x, site.y, 0);
        for (size_t c = 0; c < change.size(); ++c) change[c] -= before[c];
        return change;
    }

    int kiosk = -1, flats = -1;
    CCellPoint site{0, 0};
};

TEST_F(ComConstructionRatingTest, TheRatingOfATypeFollowsItsCostGainAndPowerToTheLastBit) {
    const SRatingRow rows[] = {
        {"a kiosk, an analyst whose spread is held at 20", 30, 20000, 7, 3},
        {"flats, a spread of 15", 55, 20000, 5, 1},
        {"a kiosk for a company of smaller income", 30, 6000, 7, 2},
    };
    for (const SRatingRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetIncome(kSubject, row.income);
        SetAbilities(President(kSubject), {5, row.analysisBase, 5, 5, 5}, 3);
        CMapDoc& map = doc.GetMap();
        const int offered = FindStructureOfCode(map, row.typeCode);
        OfferOnly(offered);
        const CBD& type = *map.GetStructureType(offered);
        CEnterprise& company = Company(kSubject);
        const int income = company.GetAnnualIncome();
        ASSERT_EQ(income, row.income);

        // cost = int(I^0.77) + value figure / 3 + price step x allowance
        //        + base price
        const int64_t cost = static_cast<int64_t>(std::pow(static_cast<double>(income), 0.77)) +
                             type.GetValueFigure() / 3 +
                             int64_t{type.GetPriceStep()} * company.CalcIncomeAllowance() +
                             type.GetBasePrice();

        // gain = own change - the others' changes, each weighed by
        // 0.6 x max(their income, 100) / max(our income, 100), held within
        // 0.1 .. 1.0
        CComCommand com(doc, kSubject);
        const std::vector<double> change = IncomeChange(com, offered);
        ASSERT_NE(change[kNeighbourWithIncome], 0.0) << "the neighbours' weights must count";
        ASSERT_NE(change[kSmallNeighbour], 0.0) << "the neighbours' weights must count";
        double gain = change[kSubject];
        for (int c = 0; c < doc.CompanyCount(); ++c) {
            if (c == kSubject) continue;
            const double w = std::max(Company(c).GetAnnualIncome(), 100) /
                             static_cast<double>(std::max(income, 100)) * 0.6;
            gain -= change[static_cast<size_t>(c)] * std::clamp(w, 0.1, 1.0);
        }

        // v = RandomVary(int(gain), int(gain / j)), j = (a / 10) x 3 held
        // within 1 .. 20; the draws move it up by the row's amount.
        const int a = President(kSubject).GetAbility(1, false);
        const int j = std::clamp((a / 10) * 3, 1, 20);
        const int spread = static_cast<int>(gain / j);
        ASSERT_GT(spread, row.amount);
        const int v = static_cast<int>(gain) + row.amount;

        // rating = v^1.23 / ((cost + 250) / 3) + the type's figures
        const double expected =
            std::pow(static_cast<double>(v), 1.23) / static_cast<double>((cost + 250) / 3) +
            type.GetAreaBonus() / 30 + type.GetInfluenceRange() / 30 +
            type.GetEffectValue1() / 50 + type.GetEffectValue2() / 50 +
            type.GetEffectValue3() / 50 + type.GetEffectValue4() / 50 +
            type.GetEffectValue5() / 50 + type.GetEffectValue6() / 50;

        CScriptedDraws draws(VaryDraws(spread, spread, row.amount, 1));
        int chosen = -1;
        double rating = 0;
        EXPECT_TRUE(com.ChooseStructureForSite(0, site, 0, chosen, rating));
        draws.ExpectAllDrawn();
        EXPECT_EQ(chosen, offered);
        EXPECT_EQ(rating, expected) << "v " << v << ", cost " << cost << ", gain " << gain;
    }
}

}  // namespace
