// The questions to a remote player, the notices that wait for him and his
// answer on the wire: every layout travels whole, every index is checked
// against the receiver's tables, and the answer's counts are checked
// against the bytes the record holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/QuestionTables.h"
#include "model/NetQuestionRecords.h"
#include "model/NetRecordBuilder.h"
#include "model/RawInt.h"

namespace net_question_records_test {

namespace {

using R = CNetQuestionRecords;

NetRecordBytes Framed(const std::string& text) {
    NetRecordBytes bytes{};
    EXPECT_TRUE(CNetRecordBuilder::Frame(text, bytes));
    return bytes;
}

// A valid value for a field of a layout.
int ValidValue(const SQuestionField& field) {
    // Each role gets a value that lies inside TestQuestionTables, so that Check passes. Any role
    // not named gets 2.
    switch (field.role) {
        case eQF_AREA:
            return 0;
        case eQF_X:
            return 9;
        case eQF_Y:
            return 7;
        case eQF_COMPANY_OR_NONE:
            // -1 stands for no company.
            return -1;
        case eQF_ORDER_KIND:
            return 8;
        case eQF_FLAG:
            return 1;
        case eQF_AMOUNT:
            // Amounts fill their width. 12345678 fits fields eight or more wide, and 99 fits
            // narrower ones.
            return field.width >= 8 ? 12345678 : 99;
        default:
            return 2;
    }
}

std::vector<int> ValidFields(const SQuestionLayout& layout) {
    std::vector<int> fields;
    for (const SQuestionField& field : layout.fields) fields.push_back(ValidValue(field));
    return fields;
}

// Framed answer text: the header, the answer's code digits, then the payload.
std::string AnswerText(const std::string& payload) {
    return std::string(kNetRecordHeader) + "40001000" + payload;
}

}  // namespace

TEST(NetQuestionRecordsTest, EveryLayoutTravelsWholeAndPassesItsChecks) {
    // Each layout must survive Build and then Read, and the read fields must pass Check.
    for (const SQuestionLayout& layout : R::All()) {
        SCOPED_TRACE(std::to_string(layout.group) + "/" + std::to_string(layout.code));
        const std::vector<int> fields = ValidFields(layout);
        std::string text, error;
        ASSERT_TRUE(R::Build(layout.group, layout.code, fields, text, error)) << error;
        std::vector<int> read;
        std::string failed;
        ASSERT_TRUE(R::Read(Framed(text), layout.group, layout.code, read, failed)) << failed;
        EXPECT_EQ(read, fields);
        EXPECT_TRUE(R::Check(layout.group, layout.code, read, TestQuestionTables(), failed))
            << failed;
    }
    // Neither a wrong field count nor a code of no layout is built.
    std::string text, error;
    EXPECT_FALSE(R::Build(R::kQuestionGroup, R::kApplicant, {1, 2}, text, error));
    EXPECT_FALSE(R::Build(R::kEventGroup, 32, {1}, text, error));
    // A field wider than its width is refused rather than cut.
    EXPECT_FALSE(R::Build(R::kQuestionGroup, R::kApplicant, {12345}, text, error));
}

TEST(NetQuestionRecordsTest, EveryIndexIsCheckedAgainstTheReceiversTables) {
    struct SCase {
        const char* what;
        int group, code;
        std::vector<int> fields;
        const char* failed;
    };
    const SCase cases[] = {
        {"person beyond the table", 1, R::kApplicant, {20}, "applicant"},
        {"negative person", 1, R::kFoundTalent, {-1, 3}, "director"},
        {"area beyond the map", 1, R::kAuctionBid, {2, 0, 0, 10}, "area"},
        {"cell beyond its area's grid", 1, R::kAuctionBid, {1, 4, 0, 10}, "x"},
        {"row beyond its area's grid", 1, R::kLandPurchase, {0, 1, 3, 8, 10}, "y"},
        {"company beyond the table", 1, R::kNewStock, {5, 1, 1}, "issuer"},
        {"governor company below -1",
         1,
         R::kGovernorContract,
         {0, 0, 0, 1, 1, -2, 0, 9, 0},
         "governor company"},
        {"structure type beyond the table", 1, R::kTenderBid, {0, 1, 1, 50, 12}, "structure type"},
        {"order kind outside the catalogue", 1, R::kDirectorChoice, {24, 0}, "order kind"},
        {"flag of 2", 1, R::kDesignatedSale, {1, 0, 1, 1, 10, 2}, "cannot-refuse"},
        {"negative price", 1, R::kLandSaleOffer, {0, 1, 1, -5, 2}, "price"},
        {"league beyond the three", 2, R::kHomeField, {3}, "league"},
        {"merged company beyond the table", 2, R::kMerger, {0, 5}, "absorbed company"},
    };
    // Check must fail and name the first field that falls outside the tables.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string failed;
        EXPECT_FALSE(R::Check(c.group, c.code, c.fields, TestQuestionTables(), failed));
        EXPECT_EQ(failed, c.failed);
    }
}

TEST(NetQuestionRecordsTest, AFieldThatIsNoNumberFailsTheRecord) {
    std::vector<int> fields;
    std::string failed;
    // "12a" is no number, so Read names the applicant field.
    EXPECT_FALSE(R::Read(Framed(std::string(kNetRecordHeader) + "40001005 12a"), 1, R::kApplicant,
                         fields, failed));
    EXPECT_EQ(failed, "applicant");
    // A record that ends before its last field.
    EXPECT_FALSE(R::Read(Framed(std::string(kNetRecordHeader) + "400020310003"), 2, R::kEarthquake,
                         fields, failed));
    // A refused read leaves fields empty.
    EXPECT_TRUE(fields.empty());
}

TEST(NetQuestionRecordsTest, AnAnswerTravelsWithItsFlagsAndRawIntegers) {
    SNetAnswer answer;
    answer.flags = {1, 0, 1};
    // Raw integers carry -1 and INT_MAX through unchanged.
    answer.values = {-1, 0, 2147483647, 305419896};
    std::string text, error;
    ASSERT_TRUE(R::BuildAnswer(answer, text, error)) << error;
    SNetAnswer read;
    std::string failed;
    ASSERT_TRUE(R::ReadAnswer(Framed(text), read, failed)) << failed;
    EXPECT_EQ(read.flags, answer.flags);
    EXPECT_EQ(read.values, answer.values);
    // One flag and no integer: the flag alone.
    ASSERT_TRUE(R::ReadAnswer(Framed(AnswerText("000110000")), read, failed)) << failed;
    EXPECT_EQ(read.flags, std::vector<int>{1});
    EXPECT_TRUE(read.values.empty());
}

TEST(NetQuestionRecordsTest, AnAnswerWhoseCountsOverrunTheRecordIsRefused) {
    // 488 bytes follow the counts: 122 integers fit, 123 do not.
    std::string most;
    // Raw integers 0 to 121 fill the record.
    for (int i = 0; i < 122; ++i) AppendRawInt(most, i);
    struct SCase {
        const char* what;
        std::string payload;
        const char* failed;
    };
    const SCase cases[] = {
        {"more flags than bytes left", "9999", "flag count"},
        {"a flag that is neither 0 nor 1",
         "00021"
         "20000",
         "flag"},
        {"a negative flag count", "-001", "flag count"},
        {"more integers than the bytes left hold", "00000123", "integer count"},
        {"no integer count", "00011", "integer count"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SNetAnswer read;
        // Preset so the test can check that a refused answer leaves read unchanged.
        read.flags = {7};
        std::string failed;
        EXPECT_FALSE(R::ReadAnswer(Framed(AnswerText(c.payload)), read, failed));
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(read.flags, std::vector<int>{7});
    }
    // The most integers the record holds are read whole.
    SNetAnswer read;
    std::string failed;
    // The counts are zero flags and 122 integers.
    NetRecordBytes full = Framed(AnswerText("00000122"));
    // Worked: the raw bytes start at 24, after the 8-character header, 8 code digits and two
    // 4-digit counts.
    std::copy(most.begin(), most.end(), full.begin() + 24);
    ASSERT_TRUE(R::ReadAnswer(full, read, failed)) << failed;
    ASSERT_EQ(read.values.size(), 122u);
    // The last integer read back is 121, so the final one arrives whole.
    EXPECT_EQ(read.values.back(), 121);
}

}  // namespace net_question_records_test
