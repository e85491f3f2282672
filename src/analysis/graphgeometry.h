// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/axisscale.h"
#include "core/curves.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

// Where the fit graph puts things, in the picture's own units (the vertical coordinate grows
// downwards). The frame covers 1/1.4 of the picture each way, starting 10 % from the left
// and ending 18 % above the bottom.
struct GraphGeometry {
    double kY = 0;     // units per Y value
    double kX = 0;     // units per X value
    double y0 = 0;     // the horizontal axis, bottom of the frame
    double yTop = 0;   // top of the frame
    double x0 = 0;     // left of the frame
    double xRight = 0; // right of the frame
    double u = 0;      // tick unit
    double r = 0;      // radius of a data point
};

// nullopt when a quantity cannot be computed (a zero span, a failed axis): then there is
// nothing sensible to paint.
std::optional<GraphGeometry> MakeGraphGeometry(double height, double width, const AxisScale& y,
                                               const AxisScale& x);

// The positions of a value on each axis.
double YPosition(const GraphGeometry& geometry, const AxisScale& y, double value);
double XPosition(const GraphGeometry& geometry, const AxisScale& x, double value);

enum class AxisDirection { Vertical, Horizontal };

// Every how many divisions a tick carries a label (1 for a division count not offered by
// the lists).
int LabelStep(int divisions, AxisDirection direction);

// One tick: its position along the axis (x for the horizontal axis, y for the vertical one),
// whether it is a long labelled tick, and the label.
struct Tick {
    double position = 0;
    bool labelled = false;
    QString label;
};

// Ticks 0…divisions (a tick whose position overflows is left out). A label shows RoundedNumberText with 8
// digits of the division's value, which is first taken through its 15-digit text.
std::vector<Tick> HorizontalTicks(const GraphGeometry& geometry, const AxisScale& x);
std::vector<Tick> VerticalTicks(const GraphGeometry& geometry, const AxisScale& y);

// A data point is drawn when it lies up to a quarter of each axis beyond the frame:
// strictly inside vertically, ends included horizontally.
bool PointDrawn(const AxisScale& y, const AxisScale& x, double yValue, double xValue);

// The x increment of the curve: a ten-thousandth of the X axis, 1E-14 for an empty axis.
double CurveStep(const AxisScale& x);

// The values of the curve the picture draws as small circles: x runs from X start by
// CurveStep (accumulated by addition; by the next double where the step no longer moves x)
// while x ≤ X end; every value of the function at x (index, linear term, A…D as in the
// parameter boxes) with Y start ≤ v ≤ Y end is kept, several per x for the two branches of
// the square-root functions.
struct CurvePoint {
    double x = 0;
    double y = 0;
    int branch = 1; // which of the function's values at x: 2 for the second square-root branch
};
std::vector<CurvePoint> CurvePoints(int index, LinearTerm linearTerm, double A, double B, double C, double D,
                                    const AxisScale& y, const AxisScale& x);

// The axis titles as printed: "（ 横 轴 ）" for 横轴 (empty when the title has no
// character above a blank), and "︵ title ︶" for the vertical title (empty when the
// title is not greater than a blank), which the picture prints one character per line.
QString HorizontalAxisTitle(const QString& title);
QString VerticalAxisTitle(const QString& title);

// A text and the point where the picture prints it.
struct PlacedText {
    QString text;
    double x = 0;
    double y = 0;
};

// The graph title (TextBT without surrounding blanks), centred by its display width.
PlacedText PlaceGraphTitle(const QString& title, double height, double width);
// The horizontal axis title below the frame; empty text when there is none.
PlacedText PlaceHorizontalAxisTitle(const QString& title, double height, double width);
// The vertical axis title left of the frame, one character per line; narrow characters
// ("!"…"z") stand 45 units further right. Empty when there is no title.
std::vector<PlacedText> PlaceVerticalAxisTitle(const QString& title, double height, double width);
// The correlation line under the picture.
PlacedText PlaceCorrelationLine(const QString& line, double height, double width);

} // namespace tabulix
