// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/axisscale.h"
#include "analysis/graphaxes.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// Checks axis scaling against figures worked out beforehand, first through the two scaling
// functions and then through ComputeGraphAxes, which takes its input as numbers and control texts.
// A table of cases drives AxisFromData or AxisFromEnds by a flag in each row, and separate tests
// cover exact results and overflow. The graph tests rely on default control values wherever they
// set none, such as eight divisions on the x axis.
struct AxisCase {
    const char* what;
    bool fromData;
    // The two ends may come in either order; multiple only reaches AxisFromData, so rows of typed
    // ends hold 0 there.
    double a, b, multiple;
    int divisions;
    // Differs from divisions where the request is out of range: 2 becomes 4 and 100 becomes 40.
    int expectedDivisions;
    double start, end, width;
};

// Figures worked out by hand from the scaling rules.
const AxisCase kAxisCases[] = {
    // 11 / 8 = 1.375 → "1E+000" → 1, raised to 2; the middle 5 is a multiple of 1.
    {"data 0…10, 1.1, 8", true, 0, 10, 1.1, 8, 8, -3, 13, 2},
    // A multiple below 0.1 means 1.1.
    {"data 0…10, multiple 0.05", true, 0, 10, 0.05, 8, 8, -3, 13, 2},
    // Above 5 means 5: 50 / 8 = 6.25 → 6, raised to 7; start 5 − 4·7.
    {"data 0…10, multiple 9", true, 10, 0, 9, 8, 8, -23, 33, 7},
    // Middle −5.75 is snapped down (floor) to −6: −6 − 4·2 = −14.
    {"negative data", true, -9.5, -2, 1.1, 8, 8, -14, 2, 2},
    // Equal data: high + 1, middle 3.5, 1.1 / 8 = 0.1375 → 0.1, raised to 0.2.
    {"constant data", true, 3, 3, 1.1, 8, 8, 2.7, 4.3, 0.2},
    // 7.24 / 10 = 0.724 → "7.2E-001", unit 0.01, raised to 0.73.
    {"ends 0, 7.24, 10", false, 0, 7.24, 0, 10, 10, 0, 7.3, 0.73},
    {"ends 0, 10, 8", false, 0, 10, 0, 8, 8, 0, 10, 1.25},
    {"ends swapped", false, 10, 0, 0, 8, 8, 0, 10, 1.25},
    // Equal ends: the upper becomes 6; 1 / 8 = 0.125 exactly.
    {"equal ends", false, 5, 5, 0, 8, 8, 5, 6, 0.125},
    // More than three decimals: 9.87655 / 8 → "1.23E+000" → 1.24; low snapped to 0.12.
    {"low end 0.12345", false, 0.12345, 10, 0, 8, 8, 0.12, 10.04, 1.24},
    // Three decimals stay: 9.877 / 8 = 1.234625 → 1.23 → 1.24.
    {"low end 0.123", false, 0.123, 10, 0, 8, 8, 0.123, 10.043, 1.24},
    // 16 divisions keep four digits: 0.0771604375 → 0.07716, raised to 0.07717.
    {"sixteen divisions", false, 0, 1.234567, 0, 16, 16, 0, 1.23472, 0.07717},
    {"divisions below 4", false, 0, 10, 0, 2, 4, 0, 10, 2.5},
    {"divisions above 40", false, 0, 10, 0, 100, 40, 0, 10, 0.25},
};

TEST(AxisScaling, ScalesTheCasesWorkedOutByHand)
{
    for (const AxisCase& c : kAxisCases) {
        SCOPED_TRACE(c.what);
        const AxisScale axis = c.fromData ? AxisFromData(c.a, c.b, c.multiple, c.divisions)
                                          : AxisFromEnds(c.a, c.b, c.divisions);
        EXPECT_TRUE(axis.ok);
        EXPECT_EQ(axis.divisions, c.expectedDivisions);
        // A tolerance is needed because steps such as 0.73 or 0.07717 have no exact binary form.
        EXPECT_NEAR(axis.start, c.start, 1E-12);
        EXPECT_NEAR(axis.end, c.end, 1E-12);
        EXPECT_NEAR(axis.width, c.width, 1E-12);
        EXPECT_DOUBLE_EQ(axis.span, axis.end - axis.start);
    }
}

// Whole numbers this small are exact in a double, so equality without tolerance catches drift that
// the table's test lets through: 5 − 4·2 is −3 and 5 + 4·2 is 13.
TEST(AxisScaling, AutomaticAxisHitsRoundNumbersExactly)
{
    const AxisScale axis = AxisFromData(0, 10, 1.1, 8);
    EXPECT_EQ(axis.start, -3.0);
    EXPECT_EQ(axis.end, 13.0);
    EXPECT_EQ(axis.width, 2.0);
}

TEST(AxisScaling, OverflowFailsWithTheSentinelWidth)
{
    struct FailCase {
        const char* what;
        bool fromData;
        double a, b, multiple;
    };
    // The largest double is about 1.8E308, so a distance of 2E308 becomes infinite; in the last
    // case the distance 1E308 still fits and only its product with 5 overflows.
    const FailCase cases[] = {
        {"ends whose distance overflows", false, -1E308, 1E308, 0},
        {"data whose distance overflows", true, -1E308, 1E308, 1.1},
        {"data span times the multiple overflows", true, 0, 1E308, 5},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisScale axis = c.fromData ? AxisFromData(c.a, c.b, c.multiple, 8) : AxisFromEnds(c.a, c.b, 8);
        EXPECT_FALSE(axis.ok);
        EXPECT_EQ(axis.width, OverflowSentinel);
        EXPECT_EQ(axis.start, std::min(c.a, c.b));
        EXPECT_EQ(axis.end, std::max(c.a, c.b));
        // In the first two cases end − start would be infinite, so span cannot be that difference
        // here, unlike on a successful axis.
        EXPECT_TRUE(std::isfinite(axis.span));
    }
}

TEST(GraphAxes, DataModeScalesFromTheDataUnlessAnAxisIsCustom)
{
    GraphAxisControls controls;
    controls.yMin = 0;
    controls.yMax = 10;
    controls.xMin = 0;
    controls.xMax = 10;
    // The low end is typed above the high end and with a leading blank, for the custom case
    // further down; the automatic y axis must ignore both texts.
    controls.yLow = QStringLiteral(" 7.24");
    controls.yHigh = QStringLiteral("0");
    controls.xLow = QStringLiteral("0");
    controls.xHigh = QStringLiteral("10");
    controls.yDivisions = QStringLiteral("10格");

    GraphAxes automatic = ComputeGraphAxes(controls);
    EXPECT_FALSE(automatic.failed());
    EXPECT_EQ(automatic.x.start, -3.0);
    EXPECT_EQ(automatic.x.end, 13.0);
    // 11 / 10 = 1.1 → 1, raised to 2; ten divisions around the middle 5.
    EXPECT_EQ(automatic.y.divisions, 10);
    EXPECT_EQ(automatic.y.start, -5.0);
    EXPECT_EQ(automatic.y.end, 15.0);

    controls.customY = true; // the typed ends are swapped back into order
    const GraphAxes custom = ComputeGraphAxes(controls);
    EXPECT_NEAR(custom.y.start, 0, 1E-12);
    EXPECT_NEAR(custom.y.end, 7.3, 1E-12);
    // customY switches only the y axis; the typed x ends 0 and 10 would have given a start of 0.
    EXPECT_EQ(custom.x.start, -3.0);

    const AxisValueTexts texts = ShowAxisValues(automatic);
    EXPECT_EQ(texts.xLow, QStringLiteral("-3"));
    EXPECT_EQ(texts.xHigh, QStringLiteral("13"));
    EXPECT_EQ(texts.show, QStringLiteral("竖格高：2 ；  横格宽：2"));
}

// With dataMode off the typed ends count though neither custom flag is set. 100 / 8 = 12.5 and 20
// / 8 = 2.5 need no rounding, so the ends stay as typed.
TEST(GraphAxes, FunctionViewerUsesTheTypedEnds)
{
    GraphAxisControls controls;
    controls.dataMode = false;
    controls.multiple = QStringLiteral("1.0倍");
    controls.yLow = QStringLiteral(" 0");
    controls.yHigh = QStringLiteral(" 100");
    controls.xLow = QStringLiteral(" -10");
    controls.xHigh = QStringLiteral(" 10");
    const GraphAxes axes = ComputeGraphAxes(controls);
    EXPECT_EQ(axes.y.start, 0.0);
    EXPECT_EQ(axes.y.end, 100.0);
    EXPECT_EQ(axes.y.width, 12.5);
    EXPECT_EQ(axes.x.start, -10.0);
    EXPECT_EQ(axes.x.end, 10.0);
    EXPECT_EQ(axes.x.width, 2.5);
}

TEST(GraphAxes, AFailedAxisIsReported)
{
    GraphAxisControls controls;
    controls.yMin = -1E308;
    controls.yMax = 1E308;
    const GraphAxes axes = ComputeGraphAxes(controls);
    EXPECT_TRUE(axes.failed());
    EXPECT_EQ(axes.y.width, OverflowSentinel);
    // One failed axis is enough for failed() and the message; x keeps its default range and must
    // not take over the sentinel.
    EXPECT_FALSE(axes.x.width == OverflowSentinel);
    // Stops the test when there is no message, since the lines below dereference it.
    ASSERT_TRUE(axes.message.has_value());
    EXPECT_EQ(axes.message->text, QStringLiteral("在计算坐标轴的起点值及分格时，有些数值超出计算范围了！"));
    EXPECT_EQ(axes.message->title, QStringLiteral("出错了。。。！"));
}

} // namespace
} // namespace tabulix
