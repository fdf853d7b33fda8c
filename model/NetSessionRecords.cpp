/*
 * Writes and reads the class-000 flag records and the class-100 chat records, in which a list's
 * length travels as the record's code rather than in the payload. The builders refuse lists longer
 * than a three-digit code can hold. The readers take the code as the count, and ReadNumbers checks
 * it against the bytes left before it reads the four-digit numbers and an optional trailing text.
 * Every reader writes its outputs only after all of its reads succeed.
 */
#include "model/NetSessionRecords.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

bool CNetSessionRecords::BuildClearFlags(const std::vector<int>& players, NetRecordBytes& out) {
    // A list of 1000 numbers could not be counted in the code, so it is refused and nothing is
    // built.
    if (players.size() > static_cast<size_t>(kMaxListed)) return false;
    CNetRecordBuilder builder(kSessionClass, kClearGroup, static_cast<int>(players.size()));
    for (int player : players) builder.Int(player, kNumberWidth);
    return builder.Build(out);
}

bool CNetSessionRecords::ReadNumbers(const NetRecordBytes& record, int count,
                                     std::vector<int>& numbers, std::string* trailing,
                                     std::string* failed) {
    CNetRecordReader reader(record);
    // The count is checked before anything is allocated or read: code 200 needs 800 bytes of
    // numbers, so a record with fewer left fails as "count".
    if (count < 0 || count > kMaxListed || count * kNumberWidth > reader.Remaining()) {
        if (failed) *failed = "count";
        return false;
    }
    std::vector<int> read(static_cast<size_t>(count));
    for (int& number : read) reader.ReadInt(kNumberWidth, number, "player number");
    std::string text;
    // The text is read only for chat relays; flag records pass no trailing pointer and end after
    // the numbers.
    if (trailing) reader.ReadTrailingText(text, "text");
    if (!reader.Succeeded(failed)) return false;
    numbers = std::move(read);
    // Numbers and text are assigned together, and only when the whole record was read.
    if (trailing) *trailing = std::move(text);
    return true;
}

bool CNetSessionRecords::ReadClearFlags(const NetRecordBytes& record, int code,
                                        std::vector<int>& players, std::string* failed) {
    return ReadNumbers(record, code, players, nullptr, failed);
}

bool CNetSessionRecords::BuildSetFlag(int player, NetRecordBytes& out) {
    // Code 0: the single player number is the whole payload.
    return CNetRecordBuilder(kSessionClass, kSetGroup, 0).Int(player, kNumberWidth).Build(out);
}

bool CNetSessionRecords::ReadSetFlag(const NetRecordBytes& record, int& player,
                                     std::string* failed) {
    CNetRecordReader reader(record);
    int read = 0;
    reader.ReadInt(kNumberWidth, read, "player number");
    if (!reader.Succeeded(failed)) return false;
    player = read;
    return true;
}

bool CNetSessionRecords::BuildChatRelay(const SNetChatLine& line, NetRecordBytes& out) {
    if (line.recipients.size() > static_cast<size_t>(kMaxListed)) return false;
    CNetRecordBuilder builder(kChatClass, kChatRelayGroup, static_cast<int>(line.recipients.size()));
    for (int player : line.recipients) builder.Int(player, kNumberWidth);
    builder.Trailing(line.text);
    return builder.Build(out);
}

bool CNetSessionRecords::ReadChatRelay(const NetRecordBytes& record, int code, SNetChatLine& line,
                                       std::string* failed) {
    return ReadNumbers(record, code, line.recipients, &line.text, failed);
}

bool CNetSessionRecords::BuildChatShow(int colour, const std::string& text, NetRecordBytes& out) {
    return CNetRecordBuilder(kChatClass, kChatShowGroup, 0)
        .Int(colour, kNumberWidth)
        .Trailing(text)
        .Build(out);
}

bool CNetSessionRecords::ReadChatShow(const NetRecordBytes& record, int& colour, std::string& text,
                                      std::string* failed) {
    CNetRecordReader reader(record);
    int readColour = 0;
    std::string readText;
    reader.ReadInt(kNumberWidth, readColour, "colour");
    reader.ReadTrailingText(readText, "text");
    if (!reader.Succeeded(failed)) return false;
    colour = readColour;
    text = std::move(readText);
    return true;
}
