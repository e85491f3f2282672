// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/plot.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    tabulix::cli::KeepCommandLineForPlot(argv);
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    // Every argument is the command's: Qt gets the program name alone.
    int qtArgc = 1;
    const QCoreApplication app(qtArgc, argv);
    return tabulix::cli::RunCli(arguments);
}
