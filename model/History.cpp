/*
 * Keeps one company-history entry: the game month it happened in, a kind and a list of integer
 * parameters. The setters go through Stamp or StampNames, which take the month from the game
 * service and replace the parameters, returning 1 on success and 0 when memory ran out. Serialize
 * stores the entry in a saved game. AppendText and ReadText turn it into fixed-width network text
 * with each parameter as 4 raw bytes. PackEntries and ReadEntries carry a run of entries in one
 * payload headed by two 6-digit indexes, and the receiving vector must already hold every entry
 * those indexes name.
 */
#include "model/History.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

#include "model/FixedField.h"
#include "model/MercavoError.h"
#include "model/RawInt.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"
#include "platform/core/TextFormat.h"

namespace {

// Widths of the network text: month index, kind and count, then 4 bytes a
// parameter; a record payload starts with two 6-digit entry indexes.
constexpr size_t kHistoryHeadLength = 5 + 3 + 4;
// A payload opens with the index of its first entry and the index just past its last one.
constexpr size_t kIndexesLength = 6 + 6;
constexpr int kMaxMonthText = 99999;
constexpr size_t kMaxIndexText = 999999;

}  // namespace

// Clears the parameters first, so a setter that then fails on memory leaves an entry with its
// month and kind but none of the parameters it was given.
void CHistory::StampMonth(Kind kind) {
    m_monthIndex = Services::Game().GetCurrentMonthIndex();
    m_kind = kind;
    m_params.clear();
}

int CHistory::Stamp(Kind kind, std::initializer_list<int> params) {
    StampMonth(kind);
    try {
        // A failed allocation turns into the 0 result, so callers learn that the parameters are
        // missing without catching anything.
        m_params.assign(params);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int CHistory::StampNames(Kind kind, std::initializer_list<std::string_view> names,
                         bool withLengths) {
    // With lengths, every name's length comes before any characters. For example, "AB" and "XYZ"
    // give {2, 3, 65, 66, 88, 89, 90}, and the reader can split the characters back into two
    // names.
    StampMonth(kind);
    try {
        if (withLengths)
            for (std::string_view name : names) m_params.push_back(static_cast<int>(name.size()));
        // The export turns these back into text, so each character is kept
        // as the signed byte value it has in the name.
        for (std::string_view name : names)
            for (char c : name) m_params.push_back(static_cast<signed char>(c));
    } catch (const std::bad_alloc&) {
        // Values already pushed before the allocation failed stay in the entry.
        return 0;
    }
    return 1;
}

int CHistory::SetEnteredMarket(int area) {
    return Stamp(kindEnteredMarket, {area});
}
int CHistory::SetLandPurchased(int area) {
    return Stamp(kindLandPurchased, {area});
}
int CHistory::SetSalesTarget(int step) {
    return Stamp(kindSalesTarget, {step});
}
int CHistory::SetEmployeesPassed(int step) {
    return Stamp(kindEmployeesPassed, {step});
}

int CHistory::SetDirectorChange(int person, bool recruited) {
    // The flag is stored inverted: 0 means recruited and 1 means the other case. The same holds
    // for held and purchased below.
    return Stamp(kindDirectorChange, {person, recruited ? 0 : 1});
}

int CHistory::SetStrike(int earlierStrikes) {
    return Stamp(kindStrike, {earlierStrikes});
}

int CHistory::SetConstructionOutsourced(int area, int structure) {
    return Stamp(kindConstructionOutsourced, {area, structure});
}

int CHistory::SetDisaster(int area, int structure, int cause) {
    return Stamp(kindDisaster, {area, structure, cause});
}

int CHistory::SetExhibition(int area, bool held) {
    return Stamp(kindExhibition, {area, held ? 0 : 1});
}

int CHistory::SetDonationScandal(int area, int governor) {
    return Stamp(kindDonationScandal, {area, governor});
}

int CHistory::SetTeamTrade(int league, int team, bool purchased) {
    return Stamp(kindTeamTrade, {league, team, purchased ? 0 : 1});
}

int CHistory::SetChampions(int league, int team, int earlierTitles) {
    return Stamp(kindChampions, {league, team, earlierTitles});
}

int CHistory::SetCompanyName(const std::string& name, int flag) {
    // A nonzero flag records the company as added and zero records it as removed. With a single
    // name, the parameter count alone tells where the name ends.
    return StampNames(flag ? kindCompanyAdded : kindCompanyRemoved, {name}, false);
}

int CHistory::SetMerger(const std::string& name1, const std::string& name2) {
    return StampNames(kindMerger, {name1, name2}, true);
}

void CHistory::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt(m_monthIndex);
        ar.WriteInt(m_kind);
        ar.WriteInt(GetParamCount());
        for (int value : m_params) ar.WriteInt(value);
        return;
    }
    // Every header value passes CheckRange before it is used, and the count bound also caps the
    // allocation in the next step. The parameter values themselves are read without a range check.
    m_monthIndex = CheckRange(ar.ReadInt(), 0, INT_MAX);
    m_kind = CheckRange(ar.ReadInt(), static_cast<int>(kindNone), static_cast<int>(kindLast));
    int count = CheckRange(ar.ReadInt(), 0, kMaxParamCount);
    m_params.assign(static_cast<size_t>(count), 0);
    for (int& value : m_params) value = ar.ReadInt();
}

void CHistory::AppendText(std::string& out, size_t maxParams) const {
    // The count field always matches the parameters actually written. For example, 12 parameters
    // with maxParams 5 give "0005" followed by 5 × 4 bytes.
    size_t count = std::min({m_params.size(), maxParams, static_cast<size_t>(kMaxParamCount)});
    // Loaded and game-made entries never reach six digits of months; the
    // clamp only keeps a field from spilling into the next.
    int month = std::clamp(m_monthIndex, 0, kMaxMonthText);
    // The head takes 5 + 3 + 4 = 12 characters, which is exactly kHistoryHeadLength.
    out += FormatText("%05d%03d%04d", month, m_kind, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) AppendRawInt(out, m_params[i]);
}

size_t CHistory::ReadText(std::string_view text) {
    if (text.size() < kHistoryHeadLength) throw eMERCAVO_ERROR_CONTENTS;
    int pos = 0;
    // ParseFixedInt moves pos past each field, so the three fields are read back to back.
    int month = ParseFixedInt(text, pos, 5);
    int kind = ParseFixedInt(text, pos, 3);
    int count = ParseFixedInt(text, pos, 4);
    CheckRange(month, 0, kMaxMonthText);
    CheckRange(kind, static_cast<int>(kindNone), static_cast<int>(kindLast));
    CheckRange(count, 0, kMaxParamCount);
    // The parameters are raw bytes counted by the entry, not by a
    // terminator: the received length is what bounds them.
    size_t used = kHistoryHeadLength + 4 * static_cast<size_t>(count);
    // Example: a count of 3 needs 12 + 3 × 4 = 24 bytes. A shorter text is refused before any byte
    // past its end is read.
    if (used > text.size()) throw eMERCAVO_ERROR_CONTENTS;
    std::vector<int> params(static_cast<size_t>(count));
    for (size_t i = 0; i < params.size(); ++i)
        params[i] = ReadRawInt(text, kHistoryHeadLength + 4 * i);
    // The members change only after every check has passed, so a throwing read leaves the entry as
    // it was.
    m_monthIndex = month;
    m_kind = kind;
    m_params = std::move(params);
    // Returns the bytes consumed, which lets ReadEntries step to the next entry's text.
    return used;
}

size_t CHistory::PackEntries(const std::vector<CHistory>& entries, size_t first,
                             std::string& payload) {
    size_t end = first;
    std::string texts;
    // Index fields have six digits; no company's history comes near that.
    size_t last = std::min(entries.size(), kMaxIndexText);
    // Entries at or past the six-digit limit are never sent.
    while (end < last) {
        std::string text;
        entries[end].AppendText(text);
        // The size check counts the index header, the texts gathered so far and the new entry.
        if (kIndexesLength + texts.size() + text.size() > kMaxPayload) {
            // Once at least one entry is packed, an entry that does not fit waits for the next
            // payload.
            if (end > first) break;
            // Alone and still too long: send what fits so that the peer's
            // entries stay in step and the sender moves on.
            size_t room = (kMaxPayload - kIndexesLength - kHistoryHeadLength) / 4;
            text.clear();
            entries[end].AppendText(text, room);
        }
        texts += text;
        ++end;
    }
    // The end index is exclusive. For example, first 3 and end 7 carry entries 3, 4, 5 and 6.
    payload = FormatText("%06d%06d", static_cast<int>(std::min(first, kMaxIndexText)),
                         static_cast<int>(end));
    payload += texts;
    // Returns the next index to send. When first is already at or past the sendable range, nothing
    // is packed and entries.size() is returned, which ends the caller's loop.
    return end > first ? end : entries.size();
}

void CHistory::ReadEntries(std::string_view payload, std::vector<CHistory>& entries) {
    if (payload.size() < kIndexesLength) throw eMERCAVO_ERROR_CONTENTS;
    int pos = 0;
    int first = ParseFixedInt(payload, pos, 6);
    int end = ParseFixedInt(payload, pos, 6);
    // The indexes must lie inside the receiving vector, which is not resized here.
    if (first < 0 || first > end || static_cast<size_t>(end) > entries.size())
        throw eMERCAVO_ERROR_CONTENTS;
    size_t at = kIndexesLength;
    for (int i = first; i < end; ++i)
        at += entries[static_cast<size_t>(i)].ReadText(payload.substr(at));
}
