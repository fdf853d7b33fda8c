/*
 * Holds the single table of picture entries and the lookups over it. Entries builds a
 * function-local static vector on its first call, and every later call returns that same vector.
 * Find scans it for an entry matching both the id and the cursor flag. StartCaptionLetter works
 * out a caption's first-letter box from the width of the entry it finds.
 */
#include "model/PictureCatalog.h"

#include "model/ColorMarkStrip.h"

// One command per cell of kToolFaces and kToolFacesGrey, in the same button order.
const int CPictureCatalog::kToolFaceCommands[kToolFaceCount] = {
    32773, 45020, 45021, 40022, 32780, 40060, 40030, 40090, 40200};

// Example: id 317 as a cursor gives "res/cursor317.bmp"; id 400 as a bitmap gives "res/400.bmp".
std::string SPictureEntry::FileName() const {
    return (cursor ? "res/cursor" : "res/") + std::to_string(id) + ".bmp";
}

const std::vector<SPictureEntry>& CPictureCatalog::Entries() {
    // Fields in order: id, cursor, width, height, columns, rows, hotX, hotY, use. Example: kLogo
    // is 60 wide and 540 tall in 1 column and 9 rows, so each cell is 60 x 60; kColorMarks gives
    // 20 x 20 cells in a single row.
    static const std::vector<SPictureEntry> entries = {
        {kColorMarks, false, 20 * kColorMarkCellCount, 20, kColorMarkCellCount, 1, 0, 0,
         "company colour marks: mask, colours -2 and -1, colours 0..31"},
        {kSmallMarks, false, 30 * (kSmallMarkCount + 1), 30, kSmallMarkCount + 1, 1, 0, 0,
         "small marks: mask, pictures 0..13"},
        {kPairPictures, false, 64, 64, 2, 2, 0, 0, "pair marks: pictures in the left column"},
        {kPairMasks, false, 64, 64, 2, 2, 0, 0, "pair marks: masks in the left column"},
        {kRowMarks, false, 48, 72, 2, 3, 0, 0, "row marks: mask column, picture column"},
        {kLogo, false, 60, 9 * 60, 1, 9, 0, 0, "logo: mask, eight frames"},
        {kLogoBack, false, 32, 64, 1, 2, 0, 0, "logo background tile: mask above image"},
        {kStartNewGame, false, 96, 128, 1, 2, 0, 0, "start choice \"New Game\": picture above mask"},
        {kStartLoad, false, 96, 128, 1, 2, 0, 0, "start choice \"Load\": picture above mask"},
        {kMarkAnimation, false, 64, 6 * 64, 1, 6, 0, 0, "start dialog mark animation: six frames"},
        {kPlayModes, false, 64 * kPlayModeCount, 32, kPlayModeCount, 1, 0, 0,
         "set-up play modes: normal, server, client, resuming client"},
        {kReportPicture, false, 101, 120, 1, 1, 0, 0, "report box picture"},
        // No window names its use: the title picture, the logo over the city.
        {kTitlePicture, false, 64, 64, 1, 1, 0, 0, "title picture"},
        {kToolFaces, false, 32 * kToolFaceCount, 30, kToolFaceCount, 1, 0, 0, "tool-bar faces"},
        {kToolFacesGrey, false, 32 * kToolFaceCount, 30, kToolFaceCount, 1, 0, 0,
         "tool-button faces in four greys"},
        {kInvestCityProject, false, 72, 48, 1, 1, 0, 0, "investment button: city project"},
        {kInvestCityProject + 1, false, 72, 48, 1, 1, 0, 0,
         "investment button: disaster prevention"},
        {kInvestCityProject + 2, false, 72, 48, 1, 1, 0, 0, "investment button: expo promotion"},
        {kInvestCityProject + 3, false, 72, 48, 1, 1, 0, 0,
         "investment button: governor donations"},
        {kCursorPick, true, 32, 64, 1, 2, 16, 16, "cursor: picture above mask"},
        {kCursorHand, true, 32, 64, 1, 2, 9, 1, "cursor: picture above mask"},
    };
    return entries;
}

// A linear scan; the cursor flag must match too, so a bitmap and a cursor of the same id never
// stand in for each other.
const SPictureEntry* CPictureCatalog::Find(int id, bool cursor) {
    for (const SPictureEntry& entry : Entries()) {
        if (entry.id == id && entry.cursor == cursor) return &entry;
    }
    return nullptr;
}

SPictureBox CPictureCatalog::StartCaptionLetter(int id) {
    // The captions ("NEW GAME", "LOAD GAME") are centred in the picture, 50
    // pixels down, in letters 6 x 10 pixels on an 8-pixel pitch (with a
    // shadow a pixel below and to the right).
    constexpr int kPitch = 8;
    const SPictureEntry* entry = Find(id);
    // "NEW GAME" has 8 letters and "LOAD GAME" 9; any id other than kStartNewGame is given 9.
    const int letters = id == kStartNewGame ? 8 : 9;
    // Example: a width of 96 with 8 letters gives x = (96 - 64) / 2 = 16; with 9 letters it gives
    // (96 - 72) / 2 = 12. An id with no entry counts as width 0.
    return {((entry ? entry->width : 0) - letters * kPitch) / 2, 50, 6, 10};
}
