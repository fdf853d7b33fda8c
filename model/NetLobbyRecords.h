#pragma once
// The lobby's records of class 200 beside the login (NetLoginRecord.h):
//
//   00/010  channel binding: the sender's own player number (4 digits)
//   00/011  the player number the host gave a connection (4 digits)
//   01/000  participant list entry: player number (4), company (4), name
//           and company name (2-digit length + text each), colour (2), the
//           is-you flag (1), the personal code (6, blank-filled), state (4)
//   01/001  entry data: name, company name (length + text each), colour (2,
//           "-1" for an observer), a last digit no receiver reads (0)
//   01/002  the chosen colour is taken (no payload)
//   02/000  the participant with this player number (6 digits) is removed
//
// Names travel with at most kNameLimit bytes; a builder cuts a longer one at
// a character boundary, a reader refuses a length outside 0..kNameLimit or
// beyond the bytes left.

#include <string>

#include "model/NetRecordBytes.h"

struct SNetParticipantEntry {
    int player = -1;
    int company = -1;
    std::string name;
    std::string companyName;
    int colour = -1;
    bool isYou = false;
    std::string code;
    int state = 0;
};

struct SNetEntryData {
    std::string name;
    std::string companyName;
    int colour = -1;
};

class CNetLobbyRecords {
public:
    static constexpr int kLobbyClass = 200;
    static constexpr int kNameLimit = 24;
    static constexpr int kCodeWidth = 6;
    enum {
        kLoginGroup = 0, kEntryGroup = 1, kRemovedGroup = 2,
        kBindCode = 10, kNumberCode = 11, kRunningCode = 12, kHoldOffCode = 13,
        kListEntryCode = 0, kEntryDataCode = 1, kColourTakenCode = 2,
    };

    // 00/010 (binding) or 00/011 (the number given), by code.
    static bool BuildNumber(int code, int player, NetRecordBytes& out);
    static bool ReadNumber(const NetRecordBytes& record, int& player, std::string* failed = nullptr);

    static bool BuildListEntry(const SNetParticipantEntry& entry, NetRecordBytes& out);
    static bool ReadListEntry(const NetRecordBytes& record, SNetParticipantEntry& entry,
                              std::string* failed = nullptr);

    static bool BuildEntryData(const SNetEntryData& data, NetRecordBytes& out);
    static bool ReadEntryData(const NetRecordBytes& record, SNetEntryData& data,
                              std::string* failed = nullptr);

    static bool BuildColourTaken(NetRecordBytes& out);

    static bool BuildRemoved(int player, NetRecordBytes& out);
    static bool ReadRemoved(const NetRecordBytes& record, int& player, std::string* failed = nullptr);

    // The texts of these records as the session's senders take them.
    static std::string Text(const NetRecordBytes& record);
};
