#pragma once

#include "core/usermessagetype.h"

#include <QString>

namespace tabulix {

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
