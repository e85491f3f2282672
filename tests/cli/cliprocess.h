// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/clienvironment.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tabulix::testing {

// Everything one run of tabulix-cli gives back.
struct CliRun {
    QString out;
    QString err;
    int exit = -1;

    // Two runs are equal only when both streams and the exit code match.
    bool operator==(const CliRun&) const = default;
};

inline CliRun RunCli(const QStringList& arguments)
{
    QProcess process;
    // Has to be set before start, which hands the environment to the child.
    process.setProcessEnvironment(CliTestEnvironment());
    process.start(QStringLiteral(TABULIX_CLI), arguments);
    process.waitForFinished(60'000);
    // Decoding as UTF-8 lets tests compare Chinese messages as QString.
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), process.exitCode()};
}

} // namespace tabulix::testing
