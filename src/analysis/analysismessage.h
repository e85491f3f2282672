#pragma once

#include <QString>

namespace tabulix {

// A message box that an analysis window shows: OK button, no icon, and the program's
// title unless the message names its own (the domain checks do).
struct AnalysisMessage {
    QString Title;
    QString Text;
};

// The title of a message box without a title of its own.
inline QString ProgramTitle()
{
    return QStringLiteral("Tabulix");
}

inline AnalysisMessage ProgramMessage(const QString& text)
{
    return {ProgramTitle(), text};
}

} // namespace tabulix
