/*
 * Parses free-form text into the data matrix. The text is first folded to plain characters, then
 * its separators and line ends are reduced to one character each, so that a single scan can cut
 * lines at CR and fields at the separator. Data lines are stored as they are met, while a note
 * line is only remembered. Column names come last, because their layout depends on whether the
 * first data line had a label.
 */
#include "workspace/rawtextreader.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "workspace/textrules.h"

namespace tabulix {

namespace {

constexpr QChar CR = u'\r';

// Runs the field scan over one line (which ends with its CR): calls take(field) for every
// field, trimmed, until take returns false.
template <typename Take> void ScanFields(const QString& line, QChar sep, Take take)
{
    qsizetype fieldStart = 0;
    for (qsizetype k = 0; k < line.size(); ++k) {
        const QChar c = line.at(k);
        // The CR closes the last field, so a line passed without it would lose that field.
        if (c != sep && c != CR)
            continue;
        if (!take(TrimBlanks(line.mid(fieldStart, k - fieldStart))))
            return;
        fieldStart = k + 1;
    }
}

bool StartsLikeUnlabelledData(const QString& line)
{
    return !line.isEmpty() && QStringView(u"0123456789.+-").contains(line.at(0));
}

// Stores one line under the given row. With a label, "a,1,2,,4" gives label a, values 1 and 2 and
// RowValueCount 2, as the empty field stops the scan. A line without any value leaves
// RowValueCount untouched and so relies on the caller's reset.
void ReadDataLine(DataMatrix& data, const QString& line, int row, bool hasLabel, QChar sep)
{
    if (!hasLabel)
        data.RowLabels[row] = DefaultRowLabel(row);
    int column = 0;
    ScanFields(line, sep, [&](const QString& field) {
        if (hasLabel && column == 0) {
            if (!IsEmptyText(field))
                data.RowLabels[row] = field;
            column = 1;
            return true;
        }
        // Without a label the first field is already value 1; column 0 only marks that no field
        // has been seen yet.
        if (column == 0)
            column = 1;
        if (column > MaxColumns || IsEmptyText(field))
            return false; // the rest of the line is ignored
        data.V[row][column] = ParseNumber(field);
        data.RowValueCount[row] = column;
        ++column;
        return true;
    });
}

void ReadColumnNames(DataMatrix& data, const QString& headerLine, bool firstLineHasLabel, QChar sep)
{
    int column = 0;
    ScanFields(TrimBlanks(headerLine), sep, [&](const QString& field) {
        if (firstLineHasLabel && column == 0) {
            if (!IsEmptyText(field))
                data.ColumnNames[0] = field.startsWith(u'*') ? field : QStringLiteral("*") + field;
            column = 1;
            return true;
        }
        if (column == 0)
            column = 1;
        if (column > MaxColumns)
            return false;
        // An empty name keeps the one already in data and still uses up its column, whereas an
        // empty field in a data line ends that line.
        if (!IsEmptyText(field))
            data.ColumnNames[column] = field;
        ++column;
        return true;
    });
}

} // namespace

QString NormaliseText(const QString& text)
{
    if (text.isEmpty() || text == u"\t" || text.at(0).unicode() < 0x09)
        return {};
    // Applied in order: ideographic spaces become blanks before the runs are shortened. Seven
    // blanks shrink to 4, then 2, then 1.
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"\u3000", u" "}, {u"    ", u" "},   {u"   ", u" "},    {u"  ", u" "},     {u"  ", u" "},
        {u"\u2015", u"-"}, {u"\uFF0B", u"+"}, {u"\u00B7", u"."}, {u"\uFF0E", u"."}, {u"\uFF0C", u","},
        {u"\uFF03", u"#"}, {u"\uFF20", u"@"}, {u"\uFF0A", u"*"}, {u"\uFF06", u"&"}, {u"\uFF0F", u"/"},
    };
    QString result = text;
    for (const auto& [find, replacement] : steps)
        ReplaceAll(result, QStringView(find), QStringView(replacement));
    for (char16_t digit = 0; digit < 10; ++digit)
        result.replace(QChar(char16_t(0xFF10 + digit)), QChar(char16_t(u'0' + digit)));
    return result;
}

void ReadRawText(DataMatrix& data, const QString& rawText, bool labelsFlag, const QString& separatorItem)
{
    QString text = NormaliseText(rawText);
    // Tabs turn into commas before the separator is examined, so the item "TAB", being longer than
    // one character, also ends up as a comma below.
    text.replace(u'\t', u',');

    QString sep = separatorItem;
    if (sep == u"\t" || sep.isEmpty() || sep.at(0).unicode() < 0x20)
        sep = QStringLiteral(",");
    if (sep.size() > 1) {
        ReplaceAll(text, sep, u",");
        sep = QStringLiteral(",");
    }
    const QChar sepChar = sep.at(0);

    // The added CR ends the last line too; the loop below finds lines only by their CR.
    QString body = TrimBlanks(text) + CR;
    ReplaceAll(body, CrLf, u"\r");
    // A lone LF ends a line as well: files written on Linux have nothing else.
    body.replace(u'\n', CR);
    // Drops one separator at a line's end, so "1,2," reads like "1,2".
    ReplaceAll(body, sep + CR, u"\r");
    // Each pass halves a run of CRs, so 16 in a row become one. What remains of longer runs are
    // empty lines, which the loop skips.
    for (int pass = 0; pass < 4; ++pass)
        ReplaceAll(body, u"\r\r", u"\r");
    if (body == u"\r" || body.at(0).unicode() < 0x0D)
        return;

    int lineCount = 0;
    QString headerLine;
    bool firstLineHasLabel = false;
    qsizetype start = 0;
    while (true) {
        const qsizetype pos = body.indexOf(CR, start);
        if (pos < 0)
            break;
        // The CR stays in the line because ScanFields needs it, which is also why a line with
        // content has a size of at least 2.
        const QString line = TrimBlanks(body.mid(start, pos - start + 1));
        if (line.startsWith(u'*')) {
            // Later note lines replace earlier ones until the first data line; after that they are
            // skipped.
            if (lineCount == 0)
                headerLine = line;
        } else if (line.size() >= 2) {
            // With labelsFlag set, each line has a label; otherwise the first character decides,
            // so "A,1" has one and ".5,1" has none.
            const bool hasLabel = labelsFlag || !StartsLikeUnlabelledData(line);
            ++lineCount;
            if (lineCount == 1)
                firstLineHasLabel = hasLabel;
            ReadDataLine(data, line, lineCount, hasLabel, sepChar);
        }
        start = pos + 1;
        // Keeps the row index within MaxRows; further lines are not read.
        if (lineCount >= MaxRows)
            break;
    }

    data.RowCount = lineCount;
    SummariseRows(data);
    ReadColumnNames(data, headerLine, firstLineHasLabel, sepChar);
    MeasureDataWidths(data);
}

} // namespace tabulix
