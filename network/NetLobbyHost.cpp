// The host's side of the lobby: admission, the login check, the channel
// binding, the entry data and the participant list.

#include <algorithm>
#include <set>

#include "model/NetLoginRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "network/LobbyFrame.h"
#include "network/NetFrameService.h"
#include "network/NetLobby.h"
#include "network/VClientSocket.h"
#include "platform/core/TextFormat.h"

namespace {

// Group of the notice that OnParticipantReturned sends to a returning participant; its one field
// is 1 while the session state is 4 and 0 otherwise.
constexpr int kReturnGroup = 14;

// Only kPlayer and kObserver count; the absent states and kConnecting do not.
bool IsPresent(int state) {
    return state == CNetworkData::kPlayer || state == CNetworkData::kObserver;
}

}  // namespace

// ---- admission

bool CNetLobby::IsOwnConnection(CVClientSocket& socket) const {
    // A connection is the host's own when its remote address and port equal the local address and
    // port of one of the host's client channel sockets. If the peer name cannot be read, it is
    // not.
    std::string peerAddress;
    UINT peerPort = 0;
    if (!socket.GetPeerName(peerAddress, peerPort)) return false;
    for (CVClientSocket* own : m_session.ClientChannels().sockets) {
        std::string address;
        UINT port = 0;
        if (own && own->GetSockName(address, port) && port == peerPort && address == peerAddress)
            return true;
    }
    return false;
}

// Returns the player number given to the new connection, or -1 to refuse it. Seats counts player
// and observer seats together, and records in state 0 are left out of present. With three player
// seats, one observer seat and five records, one of them in state 0, present is 4, and state 0
// refuses the connection.
int CNetLobby::Admit(CVClientSocket& socket, int listeningIndex) {
    const int sessionState = m_frame.GetSessionState();
    if (IsOwnConnection(socket))
        return sessionState == 0 || sessionState == 3 ? AdmitOwn(listeningIndex) : -1;
    const int seats = m_lobbyFrame.PlayerSeats() + m_lobbyFrame.ObserverSeats();
    const int present = static_cast<int>(m_session.Peers().size()) - CountByState(0);
    switch (sessionState) {
        case 0:
            return present < seats ? AddTemporaryRecord() : -1;
        case 3:
            return AddTemporaryRecord();
        case 4:
            // In state 4 a stranger is heard only while some player is away and could be taken
            // back.
            return CountByState(CNetworkData::kPlayerAbsent) > 0 ? AddTemporaryRecord() : -1;
        case kEndedSessionState:
            // Heard, so that whoever comes back learns that the game is over.
            return AddTemporaryRecord();
        default:
            return -1;
    }
}

// An existing local record is reused. Otherwise the host gets a new record under the lowest free
// number; it is bound from the start because it binds no channels, and its personal code becomes
// its password.
int CNetLobby::AdmitOwn(int) {
    std::vector<CNetworkData>& peers = m_session.Peers();
    auto own = std::find_if(peers.begin(), peers.end(),
                            [](const CNetworkData& peer) { return peer.localFlag != 0; });
    if (own != peers.end()) {
        // The host's own rejoin of a resumed game.
        if (own->state >= CNetworkData::kPlayerAbsent) {
            // Subtracting 2 turns the absent state back into the present one, as
            // OnParticipantReturned does for others.
            own->state -= 2;
            m_lobbyFrame.SetPassword(own->personalCode);
            m_lobbyFrame.SessionDisplayOn();
            m_lobbyFrame.OnLobbyChanged();
        }
        return own->playerNumber;
    }
    const int number = LowestFreeNumber();
    if (number < 0) return -1;
    const SNetParticipantEntry entry = m_lobbyFrame.HostEntry();
    CNetworkData record;
    record.playerNumber = number;
    record.name = CNetRecordBuilder::CutText(entry.name, CNetLobbyRecords::kNameLimit);
    record.localFlag = 1;
    record.personalCode = NewPersonalCode(number);
    if (m_lobbyFrame.IsObserving()) {
        record.state = CNetworkData::kObserver;
    } else {
        record.companyName =
            CNetRecordBuilder::CutText(entry.companyName, CNetLobbyRecords::kNameLimit);
        record.company = entry.company;
        record.colour = entry.colour;
        record.state = CNetworkData::kPlayer;
    }
    record.boundFlag = 1;
    m_session.AddNetPlayer(record);
    m_lobbyFrame.SetPassword(record.personalCode);
    m_lobbyFrame.SetOwnName(record.name);
    m_lobbyFrame.SessionDisplayOn();
    m_lobbyFrame.OnLobbyChanged();
    return number;
}

// Returns the smallest number from 0 to kPlayerNumberLimit that no record uses as player or
// connection number, or -1 when all are used. With records 0 and 2, the latter carrying connection
// number 1, it returns 3.
int CNetLobby::LowestFreeNumber() const {
    // A participant taken over by his code keeps the number of the
    // connection he logged in with: his channels bind under it.
    std::set<int> used;
    for (const CNetworkData& peer : m_session.Peers()) {
        used.insert(peer.playerNumber);
        if (peer.connectionNumber >= 0) used.insert(peer.connectionNumber);
    }
    for (int number = 0; number <= kPlayerNumberLimit; ++number) {
        if (!used.count(number)) return number;
    }
    return -1;
}

std::string CNetLobby::NewPersonalCode(int playerNumber) {
    // A code is two random digits followed by the player number modulo 10000 in four digits:
    // player 7 with a draw of 42 gives 420007. A code that any record already holds is drawn
    // again.
    std::uniform_int_distribution<int> digits(0, 99);
    for (;;) {
        const std::string code = FormatText("%02d%04d", digits(m_random), playerNumber % 10000);
        const auto& peers = m_session.Peers();
        const bool taken = std::any_of(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
            return peer.personalCode == code;
        });
        if (!taken) return code;
    }
}

// The placeholder stays in kConnecting until its login is checked, and it has a number and code of
// its own. Returns -1 when no number is free.
int CNetLobby::AddTemporaryRecord() {
    const int number = LowestFreeNumber();
    if (number < 0) return -1;
    CNetworkData record;
    record.playerNumber = number;
    record.state = CNetworkData::kConnecting;
    record.personalCode = NewPersonalCode(number);
    m_session.AddNetPlayer(record);
    return number;
}

void CNetLobby::OnAdmitted(int player, int channel) {
    const int index = m_session.FindPeer(player);
    // Only channel 0 of a connecting, non-local record is told its number; the client binds its
    // other channels under it.
    if (channel != 0 || index < 0 || m_session.Peers()[index].localFlag) return;
    if (m_session.Peers()[index].state != CNetworkData::kConnecting) return;
    NetRecordBytes record;
    if (CNetLobbyRecords::BuildNumber(CNetLobbyRecords::kNumberCode, player, record))
        m_session.SendDirectToPlayer(player, CNetLobbyRecords::Text(record));
}

// ---- the login

void CNetLobby::CheckLogin(const SNetIncoming& in) {
    // A login is heard only on channel 0 and only from a record still in kConnecting; anything
    // else drops the socket.
    const int index = m_session.FindPeer(in.player);
    if (in.channel != 0 || index < 0 || m_session.Peers()[index].state != CNetworkData::kConnecting) {
        Report(in, "a login on a channel that cannot log in");
        m_session.DropConnection(in.socket, "]Receive error:Broken stream on channel " +
                                                std::to_string(in.channel) + ".");
        return;
    }
    int owner = in.player;
    bool takenOver = false, observer = false;
    std::string loginText;
    const int result = LoginResult(in, owner, takenOver, observer, loginText);
    NetRecordBytes answer;
    if (CNetLoginRecord::BuildAnswer(kLobbyClass, result, answer))
        m_session.SendDirectToPlayer(owner, CNetLobbyRecords::Text(answer));
    // Looked up again under owner, because after a takeover the earlier index belongs to the
    // connecting record.
    const int now = m_session.FindPeer(owner);
    if (now < 0) return;
    if (result != CNetLoginRecord::kAccepted && result != CNetLobbyRecords::kRunningCode) {
        m_session.RefusePeer(owner);
        return;
    }
    CNetworkData& record = m_session.Peers()[now];
    record.loginText = loginText;
    // A newcomer waits in an absent state until its entry data makes it present; a record taken
    // over keeps its state.
    if (!takenOver)
        record.state = observer ? CNetworkData::kObserverAbsent : CNetworkData::kPlayerAbsent;
    m_lobbyFrame.OnLobbyChanged();
    // A participant taken back by his code is still away until his channels
    // are bound: his return is counted then.
    if (!takenOver) ShowParticipantCounts();
}

// Checks run in order: protocol, character and map check numbers, the rest of the record, then the
// session state. In a new game in state 0 the seat counts decide: with four player seats held by
// three players and one absent, 3 + 1 + 1 > 4 answers kPlayersClosed. States 3 and 4 admit only a
// takeover by password, and any other state answers kStarted.
int CNetLobby::LoginResult(const SNetIncoming& in, int& owner, bool& takenOver, bool& observer,
                           std::string& loginText) {
    CNetRecordReader reader(in.record);
    int protocol = 0, characters = 0, map = 0;
    // Each check fails with its own code, in this order, also when its
    // field is not a number at all.
    if (!reader.ReadInt(4, protocol, "protocol") || protocol != kProtocol) {
        if (!reader.Ok()) Report(in, reader.FailedField());
        return CNetLoginRecord::kBadProtocol;
    }
    if (!reader.ReadInt(8, characters, "character data check number") ||
        characters != m_lobbyFrame.CharacterCheck()) {
        if (!reader.Ok()) Report(in, reader.FailedField());
        return CNetLoginRecord::kBadCharacters;
    }
    if (!reader.ReadInt(8, map, "map data check number") || map != m_lobbyFrame.MapCheck()) {
        if (!reader.Ok()) Report(in, reader.FailedField());
        return CNetLoginRecord::kBadMap;
    }
    // Neither result is checked here; only reader.Ok() below is.
    reader.ReadRaw(CNetLoginRecord::kReservedWidth, loginText, "reserved field");
    int observerFlag = 0;
    reader.ReadInt(1, observerFlag, "observer flag");
    if (!reader.Ok()) {
        // A login that breaks off speaks another protocol.
        Report(in, reader.FailedField());
        return CNetLoginRecord::kBadProtocol;
    }
    const int sessionState = m_frame.GetSessionState();
    if (sessionState == kEndedSessionState) return CNetLoginRecord::kEnded;
    if (!m_lobbyFrame.IsLoadedGame() && sessionState == 0) {
        observer = observerFlag == 1;
        if (observer)
            return CountByState(CNetworkData::kObserver) + CountByState(CNetworkData::kObserverAbsent) +
                               1 > m_lobbyFrame.ObserverSeats()
                       ? CNetLoginRecord::kObserversClosed
                       : CNetLoginRecord::kAccepted;
        return CountByState(CNetworkData::kPlayer) + CountByState(CNetworkData::kPlayerAbsent) + 1 >
                       m_lobbyFrame.PlayerSeats()
                   ? CNetLoginRecord::kPlayersClosed
                   : CNetLoginRecord::kAccepted;
    }
    if (sessionState == 3 || sessionState == 4) {
        std::string password;
        if (!reader.ReadTrailingText(password, "password")) {
            Report(in, reader.FailedField());
            return CNetLoginRecord::kBadPassword;
        }
        // The password is cut to kPasswordLimit before it is compared.
        if (password.size() > static_cast<size_t>(CNetLoginRecord::kPasswordLimit))
            password.resize(CNetLoginRecord::kPasswordLimit);
        const int result = TakeOver(in, password, owner);
        if (result != CNetLoginRecord::kAccepted) return result;
        takenOver = true;
        // In state 4 the running code makes the client set its hold.
        return sessionState == 4 ? static_cast<int>(CNetLobbyRecords::kRunningCode)
                                 : static_cast<int>(CNetLoginRecord::kAccepted);
    }
    return CNetLoginRecord::kStarted;
}

// Takes over the non-connecting record whose personal code equals the password. An empty password
// matches nothing, and a record that already has a socket on channel 0 is refused. The login's
// socket moves to that record, which keeps the connecting number as its connection number, so
// LowestFreeNumber leaves that number in use and the channel bindings find the record.
int CNetLobby::TakeOver(const SNetIncoming& in, const std::string& password, int& owner) {
    const auto& peers = m_session.Peers();
    auto found = std::find_if(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
        return !password.empty() && peer.personalCode == password &&
               peer.state != CNetworkData::kConnecting;
    });
    if (found == peers.end() || found->channels.HasSocket(0)) return CNetLoginRecord::kBadPassword;
    const int target = found->playerNumber;
    if (!m_session.MoveChannelSocket(target, in.player, in.channel))
        return CNetLoginRecord::kBadPassword;
    CNetworkData& record = m_session.Peers()[m_session.FindPeer(target)];
    record.connectionNumber = in.player;
    record.channels.freeFlags.fill(1);
    owner = target;
    return CNetLoginRecord::kAccepted;
}

// ---- the channel binding

void CNetLobby::OnChannelBinding(const SNetIncoming& in) {
    // A bind record's number is taken first as a player number, then as the connection number that
    // a takeover left on a record.
    int number = -1;
    std::string failed;
    if (!CNetLobbyRecords::ReadNumber(in.record, number, &failed)) {
        Report(in, failed);
        return m_session.DropConnection(in.socket, "]Receive error:Broken stream on channel " +
                                                       std::to_string(in.channel) + ".");
    }
    auto& peers = m_session.Peers();
    int target = m_session.FindPeer(number);
    if (target < 0) {
        auto it = std::find_if(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
            return peer.connectionNumber == number;
        });
        if (it != peers.end()) target = static_cast<int>(it - peers.begin());
    }
    // Only a logged-in participant's free channel can be bound, by its own
    // connection: an unknown number or a taken channel closes the socket.
    const bool bindable = target >= 0 && peers[target].state != CNetworkData::kConnecting &&
                          (!peers[target].channels.HasSocket(in.channel) ||
                           peers[target].channels.sockets[in.channel] == in.socket);
    if (!bindable) {
        Report(in, FormatText("binding to player %d", number));
        return m_session.DropConnection(in.socket, "]Receive error:Broken stream on channel " +
                                                       std::to_string(in.channel) + ".");
    }
    const int targetPlayer = peers[target].playerNumber;
    // When the socket is already on the target's channel there is nothing to move; otherwise it
    // moves there from the connection's own record.
    if (peers[target].channels.sockets[in.channel] != in.socket)
        m_session.MoveChannelSocket(targetPlayer, in.player, in.channel);
    const int now = m_session.FindPeer(targetPlayer);
    // The host's own record and a record still short of a socket stop here; only the binding that
    // completes the set goes on.
    if (now < 0 || peers[now].localFlag || !peers[now].channels.HasAllSockets()) return;
    // The list goes out once this binding is acknowledged.
    m_session.Defer([this, targetPlayer] { OnAllChannelsBound(targetPlayer); });
}

void CNetLobby::OnAllChannelsBound(int targetPlayer) {
    // The new participant first gets the entry of every named record, then is marked bound;
    // outside state 0 the binding also counts as a return.
    if (m_session.WaitPlayerChannelFree(targetPlayer)) SendParticipantEntry(targetPlayer, -1);
    const int after = m_session.FindPeer(targetPlayer);
    if (after < 0) return;
    m_lobbyFrame.OnLobbyChanged();
    m_session.Peers()[after].boundFlag = 1;
    if (m_frame.GetSessionState() != 0) OnParticipantReturned(targetPlayer);
}

void CNetLobby::OnParticipantReturned(int player) {
    // Everyone present learns the returner's entry, then the returner gets the return notice; all
    // present is announced only when the session state is not 4.
    const int index = m_session.FindPeer(player);
    if (index < 0) return;
    CNetworkData& record = m_session.Peers()[index];
    if (record.state >= CNetworkData::kPlayerAbsent) record.state -= 2;
    SendParticipantEntry(-1, player);
    m_lobbyFrame.OnLobbyChanged();
    ShowParticipantCounts();
    m_lobbyFrame.OnParticipantReturned(player);
    const int sessionState = m_frame.GetSessionState();
    m_session.SendToPlayer(player,
                           CNetRecordBuilder(kLobbyClass, kReturnGroup, 0)
                               .Int(sessionState == 4 ? 1 : 0, 1)
                               .Text(),
                           true);
    if (sessionState != 4) AnnounceIfAllPresent();
}

// ---- the entry data

void CNetLobby::OnEntryData(const SNetIncoming& in) {
    // Entry data is taken only after the login, and its fields must suit the role the login gave;
    // an observer's company name and colour are blanked.
    const int index = m_session.FindPeer(in.player);
    if (index < 0 || m_session.Peers()[index].state == CNetworkData::kConnecting)
        return Report(in, "entry data before the login");
    SNetEntryData data;
    std::string failed;
    if (!CNetLobbyRecords::ReadEntryData(in.record, data, &failed)) return Report(in, failed);
    const int state = m_session.Peers()[index].state;
    // The role follows the login: a player names a company and picks a colour.
    const bool observer =
        state == CNetworkData::kObserver || state == CNetworkData::kObserverAbsent;
    if (data.name.empty()) return Report(in, "name");
    if (!observer && (data.companyName.empty() || data.colour < 0 || data.colour > kColourLimit))
        return Report(in, "company name or colour");
    if (observer) {
        data.companyName.clear();
        data.colour = -1;
    }
    const auto& peers = m_session.Peers();
    // Colour -1 never clashes, and the sender's own record is left out, so resending one's own
    // colour is no clash. On a clash only the colour-taken record goes back, and nothing is
    // stored.
    const bool taken = data.colour >= 0 &&
                       std::any_of(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
                           return peer.playerNumber != in.player && peer.colour == data.colour;
                       });
    if (taken) {
        NetRecordBytes record;
        CNetLobbyRecords::BuildColourTaken(record);
        m_session.SendToPlayer(in.player, CNetLobbyRecords::Text(record), true);
        return;
    }
    CNetworkData& record = m_session.Peers()[index];
    record.name = data.name;
    record.companyName = data.companyName;
    record.colour = data.colour;
    record.state = observer ? CNetworkData::kObserver : CNetworkData::kPlayer;
    record.localFlag = 0;
    m_lobbyFrame.OnLobbyChanged();
    ShowParticipantCounts();
    AnnounceIfAllPresent();
    const int sender = in.player;
    // Deferred, the sender's entry goes to everyone present, and in a game that is not loaded the
    // joiner is refreshed if his record still exists.
    m_session.Defer([this, sender] {
        SendParticipantEntry(-1, sender);
        if (!m_lobbyFrame.IsLoadedGame() && m_session.FindPeer(sender) >= 0)
            m_lobbyFrame.SendJoinerRefresh(sender);
    });
}

// ---- the participant list

void CNetLobby::SendParticipantEntry(int toPlayer, int aboutPlayer) {
    // -1 stands for everyone. With aboutPlayer -1, every record's entry goes to toPlayer; with
    // toPlayer -1, the entry goes to each non-local present record. With both -1, every record,
    // not only the present ones, receives every entry.
    if (toPlayer == -1 || aboutPlayer == -1) {
        // Snapshots: the table may change while sending.
        std::vector<int> numbers;
        for (const CNetworkData& peer : m_session.Peers()) {
            const bool recipient = !peer.localFlag && IsPresent(peer.state);
            if (aboutPlayer == -1 || recipient) numbers.push_back(peer.playerNumber);
        }
        for (int number : numbers) {
            if (toPlayer == -1)
                SendParticipantEntry(number, aboutPlayer);
            else
                SendParticipantEntry(toPlayer, number);
        }
        return;
    }
    const int about = m_session.FindPeer(aboutPlayer);
    // A record whose name is still empty is not listed. isYou is set only on the entry about the
    // recipient itself, and only while that record has a channel-0 socket.
    if (about < 0 || m_session.Peers()[about].name.empty()) return;
    const CNetworkData& peer = m_session.Peers()[about];
    SNetParticipantEntry entry{peer.playerNumber, peer.company, peer.name, peer.companyName,
                               peer.colour, toPlayer == aboutPlayer && peer.channels.HasSocket(0),
                               peer.personalCode, peer.state};
    NetRecordBytes record;
    if (!CNetLobbyRecords::BuildListEntry(entry, record)) {
        m_session.ReportSendError(FormatText("200 01/000: entry of player %d", aboutPlayer));
        return;
    }
    // m_listed remembers who was listed, so SendParticipantRemoved broadcasts a removal only for
    // those, and only once.
    m_listed.insert(aboutPlayer);
    m_session.SendToPlayer(toPlayer, CNetLobbyRecords::Text(record), true);
}

void CNetLobby::SendParticipantRemoved(int playerNumber) {
    if (m_listed.erase(playerNumber) == 0) return;
    NetRecordBytes record;
    if (CNetLobbyRecords::BuildRemoved(playerNumber, record))
        m_session.BroadcastRecord(CNetLobbyRecords::Text(record), true, false);
}

// Both counts must match their seats exactly; absent participants do not count.
bool CNetLobby::AreSeatsFull() const {
    return CountByState(CNetworkData::kPlayer) == m_lobbyFrame.PlayerSeats() &&
           CountByState(CNetworkData::kObserver) == m_lobbyFrame.ObserverSeats();
}

void CNetLobby::AnnounceIfAllPresent() {
    if (AreSeatsFull()) Log("]All participants present.");
}

void CNetLobby::ShowParticipantCounts() {
    // With two players in four seats, one player absent, and no observer in one seat, the line
    // reads ]Players:2/4(1) Watcher:0/1(0).
    Log(FormatText("]Players:%d/%d(%d) Watcher:%d/%d(%d)", CountByState(CNetworkData::kPlayer),
                   m_lobbyFrame.PlayerSeats(), CountByState(CNetworkData::kPlayerAbsent),
                   CountByState(CNetworkData::kObserver), m_lobbyFrame.ObserverSeats(),
                   CountByState(CNetworkData::kObserverAbsent)));
}
