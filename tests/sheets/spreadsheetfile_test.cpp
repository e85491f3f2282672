// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/makezip.h"
#include "support/qtprinting.h"

#include "core/numbertext.h"
#include "sheets/loadfile.h"
#include "sheets/spreadsheetfile.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/snapshothistory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Reads .xlsx and .ods workbooks from bytes and loads them into a grid and a DataMatrix. Good
// files are compared with known cells or with the CSV export of the same sheet, taken through the
// same loading path; damaged, encrypted or oversized ones must give a failure with its reason and
// leave grid and data untouched. Loaded holds the state of one load, and LoadAndRead fills it in
// two steps, the second of which runs only if the first reports Done.
const QString Sheets = QStringLiteral(TABULIX_TEST_DATA "/sheets/");

// A file that cannot be opened gives an empty array, so a missing test file shows up as a failed
// expectation in the calling test.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything one load touches. Each load gets a fresh one, so no grid, history or summary carries
// over, and a test can put marks into grid and data beforehand to see whether they survive.
struct Loaded {
    MemoryGrid grid;
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
    SnapshotHistory history;
    FlowOutcome outcome;
    ReadSummary summary;
};

// The chooser can be left out for files that have no sheets to choose from, such as CSV.
void LoadAndRead(Loaded& loaded, const QString& path, const SheetChooser& chooser = {})
{
    loaded.outcome = LoadAnyDataFile(path, loaded.grid, *loaded.data, loaded.history, true,
                                     QStringLiteral(","), true, chooser);
    // After a cancelled or failed load the matrix is not read from the grid, so the summary keeps
    // its defaults and the tests see what the load itself left behind.
    if (loaded.outcome.status == FlowStatus::Done)
        loaded.summary = ReadDataFromGrid(loaded.grid, *loaded.data, &loaded.history, true, true);
}

void ExpectSameMatrix(const DataMatrix& read, const DataMatrix& expected)
{
    // The loops below index both matrices by the expected row count, so a mismatch has to end the
    // comparison here. ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(read.RowCount, expected.RowCount);
    EXPECT_EQ(read.ValidColumnCount, expected.ValidColumnCount);
    EXPECT_EQ(read.MaxColumnCount, expected.MaxColumnCount);
    // Names are compared from index 0, values and row labels from 1.
    for (int j = 0; j <= expected.MaxColumnCount; ++j)
        EXPECT_EQ(read.ColumnNames[j], expected.ColumnNames[j]) << "column " << j;
    for (int i = 1; i <= expected.RowCount; ++i) {
        EXPECT_EQ(read.RowLabels[i], expected.RowLabels[i]) << "row " << i;
        // Rows may differ in length, so each row's own count bounds the loop over its values and
        // has to agree first.
        ASSERT_EQ(read.RowValueCount[i], expected.RowValueCount[i]) << "row " << i;
        for (int j = 1; j <= expected.RowValueCount[i]; ++j)
            EXPECT_EQ(NumberText(read.V[i][j]), NumberText(expected.V[i][j]))
                << "row " << i << " column " << j;
    }
}

TEST(ReadWorkbook, SheetsOfCalcsXlsxAndOdsHoldTheCellsASpreadsheetShows)
{
    for (const char* file : {"measurements.xlsx", "measurements.ods"}) {
        SCOPED_TRACE(file);
        const WorkbookResult read = ReadWorkbook(Bytes(Sheets + QLatin1String(file)));
        // The workbook is dereferenced next, so a failed read must stop the test here, with its
        // reason in the output.
        ASSERT_FALSE(read.failure) << read.failure->detail.toStdString();
        const Workbook& book = *read.workbook;
        ASSERT_EQ(book.sheets.size(), 2u);
        EXPECT_EQ(book.sheets[0].name, QStringLiteral("数据"));
        EXPECT_EQ(book.sheets[1].name, QStringLiteral("日期"));
        // SheetNames works from the bytes by itself; its order has to match that of the full read.
        EXPECT_EQ(SheetNames(Bytes(Sheets + QLatin1String(file))),
                  (QStringList{QStringLiteral("数据"), QStringLiteral("日期")}));
        const auto& data = book.sheets[0].rows;
        ASSERT_EQ(data.size(), 5u);
        EXPECT_EQ(data[0][0], CellValue(QStringLiteral("序号")));
        EXPECT_EQ(data[1][0], CellValue(QStringLiteral("D01")));
        // A cell is a variant of text and number, so this comparison checks the kind as well: the
        // text "20.5" would not match.
        EXPECT_EQ(data[1][1], CellValue(20.5));
        EXPECT_EQ(data[4][1], CellValue(1e-5));
        ASSERT_TRUE(std::holds_alternative<double>(data[1][3])); // a formula: its computed value
        // The quotient was computed by another program, so a difference in the last bits is
        // allowed.
        EXPECT_DOUBLE_EQ(std::get<double>(data[1][3]), 101.325 / 20.5);
        const auto& dates = book.sheets[1].rows;
        EXPECT_EQ(dates[1][0], CellValue(QStringLiteral("2024-03-05"))); // a date, not its serial number
        // A number with a unit stays text at this stage, and so does NA below.
        EXPECT_EQ(dates[1][2], CellValue(QStringLiteral("2.6V")));
        EXPECT_EQ(dates[3][1], CellValue(QStringLiteral("NA")));
    }
}

// Each sheet reads to the same DataMatrix as Calc's CSV export of it does through the importer.
TEST(LoadAnyDataFile, EachSheetReadsAsItsCsvExport)
{
    for (const char* file : {"measurements.xlsx", "measurements.ods"}) {
        // Two formats with two sheets each make four comparisons against two CSV files.
        for (int sheet = 0; sheet < 2; ++sheet) {
            SCOPED_TRACE(std::string(file) + " sheet " + std::to_string(sheet + 1));
            const QString csv = Sheets + (sheet == 0 ? QStringLiteral("measurements-数据.csv")
                                                     : QStringLiteral("measurements-日期.csv"));
            Loaded fromCsv;
            LoadAndRead(fromCsv, csv);
            Loaded fromSheet;
            // The chooser receives the sheet names and answers with an index counted from 0; an
            // empty optional would cancel the load.
            LoadAndRead(fromSheet, Sheets + QLatin1String(file), [&](const QStringList& names) {
                EXPECT_EQ(names, (QStringList{QStringLiteral("数据"), QStringLiteral("日期")}));
                return std::optional<int>(sheet);
            });
            ASSERT_EQ(fromSheet.outcome.status, FlowStatus::Done);
            ExpectSameMatrix(*fromSheet.data, *fromCsv.data);
            // The notices of the reader must agree too, not just the values.
            EXPECT_EQ(fromSheet.summary.notice.lines, fromCsv.summary.notice.lines);
        }
    }
}

TEST(LoadAnyDataFile, ACancelledSheetChoiceLeavesTheGridAsItWas)
{
    Loaded loaded;
    // A mark that would be lost if the load cleared or filled the grid before asking for the
    // sheet.
    loaded.grid.setCell(1, 1, QStringLiteral("kept"));
    LoadAndRead(loaded, Sheets + QStringLiteral("measurements.xlsx"),
                [](const QStringList&) { return std::optional<int>(); });
    EXPECT_EQ(loaded.outcome.status, FlowStatus::Cancelled);
    EXPECT_EQ(loaded.grid.cell(1, 1), CellValue(QStringLiteral("kept")));
}

TEST(FindSheet, ByNameFirstThenByNumber)
{
    Workbook book;
    book.sheets.resize(3);
    book.sheets[0].name = QStringLiteral("数据");
    // The second sheet is named like the number of the third, so a search for "3" shows which rule
    // comes first.
    book.sheets[1].name = QStringLiteral("3");
    book.sheets[2].name = QStringLiteral("x");
    EXPECT_EQ(FindSheet(book, QString()), 0);
    EXPECT_EQ(FindSheet(book, QStringLiteral("x")), 2);
    EXPECT_EQ(FindSheet(book, QStringLiteral("3")), 1); // the name, not the third sheet
    // Numbers count from 1 and results from 0, so "1" gives 0. With three sheets, "4" is neither a
    // name nor a valid number and gives nothing.
    EXPECT_EQ(FindSheet(book, QStringLiteral("1")), 0);
    EXPECT_EQ(FindSheet(book, QStringLiteral("4")), std::nullopt);
    EXPECT_EQ(FindSheet(book, QStringLiteral("y")), std::nullopt);
}

TEST(ReadWorkbook, AMadeWorkbookReadsItsNumbers)
{
    const WorkbookResult read = ReadWorkbook(testing::NumbersXlsx(3, 2));
    ASSERT_FALSE(read.failure);
    const auto& rows = read.workbook->sheets.at(0).rows;
    ASSERT_EQ(rows.size(), 3u);
    // The made cells hold row plus column/100, counted from 1: row 3, column 2 is 3.02, found at
    // [2][1].
    EXPECT_EQ(rows[2][1], CellValue(3.02));
}

// The workbook with the packed size of its first entry, in the central directory, set far
// beyond the file's end.
QByteArray OversizedPackedEntry(QByteArray file)
{
    // The end record of a zip stands at its end, so the search runs backwards; the same four bytes
    // could also turn up in packed data.
    const qsizetype end = file.lastIndexOf("PK\x05\x06");
    const auto* p = reinterpret_cast<const unsigned char*>(file.constData()) + end + 16;
    // The offset of the central directory is stored low byte first. The top byte is widened before
    // its shift, as 24 places could overflow an int. The offset must be read before the write
    // below, which may detach the array and leave p pointing at the old data.
    const qsizetype directory = p[0] | (p[1] << 8) | (p[2] << 16) | (qsizetype(p[3]) << 24);
    // Bytes 20 to 23 of a directory entry hold the packed size, and the last is the highest: 0x4D
    // times 2^24 is 1,291,845,632. The array was passed by value, so the caller's copy stays as it
    // was.
    file[directory + 20 + 3] = char(0x4D); // about 1.3 GB
    return file;
}

// The structure check judges the sheets only: a drawing's anchors have "row" elements of
// their own.
TEST(ReadWorkbook, AWorkbookWithADrawingReads)
{
    // The row number 5 inside the drawing lies outside the two rows of the sheet, and must not be
    // taken for one of them.
    std::vector<testing::ZipEntry> entries = testing::XlsxEntries(testing::NumbersSheetXml(2, 2));
    entries.push_back(
        {"xl/drawings/drawing1.xml",
         "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\">"
         "<xdr:twoCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:row>5</xdr:row></xdr:from>"
         "</xdr:twoCellAnchor></xdr:wsDr>"});
    const WorkbookResult read = ReadWorkbook(testing::MakeZip(entries));
    ASSERT_TRUE(read.workbook) << read.failure->detail.toStdString();
    EXPECT_EQ(read.workbook->sheets.at(0).rows.at(1).at(1), CellValue(2.02));
}

// Bad files get a clear message and no workbook; the grid is never reached. (How fast: the
// spreadsheet benchmarks.)
TEST(ReadWorkbook, RefusesDamagedEncryptedAndOversizedFilesWithTheirReason)
{
    using testing::MakeZip;
    using testing::XlsxEntries;
    const QByteArray good = Bytes(Sheets + QStringLiteral("measurements.xlsx"));
    std::vector<testing::ZipEntry> bomb = XlsxEntries(testing::NumbersSheetXml(2, 2));
    // Just the declared size is raised; the entry itself stays small, so the refusal has to rest
    // on the declaration.
    bomb.back().declaredUnpacked = 0xFFFFFFF0u; // 4 GB unpacked, as a zip bomb declares
    std::vector<testing::ZipEntry> dense = XlsxEntries(QByteArray(2000000, ' '));
    dense.back().declaredUnpacked = 300000000u;
    std::vector<testing::ZipEntry> encrypted = XlsxEntries(testing::NumbersSheetXml(2, 2));
    encrypted.back().encryptedFlag = true;
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The lengths are given because the text contains zero bytes, at which a plain C string would
    // end: 14 letters of two bytes make 28.
    ole += QByteArray(504, '\0') + QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
    // Starts with the same eight bytes as the encrypted file but lacks the name EncryptionInfo,
    // which is what separates the two messages.
    QByteArray oldXls("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    oldXls += QByteArray(1024, '\0');
    QByteArray corrupt = good;
    // XOR with a nonzero value changes each byte it touches, so none of them keeps its old content
    // by chance.
    for (qsizetype k = 200; k < corrupt.size() / 2; k += 7) // the packed parts, not the directory
        corrupt[k] = char(corrupt[k] ^ 0x5A);
    // clang-format off
    const struct { const char* name; QByteArray bytes; const char16_t* reason; } cases[] = {
        {"cut in half",        good.left(good.size() / 2), u"文件已损坏，或不是 .xlsx / .ods 文件，无法读取。"},
        {"bytes overwritten",  corrupt,                    u"文件已损坏，无法读取。"},
        {"zip bomb",           MakeZip(bomb),              u"文件解压后大于 64 MB，没有读取。"},
        {"100 MB sheet",       MakeZip(dense),             u"文件解压后大于 64 MB，没有读取。"},
        // Found by the fuzzer: the manifest, read for an .ods password, declared 1.7 GB unpacked.
        {"an oversized manifest", MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false}, {"content.xml", "<a/>"}, {"META-INF/manifest.xml", "<m/>", true, false, 1728054316u}}), u"文件解压后大于 64 MB，没有读取。"},
        {"encrypted entry",    MakeZip(encrypted),         u"文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。"},
        {"encrypted .xlsx",    ole,                        u"文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。"},
        {"old .xls",           oldXls,                     u"这是旧的 .xls 格式，无法读取。请在电子表格程序中另存为 .xlsx 或 .ods 后再提取。"},
        {"a zip of no sheet",  MakeZip({{"a.txt", "hello"}}), u"这个压缩文件不是 .xlsx / .ods 电子表格，无法读取。"},
        {"1,000,000 rows",     testing::NumbersXlsx(1000000, 1), u"工作表超过 100000 行，远多于表格的 2000 行，没有读取。"},
        // Found by the fuzzer: an entry whose packed size is larger than the file made the
        // unpacker allocate it (1.3 GB for a 6 KB file).
        {"a packed size beyond the file", OversizedPackedEntry(good), u"文件已损坏，或不是 .xlsx / .ods 文件，无法读取。"},
        // Found by the fuzzer: liborcus asserted on this well-formed content, a table in a cell.
        {"a table in a cell",  MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false}, {"content.xml", Bytes(Sheets + QStringLiteral("nested_table_content.xml"))}}), u"文件已损坏，无法读取。"},
        // Found by the fuzzer: liborcus asserts on a column style property in a cell style;
        // it parses in a child process, whose end is a damaged file.
        {"liborcus asserts",   Bytes(Sheets + QStringLiteral("orcus_asserts_on_a_style.ods")), u"文件已损坏，无法读取。"},
        // Found by the fuzzer: liborcus read past the end of this sheet and crashed.
        {"a malformed sheet",  MakeZip(XlsxEntries(Bytes(Sheets + QStringLiteral("malformed_sheet.xml")))), u"文件已损坏，无法读取。"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkbookResult read = ReadWorkbook(c.bytes);
        EXPECT_FALSE(read.workbook);
        ASSERT_TRUE(read.failure);
        // The text is the same for all cases; the detail carries the reason.
        EXPECT_EQ(read.failure->text, QStringLiteral("提取文件中数据时出现异常！"));
        EXPECT_EQ(read.failure->detail, QString::fromUtf16(c.reason));
    }
}

TEST(LoadAnyDataFile, ARefusedSpreadsheetLeavesTheGridAndDataAsTheyWere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("broken.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The directory of a zip stands at its end, so the first 3000 bytes alone lack it and cannot
    // be opened as a workbook.
    file.write(Bytes(Sheets + QStringLiteral("measurements.xlsx")).left(3000));
    // Closing writes out buffered bytes, which must be on disk before the load opens the same
    // path.
    file.close();
    Loaded loaded;
    loaded.grid.setCell(1, 1, QStringLiteral("kept"));
    // A second mark, in the matrix this time: a refused file must leave both as they were.
    loaded.data->RowCount = 1;
    LoadAndRead(loaded, path);
    EXPECT_EQ(loaded.outcome.status, FlowStatus::Failed);
    ASSERT_TRUE(loaded.outcome.message);
    EXPECT_EQ(loaded.grid.cell(1, 1), CellValue(QStringLiteral("kept")));
    EXPECT_EQ(loaded.data->RowCount, 1);
}

} // namespace
} // namespace tabulix
