// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datamatrix.h"

#include "core/format.h"
#include "core/numbertext.h"

#include <algorithm>
#include <string>

namespace tabulix {

// Holds the run's shared matrix and settings, supplies the defaults, and derives counts and widths
// from a filled matrix. Default labels and names are laid out as characters at compile time,
// wrapped once as strings, and copied by each reset. The order of calls matters: ResetDataMatrix,
// then the filling of rows, then SummariseRows, which sets the MaxColumnCount that
// MeasureDataWidths loops over. Widths only grow while measuring, so only a reset brings them down
// again.
DataMatrix& TheDataMatrix()
{
    // Zero from the start (constant-initialised, no copy of its 200 KB), then reset once.
    static constinit DataMatrix data;
    // The initialiser of a static local runs on the first call only, so later calls return the
    // matrix with its contents intact.
    static const bool reset = [] {
        ResetDataMatrix(data);
        return true;
    }();
    (void)reset;
    return data;
}

SharedSettings& TheSettings()
{
    static SharedSettings settings;
    return settings;
}

namespace {

// The characters of the default labels ("D000" … "D1000") and names ("X00" … "X24"), each in a
// slot of its own ended by a NUL, written when the program is compiled.
constexpr int LabelSlot = 6;
// The slots just fit: "X24" and its NUL take 4, "D1000" and its NUL take 6. Raising MaxColumns to
// 100 or MaxRows to 10000 needs longer slots, or the entries would run into each other.
constexpr int NameSlot = 4;
// The zero fill supplies the closing NUL of each slot; WriteLetterAndNumber writes none.
struct DefaultCharacters {
    char16_t labels[(MaxRows + 1) * LabelSlot] = {};
    char16_t names[(MaxColumns + 1) * NameSlot] = {};
};

// Counts the digits, raises the count to the minimum, then fills from the right. With digits 3, 7
// becomes "D007" and 1000 becomes "D1000": the minimum pads but never cuts.
constexpr void WriteLetterAndNumber(char16_t* out, char16_t letter, int number, int digits)
{
    int length = 1;
    for (int rest = number / 10; rest > 0; rest /= 10)
        ++length;
    length = std::max(length, digits);
    out[0] = letter;
    for (int k = length; k >= 1; --k, number /= 10)
        out[k] = static_cast<char16_t>(u'0' + number % 10);
}

constexpr DefaultCharacters MakeDefaultCharacters()
{
    DefaultCharacters characters;
    for (int i = 0; i <= MaxRows; ++i)
        WriteLetterAndNumber(characters.labels + i * LabelSlot, u'D', i, 3);
    for (int j = 0; j <= MaxColumns; ++j)
        WriteLetterAndNumber(characters.names + j * NameSlot, u'X', j, 2);
    return characters;
}

// The default strings point straight into this object, so it must live as long as any of them; as
// a namespace constant it lasts for the whole run.
constexpr DefaultCharacters Characters = MakeDefaultCharacters();

// The default labels and names, made once over those characters (no copy of them is made
// until one is changed): a reset, which every read does, copies them.
struct DefaultNames {
    std::array<QString, MaxRows + 1> rowLabels;
    std::array<QString, MaxColumns + 1> columnNames;

    DefaultNames()
    {
        for (int i = 0; i <= MaxRows; ++i)
            rowLabels[static_cast<std::size_t>(i)] = RawText(Characters.labels + i * LabelSlot);
        for (int j = 0; j <= MaxColumns; ++j)
            columnNames[static_cast<std::size_t>(j)] = RawText(Characters.names + j * NameSlot);
    }

    static QString RawText(const char16_t* text)
    {
        // fromRawData keeps the pointer instead of copying, and the length runs up to the slot's
        // NUL. The cast works because QChar holds one 16-bit code unit, as char16_t does.
        return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                    std::char_traits<char16_t>::length(text));
    }
};

const DefaultNames& Defaults()
{
    static const DefaultNames names;
    return names;
}

} // namespace

QString DefaultRowLabel(int row)
{
    // The tables cover 0 to MaxRows only; any other row is formatted on the spot, so 1001 gives
    // "D1001" instead of an index out of range.
    if (row >= 0 && row <= MaxRows)
        return Defaults().rowLabels[static_cast<std::size_t>(row)];
    return QStringLiteral("D") + Format(row, QStringLiteral("000"));
}

QString DefaultColumnName(int column)
{
    if (column >= 0 && column <= MaxColumns)
        return Defaults().columnNames[static_cast<std::size_t>(column)];
    return QStringLiteral("X") + Format(column, QStringLiteral("00"));
}

void ResetDataMatrix(DataMatrix& data)
{
    for (auto& row : data.V)
        row.fill(0.0);
    data.RowValueCount.fill(0);
    data.RowLabels = Defaults().rowLabels;
    data.ColumnNames = Defaults().columnNames;
    // Replaces the "X00" that the copied defaults hold at index 0.
    data.ColumnNames[0] = QStringLiteral("*ID");
    // These widths are minimums, room for "D001" here and "X01" below, from which
    // MeasureDataWidths starts.
    data.ColumnWidths[0] = 4;
    data.LabelWidth = 4;
    for (int j = 1; j <= MaxColumns; ++j)
        data.ColumnWidths[j] = 3;
    data.RowCount = 0;
    data.ValidColumnCount = 0;
    data.MaxColumnCount = 0;
}

// The valid columns are those every row has, so the shortest row decides: rows of 3, 5 and 2
// values give 2 valid columns and a maximum of 5. One empty row brings the valid count to 0, and
// without rows both are 0.
void SummariseRows(DataMatrix& data)
{
    int low = 0;
    int high = 0;
    if (data.RowCount >= 1) {
        low = high = data.RowValueCount[1];
        for (int i = 2; i <= data.RowCount; ++i) {
            low = std::min(low, data.RowValueCount[i]);
            high = std::max(high, data.RowValueCount[i]);
        }
    }
    data.ValidColumnCount = low;
    data.MaxColumnCount = high;
}

void MeasureDataWidths(DataMatrix& data)
{
    for (int i = 1; i <= data.RowCount; ++i)
        data.LabelWidth = std::max(data.LabelWidth, DisplayWidth(data.RowLabels[i]));
    // The header cell shares the label column, so it has to fit as well.
    data.LabelWidth = std::max(data.LabelWidth, DisplayWidth(data.ColumnNames[0]));
    data.ColumnWidths[0] = data.LabelWidth;
    for (int j = 1; j <= data.MaxColumnCount; ++j)
        for (int i = 1; i <= data.RowCount; ++i)
            data.ColumnWidths[j] = std::max(data.ColumnWidths[j], NumberTextWidth(data.V[i][j]));
    for (int j = 1; j <= data.MaxColumnCount; ++j)
        data.ColumnWidths[j] = std::max(data.ColumnWidths[j], DisplayWidth(data.ColumnNames[j]));
}

// " 15 ％" gives the text "15％" and the baseline 0.15. An item without a leading number gives 0.
void SetErrorBaseline(SharedSettings& settings, const QString& item)
{
    settings.ErrorBaselineText = QString(item).remove(u' ');
    settings.ErrorBaseline = LeadingNumber(item).value_or(0.0) / 100;
}

QStringList ErrorBaselineItems()
{
    // The same in every language: a saved choice keeps the item, which must mean the same
    // baseline whatever language reads it again.
    const char* numbers[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9",
                             "1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "2.0", "2.5", "3.0", "3.5",
                             "4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5",
                             "9.0", "9.5", "10",  "11",  "12",  "13",  "14",  "15",  "16",  "17",
                             "18",  "19",  "20",  "25",  "30",  "35",  "40",  "45",  "50",  "55",
                             "60",  "70",  "80",  "90",  "100", "120", "150", "200"};
    QStringList list;
    for (const char* number : numbers)
        list.append(QStringLiteral(" ") + QLatin1String(number) + QStringLiteral(" ％"));
    return list;
}

int DefaultErrorBaselineIndex()
{
    // The zero-based place of "15" in ErrorBaselineItems; adding or removing an item before it
    // shifts this index. It must also agree with the starting 0.15 and "15％" in SharedSettings.
    return 37;
}

} // namespace tabulix
