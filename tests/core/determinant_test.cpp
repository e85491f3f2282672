// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/determinant.h"
#include "core/workerteam.h"

#include "support/literal_determinant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace tabulix {
namespace {

// Unoptimised and sanitizer builds run the differential tests on fewer matrices.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr bool SlowBuild = true;
#else
// Checks Determinant, the Cramer numerators and SingularityPreTest against results reached in
// other ways: values worked by hand, exact integer elimination and the literal expansion from the
// reference namespace. MatrixMaker supplies seeded random matrices of seven kinds, and SameResult
// compares bits, so the sign of zero and the failure value must agree too. The engine tests repeat
// the work on one thread through ThreadsScope and compare it with the shared-out run. Matrix and
// Vector are counted from 1, with element 0 as a placeholder. SlowBuild feeds Scaled, which sets
// how many rounds and orders the loops cover.
constexpr bool SlowBuild = false;
#endif

// Picks a loop bound or threshold by build: Scaled(20, 4) is 20 in an optimised build and 4 in a
// slow one. A slow value of 0 turns a loop off, as for order 11 in the comparison with the literal
// expansion.
int Scaled(int fast, int slow)
{
    return SlowBuild ? slow : fast;
}

// Copies rows counted from 0 into a square matrix counted from 1. The number of rows sets the
// order, so each row needs at least that many elements.
Matrix FromRows(const std::vector<std::vector<double>>& rows)
{
    const int n = static_cast<int>(rows.size());
    Matrix a(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            a(r, c) = At(At(rows, r - 1), c - 1);
    return a;
}

std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// Same bits, or both the failure value.
::testing::AssertionResult SameResult(double expected, double actual)
{
    // Comparing the doubles with == would accept −0.0 for 0.0 and reject a NaN against itself;
    // comparing bits does the opposite in both cases.
    if (Bits(expected) == Bits(actual))
        return ::testing::AssertionSuccess();
    // std::hex changes only how integers are printed, so the two doubles still appear in decimal
    // beside their bit patterns.
    return ::testing::AssertionFailure() << "expected " << expected << " (0x" << std::hex << Bits(expected)
                                         << "), got " << actual << " (0x" << Bits(actual) << ")";
}

// ---------------------------------------------------------------------------------------
// Random matrices of the kinds that break a careless fast evaluation.

enum class Kind { Dense, Sparse, SmallInteger, Huge, Tiny, MixedScale, HiddenOverflow };

// A new kind needs a name here, a case in MatrixMaker::element and an entry in AllKinds; without
// the last, the loops over all kinds never draw it.
const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Dense:
        return "dense";
    case Kind::Sparse:
        return "sparse";
    case Kind::SmallInteger:
        return "small integer";
    case Kind::Huge:
        return "huge";
    case Kind::Tiny:
        return "tiny";
    case Kind::MixedScale:
        return "mixed scale";
    case Kind::HiddenOverflow:
        return "hidden overflow";
    }
    return "";
}

// The order matters for repeatability: the tests draw every kind from one generator, so moving an
// entry changes the matrices that the later ones receive.
constexpr Kind AllKinds[] = {Kind::Dense, Kind::Sparse,     Kind::SmallInteger,  Kind::Huge,
                             Kind::Tiny,  Kind::MixedScale, Kind::HiddenOverflow};

// Draws test data from a single seeded generator. Each draw advances it, so a matrix depends on
// the seed and on all the calls made before it; adding or removing one draw changes everything
// after it. The standard leaves the algorithms of the distributions open, so the same seed may
// give other matrices with another standard library.
class MatrixMaker {
public:
    explicit MatrixMaker(std::uint64_t seed) : m_random(seed) {}

    // Element (r, c) of an order-n matrix of the given kind; `hugeColumn` marks the columns
    // that are huge in rows 1…3 for Kind::HiddenOverflow.
    double element(Kind kind, int r, const std::vector<bool>& hugeColumn, int c)
    {
        switch (kind) {
        case Kind::Dense:
            return uniform(-1.0, 1.0);
        case Kind::Sparse:
            // About half the elements are zeros of either sign, so terms that are skipped and the
            // signs of zero sums both come under test.
            return chance(0.5) ? signedZero() : uniform(-10.0, 10.0);
        case Kind::SmallInteger:
            return integerOrZero(2);
        case Kind::Huge:
            // One element is finite, but the product of two nonzero ones is at least 2.5E+399 in
            // size and overflows.
            return chance(0.3) ? signedZero() : randomSign() * 1e200 * uniform(0.5, 2.0);
        case Kind::Tiny:
            // The product of two elements is at most about 4E-400 in size and underflows to a
            // zero, whose sign must still come out the same in both evaluations.
            return chance(0.2) ? signedZero() : randomSign() * 1e-200 * uniform(0.5, 2.0);
        case Kind::MixedScale:
            // The exponent itself is uniform, so sizes run from 1E-120 to 1E+120. Two factors stay
            // within 1E+240, while three can reach 1E+360 and overflow.
            return chance(0.2) ? signedZero() : randomSign() * std::pow(10.0, uniform(-120.0, 120.0));
        case Kind::HiddenOverflow:
            // The huge values sit in chosen columns of the first three rows, so some minors of
            // order 3 overflow and others do not. The rows below are about half zeros or more, and
            // these decide whether an overflowing minor is used at all.
            if (r <= 3)
                return At(hugeColumn, c) ? randomSign() * 1e200 : integerOrZero(3);
            return chance(0.5) ? signedZero() : integerOrZero(3);
        }
        return 0.0;
    }

    Matrix matrix(Kind kind, int n)
    {
        // Drawn for every kind, though only HiddenOverflow reads it. Skipping it for the others
        // would shift the random sequence and change the matrices of every test.
        const std::vector<bool> huge = hugeColumns(n);
        Matrix a(n, n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                a(r, c) = element(kind, r, huge, c);
        return a;
    }

    // A right-hand side of the same kind, as if it were one more column.
    Vector column(Kind kind, int n)
    {
        // The column gets a flag of its own, so for HiddenOverflow its first three elements are
        // huge with a chance of 0.4, independently of the matrix it goes with.
        const std::vector<bool> huge = hugeColumns(1);
        Vector b = MakeVector(n);
        for (int r = 1; r <= n; ++r)
            At(b, r) = element(kind, r, huge, 1);
        return b;
    }

    double uniform(double low, double high)
    {
        // The distribution is built anew for each call and keeps nothing between calls, so
        // m_random is the only state.
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    double randomSign() { return chance(0.5) ? -1.0 : 1.0; }
    double signedZero() { return chance(0.5) ? -0.0 : 0.0; }
    double integerOrZero(int limit)
    {
        const int v = integer(-limit, limit);
        // An integer 0 would always become +0.0; drawing the sign separately brings in −0.0 as
        // well.
        return v == 0 ? signedZero() : v;
    }

private:
    std::vector<bool> hugeColumns(int n)
    {
        // One element more than there are columns, so that the flags share the column numbers 1 to
        // n.
        std::vector<bool> huge(static_cast<std::size_t>(n + 1), false);
        for (int c = 1; c <= n; ++c)
            At(huge, c) = chance(0.4);
        return huge;
    }

    std::mt19937_64 m_random;
};

// ---------------------------------------------------------------------------------------
// Exact integer determinants (fraction-free elimination), an independent check of both the
// literal expansion and the fast evaluation on matrices where floating point is exact.

__extension__ typedef __int128 Wide;

// Eliminates column by column without fractions: each new element is a product difference divided
// by the previous pivot, and that division leaves no remainder. For rows {1, 2} and {3, 4} the
// single step gives (4·1 − 3·2)/1 = −2. Elements are cast to integers, so the matrix must hold
// whole numbers, and the result must fit in 64 bits. For order 1 the loop does not run and the
// element itself is returned.
std::int64_t ExactIntegerDeterminant(int n, const Matrix& a)
{
    if (n < 1)
        return 0;
    std::vector<std::vector<Wide>> m(static_cast<std::size_t>(n),
                                     std::vector<Wide>(static_cast<std::size_t>(n)));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            At(At(m, r), c) = static_cast<Wide>(a(r + 1, c + 1));
    // The first step has no earlier pivot, so it divides by 1.
    Wide previous = 1;
    int sign = 1;
    for (int k = 0; k < n - 1; ++k) {
        auto& pivotRow = At(m, k);
        // A zero pivot would become the divisor of the next step, so a lower row with a nonzero
        // element in this column is swapped in. Each swap of two rows reverses the sign of the
        // determinant.
        if (At(pivotRow, k) == 0) {
            int swap = k + 1;
            while (swap < n && At(At(m, swap), k) == 0)
                ++swap;
            // No row from k down has a nonzero element in this column, so the determinant is 0.
            if (swap == n)
                return 0;
            std::swap(At(m, k), At(m, swap));
            sign = -sign;
        }
        for (int r = k + 1; r < n; ++r)
            for (int c = k + 1; c < n; ++c) {
                auto& x = At(At(m, r), c);
                // Both products are formed in 128 bits before the division makes the value small
                // again. Column k is left as it is, because later steps do not read it below the
                // pivot.
                x = (x * At(At(m, k), k) - At(At(m, r), k) * At(At(m, k), c)) / previous;
            }
        // Set only after the whole update, which still divides by the pivot of the step before.
        previous = At(At(m, k), k);
    }
    return static_cast<std::int64_t>(sign * At(At(m, n - 1), n - 1));
}

// ---------------------------------------------------------------------------------------
// Fixed cases.

TEST(Determinant, OrdersOutsideOneToTwentyFive)
{
    Matrix a(26, 26);
    // The identity has determinant 1 at every order from 1 up, so the 0 and the sentinel expected
    // below can come only from the check of the order.
    for (int r = 1; r <= 26; ++r)
        for (int c = 1; c <= 26; ++c)
            a(r, c) = r == c ? 1.0 : 0.0;
    EXPECT_EQ(Determinant(0, a), 0.0);
    EXPECT_EQ(Determinant(-3, a), 0.0);
    EXPECT_EQ(Determinant(26, a), OverflowSentinel);
}

TEST(Determinant, SmallOrdersByTheirFormulas)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        double expected;
    };
    // The 81 comes from 1·(200 − 30) − 1·(100 − 3) + 1·(10 − 2) = 170 − 97 + 8. The matrix with
    // 1E+200 everywhere has a true determinant of 0, yet the sentinel is expected, because the
    // products overflow before they could cancel.
    const Case cases[] = {
        {"order 1", {{7.5}}, 7.5},
        {"order 1 zero", {{0.0}}, 0.0},
        {"order 2", {{1, 2}, {3, 4}}, -2.0},
        {"order 3 Vandermonde", {{1, 1, 1}, {1, 2, 3}, {1, 10, 100}}, 81.0},
        {"order 3 all 1E+200 overflows",
         {{1e200, 1e200, 1e200}, {1e200, 1e200, 1e200}, {1e200, 1e200, 1e200}},
         OverflowSentinel},
        {"order 2 product overflow", {{1e200, 1}, {1, 1e200}}, OverflowSentinel},
        // 1·2·3 − 0: both sides of the rule of Sarrus are plain integers here.
        {"order 3 triangular", {{1, 5, 7}, {0, 2, 9}, {0, 0, 3}}, 6.0},
        // Only a(4,4) is nonzero in the last row, so the result is the leading block:
        // 2·(1·1 − 2·0) − 1·(0·1 − 2·1) + 3·(0·0 − 1·1) = 2 + 2 − 3 = 1.
        {"order 4", {{2, 1, 3, 0}, {0, 1, 2, 0}, {1, 0, 1, 0}, {0, 0, 0, 1}}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix a = FromRows(c.rows);
        EXPECT_TRUE(SameResult(c.expected, Determinant(static_cast<int>(c.rows.size()), a)));
    }
}

TEST(Determinant, ReadsOnlyTheLeadingBlock)
{
    Matrix a(25, 25);
    const double noise = std::numeric_limits<double>::quiet_NaN();
    // The noise covers row 0 and column 0 as well. A NaN passes through every sum and product, so
    // a single stray element in the arithmetic would spoil the result.
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 25; ++c)
            a(r, c) = noise;
    const double rows[3][3] = {{1, 1, 1}, {1, 2, 3}, {1, 10, 100}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            a(r, c) = rows[r - 1][c - 1];
    EXPECT_EQ(Determinant(3, a), 81.0);
    EXPECT_EQ(Determinant(1, a), 1.0);
}

// Rows 1…3 over columns 2 and 3 are 1E+200, so every minor of order 3 holding both columns
// overflows, while the minors over columns {1,3,4} and {1,2,4} are exactly +H and −H. Row 4
// decides whether the expansion meets a failing minor: it must fail exactly then.
TEST(Determinant, OverflowingMinorFailsOnlyWhenItsMultiplierIsNonzero)
{
    const double h = 1e200;
    struct Case {
        const char* name;
        std::vector<double> lastRow;
        double expected;
    };
    // A zero multiplier has to skip its minor and not multiply by it, since 0 times an infinity is
    // NaN. A multiplier of −0.0 counts as zero in the same way.
    const Case cases[] = {
        // −(−H)·(−1) + H·1: the two used minors cancel exactly.
        {"failing minors skipped", {0.0, 1, -1, 0.0}, 0.0},
        {"failing minors skipped by -0.0", {-0.0, 1, -1, -0.0}, 0.0},
        {"minor without column 1 used", {1, 1, -1, 0.0}, OverflowSentinel},
        {"leading minor used", {0.0, 1, -1, 1}, OverflowSentinel},
        // sum = 0 − (−H)·2 = 2H, then 2H + H·2 = 4H: no rounding anywhere.
        {"large finite result", {0.0, 2, 2, 0.0}, 4 * h},
        {"product overflows", {0.0, 1e200, 1, 0.0}, OverflowSentinel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix a = FromRows({{1, h, h, 0}, {0, h, h, 1}, {0, h, -h, 0}, c.lastRow});
        EXPECT_TRUE(SameResult(c.expected, Determinant(4, a)));
        // The literal expansion must meet the hand-worked value too, which checks the reference
        // that the differential tests rely on.
        EXPECT_TRUE(SameResult(c.expected, reference::LiteralDeterminant(4, a)));
    }
}

TEST(Determinant, ZeroLastRowGivesZeroWithoutEvaluatingAnyMinor)
{
    for (int n : {4, 7, 12}) {
        SCOPED_TRACE(n);
        Matrix a(n, n);
        for (int r = 1; r < n; ++r)
            for (int c = 1; c <= n; ++c)
                a(r, c) = 1e200; // every minor overflows
        // The zeros alternate in sign, yet the result must be +0.0, so no −0.0 from the last row
        // may show through.
        for (int c = 1; c <= n; ++c)
            a(n, c) = c % 2 == 0 ? -0.0 : 0.0;
        EXPECT_TRUE(SameResult(0.0, Determinant(n, a)));
    }
}

// The sign of a zero result follows the expansion: the first term is assigned, a later one
// is added to the +0.0 the sum starts from. The all-ones block of order 3 gives 3 − 3 = +0.0.
TEST(Determinant, ZeroSignFollowsTheExpansion)
{
    const Matrix lastColumnOnly = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, -1}});
    EXPECT_TRUE(SameResult(-0.0, Determinant(4, lastColumnOnly))); // (+0.0)·(−1)
    // The product is −0.0 here as well, but it is subtracted from the starting +0.0, and 0 −
    // (−0.0) is +0.0, so its sign is lost.
    const Matrix firstColumnOnly = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {-1, 0, 0, 0}});
    EXPECT_TRUE(SameResult(0.0, Determinant(4, firstColumnOnly))); // 0 − (+0.0)·(−1)
}

// Small integers keep every product and partial sum exact, so both evaluations must give the
// exact determinant (up to the sign of zero).
TEST(Determinant, IntegerMatricesGiveTheExactDeterminant)
{
    MatrixMaker maker(11);
    for (int n = 1; n <= 18; ++n) {
        for (int round = 0; round < Scaled(20, 4); ++round) {
            Matrix a(n, n);
            // Even rounds fill about 35 % of the places and odd rounds 90 %. A filled place is
            // itself 0 one time in three, so roughly 23 % or 60 % of the elements are nonzero.
            const double density = round % 2 == 0 ? 0.35 : 0.9;
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    a(r, c) = maker.chance(density) ? maker.integer(-1, 1) : 0.0;
            SCOPED_TRACE(::testing::Message() << "order " << n << " round " << round);
            const double expected = static_cast<double>(ExactIntegerDeterminant(n, a));
            // Compared with == and not by bits, because the integer result has no negative zero.
            EXPECT_EQ(expected, Determinant(n, a));
            // The work of a literal expansion grows about as n!, so it joins in only at the low
            // orders.
            if (n <= 8) {
                EXPECT_EQ(expected, reference::LiteralDeterminant(n, a));
            }
        }
    }
}

TEST(Determinant, TriangularOfOrderTwentyFiveIsTheProductOfItsDiagonal)
{
    if (SlowBuild)
        GTEST_SKIP() << "order 25 takes seconds without optimisation";
    MatrixMaker maker(25);
    Matrix a(25, 25);
    double product = 1.0;
    for (int r = 1; r <= 25; ++r) {
        // Only the elements below the diagonal are drawn. Those above are never written, so the
        // matrix is triangular because a new Matrix starts out as zeros.
        for (int c = 1; c < r; ++c)
            a(r, c) = maker.integer(-3, 3);
        // Rows 3, 6 and so on up to 24 hold −2, which makes the product (−2)^8 = 256, exact in
        // floating point.
        a(r, r) = r % 3 == 0 ? -2.0 : 1.0;
        product *= a(r, r);
    }
    EXPECT_EQ(product, Determinant(25, a)); // every other minor holds a zero column
}

// ---------------------------------------------------------------------------------------
// Differential tests against the literal expansion.

TEST(Determinant, MatchesTheLiteralExpansionBitForBit)
{
    MatrixMaker maker(20240501);
    int failures = 0;
    int finite = 0;
    int negativeZeros = 0;
    for (int n = 1; n <= 11; ++n) {
        // The rounds shrink as the literal expansion grows dearer. Over the seven kinds this makes
        // 3136 matrices in an optimised build and 637 in a slow one, which leaves out order 11.
        const int rounds = n <= 7    ? Scaled(60, 12)
                           : n <= 9  ? Scaled(12, 3)
                           : n == 10 ? Scaled(3, 1)
                                     : Scaled(1, 0);
        for (Kind kind : AllKinds) {
            for (int round = 0; round < rounds; ++round) {
                const Matrix a = maker.matrix(kind, n);
                const double expected = reference::LiteralDeterminant(n, a);
                const double actual = Determinant(n, a);
                // Stops at the first mismatch, since the later ones would mostly repeat it; the
                // message names the kind, order and round needed to find the matrix again.
                ASSERT_TRUE(SameResult(expected, actual))
                    << KindName(kind) << " order " << n << " round " << round;
                failures += expected == OverflowSentinel;
                finite += expected != OverflowSentinel;
                negativeZeros += Bits(expected) == Bits(-0.0);
            }
        }
    }
    // The generators must reach both outcomes and the signed zeros, or the test proves little.
    EXPECT_GT(failures, 20);
    // These lower bounds have to hold for the smaller number of matrices in a slow build too, so
    // check both builds when changing rounds, kinds or the seed.
    EXPECT_GT(finite, 200);
    EXPECT_GT(negativeZeros, 5);
}

// Rows with two nonzeros keep the literal expansion cheap at high orders, where the
// fast evaluation still builds every level in full.
TEST(Determinant, MatchesTheLiteralExpansionAtHighOrdersOnSparseRows)
{
    MatrixMaker maker(77);
    for (int n = 12; n <= Scaled(20, 14); ++n) {
        for (Kind kind : {Kind::Dense, Kind::SmallInteger, Kind::HiddenOverflow}) {
            Matrix a = maker.matrix(kind, n);
            // Rows 1 to 3 stay as drawn, and only the rows that multiply minors are thinned out.
            for (int r = 4; r <= n; ++r) {
                // Both draws may name the same column, and a kept element may itself be zero, so a
                // row ends with at most two nonzeros.
                const int keepA = maker.integer(1, n);
                const int keepB = maker.integer(1, n);
                for (int c = 1; c <= n; ++c)
                    if (c != keepA && c != keepB)
                        a(r, c) = 0.0;
            }
            SCOPED_TRACE(::testing::Message() << KindName(kind) << " order " << n);
            EXPECT_TRUE(SameResult(reference::LiteralDeterminant(n, a), Determinant(n, a)));
        }
    }
}

// The reference replaces one column at a time by b and expands each matrix on its own. The tested
// call must give the same bits, the same status and, when it fails, a list of the same length.
TEST(CramerNumerators, MatchLiteralColumnReplacementBitForBit)
{
    MatrixMaker maker(99);
    int failed = 0;
    int ok = 0;
    for (int n = 1; n <= 9; ++n) {
        const int rounds = n <= 6 ? Scaled(30, 6) : n <= 8 ? Scaled(6, 2) : Scaled(2, 1);
        for (Kind kind : AllKinds) {
            for (int round = 0; round < rounds; ++round) {
                const Matrix m = maker.matrix(kind, n);
                const Vector b = maker.column(kind, n);
                SCOPED_TRACE(::testing::Message() << KindName(kind) << " order " << n << " round " << round);
                const CramerNumeratorsResult expected = reference::LiteralCramerNumerators(n, m, b);
                const CramerNumeratorsResult actual = CramerNumerators(n, m, b);
                ASSERT_EQ(expected.status, actual.status);
                ASSERT_EQ(expected.numerators.size(), actual.numerators.size());
                // Starts at 1 because element 0 is not a numerator.
                for (std::size_t j = 1; j < expected.numerators.size(); ++j)
                    EXPECT_TRUE(SameResult(expected.numerators[j], actual.numerators[j]))
                        << "numerator " << j;
                failed += expected.status == CramerStatus::Failed;
                ok += expected.status == CramerStatus::Ok;
            }
        }
    }
    EXPECT_GT(failed, 10);
    EXPECT_GT(ok, 100);
}

TEST(CramerNumerators, SolveSmallSystemsExactly)
{
    // x + 2y = 5, 3x + 4y = 6: N1 = 4·5 − 6·2 = 8, N2 = 6·1 − 3·5 = −9, D = −2.
    const CramerNumeratorsResult two = CramerNumerators(2, FromRows({{1, 2}, {3, 4}}), Vector{0, 5, 6});
    ASSERT_EQ(two.status, CramerStatus::Ok);
    // Compares the whole vector, so element 0 must be 0 as well. Divided by D = −2 the numerators
    // give x = −4 and y = 4.5, which satisfy both equations.
    EXPECT_EQ(two.numerators, (Vector{0, 8, -9}));

    // Integer systems up to order 14 with the exact numerators of fraction-free elimination.
    MatrixMaker maker(5);
    for (int n = 4; n <= 14; ++n) {
        SCOPED_TRACE(n);
        Matrix m(n, n);
        Vector b = MakeVector(n);
        for (int r = 1; r <= n; ++r) {
            At(b, r) = maker.integer(-2, 2);
            for (int c = 1; c <= n; ++c)
                m(r, c) = maker.chance(0.5) ? maker.integer(-1, 1) : 0.0;
        }
        const CramerNumeratorsResult result = CramerNumerators(n, m, b);
        ASSERT_EQ(result.status, CramerStatus::Ok);
        ASSERT_EQ(result.numerators.size(), static_cast<std::size_t>(n + 1));
        for (int j = 1; j <= n; ++j) {
            // By Cramer's rule, numerator j is the determinant of the matrix with column j
            // replaced by b. Each j starts from a fresh copy, so that only one column is replaced
            // at a time.
            Matrix replaced = m;
            for (int r = 1; r <= n; ++r)
                replaced(r, j) = At(b, r);
            EXPECT_EQ(static_cast<double>(ExactIntegerDeterminant(n, replaced)), At(result.numerators, j))
                << "numerator " << j;
        }
    }
}

TEST(CramerNumerators, StopAtTheFirstFailingNumerator)
{
    // With b in column 3, one product of the rule of Sarrus takes 1E+200 twice and overflows;
    // with b in column 1 or 2 every such product holds a zero.
    const double h = 1e200;
    // With b in column 3, the third row begins h, h, and the product of elements (1,3), (2,2) and
    // (3,1) is h·1·h = 1E+400.
    const Matrix m = FromRows({{1, 0, 0, 0}, {0, 1, 0, 0}, {h, h, 1, 0}, {0, 0, 0, 1}});
    const Vector b{0, h, h, h, 0};
    const CramerNumeratorsResult expected = reference::LiteralCramerNumerators(4, m, b);
    const CramerNumeratorsResult actual = CramerNumerators(4, m, b);
    ASSERT_EQ(expected.status, CramerStatus::Failed);
    EXPECT_EQ(actual.status, CramerStatus::Failed);
    ASSERT_EQ(actual.numerators.size(), expected.numerators.size());
    // The failing numerator is stored as the sentinel and ends the list, so the length tells which
    // one failed.
    EXPECT_EQ(actual.numerators.back(), OverflowSentinel);
    for (std::size_t j = 1; j < expected.numerators.size(); ++j)
        EXPECT_TRUE(SameResult(expected.numerators[j], actual.numerators[j]));
}

TEST(CramerNumerators, OrdersOutsideOneToTwentyFive)
{
    const Matrix m(26, 26);
    const Vector b = MakeVector(26);
    // Order 0 is an empty system and not an error: the result is Ok and holds element 0 alone.
    const CramerNumeratorsResult none = CramerNumerators(0, m, b);
    EXPECT_EQ(none.status, CramerStatus::Ok);
    EXPECT_EQ(none.numerators.size(), 1u);
    const CramerNumeratorsResult tooLarge = CramerNumerators(26, m, b);
    EXPECT_EQ(tooLarge.status, CramerStatus::Failed);
    // A right-hand side made for order 3 is too short for order 5 and must be refused through the
    // status.
    const CramerNumeratorsResult shortRightHandSide = CramerNumerators(5, m, MakeVector(3));
    EXPECT_EQ(shortRightHandSide.status, CramerStatus::Failed);
}

TEST(CramerNumerators, ReadOnlyTheLeadingBlockAndTheFirstRightHandSides)
{
    MatrixMaker maker(3);
    const Matrix small = maker.matrix(Kind::Dense, 6);
    const Vector b = maker.column(Kind::Dense, 6);
    Matrix big(25, 25);
    Vector longB = MakeVector(25);
    for (int r = 0; r <= 25; ++r) {
        // The value 1E+300 outside the used block, element 0 included, would change or overflow a
        // result if it were read.
        At(longB, r) = r >= 1 && r <= 6 ? At(b, r) : 1e300;
        for (int c = 0; c <= 25; ++c)
            big(r, c) = r >= 1 && r <= 6 && c >= 1 && c <= 6 ? small(r, c) : 1e300;
    }
    const CramerNumeratorsResult expected = CramerNumerators(6, small, b);
    const CramerNumeratorsResult actual = CramerNumerators(6, big, longB);
    ASSERT_EQ(actual.status, CramerStatus::Ok);
    for (std::size_t j = 1; j <= 6; ++j)
        EXPECT_TRUE(SameResult(expected.numerators[j], actual.numerators[j]));
}

TEST(CramerNumerators, ReportProgressUpToTheTotal)
{
    MatrixMaker maker(8);
    for (int n : {3, 9}) {
        SCOPED_TRACE(n);
        std::vector<int> done;
        CramerControl control;
        control.progress = [&](int step, int total) {
            // The total is one more than the number of numerators, and the last step reported must
            // equal it. Steps need only rise; the test does not ask for every number in between.
            EXPECT_EQ(total, n + 1);
            done.push_back(step);
        };
        // C++ leaves open which of the two arguments draws from maker first. That does no harm
        // here, because no numerator is compared with a fixed value.
        const CramerNumeratorsResult result =
            CramerNumerators(n, maker.matrix(Kind::Dense, n), maker.column(Kind::Dense, n), control);
        ASSERT_EQ(result.status, CramerStatus::Ok);
        ASSERT_FALSE(done.empty());
        EXPECT_EQ(done.back(), n + 1);
        for (std::size_t i = 1; i < done.size(); ++i)
            EXPECT_LT(done[i - 1], done[i]);
    }
}

TEST(CramerNumerators, CancelledSolveEndsWithStatusCancelled)
{
    MatrixMaker maker(9);
    for (int n : {3, 10}) {
        SCOPED_TRACE(n);
        const Matrix m = maker.matrix(Kind::Dense, n);
        const Vector b = maker.column(Kind::Dense, n);
        // The flag is up before the call, so even order 3, which has little to compute, must look
        // at it before reporting success.
        std::atomic<bool> cancel{true};
        CramerControl before;
        before.cancel = &cancel;
        EXPECT_EQ(CramerNumerators(n, m, b, before).status, CramerStatus::Cancelled);

        // Cancelled from the progress callback after the second numerator.
        std::atomic<bool> later{false};
        CramerControl during;
        during.cancel = &later;
        during.progress = [&](int step, int) {
            // Step k + 1 is reported once k numerators are finished, so step 3 follows the second
            // one. Raising the flag here must stop the solve before a third numerator is added.
            if (step == 3)
                later = true;
        };
        const CramerNumeratorsResult result = CramerNumerators(n, m, b, during);
        EXPECT_EQ(result.status, CramerStatus::Cancelled);
        EXPECT_EQ(result.numerators.size(), 3u); // element 0 and the two finished numerators
    }
}

// A solve of order 22 runs on a worker thread and stops soon after the flag is raised,
// long before it would have finished.
TEST(CramerNumerators, CancelFromAnotherThread)
{
    MatrixMaker maker(10);
    const int n = 22;
    const Matrix m = maker.matrix(Kind::Dense, n);
    const Vector b = maker.column(Kind::Dense, n);
    std::atomic<bool> cancel{false};
    // Atomic because the callback can run outside the thread that reads it.
    std::atomic<int> reached{0};
    CramerControl control;
    control.cancel = &cancel;
    control.progress = [&](int step, int) { reached = step; };
    CramerNumeratorsResult result;
    std::thread worker([&] { result = CramerNumerators(n, m, b, control); });
    // Lets the solve get under way. The test needs the solve to last longer than this pause, which
    // is why the order is so high.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    cancel = true;
    // The result is a plain variable written by the worker, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(result.status, CramerStatus::Cancelled);
    EXPECT_LT(reached.load(), n + 1);
}

// One pass gives D exactly as Determinant alone and then the numerators exactly as
// CramerNumerators, at every order the engine and the small path handle.
TEST(CramerDeterminantAndNumerators, MatchDeterminantAndNumeratorsBitForBit)
{
    MatrixMaker maker(123);
    int gatedOff = 0;
    for (int n = 1; n <= Scaled(16, 11); ++n) {
        for (Kind kind : AllKinds) {
            const Matrix m = maker.matrix(kind, n);
            const Vector b = maker.column(kind, n);
            SCOPED_TRACE(::testing::Message() << KindName(kind) << " order " << n);
            const double expected = Determinant(n, m);
            double gated = 0.0;
            // The callback receives D before the numerators and decides whether they are computed.
            // Returning false, here for the failure value, ends the call with status Failed and
            // element 0 alone. A D of 0 is let through, so singular systems are compared as well.
            const CramerNumeratorsResult pass = CramerDeterminantAndNumerators(n, m, b, [&gated](double d) {
                gated = d;
                return d != OverflowSentinel;
            });
            EXPECT_TRUE(SameResult(expected, gated));
            EXPECT_TRUE(SameResult(expected, pass.determinant));
            if (expected == OverflowSentinel) {
                ++gatedOff;
                EXPECT_EQ(pass.status, CramerStatus::Failed);
                EXPECT_EQ(pass.numerators.size(), 1u);
                continue;
            }
            const CramerNumeratorsResult alone = CramerNumerators(n, m, b);
            EXPECT_EQ(pass.status, alone.status);
            ASSERT_EQ(pass.numerators.size(), alone.numerators.size());
            for (std::size_t j = 1; j < alone.numerators.size(); ++j)
                EXPECT_TRUE(SameResult(alone.numerators[j], pass.numerators[j])) << "column " << j;
        }
    }
    EXPECT_GT(gatedOff, 3);
}

TEST(Determinant, StopsWhenCancelledAndOtherwiseMatchesTheCallWithoutControl)
{
    MatrixMaker maker(5);
    for (int n : {2, 7, 18}) {
        SCOPED_TRACE(n);
        const Matrix a = maker.matrix(Kind::Dense, n);
        std::atomic<bool> cancel{false};
        CramerControl control;
        control.cancel = &cancel;
        const DeterminantResult running = Determinant(n, a, control);
        EXPECT_EQ(running.status, CramerStatus::Ok);
        EXPECT_TRUE(SameResult(Determinant(n, a), running.value));
        // Raises the same flag for a second call with the same control object, which shows that
        // the flag is read through the pointer and not fixed when the control is set up.
        cancel = true;
        EXPECT_EQ(Determinant(n, a, control).status, CramerStatus::Cancelled);
    }
    const DeterminantResult tooLarge = Determinant(26, Matrix(26, 26), CramerControl{});
    EXPECT_EQ(tooLarge.status, CramerStatus::Failed);
    EXPECT_EQ(tooLarge.value, OverflowSentinel);
}

// ---------------------------------------------------------------------------------------
// The engine on several threads against the engine on one. Above order 12 the levels are
// shared out among TABULIX_THREADS threads (the machine's processors when unset); ctest runs
// these tests with 1, 2, 3 and 8 of them. Every result must be that of one thread to the bit.

// Sets TABULIX_THREADS for its lifetime and then puts back what was there.
class ThreadsScope {
public:
    // The old value is copied into a string at once, since the pointer from getenv may no longer
    // be valid after setenv. The environment belongs to the whole process, so create and destroy
    // this object only while no other thread reads it.
    explicit ThreadsScope(const char* threads)
    {
        if (const char* before = std::getenv("TABULIX_THREADS"))
            m_before = before;
        setenv("TABULIX_THREADS", threads, 1);
    }
    ~ThreadsScope()
    {
        // A variable that was unset is removed again and not left as an empty string; the optional
        // keeps those two cases apart.
        if (m_before)
            setenv("TABULIX_THREADS", m_before->c_str(), 1);
        else
            unsetenv("TABULIX_THREADS");
    }
    // A copy would restore the variable a second time, perhaps after another scope had changed it.
    ThreadsScope(const ThreadsScope&) = delete;
    ThreadsScope& operator=(const ThreadsScope&) = delete;

private:
    std::optional<std::string> m_before;
};

// The ASSERT on the sizes leaves only this helper, so the calling test goes on with its next
// matrix. It also guards the loop, which indexes both lists by the length of the first.
void ExpectSameNumerators(const CramerNumeratorsResult& expected, const CramerNumeratorsResult& actual)
{
    EXPECT_EQ(expected.status, actual.status);
    EXPECT_TRUE(SameResult(expected.determinant, actual.determinant));
    ASSERT_EQ(expected.numerators.size(), actual.numerators.size());
    for (std::size_t j = 1; j < expected.numerators.size(); ++j)
        EXPECT_TRUE(SameResult(expected.numerators[j], actual.numerators[j])) << "numerator " << j;
}

TEST(DeterminantEngine, SharedOutAmongThreadsMatchesOneThreadBitForBit)
{
    if (detail::EngineThreads() == 1)
        GTEST_SKIP() << "one thread: nothing is shared out";
    MatrixMaker maker(2025);
    int failed = 0;
    for (int n = 12; n <= Scaled(24, 17); ++n) {
        for (Kind kind : AllKinds) {
            const Matrix a = maker.matrix(kind, n);
            SCOPED_TRACE(::testing::Message() << KindName(kind) << " order " << n);
            // The lambda limits the scope to this one call: its end restores TABULIX_THREADS
            // before the shared-out run below. The comparison has a point only if the engine reads
            // the variable anew on each call.
            const double alone = [&] {
                const ThreadsScope one("1");
                return Determinant(n, a);
            }();
            EXPECT_TRUE(SameResult(alone, Determinant(n, a)));
            failed += alone == OverflowSentinel;
        }
    }
    EXPECT_GT(failed, 3);
}

// Every kind up to order 18; above it one kind per order, the dense one at 24.
TEST(DeterminantEngine, NumeratorsSharedOutAmongThreadsMatchOneThreadBitForBit)
{
    if (detail::EngineThreads() == 1)
        GTEST_SKIP() << "one thread: nothing is shared out";
    constexpr Kind HighOrderKinds[] = {Kind::MixedScale, Kind::Sparse,       Kind::HiddenOverflow,
                                       Kind::Huge,       Kind::SmallInteger, Kind::Dense};
    MatrixMaker maker(2026);
    // Runs one system on one thread and again on the configured number, and returns the status of
    // the single-thread run so that the caller can count the successes.
    const auto compare = [&maker](int n, Kind kind) {
        const Matrix m = maker.matrix(kind, n);
        const Vector b = maker.column(kind, n);
        SCOPED_TRACE(::testing::Message() << KindName(kind) << " order " << n);
        // Stops on a determinant of 0 as well as on the failure value, so the numerators are
        // computed only for systems that have a unique solution.
        const auto gate = [](double d) { return d != OverflowSentinel && d != 0.0; };
        const CramerNumeratorsResult alone = [&] {
            const ThreadsScope one("1");
            return CramerDeterminantAndNumerators(n, m, b, gate);
        }();
        ExpectSameNumerators(alone, CramerDeterminantAndNumerators(n, m, b, gate));
        return alone.status;
    };
    int ok = 0;
    for (int n = 12; n <= Scaled(18, 14); ++n)
        for (Kind kind : AllKinds)
            ok += compare(n, kind) == CramerStatus::Ok;
    // Of 49 systems in an optimised build, or 21 in a slow one, enough must get past the gate, or
    // hardly any numerators would be compared.
    EXPECT_GT(ok, Scaled(10, 5));
    // Slow builds stop at 17, the first order whose widest levels are shared out.
    for (int n = Scaled(19, 15); n <= Scaled(24, 17); ++n)
        compare(n, HighOrderKinds[(n - 15) % 6]);
}

// ---------------------------------------------------------------------------------------

TEST(SingularityPreTest, RecognisesOnlyWhatItsStepsSee)
{
    // The order is given apart from the rows, so that orders 0 and −2 can be tested with a real
    // matrix behind them.
    struct Case {
        const char* name;
        int order;
        std::vector<std::vector<double>> rows;
        bool expected;
    };
    // True means that a zero or proportional line was found; false does not prove the matrix
    // regular. Rows {1, 2, 3} and {2, 4, 6} are caught because 1/2, 2/4 and 3/6 are all exactly
    // 0.5. Several cases are singular but expected false, because a zero or an overflowing
    // quotient such as 1E+300/1E-10 ends the comparison early.
    const Case cases[] = {
        {"order 0", 0, {{1}}, true},
        {"negative order", -2, {{1}}, true},
        {"1x1 zero", 1, {{0.0}}, true},
        {"1x1 nonzero", 1, {{5}}, false},
        {"rows 1 and 2 with ratio 0.5", 3, {{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}, true},
        {"leading zero of row 2 ends the comparisons of row 1", 3, {{1, 2, 3}, {0, 1, 1}, {2, 4, 6}}, false},
        {"zero row", 3, {{1, 2, 3}, {0, -0.0, 0}, {4, 5, 7}}, true},
        {"zero column", 3, {{1, 0, 3}, {4, -0.0, 6}, {7, 0, 10}}, true},
        {"columns 1 and 2 with ratio 0.5", 3, {{1, 2, 5}, {3, 6, 7}, {2, 4, 1}}, true},
        {"proportional rows with a zero at a compared position", 3, {{1, 0, 2}, {2, 0, 4}, {1, 1, 1}}, false},
        // 0.1/1 = 0.1 but 0.3/3 = 0.09999999999999999: equal ratios in exact arithmetic only.
        {"ratios differing in the last bit", 2, {{0.1, 0.3}, {1, 3}}, false},
        // Rows 1 and 3 are equal, but the quotient of rows 1 and 2 overflows first.
        {"overflowing quotient ends the test", 3, {{1e300, 1, 1}, {1e-10, 2, 3}, {1e300, 1, 1}}, false},
        {"regular", 3, {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, SingularityPreTest(c.order, FromRows(c.rows)));
    }
}

TEST(SingularityPreTest, MissedSingularMatrixHasDeterminantExactlyZero)
{
    // Row 3 is twice row 1, but the leading zero of row 2 hides it from the pre-test. The
    // determinant is 1·(6 − 4) − 2·(0 − 2) + 3·(0 − 2) = 2 + 4 − 6, exactly +0.0, so code that
    // tests D for zero still notices the singular matrix.
    const Matrix a = FromRows({{1, 2, 3}, {0, 1, 1}, {2, 4, 6}});
    EXPECT_FALSE(SingularityPreTest(3, a));
    EXPECT_TRUE(SameResult(0.0, Determinant(3, a)));
}

} // namespace
} // namespace tabulix
