#include "HostileFrames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/ChannelState.h"
#include "model/NetActionCatalogue.h"
#include "model/NetQuestionRecords.h"
#include "model/NetRecordBytes.h"
#include "platform/core/TextFormat.h"

CHostileFrames::CHostileFrames(unsigned seed, EKinds kinds) : m_random(seed) {
    using EHow = SHostileFrame::EHow;
    if (kinds == EKinds::StateTransfer) {
        m_generators = {{[this] { return StateRecord(); }, 1}};
        m_totalWeight = 1;
        return;
    }
    if (kinds == EKinds::GameToHost || kinds == EKinds::GameToClient) {
        GameGenerators(kinds == EKinds::GameToHost);
        return;
    }
    auto queued = [this](int recordClass, int group, int code) {
        return Header(Pick(0, 1) ? '+' : '_', recordClass, group, code);
    };
    m_generators = {
        // A header word that is neither immediate nor queued.
        {[this] {
             std::string header = Header('_', 400, 0, 100);
             header[0] = static_cast<char>(Pick(0, 1) ? 'x' : Pick(1, 255));
             if (header[0] == '_' || header[0] == '+') header[0] = 'x';
             return SHostileFrame{Filled(header, '\0'), EHow::InTurn, true};
         },
         1},
        // A record cut short, then the connection closed.
        {[this] {
             std::string whole = Filled(Header('+', 400, 0, 100) + "0001", '\0');
             return SHostileFrame{whole.substr(0, static_cast<size_t>(Pick(1, kNetRecordSize - 1))),
                                  EHow::CutAndClose, true};
         },
         1},
        // Two queued records on one channel without the acknowledgement.
        {[this] {
             return SHostileFrame{Filled(Header('+', 400, 0, 100) + "0001", '\0'),
                                  EHow::TwiceOutOfTurn, true};
         },
         1},
        // Texts without their zero byte.
        {[this, queued] {
             return SHostileFrame{Filled(queued(100, Pick(0, 1), Pick(0, 3)), 'A'), EHow::InTurn,
                                  false};
         },
         6},
        // Unknown classes, groups and codes.
        {[this, queued] {
             const int recordClass = Pick(0, 1) ? Pick(0, 999) : 100 * Pick(0, 7);
             return SHostileFrame{Filled(queued(recordClass, Pick(0, 99), Pick(0, 999)),
                                         static_cast<char>(Pick(0, 255))),
                                  EHow::InTurn, false};
         },
         6},
        // Known kinds with garbage payloads (counts, lengths, signs).
        {[this, queued] {
             static const int classes[] = {0, 100, 200, 300, 400, 500, 600};
             std::string text = queued(classes[Pick(0, 6)], Pick(0, 15), Pick(0, 13));
             const int length = Pick(0, kNetRecordSize - 16);
             for (int i = 0; i < length; ++i) {
                 text += static_cast<char>(Pick(0, 3) ? Pick('0', '9') : Pick(0, 255));
             }
             return SHostileFrame{Filled(text, '\0'), EHow::InTurn, false};
         },
         6},
        // State records of class 300 with fields at their edges.
        {[this] { return StateRecord(); }, 6},
    };
    for (const auto& generator : m_generators) m_totalWeight += generator.second;
}

SHostileFrame CHostileFrames::StateRecord() {
    // The codes of groups 00 to 03 and of the broken-building report.
    static const std::vector<int> codes[] = {
        {0, 1, 2, 3, 4, 5, 7, 10, 100},
        {0, 1, 3, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 30, 50, 100},
        {0, 1, 2, 3, 5, 7, 10, 101, 200, 201, 202, 203},
        {20, 21, 22, 70, 72, 73, 74, 75, 76, 77, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 110},
        {53, 54},
    };
    const int kind = Pick(0, 4);
    const std::vector<int>& list = codes[kind];
    const int code = list[static_cast<size_t>(Pick(0, static_cast<int>(list.size()) - 1))];
    const bool broken = kind == 4;
    std::string text = Header(Pick(0, 1) ? '+' : '_', broken ? 400 : 300, broken ? 2 : kind, code);
    auto lead = [&](int low, int high, int width) {
        text += FormatText("%0*d", width, Pick(0, 3) ? Pick(low, high) : Pick(-9, 999));
    };
    if (kind == 1) lead(0, 4, 4);
    if (kind == 2 && code < 200) {
        lead(0, 2, 1);
        lead(0, 40, 4);
    }
    if (kind == 3 && code < 70) lead(0, 2, 2);
    if (kind == 3 && code >= 70) lead(0, 3, 4);
    // A mask of layers where the cell values want one.
    if (kind == 3 && code == 110)
        for (int layer = 0; layer < 10; ++layer) text += Pick(0, 1) ? '1' : '0';
    while (static_cast<int>(text.size()) < kNetRecordSize - 1 && Pick(0, 40) != 0) {
        text += Pick(0, 15) ? EdgeField() : std::string(1, static_cast<char>(Pick(1, 255)));
    }
    text.resize(std::min(text.size(), static_cast<size_t>(kNetRecordSize - 1)));
    return SHostileFrame{Filled(text, '\0'), SHostileFrame::EHow::InTurn, false};
}

// A number in a field of a width the receivers read: the edges of counts,
// blocks and tables, signs, and the widest values.
std::string CHostileFrames::EdgeField() {
    static const int widths[] = {1, 2, 3, 4, 5, 6, 8, 10};
    static const int edges[] = {0,  1,   2,   3,   4,   9,   10,  11,  16,  17,   19,  20, 21,
                                32, 33,  38,  43,  44,  45,  49,  50,  51,  52,   58,  64, 65,
                                99, 120, 161, 255, 256, 399, 400, 401, 999, 2000, 9999};
    const int width = widths[Pick(0, 7)];
    int value = edges[Pick(0, static_cast<int>(std::size(edges)) - 1)];
    if (Pick(0, 5) == 0) value = -value;
    std::string field = FormatText("%0*d", width, value);
    // A value wider than its field stands for the whole field of 9s.
    if (static_cast<int>(field.size()) > width)
        field = std::string(static_cast<size_t>(width), '9');
    return field;
}

int CHostileFrames::Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

std::string CHostileFrames::Header(char mark, int recordClass, int group, int code) {
    std::string header = FormatText("%cMERCAVO%03d%02d%03d", mark, recordClass, group, code);
    return header.substr(0, 16);
}

std::string CHostileFrames::Filled(std::string text, char fill) {
    text.resize(kNetRecordSize, fill);
    return text;
}

SHostileFrame CHostileFrames::Next() {
    int pick = Pick(0, m_totalWeight - 1);
    for (const auto& generator : m_generators) {
        if (pick < generator.second) return generator.first();
        pick -= generator.second;
    }
    return m_generators.back().first();
}

// ---------------------------------------------------------------- the running game

namespace {

constexpr int kActionClass = 400;
constexpr int kTurnClass = 500;
// Larger than every table of a game: no company, person, area or cell.
constexpr int kBeyondTables = 9000;

}  // namespace

void CHostileFrames::GameGenerators(bool toHost) {
    m_generators = {
        {[this, toHost] { return BadAction(toHost); }, 8},
        {[this] { return BadQuestion(); }, 3},
        {[this] { return StrayAnswer(); }, 3},
        {[this, toHost] { return BadOrder(toHost); }, 4},
        {[this, toHost] { return TurnRecord(toHost); }, 2},
    };
    if (!toHost) {
        m_generators.push_back({[this] { return Continuation(); }, 3});
        m_generators.push_back({[this] { return UnreadableState(); }, 4});
    }
    m_totalWeight = 0;
    for (const auto& generator : m_generators) m_totalWeight += generator.second;
}

SHostileFrame CHostileFrames::Reported(const std::string& text) {
    SHostileFrame frame{Filled(text, '\0'), SHostileFrame::EHow::InTurn, false};
    frame.reported = true;
    return frame;
}

// A field of the width that no reader takes for a number.
std::string CHostileFrames::Spoilt(int width) {
    // Neither digits nor a leading minus sign: the readers take no other.
    static const char kNoDigits[] = "Z.x:/#";
    std::string field(static_cast<size_t>(width), '0');
    field[static_cast<size_t>(Pick(0, width - 1))] = kNoDigits[Pick(0, 5)];
    return field;
}

SHostileFrame CHostileFrames::BadAction(bool toHost) {
    using K = ENetActionField;
    const std::vector<SNetActionLayout>& all = CNetActionCatalogue::All();
    const SNetActionLayout& layout = all[static_cast<size_t>(Pick(0, static_cast<int>(all.size()) - 1))];
    std::string text = Header('_', kActionClass, layout.group, layout.code);
    // Every field up to the spoilt one reads as a value in its range: the
    // check of the spoilt one is reached.
    const int count = static_cast<int>(layout.fields.size());
    const int spoilt = toHost || count == 0 ? count : Pick(0, count - 1);
    for (int i = 0; i < count; ++i) {
        const SNetActionField& field = layout.fields[static_cast<size_t>(i)];
        if (i == spoilt) {
            const bool wide = field.kind == K::Company || field.kind == K::Person ||
                              field.kind == K::Area || field.kind == K::Structure ||
                              field.kind == K::Cells || field.kind == K::Companies;
            text += wide && field.width >= 4 && Pick(0, 1)
                        ? FormatText("%0*d", field.width, kBeyondTables)
                        : Spoilt(field.width);
            break;
        }
        int value = 0;
        if (field.kind == K::Value && field.low > 0) value = field.low;
        text += FormatText("%0*d", field.width, value);
        // A list follows its count: the count 0 leaves it empty.
        if (field.kind == K::ExpressRows) text += FormatText("%0*d", field.width, 0);
    }
    if (count == 0 && !toHost) text += Spoilt(4);
    return Reported(text);
}

SHostileFrame CHostileFrames::BadQuestion() {
    const std::vector<SQuestionLayout>& all = CNetQuestionRecords::All();
    const SQuestionLayout& layout = all[static_cast<size_t>(Pick(0, static_cast<int>(all.size()) - 1))];
    std::string text = Header('_', kActionClass, layout.group, layout.code);
    text += Spoilt(layout.fields.empty() ? 4 : layout.fields.front().width);
    // The rest of the fields, read or not.
    for (size_t i = 1; i < layout.fields.size(); ++i)
        text += FormatText("%0*d", layout.fields[i].width, 0);
    return Reported(text);
}

SHostileFrame CHostileFrames::StrayAnswer() {
    std::string text = Header('_', kActionClass, CNetQuestionRecords::kQuestionGroup,
                              CNetQuestionRecords::kAnswerCode);
    switch (Pick(0, 3)) {
        case 0:
            // More flags than the record holds.
            text += FormatText("%04d", Pick(500, 9999)) + "1";
            break;
        case 1:
            // Flags that are no flags.
            text += "0002" + std::string(1, static_cast<char>(Pick('2', 'Z'))) + "00000";
            break;
        case 2: {
            // More integers than the bytes left.
            text += "0000" + FormatText("%04d", Pick(124, 9999));
            break;
        }
        default: {
            // Well formed: one flag, or one integer.
            SHostileFrame frame{
                Filled(text + (Pick(0, 1) ? "000110000" : std::string("00000001\x01\x00\x00\x00", 12)),
                       '\0'),
                SHostileFrame::EHow::InTurn, false};
            // At a client every answer is refused; at the host one may be
            // awaited from this player.
            frame.reported = false;
            return frame;
        }
    }
    return Reported(text);
}

SHostileFrame CHostileFrames::BadOrder(bool toHost) {
    std::string text = Header('_', kActionClass, 0, 100);
    // The host's orders carry the company first: one beyond every table.
    if (!toHost) text += FormatText("%04d", Pick(0, 1) ? kBeyondTables : -Pick(2, 999));
    auto list = [&](int count, int low, int high, int perItem) {
        text += FormatText("%03d", count);
        for (int i = 0; i < count * perItem; ++i) text += FormatText("%04d", Pick(low, high));
    };
    switch (Pick(0, 3)) {
        case 0:
            // A kind count beyond the record.
            text += FormatText("%04d%04d", Pick(1, 23), -1) + FormatText("%03d", Pick(200, 999));
            return Reported(text);
        case 1:
            // An unreadable order type.
            text += Spoilt(4) + "-001000000000000";
            return Reported(text);
        case 2:
            // An order type no routine has.
            text += FormatText("%04d", Pick(0, 1) ? 0 : Pick(24, 9999)) + "-001000000000000";
            return Reported(text);
        default:
            break;
    }
    // Well formed: persons, areas, cells and values at random, mostly not
    // the sender's. The host keeps it for the sender's company while the
    // input is open and its rules decide; a client refuses the company.
    text += FormatText("%04d%04d", Pick(1, 23), -1);
    list(Pick(0, 2), -1, 80, 1);
    list(Pick(0, 2), -1, 20, 1);
    list(Pick(0, 2), -1, 60, 2);
    list(Pick(0, 3), -999, 9999, 1);
    SHostileFrame frame{Filled(text, '\0'), SHostileFrame::EHow::InTurn, false};
    frame.reported = !toHost;
    return frame;
}

SHostileFrame CHostileFrames::TurnRecord(bool toHost) {
    if (!toHost) return Reported(Header('_', kTurnClass, 0, 1));
    struct SKind {
        int recordClass, group, code;
    };
    // Kinds only the host sends: the input phase, the phase texts, the end
    // of the input, the set-up and the founding, state and screen records;
    // and a founding schedule long after the founding.
    static const SKind kHostKinds[] = {{500, 0, 0},  {0, 30, 0},   {0, 30, 2},   {0, 40, 0},
                                       {0, 10, 0},   {0, 11, 0},   {0, 50, 0},   {200, 3, 4},
                                       {200, 10, 0}, {200, 13, 0}, {200, 15, 0}, {300, 0, 3},
                                       {300, 1, 50}, {600, 0, 1},  {200, 4, 1}};
    // The end of the input: taken while this player's input is open. It
    // ends the month's input at once, so it comes at a fixed count: drawn
    // by chance it came every fifty frames or so, and a host quick to close
    // the input then ended its game before the peer had sent its frames.
    constexpr int kEndInputEvery = 80;
    if (++m_turnRecords % kEndInputEvery == 0) {
        SHostileFrame frame{Filled(Header('_', kTurnClass, 0, 1), '\0'),
                            SHostileFrame::EHow::InTurn, false};
        return frame;
    }
    const SKind& kind = kHostKinds[Pick(0, static_cast<int>(std::size(kHostKinds)) - 1)];
    return Reported(Header('_', kind.recordClass, kind.group, kind.code) + "0000");
}

SHostileFrame CHostileFrames::Continuation() {
    const int first = Pick(kBeyondTables, 9990);
    if (Pick(0, 1)) {
        // Broken-building cells behind no head, or behind another count.
        return Reported(Header('_', kActionClass, 2, 54) +
                        FormatText("%04d%04d%04d%04d", first, first + 1, 0, 0));
    }
    // Sales-express rows: a first company no head announced.
    std::string text = Header('_', kActionClass, 2, 63) + FormatText("%04d%04d", first, first + 1);
    text += std::string(CNetActionCatalogue::kExpressRowBytes, '\x01');
    return Reported(text);
}

SHostileFrame CHostileFrames::UnreadableState() {
    // Group, code and the width of the lead field each reader takes first.
    struct SLead {
        int group, code, width;
    };
    static const SLead kLeads[] = {{0, 0, 4},   {0, 1, 4},   {0, 2, 3},  {0, 3, 4},
                                   {0, 4, 4},   {0, 5, 4},   {0, 7, 4},  {0, 100, 4},
                                   {1, 0, 4},   {1, 8, 4},   {1, 24, 4}, {1, 50, 4},
                                   {1, 100, 4}, {2, 0, 1},   {2, 100, 1}, {3, 70, 4},
                                   {3, 110, 4}};
    const SLead& lead = kLeads[Pick(0, static_cast<int>(std::size(kLeads)) - 1)];
    // The lead field's first character: whatever its width, it is read.
    std::string text = Header('_', 300, lead.group, lead.code) + "Z" +
                       std::string(static_cast<size_t>(lead.width - 1), '0');
    while (static_cast<int>(text.size()) < 200 && Pick(0, 8) != 0) text += EdgeField();
    return Reported(text);
}

SHostileFrame CHostileFrames::StreamBreak(bool ringOrder) {
    using EHow = SHostileFrame::EHow;
    const std::string whole = Filled(Header('+', kActionClass, 0, 100) + "0001", '\0');
    if (ringOrder) return SHostileFrame{whole, EHow::TwiceOutOfTurn, true};
    if (Pick(0, 1))
        return SHostileFrame{whole.substr(0, static_cast<size_t>(Pick(1, kNetRecordSize - 1))),
                             EHow::Truncated, true};
    return SHostileFrame{whole + std::string(static_cast<size_t>(Pick(1, kNetRecordSize - 1)), '7'),
                         EHow::Oversized, true};
}

bool CHostileFrames::IsAnswered(const SHostileFrame& frame) {
    using R = CNetQuestionRecords;
    const std::string kind = frame.bytes.substr(8, 8);
    if (kind.rfind("400", 0) != 0) return false;
    const int group = std::atoi(kind.substr(3, 2).c_str());
    const int code = std::atoi(kind.substr(5, 3).c_str());
    if (group == R::kQuestionGroup) return code != R::kAnswerCode;
    if (group == 0) return code == 1;
    return group == R::kEventGroup && R::Find(group, code) != nullptr;
}

std::vector<std::pair<int, std::string>> CHostileFrames::BreakingSends(const SHostileFrame& frame,
                                                                      int channel) {
    // A truncated frame is the start of a whole record.
    std::string whole = frame.bytes.substr(0, kNetRecordSize);
    whole.resize(kNetRecordSize, '\0');
    if (frame.how == SHostileFrame::EHow::TwiceOutOfTurn) {
        const int next = (channel + 1) % kChannelCount;
        return {{next, whole}, {next, whole}};
    }
    return {{channel, frame.bytes + whole + whole}};
}
