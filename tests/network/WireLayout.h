#pragma once
// The layout of every record kind of the game's wire, written down apart
// from the game's own builders and readers, so that a test can hold what the
// game sends against it field by field: each field's width and kind, the
// zero byte right behind the last field, nothing in between, and no class,
// group or code outside the table.
//
// A layout is a line of items:
//   N       a decimal number of N characters (digits, a leading '-' allowed)
//   =N      the same, and it gives the number of companies (a header)
//   sN      a text behind its length in N digits
//   fN      a text of exactly N characters
//   rN      N bytes of any value
//   t       a text that runs to the zero byte
//   M       ten characters of a layer mask; Q: four bytes per '1' in it
//   [N ..]  a count in N digits, then the items that many times
//   {N ..}  a first and a last index in N digits each, the items for each
//           index from the first to the last
//   <N ..>  a first and an end index (exclusive), likewise
//   *K(..)  the items K times
//   C(..)   the items once per company of the game

#include <string>

#include "model/NetRecordBytes.h"

class CWireLayout {
public:
    // What the checks learn from the records that went before.
    struct SState {
        int companies = -1;
    };

    // The layout of a class, group and code; nullptr when the kind is not
    // one the wire uses.
    static const char* Find(int recordClass, int group, int code);
    // "" when the record is of a known kind and matches its layout whole;
    // else what deviates. A matching record updates state.
    static std::string Deviation(const NetRecordBytes& record, SState& state);
};
