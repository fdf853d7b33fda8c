/*
 * Implements the document's lookups and its close check. Lookups by index answer null, 0 or an
 * empty string outside their tables, and sums are taken in 64 bits before Saturate turns them into
 * an int. During loading, face strips are built one group of persons at a time, with a counter the
 * caller advances. ConfirmClose asks the frame about its wait, network and announcement state
 * before allowing a close.
 */
#include "judge/ArboDoc.h"

#include <algorithm>
#include <new>

#include "judge/JudgeFrame.h"
#include "judge/Saturate.h"
#include "model/FaceStrip.h"
#include "platform/ui/MessageBox.h"

namespace judge {

CArboDoc::CArboDoc() = default;
CArboDoc::~CArboDoc() = default;

int CArboDoc::GetMonthIndex() const {
    // Year 10, month 3 gives 10*12+3 = 123; the product is formed in 64 bits.
    return Saturate(int64_t{m_finalYear} * 12 + m_finalMonth);
}

CEnterprise* CArboDoc::GetCompany(int i) {
    return i >= 0 && i < GetCompanyCount() ? &m_companies[static_cast<size_t>(i)] : nullptr;
}

const CEnterprise* CArboDoc::GetCompany(int i) const {
    return i >= 0 && i < GetCompanyCount() ? &m_companies[static_cast<size_t>(i)] : nullptr;
}

std::vector<const ::CEnterprise*> CArboDoc::GetCompanyRecords() const {
    std::vector<const ::CEnterprise*> records;
    // One pointer per company, in company order, into the records this document holds.
    for (const CEnterprise& company : m_companies) records.push_back(&company.Record());
    return records;
}

CPersonData* CArboDoc::GetPerson(int i) {
    return i >= 0 && i < GetPersonCount() ? &m_persons[static_cast<size_t>(i)] : nullptr;
}

CPersonData* CArboDoc::GetGovernor(int i) {
    return i >= 0 && i < GetGovernorCount() ? &m_governors[static_cast<size_t>(i)] : nullptr;
}

int CArboDoc::GetStockHolding(int company, int holder) const {
    const int n = GetCompanyCount();
    // Company -1 adds the same holder's entry over every company; with holder -1 this sums all
    // issued shares.
    if (company == -1) {
        int64_t sum = 0;
        for (int i = 0; i < n; ++i) sum += GetStockHolding(i, holder);
        return Saturate(sum);
    }
    if (company < 0 || company >= n) return 0;
    // Each company's row holds n+1 values: issued shares first, then one per holder. With n = 3,
    // company 1 starts at 4 and holder 2 is at 4+1+2 = 7.
    const size_t row = static_cast<size_t>(company) * static_cast<size_t>(n + 1);
    // Below -1 adds the row's holder entries and leaves out the issued count.
    if (holder < -1) {
        int64_t sum = 0;
        for (int j = 0; j < n; ++j) sum += m_stock[row + 1 + static_cast<size_t>(j)];
        return Saturate(sum);
    }
    if (holder >= n) return 0;
    // Holder -1 lands on the row's first value, the issued count.
    return m_stock[row + 1 + static_cast<size_t>(holder)];
}

std::string CArboDoc::GetAreaName(int area) const {
    if (area == -1) return "All";
    if (area < 0 || area >= m_map.GetAreaCount()) return "";
    return m_map.Map().GetAreaName(area);
}

std::string CArboDoc::GetAuthorName(int kind) const {
    switch (kind) {
        case 0:
            return m_authorName;
        case 1:
            return m_map.Map().GetAreaText();
        case 2:
            return m_map.Map().GetMapTitle();
        case 3:
            return m_map.Map().GetMapText();
        default:
            return "";
    }
}

const CMemBlock* CArboDoc::GetDataFileInfo(int kind) const {
    // The map's first author keeps its third block, the second its first,
    // the third its second.
    switch (kind) {
        case 0:
            return &m_authorMark;
        case 1:
            return &m_map.Map().GetRawBlock(3);
        case 2:
            return &m_map.Map().GetRawBlock(1);
        case 3:
            return &m_map.Map().GetRawBlock(2);
        default:
            return nullptr;
    }
}

CBitmap* CArboDoc::GetFaceStrip(int strip) {
    if (strip < 0 || strip >= GetFaceStripCount()) return nullptr;
    return m_faceStrips[static_cast<size_t>(strip)].get();
}

int CArboDoc::BuildFaceStrip(int& counter, std::vector<CPersonData>& table, int first, int last) {
    // The range is clamped to the table: first -5 becomes 0, and a last past the end becomes the
    // last index.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(table.size()) - 1);
    std::vector<::CPersonData*> group;
    for (int i = first; i <= last; ++i) group.push_back(&table[static_cast<size_t>(i)].Record());
    std::unique_ptr<CBitmap> strip;
    if (!CFaceStrip::Pack(group, counter, strip)) return 0;
    // Pack may succeed without making a strip; the counter then stays as it is, and the call still
    // answers 1.
    if (!strip) return 1;
    m_faceStrips.push_back(std::move(strip));
    ++counter;
    return 1;
}

bool CArboDoc::ConfirmClose(IJudgeFrame& frame) {
    // A close asked for during a wait is handed to the frame and refused for now.
    if (frame.IsInWait()) {
        frame.RequestClose();
        return false;
    }
    bool clientWithoutPeers = frame.IsNetworkGame() && !frame.IsNetworkHost() && !frame.HasPeers();
    // Closes without asking when the results are shown, no step is pending, or a network client
    // has no peers.
    if (frame.AreResultsShown() || !frame.HasPendingStep() || clientWithoutPeers) return true;
    int answer =
        AfxMessageBox("Judging discontinued.", MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION);
    if (answer == IDYES) return true;
    // Only the prompt moves the announcement on: posting the pending step
    // again would rank its page a second time.
    frame.ShowPromptAgain();
    return false;
}

}  // namespace judge
