// Order records read from arbitrary network text: the reader may only
// refuse with its error, and an order it accepts is written back to a text
// that reads as the same order.
//
// The same bytes also travel as a whole record 400 00/100: the first byte
// chooses the form (even: the client's, without a company; odd: the host's,
// the company first), the rest follows the record's header. A record the
// reader takes is built again to the same text, and goes through the game's
// per-type checks as the receiver hands it on; a record it refuses is never
// applied.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessServices.h"
#include "fakes/OrderGameFixture.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/CmdSet.h"
#include "model/MercavoError.h"
#include "model/NetOrderRecord.h"
#include "model/NetRecordBuilder.h"

namespace {

void CheckOrderTextRoundTrip(const CCmdSet& order) {
    try {
        std::string text;
        // Every field read from the text fits its width again; only the
        // room may be too small for the lists.
        if (!order.AppendText(text, 1 << 20)) std::abort();
        CCmdSet again;
        if (again.ReadText(text) != text.size() || !(again == order)) std::abort();
    } catch (...) {
        std::abort();
    }
}

void ReadAsText(std::string_view text) {
    CCmdSet order;
    try {
        size_t used = order.ReadText(text);
        if (used > text.size()) std::abort();
    } catch (eMERCAVO_ERROR) {
        return;
    }
    CheckOrderTextRoundTrip(order);
}

const std::vector<uint8_t>& FixtureGame() {
    static const std::vector<uint8_t> bytes =
        MakeOrderGameBytes((std::filesystem::temp_directory_path() /
                            ("mercavo_cmdset_fuzz_" + std::to_string(getpid())))
                               .string() +
                           "/");
    return bytes;
}

// The order through the receiver's checks on the fixture game; an accepted
// one leaves a game that saves and loads again.
void ApplyToGame(int company, const CCmdSet& order) {
    static SHeadlessServices services;
    const std::vector<uint8_t>& game = FixtureGame();
    if (game.empty()) std::abort();
    CVDoc doc;
    auto scoped = ScopedDoc(&doc);
    if (doc.LoadBytes(game) != -1) std::abort();
    doc.SetWaitTime(0);
    services.transcript = CTranscript();
    const std::vector<uint8_t> before = doc.SaveBytes();
    if (!doc.GetOrders().OnCmdSetRecord(company, order)) {
        // A refused order changes nothing.
        if (!(doc.SaveBytes() == before)) std::abort();
        return;
    }
    CVDoc again;
    auto scopedAgain = ScopedDoc(&again);
    if (again.LoadBytes(doc.SaveBytes()) != -1) std::abort();
}

void ReadAsRecord(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const bool fromHost = (data[0] & 1) != 0;
    std::string text = "_MERCAVO40000100";
    text.append(reinterpret_cast<const char*>(data + 1), size - 1);
    // What follows a zero byte is the record's padding.
    text = text.substr(0, text.find('\0'));
    NetRecordBytes record{};
    if (!CNetRecordBuilder::Frame(text, record)) return;
    int company = -1;
    CCmdSet order;
    std::string failed;
    if (!CNetOrderRecord::Read(record, fromHost, company, order, failed)) {
        if (failed.empty()) std::abort();
        return;
    }
    if (fromHost == (company < 0)) std::abort();
    std::string built, error;
    if (!CNetOrderRecord::Build(order, fromHost ? company : -1, built, error) || built != text)
        std::abort();
    // A client's record is the sender's own company's; the first byte's
    // other bits choose it, one past the game and below it included.
    ApplyToGame(fromHost ? company : static_cast<int>(data[0] >> 1) % 8 - 2, order);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAsText(std::string_view(reinterpret_cast<const char*>(data), size));
    ReadAsRecord(data, size);
    return 0;
}
