// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

namespace tabulix::cli {

// Writes text to stream as UTF-8 and flushes it.
void WriteStream(std::FILE* stream, const QString& text);

// "tabulix-cli COMMAND: message" and the hint to COMMAND --help, without the final line end.
QString UsageErrorText(const QString& commandName, const QString& message);

} // namespace tabulix::cli
