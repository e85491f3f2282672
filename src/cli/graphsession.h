// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphdrawing.h"
#include "analysis/graphpoints.h"
#include "cli/command.h"
#include "core/curves.h"

#include <QJsonObject>

#include <array>
#include <optional>
#include <vector>

namespace tabulix::cli {

// The graph window as `fit` and `rank` open it: the points of the chosen columns, loaded in
// the chosen order, and the linear-term mode.
struct GraphSession {
    GraphPoints points;
    LinearTerm linearTerm = LinearTerm::On;
    bool swapped = false;
    int yColumn = 1;
    int xColumn = 2;
};

// --y, --x, --mode and --swap.
std::vector<OptionSpec> GraphOptions();

// GraphOptions, --function and --params: the options of `fit` and `plot`.
std::vector<OptionSpec> FitOptions();

// --function: a catalogue index 0…28 or a name exactly as the function list shows it (default
// 1). nullopt: a usage error was printed.
std::optional<int> ChosenFunction(Context& context);

// --params: the four values typed into the parameter boxes, each a number as a box would read
// it. nullopt: a usage error was printed.
std::optional<std::array<double, 4>> HandSetParameters(Context& context);

// Reads the data and the graph options, fills the one-variable selection as the main
// window's launch button does and loads the points. nullopt: a message went to stderr
// (return ExitUsage).
std::optional<GraphSession> OpenGraphSession(Context& context);

// The session's points, the chosen function and the hand-set parameters of --params, in one
// drawing of the window as it stands after its load: what `fit` prints and `plot` draws. The
// request points into session, which must outlive it. nullopt: a message went to stderr
// (return ExitUsage).
std::optional<GraphDrawingRequest> FitDrawingRequest(Context& context, std::optional<GraphSession>& session);

// The function of a fit as the record names it: index, name, the formula as the ranking
// report prints it, and the linear-term mode.
QJsonObject CurveFunctionJson(int index, LinearTerm linearTerm);

// The points of a session as the record holds them: n, and X and Y in the order fitted.
QJsonObject PointsJson(const GraphSession& session);

} // namespace tabulix::cli
