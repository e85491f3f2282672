// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/datatext.h"

#include "workspace/datafile.h"

#include <QFileInfo>

namespace tabulix::cli {

namespace {

// Writes the data of one file to another in the form SavedDataText builds. The steps run from the
// test of the target through loading and building the text to the write, so a failure before the
// last step leaves the target untouched.
int RunSave(Context& context)
{
    const QString target = context.operand(1);
    // Tested before loading, so a target that may not be replaced is reported without reading
    // FILE.
    if (!context.has(QStringLiteral("--force")) && QFileInfo::exists(target))
        return context.usageError(
            QStringLiteral("'%1' exists and is not replaced without --force").arg(target));
    DataMatrix* data = context.loadData();
    if (!data)
        return ExitUsage;
    const SavedData saved = SavedDataText(context, *data);
    if (!saved.text) {
        context.printError(saved.refusal);
        return ExitFailure;
    }
    // The notice does not stop the save; the file is written all the same.
    if (saved.changes)
        context.printError(QCoreApplication::translate("ReadNotice", "注意：") + *saved.changes);
    // The result is the reason of a failure, so an empty optional means the file was written. A
    // failed write exits with ExitUsage, as a failed load does; ExitFailure stands for a refused
    // save.
    if (const std::optional<QString> reason = WriteFileAtomically(target, EncodeDataFile(*saved.text))) {
        context.printError(QStringLiteral("tabulix-cli save: cannot write '%1': %2").arg(target, *reason));
        return ExitUsage;
    }
    return ExitSuccess;
}

const Registrar saveCommand({
    .name = QStringLiteral("save"),
    .summary = QStringLiteral("write the data file OUT as the main window's save does"),
    .operands = {QStringLiteral("FILE"), QStringLiteral("OUT")},
    .options = {{.name = QStringLiteral("--force"), .help = QStringLiteral("replace an existing OUT")}},
    .run = RunSave,
    .details = QStringLiteral(
        "OUT is written in GBK (UTF-8 with a byte-order mark when GBK cannot hold a name),\n"
        "with CR LF line ends and an empty last line, through a temporary file: a failed\n"
        "write leaves an existing OUT unchanged. Prints nothing. When the save's read did not\n"
        "keep every number of the grid, nothing is written: the reason goes to standard error\n"
        "and the exit status is 1.\n"),
});

} // namespace

} // namespace tabulix::cli
