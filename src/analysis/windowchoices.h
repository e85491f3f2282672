// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/combined.h"
#include "analysis/multivariate.h"
#include "workspace/datamatrix.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tabulix {

// What each analysis window chose, as the window hands it out when it closes and takes it back
// when it opens again, and as a project file keeps it: one JSON object per window under the
// window's name. A window's choices belong to the data they were made on (its shape: rows
// and column names); a window opened on other data starts from its defaults.
//
// A window joins in four steps: a struct of its choices with a ChoicesObject / …From pair
// here (or in its own module), whose reader keeps the default of every member the object
// lacks (files written before the member existed stay readable); choices() and
// applyChoices() on the window; a name below; and its launch in the main window going
// through FormXgChuLi::showWithChoices with that name. The project file needs no change:
// it keeps each window's object as it is, also objects of windows this build lacks.

// The names under which the project file keeps each window's choices.
inline constexpr auto GraphChoicesName = "graph";               // with points
inline constexpr auto FunctionViewChoicesName = "functionView"; // the same window without
inline constexpr auto MultivariateChoicesName = "multivariate";
inline constexpr auto CombinedChoicesName = "combined";
inline constexpr auto StatisticsChoicesName = "statistics";
inline constexpr auto ErrorReportChoicesName = "errorReport";
inline constexpr auto NonlinearChoicesName = "nonlinear"; // our own window 非线性拟合

// The rows and column names of the data a window's choices were made on.
struct DataShape {
    int rows = 0;
    QStringList names; // columns 1…q

    bool operator==(const DataShape&) const = default;
};
DataShape ShapeOfData(const DataMatrix& data);                      // ValidColumnCount columns
DataShape ShapeOfWorkspace(const MultivariateWorkspace& workspace); // the window's copy
DataShape ShapeOfSelection(const OneVariableSelection& selection);  // Y and X with their columns

// The program's own picture controls (FigureControls) of the graph and nonlinear windows:
// the publication style, the bands and their level, the residual panel, the σ columns. All
// off, as the windows open.
struct FigureControlChoices {
    bool publication = false; // FigurePublication
    bool confidence = false;  // FigureConfidence
    bool prediction = false;  // FigurePrediction
    int levelItem = 1;        // FigureLevel: 90 %, 95 %, 99 %
    bool residuals = false;   // FigureResiduals
    int residualKindItem = 0; // FigureResidualKind: plain, standardised
    int ySigmaColumn = 0;     // FigureSigmaY: a data column, 0 for none
    int xSigmaColumn = 0;     // FigureSigmaX

    bool operator==(const FigureControlChoices&) const = default;
};

// The fit graph window: list positions of its lists, its check boxes and its texts.
struct GraphChoices {
    DataShape shape;        // ShapeOfSelection
    int function = 1;       // ComboFx
    int linearTermItem = 1; // ComboDieJia
    bool swapped = false;   // CheckShunXu
    int multipleItem = 1;   // ComboBS
    int yDivisionsItem = 1; // ComboYG
    int xDivisionsItem = 1; // ComboXG
    bool customY = false;   // CheckYo, with its two boxes
    bool customX = false;   // CheckXo
    QString yLow, yHigh, xLow, xHigh;
    bool handSet = false; // CheckCs, with TextCS(0…3)
    std::array<QString, 4> parameters;
    QString title;            // TextBT
    QString verticalTitle;    // TextSuBT
    QString horizontalTitle;  // TextHengBT
    bool axisTitles = true;   // CheckZhouMing
    bool centreCross = false; // CheckLianXian
    bool curve = true;        // CheckHanShu
    bool whiteBackground = false;
    FigureControlChoices figure;

    bool operator==(const GraphChoices&) const = default;
};

struct MultivariateWindowChoices {
    DataShape shape; // ShapeOfWorkspace
    MultivariateChoices columns = DefaultMultivariateChoices();
    int errorBaselineItem = -1; // ComboWCX; -1: none chosen, as the window opens
    int decimalsItem = 0;       // ComboWei
};

struct CombinedWindowChoices {
    DataShape shape;            // ShapeOfData
    CombinedChoices choices;    // as the window opens on the shape's columns when none are given
    int errorBaselineItem = -1; // ComboWCX; -1: none chosen, as the window opens
};

// The statistics window and the error report: the decimals list.
struct DecimalsChoices {
    int decimalsItem = 0; // ComboWei

    bool operator==(const DecimalsChoices&) const = default;
};

QJsonObject ChoicesObject(const GraphChoices& choices);
QJsonObject ChoicesObject(const MultivariateWindowChoices& choices);
QJsonObject ChoicesObject(const CombinedWindowChoices& choices);
QJsonObject ChoicesObject(const DecimalsChoices& choices);

// The choices in object; nothing when a member is missing or of the wrong kind, so that a
// window never opens half set. List positions are checked by the window against its lists.
std::optional<GraphChoices> GraphChoicesFrom(const QJsonObject& object);
std::optional<MultivariateWindowChoices> MultivariateChoicesFrom(const QJsonObject& object);
std::optional<CombinedWindowChoices> CombinedChoicesFrom(const QJsonObject& object);
std::optional<DecimalsChoices> DecimalsChoicesFrom(const QJsonObject& object);

// The window 非线性拟合 (our own): its columns, the model or the formula, the parameter
// table as typed, the weights and the level.
struct NonlinearParameterChoice {
    QString name;
    QString start;         // as typed
    bool automatic = true; // the start is the model's automatic one
    bool fixed = false;

    bool operator==(const NonlinearParameterChoice&) const = default;
};
struct NonlinearWindowChoices {
    DataShape shape; // ShapeOfData
    int yColumn = 1;
    std::vector<int> xColumns; // the ticked X columns in order (0: the row numbers)
    bool formula = false;      // the formula box rather than the model list
    int modelItem = 0;
    QString formulaText = QStringLiteral("a*exp(-k*x)+c");
    std::vector<NonlinearParameterChoice> parameters;
    int weightsItem = 0;
    int sigmaColumn = 0;
    int levelItem = 1;
    FigureControlChoices figure;

    bool operator==(const NonlinearWindowChoices&) const = default;
};
QJsonObject ChoicesObject(const NonlinearWindowChoices& choices);
std::optional<NonlinearWindowChoices> NonlinearChoicesFrom(const QJsonObject& object);

} // namespace tabulix
