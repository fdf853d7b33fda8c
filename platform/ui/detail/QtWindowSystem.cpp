/*
 * Clipboard, font and shape-coverage services built on Qt. Pictures cross the clipboard as packed
 * DIBs: on set, the raw bytes are stored under a private type and also decoded into a QImage for
 * other programs. On get, the raw bytes are preferred while they still decode; otherwise a foreign
 * image is re-encoded as an 8-bit indexed or 24-bit DIB. Fonts map a LOGFONT to a DejaVu family
 * with antialiasing off. Text and shapes are painted by QPainter either straight onto the caller's
 * 32-bit pixel rows or into byte masks the size of the given bounds.
 */
#include "platform/ui/detail/QtWindowSystem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/DibImage.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/detail/QtFontFace.h"
#include "platform/ui/detail/UiSystem.h"

namespace {

// Our own picture travels unchanged under this type beside the image that
// other programs understand.
const QString kDibMime = QStringLiteral("application/x-mercavo-dib");

QClipboard* Board() {
    // Ensure comes first because QGuiApplication::clipboard needs the application object to exist.
    CUiSystem::Ensure();
    return QGuiApplication::clipboard();
}

QImage DecodePacked(const std::vector<uint8_t>& dib) {
    const size_t info = CDibImage::PackedInfoSize(dib.data(), dib.size());
    // The info size must be nonzero and leave at least one byte of pixel data after it; otherwise
    // no image is produced.
    if (info == 0 || info >= dib.size()) return QImage();
    CDibImage image;
    if (!image.Decode(dib.data(), info, dib.data() + info, dib.size() - info)) return QImage();
    // Row y of the decoded image is copied to scanline y at 4 bytes per pixel, the Format_RGB32
    // layout.
    QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
    if (out.isNull()) return QImage();
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(out.scanLine(y), image.Rows().Row(y), static_cast<size_t>(image.Width()) * 4);
    return out;
}

template <typename T>
void Append(std::vector<uint8_t>& out, const T& value) {
    // Appends the value's raw bytes in host byte order, exactly sizeof(T) of them.
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

std::vector<uint8_t> EncodeIndexed(const QImage& image) {
    const int w = image.width(), h = image.height();
    const QList<QRgb> table = image.colorTable();
    // DIB rows are padded to a multiple of 4 bytes: width 5 at one byte per pixel gives stride 8,
    // so 3 zero bytes follow each row.
    const size_t stride = static_cast<size_t>((w + 3) / 4 * 4);
    BITMAPINFOHEADER header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = 8;
    header.biClrUsed = static_cast<DWORD>(table.size());
    header.biSizeImage = static_cast<DWORD>(stride * h);
    std::vector<uint8_t> out;
    Append(out, header);
    // Palette entries go out in RGBQUAD order: blue, green, red, reserved.
    for (QRgb c : table) Append(out, RGBQUAD{BYTE(qBlue(c)), BYTE(qGreen(c)), BYTE(qRed(c)), 0});
    // Rows are written from the bottom up, matching the positive biHeight of a bottom-up DIB.
    for (int y = h - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        out.insert(out.end(), row, row + w);
        out.insert(out.end(), stride - w, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeTrueColour(const QImage& source) {
    // Converting first lets every pixel be read as a QRgb, whatever the source format was.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Three bytes per pixel, rounded up to a multiple of 4: width 5 gives 15 bytes and a stride of
    // 16.
    const size_t stride = static_cast<size_t>((w * 3 + 3) / 4 * 4);
    BITMAPINFOHEADER header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<DWORD>(stride * h);
    std::vector<uint8_t> out;
    Append(out, header);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const size_t start = out.size();
        for (int x = 0; x < w; ++x) {
            out.push_back(BYTE(qBlue(row[x])));
            out.push_back(BYTE(qGreen(row[x])));
            out.push_back(BYTE(qRed(row[x])));
        }
        // resize pads the row with zeros out to the stride.
        out.resize(start + stride, 0);
    }
    return out;
}

}  // namespace

bool CQtWindowSystem::SetClipboardText(const std::string& text) {
    Board()->setText(QString::fromStdString(text));
    return true;
}

std::string CQtWindowSystem::GetClipboardText() {
    const QMimeData* data = Board()->mimeData();
    return data && data->hasText() ? data->text().toStdString() : std::string();
}

bool CQtWindowSystem::HasClipboardText() {
    const QMimeData* data = Board()->mimeData();
    return data && data->hasText();
}

bool CQtWindowSystem::SetClipboardDib(const std::vector<uint8_t>& packedDib) {
    const QImage image = DecodePacked(packedDib);
    if (image.isNull()) return false;
    // The clipboard takes ownership of the QMimeData once setMimeData is called.
    auto* data = new QMimeData;
    data->setData(kDibMime, QByteArray(reinterpret_cast<const char*>(packedDib.data()),
                                       static_cast<qsizetype>(packedDib.size())));
    data->setImageData(image);
    Board()->setMimeData(data);
    return true;
}

std::vector<uint8_t> CQtWindowSystem::GetClipboardDib() {
    const QMimeData* data = Board()->mimeData();
    if (!data) return {};
    if (data->hasFormat(kDibMime)) {
        const QByteArray bytes = data->data(kDibMime);
        std::vector<uint8_t> dib(bytes.begin(), bytes.end());
        // Raw bytes that no longer decode fall through to whatever image another program placed on
        // the clipboard.
        if (!DecodePacked(dib).isNull()) return dib;
    }
    if (!data->hasImage()) return {};
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // Images larger than 16384 pixels on either side are refused, which bounds the size of the
    // encoded buffer.
    if (image.isNull() || image.width() > 16384 || image.height() > 16384) return {};
    // An 8-bit image with at most 256 colours keeps its palette; any other format is written as
    // 24-bit.
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= 256) {
        return EncodeIndexed(image);
    }
    return EncodeTrueColour(image);
}

bool CQtWindowSystem::HasClipboardDib() {
    const QMimeData* data = Board()->mimeData();
    return data && (data->hasFormat(kDibMime) || data->hasImage());
}

void CQtWindowSystem::EmptyClipboard() {
    Board()->clear();
}

// ---- Fonts and text ------------------------------------------------------------

namespace {

QString FamilyFor(const LOGFONT& log) {
    const std::string face = log.lfFaceName;
    // The low two bits of lfPitchAndFamily hold the pitch; fixed pitch, or a face name containing
    // Courier or Mono, selects the monospaced family.
    if ((log.lfPitchAndFamily & 0x03) == FIXED_PITCH || face.find("Courier") != std::string::npos ||
        face.find("Mono") != std::string::npos) {
        return QStringLiteral("DejaVu Sans Mono");
    }
    return QStringLiteral("DejaVu Sans");
}

// Metrics as drawn on our 32-bit surfaces.
QFontMetrics MetricsOf(const QFont& font) {
    // A single static 1x1 RGB32 image is the paint device, so the metrics match drawing on RGB32
    // surfaces.
    static QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device);
}

// The pixel size whose cell height (ascent + descent) is at most `cell`.
int PixelSizeForCell(QFont font, int cell) {
    font.setPixelSize(cell);
    const int measured = std::max(1, MetricsOf(font).height());
    // The first guess scales the cell by cell/measured, so a 16-pixel cell measuring 19 gives
    // round(16*16/19) = 13. The size then steps down until its height fits, stopping at 1 even if
    // that still exceeds the cell.
    int size = std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured)));
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (MetricsOf(font).height() <= cell) break;
    }
    return size;
}

// Qt draws straight onto our pixels through an image that borrows them.
QImage Borrow(const SPixelRows& pixels) {
    // The stride is counted in 32-bit pixels, hence the factor of 4 for Qt's bytes per line. The
    // QImage wraps the buffer without copying it, so it must not outlive the rows.
    return QImage(reinterpret_cast<uchar*>(pixels.bits), pixels.width, pixels.height,
                  static_cast<qsizetype>(pixels.stride * 4), QImage::Format_RGB32);
}

QRect ToQRect(const SPixelBox& b) {
    // Right and bottom edges are exclusive: left 2 and right 5 give a width of 3.
    return b.IsEmpty() ? QRect() : QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

QColor ToQColor(COLORREF c) {
    return CUiSystem::ToQColor(c);
}

// The mask of what `draw` paints over `bounds` (surface coordinates).
template <typename Draw>
bool Coverage(const SPixelBox& bounds, std::vector<uint8_t>& out, Draw draw) {
    // Alpha8 holds one byte per pixel; pixels the draw leaves untouched stay 0.
    QImage mask(QSize(bounds.Width(), bounds.Height()), QImage::Format_Alpha8);
    if (mask.isNull()) return false;
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The translation lets `draw` work in surface coordinates while the mask begins at the
    // top-left of `bounds`.
    p.translate(-bounds.left, -bounds.top);
    draw(p);
    p.end();
    out.resize(static_cast<size_t>(bounds.Width()) * bounds.Height());
    // QImage scanlines are padded to 4-byte alignment, so rows are copied one by one into the
    // tightly packed output.
    for (int y = 0; y < mask.height(); ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * bounds.Width(), mask.constScanLine(y),
                    static_cast<size_t>(bounds.Width()));
    return true;
}

}  // namespace

CQtWindowSystem& CQtWindowSystem::Instance() {
    // Created once and never destroyed, so it stays usable even during static destruction.
    static CQtWindowSystem* system = new CQtWindowSystem;
    return *system;
}

std::unique_ptr<CFontFace> CQtWindowSystem::MakeFace(const LOGFONT& request) {
    CUiSystem::Ensure();
    LOGFONT log = request;
    // Forcing a terminator keeps the face name a bounded C string when FamilyFor builds a
    // std::string from it.
    log.lfFaceName[sizeof(log.lfFaceName) - 1] = '\0';
    QFont font(FamilyFor(log));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    // A weight of zero or less means normal weight; other values are clamped to 100..900, so 1000
    // becomes 900.
    const int weight = log.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(log.lfWeight, 100, 900);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    const int height = log.lfHeight;
    // A negative lfHeight is taken directly as the pixel size; a positive one is a cell height
    // that PixelSizeForCell fits the font into; zero uses a 16-pixel cell. Both paths are capped
    // at 1000.
    if (height < 0) {
        font.setPixelSize(std::min(-height, 1000));
    } else {
        font.setPixelSize(PixelSizeForCell(font, height == 0 ? 16 : std::min(height, 1000)));
    }
    return std::make_unique<CQtFontFace>(log, font, MetricsOf(font));
}

bool CQtWindowSystem::DrawText(const CFontFace& face, const STextJob& job) {
    // Precondition: the face was made by MakeFace, because this cast is unchecked.
    const auto& font = static_cast<const CQtFontFace&>(face);
    const QFontMetrics& fm = font.metrics;
    const QColor bk = ToQColor(job.bkColor);
    QImage surface = Borrow(job.surface);
    QPainter p(&surface);
    SPixelBox clip = job.clip;
    if (job.hasRect) {
        // ETO_OPAQUE fills the rectangle, within the clip, with the background before any text is
        // drawn; ETO_CLIPPED narrows the clip to that rectangle.
        if (job.options & ETO_OPAQUE) p.fillRect(ToQRect(job.rect.Intersected(job.clip)), bk);
        if (job.options & ETO_CLIPPED) clip = clip.Intersected(job.rect);
    }
    const QList<uint> chars =
        QString::fromUtf8(job.text.data(), static_cast<qsizetype>(job.text.size())).toUcs4();
    int width = 0;
    // With per-character advances, the width is their sum over the UCS-4 characters, so job.dx
    // needs one entry per code point, not one per UTF-8 byte.
    if (job.dx) {
        for (qsizetype i = 0; i < chars.size(); ++i) width += job.dx[i];
    } else {
        width = font.Width(job.text);
    }
    // The top-left comes from TextTopLeft, given the run's width, cell height and ascent; glyphs
    // are then drawn from the baseline one ascent below it.
    const POINT at = TextTopLeft(job, width, fm.height(), fm.ascent());
    const QPoint topLeft(at.x, at.y);
    // Nothing more is drawn for an empty clip or empty text, though an ETO_OPAQUE fill above has
    // already been made.
    if (!clip.IsEmpty() && !chars.isEmpty()) {
        p.setClipRect(ToQRect(clip));
        if (job.bkMode == OPAQUE) p.fillRect(QRect(topLeft, QSize(width, fm.height())), bk);
        p.setFont(font.font);
        p.setPen(ToQColor(job.textColor));
        const QPoint baseline = topLeft + QPoint(0, fm.ascent());
        if (job.dx) {
            int advance = 0;
            for (qsizetype i = 0; i < chars.size(); ++i) {
                const char32_t c = chars[i];
                // Each character is drawn on its own at its accumulated advance, so spacing
                // follows dx rather than the font's own advances.
                p.drawText(baseline + QPoint(advance, 0), QString::fromUcs4(&c, 1));
                advance += job.dx[i];
            }
        } else {
            p.drawText(baseline, QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.data()),
                                                   chars.size()));
        }
    }
    p.end();
    return true;
}

CSize CQtWindowSystem::TextExtent(const CFontFace& face, const std::string& text) {
    const auto& font = static_cast<const CQtFontFace&>(face);
    return CSize(font.Width(text), font.metrics.height());
}

bool CQtWindowSystem::TextMetrics(const CFontFace& face, TEXTMETRIC* tm) {
    const auto& font = static_cast<const CQtFontFace&>(face);
    const QFontMetrics& fm = font.metrics;
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    // Height is ascent plus descent; internal leading is how far that exceeds the pixel size,
    // never negative.
    tm->tmHeight = fm.ascent() + fm.descent();
    tm->tmInternalLeading = std::max(0, tm->tmHeight - font.font.pixelSize());
    tm->tmExternalLeading = std::max(0, fm.leading());
    // The average width is taken as the advance of 'x'.
    tm->tmAveCharWidth = fm.horizontalAdvance(QLatin1Char('x'));
    tm->tmMaxCharWidth = fm.maxWidth();
    // Reports the weight as requested, which may be 0 or outside the clamped value the font
    // actually got.
    tm->tmWeight = font.log.lfWeight;
    return true;
}

// ---- Shapes and pictures -------------------------------------------------------

bool CQtWindowSystem::PolygonCoverage(const SPixelBox& bounds, const std::vector<POINT>& points,
                                      std::vector<uint8_t>& mask) {
    CUiSystem::Ensure();
    QPolygon shape;
    for (const POINT& p : points) shape << QPoint(p.x, p.y);
    return Coverage(bounds, mask, [&](QPainter& qp) {
        qp.setPen(Qt::NoPen);
        qp.setBrush(Qt::black);
        // With odd-even fill, overlapping regions of a self-crossing polygon are left uncovered.
        qp.drawPolygon(shape, Qt::OddEvenFill);
    });
}

bool CQtWindowSystem::EllipseCoverage(const SPixelBox& bounds, const SPixelBox& box, bool outline,
                                      std::vector<uint8_t>& mask) {
    CUiSystem::Ensure();
    // The box as given, even without pixels: Qt draws from its edges.
    const QRect rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    return Coverage(bounds, mask, [&](QPainter& qp) {
        if (outline) {
            QPen pen(Qt::black);
            // Width 0 is Qt's one-pixel cosmetic pen; the outline is drawn on a rectangle one
            // pixel smaller at the right and bottom so it stays within the box.
            pen.setWidth(0);
            qp.setPen(pen);
            qp.setBrush(Qt::NoBrush);
            qp.drawEllipse(rect.adjusted(0, 0, -1, -1));
        } else {
            qp.setPen(Qt::NoPen);
            qp.setBrush(Qt::black);
            qp.drawEllipse(rect);
        }
    });
}

bool CQtWindowSystem::SavePng(const SPixelRows& pixels, const std::string& path) {
    CUiSystem::Ensure();
    // Writes the rows as they are through a borrowing image and returns Qt's success flag.
    return Borrow(pixels).save(QString::fromStdString(path), "PNG");
}
