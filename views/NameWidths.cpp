/*
 * Finds the widest name of each kind a game shows, measured on a device context with its selected
 * font. Most kinds fold every name into a running width that starts at 0 through
 * CompanyNameWidths::Wider. Company names instead go to CompanyNameWidths::WidestName as a vector
 * of enterprises, together with the map.
 */
#include "views/NameWidths.h"

#include <vector>

#include "game/VDoc.h"
#include "model/CompanyNameWidths.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/gfx/DC.h"

namespace {
// The director task kinds that have a name.
constexpr int kTaskKinds = 14;
}  // namespace

int NameWidths::WidestPersonName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    int widest = 0;
    // Director slots that hold no person are skipped, so a table without persons gives 0.
    for (int p = 0; p < doc->GetDirectorTableSize(); ++p)
        if (const CPersonData* person = doc->GetDirector(p))
            widest = CompanyNameWidths::Wider(dc, widest, person->GetName());
    return widest;
}

int NameWidths::WidestCompanyName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    std::vector<const CEnterprise*> companies;
    for (int c = 0; c < doc->CompanyCount(); ++c) companies.push_back(doc->GetEnterprise(c));
    return CompanyNameWidths::WidestName(doc->GetMap(), companies, dc);
}

int NameWidths::WidestAreaName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    int widest = 0;
    for (int a = 0; a < doc->GetMap().GetAreaCount(); ++a)
        widest = CompanyNameWidths::Wider(dc, widest, doc->GetAreaName(a));
    return widest;
}

int NameWidths::WidestTaskName(CDC& dc) {
    int widest = 0;
    // Task kinds 0 to kTaskKinds - 1 are asked of CPersonData::GetTaskName; no document is needed
    // for these names.
    for (int kind = 0; kind < kTaskKinds; ++kind)
        widest = CompanyNameWidths::Wider(dc, widest, CPersonData::GetTaskName(kind));
    return widest;
}
