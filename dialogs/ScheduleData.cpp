/*
 * Builds the texts of a week's drop-down list in entry order: the two fixed activities, then one
 * "Employ" line per drawn candidate in the owner's candidate order. A list index therefore matches
 * the entry code that cards and DropEntry use.
 */
#include "dialogs/ScheduleData.h"

#include "dialogs/ScheduleOwner.h"
#include "game/VDoc.h"
#include "model/PersonData.h"
#include "platform/core/TextFormat.h"

namespace {
constexpr const char* kRaiseFunds = " 1.Raising Funds";
constexpr const char* kAdvertise = " 2.Company Advertisement";
}  // namespace

std::string CScheduleData::EntryText(int entry, const std::string& candidateName) {
    if (entry == 0) return kRaiseFunds;
    if (entry == 1) return kAdvertise;
    // Candidates are numbered from 3 in the same two-character field as the fixed entries. For
    // example, entry 2 gives " 3:Employ " and then the name, and entry 11 gives "12:Employ ".
    return FormatText("%2d:Employ %s", entry + 1, candidateName.c_str());
}

std::vector<std::string> CScheduleData::EntryTexts(IScheduleOwner* owner) {
    std::vector<std::string> texts = {EntryText(0, ""), EntryText(1, "")};
    // Without an owner only the two activities are listed.
    if (!owner) return texts;
    CVDoc* doc = owner->GetScheduleDocument();
    const int candidates = owner->GetCandidateCount();
    for (int j = 0; j < candidates; ++j) {
        // A candidate with no document or no person record still gets a line, with an empty name,
        // so the indices after it keep their places.
        const CPersonData* person = doc ? doc->GetDirector(owner->GetCandidate(j)) : nullptr;
        texts.push_back(EntryText(j + 2, person ? person->GetName() : std::string()));
    }
    return texts;
}
