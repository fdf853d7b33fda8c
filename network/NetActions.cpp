#include "network/NetActions.h"

#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"
#include "model/NetMapRecords.h"
#include "network/ActionFrame.h"
#include "network/NetTurn.h"
#include "platform/core/TextFormat.h"

namespace {
// The group-02 actions after which the host waits for the players' answers.
constexpr int kWaitingCodes[] = {31, 57, 66, 73, 78};
// The election's data and result (group 00).
constexpr int kElectionData = 0;
constexpr int kElectionResult = 1;
}  // namespace

CNetActions::CNetActions(CNetSession& session, CNetTurn& turn, IActionFrame& frame)
    : m_session(session), m_frame(frame) {
    turn.SetOtherActions([this](const SNetIncoming& in) { OnActionRecord(in); });
}

bool CNetActions::IsQuestionRecord(int group, int code) {
    if (group == kQuestionGroup) return true;
    if (group == 0) return code == kElectionData || code == kElectionResult;
    if (group != CNetMapRecords::kActionGroup) return false;
    for (int waiting : kWaitingCodes)
        if (code == waiting) return true;
    return false;
}

void CNetActions::Report(const SNetIncoming& in, const std::string& failed) {
    m_session.ReportReceiveError(FormatText("%03d %02d/%03d from player %d: %s", in.recordClass,
                                            in.group, in.code, in.player, failed.c_str()));
}

void CNetActions::OnActionRecord(const SNetIncoming& in) {
    if (IsQuestionRecord(in.group, in.code)) {
        if (m_questions) m_questions(in);
        return;
    }
    if (m_session.IsHost()) return Report(in, "a game action from a participant");
    if (in.group == CNetMapRecords::kActionGroup &&
        (in.code == CNetMapRecords::kCodeBroke || in.code == CNetMapRecords::kCodeBrokeCells)) {
        m_frame.OnBuildingBroke(in.record);
        return;
    }
    const SNetActionSpec* spec = CNetActionCatalogue::Find(in.group, in.code);
    if (!spec) return;
    const int own = m_frame.OwnCompany();
    if (spec->toPlayer && own < 0) return;
    SNetAction action;
    std::string failed;
    if (!CNetActionRecord::Read(in.record, m_frame.ActionLimits(), action, failed))
        return Report(in, failed);
    if (spec->toPlayer) action.company = own;
    m_frame.RunGameAction(action, spec->closeMs);
}
