/*
 * Keeps at most one client election, from its election record until an accepted vote-count record
 * completes it.
 */
#include "game/ElectionKeeper.h"

#include "game/Election.h"

CElectionKeeper::CElectionKeeper(CVDoc& doc) : m_doc(doc) {}

CElectionKeeper::~CElectionKeeper() = default;

bool CElectionKeeper::OnElectionRecord(std::string_view text) {
    // The kept election is dropped even when the new record is refused.
    m_election.reset();
    auto election = std::make_unique<CElection>(m_doc);
    if (!election->OnElectionRecord(text)) return false;
    m_election = std::move(election);
    return true;
}

bool CElectionKeeper::OnVoteCountRecord(std::string_view text) {
    if (!m_election || !m_election->OnElectionResultRecord(text)) return false;
    m_election.reset();
    return true;
}
