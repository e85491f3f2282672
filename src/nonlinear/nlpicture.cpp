// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlpicture.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// Turns a fit into the picture to draw and the formula text shown with it. DrawNonlinearPicture
// scales the axes from the data, places the titles and builds the geometry, then adds the points
// and, for a fitted run, the curve. It returns what it has so far when there are no data, no
// geometry or no fit.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearPicture)
};

// Positions along the X axis at which the curve is drawn as the graph window draws its own:
// small circles close enough to read as a line.
constexpr int CurveSteps = 2000;

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

QString ShortNumber(double value)
{
    // A negative value gets parentheses so that it can stand after an operator: -0.5 put for b in
    // "a-b*x" gives "a-(-0.5)*x".
    QString text = QString::number(value, 'g', 6).toUpper();
    return value < 0 ? u'(' + text + u')' : text;
}

} // namespace

QString FittedFormulaText(const NonlinearRun& run)
{
    if (!run.fitted())
        return QStringLiteral("y = ") + run.formula;
    // Whole identifiers are matched, so a parameter "a" leaves "tan" alone. With a = 4 and k =
    // 0.5, "a*exp(-k*x)" becomes "4*exp(-0.5*x)"; exp and x are not parameters and are copied as
    // they stand.
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    QString text;
    qsizetype last = 0;
    for (auto it = name.globalMatch(run.formula); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype j = run.parameterNames.indexOf(match.captured());
        text += run.formula.mid(last, match.capturedStart() - last);
        text += j >= 0 ? ShortNumber(run.fit.values[static_cast<std::size_t>(j)]) : match.captured();
        last = match.capturedEnd();
    }
    return QStringLiteral("y = ") + text + run.formula.mid(last);
}

NonlinearPicture DrawNonlinearPicture(const NonlinearData& data, const NonlinearRun& run)
{
    NonlinearPicture drawing;
    GraphPicture& picture = drawing.picture;
    // min_element and max_element below are dereferenced, which needs non-empty columns.
    if (data.y.empty() || data.x.empty())
        return drawing;
    const std::vector<double>& x = data.x.front();
    GraphAxisControls controls;
    controls.yMin = *std::min_element(data.y.begin(), data.y.end());
    controls.yMax = *std::max_element(data.y.begin(), data.y.end());
    controls.xMin = *std::min_element(x.begin(), x.end());
    controls.xMax = *std::max_element(x.begin(), x.end());
    const GraphAxes axes = ComputeGraphAxes(controls);
    drawing.x = axes.x;
    drawing.y = axes.y;
    const QString title =
        run.modelTitle.isEmpty() ? Texts::tr("非线性拟合") : Texts::tr("非线性拟合：%1").arg(run.modelTitle);
    picture.title = PlaceGraphTitle(title, picture.height, picture.width);
    picture.horizontalTitle = PlaceHorizontalAxisTitle(data.xNames.value(0), picture.height, picture.width);
    picture.verticalTitle = PlaceVerticalAxisTitle(data.yName, picture.height, picture.width);
    picture.correlation = PlaceCorrelationLine(FittedFormulaText(run), picture.height, picture.width);
    picture.geometry = MakeGraphGeometry(picture.height, picture.width, axes.y, axes.x);
    if (!picture.geometry)
        return drawing;
    const GraphGeometry& g = *picture.geometry;
    picture.xTicks = HorizontalTicks(g, axes.x);
    picture.yTicks = VerticalTicks(g, axes.y);
    const auto place = [&](double xv, double yv) {
        return CurvePoint{XPosition(g, axes.x, xv), YPosition(g, axes.y, yv)};
    };
    for (std::size_t i = 0; i < data.y.size(); ++i) {
        // This call takes Y before X, the reverse of place.
        if (!PointDrawn(axes.y, axes.x, data.y[i], x[i]))
            continue;
        const CurvePoint point = place(x[i], data.y[i]);
        if (Finite(point.x, point.y))
            picture.points.push_back(point);
    }
    if (!run.fitted())
        return drawing;
    const auto keep = [&](double xv, double yv) {
        // Written as a negated range test so that NaN, which fails both comparisons, is dropped
        // too.
        if (!(yv >= axes.y.start && yv <= axes.y.end))
            return;
        const CurvePoint point = place(xv, yv);
        if (Finite(point.x, point.y))
            picture.curve.push_back(point);
    };
    if (run.curve) {
        for (int k = 0; k <= CurveSteps; ++k) {
            // Both ends are included, giving CurveSteps + 1 positions: an axis from 0 to 10 is
            // sampled every 0.005.
            const double xv = axes.x.start + (axes.x.end - axes.x.start) * k / CurveSteps;
            if (const std::optional<double> yv = run.curve(xv))
                keep(xv, *yv);
        }
    } else {
        // With no curve function, fitted values are drawn at the points, paired with the first X
        // by row.
        for (std::size_t i = 0; i < run.fit.fitted.size(); ++i)
            keep(x[i], run.fit.fitted[i]);
    }
    return drawing;
}

} // namespace tabulix
