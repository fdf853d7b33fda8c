// Local effects of the game actions that log a company's figures, announce
// a company's comings and goings or change the seat's own tables: every
// machine runs them with the values the host sent, so they read and change
// only what every machine holds alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/VDoc.h"
#include "model/InfoLogLines.h"
#include "model/NetActionCatalogue.h"
#include "model/Saturate.h"
#include "model/NetPlayerTable.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

void CVDoc::LogStockPurchase(int buyer, int stock, int count, int director, int otherBuyer) {
    const CEnterprise* buying = GetEnterprise(buyer);
    const CEnterprise* issuer = GetEnterprise(stock);
    if (!buying || !issuer) return;
    if (otherBuyer) {
        Services::Frame().AddInfoMessage(
            CInfoLogLines::StockPurchase(buying->GetName(), issuer->GetName(), count));
        return;
    }
    LogLine(buyer, CInfoLogLines::OwnStockPurchase(count, issuer->GetName()));
    if (const CPersonData* d = GetDirector(director)) LogProjectLine(*d);
}

void CVDoc::LogEmployeesLeft(int company, int count) {
    if (const CEnterprise* c = GetEnterprise(company))
        Services::Frame().AddInfoMessage(
            FormatText("%d employees left the %s.", count, c->GetName().c_str()));
}

void CVDoc::ApplyCompanyRemoved(int company) {
    // Only the removal just made: a second or stray notice would lower the
    // numbers once more.
    if (company < 0 || company != m_removedPending) return;
    m_removedPending = -1;
    int ownReleased = 0;
    if (IsNetworkGame()) {
        // The company numbers of the player table follow the document's: the
        // player of the company that left watches from now on, and every
        // number behind it moves down, or later notices and orders would
        // name the company after his.
        int playerId = -1;
        for (const CNetworkData& peer : m_frame->GetPeers())
            if (peer.company == company) playerId = peer.playerNumber;
        CNetPlayerTable own(*m_frame);
        CNetPlayerTable& table = m_netPlayers ? *m_netPlayers : own;
        ownReleased = table.ReleaseCompany(company, playerId);
        if (ownReleased)
            m_frame->SetNetworkRoles(m_frame->IsNetworkGame(), m_frame->IsNetworkHost(), 1);
    }
    Services::Frame().OnCompanyRemoved(company, ownReleased);
    Services::Frame().ScrollAreaButtonsToFirst();
}

// ---------------------------------------------------------------- companies

void CVDoc::ShowResignation(int company, int person) {
    const CEnterprise* c = GetEnterprise(company);
    const CPersonData* leaving = GetDirector(person);
    if (!c || !leaving) return;
    if (IsLocallyPlayed(company)) Services::Report().ShowResignation(company, person);
    Services::Frame().AddInfoMessage(
        FormatText("%s left %s.", leaving->GetName().c_str(), c->GetName().c_str()));
}

void CVDoc::ShowNewCompany(int company) {
    const CEnterprise* c = GetEnterprise(company);
    if (!c) return;
    Services::Report().ShowNewCompany(company);
    IFrameService& frame = Services::Frame();
    frame.AddInfoMessage(FormatText("the %s company established it.", c->GetName().c_str()));
    frame.OnCompanyAdded();
    frame.RefreshAreaButton(-1);
}

// ---------------------------------------------------------------- EXPO

void CVDoc::ShowExpoOpening(int area, int held, const std::vector<CCellPoint>& cells) {
    SelectArea(area);
    Services::Report().ShowExpoOpening(area, held, cells);
    Services::Frame().RefreshAreaButton(area);
}

// ---------------------------------------------------------------- the sales express

namespace {

// A row of the sales express as it travels: the three figures of the
// revenue step as doubles, then payroll and advertising, raw.
constexpr size_t kDoubleBytes = sizeof(double);
constexpr size_t kIntBytes = sizeof(int32_t);
static_assert(3 * kDoubleBytes + 2 * kIntBytes == CNetActionCatalogue::kExpressRowBytes);

void PutRow(const CVDoc::SRevenueFigures& f, std::string& raw) {
    char bytes[CNetActionCatalogue::kExpressRowBytes];
    char* at = bytes;
    for (double d : {f.sales, f.profit, f.cash}) {
        std::memcpy(at, &d, kDoubleBytes);
        at += kDoubleBytes;
    }
    for (int32_t i : {int32_t{f.payroll}, int32_t{f.advertising}}) {
        std::memcpy(at, &i, kIntBytes);
        at += kIntBytes;
    }
    raw.append(bytes, sizeof bytes);
}

// A peer's bytes may hold any double: what is not a number counts 0.
double Finite(const char* at) {
    double d = 0;
    std::memcpy(&d, at, kDoubleBytes);
    return std::isfinite(d) ? d : 0;
}

CVDoc::SRevenueFigures GetRow(const char* at) {
    CVDoc::SRevenueFigures f;
    f.sales = Finite(at);
    f.profit = Finite(at + kDoubleBytes);
    f.cash = Finite(at + 2 * kDoubleBytes);
    int32_t payroll = 0, advertising = 0;
    std::memcpy(&payroll, at + 3 * kDoubleBytes, kIntBytes);
    std::memcpy(&advertising, at + 3 * kDoubleBytes + kIntBytes, kIntBytes);
    f.payroll = payroll;
    f.advertising = advertising;
    return f;
}

}  // namespace

void CVDoc::BroadcastSalesExpress() {
    const std::vector<SRevenueFigures> figures = m_game.revenue;
    const int n = static_cast<int>(figures.size());
    if (n != CompanyCount()) return RecordRevenueResults();
    BroadcastAction({2, 62, -1, {n}});
    const int most = CNetActionCatalogue::kMaxExpressRows;
    for (int first = 0; first < n; first += most) {
        const int end = std::min(n, first + most);
        SNetAction rows{2, 63, -1, {first, end}};
        for (int c = first; c < end; ++c) PutRow(figures[static_cast<size_t>(c)], rows.raw);
        BroadcastAction(rows);
    }
}

void CVDoc::BeginSalesExpress(int count) {
    m_expressNext = -1;
    if (count != CompanyCount()) return;
    m_game.revenue.resize(static_cast<size_t>(count));
    m_expressNext = 0;
}

void CVDoc::StoreSalesExpress(int first, int end, const std::string& raw) {
    const int n = static_cast<int>(m_game.revenue.size());
    const size_t rowBytes = CNetActionCatalogue::kExpressRowBytes;
    // Rows continue where the last ones ended, after the count that opened
    // them; anything else is a stray record and ends the express.
    if (first != m_expressNext || end <= first || end > n || n != CompanyCount() ||
        raw.size() != static_cast<size_t>(end - first) * rowBytes) {
        m_expressNext = -1;
        return;
    }
    for (int c = first; c < end; ++c)
        m_game.revenue[static_cast<size_t>(c)] =
            GetRow(raw.data() + static_cast<size_t>(c - first) * rowBytes);
    m_expressNext = end;
    if (end < n) return;
    m_expressNext = -1;
    RecordRevenueResults();
    std::vector<SSalesLine> lines;
    for (int c = 0; c < n; ++c) {
        const SRevenueFigures& f = m_game.revenue[static_cast<size_t>(c)];
        lines.push_back({c, TruncToInt(f.sales), TruncToInt(f.profit), f.payroll, f.advertising});
    }
    Services::Dialogs().ShowSalesExpress(lines, IsNetworkGame() ? CNetActionCatalogue::kLongCloseMs : 0);
}

void CVDoc::RecordRevenueResults() {
    for (int c = 0; c < CompanyCount() && c < static_cast<int>(m_game.revenue.size()); ++c) {
        const SRevenueFigures& f = m_game.revenue[static_cast<size_t>(c)];
        GetEnterprise(c)->AddYearResult(GetYear(), GetMonth(), TruncToInt(f.sales),
                                        TruncToInt(f.profit), TruncToInt(f.cash), 1);
    }
}
