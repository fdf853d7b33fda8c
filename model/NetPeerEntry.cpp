/*
 * Converts one peer entry to and from a record of the given class, with this class's own group and
 * code. Build and Read walk the same field order: player number, company, name, company name,
 * colour, is-you flag, personal code and state. A change to either method must be mirrored in the
 * other.
 */
#include "model/NetPeerEntry.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

bool CNetPeerEntry::Build(int recordClass, const SNetPeerEntry& entry, NetRecordBytes& out,
                          std::string* error) {
    CNetRecordBuilder builder(recordClass, kGroup, kCode);
    builder.Int(entry.playerNumber, 4)
        .Int(entry.company, 4)
        .Text(entry.name, 2, kNameLimit)
        .Text(entry.companyName, 2, kNameLimit)
        .Int(entry.colour, 2)
        .Int(entry.isYou, 1)
        .FixedText(entry.code, kCodeWidth)
        .Int(entry.state, 4);
    // The builder's error text is copied whether or not a field failed, and Build(out) alone
    // decides the result.
    if (error) *error = builder.Error();
    return builder.Build(out);
}

bool CNetPeerEntry::Read(const NetRecordBytes& record, SNetPeerEntry& entry, std::string* failed) {
    CNetRecordReader reader(record);
    // Fields are read into a local copy, so the caller's entry is only replaced when Succeeded
    // reports that every read worked.
    SNetPeerEntry read;
    reader.ReadInt(4, read.playerNumber, "player number");
    reader.ReadInt(4, read.company, "company");
    reader.ReadText(2, kNameLimit, read.name, "name");
    reader.ReadText(2, kNameLimit, read.companyName, "company name");
    reader.ReadInt(2, read.colour, "colour");
    reader.ReadInt(1, read.isYou, "is-you flag");
    reader.ReadFixedText(kCodeWidth, read.code, "personal code");
    reader.ReadInt(4, read.state, "state");
    if (!reader.Succeeded(failed)) return false;
    entry = read;
    return true;
}
