// SPDX-License-Identifier: GPL-3.0-or-later
// Every window worked with the keyboard alone: its main actions by their keys from the moment
// it opens, the grids left with Ctrl+Tab, and Tab visiting the controls in a sensible order.

#include "everywindow.h"
#include "findcontrol.h"

#include "support/datafixture.h"

#include "analysis/equations.h"
#include "analysis/knowledgefigure.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/keyboard.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/datafile.h"
#include "workspace/datamatrix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using testing::ReadMainWindow;
using testing::ShowActive;

// A key as the user presses it: through the window system to the window, so that shortcuts
// act, and from there to whichever control has the focus. A button's shortcut clicks it as an
// animation does, a tenth of a second later.
void Press(QWidget& window, QKeySequence keys)
{
    // Only the first chord of the sequence is sent. A standard key such as QKeySequence::Open may
    // hold several bindings, and keys[0] is the platform's primary one.
    const QKeyCombination combination = keys[0];
    // windowHandle() is null until the native window exists, so a window has to be shown before
    // Press is called on it.
    QTest::keyClick(window.window()->windowHandle(), combination.key(), combination.keyboardModifiers());
    // Runs the event loop for longer than the tenth of a second an animated click takes, so the
    // button's handler has normally run by the time Press returns and callers can check its effect
    // at once.
    QTest::qWait(150);
}

// Looks through all descendants of main for an object of this type and name. A window that was
// closed but not deleted is still found there, so the visibility test makes it count as not open.
template <typename Window> Window* Opened(const QWidget& main, const char* name)
{
    auto* window = main.findChild<Window*>(QString::fromLatin1(name));
    return window && window->isVisible() ? window : nullptr;
}

// Whether the keys open the menu of button; the menu, which runs its own event loop, is
// closed by Esc as soon as it shows.
bool KeysOpenMenu(QWidget& window, QKeySequence keys, const char* button)
{
    // The menu is looked up as a child of the button, before any key is pressed. A button without
    // one gives false straight away.
    QMenu* menu = FindControl<QAbstractButton>(window, QString::fromLatin1(button))->findChild<QMenu*>();
    if (!menu)
        return false;
    // Remembers that the menu was seen. Once Esc has closed it, its visibility alone can't tell it
    // from a menu that never opened.
    bool shown = false;
    QTimer watch;
    // The timer also fires inside the menu's own event loop, which is the one place where code can
    // run while that loop blocks Press. With menu as context object, the connection ends if the
    // menu is deleted.
    QObject::connect(&watch, &QTimer::timeout, menu, [&] {
        if (menu->isVisible()) {
            shown = true;
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    // Has to start before Press: if the keys open the menu, Press may not return until the menu is
    // closed.
    watch.start(10);
    Press(window, keys);
    // True only if the menu was seen and has closed again. The timer is still alive during this
    // wait, so a menu that opens after Press has returned is caught as well.
    return QTest::qWaitFor([&] { return shown && !menu->isVisible(); }, 2000);
}

// Runs on one main window from start to end: first the focus and the grid, then each launch, then
// the file dialogs. The dialog count at the end therefore covers everything done before it too.
TEST(KeyboardReach, TheMainWindowStartsInTheGridAndReachesEveryLaunchByItsKeys)
{
    // Declared before main, so it is destroyed after the window that was given it.
    testing::RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    ASSERT_TRUE(ShowActive(main));
    auto* sheet = FindControl<SpreadsheetView>(main, QStringLiteral("SheetA"));
    EXPECT_EQ(QApplication::focusWidget(), sheet);
    EXPECT_EQ(sheet->currentIndex(), sheet->model()->index(0, 0));

    Press(main, Qt::Key_F5);
    EXPECT_EQ(FindControl<QLabel>(main, QStringLiteral("Label02"))->text(), QStringLiteral("10"));
    // Ctrl+Tab is expected to move from the grid to the control that follows SheetA in this
    // window's entry in TabOrderCases.
    Press(main, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("dcButTiQu"));

    // FormXgFenXi appears twice, under Ctrl+1 and Ctrl+7. That works because every round closes
    // its window before the next one begins.
    const struct {
        QKeySequence keys;
        const char* window;
    } launches[] = {
        {Qt::CTRL | Qt::Key_1, "FormXgFenXi"},
        {Qt::CTRL | Qt::Key_2, "FormWuCha"},
        {Qt::CTRL | Qt::Key_3, "FormTongJi"},
        {Qt::CTRL | Qt::Key_4, "FormXgHunYuan"},
        {Qt::CTRL | Qt::Key_5, "FormXgDuoYuan"},
        {Qt::CTRL | Qt::Key_6, "FormFangCheng"},
        {Qt::CTRL | Qt::Key_7, "FormXgFenXi"},
        {Qt::CTRL | Qt::Key_8, "FormHanShuJSQ"},
        {Qt::Key_F1, "FormZhiShi"},
        {Qt::CTRL | Qt::Key_9, "FormNonlinearFit"},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.window);
        // The tool window of the previous round was the active one, so main is activated again
        // before it gets the next keys.
        ASSERT_TRUE(ShowActive(main));
        Press(main, launch.keys);
        QWidget* window = nullptr;
        // The condition also stores the window it finds, so after the wait the pointer is ready
        // for the steps below.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (window = Opened<QWidget>(main, launch.window)) != nullptr; }, 5000));
        ASSERT_TRUE(ShowActive(*window));
        Press(*window, Qt::Key_Escape); // Esc closes every tool window
        // Waiting here keeps the rounds apart: a window still open under the same name would
        // satisfy the next search without having been launched by its keys.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Opened<QWidget>(main, launch.window) == nullptr; }, 5000));
    }

    ASSERT_TRUE(ShowActive(main));
    // The four dialogs are recorded in the order of these presses, and the checks by index below
    // depend on that order.
    Press(main, QKeySequence::Open);
    Press(main, QKeySequence::Save);
    Press(main, Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    Press(main, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    // An ASSERT, because at(0) to at(3) below need all four entries to exist.
    ASSERT_EQ(prompts.dialogs.size(), 4u);
    EXPECT_EQ(prompts.dialogs.at(0).title, LoadDialogTitle());
    EXPECT_EQ(prompts.dialogs.at(1).title, SaveDialogTitle());
    EXPECT_EQ(prompts.dialogs.at(2).title, FormXgChuLi::tr("打开工程"));
    EXPECT_EQ(prompts.dialogs.at(3).title, FormXgChuLi::tr("保存工程"));
}

TEST(KeyboardReach, TheNonlinearWindowFitsComparesExportsAndCancelsByItsKeys)
{
    ReadMainWindow scene;
    auto* window = new FormNonlinearFit(scene.prompts, std::make_shared<const DataMatrix>(TheDataMatrix()), 1,
                                        2, scene.main.get());
    ASSERT_TRUE(ShowActive(*window));
    auto* report = FindControl<QPlainTextEdit>(*window, QStringLiteral("Report"));
    Press(*window, Qt::Key_F5);
    // This condition also holds if no fit ever started, so the check for a non-empty report is
    // what shows that F5 did its work.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60'000));
    EXPECT_FALSE(report->toPlainText().isEmpty());
    EXPECT_TRUE(KeysOpenMenu(*window, Qt::CTRL | Qt::Key_E, "ReportExport"));
    EXPECT_TRUE(KeysOpenMenu(*window, Qt::CTRL | Qt::SHIFT | Qt::Key_E, "PictureExport"));

    Press(*window, Qt::CTRL | Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60'000));
    EXPECT_GT(FindControl<QComboBox>(*window, QStringLiteral("RankedModels"))->count(), 0);
    window->close();

    // A thousand points of a step on which a sigmoid's slope runs away: the fit would take
    // seconds, Esc ends it.
    const double y[] = {0.02, -0.01, 0.01, 0.0, -0.02, 1.01, 0.99, 1.0, 1.02, 0.98};
    // Row k is {k % 10, y[k % 10]}: k = 4 gives {4, -0.02} and k = 995 gives {5, 1.01}. Ten
    // distinct points are each repeated a hundred times, with the step between 4 and 5.
    std::vector<std::vector<double>> rows;
    for (int k = 0; k < 1000; ++k)
        rows.push_back({static_cast<double>(k % 10), y[k % 10]});
    auto* slow = new FormNonlinearFit(scene.prompts, std::shared_ptr<const DataMatrix>(MakeDataMatrix(rows)),
                                      2, 1, scene.main.get());
    ASSERT_TRUE(ShowActive(*slow));
    FindControl<QRadioButton>(*slow, QStringLiteral("FormulaChoice"))->click();
    FindControl<QLineEdit>(*slow, QStringLiteral("FormulaBox"))
        ->setText(QStringLiteral("a/(1+exp(-b*(x-c)))"));
    // The table is read after the formula has been entered, since its rows are searched for the
    // parameter c of that formula. Searching by name in column 0 keeps the test independent of the
    // row order. The 4 written to column 1 lies next to the step.
    auto* table = FindControl<QTableWidget>(*slow, QStringLiteral("ParameterTable"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == QStringLiteral("c"))
            table->item(row, 1)->setText(QStringLiteral("4"));
    Press(*slow, Qt::Key_F5);
    // Press has already waited 150 ms, so the fit must last longer than that for Esc to have
    // something to cancel. A shorter one would fail here.
    ASSERT_TRUE(slow->isRunning());
    Press(*slow, Qt::Key_Escape);
    // Five seconds instead of the minute allowed for a complete fit, so that the end is put down
    // to Esc.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !slow->isRunning(); }, 5000));
    EXPECT_TRUE(slow->isVisible()) << "Esc ends the fit, not the window";
    // With no fit running, the same key now closes the window.
    Press(*slow, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !slow->isVisible(); }, 5000));
}

TEST(KeyboardReach, TheGraphWindowRefitsRanksExportsAndClosesByItsKeys)
{
    ReadMainWindow scene;
    // The constructor below is given TheSettings() and no column numbers, so the selection has to
    // be prepared before the window is created.
    PrepareGraphSelection(TheSettings(), TheDataMatrix(), 1, 2);
    auto* window = new FormXgFenXi(scene.prompts, TheSettings(), scene.main.get());
    ASSERT_TRUE(ShowActive(*window));
    auto* figures = FindControl<QLineEdit>(*window, QStringLiteral("TextShow"));
    // Emptied first, so that text in the box afterwards can only come from the F5 press and not
    // from the opening of the window.
    figures->clear();
    Press(*window, Qt::Key_F5);
    EXPECT_FALSE(figures->text().isEmpty());

    Press(*window, Qt::CTRL | Qt::Key_R);
    EXPECT_TRUE(FindControl<QWidget>(*window, QStringLiteral("FrameRead"))->isVisible());
    EXPECT_FALSE(FindControl<QPlainTextEdit>(*window, QStringLiteral("TextRead"))->toPlainText().isEmpty());
    EXPECT_TRUE(KeysOpenMenu(*window, Qt::CTRL | Qt::SHIFT | Qt::Key_E, "dcButPrRead"));
    EXPECT_TRUE(KeysOpenMenu(*window, Qt::CTRL | Qt::Key_E, "dcButPrint"));

    Press(*window, QKeySequence::Close);
    // Searches by name from the main window instead of asking the window pointer, so the check
    // holds whether closing hides the window or deletes it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Opened<FormXgFenXi>(*scene.main, "FormXgFenXi") == nullptr; }, 5000));
}

TEST(KeyboardReach, TheMultivariateAndCombinedWindowsRunByF5)
{
    ReadMainWindow scene;
    // This run may outlast Press, so the test waits for isRunning() to turn false before reading
    // TextRR. The combined window further down is read directly after its key.
    auto* multivariate = new FormXgDuoYuan(scene.prompts, PrepareMultivariate(TheDataMatrix()), TheSettings(),
                                           scene.main.get());
    ASSERT_TRUE(ShowActive(*multivariate));
    // Nine X columns ask before the run; the recording prompts answer Yes.
    Press(*multivariate, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !multivariate->isRunning(); }, 60'000));
    EXPECT_FALSE(FindControl<QLineEdit>(*multivariate, QStringLiteral("TextRR"))->text().isEmpty());
    EXPECT_TRUE(KeysOpenMenu(*multivariate, Qt::CTRL | Qt::Key_E, "dcButPrint"));
    multivariate->close();

    auto* combined = new FormXgHunYuan(scene.prompts, TheDataMatrix(), TheSettings(), scene.main.get());
    ASSERT_TRUE(ShowActive(*combined));
    Press(*combined, Qt::Key_F5);
    EXPECT_FALSE(FindControl<QLineEdit>(*combined, QStringLiteral("TextC1"))->text().isEmpty());
}

TEST(KeyboardReach, TheEquationWindowSolvesByF5AndEscCancelsALongSolve)
{
    ReadMainWindow scene;
    auto* window = new FormFangCheng(scene.prompts, scene.main.get());
    ASSERT_TRUE(ShowActive(*window));
    auto* result = FindControl<QLabel>(*window, QStringLiteral("LabelJieGuo"));
    Press(*window, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60'000));
    // Shows that the label has left its placeholder, which gives the placeholder check after the
    // cancelled solve its meaning.
    const QString solved = result->text();
    EXPECT_NE(solved, EquationPlaceholderText());

    QFile dense(QStringLiteral(TABULIX_TEST_DATA "/equations/dense_24/equations.txt"));
    ASSERT_TRUE(dense.open(QIODevice::ReadOnly));
    auto* sheet = FindControl<SpreadsheetView>(*window, QStringLiteral("SpBiao"));
    // The paste key goes to whichever control has the focus, so the grid gets it first, with its
    // current cell in the second row and second column.
    sheet->setFocus();
    sheet->setCurrentIndex(sheet->model()->index(1, 1));
    QApplication::clipboard()->setText(QString::fromUtf8(dense.readAll()));
    Press(*window, QKeySequence::Paste);
    Press(*window, Qt::Key_F5);
    // The pasted system must keep the solver busy beyond the 150 ms of Press, otherwise Esc would
    // find no solve to end.
    ASSERT_TRUE(window->isRunning());
    Press(*window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 5000));
    // After a cancel the label shows the placeholder, neither the earlier solution nor a partial
    // one.
    EXPECT_EQ(result->text(), EquationPlaceholderText());
    EXPECT_TRUE(window->isVisible()) << "Esc ends the solve, not the window";
}

TEST(KeyboardReach, TheReportWindowsExportByCtrlEAndTheKnowledgeLinkOpensByEnter)
{
    ReadMainWindow scene;
    PrepareErrorSelection(TheSettings(), TheDataMatrix(), 1, 2);
    auto* report = new FormWuCha(scene.prompts, TheSettings(), scene.main.get());
    ASSERT_TRUE(ShowActive(*report));
    EXPECT_TRUE(KeysOpenMenu(*report, Qt::CTRL | Qt::Key_E, "dcButDaoChu"));
    report->close();

    auto* statistics = new FormTongJi(scene.prompts, TheDataMatrix(), scene.main.get());
    ASSERT_TRUE(ShowActive(*statistics));
    // The clipboard is shared by the whole process and may hold text from an earlier step. Emptied
    // here, a tab character found below must come from Ctrl+E, which in this window copies instead
    // of opening a menu.
    QApplication::clipboard()->clear();
    Press(*statistics, Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u'\t'));
    statistics->close();

    auto* knowledge = new FormZhiShi(scene.prompts, scene.main.get());
    ASSERT_TRUE(ShowActive(*knowledge));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("LabelA0"));
    Press(*knowledge, Qt::Key_Return);
    // The prompts object records the address. Comparing the whole list also fails if Enter opened
    // it twice.
    EXPECT_EQ(scene.prompts.openedDocuments, QStringList{KnowledgeSearchAddress()});
}

// A cancel by Esc must not wait for the pressed look that Qt gives a button's shortcut.
TEST(KeyboardReach, AButtonsKeysClickItAtOnce)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("取 消"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    GiveShortcut(*button, Qt::Key_Escape);
    ASSERT_TRUE(ShowActive(window));
    // Sent directly and not through Press, whose 150 ms wait would let a delayed click pass as an
    // immediate one.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    // Exactly one: the click has happened before the event loop gets any further time, and it
    // isn't doubled.
    EXPECT_EQ(clicks, 1);
}

TEST(KeyboardReach, EveryShortcutIsNamedInItsButtonsTooltipAndNoCaptionChanges)
{
    // Each window gets a fresh main window, so nothing done by one case carries over to the next.
    for (const testing::WindowCase& window : testing::EveryWindow()) {
        SCOPED_TRACE(window.name);
        ReadMainWindow scene;
        QWidget* opened = window.open(scene);
        for (const QAbstractButton* button : opened->findChildren<QAbstractButton*>()) {
            if (button->shortcut().isEmpty())
                continue;
            // NativeText is the platform's own spelling of the keys, so the tooltip has to use
            // that form too.
            EXPECT_TRUE(button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)))
                << button->objectName().toStdString();
            // In Qt an ampersand in a caption marks a mnemonic and sets the button's shortcut from
            // it, so such a button isn't skipped above and is caught here.
            EXPECT_FALSE(button->text().contains(u'&')) << button->objectName().toStdString();
        }
    }
}

// The order in which Tab visits the enabled controls of a window from its first one; every
// control the window takes Tab focus on is visited once.
QStringList TabOrder(QWidget& window)
{
    // The focus chain is a ring through all the window's widgets, so the walk starts after the
    // window and stops when it comes back to it.
    QStringList visited;
    QWidget* first = nullptr;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        // The chain also holds widgets that Tab passes over. This keeps those that accept Tab, are
        // enabled, aren't hidden within the window, and don't belong to a separate window parented
        // to it.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled() &&
            widget->window() == &window) {
            if (!first)
                first = widget;
            visited.append(widget->objectName());
        }
    }
    return visited;
}

// names, in this order, with anything between them.
::testing::AssertionResult VisitsInOrder(const QStringList& visited, const QStringList& names)
{
    // Position from which the next name is searched. With visited A B C D, the names A, C pass: A
    // is found at 0, then C at 2 from position 1. The names D, B fail, as nothing is left after D.
    qsizetype at = 0;
    for (const QString& name : names) {
        const qsizetype found = visited.indexOf(name, at);
        // The message gives the name expected just before the missing one. For the first name the
        // index is -1, for which value() returns an empty string.
        if (found < 0)
            return ::testing::AssertionFailure() << name.toStdString() << " not visited after "
                                                 << names.value(names.indexOf(name) - 1).toStdString()
                                                 << " in: " << visited.join(u' ').toStdString();
        // Moves past the match, so a name listed twice would have to be visited twice.
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

QStringList Numbered(const char* name, int first, int last)
{
    // Both ends are included: Numbered("dcButHls", 0, 7) gives the eight names dcButHls_0 to
    // dcButHls_7. If first is greater than last, the list is empty.
    QStringList names;
    for (int k = first; k <= last; ++k)
        names.append(QString::fromLatin1(name) + u'_' + QString::number(k));
    return names;
}

QStringList ColumnFrames(int columns)
{
    // Goes column by column: all six controls of column 1, from CheckCS_1 to TextCS_1, come before
    // CheckCS_2. Nine columns give 54 names.
    QStringList names;
    for (int k = 1; k <= columns; ++k)
        for (const char* control : {"CheckCS", "CheckYX", "ComboFx", "ComboCS", "TextName", "TextCS"})
            names.append(QString::fromLatin1(control) + u'_' + QString::number(k));
    return names;
}

// One window and the controls expected in it. The order may leave controls out, because
// VisitsInOrder allows others in between.
struct TabOrderCase {
    std::string window; // a name of EveryWindow()
    QStringList order;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TabOrderCase. Failures then show the window's name instead of the raw bytes of the struct.
void PrintTo(const TabOrderCase& tabOrder, std::ostream* out)
{
    *out << tabOrder.window;
}

class TabOrderTest : public ::testing::TestWithParam<TabOrderCase> {};

TEST_P(TabOrderTest, TabVisitsTheControlsAsTheyAreRead)
{
    ReadMainWindow scene;
    QWidget* window = nullptr;
    for (const testing::WindowCase& candidate : testing::EveryWindow())
        if (candidate.name == GetParam().window)
            window = candidate.open(scene);
    // A name that matches no entry of EveryWindow() leaves the pointer null and fails here, so a
    // misspelt case can't pass unnoticed.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowActive(*window));
    const QStringList visited = TabOrder(*window);
    // Compares the list with the set of its names. Two controls with the same object name, or two
    // without one, therefore fail as well.
    EXPECT_EQ(visited.size(), QSet<QString>(visited.begin(), visited.end()).size()) << "each control once";
    EXPECT_TRUE(VisitsInOrder(visited, GetParam().order));
}

// FormXgFenXi and FormXgFenXi_viewer are separate cases, each with its own expected order. A
// control added to a window needs no entry here unless its place matters, but renaming or removing
// a listed one breaks its case.
const TabOrderCase TabOrderCases[] = {
    {"FormXgChuLi",
     QStringList{"SheetA", "dcButTiQu", "dcButBaoCun", "dcButHuiFu", "dcButClear", "dcButDuQv", "ComboYZ",
                 "ComboXZ", "dcBut002Yuan", "dcButWuCha"} +
         Numbered("dcButHls", 0, 7) +
         QStringList{"dcButTongJi", "dcButHunYuan", "dcButDuoYuan", "dcButFangCheng", "dcButHanShu",
                     "dcButJiSuan", "ComboWCX", "dcButZhiShi", "CheckIdF", "CheckPId"}},
    {"FormXgFenXi", {"LabelName", "TextBT",        "TextShow",      "TextSuBT", "TextHengBT", "CheckShunXu",
                     "ComboBS",   "CheckZhouMing", "CheckLianXian", "ComboYG",  "CheckYo",    "TextY9",
                     "TextYo",    "ComboXG",       "CheckXo",       "TextX9",   "TextXo",     "CheckHanShu",
                     "ComboFx",   "CheckCs",       "ComboDieJia",   "TextCS_0", "TextCS_1",   "dcButFenXi",
                     "dcButRead", "dcButPrint",    "dcButExit"}},
    {"FormXgFenXi_viewer",
     {"TextBT", "ComboYG", "CommY9Xiao", "TextY9", "CommY9Da", "CommYoXiao", "TextYo", "CommYoDa", "ComboFx",
      "ComboDieJia", "CommMin_0", "TextCS_0", "CommMax_0", "dcButFenXi", "dcButExit"}},
    {"FormXgDuoYuan", ColumnFrames(9) + QStringList{"TextRR", "TextQQ", "LabelXgShow", "ComboWCX",
                                                    "dcButMoRen", "dcButFenXi"}},
    {"FormXgHunYuan",
     {"TextA0",    "ComboFx_0", "ComboXZ_0",    "TextB0",    "ComboFx_1", "ComboXZ_1", "ComboFuHao_0",
      "ComboFx_2", "ComboXZ_2", "ComboFuHao_1", "ComboFx_3", "ComboXZ_3", "TextB1",    "CheckCs_2",
      "ComboFx_4", "TextB2",    "CheckCs_3",    "ComboFx_7", "TextB3",    "TextCS_0",  "TextCS_3",
      "TextC1",    "TextC2",    "TextC3",       "ComboWCX",  "dcButFenXi"}},
    {"FormFangCheng", {"ComboFcz", "SpBiao", "dcButJiSuan"}},
    {"FormTongJi", {"SheetB", "ComboWei", "dcButZhiShi", "dcButFuZhi"}},
    {"FormWuCha", {"TextB", "ComboWei", "dcButZhiShi", "dcButDaoChu"}},
    {"FormHanShuJSQ",
     {"Text1", "Text2", "Command5", "Command6", "Command7", "Command8", "Command1", "Command2", "Command3",
      "Command4", "Command16", "Command15", "Command14", "Command13", "Command11", "Command12", "Command9",
      "Command10"}},
    {"FormTest", {"Text1", "Text2", "Text3", "Command1", "Command2", "Command3", "Command4"}},
    {"FormZhiShi", {"LabelA0"}},
    {"FormNonlinearFit",
     {"YColumn", "XColumns", "ModelChoice", "ModelList", "FormulaChoice", "ParameterTable", "WeightList",
      "LevelList", "FitButton", "CompareButton", "PictureExport"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, TabOrderTest, ::testing::ValuesIn(TabOrderCases),
                         [](const ::testing::TestParamInfo<TabOrderCase>& info) {
                             // The window name becomes part of the test name, so it must be unique
                             // in the table and consist of letters, digits and underscores, as
                             // GoogleTest requires.
                             return info.param.window;
                         });

} // namespace
} // namespace tabulix
