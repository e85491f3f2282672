// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tabulix {
namespace {

// Keeps a running program's work in a recovery file and finds the files that ended programs left
// behind. RecoverySession settles who owns which file: start() takes this program's lock,
// orphans() adopts the files whose locks are free, and discard(), setAside() or letGo() ends an
// adoption. RecoveryWriter does the disk work on a thread of its own, where submit() and remove()
// leave one pending request under a mutex and run() carries it out. The session itself has no
// mutex, so calls on it must not overlap.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Recovery)
};

const QString FilePrefix = QStringLiteral("recovery-");
const QString FileSuffix = QStringLiteral(".tbx");
const QString LockSuffix = QStringLiteral(".lock");

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// "recovery-7-8-0.tbx" gives "recovery-7-8-0.lock". The suffix is cut by length without a check,
// so the path must end in FileSuffix.
QString LockPathOf(const QString& recoveryPath)
{
    return recoveryPath.chopped(FileSuffix.size()) + LockSuffix;
}

// Makes every missing folder of path, the new ones readable by the user only.
std::optional<QString> MakeFolders(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString sofar;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        sofar += u'/' + part;
        // A folder that is already there is passed over and keeps its mode; only the ones made
        // here get 0700.
        if (::mkdir(Encoded(sofar).constData(), 0700) != 0 && errno != EEXIST)
            return SystemReason(errno);
    }
    // mkdir reports EEXIST for a plain file too, so the end of the path is checked once more.
    if (!QFileInfo(absolute).isDir())
        return Texts::tr("%1 不是文件夹。").arg(absolute);
    return std::nullopt;
}

// The lock of a recovery file whose owner is gone, taken; -1 when its owner still runs.
int TakeLockOfGoneOwner(const QString& lockPath)
{
    // O_CREAT lets a recovery file be adopted even when its lock file is missing.
    int fd = ::open(Encoded(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        fd = ::open(Encoded(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    // A lock file that cannot be opened counts as held, so its recovery file is left alone.
    if (fd < 0)
        return -1;
    // LOCK_NB makes a held lock an answer instead of a wait. flock needs no write access, so the
    // read-only descriptor serves as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller now owns the descriptor, and closing it gives the lock up.
    return fd;
}

// Call this only while holding the file's lock, or the temporary of a write still under way could
// be deleted.
void RemoveTemporariesOf(const QString& recoveryPath)
{
    const QFileInfo info(recoveryPath);
    const QString prefix = u'.' + info.fileName() + QStringLiteral(".tmp-");
    const QDir folder = info.dir();
    // The names begin with a dot, so without QDir::Hidden none would be listed.
    for (const QString& name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System))
        ::unlink(Encoded(folder.filePath(name)).constData());
}

} // namespace

QString RecoveryFolderPath()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/tabulix"));
}

RecoverySession::RecoverySession(QString folder) : m_folder(std::move(folder)) {}

// Closing a descriptor drops its lock, so adopted files that were neither discarded nor set aside
// can be offered by the next program.
RecoverySession::~RecoverySession()
{
    for (const auto& [path, fd] : m_adopted)
        ::close(fd);
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

std::optional<QString> RecoverySession::start()
{
    if (const std::optional<QString> failure = MakeFolders(m_folder))
        return failure;
    // The name is new: the process id and the time, and a count for sessions of one process.
    static std::atomic<unsigned> sessions = 0;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        m_id =
            QStringLiteral("%1-%2-%3").arg(getpid()).arg(QDateTime::currentMSecsSinceEpoch()).arg(sessions++);
        m_filePath = QDir(m_folder).filePath(FilePrefix + m_id + FileSuffix);
        m_lockPath = LockPathOf(m_filePath);
        // O_EXCL makes a name that is already taken fail with EEXIST, and the next pass tries a
        // new one. O_CLOEXEC keeps a program started from this one from inheriting the descriptor
        // and holding the lock after this one ends.
        fd = ::open(Encoded(m_lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            return SystemReason(errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close and unlink may overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(Encoded(m_lockPath).constData());
        return SystemReason(error);
    }
    const QByteArray owner = QByteArray::number(getpid()) + '\n'; // for a person who looks
    if (::write(fd, owner.constData(), static_cast<size_t>(owner.size())) < 0) {
        // The lock is what counts; the pid in it is only a courtesy.
    }
    // Set only once the lock is held, so started() stays false after any failure above.
    m_lockFd = fd;
    return std::nullopt;
}

std::vector<RecoveryCandidate> RecoverySession::orphans()
{
    std::vector<RecoveryCandidate> found;
    const QDir folder(m_folder);
    const QFileInfoList files =
        folder.entryInfoList({FilePrefix + u'*' + FileSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == m_filePath)
            continue;
        // A file adopted by an earlier call is listed again without locking: flock belongs to the
        // open descriptor, so a second open would be refused by this session's own lock.
        if (!m_adopted.contains(path)) {
            const int fd = TakeLockOfGoneOwner(LockPathOf(path));
            if (fd < 0)
                continue;
            // The file was listed before its lock was taken, and its last holder may have removed
            // it in between. The lock file that is left, perhaps created by the attempt itself, is
            // cleared by the loop below.
            if (!QFileInfo::exists(path)) { // another program was done with it meanwhile
                ::close(fd);
                continue;
            }
            m_adopted.emplace(path, fd);
            RemoveTemporariesOf(path);
        }
        found.push_back({path, file.lastModified(), file.size()});
    }
    // Locks of programs that are gone and left no recovery file.
    for (const QString& name : folder.entryList({FilePrefix + u'*' + LockSuffix}, QDir::Files)) {
        const QString lockPath = folder.absoluteFilePath(name);
        const QString recoveryPath = lockPath.chopped(LockSuffix.size()) + FileSuffix;
        // This program's own lock may have no recovery file yet and must not be taken for a stale
        // one.
        if (lockPath == m_lockPath || QFileInfo::exists(recoveryPath))
            continue;
        const int fd = TakeLockOfGoneOwner(lockPath);
        if (fd >= 0) {
            // A program that ended during its first write can leave a temporary and no recovery
            // file.
            RemoveTemporariesOf(recoveryPath);
            ::unlink(Encoded(lockPath).constData());
            ::close(fd);
        }
    }
    return found;
}

// Ends an adoption for good. The lock file's name goes while the lock is still held, and the
// descriptor is closed last.
void RecoverySession::release(const QString& recoveryPath)
{
    const auto adopted = m_adopted.find(recoveryPath);
    ::unlink(Encoded(LockPathOf(recoveryPath)).constData());
    if (adopted != m_adopted.end()) {
        ::close(adopted->second);
        m_adopted.erase(adopted);
    }
}

void RecoverySession::discard(const RecoveryCandidate& candidate)
{
    ::unlink(Encoded(candidate.path).constData());
    // The recovery file goes before its lock: if the program ends in between, only a stale lock
    // remains, which orphans() clears.
    release(candidate.path);
}

QString RecoverySession::setAside(const RecoveryCandidate& candidate)
{
    const QFileInfo info(candidate.path);
    // "recovery-7-8-0.tbx" leaves "7-8-0", which keeps files set aside within the same second
    // apart. The new prefix does not match the filter of orphans().
    const QString stem = info.completeBaseName().mid(FilePrefix.size());
    const QString aside = info.dir().absoluteFilePath(
        QStringLiteral("damaged-%1-%2%3")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), stem, FileSuffix));
    if (::rename(Encoded(candidate.path).constData(), Encoded(aside).constData()) != 0)
        ::unlink(Encoded(candidate.path).constData()); // never offer it again
    release(candidate.path);
    return aside;
}

// Unlike release(), this leaves the lock file in place and only closes the descriptor, so a later
// orphans() can adopt the file again.
void RecoverySession::letGo(const RecoveryCandidate& candidate)
{
    const auto adopted = m_adopted.find(candidate.path);
    if (adopted != m_adopted.end()) {
        ::close(adopted->second);
        m_adopted.erase(adopted);
    }
}

// A RecoveryWriter on the same path must be done before this, or its write could put the file
// back. A second call, or one without a successful start(), does nothing.
void RecoverySession::finish()
{
    if (m_lockFd < 0)
        return;
    ::unlink(Encoded(m_filePath).constData());
    RemoveTemporariesOf(m_filePath);
    ::unlink(Encoded(m_lockPath).constData());
    ::close(m_lockFd);
    m_lockFd = -1;
}

UserMessage RecoveryQuestion(const RecoveryCandidate& candidate, const Project& project)
{
    int columns = 0;
    // Rows may differ in length, so the widest one gives the column count; an empty grid gives 0.
    for (const std::vector<CellValue>& row : project.grid.rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    const QString detail =
        Texts::tr("保存时间：%1\n表格：%2 行 × %3 列，%4 个单元格有内容（恢复文件 %5 字节）")
            .arg(candidate.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            .arg(project.grid.rows.size())
            .arg(columns)
            .arg(project.grid.cellCount())
            .arg(candidate.bytes);
    return {ProgramTitle(), Texts::tr("上次未正常退出，是否恢复数据？"), detail};
}

UserMessage DamagedRecoveryMessage(const QString& setAsidePath, const QString& why)
{
    return {ProgramTitle(),
            Texts::tr("上次未正常退出时留下的恢复文件已损坏，无法恢复。已将它另存为：\n%1").arg(setAsidePath),
            why};
}

UserMessage RecoveryFolderFailure(const QString& folder, const QString& why)
{
    return {ProgramTitle(),
            Texts::tr("无法在 %1 中保存恢复文件，程序意外退出时将不能恢复数据。请及时保存数据。").arg(folder),
            why};
}

UserMessage RecoveryWriteFailure(const QString& why)
{
    return {ProgramTitle(), Texts::tr("无法写入恢复文件，程序意外退出时将不能恢复数据。请及时保存数据。"),
            why};
}

// The thread starts within the initializer list. m_thread is declared last in the class, so every
// member run() uses is already built.
RecoveryWriter::RecoveryWriter(QString path, Report report)
    : m_path(std::move(path)), m_report(std::move(report)), m_thread([this] { run(); })
{
}

// run() looks at m_stop before any request, so a waiting copy is dropped, while join() waits for a
// write in progress.
RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void RecoveryWriter::submit(Project work)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(work);
        // The newer request wins: at most one of m_waiting and m_removeWaiting is set at a time.
        m_removeWaiting = false;
    }
    m_wake.notify_all();
}

// A write in progress is not interrupted; the removal follows it, so the file is gone in the end.
void RecoveryWriter::remove()
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.reset();
        m_removeWaiting = true;
    }
    m_wake.notify_all();
}

// Must not be called from the report callback: m_busy is still set there, and the writer's thread
// would wait for itself.
void RecoveryWriter::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_waiting && !m_removeWaiting; });
}

void RecoveryWriter::setPace(DurableWrite pace)
{
    const std::lock_guard lock(m_mutex);
    // Whatever pace is given, the file stays readable by its owner only.
    pace.mode = 0600;
    pace.forceMode = true;
    m_pace = std::move(pace);
}

void RecoveryWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_waiting || m_removeWaiting; });
        if (m_stop)
            break;
        m_busy = true;
        std::optional<QString> failure;
        if (m_removeWaiting) {
            // Cleared before unlocking, so a request that arrives during the disk work is kept for
            // the next pass.
            m_removeWaiting = false;
            lock.unlock();
            if (::unlink(Encoded(m_path).constData()) != 0 && errno != ENOENT)
                failure = SystemReason(errno);
        } else {
            // Neither stop nor removal is asked for here, so the wait can only have ended because
            // m_waiting holds a copy.
            Project work = std::move(*m_waiting);
            m_waiting.reset();
            const DurableWrite pace = m_pace;
            lock.unlock();
            failure = WriteFileDurably(m_path, WriteProjectBytes(work), pace);
        }
        // Called without the mutex, so the callback may itself call submit() or remove().
        if (m_report)
            m_report(failure);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}

} // namespace tabulix
