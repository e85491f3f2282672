// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/referencefit.h"

#include "core/leastsquares.h"
#include "support/nistdata.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

using testing::LoadNistSet;
using testing::NistTerms;

// The log relative error of the StRD reports: how many digits of the certified value an
// estimate keeps (a certified 0 is met absolutely).
double CertifiedDigits(double estimate, double certified)
{
    return SharedDigits(estimate, certified, certified == 0.0 ? 1.0 : 0.0);
}

struct NistCase {
    const char* name;
    double referenceDigits; // what a QR solver can keep of the certified values
};

// clang-format off
const NistCase NistCases[] = {
    {"Norris",   12}, {"Pontius",  12}, {"Longley",  12}, {"Wampler1",  9},
    {"Wampler2", 13}, {"Wampler3",  9}, {"Wampler4",  7}, {"Wampler5",  5},
};
// clang-format on

// Whether the check fires on these sets, with the program's own solve beside it, is tested
// where the multivariate run makes both (tests/analysis/nist_accuracy_test.cpp).
TEST(ReferenceLeastSquares, KeepsTheCertifiedDigitsOfTheNistSets)
{
    for (const NistCase& c : NistCases) {
        SCOPED_TRACE(c.name);
        const auto set = LoadNistSet(QString::fromLatin1(c.name));
        ASSERT_FALSE(set.rows.empty());
        const auto problem = NistTerms(set);

        const ReferenceSolution reference = ReferenceLeastSquares(problem.n, problem.m, problem.Y, problem.T);
        ASSERT_TRUE(reference.solved);
        EXPECT_TRUE(reference.fullRank);
        for (std::size_t j = 0; j < set.certified.size(); ++j)
            EXPECT_GE(CertifiedDigits(reference.coefficients[j], set.certified[j]), c.referenceDigits)
                << "B" << j;

        const auto fitted = FittedValues(problem.n, problem.m, problem.T, reference.coefficients);
        ASSERT_TRUE(fitted);
        const FitFiguresResult referenceFigures = FitFigures(problem.n, problem.Y, *fitted, problem.m);
        // S is rounded to 10 decimals, like every S the program shows.
        EXPECT_NEAR(referenceFigures.S, set.residualSd, std::max(0.5e-10, set.residualSd * 1e-9));
    }
}

TEST(ReferenceLeastSquares, SaysWhenTheTermsAreNotIndependent)
{
    // Two equal term columns: any split of their coefficient fits, so the rank is 2 of 3.
    const int n = 4;
    Vector Y = MakeVector(n);
    Matrix T(n, 2);
    for (int i = 1; i <= n; ++i) {
        T(i, 1) = T(i, 2) = i;
        At(Y, i) = 3.0 + 2.0 * i;
    }
    const ReferenceSolution reference = ReferenceLeastSquares(n, 2, Y, T);
    ASSERT_TRUE(reference.solved);
    EXPECT_FALSE(reference.fullRank);
    EXPECT_EQ(reference.rank, 2);

    T(2, 1) = std::nan("");
    EXPECT_FALSE(ReferenceLeastSquares(n, 2, Y, T).solved);
    EXPECT_FALSE(ReferenceLeastSquares(0, 2, Y, T).solved);
}

TEST(DigitsOfAgreement, MeasuresATinyCoefficientAgainstTheLargestShare)
{
    // c2 multiplies a column of size 1 while c1's share is 1000: an error of 1E-9 in c2 is
    // a millionth of a millionth of the fit, not a lost digit.
    const std::vector<double> scales{1.0, 1000.0, 1.0};
    const FitFiguresToCheck reference{{0.0, 1.0, 1e-12}, 0.9, 2.0};
    const FitFiguresToCheck close{{0.0, 1.0, 1e-9}, 0.9, 2.0};
    EXPECT_GE(DigitsOfAgreement(close, reference, scales, 10.0), 6.0);

    const FitFiguresToCheck wrongSlope{{0.0, 1.001, 1e-12}, 0.9, 2.0};
    EXPECT_NEAR(DigitsOfAgreement(wrongSlope, reference, scales, 10.0), 3.0, 1e-9);

    const FitFiguresToCheck perfect{{0.0, 1.0, 1e-12}, 1.0, 0.0};
    EXPECT_EQ(DigitsOfAgreement(perfect, perfect, scales, 10.0), MaxSharedDigits);
}

} // namespace
} // namespace tabulix
