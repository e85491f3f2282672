// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one PNG per window, each in a realistic state, for the README and for looking at
// layouts without a desktop: screenshots [--lang en|zh] [--screen WxH] [output directory,
// default "screenshots"]. The windows speak the language asked for (default Chinese), Qt's
// own texts included, on an offscreen screen of WxH pixels (default 1920x1200, where every
// window has its designed size; 1366x768 shows what a laptop shows).

#include "analysis/errorreport.h"
#include "analysis/graphpoints.h"
#include "analysis/mainwindowrules.h"
#include "analysis/multivariate.h"
#include "core/curves.h"
#include "i18n/language.h"
#include "terms/termkinds.h"
#include "ui/calculatorwindow.h"
#include "ui/combinedwindow.h"
#include "ui/equationwindow.h"
#include "ui/errorreportwindow.h"
#include "ui/graphwindow.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "ui/multivariatewindow.h"
#include "ui/nonlinearwindow.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/statisticswindow.h"
#include "ui/timingwindow.h"
#include "ui/widgets/figureexportdialog.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// What every window opens from: the main window after a read of its start-up sample.
struct Scene {
    // Screenshots never wait for a person: messages go to stderr.
    tabulix::SilentPrompts prompts{
        tabulix::SilentPrompts::Answer::No, [](const tabulix::UserMessage& message) {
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

// Lets events run while busy() holds, for at most a minute: a worker's run ends on its own.
template <typename Busy> void SettleWhile(Busy busy)
{
    QElapsedTimer waited;
    waited.start();
    while (busy() && waited.elapsed() < 60'000)
        Settle(10);
}

// A run of the real loop: the double tests take a fraction of a second.
QWidget* AfterRun(tabulix::FormTest* window, const char* button)
{
    Click(*window, QString::fromLatin1(button));
    SettleWhile([window] { return window->isRunning(); });
    return window;
}

// Shown, and past the timer with which the window makes its first computation.
QWidget* AfterFirstComputation(QWidget* window)
{
    window->show();
    Settle(400);
    return window;
}

// The error report on columns 1 and 2, as the main window prepares it with its default lists.
QWidget* ErrorReportOfFirstColumns(Scene& scene)
{
    tabulix::PrepareErrorSelection(tabulix::TheSettings(), tabulix::TheDataMatrix(), 1, 2);
    return AfterFirstComputation(new tabulix::FormWuCha(scene.prompts, tabulix::TheSettings(), &scene.main));
}

// The main window with its notice line: a number typed beside the label D14, below the row
// where the data end, which the read does not keep and so does not write back.
QWidget* MainWindowWithNotice(Scene& scene)
{
    if (auto* grid = scene.main.findChild<tabulix::GridModel*>())
        grid->setCell(14, 2, 5.0);
    Click(scene.main, QStringLiteral("dcButDuQv"));
    return &scene.main;
}

// The main window after the read of a pasted table that holds a missing value, a unit and a
// decimal comma: the notice names each, where the grid shows it.
QWidget* MainWindowWithPasteNotice(Scene& scene)
{
    if (auto* grid = scene.main.findChild<tabulix::GridModel*>())
        grid->clearMainRange();
    if (auto* sheet = scene.main.findChild<tabulix::SpreadsheetView*>(QStringLiteral("SheetA"))) {
        sheet->setCurrentIndex(sheet->model()->index(0, 0));
        sheet->pasteText(
            QStringLiteral("样品\t电压\t电流\nA\t2.6V\t1,5\nB\tn/a\t2,25\nC\t3.1\t2,5\nD\t2.9\t3,75\n"));
    }
    Click(scene.main, QStringLiteral("dcButDuQv"));
    return &scene.main;
}

QWidget* Clicked(QWidget* window, const char* button)
{
    Click(*window, QString::fromLatin1(button));
    return window;
}

// The example system as the window opens on it, solved.
QWidget* AfterSolve(tabulix::FormFangCheng* window)
{
    Click(*window, QStringLiteral("dcButJiSuan"));
    SettleWhile([window] { return window->isRunning(); });
    return window;
}

// The multivariate window after a run on the start-up sample, its report shown. Column 9 is
// left out: with seven X columns no long-run question comes, which the silent prompts would
// answer No.
QWidget* AfterMultivariateRun(Scene& scene)
{
    auto* window =
        new tabulix::FormXgDuoYuan(scene.prompts, tabulix::PrepareMultivariate(tabulix::TheDataMatrix()),
                                   tabulix::TheSettings(), &scene.main);
    window->show();
    Settle();
    if (auto* check = window->findChild<QCheckBox*>(QStringLiteral("CheckCS_9")))
        check->click();
    Click(*window, QStringLiteral("dcButFenXi"));
    SettleWhile([window] { return window->isRunning(); });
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

// The graph window with the program's own overlays on: both bands at 95 %, the residual
// panel and error bars from the third column, in its own style or the publication style.
QWidget* GraphWindowWithFigure(Scene& scene, bool publication)
{
    auto* window = static_cast<tabulix::FormXgFenXi*>(GraphWindow(scene, true, false));
    for (const char* name : {"FigureConfidence", "FigurePrediction", "FigureResiduals"})
        if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
            box->setChecked(true);
    if (auto* box = window->findChild<QCheckBox*>(QStringLiteral("FigurePublication")))
        box->setChecked(publication);
    if (auto* sigma = window->findChild<QComboBox*>(QStringLiteral("FigureSigmaY")))
        sigma->setCurrentIndex(3);
    Settle();
    return window;
}

// The export dialog as the graph window proposes it.
QWidget* FigureExportDialog(Scene& scene)
{
    tabulix::FigureExportChoice proposed;
    proposed.file = tabulix::ProposedExport(tabulix::PictureFormat::Pdf, tabulix::FigureStyle::Publication);
    proposed.overlays.confidenceLevel = 0.95;
    proposed.overlays.residuals = tabulix::ResidualKind::Plain;
    tabulix::FigureExportOffer offer;
    offer.errorBars = true;
    return new tabulix::FigureExportDialog(proposed, offer, &scene.main);
}

// Y = 1 + 2·X + 0.5·X² + 0.001·X³ with X = 1000…1019, X² and X³ in columns 2 to 4: the
// normal equations of this cubic keep no digit of D, so every accuracy strip has its say.
const tabulix::DataMatrix& CubicFarFromTheOrigin()
{
    static const std::unique_ptr<tabulix::DataMatrix> data = [] {
        auto cubic = std::make_unique<tabulix::DataMatrix>();
        cubic->RowCount = 20;
        cubic->ValidColumnCount = cubic->MaxColumnCount = 4;
        for (int i = 1; i <= 20; ++i) {
            const double x = 999 + i;
            cubic->V[i] = {0, 1 + 2 * x + 0.5 * x * x + 1e-3 * x * x * x, x, x * x, x * x * x};
            cubic->RowValueCount[i] = 4;
            cubic->RowLabels[i] = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        }
        cubic->ColumnNames = {QStringLiteral("*ID"), QStringLiteral("Y"), QStringLiteral("X"),
                              QStringLiteral("X^2"), QStringLiteral("X^3")};
        return cubic;
    }();
    return *data;
}

// As the user chooses: the windows act on activated, which setCurrentIndex does not send.
void Choose(QWidget& window, const QString& objectName, int index)
{
    if (auto* list = window.findChild<QComboBox*>(objectName)) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    Settle();
}

// The graph window on the cubic, fitted by "平立方组合" with the linear term.
QWidget* GraphWindowWarning(Scene& scene)
{
    tabulix::PrepareGraphSelection(tabulix::TheSettings(), CubicFarFromTheOrigin(), 1, 2);
    auto* window = new tabulix::FormXgFenXi(scene.prompts, tabulix::TheSettings(), &scene.main);
    window->show();
    Settle();
    Choose(*window, QStringLiteral("ComboFx"), 4);
    Click(*window, QStringLiteral("dcButFenXi"));
    return window;
}

QWidget* MultivariateWarning(Scene& scene)
{
    auto* window =
        new tabulix::FormXgDuoYuan(scene.prompts, tabulix::PrepareMultivariate(CubicFarFromTheOrigin()),
                                   tabulix::TheSettings(), &scene.main);
    window->show();
    Settle();
    Click(*window, QStringLiteral("dcButFenXi"));
    SettleWhile([window] { return window->isRunning(); });
    return window;
}

// U, V, W are columns 2, 3 and 4.
QWidget* CombinedWarning(Scene& scene)
{
    auto* window = new tabulix::FormXgHunYuan(scene.prompts, CubicFarFromTheOrigin(), tabulix::TheSettings(),
                                              &scene.main);
    window->show();
    Settle();
    Choose(*window, QStringLiteral("ComboXZ_1"), 1);
    Choose(*window, QStringLiteral("ComboXZ_4"), 2);
    Choose(*window, QStringLiteral("ComboXZ_7"), 3);
    return Clicked(window, "dcButFenXi");
}

// A decay towards a plateau with a little noise and σ of each point: time, signal, σ.
std::shared_ptr<const tabulix::DataMatrix> DecayData()
{
    auto decay = std::make_shared<tabulix::DataMatrix>();
    const double noise[] = {0.03, -0.05, 0.02, 0.04,  -0.03, 0.01, -0.02, 0.05, -0.04, 0.02,
                            0.0,  -0.01, 0.03, -0.02, 0.01,  0.02, -0.03, 0.01, 0.0,   -0.01};
    decay->RowCount = 20;
    decay->ValidColumnCount = decay->MaxColumnCount = 3;
    for (int i = 1; i <= 20; ++i) {
        const double t = 0.5 * (i - 1);
        decay->V[i] = {0, t, 1.2 + 4.0 * std::exp(-0.45 * t) + 4 * noise[i - 1], 0.2};
        decay->RowValueCount[i] = 3;
        decay->RowLabels[i] = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    decay->ColumnNames = {QStringLiteral("*ID"), QStringLiteral("时间"), QStringLiteral("信号"),
                          QStringLiteral("σ")};
    return decay;
}

// The nonlinear window on the decay, Y the signal and X the time: fitted with the model of a
// decay with offset, or with a formula typed wrong, or after the comparison of every model.
enum class NonlinearState { Fitted, FormulaError, Compared, Overlays };

QWidget* NonlinearWindow(Scene& scene, NonlinearState state)
{
    auto* window = new tabulix::FormNonlinearFit(scene.prompts, DecayData(), 2, 1, &scene.main);
    window->show();
    Settle();
    if (state == NonlinearState::Fitted || state == NonlinearState::Overlays) {
        if (auto* list = window->findChild<QComboBox*>(QStringLiteral("ModelList")))
            list->setCurrentIndex(3); // 指数衰减（带偏移）
        if (state == NonlinearState::Overlays)
            for (const char* name : {"FigureConfidence", "FigureResiduals"})
                if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
                    box->setChecked(true);
        Click(*window, QStringLiteral("FitButton"));
    } else if (state == NonlinearState::FormulaError) {
        if (auto* formula = window->findChild<QRadioButton*>(QStringLiteral("FormulaChoice")))
            formula->click();
        if (auto* box = window->findChild<QLineEdit*>(QStringLiteral("FormulaBox")))
            box->setText(QStringLiteral("a*exp(-k*x + c"));
        Settle();
    } else {
        Click(*window, QStringLiteral("CompareButton"));
    }
    SettleWhile([window] { return window->isRunning(); });
    return window;
}

// The program's panel 统计详情 opened by its toggle, at the level chosen (0 90 %, 1 95 %, 2 99 %).
QWidget* WithStatisticsPanel(QWidget* window, int level = 1)
{
    Click(*window, QStringLiteral("StatisticsToggle"));
    if (auto* list = window->findChild<QComboBox*>(QStringLiteral("StatisticsLevel")))
        list->setCurrentIndex(level);
    Settle();
    return window;
}

// The graph window with a fit of four parameters, 立方函数 with the linear term, and its panel.
QWidget* GraphWindowStatistics(Scene& scene)
{
    QWidget* window = GraphWindow(scene, true, false);
    Choose(*window, QStringLiteral("ComboFx"), 3);
    Click(*window, QStringLiteral("dcButFenXi"));
    return WithStatisticsPanel(window, 2);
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
    {"combinedwindow.png", [](Scene& scene) -> QWidget* { return Clicked(new tabulix::FormXgHunYuan(scene.prompts, tabulix::TheDataMatrix(), tabulix::TheSettings(), &scene.main), "dcButFenXi"); }},
    {"equationwindow.png", [](Scene& scene) -> QWidget* { return AfterSolve(new tabulix::FormFangCheng(scene.prompts, &scene.main)); }},
    {"multivariatewindow.png", AfterMultivariateRun},
    {"multivariatewindow_accuracy.png", MultivariateWarning},
    {"combinedwindow_accuracy.png", CombinedWarning},
    {"graphwindow_accuracy.png", GraphWindowWarning},
    {"graphwindow.png", [](Scene& scene) { return GraphWindow(scene, true, false); }},
    {"graphwindow_report.png", [](Scene& scene) { return GraphWindow(scene, true, true); }},
    {"graphwindow_viewer.png", [](Scene& scene) { return GraphWindow(scene, false, false); }},
    {"graphwindow_overlays.png", [](Scene& scene) { return GraphWindowWithFigure(scene, false); }},
    {"graphwindow_publication.png", [](Scene& scene) { return GraphWindowWithFigure(scene, true); }},
    {"figureexportdialog.png", FigureExportDialog},
    {"graphwindow_statistics.png", GraphWindowStatistics},
    {"graphwindow_statistics_accuracy.png", [](Scene& scene) { return WithStatisticsPanel(GraphWindowWarning(scene)); }},
    {"multivariatewindow_statistics.png", [](Scene& scene) { return WithStatisticsPanel(AfterMultivariateRun(scene)); }},
    {"combinedwindow_statistics.png", [](Scene& scene) -> QWidget* { return WithStatisticsPanel(Clicked(new tabulix::FormXgHunYuan(scene.prompts, tabulix::TheDataMatrix(), tabulix::TheSettings(), &scene.main), "dcButFenXi")); }},
    {"knowledgewindow.png", [](Scene& scene) -> QWidget* { return new tabulix::FormZhiShi(scene.prompts, &scene.main); }},
    {"statisticswindow.png", [](Scene& scene) -> QWidget* { return AfterFirstComputation(new tabulix::FormTongJi(scene.prompts, tabulix::TheDataMatrix(), &scene.main)); }},
    {"errorreportwindow.png", ErrorReportOfFirstColumns},
    {"mainwindow_notice.png", MainWindowWithNotice},
    {"mainwindow_paste_notice.png", MainWindowWithPasteNotice},
    {"nonlinearwindow.png", [](Scene& scene) { return NonlinearWindow(scene, NonlinearState::Fitted); }},
    {"nonlinearwindow_formula_error.png", [](Scene& scene) { return NonlinearWindow(scene, NonlinearState::FormulaError); }},
    {"nonlinearwindow_compare.png", [](Scene& scene) { return NonlinearWindow(scene, NonlinearState::Compared); }},
    {"nonlinearwindow_overlays.png", [](Scene& scene) { return NonlinearWindow(scene, NonlinearState::Overlays); }},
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

// Takes "--screen WxH" out of argv; the offscreen platform then has one screen of that size,
// described in a file that lives as long as the returned object.
std::unique_ptr<QTemporaryFile> ScreenOfSize(int& argc, char** argv)
{
    QByteArray size = "1920x1200";
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--screen") == 0 && k + 1 < argc)
            size = argv[++k];
        else
            argv[kept++] = argv[k];
    }
    argv[kept] = nullptr;
    argc = kept;
    const QList<QByteArray> sides = size.split('x');
    auto file = std::make_unique<QTemporaryFile>();
    if (sides.size() != 2 || sides[0].toInt() <= 0 || sides[1].toInt() <= 0 || !file->open())
        return nullptr;
    file->write("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " + sides[0] +
                ", \"height\": " + sides[1] +
                ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}\n");
    file->flush();
    return file;
}

int main(int argc, char** argv)
{
    const std::unique_ptr<QTemporaryFile> screen = ScreenOfSize(argc, argv);
    if (!screen) {
        std::fputs("screenshots: --screen takes WxH, such as 1366x768\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen->fileName()));
    const std::optional<QString> asked = tabulix::TakeLanguageArgument(argc, argv);
    const std::optional<tabulix::Language> language =
        asked ? tabulix::LanguageNamed(*asked) : std::optional(tabulix::Language::Chinese);
    QApplication app(argc, argv);

    const QStringList arguments = QApplication::arguments();
    if (!language || arguments.size() > 2 || (arguments.size() == 2 && arguments[1].startsWith(u'-'))) {
        std::fputs(
            "usage: screenshots [--lang en|zh] [--screen WxH] [output directory, default screenshots]\n",
            stderr);
        return 2;
    }
    tabulix::UseLanguage(*language);
    tabulix::UseQtTranslation(*language);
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
