// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/loadfile.h"

#include "sheets/spreadsheetfile.h"
#include "workspace/filebytes.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

namespace tabulix {

namespace {

// Loads a data file into the grid, taking the spreadsheet route when the name or the bytes call
// for it and LoadDataFile otherwise. SpreadsheetBytes makes that choice for the load and for the
// listing of sheet names. The grid, the data and the history are touched only after the workbook
// has been read and a sheet settled on, so an early return on the spreadsheet route changes
// nothing.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Spreadsheet)
};

FlowOutcome Failed(const UserMessage& message)
{
    return {FlowStatus::Failed, message};
}

// Has three outcomes: bytes for a spreadsheet, nothing with failure set for a file too large, and
// nothing alone for any other case. Callers that need the reason have to look at failure as well.
std::optional<QByteArray> SpreadsheetBytes(const QString& fileName, std::optional<UserMessage>& failure)
{
    const FileReadResult file = ReadFileBytes(fileName);
    switch (file.status) {
    case FileReadStatus::Read:
        // A spreadsheet name is enough on its own, so a damaged .xlsx goes to the workbook reader
        // and not to the text import.
        if (IsSpreadsheetFileName(fileName) || LooksLikeSpreadsheetBytes(file.bytes))
            return file.bytes;
        return std::nullopt;
    case FileReadStatus::TooLarge: {
        UserMessage message = LoadFailure();
        message.detail = Texts::tr("文件大于 64 MB，没有读取。");
        failure = message;
        return std::nullopt;
    }
    case FileReadStatus::Missing:
    case FileReadStatus::Directory:
    case FileReadStatus::Unreadable:
        // No failure is set for these, so LoadAnyDataFile hands the file name on to LoadDataFile.
        break;
    }
    return std::nullopt;
}

} // namespace

FlowOutcome LoadAnyDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                            SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                            bool storeLabels, const SheetChooser& chooseSheet)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    std::optional<UserMessage> failure;
    const std::optional<QByteArray> bytes = SpreadsheetBytes(fileName, failure);
    // Has to come before the test of bytes, because a file too large has no bytes either and would
    // otherwise go to LoadDataFile.
    if (failure)
        return Failed(*failure);
    if (!bytes)
        return LoadDataFile(fileName, grid, data, history, labelsFlag, separatorItem, storeLabels);
    const WorkbookResult read = ReadWorkbook(*bytes);
    if (read.failure)
        return Failed(*read.failure);
    const Workbook& workbook = *read.workbook;
    int sheet = 0;
    if (workbook.sheets.size() > 1 && chooseSheet) {
        QStringList names;
        for (const SheetCells& cells : workbook.sheets)
            names.append(cells.name);
        const std::optional<int> chosen = chooseSheet(names);
        // An index outside the list is treated like a cancelled choice.
        if (!chosen || *chosen < 0 || *chosen >= names.size())
            return {};
        sheet = *chosen;
    }
    FlowOutcome outcome{FlowStatus::Done, std::nullopt};
    // Nothing after this line returns early, so the old data is dropped only when a sheet is there
    // to replace it.
    ResetDataMatrix(data);
    outcome.notice = PlaceSheetInGrid(grid, workbook.sheets[static_cast<std::size_t>(sheet)],
                                      static_cast<int>(workbook.sheets.size()));
    history.rewindAfterLoad();
    return outcome;
}

QStringList SpreadsheetSheetNames(const QString& fileName)
{
    std::optional<UserMessage> failure;
    const std::optional<QByteArray> bytes = SpreadsheetBytes(fileName, failure);
    if (!bytes)
        return {};
    return SheetNames(*bytes);
}

QString LoadFileFilterWithSheets()
{
    // The filter is a chain of label and pattern parts separated by "|". The added text begins
    // with "|" to continue the chain, and a translation has to keep that sign.
    return DataFileFilter() + QCoreApplication::translate("LoadFile",
                                                          "|表格文件( .csv .tsv .tab)|*.csv;*.tsv;*.tab"
                                                          "|电子表格( .xlsx .ods)|*.xlsx;*.ods|所有文件|*");
}

QString SheetChooserTitle()
{
    return QCoreApplication::translate("LoadFile", "选择工作表");
}

QString SheetChooserLabel()
{
    return QCoreApplication::translate("LoadFile", "文件中有几个工作表，读入哪一个？");
}

} // namespace tabulix
