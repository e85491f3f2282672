// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window "非线性拟合" computes and shows: one call for a fit or a comparison (on
// the window's worker), the picture and report of a chosen model, and the lists and short
// texts of its controls, kept with the code that reads them.

#include "analysis/graphpoints.h"
#include "nonlinear/nlcompare.h"
#include "nonlinear/nlpicture.h"
#include "nonlinear/nlrun.h"
#include "workspace/datamatrix.h"

#include <optional>

#include <QString>
#include <QStringList>

namespace tabulix {

// The graph window's points (Y against X, as loaded) as the data of a fit; the columns only
// name them.
NonlinearData NonlinearDataOfPoints(const GraphPoints& points, int yColumn, int xColumn);

struct NonlinearWindowRequest {
    NonlinearData data;
    NonlinearChoices choices;
    bool compare = false; // every catalogue model (choices give the weights and the level)
};

// A fit's (or comparison's) result as the window shows it.
struct NonlinearWindowOutcome {
    NonlinearData data;
    std::optional<NonlinearRun> fit;               // a fit, or the model chosen in a comparison
    std::optional<NonlinearComparison> comparison; // a comparison
    int chosen = -1;                               // the ranked model drawn, in comparison->models
    NonlinearPicture picture;
    QString report;                     // the comparison's ranking (if any), then the fit's report; CR LF
    QString status;                     // the one line under the buttons
    std::optional<UserMessage> message; // shown once: nothing was fitted
};

struct NonlinearWindowHooks {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int iteration, double rss)> fitStep;
    std::function<void(int model, int count, const QString& caption)> comparisonStep;
};

NonlinearWindowOutcome RunNonlinearWindow(const NonlinearWindowRequest& request,
                                          const NonlinearWindowHooks& hooks = {});

// The comparison's model at position `model` (of comparison->models) drawn and reported, when
// it took part in the ranking; the outcome unchanged otherwise.
void ChooseComparedModel(NonlinearWindowOutcome& outcome, int model);

// The items of the list of ranked models after a comparison: "1. 指数衰减（带偏移）  ΔAICc = 0",
// one per ranked model, in the order of comparison->models.
QStringList RankedModelItems(const NonlinearComparison& comparison);

QString NonlinearWindowTitle();
// Beside the formula box: the angle convention.
QString RadiansNote();

// The catalogue, one item per model in catalogue order: "指数衰减（带偏移）  y = a*exp(-k*x)+c".
QStringList NonlinearModelItems();

// The weights list; WeightModeOfItem maps an item back.
QStringList WeightItems();
WeightMode WeightModeOfItem(int item);

// The level list: "90%", "95%" (the default) and "99%".
QStringList LevelItems();
inline constexpr int DefaultLevelItem = 1;
ConfidenceLevel LevelOfItem(int item);

// A data column as the column lists show it: "X02（第 2 列）".
QString ColumnItem(const DataMatrix& data, int column);

// The status line while a fit runs and while the models are compared.
QString FitProgressText(int iteration, double rss);
QString ComparisonProgressText(int model, int count, const QString& caption);

} // namespace tabulix
