// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/fitstatistics.h"

#include "core/referencefit.h"

#include <QCoreApplication>

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace tabulix {
namespace {

// Turns a solved least-squares problem into a statistics record: standard errors, tests,
// intervals, information criteria, standardised residuals and the data for confidence bands.
// LinearFitStatistics takes the solution and its spread from the reference solver, fills an input
// structure and hands it to a builder that runs its steps in a fixed order, since later steps use
// the residual sum of squares, σ̂ and quantiles of earlier ones. A figure that cannot be formed is
// left empty and its reason is listed in the record. Distribution functions come from GSL behind
// wrappers that check arguments and results. Bands are worked out on demand from the covariance
// factor and model kept in the record.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitStatistics)
};

// The library's default answer to a domain error is to abort the program; every caller here
// checks its arguments and its results instead. Switched off once, before the first call.
void QuietLibrary()
{
    // The handler setting is global to the process, and the initialiser of a local static runs
    // once even when several threads arrive together.
    static const bool quiet = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)quiet;
}

// The sums are kept in long double, which on some platforms reaches far beyond double. A value
// such as 1E+400 can be finite there, so it is tested against DBL_MAX before the conversion. NaN
// and infinity also give an empty result.
std::optional<double> Finite(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) > static_cast<long double>(DBL_MAX))
        return std::nullopt;
    return static_cast<double>(value);
}

// Both ends are excluded because the quantiles there can be infinite. NaN fails both comparisons
// and is rejected too.
bool Probability(double p)
{
    return p > 0.0 && p < 1.0;
}

// A leverage this close to 1 is 1: the fitted value is the observation itself (R's
// lm.influence rounds the same way).
constexpr double UnitLeverage = 1.0 - 10.0 * DBL_EPSILON;

// Holds the input and the growing record for one build. The input is consumed by moves and the
// record is moved out at the end, so a builder serves for a single call of build().
class Builder {
public:
    explicit Builder(FitStatisticsInput input) : m_in(std::move(input)) {}

    FitStatistics build()
    {
        m_out.detail = m_in.detail;
        m_out.n = m_in.n;
        m_out.parameterCount = static_cast<int>(m_in.values.size());
        m_out.hasConstant = m_in.hasConstant;
        m_out.notes = m_in.notes;
        m_out.model = m_in.model;
        // A stated reason wins even if values are present. With no values at all the record is
        // treated the same way, so the later steps can count on at least one parameter.
        if (!m_in.unsolvedReason.isEmpty() || m_in.values.empty()) {
            unsolved();
            return std::move(m_out);
        }
        // A negative rank means that the caller states none, and full rank is assumed.
        m_out.rank = m_in.rank < 0 ? m_out.parameterCount : m_in.rank;
        m_out.degreesOfFreedom = m_out.n - m_out.rank;
        sums();
        // The residuals are moved out only after sums() has read them from the input. At Summary
        // detail they stay behind, and the record carries no figures per point.
        if (m_in.detail == StatisticsDetail::Full) {
            m_out.residuals = std::move(m_in.residuals);
            m_out.leverages = std::move(m_in.leverages);
        }
        // Must come before the steps below: it sets σ̂ and the quantiles, or records why they are
        // missing, and parameters(), standardised() and band() rely on one or the other.
        spread();
        parameters();
        fitFigures();
        likelihood();
        standardised();
        band();
        return std::move(m_out);
    }

private:
    // The first reason given for a figure is kept and later ones are dropped. Callers can
    // therefore report the same figure for several parameters, or add a general reason after a
    // specific one.
    void miss(StatisticsFigure figure, const QString& reason)
    {
        for (const UnformedFigure& listed : m_out.unformed)
            if (listed.figure == figure)
                return;
        m_out.unformed.push_back({figure, reason});
    }

    // Gives the listed figures one common reason, so that a reader of the record finds an
    // explanation for each of them instead of a bare gap.
    void unsolved()
    {
        const QString reason =
            m_in.unsolvedReason.isEmpty() ? Texts::tr("没有可以求解的参数。") : m_in.unsolvedReason;
        for (StatisticsFigure figure :
             {StatisticsFigure::StandardError, StatisticsFigure::TValue, StatisticsFigure::PValue,
              StatisticsFigure::Interval, StatisticsFigure::ResidualSd, StatisticsFigure::Rss,
              StatisticsFigure::RSquared, StatisticsFigure::AdjustedRSquared, StatisticsFigure::FStatistic,
              StatisticsFigure::FPValue, StatisticsFigure::LogLikelihood, StatisticsFigure::Aic,
              StatisticsFigure::Aicc, StatisticsFigure::Bic, StatisticsFigure::StandardisedResiduals,
              StatisticsFigure::Band})
            miss(figure, reason);
    }

    QString noDegreesOfFreedom() const
    {
        return Texts::tr("观测数 n = %1 不多于独立参数的个数 %2，没有剩余自由度。")
            .arg(m_out.n)
            .arg(m_out.rank);
    }
    QString beyondRange() const { return Texts::tr("数值超出双精度数的范围。"); }
    QString perfectFit() const { return Texts::tr("残差平方和为 0（完全拟合）。"); }

    // Prefers the sum of squares supplied with the input and otherwise adds up the residuals in
    // long double, which delays overflow and loses fewer digits.
    void sums()
    {
        long double rss = 0.0L;
        if (m_in.rss) {
            rss = *m_in.rss;
        } else {
            for (double e : m_in.residuals)
                rss += static_cast<long double>(e) * e;
        }
        m_rss = rss;
        // A sum made here counts only if there is one residual per observation: 9 residuals for n
        // = 10 would give too small a value. A supplied sum needs no such match.
        m_rssFinite =
            std::isfinite(rss) && (m_in.rss || m_in.residuals.size() == static_cast<std::size_t>(m_in.n));
        m_out.rss = m_rssFinite ? Finite(rss) : std::nullopt;
        if (!m_out.rss)
            miss(StatisticsFigure::Rss, m_rssFinite ? beyondRange() : Texts::tr("残差不全。"));
    }

    // σ̂ and the quantiles of the intervals.
    void spread()
    {
        const int df = m_out.degreesOfFreedom;
        if (df <= 0) {
            miss(StatisticsFigure::ResidualSd, noDegreesOfFreedom());
            return;
        }
        if (!m_rssFinite) {
            miss(StatisticsFigure::ResidualSd, beyondRange());
            return;
        }
        // The divisor is the residual degrees of freedom. With a residual sum of squares of 28 and
        // 7 degrees of freedom, σ̂ = √4 = 2. The long double value is kept for later steps.
        m_sigma = std::sqrt(m_rss / df);
        m_out.residualSd = Finite(m_sigma);
        if (!m_out.residualSd) {
            miss(StatisticsFigure::ResidualSd, beyondRange());
            return;
        }
        // A two-sided interval leaves half of the remainder in each tail: the 95 % level asks for
        // the quantile at (1 + 0.95) / 2 = 0.975.
        for (std::size_t k = 0; k < ConfidenceLevels.size(); ++k)
            m_quantiles[k] = StudentQuantile((1.0 + LevelFraction(ConfidenceLevels[k])) / 2.0, df);
    }

    // The factor is a square matrix stored row after row, so 3 parameters need 9 entries. Scales
    // may be absent, but if given there must be one per parameter; otherwise indexing by parameter
    // would run past the end.
    bool hasFactor() const
    {
        const auto p = static_cast<std::size_t>(m_out.parameterCount);
        return m_in.covarianceFactor.size() == p * p && (m_in.scales.empty() || m_in.scales.size() == p);
    }

    double scale(std::size_t j) const { return m_in.scales.empty() ? 1.0 : m_in.scales[j]; }

    // A reason supplied with the input takes precedence over the general text about a singular
    // term matrix.
    QString noCovariance() const
    {
        if (!m_in.covarianceReason.isEmpty())
            return m_in.covarianceReason;
        return Texts::tr("项矩阵奇异（秩 %1，参数 %2 个），参数的协方差无法形成。")
            .arg(m_out.rank)
            .arg(m_out.parameterCount);
    }

    void parameters()
    {
        const auto p = static_cast<std::size_t>(m_out.parameterCount);
        const bool factor = hasFactor();
        // A cause that affects all parameters alike is settled once here. The loop still runs, so
        // names and values reach the record even without standard errors.
        std::optional<QString> seMissing;
        if (!factor)
            seMissing = noCovariance();
        else if (!m_out.residualSd)
            seMissing = m_out.degreesOfFreedom <= 0 ? noDegreesOfFreedom() : beyondRange();
        for (std::size_t j = 0; j < p; ++j) {
            ParameterStatistics parameter;
            parameter.name = static_cast<qsizetype>(j) < m_in.names.size()
                                 ? m_in.names.at(static_cast<qsizetype>(j))
                                 : QStringLiteral("c%1").arg(j);
            parameter.value = m_in.values[j];
            if (!seMissing) {
                // Diagonal entry of row j: with 3 parameters and j = 1 this is element 4.
                const long double diagonal = m_in.covarianceFactor[j * p + j];
                // The factor refers to scaled columns, so the result is divided by the column's
                // scale to return to the parameter's own units. A negative or NaN diagonal fails
                // the test and leaves the standard error empty, which avoids the root of a
                // negative number.
                if (diagonal >= 0.0L)
                    parameter.standardError = Finite(m_sigma * std::sqrt(diagonal) / scale(j));
                if (!parameter.standardError)
                    miss(StatisticsFigure::StandardError, diagonal >= 0.0L ? beyondRange() : noCovariance());
            }
            testOf(parameter);
            m_out.parameters.push_back(std::move(parameter));
        }
        if (seMissing) {
            for (StatisticsFigure figure : {StatisticsFigure::StandardError, StatisticsFigure::TValue,
                                            StatisticsFigure::PValue, StatisticsFigure::Interval})
                miss(figure, *seMissing);
        }
    }

    // Fills the intervals, t and p of one parameter. Without a standard error it returns at once,
    // the reason having been recorded by parameters().
    void testOf(ParameterStatistics& parameter)
    {
        if (!parameter.standardError)
            return;
        const double se = *parameter.standardError;
        // Done before the test for a zero standard error, because an interval still exists then:
        // it shrinks to the value itself.
        for (std::size_t k = 0; k < ConfidenceLevels.size(); ++k) {
            if (!m_quantiles[k])
                continue;
            const long double half = static_cast<long double>(*m_quantiles[k]) * se;
            const auto low = Finite(parameter.value - half);
            const auto high = Finite(parameter.value + half);
            if (low && high)
                parameter.intervals[k] = Interval{*low, *high};
            else
                miss(StatisticsFigure::Interval, beyondRange());
        }
        // A zero here would be the divisor of t.
        if (se == 0.0) {
            const QString reason = Texts::tr("标准误为 0（完全拟合），t 值和 p 值无法形成。");
            miss(StatisticsFigure::TValue, reason);
            miss(StatisticsFigure::PValue, reason);
            return;
        }
        parameter.t = Finite(static_cast<long double>(parameter.value) / se);
        if (!parameter.t) {
            miss(StatisticsFigure::TValue, beyondRange());
            miss(StatisticsFigure::PValue, beyondRange());
            return;
        }
        parameter.p = StudentTwoSidedP(*parameter.t, m_out.degreesOfFreedom);
        if (!parameter.p)
            miss(StatisticsFigure::PValue, beyondRange());
    }

    void fitFigures()
    {
        const long double tss = m_in.tss;
        const int df = m_out.degreesOfFreedom;
        const int constant = m_in.hasConstant ? 1 : 0;
        std::optional<QString> rSquaredMissing;
        if (!m_rssFinite || !std::isfinite(tss))
            rSquaredMissing = beyondRange();
        else if (!(tss > 0.0L))
            rSquaredMissing = Texts::tr("Y 没有变化（总平方和为 0），R² 无法形成。");
        long double rSquared = 0.0L;
        if (!rSquaredMissing) {
            rSquared = 1.0L - m_rss / tss;
            m_out.rSquared = Finite(rSquared);
            if (!m_out.rSquared)
                rSquaredMissing = beyondRange();
        }
        if (rSquaredMissing) {
            miss(StatisticsFigure::RSquared, *rSquaredMissing);
            miss(StatisticsFigure::AdjustedRSquared, *rSquaredMissing);
        } else if (df <= 0) {
            miss(StatisticsFigure::AdjustedRSquared, noDegreesOfFreedom());
        } else {
            // Each sum of squares is set against its own degrees of freedom. For n = 10, a
            // constant, rank 3 and R² = 0.9 this gives 1 − 0.1 · 9 / 7 ≈ 0.871.
            m_out.adjustedRSquared = Finite(1.0L - (1.0L - rSquared) * (m_out.n - constant) / df);
        }

        // The constant is not tested, so it is taken off the rank: rank 3 with a constant leaves
        // 2.
        m_out.fNumeratorDf = m_out.rank - constant;
        m_out.fDenominatorDf = df;
        std::optional<QString> fMissing;
        // No numerator degrees of freedom can mean two things: columns were lost to a deficient
        // rank, or the model has nothing beside its constant. The reason tells them apart.
        if (m_out.fNumeratorDf <= 0)
            fMissing = m_out.rank < m_out.parameterCount ? noCovariance()
                                                         : Texts::tr("模型只有常数项，没有 F 检验。");
        else if (df <= 0)
            fMissing = noDegreesOfFreedom();
        else if (rSquaredMissing)
            fMissing = *rSquaredMissing;
        else if (m_rss == 0.0L)
            fMissing = perfectFit();
        if (!fMissing) {
            // Mean square explained over mean square left. With totals 100 and 10, 2 numerator and
            // 7 denominator degrees of freedom, F = 45 / (10 / 7) = 31.5. The lower bound of 0
            // covers a residual sum slightly above the total, since FisherUpperP rejects a
            // negative F.
            const long double f = std::max(0.0L, (tss - m_rss) / m_out.fNumeratorDf) / (m_rss / df);
            m_out.fStatistic = Finite(f);
            if (!m_out.fStatistic)
                fMissing = beyondRange();
            else
                m_out.fP = FisherUpperP(*m_out.fStatistic, m_out.fNumeratorDf, df);
        }
        if (fMissing) {
            miss(StatisticsFigure::FStatistic, *fMissing);
            miss(StatisticsFigure::FPValue, *fMissing);
        } else if (!m_out.fP) {
            miss(StatisticsFigure::FPValue, beyondRange());
        }
    }

    void likelihood()
    {
        const int n = m_out.n;
        // The error variance is estimated as well and counts as one more parameter.
        const int k = m_out.rank + 1;
        m_out.informationParameters = k;
        std::optional<QString> missing;
        if (!m_rssFinite)
            missing = beyondRange();
        else if (m_rss == 0.0L)
            missing = Texts::tr("残差平方和为 0（完全拟合），对数似然没有上界。");
        if (!missing) {
            // The Gaussian log-likelihood at its maximum, where the variance is the residual sum
            // of squares divided by n, not by the degrees of freedom as in σ̂. A zero sum was
            // excluded above because its logarithm is minus infinity.
            const long double logL = -0.5L * n *
                                     (std::log(2.0L * std::numbers::pi_v<long double>) + 1.0L -
                                      std::log(static_cast<long double>(n)) + std::log(m_rss));
            m_out.logLikelihood = Finite(logL);
            m_out.aic = Finite(-2.0L * logL + 2.0L * k);
            m_out.bic = Finite(-2.0L * logL + k * std::log(static_cast<long double>(n)));
            // The correction divides by n − k − 1. For n = 6 and k = 4 the divisor is 1 and the
            // correction 2 · 4 · 5 / 1 = 40; for n = 5 it would be 0.
            if (n - k - 1 > 0)
                m_out.aicc = Finite(-2.0L * logL + 2.0L * k + 2.0L * k * (k + 1) / (n - k - 1));
            else
                miss(StatisticsFigure::Aicc,
                     Texts::tr("n − k − 1 = %1 不是正数（k = %2，σ 计在内），AICc 的修正项无法形成。")
                         .arg(n - k - 1)
                         .arg(k));
            if (!m_out.logLikelihood || !m_out.aic || !m_out.bic)
                missing = beyondRange();
        }
        if (missing) {
            for (StatisticsFigure figure : {StatisticsFigure::LogLikelihood, StatisticsFigure::Aic,
                                            StatisticsFigure::Aicc, StatisticsFigure::Bic})
                miss(figure, *missing);
        } else if (!m_out.aicc) {
            // Takes effect for an overflow alone: when the divisor was not positive, that reason
            // is already listed and miss() keeps it.
            miss(StatisticsFigure::Aicc, beyondRange());
        }
    }

    void standardised()
    {
        // At this level the figures per point are left out by choice, so no reason is recorded for
        // them.
        if (m_out.detail == StatisticsDetail::Summary)
            return;
        const std::size_t n = m_out.residuals.size();
        // The reason can be dereferenced because spread() records one on each path that leaves the
        // residual standard deviation empty.
        if (!m_out.residualSd || m_out.leverages.size() != n) {
            miss(StatisticsFigure::StandardisedResiduals, !m_out.residualSd
                                                              ? *reasonOf(StatisticsFigure::ResidualSd)
                                                              : Texts::tr("没有各点的杠杆值。"));
            return;
        }
        // A perfect fit has σ̂ = 0, which would be a divisor below.
        if (m_sigma == 0.0L) {
            miss(StatisticsFigure::StandardisedResiduals, perfectFit());
            return;
        }
        m_out.standardisedResiduals.resize(n);
        int unitLeverages = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double h = m_out.leverages[i];
            // Written as a negation so that a NaN leverage is skipped too. The skipped point keeps
            // an empty entry, so positions still match the observations.
            if (!(h < UnitLeverage)) {
                ++unitLeverages;
                continue;
            }
            // A point with high leverage pulls the fit towards itself and has a smaller residual
            // spread. For a residual of 3, σ̂ = 2 and leverage 0.4375 the result is 3 / (2 · 0.75)
            // = 2.
            m_out.standardisedResiduals[i] = Finite(m_out.residuals[i] / (m_sigma * std::sqrt(1.0L - h)));
        }
        if (unitLeverages > 0)
            miss(StatisticsFigure::StandardisedResiduals,
                 Texts::tr("有 %1 个点的杠杆值为 1（拟合值完全由该点决定），这些点的标准化残差无法形成。")
                     .arg(unitLeverages));
    }

    // Decides whether bands can be drawn and, if so, moves the factor and scales into the record
    // for bandAt(). It has to run last, because hasFactor() looks at the input, which is emptied
    // here.
    void band()
    {
        if (!m_out.model)
            miss(StatisticsFigure::Band,
                 Texts::tr("这个拟合没有单一自变量 X 的模型，置信带和预测带无法形成。"));
        else if (!hasFactor())
            miss(StatisticsFigure::Band, noCovariance());
        else if (!m_out.residualSd)
            miss(StatisticsFigure::Band, *reasonOf(StatisticsFigure::ResidualSd));
        else {
            m_out.covarianceFactor = std::move(m_in.covarianceFactor);
            m_out.scales = std::move(m_in.scales);
        }
        // Dropping the model makes bandAt() return nothing, in agreement with the reason just
        // listed.
        if (!m_out.formed(StatisticsFigure::Band))
            m_out.model = {};
    }

    std::optional<QString> reasonOf(StatisticsFigure figure) const { return m_out.reasonUnformed(figure); }

    FitStatisticsInput m_in;
    FitStatistics m_out;
    long double m_rss = 0.0L;
    bool m_rssFinite = false;
    long double m_sigma = 0.0L;
    std::array<std::optional<double>, ConfidenceLevels.size()> m_quantiles;
};

} // namespace

// The 95 % case leaves the switch and shares the final return, so a value outside the named levels
// also gives 0.95.
double LevelFraction(ConfidenceLevel level)
{
    switch (level) {
    case ConfidenceLevel::Ninety:
        return 0.90;
    case ConfidenceLevel::NinetyFive:
        break;
    case ConfidenceLevel::NinetyNine:
        return 0.99;
    }
    return 0.95;
}

int LevelPercent(ConfidenceLevel level)
{
    switch (level) {
    case ConfidenceLevel::Ninety:
        return 90;
    case ConfidenceLevel::NinetyFive:
        break;
    case ConfidenceLevel::NinetyNine:
        return 99;
    }
    return 95;
}

// Compares whole percents, which avoids rounding trouble with fractions. A number that matches no
// offered level, such as 80, gives an empty result.
std::optional<ConfidenceLevel> LevelOfPercent(int percent)
{
    for (ConfidenceLevel level : ConfidenceLevels)
        if (LevelPercent(level) == percent)
            return level;
    return std::nullopt;
}

// The inverse of the lower tail: 0.975 gives the positive factor for a two-sided 95 % interval,
// and 0.5 gives 0. The degrees of freedom must be positive and finite.
std::optional<double> StudentQuantile(double probability, double df)
{
    QuietLibrary();
    if (!Probability(probability) || !(df > 0.0) || !std::isfinite(df))
        return std::nullopt;
    return Finite(gsl_cdf_tdist_Pinv(probability, df));
}

std::optional<double> StudentTwoSidedP(double t, double df)
{
    QuietLibrary();
    if (!std::isfinite(t) || !(df > 0.0) || !std::isfinite(df))
        return std::nullopt;
    // P(|T| ≥ |t|) = P(F(1, df) ≥ t²): the F tail goes through the incomplete beta function
    // for every df, where the t tail takes an asymptotic expansion above 30 degrees of
    // freedom that keeps only about 9 digits.
    const double square = t * t;
    // The square overflows once |t| exceeds about 1.3E+154. The t tail, doubled for both sides,
    // then takes over.
    const double p =
        std::isfinite(square) ? gsl_cdf_fdist_Q(square, 1.0, df) : 2.0 * gsl_cdf_tdist_Q(std::fabs(t), df);
    // The clamp removes small excursions outside 0 to 1. A NaN passes through it unchanged and is
    // turned into an empty result by Finite().
    return Finite(std::clamp(p, 0.0, 1.0));
}

std::optional<double> FisherQuantile(double probability, double df1, double df2)
{
    QuietLibrary();
    if (!Probability(probability) || !(df1 > 0.0) || !(df2 > 0.0) || !std::isfinite(df1) ||
        !std::isfinite(df2))
        return std::nullopt;
    return Finite(gsl_cdf_fdist_Pinv(probability, df1, df2));
}

// The probability of an F at least this large. Zero is a valid argument and gives 1, while a
// negative or non-finite F is refused.
std::optional<double> FisherUpperP(double f, double df1, double df2)
{
    QuietLibrary();
    if (!std::isfinite(f) || f < 0.0 || !(df1 > 0.0) || !(df2 > 0.0) || !std::isfinite(df1) ||
        !std::isfinite(df2))
        return std::nullopt;
    const double p = gsl_cdf_fdist_Q(f, df1, df2);
    if (!std::isfinite(p))
        return std::nullopt;
    return std::clamp(p, 0.0, 1.0);
}

// These keys are fixed strings outside the translation, unlike the labels below, so they do not
// change with the interface language.
QString FigureKey(StatisticsFigure figure)
{
    switch (figure) {
    case StatisticsFigure::StandardError:
        return QStringLiteral("se");
    case StatisticsFigure::TValue:
        return QStringLiteral("t");
    case StatisticsFigure::PValue:
        return QStringLiteral("p");
    case StatisticsFigure::Interval:
        return QStringLiteral("ci");
    case StatisticsFigure::ResidualSd:
        return QStringLiteral("residualSd");
    case StatisticsFigure::Rss:
        return QStringLiteral("rss");
    case StatisticsFigure::RSquared:
        return QStringLiteral("rSquared");
    case StatisticsFigure::AdjustedRSquared:
        return QStringLiteral("adjustedRSquared");
    case StatisticsFigure::FStatistic:
        return QStringLiteral("f");
    case StatisticsFigure::FPValue:
        return QStringLiteral("fP");
    case StatisticsFigure::LogLikelihood:
        return QStringLiteral("logLikelihood");
    case StatisticsFigure::Aic:
        return QStringLiteral("aic");
    case StatisticsFigure::Aicc:
        return QStringLiteral("aicc");
    case StatisticsFigure::Bic:
        return QStringLiteral("bic");
    case StatisticsFigure::StandardisedResiduals:
        return QStringLiteral("standardisedResiduals");
    case StatisticsFigure::Band:
        break;
    }
    return QStringLiteral("band");
}

QString FigureLabel(StatisticsFigure figure)
{
    switch (figure) {
    case StatisticsFigure::StandardError:
        return Texts::tr("标准误");
    case StatisticsFigure::TValue:
        return Texts::tr("t 值");
    case StatisticsFigure::PValue:
        return Texts::tr("p 值");
    case StatisticsFigure::Interval:
        return Texts::tr("置信区间");
    case StatisticsFigure::ResidualSd:
        return Texts::tr("残差标准差");
    case StatisticsFigure::Rss:
        return Texts::tr("残差平方和");
    case StatisticsFigure::RSquared:
        return Texts::tr("R²");
    case StatisticsFigure::AdjustedRSquared:
        return Texts::tr("调整 R²");
    case StatisticsFigure::FStatistic:
        return Texts::tr("F 值");
    case StatisticsFigure::FPValue:
        return Texts::tr("F 的 p 值");
    case StatisticsFigure::LogLikelihood:
        return Texts::tr("对数似然");
    case StatisticsFigure::Aic:
        return QStringLiteral("AIC");
    case StatisticsFigure::Aicc:
        return QStringLiteral("AICc");
    case StatisticsFigure::Bic:
        return QStringLiteral("BIC");
    case StatisticsFigure::StandardisedResiduals:
        return Texts::tr("标准化残差");
    case StatisticsFigure::Band:
        break;
    }
    return Texts::tr("置信带");
}

// The enumerator's value is the index, while the builder fills the array by position in
// ConfidenceLevels. The two orders must agree, or a level would return another level's interval.
std::optional<Interval> ParameterStatistics::interval(ConfidenceLevel level) const
{
    return intervals[static_cast<std::size_t>(level)];
}

// Formed means that no reason is listed. A figure missing for some points or parameters therefore
// counts as unformed even though the others have values.
bool FitStatistics::formed(StatisticsFigure figure) const
{
    return !reasonUnformed(figure);
}

std::optional<QString> FitStatistics::reasonUnformed(StatisticsFigure figure) const
{
    for (const UnformedFigure& listed : unformed)
        if (listed.figure == figure)
            return listed.reason;
    return std::nullopt;
}

// Works out the band at one x from the stored factor and model. An empty result means that the
// data were not kept, the level or x is unusable, or the model has no value there.
std::optional<BandPoint> FitStatistics::bandAt(double x, double level) const
{
    const auto p = static_cast<std::size_t>(parameterCount);
    if (!model || !residualSd || covarianceFactor.size() != p * p || !std::isfinite(x))
        return std::nullopt;
    const std::optional<double> q = StudentQuantile((1.0 + level) / 2.0, degreesOfFreedom);
    const std::optional<ModelPoint> point = model(x);
    if (!q || !point || point->gradient.size() != p || !std::isfinite(point->value))
        return std::nullopt;
    std::vector<long double> g(p);
    // The factor belongs to the scaled columns, so each gradient entry is divided by its column's
    // scale before the product.
    for (std::size_t j = 0; j < p; ++j)
        g[j] = static_cast<long double>(point->gradient[j]) / (scales.empty() ? 1.0 : scales[j]);
    // The quadratic form of the gradient with the factor. Multiplied by σ̂² it is the variance of
    // the fitted value at x.
    long double form = 0.0L;
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j)
            form += g[i] * covarianceFactor[i * p + j] * g[j];
    const long double sigma = *residualSd;
    // Rounding can push a form near zero slightly below it, and the root would then be NaN.
    const long double variance = sigma * sigma * std::max(0.0L, form);
    const auto confidence = Finite(*q * std::sqrt(variance));
    // A new observation adds its own error variance to that of the curve. With σ̂ = 2, a form of
    // 0.25 and a quantile of 2, the confidence half-width is 2 and the prediction half-width 2 ·
    // √5 ≈ 4.47.
    const auto prediction = Finite(*q * std::sqrt(sigma * sigma + variance));
    if (!confidence || !prediction)
        return std::nullopt;
    return BandPoint{point->value, *confidence, *prediction};
}

std::optional<BandPoint> FitStatistics::bandAt(double x, ConfidenceLevel level) const
{
    return bandAt(x, LevelFraction(level));
}

FitStatistics MakeFitStatistics(FitStatisticsInput input)
{
    return Builder(std::move(input)).build();
}

// Squares are taken about the mean in a second pass: 1, 2, 3 give 1 + 0 + 1 = 2. Y is indexed from
// 1 and needs n + 1 elements; a shorter one, or n below 1, gives 0.
long double TotalSumOfSquares(int n, const Vector& Y)
{
    if (n < 1 || Y.size() <= static_cast<std::size_t>(n))
        return 0.0L;
    long double sum = 0.0L;
    for (int i = 1; i <= n; ++i)
        sum += At(Y, i);
    const long double mean = sum / n;
    long double squares = 0.0L;
    for (int i = 1; i <= n; ++i) {
        const long double d = At(Y, i) - mean;
        squares += d * d;
    }
    return squares;
}

// A point's leverage is the same quadratic form as in bandAt(), without σ̂². For a constant alone
// with 4 points the factor is 1/4 and each leverage 0.25. One gradient that does not fit the
// factor empties the whole result, so no partial list is returned.
std::vector<double> Leverages(const std::vector<std::vector<double>>& gradients,
                              const std::vector<double>& covarianceFactor, const std::vector<double>& scales)
{
    std::vector<double> leverages;
    for (const std::vector<double>& g : gradients) {
        const std::size_t p = g.size();
        if (covarianceFactor.size() != p * p || (!scales.empty() && scales.size() != p))
            return {};
        long double form = 0.0L;
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = 0; j < p; ++j)
                form += static_cast<long double>(g[i]) / (scales.empty() ? 1.0 : scales[i]) *
                        covarianceFactor[i * p + j] * g[j] / (scales.empty() ? 1.0 : scales[j]);
        leverages.push_back(static_cast<double>(form));
    }
    return leverages;
}

FitStatistics LinearFitStatistics(int n, int m, const Vector& Y, const TermMatrix& T,
                                  const QStringList& names, ModelAtX model)
{
    const ReferenceSolver solver(n, m, Y, T);
    return LinearFitStatistics(solver, solver.refined(), n, Y, names, std::move(model));
}

// Uses a factorisation the caller already has, so a check and a record can share it. The solution
// passed in must come from the same solver, since its coefficients are combined here with that
// solver's spread.
FitStatistics LinearFitStatistics(const ReferenceSolver& solver, const ReferenceSolution& refined, int n,
                                  const Vector& Y, const QStringList& names, ModelAtX model,
                                  StatisticsDetail detail)
{
    FitStatisticsInput input;
    input.names = names;
    input.n = n;
    input.model = std::move(model);
    input.detail = detail;
    // Without a spread there is nothing to build from, and the record is returned with a reason in
    // place of figures.
    std::optional<ReferenceSpread> spread = solver.spread(refined, detail == StatisticsDetail::Full);
    if (!spread) {
        input.unsolvedReason = Texts::tr("稳定解法（QR 分解）无法求解：观测太少，或有的数值不是有限数。");
        return MakeFitStatistics(input);
    }
    input.values = refined.coefficients;
    input.rank = spread->rank;
    input.covarianceFactor = std::move(spread->factor);
    // The column norms become the scales by which the builder and bandAt() undo the scaling of the
    // factor.
    input.scales = std::move(spread->norms);
    input.residuals = std::move(spread->residuals);
    input.leverages = std::move(spread->leverages);
    input.rss = spread->rss;
    input.tss = TotalSumOfSquares(n, Y);
    return MakeFitStatistics(std::move(input));
}

} // namespace tabulix
