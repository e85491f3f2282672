// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/tableimport.h"

#include "core/numbertext.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QFileInfo>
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
        QString text;
        qsizetype pos = m_pos + 1;
        qsizetype pieceStart = pos;
        int lineBreaks = 0;
        while (pos < m_text.size()) {
            const QChar c = m_text[pos];
            if (c != Quote) {
                if (c == u'\n' || (c == u'\r' && (pos + 1 >= m_text.size() || m_text[pos + 1] != u'\n')))
                    ++lineBreaks;
                ++pos;
                continue;
            }
            text += m_text.sliced(pieceStart, pos - pieceStart);
            if (pos + 1 < m_text.size() && m_text[pos + 1] == Quote) {
                text += Quote;
                pos += 2;
                pieceStart = pos;
                continue;
            }
            m_pos = pos + 1;
            m_line += lineBreaks;
            return text + plainField();
        }
        if (m_unterminatedLine == 0)
            m_unterminatedLine = m_line;
        return std::nullopt;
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

RecordList ReadRecords(QStringView text, TableSeparator separator, int limit = -1)
{
    RecordList list;
    RecordReader reader(text, separator);
    Record record;
    while ((limit < 0 || list.records.size() < limit) && reader.next(record)) {
        if (!IsBlankRecord(record))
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
        const auto [fields, rows] = ModalFieldCount(ReadRecords(text, candidate, SampleRows).records);
        if (fields >= 2 && rows > bestRows) {
            best = candidate;
            bestRows = rows;
        }
    }
    if (best)
        return *best;
    const QList<Record> blankSplit = ReadRecords(text, TableSeparator::Blanks, SampleRows).records;
    const bool splits = std::any_of(blankSplit.begin(), blankSplit.end(),
                                    [](const Record& record) { return record.fields.size() >= 2; });
    return splits ? TableSeparator::Blanks : TableSeparator::Comma;
}

const QRegularExpression& CommaDecimalPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]{1,3}(\\.[0-9]{3})+|[0-9]*),[0-9]+([eE][+-]?[0-9]+)?$"));
    return pattern;
}

const QRegularExpression& PointDecimalPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]*\\.[0-9]+([eE][+-]?[0-9]+)?$"));
    return pattern;
}

const QRegularExpression& CommaThousandsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return pattern;
}

bool IsHeaderRecord(const Record& record)
{
    const bool anyText = std::any_of(record.fields.begin(), record.fields.end(),
                                     [](const QString& field) { return !field.isEmpty(); });
    return anyText && std::none_of(record.fields.begin(), record.fields.end(), StartsWithNumber);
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
                if (field.contains(u',') && CommaDecimalPattern().match(field).hasMatch())
                    ++commaDecimals;
                else if (field.contains(u'.') && PointDecimalPattern().match(field).hasMatch())
                    ++pointDecimals;
            }
        }
        dialect.decimalComma = commaDecimals > pointDecimals;
    }
    dialect.header = IsHeaderRecord(sample.first());
    if (dialect.header) {
        const QList<Record> below = sample.mid(1);
        const qsizetype headerFields = sample.first().fields.size();
        dialect.rowNames =
            sample.first().fields.first().isEmpty() ||
            (!below.isEmpty() && ModalFieldCount(below, FieldCount::Filled).first == headerFields + 1);
    }
    return dialect;
}

// The number as a person reads it, with a decimal point and no thousands separators; any
// other text unchanged.
QString NormalisedNumber(const QString& field, bool decimalComma)
{
    if (decimalComma) {
        if (!field.contains(u',') && !field.contains(u'.'))
            return field;
        if (!CommaDecimalPattern().match(field).hasMatch())
            return field;
        QString number = field;
        number.remove(u'.');
        number.replace(u',', u'.');
        return number;
    }
    if (!field.contains(u',') || !CommaThousandsPattern().match(field).hasMatch())
        return field;
    return QString(field).remove(u',');
}

qsizetype TableWidth(const QList<Record>& records, const QStringList& header, bool hasHeader)
{
    qsizetype width = header.size();
    qsizetype filled = FilledLength(header);
    for (const Record& record : records) {
        if (!hasHeader)
            width = std::max(width, record.fields.size());
        filled = std::max(filled, FilledLength(record.fields));
    }
    // Columns empty in every row at the right end are a spreadsheet's trailing separators.
    return std::min(width, filled);
}

QString RaggedNotice(const QList<int>& lines, qsizetype width, bool hasHeader)
{
    const QString count = QString::number(lines.size());
    if (hasHeader)
        return Texts::tr("%1 行的字段数与表头的 %2 个不同：文件%3；多出的字段没有读入，缺少的算作缺失值")
            .arg(count, QString::number(width), LineList(lines));
    return Texts::tr("%1 行的字段少于 %2 个：文件%3；缺少的算作缺失值")
        .arg(count, QString::number(width), LineList(lines));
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
        if (first < text.size() && (text[first] == u'*' || text[first] == u'\uFF0A'))
            return true;
        qsizetype end = first;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        if (text.sliced(lineStart, end - lineStart).contains(u" , "))
            return true;
        lineStart = end + 1;
    }
    return false;
}

bool ShowsForeignTableSigns(QStringView text)
{
    const TableSeparator separator = DetectSeparator(text);
    if (separator == TableSeparator::Semicolon || separator == TableSeparator::Blanks)
        return true;
    const RecordList sample = ReadRecords(text, separator, SampleRows);
    if (sample.records.isEmpty())
        return false;
    const TableDialect dialect = DialectOf(sample.records, separator);
    if (dialect.decimalComma)
        return true;
    for (qsizetype i = 0; i < sample.records.size(); ++i) {
        const Record& record = sample.records.at(i);
        if (record.quoted)
            return true;
        if (dialect.header && i > 0 &&
            std::any_of(record.fields.begin(), record.fields.end(), StartsWithNumber))
            return true;
        for (qsizetype j = 0; j < record.fields.size(); ++j) {
            const QString& field = record.fields.at(j);
            const bool trailingEmpty = field.isEmpty() && j == record.fields.size() - 1;
            if (!trailingEmpty && IsMissingMarker(field))
                return true;
        }
    }
    return false;
}

} // namespace

bool IsMissingMarker(const QString& field)
{
    const QString text = TrimBlanks(field);
    return text.isEmpty() || text == u"NA" || text == u"." || text == u"-" || text == u"#N/A" ||
           text.compare(u"NaN", Qt::CaseInsensitive) == 0;
}

TableDialect DetectDialect(QStringView text)
{
    const TableSeparator separator = DetectSeparator(text);
    return DialectOf(ReadRecords(text, separator, SampleRows).records, separator);
}

ImportedTable ImportTable(QStringView text)
{
    ImportedTable table;
    const TableSeparator separator = DetectSeparator(text);
    RecordList list = ReadRecords(text, separator);
    if (list.unterminatedQuoteLine > 0)
        table.notice.lines.append(
            Texts::tr("文件第 %1 行的引号没有配对，按普通字符读入").arg(list.unterminatedQuoteLine));
    QList<Record>& records = list.records;
    table.dialect = DialectOf(records.mid(0, SampleRows), separator);
    if (records.isEmpty())
        return table;

    const TableDialect& dialect = table.dialect;
    QStringList header;
    if (dialect.header) {
        header = records.takeFirst().fields;
        if (dialect.rowNames && !header.first().isEmpty())
            header.prepend(QString());
    }
    const qsizetype width = TableWidth(records, header, dialect.header);
    if (dialect.header)
        table.cells.append(header.mid(0, width));

    const qsizetype firstDataColumn = dialect.rowNames ? 1 : 0;
    QList<int> raggedLines;
    for (Record& record : records) {
        QStringList& row = record.fields;
        const bool longer = std::any_of(row.begin() + std::min(width, row.size()), row.end(),
                                        [](const QString& field) { return !field.isEmpty(); });
        if (longer || row.size() < width)
            raggedLines.append(record.line);
        row.resize(width);
        bool missing = false;
        for (qsizetype j = firstDataColumn; j < width && !missing; ++j)
            missing = IsMissingMarker(row.at(j));
        if (missing) {
            table.leftOutLines.append(record.line);
            continue;
        }
        for (qsizetype j = firstDataColumn; j < width; ++j)
            row[j] = NormalisedNumber(row.at(j), dialect.decimalComma);
        table.cells.append(std::move(row));
    }

    if (!raggedLines.isEmpty())
        table.notice.lines.append(RaggedNotice(raggedLines, width, dialect.header));
    if (!table.leftOutLines.isEmpty())
        table.notice.lines.append(
            Texts::tr("%1 行有缺失值（空单元格、NA 等），没有读入：文件%2")
                .arg(QString::number(table.leftOutLines.size()), LineList(table.leftOutLines)));
    return table;
}

TextReaderKind ChooseTextReader(const QString& fileName, const QString& text)
{
    // A saved data file keeps its reader whatever its name: the importer would cut its
    // rows of different lengths at the header's width and leave them out.
    if (StartsWithNoteLine(text))
        return TextReaderKind::RawText;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"csv" || suffix == u"tsv" || suffix == u"tab")
        return TextReaderKind::Importer;
    if (HasOwnDataLines(text))
        return TextReaderKind::RawText;
    return ShowsForeignTableSigns(text) ? TextReaderKind::Importer : TextReaderKind::RawText;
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
