/*
 * Drawing helpers for tests. CTestCanvas is a memory device context with a bitmap selected into
 * it, filled with one colour and read back pixel by pixel. MakeDib builds the bytes of a
 * device-independent bitmap from a layout, ToBlock copies bytes into a CMemBlock, and
 * MakeSolidPicture combines the two for a 24-bit picture of one colour.
 */
#include "fakes/TestDrawing.h"

#include <cstdlib>
#include <cstring>

#include "model/DibHeader.h"

CTestCanvas::CTestCanvas(int width, int height, COLORREF fill) {
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateBitmap(width, height);
    m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, fill);
}

std::vector<COLORREF> CTestCanvas::Pixels(int left, int top, int width, int height) const {
    std::vector<COLORREF> out;
    // Pixels are listed row by row, left to right, so the pixel at (x, y) is at index (y - top) *
    // width + (x - left).
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) out.push_back(At(x, y));
    }
    return out;
}

void CTestCanvas::SaveWhenAsked(const std::string& name) const {
    const char* folder = std::getenv("MERCAVO_TEST_PNG_DIR");
    // Nothing is written unless MERCAVO_TEST_PNG_DIR is set and not empty.
    if (folder && *folder) m_bitmap.SaveToPng(std::string(folder) + "/" + name + ".png");
}

std::vector<uint8_t> MakeDib(const SDibLayout& layout) {
    // Each row is padded to a multiple of 4 bytes. For example, 3 pixels at 24 bits are 72 bits,
    // and (72 + 31) / 32 * 4 gives 12 bytes.
    size_t stride = (static_cast<size_t>(layout.bitCount) * layout.width + 31) / 32 * 4;
    // The 12-byte core header takes 3-byte colour entries (blue, green, red). The 40-byte info
    // header takes 4-byte entries whose fourth byte stays zero.
    size_t headerSize = layout.coreHeader ? 12 : 40;
    size_t entrySize = layout.coreHeader ? 3 : 4;
    std::vector<uint8_t> dib(headerSize + layout.table.size() * entrySize +
                             stride * layout.rows.size());
    WriteLE32(&dib[0], static_cast<uint32_t>(headerSize));
    if (layout.coreHeader) {
        WriteLE16(&dib[4], static_cast<uint16_t>(layout.width));
        WriteLE16(&dib[6], static_cast<uint16_t>(layout.height));
        WriteLE16(&dib[8], 1);
        WriteLE16(&dib[10], static_cast<uint16_t>(layout.bitCount));
    } else {
        WriteLE32(&dib[4], static_cast<uint32_t>(layout.width));
        // A negative height marks rows stored top row first.
        WriteLE32(&dib[8], static_cast<uint32_t>(layout.topDown ? -layout.height : layout.height));
        WriteLE16(&dib[12], 1);
        WriteLE16(&dib[14], static_cast<uint16_t>(layout.bitCount));
        // The fields that are not written stay zero from the vector's initialisation, including
        // compression, which zero marks as uncompressed.
        WriteLE32(&dib[20], static_cast<uint32_t>(stride * layout.rows.size()));
        WriteLE32(&dib[32], static_cast<uint32_t>(layout.table.size()));
    }
    uint8_t* entry = dib.data() + headerSize;
    for (COLORREF color : layout.table) {
        entry[0] = GetBValue(color);
        entry[1] = GetGValue(color);
        entry[2] = GetRValue(color);
        entry += entrySize;
    }
    uint8_t* bits = entry;
    size_t count = layout.rows.size();
    for (size_t i = 0; i < count; ++i) {
        // A bottom-up bitmap stores the last row first, so layout row i goes to slot count - 1 -
        // i. With 3 rows, row 0 lands in slot 2.
        size_t stored = layout.topDown ? i : count - 1 - i;
        // Padding bytes past a row's own bytes stay zero.
        std::memcpy(bits + stored * stride, layout.rows[i].data(), layout.rows[i].size());
    }
    return dib;
}

CMemBlock ToBlock(const std::vector<uint8_t>& bytes) {
    CMemBlock block;
    block.Alloc(bytes.size());
    std::memcpy(block.Lock(), bytes.data(), bytes.size());
    return block;
}

CMemBlock MakeSolidPicture(int width, int height, COLORREF color) {
    SDibLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 24;
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x) {
        // A 24-bit pixel is stored as blue, green, red.
        row.push_back(GetBValue(color));
        row.push_back(GetGValue(color));
        row.push_back(GetRValue(color));
    }
    // There is one row per line of height, and the colour table stays empty.
    layout.rows.assign(static_cast<size_t>(height), row);
    return ToBlock(MakeDib(layout));
}
