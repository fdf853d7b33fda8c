// The election (345), the interest and tax table (347), the options (348),
// the partial map (353), the file name list (366) and the map explanation
// (368). Every template lists its controls in reading order, which is also
// the tab order.

#include <string>

#include "resources/MercavoResources.h"
#include "resources/NoticeIds.h"

namespace mercavo_resources {

namespace {

using namespace notice_ids;

// Each Custom control below is created from this window class, so the class must be registered
// with the window layer before any of these dialogs is created.
constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
// A modal frame with caption and close box, centred when shown.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kShown = WS_VISIBLE;
// Only items with WS_TABSTOP are reached by the Tab key; the static texts and most custom panels
// here carry only kShown and are skipped.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// CBS_DROPDOWNLIST lets the user pick from the list only, not type a value of their own.
constexpr DWORD kCombo = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST;

// Fills only the id, caption, style and size; every other DIALOGTEMPLATE field keeps its default
// and the items start empty. BuildOptions passes cy 0 and sets the real height once its groups are
// laid out.
DIALOGTEMPLATE Frame(UINT id, const char* caption, int cx, int cy) {
    DIALOGTEMPLATE dialog;
    dialog.id = static_cast<int>(id);
    dialog.caption = caption;
    dialog.style = kDialogStyle;
    dialog.cx = cx;
    dialog.cy = cy;
    return dialog;
}

// ---------------------------------------------------------------- election

// Slot i's column and row: slots 0 and 1 in the first row, 0 and 2 in the
// first column. The name and age fields are wide enough for a long name
// also when the dialog is shown without faces and they lose a face's width.
constexpr int kSlotWidth = 166;
constexpr int kSlotHeight = 52;
constexpr int kFaceWidth = 44;
constexpr int kFieldLeft = 52;
// 166 - 52 - 4 = 110, so a field starting at the slot's x + 52 ends at x + 162, 4 units inside the
// slot frame.
constexpr int kFieldWidth = kSlotWidth - kFieldLeft - 4;

// Slot i sits in column i % 2 and row i / 2, one slot plus a 2-unit gap apart: i = 3 gives x = 3 +
// 168 = 171 and y = 28 + 54 = 82. Each control id is its base id plus i, so the code running the
// dialog reaches slot 3's name as kName + 3.
void AddCandidateSlot(DIALOGTEMPLATE& d, int i) {
    const int x = 3 + (i % 2) * (kSlotWidth + 2);
    const int y = 28 + (i / 2) * (kSlotHeight + 2);
    const int right = x + kFieldLeft;
    d.items.push_back({kSlotFrame + i, DialogItemKind::Static, nullptr, "", kShown | SS_ETCHEDFRAME,
                       x, y, kSlotWidth, kSlotHeight});
    // The face spans x + 4 to x + 48, leaving a 4-unit gap before the fields at x + 52.
    d.items.push_back(
        {kFace + i, DialogItemKind::Custom, kFaceClass, "", kShown, x + 4, y + 5, kFaceWidth, 42});
    d.items.push_back({kName + i, DialogItemKind::Static, nullptr, "Name",
                       kShown | SS_LEFTNOWORDWRAP, right, y + 5, kFieldWidth, 9});
    d.items.push_back({kAge + i, DialogItemKind::Static, nullptr, "Sex Age", kShown, right, y + 14,
                       kFieldWidth, 9});
    d.items.push_back({kVotesLabel + i, DialogItemKind::Static, nullptr, "Votes Obtained", kShown,
                       right, y + 25, kFieldWidth, 8});
    d.items.push_back(
        {kBar + i, DialogItemKind::Custom, kFaceClass, "", kShown, right, y + 35, kFieldWidth, 12});
}

DIALOGTEMPLATE BuildElection() {
    // Two slots and their gaps give 2 * 166 + 8 = 340. The height 30 + 2 * 54 = 138 holds the text
    // band and exactly two rows of slots, so the grid fits at most four candidates; the lower row
    // ends at 82 + 52 = 134.
    const int width = 2 * kSlotWidth + 8;
    DIALOGTEMPLATE d = Frame(kElectionDialog, "Election", width, 30 + 2 * (kSlotHeight + 2));
    // The text band spans y 3 to 25; the slots start below it at 28.
    d.items.push_back({kText, DialogItemKind::Custom, kFaceClass, "", kShown, 3, 3, width - 6, 22,
                       WS_EX_CLIENTEDGE});
    for (int i = 0; i < kCandidateSlots; ++i) AddCandidateSlot(d, i);
    return d;
}

// ---------------------------------------------------------------- interest

DIALOGTEMPLATE BuildInterest() {
    // The text window ends at x 183, before the OK button at 188; the header (y 59 to 71) sits
    // directly on the rows window, which ends at 183 of the 186-unit height.
    DIALOGTEMPLATE d = Frame(kInterestDialog, "Loan Interest/Tax", 232, 186);
    d.items = {
        {kInterestText, DialogItemKind::Custom, kFaceClass, "", kShown, 3, 3, 180, 52,
         WS_EX_CLIENTEDGE},
        {IDOK, DialogItemKind::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, 188, 3, 40, 14},
        {kInterestHeader, DialogItemKind::Custom, kFaceClass, "", kShown, 3, 59, 225, 12},
        {kInterestRows, DialogItemKind::Custom, kFaceClass, "", kShown, 3, 71, 225, 112,
         WS_EX_CLIENTEDGE}};
    return d;
}

// ---------------------------------------------------------------- options

constexpr const char* kSceneLabels[kSceneCount] = {"Start:",
                                                   "Establishing Company 1:",
                                                   "Establishing Company 2:",
                                                   "Inputting commands:",
                                                   "Displaying sales:",
                                                   "Displaying professional team:",
                                                   "Jan:",
                                                   "Feb:",
                                                   "Mar:",
                                                   "Apr:",
                                                   "May:",
                                                   "Jun:",
                                                   "Jul:",
                                                   "Aug:",
                                                   "Sep:",
                                                   "Oct:",
                                                   "Nov:",
                                                   "Dec:",
                                                   "Evaluating:",
                                                   "Evaluation Complete A:",
                                                   "Evaluation Complete B:",
                                                   "Evaluation Complete C:"};
// Both label arrays are sized by the counts; fewer initializers would leave null entries at the
// end, which AddChoiceRow would pass on as a control's text.
constexpr const char* kEventLabels[kEventCount] = {
    "Earthquake:", "Fire:", "Display Realestate:", "Inputting:", "Display Text:"};

// The scene and event rows: a label and a combo box, in two columns.
constexpr int kRowHeight = 14;
// A second column starts 196 units to the right; the 112-wide label, a 4-unit gap and the 56-wide
// combo put column 1's combo end at 10 + 196 + 172 = 378, inside the 392-wide group box.
constexpr int kColumnWidth = 196;
constexpr int kLabelWidth = 112;
constexpr int kComboWidth = 56;

// The label sits 2 units lower than its combo so its text lines up with the combo's. The combo's
// height of 120 is its size with the list dropped down, not the closed box.
void AddChoiceRow(DIALOGTEMPLATE& d, int labelId, int comboId, const char* label, int column,
                  int y) {
    const int x = 10 + column * kColumnWidth;
    d.items.push_back(
        {labelId, DialogItemKind::Static, nullptr, label, kShown, x, y + 2, kLabelWidth, 8});
    d.items.push_back({comboId, DialogItemKind::ComboBox, nullptr, "", kCombo, x + kLabelWidth + 4,
                       y, kComboWidth, 120});
}

// The top band, y 4 to 32, holds the two colour panels, the waiting time edit and slider and the
// confirmation switch; AddMusicGroup starts at 36 below it. The colour panels carry kTab, so
// unlike the other custom panels they take Tab focus.
void AddOptionTop(DIALOGTEMPLATE& d) {
    d.items.push_back({kMapColourLabel, DialogItemKind::Static, nullptr,
                       "&Background Map Color:", kShown, 8, 7, 80, 8});
    d.items.push_back({kMapColour, DialogItemKind::Custom, kFaceClass, "", kTab, 90, 4, 26, 14});
    d.items.push_back({kMapColour2, DialogItemKind::Custom, kFaceClass, "", kTab, 120, 4, 26, 14});
    d.items.push_back(
        {kWaitLabel, DialogItemKind::Static, nullptr, "&Waiting Time:", kShown, 176, 7, 50, 8});
    d.items.push_back({kWaitEdit, DialogItemKind::Edit, nullptr, "",
                       kTab | WS_BORDER | ES_AUTOHSCROLL, 228, 5, 28, 12});
    d.items.push_back({kWaitSlider, DialogItemKind::Slider, nullptr, "",
                       kTab | TBS_HORZ | TBS_NOTICKS, 260, 4, 134, 14});
    d.items.push_back({kConfirm, DialogItemKind::Button, nullptr,
                       "Display confirmation message upon director\u2019s activity completion.",
                       kCheck, 8, 22, 380, 10});
}

// Music: the two switches and the file button, then the 22 scenes in two
// columns of 11.
int AddMusicGroup(DIALOGTEMPLATE& d, int top) {
    // Rounding up puts the odd entry in the first column: (22 + 1) / 2 = 11 rows, so scenes 0..10
    // go in column 0 and 11..21 in column 1, and the height is 32 + 11 * 14 = 186.
    const int rows = (kSceneCount + 1) / 2;
    const int height = 32 + rows * kRowHeight;
    // The group box's id of -1 means no code addresses it by id.
    d.items.push_back({-1, DialogItemKind::Button, nullptr, "Background music",
                       kShown | BS_GROUPBOX, 4, top, 392, height});
    d.items.push_back({kGameMusic, DialogItemKind::Button, nullptr, "&Game Underway", kCheck, 10,
                       top + 13, 80, 10});
    d.items.push_back({kJudgeMusic, DialogItemKind::Button, nullptr, "&Evaluating Companies",
                       kCheck, 100, top + 13, 100, 10});
    d.items.push_back({kMusicFileButton, DialogItemKind::Button, nullptr, "Select &File Name", kTab,
                       310, top + 11, 80, 14});
    for (int s = 0; s < kSceneCount; ++s)
        AddChoiceRow(d, kSceneLabel + s, kSceneCombo + s, kSceneLabels[s], s / rows,
                     top + 28 + (s % rows) * kRowHeight);
    // Returns the group's bottom edge, 36 + 186 = 222 for the call from BuildOptions, so the next
    // group can be placed below it.
    return top + height;
}

// Sound effects: the switch and the file button, then the 5 events.
int AddSoundGroup(DIALOGTEMPLATE& d, int top) {
    // Five events give (5 + 1) / 2 = 3 rows: events 0..2 in column 0, 3 and 4 in column 1, and a
    // height of 32 + 3 * 14 = 74.
    const int rows = (kEventCount + 1) / 2;
    const int height = 32 + rows * kRowHeight;
    d.items.push_back({-1, DialogItemKind::Button, nullptr, "Sound effects", kShown | BS_GROUPBOX,
                       4, top, 392, height});
    d.items.push_back({kEffects, DialogItemKind::Button, nullptr, "&Sound effects", kCheck, 10,
                       top + 13, 80, 10});
    d.items.push_back({kSoundFileButton, DialogItemKind::Button, nullptr, "Select File &Name", kTab,
                       310, top + 11, 80, 14});
    for (int e = 0; e < kEventCount; ++e)
        AddChoiceRow(d, kEventLabel + e, kEventCombo + e, kEventLabels[e], e / rows,
                     top + 28 + (e % rows) * kRowHeight);
    return top + height;
}

// The height is known only after both groups are laid out: music spans 36 to 222, sound 226 to
// 300, the buttons sit at 306 and cy becomes 300 + 24 = 324.
DIALOGTEMPLATE BuildOptions() {
    DIALOGTEMPLATE d = Frame(kOptionDialog, "Option", 400, 0);
    AddOptionTop(d);
    int y = AddMusicGroup(d, 36);
    y = AddSoundGroup(d, y + 4);
    // Reset stays at the left edge; OK and Cancel end at 396, matching the group boxes' right
    // edge.
    d.items.push_back({kReset, DialogItemKind::Button, nullptr, "&Reset", kTab, 4, y + 6, 50, 14});
    d.items.push_back(
        {IDOK, DialogItemKind::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, 292, y + 6, 50, 14});
    d.items.push_back(
        {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kTab, 346, y + 6, 50, 14});
    d.cy = y + 24;
    return d;
}

// ---------------------------------------------------------------- file names

DIALOGTEMPLATE BuildFileNames() {
    // LBS_NOINTEGRALHEIGHT keeps the list exactly 140 units high instead of trimming it to whole
    // lines, and LBS_NOTIFY reports selection changes to the dialog. "No. 1" is only the label's
    // starting text in the template.
    DIALOGTEMPLATE d = Frame(kFileNameDialog, "BGM file", 210, 196);
    d.items = {
        {kFileEditLabel, DialogItemKind::Static, nullptr, "File name(&M)", kShown, 5, 5, 200, 8},
        {kFileList, DialogItemKind::ListBox, nullptr, "",
         kTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 5, 15, 200, 140},
        {kFileNumber, DialogItemKind::Static, nullptr, "No. 1(&N):", kShown, 5, 162, 42, 8},
        {kFileEdit, DialogItemKind::Edit, nullptr, "", kTab | WS_BORDER | ES_AUTOHSCROLL, 48, 160,
         157, 12},
        {IDOK, DialogItemKind::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, 101, 178, 50, 14},
        {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kTab, 155, 178, 50, 14}};
    return d;
}

// ---------------------------------------------------------------- map dialogs

DIALOGTEMPLATE BuildMapPart() {
    // The vertical slider takes the left side; the Exit button carries the IDOK id, so it ends the
    // dialog as OK would.
    DIALOGTEMPLATE d = Frame(kMapPartDialog, "Partial Map Display", 112, 140);
    d.items = {
        {kTopographyOnly, DialogItemKind::Button, nullptr, "Topography only.", kCheck, 6, 6, 100,
         10},
        {kRowSlider, DialogItemKind::Slider, nullptr, "", kTab | TBS_VERT, 10, 20, 24, 114},
        {IDOK, DialogItemKind::Button, nullptr, "Exit", kTab | BS_DEFPUSHBUTTON, 56, 120, 50, 14}};
    return d;
}

// The explanation is a read-only multi-line edit, so its text can be scrolled and selected but not
// changed.
DIALOGTEMPLATE BuildMapExplanation() {
    DIALOGTEMPLATE d = Frame(kMapExplanationDialog, "Map explanation", 240, 140);
    d.items = {
        {kExplanationText, DialogItemKind::Edit, nullptr, "",
         kTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 5, 5, 230,
         110},
        {IDOK, DialogItemKind::Button, nullptr, "OK", kTab | BS_DEFPUSHBUTTON, 185, 121, 50, 14}};
    return d;
}

}  // namespace

// Each template is built once, on the first call, and lives until the program ends, so the
// pointers in the returned list stay valid. The list keeps the order election, interest, options,
// file names, partial map, explanation, then CreatorDialog()'s template.
const std::vector<const DIALOGTEMPLATE*>& NoticeDialogs() {
    static const DIALOGTEMPLATE election = BuildElection();
    static const DIALOGTEMPLATE interest = BuildInterest();
    static const DIALOGTEMPLATE options = BuildOptions();
    static const DIALOGTEMPLATE fileNames = BuildFileNames();
    static const DIALOGTEMPLATE mapPart = BuildMapPart();
    static const DIALOGTEMPLATE explanation = BuildMapExplanation();
    static const std::vector<const DIALOGTEMPLATE*> all = {
        &election, &interest, &options, &fileNames, &mapPart, &explanation, &CreatorDialog()};
    return all;
}

}  // namespace mercavo_resources
