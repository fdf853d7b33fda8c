/*
 * Reads and writes fixed-width little-endian fields and length-prefixed texts on a CArchiveStream,
 * throwing CArchiveException on a short read, a failed write or a length out of range. The integer
 * readers and writers all go through the two byte-order helpers below; the text forms differ in
 * their prefix and in whether a zero byte follows the characters, and each reader consumes exactly
 * what its writer wrote.
 */
#include "platform/core/Archive.h"

#include <bit>
#include <cstring>

#include "platform/core/ArchiveException.h"

namespace {

// A little-endian machine copies the bytes as they are; the archive reads
// and writes every field through these.
template <typename T>
T FromLittleEndian(const uint8_t* bytes) {
    using U = std::make_unsigned_t<T>;
    U value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, sizeof value);
    } else {
        // Example: bytes 01 02 03 04 give 0x04030201 on either kind of machine.
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<U>(bytes[i]) << (8 * i);
    }
    return static_cast<T>(value);
}

template <typename T>
void ToLittleEndian(T value, uint8_t* bytes) {
    using U = std::make_unsigned_t<T>;
    U raw = static_cast<U>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &raw, sizeof raw);
    } else {
        for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(raw >> (8 * i));
    }
}

}  // namespace

void CArchive::Read(void* data, size_t size) {
    // A zero-size read touches no stream.
    if (size == 0) return;
    if (m_stream.Read(data, size) != size)
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of data");
}

void CArchive::Write(const void* data, size_t size) {
    if (!m_stream.Write(data, size))
        throw CArchiveException(CArchiveException::writeFailed, "write failed");
}

void CArchive::WriteInt(int32_t value) {
    WriteDWord(static_cast<uint32_t>(value));
}
int32_t CArchive::ReadInt() {
    // The bits are kept: 0xFFFFFFFF reads as -1.
    return static_cast<int32_t>(ReadDWord());
}

void CArchive::WriteDWord(uint32_t value) {
    uint8_t bytes[4];
    ToLittleEndian(value, bytes);
    Write(bytes, sizeof bytes);
}

uint32_t CArchive::ReadDWord() {
    uint8_t bytes[4];
    Read(bytes, sizeof bytes);
    return FromLittleEndian<uint32_t>(bytes);
}

void CArchive::WriteWord(uint16_t value) {
    uint8_t bytes[2];
    ToLittleEndian(value, bytes);
    Write(bytes, sizeof bytes);
}

uint16_t CArchive::ReadWord() {
    uint8_t bytes[2];
    Read(bytes, sizeof bytes);
    return FromLittleEndian<uint16_t>(bytes);
}

void CArchive::WriteByte(uint8_t value) {
    Write(&value, 1);
}

uint8_t CArchive::ReadByte() {
    uint8_t value;
    Read(&value, 1);
    return value;
}

void CArchive::WriteDouble(double value) {
    uint8_t bytes[8];
    // The double's bits are stored as a little-endian 64-bit integer.
    ToLittleEndian(std::bit_cast<uint64_t>(value), bytes);
    Write(bytes, sizeof bytes);
}

double CArchive::ReadDouble() {
    uint8_t bytes[8];
    Read(bytes, sizeof bytes);
    return std::bit_cast<double>(FromLittleEndian<uint64_t>(bytes));
}

std::string CArchive::ReadChars(uint64_t length, uint64_t maxLength, uint64_t trailingBytes) {
    // Both checks come before the string is allocated, so a huge length from bad data fails
    // without reserving memory for it.
    if (length > maxLength)
        throw CArchiveException(CArchiveException::badLength, "text length out of range");
    if (length + trailingBytes > m_stream.Remaining())
        throw CArchiveException(CArchiveException::endOfFile, "text runs past the end of data");
    std::string text(static_cast<size_t>(length), '\0');
    Read(text.data(), text.size());
    // The trailing bytes (the zero after a text) are read and dropped.
    for (uint64_t i = 0; i < trailingBytes; ++i) ReadByte();
    return text;
}

void CArchive::WriteRecordText(const std::string& text) {
    WriteInt(static_cast<int32_t>(text.size()));
    // An empty text is its length 0 alone; any other is followed by its zero byte, which the
    // reader expects only when the length is positive.
    if (!text.empty()) Write(text.c_str(), text.size() + 1);
}

std::string CArchive::ReadRecordText(int32_t maxLength) {
    int32_t length = ReadInt();
    if (length < 0) throw CArchiveException(CArchiveException::badLength, "negative text length");
    return ReadChars(static_cast<uint64_t>(length), static_cast<uint64_t>(maxLength),
                     length > 0 ? 1 : 0);
}

void CArchive::WriteRecordText16(const std::string& text) {
    // Checked before anything is written, so a refused text leaves no partial field.
    if (text.size() > 0xFFFF)
        throw CArchiveException(CArchiveException::badLength, "text too long for its field");
    WriteWord(static_cast<uint16_t>(text.size()));
    if (!text.empty()) Write(text.c_str(), text.size() + 1);
}

std::string CArchive::ReadRecordText16() {
    uint16_t length = ReadWord();
    return ReadChars(length, 0xFFFF, length > 0 ? 1 : 0);
}

void CArchive::WriteCompanyText(const std::string& text) {
    WriteInt(static_cast<int32_t>(text.size()));
    // Unlike a record text, the zero byte is written even for an empty text, and ReadCompanyText
    // always consumes one.
    Write(text.c_str(), text.size() + 1);
}

std::string CArchive::ReadCompanyText(int32_t maxLength) {
    int32_t length = ReadInt();
    if (length < 0) throw CArchiveException(CArchiveException::badLength, "negative text length");
    return ReadChars(static_cast<uint64_t>(length), static_cast<uint64_t>(maxLength), 1);
}

void CArchive::WriteString(const std::string& text) {
    uint64_t length = text.size();
    // Lengths 0..254 take one byte; 255..65534 take 0xFF and a word; longer ones take 0xFF, 0xFFFF
    // and a double word. Example: 300 is written FF 2C 01.
    if (length < 0xFF) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < 0xFFFF) {
        WriteByte(0xFF);
        WriteWord(static_cast<uint16_t>(length));
    } else {
        if (length > 0xFFFFFFFFu)
            throw CArchiveException(CArchiveException::badLength, "text too long");
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDWord(static_cast<uint32_t>(length));
    }
    Write(text.data(), text.size());
}

std::string CArchive::ReadString(uint32_t maxLength) {
    uint64_t length = ReadByte();
    if (length == 0xFF) {
        length = ReadWord();
        // The markers read back in the order written: a word only after 0xFF, a double word only
        // after 0xFFFF.
        if (length == 0xFFFF) length = ReadDWord();
    }
    // No zero byte follows these characters.
    return ReadChars(length, maxLength, 0);
}
