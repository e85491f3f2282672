// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/datafixture.h"
#include "workspace/datamatrix.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/spreadsheetgrid.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace tabulix::testing {

// The grid of the main window as the program starts: names in row 1, labels in column A,
// values from B2 (row D05 and D08 have a tenth value), rows 12…15 holding only a label.
inline void FillStartupSample(SpreadsheetGrid& grid)
{
    const char16_t* header[] = {u"序号",   u"第一列", u"第二列", u"第三列", u"第四列", u"第五列",
                                u"第六列", u"第七列", u"第八列", u"第九列", u"第十列"};
    for (int column = 1; column <= 11; ++column)
        grid.setCell(1, column, QString::fromUtf16(header[column - 1]));
    const std::initializer_list<double> rows[] = {
        {0.2, 41.988, 0.56, 0.05, 4.32, 8.2, 12, 56, -5},
        {1.4, 52.993, -2.98, 9.85, 0.74, 10.4, 24, 34.12, -2},
        {2.4, 65.787, 4.12, 20.12, 0.35, 13.6, 35, 11.35, 12},
        {3.3, 78.729, -5.97, 30.17, 0.23, 14.8, 12, 91, 24},
        {4.4, 81.983, 6.73, 39.56, 0.19, 17.6, 15, 27, 57, 55},
        {4.9, 96.971, -7.14, 49.69, 0.165, 18.8, 35, 23, 79.1},
        {6.6, 105.783, 7.61, 60.57, 0.134, 21.2, 24, 16, 12},
        {7.7, 138.724, -8.46, 70.93, 0.123, 24.6, 12.4, 17, 15, 76},
        {8.8, 146.359, 8.94, 79.88, 0.117, 30.2, 15.6, 12, 27},
        {9.9, 164.329, -9.42, 91.27, 0.098, 35.8, 8.9, 9.34, 36},
    };
    int row = 2;
    for (const auto& values : rows) {
        grid.setCell(row, 1, QStringLiteral("D%1").arg(row - 1, 2, 10, QLatin1Char('0')));
        int column = 2;
        for (double value : values)
            grid.setCell(row, column++, value);
        ++row;
    }
    for (int label = 12; label <= 15; ++label)
        grid.setCell(label, 1, QStringLiteral("D%1").arg(label));
}

// The DataMatrix after the main window has read its start-up sample.
inline std::unique_ptr<DataMatrix> StartupSampleData()
{
    MemoryGrid grid;
    FillStartupSample(grid);
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadDataFromGrid(grid, *data, nullptr, true, true);
    return data;
}

// Columns 1 and 2 of the start-up sample, with their names.
inline std::unique_ptr<DataMatrix> StartUpColumns()
{
    return MakeDataMatrix({{0.2, 41.988},
                           {1.4, 52.993},
                           {2.4, 65.787},
                           {3.3, 78.729},
                           {4.4, 81.983},
                           {4.9, 96.971},
                           {6.6, 105.783},
                           {7.7, 138.724},
                           {8.8, 146.359},
                           {9.9, 164.329}},
                          {QStringLiteral("第一列"), QStringLiteral("第二列")});
}

} // namespace tabulix::testing
