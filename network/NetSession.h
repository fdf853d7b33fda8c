#pragma once
// A network session: the host listens on twelve ports, every participant
// (the host's own program included) connects twelve channels to it, and
// 512-byte records go out either at once or queued, one per channel until
// that channel's acknowledgement. Queued records are handed on in sending
// order through a ring of twelve slots, whatever order the connections
// deliver them in; the dispatch passes each record to the handler of its
// class.
//
// Everything runs on the message loop. The session holds no process-wide
// state, so a host and clients can share one process and one loop.
//
// A peer whose stream is broken (a record without a known header word, a
// queued record for a ring slot that is still full, a record on a host
// socket of no participant) or whose channel stays unacknowledged for the
// acknowledgement time-out is dropped through the loss path.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/NetPorts.h"
#include "model/NetRecordBytes.h"
#include "model/services/NetService.h"
#include "model/NetTrace.h"
#include "model/NetworkData.h"
#include "network/SocketEvents.h"

class CAsyncSocket;
class CVSocket;
class CVClientSocket;
class CNetSessionWnd;
class INetFrameService;

// One received record as the dispatch hands it on.
struct SNetIncoming {
    const NetRecordBytes& record;
    int recordClass;
    int group;
    int code;
    CVClientSocket* socket;
    int channel;
    // The sending participant's player number on the host; -1 for records
    // from the host.
    int player;
    bool queued;
};

class CNetSession : public INetService, private ISocketEvents {
public:
    using RecordHandler = std::function<void(const SNetIncoming&)>;
    // Admission of an accepted connection: the player number of the
    // participant that gets it, or -1 to refuse it.
    using Admission = std::function<int(CVClientSocket& socket, int listeningIndex)>;
    // What a client shows when the host's connection closes.
    static constexpr const char* kServerLostText = "The connection with the server cut.";
    // What a client shows when no login answer came in time.
    static constexpr const char* kTimedOutText = "Connection refused.";
    // Makes the socket of a channel (tests give sockets with their own
    // sending).
    using SocketMaker = std::function<std::unique_ptr<CVClientSocket>(int channel, ISocketEvents&)>;

    static constexpr int kDefaultPortBase = kDefaultNetPortBase;
    static constexpr int kConnectTimeoutMs = 12000;
    // A peer that leaves a record unacknowledged this long (scaled by the
    // clock) while its connection stays open is lost: a frozen program
    // holds nobody up longer.
    static constexpr int kAckTimeoutMs = 60 * 1000;
    // However fast the clock runs, a healthy program gets this long (real
    // ms): one step of its own without reading (a game's start, a save)
    // takes seconds on a loaded machine.
    static constexpr int kAckTimeoutFloorMs = 30 * 1000;
    static constexpr int kRefusalLingerMs = 2000;
    // The longest real time a closing session waits for its queued bytes
    // to go out.
    static constexpr int kGracefulCloseMs = 2000;

    // The peer table is the caller's when given (the frame keeps it with
    // the saved game), else the session's own.
    explicit CNetSession(INetFrameService& frame, std::vector<CNetworkData>* peers = nullptr);
    ~CNetSession() override;
    CNetSession(const CNetSession&) = delete;
    CNetSession& operator=(const CNetSession&) = delete;

    // ---- set-up
    void SetHost(bool host) { m_host = host; }
    void SetHostAddress(const std::string& address) { m_hostAddress = address; }
    const std::string& GetHostAddress() const { return m_hostAddress; }
    void SetOwnPlayerNumber(int player) { m_ownPlayer = player; }
    int GetOwnPlayerNumber() const { return m_ownPlayer; }
    void SetAdmission(Admission admission) { m_admission = std::move(admission); }
    // Called once an admitted connection's socket is in its participant's
    // channel (the host tells a new connection its number then).
    void SetAdmitted(std::function<void(int player, int channel)> admitted) {
        m_admitted = std::move(admitted);
    }
    void SetSocketMaker(SocketMaker maker) { m_socketMaker = std::move(maker); }
    // Participants that may get nothing more (those that answered the
    // hand-over to the judgment): a send to one of them is refused.
    void SetSendRefusal(std::function<bool(int player)> refused) { m_sendRefused = std::move(refused); }
    void SetClassHandler(int recordClass, RecordHandler handler);
    // While set, records of classes 300 to 600 are acknowledged but not
    // acted on.
    void SetHold(bool hold) { m_hold = hold; }
    // The game's ports: base + 1 .. base + 12 (MERCAVO_PORT_BASE, else 1112).
    static int PortBase();
    // A time-out as it really lasts: scaled by the clock, but never shorter
    // than min(ms, 5 s), so that peers can still answer at time scale 0
    // (MERCAVO_TIMEOUT_FLOOR_MS raises the 5 s).
    static int64_t ScaledTimeout(int64_t ms);
    // The acknowledgement time-out as it really lasts.
    static int64_t AckTimeout();

    // ---- opening and closing
    // Opens the session (a host listens first); a failure is shown as
    // "Connection error", after which a host closes the program and a
    // client reports the network failure.
    bool OpenNetwork();
    bool ConnectChannels();
    void CloseNetwork() override;
    bool IsOpen() const { return !m_hostAddress.empty(); }
    void KillConnectTimer();

    // ---- the peer table
    std::vector<CNetworkData>& Peers() { return m_peers; }
    int FindPeer(int playerNumber) const;
    // The table index of the participant that owns a socket (and its channel).
    int FindPeerBySocket(const CVClientSocket* socket, int* channel = nullptr) const;
    int AddNetPlayer(const CNetworkData& peer);
    void RemoveNetPlayer(int playerNumber, bool deleteSockets);
    void MarkPlayerAbsent(int playerNumber);
    // How often a participant who stays in the table (absent, or at the
    // game's end) lost his connection in this session. A program that comes
    // back under his number is a new one, which never got what the old one
    // was asked: a wait begun before a loss does not wait for him, whether
    // or not he is back since.
    unsigned LossCount(int playerNumber) const;
    // Told of every such loss once it has been handled.
    void SetLossHandler(std::function<void(int player)> handler) {
        m_lossHandler = std::move(handler);
    }
    // A participant whose refusal is on its way: once everything queued on
    // its sockets is written, sending is shut down; the record goes with its
    // sockets when the peer closes or kRefusalLingerMs later. The number
    // stays taken until then, but nothing more is sent to him and no wait
    // waits for his channels.
    void RefusePeer(int playerNumber);
    bool IsRefused(int playerNumber) const { return m_refused.count(playerNumber) != 0; }
    // What a client comes back to once the box that ends its session is
    // answered.
    enum class EClientEnd {
        // The set-up page (a refused login, the connection time-out).
        SetUp,
        // Nothing: the program ends (the game it came to has ended).
        ProgramEnds,
        // The connection is cut (the host closed it, or refused it): the
        // frame's network input goes; before the game the set-up page comes
        // back, in a game the program ends.
        Cut,
    };
    // Ends this client's session with one box that says why. The session
    // closes and the set-up (or the program's end) follows only once the
    // box is answered. Whatever else ends the session while the box is
    // open (the host's closes, the time-out, a refusal record) is that same
    // end: it shows no second box, and records are no longer taken. Code
    // that closes the session under the box and takes the steps after the
    // end itself claims them (ClaimEndSteps); otherwise the box's answer
    // takes them.
    void EndClientSession(const std::string& text, EClientEnd end);
    // The steps after this session's end (the set-up again, or the
    // program's end) are taken once: true for the first claim since the
    // session opened, false for every later one.
    bool ClaimEndSteps() override;
    // A client whose host sent a game it cannot take leaves as when the
    // connection with the host is lost, once the record being handled is
    // done with. The host ignores it.
    void LeaveServer();
    // Closes one connection of a participant (a record it sent is refused
    // whole) and forgets the record when nothing else of it is connected.
    void DropConnection(CVClientSocket* socket, const std::string& reason);
    // Takes a socket out of one participant's channel and puts it into
    // another's (the channel binding); false when either is unknown.
    bool MoveChannelSocket(int targetPlayer, int sourcePlayer, int channel);
    // This program's own connection to the host.
    const CChannelState& ClientChannels() const { return m_client; }
    // Records refused by the sender and state checks.
    int RejectedCount() const { return m_rejected; }

    // ---- sending (records are texts of at most kNetRecordTextLimit bytes)
    bool SendRecordToHost(const std::string& record, bool markBusy);
    bool SendDirectToHost(const std::string& record);
    // An immediate record on one channel of this program's own connection,
    // once that channel is free; the channel is then busy.
    bool SendDirectToHostOn(int channel, const std::string& record);
    bool SendToPlayer(int playerNumber, const std::string& record, bool markBusy);
    bool SendDirectToPlayer(int playerNumber, const std::string& record);
    void BroadcastRecord(const std::string& record, bool markBusy, bool includeLocal);
    // Host: a line of the host's own (colour -1) to every other participant.
    void BroadcastHostLine(const std::string& text);
    // Logs a refused or held field as a "]Send error:" line.
    void ReportSendError(const std::string& what) override;
    // Logs a received record that was refused as a "]Receive error:" line.
    void ReportReceiveError(const std::string& what) { Log("]Receive error:" + what); }
    // A line of the network log, also on standard error (the readers of the
    // game's state report their refusals through it).
    void Log(const std::string& line);

    // Runs a task from the message loop once the record being handled has
    // been acknowledged and its socket's notification has ended, so that a
    // handler's further sends and waits do not hold that record's answer
    // back. A task deferred before CloseNetwork is dropped.
    void Defer(std::function<void()> task);
    void RunDeferred();

    // ---- waits: they dispatch messages, block at most 10 ms a step, and end
    // when their condition holds, the participant is gone, the session
    // closes or the program is closing. True when the condition holds.
    bool WaitPlayerChannelFree(int playerNumber);
    bool WaitClientChannelFree();
    bool WaitChannelsFree() override;
    // condition: 1 holds, -1 can no longer hold (the participant is gone), 0
    // not yet.
    bool WaitUntil(const std::function<int()>& condition);

    // ---- INetService
    void SendRecord(int player, const std::string& record) override;
    bool SendToPlayer(int player, const std::string& record) override;
    bool SendToAll(const std::string& record) override;
    bool IsHost() const override { return m_host; }

    // Bytes received on a channel of this program's own connection, as if
    // read from its socket (the receive path's fuzz target drives it).
    void ReceiveClientBytes(int channel, const char* data, int length);
    // Checks every busy channel against the acknowledgement time-out.
    // Time in which this program itself read nothing (a long step of its
    // own, or no processor under load) does not count against its peers:
    // their answers may be waiting unread in its sockets.
    void CheckAckTimeouts();
    // Without looking for this long, this program counts as stalled.
    static constexpr int64_t kOwnStallMs = 1000;
    // After its own stall, a peer has at least this long (real ms) before
    // its silence counts, so that what arrived meanwhile is read first.
    static constexpr int64_t kAfterStallGraceMs = 1000;
    void OnTimer(unsigned id);

private:
    // Marks a socket notification in progress: sockets closed meanwhile are
    // deleted only once the outermost one has ended.
    class CEventScope {
    public:
        explicit CEventScope(CNetSession& session) : m_session(session) { ++session.m_eventDepth; }
        ~CEventScope() { m_session.LeaveEvent(); }
        CEventScope(const CEventScope&) = delete;
        CEventScope& operator=(const CEventScope&) = delete;

    private:
        CNetSession& m_session;
    };

    // ISocketEvents
    void OnPeerAccept(int listeningIndex) override;
    void OnRecordReceive(CVClientSocket* socket, int channel) override;
    void OnChannelConnect(CVClientSocket* socket, int channel) override;
    void OnPeerClose(CVClientSocket* socket, int channel) override;
    void OnSocketSend(CVClientSocket* socket) override;
    void OnSendFailed(CVClientSocket* socket, int channel) override;

    // Where a socket's records are kept: a participant's channels, this
    // program's own, or nowhere (nullptr).
    CChannelState* StateOf(const CVClientSocket* socket, int* player, bool* fromHost);
    void ProcessReceived(CVClientSocket* socket, int channel, CChannelState* state);
    bool TakeRecord(CVClientSocket* socket, int channel, const NetRecordBytes& record);
    void DrainRing(CVClientSocket* socket);
    void DispatchRecord(const NetRecordBytes& record, CVClientSocket* socket, int channel);
    void SendAck(CVClientSocket* socket);
    void OnAck(CVClientSocket* socket, int channel);

    bool SendRawRecord(CVClientSocket* socket, const NetRecordBytes& record);
    bool FrameText(const std::string& text, NetRecordBytes& record);
    bool SendQueued(CChannelState& state, const NetRecordBytes& record, bool markBusy);
    // Nothing more is sent to this participant (refused, or handed over to
    // the judgment).
    bool IsBarred(int playerNumber) const;

    void DropPeer(CVClientSocket* socket, int channel, const std::string& reason);
    void LoseServer();
    void LosePeer(CVClientSocket* socket, int channel);
    void RemovePeerAt(int index, bool channelZero);
    // Sends what is queued on the socket (until the deadline), then shuts
    // the connection and closes it.
    void CloseSocketGracefully(CVClientSocket* socket,
                               std::chrono::steady_clock::time_point deadline);
    void RetireSocket(CVClientSocket* socket);
    void ForgetSocketsOf(CChannelState& state);
    std::unique_ptr<CVClientSocket> MakeSocket(int channel);
    void ShowClosingBox(const std::string& text);
    // What follows a client's end once its box is answered.
    void TakeEndSteps(EClientEnd end, int sessionState);

    ISocketEvents& Events() { return *this; }
    bool SetOptions(CAsyncSocket& socket, int bufferSize);
    void FailOpening();
    void StartTimer(unsigned id, int64_t realMs);
    // The connection time-out and the acknowledgement check stop.
    void StopTimeouts();
    void Trace(const char* direction, int player, int channel, const NetRecordBytes& record);
    int64_t NowMs() const;
    void LeaveEvent();
    void CheckRefused();
    void NoteLoss(int playerNumber);
    // Moves every busy channel's clock on by the time this program did not
    // look (see CheckAckTimeouts); true when it had stalled.
    bool CreditOwnStall(int64_t now, int64_t limit);

    INetFrameService& m_frame;
    bool m_host = false;
    std::string m_hostAddress;
    int m_ownPlayer = -1;
    bool m_hold = false;
    int m_rejected = 0;
    std::vector<CNetworkData> m_ownPeers;
    std::vector<CNetworkData>& m_peers;
    CChannelState m_client;
    std::vector<std::unique_ptr<CVSocket>> m_listeners;
    // Every channel socket of the session; closed ones wait here until no
    // handler of theirs can still be running.
    std::unordered_map<CVClientSocket*, std::unique_ptr<CVClientSocket>> m_sockets;
    std::vector<std::unique_ptr<CVClientSocket>> m_retired;
    int m_eventDepth = 0;
    // Bumped by CloseNetwork: a wait started before it ends.
    unsigned m_generation = 0;
    // When the acknowledgement time-outs were last looked at (real ms; 0:
    // never).
    int64_t m_lastAckCheck = 0;
    // The client's ring drain runs one record at a time.
    bool m_draining = false;
    // The box that ends this client's session is open (CClosingBoxScope).
    bool m_closingBox = false;
    // The steps after this session's end were claimed (ClaimEndSteps).
    bool m_endStepsClaimed = false;
    std::unordered_map<int, RecordHandler> m_handlers;
    Admission m_admission;
    std::function<void(int, int)> m_admitted;
    // Refused participants and when their records go at the latest (real ms).
    std::unordered_map<int, int64_t> m_refused;
    std::vector<std::pair<unsigned, std::function<void()>>> m_deferred;
    SocketMaker m_socketMaker;
    std::function<bool(int)> m_sendRefused;
    std::unordered_map<int, unsigned> m_losses;
    std::function<void(int)> m_lossHandler;
    std::unique_ptr<CNetSessionWnd> m_wnd;
    CNetTrace m_trace;
};
