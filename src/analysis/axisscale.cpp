// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/axisscale.h"

#include "core/format.h"
#include "core/guarded.h"
#include "core/numbertext.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tabulix {
namespace {

// Bounds for axis widths and spans: two ends no further apart than Tiny count as equal, and
// CoveringWidth keeps its result between Tiny and Huge.
constexpr double Tiny = 1E-300;
constexpr double Huge = 1E+300;

// The difference of two ends without ever storing an infinity.
double SafeSpan(double end, double start)
{
    const double span = end - start;
    return std::isfinite(span) ? span : OverflowSentinel;
}

// Carries the clamped divisions and the ends reached so far, so a caller must look at ok before
// using width, which holds only the sentinel.
AxisScale FailedAxis(int divisions, double start, double end)
{
    AxisScale axis;
    axis.ok = false;
    axis.divisions = divisions;
    axis.start = start;
    axis.end = end;
    axis.span = SafeSpan(end, start);
    axis.width = OverflowSentinel;
    return axis;
}

// A width rounded to a few significant digits by a scientific format pattern, with the
// power of ten of its last kept digit.
struct RoundedWidth {
    double value = 0;
    double unit = 0;
};

// lastDigitShift: how many digits follow the first one in the pattern's mantissa.
std::optional<RoundedWidth> RoundWidth(double w, const QString& pattern, int lastDigitShift)
{
    // The sentinel is itself a finite number, so the isfinite test alone would let an overflowed
    // width through.
    if (w == OverflowSentinel || !std::isfinite(w))
        return std::nullopt;
    const QString text = Format(w, pattern);
    // The exponent is always the last four characters ("+000", "-001").
    const double exponent = ParseNumber(text.right(4));
    const std::optional<double> value = LeadingNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // One step of the last kept digit: 0.0234 under "0.0E+000" gives "2.3E-002", so with a shift
    // of 1 the unit is 10^-3.
    const double unit = std::pow(10.0, exponent - lastDigitShift);
    if (!std::isfinite(unit))
        return std::nullopt;
    return RoundedWidth{*value, unit};
}

// Raises the rounded width by at most two units until it covers w, within 1E-300…1E+300.
std::optional<double> CoveringWidth(const RoundedWidth& rounded, double w)
{
    double w1 = rounded.value;
    if (w1 < Tiny)
        w1 = Tiny;
    // Rounding may have gone down, which would leave the axis short: 2.325 rounds to 2.3 with unit
    // 0.1, and one step makes it 2.4.
    for (int attempt = 0; attempt < 2 && w1 < w; ++attempt) {
        w1 = w1 + rounded.unit;
        if (!std::isfinite(w1))
            return std::nullopt;
    }
    // The cap comes last and wins over covering w.
    if (w1 > Huge)
        w1 = Huge;
    return w1;
}

// The shift must equal the number of decimals in the pattern's mantissa, or RoundWidth derives a
// wrong unit.
struct EndsPattern {
    QString pattern;
    int shift;
};

EndsPattern PatternForDivisions(int divisions)
{
    switch (divisions) {
    case 4:
    case 10:
    case 20:
        return {QStringLiteral("0.0E+000"), 1};
    case 8:
    case 40:
        return {QStringLiteral("0.00E+000"), 2};
    default:
        return {QStringLiteral("0.000E+000"), 3};
    }
}

} // namespace

// Both axis builders divide by the result, so the lower bound of 4 also rules out a division by
// zero.
int ClampDivisions(int divisions)
{
    return std::clamp(divisions, 4, 40);
}

// Keeps the low end, unless it has more than three decimal places, and recomputes the high end
// from a rounded width. For 0 to 9.3 in 4 divisions, 2.325 becomes 2.4 and the axis ends at 9.6.
AxisScale AxisFromEnds(double low, double high, int divisions)
{
    divisions = ClampDivisions(divisions);
    if (low > high)
        std::swap(low, high);
    const double difference = high - low;
    // Catches a NaN end as well as finite ends whose difference overflows, such as -1E+308 and
    // 1E+308.
    if (!std::isfinite(difference))
        return FailedAxis(divisions, low, high);
    // Equal ends would give a zero width; 5 and 5 become 5 to 6.
    if (!(difference > Tiny))
        high = low + 1;

    const double w = GuardedDiv(high - low, divisions);
    const EndsPattern rounding = PatternForDivisions(divisions);
    const std::optional<RoundedWidth> rounded = RoundWidth(w, rounding.pattern, rounding.shift);
    if (!rounded)
        return FailedAxis(divisions, low, high);
    const std::optional<double> w1 = CoveringWidth(*rounded, w);
    if (!w1)
        return FailedAxis(divisions, low, high);

    // From here on a step that faults is skipped and the value before it is kept.
    if (DecimalPlaces(low) > 3) {
        // Floor moves the start down to a multiple of the unit: 0.12345 with unit 0.1 becomes 0.1.
        const double quotient = low / rounded->unit;
        if (std::isfinite(quotient))
            low = GuardedMul(rounded->unit, std::floor(quotient));
    }
    const double newHigh = low + GuardedMul(*w1, divisions);
    if (std::isfinite(newHigh))
        high = newHigh;

    AxisScale axis;
    axis.ok = true;
    axis.divisions = divisions;
    axis.start = low;
    axis.end = high;
    const double span = high - low;
    axis.span = std::isfinite(span) ? span : 0;
    // Taken from the final ends rather than from w1, so width and span agree even when the new
    // high end was skipped.
    axis.width = GuardedDiv(axis.span, divisions);
    return axis;
}

// Widens the data range by multiple, rounds the width to one digit and lays the divisions around
// the middle. For 0 and 10 with multiple 1.1 and 5 divisions, 2.2 becomes 3 and the axis runs from
// -2.5 to 12.5.
AxisScale AxisFromData(double a, double b, double multiple, int divisions)
{
    // The negated test also sends NaN to the default of 1.1; a too small multiple gets that
    // default, not the bound 0.1.
    if (!(multiple >= 0.1))
        multiple = 1.1;
    if (multiple > 5)
        multiple = 5;
    divisions = ClampDivisions(divisions);

    const double low = std::min(a, b);
    double high = std::max(a, b);
    const double difference = high - low;
    if (!std::isfinite(difference))
        return FailedAxis(divisions, low, high);
    if (!(difference > Tiny))
        high = high + 1;

    const double mid = (high + low) / 2;
    const double widened = (high - low) * multiple;
    // The sum in mid can overflow where the difference did not, as with two values of 1E+308.
    if (!std::isfinite(mid) || !std::isfinite(widened))
        return FailedAxis(divisions, low, high);
    const double w = GuardedDiv(widened, divisions);

    const std::optional<RoundedWidth> rounded = RoundWidth(w, QStringLiteral("0E+000"), 0);
    if (!rounded)
        return FailedAxis(divisions, low, high);
    const std::optional<double> w1 = CoveringWidth(*rounded, w);
    if (!w1)
        return FailedAxis(divisions, low, high);

    // From here on a step that faults is skipped and the value before it is kept.
    double mid1 = mid;
    const double quotient = mid / rounded->unit;
    if (std::isfinite(quotient))
        mid1 = GuardedMul(rounded->unit, std::floor(quotient));

    double start = low;
    // Dividing by 2.0 keeps the half division of an odd count: 5 gives 2.5 widths on each side of
    // mid1.
    const double halfAxis = mid1 - GuardedMul(divisions / 2.0, *w1);
    if (std::isfinite(halfAxis)) {
        start = halfAxis;
        // Shortened before the end is computed, so that the end is built on the start actually
        // stored.
        const std::optional<double> shortened = LeadingNumber(RoundedNumberText(start, 8));
        if (shortened && std::isfinite(*shortened))
            start = *shortened;
    }
    double end = high;
    const double sum = start + RepeatedSum(*w1, divisions);
    if (std::isfinite(sum))
        end = sum;

    AxisScale axis;
    axis.ok = true;
    axis.divisions = divisions;
    axis.start = start;
    axis.end = end;
    axis.span = SafeSpan(end, start);
    axis.width = *w1;
    return axis;
}

} // namespace tabulix
