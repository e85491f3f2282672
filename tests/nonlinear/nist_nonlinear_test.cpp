// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/formulamodel.h"
#include "support/nistnldata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace tabulix {
namespace {

using testing::LoadNistNonlinear;
using testing::NistNonlinearNames;
using testing::NistNonlinearProblem;

// Correct significant digits: −log10(|estimate − certified| / |certified|), 15 at most.
double Lre(double estimate, double certified)
{
    if (estimate == certified)
        return 15;
    return std::min(15.0, -std::log10(std::fabs(estimate - certified) / std::fabs(certified)));
}

struct Digits {
    double values = 0;
    double deviations = 0;
};

Digits FitFromStart(const NistNonlinearProblem& problem, const std::vector<double>& start)
{
    const int columns = static_cast<int>(problem.rows.front().size()) - 1;
    const FormulaParse parse = ParseFormula(problem.formula, columns);
    EXPECT_TRUE(parse.formula) << (parse.error ? parse.error->text.toStdString() : "");
    if (!parse.formula)
        return {};
    EXPECT_EQ(parse.formula->names().parameters, problem.parameters);
    std::vector<std::vector<double>> x(columns);
    std::vector<double> y;
    for (const auto& row : problem.rows) {
        y.push_back(problem.logResponse ? std::log(row[0]) : row[0]);
        for (int k = 0; k < columns; ++k)
            x[k].push_back(row[k + 1]);
    }
    NonlinearFitRequest request;
    request.model = FormulaModel(*parse.formula, x);
    request.y = y;
    request.start = start;
    const NonlinearFit fit = FitNonlinear(request);
    EXPECT_EQ(fit.status, NonlinearStatus::Converged) << fit.reason.toStdString();
    if (!fit.hasValues() || fit.covarianceFactor.empty())
        return {};
    const int n = static_cast<int>(y.size());
    const int p = static_cast<int>(fit.values.size());
    Digits digits{15, 15};
    for (int j = 0; j < p; ++j) {
        const double sd =
            std::sqrt(fit.rss / (n - p) * fit.covarianceFactor[static_cast<std::size_t>(j * p + j)]);
        digits.values = std::min(digits.values, Lre(fit.values[j], problem.certified[j]));
        digits.deviations = std::min(digits.deviations, Lre(sd, problem.certifiedSd[j]));
    }
    return digits;
}

// Every problem of NIST's nonlinear suite from both of its starts, with the same solver
// settings throughout: each parameter to 6 significant digits, each standard deviation to 4.
// Lanczos1's certified residual sum of squares (1.4E-25) lies below what double precision
// reproduces, so its standard deviations, which scale with its square root, need only 2.
TEST(NistNonlinear, EveryProblemFromBothStarts)
{
    std::printf("problem    start  parameter digits  SD digits\n");
    for (const QString& name : NistNonlinearNames()) {
        SCOPED_TRACE(name.toStdString());
        const NistNonlinearProblem problem = LoadNistNonlinear(name);
        ASSERT_FALSE(problem.rows.empty());
        ASSERT_EQ(problem.parameters.size(), static_cast<qsizetype>(problem.certified.size()));
        const double sdDigits = name == u"Lanczos1" ? 2 : 4;
        for (int s = 1; s <= 2; ++s) {
            SCOPED_TRACE(s);
            const Digits digits = FitFromStart(problem, s == 1 ? problem.start1 : problem.start2);
            std::printf("%-10s %d      %5.1f             %5.1f\n", qPrintable(name), s, digits.values,
                        digits.deviations);
            EXPECT_GE(digits.values, 6);
            EXPECT_GE(digits.deviations, sdDigits);
        }
    }
}

} // namespace
} // namespace tabulix
