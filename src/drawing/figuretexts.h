// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"

#include <QString>

#include <optional>

namespace tabulix {

// The figures a report's picture prints, rounded as a lab report rounds them.

// "−2.61 ± 0.32": the standard error to two significant digits and the value to the same
// decimal place; "(1.234 ± 0.056)×10⁻⁵" when the figures are too large or too small to read
// as decimals. Without a standard error, six significant digits.
QString UncertainValueText(double value, std::optional<double> standardError);

// "A = −2.61 ± 0.32".
QString ParameterText(const FigureParameter& parameter);

// "R² = 0.9794", with two decimals after any leading nines (never rounded up to 1).
QString RSquaredText(double rSquared);

// "95%", "99.9%".
QString LevelText(double level);

// The legend's rows of the bands and error bars.
QString ConfidenceBandText(double level);
QString PredictionBandText(double level);
QString ErrorBarText(const QString& sigmaName);
QString ResidualAxisTitle(ResidualKind kind);
// The same title as the window's picture stands it, one character under the other: short
// enough in every language to stay beside the residual panel.
QString StackedResidualTitle(ResidualKind kind);

} // namespace tabulix
