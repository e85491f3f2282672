// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace tabulix {

// Files larger than this are refused rather than read whole.
inline constexpr qint64 MaxDataFileBytes = 64LL * 1024 * 1024;

UserMessage SaveFailure(); // "将数据存储至文件时出现异常！" / "存储异常"
UserMessage LoadFailure(); // "提取文件中数据时出现异常！" / "提取异常"

// Reads device to its end, but stops once more than limit bytes arrived (a pipe or a device
// hands its data over in pieces, so one read is not enough).
QByteArray ReadUpTo(QIODevice& device, qint64 limit);

enum class FileReadStatus { Read, Missing, Directory, TooLarge, Unreadable };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Read;
    QString reason;   // the system's words when Unreadable
    QByteArray bytes; // empty unless Read
};

// The bytes of the file at path, at most MaxDataFileBytes of them.
FileReadResult ReadFileBytes(const QString& path);

struct TextFileResult {
    enum class Status { Read, Missing, TooLarge, Unreadable, Binary };
    Status status = Status::Read;
    std::optional<UserMessage> message; // LoadFailure() with the reason, unless Read or Missing
    QString text;                       // every line followed by CR LF; empty unless Read
};

// The whole file at path, decoded and with its lines re-ended by CR LF.
TextFileResult ReadTextFileChecked(const QString& path);

// A text file never holds a NUL byte, except in UTF-16, which starts with its byte-order
// mark; a program, picture or archive almost always has one near its start (the first
// 64 KB are looked at). Reading such a file as data would replace the grid with rubbish,
// so the load refuses it.
bool LooksBinary(const QByteArray& bytes);

// The same as plain text: empty when the file does not exist, is too large or unreadable.
QString ReadTextFile(const QString& path);

// Writes bytes to path atomically (a temporary file beside it, then a rename): on failure an
// existing file keeps its content. Returns the reason of a failure.
std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace tabulix
