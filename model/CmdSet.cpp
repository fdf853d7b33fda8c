/*
 * Turns an order's type, month and four lists into fixed-width network text and back again.
 * AppendText checks every field against its width before writing anything. A value too wide for
 * four digits is split into an item holding its last four digits plus a tail of groups, which is
 * appended to a copy of the parameters; the text is appended only when the whole of it fits the
 * room. ReadText parses into a scratch record, rebuilds wide values from that tail, strips the
 * tail and then replaces the record, so a throw part way leaves the record unchanged.
 */
#include "model/CmdSet.h"

#include <cstdint>

#include "model/FixedField.h"
#include "model/FixedFieldFormat.h"
#include "model/MercavoError.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {

// Field widths of the network text.
constexpr int kSetShortWidth = 4;
constexpr int kSetCountWidth = 3;
// A value beyond four digits travels as its last four digits in the value
// list, and the digits before them behind the parameters: the mark, the
// value's index and those digits as two four-digit groups.
constexpr int kWideMark = -999;
// Each group holds 0..9999, the range of an unsigned four-digit field.
constexpr int64_t kGroupBase = 10000;
constexpr size_t kWideEntries = 4;

// Rounds toward negative infinity rather than toward zero, so a - q*b is never negative for a
// positive b: FloorDiv(-5000, 10000) gives -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The value list's items and the parameters' tail that carries what the
// items cannot.
void SplitValues(const std::vector<int>& values, std::vector<int>& items, std::vector<int>& tail) {
    for (size_t i = 0; i < values.size(); ++i) {
        const int64_t v = values[i];
        if (FitsFixedInt(values[i], kSetShortWidth)) {
            items.push_back(values[i]);
            continue;
        }
        // Example: 1234567 gives high 123 and top 0, so the item is 4567 and the tail is -999, i,
        // 0, 123. For -5000, high is -1 and top is -1, so the item is 5000 and the tail is -999,
        // i, -1, 9999. Even at the ends of the int range, top stays within -22..21, so every tail
        // entry fits four characters.
        const int64_t high = FloorDiv(v, kGroupBase);
        const int64_t top = FloorDiv(high, kGroupBase);
        items.push_back(static_cast<int>(v - high * kGroupBase));
        tail.insert(tail.end(), {kWideMark, static_cast<int>(i), static_cast<int>(top),
                                 static_cast<int>(high - top * kGroupBase)});
    }
}

bool InGroup(int64_t v) {
    return v >= 0 && v < kGroupBase;
}

// Takes the wide values' tail off params and puts each value together.
void JoinValues(std::vector<int>& params, std::vector<int>& values) {
    // The first -999 starts the tail; AppendText refuses a parameter of -999, so none can come
    // earlier. With no mark, start equals the size and nothing is joined.
    size_t start = 0;
    while (start < params.size() && params[start] != kWideMark) ++start;
    const size_t tail = params.size() - start;
    // A tail that is not made of whole four-entry groups is damaged.
    if (tail % kWideEntries != 0) throw eMERCAVO_ERROR_CONTENTS;
    for (size_t at = start; at < params.size(); at += kWideEntries) {
        const int index = params[at + 1];
        const int64_t top = params[at + 2], high = params[at + 3];
        // The item and the low group must both lie in 0..9999, as SplitValues writes them. A
        // second group for the same index finds the value already joined, which lies outside that
        // range, and throws.
        if (params[at] != kWideMark || index < 0 || static_cast<size_t>(index) >= values.size() ||
            !InGroup(high) || !InGroup(values[static_cast<size_t>(index)]))
            throw eMERCAVO_ERROR_CONTENTS;
        // Reverses SplitValues: (0*10000 + 123)*10000 + 4567 = 1234567, and (-1*10000 +
        // 9999)*10000 + 5000 = -5000. The sum is computed in 64 bits, so a top that would overflow
        // int is caught by the range check below.
        const int64_t v = (top * kGroupBase + high) * kGroupBase + values[static_cast<size_t>(index)];
        // Only a value that four digits cannot carry travels this way.
        if (v < INT32_MIN || v > INT32_MAX || FitsFixedInt(static_cast<int>(v), kSetShortWidth))
            throw eMERCAVO_ERROR_CONTENTS;
        values[static_cast<size_t>(index)] = static_cast<int>(v);
    }
    // Drops the tail, so the order sees only its own parameters.
    params.resize(start);
}

bool FitsCount(size_t count) {
    return count <= static_cast<size_t>(CCmdSet::kMaxListSize);
}

bool AllFitShort(const std::vector<int>& list) {
    for (int value : list)
        if (!FitsFixedInt(value, kSetShortWidth)) return false;
    return true;
}

// Reads a list count and checks that the text still holds that many
// entries of entryWidth before anything is allocated for them.
size_t ReadCount(std::string_view text, int& pos, int entryWidth) {
    int count = ParseFixedInt(text, pos, kSetCountWidth);
    // The pos check keeps the subtraction below from wrapping. The product check stops a count of
    // up to 999 from allocating entries that the text cannot hold.
    if (count < 0 || static_cast<size_t>(pos) > text.size()) throw eMERCAVO_ERROR_CONTENTS;
    if (static_cast<size_t>(count) * entryWidth > text.size() - static_cast<size_t>(pos))
        throw eMERCAVO_ERROR_CONTENTS;
    return static_cast<size_t>(count);
}

std::vector<int> ReadList(std::string_view text, int& pos, int width) {
    std::vector<int> list(ReadCount(text, pos, width));
    for (int& value : list) value = ParseFixedInt(text, pos, width);
    return list;
}

void AppendList(std::string& out, const std::vector<int>& list, const char* format) {
    // The count takes three characters, matching kMaxListSize.
    out += FormatText("%03d", static_cast<int>(list.size()));
    for (int value : list) out += FormatText(format, value);
}

}  // namespace

void CCmdSet::Init(int orderType, int monthIndex) {
    m_orderType = orderType;
    // -1 takes the game's current month index at the moment Init runs.
    m_monthIndex = monthIndex == -1 ? Services::Game().GetCurrentMonthIndex() : monthIndex;
}

int CCmdSet::AddKind(int kind) {
    m_kinds.push_back(kind);
    return GetKindCount() - 1;
}

int CCmdSet::AddParam(int param) {
    m_params.push_back(param);
    return GetParamCount() - 1;
}

int CCmdSet::AddPoint(const CCellPoint& point) {
    m_points.push_back(point);
    return GetPointCount() - 1;
}

int CCmdSet::AddValue(int value) {
    m_values.push_back(value);
    return GetValueCount() - 1;
}

CCellPoint& CCmdSet::GetPoint(CCellPoint& point, int i) const {
    point = m_points.at(static_cast<size_t>(i));
    return point;
}

void CCmdSet::Serialize(CArchive&) {}

bool CCmdSet::AppendText(std::string& out, size_t room) const {
    // Every check comes before any formatting, so a false result leaves out untouched.
    if (!FitsFixedInt(m_orderType, kSetShortWidth) || !FitsFixedInt(m_monthIndex, kSetShortWidth))
        return false;
    if (!FitsCount(m_kinds.size()) || !FitsCount(m_params.size()) || !FitsCount(m_points.size()) ||
        !FitsCount(m_values.size()))
        return false;
    if (!AllFitShort(m_kinds) || !AllFitShort(m_params)) return false;
    // A parameter of -999 would be read back as the start of the wide-value tail.
    for (int param : m_params)
        if (param == kWideMark) return false;
    for (const CCellPoint& point : m_points)
        if (!FitsFixedInt(point.x, kSetShortWidth) || !FitsFixedInt(point.y, kSetShortWidth))
            return false;
    // SplitValues appends the tail to a copy, so the record's own parameters stay as given; the
    // longer list has to be counted again.
    std::vector<int> items, params = m_params;
    SplitValues(m_values, items, params);
    if (!FitsCount(params.size())) return false;

    // Example: one kind, no parameters, one point and the single value 1234567 give 8 + 7 + 19 +
    // 11 + 7 = 52 characters. The parameter list then holds only the four-entry tail.
    std::string text = FormatText("%04d%04d", m_orderType, m_monthIndex);
    AppendList(text, m_kinds, "%04d");
    AppendList(text, params, "%04d");
    text += FormatText("%03d", GetPointCount());
    for (const CCellPoint& point : m_points) text += FormatText("%04d%04d", point.x, point.y);
    AppendList(text, items, "%04d");
    // The order text is appended whole or not at all.
    if (text.size() > room) return false;
    out += text;
    return true;
}

size_t CCmdSet::ReadText(std::string_view text) {
    int pos = 0;
    // Parsing into a scratch record and moving it in at the end leaves this record as it was if
    // any step throws.
    CCmdSet order;
    order.m_orderType = ParseFixedInt(text, pos, kSetShortWidth);
    order.m_monthIndex = ParseFixedInt(text, pos, kSetShortWidth);
    order.m_kinds = ReadList(text, pos, kSetShortWidth);
    order.m_params = ReadList(text, pos, kSetShortWidth);
    // Each point takes two fields, so the room check uses twice the width.
    order.m_points.resize(ReadCount(text, pos, 2 * kSetShortWidth));
    for (CCellPoint& point : order.m_points) {
        point.x = ParseFixedInt(text, pos, kSetShortWidth);
        point.y = ParseFixedInt(text, pos, kSetShortWidth);
    }
    order.m_values = ReadList(text, pos, kSetShortWidth);
    JoinValues(order.m_params, order.m_values);
    *this = std::move(order);
    // pos now stands just past the value list, so the caller can find whatever follows the order.
    return static_cast<size_t>(pos);
}
