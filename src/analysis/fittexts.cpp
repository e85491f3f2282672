// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fittexts.h"

#include "core/fitquality.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "regression/fitreview.h"
#include "regression/onevariablefit.h"

namespace tabulix {
namespace {

// The pattern with which the graph shows R and S.
const QString ResultNumberPattern = QStringLiteral("0.000000#########");

} // namespace

std::array<QString, 4> ParameterTexts(double A, double B, double C, double D)
{
    return {RoundedNumberText(A, 10), RoundedNumberText(B, 10), RoundedNumberText(C, 10),
            RoundedNumberText(D, 10)};
}

QString CorrelationLine(double R)
{
    return QStringLiteral("相关系数 R = ") + Format(R, ResultNumberPattern) + QStringLiteral("   （ ") +
           CorrelationGrade(R) + QStringLiteral(" ）");
}

QString FitFiguresLine(double S, double T, const QString& errorBaselineText)
{
    return QStringLiteral("拟合标准差 S = ") + Format(S, ResultNumberPattern) + QStringLiteral(" ； ") +
           errorBaselineText + QStringLiteral("拟合概率 T = ") + PercentText(T);
}

GraphFitOutcome DrawnFit(const GraphFitRequest& request)
{
    GraphFitOutcome outcome;
    if (request.handSet) {
        const CurveMeasure measure = MeasureCurveFunction(
            {.curve = request.curve, .A = request.A, .B = request.B, .C = request.C, .D = request.D});
        outcome.ok = measure.ok && measure.R != -2.0;
        outcome.A = request.A;
        outcome.B = request.B;
        outcome.C = request.C;
        outcome.D = request.D;
        outcome.R = measure.R;
        outcome.S = measure.S;
        outcome.T = measure.ok ? measure.T : request.previousT;
    } else {
        FitWorkings workings;
        const FitResult fit = FitCurveFunction(request.curve, &workings);
        ReviewedCurveFit review = ReviewCurveFit(request.curve, fit, CheckDepth::Full, &workings);
        outcome.accuracy = std::move(review.accuracy);
        outcome.statistics = std::move(review.statistics);
        outcome.parameterNames = CurveParameterNames(request.curve.index, request.curve.linearTerm);
        outcome.ok = fit.usable();
        outcome.A = fit.A;
        outcome.B = fit.B;
        outcome.C = fit.C;
        outcome.D = fit.D;
        outcome.R = fit.R;
        outcome.S = fit.S;
        outcome.T = fit.T;
        outcome.parameterTexts = ParameterTexts(fit.A, fit.B, fit.C, fit.D);
    }
    if (!outcome.ok)
        outcome.message = UserMessage{FitFailedTitle, FitFailedMessage};
    outcome.figuresLine = FitFiguresLine(outcome.S, outcome.T, request.errorBaselineText);
    outcome.correlationLine = CorrelationLine(outcome.R);
    return outcome;
}

AccuracyNotice FitAccuracyNotice(const GraphFitOutcome& outcome)
{
    return CurveFitNotice(outcome.accuracy, outcome.parameterNames, outcome.R);
}

} // namespace tabulix
