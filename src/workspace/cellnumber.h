// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tabulix {

// How the table readers (the grid reader, the importer, the spreadsheet reader) take the text
// of one cell or field: the same rules everywhere, so that a pasted table, a loaded table and a
// spreadsheet read alike.

// What a Chinese input method types in place of a number's characters, folded as the raw-text
// reader folds them: the ideographic space, full-width digits, "＋", "―", "．" and "·". The
// separators it folds as well ("，", "＃" …) stay: in a table they are part of a name.
QString FoldNumberCharacters(QStringView text);

// The text a reader judges a cell or field by: folded (FoldNumberCharacters) when the folded
// text is a number or a date ("１２" reads as 12), else as it stands, so that a label such as
// "１号" stays a word.
QString NumberReadingText(const QString& text);

// A field that stands for a missing value: "NA", "n/a", "N/A", "NaN" (any case), "#N/A",
// ".", "-" or "—", blanks around it allowed. An empty field is a missing value only when
// filled fields follow it in its row (a hole); the readers judge that themselves.
bool IsMissingMarker(QStringView text);

// The whole text (blanks around it allowed) is one number as LeadingNumber reads it:
// "12", "-1.5", ".5", "1E-3", "&H1F". "12 mm", "2.6V", "1,5" and "1 000" hold more.
bool IsWholeNumber(QStringView text);

// A date as spreadsheets and exports write it: "1969-01", "2024-03-05", "2024/03/05",
// "05.03.2024", "3/5/2024", with a time after a blank allowed. Such a cell starts like a
// number but is none.
bool IsDateText(QStringView text);

// A number written with a decimal comma: "1,5", "-0,25", "1.234,5", "1,5E3".
bool IsDecimalCommaNumber(QStringView text);
// A number written with a decimal point and no comma: "1.5", "-.25", "1.5E3".
bool IsDecimalPointNumber(QStringView text);
// A number in thousands groups of a comma: "1,234", "12,345,678".
bool IsCommaThousandsNumber(QStringView text);
// A number in thousands groups of a point, as a file with decimal commas writes it: "1.687",
// "12.345.678".
bool IsDotThousandsNumber(QStringView text);
// The text of a decimal-comma number (or of one in thousands dots) with a decimal point and no
// thousands dots: "1.234,5" → "1234.5", "1.687" → "1687". Other texts unchanged.
QString DecimalPointText(const QString& decimalCommaText);

} // namespace tabulix
