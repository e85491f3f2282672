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
// characters: looking for the first one with the vectorised search of a single character and
// comparing the rest there is many times faster than the general substring search.
qsizetype FindFrom(QStringView text, QStringView needle, qsizetype from)
{
    const QChar first = needle.front();
    for (;;) {
        const qsizetype at = text.indexOf(first, from);
        if (at < 0 || at > text.size() - needle.size())
            return -1;
        if (text.sliced(at, needle.size()) == needle)
            return at;
        from = at + 1;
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
        if (c == u'\r' && k + 1 < n && text.at(k + 1) == u'\n')
            ++k;
        lineStart = k + 1;
    }
    if (lineStart < n) {
        result += QStringView(text).sliced(lineStart);
        result += CrLf;
    }
    return result;
}

} // namespace tabulix
