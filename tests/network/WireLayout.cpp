/*
 * Checks a fixed-size wire record against a hand-written layout string chosen by its class, group
 * and code. Deviation checks the header and parses the kind digits, then Find looks the kind up in
 * a table of code ranges. CLayoutWalk then walks the payload item by item, taking bytes from the
 * payload start, and requires the zero byte right behind the last field. The company count in
 * SState carries from call to call: a walk starts from it, an '=' field overwrites it, and Follow
 * then adjusts it for records that add or drop companies, so C(..) lists in later records get the
 * right length.
 */
#include "network/WireLayout.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>
#include <vector>

#include "platform/core/TextFormat.h"

namespace {

// One table row: a class and a group plus an inclusive range of codes that all share one layout
// string, written in the item language described in WireLayout.h.
struct SKind {
    int recordClass, group, firstCode, lastCode;
    const char* layout;
};

// A team's text in the league records.
#define TEAM "1 s3 3 3 3 3 5 5 5 6 4 4 4 4 10 10 10"
// The blocks of a company and of a person that records of their own carry
// and the full records carry again, each written once.
#define FUNDS "10 10"
#define STRIKE "1 5 5 4"
#define STAFF_FIGURES "8 8 6 8"
// A counted list: a four-digit count read from the record, then that many three-digit numbers;
// RELATIONS is the same shape with four-digit items.
#define DIRECTORS "[4 3]"
#define TEAMS "*3(4 4 10)"
#define YEAR_END_PRICE "6"
#define EXPENSES "*12(10)"
#define RELATIONS "[4 4]"
#define STATUS "3 5 1"
#define SALARY "6"
#define AMOUNTS "10 10 10 5"
#define TASK "5 3 3 4 4"
#define EXPERIENCE "*5(8)"
// The person block reused whole by 300 02/010 and again inside 300 02/101, so a change to TASK or
// EXPERIENCE reaches every kind that carries them.
#define PERSON_RECORD TASK " 8 8 *16(8) " EXPERIENCE

const std::vector<SKind>& Kinds() {
    // Built on the first call as a function-local static and kept for the program's life. Ranges
    // are inclusive, so {400, 2, 5, 8, "4"} covers codes 5, 6, 7 and 8. An empty layout means the
    // zero byte must sit right at the payload start. Find takes the first matching row, so a later
    // row with an overlapping range would never be reached.
    static const std::vector<SKind> kinds = {
        // Session, phases, judgment hand-over.
        {0, 0, 0, 0, ""},
        {0, 0, 10, 10, ""},
        {0, 10, 0, 0, ""},
        {0, 10, 1, 1, "4"},
        {0, 11, 0, 0, "4"},
        {0, 20, 0, 0, "4 1"},
        {0, 20, 1, 1, "4"},
        {0, 30, 0, 0, ""},
        {0, 30, 1, 4, "4"},
        {0, 30, 6, 6, "4"},
        {0, 40, 0, 0, ""},
        {0, 50, 0, 1, ""},
        // Chat as the host hands it on.
        {100, 1, 0, 0, "4 t"},
        // Login, lobby, set-up and founding.
        {200, 0, 1, 9, ""},
        {200, 0, 10, 11, "4"},
        {200, 0, 12, 13, ""},
        {200, 1, 0, 0, "4 4 s2 s2 2 1 f6 4"},
        {200, 1, 1, 1, "s2 s2 2 1"},
        {200, 1, 2, 2, ""},
        {200, 2, 0, 0, "6"},
        {200, 3, 0, 0, "3 3 =3"},
        {200, 3, 1, 1, "2 4"},
        {200, 3, 2, 2, "2 4 4 2"},
        {200, 3, 3, 3, "[3 3]"},
        {200, 3, 4, 4, ""},
        {200, 4, 0, 0, ""},
        {200, 4, 1, 1, "2 *7(3)"},
        {200, 4, 2, 2, ""},
        {200, 10, 0, 0, ""},
        {200, 11, 0, 0, "C(6 6)"},
        {200, 12, 0, 0, ""},
        {200, 12, 1, 2, "4 2"},
        {200, 12, 3, 4, ""},
        {200, 13, 0, 0, ""},
        {200, 14, 0, 0, "1"},
        {200, 15, 0, 0, ""},
        // The document.
        {300, 0, 0, 0, "4 [3 5]"},
        {300, 0, 1, 1, "[3 3]"},
        {300, 0, 2, 2, "3 1 4"},
        {300, 0, 3, 3, "4 4"},
        {300, 0, 4, 4, "4"},
        {300, 0, 5, 5, "3 C(3)"},
        {300, 0, 7, 7, "[3 10]"},
        {300, 0, 10, 10, ""},
        {300, 0, 100, 100, "4 10 4 4 4 1 =4 1 4 4 1 4"},
        // A company.
        {300, 1, 0, 0, "4 [3 3]"},
        {300, 1, 1, 1, "4 " STRIKE},
        {300, 1, 3, 3, "4 " FUNDS},
        {300, 1, 6, 6, "4 " STAFF_FIGURES},
        {300, 1, 7, 7, "4 " DIRECTORS},
        {300, 1, 8, 8, "4 " TEAMS},
        {300, 1, 9, 9, "4 4 4 8 [2 3 3 3 3 3 4 6 1]"},
        {300, 1, 10, 10, "4 4 [4 10 10]"},
        {300, 1, 11, 11, "4 <4 10 10>"},
        {300, 1, 14, 14, "4 *12(10 10 10)"},
        {300, 1, 15, 15, "4 " EXPENSES},
        {300, 1, 16, 16, "4 *48(10)"},
        {300, 1, 17, 17, "4 4"},
        {300, 1, 18, 18, "4 " YEAR_END_PRICE},
        {300, 1, 19, 19, "4 4 4 4 4 4 8 4 4 4 4 8"},
        {300, 1, 21, 21, "4 4 4 2 5 5 3 *7(8) *4(10 8 8)"},
        {300, 1, 24, 24, "4 4"},
        {300, 1, 25, 25, "4 <6 5 3 [4 r4]>"},
        {300, 1, 26, 26, "4 [4 4]"},
        {300, 1, 30, 30, "4 " STRIKE " " EXPENSES " 4 " STAFF_FIGURES},
        {300, 1, 50, 50, "4 1"},
        {300, 1, 100, 100,
         "4 4 4 4 2 s3 s3 3 " FUNDS " 8 10 1 6 " STAFF_FIGURES " " DIRECTORS " " TEAMS
         " " YEAR_END_PRICE},
        // A person, then the blocks.
        {300, 2, 0, 0, "1 4 " RELATIONS},
        {300, 2, 1, 1, "1 4 " STATUS},
        {300, 2, 2, 2, "1 4 " SALARY},
        {300, 2, 3, 3, "1 4 " TASK},
        {300, 2, 5, 5, "1 4 " EXPERIENCE},
        {300, 2, 7, 7, "1 4 " AMOUNTS},
        {300, 2, 10, 10, "1 4 " PERSON_RECORD},
        {300, 2, 101, 101, "1 4 " STATUS " " SALARY " " AMOUNTS " " PERSON_RECORD " " RELATIONS},
        {300, 2, 200, 200, "{4 3 5 C(4)}"},
        {300, 2, 201, 201, "[4 4]"},
        {300, 2, 202, 202, "{4 10 10}"},
        {300, 2, 203, 203, "1 {4 3 1 5}"},
        // The map.
        {300, 3, 20, 20, "2 4 1 3 *3(5) 8 [3 3]"},
        {300, 3, 22, 22, "2 {4 " TEAM "}"},
        {300, 3, 70, 70, "4 4 4 4 10 *4(5) *2(4) *7(5)"},
        {300, 3, 72, 72, "4 8 4 3 4"},
        {300, 3, 73, 73, "4 {4 4 4 4 1}"},
        {300, 3, 74, 74, "4 {4 4 4}"},
        {300, 3, 75, 75, "4 4 4"},
        {300, 3, 76, 77, "4 {4 4 4}"},
        {300, 3, 80, 89, "4 {8 r1}"},
        {300, 3, 110, 110, "4 M [4 4 4 Q]"},
        // Game actions: group 00.
        {400, 0, 0, 0, "3 1 [3 3 8]"},
        {400, 0, 1, 1, "[3 *6(10)]"},
        {400, 0, 2, 2, "4 4 2 10"},
        {400, 0, 3, 3, ""},
        {400, 0, 100, 100, "4 4 4 [3 4] [3 4] [3 4 4] [3 4]"},
        // Questions and the answer.
        {400, 1, 0, 0, "[4 1] [4 r4]"},
        {400, 1, 1, 2, "4 4 4 4 10 1"},
        {400, 1, 3, 3, "4 4"},
        {400, 1, 4, 4, "4 4 4 8"},
        {400, 1, 5, 5, "4"},
        {400, 1, 6, 6, "4 4 10"},
        {400, 1, 7, 7, "4 4 4 8"},
        {400, 1, 8, 8, "4 4 4 8 4"},
        {400, 1, 9, 9, "4 4 4 4 4 4 4 10 1"},
        {400, 1, 10, 10, "4 1"},
        {400, 1, 11, 11, "4 4 4 10 4"},
        {400, 1, 12, 12, "4 4 4 4 10"},
        // Results and events.
        {400, 2, 1, 1, "4 4 4 4"},
        {400, 2, 2, 2, "4 4"},
        {400, 2, 3, 3, "4 10"},
        {400, 2, 4, 4, "4 4"},
        {400, 2, 5, 8, "4"},
        {400, 2, 9, 10, "4 4"},
        {400, 2, 11, 11, "4 4 4 4 4 4 4 4"},
        {400, 2, 12, 12, "4 4 4 4 4 4 10"},
        {400, 2, 13, 14, "4 8"},
        {400, 2, 15, 15, "4"},
        {400, 2, 16, 16, "4 4"},
        {400, 2, 17, 17, "4"},
        {400, 2, 18, 18, "4 4 4 10"},
        {400, 2, 19, 19, "4 4"},
        {400, 2, 20, 20, "4 4 4 4 4 4 1"},
        {400, 2, 21, 22, "4 4 1 4"},
        {400, 2, 23, 23, "4 10"},
        {400, 2, 24, 24, "4 4"},
        {400, 2, 25, 25, "4 4 4 4 4"},
        {400, 2, 26, 26, "4 1"},
        {400, 2, 27, 27, "4"},
        {400, 2, 28, 28, "4 4 6 4 1"},
        {400, 2, 29, 30, "4"},
        {400, 2, 31, 31, "4 4"},
        {400, 2, 32, 32, "4 [4 4 4]"},
        {400, 2, 33, 33, "4 4"},
        {400, 2, 34, 35, "4"},
        {400, 2, 36, 36, "1"},
        {400, 2, 37, 37, "4 4 4 4"},
        {400, 2, 38, 38, "4 4 4 4 10 1"},
        {400, 2, 39, 41, "4 4"},
        {400, 2, 42, 42, "4 4 4 4 4 10"},
        {400, 2, 43, 43, "4 4 4 4"},
        {400, 2, 44, 44, "4 4 4 4 4 4 4 4 10 10"},
        {400, 2, 45, 46, "4"},
        {400, 2, 47, 47, "4 4 4 4 4 4 4"},
        {400, 2, 48, 48, "4 4 4 4 4 4 4 1 1"},
        {400, 2, 49, 49, "4"},
        {400, 2, 50, 50, "4 4 4 4 4 4 4"},
        {400, 2, 51, 51, "4 [4 4]"},
        {400, 2, 52, 52, "4 4 4 4 1"},
        {400, 2, 53, 53, "4 4"},
        {400, 2, 54, 54, "<4 4 4>"},
        {400, 2, 55, 55, "4 8"},
        {400, 2, 56, 59, "4 4"},
        {400, 2, 60, 60, "4"},
        {400, 2, 61, 61, "4 4"},
        {400, 2, 62, 62, "4"},
        {400, 2, 63, 63, "<4 r32>"},
        {400, 2, 64, 64, "4"},
        {400, 2, 65, 65, ""},
        {400, 2, 66, 66, "4 10 1"},
        {400, 2, 67, 68, "4"},
        {400, 2, 69, 69, "4 4 4 4 4"},
        {400, 2, 70, 70, "4"},
        {400, 2, 71, 72, "4 4"},
        {400, 2, 73, 73, "4"},
        {400, 2, 74, 74, "4 4 4 4 4"},
        {400, 2, 75, 75, "4 4 4 10"},
        {400, 2, 76, 76, "4 4 4 4 4 4 4"},
        {400, 2, 77, 77, "4 1 [4 4 4]"},
        {400, 2, 78, 78, "4"},
        {400, 3, 1, 1, "4 4 [4 4 4] 10"},
        // The month's input phase.
        {500, 0, 0, 1, ""},
        // Screen synchronisation.
        {600, 0, 1, 1, ""},
        {600, 0, 2, 2, "4 4 4 4 4 1 1"},
        {600, 0, 3, 3, "4"},
        {600, 0, 4, 4, ""},
        {600, 0, 5, 5, "4"},
    };
    return kinds;
}

#undef TEAM
#undef FUNDS
#undef STRIKE
#undef STAFF_FIGURES
#undef DIRECTORS
#undef TEAMS
#undef YEAR_END_PRICE
#undef EXPENSES
#undef RELATIONS
#undef STATUS
#undef SALARY
#undef AMOUNTS
#undef TASK
#undef EXPERIENCE
#undef PERSON_RECORD

// Walks one record along its layout.
class CLayoutWalk {
public:
    // The record is held by reference and must outlive the walk; companies is the count known
    // before this record, or -1 when none is known yet, and only C(..) items read it.
    CLayoutWalk(const NetRecordBytes& record, std::string_view layout, int companies)
        : m_record(record), m_layout(layout), m_companies(companies) {}

    // "" when the items match and the zero byte follows them.
    std::string Run() {
        // The whole layout is one sequence; bracketed bodies are walked by Repeat calling Sequence
        // again on their span.
        size_t at = 0;
        Sequence(at, m_layout.size());
        // A field error is reported before the trailing-byte checks, so the first bad field is
        // what the caller sees.
        if (!m_error.empty()) return m_error;
        // m_pos at the record size means the fields used every byte and left no room for the
        // terminating zero.
        if (m_pos >= kNetRecordSize) return "no zero byte behind the last field";
        if (m_record[static_cast<size_t>(m_pos)] != 0)
            return FormatText("byte %d behind the last field is not the zero byte", m_pos);
        return "";
    }
    // Holds the count after any '=' field; Deviation copies it back to the state only when Run
    // returned "".
    int companies() const { return m_companies; }
    // Every parsed number in layout order, counts and indices included, which is how Follow finds
    // the stock row size at index 1.
    const std::vector<int>& numbers() const { return m_numbers; }

private:
    // Only the first failure is kept, prefixed with the byte offset where it happened; later calls
    // just return false, and the loops test m_error to stop.
    bool Fail(const std::string& what) {
        if (m_error.empty()) m_error = FormatText("at byte %d: ", m_pos) + what;
        return false;
    }

    // The bounds check against the fixed record size comes before the view is formed; on success
    // the view points into the record and m_pos moves past it.
    bool Take(int count, std::string_view& bytes) {
        if (count < 0 || m_pos + count > kNetRecordSize)
            return Fail("a field runs past the record");
        bytes = std::string_view(reinterpret_cast<const char*>(m_record.data()) + m_pos,
                                 static_cast<size_t>(count));
        m_pos += count;
        return true;
    }

    // A leading '-' takes one of the width's characters, so a width of 4 holds -999 to 9999, and
    // at least one digit must follow the sign: a lone "-" or any space fails.
    bool Number(int width, int& value) {
        std::string_view bytes;
        if (!Take(width, bytes)) return false;
        const size_t digits = bytes[0] == '-' ? 1 : 0;
        if (bytes.size() == digits ||
            !std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(digits), bytes.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
            return Fail(FormatText("'%s' is not a number of %d characters",
                                   std::string(bytes).c_str(), width));
        // Ten digits may pass the int range; counts never do.
        value = static_cast<int>(
            std::clamp<long long>(std::stoll(std::string(bytes)), INT_MIN, INT_MAX));
        // Recorded for every numeric item, '=' fields, lengths and bracket counts alike. A
        // ten-digit "9999999999" is clamped to 2147483647 before it is stored.
        m_numbers.push_back(value);
        return true;
    }

    bool Text(int count) {
        std::string_view bytes;
        if (!Take(count, bytes)) return false;
        // A text may hold any byte but zero, so a zero inside a fixed or counted text means the
        // record ended early.
        if (bytes.find('\0') != std::string_view::npos) return Fail("a zero byte inside a text");
        return true;
    }

    // Reads the decimal width that follows an item letter and leaves at on the first non-digit,
    // e.g. 3 for "*3(" with at on '('; an item with no digits gives 0.
    static int Width(std::string_view layout, size_t& at) {
        int width = 0;
        while (at < layout.size() && std::isdigit(static_cast<unsigned char>(layout[at])))
            width = width * 10 + (layout[at++] - '0');
        return width;
    }

    // Counts every opener and closer alike without pairing their kinds. Starting on the opener,
    // depth goes to 1, so in "*3(4 4 10)" the ')' brings it back to 0. With no closer it returns
    // the layout size.
    static size_t Closing(std::string_view layout, size_t open) {
        int depth = 0;
        for (size_t i = open; i < layout.size(); ++i) {
            if (std::string_view("[{<(").find(layout[i]) != std::string_view::npos) ++depth;
            if (std::string_view("]}>)").find(layout[i]) != std::string_view::npos && --depth == 0)
                return i;
        }
        return layout.size();
    }

    // The body from at to its closing bracket, times times; at moves behind
    // the bracket.
    void Repeat(size_t& at, size_t open, int times) {
        // Found before the count checks, so at still moves past the body when the count fails.
        const size_t close = Closing(m_layout, open);
        if (times < 0) Fail("a negative count");
        if (times > kNetRecordSize) Fail("a count beyond the record");
        // Each pass restarts at the same body start; the loop ends on the first error.
        for (int i = 0; i < times && m_error.empty(); ++i) {
            size_t body = at;
            Sequence(body, close);
        }
        // close + 1 lands behind the closing bracket, where the enclosing sequence goes on.
        at = close + 1;
    }

    // Reads the items between at and end; at advances over the layout while m_pos advances over
    // the record.
    void Sequence(size_t& at, size_t end) {
        while (at < end && m_error.empty()) {
            const char c = m_layout[at];
            if (c == ' ') {
                ++at;
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '=') {
                if (c == '=') ++at;
                int value = 0;
                Number(Width(m_layout, at), value);
                // In "3 3 =3" of 200 03/000, the third number becomes the company count for the
                // rest of this record and, if the record matches, for the records after it.
                if (c == '=') m_companies = value;
            } else if (c == 's') {
                int length = 0;
                // The length comes from the record and exactly that many text bytes follow: "s2"
                // over "05Hello" reads 5, then takes "Hello".
                if (Number(Width(m_layout, ++at), length))
                    length < 0 ? Fail("a negative length") : Text(length);
            } else if (c == 'f') {
                Text(Width(m_layout, ++at));
            } else if (c == 'r') {
                std::string_view bytes;
                Take(Width(m_layout, ++at), bytes);
            } else if (c == 't') {
                // Stops on the zero byte without taking it, so Run finds it next; a text with no
                // zero byte runs to the record end and Run reports the missing zero.
                ++at;
                while (m_pos < kNetRecordSize && m_record[static_cast<size_t>(m_pos)] != 0) ++m_pos;
            } else if (c == 'M') {
                ++at;
                std::string_view mask;
                // The mask "0101111100" holds six '1's, so a later Q takes 24 bytes; m_mask stays
                // 0 until an M is read.
                if (Take(10, mask))
                    m_mask = static_cast<int>(std::count(mask.begin(), mask.end(), '1'));
            } else if (c == 'Q') {
                ++at;
                std::string_view bytes;
                Take(4 * m_mask, bytes);
            } else if (c == '[' || c == '{' || c == '<') {
                // open keeps the bracket's position for Closing. The width follows it, so in "[3
                // 5]" a record count "003" runs the five-digit item three times.
                const size_t open = at++;
                const int width = Width(m_layout, at);
                int first = 0, last = 0;
                if (!Number(width, first)) return;
                if (c != '[' && !Number(width, last)) return;
                // '{' is inclusive and '<' exclusive: first 2 and last 5 give four passes with '{'
                // and three with '<'. A reversed range gives a negative count that Repeat reports.
                const int times = c == '[' ? first : c == '{' ? last - first + 1 : last - first;
                Repeat(at, open, times);
            } else if (c == '*' || c == 'C') {
                ++at;
                // C(..) takes the count learned so far; -1 means no header has given it yet.
                const int times = c == 'C' ? m_companies : Width(m_layout, at);
                if (times < 0) Fail("a list per company before the company count");
                // For '*', Width left at on '(', and at++ steps into the body; C has no digits, so
                // at already sits on '('.
                const size_t open = at++;
                Repeat(at, open, times);
            } else {
                // Any other character stops the walk at once.
                Fail(FormatText("layout item '%c'", c));
                return;
            }
        }
    }

    const NetRecordBytes& m_record;
    std::string_view m_layout;
    int m_companies;
    // Fields start at the shared payload offset, behind the class, group and code digits.
    int m_pos = kNetPayloadStart;
    // The number of '1's in the last M mask, read by Q.
    int m_mask = 0;
    std::vector<int> m_numbers;
    std::string m_error;
};

// Parses count characters starting at from as a decimal; any non-digit gives -1, which matches no
// table row, so a damaged kind is reported as unknown.
int Digits(const NetRecordBytes& record, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = static_cast<char>(record[static_cast<size_t>(i)]);
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The company count after a record that changes it.
void Follow(int recordClass, int group, int code, const std::vector<int>& numbers,
            CWireLayout::SState& state) {
    // Runs only on matched records, after the walk's count has been taken. An added company counts
    // only when the count is known; -1 stays -1. A stock row whose count reads 003 sets the count
    // to 2.
    if (recordClass == 300 && group == 0 && code == 10 && state.companies >= 0) ++state.companies;
    // A stock row's size is the company count and one.
    if (recordClass == 300 && group == 0 && code == 0 && numbers.size() > 1)
        state.companies = numbers[1] - 1;
    // Codes 59 and 70 of 400 02 drop one company, never below zero.
    const bool leaves = recordClass == 400 && group == 2 && (code == 59 || code == 70);
    if (leaves && state.companies > 0) --state.companies;
}

}  // namespace

// Linear scan in table order; the first row whose class and group match and whose inclusive code
// range holds code wins.
const char* CWireLayout::Find(int recordClass, int group, int code) {
    for (const SKind& kind : Kinds())
        if (kind.recordClass == recordClass && kind.group == group && code >= kind.firstCode &&
            code <= kind.lastCode)
            return kind.layout;
    return nullptr;
}

std::string CWireLayout::Deviation(const NetRecordBytes& record, SState& state) {
    // Bytes 1 to 7 hold the mark; byte 0 must be one of the two accepted lead characters.
    const std::string_view mark(reinterpret_cast<const char*>(record.data()) + 1, 7);
    if ((record[0] != '_' && record[0] != '+') || mark != "MERCAVO") return "header";
    // Class, group and code are fixed-width digit fields at bytes 8, 11 and 13.
    const int recordClass = Digits(record, 8, 3), group = Digits(record, 11, 2),
              code = Digits(record, 13, 3);
    // Class 300, group 1 and code 7 give "300 01/007", the form the tests compare against.
    const std::string kind = FormatText("%03d %02d/%03d", recordClass, group, code);
    const char* layout = Find(recordClass, group, code);
    if (!layout) return kind + ": a kind the wire does not use";
    // The walk gets a copy of the count, so a failing record leaves state untouched.
    CLayoutWalk walk(record, layout, state.companies);
    const std::string deviation = walk.Run();
    if (!deviation.empty()) return kind + " " + deviation;
    // Follow adjusts the count the walk ended with, so a count set by an '=' field is applied
    // first.
    state.companies = walk.companies();
    Follow(recordClass, group, code, walk.numbers(), state);
    return "";
}
