// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tabulix {

// Cell texts as rows of columns; rows may differ in length.
using CellBlock = QList<QStringList>;

// The cells of TAB-separated clipboard text, as spreadsheets put it there: lines end with
// CR LF, LF or a lone CR; one line break at the very end is not a row. A cell that starts with
// '"' is quoted: TABs and line breaks inside belong to the cell, '""' is one '"', and text
// after the closing quote is kept. A '"' elsewhere is an ordinary character, and so is an
// opening '"' that is never closed. Linear in the text.
CellBlock ClipboardCells(QStringView text);

// The text spreadsheets expect: cells separated by TAB, every row ended by CR LF; a cell
// holding TAB, CR, LF or '"' is quoted with its '"' doubled. ClipboardCells reads it back
// cell for cell.
QString ClipboardText(const CellBlock& block);

// What a sheet says when a paste reached beyond its cells, range (as "A1:Z2000"), and the
// cells beyond were left out.
UserMessage PasteCutMessage(const QString& range);

} // namespace tabulix
