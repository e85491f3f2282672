// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/readnotice.h"

namespace tabulix {

namespace {

// A notice names a few examples; the count says how many there are.
constexpr int ExampleCount = 5;
constexpr int QuotedTextLength = 12;

} // namespace

void ReadNotice::append(const ReadNotice& other)
{
    lines += other.lines;
    lostValues += other.lostValues;
    lostNeedsLabelBoxes = lostNeedsLabelBoxes || other.lostNeedsLabelBoxes;
    lostInMissingRows = lostInMissingRows || other.lostInMissingRows;
    zeroValues += other.zeroValues;
}

QStringList NoticeLines(const ReadNotice& notice)
{
    QStringList lines;
    for (const QString& line : notice.lines)
        lines.append(QStringLiteral("注意：") + line);
    return lines;
}

QString FirstFew(const QStringList& items)
{
    QString text = items.mid(0, ExampleCount).join(u'、');
    if (items.size() > ExampleCount)
        text += u'等';
    return text;
}

QString LineList(const QList<int>& lines)
{
    QStringList numbers;
    for (int line : lines.mid(0, ExampleCount))
        numbers.append(QString::number(line));
    return QStringLiteral("第 ") + numbers.join(u'、') + QStringLiteral(" 行") +
           (lines.size() > ExampleCount ? QStringLiteral("等") : QString());
}

QString QuotedCellText(const QString& text)
{
    QString shown = text.left(QuotedTextLength);
    if (text.size() > QuotedTextLength)
        shown += u'…';
    return QStringLiteral("“") + shown + QStringLiteral("”");
}

} // namespace tabulix
