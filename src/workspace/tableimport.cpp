// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/tableimport.h"

#include "core/numbertext.h"
#include "workspace/cellnumber.h"
#include "workspace/gridreader.h"
#include "workspace/quotedfield.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TableImport)
};

constexpr QChar Quote = u'"';
constexpr int SampleRows = 100;

struct Record {
    QStringList fields;
    bool quoted = false; // some field was quoted
    int line = 1;        // the file line where the record starts
};

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Splits text into records. A field that begins with '"' (after blanks) is quoted: separators
// and line breaks inside belong to it, '""' is one '"', and text after the closing quote is
// kept. A quote that is never closed is an ordinary character; it scans to the end once, and
// every quote after it then comes in pairs, so reading stays linear.
class RecordReader {
public:
    RecordReader(QStringView text, TableSeparator separator) : m_text(text), m_separator(separator)
    {
        if (separator == TableSeparator::Semicolon)
            m_char = u';';
        else if (separator == TableSeparator::Tab)
            m_char = u'\t';
    }

    bool next(Record& record)
    {
        if (m_pos >= m_text.size())
            return false;
        record = Record{};
        record.line = m_line;
        if (m_separator == TableSeparator::Blanks) {
            skipBlanks();
            if (atLineEnd()) {
                endLine();
                return true;
            }
        }
        while (true) {
            bool quoted = false;
            record.fields.append(field(quoted));
            record.quoted = record.quoted || quoted;
            if (atLineEnd()) {
                endLine();
                return true;
            }
            ++m_pos; // the separator
            if (m_separator == TableSeparator::Blanks) {
                skipBlanks();
                if (atLineEnd()) {
                    endLine();
                    return true;
                }
            }
        }
    }

    int unterminatedQuoteLine() const { return m_unterminatedLine; }

private:
    bool isSeparator(QChar c) const
    {
        if (m_separator == TableSeparator::Blanks)
            return c == u' ' || c == u'\t';
        return c == m_char;
    }
    bool atLineEnd() const { return m_pos >= m_text.size() || IsLineEnd(m_text[m_pos]); }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
            ++m_pos;
    }

    void endLine()
    {
        if (m_pos >= m_text.size())
            return;
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    QString field(bool& quoted)
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ' && !isSeparator(m_text[m_pos]))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == Quote) {
            if (std::optional<QString> text = quotedField()) {
                quoted = true;
                return *std::move(text);
            }
        }
        return plainField();
    }

    QString plainField()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !IsLineEnd(m_text[m_pos]) && !isSeparator(m_text[m_pos]))
            ++m_pos;
        return TrimBlanks(m_text.sliced(start, m_pos - start).toString());
    }

    std::optional<QString> quotedField()
    {
        std::optional<QuotedField> quoted = ScanQuotedField(m_text, m_pos);
        if (!quoted) {
            if (m_unterminatedLine == 0)
                m_unterminatedLine = m_line;
            return std::nullopt;
        }
        m_pos = quoted->end;
        m_line += quoted->lineBreaks;
        return quoted->content + plainField(); // text after the closing quote is kept
    }

    QStringView m_text;
    TableSeparator m_separator;
    QChar m_char = u',';
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_unterminatedLine = 0;
};

bool IsBlankRecord(const Record& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

struct RecordList {
    QList<Record> records; // without blank records
    int unterminatedQuoteLine = 0;
};

// The ideographic space as the blank it stands for, as the raw-text reader reads it: it
// separates the columns of a table typed with a Chinese input method.
QString WithPlainBlanks(QStringView text)
{
    QString plain = text.toString();
    plain.replace(QChar(u'\u3000'), QChar(u' '));
    return plain;
}

enum class FieldText { AsNumbersRead, AsWritten };

// The records of text; each field as a number reads (NumberReadingText: "１２" is 12) unless
// only the field counts matter.
RecordList ReadRecords(QStringView text, TableSeparator separator, int limit = -1,
                       FieldText fieldText = FieldText::AsNumbersRead)
{
    RecordList list;
    RecordReader reader(text, separator);
    Record record;
    while ((limit < 0 || list.records.size() < limit) && reader.next(record)) {
        if (IsBlankRecord(record))
            continue;
        if (fieldText == FieldText::AsNumbersRead)
            for (QString& field : record.fields)
                field = NumberReadingText(field);
        list.records.append(std::move(record));
    }
    list.unterminatedQuoteLine = reader.unterminatedQuoteLine();
    return list;
}

qsizetype FilledLength(const QStringList& fields)
{
    qsizetype length = fields.size();
    while (length > 0 && fields.at(length - 1).isEmpty())
        --length;
    return length;
}

enum class FieldCount { All, Filled };

// The most common field count of the records and how many records share it (the larger
// count on a tie). Filled: trailing empty fields do not count.
std::pair<qsizetype, int> ModalFieldCount(const QList<Record>& records, FieldCount count = FieldCount::All)
{
    std::map<qsizetype, int> counts;
    for (const Record& record : records)
        ++counts[count == FieldCount::All ? record.fields.size() : FilledLength(record.fields)];
    std::pair<qsizetype, int> modal{0, 0};
    for (const auto& [fields, rows] : counts)
        if (rows >= modal.second)
            modal = {fields, rows};
    return modal;
}

TableSeparator DetectSeparator(QStringView text)
{
    std::optional<TableSeparator> best;
    int bestRows = 0;
    for (TableSeparator candidate : {TableSeparator::Tab, TableSeparator::Semicolon, TableSeparator::Comma}) {
        const auto [fields, rows] =
            ModalFieldCount(ReadRecords(text, candidate, SampleRows, FieldText::AsWritten).records);
        if (fields >= 2 && rows > bestRows) {
            best = candidate;
            bestRows = rows;
        }
    }
    if (best)
        return *best;
    const QList<Record> blankSplit =
        ReadRecords(text, TableSeparator::Blanks, SampleRows, FieldText::AsWritten).records;
    const bool splits = std::any_of(blankSplit.begin(), blankSplit.end(),
                                    [](const Record& record) { return record.fields.size() >= 2; });
    return splits ? TableSeparator::Blanks : TableSeparator::Comma;
}

const QRegularExpression& CommaThousandsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return pattern;
}

QStringList HeaderCells(const Record& record)
{
    QStringList cells;
    for (const QString& field : record.fields)
        cells.append(field);
    return cells;
}

TableDialect DialectOf(const QList<Record>& sample, TableSeparator separator)
{
    TableDialect dialect;
    dialect.separator = separator;
    if (sample.isEmpty())
        return dialect;
    if (separator != TableSeparator::Comma) {
        int commaDecimals = 0;
        int pointDecimals = 0;
        for (const Record& record : sample) {
            for (const QString& field : record.fields) {
                if (IsDecimalCommaNumber(field))
                    ++commaDecimals;
                else if (IsDecimalPointNumber(field))
                    ++pointDecimals;
            }
        }
        dialect.decimalComma = commaDecimals > pointDecimals;
    }
    dialect.header = IsHeaderRow(HeaderCells(sample.first()));
    if (dialect.header) {
        const QList<Record> below = sample.mid(1);
        const qsizetype headerFields = sample.first().fields.size();
        dialect.rowNames =
            sample.first().fields.first().isEmpty() ||
            (!below.isEmpty() && ModalFieldCount(below, FieldCount::Filled).first == headerFields + 1);
    }
    return dialect;
}

// What the import changed in the numbers' spelling, for its notice.
struct SpellingChanges {
    int decimalCommas = 0;
    QString decimalCommaExample;
    int thousands = 0;
    QString thousandsExample;
};

// The number as a person reads it, with a decimal point and no thousands separators, where
// the file's dialect says so: a ';' file with decimal commas ("1.234,5"), a quoted comma
// thousands group in a ',' file ("3,615"). Other fields are left for the grid reader.
QString NormalisedNumber(const QString& field, const TableDialect& dialect, SpellingChanges& changes)
{
    const auto example = [&](int& count, QString& first, const QString& result) {
        if (count++ == 0)
            first = QuotedCellText(field) + Texts::tr("为 ") + result;
        return result;
    };
    if (dialect.separator == TableSeparator::Semicolon && dialect.decimalComma) {
        if (!IsDecimalCommaNumber(field) && !IsDotThousandsNumber(field))
            return field;
        return example(changes.decimalCommas, changes.decimalCommaExample, DecimalPointText(field));
    }
    if (dialect.separator != TableSeparator::Comma || !field.contains(u',') ||
        !CommaThousandsPattern().match(field).hasMatch())
        return field;
    return example(changes.thousands, changes.thousandsExample, QString(field).remove(u','));
}

bool IsIncreasingIntegers(const CellBlock& cells, int firstRow)
{
    double previous = -1;
    for (qsizetype i = firstRow; i < cells.size(); ++i) {
        bool ok = false;
        const double value = cells.at(i).value(0).toDouble(&ok);
        if (!ok || !std::isfinite(value) || std::trunc(value) != value || value <= previous)
            return false;
        previous = value;
    }
    return true;
}

bool AllRowNamesAreNumbers(const CellBlock& cells, int firstRow)
{
    for (qsizetype i = firstRow; i < cells.size(); ++i) {
        const QString name = cells.at(i).value(0);
        if (!name.isEmpty() && !StartsWithNumber(name))
            return false;
    }
    return true;
}

// The first line that holds more than blanks begins with "*" (or "＊", which the raw-text
// reader reads as "*"): the header line of every data file the program saves.
bool StartsWithNoteLine(QStringView text)
{
    for (QChar c : text) {
        if (c == u'*' || c == u'\uFF0A')
            return true;
        if (c != u' ' && c != u'\u3000' && c != u'\t' && !IsLineEnd(c))
            return false;
    }
    return false;
}

bool HasOwnDataLines(QStringView text)
{
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype first = lineStart;
        while (first < text.size() && (text[first] == u' ' || text[first] == u'\u3000'))
            ++first;
        qsizetype end = first;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        // A quoted first field is an exported table's, whatever it holds: a saved file quotes nothing.
        const bool quoted = first < text.size() && text[first] == u'"';
        if (!quoted && text.sliced(lineStart, end - lineStart).contains(u" , "))
            return true;
        lineStart = end + 1;
    }
    return false;
}

// An empty field with a filled field after it in the same record.
bool HasHole(const Record& record)
{
    return FilledLength(record.fields) >
           std::distance(record.fields.begin(),
                         std::find_if(record.fields.begin(), record.fields.end(),
                                      [](const QString& field) { return field.isEmpty(); }));
}

// Some line holds two fields apart by blanks: the raw-text reader reads "1 2" as 12. (Blanks
// detection splits at TABs as well, which the raw-text reader reads as commas.)
bool SplitsAtSpaces(QStringView text)
{
    for (QStringView line : text.split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        for (qsizetype k = 1; k + 1 < trimmed.size(); ++k)
            if (trimmed[k] == u' ' && trimmed[k - 1] != u' ' && trimmed[k - 1] != u'\t' &&
                trimmed[k + 1] != u'\t')
                return true;
    }
    return false;
}

QString SeparatorName(TableSeparator separator)
{
    switch (separator) {
    case TableSeparator::Comma:
        return Texts::tr("逗号分隔");
    case TableSeparator::Semicolon:
        return Texts::tr("分号分隔");
    case TableSeparator::Tab:
        return Texts::tr("TAB 分隔");
    case TableSeparator::Blanks:
        return Texts::tr("空格分隔");
    }
    return {};
}

} // namespace

TableDialect DetectDialect(QStringView text)
{
    const QString folded = WithPlainBlanks(text);
    const TableSeparator separator = DetectSeparator(folded);
    return DialectOf(ReadRecords(folded, separator, SampleRows).records, separator);
}

QString DialectText(const TableDialect& dialect)
{
    QString text = SeparatorName(dialect.separator);
    if (dialect.decimalComma)
        text += Texts::tr("、小数逗号");
    if (dialect.header)
        text += Texts::tr("、第 1 行是列名");
    if (dialect.rowNames)
        text += Texts::tr("、第 1 列是行名");
    return text;
}

ImportedTable ImportTable(QStringView text)
{
    ImportedTable table;
    const QString folded = WithPlainBlanks(text);
    const TableSeparator separator = DetectSeparator(folded);
    RecordList list = ReadRecords(folded, separator);
    if (list.unterminatedQuoteLine > 0)
        table.notice.lines.append(
            Texts::tr("文件第 %1 行的引号没有配对，按普通字符读入").arg(list.unterminatedQuoteLine));
    QList<Record>& records = list.records;
    table.dialect = DialectOf(records.mid(0, SampleRows), separator);
    if (records.isEmpty())
        return table;

    const TableDialect& dialect = table.dialect;
    if (dialect.header) {
        QStringList header = records.takeFirst().fields;
        if (dialect.rowNames && !header.first().isEmpty())
            header.prepend(QString());
        header.resize(FilledLength(header));
        table.cells.append(std::move(header));
    }
    // Rows keep their own length, as the raw-text reader keeps them: the grid reader counts
    // the columns beyond a short row's end as redundant. Only empty fields at a row's end go.
    const qsizetype firstDataColumn = dialect.rowNames ? 1 : 0;
    SpellingChanges changes;
    for (Record& record : records) {
        QStringList& row = record.fields;
        row.resize(FilledLength(row));
        for (qsizetype j = firstDataColumn; j < row.size(); ++j)
            row[j] = NormalisedNumber(row.at(j), dialect, changes);
        table.cells.append(std::move(row));
    }
    if (changes.decimalCommas > 0)
        table.notice.lines.append(
            Texts::tr("文件用分号分隔、小数逗号，%1 个数按小数逗号读入（千位点去掉）：如 %2")
                .arg(QString::number(changes.decimalCommas), changes.decimalCommaExample));
    if (changes.thousands > 0)
        table.notice.lines.append(Texts::tr("%1 个数带千位逗号，去掉逗号读入：如 %2")
                                      .arg(QString::number(changes.thousands), changes.thousandsExample));
    return table;
}

std::optional<QString> ForeignTableSign(const QString& text, const QString& separatorItem)
{
    if (StartsWithNoteLine(text) || HasOwnDataLines(text))
        return std::nullopt;
    const QString folded = WithPlainBlanks(text);
    const TableSeparator separator = DetectSeparator(folded);
    const RecordList sample = ReadRecords(folded, separator, SampleRows);
    if (sample.records.isEmpty())
        return std::nullopt;
    const TableDialect dialect = DialectOf(sample.records, separator);
    // A separator is a table's only when it splits two rows alike: a label such as "x;1" on a
    // line of its own is no ';' table.
    const auto [fields, rows] = ModalFieldCount(sample.records);
    const bool tableShaped = fields >= 2 && rows >= 2;
    const bool semicolonDecimals =
        separator == TableSeparator::Semicolon && dialect.decimalComma && tableShaped;
    // The separator the user chose is never overridden, except ';' for a file that needs the
    // importer's decimal commas.
    if (separatorItem != u"," && separatorItem != u"TAB") {
        if (separatorItem == u";" && semicolonDecimals)
            return Texts::tr("分号分隔、小数逗号");
        return std::nullopt;
    }
    if (tableShaped && (separator == TableSeparator::Semicolon ||
                        (separator == TableSeparator::Blanks && SplitsAtSpaces(folded))))
        return DialectText(dialect);
    if (dialect.decimalComma && tableShaped)
        return Texts::tr("小数逗号");
    for (qsizetype i = 0; i < sample.records.size(); ++i) {
        const Record& record = sample.records.at(i);
        if (record.quoted)
            return Texts::tr("带引号的字段");
        if (HasHole(record) || std::any_of(record.fields.begin(), record.fields.end(),
                                           [](const QString& field) { return IsMissingMarker(field); }))
            return Texts::tr("缺失值");
        if (dialect.header && i > 0 &&
            std::any_of(record.fields.begin(), record.fields.end(),
                        [](const QString& field) { return IsWholeNumber(field); }))
            return Texts::tr("第 1 行是列名");
    }
    return std::nullopt;
}

ReadNotice PlaceTableInGrid(SpreadsheetGrid& grid, const ImportedTable& table, bool labelsFlag)
{
    ReadNotice notice = table.notice;
    const CellBlock& cells = table.cells;
    const int firstRow = table.dialect.header ? 1 : 0;
    const bool leaveOutRowNames =
        table.dialect.rowNames && labelsFlag && AllRowNamesAreNumbers(cells, firstRow);
    if (leaveOutRowNames && !IsIncreasingIntegers(cells, firstRow))
        notice.lines.append(Texts::tr("第一列的行名都是数，读取时会被当作数据，所以没有放入表格"));
    const int skipColumns = leaveOutRowNames ? 1 : 0;

    grid.clearMainRange();
    qsizetype widest = 0;
    const qsizetype rows = std::min<qsizetype>(cells.size(), MainRangeRows);
    for (qsizetype i = 0; i < rows; ++i) {
        const QStringList& row = cells.at(i);
        widest = std::max(widest, row.size() - skipColumns);
        const qsizetype columns = std::min<qsizetype>(row.size() - skipColumns, MainRangeColumns);
        for (qsizetype j = 0; j < columns; ++j) {
            const QString& text = row.at(j + skipColumns);
            if (!text.isEmpty())
                grid.setCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, text);
        }
    }
    if (cells.size() > MainRangeRows)
        notice.lines.append(
            Texts::tr("表格只有 %1 行，文件中其后的 %2 行没有放入表格")
                .arg(QString::number(MainRangeRows), QString::number(cells.size() - MainRangeRows)));
    if (widest > MainRangeColumns)
        notice.lines.append(
            Texts::tr("表格只有 %1 列（A～Z），第 %1 列以后的 %2 列没有放入表格")
                .arg(QString::number(MainRangeColumns), QString::number(widest - MainRangeColumns)));
    return notice;
}

} // namespace tabulix
