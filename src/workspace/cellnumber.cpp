// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/cellnumber.h"

#include <algorithm>

namespace tabulix {

namespace {

// Judges by spelling alone whether a cell's text is a number, a date or a missing value, and
// rewrites some spellings into plain ones. The scanners each read one piece from a shared position
// and move it on; a number or date counts only when the position reaches the end of the text, so
// trailing characters reject it. NumberReadingText folds wide characters and checks the result
// with these tests, and DecimalPointText uses them to choose its rewriting. Nothing is stored
// between calls.
bool IsAsciiDigit(QChar c)
{
    // Narrower than QChar::isDigit, which also accepts the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

QStringView TrimmedBlanks(QStringView text)
{
    // Strips only the plain space; tabs and no-break spaces stay and make the number tests fail. A
    // blank text gives an empty view. The result points into the caller's characters and must not
    // outlive them.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

// Reads a run of digits from pos; returns how many.
qsizetype Digits(QStringView text, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && IsAsciiDigit(text[pos]))
        ++pos;
    return pos - start;
}

bool SkipSign(QStringView text, qsizetype& pos)
{
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
        return true;
    }
    return false;
}

// An exponent ("E5", "e-3", "D2") at pos, read entirely, or nothing.
bool SkipExponent(QStringView text, qsizetype& pos, bool allowD)
{
    // The end of the text counts as success, since the exponent is optional; false means that
    // something else follows the digits.
    if (pos >= text.size())
        return true;
    const QChar e = text[pos];
    if (e != u'e' && e != u'E' && !(allowD && (e == u'd' || e == u'D')))
        return false;
    // Reads ahead on a copy, so in "5e+" the position stays at the "e" when no digit follows.
    qsizetype p = pos + 1;
    SkipSign(text, p);
    if (Digits(text, p) == 0)
        return false;
    pos = p;
    return true;
}

bool IsRadixInteger(QStringView text)
{
    // Two characters of prefix and at least one digit. A sign is not allowed: "-&H1F" does not
    // start with "&".
    if (text.size() < 3 || text[0] != u'&')
        return false;
    const QChar kind = text[1].toUpper();
    if (kind != u'H' && kind != u'O')
        return false;
    for (QChar c : text.sliced(2)) {
        const bool octal = c >= u'0' && c <= u'7';
        const bool hex = IsAsciiDigit(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
        // The prefix decides the digits: "&O17" passes, "&O18" fails, "&H18" passes.
        if (kind == u'H' ? !hex : !octal)
            return false;
    }
    return true;
}

// Groups of exactly three digits, each after the separator, from pos; at least one.
bool SkipThousandsGroups(QStringView text, qsizetype& pos, QChar separator)
{
    int groups = 0;
    // A group takes the separator and three more characters, so the last index is pos + 3. In
    // "1,23" that is 4, equal to the size, and no group is read.
    while (pos + 3 < text.size() && text[pos] == separator) {
        qsizetype p = pos + 1;
        // Digits takes the whole run, so "1,2345" gives 4 and is refused rather than cut after
        // three.
        if (Digits(text, p) != 3)
            return false;
        pos = p;
        ++groups;
    }
    return groups > 0;
}

// A whole number written in thousands groups of separator: "1,234", "12.345.678".
bool IsThousandsNumber(QStringView text, QChar separator)
{
    const QStringView t = TrimmedBlanks(text);
    qsizetype pos = 0;
    SkipSign(t, pos);
    const qsizetype integerDigits = Digits(t, pos);
    // In "12.345.678" the two leading digits fit, the groups move the position from 2 to 6 to 10,
    // and 10 is the size. "1234,567" fails on its four leading digits.
    return integerDigits >= 1 && integerDigits <= 3 && SkipThousandsGroups(t, pos, separator) &&
           pos == t.size();
}

// A number with the given decimal mark: sign, integer part (optionally in thousands groups
// of the other mark), the mark and digits; the exponent optional.
bool IsNumberWithMark(QStringView text, QChar mark, bool needsMark, bool allowThousands)
{
    text = TrimmedBlanks(text);
    qsizetype pos = 0;
    SkipSign(text, pos);
    const qsizetype integerDigits = Digits(text, pos);
    if (allowThousands && integerDigits >= 1 && integerDigits <= 3 && pos < text.size() &&
        text[pos] == (mark == u',' ? u'.' : u',')) {
        // Tried on a copy: if the groups are malformed, the position stays at the separator, and
        // the final test rejects the text there.
        qsizetype p = pos;
        if (SkipThousandsGroups(text, p, text[pos]))
            pos = p;
    }
    bool hasMark = false;
    qsizetype fractionDigits = 0;
    if (pos < text.size() && text[pos] == mark) {
        ++pos;
        hasMark = true;
        fractionDigits = Digits(text, pos);
    }
    // Refuses "12" and "12," but lets ",5" through, as the integer part may be empty.
    if (needsMark && (!hasMark || fractionDigits == 0))
        return false;
    if (integerDigits == 0 && fractionDigits == 0)
        return false;
    return SkipExponent(text, pos, false) && pos == text.size();
}

// A date part of digits within bounds.
bool DatePart(QStringView text, qsizetype& pos, int minDigits, int maxDigits, int low, int high)
{
    const qsizetype start = pos;
    const qsizetype count = Digits(text, pos);
    // Checking the count first also keeps the value small enough for toInt.
    if (count < minDigits || count > maxDigits)
        return false;
    const int value = text.sliced(start, count).toInt();
    return value >= low && value <= high;
}

bool IsTimeText(QStringView text)
{
    qsizetype pos = 0;
    if (!DatePart(text, pos, 1, 2, 0, 23) || pos >= text.size() || text[pos] != u':')
        return false;
    ++pos;
    if (!DatePart(text, pos, 2, 2, 0, 59))
        return false;
    if (pos < text.size() && text[pos] == u':') {
        ++pos;
        if (!DatePart(text, pos, 2, 2, 0, 59))
            return false;
        if (pos < text.size() && text[pos] == u'.') {
            ++pos;
            // The fraction's digits are read past without a limit on their number.
            Digits(text, pos);
        }
    }
    return pos == text.size();
}

bool IsDateSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.';
}

// Year first: "1969-01", "2024/03/05", "2024.3.5".
bool IsYearFirstDate(QStringView text)
{
    qsizetype pos = 0;
    if (!DatePart(text, pos, 4, 4, 1000, 9999) || pos >= text.size() || !IsDateSeparator(text[pos]))
        return false;
    // Remembered so that both separators must agree: "2024-03/05" is no date.
    const QChar separator = text[pos++];
    if (!DatePart(text, pos, 1, 2, 1, 12))
        return false;
    // Year and month are enough. "2024.10" therefore passes here and in IsWholeNumber, and the
    // order in which a caller asks decides.
    if (pos == text.size())
        return true;
    if (text[pos] != separator)
        return false;
    ++pos;
    // The day is held to 31 whatever the month.
    return DatePart(text, pos, 1, 2, 1, 31) && pos == text.size();
}

// Year last: "05.03.2024", "3/5/2024", "5-3-24" (day and month in either order).
bool IsYearLastDate(QStringView text)
{
    qsizetype pos = 0;
    // Both parts may go up to 31, because either one can be the day.
    if (!DatePart(text, pos, 1, 2, 1, 31) || pos >= text.size() || !IsDateSeparator(text[pos]))
        return false;
    const QChar separator = text[pos++];
    if (!DatePart(text, pos, 1, 2, 1, 31) || pos >= text.size() || text[pos] != separator)
        return false;
    ++pos;
    const qsizetype yearStart = pos;
    const qsizetype yearDigits = Digits(text, pos);
    return (yearDigits == 2 || yearDigits == 4) && pos == text.size() && yearStart > 0;
}

} // namespace

QString FoldNumberCharacters(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        // The wide digits are consecutive: U+FF13 is 3 past U+FF10 and becomes "3". Each character
        // maps to exactly one, so the length stays the same.
        if (unit >= 0xFF10 && unit <= 0xFF19)
            folded += QChar(char16_t(u'0' + (unit - 0xFF10)));
        else if (unit == 0x3000)
            folded += u' ';
        else if (unit == 0xFF0B)
            folded += u'+';
        else if (unit == 0x2015)
            folded += u'-';
        else if (unit == 0xFF0E || unit == 0x00B7)
            folded += u'.';
        else
            folded += c;
    }
    return folded;
}

QString NumberReadingText(const QString& text)
{
    // A cheap test first, so that ordinary text is returned without building a folded copy.
    const bool foldable = std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= 0xFF0B && unit <= 0xFF19) || unit == 0x3000 || unit == 0x2015 || unit == 0x00B7;
    });
    if (!foldable)
        return text;
    QString folded = FoldNumberCharacters(text);
    // The folded text is kept only if it now reads as a number or date; a label with a middle dot
    // keeps its own characters.
    if (IsWholeNumber(folded) || IsDecimalCommaNumber(folded) || IsCommaThousandsNumber(folded) ||
        IsDateText(folded))
        return folded;
    return text;
}

bool IsMissingMarker(QStringView text)
{
    const QStringView t = TrimmedBlanks(text);
    // Only NaN is matched in any case; "na" is not a marker.
    return t == u"NA" || t == u"n/a" || t == u"N/A" || t == u"#N/A" || t == u"." || t == u"-" ||
           t == u"\u2014" || t.compare(u"NaN", Qt::CaseInsensitive) == 0;
}

bool IsWholeNumber(QStringView text)
{
    // The whole text must be a number, but not necessarily an integer: "1.5E3", ".5" and "1D2" all
    // pass. Digits on both sides of the point are added up, so a lone "." fails.
    const QStringView t = TrimmedBlanks(text);
    if (IsRadixInteger(t))
        return true;
    qsizetype pos = 0;
    SkipSign(t, pos);
    qsizetype digits = Digits(t, pos);
    if (pos < t.size() && t[pos] == u'.') {
        ++pos;
        digits += Digits(t, pos);
    }
    return digits > 0 && SkipExponent(t, pos, true) && pos == t.size();
}

bool IsDateText(QStringView text)
{
    QStringView t = TrimmedBlanks(text);
    const qsizetype blank = t.indexOf(u' ');
    // After trimming, the first character is no blank, so the index is either -1 or above 0. What
    // follows the blank must be a time; a time alone is no date.
    if (blank > 0) {
        if (!IsTimeText(TrimmedBlanks(t.sliced(blank + 1))))
            return false;
        t = t.first(blank);
    }
    return IsYearFirstDate(t) || IsYearLastDate(t);
}

bool IsDecimalCommaNumber(QStringView text)
{
    // "1,234" passes here and in IsCommaThousandsNumber, so the caller must know which meaning
    // applies.
    return IsNumberWithMark(text, u',', true, true);
}

bool IsDecimalPointNumber(QStringView text)
{
    return IsNumberWithMark(text, u'.', true, false);
}

bool IsCommaThousandsNumber(QStringView text)
{
    return IsThousandsNumber(text, u',');
}

bool IsDotThousandsNumber(QStringView text)
{
    return IsThousandsNumber(text, u'.');
}

QString DecimalPointText(const QString& decimalCommaText)
{
    // Comes first because a text such as "1.234" has no comma and would be returned unchanged
    // below; here it becomes "1234".
    if (IsDotThousandsNumber(decimalCommaText))
        return TrimmedBlanks(decimalCommaText).toString().remove(u'.');
    if (!IsDecimalCommaNumber(decimalCommaText))
        return decimalCommaText;
    QString number = TrimmedBlanks(decimalCommaText).toString();
    // The dots must go before the comma becomes a point, or the new point would be removed too:
    // "1.234,5" turns into "1234,5", then "1234.5".
    number.remove(u'.');
    number.replace(u',', u'.');
    return number;
}

} // namespace tabulix
