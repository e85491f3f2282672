// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphgeometry.h"

#include "core/curves.h"
#include "core/guarded.h"
#include "core/numbertext.h"
#include "core/rounding.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphGeometry)
};

bool AllFinite(const GraphGeometry& g)
{
    return std::isfinite(g.kY) && std::isfinite(g.kX) && std::isfinite(g.y0) && std::isfinite(g.yTop) &&
           std::isfinite(g.x0) && std::isfinite(g.xRight) && std::isfinite(g.u) && std::isfinite(g.r);
}

// The value of division k: its 15-digit text read back, then shortened to 8 digits.
QString DivisionLabel(const AxisScale& axis, int k)
{
    const double sum = RepeatedSum(axis.width, k);
    const double value = sum + axis.start;
    // The sum is tested before the start can mask the sentinel. An empty label does not remove the
    // tick itself.
    if (sum == OverflowSentinel || !std::isfinite(value))
        return {};
    // Adding 0.1 three times gives 0.30000000000000004 in binary; the trip through the text drops
    // such noise before the value is shortened.
    return RoundedNumberText(ParseNumber(NumberText(value)), 8);
}

bool IsNarrow(QChar c)
{
    return c >= QLatin1Char('!') && c <= QLatin1Char('z');
}

double RoundToInteger(double v)
{
    return RoundHalfEven(v, 0);
}

// x + step, or the next double above x where the sum rounds back to x: past a power of two
// the spacing of the doubles doubles, and a step that moved x below it may no longer move it,
// which would never end the walk. The walk then covers the rest of the axis in fewer than
// 5000 of those smallest steps.
double NextCurveX(double x, double step)
{
    const double next = x + step;
    return next > x ? next : std::nextafter(x, HUGE_VAL);
}

} // namespace

std::optional<GraphGeometry> MakeGraphGeometry(double height, double width, const AxisScale& y,
                                               const AxisScale& x)
{
    // Tested first because both spans are divisors below.
    if (y.span == 0 || x.span == 0)
        return std::nullopt;
    GraphGeometry g;
    // With a height of 7000 and a Y span of 10, kY is 500, the axis lies at 5740 and the top of
    // the frame at 740, so the frame is 5000 high.
    g.kY = height / y.span / 1.4;
    g.kX = width / x.span / 1.4;
    g.y0 = 0.82 * height;
    g.yTop = g.y0 - g.kY * y.span;
    g.x0 = 0.1 * width;
    g.xRight = g.kX * x.span + g.x0;
    g.u = height / 90;
    g.r = height / 300;
    if (!AllFinite(g))
        return std::nullopt;
    return g;
}

double YPosition(const GraphGeometry& geometry, const AxisScale& y, double value)
{
    // Subtracted because larger values lie higher while the coordinate grows downwards. With y0 =
    // 5740, kY = 500 and a start of 0, the value 4 lies at 3740.
    return geometry.y0 - (value - y.start) * geometry.kY;
}

double XPosition(const GraphGeometry& geometry, const AxisScale& x, double value)
{
    return (value - x.start) * geometry.kX + geometry.x0;
}

// Each step listed divides its division count, so the last tick is labelled as well as the first.
// The result is never 0, which AxisTicks relies on for its remainder.
int LabelStep(int divisions, AxisDirection direction)
{
    const bool vertical = direction == AxisDirection::Vertical;
    switch (divisions) {
    case 4:
        return 1;
    case 8:
        return 2;
    case 10:
        return vertical ? 2 : 5;
    case 16:
        return 4;
    case 20:
        return 5;
    case 40:
        return 10;
    default:
        return 1;
    }
}

namespace {

// The ticks 0…divisions of an axis at position(k), labelled every LabelStep divisions; a tick
// whose position is not finite is left out.
template <class Position>
std::vector<Tick> AxisTicks(const AxisScale& axis, AxisDirection direction, Position position)
{
    std::vector<Tick> ticks;
    const int step = LabelStep(axis.divisions, direction);
    for (int k = 0; k <= axis.divisions; ++k) {
        Tick tick;
        tick.position = position(k);
        // With 10 divisions the vertical axis labels 0, 2, 4, 6, 8 and 10, the horizontal one only
        // 0, 5 and 10.
        tick.labelled = k % step == 0;
        if (tick.labelled)
            tick.label = DivisionLabel(axis, k);
        if (std::isfinite(tick.position))
            ticks.push_back(tick);
    }
    return ticks;
}

} // namespace

std::vector<Tick> HorizontalTicks(const GraphGeometry& geometry, const AxisScale& x)
{
    // The axis start does not appear because it maps to x0; tick k lies k widths to the right of
    // it.
    return AxisTicks(x, AxisDirection::Horizontal,
                     [&](int k) { return k * x.width * geometry.kX + geometry.x0; });
}

std::vector<Tick> VerticalTicks(const GraphGeometry& geometry, const AxisScale& y)
{
    return AxisTicks(y, AxisDirection::Vertical,
                     [&](int k) { return geometry.y0 - k * y.width * geometry.kY; });
}

bool PointDrawn(const AxisScale& y, const AxisScale& x, double yValue, double xValue)
{
    // Dividing by 4.0 keeps the fraction: 10 divisions of width 2 give a margin of 2.5 · 2 = 5. An
    // axis from 0 to 20 then admits −5 and 25 horizontally, but vertically only values between
    // them.
    const double qY = (y.divisions / 4.0) * y.width;
    const double qX = (x.divisions / 4.0) * x.width;
    const double yLow = y.start - qY;
    const double yHigh = y.end + qY;
    const double xLow = x.start - qX;
    const double xHigh = x.end + qX;
    return yLow < yValue && yValue < yHigh && xLow <= xValue && xValue <= xHigh;
}

double CurveStep(const AxisScale& x)
{
    const double step = (x.end - x.start) / 10000;
    // An axis with equal ends would give a step of 0, with which the walk in CurvePoints could not
    // advance.
    if (step == 0 || !std::isfinite(step))
        return 1E-14;
    return step;
}

std::vector<CurvePoint> CurvePoints(int index, LinearTerm linearTerm, double A, double B, double C, double D,
                                    const AxisScale& y, const AxisScale& x)
{
    std::vector<CurvePoint> points;
    const double step = CurveStep(x);
    // A step that cannot move X start at all (a span far below the precision of x, or the
    // guard step of a span beyond the doubles) draws nothing rather than creep along.
    if (!(x.start + step > x.start))
        return points;
    for (double at = x.start; at <= x.end; at = NextCurveX(at, step)) {
        const CurveValues values = EvaluateCurve(index, linearTerm, at, A, B, C, D);
        const int count = std::min(values.count, static_cast<int>(values.values.size()) - 1);
        for (int k = 1; k <= count; ++k) {
            const double v = At(values.values, k);
            if (y.start <= v && v <= y.end)
                points.push_back({at, v, k});
        }
    }
    return points;
}

QString HorizontalAxisTitle(const QString& title)
{
    QString spaced;
    for (const QChar c : TrimBlanks(title)) {
        if (c > QLatin1Char(' ')) {
            spaced += c;
            spaced += QLatin1Char(' ');
        }
    }
    if (spaced.isEmpty())
        return {};
    return Texts::tr("（ %1 ）").arg(TrimBlanks(spaced));
}

QString VerticalAxisTitle(const QString& title)
{
    const QString trimmed = TrimBlanks(title);
    if (IsEmptyText(trimmed))
        return {};
    return QStringLiteral("︵ ") + trimmed + QStringLiteral(" ︶");
}

PlacedText PlaceGraphTitle(const QString& title, double height, double width)
{
    const QString text = TrimBlanks(title);
    // 0.46 is close to the middle of the frame, 0.1 + 1/1.4/2 ≈ 0.457. Moving left by 90 per unit
    // of display width centres the text: at width 10000 a display width of 8 starts at 4600 − 720
    // = 3880.
    return {text, 0.46 * width - 90 * DisplayWidth(text), 0.04 * height};
}

PlacedText PlaceHorizontalAxisTitle(const QString& title, double height, double width)
{
    const QString text = HorizontalAxisTitle(title);
    return {text, 0.46 * width - 60 * DisplayWidth(text), 0.87 * height};
}

std::vector<PlacedText> PlaceVerticalAxisTitle(const QString& title, double height, double width)
{
    const QString text = VerticalAxisTitle(title);
    std::vector<PlacedText> placed;
    const double x = RoundToInteger(0.064 * width);
    // Half of the 240 units per character is taken off, which centres the column near 0.42 of the
    // height. Six characters at height 10000 give y1 = 3480, so they stand from 3720 to 4920.
    const double y1 = RoundToInteger(0.42 * height - 120.0 * text.size());
    // Counting from 1 puts the first character one full line below y1. An empty title skips the
    // loop and returns no texts.
    for (qsizetype k = 1; k <= text.size(); ++k) {
        const QChar c = text.at(k - 1);
        placed.push_back({QString(c), IsNarrow(c) ? x + 45 : x, 240.0 * static_cast<double>(k) + y1});
    }
    return placed;
}

PlacedText PlaceCorrelationLine(const QString& line, double height, double width)
{
    // Starts at the frame's left edge and lies below the horizontal axis title, which stands at
    // 0.87 of the height.
    return {line, 0.1 * width, 0.925 * height};
}

} // namespace tabulix
