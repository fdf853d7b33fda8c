/*
 * Answers, on the player's machine, what the host sends by running the same local routines the
 * host runs for its own player. A question goes to CPlayerQuestions::AskHere. A waiting notice
 * goes by its code to the document, the report service or CPlayerQuestions. A home-field choice
 * goes to the document. Tables gives the counts and area sizes the received indices are checked
 * against.
 */
#include "game/QuestionReceiver.h"

#include "game/PlayerQuestions.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/services/Services.h"

namespace {
using R = CNetQuestionRecords;
}  // namespace

CQuestionReceiver::CQuestionReceiver(CVDoc& doc) : m_doc(doc), m_elections(doc) {}

SQuestionTables CQuestionReceiver::Tables() const {
    SQuestionTables tables;
    CVDoc* doc = &m_doc;
    tables.companies = doc->CompanyCount();
    tables.persons = doc->GetDirectorTableSize();
    tables.areas = doc->GetMap().GetAreaCount();
    tables.structureTypes = doc->GetMap().GetStructureTypeCount();
    tables.leagues = CEnterprise::kLeagueCount;
    // The lambda holds the document's address, so the tables may be used only while that document
    // lives.
    tables.areaSize = [doc](int area, int& width, int& height) {
        return doc->GetAreaSize(area, width, height);
    };
    return tables;
}

int CQuestionReceiver::AnswerQuestion(int code, int company, const std::vector<int>& fields) {
    // A fresh CPlayerQuestions for each question: it holds only the document and a waiting flag
    // that starts false.
    return CPlayerQuestions(m_doc).AskHere(code, company, fields);
}

void CQuestionReceiver::ShowWaitingNotice(int code, const std::vector<int>& f) {
    IReportService& report = Services::Report();
    switch (code) {
        case R::kEarthquake:
            return m_doc.ShowEarthquake(f.at(0), f.at(1));
        case R::kMerger:
            return CPlayerQuestions(m_doc).ShowMergerHere(f.at(0), f.at(1));
        case R::kPaymentNotice:
            return CPlayerQuestions(m_doc).ShowPaymentNoticeHere(f.at(0), f.at(1), f.at(2));
        case R::kMustSell:
            return report.ShowForcedSale(f.at(0));
        // Any other code shows nothing.
        default:
            return;
    }
}

void CQuestionReceiver::BeginHomeFieldSelection(int company, int league) {
    m_doc.BeginHomeFieldChoice(company, league);
}
