// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "core/numbertext.h"
#include "sheets/loadfile.h"
#include "sheets/spreadsheetfile.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/snapshothistory.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

const QString Sheets = QStringLiteral(TABULIX_TEST_DATA "/sheets/");

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Loaded {
    MemoryGrid grid;
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
    SnapshotHistory history;
    FlowOutcome outcome;
    ReadSummary summary;
};

void LoadAndRead(Loaded& loaded, const QString& path, const SheetChooser& chooser = {})
{
    loaded.outcome = LoadAnyDataFile(path, loaded.grid, *loaded.data, loaded.history, true,
                                     QStringLiteral(","), true, chooser);
    if (loaded.outcome.status == FlowStatus::Done)
        loaded.summary = ReadDataFromGrid(loaded.grid, *loaded.data, &loaded.history, true, true);
}

void ExpectSameMatrix(const DataMatrix& read, const DataMatrix& expected)
{
    ASSERT_EQ(read.RowCount, expected.RowCount);
    EXPECT_EQ(read.ValidColumnCount, expected.ValidColumnCount);
    EXPECT_EQ(read.MaxColumnCount, expected.MaxColumnCount);
    for (int j = 0; j <= expected.MaxColumnCount; ++j)
        EXPECT_EQ(read.ColumnNames[j], expected.ColumnNames[j]) << "column " << j;
    for (int i = 1; i <= expected.RowCount; ++i) {
        EXPECT_EQ(read.RowLabels[i], expected.RowLabels[i]) << "row " << i;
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
        ASSERT_FALSE(read.failure) << read.failure->detail.toStdString();
        const Workbook& book = *read.workbook;
        ASSERT_EQ(book.sheets.size(), 2u);
        EXPECT_EQ(book.sheets[0].name, QStringLiteral("数据"));
        EXPECT_EQ(book.sheets[1].name, QStringLiteral("日期"));
        const auto& data = book.sheets[0].rows;
        ASSERT_EQ(data.size(), 5u);
        EXPECT_EQ(data[0][0], CellValue(QStringLiteral("序号")));
        EXPECT_EQ(data[1][0], CellValue(QStringLiteral("D01")));
        EXPECT_EQ(data[1][1], CellValue(20.5));
        EXPECT_EQ(data[4][1], CellValue(1e-5));
        ASSERT_TRUE(std::holds_alternative<double>(data[1][3])); // a formula: its computed value
        EXPECT_DOUBLE_EQ(std::get<double>(data[1][3]), 101.325 / 20.5);
        const auto& dates = book.sheets[1].rows;
        EXPECT_EQ(dates[1][0], CellValue(QStringLiteral("2024-03-05"))); // a date, not its serial number
        EXPECT_EQ(dates[1][2], CellValue(QStringLiteral("2.6V")));
        EXPECT_EQ(dates[3][1], CellValue(QStringLiteral("NA")));
    }
}

// Each sheet reads to the same DataMatrix as Calc's CSV export of it does through the importer.
TEST(LoadAnyDataFile, EachSheetReadsAsItsCsvExport)
{
    for (const char* file : {"measurements.xlsx", "measurements.ods"}) {
        for (int sheet = 0; sheet < 2; ++sheet) {
            SCOPED_TRACE(std::string(file) + " sheet " + std::to_string(sheet + 1));
            const QString csv = Sheets + (sheet == 0 ? QStringLiteral("measurements-数据.csv")
                                                     : QStringLiteral("measurements-日期.csv"));
            Loaded fromCsv;
            LoadAndRead(fromCsv, csv);
            Loaded fromSheet;
            LoadAndRead(fromSheet, Sheets + QLatin1String(file), [&](const QStringList& names) {
                EXPECT_EQ(names, (QStringList{QStringLiteral("数据"), QStringLiteral("日期")}));
                return std::optional<int>(sheet);
            });
            ASSERT_EQ(fromSheet.outcome.status, FlowStatus::Done);
            ExpectSameMatrix(*fromSheet.data, *fromCsv.data);
            EXPECT_EQ(fromSheet.summary.notice.lines, fromCsv.summary.notice.lines);
        }
    }
}

TEST(LoadAnyDataFile, ACancelledSheetChoiceLeavesTheGridAsItWas)
{
    Loaded loaded;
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
    book.sheets[1].name = QStringLiteral("3");
    book.sheets[2].name = QStringLiteral("x");
    EXPECT_EQ(FindSheet(book, QString()), 0);
    EXPECT_EQ(FindSheet(book, QStringLiteral("x")), 2);
    EXPECT_EQ(FindSheet(book, QStringLiteral("3")), 1); // the name, not the third sheet
    EXPECT_EQ(FindSheet(book, QStringLiteral("1")), 0);
    EXPECT_EQ(FindSheet(book, QStringLiteral("4")), std::nullopt);
    EXPECT_EQ(FindSheet(book, QStringLiteral("y")), std::nullopt);
}

} // namespace
} // namespace tabulix
