#pragma once
// The tables a question's indices are checked against, for tests: two
// areas of 10 x 8 and 4 x 4 cells, five companies, 20 persons, 12
// structure types, three leagues.

#include "model/NetQuestionRecords.h"

inline SQuestionTables TestQuestionTables() {
    SQuestionTables tables;
    tables.companies = 5;
    tables.persons = 20;
    tables.areas = 2;
    tables.structureTypes = 12;
    tables.leagues = 3;
    tables.areaSize = [](int area, int& width, int& height) {
        if (area < 0 || area > 1) return false;
        width = area == 0 ? 10 : 4;
        height = area == 0 ? 8 : 4;
        return true;
    };
    return tables;
}
