// The order record 400 00/100 in the client's form (no company) and the
// host's (the company first): every order type travels with the extreme
// values of its value fields, and a record that is not an order's exact text
// is refused whole.

#include "model/NetOrderRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "model/NetRecordBuilder.h"

namespace net_order_record_test {

namespace {

// Kinds, params, points and values of each order type 1..23, as the
// catalogue issues them.
constexpr std::array<std::array<int, 4>, 24> kLists{{
    {0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 2}, {1, 0, 0, 1}, {0, 0, 0, 2},
    {0, 1, 1, 3}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 3}, {1, 1, 1, 0}, {0, 0, 0, 3},
    {1, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 2}, {1, 1, 0, 1},
    {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 1}, {1, 1, 0, 2}, {1, 0, 0, 2}, {0, 1, 1, 1},
}};

// Builds an order of the given type from its kLists row. The first kind is 9999 and any later ones
// are -999. Params are 63 and points are (-1, 9999).
CCmdSet OrderOfType(int type, int value) {
    CCmdSet order;
    // The second figure is the month, written right after the type.
    order.Init(type, 119);
    const auto& lists = kLists[static_cast<size_t>(type)];
    for (int i = 0; i < lists[0]; ++i) order.AddKind(i == 0 ? 9999 : -999);
    for (int i = 0; i < lists[1]; ++i) order.AddParam(63);
    for (int i = 0; i < lists[2]; ++i) order.AddPoint(CCellPoint(-1, 9999));
    // Alternating extremes, so that both reach every value field.
    for (int i = 0; i < lists[3]; ++i) order.AddValue(i % 2 == 0 ? value : -1 - value);
    return order;
}

NetRecordBytes Framed(const std::string& text) {
    NetRecordBytes record{};
    EXPECT_TRUE(CNetRecordBuilder::Frame(text, record));
    return record;
}

}  // namespace

// Every type 1 to 23, at both extremes, in the client's form (-1) and with companies 0 and 9999.
TEST(NetOrderRecordTest, EveryOrderTypeTravelsInBothFormsWithTheExtremeValues) {
    for (int type = 1; type <= 23; ++type) {
        for (int value : {INT_MIN, INT_MAX}) {
            for (int company : {-1, 0, 9999}) {
                SCOPED_TRACE(testing::Message() << "type " << type << " value " << value
                                                << " company " << company);
                const CCmdSet order = OrderOfType(type, value);
                std::string text, error;
                ASSERT_TRUE(CNetOrderRecord::Build(order, company, text, error)) << error;
                // The host's form adds the company in four digits. Worked: 3 gives "10003" and
                // then "0003". 9999 gives "19999" and then "9999".
                const std::string head = company < 0 ? "_MERCAVO40000100"
                                                     : "_MERCAVO40000100" + std::to_string(10000 + company).substr(1);
                // rfind at position 0 tests only the prefix.
                EXPECT_EQ(text.rfind(head, 0), 0u);
                // Starts at -7 so the test can tell whether Read wrote the company.
                int read = -7;
                CCmdSet back;
                std::string failed;
                // The flag tells Read whether a company field comes first.
                ASSERT_TRUE(CNetOrderRecord::Read(Framed(text), company >= 0, read, back, failed))
                    << failed;
                EXPECT_EQ(read, company >= 0 ? company : -1);
                EXPECT_TRUE(back == order);
            }
        }
    }
}

TEST(NetOrderRecordTest, TheClientsFormIsTheOrderTextBehindTheHeader) {
    CCmdSet order;
    order.Init(18, 5);
    order.AddValue(50000);
    std::string text, error;
    ASSERT_TRUE(CNetOrderRecord::Build(order, -1, text, error));
    // Type, month, no kinds; the value's first digits behind the params
    // (mark, value 0, 0000 0005); no points; the value's last four digits.
    const std::string order18 = std::string("0018") + "0005" + "000" + "004" + "-999" + "0000" +
                                "0000" + "0005" + "000" + "001" + "0000";
    EXPECT_EQ(text, "_MERCAVO40000100" + order18);
    ASSERT_TRUE(CNetOrderRecord::Build(order, 3, text, error));
    // The host's form inserts the company between the header and the order text.
    EXPECT_EQ(text, "_MERCAVO40000100" + std::string("0003") + order18);
}

TEST(NetOrderRecordTest, AnOrderTooLongForTheRecordIsNotBuilt) {
    CCmdSet order;
    order.Init(21, 0);
    // 120 values are more than one record holds.
    for (int i = 0; i < 120; ++i) order.AddValue(i);
    std::string text = "untouched", error;
    EXPECT_FALSE(CNetOrderRecord::Build(order, 2, text, error));
    // A refused build leaves text as it was and sets error.
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(error.empty());
}

TEST(NetOrderRecordTest, ARecordThatIsNotAnOrdersExactTextIsRefused) {
    const std::string header = "_MERCAVO40000100";
    // Salary order: type 11, month 5, no kinds, the first digits of 25000
    // behind the params, no points, 3 values.
    const std::string head = "0011" + std::string("0005") + "000";
    const std::string rest = "004" + std::string("-999") + "0001" + "0000" + "0002" + "000";
    // good is the whole client payload. Read in the host's form below, it gives 25000 as value 1.
    const std::string good = head + rest + "003" + "0001" + "5000" + "0001";
    struct SCase {
        const char* why;
        std::string payload;
        bool withCompany;
    };
    const std::vector<SCase> cases = {
        {"letters in the type", "00x1" + good.substr(4), false},
        {"a blank in a value", head + rest + "003" + " 001" + "5000" + "0001", false},
        {"a plus sign in a count", "00110005+00" + good.substr(11), false},
        {"a count beyond the record", "00110005999" + good.substr(11), false},
        {"a value list cut short", good.substr(0, good.size() - 2), false},
        {"bytes after the order", good + "7", false},
        {"a negative count", "00110005-01", false},
        {"no company in the host's form", "", true},
        {"a negative company", "-001" + good, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        int company = -7;
        CCmdSet order;
        // The target is set up beforehand, so a refused read can be seen to leave it unchanged.
        order.Init(2, 1);
        const CCmdSet before = order;
        std::string failed;
        EXPECT_FALSE(CNetOrderRecord::Read(Framed(header + c.payload), c.withCompany, company,
                                           order, failed));
        EXPECT_FALSE(failed.empty());
        // Neither the company nor the order may be written when any part is refused.
        EXPECT_EQ(company, -7);
        EXPECT_TRUE(order == before);
    }
    int company = -1;
    CCmdSet order;
    std::string failed;
    // The host's form puts company "0002" before the order text.
    ASSERT_TRUE(CNetOrderRecord::Read(Framed(header + "0002" + good), true, company, order, failed));
    EXPECT_EQ(company, 2);
    EXPECT_EQ(order.GetValue(1), 25000);
}

}  // namespace net_order_record_test
