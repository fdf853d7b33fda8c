#include "views/NameWidths.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/gfx/DC.h"

namespace {
// The director task kinds that have a name.
constexpr int kTaskKinds = 14;

int Widest(CDC& dc, int widest, const std::string& text) {
    return text.empty() ? widest : std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
}
}  // namespace

int NameWidths::WidestPersonName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    int widest = 0;
    for (int p = 0; p < doc->GetDirectorTableSize(); ++p)
        if (const CPersonData* person = doc->GetDirector(p))
            widest = Widest(dc, widest, person->GetName());
    return widest;
}

int NameWidths::WidestCompanyName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    int widest = 0;
    const CMapDoc& map = doc->GetMap();
    for (int i = 0; i < map.GetCompanyNameCount(); ++i)
        widest = Widest(dc, widest, map.GetCompanyNameEntry(i));
    for (int c = 0; c < doc->CompanyCount(); ++c)
        if (const CEnterprise* company = doc->GetEnterprise(c))
            widest = Widest(dc, widest, company->GetName());
    return widest;
}

int NameWidths::WidestAreaName(CVDoc* doc, CDC& dc) {
    if (!doc) return 0;
    int widest = 0;
    for (int a = 0; a < doc->GetMap().GetAreaCount(); ++a)
        widest = Widest(dc, widest, doc->GetAreaName(a));
    return widest;
}

int NameWidths::WidestTaskName(CDC& dc) {
    int widest = 0;
    for (int kind = 0; kind < kTaskKinds; ++kind)
        widest = Widest(dc, widest, CPersonData::GetTaskName(kind));
    return widest;
}
