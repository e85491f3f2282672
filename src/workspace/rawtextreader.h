#pragma once

#include "workspace/datamatrix.h"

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
// ";" or "TAB").
void ReadRawText(DataMatrix& data, const QString& text, bool labelsFlag, const QString& separatorItem);

} // namespace tabulix
