// Land and structure types from arbitrary bytes: the type record, the
// structure data file and the four network records of a type.

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

#include "model/BD.h"
#include "model/MercavoError.h"
#include "model/StrcDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"

namespace {

// Reads one Record from the bytes as a loading archive; a read failure of the archive or of the
// game's own error type is caught and dropped, so only a crash, a sanitizer report or a trap
// counts as a finding.
template <typename Record>
void TypesFromArchive(const uint8_t* data, size_t size) {
    CMemoryStream stream(std::vector<uint8_t>(data, data + size));
    CArchive ar(stream, CArchive::load);
    Record record;
    try {
        record.Serialize(ar);
    } catch (const CArchiveException&) {
    } catch (eMERCAVO_ERROR) {
    }
}

// Records of at most 512 bytes, each after its 16-bit length; the first byte of each picks the
// receiver.
void TypesFromNetwork(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    CBD type;
    while (all.size() >= 2) {
        // The length is little-endian and taken modulo 513, so 0 to 512: bytes 0x05 0x02 give
        // 0x0205 = 517, and 517 % 513 = 4; substr clamps it when fewer bytes remain.
        size_t length = (static_cast<uint8_t>(all[0]) | static_cast<uint8_t>(all[1]) << 8) % 513;
        std::string_view record = all.substr(2, length);
        if (!record.empty()) {
            std::string_view text = record.substr(1);
            // Selectors 3, 4 and 5 all reach the picture part, whose two flags come from the low
            // bits of the unreduced lead byte.
            switch (static_cast<uint8_t>(record[0]) % 6) {
                case 0:
                    type.ReceiveTypeRecord(text);
                    break;
                case 1:
                    type.ReceiveEffects(text);
                    break;
                case 2:
                    type.ReceiveTexts(text);
                    break;
                default:
                    type.ReceivePicturePart(text, record[0] & 1, record[0] & 2);
                    break;
            }
        }
        // Moves past the two length bytes and the record; std::min keeps a short tail from
        // overrunning, so the loop ends.
        all = all.substr(std::min(all.size(), 2 + length));
    }
    int width, height;
    type.GetSize(width, height);
    // Whatever records arrived, the size must stay within 1 to 3 each way and the effects within
    // kMaxEffects; __builtin_trap makes any breach a crash the fuzzer reports.
    if (width < 1 || width > 3 || height < 1 || height > 3) __builtin_trap();
    if (type.GetEffects().size() > CBD::kMaxEffects) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the reader; the remaining bytes are its whole input.
    switch (data[0] % 3) {
        case 0:
            TypesFromArchive<CBD>(data + 1, size - 1);
            break;
        case 1:
            TypesFromArchive<CStrcDoc>(data + 1, size - 1);
            break;
        default:
            TypesFromNetwork(data + 1, size - 1);
            break;
    }
    return 0;
}
