/*
 * Tests the help pages that mkdata writes and the HTML check applied to them. CHelpPages turns
 * accelerator entries into key names, builds the play page from the menu commands, their keys and
 * the introduction text, and builds the about and setting pages; CHtmlCheck::CheckText then checks
 * a page's text against the files of a help folder and reports each fault with its line. The page
 * tests write placeholder files into a temporary folder so that every link in the generated pages
 * can resolve.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/Messages.h"
#include "resources/CommandTable.h"
#include "resources/IntroductionText.h"
#include "resources/MercavoResources.h"
#include "tools/mkdata/HelpPages.h"
#include "tools/mkdata/HtmlCheck.h"

namespace {

// Two land types the page names: one a building may stand on.
const std::vector<CHelpPages::SLand> kLands = {{"Meadow", true}, {"Open Water", false}};

// True when part occurs anywhere in text; an empty part always counts as found.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each case pairs accelerator flags and a virtual key with the text the page shows, modifier
// first, joined by a plus sign.
TEST(HelpPages, KeysReadAsPlayersTypeThem) {
    struct SCase {
        int modifiers;
        int key;
        const char* text;
    };
    const std::vector<SCase> cases = {
        {FVIRTKEY | FCONTROL, 'O', "Ctrl+O"},
        {FVIRTKEY, VK_F1, "F1"},
        {FVIRTKEY | FSHIFT, VK_F1 + 5, "Shift+F6"},
        {FVIRTKEY | FALT, VK_BACK, "Alt+Backspace"},
        {FVIRTKEY | FSHIFT, VK_DELETE, "Shift+Delete"},
        {FVIRTKEY | FCONTROL, VK_INSERT, "Ctrl+Insert"},
        {FVIRTKEY | FSHIFT, VK_LEFT, "Shift+Left"},
    };
    for (const SCase& c : cases) EXPECT_EQ(CHelpPages::KeyText(c.modifiers, c.key), c.text);
}

TEST(HelpPages, HowToPlayNamesEveryMenuCommandWithItsKeys) {
    const std::string page = CHelpPages::HowToPlay(kLands);
    for (const mercavo_resources::SCommand& c : mercavo_resources::Commands()) {
        SCOPED_TRACE(c.menuText);
        // A command's row is found by its plain menu text closing a table cell.
        const size_t row = page.find(mercavo_resources::PlainMenuText(c.menuText) + "</td>");
        ASSERT_NE(row, std::string::npos);
        // The row text runs to the next </tr>; if none follows, it runs to the page's end.
        const std::string line = page.substr(row, page.find("</tr>", row) - row);
        // Every accelerator bound to this command must have its key text inside the command's own
        // row, not merely somewhere on the page.
        for (const ACCEL& a : mercavo_resources::Accelerators().Entries())
            if (a.cmd == c.id) {
                EXPECT_TRUE(Contains(line, CHelpPages::KeyText(a.fVirt, a.key))) << line;
            }
    }
    // These four keys must appear on the page, wherever they are.
    for (const char* key : {"Ctrl+A", "Ctrl+H", "Shift+Left", "Ctrl+Q"})
        EXPECT_TRUE(Contains(page, key)) << key;
}

TEST(HelpPages, HowToPlayQuotesTheIntroductionAndCoversTheGame) {
    const std::string page = CHelpPages::HowToPlay(kLands);
    for (const mercavo_resources::SIntroLine& line : mercavo_resources::IntroductionLines()) {
        std::string text = line.text;
        // Quotes are escaped the way the page escapes them; the search restarts six characters on,
        // past the inserted &quot;. For say "hi" the quote at 4 becomes &quot; at 4..9 and the
        // search from 10 finds the quote at 12.
        for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 6))
            text.replace(at, 1, "&quot;");
        EXPECT_TRUE(Contains(page, text)) << line.text;
    }
    for (const char* id :
         {"goal", "month", "directors", "commands", "end-operations", "reports", "saving", "end"})
        EXPECT_TRUE(Contains(page, std::string("id=\"") + id + "\"")) << id;
    EXPECT_TRUE(Contains(page, "BACKUP.MQD"));
}

TEST(HelpPages, AboutNamesVersionAuthorsAndLicences) {
    const std::string page =
        CHelpPages::AboutMercavo({"First Author (map data)", "Second & Co (character data)"});
    for (const char* part : {"MERCAVO Ver5.03(English edition)", "First Author (map data)",
                             "Second &amp; Co (character data)", "Qt", "SDL2_mixer", "FluidSynth",
                             "General MIDI soundfont", "DejaVu", "qordin"})
        EXPECT_TRUE(Contains(page, part)) << part;
}

TEST(HelpPages, WrittenPagesPassTheCheck) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "mercavo_help_pages";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "hlp");
    for (const char* name :
         {CHelpPages::kStyleSheet, CHelpPages::kToolBarPicture, CHelpPages::kTitlePicture})
        std::ofstream(folder / "hlp" / name) << "x";
    const std::string hlp = (folder / "hlp").string() + "/";
    const std::vector<std::string> pages = {CHelpPages::HowToPlay(kLands),
                                            CHelpPages::InitialSetting(),
                                            CHelpPages::AboutMercavo({"A"})};
    // Each page the generator lists is written as a bare doctype, so links between the pages
    // resolve.
    for (const std::string& page : CHelpPages::Pages())
        std::ofstream(hlp + page) << "<!DOCTYPE html>";
    for (const std::string& text : pages) {
        std::string problem;
        // Each generated page is checked as text against the folder, not read back from disk.
        EXPECT_TRUE(CHtmlCheck::CheckText(hlp, text, problem)) << problem;
    }
    std::filesystem::remove_all(folder);
}

TEST(HtmlCheck, FaultsAreNamedWithTheirLine) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "mercavo_html_check";
    std::filesystem::create_directories(folder);
    // other.html exists so that the good page's link to it resolves.
    std::ofstream(folder / "other.html") << "<!DOCTYPE html>";
    const std::string dir = folder.string() + "/";
    struct SCase {
        const char* name;
        std::string page;
        const char* problem;  // empty: the page passes
    };
    const std::string head = "<!DOCTYPE html>\n<html><body>\n";
    const std::vector<SCase> cases = {
        {"good",
         head + "<p id=\"x\"><a href=\"other.html#y\">a</a> <a "
                "href=\"#x\">b</a><br></p>\n</body></html>",
         ""},
        {"no doctype", "<html></html>", "no <!DOCTYPE html>"},
        {"unclosed", head + "<p>text\n</body></html>", "</body> closes <p> (line 4)"},
        {"left open", head + "<p>", "<p> is not closed"},
        {"unquoted", head + "<a href=other.html>x</a></body></html>", "not quoted"},
        {"outside", head + "<a href=\"https://example.org/\">x</a></body></html>",
         "leaves the help folder"},
        {"parent", head + "<img src=\"../x.png\" alt=\"\"></body></html>",
         "leaves the help folder"},
        {"missing file", head + "\n<a href=\"gone.html\">x</a></body></html>",
         "the link gone.html names no file in the help folder (line 4)"},
        {"missing id", head + "<a href=\"#nowhere\">x</a></body></html>", "names no id"},
        {"not UTF-8", head + "\xC3(</body></html>", "not UTF-8"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const bool ok = CHtmlCheck::CheckText(dir, c.page, problem);
        // A case passes exactly when its expected problem is empty.
        EXPECT_EQ(ok, *c.problem == '\0') << problem;
        // For the passing case the empty phrase is always contained, so only the first expectation
        // decides it.
        EXPECT_TRUE(Contains(problem, c.problem)) << problem;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
