// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/clienvironment.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace tabulix::testing {

// What tabulix-cli prints on standard output for arguments, with a test failure when it does
// not end at once with exit code 0. A file named in arguments is found in tests/data/cli.
inline QString CliOutput(const QStringList& arguments)
{
    QProcess cli;
    cli.setWorkingDirectory(QStringLiteral(TABULIX_TEST_DATA "/cli"));
    cli.setProcessEnvironment(CliTestEnvironment());
    cli.start(QStringLiteral(TABULIX_CLI), arguments);
    EXPECT_TRUE(cli.waitForFinished(60'000)) << arguments.join(u' ').toStdString();
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QString::fromUtf8(cli.readAllStandardOutput());
}

} // namespace tabulix::testing
