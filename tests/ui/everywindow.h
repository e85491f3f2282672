// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program, each opened as its launch button opens it (the analysis windows
// on the start-up sample after a read), for tests that go over all of them alike.

#include "recordingprompts.h"

#include "analysis/errorreport.h"
#include "analysis/graphpoints.h"
#include "analysis/mainwindowrules.h"
#include "analysis/multivariate.h"
#include "ui/calculatorwindow.h"
#include "ui/combinedwindow.h"
#include "ui/equationwindow.h"
#include "ui/errorreportwindow.h"
#include "ui/graphwindow.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "ui/multivariatewindow.h"
#include "ui/nonlinearwindow.h"
#include "ui/statisticswindow.h"
#include "ui/timingwindow.h"
#include "ui/widgets/figureexportdialog.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tabulix::testing {

// The main window after a read of its start-up sample, which every analysis window opens on.
struct ReadMainWindow {
    RecordingPrompts prompts;
    std::unique_ptr<FormXgChuLi> main = std::make_unique<FormXgChuLi>(prompts);

    ReadMainWindow() { main->findChild<QPushButton*>(QStringLiteral("dcButDuQv"))->click(); }
};

struct WindowCase {
    std::string name; // the window's objectName, and the test's name
    // Opens the window as a child of the main window (which deletes it); not yet shown.
    std::function<QWidget*(ReadMainWindow&)> open;
};

inline std::vector<WindowCase> EveryWindow()
{
    return {
        {"FormXgChuLi", [](ReadMainWindow& scene) -> QWidget* { return scene.main.get(); }},
        {"FormXgFenXi",
         [](ReadMainWindow& scene) -> QWidget* {
             PrepareGraphSelection(TheSettings(), TheDataMatrix(), 1, 2);
             return new FormXgFenXi(scene.prompts, TheSettings(), scene.main.get());
         }},
        {"FormXgFenXi_viewer",
         [](ReadMainWindow& scene) -> QWidget* {
             PrepareFunctionView(TheSettings());
             return new FormXgFenXi(scene.prompts, TheSettings(), scene.main.get());
         }},
        {"FormXgDuoYuan",
         [](ReadMainWindow& scene) -> QWidget* {
             return new FormXgDuoYuan(scene.prompts, PrepareMultivariate(TheDataMatrix()), TheSettings(),
                                      scene.main.get());
         }},
        {"FormXgHunYuan",
         [](ReadMainWindow& scene) -> QWidget* {
             return new FormXgHunYuan(scene.prompts, TheDataMatrix(), TheSettings(), scene.main.get());
         }},
        {"FormFangCheng",
         [](ReadMainWindow& scene) -> QWidget* {
             return new FormFangCheng(scene.prompts, scene.main.get());
         }},
        {"FormTongJi",
         [](ReadMainWindow& scene) -> QWidget* {
             return new FormTongJi(scene.prompts, TheDataMatrix(), scene.main.get());
         }},
        {"FormWuCha",
         [](ReadMainWindow& scene) -> QWidget* {
             PrepareErrorSelection(TheSettings(), TheDataMatrix(), 1, 2);
             return new FormWuCha(scene.prompts, TheSettings(), scene.main.get());
         }},
        {"FormHanShuJSQ",
         [](ReadMainWindow& scene) -> QWidget* { return new FormHanShuJSQ(scene.main.get()); }},
        {"FormTest", [](ReadMainWindow& scene) -> QWidget* { return new FormTest(scene.main.get()); }},
        {"FormZhiShi",
         [](ReadMainWindow& scene) -> QWidget* { return new FormZhiShi(scene.prompts, scene.main.get()); }},
        {"FormNonlinearFit",
         [](ReadMainWindow& scene) -> QWidget* {
             return new FormNonlinearFit(scene.prompts, std::make_shared<const DataMatrix>(TheDataMatrix()),
                                         1, 2, scene.main.get());
         }},
        {"FigureExportDialog",
         [](ReadMainWindow& scene) -> QWidget* {
             FigureExportChoice proposed;
             proposed.file = ProposedExport(PictureFormat::Png, FigureStyle::Publication);
             return new FigureExportDialog(proposed, FigureExportOffer{}, scene.main.get());
         }},
    };
}

inline void PrintTo(const WindowCase& window, std::ostream* out)
{
    *out << window.name;
}

inline std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info)
{
    return info.param.name;
}

// Shows window and makes it the active one, as the window system does for a window that opens.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window, 5000);
}

} // namespace tabulix::testing
