/*
 * Builds and reads the lobby records listed in the header. Each Build chains its fields onto a
 * builder and returns the result of writing into the fixed record buffer. Each Read fills a local
 * struct and assigns it to the caller only after Succeeded. Names go through Name before writing,
 * so a long name is cut rather than refused and the rest of the record can still be built.
 */
#include "model/NetLobbyRecords.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

namespace {

constexpr int kLobbyNumberWidth = 4;
// The removal record carries its player number in six digits, while the other lobby records use
// four.
constexpr int kRemovedWidth = 6;
constexpr int kNameLengthWidth = 2;
constexpr int kColourWidth = 2;

std::string Name(const std::string& text) {
    // Cutting before Text means the builder's own limit check on the name never fails for length
    // alone.
    return CNetRecordBuilder::CutText(text, CNetLobbyRecords::kNameLimit);
}

}  // namespace

bool CNetLobbyRecords::BuildNumber(int code, int player, NetRecordBytes& out) {
    return CNetRecordBuilder(kLobbyClass, kLoginGroup, code)
        .Int(player, kLobbyNumberWidth)
        .Build(out);
}

bool CNetLobbyRecords::ReadNumber(const NetRecordBytes& record, int& player, std::string* failed) {
    CNetRecordReader reader(record);
    int read = 0;
    reader.ReadInt(kLobbyNumberWidth, read, "player number");
    if (!reader.Succeeded(failed)) return false;
    player = read;
    return true;
}

bool CNetLobbyRecords::BuildListEntry(const SNetParticipantEntry& entry, NetRecordBytes& out) {
    return CNetRecordBuilder(kLobbyClass, kEntryGroup, kListEntryCode)
        .Int(entry.player, kLobbyNumberWidth)
        .Int(entry.company, kLobbyNumberWidth)
        .Text(Name(entry.name), kNameLengthWidth, kNameLimit)
        .Text(Name(entry.companyName), kNameLengthWidth, kNameLimit)
        .Int(entry.colour, kColourWidth)
        .Int(entry.isYou ? 1 : 0, 1)
        .FixedText(entry.code, kCodeWidth)
        .Int(entry.state, kLobbyNumberWidth)
        .Build(out);
}

bool CNetLobbyRecords::ReadListEntry(const NetRecordBytes& record, SNetParticipantEntry& entry,
                                     std::string* failed) {
    CNetRecordReader reader(record);
    SNetParticipantEntry read;
    int isYou = 0;
    reader.ReadInt(kLobbyNumberWidth, read.player, "player number");
    reader.ReadInt(kLobbyNumberWidth, read.company, "company");
    reader.ReadText(kNameLengthWidth, kNameLimit, read.name, "name");
    reader.ReadText(kNameLengthWidth, kNameLimit, read.companyName, "company name");
    reader.ReadInt(kColourWidth, read.colour, "colour");
    reader.ReadInt(1, isYou, "is-you flag");
    reader.ReadFixedText(kCodeWidth, read.code, "personal code");
    reader.ReadInt(kLobbyNumberWidth, read.state, "state");
    if (!reader.Succeeded(failed)) return false;
    // Any digit other than 1, for example 2, gives false here and is not refused.
    read.isYou = isYou == 1;
    entry = std::move(read);
    return true;
}

bool CNetLobbyRecords::BuildEntryData(const SNetEntryData& data, NetRecordBytes& out) {
    return CNetRecordBuilder(kLobbyClass, kEntryGroup, kEntryDataCode)
        .Text(Name(data.name), kNameLengthWidth, kNameLimit)
        .Text(Name(data.companyName), kNameLengthWidth, kNameLimit)
        .Int(data.colour, kColourWidth)
        .Int(0, 1)
        .Build(out);
}

bool CNetLobbyRecords::ReadEntryData(const NetRecordBytes& record, SNetEntryData& data,
                                     std::string* failed) {
    CNetRecordReader reader(record);
    SNetEntryData read;
    reader.ReadText(kNameLengthWidth, kNameLimit, read.name, "name");
    reader.ReadText(kNameLengthWidth, kNameLimit, read.companyName, "company name");
    reader.ReadInt(kColourWidth, read.colour, "colour");
    if (!reader.Succeeded(failed)) return false;
    data = std::move(read);
    return true;
}

bool CNetLobbyRecords::BuildColourTaken(NetRecordBytes& out) {
    // Only the header is written; the code itself is the message.
    return CNetRecordBuilder(kLobbyClass, kEntryGroup, kColourTakenCode).Build(out);
}

bool CNetLobbyRecords::BuildRemoved(int player, NetRecordBytes& out) {
    return CNetRecordBuilder(kLobbyClass, kRemovedGroup, 0).Int(player, kRemovedWidth).Build(out);
}

bool CNetLobbyRecords::ReadRemoved(const NetRecordBytes& record, int& player, std::string* failed) {
    CNetRecordReader reader(record);
    int read = 0;
    reader.ReadInt(kRemovedWidth, read, "player number");
    if (!reader.Succeeded(failed)) return false;
    player = read;
    return true;
}

std::string CNetLobbyRecords::Text(const NetRecordBytes& record) {
    size_t length = 0;
    while (length < record.size() && record[length] != 0) ++length;
    return std::string(record.data(), length);
}
