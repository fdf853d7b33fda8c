/*
 * Writes each dialog the rules would show as one transcript line and answers for a player who is
 * not there. The bid dialog returns a default answer. Election lines look up governor and area
 * names through Services only while a document exists.
 */
#include "game/HeadlessDialogService.h"

#include <string>

#include "model/PersonData.h"
#include "model/services/Services.h"

// Without a window there is nothing to close, so the auto-close time is ignored. Rate 5 with debts
// 100 and 200 gives "dialog: interest rate 5%, debts 100 200".
void CHeadlessDialogService::ShowInterest(int rate, const std::vector<int>& debts,
                                          int /*autoCloseMs*/) {
    std::string line = "dialog: interest rate " + std::to_string(rate) + "%, debts";
    for (int debt : debts) line += " " + std::to_string(debt);
    m_transcript.Add(line);
}

void CHeadlessDialogService::ShowSalesExpress(const std::vector<SSalesLine>& lines,
                                              int /*autoCloseMs*/) {
    std::string line = "dialog: sales express";
    for (const SSalesLine& l : lines)
        line += " " + std::to_string(l.company) + ":" + std::to_string(l.sales) + "/" +
                std::to_string(l.profit);
    m_transcript.Add(line);
}

// ---- land sales, auctions and construction contracts

SDialogAnswer CHeadlessDialogService::InputBidPrice(const SBidPriceDialog& dialog) {
    m_transcript.Add("dialog: bid of company " + std::to_string(dialog.company) + " in area " +
                     std::to_string(dialog.area) + ", range " + std::to_string(dialog.lowest) +
                     "-" + std::to_string(dialog.highest) + " [no bid]");
    // A default-constructed answer stands for no bid.
    return {};
}

// ---- governor elections
namespace {
std::string GovernorName(int person) {
    const CPersonData* governor =
        Services::HasDoc() ? Services::Companies().GetGovernor(person) : nullptr;
    // Falls back to "person N" when there is no document or no governor is found.
    return governor ? governor->GetName() : "person " + std::to_string(person);
}
}  // namespace

void CHeadlessDialogService::ShowElection(const SVoteRecord& vote) {
    std::string area = Services::HasDoc() ? Services::Map().GetAreaName(vote.area) : "";
    std::string line = "dialog: election in " + area + ":";
    // The first candidate follows the colon after a space; later ones follow a comma.
    const char* separator = " ";
    for (const SVoteCandidate& candidate : vote.candidates) {
        line += separator + GovernorName(candidate.person) + " " +
                std::to_string(candidate.FinalCount());
        separator = ", ";
    }
    m_transcript.Add(line + "; winner " + GovernorName(vote.winner));
}
