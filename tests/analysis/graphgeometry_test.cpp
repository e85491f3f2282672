// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphgeometry.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Derives span and width from the two ends, so the fields agree with each other. The flag ok is
// set even for an empty span, which lets a test hand over an axis that has no extent.
AxisScale Axis(double start, double end, int divisions)
{
    AxisScale axis;
    axis.ok = true;
    axis.divisions = divisions;
    axis.start = start;
    axis.end = end;
    axis.span = end - start;
    axis.width = axis.span / divisions;
    return axis;
}

// The frame takes 1 / 1.4 of each side: 14000 / 1.4 = 10000 wide, from 1400 to 11400. The origin
// lies at the lower left, so larger Y values have smaller positions and yTop is y0 minus the frame
// height. X = 24 is halfway between 10 and 38 and lands 5000 to the right of x0.
TEST(GraphGeometry, FrameCoversOneOverOnePointFourOfThePicture)
{
    const AxisScale y = Axis(-3, 11, 8);
    const AxisScale x = Axis(10, 38, 8);
    const auto g = MakeGraphGeometry(9000, 14000, y, x);
    ASSERT_TRUE(g.has_value());
    EXPECT_DOUBLE_EQ(g->kY, 9000.0 / 14 / 1.4);
    EXPECT_DOUBLE_EQ(g->kX, 14000.0 / 28 / 1.4);
    EXPECT_DOUBLE_EQ(g->y0, 7380);
    EXPECT_DOUBLE_EQ(g->x0, 1400);
    EXPECT_NEAR(g->yTop, 7380 - 9000 / 1.4, 1E-9);
    EXPECT_NEAR(g->xRight, 1400 + 10000, 1E-9);
    EXPECT_DOUBLE_EQ(g->u, 100);
    EXPECT_DOUBLE_EQ(g->r, 30);

    EXPECT_DOUBLE_EQ(YPosition(*g, y, -3), g->y0);
    EXPECT_NEAR(YPosition(*g, y, 11), g->yTop, 1E-9);
    EXPECT_DOUBLE_EQ(XPosition(*g, x, 10), g->x0);
    EXPECT_NEAR(XPosition(*g, x, 24), 1400 + 5000, 1E-9);
}

// The Y axis has span 0, by which its scale would have to be divided. Its ok flag is true, so it
// is the span that leads to the empty result.
TEST(GraphGeometry, EmptyAxisHasNoGeometry)
{
    EXPECT_FALSE(MakeGraphGeometry(9000, 14000, Axis(0, 0, 8), Axis(0, 1, 8)).has_value());
}

// Ten divisions give eleven ticks, because both ends have one. Each division of the Y axis is 1
// wide, so tick k lies k · kY above y0.
TEST(GraphGeometry, TenDivisionsLabelEverySecondVerticalAndEveryFifthHorizontalTick)
{
    const AxisScale y = Axis(0, 10, 10);
    const AxisScale x = Axis(0, 1, 10);
    const auto g = MakeGraphGeometry(9000, 14000, y, x);
    ASSERT_TRUE(g.has_value());

    const std::vector<Tick> vertical = VerticalTicks(*g, y);
    ASSERT_EQ(vertical.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vertical[k].labelled, k % 2 == 0);
        EXPECT_NEAR(vertical[k].position, g->y0 - k * g->kY, 1E-9);
    }
    EXPECT_EQ(vertical[4].label, QStringLiteral("4"));

    const std::vector<Tick> horizontal = HorizontalTicks(*g, x);
    ASSERT_EQ(horizontal.size(), 11u);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(horizontal[k].labelled, k == 0 || k == 5 || k == 10) << k;
    // 0.1 added ten times is 0.9999999999999999, which its 15-digit text makes 1.
    EXPECT_EQ(horizontal[5].label, QStringLiteral("0.5"));
    EXPECT_EQ(horizontal[10].label, QStringLiteral("1"));
}

// The three arrays run in parallel. The directions differ at 10 divisions, where the vertical axis
// labels every 2nd tick and the horizontal one every 5th.
TEST(GraphGeometry, LabelStepsOfEveryListedDivisionCount)
{
    const int counts[] = {4, 8, 10, 16, 20, 40};
    const int vertical[] = {1, 2, 2, 4, 5, 10};
    const int horizontal[] = {1, 2, 5, 4, 5, 10};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(counts[i]);
        EXPECT_EQ(LabelStep(counts[i], AxisDirection::Vertical), vertical[i]);
        EXPECT_EQ(LabelStep(counts[i], AxisDirection::Horizontal), horizontal[i]);
    }
}

// A quarter of the span 8 is 2, so Y must lie strictly between −2 and 10, while X may also equal
// −2 or 10. Swapping the Y and X arguments would therefore change the results at the limits.
TEST(GraphGeometry, PointsAQuarterAxisOutsideAreDrawnOnlyHorizontally)
{
    const AxisScale y = Axis(0, 8, 8); // quarter 2
    const AxisScale x = Axis(0, 8, 8);
    EXPECT_TRUE(PointDrawn(y, x, 4, 4));
    EXPECT_FALSE(PointDrawn(y, x, -2, 4)); // exactly Y start − qY
    EXPECT_FALSE(PointDrawn(y, x, 10, 4));
    EXPECT_TRUE(PointDrawn(y, x, -1.999, 4));
    EXPECT_TRUE(PointDrawn(y, x, 4, -2)); // exactly X start − qX
    EXPECT_TRUE(PointDrawn(y, x, 4, 10));
    EXPECT_FALSE(PointDrawn(y, x, 4, 10.001));
}

// A span of 50 gives 50 / 10000 = 0.005. An axis without extent gets a tiny positive step instead
// of 0, with which a walk along it could not advance.
TEST(GraphGeometry, CurveStepIsATenThousandthOfTheXAxis)
{
    EXPECT_DOUBLE_EQ(CurveStep(Axis(0, 50, 8)), 0.005);
    AxisScale empty = Axis(3, 3, 8);
    EXPECT_EQ(CurveStep(empty), 1E-14);
}

// Outer blanks are removed first, and a title with nothing left gives an empty string without
// brackets. The two-character 横轴 is spread with a blank between its characters, whereas "a b",
// three characters long, stays as it is.
TEST(GraphGeometry, AxisTitles)
{
    EXPECT_EQ(HorizontalAxisTitle(QStringLiteral("X")), QStringLiteral("（ X ）"));
    EXPECT_EQ(HorizontalAxisTitle(QStringLiteral(" 横轴 ")), QStringLiteral("（ 横 轴 ）"));
    EXPECT_EQ(HorizontalAxisTitle(QStringLiteral("a b")), QStringLiteral("（ a b ）"));
    EXPECT_EQ(HorizontalAxisTitle(QStringLiteral("   ")), QString());
    EXPECT_EQ(VerticalAxisTitle(QStringLiteral(" 第一列 ")), QStringLiteral("︵ 第一列 ︶"));
    EXPECT_EQ(VerticalAxisTitle(QStringLiteral(" ")), QString());

    // "︵ Y ︶" has 5 characters: y1 = 0.42·9000 − 600 = 3180, lines 240 apart; the blank
    // and "Y" are narrow and move 45 to the right of x = 0.064·14000 = 896.
    const std::vector<PlacedText> vertical = PlaceVerticalAxisTitle(QStringLiteral("Y"), 9000, 14000);
    ASSERT_EQ(vertical.size(), 5u);
    EXPECT_EQ(vertical[0].text, QStringLiteral("︵"));
    // Line i of the title lies at y1 + (i + 1) · 240, so the first is at 3180 + 240 = 3420 and the
    // fifth at 3180 + 5 · 240 = 4380.
    EXPECT_EQ(vertical[0].x, 896);
    EXPECT_EQ(vertical[0].y, 3420);
    EXPECT_EQ(vertical[2].text, QStringLiteral("Y"));
    EXPECT_EQ(vertical[2].x, 941);
    EXPECT_EQ(vertical[4].y, 4380);
    EXPECT_EQ(vertical[1].x, 896); // the blank lies below "!"

    const PlacedText title = PlaceGraphTitle(QStringLiteral(" 数值 "), 9000, 14000);
    EXPECT_EQ(title.text, QStringLiteral("数值"));
    EXPECT_DOUBLE_EQ(title.x, 0.46 * 14000 - 360);
    EXPECT_DOUBLE_EQ(title.y, 360);
}

} // namespace
} // namespace tabulix

namespace tabulix {
namespace {

TEST(GraphCurve, KeepsValuesWithinTheVerticalRangeEndsIncluded)
{
    // Y = X on 0…1 with the vertical axis 0…0.5: the walk reaches x = 0.5 only up to the
    // accumulated rounding of 0.0001 steps, so compare with the largest kept value.
    const AxisScale y = {true, 8, 0, 0.5, 0.5, 0.0625};
    const AxisScale x = {true, 8, 0, 1, 1, 0.125};
    const std::vector<CurvePoint> line = CurvePoints(1, LinearTerm::On, 0, 1, 0, 0, y, x);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front().x, 0);
    EXPECT_LE(line.back().y, 0.5);
    EXPECT_GT(line.back().y, 0.5 - 0.0001);
    // From 0 to 0.5 in steps of 0.0001 there are 5000 steps and 5001 points. The tolerance of one
    // allows for the rounding that adds up along the walk.
    EXPECT_NEAR(static_cast<double>(line.size()), 5001, 1);

    // A constant exactly at the upper end is drawn; just above it is not.
    EXPECT_NEAR(static_cast<double>(CurvePoints(0, LinearTerm::Off, 0.5, 0, 0, 0, y, x).size()), 10001, 1);
    EXPECT_TRUE(CurvePoints(0, LinearTerm::Off, 0.5000001, 0, 0, 0, y, x).empty());
}

TEST(GraphCurve, SquareRootDrawsBothBranches)
{
    // 1 ± 3·√x at x = 4 gives 7 and −5: both inside −10…10.
    const AxisScale y = {true, 8, -10, 10, 20, 2.5};
    const AxisScale x = {true, 8, 4, 4.0001, 0.0001, 0.0000125};
    const std::vector<CurvePoint> curve = CurvePoints(10, LinearTerm::Off, 1, 0, 3, 0, y, x);
    ASSERT_GE(curve.size(), 2u);
    EXPECT_EQ(curve[0].y, 7);
    EXPECT_EQ(curve[1].y, -5);
    // The picture joins each branch's circles on their own, not across branches.
    EXPECT_EQ(curve[0].branch, 1);
    EXPECT_EQ(curve[1].branch, 2);
}

TEST(GraphCurve, AWalkWhoseStepStopsMovingXEnds)
{
    // Custom X ends 2^50 − 100 and 2^50 + 900: a step of 0.1 moves x below 2^50 (spacing
    // 0.125), but not above it (spacing 0.25), where x + step rounds back to x. The walk still
    // reaches the end of the axis.
    const double start = 1125899906842624.0 - 100;
    const AxisScale y = {true, 8, 0, 1, 1, 0.125};
    const AxisScale x = AxisFromEnds(start, start + 1000, 8);
    ASSERT_EQ(x.start, start);
    ASSERT_EQ(x.end, start + 1000);
    const std::vector<CurvePoint> curve = CurvePoints(0, LinearTerm::Off, 0.5, 0, 0, 0, y, x);
    ASSERT_FALSE(curve.empty());
    EXPECT_LE(curve.size(), 10001u);
    EXPECT_GE(curve.back().x, start + 1000 - 0.25);
}

} // namespace
} // namespace tabulix
