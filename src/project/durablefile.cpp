// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/durablefile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace tabulix {
namespace {

// Replaces a file in one step: the bytes go to a temporary file in the same folder, are synced,
// and are then renamed over the target. WriteFileDurably leads the sequence, with WriteAll doing
// the writing and SyncFolder following the rename. Failures travel through errno, which has to be
// saved before any further system call and becomes text in SystemReason.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Stays in the target's folder because a rename cannot cross file systems. The process id
// separates programs and the atomic counter separates calls: x.tbx in process 4321 first gives
// .x.tbx.tmp-4321-0. IsDurableTemporaryName relies on this pattern.
QString TemporaryPath(const QFileInfo& target)
{
    static std::atomic<unsigned> counter = 0;
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() +
           QStringLiteral(".tmp-%1-%2").arg(getpid()).arg(counter++);
}

bool WriteAll(int fd, const QByteArray& bytes, const DurableWrite& how)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // With chunkBytes 4, ten bytes go out as 4, 4 and 2.
        const qsizetype piece = how.chunkBytes > 0 ? std::min(left, how.chunkBytes) : left;
        const ssize_t written = ::write(fd, data, static_cast<size_t>(piece));
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same piece is
            // tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // A write of zero bytes sets no errno, yet the caller reports errno, so a reason is
            // supplied here.
            errno = ENOSPC;
            return false;
        }
        // Advances by what was really written, which may be less than the piece asked for.
        data += written;
        left -= written;
        if (how.chunkBytes > 0 && how.afterChunk)
            how.afterChunk();
    }
    return true;
}

void SyncFolder(const QString& folder)
{
    // Makes the rename itself durable. Some file systems refuse to sync a folder; the file's
    // content is synced already, so that refusal is no reason to report a failed save.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<QString> WriteFileDurably(const QString& path, const QByteArray& bytes, const DurableWrite& how)
{
    const QFileInfo target(path);
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    const QString temporary = TemporaryPath(target);
    const QByteArray temporaryName = QFile::encodeName(temporary);

    // O_EXCL makes the call fail if the name is taken, instead of writing into another writer's
    // file.
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, how.mode);
    if (fd < 0)
        return SystemReason(errno);
    struct stat existing {};
    // The mask keeps the permission bits and drops the file type: 0100640 becomes 0640. Unlike
    // open, fchmod ignores the umask.
    if (!how.forceMode && ::stat(finalName.constData(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    else if (how.forceMode)
        ::fchmod(fd, how.mode);

    // The sync must precede the rename; otherwise a power cut could leave the new name on
    // incomplete content.
    const bool written = WriteAll(fd, bytes, how) && ::fsync(fd) == 0;
    // Saved at once, because close may overwrite errno.
    const int writeError = errno;
    // Closes after a failed write too, and counts an error reported only by close as a failed
    // save.
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporaryName.constData());
        return SystemReason(!written ? writeError : closeError);
    }
    if (::rename(temporaryName.constData(), finalName.constData()) != 0) {
        // Saved before unlink can change it.
        const int renameError = errno;
        ::unlink(temporaryName.constData());
        return SystemReason(renameError);
    }
    SyncFolder(target.absolutePath());
    return std::nullopt;
}

bool IsDurableTemporaryName(const QString& fileName)
{
    return fileName.startsWith(u'.') && fileName.contains(QStringLiteral(".tmp-"));
}

} // namespace tabulix
