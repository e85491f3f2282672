// SPDX-License-Identifier: GPL-3.0-or-later
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"
#include "support/datafixture.h"
#include "support/nistdata.h"
#include "tooltip.h"
#include "workspace/startupsample.h"

#include "analysis/multivariate.h"
#include "ui/mainwindow.h"
#include "ui/multivariatewindow.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace tabulix {
namespace {

using testing::StartupSampleData;

using testing::RecordingPrompts;

// A clock that moves on by one whole second at each reading.
DayClock SteppingClock()
{
    // The count lives behind a shared_ptr so that copies of the returned clock go on from the same
    // reading; a count held by value would start again in each copy. Time is in days, hence 86400
    // to the day: the first reading is 45000.0, the second 45000.0 + 1/86400, one second later.
    auto readings = std::make_shared<int>(0);
    return [readings] { return 45000.0 + (*readings)++ / 86400.0; };
}

// The computing time a run shows with SteppingClock: its start and its end are one reading
// apart.
QString OneSecondText()
{
    // Only the distance between the two readings matters, so the text also fits a later run of the
    // same window, which might read its start as second 2 and its end as second 3.
    return MultivariateElapsedText(45000.0, 45000.0 + 1 / 86400.0);
}

// Y is a noisy linear mix of every other column, so that a run goes through every stage. The
// last column is the one before it plus a little noise: the solve still succeeds, but loses
// enough digits for the accuracy strip to speak.
std::unique_ptr<DataMatrix> NoisyLinearData(int rows, int columns)
{
    // The fixed seed gives a build the same data each time, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(0.5, 100.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<std::vector<double>> values;
    for (int i = 0; i < rows; ++i) {
        // Column 0 is left free for Y and filled last, when the other columns are known. The
        // function needs at least three columns: with fewer there is no X column before the last
        // one to copy.
        std::vector<double> row(static_cast<std::size_t>(columns));
        for (std::size_t j = 1; j < row.size(); ++j)
            row[j] = value(random);
        // Replaces the value just drawn for the last column. With 24 columns, row[23] becomes
        // row[22] plus noise of about 0.01, against values that run up to 100. This has to come
        // before the sum for Y, which must use the final value.
        row.back() = row[row.size() - 2] + 1e-2 * noise(random);
        double y = 3.0;
        // The weights differ from column to column: row[1] counts twice, row[2] three times,
        // row[23] 24 times, on top of the constant 3.
        for (std::size_t j = 1; j < row.size(); ++j)
            y += static_cast<double>(j + 1) * row[j];
        row[0] = y + noise(random);
        values.push_back(row);
    }
    return MakeDataMatrix(values);
}

// The user picks an item with the keyboard, which is how a list reports a choice.
void Choose(QComboBox* list, int index)
{
    // An ASSERT leaves only this function; the calling test goes on after it.
    ASSERT_NE(list, nullptr);
    // The list is first put on a neighbour of the wanted item, so that one key press always
    // changes it: for index 4 it is set to 3 and Down follows, for index 0 it is set to 1 and Up
    // follows. Setting the index from code does not emit activated(), the key press does. For
    // index 0 the list needs at least two items.
    list->setCurrentIndex(index > 0 ? index - 1 : 1);
    QTest::keyClick(list, index > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// The progress text after the given number of steps, grown from an empty text by the same function
// for each step. Zero steps give an empty text.
QString Trail(int steps)
{
    QString trail;
    for (int step = 0; step < steps; ++step)
        trail = NextProgressTrail(trail);
    return trail;
}

// QPlainTextEdit::toPlainText() separates lines with a bare \n, so a report with \r\n can be
// compared with it only after this. The text is taken by value; the caller's report keeps its line
// ends.
QString WithLfLineEnds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text a label had each time it was painted.
class PaintedTexts : public QObject {
public:
    // Create it before the action to be watched: paints that came earlier are not recorded. The
    // label is neither owned nor changed.
    explicit PaintedTexts(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    const QStringList& texts() const { return m_texts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the event before the label does, so this is the text about to be drawn.
        // If the text changes twice between two paints, only the second one is recorded, which is
        // how a step that never reached the screen shows up as missing.
        if (watched == m_label && event->type() == QEvent::Paint)
            m_texts << m_label->text();
        // False passes the event on; true would swallow the paint and leave the label undrawn.
        return false;
    }

private:
    QLabel* m_label;
    QStringList m_texts;
};

// How the event loop fared while it turned: the longest time between two ticks of a 1 ms
// timer, and whether the condition came true in time.
struct LoopWatch {
    // Stays false when the time ran out first.
    bool done = false;
    qint64 longestGapMs = 0;
};

// Runs a local event loop and looks at the condition at each tick, after onTick. The time limit is
// looked at in the same place, so a blocked loop returns only once it can tick again, perhaps well
// after timeoutMs.
LoopWatch TurnEventLoopUntil(const std::function<bool()>& done, int timeoutMs,
                             const std::function<void()>& onTick = {})
{
    LoopWatch watch;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    // The lambda refers to the locals of this function, which is sound because exec() returns
    // before they go out of scope.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        // The first gap counts from the start of the clock. Ticks at 5, 6 and 40 ms give gaps of
        // 5, 1 and 34, so 34 is kept.
        watch.longestGapMs = std::max(watch.longestGapMs, now - last);
        last = now;
        if (onTick)
            onTick();
        watch.done = done();
        if (watch.done || now > timeoutMs)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return watch;
}

// The day the window's reports are dated with, which the window is handed.
const QDate ReportDay(2024, 3, 5);

// Opens the window without the main window and compares what it shows with the same calculation
// made by direct calls on the same workspace. Tests that need other data call open() again;
// helpers look controls up by name each time, so they follow the window that is open now.
class MultivariateWindowTest : public ::testing::Test {
protected:
    // Each test begins with the start-up sample, 10 rows and 9 columns.
    void SetUp() override { open(*StartupSampleData()); }

    // Replaces the window, so control pointers fetched earlier are dangling afterwards and have to
    // be looked up again. The settings are kept, the clock starts from its first reading.
    void open(const DataMatrix& data)
    {
        // The old window goes first, so that the workspace it was built on is not overwritten
        // while it still exists.
        form.reset();
        workspace = PrepareMultivariate(data);
        form = std::make_unique<FormXgDuoYuan>(prompts, workspace, settings, nullptr, SteppingClock(),
                                               [] { return ReportDay; });
        form->show();
    }

    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    // Numbered controls are named with an underscore and an index from 1: "CheckCS" and 3 look up
    // "CheckCS_3".
    template <class Control> Control* control(const char* name, int index) const
    {
        return control<Control>(QString::fromLatin1(name) + u'_' + QString::number(index));
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return control<QLabel>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(QString::fromLatin1(name)); }
    QGroupBox* frameRead() const { return control<QGroupBox>(QStringLiteral("FrameRead")); }
    QString textRead() const { return control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText(); }

    // The click goes through Qt's event delivery instead of calling a slot, so a disabled control
    // ignores it as it would for a user.
    void click(QWidget* target) const { QTest::mouseClick(target, Qt::LeftButton); }
    void click(const char* name) const { click(button(name)); }
    void clickCheck(const char* name, int column) const { click(control<QCheckBox>(name, column)); }

    // Starts a run and turns the event loop until it has ended, at most 60 seconds. True means
    // only that nothing is running any more: a run that failed or was declined at the question
    // also gives true, so callers check the outcome themselves.
    bool runs()
    {
        click("dcButFenXi");
        return QTest::qWaitFor([&] { return !form->isRunning(); }, 60'000);
    }

    // The choices as the check boxes and lists show them.
    MultivariateChoices shownChoices() const
    {
        // Read from the controls and not from the window's own state, so a control that was not
        // updated makes the comparison fail. The four values go in the order kind, option, used,
        // isY, and the hidden columns are read too.
        MultivariateChoices choices;
        for (int j = 1; j <= MaxColumns; ++j)
            At(choices.columns, j) = {control<QComboBox>("ComboFx", j)->currentIndex(),
                                      control<QComboBox>("ComboCS", j)->currentIndex(),
                                      control<QCheckBox>("CheckCS", j)->isChecked(),
                                      control<QCheckBox>("CheckYX", j)->isChecked()};
        return choices;
    }

    // Compares the controls of all MaxColumns columns with the expected choices, then the captions
    // of the check boxes and the number of terms, which have to follow the ticks.
    void expectChoices(const MultivariateChoices& expected) const
    {
        const MultivariateChoices shown = shownChoices();
        for (int j = 1; j <= MaxColumns; ++j) {
            SCOPED_TRACE(j);
            const MultivariateColumn& e = At(expected.columns, j);
            const MultivariateColumn& s = At(shown.columns, j);
            EXPECT_EQ(s.kind, e.kind);
            EXPECT_EQ(s.option, e.option);
            EXPECT_EQ(s.used, e.used);
            EXPECT_EQ(s.isY, e.isY);
            EXPECT_EQ(control<QCheckBox>("CheckCS", j)->text(),
                      e.used ? QStringLiteral("选用") : QStringLiteral("----"));
            EXPECT_EQ(control<QCheckBox>("CheckYX", j)->text(),
                      e.isY ? QStringLiteral(" Y = ") : QStringLiteral("---"));
        }
        // Only the loaded columns count here, though the loop above also covers the hidden ones.
        // With nine columns in use and one of them Y the label shows 8; with no Y it shows 9.
        EXPECT_EQ(label("Label04")->text(),
                  QString::number(CountMultivariateTerms(expected, workspace.columns)));
    }

    // Every control a run writes, for comparing the window before and after one.
    QStringList resultTexts() const
    {
        // Flags are put in as "0" or "1", so one comparison of two lists covers everything. The
        // progress line and the elapsed time are among them: a cancelled run has to bring those
        // back as well.
        QStringList texts;
        for (int j = 1; j <= MaxColumns; ++j)
            texts << control<QLineEdit>("TextCS", j)->text();
        texts << box("TextRR")->text() << box("TextQQ")->text() << label("LabelXgShow")->text()
              << label("LabelRead")->text() << textRead() << label("LabelMiao")->text()
              << QString::number(frameRead()->isVisible())
              << QString::number(button("dcButPrint")->isEnabled())
              << QString::number(control<QWidget>(QStringLiteral("FrameJingDu"))->isVisible())
              << label("LabelJingDu")->text();
        return texts;
    }

    void expectBlankResult() const
    {
        // The report frame is left out on purpose, because it differs between cases: a failed run
        // opens it, a declined one does not.
        EXPECT_TRUE(box("TextRR")->text().isEmpty());
        EXPECT_TRUE(box("TextQQ")->text().isEmpty());
        EXPECT_EQ(label("LabelXgShow")->text(), MultivariateResultBlankText());
        for (int j = 1; j <= workspace.columns; ++j)
            EXPECT_TRUE(control<QLineEdit>("TextCS", j)->text().isEmpty()) << j;
    }

    // The run of the same choices without a window: what tabulix-cli multi prints.
    MultivariateRun expectedRun(const MultivariateChoices& choices, int* steps = nullptr) const
    {
        // The hook adds to *steps without clearing it, so the caller starts it at 0. The error
        // baseline is read from the settings at the time of the call; a test that picks another
        // baseline has to do so before asking for the expected run.
        MultivariateHooks hooks;
        if (steps != nullptr)
            hooks.step = [steps] { ++*steps; };
        return RunMultivariate(workspace, choices, BaselineOf(settings), ReportDay, hooks);
    }

    // The window is declared last and therefore destroyed first, while the prompts, settings and
    // workspace it was built with still exist.
    RecordingPrompts prompts;
    SharedSettings settings;
    MultivariateWorkspace workspace;
    std::unique_ptr<FormXgDuoYuan> form;
};

TEST_F(MultivariateWindowTest, LoadsWithTheDefaultsAndTheDesignTexts)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("FormXgDuoYuan"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form->isModal());
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // One row per control: its text and its tooltip. A null tooltip means that the tooltip is not
    // compared, not that it has to be empty.
    const struct {
        const char* name;
        const char16_t* text;
        const char16_t* tooltip;
    } controls[] = {
        {"LabelName", u"对选定数据进行多元相关分析", nullptr},
        {"LabelRead",
         u"操作步骤：先选择哪列数据作为 Y "
         u"值（等号左侧的数据列），再分别设置各列的函数类型等，最后点击按钮计算综合相关系数及标准偏差。",
         nullptr},
        {"dcButFenXi", u"执行相关性分析", u"进行相关性分析"},
        {"dcButMoRen", u"恢复默认参数", u"全部恢复默认参数值，都采用线性相关分析"},
        {"LabWuCha", u"误差线", u"误差分析及回归分析的误差基线"},
        {"LabelRR", u"R=", u"总体的相关系数"},
        {"TextRR", u"", u"总体的相关系数"},
        {"LabelQQ", u"S=", u"总体的估计标准误差"},
        {"TextQQ", u"", u"总体的估计标准误差"},
        {"LabelXgShow", u"相关性分析的成果", u"相关系数的说明"},
        {"Label02", u"10", u"原始数据的行数"},
        {"Label04", u"8", u"你已经选中的列数"},
        {"LabelMiao", u"00000", nullptr},
        {"dcButYinCang", u"关闭--相关分析报告", nullptr},
        {"dcButPrint", u"打印--相关分析报告", nullptr},
        {"dcButCancel", u"取消", nullptr},
        {"CheckCS_1", u"选用", u"是否使用该项，参与相关性分析"},
        {"CheckYX_1", u" Y = ", u"是否选中该项，作为 Y 值（等号左侧项）"},
        {"CheckYX_2", u"---", u"是否选中该项，作为 Y 值（等号左侧项）"},
        {"TextName_1", u"第一列", u"数据项的显示信息"},
        {"TextName_9", u"第九列", u"数据项的显示信息"},
        {"TextName_10", u"", u"数据项的显示信息"},
        {"LabelCs_24", u"对应系数", u"下部为：对应系数的值"},
        {"TextCS_1", u"", u"对应系数的值"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control<QWidget>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        // QWidget itself has no text(), so the Qt property is read by name; that lets labels,
        // buttons, check boxes and edits share one table.
        EXPECT_EQ(widget->property("text").toString(), QString::fromUtf16(c.text));
        if (c.tooltip != nullptr) {
            EXPECT_EQ(widget->toolTip(), testing::DesignTooltip(*widget, QString::fromUtf16(c.tooltip)));
        }
    }
    EXPECT_EQ(control<QComboBox>("ComboFx", 7)->toolTip(), QStringLiteral("选择该项对应的[函数类型]"));
    EXPECT_EQ(control<QComboBox>("ComboCS", 7)->toolTip(), QStringLiteral("选择该项对应的[功能参数]"));

    for (int j = 1; j <= MaxColumns; ++j) {
        SCOPED_TRACE(j);
        auto* frame = control<QGroupBox>("FrameXg", j);
        // The number is padded to two digits: column 1 is titled "X 01", column 24 "X 24".
        EXPECT_EQ(frame->title(), QStringLiteral("X %1").arg(j, 2, 10, QLatin1Char('0')));
        // The start-up sample has nine columns, so the frames from the tenth on exist but stay
        // hidden.
        EXPECT_EQ(frame->isVisible(), j <= 9);
        EXPECT_EQ(control<QComboBox>("ComboFx", j)->count(), TermKindCount);
        EXPECT_EQ(control<QComboBox>("ComboFx", j)->itemText(16), QStringLiteral("自然对数"));
        EXPECT_EQ(control<QComboBox>("ComboCS", j)->itemText(0), QString(4, QChar(0x3000)));
        EXPECT_EQ(control<QComboBox>("ComboCS", j)->count(), ParameterOptionCount);
        EXPECT_TRUE(control<QLineEdit>("TextCS", j)->isReadOnly());
    }
    expectChoices(DefaultMultivariateChoices());

    auto* baseline = control<QComboBox>(QStringLiteral("ComboWCX"));
    EXPECT_EQ(baseline->count(), ErrorBaselineItems().size());
    // No baseline is selected in the list until the user picks one.
    EXPECT_EQ(baseline->currentIndex(), -1);
    auto* decimals = control<QComboBox>(QStringLiteral("ComboWei"));
    EXPECT_FALSE(decimals->isEnabled());
    EXPECT_EQ(decimals->currentText(), QStringLiteral("原始位数"));
    EXPECT_EQ(decimals->count(), 7);
    EXPECT_FALSE(frameRead()->isVisible());
    EXPECT_EQ(frameRead()->title(), QStringLiteral(" 分析成果 "));
    EXPECT_FALSE(button("dcButCancel")->isVisible());
    EXPECT_FALSE(button("dcButPrint")->isEnabled());
}

// The same changes are made to the window by clicks and to a plain set of choices by the functions
// that define the rules; the two have to agree after each step. The count of terms goes 8, 7, 7,
// 8, 9.
TEST_F(MultivariateWindowTest, MarkingYAndTickingColumnsCountTheTerms)
{
    MultivariateChoices expected = DefaultMultivariateChoices();

    clickCheck("CheckCS", 3); // cleared
    SetColumnUsed(expected, 3, CheckBox::Cleared);
    expectChoices(expected);
    EXPECT_EQ(label("Label04")->text(), QStringLiteral("7"));

    // The expected choices are not touched here, because clearing the tick of the Y column must
    // have no effect.
    clickCheck("CheckCS", 1); // the Y column: ticked again at once
    expectChoices(expected);

    clickCheck("CheckYX", 3); // column 3 becomes the only Y and takes part again
    SetYColumn(expected, 3, CheckBox::Ticked);
    expectChoices(expected);
    EXPECT_FALSE(control<QCheckBox>("CheckYX", 1)->isChecked());
    EXPECT_EQ(label("Label04")->text(), QStringLiteral("8"));

    clickCheck("CheckYX", 3); // cleared: no Y column, column 3 counts as a term
    SetYColumn(expected, 3, CheckBox::Cleared);
    expectChoices(expected);
    EXPECT_EQ(label("Label04")->text(), QStringLiteral("9"));
}

TEST_F(MultivariateWindowTest, ChosenKindsAreCheckedAgainstTheirColumn)
{
    // Column 1 holds a zero, column 2 a negative value, column 3 only positive values.
    open(*MakeDataMatrix({{0, -8, 2}, {1, 3, 4}, {2, 5, 6}}));
    // The cases run on one window. Kind and option are positions in the two lists, and the title
    // is that of the message expected when the kind is refused.
    const struct {
        const char* name;
        int column;
        int kind;
        int option;
        const char16_t* title; // empty: accepted
    } cases[] = {
        {"ln of a negative value", 2, 16, 0, u"超出范围错误"},
        {"1/X of a zero", 1, 7, 0, u"数值为零错误"},
        {"cube root of -8", 2, 5, 0, u"计算溢出错误"},
        {"cube root of |-8|", 2, 5, 1, u""},
        {"square of any value", 1, 1, 0, u""},
        {"ln of positive values", 3, 16, 0, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the option or kind of the case before would still be set for the same
        // column, and option 1 turns a refused cube root into an accepted one.
        click("dcButMoRen");
        prompts.boxes.clear();
        // The option comes before the kind, because the kind is checked on the values as the
        // option changes them: with option 1 the cube root of -8 is taken of 8 and passes.
        Choose(control<QComboBox>("ComboCS", c.column), c.option);
        // Taken before the kind is chosen in the window, so that the direct check starts from the
        // same state as the window's own.
        MultivariateChoices choices = shownChoices();
        const DomainCheck expected = ChooseMultivariateKind(choices, workspace, c.column, c.kind);
        Choose(control<QComboBox>("ComboFx", c.column), c.kind);
        // Read back from the list instead of assumed: a refused kind falls back to 0, and the
        // formula beside it has to be the one of the kind really shown.
        const int shownKind = At(choices.columns, c.column).kind;
        EXPECT_EQ(control<QComboBox>("ComboFx", c.column)->currentIndex(), shownKind);
        EXPECT_EQ(control<QLineEdit>("TextCS", c.column)->text(),
                  At(TermKindCatalogue(), shownKind).formulaText);
        if (*c.title == u'\0') {
            EXPECT_TRUE(prompts.boxes.empty());
            EXPECT_EQ(shownKind, c.kind);
            continue;
        }
        ASSERT_EQ(prompts.boxes.size(), 1u);
        ASSERT_TRUE(expected.message.has_value());
        EXPECT_EQ(prompts.boxes[0].message.title, QString::fromUtf16(c.title));
        EXPECT_EQ(prompts.boxes[0].message.text, expected.message->text);
        EXPECT_EQ(prompts.boxes[0].buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(shownKind, 0);
    }
}

TEST_F(MultivariateWindowTest, DefaultsButtonRestoresEveryChoiceAndTheNames)
{
    clickCheck("CheckYX", 5);
    clickCheck("CheckCS", 2);
    Choose(control<QComboBox>("ComboCS", 3), 4);
    Choose(control<QComboBox>("ComboFx", 3), 1);
    control<QLineEdit>("TextName", 4)->setText(QStringLiteral("改名"));
    // Makes sure that there is a formula to take away; otherwise the check for an empty box after
    // the reset would prove nothing.
    ASSERT_FALSE(control<QLineEdit>("TextCS", 3)->text().isEmpty());

    click("dcButMoRen");
    expectChoices(DefaultMultivariateChoices());
    EXPECT_EQ(control<QLineEdit>("TextName", 4)->text(), QStringLiteral("第四列"));
    EXPECT_TRUE(control<QLineEdit>("TextCS", 3)->text().isEmpty());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(MultivariateWindowTest, RunOnTheStartupSampleShowsWhatTheBatchRunPrints)
{
    auto* baseline = control<QComboBox>(QStringLiteral("ComboWCX"));
    // The item is found by its text, spaces included, while the setting stores it without them.
    // Were the text missing, indexOf() would give -1, Choose() would land on item 0 and the next
    // check would fail.
    Choose(baseline, static_cast<int>(ErrorBaselineItems().indexOf(QStringLiteral(" 20 ％"))));
    EXPECT_EQ(settings.ErrorBaselineText, QStringLiteral("20％"));
    clickCheck("CheckYX", 2);
    Choose(control<QComboBox>("ComboFx", 5), 16);
    // Taken after the last choice and before the run, for the expected result and for the check at
    // the end that the run changed none of them.
    const MultivariateChoices choices = shownChoices();
    const MultivariateRun expected = expectedRun(choices);
    ASSERT_EQ(expected.status, MultivariateStatus::Ok);

    ASSERT_TRUE(runs());
    // Eight terms: the long-run question first, answered Yes.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, LongRunQuestion());
    EXPECT_EQ(prompts.boxes[0].buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    for (int j = 1; j <= MaxColumns; ++j)
        EXPECT_EQ(control<QLineEdit>("TextCS", j)->text(), At(expected.coefficientTexts, j)) << j;
    // Column 2 is Y here and has no coefficient of its own, so its box holds the constant term.
    EXPECT_EQ(control<QLineEdit>("TextCS", 2)->text().left(3), QStringLiteral("A= "));
    EXPECT_EQ(box("TextRR")->text(), expected.rText);
    EXPECT_EQ(box("TextQQ")->text(), expected.sText);
    EXPECT_EQ(textRead(), WithLfLineEnds(expected.report));
    EXPECT_TRUE(textRead().contains(QStringLiteral("多元回归20％拟合概率 T=")));
    EXPECT_EQ(label("LabelXgShow")->text(), MultivariateResultShownText());
    EXPECT_TRUE(label("LabelRead")->text().startsWith(QStringLiteral("操作步骤：")));
    EXPECT_EQ(label("LabelMiao")->text(), OneSecondText());
    EXPECT_TRUE(frameRead()->isVisible());
    // No override cursor may be left behind once the run is over, or it would stay for the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    expectChoices(choices); // the selection survives the run

    // The report frame comes back from the figures after it was closed.
    for (QWidget* opener : {static_cast<QWidget*>(label("LabelRR")), static_cast<QWidget*>(label("LabelQQ")),
                            static_cast<QWidget*>(label("LabelXgShow"))}) {
        // Closed anew in each round, so that the frame can only have come back through the click
        // that follows.
        click("dcButYinCang");
        EXPECT_FALSE(frameRead()->isVisible());
        click(opener);
        EXPECT_TRUE(frameRead()->isVisible()) << opener->objectName().toStdString();
    }
    click("dcButYinCang");
    // The edit box opens the report on a double click, the labels on a single one.
    QTest::mouseDClick(box("TextQQ"), Qt::LeftButton);
    EXPECT_TRUE(frameRead()->isVisible());

    // The report leaves the program as UTF-8 text.
    QTemporaryDir folder;
    // The file name has to be set before the action is triggered, since saving asks for it at
    // once.
    prompts.saveAnswer = QDir(folder.path()).filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(button("dcButPrint")->isEnabled());
    // The action is triggered directly; popping up the menu would wait for a user to pick an
    // entry.
    button("dcButPrint")->menu()->findChild<QAction*>(QStringLiteral("SaveReport"))->trigger();
    QFile saved(prompts.saveAnswer);
    // Opened without QIODevice::Text, so the bytes are compared as they lie on disk, with \n as
    // the line end on every platform.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), WithLfLineEnds(expected.report));

    // Any change of the choices takes the result away; the coefficients stay until the next run.
    clickCheck("CheckCS", 9);
    EXPECT_TRUE(box("TextRR")->text().isEmpty());
    EXPECT_TRUE(box("TextQQ")->text().isEmpty());
    EXPECT_EQ(label("LabelXgShow")->text(), MultivariateResultBlankText());
    EXPECT_FALSE(frameRead()->isVisible());
    EXPECT_TRUE(textRead().isEmpty());
    EXPECT_FALSE(button("dcButPrint")->isEnabled());
    // Without a result the figures no longer open the report frame.
    click(label("LabelRR"));
    EXPECT_FALSE(frameRead()->isVisible());
    EXPECT_EQ(control<QLineEdit>("TextCS", 3)->text(), At(expected.coefficientTexts, 3));
}

TEST_F(MultivariateWindowTest, TheReportIsDatedWithTheDayTheWindowIsHanded)
{
    clickCheck("CheckYX", 2);
    ASSERT_TRUE(runs());
    EXPECT_TRUE(textRead().contains(QStringLiteral("2024-03-05"))) << textRead().toStdString();
    // The expected run is given the same day, so the whole report can be compared, date included.
    EXPECT_EQ(textRead(), WithLfLineEnds(expectedRun(shownChoices()).report));
}

TEST_F(MultivariateWindowTest, TheAccuracyStripShowsOnLongleyAndNotOnTheStartupSample)
{
    ASSERT_TRUE(runs());
    // This pointer belongs to the first window. open() deletes that window, which is why the strip
    // is looked up again after the second run.
    auto* strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    EXPECT_FALSE(strip->isVisible());

    const auto longley = testing::LoadNistSet(QStringLiteral("Longley"));
    // The default choices make column 1 the Y column, so y has to come first; x6 is then column 7,
    // the one unticked at the end.
    open(*MakeDataMatrix(longley.rows, {"y", "x1", "x2", "x3", "x4", "x5", "x6"}));
    // Taken before the run, as the size the window has to return to once the strip is hidden
    // again.
    const QSize before = form->size();
    ASSERT_TRUE(runs());
    strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    ASSERT_TRUE(strip->isVisible());
    const QString text = label("LabelJingDu")->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("精度警告：")));
    EXPECT_TRUE(text.contains(QStringLiteral("x6 = 1829.1514646")));
    // The window grows by the strip and keeps its width: nothing is squeezed.
    EXPECT_EQ(form->width(), before.width());
    EXPECT_GE(form->height(), strip->geometry().bottom());

    clickCheck("CheckCS", 7); // a change of the choices makes the result stale
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(form->size(), before);
}

TEST_F(MultivariateWindowTest, LongRunQuestionAnsweredNoComputesNothing)
{
    prompts.answers = {false};
    ASSERT_TRUE(runs());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, LongRunQuestion());
    EXPECT_FALSE(frameRead()->isVisible());
    expectBlankResult();
    EXPECT_EQ(label("LabelRead")->text(), Trail(1)); // the step before the question
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Seven terms ask nothing.
    clickCheck("CheckCS", 9);
    // The question of the first run is still recorded and would be counted again.
    prompts.boxes.clear();
    ASSERT_TRUE(runs());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_FALSE(box("TextRR")->text().isEmpty());
}

TEST_F(MultivariateWindowTest, FailedRunsSayWhyAndShowNoFigures)
{
    // Column 4 is column 2 again; column 5 holds 0.5, which the option 取整数 makes 0.
    open(*MakeDataMatrix({{1, 2, 5, 2, 0.5}, {2, 3, 1, 3, 1}, {4, 7, 2, 7, 2}, {3, 1, 8, 1, 3}}));
    // Each case sets up its choices from the defaults, where column 1 is Y and the others are
    // terms. The status is that of the direct run and makes sure that the case fails for the
    // reason it names.
    const struct {
        const char* name;
        std::function<void()> choose;
        MultivariateStatus status;
    } cases[] = {
        {"no X column",
         [&] {
             for (int j : {2, 3, 4, 5})
                 clickCheck("CheckCS", j);
         },
         MultivariateStatus::NoXColumn},
        {"no Y column", [&] { clickCheck("CheckYX", 1); }, MultivariateStatus::NoYColumn},
        {"two equal X columns", [] {}, MultivariateStatus::SolveFailed},
        {"a term that cannot be computed",
         [&] {
             // Column 4 is dropped so that the two equal columns cannot be what makes this run
             // fail. The kind then goes before the option because it is checked when chosen: 1/0.5
             // is 2 and passes, while the 0 made by the option would be refused at once and no run
             // would meet it.
             clickCheck("CheckCS", 4);
             Choose(control<QComboBox>("ComboFx", 5), 7); // 1/X is fine for 0.5…
             Choose(control<QComboBox>("ComboCS", 5), 2); // …but not for Fix(0.5)
         },
         MultivariateStatus::ReadError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click("dcButMoRen");
        c.choose();
        int steps = 0;
        // Counts the progress steps up to the failure; the report box of the window has to show a
        // trail of exactly that length.
        const MultivariateRun expected = expectedRun(shownChoices(), &steps);
        ASSERT_EQ(expected.status, c.status);
        prompts.boxes.clear();
        ASSERT_TRUE(runs());
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].message.text, expected.message->text);
        EXPECT_EQ(prompts.boxes[0].message.title, QStringLiteral("Tabulix"));
        expectBlankResult();
        // The frame opens after a failure too, with the progress trail in place of a report.
        EXPECT_TRUE(frameRead()->isVisible());
        EXPECT_EQ(textRead(), Trail(steps));
        EXPECT_EQ(label("LabelMiao")->text(), OneSecondText());
        EXPECT_FALSE(button("dcButPrint")->isEnabled());
    }
}

// The window as the user reaches it: read the start-up sample, press 多元 相关性分析.
FormXgDuoYuan* OpenFromTheMainWindow(FormXgChuLi& main)
{
    // The order matters: the second button opens its window on the data that the first one reads.
    main.show();
    Press(main, "dcButDuQv");
    Press(main, "dcButDuoYuan");
    // Null if the window did not open. As a child of the main window it is deleted with it, so
    // callers must not delete it.
    return main.findChild<FormXgDuoYuan*>(QStringLiteral("FormXgDuoYuan"));
}

TEST(MultivariateWindowLaunch, OpensFromTheMainWindowOnTheReadData)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    auto* form = OpenFromTheMainWindow(main);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label02"))->text(), QStringLiteral("10"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("TextName_2"))->text(), QStringLiteral("第二列"));
    ExpectLaunchedOnce<FormXgDuoYuan>(main, QStringLiteral("FormXgDuoYuan"));
    EXPECT_TRUE(prompts.boxes.empty());
}

// The baseline chosen here is the program's: the main window hands the window its settings.
TEST(MultivariateWindowLaunch, TheBaselineChosenInTheWindowIsTheProgramsBaseline)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    auto* form = OpenFromTheMainWindow(main);
    ASSERT_NE(form, nullptr);
    Choose(FindControl<QComboBox>(*form, QStringLiteral("ComboWCX")),
           static_cast<int>(ErrorBaselineItems().indexOf(QStringLiteral(" 20 ％"))));
    EXPECT_EQ(TheSettings().ErrorBaselineText, QStringLiteral("20％"));
    EXPECT_EQ(TheSettings().ErrorBaseline, 0.2);
    // These settings are shared by the whole process, so the default is put back for tests that
    // run later. The checks above are EXPECTs, which do not leave the test, so this line is
    // reached even if they fail.
    SetErrorBaseline(TheSettings(), ErrorBaselineItems().at(DefaultErrorBaselineIndex()));
    form->close();
}

// Y on 23 columns of 1000 rows: a Cramer solve of order 24, seconds of work.
class MultivariateWorkerTest : public MultivariateWindowTest {
protected:
    void SetUp() override
    {
        open(*NoisyLinearData(MaxRows, MaxColumns));
        // A click toggles, and the first ten columns are already ticked by default. Ticking 11 to
        // 24 brings all 24 into use: column 1 as Y and 23 terms, which with the constant give the
        // order of 24.
        for (int j = 11; j <= MaxColumns; ++j)
            clickCheck("CheckCS", j);
    }

    // Starts the long run and waits until it is solving.
    void startSolving()
    {
        // A failed ASSERT in here ends only this helper; the test that called it goes on.
        click("dcButFenXi");
        ASSERT_TRUE(form->isRunning());
        // Four steps: the pre-test has passed and the determinant is being computed.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The label may still hold another text, such as the instructions, which are
                // longer than four steps. The length alone would then pass at once, so the start
                // of the trail is checked as well.
                const QString shown = label("LabelRead")->text();
                return shown.startsWith(QStringLiteral("*@#")) && shown.size() >= Trail(4).size();
            },
            10'000));
        EXPECT_EQ(label("LabelRead")->text(), Trail(4)); // the first step shown once, before the question
    }
};

TEST_F(MultivariateWorkerTest, ALongRunKeepsTheWindowAliveAndShowsItsProgress)
{
    // The direct run takes its seconds on the test's own thread, before the window's run starts,
    // so it does not count as a gap in the event loop.
    int steps = 0;
    const MultivariateRun expected = expectedRun(shownChoices(), &steps);
    ASSERT_EQ(expected.status, MultivariateStatus::Ok);
    ASSERT_EQ(expected.terms, 23);

    // Created before the click, since the first step can be painted as soon as the run starts.
    const PaintedTexts painted(label("LabelRead"));
    click("dcButFenXi");
    ASSERT_TRUE(form->isRunning());
    EXPECT_TRUE(button("dcButCancel")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("CheckCS", 2)->isEnabled());
    // The run's buttons do nothing while it goes.
    click("dcButMoRen");
    click("dcButFenXi");
    // Still 23 terms, so the defaults button was ignored; and a single box below, the question of
    // the first click, so no second run was asked for.
    EXPECT_EQ(label("Label04")->text(), QStringLiteral("23"));
    EXPECT_EQ(prompts.boxes.size(), 1u);

    // The condition is looked at on the thread of the window, which keeps handling clicks and
    // paints while the worker solves.
    const LoopWatch watch = TurnEventLoopUntil([&] { return !form->isRunning(); }, 120'000);
    ASSERT_TRUE(watch.done);
    // Not frozen: a blocked loop would miss its ticks for the seconds the solve takes.
    EXPECT_LT(watch.longestGapMs, 1000);
    // Every step of the trail was on the screen, also the last ones, which come together.
    for (int step = 1; step <= steps; ++step)
        EXPECT_TRUE(painted.texts().contains(Trail(step))) << step;
    EXPECT_EQ(textRead(), WithLfLineEnds(expected.report));
    EXPECT_EQ(box("TextRR")->text(), expected.rText);
    EXPECT_EQ(control<QLineEdit>("TextCS", 24)->text(), At(expected.coefficientTexts, 24));
    EXPECT_FALSE(button("dcButCancel")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("CheckCS", 2)->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // An ASSERT, because the cancelled run below is meant to show that the strip stays, which
    // needs it to be there first. The last two columns, almost equal, are what brings it up.
    ASSERT_TRUE(control<QWidget>(QStringLiteral("FrameJingDu"))->isVisible());

    // The same run again, cancelled: the report of the first and its accuracy strip stay.
    const QStringList shown = resultTexts();
    prompts.boxes.clear();
    startSolving();
    click("dcButCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isRunning(); }, 5'000));
    EXPECT_EQ(resultTexts(), shown);
}

TEST_F(MultivariateWorkerTest, CancelOrEscEndsTheRunAtOnceAndLeavesTheWindowAsBefore)
{
    // The two ways run one after the other on the same window, so the second also shows that a new
    // run can start after a cancelled one.
    const std::function<void()> cancels[] = {
        [&] { click("dcButCancel"); },
        // Esc reaches the window through the control that has the focus.
        [&] {
            QWidget* focused = form->focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, Qt::Key_Escape);
        },
    };
    for (const auto& cancel : cancels) {
        const QStringList before = resultTexts();
        startSolving();
        // Started before the cancel, so the handling of the click or key counts too. A limit of
        // 200 ms against a solve of seconds means that the calculation has to stop midway, not run
        // to its end.
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        cancel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isRunning(); }, 5'000));
        EXPECT_LT(sinceCancel.elapsed(), 200);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(resultTexts(), before);
        EXPECT_EQ(prompts.boxes.size(), 1u); // the question; no failure message
        EXPECT_FALSE(button("dcButCancel")->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Each round is to find one question only, so the record is emptied for the next.
        prompts.boxes.clear();
    }
}

TEST_F(MultivariateWorkerTest, ClosingTheWindowDuringARunEndsIt)
{
    // Opened as the main window opens it: deleted when closed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    startSolving();
    // From here Qt deletes the window when it closes; a unique_ptr still holding it would delete
    // it a second time. The QPointer does not own it and turns null once it is gone, which is what
    // the wait below looks for.
    const QPointer<FormXgDuoYuan> launched = form.release();
    QElapsedTimer sinceClose;
    sinceClose.start();
    launched->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return launched.isNull(); }, 5'000));
    EXPECT_LT(sinceClose.elapsed(), 1000);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MultivariateWorkerTest, DeletingTheWindowDuringARunWaitsForTheWorker)
{
    startSolving();
    QElapsedTimer sinceDelete;
    sinceDelete.start();
    // The destructor runs with no event loop turning, so it has to stop the worker and take the
    // cursor back by itself. The limit of one second shows that it does not wait for the solve to
    // finish.
    form.reset();
    EXPECT_LT(sinceDelete.elapsed(), 1000);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tabulix
