// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsample.h"
#include "support/filesizelimit.h"
#include "support/qtprinting.h"

#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Follows a data table to a file and back: a matrix is written as aligned text, encoded and saved,
// then decoded, brought to CR LF lines and parsed again. Helpers supply the ends of that path: a
// matrix read from the start-up sample, a matrix parsed from text, and raw file bytes.
// WriteDataText ends its last row with a line end, and tests that imitate a saved file append one
// more for the empty last line. Matrix rows and columns count from 1; index 0 of the column names
// is the heading of the labels.
const QString CrLf = QStringLiteral("\r\n");

// Reads the sample through a grid, which also fills in the counts and widths that writing the text
// depends on.
std::unique_ptr<DataMatrix> StartupSampleData()
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    auto data = std::make_unique<DataMatrix>();
    ReadGrid(grid, *data, true);
    return data;
}

// The flag decides what the first column is: row labels when true, values when false. The matrix
// is reset first, because the reader is given one that has not been prepared.
std::unique_ptr<DataMatrix> ReadText(const QString& text, bool labelsFlag)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadRawText(*data, text, labelsFlag, QStringLiteral(","));
    return data;
}

// Returns a marker instead of no bytes on failure, so an unreadable file cannot pass for an empty
// one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write counts as a failure too.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(WriteDataText, StartupSampleLinesAreAlignedByDisplayWidth)
{
    const auto data = StartupSampleData();
    const QStringList lines = WriteDataText(*data, true, QStringLiteral(",")).split(CrLf);
    ASSERT_EQ(lines.size(), 12); // header, ten rows, and the empty piece after the last CR LF
    // A Chinese character counts as two places. The first column is 6 wide, which its heading
    // fills with three characters and the value 0.2 with three spaces in front. Headings are
    // padded on the right, numbers on the left.
    EXPECT_EQ(lines[0], QStringLiteral("*ID   , 第一列 , 第二列  , 第三列 , 第四列 , 第五列 , 第六列 , "
                                       "第七列 , 第八列 , 第九列 , 第十列"));
    // This row has nine values and simply ends there; the tenth column is not padded.
    EXPECT_EQ(lines[1], QStringLiteral("D01   ,    0.2 ,  41.988 ,   0.56 ,   0.05 ,   4.32 ,    8.2 , "
                                       "    12 ,     56 ,     -5"));
    EXPECT_EQ(lines[5], QStringLiteral("D05   ,    4.4 ,  81.983 ,   6.73 ,  39.56 ,   0.19 ,   17.6 , "
                                       "    15 ,     27 ,     57 ,     55"));
    EXPECT_EQ(lines[11], u"");
}

TEST(WriteDataText, SavedStartupSampleMatchesTheFileFormatByteForByte)
{
    const auto data = StartupSampleData();
    const QByteArray expected = FileBytes(QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt"));
    // Compares bytes, so a change in padding, encoding or line ends fails here even if the file
    // would still load.
    EXPECT_EQ(EncodeDataFile(WriteDataText(*data, true, QStringLiteral(",")) + CrLf), expected);
}

TEST(WriteDataText, WithoutLabelsHeaderBeginsWithStarAndFirstName)
{
    const auto data = StartupSampleData();
    const QStringList lines = WriteDataText(*data, false, QStringLiteral(",")).split(CrLf);
    // The star is put in front of the first name without widening the column, so the heading is
    // one place longer than the values below it.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("*第一列 , 第二列  , "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("   0.2 ,  41.988 , "))) << lines[1].toStdString();
}

TEST(WriteDataText, RowWithoutValuesWritesItsZeroAndSeparatorIsUsed)
{
    DataMatrix data;
    ResetDataMatrix(data);
    data.RowCount = 2;
    data.RowValueCount[1] = 1;
    data.V[1][1] = 2.5;
    data.RowLabels[2] = QStringLiteral("  空行 ");
    // The matrix was filled by hand, so the row summary and the widths have to be worked out
    // before the text is written.
    SummariseRows(data);
    MeasureDataWidths(data);
    // The label width is measured on the untrimmed label (7), the label is written trimmed.
    EXPECT_EQ(WriteDataText(data, true, QStringLiteral(";")),
              QStringLiteral("*ID     ; X01\r\nD001    ; 2.5\r\n空行    ;   0\r\n"));
}

TEST(DataFile, SavedStartupSampleLoadsBackWithSameNamesLabelsAndValues)
{
    const auto saved = StartupSampleData();
    const QByteArray bytes = EncodeDataFile(WriteDataText(*saved, true, QStringLiteral(",")) + CrLf);
    // One line end belongs to the last row, the other is the empty line.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")); // GBK holds every character here
    const auto loaded = ReadText(JoinLinesCrLf(DecodeDataFile(bytes)), true);
    EXPECT_EQ(loaded->RowCount, 10);
    // The rows differ in length: D01 has nine values and D05 has ten, which gives 9 valid columns
    // and a maximum of 10.
    EXPECT_EQ(loaded->ValidColumnCount, 9);
    EXPECT_EQ(loaded->MaxColumnCount, 10);
    EXPECT_EQ(loaded->ColumnNames[0], u"*ID");
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(loaded->ColumnNames[j], saved->ColumnNames[j]);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(loaded->RowLabels[i], saved->RowLabels[i]);
        ASSERT_EQ(loaded->RowValueCount[i], saved->RowValueCount[i]);
        // Exact comparison is intended: the decimals in the file must give back the very same
        // doubles.
        for (int j = 1; j <= saved->RowValueCount[i]; ++j)
            EXPECT_EQ(loaded->V[i][j], saved->V[i][j]);
    }
}

TEST(DataFile, SavedWithoutLabelsLoadsNameWithStarOrValuesAsLabels)
{
    const auto saved = StartupSampleData();
    const QString text = JoinLinesCrLf(WriteDataText(*saved, false, QStringLiteral(",")) + CrLf);
    // Without labels the star stays part of the first name, and the rows get numbered labels.
    const auto plain = ReadText(text, false);
    EXPECT_EQ(plain->ColumnNames[1], u"*第一列");
    EXPECT_EQ(plain->RowLabels[1], u"D001");
    EXPECT_EQ(plain->V[1][1], 0.2);
    // The same text read with labels loses its first value column to them: 0.2 becomes the label
    // of row 1, 41.988 moves to column 1, and 8 valid columns remain of 9.
    const auto labelled = ReadText(text, true);
    EXPECT_EQ(labelled->RowLabels[1], u"0.2");
    EXPECT_EQ(labelled->V[1][1], 41.988);
    EXPECT_EQ(labelled->ValidColumnCount, 8);
}

TEST(DataFile, EncodesGbkAndFallsBackToUtf8WithBomOnlyWhenNeeded)
{
    EXPECT_EQ(EncodeDataFile(QStringLiteral("第一列 1\r\n")), QByteArray("\xB5\xDA\xD2\xBB\xC1\xD0 1\r\n"));
    EXPECT_EQ(EncodeDataFile(QStringLiteral("ab")), QByteArray("ab"));
    const QString outside = QStringLiteral("名😀 한"); // GBK holds no emoji and no Hangul
    // A single character outside GBK switches the whole text to UTF-8, and the byte order mark
    // records that for the reader.
    EXPECT_EQ(EncodeDataFile(outside), QByteArray("\xEF\xBB\xBF") + outside.toUtf8());
    EXPECT_EQ(DecodeDataFile(EncodeDataFile(outside)), outside);
}

// A byte order mark decides first, then whether the bytes are valid UTF-8, and GBK is what
// remains. The first case gets that far because 0xB5 cannot begin a UTF-8 character.
TEST(DataFile, DecodesByByteOrderMarkOrUtf8ValidityElseGbk)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"gbk", QByteArray("\xB5\xDA\xD2\xBB"), QStringLiteral("第一")},
        {"utf8", QStringLiteral("第一").toUtf8(), QStringLiteral("第一")},
        {"utf8 bom", QByteArray("\xEF\xBB\xBF") + QByteArray("a\xC3\xA9"), QStringLiteral("aé")},
        {"ascii", QByteArray("1,2\r\n"), QStringLiteral("1,2\r\n")},
        {"utf16le bom", QByteArray("\xFF\xFE\x2C\x7B", 4), QStringLiteral("第")},
        {"empty", QByteArray(), QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeDataFile(c.bytes), c.text);
    }
    // Binary noise decodes to something without failing.
    QByteArray noise;
    // 131 is odd, so each run of 256 steps produces every byte value once; the loop makes 16 such
    // runs.
    for (int k = 0; k < 4096; ++k)
        noise.append(char((k * 131 + 7) & 0xFF));
    EXPECT_FALSE(DecodeDataFile(noise).isEmpty());
}

// CR LF, a lone LF and a lone CR each end one line, so "a\n\r\nb" has a blank line in the middle.
// A last line without an end gets one, but empty text gains no line.
TEST(DataFile, JoinLinesEndsEveryLineWithCrLf)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\nb", "a\r\nb\r\n"}, {"a\r\nb\r\n", "a\r\nb\r\n"},     {"a\rb", "a\r\nb\r\n"},         {"", ""},
        {"\n", "\r\n"},         {"a\r\n\r\nb", "a\r\n\r\nb\r\n"}, {"a\n\r\nb", "a\r\n\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        // Percent encoding keeps the line breaks visible in the failure trace.
        SCOPED_TRACE(QByteArray(c.in).toPercentEncoding().toStdString());
        EXPECT_EQ(JoinLinesCrLf(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
}

// The files hold one small table in different encodings, line ends, digit forms and separators.
// Whatever the file looked like, the text arrives with CR LF ends, and the same names, label and
// numbers must come out.
TEST(ReadTextFile, FixturesOfEveryEncodingAndLineEndReadTheSame)
{
    const char* fixtures[] = {
        "gbk_crlf.txt",         "utf8_bom.txt",    "utf8_lf_only.txt",         "gbk_cr_only.txt",
        "fullwidth_digits.txt", "utf16le_bom.txt", "tabs_no_final_newline.txt"};
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        const QString text =
            ReadTextFile(QStringLiteral(TABULIX_TEST_DATA "/workspace/") + QLatin1String(fixture));
        EXPECT_TRUE(text.endsWith(CrLf));
        const auto data = ReadText(text, true);
        EXPECT_EQ(data->RowCount, 2);
        EXPECT_EQ(data->ValidColumnCount, 2);
        EXPECT_EQ(data->ColumnNames[0], u"*序号");
        EXPECT_EQ(data->ColumnNames[1], u"甲");
        EXPECT_EQ(data->ColumnNames[2], u"乙");
        EXPECT_EQ(data->RowLabels[2], u"D2");
        EXPECT_EQ(data->V[2][1], 3.0);
        EXPECT_EQ(data->V[2][2], 4.0);
    }
}

TEST(ReadTextFile, MissingTooLargeAndDirectoryAreReportedNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ReadTextFileChecked(dir.filePath("none.txt")).status, TextFileResult::Status::Missing);
    // The unchecked form cannot tell a missing file from an empty one; callers that care need the
    // status.
    EXPECT_EQ(ReadTextFile(dir.filePath("none.txt")), u"");
    EXPECT_EQ(ReadTextFileChecked(dir.path()).status, TextFileResult::Status::Unreadable);

    QFile huge(dir.filePath("huge.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(huge.resize(MaxDataFileBytes + 1)); // sparse: takes no room on disk
    huge.close();
    const TextFileResult result = ReadTextFileChecked(huge.fileName());
    EXPECT_EQ(result.status, TextFileResult::Status::TooLarge);
    EXPECT_TRUE(result.text.isEmpty());
}

TEST(SaveDataFile, WritesTextWithFinalEmptyLineOnlyWhenAllowed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    int asked = 0;
    // Makes a callback that gives a fixed answer and counts how often it is asked. The answer is
    // captured by copy because the parameter is gone by the time the callback runs.
    const auto answer = [&](bool yes) {
        return [&asked, yes] {
            ++asked;
            return yes;
        };
    };
    EXPECT_NE(SaveDataFile(QStringLiteral("   "), QStringLiteral("x"), answer(true)).status,
              FlowStatus::Done);
    EXPECT_EQ(SaveDataFile(path, QStringLiteral("*甲\r\n1\r\n"), answer(true)).status, FlowStatus::Done);
    // Neither the blank path nor the new file led to a question; only an existing file does.
    EXPECT_EQ(asked, 0);
    // Saving adds one line end to whatever it is given. Text that already ends in one gets the
    // empty last line, while "other" below just has its line closed.
    EXPECT_EQ(FileBytes(path), QByteArray("*\xBC\xD7\r\n1\r\n\r\n"));

    const FlowOutcome refused = SaveDataFile(path, QStringLiteral("other"), answer(false));
    EXPECT_EQ(asked, 1);
    EXPECT_NE(refused.status, FlowStatus::Done);
    // Declining is not an error, so there is no message to show, but the status still tells the
    // caller that nothing was saved.
    EXPECT_FALSE(refused.message);
    EXPECT_EQ(FileBytes(path), QByteArray("*\xBC\xD7\r\n1\r\n\r\n"));

    EXPECT_EQ(SaveDataFile(path, QStringLiteral("other"), answer(true)).status, FlowStatus::Done);
    EXPECT_EQ(FileBytes(path), QByteArray("other\r\n"));

    const FlowOutcome failed =
        SaveDataFile(dir.filePath("missing/dir/data.txt"), QStringLiteral("x"), answer(true));
    // Asserted, because the next lines dereference the message.
    ASSERT_TRUE(failed.message);
    EXPECT_EQ(failed.message->text, u"将数据存储至文件时出现异常！");
    EXPECT_EQ(failed.message->title, u"存储异常");
}

TEST(SaveDataFile, FailedWriteLeavesExistingFileUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    ASSERT_TRUE(WriteBytes(path, "old"));
    FlowOutcome outcome;
    {
        // The limit makes the write of 5000 characters fail part way. It ends with this block,
        // before the files are inspected.
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        outcome = SaveDataFile(path, QString(5000, u'x'), [] { return true; });
    }
    EXPECT_TRUE(outcome.message);
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    // The failed save must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
}

TEST(LoadDataFile, ShowsFileInNormalFormAndRewindsTheRestoreCursor)
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    DataMatrix data;
    SnapshotHistory history;
    history.record(QStringLiteral("a\t\r\n"));
    history.record(QStringLiteral("b\t\r\n"));
    // Takes one snapshot so that the cursor leaves its starting place; the caption then counts 2.
    // Otherwise the rewind below could not be seen.
    ASSERT_TRUE(history.takeRestoreText());
    EXPECT_EQ(history.caption(), u"恢复前2值");

    const QString fixture = QStringLiteral(TABULIX_TEST_DATA "/workspace/utf8_lf_only.txt");
    // Loading replaces the grid and the matrix and puts the cursor back, so the next restore again
    // begins with the first step.
    const FlowOutcome outcome = LoadDataFile(fixture, grid, data, history, true, QStringLiteral(","), true);
    EXPECT_EQ(outcome.status, FlowStatus::Done);
    EXPECT_EQ(history.cursor(), 1);
    EXPECT_EQ(history.caption(), u"恢复前1值");
    EXPECT_EQ(data.RowCount, 2);
    EXPECT_EQ(CellText(grid.cell(1, 1)), u"*序号");
    EXPECT_EQ(CellText(grid.cell(1, 2)), u"甲");
    EXPECT_EQ(CellText(grid.cell(3, 1)), u"D2");
    // Row 1 holds the names and column 1 the labels, so this is the second value of the second
    // data row. It is stored as a number; std::get would throw on text.
    EXPECT_EQ(std::get<double>(grid.cell(3, 3)), 4.0);
    EXPECT_TRUE(IsEmptyCell(grid.cell(4, 1))); // the start-up sample is gone
}

TEST(LoadDataFile, MissingFileClearsGridButTooLargeFileIsRefused)
{
    QTemporaryDir dir;
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    DataMatrix data;
    SnapshotHistory history;
    // A missing file counts as done and loads as an empty table: the sample disappears and only
    // the label heading is left.
    EXPECT_EQ(
        LoadDataFile(dir.filePath("none.txt"), grid, data, history, true, QStringLiteral(","), true).status,
        FlowStatus::Done);
    EXPECT_EQ(grid.filledCellCount(), 1);
    EXPECT_EQ(CellText(grid.cell(1, 1)), u"*ID");
    // Nothing was recorded in this history, so the caption carries no number.
    EXPECT_EQ(history.caption(), u"恢复前值");

    // Fills the grid again, so that a refused load has something it could wrongly clear.
    testing::FillStartupSample(grid);
    QFile huge(dir.filePath("huge.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(MaxDataFileBytes + 1));
    huge.close();
    const FlowOutcome refused =
        LoadDataFile(huge.fileName(), grid, data, history, true, QStringLiteral(","), true);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, u"提取文件中数据时出现异常！");
    EXPECT_EQ(refused.message->title, u"提取异常");
    EXPECT_EQ(CellText(grid.cell(2, 1)), u"D01"); // untouched
    EXPECT_NE(LoadDataFile(QStringLiteral(""), grid, data, history, true, QStringLiteral(","), true).status,
              FlowStatus::Done);
}

} // namespace
} // namespace tabulix
