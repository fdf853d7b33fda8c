#pragma once
// Every text the window system is asked to draw while it lives, with where
// the whole text would lie and the part of the surface it may change: the
// tests of pages that must show their texts whole look for a text that
// runs past its window, its cell or its clipping. The drawing itself goes
// on to the window system that was registered before.

#include <string>
#include <vector>

#include "platform/gfx/PixelBox.h"
#include "platform/gfx/WindowSystem.h"

class CDrawnTextRecorder : public IWindowSystem {
public:
    struct SDrawnText {
        std::string text;
        // The whole text as placed, in surface pixels.
        SPixelBox extent;
        // Where it may draw: the window's client (or the painted part of
        // it), the context's clipping and an ETO_CLIPPED rectangle.
        SPixelBox clip;
        // The surface drawn on.
        const void* surface;

        // The text lies within its clip, up to `slack` pixels on the right
        // and at the foot (an engraved copy's offset).
        bool IsWhole(int slack) const;
    };

    CDrawnTextRecorder();
    ~CDrawnTextRecorder() override;

    const std::vector<SDrawnText>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }
    // The texts not whole by IsWhole(slack), one a line, with their boxes.
    std::string CutTexts(int slack) const;
    // The recorded texts that contain `part`.
    std::vector<SDrawnText> Containing(const std::string& part) const;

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
    SPixelBox Extent(const CFontFace& face, const STextJob& job);

    IWindowSystem* m_inner;
    std::vector<SDrawnText> m_texts;
};
