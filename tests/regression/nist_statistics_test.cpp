// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics record on the NIST StRD linear-regression sets (tests/data/nist/): the
// certified standard deviations of the coefficients, the residual standard deviation, R²
// and F are the independent expectation. Run alone, it prints the table of digits kept:
//   regression_tests --gtest_filter='NistStatistics.*'

#include "core/referencefit.h"
#include "regression/fitreview.h"
#include "regression/fitstatistics.h"
#include "support/nistdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace tabulix {
namespace {

double DigitsKept(const std::optional<double>& estimate, double certified)
{
    if (!estimate)
        return 0.0;
    return std::max(0.0, SharedDigits(*estimate, certified, certified == 0.0 ? 1.0 : 0.0));
}

// Digits the record keeps of every certified standard deviation, the residual SD, R² and F
// (the exact polynomials Wampler1 and 2 certify no F). A certified 0 (Wampler1's residual
// SD and standard deviations) is met absolutely.
constexpr double RequiredDigits = 10;
const char* const NistSets[] = {"Norris",   "Pontius",  "Longley",  "Wampler1",
                                "Wampler2", "Wampler3", "Wampler4", "Wampler5"};

TEST(NistStatistics, TheRecordKeepsTheCertifiedStandardDeviations)
{
    std::string table = "| set | SD of coefficients | residual SD | R² | F |\n|---|---|---|---|---|\n";
    for (const char* name : NistSets) {
        SCOPED_TRACE(name);
        const testing::NistSet set = testing::LoadNistSet(QString::fromLatin1(name));
        ASSERT_FALSE(set.rows.empty());
        const testing::NistProblem problem = testing::NistTerms(set);
        const FitStatistics s = LinearFitStatistics(problem.n, problem.m, problem.Y, problem.T, {});
        ASSERT_TRUE(s.solved());
        ASSERT_EQ(s.parameters.size(), set.certifiedSd.size());
        double sd = MaxSharedDigits;
        for (std::size_t j = 0; j < s.parameters.size(); ++j)
            sd = std::min(sd, DigitsKept(s.parameters[j].standardError, set.certifiedSd[j]));
        const double residualSd = DigitsKept(s.residualSd, set.residualSd);
        const double rSquared = DigitsKept(s.rSquared, set.rSquared);
        const bool certifiedF = set.fStatistic > 0.0;
        const double f = certifiedF ? DigitsKept(s.fStatistic, set.fStatistic) : MaxSharedDigits;
        char fText[16] = "-";
        if (certifiedF)
            std::snprintf(fText, sizeof fText, "%.1f", f);
        char line[160];
        std::snprintf(line, sizeof line, "| %s | %.1f | %.1f | %.1f | %s |\n", name, sd, residualSd, rSquared,
                      fText);
        table += line;
        EXPECT_GE(sd, RequiredDigits);
        EXPECT_GE(residualSd, RequiredDigits);
        EXPECT_GE(rSquared, RequiredDigits);
        EXPECT_GE(f, RequiredDigits);
    }
    std::printf("%s", table.c_str());
}

// Norris (a line) and Pontius (a quadratic) as a user fits them in the graph window: 线性函数,
// and 平方函数 with the linear term, A + B·X + C·X².
TEST(NistStatistics, TheOneVariableFitsKeepTheCertifiedStandardDeviations)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {{"Norris", 1}, {"Pontius", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::NistSet set = testing::LoadNistSet(QString::fromLatin1(c.name));
        const int n = static_cast<int>(set.rows.size());
        Vector Y = MakeVector(n);
        Vector X = MakeVector(n);
        for (int i = 1; i <= n; ++i) {
            At(Y, i) = At(set.rows, i - 1)[0];
            At(X, i) = At(set.rows, i - 1)[1];
        }
        const CurveFitRequest request{
            .index = c.index, .linearTerm = LinearTerm::On, .n = n, .y = &Y, .x = &X};
        FitWorkings workings;
        const FitResult fit = FitCurveFunction(request, &workings);
        const FitStatistics s = ReviewCurveFit(request, fit, CheckDepth::Full, &workings).statistics;
        ASSERT_EQ(s.parameters.size(), set.certifiedSd.size());
        for (std::size_t j = 0; j < s.parameters.size(); ++j) {
            EXPECT_GE(DigitsKept(s.parameters[j].value, set.certified[j]), RequiredDigits) << j;
            EXPECT_GE(DigitsKept(s.parameters[j].standardError, set.certifiedSd[j]), RequiredDigits) << j;
        }
        EXPECT_GE(DigitsKept(s.residualSd, set.residualSd), RequiredDigits);
        EXPECT_GE(DigitsKept(s.rSquared, set.rSquared), RequiredDigits);
    }
}

} // namespace
} // namespace tabulix
