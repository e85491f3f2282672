// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphdrawing.h"
#include "drawing/graphpainter.h"
#include "ui/graphwindow.h"
#include "ui/platform/prompts.h"

#include "thousandpoints.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>

namespace tabulix {
namespace {

// The start-up sample's first two columns.
SharedSettings StartUpSample()
{
    const double y[] = {0.2, 1.4, 2.4, 3.3, 4.4, 4.9, 6.6, 7.7, 8.8, 9.9};
    const double x[] = {41.988, 52.993, 65.787, 78.729, 81.983, 96.971, 105.783, 138.724, 146.359, 164.329};
    SharedSettings settings;
    OneVariableSelection& selection = settings.Selection;
    selection.YColumn = 1;
    selection.XColumn = 2;
    selection.PointCount = 10;
    for (int i = 1; i <= 10; ++i) {
        At(selection.YValues, i) = y[i - 1];
        At(selection.XValues, i) = x[i - 1];
    }
    selection.YName = QStringLiteral("第一列");
    selection.XName = QStringLiteral("第二列");
    selection.AnalysisTitle = QStringLiteral("一元相关分析");
    return settings;
}

// The button 执行数据分析 on 1000 points: axes, fit, the picture computed and painted into the
// window's pixmap, every box written.
void BM_GraphWindowDrawing1000Points(benchmark::State& state)
{
    SilentPrompts prompts;
    const SharedSettings settings = ThousandPoints();
    FormXgFenXi form(prompts, settings);
    form.show();
    QApplication::processEvents();
    auto* draw = form.findChild<QPushButton*>(QStringLiteral("dcButFenXi"));
    for (auto _ : state) {
        draw->click();
        QApplication::processEvents(); // the repaint from the pixmap
    }
}
BENCHMARK(BM_GraphWindowDrawing1000Points)->Unit(benchmark::kMillisecond);

// The two halves of that drawing: the pure computation, and the painting of its picture.
void BM_DrawGraph1000Points(benchmark::State& state)
{
    const SharedSettings settings = ThousandPoints();
    const GraphPoints points = LoadGraphPoints(settings.Selection, false);
    const GraphDrawingRequest request = StartUpDrawing(points, settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawGraph(request));
}
BENCHMARK(BM_DrawGraph1000Points)->Unit(benchmark::kMillisecond);

void BM_PaintGraph1000Points(benchmark::State& state)
{
    const SharedSettings settings = ThousandPoints();
    const GraphPoints points = LoadGraphPoints(settings.Selection, false);
    const GraphDrawing drawing = DrawGraph(StartUpDrawing(points, settings));
    const QSize size(static_cast<int>(GraphPictureWidth / TwipsPerPixel),
                     static_cast<int>(GraphPictureHeight / TwipsPerPixel));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderGraphImage(drawing.picture, size));
}
BENCHMARK(BM_PaintGraph1000Points)->Unit(benchmark::kMillisecond);

// Presses 函数逐项分析 once per iteration: 28 fits, their accuracy check and the report in the
// panel's text box; the long-run question, if asked, is answered Yes.
void ClickRankingReport(benchmark::State& state, const SharedSettings& settings)
{
    SilentPrompts prompts(SilentPrompts::Answer::Yes);
    FormXgFenXi form(prompts, settings);
    form.show();
    QApplication::processEvents();
    auto* report = form.findChild<QPushButton*>(QStringLiteral("dcButRead"));
    for (auto _ : state) {
        report->click();
        QApplication::processEvents();
    }
}

// The start-up sample.
void BM_RankingReportInPanel(benchmark::State& state)
{
    ClickRankingReport(state, StartUpSample());
}
BENCHMARK(BM_RankingReportInPanel)->Unit(benchmark::kMillisecond);

// The same on 1000 points, after the question: whether the report must leave the UI thread.
void BM_RankingReportInPanel1000Points(benchmark::State& state)
{
    ClickRankingReport(state, ThousandPoints());
}
BENCHMARK(BM_RankingReportInPanel1000Points)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix
