// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "workspace/datamatrix.h"
#include "workspace/filebytes.h"
#include "workspace/readdata.h"
#include "workspace/readnotice.h"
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

// A row label as its data line holds it. A line starting with "*" (or "＊", which the load
// reads as "*") is a note that the load skips, so a label starting with one would lose its
// whole row: it starts with the small asterisk "﹡" (U+FE61, in GBK) instead.
QString SavedLabelText(const QString& label);

// The data-file format and the save and load flows. The encoding, the file bytes and the
// text rules come with it for the callers of the flows.

// The fixed texts of the file dialogs and the overwrite question.
QString SaveDialogTitle(); // "将数据存储为---文本文件"
QString LoadDialogTitle(); // "提取文本文件中的数据"
QString DataFileFilter();  // "文本文件( .txt)|*.txt"
// The load's filter: the data files first, then the tables the importer reads, then any file.
QString LoadFileFilter();
QString DataFileExtension();     // ".txt"
QString DataFileInitialFolder(); // "D:\"
QString OverwriteQuestion();     // "该文本文件已经存在！是否覆盖此文件？"
QString OverwriteTitle();        // "是否覆盖？"

// What a save is about to write, after the read button's steps.
struct SaveText {
    std::optional<QString> text;        // nullopt: the save is refused
    std::optional<UserMessage> refusal; // why, and what to tick
    ReadSummary summary;                // what the main window shows after the save's read
    std::optional<QString> changes;     // what a load of the saved file would read otherwise
};

// The text a save writes: the read button's steps (snapshot into history when given,
// ReadGrid, WriteBackGrid), then WriteDataText with the separator ",". When that read did
// not keep every number of the grid, the file would hold less than the user has: the save is
// refused (no text) and the refusal says why and what to tick. When the saved file would load
// back as other data (a label of full-width digits folded, labels that all look like numbers
// read as a column of data), changes says what would change.
SaveText PrepareSaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history, bool labelsFlag,
                         bool storeLabels);

// What a load and read of text (a save of data, with the same check boxes) would give other
// than data: the first difference a person would notice (a label, a name, the counts or a
// value), or nothing when the file reads back to the very cells it was saved from.
std::optional<QString> SaveReadBackChange(const QString& text, const DataMatrix& data, bool labelsFlag,
                                          bool storeLabels);

// The question before a save that will not read back the same; Yes saves all the same.
UserMessage SaveChangesQuestion(const QString& changes);

// The refusal of a save whose read lost numbers (notice.lostValues > 0).
UserMessage LosingSaveRefusal(const ReadNotice& notice);

enum class FlowStatus {
    Done,      // the file was written or loaded
    Cancelled, // no file name, or the overwrite question was answered No
    Failed,    // message says why
};

struct FlowOutcome {
    FlowStatus status = FlowStatus::Cancelled;
    std::optional<UserMessage> message; // show this message box
    ReadNotice notice = {};             // what a load's reader did that a user may not expect
};

// The save after its dialog: fileName is the dialog's answer (empty or blank: cancelled);
// confirmOverwrite asks "是否覆盖？" when the file exists (No ends the save). Writes
// text + CR LF atomically.
FlowOutcome SaveDataFile(const QString& fileName, const QString& text,
                         const std::function<bool()>& confirmOverwrite);

// The load after its dialog: LoadTextIntoGrid on the file's text (the raw-text reader for the
// program's own data files and for text it reads as a person would, else the importer, into
// the grid as a paste would, for the read button to read). The history's cursor goes back to
// its newest snapshot. A file that does not exist loads as empty text (the grid is cleared); a
// file too large or unreadable is refused and the grid and data stay as they were.
FlowOutcome LoadDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                         SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                         bool storeLabels);

} // namespace tabulix
