// The 512-byte network record: how fields are written and read back, and
// which fields the builder and the reader refuse.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeServices.h"
#include "model/FixedFieldFormat.h"
#include "model/NetAckRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

namespace net_record_test {

namespace {

// Builds a record from the text and leaves every byte after it zero, so a short payload is
// followed by zero bytes. Several reader cases rely on this: "12" in a four-digit field has a zero
// byte as its third character.
NetRecordBytes RecordOf(const std::string& text) {
    NetRecordBytes record{};
    std::copy(text.begin(), text.end(), record.begin());
    return record;
}

// Drops the header and keeps everything from kNetPayloadStart on. The header is "_MERCAVO" plus
// three class digits, two group digits and three code digits. Each case can then compare only the
// fields it wrote.
std::string Payload(const CNetRecordBuilder& builder) {
    return builder.Text().substr(kNetPayloadStart);
}

}  // namespace

// Each case chains field writers on a builder with class, group and code zero, then compares the
// bytes after the header. Int(-1, 4) spends one place on the sign and pads the rest with zeros
// ("-001"). An empty length-prefixed text leaves only its two-digit count "00", so Int(7, 2)
// follows at once ("0007"). FixedText right-aligns with blanks, Raw keeps an inner zero byte, and
// Trailing adds its text with no count.
TEST(NetRecordBuilder, WritesEachFieldKindWithItsWidth) {
    struct Case {
        const char* name;
        CNetRecordBuilder builder;
        std::string payload;
    };
    std::vector<Case> cases = {
        {"minus one in four digits", std::move(CNetRecordBuilder(0, 0, 0).Int(-1, 4)), "-001"},
        {"zero-padded", std::move(CNetRecordBuilder(0, 0, 0).Int(42, 6)), "000042"},
        {"flag", std::move(CNetRecordBuilder(0, 0, 0).Int(1, 1)), "1"},
        {"empty length-prefixed text then a field",
         std::move(CNetRecordBuilder(0, 0, 0).Text("", 2, 99).Int(7, 2)), "0007"},
        {"length-prefixed text", std::move(CNetRecordBuilder(0, 0, 0).Text("Abc", 3, 999)),
         "003Abc"},
        {"four-character code in six", std::move(CNetRecordBuilder(0, 0, 0).FixedText("AB12", 6)),
         "  AB12"},
        {"raw bytes with a zero",
         std::move(CNetRecordBuilder(0, 0, 0).Raw(std::string("\x01\x00\x02", 3))),
         std::string("\x01\x00\x02", 3)},
        {"trailing text", std::move(CNetRecordBuilder(0, 0, 0).Int(3, 2).Trailing("hello")),
         "03hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ok is asserted before the payload is compared, so a refused chain stops with its error
        // message rather than with a payload mismatch.
        ASSERT_TRUE(c.builder.Ok()) << c.builder.Error();
        EXPECT_EQ(Payload(c.builder), c.payload);
    }
}

// Class 300, group 2 and code 100 become "300", "02" and "100" after the "_MERCAVO" tag. The ack
// record is read as a C string, which stops at the first zero byte, so this also shows the ack
// holds nothing after its header.
TEST(NetRecordBuilder, HeaderCarriesClassGroupAndCode) {
    CNetRecordBuilder builder(300, 2, 100);
    EXPECT_EQ(builder.Text(), "_MERCAVO30002100");
    NetRecordBytes ack = MakeAckRecord();
    EXPECT_EQ(std::string(ack.data()), "_MERCAVO00000010");
}

// A trailing text that ends exactly at kNetRecordTextLimit fills up to byte 510, and Build still
// writes the zero byte at 511. The record is filled with 'x' first, so any byte Build skipped
// would show.
TEST(NetRecordBuilder, TextOf511BytesEndsWithItsZeroByteAndZeroFill) {
    CNetRecordBuilder builder(100, 1, 0);
    builder.Trailing(std::string(kNetRecordTextLimit - kNetPayloadStart, 'a'));
    NetRecordBytes record;
    record.fill('x');
    ASSERT_TRUE(builder.Build(record)) << builder.Error();
    EXPECT_EQ(record[510], 'a');
    EXPECT_EQ(record[511], '\0');

    CNetRecordBuilder shorter(100, 1, 0);
    shorter.Trailing("hi");
    record.fill('x');
    ASSERT_TRUE(shorter.Build(record));
    // With only "hi" written, every byte from just after it to the end of the record must be zero,
    // not the 'x' left from before.
    for (int i = kNetPayloadStart + 2; i < kNetRecordSize; ++i) ASSERT_EQ(record[i], '\0') << i;
}

// Each case must fail at once, keep an error text, and make Build return false without touching
// the record. Worked widths: 10000 needs five digits in a four-wide field, and -1000 needs a sign
// plus four digits. -1 in one place leaves no room after the sign. 100 characters cannot be
// counted in a two-digit prefix, even under a limit of 200.
TEST(NetRecordBuilder, RefusesWhatDoesNotFit) {
    struct Case {
        const char* name;
        CNetRecordBuilder builder;
    };
    std::vector<Case> cases = {
        {"a text of 512 bytes", std::move(CNetRecordBuilder(100, 1, 0).Trailing(
                                    std::string(512 - kNetPayloadStart, 'a')))},
        {"a value one digit too wide", std::move(CNetRecordBuilder(0, 0, 0).Int(10000, 4))},
        {"a negative value one digit too wide",
         std::move(CNetRecordBuilder(0, 0, 0).Int(-1000, 4))},
        {"a negative flag", std::move(CNetRecordBuilder(0, 0, 0).Int(-1, 1))},
        {"a text beyond its limit", std::move(CNetRecordBuilder(0, 0, 0).Text("abcd", 2, 3))},
        {"a text beyond its prefix",
         std::move(CNetRecordBuilder(0, 0, 0).Text(std::string(100, 'a'), 2, 200))},
        {"a code wider than its field",
         std::move(CNetRecordBuilder(0, 0, 0).FixedText("1234567", 6))},
        {"a class beyond three digits", CNetRecordBuilder(1000, 0, 0)},
        {"a trailing text with a zero byte",
         std::move(CNetRecordBuilder(0, 0, 0).Trailing(std::string("a\0b", 3)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.builder.Ok());
        EXPECT_FALSE(c.builder.Error().empty());
        NetRecordBytes record;
        record.fill('x');
        EXPECT_FALSE(c.builder.Build(record));
        // A first byte still holding 'x' shows that a refused build writes nothing, not even the
        // header.
        EXPECT_EQ(record[0], 'x');
    }
}

// CutText keeps at most the given number of bytes and steps back so that no multi-byte UTF-8
// character is split.
TEST(NetRecordBuilder, CutsNamesAtCharacterBoundaries) {
    EXPECT_EQ(CNetRecordBuilder::CutText("abcdef", 4), "abcd");
    // "é" is two bytes: a cut in its middle drops it whole.
    EXPECT_EQ(CNetRecordBuilder::CutText("ab\xC3\xA9"
                                         "c",
                                         3),
              "ab");
    // With four bytes the two-byte character ends exactly at the cut, so it is kept and only "c"
    // is dropped.
    EXPECT_EQ(CNetRecordBuilder::CutText("ab\xC3\xA9"
                                         "c",
                                         4),
              "ab\xC3\xA9");
}

// The reader must be called with the same field kinds, widths and limits, in the same order the
// builder wrote them; each read moves past its field.
TEST(NetRecordReader, ReadsBackWhatTheBuilderWrote) {
    CNetRecordBuilder builder(200, 1, 0);
    builder.Int(-1, 4).Text("", 2, 99).Int(12, 3).FixedText("AB12", 6).Text("Zed", 2, 20);
    builder.Raw(std::string("\0\1\2\3", 4)).Trailing("chat line");
    NetRecordBytes record;
    ASSERT_TRUE(builder.Build(record));

    CNetRecordReader reader(record);
    int value = 0, count = 0;
    // empty starts as "x" so the check below shows ReadText replaced it with the empty text rather
    // than leaving it alone.
    std::string empty = "x", code, name, raw, trailing;
    EXPECT_TRUE(reader.ReadInt(4, value, "number"));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(reader.ReadText(2, 99, empty, "company name"));
    EXPECT_EQ(empty, "");
    EXPECT_TRUE(reader.ReadInt(3, count, "count"));
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(reader.ReadFixedText(6, code, "code"));
    EXPECT_EQ(code, "AB12");
    EXPECT_TRUE(reader.ReadText(2, 20, name, "name"));
    EXPECT_EQ(name, "Zed");
    EXPECT_TRUE(reader.ReadRaw(4, raw, "raw"));
    EXPECT_EQ(raw, std::string("\0\1\2\3", 4));
    // The trailing text runs up to the zero byte that Build put after "chat line".
    EXPECT_TRUE(reader.ReadTrailingText(trailing, "text"));
    EXPECT_EQ(trailing, "chat line");
    EXPECT_TRUE(reader.Ok());

    // ReadKind is static and parses only the header, so its result does not depend on how far the
    // reader has read.
    int recordClass = 0, group = 0, kind = 0;
    ASSERT_TRUE(CNetRecordReader::ReadKind(record, recordClass, group, kind));
    EXPECT_EQ(recordClass, 200);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(kind, 0);
}

// Each case writes its payload after a zero header into an otherwise zero record and performs one
// read. That read must fail, mark the reader failed and name the label "field". A later read must
// fail too and leave that label in place.
TEST(NetRecordReader, RefusesMalformedFields) {
    struct Case {
        const char* name;
        std::string payload;
        // Reads a single field of the kind under test.
        bool (*read)(CNetRecordReader&);
    };
    // The lambdas capture nothing, so each converts to the plain function pointer that Case::read
    // holds. The inline one below uses unary plus to force that conversion inside the brace list.
    auto int4 = [](CNetRecordReader& r) {
        int v = 0;
        return r.ReadInt(4, v, "field");
    };
    auto text2 = [](CNetRecordReader& r) {
        std::string t;
        return r.ReadText(2, 99, t, "field");
    };
    auto trailing = [](CNetRecordReader& r) {
        std::string t;
        return r.ReadTrailingText(t, "field");
    };
    auto beyond = [](CNetRecordReader& r) {
        std::string t;
        // Asks for one byte more than the payload area holds, so the record cannot satisfy the
        // read.
        return r.ReadRaw(kNetRecordSize - kNetPayloadStart + 1, t, "field");
    };
    auto lastInt = [](CNetRecordReader& r) {
        std::string t;
        int v = 0;
        // The skip leaves exactly two bytes before the end, so the four-digit number would have to
        // run past byte 511.
        return r.ReadRaw(kNetRecordSize - kNetPayloadStart - 2, t, "skip") &&
               r.ReadInt(4, v, "field");
    };
    std::vector<Case> cases = {
        {"a blank", "0 12", int4},
        {"a leading blank", " 012", int4},
        {"a letter", "00a1", int4},
        {"an inner sign", "00-1", int4},
        {"a plus sign", "+001", int4},
        {"a negative zero", "-000", int4},
        {"a lone sign", "-",
         +[](CNetRecordReader& r) {
             int v = 0;
             return r.ReadInt(1, v, "field");
         }},
        {"the zero byte in a number", "12", int4},
        {"a count larger than the bytes left", "99abc", text2},
        {"a length with a letter", "1xabcdefghij", text2},
        {"a text with a zero byte", std::string("03a\0b", 5), text2},
        {"a trailing text without its zero byte",
         std::string(kNetRecordSize - kNetPayloadStart, 'a'), trailing},
        {"a read beyond byte 511", "", beyond},
        {"a number across byte 511", std::string(kNetRecordSize - kNetPayloadStart, '1'), lastInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record per case, so one case's payload cannot leak into the next.
        NetRecordBytes record = RecordOf("_MERCAVO00000000");
        std::copy(c.payload.begin(), c.payload.end(), record.begin() + kNetPayloadStart);
        CNetRecordReader reader(record);
        EXPECT_FALSE(c.read(reader));
        EXPECT_FALSE(reader.Ok());
        EXPECT_EQ(reader.FailedField(), "field");
        int v = 0;
        // The later read carries a different label, so an unchanged FailedField shows that the
        // first failure is the one kept.
        EXPECT_FALSE(reader.ReadInt(1, v, "later")) << "a failed record stays failed";
        EXPECT_EQ(reader.FailedField(), "field");
    }
}

// The flag is the record's only field and is followed by zero bytes. flag starts at -1 so that a
// read which stored nothing would fail the check.
TEST(NetRecordReader, ALastFlagReadWiderGivesTheFlag) {
    NetRecordBytes record;
    ASSERT_TRUE(CNetRecordBuilder(0, 20, 0).Int(1, 1).Build(record));
    CNetRecordReader reader(record);
    int flag = -1;
    EXPECT_TRUE(reader.ReadInt(1, flag, "music flag"));
    EXPECT_EQ(flag, 1);
}

TEST(NetRecordReader, KindMustBeDigits) {
    // Each header breaks the class, group or code digits with a letter, a minus sign or a blank,
    // and ReadKind must refuse all three.
    for (const char* header : {"_MERCAVO0x0000000", "_MERCAVO-1000000", "_MERCAVO000 0000"}) {
        SCOPED_TRACE(header);
        int a, b, c;
        EXPECT_FALSE(CNetRecordReader::ReadKind(RecordOf(header), a, b, c));
    }
}

// A value too wide for its field is held at the widest value of its sign that fits: 12345 gives
// "9999" and -1000 gives "-999". Each such hold adds one entry to the fake's sendErrors. -1 fits
// and adds none.
TEST(FormatFixedInt, AHeldValueIsReportedAsASendError) {
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    EXPECT_EQ(FormatFixedInt(-1, 4), "-001");
    EXPECT_TRUE(net.sendErrors.empty());
    EXPECT_EQ(FormatFixedInt(12345, 4), "9999");
    EXPECT_EQ(FormatFixedInt(-1000, 4), "-999");
    EXPECT_EQ(net.sendErrors.size(), 2u);
}

namespace {

// The value the reader takes from a field of exactly width characters; none
// when it refuses the field.
std::optional<int> ReadField(const std::string& field) {
    // The field follows the header directly and the rest of the record is zero, so the reader sees
    // exactly the given text and then a zero byte.
    NetRecordBytes record = RecordOf("_MERCAVO00000000" + field);
    CNetRecordReader reader(record);
    int value = 0;
    // The width is the text's own length, so the whole string is read as one field.
    if (!reader.ReadInt(static_cast<int>(field.size()), value, "field")) return std::nullopt;
    return value;
}

// The values at and around every power of ten, both signs, and the ends of
// int.
std::vector<int64_t> FieldProbes() {
    // Probes are kept in int64_t so that p can reach 10000000000 and end the loop instead of
    // overflowing int. p - 1 at p = 1 gives zero, so zero is probed too.
    std::vector<int64_t> probes = {INT_MIN, -int64_t{INT_MAX}, INT_MAX};
    for (int64_t p = 1; p <= INT_MAX; p *= 10)
        for (int64_t v : {p - 1, p, p + 1}) {
            probes.push_back(v);
            probes.push_back(-v);
        }
    return probes;
}

}  // namespace

// In every width: a value the builder takes is written in that width and
// read back unchanged; a value it refuses is held at a value that is; and
// whatever text of that width the reader takes, the builder takes its value
// and writes that same text.
TEST(FixedIntField, EveryWidthRoundTripsBetweenBuilderAndReader) {
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    // Widths run to 14, more than the eleven characters of INT_MIN, so the widest widths can hold
    // every int.
    for (int width = 1; width <= 14; ++width)
        for (int64_t probe : FieldProbes()) {
            // Keeps the cast below within the range of int.
            if (probe < INT_MIN || probe > INT_MAX) continue;
            const int value = static_cast<int>(probe);
            SCOPED_TRACE(testing::Message() << value << " in " << width);
            // Cleared for each probe so that the send-error check counts only this FormatFixedInt
            // call.
            net.sendErrors.clear();
            const std::string written = FormatFixedInt(value, width);
            ASSERT_EQ(written.size(), static_cast<size_t>(width));
            const std::optional<int> read = ReadField(written);
            ASSERT_TRUE(read.has_value()) << written;
            EXPECT_TRUE(FitsFixedInt(*read, width));
            // The value read equals the probe exactly when the probe fits, exactly when no send
            // error arose, and exactly when the builder accepts it. For example, 100 in width 2 is
            // written as "99" and read as 99; it raises one send error and the builder refuses it.
            EXPECT_EQ(FitsFixedInt(value, width), *read == value) << written;
            EXPECT_EQ(net.sendErrors.empty(), *read == value);
            EXPECT_EQ(CNetRecordBuilder(0, 0, 0).Int(value, width).Ok(), *read == value);

            // The converse: build a padded text by hand, with the sign first, then zeros, then
            // digits (-7 in width 4 gives "-007"). If the reader accepts it, the formatter must
            // write exactly that text for the value.
            const std::string plain = std::to_string(value);
            if (plain.size() > static_cast<size_t>(width)) continue;
            const bool negative = value < 0;
            const std::string padded = (negative ? "-" : "") +
                                       std::string(width - plain.size(), '0') +
                                       plain.substr(negative ? 1 : 0);
            if (const std::optional<int> taken = ReadField(padded)) {
                EXPECT_EQ(*taken, value);
                EXPECT_TRUE(FitsFixedInt(value, width)) << padded;
                EXPECT_EQ(FormatFixedInt(value, width), padded);
            }
        }
}

}  // namespace net_record_test
