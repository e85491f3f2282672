// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabulix::testing {

// One linear-regression set of the NIST Statistical Reference Datasets as shipped under
// tests/data/nist/: its certified coefficients B0… with their standard deviations, the
// residual standard deviation, R² and the F statistic, and its observations (y, then the
// predictors).
struct NistSet {
    QString name;
    std::vector<double> certified;
    double residualSd = 0.0;
    double rSquared = 0.0;
    std::vector<std::vector<double>> rows; // each: y, x1, x2, …
    std::vector<double> certifiedSd;       // of B0…, beside certified
    double fStatistic = 0.0;
};

inline std::vector<double> Numbers(const QString& line)
{
    std::vector<double> values;
    for (const QString& field : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = field.toDouble(&ok);
        if (!ok)
            return {};
        values.push_back(value);
    }
    return values;
}

// The figure that follows label on line, if line starts with label and has one.
inline std::optional<double> FigureAfter(const QString& line, const QString& label)
{
    if (!line.startsWith(label))
        return std::nullopt;
    const std::vector<double> values = Numbers(line.mid(label.size()));
    return values.size() == 1 ? std::optional<double>(values[0]) : std::nullopt;
}

inline NistSet LoadNistSet(const QString& name)
{
    NistSet set{name, {}, 0.0, 0.0, {}, {}, 0.0};
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/nist/") + name + QStringLiteral(".dat"));
    if (!file.open(QIODevice::ReadOnly))
        return set;
    const QStringList lines =
        QString::fromLatin1(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    static const QRegularExpression parameter(QStringLiteral("^\\s*B\\d+\\s+(\\S+)\\s+(\\S+)"));
    static const QRegularExpression regression(
        QStringLiteral("^Regression\\s+\\d+\\s+\\S+\\s+\\S+\\s+(\\S+)"));
    bool inData = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (inData) {
            if (std::vector<double> values = Numbers(trimmed); !values.empty())
                set.rows.push_back(std::move(values));
        } else if (const auto match = parameter.match(line); match.hasMatch()) {
            set.certified.push_back(match.captured(1).toDouble());
            set.certifiedSd.push_back(match.captured(2).toDouble());
        } else if (const auto f = regression.match(trimmed); f.hasMatch()) {
            set.fStatistic = f.captured(1).toDouble();
        } else if (const auto sd = FigureAfter(trimmed, QStringLiteral("Standard Deviation"))) {
            set.residualSd = *sd; // the heading of the parameters' column has no figure
        } else if (const auto r2 = FigureAfter(trimmed, QStringLiteral("R-Squared"))) {
            set.rSquared = *r2;
        } else if (trimmed.startsWith(QStringLiteral("Data:")) && trimmed.contains(QStringLiteral(" y"))) {
            inData = true;
        }
    }
    return set;
}

// The set's model as Y and a term matrix: the predictors as they are when there are several,
// the powers x, x², … x^degree of the single predictor otherwise.
struct NistProblem {
    int n = 0;
    int m = 0;
    Vector Y;
    Matrix T;
};

inline NistProblem NistTerms(const NistSet& set)
{
    NistProblem problem;
    problem.n = static_cast<int>(set.rows.size());
    problem.m = static_cast<int>(set.certified.size()) - 1;
    problem.Y = MakeVector(problem.n);
    problem.T = Matrix(problem.n, problem.m);
    const bool polynomial = !set.rows.empty() && set.rows.front().size() == 2;
    for (int i = 1; i <= problem.n; ++i) {
        const std::vector<double>& row = At(set.rows, i - 1);
        At(problem.Y, i) = row[0];
        for (int j = 1; j <= problem.m; ++j) {
            double power = row[1];
            for (int p = 1; p < j; ++p)
                power *= row[1];
            problem.T(i, j) = polynomial ? power : At(row, j);
        }
    }
    return problem;
}

} // namespace tabulix::testing
