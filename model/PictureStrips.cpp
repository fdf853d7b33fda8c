/*
 * Loads the catalog's bitmaps into memory bitmaps keyed by id and draws cells from them.
 * LoadPicture checks the file header, loads the picture, draws it into a fresh bitmap and, when
 * given a palette, moves each pixel to the nearest palette colour. Load fills the strip map from a
 * list of ids, empties it entirely at the first failure and records the failing id. The drawing
 * methods look strips up by id and do nothing when a strip or an index is missing; each draws by
 * ANDing a mask cell onto the target and then ORing a picture cell over it. LoadCursorCells splits
 * one stacked cursor picture into separate picture and mask bitmaps.
 */
#include "model/PictureStrips.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <unordered_map>

#include "model/BM.h"
#include "model/ColorMarkStrip.h"
#include "model/DibHeader.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Palette.h"
#include "platform/gfx/SystemColors.h"

namespace {

// Whether the file's header states the entry's size, uncompressed; read
// before the picture is loaded, so that a wrong file fails quietly (the
// caller reports it) instead of with the picture loader's own messages.
bool HasEntrySize(const std::string& path, const SPictureEntry& entry) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    CMemBlock info = CBM::ReadFileHeader(file);
    std::optional<CDibHeader> header = CDibHeader::Read(info.Lock(), info.Size());
    // Only uncompressed files pass. INT32_MIN is excluded because its absolute value overflows;
    // abs accepts both bottom-up and top-down files, so an entry 64 tall matches a header height
    // of 64 or of -64.
    return header && header->compression == 0 && header->width == entry.width &&
           header->height != INT32_MIN && std::abs(header->height) == entry.height;
}

// Every pixel becomes the nearest colour of the palette, as the picture
// shows on a display of the game palette.
void MapToPalette(CDC& dc, int width, int height) {
    // Nearest colours are cached per distinct colour, so GetNearestColor runs once per colour and
    // not once per pixel.
    std::unordered_map<COLORREF, COLORREF> nearest;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = dc.GetPixel(x, y);
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                found = nearest.emplace(colour, dc.GetNearestColor(colour)).first;
            }
            // Pixels that already hold a palette colour are not rewritten.
            if (found->second != colour) dc.SetPixel(x, y, found->second);
        }
    }
}

// Draws four one-pixel lines along the edges of the width x height box, so the box's last row and
// column are x + width - 1 and y + height - 1.
void DrawOutline(CDC& dc, int x, int y, int width, int height, COLORREF colour) {
    dc.FillSolidRect(x, y, width, 1, colour);
    dc.FillSolidRect(x, y + height - 1, width, 1, colour);
    dc.FillSolidRect(x, y, 1, height, colour);
    dc.FillSolidRect(x + width - 1, y, 1, height, colour);
}

}  // namespace

bool CPictureStrips::LoadPicture(const std::string& path, const SPictureEntry& entry,
                                 const CPalette* palette, CBitmap& bitmap) {
    // The header check comes first, so a file of the wrong size is refused before the picture
    // loader reads it.
    if (!HasEntrySize(path, entry)) return false;
    CBM picture;
    int width = entry.width;
    int height = entry.height;
    if (!picture.LoadFromFile(path, width, height, 1)) return false;
    if (!bitmap.CreateBitmap(width, height)) return false;
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr)) return false;
    CBitmap* previous = memory.SelectObject(&bitmap);
    bool drawn = picture.Draw(memory, 0, 0, width, height);
    // The palette mapping runs only on a successful draw, and only when a palette was given.
    if (drawn && palette) {
        CPalette* previousPalette = memory.SelectPalette(const_cast<CPalette*>(palette), FALSE);
        MapToPalette(memory, width, height);
        memory.SelectPalette(previousPalette, FALSE);
    }
    // The bitmap is taken out of the DC before it may be deleted; a failed draw deletes it so the
    // caller is not left with an undrawn bitmap.
    memory.SelectObject(previous);
    if (!drawn) bitmap.DeleteObject();
    return drawn;
}

// Makes a new bitmap of the source's size and copies every pixel into it.
bool CPictureStrips::CopyBitmap(const CBitmap& source, CBitmap& copy) {
    const CSize size = source.GetSize();
    if (!copy.CreateBitmap(size.cx, size.cy)) return false;
    CDC from;
    CDC to;
    if (!from.CreateCompatibleDC(nullptr) || !to.CreateCompatibleDC(nullptr)) return false;
    CBitmap* previousFrom = from.SelectObject(const_cast<CBitmap*>(&source));
    CBitmap* previousTo = to.SelectObject(&copy);
    const BOOL copied = to.BitBlt(0, 0, size.cx, size.cy, &from, 0, 0, SRCCOPY);
    to.SelectObject(previousTo);
    from.SelectObject(previousFrom);
    return copied != FALSE;
}

// Loads every entry that is not a cursor.
bool CPictureStrips::Load(const std::string& folder, CPalette* palette) {
    std::vector<int> ids;
    for (const SPictureEntry& entry : CPictureCatalog::Entries()) {
        if (!entry.cursor) ids.push_back(entry.id);
    }
    return Load(folder, palette, ids);
}

bool CPictureStrips::Load(const std::string& folder, CPalette* palette,
                          const std::vector<int>& ids) {
    m_strips.clear();
    m_palette = palette;
    // An id of 0 means no failure; every id in the catalog is nonzero.
    m_failedId = 0;
    for (const int id : ids) {
        const SPictureEntry* found = CPictureCatalog::Find(id, false);
        // An id the catalog does not know counts as a failure under that id.
        if (!found) {
            m_failedId = id;
            m_strips.clear();
            return false;
        }
        const SPictureEntry& entry = *found;
        SStrip strip{&entry, std::make_unique<CBitmap>()};
        // The folder is joined to the name as it stands, so it must end in a separator: "data/"
        // with id 400 gives "data/res/400.bmp".
        if (!LoadPicture(folder + entry.FileName(), entry, palette, *strip.bitmap)) {
            m_failedId = entry.id;
            m_strips.clear();
            return false;
        }
        // If the list repeats an id, the later strip replaces the earlier one.
        m_strips[entry.id] = std::move(strip);
    }
    return true;
}

const CPictureStrips::SStrip* CPictureStrips::Strip(int id) const {
    auto found = m_strips.find(id);
    return found == m_strips.end() ? nullptr : &found->second;
}

CBitmap* CPictureStrips::GetBitmap(int id) {
    const SStrip* strip = Strip(id);
    return strip ? strip->bitmap.get() : nullptr;
}

CSize CPictureStrips::GetCellSize(int id) const {
    const SStrip* strip = Strip(id);
    if (!strip) return CSize(0, 0);
    return CSize(strip->entry->CellWidth(), strip->entry->CellHeight());
}

// The cell size comes from the picture strip and is used for the mask too, so both strips need
// cells of the same size. Example: centring a 20 x 20 cell at 100, 50 puts its corner at 90, 40.
void CPictureStrips::DrawMasked(CDC& dc, const SStrip& mask, int maskColumn, int maskRow,
                                const SStrip& picture, int column, int row, int x, int y,
                                bool centred) const {
    const int width = picture.entry->CellWidth();
    const int height = picture.entry->CellHeight();
    if (centred) {
        x -= width / 2;
        y -= height / 2;
    }
    CPaletteScope palette(dc, m_palette);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) return;
    CBitmap* previous = memory.SelectObject(mask.bitmap.get());
    // The mask is ANDed in first to clear the picture's pixels from the target; the picture is
    // ORed in after it.
    dc.BitBlt(x, y, width, height, &memory, maskColumn * width, maskRow * height, SRCAND);
    memory.SelectObject(picture.bitmap.get());
    dc.BitBlt(x, y, width, height, &memory, column * width, row * height, SRCPAINT);
    memory.SelectObject(previous);
}

void CPictureStrips::DrawColorMark(CDC& dc, int x, int y, int colour, BOOL centred) const {
    const SStrip* strip = Strip(CPictureCatalog::kColorMarks);
    // Colours -2..kCompanyColorCount-1 are drawn; GetColorMarkCell gives their column, and column
    // 0 holds the mask.
    if (!strip || colour < -2 || colour >= kCompanyColorCount) return;
    DrawMasked(dc, *strip, 0, 0, *strip, GetColorMarkCell(colour), 0, x, y, centred);
}

void CPictureStrips::DrawSmallMark(CDC& dc, int x, int y, int index, BOOL centred) const {
    const SStrip* strip = Strip(CPictureCatalog::kSmallMarks);
    // Column 0 is the mask, so mark i sits in column i + 1. With 14 marks there are 15 columns:
    // index 13 draws and index 14 is refused.
    if (!strip || index < 0 || index + 1 >= strip->entry->columns) return;
    DrawMasked(dc, *strip, 0, 0, *strip, index + 1, 0, x, y, centred);
}

void CPictureStrips::DrawPairMark(CDC& dc, int x, int y, int index) const {
    const SStrip* pictures = Strip(CPictureCatalog::kPairPictures);
    const SStrip* masks = Strip(CPictureCatalog::kPairMasks);
    // Each pair mark lies in the left column of its row, and its mask sits at the same cell of the
    // separate mask strip.
    if (!pictures || !masks || index < 0 || index >= pictures->entry->rows) return;
    DrawMasked(dc, *masks, 0, index, *pictures, 0, index, x, y, true);
}

void CPictureStrips::DrawRowMark(CDC& dc, int index, int x, int y, BOOL centred) const {
    const SStrip* strip = Strip(CPictureCatalog::kRowMarks);
    // Each row holds the mask in column 0 and the picture in column 1.
    if (!strip || index < 0 || index >= strip->entry->rows) return;
    DrawMasked(dc, *strip, 0, index, *strip, 1, index, x, y, centred);
}

void CPictureStrips::DrawTitle(CDC& dc, const CRect& box, int colour, const std::string& first,
                               const std::string* second) const {
    const CSize cell = GetIconCellSize();
    // With a second line the box height is split in half; the mark is centred in the left cell of
    // the first line, and both texts begin after that cell.
    const int lineHeight = second ? box.Height() / 2 : box.Height();
    DrawColorMark(dc, box.left + cell.cx / 2, box.top + lineHeight / 2, colour, TRUE);
    const CRect firstLine(box.left + cell.cx, box.top, box.right, box.top + lineHeight);
    DrawTitleLine(dc, first, firstLine);
    if (!second) return;
    const CRect secondLine(box.left + cell.cx, box.top + lineHeight, box.right, box.bottom);
    DrawTitleLine(dc, *second, secondLine);
}

void CPictureStrips::DrawTitleLine(CDC& dc, const std::string& text, const CRect& line) {
    // A name wider than its box ends in an ellipsis rather than at the
    // box's edge.
    DrawTextInRect(dc, FitText(dc, text, line.Width(), 0).c_str(), line, 0, FALSE, 0, -1);
}

void CPictureStrips::DrawCompanyTitle(CDC& dc, int x, int y, int width, int height,
                                      const CEnterprise& company, BOOL secondLine) const {
    const CRect box(x, y, x + width, y + height);
    const std::string& president = company.GetPresidentName();
    DrawTitle(dc, box, company.GetColor(), company.GetName(), secondLine ? &president : nullptr);
}

// Takes the wider of the name and, if asked, the president's name, then adds the mark's cell and
// one pixel through TitleWidth.
int CPictureStrips::CompanyTitleWidth(CDC& dc, const CEnterprise& company,
                                      BOOL secondLine) const {
    int text = dc.GetTextExtent(company.GetName()).cx;
    if (secondLine) text = std::max<int>(text, dc.GetTextExtent(company.GetPresidentName()).cx);
    return TitleWidth(text);
}

int CPictureStrips::TitleWidth(int textWidth) const {
    // The texts follow the mark's cell; their highlight copy stands a pixel
    // to the right.
    return GetIconCellSize().cx + textWidth + 1;
}

void CPictureStrips::DrawPersonTitle(CDC& dc, int x, int y, int width, int height,
                                     const CEnterprise* company,
                                     const std::string& personName) const {
    const CRect box(x, y, x + width, y + height);
    // Without a company the colour is -1, which still lies in DrawColorMark's range, and the name
    // is empty.
    DrawTitle(dc, box, company ? company->GetColor() : -1, company ? company->GetName() : "",
              &personName);
}

void CPictureStrips::DrawEtchedFrame(CDC& dc, int x, int y, int width, int height) const {
    if (width < 1 || height < 1) return;
    CPaletteScope palette(dc, m_palette);
    // The fills set the background colour; the caller's stays.
    const COLORREF background = dc.GetBkColor();
    // The highlight outline goes one pixel down and right, and the shadow is drawn over it
    // afterwards, so the shadow wins where they overlap; the whole frame covers width + 1 by
    // height + 1 pixels.
    DrawOutline(dc, x + 1, y + 1, width, height, CSystemColors::Color(COLOR_BTNHIGHLIGHT));
    DrawOutline(dc, x, y, width, height, CSystemColors::Color(COLOR_BTNSHADOW));
    dc.SetBkColor(background);
}

bool CPictureStrips::LoadCursorCells(const std::string& folder, int id, const CPalette* palette,
                                     CBitmap& picture, CBitmap& mask, int& hotX, int& hotY) {
    const SPictureEntry* entry = CPictureCatalog::Find(id, true);
    if (!entry) return false;
    CBitmap both;
    // The cursor file holds the picture above its mask, so each half is entry->height / 2 tall.
    if (!LoadPicture(folder + entry->FileName(), *entry, palette, both)) return false;
    const int w = entry->width;
    const int h = entry->height / 2;
    CDC source, target;
    if (!source.CreateCompatibleDC(nullptr) || !target.CreateCompatibleDC(nullptr)) return false;
    if (!picture.CreateBitmap(w, h) || !mask.CreateBitmap(w, h)) return false;
    CBitmap* oldSource = source.SelectObject(&both);
    CBitmap* oldTarget = target.SelectObject(&picture);
    // The top half goes to picture and the bottom half to mask. Example: kCursorPick is 32 x 64,
    // which gives two 32 x 32 cells with the hot spot at 16, 16.
    target.BitBlt(0, 0, w, h, &source, 0, 0, SRCCOPY);
    target.SelectObject(&mask);
    target.BitBlt(0, 0, w, h, &source, 0, h, SRCCOPY);
    target.SelectObject(oldTarget);
    source.SelectObject(oldSource);
    hotX = entry->hotX;
    hotY = entry->hotY;
    return true;
}
