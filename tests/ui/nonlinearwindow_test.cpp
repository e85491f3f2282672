// SPDX-License-Identifier: GPL-3.0-or-later
#include "clioutput.h"
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"
#include "support/datafixture.h"
#include "support/puromycin.h"

#include "analysis/graphpoints.h"
#include "core/crlf.h"
#include "nonlinear/modelcatalogue.h"
#include "ui/graphwindow.h"
#include "ui/mainwindow.h"
#include "ui/nonlinearwindow.h"
#include "workspace/datamatrix.h"

#include "ui/widgets/graphview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using testing::CliOutput;
using testing::RecordingPrompts;

// tests/data/r/puromycin.csv from tests/data/cli, where CliOutput runs.
const QString PuromycinFromCli = QStringLiteral("../r/puromycin.csv");

// Returns the matrix from the shared test support. The tests expect twelve plotted points from it,
// and it stands for the same data that the command line reads from PuromycinFromCli.
std::shared_ptr<const DataMatrix> Puromycin()
{
    return testing::PuromycinData();
}

// Drives the fit window through its named controls, the way a user would, and reads the outcome
// from the report, the status line, the parameter table and the recorded prompts. Every helper
// that looks up a control dereferences window, which is null until open has run, so open comes
// first. The two tests that launch the window from another form leave this member empty and look
// up their controls with FindControl instead.
class NonlinearWindowTest : public ::testing::Test {
protected:
    // y and x are column numbers as the command line counts them: open(data, 2, 1) pairs with --y
    // 2 --x 1. Events are processed once after show so that pending show and layout work is done
    // before a test touches a control.
    void open(std::shared_ptr<const DataMatrix> data, int y, int x)
    {
        window = std::make_unique<FormNonlinearFit>(prompts, std::move(data), y, x);
        window->show();
        QApplication::processEvents();
    }
    template <class Control> Control* control(const char* name)
    {
        return FindControl<Control>(*window, QString::fromLatin1(name));
    }
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to reach handlers that listen for it.
    void choose(const char* list, int item)
    {
        auto* combo = control<QComboBox>(list);
        combo->setCurrentIndex(item);
        Q_EMIT combo->activated(item);
    }
    // The formula choice is clicked before the text is set. Tests read the parameter table
    // straight after this call without running the event loop, so they rely on the table being
    // rebuilt while setText is still executing.
    void typeFormula(const QString& formula)
    {
        control<QRadioButton>("FormulaChoice")->click();
        control<QLineEdit>("FormulaBox")->setText(formula);
    }
    // Looks the row up by the name in column 0, so a test need not know the order in which a
    // formula's parameters are listed. A missing name records a failure but does not stop the
    // test; the caller goes on with row 0.
    int parameterRow(const QString& name)
    {
        auto* table = control<QTableWidget>("ParameterTable");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == name)
                return row;
        ADD_FAILURE() << name.toStdString();
        return 0;
    }
    void press(const char* button) { Press(*window, button); }
    // qWaitFor keeps the event loop turning, so the end of the run can be delivered while the test
    // waits. It returns at once when nothing is running. A timeout after 60 s is a fatal failure,
    // but it leaves only this helper, and the calling test continues.
    void waitForTheRun()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60'000));
    }
    // As tabulix-cli prints it: the text ends with one line end.
    QString report()
    {
        const QString text = control<QPlainTextEdit>("Report")->toPlainText();
        return text.endsWith(u'\n') ? text : text + u'\n';
    }

    // Declared before window and so destroyed after it, because the window is built on this object
    // and its messages are collected here.
    RecordingPrompts prompts;
    std::unique_ptr<FormNonlinearFit> window;
};

// Gives the position in the catalogue, which the tests use directly as the item number in
// ModelList, so the list must keep the catalogue's order. An unknown name gives -1, which clears
// the selection of a combo box.
int ModelItem(const char* name)
{
    for (std::size_t k = 0; k < ModelCatalogue().size(); ++k)
        if (ModelCatalogue()[k].name == QLatin1String(name))
            return static_cast<int>(k);
    return -1;
}

// The window's report is what tabulix-cli nlfit prints for the same data and choices: a
// catalogue model with σ weights at 99 %, and a formula with a typed and a fixed parameter.
TEST_F(NonlinearWindowTest, ShowsWhatNlfitPrints)
{
    open(Puromycin(), 2, 1);
    choose("ModelList", ModelItem("michaelis-menten"));
    choose("WeightList", 2);
    choose("SigmaColumn", 2); // column 3
    choose("LevelList", 2);   // 99 %
    press("FitButton");
    waitForTheRun();
    // The whole text is compared, so a difference in wording, number format or spacing fails as
    // surely as a different estimate.
    EXPECT_EQ(report(), CliOutput({QStringLiteral("nlfit"), PuromycinFromCli, QStringLiteral("--y"),
                                   QStringLiteral("2"), QStringLiteral("--x"), QStringLiteral("1"),
                                   QStringLiteral("--model"), QStringLiteral("michaelis-menten"),
                                   QStringLiteral("--weights"), QStringLiteral("col:3"),
                                   QStringLiteral("--level"), QStringLiteral("99")}));
    EXPECT_TRUE(report().contains(QStringLiteral("99% 置信下限")));
    EXPECT_TRUE(control<QLabel>("StatusLine")->text().startsWith(QStringLiteral("已收敛")));
    EXPECT_FALSE(window->picture().curve.empty());
    EXPECT_EQ(window->picture().points.size(), 12u);

    // Only the weights go back to the first item. The level chosen above stays in force, which is
    // why the second command line has --level 99 but no --weights.
    choose("WeightList", 0);
    typeFormula(QStringLiteral("vmax*x/(km+x) + c"));
    auto* table = control<QTableWidget>("ParameterTable");
    // vmax, km and c; x is the variable and gets no row.
    ASSERT_EQ(table->rowCount(), 3);
    // Column 1 holds the start value, column 2 the tick for an automatic start and column 3 the
    // tick for a fixed parameter. km is left untouched, so the command line below names no start
    // for it.
    table->item(parameterRow(QStringLiteral("vmax")), 1)->setText(QStringLiteral("250"));
    EXPECT_EQ(table->item(parameterRow(QStringLiteral("vmax")), 2)->checkState(),
              Qt::Unchecked); // no longer automatic
    // For a fixed parameter the start cell is the value it is held at: 0 here with the tick in
    // column 3 corresponds to --fix c=0.
    table->item(parameterRow(QStringLiteral("c")), 1)->setText(QStringLiteral("0"));
    table->item(parameterRow(QStringLiteral("c")), 3)->setCheckState(Qt::Checked);
    press("FitButton");
    waitForTheRun();
    EXPECT_EQ(report(),
              CliOutput({QStringLiteral("nlfit"), PuromycinFromCli, QStringLiteral("--y"),
                         QStringLiteral("2"), QStringLiteral("--x"), QStringLiteral("1"),
                         QStringLiteral("--formula"), QStringLiteral("vmax*x/(km+x) + c"),
                         QStringLiteral("--start"), QStringLiteral("vmax=250"), QStringLiteral("--fix"),
                         QStringLiteral("c=0"), QStringLiteral("--level"), QStringLiteral("99")}));
    EXPECT_TRUE(report().contains(QStringLiteral("（固定）")));
}

// Checks the ranking against the command line, then that the drawn model, the model list and the
// report move together when another ranked model is picked.
TEST_F(NonlinearWindowTest, ComparesEveryModelAsNlcompareRanksThem)
{
    open(Puromycin(), 2, 1);
    press("CompareButton");
    waitForTheRun();
    const QString ranking = CliOutput({QStringLiteral("nlcompare"), PuromycinFromCli, QStringLiteral("--y"),
                                       QStringLiteral("2"), QStringLiteral("--x"), QStringLiteral("1")});
    // The report is the ranking, one extra line end as a separator, and then the fit of the model
    // drawn.
    EXPECT_TRUE(report().startsWith(ranking + u'\n')) << report().toStdString();
    auto* ranked = control<QComboBox>("RankedModels");
    EXPECT_TRUE(ranked->isVisible());
    // Item 1 is chosen further down, so a ranking of one model would make the rest meaningless.
    ASSERT_GE(ranked->count(), 2);
    EXPECT_TRUE(ranked->itemText(0).startsWith(QStringLiteral("1. ")));
    // The model list follows the model drawn; 拟合 then reports what the comparison drew.
    auto* models = control<QComboBox>("ModelList");
    const QString first = report();
    // Reads the current index at each call, so the same lambda serves before and after the choice.
    // It returns the caption, the text shown to the user, whereas ModelItem searches by name.
    const auto listed = [&] {
        return ModelCatalogue()[static_cast<std::size_t>(models->currentIndex())].caption;
    };
    EXPECT_TRUE(ranked->itemText(0).contains(listed())) << listed().toStdString();
    EXPECT_TRUE(control<QLabel>("StatusLine")->text().startsWith(QStringLiteral("比较完毕")));
    // Another model of the ranking is drawn and reported without a new fit.
    choose("RankedModels", 1);
    // There is no wait between the choice and this line: the stored result has to be shown while
    // the signal is being handled.
    EXPECT_NE(report(), first);
    EXPECT_TRUE(report().startsWith(ranking + u'\n'));
    EXPECT_TRUE(ranked->itemText(1).contains(listed())) << listed().toStdString();
    // Cuts off the ranking and its separator. With a ranking of 300 characters, the fit's own
    // report starts at index 301. A single fit prints no ranking, so only this part can match it.
    const QString second = report().mid(ranking.size() + 1);
    press("FitButton");
    waitForTheRun();
    EXPECT_EQ(report(), second);
}

// The starts a formula gets, a parse error live in the status line, and the message a fit
// with an error gives.
TEST_F(NonlinearWindowTest, SaysWhereAFormulaIsWrong)
{
    open(Puromycin(), 2, 1);
    typeFormula(QStringLiteral("vmax*x/(km+x"));
    EXPECT_EQ(control<QTableWidget>("ParameterTable")->rowCount(), 0);
    // Positions count from 1: in vmax*x/(km+x the name takes characters 1 to 4, then come *, x and
    // /, and the open bracket is the 8th.
    EXPECT_EQ(control<QLabel>("StatusLine")->text(),
              QStringLiteral("公式第 8 个字符的左括号没有对应的右括号。"));
    press("FitButton");
    waitForTheRun();
    // The status line reports the error while typing, without a box; the first box comes from
    // pressing the button.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, QStringLiteral("公式第 8 个字符的左括号没有对应的右括号。"));

    typeFormula(QStringLiteral("vmax*x/(km+x)"));
    auto* table = control<QTableWidget>("ParameterTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1")); // a formula starts at 1
    EXPECT_EQ(control<QLabel>("StatusLine")->text(), QString());
    // The cell accepts any text; it is checked when the fit is requested. The run never starts, so
    // there is nothing to wait for, and the box is the second one because the recorded boxes
    // accumulate.
    table->item(0, 1)->setText(QStringLiteral("abc"));
    press("FitButton");
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_TRUE(prompts.boxes[1].message.text.contains(QStringLiteral("“abc”不是数")));
    EXPECT_FALSE(window->isRunning());
}

// A thousand points of a step on which the sigmoid's slope runs away: the fit would take
// seconds. A cancel returns within 0.2 s and keeps the best point found.
TEST_F(NonlinearWindowTest, ACancelReturnsAtOnce)
{
    const double y[] = {0.02, -0.01, 0.01, 0.0, -0.02, 1.01, 0.99, 1.0, 1.02, 0.98};
    std::vector<std::vector<double>> rows;
    // x runs through 0 to 9 a hundred times, with y near 0 up to x = 4 and near 1 from x = 5. Row
    // k = 15, for example, is {5, 1.01}. x is column 1 and y column 2, as open is told below.
    for (int k = 0; k < 1000; ++k)
        rows.push_back({static_cast<double>(k % 10), y[k % 10]});
    open(MakeDataMatrix(rows), 2, 1);
    typeFormula(QStringLiteral("a/(1+exp(-b*(x-c)))"));
    auto* table = control<QTableWidget>("ParameterTable");
    table->item(parameterRow(QStringLiteral("c")), 1)->setText(QStringLiteral("4"));
    press("FitButton");
    ASSERT_TRUE(window->isRunning());
    // Waits for the first progress message, so that the cancel meets a fit that is already
    // iterating and has a point to keep.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return control<QLabel>("StatusLine")->text().contains(QStringLiteral("次迭代，残差平方和")); },
        5000));
    EXPECT_FALSE(control<QPushButton>("FitButton")->isEnabled());
    // Started only after that wait, so it measures the cancel alone, up to the moment the window
    // reports that it has stopped.
    QElapsedTimer clock;
    clock.start();
    press("CancelButton");
    waitForTheRun();
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_TRUE(control<QLabel>("StatusLine")->text().startsWith(QStringLiteral("已取消")));
    EXPECT_TRUE(report().contains(QStringLiteral("计算被取消")));
    // A cancel is an outcome and not an error: it is told in the status line and the report,
    // without a message box.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(control<QPushButton>("FitButton")->isEnabled());
}

// Both forms offer a button with the same object name. The main window leaves the Y column open to
// choice, while a window opened from the graph has it locked.
TEST_F(NonlinearWindowTest, OpensFromTheMainWindowAndFromTheGraphWindow)
{
    RecordingPrompts mainPrompts;
    FormXgChuLi main(mainPrompts);
    main.show();
    auto* button = FindControl<QPushButton>(main, QStringLiteral("NonlinearFitButton"));
    EXPECT_FALSE(button->isEnabled()); // until a read
    Press(main, "dcButDuQv");
    ASSERT_TRUE(button->isEnabled());
    Press(main, "NonlinearFitButton");
    auto* opened = main.findChild<FormNonlinearFit*>(QStringLiteral("FormNonlinearFit"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(FindControl<QComboBox>(*opened, QStringLiteral("YColumn"))->currentData().toInt(), 1);
    EXPECT_EQ(opened->picture().points.size(), static_cast<std::size_t>(TheDataMatrix().RowCount));
    ExpectLaunchedOnce<FormNonlinearFit>(main, QStringLiteral("FormNonlinearFit"));

    SharedSettings settings;
    // The selection is written into settings before the graph window is built on them. It uses the
    // shared matrix, so the read in the main window has to come first.
    PrepareGraphSelection(settings, TheDataMatrix(), 1, 2);
    FormXgFenXi graph(mainPrompts, settings);
    graph.show();
    Press(graph, "NonlinearFitButton");
    auto* fromGraph = graph.findChild<FormNonlinearFit*>(QStringLiteral("FormNonlinearFit"));
    ASSERT_NE(fromGraph, nullptr);
    EXPECT_FALSE(FindControl<QComboBox>(*fromGraph, QStringLiteral("YColumn"))->isEnabled());
    ExpectLaunchedOnce<FormNonlinearFit>(graph, QStringLiteral("FormNonlinearFit"));
}

// The program's overlays on the fit: the confidence band from the statistics record and the
// residual panel, or a note why a band cannot be drawn (several X columns have no curve).
TEST_F(NonlinearWindowTest, DrawsTheBandAndTheResidualsOfTheFit)
{
    open(Puromycin(), 2, 1);
    // The overlays are ticked before any fit exists. They must then appear by themselves when the
    // run ends, since the boxes are not touched again.
    control<QCheckBox>("FigureConfidence")->setChecked(true);
    control<QCheckBox>("FigureResiduals")->setChecked(true);
    EXPECT_FALSE(control<QLabel>("FigureNote")->text().isEmpty()); // nothing fitted yet
    press("FitButton");
    waitForTheRun();
    auto* view = control<GraphView>("Picture");
    // Fatal checks, because the residuals and the band are dereferenced next.
    ASSERT_TRUE(view->figure().data.confidence);
    ASSERT_TRUE(view->figure().data.residuals);
    EXPECT_EQ(view->figure().data.residuals->values.size(), 12u);
    // The band of the fitted curve at a dose of 0.5 encloses the curve itself.
    const std::optional<BandValues> band = view->figure().data.confidence->at(0.5);
    ASSERT_TRUE(band);
    // Strict comparisons, so a band of zero width fails too.
    EXPECT_LT(band->lower, band->fit);
    EXPECT_GT(band->upper, band->fit);
    EXPECT_TRUE(control<QLabel>("FigureNote")->text().isEmpty());

    // This column is added to the one already ticked, and with two of them the formula addresses
    // x1 and x2 in place of x. Residuals are one value per point and still exist, but there is no
    // single x axis along which to draw a band.
    control<QListWidget>("XColumns")->item(3)->setCheckState(Qt::Checked); // x2 = σ
    typeFormula(QStringLiteral("vmax*x1/(km+x1) + c*x2"));
    press("FitButton");
    waitForTheRun();
    EXPECT_FALSE(view->figure().data.confidence);
    EXPECT_TRUE(view->figure().data.residuals);
    EXPECT_TRUE(control<QLabel>("FigureNote")->text().contains(QStringLiteral("画不出")))
        << control<QLabel>("FigureNote")->text().toStdString();
}

// What the window chose comes back when the main window opens it again on the same data.
TEST_F(NonlinearWindowTest, KeepsItsChoicesAcrossAnOpening)
{
    RecordingPrompts mainPrompts;
    FormXgChuLi main(mainPrompts);
    main.show();
    Press(main, "dcButDuQv");
    // findChild returns any matching child, so a window that is still alive from an earlier
    // opening could be mistaken for the new one.
    const auto openWindow = [&] {
        Press(main, "NonlinearFitButton");
        return main.findChild<FormNonlinearFit*>(QStringLiteral("FormNonlinearFit"));
    };
    FormNonlinearFit* first = openWindow();
    ASSERT_NE(first, nullptr);
    FindControl<QRadioButton>(*first, QStringLiteral("FormulaChoice"))->click();
    FindControl<QLineEdit>(*first, QStringLiteral("FormulaBox"))->setText(QStringLiteral("a + b*x^2"));
    auto* table = FindControl<QTableWidget>(*first, QStringLiteral("ParameterTable"));
    ASSERT_EQ(table->rowCount(), 2);
    table->item(1, 1)->setText(QStringLiteral("0.5")); // b typed
    table->item(0, 3)->setCheckState(Qt::Checked);     // a fixed
    FindControl<QComboBox>(*first, QStringLiteral("LevelList"))->setCurrentIndex(2);
    FindControl<QCheckBox>(*first, QStringLiteral("FigurePrediction"))->setChecked(true);
    // Copied before the close, since the first window is gone by the time of the comparison.
    const NonlinearWindowChoices chosen = first->choices();
    ASSERT_TRUE(chosen.figure.prediction);
    first->close();
    // Closing does not remove the child at once. The event loop has to run until the main window
    // no longer holds it, otherwise openWindow could find the old window again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.findChild<FormNonlinearFit*>() == nullptr; }, 5000));

    FormNonlinearFit* second = openWindow();
    ASSERT_NE(second, nullptr);
    // Compares the choices as a whole; the checks after it make sure that they also reached the
    // controls. Row 0 is a and row 1 is b, and b must come back with its typed start and its
    // automatic tick still cleared.
    EXPECT_EQ(second->choices(), chosen);
    EXPECT_TRUE(FindControl<QRadioButton>(*second, QStringLiteral("FormulaChoice"))->isChecked());
    auto* again = FindControl<QTableWidget>(*second, QStringLiteral("ParameterTable"));
    EXPECT_EQ(again->item(1, 1)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(again->item(1, 2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(again->item(0, 3)->checkState(), Qt::Checked);
    EXPECT_TRUE(FindControl<QCheckBox>(*second, QStringLiteral("FigurePrediction"))->isChecked());
    second->close();
}

} // namespace
} // namespace tabulix
