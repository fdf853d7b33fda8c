#pragma once
// Feeds one arbitrary record of a class to the lobby's, the chat's or the
// session control's receiver, on a host or a client without connections:
// the first byte chooses the group (its value mod 20) and, with the
// second, the code, the rest is the
// payload behind the header. Each receiver checks every field before it
// applies anything; the table must stay consistent (unique player numbers,
// colours within the table) whatever arrives.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "fakes/FakeLobbyFrame.h"
#include "model/NetRecordBytes.h"
#include "network/NetLobby.h"
#include "network/NetSessionControl.h"
#include "network/ScreenSyncFrame.h"
#include "platform/core/TextFormat.h"

namespace lobbyfuzz {

class CQuietScreen : public IScreenSyncFrame {
public:
    void PlayMusic(int scene, int) override { Check(scene, 22); }
    void PlayEffect(int effect) override { Check(effect, 5); }
    void RefreshInfoPanels() override {}
    bool GetMapGrid(int& w, int& h) override {
        w = 16;
        h = 12;
        return true;
    }
    void RebuildMap() override {}
    void DrawMapCell(int x, int y, int) override {
        if (x < 0 || x >= 16 || y < 0 || y >= 12) std::abort();
    }
    void RefreshAreaButton(int area) override {
        if (area < -1 || area >= 3) std::abort();
    }
    void RefreshPanel() override {}
    int AreaCount() override { return 3; }
    int ShownArea() override { return 0; }
    void SelectArea(int area) override { Check(area, 3); }
    void RepaintMap() override {}
    void OnReadyFlagsChanged() override {}

private:
    static void Check(int value, int count) {
        if (value < 0 || value >= count) std::abort();
    }
};

inline NetRecordBytes MakeRecord(int recordClass, const uint8_t* data, size_t size, int& group,
                                 int& code) {
    group = size > 0 ? data[0] % 20 : 0;
    // The higher choices of the first byte reach the codes beyond 255.
    code = size > 1 ? (data[1] + 256 * (data[0] / 20)) % 1000 : 0;
    NetRecordBytes record{};
    const std::string header = FormatText("_MERCAVO%03d%02d%03d", recordClass, group, code);
    std::memcpy(record.data(), header.data(), header.size());
    const size_t payload = size > 2 ? std::min(size - 2, record.size() - header.size()) : 0;
    if (payload) std::memcpy(record.data() + header.size(), data + 2, payload);
    return record;
}

// The host's table: its own record, a participant logging in (state 0)
// and one logged in without entry data (state 3).
inline void FillHostTable(CNetSession& session) {
    const int states[] = {CNetworkData::kPlayer, CNetworkData::kConnecting,
                          CNetworkData::kPlayerAbsent};
    for (int i = 0; i < 3; ++i) {
        CNetworkData peer;
        peer.playerNumber = i;
        peer.state = states[i];
        peer.localFlag = i == 0 ? 1 : 0;
        peer.name = i == 0 ? "Host" : "";
        peer.colour = i == 0 ? 5 : -1;
        peer.personalCode = FormatText("1%05d", i);
        session.AddNetPlayer(peer);
    }
}

inline void CheckTable(CNetSession& session) {
    std::set<int> numbers;
    for (const CNetworkData& peer : session.Peers()) {
        if (!numbers.insert(peer.playerNumber).second) std::abort();
        if (peer.colour < -1 || peer.colour > CNetLobby::kColourLimit) std::abort();
        if (peer.name.size() > 24 || peer.companyName.size() > 24) std::abort();
        if (peer.state < 0 || peer.state > 4) std::abort();
    }
}

// host: the record comes from player `sender` of the host's table.
inline int RunLobbyFuzz(int recordClass, bool host, int sender, const uint8_t* data,
                        size_t size) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CLobbyTestFrame frame;
    CNetSession session(frame);
    session.SetHost(host);
    CNetLobby lobby(session, frame, frame);
    CQuietScreen screen;
    CNetSessionControl control(session, screen);
    if (host) FillHostTable(session);
    int group = 0, code = 0;
    const NetRecordBytes record = MakeRecord(recordClass, data, size, group, code);
    const SNetIncoming in{record, recordClass, group, code, nullptr, 0, host ? sender : -1, true};
    switch (recordClass) {
        case 0:
            control.OnSessionRecord(in);
            break;
        case 100:
            lobby.OnChatRecord(in);
            break;
        case 200:
            lobby.OnLobbyRecord(in);
            break;
        default:
            control.OnScreenSyncRecord(in);
            break;
    }
    CheckTable(session);
    return 0;
}

}  // namespace lobbyfuzz
