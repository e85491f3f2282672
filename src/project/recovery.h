// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "project/durablefile.h"
#include "project/projectfile.h"

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tabulix {

// The user's state folder for recovery files: $XDG_STATE_HOME/tabulix when that is an
// absolute path, else ~/.local/state/tabulix.
QString RecoveryFolderPath();

// A recovery file that a program which is no longer running left behind.
struct RecoveryCandidate {
    QString path;
    QDateTime modified;
    qint64 bytes = 0;
};

// This program's recovery file and the files others left. Every running program holds a lock
// (flock) on a lock file of its own for as long as it runs; the kernel drops the lock when the
// program ends, however it ends, so a recovery file whose lock can be taken belongs to a
// program that is gone, and one whose lock is held belongs to a live program, which is left
// alone. A program that offers a file keeps its lock until it is done with it, so two
// programs started after a crash never offer the same file.
class RecoverySession {
public:
    explicit RecoverySession(QString folder = RecoveryFolderPath());
    ~RecoverySession(); // lets go of the locks; the files stay unless finish() ran
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    // Creates the folder (mode 0700) and this program's lock. The reason when that failed;
    // the session then keeps nothing.
    std::optional<QString> start();
    bool started() const { return m_lockFd >= 0; }

    QString folder() const { return m_folder; }
    QString filePath() const { return m_filePath; } // this program's recovery file

    // The files of programs that are gone, newest first, each locked by this session. Stale
    // temporary files of those programs are removed on the way.
    std::vector<RecoveryCandidate> orphans();
    // The user restored or declined the file: it is removed with its lock.
    void discard(const RecoveryCandidate& candidate);
    // A file that cannot be read is kept under a name no program offers again
    // ("damaged-….tbx" in the same folder); returns that path.
    QString setAside(const RecoveryCandidate& candidate);
    // Not offered now: the lock goes, the file stays for the next start.
    void letGo(const RecoveryCandidate& candidate);

    // A clean exit: this program's recovery file and lock are removed.
    void finish();

private:
    void release(const QString& recoveryPath);

    QString m_folder;
    QString m_id;
    QString m_filePath;
    QString m_lockPath;
    int m_lockFd = -1;
    std::map<QString, int> m_adopted; // orphan recovery path -> the fd holding its lock
};

// The question at start-up, with the file's time and size in its detail.
UserMessage RecoveryQuestion(const RecoveryCandidate& candidate, const Project& project);
// A recovery file that could not be read, and where it was put.
UserMessage DamagedRecoveryMessage(const QString& setAsidePath, const QString& why);
// The state folder cannot hold a recovery file at all (told at start-up).
UserMessage RecoveryFolderFailure(const QString& folder, const QString& why);
// The recovery file cannot be written (told once until a write succeeds again).
UserMessage RecoveryWriteFailure(const QString& why);

// Writes this program's recovery file on a thread of its own, so that the user interface
// never waits for the disk. submit() hands over a copy of the work and returns at once; a
// copy that arrives while a write runs waits, and only the newest waiting one is written.
class RecoveryWriter {
public:
    // report runs on the writer's thread after each write or removal, with the reason of a
    // failure or nothing.
    using Report = std::function<void(std::optional<QString> failure)>;

    RecoveryWriter(QString path, Report report);
    ~RecoveryWriter(); // finishes the write that runs, drops a waiting one
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void submit(Project work);
    void remove(); // the work is saved: nothing to recover
    void waitUntilIdle();
    // Test hook: how each write goes out (pieces and a pause between them).
    void setPace(DurableWrite pace);

private:
    void run();

    QString m_path;
    Report m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Project> m_waiting;
    bool m_removeWaiting = false;
    bool m_busy = false;
    bool m_stop = false;
    DurableWrite m_pace{.mode = 0600, .forceMode = true};
    std::thread m_thread;
};

} // namespace tabulix
