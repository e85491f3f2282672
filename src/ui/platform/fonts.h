// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tabulix {

// The text face of every window: 宋体 where the system has it, else Noto Serif CJK SC (the
// Debian package fonts-noto-cjk), which draws the same characters in the same style.
QFont ProgramFont();

// Makes ProgramFont the application's default font, before any window is created.
void UseProgramFont();

} // namespace tabulix
