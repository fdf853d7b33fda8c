/*
 * Draws every picture of the catalogue and writes it under res/, or checks an existing folder
 * against the catalogue. DrawEntry sends a cursor entry to the cursor painter, and sends any other
 * entry to a painter chosen by its id. WriteAll draws, wraps and saves the entries in catalogue
 * order and stops at the first failure. CheckAll first checks each entry's own layout, then the
 * file's header, size, bit depth, colour table and loadability, writing one report line per entry.
 * It then flags files in res/ that no entry names. The folder is joined by plain concatenation, so
 * it must be empty or end with a separator.
 */
#include "tools/mkdata/ResourcePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "model/BM.h"
#include "model/ColorMarkStrip.h"
#include "model/DibHeader.h"
#include "model/PictureStrips.h"
#include "tools/mkdata/CursorPainter.h"
#include "tools/mkdata/InvestPainter.h"
#include "tools/mkdata/MarkPainter.h"
#include "tools/mkdata/PictureBlock.h"
#include "tools/mkdata/PlayModePainter.h"
#include "tools/mkdata/TitlePainter.h"
#include "tools/mkdata/ToolFacePainter.h"

namespace {

CCanvas DrawEntry(const SPictureEntry& entry, const CGamePalette& palette) {
    CCanvas canvas(entry.width, entry.height, palette);
    // The canvas starts black, so ids the switch doesn't match, and any area a painter leaves
    // untouched, stay black.
    canvas.Fill(SRgb{0, 0, 0});
    // The cursor flag is tested before the id, so every cursor entry goes to the cursor painter
    // whatever its id.
    if (entry.cursor) {
        CCursorPainter::Draw(canvas, entry);
        return canvas;
    }
    switch (entry.id) {
        case CPictureCatalog::kColorMarks:
            CMarkPainter::ColorMarks(canvas, entry);
            break;
        case CPictureCatalog::kSmallMarks:
            CMarkPainter::SmallMarks(canvas, entry);
            break;
        case CPictureCatalog::kPairPictures:
        case CPictureCatalog::kPairMasks:
            // Both ids share one painter, and the flag selects the mask variant.
            CMarkPainter::PairMarks(canvas, entry, entry.id == CPictureCatalog::kPairMasks);
            break;
        case CPictureCatalog::kRowMarks:
            CMarkPainter::RowMarks(canvas, entry);
            break;
        case CPictureCatalog::kLogo:
            CTitlePainter::Logo(canvas, entry);
            break;
        case CPictureCatalog::kLogoBack:
            CTitlePainter::LogoBack(canvas, entry);
            break;
        case CPictureCatalog::kMarkAnimation:
            CTitlePainter::MarkAnimation(canvas, entry);
            break;
        case CPictureCatalog::kStartNewGame:
        case CPictureCatalog::kStartLoad:
            CTitlePainter::StartChoice(canvas, entry, entry.id == CPictureCatalog::kStartNewGame);
            break;
        case CPictureCatalog::kPlayModes:
            CPlayModePainter::Draw(canvas, entry);
            break;
        case CPictureCatalog::kReportPicture:
            CTitlePainter::ReportPicture(canvas);
            break;
        case CPictureCatalog::kTitlePicture:
            CTitlePainter::TitlePicture(canvas);
            break;
        case CPictureCatalog::kToolFaces:
        case CPictureCatalog::kToolFacesGrey:
            CToolFacePainter::Draw(canvas, entry, entry.id == CPictureCatalog::kToolFacesGrey);
            break;
        // The four consecutive ids starting at kInvestCityProject all reach one painter, which
        // receives the whole entry.
        case CPictureCatalog::kInvestCityProject:
        case CPictureCatalog::kInvestCityProject + 1:
        case CPictureCatalog::kInvestCityProject + 2:
        case CPictureCatalog::kInvestCityProject + 3:
            CInvestPainter::Draw(canvas, entry);
            break;
        default:
            break;
    }
    return canvas;
}

// Why the catalogue's own entry cannot be cut into its cells; empty when it
// can.
std::string CheckLayout(const SPictureEntry& entry) {
    // The counts are tested for values below 1 before the modulus, and || short-circuits, so a
    // zero count never reaches %. For example, 96x32 as 3x1 gives 32x32 cells, but 100x32 as 3x1
    // fails.
    if (entry.columns < 1 || entry.rows < 1 || entry.width % entry.columns != 0 ||
        entry.height % entry.rows != 0) {
        return "the catalogue's " + std::to_string(entry.width) + " x " +
               std::to_string(entry.height) + " does not divide into " +
               std::to_string(entry.columns) + " x " + std::to_string(entry.rows) + " cells";
    }
    // Only cursors are checked here. The hot spot must lie in 0..CellWidth-1 and 0..CellHeight-1,
    // and the cell size is only computed after the divisibility test has passed.
    if (entry.cursor && (entry.hotX < 0 || entry.hotY < 0 || entry.hotX >= entry.CellWidth() ||
                         entry.hotY >= entry.CellHeight())) {
        return "hot spot outside the cursor";
    }
    return "";
}

// Files in res/ that no catalogue entry names, as "res/<name>".
std::vector<std::string> StrayFiles(const std::string& folder) {
    std::vector<std::string> stray;
    std::error_code ec;
    // With the error_code overload, a missing res folder yields no items instead of throwing.
    // Every directory item, subfolders included, is compared with every entry's FileName.
    for (const auto& item : std::filesystem::directory_iterator(folder + "res", ec)) {
        const std::string name = "res/" + item.path().filename().string();
        bool known = false;
        for (const SPictureEntry& entry : CPictureCatalog::Entries())
            known = known || entry.FileName() == name;
        if (!known) stray.push_back(name);
    }
    // Sorting keeps the report's order independent of directory order.
    std::sort(stray.begin(), stray.end());
    return stray;
}

// Why the file does not match its entry; empty when it does.
std::string CheckFile(const std::string& path, const SPictureEntry& entry,
                      const CGamePalette& palette) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot be read";
    CMemBlock info = CBM::ReadFileHeader(file);
    std::optional<CDibHeader> header = CDibHeader::Read(info.Lock(), info.Size());
    // An empty optional means the header block could not be parsed as a picture header.
    if (!header) return "not a picture file";
    if (header->bitCount != 8) return "not 8 bits a pixel";
    // The height is compared by absolute value, so both bottom-up (positive) and top-down
    // (negative) rows pass.
    if (header->width != entry.width || std::abs(header->height) != entry.height) {
        return "size " + std::to_string(header->width) + " x " +
               std::to_string(std::abs(header->height)) + ", not " + std::to_string(entry.width) +
               " x " + std::to_string(entry.height) + " (" + std::to_string(entry.columns) +
               " x " + std::to_string(entry.rows) + " cells of " +
               std::to_string(entry.CellWidth()) + " x " + std::to_string(entry.CellHeight()) +
               ")";
    }
    if (header->GetColorCount() != CGamePalette::kSize) return "not in the game palette";
    // The colour table is read from header->size bytes into the block. Each entry is 4 bytes in
    // blue, green, red order, and the fourth byte is not compared.
    const uint8_t* table = info.Lock() + header->size;
    for (int i = 0; i < CGamePalette::kSize; ++i) {
        const SRgb& c = palette.Color(i);
        const uint8_t* e = table + i * 4;
        // The first entry that differs from the palette fails the whole file.
        if (e[0] != c.b || e[1] != c.g || e[2] != c.r) return "not in the game palette";
    }
    // Last through the loader the programs use for their strips.
    CBitmap loaded;
    if (!CPictureStrips::LoadPicture(path, entry, nullptr, loaded)) return "damaged";
    return "";
}

}  // namespace

CCanvas CResourcePictures::Draw(const SPictureEntry& entry, const CGamePalette& palette) {
    return DrawEntry(entry, palette);
}

bool CResourcePictures::WriteAll(const std::string& folder, const CGamePalette& palette,
                                 std::string& error) {
    std::error_code ec;
    // A failure to create the folder is not reported here. It surfaces as a save failure on the
    // first entry.
    std::filesystem::create_directories(folder + "res", ec);
    for (const SPictureEntry& entry : CPictureCatalog::Entries()) {
        const std::string path = folder + entry.FileName();
        // Each picture is drawn fresh, and nothing is kept from one entry to the next.
        CBM picture(CPictureBlock::Image(Draw(entry, palette)));
        try {
            // A false result and an exception both leave the loop at the return below, so earlier
            // files stay written and later ones are never attempted.
            if (picture.SaveToFile(path)) continue;
            error = "cannot write " + path;
        } catch (const std::exception& e) {
            // The file and the reason.
            error = e.what();
        }
        return false;
    }
    return true;
}

bool CResourcePictures::CheckAll(const std::string& folder, const CGamePalette& palette,
                                 std::string& report) {
    bool ok = true;
    for (const SPictureEntry& entry : CPictureCatalog::Entries()) {
        const std::string path = folder + entry.FileName();
        // Layout is checked first, so a catalogue fault is reported instead of a file fault, and
        // CheckFile's message only divides into cells for entries whose layout passed.
        std::string fault = CheckLayout(entry);
        if (fault.empty()) fault = CheckFile(path, entry, palette);
        if (!fault.empty()) ok = false;
        // Every entry gives one line: on success its size, cell grid and use, such as "96 x 32, 3
        // x 1 cells, …"; otherwise the fault.
        report += path + ": " +
                  (fault.empty() ? std::to_string(entry.width) + " x " +
                                       std::to_string(entry.height) + ", " +
                                       std::to_string(entry.columns) + " x " +
                                       std::to_string(entry.rows) + " cells, " + entry.use
                                 : fault) +
                  "\n";
    }
    // Any stray file also makes the check fail.
    for (const std::string& name : StrayFiles(folder)) {
        report += folder + name + ": not a picture of the catalogue (a wrong name?)\n";
        ok = false;
    }
    return ok;
}
