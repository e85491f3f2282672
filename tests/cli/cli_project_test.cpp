// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli takes a project file wherever it takes a data file: a project holding the grid
// that loading a data file leaves gives every command the output of that data file, with the
// project's check boxes and error baseline in place of the command-line options.

#include "cliprocess.h"
#include "project/projectfile.h"
#include "workspace/datafile.h"
#include "workspace/memorygrid.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using Output = testing::CliRun;
using testing::RunCli;

const QString StartupSample = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt");

// The grid the main window shows after loading file, as a project with main's choices.
Project ProjectOfLoadedFile(const QString& file, const MainChoices& main)
{
    MemoryGrid grid;
    auto data = std::make_unique<DataMatrix>();
    SnapshotHistory history;
    EXPECT_EQ(
        LoadDataFile(file, grid, *data, history, main.labelsOnRead, main.separator, main.labelsOnSave).status,
        FlowStatus::Done);
    return {TakeGridContent(grid), main, {}};
}

class CliProjectTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(CliProjectTest, EveryCommandReadsAProjectAsTheDataFileItHolds)
{
    struct Case {
        const char* name;
        MainChoices main;
        QStringList dataOptions; // what the command line must say for the data file
    };
    MainChoices plain;
    MainChoices unlabelledSave;
    unlabelledSave.labelsOnSave = false;
    unlabelledSave.errorBaseline = QStringLiteral(" 10 ％");
    const Case cases[] = {
        {"the defaults", plain, {}},
        {"labels not stored, baseline 10",
         unlabelledSave,
         {QStringLiteral("--no-store-labels"), QStringLiteral("--baseline"), QStringLiteral("10")}},
    };
    const QList<QStringList> commands = {
        {QStringLiteral("read")},
        {QStringLiteral("fit"), QStringLiteral("--function"), QStringLiteral("5")},
        {QStringLiteral("stats")},
        {QStringLiteral("error"), QStringLiteral("--date"), QStringLiteral("2024-03-05")},
        {QStringLiteral("multi"), QStringLiteral("--date"), QStringLiteral("2024-03-05")},
        {QStringLiteral("combined")},
        {QStringLiteral("det"), QStringLiteral("--order"), QStringLiteral("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Named like a data file: a project is known by what it holds.
        const QString project =
            write(QStringLiteral("work.txt"), WriteProjectBytes(ProjectOfLoadedFile(StartupSample, c.main)));
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.join(u' ').toStdString());
            const Output fromData = RunCli(command + QStringList{StartupSample} + c.dataOptions);
            const Output fromProject = RunCli(command + QStringList{project});
            ASSERT_EQ(fromData.exit, 0) << fromData.err.toStdString();
            EXPECT_EQ(fromProject, fromData);
        }
    }
}

TEST_F(CliProjectTest, TheCommandLineGoesBeforeTheProjectsBaseline)
{
    MainChoices main;
    main.errorBaseline = QStringLiteral(" 10 ％");
    const QString project =
        write(QStringLiteral("work.tbx"), WriteProjectBytes(ProjectOfLoadedFile(StartupSample, main)));
    const QStringList fit{QStringLiteral("fit"), QStringLiteral("--baseline"), QStringLiteral("50")};
    EXPECT_EQ(RunCli(fit + QStringList{project}), RunCli(fit + QStringList{StartupSample}));
    EXPECT_NE(RunCli({QStringLiteral("fit"), project}), RunCli({QStringLiteral("fit"), StartupSample}));
}

TEST_F(CliProjectTest, AProjectThatCannotBeReadIsRefusedWithTheReason)
{
    // clang-format off
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"format":"tabulix-project","version":2,"grid":[]})", "较新版本"},
        {R"({"format":"tabulix-project","version":1,"grid":[["a",)", "损坏"},
        {R"({"format":"tabulix-project","version":1,"grid":[[{}]]})", "A1"},
    };
    // clang-format on
    for (const auto& [bytes, reason] : cases) {
        const QString project = write(QStringLiteral("bad.tbx"), bytes);
        const Output output = RunCli({QStringLiteral("read"), project});
        EXPECT_EQ(output.exit, 2);
        EXPECT_TRUE(output.out.isEmpty());
        EXPECT_TRUE(output.err.startsWith(QStringLiteral("tabulix-cli read: '") + project +
                                          QStringLiteral("' is a project file that cannot be read: ")))
            << output.err.toStdString();
        EXPECT_TRUE(output.err.contains(QString::fromUtf8(reason))) << output.err.toStdString();
    }
}

} // namespace
} // namespace tabulix
