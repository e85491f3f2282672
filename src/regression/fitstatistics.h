// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics record of a least-squares fit: for each parameter its standard error, t
// value, two-sided p value and confidence intervals; for the fit n, the degrees of freedom,
// RSS, the residual standard deviation, R² and adjusted R², F and its p value, the log
// likelihood, AIC, AICc and BIC; the residuals and standardised residuals; and the
// confidence and prediction band of the fitted value at any x. Every figure that cannot be
// formed is absent (never an infinity or NaN) and listed in `unformed` with the reason.
//
// One record serves every kind of fit. A linear fit builds it with LinearFitStatistics from
// the stable QR solve of its term matrix; a nonlinear fit fills a FitStatisticsInput with its
// estimates, the factor of their covariance ((JᵀJ)⁻¹ at the solution), its residuals and
// leverages, and calls MakeFitStatistics. The band needs a ModelAtX: the model's value and
// its gradient with respect to the parameters at x (for a linear model, the term row).
//
// Conventions (those of R's lm, summary.lm, confint, logLik, AIC and BIC):
// - p parameters, the constant included; r the rank of the term matrix (or Jacobian), p
//   when it is full; df = n − r.
// - σ̂² = RSS / df; the residual SD is σ̂. Cov(θ) = σ̂²·(XᵀX)⁻¹ (for a nonlinear fit
//   (JᵀJ)⁻¹); SE(θj) = √Cov(j, j).
// - t = θj / SE(θj); p = P(|T_df| ≥ |t|), computed as P(F(1, df) ≥ t²), which the library
//   evaluates through the incomplete beta function to full precision.
// - The interval at level L: θj ± q·SE(θj) with q the (1 + L)/2 quantile of Student's t
//   with df degrees of freedom.
// - R² = 1 − RSS / TSS with TSS the sum of squares about the mean of Y (with a constant;
//   without one the producer passes the sum of squares about 0, as R does);
//   adjusted R² = 1 − (1 − R²)·(n − c)/df with c = 1 with a constant, 0 without.
// - F = ((TSS − RSS)/(r − c)) / (RSS/df), its p value P(F(r − c, df) ≥ F).
// - log L = −n/2 · (ln 2π + 1 − ln n + ln RSS), the maximum of the normal likelihood with σ
//   estimated by RSS/n; k = r + 1 parameters, σ counted, as AIC(lm) counts them;
//   AIC = −2 log L + 2k, AICc = AIC + 2k(k + 1)/(n − k − 1), BIC = −2 log L + k·ln n.
// - The standardised residual of point i is eᵢ / (σ̂·√(1 − hᵢ)), hᵢ its leverage
//   (R's rstandard).
// - Band at x with gradient g: ŷ(x) ± q·√(gᵀ·Cov·g) (confidence) and
//   ŷ(x) ± q·√(σ̂² + gᵀ·Cov·g) (prediction of one new observation), q as for the intervals.
//
// All of it is pure and thread-safe: a record may be built on a worker.

#include "core/leastsquares.h"
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

class ReferenceSolver;
struct ReferenceSolution;

// The levels of the confidence intervals and bands that the windows and tabulix-cli offer.
enum class ConfidenceLevel { Ninety, NinetyFive, NinetyNine };
inline constexpr std::array<ConfidenceLevel, 3> ConfidenceLevels{
    ConfidenceLevel::Ninety, ConfidenceLevel::NinetyFive, ConfidenceLevel::NinetyNine};
inline constexpr ConfidenceLevel DefaultConfidenceLevel = ConfidenceLevel::NinetyFive;
double LevelFraction(ConfidenceLevel level); // 0.90, 0.95, 0.99
int LevelPercent(ConfidenceLevel level);     // 90, 95, 99
std::optional<ConfidenceLevel> LevelOfPercent(int percent);

// The distributions, from the GNU Scientific Library. nullopt outside their domain (a
// probability outside (0, 1), degrees of freedom not above 0, an argument not finite).
std::optional<double> StudentQuantile(double probability, double df); // lower-tail quantile
std::optional<double> StudentTwoSidedP(double t, double df);          // P(|T| ≥ |t|)
std::optional<double> FisherQuantile(double probability, double df1, double df2);
std::optional<double> FisherUpperP(double f, double df1, double df2); // P(F ≥ f)

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

// The figures of the record, each of which may be missing; the keys name them in JSON.
enum class StatisticsFigure {
    StandardError,
    TValue,
    PValue,
    Interval,
    ResidualSd,
    Rss,
    RSquared,
    AdjustedRSquared,
    FStatistic,
    FPValue,
    LogLikelihood,
    Aic,
    Aicc,
    Bic,
    StandardisedResiduals,
    Band,
};
QString FigureKey(StatisticsFigure figure);   // "se", "t", "p", "ci", "residualSd", …
QString FigureLabel(StatisticsFigure figure); // "标准误", "t 值", … as the tables head them

struct UnformedFigure {
    StatisticsFigure figure;
    QString reason; // a sentence for the user, in the interface language
};

struct ParameterStatistics {
    QString name;
    double value = 0.0;
    std::optional<double> standardError;
    std::optional<double> t;
    std::optional<double> p;
    std::array<std::optional<Interval>, ConfidenceLevels.size()> intervals; // by ConfidenceLevel

    std::optional<Interval> interval(ConfidenceLevel level) const;
};

// The model at one x near the fitted parameters: its value and its gradient with respect to
// the parameters, in the order of the record's parameters. nullopt where it cannot be
// evaluated (outside its domain).
struct ModelPoint {
    double value = 0.0;
    std::vector<double> gradient;
};
using ModelAtX = std::function<std::optional<ModelPoint>(double x)>;

// The band at one x: the fitted value and the half-widths of the two intervals around it.
struct BandPoint {
    double fitted = 0.0;
    double confidence = 0.0; // of the fitted value (the mean response)
    double prediction = 0.0; // of one new observation
};

// What a record holds for each point: Full has the residuals, leverages and standardised
// residuals; Summary leaves those three empty and skips their cost (the ranking's 28 records,
// of which only the fit figures are shown).
enum class StatisticsDetail { Full, Summary };

struct FitStatistics {
    StatisticsDetail detail = StatisticsDetail::Full;
    int n = 0;
    int parameterCount = 0; // p
    int rank = 0;           // r
    int degreesOfFreedom = 0;
    bool hasConstant = true;
    std::vector<ParameterStatistics> parameters;

    std::optional<double> rss;
    std::optional<double> residualSd;
    std::optional<double> rSquared;
    std::optional<double> adjustedRSquared;
    std::optional<double> fStatistic;
    int fNumeratorDf = 0;   // r − c
    int fDenominatorDf = 0; // df
    std::optional<double> fP;
    std::optional<double> logLikelihood;
    int informationParameters = 0; // k = r + 1
    std::optional<double> aic;
    std::optional<double> aicc;
    std::optional<double> bic;

    std::vector<double> residuals;                            // eᵢ = yᵢ − ŷᵢ, i = 0…n − 1 (Full)
    std::vector<double> leverages;                            // hᵢ; empty when not known
    std::vector<std::optional<double>> standardisedResiduals; // absent where hᵢ = 1 or σ̂ = 0

    // Every figure that is missing, once, with the first reason that stopped it.
    std::vector<UnformedFigure> unformed;
    // What the record describes when that is not plain, e.g. the formula as printed.
    QStringList notes;

    // What the band needs: Cov(i, j) = σ̂²·covarianceFactor(i, j)/(scales[i]·scales[j])
    // (row-major, p × p; empty when it cannot be formed) and the model.
    std::vector<double> covarianceFactor;
    std::vector<double> scales;
    ModelAtX model;

    // Whether the record has at least its parameter values (false: nothing could be solved;
    // unformed then says why).
    bool solved() const { return !parameters.empty(); }
    bool formed(StatisticsFigure figure) const;
    // The reason a figure is missing; nullopt when it is there.
    std::optional<QString> reasonUnformed(StatisticsFigure figure) const;
    // The band at x; nullopt where it cannot be formed (see reasonUnformed(Band)) or the
    // model cannot be evaluated at x. level as a fraction in (0, 1).
    std::optional<BandPoint> bandAt(double x, double level) const;
    std::optional<BandPoint> bandAt(double x, ConfidenceLevel level) const;
};

// What MakeFitStatistics builds a record from.
struct FitStatisticsInput {
    QStringList names;          // one per parameter
    std::vector<double> values; // the estimates θ, p of them
    int n = 0;
    int rank = -1; // of the term matrix or Jacobian; −1: full (p)
    // The factor of the covariance, in the form of FitStatistics::covarianceFactor (scales
    // empty: all 1). Empty: the covariance cannot be formed; covarianceReason then says why
    // (a default reason names a singular matrix).
    std::vector<double> covarianceFactor;
    std::vector<double> scales;
    QString covarianceReason;
    std::vector<double> residuals;  // n of them (none for a Summary given rss)
    std::vector<double> leverages;  // n of them, or empty
    std::optional<long double> rss; // Σ eᵢ², when known more exactly than from residuals
    StatisticsDetail detail = StatisticsDetail::Full;
    // Σ (yᵢ − ȳ)² with a constant, Σ yᵢ² without; long double so that data near 1E+300
    // keep it (TotalSumOfSquares gives it).
    long double tss = 0.0L;
    bool hasConstant = true;
    ModelAtX model;
    QStringList notes;
    // Set when the fit could not be solved at all: the record then holds nothing but this.
    QString unsolvedReason;
};

FitStatistics MakeFitStatistics(FitStatisticsInput input);

// Σ (Y(i) − Ȳ)², i = 1…n, two passes in extended precision.
long double TotalSumOfSquares(int n, const Vector& Y);

// The leverages of a nonlinear fit: hᵢ = gᵢᵀ·F·gᵢ with gᵢ the gradient at observation i
// (row i of the Jacobian) and F the covariance factor as in FitStatisticsInput.
std::vector<double> Leverages(const std::vector<std::vector<double>>& gradients,
                              const std::vector<double>& covarianceFactor, const std::vector<double>& scales);

// The record of Y ≈ c0 + c1·T1 + … + cm·Tm (positions 1…n) from the stable reference solve
// of exactly this Y and T: the values are the solve's, refined. names: c0…cm (names beyond
// those given are c0, c1, …).
FitStatistics LinearFitStatistics(int n, int m, const Vector& Y, const TermMatrix& T,
                                  const QStringList& names, ModelAtX model = {});
// The same on a factorisation made already (the accuracy check's) and its refined solution.
FitStatistics LinearFitStatistics(const ReferenceSolver& solver, const ReferenceSolution& refined, int n,
                                  const Vector& Y, const QStringList& names, ModelAtX model = {},
                                  StatisticsDetail detail = StatisticsDetail::Full);

} // namespace tabulix
