// The judgment network's life: loading the participants, the network
// information, opening the server, connecting with retries, admitting
// connections and closing.

#include "judge/JudgeNetwork.h"

#include <algorithm>

#include "judge/JudgeNetworkHost.h"
#include "judge/VClientSocket.h"
#include "judge/VSocket.h"
#include "network/shared/ClosingBoxScope.h"
#include "model/NetLoginRecord.h"
#include "model/NetPorts.h"
#include "model/NetworkInfoFile.h"

namespace judge {

// Maps a login refusal code to the text shown for it. Any other code, including kAccepted, gives
// nullptr.
const char* CJudgeNetwork::RefusalText(int code) {
    switch (code) {
        case CNetLoginRecord::kBadProtocol:
            return "Connection refused. Inconsistent server and version.";
        case CNetLoginRecord::kBadCharacters:
            return "Inconsistent character data file(ORIGINAL.MQP) and server.";
        case CNetLoginRecord::kBadMap:
            return "Inconsistent map data file(ORIGINAL.MQM) and server.";
        case CNetLoginRecord::kStarted:
            return "Connection refused until Judging procedure is finished. ";
        case CNetLoginRecord::kPlayersClosed:
            return "Connection refused.  New participant acceptance closed.";
        case CNetLoginRecord::kObserversClosed:
            return "Connection refused.  New observer acceptance closed.";
        case CNetLoginRecord::kBadPassword:
            return "Connection refused.  Incorrect password.";
        default:
            return nullptr;
    }
}

CJudgeNetwork::CJudgeNetwork(IJudgeNetworkHost& owner) : m_owner(owner) {}

CJudgeNetwork::~CJudgeNetwork() {
    // No notification reaches the network while it is taken apart.
    m_listen.reset();
    // The listener goes first, then the retired and the live sockets, whose unique_ptrs delete
    // them.
    m_retired.clear();
    m_sockets.clear();
}

int CJudgeNetwork::Port() {
    return NetPortBase();
}

// Rebuilds the peer table from the frame's stored peers. Fields not copied here keep what a new
// CNetworkData holds.
void CJudgeNetwork::Load(const CFrameState& frame, int characterCheck, int mapCheck) {
    m_peers.clear();
    for (const CFrameState::SPeer& stored : frame.GetPeers()) {
        CNetworkData peer;
        peer.playerNumber = stored.playerNumber;
        peer.company = stored.company;
        peer.name = stored.name;
        peer.companyName = stored.companyName;
        peer.colour = stored.colour;
        peer.loginText = stored.loginText;
        // The file holds everyone as absent until this session's login.
        peer.state = stored.state;
        peer.localFlag = stored.localFlag;
        peer.personalCode = stored.personalCode;
        m_peers.push_back(std::move(peer));
    }
    m_host = frame.IsNetworkHost() != 0;
    m_observer = frame.IsObserver() != 0;
    m_characterCheck = characterCheck;
    m_mapCheck = mapCheck;
    const int local = FindLocal();
    // The local peer's personal code is used only when no password is set yet, so a password
    // already given through SetServer stays.
    if (local >= 0 && m_password.empty()) m_password = m_peers[local].personalCode;
}

bool CJudgeNetwork::ReadNetworkInfo(const std::string& folder) {
    SNetworkInfo info;
    // Only Ok changes the address and password. Bad shows kReadFailedText and Missing stays
    // silent; both return false.
    switch (CNetworkInfoFile::Read(folder + CNetworkInfoFile::kFileName, info)) {
        case CNetworkInfoFile::EResult::Ok:
            SetServer(info.serverAddress, info.password);
            return true;
        case CNetworkInfoFile::EResult::Bad:
            m_owner.NetMessageBox(CNetworkInfoFile::kReadFailedText);
            return false;
        case CNetworkInfoFile::EResult::Missing:
            return false;
    }
    // Reached only by a result outside the three cases.
    return false;
}

void CJudgeNetwork::SetServer(const std::string& address, const std::string& password) {
    m_serverAddress = address;
    m_password = password;
}

void CJudgeNetwork::Start(const std::string& folder) {
    // The scope holds back deletion of any socket retired below until Start returns.
    CEventScope scope(*this);
    // Start goes on whether or not the file was read, using whatever address and password were set
    // before.
    ReadNetworkInfo(folder);
    if (m_host) {
        // A host that cannot listen has already shown its ending box and asked the program to
        // close, so nothing else runs.
        if (!OpenServer()) return;
        m_owner.NetShowWindow();
    }
    if (!ConnectServer()) {
        // Nothing is under way: the try counts as failed, and the retry
        // timer ends it as it ends a connect that never answers.
        if (!m_host) m_owner.NetSetRetryTimer(kRetryMs);
    }
    m_owner.NetRefresh();
}

bool CJudgeNetwork::OpenServer() {
    auto listen = std::make_unique<CVSocket>(*this);
    // Binds the listener to Port(). Each later step runs only while every earlier one succeeded.
    bool ok = listen->Create(static_cast<UINT>(Port())) != FALSE;
    if (ok) {
        const int size = kBufferSize;
        listen->SetSockOpt(SO_RCVBUF, &size, sizeof size);
        listen->SetSockOpt(SO_SNDBUF, &size, sizeof size);
        const int on = 1;
        // Recorded by the platform, not given to the system.
        listen->SetSockOpt(SO_DONTROUTE, &on, sizeof on);
        listen->SetSockOpt(SO_DEBUG, &on, sizeof on);
        ok = listen->Listen(kBacklog) != FALSE;
    }
    if (!ok) {
        ShowEndingBox(kListenFailedText);
        m_owner.NetCloseProgram();
        return false;
    }
    // m_listen takes ownership only on success. A failed socket is destroyed with the local
    // unique_ptr.
    m_listen = std::move(listen);
    return true;
}

bool CJudgeNetwork::ConnectServer() {
    // NewSocket puts the socket in m_sockets, so it is owned even when the connect fails and it is
    // retired.
    CVClientSocket* socket = NewSocket();
    m_clientStream.Clear();
    // An empty address counts as a failed start. A non-blocking Connect returns false with
    // WSAEWOULDBLOCK while the connect is under way; any other error fails the attempt.
    bool started = !m_serverAddress.empty() && socket->Create() != FALSE;
    if (started && !socket->Connect(m_serverAddress.c_str(), static_cast<UINT>(Port())))
        started = CAsyncSocket::GetLastError() == WSAEWOULDBLOCK;
    if (!started) {
        RetireSocket(socket);
        return false;
    }
    m_client = socket;
    // Only a client arms the retry timer here.
    if (!m_host) m_owner.NetSetRetryTimer(kRetryMs);
    // The link counts as free only after OnJudgeConnect reports a successful connect.
    m_clientFree = false;
    return true;
}

void CJudgeNetwork::OnRetryTimer() {
    CEventScope scope(*this);
    m_owner.NetKillRetryTimer();
    Close();
    // Each expiry closes everything and counts one try. Tries 1 to 5 post a new start; the 6th
    // (kConnectTries) ends the program.
    if (++m_tries >= kConnectTries) {
        ShowEndingBox(kRetriesFailedText);
        m_owner.NetCloseProgram();
        return;
    }
    m_owner.NetPostStart();
}

void CJudgeNetwork::ShowEndingBox(const std::string& text) {
    // The scope is given m_endingBox while the box is open. OnServerLost returns early while that
    // flag is set.
    CClosingBoxScope box(m_endingBox);
    m_owner.NetMessageBox(text);
}

// Shuts down every peer link, drops the listener and retires the client link. Sockets are only
// retired here, because this call's own event scope is open.
void CJudgeNetwork::Close() {
    CEventScope scope(*this);
    for (CNetworkData& peer : m_peers) {
        if (peer.socket) CloseSocketGracefully(peer.socket);
        peer.socket = nullptr;
    }
    // A client without participants closes without the close question.
    m_peers.clear();
    for (CVClientSocket* socket : m_dropped) CloseSocketGracefully(socket);
    m_dropped.clear();
    m_listen.reset();
    if (m_client) RetireSocket(m_client);
    m_client = nullptr;
    m_clientFree = false;
    m_clientStream.Clear();
}

// ---------------------------------------------------------------- events

void CJudgeNetwork::OnJudgeAccept() {
    CEventScope scope(*this);
    if (!m_listen) return;
    CVClientSocket* socket = NewSocket();
    // A failed accept leaves an unused socket, which is retired at once.
    if (!m_listen->Accept(*socket)) {
        RetireSocket(socket);
        return;
    }
    const int local = FindLocal();
    // The server's own client link is recognised when the accepted peer's address and port equal
    // the client socket's local address and port.
    if (local >= 0 && !m_peers[local].socket && IsOwnConnection(socket)) {
        CNetworkData& own = m_peers[local];
        own.socket = socket;
        // States from kPlayerAbsent up are absent; subtracting 2 turns one back into its present
        // state, the reverse of OnPeerLost's += 2.
        if (own.state >= CNetworkData::kPlayerAbsent) own.state -= 2;
        own.freeFlag = 1;
        own.stepDone = 1;
        m_password = own.personalCode;
        m_owner.NetRefresh();
        // The local participant is admitted without a login record, so its arrival alone may
        // complete the set and start the judgment.
        if (AllLoggedIn() && m_started == kNotStarted) StartJudgment();
        return;
    }
    // Any other connection gets a temporary entry under the lowest unused player number until
    // CheckLogin matches its login.
    CNetworkData temporary;
    temporary.playerNumber = LowestFreeNumber();
    temporary.socket = socket;
    m_peers.push_back(std::move(temporary));
    m_owner.NetRefresh();
}

// Does what OnJudgeAccept does for an unknown connection, but without the listener or an accept
// call.
CVClientSocket* CJudgeNetwork::AdoptConnection() {
    CVClientSocket* socket = NewSocket();
    CNetworkData temporary;
    temporary.playerNumber = LowestFreeNumber();
    temporary.socket = socket;
    m_peers.push_back(std::move(temporary));
    return socket;
}

bool CJudgeNetwork::IsOwnConnection(CVClientSocket* accepted) const {
    if (!m_client) return false;
    std::string peerAddress, ownAddress;
    UINT peerPort = 0, ownPort = 0;
    return accepted->GetPeerName(peerAddress, peerPort) && m_client->GetSockName(ownAddress, ownPort) &&
           peerPort == ownPort && peerAddress == ownAddress;
}

void CJudgeNetwork::OnJudgeConnect(CVClientSocket* socket, int error) {
    CEventScope scope(*this);
    // Only a successful connect of the current client link counts. A failed connect, or one from a
    // socket that is no longer m_client, is ignored.
    if (socket != m_client || error != 0) return;
    m_clientFree = true;
    // The host's own link sends no login record, because OnJudgeAccept recognises it by address.
    if (m_host) return;
    SNetLogin login;
    login.protocol = kProtocol;
    login.characterCheck = m_characterCheck;
    login.mapCheck = m_mapCheck;
    login.reserved = std::string(CNetLoginRecord::kReservedWidth, '0');
    login.observer = m_observer ? 1 : 0;
    login.password = m_password;
    NetRecordBytes record{};
    std::string refused;
    // A login record that cannot be built is logged with its reason, and nothing is sent.
    if (!CNetLoginRecord::Build(kClass, login, record, &refused)) {
        m_owner.NetLog("]Send error:" + refused, -1);
        return;
    }
    SendToServer(record, true);
}

void CJudgeNetwork::OnJudgeClose(CVClientSocket* socket) {
    CEventScope scope(*this);
    // The trace notes each link its peer closed: -1 the link to the server.
    const int index = FindPeerBySocket(socket);
    if (socket == m_client)
        m_trace.WriteClose(-1, 0);
    else if (index >= 0)
        m_trace.WriteClose(m_peers[index].playerNumber, 0);
    // Once traced, the close is handled like any other lost connection.
    OnConnectionLost(socket);
}

void CJudgeNetwork::OnJudgeSend(CVClientSocket* socket, bool ok) {
    CEventScope scope(*this);
    if (!ok) {
        OnConnectionLost(socket);
        return;
    }
    // A refused link closes only after its answer has fully left. This send completion is the
    // other place, besides CheckLogin, where that is checked.
    if (m_dropped.count(socket) && socket->PendingBytes() == 0) DropRefused(socket);
}

// ---------------------------------------------------------------- sockets

CVClientSocket* CJudgeNetwork::NewSocket() {
    // Callers keep raw pointers into m_sockets. They stay valid until the socket is retired and
    // m_retired is cleared.
    m_sockets.push_back(std::make_unique<CVClientSocket>(*this));
    return m_sockets.back().get();
}

void CJudgeNetwork::RetireSocket(CVClientSocket* socket) {
    if (!socket) return;
    auto it = std::find_if(m_sockets.begin(), m_sockets.end(),
                           [&](const auto& owned) { return owned.get() == socket; });
    // A socket not in m_sockets, including one already retired, is ignored, so retiring twice has
    // no effect.
    if (it == m_sockets.end()) return;
    socket->Close();
    m_dropped.erase(socket);
    m_retired.push_back(std::move(*it));
    m_sockets.erase(it);
    // Outside any event the socket is deleted now. Inside one, it waits until the outermost
    // CEventScope ends.
    if (m_eventDepth == 0) m_retired.clear();
}

void CJudgeNetwork::CloseSocketGracefully(CVClientSocket* socket) {
    if (!socket) return;
    // Sending is shut down before the socket is closed and retired.
    socket->ShutDown(CAsyncSocket::sends);
    RetireSocket(socket);
}

void CJudgeNetwork::DropRefused(CVClientSocket* socket) {
    m_dropped.erase(socket);
    CloseSocketGracefully(socket);
}

int CJudgeNetwork::FindPeer(int playerNumber) const {
    for (size_t i = 0; i < m_peers.size(); ++i)
        if (m_peers[i].playerNumber == playerNumber) return static_cast<int>(i);
    return -1;
}

int CJudgeNetwork::FindPeerBySocket(const CVClientSocket* socket) const {
    if (!socket) return -1;
    for (size_t i = 0; i < m_peers.size(); ++i)
        if (m_peers[i].socket == socket) return static_cast<int>(i);
    return -1;
}

int CJudgeNetwork::FindLocal() const {
    for (size_t i = 0; i < m_peers.size(); ++i)
        if (m_peers[i].localFlag) return static_cast<int>(i);
    return -1;
}

// Example: with numbers 0, 1 and 3 taken, the result is 2.
int CJudgeNetwork::LowestFreeNumber() const {
    for (int number = 0;; ++number)
        if (FindPeer(number) < 0) return number;
}

// An empty table counts as everyone logged in.
bool CJudgeNetwork::AllLoggedIn() const {
    return std::all_of(m_peers.begin(), m_peers.end(),
                       [](const CNetworkData& peer) { return peer.IsLoggedIn(); });
}

std::string CJudgeNetwork::Title() const {
    std::string title = "MERCAVO-NETWORK";
    // Only a client's title shows the password.
    if (!m_password.empty() && !m_host) title += " [Password " + m_password + "]";
    if (!m_serverAddress.empty()) title += " <Connection " + m_serverAddress + ">";
    return title;
}

}  // namespace judge
