// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/graphsession.h"
#include "cli/plot.h"

namespace tabulix::cli {

namespace {

// The options are read in plot/runplot.cpp, in the plot program.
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
