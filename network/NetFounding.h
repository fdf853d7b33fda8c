#pragma once
// The networked set-up and founding phase, class 200 groups 03 to 15: the
// host sends the set-up and every founding step, the participants send
// their founding schedules, and every receiver checks its fields against
// the local tables before the frame applies them.
//
// A schedule from a participant is stored for the company of the sender's
// own record, whatever slot it names, and only with activities 0, 1 or
// 2 + j for a candidate j.

#include <string>
#include <vector>

#include "model/NetFoundingRecords.h"
#include "network/NetSession.h"

class IFoundingFrame;
class CNetSessionControl;
class CNetLobby;

class CNetFounding {
public:
    CNetFounding(CNetSession& session, CNetSessionControl& control, IFoundingFrame& frame);
    CNetFounding(const CNetFounding&) = delete;
    CNetFounding& operator=(const CNetFounding&) = delete;

    // ---- host
    // The participants take the company slots in table order; the others
    // are refused (000 00/000) and dropped. The number of player companies.
    int StartNetworkGame();
    void SendGameSetup();
    // 04/000 to every participant whose ready flag is clear.
    void PromptFoundingSchedule();
    // -1: this program's own company, to the host; else that company's to
    // everyone.
    void SendFoundingSchedule(int company);
    void SendFoundingResult(int index, int company, int joined);
    void SendFoundingStep(int group, int code);
    // The figures as the founding window took them at the week's end.
    void SendWeekEnd(const std::vector<SNetWeekFigures>& figures);
    void SendReturnStart(int player);
    // -1: everyone.
    void SendStartGame(int player);
    // Host, while the schedules are awaited: when every participant left is
    // ready (the last schedule came, or the last one missing left the
    // game), the founding goes on.
    void CheckSchedulesComplete();

    // The receiver of class 200 groups 03 and above.
    void OnRecord(const SNetIncoming& in);

private:
    void OnSetup(const SNetIncoming& in);
    void OnSchedule(const SNetIncoming& in);
    void OnScheduleFromParticipant(const SNetIncoming& in, const NetSchedule& schedule);
    void OnActivityEnd(const SNetIncoming& in);
    bool IsValidSchedule(const NetSchedule& schedule);
    void Send(int player, const std::string& text);
    void Report(const SNetIncoming& in, const std::string& failed);

    CNetSession& m_session;
    CNetSessionControl& m_control;
    IFoundingFrame& m_frame;
};
