// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsample.h"
#include "support/qtprinting.h"

#include "core/numbertext.h"
#include "workspace/datafile.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/textrouting.h"
#include "workspace/textrules.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace tabulix {
namespace {

// Characters a name or label may hold and still come back unchanged: none that the reader
// folds (full-width signs, the ideographic space), no separator, no control character.
// The last two lie outside GBK and force the UTF-8 form of the file.
const QString NameCharacters = QStringLiteral("abcXYZ019_-+.()[]:/甲乙丙丁序号第一列长度温度压力Ωé😀한");

// All draws come from one engine, so adding or reordering a draw changes every later value of that
// seed. A seed repeats its matrix with the same standard library; the distributions may differ
// between libraries.
class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString name(bool allowOutsideGbk)
    {
        // Sizes count UTF-16 units: 😀 takes two and 한 one, so leaving out the last three units
        // removes both characters.
        const int usable = allowOutsideGbk ? NameCharacters.size() : NameCharacters.size() - 3;
        QString text;
        const int length = 1 + below(6);
        while (text.size() < length) {
            int k = below(usable);
            // A surrogate pair is added whole when its first half is drawn, and a draw of the
            // second half is repeated, so no name holds half a character. The pair may take the
            // name one unit past the chosen length.
            if (NameCharacters.at(k).isHighSurrogate()) {
                text += NameCharacters.mid(k, 2);
                continue;
            }
            if (NameCharacters.at(k).isLowSurrogate())
                continue;
            text += NameCharacters.at(k);
            if (below(8) == 0 && text.size() < length)
                text += u' '; // a single inner blank survives; runs would shrink
        }
        // An inner blank can fill the last place: with length 2, one character and a blank end the
        // loop. Trimming removes it, and the name cannot become empty because it begins with a
        // character that is not blank.
        return TrimBlanks(text);
    }

    // Every magnitude from subnormal to 1E+307, both signs, and the round numbers that
    // data files mostly hold.
    double value()
    {
        switch (below(5)) {
        case 0:
            return below(2001) - 1000;
        case 1:
            return (below(200001) - 100000) / 1000.0;
        case 2:
            return 0.0;
        default: {
            const double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(m_random);
            // The exponent runs from -320 to 306 and the mantissa stays below 10, so the value
            // remains under the largest double, about 1.8E+308.
            const int exponent = below(627) - 320;
            return (below(2) ? -1 : 1) * mantissa * std::pow(10.0, exponent);
        }
        }
    }

private:
    std::mt19937 m_random;
};

std::unique_ptr<DataMatrix> RandomMatrix(Generator& random, int rows)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    const bool outsideGbk = random.below(4) == 0;
    const int columns = 1 + random.below(MaxColumns);
    data->RowCount = rows;
    for (int i = 1; i <= rows; ++i) {
        data->RowLabels[i] = random.name(outsideGbk);
        // About a third of the rows draw their own length from 1 to columns, so short rows occur
        // but empty ones do not.
        data->RowValueCount[i] = random.below(3) == 0 ? 1 + random.below(columns) : columns;
        for (int j = 1; j <= data->RowValueCount[i]; ++j)
            data->V[i][j] = random.value();
    }
    for (int j = 1; j <= MaxColumns; ++j)
        data->ColumnNames[j] = random.name(outsideGbk);
    // The summary must come first, because measuring covers the columns up to MaxColumnCount.
    SummariseRows(*data);
    MeasureDataWidths(*data);
    return data;
}

std::unique_ptr<DataMatrix> SaveAndLoad(const DataMatrix& data, bool withLabels)
{
    const QByteArray file =
        EncodeDataFile(WriteDataText(data, withLabels, QStringLiteral(",")) + QStringLiteral("\r\n"));
    auto loaded = std::make_unique<DataMatrix>();
    ResetDataMatrix(*loaded);
    ReadRawText(*loaded, JoinLinesCrLf(DecodeDataFile(file)), withLabels, QStringLiteral(","));
    return loaded;
}

void ExpectSameMatrix(const DataMatrix& saved, const DataMatrix& loaded, bool withLabels)
{
    ASSERT_EQ(loaded.RowCount, saved.RowCount);
    EXPECT_EQ(loaded.ValidColumnCount, saved.ValidColumnCount);
    EXPECT_EQ(loaded.MaxColumnCount, saved.MaxColumnCount);
    for (int i = 1; i <= saved.RowCount; ++i) {
        EXPECT_EQ(loaded.RowLabels[i], withLabels ? saved.RowLabels[i] : DefaultRowLabel(i));
        ASSERT_EQ(loaded.RowValueCount[i], saved.RowValueCount[i]) << "row " << i;
        for (int j = 1; j <= saved.RowValueCount[i]; ++j)
            ASSERT_EQ(NumberText(loaded.V[i][j]), NumberText(saved.V[i][j]))
                << "row " << i << " column " << j;
    }
    for (int j = 1; j <= saved.MaxColumnCount; ++j) {
        // Without labels the header's "*" stays on the first name.
        const QString expected = (!withLabels && j == 1) ? u'*' + saved.ColumnNames[1] : saved.ColumnNames[j];
        EXPECT_EQ(loaded.ColumnNames[j], expected) << "column " << j;
        if (withLabels || j > 1) {
            EXPECT_EQ(loaded.ColumnWidths[j], saved.ColumnWidths[j]) << "column " << j;
        }
    }
    if (withLabels) {
        EXPECT_EQ(loaded.LabelWidth, saved.LabelWidth);
    }
}

TEST(DataFileRoundTrip, RandomMatricesComeBackAsWritten)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        Generator random(seed);
        // Seeds 100 and 200 fill the matrix to MaxRows; the others have 1 to 30 rows. Neither 100
        // nor 200 is divisible by 3, so both full matrices are saved with labels.
        const int rows = seed % 100 == 0 ? MaxRows : 1 + random.below(30);
        const auto saved = RandomMatrix(random, rows);
        const bool withLabels = seed % 3 != 0;
        ExpectSameMatrix(*saved, *SaveAndLoad(*saved, withLabels), withLabels);
        // A failed ASSERT inside ExpectSameMatrix leaves just that function, so this check is what
        // stops the loop at the first bad seed.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Inputs the fuzzer found: a name or label holding a line break (a restored cell) or a ","
// (a file read with another separator) broke the saved file, splitting its row or shifting
// every value after it; a name read from GBK whose GBK bytes form valid UTF-8 came back as
// other characters.
TEST(DataFileRoundTrip, NamesAndLabelsSurviveASave)
{
    // clang-format off
    const struct { const char* fixture; QString separatorItem; bool restored; const char16_t* name; const char16_t* label; } cases[] = {
        {"semicolon_comma_in_name.txt",      QStringLiteral(";"), false, u"a b",    u"r 1"},
        {"snapshot_lf_in_label.txt",         QStringLiteral(","), true,  u"X01",    u"D0 2"},
        {"gbk_name_bytes_valid_as_utf8.txt", QStringLiteral(","), false, u"瀹藉害", u"D001"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString path = QStringLiteral(TABULIX_TEST_DATA "/workspace/") + QLatin1String(c.fixture);
        MemoryGrid grid;
        SnapshotHistory history;
        auto data = std::make_unique<DataMatrix>();
        if (c.restored) {
            QFile file(path); // as it is: ReadTextFile would end the lone LF's line
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            history.record(QString::fromUtf8(file.readAll()));
            RestoreGrid(history, grid);
        } else {
            ASSERT_EQ(LoadDataFile(path, grid, *data, history, true, c.separatorItem, true).status,
                      FlowStatus::Done);
        }
        ReadDataFromGrid(grid, *data, &history, true, true);
        ASSERT_EQ(data->RowCount, 2);
        EXPECT_EQ(data->ColumnNames[1], c.name);
        EXPECT_EQ(data->RowLabels[1], c.label);
        ExpectSameMatrix(*data, *SaveAndLoad(*data, true), true);
    }
}

struct Workspace {
    MemoryGrid grid;
    SnapshotHistory history;
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
};

// The load button, then the read button, both check boxes ticked.
void LoadAndRead(Workspace& workspace, const QString& path)
{
    ASSERT_EQ(LoadDataFile(path, workspace.grid, *workspace.data, workspace.history, true,
                           QStringLiteral(","), true)
                  .status,
              FlowStatus::Done);
    ReadDataFromGrid(workspace.grid, *workspace.data, &workspace.history, true, true);
}

// Inputs the fuzzer found where a file that Tabulix saved came back as other data: names that
// all look like numbers made the header a row of data; a label starting with "*" (or "＊")
// made its line a note, so the row was lost; a NUL inside a label (from a UTF-16 file) made
// the load refuse the saved file as binary; a full-width comma in an imported name split it
// in two; half a surrogate pair in a name could not be written and came back as another
// character; a quoted line break in an imported name became two blanks, which the load of
// the saved file shrank to one. A saved file named ".csv" is read as one named ".txt".
TEST(DataFileRoundTrip, ASavedFileLoadsAndReadsBackToTheSameMatrix)
{
    // clang-format off
    const struct { const char* fixture; int rows; const char16_t* name; const char16_t* label; const char16_t* labelAfterSave; } cases[] = {
        {"numeric_names_short_data.txt",   2, u"2", u"D002",   u"D002"},
        {"import/star_row_names.csv",      3, u"x", u"*ID",    u"\uFE61ID"},
        {"utf16_nul_in_label.txt",         2, u"A", u"D 01",   u"D 01"},
        {"import/fullwidth_comma_in_names.csv", 2, u"甲 乙", u"r 1", u"r 1"},
        {"utf16_lone_surrogate_in_name.txt",    1, u"A\uFFFDB", u"D01", u"D01"},
        {"import/quoted_line_break_in_a_name.csv", 2, u"value", u"two lines", u"two lines"},
    };
    // clang-format on
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        for (const QString& savedPath :
             {folder.filePath(QStringLiteral("saved.txt")), folder.filePath(QStringLiteral("saved.csv"))}) {
            SCOPED_TRACE(
                QStringLiteral("%1 saved as %2").arg(QLatin1String(c.fixture), savedPath).toStdString());
            Workspace first;
            LoadAndRead(first, QStringLiteral(TABULIX_TEST_DATA "/workspace/") + QLatin1String(c.fixture));
            const DataMatrix& data = *first.data;
            ASSERT_EQ(data.RowCount, c.rows);
            EXPECT_EQ(data.ColumnNames[1], c.name);
            EXPECT_EQ(data.RowLabels[1], c.label);

            QFile::remove(savedPath);
            ASSERT_EQ(SaveDataFile(savedPath, WriteDataText(data, true, QStringLiteral(",")), {}).status,
                      FlowStatus::Done);
            Workspace second;
            LoadAndRead(second, savedPath);
            const DataMatrix& read = *second.data;
            ASSERT_EQ(read.RowCount, data.RowCount);
            EXPECT_EQ(read.RowLabels[1], c.labelAfterSave);
            for (int i = 1; i <= data.RowCount; ++i) {
                EXPECT_EQ(read.RowLabels[i], SavedLabelText(data.RowLabels[i])) << "row " << i;
                ASSERT_EQ(read.RowValueCount[i], data.RowValueCount[i]) << "row " << i;
                for (int j = 1; j <= data.RowValueCount[i]; ++j)
                    EXPECT_EQ(read.V[i][j], data.V[i][j]) << "row " << i << " column " << j;
            }
            for (int j = 1; j <= data.MaxColumnCount; ++j)
                EXPECT_EQ(read.ColumnNames[j], data.ColumnNames[j]) << "column " << j;
        }
    }
}

// Found by the fuzzer: "１号" is a word to the grid, but a saved file's load folds it to "1号".
// Labels that all look like numbers are read as data while "读取数据是否有序号" is ticked, as a
// file of plain numbers needs; no number is lost, and unticking the box reads them as labels.
TEST(DataFileRoundTrip, FullWidthDigitLabelsComeBackAsDataUnlessTheLabelBoxIsUnticked)
{
    Workspace imported;
    LoadAndRead(imported, QStringLiteral(TABULIX_TEST_DATA "/workspace/import/fullwidth_digit_labels.csv"));
    const DataMatrix& data = *imported.data;
    ASSERT_EQ(data.RowCount, 3);
    ASSERT_EQ(data.ValidColumnCount, 2);
    EXPECT_EQ(data.RowLabels[1], u"１号");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString savedPath = folder.filePath(QStringLiteral("saved.txt"));
    ASSERT_EQ(SaveDataFile(savedPath, WriteDataText(data, true, QStringLiteral(",")), {}).status,
              FlowStatus::Done);

    Workspace ticked;
    LoadAndRead(ticked, savedPath);
    ASSERT_EQ(ticked.data->ValidColumnCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ticked.data->V[i][1], i) << "row " << i;
        EXPECT_EQ(ticked.data->V[i][2], data.V[i][1]) << "row " << i;
        EXPECT_EQ(ticked.data->V[i][3], data.V[i][2]) << "row " << i;
    }

    Workspace unticked;
    ASSERT_EQ(LoadDataFile(savedPath, unticked.grid, *unticked.data, unticked.history, true,
                           QStringLiteral(","), true)
                  .status,
              FlowStatus::Done);
    ReadDataFromGrid(unticked.grid, *unticked.data, &unticked.history, false, true);
    ASSERT_EQ(unticked.data->ValidColumnCount, 2);
    EXPECT_EQ(unticked.data->RowLabels[1], u"1号");
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(unticked.data->V[i][j], data.V[i][j]) << "row " << i << " column " << j;
}

// Found by the fuzzer and named in the issue: a save that would not read back the same says so
// (the window asks before it saves; tabulix-cli saves and says so on standard error).
TEST(PrepareSaveText, SaysWhatALoadOfTheSavedFileWouldReadOtherwise)
{
    // clang-format off
    const struct { const char* name; const char* text; bool storeLabels; const char16_t* changes; } cases[] = {
        {"a label of full-width digits", "n,a\n\xef\xbc\x91x,5\n", true, u"保存的文件再提取时会读成 1 行、2 个有效列（现在是 1 行、1 个有效列）"},
        {"labels that look like numbers", "7,9\nx\n", true, u"保存的文件再提取时会读成 1 行、2 个有效列（现在是 1 行、1 个有效列）"},
        {"no stored labels, labels box ticked", "*名称;长度;宽度\nA;1;2\nB;3;4\n", false, u"保存的文件再提取时会读成 2 行、1 个有效列（现在是 2 行、2 个有效列）"},
        {"a table that reads back", "x,y\nA,1\nB,2\n", true, nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGrid grid;
        auto data = std::make_unique<DataMatrix>();
        const TextReadSettings settings{true, c.storeLabels,
                                        QByteArrayView(c.text).contains(';') ? QStringLiteral(";")
                                                                             : QStringLiteral(",")};
        LoadTextIntoGrid(JoinLinesCrLf(QString::fromUtf8(c.text)), grid, *data, settings);
        const SaveText save = PrepareSaveText(grid, *data, nullptr, true, c.storeLabels);
        ASSERT_TRUE(save.text);
        if (c.changes) {
            ASSERT_TRUE(save.changes);
            EXPECT_EQ(*save.changes, QString::fromUtf16(c.changes));
        } else {
            EXPECT_FALSE(save.changes) << save.changes->toStdString();
        }
    }
    MemoryGrid sample;
    testing::FillStartupSample(sample);
    auto data = std::make_unique<DataMatrix>();
    EXPECT_FALSE(PrepareSaveText(sample, *data, nullptr, true, true).changes);
}

} // namespace
} // namespace tabulix
