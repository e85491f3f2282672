// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/durablefile.h"
#include "project/projectfile.h"
#include "support/filecontent.h"
#include "support/filesizelimit.h"
#include "support/withoutrootwrites.h"
#include "workspace/memorygrid.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>

namespace tabulix {
namespace {

using testing::FileBytes;

// A grid with every kind of cell a reader or a user can leave: texts a JSON writer must
// escape, characters outside the basic plane, a lone surrogate from a damaged UTF-16 file,
// numbers at the ends of the double range, empty cells inside a row and empty rows between.
Project EveryKindOfCell()
{
    Project project;
    // A high surrogate with no partner has no valid UTF-8 form, so the writer has to store it some
    // other way for it to come back unchanged.
    const QChar lone(char16_t(0xD800));
    // The rows differ in length (3, 5, 0, 4, 3, 2 and 1 cells), and the empty third row must keep
    // its place, or the rows below it would move up.
    project.grid.rows = {
        {QStringLiteral("序号"), QStringLiteral("第一列"), QStringLiteral("a \"quoted\" \\ back/slash")},
        {QStringLiteral("D01"), 0.1, 41.988, std::monostate{}, QStringLiteral("tab\there\r\nline")},
        {},
        {std::monostate{}, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
         -0.0},
        {QStringLiteral("😀 ") + lone + QStringLiteral(" \u0001\u007f"), 1e-300, -123456789012345.0},
        {QStringLiteral("2.5"), 2.5}, // the text "2.5" and the number 2.5 stay apart
        {QStringLiteral("\uFEFFstarts with what looks like a byte-order mark")},
    };
    project.main = {false, true, QStringLiteral("TAB"), QStringLiteral(" 2.5 ％"), true, 3, 0};
    project.windows.insert(QStringLiteral("graph"),
                           QJsonObject{{QStringLiteral("function"), 7},
                                       {QStringLiteral("title"), QStringLiteral("图 \"一\"")},
                                       {QStringLiteral("list"), QJsonArray{1, true, QStringLiteral("x")}}});
    // A window name the program does not know must come back too; otherwise opening and saving a
    // project would lose its settings.
    project.windows.insert(QStringLiteral("a window of a later version"),
                           QJsonObject{{QStringLiteral("k"), 1.5}});
    return project;
}

TEST(ProjectFile, WrittenAndReadBackGivesEveryCellAndChoiceUnchanged)
{
    const Project project = EveryKindOfCell();
    const QByteArray bytes = WriteProjectBytes(project);
    // The order of the first members matters: LooksLikeProject knows a file by its first member,
    // so "format" has to come before "version".
    EXPECT_TRUE(bytes.startsWith("{\n\"format\":\"tabulix-project\",\n\"version\":1,"));
    EXPECT_TRUE(LooksLikeProject(bytes));
    const ProjectReading reading = ReadProjectBytes(bytes);
    ASSERT_TRUE(reading.project) << reading.failure.toStdString();
    EXPECT_EQ(reading.version, 1);
    // The reader drops nothing but the empty row's trailing room, which the writer keeps.
    EXPECT_EQ(*reading.project, project);
    // 0.1 has no exact binary form, so exact equality needs the writer to give enough digits to
    // read back the same double.
    EXPECT_EQ(std::get<double>(reading.project->grid.rows[1][1]), 0.1);
}

TEST(ProjectFile, AMinimalFileOfTheFirstVersionReadsWithTheDefaults)
{
    const ProjectReading reading = ReadProjectBytes(R"({"format":"tabulix-project","version":1})");
    ASSERT_TRUE(reading.project);
    EXPECT_EQ(*reading.project, Project{});
    // Members after the grid, and of a later minor extension, are ignored rather than refused.
    const ProjectReading extended = ReadProjectBytes(
        R"({"format":"tabulix-project","version":1,"grid":[["a",1]],"comment":"by hand","main":{"more":1}})");
    ASSERT_TRUE(extended.project) << extended.failure.toStdString();
    EXPECT_EQ(extended.project->grid.rows.size(), 1u);
    // An empty text is an empty cell, as the grid holds it: the file reads as it is written.
    const ProjectReading empty =
        ReadProjectBytes(R"({"format":"tabulix-project","version":1,"grid":[["",1],[""]]})");
    ASSERT_TRUE(empty.project);
    // Both empty texts become empty cells. The second row is then wholly empty and stands at the
    // end, so it is dropped and one row of two cells remains.
    EXPECT_EQ(empty.project->grid.rows, (std::vector<std::vector<CellValue>>{{std::monostate{}, 1.0}}));
    EXPECT_EQ(*ReadProjectBytes(WriteProjectBytes(*empty.project)).project, *empty.project);
}

TEST(ProjectFile, RefusesWhatIsNotAWholeProjectOfThisOrAnOlderVersion)
{
    // inFailure is a fragment that shows where the fault lies, such as "B1" for the second cell of
    // the first row. newer defaults to false, so only the version 2 case has to set it.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* inFailure;
        bool newer = false;
    };
    // head ends in a comma, so a case that uses it adds its own member and the closing brace. The
    // row of 27 cells is 26 times "1," and a last "1", one cell over the limit of 26.
    const QByteArray head = R"({"format":"tabulix-project","version":1,)";
    // clang-format off
    const Case cases[] = {
        {"empty file",          "",                                                   "不是 Tabulix 工程文件"},
        {"garbage",             "\x89PNG\r\n\x1a\n\0\0",                              "不是 Tabulix 工程文件"},
        {"a data file",         "*ID , X01\r\nD01 , 1\r\n",                           "不是 Tabulix 工程文件"},
        {"JSON of another kind",R"({"format":"other","version":1})",                  "不是 Tabulix 工程文件"},
        {"an array",            R"([{"format":"tabulix-project"}])",                  "不是 Tabulix 工程文件"},
        {"newer version",       R"({"format":"tabulix-project","version":2,"grid":[]})", "版本 2", true},
        {"version zero",        R"({"format":"tabulix-project","version":0})",        "格式版本"},
        {"version a fraction",  R"({"format":"tabulix-project","version":1.5})",      "格式版本"},
        {"version a text",      R"({"format":"tabulix-project","version":"1"})",      "格式版本"},
        {"no version",          R"({"format":"tabulix-project"})",                    "格式版本"},
        {"grid not an array",   head + R"("grid":{}})",                               "grid"},
        {"row not an array",    head + R"("grid":[1]})",                              "第 1 行"},
        {"row of 27 cells",     head + R"("grid":[[)" + QByteArray("1,").repeated(26) + "1]]}", "26 列"},
        {"cell an object",      head + R"("grid":[["a",{}]]})",                       "B1"},
        {"cell a boolean",      head + R"("grid":[[true]]})",                         "A1"},
        {"number beyond double",head + R"("grid":[[1e999]]})",                        "损坏"},
        {"main of wrong kind",  head + R"("main":[]})",                               "main"},
        {"check box a number",  head + R"("main":{"labelsOnRead":1}})",               "labelsOnRead"},
        {"item out of range",   head + R"("main":{"yItem":99}})",                     "yItem"},
        {"window not an object",head + R"("windows":{"graph":3}})",                   "graph"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = ReadProjectBytes(c.bytes);
        EXPECT_FALSE(reading.project);
        EXPECT_TRUE(reading.failure.contains(QString::fromUtf8(c.inFailure)))
            << reading.failure.toStdString();
        EXPECT_EQ(reading.newer, c.newer);
    }
    QByteArray tooManyRows = head + R"("grid":[)";
    // row runs up to and including MainRangeRows, which gives one row more than is allowed. The
    // rows are empty, so it is their number that is refused and not their cells.
    for (int row = 0; row <= MainRangeRows; ++row)
        tooManyRows += row > 0 ? ",[]" : "[]";
    EXPECT_TRUE(ReadProjectBytes(tooManyRows + "]}").failure.contains(QStringLiteral("2000 行")));
}

TEST(ProjectFile, EveryTruncationOfAFileIsRefusedWhole)
{
    const QByteArray bytes = WriteProjectBytes(EveryKindOfCell());
    // The writer ends with "}\n"; without the newline the file is still whole.
    for (qsizetype length = 0; length < bytes.size() - 1; ++length) {
        // The longest piece tried lacks only the final brace and newline. A cut must give a
        // failure text and no partly filled project; ASSERT stops at the first length that breaks
        // this and prints it.
        const ProjectReading reading = ReadProjectBytes(bytes.first(length));
        ASSERT_FALSE(reading.project) << length;
        ASSERT_FALSE(reading.failure.isEmpty()) << length;
    }
    EXPECT_TRUE(ReadProjectBytes(bytes.first(bytes.size() - 1)).project);
}

// Only the beginning has to be whole: the third case breaks off after its first member and still
// counts. A byte-order mark and white space may come first, but "version" before "format" does not
// count, nor does a value that merely starts with the right name.
TEST(ProjectFile, IsKnownByItsFirstMemberWhateverItsName)
{
    // clang-format off
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"format":"tabulix-project","version":1})", true},
        {"\xEF\xBB\xBF" R"({ "format" : "tabulix-project" })", true},
        {"\n  {\n  \"format\": \"tabulix-project\",", true},
        {R"({"version":1,"format":"tabulix-project"})", false},
        {R"({"format":"tabulix-projectx"})", false},
        {"*ID , X01\r\n", false},
        {"", false},
    };
    // clang-format on
    for (const auto& [bytes, project] : cases)
        EXPECT_EQ(LooksLikeProject(bytes), project) << bytes.toStdString();
}

TEST(ProjectFile, PutsTheGridBackCellForCell)
{
    MemoryGrid grid;
    // Rows and columns count from 1 in the grid and from 0 in content.rows: cell (2000, 26) makes
    // 2000 rows, and row 5, filled up to column 3, is rows[4] with 3 cells. cellCount leaves out
    // the empty ones.
    grid.setCell(2000, 26, QStringLiteral("corner"));
    grid.setCell(5, 3, 7.5);
    grid.setCell(1, 1, QStringLiteral("1"));
    const GridContent content = TakeGridContent(grid);
    ASSERT_EQ(content.rows.size(), 2000u);
    EXPECT_EQ(content.rows[4].size(), 3u);
    EXPECT_EQ(content.cellCount(), 3);
    MemoryGrid copy;
    // This cell is empty in the new content. It must be gone afterwards, so that 3 cells are
    // filled and not 4.
    copy.setCell(7, 7, QStringLiteral("old"));
    PutGridContent(copy, content);
    EXPECT_EQ(TakeGridContent(copy), content);
    EXPECT_EQ(copy.filledCellCount(), 3);
    EXPECT_TRUE(std::holds_alternative<QString>(copy.cell(1, 1)));
}

// GoogleTest makes a new fixture for each test, so each has its own empty folder, which
// QTemporaryDir removes at the end.
class ProjectSaveTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("work.tbx")); }
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot is
    // seen.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(ProjectSaveTest, AsksBeforeReplacingAFileAndNoWritesNothing)
{
    ASSERT_TRUE(testing::WriteFileBytes(path(), "old"));
    int asked = 0;
    // The lambda counts the question through the comma operator and then answers no. The save must
    // ask exactly once and leave the old bytes.
    EXPECT_EQ(SaveProjectFile(path(), EveryKindOfCell(), [&] { return ++asked, false; }).status,
              FlowStatus::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FileBytes(path()), QByteArray("old"));
    EXPECT_EQ(SaveProjectFile(path(), EveryKindOfCell(), [] { return true; }).status, FlowStatus::Done);
    EXPECT_EQ(*ReadProjectBytes(FileBytes(path())).project, EveryKindOfCell());
    // A path of blanks counts as cancelled, and as no question is passed here, the save has to
    // return before it would ask.
    EXPECT_EQ(SaveProjectFile(QStringLiteral("  "), Project{}, {}).status, FlowStatus::Cancelled);
}

TEST_F(ProjectSaveTest, AFullDiskKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(testing::WriteFileBytes(path(), "old"));
    FlowOutcome outcome;
    {
        // The limit makes writes beyond 64 bytes fail, as a full disk would, and the project is
        // longer than that. It lasts only for this block, so the checks afterwards run without it.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        outcome = SaveProjectFile(path(), EveryKindOfCell(), [] { return true; });
    }
    EXPECT_EQ(outcome.status, FlowStatus::Failed);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, QStringLiteral("工程文件没有保存，原有文件保持不变。"));
    EXPECT_FALSE(outcome.message->detail.isEmpty());
    EXPECT_EQ(FileBytes(path()), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("work.tbx")}) << "no temporary file is left";
}

TEST_F(ProjectSaveTest, AReadOnlyFolderKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(testing::WriteFileBytes(path(), "old"));
    ReadOnlyFolder::OpenToOthers(dir.path() + QStringLiteral("/.."));
    FlowOutcome outcome;
    {
        const ReadOnlyFolder readOnly(dir.path());
        // Root is not held back by permission bits, so the guard must report that it works;
        // otherwise the save could succeed and the checks below would not test a refused write.
        ASSERT_TRUE(readOnly.active());
        outcome = SaveProjectFile(path(), EveryKindOfCell(), [] { return true; });
    }
    EXPECT_EQ(outcome.status, FlowStatus::Failed);
    ASSERT_TRUE(outcome.message);
    EXPECT_FALSE(outcome.message->detail.isEmpty());
    EXPECT_EQ(FileBytes(path()), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("work.tbx")});
}

TEST_F(ProjectSaveTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode)
{
    // The umask belongs to the whole process, so the old one is kept and put back at the end. With
    // 022 a new file's 0666 becomes 0644, whatever umask the tests were started with.
    const mode_t old = ::umask(022);
    ASSERT_FALSE(WriteFileDurably(path(), "one"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // 0640 cannot come from this umask, so finding it after the next write shows that the mode was
    // taken over from the replaced file.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    ASSERT_FALSE(WriteFileDurably(path(), "two"));
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // forceMode puts the given mode above that of the existing file, so 0640 becomes 0600.
    ASSERT_FALSE(WriteFileDurably(path(), "three", {.mode = 0600, .forceMode = true}));
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(FileBytes(path()), QByteArray("three"));
    ::umask(old);
}

TEST_F(ProjectSaveTest, OpeningSaysWhyAFileIsNotOpened)
{
    EXPECT_TRUE(OpenProjectFile(dir.filePath(QStringLiteral("missing.tbx")))
                    .message->detail.contains(QStringLiteral("不存在")));
    // The message has two parts: text says that nothing was changed, and detail gives the reason,
    // here a version above the 1 that the reader knows.
    ASSERT_TRUE(testing::WriteFileBytes(path(), R"({"format":"tabulix-project","version":7})"));
    const ProjectOpening newer = OpenProjectFile(path());
    EXPECT_EQ(newer.status, FlowStatus::Failed);
    EXPECT_EQ(newer.message->text, QStringLiteral("没有打开工程文件，表格和设置保持不变。"));
    EXPECT_TRUE(newer.message->detail.contains(QStringLiteral("较新版本")))
        << newer.message->detail.toStdString();
    // A folder exists but is no file to read, so it has to fail rather than open as an empty
    // project.
    EXPECT_EQ(OpenProjectFile(dir.path()).status, FlowStatus::Failed);
}

} // namespace
} // namespace tabulix
