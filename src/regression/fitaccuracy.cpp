// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/fitaccuracy.h"

#include "core/crlf.h"
#include "core/curves.h"
#include "core/numbertext.h"
#include "core/referencefit.h"
#include "core/rounding.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// Measures how many digits of a least-squares fit can be trusted by solving the same problem with
// a reference solver and comparing coefficients, R and S. CheckLinearFit and CheckCurveFit form
// the reference figures, Judge turns the agreement into digits and a warning, and ScreenTerms then
// overrides that verdict when one term is far out of scale. For curves with two branches the check
// also records whether points took different branches. The text functions at the end turn a
// finished check into the notice shown to the user.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitAccuracy)
};

// The spread of Y, the scale against which S is measured.
double Spread(int n, const Vector& Y)
{
    double sum = 0.0;
    for (int i = 1; i <= n; ++i)
        sum += At(Y, i);
    const double mean = sum / n;
    double squares = 0.0;
    for (int i = 1; i <= n; ++i)
        squares += (At(Y, i) - mean) * (At(Y, i) - mean);
    // The root of the mean squared deviation: Y of 1, 2, 3 has mean 2 and squares 2, giving about
    // 0.82. Squares that overflow give 0 instead of an infinite scale.
    return std::isfinite(squares) ? std::sqrt(squares / n) : 0.0;
}

// Fills in the verdict once the reference figures are known.
void Judge(AccuracyCheck& check, bool fullRank, const std::vector<double>* own, double ownR, double ownS,
           const std::vector<double>& scales, double yScale)
{
    // No own result is worth a warning only when the reference finds full rank. With dependent
    // terms the failure is the right answer, and digits keeps its initial value.
    if (!own) {
        check.ownFailed = fullRank;
        check.warns = fullRank;
        return;
    }
    check.digits =
        DigitsOfAgreement({*own, ownR, ownS}, {check.coefficients, check.R, check.S}, scales, yScale);
    check.warns = check.digits < TrustedDigits;
}

// A, B, C, D at 0…3 from c0…ck, which hold the parameters in the order of their names.
std::array<double, 4> Parameters(const QStringList& names, const std::vector<double>& c)
{
    std::array<double, 4> p{};
    // The letter picks the slot: names A and C with values 2 and 5 give {2, 0, 5, 0}. Parameters
    // the curve lacks stay 0.
    for (qsizetype j = 0; j < names.size() && static_cast<std::size_t>(j) < c.size(); ++j)
        p.at(static_cast<std::size_t>(names[j].at(0).unicode() - u'A')) = c[static_cast<std::size_t>(j)];
    return p;
}

// The reverse of Parameters: names A and C pick fit.A and fit.C, in the order of the term columns.
std::vector<double> CoefficientsOf(const QStringList& names, const FitResult& fit)
{
    const std::array<double, 4> all{fit.A, fit.B, fit.C, fit.D};
    std::vector<double> c;
    for (const QString& name : names)
        c.push_back(all.at(static_cast<std::size_t>(name.at(0).unicode() - u'A')));
    return c;
}

// Whether any point's nearest value lies on the lower branch, and R with every point on the
// upper one; nothing when a point has no value, as in the fit's own record of its branches.
void CheckBranches(CurveFitCheck& check, const CurveFitRequest& request, const FitResult& fit, int k)
{
    Vector fitted;
    BranchChoice branches;
    if (EvaluateCurveSeries(request.index, request.linearTerm, request.n, *request.y, *request.x, fitted,
                            fit.A, fit.B, fit.C, fit.D, &branches) != CurveSeriesStatus::Complete ||
        !branches.lowerTaken)
        return;
    check.branchesMixed = true;
    // R is worked out again with the upper-branch value at each point, which is what the formula
    // as printed would give.
    check.printedR = FitFigures(request.n, *request.y, branches.upper, k).R;
}

// R and S of the reference parameters as the fit measures its own: Ŷ by the curve's
// evaluation. Without two branches that evaluation is the sum of the term columns, which
// are at hand, so the functions of the catalogue need not be evaluated again.
FitFiguresResult ReferenceFigures(const CurveFitRequest& request, const std::array<double, 4>& parameters,
                                  int k, const TermMatrix& terms, const std::vector<double>& coefficients)
{
    const int n = request.n;
    // With two branches the term columns alone do not tell which root a point takes, so those
    // curves go through the full evaluation below.
    if (!CurveCatalogue(request.index).twoBranches) {
        const std::optional<Vector> fitted = FittedValues(n, k, terms, coefficients);
        return fitted ? FitFigures(n, *request.y, *fitted, k) : FitFiguresResult{};
    }
    const auto& [A, B, C, D] = parameters;
    Vector fitted;
    // Only a fault gives up here; a series that is merely incomplete still goes on to its figures.
    if (EvaluateCurveSeries(request.index, request.linearTerm, n, *request.y, *request.x, fitted, A, B, C,
                            D) == CurveSeriesStatus::Fault)
        return {};
    return FitFigures(n, *request.y, fitted, k);
}

// A term beyond the double range's ordinary sizes beside ordinary ones loses every digit of
// the fit, whatever the two solves agree on.
void ScreenTerms(AccuracyCheck& check, int n, int m, const TermMatrix& T)
{
    // Run this after Judge, which would otherwise write its own digits over the 0 set here.
    check.extremeTerm = FindExtremeTerm(n, m, T);
    if (check.extremeTerm) {
        check.warns = true;
        check.digits = 0.0;
    }
}

// Rounds down so that the text never promises too much: 3.9 digits are told as 3.
QString Digits(double digits)
{
    return QString::number(static_cast<int>(std::floor(digits)));
}

} // namespace

std::optional<AccuracyCheck> CheckLinearFit(int n, int m, const Vector& Y, const TermMatrix& T,
                                            const std::vector<double>* ownCoefficients, double ownR,
                                            double ownS, std::optional<int> measuredDecimals)
{
    return CheckLinearFit(ReferenceLeastSquares(n, m, Y, T), n, m, Y, T, ownCoefficients, ownR, ownS,
                          measuredDecimals);
}

// Takes a solution already at hand, so that the caller need not solve the system again.
std::optional<AccuracyCheck> CheckLinearFit(const ReferenceSolution& reference, int n, int m, const Vector& Y,
                                            const TermMatrix& T, const std::vector<double>* ownCoefficients,
                                            double ownR, double ownS, std::optional<int> measuredDecimals)
{
    // Without a reference there is nothing to compare with, and the caller gets no verdict at all.
    if (!reference.solved)
        return std::nullopt;
    AccuracyCheck check;
    check.coefficients = reference.coefficients;
    // Only R and S are measured with rounded coefficients: with 2 decimals, 1.23456 enters the
    // fitted values as 1.23, while check.coefficients keeps 1.23456.
    std::vector<double> measured = reference.coefficients;
    if (measuredDecimals)
        for (double& c : measured)
            c = RoundHalfEven(c, *measuredDecimals);
    // When no fitted values can be formed, R and S keep their initial values.
    if (const auto fitted = FittedValues(n, m, T, measured)) {
        const FitFiguresResult figures = FitFigures(n, Y, *fitted, m);
        check.R = figures.R;
        check.S = figures.S;
    }
    Judge(check, reference.fullRank, ownCoefficients, ownR, ownS, ColumnScales(n, m, T), Spread(n, Y));
    ScreenTerms(check, n, m, T);
    return check;
}

std::optional<CurveFitCheck> CheckCurveFit(const CurveFitRequest& request, const FitResult& fit,
                                           CheckDepth depth, const FitWorkings* workings)
{
    // The fit's own term columns are used when it kept them, which spares evaluating the curve's
    // functions again.
    const TermMatrix* fitTerms = workings && workings->terms ? &*workings->terms : nullptr;
    // Declared at this level because terms may point into it until the call at the end returns.
    std::optional<TermMatrix> formed;
    if (!fitTerms) {
        formed = CurveFitTerms(request);
        if (!formed)
            return std::nullopt;
    }
    const TermMatrix* terms = fitTerms ? fitTerms : &*formed;
    const ReferenceSolver solver(request.n, terms->cols(), *request.y, *terms);
    // When the terms had to be formed here, the workings are withheld too, so the branches are
    // examined afresh.
    return CheckCurveFit(solver, *terms, request, fit, depth, fitTerms ? workings : nullptr, nullptr);
}

std::optional<CurveFitCheck> CheckCurveFit(const ReferenceSolver& solver, const TermMatrix& terms,
                                           const CurveFitRequest& request, const FitResult& fit,
                                           CheckDepth depth, const FitWorkings* workings,
                                           std::optional<ReferenceSolution>* solution)
{
    const int n = request.n;
    const int k = terms.cols();
    const QStringList names = CurveParameterNames(request.index, request.linearTerm);
    // Names, own coefficients and term columns share one order, so entry j means the same
    // parameter in each.
    const std::vector<double> own = CoefficientsOf(names, fit);
    const std::vector<double> scales = solver.columnScales();
    const double yScale = Spread(n, *request.y);

    CurveFitCheck check;
    ReferenceSolution quick;
    // The cheap way out: one plain solve is enough when it already agrees with the fit. An
    // unusable fit has nothing to agree with and goes straight to the refined solve.
    if (depth == CheckDepth::Screen && fit.usable()) {
        quick = solver.solve();
        // The fit's R and S stand on both sides, so only the coefficients can lower the agreement.
        if (quick.solved && DigitsOfAgreement({own, fit.R, fit.S}, {quick.coefficients, fit.R, fit.S}, scales,
                                              yScale) >= ScreeningDigits) {
            // Copied before the coefficients are moved out of quick below.
            if (solution)
                *solution = quick;
            check.accuracy.coefficients = std::move(quick.coefficients);
            check.accuracy.R = fit.R;
            check.accuracy.S = fit.S;
            // A lower bound, not a measurement: the agreement was at least this good.
            check.accuracy.digits = ScreeningDigits;
        }
    }
    // Still empty when the screening was not asked for, not possible or not passed.
    if (check.accuracy.coefficients.empty()) {
        // Gets the quick solution as well; it is a default one when no screening ran.
        const ReferenceSolution reference = solver.refined(&quick);
        // Handed out before the test below, so the caller also sees a reference that was not
        // solved.
        if (solution)
            *solution = reference;
        if (!reference.solved)
            return std::nullopt;
        check.accuracy.coefficients = reference.coefficients;
        const FitFiguresResult figures = ReferenceFigures(request, Parameters(names, reference.coefficients),
                                                          k, terms, reference.coefficients);
        check.accuracy.R = figures.R;
        check.accuracy.S = figures.S;
        Judge(check.accuracy, reference.fullRank, fit.usable() ? &own : nullptr, fit.R, fit.S, scales,
              yScale);
    }
    // Applies to both ways above: two solves may agree closely on a fit that a single huge term
    // has spoiled.
    ScreenTerms(check.accuracy, n, k, terms);
    // Taken from the reference coefficients, whichever solve gave them, and not from the fit.
    check.parameters = Parameters(names, check.accuracy.coefficients);
    if (fit.usable() && CurveCatalogue(request.index).twoBranches) {
        if (!workings) {
            CheckBranches(check, request, fit, k);
        } else {
            // The fit recorded its branches while it ran, so the curve is not evaluated a second
            // time.
            check.branchesMixed = workings->branchesMixed;
            check.printedR = workings->upperBranchR;
        }
    }
    return check;
}

// Returns the first column whose largest entry is beyond ExtremeTermSize while its median is still
// ordinary. A column that is large throughout is a matter of units and is passed over.
std::optional<ExtremeTerm> FindExtremeTerm(int n, int m, const TermMatrix& T)
{
    // Keeps the row index within the matrix when n is larger than its row count.
    const int rows = std::min(n, T.rows());
    std::vector<double> sizes;
    for (int j = 1; j <= m && j <= T.cols(); ++j) {
        ExtremeTerm largest{j, 0, 0.0};
        for (int i = 1; i <= rows; ++i)
            if (std::fabs(T(i, j)) > std::fabs(largest.value))
                largest = {j, i, T(i, j)};
        // Only a column that reaches so far needs its median.
        if (!(std::fabs(largest.value) > ExtremeTermSize))
            continue;
        sizes.clear();
        for (int i = 1; i <= rows; ++i)
            sizes.push_back(std::fabs(T(i, j)));
        // For an even count this is the upper of the two middle values: sizes 1, 2, 3 and 1E+15
        // give 3, so one huge entry does not move it. The list is not empty, since some row held
        // the largest value.
        const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        if (*middle < OrdinaryTermSize)
            return largest;
    }
    return std::nullopt;
}

// The order is A, then B for a linear term, then the letters of the catalogue. Coefficients are
// matched to names by position, so it must stay that of the term columns.
QStringList CurveParameterNames(int index, LinearTerm linearTerm)
{
    const CurveFunction& function = CurveCatalogue(index);
    const bool line = function.shape == CurveShape::StraightLine;
    QStringList names{QStringLiteral("A")};
    // A straight line has B whatever linearTerm says; for other shapes B appears only with terms
    // on a base and the linear term switched on.
    if (line || (function.shape == CurveShape::TermsOnBase && linearTerm == LinearTerm::On))
        names << QStringLiteral("B");
    if (!line)
        for (const QChar letter : function.letters)
            names << QString(letter);
    return names;
}

// The order of the cases matters. An extreme term also sets digits to 0 and would otherwise be
// blamed on ill-conditioned equations, and after a failed solve digits was never measured.
QString AccuracyWarningLine(const AccuracyCheck& check)
{
    if (const std::optional<ExtremeTerm>& term = check.extremeTerm)
        return Texts::tr(
                   "精度警告：第 %1 项在第 %2 个数据点取值 %3，超过 1E+12（正切、余切的极点附近就是这样），"
                   "这个值只剩舍入误差却决定了整个拟合，以上系数和 R、S 没有一位有效数字可信。")
            .arg(term->column)
            .arg(term->observation)
            .arg(NumberText(term->value));
    if (check.ownFailed)
        return Texts::tr(
            "精度警告：克莱姆法则解法方程组失败，但各项彼此独立，稳定解法（QR 分解）可以求出结果。");
    if (check.digits < 1.0)
        return Texts::tr(
            "精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S 没有一位有效数字可信。");
    // At least one digit is left here, so the number shown is never 0.
    return Texts::tr("精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S 只有约 %1 "
                     "位有效数字可信。")
        .arg(Digits(check.digits));
}

QStringList ReferenceFigures(const AccuracyCheck& check, const QStringList& names)
{
    QStringList parts;
    for (std::size_t j = 0; j < check.coefficients.size(); ++j) {
        // Coefficients beyond the list of names are numbered from 0: one name A and two
        // coefficients give "A" and "c1".
        const QString name = static_cast<qsizetype>(j) < names.size() ? names.at(static_cast<qsizetype>(j))
                                                                      : QStringLiteral("c%1").arg(j);
        parts << name + QStringLiteral(" = ") + RoundedNumberText(check.coefficients[j], 15);
    }
    parts << QStringLiteral("R = ") + NumberText(check.R) << QStringLiteral("S = ") + NumberText(check.S);
    return parts;
}

QString ReferenceFiguresHeading()
{
    return Texts::tr("稳定解法（QR 分解）的结果：");
}

QString ReferenceFiguresText(const AccuracyCheck& check, const QStringList& names)
{
    return ReferenceFiguresHeading() + ReferenceFigures(check, names).join(QStringLiteral("  "));
}

// shownR is the R already displayed to the user; it comes second in the sentence, after the R of
// the printed formula.
QString BranchNoteText(const CurveFitCheck& check, double shownR)
{
    return Texts::tr(
               "双值提示：各点分别取了 ±√ 的较近一支，按所列公式（取 + 号）计算 R = %1，不是所示的 R = %2。")
        .arg(NumberText(check.printedR), NumberText(shownR));
}

AccuracyNotice LinearFitNotice(const std::optional<AccuracyCheck>& check, const QStringList& names)
{
    if (!check || !check->warns)
        return {};
    // The first text puts all figures on one line under the warning; the second has one figure per
    // line, each ended by a newline.
    return {AccuracyWarningLine(*check) + u'\n' + ReferenceFiguresText(*check, names),
            ReferenceFigures(*check, names).join(u'\n') + u'\n'};
}

AccuracyNotice CurveFitNotice(const std::optional<CurveFitCheck>& check, const QStringList& names,
                              double shownR)
{
    if (!check || !Tells(*check))
        return {};
    // Empty when the accuracy is fine and only the branches are to be told, hence the test before
    // the newline below.
    AccuracyNotice notice = LinearFitNotice(check->accuracy, names);
    if (check->branchesMixed)
        notice.text +=
            (notice.text.isEmpty() ? QString() : QStringLiteral("\n")) + BranchNoteText(*check, shownR);
    return notice;
}

} // namespace tabulix
