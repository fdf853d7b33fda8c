/*
 * Writes the game's HTML help: three pages, a style sheet and two pictures, all into one folder.
 * Much of the text is fixed. The command tables, keys, menu paths, tool bar list, introduction
 * quotes and land names are read from the game's menu, accelerator, command and introduction
 * resources and from the map data, so the pages follow those resources. Escape is applied to plain
 * text before it goes into markup, and Page wraps each body with the shared head and navigation.
 * WriteAll reads the data, builds each page and writes the files, stopping at the first failure.
 */
#include "tools/mkdata/HelpPages.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "model/PictureCatalog.h"
#include "model/StructureCodes.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/Messages.h"
#include "resources/CommandTable.h"
#include "resources/IntroductionText.h"
#include "resources/MercavoIds.h"
#include "resources/MercavoResources.h"
#include "tools/mkdata/GamePalette.h"
#include "tools/mkdata/MapSource.h"
#include "tools/mkdata/PersonSource.h"
#include "tools/mkdata/PngWriter.h"
#include "tools/mkdata/ResourcePictures.h"

namespace {

using namespace mercavo_ids;

// Escapes the four characters that have markup meaning in HTML text and attribute values, and
// copies every other byte unchanged. Escaping the same text twice turns "&amp;" into "&amp;amp;".
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// The key of a menu entry's letter, the one its '&' marks ('N' of
// "Fi&nance"); 0 for an entry without one ("&&" is a plain '&').
char MenuLetter(const char* menuText) {
    // The loop looks at pairs of characters. On "&&" the extra ++p skips the second '&', so "A&&B"
    // gives 0, while "&&&x" skips the pair and then reads the '&' before 'x', giving 'X'. A null
    // or one-character text gives 0, and a '&' at the very end is ignored.
    for (const char* p = menuText; p && p[0] && p[1]; ++p) {
        if (p[0] == '&' && p[1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
        if (p[0] == '&') ++p;
    }
    return 0;
}

// The title is escaped here but the body is inserted as it is, so callers pass a body that is
// already finished markup.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           Escape(title) + "</title>\n<link rel=\"stylesheet\" href=\"" + CHelpPages::kStyleSheet +
           "\">\n</head>\n<body>\n<nav><a href=\"how_to_play.html\">How to play</a> | "
           "<a href=\"initial_setting.html\">Setting up a game</a> | "
           "<a href=\"about_mercavo.html\">About MERCAVO</a></nav>\n<h1>" +
           Escape(title) + "</h1>\n" + body + "</body>\n</html>\n";
}

// What each menu command does, in a sentence.
const std::map<UINT, const char*>& CommandHelp() {
    // Built on first use and kept. A menu command missing from this map gets an empty third cell
    // in the command table.
    static const std::map<UINT, const char*> help = {
        {kFileOpen, "Opens a saved game."},
        {kFileSave, "Saves the game (in a network game only the host saves)."},
        {kFileSaveAs, "Saves the game under a new name."},
        {kRecentFile1, "Opens one of the games used last."},
        {kAppExit, "Ends the program."},
        {kShowAcquired,
         "Marks your plots in the shown area on the map; choose it again to stop. With Shift held "
         "it shows the portfolio."},
        {kPortfolio, "Lists the real estate your company owns in the shown area."},
        {kPartialMap, "Shows only part of the map, or the land without buildings."},
        {kZoom50, "Draws the map at half size."},
        {kZoom75, "Draws the map at three quarters of its size."},
        {kZoom100, "Draws the map at its own size."},
        {kZoom125, "Draws the map a quarter larger."},
        {kZoom150, "Draws the map half as large again."},
        {kZoom200, "Draws the map at twice its size."},
        {kViewNorth, "Looks at the city from the north."},
        {kViewEast, "Looks at the city from the east."},
        {kViewSouth, "Looks at the city from the south."},
        {kViewWest, "Looks at the city from the west."},
        {kNetworkWindow, "Shows or hides the network window in a network game."},
        {kViewToolbar, "Shows or hides the tool bar."},
        {kViewStatusBar, "Shows or hides the status bar."},
        {kPurchaseDesignated, "Click a plot or building on the map to buy it."},
        {kAcquireLand, "Sends a director to find and buy land in the shown area."},
        {kSellRealEstate, "Click a plot you own to sell it."},
        {kPurchaseStock, "Sends a director to buy shares of a company."},
        {kSellStock, "Sells shares you hold."},
        {kPurchaseTeam,
         "Buys a professional sports team: choose it in its league, then its stadium on the map."},
        {kSellTeam, "Sells one of your teams."},
        {kConstruction, "Choose a building, then click the land to build it on."},
        {kDemolition, "Click a building of yours to pull it down."},
        {kReinforce, "Click a building of yours to strengthen it."},
        {kSalary, "Sets the pay of your employees and directors."},
        {kRecruitEmployees, "Sends a director to hire employees."},
        {kRecruitManagement, "Sends a director to look for a new director."},
        {kHeadhunting, "Tries to win a director from another company."},
        {kAbandonProject, "Calls a director back from a task."},
        {kLayoff, "Lets employees or directors go."},
        {kAdvertising,
         "Sends a director to run an advertising campaign, in the shown area or in all cities."},
        {kAdvertisingCost, "Changes what you spend on advertising every month."},
        {kLoan, "Sends a director to the bank for a loan."},
        {kRepayLoan, "Pays back part of your debt."},
        {kAdvice, "Asks your staff for advice."},
        {kInvestment, "Sends a director to invest in the shown area or donate to its governor."},
        {kScore, "Shows the professional league tables: each team's rank, results and owner."},
        {kFinancialSupport, "Sends a director to support one of your teams with money."},
        {kChangeHomeField,
         "Moves one of your teams: choose the team, then its new stadium on the map."},
        {kOptions,
         "Music, sound effects, waiting time, map colours and the music and sound files."},
        {kEndOperations, "Ends your operations for this month."},
        {kHelpTopics, "Opens the page about MERCAVO."},
        {kGettingStarted, "Opens this page."},
        {kAppAbout, "Shows the program's version."},
        {kDataAuthor, "Shows who made the map and character data."},
        {kHomepage, "Opens the game's home page in your web browser."},
        {kChatRoom, "Opens the players' chat room in your web browser."},
    };
    return help;
}

// The keys of a command from the accelerator table, "Ctrl+O, ...".
std::string KeysOf(UINT command) {
    std::string keys;
    // Lists every accelerator bound to the command, in table order. A command with no binding
    // gives "", which the tables show as an empty key cell.
    for (const ACCEL& a : mercavo_resources::Accelerators().Entries()) {
        if (a.cmd != command) continue;
        if (!keys.empty()) keys += ", ";
        keys += CHelpPages::KeyText(a.fVirt, a.key);
    }
    return keys;
}

// Recursive. A separator adds nothing. A top-level popup adds a heading row spanning three columns
// and passes its own name down as the path, so its entries read "File &gt; Open". A deeper popup
// extends the path with " &gt; " and its name. A leaf adds one row of path, keys and help.
void AddMenu(std::string& out, const MENUITEMDEF& menu, const std::string& path) {
    if (menu.flags & MF_SEPARATOR) return;
    if (menu.flags & MF_POPUP) {
        const std::string name =
            path.empty() ? mercavo_resources::PlainMenuText(menu.text)
                         : path + " &gt; " + mercavo_resources::PlainMenuText(menu.text);
        if (path.empty())
            out += "<tr><th colspan=\"3\">" + Escape(mercavo_resources::PlainMenuText(menu.text)) +
                   "</th></tr>\n";
        for (const MENUITEMDEF& item : menu.items) AddMenu(out, item, name);
        return;
    }
    const auto help = CommandHelp().find(menu.id);
    const std::string entry =
        path.empty() ? Escape(mercavo_resources::PlainMenuText(menu.text))
                     : path + " &gt; " + Escape(mercavo_resources::PlainMenuText(menu.text));
    const std::string keys = KeysOf(menu.id);
    out += "<tr><td>" + entry + "</td><td>" +
           (keys.empty() ? "" : "<kbd>" + Escape(keys) + "</kbd>") + "</td><td>" +
           Escape(help != CommandHelp().end() ? help->second : "") + "</td></tr>\n";
}

// One table of every menu entry in menu order, each group headed by its menu's title.
std::string CommandTableHtml() {
    std::string out =
        "<table class=\"commands\">\n<tr><th>Command</th><th>Key</th><th>What it does</th></tr>\n";
    for (const MENUITEMDEF& menu : mercavo_resources::MainMenu().items) {
        // "End Operations" is an entry of the menu bar itself.
        if (!(menu.flags & MF_POPUP)) out += "<tr><th colspan=\"3\">Menu bar</th></tr>\n";
        AddMenu(out, menu, "");
    }
    out += "</table>\n";
    return out;
}

// Commands reached by key only, each row showing every key the accelerator table binds to it. A
// command with no binding shows an empty kbd element.
std::string KeyOnlyCommands() {
    const std::vector<std::pair<UINT, const char*>> commands = {
        {kProsperityDisplay,
         "Shows how prosperous each part of the map is, until Esc or another command."},
        {kCursorToCentre,
         "While you pick a place on the map: puts the map cursor in the middle of the map."},
        {kHistoryTexts, "Writes every company's history as a text file into the program folder."},
        {kHelpF1, "Opens the page about MERCAVO."},
        {kHelpContext, "Opens the page about MERCAVO."},
    };
    std::string out = "<table class=\"commands\">\n<tr><th>Key</th><th>What it does</th></tr>\n";
    for (const auto& [id, text] : commands)
        out += "<tr><td><kbd>" + Escape(KeysOf(id)) + "</kbd></td><td>" + Escape(text) +
               "</td></tr>\n";
    out += "</table>\n";
    return out;
}

// Quotes the introduction lines from first up to last - 1, dropping empty lines and setting
// Message2 lines as bold paragraphs. The lines are indexed without a check, so last must not
// exceed their count.
std::string IntroductionQuote(int first, int last) {
    std::string out = "<blockquote class=\"intro\">\n";
    const auto& lines = mercavo_resources::IntroductionLines();
    for (int i = first; i < last; ++i) {
        const mercavo_resources::SIntroLine& line = lines[static_cast<size_t>(i)];
        if (*line.text == '\0') continue;
        const bool heading = line.font == mercavo_resources::EIntroFont::Message2;
        out += std::string(heading ? "<p class=\"strong\">" : "<p>") + Escape(line.text) + "</p>\n";
    }
    out += "</blockquote>\n";
    return out;
}

// Lists the tool bar commands in kToolFaceCommands order, under the picture WriteAll writes as
// kToolBarPicture. A command the table lacks still gets an empty item, which keeps the list's
// numbers in step with the buttons.
std::string ToolBarList() {
    std::string out = "<p><img src=\"" + std::string(CHelpPages::kToolBarPicture) +
                      "\" alt=\"The tool bar's nine buttons\"></p>\n<ol class=\"toolbar\">\n";
    for (int command : CPictureCatalog::kToolFaceCommands) {
        const mercavo_resources::SCommand* c =
            mercavo_resources::FindCommand(static_cast<UINT>(command));
        out += "<li>" + Escape(c ? mercavo_resources::PlainMenuText(c->menuText) : "") + "</li>\n";
    }
    return out + "</ol>\n";
}

// "Menu > Entry" of a menu command, as the menu bar shows it.
std::string MenuPath(UINT command) {
    // Looks only at the entries directly inside each top-level menu and skips popups and
    // separators. A command found nowhere gives "", and the sentence around it then has no menu
    // path.
    for (const MENUITEMDEF& menu : mercavo_resources::MainMenu().items)
        for (const MENUITEMDEF& item : menu.items)
            if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == command)
                return "<em>" + Escape(mercavo_resources::PlainMenuText(menu.text)) + " &gt; " +
                       Escape(mercavo_resources::PlainMenuText(item.text)) + "</em>";
    return "";
}

// A text the game shows, quoted as it shows it; `name` stands in italics
// for a name or figure the game fills in.
std::string Says(const std::string& text) {
    // The text is not escaped, which lets callers mark the filled-in parts with var tags, so a
    // quote must carry no other markup characters.
    return "<q class=\"says\">" + text + "</q>";
}

// The land names of one kind, as the tip writes them: "A, B and C".
std::string LandNames(const std::vector<CHelpPages::SLand>& lands, bool plain) {
    // Keeps only the lands whose plain flag matches, each in its own em tag. One name stands
    // alone, two read "A and B", three read "A, B and C", and none gives "".
    std::vector<std::string> names;
    for (const CHelpPages::SLand& land : lands)
        if (land.plain == plain)
            names.push_back(std::string("<em class=\"land") + (plain ? " plain" : "") + "\">" +
                            Escape(land.name) + "</em>");
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

// The first-building guide as a numbered list of steps. The menu paths and the plain and non-plain
// land names come from the resources and the map, so they match what the game shows.
std::string FirstBuildingSteps(const std::vector<CHelpPages::SLand>& lands) {
    std::string out =
        "<h2 id=\"first-building\">Your first building, step by step</h2>\n"
        "<p>A new company has no land, no employees and no office. Before its first building "
        "stands the game asks for four things, all in one area of the city: lots of your own "
        "where the building goes, employees free for its work, the money of its price, and a "
        "director without a task to build it. And the first building is always your "
        "<em>Head Office</em>: in an area where your company has no office yet, Construction "
        "offers only its next office.</p>\n<ol class=\"steps\">\n";
    out +=
        "<li><strong>Choose an area.</strong> The map shows one area at a time; the list on the "
        "right gives each area's land price, and a click on an area in it shows that area. "
        "Every order below acts in the area the map shows. A cheap area leaves more money for "
        "the rest.</li>\n";
    out +=
        "<li><strong>Have directors.</strong> Each step below is a director's task, and a "
        "director with a task takes no other until it is done; while none is free, most orders "
        "that need one are greyed. The founding weeks hire for you the candidates you courted "
        "best, two at most; " +
        MenuPath(mercavo_ids::kRecruitManagement) +
        " looks for another (not always with success).</li>\n";
    out +=
        "<li><strong>Buy the lots.</strong> A building stands on lots you own: every cell it "
        "covers. Construction shows a building's size in cells (<em>Size:</em>): the Head Office "
        "is 2x2, so it needs four lots of yours that adjoin in a square. They must be plain land, "
        "all at one height, with nothing standing on them. Rest the pointer on a lot and the "
        "map's tip tells about it: its land on the line <em>Topography:</em>, its owner on "
        "<em>Owner:</em> (<em>None</em> for nobody's), and what stands on it on "
        "<em>Building:</em> (no such line on an empty lot). Plain land is " +
        LandNames(lands, true) + "; " + LandNames(lands, false) +
        " are not. The tip does not give a lot's height: the map shows it, a lot higher than "
        "its neighbours standing up from them on its side faces, a lower one sunk between "
        "them. Four lots at one height lie flat side by side, with no side face between "
        "them. Choose " +
        MenuPath(mercavo_ids::kPurchaseDesignated) +
        " and click one such lot, empty and belonging to nobody; the director you send says " +
        Says("Initiate designated realestate purchasing procedures.") +
        ", and OK sends him. He negotiates for some months (a good negotiator is quicker), "
        "then reports " +
        Says("Negotiated price <var>price</var>. Purchase approved.") +
        ": OK buys the lot. A director buys one lot at a time; with two directors, buy two "
        "lots at once.</li>\n";
    out +=
        "<li><strong>Hire employees.</strong> A building needs employees free for its work: "
        "Construction shows how many under <em>Employees:</em>, and how many you have free "
        "under <em>Remaining</em>. A new company has none. " +
        MenuPath(mercavo_ids::kRecruitEmployees) +
        " sends a director to hire some; when he is done, the message log says how many came. "
        "The Status page counts those you have under <em>Employees</em>, <em>Total:</em>. "
        "Some may leave again at the end of a month, none while their <em>Loyalty:</em> "
        "stays high; the message log tells it: " +
        Says("<var>number</var> employees left the <var>company</var>.") +
        " Employees are paid every month, so hire them when your lots are nearly bought.</li>\n";
    out +=
        "<li><strong>Keep the money.</strong> A lot is paid when it is bought, a building "
        "(<em>Price:</em> in Construction) when its construction is ordered. " +
        MenuPath(mercavo_ids::kLoan) + " borrows more.</li>\n";
    out +=
        "<li><strong>Build the Head Office.</strong> When the four lots are yours, the employees "
        "are there and a director is free, show the area and choose " +
        MenuPath(mercavo_ids::kConstruction) +
        ". Pick the Head Office and press OK: the map's cursor takes the building's outline, "
        "four lots in a square. The lot under the pointer is the outline's lowest lot, the one "
        "nearest the bottom of the screen, and the outline reaches up to the left and up to the "
        "right from it: point at the lowest of your four lots. (The keys do it too: the first "
        "arrow key puts the outline on the map, in the middle of the window, the arrows move "
        "it and the map follows, and Enter stands for the click.) Click when the outline "
        "covers your four lots, and choose the director who builds it "
        "(one without a task: another company never builds your office); he says " +
        Says("Commence Head Office construction with a <var>months</var> month finishing "
             "time.") +
        ", and OK starts the work. When those months are over the Head Office stands, your "
        "company has entered the area, and Construction there offers every other building. "
        "Another area takes a <em>Branch Office</em> first.</li>\n</ol>\n";
    out +=
        "<p>Order the office when your directors' other tasks in that area are done: while a "
        "director of yours is at work in an area (buying a lot there, say), the game counts "
        "the area as entered, and Construction offers its other buildings there instead of "
        "the office.</p>\n";
    return out;
}

// The menu bar by the keyboard: the titles' letters with Alt, an entry's
// letter in an open menu, and End Operations on the bar itself.
std::string KeyboardMenus() {
    std::string out =
        "<h2 id=\"keyboard\">The menus by the keyboard</h2>\n<p>Every menu opens from the "
        "keyboard too. <kbd>Alt</kbd> pressed and let go by itself, or <kbd>F10</kbd>, lights "
        "the menu bar: the arrow keys go along it and down into a menu, <kbd>Enter</kbd> opens "
        "or runs what is lit, and <kbd>Esc</kbd> steps back. <kbd>Alt</kbd> held with a "
        "title's underlined letter opens that menu at once:</p>\n<table class=\"commands\">\n"
        "<tr><th>Menu</th><th>Key</th></tr>\n";
    // The first popup title on the bar is taken as File; its entries give the letters of Save and
    // Exit for the example below.
    const MENUITEMDEF* file = nullptr;
    const MENUITEMDEF* endOperations = nullptr;
    for (const MENUITEMDEF& title : mercavo_resources::MainMenu().items) {
        if (!(title.flags & MF_POPUP)) {
            // End Operations is kept for the paragraph below; any other title that is not a popup
            // is skipped.
            if (title.id == kEndOperations) endOperations = &title;
            continue;
        }
        if (!file) file = &title;
        out += "<tr><td>" + Escape(mercavo_resources::PlainMenuText(title.text)) +
               "</td><td><kbd>Alt+" + std::string(1, MenuLetter(title.text)) + "</kbd></td></tr>\n";
    }
    out += "</table>\n";
    // The letters of File's entries.
    std::map<UINT, char> letters;
    // With no popup on the bar the loop runs over an empty vector and the File key shows as "?".
    for (const MENUITEMDEF& item : file ? file->items : std::vector<MENUITEMDEF>{})
        letters[item.id] = MenuLetter(item.text);
    const std::string fileKey =
        "<kbd>Alt+" + std::string(1, file ? MenuLetter(file->text) : '?') + "</kbd>";
    // The example keys come from the File entries' own letters, so the text follows the menu
    // resource.
    out += "<p>In an open menu an entry's underlined letter runs it: " + fileKey + " then <kbd>" +
           std::string(1, letters[kFileSave]) + "</kbd> saves the game, " + fileKey +
           " then <kbd>" + std::string(1, letters[kAppExit]) +
           "</kbd> ends MERCAVO. A greyed entry does nothing.</p>\n";
    // The paragraph is left out when the bar has no End Operations entry.
    if (endOperations)
        out += "<p><em>" + Escape(mercavo_resources::PlainMenuText(endOperations->text)) +
               "</em> stands on the menu bar itself, not in a menu: <kbd>Alt+" +
               std::string(1, MenuLetter(endOperations->text)) +
               "</kbd> ends your operations for the month at once (below).</p>\n";
    return out;
}

// The refusals met on the way to a first building, with what each means.
std::string FirstBuildingRefusals() {
    // says holds finished markup from Says and goes into the table as it is; means is plain text
    // and is escaped.
    struct SRefusal {
        std::string says;
        const char* means;
    };
    const std::vector<SRefusal> refusals = {
        {Says("You must expand into this area before you can develop."),
         "A click to buy a lot that carries a building, in an area where your company has no "
         "office: there you can buy only empty land."},
        {Says("Unavailable land.") + " " + Says("Unavailable building."),
         "The lot's land, or what stands on it, is never sold."},
        {Says("Property of <var>your company</var> not for sale."),
         "The lot you clicked to buy is yours already."},
        {Says("Planned EXPO site."), "The lot is kept for the area's EXPO."},
        {Says("<var>Director</var> is undergoing negotiations."),
         "One of your directors is already buying that lot."},
        {Says("Negotiated price <var>price</var>. Insufficient funds."),
         "At the end of the purchase the price is more than your funds: the lot is not "
         "bought. Order it again when you have the money."},
        {Says("Disignated <var>owner</var> purchase proposal refused."),
         "The lot belongs to another company, which would not sell it."},
        {Says("Insufficient funds. Construction not possible."),
         "Construction: the building's price is more than your funds."},
        {Says("Insufficient employeess. Construction not possible."),
         "Construction: you have fewer employees free than the building needs."},
        {"A beep, and nothing else",
         "The building's outline covers a cell that is not your lot, not plain land, not at "
         "the height of the others, or not empty. (A click where the outline would reach past "
         "the edge of the map does nothing at all.)"},
        {"Nobody to choose in the list of who builds",
         "Every director of yours has a task, and an office is never contracted out: wait "
         "until a director is free."},
        {Says("We must penetrate the area before we can develop."),
         "A building other than an office, in an area your company has not entered (the map "
         "may show another area than the one you chose the building for)."},
        {Says("Already expanded into this area. Additional branch office unfeasible."),
         "An office where your company has one already, or where one of your directors is at "
         "work."},
        {Says("Can not develop on land with planned construction.") + " " +
             Says("Land for sale can not be developed."),
         "A lot of the outline is promised to a construction contract, or offered for sale."},
    };
    std::string out =
        "<h3 id=\"refusals\">What the refusals mean</h3>\n<table class=\"commands\">\n"
        "<tr><th>The game says</th><th>What it means</th></tr>\n";
    for (const SRefusal& r : refusals)
        out += "<tr><td>" + r.says + "</td><td>" + Escape(r.means) + "</td></tr>\n";
    return out + "</table>\n";
}

// Binary mode leaves "\n" line ends unchanged on every platform. Returns false if the file cannot
// be opened, written or flushed.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    return out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush();
}

// Draws a catalog picture in the game palette and writes it as a PNG whose colour table is the
// palette's kSize colours. Returns false for an id missing from the catalog or for a failed write.
bool WritePicture(const std::string& path, int id, const CGamePalette& palette) {
    const SPictureEntry* entry = CPictureCatalog::Find(id);
    if (!entry) return false;
    const CCanvas picture = CResourcePictures::Draw(*entry, palette);
    std::vector<SRgb> colors;
    for (int i = 0; i < CGamePalette::kSize; ++i) colors.push_back(palette.Color(i));
    return CPngWriter::WriteFile(
        path, CPngWriter::Encode(picture.Width(), picture.Height(), picture.Pixels(), colors));
}

}  // namespace

// The page names, in the order the navigation lists them; built once.
const std::vector<std::string>& CHelpPages::Pages() {
    static const std::vector<std::string> pages = {"how_to_play.html", "initial_setting.html",
                                                   "about_mercavo.html"};
    return pages;
}

// Every file WriteAll puts in the help folder: the three pages, then the style sheet and the two
// pictures. Built once from Pages.
const std::vector<std::string>& CHelpPages::Files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all = Pages();
        all.insert(all.end(), {kStyleSheet, kToolBarPicture, kTitlePicture});
        return all;
    }();
    return files;
}

// Modifiers come first, in the order Ctrl, Alt, Shift, and then the key. F1 to F24 are written by
// number, a named key by its name, a letter or digit as itself, and anything else as "key" plus
// its code. Example: FCONTROL with 'O' gives "Ctrl+O", and FSHIFT with VK_F1 + 4 gives "Shift+F5".
std::string CHelpPages::KeyText(int modifiers, int key) {
    std::string text;
    if (modifiers & FCONTROL) text += "Ctrl+";
    if (modifiers & FALT) text += "Alt+";
    if (modifiers & FSHIFT) text += "Shift+";
    static const std::map<int, const char*> kNames = {
        {VK_BACK, "Backspace"}, {VK_INSERT, "Insert"}, {VK_DELETE, "Delete"}, {VK_LEFT, "Left"},
        {VK_UP, "Up"},          {VK_RIGHT, "Right"},   {VK_DOWN, "Down"},     {VK_ESCAPE, "Esc"},
        {VK_RETURN, "Enter"},   {VK_SPACE, "Space"},   {VK_TAB, "Tab"}};
    if (key >= VK_F1 && key < VK_F1 + 24) return text + "F" + std::to_string(key - VK_F1 + 1);
    const auto name = kNames.find(key);
    if (name != kNames.end()) return text + name->second;
    // Virtual-key codes of letters and digits equal their upper-case ASCII characters, so the code
    // is printed as the character.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return text + static_cast<char>(key);
    return text + "key " + std::to_string(key);
}

// The style sheet shared by all pages; the img rule keeps pixel pictures sharp when the browser
// scales them.
std::string CHelpPages::StyleSheet() {
    return "body { font-family: \"DejaVu Sans\", sans-serif; max-width: 50em; margin: 1em auto; "
           "padding: 0 1em; color: #202020; background: #fbfaf6; line-height: 1.45; }\n"
           "nav { font-size: 90%; border-bottom: 1px solid #b0a890; padding-bottom: 0.4em; }\n"
           "h1 { color: #24456e; }\nh2 { color: #24456e; border-bottom: 1px solid #d8d0b8; "
           "margin-top: 1.6em; }\n"
           "table.commands { border-collapse: collapse; width: 100%; }\n"
           "table.commands th, table.commands td { border: 1px solid #c8c0a8; padding: 0.2em "
           "0.5em; text-align: left; "
           "vertical-align: top; }\n"
           "table.commands th { background: #e8e2d0; }\n"
           "kbd { font-family: \"DejaVu Sans Mono\", monospace; white-space: nowrap; }\n"
           "blockquote.intro { background: #f0ecdf; border-left: 4px solid #24456e; margin: 1em 0; "
           "padding: 0.5em 1em; }\n"
           "blockquote.intro p { margin: 0.2em 0; }\n.strong { font-weight: bold; }\n"
           "img { image-rendering: pixelated; }\n";
}

// Builds How to play from fixed sections and generated tables. The introduction is split at
// kIntroPartOneStart: the first part is quoted after the goal, the rest after the section on
// directors. The map's land list goes to the first-building steps.
std::string CHelpPages::HowToPlay(const std::vector<SLand>& lands) {
    using mercavo_resources::kIntroPartOneStart;
    const int lineCount = static_cast<int>(mercavo_resources::IntroductionLines().size());
    std::string body;
    body +=
        "<h2 id=\"goal\">The goal</h2>\n<p>You are the president of a company in a city of map "
        "areas. "
        "Buy land, put up buildings that people want, hire employees and directors, and grow your "
        "company "
        "month by month against the other companies, played by people or by the computer. When the "
        "game "
        "years you chose are over, every company is judged and ranked.</p>\n";
    body += "<p>Before a new game begins, MERCAVO explains the first weeks:</p>\n" +
            IntroductionQuote(0, kIntroPartOneStart);
    body +=
        "<h2 id=\"month\">A month and its phases</h2>\n<p>A game runs in months. Each month begins "
        "with the "
        "calendar and, when one is due, a governor election; then the month's events (fires, "
        "earthquakes, "
        "strikes, expos, changes of land value) happen. Every company then has its operations "
        "phase: you give "
        "your orders, the computer players give theirs. After that the directors carry out their "
        "tasks, each "
        "area of the city lives its month, and the month is settled: sales, wages, interest and "
        "the "
        "month-end reports. December closes the year, and a company that cannot pay goes "
        "bankrupt.</p>\n";
    body +=
        "<h2 id=\"directors\">Directors and orders</h2>\n<p>Most orders need a free director: a "
        "director "
        "without a task takes the order and carries it out over the month. The more directors you "
        "have, "
        "the more you can do at once; good directors do their work better. When no director is "
        "free the "
        "orders that need one are greyed in the menus.</p>\n";
    body += "<p>When play begins after the founding weeks, MERCAVO gives this advice:</p>\n" +
            IntroductionQuote(kIntroPartOneStart, lineCount);
    body += FirstBuildingSteps(lands) + FirstBuildingRefusals();
    body +=
        "<h2 id=\"commands\">Commands</h2>\n<p>Every command of the menus, with its key where it "
        "has one:</p>\n" +
        CommandTableHtml();
    body += "<p>Some commands have a key but no menu entry:</p>\n" + KeyOnlyCommands();
    body += "<p>The tool bar holds the most used commands, in this order:</p>\n" + ToolBarList();
    body += KeyboardMenus();
    // Reads kEndOperations' menuText from the command table with no null check, so that command
    // has to be in the table.
    body +=
        "<h2 id=\"end-operations\">End Operations</h2>\n<p>When you have given your orders, choose "
        "<em>End Operations</em> on the menu bar (<kbd>Alt+" +
        std::string(1, MenuLetter(mercavo_resources::FindCommand(kEndOperations)->menuText)) +
        "</kbd>, or <kbd>" + Escape(KeysOf(kEndOperations)) +
        "</kbd>). It ends your operations for the month at once, without a question: an order "
        "you have not given waits for next month. The next company takes its turn, and when "
        "all have, the month goes on.</p>\n";
    body +=
        "<h2 id=\"reports\">Reports and advice</h2>\n<p>What your directors achieve, what happens "
        "in the city "
        "and what the bank and your rivals do is reported in message boxes and in the message log "
        "at the "
        "bottom of the window. <em>Advice</em> on the Management menu asks your staff what to do "
        "next.</p>\n";
    body +=
        "<h2 id=\"saving\">Saving</h2>\n<p><em>Save</em> and <em>Save As</em> on the File menu "
        "keep the whole "
        "game in a file that <em>Open</em> loads again. In a network game only the host "
        "saves.</p>\n"
        "<p>Every month, before the players' turns, MERCAVO also saves an automatic backup, "
        "BACKUP.MQD in the "
        "program folder, so that little is lost when something goes wrong.</p>\n";
    body +=
        "<h2 id=\"end\">The end and the judgment</h2>\n<p>After the last month of the last game "
        "year MERCAVO "
        "saves the final state as QORDIN.mqd and starts QORDIN, the judgment program. QORDIN "
        "scores every "
        "company in 15 categories, gives bonus points to the best three of each, announces the "
        "ranking page "
        "by page and writes a text report.</p>\n";
    return Page("How to play MERCAVO", body);
}

// Fixed text only; nothing here reads game data.
std::string CHelpPages::InitialSetting() {
    std::string body;
    body +=
        "<h2 id=\"start\">New or saved game</h2>\n<p>When MERCAVO starts it asks whether to begin "
        "a "
        "<em>New Game</em> or to <em>Load</em> a saved one. A saved game goes on where it was "
        "saved.</p>\n";
    body +=
        "<h2 id=\"map\">The map</h2>\n<p>A new game asks for the map data file to play on. The map "
        "gives the "
        "city's areas, the land and building types, the leagues and the game lengths it "
        "offers.</p>\n";
    body +=
        "<h2 id=\"modes\">Play modes</h2>\n<ul>\n<li><em>Normal play</em>: every player on this "
        "one "
        "machine, taking turns.</li>\n<li><em>Network play (Server)</em>: this machine hosts the "
        "game; the "
        "other players connect to it.</li>\n<li><em>Network play (Client)</em>: connect to a host "
        "by its "
        "address and play your company from here.</li>\n<li><em>Continuous network play "
        "(Client)</em>: "
        "join a saved network game again, with its password.</li>\n<li>Observers connect to a "
        "network game "
        "and watch without a company.</li>\n</ul>\n";
    body +=
        "<h2 id=\"players\">Players and observers</h2>\n<p>Choose how many companies people play; "
        "the other "
        "companies are played by the computer. With no human player the computer plays every "
        "company and you "
        "watch. A host also says how many observers it admits (up to five).</p>\n";
    body +=
        "<h2 id=\"length\">Game length</h2>\n<p>Choose one of the game lengths, in years, that the "
        "map "
        "offers. When the last year ends, the companies are judged.</p>\n";
    body +=
        "<h2 id=\"names\">Company and player names, colours</h2>\n<p>Each player then gets a page "
        "for the "
        "company's name, the player's name and the company's colour. Every company needs its own "
        "colour; a colour that another player took cannot be chosen again.</p>\n";
    body +=
        "<h2 id=\"password\">Password</h2>\n<p>A network game has a password. A player who joins a "
        "saved "
        "network game again gives it, so that only the players of that game can take their "
        "seats.</p>\n";
    return Page("Setting up a game", body);
}

// The version line is the text of the about dialog's kAboutVersionText item. It is the last such
// item if there are several, and empty if there is none. Each author name passed in is escaped.
std::string CHelpPages::AboutMercavo(const std::vector<std::string>& authors) {
    const DIALOGTEMPLATE& about = mercavo_resources::AboutDialog();
    std::string version;
    for (const DIALOGITEM& item : about.items)
        if (item.id == kAboutVersionText) version = item.text;
    std::string body = "<p><img src=\"" + std::string(kTitlePicture) + "\" alt=\"MERCAVO\"></p>\n";
    body += "<p>" + Escape(version) + "</p>\n";
    body +=
        "<h2 id=\"game\">The game</h2>\n<p>MERCAVO is a turn-based business game: run a company in "
        "a city of "
        "map areas, month by month, against people and computer players, on one machine or over a "
        "network.</p>\n";
    body +=
        "<h2 id=\"programs\">The programs</h2>\n<ul>\n<li><em>mercavo</em>: the game.</li>\n"
        "<li><em>qordin</em>: the judgment program, started by the game when the last year ends; "
        "it scores "
        "the companies and announces the ranking.</li>\n<li><em>mkdata</em>: the data tool that "
        "makes the map "
        "and character data, the pictures, the music, the sound effects and these "
        "pages.</li>\n</ul>\n";
    body += "<h2 id=\"authors\">Authors of the data</h2>\n<ul>\n";
    for (const std::string& author : authors) body += "<li>" + Escape(author) + "</li>\n";
    body +=
        "</ul>\n<p>The music and the sound effects are composed and made by mkdata itself.</p>\n";
    body +=
        "<h2 id=\"software\">Free software</h2>\n<p>MERCAVO uses these free programs and data, "
        "each under "
        "its own licence:</p>\n<ul>\n"
        "<li>Qt 6: windows and drawing; GNU Lesser General Public License, version 3.</li>\n"
        "<li>SDL2 and SDL2_mixer: sound output and playing music and sound effects; zlib "
        "licence.</li>\n"
        "<li>FluidSynth: playing MIDI music; GNU Lesser General Public License, version 2.1 or "
        "later.</li>\n"
        "<li>The TimGM6mb General MIDI soundfont (Debian's timgm6mb-soundfont): the instruments of "
        "the music; "
        "GNU General Public License, version 2.</li>\n"
        "<li>The DejaVu fonts: the texts; a free licence derived from the Bitstream Vera Fonts "
        "licence, "
        "public domain for DejaVu's changes.</li>\n</ul>\n";
    return Page("About MERCAVO", body);
}

// Reads the map folder and the character data first, so a read error returns false with the
// exception's message before anything is written. Then it makes the help folder and writes the
// style sheet and the pages, then the two pictures. The first failure sets error and returns
// false, and files already written stay in place.
bool CHelpPages::WriteAll(const std::string& folder, const std::string& dataFolder,
                          const CGamePalette& palette, std::string& error) {
    std::vector<std::string> authors;
    std::vector<SLand> lands;
    try {
        const CMapContent map = CMapSource::ReadFolder(dataFolder);
        // Map authors with an empty name are left out; the character data's author is added
        // whatever its name.
        for (const auto& author : map.authors)
            if (!author.name.empty()) authors.push_back(author.name + " (map data)");
        // The last land type is no lot's land: it is the picture of a raised
        // lot's sides.
        for (size_t i = 0; i + 1 < map.lands.size(); ++i)
            lands.push_back({map.lands[i].name, map.lands[i].code == StructureCode::kPlain});
        CPersonSource persons;
        persons.ReadFile(dataFolder + CPersonSource::kSourceName);
        authors.push_back(persons.GetAuthorName() + " (character data)");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    const std::string hlp = folder + kFolder;
    std::error_code made;
    // An error goes into made instead of being thrown; a folder that could not be made shows up as
    // a failed write below.
    std::filesystem::create_directories(hlp, made);
    // Every page is built in memory here, before the first file is written.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {kStyleSheet, StyleSheet()},
        {"how_to_play.html", HowToPlay(lands)},
        {"initial_setting.html", InitialSetting()},
        {"about_mercavo.html", AboutMercavo(authors)},
    };
    for (const auto& [name, text] : texts) {
        if (!WriteText(hlp + name, text)) {
            error = "cannot write " + hlp + name;
            return false;
        }
    }
    // A failure with either picture gives the same message, naming the folder.
    if (!WritePicture(hlp + kToolBarPicture, CPictureCatalog::kToolFaces, palette) ||
        !WritePicture(hlp + kTitlePicture, 383, palette)) {
        error = "cannot write the pictures of " + hlp;
        return false;
    }
    return true;
}
