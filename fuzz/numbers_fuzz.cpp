// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed into boxes and read from cells: LeadingNumber and ParseNumber on fuzzed text,
// NumberText round trips, Format with fuzzed values and patterns, RoundedNumberText, and
// ExactDecimal arithmetic held against 128-bit integers and long double.

#include "fuzzcheck.h"

#include "core/exactdecimal.h"
#include "core/format.h"

#include <QRegularExpression>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace tabulix;
using tabulix::fuzz::Check;
using tabulix::fuzz::ShowsNoNonFinite;

namespace {

// Any bit pattern, so that NaN, infinities and subnormals come up as often as ordinary values.
double AnyDouble(FuzzedDataProvider& input)
{
    const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString AnyText(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void CheckLeadingNumber(const QString& text)
{
    const std::optional<double> value = LeadingNumber(text);
    if (value) {
        Check(std::isfinite(*value), "LeadingNumber not finite", text);
        Check(!(*value == 0.0 && std::signbit(*value)), "LeadingNumber gave -0", text);
    }
    Check(ParseNumber(text) == value.value_or(0.0), "ParseNumber differs from LeadingNumber", text);
}

// The text of x reads back to a value with the same text, within the 15 digits shown.
void CheckNumberText(double x)
{
    const QString text = NumberText(x);
    Check(ShowsNoNonFinite(text), "NumberText shows a non-finite value", text);
    const std::optional<double> back = LeadingNumber(text);
    Check(back.has_value(), "NumberText does not read back", text);
    Check(NumberText(*back) == text, "NumberText round trip changes the text", text);
    if (std::isfinite(x))
        // Half a unit of the 15th digit, plus the rounding of the double read back.
        Check(std::fabs(*back - x) <= 1e-14 * std::fabs(x), "NumberText round trip drifts", text);
}

QString Int128Text(unsigned __int128 mantissa, int scale, bool negative)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<char16_t>(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale, u'.');
    }
    return negative && digits.count(u'0') + digits.count(u'.') != digits.size() ? u'-' + digits : digits;
}

// Mantissas below 2^64 multiply exactly in 128 bits: where the product and the summed scale
// fit the type, it must be that product, digit for digit.
void CheckExactProduct(FuzzedDataProvider& input)
{
    const std::uint64_t a = input.ConsumeIntegral<std::uint64_t>();
    const std::uint64_t b = input.ConsumeIntegral<std::uint64_t>();
    const int scaleA = input.ConsumeIntegralInRange(0, 28);
    const int scaleB = input.ConsumeIntegralInRange(0, 28);
    const bool negativeA = input.ConsumeBool();
    const bool negativeB = input.ConsumeBool();
    const auto x = ExactDecimal::FromParts(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                                           0, scaleA, negativeA);
    const auto y = ExactDecimal::FromParts(static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
                                           0, scaleB, negativeB);
    Check(x && y, "FromParts refused a scale within 0…28");
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    const auto result = x->multipliedBy(*y);
    if (product >> 96 == 0 && scaleA + scaleB <= 28) {
        const QString expected = Int128Text(product, scaleA + scaleB, negativeA != negativeB);
        Check(result.has_value(), "an exact product was refused", expected);
        Check(result->toText() == expected, "product differs from the 128-bit one",
              result->toText() + QStringLiteral(" vs ") + expected);
    }
}

bool Near(long double value, long double reference)
{
    // Each operand carries the rounding of toDouble; the result may lose everything below 1E-28.
    return std::fabs(value - reference) <= 1e-14L * std::fabs(reference) + 1e-27L;
}

void CheckDecimalArithmetic(double a, double b)
{
    const auto x = ExactDecimal::FromDouble(a);
    const auto y = ExactDecimal::FromDouble(b);
    Check(std::isfinite(a) || !x, "FromDouble took a non-finite value");
    if (!x || !y)
        return;
    Check(std::isfinite(x->toDouble()) && ShowsNoNonFinite(x->toText()), "ExactDecimal not finite");
    const long double xa = x->toDouble();
    const long double yb = y->toDouble();
    constexpr long double Largest = 7.9e28L; // a little below 2^96 − 1
    const long double product = xa * yb;
    if (const auto p = x->multipliedBy(*y))
        Check(Near(p->toDouble(), product), "product far from the long double one", p->toText());
    else
        Check(std::fabs(product) > Largest * (1 - 1e-14L), "a product within range was refused");
    if (y->isZero()) {
        Check(!x->dividedBy(*y), "a division by zero gave a value");
        return;
    }
    const long double quotient = xa / yb;
    if (const auto q = x->dividedBy(*y))
        Check(Near(q->toDouble(), quotient), "quotient far from the long double one", q->toText());
    else
        Check(std::fabs(quotient) > Largest * (1 - 1e-14L), "a quotient within range was refused");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const QString text = AnyText(input);
    CheckLeadingNumber(text);
    const double x = AnyDouble(input);
    const double y = AnyDouble(input);
    CheckNumberText(x);
    CheckNumberText(ParseNumber(text));

    // Format copies the pattern's literal text, whose letters may spell "inf" or "nan" with
    // the text around the number.
    const QString pattern = AnyText(input);
    static const QRegularExpression spellingLetters(QStringLiteral("[nNaAiIfF]"));
    if (!pattern.contains(spellingLetters)) {
        Check(ShowsNoNonFinite(Format(x, pattern)), "Format shows a non-finite value", pattern);
        Check(ShowsNoNonFinite(Format(ParseNumber(text), pattern)), "Format shows a non-finite value",
              pattern);
    }
    const int digits = input.ConsumeIntegralInRange(-40, 40);
    Check(ShowsNoNonFinite(RoundedNumberText(x, digits)), "RoundedNumberText shows a non-finite value");

    CheckDecimalArithmetic(x, y);
    CheckDecimalArithmetic(ParseNumber(text), y);
    CheckExactProduct(input);
    return 0;
}
