// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stream.h"

namespace tabulix::cli {

// Writes text to a C stream by byte count and words the usage errors of the commands.
void WriteStream(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

QString UsageErrorText(const QString& commandName, const QString& message)
{
    // Passing both texts in one arg() call keeps a "%1" inside message literal.
    return QStringLiteral("tabulix-cli %1: %2\nTry 'tabulix-cli %1 --help'.").arg(commandName, message);
}

} // namespace tabulix::cli
