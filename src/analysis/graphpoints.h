// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"
#include "workspace/datamatrix.h"

#include <QString>

namespace tabulix {

// The points of the fit graph window, as it loads them from the one-variable selection.
struct GraphPoints {
    int n = 0;
    Vector Y = MakeVector(0); // 1…n, sorted by ascending X
    Vector X = MakeVector(0);
    QString YName = QStringLiteral("Y");
    QString XName = QStringLiteral("X");
    // Found in loading order, before the sort; all 0 without points.
    double YMin = 0;
    double YMax = 0;
    double XMin = 0;
    double XMax = 0;
};

// The main window's launch of the graph window ("一元 相关性分析"): the one-variable
// selection from data columns yColumn and xColumn of the first RowCount rows, or the row
// numbers 1, 2, 3 … as X (named "N") when xColumn is 0.
void PrepareGraphSelection(SharedSettings& settings, const DataMatrix& data, int yColumn, int xColumn);

// Copies the selection's points (crosswise when swap is set, as the check box "对调原始数据
// 顺序" asks), tracks the extremes while copying and sorts the points by X with KeySort, so
// that points of equal X keep the order that sort leaves them in. A PointCount beyond the
// selection's vectors is cut to what they hold.
GraphPoints LoadGraphPoints(const OneVariableSelection& selection, bool swap);

} // namespace tabulix
