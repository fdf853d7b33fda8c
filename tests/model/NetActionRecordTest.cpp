// The game action records of class 400: every code of the catalogue reads
// back as it was written, the fields stand where the layouts put them, the
// receiver refuses any index outside its own tables and any count beyond
// the bytes left, and the sender refuses what one record cannot carry.

#include "model/NetActionRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/NetActionSamples.h"
#include "model/NetActionCatalogue.h"
#include "model/NetRecordBuilder.h"

namespace net_action_record_test {

namespace {

NetRecordBytes Framed(const std::string& text) {
    NetRecordBytes bytes{};
    EXPECT_TRUE(CNetRecordBuilder::Frame(text, bytes));
    return bytes;
}

std::string Text(const SNetAction& action) {
    std::string text, error;
    EXPECT_TRUE(CNetActionRecord::Build(action, text, error)) << error;
    return text;
}

// The failed field's name, or "" when the record was read.
std::string Refusal(const std::string& text, const SNetActionLimits& limits = SampleActionLimits()) {
    SNetAction read;
    std::string failed;
    if (CNetActionRecord::Read(Framed(text), limits, read, failed)) return "";
    return failed.empty() ? "?" : failed;
}

TEST(NetActionRecordTest, EveryActionOfTheCatalogueReadsBackAsWritten) {
    const SNetActionLimits limits = SampleActionLimits();
    for (const SNetActionLayout& layout : CNetActionCatalogue::All()) {
        SCOPED_TRACE(ActionName(layout.group, layout.code));
        const SNetAction action = SampleAction(layout, limits);
        const std::string text = Text(action);
        ASSERT_LE(text.size(), static_cast<size_t>(kNetRecordTextLimit));
        EXPECT_EQ(text.substr(0, 16), "_MERCAVO400" + ActionName(layout.group, layout.code).erase(2, 1));
        SNetAction read;
        std::string failed;
        ASSERT_TRUE(CNetActionRecord::Read(Framed(text), limits, read, failed)) << failed;
        EXPECT_EQ(read, action);
    }
}

TEST(NetActionRecordTest, TheFieldsStandWhereTheLayoutsPutThem) {
    struct SCase {
        SNetAction action;
        std::vector<CCellPoint> cells;
        std::string payload;
    };
    const SCase cases[] = {
        // Loan approved: director, amount in eight digits.
        {{2, 13, -1, {5, 1234}}, {}, "000500001234"},
        // Auction closed without a buyer: -1 inside the width.
        {{2, 38, -1, {1, 3, 4, -1, 0, 0}}, {}, "000100030004" "-001" "0000000000" "0"},
        // A plot bought: the price ends the record.
        {{2, 75, -1, {1, 8, 6, 77000}}, {}, "0001000800060000077000"},
        // Earthquake damage: area, count, cells.
        {{2, 32, -1, {0}}, {{1, 2}, {3, 4}}, "00000002" "00010002" "00030004"},
        // Land purchase: director, area, plots, then the price.
        {{3, 1, -1, {7, 1, 900}}, {{5, 6}}, "0007000100010005" "0006" "0000000900"},
        // Team purchase refused: the reason in two digits.
        {{0, 2, -1, {2, 1, 1, 450}}, {}, "0002000101" "0000000450"},
        {{0, 3, -1, {}}, {}, ""},
    };
    for (const SCase& c : cases) {
        SNetAction action = c.action;
        action.cells = c.cells;
        SCOPED_TRACE(ActionName(action.group, action.code));
        EXPECT_EQ(Text(action).substr(16), c.payload);
    }
}

TEST(NetActionRecordTest, AnIndexOutsideTheReceiversTablesIsRefused) {
    const SNetActionLimits limits = SampleActionLimits();
    struct SCase {
        const char* what;
        std::string text;
        const char* field;
    };
    const std::string head = "_MERCAVO400";
    const SCase cases[] = {
        {"company beyond the count", head + "02029" "0003", "company"},
        {"company -1 where one is needed", head + "02029" "-001", "company"},
        {"person beyond the table", head + "02005" "0040", "person"},
        {"area beyond the map", head + "02035" "0002", "area"},
        {"x beyond the area's width", head + "02001" "0001" "0001" "0009" "0000", "x"},
        {"y beyond the area's height", head + "02001" "0001" "0001" "0000" "0007", "y"},
        {"team beyond its league", head + "02061" "0002" "0002", "team"},
        {"league beyond three", head + "02026" "0003" "1", "league"},
        {"structure type beyond the table", head + "02039" "0000" "0012", "structure type"},
        {"a flag of 2", head + "02036" "2", "flag"},
        {"an investment kind beyond the texts", head + "02018" "0001" "0000" "0004" "0000000001",
         "value"},
        {"a removed company beyond the count it left", head + "02060" "0004", "company"},
        {"a removed company of -1", head + "02060" "-001", "company"},
        {"a company count that is not this game's", head + "02062" "0004", "company count"},
        {"sales rows beyond the companies", head + "02063" "0001" "0004", "express rows"},
        {"no sales rows", head + "02063" "0002" "0002", "express rows"},
        {"a cell outside the area", head + "02032" "0001" "0001" "0009" "0000", "cell"},
        {"a company of the list beyond the count", head + "02051" "0000" "0001" "0005",
         "company"},
        {"more companies than the game has", head + "02051" "0000" "0004", "company count"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refusal(c.text, limits), c.field);
    }
}

TEST(NetActionRecordTest, ACountBeyondTheBytesLeftOrTheRecordsLimitIsRefused) {
    const std::string head = "_MERCAVO400";
    // One cell given, 9999 announced: refused before any cell is read.
    EXPECT_EQ(Refusal(head + "02032" "0000" "9999" "00010001"), "cell count");
    // A negative count.
    EXPECT_EQ(Refusal(head + "02032" "0000" "-001"), "cell count");
    // 61 cells of an earthquake, 60 of a purchase, 61 of an EXPO: beyond
    // what one record carries, even where the bytes would be there.
    std::string cells;
    for (int i = 0; i < 61; ++i) cells += "00000000";
    EXPECT_EQ(Refusal(head + "02032" "0000" "0061" + cells.substr(0, 8 * 60)), "cell count");
    EXPECT_EQ(Refusal(head + "03001" "0000" "0000" "0060" + cells.substr(0, 8 * 59)),
              "cell count");
    EXPECT_EQ(Refusal(head + "02077" "0000" "1" "0061" + cells.substr(0, 8 * 60)), "cell count");
    // A record cut short, a field with a letter, and bytes after the last
    // field (another layout).
    EXPECT_EQ(Refusal(head + "02013" "0001" "0000"), "value");
    EXPECT_EQ(Refusal(head + "02013" "00x1" "00001234"), "person");
    EXPECT_EQ(Refusal(head + "02013" "0001" "00001234" "7"), "bytes after the fields");
    // Codes outside the catalogue have no layout.
    EXPECT_EQ(Refusal(head + "02079"), "no game action");
    EXPECT_EQ(Refusal(head + "04001"), "no game action");
    EXPECT_EQ(Refusal(head + "02031" "0000" "0003"), "no game action");
}

TEST(NetActionRecordTest, TheSenderRefusesWhatOneRecordCannotCarry) {
    struct SCase {
        const char* what;
        SNetAction action;
        int cells;
    };
    const SCase cases[] = {
        {"61 damaged cells", {2, 32, -1, {0}}, 61},
        {"61 EXPO cells", {2, 77, -1, {0, 1}}, 61},
        {"60 plots", {3, 1, -1, {0, 0, 100}}, 60},
        {"an amount wider than its field", {2, 13, -1, {0, 100000000}}, 0},
        {"a field too few", {2, 13, -1, {0}}, 0},
        {"a code outside the catalogue", {2, 79, -1, {}}, 0},
        {"a waiting code", {2, 31, -1, {0, 3}}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SNetAction action = c.action;
        action.cells.assign(static_cast<size_t>(c.cells), CCellPoint(0, 0));
        std::string text, error;
        EXPECT_FALSE(CNetActionRecord::Build(action, text, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

}  // namespace net_action_record_test
