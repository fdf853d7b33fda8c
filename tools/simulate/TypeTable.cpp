/*
 * Writes one line per buildable structure type with its median figures over a sample of the map's
 * lots where the type fits. For each type not skipped, FittingLots lists every level lot of cells
 * free for sale, an even stride picks a sample of them, and each picked lot is bought for the
 * first company, built on and valued through CVDoc::CalcLotValue inside a CMapTrial that records
 * the footprint first. The medians of income, costs, net and land price then give the payback
 * months.
 */
#include "TypeTable.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "FileCloser.h"
#include "game/MapTrial.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/StructureCodes.h"

namespace {

// At most this many lots are tried per type, spread over the map.
constexpr size_t kLots = 400;
// The company whose grades and pay the figures take.
constexpr int kOwner = 0;

struct SLot {
    int area, x, y;  // the footprint's lower-right cell
};

// Takes a copy, so the caller's order stays. For an even count it returns the upper of the two
// middle values: {4, 1, 3, 2} gives 3. No values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Lots the type's footprint fits on: every cell free for sale, level.
std::vector<SLot> FittingLots(const CMapDoc& map, int width, int height) {
    std::vector<SLot> lots;
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        // Lots are named by their lower-right cell, so the loops start at height - 1 and width -
        // 1: a 2-wide, 3-tall type's first lot is (1, 2), covering cells 0..1 by 0..2.
        for (int y = height - 1; y < area.GetHeight(); ++y)
            for (int x = width - 1; x < area.GetWidth(); ++x) {
                bool fits = true;
                // Level means every cell has the ground height of the lower-right cell.
                for (int cy = y - height + 1; cy <= y && fits; ++cy)
                    for (int cx = x - width + 1; cx <= x && fits; ++cx)
                        fits = map.IsCellFreeForSale(a, cx, cy) &&
                               area.GetGroundHeight(cx, cy) == area.GetGroundHeight(x, y);
                if (fits) lots.push_back({a, x, y});
            }
    }
    return lots;
}

}  // namespace

bool CTypeTable::Write(const std::string& path) {
    std::unique_ptr<std::FILE, SFileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file) return false;
    std::FILE* out = file.get();
    CMapDoc& map = m_doc.GetMap();
    std::fprintf(out, "%-20s %5s %6s %5s %8s %8s %8s %8s %8s\n", "type", "code", "price", "land",
                 "income", "costs", "net", "payback", "w/land");
    for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
        const CBD& type = *map.GetStructureType(t);
        if (type.GetSecondFlag() == 0 || StructureCode::IsOfficeCode(type.GetTypeCode())) continue;
        int width = 1, height = 1;
        type.GetSize(width, height);
        const std::vector<SLot> lots = FittingLots(map, width, height);
        // The stride thins a long list evenly: 1600 fitting lots give a stride of 4 and 400
        // trials, and fewer than 400 give a stride of 1, so each is tried.
        const size_t step = std::max<size_t>(lots.size() / kLots, 1);
        std::vector<double> incomes, costs, nets, lands;
        for (size_t i = 0; i < lots.size(); i += step) {
            const SLot& lot = lots[i];
            CMapData& area = map.GetArea(lot.area);
            CMapTrial trial(area);
            // The footprint is recorded in the trial before the owner and structure are set on the
            // live area.
            trial.Record(lot.x - width + 1, lot.y - height + 1, lot.x, lot.y);
            double land = 0;
            for (int y = lot.y - height + 1; y <= lot.y; ++y)
                for (int x = lot.x - width + 1; x <= lot.x; ++x) {
                    // A negative lot price counts as nothing in the land sum.
                    land += std::max(map.GetLotPrice(lot.area, x, y, 1), 0);
                    // Cell owners are one above the company index, so kOwner + 1 makes the lot the
                    // first company's.
                    area.SetCellOwner(x, y, kOwner + 1);
                }
            map.SetStructureAt(lot.area, lot.x, lot.y, t + 1);
            double income = 0, expense = 0;
            for (int y = lot.y - height + 1; y <= lot.y; ++y)
                for (int x = lot.x - width + 1; x <= lot.x; ++x)
                    m_doc.CalcLotValue(lot.area, x, y, -1, income, expense, 1);
            incomes.push_back(income);
            costs.push_back(expense);
            nets.push_back(income - expense);
            lands.push_back(land);
        }
        const double income = Median(incomes), cost = Median(costs), land = Median(lands);
        const double net = Median(nets);
        const double price = type.GetBasePrice();
        // Months to pay back from the yearly net: a price of 1200 with a net of 600 gives 24; a
        // net of 0 or less, as when no lot fits and every median is 0, gives -1.
        auto payback = [net](double amount) { return net > 0 ? amount / net * 12 : -1.0; };
        std::fprintf(out, "%-20s %5d %6.0f %5.0f %8.1f %8.1f %8.1f %8.1f %8.1f\n",
                     type.GetName().c_str(), type.GetTypeCode(), price, land, income, cost, net,
                     payback(price), payback(price + land));
    }
    // Success is decided by the flush; SFileCloser closes the file when the function returns.
    return std::fflush(out) == 0;
}
