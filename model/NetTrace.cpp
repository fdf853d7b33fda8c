/*
 * Appends a line for each network record, each closed connection and each applied order to the
 * file named by MERCAVO_NET_TRACE, and does nothing when that variable is unset or empty. A
 * CNetTrace opens the file once and flushes after every line, while the static NoteOrder opens it
 * anew for each line it writes.
 */
#include "model/NetTrace.h"

#include <cstdlib>
#include <string_view>

#include "model/CmdSet.h"

namespace {

const char* TracePath() {
    const char* path = std::getenv("MERCAVO_NET_TRACE");
    // An empty value counts as unset.
    return path && *path ? path : nullptr;
}

constexpr std::string_view kOrderKind = "40000100";

// The printable text of the payload, up to its end.
std::string PayloadText(const NetRecordBytes& record) {
    std::string text;
    for (int i = kNetPayloadStart; i < kNetRecordSize && record[i] != '\0'; ++i) {
        const char c = record[i];
        // Non-printable bytes are shown as '?', so each record stays on one trace line.
        text += (c >= ' ' && c <= '~') ? c : '?';
    }
    return text;
}

}  // namespace

CNetTrace::CNetTrace() {
    // If the open fails, m_file stays null and every write is skipped.
    if (const char* path = TracePath()) m_file = std::fopen(path, "a");
}

CNetTrace::~CNetTrace() {
    if (m_file) std::fclose(m_file);
}

void CNetTrace::Write(const char* direction, int player, int channel,
                      const NetRecordBytes& record) {
    if (!m_file) return;
    const char kind = record[0] == kNetQueuedMark      ? 'Q'
                      : record[0] == kNetImmediateMark ? 'I'
                                                       : '?';
    std::string digits;
    for (int i = 8; i < kNetPayloadStart; ++i) {
        const char c = record[i];
        // Non-digits become '?', keeping one character per header byte so that the fixed splits
        // below stay aligned.
        digits += (c >= '0' && c <= '9') ? c : '?';
    }
    // Only order records (class 400, group 00, code 100) get their payload text appended.
    const std::string text = digits == kOrderKind ? " " + PayloadText(record) : std::string();
    std::fprintf(m_file, "%s %d %d %c %s %s %s%s\n", direction, player, channel, kind,
                 digits.substr(0, 3).c_str(), digits.substr(3, 2).c_str(),
                 digits.substr(5, 3).c_str(), text.c_str());
    std::fflush(m_file);
}

void CNetTrace::WriteClose(int player, int channel) {
    if (!m_file) return;
    std::fprintf(m_file, "closed %d %d\n", player, channel);
    std::fflush(m_file);
}

void CNetTrace::NoteOrder(const char* how, int company, const CCmdSet& order) {
    const char* path = TracePath();
    if (!path) return;
    std::string text;
    // The text is bounded by one record's size; when it cannot be produced, the line shows "?".
    if (!order.AppendText(text, static_cast<size_t>(kNetRecordSize))) text = "?";
    // Opened for each line: orders are few, and the line lands after the
    // record lines that the session has flushed.
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "order %s %d %s\n", how, company, text.c_str());
        std::fclose(file);
    }
}
