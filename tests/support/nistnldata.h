// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabulix::testing {

// One nonlinear-regression problem of the NIST Statistical Reference Datasets as shipped
// under tests/data/nistnl/: the model as the file writes it, the two starts, the certified
// values and standard deviations, and the observations (y, then the predictors, as texts and
// as numbers).
struct NistNonlinearProblem {
    QString name;
    QString formula;          // the right-hand side, without the error term "+ e"
    bool logResponse = false; // the model is of log[y] (Nelson)
    QStringList parameters;   // b1, b2, …
    std::vector<double> start1, start2;
    std::vector<double> certified, certifiedSd;
    double rss = 0.0;
    double residualSd = 0.0;
    int degreesOfFreedom = 0;
    std::vector<QStringList> rowTexts; // each: y, x or x1, x2
    std::vector<std::vector<double>> rows;
};

// The 27 problems, from lower to higher difficulty as NIST orders them.
inline const QStringList& NistNonlinearNames()
{
    static const QStringList names = {
        QStringLiteral("Misra1a"),  QStringLiteral("Chwirut2"), QStringLiteral("Chwirut1"),
        QStringLiteral("Lanczos3"), QStringLiteral("Gauss1"),   QStringLiteral("Gauss2"),
        QStringLiteral("DanWood"),  QStringLiteral("Misra1b"),  QStringLiteral("Kirby2"),
        QStringLiteral("Hahn1"),    QStringLiteral("Nelson"),   QStringLiteral("MGH17"),
        QStringLiteral("Lanczos1"), QStringLiteral("Lanczos2"), QStringLiteral("Gauss3"),
        QStringLiteral("Misra1c"),  QStringLiteral("Misra1d"),  QStringLiteral("Roszman1"),
        QStringLiteral("ENSO"),     QStringLiteral("MGH09"),    QStringLiteral("Thurber"),
        QStringLiteral("BoxBOD"),   QStringLiteral("Rat42"),    QStringLiteral("MGH10"),
        QStringLiteral("Eckerle4"), QStringLiteral("Rat43"),    QStringLiteral("Bennett5"),
    };
    return names;
}

inline NistNonlinearProblem LoadNistNonlinear(const QString& name)
{
    NistNonlinearProblem problem;
    problem.name = name;
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/nistnl/") + name + QStringLiteral(".dat"));
    if (!file.open(QIODevice::ReadOnly))
        return problem;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    static const QRegularExpression parameter(
        QStringLiteral("^\\s*(b\\d+)\\s*=\\s*(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s*$"));
    static const QRegularExpression figure(
        QStringLiteral("^(Residual Sum of Squares|Residual Standard Deviation|"
                       "Degrees of Freedom):\\s+(\\S+)"));
    static const QRegularExpression modelStart(QStringLiteral("^\\s*(y|log\\[y\\])\\s*="));
    static const QRegularExpression errorTerm(QStringLiteral("\\+\\s*e\\s*$"));
    QString model;
    bool inModel = false;
    int dataLine = -1;
    for (int k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k];
        if (const auto start = modelStart.match(line); start.hasMatch() && model.isEmpty()) {
            inModel = true;
            problem.logResponse = start.captured(1) != u"y";
            model = line.mid(start.capturedEnd());
        } else if (inModel) {
            model += u' ' + line.trimmed();
        }
        if (inModel && errorTerm.match(model).hasMatch()) {
            model.remove(errorTerm);
            inModel = false;
        }
        if (const auto match = parameter.match(line); match.hasMatch()) {
            problem.parameters.append(match.captured(1));
            problem.start1.push_back(match.captured(2).toDouble());
            problem.start2.push_back(match.captured(3).toDouble());
            problem.certified.push_back(match.captured(4).toDouble());
            problem.certifiedSd.push_back(match.captured(5).toDouble());
        }
        if (const auto match = figure.match(line); match.hasMatch()) {
            const double value = match.captured(2).toDouble();
            if (match.captured(1).startsWith(u"Residual Sum"))
                problem.rss = value;
            else if (match.captured(1).startsWith(u"Residual Standard"))
                problem.residualSd = value;
            else
                problem.degreesOfFreedom = static_cast<int>(value);
        }
        if (line.startsWith(u"Data:"))
            dataLine = k;
    }
    problem.formula = model.simplified();
    for (int k = dataLine + 1; k < lines.size(); ++k) {
        const QStringList fields =
            lines[k].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        std::vector<double> values;
        for (const QString& field : fields)
            values.push_back(field.toDouble());
        problem.rowTexts.push_back(fields);
        problem.rows.push_back(std::move(values));
    }
    return problem;
}

// Correct significant digits of an estimate: −log10(|estimate − certified| / |certified|), 15
// at most (the log relative error of NIST's tables).
inline double CorrectDigits(double estimate, double certified)
{
    if (estimate == certified)
        return 15.0;
    return std::min(15.0, -std::log10(std::fabs(estimate - certified) / std::fabs(certified)));
}

} // namespace tabulix::testing
