/*
 * Checks the bytes CArchive writes and what it reads back: little-endian numbers, four text forms
 * with their length prefixes, and the cause thrown on short or inconsistent input. Store and
 * LoadFailure wrap a memory stream in a store- or load-mode archive around a lambda, so each test
 * states bytes or a cause directly. The last tests check the streams themselves: a file round
 * trip, and a memory stream handing over its bytes and keeping them through megabytes of growth.
 */
#include "platform/core/Archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/core/ArchiveException.h"

namespace {

// Runs the writer against a store-mode archive over a fresh memory stream and returns the bytes it
// holds.
std::vector<uint8_t> Store(const std::function<void(CArchive&)>& write) {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    write(ar);
    return stream.Bytes();
}

// Returns the cause the reader throws. A read that throws nothing is recorded as a failure and
// returns writeFailed, which no check below expects, so the caller's comparison fails too.
CArchiveException::Cause LoadFailure(std::vector<uint8_t> bytes,
                                     const std::function<void(CArchive&)>& read) {
    CMemoryStream stream(std::move(bytes));
    CArchive ar(stream, CArchive::load);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.GetCause();
    }
    ADD_FAILURE() << "no exception";
    return CArchiveException::writeFailed;
}

}  // namespace

TEST(Archive, NumbersAreLittleEndian) {
    auto bytes = Store([](CArchive& ar) {
        ar.WriteInt(-2);
        ar.WriteWord(0x1234);
        ar.WriteByte(0xAB);
        ar.WriteDouble(1.5);
    });
    // -2 in two's complement is FE FF FF FF, lowest byte first, and 0x1234 becomes 34 12. The
    // double's eight bytes follow, lowest first, so its sign and exponent bits sit in the last
    // two.
    std::vector<uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xAB, 0,
                                     0,    0,    0,    0,    0,    0xF8, 0x3F};
    EXPECT_EQ(bytes, expected);

    CMemoryStream stream(bytes);
    CArchive ar(stream, CArchive::load);
    EXPECT_EQ(ar.ReadInt(), -2);
    EXPECT_EQ(ar.ReadWord(), 0x1234);
    EXPECT_EQ(ar.ReadByte(), 0xAB);
    EXPECT_EQ(ar.ReadDouble(), 1.5);
}

// Each text form with the exact bytes it stores and the text read back.
TEST(Archive, TextFormsStoreTheirExactBytesAndReadBack) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(CArchive&, const std::string&)> write;
        std::function<std::string(CArchive&)> read;
        std::vector<uint8_t> bytes;
    };
    auto record = [](CArchive& ar, const std::string& t) { ar.WriteRecordText(t); };
    auto readRecord = [](CArchive& ar) { return ar.ReadRecordText(); };
    auto record16 = [](CArchive& ar, const std::string& t) { ar.WriteRecordText16(t); };
    auto readRecord16 = [](CArchive& ar) { return ar.ReadRecordText16(); };
    auto company = [](CArchive& ar, const std::string& t) { ar.WriteCompanyText(t); };
    auto readCompany = [](CArchive& ar) { return ar.ReadCompanyText(); };
    auto str = [](CArchive& ar, const std::string& t) { ar.WriteString(t); };
    auto readStr = [](CArchive& ar) { return ar.ReadString(); };
    // Record and company forms both use a four-byte length and a closing zero. Only the company
    // form keeps the zero when the text is empty, giving five bytes against four. Record16 has a
    // two-byte length, and a plain string has a one-byte length and no zero.
    std::vector<Case> cases = {
        {"record", "Ab", record, readRecord, {2, 0, 0, 0, 'A', 'b', 0}},
        {"record empty", "", record, readRecord, {0, 0, 0, 0}},
        {"record16", "Ab", record16, readRecord16, {2, 0, 'A', 'b', 0}},
        {"record16 empty", "", record16, readRecord16, {0, 0}},
        {"company", "Ab", company, readCompany, {2, 0, 0, 0, 'A', 'b', 0}},
        {"company empty", "", company, readCompany, {0, 0, 0, 0, 0}},
        {"string", "Ab", str, readStr, {2, 'A', 'b'}},
        {"string empty", "", str, readStr, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = Store([&](CArchive& ar) { c.write(ar, c.text); });
        EXPECT_EQ(bytes, c.bytes);
        CMemoryStream stream(bytes);
        CArchive ar(stream, CArchive::load);
        EXPECT_EQ(c.read(ar), c.text);
        // Nothing left over shows the reader also consumed the closing zero.
        EXPECT_EQ(stream.Remaining(), 0u);
    }
}

TEST(Archive, ArchiveStringLengthPrefixGrowsWithTheText) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // A length under 0xFF takes one byte. 0xFF marks a two-byte length after it, and FF FF FF
    // marks a four-byte one, so 0xFF and 0xFFFF themselves move up a width. For 70000, which is
    // 0x11170, the markers are followed by 70 11 01 00.
    std::vector<Case> cases = {
        {0xFE, {0xFE}},
        {0xFF, {0xFF, 0xFF, 0x00}},
        {0xFFFE, {0xFF, 0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        auto bytes = Store([&](CArchive& ar) { ar.WriteString(text); });
        // The ASSERT ends the test before std::equal could read past a result shorter than the
        // prefix.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        CMemoryStream stream(bytes);
        CArchive ar(stream, CArchive::load);
        EXPECT_EQ(ar.ReadString(), text);
    }
}

TEST(Archive, ShortOrLyingDataThrowsWithoutAllocating) {
    using C = CArchiveException;
    EXPECT_EQ(LoadFailure({1, 2, 3}, [](CArchive& ar) { ar.ReadInt(); }), C::endOfFile);
    EXPECT_EQ(LoadFailure({1, 2, 3, 4, 5, 6, 7}, [](CArchive& ar) { ar.ReadDouble(); }),
              C::endOfFile);
    // A length that promises more than the data holds.
    EXPECT_EQ(LoadFailure({0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](CArchive& ar) { ar.ReadRecordText(); }),
              C::badLength);
    // A length of 5 over two bytes of text runs out as endOfFile, while the huge lengths around it
    // are refused as badLength.
    EXPECT_EQ(LoadFailure({5, 0, 0, 0, 'a', 'b'}, [](CArchive& ar) { ar.ReadRecordText(); }),
              C::endOfFile);
    // The terminating zero is part of the form.
    EXPECT_EQ(LoadFailure({2, 0, 0, 0, 'a', 'b'}, [](CArchive& ar) { ar.ReadRecordText(); }),
              C::endOfFile);
    EXPECT_EQ(LoadFailure({0xFF, 0xFF, 0xFF, 0xFF}, [](CArchive& ar) { ar.ReadRecordText(); }),
              C::badLength);
    // An empty company text still needs its closing zero, so four zero bytes run out.
    EXPECT_EQ(LoadFailure({0, 0, 0, 0}, [](CArchive& ar) { ar.ReadCompanyText(); }), C::endOfFile);
    // 0xFF escapes to 0xFFFF, which escapes again to a four-byte length of 0xFFFFFFFF.
    EXPECT_EQ(LoadFailure({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                          [](CArchive& ar) { ar.ReadString(); }),
              C::badLength);
    EXPECT_EQ(LoadFailure({9, 'a'}, [](CArchive& ar) { ar.ReadString(); }), C::endOfFile);
    // The argument caps the length: three bytes of text against a limit of 2 is badLength, even
    // though the data holds them.
    EXPECT_EQ(
        LoadFailure({3, 0, 0, 0, 'a', 'b', 'c', 0}, [](CArchive& ar) { ar.ReadRecordText(2); }),
        C::badLength);
}

TEST(Archive, FileStreamRoundTrip) {
    auto path = std::filesystem::temp_directory_path() / "mercavo_archive_test.bin";
    {
        CFileStream file;
        ASSERT_TRUE(file.Open(path.string(), CFileStream::modeWrite));
        CArchive ar(file, CArchive::store);
        ar.WriteInt(42);
        ar.WriteRecordText("hello");
        ASSERT_TRUE(file.Close());
    }
    CFileStream file;
    ASSERT_TRUE(file.Open(path.string(), CFileStream::modeRead));
    // Four bytes for the int, four for the text's length, then five letters and the closing zero.
    EXPECT_EQ(file.Remaining(), 4u + 4u + 6u);
    CArchive ar(file, CArchive::load);
    EXPECT_EQ(ar.ReadInt(), 42);
    EXPECT_EQ(ar.ReadRecordText(), "hello");
    EXPECT_THROW(ar.ReadByte(), CArchiveException);
    file.Close();
    std::filesystem::remove(path);

    CFileStream missing;
    EXPECT_FALSE(
        missing.Open((path.parent_path() / "no/such/file").string(), CFileStream::modeRead));
}

// Bytes handed over leave an empty stream behind that writes from the start
// again; room made beforehand changes nothing that is written.
TEST(Archive, MemoryStreamHandsOverItsBytes) {
    CMemoryStream stream;
    stream.Reserve(64);
    CArchive ar(stream, CArchive::store);
    ar.WriteInt(7);
    ar.WriteRecordText("ab");
    const std::vector<uint8_t> expected = {7, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0};
    EXPECT_EQ(stream.TakeBytes(), expected);
    EXPECT_TRUE(stream.Bytes().empty());
    EXPECT_EQ(stream.Position(), 0u);
    // The archive goes on working over the emptied stream, and its next byte lands at offset zero.
    ar.WriteByte(9);
    EXPECT_EQ(stream.Bytes(), std::vector<uint8_t>{9});
}

// A stream that grows a few bytes at a time past several megabytes (where
// its room is offered as huge pages), made room for again below and above
// what it holds, and written over from the start, keeps every byte.
TEST(Archive, MemoryStreamKeepsEveryByteAsItGrowsPastMegabytes) {
    // 5 MiB of words plus three: 1310723 words, or 5242892 bytes, which ends a few bytes past a
    // round size.
    constexpr uint32_t kWords = (5u << 20) / 4 + 3;
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    for (uint32_t i = 0; i < kWords; ++i) {
        // 2654435761 is odd, so multiplying by it modulo 2^32 gives every index a distinct word,
        // and a lost or shifted word shows.
        ar.WriteDWord(i * 2654435761u);
        // A reservation below the current size must not cut what is held, and the one at a third
        // reaches past the final size.
        if (i == kWords / 2) stream.Reserve(64);
        if (i == kWords / 3) stream.Reserve(size_t{9} << 20);
    }
    stream.Rewind();
    // After Rewind, the next write replaces the first word instead of appending, so the size stays
    // at kWords words.
    ar.WriteDWord(0xFFFFFFFFu);
    ASSERT_EQ(stream.Bytes().size(), size_t{kWords} * 4);
    CMemoryStream reader(stream.TakeBytes());
    CArchive in(reader, CArchive::load);
    EXPECT_EQ(in.ReadDWord(), 0xFFFFFFFFu);
    uint32_t wrong = 0;
    // Mismatches are counted rather than checked one by one, so a broken run gives one failure
    // instead of a million.
    for (uint32_t i = 1; i < kWords; ++i) wrong += in.ReadDWord() != i * 2654435761u;
    EXPECT_EQ(wrong, 0u);
}
