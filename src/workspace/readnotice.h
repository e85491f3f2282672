// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tabulix {

// What a read did that a user may not expect: one sentence a line, without the lead "注意：".
// lostValues counts the numbers of the grid that a read did not keep (a save of such a read
// would write less than the user has); lostNeedsLabelBoxes says that ticking the two label
// check boxes is the way to keep them.
struct ReadNotice {
    QStringList lines;
    int lostValues = 0;
    bool lostNeedsLabelBoxes = false;
    bool lostInMissingRows = false; // rows left out for a missing value: filling them in keeps them
    int zeroValues = 0;             // values read as 0 from a text without a number

    bool isEmpty() const { return lines.isEmpty(); }
    void append(const ReadNotice& other);
};

// "注意：" + each line, as tabulix-cli prints them on standard error.
QStringList NoticeLines(const ReadNotice& notice);

// The first few items joined by "、", then "等" when there are more.
QString FirstFew(const QStringList& items);

// Positions as a person reads them: "第 5、8、13 行" (1-based numbers), the first few.
QString LineList(const QList<int>& lines);

// A cell's text cut to a few characters, in “” quotes: the notice names what it saw.
QString QuotedCellText(const QString& text);

} // namespace tabulix
