#include "model/FixedFieldFormat.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/services/NetService.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {
struct SFieldLimits {
    int64_t low, high;
};

// Every int fits this many characters ("-2147483648"); a wider field only
// pads with zeros.
constexpr int kWidestInt = 11;

// The values that fill width characters: the minus sign takes one of them.
// The reader takes no value below -INT_MAX (it refuses INT_MIN), so
// neither is one written.
SFieldLimits FieldLimits(int width) {
    int64_t limit = 1;
    for (int i = 0; i < std::min(width, kWidestInt); ++i) limit *= 10;
    const int64_t low = width == 1 ? 0 : std::max(-(limit / 10 - 1), -int64_t{INT_MAX});
    return {low, limit - 1};
}
}  // namespace

std::string FormatFixedInt(int value, int width) {
    if (width <= 0) return {};
    SFieldLimits limits = FieldLimits(width);
    int64_t held = std::clamp<int64_t>(value, limits.low, limits.high);
    if (held != value && Services::HasNet()) {
        Services::Net().ReportSendError(FormatText("value %d held at width %d", value, width));
    }
    return FormatText("%0*lld", width, static_cast<long long>(held));
}

bool FitsFixedInt(int value, int width) {
    if (width <= 0) return false;
    SFieldLimits limits = FieldLimits(width);
    return value >= limits.low && value <= limits.high;
}

std::string FormatRecordHeader(int recordClass, int group, int code) {
    return kNetRecordHeader + FormatFixedInt(recordClass, 3) + FormatFixedInt(group, 2) +
           FormatFixedInt(code, 3);
}
