// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli's `plot`: the plot program takes over this process with the same command line,
// standard streams and environment, so that its output and exit status are the command's.
#include "cli/plot.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace tabulix::cli {

namespace {

char** keptArgv = nullptr;

} // namespace

void KeepCommandLineForPlot(char** argv)
{
    keptArgv = argv;
}

int RunPlot(Context& context)
{
    const QString program =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(PlotProgramName);
    if (keptArgv == nullptr) {
        context.printError(QStringLiteral("tabulix-cli plot: cannot run %1: no command line").arg(program));
        return ExitFailure;
    }
    QByteArray path = QFile::encodeName(program);
    std::vector<char*> argv{path.data()};
    for (char** argument = keptArgv + 1; *argument != nullptr; ++argument)
        argv.push_back(*argument);
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    execv(path.constData(), argv.data());
    const int reason = errno;
    context.printError(QStringLiteral("tabulix-cli plot: cannot run %1: %2")
                           .arg(program, QString::fromLocal8Bit(std::strerror(reason))));
    return ExitFailure;
}

} // namespace tabulix::cli
