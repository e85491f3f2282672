// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/fitreview.h"

#include "core/curves.h"
#include "core/referencefit.h"

#include <QCoreApplication>

namespace tabulix {
namespace {

// Puts one QR solver to two uses for a fit already made: checking its figures and drawing up its
// statistics record. A linear fit gets both results from a single refined solution. A curve fit
// first passes guards for unusable input, a single point and the constant function, then takes its
// term columns from the workings or forms them afresh. Functions with two square-root branches may
// need a second solver, because the record follows the printed formula on the upper branch while
// the check follows the columns the fit used.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitReview)
};

FitStatistics Unsolved(int n, const QString& reason)
{
    FitStatisticsInput input;
    input.n = n;
    input.unsolvedReason = reason;
    return MakeFitStatistics(input);
}

// Compares exactly, with no tolerance, since equal columns let the record reuse the check's
// solution. A NaN in either matrix makes them differ, which leads to a separate solve.
bool SameTerms(const TermMatrix& a, const TermMatrix& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        return false;
    for (int i = 1; i <= a.rows(); ++i)
        for (int j = 1; j <= a.cols(); ++j)
            if (a(i, j) != b(i, j))
                return false;
    return true;
}

// The record of the terms solved by solver, whose solution may be known already (the check's).
FitStatistics CurveRecord(const CurveFitRequest& request, const ReferenceSolver& solver,
                          const std::optional<ReferenceSolution>& known, QStringList notes,
                          StatisticsDetail detail)
{
    // An absent or failed solution is replaced by a fresh refinement on the same factorisation.
    const ReferenceSolution refined = known && known->solved ? *known : solver.refined();
    FitStatistics statistics = LinearFitStatistics(
        solver, refined, request.n, *request.y, CurveParameterNames(request.index, request.linearTerm),
        refined.solved ? CurveModel(request.index, request.linearTerm, refined.coefficients) : ModelAtX{},
        detail);
    statistics.notes += notes;
    return statistics;
}

QStringList PrintedFormulaNotes(bool pointsOnLowerBranch)
{
    QStringList notes{Texts::tr("本记录按所列公式计算，各点都取 +√X。")};
    if (pointsOnLowerBranch)
        notes << Texts::tr("拟合时低于参考水平的点取了 −√X，所以本记录的参数是所列公式自己的最小二乘解，"
                           "与上面所示的参数不同。");
    return notes;
}

} // namespace

ReviewedLinearFit ReviewLinearFit(int n, int m, const Vector& Y, const TermMatrix& T,
                                  const QStringList& names, const std::vector<double>* ownCoefficients,
                                  double ownR, double ownS, std::optional<int> measuredDecimals)
{
    const ReferenceSolver solver(n, m, Y, T);
    const ReferenceSolution refined = solver.refined();
    ReviewedLinearFit review;
    review.accuracy = CheckLinearFit(refined, n, m, Y, T, ownCoefficients, ownR, ownS, measuredDecimals);
    review.statistics = LinearFitStatistics(solver, refined, n, Y, names);
    return review;
}

ReviewedCurveFit ReviewCurveFit(const CurveFitRequest& request, const FitResult& fit, CheckDepth depth,
                                const FitWorkings* workings, StatisticsDetail detail)
{
    ReviewedCurveFit review;
    // A null x or y counts as zero points, so the test below returns before either pointer is
    // dereferenced.
    const int n = request.y && request.x ? request.n : 0;
    // The vectors are indexed from 1, so n points need at least n + 1 elements: n = 5 needs a size
    // of 6.
    if (n < 1 || request.y->size() <= static_cast<std::size_t>(n) ||
        request.x->size() <= static_cast<std::size_t>(n) || request.index < 0 ||
        request.index >= CurveCount) {
        review.statistics = Unsolved(std::max(n, 0), Texts::tr("没有数据点。"));
        return review;
    }
    if (n == 1) {
        review.statistics = Unsolved(n, Texts::tr("只有一个数据点，统计量无法形成。"));
        return review;
    }
    const CurveFunction& function = CurveCatalogue(request.index);
    if (function.shape == CurveShape::Constant) {
        // A matrix with no term columns leaves the intercept as the sole parameter. The accuracy
        // result stays empty on this path.
        const TermMatrix none(n, 0);
        const ReferenceSolver solver(n, 0, *request.y, none);
        review.statistics = CurveRecord(request, solver, std::nullopt, {}, detail);
        return review;
    }
    const bool kept = workings && workings->terms;
    std::optional<TermMatrix> formed;
    if (!kept) {
        formed = CurveFitTerms(request);
        if (!formed) {
            review.statistics =
                Unsolved(n, Texts::tr("这个函数的项在有的数据点上无法计算（超出定义域），没有统计记录。"));
            return review;
        }
    }
    const TermMatrix& terms = kept ? *workings->terms : *formed;
    const ReferenceSolver solver(n, terms.cols(), *request.y, terms);
    std::optional<ReferenceSolution> solution;
    review.accuracy = CheckCurveFit(solver, terms, request, fit, depth, kept ? workings : nullptr, &solution);
    if (!function.twoBranches) {
        review.statistics = CurveRecord(request, solver, solution, {}, detail);
        return review;
    }
    CurveFitRequest printedRequest = request;
    printedRequest.lowerBranch = false;
    const std::optional<TermMatrix> printed = CurveFitTerms(printedRequest);
    // With equal columns the check's solution also solves the printed formula, so it can serve the
    // record.
    if (printed && SameTerms(*printed, terms)) {
        review.statistics = CurveRecord(request, solver, solution, PrintedFormulaNotes(false), detail);
    } else if (printed) {
        // The check's solution belongs to other columns, so it is withheld and the printed terms
        // are solved on their own.
        const ReferenceSolver printedSolver(n, printed->cols(), *request.y, *printed);
        review.statistics =
            CurveRecord(request, printedSolver, std::nullopt, PrintedFormulaNotes(true), detail);
    } else {
        review.statistics =
            Unsolved(n, Texts::tr("这个函数的项在有的数据点上无法计算（超出定义域），没有统计记录。"));
    }
    return review;
}

ModelAtX CurveModel(int index, LinearTerm linearTerm, std::vector<double> parameters)
{
    return [index, linearTerm, parameters = std::move(parameters)](double x) -> std::optional<ModelPoint> {
        std::optional<std::vector<double>> row = CurveTermRow(index, linearTerm, x);
        if (!row || row->size() != parameters.size())
            return std::nullopt;
        double value = 0.0;
        for (std::size_t j = 0; j < row->size(); ++j)
            value += parameters[j] * (*row)[j];
        // The model is linear in its parameters, so the term row is itself the gradient.
        // Parameters 2 and 3 with the row 1, 4 give the value 14.
        return ModelPoint{value, std::move(*row)};
    };
}

} // namespace tabulix
