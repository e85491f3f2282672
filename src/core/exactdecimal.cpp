// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdecimal.h"

#include "core/decimaldigits.h"
#include "core/types.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>

namespace tabulix {

namespace {

// Carries out base-ten arithmetic on 96-bit mantissas by widening them to 320-bit integers,
// multiplying or dividing there, and rounding half to even on the way back. Big does the limb
// arithmetic, DigitDropper shortens a value while keeping what the rounding needs, and FromBig
// passes the result to FromParts, which checks the scale and clears the sign of zero.
// Intermediates must stay below 2^320, because Big discards a carry out of its top limb. Doubles
// enter through their 15-digit decimal form and leave through a parse of decimal text.
__extension__ typedef unsigned __int128 Wide;

constexpr int MaxScale = 28;

// 10^0 … 10^19, every power of ten that fits 64 bits.
constexpr auto PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// An unsigned integer of 320 bits, least significant 64-bit limb first: room for a 96-bit
// mantissa times 10^56, the widest intermediate a product or quotient needs.
class Big {
public:
    Big() = default;
    explicit Big(std::uint64_t value) { m_limbs[0] = value; }

    bool isZero() const
    {
        return std::all_of(m_limbs.begin(), m_limbs.end(), [](std::uint64_t limb) { return limb == 0; });
    }
    bool isOdd() const { return (m_limbs[0] & 1) != 0; }
    bool fits96() const
    {
        // The low half of limb 1 holds mantissa bits 64 to 95, so its upper half and the limbs
        // above it must be zero.
        return (m_limbs[1] >> 32) == 0 && m_limbs[2] == 0 && m_limbs[3] == 0 && m_limbs[4] == 0;
    }
    bool fits64() const { return m_limbs[1] == 0 && m_limbs[2] == 0 && m_limbs[3] == 0 && m_limbs[4] == 0; }
    std::uint64_t limb(int i) const { return m_limbs[i]; }
    void setLimb(int i, std::uint64_t value) { m_limbs[i] = value; }

    // Callers keep the product inside 320 bits.
    void multiplySmall(std::uint64_t factor)
    {
        Wide carry = 0;
        for (auto& limb : m_limbs) {
            // The largest value, (2^64 − 1)^2 plus a carry of 2^64 − 1, is below 2^128, so Wide
            // cannot overflow.
            const Wide t = static_cast<Wide>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }

    // Position of the highest set bit plus one, and 0 for zero; dividedBy compares two lengths to
    // estimate how far it can scale the numerator.
    int bitLength() const
    {
        for (int i = Limbs - 1; i >= 0; --i)
            if (const std::uint64_t limb = m_limbs[i])
                return i * 64 + 64 - std::countl_zero(limb);
        return 0;
    }

    // Divides in place and returns the remainder.
    std::uint64_t divideSmall(std::uint64_t divisor)
    {
        Wide remainder = 0;
        for (int i = Limbs - 1; i >= 0; --i) {
            if (remainder == 0 && m_limbs[i] == 0)
                continue; // leading zero limbs: skip the wide division
            // The running remainder is below divisor, so each partial quotient fits 64 bits and
            // the cast loses nothing.
            const Wide current = (remainder << 64) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint64_t>(remainder);
    }

    void increment()
    {
        // The carry moves on only while a limb wraps round to zero.
        for (auto& limb : m_limbs)
            if (++limb != 0)
                break;
    }

    Big multiply(const Big& other) const
    {
        Big product;
        for (int i = 0; i < Limbs; ++i) {
            Wide carry = 0;
            // Limbs beyond the fifth are dropped, which costs nothing for two 96-bit mantissas,
            // whose product has at most 192 bits.
            for (int j = 0; i + j < Limbs; ++j) {
                const int k = i + j;
                const Wide t = static_cast<Wide>(m_limbs[i]) * other.m_limbs[j] + product.m_limbs[k] + carry;
                product.m_limbs[k] = static_cast<std::uint64_t>(t);
                carry = t >> 64;
            }
        }
        return product;
    }

    Big shiftedLeft(int bits) const
    {
        Big result;
        const int limbShift = bits / 64;
        const int bitShift = bits % 64;
        for (int i = Limbs - 1; i >= limbShift; --i) {
            std::uint64_t value = m_limbs[i - limbShift] << bitShift;
            // Without the test for 0 a whole-limb shift would shift right by 64, which is
            // undefined for a 64-bit value.
            if (bitShift != 0 && i - limbShift - 1 >= 0)
                value |= m_limbs[i - limbShift - 1] >> (64 - bitShift);
            result.m_limbs[i] = value;
        }
        return result;
    }

    bool bit(int index) const { return (m_limbs[index / 64] >> (index % 64)) & 1; }
    void setBit(int index) { m_limbs[index / 64] |= std::uint64_t{1} << (index % 64); }

    // Requires other to be no larger than this value, since a borrow out of the top limb is
    // discarded.
    void subtract(const Big& other)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < Limbs; ++i) {
            const std::uint64_t a = m_limbs[i];
            const std::uint64_t b = other.m_limbs[i];
            m_limbs[i] = a - b - borrow;
            // Equal limbs still borrow when the limb below did: 5 − 5 − 1 wraps round to 2^64 − 1.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
        }
    }

    friend bool operator<(const Big& a, const Big& b)
    {
        for (int i = Limbs - 1; i >= 0; --i) {
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i];
        }
        return false;
    }

    static constexpr int Limbs = 5;

private:
    std::array<std::uint64_t, Limbs> m_limbs{};
};

// Quotient and remainder of n / d (d not zero): 64-bit divisors limb by limb, wider ones
// (only possible for operands that did not come from a double) bit by bit.
void DivideWithRemainder(const Big& n, const Big& d, Big& quotient, Big& remainder)
{
    if (d.fits64()) {
        quotient = n;
        remainder = Big(quotient.divideSmall(d.limb(0)));
        return;
    }
    quotient = Big();
    remainder = Big();
    // Binary long division: remainder is below d before each turn, so after the shift it is below
    // 2·d and one subtraction is enough.
    for (int i = Big::Limbs * 64 - 1; i >= 0; --i) {
        remainder = remainder.shiftedLeft(1);
        if (n.bit(i))
            remainder.setBit(0);
        if (!(remainder < d)) {
            remainder.subtract(d);
            quotient.setBit(i);
        }
    }
}

// Rounds q half to even given how the dropped part compares with one half.
void RoundHalfEven(Big& q, int droppedVersusHalf)
{
    if (droppedVersusHalf > 0 || (droppedVersusHalf == 0 && q.isOdd()))
        q.increment();
}

// Drops one decimal digit of q, remembering the dropped digits for the rounding.
struct DigitDropper {
    Big q;
    int lastDropped = 0;   // the most significant dropped digit
    bool anyBelow = false; // a non-zero digit below it

    void drop()
    {
        // The previous digit must be folded into anyBelow before it is overwritten. Dropping two
        // digits of 251 leaves q = 2, lastDropped = 5 and anyBelow true, which is above half and
        // rounds to 3; 250 would be a tie and stay at 2.
        anyBelow = anyBelow || lastDropped != 0;
        lastDropped = static_cast<int>(q.divideSmall(10));
    }
    int versusHalf() const
    {
        if (lastDropped != 5)
            return lastDropped > 5 ? 1 : -1;
        return anyBelow ? 1 : 0;
    }
};

Big MantissaOf(const std::uint32_t (&words)[3])
{
    Big value;
    value.setLimb(0, (static_cast<std::uint64_t>(words[1]) << 32) | words[0]);
    value.setLimb(1, words[2]);
    return value;
}

std::string DecimalDigits(Big value)
{
    if (value.isZero())
        return "0";
    std::string digits;
    while (!value.isZero()) {
        std::uint64_t chunk = value.divideSmall(1000000000000000000ULL);
        // Digits come out lowest first. A chunk is padded to 18 digits while higher chunks remain,
        // so 10^18 yields eighteen zeros and then the 1; the top chunk stops after its leading
        // digit.
        for (int i = 0; i < 18 && (chunk != 0 || !value.isZero()); ++i) {
            digits += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

std::optional<ExactDecimal> ExactDecimal::FromParts(std::uint32_t low, std::uint32_t middle,
                                                    std::uint32_t high, int scale, bool negative)
{
    if (scale < 0 || scale > MaxScale)
        return std::nullopt;
    ExactDecimal d;
    d.m_mantissa[0] = low;
    d.m_mantissa[1] = middle;
    d.m_mantissa[2] = high;
    d.m_scale = scale;
    // Tests the mantissa words, so they have to be stored first; a zero is never marked negative.
    d.m_negative = negative && !d.isZero();
    return d;
}

namespace {

std::optional<ExactDecimal> FromBig(const Big& mantissa, int scale, bool negative)
{
    if (!mantissa.fits96())
        return std::nullopt;
    const std::uint64_t low = mantissa.limb(0);
    return ExactDecimal::FromParts(static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                                   static_cast<std::uint32_t>(mantissa.limb(1)), scale, negative);
}

} // namespace

std::optional<ExactDecimal> ExactDecimal::FromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const Digits15 d = SignificantDigits15(value);
    if (d.zero)
        return ExactDecimal();
    // Finds the last significant digit: 1200 has the digits 12 and exponent 3, giving last = 1 and
    // power = 2.
    int last = 14;
    while (last > 0 && d.digits[last] == '0')
        --last;
    std::uint64_t digits = 0;
    for (int i = 0; i <= last; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
    const int power = d.exponent - last; // the weight of the last digit is 10^power

    if (power >= 0) {
        Big mantissa(digits);
        for (int i = 0; i < power; ++i) {
            mantissa.multiplySmall(10);
            // Leaving at the first excess keeps a value such as 1E+300 from outgrowing the 320
            // bits of Big.
            if (!mantissa.fits96())
                return std::nullopt;
        }
        return FromBig(mantissa, 0, d.negative);
    }
    DigitDropper dropper{Big(digits)};
    int scale = -power;
    // Digits beyond 28 decimals go one by one: 1.5E-28 starts as 15 at scale 29, drops the 5 as a
    // tie, and the odd 1 rounds up to give 2E-28.
    for (; scale > MaxScale; --scale)
        dropper.drop();
    Big mantissa = dropper.q;
    // An unchanged scale means no digit was dropped, and −1 then leaves the mantissa as it is.
    RoundHalfEven(mantissa, scale == -power ? -1 : dropper.versusHalf());
    // Rounding up can create new trailing zeros: 9.97E-27 becomes 99, then 100 at scale 28, and is
    // shortened to 1 at scale 26.
    while (scale > 0 && !mantissa.isZero() && mantissa.limb(0) % 10 == 0 && mantissa.fits64()) {
        mantissa.divideSmall(10);
        --scale;
    }
    if (mantissa.isZero())
        return ExactDecimal();
    return FromBig(mantissa, scale, d.negative);
}

std::optional<ExactDecimal> ExactDecimal::multipliedBy(const ExactDecimal& other) const
{
    const Big product = MantissaOf(m_mantissa).multiply(MantissaOf(other.m_mantissa));
    const bool negative = m_negative != other.m_negative;
    const int scale = m_scale + other.m_scale;
    DigitDropper dropper{product};
    int dropped = 0;
    for (; scale - dropped > MaxScale; ++dropped)
        dropper.drop();
    // Drop further digits until the rounded mantissa fits 96 bits; a scale of 0 is the end.
    for (;;) {
        // Rounds a copy, so that each further attempt starts from the unrounded digits. Rounding a
        // rounded value could go wrong: 3.49 would become 3.5 and then 4 instead of 3.
        Big rounded = dropper.q;
        if (dropped > 0)
            RoundHalfEven(rounded, dropper.versusHalf());
        if (rounded.fits96())
            return FromBig(rounded, scale - dropped, negative);
        // No decimals are left to give up, so the integer part itself exceeds 96 bits.
        if (dropped == scale)
            return std::nullopt;
        dropper.drop();
        ++dropped;
    }
}

std::optional<ExactDecimal> ExactDecimal::dividedBy(const ExactDecimal& other) const
{
    const Big divisor = MantissaOf(other.m_mantissa);
    if (divisor.isZero())
        return std::nullopt;
    if (isZero())
        return ExactDecimal();
    const bool negative = m_negative != other.m_negative;

    // quotient = a·10^k / b at scale sa − sb + k; the largest k with a 96-bit quotient and
    // a scale of at most 28 gives the most digits.
    const int minimumK = std::max(0, other.m_scale - m_scale);
    // This k gives the result a scale of exactly 28, while minimumK is the least that keeps the
    // scale from going negative.
    const int maximumK = MaxScale - m_scale + other.m_scale;
    Big numerator = MantissaOf(m_mantissa);
    for (int i = 0; i < minimumK; ++i)
        numerator.multiplySmall(10);
    const Big limit = divisor.shiftedLeft(96); // quotient < 2^96 exactly when numerator < limit
    if (!(numerator < limit))
        return std::nullopt;
    int k = minimumK;
    // Jump most of the way at once (10^j below 2^(gap − 4)), then step one digit at a time.
    const int gap = limit.bitLength() - numerator.bitLength();
    // The factor 3/10 lies just below log10(2), so the jump cannot reach limit. For 1 ÷ 3 the gap
    // is 98 − 1 = 97 and the jump is 27, taken as 19 and 8 because the table ends at 10^19; the
    // loop below adds the last digit for k = 28.
    for (int jump = std::min((gap - 4) * 3 / 10, maximumK - k); jump > 0;) {
        const int step = std::min(jump, 19);
        numerator.multiplySmall(At(PowersOfTen, step));
        k += step;
        jump -= step;
    }
    for (;;) {
        Big next = numerator;
        next.multiplySmall(10);
        if (k == maximumK || !(next < limit))
            break;
        numerator = next;
        ++k;
    }

    for (;;) {
        Big quotient;
        Big remainder;
        DivideWithRemainder(numerator, divisor, quotient, remainder);
        // Compare the remainder with half the divisor as 2·remainder against the divisor.
        const Big twice = remainder.shiftedLeft(1);
        RoundHalfEven(quotient, divisor < twice ? 1 : (twice < divisor ? -1 : 0));
        if (quotient.fits96()) {
            int scale = m_scale - other.m_scale + k;
            // Only exact divisions by ten are kept, so the value stays the same while the scale
            // shrinks: 0.2500 becomes 0.25.
            while (scale > 0 && !quotient.isZero()) {
                Big shorter = quotient;
                if (shorter.divideSmall(10) != 0)
                    break;
                quotient = shorter;
                --scale;
            }
            if (quotient.isZero())
                scale = 0;
            return FromBig(quotient, scale, negative);
        }
        // Rounding carried past 96 bits: one decimal fewer.
        if (k == minimumK)
            return std::nullopt;
        // The division is exact, because numerator is the mantissa times 10^k and k is at least 1
        // here.
        numerator.divideSmall(10);
        --k;
    }
}

double ExactDecimal::toDouble() const
{
    if (isZero())
        return 0.0;
    // A correctly rounded parse of the exact decimal text gives the nearest double.
    const std::string text = DecimalDigits(MantissaOf(m_mantissa)) + "e-" + std::to_string(m_scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return m_negative ? -value : value;
}

QString ExactDecimal::toText() const
{
    std::string digits = DecimalDigits(MantissaOf(m_mantissa));
    const auto scale = static_cast<std::size_t>(m_scale);
    // Pads to one digit more than the scale, so that a 0 stands before the point: mantissa 5 at
    // scale 1 becomes 05 and then 0.5.
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0)
        digits.insert(digits.size() - scale, 1, '.');
    if (m_negative && !isZero())
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

} // namespace tabulix
