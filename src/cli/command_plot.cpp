// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/graphsession.h"

#include "analysis/graphdrawing.h"
#include "drawing/graphpainter.h"

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// As the picture-size dialog allows: below 100 pixels nothing can be read, above 10000 the
// picture outgrows any page.
constexpr int MinPixels = 100;
constexpr int MaxPixels = 10000;

std::optional<QSize> PictureSizeOption(Context& context)
{
    if (!context.has(QStringLiteral("--size")))
        return QSize(1200, 800);
    const QString text = context.value(QStringLiteral("--size"));
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width >= MinPixels && width <= MaxPixels && height >= MinPixels && height <= MaxPixels)
        return QSize(width, height);
    context.usageError(
        QStringLiteral("--size: '%1' is not accepted; expected WxH with each from %2 to %3 pixels")
            .arg(text, QString::number(MinPixels), QString::number(MaxPixels)));
    return std::nullopt;
}

// The items of the division lists and of the multiple list, by their numbers.
std::optional<QString> DivisionsOption(Context& context, const QString& option)
{
    return context.choiceOption(option, QStringLiteral("8"),
                                {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("10"),
                                 QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("40")});
}

std::optional<QString> MultipleOption(Context& context)
{
    QStringList items;
    for (int tenths = 1; tenths <= 16; ++tenths)
        items << QString::number(tenths / 10.0, 'f', 1);
    items << QStringLiteral("1.8") << QStringLiteral("2.0") << QStringLiteral("2.5") << QStringLiteral("3.0")
          << QStringLiteral("4.0") << QStringLiteral("5.0");
    return context.choiceOption(QStringLiteral("--multiple"), QStringLiteral("1.1"), items);
}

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

int RunPlot(Context& context)
{
    const std::optional<QString> out = OutputOption(context);
    const std::optional<QSize> size = out ? PictureSizeOption(context) : std::nullopt;
    const std::optional<QString> yDivisions =
        size ? DivisionsOption(context, QStringLiteral("--divisions-y")) : std::nullopt;
    const std::optional<QString> xDivisions =
        yDivisions ? DivisionsOption(context, QStringLiteral("--divisions-x")) : std::nullopt;
    const std::optional<QString> multiple = xDivisions ? MultipleOption(context) : std::nullopt;
    if (!multiple)
        return ExitUsage;
    std::optional<GraphSession> session;
    std::optional<GraphDrawingRequest> request = FitDrawingRequest(context, session);
    if (!request)
        return ExitUsage;
    request->axisControls.yDivisions = *yDivisions;
    request->axisControls.xDivisions = *xDivisions;
    request->axisControls.multiple = *multiple;
    const GraphDrawing drawing = DrawGraph(*request);
    for (const UserMessage& message : drawing.messages)
        context.printError(message.text);
    if (const std::optional<QString> reason = WriteGraphPicture(drawing.picture, *out, *size)) {
        context.printError(QStringLiteral("tabulix-cli plot: cannot write %1: %2").arg(*out, *reason));
        return ExitUsage;
    }
    return drawing.fit && !drawing.fit->ok ? ExitFailure : ExitSuccess;
}

std::vector<OptionSpec> PlotOptions()
{
    std::vector<OptionSpec> options = FitOptions();
    options.push_back({.name = QStringLiteral("-o"),
                       .valueName = QStringLiteral("OUT"),
                       .help = QStringLiteral("the picture file: .png, .svg or .pdf"),
                       .aliases = {QStringLiteral("--output")}});
    options.push_back({.name = QStringLiteral("--size"),
                       .valueName = QStringLiteral("WxH"),
                       .help = QStringLiteral("picture size in pixels (default 1200x800)")});
    options.push_back(
        {.name = QStringLiteral("--divisions-y"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("divisions of the vertical axis: 4, 8, 10, 16, 20 or 40 (default 8)")});
    options.push_back(
        {.name = QStringLiteral("--divisions-x"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("divisions of the horizontal axis: 4, 8, 10, 16, 20 or 40 (default 8)")});
    options.push_back(
        {.name = QStringLiteral("--multiple"),
         .valueName = QStringLiteral("M"),
         .help = QStringLiteral(
             "axis multiple of the data's range, 0.1 to 5.0 as the list offers (default 1.1)")});
    return options;
}

const Registrar plotCommand({
    .name = QStringLiteral("plot"),
    .summary = QStringLiteral("draw the graph window's picture of one fit into a PNG, SVG or PDF file"),
    .operands = {QStringLiteral("FILE")},
    .options = PlotOptions(),
    .run = RunPlot,
    .details = QStringLiteral(
        "Draws what the graph window shows after one drawing with automatic axes: frame, ticks,\n"
        "points, the fitted curve and its correlation line. The format follows OUT's extension.\n"
        "Prints nothing; the window's messages go to standard error, and a failed fit exits 1\n"
        "after the picture was written.\n"),
});

} // namespace

} // namespace tabulix::cli
