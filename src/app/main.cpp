// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curves.h"
#include "i18n/language.h"
#include "project/recovery.h"
#include "terms/termkinds.h"
#include "ui/mainwindow.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/testdriver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QSessionManager>
#include <QSettings>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Qt aborts with a page of plugin diagnostics when it finds no display; a desktop user
// who starts the program from a text console deserves one plain line instead.
bool DisplayReachable(int argc, char** argv)
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // --lang is the program's, not Qt's, and no file name.
    std::optional<tabulix::Language> askedLanguage;
    if (const std::optional<QString> asked = tabulix::TakeLanguageArgument(argc, argv)) {
        askedLanguage = tabulix::LanguageNamed(*asked);
        if (!askedLanguage) {
            std::fprintf(stderr, "tabulix: --lang: '%s' is not accepted; expected en or zh\n",
                         qPrintable(*asked));
            return 2;
        }
    }
    if (!DisplayReachable(argc, argv)) {
        std::fputs("tabulix: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
        return 2;
    }

    QApplication app(argc, argv);
    // No application display name: Qt would append it to the caption of every window whose
    // title does not already end with it.
    QApplication::setApplicationName(QStringLiteral("tabulix"));
    QApplication::setDesktopFileName(QStringLiteral("tabulix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tabulix/tabulix.png")));
    QSettings kept(QStringLiteral("tabulix"), QStringLiteral("tabulix"));
    const tabulix::Language language =
        tabulix::DesktopLanguage(askedLanguage, kept, tabulix::LanguageOfEnvironment());
    tabulix::UseLanguage(language);
    tabulix::UseQtTranslation(language);

    tabulix::BuildCurveCatalogue();
    tabulix::TermKindCatalogue();
    tabulix::UseProgramFont();

    // A file grown past the size limit then fails to write, which the program reports,
    // instead of ending the program and losing the work.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::optional<QStringList> script = tabulix::TestDriverScript();
    std::unique_ptr<tabulix::ScriptedPrompts> scripted;
    std::unique_ptr<tabulix::Prompts> prompts;
    if (script) {
        scripted = std::make_unique<tabulix::ScriptedPrompts>();
    } else {
        prompts = std::make_unique<tabulix::WidgetPrompts>();
    }
    tabulix::Prompts& asker = script ? static_cast<tabulix::Prompts&>(*scripted) : *prompts;

    tabulix::FormXgChuLi window(asker);
    window.show();
    std::unique_ptr<tabulix::TestDriver> driver;
    if (script) {
        driver = std::make_unique<tabulix::TestDriver>(window, *scripted, *script);
        driver->prepare();
    }
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &window,
        [&window](QSessionManager& manager) { window.commitData(manager); }, Qt::DirectConnection);

    tabulix::RecoverySession recovery;
    if (const std::optional<QString> failure = recovery.start())
        asker.inform(&window, tabulix::RecoveryFolderFailure(recovery.folder(), *failure));
    else
        window.keepRecovery(recovery);

    // `tabulix FILE`: a project file or a data file, as a drop on the window opens it.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty())
        window.openFile(files.constFirst());
    if (driver)
        driver->start();
    return app.exec();
}
