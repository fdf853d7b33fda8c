#pragma once
// What the records need of the network layer: sending one record to one
// player or to every player. The network layer supplies the 512-byte frame
// (padding, channels, acknowledgement); the records build the text.

#include <array>
#include <string>
#include <vector>

// Every record is this long on the wire; its text (header, fields and any raw
// bytes behind them) must leave room for the zero byte that follows it.
constexpr int kNetRecordSize = 512;
constexpr int kNetRecordTextLimit = kNetRecordSize - 1;
class CCmdSet;

// The header word that every record begins with.
constexpr const char* kNetRecordHeader = "_MERCAVO";

class INetService {
public:
    virtual ~INetService() = default;
    // record: at most kNetRecordTextLimit bytes, which may include raw bytes
    // after the text. player -1 sends to every player.
    virtual void SendRecord(int player, const std::string& record) = 0;
    // Queued sending with the channel marked busy until the acknowledgement:
    // to one participant, or to every participant but this program's own.
    // False when the record was not sent (refused, or the participant is
    // gone).
    virtual bool SendToPlayer(int player, const std::string& record) = 0;
    virtual bool SendToAll(const std::string& record) = 0;
    // Whether this program hosts the network game.
    virtual bool IsHost() const = 0;
    // A field that did not fit its width and was held at its limit (the
    // last guard behind the record builder's checks): logged as a send
    // error.
    virtual void ReportSendError(const std::string& what) = 0;

    // ---- the gathering of a network game, as the set-up dialogs and the
    // start buttons drive it (the network play fills them in; without it
    // they do nothing)
    // A client's entry to its host: company name (empty for an observer),
    // player name and colour (-1 for an observer).
    virtual void SendEntryData(const std::string& /*company*/, const std::string& /*player*/,
                               int /*colour*/) {}
    // Ends the session and closes every connection.
    virtual void CloseNetwork() {}
    // The steps after the session's end (the start-up again, or the
    // program's end) are taken once: true for the first claim since the
    // session opened. Code that ends the session takes them with the claim
    // alone; a box that is ending it meanwhile leaves them to it.
    virtual bool ClaimEndSteps() { return true; }
    // 0 new game before the start .. 5 game ending.
    virtual void SetSessionState(int /*state*/) {}
    // 1 while the session state is not 0.
    virtual int IsSessionStarted() { return 0; }
    // 1 while the participants gather: the lobby of a new or a resumed game
    // (session state 0 or 3), no game data being sent.
    virtual int IsGathering() { return 0; }
    // Connected participants of a role (1 players, 2 observers).
    virtual int CountNetPlayersByRole(int /*role*/) { return 0; }
    // The host drops the participants that have not completed their entry.
    virtual void DropUnconnectedPlayers() {}
    // The loaded game's data to the participants that joined it.
    virtual void TransmitDataToJoiners() {}
    // Participant entries to participants; -1, -1: every entry to everybody.
    virtual void SendParticipantEntry(int /*entry*/, int /*target*/) {}
    virtual void SendGameStartNotice(int /*code*/) {}

    // ---- the founding phase, as the host's founding window drives it
    // (the network play fills them in; without it they do nothing)
    // A company's seven weekly activities (200 04/001); company -1: this
    // seat's own schedule to the host.
    virtual void SendFoundingSchedule(int /*company*/, const std::array<int, 7>& /*codes*/) {}
    // The founding steps to every participant: the activities start
    // (04/002), a week starts (10/000), the end texts (12/000), the company
    // starts (12/003), pause and scroll (12/004).
    virtual void SendFoundingStart() {}
    virtual void SendFoundingWeekStart() {}
    virtual void SendFoundingEndTexts() {}
    virtual void SendFoundingStartCompany() {}
    virtual void SendFoundingPause() {}
    // A week's end (11/000): every company's funds and popularity in
    // company order, each within 0..999999.
    virtual void SendFoundingWeekEnd(const std::vector<int>& /*funds*/,
                                     const std::vector<int>& /*grades*/) {}
    // Candidate (list index) hired by the company: joined 0 by relation
    // (12/001), 1 by the pairing (12/002).
    virtual void SendFoundingResult(int /*candidate*/, int /*company*/, int /*joined*/) {}
    // Waits until every channel of every participant is free again; false
    // when the wait broke off.
    virtual bool WaitChannelsFree() { return true; }

    // ---- the players' orders (the network play fills them in; without it
    // they do nothing)
    // An order given at the host, kept in the queue of its own entry.
    virtual void StorePlayerCmdSet(const CCmdSet& /*order*/) {}
    // An order sent for the company: a client's to the host, the host's to
    // every participant.
    virtual void SendCmdSet(const CCmdSet& /*order*/, int /*company*/) {}
};
