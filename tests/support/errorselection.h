// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"

#include <QString>

#include <vector>

namespace tabulix::testing {

// Settings whose error selection holds y and x (the measured and the standard values), as
// the main window's error-analysis button leaves them.
inline SharedSettings ErrorSelection(const std::vector<double>& y, const std::vector<double>& x)
{
    SharedSettings settings;
    settings.Selection.PointCount = static_cast<int>(y.size());
    for (std::size_t i = 0; i < y.size(); ++i) {
        settings.Selection.YValues[i + 1] = y[i];
        settings.Selection.XValues[i + 1] = x[i];
    }
    settings.Selection.YName = QStringLiteral("测量值");
    settings.Selection.XName = QStringLiteral("标准值");
    return settings;
}

} // namespace tabulix::testing
