// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/onevariablefit.h"

#include "core/curves.h"
#include "core/elementaryterms.h"
#include "core/faultwatch.h"
#include "core/fitquality.h"
#include "core/leastsquares.h"
#include "core/rounding.h"
#include "core/statistics.h"

#include <cmath>
#include <optional>

namespace tabulix {

namespace {

// Sums below this size count as zero in the closed-form fits.
constexpr double ZeroSum = 1E-300;

// Points sit at indices 1 to n with slot 0 unread, so n values need at least n + 1 elements: 5
// points pass with a size of 6 but not of 5.
bool Holds(const Vector& v, int n)
{
    return v.size() > static_cast<std::size_t>(n);
}

// Only the figures and ok are overwritten. Coefficients already stored in A to D stay in the
// returned record, so callers must look at ok (or R = −2, which no square root can give) before
// using them.
FitResult Failed(FitResult result)
{
    result.R = -2.0;
    result.S = 0.0;
    result.T = 0.0;
    result.ok = false;
    return result;
}

// One-letter functions leave u2 at 0. It is a filler and not a term: TermColumns and CurveTermRow
// copy u2 only when the function has two letters.
struct TermPair {
    double u1 = 0.0;
    double u2 = 0.0;
};

// u1 and u2 of function index (2…28) at x; upper selects +√x for the square-root functions.
TermPair CurveTerms(int index, double x, bool upper, FaultWatch& step)
{
    const auto root = [&] { return upper ? step(std::sqrt(x)) : -step(std::sqrt(x)); };
    const auto square = [&] { return step(x * x); };
    const auto inverse = [&] { return step(1.0 / x); };
    // The square is watched on its own because the division would hide its overflow: x = 1E200
    // makes x·x infinite, and 1/∞ is an ordinary-looking 0.
    const auto inverseSquare = [&] { return step(1.0 / step(x * x)); };
    switch (index) {
    case 2:
        return {square(), 0.0};
    case 3:
        return {step(step(x * x) * x), 0.0};
    case 4:
        return {square(), step(step(x * x) * x)};
    case 5:
        return {inverse(), 0.0};
    case 6:
        return {inverseSquare(), 0.0};
    case 7:
        return {inverse(), inverseSquare()};
    case 8:
        return {inverse(), square()};
    case 9:
        return {inverseSquare(), square()};
    case 10:
        return {root(), 0.0};
    case 11:
        return {step(CubeRoot(x)), 0.0};
    case 12: {
        const double u1 = root();
        // The pair is worthless once the root has faulted, so the cube root is skipped. Callers
        // test step.faulted() before they read the pair.
        if (step.faulted()) {
            return {};
        }
        return {u1, step(CubeRoot(x))};
    }
    case 13:
        return {root(), square()};
    case 14:
        return {root(), inverse()};
    case 15:
        return {root(), inverseSquare()};
    case 16:
        return {step(std::pow(EulerE, x)), 0.0};
    case 17:
        return {step(std::pow(x, EulerE)), 0.0};
    case 18:
        return {step(std::log(x)), 0.0};
    case 19:
        return {step(std::pow(10.0, x)), 0.0};
    case 20:
        return {step(step(std::log(x)) / Ln10), 0.0};
    case 21:
        return {HyperbolicTerm(Hyperbolic::Sinh, x, step), 0.0};
    case 22:
        return {HyperbolicTerm(Hyperbolic::Cosh, x, step), 0.0};
    case 23:
        return {HyperbolicTerm(Hyperbolic::Tanh, x, step), 0.0};
    case 24:
        return {HyperbolicTerm(Hyperbolic::Coth, x, step), 0.0};
    case 25:
        // The trigonometric functions take x in degrees, so the conversion comes first and is
        // watched as a step of its own.
        return {step(std::sin(step(x * DegreeToRadian))), 0.0};
    case 26:
        return {step(std::cos(step(x * DegreeToRadian))), 0.0};
    case 27:
        return {step(std::tan(step(x * DegreeToRadian))), 0.0};
    default:
        // Cotangent in degrees, written as tan(90° − x): x = 30 gives tan 60° ≈ 1.732. Any index
        // without a case of its own also lands here, so callers must deal with the constant and
        // straight-line shapes before calling.
        return {step(std::tan(step(step(90.0 - x) * DegreeToRadian))), 0.0};
    }
}

// The level that separates the two branches of the square-root functions: the mean of the
// first eight Y (the eight smallest X, as the callers sort the points), or of all Y.
std::optional<double> BranchReferenceLevel(int n, const Vector& y, double meanOfAll)
{
    if (n < 8) {
        return meanOfAll;
    }
    const double level = Mean(8, y);
    // Mean reports failure through a sentinel value. It must not pass on as a level, since every Y
    // would then be compared with a meaningless threshold.
    if (level == OverflowSentinel) {
        return std::nullopt;
    }
    return level;
}

// The term matrix of the model: [X →] B, u1 → C, [u2 → D], in this column order.
std::optional<TermMatrix> TermColumns(int index, bool linear, int letters, int n, const Vector& y,
                                      const Vector& x, bool lowerBranch, double meanOfAll)
{
    // The level has an effect only when lowerBranch is set; otherwise every point takes +√x.
    double level = meanOfAll;
    if (CurveCatalogue(index).twoBranches && lowerBranch) {
        const auto reference = BranchReferenceLevel(n, y, meanOfAll);
        if (!reference) {
            return std::nullopt;
        }
        level = *reference;
    }
    // The constant has no column and is not counted in k. Function 4 with the linear term gives k
    // = 3, the columns being x, x² and x³.
    const int k = letters + (linear ? 1 : 0);
    TermMatrix columns(n, k);
    FaultWatch step;
    for (int i = 1; i <= n; ++i) {
        // The comparison is strict, so a point exactly on the level belongs to the upper branch.
        // With lowerBranch set and a level of 5, the point x = 4, y = 3 gets −2 as its root term,
        // while x = 4, y = 5 gets +2.
        const bool upper = !(lowerBranch && At(y, i) < level);
        const TermPair u = CurveTerms(index, At(x, i), upper, step);
        // One point outside the function's domain rejects the whole matrix; points are not dropped
        // singly, which would break the match between rows and observations.
        if (step.faulted()) {
            return std::nullopt;
        }
        int j = 1;
        if (linear) {
            // Advancing j here moves u1 to column 2 when X is present and leaves it in column 1
            // otherwise. FitCurveFunction unpacks the coefficients in this same order, so the two
            // must change together.
            columns(i, j++) = At(x, i);
        }
        columns(i, j++) = u.u1;
        if (letters == 2) {
            columns(i, j) = u.u2;
        }
    }
    return columns;
}

int LetterCount(int index)
{
    return static_cast<int>(CurveCatalogue(index).letters.size());
}

// Ŷ by the catalogue's own evaluation, then R, S (a failure of the figures is recorded as
// R = −2, S = 0 and the fit goes on) and T. False only on a fault of the evaluation.
// workings, when given, receives the branches the evaluation took.
bool MeasureInto(FitResult& result, int index, LinearTerm linearTerm, int n, const Vector& y, const Vector& x,
                 int terms, double errorBaseline, FitWorkings* workings)
{
    Vector fitted;
    BranchChoice branches;
    const bool watchBranches = workings && CurveCatalogue(index).twoBranches;
    // The evaluation is not told the request's lowerBranch. It receives y along with the
    // coefficients and reports through branches which side it took.
    const CurveSeriesStatus status =
        EvaluateCurveSeries(index, linearTerm, n, y, x, fitted, result.A, result.B, result.C, result.D,
                            watchBranches ? &branches : nullptr);
    // Only Fault ends the measurement. Any other status goes on to the figures, though the branch
    // workings below also require Complete.
    if (status == CurveSeriesStatus::Fault) {
        return false;
    }
    if (watchBranches && status == CurveSeriesStatus::Complete && branches.lowerTaken) {
        workings->branchesMixed = true;
        // R as it would be if every point were read from the upper branch, for comparison with the
        // R of the mixed curve.
        workings->upperBranchR = FitFigures(n, y, branches.upper, terms).R;
    }
    const FitFiguresResult figures = FitFigures(n, y, fitted, terms);
    result.R = figures.R;
    result.S = figures.S;
    result.T = FitProbability(n, y, fitted, errorBaseline);
    return true;
}

// The vector a request points to; a missing one is empty.
const Vector& PointsOf(const Vector* points)
{
    // Static, so that the returned reference stays valid after the call.
    static const Vector none = MakeVector(0);
    return points ? *points : none;
}

} // namespace

// Constant and straight-line shapes go to their closed forms. The rest build a term matrix, solve
// its normal equations and are then measured through the catalogue's evaluation, so R, S and T
// describe the curve as it is evaluated and not the matrix product.
FitResult FitCurveFunction(const CurveFitRequest& request, FitWorkings* workings)
{
    // Cleared before any early return, so that a failed or closed-form fit cannot leave the
    // workings of an earlier call in place.
    if (workings) {
        *workings = {};
    }
    const int index = request.index;
    // A missing vector turns n into 0, which the check below rejects before any point is read.
    const int n = request.y && request.x ? request.n : 0;
    const Vector& y = PointsOf(request.y);
    const Vector& x = PointsOf(request.x);
    const double errorBaseline = request.errorBaseline;
    FitResult result;
    if (n < 1 || !Holds(y, n) || !Holds(x, n)) {
        return Failed(result);
    }
    // A single point is fitted exactly by a constant. This comes before the index check, so the
    // answer is the same whichever function was asked for.
    if (n == 1) {
        result.A = At(y, 1);
        result.R = 1.0;
        result.ok = true;
        return result;
    }
    if (index < 0 || index >= CurveCount) {
        return Failed(result);
    }
    // The index must be known to be in range by now. The closed forms ignore linearTerm and
    // lowerBranch and fill no workings.
    switch (CurveCatalogue(index).shape) {
    case CurveShape::Constant:
        return FitHorizontalLine(n, y, errorBaseline);
    case CurveShape::StraightLine:
        return FitStraightLine(n, y, x, errorBaseline);
    case CurveShape::TermsOnBase:
        break;
    }
    const bool linear = request.linearTerm == LinearTerm::On;
    const int letters = LetterCount(index);
    if (n < letters + (linear ? 1 : 0)) {
        return Failed(result);
    }
    const double meanOfAll = Mean(n, y);
    if (meanOfAll == OverflowSentinel) {
        return Failed(result);
    }
    auto columns = TermColumns(index, linear, letters, n, y, x, request.lowerBranch, meanOfAll);
    if (!columns) {
        return Failed(result);
    }
    const int k = columns->cols();
    const auto system = NormalEquations(n, k, y, *columns);
    if (!system) {
        return Failed(result);
    }
    const NormalSolution solution = SolveNormalEquations(k, system->A, system->B);
    if (!solution.ok()) {
        return Failed(result);
    }
    // c walks the coefficients in column order, the constant first. With two letters and no linear
    // term, A, C and D come from positions 0, 1 and 2, and B keeps its initial value.
    int c = 0;
    result.A = At(solution.coefficients, c++);
    if (linear) {
        result.B = At(solution.coefficients, c++);
    }
    result.C = At(solution.coefficients, c++);
    if (letters == 2) {
        result.D = At(solution.coefficients, c);
    }
    if (!MeasureInto(result, index, request.linearTerm, n, y, x, k, errorBaseline, workings)) {
        return Failed(result);
    }
    result.ok = true;
    // The matrix is handed over only after success. It is moved, so columns must not be read after
    // this.
    if (workings) {
        workings->terms = std::move(columns);
    }
    return result;
}

// Repeats the guards and the column building of FitCurveFunction without solving, so that the
// matrix is the one the fit would use. Keep both in step when either changes.
std::optional<TermMatrix> CurveFitTerms(const CurveFitRequest& request)
{
    const int n = request.y && request.x ? request.n : 0;
    const Vector& y = PointsOf(request.y);
    const Vector& x = PointsOf(request.x);
    // One point is fitted as a plain constant, which has no term column, hence the minimum of 2
    // here.
    if (n < 2 || !Holds(y, n) || !Holds(x, n) || request.index < 0 || request.index >= CurveCount) {
        return std::nullopt;
    }
    switch (CurveCatalogue(request.index).shape) {
    case CurveShape::Constant:
        return std::nullopt;
    case CurveShape::StraightLine: {
        TermMatrix columns(n, 1);
        for (int i = 1; i <= n; ++i) {
            columns(i, 1) = At(x, i);
        }
        return columns;
    }
    case CurveShape::TermsOnBase:
        break;
    }
    const bool linear = request.linearTerm == LinearTerm::On;
    const int letters = LetterCount(request.index);
    const double meanOfAll = Mean(n, y);
    if (n < letters + (linear ? 1 : 0) || meanOfAll == OverflowSentinel) {
        return std::nullopt;
    }
    return TermColumns(request.index, linear, letters, n, y, x, request.lowerBranch, meanOfAll);
}

// Unlike a row of TermColumns, this one starts with 1 for the constant, so its entries line up
// with A, B, C, D. Function 4 with the linear term at x = 2 gives 1, 2, 4, 8.
std::optional<std::vector<double>> CurveTermRow(int index, LinearTerm linearTerm, double x)
{
    if (index < 0 || index >= CurveCount) {
        return std::nullopt;
    }
    std::vector<double> row{1.0};
    switch (CurveCatalogue(index).shape) {
    case CurveShape::Constant:
        return row;
    case CurveShape::StraightLine:
        row.push_back(x);
        return row;
    case CurveShape::TermsOnBase:
        break;
    }
    FaultWatch step;
    // There is no Y here to choose a branch by, so the square-root functions give their +√x terms.
    const TermPair u = CurveTerms(index, x, true, step);
    if (step.faulted()) {
        return std::nullopt;
    }
    if (linearTerm == LinearTerm::On) {
        row.push_back(x);
    }
    row.push_back(u.u1);
    if (LetterCount(index) == 2) {
        row.push_back(u.u2);
    }
    return row;
}

// The constant is the mean. For y = 1, 2, 3 it is 2, the squares sum to 2, and S = √(2/2) = 1.
// With an error baseline of 0.1 the limits are 1.8 and 2.2, only one point lies inside, and T =
// 0.3333333333.
FitResult FitHorizontalLine(int n, const Vector& y, double errorBaseline)
{
    FitResult result;
    if (n < 1 || !Holds(y, n)) {
        return Failed(result);
    }
    FaultWatch step;
    double sum = 0.0;
    double largest = At(y, 1);
    double smallest = At(y, 1);
    for (int i = 1; i <= n; ++i) {
        const double v = At(y, i);
        sum = step(sum + v);
        if (v > largest) {
            largest = v;
        }
        if (v < smallest) {
            smallest = v;
        }
    }
    // One check after the loop is enough because the watch remembers a fault from any earlier
    // step.
    if (step.faulted()) {
        return Failed(result);
    }
    result.A = sum / n;
    double ss = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double d = step(At(y, i) - result.A);
        ss = step(step(d * d) + ss);
    }
    if (step.faulted()) {
        return Failed(result);
    }
    const bool varies = ss < -ZeroSum || ss > ZeroSum;
    // R is not measured for a constant: it is 0.7 whenever Y varies and 1 when it does not.
    const double g = varies ? 0.49 : 1.0;
    const double v = varies ? ss / (n - 1 < 1 ? 1 : n - 1) : 0.0;
    result.R = RoundHalfEven(std::sqrt(g), 10);
    result.S = RoundHalfEven(std::sqrt(v), 10);

    // T around the constant itself; a point whose limits cannot be formed counts as inside.
    const double k = errorBaseline;
    // The width is relative to A, which would shrink to nothing at A = 0, so half the range of Y
    // takes its place: values from −3 to 3 with a baseline of 0.1 give 0.3.
    const double halfWidth =
        result.A != 0.0 ? std::fabs(result.A * k) : std::fabs(k * (largest - smallest) / 2.0);
    const double lower = result.A - halfWidth;
    const double upper = result.A + halfWidth;
    const bool limitsFault = !std::isfinite(lower) || !std::isfinite(upper);
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        if (limitsFault || (lower <= At(y, i) && At(y, i) <= upper)) {
            ++count;
        }
    }
    result.T = RoundHalfEven(static_cast<double>(count) / n, 10);
    result.ok = true;
    return result;
}

// Least squares from sums centred on the means. For x = 1, 2, 3 and y = 1, 3, 2, sxy = 1 and sxx =
// 2, so b = 0.5 and a = 1. The residuals −0.5, 1, −0.5 give sse = 1.5 against sst = 2, hence R =
// √0.25 = 0.5 and S = √1.5 ≈ 1.2247.
FitResult FitStraightLine(int n, const Vector& y, const Vector& x, double errorBaseline)
{
    FitResult result;
    if (n < 1 || !Holds(y, n) || !Holds(x, n)) {
        return Failed(result);
    }
    FaultWatch step;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int i = 1; i <= n; ++i) {
        sumX = step(sumX + At(x, i));
        sumY = step(sumY + At(y, i));
    }
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double sxy = 0.0;
    double sxx = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double dx = step(At(x, i) - meanX);
        const double dy = step(At(y, i) - meanY);
        sxy = step(sxy + step(dx * dy));
        sxx = step(sxx + step(dx * dx));
    }
    // When all X are equal, as with a single point, sxx is 0 and no slope exists. This must be
    // caught before the division below.
    if (step.faulted() || (sxx >= -ZeroSum && sxx <= ZeroSum)) {
        return Failed(result);
    }
    const double b = step(sxy / sxx);
    const double a = step(meanY - step(b * meanX));
    if (step.faulted()) {
        return Failed(result);
    }
    result.A = a;
    result.B = b;
    Vector fitted = MakeVector(n);
    double sse = 0.0;
    double sst = 0.0;
    for (int i = 1; i <= n; ++i) {
        At(fitted, i) = step(step(b * At(x, i)) + a);
        const double residual = step(At(y, i) - At(fitted, i));
        const double deviation = step(At(y, i) - meanY);
        sse = step(sse + step(residual * residual));
        sst = step(sst + step(deviation * deviation));
    }
    if (step.faulted()) {
        return Failed(result);
    }
    double g = 0.0;
    // With all Y equal sst is 0 and the ratio cannot be formed, so g is judged from sse alone: 1
    // for an exact fit, falling to 0 once sse reaches 1.
    if (sst < -ZeroSum || sst > ZeroSum) {
        g = 1.0 - sse / sst;
    } else {
        g = sse < 1.0 ? 1.0 - sse : 0.0;
    }
    // Rounding can push sse slightly above sst; without the clamp the square root would be NaN.
    if (g < 0.0) {
        g = 0.0;
    }
    // Two points leave no degrees of freedom, so the divisor is held at 1 to avoid dividing by 0.
    const int df = n - 2 < 1 ? 1 : n - 2;
    result.R = RoundHalfEven(std::sqrt(g), 10);
    result.S = RoundHalfEven(std::sqrt(sse / df), 10);
    result.T = FitProbability(n, y, fitted, errorBaseline);
    result.ok = true;
    return result;
}

// Computes the figures for coefficients supplied by the caller; nothing is fitted. It shares
// MeasureInto with FitCurveFunction, so the same coefficients are judged in the same way.
CurveMeasure MeasureCurveFunction(const CurveMeasureRequest& request)
{
    CurveMeasure measure;
    const CurveFitRequest& curve = request.curve;
    const int index = curve.index;
    if (index < 0 || index >= CurveCount) {
        return measure;
    }
    const bool linear = curve.linearTerm == LinearTerm::On;
    const bool onBase = CurveCatalogue(index).shape == CurveShape::TermsOnBase;
    // For functions built on terms this equals the column count k that the fit passes, again
    // without the constant. The linear term is not added for the other shapes, where the switch
    // has no effect.
    const int terms = LetterCount(index) + (onBase && linear ? 1 : 0);
    FitResult figures;
    figures.A = request.A;
    figures.B = request.B;
    figures.C = request.C;
    figures.D = request.D;
    const int n = curve.y && curve.x ? curve.n : 0;
    if (!MeasureInto(figures, index, curve.linearTerm, n, PointsOf(curve.y), PointsOf(curve.x), terms,
                     curve.errorBaseline, nullptr)) {
        return measure;
    }
    measure.R = figures.R;
    measure.S = figures.S;
    measure.T = figures.T;
    measure.ok = true;
    return measure;
}

} // namespace tabulix
