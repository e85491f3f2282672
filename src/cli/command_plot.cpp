// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/graphsession.h"
#include "cli/plot.h"

namespace tabulix::cli {

namespace {

// The options are read in plot/runplot.cpp, in the plot program.
std::vector<OptionSpec> PlotOptions()
{
    // The list starts as a fresh copy of the fit options, so --y, --x, --mode, --swap, --function
    // and --params work here as for a fit, and the additions below do not reach other commands. A
    // new option in FitOptions appears here too, so its name must not clash with one below.
    std::vector<OptionSpec> options = FitOptions();
    // The short form is the primary name here and the long one the alias, the reverse of --y, --x
    // and --function.
    options.push_back({.name = QStringLiteral("-o"),
                       .valueName = QStringLiteral("OUT"),
                       .help = QStringLiteral("the picture file: .png, .svg or .pdf"),
                       .aliases = {QStringLiteral("--output")}});
    // The defaults stand only in the help text. No default or range is handed over in the
    // specification, so a changed default must be changed here and where the option is read.
    options.push_back(
        {.name = QStringLiteral("--size"),
         .valueName = QStringLiteral("WxH[mm|px]"),
         .help = QStringLiteral("picture size in pixels, or in millimetres with mm (default 1200x800; "
                                "160x100mm with --style publication)")});
    // An inch is 25.4 mm, so a width of 160 mm at 300 dpi is 160 / 25.4 * 300, about 1890 pixels.
    options.push_back(
        {.name = QStringLiteral("--dpi"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("resolution, 72 to 1200: of a PNG, and to convert between pixels and "
                                "millimetres (default 96; 300 with --style publication)")});
    // The choice also shifts the defaults named in the help of --size and --dpi, so the three
    // texts must agree.
    options.push_back(
        {.name = QStringLiteral("--style"),
         .valueName = QStringLiteral("spec|publication"),
         .help = QStringLiteral("the window's picture (default) or the publication style: white, "
                                "round ticks, legend with the fitted equation")});
    // The level is a percentage, not a fraction: 95, not 0.95.
    options.push_back(
        {.name = QStringLiteral("--band"),
         .valueName = QStringLiteral("LEVEL"),
         .help = QStringLiteral("shade the confidence band of the fit at LEVEL per cent (50 to 99.9)")});
    // At the same level this band is wider than that of --band, because it adds the scatter of a
    // single observation to the uncertainty of the curve.
    options.push_back(
        {.name = QStringLiteral("--prediction"),
         .valueName = QStringLiteral("LEVEL"),
         .help = QStringLiteral("shade the prediction band of one new observation at LEVEL per cent")});
    // Without a valueName the option is a plain switch, like --standardised below.
    options.push_back({.name = QStringLiteral("--residuals"),
                       .help = QStringLiteral("a residual panel under the graph, sharing its X axis")});
    options.push_back(
        {.name = QStringLiteral("--standardised"),
         .help = QStringLiteral("the residual panel shows standardised residuals (implies --residuals)")});
    options.push_back(
        {.name = QStringLiteral("--errors"),
         .valueName = QStringLiteral("COL"),
         .help = QStringLiteral("error bars of ±σ on the vertical data, σ from data column COL")});
    options.push_back(
        {.name = QStringLiteral("--x-errors"),
         .valueName = QStringLiteral("COL"),
         .help = QStringLiteral("error bars of ±σ on the horizontal data, σ from data column COL")});
    // A point is 1/72 inch: 4.5 points are about 1.6 mm, or 18.75 pixels at 300 dpi.
    options.push_back({.name = QStringLiteral("--marker"),
                       .valueName = QStringLiteral("PT"),
                       .help = QStringLiteral("publication style: diameter of a data point in points "
                                              "(default 4.5, smaller beyond 50 points)")});
    options.push_back(
        {.name = QStringLiteral("--line-width"),
         .valueName = QStringLiteral("PT"),
         .help = QStringLiteral("publication style: width of the curve in points (default 1.2)")});
    // An empty TEXT differs from a missing option: the first removes the title, the second keeps
    // the window's.
    options.push_back({.name = QStringLiteral("--title"),
                       .valueName = QStringLiteral("TEXT"),
                       .help = QStringLiteral("the picture's title instead of the window's (empty: none)")});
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

// The command is registered by constructing this object during static initialisation, which also
// runs PlotOptions and FitOptions; these must not rely on dynamically initialised globals of other
// source files. The name is local to this file, so nothing else can refer to it.
const Registrar plotCommand({
    .name = QStringLiteral("plot"),
    .summary = QStringLiteral("draw the graph window's picture of one fit into a PNG, SVG or PDF file"),
    .operands = {QStringLiteral("FILE")},
    .options = PlotOptions(),
    .run = RunPlot,
    .details = QStringLiteral(
        "Draws what the graph window shows after one drawing with automatic axes: frame, ticks,\n"
        "points, the fitted curve and its correlation line. The format follows OUT's extension.\n"
        "--style publication draws the figure for a report instead, laid out at its print size.\n"
        "Bands, residuals and error bars are drawn in either style. Prints nothing; the window's\n"
        "messages go to standard error, and a failed fit exits 1 after the picture was written.\n"),
});

} // namespace

} // namespace tabulix::cli
