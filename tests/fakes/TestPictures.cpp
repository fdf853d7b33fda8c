/*
 * Builds packed bitmaps for tests: a 40-byte info header, then a palette, then pixel bytes filled
 * from a seed. MakeTestImage does the work; MakeTestImageBlock copies its result into a CMemBlock,
 * and MakeTestBmpFile puts a 14-byte BMP file header in front of it. The palette holds colorsUsed
 * entries, or 2^bitCount when that is 0 and bitCount is at most 8.
 */
#include "fakes/TestPictures.h"

#include <cstdlib>
#include <cstring>

#include "model/DibHeader.h"

namespace {
int DefaultColorCount(int bitCount) {
    // Default palette size: 4 bits gives 16 entries, while 16 or 24 bits give none.
    return bitCount <= 8 ? 1 << bitCount : 0;
}
}  // namespace

std::vector<uint8_t> MakeTestImage(int width, int height, int bitCount, int colorsUsed, int seed) {
    int colors = colorsUsed != 0 ? colorsUsed : DefaultColorCount(bitCount);
    // Each row is padded to a multiple of 4 bytes, e.g. width 3 at 8 bits gives (24 + 31) / 32 * 4
    // = 4.
    size_t stride = (static_cast<size_t>(bitCount) * width + 31) / 32 * 4;
    // The absolute height is used so that a top-down image (negative height) takes the same number
    // of bytes.
    size_t bits = stride * static_cast<size_t>(std::abs(height));
    std::vector<uint8_t> image(40 + colors * 4 + bits);
    WriteLE32(&image[0], 40);
    WriteLE32(&image[4], static_cast<uint32_t>(width));
    WriteLE32(&image[8], static_cast<uint32_t>(height));
    WriteLE16(&image[12], 1);
    WriteLE16(&image[14], static_cast<uint16_t>(bitCount));
    WriteLE32(&image[20], static_cast<uint32_t>(bits));
    // colorsUsed is written as given, so 0 stays 0 in the header and a reader must apply the
    // default count that the palette was filled with.
    WriteLE32(&image[32], static_cast<uint32_t>(colorsUsed));
    for (int i = 0; i < colors; ++i) {
        image[40 + i * 4] = static_cast<uint8_t>(i);
        image[40 + i * 4 + 1] = static_cast<uint8_t>(2 * i);
        image[40 + i * 4 + 2] = static_cast<uint8_t>(3 * i);
    }
    for (size_t k = 0; k < bits; ++k)
        image[40 + colors * 4 + k] = static_cast<uint8_t>(k * 7 + seed);
    return image;
}

CMemBlock MakeTestImageBlock(int width, int height, int bitCount, int colorsUsed, int seed) {
    std::vector<uint8_t> image = MakeTestImage(width, height, bitCount, colorsUsed, seed);
    CMemBlock block;
    block.Alloc(image.size());
    std::memcpy(block.Lock(), image.data(), image.size());
    return block;
}

std::vector<uint8_t> MakeTestBmpFile(const std::vector<uint8_t>& image) {
    std::vector<uint8_t> file(14);
    file[0] = 'B';
    file[1] = 'M';
    WriteLE32(&file[2], static_cast<uint32_t>(image.size() + 14));
    uint32_t colorsUsed = image[32] | image[33] << 8;
    uint16_t bitCount = static_cast<uint16_t>(image[14] | image[15] << 8);
    uint32_t colors = colorsUsed != 0 ? colorsUsed : (bitCount <= 8 ? 1u << bitCount : 0u);
    // Offset of the pixels, e.g. 8 bits with colorsUsed 0 gives 14 + 40 + 256 * 4 = 1078.
    WriteLE32(&file[10], 14 + 40 + colors * 4);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}
