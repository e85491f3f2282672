// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command.h"

// `plot` is the one command that paints, and painting needs Qt Gui and Svg (and through Gui,
// D-Bus), which cost every other command most of its start-up. So tabulix-cli links Qt Core
// only and hands `plot` over to a second program beside it, tabulix-cli-plot, which links the
// drawing code. command_plot.cpp declares the command (its options and help, which tabulix-cli
// checks and prints itself); RunPlot is defined once per program: in tabulix-cli as the hand-
// over (plotlauncher.cpp), in tabulix-cli-plot as the drawing (plot/runplot.cpp).

namespace tabulix::cli {

// The file name of the plot program, found in the folder of tabulix-cli.
inline constexpr char PlotProgramName[] = "tabulix-cli-plot";

// Runs `plot` once its arguments have been checked.
int RunPlot(Context& context);

// tabulix-cli keeps its command line, unchanged, for the plot program.
void KeepCommandLineForPlot(char** argv);

} // namespace tabulix::cli
