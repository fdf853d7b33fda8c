/*
 * Describes each class-400 question and waiting notice as a fixed list of field widths and roles,
 * and uses that one table both to write a question's record and to read and check a received one.
 * Build and Read walk a layout's fields in order with a record builder or reader. Check then tests
 * each read value against its role and the receiver's table sizes, carrying the last area read
 * into the cell checks. The answer record has no layout: BuildAnswer and ReadAnswer handle its
 * counted flags and raw integers directly.
 */
#include "model/NetQuestionRecords.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "model/OrderType.h"
#include "model/RawInt.h"

namespace {

// Size of one raw integer in an answer; the value count is checked against the remaining bytes
// divided by it.
constexpr int kRawIntBytes = 4;

// The field makers fix the width by role: persons and companies take four digits, flags one, and
// amounts the width each layout names.
SQuestionField Person(const char* name) {
    return {4, eQF_PERSON, name};
}
SQuestionField Company(const char* name) {
    return {4, eQF_COMPANY, name};
}
SQuestionField Flag(const char* name) {
    return {1, eQF_FLAG, name};
}
SQuestionField Amount(int width, const char* name) {
    return {width, eQF_AMOUNT, name};
}
const SQuestionField kArea{4, eQF_AREA, "area"};
const SQuestionField kX{4, eQF_X, "x"};
const SQuestionField kY{4, eQF_Y, "y"};
const SQuestionField kStructure{4, eQF_STRUCTURE, "structure type"};
const SQuestionField kLeague{4, eQF_LEAGUE, "league"};

}  // namespace

// Built once, on the first call, as a function-local static, so the pointers Find returns stay
// valid for the rest of the run. Field order here is the order on the wire: a sender passes its
// values in this order, and each kX/kY follows the kArea it lies in.
const std::vector<SQuestionLayout>& CNetQuestionRecords::All() {
    using R = CNetQuestionRecords;
    static const std::vector<SQuestionLayout> layouts = {
        {kQuestionGroup,
         R::kDesignatedSale,
         {Person("director"), kArea, kX, kY, Amount(10, "price"), Flag("cannot-refuse")}},
        {kQuestionGroup,
         R::kDesignatedPurchase,
         {Person("director"), kArea, kX, kY, Amount(10, "price"), Flag("surveyed")}},
        {kQuestionGroup, R::kFoundTalent, {Person("director"), Person("person found")}},
        {kQuestionGroup,
         R::kStockOffer,
         {Person("director"), Company("stock company"), Amount(4, "quantity"), Amount(8, "price")}},
        {kQuestionGroup, R::kApplicant, {Person("applicant")}},
        {kQuestionGroup,
         R::kNewStock,
         {Company("issuer"), Amount(4, "quantity"), Amount(10, "total")}},
        {kQuestionGroup, R::kAuctionBid, {kArea, kX, kY, Amount(8, "standard price")}},
        {kQuestionGroup, R::kTenderBid, {kArea, kX, kY, Amount(8, "maximum price"), kStructure}},
        {kQuestionGroup,
         R::kGovernorContract,
         {kArea,
          kX,
          kY,
          kX,
          kY,
          {4, eQF_COMPANY_OR_NONE, "governor company"},
          kStructure,
          Amount(10, "cost"),
          Flag("cannot-refuse")}},
        {kQuestionGroup,
         R::kDirectorChoice,
         {{4, eQF_ORDER_KIND, "order kind"}, Flag("no-cancel")}},
        {kQuestionGroup,
         R::kLandSaleOffer,
         {kArea, kX, kY, Amount(10, "price"), Company("offering company")}},
        {kQuestionGroup,
         R::kLandPurchase,
         {Person("director"), kArea, kX, kY, Amount(10, "price")}},
        {kEventGroup, R::kEarthquake, {kArea, Amount(4, "intensity")}},
        {kEventGroup, R::kMerger, {Company("absorbing company"), Company("absorbed company")}},
        {kEventGroup, R::kPaymentNotice, {Company("company"), Amount(10, "amount"), Flag("flag")}},
        {kEventGroup, R::kHomeField, {kLeague}},
        {kEventGroup, R::kMustSell, {Company("company")}},
    };
    return layouts;
}

// Linear search; each group/code pair appears once in the table, so the first match is the only
// one. The record class is not compared here.
const SQuestionLayout* CNetQuestionRecords::Find(int group, int code) {
    for (const SQuestionLayout& layout : All())
        if (layout.group == group && layout.code == code) return &layout;
    return nullptr;
}

bool CNetQuestionRecords::Build(int group, int code, const std::vector<int>& fields,
                                std::string& text, std::string& error) {
    const SQuestionLayout* layout = Find(group, code);
    // A count mismatch is refused before anything is written, because each value's width is taken
    // by position from the layout.
    if (!layout || layout->fields.size() != fields.size()) {
        error = "question layout";
        return false;
    }
    CNetRecordBuilder builder(kClass, group, code);
    // Values are not range-checked here; a value that does not fit its width leaves the builder
    // failed, and Ok reports that after the loop.
    for (size_t i = 0; i < fields.size(); ++i) builder.Int(fields[i], layout->fields[i].width);
    if (!builder.Ok()) {
        error = builder.Error();
        return false;
    }
    text = builder.Text();
    return true;
}

bool CNetQuestionRecords::Read(const NetRecordBytes& record, int group, int code,
                               std::vector<int>& fields, std::string& failed) {
    const SQuestionLayout* layout = Find(group, code);
    if (!layout) {
        failed = "code";
        return false;
    }
    CNetRecordReader reader(record);
    std::vector<int> read(layout->fields.size());
    // Every field is attempted even after a failure; the reader fails each later read, so only the
    // first bad field is named, and fields keeps its old contents unless all reads succeed.
    for (size_t i = 0; i < read.size(); ++i)
        reader.ReadInt(layout->fields[i].width, read[i], layout->fields[i].name);
    if (!reader.Ok()) {
        failed = reader.FailedField();
        return false;
    }
    fields = std::move(read);
    return true;
}

bool CNetQuestionRecords::CheckField(const SQuestionField& field, int value, int& area,
                                     const SQuestionTables& tables) {
    // An index must lie in 0..count-1 of the receiver's table; a count of 0 rejects every value.
    auto below = [value](int count) { return value >= 0 && value < count; };
    int width = 0, height = 0;
    switch (field.role) {
        case eQF_PERSON:
            return below(tables.persons);
        case eQF_AREA:
            // Remembers the area for the X and Y fields that follow it; in the governor contract
            // both cell pairs are checked against this one area.
            area = value;
            return below(tables.areas);
        case eQF_X:
            // A cell must lie inside the grid of the last area read: for an area 10 wide, x 0..9
            // passes and 10 fails. Without an areaSize callback, or for an area it answers false
            // for, every X and Y fails.
            return tables.areaSize && tables.areaSize(area, width, height) && value >= 0 &&
                   value < width;
        case eQF_Y:
            return tables.areaSize && tables.areaSize(area, width, height) && value >= 0 &&
                   value < height;
        case eQF_COMPANY:
            return below(tables.companies);
        case eQF_COMPANY_OR_NONE:
            return value == -1 || below(tables.companies);
        case eQF_STRUCTURE:
            return below(tables.structureTypes);
        case eQF_LEAGUE:
            return below(tables.leagues);
        case eQF_ORDER_KIND:
            return value >= eORDER_FIRST && value <= eORDER_LAST;
        case eQF_FLAG:
            return value == 0 || value == 1;
        case eQF_AMOUNT:
            return value >= 0;
    }
    // Reached only for a role outside the enum, which then fails the field.
    return false;
}

bool CNetQuestionRecords::Check(int group, int code, const std::vector<int>& fields,
                                const SQuestionTables& tables, std::string& failed) {
    const SQuestionLayout* layout = Find(group, code);
    if (!layout || layout->fields.size() != fields.size()) {
        failed = "question layout";
        return false;
    }
    // Stays -1 until a kArea field is read; each layout with X and Y lists its area first.
    int area = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Stops at the first failing field and reports it by its layout name.
        if (CheckField(layout->fields[i], fields[i], area, tables)) continue;
        failed = layout->fields[i].name;
        return false;
    }
    return true;
}

bool CNetQuestionRecords::BuildAnswer(const SNetAnswer& answer, std::string& text,
                                      std::string& error) {
    CNetRecordBuilder builder(kClass, kQuestionGroup, kAnswerCode);
    // Each flag becomes one digit after its count, whatever non-zero value it held: flags {0, 5}
    // go out as 0002 then 01.
    builder.Int(static_cast<int>(answer.flags.size()), kCountWidth);
    for (int flag : answer.flags) builder.Int(flag != 0 ? 1 : 0, 1);
    builder.Int(static_cast<int>(answer.values.size()), kCountWidth);
    std::string raw;
    // The integers form one raw block after their count, four bytes each, rather than fixed-width
    // decimal fields.
    for (int value : answer.values) AppendRawInt(raw, value);
    builder.Raw(raw);
    if (!builder.Ok()) {
        error = builder.Error();
        return false;
    }
    text = builder.Text();
    return true;
}

bool CNetQuestionRecords::ReadAnswer(const NetRecordBytes& record, SNetAnswer& answer,
                                     std::string& failed) {
    CNetRecordReader reader(record);
    int flagCount = 0;
    // A negative count, or one larger than the bytes left, is refused before ReadRaw takes that
    // many; when ReadInt itself fails, the record has already failed and the check is skipped.
    if (reader.ReadInt(kCountWidth, flagCount, "flag count") &&
        (flagCount < 0 || flagCount > reader.Remaining()))
        reader.Refuse("flag count");
    std::string flagText;
    reader.ReadRaw(flagCount, flagText, "flags");
    SNetAnswer read;
    // Any byte other than '0' or '1' fails the record; the loop stops at the first such byte.
    for (char flag : flagText) {
        if (flag != '0' && flag != '1') {
            reader.Refuse("flag");
            break;
        }
        read.flags.push_back(flag - '0');
    }
    int valueCount = 0;
    if (reader.ReadInt(kCountWidth, valueCount, "integer count") &&
        (valueCount < 0 || valueCount > reader.Remaining() / kRawIntBytes))
        reader.Refuse("integer count");
    std::string raw;
    reader.ReadRaw(valueCount * kRawIntBytes, raw, "integers");
    if (!reader.Ok()) {
        failed = reader.FailedField();
        return false;
    }
    // ReadRaw took exactly valueCount*4 bytes, so this decodes valueCount integers in order;
    // answer is replaced only here, after every read succeeded.
    for (size_t i = 0; i + kRawIntBytes <= raw.size(); i += kRawIntBytes)
        read.values.push_back(ReadRawInt(raw, i));
    answer = std::move(read);
    return true;
}
