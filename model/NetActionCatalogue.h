#pragma once
// The catalogue of the game actions that travel as records of class 400
// outside the turn orders and the questions: for each group and code, who
// gets it (the company's player alone, or everybody) and its fields in
// record order, each with its width and what it names, so that a receiver
// can check it against its own tables.

#include <climits>
#include <vector>

enum class ENetActionField {
    Company,          // a company number
    CompanyOrNone,    // the same, or -1
    Person,           // an index of the first person table
    PersonOrNone,     // the same, or -1
    Area,             // an area index; the cells after it lie in its grid
    AreaOrAll,        // the same, or -1 for every area
    X,                // a column of the last area
    Y,                // a row of the last area
    League,           // 0..2; a team after it belongs to it
    Team,             // a team of the last league
    Structure,        // an index of the structure-type table
    StructureOrNone,  // the same, or -1
    Flag,             // 0 or 1
    Value,            // a number within low..high
    CompanyCount,     // the number of companies, equal to the receiver's
    RemovedCompany,   // the number a company had before it left: 0..count
    Cells,            // a count, then as many cells (x, y) of the last area
    Companies,        // a count, then as many company numbers
    ExpressRows,      // the first and the end company, then their raw rows
};

struct SNetActionField {
    ENetActionField kind;
    int width;
    int low = INT_MIN;
    int high = INT_MAX;
};

struct SNetActionLayout {
    int group;
    int code;
    // A notice to the player of one company (no company travels); else a
    // broadcast to every participant.
    bool toPlayer;
    std::vector<SNetActionField> fields;
    // Report boxes that a receiver shows close by themselves after this
    // long; 0: the action shows no box.
    int closeMs = 0;
};

class CNetActionCatalogue {
public:
    static constexpr int kClass = 400;
    // The most cells and companies a list carries (the sender splits or
    // cuts what is more).
    static constexpr int kMaxQuakeCells = 60;
    static constexpr int kMaxExpoCells = 60;
    static constexpr int kMaxPurchaseCells = 59;
    // The sales-express rows: 32 raw bytes a company, at most 10 a record.
    static constexpr int kExpressRowBytes = 32;
    static constexpr int kMaxExpressRows = 10;
    static constexpr int kReportCloseMs = 3000;
    static constexpr int kLongCloseMs = 6000;
    static constexpr int kInterestCloseMs = 5000;

    // Every action of the catalogue.
    static const std::vector<SNetActionLayout>& All();
    // nullptr for a group and code outside the catalogue.
    static const SNetActionLayout* Find(int group, int code);
    // The most list entries the code's list may hold; 0 without a list.
    static int MaxListEntries(int group, int code);
};
