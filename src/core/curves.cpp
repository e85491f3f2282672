// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curves.h"

#include "core/elementaryterms.h"
#include "core/faultwatch.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {

// Holds the table of curves that can be fitted and computes their values. EvaluateCurve rejects
// non-finite input, forms the base the curve stands on and lets Evaluate switch on the index, so a
// row's position in the table and its case number must stay in step. Intermediate results pass
// through one FaultWatch, whose verdict is read once at the end and fails the evaluation as a
// whole. EvaluateCurveSeries repeats this for points numbered from 1 and chooses one value where a
// curve gives two.
const std::array<CurveFunction, CurveCount>& CurveCatalogue()
{
    // Texts exactly as stored, blanks included: they appear in reports and are the lookup keys.
    // The names are shown translated (ShownName).
    constexpr auto Constant = CurveShape::Constant;
    constexpr auto Line = CurveShape::StraightLine;
    // Rows that stop after the four ranges (yLow, yHigh, xLow, xHigh) take the defaults
    // TermsOnBase and a single branch. Terms is spelled out only where TwoBranches has to follow
    // it.
    constexpr auto Terms = CurveShape::TermsOnBase;
    constexpr bool TwoBranches = true;
    // clang-format off
    static const std::array<CurveFunction, CurveCount> catalogue = {{
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "水平直线")), QStringLiteral(" A "), QStringLiteral(""), -100, 100, -100, 100, Constant}, // 0
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "线性函数")), QStringLiteral("A + B * X"), QStringLiteral("B"), -100, 100, -100, 100, Line}, // 1
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "平方函数")), QStringLiteral("C * X * X"), QStringLiteral("C"), 0, 100, -10, 10}, // 2
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "立方函数")), QStringLiteral("C * X^3"), QStringLiteral("C"), -1000, 1000, -10, 10}, // 3
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "平立方组合")), QStringLiteral("C*X^2 + D*X^3"), QStringLiteral("CD"), -900, 1100, -10, 10}, // 4
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "倒数函数")), QStringLiteral("C / X"), QStringLiteral("C"), -10, 10, -10, 10}, // 5
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "倒方函数")), QStringLiteral("C/(X*X)"), QStringLiteral("C"), -2, 6, -10, 10}, // 6
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "倒数与倒方")), QStringLiteral("C/X + D/(X*X)"), QStringLiteral("CD"), -10, 30, -10, 10}, // 7
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "倒数与平方")), QStringLiteral("C/X + D*X*X"), QStringLiteral("CD"), -20, 20, -10, 10}, // 8
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "倒方与平方")), QStringLiteral("C/(X*X) + D*X*X"), QStringLiteral("CD"), -100, 100, -10, 10}, // 9
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开平方函数")), QStringLiteral("C * X^0.5"), QStringLiteral("C"), -10, 10, 0, 100, Terms, TwoBranches}, // 10
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开立方函数")), QStringLiteral("C * X^(1/3)"), QStringLiteral("C"), -10, 10, -1000, 1000}, // 11
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开平立方组合")), QStringLiteral("C*X^0.5+D*X^(1/3)"), QStringLiteral("CD"), -30, 50, 0, 1000, Terms, TwoBranches}, // 12
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开平方与平方")), QStringLiteral("C*X^0.5 + D*X^2"), QStringLiteral("CD"), -10, 70, 0, 10, Terms, TwoBranches}, // 13
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开平方与倒数")), QStringLiteral("C*X^0.5 + D/X"), QStringLiteral("CD"), -10, 70, 0, 10, Terms, TwoBranches}, // 14
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "开平方与倒方")), QStringLiteral("C*X^0.5 + D/(X^2)"), QStringLiteral("CD"), -10, 70, 0, 10, Terms, TwoBranches}, // 15
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "e^X 函数")), QStringLiteral("C * e^X"), QStringLiteral("C"), 0, 8, -4, 4}, // 16
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "e次指数")), QStringLiteral("C * X^e"), QStringLiteral("C"), 0, 400, 0, 10}, // 17
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "自然对数 Ln")), QStringLiteral("C * Ln(x)"), QStringLiteral("C"), -4, 4, 0, 10}, // 18
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "10^X 函数")), QStringLiteral("C * 10^X"), QStringLiteral("C"), 0, 8, -2, 2}, // 19
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "常用对数 Lg")), QStringLiteral("C * Lg(X)"), QStringLiteral("C"), -2, 2, 0, 10}, // 20
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "双曲正弦Sinh")), QStringLiteral("C * (e^X - e^(-X))/2"), QStringLiteral("C"), -50, 50, -5, 5}, // 21
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "双曲余弦Cosh")), QStringLiteral("C * (e^X + e^(-X))/2"), QStringLiteral("C"), 0, 8, -4, 4}, // 22
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "双曲正切Tanh")), QStringLiteral("C*(e^X-e^-X)/(e^X+e^-X)"), QStringLiteral("C"), -2, 2, -4, 4}, // 23
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "双曲余切Coth")), QStringLiteral("C*(e^X+e^-X)/(e^X-e^-X)"), QStringLiteral("C"), -10, 10, -4, 4}, // 24
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "正弦 Sin(x)")), QStringLiteral("C * Sin(X)"), QStringLiteral("C"), -2, 2, -360, 360}, // 25
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "余弦 Cos(x)")), QStringLiteral("C * Cos(X)"), QStringLiteral("C"), -2, 2, -360, 360}, // 26
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "正切 Tan(x)")), QStringLiteral("C * Tan(X)"), QStringLiteral("C"), -20, 20, -360, 360}, // 27
        {QStringLiteral(QT_TRANSLATE_NOOP("CurveCatalogue", "余切 Cot(x)")), QStringLiteral("C * Cot(X)"), QStringLiteral("C"), -20, 20, -360, 360}, // 28
    }};
    // clang-format on
    return catalogue;
}

const CurveFunction& CurveCatalogue(int index)
{
    // Static, so that the returned reference stays valid after the call.
    static const CurveFunction none;
    if (index < 0 || index >= CurveCount) {
        return none;
    }
    return At(CurveCatalogue(), index);
}

void BuildCurveCatalogue()
{
    // The first call builds the function-local static; the returned reference is not needed here.
    CurveCatalogue();
}

QString ShownName(const CurveFunction& function)
{
    // The stored name is itself the translation key, and the context must equal the one in the
    // QT_TRANSLATE_NOOP marks. Without a matching entry translate() returns the stored name.
    return QCoreApplication::translate("CurveCatalogue", function.name.toUtf8().constData());
}

int FindCurveFunction(const QString& name)
{
    const auto& catalogue = CurveCatalogue();
    for (int index = 0; index < CurveCount; ++index) {
        if (At(catalogue, index).name == name) {
            return index;
        }
    }
    // One past the last index, so CurveCatalogue(int) and EvaluateCurve treat a failed search as
    // out of range.
    return CurveCount;
}

namespace {

CurveValues OneValue(double v)
{
    CurveValues result;
    result.count = 1;
    result.values[1] = v;
    // Replaces the OverflowSentinel default, which is left in this slot only when an evaluation
    // fails.
    result.values[2] = 0.0;
    return result;
}

// Upper means the branch with +√x, not the larger number: a negative C makes the root term
// negative, and values[1] then lies below values[2].
CurveValues TwoValues(double upper, double lower)
{
    CurveValues result;
    result.count = 2;
    result.values[1] = upper;
    result.values[2] = lower;
    return result;
}

// The square-root functions 12…15: both branches of ±√x·C around the base, shifted by q.
CurveValues RootBranches(FaultWatch& ok, double base, double x, double C, double q)
{
    const double p = ok(ok(std::sqrt(x)) * C);
    // Only p changes sign between the branches; q is added to both. With base 1, x 4, C 3 and q
    // 0.5, p is 6 and the values are 7.5 and -4.5.
    return TwoValues(ok(base + p) + q, ok(base - p) + q);
}

// The cases make no domain checks of their own: a root of a negative x or a division by zero is
// left for ok to notice. A closing addition is not wrapped here, because EvaluateCurve passes the
// finished values through ok as well. A new case needs the same wrapping of its inner steps.
CurveValues Evaluate(FaultWatch& ok, int index, double base, double x, double A, double B, double C, double D)
{
    switch (index) {
    case 0:
        return OneValue(A);
    case 1:
        return OneValue(ok(x * B) + A);
    case 2:
        return OneValue(ok(ok(x * x) * C) + base);
    case 3:
        return OneValue(ok(ok(ok(x * x) * x) * C) + base);
    // The square is computed once and serves both terms: x 3, C 2, D 1 and base 0 give 18 + 27 =
    // 45.
    case 4: {
        const double t = ok(x * x);
        return OneValue(ok(ok(t * C) + base) + ok(ok(t * x) * D));
    }
    case 5:
        return OneValue(ok(C / x) + base);
    case 6:
        return OneValue(ok(C / ok(x * x)) + base);
    case 7:
        return OneValue(ok(ok(C / x) + base) + ok(D / ok(x * x)));
    case 8:
        return OneValue(ok(ok(C / x) + base) + ok(ok(x * x) * D));
    case 9: {
        const double t = ok(x * x);
        return OneValue(ok(ok(C / t) + base) + ok(t * D));
    }
    // There is no second term to shift the branches, so they lie evenly about base and meet there
    // at x = 0.
    case 10: {
        const double p = ok(ok(std::sqrt(x)) * C);
        return TwoValues(base + p, base - p);
    }
    case 11:
        return OneValue(ok(ok(CubeRoot(x)) * C) + base);
    case 12:
        return RootBranches(ok, base, x, C, ok(ok(CubeRoot(x)) * D));
    case 13:
        return RootBranches(ok, base, x, C, ok(ok(x * x) * D));
    case 14:
        return RootBranches(ok, base, x, C, ok(D / x));
    case 15:
        return RootBranches(ok, base, x, C, ok(D / ok(x * x)));
    case 16:
        // The power of the 15-digit EulerE is intended to match the other results; std::exp would
        // differ in the last digits.
        return OneValue(ok(ok(std::pow(EulerE, x)) * C) + base);
    case 17:
        return OneValue(ok(ok(std::pow(x, EulerE)) * C) + base);
    case 18:
        return OneValue(ok(ok(std::log(x)) * C) + base);
    case 19:
        return OneValue(ok(ok(std::pow(10.0, x)) * C) + base);
    case 20:
        // The quotient by the rounded Ln10 is not interchangeable with std::log10, which gives 3
        // for x = 1000 where this stays just below it.
        return OneValue(ok(ok(ok(std::log(x)) / Ln10) * C) + base);
    case 21:
        return OneValue(ok(ok(HyperbolicTerm(Hyperbolic::Sinh, x, ok)) * C) + base);
    case 22:
        return OneValue(ok(ok(HyperbolicTerm(Hyperbolic::Cosh, x, ok)) * C) + base);
    case 23:
        return OneValue(ok(ok(HyperbolicTerm(Hyperbolic::Tanh, x, ok)) * C) + base);
    case 24:
        return OneValue(ok(ok(HyperbolicTerm(Hyperbolic::Coth, x, ok)) * C) + base);
    case 25:
        // The trigonometric curves take x in degrees: x = 30 with C 1 and base 0 gives about 0.5.
        return OneValue(ok(ok(std::sin(ok(x * DegreeToRadian))) * C) + base);
    case 26:
        return OneValue(ok(ok(std::cos(ok(x * DegreeToRadian))) * C) + base);
    case 27:
        return OneValue(ok(ok(std::tan(ok(x * DegreeToRadian))) * C) + base);
    case 28:
        // The cotangent is taken as the tangent of the complement, so x = 30 gives tan 60°, about
        // 1.732, and x = 90 gives exactly 0 before C and base are applied.
        return OneValue(ok(ok(std::tan(ok(ok(90 - x) * DegreeToRadian))) * C) + base);
    default:
        return {};
    }
}

} // namespace

CurveValues EvaluateCurve(int index, LinearTerm linearTerm, double x, double A, double B, double C, double D)
{
    if (index < 0 || index >= CurveCount) {
        return {};
    }
    // Parameters the curve does not use are tested too, so an infinite D fails even the horizontal
    // line.
    for (double argument : {x, A, B, C, D}) {
        if (!std::isfinite(argument)) {
            return {};
        }
    }
    FaultWatch ok;
    double base = 0;
    // The constant and the straight line read A and B directly and ignore base, which stays 0 for
    // them. For the others, A 1, B 2 and x 3 give a base of 7 with the linear term and 1 without
    // it.
    if (CurveCatalogue(index).shape == CurveShape::TermsOnBase) {
        base = linearTerm == LinearTerm::On ? ok(x * B) + A : A;
    }
    CurveValues result = Evaluate(ok, index, ok(base), x, A, B, C, D);
    // Catches a fault in the last addition of each value, which Evaluate leaves unchecked.
    for (int j = 1; j <= result.count; ++j) {
        ok(At(result.values, j));
    }
    // A fault on one branch discards both, so a caller never receives half of a pair.
    if (ok.faulted() || result.count == 0) {
        return {};
    }
    return result;
}

CurveSeriesStatus EvaluateCurveSeries(int index, LinearTerm linearTerm, int n, const Vector& Y,
                                      const Vector& X, Vector& Yfit, double A, double B, double C, double D,
                                      BranchChoice* branches)
{
    // Yfit is replaced before X and Y are read, so it must not be the same vector as either of
    // them.
    Yfit = MakeVector(n);
    if (branches)
        *branches = {false, MakeVector(n)};
    // Slot 0 is unused, so 5 points need 6 elements. With n = 0 the test is skipped, an empty X is
    // accepted and the result is Complete.
    if (n > 0 && X.size() < static_cast<std::size_t>(n) + 1) {
        return CurveSeriesStatus::Fault;
    }
    bool everyPoint = true;
    for (int i = 1; i <= n; ++i) {
        const CurveValues v = EvaluateCurve(index, linearTerm, At(X, i), A, B, C, D);
        // A failed point does not end the series; the later points are still evaluated.
        if (v.count == 0) {
            everyPoint = false;
        }
        // Stored for failed points too, so upper can contain OverflowSentinel.
        if (branches) {
            At(branches->upper, i) = v.values[1];
        }
        // Count 0 also goes this way: values[1] then holds OverflowSentinel, which marks the point
        // in Yfit.
        if (v.count <= 1) {
            At(Yfit, i) = v.values[1];
            continue;
        }
        // Y matters only where there is a choice, so its size is tested here; a one-valued curve
        // works with an empty Y.
        if (Y.size() <= static_cast<std::size_t>(i)) {
            return CurveSeriesStatus::Fault;
        }
        // The branch nearest the observed value; the first of equally near ones.
        const int k = std::min(v.count, static_cast<int>(v.values.size()) - 1);
        std::array<double, 3> distance{};
        for (int j = 1; j <= k; ++j) {
            At(distance, j) = std::fabs(At(Y, i) - At(v.values, j));
            // A NaN distance would make every comparison below false and silently keep the first
            // branch.
            if (!std::isfinite(At(distance, j))) {
                return CurveSeriesStatus::Fault;
            }
        }
        // For values 7 and -5, an observed 2 has distances 5 and 7 and keeps branch 1, while an
        // observed -2 has 9 and 3 and moves to branch 2. An observed 1 is 6 from both, and the
        // strict comparison keeps branch 1.
        int best = 1;
        for (int j = 2; j <= k; ++j) {
            if (At(distance, j) < At(distance, best)) {
                best = j;
            }
        }
        At(Yfit, i) = At(v.values, best);
        // One point on the second branch is enough to set this for the whole series.
        if (branches && best == 2) {
            branches->lowerTaken = true;
        }
    }
    return everyPoint ? CurveSeriesStatus::Complete : CurveSeriesStatus::PointsFailed;
}

} // namespace tabulix
