// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/datatext.h"

#include "core/crlf.h"
#include "workspace/datafile.h"
#include "workspace/readdata.h"

namespace tabulix::cli {

// Shows what reading a file yields and the text a save would write, without writing a file.
// SavedDataText builds that text and is also used by the save command, so both get the same
// result. RunRead prints the counts before calling it, since it receives the data by modifiable
// reference.
SavedData SavedDataText(Context& context, DataMatrix& data)
{
    SpreadsheetGrid* grid = context.grid();
    // Without a grid there is no second read to compare, so this branch neither refuses nor
    // reports changes.
    if (!grid)
        return {WriteDataText(data, context.storeLabelsFlag(), QStringLiteral(",")) + CrLf, {}, std::nullopt};
    const SaveText save =
        PrepareSaveText(*grid, data, nullptr, context.labelsFlag(), context.storeLabelsFlag());
    // The refusal is dereferenced unchecked: PrepareSaveText must set it whenever it gives no
    // text.
    if (!save.text)
        return {std::nullopt, save.refusal->text, std::nullopt};
    return {*save.text + CrLf, {}, save.changes};
}

namespace {

int RunRead(Context& context)
{
    DataMatrix* data = context.loadData();
    if (!data)
        return ExitUsage;
    for (const QString& line : ReadSummaryLines(RefreshReadSummary(*data)))
        context.printLine(line);
    context.printLine(QString());
    const SavedData saved = SavedDataText(context, *data);
    if (saved.changes)
        context.printError(QCoreApplication::translate("ReadNotice", "注意：") + *saved.changes);
    // A refusal is only a notice here and the command still succeeds, while save fails on it.
    if (saved.text)
        context.print(*saved.text);
    else
        context.printError(
            QCoreApplication::translate("ReadNotice", "注意：保存会被拒绝，所以没有列出保存的文本：") +
            saved.refusal);
    return ExitSuccess;
}

const Registrar readCommand({
    .name = QStringLiteral("read"),
    .summary = QStringLiteral("print the three counts and the data file text of FILE"),
    .operands = {QStringLiteral("FILE")},
    .run = RunRead,
    .details = QStringLiteral(
        "Prints 总行数：, 有效列数： and 冗余列数： as the main window shows them after a read\n"
        "(empty when FILE holds no data), an empty line, and the text that saving would write.\n"
        "When the save would be refused (its read did not keep every number), that text is left\n"
        "out and a notice on standard error says why.\n"),
});

} // namespace

} // namespace tabulix::cli
