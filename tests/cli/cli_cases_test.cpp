// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end cases of tabulix-cli: the built program runs on each case and its whole standard
// output, standard error and exit code are compared with the expected files. A case is a
// folder tests/data/cli/<case>/ (folders without an `args` file, such as inputs/, are not
// cases); add a folder to add a case:
//
//   args             the arguments, one per line (LF or CR LF; an empty line is an empty argument)
//   stdin            optional: bytes fed to standard input (else it is empty)
//   expected_stdout  optional: the whole standard output (absent: must be empty)
//   expected_stderr  optional: the whole standard error (absent: must be empty)
//   expected_exit    optional: the exit code as a number (absent: 0)
//   tmp_before/      optional: files copied into @TMP@ before the run
//   expected_files/  optional: each file in it must equal the file of that name in @TMP@ after
//                    the run, byte for byte (e.g. what `save` wrote)
//
// In args and in every expected file, @DATA@ stands for the tests/data folder, @CASE@ for the
// case folder and @TMP@ for a fresh empty temporary folder (no trailing slash). The program
// runs with LC_ALL=C.UTF-8 and without LANGUAGE, which gives Chinese; each case runs a second
// time with --lang zh in front of its arguments and must print the same.

#include "support/clienvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString DataFolder = QStringLiteral(TABULIX_TEST_DATA);
const QString CasesFolder = DataFolder + QStringLiteral("/cli");

std::vector<std::string> FindCases()
{
    std::vector<std::string> cases;
    const QDir root(CasesFolder);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(root.filePath(name + QStringLiteral("/args"))))
            cases.push_back(name.toStdString());
    return cases;
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

struct Placeholders {
    QString caseFolder;
    QString tmpFolder;

    QByteArray apply(QByteArray bytes) const
    {
        bytes.replace("@DATA@", DataFolder.toUtf8());
        bytes.replace("@CASE@", caseFolder.toUtf8());
        bytes.replace("@TMP@", tmpFolder.toUtf8());
        return bytes;
    }
};

QStringList ArgumentLines(const QByteArray& bytes)
{
    QStringList arguments = QString::fromUtf8(bytes).split(u'\n');
    if (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();
    for (QString& argument : arguments)
        if (argument.endsWith(u'\r'))
            argument.chop(1);
    return arguments;
}

bool CopyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

std::string Text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

class CliCase : public ::testing::TestWithParam<std::string> {};

// One run of a case in a fresh temporary folder, compared with its expected files. leading
// comes before the case's own arguments.
void RunCase(const QString& caseFolder, const QStringList& leading)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Placeholders placeholders{caseFolder, tmp.path()};
    const auto expected = [&](const char* name) -> std::optional<QByteArray> {
        if (const std::optional<QByteArray> bytes = ReadBytes(caseFolder + u'/' + QLatin1String(name)))
            return placeholders.apply(*bytes);
        return std::nullopt;
    };

    const std::optional<QByteArray> args = ReadBytes(caseFolder + QStringLiteral("/args"));
    ASSERT_TRUE(args);
    if (QDir(caseFolder + QStringLiteral("/tmp_before")).exists()) {
        ASSERT_TRUE(CopyFolder(caseFolder + QStringLiteral("/tmp_before"), tmp.path()));
    }

    QProcess process;
    process.setProgram(QStringLiteral(TABULIX_CLI));
    process.setArguments(leading + ArgumentLines(placeholders.apply(*args)));
    process.setProcessEnvironment(tabulix::testing::CliTestEnvironment());
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
    process.write(ReadBytes(caseFolder + QStringLiteral("/stdin")).value_or(QByteArray()));
    process.closeWriteChannel();
    if (!process.waitForFinished(600000)) { // a guard against hangs; sanitizer builds are slow
        process.kill();
        process.waitForFinished();
        FAIL() << "tabulix-cli did not finish within 10 minutes";
    }
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "tabulix-cli crashed";

    EXPECT_EQ(Text(process.readAllStandardOutput()),
              Text(expected("expected_stdout").value_or(QByteArray())));
    EXPECT_EQ(Text(process.readAllStandardError()), Text(expected("expected_stderr").value_or(QByteArray())));
    EXPECT_EQ(process.exitCode(), expected("expected_exit").value_or("0").trimmed().toInt());

    const QDir expectedFiles(caseFolder + QStringLiteral("/expected_files"));
    for (const QString& name : expectedFiles.entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<QByteArray> written = ReadBytes(QDir(tmp.path()).filePath(name));
        ASSERT_TRUE(written) << "not written";
        EXPECT_EQ(Text(*written), Text(placeholders.apply(*ReadBytes(expectedFiles.filePath(name)))));
    }
}

TEST_P(CliCase, OutputErrorsAndExitCodeAreAsExpected)
{
    RunCase(CasesFolder + u'/' + QString::fromStdString(GetParam()), {});
}

// Chinese asked for by name prints what the C locale's default prints, byte for byte.
TEST_P(CliCase, LangZhPrintsTheSame)
{
    RunCase(CasesFolder + u'/' + QString::fromStdString(GetParam()),
            {QStringLiteral("--lang"), QStringLiteral("zh")});
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCase, ::testing::ValuesIn(FindCases()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CliCase);

} // namespace
