// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/rankingreport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// 1000 points, sorted by X, on which every catalogue function can be fitted (X > 0, and
// small enough that 10^X squared stays finite), so that all 28 fits run to the end.
struct RankingData {
    tabulix::Vector Y = tabulix::MakeVector(1000);
    tabulix::Vector X = tabulix::MakeVector(1000);

    explicit RankingData(double firstX = 0.0)
    {
        for (int i = 1; i <= 1000; ++i) {
            const double x = firstX + 0.05 * i;
            tabulix::At(X, i) = x;
            tabulix::At(Y, i) = 3 + 2 * x + 0.8 * std::sin(0.37 * i) + 0.01 * (i % 7);
        }
    }
};

// The same points moved to X = 1000…1050, where the powers and roots of X are nearly
// proportional and most fits fail the screen of the check, which then refines: its dearest case.
constexpr double FarFromTheOrigin = 1000.0;

tabulix::RankingRequest Request(const RankingData& data, const benchmark::State& state)
{
    tabulix::RankingRequest request;
    request.n = 1000;
    request.Y = &data.Y;
    request.X = &data.X;
    request.linearTerm = tabulix::LinearTermOfItem(static_cast<int>(state.range(0)));
    request.yColumn = 1;
    request.xColumn = 2;
    request.yName = QStringLiteral("第一列");
    request.xName = QStringLiteral("第二列");
    request.date = QDate(2024, 3, 5);
    return request;
}

void BM_RankingReport1000Points(benchmark::State& state)
{
    const RankingData data;
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::RankingReport(request));
}
BENCHMARK(BM_RankingReport1000Points)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The report and the accuracy check of its 28 fits, as the graph window showed them before
// the statistics.
void BM_RankingReportWithAccuracyCheck1000Points(benchmark::State& state)
{
    const RankingData data;
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::CheckedRankingReport(request, tabulix::RankingStatistics::Off));
}
BENCHMARK(BM_RankingReportWithAccuracyCheck1000Points)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the graph window shows now: the report, the check and the statistics record of each
// fit, and the table by AICc.
void BM_RankingReportWithStatistics1000Points(benchmark::State& state)
{
    const RankingData data;
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::CheckedRankingReport(request, tabulix::RankingStatistics::On));
}
BENCHMARK(BM_RankingReportWithStatistics1000Points)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RankingReport1000PointsFarFromTheOrigin(benchmark::State& state)
{
    const RankingData data(FarFromTheOrigin);
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::RankingReport(request));
}
BENCHMARK(BM_RankingReport1000PointsFarFromTheOrigin)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RankingReportWithAccuracyCheck1000PointsFarFromTheOrigin(benchmark::State& state)
{
    const RankingData data(FarFromTheOrigin);
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::CheckedRankingReport(request, tabulix::RankingStatistics::Off));
}
BENCHMARK(BM_RankingReportWithAccuracyCheck1000PointsFarFromTheOrigin)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RankingReportWithStatistics1000PointsFarFromTheOrigin(benchmark::State& state)
{
    const RankingData data(FarFromTheOrigin);
    const tabulix::RankingRequest request = Request(data, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulix::CheckedRankingReport(request, tabulix::RankingStatistics::On));
}
BENCHMARK(BM_RankingReportWithStatistics1000PointsFarFromTheOrigin)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
