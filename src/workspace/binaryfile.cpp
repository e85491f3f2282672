/*
 * Judges a file by a sample from its start, so a NUL byte beyond the first 64 KB goes unnoticed.
 */
#include "workspace/binaryfile.h"

#include <QFile>

namespace tabulix {

bool LooksBinary(const QByteArray& head)
{
    // UTF-16 stores 'A' as the bytes 41 00 or 00 41, so the marks must be tested before the search
    // for NUL.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return false;
    return head.contains('\0');
}

bool FileLooksBinary(const QString& path)
{
    constexpr qint64 HeadBytes = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return LooksBinary(file.read(HeadBytes));
}

} // namespace tabulix
