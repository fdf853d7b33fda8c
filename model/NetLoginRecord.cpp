/*
 * Builds and reads the login record in the layout the header describes, and builds the answer,
 * which carries its result only as the record's code.
 */
#include "model/NetLoginRecord.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

bool CNetLoginRecord::Build(int recordClass, const SNetLogin& login, NetRecordBytes& out,
                            std::string* error) {
    // The field is forced to exactly 14 characters. A 20-character text loses its last 6, and a
    // 5-character text gets 9 blanks.
    std::string reserved = login.reserved.substr(0, kReservedWidth);
    reserved.resize(kReservedWidth, ' ');
    CNetRecordBuilder builder(recordClass, kGroup, kLoginCode);
    builder.Int(login.protocol, 4)
        .Int(login.characterCheck, 8)
        .Int(login.mapCheck, 8)
        .Raw(reserved)
        .Int(login.observer, 1)
        .Trailing(login.password);
    // The error is taken before Build, so the caller learns which field was refused even when
    // Build returns false.
    if (error) *error = builder.Error();
    return builder.Build(out);
}

bool CNetLoginRecord::Read(const NetRecordBytes& record, SNetLogin& login, std::string* failed) {
    CNetRecordReader reader(record);
    SNetLogin read;
    reader.ReadInt(4, read.protocol, "protocol");
    reader.ReadInt(8, read.characterCheck, "character data check number");
    reader.ReadInt(8, read.mapCheck, "map data check number");
    reader.ReadRaw(kReservedWidth, read.reserved, "reserved field");
    reader.ReadInt(1, read.observer, "observer flag");
    reader.ReadTrailingText(read.password, "password");
    if (!reader.Succeeded(failed)) return false;
    // The cut is made only after a successful read. A 12-byte password keeps its first 8 bytes.
    if (read.password.size() > static_cast<size_t>(kPasswordLimit))
        read.password.resize(kPasswordLimit);
    login = read;
    return true;
}

bool CNetLoginRecord::BuildAnswer(int recordClass, int result, NetRecordBytes& out) {
    // There is no payload: the result travels as the code.
    return CNetRecordBuilder(recordClass, kGroup, result).Build(out);
}
