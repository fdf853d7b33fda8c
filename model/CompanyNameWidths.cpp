/*
 * Measures the widest company name and the widest president name in the context's current font,
 * keeping a running maximum through Wider.
 */
#include "model/CompanyNameWidths.h"

#include <algorithm>

#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "platform/gfx/DC.h"

int CompanyNameWidths::Wider(CDC& dc, int widest, const std::string& text) {
    // An empty text returns widest without being measured.
    return text.empty() ? widest : std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
}

int CompanyNameWidths::WidestName(const CMapDoc& map,
                                  const std::vector<const CEnterprise*>& companies, CDC& dc) {
    int widest = 0;
    // Both the map's name entries and the names the companies carry are measured; null company
    // pointers are skipped.
    for (int i = 0; i < map.GetCompanyNameCount(); ++i)
        widest = Wider(dc, widest, map.GetCompanyNameEntry(i));
    for (const CEnterprise* company : companies)
        if (company) widest = Wider(dc, widest, company->GetName());
    return widest;
}

int CompanyNameWidths::WidestPresident(const std::vector<const CEnterprise*>& companies, CDC& dc) {
    int widest = 0;
    for (const CEnterprise* company : companies)
        if (company) widest = Wider(dc, widest, company->GetPresidentName());
    return widest;
}
