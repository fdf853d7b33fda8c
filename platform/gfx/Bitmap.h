#pragma once
// A picture in memory with 32-bit pixels; selected into a memory device
// context it is drawn on and copied from.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/GdiObject.h"
#include "platform/gfx/Size.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    // The largest picture made or read (device-independent rows too).
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;

    CBitmap();
    ~CBitmap() override;

    // A black bitmap of the size; fails for sizes outside 1..kMaxSide or
    // more than kMaxPixels pixels.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height);
    // Whether a bitmap of this size can be made (memory aside).
    static bool IsPossibleSize(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
               width * height <= kMaxPixels;
    }
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;
    // Through the window system: false without one.
    bool SaveToPng(const std::string& path) const;

    struct Impl;
    Impl& PlatformImpl() const { return *m_impl; }

protected:
    void Release() override;

private:
    std::unique_ptr<Impl> m_impl;
};
