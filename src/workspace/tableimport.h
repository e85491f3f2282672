// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/clipboardtext.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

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

// How the separator and the rest of the dialect are found, from the first 100 rows of the
// text with full-width digits and signs folded (FoldNumberCharacters):
// - Each of TAB, ';' and ',' (outside quotes) splits every sampled row; the one whose most
//   common field count is at least 2 and is shared by the most rows wins; on a tie TAB goes
//   before ';' before ','. When none splits, runs of blanks are the separator if they split
//   rows into at least 2 fields; otherwise every row is one field.
// - Decimal commas: with a separator other than ',', fields such as "80,2" outnumber fields
//   such as "80.2".
// - A header: the first row passes IsHeaderRow, the rule the grid reader uses.
// - Row names: a header whose first field is empty, or a header one field shorter than the
//   rows below it (R's write.table).
TableDialect DetectDialect(QStringView text);

// "逗号分隔、第 1 行是列名": the dialect as the notices name it.
QString DialectText(const TableDialect& dialect);

// The table as a person reads it, and what the import did.
struct ImportedTable {
    TableDialect dialect;
    // The header row first when there is one (with an empty corner before a header one
    // field short), then every row that holds something, each as long as its last filled
    // field. The numbers of a ';' file with decimal commas are written with a decimal point
    // and without thousands dots, quoted thousands groups of a ',' file without the commas;
    // other texts as they stand, unquoted and trimmed of blanks.
    CellBlock cells;
    ReadNotice notice;
};

// Reads a delimited table, full-width digits and signs folded first. Empty lines and rows of
// empty fields are skipped; a missing value stays in its row for the grid reader, which
// leaves the row out. Never fails: an unterminated quote is read as an ordinary character,
// and the notice says so, as it says what spelling of numbers was changed.
ImportedTable ImportTable(QStringView text);

// Why the raw-text reader would misread text, as the notice names it, or nothing. Only
// positive evidence counts: a first line of words over lines of numbers, numbers separated
// by ';' or only by blanks, quoted fields, missing-value markers or holes, decimal commas
// with ';' or TAB. A saved data file (its first line that is not blank begins with "*", or
// a line holds fields joined by " , ") never shows any. With a separator item other than ","
// and "TAB" only a ';' file with decimal commas does, and only for the item ";".
std::optional<QString> ForeignTableSign(const QString& text, const QString& separatorItem);

// Puts the table into the grid as a paste at A1 would, after clearing A1:Z2000: the header
// into row 1, row names into column A. Row names that are all numbers are left out when
// labelsFlag ("读取数据是否有序号") is ticked, since the grid reader would take them for a column
// of data. Cells beyond Z2000 are left out and the notice says so.
ReadNotice PlaceTableInGrid(SpreadsheetGrid& grid, const ImportedTable& table, bool labelsFlag);

} // namespace tabulix
