// The saved-game person record read from arbitrary bytes: the reader throws
// its own errors and never reads or allocates wildly, and whatever it accepts
// stores back unchanged and survives every formula of a month.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fakes/FakeServices.h"
#include "model/MercavoError.h"
#include "model/PersonData.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"

namespace {

// Fake services the person code reaches through Services: four companies with company 1 human, a
// stock table and month 40, made once as the static in the fuzz entry and shared by every input.
struct SPersonServices {
    SPersonServices() {
        doc.companies.resize(4);
        doc.companies[1].human = true;
        doc.stock = {{1000, 10, 0, 0, 0}, {0}, {5, 1, 1, 1, 1}, {100}};
        doc.currentMonthIndex = 40;
        Services::SetApp(&app);
        Services::SetDoc(&doc);
        Services::SetFrame(&frame);
    }
    CDetachedAppService app;
    CFakeDocService doc;
    CFakeFrameService frame;
};

std::vector<uint8_t> StorePerson(CPersonData& person) {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    person.Serialize(ar);
    return stream.Bytes();
}

void RunMonth(CPersonData& person) {
    int shares = 0, price = 0;
    // Companies -1 and 4 lie outside the four fake companies, so lookups just past both ends are
    // run as well.
    for (int c = -1; c < 5; ++c) {
        person.GetRelationLevel(c);
        person.GetRelationMargin(c);
        person.CalcRecruitableEmployees(c);
        // shares and price carry over from one company's call to the next; they are not reset.
        person.PlanStockPurchase(c, shares, price);
    }
    person.GetAbility(-1, true);
    person.CalcSalary(true);
    person.GetMonthsLeft();
    person.GetAge(false);
    person.GetFaceIndexForAge();
    SFaceRect rect;
    for (int face = 0; face < 3; ++face) person.GetFaceTarget(face, 0, 0, 64, 64, rect);
    person.CalcSearchPower();
    person.CalcSearchDivisor();
    person.CalcAdvertisingEffect(9);
    person.CalcInvestmentEffect(9);
    person.EstimateBudget(false);
    person.CalcReinforcement();
    // The person rates itself as the found talent.
    person.RateFoundTalent(person);
    person.GainExperience();
    person.MonthlyDrift();
    person.TryResign();
    person.TryLeaveFormerEmployer();
    person.AdvanceTask();
    person.GrowEmployerRelation();
    person.RemoveCompanyIndex(1);
    person.ExtendRelations();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SPersonServices services;
    // The services are static, so the recorded calls are cleared to keep one input's calls from
    // piling onto the next's.
    services.doc.calls.clear();
    CMemoryStream stream(std::vector<uint8_t>(data, data + size));
    CArchive ar(stream, CArchive::load);
    CPersonData person;
    try {
        person.Serialize(ar);
    } catch (const CArchiveException&) {
        return 0;
    } catch (eMERCAVO_ERROR) {
        return 0;
    }
    // An accepted record is stored, loaded into a fresh person and stored again; the two byte
    // strings must match, and a throw while reloading is left uncaught.
    std::vector<uint8_t> stored = StorePerson(person);
    CPersonData again;
    CMemoryStream storedStream(stored);
    CArchive storedAr(storedStream, CArchive::load);
    again.Serialize(storedAr);
    if (StorePerson(again) != stored) std::abort();
    // The month runs only after the round trip, on the person as first loaded.
    RunMonth(person);
    return 0;
}
