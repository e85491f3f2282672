// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cramer.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// Order 5, so that D and the numerators come from the shared-minor engine.
constexpr int Order = 5;

// Sets only the diagonal, so it relies on a new Matrix holding zeros. The values are a plain
// vector counted from 0, hence i − 1. The determinant is the product of the values, which lets a
// case choose where it overflows.
Matrix Diagonal(const std::vector<double>& values)
{
    const int n = static_cast<int>(values.size());
    Matrix a(n, n);
    for (int i = 1; i <= n; ++i)
        a(i, i) = At(values, i - 1);
    return a;
}

// M = J + diag(1…5) with the solution x = (1…5): D = 394 and every numerator is a small
// integer, so every quotient is exact.
struct ExactSystem {
    Matrix a{Order, Order};
    Vector b = MakeVector(Order);
    ExactSystem()
    {
        // Row i sums to b(i) = 15 + i²: row 2 is 1, 3, 1, 1, 1 and gives 1 + 6 + 3 + 4 + 5 = 19.
        // The sum builds up in b, which has to start at zero.
        for (int i = 1; i <= Order; ++i)
            for (int j = 1; j <= Order; ++j) {
                a(i, j) = (i == j ? i : 0) + 1.0;
                At(b, i) += a(i, j) * j;
            }
    }
};

TEST(SolveByCramer, SolvesADenseSystemExactly)
{
    const ExactSystem system;
    const CramerSolution solution = SolveByCramer(Order, system.a, system.b);
    ASSERT_TRUE(solution.ok());
    EXPECT_EQ(solution.coefficients, (std::vector<double>{1, 2, 3, 4, 5}));
    // The determinant kept in the solution must be the same double that Determinant returns for
    // the matrix alone.
    EXPECT_EQ(solution.determinant, Determinant(Order, system.a));
}

TEST(SolveByCramer, StopsAtTheFirstFailureAndKeepsTheCoefficientsBeforeIt)
{
    // Powers of two keep the products exact: tiny² = 2^−1000 is still a normal double, small ·
    // large is 1, and large² = 2^1800 is past the double range.
    const double tiny = std::ldexp(1.0, -500);
    const double small = std::ldexp(1.0, -900);
    const double large = std::ldexp(1.0, 900);
    // clang-format off
    const struct {
        const char* what;
        Matrix a;
        Vector b;
        SolveStatus status;
        // Counted from 1; 0 means that the solve ended before any single coefficient was at fault.
        int failedColumn;
        // The coefficients found before the failure. With numerator 3 failing, x1 = 1 and x2 = 2
        // must still be there.
        std::vector<double> computed;
    } cases[] = {
        {"zero line", Diagonal({1, 1, 1, 1, 0}), OneBased({1, 1, 1, 1, 1}), SolveStatus::SingularByInspection, 0, {}},
        // The zero first element of row 2 hides the proportional rows 1 and 3 from the pre-test.
        {"determinant zero", [] { Matrix a = Diagonal({1, 1, 6, 1, 1}); a(1, 2) = 2; a(1, 3) = 3; a(2, 3) = 1; a(3, 1) = 2; a(3, 2) = 4; return a; }(), OneBased({1, 1, 1, 1, 1}), SolveStatus::ZeroDeterminant, 0, {}},
        {"determinant overflows", Diagonal({large, large, 1, 1, 1}), OneBased({1, 1, 1, 1, 1}), SolveStatus::DeterminantFailed, 0, {}},
        // D = 1; numerator 3 holds 2^900 · 2^900.
        {"third numerator overflows", Diagonal({1, 1, small, large, 1}), OneBased({1, 2, large, 1, 1}), SolveStatus::NumeratorFailed, 3, {1, 2}},
        // D = 2^−1000: x1 = 1, x2 = 2^100 / 2^−1000 overflows.
        {"second quotient overflows", Diagonal({tiny, tiny, 1, 1, 1}), OneBased({tiny, std::ldexp(1.0, 600), 1, 1, 1}), SolveStatus::QuotientFault, 2, {1}},
        {"right-hand side too short", Diagonal({1, 1, 1, 1, 1}), OneBased({1, 1, 1}), SolveStatus::BadSize, 0, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CramerSolution solution = SolveByCramer(Order, c.a, c.b);
        EXPECT_EQ(solution.status, c.status);
        EXPECT_EQ(solution.failedColumn, c.failedColumn);
        EXPECT_EQ(solution.coefficients, c.computed);
    }
}

// The stages come in the order a progress display counts them: the pre-test, D, the
// shared minors (as progress), then each coefficient as soon as its numerator is known,
// before the progress step of that numerator.
TEST(SolveByCramer, ReportsItsStagesInOrder)
{
    const ExactSystem system;
    std::vector<std::string> events;
    CramerControl control;
    control.progress = [&events](int done, int) { events.push_back("progress " + std::to_string(done)); };
    const auto onStage = [&events](CramerStage stage, const CramerSolution& solution) {
        switch (stage) {
        case CramerStage::PreTestPassed:
            events.emplace_back("pre-test");
            break;
        case CramerStage::DeterminantKnown:
            events.push_back("D " + std::to_string(solution.determinant));
            break;
        case CramerStage::CoefficientKnown:
            events.push_back("x = " + std::to_string(solution.coefficients.back()));
            break;
        }
    };
    ASSERT_TRUE(SolveByCramer(Order, system.a, system.b, control, onStage).ok());
    const std::vector<std::string> expected = {
        "pre-test",   "D 394.0000", "progress 1", "x = 1.0000", "progress 2", "x = 2.0000", "progress 3",
        "x = 3.0000", "progress 4", "x = 4.0000", "progress 5", "x = 5.0000", "progress 6"};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(events[i].substr(0, expected[i].size()), expected[i]);
}

TEST(SolveByCramer, EndsACancelledSolveBeforeItOrOnceDIsKnown)
{
    const ExactSystem system;
    std::atomic<bool> cancel{true};
    CramerControl control;
    control.cancel = &cancel;
    const CramerSolution before = SolveByCramer(Order, system.a, system.b, control);
    EXPECT_EQ(before.status, SolveStatus::Cancelled);
    EXPECT_EQ(before.determinant, 0.0);

    cancel = false;
    const auto cancelOnD = [&cancel](CramerStage stage, const CramerSolution&) {
        if (stage == CramerStage::DeterminantKnown)
            cancel = true;
    };
    const CramerSolution afterD = SolveByCramer(Order, system.a, system.b, control, cancelOnD);
    EXPECT_EQ(afterD.status, SolveStatus::Cancelled);
    EXPECT_EQ(afterD.determinant, 394.0); // 5! · (1 + 1 + 1/2 + … + 1/5)
    EXPECT_TRUE(afterD.coefficients.empty());

    // Between two numerators: the coefficients known by then stay, as a display showed them.
    cancel = false;
    const auto cancelOnSecond = [&cancel](CramerStage stage, const CramerSolution& solution) {
        if (stage == CramerStage::CoefficientKnown && solution.coefficients.size() == 2)
            cancel = true;
    };
    const CramerSolution afterSecond = SolveByCramer(Order, system.a, system.b, control, cancelOnSecond);
    EXPECT_EQ(afterSecond.status, SolveStatus::Cancelled);
    EXPECT_EQ(afterSecond.coefficients, (std::vector<double>{1, 2}));
}

} // namespace
} // namespace tabulix
