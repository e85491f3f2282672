#include "workspace/textrules.h"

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

} // namespace tabulix
