// SPDX-License-Identifier: GPL-3.0-or-later
// The machine-readable record of every analysis command (--format json and tsv): it parses,
// its figures are the very doubles the analysis computes (compared bit for bit with the same
// analysis run here), its texts are the text output, and the TSV holds the same values.

#include "analysis/combined.h"
#include "analysis/leadingminors.h"
#include "analysis/multivariate.h"
#include "cliprocess.h"
#include "regression/fitreview.h"
#include "support/datafixture.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace tabulix {
namespace {

using testing::CliRun;
using testing::RunCli;

// Compares the bit patterns, which is stricter than ==: 0.0 and -0.0 differ, a last-digit rounding
// shows, and a NaN equals itself if its bits agree.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Five points not on a line, three columns (Y, X, and Z for the multivariate and combined runs).
const std::vector<std::vector<double>> Rows{{2.0, 1.0, 0.5}, {4.1, 2.0, 0.7}, {4.9, 3.0, 2.0},
                                            {4.2, 4.0, 1.1}, {5.3, 5.0, 3.9}, {6.8, 6.0, 2.5}};

// Holds the input files of one test in a temporary folder. The constructor writes both files, so a
// const Files is ready for use; it must outlive each run that reads from it.
class Files {
public:
    Files()
    {
        // write truncates and append adds, so the heading line has to come first.
        write(QStringLiteral("data.txt"), "*ID , Y , X , Z\r\n");
        int label = 0;
        // Rows holds numbers of at most two significant digits, so the default number format
        // writes them in full and reading them gives back the same doubles. The bit-for-bit
        // comparisons rest on this; a value with many digits could be rounded here.
        for (const auto& row : Rows)
            append(QStringLiteral("data.txt"), QStringLiteral("R%1 , %2 , %3 , %4\r\n")
                                                   .arg(++label)
                                                   .arg(row[0])
                                                   .arg(row[1])
                                                   .arg(row[2])
                                                   .toLatin1());
        // The constant side stands first in each row: "5 1 2" is 5 = x1 + 2·x2.
        write(QStringLiteral("equations.txt"), "5 1 2\n4 3 -1\n");
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        // Opened without the Text flag, so the line ends reach the disk as given on every
        // platform.
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    void append(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        if (file.open(QIODevice::Append))
            file.write(bytes);
    }
    // Removes the folder and its files when the object goes.
    QTemporaryDir m_dir;
};

// Three runs of one command with the same arguments, differing only in the output format. record
// is the parsed JSON output, and an empty object if that did not parse.
struct Recorded {
    CliRun text;
    CliRun json;
    CliRun tsv;
    QJsonObject record;
};

// The keys and values of a record as the TSV writes them, for the comparison with the JSON.
void Leaves(const QString& path, const QJsonValue& value, QHash<QString, QJsonValue>& leaves)
{
    // The outermost level has an empty path, so its keys get no leading dot. {"fit":{"R":1}} gives
    // the key fit.R.
    const auto child = [&path](const QString& key) { return path.isEmpty() ? key : path + u'.' + key; };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            Leaves(child(it.key()), it.value(), leaves);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Elements go by their index from 0, as in coefficients.0.value. An empty array or object
        // adds no leaf, so the TSV may hold no line for it.
        for (qsizetype k = 0; k < array.size(); ++k)
            Leaves(child(QString::number(k)), array.at(k), leaves);
    } else {
        // A null is a leaf like a number or a text, so the TSV needs a line for it too.
        leaves.insert(path, value);
    }
}

// Undoes the TSV's escapes in one pass from left to right. Replacing one escape after another over
// the whole text would go wrong on an escaped backslash followed by n: it must give a backslash
// and an n, not a line end.
QString Unescaped(const QString& text)
{
    QString plain;
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text.at(k) != u'\\' || k + 1 == text.size()) {
            plain += text.at(k);
            continue;
        }
        // Steps over the escaped character, so that the second of two backslashes does not start
        // an escape of its own.
        const QChar next = text.at(++k);
        plain += next == u'n'   ? QChar(u'\n')
                 : next == u't' ? QChar(u'\t')
                 : next == u'r' ? QChar(u'\r')
                                : next;
    }
    return plain;
}

// Flattens the JSON record to dotted keys and looks up each TSV line among them.
void ExpectTsvHoldsTheJson(const QJsonObject& record, const QString& tsv)
{
    QHash<QString, QJsonValue> leaves;
    Leaves(QString(), record, leaves);
    // Drops the empty part after the last line end. The line of a null value survives, since it
    // still holds its key and the tab.
    QStringList lines = tsv.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("key\tvalue"));
    // The loop below walks only the TSV's lines; the equal count is what shows a leaf that the TSV
    // leaves out.
    EXPECT_EQ(lines.size(), leaves.size());
    for (const QString& line : lines) {
        // The first tab ends the key. It must not stand at position 0, which would be an empty
        // key.
        const qsizetype tab = line.indexOf(u'\t');
        ASSERT_GT(tab, 0) << line.toStdString();
        const QString key = line.left(tab);
        const QString value = line.mid(tab + 1);
        ASSERT_TRUE(leaves.contains(key)) << key.toStdString();
        const QJsonValue expected = leaves.value(key);
        if (expected.isDouble()) {
            // The decimal text must read back to the same double, so the TSV has to write enough
            // digits for a round trip.
            EXPECT_TRUE(SameBits(value.toDouble(), expected.toDouble())) << key.toStdString();
        } else if (expected.isString()) {
            EXPECT_EQ(Unescaped(value), expected.toString()) << key.toStdString();
        } else if (expected.isNull()) {
            EXPECT_TRUE(value.isEmpty()) << key.toStdString();
        }
    }
}

// Runs a command as text, JSON and TSV, checks what must hold for any record, and returns the runs
// for the caller's own checks. It uses EXPECT, so a caller goes on after a failure here, with an
// empty record if the JSON did not parse.
Recorded Record(const QString& command, QStringList arguments)
{
    Recorded recorded;
    arguments.prepend(command);
    recorded.text = RunCli(arguments);
    // The format is given as two arguments here and as one with an equals sign for the TSV, so
    // both spellings are run.
    recorded.json = RunCli(arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    recorded.tsv = RunCli(arguments + QStringList{QStringLiteral("--format=tsv")});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(recorded.json.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << command.toStdString();
    recorded.record = document.object();
    EXPECT_EQ(recorded.record.value(QStringLiteral("command")).toString(), command);
    // The exit code is compared, not required to be 0, so commands that are meant to fail can be
    // recorded as well.
    EXPECT_EQ(recorded.record.value(QStringLiteral("exitStatus")).toInt(), recorded.text.exit);
    EXPECT_EQ(recorded.json.exit, recorded.text.exit);
    EXPECT_EQ(recorded.json.err, recorded.text.err);
    // Finds a bare nan or inf where a JSON value starts, such as ": nan" or "[-inf". A text value
    // opens with a quotation mark, so one that merely begins with these letters does not match
    // there.
    static const QRegularExpression notANumber(QStringLiteral("[:\\[,]\\s*-?(nan|inf)"),
                                               QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(notANumber.match(recorded.json.out).hasMatch());
    ExpectTsvHoldsTheJson(recorded.record, recorded.tsv.out);
    return recorded;
}

// What tabulix-cli prints for a text: it ends with one line end.
QString Printed(const QString& text)
{
    return text.endsWith(u'\n') ? text : text + u'\n';
}

// Blank lines are dropped, so an index into the result counts only the lines with content.
QStringList Lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// The Y and X columns of Rows in the form the fit functions take, for repeating the command's
// analysis in this process.
struct Points {
    Vector Y = MakeVector(static_cast<int>(Rows.size()));
    Vector X = MakeVector(static_cast<int>(Rows.size()));
    Points()
    {
        // The vectors are filled from element 1: the first row gives Y[1] = 2.0 and X[1] = 1.0,
        // the last one Y[6] = 6.8 and X[6] = 6.0.
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            Y[i + 1] = Rows[i][0];
            X[i + 1] = Rows[i][1];
        }
    }
};

TEST(CliRecord, FitAndRankHoldTheFitsFiguresAndTheirRecords)
{
    const Files files;
    const Points points;
    const Recorded fit = Record(QStringLiteral("fit"), {files.path(QStringLiteral("data.txt")),
                                                        QStringLiteral("--function"), QStringLiteral("2")});
    // The request only points to the vectors, so points must outlive it, and n must equal the
    // number of rows.
    const CurveFitRequest request{.index = 2, .n = 6, .y = &points.Y, .x = &points.X};
    FitWorkings workings;
    // The workings filled here go on to ReviewCurveFit, so the review belongs to this very fit.
    const FitResult expected = FitCurveFunction(request, &workings);
    const FitStatistics statistics =
        ReviewCurveFit(request, expected, CheckDepth::Full, &workings).statistics;
    const QJsonObject figures = fit.record.value(QStringLiteral("fit")).toObject();
    const QJsonObject parameters = figures.value(QStringLiteral("parameters")).toObject();
    EXPECT_TRUE(SameBits(parameters.value(QStringLiteral("A")).toDouble(), expected.A));
    EXPECT_TRUE(SameBits(parameters.value(QStringLiteral("B")).toDouble(), expected.B));
    EXPECT_TRUE(SameBits(parameters.value(QStringLiteral("C")).toDouble(), expected.C));
    EXPECT_TRUE(SameBits(figures.value(QStringLiteral("R")).toDouble(), expected.R));
    EXPECT_TRUE(SameBits(figures.value(QStringLiteral("S")).toDouble(), expected.S));
    EXPECT_TRUE(SameBits(figures.value(QStringLiteral("T")).toDouble(), expected.T));
    const QStringList lines = Lines(fit.text.out);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(
        QStringLiteral("C = ") +
            figures.value(QStringLiteral("parameterTexts")).toObject().value(QStringLiteral("C")).toString(),
        lines[2]);
    EXPECT_EQ(figures.value(QStringLiteral("correlationLine")).toString(), lines[4]);
    EXPECT_EQ(figures.value(QStringLiteral("figuresLine")).toString(), lines[5]);
    EXPECT_EQ(
        fit.record.value(QStringLiteral("function")).toObject().value(QStringLiteral("formula")).toString(),
        QStringLiteral("Y = A + B*X + C * X * X"));
    const QJsonArray recorded = fit.record.value(QStringLiteral("statistics"))
                                    .toObject()
                                    .value(QStringLiteral("parameters"))
                                    .toArray();
    ASSERT_EQ(recorded.size(), 3);
    for (qsizetype j = 0; j < 3; ++j) {
        // The record lists the parameters in the order of the statistics. Six points for three
        // parameters leave three degrees of freedom, so the standard error and p can be formed and
        // the optionals may be dereferenced.
        const ParameterStatistics& p = statistics.parameters[static_cast<std::size_t>(j)];
        EXPECT_TRUE(
            SameBits(recorded.at(j).toObject().value(QStringLiteral("se")).toDouble(), *p.standardError));
        EXPECT_TRUE(SameBits(recorded.at(j).toObject().value(QStringLiteral("p")).toDouble(), *p.p));
    }
    EXPECT_TRUE(SameBits(
        fit.record.value(QStringLiteral("statistics")).toObject().value(QStringLiteral("aicc")).toDouble(),
        *statistics.aicc));

    const Recorded rank = Record(QStringLiteral("rank"), {files.path(QStringLiteral("data.txt")),
                                                          QStringLiteral("--date=2024-03-05")});
    EXPECT_EQ(Printed(rank.record.value(QStringLiteral("report")).toString()), rank.text.out);
    const QJsonArray functions = rank.record.value(QStringLiteral("functions")).toArray();
    ASSERT_EQ(functions.size(), 28);
    for (qsizetype k = 0; k < functions.size(); ++k) {
        const QJsonObject function = functions.at(k).toObject();
        const int index = function.value(QStringLiteral("index")).toInt();
        // The functions come in the order of their index, which starts at 1.
        EXPECT_EQ(index, k + 1);
        // Each function is fitted again on the same points, so its R must agree to the last bit.
        const CurveFitRequest ranked{.index = index, .n = 6, .y = &points.Y, .x = &points.X};
        EXPECT_TRUE(SameBits(function.value(QStringLiteral("R")).toDouble(), FitCurveFunction(ranked).R))
            << index;
    }
    EXPECT_EQ(rank.record.value(QStringLiteral("byR")).toArray().size(), 28);
}

TEST(CliRecord, MultiAndCombinedHoldTheRunsFigures)
{
    const Files files;
    // Same rows and column names as data.txt, so both sides start from the same table.
    const auto data = MakeDataMatrix(Rows, {QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("Z")});

    const Recorded multi = Record(QStringLiteral("multi"), {files.path(QStringLiteral("data.txt")),
                                                            QStringLiteral("--date=2024-03-05")});
    // The date and the choices must match the command line above, where all but the date is left
    // at its default.
    const MultivariateRun run = RunMultivariate(PrepareMultivariate(*data), DefaultMultivariateChoices(),
                                                BaselineSetting{}, QDate(2024, 3, 5));
    EXPECT_EQ(Printed(multi.record.value(QStringLiteral("report")).toString()), multi.text.out);
    EXPECT_TRUE(SameBits(multi.record.value(QStringLiteral("R")).toDouble(), run.R));
    const QJsonArray coefficients = multi.record.value(QStringLiteral("coefficients")).toArray();
    ASSERT_EQ(coefficients.size(), 3);
    for (qsizetype k = 0; k < 3; ++k)
        EXPECT_TRUE(SameBits(coefficients.at(k).toObject().value(QStringLiteral("value")).toDouble(),
                             run.coefficients[static_cast<std::size_t>(k)]));
    EXPECT_TRUE(SameBits(multi.record.value(QStringLiteral("statistics"))
                             .toObject()
                             .value(QStringLiteral("residualSd"))
                             .toDouble(),
                         *run.statistics->residualSd));

    const Recorded combined =
        Record(QStringLiteral("combined"),
               {files.path(QStringLiteral("data.txt")), QStringLiteral("--w"), QStringLiteral("off")});
    // The choices have to describe the same run as the command: group 3 cleared here answers "--w
    // off" there.
    CombinedChoices choices = DefaultCombinedChoices(3);
    SetCombinedGroup(choices, 3, CheckBox::Cleared);
    const CombinedRun expected = RunCombined(*data, choices, 0.15);
    // Stops before the figures of a run that did not succeed are compared.
    ASSERT_TRUE(expected.ok);
    const QJsonObject values = combined.record.value(QStringLiteral("coefficients")).toObject();
    EXPECT_TRUE(SameBits(values.value(QStringLiteral("B")).toDouble(), expected.coefficients[1]));
    EXPECT_TRUE(SameBits(combined.record.value(QStringLiteral("S")).toDouble(), expected.S));
    EXPECT_TRUE(
        Lines(combined.text.out)
            .contains(QStringLiteral("R = ") + combined.record.value(QStringLiteral("rText")).toString()));
}

TEST(CliRecord, TheOtherCommandsHoldTheirTextsAndValues)
{
    const Files files;
    const QString data = files.path(QStringLiteral("data.txt"));

    const Recorded stats = Record(QStringLiteral("stats"), {data});
    // Rebuilds the text table from the record, with tabs between cells and a line end after each
    // row, so a cell missing or out of place shows.
    QStringList grid;
    for (const QJsonValue& row : stats.record.value(QStringLiteral("grid")).toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        grid << cells.join(u'\t');
    }
    EXPECT_EQ(grid.join(u'\n') + u'\n', stats.text.out);

    const Recorded error = Record(QStringLiteral("error"), {data, QStringLiteral("--date=2024-03-05")});
    EXPECT_EQ(Printed(error.record.value(QStringLiteral("report")).toString()), error.text.out);

    const Recorded det =
        Record(QStringLiteral("det"), {data, QStringLiteral("--order"), QStringLiteral("3")});
    // The order 3 takes the first three rows and columns: 2·(2·2 − 0.7·3) − 1·(4.1·2 − 0.7·4.9) +
    // 0.5·(4.1·3 − 2·4.9) = 3.8 − 4.77 + 1.25 = 0.28, up to rounding.
    const auto matrix = MakeDataMatrix(Rows);
    EXPECT_TRUE(
        SameBits(det.record.value(QStringLiteral("value")).toDouble(), *LeadingMinorDeterminant(*matrix, 3)));
    EXPECT_EQ(det.record.value(QStringLiteral("text")).toString() + u'\n', det.text.out);

    // 5 = x1 + 2·x2, 4 = 3·x1 − x2: x1 = 13/7, x2 = 11/7.
    const Recorded solve = Record(QStringLiteral("solve"), {files.path(QStringLiteral("equations.txt"))});
    const QJsonArray solution = solve.record.value(QStringLiteral("solution")).toArray();
    ASSERT_EQ(solution.size(), 2);
    // These values are worked out by hand, not by the same code, so the last bits may differ and a
    // small tolerance is allowed.
    EXPECT_NEAR(solution.at(0).toDouble(), 13.0 / 7.0, 1e-14);
    EXPECT_NEAR(solution.at(1).toDouble(), 11.0 / 7.0, 1e-14);
    EXPECT_EQ(Printed(solve.record.value(QStringLiteral("text")).toString()), solve.text.out);

    const Recorded calc = Record(QStringLiteral("calc"), {QStringLiteral("sin"), QStringLiteral("30")});
    // The argument is in degrees, and the result must be exactly 0.5.
    EXPECT_EQ(calc.record.value(QStringLiteral("value")).toDouble(), 0.5);
    EXPECT_EQ(calc.record.value(QStringLiteral("text")).toString() + u'\n', calc.text.out);

    // A failure is recorded too: its message, the exit status, and null where there is no value.
    const Recorded failed = Record(QStringLiteral("calc"), {QStringLiteral("sinh"), QStringLiteral("710")});
    EXPECT_EQ(failed.record.value(QStringLiteral("exitStatus")).toInt(), 1);
    // isNull is false for a key that is absent, so the record has to hold value and set it to
    // null.
    EXPECT_TRUE(failed.record.value(QStringLiteral("value")).isNull());
}

// The figures a record lists as not formed, by their keys.
QStringList Unformed(const QJsonObject& statistics)
{
    QStringList keys;
    for (const QJsonValue& unformed : statistics.value(QStringLiteral("unformed")).toArray()) {
        keys << unformed.toObject().value(QStringLiteral("figure")).toString();
        // Each figure listed as not formed must also say why.
        EXPECT_FALSE(unformed.toObject().value(QStringLiteral("reason")).toString().isEmpty());
    }
    return keys;
}

// Each case writes a small table on which some figures have no value, then checks that the record
// lists just those as not formed while others stay.
TEST(CliRecord, BadInputRecordsWhichFiguresCannotBeFormed)
{
    // clang-format off
    const struct {
        // In "n = p", three points for three parameters leave no degrees of freedom, so there is
        // no residual deviation to form, though R squared stays. In "constant X", X has no spread
        // to determine a slope.
        const char* name;
        QStringList arguments; // after the file
        QByteArray rows;       // "Y , X" lines
        QStringList missing;   // figures listed as not formed, and null
        // In "1E+300 values" the squares reach about 1E+600, past the largest double of about
        // 1.8E+308, so the sum of squares is lost. The deviation, its root, is again near 1E+300
        // and must still be given.
        QStringList present;   // figures that stay
    } cases[] = {
        {"n = p",          {QStringLiteral("--function"), QStringLiteral("2")}, "3 , 1\r\n5 , 2\r\n9 , 3\r\n",
         {QStringLiteral("se"), QStringLiteral("residualSd"), QStringLiteral("aicc"), QStringLiteral("f")}, {QStringLiteral("rSquared")}},
        {"constant X",     {}, "1 , 5\r\n2 , 5\r\n4 , 5\r\n3 , 5\r\n",
         {QStringLiteral("se"), QStringLiteral("t"), QStringLiteral("ci"), QStringLiteral("f")}, {QStringLiteral("residualSd"), QStringLiteral("aic")}},
        {"singular terms", {QStringLiteral("--function"), QStringLiteral("23")}, "1 , 20\r\n2 , 21\r\n4 , 22\r\n3 , 23\r\n",
         {QStringLiteral("se"), QStringLiteral("p")}, {QStringLiteral("rSquared")}},
        {"1E+300 values",  {}, "1E+300 , 1\r\n-1E+300 , 2\r\n2E+300 , 3\r\n5E+299 , 4\r\n-3E+300 , 5\r\n",
         {QStringLiteral("rss")}, {QStringLiteral("residualSd"), QStringLiteral("se"), QStringLiteral("rSquared")}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*ID , Y , X\r\n");
        int label = 0;
        // Splitting at the line feeds leaves a carriage return on each row and an empty part at
        // the end. Trimming removes the first and the test skips the second, so "3 , 1" becomes
        // "P1 , 3 , 1".
        for (const QByteArray& row : c.rows.split('\n'))
            if (!row.trimmed().isEmpty())
                file.write("P" + QByteArray::number(++label) + " , " + row.trimmed() + "\r\n");
        // Closing flushes the buffered rows to the disk before the program reads the file.
        file.close();
        const Recorded fit = Record(QStringLiteral("fit"), QStringList{path} + c.arguments);
        const QJsonObject statistics = fit.record.value(QStringLiteral("statistics")).toObject();
        // Without statistics the list of unformed figures would be empty, and the checks on the
        // figures that stay would pass for nothing.
        ASSERT_FALSE(statistics.isEmpty());
        const QStringList unformed = Unformed(statistics);
        for (const QString& key : c.missing) {
            EXPECT_TRUE(unformed.contains(key)) << key.toStdString();
            // Some figures, such as se and p, belong to the single parameters and need not have a
            // key at this level; the null is checked only where the key exists.
            if (statistics.contains(key)) {
                EXPECT_TRUE(statistics.value(key).isNull()) << key.toStdString();
            }
        }
        for (const QString& key : c.present)
            EXPECT_FALSE(unformed.contains(key)) << key.toStdString();
        // --stats shows a dash where a figure is missing and says why.
        const CliRun shown =
            RunCli(QStringList{QStringLiteral("fit"), path, QStringLiteral("--stats")} + c.arguments);
        // The phrase is Chinese for "cannot be formed".
        EXPECT_TRUE(shown.out.contains(QStringLiteral("无法形成"))) << shown.out.toStdString();
    }
}

} // namespace
} // namespace tabulix
