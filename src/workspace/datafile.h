#pragma once

#include "core/usermessagetype.h"
#include "workspace/datamatrix.h"
#include "workspace/snapshothistory.h"
#include "workspace/spreadsheetgrid.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace tabulix {

// The data file content: a header line of column names beginning with "*", one line per
// row, fields joined by " " + sep + " " and aligned by display width, every line ending with
// CR LF. withLabels: the check box "存储数据是否有序号". The save appends one more CR LF.
QString WriteDataText(const DataMatrix& data, bool withLabels, const QString& sep);

// Files larger than this are refused rather than read whole.
inline constexpr qint64 MaxDataFileBytes = 64LL * 1024 * 1024;

// The bytes of a data file: code page 936 (GBK), so the files stay exchangeable with the
// program's existing users; UTF-8 with a byte-order mark only when GBK cannot hold some
// character of the text, so that no name is lost.
QByteArray EncodeDataFile(const QString& text);

// The text of a data file: UTF-8 when it starts with a UTF-8 byte-order mark or is valid
// UTF-8 and not plain ASCII, UTF-16 after a UTF-16 byte-order mark, else GBK. Never fails:
// undecodable bytes become U+FFFD.
QString DecodeDataFile(const QByteArray& bytes);

// Reads device to its end, but stops once more than limit bytes arrived (a pipe or a device
// hands its data over in pieces, so one read is not enough).
QByteArray ReadUpTo(QIODevice& device, qint64 limit);

// Every line of text (ended by CR LF, CR or a lone LF) followed by CR LF.
QString JoinLinesCrLf(const QString& text);

struct TextFileResult {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Read;
    std::optional<UserMessage> message; // LoadFailure() with the reason, when TooLarge or Unreadable
    QString text;                       // every line followed by CR LF; empty unless Read
};

// The whole file at path, decoded and with its lines re-ended by CR LF.
TextFileResult ReadTextFileChecked(const QString& path);

// The same as plain text: empty when the file does not exist, is too large or unreadable.
QString ReadTextFile(const QString& path);

// Writes bytes to path atomically (a temporary file beside it, then a rename): on failure an
// existing file keeps its content. Returns the reason of a failure.
std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The fixed texts of the file dialogs and the overwrite question.
QString SaveDialogTitle();       // "将数据存储为---文本文件"
QString LoadDialogTitle();       // "提取文本文件中的数据"
QString DataFileFilter();        // "文本文件( .txt)|*.txt"
QString DataFileExtension();     // ".txt"
QString DataFileInitialFolder(); // "D:\"
QString OverwriteQuestion();     // "该文本文件已经存在！是否覆盖此文件？"
QString OverwriteTitle();        // "是否覆盖？"
UserMessage SaveFailure();       // "将数据存储至文件时出现异常！" / "存储异常"
UserMessage LoadFailure();       // "提取文件中数据时出现异常！" / "提取异常"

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
