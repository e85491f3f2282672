// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics record of the multivariate run against R on cars, women, trees and mtcars
// (tests/data/r/, written by make_expected.R with R 4.2.2): every figure to 10 significant
// digits, p values to 6 or within 1E-12.

#include "analysis/multivariate.h"
#include "core/referencefit.h"
#include "support/datafixture.h"
#include "support/rfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// Each R fixture is loaded, turned into a data matrix and run through the multivariate analysis
// with the default choices. The figures of the run's statistics record then go one by one through
// Agrees, which counts the digits shared with R's value. Expected values are looked up by text
// keys built in the loops, such as "c0.se", so a change to the key pattern must be made in the
// fixtures as well.
constexpr double FigureDigits = 10;
constexpr double PDigits = 6;
// A p value close to zero may share no digits with R's and still be right for every use: 3E-16
// against 5E-16 differs by 2E-16 and passes on this absolute limit.
constexpr double PAbsolute = 1E-12;

::testing::AssertionResult Agrees(const std::optional<double>& value, double expected, bool isP = false)
{
    // An empty figure counts as a failure and is not skipped, so the record's optional members can
    // be passed in directly.
    if (!value)
        return ::testing::AssertionFailure() << "missing, R gives " << expected;
    const double digits = SharedDigits(*value, expected, 0.0);
    // The absolute way out is open to p values alone; any other figure has to reach 10 shared
    // digits however small it is.
    if (digits >= (isP ? PDigits : FigureDigits) || (isP && std::fabs(*value - expected) < PAbsolute))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << *value << " against R's " << expected << ": " << digits << " digits";
}

TEST(RReference, TheMultivariateRecordAgreesWithRsLinearModel)
{
    // SCOPED_TRACE names the data set in each failure message. An ASSERT that fails leaves the
    // whole test, so the sets after it are not checked, while a failed EXPECT lets the loop go on.
    for (const QString& name : testing::RFixtureNames()) {
        SCOPED_TRACE(name.toStdString());
        const testing::RFixture r = testing::LoadRFixture(name);
        ASSERT_FALSE(r.rows.empty());
        const auto data = MakeDataMatrix(r.rows, r.columns);
        // The date is fixed, so the run gets the same input on whatever day the test is executed.
        const MultivariateRun run = RunMultivariate(PrepareMultivariate(*data), DefaultMultivariateChoices(),
                                                    BaselineSetting{}, QDate(2024, 3, 5));
        ASSERT_EQ(run.status, MultivariateStatus::Ok);
        ASSERT_TRUE(run.statistics);
        const FitStatistics& s = *run.statistics;
        ASSERT_EQ(s.n, static_cast<int>(r.figure(QStringLiteral("n"))));
        // Once the count equals R's p, the loop below asks the fixture for c0 up to c(p−1) and
        // covers each of R's parameters.
        ASSERT_EQ(s.parameterCount, static_cast<int>(r.figure(QStringLiteral("p"))));
        for (int j = 0; j < s.parameterCount; ++j) {
            SCOPED_TRACE(j);
            const ParameterStatistics& c = s.parameters[static_cast<std::size_t>(j)];
            const QString key = QStringLiteral("c%1.").arg(j);
            EXPECT_TRUE(Agrees(c.value, r.figure(key + QStringLiteral("value"))));
            EXPECT_TRUE(Agrees(c.standardError, r.figure(key + QStringLiteral("se"))));
            EXPECT_TRUE(Agrees(c.t, r.figure(key + QStringLiteral("t"))));
            EXPECT_TRUE(Agrees(c.p, r.figure(key + QStringLiteral("p")), true));
            for (ConfidenceLevel level : ConfidenceLevels) {
                // The key grows in steps: for j = 1 it starts as "c1.", gains "ci", the level's
                // percent figure and a dot, and ends in "low" or "high".
                const QString ci = key + QStringLiteral("ci%1.").arg(LevelPercent(level));
                const std::optional<Interval> interval = c.interval(level);
                ASSERT_TRUE(interval);
                EXPECT_TRUE(Agrees(interval->low, r.figure(ci + QStringLiteral("low"))));
                EXPECT_TRUE(Agrees(interval->high, r.figure(ci + QStringLiteral("high"))));
            }
        }
        EXPECT_TRUE(Agrees(s.residualSd, r.figure(QStringLiteral("residualSd"))));
        EXPECT_TRUE(Agrees(s.rss, r.figure(QStringLiteral("rss"))));
        EXPECT_TRUE(Agrees(s.rSquared, r.figure(QStringLiteral("rSquared"))));
        EXPECT_TRUE(Agrees(s.adjustedRSquared, r.figure(QStringLiteral("adjustedRSquared"))));
        EXPECT_TRUE(Agrees(s.fStatistic, r.figure(QStringLiteral("f"))));
        EXPECT_TRUE(Agrees(s.fP, r.figure(QStringLiteral("fP")), true));
        EXPECT_TRUE(Agrees(s.logLikelihood, r.figure(QStringLiteral("logLikelihood"))));
        EXPECT_TRUE(Agrees(s.aic, r.figure(QStringLiteral("aic"))));
        EXPECT_TRUE(Agrees(s.aicc, r.figure(QStringLiteral("aicc"))));
        EXPECT_TRUE(Agrees(s.bic, r.figure(QStringLiteral("bic"))));
        const std::vector<double>& rstandard = r.figures.value(QStringLiteral("standardisedResiduals"));
        const std::vector<double>& hat = r.figures.value(QStringLiteral("leverages"));
        // Both lengths are settled before the loop, which indexes the run's lists by the positions
        // of R's.
        ASSERT_EQ(s.standardisedResiduals.size(), rstandard.size());
        ASSERT_EQ(s.leverages.size(), hat.size());
        for (std::size_t i = 0; i < rstandard.size(); ++i) {
            EXPECT_TRUE(Agrees(s.standardisedResiduals[i], rstandard[i])) << "point " << i;
            EXPECT_TRUE(Agrees(s.leverages[i], hat[i])) << "point " << i;
        }
    }
}

} // namespace
} // namespace tabulix
