// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The R fixture under tests/data/r/ (written by its make_expected.R): each dataset's table as
// CSV, Y first, and the figures R gives for its linear model, "key value…" a line.

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tabulix::testing {

// Reads one R dataset and the figures expected of its linear model into a single struct.
// LoadRFixture takes the table from the .csv, whose first line gives the column names, and the
// figures from the .expected, where a line's first word is its key. A file that cannot be opened
// leaves its part empty and raises no error, so a test has to check for rows itself.
struct RFixture {
    QString name;
    QStringList columns;
    std::vector<std::vector<double>> rows; // Y, then the predictors
    QHash<QString, std::vector<double>> figures;

    // An absent key gives 0.0, the same as a stored zero, and a key with several values gives its
    // first; read figures directly to tell these cases apart.
    double figure(const QString& key) const
    {
        const auto found = figures.constFind(key);
        return found == figures.constEnd() || found->empty() ? 0.0 : found->front();
    }
};

inline QString RFixturePath(const QString& name, const QString& extension)
{
    return QStringLiteral(TABULIX_TEST_DATA "/r/") + name + extension;
}

inline RFixture LoadRFixture(const QString& name)
{
    RFixture fixture{name, {}, {}, {}};
    QFile table(RFixturePath(name, QStringLiteral(".csv")));
    if (table.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            // Trimming takes off the carriage return of a CRLF file, which would otherwise stay in
            // the last column's name.
            const QStringList fields = lines.at(k).trimmed().split(u',');
            if (k == 0) {
                fixture.columns = fields;
                continue;
            }
            std::vector<double> row;
            for (const QString& field : fields)
                row.push_back(field.toDouble());
            fixture.rows.push_back(row);
        }
    }
    QFile expected(RFixturePath(name, QStringLiteral(".expected")));
    if (expected.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#'))
                continue;
            QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() < 2)
                continue;
            const QString key = fields.takeFirst();
            std::vector<double> values;
            for (const QString& field : fields)
                values.push_back(field.toDouble());
            // A repeated key replaces the earlier values, so the last line wins.
            fixture.figures.insert(key, values);
        }
    }
    return fixture;
}

inline const QStringList& RFixtureNames()
{
    static const QStringList names{QStringLiteral("cars"), QStringLiteral("women"), QStringLiteral("trees"),
                                   QStringLiteral("mtcars")};
    return names;
}

} // namespace tabulix::testing
