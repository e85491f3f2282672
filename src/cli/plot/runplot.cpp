// SPDX-License-Identifier: GPL-3.0-or-later
// The work of `tabulix-cli plot` in the plot program: its options as command_plot.cpp
// declares them, read in the order the drawing needs them, then the picture.
#include "cli/graphsession.h"
#include "cli/plot.h"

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

} // namespace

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

} // namespace tabulix::cli
