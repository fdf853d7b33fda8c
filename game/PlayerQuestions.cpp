/*
 * Asks players questions and shows them notices, sending each to the company's remote player as a
 * network record or opening a dialog at this machine. Ask picks the remote or the local path for a
 * single question, and AskHere reads the question's fields by position and opens the matching
 * report dialog. AskBids asks the remote bidders together, keeps only the bids inside the range
 * BidRange gives each bidder, and asks the local bidder last. On the host, BeginEvent sets
 * m_waiting, and EndSynchronisedEvent waits for the group only after that. Every local dialog runs
 * inside ShowHere, which marks a networked human player busy while it is open.
 */
#include "game/PlayerQuestions.h"

#include <algorithm>
#include <string>

#include "game/BidList.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/MapData.h"
#include "model/PersonData.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {

using R = CNetQuestionRecords;

// The music and the sound effect of the merger and loan recall notices.
constexpr int kNoticeMusic = 21;
constexpr int kNoticeEffect = 3;

// Field i of a question; the layouts give every field, so a short list is
// a caller's slip and reads as 0.
int Field(const std::vector<int>& fields, size_t i) {
    return i < fields.size() ? fields[i] : 0;
}

}  // namespace

int CPlayerQuestions::RemotePlayer(int company) {
    // Gives -1 when the company does not exist or is not played remotely, so callers can test for
    // a remote player with player >= 0.
    const CEnterprise* c = m_doc.GetEnterprise(company);
    return c && m_doc.IsRemotelyPlayed(company) ? c->GetNetworkPlayerId() : -1;
}

bool CPlayerQuestions::AskRemote(int player, int group, int code, const std::vector<int>& fields,
                                 SNetAnswer& answer, int64_t timeoutMs) {
    std::string record, error;
    // A record that cannot be built is reported through the question service and counts as no
    // answer; nothing is sent.
    if (!R::Build(group, code, fields, record, error)) {
        Services::Questions().ReportSendError(error);
        return false;
    }
    return Services::Questions().AskPlayer(player, record, answer, timeoutMs);
}

template <typename Show>
void CPlayerQuestions::ShowHere(int company, Show show) {
    // Only a person's company has a player to mark.
    const CEnterprise* c = m_doc.GetEnterprise(company);
    // The busy and ready marks are made only in a network game, for a human-played company that
    // has a network player id; otherwise the dialog is simply shown.
    const bool network =
        m_doc.IsNetworkGame() && c && c->IsHumanPlayed() && c->GetNetworkPlayerId() >= 0;
    if (network) Services::Questions().MarkPlayerBusy(c->GetNetworkPlayerId());
    show();
    if (network) Services::Questions().SetPlayerReady(c->GetNetworkPlayerId());
}

// ---------------------------------------------------------------- single questions

int CPlayerQuestions::Ask(int code, int company, const std::vector<int>& fields, int fallback) {
    if (m_doc.IsRemotelyPlayed(company)) {
        // An away player is not asked the questions R::IsSkippedWhileAway lists, and the caller
        // gets the fallback at once.
        if (R::IsSkippedWhileAway(code) && m_doc.IsRemotePlayerAway(company)) return fallback;
        SNetAnswer answer;
        if (!AskRemote(RemotePlayer(company), R::kQuestionGroup, code, fields, answer))
            return fallback;
        // Integer questions read their answer from values and the others from flags; an empty list
        // or a failed send gives the fallback.
        const std::vector<int>& got = R::IsIntegerAnswer(code) ? answer.values : answer.flags;
        return got.empty() ? fallback : got[0];
    }
    // A company played neither remotely nor at this machine gets the fallback without any dialog.
    if (!m_doc.IsLocallyPlayed(company)) return fallback;
    int result = fallback;
    ShowHere(company, [&] { result = AskHere(code, company, fields); });
    return result;
}

int CPlayerQuestions::AskHere(int code, int company, const std::vector<int>& f) {
    IReportService& report = Services::Report();
    IFrameService& frame = Services::Frame();
    const CEnterprise* c = m_doc.GetEnterprise(company);
    // An unknown company answers 0, which every yes/no question reads as no.
    if (!c) return 0;
    auto markCell = [&](int area, int x, int y) {
        m_doc.SelectArea(area);
        frame.MarkCellRect(x, y, x, y, IFrameService::kCellBlinkMs);
    };
    switch (code) {
        case R::kDesignatedSale: {
            // Fields 1 to 3 hold the area, x and y of the cell that is marked, and field 0 is a
            // director index; an unknown director gives the dialog an employer of -1.
            const CPersonData* director = m_doc.GetDirector(Field(f, 0));
            markCell(Field(f, 1), Field(f, 2), Field(f, 3));
            const bool yes =
                report.AskDesignatedSale(company, director ? director->GetEmployer() : -1,
                                         Field(f, 0), Field(f, 4), Field(f, 5) != 0);
            frame.FlushChangedCells(1);
            return yes ? 1 : 0;
        }
        case R::kDesignatedPurchase: {
            // Affordability is read before the dialog and also gates the result: with funds of 900
            // and a price of 1000 in field 4, a yes still returns 0.
            const bool affordable = c->GetFunds() >= Field(f, 4);
            markCell(Field(f, 1), Field(f, 2), Field(f, 3));
            const bool yes = report.AskDesignatedPurchase(company, Field(f, 0), Field(f, 4),
                                                          Field(f, 5), affordable);
            frame.FlushChangedCells(1);
            return yes && affordable ? 1 : 0;
        }
        case R::kFoundTalent: {
            const CPersonData* director = m_doc.GetDirector(Field(f, 0));
            const CPersonData* found = m_doc.GetDirector(Field(f, 1));
            // If either director index is unknown, no dialog opens and the answer is 0.
            if (!director || !found) return 0;
            return report.AskEmployFoundTalent(company, Field(f, 0), Field(f, 1),
                                               director->RateFoundTalent(*found))
                       ? 1
                       : 0;
        }
        case R::kStockOffer:
            return report.ShowStockOfferDecision(company, Field(f, 0), Field(f, 1), Field(f, 2),
                                                 Field(f, 3))
                       ? 1
                       : 0;
        case R::kApplicant:
            return m_doc.AskApplicantHere(Field(f, 0), company) ? 1 : 0;
        case R::kNewStock:
            return report.AskBuyNewStock(company, Field(f, 0), Field(f, 1), Field(f, 2)) ? 1 : 0;
        case R::kAuctionBid:
        case R::kTenderBid: {
            SBidPriceDialog dialog;
            // If the range or the site marking fails, no dialog opens and the bid is 0; otherwise
            // the bid is whatever CBidList::AskBid returns.
            return OpenBidDialog(code, company, f, dialog) ? CBidList::AskBid(dialog) : 0;
        }
        case R::kGovernorContract:
            // The contract's site is named by its lower-right cell.
            return report.AskAcceptContract(company, Field(f, 0), Field(f, 3), Field(f, 4),
                                            Field(f, 5), Field(f, 6), Field(f, 7), Field(f, 8))
                       ? 1
                       : 0;
        case R::kDirectorChoice:
            // The report's result is returned as it is, not folded to 0 or 1.
            return report.AskDirectorChoice(company, Field(f, 0));
        case R::kLandSaleOffer: {
            const int area = Field(f, 0), x = Field(f, 1), y = Field(f, 2), price = Field(f, 3);
            m_doc.SelectArea(area);
            m_doc.MarkLot(area, x, y);
            const bool taken =
                report.AskLandSaleOffer(company, Field(f, 4), area, x, y, price,
                                        m_doc.GetLotPrice(area, x, y, 0), c->GetFunds() >= price);
            frame.FlushChangedCells(1);
            // The funds are checked again: the answer of a player without
            // them is no.
            return taken && c->GetFunds() >= price ? 1 : 0;
        }
        case R::kLandPurchase: {
            markCell(Field(f, 1), Field(f, 2), Field(f, 3));
            const bool yes = report.AskLandPurchase(company, Field(f, 0), Field(f, 4));
            frame.FlushChangedCells(1);
            return yes ? 1 : 0;
        }
        default:
            return 0;
    }
}

// ---------------------------------------------------------------- bids

bool CPlayerQuestions::BidRange(int code, int company, const std::vector<int>& f,
                                SBidPriceDialog& dialog) {
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c) return false;
    dialog.company = company;
    dialog.area = Field(f, 0);
    dialog.cell = CCellPoint(Field(f, 1), Field(f, 2));
    // An auction runs from the price in field 3 up to the bidder's own funds, so two bidders given
    // the same fields can get different ceilings.
    if (code == R::kAuctionBid) {
        dialog.lowest = Field(f, 3);
        dialog.highest = c->GetFunds();
        return true;
    }
    // A tender reads its structure type from field 4, and an unknown type gives no range.
    const CBD* type = m_doc.GetMap().GetStructureType(Field(f, 4));
    if (!type) return false;
    // From twice what the funds lack of the cost up to the ceiling.
    dialog.structureType = Field(f, 4);
    dialog.cost = type->GetBasePrice();
    // Worked example: cost 5000 and funds 3000 give (5000 - 3000) * 2 = 4000; with funds of 6000
    // the product is negative and the floor of 1 applies. The 64-bit product is clamped back into
    // int.
    dialog.lowest = ClampToInt(std::max<int64_t>((int64_t{dialog.cost} - c->GetFunds()) * 2, 1));
    dialog.highest = Field(f, 3);
    return true;
}

bool CPlayerQuestions::OpenBidDialog(int code, int company, const std::vector<int>& f,
                                     SBidPriceDialog& dialog) {
    if (!BidRange(code, company, f, dialog)) return false;
    const int area = dialog.area, x = dialog.cell.x, y = dialog.cell.y;
    if (code == R::kAuctionBid) {
        m_doc.MarkLot(area, x, y);
        return true;
    }
    CCellPoint first;
    // The tender site is marked from the first cell GetSiteRect finds to the cell named in the
    // fields; if no site rectangle is found, no dialog opens.
    if (!m_doc.GetSiteRect(area, x, y, dialog.structureType, first)) return false;
    Services::Frame().MarkCellRect(first.x, first.y, x, y, IFrameService::kCellBlinkMs);
    return true;
}

void CPlayerQuestions::AskBids(int code, const std::vector<int>& bidders,
                               const std::vector<int>& fields, CBidList& bids) {
    std::vector<int> players;
    int local = -1;
    // Away remote bidders are left out. Any bidder not played remotely becomes the local one, and
    // if there are several, the last one in the list is kept.
    for (int company : bidders) {
        if (!m_doc.IsRemotelyPlayed(company))
            local = company;
        else if (!m_doc.IsRemotePlayerAway(company))
            players.push_back(RemotePlayer(company));
    }
    if (!players.empty()) {
        std::string record, error;
        if (!R::Build(R::kQuestionGroup, code, fields, record, error)) {
            Services::Questions().ReportSendError(error);
        } else {
            for (const SGroupAnswer& answer : Services::Questions().AskTogether(players, record)) {
                // A bid is taken only within the range the bidder was offered.
                SBidPriceDialog range;
                // The range is rebuilt for each answering company from its own funds: for an
                // auction at 500 where the bidder holds 2000 in funds, an answer of 2500 is
                // dropped.
                if (BidRange(code, answer.company, fields, range) && answer.value >= range.lowest &&
                    answer.value <= range.highest)
                    bids.Add(answer.company, answer.value);
            }
        }
    }
    // The player at this machine is asked after the others have answered.
    if (local < 0) return;
    int bid = 0;
    ShowHere(local, [&] { bid = AskHere(code, local, fields); });
    // A local bid of 0 or less, which includes a dialog that could not open, adds nothing.
    if (bid > 0) bids.Add(local, bid);
}

// ---------------------------------------------------------------- notices that wait

void CPlayerQuestions::ShowPaymentNotice(int company, int amount, int flag) {
    if (m_doc.IsRemotelyPlayed(company)) {
        SNetAnswer answer;
        // The answer and the result of the send are ignored; the call only returns once AskRemote
        // does.
        AskRemote(RemotePlayer(company), R::kEventGroup, R::kPaymentNotice,
                  {company, amount, flag != 0 ? 1 : 0}, answer);
        return;
    }
    ShowHere(company, [&] { ShowPaymentNoticeHere(company, amount, flag); });
}

void CPlayerQuestions::ShowPaymentNoticeHere(int company, int amount, int flag) {
    const CEnterprise* c = m_doc.GetEnterprise(company);
    if (!c) return;
    IFrameService& frame = Services::Frame();
    // The music plays only when flag is 0 and the funds fall short, for example 800 in funds
    // against an amount of 1000; the effect always plays.
    if (flag == 0 && c->GetFunds() < amount) frame.PlayMusic(kNoticeMusic, 1);
    frame.PlayEffect(kNoticeEffect);
    Services::Report().ShowPaymentNotice(company, amount, flag);
}

void CPlayerQuestions::AnnounceForcedSale(int company) {
    if (m_doc.IsRemotelyPlayed(company)) {
        SNetAnswer answer;
        AskRemote(RemotePlayer(company), R::kEventGroup, R::kMustSell, {company}, answer);
        return;
    }
    ShowHere(company, [&] { Services::Report().ShowForcedSale(company); });
}

bool CPlayerQuestions::IsHomeFieldSite(int company, int league, int area, int x, int y) {
    CMapData* record = m_doc.GetArea(area);
    // The league is checked against CEnterprise::kLeagueCount before it indexes the map's leagues.
    if (!record || !record->IsInGrid(x, y) || league < 0 || league >= CEnterprise::kLeagueCount)
        return false;
    // A stadium of the league's kind that the team may use, as a click here
    // would have to find.
    CMapDoc& map = m_doc.GetMap();
    const int kind = map.GetLeague(league).GetStadiumKind();
    return map.GetCellTypeCode(area, x, y, 0) == StructureCode::StadiumTypeCode(kind) &&
           map.IsCellAvailableTo(company, kind, area, x, y);
}

int CPlayerQuestions::AskHomeField(int company, int league) {
    // A locally played company gets BeginHomeFieldChoice's result unchanged, not kHomeFieldChosen
    // or kHomeFieldSold.
    if (!m_doc.IsRemotelyPlayed(company)) return m_doc.BeginHomeFieldChoice(company, league);
    SNetAnswer answer;
    // The record is acknowledged at once and the site comes later, from a
    // click on the remote map: the wait ends after the network's
    // acknowledgement time-out.
    if (!m_doc.IsRemotePlayerAway(company) &&
        AskRemote(RemotePlayer(company), R::kEventGroup, R::kHomeField, {league}, answer,
                  kHomeFieldWaitMs) &&
        answer.values.size() == static_cast<size_t>(R::kHomeFieldValues)) {
        // The answer must hold exactly kHomeFieldValues values, and the site is checked again
        // here, because it comes from another machine.
        const int area = answer.values[0], x = answer.values[1], y = answer.values[2];
        if (IsHomeFieldSite(company, league, area, x, y)) {
            m_doc.MoveHomeField(company, league, area, CCellPoint(x, y));
            return kHomeFieldChosen;
        }
    }
    // Every failure path ends here and sells the team: an away player, no answer, a wrong value
    // count or a site the team may not use.
    m_doc.IssueTeamSale(company, league);
    return kHomeFieldSold;
}

// ---------------------------------------------------------------- synchronised events

void CPlayerQuestions::BeginEvent(const std::vector<int>& players, int code,
                                  const std::vector<int>& fields) {
    // On any machine but the host, nothing is sent and m_waiting stays as it was.
    if (!m_doc.IsNetworkHost()) return;
    IQuestionService& questions = Services::Questions();
    questions.BeginGroupWait(players);
    // The flag is set even when the record cannot be built, so EndSynchronisedEvent still waits
    // for the group that was begun.
    m_waiting = true;
    std::string record, error;
    if (!R::Build(R::kEventGroup, code, fields, record, error))
        questions.ReportSendError(error);
    else
        questions.SendToAll(record);
}

void CPlayerQuestions::BeginEarthquake(int area, int intensity) {
    if (!m_doc.IsNetworkHost()) return;
    BeginEvent(Services::Questions().ConnectedParticipants(), R::kEarthquake, {area, intensity});
}

void CPlayerQuestions::BeginMerger(int absorber, int absorbed) {
    std::vector<int> players;
    const int player = RemotePlayer(absorbed);
    // If the absorbed company has no reachable remote player, the group is empty, but the record
    // still goes to all.
    if (player >= 0 && !m_doc.IsRemotePlayerAway(absorbed)) players.push_back(player);
    BeginEvent(players, R::kMerger, {absorber, absorbed});
}

void CPlayerQuestions::EndSynchronisedEvent() {
    // The flag is cleared in every case, so a second call does not wait again.
    if (m_waiting) Services::Questions().WaitForGroup();
    m_waiting = false;
}

void CPlayerQuestions::ShowMergerHere(int absorber, int absorbed) {
    const CEnterprise* taken = m_doc.GetEnterprise(absorbed);
    const CEnterprise* taker = m_doc.GetEnterprise(absorber);
    if (!taken || !taker) return;
    IReportService& report = Services::Report();
    if (taken->IsHumanPlayed()) {
        IFrameService& frame = Services::Frame();
        frame.PlayMusic(kNoticeMusic, 1);
        frame.PlayEffect(kNoticeEffect);
        // The president's own player dismisses it; at the other machines of
        // a network game it closes by itself.
        report.ShowCeoDismissed(absorbed, absorber,
                                m_doc.IsNetworkGame() && !m_doc.IsLocallyPlayed(absorbed));
        // When GetPlayState() is 1, a human-played absorbed company sees only the dismissal; the
        // merger report and the info message are skipped.
        if (m_doc.GetPlayState() == 1) return;
    }
    report.ShowMerger(absorber, absorbed);
    Services::Frame().AddInfoMessage(
        FormatText("%s merged with %s.", taken->GetName().c_str(), taker->GetName().c_str()));
}
