// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/quotedfield.h"

namespace tabulix {

// Walks from the opening quote, copying the text between quotes in pieces, and stops at the first
// quote that is not doubled. For "a""b" opened at 0, content becomes a"b and end is 6.
std::optional<QuotedField> ScanQuotedField(QStringView text, qsizetype open)
{
    constexpr QChar Quote = u'"';
    QuotedField field;
    qsizetype pos = open + 1;
    qsizetype pieceStart = pos;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c != Quote) {
            // A CR before an LF is passed over, as the LF counts for both.
            if (c == u'\n' || (c == u'\r' && (pos + 1 >= text.size() || text[pos + 1] != u'\n')))
                ++field.lineBreaks;
            ++pos;
            continue;
        }
        field.content += text.sliced(pieceStart, pos - pieceStart);
        if (pos + 1 < text.size() && text[pos + 1] == Quote) {
            field.content += Quote;
            pos += 2;
            pieceStart = pos;
            continue;
        }
        field.end = pos + 1;
        return field;
    }
    return std::nullopt;
}

} // namespace tabulix
