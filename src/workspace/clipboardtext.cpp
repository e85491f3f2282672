// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/clipboardtext.h"

#include "workspace/quotedfield.h"

#include <QCoreApplication>

#include <optional>

namespace tabulix {

namespace {

// Converts between TAB-separated clipboard text and a block of cell strings. Reading runs one
// forward cursor over the text: parse takes a cell, then looks at the character it stopped on to
// decide whether the row goes on or ends. Writing quotes a cell by the same EndsCell and Quote
// characters the reader looks for, so a change to one direction needs the same change in the
// other.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Clipboard)
};

constexpr QChar Quote = u'"';
constexpr QChar Tab = u'\t';
constexpr QChar Cr = u'\r';
constexpr QChar Lf = u'\n';

bool EndsCell(QChar c)
{
    return c == Tab || c == Cr || c == Lf;
}

class ClipboardParser {
public:
    explicit ClipboardParser(QStringView text) : m_text(text) {}

    CellBlock parse()
    {
        CellBlock block;
        // Without this, empty text would come out as one row holding one empty cell.
        if (m_text.isEmpty())
            return block;
        QStringList row;
        while (true) {
            row.append(nextCell());
            // The last cell ends at the end of the text; after a final TAB it is an empty one, so
            // "a\t" gives two cells.
            if (m_pos >= m_text.size()) {
                block.append(row);
                break;
            }
            const QChar separator = m_text[m_pos++];
            if (separator == Tab)
                continue;
            // CR LF is one break; taken as two, it would put a row with one empty cell between
            // every two lines.
            if (separator == Cr && m_pos < m_text.size() && m_text[m_pos] == Lf)
                ++m_pos;
            block.append(row);
            row.clear();
            if (m_pos >= m_text.size())
                break; // the line break that ends the last row
        }
        return block;
    }

private:
    QString nextCell()
    {
        if (m_pos < m_text.size() && m_text[m_pos] == Quote) {
            // On failure m_pos has not moved, so plainCell reads the opening quote as an ordinary
            // character.
            if (std::optional<QuotedField> quoted = ScanQuotedField(m_text, m_pos)) {
                m_pos = quoted->end;
                return quoted->content + plainCell(); // text after the closing quote is kept
            }
        }
        return plainCell();
    }

    QString plainCell()
    {
        const qsizetype start = m_pos;
        // Stops on the separator without consuming it; parse needs to see which one it is.
        while (m_pos < m_text.size() && !EndsCell(m_text[m_pos]))
            ++m_pos;
        return m_text.sliced(start, m_pos - start).toString();
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

bool NeedsQuotes(const QString& cell)
{
    for (QChar c : cell) {
        if (EndsCell(c) || c == Quote)
            return true;
    }
    return false;
}

void AppendCell(QString& text, const QString& cell)
{
    if (!NeedsQuotes(cell)) {
        text += cell;
        return;
    }
    text += Quote;
    for (QChar c : cell) {
        if (c == Quote)
            text += Quote;
        text += c;
    }
    text += Quote;
}

} // namespace

CellBlock ClipboardCells(QStringView text)
{
    return ClipboardParser(text).parse();
}

QString ClipboardText(const CellBlock& block)
{
    QString text;
    for (const QStringList& row : block) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += Tab;
            AppendCell(text, row.at(column));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

UserMessage PasteCutMessage(const QString& range)
{
    return ProgramMessage(Texts::tr("粘贴的数据超出了表格范围（%1），超出部分没有粘贴。").arg(range));
}

} // namespace tabulix
