// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tabulix {

// Removes leading and trailing U+0020 blanks only; tabs and other characters stay.
QString TrimBlanks(const QString& text);
QStringView TrimBlanks(QStringView text);

// A text counts as empty when, in code-unit order, it sorts at or before a single blank:
// the empty text, a lone blank, or a text whose first character lies below U+0020.
bool IsEmptyText(QStringView text);
inline bool IsEmptyText(const QString& text)
{
    return IsEmptyText(QStringView(text));
}

// Sorts at or before a single TAB: empty, a lone TAB, or first character below U+0009.
// The test the snapshot history and the start of a read use for "the cell holds something".
bool IsEmptyBeforeTab(const QString& text);

// Replaces every non-overlapping occurrence of before, from left to right, in one pass.
// QString::replace moves the whole tail once per 1024 matches when the text shrinks, which
// makes a file of a million empty lines take minutes; this stays linear.
void ReplaceAll(QString& text, QStringView before, QStringView after);

// Every line of text (ended by CR LF, CR or a lone LF) followed by CR LF.
QString JoinLinesCrLf(const QString& text);

} // namespace tabulix
