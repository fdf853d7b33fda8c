/*
 * Converts the set-up and founding-phase values to class-200 record texts and back. Each Build
 * function chains fields onto a CNetRecordBuilder and returns its text through TextOf, so any
 * refused field yields an empty string. Each Read function fills local copies through a
 * CNetRecordReader and asks Succeeded once at the end. Only then does it write its outputs, so a
 * failed read leaves the caller's values as they were. Counted lists are checked against the bytes
 * that remain before anything is sized by the count.
 */
#include "model/NetFoundingRecords.h"

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

namespace {

// Digits for each funds and each popularity figure in the week's end record; MaxWeekCompanies and
// ReadWeekEnd both count 2 * kFigureWidth bytes per company.
constexpr int kFigureWidth = 6;
// Digits per person number in the candidates list; ReadCandidates also uses it to check the count
// against the bytes that remain.
constexpr int kPersonWidth = 3;
constexpr int kActivityWidth = 3;

// The text of a builder, empty when a field was refused.
std::string TextOf(const CNetRecordBuilder& builder) {
    // A partly built record is never handed out: callers see a refused field as an empty text.
    return builder.Ok() ? builder.Text() : std::string();
}

}  // namespace

// A header with no fields has nothing that can be refused, so the text is returned without TextOf.
std::string CNetFoundingRecords::Plain(int group, int code) {
    return CNetRecordBuilder(kLobbyClass, group, code).Text();
}

std::string CNetFoundingRecords::BuildSetup(const SNetGameSetup& setup) {
    return TextOf(CNetRecordBuilder(kLobbyClass, kSetupGroup, kSetupCode)
                      .Int(setup.years, 3)
                      .Int(setup.players, 3)
                      .Int(setup.companies, 3));
}

bool CNetFoundingRecords::ReadSetup(const NetRecordBytes& record, SNetGameSetup& setup,
                                    std::string* failed) {
    CNetRecordReader reader(record);
    SNetGameSetup read;
    reader.ReadInt(3, read.years, "game length");
    reader.ReadInt(3, read.players, "player companies");
    reader.ReadInt(3, read.companies, "companies");
    // The three reads run without checks in between; Succeeded decides once for all of them, and
    // setup is assigned only afterwards.
    if (!reader.Succeeded(failed)) return false;
    setup = read;
    return true;
}

std::string CNetFoundingRecords::BuildPlayed(int slot, int player) {
    // Slot in two digits, player in four; a slot of 100 is wider than its field, so the builder
    // refuses it and the result is empty.
    return TextOf(CNetRecordBuilder(kLobbyClass, kSetupGroup, kPlayedCode).Int(slot, 2).Int(player, 4));
}

bool CNetFoundingRecords::ReadPlayed(const NetRecordBytes& record, int& slot, int& player,
                                     std::string* failed) {
    CNetRecordReader reader(record);
    int s = 0, p = 0;
    reader.ReadInt(2, s, "slot");
    reader.ReadInt(4, p, "player number");
    if (!reader.Succeeded(failed)) return false;
    slot = s;
    player = p;
    return true;
}

std::string CNetFoundingRecords::BuildComputer(const SNetComputerCompany& c) {
    return TextOf(CNetRecordBuilder(kLobbyClass, kSetupGroup, kComputerCode)
                      .Int(c.slot, 2)
                      .Int(c.area, 4)
                      .Int(c.president, 4)
                      .Int(c.colour, 2));
}

bool CNetFoundingRecords::ReadComputer(const NetRecordBytes& record, SNetComputerCompany& company,
                                       std::string* failed) {
    CNetRecordReader reader(record);
    SNetComputerCompany read;
    reader.ReadInt(2, read.slot, "slot");
    reader.ReadInt(4, read.area, "start area");
    reader.ReadInt(4, read.president, "president");
    reader.ReadInt(2, read.colour, "colour");
    if (!reader.Succeeded(failed)) return false;
    company = read;
    return true;
}

std::string CNetFoundingRecords::BuildCandidates(const std::vector<int>& persons) {
    CNetRecordBuilder builder(kLobbyClass, kSetupGroup, kCandidatesCode);
    // The count takes three digits, so a list of 1000 or more persons is refused and the whole
    // text comes back empty.
    builder.Int(static_cast<int>(persons.size()), 3);
    for (int person : persons) builder.Int(person, kPersonWidth);
    return TextOf(builder);
}

bool CNetFoundingRecords::ReadCandidates(const NetRecordBytes& record, std::vector<int>& persons,
                                         std::string* failed) {
    CNetRecordReader reader(record);
    int count = 0;
    reader.ReadInt(3, count, "count");
    // The count is checked before it sizes the vector. For example, 5 persons need 5 * 3 = 15
    // bytes; with 12 bytes left the count is refused. A negative count is refused too.
    if (reader.Ok() && (count < 0 || count * kPersonWidth > reader.Remaining()))
        reader.Refuse("count");
    // After a refusal the vector is empty, so the loop below reads nothing.
    std::vector<int> read(reader.Ok() ? static_cast<size_t>(count) : 0);
    for (int& person : read) reader.ReadInt(kPersonWidth, person, "person number");
    if (!reader.Succeeded(failed)) return false;
    persons = std::move(read);
    return true;
}

std::string CNetFoundingRecords::BuildSchedule(int slot, const NetSchedule& schedule) {
    CNetRecordBuilder builder(kLobbyClass, kScheduleGroup, kScheduleCode);
    builder.Int(slot, 2);
    // NetSchedule has exactly seven entries, so the record always carries seven three-digit
    // activities, and ReadSchedule reads seven back.
    for (int activity : schedule) builder.Int(activity, kActivityWidth);
    return TextOf(builder);
}

bool CNetFoundingRecords::ReadSchedule(const NetRecordBytes& record, int& slot,
                                       NetSchedule& schedule, std::string* failed) {
    CNetRecordReader reader(record);
    int s = 0;
    NetSchedule read{};
    reader.ReadInt(2, s, "slot");
    for (int& activity : read) reader.ReadInt(kActivityWidth, activity, "activity");
    if (!reader.Succeeded(failed)) return false;
    slot = s;
    schedule = read;
    return true;
}

int CNetFoundingRecords::MaxWeekCompanies() {
    // The payload room, less one byte, is divided by 12 bytes per company. For example, 100 bytes
    // behind the payload start would give (100 - 1) / 12 = 8 companies.
    return (kNetRecordSize - kNetPayloadStart - 1) / (2 * kFigureWidth);
}

std::string CNetFoundingRecords::BuildWeekEnd(const std::vector<SNetWeekFigures>& companies) {
    // No count is written, so the receiver must already know the number of companies; ReadWeekEnd
    // takes it as a parameter.
    CNetRecordBuilder builder(kLobbyClass, kWeekEndGroup, 0);
    for (const SNetWeekFigures& c : companies)
        builder.Int(c.funds, kFigureWidth).Int(c.popularity, kFigureWidth);
    return TextOf(builder);
}

bool CNetFoundingRecords::ReadWeekEnd(const NetRecordBytes& record, int companies,
                                      std::vector<SNetWeekFigures>& figures, std::string* failed) {
    CNetRecordReader reader(record);
    // The check is made before any read. For example, 3 companies need 3 * 2 * 6 = 36 bytes. The
    // reader has not refused anything at this point, so failed is set here directly.
    if (companies < 0 || companies * 2 * kFigureWidth > reader.Remaining()) {
        if (failed) *failed = "company count";
        return false;
    }
    std::vector<SNetWeekFigures> read(static_cast<size_t>(companies));
    for (SNetWeekFigures& c : read) {
        reader.ReadInt(kFigureWidth, c.funds, "funds");
        reader.ReadInt(kFigureWidth, c.popularity, "popularity");
    }
    if (!reader.Succeeded(failed)) return false;
    figures = std::move(read);
    return true;
}

std::string CNetFoundingRecords::BuildRecruit(int index, int company, bool joined) {
    // Both hires share one layout; only the code tells a join (kJoinedCode) from a recruitment
    // (kRecruitedCode).
    return TextOf(CNetRecordBuilder(kLobbyClass, kActivityEndGroup, joined ? kJoinedCode : kRecruitedCode)
                      .Int(index, 4)
                      .Int(company, 2));
}

bool CNetFoundingRecords::ReadRecruit(const NetRecordBytes& record, int& index, int& company,
                                      std::string* failed) {
    CNetRecordReader reader(record);
    int i = 0, c = 0;
    reader.ReadInt(4, i, "candidate index");
    reader.ReadInt(2, c, "company");
    if (!reader.Succeeded(failed)) return false;
    index = i;
    company = c;
    return true;
}

std::string CNetFoundingRecords::BuildReturnStart(int running) {
    // Any nonzero running value is sent as the single digit 1.
    return TextOf(CNetRecordBuilder(kLobbyClass, kReturnGroup, 0).Int(running ? 1 : 0, 1));
}

bool CNetFoundingRecords::ReadReturnStart(const NetRecordBytes& record, int& running,
                                          std::string* failed) {
    CNetRecordReader reader(record);
    int flag = 0;
    reader.ReadInt(1, flag, "flag");
    if (!reader.Succeeded(failed)) return false;
    // The digit is passed on as read, so any value from 0 to 9 can arrive, not only 0 or 1.
    running = flag;
    return true;
}
