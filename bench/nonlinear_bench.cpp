// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlcompare.h"
#include "nonlinear/nlrun.h"
#include "support/nistnldata.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tabulix {
namespace {

// A dose–response curve on 1000 doses from 0.01 to 100 (logarithmic), with a deterministic
// wobble of 1 % of its span as noise.
NonlinearData DoseResponse()
{
    NonlinearData data;
    data.x.resize(1);
    for (int i = 0; i < 1000; ++i) {
        const double x = 0.01 * std::pow(1e4, i / 999.0);
        const double y = 9.0 + (1.0 - 9.0) / (1.0 + std::pow(x / 4.0, 1.5));
        data.x[0].push_back(x);
        data.y.push_back(y + 0.08 * std::sin(i * 12.9898));
    }
    return data;
}

// The 4-parameter logistic of the catalogue from its automatic starts, with the statistics
// record, as nlfit makes it. The goal is below 5 ms.
void BM_Logistic4On1000Points(benchmark::State& state)
{
    const NonlinearData data = DoseResponse();
    NonlinearChoices choices;
    choices.model = QStringLiteral("logistic4");
    for (auto _ : state) {
        const NonlinearRun run = RunNonlinearFit(data, choices);
        if (!run.converged())
            state.SkipWithError("the fit did not converge");
        benchmark::DoNotOptimize(run.statistics.rss);
    }
}
BENCHMARK(BM_Logistic4On1000Points)->Unit(benchmark::kMillisecond);

// Every catalogue model that applies, ranked by AICc, as nlcompare makes it. The goal is
// below 200 ms.
void BM_CompareEveryModelOn1000Points(benchmark::State& state)
{
    const NonlinearData data = DoseResponse();
    for (auto _ : state) {
        const NonlinearComparison comparison =
            CompareNonlinearModels(data, WeightMode::None, DefaultConfidenceLevel);
        if (comparison.models.empty() || !comparison.models.front().ranked)
            state.SkipWithError("no model was ranked");
        benchmark::DoNotOptimize(comparison.models.front().deltaAicc);
    }
}
BENCHMARK(BM_CompareEveryModelOn1000Points)->Unit(benchmark::kMillisecond);

// The NIST problems of higher difficulty through the typed formula from their first (far)
// start, as nlfit --formula runs them. The goal for the hardest is below 100 ms.
void BM_NistHigherDifficultyFromStart1(benchmark::State& state, const char* name)
{
    const testing::NistNonlinearProblem problem = testing::LoadNistNonlinear(QString::fromLatin1(name));
    if (problem.rows.empty()) {
        state.SkipWithError("the NIST file was not found");
        return;
    }
    NonlinearData data;
    data.x.resize(1);
    for (const std::vector<double>& row : problem.rows) {
        data.y.push_back(row[0]);
        data.x[0].push_back(row[1]);
    }
    NonlinearChoices choices;
    choices.formula = problem.formula;
    for (qsizetype j = 0; j < problem.parameters.size(); ++j)
        choices.parameters.push_back(
            {problem.parameters[j], problem.start1[static_cast<std::size_t>(j)], false});
    for (auto _ : state) {
        const NonlinearRun run = RunNonlinearFit(data, choices);
        if (!run.converged())
            state.SkipWithError("the fit did not converge");
        benchmark::DoNotOptimize(run.statistics.rss);
    }
}
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, MGH09, "MGH09")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, Thurber, "Thurber")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, BoxBOD, "BoxBOD")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, Rat42, "Rat42")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, MGH10, "MGH10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, Eckerle4, "Eckerle4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, Rat43, "Rat43")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, Bennett5, "Bennett5")->Unit(benchmark::kMillisecond);
// The slowest of all 27 (nine parameters, 168 points), though NIST rates it of average difficulty.
BENCHMARK_CAPTURE(BM_NistHigherDifficultyFromStart1, ENSO, "ENSO")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix
