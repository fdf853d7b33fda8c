/*
 * Implements ITurnFrame by counting each call and keeping what it was given in public fields,
 * which a test presets and reads back. ApplyReceivedOrder answers with acceptOrders, and the
 * identity queries answer from ownCompany, awaitingPlayer and humanCompanies. The onEndOfInput and
 * onGoToJudgment hooks run inside those calls, after their counters move.
 */
#pragma once
// A recording stand-in for the frame of the network turn: what the turn
// records asked of it, in order, and the orders it was given to apply.

#include <functional>
#include <string>
#include <vector>

#include "model/CmdSet.h"
#include "network/TurnFrame.h"

class CTurnFrameFake : public ITurnFrame {
public:
    struct SApplied {
        int company;
        CCmdSet order;
    };

    // Every order is recorded, even when acceptOrders makes the call refuse it.
    bool ApplyReceivedOrder(int company, const CCmdSet& order) override {
        applied.push_back({company, order});
        return acceptOrders;
    }
    void OnMonthStart() override { ++monthStarts; }
    void OnEndOfInput() override {
        ++endsOfInput;
        // After the first end of input, IsForcedEnd stays true until a test resets forcedEnd.
        forcedEnd = true;
        if (onEndOfInput) onEndOfInput();
    }
    void StopTurnLimit() override { ++limitStops; }
    bool IsForcedEnd() override { return forcedEnd; }
    int OwnCompany() override { return ownCompany; }
    bool IsAwaitingGameData(int player) override { return player == awaitingPlayer; }
    void PostApplyOrders() override { ++applyPosts; }
    int HumanCompanyCount() override { return humanCompanies; }
    void SetStatusText(const std::string& text) override {
        status = text;
        statuses.push_back(text);
    }
    void AddInfoMessage(const std::string& text) override { infoLog.push_back(text); }
    void AddNetworkLog(const std::string& text) override { networkLog.push_back(text); }
    void GoToJudgment() override {
        ++judgmentCalls;
        if (onGoToJudgment) onGoToJudgment();
    }
    void CloseProgram() override { ++closes; }

    bool acceptOrders = true;
    bool forcedEnd = false;
    // The host's own company in the turn tests' sessions.
    int ownCompany = 0;
    // A value no player number takes, so by default no player is awaited.
    int awaitingPlayer = -100;
    int humanCompanies = 2;
    int monthStarts = 0, endsOfInput = 0, limitStops = 0, applyPosts = 0;
    int judgmentCalls = 0, closes = 0;
    // Tells a status never set apart from one set to an empty text.
    std::string status = "unchanged";
    std::vector<std::string> infoLog, networkLog, statuses;
    std::vector<SApplied> applied;
    std::function<void()> onEndOfInput, onGoToJudgment;
};
