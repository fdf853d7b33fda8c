#pragma once
// The figures of a game's economic balance, gathered while simulate plays
// it: companies that went bankrupt, merged or were founded, the
// constructions the companies completed, their funds and debt after the
// fifth year and at the end, and the buildings each company owns at the
// end. scripts/balance.sh runs many seeds and tabulates the files.

#include <cstdint>
#include <string>

class CTranscript;
class CVDoc;

class CBalanceReport {
public:
    CBalanceReport(CVDoc& doc, const CTranscript& transcript);

    // Called after every phase of the month with the phase's number.
    void AfterPhase(int phase);
    // "key value" lines, then one line per company left; false when the
    // file cannot be written.
    bool Write(const std::string& path) const;

private:
    struct SFinances {
        int companies = 0;
        int64_t funds = 0;
        int64_t debt = 0;
    };

    void TakeReports();
    SFinances SumFinances() const;
    int CountBuildings(int company) const;

    CVDoc& m_doc;
    const CTranscript& m_transcript;
    size_t m_linesRead = 0;
    // The game year of the month being played (0-based).
    int m_year = 0;
    int m_startCompanies = 0;
    int m_bankruptcies = 0;
    int m_mergers = 0;
    int m_founded = 0;
    int m_firstBankruptcyYear = 0;  // 1-based; 0: none
    int m_constructions = 0;
    bool m_yearFiveNoted = false;
    SFinances m_yearFive;
};
