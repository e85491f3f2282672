// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/spreadsheetgrid.h"

#include "core/crlf.h"
#include "core/numbertext.h"

#include <QList>

namespace tabulix {

// Converts cells to text and text to cells. CellText and CellName give a cell's content and its
// name, and parseText cuts a block of text into pieces and writes them through the setCell of the
// concrete grid.
QString CellText(const CellValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberText(*number);
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    return {};
}

QString CellName(int row, int column)
{
    QString letters;
    // Column letters have no zero digit, hence rest - 1. Column 28: 27 % 26 = 1 gives B, then rest
    // = 27 / 26 = 1 gives A, so "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (rest - 1) % 26)));
    return letters + QString::number(row);
}

bool IsEmptyCell(const CellValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return true;
    const QString* text = std::get_if<QString>(&value);
    return text && text->isEmpty();
}

void SpreadsheetGrid::parseText(const QString& text)
{
    QList<QStringView> lines = QStringView(text).split(CrLf);
    // The CR LF that ends the last row leaves an empty piece behind it, which is no row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int row = 1;
    for (QStringView line : lines) {
        const QList<QStringView> pieces = line.split(u'\t');
        for (int column = 1; column <= pieces.size(); ++column) {
            const QStringView piece = pieces.at(column - 1);
            // An empty piece leaves the cell as it was. A snapshot row has 26 TABs and so 27
            // pieces; the empty last one writes nothing to column 27.
            if (!piece.isEmpty())
                setCell(row, column, piece.toString());
        }
        ++row;
    }
}

} // namespace tabulix
