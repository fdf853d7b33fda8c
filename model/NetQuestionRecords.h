#pragma once
// The questions that the host puts to the player of a company played at
// another machine, the notices after which it waits for him, and his answer
// (all class 400):
//
//   01/001 .. 01/012  a question to one company's player; the record names
//                     no company, the receiver asks for its own
//   02/031, 02/057    an earthquake, a merger: broadcast, answered once seen
//   02/066, 02/078    a loan recalled, property to sell: to one player
//   02/073            a team needs a new home field: answered later, by the
//                     map click that picks the site
//   01/000            the answer: "%04d" f, f flags '0'/'1', "%04d" m, then
//                     m raw 4-byte little-endian integers
//
// Every field is a fixed-width decimal; its role (a company, a cell of the
// area read before it, a flag ...) lets the receiver check it against its
// own tables before anything is shown.

#include <functional>
#include <string>
#include <vector>

#include "model/NetRecordBytes.h"

// What a field of a question holds, for the receiver's checks.
enum eQUESTION_FIELD {
    eQF_PERSON,           // index of the first person table
    eQF_AREA,             // area of the map; the cells after it lie in it
    eQF_X,                // column of a cell of the last area read
    eQF_Y,                // row of a cell of the last area read
    eQF_COMPANY,          // company number
    eQF_COMPANY_OR_NONE,  // company number or -1
    eQF_STRUCTURE,        // index of the structure-type table
    eQF_LEAGUE,           // 0 .. league count - 1
    eQF_ORDER_KIND,       // an order type of the catalogue
    eQF_FLAG,             // 0 or 1
    eQF_AMOUNT            // money or a count, never negative
};

struct SQuestionField {
    int width;
    eQUESTION_FIELD role;
    const char* name;
};

struct SQuestionLayout {
    int group;
    int code;
    std::vector<SQuestionField> fields;
};

// The receiver's tables that the indices of a question are checked against.
struct SQuestionTables {
    int companies = 0;
    int persons = 0;
    int areas = 0;
    int structureTypes = 0;
    int leagues = 0;
    // The cell grid of an area; false for an area without one.
    std::function<bool(int area, int& width, int& height)> areaSize;
};

// The flags and integers of one answer.
struct SNetAnswer {
    std::vector<int> flags;
    std::vector<int> values;
};

class CNetQuestionRecords {
public:
    static constexpr int kClass = 400;
    static constexpr int kQuestionGroup = 1;
    static constexpr int kEventGroup = 2;
    static constexpr int kAnswerCode = 0;
    // The questions of group 01.
    enum {
        kDesignatedSale = 1,
        kDesignatedPurchase = 2,
        kFoundTalent = 3,
        kStockOffer = 4,
        kApplicant = 5,
        kNewStock = 6,
        kAuctionBid = 7,
        kTenderBid = 8,
        kGovernorContract = 9,
        kDirectorChoice = 10,
        kLandSaleOffer = 11,
        kLandPurchase = 12
    };
    // The group-02 notices after which the host waits.
    enum { kEarthquake = 31, kMerger = 57, kPaymentNotice = 66, kHomeField = 73, kMustSell = 78 };
    // The answer to 02/073: area, x, y.
    static constexpr int kHomeFieldValues = 3;
    // The count fields of the answer.
    static constexpr int kCountWidth = 4;

    // The questions answered with an integer (the bids, the director);
    // the others are answered with a flag.
    static bool IsIntegerAnswer(int code) {
        return code == kAuctionBid || code == kTenderBid || code == kDirectorChoice;
    }
    // The questions not put to a player who is away.
    static bool IsSkippedWhileAway(int code) {
        return code == kApplicant || code == kNewStock || code == kLandSaleOffer;
    }

    // The layout of a question or waiting notice; nullptr for any other.
    static const SQuestionLayout* Find(int group, int code);
    static const std::vector<SQuestionLayout>& All();

    // The record text of a question or notice with its fields in layout
    // order. False (error set) for a code of no layout, a wrong field count
    // or a value that does not fit its width.
    static bool Build(int group, int code, const std::vector<int>& fields, std::string& text,
                      std::string& error);
    // Reads the fields of a received question or notice. False (failed
    // names the field) when a field is not a number of its width.
    static bool Read(const NetRecordBytes& record, int group, int code, std::vector<int>& fields,
                     std::string& failed);
    // Checks every field against its role and the receiver's tables.
    static bool Check(int group, int code, const std::vector<int>& fields,
                      const SQuestionTables& tables, std::string& failed);

    // The answer 01/000: flags reduced to '0'/'1', integers raw.
    static bool BuildAnswer(const SNetAnswer& answer, std::string& text, std::string& error);
    // Reads an answer: f no more than the bytes left and each flag '0' or
    // '1'; m no more than the bytes left after it allow for 4-byte values.
    static bool ReadAnswer(const NetRecordBytes& record, SNetAnswer& answer, std::string& failed);

private:
    static bool CheckField(const SQuestionField& field, int value, int& area,
                           const SQuestionTables& tables);
};
