/*
 * Keeps the network player list in the peer vector held by m_state, and finds entries by index,
 * player number, connection number or socket. For an index out of range, getters return -1, 0 or
 * an empty string and setters do nothing, so the -1 from the Find methods can be passed straight
 * on. The host assigns player numbers and personal codes as entries arrive, while a client takes
 * the number it is given. A separate list holds the players still awaiting game data, and remote
 * players on it count as away. ReleaseCompany keeps company numbers in line when a company leaves.
 */
#include "model/NetPlayerTable.h"

#include <algorithm>
#include <new>

#include "model/FrameState.h"
#include "model/Random.h"
#include "platform/core/TextFormat.h"

namespace {
// Keeps the player-number part of a personal code to four digits: player 12345 gives 2345.
constexpr int kCodeNumberModulo = 10000;
}  // namespace

std::vector<CNetworkData>& CNetPlayerTable::Peers() {
    return m_state.GetPeers();
}

const std::vector<CNetworkData>& CNetPlayerTable::Peers() const {
    return m_state.GetPeers();
}

std::string CNetPlayerTable::MakeCode(int randomDigits, int playerNumber) {
    // Two zero-padded digits, then four; randomDigits 7 with player 3 gives "070003".
    return FormatText("%02d%04d", randomDigits, playerNumber % kCodeNumberModulo);
}

int CNetPlayerTable::Count() const {
    return static_cast<int>(Peers().size());
}

bool CNetPlayerTable::IsIndex(int i) const {
    return i >= 0 && i < Count();
}

// The pointer is only valid until the peer vector grows or loses an entry.
CNetworkData* CNetPlayerTable::Entry(int i) {
    return IsIndex(i) ? &Peers()[static_cast<size_t>(i)] : nullptr;
}

const CNetworkData* CNetPlayerTable::Entry(int i) const {
    return IsIndex(i) ? &Peers()[static_cast<size_t>(i)] : nullptr;
}

// ---- entries

int CNetPlayerTable::AddNetPlayer(int id, const std::string& name, const std::string& companyName,
                                  int colour, const std::string& login, int role, int self) {
    // An id already present keeps its number, code and local flag; only the descriptive fields
    // below are rewritten.
    int index = FindNetPlayerById(id);
    if (index < 0) {
        // The host numbers entries from its counter and ignores id, while a client uses id. The
        // counter advances in both cases, but only after the push succeeds.
        const int next = m_state.GetNextPlayerId();
        CNetworkData entry;
        if (m_state.IsNetworkHost()) {
            entry.playerNumber = next;
            entry.personalCode = MakeCode(Random(100), next);
        } else {
            entry.playerNumber = id;
        }
        entry.localFlag = self ? 1 : 0;
        try {
            Peers().push_back(std::move(entry));
        } catch (const std::bad_alloc&) {
            // An allocation failure returns -1 and leaves both the table and the counter
            // unchanged.
            return -1;
        }
        m_state.SetNextPlayerId(next + 1);
        index = Count() - 1;
    }
    CNetworkData& entry = *Entry(index);
    entry.name = name;
    entry.companyName = companyName;
    entry.colour = colour;
    entry.loginText = login;
    entry.state = role;
    return index;
}

int CNetPlayerTable::RemoveNetPlayer(int id) {
    const int index = FindNetPlayerById(id);
    // Returns 0 when the id is unknown and 1 when it is removed. Every later entry then moves down
    // one index, so indexes stored elsewhere name the next entry.
    if (index < 0) return 0;
    Peers().erase(Peers().begin() + index);
    return 1;
}

int CNetPlayerTable::AttachNetPlayerSocket(int i, int channel, CVClientSocket* socket) {
    if (!IsIndex(i) || !IsValidChannel(channel)) return 0;
    Entry(i)->channels.sockets[static_cast<size_t>(channel)] = socket;
    return 1;
}

void CNetPlayerTable::SetNetPlayerLogin(int i, const std::string& login, int flag) {
    if (CNetworkData* e = Entry(i)) {
        e->loginText = login;
        // A nonzero flag marks the entry an absent observer, zero an absent player.
        e->state = flag ? CNetworkData::kObserverAbsent : CNetworkData::kPlayerAbsent;
    }
}

void CNetPlayerTable::SetNetPlayerCode(int i, const std::string& code) {
    if (CNetworkData* e = Entry(i)) e->personalCode = code;
}

// ---- fields

int CNetPlayerTable::GetNetPlayerCompany(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->company : -1;
}

void CNetPlayerTable::SetNetPlayerCompany(int i, int company) {
    if (CNetworkData* e = Entry(i)) e->company = company;
}

int CNetPlayerTable::IsNetPlayerReady(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->readyFlag : 0;
}

void CNetPlayerTable::SetNetPlayerReady(int i, int flag) {
    if (CNetworkData* e = Entry(i)) e->readyFlag = flag;
}

int CNetPlayerTable::GetNetPlayerId(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->playerNumber : -1;
}

void CNetPlayerTable::SetNetPlayerNumber(int i, int number) {
    // Writes the connection number, which FindNetPlayerByNumber searches; the player number is
    // left alone.
    if (CNetworkData* e = Entry(i)) e->connectionNumber = number;
}

int CNetPlayerTable::GetNetPlayerColor(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->colour : -1;
}

std::string CNetPlayerTable::GetNetPlayerName(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->name : std::string();
}

std::string CNetPlayerTable::GetNetPlayerCompanyName(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->companyName : std::string();
}

std::string CNetPlayerTable::GetNetPlayerLoginText(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->loginText : std::string();
}

std::string CNetPlayerTable::GetNetPlayerCode(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->personalCode : std::string();
}

void CNetPlayerTable::SetNetPlayerLoginText(int i, const std::string& login) {
    if (CNetworkData* e = Entry(i)) e->loginText = login;
}

int CNetPlayerTable::GetNetPlayerRole(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->state : -1;
}

void CNetPlayerTable::SetNetPlayerRole(int i, int role) {
    if (CNetworkData* e = Entry(i)) e->state = role;
}

int CNetPlayerTable::IsNetPlayerSelf(int i) const {
    const CNetworkData* e = Entry(i);
    return e ? e->localFlag : 0;
}

// ---- channels

void CNetPlayerTable::SetNetChannelFree(int i, int channel, int flag) {
    CNetworkData* e = Entry(i);
    if (e && IsValidChannel(channel)) e->channels.freeFlags[static_cast<size_t>(channel)] = flag;
}

int CNetPlayerTable::IsNetChannelFree(int i) const {
    const CNetworkData* e = Entry(i);
    // Reads the flag of the current send channel set by SetSendChannel, not of a channel the
    // caller names.
    return e ? e->channels.freeFlags[static_cast<size_t>(m_sendChannel)] : 0;
}

CVClientSocket* CNetPlayerTable::GetNetPlayerSocket(int i, int channel) const {
    const CNetworkData* e = Entry(i);
    return e && IsValidChannel(channel) ? e->channels.sockets[static_cast<size_t>(channel)]
                                        : nullptr;
}

void CNetPlayerTable::SetNetPlayerSocket(int i, int channel, CVClientSocket* socket) {
    AttachNetPlayerSocket(i, channel, socket);
}

void CNetPlayerTable::SetSendChannel(int channel) {
    // An invalid channel is ignored and the previous send channel stays.
    if (IsValidChannel(channel)) m_sendChannel = channel;
}

// ---- lookups

int CNetPlayerTable::FindNetPlayerById(int id) const {
    // The first entry with a matching player number wins.
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->playerNumber == id) return i;
    return -1;
}

int CNetPlayerTable::FindNetPlayerByNumber(int number) const {
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->connectionNumber == number) return i;
    return -1;
}

int CNetPlayerTable::FindNetPlayerBySocket(const CVClientSocket* socket, int* channel) const {
    // Without a channel pointer, every channel of each entry is searched.
    if (!channel) {
        for (int i = 0; i < Count(); ++i)
            if (Entry(i)->channels.FindSocket(socket) >= 0) return i;
        return -1;
    }
    // With a channel pointer, only that channel is searched. On a miss, or for a null socket or
    // invalid channel, *channel becomes -1; on a hit it is left as given.
    if (socket && IsValidChannel(*channel)) {
        for (int i = 0; i < Count(); ++i)
            if (Entry(i)->channels.sockets[static_cast<size_t>(*channel)] == socket) return i;
    }
    *channel = -1;
    return -1;
}

int CNetPlayerTable::GetNetPlayerIdBySocket(const CVClientSocket* socket) const {
    // An unknown socket yields -1 through GetNetPlayerId's range check.
    return GetNetPlayerId(FindNetPlayerBySocket(socket));
}

int CNetPlayerTable::FindSelfNetPlayer() const {
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->localFlag) return i;
    return -1;
}

int CNetPlayerTable::CountNetPlayersByRole(int role) const {
    return static_cast<int>(std::count_if(Peers().begin(), Peers().end(),
                                          [&](const CNetworkData& e) { return e.state == role; }));
}

// Counts the entries whose ready flag is still 0.
int CNetPlayerTable::CountBusyNetPlayers() const {
    return static_cast<int>(std::count_if(Peers().begin(), Peers().end(),
                                          [](const CNetworkData& e) { return e.readyFlag == 0; }));
}

bool CNetPlayerTable::IsLocallyPlayed(int playerNumber) const {
    // A negative player number is never local.
    if (playerNumber < 0) return false;
    const CNetworkData* entry = Entry(FindNetPlayerById(playerNumber));
    return entry && entry->localFlag;
}

bool CNetPlayerTable::IsRemotelyPlayed(int playerNumber, bool humanPlayed) const {
    // Any human-played number that is not local counts as remote, including a number with no
    // entry.
    return humanPlayed && !IsLocallyPlayed(playerNumber);
}

bool CNetPlayerTable::IsRemotePlayerAway(int playerNumber, bool humanPlayed) const {
    if (!IsRemotelyPlayed(playerNumber, humanPlayed)) return false;
    const CNetworkData* entry = Entry(FindNetPlayerById(playerNumber));
    // Away means no entry, an absent player, or still awaiting game data.
    return !entry || entry->state == CNetworkData::kPlayerAbsent ||
           IsAwaitingGameData(playerNumber);
}

int CNetPlayerTable::GetOwnCompany() const {
    const CNetworkData* own = Entry(FindSelfNetPlayer());
    return own ? own->company : -1;
}

int CNetPlayerTable::IsAwaitingGameData(int id) const {
    return std::find(m_awaiting.begin(), m_awaiting.end(), id) != m_awaiting.end() ? 1 : 0;
}

void CNetPlayerTable::AwaitGameData(int id) {
    // Each id is kept once.
    if (!IsAwaitingGameData(id)) m_awaiting.push_back(id);
}

void CNetPlayerTable::StopAwaitingGameData(int id) {
    // Removes every occurrence of the id.
    m_awaiting.erase(std::remove(m_awaiting.begin(), m_awaiting.end(), id), m_awaiting.end());
}

int CNetPlayerTable::GetNetAnswer(int i) const {
    return i >= 0 && i < static_cast<int>(m_answers.size()) ? m_answers[static_cast<size_t>(i)]
                                                            : -1;
}

int CNetPlayerTable::GetNetQueryAnswer(int i) const {
    return i >= 0 && i < static_cast<int>(m_queryAnswers.size())
               ? m_queryAnswers[static_cast<size_t>(i)]
               : -1;
}

// Resets the leaving player's entry to an observer without company, colour or company name.
// Returns its local flag, or 0 when the id is unknown.
int CNetPlayerTable::ReleaseCompany(int company, int playerId) {
    int self = 0;
    if (CNetworkData* e = Entry(FindNetPlayerById(playerId))) {
        e->company = -1;
        e->state = CNetworkData::kObserver;
        e->colour = -1;
        e->companyName.clear();
        self = e->localFlag;
    }
    // The document's company indexes shift down behind the one that left;
    // an entry that still names the company itself would otherwise name its
    // neighbour.
    for (CNetworkData& e : Peers()) {
        // When company 1 leaves, entries naming 0, 1, 2 and 3 become 0, -1, 1 and 2.
        if (e.company == company)
            e.company = -1;
        else if (e.company > company)
            --e.company;
    }
    return self;
}
