#pragma once

#include "core/usermessage.h"
#include "workspace/datamatrix.h"
#include "workspace/filebytes.h"
#include "workspace/snapshothistory.h"
#include "workspace/spreadsheetgrid.h"
#include "workspace/textencoding.h"
#include "workspace/textrules.h"

#include <QString>

#include <functional>
#include <optional>

namespace tabulix {

// The data file content: a header line of column names beginning with "*", one line per
// row, fields joined by " " + sep + " " and aligned by display width, every line ending with
// CR LF. withLabels: the check box "存储数据是否有序号". The save appends one more CR LF.
QString WriteDataText(const DataMatrix& data, bool withLabels, const QString& sep);

// The data-file format and the save and load flows. The encoding, the file bytes and the
// text rules come with it for the callers of the flows.

// The fixed texts of the file dialogs and the overwrite question.
QString SaveDialogTitle();       // "将数据存储为---文本文件"
QString LoadDialogTitle();       // "提取文本文件中的数据"
QString DataFileFilter();        // "文本文件( .txt)|*.txt"
QString DataFileExtension();     // ".txt"
QString DataFileInitialFolder(); // "D:\"
QString OverwriteQuestion();     // "该文本文件已经存在！是否覆盖此文件？"
QString OverwriteTitle();        // "是否覆盖？"

// The text a save writes: the read button's steps (snapshot into history when given,
// ReadGrid, WriteBackGrid), then WriteDataText with the separator ",".
QString PrepareSaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history, bool labelsFlag,
                        bool storeLabels);

enum class FlowStatus {
    Done,      // the file was written or loaded
    Cancelled, // no file name, or the overwrite question was answered No
    Failed,    // message says why
};

struct FlowOutcome {
    FlowStatus status = FlowStatus::Cancelled;
    std::optional<UserMessage> message; // show this message box
};

// The save after its dialog: fileName is the dialog's answer (empty or blank: cancelled);
// confirmOverwrite asks "是否覆盖？" when the file exists (No ends the save). Writes
// text + CR LF atomically.
FlowOutcome SaveDataFile(const QString& fileName, const QString& text,
                         const std::function<bool()>& confirmOverwrite);

// The load after its dialog: reads the file with the raw-text reader into data and writes
// it back into the grid in normal form; the history's cursor goes back to its newest
// snapshot. A file that does not exist loads as empty text (the grid is cleared); a file
// too large or unreadable is refused and the grid and data stay as they were.
FlowOutcome LoadDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                         SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                         bool storeLabels);

} // namespace tabulix
