#pragma once
// The window system of the program, with every text drawn noted on the
// way: where it lies whole (its full extent from where it is placed) and
// the part of its surface it may show in (the context's clip, and the
// rectangle of an ETO_CLIPPED call), so that a test sees a text that is cut
// at the edge of its box or of its window. Registered in front of the
// window system it finds while it lives; everything is done by that one.

#include <string>
#include <vector>

#include "platform/gfx/Rect.h"
#include "platform/gfx/WindowSystem.h"

class CTextRecorder : public IWindowSystem {
public:
    struct SText {
        std::string text;
        // Surface pixels: the text whole, and where it may show.
        CRect box;
        CRect limit;
        // The rectangle of an ETO_CLIPPED call, else empty.
        CRect clipRect;
        // The surface's size.
        CSize surface;

        // Within its limit on every side, up to `slack` pixels on the right
        // and at the foot (an engraved copy's offset).
        bool IsWhole(int slack) const;
    };

    CTextRecorder();
    ~CTextRecorder() override;
    CTextRecorder(const CTextRecorder&) = delete;
    CTextRecorder& operator=(const CTextRecorder&) = delete;

    const std::vector<SText>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }
    // The texts that do not show whole: beyond their limit at either side
    // (by more than the pixel of an engraved highlight copy at the right)
    // or beyond their surface's foot.
    std::vector<SText> Cut() const;
    // The texts cut by the rectangle they were drawn in, wherever that
    // lies: a label cut in its box, not one a window shows a part of.
    std::vector<SText> CutInBox() const;
    // The texts not whole by IsWhole(slack).
    std::vector<SText> NotWhole(int slack) const;
    // The texts noted with this text.
    std::vector<SText> Find(const std::string& text) const;
    // Every text noted, one a line with its box and limit, for a failure.
    static std::string Describe(const std::vector<SText>& texts);

    std::unique_ptr<CFontFace> MakeFace(const LOGFONT& font) override;
    bool DrawText(const CFontFace& face, const STextJob& job) override;
    CSize TextExtent(const CFontFace& face, const std::string& text) override;
    bool TextMetrics(const CFontFace& face, TEXTMETRIC* metrics) override;
    bool PolygonCoverage(const SPixelBox& bounds, const std::vector<POINT>& points,
                         std::vector<uint8_t>& mask) override;
    bool EllipseCoverage(const SPixelBox& bounds, const SPixelBox& box, bool outline,
                         std::vector<uint8_t>& mask) override;
    bool SavePng(const SPixelRows& pixels, const std::string& path) override;
    bool SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    bool HasClipboardText() override;
    bool SetClipboardDib(const std::vector<uint8_t>& packedDib) override;
    std::vector<uint8_t> GetClipboardDib() override;
    bool HasClipboardDib() override;
    void EmptyClipboard() override;

private:
    IWindowSystem* m_inner;
    std::vector<SText> m_texts;
};
