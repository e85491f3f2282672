// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rawtextreader.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "workspace/cellnumber.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RawTextReader)
};

constexpr QChar CR = u'\r';

// Runs the field scan over one line (which ends with its CR): calls take(field) for every
// field, trimmed, until take returns false.
template <typename Take> void ScanFields(QStringView line, QChar sep, Take take)
{
    qsizetype fieldStart = 0;
    for (qsizetype k = 0; k < line.size(); ++k) {
        const QChar c = line[k];
        if (c != sep && c != CR)
            continue;
        if (!take(TrimBlanks(line.sliced(fieldStart, k - fieldStart))))
            return;
        fieldStart = k + 1;
    }
}

// The lines of body from start on, each with its CR and trimmed: calls take(line) for every
// line and returns where the last one taken ended, or body's end.
template <typename Take> qsizetype ScanLines(QStringView body, qsizetype start, Take take)
{
    for (qsizetype pos = body.indexOf(CR, start); pos >= 0; pos = body.indexOf(CR, start)) {
        const bool more = take(TrimBlanks(body.sliced(start, pos - start + 1)));
        start = pos + 1;
        if (!more)
            break;
    }
    return start;
}

// The data lines (not notes, not empty) of body from start on.
int CountDataLines(QStringView body, qsizetype start)
{
    int count = 0;
    ScanLines(body, start, [&](QStringView line) {
        count += !line.startsWith(u'*') && line.size() >= 2 ? 1 : 0;
        return true;
    });
    return count;
}

bool StartsLikeUnlabelledData(QStringView line)
{
    return !line.isEmpty() && QStringView(u"0123456789.+-").contains(line[0]);
}

// What the field scans left out, for the read's notice.
struct RawTextSkips {
    int zeroFields = 0;
    QStringList zeroNames;
    int hugeFields = 0; // beyond the range of a double
    QStringList hugeNames;
    int partlyFields = 0; // more than a number ("2.6V"): read as its leading number
    QStringList partlyNames;
    QList<int> endedRows;
    int endedValues = 0;
    QList<int> longRows;
    int longValues = 0;
    int linesBeyondMax = 0;
};

constexpr qsizetype ExampleNames = 5;

void ReadDataLine(DataMatrix& data, QStringView line, int row, bool hasLabel, QChar sep, RawTextSkips& skips)
{
    if (!hasLabel)
        data.RowLabels[row] = DefaultRowLabel(row);
    int column = 0;
    enum class Rest { Read, AfterEmpty, AfterMax } rest = Rest::Read;
    int ignored = 0;
    ScanFields(line, sep, [&](QStringView field) {
        if (rest != Rest::Read) {
            ignored += IsEmptyText(field) ? 0 : 1; // the rest of the line is ignored
            return true;
        }
        if (hasLabel && column == 0) {
            if (!IsEmptyText(field))
                data.RowLabels[row] = field.toString();
            column = 1;
            return true;
        }
        if (column == 0)
            column = 1;
        if (column > MaxColumns || IsEmptyText(field)) {
            rest = column > MaxColumns ? Rest::AfterMax : Rest::AfterEmpty;
            ignored += IsEmptyText(field) ? 0 : 1;
            return true;
        }
        const std::optional<double> number = LeadingNumber(field);
        data.V[row][column] = number.value_or(0.0);
        data.RowValueCount[row] = column;
        const bool noNumber = !StartsWithNumber(field);
        if (!noNumber && number && !IsWholeNumber(field)) {
            ++skips.partlyFields;
            if (skips.partlyNames.size() <= ExampleNames)
                skips.partlyNames.append(Texts::tr("第 %1 行第 %2 个值").arg(row).arg(column) +
                                         QuotedCellText(field.toString()) + Texts::tr("为 ") +
                                         NumberText(data.V[row][column]));
        }
        if (noNumber || !number) {
            int& count = noNumber ? skips.zeroFields : skips.hugeFields;
            QStringList& names = noNumber ? skips.zeroNames : skips.hugeNames;
            ++count;
            if (names.size() <= ExampleNames) // FirstFew shows five and then "等"
                names.append(Texts::tr("第 %1 行第 %2 个值").arg(row).arg(column) +
                             QuotedCellText(field.toString()));
        }
        ++column;
        return true;
    });
    if (ignored == 0)
        return;
    if (rest == Rest::AfterMax) {
        skips.longRows.append(row);
        skips.longValues += ignored;
    } else {
        skips.endedRows.append(row);
        skips.endedValues += ignored;
    }
}

ReadNotice RawTextNotice(const RawTextSkips& skips)
{
    ReadNotice notice;
    if (skips.zeroFields > 0)
        notice.lines.append(Texts::tr("%1 个值没有数，按 0 读入：%2")
                                .arg(QString::number(skips.zeroFields), FirstFew(skips.zeroNames)));
    if (skips.hugeFields > 0)
        notice.lines.append(Texts::tr("%1 个值超出范围，按 0 读入：%2")
                                .arg(QString::number(skips.hugeFields), FirstFew(skips.hugeNames)));
    if (skips.partlyFields > 0)
        notice.lines.append(Texts::tr("%1 个值除了数还有别的字，按开头的数读入：%2")
                                .arg(QString::number(skips.partlyFields), FirstFew(skips.partlyNames)));
    if (skips.endedValues > 0)
        notice.lines.append(Texts::tr("%1 行在空值处结束，其后的 %2 个值没有读入：数据%3")
                                .arg(QString::number(skips.endedRows.size()),
                                     QString::number(skips.endedValues), LineList(skips.endedRows)));
    if (skips.longValues > 0)
        notice.lines.append(Texts::tr("每行只读入前 %1 个值，%2 行中其后的 %3 个值没有读入：数据%4")
                                .arg(QString::number(MaxColumns), QString::number(skips.longRows.size()),
                                     QString::number(skips.longValues), LineList(skips.longRows)));
    if (skips.linesBeyondMax > 0)
        notice.lines.append(Texts::tr("只读入前 %1 行数据，其后 %2 行没有读入")
                                .arg(QString::number(MaxRows), QString::number(skips.linesBeyondMax)));
    return notice;
}

void ReadColumnNames(DataMatrix& data, const QString& headerLine, bool firstLineHasLabel, QChar sep)
{
    int column = 0;
    ScanFields(TrimBlanks(QStringView(headerLine)), sep, [&](QStringView field) {
        if (firstLineHasLabel && column == 0) {
            if (!IsEmptyText(field))
                data.ColumnNames[0] = field.startsWith(u'*') ? field.toString() : u'*' + field.toString();
            column = 1;
            return true;
        }
        if (column == 0)
            column = 1;
        if (column > MaxColumns)
            return false;
        if (!IsEmptyText(field))
            data.ColumnNames[column] = field.toString();
        ++column;
        return true;
    });
}

} // namespace

namespace {

// The blanks a run of `run` blanks keeps after the steps "    ", "   ", "  " and "  " → " ":
// each takes its matches from the left, without overlap, within the run alone.
qsizetype BlanksLeft(qsizetype run)
{
    for (const qsizetype length : {4, 3, 2, 2})
        run = run / length + run % length;
    return run;
}

// What those four steps do to a text, each run of blanks shortened at once.
void CollapseBlankRuns(QString& text)
{
    if (!QStringView(text).contains(u"  "))
        return;
    QString result(text.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = in + text.size();
    char16_t* const first = reinterpret_cast<char16_t*>(result.data());
    char16_t* out = first;
    while (in != end) {
        if (*in != u' ') {
            *out++ = *in++;
            continue;
        }
        const char16_t* runEnd = in;
        while (runEnd != end && *runEnd == u' ')
            ++runEnd;
        for (qsizetype left = BlanksLeft(runEnd - in); left > 0; --left)
            *out++ = u' ';
        in = runEnd;
    }
    result.truncate(out - first);
    text = std::move(result);
}

// The text as the reader scans it, in one pass: a CR after the last line; CR LF and a lone LF
// (files written on Linux have nothing else) each become CR; the separator before a CR goes;
// and four times over each pair of CRs becomes one, which leaves one CR of every 16 in a run
// (rounded up). So ReplaceAll would leave it with "\r\n", "\n", sep + "\r" and four times
// "\r\r", each over the whole text.
QString LineBody(QStringView text, QChar sep)
{
    QString body(text.size() + 1, Qt::Uninitialized);
    QChar* out = body.data();
    QChar* const first = out;
    // The run of CRs that ends at runEnd, counted as the steps before the pairs would leave it.
    QChar* runEnd = nullptr;
    qsizetype run = 0;
    const auto endLine = [&] {
        if (out != first && out[-1] == sep)
            --out;
        run = out == runEnd ? run + 1 : 1;
        if (run % 16 != 1)
            return;
        *out++ = CR;
        runEnd = out;
    };
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == CR) {
            k += k + 1 < text.size() && text[k + 1] == u'\n' ? 1 : 0;
            endLine();
        } else if (c == u'\n') {
            endLine();
        } else {
            *out++ = c;
        }
    }
    endLine();
    body.truncate(out - first);
    return body;
}

} // namespace

QString NormaliseText(const QString& text)
{
    if (text.isEmpty() || text == u"\t" || text.at(0).unicode() < 0x09)
        return {};
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"\u3000", u" "}, {u"    ", u" "},   {u"   ", u" "},    {u"  ", u" "},     {u"  ", u" "},
        {u"\u2015", u"-"}, {u"\uFF0B", u"+"}, {u"\u00B7", u"."}, {u"\uFF0E", u"."}, {u"\uFF0C", u","},
        {u"\uFF03", u"#"}, {u"\uFF20", u"@"}, {u"\uFF0A", u"*"}, {u"\uFF06", u"&"}, {u"\uFF0F", u"/"},
    };
    // Every step but the blank runs replaces a character beyond ASCII: in a text without one,
    // as most data files are, those steps have nothing to find, and each would search it all.
    char16_t bits = 0;
    bool blankPair = false;
    char16_t previous = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bits |= unit;
        blankPair |= (unit == u' ') & (previous == u' ');
        previous = unit;
    }
    const bool ascii = bits < 0x80;
    if (ascii && !blankPair)
        return text;
    QString result = text;
    for (const auto& [find, replacement] : steps) {
        if (find[0] == u' ') {
            // The four blank-run steps, which follow each other, in one pass.
            if (QStringView(find) == u"    ")
                CollapseBlankRuns(result);
            continue;
        }
        if (!ascii || find[0] < 0x80)
            ReplaceAll(result, QStringView(find), QStringView(replacement));
    }
    if (ascii)
        return result;
    for (char16_t digit = 0; digit < 10; ++digit)
        result.replace(QChar(char16_t(0xFF10 + digit)), QChar(char16_t(u'0' + digit)));
    return result;
}

void ReadRawText(DataMatrix& data, const QString& rawText, bool labelsFlag, const QString& separatorItem,
                 ReadNotice* notice, ReadWidths widths)
{
    QString text = NormaliseText(rawText);
    text.replace(u'\t', u',');

    QString sep = separatorItem;
    if (sep == u"\t" || sep.isEmpty() || sep.at(0).unicode() < 0x20)
        sep = QStringLiteral(",");
    if (sep.size() > 1) {
        ReplaceAll(text, sep, u",");
        sep = QStringLiteral(",");
    }
    const QChar sepChar = sep.at(0);

    const QString body = LineBody(TrimBlanks(QStringView(text)), sepChar);
    if (body == u"\r" || body.at(0).unicode() < 0x0D)
        return;

    RawTextSkips skips;
    int lineCount = 0;
    QString headerLine;
    bool firstLineHasLabel = false;
    const qsizetype start = ScanLines(body, 0, [&](QStringView line) {
        if (line.startsWith(u'*')) {
            if (lineCount == 0)
                headerLine = line.toString();
        } else if (line.size() >= 2) {
            const bool hasLabel = labelsFlag || !StartsLikeUnlabelledData(line);
            ++lineCount;
            if (lineCount == 1)
                firstLineHasLabel = hasLabel;
            ReadDataLine(data, line, lineCount, hasLabel, sepChar, skips);
        }
        return lineCount < MaxRows;
    });
    if (notice) {
        skips.linesBeyondMax = CountDataLines(body, start);
        *notice = RawTextNotice(skips);
        notice->zeroValues = skips.zeroFields + skips.hugeFields;
    }

    data.RowCount = lineCount;
    SummariseRows(data);
    ReadColumnNames(data, headerLine, firstLineHasLabel, sepChar);
    if (widths == ReadWidths::Measure)
        MeasureDataWidths(data);
}

} // namespace tabulix
