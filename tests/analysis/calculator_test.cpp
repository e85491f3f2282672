// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/calculator.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using F = CalculatorFunction;

// The blanks at both ends belong to the text: the tests compare whole strings, so a trimmed copy
// would no longer match.
const QString errorText = QStringLiteral(" Error !  数值计算中出现溢出。 ");

// Plays one complete use of the window: a fresh state, the typed text, the live readout, then the
// button. Building the state anew for each call keeps a result of one table row from leaking into
// the next.
QString Press(F function, const QString& typed)
{
    CalculatorState state = InitialCalculatorState();
    state.text1 = typed;
    // Fills text2 with the plain reading of the input first, as in the window. For input "30" it
    // holds "30" at this point, so the "0.5" returned for Sin can only come from the press.
    ShowCalculatorInput(state);
    PressCalculatorButton(state, function);
    return state.text2;
}

// The expected values are strings because the display format is tested together with the
// arithmetic. At most 15 significant digits appear: 45.0000000000002 has two before the point and
// thirteen after it.
TEST(Calculator, ShowsTheValueOfEachFunction)
{
    // The last digits of ArcCot, ArcSec and lg come from the window's 15-digit constants
    // for the right angle and ln 10.
    const struct {
        F function;
        const char* typed;
        const char* shown;
    } cases[] = {
        {F::Sin, "30", "0.5"},
        {F::Cos, "60", "0.5"},
        {F::Tan, "45", "1"},
        {F::Cot, "45", "1"},
        {F::ArcSin, "0.5", "30"},
        {F::ArcTan, "1", "45"},
        {F::ArcCos, "-0.5", "-60"},
        {F::ArcCos, "0.5", "60"},
        {F::ArcCot, "1", "45.0000000000002"},
        {F::ArcCot, "0", "90.0000000000002"},
        {F::ArcSec, "2", "60.0000000000002"},
        {F::ArcSec, "-2", "120"},
        {F::ArcCsc, "2", "30"},
        {F::Sec, "60", "2"},
        {F::Csc, "30", "2"},
        {F::Sinh, "0", "0"},
        {F::Cosh, "0", "1"},
        {F::Ln, "1", "0"},
        {F::Lg, "1000", "2.99999999999999"},
        {F::Lg, "100", "2"},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the typed number and the button caption identify the failing
        // one.
        SCOPED_TRACE(std::string(c.typed) + " " + CalculatorButtonFor(c.function).caption.toStdString());
        EXPECT_EQ(Press(c.function, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
    }
}

// The ends of the input ranges count as faults too, such as 1 and -1 for ArcSin or 0 for ArcCos.
// Sinh and Cosh fail at 710 because e^710 is about 2.2E+308, above the largest double of about
// 1.8E+308, although half of it would still fit.
TEST(Calculator, FaultsShowTheErrorText)
{
    const struct {
        F function;
        const char* typed;
    } cases[] = {
        {F::ArcSin, "1"},      {F::ArcSin, "-1"}, {F::ArcSin, "2"},  {F::ArcCos, "0"}, {F::ArcSec, "1"},
        {F::ArcSec, "0.5"},    {F::ArcSec, "0"},  {F::ArcSec, "-1"}, {F::ArcCsc, "1"}, {F::ArcCsc, "0"},
        {F::ArcCsc, "-0.3"},   {F::Cot, "0"},     {F::Csc, "0"},     {F::Ln, "0"},     {F::Ln, "-1"},
        {F::Lg, "0"},          {F::Lg, "-5"},     {F::Sinh, "710"},  {F::Cosh, "710"}, {F::Cosh, "-710"},
        {F::ArcSec, "1E+200"}, // x·x overflows
        {F::Sin, "1E+999"},    // the typed number does not fit a double
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + CalculatorButtonFor(c.function).caption.toStdString());
        EXPECT_EQ(Press(c.function, QString::fromLatin1(c.typed)), errorText);
    }
}

// No double equals a quarter turn in radians exactly, so the cosine of 90 degrees comes out as a
// tiny number instead of 0, and the tangent as a huge finite one instead of a division by zero.
TEST(Calculator, RightAngleInDegreesIsNotExactlyTheRightAngle)
{
    // Calls the evaluation directly to check the number itself, before it is turned into text.
    const auto cosine = EvaluateCalculatorFunction(F::Cos, 90);
    // An empty result means a fault, and reading through an empty optional is undefined, so the
    // test has to stop here in that case.
    ASSERT_TRUE(cosine.has_value());
    EXPECT_NE(*cosine, 0.0);
    EXPECT_LT(std::abs(*cosine), 1E-15);
    EXPECT_TRUE(Press(F::Cos, QStringLiteral("90")).contains(QLatin1Char('E')));

    const auto tangent = EvaluateCalculatorFunction(F::Tan, 90);
    ASSERT_TRUE(tangent.has_value());
    // Fits the bound on the cosine: a sine of 1 divided by something below 1E-15 gives more than
    // 1E+15.
    EXPECT_GT(std::abs(*tangent), 1E+15);
    EXPECT_NE(Press(F::Tan, QStringLiteral("90")), errorText);
}

// The note label depends on whether the press had to rewrite the input. "3e1" becomes "30", and
// the label then shows the reading of the new text in place of the explanation of Sin.
TEST(Calculator, ButtonRewritesTheInputAndShowsItsReading)
{
    CalculatorState state = InitialCalculatorState();
    state.text1 = QStringLiteral("3e1");
    ShowCalculatorInput(state);
    PressCalculatorButton(state, F::Sin);
    EXPECT_EQ(state.text1, QStringLiteral("30"));
    EXPECT_EQ(state.text2, QStringLiteral("0.5"));
    EXPECT_EQ(state.labelBeiZhu, QStringLiteral("Cdec(x) = 30"));
    EXPECT_EQ(state.labelWs, QStringLiteral("0"));

    // Same state and same value, but the text is already in its normal form. Nothing is rewritten
    // this time, so the explanation of the function stays in the label.
    state.text1 = QStringLiteral("30");
    ShowCalculatorInput(state);
    PressCalculatorButton(state, F::Sin);
    EXPECT_EQ(state.labelBeiZhu, QStringLiteral("Sin(X) 正弦函数：直角的对边比斜边，输出值从-1至+1"));
}

// Lg differs from Sin here: "1e2" is calculated as 100 but stays in the box as typed, and without
// a rewrite the label keeps the explanation.
TEST(Calculator, LgLeavesTheInputAsTyped)
{
    CalculatorState state = InitialCalculatorState();
    state.text1 = QStringLiteral("1e2");
    ShowCalculatorInput(state);
    PressCalculatorButton(state, F::Lg);
    EXPECT_EQ(state.text1, QStringLiteral("1e2"));
    EXPECT_EQ(state.text2, QStringLiteral("2"));
    EXPECT_EQ(state.labelBeiZhu, QStringLiteral("Lg(X) 求以10为底的对数，X应大于0 "));
}

TEST(Calculator, InputBeyondTheDoubleRangeFailsBeforeTheRewrite)
{
    CalculatorState state = InitialCalculatorState();
    state.text1 = QStringLiteral("1E999");
    // Pressed without a readout beforehand, so the error text and the explanation checked below
    // are the work of the button alone. The input must stay untouched, since there is no value to
    // rewrite it with.
    PressCalculatorButton(state, F::Cos);
    EXPECT_EQ(state.text1, QStringLiteral("1E999"));
    EXPECT_EQ(state.text2, errorText);
    EXPECT_EQ(state.labelBeiZhu, QStringLiteral("Cos(X) 余弦函数：直角的下边比斜边，输出值从-1至+1"));
}

// labelWs counts the decimals of the written-out number, not of the typed text: "1.5E-05" is
// 0.000015 and has 6. Text without a number reads as 0, and so does "1E999" here, whereas a
// function button answers that input with the error text.
TEST(CalculatorInput, ShowsValueDecimalsAndExactDecimal)
{
    const struct {
        const char* typed;
        const char* text2;
        const char* labelWs;
        const char* labelBeiZhu;
    } cases[] = {
        {"abc", "0", "0", "Cdec(x) = 0"},
        {"0.125", "0.125", "3", "Cdec(x) = 0.125"},
        {"0.1", "0.1", "1", "Cdec(x) = 0.1"},
        {"1e-5", "1E-05", "5", "Cdec(x) = 0.00001"},
        {"1.5E-05", "1.5E-05", "6", "Cdec(x) = 0.000015"},
        {"-2.5", "-2.5", "1", "Cdec(x) = -2.5"},
        {"1200", "1200", "0", "Cdec(x) = 1200"},
        {"1E999", "0", "0", "Cdec(x) = 0"},
        // beyond the exact-decimal range: the error text, and the plain value stays shown
        {"1e30", " Error !  数值计算中出现溢出。 ", "0", "1E+30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CalculatorState state = InitialCalculatorState();
        state.text1 = QString::fromLatin1(c.typed);
        ShowCalculatorInput(state);
        // The error row holds Chinese characters in this column, so it has to be read as UTF-8;
        // the other two columns are plain ASCII.
        EXPECT_EQ(state.text2, QString::fromUtf8(c.text2));
        EXPECT_EQ(state.labelWs, QString::fromLatin1(c.labelWs));
        EXPECT_EQ(state.labelBeiZhu, QString::fromLatin1(c.labelBeiZhu));
    }
}

TEST(CalculatorTexts, MatchTheWindow)
{
    const struct {
        F function;
        const char16_t* control;
        const char16_t* caption;
        const char16_t* tooltip;
        const char16_t* explanation;
        const char* keyword;
    } buttons[] = {
        {F::Sin, u"Command5", u"Sin(x)", u"正弦函数", u"Sin(X) 正弦函数：直角的对边比斜边，输出值从-1至+1",
         "sin"},
        {F::Cos, u"Command6", u"Cos(x)", u"余弦函数", u"Cos(X) 余弦函数：直角的下边比斜边，输出值从-1至+1",
         "cos"},
        {F::Tan, u"Command7", u"Tan(x)", u"正切函数", u"Tan(X) 正切函数：直角的对边比下边", "tan"},
        {F::Cot, u"Command8", u"Cot(x)", u"余切函数", u"Cot(X) 余切函数：直角的下边比对边", "cot"},
        {F::ArcSin, u"Command1", u"ArcSin(x)", u"反正弦函数",
         u"ArcSin(X) 反正弦函数，输入值从 -1 至 +1，输出角度值", "arcsin"},
        {F::ArcCos, u"Command2", u"ArcCos(x)", u"反余弦函数",
         u"ArcCos(X) 反余弦函数，输入值从 -1 至 +1，输出角度值", "arccos"},
        {F::ArcTan, u"Command3", u"ArcTan(x)", u"反正切函数", u"ArcTan(X) 反正切函数，输出角度值", "arctan"},
        {F::ArcCot, u"Command4", u"ArcCot(x)", u"反余切函数", u"ArcCot(X) 反余切函数，输出角度值", "arccot"},
        {F::Sec, u"Command16", u"Sec(x)", u"正割", u"正割： Sec(x)= 1 / cos(x)  余弦的倒数", "sec"},
        {F::Csc, u"Command15", u"Csc(x)", u"余割", u"余割： Csc(x) = 1 / sin(x)  正弦的倒数", "csc"},
        {F::ArcSec, u"Command14", u"ArcSec(x)", u"反正割", u"反正割： ArcSec(x)  为正割的反函数", "arcsec"},
        {F::ArcCsc, u"Command13", u"ArcCsc(x)", u"反余割", u"反余割： ArcCsc(x)   为余割的反函数", "arccsc"},
        {F::Sinh, u"Command11", u"Sinh(x)", u"双曲正弦", u"双曲正弦：Sinh(X) = ( e^X - e^(-X)) / 2 ", "sinh"},
        {F::Cosh, u"Command12", u"Cosh(x)", u"双曲余弦", u"双曲余弦： Cosh(X) = ( e^X + e^(-X)) / 2 ",
         "cosh"},
        {F::Ln, u"Command9", u"ln(x)", u"自然对数", u"Ln(X) 以科学自然数为底的对数，X应大于0", "ln"},
        {F::Lg, u"Command10", u"lg(x)", u"常用对数", u"Lg(X) 求以10为底的对数，X应大于0 ", "lg"},
    };
    const auto& actual = CalculatorButtons();
    // One index serves both lists, so the table must hold a row for each button, in the same
    // order. A new button needs its row at the matching place.
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(buttons[i].keyword);
        EXPECT_EQ(actual[i].function, buttons[i].function);
        EXPECT_EQ(actual[i].control, QString::fromUtf16(buttons[i].control));
        EXPECT_EQ(actual[i].caption, QString::fromUtf16(buttons[i].caption));
        EXPECT_EQ(actual[i].tooltip, QString::fromUtf16(buttons[i].tooltip));
        EXPECT_EQ(actual[i].explanation, QString::fromUtf16(buttons[i].explanation));
        // The lookup returns an optional; comparing it with a plain value succeeds only if a
        // function was found and it is the right one.
        EXPECT_EQ(CalculatorFunctionByKeyword(QString::fromLatin1(buttons[i].keyword)), buttons[i].function);
    }
    // Keywords are case-sensitive: "sin" is found above, "Sin" is not.
    EXPECT_FALSE(CalculatorFunctionByKeyword(QStringLiteral("Sin")).has_value());

    const CalculatorState initial = InitialCalculatorState();
    EXPECT_EQ(initial.text1, QStringLiteral("                      输入数字"));
    EXPECT_EQ(initial.text2, QStringLiteral("浮点计算 OK OK OK"));
    EXPECT_EQ(initial.labelWs, QStringLiteral("0"));
    EXPECT_EQ(initial.labelBeiZhu, QStringLiteral("涉及到角度时，全采用百分制角，例：89.9999接近直角。"));
    EXPECT_EQ(CalculatorFocusText(), QStringLiteral("此处显示输入数字的数值......"));
    EXPECT_EQ(CalculatorTitleText(), QStringLiteral("常 用 函 数 计 算 器"));
}

} // namespace
} // namespace tabulix
