/*
 * Builds one sample action per catalogue layout by walking its fields in order. Each field gets
 * the largest value the limits allow, and lists get their longest form. Area and league fields set
 * state that later X, Y, Team and Cells fields read.
 */
#include "fakes/NetActionSamples.h"

#include <algorithm>

#include "platform/core/TextFormat.h"

namespace {

using F = ENetActionField;

// The widest value its field holds and its range allows, or -1 where a
// negative value is allowed (it travels as "-001").
int SampleValue(const SNetActionField& field) {
    // Width 3 gives 1000 - 1 = 999, which then clamps into the field's range. The cap stops growth
    // at nine digits, so the int never overflows.
    int widest = 1;
    for (int i = 0; i < field.width && widest <= 99999999; ++i) widest *= 10;
    widest -= 1;
    // A range holding both signs always takes -1, whatever its width.
    if (field.low < 0 && field.high > 0) return -1;
    return std::clamp(widest, field.low, field.high);
}

}  // namespace

SNetActionLimits SampleActionLimits() {
    SNetActionLimits limits;
    limits.companies = 3;
    limits.persons = 40;
    limits.structureTypes = 12;
    limits.areas = {{20, 16}, {9, 7}};
    limits.teams = {6, 4, 2};
    return limits;
}

SNetAction SampleAction(const SNetActionLayout& layout, const SNetActionLimits& limits) {
    // Starts with no values, and each field below appends in layout order.
    SNetAction action(layout.group, layout.code, -1, {});
    // X, Y, Team and Cells use the last area or league field before them, and area 0 or league 0
    // when none came first.
    int area = 0, league = 0;
    const int most = CNetActionCatalogue::MaxListEntries(layout.group, layout.code);
    for (const SNetActionField& field : layout.fields) {
        const auto last = [&](int count) { return count - 1; };
        switch (field.kind) {
            case F::Company: action.values.push_back(last(limits.companies)); break;
            case F::CompanyOrNone: action.values.push_back(-1); break;
            case F::Person: action.values.push_back(last(limits.persons)); break;
            case F::PersonOrNone: action.values.push_back(-1); break;
            case F::Area:
            case F::AreaOrAll:
                area = last(static_cast<int>(limits.areas.size()));
                action.values.push_back(area);
                break;
            case F::X: action.values.push_back(last(limits.areas[static_cast<size_t>(area)].width)); break;
            case F::Y: action.values.push_back(last(limits.areas[static_cast<size_t>(area)].height)); break;
            case F::League:
                // League 1 has 4 teams in the sample limits, so a following Team field gets 3.
                league = 1;
                action.values.push_back(league);
                break;
            case F::Team: action.values.push_back(last(limits.teams[static_cast<size_t>(league)])); break;
            case F::Structure: action.values.push_back(last(limits.structureTypes)); break;
            case F::StructureOrNone: action.values.push_back(-1); break;
            case F::Flag: action.values.push_back(1); break;
            case F::Value: action.values.push_back(SampleValue(field)); break;
            case F::CompanyCount:
            // The count itself, one past the last company index.
            case F::RemovedCompany: action.values.push_back(limits.companies); break;
            case F::Cells: {
                const SNetActionLimits::SArea& a = limits.areas[static_cast<size_t>(area)];
                for (int i = 0; i < most; ++i)
                    action.cells.emplace_back(i % a.width, (i / a.width) % a.height);
                break;
            }
            case F::Companies:
                for (int c = 0; c < limits.companies; ++c) action.companies.push_back(c);
                break;
            case F::ExpressRows: {
                // The values hold a 0 and the row count, and raw then holds that many rows of
                // bytes.
                const int rows = std::min(limits.companies, CNetActionCatalogue::kMaxExpressRows);
                action.values.push_back(0);
                action.values.push_back(rows);
                // Raw bytes, zeros among them.
                for (int i = 0; i < rows * CNetActionCatalogue::kExpressRowBytes; ++i)
                    action.raw.push_back(static_cast<char>(i * 37 % 256));
                break;
            }
        }
    }
    return action;
}

std::string ActionName(int group, int code) {
    // Group 4, code 7 gives "04/007".
    return FormatText("%02d/%03d", group, code);
}
