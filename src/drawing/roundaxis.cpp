// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/roundaxis.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace tabulix {
namespace {

// Ends closer than this share of their size are one value as far as a report is concerned:
// no label of fewer than 13 digits could tell the ticks between them apart.
constexpr double IndistinctShare = 1e-12;
// Labels need no more decimals than a double holds.
constexpr int MaxDecimals = 16;
// From here on (or below the second) a label in units of a power of ten is easier to read.
constexpr int LargeExponent = 5;
constexpr int SmallExponent = -4;

constexpr std::array<int, 3> Mantissas = {1, 2, 5};

// mantissa · 10^exponent with as few roundings as the doubles allow: 0.3 is 3 / 10, not
// 3 · 0.1.
double Scaled(double mantissa, int exponent)
{
    if (exponent < 0)
        return mantissa / std::pow(10.0, -exponent);
    return mantissa * std::pow(10.0, exponent);
}

struct Ends {
    double low;
    double high;
};

Ends Widened(double low, double high)
{
    if (low > high)
        std::swap(low, high);
    const double size = std::max(std::fabs(low), std::fabs(high));
    if (high - low > IndistinctShare * size)
        return {low, high};
    const double middle = low / 2 + high / 2;
    const double pad = middle == 0 ? 1.0 : std::fabs(middle) / 10;
    return {std::max(middle - pad, -DBL_MAX), std::min(middle + pad, DBL_MAX)};
}

// The axis of one step, or nothing when its ends or ticks leave the doubles.
bool Fill(RoundAxis& axis, double low, double high)
{
    const double step = axis.step();
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    axis.ticks.clear();
    for (double k = first; k <= last; ++k)
        axis.ticks.push_back(Scaled(k * axis.mantissa, axis.exponent));
    if (axis.ticks.empty() ||
        !std::all_of(axis.ticks.begin(), axis.ticks.end(), [](double v) { return std::isfinite(v); }))
        return false;
    axis.low = axis.ticks.front();
    axis.high = axis.ticks.back();
    return true;
}

int Intervals(const RoundAxis& axis, double low, double high)
{
    const double step = axis.step();
    const double count = std::ceil(high / step) - std::floor(low / step);
    return count > 1e6 ? 1000000 : static_cast<int>(count);
}

RoundAxis UnitAxis()
{
    RoundAxis axis;
    Fill(axis, 0, 1);
    return axis;
}

void Coarsen(RoundAxis& axis)
{
    if (axis.mantissa == 5) {
        axis.mantissa = 1;
        ++axis.exponent;
    } else {
        axis.mantissa = axis.mantissa == 1 ? 2 : 5;
    }
}

} // namespace

double RoundAxis::step() const
{
    return Scaled(mantissa, exponent);
}

RoundAxis RoundAxisCovering(double low, double high, int maxIntervals)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return UnitAxis();
    const Ends ends = Widened(low, high);
    // Two at least: no single step reaches from below 0 to above it.
    maxIntervals = std::max(2, maxIntervals);
    // Half of each end first: the span of two ends near the largest double would overflow.
    const double rawStep = (ends.high / 2 - ends.low / 2) / maxIntervals * 2;
    RoundAxis axis;
    axis.exponent = static_cast<int>(std::floor(std::log10(rawStep)));
    axis.mantissa = 1;
    // Rounding the ends out to the step adds up to one interval, and values far from 0 may need
    // a step as large as themselves (999.9…1000.9 in two steps: 0, 1000, 2000): coarser steps
    // until they fit.
    constexpr int MostCoarsenings = 3 * 310;
    for (int tries = 0; tries < MostCoarsenings && Intervals(axis, ends.low, ends.high) > maxIntervals;
         ++tries)
        Coarsen(axis);
    if (!Fill(axis, ends.low, ends.high))
        return UnitAxis();
    return axis;
}

RoundAxis CoarserRoundAxis(const RoundAxis& axis, double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return UnitAxis();
    const Ends ends = Widened(low, high);
    RoundAxis coarser = axis;
    Coarsen(coarser);
    if (!Fill(coarser, ends.low, ends.high))
        return axis;
    return coarser;
}

TickLabels RoundAxisLabels(const RoundAxis& axis)
{
    TickLabels labels;
    const double size = std::max(std::fabs(axis.low), std::fabs(axis.high));
    const int sizeExponent = size > 0 ? static_cast<int>(std::floor(std::log10(size))) : 0;
    if (sizeExponent >= LargeExponent || sizeExponent <= SmallExponent)
        labels.exponent = sizeExponent;
    const int decimals = std::clamp(labels.exponent - axis.exponent, 0, MaxDecimals);
    for (const double tick : axis.ticks)
        labels.texts.push_back(ReportNumberText(Scaled(tick, -labels.exponent), decimals));
    return labels;
}

QString PowerOfTenText(int exponent)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = QStringLiteral("×10");
    if (exponent < 0)
        text += QStringLiteral("⁻");
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += superscripts.at(digit.digitValue());
    return text;
}

QString ReportNumberText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, MaxDecimals));
    if (text.startsWith(u'-')) {
        static const QRegularExpression zero(QStringLiteral("^-0*\\.?0*$"));
        if (zero.match(text).hasMatch())
            return text.mid(1);
        text.replace(0, 1, QChar(0x2212));
    }
    return text;
}

} // namespace tabulix
