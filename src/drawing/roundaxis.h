// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tabulix {

// An axis for a report: its ends lie on ticks, the ticks are the multiples of a step of 1, 2
// or 5 times a power of ten, and the ends are the nearest ticks outside the values it must
// cover, so that the frame is as tight as round numbers allow.
struct RoundAxis {
    double low = 0;
    double high = 1;
    int mantissa = 1; // 1, 2 or 5
    int exponent = 0; // step = mantissa · 10^exponent
    std::vector<double> ticks;

    double step() const;
};

// The finest round axis covering [low, high] with at most maxIntervals steps (2 at least, as
// no single step reaches across 0).
// Equal ends, or ends that no step of the doubles can tell apart, are widened around their
// value first (by a tenth of its size, or by 1 around 0). Ends that are not finite give the
// axis 0…1.
RoundAxis RoundAxisCovering(double low, double high, int maxIntervals);

// The same ends and ticks one round step coarser (1 → 2 → 5 → 10): for labels that do not fit.
RoundAxis CoarserRoundAxis(const RoundAxis& axis, double low, double high);

// The labels of an axis's ticks, each with the decimals its step needs and the minus sign
// U+2212. When the values are too large or too small to read that way (10^5 and above, or all
// below 10^-3), the labels count in units of 10^exponent, which the axis title then names.
struct TickLabels {
    std::vector<QString> texts;
    int exponent = 0; // 0: the labels are the values themselves
};
TickLabels RoundAxisLabels(const RoundAxis& axis);

// "×10⁵", "×10⁻¹²": the factor a label is to be multiplied by.
QString PowerOfTenText(int exponent);

// A number for a report with the typographic minus: "−0.25", never "−0".
QString ReportNumberText(double value, int decimals);

} // namespace tabulix
