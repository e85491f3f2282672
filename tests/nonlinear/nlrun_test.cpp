// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlrun.h"
#include "support/puromycin.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// The figures R's nls gives on the Puromycin data (tests/data/r/make_nls_expected.R).
QHash<QString, double> RFigures()
{
    // TABULIX_TEST_DATA has to be a string literal, as it is joined to the path at compile time.
    // If the file cannot be opened the hash stays empty, and looking up a key then gives 0, which
    // fails the comparisons that follow.
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/r/puromycin_nls.expected"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QHash<QString, double> figures;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // A line is a key, one space and a number. The key names weighting, parameter and figure,
        // such as "none.km.value"; a figure of the whole fit has two parts, such as "none.aic".
        const QStringList fields = line.split(u' ');
        figures.insert(fields[0], fields[1].toDouble());
    }
    return figures;
}

// The tolerance is a share of R's figure: 1e-9 of 200 is 2e-7. A key missing from the hash gives r
// = 0 and so a tolerance of 0. The ASSERT leaves only this helper; the calling test goes on.
void ExpectClose(const std::optional<double>& ours, double r, double relative, const QString& what)
{
    ASSERT_TRUE(ours) << what.toStdString();
    EXPECT_NEAR(*ours, r, relative * std::fabs(r)) << what.toStdString();
}

struct WeightCase {
    const char* key;
    WeightMode mode;
};

// The model from the catalogue and as a typed formula, with each of the three weightings:
// the values, standard errors (with known σ not rescaled), t, p, the 95 % intervals, the
// residual SD and the weighted RSS agree with R.
TEST(NonlinearRun, AgreesWithRsNlsForEachWeighting)
{
    const auto data = testing::PuromycinData();
    const QHash<QString, double> r = RFigures();
    // Columns count from 1: Y is column 2, X column 1 and σ column 3. The same points, σ included,
    // serve all three weightings; only choices.weights changes.
    const NonlinearData points = NonlinearDataOf(*data, 2, {1}, 3);
    for (const WeightCase& w : {WeightCase{"none", WeightMode::None}, WeightCase{"y", WeightMode::InverseY},
                                WeightCase{"sigma", WeightMode::Sigma}}) {
        // The catalogue's model holds vmax first, while a typed formula sorts km first, so the
        // figures are looked up by name and not by index. The formula has to use the catalogue's
        // names for this.
        for (const bool formula : {false, true}) {
            SCOPED_TRACE(std::string(w.key) + (formula ? " formula" : " model"));
            NonlinearChoices choices;
            if (formula)
                choices.formula = QStringLiteral("vmax*x/(km+x)");
            else
                choices.model = QStringLiteral("michaelis-menten");
            choices.weights = w.mode;
            const NonlinearRun run = RunNonlinearFit(points, choices);
            ASSERT_TRUE(run.converged()) << run.fit.reason.toStdString();
            const FitStatistics& s = run.statistics;
            const QString prefix = QString::fromLatin1(w.key) + u'.';
            ASSERT_EQ(s.parameters.size(), 2u);
            for (const ParameterStatistics& p : s.parameters) {
                const QString key = prefix + p.name + u'.';
                ExpectClose(p.value, r[key + QStringLiteral("value")], 1e-9, key + QStringLiteral("value"));
                ExpectClose(p.standardError, r[key + QStringLiteral("se")], 1e-8, key + QStringLiteral("se"));
                // With known σ only the value and standard error of a parameter are compared. The
                // loop goes on to the next parameter, and the residual SD and RSS below are still
                // checked.
                if (w.mode == WeightMode::Sigma)
                    continue;
                ExpectClose(p.t, r[key + QStringLiteral("t")], 1e-8, key + QStringLiteral("t"));
                // Far out in the tail a small relative error in t grows several times over in p,
                // so p gets a looser tolerance than t.
                ExpectClose(p.p, r[key + QStringLiteral("p")], 1e-6, key + QStringLiteral("p"));
                const std::optional<Interval> interval = p.interval(ConfidenceLevel::NinetyFive);
                ASSERT_TRUE(interval);
                EXPECT_NEAR(interval->low, r[key + QStringLiteral("ciLow")], 1e-8 * std::fabs(interval->low));
                EXPECT_NEAR(interval->high, r[key + QStringLiteral("ciHigh")],
                            1e-8 * std::fabs(interval->high));
            }
            ExpectClose(s.residualSd, r[prefix + QStringLiteral("residualSd")], 1e-9,
                        QStringLiteral("residual SD"));
            ExpectClose(s.rss, r[prefix + QStringLiteral("rss")], 1e-9, QStringLiteral("RSS"));
            if (w.mode == WeightMode::None) {
                ExpectClose(s.logLikelihood, r[QStringLiteral("none.logLikelihood")], 1e-10,
                            QStringLiteral("lnL"));
                ExpectClose(s.aic, r[QStringLiteral("none.aic")], 1e-10, QStringLiteral("AIC"));
                ExpectClose(s.aicc, r[QStringLiteral("none.aicc")], 1e-10, QStringLiteral("AICc"));
                ExpectClose(s.bic, r[QStringLiteral("none.bic")], 1e-10, QStringLiteral("BIC"));
                ExpectClose(s.rSquared, r[QStringLiteral("none.rSquared")], 1e-10, QStringLiteral("R²"));
            }
        }
    }
}

TEST(NonlinearRun, AFixedParameterKeepsItsValueAndLeavesTheCount)
{
    const auto data = testing::PuromycinData();
    const QHash<QString, double> r = RFigures();
    NonlinearChoices choices;
    choices.model = QStringLiteral("michaelis-menten");
    // At R's km the best vmax is R's vmax.
    choices.parameters = {{QStringLiteral("km"), r[QStringLiteral("none.km.value")], true}};
    const NonlinearRun run = RunNonlinearFit(NonlinearDataOf(*data, 2, {1}), choices);
    ASSERT_TRUE(run.converged());
    // fit.values keeps both parameters in the model's order, vmax then km. The fixed one is
    // compared exactly, as the solver must hand it back without even a rounding change.
    EXPECT_EQ(run.fit.values[1], r[QStringLiteral("none.km.value")]);
    EXPECT_NEAR(run.fit.values[0], r[QStringLiteral("none.vmax.value")],
                1e-9 * r[QStringLiteral("none.vmax.value")]);
    // Only the free vmax counts: 12 points less 1 parameter leave 11 degrees of freedom. The
    // statistics list vmax alone, so their indices do not match those of fit.values.
    EXPECT_EQ(run.statistics.parameterCount, 1);
    EXPECT_EQ(run.statistics.degreesOfFreedom, 11);
    ASSERT_EQ(run.statistics.parameters.size(), 1u);
    EXPECT_EQ(run.statistics.parameters[0].name, QStringLiteral("vmax"));
}

// The points follow y = 2 + 0.5x with a fixed noise that repeats after five points: 0, 0.02,
// −0.01, 0.01, −0.02. Point 1 thus has y = 2.5 and point 2 has 3.02. The noise keeps the residuals
// of a straight line from being zero.
std::unique_ptr<DataMatrix> Line(int n)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({static_cast<double>(i), 2.0 + 0.5 * i + 0.01 * ((i * 7) % 5 - 2)});
    return MakeDataMatrix(rows);
}

// Takes column 2 as Y and column 1 as X, the layout that Line gives, and no σ. With parameters
// left empty no starting values are passed, so the run has to find its own.
NonlinearRun FormulaRun(const DataMatrix& data, const char* formula,
                        std::vector<ParameterChoice> parameters = {})
{
    NonlinearChoices choices;
    choices.formula = QString::fromLatin1(formula);
    choices.parameters = std::move(parameters);
    return RunNonlinearFit(NonlinearDataOf(data, 2, {1}), choices);
}

struct RefusalCase {
    const char* formula;
    std::vector<ParameterChoice> parameters;
    int points;
    const char* fragment;
};

// With x = 1, 2, … from Line, a/(x−b) at b = 3 divides by zero at point 3 only, while ln(x−5) has
// no finite value at points 1 to 5, where its argument runs from −4 to 0.
TEST(NonlinearRun, RefusesWhatCannotBeFittedAndSaysWhy)
{
    // clang-format off
    const RefusalCase cases[] = {
        {"a + b*x + c*x^2", {}, 2, "数据点（2 个）少于要拟合的参数（3 个）"},
        {"a + b*x", {{QStringLiteral("q"), 1.0, false}}, 10, "参数“q”不在模型中（模型的参数：a, b）"},
        {"a/(x-b)", {{QStringLiteral("b"), 3.0, false}}, 10, "不能在第 3 个点求值"},
        {"a*ln(x-b)", {{QStringLiteral("b"), 5.0, false}}, 10, "不能在第 1、2、3、4、5 个点求值"},
        {"a + b*x", {{QStringLiteral("a"), 1.0, true}, {QStringLiteral("b"), 1.0, true}}, 10, "所有参数都已固定"},
        {"a*exp(-k*x", {}, 10, "左括号没有对应的右括号"},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto data = Line(c.points);
        const NonlinearRun run = FormulaRun(*data, c.formula, c.parameters);
        EXPECT_FALSE(run.fitted());
        ASSERT_TRUE(run.message);
        EXPECT_TRUE(run.message->text.contains(QString::fromUtf8(c.fragment)))
            << run.message->text.toStdString();
        EXPECT_FALSE(run.statistics.solved());
    }
}

TEST(NonlinearRun, WeightsNeedPositiveSigmasOrPositiveY)
{
    // One table serves three refusals: σ is 0 at point 3 and Y is −1 at point 2, so the message
    // must name the point that fails the weighting chosen.
    const auto data = MakeDataMatrix({{1, 3, 0.1}, {2, -1, 0.1}, {3, 5, 0.0}, {4, 6, 0.2}});
    NonlinearChoices choices;
    choices.formula = QStringLiteral("a + b*x");
    choices.weights = WeightMode::Sigma;
    NonlinearRun run = RunNonlinearFit(NonlinearDataOf(*data, 2, {1}, 3), choices);
    ASSERT_TRUE(run.message);
    EXPECT_TRUE(run.message->text.contains(QStringLiteral("第 3 个点的 σ 不是可用的正数")))
        << run.message->text.toStdString();
    run = RunNonlinearFit(NonlinearDataOf(*data, 2, {1}), choices);
    ASSERT_TRUE(run.message);
    EXPECT_TRUE(run.message->text.contains(QStringLiteral("需要一个 σ 列")));
    choices.weights = WeightMode::InverseY;
    run = RunNonlinearFit(NonlinearDataOf(*data, 2, {1}), choices);
    ASSERT_TRUE(run.message);
    EXPECT_TRUE(run.message->text.contains(QStringLiteral("第 2 个点的 Y 不是正数")))
        << run.message->text.toStdString();
}

// Found by the formula fuzz target: a parameter may be called nan or inf like any other name,
// and its figures are finite numbers.
TEST(NonlinearRun, ParametersMayBeNamedLikeValuesThatAreNotFinite)
{
    const auto data = Line(10);
    const NonlinearRun run = FormulaRun(*data, "llnan + inf*x");
    ASSERT_TRUE(run.converged());
    // Natural order puts inf first, so values[0] is the slope 0.5 and values[1] the intercept 2.
    // The tolerances leave room for the noise in Line's points.
    EXPECT_EQ(run.parameterNames, (QStringList{"inf", "llnan"}));
    EXPECT_NEAR(run.fit.values[0], 0.5, 1e-2);
    EXPECT_NEAR(run.fit.values[1], 2.0, 1e-1);
    for (const ParameterStatistics& p : run.statistics.parameters)
        EXPECT_TRUE(p.standardError && std::isfinite(*p.standardError));
}

TEST(NonlinearRun, ASingularJacobianNamesTheParametersTheDataDoNotDetermine)
{
    const auto data = Line(10);
    // Only the product a·b affects the line, so the derivatives b·x and a·x are proportional and
    // the Jacobian loses a rank. c is still determined and must not be listed.
    const NonlinearRun run = FormulaRun(*data, "c + a*b*x");
    ASSERT_TRUE(run.fitted());
    EXPECT_EQ(run.fit.undetermined, (QStringList{"a", "b"}));
    EXPECT_FALSE(run.statistics.formed(StatisticsFigure::StandardError));
    EXPECT_TRUE(
        run.statistics.reasonUnformed(StatisticsFigure::StandardError)->contains(QStringLiteral("a、b")));
    // The fitted line itself is determined.
    EXPECT_NEAR(run.fit.values[0] * run.fit.values[1], 0.5, 1e-2);
}

// a·ln(x − b) with b near the smallest x: trial steps beyond it cannot be evaluated and are
// rejected; the result and every figure stay finite.
TEST(NonlinearRun, RejectedEvaluationsNeverReachAFigure)
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 12; ++i) {
        // At the first point, x = 1, the logarithm is taken of 0.02, so b can go only 0.02 beyond
        // its true value before that point has no value. The noise cycles through −0.002, 0.002
        // and 0.
        const double x = 1.0 + i;
        rows.push_back({x, 2.0 * std::log(x - 0.98) + 0.002 * ((i * 5) % 3 - 1)});
    }
    const auto data = MakeDataMatrix(rows);
    const NonlinearRun run = FormulaRun(*data, "a*ln(x-b)", {{QStringLiteral("b"), 0.0, false}});
    ASSERT_TRUE(run.converged()) << run.fit.reason.toStdString();
    EXPECT_LT(run.fit.values[1], 1.0);
    for (double v : run.fit.values)
        EXPECT_TRUE(std::isfinite(v));
    for (const ParameterStatistics& p : run.statistics.parameters) {
        ASSERT_TRUE(p.standardError);
        EXPECT_TRUE(std::isfinite(*p.standardError));
    }
    for (double f : run.fit.fitted)
        EXPECT_TRUE(std::isfinite(f));
}

// A sigmoid on a step whose noise pulls the two points beside it outwards: the best slope is
// infinite, so the solver stops without a minimum; the best point found is kept, marked, and
// says why.
TEST(NonlinearRun, NoConvergenceKeepsTheBestPointAndSaysSo)
{
    const double y[] = {0.02, -0.01, 0.01, 0.0, -0.02, 1.01, 0.99, 1.0, 1.02, 0.98};
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({static_cast<double>(i), y[i]});
    const auto data = MakeDataMatrix(rows);
    const NonlinearRun run = FormulaRun(*data, "a/(1+exp(-b*(x-c)))",
                                        {{QStringLiteral("a"), 1.0, false},
                                         {QStringLiteral("b"), 1.0, false},
                                         {QStringLiteral("c"), 4.0, false}});
    ASSERT_TRUE(run.fitted());
    // fitted() and the status are separate: a fit that did not converge still has values and
    // figures, so a caller has to look at the status as well.
    EXPECT_EQ(run.fit.status, NonlinearStatus::NotConverged);
    EXPECT_FALSE(run.fit.reason.isEmpty());
    EXPECT_GT(run.fit.values[1], 20.0); // far up the slope, towards the step
    // The limit is the step itself: 0 below, the mean 1 of the upper five above; its residuals
    // are the noise, Σ e² = (4 + 1 + 1 + 0 + 4 + 1 + 1 + 0 + 4 + 4)·1E-4 = 2E-3.
    EXPECT_NEAR(*run.statistics.rss, 2e-3, 1e-9);
    EXPECT_TRUE(run.statistics.notes.first().startsWith(QStringLiteral("未收敛")));
}

TEST(NonlinearRun, ReportsProgressAndStopsWhenCancelled)
{
    const auto data = testing::PuromycinData();
    const NonlinearData points = NonlinearDataOf(*data, 2, {1});
    NonlinearChoices choices;
    choices.formula = QStringLiteral("vmax*x/(km+x)");
    choices.parameters = {{QStringLiteral("vmax"), 1.0, false}, {QStringLiteral("km"), 10.0, false}};
    std::vector<std::pair<int, double>> steps;
    NonlinearHooks hooks;
    hooks.progress = [&steps](int iteration, double rss) { steps.emplace_back(iteration, rss); };
    const NonlinearRun full = RunNonlinearFit(points, choices, hooks);
    ASSERT_TRUE(full.converged());
    ASSERT_GE(steps.size(), 3u);
    // Iterations are reported without gaps, and the RSS may stay equal but not rise from one
    // report to the next.
    for (std::size_t k = 1; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].first, steps[k - 1].first + 1);
        EXPECT_LE(steps[k].second, steps[k - 1].second);
    }

    std::atomic<bool> cancel = false;
    int calls = 0;
    // The solver gets a pointer to the flag, so the flag has to outlive the run.
    hooks.cancel = &cancel;
    hooks.progress = [&](int, double) {
        if (++calls == 2)
            cancel = true;
    };
    // The flag is set within the second report, and calls must still be 2 afterwards: the run has
    // to look at the flag before it reports a third step.
    const NonlinearRun cancelled = RunNonlinearFit(points, choices, hooks);
    EXPECT_EQ(cancelled.fit.status, NonlinearStatus::Cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(cancelled.fitted()); // the best point before the cancel
}

} // namespace
} // namespace tabulix
