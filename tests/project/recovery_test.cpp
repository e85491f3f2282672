// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/recovery.h"
#include "support/filecontent.h"
#include "support/filesizelimit.h"
#include "support/withoutrootwrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <memory>

namespace tabulix {
namespace {

using testing::FileBytes;

// Plays several running programs against one real folder in a temporary directory, to check what a
// killed program leaves behind and what the next one makes of it. A session from startSession()
// owns a file path, writeWork() puts a project there through a RecoveryWriter, and resetting the
// session's pointer stands for the kill. A later session then lists the leftovers with orphans()
// and discards them or sets them aside. Order matters: a file is offered only after the session
// that wrote it is gone, so tests reset one before asking the next.
Project WorkWith(const QString& text, int rows = 1)
{
    Project project;
    // Every row holds two cells, the text and its row number, so WorkWith("x", 3) is 3 rows by 2
    // columns, 6 cells. The row number makes rows with the same text differ.
    for (int row = 0; row < rows; ++row)
        project.grid.rows.push_back({text, static_cast<double>(row)});
    return project;
}

// The struct starts zeroed, so a path that cannot be read gives 0, which equals none of the modes
// expected here. The mask drops the file type but keeps the setuid, setgid and sticky bits, so a
// stray one of those also fails a comparison with 0700.
mode_t ModeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Each session stands for one running program: its lock is a file description of its own,
// so two sessions in this process conflict as two programs do; destroying a session without
// finish() is what the kernel does for a program that was killed.
class RecoveryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Two levels below the temporary directory, neither of which exists at first, so that start()
    // has to make both the folder and its parent.
    QString folder() const { return dir.filePath(QStringLiteral("state/tabulix")); }

    // start() returns something that tests true on failure, hence EXPECT_FALSE. The session comes
    // back in a unique_ptr so that a test can end it at a chosen line with reset().
    std::unique_ptr<RecoverySession> startSession()
    {
        auto session = std::make_unique<RecoverySession>(folder());
        EXPECT_FALSE(session->start());
        return session;
    }
    static void writeWork(const RecoverySession& session, const Project& work)
    {
        RecoveryWriter writer(session.filePath(), {});
        writer.submit(work);
        // The writer is asked to finish here because callers look at the file as soon as this
        // returns, or end the session and expect the file to stay.
        writer.waitUntilIdle();
    }
};

TEST_F(RecoveryTest, TheFolderAndTheFileAreTheUsersOnly)
{
    const auto session = startSession();
    // Nothing has been written yet, so these modes come from start() alone. The parent is checked
    // as well, because start() had to create it too.
    EXPECT_EQ(ModeOf(folder()), 0700u);
    EXPECT_EQ(ModeOf(dir.filePath(QStringLiteral("state"))), 0700u);
    writeWork(*session, WorkWith(QStringLiteral("a")));
    EXPECT_EQ(ModeOf(session->filePath()), 0600u);
    EXPECT_TRUE(session->filePath().startsWith(folder() + u'/'));
}

TEST_F(RecoveryTest, TheFolderIsTheStateHomeOrItsDefault)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    EXPECT_EQ(RecoveryFolderPath(), QStringLiteral("/somewhere/state/tabulix"));
    qputenv("XDG_STATE_HOME", "relative/state"); // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(RecoveryFolderPath(), QDir::homePath() + QStringLiteral("/.local/state/tabulix"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RecoveryFolderPath(), QDir::homePath() + QStringLiteral("/.local/state/tabulix"));
    // A null array means the variable was unset before, unlike one set to empty, and then it must
    // stay unset. The checks above are EXPECT, not ASSERT, so a failure still reaches this line
    // and later tests see the environment they started with.
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}

TEST_F(RecoveryTest, ALiveProgramsFileIsNeverOfferedAndAGoneOnesIsOfferedOnce)
{
    auto first = startSession();
    writeWork(*first, WorkWith(QStringLiteral("first")));
    auto second = startSession();
    EXPECT_TRUE(second->orphans().empty()) << "the first program still runs";
    writeWork(*second, WorkWith(QStringLiteral("second")));

    // Taken now because the session that knows the path is destroyed on the next line.
    const QString firstFile = first->filePath();
    first.reset(); // killed: its lock goes, its file stays
    auto third = startSession();
    const std::vector<RecoveryCandidate> offered = third->orphans();
    ASSERT_EQ(offered.size(), 1u) << "only the gone program's file, not the second's";
    EXPECT_EQ(offered[0].path, firstFile);
    EXPECT_EQ(offered[0].bytes, QFileInfo(firstFile).size());

    // The third session has called orphans() and still lives, so the file is claimed although its
    // writer is gone. Without that claim two programs could restore or delete the same work.
    auto fourth = startSession();
    EXPECT_TRUE(fourth->orphans().empty()) << "the third program is offering it";
    third->discard(offered[0]);
    EXPECT_FALSE(QFileInfo::exists(firstFile));
    EXPECT_TRUE(fourth->orphans().empty());
    // The second session is still running, so discarding the first one's file must leave this one
    // alone.
    EXPECT_TRUE(QFileInfo::exists(second->filePath()));
}

TEST_F(RecoveryTest, ACleanExitLeavesNothingBehind)
{
    auto session = startSession();
    writeWork(*session, WorkWith(QStringLiteral("work")));
    // finish() is what sets this apart from a kill: with reset() alone the file would stay and be
    // offered to the next session.
    session->finish();
    session.reset();
    // Hidden entries are listed too, since the temporaries' names begin with a dot and would
    // otherwise go unnoticed.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(RecoveryTest, StaleLocksAndTemporariesOfGoneProgramsAreCleared)
{
    auto gone = startSession();
    const QString file = gone->filePath();
    writeWork(*gone, WorkWith(QStringLiteral("work")));
    // Imitates a write cut short: a dot, the recovery file's own name, then ".tmp-" and a suffix.
    // It has to carry the gone session's file name to count as that session's leftover.
    QFile temporary(
        QFileInfo(file).dir().filePath(u'.' + QFileInfo(file).fileName() + QStringLiteral(".tmp-1-0")));
    ASSERT_TRUE(temporary.open(QIODevice::WriteOnly));
    temporary.write("half a write");
    temporary.close();
    auto lockOnly = startSession(); // a program that never wrote
    lockOnly.reset();
    gone.reset();

    auto next = startSession();
    const std::vector<RecoveryCandidate> offered = next->orphans();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_FALSE(temporary.exists());
    // Three names may remain: the lock of the running session, and the lock and file of the gone
    // one, which is still on offer. The lock of the session that never wrote has no file beside it
    // and must have been cleared.
    QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    const QString stem = QFileInfo(file).completeBaseName();
    const QString own = QFileInfo(next->filePath()).completeBaseName();
    QStringList expected{own + QStringLiteral(".lock"), stem + QStringLiteral(".lock"),
                         stem + QStringLiteral(".tbx")};
    // Both lists are sorted because the session names, and so their order in the folder, are not
    // known beforehand.
    expected.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST_F(RecoveryTest, ADamagedFileIsSetAsideAndNotOfferedAgain)
{
    auto gone = startSession();
    // Written directly, not through the writer, to get JSON that breaks off inside the grid array.
    QFile damaged(gone->filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"format\":\"tabulix-project\",\"version\":1,\"grid\":[[");
    damaged.close();
    gone.reset();

    auto next = startSession();
    const std::vector<RecoveryCandidate> offered = next->orphans();
    // The damaged file is offered like a good one: orphans() does not judge the content, so the
    // caller finds the damage on reading and then calls setAside().
    ASSERT_EQ(offered.size(), 1u);
    const QString aside = next->setAside(offered[0]);
    EXPECT_TRUE(QFileInfo(aside).fileName().startsWith(QStringLiteral("damaged-")));
    // The bytes must survive the move, so the user still has whatever was in the file.
    EXPECT_TRUE(FileBytes(aside).startsWith("{\"format\""));
    EXPECT_TRUE(next->orphans().empty());
    auto later = startSession();
    // Checked from a second session as well, so the file is out of the running for other programs
    // and not just for the one that set it aside.
    EXPECT_TRUE(later->orphans().empty());
    const UserMessage message = DamagedRecoveryMessage(aside, QStringLiteral("why"));
    EXPECT_TRUE(message.text.contains(aside));
}

TEST_F(RecoveryTest, TheQuestionGivesTheTimeAndTheSize)
{
    auto gone = startSession();
    writeWork(*gone, WorkWith(QStringLiteral("x"), 3));
    gone.reset();
    auto next = startSession();
    const std::vector<RecoveryCandidate> offered = next->orphans();
    ASSERT_EQ(offered.size(), 1u);
    // The time and the byte count are compared with the candidate's own fields, the table size
    // with the project passed beside it: 3 rows of 2 cells make 6.
    const UserMessage question = RecoveryQuestion(offered[0], WorkWith(QStringLiteral("x"), 3));
    EXPECT_EQ(question.text, QStringLiteral("上次未正常退出，是否恢复数据？"));
    EXPECT_TRUE(
        question.detail.contains(offered[0].modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    EXPECT_TRUE(question.detail.contains(QStringLiteral("3 行 × 2 列，6 个单元格")));
    EXPECT_TRUE(question.detail.contains(QString::number(offered[0].bytes) + QStringLiteral(" 字节")));
}

TEST_F(RecoveryTest, TheWriterWritesTheNewestWorkAndRemovesTheFileWhenAsked)
{
    auto session = startSession();
    // Atomic because the callback may run on a thread other than the test's. An empty optional in
    // it means the write succeeded.
    std::atomic<int> reports = 0;
    RecoveryWriter writer(session->filePath(), [&](std::optional<QString> failure) {
        EXPECT_FALSE(failure);
        ++reports;
    });
    for (int k = 0; k < 50; ++k)
        writer.submit(WorkWith(QString::number(k), 100));
    writer.waitUntilIdle();
    // A newer submission may replace one still waiting, so 50 submissions may end in anything from
    // 1 to 50 writes. What is fixed is the final content, the work of k = 49.
    EXPECT_GE(reports.load(), 1);
    EXPECT_LE(reports.load(), 50);
    const ProjectReading reading = ReadProjectBytes(FileBytes(session->filePath()));
    ASSERT_TRUE(reading.project);
    EXPECT_EQ(*reading.project, WorkWith(QStringLiteral("49"), 100));
    writer.remove();
    // remove() is queued like a write, so the file's absence can be checked only once the writer
    // is idle.
    writer.waitUntilIdle();
    EXPECT_FALSE(QFileInfo::exists(session->filePath()));
}

TEST_F(RecoveryTest, AFullDiskOrAReadOnlyFolderKeepsTheLastGoodFileAndReports)
{
    auto session = startSession();
    writeWork(*session, WorkWith(QStringLiteral("good")));
    const QByteArray good = FileBytes(session->filePath());
    std::vector<std::optional<QString>> failures;
    RecoveryWriter writer(session->filePath(),
                          [&](std::optional<QString> failure) { failures.push_back(failure); });
    {
        // 500 rows of an eight-letter text need over 4000 bytes, far beyond 256, so this write
        // breaks off partway. The block ends the limit before the next failure is staged.
        const FileSizeLimit limit(256);
        ASSERT_TRUE(limit.active());
        writer.submit(WorkWith(QStringLiteral("too much"), 500));
        writer.waitUntilIdle();
    }
    ReadOnlyFolder::OpenToOthers(dir.path());
    ReadOnlyFolder::OpenToOthers(dir.filePath(QStringLiteral("state")));
    {
        const ReadOnlyFolder readOnly(folder());
        ASSERT_TRUE(readOnly.active());
        writer.submit(WorkWith(QStringLiteral("refused")));
        writer.waitUntilIdle();
    }
    // Waiting after each submission keeps the two from merging, so there is exactly one report for
    // each. The good write went through another writer and is not counted.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures[0] && !failures[0]->isEmpty());
    EXPECT_TRUE(failures[1] && !failures[1]->isEmpty());
    EXPECT_EQ(FileBytes(session->filePath()), good);
    // A failed write must also remove its own temporary, or each failure on a full disk would
    // leave more behind.
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(RecoveryTest, AFolderThatCannotBeMadeIsReported)
{
    QFile blocker(dir.filePath(QStringLiteral("state")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // Built directly because startSession() expects start() to succeed.
    RecoverySession session(folder());
    EXPECT_TRUE(session.start());
    EXPECT_FALSE(session.started());
}

} // namespace
} // namespace tabulix
