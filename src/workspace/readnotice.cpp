// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/readnotice.h"

#include <QCoreApplication>

namespace tabulix {

namespace {

// Supplies the wording of read notices and merges partial notices into one. FirstFew, LineList and
// QuotedCellText build fragments to put into a sentence, and NoticeLines puts the lead before
// finished sentences. The visible words go through tr in the ReadNotice context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadNotice)
};

// A notice names a few examples; the count says how many there are.
constexpr int ExampleCount = 5;
constexpr int QuotedTextLength = 12;

} // namespace

void ReadNotice::append(const ReadNotice& other)
{
    lines += other.lines;
    lostValues += other.lostValues;
    // A flag set by either notice stays set, while the counts add up: 2 and 3 lost values give 5.
    lostNeedsLabelBoxes = lostNeedsLabelBoxes || other.lostNeedsLabelBoxes;
    lostInMissingRows = lostInMissingRows || other.lostInMissingRows;
    zeroValues += other.zeroValues;
}

QStringList NoticeLines(const ReadNotice& notice)
{
    QStringList lines;
    for (const QString& line : notice.lines)
        lines.append(Texts::tr("注意：") + line);
    return lines;
}

QString FirstFew(const QStringList& items)
{
    // mid stops at the end of a shorter list, so up to five items appear in full; of seven, the
    // first five are joined and the mark follows.
    QString text = items.mid(0, ExampleCount).join(Texts::tr("、", "between the items of a list"));
    if (items.size() > ExampleCount)
        text += Texts::tr("等", "after a list that goes on");
    return text;
}

QString LineList(const QList<int>& lines)
{
    QStringList numbers;
    for (int line : lines.mid(0, ExampleCount))
        numbers.append(QString::number(line));
    return Texts::tr("第 %1 行").arg(numbers.join(Texts::tr("、", "between the items of a list"))) +
           (lines.size() > ExampleCount ? Texts::tr("等", "after a list that goes on") : QString());
}

QString QuotedCellText(const QString& text)
{
    // The length is counted in UTF-16 units: 12 are shown whole, while 13 become the first 12 and
    // an ellipsis.
    QString shown = text.left(QuotedTextLength);
    if (text.size() > QuotedTextLength)
        shown += u'…';
    return Texts::tr("“%1”").arg(shown);
}

} // namespace tabulix
