// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/graphpainter.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace tabulix {
namespace {

// Paints a GraphPicture, already laid out in its own units, and sends the same painting to images
// and to PNG, SVG and PDF files. PaintGraph is the common path: it fills the background, fits the
// picture into the target with one scale, then calls the helpers for frame, texts, ticks, points
// and curve. The helpers draw in picture units and rely on that transform, so pens and fonts grow
// with the picture. The order of the calls decides what covers what. WriteGraphPicture chooses the
// output by the file name's ending and replaces the target file only once the painting is
// finished.
const QColor Foreground = Qt::black;
const QColor Grey(128, 128, 128);
const QColor CurveBlue(0, 0, 255);
constexpr double LineWidth = TwipsPerPixel; // line width 1: one pixel of the design
// A curve circle of radius 6 drawn with a one-pixel line covers this much.
constexpr double CurveDotWidth = 2 * CurveDotRadius + LineWidth;
// The resolution for SVG and PDF, at which a length of 96 pixels stands for one inch.
constexpr int ScreenDpi = 96;

// Builds the font in picture units: a twip is a twentieth of a point, so 9 points become 180. The
// lower bound of 1 is there because Qt refuses pixel sizes of zero or less.
QFont PictureFont(double pointSize)
{
    QFont font(ProgramFontFamily());
    font.setStyleHint(QFont::Serif);
    // Pixel sizes follow the painter's scale; point sizes would follow the device's resolution.
    font.setPixelSize(std::max(1, static_cast<int>(pointSize * TwipsPerPoint)));
    return font;
}

// Flat caps end a line exactly at its end points; Qt's default square cap would lengthen each tick
// and cross line by half the pen's width at both ends. The width is in picture units and scales
// with the painter.
QPen Pen(const QColor& colour, double width = LineWidth)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A text whose top left corner stands at the placed point, as a printed text does.
void PrintText(QPainter& painter, const PlacedText& text)
{
    if (text.text.isEmpty())
        return;
    // drawText places the baseline, so the ascent is added to bring the top of the text to y. The
    // metrics come from the painter's current font, which the caller must therefore set first.
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(text.x, text.y + metrics.ascent()), text.text);
}

void PaintFrame(QPainter& painter, const GraphGeometry& g)
{
    painter.setPen(Pen(Foreground));
    painter.setBrush(Qt::NoBrush);
    // The corners go round the frame in order, and drawPolygon closes the last side itself.
    const QPointF corners[] = {{g.x0, g.y0}, {g.x0, g.yTop}, {g.xRight, g.yTop}, {g.xRight, g.y0}};
    painter.drawPolygon(corners, 4);
}

void PaintCross(QPainter& painter, const GraphGeometry& g, const CentreCross& cross)
{
    painter.setPen(Pen(Grey));
    painter.drawLine(QPointF(cross.x, g.y0), QPointF(cross.x, g.yTop));
    painter.drawLine(QPointF(g.x0, cross.y), QPointF(g.xRight, cross.y));
}

// Labelled ticks are longer and black, the others short and grey. The y axis has its ticks and
// labels at the right side of the frame. With u = 100, a labelled x tick is 150 long, and its text
// starts 50 left of it and 160 below the frame's y0.
void PaintTicks(QPainter& painter, const GraphPicture& picture, const GraphGeometry& g)
{
    painter.setFont(PictureFont(GraphTextPointSize));
    const double u = g.u;
    for (const Tick& tick : picture.xTicks) {
        const double length = tick.labelled ? 1.5 * u : u;
        painter.setPen(Pen(tick.labelled ? Foreground : Grey));
        painter.drawLine(QPointF(tick.position, g.y0), QPointF(tick.position, g.y0 + length));
        if (tick.labelled)
            PrintText(painter, {tick.label, tick.position - 0.5 * u, g.y0 + 1.6 * u});
    }
    for (const Tick& tick : picture.yTicks) {
        const double length = tick.labelled ? 1.5 * u : u;
        painter.setPen(Pen(tick.labelled ? Foreground : Grey));
        painter.drawLine(QPointF(g.xRight, tick.position), QPointF(g.xRight + length, tick.position));
        if (tick.labelled)
            PrintText(painter, {tick.label, g.xRight + 2 * u, tick.position - u});
    }
}

void PaintTexts(QPainter& painter, const GraphPicture& picture)
{
    painter.setPen(Pen(Foreground));
    painter.setFont(PictureFont(GraphTitlePointSize));
    PrintText(painter, picture.title);
    painter.setFont(PictureFont(GraphTextPointSize));
    PrintText(painter, picture.horizontalTitle);
    // The vertical title arrives as separate characters, each with its own place, so nothing is
    // rotated here.
    for (const PlacedText& character : picture.verticalTitle)
        PrintText(painter, character);
    PrintText(painter, picture.correlation);
}

void PaintPoints(QPainter& painter, const GraphPicture& picture, const GraphGeometry& g)
{
    painter.setPen(Pen(Foreground));
    // Without a brush the circles stay hollow, and what was painted before shows through them.
    painter.setBrush(Qt::NoBrush);
    for (const CurvePoint& point : picture.points)
        painter.drawEllipse(QPointF(point.x, point.y), g.r, g.r);
}

// About ten thousand circles too small to show their hole. Circles that touch their
// neighbour on the same branch form a line of the same width; the rest stay single dots, as
// where a steep curve leaves gaps between them. Far fewer primitives, the same picture.
void PaintCurve(QPainter& painter, const GraphPicture& picture)
{
    if (picture.curve.empty())
        return;
    QPen pen(CurveBlue, CurveDotWidth);
    // The round cap turns a single drawPoint into a full disc of the pen's width, and gives a line
    // the same rounded ends as the circles it replaces.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // Branches are numbered from 1. The highest number found sets how many passes the loop below
    // makes.
    int branches = 1;
    for (const CurvePoint& point : picture.curve)
        branches = std::max(branches, point.branch);
    QPolygonF run;
    // Draws the collected run and empties it. A run of one point has no segment to draw as a
    // polyline, so it is drawn as a dot; an empty run draws nothing.
    const auto flush = [&] {
        if (run.size() == 1)
            painter.drawPoint(run.front());
        else if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (int branch = 1; branch <= branches; ++branch) {
        // The whole curve is gone through once for each branch, so points of different branches
        // may alternate in the list without being joined.
        for (const CurvePoint& point : picture.curve) {
            if (point.branch != branch)
                continue;
            const QPointF at(point.x, point.y);
            // Two circles touch as long as their centres are no further apart than one width. A
            // larger gap ends the run, so that no line bridges a jump in the curve.
            if (!run.isEmpty() && QLineF(run.back(), at).length() > CurveDotWidth)
                flush();
            run.append(at);
        }
        // Ends the run with its branch; otherwise the next branch's first point could be joined to
        // this one's last.
        flush();
    }
}

// QSaveFile writes to a temporary file and puts it in the target's place only on commit, which
// also fails if an earlier write did. Nothing returned means success.
std::optional<QString> Commit(QSaveFile& file)
{
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QString ProgramFontFamily()
{
    // The first two names are one typeface under its Chinese and its Latin name, as systems may
    // list either. The last name is returned without a check that it is installed.
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("宋体")))
        return QStringLiteral("宋体");
    if (families.contains(QStringLiteral("SimSun")))
        return QStringLiteral("SimSun");
    return QStringLiteral("Noto Serif CJK SC");
}

QString ReportFontFamily()
{
    const QString family = ProgramFontFamily();
    // Only the fallback family is exchanged for its monospaced companion; the other names are
    // returned as they are.
    return family == QLatin1String("Noto Serif CJK SC") ? QStringLiteral("Noto Sans Mono CJK SC") : family;
}

QColor BackgroundColour(GraphBackground background)
{
    return background == GraphBackground::White ? QColor(Qt::white) : QColor(255, 224, 192);
}

QFont GraphPictureFont(double pointSize)
{
    return PictureFont(pointSize);
}

void PrintPlacedText(QPainter& painter, const PlacedText& text)
{
    PrintText(painter, text);
}

// Paints the picture centred in target at its own proportions; the background fills the strips
// left over. The painter's state is saved and restored, so callers get back their own transform,
// clip and font.
void PaintGraph(QPainter& painter, const GraphPicture& picture, const QRectF& target,
                const GraphLayers& layers)
{
    painter.save();
    painter.fillRect(target, BackgroundColour(picture.background));
    // A picture without a size gets the background only, which also keeps the scale below from
    // dividing by zero.
    if (picture.width > 0 && picture.height > 0) {
        // The smaller ratio makes both sides fit: 6000 × 4000 into 1200 × 1000 gives 0.2 rather
        // than 0.25, so the picture is 1200 × 800 with 100 free above and below.
        const double scale = std::min(target.width() / picture.width, target.height() / picture.height);
        // Clip and translation are set before the scale because both are given in target
        // coordinates. After the scale, coordinates are picture units.
        painter.setClipRect(target);
        painter.translate(target.left() + (target.width() - scale * picture.width) / 2,
                          target.top() + (target.height() - scale * picture.height) / 2);
        painter.scale(scale, scale);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Both layers paint in picture units, under before the frame and over after the curve.
        // Each has its own save and restore, so a pen or transform it leaves behind does not reach
        // the painting that follows.
        if (layers.under) {
            painter.save();
            layers.under(painter);
            painter.restore();
        }
        // Without geometry there is no frame, and ticks and points are left out too; texts and the
        // curve need none.
        if (picture.geometry) {
            const GraphGeometry& g = *picture.geometry;
            PaintFrame(painter, g);
            if (picture.cross)
                PaintCross(painter, g, *picture.cross);
        }
        PaintTexts(painter, picture);
        if (picture.geometry) {
            PaintTicks(painter, picture, *picture.geometry);
            PaintPoints(painter, picture, *picture.geometry);
        }
        // The curve comes after the points and covers them where they meet.
        PaintCurve(painter, picture);
        if (layers.over) {
            painter.save();
            layers.over(painter);
            painter.restore();
        }
    }
    painter.restore();
}

QImage RenderGraphImage(const GraphPicture& picture, QSize size, qreal devicePixelRatio)
{
    // size is in logical pixels: 600 × 400 at a ratio of 2 makes an image of 1200 × 800, while the
    // painter still works in 600 × 400. The new image is uninitialised, and PaintGraph's
    // background fill gives it its first contents.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    PaintGraph(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

std::optional<PictureFormat> PictureFormatOf(const QString& fileName)
{
    // The ending counts in upper or lower case, and only the part after the last dot:
    // "plot.v2.PNG" is a PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

std::optional<QString> WriteGraphPicture(const GraphPicture& picture, const QString& fileName, QSize size)
{
    // The format and size are checked before the file is opened, so a refused call touches nothing
    // on disk.
    const std::optional<PictureFormat> format = PictureFormatOf(fileName);
    if (!format)
        return QStringLiteral("the file name must end in .png, .svg or .pdf");
    if (size.isEmpty())
        return QStringLiteral("the picture has no size");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QRectF target(QPointF(0, 0), QSizeF(size));
    switch (*format) {
    case PictureFormat::Png:
        // Returning here destroys the file object without a commit, so an existing file of that
        // name stays as it was.
        if (!RenderGraphImage(picture, size).save(&file, "PNG"))
            return QStringLiteral("the image could not be written");
        break;
    // The braces matter: painter is declared after the generator and is destroyed before it, and
    // both are gone before Commit, so the SVG is complete when the file is put in place. The PDF
    // case works the same way.
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(target);
        svg.setResolution(ScreenDpi);
        svg.setTitle(picture.title.text);
        QPainter painter(&svg);
        PaintGraph(painter, picture, target);
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setResolution(ScreenDpi);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Page sizes are in points, 72 to the inch: 960 × 480 pixels become 720 × 360 points.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / ScreenDpi, QPageSize::Point));
        pdf.setTitle(picture.title.text);
        QPainter painter(&pdf);
        // The target is read back from the writer, so the painting follows the page as the writer
        // measures it, even if that differs slightly from size.
        PaintGraph(painter, picture, QRectF(0, 0, pdf.width(), pdf.height()));
        break;
    }
    }
    return Commit(file);
}

} // namespace tabulix
