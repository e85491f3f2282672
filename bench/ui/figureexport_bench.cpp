// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphdrawing.h"
#include "drawing/figureexport.h"
#include "drawing/figurepainter.h"
#include "drawing/graphfigure.h"
#include "drawing/publicationlayout.h"

#include "thousandpoints.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tabulix {
namespace {

// 1000 points scattered about a line, fitted as the graph window fits them at start-up.
struct ThousandPointFit {
    SharedSettings settings = ThousandPoints();
    GraphPoints points = LoadGraphPoints(settings.Selection, false);
    GraphDrawingRequest request = StartUpDrawing(points, settings);
    GraphDrawing drawing = DrawGraph(request);

    // The publication style with both bands at 95 % and the residual panel.
    Figure figure() const
    {
        FigureChoices choices;
        choices.style = FigureStyle::Publication;
        choices.overlays.confidenceLevel = 0.95;
        choices.overlays.predictionLevel = 0.95;
        choices.overlays.residuals = ResidualKind::Plain;
        return MakeGraphFigure(request, drawing, choices);
    }
};

// Figure to file, layout and painting included, at 160 × 100 mm.
void ExportFigure(benchmark::State& state, const FigureExport& file, const QString& name)
{
    const ThousandPointFit fit;
    const Figure figure = fit.figure();
    if (!figure.data.confidence || !figure.data.residuals)
        state.SkipWithError("the figure has no band or no residuals");
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteFigure(figure, path, file));
}

void BM_PublicationFigure1000PointsToPdf(benchmark::State& state)
{
    ExportFigure(state, {PictureFormat::Pdf, {160, 100}, SizeUnit::Millimetres, 300},
                 QStringLiteral("f.pdf"));
}
BENCHMARK(BM_PublicationFigure1000PointsToPdf)->Unit(benchmark::kMillisecond);

void BM_PublicationFigure1000PointsToPng300Dpi(benchmark::State& state)
{
    ExportFigure(state, {PictureFormat::Png, {160, 100}, SizeUnit::Millimetres, 300},
                 QStringLiteral("f.png"));
}
BENCHMARK(BM_PublicationFigure1000PointsToPng300Dpi)->Unit(benchmark::kMillisecond);

void BM_PublicationFigure1000PointsToSvg(benchmark::State& state)
{
    ExportFigure(state, {PictureFormat::Svg, {160, 100}, SizeUnit::Millimetres, 300},
                 QStringLiteral("f.svg"));
}
BENCHMARK(BM_PublicationFigure1000PointsToSvg)->Unit(benchmark::kMillisecond);

// The PNG's two halves: the painting into the image, and what is left for the encoding.
void BM_PublicationFigure1000PointsPaintedAt300Dpi(benchmark::State& state)
{
    const ThousandPointFit fit;
    const Figure figure = fit.figure();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderFigureImage(figure, QSize(1890, 1181), 300));
}
BENCHMARK(BM_PublicationFigure1000PointsPaintedAt300Dpi)->Unit(benchmark::kMillisecond);

// The layout alone: axes, band samples, texts and the legend's place.
void BM_PublicationLayout1000Points(benchmark::State& state)
{
    const ThousandPointFit fit;
    const Figure figure = fit.figure();
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutPublication(figure.data, figure.look, QSizeF(453.5, 283.5)));
}
BENCHMARK(BM_PublicationLayout1000Points)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix
