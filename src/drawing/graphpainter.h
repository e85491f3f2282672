// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphdrawing.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace tabulix {

// The face of the program's texts: 宋体 where the system has it, else Noto Serif CJK SC (the
// Debian package fonts-noto-cjk), which draws the same characters in the same style.
QString ProgramFontFamily();
// The face of report texts whose columns are padded with blanks: 宋体 sets a Latin character
// at half the width of a Chinese one, and Noto Sans Mono CJK SC does the same where 宋体 is
// missing.
QString ReportFontFamily();

// The picture's face at a size in points, in the picture's units.
QFont GraphPictureFont(double pointSize);
// A text whose top left corner stands at the placed point, as a printed text does.
void PrintPlacedText(QPainter& painter, const PlacedText& text);

// The picture's background colour.
QColor BackgroundColour(GraphBackground background);

// What a caller paints into the picture besides it, in the picture's units: beneath the frame
// (just after the background) and above the curve.
struct GraphLayers {
    std::function<void(QPainter&)> under;
    std::function<void(QPainter&)> over;
};

// Paints picture into target (the painter's coordinates): the background fills target, the
// picture is scaled by the same factor both ways and centred. Lines and texts antialiased.
void PaintGraph(QPainter& painter, const GraphPicture& picture, const QRectF& target,
                const GraphLayers& layers = {});

// The picture as an image of size pixels (device pixels: size × devicePixelRatio).
QImage RenderGraphImage(const GraphPicture& picture, QSize size, qreal devicePixelRatio = 1);

enum class PictureFormat { Png, Svg, Pdf };

// By the file name's extension (.png, .svg, .pdf, any case); nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// Writes the picture at size pixels (PDF: one page of that size at 96 dpi) in the format of
// the file name's extension. nullopt on success, else why it failed.
std::optional<QString> WriteGraphPicture(const GraphPicture& picture, const QString& fileName, QSize size);

} // namespace tabulix
