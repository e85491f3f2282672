#pragma once

#include <QString>
#include <QStringList>

namespace tabulix {

// The line end of every text the program shows, stores or reports.
inline const QString CrLf = QStringLiteral("\r\n");

// Every line followed by CR LF, the last one included.
inline QString JoinCrLf(const QStringList& lines)
{
    return lines.join(CrLf) + CrLf;
}

} // namespace tabulix
