// A client's side of the lobby: the login, the answer, the binding of its
// channels, the entry data and the participant list as the host sends it.

#include "model/NetLoginRecord.h"
#include "network/LobbyFrame.h"
#include "network/NetFrameService.h"
#include "network/NetLobby.h"
#include "platform/core/TextFormat.h"

// Fields go out in the order the host's LoginResult reads them: protocol, character check number,
// map check number, a reserved field, the observer flag and the password. If the record cannot be
// built, the error is reported and nothing is sent.
void CNetLobby::SendLogin() {
    SNetLogin login;
    login.protocol = kProtocol;
    login.characterCheck = m_lobbyFrame.CharacterCheck();
    login.mapCheck = m_lobbyFrame.MapCheck();
    // Filled with spaces to the exact reserved width, which the host reads back raw as the login
    // text.
    login.reserved = std::string(CNetLoginRecord::kReservedWidth, ' ');
    login.observer = m_lobbyFrame.IsObserving() ? 1 : 0;
    login.password = m_lobbyFrame.GetPassword();
    NetRecordBytes record;
    std::string error;
    if (!CNetLoginRecord::Build(kLobbyClass, login, record, &error)) {
        m_session.ReportSendError(error);
        return;
    }
    m_session.SendDirectToHost(CNetLobbyRecords::Text(record));
}

// Accepted and running answers both go on to OnLoginAccepted, and running also sets the hold. The
// number code gives this machine its player number, and hold-off clears the hold. Any other code
// is a refusal: if it has text, the text is printed and the client session ends; if not, it is
// ignored.
void CNetLobby::OnLoginAnswerRecord(const SNetIncoming& in) {
    using R = CNetLobbyRecords;
    switch (in.code) {
        case CNetLoginRecord::kAccepted:
            return OnLoginAccepted();
        case R::kRunningCode:
            m_session.SetHold(true);
            return OnLoginAccepted();
        case R::kNumberCode: {
            int number = -1;
            std::string failed;
            if (!R::ReadNumber(in.record, number, &failed) || number < 0)
                return Report(in, failed.empty() ? "player number" : failed);
            m_session.SetOwnPlayerNumber(number);
            return;
        }
        case R::kHoldOffCode:
            m_session.SetHold(false);
            return;
        default:
            break;
    }
    const std::string text = RefusalText(in.code);
    if (text.empty()) return;
    std::fprintf(stderr, "%s\n", text.c_str());
    // A game that has ended has nothing to come back to: the program ends
    // instead of asking for another game.
    m_session.EndClientSession(text, in.code == CNetLoginRecord::kEnded
                                         ? CNetSession::EClientEnd::ProgramEnds
                                         : CNetSession::EClientEnd::SetUp);
}

void CNetLobby::OnLoginAccepted() {
    m_session.KillConnectTimer();
    // The answer is acknowledged first: the host waits for that before it
    // lists the participants to us.
    m_session.Defer([this] {
        BindChannels();
        if (m_lobbyFrame.IsResuming()) {
            m_lobbyFrame.SessionDisplayOn();
            return;
        }
        m_lobbyFrame.OnLobbyChanged();
        m_lobbyFrame.ShowEntryDialog(false);
    });
}

// Channel 0 carries the login, so binding starts at channel 1. Each further channel sends a bind
// record carrying this machine's number, which the host matches to a record or a connection
// number. The first wait, build or send that fails ends the loop and leaves the later channels
// unbound.
void CNetLobby::BindChannels() {
    for (int channel = 1; channel < kChannelCount; ++channel) {
        int number = -1;
        const bool known = m_session.WaitUntil([&] {
            // The host takes its number from its own record; a client has none until the host's
            // number code arrives.
            number = m_session.IsHost() ? OwnRecordNumber() : m_session.GetOwnPlayerNumber();
            return number >= 0 ? 1 : 0;
        });
        if (!known) return;
        NetRecordBytes record;
        if (!CNetLobbyRecords::BuildNumber(CNetLobbyRecords::kBindCode, number, record)) return;
        if (!m_session.SendDirectToHostOn(channel, CNetLobbyRecords::Text(record))) return;
    }
}

void CNetLobby::SendEntryData(const std::string& name, const std::string& companyName,
                              int colour) {
    NetRecordBytes record;
    if (!CNetLobbyRecords::BuildEntryData(SNetEntryData{name, companyName, colour}, record)) {
        m_session.ReportSendError("200 01/001: entry data");
        return;
    }
    // The own name is kept only once the record is built, and before it is sent.
    m_lobbyFrame.SetOwnName(name);
    m_session.SendDirectToHost(CNetLobbyRecords::Text(record));
}

void CNetLobby::OnParticipantEntry(const SNetIncoming& in) {
    SNetParticipantEntry entry;
    std::string failed;
    if (!CNetLobbyRecords::ReadListEntry(in.record, entry, &failed)) return Report(in, failed);
    // Company and colour may be -1 for none; the state must lie between kConnecting and
    // kObserverAbsent.
    const bool valid = entry.player >= 0 && entry.company >= -1 && entry.colour >= -1 &&
                       entry.colour <= kColourLimit && entry.state >= CNetworkData::kConnecting &&
                       entry.state <= CNetworkData::kObserverAbsent;
    if (!valid) return Report(in, "entry fields");
    // An entry for an unknown number adds a record; a known one is overwritten field by field.
    int index = m_session.FindPeer(entry.player);
    if (index < 0) {
        CNetworkData added;
        added.playerNumber = entry.player;
        index = m_session.AddNetPlayer(added);
    }
    CNetworkData& peer = m_session.Peers()[index];
    peer.company = entry.company;
    peer.name = entry.name;
    peer.companyName = entry.companyName;
    peer.colour = entry.colour;
    peer.state = entry.state;
    peer.localFlag = entry.isYou ? 1 : 0;
    peer.personalCode = entry.code;
    if (entry.isYou) OnOwnEntry(entry);
    m_lobbyFrame.OnLobbyChanged();
}

// A personal code that differs from the stored password replaces it, so a later login sends that
// code as its password to take this participant back.
void CNetLobby::OnOwnEntry(const SNetParticipantEntry& entry) {
    m_lobbyFrame.SetOwnName(entry.name);
    if (!entry.code.empty() && entry.code != m_lobbyFrame.GetPassword()) {
        Log(FormatText("]Your password is %s.", entry.code.c_str()));
        m_lobbyFrame.SetPassword(entry.code);
    }
    const bool observer = entry.state == CNetworkData::kObserver ||
                          entry.state == CNetworkData::kObserverAbsent;
    if (observer) m_lobbyFrame.SetObserving(true);
    // An observer has no colour; its entry closes the dialog all the same.
    if ((entry.colour != -1 || observer) && m_frame.GetSessionState() == 0) {
        m_lobbyFrame.CloseEntryDialog();
        m_lobbyFrame.SessionDisplayOn();
    }
}

void CNetLobby::OnRemoved(const SNetIncoming& in) {
    int number = -1;
    std::string failed;
    if (!CNetLobbyRecords::ReadRemoved(in.record, number, &failed)) return Report(in, failed);
    m_session.RemoveNetPlayer(number, false);
    m_lobbyFrame.OnLobbyChanged();
}
