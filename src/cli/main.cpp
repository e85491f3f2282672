// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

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
    // Only plot paints, and painting text needs the fonts of a GUI application; it runs on the
    // offscreen platform unless told otherwise, so that no command needs a display.
    const bool paints = argc > 1 && qstrcmp(argv[1], "plot") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietPlatformNotes);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return tabulix::cli::RunCli(QCoreApplication::arguments().mid(1));
}
