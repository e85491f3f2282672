// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"
#include "workspace/tableimport.h"

#include <QString>

#include <optional>

namespace tabulix {

// The main window's check boxes and separator list, as a load of a text uses them.
struct TextReadSettings {
    bool labelsFlag = true;                      // "读取数据是否有序号"
    bool storeLabels = true;                     // "存储数据是否有序号"
    QString separatorItem = QStringLiteral(","); // the item of "数据分隔符"
};

enum class TextReaderKind { RawText, Importer };

// Which reader a text goes to, and why. The raw-text reader reads every text in its domain;
// a text goes to the importer only on positive evidence that the raw-text reader misreads it
// (ForeignTableSign), and the importer's result is kept only if it keeps every number of the
// table's rows (none dropped below an empty row; a row left out for a missing value is the
// rule, not a loss; a cell holding several numbers must not read as one), turns no more texts
// into 0 than the raw-text reader does, and reads some data when the raw-text reader does.
struct TextReaderChoice {
    TextReaderKind kind = TextReaderKind::RawText;
    std::optional<ImportedTable> table; // the importer's table when kind is Importer
    QString noticeLine;                 // which reader was used and why; empty without evidence
};
TextReaderChoice ChooseTextReader(const QString& text, const TextReadSettings& settings);

// The load of a text (a data file's content, lines ended by CR LF) into the grid, as the
// main window's load does it: the raw-text reader into data, written back into the grid in
// normal form; or for a table the importer chose, its cells into the grid as a paste would,
// data reset, for the read button to read. asText forces the raw-text reader. The notice
// begins with the choice's line when there is one.
struct TextLoad {
    TextReaderKind reader = TextReaderKind::RawText;
    ReadNotice notice;
};
TextLoad LoadTextIntoGrid(const QString& text, SpreadsheetGrid& grid, DataMatrix& data,
                          const TextReadSettings& settings, bool asText = false);

} // namespace tabulix
