#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tabulix {

// A sign, a 96-bit unsigned mantissa and a power-of-ten scale 0…28
// (value = mantissa / 10^scale): about ±7.9E+28 with 28 to 29 significant digits.
class ExactDecimal {
public:
    ExactDecimal() = default;

    // The double rounded to 15 significant digits; nullopt when out of range or not finite.
    static std::optional<ExactDecimal> FromDouble(double value);

    // Products and quotients rounded to the nearest representable decimal; nullopt when
    // the result is out of range (or the divisor is zero).
    std::optional<ExactDecimal> multipliedBy(const ExactDecimal& other) const;
    std::optional<ExactDecimal> dividedBy(const ExactDecimal& other) const;

    // The double nearest the decimal value.
    double toDouble() const;

    // Plain notation without exponent, "." as the decimal point ("-0.5", "123", "0.0001").
    QString toText() const;

    bool isNegative() const { return m_negative; }
    int scale() const { return m_scale; }

private:
    std::uint32_t m_mantissa[3] = {0, 0, 0}; // least significant word first
    int m_scale = 0;
    bool m_negative = false;
};

} // namespace tabulix
