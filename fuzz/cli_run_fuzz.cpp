// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli's commands run to the end on a fuzzed data file: read, save and plot into a
// scratch folder, the analyses with and without --accurate, with fuzzed check boxes and
// separator. Every command ends with exit 0, 1 or 2; the command line reads the file to the
// same matrix as the main window's load and read buttons do, and no number of the loaded grid
// is lost without a notice; a save that succeeds leaves a file, and so does a plot.

#include "fuzzcheck.h"

#include "cli/command.h"
#include "workspace/datafile.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/separatoritems.h"
#include "workspace/snapshothistory.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

struct Run {
    const char* command;
    bool accurate; // takes --accurate
};

constexpr Run Runs[] = {
    {"read", false}, {"save", false},    {"stats", false}, {"fit", true},  {"rank", true},
    {"multi", true}, {"combined", true}, {"error", false}, {"det", false}, {"plot", false},
};

// The read of the main window for the same file and boxes, and the grid its load left.
struct WindowRead {
    MemoryGrid loaded;
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
    ReadSummary summary;
};

void ReadAsTheWindowDoes(WindowRead& window, const QString& path, bool labelsFlag, bool storeLabels,
                         const QString& separatorItem)
{
    MemoryGrid grid;
    SnapshotHistory history;
    if (LoadDataFile(path, grid, *window.data, history, labelsFlag, separatorItem, storeLabels).status !=
        FlowStatus::Done)
        return;
    window.loaded = grid;
    window.summary = ReadDataFromGrid(grid, *window.data, nullptr, labelsFlag, storeLabels);
}

void CheckSameRead(const DataMatrix& cli, const DataMatrix& window, const QString& detail)
{
    Check(cli.RowCount == window.RowCount && cli.ValidColumnCount == window.ValidColumnCount &&
              cli.MaxColumnCount == window.MaxColumnCount,
          "the command line reads other counts than the window", detail);
    for (int i = 1; i <= cli.RowCount; ++i)
        for (int j = 1; j <= cli.RowValueCount[i]; ++j)
            Check(NumberText(cli.V[i][j]) == NumberText(window.V[i][j]),
                  "the command line reads another value than the window", detail);
}

} // namespace

// fontconfig keeps what it loads for the plot's fonts until the process ends; that is its
// cache, not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // the plot paints text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const Run& run = Runs[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Runs) - 1)];
    const bool labelsFlag = input.ConsumeBool();
    const bool storeLabels = input.ConsumeBool();
    const bool accurate = run.accurate && input.ConsumeBool();
    const bool csv = input.ConsumeBool();
    const QString separator = DataSeparatorItems().at(
        input.ConsumeIntegralInRange<int>(0, 3) == 0 ? input.ConsumeIntegralInRange<int>(0, 8) : 0);
    const std::string content = input.ConsumeRemainingBytesAsString();

    static QTemporaryDir folder;
    const QString path = folder.filePath(csv ? QStringLiteral("data.csv") : QStringLiteral("data.txt"));
    tabulix::fuzz::WriteBytes(path, QByteArray::fromStdString(content));
    const QString out = folder.filePath(run.command == std::string_view("plot") ? QStringLiteral("out.png")
                                                                                : QStringLiteral("out.txt"));
    QFile::remove(out);

    const cli::Command* command = cli::FindCommand(QLatin1String(run.command));
    Check(command != nullptr, "a command is missing", QLatin1String(run.command));
    QStringList operands{path};
    std::vector<std::pair<QString, QString>> options{
        {QStringLiteral("--separator"), separator}, {QStringLiteral("--date"), QStringLiteral("2024-01-01")}};
    if (!labelsFlag)
        options.emplace_back(QStringLiteral("--no-labels"), QString());
    if (!storeLabels)
        options.emplace_back(QStringLiteral("--no-store-labels"), QString());
    if (accurate)
        options.emplace_back(QStringLiteral("--accurate"), QString());
    if (run.command == std::string_view("save")) {
        operands.append(out);
        options.emplace_back(QStringLiteral("--force"), QString());
    }
    if (run.command == std::string_view("plot")) {
        options.emplace_back(QStringLiteral("-o"), out);
        options.emplace_back(QStringLiteral("--size"), QStringLiteral("200x150"));
    }
    cli::Context context(*command, operands, options);
    Check(context.applyCommonOptions(), "the common options are refused");

    DataMatrix* data = context.loadData();
    const QString detail = QString::fromStdString(content);
    if (data) {
        tabulix::fuzz::CheckDataMatrix(*data);
        WindowRead window;
        ReadAsTheWindowDoes(window, path, labelsFlag, storeLabels, separator);
        CheckSameRead(*data, *window.data, detail);
        tabulix::fuzz::CheckNoNumberLostSilently(window.loaded, labelsFlag, storeLabels,
                                                 window.summary.notice.lines, detail);
    }
    const int exitCode = command->run(context);
    Check(exitCode == cli::ExitSuccess || exitCode == cli::ExitFailure || exitCode == cli::ExitUsage,
          "another exit code", QString::number(exitCode));
    const QString output = context.takeOutput();
    if (run.command == std::string_view("det") || run.command == std::string_view("fit"))
        Check(tabulix::fuzz::ShowsNoNonFinite(output), "an infinity or NaN in the output", output);
    if (exitCode == cli::ExitSuccess &&
        (run.command == std::string_view("save") || run.command == std::string_view("plot")))
        Check(QFile::exists(out), "a command that succeeded left no file", QLatin1String(run.command));
    return 0;
}
