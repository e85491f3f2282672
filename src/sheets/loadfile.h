// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datafile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tabulix {

// Asks which sheet of a workbook to read (the window's chooser); nothing: the user cancelled.
using SheetChooser = std::function<std::optional<int>(const QStringList& sheetNames)>;

// The load after its dialog, for every file the load button and a dropped file accept: a
// spreadsheet (.xlsx, .ods, or a file whose bytes are one) is read with liborcus, the sheet
// chosen by chooseSheet when there are several (the first when chooseSheet is empty), and its
// cells go into the grid as a paste would, data reset, for the read button to read; any other
// file goes to LoadDataFile. A spreadsheet that cannot be read, or a cancelled choice, leaves
// the grid and data as they were.
FlowOutcome LoadAnyDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                            SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                            bool storeLabels, const SheetChooser& chooseSheet = {});

// The sheet names of the spreadsheet at fileName (by name or by its bytes); empty for any other
// file, and for one that cannot be read (its load then says why).
QStringList SpreadsheetSheetNames(const QString& fileName);

// The load filter: the data files, the tables the importer reads, the spreadsheets, any file.
QString LoadFileFilterWithSheets();

// The title and texts of the window's sheet chooser.
QString SheetChooserTitle(); // "选择工作表"
QString SheetChooserLabel(); // "文件中有几个工作表，读入哪一个？"

} // namespace tabulix
