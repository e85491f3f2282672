// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fittexts.h"

#include "core/fitquality.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "regression/fitreview.h"
#include "regression/onevariablefit.h"

#include <QCoreApplication>

namespace tabulix {
namespace {

// Produces the figures and texts that a graph drawing shows for a curve. DrawnFit either measures
// hand-set parameters or fits the curve and has the fit reviewed; both paths then meet to build
// the message and the two result lines. FitAccuracyNotice is called afterwards with that outcome,
// since it needs the accuracy check, parameter names and R stored there.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitTexts)
};

// The pattern with which the graph shows R and S.
const QString ResultNumberPattern = QStringLiteral("0.000000#########");

} // namespace

QString FitFailedMessage()
{
    return Texts::tr("计算数据的相关性时出错了，数据溢出！！！");
}

QString FitFailedTitle()
{
    return Texts::tr("出错了！！");
}

QString AxisScalingFailedMessage()
{
    return Texts::tr("在计算坐标轴的起点值及分格时，有些数值超出计算范围了！");
}

QString AxisValuesFailedMessage()
{
    return Texts::tr("显示各项参数时，有些数值超出计算范围了！");
}

QString AxisFailedTitle()
{
    return Texts::tr("出错了。。。！");
}

QString FunctionViewerHint()
{
    return Texts::tr(" 显示函数的图形，点击左上角的程序标题可修改图片的底色。 ");
}

std::array<QString, 4> ParameterTexts(double A, double B, double C, double D)
{
    return {RoundedNumberText(A, 10), RoundedNumberText(B, 10), RoundedNumberText(C, 10),
            RoundedNumberText(D, 10)};
}

QString CorrelationLine(double R)
{
    // The pattern shows R with at least six decimals and up to fifteen, so 0.5 appears as
    // 0.500000.
    return Texts::tr("相关系数 R = %1   （ %2 ）").arg(Format(R, ResultNumberPattern), CorrelationGrade(R));
}

QString FitFiguresLine(double S, double T, const QString& errorBaselineText)
{
    // T is passed as a fraction, so 0.8 appears as 80.00％; multiplying by 100 beforehand would
    // scale it twice.
    return Texts::tr("拟合标准差 S = %1 ； %2拟合概率 T = %3")
        .arg(Format(S, ResultNumberPattern), errorBaselineText, PercentText(T));
}

GraphFitOutcome DrawnFit(const GraphFitRequest& request)
{
    GraphFitOutcome outcome;
    if (request.handSet) {
        // Nothing is fitted here: A to D are taken from the request and returned unchanged.
        // Accuracy, statistics, names and parameter texts stay empty.
        const CurveMeasure measure = MeasureCurveFunction(
            {.curve = request.curve, .A = request.A, .B = request.B, .C = request.C, .D = request.D});
        // R = -2 marks figures that couldn't be computed, so it counts as a failure even when the
        // measurement reports success.
        outcome.ok = measure.ok && measure.R != -2.0;
        outcome.A = request.A;
        outcome.B = request.B;
        outcome.C = request.C;
        outcome.D = request.D;
        outcome.R = measure.R;
        outcome.S = measure.S;
        // A failed measurement keeps the window's earlier T, while R and S are still taken from
        // the measurement.
        outcome.T = measure.ok ? measure.T : request.previousT;
    } else {
        // Filled during the fit and handed on to the review, so the fit must run first and the
        // object must live until the review returns.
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
    // A failure adds the message but doesn't end the function: both lines below are still built
    // from whatever figures the outcome holds.
    if (!outcome.ok)
        outcome.message = UserMessage{FitFailedTitle(), FitFailedMessage()};
    outcome.figuresLine = FitFiguresLine(outcome.S, outcome.T, request.errorBaselineText);
    outcome.correlationLine = CorrelationLine(outcome.R);
    return outcome;
}

AccuracyNotice FitAccuracyNotice(const GraphFitOutcome& outcome)
{
    // For hand-set parameters the accuracy and the names are empty, and just R carries a measured
    // value.
    return CurveFitNotice(outcome.accuracy, outcome.parameterNames, outcome.R);
}

} // namespace tabulix
