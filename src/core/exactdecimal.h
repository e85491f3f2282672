// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tabulix {

// A sign, a 96-bit unsigned mantissa and a power-of-ten scale 0…28
// (value = mantissa / 10^scale): about ±7.9E+28 with 28 to 29 significant digits.
// Every rounding inside the type (a double's digits beyond 28 decimals, products and
// quotients) is to the nearest representable value, ties to the even last digit.
class ExactDecimal {
public:
    ExactDecimal() = default;

    // The double rounded to 15 significant digits (as NumberText shows it), trailing zeros
    // dropped (0.1 has scale 1, 1E-05 scale 5); nullopt when out of range or not finite.
    static std::optional<ExactDecimal> FromDouble(double value);

    // mantissa = high·2^64 + middle·2^32 + low; nullopt when the scale is outside 0…28.
    static std::optional<ExactDecimal> FromParts(std::uint32_t low, std::uint32_t middle, std::uint32_t high,
                                                 int scale, bool negative);

    // Products and quotients rounded to the nearest representable decimal; nullopt when
    // the result is out of range (or the divisor is zero). A product keeps the sum of the
    // scales where it fits; a quotient gets as many decimals as fit, trailing zeros dropped.
    std::optional<ExactDecimal> multipliedBy(const ExactDecimal& other) const;
    std::optional<ExactDecimal> dividedBy(const ExactDecimal& other) const;

    // The double nearest the decimal value (correctly rounded).
    double toDouble() const;

    // Plain notation without exponent, "." as the decimal point, all `scale` decimals
    // ("-0.5", "123", "0.00001").
    QString toText() const;

    bool isZero() const { return m_mantissa[0] == 0 && m_mantissa[1] == 0 && m_mantissa[2] == 0; }
    bool isNegative() const { return m_negative; }
    int scale() const { return m_scale; }

private:
    std::uint32_t m_mantissa[3] = {0, 0, 0}; // least significant word first
    int m_scale = 0;
    bool m_negative = false;
};

} // namespace tabulix
