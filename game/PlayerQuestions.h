#pragma once
// The decisions that belong to the human player of a company, wherever he
// sits. A company played at this machine is asked with its dialog here (in
// network play with its player marked busy meanwhile); a company played at
// another machine is asked over the network (Services::Questions), and the
// host waits for the answer. A player who is away is not asked the
// questions that would only hold the game up (an applicant, new stock, a
// land offer): they take their default at once, as does every question
// when no answer comes.
//
// Every question is given by its record code and its fields in the
// record's order (CNetQuestionRecords), so that the host's local dialog,
// the record and the receiver on the player's machine see the same values.

#include <cstdint>
#include <vector>

#include "model/NetQuestionRecords.h"
#include "model/services/BidPriceDialog.h"

class CBidList;
class CVDoc;

class CPlayerQuestions {
public:
    // How long the host waits for a home field chosen on a remote map: the
    // acknowledgement time-out of the network.
    static constexpr int64_t kHomeFieldWaitMs = 10 * 60 * 1000;
    // AskHomeField: the site came back; the team was sold; the player
    // here picks on the map.
    enum { kHomeFieldSold = 0, kHomeFieldChosen = 1, kHomeFieldChoosing = 2 };

    explicit CPlayerQuestions(CVDoc& doc) : m_doc(doc) {}

    // Question 01/code for the company; fallback when no answer comes.
    int Ask(int code, int company, const std::vector<int>& fields, int fallback);
    // The local dialog of 01/code: for the player at the host, and for the
    // receiver on the player's machine.
    int AskHere(int code, int company, const std::vector<int>& fields);
    // The bids of the human bidders of an auction (01/007) or a tender
    // (01/008): in network play the remote bidders are asked together
    // first, then the one who sits here; a bid above 0 joins the list.
    void AskBids(int code, const std::vector<int>& bidders, const std::vector<int>& fields,
                 CBidList& bids);
    // The bid dialog of 01/007 or 01/008 for the company, with the range
    // its bid must lie in; the site blinks. False when the fields name no
    // site.
    bool OpenBidDialog(int code, int company, const std::vector<int>& fields,
                       SBidPriceDialog& dialog);

    // The loan recall (02/066) and the forced sale (02/078): the remote
    // player is told and waited for, away or not; a player here sees it.
    void ShowPaymentNotice(int company, int amount, int flag);
    void AnnounceForcedSale(int company);
    // What a machine shows of the loan recall for its own player, with the
    // notice's music when the funds fall short of the amount (flag 0).
    void ShowPaymentNoticeHere(int company, int amount, int flag);
    // A team of the company needs a new home field (02/073).
    int AskHomeField(int company, int league);

    // The synchronised events: the earthquake is waited for by every
    // connected participant, the merger by the absorbed company's remote
    // player. Begin lists them and sends the notice; End waits.
    void BeginEarthquake(int area, int intensity);
    void BeginMerger(int absorber, int absorbed);
    void EndSynchronisedEvent();
    // What every machine shows of a merger (02/057): for a human company
    // taken over, the dismissal of its president with the notice's music;
    // then, unless that was the game's only player, the merger and its log
    // line.
    void ShowMergerHere(int absorber, int absorbed);

private:
    // The player number of a company played at another machine; -1 for one
    // played here or by the computer.
    int RemotePlayer(int company);
    // Sends the record to the company's remote player and waits: false
    // when no answer came.
    bool AskRemote(int player, int group, int code, const std::vector<int>& fields,
                   SNetAnswer& answer, int64_t timeoutMs = 0);
    // The range of a bid, without showing anything.
    bool BidRange(int code, int company, const std::vector<int>& fields, SBidPriceDialog& dialog);
    // The local routine of a waiting notice, busy-marked in network play.
    template <typename Show>
    void ShowHere(int company, Show show);
    void BeginEvent(const std::vector<int>& players, int code, const std::vector<int>& fields);
    bool IsHomeFieldSite(int company, int league, int area, int x, int y);

    CVDoc& m_doc;
    bool m_waiting = false;
};
