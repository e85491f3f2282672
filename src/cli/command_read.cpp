#include "cli/command.h"

#include "workspace/datafile.h"
#include "workspace/readdata.h"

#include <QFileInfo>

namespace tabulix::cli {

namespace {

// The text the main window's save would write in the state the read left: the save reads
// the grid afresh first; with --raw there is no grid and the data are written as read.
QString SaveText(Context& context, DataMatrix& data)
{
    if (SpreadsheetGrid* grid = context.grid())
        return PrepareSaveText(*grid, data, nullptr, context.labelsFlag(), context.storeLabelsFlag());
    return WriteDataText(data, context.storeLabelsFlag(), QStringLiteral(","));
}

int RunRead(Context& context)
{
    DataMatrix* data = context.loadData();
    if (!data)
        return ExitUsage;
    const QStringList counts = ReadSummaryLines(RefreshReadSummary(*data));
    for (const QString& line : counts)
        context.printLine(line);
    context.printLine(QString());
    context.print(SaveText(context, *data) + QStringLiteral("\r\n"));
    return ExitSuccess;
}

int RunSave(Context& context)
{
    const QString target = context.operand(1);
    if (context.has(QStringLiteral("--force")) ? false : QFileInfo::exists(target))
        return context.usageError(QStringLiteral("'%1' exists; not overwritten (use --force)").arg(target));
    DataMatrix* data = context.loadData();
    if (!data)
        return ExitUsage;
    const QString text = SaveText(context, *data) + QStringLiteral("\r\n");
    if (const std::optional<QString> reason = WriteFileAtomically(target, EncodeDataFile(text))) {
        context.printError(QStringLiteral("tabulix-cli save: cannot write '%1': %2").arg(target, *reason));
        return ExitUsage;
    }
    return ExitSuccess;
}

const Registrar readCommand({
    .name = QStringLiteral("read"),
    .summary = QStringLiteral("print the three counts and the data file text of FILE"),
    .operands = {QStringLiteral("FILE")},
    .run = RunRead,
    .details = QStringLiteral(
        "Prints 总行数：, 有效列数： and 冗余列数： as the main window shows them after a read\n"
        "(empty when FILE holds no data), an empty line, and the text that saving would write.\n"),
});

const Registrar saveCommand({
    .name = QStringLiteral("save"),
    .summary = QStringLiteral("write the data file OUT as the main window's save does"),
    .operands = {QStringLiteral("FILE"), QStringLiteral("OUT")},
    .options = {{.name = QStringLiteral("--force"), .help = QStringLiteral("replace an existing OUT")}},
    .run = RunSave,
    .details = QStringLiteral(
        "OUT is written in GBK (UTF-8 with a byte-order mark when GBK cannot hold a name),\n"
        "with CR LF line ends and an empty last line, through a temporary file: a failed\n"
        "write leaves an existing OUT unchanged. Prints nothing.\n"),
});

} // namespace

} // namespace tabulix::cli
