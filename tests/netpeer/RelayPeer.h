#pragma once
// The hostile peer between a host and one client: it takes the client's
// twelve connections on its own ports and connects each onward to the
// host's port of the same channel. Records from the client go on as they
// came. The host's queued records are put back into their sending order
// and handed on, one at a time per channel, in an order of its own into
// which it adds hostile records once the game runs; the client's
// acknowledgements go back to the host for the host's records only. The
// last added frame breaks the client's stream.

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "model/ChannelState.h"
#include "model/NetRecordBytes.h"
#include "network/WireLayout.h"

class CHostileFrames;
class CQueuedSocket;

class CRelayPeer {
public:
    CRelayPeer(int listenBase, int targetBase);
    ~CRelayPeer();
    CRelayPeer(const CRelayPeer&) = delete;
    CRelayPeer& operator=(const CRelayPeer&) = delete;

    // Relays until the client has taken frames hostile frames and its
    // connection ended, for as long as the client keeps taking records: 0
    // then, 1 when the ports do not open, 2 when the game never ran, the
    // client took no record for kStallLimitMs, its stream closed before the
    // breaking frame or held after it (a line says which). The count of
    // records taken is noted every kProgressNoteMs while it grows.
    int Run(int frames, CHostileFrames& generator);
    // Relays without a record of its own and holds every record of the
    // host against the wire's layouts, in sending order, until the client
    // leaves: each deviation is printed as "wire deviation: ...", and the
    // records checked so far as "wire checked N records, D deviations"
    // after every kWatchReport records and at the end. 0 when none deviated,
    // 1 when one did, 2 when nothing passed for kWatchQuietMs.
    int Watch();

    // ---- from the sockets
    void OnAccept(int channel);
    void OnConnected(bool toHost, int channel);
    void OnBytes(bool fromHost, int channel, const char* data, int length);
    void OnClosed(bool fromHost, int channel);

private:
    class CRelaySocket;
    class CListener;
    // A record on its way to the client, and whose acknowledgement it
    // awaits: a host channel, kInjected, or kNoAck.
    struct SOutgoing {
        std::string bytes;
        int ackTo;
    };
    static constexpr int kInjected = -1;
    static constexpr int kNoAck = -2;
    static constexpr int kNothing = -3;

    void FromHost(int channel, const NetRecordBytes& record);
    void FromClient(int channel, const NetRecordBytes& record);
    // Queued records in sending order, as the client's ring would take them.
    void DrainHostOrder();
    void Sequence(const std::string& bytes, int ackTo);
    void Pump();
    void Send(bool toHost, int channel, const std::string& bytes);
    // A record the client acknowledged: its progress.
    void NoteTaken();
    // Waits on the loop until done, as long as the client takes records:
    // false once it took none for kStallLimitMs.
    bool WhileClientTakes(const std::function<bool()>& done);
    bool Idle() const;
    bool Inject(CHostileFrames& generator, int& injected, int frames);
    void Break(CHostileFrames& generator);
    bool ClientGone() const;
    bool OpenListeners();
    void CheckHostRecord(const NetRecordBytes& record);

    int m_listenBase, m_targetBase;
    std::array<std::unique_ptr<CListener>, kChannelCount> m_listeners;
    std::array<std::unique_ptr<CRelaySocket>, kChannelCount> m_client, m_host;
    std::array<std::string, kChannelCount> m_clientPartial, m_hostPartial, m_unsentToHost;
    // The host's queued records of each channel, in arrival order.
    std::array<std::deque<NetRecordBytes>, kChannelCount> m_hostQueued;
    int m_hostReadIndex = 0;
    // What goes to the client on each channel, and what is awaited there.
    std::array<std::deque<SOutgoing>, kChannelCount> m_toClient;
    std::array<int, kChannelCount> m_awaited;
    int m_sequenceChannel = 0;
    bool m_gameRuns = false;
    // From the host's opening of an input phase until every input is in:
    // the host answers at once then, so records the client answers are
    // added only meanwhile (in its month the host may compute for longer
    // than the client waits for an acknowledgement).
    bool m_inputOpen = false;
    int m_reported = 0;
    int m_taken = 0;
    std::chrono::steady_clock::time_point m_lastNote;
    bool m_clientClosed = false;
    bool m_watching = false;
    CWireLayout::SState m_layoutState;
    int m_checked = 0;
    int m_deviations = 0;
};
