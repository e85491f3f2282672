// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbertext.h"

#include "core/decimaldigits.h"
#include "core/format.h"
#include "core/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tabulix {

namespace {

// The UTF-16 code units that code page 936 (GBK) writes as two bytes, as inclusive ranges,
// taken from the GBK converter; a test compares it with QStringEncoder("GBK") code point
// by code point. Looking the range up is far faster than encoding every cell of a report.
struct CodeRange {
    char16_t first;
    char16_t last;
};
// Entries must stay ascending and must not overlap, because IsGbkDoubleByte finds its range by
// binary search on first.
constexpr CodeRange GbkDoubleByte[] = {
    {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00B0, 0x00B1}, {0x00B7, 0x00B7}, {0x00D7, 0x00D7},
    {0x00E0, 0x00E1}, {0x00E8, 0x00EA}, {0x00EC, 0x00ED}, {0x00F2, 0x00F3}, {0x00F7, 0x00F7},
    {0x00F9, 0x00FA}, {0x00FC, 0x00FC}, {0x0101, 0x0101}, {0x0113, 0x0113}, {0x011B, 0x011B},
    {0x012B, 0x012B}, {0x0144, 0x0144}, {0x0148, 0x0148}, {0x014D, 0x014D}, {0x016B, 0x016B},
    {0x01CE, 0x01CE}, {0x01D0, 0x01D0}, {0x01D2, 0x01D2}, {0x01D4, 0x01D4}, {0x01D6, 0x01D6},
    {0x01D8, 0x01D8}, {0x01DA, 0x01DA}, {0x01DC, 0x01DC}, {0x0251, 0x0251}, {0x0261, 0x0261},
    {0x02C7, 0x02C7}, {0x02C9, 0x02CB}, {0x02D9, 0x02D9}, {0x0391, 0x03A1}, {0x03A3, 0x03A9},
    {0x03B1, 0x03C1}, {0x03C3, 0x03C9}, {0x0401, 0x0401}, {0x0410, 0x044F}, {0x0451, 0x0451},
    {0x2010, 0x2010}, {0x2013, 0x2016}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2025, 0x2026},
    {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2035, 0x2035}, {0x203B, 0x203B}, {0x2103, 0x2103},
    {0x2105, 0x2105}, {0x2109, 0x2109}, {0x2116, 0x2116}, {0x2121, 0x2121}, {0x2160, 0x216B},
    {0x2170, 0x2179}, {0x2190, 0x2193}, {0x2196, 0x2199}, {0x2208, 0x2208}, {0x220F, 0x220F},
    {0x2211, 0x2211}, {0x2215, 0x2215}, {0x221A, 0x221A}, {0x221D, 0x2220}, {0x2223, 0x2223},
    {0x2225, 0x2225}, {0x2227, 0x222B}, {0x222E, 0x222E}, {0x2234, 0x2237}, {0x223D, 0x223D},
    {0x2248, 0x2248}, {0x224C, 0x224C}, {0x2252, 0x2252}, {0x2260, 0x2261}, {0x2264, 0x2267},
    {0x226E, 0x226F}, {0x2295, 0x2295}, {0x2299, 0x2299}, {0x22A5, 0x22A5}, {0x22BF, 0x22BF},
    {0x2312, 0x2312}, {0x2460, 0x2469}, {0x2474, 0x249B}, {0x2500, 0x254B}, {0x2550, 0x2573},
    {0x2581, 0x258F}, {0x2593, 0x2595}, {0x25A0, 0x25A1}, {0x25B2, 0x25B3}, {0x25BC, 0x25BD},
    {0x25C6, 0x25C7}, {0x25CB, 0x25CB}, {0x25CE, 0x25CF}, {0x25E2, 0x25E5}, {0x2605, 0x2606},
    {0x2609, 0x2609}, {0x2640, 0x2640}, {0x2642, 0x2642}, {0x3000, 0x3003}, {0x3005, 0x3017},
    {0x301D, 0x301E}, {0x3021, 0x3029}, {0x3041, 0x3093}, {0x309B, 0x309E}, {0x30A1, 0x30F6},
    {0x30FC, 0x30FE}, {0x3105, 0x3129}, {0x3220, 0x3229}, {0x3231, 0x3231}, {0x32A3, 0x32A3},
    {0x338E, 0x338F}, {0x339C, 0x339E}, {0x33A1, 0x33A1}, {0x33C4, 0x33C4}, {0x33CE, 0x33CE},
    {0x33D1, 0x33D2}, {0x33D5, 0x33D5}, {0x4E00, 0x9FA5}, {0xE000, 0xE864}, {0xF92C, 0xF92C},
    {0xF979, 0xF979}, {0xF995, 0xF995}, {0xF9E7, 0xF9E7}, {0xF9F1, 0xF9F1}, {0xFA0C, 0xFA0F},
    {0xFA11, 0xFA11}, {0xFA13, 0xFA14}, {0xFA18, 0xFA18}, {0xFA1F, 0xFA21}, {0xFA23, 0xFA24},
    {0xFA27, 0xFA29}, {0xFE30, 0xFE31}, {0xFE33, 0xFE44}, {0xFE49, 0xFE52}, {0xFE54, 0xFE57},
    {0xFE59, 0xFE66}, {0xFE68, 0xFE6B}, {0xFF01, 0xFF5E}, {0xFFE0, 0xFFE5},
};

bool IsGbkDoubleByte(char16_t unit)
{
    const auto* end = std::end(GbkDoubleByte);
    // Finds the first range that starts above unit, so only the one before it can contain unit.
    // For 0x00A8 that is 0x00A7 to 0x00A8, a hit; 0x00A9 lands on the same range but lies beyond
    // its last.
    const auto* range = std::upper_bound(std::begin(GbkDoubleByte), end, unit,
                                         [](char16_t u, const CodeRange& r) { return u < r.first; });
    if (range == std::begin(GbkDoubleByte))
        return false;
    --range;
    return unit <= range->last;
}

// The characters of a number's text, on the stack: "-1.23456789012345E-308" is the longest.
class ShortText {
public:
    void add(char c) { m_text[m_size++] = c; }
    void add(const char* text)
    {
        while (*text != '\0')
            add(*text++);
    }
    void addRepeated(char c, int count)
    {
        for (int i = 0; i < count; ++i)
            add(c);
    }
    // The digits d[from…to] (inclusive).
    void addDigits(const Digits15& d, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            add(d.digits[i]);
    }
    QString text() const { return QString::fromLatin1(m_text, m_size); }
    int size() const { return m_size; }

private:
    char m_text[32];
    int m_size = 0;
};

// The digits of a mantissa as a whole number and the decimals among them. Where the number
// and the power of ten that scales it are both doubles exactly, one product or quotient is the
// correctly rounded value, the very double that from_chars gives.
class WholeDigits {
public:
    void add(int digit, bool afterPoint)
    {
        if (m_value > Limit / 10) {
            m_tooLong = true;
            return;
        }
        m_value = m_value * 10 + static_cast<std::uint64_t>(digit);
        m_decimals += afterPoint ? 1 : 0;
    }

    // The value with the decimal exponent `exponent`, when one double operation gives it.
    std::optional<double> value(long long exponent) const
    {
        constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const long long scale = exponent - m_decimals;
        if (m_tooLong || m_value > (std::uint64_t{1} << 53) || scale < -22 || scale > 22)
            return std::nullopt;
        const auto whole = static_cast<double>(m_value);
        return scale >= 0 ? whole * Powers[scale] : whole / Powers[-scale];
    }

private:
    static constexpr std::uint64_t Limit = std::uint64_t{1} << 60;
    std::uint64_t m_value = 0;
    long long m_decimals = 0;
    bool m_tooLong = false;
};

// The characters of a number being read, on the stack unless it is very long.
class NumberChars {
public:
    void add(char c)
    {
        if (m_size < Inline)
            m_inline[m_size] = c;
        else if (m_size == Inline)
            m_long.assign(m_inline, Inline).push_back(c);
        else
            m_long.push_back(c);
        ++m_size;
    }
    std::string_view view() const
    {
        return m_size <= Inline ? std::string_view(m_inline, m_size) : std::string_view(m_long);
    }

private:
    static constexpr std::size_t Inline = 64;
    char m_inline[Inline];
    std::size_t m_size = 0;
    std::string m_long;
};

// A carriage return is not in this set, so it ends a number instead of being skipped.
bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
// Only ASCII digits count, which keeps the later cast of mantissa characters to char lossless.
bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a text from the start, skipping blanks, tabs and line feeds wherever they are.
class BlankSkippingReader {
public:
    // Only a reference is kept, so the text must outlive the reader.
    explicit BlankSkippingReader(const QString& text) : m_text(text) {}

    // Moves past blanks but does not consume the character it returns, so repeated calls give the
    // same one. At the end it returns a zero character, which is no digit, sign or letter and
    // therefore stops every reading loop.
    char16_t peek()
    {
        while (m_position < m_text.size() && IsBlank(m_text.at(m_position).unicode()))
            ++m_position;
        return m_position < m_text.size() ? m_text.at(m_position).unicode() : u'\0';
    }
    // Steps over one unit without looking at it, so peek has to come first to get past blanks.
    // After the end the position may exceed the size, which peek tolerates because it compares
    // with <.
    void advance() { ++m_position; }
    qsizetype position() const { return m_position; }
    void rewind(qsizetype position) { m_position = position; }

private:
    const QString& m_text;
    qsizetype m_position = 0;
};

int RadixDigit(char16_t c, int radix)
{
    // 99 lies above both radixes in use, so a character that is no digit fails the final test. So
    // does a digit too large for the radix: "8" or "F" gives −1 in octal and ends the number.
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
    // Accumulating in a double lets long inputs grow past the integer types, with rounding once
    // the value needs more than 53 bits. No digits at all leaves 0.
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
long long LeadingDigitExponent(std::string_view mantissa, long long exponent)
{
    const auto point = mantissa.find('.');
    const auto integerEnd = point == std::string_view::npos ? mantissa.size() : point;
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

ShortText NumberCharacters(double x)
{
    ShortText text;
    Digits15 d = SignificantDigits15(FiniteForText(x));
    KeepReadable(d);
    if (d.zero) {
        text.add('0');
        return text;
    }
    int last = 14; // the last digit that is not a trailing zero
    while (last > 0 && d.digits[last] == '0')
        --last;
    if (d.negative)
        text.add('-');
    const int e = d.exponent;
    if (e > -5 && e < 15) {
        if (e >= 0) {
            text.addDigits(d, 0, e);
            if (last > e) {
                text.add('.');
                text.addDigits(d, e + 1, last);
            }
        } else {
            text.add("0.");
            text.addRepeated('0', -e - 1);
            text.addDigits(d, 0, last);
        }
    } else {
        text.add(d.digits[0]);
        if (last > 0) {
            text.add('.');
            text.addDigits(d, 1, last);
        }
        text.add(e < 0 ? "E-" : "E+");
        const int magnitude = e < 0 ? -e : e; // at most 308
        if (magnitude >= 100)
            text.add(static_cast<char>('0' + magnitude / 100));
        text.add(static_cast<char>('0' + magnitude / 10 % 10));
        text.add(static_cast<char>('0' + magnitude % 10));
    }
    return text;
}

} // namespace

QString NumberText(double x)
{
    return NumberCharacters(x).text();
}

int NumberTextWidth(double x)
{
    return NumberCharacters(x).size();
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

    NumberChars number;
    if (c == u'+' || c == u'-') {
        if (c == u'-')
            number.add('-');
        reader.advance();
    }
    bool hasDigit = false;
    bool hasPoint = false;
    bool hasNonZero = false;
    WholeDigits whole;
    for (c = reader.peek(); IsDigit(c) || (c == u'.' && !hasPoint); c = reader.peek()) {
        hasDigit = hasDigit || c != u'.';
        hasPoint = hasPoint || c == u'.';
        hasNonZero = hasNonZero || (c >= u'1' && c <= u'9');
        if (c != u'.')
            whole.add(c - u'0', hasPoint);
        number.add(static_cast<char>(c));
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

    if (!hasNonZero)
        return 0.0;
    if (const std::optional<double> exact = whole.value(exponent))
        return number.view().front() == '-' ? -*exact : *exact;
    const std::size_t mantissaSize = number.view().size();
    number.add('e');
    char exponentDigits[24];
    const auto written = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, exponent);
    for (const char* p = exponentDigits; p != written.ptr; ++p)
        number.add(*p);
    const std::string_view chars = number.view();
    double value = 0;
    const auto parsed = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Out of range either way: far too large is a fault, far too small is zero.
        if (LeadingDigitExponent(chars.substr(0, mantissaSize), exponent) > 0)
            return std::nullopt;
        return 0.0;
    }
    return value == 0 ? 0.0 : value;
}

bool StartsWithNumber(const QString& text)
{
    BlankSkippingReader reader(text);
    char16_t c = reader.peek();
    if (c == u'&') {
        reader.advance();
        c = reader.peek();
        reader.advance();
        const int radix = (c == u'H' || c == u'h') ? 16 : (c == u'O' || c == u'o') ? 8 : 0;
        return radix > 0 && RadixDigit(reader.peek(), radix) >= 0;
    }
    if (c == u'+' || c == u'-') {
        reader.advance();
        c = reader.peek();
    }
    if (c == u'.') {
        reader.advance();
        c = reader.peek();
    }
    return IsDigit(c);
}

double ParseNumber(const QString& text)
{
    return LeadingNumber(text).value_or(0.0);
}

double NumberTextValue(double x)
{
    // Digits that read back as x and number 15 or fewer are the 15 digits of its text, which
    // therefore reads back as x. Values near the ends of the range take the long way: their
    // texts are kept readable or read as 0.
    constexpr double Low = 1e-300;
    constexpr double High = 1e300;
    if (x == 0)
        return 0.0;
    const double magnitude = std::fabs(x);
    if (magnitude > Low && magnitude < High && ReadsBackFromFifteenDigits(x))
        return x;
    return ParseNumber(NumberText(x));
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // ASCII skips the table search. "年5" counts 2 + 1 = 3.
        const int bytes = unit >= 0x80 && IsGbkDoubleByte(unit) ? 2 : 1;
        // Tested before adding, so a two-byte unit arriving at 32766 leaves the result at 32766.
        if (width + bytes > 32767)
            return width; // the 16-bit count cannot go further
        width += bytes;
    }
    return width;
}

int DecimalPlaces(double x)
{
    const QString s = NumberText(x).toUpper();
    const qsizetype p = s.indexOf(u'E') + 1; // 1-based, 0 when none
    QString mantissa = s;
    int exponent = 0;
    // For "1.5E-07" p is 4, which splits the text into "1.5" and −7; one decimal less −7 gives 8.
    // A large positive exponent makes the difference negative, and the final max turns that into
    // 0.
    if (p >= 2) {
        mantissa = s.left(p - 1);
        exponent = s.mid(p).toInt();
    }
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::max(decimals - exponent, 0);
}

QString RoundedNumberText(double x, int digits)
{
    static const QString ErrorText = QStringLiteral("00 Error");
    x = FiniteForText(x);
    const int d = std::clamp(digits, 0, 12);
    const QString s = NumberText(x).toUpper();
    const qsizetype p = s.indexOf(u'E') + 1;
    const int exponent = p >= 2 ? s.mid(p).toInt() : 0;

    QString text;
    // NumberText writes an exponent only from −5 down or from 15 up, so the second condition
    // admits just −5. With digits = 4, 0.00001234 is rounded to six decimals and shows as
    // "1.2E-05".
    if (p == 0 || (exponent >= -5 && exponent <= 5)) {
        text = NumberText(RoundHalfEven(x, d + 2));
    } else {
        // "d.ddddddddddddddd" + "E+eee": 21 characters after the integer part.
        const QString t = Format(x, QStringLiteral("0.000000000000000E+000"));
        if (t.size() < 22)
            return ErrorText;
        // Cutting from the right leaves the sign, if there is one, with the integer digit. The 21
        // characters split into a 16-character fraction with its point and 5 for the exponent.
        const QString integerPart = t.left(t.size() - 21);
        const QString fraction = t.mid(integerPart.size(), 16);
        bool exponentRead = false;
        // The last four characters are the sign and three digits, such as "+020".
        const int tExponent = t.right(4).toInt(&exponentRead);
        const bool negative = integerPart.startsWith(u'-');
        const QString digit = negative ? integerPart.mid(1) : integerPart;
        const std::optional<double> whole = LeadingNumber(digit);
        const std::optional<double> fractionValue = LeadingNumber(fraction);
        if (!exponentRead || !fraction.startsWith(u'.') || !whole || !fractionValue)
            return ErrorText;
        // The sign was taken off first so that the fraction adds to the magnitude. For −1.23456E20
        // and d = 4, 1 + 0.2346 gives "-1.2346E20"; sending the exponent through NumberText drops
        // its plus sign and leading zeros.
        const double mantissa = *whole + RoundHalfEven(*fractionValue, d);
        text = (negative ? QStringLiteral("-") : QString()) + NumberText(mantissa) + u'E' +
               NumberText(tExponent);
    }
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    text.replace(QStringLiteral("-."), QStringLiteral("-0."));
    return text.trimmed();
}

namespace {

// y is x moved by 10 %; the result is y rounded to one decimal more than x shows.
double Nudge(double x, double y, double atZero)
{
    // Ten percent of zero is zero, so a fixed step is used instead.
    if (x == 0)
        return atZero;
    if (!std::isfinite(y))
        return x; // the multiplication itself faulted
    // Numbers shown in scientific form have no useful count of plain decimals, so the product is
    // returned unrounded.
    if (NumberText(x).indexOf(u'E') >= 1)
        return y;
    // The pattern shows at least one decimal, so 5 counts as "5.0". For 3.25, k is 2 and the
    // raised value is rounded to three decimals, 3.575.
    const QString s = Format(x, QStringLiteral("0.0#############"));
    const qsizetype point = s.indexOf(u'.');
    const int k = point < 0 ? 0 : static_cast<int>(s.size() - point - 1);
    return RoundHalfEven(y, k + 1);
}

} // namespace

double NudgeUp(double x)
{
    // Upwards means towards zero for a negative x, hence the smaller factor: −10 becomes −9.
    return Nudge(x, x >= 0 ? x * 1.1 : x * 0.9, 0.001);
}

double NudgeDown(double x)
{
    // Downwards means away from zero for a negative x: −10 becomes −11.
    return Nudge(x, x >= 0 ? x * 0.9 : x * 1.1, -0.001);
}

} // namespace tabulix
