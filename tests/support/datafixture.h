// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"

#include <QStringList>

#include <memory>
#include <vector>

// A data matrix holding rows of equal length, named "X01", "X02", … unless names are given.
// Allocated on the heap: the matrix is large for a test's stack.
inline std::unique_ptr<tabulix::DataMatrix> MakeDataMatrix(const std::vector<std::vector<double>>& rows,
                                                           const QStringList& names = {})
{
    using namespace tabulix;
    auto data = std::make_unique<DataMatrix>();
    data->RowCount = static_cast<int>(rows.size());
    const int q = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    data->ValidColumnCount = q;
    data->MaxColumnCount = q;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            data->V[i + 1][j + 1] = rows[i][j];
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        data->ColumnNames[static_cast<std::size_t>(j)] =
            j <= names.size() ? names.at(j - 1) : QStringLiteral("X%1").arg(j, 2, 10, QLatin1Char('0'));
    }
    return data;
}

// 1000 rows whose Y alternates in sign about ±1E+300 and whose X falls from 1E+300: every sum of
// squares overflows, so a fit on them fails and their axes lie at the end of the doubles.
inline std::vector<std::vector<double>> NearTheEndOfTheDoubles()
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= 1000; ++i)
        rows.push_back({(i % 2 ? 1 : -1) * 1E+300 * (1 + i * 1e-4), 1E+300 - i * 1E+296});
    return rows;
}
