// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "startupsample.h"

#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/tableimport.h"
#include "workspace/textencoding.h"
#include "workspace/textrouting.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Tests how delimited text becomes grid cells. The separator, decimal comma, header and row names
// are detected first, the text is then cut into cells with notices about what was changed, and the
// cells are written into a grid from A1. A separate decision, tested here too, says whether a text
// takes that route or stays with the raw-text reader. Most tests walk a table of cases, fed from
// fixture files or from short inline strings. Notices are compared with their exact Chinese
// wording, so rewording one in the program means changing it here. The tests share only constants;
// each builds its own grid.
QString Fixture(const char* name)
{
    // TABULIX_TEST_DATA has to be a string literal macro, because it is joined to the folder at
    // compile time.
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/workspace/import/") + QLatin1String(name));
    // A file that cannot be opened gives an empty string instead of a failure, so a caller that
    // needs a clear message has to check for it.
    return file.open(QIODevice::ReadOnly) ? DecodeDataFile(file.readAll()) : QString();
}

// One row of cells as "a|b|c".
QStringList Rows(const CellBlock& cells)
{
    // An empty first cell shows as a leading bar, so a row "", "Ozone" becomes "|Ozone". A cell
    // that itself held a bar would look like two cells, so fixtures compared this way should not
    // contain one.
    QStringList rows;
    for (const QStringList& row : cells)
        rows.append(row.join(u'|'));
    return rows;
}

constexpr auto Comma = TableSeparator::Comma;
constexpr auto Semicolon = TableSeparator::Semicolon;
constexpr auto Tab = TableSeparator::Tab;
constexpr auto Blanks = TableSeparator::Blanks;

// Runs each fixture through the whole import and checks the detected dialect, the resulting cells
// and the number of notices. Cells are compared as text after number spellings were changed, so a
// decimal comma file is expected with points.
TEST(ImportTable, ReadsEachDialectAndQuirkAsAPersonReadsTheFile)
{
    struct Case {
        const char* file;
        TableSeparator separator;
        bool decimalComma;
        bool header;
        bool rowNames;
        // The rows as Rows() prints them, header row included. A short row has fewer bars: "3" is
        // one cell, not a cell followed by an empty one.
        std::vector<const char16_t*> rows;
        // Only the count is checked here; the wording is covered by the next test.
        qsizetype noticeLines;
    };
    // Every row stays, missing values and all: the grid reader leaves out the rows that hold
    // one, in a paste and in a file alike. Rows keep their own length.
    // clang-format off
    const Case cases[] = {
        {"rfc4180_quotes_and_line_breaks.csv", Comma, false, true, false, {u"name|note|value", u"a \"quoted\" name|x,y|1.5", u"two\r\nlines|z|2"}, 0},
        {"r_write_csv_row_names_and_na.csv", Comma, false, true, true, {u"|Ozone|Solar.R|Wind", u"1|41|190|7.4", u"2|36|118|8", u"3|NA|NA|14.3", u"4|18|313|11.5", u"5|NA|299|8.6"}, 0},
        {"tsv_with_header.tsv", Tab, false, true, false, {u"Ozone|Wind|Month", u"41|7.4|5", u"36|8|5"}, 0},
        {"semicolon_decimal_comma.csv", Semicolon, true, true, false, {u"Ort|Temperatur|Menge", u"Berlin|80.2|1234.5", u"Hamburg|-3.5|12"}, 1},
        {"blanks_r_write_table.txt", Blanks, false, true, true, {u"|Ozone|Wind|Month", u"1|41|7.4|5", u"2|36|8|5"}, 0},
        {"blanks_aligned_columns.txt", Blanks, false, true, false, {u"x|y", u"3.6|79", u"1.8|54"}, 0},
        {"header_without_star.csv", Comma, false, true, false, {u"x|y", u"1|2", u"3|4"}, 0},
        {"missing_markers.csv", Comma, false, true, false, {u"a|b", u"1|NA", u"2|NaN", u"3", u"4|.", u"5|-", u"6|#N/A", u"7|8", u"nan|9"}, 0},
        {"thousands_in_quoted_numbers.csv", Comma, false, true, false, {u"state|population", u"Alabama|3615", u"Alaska|365", u"Texas|12237.5"}, 1},
        {"trailing_separators_and_empty_rows.csv", Comma, false, true, false, {u"a|b|c", u"1|2|3", u"4|5|6"}, 0},
        {"unterminated_quote.csv", Comma, false, true, false, {u"a|b", u"1|\"2", u"3|4", u"5|6"}, 1},
        {"ragged_rows.csv", Comma, false, true, false, {u"a|b|c", u"1|2|3", u"4|5", u"6|7|8|9", u"10|11|12"}, 0},
        {"fullwidth_digit_labels.csv", Comma, false, true, false, {u"name|a|b", u"１号|1|2", u"２号|3|5", u"３号|4|4"}, 0},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        const QString text = Fixture(test.file);
        // Stops the whole test, not just this case, so a missing fixture is reported as such and
        // not as a wrong dialect.
        ASSERT_FALSE(text.isEmpty());
        const ImportedTable table = ImportTable(text);
        EXPECT_EQ(table.dialect.separator, test.separator);
        EXPECT_EQ(table.dialect.decimalComma, test.decimalComma);
        EXPECT_EQ(table.dialect.header, test.header);
        EXPECT_EQ(table.dialect.rowNames, test.rowNames);
        QStringList expected;
        for (const char16_t* row : test.rows)
            expected.append(QString::fromUtf16(row));
        // Comparing whole lists also catches extra, lost or padded rows.
        EXPECT_EQ(Rows(table.cells), expected);
        EXPECT_EQ(table.notice.lines.size(), test.noticeLines);
    }
}

// The counts in the notices cover only numbers whose spelling changed. In the semicolon file 80.2,
// 1234.5 and -3.5 make 3, while 12 is not counted; in the thousands file 3615 and 12237.5 make 2,
// while 365 is not.
TEST(ImportTable, NoticesSayWhatSpellingOfNumbersItChanged)
{
    const ImportedTable quote = ImportTable(Fixture("unterminated_quote.csv"));
    EXPECT_EQ(quote.notice.lines, QStringList{QStringLiteral("文件第 2 行的引号没有配对，按普通字符读入")});
    EXPECT_EQ(ImportTable(Fixture("semicolon_decimal_comma.csv")).notice.lines,
              QStringList{QStringLiteral(
                  "文件用分号分隔、小数逗号，3 个数按小数逗号读入（千位点去掉）：如 “80,2”为 80.2")});
    EXPECT_EQ(ImportTable(Fixture("thousands_in_quoted_numbers.csv")).notice.lines,
              QStringList{QStringLiteral("2 个数带千位逗号，去掉逗号读入：如 “3,615”为 3615")});
}

// Each inline text isolates one rule. For example, in "a,b / 1,2 / 3,4;5 / 6,7" a comma cuts all
// four rows in two but a semicolon cuts only one, so the comma wins. In "a b / r1 1 2 / r2 3 4"
// the first row has two fields against three below, which marks the first column as row names.
TEST(DetectDialect, FollowsItsStatedRules)
{
    struct Case {
        const char* name;
        const char16_t* text;
        TableSeparator separator;
        bool decimalComma;
        bool header;
        bool rowNames;
    };
    // clang-format off
    const Case cases[] = {
        {"';' and ',' split alike: ';' first",   u"1,5;2,5\n3,5;4,5\n",      Semicolon, true,  false, false},
        {"';' with decimal points",              u"1.5;2\n3;4.5\n",          Semicolon, false, false, false},
        {"TAB beats the commas inside fields",   u"a\tb\n1,5\t2,5\n",        Tab,       true,  true,  false},
        {"commas outside quotes only",           u"\"a;b\",c\n\"1;2\",3\n",  Comma,     false, true,  false},
        {"more rows agree on ',' than on ';'",   u"a,b\n1,2\n3,4;5\n6,7\n",  Comma,     false, true,  false},
        {"runs of blanks",                       u"1  2\n3 4\n",             Blanks,    false, false, false},
        {"one column",                           u"x\n5\n6\n",               Comma,     false, true,  false},
        {"a number in the first row: no header", u"x,1\n2,3\n",              Comma,     false, false, false},
        {"empty corner: row names",              u",a\nr1,1\n",              Comma,     false, true,  true},
        {"header one short: row names",          u"a b\nr1 1 2\nr2 3 4\n",   Blanks,    false, true,  true},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TableDialect dialect = DetectDialect(QString::fromUtf16(test.text));
        EXPECT_EQ(dialect.separator, test.separator);
        EXPECT_EQ(dialect.decimalComma, test.decimalComma);
        EXPECT_EQ(dialect.header, test.header);
        EXPECT_EQ(dialect.rowNames, test.rowNames);
    }
}

// Both answers need cases that differ in one detail. An empty field at the end of every row, as in
// "1,2,", keeps the raw-text reader, while one in the middle, as in "1,,3", selects the importer.
TEST(ChooseTextReader, LeavesOwnFilesAndPlainNumbersToTheRawTextReader)
{
    struct Case {
        const char16_t* text;
        TextReaderKind expected;
    };
    constexpr auto Raw = TextReaderKind::RawText;
    constexpr auto Import = TextReaderKind::Importer;
    // clang-format off
    const Case cases[] = {
        {u"*ID , A\r\nD1 , 5\r\n",     Raw},
        {u"*T,P\n1,2\n",               Raw},    // a note line
        {u"D1 , 5 , 6\r\n",            Raw},    // fields joined by " , "
        {u"1,2,3\n4,5,6\n",            Raw},
        {u"A1,1,2\nA2,3,4\n",          Raw},    // labels, no header
        {u"a\nb\n",                    Raw},    // labels only
        {u"a,b,c\n",                   Raw},    // one line: no lines of numbers below
        {u"1,2,\n3,4,\n",              Raw},    // a trailing separator is no missing value
        {u"1,2,3\n4,5\n6,7,8\n",       Raw},    // ragged rows
        {u"1\t2\n3\t4\n",              Raw},
        {u"x,y\n1,2\n",                Import}, // a header without "*"
        {u"1,NA\n2,3\n",               Import},
        {u"1,,3\n2,3,4\n",             Import},
        {u"1;2\n3;4\n",                Import},
        {u"1 2\n3 4\n",                Import},
        {u"\"a\",1\n\"b\",2\n",        Import},
        {u"\r\n \uFF0AA\r\n1 , 2\r\n",  Raw},    // a saved file's first line that is not blank
        {u"a,b\r\n*x,1\r\n",           Import}, // a "*" further down is a name
        {u"a,b\r\n\"x , y\",1\r\n",    Import}, // " , " inside quotes
        {u"",                          Raw},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(QString::fromUtf16(test.text).toStdString());
        // The empty braces pass default settings, so here the text alone makes the difference
        // between cases.
        EXPECT_EQ(ChooseTextReader(QString::fromUtf16(test.text), {}).kind, test.expected);
    }
}

// The same text can go either way depending on the chosen item: "a;b / 1,5;2,5" goes to the
// importer with ";" chosen but stays raw with "#". A comma table stays raw with "$" chosen, yet
// goes to the importer with "TAB".
TEST(ChooseTextReader, NeverOverridesTheChosenSeparatorExceptSemicolonsWithDecimalCommas)
{
    // clang-format off
    const struct { const char16_t* text; const char* item; TextReaderKind expected; } cases[] = {
        {u"x$y\n1$2\n",            "$", TextReaderKind::RawText},
        {u"x,y\n1,2\n",            "$", TextReaderKind::RawText},
        {u"a;b\n1,5;2,5\n",        ";", TextReaderKind::Importer},
        {u"a;b\n1;2\n",            ";", TextReaderKind::RawText},
        {u"a;b\n1,5;2,5\n",        "#", TextReaderKind::RawText},
        {u"x,y\n1,2\n",            "TAB", TextReaderKind::Importer},
    };
    // clang-format on
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item);
        TextReadSettings settings;
        // The item is the list entry's text, so a tab is given as the word "TAB" and not as the
        // character.
        settings.separatorItem = QString::fromLatin1(test.item);
        EXPECT_EQ(ChooseTextReader(QString::fromUtf16(test.text), settings).kind, test.expected);
    }
}

TEST(ChooseTextReader, KeepsTheRawTextReaderWhenTheImporterWouldDropNumbers)
{
    // A header over numbers, but a row with only a label ends the importer's data there,
    // while the raw-text reader goes on to the row after it.
    const TextReaderChoice ended = ChooseTextReader(QStringLiteral("x,y\n1,2\nfoo,\n3,4\n"), {});
    // The row "foo," has no number, so a table read would end there and lose 3 and 4, the 2
    // numbers the notice below counts.
    EXPECT_EQ(ended.kind, TextReaderKind::RawText);
    EXPECT_EQ(
        ended.noticeLine,
        QStringLiteral("文件像表格（第 1 行是列名），但按表格读会漏掉空行下面的 2 个数，所以按原始文本读入"));
    // The same table without the label-only row loses nothing, so it is read as a table, and the
    // notice names the separator and header that were assumed.
    const TextReaderChoice header = ChooseTextReader(QStringLiteral("x,y\n1,2\n3,4\n"), {});
    EXPECT_EQ(header.noticeLine, QStringLiteral("文件按表格读入（逗号分隔、第 1 行是列名）"));
}

TEST(ChooseTextReader, ANumberWithAnExponentIsOneNumber)
{
    // As NIST's reference data write them: an exponent is part of the number, not a second one.
    const TextReaderChoice choice =
        ChooseTextReader(QStringLiteral("y,x\n10.07E0,77.6E0\n1.5e-3,2D+07\n3,4\n"), {});
    // The cells cover the exponent forms E0, e-3 and D+07; the notice is printed on failure
    // because it can give the reason for the choice.
    EXPECT_EQ(choice.kind, TextReaderKind::Importer) << choice.noticeLine.toStdString();
    // Two numbers in a cell still count as two, exponent or not.
    const TextReaderChoice two = ChooseTextReader(QStringLiteral("y,x\n\"1E3;2\",1\n3,4\n"), {});
    // The quoted cell holds 1E3 and 2, which a table read would keep together as one cell.
    EXPECT_EQ(two.kind, TextReaderKind::RawText);
}

// A round trip: the start-up sample is read from a grid, written as text with and without labels,
// and must not be taken for a foreign table. The sample has rows of nine and ten values, so uneven
// rows are covered as well.
TEST(ChooseTextReader, FilesTheProgramSavedStayWithTheRawTextReader)
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    auto data = std::make_unique<DataMatrix>();
    ReadGrid(grid, *data, true);
    for (const bool withLabels : {true, false}) {
        const QString saved = WriteDataText(*data, withLabels, QStringLiteral(",")) + QStringLiteral("\r\n");
        const TextReaderChoice choice = ChooseTextReader(saved, {});
        EXPECT_EQ(choice.kind, TextReaderKind::RawText) << withLabels;
        // The raw-text reader must also be chosen silently; a notice would mean that the saved
        // file had looked like a table.
        EXPECT_TRUE(choice.noticeLine.isEmpty());
    }
}

TEST(PlaceTableInGrid, PutsCellsAsAPasteAtA1Would)
{
    MemoryGrid grid;
    // Lies outside the 6 by 4 cells of the table placed next, so it can only disappear if the old
    // contents are cleared first.
    grid.setCell(30, 5, QStringLiteral("old"));
    const ImportedTable table = ImportTable(Fixture("r_write_csv_row_names_and_na.csv"));

    const ReadNotice ticked = PlaceTableInGrid(grid, table, true);
    EXPECT_TRUE(IsEmptyCell(grid.cell(30, 5)));
    EXPECT_EQ(grid.cell(1, 1), CellValue(QStringLiteral("Ozone"))); // numbered row names left out
    EXPECT_EQ(grid.cell(2, 1), CellValue(QStringLiteral("41")));    // text, as a paste stores it
    EXPECT_EQ(grid.cell(4, 1), CellValue(QStringLiteral("NA")));    // for the grid reader to leave out
    // Grid row 5 is the header plus the fourth data row, "4|18|313|11.5". With the row name
    // dropped, 11.5 moves from the fourth column to the third.
    EXPECT_EQ(grid.cell(5, 3), CellValue(QStringLiteral("11.5")));
    // Dropping names that merely count 1, 2, 3… adds no notice of its own.
    EXPECT_EQ(ticked.lines, table.notice.lines);

    PlaceTableInGrid(grid, table, false); // column A declared as labels: the names stay
    // This cell held "Ozone" after the first placement; now it is the empty corner above the row
    // names, and the other columns move one to the right.
    EXPECT_TRUE(IsEmptyCell(grid.cell(1, 1)));
    EXPECT_EQ(grid.cell(1, 2), CellValue(QStringLiteral("Ozone")));
    EXPECT_EQ(grid.cell(5, 1), CellValue(QStringLiteral("4")));

    // The names 1990 and 1980 are numbers but do not count the rows, so leaving them out loses
    // information and has to be reported.
    const ReadNotice years = PlaceTableInGrid(grid, ImportTable(u",a\n1990,5\n1980,6\n"), true);
    EXPECT_EQ(years.lines,
              QStringList{QStringLiteral("第一列的行名都是数，读取时会被当作数据，所以没有放入表格")});

    // Found by the fuzzer: a row name beyond the range of an integer was converted to one
    // (undefined behaviour) to see whether the names count 1, 2, 3….
    const ReadNotice huge = PlaceTableInGrid(grid, ImportTable(Fixture("huge_numbered_row_names.csv")), true);
    EXPECT_EQ(huge.lines, years.lines);
}

TEST(PlaceTableInGrid, SaysWhatDidNotFitAndNeverWritesBeyondZ2000)
{
    // One row of 10000 fields, doubled by the next statement into two equal rows. With 26 columns
    // available, 10000 - 26 = 9974 are reported as left out.
    QString wide = QStringLiteral("1,").repeated(9999) + QStringLiteral("1\n");
    wide += wide;
    QString tall;
    // Builds 2100 rows of two numbers, 100 more than the grid's 2000 rows.
    for (int i = 0; i < 2100; ++i)
        tall += QStringLiteral("%1,%2\n").arg(i).arg(i + 1);
    MemoryGrid grid;
    const ReadNotice wideNotice = PlaceTableInGrid(grid, ImportTable(wide), true);
    EXPECT_EQ(grid.filledCellCount(), 2 * MainRangeColumns);
    EXPECT_EQ(wideNotice.lines,
              QStringList{QStringLiteral("表格只有 26 列（A～Z），第 26 列以后的 9974 列没有放入表格")});
    const ReadNotice tallNotice = PlaceTableInGrid(grid, ImportTable(tall), true);
    // The grid is reused on purpose: cells left in columns C to Z by the wide table would make
    // this count too high.
    EXPECT_EQ(grid.filledCellCount(), 2 * MainRangeRows);
    EXPECT_EQ(tallNotice.lines,
              QStringList{QStringLiteral("表格只有 2000 行，文件中其后的 100 行没有放入表格")});
}

TEST(ImportTable, BadInputNeverCrashes)
{
    QString binary;
    // The remainder lies in 0…0xD7FE, so adding 1 gives code units 1…0xD7FF: no null character and
    // no surrogates. The step shares no factor with 0xD7FF, so every value occurs, including
    // quotes, separators and line breaks. The largest product, 65535 * 7919, still fits in an int.
    for (int i = 0; i < 65536; ++i)
        binary += QChar(static_cast<char16_t>((i * 7919) % 0xD7FF + 1));
    // Besides the scrambled text, these stress one very long field, an odd run of quotes, a quote
    // opened on each of 20000 lines, empty text, and rows without any content. The check after the
    // loop uses the second entry by index, so keep its position.
    const QString inputs[] = {
        binary,
        QString(1000000, u'9') + QStringLiteral(",1\n2,3\n"),
        QStringLiteral("\"").repeated(100001),
        QStringLiteral("a,\"b\n").repeated(20000),
        QString(),
        QStringLiteral("\n\n,,,\n"),
    };
    for (const QString& input : inputs) {
        const ImportedTable table = ImportTable(input);
        MemoryGrid grid;
        PlaceTableInGrid(grid, table, true);
        // A loose bound that holds for any sensible split: each row but the last uses up at least
        // one character for its line break, so empty text may give at most one row.
        EXPECT_LE(table.cells.size(), input.size() + 1);
    }
    const ImportedTable longField = ImportTable(inputs[1]);
    // Must stop the test on failure, because the next line indexes into the first row.
    ASSERT_EQ(longField.cells.size(), 2);
    // The long run of digits has to survive as text at full length, neither cut nor converted.
    EXPECT_EQ(longField.cells.at(0).at(0).size(), 1000000);
}

} // namespace
} // namespace tabulix
