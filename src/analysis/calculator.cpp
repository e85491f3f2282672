// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/calculator.h"

#include "core/constants.h"
#include "core/elementaryterms.h"
#include "core/exactdecimal.h"
#include "core/numbertext.h"

#include <QCoreApplication>

#include <cmath>

namespace tabulix {

namespace {

// Evaluates sixteen elementary functions in degrees and maps the input and clicks of a calculator
// window to new control texts. A static table describes the buttons, and lookups by function or
// keyword search the list built from it. Evaluation runs through small helpers that return
// std::optional, so the first failed step empties the rest of the chain and ends as an error text.
// The event functions keep nothing between calls: they rewrite the CalculatorState they are given,
// and a click may run the input display first and then overwrites its output with the result.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Calculator)
};

// Holds pointers to literals only, so the table needs no construction at run time;
// CalculatorButtons turns a row into QStrings.
struct ButtonText {
    CalculatorFunction function;
    const char16_t* control;
    const char16_t* caption;
    const char* tooltip;     // in UTF-8, translated when shown
    const char* explanation; //
    const char16_t* keyword;
};

// The rows follow the order of the enumeration and cover each of its values once. The context
// "Calculator" in the translation markers must match the one declared in Texts, or the lookups
// find no translation.
const ButtonText buttonTexts[16] = {
    {CalculatorFunction::Sin, u"Command5", u"Sin(x)", QT_TRANSLATE_NOOP("Calculator", "正弦函数"),
     QT_TRANSLATE_NOOP("Calculator", "Sin(X) 正弦函数：直角的对边比斜边，输出值从-1至+1"), u"sin"},
    {CalculatorFunction::Cos, u"Command6", u"Cos(x)", QT_TRANSLATE_NOOP("Calculator", "余弦函数"),
     QT_TRANSLATE_NOOP("Calculator", "Cos(X) 余弦函数：直角的下边比斜边，输出值从-1至+1"), u"cos"},
    {CalculatorFunction::Tan, u"Command7", u"Tan(x)", QT_TRANSLATE_NOOP("Calculator", "正切函数"),
     QT_TRANSLATE_NOOP("Calculator", "Tan(X) 正切函数：直角的对边比下边"), u"tan"},
    {CalculatorFunction::Cot, u"Command8", u"Cot(x)", QT_TRANSLATE_NOOP("Calculator", "余切函数"),
     QT_TRANSLATE_NOOP("Calculator", "Cot(X) 余切函数：直角的下边比对边"), u"cot"},
    {CalculatorFunction::ArcSin, u"Command1", u"ArcSin(x)", QT_TRANSLATE_NOOP("Calculator", "反正弦函数"),
     QT_TRANSLATE_NOOP("Calculator", "ArcSin(X) 反正弦函数，输入值从 -1 至 +1，输出角度值"), u"arcsin"},
    {CalculatorFunction::ArcCos, u"Command2", u"ArcCos(x)", QT_TRANSLATE_NOOP("Calculator", "反余弦函数"),
     QT_TRANSLATE_NOOP("Calculator", "ArcCos(X) 反余弦函数，输入值从 -1 至 +1，输出角度值"), u"arccos"},
    {CalculatorFunction::ArcTan, u"Command3", u"ArcTan(x)", QT_TRANSLATE_NOOP("Calculator", "反正切函数"),
     QT_TRANSLATE_NOOP("Calculator", "ArcTan(X) 反正切函数，输出角度值"), u"arctan"},
    {CalculatorFunction::ArcCot, u"Command4", u"ArcCot(x)", QT_TRANSLATE_NOOP("Calculator", "反余切函数"),
     QT_TRANSLATE_NOOP("Calculator", "ArcCot(X) 反余切函数，输出角度值"), u"arccot"},
    {CalculatorFunction::Sec, u"Command16", u"Sec(x)", QT_TRANSLATE_NOOP("Calculator", "正割"),
     QT_TRANSLATE_NOOP("Calculator", "正割： Sec(x)= 1 / cos(x)  余弦的倒数"), u"sec"},
    {CalculatorFunction::Csc, u"Command15", u"Csc(x)", QT_TRANSLATE_NOOP("Calculator", "余割"),
     QT_TRANSLATE_NOOP("Calculator", "余割： Csc(x) = 1 / sin(x)  正弦的倒数"), u"csc"},
    {CalculatorFunction::ArcSec, u"Command14", u"ArcSec(x)", QT_TRANSLATE_NOOP("Calculator", "反正割"),
     QT_TRANSLATE_NOOP("Calculator", "反正割： ArcSec(x)  为正割的反函数"), u"arcsec"},
    {CalculatorFunction::ArcCsc, u"Command13", u"ArcCsc(x)", QT_TRANSLATE_NOOP("Calculator", "反余割"),
     QT_TRANSLATE_NOOP("Calculator", "反余割： ArcCsc(x)   为余割的反函数"), u"arccsc"},
    {CalculatorFunction::Sinh, u"Command11", u"Sinh(x)", QT_TRANSLATE_NOOP("Calculator", "双曲正弦"),
     QT_TRANSLATE_NOOP("Calculator", "双曲正弦：Sinh(X) = ( e^X - e^(-X)) / 2 "), u"sinh"},
    {CalculatorFunction::Cosh, u"Command12", u"Cosh(x)", QT_TRANSLATE_NOOP("Calculator", "双曲余弦"),
     QT_TRANSLATE_NOOP("Calculator", "双曲余弦： Cosh(X) = ( e^X + e^(-X)) / 2 "), u"cosh"},
    {CalculatorFunction::Ln, u"Command9", u"ln(x)", QT_TRANSLATE_NOOP("Calculator", "自然对数"),
     QT_TRANSLATE_NOOP("Calculator", "Ln(X) 以科学自然数为底的对数，X应大于0"), u"ln"},
    {CalculatorFunction::Lg, u"Command10", u"lg(x)", QT_TRANSLATE_NOOP("Calculator", "常用对数"),
     QT_TRANSLATE_NOOP("Calculator", "Lg(X) 求以10为底的对数，X应大于0 "), u"lg"},
};

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Every step is checked as the window's arithmetic traps it: a division by zero, a root or
// logarithm outside its domain and any overflow end the evaluation.
std::optional<double> Finite(double value)
{
    // Rejects NaN as well as both infinities, so an invalid operation ends a chain just as an
    // overflow does.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> Divide(double a, double b)
{
    // The comparison also catches negative zero. A tiny divisor passes it but can still overflow:
    // 1 / 1e-310 becomes infinite and is stopped by Finite.
    if (b == 0.0)
        return std::nullopt;
    return Finite(a / b);
}

std::optional<double> Root(double value)
{
    // NaN and infinity have to be refused here because the result is returned unchecked; the root
    // of a finite, non-negative number is always finite.
    if (!std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return std::sqrt(value);
}

std::optional<double> Logarithm(double value)
{
    // Written as a negated comparison so that NaN fails along with zero and negative numbers.
    if (!(value > 0.0))
        return std::nullopt;
    return Finite(std::log(value));
}

// Gives 0 for zero, and for NaN too, since both comparisons are then false.
double Sign(double x)
{
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

std::optional<double> Reciprocal(double value)
{
    return Divide(1.0, value);
}

std::optional<double> Radians(double x)
{
    return Finite(x * DegreeToRadian);
}

// Takes x in degrees. No double equals π/2 exactly, so the tangent at 90 degrees is a huge finite
// number and not a fault.
std::optional<double> Trigonometric(double (*function)(double), double x)
{
    const auto angle = Radians(x);
    if (!angle)
        return std::nullopt;
    return Finite(function(*angle));
}

// Accepts an optional so that it can close a chain directly; an empty angle passes through
// unchanged.
std::optional<double> Degrees(std::optional<double> radians)
{
    if (!radians)
        return std::nullopt;
    return Divide(*radians, DegreeToRadian);
}

// Needs no check of its own result: the arctangent stays within a quarter turn either side of
// zero.
std::optional<double> ArcTanOf(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    return std::atan(*value);
}

// Turns an angle into its complement, in radians; ArcCot and ArcSec are derived this way.
std::optional<double> FromRightAngle(std::optional<double> radians)
{
    if (!radians)
        return std::nullopt;
    return Finite(RightAngle - *radians);
}

// √(1 − x·x) for ArcSin and ArcCos.
std::optional<double> Cathetus(double x)
{
    // The square is checked by itself because a large x overflows here. For |x| above 1 the
    // difference is negative and Root refuses it.
    const auto square = Finite(x * x);
    if (!square)
        return std::nullopt;
    return Root(1.0 - *square);
}

// arctan(Sgn(x) / √(x·x − 1)) for ArcSec and ArcCsc.
std::optional<double> SecantAngle(double x)
{
    // For |x| below 1 the root fails, and at exactly 1 or -1 it is 0, so the division fails. With
    // x = 2 the root is 1.732 and the angle 30 degrees, which ArcSec turns into 60.
    const auto square = Finite(x * x);
    if (!square)
        return std::nullopt;
    const auto root = Root(*square - 1.0);
    if (!root)
        return std::nullopt;
    return ArcTanOf(Divide(Sign(x), *root));
}

std::optional<double> HyperbolicValue(Hyperbolic function, double x)
{
    // Each call needs a fresh watch, because a fault is reported through it and not through the
    // returned value.
    FaultWatch step;
    const double value = HyperbolicTerm(function, x, step);
    if (step.faulted())
        return std::nullopt;
    return value;
}

// Runs the next step only when the previous one produced a value, which lets Cot be written as
// tangent, then reciprocal.
template <typename T, typename F> std::optional<double> Then(std::optional<T> value, F function)
{
    if (!value)
        return std::nullopt;
    return function(*value);
}

} // namespace

// Translation happens on each call and not once at start-up, so the texts follow the translator
// installed at that moment.
std::array<CalculatorButton, 16> CalculatorButtons()
{
    std::array<CalculatorButton, 16> buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonText& t = buttonTexts[i];
        buttons[i] = {t.function,           Text(t.control),          Text(t.caption),
                      Texts::tr(t.tooltip), Texts::tr(t.explanation), Text(t.keyword)};
    }
    return buttons;
}

// Returns a copy, because the list searched is a temporary. The first button is the fallback for a
// value outside the enumeration.
CalculatorButton CalculatorButtonFor(CalculatorFunction function)
{
    for (const CalculatorButton& button : CalculatorButtons())
        if (button.function == function)
            return button;
    return CalculatorButtons().front();
}

std::optional<CalculatorFunction> CalculatorFunctionByKeyword(const QString& keyword)
{
    // The match is exact and case-sensitive: "arcsin" is found, "ArcSin" is not.
    for (const CalculatorButton& button : CalculatorButtons())
        if (button.keyword == keyword)
            return button.function;
    return std::nullopt;
}

std::optional<double> EvaluateCalculatorFunction(CalculatorFunction function, double x)
{
    // std::sin and its relatives are overloaded, so these lambdas pick the double version; having
    // no captures, they convert to the function pointer Trigonometric expects.
    const auto sine = [](double v) { return std::sin(v); };
    const auto cosine = [](double v) { return std::cos(v); };
    const auto tangent = [](double v) { return std::tan(v); };
    switch (function) {
    case CalculatorFunction::Sin:
        return Trigonometric(sine, x);
    case CalculatorFunction::Cos:
        return Trigonometric(cosine, x);
    case CalculatorFunction::Tan:
        return Trigonometric(tangent, x);
    case CalculatorFunction::Cot:
        return Then(Trigonometric(tangent, x), Reciprocal);
    case CalculatorFunction::ArcSin:
        // Uses arcsin x = arctan(x / √(1 − x·x)). For 0.6 the root is 0.8, the quotient 0.75 and
        // the angle about 36.87 degrees.
        return Degrees(ArcTanOf(Then(Cathetus(x), [x](double root) { return Divide(x, root); })));
    case CalculatorFunction::ArcCos:
        return Degrees(ArcTanOf(Then(Cathetus(x), [x](double root) { return Divide(root, x); })));
    case CalculatorFunction::ArcTan:
        return Degrees(std::atan(x));
    case CalculatorFunction::ArcCot:
        // Subtracting from the right angle keeps the result between 0 and 180 degrees: x = -1
        // gives 90 + 45 = 135.
        return Degrees(FromRightAngle(std::atan(x)));
    case CalculatorFunction::Sec:
        return Then(Trigonometric(cosine, x), Reciprocal);
    case CalculatorFunction::Csc:
        return Then(Trigonometric(sine, x), Reciprocal);
    case CalculatorFunction::ArcSec:
        return Degrees(FromRightAngle(SecantAngle(x)));
    case CalculatorFunction::ArcCsc:
        return Degrees(SecantAngle(x));
    case CalculatorFunction::Sinh:
        return HyperbolicValue(Hyperbolic::Sinh, x);
    case CalculatorFunction::Cosh:
        return HyperbolicValue(Hyperbolic::Cosh, x);
    case CalculatorFunction::Ln:
        return Logarithm(x);
    case CalculatorFunction::Lg:
        // Changes the base by dividing by ln 10: for 1000, 6.9078 / 2.3026 gives 3.
        return Then(Logarithm(x), [](double ln) { return Divide(ln, Ln10); });
    }
    return std::nullopt;
}

// Serves three cases: input without a leading number, input without an exact decimal form, and a
// failed evaluation.
QString CalculatorErrorText()
{
    return Texts::tr(" Error !  数值计算中出现溢出。 ");
}
QString CalculatorTitleText()
{
    return Texts::tr("常 用 函 数 计 算 器");
}
QString CalculatorNoteText()
{
    return Texts::tr("涉及到角度时，全采用百分制角，例：89.9999接近直角。");
}
QString CalculatorDecimalsTooltip()
{
    return Texts::tr("输入数字中小数的实际有效位数");
}
QString CalculatorFocusText()
{
    return Texts::tr("此处显示输入数字的数值......");
}

CalculatorState InitialCalculatorState()
{
    return {Texts::tr("                      输入数字"), Texts::tr("浮点计算 OK OK OK"), QStringLiteral("0"),
            CalculatorNoteText()};
}

void ShowCalculatorInput(CalculatorState& state)
{
    const double x = ParseNumber(state.text1);
    state.text2 = RoundedNumberText(x, 10);
    state.labelWs = QString::number(DecimalPlaces(x));
    state.labelBeiZhu = NumberText(x);
    // The plain number text is already in labelBeiZhu at this point, so it stays there as the
    // explanation when the conversion fails and only text2 turns into the error.
    const auto exact = ExactDecimal::FromDouble(x);
    if (!exact) {
        state.text2 = CalculatorErrorText();
        return;
    }
    state.labelBeiZhu = QStringLiteral("Cdec(x) = ") + exact->toText();
}

void PressCalculatorButton(CalculatorState& state, CalculatorFunction function)
{
    // Set before the input is read, so the explanation appears even when there is no number. If
    // text1 is rewritten below, ShowCalculatorInput replaces it.
    state.labelBeiZhu = CalculatorButtonFor(function).explanation;
    const auto x = LeadingNumber(state.text1);
    if (!x) {
        state.text2 = CalculatorErrorText();
        return;
    }
    if (function != CalculatorFunction::Lg) {
        const QString rewritten = NumberText(*x);
        // Text that already has the normal form counts as unchanged, so the input display does not
        // run and the explanation stays.
        if (rewritten != state.text1) {
            state.text1 = rewritten;
            ShowCalculatorInput(state);
        }
    }
    // Must come after the input display, which writes text2 as well. The argument is the number
    // first read, not one parsed back from the rewritten text.
    const auto result = EvaluateCalculatorFunction(function, *x);
    state.text2 = result ? NumberText(*result) : CalculatorErrorText();
}

} // namespace tabulix
