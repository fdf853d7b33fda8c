#pragma once
// The election a client keeps between the host's two election records: the
// candidates (400 00/000) and the counts (00/001), which complete it. An
// election record that comes while another election is still kept ends
// that one first, so that the counts always complete the election they
// were sent for and no election is left behind.

#include <memory>
#include <string_view>

class CElection;
class CVDoc;

class CElectionKeeper {
public:
    explicit CElectionKeeper(CVDoc& doc);
    ~CElectionKeeper();
    CElectionKeeper(const CElectionKeeper&) = delete;
    CElectionKeeper& operator=(const CElectionKeeper&) = delete;

    // The text after the record's code. False when the record was refused
    // (nothing is kept then).
    bool OnElectionRecord(std::string_view text);
    // Completes the kept election and ends it. False without one, or when
    // the counts were refused (the election stays kept).
    bool OnVoteCountRecord(std::string_view text);

    const CElection* Kept() const { return m_election.get(); }

private:
    CVDoc& m_doc;
    std::unique_ptr<CElection> m_election;
};
