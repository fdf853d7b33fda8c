#pragma once
// Frames that a broken or hostile peer might send, one generator per kind.
// Each frame says how it is to be sent and whether the host must drop the
// peer for it. Later record classes add their generators to the table.

#include <functional>
#include <random>
#include <string>
#include <vector>

struct SHostileFrame {
    enum class EHow {
        // On the channel whose turn it is, as the ring expects.
        InTurn,
        // On the channel after the one whose turn it is, twice: the second
        // finds its ring slot still full.
        TwiceOutOfTurn,
        // Part of the frame only, then every connection closes.
        CutAndClose,
        // Part of the frame, then a whole record: every later record of the
        // channel starts inside another.
        Truncated,
        // The frame and bytes beyond it, then a whole record.
        Oversized,
    };
    std::string bytes;
    EHow how = EHow::InTurn;
    // The host must drop the peer (a broken stream).
    bool drops = false;
    // The receiver must refuse it with a line of its log (the frames of a
    // running game's stream only).
    bool reported = false;
};

class CHostileFrames {
public:
    enum class EKinds {
        // Every generator of the table.
        All,
        // The state records of class 300 and the broken-building report of
        // class 400 alone: what a host sends a client.
        StateTransfer,
        // Records a logged-in player sends the host in a running game: game
        // actions and questions that only the host sends, answers nobody
        // awaits, orders with bad fields or for others' persons, turn and
        // state records from the wrong side. Whole records in ring order.
        GameToHost,
        // Records added to the host's stream to a client in a running game,
        // each faulty by construction (an unreadable or out-of-range field,
        // a continuation without its head or with a wrong first index, a
        // kind only clients send), so that no reader may take it.
        GameToClient,
    };
    explicit CHostileFrames(unsigned seed, EKinds kinds = EKinds::All);
    SHostileFrame Next();
    // A frame that breaks the stream in a running game: a queued record for
    // a ring slot still full (ringOrder), else a truncated or an oversized
    // frame.
    SHostileFrame StreamBreak(bool ringOrder);
    // What a stream-breaking frame puts on which channel, given the channel
    // whose turn it is: a queued record twice on the next channel, or the
    // frame and two whole records behind it on this one, so that the
    // second is cut across a border.
    static std::vector<std::pair<int, std::string>> BreakingSends(const SHostileFrame& frame,
                                                                 int channel);
    // Whether a client answers the frame with a record of its own (a
    // question, an election result, an event the host waits on), refused
    // or not.
    static bool IsAnswered(const SHostileFrame& frame);

private:
    using Generator = std::function<SHostileFrame()>;
    // A state record of a real group and code whose fields are numbers of
    // the widths the receivers read, mostly near the edges of their
    // ranges, with the lead fields (company, person, area, league) mostly
    // in range so that the checks behind them are reached.
    SHostileFrame StateRecord();
    // ---- the running game's frames; each says in its text what it carries
    // A game action of the catalogue with one field spoilt (or, to the
    // host, any action: only the host sends them).
    SHostileFrame BadAction(bool toHost);
    // A question with an unreadable or out-of-range field.
    SHostileFrame BadQuestion();
    // An answer: counts beyond the bytes, flags that are no flags, or a
    // well-formed one that nobody awaits.
    SHostileFrame StrayAnswer();
    // A turn order: unreadable lists, unknown types, or (to the host) a
    // well-formed order naming persons, areas and companies at random.
    SHostileFrame BadOrder(bool toHost);
    // Turn records of the other side: the input-phase start from a player,
    // its end from the host.
    SHostileFrame TurnRecord(bool toHost);
    // Sales-express rows and broken-building cells without their head or
    // with a first index no head announced.
    SHostileFrame Continuation();
    // A state record whose lead field does not read.
    SHostileFrame UnreadableState();
    void GameGenerators(bool toHost);
    SHostileFrame Reported(const std::string& text);
    std::string Spoilt(int width);
    std::string EdgeField();
    int Pick(int low, int high);
    std::string Header(char mark, int recordClass, int group, int code);
    std::string Filled(std::string text, char fill);

    std::mt19937 m_random;
    // Each generator with its weight.
    std::vector<std::pair<Generator, int>> m_generators;
    int m_totalWeight = 0;
    // The turn records drawn so far: every kEndInputEvery-th ends the input.
    int m_turnRecords = 0;
};
