#pragma once
// One game action of class 400 as the sender hands it over and the receiver
// reads it back: its group and code, its fields in record order, and the
// lists some actions carry. CNetActionCatalogue says which fields a code
// has; CNetActionRecord writes and reads the record.

#include <string>
#include <utility>
#include <vector>

#include "model/CellPoint.h"

struct SNetAction {
    SNetAction() = default;
    SNetAction(int groupNumber, int codeNumber, int companyNumber, std::vector<int> fields)
        : group(groupNumber), code(codeNumber), company(companyNumber), values(std::move(fields)) {}

    int group = 0;
    int code = 0;
    // The company a notice to a company's player is for. It does not travel:
    // the receiver puts its own company here.
    int company = -1;
    // The single-number fields in record order (a list's count excluded).
    std::vector<int> values;
    // The cells of the actions that carry a cell list.
    std::vector<CCellPoint> cells;
    // The companies of the actions that carry a company list.
    std::vector<int> companies;
    // Raw bytes (the sales-express rows).
    std::string raw;

    int Value(size_t i) const { return i < values.size() ? values[i] : 0; }
    bool operator==(const SNetAction&) const = default;
};
