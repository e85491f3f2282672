// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figureexport.h"

#include "drawing/figurepainter.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace tabulix {
namespace {

// Turns a figure into a PNG, SVG or PDF file of a size given in pixels or millimetres. WriteFigure
// checks the size, opens a QSaveFile, hands it to the writer of the chosen format and commits it
// at the end. A PNG is rendered as an image first, while SVG and PDF put a painter on the file and
// pass PaintFigure a target in device units together with the page in points. Conversions between
// pixels and millimetres go through the export's dpi, and the proposed exports are built on the
// same conversion.
constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72;
// A PDF drawn in millimetres is laid out in device units this fine.
constexpr int PdfResolution = 1200;

// Gives the free functions below a tr() with the translation context FigureExport.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FigureExport)
};

// Without the alpha channel, which a picture on white does not use, and at a faster zlib
// level than the default: the encoding took nine tenths of a 300 dpi export of 160 × 100 mm
// (85 of 95 ms); now the export takes 58 ms, and the file is smaller than it was with alpha.
bool WritePng(const Figure& figure, QSaveFile& file, const FigureExport& settings)
{
    constexpr int FasterCompression = 50; // Qt's PNG "quality": higher is faster, less packed
    const QImage image = RenderFigureImage(figure, ExportSizeInPixels(settings), settings.dpi)
                             .convertToFormat(QImage::Format_RGB32);
    return image.save(&file, "PNG", FasterCompression);
}

// An SVG in pixels keeps its pixels as its units; one in millimetres is measured in hundredths
// of a millimetre, so that its size is the one asked (the generator's size is in whole units).
void WriteSvg(const Figure& figure, QSaveFile& file, const FigureExport& settings)
{
    constexpr double UnitsPerMillimetre = 100;
    const bool pixels = settings.unit == SizeUnit::Pixels;
    // Units per inch: 100 per millimetre × 25.4 = 2540, so that a width of 16000 units measures
    // 160 mm.
    const double resolution = pixels ? settings.dpi : UnitsPerMillimetre * MillimetresPerInch;
    const QSizeF points = ExportSizeInPoints(settings);
    const QSize size = pixels ? settings.size.toSize() : (settings.size * UnitsPerMillimetre).toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(size)));
    svg.setResolution(static_cast<int>(std::lround(resolution)));
    svg.setTitle(figure.style == FigureStyle::Window ? figure.windowPicture.title.text : figure.data.title);
    // Declared after the generator, so it is destroyed first and the drawing ends while the
    // generator and the file still exist.
    QPainter painter(&svg);
    PaintFigure(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), points);
}

void WritePdf(const Figure& figure, QSaveFile& file, const FigureExport& settings)
{
    const bool pixels = settings.unit == SizeUnit::Pixels;
    const QSizeF points = ExportSizeInPoints(settings);
    QPdfWriter pdf(&file);
    pdf.setResolution(pixels ? static_cast<int>(std::lround(settings.dpi)) : PdfResolution);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // ExactMatch keeps a size in millimetres as asked; the default matching may take a standard
    // page size close to it.
    pdf.setPageSize(pixels ? QPageSize(points, QPageSize::Point)
                           : QPageSize(settings.size, QPageSize::Millimeter, {}, QPageSize::ExactMatch));
    pdf.setTitle(figure.style == FigureStyle::Window ? figure.windowPicture.title.text : figure.data.title);
    QPainter painter(&pdf);
    // The target is the page in device units, which the resolution and page size set above
    // determine, so both must come before the painter.
    PaintFigure(painter, figure, QRectF(0, 0, pdf.width(), pdf.height()), points);
}

} // namespace

SizeUnit NaturalUnit(PictureFormat format)
{
    return format == PictureFormat::Png ? SizeUnit::Pixels : SizeUnit::Millimetres;
}

FigureExport WithFormat(const FigureExport& file, PictureFormat format)
{
    FigureExport converted = file;
    converted.format = format;
    converted.unit = NaturalUnit(format);
    // With the unit unchanged the size is returned as it was, without the rounding below.
    if (converted.unit == file.unit)
        return converted;
    // At 300 dpi this is 11.81, so 160 × 100 mm become 1890 × 1181 pixels.
    const double pixelsPerMillimetre = file.dpi / MillimetresPerInch;
    const QSizeF size = converted.unit == SizeUnit::Pixels ? file.size * pixelsPerMillimetre
                                                           : file.size / pixelsPerMillimetre;
    // Pixels are rounded to whole ones, millimetres to tenths: 1200 × 800 pixels at 96 dpi give
    // 317.5 × 211.7 mm.
    converted.size = converted.unit == SizeUnit::Pixels
                         ? QSizeF(std::round(size.width()), std::round(size.height()))
                         : QSizeF(std::round(size.width() * 10) / 10, std::round(size.height() * 10) / 10);
    return converted;
}

FigureExport ProposedExport(PictureFormat format, FigureStyle style)
{
    constexpr double ReportDpi = 300;
    constexpr double ScreenDpi = 96;
    if (style == FigureStyle::Window)
        return {format, QSizeF(1200, 800), SizeUnit::Pixels, ScreenDpi};
    // The size is stated once in millimetres; WithFormat leaves it alone for PDF and SVG and
    // converts it to pixels for PNG.
    return WithFormat({PictureFormat::Pdf, QSizeF(160, 100), SizeUnit::Millimetres, ReportDpi}, format);
}

FigureExportChoice ReportExportChoice(const FigureOverlays& shown)
{
    FigureExportChoice choice;
    choice.style = FigureStyle::Publication;
    choice.file = ProposedExport(PictureFormat::Pdf, choice.style);
    choice.overlays = shown;
    return choice;
}

QSizeF ExportSizeInPoints(const FigureExport& file)
{
    // 160 mm give 453.5 points whatever the dpi, while 1200 pixels at 96 dpi give 900.
    const double perUnit =
        file.unit == SizeUnit::Millimetres ? PointsPerInch / MillimetresPerInch : PointsPerInch / file.dpi;
    return file.size * perUnit;
}

QSize ExportSizeInPixels(const FigureExport& file)
{
    if (file.unit == SizeUnit::Pixels)
        return QSize(static_cast<int>(std::lround(file.size.width())),
                     static_cast<int>(std::lround(file.size.height())));
    const double perMillimetre = file.dpi / MillimetresPerInch;
    return QSize(static_cast<int>(std::lround(file.size.width() * perMillimetre)),
                 static_cast<int>(std::lround(file.size.height() * perMillimetre)));
}

std::optional<QString> ExportSizeProblem(const FigureExport& file)
{
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(file.dpi >= MinExportDpi && file.dpi <= MaxExportDpi))
        return Texts::tr("分辨率须在 %1 至 %2 dpi 之间").arg(MinExportDpi).arg(MaxExportDpi);
    const bool pixels = file.unit == SizeUnit::Pixels;
    const double low = pixels ? MinExportPixels : MinExportMillimetres;
    const double high = pixels ? MaxExportPixels : MaxExportMillimetres;
    const auto within = [&](double v) { return v >= low && v <= high; };
    if (!within(file.size.width()) || !within(file.size.height()))
        return (pixels ? Texts::tr("宽和高须在 %1 至 %2 像素之间")
                       : Texts::tr("宽和高须在 %1 至 %2 毫米之间"))
            .arg(low)
            .arg(high);
    // A size in millimetres can be within its limits and still give too many or too few pixels:
    // 1000 mm at 300 dpi are 11811 pixels, 20 mm at 72 dpi only 57.
    if (file.format == PictureFormat::Png) {
        const QSize pixelsOf = ExportSizeInPixels(file);
        if (pixelsOf.width() > MaxExportPixels || pixelsOf.height() > MaxExportPixels ||
            pixelsOf.width() < MinExportPixels || pixelsOf.height() < MinExportPixels)
            return Texts::tr("按此分辨率，图片的宽和高须在 %1 至 %2 像素之间")
                .arg(MinExportPixels)
                .arg(MaxExportPixels);
    }
    return std::nullopt;
}

std::optional<QString> WriteFigure(const Figure& figure, const QString& fileName,
                                   const FigureExport& settings)
{
    // Checked before the file is opened, so a refused size touches nothing on disk.
    if (const std::optional<QString> problem = ExportSizeProblem(settings))
        return problem;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    switch (settings.format) {
    case PictureFormat::Png:
        // Returning here skips commit(), so QSaveFile drops what was written and an existing file
        // stays as it was.
        if (!WritePng(figure, file, settings))
            return Texts::tr("图片无法写入");
        break;
    case PictureFormat::Svg:
        WriteSvg(figure, file, settings);
        break;
    case PictureFormat::Pdf:
        WritePdf(figure, file, settings);
        break;
    }
    // The SVG and PDF writers return no result; a failed write to the file shows up here, because
    // commit() refuses after a write error. Their painters have ended by now, so the output is
    // complete.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tabulix
