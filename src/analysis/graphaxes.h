// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/axisscale.h"
#include "analysis/graphcontrols.h"
#include "core/usermessage.h"

#include <QString>

#include <optional>

namespace tabulix {

// The controls of the graph window that the axis step of a drawing reads.
struct GraphAxisControls {
    QString multiple = AxisMultipleItems().at(DefaultAxisMultipleIndex);   // ComboBS
    QString yDivisions = AxisDivisionItems().at(DefaultAxisDivisionIndex); // ComboYG
    QString xDivisions = AxisDivisionItems().at(DefaultAxisDivisionIndex); // ComboXG
    QString yLow, yHigh, xLow, xHigh;                                      // TextYo, TextY9, TextXo, TextX9
    bool customY = false;                                                  // CheckYo
    bool customX = false;                                                  // CheckXo
    bool dataMode = true;
    // The extremes of the points (GraphPoints).
    double yMin = 0, yMax = 0, xMin = 0, xMax = 0;
};

struct GraphAxes {
    AxisScale y;
    AxisScale x;
    // Either axis failed: the window shows message (AxisScalingFailedMessage()) and draws on.
    bool failed() const { return y.width == OverflowSentinel || x.width == OverflowSentinel; }
    std::optional<UserMessage> message;
};

// Automatic axes from the data in data mode unless the axis is set to custom ends;
// otherwise the ends typed in the boxes (the lower one first).
GraphAxes ComputeGraphAxes(const GraphAxisControls& controls);

// The axis boxes and TextShow after the axes were computed.
struct AxisValueTexts {
    QString yLow, yHigh, xLow, xHigh; // RoundedNumberText with 10 digits
    QString yLowTip, xLowTip;         // NumberText of the starts
    QString show;                     // "竖格高：2 ；  横格宽：0.5"
};
AxisValueTexts ShowAxisValues(const GraphAxes& axes);

} // namespace tabulix
