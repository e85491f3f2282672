// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figuretexts.h"

#include "drawing/roundaxis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// Outside 10⁻³…10⁶ a figure reads better as a multiple of a power of ten.
constexpr int LargestPlainExponent = 5;
constexpr int SmallestPlainExponent = -3;
constexpr int PlainSignificantDigits = 6;

// The decimal exponent of the leading digit: 250 gives 2, 0.05 gives −2. Zero has no logarithm and
// counts as 0. Callers pass finite values only.
int ExponentOf(double v)
{
    return v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
}

bool Plain(int exponent)
{
    return exponent >= SmallestPlainExponent && exponent <= LargestPlainExponent;
}

// Negative exponents divide, since 10³ is exact in a double and 10⁻³ is not; this keeps rounding
// errors out of the printed digits.
double TimesPowerOfTen(double v, int exponent)
{
    return exponent < 0 ? v / std::pow(10.0, -exponent) : v * std::pow(10.0, exponent);
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Figure)
};

QString WithoutUncertainty(double value)
{
    const int exponent = ExponentOf(value);
    if (Plain(exponent)) {
        // Exponent 1 leaves 4 decimals and exponent −3 leaves 8, six significant digits either
        // way.
        const int decimals = std::max(0, PlainSignificantDigits - 1 - exponent);
        return ReportNumberText(value, decimals);
    }
    // One digit before the point and five after: 1234567 has exponent 6 and is scaled to 1.234567
    // before rounding.
    return ReportNumberText(TimesPowerOfTen(value, -exponent), PlainSignificantDigits - 1) +
           PowerOfTenText(exponent);
}

} // namespace

QString UncertainValueText(double value, std::optional<double> standardError)
{
    if (!std::isfinite(value))
        return {};
    if (!standardError || !std::isfinite(*standardError) || *standardError <= 0)
        return WithoutUncertainty(value);
    const double se = *standardError;
    // The second significant digit of the error is the last one a report keeps.
    int place = ExponentOf(se) - 1;
    // Rounding may carry the error into a third digit (0.0996 → 0.100): keep two of those.
    if (std::round(TimesPowerOfTen(se, -place)) >= 100)
        ++place;
    // The larger of value and error picks the notation, so a value near zero with a big error is
    // written on the error's scale. Both share one power of ten.
    const int sizeExponent = ExponentOf(std::max(std::fabs(value), se));
    const int shift = Plain(sizeExponent) ? 0 : sizeExponent;
    // For 2.6134 and 0.3217, place is −2 and shift 0, giving two decimals. For 1.234×10⁻⁵ and
    // 5.6×10⁻⁷, place is −8 and shift −5, giving three. An error of 250 has place 1, and the lower
    // bound keeps decimals at 0.
    const int decimals = std::max(0, shift - place);
    const QString pair = ReportNumberText(TimesPowerOfTen(value, -shift), decimals) + QStringLiteral(" ± ") +
                         ReportNumberText(TimesPowerOfTen(se, -shift), decimals);
    if (shift == 0)
        return pair;
    return QLatin1Char('(') + pair + QLatin1Char(')') + PowerOfTenText(shift);
}

QString ParameterText(const FigureParameter& parameter)
{
    return parameter.name + QStringLiteral(" = ") +
           UncertainValueText(parameter.value, parameter.standardError);
}

QString RSquaredText(double rSquared)
{
    constexpr int FewestDecimals = 4;
    constexpr int MostDecimals = 10;
    // 0.99987 keeps two digits after its nines: rounded to four decimals it would read 0.9999.
    const double rest = 1 - rSquared;
    // 0.99987 leaves 0.00013, whose −log10 is about 3.9, so three nines and five decimals. A
    // perfect fit, or an R² of zero or less, counts no nines.
    const int nines = rest > 0 && rest < 1 ? static_cast<int>(std::floor(-std::log10(rest))) : 0;
    const int decimals = std::clamp(nines + 2, FewestDecimals, MostDecimals);
    // A fit that is not perfect never reads as R² = 1.
    const double shown = rest > 0 ? std::min(rSquared, 1 - std::pow(10.0, -decimals)) : 1.0;
    return QStringLiteral("R² = ") + ReportNumberText(shown, decimals);
}

QString LevelText(double level)
{
    // Four significant digits print 0.999 as 99.9% without trailing zeros.
    return QString::number(100 * level, 'g', 4) + QLatin1Char('%');
}

QString ConfidenceBandText(double level)
{
    return LevelText(level) + QLatin1Char(' ') + Texts::tr("置信带");
}

QString PredictionBandText(double level)
{
    return LevelText(level) + QLatin1Char(' ') + Texts::tr("预测带");
}

QString ErrorBarText(const QString& sigmaName)
{
    return Texts::tr("误差棒 ±σ（%1）").arg(sigmaName);
}

QString ResidualAxisTitle(ResidualKind kind)
{
    return kind == ResidualKind::Plain ? Texts::tr("残差") : Texts::tr("标准化残差");
}

QString StackedResidualTitle(ResidualKind kind)
{
    // The second argument gives translators a separate entry, so this title can be worded shorter
    // than the one in ResidualAxisTitle although the source text is the same.
    return kind == ResidualKind::Plain ? Texts::tr("残差", "one character under the other")
                                       : Texts::tr("标准化残差", "one character under the other");
}

} // namespace tabulix
