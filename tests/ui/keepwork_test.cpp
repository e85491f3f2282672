// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps the user's work: the question before it is lost, the project file
// through the real windows, and the project buttons beside the given controls.
#include "findcontrol.h"
#include "recordingprompts.h"
#include "support/filecontent.h"
#include "support/filesizelimit.h"

#include "analysis/windowchoices.h"
#include "project/projectfile.h"
#include "ui/combinedwindow.h"
#include "ui/errorreportwindow.h"
#include "ui/graphwindow.h"
#include "ui/mainwindow.h"
#include "ui/multivariatewindow.h"
#include "ui/statisticswindow.h"
#include "ui/widgets/gridmodel.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace tabulix {
namespace {

using testing::FileBytes;

using testing::RecordingPrompts;

// Works the main window as a user does, typing into the grid and clicking its buttons, and then
// checks the unsaved state, the questions asked and the bytes on disk. No dialog waits for a
// person: answers, choices and file names are queued in the recorded prompts before the action
// that needs them, and the messages shown are read back afterwards. The longest test also opens
// every analysis window, records its choices and figures as text and compares them before and
// after a round trip through a project file. Windows are replaced within some tests, so controls
// and the grid are looked up again at each use.
const QString UnsavedQuestion = QStringLiteral("数据已修改，是否保存？");
// The values are positions in the question's row of buttons, 保存, 不保存, 取消, so they have to change
// together with that order.
enum Answer { Save = 0, Discard = 1, Cancel = 2 };

// A failed write ends only this helper and the calling test runs on, with the path in its failure
// message.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(testing::WriteFileBytes(path, bytes)) << path.toStdString();
}

class KeepWorkTest : public ::testing::Test {
public: // the case tables' steps reach the fixture from outside its tests
    void SetUp() override { form = openMainWindow(prompts); }

    // Static and given its prompts, so that a test can open a second main window whose messages
    // are recorded apart from the fixture's.
    static std::unique_ptr<FormXgChuLi> openMainWindow(RecordingPrompts& prompts)
    {
        auto window = std::make_unique<FormXgChuLi>(prompts);
        window->show();
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The reference belongs to the current main window and is dead as soon as form is replaced.
    GridModel& grid() const { return *form->findChild<GridModel*>(); }
    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    void click(const char* name) const
    {
        QPushButton* button = control<QPushButton>(QString::fromLatin1(name));
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void type(int row, int column, const QString& text) const
    {
        // Tests count rows and columns from 1, as cell() does, while the write counts from 0:
        // type(2, 2, …) writes at (1, 1) and is read back with cell(2, 2). The entry goes in as a
        // user's edit that the undo stack can take back.
        grid().writeUserBlock(row - 1, column - 1, {{text}}, QStringLiteral("输入"));
    }
    // Counts only boxes with exactly the unsaved-work text, so overwrite questions and error
    // messages do not disturb the number.
    int questionsAsked() const
    {
        return static_cast<int>(
            std::count_if(prompts.boxes.begin(), prompts.boxes.end(),
                          [](const auto& box) { return box.message.text == UnsavedQuestion; }));
    }
    // Closes the main window with the answer queued; true when it closed.
    bool closeAnswering(Answer answer)
    {
        // Replaces whatever was queued, so a choice left over from a close that asked nothing
        // cannot answer a later question.
        prompts.choices = {answer};
        form->close();
        // close() hides the window when it is accepted; a refused close leaves it visible.
        return !form->isVisible();
    }

    RecordingPrompts prompts;
    // Declared after prompts and so destroyed before them, since it was built with them.
    std::unique_ptr<FormXgChuLi> form;
    QTemporaryDir dir;
};

TEST_F(KeepWorkTest, AsksBeforeClosingExactlyWhenTheGridHoldsUnsavedWork)
{
    struct Case {
        const char* name;
        // The steps receive the fixture as an argument, which lets the table hold plain functions
        // that run on whichever window is current.
        std::function<void(KeepWorkTest&)> steps;
        // Unsaved means different from what was last loaded, saved or supplied as the sample, not
        // merely touched: an undone edit or a clear that is restored does not ask.
        bool asks;
    };
    // clang-format off
    const Case cases[] = {
        {"the start-up sample",           [](KeepWorkTest&) {},                                                    false},
        {"after a read",                  [](KeepWorkTest& t) { t.click("dcButDuQv"); },                          false},
        {"after an edit",                 [](KeepWorkTest& t) { t.type(2, 2, QStringLiteral("9")); },             true},
        {"after an edit and a read",      [](KeepWorkTest& t) { t.type(2, 2, QStringLiteral("9")); t.click("dcButDuQv"); }, true},
        {"after undo back to the sample", [](KeepWorkTest& t) { t.type(2, 2, QStringLiteral("9")); t.grid().undoStack().undo(); }, false},
        {"after undo of a read's write-back", [](KeepWorkTest& t) { t.click("dcButDuQv"); t.grid().undoStack().undo(); }, false},
        {"after clear",                   [](KeepWorkTest& t) { t.click("dcButClear"); },                         true},
        {"after clear and restore",       [](KeepWorkTest& t) { t.click("dcButClear"); t.click("dcButHuiFu"); },  false},
        {"after a load",                  [](KeepWorkTest& t) {
                                              // A header and one data row with CRLF line ends,
                                              // enough for a load that leaves a new saved state
                                              // behind.
                                              WriteBytes(t.path(QStringLiteral("a.txt")), "*ID , A\r\nD1 , 1\r\n");
                                              t.prompts.openAnswer = t.path(QStringLiteral("a.txt"));
                                              t.click("dcButTiQu"); },                                              false},
        {"after a load and an edit",      [](KeepWorkTest& t) {
                                              WriteBytes(t.path(QStringLiteral("a.txt")), "*ID , A\r\nD1 , 1\r\n");
                                              t.prompts.openAnswer = t.path(QStringLiteral("a.txt"));
                                              t.click("dcButTiQu");
                                              // Row 3 is the first below the two loaded ones, so
                                              // an entry added outside the loaded data counts as
                                              // unsaved work too.
                                              t.type(3, 1, QStringLiteral("D2")); },                                true},
        {"after an edit and a save",      [](KeepWorkTest& t) {
                                              t.type(2, 2, QStringLiteral("9"));
                                              t.prompts.saveAnswer = t.path(QStringLiteral("s.txt"));
                                              t.click("dcButBaoCun"); },                                            false},
        {"after a save and an edit",      [](KeepWorkTest& t) {
                                              // The same steps as in the case before but in the
                                              // other order: the save no longer covers the edit
                                              // that follows it.
                                              t.prompts.saveAnswer = t.path(QStringLiteral("s.txt"));
                                              t.click("dcButBaoCun");
                                              t.type(2, 2, QStringLiteral("9")); },                                 true},
        {"after an edit and a cancelled save", [](KeepWorkTest& t) { t.type(2, 2, QStringLiteral("9")); t.click("dcButBaoCun"); }, true},
        {"after a project is saved",      [](KeepWorkTest& t) {
                                              // Saving a project counts as keeping the work, even
                                              // though no data file has been written.
                                              t.type(2, 2, QStringLiteral("9"));
                                              t.prompts.saveAnswer = t.path(QStringLiteral("p.tbx"));
                                              t.click("SaveProjectButton"); },                                      false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty record and a new window, so neither edits nor queued
        // answers pass from one to the next.
        prompts = {};
        form = openMainWindow(prompts);
        c.steps(*this);
        // Drops the messages that the steps themselves caused; only those of the close are to be
        // counted.
        prompts.boxes.clear();
        EXPECT_EQ(form->hasUnsavedWork(), c.asks);
        // With Cancel queued, a question shows as a window that stays open, and a close without a
        // question goes through.
        EXPECT_EQ(closeAnswering(Cancel), !c.asks);
        EXPECT_EQ(questionsAsked(), c.asks ? 1 : 0);
    }
}

TEST_F(KeepWorkTest, TheAnswersKeepTheWindowOpenCloseItOrSaveFirst)
{
    type(2, 2, QStringLiteral("9"));
    ASSERT_FALSE(closeAnswering(Cancel));
    // Used only before the next close, which may record another box and move the ones already
    // there.
    const auto& box = prompts.boxes.back();
    EXPECT_EQ(box.message.title, QStringLiteral("Tabulix"));
    EXPECT_EQ(box.buttons,
              QStringList({QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}));
    EXPECT_EQ(CellText(grid().cell(2, 2)), QStringLiteral("9"));

    // 保存 whose dialog is cancelled saves nothing, so the window stays.
    EXPECT_FALSE(closeAnswering(Save));
    // 保存 runs the data file's save, with its read; then the window goes.
    prompts.saveAnswer = path(QStringLiteral("kept.txt"));
    EXPECT_TRUE(closeAnswering(Save));
    // The saved file has to contain the edited value, not just exist.
    EXPECT_TRUE(FileBytes(path(QStringLiteral("kept.txt"))).contains("9"));

    // The first window is closed by now, so discarding is tried on a new one with an empty record.
    prompts = {};
    form = openMainWindow(prompts);
    type(2, 2, QStringLiteral("9"));
    EXPECT_TRUE(closeAnswering(Discard));
}

TEST_F(KeepWorkTest, ASaveThatIsRefusedKeepsTheWindowOpen)
{
    // A row of 25 numbers after its label: the read keeps 24 of them, so the save is refused.
    for (int column = 2; column <= 26; ++column)
        type(2, column, QString::number(column));
    // A file name is supplied, so the window stays open because the save was refused and not
    // because the dialog was cancelled.
    prompts.saveAnswer = path(QStringLiteral("never.txt"));
    EXPECT_FALSE(closeAnswering(Save));
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes.back().message.title, QStringLiteral("没有保存"));
    // The refusal comes before anything is written: no file may be left behind, not even an empty
    // one.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("never.txt"))));
    EXPECT_TRUE(form->hasUnsavedWork());
}

TEST_F(KeepWorkTest, LoadingOverUnsavedWorkAsksFirst)
{
    WriteBytes(path(QStringLiteral("a.txt")), "*ID , A\r\nD1 , 1\r\n");
    prompts.openAnswer = path(QStringLiteral("a.txt"));
    type(2, 2, QStringLiteral("9"));
    prompts.choices = {Cancel};
    click("dcButTiQu");
    EXPECT_EQ(questionsAsked(), 1);
    // The question comes before the file dialog, so the user does not choose a file only to be
    // stopped afterwards.
    EXPECT_TRUE(prompts.dialogs.empty()) << "取消 opens no dialog";
    EXPECT_EQ(CellText(grid().cell(2, 2)), QStringLiteral("9"));

    // The edit from above is still unsaved, so this load asks again and this time goes ahead.
    prompts.choices = {Discard};
    click("dcButTiQu");
    // The content of the file replaces the grid: D1 is the label in its second row.
    EXPECT_EQ(CellText(grid().cell(2, 1)), QStringLiteral("D1"));
    EXPECT_FALSE(form->hasUnsavedWork());

    // A dropped file and an opened project ask too.
    type(2, 2, QStringLiteral("8"));
    prompts.choices = {Cancel};
    form->openFile(path(QStringLiteral("a.txt")));
    // Queued again, because the dropped file has already used the previous choice.
    prompts.choices = {Cancel};
    click("OpenProjectButton");
    // The record is never cleared in this test, so the count covers the cancelled load, the
    // discarded one, the dropped file and the project.
    EXPECT_EQ(questionsAsked(), 4);
    EXPECT_EQ(CellText(grid().cell(2, 2)), QStringLiteral("8"));
}

TEST_F(KeepWorkTest, ASaveOverAFileChangedOnDiskSaysSoInTheQuestion)
{
    const QString file = path(QStringLiteral("data.txt"));
    prompts.saveAnswer = file;
    // The file does not exist yet, so the first save has nothing to ask.
    click("dcButBaoCun");
    ASSERT_TRUE(prompts.boxes.empty());
    click("dcButBaoCun"); // over its own file, unchanged: the given question, nothing more
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes.back().message.text, QStringLiteral("该文本文件已经存在！是否覆盖此文件？"));
    EXPECT_TRUE(prompts.boxes.back().message.detail.isEmpty());

    // Lets the clock move on, so that the file written next can have a later modification time
    // than the saved one.
    QThread::msleep(5);
    WriteBytes(file, "changed by another program");
    // The overwrite is declined, which lets the test check below that the other program's content
    // survives.
    prompts.answers = {false};
    click("dcButBaoCun");
    EXPECT_EQ(prompts.boxes.back().message.text, QStringLiteral("该文本文件已经存在！是否覆盖此文件？"));
    EXPECT_TRUE(prompts.boxes.back().message.detail.contains(QStringLiteral("已被其他程序修改")));
    EXPECT_EQ(FileBytes(file), QByteArray("changed by another program"));

    // The project save asks only then: over its own unchanged file it just saves.
    const QString project = path(QStringLiteral("work.tbx"));
    prompts.saveAnswer = project;
    // Earlier questions of the data file must not count in the checks on the project.
    prompts.boxes.clear();
    click("SaveProjectButton");
    // The second click saves over the project's own file, which is unchanged, and must not ask.
    click("SaveProjectButton");
    EXPECT_TRUE(prompts.boxes.empty());
    QThread::msleep(5);
    WriteBytes(project, "changed");
    prompts.answers = {false};
    click("SaveProjectButton");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes.back().message.text, QStringLiteral("该工程文件已经存在！是否覆盖此文件？"));
    EXPECT_TRUE(prompts.boxes.back().message.detail.contains(QStringLiteral("已被其他程序修改")));
    EXPECT_EQ(FileBytes(project), QByteArray("changed"));
}

TEST_F(KeepWorkTest, TheProjectButtonsMoveNoGivenControl)
{
    // Maps each visible named control to its place and size in window coordinates, so that
    // controls with different parents can be compared. The project buttons are left out, as they
    // are what changes.
    const auto positions = [&] {
        std::map<QString, QRect> where;
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (!name.isEmpty() && widget->isVisible() && !name.endsWith(QStringLiteral("ProjectButton")))
                where[name] = QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
        }
        return where;
    };
    auto* save = control<QPushButton>(QStringLiteral("SaveProjectButton"));
    auto* open = control<QPushButton>(QStringLiteral("OpenProjectButton"));
    EXPECT_EQ(save->text(), QStringLiteral("保存工程"));
    EXPECT_EQ(open->text(), QStringLiteral("打开工程"));
    const auto with = positions();
    // Hidden widgets take no room in a layout, so this gives the arrangement the window would have
    // without the two buttons.
    save->hide();
    open->hide();
    // Makes the layout run now; otherwise it would wait for the event loop and the old positions
    // would be read.
    form->centralWidget()->layout()->activate();
    const auto without = positions();
    // Guards against a comparison that passes because hardly any control was found.
    ASSERT_GT(with.size(), 40u);
    // A control that is visible only without the buttons makes at() throw, so it cannot go
    // unnoticed.
    for (const auto& [name, place] : without)
        EXPECT_EQ(with.at(name), place) << name.toStdString();
    save->show();
    open->show();
    form->centralWidget()->layout()->activate();
    // The buttons must not have got their room by lying outside the window.
    const QRect area = form->rect();
    EXPECT_TRUE(area.contains(QRect(save->mapTo(form.get(), QPoint()), save->size())));
    EXPECT_TRUE(area.contains(QRect(open->mapTo(form.get(), QPoint()), open->size())));
}

TEST_F(KeepWorkTest, ADamagedOrNewerProjectLeavesEverythingAsItWas)
{
    type(2, 2, QStringLiteral("9"));
    prompts.saveAnswer = path(QStringLiteral("s.txt"));
    // Saves the edit first. With unsaved work, opening a project would ask its own question, and
    // the count of exactly one box below would not hold.
    click("dcButBaoCun");
    const GridContent before = TakeGridContent(grid());
    // clang-format off
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", R"({"format":"tabulix-project","version":1,"grid":[["a",)"},
        {"garbage",   "\x01\x02garbage"},
        {"newer",     R"({"format":"tabulix-project","version":3,"grid":[]})"},
    };
    // clang-format on
    for (const auto& [name, bytes] : cases) {
        // The three files fail at different stages: JSON that breaks off, bytes that are no JSON,
        // and well-formed JSON with a version number that is too high.
        SCOPED_TRACE(name);
        WriteBytes(path(QStringLiteral("bad.tbx")), bytes);
        // Clears the message of the previous case, so that the single box is this one's.
        prompts.boxes.clear();
        prompts.openAnswer = path(QStringLiteral("bad.tbx"));
        click("OpenProjectButton");
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes.back().message.text,
                  QStringLiteral("没有打开工程文件，表格和设置保持不变。"));
        EXPECT_FALSE(prompts.boxes.back().message.detail.isEmpty());
        // The whole grid is compared, so a file that was applied in part before it failed would be
        // noticed.
        EXPECT_EQ(TakeGridContent(grid()), before);
        EXPECT_FALSE(form->hasUnsavedWork());
    }
}

// Everything each window shows of its choices and figures.
struct WindowFigures {
    // The choices in the form in which they are compared, one JSON object for each window.
    QJsonObject choices;
    // Texts as displayed, so the comparison also covers rounding and formatting.
    QStringList figures;
};

template <class Window> Window* OpenedWindow(const FormXgChuLi& main)
{
    Window* window = nullptr;
    // The condition assigns while it tests, so window keeps the last lookup. It is null, with a
    // failure recorded, when none has appeared after five seconds. The search goes by type, so an
    // earlier window of that type must be gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (window = main.findChild<Window*>()) != nullptr; }, 5000));
    return window;
}

template <class Window> void CloseWindow(const FormXgChuLi& main, Window* window)
{
    window->close();
    // Waits until the window is no longer a child of main; otherwise the next OpenedWindow could
    // find the old one. The caller's pointer must not be used after this.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.findChild<Window*>() == nullptr; }, 5000));
}

// Puts the name before each text, as in "TextBT=…", so that a mismatch shows which box it comes
// from. A name that matches neither kind of box fails the test, but the remaining ones are still
// read.
QStringList Texts(const QWidget& window, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        if (const auto* box = window.findChild<QLineEdit*>(name))
            texts << name + u'=' + box->text();
        else if (const auto* text = window.findChild<QPlainTextEdit*>(name))
            texts << name + u'=' + text->toPlainText();
        else
            ADD_FAILURE() << name.toStdString();
    }
    return texts;
}

// Both ends are included: ("TextCS", 0, 3) gives TextCS_0 to TextCS_3.
QStringList Indexed(const QString& name, int first, int last)
{
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << name + QStringLiteral("_%1").arg(k);
    return names;
}

// Opens each analysis window from main, lets change set its choices when given (as the user
// would, or through the window's own choices), and gives back what every window shows.
std::map<QString, WindowFigures> VisitWindows(FormXgChuLi& main, bool change)
{
    std::map<QString, WindowFigures> seen;
    const auto press = [&](const char* name) {
        QTest::mouseClick(main.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };

    press("dcBut002Yuan");
    auto* graph = OpenedWindow<FormXgFenXi>(main);
    // The graph window is changed through its controls, whereas the multivariate and combined
    // windows below take their choices through applyChoices().
    if (change) {
        graph->findChild<QComboBox*>(QStringLiteral("ComboFx"))->setCurrentIndex(5);
        graph->findChild<QComboBox*>(QStringLiteral("ComboYG"))->setCurrentIndex(3);
        graph->findChild<QCheckBox*>(QStringLiteral("CheckYo"))->setChecked(true);
        graph->findChild<QCheckBox*>(QStringLiteral("CheckLianXian"))->setChecked(true);
        graph->findChild<QLineEdit*>(QStringLiteral("TextBT"))->setText(QStringLiteral("我的图"));
        graph->findChild<QCheckBox*>(QStringLiteral("FigureConfidence"))->setChecked(true);
        graph->findChild<QComboBox*>(QStringLiteral("FigureLevel"))->setCurrentIndex(2);
        graph->findChild<QCheckBox*>(QStringLiteral("FigureResiduals"))->setChecked(true);
        // The figures follow the button, so the changed choices are drawn before they are read.
        QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("dcButFenXi")), Qt::LeftButton);
    }
    // Has to be read before the window is closed, as closing ends its life.
    seen["graph"] = {ChoicesObject(graph->choices()),
                     Texts(*graph, QStringList{QStringLiteral("TextShow"), QStringLiteral("TextBT")} +
                                       Indexed(QStringLiteral("TextCS"), 0, 3))};
    CloseWindow(main, graph);

    press("dcButDuoYuan");
    auto* multivariate = OpenedWindow<FormXgDuoYuan>(main);
    if (change) {
        MultivariateWindowChoices choices = multivariate->choices();
        // Column entries are counted from 1. All are emptied first, so the selection consists of
        // exactly the three set below, whatever the window had chosen.
        for (int column = 1; column <= MaxColumns; ++column)
            choices.columns.columns[static_cast<std::size_t>(column)] = {};
        choices.columns.columns[2] = {0, 0, true, true};
        choices.columns.columns[1] = {1, 0, true, false};
        choices.columns.columns[4] = {2, 0, true, false};
        choices.errorBaselineItem = 20;
        multivariate->applyChoices(choices);
    }
    // Pressed in both modes: a window that has been opened again shows the figures of its choices
    // only once the analysis has run.
    QTest::mouseClick(multivariate->findChild<QPushButton*>(QStringLiteral("dcButFenXi")), Qt::LeftButton);
    // The click only starts the calculation; the boxes are read after it has ended, with up to 20
    // seconds allowed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !multivariate->isRunning(); }, 20'000));
    seen["multivariate"] = {
        ChoicesObject(multivariate->choices()),
        Texts(*multivariate, QStringList{QStringLiteral("TextRR"), QStringLiteral("TextQQ")} +
                                 Indexed(QStringLiteral("TextCS"), 1, 9))};
    CloseWindow(main, multivariate);

    press("dcButHunYuan");
    auto* combined = OpenedWindow<FormXgHunYuan>(main);
    if (change) {
        CombinedWindowChoices choices = combined->choices();
        choices.choices.selectors[0] = {1, 3};
        choices.choices.selectors[3] = {2, 4};
        choices.choices.wTicked = false;
        choices.errorBaselineItem = 30;
        combined->applyChoices(choices);
    }
    // Runs in both modes as above, but nothing is waited for here before the boxes are read.
    QTest::mouseClick(combined->findChild<QPushButton*>(QStringLiteral("dcButFenXi")), Qt::LeftButton);
    seen["combined"] = {ChoicesObject(combined->choices()),
                        Texts(*combined, QStringList{QStringLiteral("TextC1"), QStringLiteral("TextC2"),
                                                     QStringLiteral("TextC3")} +
                                             Indexed(QStringLiteral("TextCS"), 0, 3))};
    CloseWindow(main, combined);

    press("dcButTongJi");
    auto* statistics = OpenedWindow<FormTongJi>(main);
    auto* decimals = statistics->findChild<QComboBox*>(QStringLiteral("ComboWei"));
    // A combo box without a selection has the index -1, so this waits until the window has set its
    // decimals.
    EXPECT_TRUE(QTest::qWaitFor([&] { return decimals->currentIndex() >= 0; }, 5000));
    // Always picks a different entry: 2 becomes 3, and everything else becomes 2.
    if (change)
        decimals->setCurrentIndex(decimals->currentIndex() == 2 ? 3 : 2);
    const GridModel& sheet = *statistics->findChild<GridModel*>();
    QStringList cells;
    // Reads the upper left 12 rows of 4 columns, 48 cells, as the figures of this window.
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 4; ++column)
            cells << CellText(sheet.cell(row, column));
    seen["statistics"] = {ChoicesObject(statistics->choices()), cells};
    CloseWindow(main, statistics);

    press("dcButWuCha");
    auto* report = OpenedWindow<FormWuCha>(main);
    auto* reportDecimals = report->findChild<QComboBox*>(QStringLiteral("ComboWei"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reportDecimals->currentIndex() >= 0; }, 5000));
    // Picks a different entry here too: 3 becomes 4, and everything else becomes 3.
    if (change)
        reportDecimals->setCurrentIndex(reportDecimals->currentIndex() == 3 ? 4 : 3);
    QStringList lines = Texts(*report, {QStringLiteral("TextB")});
    // Removes days written like 2024-03-05 or 2024年3月5日, since the comparison is about figures and
    // would otherwise depend on when each report was made.
    lines.replaceInStrings(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d|\\d{4}年\\d+月\\d+日")),
                           {});
    seen["errorReport"] = {ChoicesObject(report->choices()), lines};
    CloseWindow(main, report);
    return seen;
}

TEST_F(KeepWorkTest, AProjectSavedAndOpenedGivesEveryWindowTheSameChoicesAndFigures)
{
    // The main window's own choices and an edited cell belong to the project as well; they are set
    // before the analysis windows are visited.
    control<QComboBox>(QStringLiteral("ComboWCX"))->setCurrentIndex(25);
    control<QCheckBox>(QStringLiteral("CheckPId"))->setChecked(false);
    type(2, 3, QStringLiteral("44.5"));
    // Reads the grid after the edit, so the analysis windows calculate with 44.5 and not with the
    // sample's value.
    click("dcButDuQv");
    control<QComboBox>(QStringLiteral("ComboYZ"))->setCurrentIndex(1);
    control<QComboBox>(QStringLiteral("ComboXZ"))->setCurrentIndex(3);
    const std::map<QString, WindowFigures> made = VisitWindows(*form, true);
    // The choices came back when each window opened again in this run.
    const std::map<QString, WindowFigures> again = VisitWindows(*form, false);
    for (const auto& [name, figures] : made) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(again.at(name).choices, figures.choices);
        EXPECT_EQ(again.at(name).figures, figures.figures);
    }

    // Taken after the visits and just before the save, so it is the state the file has to give
    // back.
    const GridContent saved = TakeGridContent(grid());
    const QString project = path(QStringLiteral("work.tbx"));
    prompts.saveAnswer = project;
    click("SaveProjectButton");
    ASSERT_EQ(prompts.dialogs.back().title, QStringLiteral("保存工程"));
    ASSERT_EQ(prompts.dialogs.back().defaultSuffix, QStringLiteral(".tbx"));
    ASSERT_TRUE(LooksLikeProject(FileBytes(project)));
    // The first window is destroyed, so nothing it held can help the second one to pass.
    form.reset();

    RecordingPrompts other;
    auto opened = openMainWindow(other);
    // The data matrix is not owned by the window and outlives it. It is emptied so that the
    // figures can come only from the opened project.
    ResetDataMatrix(TheDataMatrix());
    other.openAnswer = project;
    QTest::mouseClick(opened->findChild<QPushButton*>(QStringLiteral("OpenProjectButton")), Qt::LeftButton);
    EXPECT_TRUE(other.boxes.empty());
    EXPECT_FALSE(opened->hasUnsavedWork());
    EXPECT_EQ(opened->findChild<QComboBox*>(QStringLiteral("ComboWCX"))->currentIndex(), 25);
    EXPECT_FALSE(opened->findChild<QCheckBox*>(QStringLiteral("CheckPId"))->isChecked());
    EXPECT_EQ(opened->findChild<QComboBox*>(QStringLiteral("ComboYZ"))->currentIndex(), 1);
    EXPECT_EQ(opened->findChild<QComboBox*>(QStringLiteral("ComboXZ"))->currentIndex(), 3);
    EXPECT_EQ(TakeGridContent(*opened->findChild<GridModel*>()), saved);
    // The windows are visited without a new read: opening the project has to be enough for them to
    // calculate.
    const std::map<QString, WindowFigures> reopened = VisitWindows(*opened, false);
    for (const auto& [name, figures] : made) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(reopened.at(name).choices, figures.choices);
        EXPECT_EQ(reopened.at(name).figures, figures.figures);
    }
    // The choices were not the defaults, or the round trip would prove nothing.
    RecordingPrompts fresh;
    // A window that has only read the sample supplies the choices for comparison, which every
    // window's changed choices have to differ from.
    auto plain = openMainWindow(fresh);
    QTest::mouseClick(plain->findChild<QPushButton*>(QStringLiteral("dcButDuQv")), Qt::LeftButton);
    const std::map<QString, WindowFigures> defaults = VisitWindows(*plain, false);
    for (const auto& [name, figures] : made)
        EXPECT_NE(defaults.at(name).choices, figures.choices) << name.toStdString();
}

TEST_F(KeepWorkTest, ADroppedProjectFileOpensWhateverItsName)
{
    type(2, 2, QStringLiteral("123"));
    // The name carries no project suffix, so only the content can tell openFile() that this is a
    // project.
    prompts.saveAnswer = path(QStringLiteral("named.txt.bak"));
    click("SaveProjectButton");
    // Changes the cell again, so that 123 can come back only from the file.
    type(2, 2, QStringLiteral("0"));
    // The change just made is unsaved, so opening the file asks and needs this choice to go ahead.
    prompts.choices = {Discard};
    form->openFile(path(QStringLiteral("named.txt.bak")));
    EXPECT_EQ(CellText(grid().cell(2, 2)), QStringLiteral("123"));
    EXPECT_FALSE(form->hasUnsavedWork());
}

} // namespace
} // namespace tabulix

namespace tabulix {
namespace {

TEST_F(KeepWorkTest, AProjectSaveOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    const QString project = path(QStringLiteral("work.tbx"));
    // An earlier file has to exist, so that the test can show it survives the failed save.
    WriteBytes(project, "old");
    type(2, 2, QStringLiteral("9"));
    prompts.saveAnswer = project;
    // Agrees to the overwrite, since the save must get as far as writing in order to fail there.
    prompts.answers = {true};
    {
        // A project does not fit into 64 bytes, so the write fails partway. The limit lasts only
        // for this block, and the checks after it run without it.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        click("SaveProjectButton");
    }
    ASSERT_EQ(prompts.boxes.size(), 2u); // the overwrite question, then the failure
    EXPECT_EQ(prompts.boxes.back().message.text, QStringLiteral("工程文件没有保存，原有文件保持不变。"));
    EXPECT_FALSE(prompts.boxes.back().message.detail.isEmpty());
    EXPECT_EQ(FileBytes(project), QByteArray("old"));
    // A failed save must not mark the work as kept, or closing would lose it without a question.
    EXPECT_TRUE(form->hasUnsavedWork());
    // Hidden files are listed as well: a temporary file left over from the failed write would show
    // up beside the old project.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("work.tbx")});
}

} // namespace
} // namespace tabulix
