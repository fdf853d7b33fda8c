// Order records: the month stamp, copies, the empty stored form and the
// network text with its field widths.

#include "model/CmdSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "fakes/FakeServices.h"
#include "model/MercavoError.h"
#include "platform/core/Archive.h"

namespace cmd_set_test {

namespace {

// The fixture installs the fake document service for the length of each test. When an order is
// given month -1, it takes its month from doc.currentMonthIndex.
class CmdSetTest : public testing::Test {
protected:
    CFakeDocService doc;
    CScopedService<IDocService> scopedDoc = ScopedDoc(&doc);
};

// A land purchase as the catalogue would build it: director, area, cell,
// price.
CCmdSet LandPurchase() {
    // The order has one kind, one parameter, one point and three values. 2500000 is too wide for a
    // four-digit field, and -1 needs its sign in the field.
    CCmdSet order;
    order.Init(3, 29);
    order.AddKind(12);
    order.AddParam(4);
    order.AddPoint(CCellPoint(7, 11));
    order.AddValue(2500000);
    order.AddValue(-1);
    order.AddValue(0);
    return order;
}

// Runs the action and returns the eMERCAVO_ERROR code it throws. It returns -1 when nothing is
// thrown; exceptions of any other type pass through uncaught.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (eMERCAVO_ERROR e) {
        return e;
    }
    return -1;
}

}  // namespace

TEST_F(CmdSetTest, InitTakesTheCurrentMonthForMinusOne) {
    // 2 x 12 + 5 = 29. Init with -1 takes this month index, and any other month, such as 40 below,
    // is kept as given.
    doc.currentMonthIndex = 2 * 12 + 5;
    CCmdSet order;
    order.Init(9, -1);
    EXPECT_EQ(order.GetOrderType(), 9);
    EXPECT_EQ(order.GetMonthIndex(), 29);
    order.Init(9, 40);
    EXPECT_EQ(order.GetMonthIndex(), 40);
}

TEST_F(CmdSetTest, ListsAppendAndReadBack) {
    CCmdSet order = LandPurchase();
    // AddKind returns the index of the new entry, so the second kind gets 1.
    EXPECT_EQ(order.AddKind(30), 1);
    EXPECT_EQ(order.GetKind(0), 12);
    EXPECT_EQ(order.GetKind(1), 30);
    EXPECT_EQ(order.GetParam(0), 4);
    EXPECT_EQ(order.GetValue(0), 2500000);
    CCellPoint point;
    // GetPoint both fills its out parameter and returns the point.
    EXPECT_EQ(order.GetPoint(point, 0), CCellPoint(7, 11));
    EXPECT_EQ(point, CCellPoint(7, 11));
    // Each getter checks the index against its own list (2 kinds, 1 parameter, 1 point, 3 values)
    // and refuses negative indexes.
    EXPECT_THROW(order.GetKind(2), std::out_of_range);
    EXPECT_THROW(order.GetParam(-1), std::out_of_range);
    EXPECT_THROW(order.GetValue(3), std::out_of_range);
    EXPECT_THROW(order.GetPoint(point, 1), std::out_of_range);
}

TEST_F(CmdSetTest, AssignmentCopiesExactlyTheSourceLists) {
    CCmdSet target;
    target.Init(20, 1);
    for (int i = 0; i < 5; ++i) {
        target.AddKind(i);
        target.AddParam(i);
        target.AddPoint(CCellPoint(i, i));
        target.AddValue(i);
    }
    CCmdSet source = LandPurchase();
    // The target had five entries in each list. Afterwards each list has the source's length, so
    // assignment replaces the lists rather than appending to them.
    target = source;
    EXPECT_EQ(target.GetKindCount(), 1);
    EXPECT_EQ(target.GetParamCount(), 1);
    EXPECT_EQ(target.GetPointCount(), 1);
    EXPECT_EQ(target.GetValueCount(), 3);
    EXPECT_EQ(target, source);

    CCmdSet& self = target;
    // Assigning through a reference to itself must leave the record unchanged.
    target = self;
    EXPECT_EQ(target, source);
    CCmdSet copy(source);
    EXPECT_EQ(copy, source);
}

TEST_F(CmdSetTest, SerializeWritesAndReadsNothing) {
    CMemoryStream stream;
    CArchive out(stream, CArchive::store);
    CCmdSet order = LandPurchase();
    // Storing writes no bytes. Loading from a four-byte stream consumes none of them and keeps the
    // record as it was.
    order.Serialize(out);
    EXPECT_TRUE(stream.Bytes().empty());

    CMemoryStream data(std::vector<uint8_t>{1, 2, 3, 4});
    CArchive in(data, CArchive::load);
    order.Serialize(in);
    EXPECT_EQ(data.Position(), 0u);
    EXPECT_EQ(order, LandPurchase());
}

TEST_F(CmdSetTest, NetworkTextFieldsAndRoundTrip) {
    std::string text = "prefix";
    // The text is appended after the existing "prefix". Counts are three digits and entries four,
    // sign included, so -1 reads "-001" and -999 is the lowest a four-character field can show.
    ASSERT_TRUE(LandPurchase().AppendText(text, 512));
    EXPECT_EQ(text,
              "prefix"
              "00030029"
              "001"
              "0012"
              // The area, then the price's first digits: value 0 is
              // 250 x 10,000 and the 0000 of the value list.
              "005"
              "0004"
              "-999"
              "0000"
              "0000"
              "0250"
              "001"
              "00070011"
              "003"
              "0000"
              "-001"
              "0000");

    CCmdSet received;
    // The receiver starts with other data (type 1, month 1, value 9); ReadText replaces all of it.
    received.Init(1, 1);
    received.AddValue(9);
    std::string body = text.substr(6);
    // ReadText returns the number of characters it consumed, so the 30 trailing NUL characters
    // after the body are left unread.
    EXPECT_EQ(received.ReadText(body + std::string(30, '\0')), body.size());
    EXPECT_EQ(received, LandPurchase());
}

TEST_F(CmdSetTest, ValuesOfAnySizeSurviveTheTrip) {
    CCmdSet order;
    order.Init(23, 9999);
    order.AddKind(-999);
    order.AddPoint(CCellPoint(-1, -1));
    // INT_MIN, INT_MAX and other values beyond four digits still read back equal. A kind may hold
    // -999, which is reserved only among the parameters.
    for (int value : {INT_MIN, INT_MAX, 10000, -1000, 123456789}) order.AddValue(value);
    std::string text;
    ASSERT_TRUE(order.AppendText(text, 512));
    CCmdSet received;
    received.ReadText(text);
    EXPECT_EQ(received, order);
}

TEST_F(CmdSetTest, AnOrderWhoseFieldsDoNotFitIsNotWritten) {
    struct Case {
        const char* what;
        std::function<void(CCmdSet&)> spoil;
    };
    // Each case breaks one field. 10000 needs five digits and -1000 five characters. -999 among
    // the parameters is taken for the wide values' mark. 1003 values need a four-digit count.
    std::vector<Case> cases{
        {"order type", [](CCmdSet& o) { o.Init(10000, 29); }},
        {"month index", [](CCmdSet& o) { o.Init(3, 10000); }},
        {"negative month index", [](CCmdSet& o) { o.Init(3, -1000); }},
        {"person", [](CCmdSet& o) { o.AddKind(10000); }},
        {"area", [](CCmdSet& o) { o.AddParam(-1000); }},
        {"parameter of the wide values' mark", [](CCmdSet& o) { o.AddParam(-999); }},
        {"cell x", [](CCmdSet& o) { o.AddPoint(CCellPoint(10000, 0)); }},
        {"cell y", [](CCmdSet& o) { o.AddPoint(CCellPoint(0, -1000)); }},
        {"list of 1000",
         [](CCmdSet& o) {
             for (int i = 0; i < 1000; ++i) o.AddValue(i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCmdSet order = LandPurchase();
        c.spoil(order);
        std::string text = "kept";
        // A refused order appends nothing, even under a generous limit, so the text keeps its
        // earlier contents.
        EXPECT_FALSE(order.AppendText(text, 100000));
        EXPECT_EQ(text, "kept");
    }
    std::string text;
    std::string full;
    ASSERT_TRUE(LandPurchase().AppendText(full, 512));
    // The limit is exact: one character short of the full text is refused and leaves the text
    // empty, and the full length is accepted.
    EXPECT_FALSE(LandPurchase().AppendText(text, full.size() - 1));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(LandPurchase().AppendText(text, full.size()));
}

TEST_F(CmdSetTest, BadNetworkTextIsRefusedAndLeavesTheRecord) {
    std::string good;
    ASSERT_TRUE(LandPurchase().AppendText(good, 512));
    // Each text fails a different check: empty, header only, cut short, a negative count, a count
    // of 999 with too few entries, and wide-value tails that break their own rules.
    std::vector<std::string> texts{
        "",
        "00030029",
        good.substr(0, good.size() - 1),    // last value cut short
        good.substr(0, 8 + 3 + 4 + 3 + 2),  // inside the params
        "00030029-01",                      // negative count
        "00030029999" + std::string(100, '1'),
        // The wide values' tail behind the parameters: for a value beyond
        // the list, cut short, with a part out of its group, for a last
        // part out of its group, for a value that four digits carry.
        "00030029" "000" "004" "-999" "0001" "0000" "0001" "000" "001" "0005",
        "00030029" "000" "003" "-999" "0000" "0000" "000" "001" "0005",
        "00030029" "000" "004" "-999" "0000" "0000" "-001" "000" "001" "0005",
        "00030029" "000" "004" "-999" "0000" "0000" "0001" "000" "001" "-005",
        "00030029" "000" "004" "-999" "0000" "0000" "0000" "000" "001" "0005",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        CCmdSet order;
        order.Init(5, 6);
        order.AddValue(7);
        CCmdSet before = order;
        // Every refusal throws error code 3 and leaves the record as it was, old value 7 included.
        EXPECT_EQ(ErrorOf([&] { order.ReadText(text); }), 3);
        EXPECT_EQ(order, before);
    }
}

}  // namespace cmd_set_test
