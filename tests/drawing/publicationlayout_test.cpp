// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figurepainter.h"
#include "drawing/publicationlayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tabulix {
namespace {

// A line through the points with a band that widens away from their middle: enough for the
// layout, which only places what it is given.
struct Shape {
    // Reported through SCOPED_TRACE, so a failed check says which shape it belongs to.
    const char* name;
    // At least 1, since DataOf divides by it. With 1 there is a single X and the points span no
    // range at all.
    int n;
    double x0, xStep;                // x = x0 + k·xStep
    std::function<double(double)> y; // the points
    double sigma;                    // of each Y (0: none)
    // Switches the confidence and the prediction band on together.
    bool bands;
    bool residuals;
    const char* xTitle;
    const char* yTitle;
};

// Turns a shape into the data a fit would deliver, without fitting anything. The equation,
// parameters and R² are the same constants for every shape, the curve is the function that
// produced the points, and bands and residuals are invented at a size that suits the values.
FigureData DataOf(const Shape& shape)
{
    FigureData data;
    data.title = QStringLiteral("一元相关分析");
    data.xTitle = QString::fromUtf8(shape.xTitle);
    data.yTitle = QString::fromUtf8(shape.yTitle);
    // Becomes the mean of the X values, the place where the bands are narrowest. Each X is divided
    // by n before it is added.
    double middle = 0;
    for (int k = 0; k < shape.n; ++k) {
        data.x.push_back(shape.x0 + k * shape.xStep);
        data.y.push_back(shape.y(data.x.back()));
        middle += data.x.back() / shape.n;
        if (shape.sigma > 0)
            data.ySigma.push_back(shape.sigma);
    }
    data.ySigmaName = QStringLiteral("σ列");
    // A copy, because the curve and band closures stay in the returned data and must not refer
    // back to the shape.
    const auto f = shape.y;
    data.curve = [f](double x) { return std::vector<double>{f(x)}; };
    data.equation = QStringLiteral("Y = A + B*X");
    data.parameters = {{QStringLiteral("A"), 1.2345, 0.012}, {QStringLiteral("B"), -0.5, 0.003}};
    data.rSquared = 0.98765;
    // The unit for band widths and residuals: a twentieth of the change in Y plus a hundredth of
    // the first Y. A constant 7.5 has no change and gives 0 + 0.075. The 1e-300 keeps it above
    // zero where both terms vanish.
    const double spread = std::fabs(shape.y(shape.x0 + shape.n * shape.xStep) - shape.y(shape.x0)) / 20 +
                          std::fabs(shape.y(shape.x0)) / 100 + 1e-300;
    // Divides the distance from the middle below, hence the lower limit that keeps it from being
    // zero.
    const double width = std::max(std::fabs(shape.xStep) * shape.n, 1e-300);
    if (shape.bands) {
        // Makes a band from a scale. Its half-width is scale · spread at the middle and grows with
        // the square of the distance: half a width away d = 0.5, so 1 + 4 · 0.25 doubles it.
        const auto band = [f, middle, spread, width](double scale) {
            return [f, middle, spread, width, scale](double x) -> std::optional<BandValues> {
                const double d = (x - middle) / width;
                const double half = scale * spread * (1 + 4 * d * d);
                return BandValues{f(x), f(x) - half, f(x) + half};
            };
        };
        // With scales 1 and 3 the prediction band is three times as wide at every X, so it
        // encloses the confidence band as it would in a real fit.
        data.confidence = FigureBand{0.95, band(1)};
        data.prediction = FigureBand{0.95, band(3)};
    }
    if (shape.residuals) {
        FigureResiduals residuals;
        // A wave within ±spread that starts at 0 and takes both signs. These are not Y minus the
        // curve, which would be zero here, as the curve runs through every point.
        for (int k = 0; k < shape.n; ++k)
            residuals.values.push_back(spread * std::sin(1.7 * k));
        data.residuals = residuals;
    }
    return data;
}

// The layout keeps the legend's texts in its rows, apart from the others. The overlap test needs
// both in one list to compare a legend entry with a tick label or title.
std::vector<LaidText> AllTexts(const PublicationLayout& layout)
{
    std::vector<LaidText> texts = layout.texts;
    for (const LegendRow& row : layout.legendRows)
        texts.push_back(row.text);
    return texts;
}

// Compares the four edges itself to allow the slack on each side: a box reaching 0.4 units past
// the page still passes, one reaching 0.6 past it does not.
bool Within(const QRectF& inner, const QRectF& outer)
{
    constexpr double Slack = 0.5; // half a twentieth of a point: rounding of the ink boxes
    return inner.left() >= outer.left() - Slack && inner.top() >= outer.top() - Slack &&
           inner.right() <= outer.right() + Slack && inner.bottom() <= outer.bottom() + Slack;
}

// clang-format off
const Shape Shapes[] = {
    {"ten points",         10,   40, 13.3,  [](double x) { return -2.6 + 0.0774 * x; }, 0,    false, false, "第二列", "第一列"},
    {"with everything",    10,   40, 13.3,  [](double x) { return -2.6 + 0.0774 * x; }, 0.3,  true,  true,  "第二列", "第一列"},
    {"tiny values",        12,   1e-9, 2e-10, [](double x) { return 3e-7 * x + 1e-15; }, 2e-17, true, true, "time / s", "current / A"},
    {"huge values",        12,   1e9, 3e8,  [](double x) { return 4.2e3 * x; },       1e11, true,  true,  "distance / m", "energy / J"},
    {"negative",           15,   -80, 5,    [](double x) { return -1000 - 3 * x; },    20,   true,  false, "温度 T / °C", "电阻 R / Ω"},
    {"one point",          1,    3, 1,      [](double) { return 7.5; },                0,    false, false, "X", "Y"},
    {"one point, bands",   1,    3, 1,      [](double) { return 7.5; },                0.5,  true,  true,  "X", "Y"},
    {"thousand points",    1000, 0, 0.05,   [](double x) { return 3 + 2 * x + 0.8 * std::sin(7.3 * x); }, 0, true, true, "第二列", "第一列"},
    {"falling",            20,   0, 1,      [](double x) { return 100 * std::exp(-x / 5); }, 2, false, true, "t", "N(t)"},
    {"long titles",        10,   0, 1,      [](double x) { return x * x; },            0,    true,  true,  "一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四五六七八九十"},
    {"long Latin titles",  10,   0, 1,      [](double x) { return x * x; },            0,    false, true,  "Concentration of the solute in mmol per litre", "Absorbance at 540 nm (arbitrary units)"},
    {"no titles",          10,   0, 1,      [](double x) { return x; },                0,    false, false, "", ""},
};
// clang-format on

const QSizeF Pages[] = {{453.5, 283.5}, {226.8, 170.1}, {680.3, 425.2}}; // 160×100, 80×60, 240×150 mm

// Lays out each of the 12 shapes on each of the 3 pages, 36 layouts in all, and checks the boxes
// pair by pair. Rectangles that merely share an edge do not intersect for QRectF, so touching is
// allowed.
TEST(PublicationLayout, NothingOverlapsOnAnyShapeOrPage)
{
    for (const Shape& shape : Shapes)
        for (const QSizeF page : Pages) {
            SCOPED_TRACE(testing::Message()
                         << shape.name << " on " << page.width() << " × " << page.height() << " pt");
            const FigureData data = DataOf(shape);
            const PublicationLayout layout = LayOutPublication(data, FigureLook{}, page);
            // The page goes in as points, but the boxes come back in layout units, so they are
            // held against layout.page and not against the size passed in.
            const QRectF pageBox(QPointF(0, 0), layout.page);
            const std::vector<LaidText> texts = AllTexts(layout);
            // Without a text the loops below would check nothing and still pass.
            ASSERT_FALSE(texts.empty());
            for (std::size_t a = 0; a < texts.size(); ++a) {
                EXPECT_TRUE(Within(texts[a].box, pageBox)) << texts[a].text.toStdString();
                // Starting at a + 1 takes each pair once and never compares a text with itself.
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    EXPECT_FALSE(texts[a].box.intersects(texts[b].box))
                        << texts[a].text.toStdString() << " / " << texts[b].text.toStdString();
            }
            // No text of the axes inside a frame, none under the legend.
            for (const LaidText& text : layout.texts) {
                // Runs over layout.texts alone: the legend's rows may lie inside the frame when
                // the legend does.
                EXPECT_FALSE(text.box.intersects(layout.frame)) << text.text.toStdString();
                if (layout.residualFrame) {
                    EXPECT_FALSE(text.box.intersects(*layout.residualFrame)) << text.text.toStdString();
                }
                EXPECT_FALSE(text.box.intersects(layout.legend)) << text.text.toStdString();
            }
            if (!layout.legend.isEmpty()) {
                EXPECT_TRUE(Within(layout.legend, pageBox));
                for (const LegendRow& row : layout.legendRows)
                    EXPECT_TRUE(Within(row.text.box, layout.legend)) << row.text.text.toStdString();
                if (layout.legendInside) {
                    EXPECT_TRUE(Within(layout.legend, layout.frame));
                    // A marker counts as the square around its circle, so the legend must also
                    // stay clear of the square's corners.
                    const double r = layout.markerRadius;
                    for (const QPointF& p : layout.points)
                        EXPECT_FALSE(layout.legend.intersects(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)));
                } else {
                    EXPECT_FALSE(layout.legend.intersects(layout.frame));
                }
            }
        }
}

TEST(PublicationLayout, RoundTicksCoverThePointsAndTheirBars)
{
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        const FigureData data = DataOf(shape);
        const PublicationLayout layout = LayOutPublication(data, FigureLook{}, Pages[0]);
        for (const RoundAxis* axis : {&layout.x, &layout.y}) {
            EXPECT_TRUE(axis->mantissa == 1 || axis->mantissa == 2 || axis->mantissa == 5);
            EXPECT_GE(axis->ticks.size(), 2u);
            for (const double tick : axis->ticks)
                EXPECT_NEAR(tick / axis->step(), std::round(tick / axis->step()), 1e-6);
        }
        for (std::size_t i = 0; i < data.x.size(); ++i) {
            // No sigma column means bars of no length, so the same checks then apply to the bare
            // points.
            const double s = data.ySigma.empty() ? 0 : data.ySigma[i];
            EXPECT_LE(layout.x.low, data.x[i]);
            EXPECT_GE(layout.x.high, data.x[i]);
            EXPECT_LE(layout.y.low, data.y[i] - s);
            EXPECT_GE(layout.y.high, data.y[i] + s);
        }
        // Tight: one step less at either end would leave a point or a bar outside.
        double yLow = HUGE_VAL;
        double yHigh = -HUGE_VAL;
        for (std::size_t i = 0; i < data.y.size(); ++i) {
            const double s = data.ySigma.empty() ? 0 : data.ySigma[i];
            yLow = std::min(yLow, data.y[i] - s);
            yHigh = std::max(yHigh, data.y[i] + s);
        }
        // Bands may push the axis beyond the points, and a single value gets an axis widened
        // around it, so neither case can be asked to be tight.
        if (!data.confidence && data.x.size() > 1) {
            EXPECT_GT(layout.y.low + layout.y.step(), yLow);
            // With Y from 0 to 9 and a step of 2, say, the ticks end at 10, and 10 − 2 = 8 would
            // leave the 9 outside.
            EXPECT_LT(layout.y.high - layout.y.step(), yHigh);
        }
    }
}

TEST(PublicationLayout, PaintsEveryShapeWithoutFault)
{
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        Figure figure;
        figure.style = FigureStyle::Publication;
        figure.data = DataOf(shape);
        // 630 × 394 pixels at 100 dpi are about 160 × 100 mm, the first of the pages above.
        const QImage image = RenderFigureImage(figure, QSize(630, 394), 100);
        EXPECT_EQ(image.size(), QSize(630, 394));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }
}

} // namespace
} // namespace tabulix
