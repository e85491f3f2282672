// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"

#include <QString>

namespace tabulix {

// Folds what a Chinese input method types into plain ASCII: the ideographic space, full-width
// digits, signs and separators; runs of blanks shrink. Empty when the text sorts at or
// before a TAB.
QString NormaliseText(const QString& text);

// Reads free-form text (a data file's content) into data: notes, empty lines, optional row
// labels, the last note line before the data as the column names, each row ending at its
// first empty field. Lines may end with CR LF, CR or LF. The caller resets data first.
// separatorItem is the text of a separator list item (",", "/", "%", "$", "#", "@", "&",
// ";" or "TAB"). When notice is given, it gets what the read did that a user may not expect:
// fields without a number (read as 0), rows that ended at an empty field before more values,
// values after the 24th and data lines after the 1000th. widths: whether MeasureDataWidths
// ends the read.
void ReadRawText(DataMatrix& data, const QString& text, bool labelsFlag, const QString& separatorItem,
                 ReadNotice* notice = nullptr, ReadWidths widths = ReadWidths::Measure);

} // namespace tabulix
