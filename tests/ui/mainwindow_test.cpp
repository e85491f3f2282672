// SPDX-License-Identifier: GPL-3.0-or-later
#include "findcontrol.h"
#include "recordingprompts.h"
#include "support/filesizelimit.h"
#include "support/qtprinting.h"
#include "tooltip.h"
#include "workspace/startupsample.h"

#include "analysis/graphpoints.h"
#include "analysis/leadingminors.h"
#include "analysis/mainwindowrules.h"
#include "ui/mainwindow.h"
#include "ui/widgets/accessiblenames.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/clipboardtext.h"
#include "workspace/datafile.h"
#include "workspace/datamatrix.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/readnotice.h"
#include "workspace/snapshothistory.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tabulix {
namespace {

using testing::RecordingPrompts;

// Holds all that one read works on or produces: the matrix, the grid, which the read may rewrite,
// the history and the texts for the controls. Tests compare the window with whichever part they
// are about.
struct ExpectedRead {
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
    MemoryGrid grid;
    SnapshotHistory history;
    ReadSummary summary;
};

// The read button's result for the same grid, computed by the workspace without a window.
std::unique_ptr<ExpectedRead> ReadOfGrid(const std::function<void(SpreadsheetGrid&)>& fill)
{
    auto expected = std::make_unique<ExpectedRead>();
    // The order matters: the matrix is reset to a defined state, the grid is filled, and then the
    // read takes from the grid. Afterwards expected->grid holds the cells as the read left them,
    // not as fill wrote them.
    ResetDataMatrix(*expected->data);
    fill(expected->grid);
    expected->summary = ReadDataFromGrid(expected->grid, *expected->data, &expected->history, true, true);
    return expected;
}

// Reference for tests that use the window as it opens, since the window starts with this same
// sample.
std::unique_ptr<ExpectedRead> ReadOfStartupSample()
{
    return ReadOfGrid([](SpreadsheetGrid& grid) { testing::FillStartupSample(grid); });
}

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller should
// compare with content that is not empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the fatal assertions need it. A failure leaves only this helper. The file
// is closed on return, so the window reads the complete bytes.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Fixture that drives the real main window. A test queues answers in prompts, presses buttons by
// object name, and compares labels, lists, grid and shared settings with the same work done by the
// workspace functions alone. TheSettings() and TheDataMatrix() are reached without going through
// the window, so each new window has to bring them to their starting state.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<FormXgChuLi>(prompts);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Tests that send keys or set the focus need the window to be the active one.
        QApplication::setActiveWindow(form.get());
    }

    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QComboBox* list(const QString& name) const { return control<QComboBox>(name); }
    // Cells are addressed in two ways in these tests: cell() and setCell() count rows and columns
    // from 1, index() counts from 0. cell(20, 4) is therefore index(19, 3).
    GridModel& grid() const { return *form->findChild<GridModel*>(); }
    SpreadsheetView& sheet() const { return *control<SpreadsheetView>(QStringLiteral("SheetA")); }

    void click(const QString& name) const
    {
        QPushButton* target = button(name);
        // Reports a disabled button, on which the click would have no effect. The ASSERT ends this
        // helper but not the test that called it.
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }
    void read() const { click(QStringLiteral("dcButDuQv")); }

    // Uses one analysis button as the sign that data are in memory; expectUnread() requires the
    // same button to be disabled.
    bool isRead() const { return button(QStringLiteral("dcBut002Yuan"))->isEnabled(); }

    // Checks the whole unread state together: empty counts, empty and disabled axis lists,
    // disabled analysis and determinant buttons, and no column selected in the shared settings. An
    // edit, a load or an undo after a read must lead back to it.
    void expectUnread() const
    {
        for (const char* name : {"Label02", "Label04", "Label06"})
            EXPECT_TRUE(label(QString::fromLatin1(name))->text().isEmpty()) << name;
        for (const char* name : {"ComboYZ", "ComboXZ"}) {
            EXPECT_EQ(list(QString::fromLatin1(name))->count(), 0) << name;
            EXPECT_FALSE(list(QString::fromLatin1(name))->isEnabled()) << name;
        }
        for (const char* name : {"dcBut002Yuan", "dcButWuCha", "dcButDuoYuan", "dcButTongJi", "dcButHunYuan"})
            EXPECT_FALSE(button(QString::fromLatin1(name))->isEnabled()) << name;
        // The eight determinant buttons run from k = 0 for order 2 to k = 7 for order 9.
        for (int k = 0; k < 8; ++k)
            EXPECT_FALSE(button(QStringLiteral("dcButHls_%1").arg(k))->isEnabled()) << k;
        EXPECT_EQ(TheSettings().Selection.YColumn, 0);
        EXPECT_EQ(TheSettings().Selection.XColumn, 0);
    }

    // Compares the controls with a summary computed without the window. The selected rows of both
    // axis lists count as well as their items, because the analyses start from them.
    void expectShows(const ReadSummary& expected) const
    {
        EXPECT_EQ(label(QStringLiteral("Label02"))->text(), expected.rowCountText);
        EXPECT_EQ(label(QStringLiteral("Label04"))->text(), expected.validColumnText);
        EXPECT_EQ(label(QStringLiteral("Label06"))->text(), expected.redundantColumnText);
        EXPECT_EQ(Items(list(QStringLiteral("ComboYZ"))), expected.yItems);
        EXPECT_EQ(Items(list(QStringLiteral("ComboXZ"))), expected.xItems);
        EXPECT_EQ(list(QStringLiteral("ComboYZ"))->currentIndex(), expected.ySelected);
        EXPECT_EQ(list(QStringLiteral("ComboXZ"))->currentIndex(), expected.xSelected);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(button(QStringLiteral("dcButHls_%1").arg(k))->isEnabled(),
                      At(expected.determinantEnabled, k))
                << k;
    }

    // The one box shown since the last call, if exactly one was.
    UserMessage onlyBox()
    {
        // A wrong number of boxes is recorded without stopping, and an empty message stands in
        // when there is none, so back() is not called on an empty list. Clearing the list makes
        // the next call count new boxes only.
        EXPECT_EQ(prompts.boxes.size(), 1u);
        const UserMessage message = prompts.boxes.empty() ? UserMessage{} : prompts.boxes.back().message;
        prompts.boxes.clear();
        return message;
    }

    // Declared before form so that it is destroyed after the window that refers to it.
    RecordingPrompts prompts;
    std::unique_ptr<FormXgChuLi> form;
};

TEST_F(MainWindowTest, StartsUnreadWithTheSampleAndTheDesignCaptions)
{
    // A null text or tooltip means that this part is not checked for the control, as with the
    // lists, which have no fixed caption.
    struct Caption {
        const char* name;
        const char16_t* text;
        const char16_t* tooltip;
    };
    // clang-format off
    const Caption captions[] = {
        {"LabelName", u"Tabulix", nullptr},
        {"LabWCX", u"设置拟合函数的误差基线", u"误差分析及回归分析的误差基线"},
        {"LabelFgf", u" 数据分隔符", u"存储数据时的分隔符，平时请不要随意修改分隔符！"},
        {"LabelFgf2", u"涉及到角度时，全采用百分制角，例：89.9999接近直角。", nullptr},
        {"Label01", u"总行数：", nullptr}, {"Label03", u"有效列数：", nullptr}, {"Label05", u"冗余列数：", nullptr},
        {"LabelYL", u"Y 轴", nullptr}, {"LabelXL", u"X 轴", nullptr},
        {"LabelRead", u"操作步骤： 1、输入原始数据； 2、执行数据读取； 3、设置参数(前两项)； 4、选择命令按钮，执行相关操作。", nullptr},
        {"dcButZhiShi", u"基础知识", nullptr},
        {"dcButTiQu", u"提取数据", u"从已有的文本文件中提取数据"},
        {"dcButBaoCun", u"保存数据", u"向文本文件中存储数据"},
        {"dcButHuiFu", u"恢复前值", u"恢复至整理前的状态"},
        {"dcButClear", u"清空数据", u"清空数据，并存储整理字符串"},
        {"dcButDuQv", u"处 理 数 据  ===>  读 取 原 始 数 据 数 组 至 内 存", nullptr},
        {"dcBut002Yuan", u"一元 相关性分析", nullptr}, {"dcButWuCha", u"误 差 分 析", nullptr},
        {"dcButTongJi", u"数 理 统 计", nullptr}, {"dcButHunYuan", u"组合 相关性分析", nullptr},
        {"dcButDuoYuan", u"多元 相关性分析", nullptr}, {"dcButFangCheng", u"求 解 方 程 组", nullptr},
        {"dcButHanShu", u"函 数 图 形 分 析", nullptr}, {"dcButJiSuan", u"计 算 常 用 函 数", nullptr},
        {"dcButHls_0", u"2 阶行列式", nullptr}, {"dcButHls_4", u"6阶行列式", nullptr}, {"dcButHls_7", u"9 阶行列式", nullptr},
        {"CheckIdF", u"读取数据是否有序号", nullptr},
        {"CheckPId", u"存储数据是否有序号", u"存储成果时，是否带有序号一栏"},
        {"ComboWCX", nullptr, u"误差分析及回归分析的误差基线"},
        {"ComboFgf", nullptr, u"存储数据时的分隔符，平时请不要随意修改分隔符！"},
        {"ComboYZ", nullptr, u"设定 Y 轴对应的数据列"}, {"ComboXZ", nullptr, u"设定 X 轴对应的数据列"},
    };
    // clang-format on
    for (const Caption& expected : captions) {
        SCOPED_TRACE(expected.name);
        QWidget* widget = control<QWidget>(QString::fromLatin1(expected.name));
        ASSERT_NE(widget, nullptr);
        if (expected.text != nullptr) {
            // Read through the Qt property because labels, buttons and check boxes have no common
            // base class with a text() function.
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf16(expected.text));
        }
        if (expected.tooltip != nullptr) {
            EXPECT_EQ(widget->toolTip(),
                      testing::DesignTooltip(*widget, QString::fromUtf16(expected.tooltip)));
        }
        // A name for screen readers never changes what the control shows: it is the caption
        // as read aloud, or the input's label.
        if (expected.text != nullptr && !widget->accessibleName().isEmpty()) {
            EXPECT_EQ(widget->accessibleName(), SpokenCaption(QString::fromUtf16(expected.text)));
        }
    }

    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // frameGeometry() includes the title bar and borders, so the whole window has to fit on a
    // screen of 1280 by 1024.
    EXPECT_LE(form->frameGeometry().width(), 1280);
    EXPECT_LE(form->frameGeometry().height(), 1024);
    EXPECT_EQ(label(QStringLiteral("LabelName"))->toolTip(), MakerPageTooltip());

    EXPECT_EQ(Items(list(QStringLiteral("ComboWCX"))), ErrorBaselineItems());
    // The same default appears in three forms: the list shows it padded with spaces, the settings
    // keep the fraction 0.15 for calculation and a compact text for display.
    EXPECT_EQ(list(QStringLiteral("ComboWCX"))->currentText(), QStringLiteral(" 15 ％"));
    EXPECT_EQ(TheSettings().ErrorBaseline, 0.15);
    EXPECT_EQ(TheSettings().ErrorBaselineText, QStringLiteral("15％"));
    const QStringList separators{QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"),
                                 QStringLiteral("$"), QStringLiteral("#"), QStringLiteral("@"),
                                 QStringLiteral("&"), QStringLiteral(";"), QStringLiteral("TAB")};
    EXPECT_EQ(Items(list(QStringLiteral("ComboFgf"))), separators);
    EXPECT_EQ(list(QStringLiteral("ComboFgf"))->currentIndex(), 0);
    EXPECT_FALSE(list(QStringLiteral("ComboFgf"))->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CheckIdF"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CheckPId"))->isChecked());
    EXPECT_FALSE(button(QStringLiteral("dcButHuiFu"))->isEnabled());
    EXPECT_EQ(button(QStringLiteral("dcButDuQv"))->cursor().shape(), Qt::PointingHandCursor);
    for (const char* name : {"dcButDuQv", "dcButTiQu", "dcButBaoCun", "dcButClear", "dcButZhiShi",
                             "dcButFangCheng", "dcButHanShu", "dcButJiSuan"})
        EXPECT_TRUE(button(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"Frame0", "Frame1", "Frame2"})
        EXPECT_NE(control<QWidget>(QString::fromLatin1(name)), nullptr);
    expectUnread();
    EXPECT_EQ(TheDataMatrix().RowCount, 0);

    // Filling in the sample must not count as an edit. With an empty undo stack the user cannot
    // undo past the sample the window opened with.
    MemoryGrid sample;
    testing::FillStartupSample(sample);
    EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(sample));
    EXPECT_EQ(grid().cell(2, 2), CellValue(0.2));
    EXPECT_EQ(grid().undoStack().count(), 0);
}

// Follows one read through everything it changes: the controls, the shared selection, the
// rewritten grid, the restore button and the undo stack. It then undoes the read and expects the
// starting state again.
TEST_F(MainWindowTest, ReadsTheStartupSampleInOneUndoStep)
{
    const auto expected = ReadOfStartupSample();
    read();

    expectShows(expected->summary);
    EXPECT_EQ(label(QStringLiteral("Label02"))->text(), QStringLiteral("10"));
    EXPECT_EQ(label(QStringLiteral("Label04"))->text(), QStringLiteral("9"));
    EXPECT_EQ(label(QStringLiteral("Label06"))->text(), QStringLiteral("1"));
    EXPECT_EQ(list(QStringLiteral("ComboYZ"))->currentText(), QStringLiteral("X01 -- 第一列"));
    EXPECT_EQ(list(QStringLiteral("ComboXZ"))->currentText(), QStringLiteral("X02 -- 第二列"));
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(button(QStringLiteral("dcButHls_%1").arg(k))->isEnabled()) << k;
    EXPECT_TRUE(isRead());
    // The column numbers in the settings equal the numbers in the list entries: "X01" is column 1
    // and "X02" is column 2. The stored name leaves out the "X02 -- " in front.
    EXPECT_EQ(TheSettings().Selection.YColumn, 1);
    EXPECT_EQ(TheSettings().Selection.XColumn, 2);
    EXPECT_EQ(TheSettings().Selection.XName, QStringLiteral("第二列"));

    EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(expected->grid));
    // The read writes the table back in its normal form, in which the header has a star. Before
    // the read this cell holds "序号".
    EXPECT_EQ(CellText(grid().cell(1, 1)), QStringLiteral("*序号"));
    EXPECT_EQ(button(QStringLiteral("dcButHuiFu"))->text(), expected->history.caption());
    EXPECT_TRUE(button(QStringLiteral("dcButHuiFu"))->isEnabled());
    // The write-back touches many cells but has to be a single undo step, or the one undo() below
    // would restore only part of the sample.
    EXPECT_EQ(grid().undoStack().count(), 1);
    EXPECT_TRUE(prompts.boxes.empty());

    grid().undoStack().undo();
    MemoryGrid sample;
    testing::FillStartupSample(sample);
    EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(sample));
    // Undoing the write-back changes the grid, so the data in memory no longer count as read from
    // it.
    expectUnread();
}

TEST_F(MainWindowTest, TypingAfterAReadMakesTheWindowUnread)
{
    read();
    ASSERT_TRUE(isRead());
    sheet().setFocus();
    sheet().setCurrentIndex(grid().index(19, 3));
    // Typing on a selected cell opens an editor inside the view. The digit goes to the view, and
    // the confirming Return goes to that editor.
    QTest::keyClick(&sheet(), Qt::Key_5);
    QLineEdit* editor = nullptr;
    // The viewport may hold more than one line edit, so the visible one is taken. If none is
    // visible the pointer stays null and the ASSERT stops the test.
    for (QLineEdit* edit : sheet().viewport()->findChildren<QLineEdit*>())
        editor = edit->isVisible() ? edit : editor;
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);

    // The value may reach the model only after further events have been handled, so the test waits
    // for up to five seconds instead of looking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsEmptyCell(grid().cell(20, 4)); }, 5000));
    EXPECT_EQ(CellText(grid().cell(20, 4)), QStringLiteral("5"));
    expectUnread();
    read();
    EXPECT_TRUE(isRead());
}

TEST_F(MainWindowTest, ASingleValueRowPutsXOnTheFirstColumn)
{
    grid().clearMainRange();
    grid().setCell(1, 1, 7.0);
    // The same single cell is given to the workspace, so the expected summary comes from identical
    // input.
    const auto expected = ReadOfGrid([](SpreadsheetGrid& g) { g.setCell(1, 1, 7.0); });
    read();

    expectShows(expected->summary);
    // Entry 0 of the X list means no column, so index 1 is the first column. Here X and Y share
    // column 1, while the startup sample puts X on column 2.
    EXPECT_EQ(list(QStringLiteral("ComboXZ"))->currentIndex(), 1);
    EXPECT_EQ(TheSettings().Selection.YColumn, 1);
    EXPECT_EQ(TheSettings().Selection.XColumn, 1);
}

TEST_F(MainWindowTest, AnEmptyGridReadsAsUnread)
{
    click(QStringLiteral("dcButClear"));
    read();
    // With nothing to read, the window stays unread, and it does so without a message.
    expectUnread();
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(MainWindowTest, OneVariableWithoutXColumnIsAFrequencyAnalysis)
{
    const auto expected = ReadOfStartupSample();
    read();
    list(QStringLiteral("ComboXZ"))->setCurrentIndex(0);
    // Choosing entry 0 replaces the X name at once, before an analysis is started. Starting the
    // analysis then changes it again, to "N".
    EXPECT_EQ(TheSettings().Selection.XName, QStringLiteral("频数"));
    // Picks the 20 % baseline. The last check of the test expects 0.2, so the choice has to reach
    // the settings in place of the default 0.15.
    list(QStringLiteral("ComboWCX"))->setCurrentIndex(42);
    click(QStringLiteral("dcBut002Yuan"));

    EXPECT_TRUE(prompts.boxes.empty());
    const OneVariableSelection& selection = TheSettings().Selection;
    EXPECT_EQ(selection.AnalysisTitle, QStringLiteral("一元频数分析"));
    EXPECT_EQ(selection.XName, QStringLiteral("N"));
    EXPECT_EQ(selection.YName, QStringLiteral("第一列"));
    ASSERT_EQ(selection.PointCount, 10);
    SharedSettings reference;
    // Builds the reference points in separate settings, with Y in column 1 and 0 for no X column,
    // so the shared settings under test are not touched.
    PrepareGraphSelection(reference, *expected->data, 1, 0);
    // The points are numbered from 1. Without an X column the running number takes its place, so
    // the third point has X = 3, while Y keeps the value from the table.
    for (int i = 1; i <= selection.PointCount; ++i) {
        EXPECT_EQ(At(selection.XValues, i), i);
        EXPECT_EQ(At(selection.YValues, i), At(reference.Selection.YValues, i));
    }
    EXPECT_EQ(TheSettings().ErrorBaseline, 0.2);
}

TEST_F(MainWindowTest, ErrorAnalysisWithoutXColumnSaysSoAndPreparesNothing)
{
    read();
    list(QStringLiteral("ComboXZ"))->setCurrentIndex(0);
    click(QStringLiteral("dcButWuCha"));
    const UserMessage message = onlyBox();
    EXPECT_EQ(message.title, QStringLiteral("Tabulix"));
    EXPECT_EQ(message.text, QStringLiteral("缺少数据！没有设定 X 值列！"));
    // The title is set when the analysis is prepared, so its absence shows that the refusal came
    // before the settings were changed.
    EXPECT_NE(TheSettings().Selection.AnalysisTitle, QStringLiteral("系统误差分析"));

    list(QStringLiteral("ComboXZ"))->setCurrentIndex(3);
    click(QStringLiteral("dcButWuCha"));
    // onlyBox() has emptied the list, so this covers the second click alone.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(TheSettings().Selection.AnalysisTitle, QStringLiteral("系统误差分析"));
    EXPECT_EQ(TheSettings().Selection.XColumn, 3);
}

TEST_F(MainWindowTest, LaunchButtonsWithReadDataShowNoMessage)
{
    read();
    for (const char* name :
         {"dcButDuoYuan", "dcButHunYuan", "dcButTongJi", "dcButFangCheng", "dcButJiSuan", "dcButZhiShi"})
        click(QString::fromLatin1(name));
    EXPECT_TRUE(prompts.boxes.empty());
    click(QStringLiteral("dcButHanShu"));
    // The function graph needs no table data: its launch sets its own title and leaves the
    // selection with no points, although a table has been read.
    EXPECT_EQ(TheSettings().Selection.AnalysisTitle, QStringLiteral("查看函数图形"));
    EXPECT_EQ(TheSettings().Selection.PointCount, 0);
}

TEST_F(MainWindowTest, DeterminantButtonShowsTheLeadingMinor)
{
    const auto expected = ReadOfStartupSample();
    read();
    // Tries the smallest and the largest determinant, orders 2 and 9.
    for (int k : {0, 7}) {
        click(QStringLiteral("dcButHls_%1").arg(k));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(prompts.boxes.back().waitPointer);
        // The box is recorded as shown under the wait pointer, and after the click no override
        // cursor may be left behind, or the pointer would stay in its waiting shape.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        const UserMessage message = onlyBox();
        // The button number is turned into the order of the determinant: k = 0 asks for order 2
        // and k = 7 for order 9.
        const auto reference = LeadingMinorMessage(*expected->data, k + 2);
        ASSERT_TRUE(reference);
        EXPECT_EQ(message.title, QStringLiteral("Tabulix"));
        EXPECT_EQ(message.text, reference->text);
    }
    grid().clearMainRange();
    // The cells hold text, which the read has to turn into numbers. For the rows 1 2 and 3 4 the
    // determinant is 1 * 4 - 2 * 3 = -2.
    grid().setCell(1, 1, QStringLiteral("1"));
    grid().setCell(1, 2, QStringLiteral("2"));
    grid().setCell(2, 1, QStringLiteral("3"));
    grid().setCell(2, 2, QStringLiteral("4"));
    read();
    click(QStringLiteral("dcButHls_0"));
    EXPECT_EQ(onlyBox().text, QStringLiteral("左上角的 [二阶行列式] 的值 ==  -2"));
    // Two rows and two columns have no minor of order 3, so the next button must be off.
    EXPECT_FALSE(button(QStringLiteral("dcButHls_1"))->isEnabled());
}

// Builds tab-separated text with one header line and then the data lines, so it has rows + 1
// lines. The value in row r and column c is r * 0.5 + c; row 2, column 3 holds 4.
QString NumberTable(int rows, int columns)
{
    QString text;
    for (int c = 1; c <= columns; ++c)
        text += QStringLiteral("列%1").arg(c) + (c < columns ? u'\t' : u'\n');
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            text += QString::number(r * 0.5 + c) + (c < columns ? u'\t' : u'\n');
    return text;
}

TEST_F(MainWindowTest, PastedTableOfMaximalSizeReadsAndUndoes)
{
    const QString table = NumberTable(1000, 24);
    // The reference takes the same text through ClipboardCells() and stores it from cell (1, 1)
    // on. The block counts from 0 and the grid from 1, hence the + 1.
    const auto expected = ReadOfGrid([&](SpreadsheetGrid& g) {
        const CellBlock block = ClipboardCells(table);
        for (int r = 0; r < block.size(); ++r)
            for (int c = 0; c < block.at(r).size(); ++c)
                g.setCell(r + 1, c + 1, block.at(r).at(c));
    });
    // Reads the sample first, so that the later check shows a window that was read becoming unread
    // again.
    read();
    grid().clearMainRange();
    sheet().setCurrentIndex(grid().index(0, 0));
    sheet().pasteText(table);
    expectUnread();
    read();

    expectShows(expected->summary);
    EXPECT_EQ(label(QStringLiteral("Label02"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(label(QStringLiteral("Label04"))->text(), QStringLiteral("24"));
    EXPECT_TRUE(prompts.boxes.empty());

    grid().undoStack().undo(); // the read's write-back
    grid().undoStack().undo(); // the paste
    // After both undos the grid is as clearMainRange() left it. Row 1001 is the last pasted row,
    // since the header comes before the 1000 data rows.
    EXPECT_TRUE(IsEmptyCell(grid().cell(1, 1)));
    EXPECT_TRUE(IsEmptyCell(grid().cell(1001, 24)));
}

TEST_F(MainWindowTest, CopiesTheSelectionAsTabSeparatedText)
{
    sheet().setCurrentIndex(grid().index(1, 1));
    // Selects a block of two by two. Indexes (1, 1) to (2, 2) are the cells in rows 2 to 3 and
    // columns 2 to 3. The selection is replaced, so nothing chosen before is copied along.
    sheet().selectionModel()->select(QItemSelection(grid().index(1, 1), grid().index(2, 2)),
                                     QItemSelectionModel::ClearAndSelect);
    sheet().copySelection();
    const CellBlock block{{CellText(grid().cell(2, 2)), CellText(grid().cell(2, 3))},
                          {CellText(grid().cell(3, 2)), CellText(grid().cell(3, 3))}};
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ClipboardText(block));
    // Checks the literal text as well, because the comparison above builds its expectation with
    // ClipboardText() and would not notice a wrong separator there.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("0.2\t41.988")));
}

// Adds a temporary directory that is removed with the fixture, so files written by one test are
// not there for the next.
class MainWindowFileTest : public MainWindowTest {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(MainWindowFileTest, SavesWhatTheGridShowsAndAsksBeforeOverwriting)
{
    const auto expected = ReadOfStartupSample();
    const QString file = path(QStringLiteral("data.txt"));
    prompts.saveAnswer = file;
    // No read comes before this click. The save has to read the grid itself, which is why the
    // window shows a complete read afterwards.
    click(QStringLiteral("dcButBaoCun"));

    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs.at(0).title, QStringLiteral("将数据存储为---文本文件"));
    EXPECT_EQ(prompts.dialogs.at(0).filter, QStringLiteral("文本文件( .txt)|*.txt"));
    EXPECT_EQ(prompts.dialogs.at(0).defaultSuffix, QStringLiteral(".txt"));
    EXPECT_TRUE(prompts.boxes.empty());
    expectShows(expected->summary);
    const QByteArray saved = FileBytes(file);
    EXPECT_TRUE(saved.startsWith("*ID"));
    EXPECT_TRUE(saved.endsWith("\r\n\r\n"));

    // What the file holds reads back as the data that was saved.
    MemoryGrid back;
    auto data = std::make_unique<DataMatrix>();
    SnapshotHistory history;
    // A message in the result would mean that the load failed. The data are then compared with the
    // matrix computed before the save, so writing and loading are checked as a pair.
    ASSERT_FALSE(LoadDataFile(file, back, *data, history, true, QStringLiteral(","), true).message);
    EXPECT_EQ(data->RowCount, expected->data->RowCount);
    EXPECT_EQ(data->V, expected->data->V);
    EXPECT_EQ(data->ColumnNames[1], expected->data->ColumnNames[1]);

    // Puts known content in the file, so that the next step can tell a refused overwrite from one
    // that wrote the file anyway.
    WriteBytes(file, "old");
    prompts.answers = {false};
    click(QStringLiteral("dcButBaoCun"));
    // The second dialog starts with the file chosen in the first, so the window has to remember
    // it.
    EXPECT_EQ(prompts.dialogs.at(1).fileName, file);
    const UserMessage question = onlyBox();
    EXPECT_EQ(question.title, QStringLiteral("是否覆盖？"));
    EXPECT_EQ(question.text, QStringLiteral("该文本文件已经存在！是否覆盖此文件？"));
    EXPECT_EQ(FileBytes(file), QByteArray("old"));

    prompts.answers = {true};
    click(QStringLiteral("dcButBaoCun"));
    prompts.boxes.clear();
    // With the overwrite accepted, the file must hold the same bytes as the first save: saving
    // must not depend on the earlier save or on the refusal.
    EXPECT_EQ(FileBytes(file), saved);
}

TEST_F(MainWindowFileTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    const QString file = path(QStringLiteral("data.txt"));
    WriteBytes(file, "old");
    prompts.saveAnswer = file;
    {
        // Makes the write fail in the middle. The limit lasts only for this block, so the checks
        // below run without it, and active() confirms that it took effect before the save is
        // tried.
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        click(QStringLiteral("dcButBaoCun"));
    }

    ASSERT_EQ(prompts.boxes.size(), 2u); // the overwrite question, then the failure
    const UserMessage failure = prompts.boxes.back().message;
    EXPECT_EQ(failure.title, QStringLiteral("存储异常"));
    EXPECT_EQ(failure.text, QStringLiteral("将数据存储至文件时出现异常！"));
    EXPECT_EQ(prompts.boxes.back().buttons, QStringList{QStringLiteral("OK")});
    // The old content must survive a save that began and failed, so the target may not be emptied
    // before the new data are complete.
    EXPECT_EQ(FileBytes(file), QByteArray("old"));
}

TEST_F(MainWindowFileTest, LoadsGbkAndUtf8FilesAsOneUndoStep)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The same table in two encodings. Both must end in the same names, 甲 and 乙, in the grid.
    const Case cases[] = {
        {"gbk.txt", QByteArray("*ID , \xBC\xD7 , \xD2\xD2\r\nA1 , 1 , 2\r\nA2 , 3 , 4\r\n")},
        {"utf8.txt", QStringLiteral("*ID , 甲 , 乙\r\nA1 , 1 , 2\r\nA2 , 3 , 4\r\n").toUtf8()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString file = path(QString::fromLatin1(test.name));
        WriteBytes(file, test.bytes);
        prompts.openAnswer = file;
        // Puts the window in the read state, so that expectUnread() after the load proves that
        // loading resets it.
        read();
        click(QStringLiteral("dcButTiQu"));

        EXPECT_TRUE(prompts.boxes.empty());
        EXPECT_EQ(prompts.dialogs.back().title, QStringLiteral("提取文本文件中的数据"));
        expectUnread();
        EXPECT_EQ(CellText(grid().cell(1, 2)), QStringLiteral("甲"));
        EXPECT_EQ(CellText(grid().cell(1, 3)), QStringLiteral("乙"));
        EXPECT_EQ(grid().cell(3, 3), CellValue(4.0));
        MemoryGrid reference;
        auto data = std::make_unique<DataMatrix>();
        SnapshotHistory history;
        // Loads the same file without a window, which gives the grid the button should have
        // produced.
        LoadDataFile(file, reference, *data, history, true, QStringLiteral(","), true);
        EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(reference));
        EXPECT_TRUE(button(QStringLiteral("dcButHuiFu"))->isEnabled());

        const QString loaded = GridSnapshot(grid());
        // One undo has to take back the entire load and show the table as the read before it had
        // left it, with the star in the header. One redo has to bring the load back unchanged.
        grid().undoStack().undo();
        EXPECT_NE(GridSnapshot(grid()), loaded);
        EXPECT_EQ(CellText(grid().cell(1, 1)), QStringLiteral("*序号"));
        grid().undoStack().redo();
        EXPECT_EQ(GridSnapshot(grid()), loaded);
    }
    read();
    EXPECT_EQ(label(QStringLiteral("Label02"))->text(), QStringLiteral("2"));
}

TEST_F(MainWindowFileTest, RefusesBinaryAndOversizedFilesAndKeepsTheGrid)
{
    const QString binary = path(QStringLiteral("picture.png"));
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first of them.
    WriteBytes(binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString huge = path(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file begins with 70000 digits, so its start is plain text. It is then extended to 65
        // * 1024 * 1024 = 68157440 bytes. The block closes it before the window opens it.
        file.write(QByteArray(70000, '1'));
        ASSERT_TRUE(file.resize(65LL * 1024 * 1024)); // sparse: cheap to make
    }
    const QString before = GridSnapshot(grid());
    for (const QString& file : {binary, huge}) {
        SCOPED_TRACE(file.toStdString());
        prompts.openAnswer = file;
        click(QStringLiteral("dcButTiQu"));
        const UserMessage message = onlyBox();
        EXPECT_EQ(message.title, QStringLiteral("提取异常"));
        EXPECT_EQ(message.text, QStringLiteral("提取文件中数据时出现异常！"));
        EXPECT_FALSE(message.detail.isEmpty());
        EXPECT_EQ(GridSnapshot(grid()), before);
        // A refused file must not leave an undo step either, or the user could undo something that
        // never happened.
        EXPECT_EQ(grid().undoStack().count(), 0);
    }
}

TEST_F(MainWindowFileTest, ADroppedFileLoadsLikeTheLoadButton)
{
    const QString file = path(QStringLiteral("dropped.txt"));
    WriteBytes(file, QStringLiteral("*ID , 甲\r\nA1 , 9\r\n").toUtf8());
    QMimeData mime;
    // A file dragged from a file manager arrives as a list of local file URLs, which is what is
    // imitated here.
    mime.setUrls({QUrl::fromLocalFile(file)});
    const QPoint centre = form->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    // A drop reaches a widget only after it has accepted the drag on entry, so this answer matters
    // as much as the drop itself.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);

    EXPECT_EQ(CellText(grid().cell(1, 2)), QStringLiteral("甲"));
    EXPECT_EQ(grid().cell(2, 2), CellValue(9.0));
    click(QStringLiteral("dcButTiQu"));
    // The dialog now starts with the dropped file, so a drop has to be remembered in the same way
    // as a file chosen with the button.
    EXPECT_EQ(prompts.dialogs.back().fileName, file);
}

TEST_F(MainWindowFileTest, ACsvLoadsThroughTheImporterAndTheReadLeavesOutTheRowWithAMissingValue)
{
    const QString file = path(QStringLiteral("air.csv"));
    // The first header is empty and its column holds row names. The second record has NA in place
    // of a number.
    WriteBytes(file, "\"\",\"Ozone\",\"Wind\"\n\"1\",41,7.4\n\"2\",NA,8\n\"3\",12,12.6\n");
    QLabel* notice = label(QStringLiteral("LabelNotice"));
    EXPECT_TRUE(notice->isHidden());
    prompts.openAnswer = file;
    click(QStringLiteral("dcButTiQu"));

    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.dialogs.back().filter.contains(QStringLiteral("*.csv")));
    MemoryGrid expectedGrid;
    auto expectedData = std::make_unique<DataMatrix>();
    SnapshotHistory history;
    const FlowOutcome expected =
        LoadDataFile(file, expectedGrid, *expectedData, history, true, QStringLiteral(","), true);
    EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(expectedGrid));
    EXPECT_EQ(grid().cell(1, 1), CellValue(QStringLiteral("Ozone"))); // as pasted: header in row 1
    EXPECT_EQ(grid().cell(3, 1), CellValue(QStringLiteral("NA")));    // the row stays in the grid
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), NoticeLines(expected.notice).join(u'\n'));
    EXPECT_EQ(notice->text(),
              QStringLiteral("注意：文件按表格读入（逗号分隔、第 1 行是列名、第 1 列是行名）"));
    expectUnread();

    read();
    // Three records are loaded and the one with NA is left out, so two remain.
    EXPECT_EQ(label(QStringLiteral("Label02"))->text(), QStringLiteral("2"));
    EXPECT_EQ(TheDataMatrix().ColumnNames[1], QStringLiteral("Ozone"));
    // Rows and columns count from 1. The third record moves up to row 2 because the one before it
    // was dropped; its second column is Wind.
    EXPECT_EQ(TheDataMatrix().V[2][2], 12.6);
    // The notice counts rows of the grid, header included: the second record is in row 3. Since a
    // value was left out, the read does not rewrite the table.
    EXPECT_EQ(notice->text(), QStringLiteral("注意：1 行有缺失值（空单元格、NA 等），没有读入：第 3 行\n"
                                             "注意：表格保持原样，没有整理，以免丢掉这些数"));
}

// A number below the end of the data would be lost if the table were rewritten. The read therefore
// succeeds with a notice and leaves the cells alone, and saving is refused while numbers are left
// out.
TEST_F(MainWindowTest, AReadThatWouldDropNumbersSaysSoAndKeepsTheGrid)
{
    grid().setCell(14, 2, 5.0); // beside the label D14, below the row where the data end
    const QString before = GridSnapshot(grid());
    read();
    EXPECT_TRUE(isRead());
    QLabel* notice = label(QStringLiteral("LabelNotice"));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(),
              QStringLiteral("注意：数据在第 12 行结束（B12 为空），其下 1 行的 1 个数没有读入\n"
                             "注意：表格保持原样，没有整理，以免丢掉这些数"));
    EXPECT_EQ(GridSnapshot(grid()), before);

    prompts.saveAnswer = QDir::temp().filePath(QStringLiteral("never-written.txt"));
    click(QStringLiteral("dcButBaoCun"));
    EXPECT_TRUE(prompts.dialogs.empty()); // refused before the file dialog
    const UserMessage refusal = onlyBox();
    EXPECT_EQ(refusal.title, QStringLiteral("没有保存"));
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("1 个数没有读入")));

    sheet().setCurrentIndex(grid().index(0, 0));
    QTest::keyClick(&sheet(), Qt::Key_Delete); // any edit: the notice is stale
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(MainWindowTest, ALongNoticeScrollsRatherThanSqueezeTheControlsBelowIt)
{
    grid().setCell(3, 3, QStringLiteral("abc"));   // no number
    grid().setCell(4, 3, QStringLiteral("1E999")); // beyond a double
    grid().setCell(5, 4, CellValue{});             // ends its row before five more numbers
    grid().setCell(14, 2, 5.0);                    // below the row where the data end
    read();
    // Lets pending layout work finish, as the heights checked below are settled only then.
    QApplication::processEvents();
    QLabel* notice = label(QStringLiteral("LabelNotice"));
    // Four line breaks mean at least five lines of notice, enough to need the scroll bar. With
    // fewer, the checks below would prove nothing.
    ASSERT_GE(notice->text().count(u'\n'), 4);
    const auto* area = control<QScrollArea>(QStringLiteral("LabelNoticeArea"));
    EXPECT_FALSE(area->isHidden());
    // A scroll range above zero means that the text is taller than its area, so the area scrolls
    // and does not grow.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    QLabel* steps = label(QStringLiteral("LabelRead"));
    // The label wraps its text, so the height it needs depends on its width. Being any lower would
    // cut off lines.
    EXPECT_GE(steps->height(), steps->heightForWidth(steps->width()));
    for (QPushButton* below : {button(QStringLiteral("dcBut002Yuan")), button(QStringLiteral("dcButJiSuan"))})
        EXPECT_GE(below->height(), below->sizeHint().height()) << below->objectName().toStdString();
}

// Without the label column the single name would not be a header the next read finds: the
// load keeps the label column in the grid, and the save writes the data without labels.
TEST_F(MainWindowFileTest, SavingAOneColumnFileWithoutStoredLabelsWritesItsData)
{
    const QString file = path(QStringLiteral("one.txt"));
    WriteBytes(file, "*ID , A\r\nD1 , 5\r\nD2 , 6\r\n\r\n");
    // Has to be switched off before the load, since both the load and the save are to run with
    // this setting.
    control<QCheckBox>(QStringLiteral("CheckPId"))->setChecked(false);
    prompts.openAnswer = file;
    click(QStringLiteral("dcButTiQu"));
    EXPECT_TRUE(control<QLabel>(QStringLiteral("LabelNotice"))->isHidden()); // a single name is a header
    const QString saved = path(QStringLiteral("saved.txt"));
    prompts.saveAnswer = saved;
    click(QStringLiteral("dcButBaoCun"));

    EXPECT_TRUE(prompts.boxes.empty());
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("*A  \r\n  5\r\n  6\r\n\r\n"));
    // After the save the first column holds the data: the grid follows the form without labels
    // that was written to the file.
    EXPECT_EQ(grid().cell(2, 1), CellValue(5.0));
}

TEST_F(MainWindowTest, ClearAndRestoreCycleThroughTheHistory)
{
    read();                              // records the sample as it starts
    click(QStringLiteral("dcButClear")); // records the normal form the read wrote back
    EXPECT_TRUE(IsEmptyCell(grid().cell(1, 1)));
    EXPECT_EQ(button(QStringLiteral("dcButHuiFu"))->text(), QStringLiteral("恢复前1值"));
    ASSERT_TRUE(button(QStringLiteral("dcButHuiFu"))->isEnabled());

    // Steps back through the two recorded states, newest first: the normal form with the star,
    // then the sample as it started, without it. The number in the caption goes from 1 to 2 and
    // back to 1.
    click(QStringLiteral("dcButHuiFu"));
    EXPECT_EQ(CellText(grid().cell(1, 1)), QStringLiteral("*序号"));
    EXPECT_EQ(button(QStringLiteral("dcButHuiFu"))->text(), QStringLiteral("恢复前2值"));
    click(QStringLiteral("dcButHuiFu"));
    EXPECT_EQ(CellText(grid().cell(1, 1)), QStringLiteral("序号"));
    EXPECT_EQ(button(QStringLiteral("dcButHuiFu"))->text(), QStringLiteral("恢复前1值"));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(MainWindowTest, BadPastesLoseNothingAndNeverCrash)
{
    QString binary;
    // Produces scattered but repeatable characters. The remainder stays below 0xD7FF and so below
    // the surrogate range; i = 7 gives 55433 % 55295 = 138.
    for (int i = 0; i < 4096; ++i)
        binary += QChar(static_cast<char16_t>((i * 7919) % 0xD7FF));
    // clang-format off
    const QString pastes[] = {
        NumberTable(2600, 30),                                    // beyond A1:Z2000
        binary,                                                   // clipboard text that is no table
        QStringLiteral("1\t").repeated(10000) + QStringLiteral("1\n"), // 10,000 columns
        QString(1000000, u'9'),                                   // a cell of a million characters
    };
    // clang-format on
    MemoryGrid sample;
    testing::FillStartupSample(sample);
    for (const QString& text : pastes) {
        // Pastes from row 30 on, well below the sample, so any change in the sample's rows would
        // be damage done by the paste.
        sheet().setCurrentIndex(grid().index(29, 0));
        sheet().pasteText(text);
        EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(sample)); // rows 1…15 untouched
        read();
        // One undo is for the write-back of the read and one for the paste. When a read wrote
        // nothing back, the extra undo() does no harm: on a stack with nothing left it does
        // nothing.
        grid().undoStack().undo();
        grid().undoStack().undo();
        EXPECT_EQ(GridSnapshot(grid()), GridSnapshot(sample));
    }
    EXPECT_FALSE(prompts.boxes.empty()); // the cut pastes say so
}

TEST_F(MainWindowTest, AMillionDigitValueReadsAsAFiniteNumber)
{
    grid().clearMainRange();
    // A million nines are far beyond the largest double, about 1.8e308, and a plain conversion
    // would give infinity. The test asks only for a finite value, and for the neighbouring cell to
    // be read as usual.
    grid().setCell(1, 1, QString(1000000, u'9'));
    grid().setCell(1, 2, QStringLiteral("1"));
    read();
    EXPECT_TRUE(isRead());
    EXPECT_TRUE(std::isfinite(TheDataMatrix().V[1][1]));
    EXPECT_EQ(TheDataMatrix().V[1][2], 1.0);
}

TEST_F(MainWindowTest, TitleOpensTheMakersPage)
{
    QTest::mouseClick(label(QStringLiteral("LabelName")), Qt::LeftButton);
    // Comparing the whole list also makes sure that one click opens the page once.
    EXPECT_EQ(prompts.openedDocuments, QStringList{MakerPageAddress()});
}

TEST(MainWindowAccessibility, PublishesObjectNamesOnlyWhenAsked)
{
    RecordingPrompts prompts;
    {
        // This window is built without the environment variable and is gone before the second one
        // is made. With no description set, Qt reports the tooltip as the accessible description.
        FormXgChuLi form(prompts);
        auto* load = form.findChild<QPushButton*>(QStringLiteral("dcButTiQu"));
        ASSERT_NE(load, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(load);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description), load->toolTip());
    }
    // The variable is set just for the construction of the window, which therefore has to look at
    // it there. It is removed at once so that windows in later tests are not affected.
    qputenv("TABULIX_ACCESSIBLE_IDS", "1");
    FormXgChuLi form(prompts);
    qunsetenv("TABULIX_ACCESSIBLE_IDS");
    for (const char* name : {"dcButTiQu", "ComboWCX", "LabelRead", "SheetA", "dcButHls_7", "FormXgChuLi"}) {
        // findChild() searches the descendants and not the object itself, so the name of the form
        // is handled separately.
        const QWidget* widget = QString::fromLatin1(name) == form.objectName()
                                    ? &form
                                    : form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->accessibleDescription(), QString::fromLatin1(name));
        EXPECT_NE(widget->accessibleName(), QString::fromLatin1(name)) << "the id is no name";
    }
}

} // namespace
} // namespace tabulix
