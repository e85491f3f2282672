// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/publicationlayout.h"

#include "drawing/bandshapes.h"
#include "drawing/figuretexts.h"
#include "drawing/graphpainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace tabulix {
namespace {

// Computes where each part of a printed figure stands on its page, in layout units and without
// painting. Layouter gathers the extents and the legend's items once, then tries legend sizes and
// places until one attempt fits. An attempt settles the frame and the axes together, places
// points, error bars, curve, bands and texts, and puts the legend in last, since it has to avoid
// what is already there. Values become page positions through the layout's own xPosition,
// yPosition and residualPosition, so the frames and axes must be set before content is placed.
constexpr double U = LayoutUnitsPerPoint;
constexpr double Pad = 6 * U;          // from the page's edge to any text
constexpr double TickLength = 3 * U;   // outwards, so that no tick hides a point
constexpr double TickGap = 2 * U;      // from a tick's end to its label
constexpr double TitleGap = 4 * U;     // from the labels to the axis title, the title to the frame
constexpr double PanelGap = 9 * U;     // between the main frame and the residual panel
constexpr double ResidualShare = 0.28; // of the height both frames share
constexpr double LegendPadding = 4 * U;
constexpr double LegendInset = 5 * U; // from the frame's edges
constexpr double LegendGap = 6 * U;   // from the frame, when the legend stands outside
constexpr double SymbolWidth = 16 * U;
constexpr double SymbolGap = 4 * U;
constexpr double RowSpacing = 1.3; // legend rows, in lines of the legend's size
constexpr double BlockGap = 3 * U; // between the legend's keys and its figures
// The two tick spacings limit how many steps an axis may have: the frame's length divided by the
// spacing, rounded down.
constexpr double MinYTickSpacing = 2.2 * TickLabelPoints * U;
constexpr double MinXTickSpacing = 30 * U;
constexpr double XLabelClearance = 1.5 * TickLabelPoints * U; // between two X labels
constexpr double SmallestTitlePoints = 6;
// Where a value lies far outside the frame its position is held at a few pages away, which
// clipping hides, so that no painter is handed a coordinate beyond what it can rasterise.
constexpr double FarOutside = 4;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Figure)
};

double PointsOf(TextRole role)
{
    switch (role) {
    case TextRole::Title:
        return TitlePoints;
    case TextRole::AxisTitle:
        return AxisTitlePoints;
    case TextRole::TickLabel:
        return TickLabelPoints;
    case TextRole::Legend:
        return LegendPoints;
    }
    // Reached only by a value outside the enumeration; it gives the function a result on that path
    // too.
    return TickLabelPoints;
}

QFont FontOfSize(double points)
{
    QFont font(ProgramFontFamily());
    font.setStyleHint(QFont::Serif);
    // Unhinted, so that what is measured here is what a printer or a 300 dpi image draws.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt takes pixel sizes as whole numbers and refuses those of zero or less, hence the rounding
    // and the lower bound of 1. One pixel of the font is one layout unit.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * U))));
    return font;
}

// Tests one UTF-16 unit at a time, so a character beyond U+FFFF, which arrives as two surrogates,
// counts as not CJK. Chinese punctuation and full-width forms do count, and therefore stand
// upright in a vertical title.
bool IsCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
           (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3000 && u <= 0x303F);
}

bool HasCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), IsCjk);
}

// The ink of text when printed upright from origin (0, 0); a line's height where the text has
// no ink (a blank), so that nothing collapses to nothing.
QRectF Ink(const QFontMetricsF& metrics, const QString& text)
{
    // The rectangle is relative to the text's origin on the baseline with y downwards, so its top
    // is usually negative and its left edge need not be 0.
    const QRectF ink = metrics.tightBoundingRect(text);
    if (ink.isEmpty())
        return QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    return ink;
}

// Turns the ink's box a quarter about the text's origin, which swaps width and height. A box with
// left 1, top −8, width 20 and height 10 has its right edge at 21 and its bottom at 2. Turned left
// it gets left −8 and top −21, turned right left −2 and top 1, both 10 wide and 20 high.
QRectF Turned(const QRectF& ink, TextTurn turn)
{
    switch (turn) {
    case TextTurn::Upright:
        return ink;
    case TextTurn::Left: // (x, y) → (y, −x)
        return QRectF(ink.top(), -ink.right(), ink.height(), ink.width());
    case TextTurn::Right: // (x, y) → (−y, x)
        return QRectF(-ink.bottom(), ink.left(), ink.height(), ink.width());
    }
    return ink;
}

// text with the centre of its ink at centre.
LaidText CentredText(const QString& text, TextRole role, double points, QPointF centre, TextTurn turn)
{
    const QFontMetricsF metrics(FontOfSize(points));
    const QRectF ink = Turned(Ink(metrics, text), turn);
    // The ink is measured from the origin, so this origin brings the ink's centre exactly to
    // centre. The moved box is kept with the text for the later tests against the page's edge and
    // against other labels.
    const QPointF origin = centre - ink.center();
    return {text, role, origin, ink.translated(origin), turn, points};
}

// text with its ink's left (or right) edge at x and its ink's vertical centre at y.
LaidText TextBeside(const QString& text, TextRole role, double x, double y, bool rightAligned, double points)
{
    const QFontMetricsF metrics(FontOfSize(points));
    const QRectF ink = Ink(metrics, text);
    // Aligns the visible ink rather than the advance width. With ink from 1 to 19 and x = 100, a
    // right-aligned text gets its origin at 81 and a left-aligned one at 99.
    const QPointF origin(rightAligned ? x - ink.right() : x - ink.left(), y - ink.center().y());
    return {text, role, origin, ink.translated(origin), TextTurn::Upright, points};
}

// text with its ink's top centred at (x, top).
LaidText TextBelow(const QString& text, TextRole role, double points, double x, double top)
{
    const QFontMetricsF metrics(FontOfSize(points));
    const QRectF ink = Ink(metrics, text);
    // The ink's top is measured from the baseline: with an ink top of −8 and top = 50 the baseline
    // goes to 58.
    const QPointF origin(x - ink.center().x(), top - ink.top());
    return {text, role, origin, ink.translated(origin), TextTurn::Upright, points};
}

// The height at the role's full size. Room reserved with it does not shrink when FitTitle chooses
// a smaller size.
double LineHeight(TextRole role)
{
    return QFontMetricsF(FontOfSize(PointsOf(role))).height();
}

// A title fitted into length: at its size, else smaller down to 6 points, else cut with "…".
struct FittedTitle {
    QString text;
    double points = 0;
};

// Finds the largest size, in steps of half a point, at which text is no longer than length. With
// stacked set, the length is that of a column in which a Chinese character takes one em and other
// characters their advance width.
FittedTitle FitTitle(const QString& text, TextRole role, double length, bool stacked)
{
    const auto lengthAt = [&](const QString& t, double points) {
        const QFontMetricsF metrics(FontOfSize(points));
        if (!stacked)
            return metrics.horizontalAdvance(t);
        double total = 0;
        for (const QChar c : t)
            total += IsCjk(c) ? points * U : metrics.horizontalAdvance(c);
        return total;
    };
    // A title whose role has 9 points would be tried at 9, 8.5, 8, 7.5, 7, 6.5 and 6 points before
    // it is cut.
    for (double points = PointsOf(role); points >= SmallestTitlePoints; points -= 0.5) {
        if (lengthAt(text, points) <= length)
            return {text, points};
    }
    // Characters go from the end one at a time until the rest and the ellipsis fit. If not even
    // one character fits beside it, the result is empty, and VerticalTitle then places nothing.
    QString cut = text;
    while (!cut.isEmpty() && lengthAt(cut + QStringLiteral("…"), SmallestTitlePoints) > length)
        cut.chop(1);
    return {cut.isEmpty() ? QString() : cut + QStringLiteral("…"), SmallestTitlePoints};
}

// A vertical title centred on (x, y): a Latin one turned to read upwards; one with Chinese
// characters as a column of upright characters, its Latin runs turned to the right, as
// vertical Chinese is set.
std::vector<LaidText> VerticalTitle(const QString& text, TextRole role, double x, double y, double length)
{
    std::vector<LaidText> placed;
    if (text.isEmpty())
        return placed;
    // Decided on the whole title, before any cutting, so that FitTitle measures it in the same
    // manner in which it is set.
    const bool stacked = HasCjk(text);
    const FittedTitle fitted = FitTitle(text, role, length, stacked);
    if (fitted.text.isEmpty())
        return placed;
    if (!stacked) {
        placed.push_back(CentredText(fitted.text, role, fitted.points, QPointF(x, y), TextTurn::Left));
        return placed;
    }
    const double em = fitted.points * U;
    const QFontMetricsF metrics(FontOfSize(fitted.points));
    std::vector<QString> pieces;
    for (const QChar c : fitted.text) {
        // A character joins the last piece only when neither it nor the piece's last character is
        // Chinese. Each Chinese character thus becomes a piece of its own and a Latin run stays
        // whole: "温度 T1" gives "温", "度" and " T1". The test for an empty list has to come before
        // back() is called.
        if (IsCjk(c) || pieces.empty() || IsCjk(pieces.back().back()))
            pieces.emplace_back(c);
        else
            pieces.back() += c;
    }
    const auto pieceLength = [&](const QString& piece) {
        return IsCjk(piece.front()) ? em : metrics.horizontalAdvance(piece);
    };
    double total = 0;
    for (const QString& piece : pieces)
        total += pieceLength(piece);
    // Starting half the total above y centres the column on y; each piece is then centred within
    // its own length.
    double top = y - total / 2;
    for (const QString& piece : pieces) {
        const double along = pieceLength(piece);
        if (!piece.trimmed().isEmpty()) {
            const bool upright = IsCjk(piece.front());
            placed.push_back(CentredText(piece, role, fitted.points, QPointF(x, top + along / 2),
                                         upright ? TextTurn::Upright : TextTurn::Right));
        }
        // Blank pieces are not placed but still take up their length, so the space between words
        // remains in the column.
        top += along;
    }
    return placed;
}

// The thickness of a vertical title's column.
double VerticalTitleWidth(const QString& text, TextRole role)
{
    if (text.isEmpty())
        return 0;
    // Measured at the role's full size, so a title that FitTitle makes smaller still has room in
    // the column.
    return HasCjk(text) ? PointsOf(role) * U : LineHeight(role);
}

// The exponent belongs to the tick labels, whose common power of ten is written in the title. It
// follows a title in brackets, stands alone where there is no title, and is left out when it is 0.
QString WithPowerOfTen(const QString& title, int exponent)
{
    if (exponent == 0)
        return title;
    if (title.isEmpty())
        return PowerOfTenText(exponent);
    return title + QStringLiteral(" (") + PowerOfTenText(exponent) + QLatin1Char(')');
}

// Positions along an axis: the value's share of the axis from its low end. Halves first, as
// the span of two ends near the largest double overflows.
double Share(double value, const RoundAxis& axis)
{
    const double span = axis.high / 2 - axis.low / 2;
    // On an axis from 10 to 30 the value 15 gives (7.5 − 5) / (15 − 5) = 0.25. Values off the axis
    // give shares below 0 or above 1. An axis without length puts everything in the middle instead
    // of dividing by zero.
    return span > 0 ? (value / 2 - axis.low / 2) / span : 0.5;
}

// Keeps a position within four frame lengths beyond either edge. For a frame from 100 to 300 the
// reach is 800, so positions are held between −700 and 1100. Positions inside that range pass
// unchanged, including those outside the frame.
double Held(double position, double low, double high)
{
    const double reach = FarOutside * std::max(high - low, 1.0);
    if (!std::isfinite(position))
        return position > 0 ? high + reach : low - reach;
    return std::clamp(position, low - reach, high + reach);
}

// A running minimum and maximum of the finite values added. It starts inverted, with low at +∞ and
// high at −∞, so the first finite value sets both ends, and empty() holds until then. A single
// value gives an extent of no length, which is not empty.
struct Extent {
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    void add(double v)
    {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool empty() const { return low > high; }
};

// The extent that points and their error bars cover together. A σ list may be shorter than the
// values; a point beyond its end counts with σ = 0.
Extent ValuesWithSigma(const std::vector<double>& values, const std::vector<double>& sigma)
{
    Extent extent;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double s = i < sigma.size() ? sigma[i] : 0;
        extent.add(values[i] - s);
        extent.add(values[i] + s);
        // Added by itself as well, since value ± σ is ignored when σ is not finite: 5 with an
        // infinite σ still contributes 5.
        extent.add(values[i]);
    }
    return extent;
}

// The x values the curve and the bands are evaluated at across the frame.
std::vector<double> SampleXs(const RoundAxis& x, double frameWidth)
{
    constexpr double SampleSpacing = 0.5 * U;
    // One step for each half point of width, between 100 and 2000 steps. A frame 200 points wide
    // gets 400 steps and therefore 401 samples, both ends included.
    const int count = std::clamp(static_cast<int>(frameWidth / SampleSpacing), 100, 2000);
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(count) + 1);
    const double half = x.high / 2 - x.low / 2;
    // The last sample is the axis end itself rather than a computed sum, so that rounding cannot
    // leave the curve short of the frame's edge or beyond it.
    for (int j = 0; j <= count; ++j)
        xs.push_back(j == count ? x.high : x.low + 2 * (half * j / count));
    return xs;
}

// The list runs parallel to the sample positions, with an empty entry where the band has no value.
// It has no entries at all when the figure lacks the band.
struct BandSamples {
    std::vector<std::optional<BandValues>> values; // one per sample x
};

BandSamples SampleBand(const std::optional<FigureBand>& band, const std::vector<double>& xs)
{
    BandSamples samples;
    if (!band || !band->at)
        return samples;
    samples.values.reserve(xs.size());
    for (const double x : xs) {
        std::optional<BandValues> v = band->at(x);
        // One limit that is not finite makes the whole sample a gap. Otherwise the area drawn
        // there would run to the far end of the held range.
        if (v && !(std::isfinite(v->lower) && std::isfinite(v->upper)))
            v.reset();
        samples.values.push_back(v);
    }
    return samples;
}

// Where the legend goes: inside the frame in a corner it leaves free, else beside it, else
// under the plot with its rows run together; where none of these fits, there is no legend.
enum class LegendPlace { Inside, Right, Below, None };

struct LegendItem {
    LegendSymbol symbol;
    QString text;
    bool figure; // a figure of the fit rather than a key
};

// Makes the legend's items in the order in which they are shown. The keys must come before the
// fit's figures, because both legend layouts start the block of figures at the first one they meet
// and do not return to keys.
std::vector<LegendItem> LegendItems(const FigureData& data)
{
    std::vector<LegendItem> items;
    if (!data.x.empty())
        items.push_back(
            {LegendSymbol::Marker, data.pointsName.isEmpty() ? Texts::tr("数据点") : data.pointsName, false});
    QStringList sigmaNames;
    if (!data.ySigma.empty())
        sigmaNames << data.ySigmaName;
    if (!data.xSigma.empty())
        sigmaNames << data.xSigmaName;
    // Error bars in Y and X share one key, which names both σ columns when both are present.
    if (!sigmaNames.isEmpty())
        items.push_back({LegendSymbol::ErrorBar,
                         ErrorBarText(sigmaNames.join(Texts::tr("、", "between the items of a list"))),
                         false});
    if (data.curve)
        items.push_back(
            {LegendSymbol::Line, data.equation.isEmpty() ? Texts::tr("拟合曲线") : data.equation, false});
    if (data.confidence)
        items.push_back({LegendSymbol::ConfidenceBand, ConfidenceBandText(data.confidence->level), false});
    if (data.prediction)
        items.push_back({LegendSymbol::PredictionBand, PredictionBandText(data.prediction->level), false});
    for (const FigureParameter& parameter : data.parameters)
        items.push_back({LegendSymbol::None, ParameterText(parameter), true});
    if (data.rSquared)
        items.push_back(
            {LegendSymbol::None,
             RSquaredText(*data.rSquared) + QStringLiteral("    n = ") + QString::number(data.x.size()),
             true});
    return items;
}

struct LegendContent {
    std::vector<LegendRow> rows; // positioned relative to the legend's top left
    QSizeF size;
};

// Sets one row about its middle line. The symbol's box takes 60 % of the row's height: in a row 10
// high with its middle at 5 it reaches from 2 to 8. An item without a symbol keeps an empty box,
// and its text starts at left.
LegendRow LegendEntry(const LegendItem& item, double left, double middle, double rowHeight, double points)
{
    LegendRow row;
    row.symbol = item.symbol;
    double textLeft = left;
    if (item.symbol != LegendSymbol::None) {
        row.symbolBox = QRectF(left, middle - rowHeight * 0.3, SymbolWidth, rowHeight * 0.6);
        textLeft += SymbolWidth + SymbolGap;
    }
    row.text = TextBeside(item.text, TextRole::Legend, textLeft, middle, false, points);
    return row;
}

// One item a row, the keys first and then the fit's figures, which start under the keys'
// symbols so that they read as one table.
LegendContent ColumnLegend(const std::vector<LegendItem>& items, double points)
{
    LegendContent legend;
    if (items.empty())
        return legend;
    const double rowHeight = RowSpacing * QFontMetricsF(FontOfSize(points)).height();
    double y = LegendPadding;
    double widest = 0;
    bool figures = false;
    for (const LegendItem& item : items) {
        // The extra gap comes once, before the first figure, and only below at least one key: y is
        // still at LegendPadding while no row has been set.
        if (item.figure && !figures && y > LegendPadding)
            y += BlockGap;
        figures = figures || item.figure;
        legend.rows.push_back(LegendEntry(item, LegendPadding, y + rowHeight / 2, rowHeight, points));
        widest = std::max(widest, legend.rows.back().text.box.right());
        y += rowHeight;
    }
    // Each row is 1.3 lines high, and the last one needs no spacing below it. For a line of 10 the
    // row is 13, and 13 × 0.3 / 1.3 = 3 is taken off, so the padding at the bottom follows the
    // line itself.
    legend.size =
        QSizeF(widest + LegendPadding, y + LegendPadding - rowHeight * (RowSpacing - 1) / RowSpacing);
    return legend;
}

// The items one after another, wrapping within width; the figures on a line of their own.
LegendContent FlowLegend(const std::vector<LegendItem>& items, double points, double width)
{
    constexpr double ItemGap = 10 * U;
    LegendContent legend;
    if (items.empty())
        return legend;
    const QFontMetricsF metrics(FontOfSize(points));
    const double rowHeight = RowSpacing * metrics.height();
    double x = LegendPadding;
    double y = LegendPadding;
    double widest = 0;
    bool figures = false;
    for (const LegendItem& item : items) {
        // The advance width estimates whether the item fits in the row; the start of the next item
        // is taken from the ink actually set.
        const double length = (item.symbol == LegendSymbol::None ? 0 : SymbolWidth + SymbolGap) +
                              metrics.horizontalAdvance(item.text);
        const bool firstFigure = item.figure && !figures;
        figures = figures || item.figure;
        // An item at the start of a row is not moved on, so one wider than the page keeps its row
        // and no blank row arises. placeLegend later refuses a legend that has become too wide
        // this way.
        if (x > LegendPadding && (firstFigure || x + length > width - LegendPadding)) {
            x = LegendPadding;
            y += rowHeight;
        }
        legend.rows.push_back(LegendEntry(item, x, y + rowHeight / 2, rowHeight, points));
        widest = std::max(widest, legend.rows.back().text.box.right());
        x = legend.rows.back().text.box.right() + ItemGap;
    }
    legend.size = QSizeF(widest + LegendPadding,
                         y + rowHeight + LegendPadding - rowHeight * (RowSpacing - 1) / RowSpacing);
    return legend;
}

// Turns the legend's relative positions into page positions. The rows are copied first, so content
// stays relative to its own top left corner; the symbol box, the text's origin and the text's box
// must all move by the same amount.
void MoveLegend(PublicationLayout& layout, const LegendContent& content, QPointF topLeft)
{
    layout.legend = QRectF(topLeft, content.size);
    layout.legendRows = content.rows;
    for (LegendRow& row : layout.legendRows) {
        row.symbolBox.translate(topLeft);
        row.text.origin += topLeft;
        row.text.box.translate(topLeft);
    }
}

// What the legend must not cover inside the frame.
int Collisions(const PublicationLayout& layout, const QRectF& box, const std::vector<QRectF>& obstacles)
{
    int count = 0;
    // Each marker counts as the square around its circle. Boxes that merely touch do not
    // intersect, which is why the caller widens the legend's box before asking.
    const double r = layout.markerRadius;
    for (const QPointF& p : layout.points)
        count += box.intersects(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)) ? 1 : 0;
    for (const QRectF& obstacle : obstacles)
        count += box.intersects(obstacle) ? 1 : 0;
    return count;
}

std::vector<QRectF> Obstacles(const PublicationLayout& layout)
{
    std::vector<QRectF> obstacles;
    // Boxes around lines are widened by the line width, or by one point if that is more. A
    // horizontal or vertical line has a box without area, and QRectF::intersects reports no
    // overlap for such a box.
    const double w = std::max(layout.lineWidth, U);
    for (const QLineF& bar : layout.errorBars)
        obstacles.push_back(QRectF(bar.p1(), bar.p2()).normalized().adjusted(-w, -w, w, w));
    const auto addRuns = [&](const std::vector<QPolygonF>& runs) {
        for (const QPolygonF& run : runs)
            for (qsizetype k = 1; k < run.size(); ++k)
                obstacles.push_back(QRectF(run[k - 1], run[k]).normalized().adjusted(-w, -w, w, w));
    };
    addRuns(layout.curve);
    // A band's area between two neighbouring samples lies within the box of its four corners.
    const auto addAreas = [&](const std::vector<QPolygonF>& areas) {
        for (const QPolygonF& area : areas) {
            // The outline is read as running along one edge of the band in its first half and back
            // along the other in its second, so corner k lies opposite corner size − 1 − k. With 6
            // corners, k = 1 takes corners 0, 1, 5 and 4.
            const qsizetype half = area.size() / 2;
            for (qsizetype k = 1; k < half; ++k) {
                const QPolygonF quad{area[k - 1], area[k], area[area.size() - k], area[area.size() - k - 1]};
                obstacles.push_back(quad.boundingRect());
            }
        }
    };
    addAreas(layout.confidenceArea);
    addAreas(layout.predictionArea);
    return obstacles;
}

// Lays out one figure on one page. The extents and legend items are fixed by the constructor,
// while the legend's content, the samples and the bands are working state that the attempts
// replace. The figure's data is held by reference and must outlive the object.
class Layouter {
public:
    Layouter(const FigureData& data, const FigureLook& look, QSizeF pageInPoints)
        : m_data(data), m_page(pageInPoints * U), m_items(LegendItems(data))
    {
        m_markerRadius = MarkerDiameter(look, data.x.size()) * U / 2;
        m_lineWidth = std::max(0.0, look.lineWidth) * U;
        m_x = ValuesWithSigma(data.x, data.xSigma);
        // The bands and a requested Y range are left to yAxis, because the bands cannot be sampled
        // before the X axis is known.
        m_y = ValuesWithSigma(data.y, data.ySigma);
        // A requested range replaces the extent of the data, and its ends may come in either
        // order: 10 to 2 is read as 2 to 10.
        if (data.xRange)
            m_x = Extent{std::min(data.xRange->low, data.xRange->high),
                         std::max(data.xRange->low, data.xRange->high)};
        // Without a finite x and without a requested range the axis runs from 0 to 1, so an empty
        // figure still gets a frame.
        if (m_x.empty())
            m_x = Extent{0, 1};
        // Only the largest absolute residual is needed, as the panel's axis is laid out for equal
        // distances above and below zero. Points without a residual are skipped.
        if (data.residuals)
            for (const std::optional<double>& r : data.residuals->values)
                if (r)
                    m_residualSize = std::max(m_residualSize, std::fabs(*r));
    }

    PublicationLayout layOut()
    {
        // The legend at its size and then smaller, before the figure goes without one.
        constexpr double LegendSizes[] = {LegendPoints, LegendPoints - 1, LegendPoints - 2};
        // The size changes last: inside, right and below are all tried at one size before the
        // legend gets a point smaller. That makes up to nine attempts.
        for (const double points : LegendSizes)
            for (const LegendPlace place : {LegendPlace::Inside, LegendPlace::Right, LegendPlace::Below})
                if (std::optional<PublicationLayout> layout = attempt(place, points))
                    return *layout;
        // Dereferenced without a test: attempt gives up only when a legend was asked for, so with
        // None it returns a layout.
        return *attempt(LegendPlace::None, LegendPoints);
    }

private:
    std::optional<PublicationLayout> attempt(LegendPlace place, double legendPoints)
    {
        // With nothing to show, the first attempt already runs without a legend and succeeds, so
        // no further places are tried.
        if (m_items.empty())
            place = LegendPlace::None;
        m_legend = place == LegendPlace::Below  ? FlowLegend(m_items, legendPoints, m_page.width() - 2 * Pad)
                   : place == LegendPlace::None ? LegendContent{}
                                                : ColumnLegend(m_items, legendPoints);
        // Only a legend outside the frame takes room from it: width on the right, height below.
        // One inside takes neither and has to find a free corner later.
        const double legendWidth = place == LegendPlace::Right ? m_legend.size.width() + LegendGap : 0;
        const double legendHeight = place == LegendPlace::Below ? m_legend.size.height() + LegendGap : 0;

        PublicationLayout layout;
        layout.page = m_page;
        layout.markerRadius = m_markerRadius;
        layout.lineWidth = m_lineWidth;

        double top = Pad;
        if (!m_data.title.isEmpty())
            top += LineHeight(TextRole::Title) + TitleGap;
        // Room for the X title is kept even without one: the labels' power of ten may need it.
        const double bottomReserve = TickLength + TickGap + LineHeight(TextRole::TickLabel) + TitleGap +
                                     LineHeight(TextRole::AxisTitle) + Pad + legendHeight;
        const double plotBottom = m_page.height() - bottomReserve;
        const double plotHeight = plotBottom - top;
        // Without a residual panel both values stay at the plot's bottom, so the panel has no
        // height and the main frame takes everything.
        double mainBottom = plotBottom;
        double residualTop = plotBottom;
        if (m_data.residuals) {
            // The gap comes off first and the rest is shared: of 100 units left for the two
            // frames, the main one gets 72 and the panel 28.
            const double frames = plotHeight - PanelGap;
            mainBottom = top + frames * (1 - ResidualShare);
            residualTop = mainBottom + PanelGap;
        }
        // Frames too small to read are no place for a legend.
        const double smallest = MinYTickSpacing;
        // Without residuals the second comparison is 0 < 0 and cannot reject the attempt.
        if ((mainBottom - top < smallest || plotBottom - residualTop < (m_data.residuals ? smallest : 0)) &&
            place != LegendPlace::None)
            return std::nullopt;

        // A first guess with 40 points for the Y title and labels; the passes below replace it
        // with the measured width.
        double left = Pad + 40 * U;
        double right = m_page.width() - Pad - legendWidth;
        // Edges and axes depend on each other: the frame's size decides the ticks, and the width
        // of their labels moves the edges. Each pass computes the axes for the current edges, then
        // the edges those axes need, and stops once both moved by less than one unit. Three passes
        // are the limit, so the loop ends even if the two keep changing.
        for (int pass = 0; pass < 3; ++pass) {
            layout.frame =
                QRectF(QPointF(left, top), QPointF(std::max(right, left + U), std::max(mainBottom, top + U)));
            layout.x = xAxis(layout.frame.width());
            // Has to stand between the two axes: it evaluates the bands across the new X axis, and
            // yAxis then reads them to find how far Y must reach.
            sample(layout.x, layout.frame.width());
            layout.y = yAxis(layout.frame.height());
            if (m_data.residuals) {
                const double panel = std::max(plotBottom - residualTop, U);
                layout.residualY = residualAxis(panel);
            }
            const double newLeft =
                Pad + yTitleColumn(layout) + TitleGap + widestYLabel(layout) + TickGap + TickLength;
            // The label of the last tick is centred on that tick, so half of it may reach beyond
            // the frame. The margin is the usual padding or that half and one point, whichever is
            // larger.
            const double newRight = m_page.width() - std::max(Pad, lastXLabelHalf(layout) + U) - legendWidth;
            if (std::fabs(newLeft - left) < 1 && std::fabs(newRight - right) < 1)
                break;
            left = newLeft;
            right = newRight;
        }
        // After a third pass that did not settle, the edges are newer than the axes. Positions are
        // computed from this final frame and the axes kept in the layout, so ticks, points and
        // labels still agree with one another.
        layout.frame =
            QRectF(QPointF(left, top), QPointF(std::max(right, left + U), std::max(mainBottom, top + U)));
        if (m_data.residuals)
            layout.residualFrame =
                QRectF(QPointF(left, residualTop),
                       QPointF(layout.frame.right(), std::max(plotBottom, residualTop + U)));
        constexpr double NarrowestFrame = 0.4; // of the page's width, beside a legend
        if (place != LegendPlace::None && layout.frame.width() < NarrowestFrame * m_page.width())
            return std::nullopt;

        // The content comes before the legend, because a legend inside the frame is tested against
        // the points, error bars, curve and bands placed here.
        placeContent(layout);
        placeTexts(layout);
        if (!placeLegend(layout, place))
            return std::nullopt;
        return layout;
    }

    RoundAxis xAxis(double width) const
    {
        // A frame 200 points wide allows 6 steps of at least 30 points each; a very narrow one
        // still asks for 1.
        const int most = std::max(1, static_cast<int>(width / MinXTickSpacing));
        RoundAxis axis = RoundAxisCovering(m_x.low, m_x.high, most);
        for (int tries = 0; tries < 12; ++tries) {
            // Measured again on each try, since a coarser axis has other labels and perhaps
            // another exponent.
            const TickLabels labels = RoundAxisLabels(axis);
            const QFontMetricsF metrics(FontOfSize(TickLabelPoints));
            double widest = 0;
            for (const QString& label : labels.texts)
                widest = std::max(widest, metrics.horizontalAdvance(label));
            // With n ticks there are n − 1 steps across the frame: 7 ticks in a width of 300 stand
            // 50 apart. The lower bound of 1 prevents a division by zero for a single tick.
            const double spacing = width / std::max<std::size_t>(1, axis.ticks.size() - 1);
            // Thinning ends when the widest label and its clearance fit into a step, or when no
            // more than two ticks are left. Any overlap that remains is dealt with by AddApart
            // when the labels are placed.
            if (spacing >= widest + XLabelClearance || axis.ticks.size() <= 2)
                break;
            axis = CoarserRoundAxis(axis, m_x.low, m_x.high);
        }
        return axis;
    }

    RoundAxis yAxis(double height) const
    {
        Extent extent = m_y;
        // A requested range wins over everything, and bands or points may then lie outside the
        // frame. Without one the axis covers the points with their error bars and both bands; the
        // curve itself does not widen it.
        if (m_data.yRange) {
            extent = Extent{std::min(m_data.yRange->low, m_data.yRange->high),
                            std::max(m_data.yRange->low, m_data.yRange->high)};
        } else {
            // These are the samples left by the last call of sample(), so that call must have been
            // made for the same X axis.
            for (const BandSamples* band : {&m_confidence, &m_prediction})
                for (const std::optional<BandValues>& v : band->values)
                    if (v) {
                        extent.add(v->lower);
                        extent.add(v->upper);
                    }
        }
        if (extent.empty())
            extent = Extent{0, 1};
        const int most = std::max(1, static_cast<int>(height / MinYTickSpacing));
        return RoundAxisCovering(extent.low, extent.high, most);
    }

    RoundAxis residualAxis(double height) const
    {
        // When there are no residuals other than zero, the axis is laid out for −1 to 1, as a
        // range without length would have no scale.
        const double size = m_residualSize > 0 ? m_residualSize : 1;
        // Two steps at least, so that the zero line carries a label.
        const int most = std::max(2, static_cast<int>(height / MinYTickSpacing));
        return RoundAxisCovering(-size, size, most);
    }

    // The title depends on the axis, because the power of ten comes from its labels. It can appear
    // or change between passes, which is why attempt measures its column anew each time.
    QString yTitle(const PublicationLayout& layout) const
    {
        return WithPowerOfTen(m_data.yTitle, RoundAxisLabels(layout.y).exponent);
    }
    QString xTitle(const PublicationLayout& layout) const
    {
        return WithPowerOfTen(m_data.xTitle, RoundAxisLabels(layout.x).exponent);
    }
    // Needs both the figure's residuals and the layout's residual axis. The callers test the
    // layout's residualY or residualFrame first, and attempt sets these only when the figure has
    // residuals.
    QString residualTitle(const PublicationLayout& layout) const
    {
        return WithPowerOfTen(ResidualAxisTitle(m_data.residuals->kind),
                              RoundAxisLabels(*layout.residualY).exponent);
    }

    double yTitleColumn(const PublicationLayout& layout) const
    {
        // Both frames share one title column and one left edge, so the wider title decides for
        // both.
        double width = VerticalTitleWidth(yTitle(layout), TextRole::AxisTitle);
        if (layout.residualY)
            width = std::max(width, VerticalTitleWidth(residualTitle(layout), TextRole::AxisTitle));
        return width;
    }

    double widestYLabel(const PublicationLayout& layout) const
    {
        const QFontMetricsF metrics(FontOfSize(TickLabelPoints));
        // The labels of both frames count, as they end at the same distance from the common left
        // edge.
        double widest = 0;
        for (const QString& label : RoundAxisLabels(layout.y).texts)
            widest = std::max(widest, Ink(metrics, label).right());
        if (layout.residualY)
            for (const QString& label : RoundAxisLabels(*layout.residualY).texts)
                widest = std::max(widest, Ink(metrics, label).right());
        return widest;
    }

    double lastXLabelHalf(const PublicationLayout& layout) const
    {
        const TickLabels labels = RoundAxisLabels(layout.x);
        // An axis without labels needs no extra margin, and back() must not be called on an empty
        // list.
        if (labels.texts.empty())
            return 0;
        const QFontMetricsF metrics(FontOfSize(TickLabelPoints));
        return Ink(metrics, labels.texts.back()).width() / 2;
    }

    void placeContent(PublicationLayout& layout) const
    {
        const QRectF& f = layout.frame;
        const double r = m_markerRadius;
        // X and Y are paired by index, so the shorter list decides how many points are drawn.
        for (std::size_t i = 0; i < m_data.x.size() && i < m_data.y.size(); ++i) {
            const QPointF p(layout.xPosition(m_data.x[i]), layout.yPosition(m_data.y[i]));
            layout.points.push_back(p);
            const double sy = i < m_data.ySigma.size() ? m_data.ySigma[i] : 0;
            // An error bar is three lines: the bar and a cap at either end, as wide as the marker.
            // A σ of zero, below zero or not a number draws none of them.
            if (sy > 0) {
                const double top = layout.yPosition(m_data.y[i] + sy);
                const double bottom = layout.yPosition(m_data.y[i] - sy);
                layout.errorBars.emplace_back(p.x(), top, p.x(), bottom);
                layout.errorBars.emplace_back(p.x() - r, top, p.x() + r, top);
                layout.errorBars.emplace_back(p.x() - r, bottom, p.x() + r, bottom);
            }
            const double sx = i < m_data.xSigma.size() ? m_data.xSigma[i] : 0;
            // The same three lines turned on their side, with the caps standing upright.
            if (sx > 0) {
                const double leftEnd = layout.xPosition(m_data.x[i] - sx);
                const double rightEnd = layout.xPosition(m_data.x[i] + sx);
                layout.errorBars.emplace_back(leftEnd, p.y(), rightEnd, p.y());
                layout.errorBars.emplace_back(leftEnd, p.y() - r, leftEnd, p.y() + r);
                layout.errorBars.emplace_back(rightEnd, p.y() - r, rightEnd, p.y() + r);
            }
        }
        if (m_data.curve)
            layout.curve = CurveRuns(layout, f);
        layout.confidenceArea = Shapes(layout, m_confidence).areas;
        // The prediction band gives both its area and its edges, while the confidence band above
        // contributes only its area.
        BandShapes prediction = Shapes(layout, m_prediction);
        layout.predictionArea = std::move(prediction.areas);
        layout.predictionEdges = std::move(prediction.edges);
        if (layout.residualFrame && m_data.residuals) {
            layout.zeroLine = layout.residualPosition(0);
            const auto& values = m_data.residuals->values;
            // Residuals belong to the points by index. A missing one leaves out its marker without
            // shifting those after it.
            for (std::size_t i = 0; i < values.size() && i < m_data.x.size(); ++i)
                if (values[i])
                    layout.residualPoints.emplace_back(layout.xPosition(m_data.x[i]),
                                                       layout.residualPosition(*values[i]));
        }
    }

    // Cuts the curve into lines that can be drawn without a break. The curve may give several
    // values at one x, and the k-th values of successive samples are joined into the k-th line.
    std::vector<QPolygonF> CurveRuns(const PublicationLayout& layout, const QRectF& f) const
    {
        std::vector<QPolygonF> finished;
        std::vector<QPolygonF> open;
        for (const double x : m_samples) {
            const std::vector<double> values = m_data.curve(x);
            // The list grows but does not shrink, so a line whose value disappears is still
            // visited below and ended there. If the curve gives no values at this x, every open
            // line ends.
            if (open.size() < values.size())
                open.resize(values.size());
            for (std::size_t k = 0; k < open.size(); ++k) {
                QPolygonF& run = open[k];
                // Far beyond the frame a value is held a few pages away, so that the run still
                // leaves the frame at the edge it crosses.
                const double y = k < values.size() ? layout.yPosition(values[k]) : NAN;
                const bool usable = std::isfinite(y);
                // A pole between two samples: the curve leaves at one edge and comes back at the other.
                const bool jumps = usable && !run.isEmpty() &&
                                   ((run.back().y() < f.top() && y > f.bottom()) ||
                                    (run.back().y() > f.bottom() && y < f.top()));
                // In a frame from 100 to 300, a step from 40 to 900 ends the run and begins a new
                // one at 900, while a step from 40 to 250 stays connected. A run of a single point
                // has no line to draw and is dropped.
                if (!usable || jumps) {
                    if (run.size() > 1)
                        finished.push_back(run);
                    run.clear();
                }
                if (usable)
                    run.append(QPointF(layout.xPosition(x), y));
            }
        }
        // Lines that reach the last sample are still open here and have to be added separately.
        for (QPolygonF& run : open)
            if (run.size() > 1)
                finished.push_back(run);
        return finished;
    }

    // Turns a sampled band into outlines on the page. Entry j of the band belongs to m_samples[j],
    // so the band must come from the same call of sample() as the positions.
    BandShapes Shapes(const PublicationLayout& layout, const BandSamples& band) const
    {
        BandShapes shapes;
        for (std::size_t j = 0; j < band.values.size(); ++j) {
            const std::optional<BandValues>& v = band.values[j];
            if (!v) {
                shapes.gap();
                continue;
            }
            const double x = layout.xPosition(m_samples[j]);
            shapes.add(QPointF(x, layout.yPosition(v->upper)), QPointF(x, layout.yPosition(v->lower)));
        }
        // Ends the stretch that is still open after the last sample, just as a missing value ends
        // one in the middle.
        shapes.gap();
        return shapes;
    }

    void placeTexts(PublicationLayout& layout) const
    {
        const QRectF& f = layout.frame;
        // The X labels and title go under the lower frame, which is the residual panel when there
        // is one.
        const double frameBottom = layout.residualFrame ? layout.residualFrame->bottom() : f.bottom();
        if (!m_data.title.isEmpty()) {
            // A title may be wider than the frame: it has the page's width less the padding. It is
            // centred on the frame first, and KeptOnPage then moves it in if it reaches too far to
            // one side.
            const FittedTitle title =
                FitTitle(m_data.title, TextRole::Title, m_page.width() - 2 * Pad, false);
            layout.texts.push_back(
                KeptOnPage(TextBelow(title.text, TextRole::Title, title.points, f.center().x(), Pad)));
        }
        const TickLabels xLabels = RoundAxisLabels(layout.x);
        const double labelTop = frameBottom + TickLength + TickGap;
        double labelsBottom = labelTop;
        std::vector<LaidText> labels;
        for (std::size_t k = 0; k < layout.x.ticks.size(); ++k) {
            labels.push_back(TextBelow(xLabels.texts[k], TextRole::TickLabel, TickLabelPoints,
                                       layout.xPosition(layout.x.ticks[k]), labelTop));
            labelsBottom = std::max(labelsBottom, labels.back().box.bottom());
        }
        // The bottom of the labels was measured over all of them, including those AddApart leaves
        // out, so the title's height does not depend on which ones are kept.
        AddApart(layout.texts, labels);
        const QString xText = xTitle(layout);
        if (!xText.isEmpty()) {
            const FittedTitle title = FitTitle(xText, TextRole::AxisTitle, m_page.width() - 2 * Pad, false);
            // The title follows the ink of the labels but starts no higher than three quarters of
            // a line below their top, so it does not rise when the labels are missing or very
            // flat.
            const double top =
                std::max(labelsBottom, labelTop + 0.75 * LineHeight(TextRole::TickLabel)) + TitleGap;
            layout.texts.push_back(
                KeptOnPage(TextBelow(title.text, TextRole::AxisTitle, title.points, f.center().x(), top)));
        }
        // Label edge and title column use the same gaps from which attempt computed the frame's
        // left edge; changing them in one place only would make texts overlap or leave a hole.
        const double labelRight = f.left() - TickLength - TickGap;
        const double column = Pad + yTitleColumn(layout) / 2;
        placeYLabels(layout, layout.y, labelRight, [&](double v) { return layout.yPosition(v); });
        for (LaidText& part :
             VerticalTitle(yTitle(layout), TextRole::AxisTitle, column, f.center().y(), f.height()))
            layout.texts.push_back(part);
        if (layout.residualFrame) {
            placeYLabels(layout, *layout.residualY, labelRight,
                         [&](double v) { return layout.residualPosition(v); });
            for (LaidText& part :
                 VerticalTitle(residualTitle(layout), TextRole::AxisTitle, column,
                               layout.residualFrame->center().y(), layout.residualFrame->height()))
                layout.texts.push_back(part);
        }
    }

    // Serves both frames: position turns a tick's value into a height on the page, for the main
    // axis or for the residual one. Labels end at right and are centred on their ticks.
    template <class Position>
    void placeYLabels(PublicationLayout& layout, const RoundAxis& axis, double right, Position position) const
    {
        const TickLabels labels = RoundAxisLabels(axis);
        std::vector<LaidText> laid;
        for (std::size_t k = 0; k < axis.ticks.size(); ++k)
            laid.push_back(TextBeside(labels.texts[k], TextRole::TickLabel, right, position(axis.ticks[k]),
                                      true, TickLabelPoints));
        AddApart(layout.texts, laid);
    }

    // A text centred on the frame but wider than the page's room on one side moves in.
    LaidText KeptOnPage(LaidText text) const
    {
        // At most one side normally sticks out, as FitTitle has limited the width. On a page 500
        // wide with a padding of 20, a box from 10 to 110 moves right by 10 and one from 400 to
        // 495 moves left by 15.
        const double shift =
            std::max(Pad - text.box.left(), 0.0) - std::max(text.box.right() - (m_page.width() - Pad), 0.0);
        text.origin.rx() += shift;
        text.box.translate(shift, 0);
        return text;
    }

    // Labels of ticks too close to carry all of them (a frame of a few points) keep every
    // label that clears the last one kept.
    static void AddApart(std::vector<LaidText>& texts, const std::vector<LaidText>& labels)
    {
        constexpr double Clearance = 1.5 * U;
        // Points into labels, which does not change here, and not into texts, whose elements may
        // move in memory when one is added.
        const LaidText* kept = nullptr;
        for (const LaidText& label : labels) {
            // Comparing with the last kept label is enough because the labels come in the order of
            // the ticks along the axis. The first one is kept in any case.
            if (kept &&
                kept->box.adjusted(-Clearance, -Clearance, Clearance, Clearance).intersects(label.box))
                continue;
            texts.push_back(label);
            kept = &label;
        }
    }

    // Puts the legend at place and tells whether it fits there. On false the attempt is thrown
    // away together with its layout, so a legend already moved into it does no harm.
    bool placeLegend(PublicationLayout& layout, LegendPlace place) const
    {
        const QRectF& f = layout.frame;
        const QSizeF size = m_legend.size;
        switch (place) {
        case LegendPlace::None:
            return true;
        case LegendPlace::Right: {
            // No lower than the frames, where the last X label reaches out under it.
            const double bottom = layout.residualFrame ? layout.residualFrame->bottom() : f.bottom();
            MoveLegend(layout, m_legend, QPointF(f.right() + LegendGap, f.top()));
            layout.legendInside = false;
            return layout.legend.bottom() <= bottom;
        }
        case LegendPlace::Below:
            MoveLegend(layout, m_legend, QPointF(Pad, m_page.height() - Pad - size.height()));
            layout.legendInside = false;
            // The height was reserved by attempt, so only the width can fail here, for instance
            // through one very long item.
            return layout.legend.right() <= m_page.width() - Pad;
        case LegendPlace::Inside:
            break;
        }
        // The corners are tried clockwise from the top left, and the first free one is taken.
        const std::array<QPointF, 4> corners = {
            QPointF(f.left() + LegendInset, f.top() + LegendInset),
            QPointF(f.right() - LegendInset - size.width(), f.top() + LegendInset),
            QPointF(f.right() - LegendInset - size.width(), f.bottom() - LegendInset - size.height()),
            QPointF(f.left() + LegendInset, f.bottom() - LegendInset - size.height()),
        };
        // Collected once for all four corners, since curves and bands may give thousands of boxes.
        const std::vector<QRectF> obstacles = Obstacles(layout);
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            // The legend itself must lie within the frame, while the test for collisions uses a
            // box one point larger on each side, which keeps a small distance from points and
            // lines.
            if (f.contains(box) && Collisions(layout, box.adjusted(-U, -U, U, U), obstacles) == 0) {
                MoveLegend(layout, m_legend, corner);
                layout.legendInside = true;
                return true;
            }
        }
        return false;
    }

    // The curve's and the bands' x across the frame, evaluated again only when the axis moves.
    void sample(const RoundAxis& x, double frameWidth)
    {
        std::vector<double> xs = SampleXs(x, frameWidth);
        // The samples survive from one attempt to the next, so an attempt that arrives at the same
        // axis and number of steps reuses the bands without evaluating them again.
        if (xs == m_samples)
            return;
        // The positions are replaced before the bands are sampled, as these are evaluated at them
        // and later read by the same index.
        m_samples = std::move(xs);
        m_confidence = SampleBand(m_data.confidence, m_samples);
        m_prediction = SampleBand(m_data.prediction, m_samples);
    }

    const FigureData& m_data;
    QSizeF m_page;
    std::vector<LegendItem> m_items;
    // Made anew by each attempt, with positions relative to its own top left corner; MoveLegend
    // copies it into the layout.
    LegendContent m_legend;
    double m_markerRadius = 0;
    double m_lineWidth = 0;
    Extent m_x;
    Extent m_y;
    double m_residualSize = 0;
    std::vector<double> m_samples;
    BandSamples m_confidence;
    BandSamples m_prediction;
};

} // namespace

QFont PublicationFont(TextRole role)
{
    return FontOfSize(PointsOf(role));
}

QFont PublicationFont(double points)
{
    return FontOfSize(points);
}

// Gives the place on the page for a value on the X axis. It may lie outside the frame, so whoever
// paints the layout has to clip to the frame.
double PublicationLayout::xPosition(double value) const
{
    return Held(frame.left() + Share(value, x) * frame.width(), frame.left(), frame.right());
}

// Heights on the page grow downwards, so the share is taken off the bottom edge. On an axis from 0
// to 10 in a frame from 100 to 300, the value 2.5 stands at 300 − 0.25 × 200 = 250.
double PublicationLayout::yPosition(double value) const
{
    return Held(frame.bottom() - Share(value, y) * frame.height(), frame.top(), frame.bottom());
}

double PublicationLayout::residualPosition(double value) const
{
    // Without a residual panel the result is 0, which is no usable position; placeContent and
    // placeTexts test residualFrame before they ask.
    if (!residualFrame || !residualY)
        return 0;
    return Held(residualFrame->bottom() - Share(value, *residualY) * residualFrame->height(),
                residualFrame->top(), residualFrame->bottom());
}

PublicationLayout LayOutPublication(const FigureData& data, const FigureLook& look, QSizeF pageInPoints)
{
    return Layouter(data, look, pageInPoints).layOut();
}

} // namespace tabulix
