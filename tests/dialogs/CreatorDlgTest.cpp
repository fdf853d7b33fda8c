// The data authors: names and marks in their slots, the third slot's label,
// a missing mark, and damaged marks that must draw nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/author/CreatorDlg.h"
#include "model/DibHeader.h"
#include "platform/core/MemBlock.h"
#include "platform/ui/SystemMetrics.h"

namespace creator_dlg_test {

namespace {

using namespace notice_ids;

// Only the red part of this colour goes into the mark's palette, so the mark's green and blue are
// 0.
constexpr COLORREF kInk = RGB(200, 0, 0);

// An 8-bit 32 x 32 picture whose pixels are all colour 1, red.
std::vector<uint8_t> MarkBytes(int side = 32) {
    // DIB rows are padded to a multiple of four bytes: a side of 32 or 40 gives a stride equal to
    // the side, and a side of 33 would give 36.
    const uint32_t stride = static_cast<uint32_t>((side + 3) / 4 * 4);
    // The buffer holds a 40-byte header, then 256 four-byte palette entries, then the rows. Every
    // byte starts as 1, so once the header and palette are cleared each pixel indexes colour 1.
    std::vector<uint8_t> bytes(40 + 256 * 4 + stride * static_cast<uint32_t>(side), 1);
    uint8_t* p = bytes.data();
    std::memset(p, 0, 40 + 256 * 4);
    // BITMAPINFOHEADER fields are written here: size, width, height, one plane and 8 bits per
    // pixel. Compression and the colour count stay 0 from the memset.
    WriteLE32(p, 40);
    WriteLE32(p + 4, static_cast<uint32_t>(side));
    WriteLE32(p + 8, static_cast<uint32_t>(side));
    WriteLE16(p + 12, 1);
    WriteLE16(p + 14, 8);
    // Colour 1 as blue, green, red.
    p[40 + 4 + 2] = GetRValue(kInk);
    return bytes;
}

// The mark's red, or the palette's nearest to it.
bool IsInk(COLORREF c) {
    // Loose thresholds are used rather than equality with kInk, so any nearby strong red also
    // counts as the mark.
    return GetRValue(c) > 120 && GetGValue(c) < 80 && GetBValue(c) < 80;
}

// An empty vector skips Alloc, so the "empty" damage case hands the dialog a block that was never
// allocated.
CMemBlock Block(const std::vector<uint8_t>& bytes) {
    CMemBlock block;
    if (!bytes.empty() && block.Alloc(bytes.size()))
        std::memcpy(block.Lock(), bytes.data(), bytes.size());
    return block;
}

class CreatorDlgTest : public DialogBench {
protected:
    // Opens the dialog with the slots given; script runs once it has opened.
    void Run(CCreatorDlg& dialog, std::function<void(CCreatorDlg&)> script) {
        // The callback holds the dialog by reference, so the dialog must outlive DoModal. IDOK is
        // posted after the script, so it queues behind whatever the script posted, and DoModal
        // returns IDOK unless something else ends the dialog first.
        OnOpen([&dialog, script](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            script(dialog);
            d.PostMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // The mark window's pixels: (centre colour, whether any is not the face
    // colour).
    static std::pair<COLORREF, bool> Look(CWnd& mark) {
        std::vector<COLORREF> pixels;
        int width = 0, height = 0;
        // The indexing below treats pixels as width × height values stored row by row. An empty
        // grab yields centre 0 and "not drawn".
        EXPECT_TRUE(mark.GrabPixels(pixels, width, height));
        if (pixels.empty()) return {0, false};
        bool drawn = false;
        // A single pixel that differs from the system face colour is enough to mark the window as
        // drawn.
        for (COLORREF c : pixels) drawn = drawn || c != GetSysColor(COLOR_3DFACE);
        // This is the centre index. For example, a 50 × 40 window gives 40/2 × 50 + 50/2 = 1025.
        return {pixels[static_cast<size_t>(height / 2 * width + width / 2)], drawn};
    }
};

TEST_F(CreatorDlgTest, EverySlotShowsItsNameAndMarkAndTheThirdLabel) {
    const CMemBlock mark = Block(MarkBytes());
    CCreatorDlg dialog;
    const char* names[] = {"Person Maker", "Map Maker", "Land Maker", "Building Maker"};
    for (int slot = 0; slot < CCreatorDlg::kSlots; ++slot)
        dialog.SetAuthor(slot, slot == 1 ? nullptr : &mark, names[slot]);
    // Slot 4 lies past the four names. None of the checks below read it, so setting it must
    // disturb nothing they see.
    dialog.SetAuthor(4, &mark, "nobody");
    dialog.SetThirdLabel("Land data");
    Run(dialog, [&](CCreatorDlg& d) {
        for (int slot = 0; slot < CCreatorDlg::kSlots; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(d.GetDlgItemText(kAuthorNames[slot]), names[slot]);
            const bool marked = slot != 1;
            EXPECT_EQ(d.GetMarkWnd(slot).HasMark(), marked);
            const auto [centre, drawn] = Look(d.GetMarkWnd(slot));
            EXPECT_EQ(drawn, marked);
            if (marked) {
                EXPECT_TRUE(IsInk(centre)) << std::hex << centre;
            }
        }
        EXPECT_EQ(d.GetDlgItemText(kAuthorLabels[2]), "Land data");
        // Label 0 is never set, so it must keep the dialog's own text.
        EXPECT_EQ(d.GetDlgItemText(kAuthorLabels[0]), "Person data");
    });
}

TEST_F(CreatorDlgTest, TheGameNamesTheThirdSlotTopographyData) {
    CCreatorDlg dialog;
    Run(dialog,
        [](CCreatorDlg& d) { EXPECT_EQ(d.GetDlgItemText(kAuthorLabels[2]), "Topography data"); });
}

TEST_F(CreatorDlgTest, DamagedMarksDrawNothing) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Each case breaks one part of an otherwise valid mark. Offset 0 is the header size, 4 the
    // width and 32 the colour count, and 300 colours exceed an 8-bit palette. The resizes cut into
    // the pixel rows or into the header itself.
    const Case cases[] = {
        {"header size 20", [](auto& b) { WriteLE32(b.data(), 20); }},
        {"header larger than the block", [](auto& b) { WriteLE32(b.data(), 100000); }},
        {"300 colours", [](auto& b) { WriteLE32(b.data() + 32, 300); }},
        {"width -32", [](auto& b) { WriteLE32(b.data() + 4, static_cast<uint32_t>(-32)); }},
        {"width 0", [](auto& b) { WriteLE32(b.data() + 4, 0); }},
        {"bits beyond the block", [](auto& b) { b.resize(b.size() - 64); }},
        {"shorter than its header", [](auto& b) { b.resize(24); }},
        {"empty", [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = MarkBytes();
        c.damage(bytes);
        const CMemBlock mark = Block(bytes);
        CCreatorDlg dialog;
        dialog.SetAuthor(0, &mark, "Damaged");
        Run(dialog, [](CCreatorDlg& d) {
            EXPECT_FALSE(d.GetMarkWnd(0).HasMark());
            EXPECT_FALSE(Look(d.GetMarkWnd(0)).second);
            // The name must still appear even though the mark was refused.
            EXPECT_EQ(d.GetDlgItemText(kAuthorNames[0]), "Damaged");
        });
    }
}

TEST_F(CreatorDlgTest, ALargerMarkSpreadsFromTheSameCorner) {
    const CMemBlock mark = Block(MarkBytes(40));
    CCreatorDlg dialog;
    dialog.SetAuthor(0, &mark, "Large");
    Run(dialog, [](CCreatorDlg& d) {
        std::vector<COLORREF> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(d.GetMarkWnd(0).GrabPixels(pixels, width, height));
        // x0, y0 is where a centred 32 × 32 mark would start; the 40 × 40 mark must begin at that
        // same corner. For example, a window 64 pixels wide gives x0 = 16.
        const int x0 = (width - 32) / 2, y0 = (height - 32) / 2;
        const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; };
        EXPECT_TRUE(IsInk(at(x0, y0)));
        // The pixel left of the corner must differ, which shows the mark starts exactly at x0.
        EXPECT_NE(at(x0 - 1, y0), at(x0, y0));
        // Eight more pixels to the right than a 32 x 32 mark.
        if (x0 + 39 < width) {
            // This check runs only when the window is wide enough for the eight extra columns.
            EXPECT_EQ(at(x0 + 39, y0), at(x0, y0));
        }
    });
}

}  // namespace

}  // namespace creator_dlg_test
