// An order record read from arbitrary text and handed to the receiver as if
// a player of the fixture game had sent it: the first byte names the
// sending company, the rest is the record's text. The receiver may refuse
// the record, but never crash, and a record it accepts leaves a game that
// saves and loads again. The check of a team purchase reads the same record
// first.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessServices.h"
#include "StateFuzzHarness.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/CmdSet.h"
#include "model/MercavoError.h"
#include "model/services/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SHeadlessServices services;
    if (size < 1) return 0;
    CFuzzGame::CRun run(StateFuzzFixture());
    CVDoc& doc = run.Doc();
    services.transcript = CTranscript();

    CCmdSet record;
    try {
        record.ReadText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (eMERCAVO_ERROR) {
        return 0;
    }
    // Company numbers one past the game and below it are offered too.
    int company = static_cast<int>(data[0] % 8) - 2;
    // A team purchase is checked against its owner and site before it is
    // applied, from the same record.
    const int purchase = doc.GetOrders().CheckProTeamPurchase(company, record);
    if (purchase < 0 || purchase > 2) std::abort();
    if (!doc.GetOrders().OnCmdSetRecord(company, record)) return 0;
    run.MarkChanged();
    run.CheckSavesAndLoads();
    return 0;
}
