// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFunctionPointer>

namespace tabulix {

// The entry point of one of the program's own modules (a library that the programs load
// only when they first need what it holds, so that a start does not pay for it): the module
// installed at installedFromProgram (a path relative to the folder of the running program),
// else the one the build made at built. Null when neither loads or has the entry. Each call
// looks again; the callers keep what they found.
QFunctionPointer ModuleEntry(const char* installedFromProgram, const char* built, const char* entry);

} // namespace tabulix
