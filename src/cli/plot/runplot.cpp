// SPDX-License-Identifier: GPL-3.0-or-later
// The work of `tabulix-cli plot` in the plot program: its options as command_plot.cpp
// declares them, read in the order the drawing needs them, then the picture.
#include "cli/graphsession.h"
#include "cli/plot.h"

#include "analysis/graphdrawing.h"
#include "analysis/graphsigma.h"
#include "drawing/figureexport.h"
#include "drawing/figurepainter.h"
#include "drawing/graphfigure.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace tabulix::cli {

namespace {

// The levels a band may be drawn at, in per cent.
constexpr double MinLevelPercent = 50;
// With 99.9 as the top, the share LevelOption derives from it stays below one: 99.9 / 100 = 0.999.
constexpr double MaxLevelPercent = 99.9;
constexpr double MinMarkerPoints = 1;
constexpr double MaxMarkerPoints = 20;
// These bounds apply only to a width the user gives; the default width passes through NumberOption
// untested.
constexpr double MinLinePoints = 0.2;
constexpr double MaxLinePoints = 6;

// Read before all other options, because the ending of the name settles the picture format, and
// the proposed resolution and size depend on that format. A name returned from here has passed
// PictureFormatOf, which ReadPlotChoices relies on when it dereferences a second call without a
// test.
std::optional<QString> OutputOption(Context& context)
{
    const QString out = context.value(QStringLiteral("-o"));
    if (out.isEmpty()) {
        context.usageError(QStringLiteral("-o OUT is required"));
        return std::nullopt;
    }
    if (!PictureFormatOf(out)) {
        context.usageError(
            QStringLiteral("-o: '%1' is not accepted; the name must end in .png, .svg or .pdf").arg(out));
        return std::nullopt;
    }
    return out;
}

// The items of the division lists and of the multiple list, by their numbers.
std::optional<QString> DivisionsOption(Context& context, const QString& option)
{
    // The chosen item stays text: RunPlot hands it to the axis controls as it is, without turning
    // it into a number.
    return context.choiceOption(option, QStringLiteral("8"),
                                {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("10"),
                                 QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("40")});
}

std::optional<QString> MultipleOption(Context& context)
{
    // Counting whole tenths keeps rounding errors from piling up, and one fixed decimal gives the
    // items "0.1" to "1.6", with "1.0" rather than "1" for tenths = 10. Above that the steps are
    // uneven, so the rest are written out.
    QStringList items;
    for (int tenths = 1; tenths <= 16; ++tenths)
        items << QString::number(tenths / 10.0, 'f', 1);
    items << QStringLiteral("1.8") << QStringLiteral("2.0") << QStringLiteral("2.5") << QStringLiteral("3.0")
          << QStringLiteral("4.0") << QStringLiteral("5.0");
    return context.choiceOption(QStringLiteral("--multiple"), QStringLiteral("1.1"), items);
}

// A number option within low…high; absent gives fallback.
std::optional<double> NumberOption(Context& context, const QString& option, double fallback, double low,
                                   double high, const QString& unit)
{
    // The fallback is returned without the range check, so a caller may pass one outside low…high.
    if (!context.has(option))
        return fallback;
    const QString text = context.value(option);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value) && value >= low && value <= high)
        return value;
    context.usageError(QStringLiteral("%1: '%2' is not accepted; expected a number from %3 to %4%5")
                           .arg(option, text, QString::number(low), QString::number(high), unit));
    return std::nullopt;
}

// "160x100mm", "1890x1181px" or "1200x800" (pixels), checked as the export dialog checks it.
bool SizeOption(Context& context, FigureExport& file, FigureStyle style)
{
    // Needs the format and the resolution already in file. Only size and unit are copied from the
    // proposal, so that a --dpi read earlier is not overwritten.
    const FigureExport proposed = ProposedExport(file.format, style);
    file.size = proposed.size;
    file.unit = proposed.unit;
    if (context.has(QStringLiteral("--size"))) {
        const QString text = context.value(QStringLiteral("--size"));
        // Static, so the pattern is built once. "160x100mm" gives the captures 160, 100 and mm;
        // signs, exponents, blanks and more than five digits before the point do not match.
        static const QRegularExpression pattern(
            QStringLiteral("^([0-9]{1,5}(?:\\.[0-9]+)?)x([0-9]{1,5}(?:\\.[0-9]+)?)(mm|px)?$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch()) {
            context.usageError(
                QStringLiteral("--size: '%1' is not accepted; expected WxH in pixels, WxHpx or "
                               "WxHmm (e.g. 1200x800, 160x100mm)")
                    .arg(text));
            return false;
        }
        file.size = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
        // Without a suffix the third capture is empty, which makes the numbers pixels.
        file.unit = match.captured(3) == QLatin1String("mm") ? SizeUnit::Millimetres : SizeUnit::Pixels;
    }
    // Runs for the proposed size too, since a --dpi given alone also changes what is checked;
    // hence the message names both options.
    if (const std::optional<QString> problem = ExportSizeProblem(file)) {
        context.usageError(QStringLiteral("--size/--dpi: %1 is not accepted: %2")
                               .arg(context.value(QStringLiteral("--size")), *problem));
        return false;
    }
    return true;
}

// --band and --prediction: a level in per cent. false: a usage error was printed.
bool LevelOption(Context& context, const QString& option, std::optional<double>& level)
{
    // An absent option leaves level as it was and is no error, so the result only tells whether to
    // go on.
    if (!context.has(option))
        return true;
    const std::optional<double> percent =
        NumberOption(context, option, 95, MinLevelPercent, MaxLevelPercent, QStringLiteral(" (per cent)"));
    // The option is in per cent and the overlays hold a share: 95 becomes 0.95.
    if (percent)
        level = *percent / 100;
    return percent.has_value();
}

// --errors and --x-errors: the σ of the vertical and the horizontal data, a data column.
bool SigmaOption(Context& context, const QString& option, const GraphSession& session,
                 std::optional<FigureSigma>& sigma)
{
    // Needs the session that FitDrawingRequest fills, so RunPlot calls it only after that has
    // succeeded.
    if (!context.has(option))
        return true;
    const OneVariableSelection& selection = context.settings().Selection;
    const int columns = static_cast<int>(selection.Columns.size());
    // With no columns at all the upper bound is still 1, which keeps the range 1…1 from being
    // empty; the lookup below then reports the missing column.
    const std::optional<int> column = context.intOption(option, 0, 1, std::max(columns, 1));
    if (!column)
        return false;
    const SelectionColumn* found = FindSelectionColumn(selection, *column);
    if (!found) {
        context.usageError(QStringLiteral("%1: the file has no column %2").arg(option).arg(*column));
        return false;
    }
    // The values are put in the order of the plotted points, taking account of swapped variables,
    // so that each σ meets its own point. The column's name goes along with them.
    sigma = FigureSigma{SigmaInPointOrder(selection, session.swapped, *found), found->name};
    return true;
}

// Everything that can be read before there is data. The σ columns inside figure are filled later
// by RunPlot, because they need the fitted session.
struct PlotChoices {
    QString out;
    // Filled in steps: format, resolution, then size and unit. RunPlot may still replace the size
    // once the figure exists.
    FigureExport file;
    FigureChoices figure;
    QString yDivisions;
    QString xDivisions;
    QString multiple;
};

// The order matters: output name and style settle the proposed resolution, and all three settle
// the size check. Reading stops at the first bad option, so one usage error is printed, and
// nullopt means that this has been done.
std::optional<PlotChoices> ReadPlotChoices(Context& context)
{
    PlotChoices choices;
    const std::optional<QString> out = OutputOption(context);
    if (!out)
        return std::nullopt;
    choices.out = *out;
    const std::optional<QString> style =
        context.choiceOption(QStringLiteral("--style"), QStringLiteral("spec"),
                             {QStringLiteral("spec"), QStringLiteral("publication")});
    if (!style)
        return std::nullopt;
    choices.figure.style =
        *style == QLatin1String("publication") ? FigureStyle::Publication : FigureStyle::Window;
    choices.file.format = *PictureFormatOf(*out);
    // The default resolution comes from the proposal for this format and style, so both must be
    // set by now.
    const std::optional<double> dpi = NumberOption(
        context, QStringLiteral("--dpi"), ProposedExport(choices.file.format, choices.figure.style).dpi,
        MinExportDpi, MaxExportDpi, QStringLiteral(" dpi"));
    if (!dpi)
        return std::nullopt;
    choices.file.dpi = *dpi;
    if (!SizeOption(context, choices.file, choices.figure.style))
        return std::nullopt;
    // Each list is read only if the one before was accepted. A bad --divisions-y therefore prints
    // a single error, and a set multiple proves that all three are set, which the dereferences
    // below rely on.
    const std::optional<QString> yDivisions = DivisionsOption(context, QStringLiteral("--divisions-y"));
    const std::optional<QString> xDivisions =
        yDivisions ? DivisionsOption(context, QStringLiteral("--divisions-x")) : std::nullopt;
    const std::optional<QString> multiple = xDivisions ? MultipleOption(context) : std::nullopt;
    if (!multiple)
        return std::nullopt;
    choices.yDivisions = *yDivisions;
    choices.xDivisions = *xDivisions;
    choices.multiple = *multiple;
    FigureOverlays& overlays = choices.figure.overlays;
    if (!LevelOption(context, QStringLiteral("--band"), overlays.confidenceLevel) ||
        !LevelOption(context, QStringLiteral("--prediction"), overlays.predictionLevel))
        return std::nullopt;
    // When both residual options are given, --standardised wins.
    if (context.has(QStringLiteral("--standardised")))
        overlays.residuals = ResidualKind::Standardised;
    else if (context.has(QStringLiteral("--residuals")))
        overlays.residuals = ResidualKind::Plain;
    FigureLook& look = choices.figure.look;
    if (context.has(QStringLiteral("--marker"))) {
        // The fallback 0 lies outside the range but cannot come out here, as the option is known
        // to be present. Without --marker, markerSize keeps its initial state.
        look.markerSize = NumberOption(context, QStringLiteral("--marker"), 0, MinMarkerPoints,
                                       MaxMarkerPoints, QStringLiteral(" pt"));
        if (!look.markerSize)
            return std::nullopt;
    }
    const std::optional<double> line = NumberOption(context, QStringLiteral("--line-width"), look.lineWidth,
                                                    MinLinePoints, MaxLinePoints, QStringLiteral(" pt"));
    if (!line)
        return std::nullopt;
    look.lineWidth = *line;
    return choices;
}

} // namespace

// Options are read first, then the fit is requested, then the σ columns are looked up, and only
// then is anything drawn or written. A mistake in any of these leaves no picture behind.
int RunPlot(Context& context)
{
    std::optional<PlotChoices> choices = ReadPlotChoices(context);
    if (!choices)
        return ExitUsage;
    // FitDrawingRequest fills this as well as returning the request; the σ options below
    // dereference it once the request is known to be there.
    std::optional<GraphSession> session;
    std::optional<GraphDrawingRequest> request = FitDrawingRequest(context, session);
    if (!request)
        return ExitUsage;
    if (!SigmaOption(context, QStringLiteral("--errors"), *session, choices->figure.ySigma) ||
        !SigmaOption(context, QStringLiteral("--x-errors"), *session, choices->figure.xSigma))
        return ExitUsage;
    // Tested by presence, so an empty --title also replaces the title the request came with.
    if (context.has(QStringLiteral("--title")))
        request->title = context.value(QStringLiteral("--title"));
    // Must be set before DrawGraph; MakeGraphFigure later reads the same request.
    request->axisControls.yDivisions = choices->yDivisions;
    request->axisControls.xDivisions = choices->xDivisions;
    request->axisControls.multiple = choices->multiple;
    const GraphDrawing drawing = DrawGraph(*request);
    for (const UserMessage& message : drawing.messages)
        context.printError(message.text);
    const Figure figure = MakeGraphFigure(*request, drawing, choices->figure);
    // The window's picture grows by its residual panel, and so does the size it starts from.
    if (!context.has(QStringLiteral("--size")) && figure.style == FigureStyle::Window)
        choices->file.size = QSizeF(ProposedPixelSize(figure));
    // The note is only information: the picture is still written and the exit status does not
    // change.
    if (const std::optional<QString> note = MissingOverlaysNote(choices->figure.overlays, figure, drawing))
        context.printError(QCoreApplication::translate("ReadNotice", "注意：") + *note);
    // A failed write returns at once, so it hides the status of a failed fit.
    if (const std::optional<QString> reason = WriteFigure(figure, choices->out, choices->file)) {
        context.printError(
            QStringLiteral("tabulix-cli plot: cannot write %1: %2").arg(choices->out, *reason));
        return ExitUsage;
    }
    // A drawing without a fit counts as success; only a fit that was tried and is not ok gives
    // ExitFailure. The picture has been written by then in either case.
    return drawing.fit && !drawing.fit->ok ? ExitFailure : ExitSuccess;
}

} // namespace tabulix::cli
