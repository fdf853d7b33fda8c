// A network game's end at the main frame of this process: the network
// information file that the judgment program reads, and a client's way to
// the judgment when the host tells it to go.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "network/NetSession.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/Desktop.h"
#include "shell/NetPhaseFixture.h"

namespace {

class NetGameEndTest : public NetPhaseTest {
protected:
    void SetUp() override {
        NetPhaseTest::SetUp();
        CProgramFolder::Override(folder.Folder());
        CAutoAnswer::Set(true);
        CDesktop::SetLaunchHook([this](const std::string& program,
                                       const std::vector<std::string>&, const std::string&) {
            launched.push_back(program);
            return true;
        });
    }
    void TearDown() override {
        CDesktop::SetLaunchHook(nullptr);
        CProgramFolder::Override("");
        NetPhaseTest::TearDown();
    }
    std::string InfoFile() {
        std::ifstream in(folder.Folder() + "M_NINFO.DAT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The file's text up to its zero byte, and whether it is 512 bytes with
    // nothing but zeros behind the text.
    static std::string TextOf(const std::string& bytes, bool& zeroFilled) {
        const std::string text = bytes.substr(0, bytes.find('\0'));
        zeroFilled = bytes.size() == 512 &&
                     bytes.find_first_not_of('\0', text.size()) == std::string::npos;
        return text;
    }

    CTempFolder folder;
    std::vector<std::string> launched;
};

TEST_F(NetGameEndTest, TheInformationFileHoldsTheAddressAndThisSeatsCode) {
    Seat(false);
    frame->GetNetSession().SetHostAddress("127.0.0.1");
    struct SCase {
        const char* why;
        const char* password;
        const char* code;
        const char* text;
    };
    const SCase cases[] = {
        {"no password", "", "", "009127.0.0.1000"},
        {"the password typed", "secret", "", "009127.0.0.1006secret"},
        {"the personal code before the typed one", "secret", "123456", "009127.0.0.1006123456"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        frame->SetNetPassword(c.password);
        frame->GetNetPlayers().SetNetPlayerCode(ownEntry, c.code);
        ASSERT_TRUE(frame->WriteNetworkInfo());
        bool zeroFilled = false;
        EXPECT_EQ(TextOf(InfoFile(), zeroFilled), c.text);
        EXPECT_TRUE(zeroFilled);
    }
}

TEST_F(NetGameEndTest, AnAddressAndPasswordOf506BytesAreRefusedWithTheMessage) {
    Seat(false);
    frame->GetNetSession().SetHostAddress(std::string(250, 'a'));
    frame->SetNetPassword(std::string(255, 'p'));
    ASSERT_TRUE(frame->WriteNetworkInfo());
    EXPECT_EQ(InfoFile().size(), 512u);

    frame->SetNetPassword(std::string(256, 'p'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(frame->WriteNetworkInfo());
    const std::string answered = testing::internal::GetCapturedStderr();
    EXPECT_NE(answered.find("Failed to save network data."), std::string::npos) << answered;
}

// An information file that cannot be written is named in its box with the
// reason, the game's own words below; the file there stays as it was,
// whoever runs the game.
TEST_F(NetGameEndTest, AnInformationFileNotWrittenIsNamedWithItsReason) {
    Seat(false);
    frame->GetNetSession().SetHostAddress("127.0.0.1");
    std::vector<std::string> boxes;
    CAutoAnswer::SetScript([&boxes](const std::string& text, int answer) {
        boxes.push_back(text);
        return answer;
    });
    const std::string path = folder.Folder() + "M_NINFO.DAT";
    std::ofstream(path, std::ios::binary) << "an older game's address";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(frame->WriteNetworkInfo());
    CAutoAnswer::SetScript(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Could not save " + path +
                                              ": read-only file.\nFailed to save network data."});
    EXPECT_EQ(InfoFile(), "an older game's address");
}

// A client whose judgment data file cannot be written answers the host all
// the same, is offered to save the finished game elsewhere (unattended, the
// file dialog cancels itself), and closes without starting the judgment on
// the older file.
TEST_F(NetGameEndTest, AClientWhoseJudgmentFileFailsIsOfferedToSaveTheGame) {
    Seat(false);
    frame->GetNetSession().SetHostAddress("127.0.0.1");
    const std::string judged = folder.Folder() + "QORDIN.mqd";
    std::ofstream(judged, std::ios::binary) << "an older judgment";
    std::filesystem::permissions(judged, std::filesystem::perms::owner_read);
    std::vector<std::string> boxes;
    CAutoAnswer::SetScript([&boxes](const std::string& text, int answer) {
        boxes.push_back(text);
        return answer;
    });
    frame->OnGoToJudgment();
    CAutoAnswer::SetScript(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not save " + judged + ": read-only file.",
                                               CMainFrame::kKeepFinishedGameQuestion}));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(frame->IsClosing(), 1);
    std::ifstream in(judged, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older judgment");
}

TEST_F(NetGameEndTest, NothingIsWrittenOutsideANetworkGame) {
    EXPECT_TRUE(frame->WriteNetworkInfo());
    EXPECT_TRUE(InfoFile().empty());
}

TEST_F(NetGameEndTest, AClientToldToGoWritesItsFilesStartsTheJudgmentAndCloses) {
    Seat(false);
    frame->GetNetSession().SetHostAddress(std::string(300, 'a'));
    frame->SetNetPassword(std::string(300, 'p'));
    testing::internal::CaptureStderr();
    frame->OnGoToJudgment();
    const std::string answered = testing::internal::GetCapturedStderr();
    // The information file could not be written: the end goes on anyway.
    EXPECT_NE(answered.find("Failed to save network data."), std::string::npos) << answered;
    EXPECT_EQ(frame->GetSessionState(), 5);
    EXPECT_TRUE(std::ifstream(folder.Folder() + "QORDIN.mqd").good());
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], folder.Folder() + "qordin");
    EXPECT_EQ(frame->IsClosing(), 1);
}

}  // namespace
