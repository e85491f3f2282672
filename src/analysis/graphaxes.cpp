// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphaxes.h"

#include "analysis/fittexts.h"
#include "core/numbertext.h"
#include "core/rounding.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulix {
namespace {

// Turns the graph window's control texts into scaled axes and then into the texts that describe
// them. ComputeGraphAxes comes first and chooses, separately for X and Y, between the data's range
// and the ends typed by the user; ShowAxisValues formats its result.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphAxes)
};

// "10格" gives 10. A count that is not a 16-bit integer is clamped by the scaling anyway.
int DivisionCount(const QString& item)
{
    const double value = ParseNumber(item);
    const std::optional<short> count = ToInt16(value);
    if (count)
        return *count;
    // The substitute keeps the direction of the excess: "99999格" gives 40 and "-99999格" gives 4.
    return value < 0 ? 4 : 40;
}

std::pair<double, double> OrderedEnds(const QString& lowText, const QString& highText)
{
    double low = ParseNumber(lowText);
    double high = ParseNumber(highText);
    // The ends may be typed in either order: 8 and 2 become 2 and 8. Equal ends pass through
    // unchanged.
    if (low > high)
        std::swap(low, high);
    return {low, high};
}

AxisScale ComputeAxis(bool automatic, double dataMin, double dataMax, double multiple, int divisions,
                      const QString& lowText, const QString& highText)
{
    // The automatic scale ignores the typed ends, and the typed one ignores the data range and the
    // multiple.
    if (automatic)
        return AxisFromData(dataMin, dataMax, multiple, divisions);
    const auto [low, high] = OrderedEnds(lowText, highText);
    return AxisFromEnds(low, high, divisions);
}

} // namespace

GraphAxes ComputeGraphAxes(const GraphAxisControls& controls)
{
    const double multiple = ParseNumber(controls.multiple);
    GraphAxes axes;
    // Automatic scaling needs data mode and no custom range for this axis, so a custom Y can stand
    // beside an automatic X. Without data both axes use the typed ends.
    axes.y = ComputeAxis(controls.dataMode && !controls.customY, controls.yMin, controls.yMax, multiple,
                         DivisionCount(controls.yDivisions), controls.yLow, controls.yHigh);
    axes.x = ComputeAxis(controls.dataMode && !controls.customX, controls.xMin, controls.xMax, multiple,
                         DivisionCount(controls.xDivisions), controls.xLow, controls.xHigh);
    // One message serves both axes, and the axes are returned with it, so callers have to look at
    // failed() or message before drawing.
    if (axes.failed())
        axes.message = UserMessage{AxisFailedTitle(), AxisScalingFailedMessage()};
    return axes;
}

AxisValueTexts ShowAxisValues(const GraphAxes& axes)
{
    AxisValueTexts texts;
    texts.yLow = RoundedNumberText(axes.y.start, 10);
    texts.yHigh = RoundedNumberText(axes.y.end, 10);
    texts.xLow = RoundedNumberText(axes.x.start, 10);
    texts.xHigh = RoundedNumberText(axes.x.end, 10);
    // The boxes show ten-digit roundings; the tips give the two lower ends without that rounding.
    texts.yLowTip = NumberText(axes.y.start);
    texts.xLowTip = NumberText(axes.x.start);
    // The width of a Y division is measured vertically, which is why it appears as the height of a
    // grid cell.
    texts.show =
        Texts::tr("竖格高：%1 ；  横格宽：%2").arg(NumberText(axes.y.width), NumberText(axes.x.width));
    return texts;
}

} // namespace tabulix
