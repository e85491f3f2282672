// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cramer.h"
#include "core/determinant.h"

#include "support/literal_determinant.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using tabulix::Matrix;
using tabulix::Vector;

// Dense random matrices: every element nonzero, so no minor is skipped.
Matrix DenseMatrix(int n, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Matrix a(n, n);
    // Indices run from 1 to n. Filling row by row fixes which draw lands where, so the same order
    // and seed give the same matrix again.
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            a(r, c) = value(random);
    return a;
}

Vector DenseVector(int n, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Vector b = tabulix::MakeVector(n);
    for (int r = 1; r <= n; ++r)
        tabulix::At(b, r) = value(random);
    return b;
}

void BM_Determinant(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // BM_LiteralDeterminant uses seed 1 too, so at equal orders both time the same matrix.
    const Matrix a = DenseMatrix(n, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::Determinant(n, a));
}
BENCHMARK(BM_Determinant)->DenseRange(3, 10)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
// Three fixed passes replace the library's own choice of how often to repeat, which keeps the run
// at order 24 bounded.
BENCHMARK(BM_Determinant)->Arg(24)->Iterations(3)->Unit(benchmark::kMillisecond);

// The cofactor expansion as written, for the speed-up at orders 10 and 12.
void BM_LiteralDeterminant(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Matrix a = DenseMatrix(n, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::reference::LiteralDeterminant(n, a));
}
BENCHMARK(BM_LiteralDeterminant)->DenseRange(3, 10)->Unit(benchmark::kMicrosecond);
// The cost of the expansion grows like n!, so order 12 takes about 12 × 11 = 132 times as long as
// order 10; hence two fixed passes.
BENCHMARK(BM_LiteralDeterminant)->Arg(12)->Iterations(2)->Unit(benchmark::kMillisecond);

// A full solve by Cramer's rule: the pre-test, the determinant of the matrix, the n
// numerators and the quotients.
void BM_CramerSolve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Matrix m = DenseMatrix(n, 2);
    // The seed must differ from that of m: with seed 2 the same draws would come again and b would
    // equal the first row of m.
    const Vector b = DenseVector(n, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::SolveByCramer(n, m, b));
}
BENCHMARK(BM_CramerSolve)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CramerSolve)->Arg(24)->Iterations(1)->Unit(benchmark::kMillisecond);

// Counterpart of BM_CramerSolve, on the same systems at orders 4 and 8: it times the determinant
// and the numerators, with no call for the pre-test or the quotients.
void BM_LiteralCramerSolve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Matrix m = DenseMatrix(n, 2);
    const Vector b = DenseVector(n, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulix::reference::LiteralDeterminant(n, m));
        benchmark::DoNotOptimize(tabulix::reference::LiteralCramerNumerators(n, m, b));
    }
}
BENCHMARK(BM_LiteralCramerSolve)->Arg(4)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
