// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/reference_numbertext.h"

#include "core/decimaldigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace tabulix::reference {

namespace {

// Appends the digits d[from…to] (inclusive) to out.
void AppendDigits(std::string& out, const Digits15& d, int from, int to)
{
    for (int i = from; i <= to; ++i)
        out += d.digits[i];
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a text from the start, skipping blanks, tabs and line feeds wherever they are.
class BlankSkippingReader {
public:
    explicit BlankSkippingReader(const QString& text) : m_text(text) {}

    char16_t peek()
    {
        while (m_position < m_text.size() && IsBlank(m_text.at(m_position).unicode()))
            ++m_position;
        return m_position < m_text.size() ? m_text.at(m_position).unicode() : u'\0';
    }
    void advance() { ++m_position; }
    qsizetype position() const { return m_position; }
    void rewind(qsizetype position) { m_position = position; }

private:
    const QString& m_text;
    qsizetype m_position = 0;
};

int RadixDigit(char16_t c, int radix)
{
    int value = 99;
    if (IsDigit(c))
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < radix ? value : -1;
}

// The integer after "&H" or "&O", read as a non-negative value.
std::optional<double> ReadRadixInteger(BlankSkippingReader& reader, int radix)
{
    double value = 0;
    for (int digit = RadixDigit(reader.peek(), radix); digit >= 0; digit = RadixDigit(reader.peek(), radix)) {
        value = value * radix + digit;
        reader.advance();
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The decimal exponent of the first significant digit of a mantissa such as "-0012.5".
long long LeadingDigitExponent(const std::string& mantissa, long long exponent)
{
    const auto point = mantissa.find('.');
    const auto integerEnd = point == std::string::npos ? mantissa.size() : point;
    const auto firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero < integerEnd)
        return exponent + static_cast<long long>(integerEnd - firstNonZero) - 1;
    return exponent - static_cast<long long>(firstNonZero - integerEnd);
}

// 15 digits of a value above 1.797693134862315E+308 round up to 1.79769313486232E+308,
// beyond the largest double, and that text would read back as out of range, losing the
// value in a saved file: such values show the largest 15-digit text within the range.
void KeepReadable(Digits15& d)
{
    static constexpr char Largest[] = "179769313486231";
    if (d.exponent == 308 && std::memcmp(d.digits, Largest, 15) > 0)
        std::memcpy(d.digits, Largest, 15);
}

} // namespace

Digits15 SignificantDigits15(double x)
{
    Digits15 result;
    if (x == 0 || !std::isfinite(x))
        return result;
    // "-d.dddddddddddddde+XXX": to_chars is exact and correctly rounded, unlike a
    // hand-written scaling loop, and never depends on the C locale.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    result.zero = false;
    result.digits[0] = *p++;
    ++p; // '.'
    for (int i = 1; i < 15; ++i)
        result.digits[i] = *p++;
    ++p; // 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, written.ptr, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    return result;
}

QString NumberText(double x)
{
    Digits15 d = SignificantDigits15(FiniteForText(x));
    KeepReadable(d);
    if (d.zero)
        return QStringLiteral("0");
    int last = 14; // the last digit that is not a trailing zero
    while (last > 0 && d.digits[last] == '0')
        --last;
    std::string text;
    text.reserve(24);
    if (d.negative)
        text += '-';
    const int e = d.exponent;
    if (e > -5 && e < 15) {
        if (e >= 0) {
            AppendDigits(text, d, 0, e);
            if (last > e) {
                text += '.';
                AppendDigits(text, d, e + 1, last);
            }
        } else {
            text += "0.";
            text.append(static_cast<std::size_t>(-e - 1), '0');
            AppendDigits(text, d, 0, last);
        }
    } else {
        text += d.digits[0];
        if (last > 0) {
            text += '.';
            AppendDigits(text, d, 1, last);
        }
        text += e < 0 ? "E-" : "E+";
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<double> LeadingNumber(const QString& text)
{
    BlankSkippingReader reader(text);
    char16_t c = reader.peek();
    if (c == u'&') {
        reader.advance();
        c = reader.peek();
        reader.advance();
        if (c == u'H' || c == u'h')
            return ReadRadixInteger(reader, 16);
        if (c == u'O' || c == u'o')
            return ReadRadixInteger(reader, 8);
        return 0.0;
    }

    std::string mantissa;
    if (c == u'+' || c == u'-') {
        if (c == u'-')
            mantissa += '-';
        reader.advance();
    }
    bool hasDigit = false;
    bool hasPoint = false;
    for (c = reader.peek(); IsDigit(c) || (c == u'.' && !hasPoint); c = reader.peek()) {
        hasDigit = hasDigit || c != u'.';
        hasPoint = hasPoint || c == u'.';
        mantissa += static_cast<char>(c);
        reader.advance();
    }
    if (!hasDigit)
        return 0.0;

    // An exponent counts only when at least one digit follows its letter (and sign).
    long long exponent = 0;
    if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        const qsizetype letter = reader.position();
        reader.advance();
        bool negative = false;
        c = reader.peek();
        if (c == u'+' || c == u'-') {
            negative = c == u'-';
            reader.advance();
            c = reader.peek();
        }
        if (IsDigit(c)) {
            for (; IsDigit(c); c = reader.peek()) {
                exponent = std::min(exponent * 10 + (c - u'0'), 1000000000LL);
                reader.advance();
            }
            exponent = negative ? -exponent : exponent;
        } else {
            reader.rewind(letter);
        }
    }

    if (mantissa.find_first_of("123456789") == std::string::npos)
        return 0.0;
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    double value = 0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Out of range either way: far too large is a fault, far too small is zero.
        if (LeadingDigitExponent(mantissa, exponent) > 0)
            return std::nullopt;
        return 0.0;
    }
    return value == 0 ? 0.0 : value;
}

} // namespace tabulix::reference
