// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"

#include <cmath>

namespace tabulix {

// 1000 points scattered about a line, as the main window hands them over.
inline SharedSettings ThousandPoints()
{
    SharedSettings settings;
    OneVariableSelection& selection = settings.Selection;
    selection.YColumn = 1;
    selection.XColumn = 2;
    selection.PointCount = 1000;
    for (int i = 1; i <= 1000; ++i) {
        At(selection.XValues, i) = 0.05 * i;
        At(selection.YValues, i) = 3 + 2 * 0.05 * i + 0.8 * std::sin(0.37 * i);
    }
    selection.YName = QStringLiteral("第一列");
    selection.XName = QStringLiteral("第二列");
    selection.AnalysisTitle = QStringLiteral("一元相关分析");
    return settings;
}

} // namespace tabulix
