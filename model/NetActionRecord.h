#pragma once
// The game action records of class 400 (see CNetActionCatalogue): the
// sender's text of an action, and the receiver's reading of one, with every
// index checked against the receiving machine's tables and every count
// against the bytes that are left. A record that fails any check is
// refused whole.

#include <string>

#include "model/NetAction.h"
#include "model/NetActionLimits.h"
#include "model/NetRecordBytes.h"

class CNetRecordReader;
struct SNetActionLayout;

class CNetActionRecord {
public:
    // False (and error set) for an action outside the catalogue, fields that
    // do not match its code, a list longer than one record carries, or a
    // value wider than its field.
    static bool Build(const SNetAction& action, std::string& text, std::string& error);
    // Reads a received record of the catalogue; false (failed names the
    // field) when anything does not fit the receiver's tables.
    static bool Read(const NetRecordBytes& record, const SNetActionLimits& limits,
                     SNetAction& action, std::string& failed);

private:
    static bool ReadFields(const SNetActionLayout& layout, CNetRecordReader& in,
                           const SNetActionLimits& limits, SNetAction& action);
};
