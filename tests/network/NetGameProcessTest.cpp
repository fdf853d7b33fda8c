// Three processes of the real game program on 127.0.0.1: a host with three
// player seats and two clients, each with its own program folder and
// profile, answering through a test script. They meet in the lobby, the
// host starts, the founding runs on every machine (one client leaves its
// schedule to the host's time limit), and each saves the founded game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/ProgramHome.h"
#include "fakes/ProgramRun.h"
#include "fakes/TempFolder.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FileBytes.h"
#include "model/FrameState.h"
#include "model/MapDoc.h"
#include "model/NetworkData.h"
#include "model/PersonData.h"
#include "network/SeatNeutralSave.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPortBase = 23700;
// Real milliseconds for the whole run; it takes a few seconds.
constexpr int kRunLimitMs = 40000;

struct SSeat {
    std::string name;
    std::string script;
    fs::path home, config, save, trace;
    CProgramRun program;
};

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
    // The game without the companies' histories: the hires' entries reach
    // the participants with the first month's changes.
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
    saved.game = doc.SaveBytes();
    return saved;
}

class NetGameProcessTest : public ::testing::Test {
protected:
    void Prepare(SSeat& seat, const std::string& name, const std::string& script) {
        seat.name = name;
        seat.home = root.Path() / name / "home";
        seat.config = root.Path() / name / "config";
        seat.save = root.Path() / (name + ".mqd");
        seat.trace = root.Path() / (name + ".trace");
        fs::create_directories(seat.home);
        fs::create_directories(seat.config);
        CopyProgramData(seat.home);
        seat.script = (root.Path() / (name + ".script")).string();
        std::ofstream(seat.script) << script << "save " << seat.save.string() << "\n";
    }
    bool Start(SSeat& seat) {
        const std::map<std::string, std::string> env = {
            {"MERCAVO_HOME", seat.home.string()},   {"XDG_CONFIG_HOME", seat.config.string()},
            {"QT_QPA_PLATFORM", "offscreen"},       {"MERCAVO_TIME_SCALE", "0"},
            {"MERCAVO_AUTO_ANSWER", "1"},           {"SDL_AUDIODRIVER", "dummy"},
            {"MERCAVO_PORT_BASE", std::to_string(kPortBase)},
            {"MERCAVO_TEST_SCRIPT", seat.script},   {"MERCAVO_NET_TRACE", seat.trace.string()}};
        return seat.program.Start((BuildProgramFolder() / "mercavo").string(), {}, env,
                                  (root.Path() / (seat.name + ".log")).string());
    }

    CTempFolder root;
};

TEST_F(NetGameProcessTest, AHostAndTwoClientsMeetStartAndFoundTheirCompanies) {
    SSeat host, first, second;
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\n");
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\n");
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule open\n");
    ASSERT_TRUE(Start(host));
    // The host listens once its set-up is done.
    ASSERT_TRUE(host.program.WaitForLog("[test-script] set-up", 30000)) << host.program.Log();
    ASSERT_TRUE(Start(first));
    ASSERT_TRUE(Start(second));
    for (SSeat* seat : {&first, &second, &host}) {
        int code = -1;
        const bool ended = seat->program.Wait(kRunLimitMs, &code);
        if (!ended) {
            host.program.Kill();
            first.program.Kill();
            second.program.Kill();
        }
        ASSERT_TRUE(ended) << seat->name << " did not end\n" << seat->program.Log();
        EXPECT_EQ(code, 0) << seat->name << "\n" << seat->program.Log();
    }
    const std::string hostLog = host.program.Log();

    // The lobby: both log in, each learns its password once, and the host
    // counts them in.
    for (SSeat* client : {&first, &second}) {
        const std::string log = client->program.Log();
        EXPECT_EQ(Count(log, "]Your password is "), 1) << client->name << "\n" << log;
        EXPECT_NE(log.find("[test-script] saved"), std::string::npos) << log;
    }
    EXPECT_NE(hostLog.find("]Players:2/3(0) Watcher:0/0(0)"), std::string::npos) << hostLog;
    const size_t full = hostLog.find("]Players:3/3(0) Watcher:0/0(0)");
    ASSERT_NE(full, std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("]All participants present.", full), std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("[test-script] Start"), std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("[test-script] every participant has left"), std::string::npos)
        << hostLog;

    // Only the silent client was prompted for its schedule.
    const std::string prompt = " 200 04 000\n";
    EXPECT_EQ(Count(ReadText(first.trace), prompt), 0);
    EXPECT_EQ(Count(ReadText(second.trace), prompt), 1);

    // The same participants, and the same founded game, on every machine.
    const SSaved atHost = Load(host.save);
    ASSERT_EQ(atHost.participants.size(), 3u);
    for (SSeat* client : {&first, &second}) {
        SCOPED_TRACE(client->name);
        const SSaved atClient = Load(client->save);
        EXPECT_EQ(atClient.participants, atHost.participants);
        EXPECT_EQ(FirstDifference(atHost.founded, atClient.founded), "");
        EXPECT_EQ(CSeatNeutralSave::Difference(atHost.game, atClient.game), "");
    }
}

}  // namespace
