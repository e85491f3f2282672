// Writes one PNG per window, each in a realistic state, for the README and for looking at
// layouts without a desktop: screenshots [output directory, default "screenshots"].

#include "analysis/graphpoints.h"
#include "core/curves.h"
#include "terms/termkinds.h"
#include "ui/calculatorwindow.h"
#include "ui/graphwindow.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowrules.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/timingwindow.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// What every window opens from: the main window after a read of its start-up sample.
struct Scene {
    // Screenshots never wait for a person: messages go to stderr.
    tabulix::SilentPrompts prompts{[](const tabulix::UserMessage& message) {
        QTextStream(stderr) << "message: " << message.title << ": " << message.text << '\n';
    }};
    tabulix::FormXgChuLi main{prompts};
};

// Lets pending events run, for at least milliseconds (a window whose first computation waits
// on a timer needs it).
void Settle(int milliseconds = 0)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

void Click(QWidget& window, const QString& objectName)
{
    if (auto* button = window.findChild<QPushButton*>(objectName))
        button->click();
    Settle();
}

QWidget* TypedAndPressed(QWidget* window, const char* typed, const char* button)
{
    // Shown first: the input's focus would otherwise replace the button's explanation.
    window->show();
    Settle();
    if (auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1")))
        input->setText(QString::fromLatin1(typed));
    Click(*window, QString::fromLatin1(button));
    return window;
}

// A run of the real loop: the double tests take a fraction of a second.
QWidget* AfterRun(tabulix::FormTest* window, const char* button)
{
    Click(*window, QString::fromLatin1(button));
    QElapsedTimer waited;
    waited.start();
    while (window->isRunning() && waited.elapsed() < 60'000)
        Settle(10);
    return window;
}

// The graph window as the main window opens it: on the start-up sample's first two columns
// after its first fit (with the ranking report open when asked), or as the function viewer.
QWidget* GraphWindow(Scene& scene, bool withData, bool withReport)
{
    if (withData)
        tabulix::PrepareGraphSelection(tabulix::TheSettings(), tabulix::TheDataMatrix(), 1, 2);
    else
        tabulix::PrepareFunctionView(tabulix::TheSettings());
    auto* window = new tabulix::FormXgFenXi(scene.prompts, tabulix::TheSettings(), &scene.main);
    window->show();
    Settle();
    if (withReport)
        Click(*window, QStringLiteral("dcButRead"));
    return window;
}

// One entry per window: the file name and how to bring the window into its state. A window
// other than the main one is constructed (not opened through its modal launch button) as a
// child of scene.main, which deletes it at the end; Click and Settle help to drive it.
struct Shot {
    const char* fileName;
    QWidget* (*open)(Scene& scene);
};

// clang-format off
const Shot Shots[] = {
    {"mainwindow.png", [](Scene& scene) -> QWidget* { return &scene.main; }},
    {"calculatorwindow.png", [](Scene& scene) -> QWidget* { return TypedAndPressed(new tabulix::FormHanShuJSQ(&scene.main), "30", "Command5"); }},
    {"timingwindow.png", [](Scene& scene) -> QWidget* { return AfterRun(new tabulix::FormTest(&scene.main), "Command1"); }},
    {"graphwindow.png", [](Scene& scene) { return GraphWindow(scene, true, false); }},
    {"graphwindow_report.png", [](Scene& scene) { return GraphWindow(scene, true, true); }},
    {"graphwindow_viewer.png", [](Scene& scene) { return GraphWindow(scene, false, false); }},
    {"knowledgewindow.png", [](Scene& scene) -> QWidget* { return new tabulix::FormZhiShi(scene.prompts, &scene.main); }},
};
// clang-format on

// The widget at device pixel ratio 1, whatever the screen says.
QImage Picture(QWidget& widget)
{
    QImage image = widget.grab().toImage();
    if (image.size() != widget.size())
        image = image.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1].startsWith(u'-'))) {
        std::fputs("usage: screenshots [output directory, default screenshots]\n", stderr);
        return 2;
    }
    const QString folder = arguments.size() == 2 ? arguments[1] : QStringLiteral("screenshots");
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "screenshots: cannot create " << folder << '\n';
        return 1;
    }

    tabulix::BuildCurveCatalogue();
    tabulix::TermKindCatalogue();
    tabulix::UseProgramFont();

    auto scene = std::make_unique<Scene>();
    scene->main.show();
    Settle();
    Click(scene->main, QStringLiteral("dcButDuQv"));

    int failures = 0;
    for (const Shot& shot : Shots) {
        QWidget* window = shot.open(*scene);
        window->show();
        Settle();
        const QString path = QDir(folder).filePath(QString::fromLatin1(shot.fileName));
        if (Picture(*window).save(path, "PNG")) {
            QTextStream(stdout) << path << '\n';
        } else {
            QTextStream(stderr) << "screenshots: cannot write " << path << '\n';
            ++failures;
        }
        if (window != &scene->main)
            window->close();
    }
    return failures == 0 ? 0 : 1;
}
