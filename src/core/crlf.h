// SPDX-License-Identifier: GPL-3.0-or-later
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

// The text with LF line ends, as tabulix-cli prints and report files hold the window texts:
// every CR LF, and any lone CR, becomes LF.
inline QString ToLf(QString text)
{
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace tabulix
