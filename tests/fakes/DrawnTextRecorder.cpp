/*
 * Sits in front of the previously registered window system. Only DrawText does more than forward:
 * it records each non-empty text with the box it would cover and the clip it may draw in. The
 * query methods read those records back.
 */
#include "fakes/DrawnTextRecorder.h"

#include <sstream>

// Register returns the system it replaces, which the destructor puts back. Recorders must
// therefore end in the reverse order they were made.
CDrawnTextRecorder::CDrawnTextRecorder() : m_inner(IWindowSystem::Register(this)) {}

CDrawnTextRecorder::~CDrawnTextRecorder() {
    IWindowSystem::Register(m_inner);
}

bool CDrawnTextRecorder::SDrawnText::IsWhole(int slack) const {
    // Left and top must lie inside the clip, and only right and bottom may overshoot. With a clip
    // right of 100, an extent right of 102 is whole at slack 2 but cut at slack 1.
    return extent.left >= clip.left && extent.top >= clip.top &&
           extent.right <= clip.right + slack && extent.bottom <= clip.bottom + slack;
}

std::string CDrawnTextRecorder::CutTexts(int slack) const {
    std::ostringstream out;
    for (const SDrawnText& t : m_texts) {
        if (t.IsWhole(slack)) continue;
        // A line reads, for example, "OK" at 10,5..40,20 within 0,0..30,20.
        out << '"' << t.text << "\" at " << t.extent.left << ',' << t.extent.top << ".."
            << t.extent.right << ',' << t.extent.bottom << " within " << t.clip.left << ','
            << t.clip.top << ".." << t.clip.right << ',' << t.clip.bottom << '\n';
    }
    return out.str();
}

std::vector<CDrawnTextRecorder::SDrawnText> CDrawnTextRecorder::Containing(
    const std::string& part) const {
    std::vector<SDrawnText> found;
    for (const SDrawnText& t : m_texts)
        if (t.text.find(part) != std::string::npos) found.push_back(t);
    return found;
}

// Where the window system puts the whole text: the width the advances or
// the font give, placed by the alignment.
SPixelBox CDrawnTextRecorder::Extent(const CFontFace& face, const STextJob& job) {
    const CSize size = m_inner->TextExtent(face, job.text);
    int width = size.cx;
    if (job.dx) {
        width = 0;
        size_t i = 0;
        for (unsigned char c : job.text)
            if ((c & 0xC0) != 0x80) width += job.dx[i++];
    }
    TEXTMETRIC metrics{};
    m_inner->TextMetrics(face, &metrics);
    // The box is placed from the job's alignment, the width, the measured height and the font's
    // ascent.
    const POINT at = TextTopLeft(job, width, size.cy, metrics.tmAscent);
    return SPixelBox::Spanning(at.x, at.y, width, size.cy);
}

bool CDrawnTextRecorder::DrawText(const CFontFace& face, const STextJob& job) {
    SPixelBox clip = job.clip;
    // The rectangle narrows the clip only with ETO_CLIPPED set; without the flag it does not limit
    // the recorded clip.
    if (job.hasRect && (job.options & ETO_CLIPPED)) clip = clip.Intersected(job.rect);
    // The text is recorded before the inner system draws it, and it stays recorded even if that
    // draw fails.
    if (!job.text.empty()) m_texts.push_back({job.text, Extent(face, job), clip, job.surface.bits});
    return m_inner->DrawText(face, job);
}

// This and every method below forward unchanged to the inner system.
std::unique_ptr<CFontFace> CDrawnTextRecorder::MakeFace(const LOGFONT& font) {
    return m_inner->MakeFace(font);
}
CSize CDrawnTextRecorder::TextExtent(const CFontFace& face, const std::string& text) {
    return m_inner->TextExtent(face, text);
}
bool CDrawnTextRecorder::TextMetrics(const CFontFace& face, TEXTMETRIC* metrics) {
    return m_inner->TextMetrics(face, metrics);
}
bool CDrawnTextRecorder::PolygonCoverage(const SPixelBox& bounds, const std::vector<POINT>& points,
                                         std::vector<uint8_t>& mask) {
    return m_inner->PolygonCoverage(bounds, points, mask);
}
bool CDrawnTextRecorder::EllipseCoverage(const SPixelBox& bounds, const SPixelBox& box,
                                         bool outline, std::vector<uint8_t>& mask) {
    return m_inner->EllipseCoverage(bounds, box, outline, mask);
}
bool CDrawnTextRecorder::SavePng(const SPixelRows& pixels, const std::string& path) {
    return m_inner->SavePng(pixels, path);
}
bool CDrawnTextRecorder::SetClipboardText(const std::string& text) {
    return m_inner->SetClipboardText(text);
}
std::string CDrawnTextRecorder::GetClipboardText() {
    return m_inner->GetClipboardText();
}
bool CDrawnTextRecorder::HasClipboardText() {
    return m_inner->HasClipboardText();
}
bool CDrawnTextRecorder::SetClipboardDib(const std::vector<uint8_t>& packedDib) {
    return m_inner->SetClipboardDib(packedDib);
}
std::vector<uint8_t> CDrawnTextRecorder::GetClipboardDib() {
    return m_inner->GetClipboardDib();
}
bool CDrawnTextRecorder::HasClipboardDib() {
    return m_inner->HasClipboardDib();
}
void CDrawnTextRecorder::EmptyClipboard() {
    m_inner->EmptyClipboard();
}
