// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/textrules.h"

#include "core/crlf.h"

namespace tabulix {

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool IsEmptyText(const QString& text)
{
    return text.isEmpty() || text == u" " || text.at(0).unicode() < 0x20;
}

bool IsEmptyBeforeTab(const QString& text)
{
    return text.isEmpty() || text == u"\t" || text.at(0).unicode() < 0x09;
}

namespace {

// The first `needle` in text from `from` on. The needles of the readers are one to four
// characters, and their last one is the rarer in a data file (",\r" ends a line): looking for
// it with the vectorised search of a single character and comparing the rest there is many
// times faster than the general substring search. All matches have the needle's length, so
// the first to end is the first to begin.
qsizetype FindFrom(QStringView text, QStringView needle, qsizetype from)
{
    const qsizetype size = needle.size();
    const QChar last = needle.back();
    for (qsizetype at = from + size - 1;;) {
        const qsizetype end = text.indexOf(last, at);
        if (end < 0)
            return -1;
        const qsizetype start = end - size + 1;
        if (text.sliced(start, size) == needle)
            return start;
        at = end + 1;
    }
}

} // namespace

void ReplaceAll(QString& text, QStringView before, QStringView after)
{
    if (before.isEmpty())
        return;
    qsizetype found = FindFrom(text, before, 0);
    if (found < 0)
        return;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (found >= 0) {
        result += QStringView(text).sliced(from, found - from);
        result += after;
        from = found + before.size();
        found = FindFrom(text, before, from);
    }
    result += QStringView(text).sliced(from);
    text = std::move(result);
}

QString JoinLinesCrLf(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16 + 2);
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text.at(k);
        if (c != u'\r' && c != u'\n')
            continue;
        result += QStringView(text).sliced(lineStart, k - lineStart);
        result += CrLf;
        // CR LF is one line end; without this skip the LF would add an empty line.
        if (c == u'\r' && k + 1 < n && text.at(k + 1) == u'\n')
            ++k;
        lineStart = k + 1;
    }
    // Only a last line without an end of its own gets here, so text that already ends in a line
    // end gains no extra line.
    if (lineStart < n) {
        result += QStringView(text).sliced(lineStart);
        result += CrLf;
    }
    return result;
}

} // namespace tabulix
