#include "workspace/spreadsheetgrid.h"

#include "core/numbertext.h"

#include <QList>
#include <QStringList>

namespace tabulix {

QString CellText(const CellValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberText(*number);
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    return {};
}

bool IsEmptyCell(const CellValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return true;
    const QString* text = std::get_if<QString>(&value);
    return text && text->isEmpty();
}

namespace {

// Splits one line at TABs; a piece that begins with the qualifier '"' runs to the closing
// '"' (a doubled '"' inside stands for one) and may hold TABs.
QStringList SplitPieces(QStringView line)
{
    QStringList pieces;
    QString piece;
    qsizetype k = 0;
    const qsizetype n = line.size();
    while (k <= n) {
        piece.clear();
        if (k < n && line.at(k) == u'"') {
            ++k;
            while (k < n) {
                if (line.at(k) == u'"') {
                    if (k + 1 < n && line.at(k + 1) == u'"') {
                        piece += u'"';
                        k += 2;
                        continue;
                    }
                    ++k;
                    break;
                }
                piece += line.at(k++);
            }
        }
        while (k < n && line.at(k) != u'\t')
            piece += line.at(k++);
        pieces.append(piece);
        ++k; // past the TAB (or past the end)
    }
    return pieces;
}

} // namespace

void SpreadsheetGrid::parseText(const QString& text)
{
    QList<QStringView> lines = QStringView(text).split(u"\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int row = 1;
    for (QStringView line : lines) {
        const QStringList pieces = SplitPieces(line);
        for (int column = 1; column <= pieces.size(); ++column) {
            const QString& piece = pieces.at(column - 1);
            if (!piece.isEmpty())
                setCell(row, column, piece);
        }
        ++row;
    }
}

} // namespace tabulix
