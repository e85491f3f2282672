// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, run under the offscreen platform from a script (its hidden test driver),
// killed with SIGKILL at random moments while the user edits and while the recovery file is
// being written, run out of disk room, denied its state folder, and run twice at once. After
// each, what it left is checked: a recovery file is always whole, holds the grid as it stood
// after one of the edits, loses no edit older than the longest wait before a write, and a new
// start brings exactly it back.
#include "project/projectfile.h"
#include "support/clienvironment.h"
#include "support/filecontent.h"
#include "support/withoutrootwrites.h"
#include "workspace/memorygrid.h"
#include "workspace/startupsample.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace tabulix {
namespace {

using testing::CliTestEnvironment;
using testing::FileBytes;

// script() sends this and RecoveryLongest to the program in its "recovery-delay" line. Some tests
// write "recovery-delay 40 250" by hand, so the numbers there must change along with these.
constexpr int RecoveryDelay = 40;    // ms after the last edit
constexpr int RecoveryLongest = 250; // ms after the first edit not yet written
// What a loaded test machine may add to the longest wait before a write is on disk: the
// event loop's turn, the writer thread's start and the write itself.
constexpr qint64 Slack = 1500;

// The three values go unchanged both into MemoryGrid::setCell() and into an "edit" line of the
// script, so both sides must count rows and columns alike.
struct Edit {
    int row;
    int column;
    QString text;
};

// The same edits for the script and for the expected grids; long texts make the file large
// enough that its writes take many pieces.
std::vector<Edit> MakeEdits(std::mt19937& random, int count, int textLength)
{
    // Both ends are included. Two edits of one list may fall on the same cell; the later one then
    // replaces the earlier in the expected grids as well.
    std::uniform_int_distribution<int> row(2, 40);
    std::uniform_int_distribution<int> column(2, 12);
    std::vector<Edit> edits;
    for (int k = 1; k <= count; ++k) {
        // The leading number makes the texts of one list differ, so grid k holds a text that no
        // earlier grid has and WhichGrid() can tell the grids apart.
        QString text = QString::number(k) + u'.';
        // Digits fill the text up to its length: edit 12 with textLength 8 becomes "12." and five
        // digits. No line break can come in, which would split the script's line.
        while (text.size() < textLength)
            text += QString::number(random() % 10);
        // A braced list is evaluated from left to right, so the row is always drawn before the
        // column and a seed repeats the same edits.
        edits.push_back({row(random), column(random), text});
    }
    return edits;
}

// The grid after 0, 1, …, n of the edits.
std::vector<GridContent> GridsAfterEdits(const std::vector<Edit>& edits)
{
    MemoryGrid grid;
    // The program under test must start from this same sample, or no recovery file would match any
    // expected grid.
    testing::FillStartupSample(grid);
    std::vector<GridContent> grids{TakeGridContent(grid)};
    for (const Edit& edit : edits) {
        grid.setCell(edit.row, edit.column, edit.text);
        // Entry k is the state after k edits, so an index found by WhichGrid() is also a number of
        // edits and can be compared with the edits printed.
        grids.push_back(TakeGridContent(grid));
    }
    return grids;
}

// Which of grids the content is; -1: none of them.
int WhichGrid(const std::vector<GridContent>& grids, const GridContent& content)
{
    // Index 0 is a real answer, the sample without an edit, so "not found" has to be a negative
    // number.
    for (std::size_t k = 0; k < grids.size(); ++k) {
        if (grids[k] == content)
            return static_cast<int>(k);
    }
    return -1;
}

// One run of the program with a script.
class ProgramRun {
public:
    // Returns once the program has printed "ready" or the wait for it failed. A constructor cannot
    // use ASSERT, so a failed start is only recorded here and the test goes on to its own
    // waitFor(), which then fails.
    ProgramRun(const QString& folder, const QStringList& script, const QStringList& arguments = {},
               std::function<void()> inChild = {})
    {
        // Counts over all runs of this test process, so that two programs alive at once in one
        // folder never share a script.
        static int runs = 0;
        const QString scriptPath = QDir(folder).filePath(QStringLiteral("script-%1").arg(++runs));
        QFile file(scriptPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.join(u'\n').toUtf8() + '\n');
        // Closing flushes the script to disk before the program is started to read it.
        file.close();
        QProcessEnvironment environment = CliTestEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Runs given the same folder share their state, which is how a new start finds what a
        // killed one left. stateFolder() looks below this path, so the two must agree.
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QDir(folder).filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("HOME"), QDir(folder).filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("TABULIX_TEST_DRIVER"), scriptPath);
        m_process.setProcessEnvironment(environment);
        // Keeps the error output out of the lines read, where it could be joined to a line that a
        // test waits for.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // The modifier runs in the child between fork and exec, so a limit or a change of user
        // touches the program and not the test. It has to be set before start().
        if (inChild)
            m_process.setChildProcessModifier(inChild);
        m_process.start(QStringLiteral(TABULIX_APP), arguments);
        EXPECT_TRUE(m_process.waitForStarted(10'000));
        // Reading "ready" also starts m_clock, from which the times of edits and of the kill are
        // counted.
        EXPECT_TRUE(waitFor(QStringLiteral("ready"), 20'000)) << m_lines.join(u'\n').toStdString();
    }
    // Leaving a block ends its program, and the tests use blocks for this: what follows the
    // closing brace sees the files of a dead program.
    ~ProgramRun() { kill(); }

    // Reads what the program printed until a line equals (or starts with) what; the time of
    // each line since "ready" is kept.
    bool waitFor(const QString& what, int timeout, int count = 1)
    {
        // Counts the lines of the whole run and not just new ones: a line already read satisfies
        // the wait at once, and waiting for a second one needs count 2.
        QElapsedTimer waited;
        waited.start();
        while (seen(what) < count) {
            if (waited.elapsed() > timeout || m_process.state() == QProcess::NotRunning)
                return false;
            // No event loop runs in the test, so this call is what takes in the program's output.
            // The short wait lets the timeout and an early end of the program be noticed soon.
            m_process.waitForReadyRead(5);
            readLines();
        }
        return true;
    }
    int seen(const QString& what) const
    {
        // Compares beginnings only, so a test can look for a message by its first words; "edit 1"
        // would count "edit 10" too.
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                              [&](const QString& line) { return line.startsWith(what); }));
    }
    // Keeps reading for milliseconds.
    void readFor(qint64 milliseconds)
    {
        // A plain sleep would not do here: lines are stamped when they are read, so all edits made
        // during the sleep would get the time of its end.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(1);
            readLines();
        }
    }
    void kill()
    {
        // A second call, such as the destructor's after a test's own kill(), changes nothing, and
        // m_killedAt keeps the time of the real kill.
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        // Taken before the wait for the process to end, so that the wait does not make the kill
        // look later than it was.
        m_killedAt = m_clock.isValid() ? m_clock.elapsed() : 0;
        // The process must be gone before anything looks at the state folder, or its files could
        // still change.
        m_process.waitForFinished(10'000);
        // Picks up lines still in the pipe. Edits among them are stamped after the kill, so they
        // count in editsPrinted() but are never required to be in the file.
        readLines();
    }
    // The exit code once the program ended by itself; -1 when it did not within timeout.
    int waitForExit(int timeout)
    {
        // To be called while the program still runs: QProcess also returns false here for a
        // process that has already ended.
        if (!m_process.waitForFinished(timeout))
            return -1;
        readLines();
        // Death by a signal gives -1 like a timeout, so 0 means that the program quit in the
        // normal way.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    qint64 killedAt() const { return m_killedAt; }
    qint64 now() const { return m_clock.elapsed(); }
    // The time "edit K" was printed; -1 when it was not.
    qint64 editTime(int k) const
    {
        // Edits count from 1, as in the texts and in the grids' indexes; k must not be 0.
        return k <= static_cast<int>(m_editTimes.size()) ? m_editTimes[k - 1] : -1;
    }
    int editsPrinted() const { return static_cast<int>(m_editTimes.size()); }
    const QStringList& lines() const { return m_lines; }

private:
    void readLines()
    {
        // Takes whole lines only. A last line that the kill cut before its line break stays unread
        // and is not counted as an edit.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line == u"ready")
                m_clock.start();
            // The number in the line is not parsed: the Kth such line is taken as edit K, which
            // holds as long as the program prints one for each edit in order.
            if (line.startsWith(QStringLiteral("edit ")))
                m_editTimes.push_back(m_clock.elapsed());
            m_lines << line;
        }
    }

    QProcess m_process;
    QStringList m_lines;
    // Starts when "ready" is read, so the time the program needs to start is not part of any
    // measurement.
    QElapsedTimer m_clock;
    // Milliseconds on m_clock; entry k - 1 belongs to edit k.
    std::vector<qint64> m_editTimes;
    qint64 m_killedAt = 0;
};

class KilledProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the home folder is made here. The state folder is left to the program, except in
        // the test that sets its permissions.
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
        std::random_device device;
        // Setting TABULIX_FAULT_SEED to the seed of a failed run draws the same edits and kill
        // moments again, though the timing of the program itself still varies.
        seed = qEnvironmentVariableIsSet("TABULIX_FAULT_SEED")
                   ? qEnvironmentVariableIntValue("TABULIX_FAULT_SEED")
                   : static_cast<int>(device() % 100000);
        random.seed(static_cast<unsigned>(seed));
        RecordProperty("seed", seed);
    }
    QString stateFolder() const { return dir.filePath(QStringLiteral("state/tabulix")); }
    QStringList recoveryFiles() const
    {
        // Temporary files begin with a dot and do not match, so a file still being written is not
        // counted as a recovery file.
        return QDir(stateFolder()).entryList({QStringLiteral("recovery-*.tbx")}, QDir::Files);
    }
    QStringList temporaries() const
    {
        // The names begin with a dot, and without QDir::Hidden entryList() would leave them out.
        return QDir(stateFolder()).entryList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden);
    }
    std::optional<Project> readRecovery(const QString& name) const
    {
        // An unreadable file records a failure and gives an empty optional. A function that
        // returns a value cannot stop the test, so callers must ASSERT on the result.
        const ProjectReading reading = ReadProjectBytes(FileBytes(QDir(stateFolder()).filePath(name)));
        EXPECT_TRUE(reading.project) << name.toStdString() << ": " << reading.failure.toStdString();
        return reading.project;
    }
    QStringList script(const std::vector<Edit>& edits, int pause, const QStringList& before = {}) const
    {
        // Lines in before come ahead of the first edit, so a setting such as "recovery-pace" holds
        // from the first write on.
        QStringList lines = before;
        lines << QStringLiteral("recovery-delay %1 %2").arg(RecoveryDelay).arg(RecoveryLongest);
        for (const Edit& edit : edits)
            lines << QStringLiteral("edit %1 %2 %3").arg(edit.row).arg(edit.column).arg(edit.text)
                  << QStringLiteral("pause %1").arg(pause);
        // Ten minutes keep the program alive until the test kills it. This must stay the last
        // line: tests that add steps of their own drop it with removeLast().
        lines << QStringLiteral("pause 600000");
        return lines;
    }
    // A new start, told to restore, shows the recovery file's grid; then the state folder
    // holds only that program's own file, which it is killed with.
    void expectRestartRestores(const GridContent& expected)
    {
        const QString dump = dir.filePath(QStringLiteral("restored.tbx"));
        // Every restart in a test dumps to the same path; an old dump left there could pass for
        // the new one.
        QFile::remove(dump);
        // "wait-recovery" stands before the dump so that the restored program has had its own
        // recovery file written by the time it is killed, which the checks below need.
        ProgramRun restart(dir.path(), {QStringLiteral("answer 0"), QStringLiteral("wait-recovery"),
                                        QStringLiteral("dump ") + dump, QStringLiteral("pause 600000")});
        // An ASSERT in this helper leaves only the helper. The failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_TRUE(restart.waitFor(QStringLiteral("dumped"), 20'000))
            << restart.lines().join(u'\n').toStdString();
        EXPECT_EQ(restart.seen(QStringLiteral("message: 上次未正常退出，是否恢复数据？")), 1);
        const ProjectReading restored = ReadProjectBytes(FileBytes(dump));
        ASSERT_TRUE(restored.project);
        EXPECT_EQ(restored.project->grid, expected);
        restart.kill();
        EXPECT_TRUE(temporaries().isEmpty());
        const QStringList left = recoveryFiles();
        ASSERT_EQ(left.size(), 1) << "the restored program's own file, the old one gone";
        const std::optional<Project> own = readRecovery(left.first());
        ASSERT_TRUE(own);
        // The restored grid is kept again at once, so a second kill right after the restore would
        // lose nothing either.
        EXPECT_EQ(own->grid, expected);
    }
    // Needed between the runs of a loop: the next program would otherwise find the last run's file
    // and ask about it, and its script holds no answer.
    void clearState() { QDir(dir.filePath(QStringLiteral("state"))).removeRecursively(); }

    // Removed with everything in it when the fixture goes, which is after the test's ProgramRun
    // objects have killed their programs.
    QTemporaryDir dir;
    int seed = 0;
    std::mt19937 random;
};

TEST_F(KilledProgramTest, KilledWhileTheUserEditsItLosesNothingOlderThanTheLongestWait)
{
    constexpr int Kills = 25;
    for (int run = 0; run < Kills; ++run) {
        SCOPED_TRACE(QStringLiteral("seed %1, run %2").arg(seed).arg(run).toStdString());
        const std::vector<Edit> edits = MakeEdits(random, 80, 8);
        const std::vector<GridContent> grids = GridsAfterEdits(edits);
        // The 80 edits with 15 ms pauses take at least 1200 ms, so the kill falls early, in the
        // middle or after the last edit.
        const int killAfter = std::uniform_int_distribution<int>(50, 2000)(random);
        int found = -1;
        {
            ProgramRun program(dir.path(), script(edits, 15));
            program.readFor(killAfter);
            program.kill();
            const qint64 killed = program.killedAt();
            int required = 0; // every edit this long before the kill is in the file
            for (int k = 1; k <= program.editsPrinted(); ++k) {
                // For a kill at 2000 ms the limit is 2000 - 250 - 1500 = 250, so the edits printed
                // before 250 ms must be in the file. A kill up to 1750 ms requires none.
                if (program.editTime(k) < killed - RecoveryLongest - Slack)
                    required = k;
            }
            const QStringList files = recoveryFiles();
            ASSERT_LE(files.size(), 1);
            if (files.isEmpty()) {
                // Having no file is right only while no edit was old enough to be required; there
                // is then nothing to restore either, and the restart is skipped.
                EXPECT_EQ(required, 0) << "killed at " << killed << " ms with no recovery file";
                continue;
            }
            const std::optional<Project> kept = readRecovery(files.first());
            ASSERT_TRUE(kept);
            found = WhichGrid(grids, kept->grid);
            ASSERT_GE(found, 0) << "the file holds a grid that never was";
            EXPECT_GE(found, required) << "killed at " << killed << " ms";
            // One edit more than printed is allowed, because readLines() does not count an edit
            // whose line the kill cut short.
            EXPECT_LE(found, program.editsPrinted() + 1);
            std::printf("kill %2d at %4lld ms: %2d edits made, the file holds %2d, at least %2d required\n",
                        run, static_cast<long long>(killed), program.editsPrinted(), found, required);
        }
        expectRestartRestores(grids[static_cast<std::size_t>(found)]);
        clearState();
    }
}

TEST_F(KilledProgramTest, KilledWhileTheRecoveryFileIsWrittenItLeavesTheLastWholeFile)
{
    constexpr int Kills = 25;
    for (int run = 0; run < Kills; ++run) {
        SCOPED_TRACE(QStringLiteral("seed %1, run %2").arg(seed).arg(run).toStdString());
        // Forty texts of 300 characters are 12,000 characters, about 24 pieces of 512 bytes near
        // the end of the script, while the first writes take only a few.
        const std::vector<Edit> edits = MakeEdits(random, 40, 300);
        const std::vector<GridContent> grids = GridsAfterEdits(edits);
        // Pieces are counted over all writes of the run, so the number picks both which write is
        // hit and how far it has got.
        const int piece = std::uniform_int_distribution<int>(1, 120)(random);
        int found = -1;
        {
            // Each write goes out in pieces of 512 bytes with 2 ms between them, so a write of
            // the growing file takes up to 50 ms and the kill lands inside one.
            ProgramRun program(dir.path(), script(edits, 20, {QStringLiteral("recovery-pace 512 2")}));
            const bool reached = program.waitFor(QStringLiteral("chunk"), 30'000, piece);
            // The kill comes before the check of reached, so that nothing delays it once the
            // chosen piece is seen.
            program.kill();
            ASSERT_TRUE(reached) << program.lines().join(u'\n').toStdString();
            const QStringList files = recoveryFiles();
            ASSERT_LE(files.size(), 1);
            if (files.isEmpty()) {
                // No file may be missing once a write was reported done, since later writes must
                // replace it without a gap.
                EXPECT_EQ(program.seen(QStringLiteral("recovery ok")), 0);
                continue;
            }
            const std::optional<Project> kept = readRecovery(files.first());
            ASSERT_TRUE(kept);
            found = WhichGrid(grids, kept->grid);
            ASSERT_GE(found, 0) << "a torn or mixed file";
            // A temporary file left by the kill is only reported here; expectRestartRestores()
            // then demands that the next start has cleared it away.
            std::printf(
                "kill %2d at piece %3d of the writes: %d writes done, the file holds %2d of %2d edits, "
                "%lld temporary file(s) left\n",
                run, piece, program.seen(QStringLiteral("recovery ok")), found, program.editsPrinted(),
                static_cast<long long>(temporaries().size()));
        }
        expectRestartRestores(grids[static_cast<std::size_t>(found)]);
        clearState();
    }
}

TEST_F(KilledProgramTest, TwoProgramsAtOnceEachKeepTheirOwnAndNeverOfferTheOthers)
{
    const std::vector<Edit> first = MakeEdits(random, 3, 6);
    ProgramRun a(dir.path(), script(first, 5));
    ASSERT_TRUE(a.waitFor(QStringLiteral("recovery ok"), 20'000));
    a.readFor(RecoveryLongest + 200); // the last edit written too

    ProgramRun b(dir.path(), {QStringLiteral("recovery-delay 40 250"),
                              QStringLiteral("edit 30 1 second program"), QStringLiteral("pause 600000")});
    ASSERT_TRUE(b.waitFor(QStringLiteral("recovery ok"), 20'000));
    // These first words also begin the message about a damaged file, so neither that nor the
    // question may appear.
    EXPECT_EQ(b.seen(QStringLiteral("message: 上次未正常退出")), 0) << "the first program still runs";
    EXPECT_EQ(recoveryFiles().size(), 2);

    // Only the first program dies; the second must live until the third has been checked, so that
    // its file belongs to a running program.
    a.kill();
    const QString dump = dir.filePath(QStringLiteral("c.tbx"));
    ProgramRun c(dir.path(), {QStringLiteral("answer 0"), QStringLiteral("dump ") + dump,
                              QStringLiteral("pause 600000")});
    ASSERT_TRUE(c.waitFor(QStringLiteral("dumped"), 20'000));
    EXPECT_EQ(c.seen(QStringLiteral("message: 上次未正常退出")), 1) << "the first program's file only";
    const ProjectReading restored = ReadProjectBytes(FileBytes(dump));
    ASSERT_TRUE(restored.project);
    // back() is the grid after all three edits, which is why the first program was given time for
    // its last write.
    EXPECT_EQ(restored.project->grid, GridsAfterEdits(first).back());
    b.kill();
    c.kill();
}

TEST_F(KilledProgramTest, ADiskThatIsFullKeepsTheLastWholeFileAndTheUserIsTold)
{
    const std::vector<Edit> small = MakeEdits(random, 1, 6);
    std::vector<Edit> edits = small;
    // Rows 50 to 53 lie outside the rows MakeEdits() draws, so these texts cannot replace the
    // small edit.
    for (int k = 0; k < 4; ++k)
        edits.push_back({50 + k, 2, QString(800, u'8')}); // beyond the limit below
    const std::vector<GridContent> grids = GridsAfterEdits(edits);
    QStringList lines = script(small, 300);
    lines.removeLast();
    // Takes the place of the long pause dropped above: the small edit must be on disk before the
    // first long text comes.
    lines << QStringLiteral("wait-recovery");
    // Starts at 1 because edit 0 is already in the lines from script().
    for (std::size_t k = 1; k < edits.size(); ++k)
        lines << QStringLiteral("edit %1 %2 %3").arg(edits[k].row).arg(edits[k].column).arg(edits[k].text)
              << QStringLiteral("pause 300");
    lines << QStringLiteral("pause 600000");
    {
        // The program's files may not grow beyond 1400 bytes: the first recovery file fits,
        // the later ones do not.
        ProgramRun program(dir.path(), lines, {}, [] {
            // The limit holds for each file by itself and is kept across exec. The later restart
            // is started without it.
            const rlimit limit{1400, 1400};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        ASSERT_TRUE(program.waitFor(QStringLiteral("recovery failed"), 20'000))
            << program.lines().join(u'\n').toStdString();
        // The long edits come 300 ms apart, so reading on lets further writes fail and shows that
        // the message is not repeated.
        program.readFor(1500);
        EXPECT_EQ(program.seen(QStringLiteral("message: 无法写入恢复文件")), 1)
            << "told once, not at every write";
        EXPECT_GE(program.seen(QStringLiteral("recovery failed")), 2);
    }
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 1);
    const std::optional<Project> kept = readRecovery(files.first());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->grid, grids[1]) << "the last file that fitted";
    // The program was killed at the end of the block, but its failed writes had already removed
    // their own temporary files.
    EXPECT_TRUE(temporaries().isEmpty());
    expectRestartRestores(grids[1]);
}

TEST_F(KilledProgramTest, AReadOnlyStateFolderKeepsTheLastWholeFileAndTheUserIsTold)
{
    // As root the program runs as "nobody", so that the folder's permissions hold for it.
    const bool root = ::geteuid() == 0;
    // A program running as another user has to pass through these folders to reach its script and
    // its state.
    for (const QString& folder : {dir.path(), dir.filePath(QStringLiteral("home"))})
        ReadOnlyFolder::OpenToOthers(folder);
    // Made before the start, unlike in the other tests, so that its owner and permissions can be
    // set first.
    ASSERT_TRUE(QDir().mkpath(stateFolder()));
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("state"))).constData(), 0755);
    ::chmod(QFile::encodeName(stateFolder()).constData(), 0700);
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(stateFolder()).constData(), ReadOnlyFolder::Nobody,
                          ReadOnlyFolder::Nobody),
                  0);
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(QStringLiteral("home"))).constData(),
                          ReadOnlyFolder::Nobody, ReadOnlyFolder::Nobody),
                  0);
    }
    const std::vector<Edit> edits = MakeEdits(random, 2, 6);
    const std::vector<GridContent> grids = GridsAfterEdits(edits);
    // Written out and not taken from script(), because the pause of 1500 ms between the edits is
    // the time in which the test takes away the write permission.
    QStringList lines{
        QStringLiteral("recovery-delay 40 250"),
        QStringLiteral("edit %1 %2 %3").arg(edits[0].row).arg(edits[0].column).arg(edits[0].text),
        QStringLiteral("wait-recovery"),
        QStringLiteral("pause 1500"),
        QStringLiteral("edit %1 %2 %3").arg(edits[1].row).arg(edits[1].column).arg(edits[1].text),
        QStringLiteral("pause 600000")};
    {
        ProgramRun program(dir.path(), lines, {}, [root] {
            // The group goes first, since after setuid() the process may no longer change it.
            // _exit() ends the forked child without running the test's own exit handlers.
            if (root && (::setgid(ReadOnlyFolder::Nobody) != 0 || ::setuid(ReadOnlyFolder::Nobody) != 0))
                ::_exit(99);
        });
        ASSERT_TRUE(program.waitFor(QStringLiteral("recovery ok"), 20'000))
            << program.lines().join(u'\n').toStdString();
        // Without write permission on the folder no file can be created, renamed or removed in it,
        // while the one already there stays readable.
        ASSERT_EQ(::chmod(QFile::encodeName(stateFolder()).constData(), 0555), 0);
        ASSERT_TRUE(program.waitFor(QStringLiteral("recovery failed"), 20'000))
            << program.lines().join(u'\n').toStdString();
        program.readFor(300);
        EXPECT_EQ(program.seen(QStringLiteral("message: 无法写入恢复文件")), 1);
    }
    ::chmod(QFile::encodeName(stateFolder()).constData(), 0700);
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 1);
    const std::optional<Project> kept = readRecovery(files.first());
    ASSERT_TRUE(kept);
    // The second edit came after the permission was gone, so the file must still hold the first
    // edit alone.
    EXPECT_EQ(kept->grid, grids[1]);
}

TEST_F(KilledProgramTest, ADamagedRecoveryFileIsSetAsideWithAMessageAndADeclinedOneGoes)
{
    const std::vector<Edit> edits = MakeEdits(random, 1, 6);
    {
        ProgramRun program(dir.path(), script(edits, 5));
        ASSERT_TRUE(program.waitFor(QStringLiteral("recovery ok"), 20'000));
    }
    ASSERT_EQ(recoveryFiles().size(), 1);
    const QString file = QDir(stateFolder()).filePath(recoveryFiles().first());
    const QByteArray whole = FileBytes(file);
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Half of a real file stands for a write that was cut off; the block closes it before the
        // next program starts.
        damaged.write(whole.first(whole.size() / 2));
    }
    {
        ProgramRun next(dir.path(), {QStringLiteral("wait-recovery"),
                                     QStringLiteral("dump ") + dir.filePath(QStringLiteral("d.tbx")),
                                     QStringLiteral("pause 600000")});
        ASSERT_TRUE(next.waitFor(QStringLiteral("dumped"), 20'000));
        EXPECT_EQ(next.seen(QStringLiteral("message: 上次未正常退出时留下的恢复文件已损坏，无法恢复。")), 1);
        EXPECT_EQ(next.seen(QStringLiteral("message: 上次未正常退出，是否恢复数据？")), 0);
    }
    const QStringList aside = QDir(stateFolder()).entryList({QStringLiteral("damaged-*.tbx")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // Setting aside must keep the damaged bytes exactly as they were found.
    EXPECT_EQ(FileBytes(QDir(stateFolder()).filePath(aside.first())), whole.first(whole.size() / 2));
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "the next program had nothing to keep";

    {
        // Leaves a fresh recovery file for the declining start. The damaged one stays in the
        // folder under its new name and must not be asked about again.
        ProgramRun program(dir.path(), script(edits, 5));
        ASSERT_TRUE(program.waitFor(QStringLiteral("recovery ok"), 20'000));
    }
    {
        ProgramRun declining(dir.path(), {QStringLiteral("answer 1"), QStringLiteral("wait-recovery"),
                                          QStringLiteral("dump ") + dir.filePath(QStringLiteral("d.tbx")),
                                          QStringLiteral("pause 600000")});
        ASSERT_TRUE(declining.waitFor(QStringLiteral("dumped"), 20'000));
        EXPECT_EQ(declining.seen(QStringLiteral("message: 上次未正常退出，是否恢复数据？")), 1);
    }
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "declined: removed, and the sample is nothing to keep";
}

TEST_F(KilledProgramTest, AClosedProgramAsksFirstAndLeavesNoRecoveryFile)
{
    const std::vector<Edit> edits = MakeEdits(random, 2, 6);
    QStringList lines = script(edits, 5);
    lines.removeLast();
    // The pause between the two "quit" lines lets the program show that it stayed open after the
    // first.
    lines << QStringLiteral("wait-recovery") << QStringLiteral("pause 300") << QStringLiteral("quit")
          << QStringLiteral("pause 300") << QStringLiteral("quit") << QStringLiteral("pause 600000");
    // The first close is answered 取消, the second 不保存.
    lines.prepend(QStringLiteral("answer 2"));
    // The lines now begin with "answer 2", "answer 1"; the answers are used in this order, one for
    // each question.
    lines.insert(1, QStringLiteral("answer 1"));
    ProgramRun program(dir.path(), lines);
    ASSERT_TRUE(program.waitFor(QStringLiteral("recovery ok"), 20'000));
    EXPECT_EQ(recoveryFiles().size(), 1);
    // The script still holds a ten-minute pause after the second "quit", so an exit within 20
    // seconds comes from the close itself.
    EXPECT_EQ(program.waitForExit(20'000), 0) << program.lines().join(u'\n').toStdString();
    EXPECT_EQ(program.seen(QStringLiteral("message: 数据已修改，是否保存？")), 2);
    // Hidden files are listed too, so a leftover temporary file would also fail the test.
    EXPECT_TRUE(QDir(stateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(KilledProgramTest, AFileNamedOnTheCommandLineOpensAsADropWould)
{
    Project project;
    // One text and one number, so the comparison also notices a cell that changed its type on the
    // way.
    project.grid.rows = {{QStringLiteral("序号"), QStringLiteral("甲")}, {QStringLiteral("a"), 1.5}};
    const QString file = dir.filePath(QStringLiteral("named.tbx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(WriteProjectBytes(project));
    out.close();
    const QString dump = dir.filePath(QStringLiteral("dump.tbx"));
    ProgramRun program(dir.path(), {QStringLiteral("dump ") + dump, QStringLiteral("pause 600000")}, {file});
    ASSERT_TRUE(program.waitFor(QStringLiteral("dumped"), 20'000));
    const ProjectReading opened = ReadProjectBytes(FileBytes(dump));
    ASSERT_TRUE(opened.project);
    EXPECT_EQ(opened.project->grid, project.grid);

    const QString data = dir.filePath(QStringLiteral("data.txt"));
    QFile text(data);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The blanks around the commas and the CRLF line ends must not reach the cell: row 1, column 1
    // has to read exactly "2.5".
    text.write("*ID , X\r\nD1 , 2.5\r\n");
    text.close();
    // The first program is still alive but paused after its dump, so the two do not write the
    // shared dump path at once.
    ProgramRun loading(dir.path(), {QStringLiteral("dump ") + dump, QStringLiteral("pause 600000")}, {data});
    ASSERT_TRUE(loading.waitFor(QStringLiteral("dumped"), 20'000));
    const ProjectReading loaded = ReadProjectBytes(FileBytes(dump));
    ASSERT_TRUE(loaded.project);
    EXPECT_EQ(CellText(loaded.project->grid.rows.at(1).at(1)), QStringLiteral("2.5"));
}

} // namespace
} // namespace tabulix
