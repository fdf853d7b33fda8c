// Every record builder of the game against the wire's layouts: one row per
// record kind, each record held whole against its layout (its fields and
// widths, the zero byte behind the last, nothing between).

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StateGameFixture.h"
#include "game/NetDocState.h"
#include "model/CmdSet.h"
#include "model/MapData.h"
#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"
#include "model/NetCompanyRecords.h"
#include "model/NetMapRecords.h"
#include "model/NetOrderRecord.h"
#include "model/NetPersonRecords.h"
#include "model/NetRecordReader.h"
#include "model/NetSessionRecords.h"
#include "network/WireLayout.h"
#include "platform/core/TextFormat.h"

namespace wire_layout_test {

namespace {

using R = CNetCompanyRecords;
using P = CNetPersonRecords;

// The state member carries the company count from record to record within one test, as a receiving
// peer would.
class WireLayoutTest : public CStateGameFixture {
protected:
    // The kind of a record text and what deviates in it ("" when nothing).
    std::string Check(const std::string& text, std::string& kind) {
        // Frame fills the zeroed record from the text; a text too long to fit fails before any
        // check.
        NetRecordBytes record{};
        if (!CNetRecordBuilder::Frame(text, record)) return "the text does not fit a record";
        int recordClass = 0, group = 0, code = 0;
        // The kind comes from the game's own reader, separate from Deviation's parsing, so a
        // builder writing a layout-valid record of the wrong kind still fails the kind comparison.
        CNetRecordReader::ReadKind(record, recordClass, group, code);
        kind = FormatText("%03d %02d/%03d", recordClass, group, code);
        // Reads and updates the fixture's state, so earlier records in the same test shape later
        // checks.
        return CWireLayout::Deviation(record, state);
    }

    CWireLayout::SState state;
};

// A builder that reports an error fails the test with its message, yet its text is still returned,
// so the layout check runs on it too.
std::vector<std::string> Texts(const std::vector<CNetRecordBuilder>& records) {
    std::vector<std::string> texts;
    for (const CNetRecordBuilder& b : records) {
        EXPECT_TRUE(b.Ok()) << b.Error();
        texts.push_back(b.Text());
    }
    return texts;
}

// A failed build fails the test with the builder's error message.
std::string OrderText(const CCmdSet& order, int company) {
    std::string text, error;
    EXPECT_TRUE(CNetOrderRecord::Build(order, company, text, error)) << error;
    return text;
}

// A sample of each field of an action, within its range.
SNetAction SampleAction(const SNetActionLayout& layout) {
    // Fields are filled in catalogue order, so the values list lines up with the layout's fields;
    // cells and companies go into their own lists.
    SNetAction action;
    action.group = layout.group;
    action.code = layout.code;
    for (const SNetActionField& field : layout.fields) {
        switch (field.kind) {
            // Two cells and two companies make each list longer than one, so the repeated items
            // are walked more than once.
            case ENetActionField::Cells: action.cells = {{1, 2}, {3, 4}}; break;
            case ENetActionField::Companies: action.companies = {0, 1}; break;
            case ENetActionField::ExpressRows:
                action.values.push_back(0);
                action.values.push_back(2);
                // The raw part holds two rows of kExpressRowBytes each, every byte 1, so it
                // contains no zero byte.
                action.raw = std::string(2 * CNetActionCatalogue::kExpressRowBytes, '\1');
                break;
            // 4 is the count the catalogue test puts into state.companies, so per-company lists in
            // the record and in the layout agree.
            case ENetActionField::CompanyCount: action.values.push_back(4); break;
            case ENetActionField::Value:
                // Picks a value inside the field's range: low when it is positive, else the
                // smaller of high and 1. Low 0 with high 5 gives 1; low -3 with high 0 gives 0.
                action.values.push_back(field.low > 0 ? field.low : std::min(field.high, 1));
                break;
            // Flags become 1, every other field 0.
            default: action.values.push_back(field.kind == ENetActionField::Flag ? 1 : 0);
        }
    }
    return action;
}

TEST_F(WireLayoutTest, EveryBuilderWritesItsKindsLayout) {
    NewGame(4);
    CVDoc& doc = host;
    CEnterprise& company = *doc.GetEnterprise(1);
    // Enough past years for a second record, and a history.
    company.AddYearResult(44, 0, 700, -30, 20, 0);
    // One history entry with a disaster gives BuildHistory data for the 024 and 025 rows, taken
    // from its front and back.
    CHistory entry;
    entry.SetDisaster(1, 4, 2);
    company.GetHistory().push_back(entry);
    doc.SetStockHolding(1, -1, CVDoc::kMaxShares);
    // An eight-digit bid amount and a full holding give the bids and stock records non-zero values
    // to carry.
    company.SetAuctionBid(12345678, 1, 3, 4, 2);
    CPersonData& director = *doc.GetDirector(0);
    CNetDocState sender(doc);
    const CMapData& area = doc.GetMap().GetArea(0);

    CCmdSet narrow, wide;
    // narrow carries a single value; wide adds a kind, a param, a point and two values near the
    // int range's ends, one of them a ten-digit negative, so the longer list items are checked
    // too.
    narrow.Init(18, 5);
    narrow.AddValue(5);
    wide.Init(1, 5);
    wide.AddKind(3);
    wide.AddParam(1);
    wide.AddPoint({4, 5});
    wide.AddValue(-2000000000);
    wide.AddValue(123456789);

    using Texts_ = std::vector<std::string>;
    struct SRow {
        const char* kind;
        std::function<Texts_()> build;
    };
    // Each row names the kind its records must carry; builders that return several records are
    // checked one by one under the same kind.
    const std::vector<SRow> rows = {
        {"300 00/100", [&] { return Texts({sender.BuildHeader(1)}); }},
        {"300 00/000", [&] { return Texts(sender.BuildStockRows(-1)); }},
        {"300 00/001", [&] { return Texts({sender.BuildTurnOrder()}); }},
        {"300 00/002", [&] { return Texts({CNetDocState::BuildLandValueChange(2, 0, -35)}); }},
        {"300 00/003", [&] { return Texts({sender.BuildCalendar()}); }},
        {"300 00/004", [&] { return Texts({sender.BuildInterestRate()}); }},
        {"300 00/005", [&] { return Texts({sender.BuildTurnState()}); }},
        {"300 00/007", [&] { return Texts(sender.BuildGovernorAmounts()); }},
        {"300 00/010", [&] { return Texts({CNetDocState::BuildAddCompany()}); }},
        {"300 01/100", [&] { return Texts({R::BuildFull(company, true)}); }},
        {"300 01/000", [&] { return Texts({R::BuildAreaGrades(company)}); }},
        {"300 01/001", [&] { return Texts({R::BuildStrike(company)}); }},
        {"300 01/003", [&] { return Texts({R::BuildFunds(company)}); }},
        {"300 01/006", [&] { return Texts({R::BuildStaffFigures(company)}); }},
        {"300 01/007", [&] { return Texts({R::BuildDirectors(company)}); }},
        {"300 01/008", [&] { return Texts({R::BuildTeams(company)}); }},
        {"300 01/009", [&] { return Texts({R::BuildAdvice(company)}); }},
        {"300 01/010", [&] { return Texts({R::BuildPastYears(company).front()}); }},
        {"300 01/011", [&] { return Texts({R::BuildPastYears(company).back()}); }},
        {"300 01/014", [&] { return Texts({R::BuildMonthlySeries(company)}); }},
        {"300 01/015", [&] { return Texts({R::BuildMonthlyExpenses(company)}); }},
        {"300 01/016", [&] { return Texts({R::BuildMonthlyTable(company)}); }},
        {"300 01/017", [&] { return Texts({R::BuildEventCounter(company)}); }},
        {"300 01/018", [&] { return Texts({R::BuildYearEndPrice(company)}); }},
        {"300 01/019", [&] { return Texts({R::BuildBids(company)}); }},
        {"300 01/021", [&] { return Texts(R::BuildAreaRecords(company, -1)); }},
        {"300 01/024", [&] { return Texts({R::BuildHistory(company).front()}); }},
        {"300 01/025", [&] { return Texts({R::BuildHistory(company).back()}); }},
        {"300 01/026", [&] {
             // The callback looks up directors by index in the same document.
             return Texts({R::BuildDirectorRelations(
                 company, [&](int p) { return doc.GetDirector(p); })});
         }},
        {"300 01/030", [&] { return Texts({R::BuildMonthEnd(company)}); }},
        {"300 01/050", [&] { return Texts({R::BuildProcessed(company, 1)}); }},
        {"300 02/000", [&] { return Texts({P::Build(director, P::eRELATIONS)}); }},
        {"300 02/001", [&] { return Texts({P::Build(director, P::eSTATUS)}); }},
        {"300 02/002", [&] { return Texts({P::Build(director, P::eSALARY)}); }},
        {"300 02/003", [&] { return Texts({P::Build(director, P::eTASK)}); }},
        {"300 02/005", [&] { return Texts({P::Build(director, P::eEXPERIENCE)}); }},
        {"300 02/007", [&] { return Texts({P::Build(director, P::eAMOUNTS)}); }},
        {"300 02/010", [&] { return Texts({P::Build(director, P::eRECORD)}); }},
        {"300 02/101", [&] { return Texts({P::Build(director, P::eSTATE)}); }},
        {"300 02/200", [&] { return Texts(sender.BuildDirectorEmployment()); }},
        {"300 02/202", [&] { return Texts(sender.BuildAllFunds()); }},
        {"300 02/203", [&] { return Texts(sender.BuildPersonStatus(0)); }},
        {"300 03/020", [&] { return Texts_{doc.GetMap().GetLeague(0).BuildRecords(0).front()}; }},
        {"300 03/022", [&] { return Texts_{doc.GetMap().GetLeague(0).BuildRecords(0).back()}; }},
        {"300 03/070", [&] { return Texts_{area.BuildAreaState(0)}; }},
        {"300 03/083", [&] { return area.BuildLayer(0, 3); }},
        {"300 03/110", [&] { return area.BuildCellValues(0, "0101111100", {{1, 1}, {2, 3}}); }},
        {"400 00/100", [&] { return Texts_{OrderText(narrow, 2), OrderText(wide, 2)}; }},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.kind);
        // Each row starts from what the whole state tells a peer.
        state = {};
        // Seeds the count from the document, as if the header had been read, because C(..) lists
        // need it; the reset per row keeps one row's Follow from changing another's.
        state.companies = doc.CompanyCount();
        const Texts_ texts = row.build();
        ASSERT_FALSE(texts.empty());
        for (const std::string& text : texts) {
            std::string kind;
            EXPECT_EQ(Check(text, kind), "") << text;
            // Catches a builder that writes a layout-valid record of a different kind than its row
            // names.
            EXPECT_EQ(kind, row.kind);
        }
    }
}

// The whole game state, the lobby refresh and the map's lists: every kind
// they use has its layout.
TEST_F(WireLayoutTest, TheWholeStateUsesOnlyKindsOfTheWire) {
    NewGame(4);
    std::set<std::string> kinds;
    std::vector<CNetRecordBuilder> toTarget, toAll;
    // The refresh fills two lists, one for the joining peer and one for all; both are checked
    // after the full state, with the count it left.
    CNetDocState(host).BuildJoinerRefresh(toTarget, toAll);
    // The state starts at -1 here, so this check passes only if a record setting the count comes
    // before any C(..) record in BuildAllGameData's order.
    std::vector<std::string> texts = Texts(CNetDocState(host).BuildAllGameData());
    for (const std::string& text : Texts(toTarget)) texts.push_back(text);
    for (const std::string& text : Texts(toAll)) texts.push_back(text);
    for (const std::string& text : texts) {
        std::string kind;
        EXPECT_EQ(Check(text, kind), "") << text;
        kinds.insert(kind);
    }
    // Each count in a set is 0 or 1, so the sum is zero only when none of these four kinds was
    // seen.
    EXPECT_EQ(kinds.count("300 01/022") + kinds.count("300 01/023") + kinds.count("300 03/021") +
                  kinds.count("300 03/071"),
              0u);
}

TEST_F(WireLayoutTest, EveryActionOfTheCatalogueHasItsLayout) {
    // Set once for the whole loop and never reset, so an action that drops a company lowers the
    // count for the actions after it.
    state.companies = 4;
    for (const SNetActionLayout& layout : CNetActionCatalogue::All()) {
        SCOPED_TRACE(FormatText("400 %02d/%03d", layout.group, layout.code));
        std::string text, error, kind;
        // Every catalogue entry must build from its sample and match the layout of its group and
        // code.
        ASSERT_TRUE(CNetActionRecord::Build(SampleAction(layout), text, error)) << error;
        EXPECT_EQ(Check(text, kind), "") << text;
    }
}

TEST_F(WireLayoutTest, SessionRecordsHaveTheirLayouts) {
    // One buffer reused; each build rewrites it before the check. The state stays at its default
    // of -1, so none of these layouts may hold a C(..) list.
    NetRecordBytes record{};
    ASSERT_TRUE(CNetSessionRecords::BuildClearFlags({}, record));
    EXPECT_EQ(CWireLayout::Deviation(record, state), "");
    ASSERT_TRUE(CNetSessionRecords::BuildClearFlags({3}, record));
    EXPECT_EQ(CWireLayout::Deviation(record, state), "");
    ASSERT_TRUE(CNetSessionRecords::BuildSetFlag(3, record));
    EXPECT_EQ(CWireLayout::Deviation(record, state), "");
    ASSERT_TRUE(CNetSessionRecords::BuildChatShow(-1, "Hello there", record));
    EXPECT_EQ(CWireLayout::Deviation(record, state), "");
}

// The checks themselves: a record one character off its layout deviates.
TEST_F(WireLayoutTest, ARecordOffItsLayoutDeviates) {
    struct SCase {
        const char* text;
        bool deviates;
    };
    // First case: class 300, group 00, code 003, then "0001" and "0000" fill "4 4" and the zero
    // byte follows. The next three are one character short, one too long, and have a letter O in a
    // digit. The fifth names code 999, which no row holds. The sixth is 300 00/000: "0001", count
    // "003", rows "00001" to "00003". The seventh writes those rows ten characters wide.
    const std::vector<SCase> cases = {
        {"_MERCAVO3000000300010000", false},
        {"_MERCAVO300000030001000", true},
        {"_MERCAVO30000003000100000", true},
        {"_MERCAVO30000003000100O0", true},
        {"_MERCAVO30000999", true},
        {"_MERCAVO300000000001003000010000200003", false},
        {"_MERCAVO300000000001003000000000100000000020000000003", true},
        {"_MERCAVO400001000001001800050000000000010005", false},
        {"_MERCAVO4000010000010018000500000000000100000000005", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        NetRecordBytes record{};
        ASSERT_TRUE(CNetRecordBuilder::Frame(c.text, record));
        // A fresh state per case, so the stock row in one case cannot change the count for the
        // next.
        CWireLayout::SState fresh;
        EXPECT_EQ(CWireLayout::Deviation(record, fresh).empty(), !c.deviates);
    }
}

}  // namespace

}  // namespace wire_layout_test
