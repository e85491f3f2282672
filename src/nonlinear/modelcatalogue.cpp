// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/modelcatalogue.h"

#include <QCoreApplication>

#include <Eigen/QR>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace tabulix {

namespace {

using Values = std::vector<double>;
using Starts = std::optional<Values>;

// ---- Helpers of the starting values -------------------------------------------------------

struct Line {
    double slope = 0.0;
    double intercept = 0.0;
};

// The least-squares line through (u, v); nullopt for fewer than two distinct u.
std::optional<Line> FitLine(const Values& u, const Values& v)
{
    const std::size_t n = u.size();
    if (n < 2)
        return std::nullopt;
    // Both columns are centred first, so the slope is suv / suu and the line passes through (mu,
    // mv). With u = 1, 2, 3 and v = 3, 5, 7: mu = 2, mv = 5, suu = 2, suv = 4, hence slope 2 and
    // intercept 5 − 2·2 = 1.
    const double mu = std::accumulate(u.begin(), u.end(), 0.0) / static_cast<double>(n);
    const double mv = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(n);
    double suu = 0.0, suv = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        suu += (u[i] - mu) * (u[i] - mu);
        suv += (u[i] - mu) * (v[i] - mv);
    }
    // Written as a negation so that a NaN suu is refused along with a zero one; this is how an
    // infinite u, such as ln 0, is caught. An infinite v shows up as a suv that is not finite.
    if (!(suu > 0.0) || !std::isfinite(suv))
        return std::nullopt;
    const Line line{suv / suu, mv - suv / suu * mu};
    if (!std::isfinite(line.slope) || !std::isfinite(line.intercept))
        return std::nullopt;
    return line;
}

// The least-squares solution of A·c ≈ v (A given by rows); nullopt when it is not finite.
std::optional<Values> SolveLinear(const std::vector<Values>& rows, const Values& v)
{
    // Fewer equations than unknowns cannot fix the coefficients. The first row sets the width m,
    // so the other rows must be as long.
    if (rows.empty() || rows.size() < rows.front().size())
        return std::nullopt;
    const auto n = static_cast<Eigen::Index>(rows.size());
    const auto m = static_cast<Eigen::Index>(rows.front().size());
    Eigen::MatrixXd A(n, m);
    Eigen::VectorXd b(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < m; ++j)
            A(i, j) = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        b(i) = v[static_cast<std::size_t>(i)];
    }
    // Column pivoting reveals the rank. Columns that are numerically dependent, such as those from
    // equal x values, give rank < m and are refused rather than solved with arbitrary
    // coefficients.
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(A);
    if (qr.rank() < m)
        return std::nullopt;
    const Eigen::VectorXd c = qr.solve(b);
    Values result(c.data(), c.data() + c.size());
    if (!std::all_of(result.begin(), result.end(), [](double value) { return std::isfinite(value); }))
        return std::nullopt;
    return result;
}

// Max and Min dereference the iterator they find, so v must hold at least one value.
double Max(const Values& v)
{
    return *std::max_element(v.begin(), v.end());
}
double Min(const Values& v)
{
    return *std::min_element(v.begin(), v.end());
}

// The indices of the points by ascending x.
std::vector<std::size_t> ByX(const Values& x)
{
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal x keep their input order, so repeated measurements give the same result on every run.
    // The comparison is a valid ordering only when x holds no NaN.
    std::stable_sort(order.begin(), order.end(), [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    return order;
}

// The mean of y over the first (or last) quarter of the points by x, at least one point.
double EndLevel(const Values& x, const Values& y, bool low)
{
    const std::vector<std::size_t> order = ByX(x);
    // Integer division: 10 points average 2 at the chosen end, and 3 points use just 1.
    const std::size_t count = std::max<std::size_t>(1, order.size() / 4);
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k)
        sum += y[order[low ? k : order.size() - 1 - k]];
    return sum / static_cast<double>(count);
}

// The x where y, taken by ascending x, first crosses level (interpolated), or the median x.
double CrossingX(const Values& x, const Values& y, double level)
{
    const std::vector<std::size_t> order = ByX(x);
    for (std::size_t k = 1; k < order.size(); ++k) {
        const double y0 = y[order[k - 1]], y1 = y[order[k]];
        // The product is not positive when level lies between the two y or equals one of them; y0
        // != y1 keeps the interpolation from dividing by zero on a flat stretch. For level 5
        // between (1, 2) and (3, 8) the result is 1 + 3/6·2 = 2.
        if ((y0 - level) * (y1 - level) <= 0.0 && y0 != y1) {
            const double x0 = x[order[k - 1]], x1 = x[order[k]];
            return x0 + (level - y0) / (y1 - y0) * (x1 - x0);
        }
    }
    // With an even count this takes the upper of the two middle points. It needs at least one
    // point.
    return x[order[order.size() / 2]];
}

double Span(const Values& v)
{
    return Max(v) - Min(v);
}

// For a model y = c + a·g(x; r) with one nonlinear parameter r: for each candidate r the
// best a and c (or a alone) by linear least squares; the candidate with the least sum of
// squares. Rates from 0.1 to 30 times 1/(range of x), on a logarithmic grid.
struct Projection {
    // The positive size of the rate; its direction is the sign argument of BestRate.
    double rate = 0.0;
    Values linear; // a, c
};

// At a fixed rate the model is linear in a and c, so a search over one number replaces a search
// over three and needs no starting value itself. sign = 1 tries e^(r·x), sign = −1 tries e^(−r·x).
// The result is nullopt when all x are equal or no candidate can be solved.
std::optional<Projection> BestRate(const Values& x, const Values& y, double sign, bool offset)
{
    const double range = Span(x);
    if (!(range > 0.0))
        return std::nullopt;
    const double x0 = Min(x);
    std::optional<Projection> best;
    double bestRss = std::numeric_limits<double>::infinity();
    for (int k = 0; k <= 40; ++k) {
        // 41 candidates, a factor of 300^(1/40) ≈ 1.15 apart: rate·range is 0.1 at k = 0, about
        // 1.73 at k = 20 and 30 at k = 40.
        const double rate = 0.1 * std::pow(300.0, k / 40.0) / range;
        std::vector<Values> rows;
        for (double xi : x) {
            // Measured from min x, the exponent stays within ±30 wherever the data lie. For x from
            // 2000 to 2010 the highest rate is 3, and e^(3·2000) would overflow without the shift.
            const double g = std::exp(sign * rate * (xi - x0));
            rows.push_back(offset ? Values{g, 1.0} : Values{g});
        }
        const std::optional<Values> c = SolveLinear(rows, y);
        if (!c)
            continue;
        double rss = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double r = y[i] - (*c)[0] * rows[i][0] - (offset ? (*c)[1] : 0.0);
            rss += r * r;
        }
        // The strict comparison keeps the lower rate on a tie, and a NaN sum is not taken as the
        // best.
        if (rss < bestRss) {
            bestRss = rss;
            // g was taken from min x: a·e^(s·r·(x − x₀)) = (a·e^(−s·r·x₀))·e^(s·r·x).
            Values linear = *c;
            linear[0] *= std::exp(-sign * rate * x0);
            best = Projection{rate, linear};
        }
    }
    // Moving the amplitude back to x = 0 can overflow when min x is far from zero: a decay with
    // rate 3 and min x = 2000 needs e^6000. Only this value is checked, because SolveLinear has
    // already refused a c that is not finite.
    if (best && !std::isfinite(best->linear[0]))
        return std::nullopt;
    return best;
}

// The points with y of the sign most of them have, as (x, ln|y|), and that sign.
struct LogPoints {
    Values x, lnY;
    double sign = 1.0;
};

LogPoints LogOfY(const Values& x, const Values& y)
{
    const auto positive = std::count_if(y.begin(), y.end(), [](double v) { return v > 0.0; });
    LogPoints points;
    // A tie counts as positive: two positive and two negative y give sign 1. For y = −3, −1, 2 the
    // sign is −1, and the points kept have ln 3 and ln 1.
    points.sign = 2 * positive >= static_cast<long>(y.size()) ? 1.0 : -1.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (points.sign * y[i] > 0.0) {
            // Both lists grow together, so lnY[i] still belongs to x[i] after points have been
            // dropped.
            points.x.push_back(x[i]);
            points.lnY.push_back(std::log(points.sign * y[i]));
        }
    return points;
}

// The logistic function 1/(1 + e^(−z)), without overflow for either sign of z.
double Sigmoid(double z)
{
    // The exponent is never positive in either branch, so the exponential stays at or below 1. The
    // second form is the first with numerator and denominator multiplied by e^z.
    if (z >= 0.0)
        return 1.0 / (1.0 + std::exp(-z));
    const double e = std::exp(z);
    return e / (1.0 + e);
}

// ---- The models -------------------------------------------------------------------------------

// y = a·e^(b·x)
double ExpGrowth(double x, const double* p)
{
    return p[0] * std::exp(p[1] * x);
}
// The gradients write ∂y/∂p[j] to g[j], with j in the order of the parameter names in
// BuildCatalogue. Value, gradient, starts and names of a model must keep that one order.
void ExpGrowthGradient(double x, const double* p, double* g)
{
    const double e = std::exp(p[1] * x);
    g[0] = e;
    g[1] = p[0] * x * e;
}
// Taking logarithms turns the model into the line ln|y| = ln|a| + b·x, and LogOfY's sign is put
// back on a. For (0, 2) and (1, 4) the slope and the intercept are both ln 2, so a = 2 and b ≈
// 0.693. The line weighs relative errors of y, so this is a start and not the least-squares fit of
// y itself.
Starts ExpGrowthStarts(const Values& x, const Values& y)
{
    const LogPoints points = LogOfY(x, y);
    const std::optional<Line> line = FitLine(points.x, points.lnY);
    if (!line)
        return std::nullopt;
    return Values{points.sign * std::exp(line->intercept), line->slope};
}

// y = a·e^(−k·x)
double ExpDecay(double x, const double* p)
{
    return p[0] * std::exp(-p[1] * x);
}
void ExpDecayGradient(double x, const double* p, double* g)
{
    const double e = std::exp(-p[1] * x);
    g[0] = e;
    g[1] = -p[0] * x * e;
}
// The growth model with b = −k, so only the sign of the second start changes.
Starts ExpDecayStarts(const Values& x, const Values& y)
{
    Starts s = ExpGrowthStarts(x, y);
    if (s)
        (*s)[1] = -(*s)[1];
    return s;
}

// y = a·e^(b·x) + c
double ExpGrowthOffset(double x, const double* p)
{
    return p[0] * std::exp(p[1] * x) + p[2];
}
void ExpGrowthOffsetGradient(double x, const double* p, double* g)
{
    // a and b sit at the same indices as in the model without offset, and adding a constant leaves
    // their derivatives as they were.
    ExpGrowthGradient(x, p, g);
    g[2] = 1.0;
}
Starts ExpGrowthOffsetStarts(const Values& x, const Values& y)
{
    // With the offset c the logarithm of y is no longer a line in x, so the rate is searched
    // instead. The start for b is positive; a curve that bends the other way is met by a negative
    // a.
    const std::optional<Projection> best = BestRate(x, y, 1.0, true);
    if (!best)
        return std::nullopt;
    return Values{best->linear[0], best->rate, best->linear[1]};
}

// y = a·e^(−k·x) + c
double ExpDecayOffset(double x, const double* p)
{
    return p[0] * std::exp(-p[1] * x) + p[2];
}
void ExpDecayOffsetGradient(double x, const double* p, double* g)
{
    ExpDecayGradient(x, p, g);
    g[2] = 1.0;
}
Starts ExpDecayOffsetStarts(const Values& x, const Values& y)
{
    // BestRate returns the size of the rate, which is k itself here because the minus sign is
    // passed as sign.
    const std::optional<Projection> best = BestRate(x, y, -1.0, true);
    if (!best)
        return std::nullopt;
    return Values{best->linear[0], best->rate, best->linear[1]};
}

// y = a1·e^(−k1·x) + a2·e^(−k2·x) + c, k1 > k2 (the fast phase first)
double TwoPhase(double x, const double* p)
{
    return p[0] * std::exp(-p[1] * x) + p[2] * std::exp(-p[3] * x) + p[4];
}
void TwoPhaseGradient(double x, const double* p, double* g)
{
    // Both exponentials are shared by the derivatives of their amplitude and their rate.
    const double e1 = std::exp(-p[1] * x), e2 = std::exp(-p[3] * x);
    g[0] = e1;
    g[1] = -p[0] * x * e1;
    g[2] = e2;
    g[3] = -p[2] * x * e2;
    g[4] = 1.0;
}
Starts TwoPhaseStarts(const Values& x, const Values& y)
{
    // Every pair of rates of a logarithmic grid, the amplitudes and the plateau by linear
    // least squares for each pair.
    const double range = Span(x);
    // Five parameters need at least five points.
    if (!(range > 0.0) || x.size() < 5)
        return std::nullopt;
    const double x0 = Min(x);
    constexpr int Grid = 16;
    Starts best;
    double bestRss = std::numeric_limits<double>::infinity();
    // Running b below a makes fast greater than slow, tries each pair once (16·15/2 = 120 pairs)
    // and avoids equal rates, whose two identical columns SolveLinear would refuse.
    for (int a = 0; a < Grid; ++a)
        for (int b = 0; b < a; ++b) {
            // Rates times range go from 0.1 to 100 in 16 steps, each about 1.58 times the one
            // before.
            const double fast = 0.1 * std::pow(1000.0, a / (Grid - 1.0)) / range;
            const double slow = 0.1 * std::pow(1000.0, b / (Grid - 1.0)) / range;
            std::vector<Values> rows;
            for (double xi : x)
                rows.push_back({std::exp(-fast * (xi - x0)), std::exp(-slow * (xi - x0)), 1.0});
            const std::optional<Values> c = SolveLinear(rows, y);
            if (!c)
                continue;
            double rss = 0.0;
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double r = y[i] - (*c)[0] * rows[i][0] - (*c)[1] * rows[i][1] - (*c)[2];
                rss += r * r;
            }
            if (rss < bestRss) {
                bestRss = rss;
                // The amplitudes were fitted at min x, and each moves back to x = 0 with its own
                // rate: with min x = 1 and fast = 2, an amplitude of 3 becomes 3·e² ≈ 22.2. The
                // plateau does not depend on the shift.
                best =
                    Values{(*c)[0] * std::exp(fast * x0), fast, (*c)[1] * std::exp(slow * x0), slow, (*c)[2]};
            }
        }
    return best;
}

// y = a·x^b, x > 0
double Power(double x, const double* p)
{
    return p[0] * std::pow(x, p[1]);
}
// The derivative by the exponent contains ln x, which is why the catalogue gives this model the
// domain Positive.
void PowerGradient(double x, const double* p, double* g)
{
    const double xb = std::pow(x, p[1]);
    g[0] = xb;
    g[1] = p[0] * xb * std::log(x);
}
// In logarithms, ln|y| = ln|a| + b·ln x. The points (1, 3) and (2, 12) give slope ln 4/ln 2 = 2
// and intercept ln 3, so b = 2 and a = 3.
Starts PowerStarts(const Values& x, const Values& y)
{
    const LogPoints points = LogOfY(x, y);
    Values lnX;
    for (double xi : points.x)
        lnX.push_back(std::log(xi));
    const std::optional<Line> line = FitLine(lnX, points.lnY);
    if (!line)
        return std::nullopt;
    return Values{points.sign * std::exp(line->intercept), line->slope};
}

// y = vmax·x/(km + x)
double MichaelisMenten(double x, const double* p)
{
    return p[0] * x / (p[1] + x);
}
void MichaelisMentenGradient(double x, const double* p, double* g)
{
    const double d = p[1] + x;
    g[0] = x / d;
    g[1] = -p[0] * x / (d * d);
}
Starts MichaelisMentenStarts(const Values& x, const Values& y)
{
    // The double reciprocal: 1/y = 1/vmax + (km/vmax)·(1/x).
    Values u, v;
    // Points at or below zero are left out: a reciprocal of zero is not finite, and a negative one
    // does not belong on the line of a positive vmax and km.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] > 0.0 && y[i] > 0.0) {
            u.push_back(1.0 / x[i]);
            v.push_back(1.0 / y[i]);
        }
    // Both signs are checked because vmax = 1/intercept and km = slope/intercept must come out
    // positive. The points (2, 5) and (8, 8) give slope 0.2 and intercept 0.1, so vmax = 10 and km
    // = 2.
    if (const std::optional<Line> line = FitLine(u, v); line && line->intercept > 0.0 && line->slope > 0.0)
        return Values{1.0 / line->intercept, line->slope / line->intercept};
    // A reciprocal spoilt by noise: the highest y, and the x at half of it.
    const double vmax = Max(y);
    // The tiny lower bound keeps km above zero, so that x = 0 gives 0 in the model and not 0/0.
    return Values{vmax, std::max(CrossingX(x, y, vmax / 2.0), 1e-300)};
}

// y = vmax·x^n/(k^n + x^n), x ≥ 0
double Hill(double x, const double* p)
{
    const double u = std::pow(x, p[2]);
    return p[0] * u / (std::pow(p[1], p[2]) + u);
}
void HillGradient(double x, const double* p, double* g)
{
    const double u = std::pow(x, p[2]), w = std::pow(p[1], p[2]);
    const double d = w + u;
    g[0] = u / d;
    // Follows from ∂w/∂k = n·w/k, where w = k^n.
    g[1] = -p[0] * u * p[2] * w / (p[1] * d * d);
    // At x = 0 with n > 0, u is 0 and ln(x/k) is −∞, whose product is NaN; the derivative itself
    // tends to 0 there.
    g[2] = u == 0.0 ? 0.0 : p[0] * u * w * std::log(x / p[1]) / (d * d);
}
Starts HillStarts(const Values& x, const Values& y)
{
    // Five percent above the highest y keeps vmax − y positive at the top point, so its logarithm
    // stays finite: a highest y of 100 gives vmax = 105 and ln(100/5) ≈ 3.0.
    const double vmax = 1.05 * Max(y);
    if (!(vmax > 0.0))
        return std::nullopt;
    // ln(y/(vmax − y)) = n·ln x − n·ln k
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] > 0.0 && y[i] > 0.0 && y[i] < vmax) {
            u.push_back(std::log(x[i]));
            v.push_back(std::log(y[i] / (vmax - y[i])));
        }
    // The slope is n and the intercept is −n·ln k, so k = e^(−intercept/slope): slope 2 with
    // intercept −2.197 gives k ≈ 3. A slope that is not positive leads to the fallback, which
    // takes n = 1 and reads k off the curve at half height.
    if (const std::optional<Line> line = FitLine(u, v); line && line->slope > 0.0)
        return Values{vmax, std::exp(-line->intercept / line->slope), line->slope};
    return Values{vmax, std::max(CrossingX(x, y, vmax / 2.0), 1e-300), 1.0};
}

// y = a/(1 + e^(−b·(x − c)))
double Logistic3(double x, const double* p)
{
    return p[0] * Sigmoid(p[1] * (x - p[2]));
}
void Logistic3Gradient(double x, const double* p, double* g)
{
    const double s = Sigmoid(p[1] * (x - p[2]));
    // s·(1 − s) is the derivative of Sigmoid by its argument; the remaining factors are the
    // derivatives of b·(x − c).
    g[0] = s;
    g[1] = p[0] * s * (1.0 - s) * (x - p[2]);
    g[2] = -p[0] * s * (1.0 - s) * p[1];
}
Starts Logistic3Starts(const Values& x, const Values& y)
{
    const double top = Max(y);
    if (!(top > 0.0))
        return std::nullopt;
    // The headroom above the highest y keeps a − y positive in the logarithm below.
    const double a = 1.05 * top;
    // ln(y/(a − y)) = b·x − b·c
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (y[i] > 0.0 && y[i] < a) {
            u.push_back(x[i]);
            v.push_back(std::log(y[i] / (a - y[i])));
        }
    // A negative slope is accepted here, since a falling curve is the same model with b < 0. Only
    // a zero slope must be excluded, because c is found by dividing by it.
    if (const std::optional<Line> line = FitLine(u, v); line && line->slope != 0.0)
        return Values{a, line->slope, -line->intercept / line->slope};
    const double c = CrossingX(x, y, top / 2.0);
    // With b = 4/range, b·(x − c) spans 4 over the data; if c is in the middle it runs from −2 to
    // 2 and the curve from about 12 % to 88 % of a.
    return Values{a, 4.0 / std::max(Span(x), 1e-300), c};
}

// The ends of a sigmoid, a little beyond the data so that every y lies between them: the
// level at low x, then the level at high x.
std::pair<double, double> SigmoidEnds(const Values& x, const Values& y)
{
    // The averaged end levels only decide the direction; the returned values come from the
    // extremes of y. For y from 0 to 20 the margin is 1, giving (−1, 21) for a rising curve and
    // (21, −1) for a falling one. Equal levels count as rising.
    const double lowLevel = EndLevel(x, y, true), highLevel = EndLevel(x, y, false);
    const double margin = 0.05 * std::max(Span(y), 1e-300);
    if (lowLevel > highLevel)
        return {Max(y) + margin, Min(y) - margin};
    return {Min(y) - margin, Max(y) + margin};
}

// y = d + (a − d)/(1 + (x/c)^b), x ≥ 0
double Logistic4(double x, const double* p)
{
    // With b > 0 the fraction is a − d at x = 0 and fades to 0 for large x, so a is the level at
    // low x and d the level at high x. Logistic4Starts relies on this when it takes them from
    // SigmoidEnds.
    return p[3] + (p[0] - p[3]) / (1.0 + std::pow(x / p[2], p[1]));
}
void Logistic4Gradient(double x, const double* p, double* g)
{
    const double r = std::pow(x / p[2], p[1]);
    const double s = 1.0 / (1.0 + r);
    const double slope = s * (1.0 - s); // r/(1 + r)², without overflow
    g[0] = s;
    // At x = 0 with b > 0, slope is 0 and the logarithm is −∞; testing slope first gives the limit
    // 0 instead of NaN.
    g[1] = slope == 0.0 ? 0.0 : -(p[0] - p[3]) * slope * std::log(x / p[2]);
    g[2] = (p[0] - p[3]) * slope * p[1] / p[2];
    g[3] = 1.0 - s;
}
Starts Logistic4Starts(const Values& x, const Values& y)
{
    const auto [a, d] = SigmoidEnds(x, y);
    // (a − d)/(y − d) − 1 = (x/c)^b: ln of it = b·ln x − b·ln c
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Because a and d enclose the data, z is positive for rising and falling curves alike.
        // With a = 21, d = −1 and y = 10, z = 22/11 − 1 = 1, whose logarithm 0 marks x = c.
        const double z = (a - d) / (y[i] - d) - 1.0;
        if (x[i] > 0.0 && z > 0.0 && std::isfinite(z)) {
            u.push_back(std::log(x[i]));
            v.push_back(std::log(z));
        }
    }
    if (const std::optional<Line> line = FitLine(u, v); line && line->slope != 0.0)
        return Values{a, line->slope, std::exp(-line->intercept / line->slope), d};
    const double c = CrossingX(x, y, (a + d) / 2.0);
    // c must be positive because x is divided by it and raised to a power, so a crossing at or
    // below zero is replaced by 1.
    return Values{a, 1.0, c > 0.0 ? c : 1.0, d};
}

// y = a·exp(−b·e^(−c·x))
double Gompertz(double x, const double* p)
{
    return p[0] * std::exp(-p[1] * std::exp(-p[2] * x));
}
void GompertzGradient(double x, const double* p, double* g)
{
    // f is the curve without its factor a; the derivatives by b and c come from the inner exponent
    // −b·e.
    const double e = std::exp(-p[2] * x);
    const double f = std::exp(-p[1] * e);
    g[0] = f;
    g[1] = -p[0] * e * f;
    g[2] = p[0] * p[1] * x * e * f;
}
Starts GompertzStarts(const Values& x, const Values& y)
{
    // Keeping a above every y puts y/a between 0 and 1 for the points used, so −ln(y/a) is
    // positive and can be taken to a logarithm again. At the highest y it is ln 1.05 ≈ 0.049.
    const double a = 1.05 * Max(y);
    if (!(a > 0.0))
        return std::nullopt;
    // ln(−ln(y/a)) = ln b − c·x
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (y[i] > 0.0 && y[i] < a) {
            u.push_back(x[i]);
            v.push_back(std::log(-std::log(y[i] / a)));
        }
    const std::optional<Line> line = FitLine(u, v);
    if (!line)
        return std::nullopt;
    return Values{a, std::exp(line->intercept), -line->slope};
}

// y = a2 + (a1 − a2)/(1 + e^((x − x0)/dx))
double Boltzmann(double x, const double* p)
{
    // The minus sign makes the weight of a1 go to 1 well below x0 when dx > 0, so a1 is the level
    // at low x and a2 the level at high x.
    return p[1] + (p[0] - p[1]) * Sigmoid(-(x - p[2]) / p[3]);
}
void BoltzmannGradient(double x, const double* p, double* g)
{
    const double z = (x - p[2]) / p[3];
    const double s = Sigmoid(-z);
    g[0] = s;
    g[1] = 1.0 - s;
    g[2] = (p[0] - p[1]) * s * (1.0 - s) / p[3];
    g[3] = (p[0] - p[1]) * s * (1.0 - s) * z / p[3];
}
Starts BoltzmannStarts(const Values& x, const Values& y)
{
    const auto [a1, a2] = SigmoidEnds(x, y);
    // ln((a1 − y)/(y − a2)) = (x − x0)/dx
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double z = (a1 - y[i]) / (y[i] - a2);
        if (z > 0.0 && std::isfinite(z)) {
            u.push_back(x[i]);
            v.push_back(std::log(z));
        }
    }
    // The slope is 1/dx and the intercept −x0/dx: slope 0.5 and intercept −5 give x0 = 10 and dx =
    // 2.
    if (const std::optional<Line> line = FitLine(u, v); line && line->slope != 0.0)
        return Values{a1, a2, -line->intercept / line->slope, 1.0 / line->slope};
    return Values{a1, a2, CrossingX(x, y, (a1 + a2) / 2.0), std::max(Span(x), 1e-300) / 10.0};
}

// A peak's moments: the centre and the spread of u weighted by the positive part of y.
struct Moments {
    double centre = 0.0;
    double spread = 0.0;
};

std::optional<Moments> PeakMoments(const Values& u, const Values& y)
{
    // Only the height above the lowest y, or above 0 if that is negative, counts as weight, so a
    // constant background does not drag the centre or widen the spread. For y = 1, 2, 3, 2, 1 at u
    // = 1 to 5 the weights are 0, 1, 2, 1, 0, giving centre 3 and spread √(2/4) ≈ 0.71.
    const double floor = std::max(Min(y), 0.0);
    double w = 0.0, wu = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double weight = std::max(y[i] - floor, 0.0);
        w += weight;
        wu += weight * u[i];
    }
    if (!(w > 0.0))
        return std::nullopt;
    const double centre = wu / w;
    double wuu = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i)
        wuu += std::max(y[i] - floor, 0.0) * (u[i] - centre) * (u[i] - centre);
    const double spread = std::sqrt(wuu / w);
    // The spread is zero when all the weight sits at one u. It would become the width c, by which
    // the peak models divide.
    if (!(spread > 0.0) || !std::isfinite(centre))
        return std::nullopt;
    return Moments{centre, spread};
}

// y = a·exp(−(x − b)²/(2c²))
double Gauss(double x, const double* p)
{
    const double u = (x - p[1]) / p[2];
    return p[0] * std::exp(-u * u / 2.0);
}
void GaussGradient(double x, const double* p, double* g)
{
    const double u = (x - p[1]) / p[2];
    const double e = std::exp(-u * u / 2.0);
    g[0] = e;
    g[1] = p[0] * e * u / p[2];
    g[2] = p[0] * e * u * u / p[2];
}
Starts GaussStarts(const Values& x, const Values& y)
{
    const std::optional<Moments> m = PeakMoments(x, y);
    if (!m)
        return std::nullopt;
    // The height is positive here, since PeakMoments succeeds only if some y lies above a floor of
    // at least 0.
    return Values{Max(y), m->centre, m->spread};
}

// y = a/(1 + ((x − b)/c)²)
double Lorentz(double x, const double* p)
{
    const double u = (x - p[1]) / p[2];
    return p[0] / (1.0 + u * u);
}
void LorentzGradient(double x, const double* p, double* g)
{
    const double u = (x - p[1]) / p[2];
    const double l = 1.0 / (1.0 + u * u);
    g[0] = l;
    g[1] = p[0] * l * l * 2.0 * u / p[2];
    g[2] = p[0] * l * l * 2.0 * u * u / p[2];
}
Starts LorentzStarts(const Values& x, const Values& y)
{
    // The highest point, and the half width at half of its height.
    const std::size_t top = static_cast<std::size_t>(std::max_element(y.begin(), y.end()) - y.begin());
    const double a = y[top], b = x[top];
    if (!(a > 0.0))
        return std::nullopt;
    // Starting from the edges of the data, each side moves in to the nearest point below half
    // height. With the peak (5, 10) and such points at x = 3 and x = 8, c = (8 − 3)/2 = 2.5.
    double left = Min(x), right = Max(x);
    for (std::size_t i = 0; i < x.size(); ++i)
        if (y[i] < a / 2.0) {
            if (x[i] < b)
                left = std::max(left, x[i]);
            else if (x[i] > b)
                right = std::min(right, x[i]);
        }
    // At least a thousandth of the x range, so that c stays above zero for a very narrow peak.
    const double c = std::max((right - left) / 2.0, 1e-3 * std::max(Span(x), 1e-300));
    return Values{a, b, c};
}

// y = a·exp(−(ln x − b)²/(2c²)), x > 0
double LogNormal(double x, const double* p)
{
    const double u = (std::log(x) - p[1]) / p[2];
    return p[0] * std::exp(-u * u / 2.0);
}
void LogNormalGradient(double x, const double* p, double* g)
{
    const double u = (std::log(x) - p[1]) / p[2];
    const double e = std::exp(-u * u / 2.0);
    g[0] = e;
    g[1] = p[0] * e * u / p[2];
    g[2] = p[0] * e * u * u / p[2];
}
Starts LogNormalStarts(const Values& x, const Values& y)
{
    // The model is a Gauss peak in ln x, so the moments are taken there and b and c are in units
    // of ln x: b = 2 puts the top at x = e² ≈ 7.39.
    Values lnX;
    for (double xi : x)
        lnX.push_back(std::log(xi));
    const std::optional<Moments> m = PeakMoments(lnX, y);
    if (!m)
        return std::nullopt;
    return Values{Max(y), m->centre, m->spread};
}

// y = a·(1 − exp(−(x/b)^c)), x ≥ 0
double Weibull(double x, const double* p)
{
    // expm1 keeps the digits that 1 − e^(−r) loses for small r: at r = 1e-20 the plain difference
    // would be 0.
    return p[0] * -std::expm1(-std::pow(x / p[1], p[2]));
}
void WeibullGradient(double x, const double* p, double* g)
{
    const double r = std::pow(x / p[1], p[2]);
    const double e = std::exp(-r);
    g[0] = -std::expm1(-r);
    g[1] = -p[0] * e * r * p[2] / p[1];
    // At x = 0 with c > 0, r is 0 and the logarithm −∞; the limit 0 is written instead of their
    // NaN product.
    g[2] = r == 0.0 ? 0.0 : p[0] * e * r * std::log(x / p[1]);
}
Starts WeibullStarts(const Values& x, const Values& y)
{
    const double a = 1.05 * Max(y);
    if (!(a > 0.0))
        return std::nullopt;
    // ln(−ln(1 − y/a)) = c·ln x − c·ln b
    Values u, v;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] > 0.0 && y[i] > 0.0 && y[i] < a) {
            u.push_back(std::log(x[i]));
            // log1p keeps the precision of ln(1 − y/a) when y is small against a; y < a keeps its
            // argument above −1.
            v.push_back(std::log(-std::log1p(-y[i] / a)));
        }
    if (const std::optional<Line> line = FitLine(u, v); line && line->slope > 0.0)
        return Values{a, std::exp(-line->intercept / line->slope), line->slope};
    // At x = b the model gives a·(1 − 1/e) ≈ 0.632·a whatever c is, so the crossing of that level
    // estimates b without knowing c.
    return Values{a, std::max(CrossingX(x, y, a * 0.632), 1e-300), 1.0};
}

// y = (a0 + a1·x)/(1 + b1·x)
double Rational11(double x, const double* p)
{
    return (p[0] + p[1] * x) / (1.0 + p[2] * x);
}
void Rational11Gradient(double x, const double* p, double* g)
{
    // The denominator's constant term is fixed at 1; if it were free, scaling numerator and
    // denominator together would leave y unchanged and the parameters undetermined.
    const double d = 1.0 + p[2] * x;
    g[0] = 1.0 / d;
    g[1] = x / d;
    g[2] = -x * (p[0] + p[1] * x) / (d * d);
}
Starts Rational11Starts(const Values& x, const Values& y)
{
    // y = a0 + a1·x − b1·x·y, linear in the parameters.
    std::vector<Values> rows;
    // The columns follow the parameter order a0, a1, b1, so the solution is returned as it stands.
    // The point (2, 3) gives the row 1, 2, −6 with right side 3. Multiplying by the denominator
    // also weights the errors by it, so the result is only a start.
    for (std::size_t i = 0; i < x.size(); ++i)
        rows.push_back({1.0, x[i], -x[i] * y[i]});
    return SolveLinear(rows, y);
}

// y = (a0 + a1·x + a2·x²)/(1 + b1·x + b2·x²)
double Rational22(double x, const double* p)
{
    return (p[0] + p[1] * x + p[2] * x * x) / (1.0 + p[3] * x + p[4] * x * x);
}
void Rational22Gradient(double x, const double* p, double* g)
{
    const double d = 1.0 + p[3] * x + p[4] * x * x;
    const double f = (p[0] + p[1] * x + p[2] * x * x) / d;
    g[0] = 1.0 / d;
    g[1] = x / d;
    g[2] = x * x / d;
    // The derivatives by the denominator's coefficients are −x·y/d and −x²·y/d, so f, the model's
    // value, is used again.
    g[3] = -x * f / d;
    g[4] = -x * x * f / d;
}
Starts Rational22Starts(const Values& x, const Values& y)
{
    // y = a0 + a1·x + a2·x² − b1·x·y − b2·x²·y
    std::vector<Values> rows;
    // The minus signs in the last two columns make their coefficients come out as b1 and b2
    // directly. With fewer than five points SolveLinear gives nullopt.
    for (std::size_t i = 0; i < x.size(); ++i)
        rows.push_back({1.0, x[i], x[i] * x[i], -x[i] * y[i], -x[i] * x[i] * y[i]});
    return SolveLinear(rows, y);
}

// Gives the free functions a tr() with the translation context ModelCatalogue, without a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ModelCatalogue)
};

std::vector<CatalogueModel> BuildCatalogue()
{
    // Splits at single spaces and keeps the order, which must match the indices of p in the
    // model's functions. The number of names is also the row width of the Jacobian in
    // CatalogueNonlinearModel, so a missing name would make rows overlap.
    const auto names = [](const char* list) { return QString::fromLatin1(list).split(u' '); };
    // clang-format off
    return {
        {QStringLiteral("exp-growth"), Texts::tr("指数增长"), QStringLiteral("a*exp(b*x)"), names("a b"), XDomain::All, ExpGrowth, ExpGrowthGradient, ExpGrowthStarts},
        {QStringLiteral("exp-decay"), Texts::tr("指数衰减"), QStringLiteral("a*exp(-k*x)"), names("a k"), XDomain::All, ExpDecay, ExpDecayGradient, ExpDecayStarts},
        {QStringLiteral("exp-growth-offset"), Texts::tr("指数增长（带偏移）"), QStringLiteral("a*exp(b*x)+c"), names("a b c"), XDomain::All, ExpGrowthOffset, ExpGrowthOffsetGradient, ExpGrowthOffsetStarts},
        {QStringLiteral("exp-decay-offset"), Texts::tr("指数衰减（带偏移）"), QStringLiteral("a*exp(-k*x)+c"), names("a k c"), XDomain::All, ExpDecayOffset, ExpDecayOffsetGradient, ExpDecayOffsetStarts},
        {QStringLiteral("exp-two-phase"), Texts::tr("双相指数衰减"), QStringLiteral("a1*exp(-k1*x)+a2*exp(-k2*x)+c"), names("a1 k1 a2 k2 c"), XDomain::All, TwoPhase, TwoPhaseGradient, TwoPhaseStarts},
        {QStringLiteral("power"), Texts::tr("幂函数"), QStringLiteral("a*x^b"), names("a b"), XDomain::Positive, Power, PowerGradient, PowerStarts},
        {QStringLiteral("michaelis-menten"), Texts::tr("米氏方程"), QStringLiteral("vmax*x/(km+x)"), names("vmax km"), XDomain::NonNegative, MichaelisMenten, MichaelisMentenGradient, MichaelisMentenStarts},
        {QStringLiteral("hill"), Texts::tr("希尔方程"), QStringLiteral("vmax*x^n/(k^n+x^n)"), names("vmax k n"), XDomain::NonNegative, Hill, HillGradient, HillStarts},
        {QStringLiteral("logistic3"), Texts::tr("三参数逻辑斯谛"), QStringLiteral("a/(1+exp(-b*(x-c)))"), names("a b c"), XDomain::All, Logistic3, Logistic3Gradient, Logistic3Starts},
        {QStringLiteral("logistic4"), Texts::tr("四参数逻辑斯谛（剂量反应）"), QStringLiteral("d+(a-d)/(1+(x/c)^b)"), names("a b c d"), XDomain::NonNegative, Logistic4, Logistic4Gradient, Logistic4Starts},
        {QStringLiteral("gompertz"), Texts::tr("冈珀茨增长"), QStringLiteral("a*exp(-b*exp(-c*x))"), names("a b c"), XDomain::All, Gompertz, GompertzGradient, GompertzStarts},
        {QStringLiteral("boltzmann"), Texts::tr("玻尔兹曼 S 形"), QStringLiteral("a2+(a1-a2)/(1+exp((x-x0)/dx))"), names("a1 a2 x0 dx"), XDomain::All, Boltzmann, BoltzmannGradient, BoltzmannStarts},
        {QStringLiteral("gauss"), Texts::tr("高斯峰"), QStringLiteral("a*exp(-(x-b)^2/(2*c^2))"), names("a b c"), XDomain::All, Gauss, GaussGradient, GaussStarts},
        {QStringLiteral("lorentz"), Texts::tr("洛伦兹峰"), QStringLiteral("a/(1+((x-b)/c)^2)"), names("a b c"), XDomain::All, Lorentz, LorentzGradient, LorentzStarts},
        {QStringLiteral("lognormal"), Texts::tr("对数正态峰"), QStringLiteral("a*exp(-(ln(x)-b)^2/(2*c^2))"), names("a b c"), XDomain::Positive, LogNormal, LogNormalGradient, LogNormalStarts},
        {QStringLiteral("weibull"), Texts::tr("韦布尔增长"), QStringLiteral("a*(1-exp(-(x/b)^c))"), names("a b c"), XDomain::NonNegative, Weibull, WeibullGradient, WeibullStarts},
        {QStringLiteral("rational11"), Texts::tr("有理函数 1/1"), QStringLiteral("(a0+a1*x)/(1+b1*x)"), names("a0 a1 b1"), XDomain::All, Rational11, Rational11Gradient, Rational11Starts},
        {QStringLiteral("rational22"), Texts::tr("有理函数 2/2"), QStringLiteral("(a0+a1*x+a2*x^2)/(1+b1*x+b2*x^2)"), names("a0 a1 a2 b1 b2"), XDomain::All, Rational22, Rational22Gradient, Rational22Starts},
    };
    // clang-format on
}

} // namespace

const std::vector<CatalogueModel>& ModelCatalogue()
{
    // Built at the first call and kept until the program ends, so pointers from FindCatalogueModel
    // stay valid. The texts are translated at that moment, so a translator installed later does
    // not change them.
    static const std::vector<CatalogueModel> catalogue = BuildCatalogue();
    return catalogue;
}

const CatalogueModel* FindCatalogueModel(const QString& name)
{
    for (const CatalogueModel& model : ModelCatalogue())
        if (model.name == name)
            return &model;
    // The names are compared exactly, including letter case; the caller must expect null for an
    // unknown one.
    return nullptr;
}

bool InDomain(XDomain domain, const std::vector<double>& x)
{
    switch (domain) {
    case XDomain::Positive:
        // A NaN fails this comparison and the one for NonNegative, so it is out of both domains,
        // while All accepts it. An empty x passes in every domain.
        return std::all_of(x.begin(), x.end(), [](double v) { return v > 0.0; });
    case XDomain::NonNegative:
        return std::all_of(x.begin(), x.end(), [](double v) { return v >= 0.0; });
    case XDomain::All:
        break;
    }
    return true;
}

NonlinearModel CatalogueNonlinearModel(const CatalogueModel& model, const std::vector<double>& x)
{
    NonlinearModel nonlinear;
    nonlinear.parameterNames = model.parameters;
    nonlinear.pointCount = static_cast<int>(x.size());
    // One copy of x, shared by both functions below, so the model does not depend on the caller's
    // vector staying alive. The function members are likewise copied out of the catalogue entry.
    auto points = std::make_shared<const std::vector<double>>(x);
    const auto value = model.value;
    const auto gradient = model.gradient;
    const auto p = static_cast<std::size_t>(model.parameters.size());
    nonlinear.values = [points, value](const double* theta, double* values) {
        for (std::size_t i = 0; i < points->size(); ++i)
            values[i] = value((*points)[i], theta);
    };
    // The Jacobian is stored row by row, one row of p derivatives per point: with p = 3, point 2
    // fills elements 6 to 8. The buffer must hold pointCount·p values.
    nonlinear.jacobian = [points, gradient, p](const double* theta, double* jacobian) {
        for (std::size_t i = 0; i < points->size(); ++i)
            gradient((*points)[i], theta, jacobian + i * p);
    };
    return nonlinear;
}

} // namespace tabulix
