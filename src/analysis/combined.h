// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/checkbox.h"
#include "core/types.h"
#include "core/usermessage.h"
#include "regression/fitaccuracy.h"
#include "regression/fitstatistics.h"
#include "terms/termkinds.h"
#include "workspace/datamatrix.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tabulix {

// Y = A + B·U + C·V + D·W. Selector 0 is Y; selectors 1–3 are the terms of U, 4–6 those
// of V, 7–9 those of W. Operators 0–1 join the terms of U, 2–3 those of V, 4–5 those of W.
inline constexpr int CombinedSelectorCount = 10;
inline constexpr int CombinedOperatorCount = 6;
inline constexpr int CombinedGroupCount = 3; // U, V, W

// Operator list positions; any other value combines to 0.
enum CombinedOperator : int {
    OperatorNone = 0,
    OperatorTimes = 1,
    OperatorDivide = 2,
    OperatorPlus = 3,
    OperatorMinus = 4
};

struct CombinedSelector {
    int kind = 0;   // ComboFx: term kind 0…34
    int column = 1; // ComboXZ: data column (list position + 1)
};

struct CombinedChoices {
    std::array<CombinedSelector, CombinedSelectorCount> selectors{};
    std::array<int, CombinedOperatorCount> operators{}; // ComboFuHao list positions
    bool vTicked = true;                                // CheckCs(2)
    bool wTicked = true;                                // CheckCs(3)

    // group 1 (U), 2 (V) or 3 (W). W is only on together with V.
    bool groupOn(int group) const;
    // m: 1, 2 or 3.
    int groupCount() const;
};

// The window's state after it has loaded with q valid columns: every kind linear, every
// column 1 except V's first term on column 2 and W's on column 3 when they exist.
CombinedChoices DefaultCombinedChoices(int q);

// Ticking or clearing CheckCs(2) or CheckCs(3); clearing V clears W.
void SetCombinedGroup(CombinedChoices& choices, int group, CheckBox box);

// The operator boxes' list: "   ", " * ", " / ", " + ", " - ".
const QStringList& CombinedOperatorTexts();

// An item of ComboXZ: "X" + the column as two digits + " -- " + its name.
QString CombinedColumnItem(int column, const QString& name);

// The kind's label with every "X" replaced by the selector's column ("Ln(X03)").
QString CombinedSelectorText(const CombinedSelector& selector);

// A group's expression, operators applied top to bottom: "( a p b ) r c", "a r c", "a p b", "a".
QString CombinedGroupText(const CombinedChoices& choices, int group);

// TextB0…TextB3: "Y = …", "U = …", "V = …", "W = …".
QString CombinedExpressionBox(const CombinedChoices& choices, int box);

// TextA0: "Y = A + B * U " followed by "+ C * V " and "+ D * W " for the groups that are on.
QString CombinedModelText(const CombinedChoices& choices);

// Label6: the error baseline text followed by "拟合概率 T=".
QString CombinedProbabilityLabel(const QString& errorBaselineText);

// a op b for an operator list position; other positions give 0; a floating-point fault
// gives OverflowSentinel.
double CombineValues(double a, double b, int op);

// The value of a group from the values of its three terms: (a p b) r c with no precedence.
// tb and tc only count when their operator is 1…4 (they are taken as 0 otherwise).
double CombinedGroupValue(double ta, double tb, double tc, int p, int r);

// The domain check that choosing a kind or a column in selector k runs: the selector's
// column over rows 1…RowCount with its kind and option 0. A rejection sets the kind back
// to 0 (the column choice stays) and the check carries the message to show.
DomainCheck ChooseCombinedSelector(CombinedChoices& choices, const DataMatrix& data, int selector);

// The outcome of dcButFenXi. A box holds a value only when the run rewrote it; the window
// leaves the other boxes as they were.
struct CombinedRun {
    bool ok = false;
    std::optional<UserMessage> message;
    std::array<double, 4> coefficients{}; // A, B, C, D rounded to 13 decimals (valid when ok)
    double R = 0.0;
    double S = 0.0;
    double T = 0.0;                                         // a share, rounded to 12 decimals
    std::array<std::optional<QString>, 4> coefficientTexts; // TextCS(0…3)
    std::optional<QString> rText;                           // TextC1
    std::optional<QString> sText;                           // TextC2
    std::optional<QString> tText;                           // TextC3
    // The run's figures held against a reference solve; none when the terms could not be
    // built.
    std::optional<AccuracyCheck> accuracy;
    // The statistics record of the model, from the same reference solve (its coefficients
    // unrounded); none when the terms could not be built.
    std::optional<FitStatistics> statistics;
};

// The names of the coefficients a run solves for: A, B, then C and D for the groups that
// are on.
QStringList CombinedCoefficientNames(const CombinedChoices& choices);

// The run on rows 1…RowCount of the data; keeps no state.
CombinedRun RunCombined(const DataMatrix& data, const CombinedChoices& choices, double errorBaseline);

} // namespace tabulix
