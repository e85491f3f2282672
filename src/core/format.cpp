// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format.h"

#include "core/decimaldigits.h"
#include "core/numbertext.h"
#include "core/types.h"

#include <QCoreApplication>

#include <string>

namespace tabulix {

namespace {

// A parsed number pattern: prefix, digit positions, optional exponent, suffix.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int integerZeros = 0;     // "0" positions left of the point: minimum integer digits
    int integerPositions = 0; // "0" and "#" left of the point
    bool hasPoint = false;
    int decimals = 0;        // "0" and "#" right of the point: the rounding position
    int minimumDecimals = 0; // up to the last "0" right of the point
    bool scientific = false;
    bool exponentSignAlways = false; // "E+" (else "E-": sign only when negative)
    int exponentDigits = 0;
};

bool IsPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

NumberPattern ParsePattern(const QString& pattern)
{
    NumberPattern p;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n && !IsPlaceholder(pattern[i]) && pattern[i] != u'.')
        p.prefix += pattern[i++];
    for (; i < n && IsPlaceholder(pattern[i]); ++i) {
        ++p.integerPositions;
        p.integerZeros += pattern[i] == u'0' ? 1 : 0;
    }
    if (i < n && pattern[i] == u'.') {
        p.hasPoint = true;
        for (++i; i < n && IsPlaceholder(pattern[i]); ++i) {
            ++p.decimals;
            if (pattern[i] == u'0')
                p.minimumDecimals = p.decimals;
        }
    }
    if (i + 1 < n && (pattern[i] == u'E' || pattern[i] == u'e') &&
        (pattern[i + 1] == u'+' || pattern[i + 1] == u'-')) {
        p.scientific = true;
        p.exponentSignAlways = pattern[i + 1] == u'+';
        for (i += 2; i < n && IsPlaceholder(pattern[i]); ++i)
            ++p.exponentDigits;
    }
    p.suffix = pattern.mid(i);
    return p;
}

// Rounds the magnitude of a decimal digit string half away from zero, keeping `keep` digits
// (keep ≤ 0 leaves "0", or "1" when the first dropped digit is at the next position and
// is 5 or more). Returns the kept digits; a carry out of the first digit adds one digit.
std::string RoundDigitsHalfAway(const std::string& digits, int keep)
{
    if (keep < 0)
        return "0";
    if (keep == 0)
        return !digits.empty() && digits[0] >= '5' ? "1" : "0";
    if (keep >= static_cast<int>(digits.size()))
        return digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (At(digits, keep) >= '5')
        IncrementDigits(kept);
    return kept;
}

// The integer digits and the fraction, both of the rounded magnitude, laid out by the pattern.
std::string LayOut(std::string integerDigits, std::string fraction, const NumberPattern& p)
{
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits.erase(0, firstNonZero == std::string::npos ? integerDigits.size() : firstNonZero);
    if (static_cast<int>(integerDigits.size()) < p.integerZeros)
        integerDigits.insert(0, static_cast<std::size_t>(p.integerZeros) - integerDigits.size(), '0');
    while (static_cast<int>(fraction.size()) > p.minimumDecimals && fraction.back() == '0')
        fraction.pop_back();
    std::string text = integerDigits;
    if (p.hasPoint)
        text += '.' + fraction;
    return text;
}

std::string FixedBody(const Digits15& d, const NumberPattern& p)
{
    const std::string digits(d.digits, 15);
    const int decimals = p.decimals;
    if (d.zero)
        return LayOut("0", std::string(static_cast<std::size_t>(decimals), '0'), p);
    // The digits with weight 10^-decimals and above: d0 has weight 10^exponent.
    std::string scaled = RoundDigitsHalfAway(digits, d.exponent + decimals + 1);
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    const std::size_t integerLength = scaled.size() - static_cast<std::size_t>(decimals);
    return LayOut(scaled.substr(0, integerLength), scaled.substr(integerLength), p);
}

std::string ScientificBody(const Digits15& d, const NumberPattern& p)
{
    const int integerDigits = p.integerPositions > 0 ? p.integerPositions : 1;
    const int significant = integerDigits + p.decimals;
    std::string digits;
    int exponent = 0;
    if (d.zero) {
        digits.assign(static_cast<std::size_t>(significant), '0');
    } else {
        digits = RoundDigitsHalfAway(std::string(d.digits, 15), significant);
        exponent = d.exponent - (integerDigits - 1);
        if (static_cast<int>(digits.size()) > significant) { // 9.99… rounded up to 10.0…
            digits.pop_back();
            ++exponent;
        }
    }
    std::string text = LayOut(digits.substr(0, static_cast<std::size_t>(integerDigits)),
                              digits.substr(static_cast<std::size_t>(integerDigits)), p);
    text += 'E';
    if (exponent < 0)
        text += '-';
    else if (p.exponentSignAlways)
        text += '+';
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(magnitude.size()) < p.exponentDigits)
        magnitude.insert(0, static_cast<std::size_t>(p.exponentDigits) - magnitude.size(), '0');
    return text + magnitude;
}

} // namespace

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString PercentText(double share)
{
    return Format(100 * share, QStringLiteral("0.00######")) + QCoreApplication::translate("Format", "％");
}

QString Format(double x, const QString& pattern)
{
    if (pattern.isEmpty())
        return NumberText(x);
    const NumberPattern p = ParsePattern(pattern);
    const Digits15 d = SignificantDigits15(FiniteForText(x));
    std::string body = p.scientific ? ScientificBody(d, p) : FixedBody(d, p);
    // A negative value keeps its sign even when it rounds to zero; −0.0 is not negative.
    if (d.negative)
        body.insert(body.begin(), '-');
    return p.prefix + QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size())) + p.suffix;
}

QString Format(const QDate& date, const QString& pattern)
{
    if (!date.isValid())
        return QString();
    QString text;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == c)
            ++run;
        if (c == u'y' && run >= 3)
            text += QString::number(date.year()).rightJustified(4, u'0');
        else if (c == u'y')
            text += TwoDigits(date.year() % 100);
        else if (c == u'm')
            text += run >= 2 ? TwoDigits(date.month()) : QString::number(date.month());
        else if (c == u'd')
            text += run >= 2 ? TwoDigits(date.day()) : QString::number(date.day());
        else
            text += pattern.mid(i, run);
        i += run;
    }
    return text;
}

} // namespace tabulix
