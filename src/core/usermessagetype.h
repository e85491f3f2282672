#pragma once

#include <QString>

namespace tabulix {

// One message box: the window shows it with an OK button and no icon (Yes and No where it
// asks). detail says why, when a window wants to say more.
// Kept apart from ProgramTitle() so that headers read by the analysis code, whose
// analysismessage.h still defines a ProgramTitle() of its own, can carry the record.
struct UserMessage {
    QString title;
    QString text;
    QString detail = {};
};

} // namespace tabulix
