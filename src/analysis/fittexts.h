// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"
#include "core/types.h"
#include "core/usermessage.h"
#include "regression/fitaccuracy.h"
#include "regression/fitstatistics.h"
#include "regression/onevariablefit.h"

#include <QString>

#include <array>
#include <optional>

namespace tabulix {

// Messages of the fit graph's drawing (title of the first: FitFailedTitle; of the other two:
// AxisFailedTitle).
QString FitFailedMessage();
QString FitFailedTitle();
QString AxisScalingFailedMessage();
QString AxisValuesFailedMessage();
QString AxisFailedTitle();

// The line under the picture when it shows a function without data.
QString FunctionViewerHint();

// The parameter boxes TextCS(0…3) after a fit: RoundedNumberText with 10 digits.
std::array<QString, 4> ParameterTexts(double A, double B, double C, double D);

// "相关系数 R = 0.998765   （ 高度相关 0.8＜R＜1 ）", printed on the picture.
QString CorrelationLine(double R);

// TextShow: "拟合标准差 S = 0.120000 ； 15％拟合概率 T = 80.00％".
QString FitFiguresLine(double S, double T, const QString& errorBaselineText);

// What one drawing in data mode does with the chosen function.
struct GraphFitRequest {
    // ComboFx, ComboDieJia, the points 1…n sorted by X, and the error baseline.
    CurveFitRequest curve;
    // CheckCs checked: measure the parameters below (ParseNumber of TextCS) instead of fitting.
    bool handSet = false;
    double A = 0, B = 0, C = 0, D = 0;
    double previousT = 0; // the window's T, which a failed measurement leaves as it was
    QString errorBaselineText = QStringLiteral("15％");
};

struct GraphFitOutcome {
    // false: the window shows message (FitFailedMessage) and then the figures below.
    bool ok = false;
    std::optional<UserMessage> message;
    double A = 0, B = 0, C = 0, D = 0, R = 0, S = 0, T = 0;
    // TextCS(0…3) after a fit; nullopt with hand-set parameters, whose boxes keep their text.
    std::optional<std::array<QString, 4>> parameterTexts;
    QString correlationLine; // printed on the picture
    QString figuresLine;     // TextShow
    // A fit held against a reference solve (nothing for hand-set parameters), and the names
    // of its parameters in the order of its terms.
    std::optional<CurveFitCheck> accuracy;
    QStringList parameterNames;
    // The statistics record of the fit (nothing for hand-set parameters, which fit nothing).
    std::optional<FitStatistics> statistics;
};

// What the window's accuracy strip says about a drawing's fit.
AccuracyNotice FitAccuracyNotice(const GraphFitOutcome& outcome);

// Fits (or measures) the function and produces the texts the drawing shows. A fit whose
// figures failed (R = −2) counts as failed even when the solve itself went through.
GraphFitOutcome DrawnFit(const GraphFitRequest& request);

} // namespace tabulix
