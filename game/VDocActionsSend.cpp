// Where the game actions go: a notice to a company's player travels to his
// machine when he sits at another one and runs here otherwise; an action for
// everybody goes from the host to every participant and then runs here. The
// record's text is built once and sent as it is.

#include "game/VDoc.h"
#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"
#include "model/services/Services.h"

bool CVDoc::SendGameAction(int player, const SNetAction& action) {
    if (!Services::HasNet()) return false;
    INetService& net = Services::Net();
    std::string text, error;
    if (!CNetActionRecord::Build(action, text, error)) {
        net.ReportSendError(error);
        return false;
    }
    return player < 0 ? net.SendToAll(text) : net.SendToPlayer(player, text);
}

bool CVDoc::NoticeToPlayer(int company, SNetAction action) {
    action.company = company;
    if (IsRemotelyPlayed(company)) {
        const CEnterprise* c = GetEnterprise(company);
        return IsNetworkHost() && c && SendGameAction(c->GetNetworkPlayerId(), action);
    }
    RunGameAction(action);
    return true;
}

void CVDoc::SendToParticipants(const SNetAction& action) {
    if (IsNetworkHost()) SendGameAction(-1, action);
}

void CVDoc::BroadcastAction(const SNetAction& action) {
    SendToParticipants(action);
    RunGameAction(action);
}

void CVDoc::BroadcastQuakeDamage(int area, const std::vector<CCellPoint>& cells) {
    // One record holds a bounded number of cells: a larger damage goes in
    // several records, each run as its own step here and at every receiver.
    const size_t most = CNetActionCatalogue::kMaxQuakeCells;
    for (size_t first = 0; first < cells.size(); first += most) {
        const size_t end = std::min(cells.size(), first + most);
        SNetAction action{2, 32, -1, {area}};
        action.cells.assign(cells.begin() + static_cast<std::ptrdiff_t>(first),
                            cells.begin() + static_cast<std::ptrdiff_t>(end));
        BroadcastAction(action);
    }
}

void CVDoc::SendCompanyNotice(int code, int company, int other) {
    const int group = code / 1000, number = code % 1000;
    // The notices whose answers the host waits for go with the questions.
    if (!CNetActionCatalogue::Find(group, number)) return;
    SNetAction action{group, number, -1, {company}};
    if (other >= 0) action.values.push_back(other);
    SendToParticipants(action);
}

void CVDoc::SendCompanyRemoved(int company) {
    BroadcastAction({2, 60, -1, {company}});
}
