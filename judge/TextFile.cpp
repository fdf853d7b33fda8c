/*
 * Converts clock readings to local calendar time and printable stamps, and hands whole-file writes
 * to CFileReplace.
 */
#include "judge/TextFile.h"

#include "platform/core/FileReplace.h"
#include "platform/core/TextFormat.h"

namespace judge {

std::tm LocalTime(int64_t utcTime) {
    std::time_t time = static_cast<std::time_t>(utcTime);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string FormatStamp(int64_t utcTime) {
    std::tm t = LocalTime(utcTime);
    // tm_year counts from 1900 and tm_mon from 0, so 1900 and 1 are added back.
    return FormatText("%d.%d.%d  %d:%2d:%2d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                      t.tm_min, t.tm_sec);
}

std::string WriteTextFile(const std::string& path, const std::string& text) {
    return CFileReplace::WriteOrExplain(path, text);
}

}  // namespace judge
