#pragma once
// A picture strip with its bitmap: the pictures of its types copied side by
// side at the offsets the layout gave them, for the map view to blit from.
// The layout is made when the map loads; the pixels only when a view first
// asks for the strip (a program that never draws a type never fills its
// strip, some 15 MB each).

#include "model/PictureStrip.h"
#include "platform/gfx/Bitmap.h"

class CPictureStripBitmap : public CPictureStrip {
public:
    using CPictureStrip::CPictureStrip;

    // A black bitmap of the strip's size; false when none can be made.
    bool Create() {
        return !CreationFails() && m_bitmap.CreateBitmap(GetWidth(), GetHeight()) != FALSE;
    }
    // Tests make every strip's bitmap fail, as memory running out would;
    // false puts the making back.
    static void SetCreationFails(bool fails) { CreationFails() = fails; }
    // Whether the pixels were asked for: drawn, or found impossible to make
    // (then the bitmap stays empty, the program was told, and it is not
    // tried again).
    bool IsFilled() const { return m_filled; }
    void SetFilled() { m_filled = true; }
    CBitmap& GetBitmap() { return m_bitmap; }
    const CBitmap& GetBitmap() const { return m_bitmap; }

private:
    static bool& CreationFails() {
        static bool fails = false;
        return fails;
    }

    CBitmap m_bitmap;
    bool m_filled = false;
};
