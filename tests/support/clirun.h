// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tabulix::testing {

// One run of the built tabulix-cli: what it wrote on each stream and its exit code (−1 when it
// did not end within a minute).
struct CliRun {
    QString out;
    QString err;
    int exit = -1;
};

inline CliRun RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TABULIX_CLI), arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), process.exitCode()};
}

} // namespace tabulix::testing
