// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

// Spreadsheet files (.xlsx, .ods) read with liborcus, kept in this library of their own so
// that only the program, tabulix-cli and their tests carry liborcus: the cells of one sheet
// arrive in the grid as a paste of them would (numbers as numbers, text as text, a formula as
// the value the spreadsheet computed, a date as its "yyyy-MM-dd" text), then the grid reader
// reads them.

// ".xlsx" or ".ods" in any case.
bool IsSpreadsheetFileName(const QString& fileName);
// A zip archive, or an OLE compound file (how an encrypted .xlsx or an old .xls begins).
bool LooksLikeSpreadsheetBytes(const QByteArray& bytes);

// The sheets of a workbook and the cells of each within A1:Z2000.
struct SheetCells {
    QString name;
    std::vector<std::vector<CellValue>> rows; // rows[i][j] is cell (i + 1, j + 1)
    int rowsBeyond = 0;                       // filled rows below row 2000
    int columnsBeyond = 0;                    // filled columns right of Z
};

struct Workbook {
    std::vector<SheetCells> sheets;
};

struct WorkbookResult {
    std::optional<Workbook> workbook;
    std::optional<UserMessage> failure; // LoadFailure() with the reason
};

// Reads a workbook from its bytes. A damaged, encrypted or foreign file, a zip bomb, or a
// sheet of more rows than a grid could ever show is refused with a clear reason, before any
// large amount is unpacked; nothing here throws.
WorkbookResult ReadWorkbook(const QByteArray& bytes);

// The names of the sheets, in order, read from the workbook's list of them alone (cheaper than
// ReadWorkbook); empty when the file cannot be read that far.
QStringList SheetNames(const QByteArray& bytes);

// Which sheet: by its name or by its number from 1 (tabulix-cli's --sheet NAME|N; a text that
// names a sheet is a name even when it is a number). Empty: the first sheet.
std::optional<int> FindSheet(const Workbook& workbook, const QString& selector);

// Puts a sheet into the grid as a paste at A1 would, after clearing A1:Z2000; the notice says
// which sheet was read and what did not fit.
ReadNotice PlaceSheetInGrid(SpreadsheetGrid& grid, const SheetCells& sheet, int sheetCount);

} // namespace tabulix
