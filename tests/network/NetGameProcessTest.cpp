// Three processes of the real game program on 127.0.0.1: a host with three
// player seats and two clients, each with its own program folder and
// profile, answering through a test script. They meet in the lobby, the
// host starts, the founding runs on every machine (one client leaves its
// schedule to the host's time limit), and each saves the founded game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FileBytes.h"
#include "model/FrameState.h"
#include "model/MapDoc.h"
#include "model/NetworkData.h"
#include "model/PersonData.h"
#include "network/ProgramSeatTest.h"
#include "network/RecordTrace.h"
#include "network/SeatNeutralSave.h"

namespace net_game_process_test {

namespace {

namespace fs = std::filesystem;

// The longest real wait for each program's end; the whole run takes about
// twenty seconds.
constexpr int kRunLimitMs = 90000;

using SSeat = SProgramSeat;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The participant list a saved game keeps: number, name, company name,
// colour and company of every participant.
using Listed = std::tuple<int, std::string, std::string, int, int>;

struct SSaved {
    // The game without the companies' histories (the hires' entries reach
    // the participants with the first month's changes) and without the
    // seat's own fields.
    std::vector<uint8_t> game;
    std::vector<Listed> participants;
    // What the founding decides, one line per value.
    std::vector<std::string> founded;
};

// The companies (name, colour, president, funds, every area's grade), the
// directors' employers and the stock matrix.
std::vector<std::string> Founded(CVDoc& doc) {
    std::vector<std::string> lines;
    const int areas = doc.GetMapDoc() ? doc.GetMapDoc()->GetAreaCount() : 0;
    for (int c = 0; c < doc.CompanyCount(); ++c) {
        const CEnterprise& company = *doc.GetEnterprise(c);
        const std::string at = "company " + std::to_string(c) + " ";
        lines.push_back(at + "name " + company.GetName());
        lines.push_back(at + "colour " + std::to_string(company.GetColor()));
        lines.push_back(at + "president " + std::to_string(company.GetPresidentNumber()) + " " +
                        company.GetPresidentName());
        lines.push_back(at + "funds " + std::to_string(company.GetFunds()));
        for (int area = -1; area < areas; ++area)
            lines.push_back(at + "grade " + std::to_string(area) + " " +
                            std::to_string(company.GetAreaGrade(area)));
        for (int holder = 0; holder < doc.CompanyCount(); ++holder)
            lines.push_back(at + "held by " + std::to_string(holder) + " " +
                            std::to_string(doc.GetStockHolding(c, holder)));
    }
    for (int p = 0; p < doc.GetPersonCount(); ++p)
        if (const CPersonData* person = doc.GetDirector(p))
            lines.push_back("person " + std::to_string(p) + " employer " +
                            std::to_string(person->GetEmployerNo()));
    return lines;
}

// The first line where two founded games differ; "" when none.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return a[i] + " | " + b[i];
    return a.size() == b.size() ? "" : "line counts differ";
}

SSaved Load(const fs::path& path) {
    SSaved saved;
    std::vector<uint8_t> bytes;
    EXPECT_EQ(CFileBytes::Read(path.string(), size_t{1} << 30, bytes), CFileBytes::EResult::Ok)
        << path;
    CVDoc doc;
    CFrameState frame;
    doc.SetFrameState(&frame);
    EXPECT_EQ(doc.LoadBytes(bytes), -1) << path;
    for (const CNetworkData& peer : frame.GetPeers())
        saved.participants.emplace_back(peer.playerNumber, peer.name, peer.companyName, peer.colour,
                                        peer.company);
    std::sort(saved.participants.begin(), saved.participants.end());
    saved.founded = Founded(doc);
    for (int c = 0; c < doc.CompanyCount(); ++c) doc.GetEnterprise(c)->GetHistory().clear();
    saved.game = CSeatNeutralSave::Bytes(doc.SaveBytes());
    return saved;
}

class NetGameProcessTest : public ProgramSeatTest {
protected:

    // The script ends with saving the founded game.
    void PrepareSaving(SSeat& seat, const std::string& name, const std::string& script) {
        const std::filesystem::path save = root.Path() / (name + ".mqd");
        Prepare(seat, name, script + "save " + save.string() + "\n");
    }
    std::filesystem::path SaveOf(const SSeat& seat) const {
        return root.Path() / (seat.name + ".mqd");
    }
};

TEST_F(NetGameProcessTest, AHostAndTwoClientsMeetStartAndFoundTheirCompanies) {
    SSeat host, first, second;
    PrepareSaving(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\n");
    PrepareSaving(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\n");
    PrepareSaving(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule open\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "listening"));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&first, &second, &host}, kRunLimitMs, true));
    const std::string hostLog = host.program.Log();

    // The lobby: both log in, each learns its password once, and the host
    // counts them in.
    for (SSeat* client : {&first, &second}) {
        const std::string log = client->program.Log();
        EXPECT_EQ(Count(log, "]Your password is "), 1) << client->name << "\n" << log;
        EXPECT_NE(log.find("[test-script] saved"), std::string::npos) << log;
    }
    // The two clients log in in either order, and one may log in before
    // the other has entered its company: how many wait in brackets varies.
    EXPECT_NE(hostLog.find("]Players:2/3("), std::string::npos) << hostLog;
    const size_t full = hostLog.find("]Players:3/3(0) Watcher:0/0(0)");
    ASSERT_NE(full, std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("]All participants present.", full), std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("[test-script] Start"), std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("[test-script] every participant has left"), std::string::npos)
        << hostLog;

    // Only the silent client had to be prompted for its schedule: the host
    // prompts whoever is not ready when its prompt timer runs out, so the
    // client that completes at once is prompted only when the prompt came
    // before its schedule left (its founding opened late on a loaded
    // machine).
    const CRecordTrace::Lines firstTrace = CRecordTrace::Read(first.trace);
    const int firstPrompt = CRecordTrace::Find(firstTrace, "recv", -2, "200 04 000");
    if (firstPrompt >= 0) {
        const int schedule = CRecordTrace::Find(firstTrace, "send", -2, "200 04 001");
        ASSERT_GE(schedule, 0) << ReadText(first.trace);
        EXPECT_LT(firstPrompt, schedule) << ReadText(first.trace);
    }
    EXPECT_LE(CRecordTrace::Count(firstTrace, "recv", -2, "200 04 000"), 1);
    EXPECT_EQ(CRecordTrace::Count(CRecordTrace::Read(second.trace), "recv", -2, "200 04 000"), 1);

    // The same participants, and the same founded game, on every machine.
    const SSaved atHost = Load(SaveOf(host));
    ASSERT_EQ(atHost.participants.size(), 3u);
    for (SSeat* client : {&first, &second}) {
        SCOPED_TRACE(client->name);
        const SSaved atClient = Load(SaveOf(*client));
        EXPECT_EQ(atClient.participants, atHost.participants);
        EXPECT_EQ(FirstDifference(atHost.founded, atClient.founded), "");
        EXPECT_TRUE(!atHost.game.empty() && atHost.game == atClient.game)
            << CSeatNeutralSave::Difference(atHost.game, atClient.game);
    }
}

// A client in the gathering, its entry sent, sees "Cancel" alone in the
// strip. "Cancel", then "End Game" answered Yes, ends its program with
// status 0 and no further question; the host sees it leave.
TEST_F(NetGameProcessTest, AClientCancelsTheGatheringAndEndsWithoutAnotherQuestion) {
    SSeat host, client;
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\n");
    Prepare(client, "client",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
            "cancel end\n");
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kRunLimitMs))
        << host.program.Log();
    ASSERT_TRUE(Start(client));
    int code = -1;
    const bool ended = client.program.Wait(kRunLimitMs, &code);
    const bool left = ended && host.program.WaitForLog("]Lost connection with Abel.", kRunLimitMs);
    host.program.Kill();
    ASSERT_TRUE(ended) << client.program.Log();
    const std::string log = client.program.Log();
    EXPECT_EQ(code, 0) << log;
    EXPECT_NE(log.find("[test-script] strip: Cancel\n"), std::string::npos) << log;
    const size_t ending = log.find(": End Game -> Yes");
    ASSERT_NE(ending, std::string::npos) << log;
    // Nothing more is asked: neither whether to end the game nor whether
    // to close without saving.
    EXPECT_EQ(log.find("[auto-answer]", ending), std::string::npos) << log;
    EXPECT_TRUE(left) << host.program.Log();
}

}  // namespace

}  // namespace net_game_process_test
