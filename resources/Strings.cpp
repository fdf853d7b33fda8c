// The string table: the frame's title, the file filter, the status texts of
// the map interaction modes, the document string and every command's prompt
// ("prompt\ntool tip").

#include <string>

#include "resources/CommandTable.h"
#include "resources/MercavoIds.h"
#include "resources/MercavoResources.h"

namespace mercavo_resources {

namespace {

using namespace mercavo_ids;

// Builds the string table once: the fixed entries first, then one prompt for each command in
// Commands() order. Each prompt's text also serves as its tool tip. The first entry joins the
// document strings with line breaks.
const std::vector<SStringEntry> kFixedStrings = {
    {kMainResource,
     "MERCAVO\nData\nMERCAVO\nMERCAVO Data File(*.mqd)\n.mqd\nMERCAVO.Document\nMERCAVO Document"},
    {kTitleString, "MERCAVO"},
    {kAllFilesFilter, "All Files (*.*)"},
    {kModeNone, "Please follow operation instructions."},
    {kModePurchase, "Please click desired land or building to purchase."},
    {kModeConstruction, "Please click the land to build on."},
    {kModeReinforce, "Please click the building to reinforce."},
    {kModeBaseballStadium, "Please select your home baseball stadium."},
    {kModeStadium, "Please select your home stadium."},
    {kModeEscape, "Press ESC key to quit."},
    {kModeProsperity, "During the prosperity data display"},
    {kModeSell, "Please click the real estate to sell."},
    {kInitialSize, "Initial size"},
};

// Uses a command's own prompt when one is set, and otherwise the plain form of its menu text. The
// text is written twice around the line break, so the status prompt and the tool tip read the
// same.
std::vector<std::string> BuildPrompts() {
    std::vector<std::string> prompts;
    for (const SCommand& c : Commands()) {
        const std::string prompt = c.prompt ? c.prompt : PlainMenuText(c.menuText);
        prompts.push_back(prompt + "\n" + prompt);
    }
    return prompts;
}

std::vector<SStringEntry> BuildStrings() {
    // Static, so the c_str pointers kept in the entries point into strings that live for the rest
    // of the run; a local vector would leave them dangling. Index i pairs with prompts[i] only
    // because Commands() yields the same sequence on every call.
    static const std::vector<std::string> prompts = BuildPrompts();
    std::vector<SStringEntry> strings = kFixedStrings;
    for (size_t i = 0; i < Commands().size(); ++i) {
        strings.push_back({Commands()[i].id, prompts[i].c_str()});
    }
    return strings;
}

}  // namespace

const std::vector<SStringEntry>& Strings() {
    // Built on the first call, after which every caller shares the same table.
    static const std::vector<SStringEntry> strings = BuildStrings();
    return strings;
}

}  // namespace mercavo_resources
