// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli --stats, --format and --version. The figures are held against R 4.2.2: the
// fixture of tests/data/r/ (make_expected.R) and, for the five-point line (1, 2), (2, 4),
// (3, 5), (4, 4), (5, 5), summary(lm), confint at 90/95/99 % and AIC worked in R.

#include "cliprocess.h"
#include "core/referencefit.h"
#include "support/rfixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

using testing::RunCli;

::testing::AssertionResult Agrees(double value, double expected, double digits)
{
    // The threshold counts decimal digits in common, so a caller loosens the check by passing a
    // smaller number. Returning an AssertionResult lets EXPECT_TRUE print both values and the
    // digits they share when the check fails.
    const double shared = SharedDigits(value, expected, 0.0);
    if (shared >= digits)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " against " << expected << ": " << shared << " digits";
}

// Holds the five-point line as a data file for as long as the object lives. The CLI runs in
// another process and reads it by path, so a test must keep the object alive until its last run
// has ended.
class LineFile {
public:
    LineFile()
    {
        m_path = m_dir.filePath(QStringLiteral("line.txt"));
        // The QFile is local to the constructor, so its destructor flushes and closes the file
        // before the first child process can open the path.
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write("*ID , Y , X\r\nA , 2 , 1\r\nB , 4 , 2\r\nC , 5 , 3\r\nD , 4 , 4\r\nE , 5 , 5\r\n");
    }
    const QString& path() const { return m_path; }

private:
    // Removes the folder and the file in it on destruction.
    QTemporaryDir m_dir;
    QString m_path;
};

// The numbers of the table row of parameter name in a --stats block.
std::vector<double> TableRow(const QString& block, const QString& name)
{
    // Splits each line at runs of blanks and takes the first one that starts with the name. When
    // no line matches, the result is empty, so callers assert the size before they index into it.
    for (const QString& line : block.split(u'\n')) {
        const QStringList cells = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A row is the name and six numbers: value, SE, t, p and the two interval limits. The
        // count keeps out other lines that happen to begin with the same word, and the name is
        // dropped from the result, so index 0 is the value.
        if (cells.size() == 7 && cells.front() == name) {
            std::vector<double> row;
            for (qsizetype c = 1; c < cells.size(); ++c)
                row.push_back(cells.at(c).toDouble());
            return row;
        }
    }
    return {};
}

TEST(CliStatistics, FitPrintsTheRecordAfterTheUnchangedOutput)
{
    // The plain run is the yardstick: every --stats run below must begin with exactly its output,
    // whatever the level.
    const LineFile line;
    const testing::CliRun plain = RunCli({QStringLiteral("fit"), line.path()});
    ASSERT_EQ(plain.exit, 0);
    // clang-format off
    const struct { const char* level; double aLow, aHigh, bLow, bHigh; } levels[] = {
        {"90", -0.0076505886373343657, 4.4076505886373347, -0.065631697337934281, 1.265631697337934},
        {"95", -0.78539926101890734,   5.1853992610189081, -0.30013174529127296,  1.5001317452912728},
        {"99", -3.2792586156145389,    7.6792586156145397, -1.0520586324832357,   2.2520586324832359},
    };
    // clang-format on
    for (const auto& level : levels) {
        SCOPED_TRACE(level.level);
        // The level may follow --stats, and FILE after a bare --stats stays FILE.
        const testing::CliRun stats =
            level.level == std::string("95")
                ? RunCli({QStringLiteral("fit"), QStringLiteral("--stats"), line.path()})
                : RunCli({QStringLiteral("fit"), line.path(), QStringLiteral("--stats"),
                          QString::fromLatin1(level.level)});
        ASSERT_EQ(stats.exit, 0) << stats.err.toStdString();
        // This must hold before the next line, which cuts the record off by the length of the
        // plain output and would otherwise start at an arbitrary place.
        ASSERT_TRUE(stats.out.startsWith(plain.out));
        const QString block = stats.out.mid(plain.out.size());
        // Only %1 is a placeholder; the percent sign after it is literal, so level 90 gives "90%".
        EXPECT_TRUE(block.contains(QStringLiteral("置信水平 %1%").arg(QString::fromLatin1(level.level))));
        const std::vector<double> a = TableRow(block, QStringLiteral("A"));
        const std::vector<double> b = TableRow(block, QStringLiteral("B"));
        // Fatal, because the checks below index up to 5 and TableRow may return nothing.
        ASSERT_EQ(a.size(), 6U);
        ASSERT_EQ(b.size(), 6U);
        // value, SE, t, p, interval: summary(lm) and confint of R, shown to 15 digits.
        EXPECT_TRUE(Agrees(a[0], 2.2000000000000006, 14));
        // By hand: the fit is 2.2 + 0.6x and the residual sum of squares is 2.4, so the variance
        // on 3 degrees of freedom is 0.8. The SE of A is sqrt(0.8 · (1/5 + 9/10)) = 0.938, and
        // that of B is sqrt(0.8 / 10) = 0.283.
        EXPECT_TRUE(Agrees(a[1], 0.93808315196468539, 14));
        EXPECT_TRUE(Agrees(a[2], 2.3452078799117166, 14));
        EXPECT_TRUE(Agrees(a[3], 0.10074345608541986, 12));
        EXPECT_TRUE(Agrees(b[1], 0.28284271247461895, 14));
        EXPECT_TRUE(Agrees(b[3], 0.12402706265755457, 12));
        // The limits are value ± quantile · SE. At 95 % with 3 degrees of freedom the quantile is
        // 3.182, so A runs from 2.2 − 3.182 · 0.938 = −0.785 to 5.185.
        EXPECT_TRUE(Agrees(a[4], level.aLow, 13));
        EXPECT_TRUE(Agrees(a[5], level.aHigh, 13));
        EXPECT_TRUE(Agrees(b[4], level.bLow, 13));
        EXPECT_TRUE(Agrees(b[5], level.bHigh, 13));
        // AIC does not depend on the level, so the same text is expected in every round. It counts
        // three parameters, the error variance among them: 5 · ln(2π · 2.4 / 5) + 5 + 2 · 3 =
        // 16.5195.
        EXPECT_TRUE(block.contains(QStringLiteral("AIC = 16.5195394566457")));
    }
    // A level that is not offered ends the command with status 2 and an empty standard output, so
    // a script cannot take a partial result for a fit.
    const testing::CliRun refused =
        RunCli({QStringLiteral("fit"), line.path(), QStringLiteral("--stats=80")});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_TRUE(refused.out.isEmpty());
}

TEST(CliStatistics, RankAppendsTheAiccBlockAfterTheReport)
{
    const QString sample = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt");
    // Both runs get the same fixed date, so the comparison of their reports does not depend on the
    // day the test runs.
    const QString date = QStringLiteral("--date=2024-03-05");
    const testing::CliRun plain = RunCli({QStringLiteral("rank"), sample, date});
    const testing::CliRun stats = RunCli({QStringLiteral("rank"), sample, date, QStringLiteral("--stats")});
    ASSERT_EQ(stats.exit, 0);
    ASSERT_TRUE(stats.out.startsWith(plain.out));
    // The heading has to say that this ranking is the program's own addition and no part of the
    // function-by-function report.
    EXPECT_TRUE(
        stats.out.mid(plain.out.size())
            .startsWith(QStringLiteral("\n【本程序附加的统计排序，不属于函数逐项分析报告】按 AICc 排序")));
    EXPECT_EQ(stats.err, plain.err);
}

QJsonObject JsonOf(const testing::CliRun& run)
{
    // Standard output must be one JSON document and nothing else, since text around it is a parse
    // error. The checks are non-fatal because an ASSERT cannot be used in a function that returns
    // a value; on failure the caller gets an empty object.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

TEST(CliStatistics, TheJsonRecordOfMultiAgreesWithR)
{
    for (const QString& name : testing::RFixtureNames()) {
        SCOPED_TRACE(name.toStdString());
        const testing::RFixture r = testing::LoadRFixture(name);
        const testing::CliRun run =
            RunCli({QStringLiteral("multi"), testing::RFixturePath(name, QStringLiteral(".csv")),
                    QStringLiteral("--format"), QStringLiteral("json")});
        ASSERT_EQ(run.exit, 0) << run.err.toStdString();
        const QJsonObject s = JsonOf(run).value(QStringLiteral("statistics")).toObject();
        const QJsonArray parameters = s.value(QStringLiteral("parameters")).toArray();
        // Here "p" is the number of parameters in the fixture, while "c0.p" below is the p-value
        // of the first one.
        ASSERT_EQ(parameters.size(), static_cast<qsizetype>(r.figure(QStringLiteral("p"))));
        for (qsizetype j = 0; j < parameters.size(); ++j) {
            SCOPED_TRACE(j);
            const QJsonObject c = parameters.at(j).toObject();
            // For j = 0 the key is "c0.", which gives the fixture's names "c0.value", "c0.se" and
            // so on.
            const QString key = QStringLiteral("c%1.").arg(j);
            EXPECT_TRUE(Agrees(c.value(QStringLiteral("value")).toDouble(),
                               r.figure(key + QStringLiteral("value")), 10));
            EXPECT_TRUE(
                Agrees(c.value(QStringLiteral("se")).toDouble(), r.figure(key + QStringLiteral("se")), 10));
            EXPECT_TRUE(
                Agrees(c.value(QStringLiteral("t")).toDouble(), r.figure(key + QStringLiteral("t")), 10));
            const double p = c.value(QStringLiteral("p")).toDouble();
            const double rp = r.figure(key + QStringLiteral("p"));
            // A p-value close to zero may share few leading digits with R's although the
            // difference means nothing, so a tiny absolute difference is enough: 3E-15 against
            // 5E-15 passes. Larger ones need 6 digits.
            EXPECT_TRUE(std::fabs(p - rp) < 1E-12 || Agrees(p, rp, 6));
            const QJsonArray ci95 =
                c.value(QStringLiteral("ci")).toObject().value(QStringLiteral("95")).toArray();
            ASSERT_EQ(ci95.size(), 2);
            EXPECT_TRUE(Agrees(ci95.at(0).toDouble(), r.figure(key + QStringLiteral("ci95.low")), 10));
            EXPECT_TRUE(Agrees(ci95.at(1).toDouble(), r.figure(key + QStringLiteral("ci95.high")), 10));
        }
        // The JSON record and the fixture use the same names for these figures, so one list serves
        // both lookups.
        for (const char* figure : {"residualSd", "rSquared", "adjustedRSquared", "f", "aic", "aicc", "bic"})
            EXPECT_TRUE(
                Agrees(s.value(QLatin1String(figure)).toDouble(), r.figure(QLatin1String(figure)), 10))
                << figure;
    }
}

TEST(CliStatistics, VersionNamesTheProgram)
{
    const testing::CliRun run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exit, 0);
    // Two or three numeric parts are accepted, so "1.4" and "1.4.2" both pass.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^tabulix-cli \\d+\\.\\d+(\\.\\d+)?\n$")).match(run.out).hasMatch())
        << run.out.toStdString();
}

} // namespace
} // namespace tabulix
