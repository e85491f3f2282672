// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/filebytes.h"

#include "workspace/textencoding.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileBytes)
};

// Every refusal shares the title and text of LoadFailure and differs only in its detail; the file
// text stays empty.
TextFileResult Refused(TextFileResult::Status status, const QString& why)
{
    UserMessage message = LoadFailure();
    message.detail = why;
    return {status, message, {}};
}

} // namespace

UserMessage SaveFailure()
{
    return {Texts::tr("存储异常"), Texts::tr("将数据存储至文件时出现异常！")};
}

UserMessage LoadFailure()
{
    return {Texts::tr("提取异常"), Texts::tr("提取文件中数据时出现异常！")};
}

bool LooksBinary(const QByteArray& bytes)
{
    constexpr qsizetype HeadBytes = 64 * 1024;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    // The min is needed because first() must not ask for more bytes than there are. The view
    // avoids copying the sample.
    return QByteArrayView(bytes).first(std::min(bytes.size(), HeadBytes)).contains('\0');
}

QByteArray ReadUpTo(QIODevice& device, qint64 limit)
{
    // QIODevice::read(n) allocates n bytes before it reads: asking for the whole limit at
    // once would reserve 64 MB for every small file, twice (the final read that finds the end).
    constexpr qint64 PieceBytes = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray piece = device.read(std::min(limit + 1 - bytes.size(), PieceBytes));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

FileReadResult ReadFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {FileReadStatus::Missing, {}, {}};
    if (info.isDir())
        return {FileReadStatus::Directory, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileReadStatus::Unreadable, file.errorString(), {}};
    // The size is checked on what is read, not on what the file system says, so that
    // devices and pipes cannot slip past the limit.
    QByteArray bytes = ReadUpTo(file, MaxDataFileBytes);
    // A read error ends ReadUpTo just as the end of the file does, so without this check a partly
    // read file would pass as complete.
    if (file.error() != QFileDevice::NoError)
        return {FileReadStatus::Unreadable, file.errorString(), {}};
    // A file of exactly 67,108,864 bytes is still accepted.
    if (bytes.size() > MaxDataFileBytes)
        return {FileReadStatus::TooLarge, {}, {}};
    return {FileReadStatus::Read, {}, std::move(bytes)};
}

TextFileResult ReadTextFileChecked(const QString& path)
{
    const FileReadResult file = ReadFileBytes(path);
    switch (file.status) {
    case FileReadStatus::Read:
        if (LooksBinary(file.bytes))
            return Refused(TextFileResult::Status::Binary, Texts::tr("这不是文本文件，没有读取。"));
        return {TextFileResult::Status::Read, std::nullopt, JoinLinesCrLf(DecodeDataFile(file.bytes))};
    case FileReadStatus::Missing:
        return {TextFileResult::Status::Missing, std::nullopt, {}};
    case FileReadStatus::TooLarge:
        return Refused(TextFileResult::Status::TooLarge, Texts::tr("文件大于 64 MB，没有读取。"));
    case FileReadStatus::Directory:
    case FileReadStatus::Unreadable:
        break;
    }
    return Refused(TextFileResult::Status::Unreadable, Texts::tr("文件无法读取。"));
}

QString ReadTextFile(const QString& path)
{
    // The status is dropped, so the caller cannot tell a refused or missing file from an empty
    // one.
    return ReadTextFileChecked(path).text;
}

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: a short write must show here, not be lost in the flush inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A full disk can show up as a short count. The reason is taken before cancelWriting, so that
    // the cancelling cannot affect it.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Only here does the target change. On the earlier returns the QSaveFile destructor discards
    // the temporary file.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tabulix
