/*
 * Converts a network-info record to and from a fixed 512-byte image and moves it through a file.
 * Write calls Compose, which lays out a three-digit length, the server address, a second
 * three-digit length and the password, then pads with zeros, and hands the bytes to CFileReplace.
 * Read loads at most 512 bytes and passes them to Parse, which checks each length against the file
 * bounds before slicing the two texts out.
 */
#include "model/NetworkInfoFile.h"

#include <fstream>

#include "model/FixedFieldFormat.h"
#include "platform/core/FileReplace.h"

namespace {

constexpr int kInfoLengthWidth = 3;

// A length field: exactly three digits.
bool ReadLength(const std::vector<char>& bytes, size_t at, int& length) {
    // Fails on any non-digit or when the field runs past the end of the buffer, so a short buffer
    // never reads out of range.
    length = 0;
    for (size_t i = at; i < at + kInfoLengthWidth; ++i) {
        if (i >= bytes.size() || bytes[i] < '0' || bytes[i] > '9') return false;
        length = length * 10 + (bytes[i] - '0');
    }
    return true;
}

}  // namespace

bool CNetworkInfoFile::Compose(const SNetworkInfo& info, std::vector<char>& bytes) {
    // The address and password must total at most 505 bytes, so at least one zero byte always
    // follows them.
    const size_t used = 2 * kInfoLengthWidth + info.serverAddress.size() + info.password.size();
    if (used >= static_cast<size_t>(kFileSize)) return false;
    // For example, address "abc" and password "pw" give "003abc002pw", 11 bytes, followed by 501
    // zeros.
    std::string text =
        FormatFixedInt(static_cast<int>(info.serverAddress.size()), kInfoLengthWidth) +
        info.serverAddress +
        FormatFixedInt(static_cast<int>(info.password.size()), kInfoLengthWidth) + info.password;
    bytes.assign(static_cast<size_t>(kFileSize), '\0');
    std::copy(text.begin(), text.end(), bytes.begin());
    return true;
}

// For "003abc002pw": addressLength 3, passwordAt 6, passwordLength 2, end 11, giving address bytes
// [3,6) and password bytes [9,11).
CNetworkInfoFile::EResult CNetworkInfoFile::Parse(const std::vector<char>& bytes,
                                                  SNetworkInfo& info) {
    if (bytes.size() < static_cast<size_t>(kFileSize)) return EResult::Bad;
    int addressLength = 0;
    int passwordLength = 0;
    if (!ReadLength(bytes, 0, addressLength)) return EResult::Bad;
    const size_t passwordAt = kInfoLengthWidth + static_cast<size_t>(addressLength);
    // The second length must lie wholly inside the file before it is read.
    if (passwordAt + kInfoLengthWidth > static_cast<size_t>(kFileSize - 1)) return EResult::Bad;
    if (!ReadLength(bytes, passwordAt, passwordLength)) return EResult::Bad;
    const size_t end = passwordAt + kInfoLengthWidth + static_cast<size_t>(passwordLength);
    // Bytes after the password are not inspected here.
    if (end > static_cast<size_t>(kFileSize - 1)) return EResult::Bad;
    info.serverAddress.assign(bytes.begin() + kInfoLengthWidth, bytes.begin() + passwordAt);
    info.password.assign(bytes.begin() + passwordAt + kInfoLengthWidth, bytes.begin() + end);
    return EResult::Ok;
}

std::string CNetworkInfoFile::Write(const std::string& path, const SNetworkInfo& info) {
    std::vector<char> bytes;
    if (!Compose(info, bytes)) return kTooLongReason;
    return CFileReplace::Write(path, bytes.data(), bytes.size());
}

CNetworkInfoFile::EResult CNetworkInfoFile::Read(const std::string& path, SNetworkInfo& info) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return EResult::Missing;
    std::vector<char> bytes(static_cast<size_t>(kFileSize));
    file.read(bytes.data(), kFileSize);
    // Shrinks to what actually arrived, so a short file is rejected by Parse's size check.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return Parse(bytes, info);
}
