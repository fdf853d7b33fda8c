#pragma once
// The record trace a game program writes with MERCAVO_NET_TRACE, read back
// for the network tests: one entry per line, "send|recv PLAYER CHANNEL I|Q
// CLASS GROUP CODE [TEXT]" for a record (TEXT: an order record's text), or
// "order given|applied COMPANY TEXT" for an order that took effect (direction
// "order", kind "given" or "applied", player the company), or "closed PLAYER
// CHANNEL" for a connection its peer closed; no record query matches those.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct STracedRecord {
    std::string direction;
    int player = 0;
    std::string kind;  // "CLASS GROUP CODE"
    std::string text;  // an order record's text
};

class CRecordTrace {
public:
    using Lines = std::vector<STracedRecord>;

    static STracedRecord Parse(const std::string& line) {
        std::istringstream fields(line);
        STracedRecord t;
        fields >> t.direction;
        if (t.direction == "order") {
            fields >> t.kind >> t.player >> t.text;
            return t;
        }
        std::string mark, cls, group, code;
        int channel = 0;
        fields >> t.player >> channel >> mark >> cls >> group >> code >> t.text;
        t.kind = cls + " " + group + " " + code;
        return t;
    }

    static Lines Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        Lines trace;
        for (std::string line; std::getline(file, line);) trace.push_back(Parse(line));
        return trace;
    }

    // Player -2 is anybody; a kind of "300" is every record of its class.
    static bool Matches(const STracedRecord& t, const std::string& direction, int player,
                        const std::string& kind) {
        return t.direction == direction && (player == -2 || t.player == player) &&
               t.kind.compare(0, kind.size(), kind) == 0;
    }

    // The connections of a participant that its peer closed (player -1: a
    // client's connections, which its host closed).
    static int CountClosed(const Lines& trace, int player) {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const STracedRecord& t) {
            return t.direction == "closed" && t.player == player;
        }));
    }

    // The first matching line at or after `from`, -1 when none.
    static int Find(const Lines& trace, const std::string& direction, int player,
                    const std::string& kind, int from = 0) {
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < trace.size(); ++i)
            if (Matches(trace[i], direction, player, kind)) return static_cast<int>(i);
        return -1;
    }

    // The last matching line, -1 when none.
    static int FindLast(const Lines& trace, const std::string& direction, int player,
                        const std::string& kind) {
        for (size_t i = trace.size(); i-- > 0;)
            if (Matches(trace[i], direction, player, kind)) return static_cast<int>(i);
        return -1;
    }

    // The matching lines from `from` up to `to` (-1: the end).
    static int Count(const Lines& trace, const std::string& direction, int player,
                     const std::string& kind, int from = 0, int to = -1) {
        int count = 0;
        const size_t end = to < 0 ? trace.size() : static_cast<size_t>(to);
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < end && i < trace.size(); ++i)
            count += Matches(trace[i], direction, player, kind);
        return count;
    }
};
