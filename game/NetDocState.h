#pragma once
// The game document's side of the network state transfer: the records of
// class 300 group 00 (document values), the block records of group 02
// (200-203), the whole game state for a participant who starts or joins,
// the lobby refresh, the dispatch of every received class-300 record to the
// document, its companies, persons and map, and the broken-building report.
//
// Senders run on the host and take a target: a player number, or -1 for
// every other participant. Receivers run on the clients. Every record is
// read whole into copies and checked against this document before anything
// changes; a refused record changes nothing and leaves a "]Receive error:"
// line in the network log.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/CellPoint.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordBytes.h"
#include "model/NetRecordUnit.h"

class CEnterprise;
class CNetRecordReader;
class CVDoc;

class CNetDocState {
public:
    enum eCode {
        eSTOCK_ROW = 0,
        eTURN_ORDER = 1,
        eLAND_VALUE = 2,
        eCALENDAR = 3,
        eINTEREST = 4,
        eTURN_STATE = 5,
        eGOVERNOR_AMOUNTS = 7,
        eADD_COMPANY = 10,
        eHEADER = 100,
    };
    enum eBlock { eEMPLOYMENT = 200, eTASK_PROGRESS = 201, eALL_FUNDS = 202, ePERSON_STATUS = 203 };
    static constexpr int kDocGroup = 0;
    static constexpr int kPersonGroup = 2;
    // Governors' amounts one 00/007 carries; further areas' governors get
    // theirs through 02/007.
    static constexpr int kMaxAmountAreas = 49;
    // Rows of the block records.
    static constexpr int kEmploymentRows = 3;
    static constexpr int kTaskRows = 50;
    static constexpr int kFundsRows = 20;
    static constexpr int kStatusRows = 44;
    // A stock row carries each holding in five digits.
    static constexpr int kShareWidth = 5;

    using LogLine = std::function<void(const std::string&)>;

    // log: where "]Receive error:" lines go (the network window's log).
    explicit CNetDocState(CVDoc& doc, LogLine log = {});

    // ---- group 00 builders
    CNetRecordBuilder BuildHeader(int recreate) const;
    // company -1: every row, one record each.
    std::vector<CNetRecordBuilder> BuildStockRows(int company) const;
    CNetRecordBuilder BuildTurnOrder() const;
    static CNetRecordBuilder BuildLandValueChange(int area, int rise, int amount);
    CNetRecordBuilder BuildCalendar() const;
    CNetRecordBuilder BuildInterestRate() const;
    CNetRecordBuilder BuildTurnState() const;
    // 00/007 for the first areas, 02/007 for the governors of the rest.
    std::vector<CNetRecordBuilder> BuildGovernorAmounts() const;
    static CNetRecordBuilder BuildAddCompany();

    // What the players' copies hold: the record texts last sent, by piece,
    // and the values of each area's layers, which are compared as they are
    // (building their texts at every step would cost too much).
    struct SMonthSent {
        std::map<std::string, std::vector<std::string>> units;
        std::map<std::string, std::vector<int32_t>> layers;
        // The fields of the blocks 02/200 to 02/202 in the pieces that hold
        // them, by piece and block ("director4#200"), as the copies hold
        // them: each block brings its fields at its own point of the month.
        std::map<std::string, std::string> blocks;
    };
    // ---- group 02 blocks
    std::vector<CNetRecordBuilder> BuildDirectorEmployment() const;
    std::vector<CNetRecordBuilder> BuildTaskProgress() const;
    std::vector<CNetRecordBuilder> BuildAllFunds() const;
    std::vector<CNetRecordBuilder> BuildPersonStatus(int table) const;

    // The blocks where the month sends them: the directors' employment
    // after the settlement, the progress of the tasks at work once the
    // turn's orders are applied, every company's funds after the revenue.
    // sent: what the players' copies hold (see SMonthSent) learns that they
    // now hold the block's fields.
    void SendDirectorEmployment(SMonthSent& sent) const;
    void SendTaskProgress(SMonthSent& sent) const;
    void SendAllFunds(SMonthSent& sent) const;
    // A company's funds record brought the players its funds and debt
    // outside the funds block (after a sale or an event): noted, so that the
    // changes before the next input phase do not send them again.
    void NoteFundsSent(const CEnterprise& c) const;

    // ---- composite transfers, in sending order
    std::vector<CNetRecordBuilder> BuildAllGameData() const;
    // The lobby refresh: the records for the target and those for everyone.
    void BuildJoinerRefresh(std::vector<CNetRecordBuilder>& toTarget,
                            std::vector<CNetRecordBuilder>& toAll) const;
    void SendAllGameData(int target) const;
    // A company founded during the game: the document gains it, its
    // record, the names in use, the stock matrix, and the persons'
    // relations toward it (drawn on the host).
    std::vector<CNetRecordBuilder> BuildNewCompany(int company) const;
    void SendNewCompany(int company) const;
    // A person's company that the computer took over during the game (its
    // player's list deleted): the players' copies learn at once that no
    // player has it, who its president is (his record and the person's
    // employer), and the document's count of companies played by persons,
    // so that the steps of the month treat it as the host does.
    std::vector<CNetRecordBuilder> BuildTakenOverCompany(int company) const;
    void SendTakenOverCompany(int company) const;
    void SendJoinerRefresh(int target) const;
    // The whole game state in its pieces, in sending order; the header
    // keeps the companies (the whole transfer sends one that re-creates
    // them).
    NetRecordUnits BuildStateUnits(bool withLayers = true) const;
    // Before each input phase the players' copies get every piece of the
    // state that changed since it was last sent: what the month's steps
    // changed without a record of their own (land values, figures, advice,
    // histories, plans, the persons' state). A piece of independent records
    // sends only those that changed. sent then holds what the copies hold.
    // The fields the blocks 02/200 to 02/202 carry at their own points
    // (funds and debt, the directors' employment and tasks' progress) are
    // no change of their own.
    // forBlocks, when given, tells for each record whether its piece goes
    // only for fields of the blocks (the copies missed a block's value).
    std::vector<CNetRecordBuilder> BuildMonthChanges(SMonthSent& sent,
                                                     std::vector<bool>* forBlocks = nullptr) const;
    // The copies also change between the transfers: every machine applies
    // the orders, and the month's steps send records of their own. What the
    // host's month then changes back (a contract answered, a candidate let
    // go, a fire put out) would look unchanged to BuildMonthChanges while
    // the copies kept the values between. Noted after each step of the
    // month, a piece that differs from what was sent goes with the next
    // changes, whatever it holds then.
    void NoteStep(SMonthSent& sent) const;
    void SendMonthChanges(SMonthSent& sent) const;
    // Every company's per-area records (01/021) to every participant: the
    // figures that a lost structure or a fire changes.
    std::vector<CNetRecordBuilder> BuildAllCompanyFigures() const;
    void SendAllCompanyFigures() const;

    // ---- receiving: a class-300 record of groups 00 to 03. True when it
    // was applied; false when it was refused (and logged).
    bool OnTransferRecord(const NetRecordBytes& record);
    // The broken-building report of class 400 (02/053, 02/054).
    bool OnBuildingBrokeRecord(const NetRecordBytes& record);
    // The host's records before a point where its game is whole (an input
    // phase opens) have all arrived. The structure layers arrive one after
    // the other, so only now can every area be held to hanging together as
    // a saved game must. False, with a "]Receive error:" line naming the
    // first area that does not, when a covered cell points at no structure
    // or a cell's layers do not fit one another (a construction's type with
    // its state).
    bool CheckReceivedAreas() const;

    // ---- the broken building, as every program shows it
    // Host: sends the report to every participant, then shows it here;
    // then sends the cells it changed and the owners' area records, since
    // a demolition leaves ruins of a kind drawn here.
    void SendBuildingBroke(int area, const std::vector<CCellPoint>& cells);
    // Returns the cells the broken structures covered.
    std::vector<CCellPoint> ShowBuildingBroke(int area, const std::vector<CCellPoint>& cells);

private:
    void NoteLayerSteps(SMonthSent& sent) const;
    // By piece key, the texts of the pieces that hold fields of the blocks
    // 02/200 to 02/202, built with those fields as zeros.
    std::map<std::string, std::vector<std::string>> BuildTextsApartFromBlocks() const;
    // The fields of one block (0: of every block) in the pieces that hold
    // them, by "key#block".
    std::map<std::string, std::string> BuildBlockFields(int block) const;
    // The directors whose task progresses this month: employed by a
    // company that is not on strike, and at a task.
    std::vector<int> WorkingDirectors() const;
    bool ApplyDoc(int code, CNetRecordReader& in);
    bool ApplyHeader(CNetRecordReader& in);
    bool ApplyStockRow(CNetRecordReader& in);
    bool ApplyTurnOrder(CNetRecordReader& in, bool withPosition);
    bool ApplyGovernorAmounts(CNetRecordReader& in);
    bool ApplyAddCompany();
    void DeriveCompanyNameUsers();
    bool ApplyPersonGroup(int code, CNetRecordReader& in);
    bool ApplyEmployment(CNetRecordReader& in);
    bool ApplyTaskProgress(CNetRecordReader& in);
    bool ApplyAllFunds(CNetRecordReader& in);
    bool ApplyPersonStatus(CNetRecordReader& in);
    bool ApplyCompanyGroup(int code, CNetRecordReader& in);
    bool ReadPermutation(CNetRecordReader& in, int width, std::vector<int>& order);
    // Reads f and l of a block and checks 0 <= f <= l < size, at most rows.
    bool ReadBlock(CNetRecordReader& in, int size, int rows, int& first, int& last);
    bool Refused(int group, int code, const CNetRecordReader& in);

    // sent learns the funds that company funds records brought since it
    // last looked.
    void TakeFundsSent(SMonthSent& sent) const;

    CVDoc& m_doc;
    LogLine m_log;
};
