// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One nonlinear fit as the window "非线性拟合" and tabulix-cli nlfit run it: the points of
// chosen columns, a catalogue model or a typed formula, starting values (automatic or
// typed), fixed parameters, the weights and the level of the intervals; the result with its
// statistics record.

#include "nonlinear/nlsolver.h"
#include "regression/fitstatistics.h"
#include "workspace/datamatrix.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

// The points of a fit: Y, one or more X columns and, for weights from a column, σ.
struct NonlinearData {
    std::vector<double> y;
    std::vector<std::vector<double>> x; // x[k][i]: the k-th X column
    std::vector<double> sigma;          // empty without a σ column
    QString yName;
    QStringList xNames;
    QString sigmaName;
    int yColumn = 0;
    std::vector<int> xColumns; // 0: the row numbers 1, 2, 3 …
    int sigmaColumn = 0;       // 0: none
};

// Rows 1…RowCount of data: column yColumn as Y, the xColumns as X (0 = the row number) and
// sigmaColumn (when above 0) as σ.
NonlinearData NonlinearDataOf(const DataMatrix& data, int yColumn, const std::vector<int>& xColumns,
                              int sigmaColumn = 0);

// A parameter as the user sets it: a typed start (else automatic: the model's from the data,
// 1 for a formula) and whether it is held fixed at that start.
struct ParameterChoice {
    QString name;
    std::optional<double> start;
    bool fixed = false;
};

// A typed starting value: the whole text one number in the program's number forms (12, −1.5,
// .5, 1E-3, 1D-3, &H1F, &O17, blanks around it); nullopt otherwise or beyond the doubles.
std::optional<double> TypedStartValue(const QString& text);

struct NonlinearChoices {
    QString model;   // a catalogue name; empty: the formula
    QString formula; // when model is empty
    std::vector<ParameterChoice> parameters;
    WeightMode weights = WeightMode::None;
    ConfidenceLevel level = DefaultConfidenceLevel;
};

struct NonlinearHooks {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int iteration, double rss)> progress;
};

struct NonlinearRun {
    // Nothing could be fitted (bad input, a formula that does not parse, no start): why.
    std::optional<UserMessage> message;

    QString modelName;  // the catalogue name; empty for a formula
    QString modelTitle; // the catalogue caption, or "公式"
    QString formula;    // as the model writes it, or as typed
    QStringList parameterNames;
    std::vector<double> starts;
    std::vector<bool> typedStarts; // typed, not automatic
    std::vector<bool> fixed;
    WeightMode weights = WeightMode::None;
    ConfidenceLevel level = DefaultConfidenceLevel;
    int n = 0;

    NonlinearFit fit;
    FitStatistics statistics; // of the free parameters

    // The fitted curve at x (one X column only); nullopt where it cannot be evaluated.
    std::function<std::optional<double>(double x)> curve;

    bool fitted() const { return !message && fit.hasValues(); }
    bool converged() const { return fitted() && fit.status == NonlinearStatus::Converged; }
};

// The starting values the run would use for these choices before it fits: the model's
// automatic ones (or 1 for a formula) where none is typed. Empty with message set when the
// model or formula cannot be formed.
struct StartPreview {
    QStringList names;
    std::vector<double> starts;
    std::vector<bool> typed;
    std::optional<UserMessage> message;
};
StartPreview PreviewStarts(const NonlinearData& data, const NonlinearChoices& choices);

NonlinearRun RunNonlinearFit(const NonlinearData& data, const NonlinearChoices& choices,
                             const NonlinearHooks& hooks = {});

} // namespace tabulix
