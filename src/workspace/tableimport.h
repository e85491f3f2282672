// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/clipboardtext.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tabulix {

// Delimited tables as other programs write them: RFC 4180 CSV, TSV, ';' with decimal
// commas, columns separated by runs of blanks.
enum class TableSeparator { Comma, Semicolon, Tab, Blanks };

struct TableDialect {
    TableSeparator separator = TableSeparator::Comma;
    bool decimalComma = false; // "80,2" is 80.2 and "1.234,5" is 1234.5
    bool header = false;       // the first row names the columns
    bool rowNames = false;     // the first column names the rows (R's "" corner cell)
};

// How the separator and the rest of the dialect are found, from the first 100 rows:
// - Each of TAB, ';' and ',' (outside quotes) splits every sampled row; the one whose most
//   common field count is at least 2 and is shared by the most rows wins; on a tie TAB goes
//   before ';' before ','. When none splits, runs of blanks are the separator if they split
//   rows into at least 2 fields; otherwise every row is one field.
// - Decimal commas: with a separator other than ',', fields such as "80,2" outnumber fields
//   such as "80.2".
// - A header: the first row holds no number and some text ("x", "" for a corner).
// - Row names: a header whose first field is empty, or a header one field shorter than the
//   rows below it (R's write.table).
TableDialect DetectDialect(QStringView text);

// The table as a person reads it, and what the import did.
struct ImportedTable {
    TableDialect dialect;
    // The header row first when there is one (with an empty corner before a header one
    // field short), then the rows kept. Numbers are written with a decimal point and without
    // thousands separators; other texts as they stand, unquoted and trimmed of blanks.
    CellBlock cells;
    QList<int> leftOutLines; // the file line of each row left out for a missing value
    ReadNotice notice;
};

// A field that stands for a missing value: empty, "NA", "NaN" (any case), ".", "-", "#N/A".
bool IsMissingMarker(const QString& field);

// Reads a delimited table. Rows with a missing value in any column but the row names are left
// out, as R's na.omit does; empty lines and rows of empty fields are skipped; columns that are
// empty in every row at the right end are dropped. Never fails: an unterminated quote is read
// as an ordinary character, ragged rows are filled with empty fields (and so left out) or cut
// at the header's width, and the notice says so.
ImportedTable ImportTable(QStringView text);

// Which reader a file goes through on a load: the raw-text reader for the program's own data
// files (whatever their name when the first line that is not blank begins with "*"; for other
// names also when any line does, or holds fields joined by " , ") and for text it reads as a
// person would; the importer for other ".csv", ".tsv" and ".tab" files and for text that shows
// what only the importer reads right: quotes, a header row without "*", missing values, ';' or
// blanks as the separator.
enum class TextReaderKind { RawText, Importer };
TextReaderKind ChooseTextReader(const QString& fileName, const QString& text);

// Puts the table into the grid as a paste at A1 would, after clearing A1:Z2000: the header
// into row 1, row names into column A. Row names that are all numbers are left out when
// labelsFlag ("读取数据是否有序号") is ticked, since the grid reader would take them for a column
// of data. Cells beyond Z2000 are left out and the notice says so.
ReadNotice PlaceTableInGrid(SpreadsheetGrid& grid, const ImportedTable& table, bool labelsFlag);

} // namespace tabulix
