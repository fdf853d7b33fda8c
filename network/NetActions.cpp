/*
 * Receives the class 400 records that the turn passes on as other actions, through the
 * registration the constructor makes. Question-related records go to the question handler. Map
 * break notices go straight to the frame. Any other record is looked up in the action catalogue,
 * decoded against the frame's limits and run with its layout's close time.
 */
#include "network/NetActions.h"

#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"
#include "model/NetMapRecords.h"
#include "network/ActionFrame.h"
#include "network/NetQuestions.h"
#include "network/NetTurn.h"
#include "platform/core/TextFormat.h"

CNetActions::CNetActions(CNetSession& session, CNetTurn& turn, IActionFrame& frame)
    : m_session(session), m_frame(frame) {
    turn.SetOtherActions([this](const SNetIncoming& in) { OnActionRecord(in); });
}

// The questions, the answers, the election and the events that wait for
// the players are the question receiver's.
bool CNetActions::IsQuestionRecord(int group, int code) {
    return CNetQuestions::Handles(group, code);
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
    // This comes after the question forwarding, so the host still takes participants' answers. Any
    // other action from a participant is reported.
    if (m_session.IsHost()) return Report(in, "a game action from a participant");
    if (in.group == CNetMapRecords::kActionGroup &&
        (in.code == CNetMapRecords::kCodeBroke || in.code == CNetMapRecords::kCodeBrokeCells)) {
        m_frame.OnBuildingBroke(in.record);
        return;
    }
    const SNetActionLayout* layout = CNetActionCatalogue::Find(in.group, in.code);
    if (!layout) return;
    const int own = m_frame.OwnCompany();
    // A notice for a company's player is dropped here without a company of our own; otherwise the
    // decoded company is replaced below by our own.
    if (layout->toPlayer && own < 0) return;
    SNetAction action;
    std::string failed;
    if (!CNetActionRecord::Read(in.record, m_frame.ActionLimits(), action, failed))
        return Report(in, failed);
    if (layout->toPlayer) action.company = own;
    m_frame.RunGameAction(action, layout->closeMs);
}
