// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tabulix {

// A field in '"' quotes, as spreadsheets write them to the clipboard and to CSV files:
// separators and line breaks inside belong to it, and '""' is one '"'.
struct QuotedField {
    QString content;    // without the quotes, each '""' read as one '"'
    qsizetype end = 0;  // the position just after the closing quote
    int lineBreaks = 0; // CR LF, a lone CR or a lone LF inside, each counted once
};

// The quoted field whose opening quote is text[open]; nullopt when no quote closes it (the
// caller then reads the quote as an ordinary character). The one scanner of the paste and the
// importer. A quote that is never closed scans to the end once; every quote after it then
// comes in pairs, so that a reader calling this for each field stays linear.
std::optional<QuotedField> ScanQuotedField(QStringView text, qsizetype open);

} // namespace tabulix
