// The network tests' second program. Modes:
//   client COUNT   joins the host on 127.0.0.1 (MERCAVO_PORT_BASE), sends
//                  COUNT queued records of class 400 numbered 0.. and
//                  expects COUNT from the host in the same order; exits 0
//                  once both sides' records are all acknowledged and in
//                  order, 1 otherwise, 2 when no record went either way
//                  for a minute.
//   stay           joins the host and stays until it is killed.
//   hostile FRAMES [state]
//                  speaks the wire itself: sends FRAMES hostile frames to
//                  the host, connecting again whenever it is dropped; exits
//                  0 when all are sent, 2 on time-out. With "state" the
//                  frames are state records only (class 300 and the
//                  broken-building report).
//   player FRAMES NAME
//                  logs in to a game program's lobby as a player named
//                  NAME (company "NAME Holdings") with the check numbers of
//                  the data files in MERCAVO_HOME, answers as a player, and
//                  once the first input phase is open sends FRAMES hostile
//                  records of a running game, the last breaking its stream;
//                  exits 0 once the host dropped it.
//   proxy LISTEN_BASE TARGET_BASE FRAMES
//                  stands between a client (on ports LISTEN_BASE + 1..12)
//                  and the host (TARGET_BASE + 1..12) and adds FRAMES
//                  hostile records to the host's stream once the game runs,
//                  the last breaking it; exits 0 once the client left.
//   watch LISTEN_BASE TARGET_BASE
//                  stands between a client and the host as proxy does,
//                  adds nothing, and holds every record of the host against
//                  the wire's layouts (see CRelayPeer::Watch).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "HostileFrames.h"
#include "PlayingPeer.h"
#include "RelayPeer.h"
#include "fakes/AwaitDispatching.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "network/NetFrameService.h"
#include "network/NetSession.h"
#include "network/WirePeer.h"
#include "platform/ui/MessageLoop.h"

namespace {

constexpr int kActionClass = 400;
constexpr int kTimeLimitMs = 120000;
// The longest a client may exchange no record while records wait: thousands
// take longer on a slow machine, but none of them this long.
constexpr int kStallLimitMs = 60000;

class CToolFrame : public INetFrameService {
public:
    void AddLogLine(const std::string&) override {}
    void StepTransferIndicator(int) override {}
    bool IsCloseRequested() override { return false; }
    int GetSessionState() override { return 0; }
    void ShowMessageBox(const std::string& text) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
    }
    void PostNetworkFailure() override { failed = true; }
    void CloseProgram(bool) override { failed = true; }
    void OnAllChannelsConnected() override { connected = true; }
    void OnServerLost() override { failed = true; }
    void ReleaseCompany(int) override {}
    void OnParticipantRemoved(int, bool) override {}
    void OnParticipantAbsent(int, bool) override {}
    void OnJoinerLost(int) override {}

    bool connected = false;
    bool failed = false;
};

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kTimeLimitMs) {
    return CMessageLoop::WaitDispatching(timeoutMs, condition);
}

int RunClient(int count, bool stay) {
    CToolFrame frame;
    CNetSession session(frame);
    session.SetHostAddress("127.0.0.1");
    int received = 0;
    bool inOrder = true;
    session.SetClassHandler(kActionClass, [&](const SNetIncoming& in) {
        CNetRecordReader reader(in.record);
        int number = -1;
        if (!reader.ReadInt(6, number, "number") || number != received) inOrder = false;
        ++received;
    });
    if (!session.OpenNetwork()) return 1;
    if (!WaitFor([&] { return frame.connected || frame.failed; }) || frame.failed) return 2;
    session.KillConnectTimer();
    if (stay) {
        std::printf("connected\n");
        std::fflush(stdout);
        WaitFor([] { return false; }, 24 * 3600 * 1000);
        return 0;
    }
    for (int number = 0; number < count; ++number) {
        const std::string record = CNetRecordBuilder(kActionClass, 0, 100).Int(number, 6).Text();
        if (!session.SendRecordToHost(record, true)) return 1;
    }
    // Each record received, and each of its own the host took, is progress.
    auto freeChannels = [&] {
        const auto& flags = session.ClientChannels().freeFlags;
        return static_cast<int>(std::count(flags.begin(), flags.end(), 1));
    };
    const bool done = AwaitProgressDispatching(
        [&] { return frame.failed || (received == count && freeChannels() == kChannelCount); },
        [&] { return std::make_pair(received, freeChannels()); }, kStallLimitMs);
    if (!done) {
        std::fprintf(stderr, "client: no progress for %d s, %d of %d received\n",
                     kStallLimitMs / 1000, received, count);
        return 2;
    }
    std::printf("client received %d, %s\n", received, inOrder ? "in order" : "out of order");
    return !frame.failed && inOrder && received == count ? 0 : 1;
}

int RunHostile(int frames, CHostileFrames::EKinds kinds) {
    CHostileFrames generator(12345, kinds);
    int sent = 0;
    int connections = 0;
    const int base = CNetSession::PortBase();
    while (sent < frames) {
        CWirePeer peer;
        ++connections;
        if (!peer.Connect("127.0.0.1", base)) return 1;
        if (!WaitFor([&] { return peer.AllConnected() || peer.AnyClosed(); }, 20000)) return 2;
        int next = 0;
        while (sent < frames && !peer.AnyClosed()) {
            const SHostileFrame frame = generator.Next();
            ++sent;
            if (frame.how == SHostileFrame::EHow::CutAndClose) {
                peer.SendBytes(next, frame.bytes);
                break;
            }
            if (frame.how == SHostileFrame::EHow::TwiceOutOfTurn) {
                const int channel = (next + 1) % kChannelCount;
                peer.SendBytes(channel, frame.bytes);
                peer.SendBytes(channel, frame.bytes);
            } else {
                peer.SendBytes(next, frame.bytes);
                if (frame.bytes[0] == '+') next = (next + 1) % kChannelCount;
            }
            // Let the host answer now and then, so that its drops are seen.
            CMessageLoop::WaitDispatching(frame.drops ? 20 : 0, [&] { return peer.AnyClosed(); });
            if (frame.drops) WaitFor([&] { return peer.AnyClosed(); }, 2000);
        }
        peer.CloseAll();
    }
    std::printf("hostile sent %d frames over %d connections\n", sent, connections);
    return 0;
}

// The check number a data file ends with (little-endian), as the data tool
// writes it; 0 when the file is missing.
int TrailingCheck(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 4) return 0;
    file.seekg(-4, std::ios::end);
    unsigned char bytes[4] = {};
    file.read(reinterpret_cast<char*>(bytes), 4);
    return static_cast<int>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                            static_cast<uint32_t>(bytes[2]) << 16 |
                            static_cast<uint32_t>(bytes[3]) << 24);
}

int RunPlayer(int frames, const std::string& name) {
    const char* home = std::getenv("MERCAVO_HOME");
    const std::string folder = home ? std::string(home) + "/" : std::string();
    CPlayingPeer::SEntry entry;
    entry.name = name;
    entry.company = name + " Holdings";
    entry.colour = 12;
    entry.characterCheck = TrailingCheck(folder + "ORIGINAL.MQP");
    entry.mapCheck = TrailingCheck(folder + "ORIGINAL.MQM");
    CHostileFrames generator(4242, CHostileFrames::EKinds::GameToHost);
    CPlayingPeer peer(entry);
    return peer.Run(frames, generator);
}

int RunProxy(int listenBase, int targetBase, int frames) {
    CHostileFrames generator(2424, CHostileFrames::EKinds::GameToClient);
    CRelayPeer relay(listenBase, targetBase);
    return relay.Run(frames, generator);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "client") return RunClient(count, false);
    if (mode == "stay") return RunClient(0, true);
    if (mode == "hostile") {
        const bool state = argc > 3 && std::string(argv[3]) == "state";
        return RunHostile(
            count, state ? CHostileFrames::EKinds::StateTransfer : CHostileFrames::EKinds::All);
    }
    if (mode == "player" && argc > 3) return RunPlayer(count, argv[3]);
    if (mode == "proxy" && argc > 4) return RunProxy(count, std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "watch" && argc > 3) return CRelayPeer(count, std::atoi(argv[3])).Watch();
    std::fprintf(stderr,
                 "usage: %s client COUNT | stay | hostile FRAMES [state] | player FRAMES NAME | "
                 "proxy LISTEN_BASE TARGET_BASE FRAMES | watch LISTEN_BASE TARGET_BASE\n",
                 argv[0]);
    return 64;
}
