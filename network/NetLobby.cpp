// The lobby's dispatch, the chat and what host and client share.

#include "network/NetLobby.h"

#include <chrono>
#include <cstdio>

#include "model/NetSessionRecords.h"
#include "network/LobbyFrame.h"
#include "network/NetFrameService.h"
#include "platform/core/TextFormat.h"

CNetLobby::CNetLobby(CNetSession& session, INetFrameService& frame, ILobbyFrame& lobbyFrame)
    : m_session(session),
      m_frame(frame),
      m_lobbyFrame(lobbyFrame),
      m_random(static_cast<unsigned>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
    // The handlers capture this, so the lobby must outlive the session's use of them.
    m_session.SetClassHandler(kLobbyClass, [this](const SNetIncoming& in) { OnLobbyRecord(in); });
    m_session.SetClassHandler(kChatClass, [this](const SNetIncoming& in) { OnChatRecord(in); });
    m_session.SetAdmission(
        [this](CVClientSocket& socket, int listeningIndex) { return Admit(socket, listeningIndex); });
    m_session.SetAdmitted([this](int player, int channel) { OnAdmitted(player, channel); });
}

std::string CNetLobby::RefusalText(int code) {
    // Only codes 2 to 9 have a text; a client shows nothing for any other code.
    switch (code) {
        case 2: return "Inconsistent server and version.";
        case 3: return "Inconsistent character data file(ORIGINAL.MQP) and server.";
        case 4: return "Inconsistent map data file(ORIGINAL.MQM) and server.";
        case 5: return "The game has already ended.";
        case 6: return " Game already in session.";
        case 7: return "New participant acceptance closed.";
        case 8: return "New observer acceptance closed.";
        case 9: return "Incorrect password.";
        default: return "";
    }
}

void CNetLobby::Log(const std::string& line) {
    // Each line goes to standard error and to the frame's log.
    std::fprintf(stderr, "%s\n", line.c_str());
    m_frame.AddLogLine(line);
}

void CNetLobby::Report(const SNetIncoming& in, const std::string& failed) {
    Log(FormatText("]Receive error:%03d %02d/%03d from player %d: %s", in.recordClass, in.group,
                   in.code, in.player, failed.c_str()));
}

std::string CNetLobby::PeerName(int player) const {
    const int index = m_session.FindPeer(player);
    return index < 0 ? std::string() : m_session.Peers()[index].name;
}

int CNetLobby::OwnRecordNumber() const {
    for (const CNetworkData& peer : m_session.Peers()) {
        if (peer.localFlag) return peer.playerNumber;
    }
    return -1;
}

int CNetLobby::CountByState(int state) const {
    int count = 0;
    for (const CNetworkData& peer : m_session.Peers()) count += peer.state == state ? 1 : 0;
    return count;
}

void CNetLobby::OnLobbyRecord(const SNetIncoming& in) {
    using R = CNetLobbyRecords;
    const bool host = m_session.IsHost();
    // On the host, records of its own connection come from itself.
    const bool fromPeer = host && in.player >= 0;
    // Each group takes a given code from a given direction. A participant's record that matches
    // none falls to the end and is reported; one from the host is dropped without a report.
    switch (in.group) {
        case R::kLoginGroup:
            if (fromPeer && in.code == 0) return CheckLogin(in);
            if (fromPeer && in.code == R::kBindCode) return OnChannelBinding(in);
            if (!fromPeer && !host) return OnLoginAnswerRecord(in);
            break;
        case R::kEntryGroup:
            if (fromPeer && in.code == R::kEntryDataCode) return OnEntryData(in);
            if (!fromPeer && !host && in.code == R::kListEntryCode) return OnParticipantEntry(in);
            if (!fromPeer && !host && in.code == R::kColourTakenCode) {
                m_lobbyFrame.Beep();
                m_lobbyFrame.ShowEntryDialog(true);
                return;
            }
            break;
        case R::kRemovedGroup:
            if (!fromPeer && !host) return OnRemoved(in);
            break;
        default:
            // The set-up, founding and start records have receivers of their
            // own.
            if (m_later) m_later(in);
            return;
    }
    if (fromPeer) Report(in, "not a record for the host");
}

// ---- chat

void CNetLobby::SendChat(const std::vector<int>& recipients, const std::string& text) {
    NetRecordBytes record;
    // A line too long for the record is reported as a send error and not sent.
    if (!CNetSessionRecords::BuildChatRelay(SNetChatLine{recipients, text}, record)) {
        m_session.ReportSendError("100 00: chat line does not fit");
        return;
    }
    // Chat always goes through the host, which colours and relays it.
    m_session.SendRecordToHost(CNetLobbyRecords::Text(record), false);
}

void CNetLobby::SendHostMessage(const std::string& text) {
    m_session.BroadcastHostLine(text);
    m_lobbyFrame.AddChatLine(text, -1);
}

void CNetLobby::OnChatRecord(const SNetIncoming& in) {
    if (in.group == CNetSessionRecords::kChatShowGroup) {
        int colour = -1;
        std::string text, failed;
        if (!CNetSessionRecords::ReadChatShow(in.record, colour, text, &failed))
            return Report(in, failed);
        // A colour outside the table shows in the default one.
        if (colour < -1 || colour > kColourLimit) colour = -1;
        m_lobbyFrame.AddChatLine(text, colour);
        return;
    }
    if (in.group == CNetSessionRecords::kChatRelayGroup) RelayChat(in);
}

void CNetLobby::RelayChat(const SNetIncoming& in) {
    const bool host = m_session.IsHost();
    // On a client a relay record is logged as the wrong type, then still read and shown.
    if (!host) Log("]Receive error:Message type is wrong");
    SNetChatLine line;
    std::string failed;
    if (!CNetSessionRecords::ReadChatRelay(in.record, in.code, line, &failed))
        return Report(in, failed);
    if (!host) {
        // Shown all the same, in the default colour.
        m_lobbyFrame.AddChatLine(line.text, -1);
        return;
    }
    const int sender = m_session.FindPeer(in.player);
    // The host shows the line in the sender's colour, or in the default colour when the sender is
    // not found.
    const int colour = sender < 0 ? -1 : m_session.Peers()[sender].colour;
    NetRecordBytes record;
    // If the show record cannot be built, the line is dropped without a report.
    if (!CNetSessionRecords::BuildChatShow(colour, line.text, record)) return;
    const std::string text = CNetLobbyRecords::Text(record);
    // An empty recipient list means every participant.
    if (line.recipients.empty()) {
        m_session.BroadcastRecord(text, true, true);
        return;
    }
    // Recipients that no longer exist are skipped by the sender.
    for (int recipient : line.recipients) m_session.SendToPlayer(recipient, text, true);
}
