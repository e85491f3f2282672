// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/datafixture.h"

#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace tabulix::testing {

// R's Puromycin data (treated cells) with a σ column, as tests/data/r/make_nls_expected.R
// wrote it into puromycin.csv: the columns conc, rate and sigma.
inline std::unique_ptr<DataMatrix> PuromycinData()
{
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/r/puromycin.csv"));
    std::vector<std::vector<double>> rows;
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype k = 1; k < lines.size(); ++k) {
            std::vector<double> row;
            for (const QString& field : lines[k].split(u','))
                row.push_back(field.toDouble());
            rows.push_back(row);
        }
    }
    return MakeDataMatrix(rows, {QStringLiteral("conc"), QStringLiteral("rate"), QStringLiteral("sigma")});
}

} // namespace tabulix::testing
