// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window reads from a pasted table and from a loaded spreadsheet equals what
// tabulix-cli reads from the same table: the same counts and the same notices.
#include "findcontrol.h"
#include "recordingprompts.h"
#include "support/qtprinting.h"

#include "ui/mainwindow.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using testing::RecordingPrompts;

// The lines of tabulix-cli read that the window shows too: the three counts, and the notices
// without the two that only a file has (which reader read it, and that read left out the text
// a save would write).
struct CliRead {
    // The first three lines of standard output, captions included, in the order in which counts()
    // builds them from the window.
    QStringList counts;
    QStringList notices;
};

// Runs the command line program as a separate process and collects what is comparable with the
// window: counts from standard output, notices from standard error. The order of the notices is
// kept, as the tests compare whole lists.
CliRead RunCliRead(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(TABULIX_CLI), QStringList{QStringLiteral("read")} + arguments);
    // A program that does not start or takes longer than a minute is recorded as a failure, and
    // the function still returns whatever output there is.
    EXPECT_TRUE(cli.waitForFinished(60'000));
    const QStringList out = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
    QStringList notices;
    for (const QString& line : QString::fromUtf8(cli.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(QStringLiteral("注意：文件按表格读入")) &&
            !line.startsWith(QStringLiteral("注意：保存会被拒绝")))
            notices.append(line);
    // mid() simply gives fewer lines when the output is shorter than three, so a failed run ends
    // in a mismatch and not in an access out of range.
    return {out.mid(0, 3), notices};
}

// Fixture for comparing two routes to the same numbers. A test brings a table into the real
// window, presses the read button, and holds counts() and notices() against RunCliRead() for the
// same table.
class MainWindowReadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<FormXgChuLi>(prompts);
        form->show();
        // A fatal failure in SetUp keeps the test body from running, so no test clicks in a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
    }

    QLabel* label(const QString& name) const { return FindControl<QLabel>(*form, name); }
    GridModel& grid() const { return *form->findChild<GridModel*>(); }
    void click(const QString& name) const
    {
        // A click on a disabled button would do nothing, so that case is reported here. The ASSERT
        // leaves only this helper; the calling test goes on.
        QPushButton* target = FindControl<QPushButton>(*form, name);
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Puts the captions back in front of the bare label values, so that a label showing 10 becomes
    // "总行数：10", the form of the program's output line.
    QStringList counts() const
    {
        return {QStringLiteral("总行数：") + label(QStringLiteral("Label02"))->text(),
                QStringLiteral("有效列数：") + label(QStringLiteral("Label04"))->text(),
                QStringLiteral("冗余列数：") + label(QStringLiteral("Label06"))->text()};
    }
    QStringList notices() const
    {
        QLabel* notice = label(QStringLiteral("LabelNotice"));
        // A hidden label must give an empty list. Splitting an empty text would give one empty
        // entry and would not equal a run without notices.
        return notice->isHidden() ? QStringList() : notice->text().split(u'\n');
    }

    // The file is closed when this function returns, so another process can read the complete
    // bytes from the returned path.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    RecordingPrompts prompts;
    std::unique_ptr<FormXgChuLi> form;
    QTemporaryDir dir;
};

TEST_F(MainWindowReadsTest, APastedTableReadsAsTheSameTableLoadedByTheCommandLine)
{
    // clang-format off
    const struct { const char* name; QByteArray table; } cases[] = {
        {"missing values and holes", "x\ty\tz\n1\t2\t3\nNA\t3\t4\n4\t\t5\n6\tn/a\t7\n8\t9\t10\n"},
        {"a shorter row",            "x\ty\n1\t2\n3\n5\t6\n"},
        {"decimal commas",           "x\ty\n1,5\t2,25\n3,5\t4\n"},
        {"units in the cells",       "x\ty\n1\t2.6V\n2\t12 mm\n3\t4\n"},
        {"a date column",            "日期\t值\n2024-03-05\t1\n2024-03-06\t2\n"},
        {"full-width digits",        "x\ty\n\xef\xbc\x91\t\xef\xbc\x92\n\xef\xbc\x93\t\xef\xbc\x94\n"},
        {"text in a value cell",     "名\t甲\t乙\na\t1\tabc\nb\t2\t3\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid is shared by all cases of the loop, so it is emptied first; otherwise cells of
        // a larger earlier table could remain beside a smaller one.
        click(QStringLiteral("dcButClear"));
        // The paste starts at the current cell. Model indexes count from 0, while cell() counts
        // from 1, so this is cell(1, 1).
        FindControl<SpreadsheetView>(*form, QStringLiteral("SheetA"))->setCurrentIndex(grid().index(0, 0));
        FindControl<SpreadsheetView>(*form, QStringLiteral("SheetA"))->pasteText(QString::fromUtf8(c.table));
        click(QStringLiteral("dcButDuQv"));
        const CliRead cli = RunCliRead({file(QStringLiteral("table.tsv"), c.table)});
        EXPECT_EQ(counts(), cli.counts);
        EXPECT_EQ(notices(), cli.notices);
    }
}

TEST_F(MainWindowReadsTest, AWorkbookOfSeveralSheetsAsksWhichAndReadsAsTheCommandLine)
{
    const QString workbook = QStringLiteral(TABULIX_TEST_DATA "/sheets/measurements.xlsx");
    prompts.openAnswer = workbook;
    // The recorded choice counts from 0, so 1 picks the second sheet, "日期". The command line
    // counts sheets from 1 and is given 2 below.
    prompts.itemChoiceAnswer = 1;
    click(QStringLiteral("dcButTiQu"));
    ASSERT_EQ(prompts.itemChoices.size(), 1u);
    EXPECT_EQ(prompts.itemChoices.back().items,
              (QStringList{QStringLiteral("数据"), QStringLiteral("日期")}));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(grid().cell(2, 1), CellValue(QStringLiteral("2024-03-05")));
    // Must be taken before the read button is pressed, because the read sets the notices anew. The
    // program loads and reads in one run, so its list is compared with both parts joined.
    const QStringList loadNotices = notices();
    click(QStringLiteral("dcButDuQv"));
    const CliRead cli = RunCliRead({workbook, QStringLiteral("--sheet"), QStringLiteral("2")});
    EXPECT_EQ(counts(), cli.counts);
    EXPECT_EQ(loadNotices + notices(), cli.notices);
}

TEST_F(MainWindowReadsTest, ACancelledSheetChoiceOrABrokenWorkbookLeavesTheGrid)
{
    const CellValue before = grid().cell(1, 1);
    prompts.openAnswer = QStringLiteral(TABULIX_TEST_DATA "/sheets/measurements.ods");
    // No value stands for a user who cancels the choice of sheet. The grid must stay as it was,
    // and no message may appear.
    prompts.itemChoiceAnswer = std::nullopt;
    click(QStringLiteral("dcButTiQu"));
    EXPECT_EQ(grid().cell(1, 1), before);
    EXPECT_TRUE(prompts.boxes.empty());

    QFile good(QStringLiteral(TABULIX_TEST_DATA "/sheets/measurements.xlsx"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // An .xlsx file is a ZIP archive with its directory at the end, so the first 2000 bytes alone
    // cannot be opened as a workbook.
    prompts.openAnswer = file(QStringLiteral("broken.xlsx"), good.readAll().left(2000));
    click(QStringLiteral("dcButTiQu"));
    EXPECT_EQ(grid().cell(1, 1), before);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes.back().message.text, QStringLiteral("提取文件中数据时出现异常！"));
    EXPECT_EQ(prompts.boxes.back().message.detail,
              QStringLiteral("文件已损坏，或不是 .xlsx / .ods 文件，无法读取。"));
}

} // namespace
} // namespace tabulix
