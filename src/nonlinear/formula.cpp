// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/formula.h"

#include "core/numbertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <muParserBase.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tabulix {

namespace {

// sin, cos and tan of an angle in degrees. The angle is first reduced to within 45° of a
// multiple of 90° (exactly: fmod and the subtraction lose nothing), so that the multiples of
// 90° give exact zeros and ones, and tand(90) is no finite value.
struct ReducedDegrees {
    int quadrant = 0; // 0…3
    // What is left after taking off the nearest multiple of 90°, between -π/4 and π/4.
    double radians = 0.0;
};

// For -100 the nearest multiple is -1 times 90, which gives quadrant 3 and a remainder of -10°.
// For 270 it is 3 times 90, with a remainder of exactly 0. The angle must be finite.
ReducedDegrees ReduceDegrees(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    const double nearest = std::nearbyint(r / 90.0);
    // The remainder of a negative number is negative or zero in C++, so 4 is added before the
    // second remainder.
    const int quadrant = ((static_cast<int>(nearest) % 4) + 4) % 4;
    return {quadrant, (r - 90.0 * nearest) * (std::numbers::pi / 180.0)};
}

double SinDegrees(double degrees)
{
    // fmod of an infinite angle is NaN, and converting NaN to int in ReduceDegrees would be
    // undefined.
    if (!std::isfinite(degrees))
        return std::numeric_limits<double>::quiet_NaN();
    const ReducedDegrees a = ReduceDegrees(degrees);
    // Adding a quarter turn turns sin into cos and cos into -sin. For 150° the quadrant is 2 and
    // the remainder -30°, so the result is -sin(-30°) = 0.5.
    switch (a.quadrant) {
    case 0:
        return std::sin(a.radians);
    case 1:
        return std::cos(a.radians);
    case 2:
        return -std::sin(a.radians);
    default:
        return -std::cos(a.radians);
    }
}

double CosDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return std::numeric_limits<double>::quiet_NaN();
    const ReducedDegrees a = ReduceDegrees(degrees);
    // The same quarter turns, starting from cos: 60° is quadrant 1 with a remainder of -30°, which
    // gives -sin(-30°) = 0.5.
    switch (a.quadrant) {
    case 0:
        return std::cos(a.radians);
    case 1:
        return -std::sin(a.radians);
    case 2:
        return -std::cos(a.radians);
    default:
        return std::sin(a.radians);
    }
}

double TanDegrees(double degrees)
{
    // At 90° this divides 1 by a zero that is exact, so the result is infinite instead of a very
    // large number.
    return SinDegrees(degrees) / CosDegrees(degrees);
}

// muParser wants plain function pointers; the overloaded std:: functions need a wrapper.
double Exp(double v)
{
    return std::exp(v);
}
double Log(double v)
{
    // Outside the domain the wrappers pass on what the standard function returns: NaN for a
    // negative number here, minus infinity for 0.
    return std::log(v);
}
double Log10(double v)
{
    return std::log10(v);
}
double Sqrt(double v)
{
    return std::sqrt(v);
}
double Abs(double v)
{
    return std::fabs(v);
}
double Sin(double v)
{
    return std::sin(v);
}
double Cos(double v)
{
    return std::cos(v);
}
double Tan(double v)
{
    return std::tan(v);
}
double Asin(double v)
{
    return std::asin(v);
}
double Acos(double v)
{
    return std::acos(v);
}
double Atan(double v)
{
    return std::atan(v);
}
double Sinh(double v)
{
    return std::sinh(v);
}
double Cosh(double v)
{
    return std::cosh(v);
}
double Tanh(double v)
{
    return std::tanh(v);
}
double Asinh(double v)
{
    return std::asinh(v);
}
double Acosh(double v)
{
    return std::acosh(v);
}
double Atanh(double v)
{
    return std::atanh(v);
}
double Negate(double v)
{
    return -v;
}
// Unary plus has to be given to muParser as a function too; it leaves the value as it is.
double Same(double v)
{
    return v;
}

using FunctionPointer = double (*)(double);
// Several names may share a function; both ln and log are the natural logarithm. The names must be
// in lower case, because the scan lowers a name before looking it up and writes that form into the
// expression.
struct FormulaFunction {
    const char* name;
    FunctionPointer function;
};
// clang-format off
constexpr FormulaFunction Functions[] = {
    {"exp", Exp}, {"ln", Log}, {"log", Log}, {"log10", Log10}, {"lg", Log10}, {"sqrt", Sqrt}, {"abs", Abs},
    {"sin", Sin}, {"cos", Cos}, {"tan", Tan}, {"sind", SinDegrees}, {"cosd", CosDegrees}, {"tand", TanDegrees},
    {"asin", Asin}, {"acos", Acos}, {"atan", Atan}, {"arcsin", Asin}, {"arccos", Acos}, {"arctan", Atan},
    {"sinh", Sinh}, {"cosh", Cosh}, {"tanh", Tanh},
    {"asinh", Asinh}, {"acosh", Acosh}, {"atanh", Atanh}, {"arsinh", Asinh}, {"arcosh", Acosh}, {"artanh", Atanh},
};
// clang-format on

bool IsFunctionName(const QString& lowerName)
{
    for (const FormulaFunction& f : Functions)
        if (lowerName == QLatin1String(f.name))
            return true;
    return false;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int RadixDigit(char c, int radix)
{
    // 99 is above both radixes in use, so a character that is no digit, the terminating zero
    // included, falls through to -1. So does '8' with radix 8.
    int value = 99;
    if (IsDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// The length of the decimal number at s: digits with at most one point (at least one digit),
// then an exponent letter E, e, D or d with an optional sign, counted only when a digit follows.
int DecimalNumberLength(const char* s)
{
    // Relies on the terminating zero to stop. "2.5D+3*x" gives 6; "1.2.3" gives 3, as a second
    // point ends the number.
    int n = 0;
    bool digits = false;
    while (IsDigit(s[n])) {
        ++n;
        digits = true;
    }
    if (s[n] == '.') {
        ++n;
        while (IsDigit(s[n])) {
            ++n;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (s[n] == 'e' || s[n] == 'E' || s[n] == 'd' || s[n] == 'D') {
        // m looks ahead while n stays behind the mantissa, and n moves only once an exponent digit
        // is found. In "2e" the length is therefore 1 and the e is left to be read as a name.
        int m = n + 1;
        if (s[m] == '+' || s[m] == '-')
            ++m;
        if (IsDigit(s[m])) {
            while (IsDigit(s[m]))
                ++m;
            n = m;
        }
    }
    return n;
}

// The length of "&H…" or "&O…" at s (0 when no digit of its radix follows the letter).
int RadixNumberLength(const char* s)
{
    if (s[0] != '&')
        return 0;
    const int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
    if (radix == 0)
        return 0;
    // Starts behind "&" and the letter, so a length of 2 means that no digit followed. "&HFF+1"
    // gives 4, "&O8" gives 0.
    int n = 2;
    while (RadixDigit(s[n], radix) >= 0)
        ++n;
    return n > 2 ? n : 0;
}

// The value of a number the scan has checked already, as the program reads number texts.
std::optional<double> NumberValue(const char* s, int length)
{
    // An empty result is what Scanner::number reports as a number out of range.
    return LeadingNumber(QString::fromLatin1(s, length));
}

// muParser's hook for values: our number forms (checked for their range by the scan).
int ReadNumber(const mu::char_type* expression, int* position, mu::value_type* value)
{
    int length = RadixNumberLength(expression);
    if (length == 0)
        length = DecimalNumberLength(expression);
    // Returning 0 tells muParser that no value starts here, and it goes on to try other tokens.
    // For a value the position has to be moved past it and 1 returned.
    if (length == 0)
        return 0;
    *position += length;
    *value = NumberValue(expression, length).value_or(0.0);
    return 1;
}

// Derives from ParserBase, not from mu::Parser, so that the only named functions and constants are
// the ones defined here. A name added here must also be known to Scanner::name, or it is taken for
// a parameter or refused.
class FormulaParser final : public mu::ParserBase {
public:
    FormulaParser()
    {
        AddValIdent(ReadNumber);
        // The character sets come first, because muParser checks each function, constant and
        // operator against them when it is defined.
        InitCharSets();
        InitFun();
        InitConst();
        InitOprt();
    }

protected:
    void InitCharSets() override
    {
        DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        DefineOprtChars("+-*^/");
        DefineInfixOprtChars("+-");
    }
    void InitFun() override
    {
        for (const FormulaFunction& f : Functions)
            DefineFun(f.name, f.function);
    }
    void InitConst() override
    {
        DefineConst("pi", std::numbers::pi);
        // Only the lower-case e is this constant. The scan leaves an E as it stands, and it
        // becomes a parameter.
        DefineConst("e", std::numbers::e);
    }
    void InitOprt() override
    {
        DefineInfixOprt("-", Negate);
        DefineInfixOprt("+", Same);
    }
};

// Names in natural order: runs of digits compare by their value, so b2 < b10.
bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype iEnd = i, jEnd = j;
            while (iEnd < a.size() && a[iEnd].isDigit())
                ++iEnd;
            while (jEnd < b.size() && b[jEnd].isDigit())
                ++jEnd;
            const QString da = a.mid(i, iEnd - i), db = b.mid(j, jEnd - j);
            // Counts the leading zeros of each run. The digits are compared as text and never
            // converted, so a run of any length cannot overflow.
            const qsizetype za =
                da.size() - QString(da).remove(QRegularExpression(QStringLiteral("^0+"))).size();
            const qsizetype zb =
                db.size() - QString(db).remove(QRegularExpression(QStringLiteral("^0+"))).size();
            const qsizetype la = da.size() - za, lb = db.size() - zb;
            // Without leading zeros the longer run is the larger number: in b2 and b10 the lengths
            // are 1 and 2. Runs of equal length compare digit by digit.
            if (la != lb)
                return la < lb;
            const int order = da.mid(za).compare(db.mid(zb));
            if (order != 0)
                return order < 0;
            // Equal values are told apart by their zeros, fewer first, so b7 comes before b007 and
            // two different names do not count as equal.
            if (za != zb)
                return za < zb;
            i = iEnd;
            j = jEnd;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // Here one name has run out or both have. The one with nothing left comes first, so b stands
    // before b1.
    return a.size() - i < b.size() - j;
}

// What the scan finds before muParser sees the text: the names, the errors muParser would
// word poorly, and the text rewritten into muParser's notation with every position kept
// ("**" → "^ ", brackets → parentheses, D exponents → e, X → x, function names and pi in
// lower case, a leading "y =" blanked).
struct Scan {
    // As long as the text the user typed, so a position muParser reports is also a position in
    // that text.
    std::string expression;
    FormulaNames names;
    QStringList xNames; // the names the expression uses for x1…xk
    std::optional<FormulaError> error;
};

// A message whose %1 is the position counted from 1; further arguments follow it.
QString At(const char* text, int position)
{
    return QCoreApplication::translate("Formula", text).arg(position + 1);
}

// Walks once through the text and stops at the first error. m_text keeps what was typed, for
// messages and for telling brackets apart, while m_scan.expression is rewritten in place;
// m_position is an index into both. One Scanner serves one run.
class Scanner {
public:
    Scanner(const QString& text, int xColumns) : m_text(text), m_xColumns(xColumns) {}

    Scan run()
    {
        // Latin-1 has one byte per character, which keeps the positions equal. Characters it lacks
        // are lost here, so step looks at m_text to refuse them.
        m_scan.expression = m_text.toLatin1().toStdString();
        // Has to come before the loop, which would take y for a parameter and refuse the "=".
        blankLeadingY();
        while (!m_scan.error && m_position < static_cast<int>(m_scan.expression.size()))
            step();
        // The last bracket left open is the one reported: for "sin((x" it is the second, character
        // 5.
        if (!m_scan.error && !m_open.empty())
            fail(m_open.back(), At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符的左括号没有对应的右括号。"),
                                   m_open.back()));
        // This order is also the order of the values evaluate expects, since define binds the
        // parameters one after another. Changing it changes which value belongs to which name.
        std::sort(m_scan.names.parameters.begin(), m_scan.names.parameters.end(), NaturalLess);
        if (!m_scan.error && m_scan.names.parameters.isEmpty())
            m_scan.error =
                FormulaError{0, QCoreApplication::translate("Formula", "公式中没有要拟合的参数。")};
        return m_scan;
    }

private:
    char at(int i) const
    {
        // Beyond the end this gives a zero character, so the callers can look ahead without
        // checking the length.
        return i < static_cast<int>(m_scan.expression.size()) ? m_scan.expression[i] : '\0';
    }
    const char* here() const { return m_scan.expression.c_str() + m_position; }
    void fail(int position, const QString& text) { m_scan.error = FormulaError{position, text}; }

    void blankLeadingY()
    {
        // The look-ahead keeps "y ==" from matching. In "y = a*x" the first three characters
        // become blanks and a keeps its position.
        static const QRegularExpression leadingY(QStringLiteral("^\\s*[yY]\\s*=(?!=)"));
        const QRegularExpressionMatch match = leadingY.match(m_text);
        if (match.hasMatch())
            for (int i = 0; i < match.capturedLength(); ++i)
                m_scan.expression[i] = ' ';
    }

    void step()
    {
        const QChar original = m_text.at(m_position);
        // Tested on the original character, before the Latin-1 copy is used, so that the message
        // can show what was typed.
        if (original.unicode() > 0x7E) {
            fail(m_position, At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符“%2”不能识别。"), m_position)
                                 .arg(QString(original)));
            return;
        }
        const char c = at(m_position);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // Tabs and line breaks become plain blanks, one for one, so muParser meets a single
            // kind of white space.
            m_scan.expression[m_position] = ' ';
            ++m_position;
        } else if (IsDigit(c) || (c == '.' && IsDigit(at(m_position + 1)))) {
            number(DecimalNumberLength(here()));
        } else if (c == '&') {
            const int length = RadixNumberLength(here());
            if (length == 0)
                fail(m_position,
                     At(QT_TRANSLATE_NOOP(
                            "Formula", "公式第 %1 个字符的“&”后应是 H 和十六进制数字，或 O 和八进制数字。"),
                        m_position));
            else
                number(length);
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            name();
        } else {
            symbol(c);
        }
    }

    void number(int length)
    {
        // The range has to be checked here, because ReadNumber has no way to report it and would
        // put 0 in place of the number.
        if (!NumberValue(here(), length)) {
            fail(m_position,
                 At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符起的数“%2”超出了数的范围。"), m_position)
                     .arg(QString::fromLatin1(here(), length)));
            return;
        }
        for (int i = m_position; i < m_position + length; ++i)
            if (m_scan.expression[i] == 'D' || m_scan.expression[i] == 'd')
                m_scan.expression[i] = 'e';
        m_position += length;
    }

    void name()
    {
        const int start = m_position;
        while (std::isalnum(static_cast<unsigned char>(at(m_position))) || at(m_position) == '_')
            ++m_position;
        // Taken from m_text with its case, since parameters are case-sensitive: a and A are two
        // parameters.
        const QString name = m_text.mid(start, m_position - start);
        const QString lower = name.toLower();
        // Looks past blanks without moving m_position, so "sin (x)" is a call as well. A "["
        // counts too, as it has not been rewritten yet at this point.
        int next = m_position;
        while (at(next) == ' ' || at(next) == '\t' || at(next) == '\n' || at(next) == '\r')
            ++next;
        const bool called = at(next) == '(' || at(next) == '[';
        // Functions are tested first, so no parameter can bear a function's name. Any other name
        // before a bracket is an error: "a(x+1)" is not read as a product.
        if (IsFunctionName(lower)) {
            if (!called)
                fail(start,
                     At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符起的函数“%2”后面缺少括号。"), start)
                         .arg(name));
            rewrite(start, lower);
        } else if (called) {
            fail(start, At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符起的“%2”不是可用的函数。"), start)
                            .arg(name));
        } else if (lower == u"pi") {
            rewrite(start, lower);
        } else if (name == u"e") {
        } else if (const std::optional<int> x = XIndex(name)) {
            variable(start, name, *x);
        } else if (!m_scan.names.parameters.contains(name)) {
            // Each parameter is listed once, however often it occurs.
            m_scan.names.parameters.append(name);
        }
    }

    // x and X are the first X value; xk and Xk (k without a leading zero) the k-th.
    static std::optional<int> XIndex(const QString& name)
    {
        // Allows x1 to x999. Names such as x0, x01 and x1000 do not match and are taken as
        // parameters.
        static const QRegularExpression pattern(QStringLiteral("^[xX]([1-9][0-9]{0,2})?$"));
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            return std::nullopt;
        return match.capturedLength(1) == 0 ? 1 : match.captured(1).toInt();
    }

    void variable(int start, const QString& name, int index)
    {
        // A bare x would be ambiguous with several X columns, so it is accepted only when there is
        // one.
        if (name.size() == 1 && m_xColumns > 1) {
            fail(start,
                 At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符的“%2”：选了 %3 个 X 列，请写 x1…x%3。"),
                    start)
                     .arg(name)
                     .arg(m_xColumns));
            return;
        }
        if (index > m_xColumns) {
            fail(start,
                 At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符起的“%2”没有对应的 X 列（选了 %3 列）。"),
                    start)
                     .arg(name)
                     .arg(m_xColumns));
            return;
        }
        const QString lower = name.toLower();
        rewrite(start, lower);
        // The highest index counts, not the number of names used: "a*x3" gives 3, and evaluate
        // then reads three X values. The unused places in xNames stay empty, and define skips
        // them.
        m_scan.names.xCount = std::max(m_scan.names.xCount, index);
        if (m_scan.xNames.size() < index)
            m_scan.xNames.resize(index);
        // The first spelling of a column is kept, and the other one is refused. X and x do not
        // clash, as both are in lower case by now.
        if (m_scan.xNames[index - 1].isEmpty())
            m_scan.xNames[index - 1] = lower;
        else if (m_scan.xNames[index - 1] != lower)
            fail(start, At(QT_TRANSLATE_NOOP("Formula",
                                             "公式第 %1 个字符的“%2”：x 和 x1 是同一列，请只用一种写法。"),
                           start)
                            .arg(name));
    }

    void rewrite(int start, const QString& replacement)
    {
        // Overwrites as many characters as it inserts, so the replacement must be as long as the
        // name for later positions to hold.
        const std::string bytes = replacement.toStdString();
        m_scan.expression.replace(static_cast<std::size_t>(start), bytes.size(), bytes);
    }

    void symbol(char c)
    {
        switch (c) {
        case '*':
            if (at(m_position + 1) == '*') {
                // The second star becomes a blank instead of being removed, which keeps the
                // length.
                m_scan.expression[m_position] = '^';
                m_scan.expression[m_position + 1] = ' ';
                m_position += 2;
                return;
            }
            break;
        case '+':
        case '-':
        case '/':
        case '^':
        case ',':
            break;
        case '(':
        case '[':
            // Remembers where the bracket stands, both for matching its partner and for the
            // message if it is never closed.
            m_open.push_back(m_position);
            m_scan.expression[m_position] = '(';
            break;
        case ')':
        case ']': {
            const char opening = c == ')' ? '(' : '[';
            // The expression holds "(" for both kinds by now, so only m_text can tell that "(a]"
            // does not match.
            if (m_open.empty() || at(m_open.back()) != '(' ||
                m_text.at(m_open.back()) != QLatin1Char(opening)) {
                fail(m_position,
                     At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符的右括号没有对应的左括号。"),
                        m_position));
                return;
            }
            m_open.pop_back();
            m_scan.expression[m_position] = ')';
            break;
        }
        default:
            fail(m_position, At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符“%2”不能识别。"), m_position)
                                 .arg(QString(QLatin1Char(c))));
            return;
        }
        // Reached by the cases that leave the switch with break; "**" has already moved on by two,
        // and errors stay where they are.
        ++m_position;
    }

    // Only a reference, so the text must outlive the Scanner.
    const QString& m_text;
    const int m_xColumns;
    Scan m_scan;
    int m_position = 0;
    std::vector<int> m_open; // positions of the brackets not closed yet
};

// Words muParser's error codes for the user. position is passed in because the caller has already
// brought it into the text's range; codes without a wording of their own share the general
// message.
QString ParserErrorText(const mu::ParserError& error, int position)
{
    const QString token = QString::fromStdString(error.GetToken());
    switch (error.GetCode()) {
    case mu::ecUNEXPECTED_EOF:
        return At(QT_TRANSLATE_NOOP("Formula", "公式在第 %1 个字符处不完整。"), position);
    case mu::ecUNEXPECTED_OPERATOR:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处不应有运算符“%2”。"), position).arg(token);
    case mu::ecUNEXPECTED_ARG_SEP:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处不应有逗号。"), position);
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处缺少运算符。"), position);
    case mu::ecUNEXPECTED_PARENS:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处不应有括号。"), position);
    case mu::ecMISSING_PARENS:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处缺少右括号。"), position);
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处：函数“%2”只取一个参数。"), position)
            .arg(token);
    default:
        return At(QT_TRANSLATE_NOOP("Formula", "公式第 %1 个字符处有错误。"), position);
    }
}

} // namespace

// The parser holds the addresses of the elements of x and parameters and reads the values from
// there. After define these vectors must not be resized, and an Engine must not be copied member
// by member.
struct CompiledFormula::Engine {
    FormulaParser parser;
    std::string expression;
    QStringList xNames;
    std::vector<double> x;
    std::vector<double> parameters;

    void define(const FormulaNames& names)
    {
        // Both vectors get their final size before any address is handed to the parser.
        x.assign(static_cast<std::size_t>(names.xCount), 0.0);
        parameters.assign(static_cast<std::size_t>(names.parameters.size()), 0.0);
        for (int k = 0; k < xNames.size(); ++k)
            if (!xNames[k].isEmpty())
                parser.DefineVar(xNames[k].toStdString(), &x[static_cast<std::size_t>(k)]);
        for (int j = 0; j < names.parameters.size(); ++j)
            parser.DefineVar(names.parameters[j].toStdString(), &parameters[static_cast<std::size_t>(j)]);
        // Only stores the text; muParser parses it at the first Eval.
        parser.SetExpr(expression);
    }
};

CompiledFormula::CompiledFormula(QString text, FormulaNames names, std::unique_ptr<Engine> engine)
    : m_text(std::move(text)), m_names(std::move(names)), m_engine(std::move(engine))
{
}

// Defined here, where Engine is complete, because destroying the unique_ptr needs the whole type.
CompiledFormula::~CompiledFormula() = default;

double CompiledFormula::evaluate(const double* x, const double* parameters)
{
    // Reads xCount values from x and one per parameter, in the order of the names. They are
    // written into the engine the parser reads from, so calls on one object must not overlap; a
    // clone has an engine of its own.
    std::copy(x, x + m_engine->x.size(), m_engine->x.begin());
    std::copy(parameters, parameters + m_engine->parameters.size(), m_engine->parameters.begin());
    try {
        return m_engine->parser.Eval();
    } catch (const mu::ParserError&) {
        return std::numeric_limits<double>::quiet_NaN(); // parsed once already: not expected
    }
}

std::unique_ptr<CompiledFormula> CompiledFormula::clone() const
{
    // The parser is set up anew instead of being copied, since a copy would go on reading the
    // variables of this engine.
    auto engine = std::make_unique<Engine>();
    engine->expression = m_engine->expression;
    engine->xNames = m_engine->xNames;
    engine->define(m_names);
    return std::unique_ptr<CompiledFormula>(new CompiledFormula(m_text, m_names, std::move(engine)));
}

FormulaParse ParseFormula(const QString& text, int xColumns)
{
    FormulaParse parse;
    if (text.trimmed().isEmpty()) {
        parse.error = FormulaError{0, QCoreApplication::translate("Formula", "公式是空的。")};
        return parse;
    }
    if (text.size() > MaxFormulaLength) {
        // The position given is that of the first character too many.
        parse.error = FormulaError{
            MaxFormulaLength,
            QCoreApplication::translate("Formula", "公式太长：最多 %1 个字符。").arg(MaxFormulaLength)};
        return parse;
    }
    // At least one column is assumed, so x can be used in a formula even when xColumns is 0 or
    // less.
    Scan scan = Scanner(text, std::max(xColumns, 1)).run();
    if (scan.error) {
        parse.error = scan.error;
        return parse;
    }
    auto engine = std::make_unique<CompiledFormula::Engine>();
    engine->expression = scan.expression;
    engine->xNames = scan.xNames;
    try {
        engine->define(scan.names);
        // The variables are all 0 at this point and the result is dropped; only a thrown error
        // counts.
        engine->parser.Eval(); // parses the whole text: errors show now, not in a fit
    } catch (const mu::ParserError& error) {
        // Kept between 0 and the length of the text, so that the error points into the text or
        // just behind its end.
        const int position = std::clamp(error.GetPos(), 0, static_cast<int>(text.size()));
        parse.error = FormulaError{position, ParserErrorText(error, position)};
        return parse;
    }
    // Set only when everything has succeeded; on the earlier returns the formula stays unset and
    // error tells why.
    parse.formula.reset(new CompiledFormula(text, std::move(scan.names), std::move(engine)));
    return parse;
}

} // namespace tabulix
