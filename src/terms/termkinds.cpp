// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/termkinds.h"

#include "core/constants.h"
#include "core/crlf.h"
#include "core/elementaryterms.h"
#include "core/faultwatch.h"
#include "core/numbertext.h"

#include <QCoreApplication>

#include <cmath>

namespace tabulix {

namespace {

// Turns raw data values into the terms a fit uses, and checks beforehand whether a column can take
// such a term. One catalogue, built once, holds the texts, bounds and zero rule of each kind, and
// a kind's index also selects its formula in TermOf, so the two must stay in step. TermValue runs
// the pre-transform and then the formula through one FaultWatch and gives the sentinel when a step
// faulted. CheckColumnDomain tests the raw value against the catalogue first, then tries
// TermValue, and builds a translated message for the first value it refuses.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TermKinds)
};

// The bounds of the term kinds, as the 15-digit decimals they are defined with.
constexpr double LargestBound = 9.99999999999999E+300;

// Each bound is the x whose power comes to about 1E+301: 3.162E+150 squared, 2.154E+100 cubed,
// 1.778E+75 to the fourth. That leaves room below the largest double, about 1.8E+308, so a power
// of a value within its bounds does not overflow.
constexpr double SquareBound = 3.16227766016838E+150;
constexpr double CubeBound = 2.15443469003136E+100;
constexpr double FourthBound = 1.77827941003892E+75;
// 301 * ln 10 = 693.078, so e^X reaches about 1E+301 here too. Kind 17 has the same limit as a
// plain 301, and the upper bound of kind 14 is 10^(301/e), about 5.39E+110.
constexpr double ExpBound = 693.078112991207;

// The name is UTF-8 because it is also the translation key that ShownName looks up; the other
// texts are UTF-16 literals and are not translated. QT_TRANSLATE_NOOP just marks a name for the
// translation tools and passes it on unchanged.
TermKind MakeKind(int index, const char* name, const char16_t* formula, const char16_t* term,
                  const char16_t* label, double lower, double upper, bool zeroAllowed)
{
    return TermKind{index,
                    QString::fromUtf8(name),
                    QString::fromUtf16(formula),
                    QString::fromUtf16(term),
                    QString::fromUtf16(label),
                    lower,
                    upper,
                    zeroAllowed};
}

// The position in the list must equal the first argument: KindOrLinear picks by position, while
// CheckColumnDomain hands the stored index to TermValue. A new kind needs its case in TermOf and a
// new TermKindCount as well. The lower bound 1E-300 keeps zero and negative values away from the
// logarithms and the reciprocal even roots.
std::vector<TermKind> BuildCatalogue()
{
    // clang-format off
    return {
        MakeKind(0, QT_TRANSLATE_NOOP("TermKindCatalogue", "线性函数"), u"B * X", u" * X", u"X", -LargestBound, LargestBound, true),
        MakeKind(1, QT_TRANSLATE_NOOP("TermKindCatalogue", "平方函数"), u"C * X^2", u" * X^2", u"X^2", -SquareBound, SquareBound, true),
        MakeKind(2, QT_TRANSLATE_NOOP("TermKindCatalogue", "立方函数"), u"C * X^3", u" * X^3", u"X^3", -CubeBound, CubeBound, true),
        MakeKind(3, QT_TRANSLATE_NOOP("TermKindCatalogue", "四方函数"), u"C * X^4", u" * X^4", u"X^4", -FourthBound, FourthBound, true),
        MakeKind(4, QT_TRANSLATE_NOOP("TermKindCatalogue", "开平方函数"), u"C * X^(1/2)", u" * X^(1/2)", u"X^(1/2)", 0.0, LargestBound, true),
        MakeKind(5, QT_TRANSLATE_NOOP("TermKindCatalogue", "开立方函数"), u"C * X^(1/3)", u" * X^(1/3)", u"X^(1/3)", -LargestBound, LargestBound, true),
        MakeKind(6, QT_TRANSLATE_NOOP("TermKindCatalogue", "开四方函数"), u"C * X^(1/4)", u" * X^(1/4)", u"X^(1/4)", 0.0, LargestBound, true),
        MakeKind(7, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒数函数"), u"C / X", u" / X", u"1 / X", -LargestBound, LargestBound, false),
        MakeKind(8, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒平方函数"), u"C / X^2", u" / X^2", u"1 / X^2", -SquareBound, SquareBound, false),
        MakeKind(9, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒立方函数"), u"C / X^3", u" / X^3", u"1 / X^3", -CubeBound, CubeBound, false),
        MakeKind(10, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒四方函数"), u"C / X^4", u" / X^4", u"1 / X^4", -FourthBound, FourthBound, false),
        MakeKind(11, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒开平方函数"), u"C / X^(1/2)", u" / X^(1/2)", u"1 / X^(1/2)", 1E-300, LargestBound, false),
        MakeKind(12, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒开立方函数"), u"C / X^(1/3)", u" / X^(1/3)", u"1 / X^(1/3)", -LargestBound, LargestBound, false),
        MakeKind(13, QT_TRANSLATE_NOOP("TermKindCatalogue", "倒开四方函数"), u"C / X^(1/4)", u" / X^(1/4)", u"1 / X^(1/4)", 1E-300, LargestBound, false),
        MakeKind(14, QT_TRANSLATE_NOOP("TermKindCatalogue", "e次方函数"), u"C * X^e", u" * X^e", u"X^e", 0.0, 5.3915271014039E+110, true),
        MakeKind(15, QT_TRANSLATE_NOOP("TermKindCatalogue", "e指数函数"), u"C * e^X", u" * e^X", u"e^X", -LargestBound, ExpBound, true),
        MakeKind(16, QT_TRANSLATE_NOOP("TermKindCatalogue", "自然对数"), u"C * Ln(X)", u" * Ln(X)", u"Ln(X)", 1E-300, LargestBound, false),
        MakeKind(17, QT_TRANSLATE_NOOP("TermKindCatalogue", "10指数函数"), u"C * 10^X", u" * 10^X", u"10^X", -LargestBound, 301.0, true),
        MakeKind(18, QT_TRANSLATE_NOOP("TermKindCatalogue", "常用对数"), u"C * Lg(X)", u" * Lg(X)", u"Lg(X)", 1E-300, LargestBound, false),
        MakeKind(19, QT_TRANSLATE_NOOP("TermKindCatalogue", "双曲正弦"), u"(e^X - e^(-X))/2", u" * Sinh(X)", u"Sinh(X)", -ExpBound, ExpBound, true),
        MakeKind(20, QT_TRANSLATE_NOOP("TermKindCatalogue", "双曲余弦"), u"(e^X + e^(-X))/2", u" * Cosh(X)", u"Cosh(X)", -ExpBound, ExpBound, true),
        MakeKind(21, QT_TRANSLATE_NOOP("TermKindCatalogue", "双曲正切"), u"Sinh(X) / Cosh(X)", u" * Tanh(X)", u"Tanh(X)", -ExpBound, ExpBound, true),
        MakeKind(22, QT_TRANSLATE_NOOP("TermKindCatalogue", "双曲余切"), u"Cosh(X) / Sinh(X)", u" * Coth(X)", u"Coth(X)", -ExpBound, ExpBound, false),
        MakeKind(23, QT_TRANSLATE_NOOP("TermKindCatalogue", "正弦函数"), u"C * Sin(X)", u" * Sin(X)", u"Sin(X)", -360.0, 360.0, true),
        MakeKind(24, QT_TRANSLATE_NOOP("TermKindCatalogue", "余弦函数"), u"C * Cos(X)", u" * Cos(X)", u"Cos(X)", -360.0, 360.0, true),
        MakeKind(25, QT_TRANSLATE_NOOP("TermKindCatalogue", "正切函数"), u"C * Tan(X)", u" * Tan(X)", u"Tan(X)", -360.0, 360.0, true),
        MakeKind(26, QT_TRANSLATE_NOOP("TermKindCatalogue", "余切函数"), u"C * Cot(X)", u" * Cot(X)", u"Cot(X)", -360.0, 360.0, false),
        MakeKind(27, QT_TRANSLATE_NOOP("TermKindCatalogue", "反正弦函数"), u"C * ArcSin(X)", u" * ArcSin(X)", u"ArcSin(X)", -1.0, 1.0, true),
        MakeKind(28, QT_TRANSLATE_NOOP("TermKindCatalogue", "反余弦函数"), u"C * ArcCos(X)", u" * ArcCos(X)", u"ArcCos(X)", -1.0, 1.0, true),
        MakeKind(29, QT_TRANSLATE_NOOP("TermKindCatalogue", "反正切函数"), u"C * ArcTan(X)", u" * ArcTan(X)", u"ArcTan(X)", -LargestBound, LargestBound, true),
        MakeKind(30, QT_TRANSLATE_NOOP("TermKindCatalogue", "反余切函数"), u"C * ArcCot(X)", u" * ArcCot(X)", u"ArcCot(X)", -LargestBound, LargestBound, true),
        MakeKind(31, QT_TRANSLATE_NOOP("TermKindCatalogue", "正割函数"), u"C / Cos(X)", u" / Cos(X)", u"1 / Cos(X)", -360.0, 360.0, true),
        MakeKind(32, QT_TRANSLATE_NOOP("TermKindCatalogue", "余割函数"), u"C / Sin(X)", u" / Sin(X)", u"1 / Sin(X)", -360.0, 360.0, false),
        MakeKind(33, QT_TRANSLATE_NOOP("TermKindCatalogue", "反正割函数"), u"C * ArcSec(X)", u" * ArcSec(X)", u"ArcSec(X)", -LargestBound, LargestBound, false),
        MakeKind(34, QT_TRANSLATE_NOOP("TermKindCatalogue", "反余割函数"), u"C * ArcCsc(X)", u" * ArcCsc(X)", u"ArcCsc(X)", -LargestBound, LargestBound, false),
    };
    // clang-format on
}

// Cuts toward zero, so -2.7 becomes -2, where floor would give -3.
double Fix(double v)
{
    return std::trunc(v);
}

double Sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Moves the even number t to an odd neighbour, toward the reference it was cut from. For 3.5, t is
// 2 and the result 3; for -3.5, t is -2, which is greater, and the result is -3. When t equals the
// reference it goes up: 4 gives 5 and -2 gives -1.
double NextOdd(double t, double reference)
{
    return t > reference ? t - 1.0 : t + 1.0;
}

// Each intermediate result passes through step, because a later operation can hide a fault: for
// kind 8 and y = 1E+200 the square overflows to infinity, yet 1 / infinity is an ordinary looking
// 0. The caller has to ask step.faulted() before it uses the value.
double TermOf(int kind, double y, FaultWatch& step)
{
    switch (kind) {
    case 1:
        return step(y * y);
    case 2:
        return step(step(y * y) * y);
    case 3:
        return step(step(y * y) * step(y * y));
    case 4:
        return step(std::sqrt(y));
    case 5:
        // pow has no real result for a negative base and a fractional exponent, so a negative y
        // faults here although the bounds of kind 5 admit it.
        return step(std::pow(y, OneThird));
    case 6:
        return step(std::pow(y, 0.25));
    case 7:
        return step(1.0 / y);
    case 8:
        return step(1.0 / step(y * y));
    case 9:
        return step(1.0 / step(step(y * y) * y));
    case 10:
        return step(1.0 / step(step(y * y) * step(y * y)));
    case 11:
        return step(1.0 / step(std::sqrt(y)));
    case 12:
        return step(1.0 / step(std::pow(y, OneThird)));
    case 13:
        return step(1.0 / step(std::pow(y, 0.25)));
    case 14:
        return step(std::pow(y, EulerE));
    case 15:
        return step(std::pow(EulerE, y));
    case 16:
        return step(std::log(y));
    case 17:
        return step(std::pow(10.0, y));
    case 18:
        // Change of base: for 1000 this is 6.9078 / 2.3026 = 3.
        return step(step(std::log(y)) / Ln10);
    case 19:
        return HyperbolicTerm(Hyperbolic::Sinh, y, step);
    case 20:
        return HyperbolicTerm(Hyperbolic::Cosh, y, step);
    case 21:
        return HyperbolicTerm(Hyperbolic::Tanh, y, step);
    case 22:
        return HyperbolicTerm(Hyperbolic::Coth, y, step);
    case 23:
        // Angles are in degrees and are converted before the call: 30 gives 0.5. The inverse
        // functions below divide by the same constant to return degrees.
        return step(std::sin(step(y * DegreeToRadian)));
    case 24:
        return step(std::cos(step(y * DegreeToRadian)));
    case 25:
        return step(std::tan(step(y * DegreeToRadian)));
    case 26:
        return step(1.0 / step(std::tan(step(y * DegreeToRadian))));
    case 27:
        // The arc sine by way of the arc tangent: for 0.5 the quotient is 0.5 / 0.8660 = 0.5774,
        // whose arc tangent is 30 degrees.
        return step(std::atan(step(y / step(std::sqrt(step(1.0 - step(y * y)))))) / DegreeToRadian);
    case 28:
        return step(std::atan(step(step(std::sqrt(step(1.0 - step(y * y)))) / y)) / DegreeToRadian);
    case 29:
        return step(std::atan(y) / DegreeToRadian);
    case 30:
        // Taken as a right angle less the arc tangent, the result lies between 0 and 180 degrees
        // without a jump at zero: 1 gives 45 and -1 gives 135.
        return step(step(RightAngle - std::atan(y)) / DegreeToRadian);
    case 31:
        return step(1.0 / step(std::cos(step(y * DegreeToRadian))));
    case 32:
        return step(1.0 / step(std::sin(step(y * DegreeToRadian))));
    case 33: {
        // Between -1 and 1 the radicand is negative and the root faults; the bounds of kinds 33
        // and 34 do not exclude that gap, so such a value is refused as an overflow.
        const double root = step(std::sqrt(step(step(y * y) - 1.0)));
        // The sign picks the branch: for 2 the root is 1.732 and the angle 90 - 30 = 60 degrees,
        // for -2 it is 90 + 30 = 120.
        return step(step(RightAngle - std::atan(step(Sign(y) / root))) / DegreeToRadian);
    }
    case 34: {
        const double root = step(std::sqrt(step(step(y * y) - 1.0)));
        return step(std::atan(step(Sign(y) / root)) / DegreeToRadian);
    }
    default:
        return y;
    }
}

// An index outside the catalogue falls back to kind 0, so a caller gets a usable entry for any
// number.
const TermKind& KindOrLinear(int kind)
{
    const auto& catalogue = TermKindCatalogue();
    return (kind >= 0 && kind < TermKindCount) ? At(catalogue, kind) : catalogue.front();
}

QString RejectionMessage(int column, int row, double x, const QString& reason)
{
    return Texts::tr("对于第 %1 列、第 %2 行的数据 X= %3 的值，")
               .arg(QString::number(column), QString::number(row), NumberText(x)) +
           CrLf + CrLf + reason + CrLf + CrLf +
           Texts::tr("你当前的函数选项被取消了！程序自动选择[线性函数]！");
}

DomainCheck Reject(DomainRejection why, int column, int row, double x, const TermKind& k)
{
    QString title;
    QString reason;
    switch (why) {
    case DomainRejection::Range:
        title = Texts::tr("超出范围错误");
        // The three texts go in with one arg call, which replaces all places in one pass; a
        // percent sign inside an inserted text is not taken for a place of its own.
        reason = Texts::tr("[%1]要求 %2 至 %3，数值超出范围错误？")
                     .arg(ShownName(k), NumberText(k.lowerBound), NumberText(k.upperBound));
        break;
    case DomainRejection::Zero:
        title = Texts::tr("数值为零错误");
        reason = Texts::tr("[%1]要求数据不能为零，数值为零错误？").arg(ShownName(k));
        break;
    default:
        title = Texts::tr("计算溢出错误");
        reason = Texts::tr("在计算其[%1]时，超出了程序可计算范围，发生溢出错误？").arg(ShownName(k));
        break;
    }
    DomainCheck check;
    check.rejection = why;
    check.row = row;
    check.value = x;
    check.message = UserMessage{title, RejectionMessage(column, row, x, reason)};
    return check;
}

} // namespace

const std::vector<TermKind>& TermKindCatalogue()
{
    // Built on the first call, and the initialization of a local static is safe when threads meet
    // here. The names are kept untranslated, so the one catalogue serves whatever language is in
    // use.
    static const std::vector<TermKind> catalogue = BuildCatalogue();
    return catalogue;
}

QString ShownName(const TermKind& kind)
{
    // The context must be the one the catalogue marks its names with; a name without a translation
    // comes back as it is.
    return QCoreApplication::translate("TermKindCatalogue", kind.name.toUtf8().constData());
}

QStringList ParameterOptionTexts()
{
    // The first item, four ideographic spaces, stands for no pre-transform.
    return {QStringLiteral("　　　　"), Texts::tr("取绝对值"), Texts::tr("取整数"),   Texts::tr("取正整数"),
            Texts::tr("取偶数"),        Texts::tr("取奇数"),   Texts::tr("取正偶数"), Texts::tr("取正奇数")};
}

double ApplyParameterOption(double x, int option)
{
    switch (option) {
    case 1:
        return std::fabs(x);
    case 2:
        return Fix(x);
    case 3:
        return Fix(std::fabs(x));
    case 4:
        // Halving, cutting and doubling gives the even number toward zero: 7 becomes 6 and -7
        // becomes -6.
        return 2.0 * Fix(x / 2.0);
    case 5:
        // An odd x keeps its value: 7 is cut to 6 and raised to 7, -7 is cut to -6 and lowered to
        // -7. An even x moves up, 6 to 7.
        return NextOdd(2.0 * Fix(x / 2.0), x);
    case 6:
        return 2.0 * Fix(std::fabs(x) / 2.0);
    case 7: {
        const double a = std::fabs(x);
        const double odd = NextOdd(2.0 * Fix(a / 2.0), a);
        return odd < 1.0 ? 1.0 : odd;
    }
    default:
        return x;
    }
}

double TermValue(double x, int kind, int option)
{
    FaultWatch step;
    const double y = step(ApplyParameterOption(x, option));
    // A fault in the pre-transform skips the formula; the test in the next line covers both
    // stages.
    const double value = step.faulted() ? 0.0 : TermOf(kind, y, step);
    return step.faulted() ? OverflowSentinel : value;
}

DomainCheck CheckColumnDomain(int column, int n, const Vector& x, int kind, int option)
{
    const TermKind& k = KindOrLinear(kind);
    // Rows count from 1 and slot 0 of x is not read. A vector shorter than n + 1 ends the check
    // early, and n = 0 accepts the column.
    for (int row = 1; row <= n && static_cast<std::size_t>(row) < x.size(); ++row) {
        const double v = At(x, row);
        // The first test is negated so that NaN, for which each comparison is false, is refused as
        // well. The raw value is compared, before the option is applied: for kind 4 a value of -4
        // is out of range even with option 1.
        if (!(v >= k.lowerBound) || v > k.upperBound) {
            return Reject(DomainRejection::Range, column, row, v, k);
        }
        if (!k.zeroAllowed && v == 0.0) {
            return Reject(DomainRejection::Zero, column, row, v, k);
        }
        // This also catches a zero that the option produces: 0.4 passes both tests for kind 7, but
        // option 2 cuts it to 0 and the division faults. k.index stands in place of kind so that
        // an unknown kind is tried as the linear one.
        if (TermValue(v, k.index, option) == OverflowSentinel) {
            return Reject(DomainRejection::Overflow, column, row, v, k);
        }
    }
    return {};
}

} // namespace tabulix
