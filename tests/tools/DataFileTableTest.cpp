/*
 * Tests the table of data files that the build writes: CDataFileTable names the music, sound and
 * help files, CheckAll and CheckFile load them from a folder and report faults, and the mkdata
 * program runs the same check from the command line. The fixture copies every listed file and the
 * res folder into a temporary folder per process, so a test can damage one file and expect only
 * that file to be named. Each damage case restores the file's bytes before the next one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ProgramFolder.h"
#include "tools/mkdata/DataFileTable.h"

namespace data_file_table_test {

namespace {

namespace fs = std::filesystem;
using EKind = CDataFileTable::EKind;

// Reads in binary mode so that bytes of sound and MIDI files are not altered by newline
// conversion.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // next line reads or checks it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A copy of the program folder's table files (and pictures) that a test
// may damage.
class DataFileTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        m_folder = fs::temp_directory_path() / ("mercavo_table_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id left, since copy_file fails on a target that
        // already exists.
        fs::remove_all(m_folder);
        // Table names can carry the hlp/ folder, and copy_file does not create folders, so hlp
        // must exist first.
        fs::create_directories(m_folder / "hlp");
        const fs::path program = CProgramFolder::Get();
        for (const CDataFileTable::SFile& f : CDataFileTable::Files())
            fs::copy_file(program / f.name, m_folder / f.name);
        // The res folder is copied whole and recursively alongside the listed files.
        fs::copy(program / "res", m_folder / "res", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The checks and the mkdata command are given the folder with a trailing slash.
    std::string Folder() const { return m_folder.string() + "/"; }
    fs::path Path(const std::string& name) const { return m_folder / name; }

    fs::path m_folder;
};

TEST_F(DataFileTableTest, NamesTheFilesOfTheOptionsAndTheHelpCommands) {
    // Twenty-two music pieces, starting with MERC_JAN.MID and ending with MERC_10.MID, so order as
    // well as count is checked.
    EXPECT_EQ(CDataFileTable::Names(EKind::Music).size(), 22u);
    EXPECT_EQ(CDataFileTable::Names(EKind::Music).front(), "MERC_JAN.MID");
    EXPECT_EQ(CDataFileTable::Names(EKind::Music).back(), "MERC_10.MID");
    EXPECT_EQ(CDataFileTable::Names(EKind::Sound),
              (std::vector<std::string>{"MERC_1.WAV", "MERC_2.WAV", "MERC_3.WAV", "MERC_4.WAV",
                                        "MERC_5.WAV"}));
    const std::vector<std::string> pages = CDataFileTable::Names(EKind::HelpPage);
    // Only these three pages are required to be present; the list may hold more.
    for (const char* page :
         {"hlp/how_to_play.html", "hlp/about_mercavo.html", "hlp/initial_setting.html"})
        EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end()) << page;
}

TEST_F(DataFileTableTest, WrittenFolderLoadsWhole) {
    std::string report;
    // The report is printed only when the untouched copy fails to load.
    EXPECT_TRUE(CDataFileTable::CheckAll(Folder(), report)) << report;
}

TEST_F(DataFileTableTest, DamagedFilesAreNamedWithTheirFault) {
    // Each case names the file to damage, the damage to do and a phrase the fault report must
    // contain.
    struct SCase {
        const char* damage;
        std::string file;
        std::function<void(const fs::path&)> apply;
        const char* problem;
    };
    const std::vector<SCase> cases = {
        {"a truncated piece", "MERC_JAN.MID",
         [](const fs::path& p) { WriteAll(p, ReadAll(p).substr(0, 300)); }, "truncated"},
        {"a WAV with a wrong header", "MERC_1.WAV",
         [](const fs::path& p) {
             std::string bytes = ReadAll(p);
             bytes.replace(8, 4, "WAVX");
             WriteAll(p, bytes);
         },
         "not a RIFF/WAVE file"},
        {"a WAV of another rate", "MERC_2.WAV",
         [](const fs::path& p) {
             std::string bytes = ReadAll(p);
             // 44,100 Hz, with the byte rate to match.
             bytes.replace(24, 8, std::string("\x44\xAC\x00\x00\x88\x58\x01\x00", 8));
             WriteAll(p, bytes);
         },
         "not 16-bit mono PCM at 22,050 Hz"},
        {"a missing sound", "MERC_3.WAV", [](const fs::path& p) { fs::remove(p); }, "missing"},
        {"a broken link", "hlp/how_to_play.html",
         [](const fs::path& p) {
             std::string page = ReadAll(p);
             page.insert(page.find("</body>"), "<p><a href=\"missing.html\">more</a></p>\n");
             WriteAll(p, page);
         },
         "the link missing.html names no file in the help folder"},
        {"a picture that is not one", "hlp/toolbar.png",
         [](const fs::path& p) { WriteAll(p, "GIF89a.."); }, "not a PNG picture"},
        {"a damaged palette", "MERCAVO.PAL", [](const fs::path& p) { WriteAll(p, "0\n"); },
         "is not a MERCAVO paleete data file."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.damage);
        const fs::path path = Path(c.file);
        // A file that does not exist yet is kept as empty text.
        const std::string original = fs::exists(path) ? ReadAll(path) : "";
        c.apply(path);
        // The damaged file must have an entry in the table, since CheckFile takes the entry, not a
        // file name.
        const auto entry =
            std::find_if(CDataFileTable::Files().begin(), CDataFileTable::Files().end(),
                         [&](const CDataFileTable::SFile& f) { return f.name == c.file; });
        ASSERT_NE(entry, CDataFileTable::Files().end());
        std::string problem;
        // Only the damaged file is checked, so the other damage cases' files do not affect this
        // one.
        EXPECT_FALSE(CDataFileTable::CheckFile(Folder(), *entry, problem));
        // The phrase need only appear somewhere in the report, which may say more.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Puts the bytes back so each following case starts from undamaged files.
        WriteAll(path, original);
    }
}

// The whole check as the build runs it: mkdata --check FOLDER names each
// damaged file and fails.
TEST_F(DataFileTableTest, CheckProgramNamesDamagedFilesAndFails) {
    // Truncated to its first 100 bytes.
    WriteAll(Path("MERC_FEB.MID"), ReadAll(Path("MERC_FEB.MID")).substr(0, 100));
    // Four bytes only, which the check reports as not a RIFF/WAVE file.
    WriteAll(Path("MERC_4.WAV"), "RIFX");
    const std::string command =
        "\"" + CProgramFolder::Get() + "mkdata\" --check \"" + Folder() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // The program must exit normally with status 1, not crash and not exit 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_NE(output.find("MERC_FEB.MID: truncated"), std::string::npos) << output;
    EXPECT_NE(output.find("MERC_4.WAV: not a RIFF/WAVE file"), std::string::npos) << output;
    // An undamaged file is listed with the word loads, so the output names every file and not just
    // the faults.
    EXPECT_NE(output.find("MERC_JAN.MID: loads"), std::string::npos) << output;
}

}  // namespace

}  // namespace data_file_table_test
