#pragma once
// The order record 400 00/100: one company's order on its way between the
// machines of a network game. A client sends its own orders to the host
// without a company number (the host knows the sender by its socket); the
// host's records carry the company number in four digits first. The order
// itself follows as CCmdSet's text, whose value fields hold any 32-bit value.

#include <string>

#include "model/CmdSet.h"
#include "model/NetRecordBytes.h"

class CNetOrderRecord {
public:
    static constexpr int kClass = 400;
    static constexpr int kGroup = 0;
    static constexpr int kCode = 100;
    static constexpr int kCompanyWidth = 4;

    // The record text; company -1 builds the client's form. False (and
    // error set) when a field or the whole order does not fit the record.
    static bool Build(const CCmdSet& order, int company, std::string& text, std::string& error);
    // Reads a received record: withCompany for a record from the host. False
    // (failed names the field) when a field is not a number of its width, a
    // count runs past the record, or bytes follow the order.
    static bool Read(const NetRecordBytes& record, bool withCompany, int& company, CCmdSet& order,
                     std::string& failed);
};
