#pragma once
// What the rules need of the network to put a decision to the player of a
// company played at another machine, and to wait until the players have
// seen a synchronised event. Players are the peer-table numbers that the
// companies carry (CEnterprise::GetNetworkPlayerId). The network host
// implements it; without network play the detached default asks nobody and
// every question takes its default.

#include <cstdint>
#include <string>
#include <vector>

#include "model/NetQuestionRecords.h"

// A bid of a group question: the company of the answering player and the
// value he gave (above 0).
struct SGroupAnswer {
    int company = -1;
    int value = 0;
};

class IQuestionService {
public:
    virtual ~IQuestionService() = default;
    // A question or waiting notice (record text) to one player, queued;
    // then the wait until his answer. timeoutMs above 0 ends the wait after
    // that long (a question whose answer comes later than its
    // acknowledgement); the network scales it as it scales its own
    // time-outs. False when no answer came: the player left or is
    // gone, the record could not be sent, or the time ran out.
    virtual bool AskPlayer(int player, const std::string& record, SNetAnswer& answer,
                           int64_t timeoutMs = 0) = 0;
    // The group question: every player is marked busy and asked before any
    // answer is awaited, then all are awaited together. The answers above
    // 0, in the order the players were given, each with the company of its
    // player.
    virtual std::vector<SGroupAnswer> AskTogether(const std::vector<int>& players,
                                                  const std::string& record) = 0;
    // A synchronised event: the players are marked busy and listed before
    // the record goes to everybody; WaitForGroup then waits until every
    // listed player has answered or is gone.
    virtual void BeginGroupWait(const std::vector<int>& players) = 0;
    virtual void WaitForGroup() = 0;
    // Every connected participant but this program's own, present and not
    // waiting for the game data.
    virtual std::vector<int> ConnectedParticipants() = 0;
    // The ready flag of a player whose question is shown at this machine.
    virtual void MarkPlayerBusy(int player) = 0;
    virtual void SetPlayerReady(int player) = 0;
    // A notice to every other participant, queued.
    virtual bool SendToAll(const std::string& record) = 0;
    // A record that could not be built: logged as a send error.
    virtual void ReportSendError(const std::string& what) = 0;
};

// Nobody to ask: no answer ever comes.
class CDetachedQuestionService : public IQuestionService {
public:
    bool AskPlayer(int, const std::string&, SNetAnswer&, int64_t) override { return false; }
    std::vector<SGroupAnswer> AskTogether(const std::vector<int>&, const std::string&) override {
        return {};
    }
    void BeginGroupWait(const std::vector<int>&) override {}
    void WaitForGroup() override {}
    std::vector<int> ConnectedParticipants() override { return {}; }
    void MarkPlayerBusy(int) override {}
    void SetPlayerReady(int) override {}
    bool SendToAll(const std::string&) override { return false; }
    void ReportSendError(const std::string&) override {}
};
