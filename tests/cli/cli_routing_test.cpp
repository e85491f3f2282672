// SPDX-License-Identifier: GPL-3.0-or-later
// The routing of tabulix-cli's reads, end to end: every free-form text that the raw-text
// reader reads as a person would reads the same by default as with --as-text, byte for byte,
// and the tables the importer exists for still go to the importer.

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString DataFolder = QStringLiteral(TABULIX_TEST_DATA);

struct CliRun {
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

CliRun RunCli(const QStringList& arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(TABULIX_CLI));
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start();
    process.closeWriteChannel();
    if (!process.waitForFinished(600000))
        process.kill();
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

TEST(CliRouting, FreeFormTextsReadByDefaultExactlyAsWithAsText)
{
    // One file per separator of the list, one-line files, ragged rows, full-width digits in
    // UTF-8 and GBK, labels holding another separator, notes around the data.
    // clang-format off
    const struct { const char* file; const char* separator; } cases[] = {
        {"separator_dollar.txt", "$"},        {"separator_percent.txt", "%"},
        {"separator_hash.txt", "#"},          {"separator_ampersand.txt", "&"},
        {"separator_slash.txt", "/"},         {"separator_semicolon.txt", ";"},
        {"separator_at.txt", "@"},            {"separator_tab.txt", "TAB"},
        {"words_over_numbers_dollar.txt", "$"}, {"labels_with_commas_dollar.txt", "$"},
        {"one_line_of_words.txt", ","},       {"one_line_of_numbers.txt", ","},
        {"one_short_row.txt", ","},           {"one_long_row.txt", ","},
        {"fullwidth_digits_utf8.txt", ","},   {"fullwidth_digits_gbk.txt", ","},
        {"notes_around_data.txt", ","},       {"labels_with_blanks.txt", ","},
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const bool labels : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (labels ? "" : " --no-labels"));
            QStringList arguments{
                QStringLiteral("read"), QStringLiteral("--separator"), QLatin1String(c.separator),
                DataFolder + QStringLiteral("/cli/inputs/free_form/") + QLatin1String(c.file)};
            if (!labels)
                arguments.append(QStringLiteral("--no-labels"));
            const CliRun routed = RunCli(arguments);
            const CliRun asText = RunCli(arguments + QStringList{QStringLiteral("--as-text")});
            ASSERT_EQ(routed.exitCode, 0);
            EXPECT_FALSE(routed.out.isEmpty());
            EXPECT_EQ(routed.out.toStdString(), asText.out.toStdString());
            EXPECT_EQ(routed.err.toStdString(), asText.err.toStdString());
            EXPECT_EQ(routed.exitCode, asText.exitCode);
        }
    }
}

TEST(CliRouting, TheImportersFixturesStillGoToTheImporter)
{
    const QDir folder(DataFolder + QStringLiteral("/workspace/import"));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const CliRun run = RunCli({QStringLiteral("read"), folder.filePath(name)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(QStringLiteral("注意：文件按表格读入（")))
            << run.err.toStdString();
    }
}

} // namespace
