/*
 * Stands in front of the registered window system: the constructor registers itself and keeps the
 * one it replaced, and the destructor registers that one again. Every call is forwarded to it.
 * DrawText first notes each non-empty text's full box and the part of the surface it may show in.
 * The query methods only filter those notes.
 */
#include "fakes/TextRecorder.h"

#include <sstream>

#include "platform/core/Utf8Text.h"

namespace {

// The pixels of an engraved text's highlight copy, one to the right.
constexpr int kHighlight = 1;

CRect ToRect(const SPixelBox& box) {
    return CRect(box.left, box.top, box.right, box.bottom);
}

// Counts only bytes that start a character, so a multibyte UTF-8 character counts once, matching
// one dx entry per character.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += StartsCharacter(c) ? 1 : 0;
    return count;
}

}  // namespace

CTextRecorder::CTextRecorder() : m_inner(IWindowSystem::Register(this)) {}

CTextRecorder::~CTextRecorder() {
    IWindowSystem::Register(m_inner);
}

bool CTextRecorder::DrawText(const CFontFace& face, const STextJob& job) {
    CSize extent = m_inner->TextExtent(face, job.text);
    // When per-character advances are given, the width is their sum rather than the measured
    // extent.
    if (job.dx) {
        extent.cx = 0;
        for (size_t i = 0; i < CharacterCount(job.text); ++i) extent.cx += job.dx[i];
    }
    TEXTMETRIC metrics{};
    m_inner->TextMetrics(face, &metrics);
    // The top-left corner comes from the job's placement, the computed width and height, and the
    // font's ascent.
    const POINT at = TextTopLeft(job, extent.cx, extent.cy, metrics.tmAscent);
    SText noted;
    noted.text = job.text;
    noted.box = CRect(at.x, at.y, at.x + extent.cx, at.y + extent.cy);
    // The limit starts as the context's clip cut to the surface.
    noted.limit = ToRect(job.clip.Intersected(job.surface.Box()));
    if (job.hasRect && (job.options & ETO_CLIPPED)) {
        noted.clipRect = ToRect(job.rect);
        // An ETO_CLIPPED rectangle narrows the limit further and is kept on its own for CutInBox.
        noted.limit.IntersectRect(CRect(noted.limit), noted.clipRect);
    }
    noted.surface = CSize(job.surface.width, job.surface.height);
    // Empty texts are drawn but not noted.
    if (!job.text.empty()) m_texts.push_back(noted);
    return m_inner->DrawText(face, job);
}

std::vector<CTextRecorder::SText> CTextRecorder::Cut() const {
    std::vector<SText> cut;
    for (const SText& t : m_texts) {
        // Only the right side allows the engraved highlight pixel: with limit.right 100, a box
        // ending at 101 passes and one ending at 102 is cut.
        const bool sideways = t.box.left < t.limit.left || t.box.right > t.limit.right + kHighlight;
        // The foot is checked against the surface height, not the limit's bottom.
        const bool foot = t.box.bottom > t.surface.cy;
        if (sideways || foot) cut.push_back(t);
    }
    return cut;
}

// Both right and bottom get the same slack, while left and top must lie inside exactly.
bool CTextRecorder::SText::IsWhole(int slack) const {
    return box.left >= limit.left && box.top >= limit.top && box.right <= limit.right + slack &&
           box.bottom <= limit.bottom + slack;
}

std::vector<CTextRecorder::SText> CTextRecorder::NotWhole(int slack) const {
    std::vector<SText> cut;
    for (const SText& t : m_texts)
        if (!t.IsWhole(slack)) cut.push_back(t);
    return cut;
}

std::vector<CTextRecorder::SText> CTextRecorder::CutInBox() const {
    std::vector<SText> cut;
    for (const SText& t : m_texts) {
        // Texts drawn without an ETO_CLIPPED rectangle have an empty clipRect and are skipped.
        if (t.clipRect.IsRectEmpty()) continue;
        if (t.box.left < t.clipRect.left || t.box.right > t.clipRect.right + kHighlight)
            cut.push_back(t);
    }
    return cut;
}

std::vector<CTextRecorder::SText> CTextRecorder::Find(const std::string& text) const {
    std::vector<SText> found;
    for (const SText& t : m_texts)
        if (t.text == text) found.push_back(t);
    return found;
}

// Writes one line per text with its box, its limit and its surface size.
std::string CTextRecorder::Describe(const std::vector<SText>& texts) {
    std::ostringstream out;
    for (const SText& t : texts)
        out << '"' << t.text << "\" at " << t.box.left << ',' << t.box.top << '-' << t.box.right
            << ',' << t.box.bottom << " within " << t.limit.left << ',' << t.limit.top << '-'
            << t.limit.right << ',' << t.limit.bottom << " of " << t.surface.cx << 'x'
            << t.surface.cy << '\n';
    return out.str();
}

// This and the methods below only forward to the replaced window system.
std::unique_ptr<CFontFace> CTextRecorder::MakeFace(const LOGFONT& font) {
    return m_inner->MakeFace(font);
}

CSize CTextRecorder::TextExtent(const CFontFace& face, const std::string& text) {
    return m_inner->TextExtent(face, text);
}

bool CTextRecorder::TextMetrics(const CFontFace& face, TEXTMETRIC* metrics) {
    return m_inner->TextMetrics(face, metrics);
}

bool CTextRecorder::PolygonCoverage(const SPixelBox& bounds, const std::vector<POINT>& points,
                                    std::vector<uint8_t>& mask) {
    return m_inner->PolygonCoverage(bounds, points, mask);
}

bool CTextRecorder::EllipseCoverage(const SPixelBox& bounds, const SPixelBox& box, bool outline,
                                    std::vector<uint8_t>& mask) {
    return m_inner->EllipseCoverage(bounds, box, outline, mask);
}

bool CTextRecorder::SavePng(const SPixelRows& pixels, const std::string& path) {
    return m_inner->SavePng(pixels, path);
}

bool CTextRecorder::SetClipboardText(const std::string& text) {
    return m_inner->SetClipboardText(text);
}

std::string CTextRecorder::GetClipboardText() {
    return m_inner->GetClipboardText();
}

bool CTextRecorder::HasClipboardText() {
    return m_inner->HasClipboardText();
}

bool CTextRecorder::SetClipboardDib(const std::vector<uint8_t>& packedDib) {
    return m_inner->SetClipboardDib(packedDib);
}

std::vector<uint8_t> CTextRecorder::GetClipboardDib() {
    return m_inner->GetClipboardDib();
}

bool CTextRecorder::HasClipboardDib() {
    return m_inner->HasClipboardDib();
}

void CTextRecorder::EmptyClipboard() {
    m_inner->EmptyClipboard();
}
