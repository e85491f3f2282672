// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli nlfit, nlcompare and models end to end: NIST's nonlinear reference problems
// through the typed formula, their certified values the independent expectation.

#include "cliprocess.h"
#include "support/nistnldata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

using tabulix::testing::CorrectDigits;
using tabulix::testing::LoadNistNonlinear;
using tabulix::testing::NistNonlinearNames;
using tabulix::testing::NistNonlinearProblem;

using tabulix::testing::CliRun;
using tabulix::testing::RunCli;

// The problem's observations as a CSV table with a header: y, then x (or x1, x2), the
// numbers as the file writes them; Nelson's response is log y.
QString WriteTable(const QTemporaryDir& folder, const NistNonlinearProblem& problem)
{
    const int predictors = static_cast<int>(problem.rows.front().size()) - 1;
    QStringList header{QStringLiteral("y")};
    for (int k = 1; k <= predictors; ++k)
        header << (predictors == 1 ? QStringLiteral("x") : QStringLiteral("x%1").arg(k));
    QStringList lines{header.join(u',')};
    for (std::size_t i = 0; i < problem.rows.size(); ++i) {
        QStringList fields = problem.rowTexts[i];
        if (problem.logResponse)
            fields[0] = QString::number(std::log(problem.rows[i][0]), 'g', 17);
        lines << fields.join(u',');
    }
    const QString path = folder.filePath(problem.name + QStringLiteral(".csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    return path;
}

QString StartOption(const NistNonlinearProblem& problem, const std::vector<double>& start)
{
    QStringList assignments;
    for (qsizetype j = 0; j < problem.parameters.size(); ++j)
        assignments << problem.parameters[j] + u'=' +
                           QString::number(start[static_cast<std::size_t>(j)], 'g', 17);
    return assignments.join(u',');
}

// Every problem of NIST's nonlinear suite from both of its starts, through `nlfit --formula`
// with the same settings throughout: every parameter to 6 significant digits and every
// standard deviation to 4. Lanczos1's certified residual sum of squares (1.4E-25) lies below
// what double precision reproduces, so its standard deviations, which scale with its square
// root, need only 2.
TEST(CliNonlinear, NistProblemsFromBothStartsThroughTheTypedFormula)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::printf("problem    start  parameter digits  SD digits\n");
    for (const QString& name : NistNonlinearNames()) {
        SCOPED_TRACE(name.toStdString());
        const NistNonlinearProblem problem = LoadNistNonlinear(name);
        ASSERT_FALSE(problem.rows.empty());
        ASSERT_EQ(problem.parameters.size(), static_cast<qsizetype>(problem.certified.size()));
        const QString table = WriteTable(folder, problem);
        const int predictors = static_cast<int>(problem.rows.front().size()) - 1;
        const QString xColumns = predictors == 1 ? QStringLiteral("2") : QStringLiteral("2,3");
        const double sdDigits = name == u"Lanczos1" ? 2 : 4;
        for (int s = 1; s <= 2; ++s) {
            SCOPED_TRACE(s);
            const CliRun output = RunCli(
                {QStringLiteral("nlfit"), table, QStringLiteral("--y"), QStringLiteral("1"),
                 QStringLiteral("--x"), xColumns, QStringLiteral("--formula"), problem.formula,
                 QStringLiteral("--start"), StartOption(problem, s == 1 ? problem.start1 : problem.start2),
                 QStringLiteral("--format"), QStringLiteral("json")});
            EXPECT_EQ(output.exit, 0) << output.err.toStdString();
            const QJsonObject record = QJsonDocument::fromJson(output.out.toUtf8()).object();
            EXPECT_TRUE(record[QStringLiteral("converged")].toBool());
            const QJsonArray parameters = record[QStringLiteral("parameters")].toArray();
            ASSERT_EQ(parameters.size(), problem.parameters.size());
            double valueDigits = 15, deviationDigits = 15;
            for (qsizetype j = 0; j < parameters.size(); ++j) {
                const QJsonObject parameter = parameters[j].toObject();
                EXPECT_EQ(parameter[QStringLiteral("name")].toString(), problem.parameters[j]);
                const auto k = static_cast<std::size_t>(j);
                valueDigits =
                    std::min(valueDigits, CorrectDigits(parameter[QStringLiteral("value")].toDouble(),
                                                        problem.certified[k]));
                deviationDigits =
                    std::min(deviationDigits, CorrectDigits(parameter[QStringLiteral("se")].toDouble(),
                                                            problem.certifiedSd[k]));
            }
            std::printf("%-10s %d      %5.1f             %5.1f\n", qPrintable(name), s, valueDigits,
                        deviationDigits);
            EXPECT_GE(valueDigits, 6);
            EXPECT_GE(deviationDigits, sdDigits);
        }
    }
}

} // namespace
