/*
 * Computes the row columns from the layout unit and the widest texts, and the client width they
 * need.
 */
#include "network/shared/NetworkColumns.h"

#include <algorithm>

CNetworkColumns CNetworkColumns::Compute(int u, int widestName, int widestCompany) {
    CNetworkColumns c;
    c.numberLeft = 6 * u;
    c.numberRight = 9 * u;
    c.markX = 9 * u + u * 5 / 2;
    c.nameLeft = 14 * u;
    // Example: u 8, widest name 100: nameLeft 112, nameRight 112 + max(128, 108) = 240.
    c.nameRight = c.nameLeft + std::max(16 * u, widestName + u);
    c.companyLeft = c.nameRight;
    c.companyRight = c.companyLeft + std::max(24 * u, widestCompany + u);
    return c;
}

int CNetworkColumns::ContentWidth(int u, int lastTitle, int headerButtons, int scrollBar) const {
    return std::max(companyLeft + lastTitle + u + headerButtons, companyRight + scrollBar);
}
