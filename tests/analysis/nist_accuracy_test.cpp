// SPDX-License-Identifier: GPL-3.0-or-later
// The multivariate run on the NIST StRD linear-regression sets (public domain, shipped under
// tests/data/nist/), whose certified values are the independent expectation: what the
// program's own solve keeps of them, what the reference solve beside it keeps, and whether
// the check tells the user. Run alone, it prints the table of digits kept:
//   analysis_tests --gtest_filter='NistSets.*'

#include "analysis/multivariate.h"
#include "core/leastsquares.h"
#include "core/referencefit.h"
#include "support/datafixture.h"
#include "support/nistdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tabulix {
namespace {

// The log relative error of the StRD reports: the digits of the certified value that an
// estimate keeps (a certified 0 is met absolutely).
double DigitsKept(double estimate, double certified)
{
    return std::max(0.0, SharedDigits(estimate, certified, certified == 0.0 ? 1.0 : 0.0)); // no −0
}

struct Kept {
    double coefficients = MaxSharedDigits; // the worst coefficient
    double R = MaxSharedDigits;
    double S = MaxSharedDigits;
};

Kept KeptOfCertified(const testing::NistSet& set, const std::vector<double>& coefficients, double R, double S)
{
    Kept kept;
    for (std::size_t j = 0; j < set.certified.size(); ++j) {
        const double c = j < coefficients.size() ? coefficients[j] : 0.0;
        kept.coefficients = std::min(kept.coefficients, DigitsKept(c, set.certified[j]));
    }
    kept.R = DigitsKept(R, std::sqrt(set.rSquared));
    kept.S = DigitsKept(S, set.residualSd);
    return kept;
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct NistCase {
    const char* name;
    double referenceDigits; // what a QR solver can keep of the certified coefficients
    bool checkFires;
};

// clang-format off
const NistCase NistCases[] = {
    {"Norris",   12, false},
    {"Pontius",  12, false},
    {"Longley",  12, true},
    {"Wampler1",  9, true},
    {"Wampler2", 13, true},
    {"Wampler3",  9, true},
    {"Wampler4",  7, true},
    {"Wampler5",  5, true},
};
// clang-format on

// The multivariate run on the set's columns as a user would paste them: y, then the
// predictors (x, x², … x⁵ for the polynomials).
MultivariateRun RunOnColumns(const testing::NistProblem& problem)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= problem.n; ++i) {
        rows.push_back({At(problem.Y, i)});
        for (int j = 1; j <= problem.m; ++j)
            rows.back().push_back(problem.T(i, j));
    }
    const auto data = MakeDataMatrix(rows);
    return RunMultivariate(PrepareMultivariate(*data), DefaultMultivariateChoices(), BaselineSetting{},
                           QDate(2024, 3, 5));
}

TEST(NistSets, TheCheckTellsWhereTheOwnSolveLosesDigitsAndLeavesItsFiguresAsTheyAre)
{
    // Digits of the certified values kept: the worst coefficient, R and S (both shown to 10
    // decimals), by the program's own solve and by the reference.
    std::string table =
        "| set | own: coefficients | own: R | own: S | reference: coefficients | reference: R | "
        "reference: S | digits shared | check |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const NistCase& c : NistCases) {
        SCOPED_TRACE(c.name);
        const testing::NistSet set = testing::LoadNistSet(QString::fromLatin1(c.name));
        ASSERT_FALSE(set.rows.empty());
        const testing::NistProblem problem = testing::NistTerms(set);
        const MultivariateRun run = RunOnColumns(problem);
        ASSERT_EQ(run.terms, problem.m);

        // The run's figures are the engine's, bit for bit, whatever the check found.
        const auto system = NormalEquations(problem.n, problem.m, problem.Y, problem.T);
        ASSERT_TRUE(system);
        const NormalSolution own = SolveNormalEquations(problem.m, system->A, system->B);
        ASSERT_EQ(run.status == MultivariateStatus::Ok, own.ok());
        std::vector<double> ownCoefficients(set.certified.size(), 0.0);
        double ownR = -2.0;
        double ownS = 0.0;
        if (own.ok()) {
            const auto fitted = FittedValues(problem.n, problem.m, problem.T, own.coefficients);
            ASSERT_TRUE(fitted);
            const FitFiguresResult figures = FitFigures(problem.n, problem.Y, *fitted, problem.m);
            for (std::size_t j = 0; j < own.coefficients.size(); ++j)
                EXPECT_TRUE(SameBits(run.coefficients[j], own.coefficients[j])) << "c" << j;
            EXPECT_TRUE(SameBits(run.R, figures.R));
            EXPECT_TRUE(SameBits(run.S, figures.S));
            ownCoefficients = own.coefficients;
            ownR = figures.R;
            ownS = figures.S;
        }

        ASSERT_TRUE(run.accuracy);
        const AccuracyCheck& check = *run.accuracy;
        EXPECT_EQ(check.warns, c.checkFires) << check.digits;
        const Kept ownKept = KeptOfCertified(set, ownCoefficients, ownR, ownS);
        const Kept referenceKept = KeptOfCertified(set, check.coefficients, check.R, check.S);
        EXPECT_GE(referenceKept.coefficients, c.referenceDigits);
        // S is rounded to 10 decimals, like every S the program shows.
        EXPECT_NEAR(check.S, set.residualSd, std::max(0.5e-10, set.residualSd * 1e-9));

        char row[200];
        std::snprintf(row, sizeof row, "| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %s | %s |\n", c.name,
                      ownKept.coefficients, ownKept.R, ownKept.S, referenceKept.coefficients, referenceKept.R,
                      referenceKept.S,
                      check.ownFailed ? "own solve failed"
                                      : std::to_string(check.digits).substr(0, 4).c_str(),
                      check.warns ? "fires" : "silent");
        table += row;
    }
    std::fputs(table.c_str(), stdout);
}

// The statistics record of the same runs: the certified standard deviations of Longley's
// coefficients and its residual SD, where the run's own figures keep none of their digits.
TEST(NistSets, TheRunsStatisticsRecordKeepsLongleysCertifiedStandardDeviations)
{
    const testing::NistSet set = testing::LoadNistSet(QStringLiteral("Longley"));
    const MultivariateRun run = RunOnColumns(testing::NistTerms(set));
    ASSERT_TRUE(run.statistics);
    const FitStatistics& s = *run.statistics;
    ASSERT_EQ(s.parameters.size(), set.certifiedSd.size());
    for (std::size_t j = 0; j < s.parameters.size(); ++j) {
        ASSERT_TRUE(s.parameters[j].standardError);
        EXPECT_GE(DigitsKept(*s.parameters[j].standardError, set.certifiedSd[j]), 10) << "B" << j;
        EXPECT_GE(DigitsKept(s.parameters[j].value, set.certified[j]), 10) << "B" << j;
    }
    ASSERT_TRUE(s.residualSd);
    EXPECT_GE(DigitsKept(*s.residualSd, set.residualSd), 10);
}

} // namespace
} // namespace tabulix
