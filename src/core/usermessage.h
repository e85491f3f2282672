// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulix {

// One message box: the window shows it with an OK button and no icon (Yes and No where it
// asks). detail says why, when a window wants to say more.
struct UserMessage {
    QString title;
    QString text;
    QString detail = {};
};

// The title of a message box without a title of its own.
inline QString ProgramTitle()
{
    return QStringLiteral("Tabulix");
}

inline UserMessage ProgramMessage(const QString& text)
{
    return {ProgramTitle(), text};
}

} // namespace tabulix
