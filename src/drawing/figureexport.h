// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"
#include "drawing/graphpainter.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace tabulix {

// What a figure is given when it leaves the program: besides its format, a size in the unit
// of the format (millimetres for PDF and SVG, pixels for PNG; either is accepted for any
// format, and converted at dpi) and a resolution, which a PNG records and by which the
// publication style sets its texts at their print size.
enum class SizeUnit { Pixels, Millimetres };

struct FigureExport {
    PictureFormat format = PictureFormat::Png;
    QSizeF size{1200, 800};
    SizeUnit unit = SizeUnit::Pixels;
    double dpi = 96;
};

// The unit a format is measured in.
SizeUnit NaturalUnit(PictureFormat format);

// The export in another format, its size in that format's unit (converted at its dpi).
FigureExport WithFormat(const FigureExport& file, PictureFormat format);

// What the export dialog asks: the file, the style and the overlays.
struct FigureExportChoice {
    FigureExport file;
    FigureStyle style = FigureStyle::Publication;
    FigureLook look;
    FigureOverlays overlays;
};

// What the figure's source can draw, so that a dialog offers only that.
struct FigureExportOffer {
    bool windowStyle = true; // the window's own style besides the publication style
    bool bands = true;       // a fit with a statistics record
    bool residuals = true;
    bool errorBars = false; // σ were chosen for the points
};

// The size an export starts from: 160 × 100 mm for the publication style (a PNG of it at
// 300 dpi), the window's 1200 × 800 pixels at 96 dpi in any format for its own.
FigureExport ProposedExport(PictureFormat format, FigureStyle style);

// What a window's export dialog starts from: a PDF for a report, in the publication style,
// with the overlays the window shows.
FigureExportChoice ReportExportChoice(const FigureOverlays& shown);

// The size in points (1/72 inch) and, for a PNG, in whole pixels.
QSizeF ExportSizeInPoints(const FigureExport& file);
QSize ExportSizeInPixels(const FigureExport& file);

// What a user may ask of a size, so that the result can be read and written: 20…1000 mm,
// 100…10000 pixels, 72…1200 dpi. nullopt when the export is within them, else why not.
inline constexpr double MinExportMillimetres = 20;
inline constexpr double MaxExportMillimetres = 1000;
inline constexpr int MinExportPixels = 100;
inline constexpr int MaxExportPixels = 10000;
inline constexpr double MinExportDpi = 72;
inline constexpr double MaxExportDpi = 1200;
std::optional<QString> ExportSizeProblem(const FigureExport& file);

// Writes figure to fileName in the export's format, replacing the file only once the whole
// picture is written. nullopt on success, else why it failed.
std::optional<QString> WriteFigure(const Figure& figure, const QString& fileName, const FigureExport& file);

} // namespace tabulix
