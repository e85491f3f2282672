// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/graphfigure.h"

#include "analysis/graphcontrols.h"
#include "drawing/figurestatistics.h"
#include "regression/fitaccuracy.h"
#include "regression/fitstatistics.h"
#include "regression/rankingreport.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <memory>

namespace tabulix {
namespace {

// Turns one graph drawing into a Figure: the window's picture and axes are taken over, and points,
// curve, parameters and axis ranges are written out as data for other styles. MakeGraphFigure sets
// the order: the points go in first, because the residuals and σ added after them are checked
// against their number. RecordOf finds the fit's record and DescribesTheCurve decides whether it
// may be used. GraphExportOffer relies on the same two, and MissingOverlaysNote puts into words
// what stood in the way.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Figure)
};

// The four parameters in the order A to D, which the braced returns in ParametersDrawn depend on.
// A parameter that is not set stays 0.
struct DrawnParameters {
    double A = 0, B = 0, C = 0, D = 0;

    double of(const QString& name) const
    {
        // Only the first character counts. An empty name is read as a blank, because front() needs
        // a character, and ends at 0 like other unknown names.
        switch (name.isEmpty() ? u' ' : name.front().unicode()) {
        case u'A':
            return A;
        case u'B':
            return B;
        case u'C':
            return C;
        case u'D':
            return D;
        default:
            return 0;
        }
    }
};

// Whenever the drawing has a fit its numbers win, even if the fit failed; the typed texts are read
// only without one. The curve and the listed parameters both use this result, so they agree.
DrawnParameters ParametersDrawn(const GraphDrawingRequest& request, const GraphDrawing& drawing)
{
    if (drawing.fit)
        return {drawing.fit->A, drawing.fit->B, drawing.fit->C, drawing.fit->D};
    const std::array<double, 4> typed = ParameterValues(request.parameterTexts);
    return {typed[0], typed[1], typed[2], typed[3]};
}

// The closure copies the index, the term and the parameters, so the curve can still be evaluated
// after the request and drawing are gone. It returns one value for each branch.
std::function<std::vector<double>(double)> CurveOf(int index, LinearTerm linearTerm, DrawnParameters p)
{
    return [index, linearTerm, p](double x) {
        const CurveValues values = EvaluateCurve(index, linearTerm, x, p.A, p.B, p.C, p.D);
        std::vector<double> all;
        // Values are numbered from 1, so slot 0 is skipped; the second test keeps k inside the
        // array. A count of 0 gives an empty list.
        for (int k = 1; k <= values.count && k < static_cast<int>(values.values.size()); ++k)
            all.push_back(At(values.values, k));
        return all;
    };
}

// Points into the drawing and is valid only while that fit stays in place. Null means no fit or no
// record.
const FitStatistics* RecordOf(const GraphDrawing& drawing)
{
    return drawing.fit && drawing.fit->statistics ? &*drawing.fit->statistics : nullptr;
}

// A record that describes the curve as drawn: a fit whose points all lie on the printed
// formula's branch. Where the fit put points on −√X the record's parameters are those of the
// printed formula, not the drawn one's, and its bands would not follow the curve.
bool DescribesTheCurve(const GraphDrawing& drawing, const FitStatistics* statistics)
{
    if (!statistics || !statistics->solved() || !drawing.fit || !drawing.fit->ok)
        return false;
    return !(drawing.fit->accuracy && drawing.fit->accuracy->branchesMixed);
}

void AddFitFigures(FigureData& data, const GraphDrawingRequest& request, const GraphDrawing& drawing,
                   const FitStatistics* statistics, const FigureChoices& choices)
{
    const DrawnParameters drawn = ParametersDrawn(request, drawing);
    // The curve is optional, but the equation and parameters are given without it too.
    if (request.curve)
        data.curve = CurveOf(request.index, request.linearTerm, drawn);
    data.equation = GraphFormulaText(request.index, request.linearTerm);
    // A failed fit has no parameters to name; the viewer's are the ones typed.
    if (!drawing.fit || drawing.fit->ok)
        for (const QString& name : CurveParameterNames(request.index, request.linearTerm))
            data.parameters.push_back({name, drawn.of(name), std::nullopt});
    // The parameters must already be listed, because standard errors are matched to them by name.
    // The record is copied into shared ownership since the bands may outlive the drawing.
    // DescribesTheCurve has already ruled out null.
    if (DescribesTheCurve(drawing, statistics))
        AddStatisticsToFigure(data, std::make_shared<const FitStatistics>(*statistics), choices.overlays);
}

// Takes a σ column whole or not at all: with 10 points, a column of 9 is dropped along with its
// name, so no error bar can land on the wrong point.
void AddSigma(std::vector<double>& values, QString& name, const std::optional<FigureSigma>& sigma,
              std::size_t n)
{
    if (sigma && sigma->values.size() == n && n > 0) {
        values = sigma->values;
        name = sigma->name;
    }
}

} // namespace

Figure MakeGraphFigure(const GraphDrawingRequest& request, const GraphDrawing& drawing,
                       const FigureChoices& choices)
{
    return MakeGraphFigure(request, drawing, RecordOf(drawing), choices);
}
std::optional<QString> MissingOverlaysNote(const FigureOverlays& asked, const Figure& figure,
                                           const GraphDrawing& drawing)
{
    // The checks below go from the most basic obstacle to the record's own reasons. Their order
    // matters: the later ones dereference the fit and its statistics, which the earlier ones have
    // found present.
    const MissingOverlays missing = MissingOverlaysOf(asked, figure.data);
    if (!missing.any())
        return std::nullopt;
    if (!drawing.fit)
        return MissingOverlaysText(Texts::tr("没有数据，也就没有拟合。"));
    const std::optional<FitStatistics>& statistics = drawing.fit->statistics;
    if (!statistics)
        return MissingOverlaysText(Texts::tr("手调的参数不是拟合的结果，没有统计记录。"));
    if (!drawing.fit->ok)
        return MissingOverlaysText(Texts::tr("拟合没有成功。"));
    // An unsolved record that lists reasons gives its first one; with an empty list the later
    // checks decide.
    if (!statistics->solved() && !statistics->unformed.empty())
        return MissingOverlaysText(statistics->unformed.front().reason);
    if (drawing.fit->accuracy && drawing.fit->accuracy->branchesMixed)
        return MissingOverlaysText(
            Texts::tr("拟合把部分点放在 −√X 一支上，统计记录描述的是按 +√X 印出的公式，与所画曲线不同。"));
    return MissingOverlaysText(RecordReasonForMissing(*statistics, missing, asked));
}

FigureExportOffer GraphExportOffer(const GraphDrawing& drawing, const FigureChoices& choices)
{
    FigureExportOffer offer;
    const FitStatistics* statistics = RecordOf(drawing);
    const bool described = DescribesTheCurve(drawing, statistics);
    // described is false for a null record, so the short circuit guards the dereference.
    offer.bands = described && statistics->formed(StatisticsFigure::Band);
    // Residuals are offered without asking whether the standardised ones were formed;
    // MissingOverlaysNote explains it if they were not.
    offer.residuals = described;
    offer.errorBars = choices.ySigma.has_value() || choices.xSigma.has_value();
    return offer;
}

QString GraphFormulaText(int index, LinearTerm linearTerm)
{
    // The report prints no formula of the constant, which ranks nothing.
    if (CurveCatalogue(index).shape == CurveShape::Constant)
        return QStringLiteral("Y = A");
    return RankedFormulaText(index, linearTerm, false);
}

// statistics may be null and need only live for this call, as the bands work on a copy. It is
// passed apart from drawing so that a caller can supply another record of the same fit.
Figure MakeGraphFigure(const GraphDrawingRequest& request, const GraphDrawing& drawing,
                       const FitStatistics* statistics, const FigureChoices& choices)
{
    Figure figure;
    figure.style = choices.style;
    figure.look = choices.look;
    figure.windowPicture = drawing.picture;
    figure.windowX = drawing.axes.x;
    figure.windowY = drawing.axes.y;
    FigureData& data = figure.data;
    data.title = TrimBlanks(request.title);
    // With axis titles switched off both stay empty.
    if (request.axisTitles) {
        data.xTitle = TrimBlanks(request.horizontalTitle);
        data.yTitle = TrimBlanks(request.verticalTitle);
    }
    // Without data the figure is a function viewer's: it has no points, and its axis ends count as
    // chosen.
    const bool dataMode = request.axisControls.dataMode && request.points != nullptr;
    if (dataMode) {
        const GraphPoints& points = *request.points;
        // Points are numbered from 1 and the figure's lists from 0, so point 1 becomes x[0]. The
        // order is kept, as residuals and σ are matched by position.
        for (int i = 1; i <= points.n; ++i) {
            data.x.push_back(At(points.X, i));
            data.y.push_back(At(points.Y, i));
        }
    }
    // This has to follow the loop above: residuals are accepted only if they are as many as
    // data.x.
    AddFitFigures(data, request, drawing, statistics, choices);
    if (choices.overlays.errorBars) {
        AddSigma(data.ySigma, data.ySigmaName, choices.ySigma, data.x.size());
        AddSigma(data.xSigma, data.xSigmaName, choices.xSigma, data.x.size());
    }
    // Ends the user set (or the function viewer's) are kept; automatic ones are the style's own.
    const GraphAxisControls& axes = request.axisControls;
    // Each axis is judged on its own, so a user may fix one and leave the other automatic. An axis
    // without a positive span gives no range.
    if ((!dataMode || axes.customX) && drawing.axes.x.span > 0)
        data.xRange = ValueRange{drawing.axes.x.start, drawing.axes.x.end};
    if ((!dataMode || axes.customY) && drawing.axes.y.span > 0)
        data.yRange = ValueRange{drawing.axes.y.start, drawing.axes.y.end};
    return figure;
}

} // namespace tabulix
