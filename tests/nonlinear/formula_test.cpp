// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tabulix {
namespace {

// The value of text at x = 2 with every parameter 3.
double ValueAtTwo(const QString& text)
{
    const FormulaParse parse = ParseFormula(text, 1);
    // ASSERT_TRUE cannot stand in a function that returns a double. A failed parse is therefore
    // recorded here and then gives NaN, which also fails the callers' comparisons with a number.
    EXPECT_TRUE(parse.formula) << text.toStdString() << ": "
                               << (parse.error ? parse.error->text.toStdString() : "");
    if (!parse.formula)
        return std::nan("");
    // One 3.0 for each name the parser found, so a case may use a alone or a and b: "a + b*x"
    // gives 3 + 3·2 = 9.
    const std::vector<double> parameters(static_cast<std::size_t>(parse.formula->names().parameters.size()),
                                         3.0);
    const double x = 2.0;
    return parse.formula->evaluate(&x, parameters.data());
}

// The expected value holds for x = 2 and a = 3: "a*[x-(1+[x])]" is 3·(2 − 3) = −3, and "a*2.5d-1"
// is 3·0.25 = 0.75.
struct ValueCase {
    const char* text;
    double expected;
};

// Ordinary notation: each case holds a (= 3) so that it has a parameter; x = 2.
// clang-format off
const ValueCase ValueCases[] = {
    {"a*2^3^2",              3 * 512.0},              // power from right to left
    {"a*-x^2",               3 * -4.0},               // −x² is −(x²)
    {"-x^2+a",               -1.0},
    {"a*x**3",               24.0},                   // ** is ^
    {"a*2**-1",              1.5},
    {"[a+x]*2",              10.0},                   // brackets group as parentheses
    {"a*[x-(1+[x])]",        -3.0},
    {"y = a*x",              6.0},                    // a leading y = is allowed
    {"Y=a*X",                6.0},                    // X is x
    {"a*1E1",                30.0},                   // the program's number forms
    {"a*1D1",                30.0},
    {"a*2.5d-1",             0.75},
    {"a*.5",                 1.5},
    {"a*5.",                 15.0},
    {"a+&H1F",               34.0},
    {"a+&O17",               18.0},
    {"a*pi",                 3 * std::numbers::pi},
    {"a*PI",                 3 * std::numbers::pi},
    {"a*e",                  3 * std::numbers::e},
    {"a*exp(1)",             3 * std::numbers::e},
    {"ln(e)*a",              3.0},
    {"log(e^2)*a",           6.0},                    // log is the natural logarithm
    {"log10(1000)*a",        9.0},
    {"lg(100)*a",            6.0},
    {"sqrt(x*8)*a",          12.0},
    {"abs(-x)*a",            6.0},
    {"EXP(0)*a",             3.0},                    // function names in any case
    {"Sin(pi/2)*a",          3.0},
    {"4*atan(1)+a",          std::numbers::pi + 3},
    {"4*arctan(1)+a",        std::numbers::pi + 3},   // arctan-style aliases
    {"2*arcsin(1)+a",        std::numbers::pi + 3},
    {"arccos(-1)+a",         std::numbers::pi + 3},
    {"cosh(0)+sinh(0)+tanh(0)+a", 4.0},
    {"arsinh(0)+asinh(0)+a", 3.0},
    {"cos(pi)+a",            2.0},                    // radians
    {"sind(30)*2+a",         4.0},                    // degrees
    {"cosd(60)*2+a",         4.0},
    {"tand(45)+a",           4.0},
    {"a + b*x",              9.0},
};
// clang-format on

TEST(Formula, EvaluatesOrdinaryNotation)
{
    for (const ValueCase& c : ValueCases) {
        SCOPED_TRACE(c.text);
        // The tolerance is relative for large values and absolute near zero: 3·512 = 1536 may be
        // off by about 1.5e-11, an expected 0 by 1e-14.
        EXPECT_NEAR(ValueAtTwo(QString::fromUtf8(c.text)), c.expected, 1e-14 * (1 + std::fabs(c.expected)));
    }
}

TEST(Formula, DegreeFunctionsGiveExactZerosAndNoFiniteTangentAt90)
{
    // Equality is exact here. Going through radians alone would fail it, since std::cos of the
    // double nearest π/2 is about 6e-17 and not 0.
    EXPECT_EQ(ValueAtTwo(QStringLiteral("cosd(90)*a")), 0.0);
    EXPECT_EQ(ValueAtTwo(QStringLiteral("sind(180)*a")), 0.0);
    EXPECT_EQ(ValueAtTwo(QStringLiteral("sind(-720)*a")), 0.0);
    EXPECT_EQ(ValueAtTwo(QStringLiteral("cosd(270)*a")), 0.0);
    EXPECT_EQ(ValueAtTwo(QStringLiteral("sind(450)*a")), 3.0);
    EXPECT_FALSE(std::isfinite(ValueAtTwo(QStringLiteral("tand(90)*a"))));
}

TEST(Formula, DomainErrorsGiveValuesThatAreNotFinite)
{
    // At x = 2 these are ln 0, 3/0, √−2, e^2000 and asin 2: infinities, an overflow and NaN. The
    // formulas themselves must still parse, since ValueAtTwo records a failure otherwise.
    for (const char* text : {"a*ln(x-2)", "a/(x-2)", "a*sqrt(-x)", "a*exp(1000*x)", "a*asin(x)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(std::isfinite(ValueAtTwo(QString::fromLatin1(text))));
    }
}

TEST(Formula, FindsParametersByNameInNaturalOrder)
{
    // On a failed parse the lambda returns empty names, so the comparisons below fail instead of
    // dereferencing a null formula.
    const auto names = [](const char* text, int columns = 1) {
        const FormulaParse parse = ParseFormula(QString::fromLatin1(text), columns);
        EXPECT_TRUE(parse.formula) << text;
        return parse.formula ? parse.formula->names() : FormulaNames{};
    };
    // The order matters because evaluate takes the parameters by position: here index 0 is a, 1 is
    // c and 2 is k, although k comes before c in the text.
    EXPECT_EQ(names("a*exp(-k*x)+c").parameters, (QStringList{"a", "c", "k"}));
    // Digits compare as numbers. A plain string sort would put b10 between b1 and b2.
    EXPECT_EQ(names("b10*x+b2+b1*b2").parameters, (QStringList{"b1", "b2", "b10"}));
    EXPECT_EQ(names("Vmax*x/(Km+x)").parameters, (QStringList{"Km", "Vmax"}));
    EXPECT_EQ(names("a2+(a1-a2)/(1+exp((x-x0)/dx))").parameters, (QStringList{"a1", "a2", "dx", "x0"}));
    EXPECT_EQ(names("a*x").xCount, 1);
    // The count is 3 although only two columns appear, so a formula may leave out x2.
    EXPECT_EQ(names("a*x1+b*x3", 3).xCount, 3);
    EXPECT_EQ(names("a*x2", 2).xCount, 2);
}

TEST(Formula, ReadsSeveralXColumns)
{
    const FormulaParse parse = ParseFormula(QStringLiteral("b1 - b2*x1*exp(-b3*x2)"), 2);
    ASSERT_TRUE(parse.formula);
    // x1 = 2, x2 = 0.5 and b1, b2, b3 = 1, 3, 4 give 1 − 3·2·e^(−4·0.5) = 1 − 6·e^−2, about 0.188.
    const double x[] = {2.0, 0.5};
    const double b[] = {1.0, 3.0, 4.0};
    EXPECT_DOUBLE_EQ(parse.formula->evaluate(x, b), 1.0 - 3.0 * 2.0 * std::exp(-2.0));
    // A copy evaluates alone: the original keeps its own values.
    const std::unique_ptr<CompiledFormula> copy = parse.formula->clone();
    const double other[] = {0.0, 0.0};
    EXPECT_DOUBLE_EQ(copy->evaluate(other, b), 1.0 - 0.0);
    EXPECT_DOUBLE_EQ(parse.formula->evaluate(x, b), 1.0 - 3.0 * 2.0 * std::exp(-2.0));
}

// For brackets the position is that of the one without a partner: "a*(x+1" gives 2, the bracket
// left open, and "a*[x+1)" gives 6, the closing one of the wrong kind. "a*x+" gives 4, one past
// its last character.
struct ErrorCase {
    const char* text;
    int columns;
    int position; // 0-based; the message names position + 1
    const char* fragment;
};

// clang-format off
const ErrorCase ErrorCases[] = {
    {"",                 1, 0,  "公式是空的"},
    {"   ",              1, 0,  "公式是空的"},
    {"2*x+1",            1, 0,  "没有要拟合的参数"},
    {"a*epx(x)",         1, 2,  "“epx”不是可用的函数"},
    {"a*sin x",          1, 2,  "“sin”后面缺少括号"},
    {"a*(x+1",           1, 2,  "左括号没有对应的右括号"},
    {"a*x)+1",           1, 3,  "右括号没有对应的左括号"},
    {"a*[x+1)",          1, 6,  "右括号没有对应的左括号"},
    {"a*x+1E999",        1, 4,  "“1E999”超出了数的范围"},
    {"a*x+&Q1",          1, 4,  "“&”后应是 H"},
    {"a*x3",             2, 2,  "“x3”没有对应的 X 列（选了 2 列）"},
    {"a*x",              2, 2,  "请写 x1…x2"},
    {"a*x+b*X1",         1, 6,  "x 和 x1 是同一列"},
    {"a*x; b",           1, 3,  "“;”不能识别"},
    {"a*x==1",           1, 3,  "“=”不能识别"},
    {"a?x:1",            1, 1,  "“?”不能识别"},
    {"a*（x）",          1, 2,  "“（”不能识别"},
    {"a*x+",             1, 4,  "不完整"},
    {"a x",              1, 2,  "缺少运算符"},
    {"a*sin(x,1)",       1, 9,  "只取一个参数"},
    {"a*x*/2",           1, 4,  "不应有运算符"},
    {"a*()",             1, 3,  "不应有括号"},
};
// clang-format on

TEST(Formula, AParseErrorNamesItsPosition)
{
    for (const ErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.text);
        const FormulaParse parse = ParseFormula(QString::fromUtf8(c.text), c.columns);
        EXPECT_FALSE(parse.formula);
        ASSERT_TRUE(parse.error);
        EXPECT_EQ(parse.error->position, c.position);
        EXPECT_TRUE(parse.error->text.contains(QString::fromUtf8(c.fragment)))
            << parse.error->text.toStdString();
        // Position 0 belongs in this table to faults of the whole formula, an empty text or no
        // parameter, whose message is not required to name a character.
        if (c.position > 0) {
            EXPECT_TRUE(parse.error->text.contains(QStringLiteral("第 %1 个字符").arg(c.position + 1)))
                << parse.error->text.toStdString();
        }
    }
}

TEST(Formula, RefusesATextLongerThanItsLimit)
{
    // The text is two characters over the limit, and the message has to quote the limit, which
    // sets this refusal apart from other parse errors.
    const FormulaParse parse = ParseFormula(QStringLiteral("a+") + QString(MaxFormulaLength, u'1'), 1);
    ASSERT_TRUE(parse.error);
    EXPECT_TRUE(parse.error->text.contains(QString::number(MaxFormulaLength)));
}

} // namespace
} // namespace tabulix
