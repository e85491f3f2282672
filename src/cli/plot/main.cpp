// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli-plot: `tabulix-cli plot` in the program that may paint. tabulix-cli starts it
// with its own command line, so it runs the same commands with the same arguments.
#include "cli/command.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// The offscreen platform's notes about its runtime folder are not the program's messages:
// standard error carries only what a window would show.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    // Painting text needs the fonts of a GUI application; it runs on the offscreen platform
    // unless told otherwise, so that no display is needed. Qt gets the program name alone, so
    // that it takes none of the user's arguments (-platform, -style, -reverse …) for its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatformNotes);
    int qtArgc = 1;
    const QGuiApplication app(qtArgc, argv);
    return tabulix::cli::RunCli(arguments);
}
