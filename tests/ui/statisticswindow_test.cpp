// SPDX-License-Identifier: GPL-3.0-or-later
#include "clioutput.h"
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"
#include "support/datafixture.h"
#include "support/qtprinting.h"
#include "workspace/startupsample.h"

#include "analysis/statisticsgrid.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "ui/statisticswindow.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/clipboardtext.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using testing::StartupSampleData;

using testing::RecordingPrompts;

// What `tabulix-cli stats --decimals D` prints, one line a row: the grid of the same template
// and fill, cells A…(columns + 1) joined by TAB.
QStringList CliStatsLines(const DataMatrix& data, int decimals)
{
    // The template goes in before the figures, the same order in which the window shows its design
    // texts and then makes its first fill.
    MemoryGrid grid;
    WriteStatisticsTemplate(grid);
    FillStatisticsGrid(grid, data, StatisticsPattern(decimals));
    QStringList lines;
    // Rows and columns given to cell() count from 1, so the loops include their upper bound. With
    // nine data columns the inner loop runs from 1 to 10, cells A to J.
    for (int row = 1; row <= StatisticsGridRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= data.ValidColumnCount + 1; ++column)
            cells << CellText(grid.cell(row, column));
        lines << cells.join(u'\t');
    }
    return lines;
}

class StatisticsWindowTest : public ::testing::Test {
protected:
    // Must run before control, model or sheet is used, since they dereference form. It returns
    // void because ASSERT_TRUE needs that, and a failure there leaves only this method: the test
    // body goes on.
    void open(const DataMatrix& shown)
    {
        form = std::make_unique<FormTongJi>(prompts, shown);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <class Control> Control* control(const char* name) const
    {
        return FindControl<Control>(*form, QString::fromLatin1(name));
    }
    QComboBox* decimals() const { return control<QComboBox>("ComboWei"); }
    GridModel& model() const { return *form->findChild<GridModel*>(); }
    SpreadsheetView& sheet() const { return *control<SpreadsheetView>("SheetB"); }

    // B2 is empty in the template and takes the count at the first fill, so a value there marks
    // that fill. With an empty matrix B2 stays empty and this gives false after five seconds; such
    // a test has to wait on the decimals box instead.
    bool waitForFirstFill() const
    {
        return QTest::qWaitFor([this] { return !IsEmptyCell(model().cell(2, 2)); }, 5000);
    }

    // Rows 1…12 of the grid, cells A…(columns + 1) joined by TAB, as the command prints them.
    QStringList shownLines(int columns) const
    {
        QStringList lines;
        for (int row = 1; row <= StatisticsGridRows; ++row) {
            QStringList cells;
            for (int column = 1; column <= columns + 1; ++column)
                cells << CellText(model().cell(row, column));
            lines << cells.join(u'\t');
        }
        return lines;
    }

    // The form is declared last and so is destroyed first, while the prompts and the sample it was
    // opened with still exist.
    RecordingPrompts prompts;
    std::unique_ptr<DataMatrix> data = StartupSampleData();
    std::unique_ptr<FormTongJi> form;
};

TEST_F(StatisticsWindowTest, ShowsTheDesignTextsAndTheTemplateUntilTheFirstFill)
{
    // An emptied matrix makes the first fill change nothing, so the bare template can be compared
    // both before and after the tick.
    ResetDataMatrix(*data);
    open(*data);
    EXPECT_EQ(form->objectName(), QStringLiteral("FormTongJi"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form->isModal());
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const struct {
        const char* name;
        const char16_t* text;
    } labels[] = {
        // clang-format off
        {"LabelName", u"数 据 统 计 分 析"},
        {"Label01", u"方差（Variance）是累积各个数据与平均值之差的平方和后再取平均数；方差等于均方差的平方，V = δ^ 2 。"},
        {"Label1", u"均方差(Mean Square Error)也称为标准偏差或标准差(Standard Deviation)；变异系数 = 均方差 ÷ 平均值。"},
        {"Label2", u"样本均方差等参数计算中使用频数为（N-1)的分母，总体均方差等参数计算中使用频数为 (N) 的分母。"},
        // clang-format on
    };
    for (const auto& label : labels)
        EXPECT_EQ(control<QLabel>(label.name)->text(), QString::fromUtf16(label.text)) << label.name;
    EXPECT_EQ(control<QPushButton>("dcButZhiShi")->text(), QStringLiteral("基础知识"));
    EXPECT_EQ(decimals()->toolTip(), QStringLiteral("统一设定输出系数的小数格式"));
    QStringList items;
    for (int i = 0; i < decimals()->count(); ++i)
        items << decimals()->itemText(i);
    EXPECT_EQ(items, StatisticsDecimalsItems());

    // Nothing is chosen until the timer's first tick chooses four decimals.
    EXPECT_EQ(decimals()->currentIndex(), -1);
    // Nothing between the return of open and the wait further down turns the event loop, so the
    // tick cannot fall between these checks. A wait added here could let it through.
    auto* timer = control<QTimer>("TimerB");
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isActive());
    // A second grid holding only the template serves as the reference; both are compared as
    // clipboard text, which covers the table in one check.
    MemoryGrid design;
    WriteStatisticsTemplate(design);
    EXPECT_EQ(StatisticsGridClipboardText(model()), StatisticsGridClipboardText(design));

    // Without data the first fill leaves the template as it is.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return decimals()->currentIndex() == DefaultStatisticsDecimalsIndex; }, 5000));
    // The timer is for one fill only: it stops at the tick that chooses the default item.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(StatisticsGridClipboardText(model()), StatisticsGridClipboardText(design));
}

TEST_F(StatisticsWindowTest, FillsTheStartupSampleAsTheCommandPrintsItAtEachChoiceOfDecimals)
{
    open(*data);
    EXPECT_TRUE(IsEmptyCell(model().cell(2, 2))); // not before the timer
    ASSERT_TRUE(waitForFirstFill());
    EXPECT_EQ(decimals()->currentText(), QStringLiteral("4 位小数"));
    EXPECT_EQ(shownLines(9), CliStatsLines(*data, 4));
    EXPECT_EQ(model().cell(2, 2), CellValue(10.0)); // the count is a number

    // An item stands for its index plus one decimals: item 0 gives 1 and item 3 gives 4. Item 9 is
    // the exception and matches the pattern made from 0. The grid is read straight after the
    // choice, so the refill has to happen within setCurrentIndex.
    decimals()->setCurrentIndex(9); // "最大位数"
    EXPECT_EQ(shownLines(9), CliStatsLines(*data, 0));
    decimals()->setCurrentIndex(0);
    EXPECT_EQ(shownLines(9), CliStatsLines(*data, 1));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(StatisticsWindowTest, CopiesTheWholeTableAsTabSeparatedText)
{
    open(*data);
    ASSERT_TRUE(waitForFirstFill());
    // Clears what an earlier test may have left, which could otherwise pass for a copy made by the
    // button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>("dcButFuZhi"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, StatisticsGridClipboardText(model()));
    // Splitting the copied text and joining it again checks the number of cells too: an eleventh
    // cell, even an empty one, would add a TAB and make the line differ from the command's.
    QStringList lines;
    for (const QStringList& row : ClipboardCells(copied))
        lines << row.join(u'\t');
    EXPECT_EQ(lines, CliStatsLines(*data, 4));
}

// The grid takes any text, as a spreadsheet does; a new choice of decimals rewrites the
// figures, and what the user typed elsewhere stays and is copied with the table.
TEST_F(StatisticsWindowTest, AnyTextTypedIntoTheGridIsKeptAndNeverBreaksIt)
{
    // The first column sums to 40 over eight rows, mean 5; its squared deviations sum to 32, so
    // the population variance is 4 and the deviation 2. The second column averages 0, which leaves
    // the ratio of deviation to mean without a divisor.
    auto two = MakeDataMatrix({{2, -1}, {4, 1}, {4, -1}, {4, 1}, {5, -1}, {5, 1}, {7, -1}, {9, 1}},
                              {QStringLiteral("长度"), QStringLiteral("偏差")});
    open(*two);
    ASSERT_TRUE(waitForFirstFill());
    const QString million(1'000'000, u'7');
    sheet().setCurrentIndex(model().index(2, 1)); // B3
    // index() counts from 0 while cell() counts from 1. The paste fills B3, C3 and D3; D3 is
    // index(2, 3) and cell(3, 4). B and C belong to the two data columns, D lies beyond them.
    sheet().pasteText(million + QStringLiteral("\tabc\t1E999\r\n"));
    sheet().setCurrentIndex(model().index(4, 24)); // Y5, the last column of the table
    sheet().pasteText(QStringLiteral("备注\r\n"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(CellText(model().cell(3, 4)), QStringLiteral("1E999"));

    // The refill overwrites the pasted B3 and C3 with figures, so the shown lines again equal the
    // command's. D3 and Y5 lie outside the two data columns and keep their text.
    decimals()->setCurrentIndex(1);
    const QStringList expected = CliStatsLines(*two, 2);
    EXPECT_EQ(shownLines(2), expected);
    // Indexes into the parsed block count from 0: [2][3] is D3, [4][24] is Y5, [0][3] is the
    // template's heading in D1, and [11][2] is C12, the last row of the second data column.
    const CellBlock copied = ClipboardCells(StatisticsGridClipboardText(model()));
    ASSERT_EQ(copied.size(), StatisticsGridRows);
    EXPECT_EQ(copied[2][3], QStringLiteral("1E999"));
    EXPECT_EQ(copied[4][StatisticsGridColumns - 1], QStringLiteral("备注"));
    EXPECT_EQ(copied[0][3], QStringLiteral("第三列"));
    EXPECT_EQ(copied[11][2], expected[11].split(u'\t')[2]);
}

TEST_F(StatisticsWindowTest, KnowledgeButtonOpensTheKnowledgePage)
{
    open(*data);
    QTest::mouseClick(control<QPushButton>("dcButZhiShi"), Qt::LeftButton);
    ExpectLaunchedOnce<FormZhiShi>(*form, QStringLiteral("FormZhiShi"));
}

// The window on the main window's start-up sample shows at each choice of decimals what
// tabulix-cli stats prints for the same sample.
TEST(StatisticsWindowLaunch, OpensOnTheReadSampleAndShowsWhatTheCommandPrints)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    // The read comes first so that the statistics window opens on a filled matrix; on an empty one
    // B2 would stay empty and the wait below would run out.
    Press(main, "dcButDuQv");
    Press(main, "dcButTongJi");
    auto* window = main.findChild<FormTongJi*>(QStringLiteral("FormTongJi"));
    ASSERT_NE(window, nullptr);
    const GridModel& grid = *window->findChild<GridModel*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsEmptyCell(grid.cell(2, 2)); }, 5000));
    auto* decimals = window->findChild<QComboBox*>(QStringLiteral("ComboWei"));
    const struct {
        int item;
        const char* option;
    } choices[] = {{3, "4"}, {1, "2"}, {9, "max"}};
    // Item 3 is already chosen by the first fill, so setting it again changes nothing and the
    // first round checks that fill. The other two rounds check refills.
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.option);
        decimals->setCurrentIndex(choice.item);
        // The command ends its last line with a newline as well, so one is added after each row
        // instead of between rows.
        QString shown;
        for (const QStringList& row : ClipboardCells(StatisticsGridClipboardText(grid)))
            shown += row.join(u'\t') + u'\n';
        EXPECT_EQ(shown,
                  testing::CliOutput({QStringLiteral("stats"), QStringLiteral("inputs/startup_sample.txt"),
                                      QStringLiteral("--decimals"), QString::fromLatin1(choice.option)}));
    }
    ExpectLaunchedOnce<FormTongJi>(main, QStringLiteral("FormTongJi"));
}

} // namespace
} // namespace tabulix
