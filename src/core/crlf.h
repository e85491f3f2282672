#pragma once

#include <QString>

namespace tabulix {

// The line end of every text the program shows, stores or reports.
inline const QString CrLf = QStringLiteral("\r\n");

} // namespace tabulix
