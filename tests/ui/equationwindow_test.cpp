// SPDX-License-Identifier: GPL-3.0-or-later
#include "clioutput.h"
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/equations.h"
#include "core/crlf.h"
#include "ui/equationwindow.h"
#include "ui/mainwindow.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/memorygrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Drives the equation form through its sheet, its list of counts and its buttons, and compares
// cells and result text with what the analysis functions write into a MemoryGrid. Rows and columns
// count from 1: equation i is in row i + 1, with Y in column 2, "=" in column 3, the coefficient
// of Xk in column 3k + 1 and its label in the column after. A solve goes on after the click
// returns, so tests wait on isRunning before reading the result. Changing the count, pasting or
// typing replaces the previous result.
constexpr int SheetRows = 26;

QString DenseSystemFile(const char* name)
{
    QFile file(QStringLiteral(TABULIX_TEST_DATA "/equations/dense_24/") + QString::fromLatin1(name));
    // A file that cannot be opened gives an empty text; the comparisons in the tests then fail,
    // not this function.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The result text tabulix-cli solve prints for the dense system of 24 unknowns (LF line
// ends), found by the literal expansion in exact arithmetic.
QString DenseSystemResult()
{
    QString text = DenseSystemFile("expected.txt");
    text.chop(1); // the line end after the text
    return text;
}

class EquationWindowTest : public ::testing::Test {
protected:
    GridModel& model() { return *form.findChild<GridModel*>(QStringLiteral("SpBiaoModel")); }
    SpreadsheetView& sheet() { return *form.findChild<SpreadsheetView*>(QStringLiteral("SpBiao")); }
    QComboBox& list() { return *form.findChild<QComboBox*>(QStringLiteral("ComboFcz")); }
    QLabel& result() { return *form.findChild<QLabel*>(QStringLiteral("LabelJieGuo")); }
    QPushButton& button(const char* name) { return *form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString cell(int row, int column) { return CellText(model().cell(row, column)); }

    // As a user picks from the list: Home, then Down to the item of n equations.
    void chooseCount(int n)
    {
        // For 13 equations this is Home and then 11 times Down. The form lays the sheet out at
        // each count passed on the way, which the expected sheet has to repeat.
        QTest::keyClick(&list(), Qt::Key_Home);
        for (int i = MinEquationCount; i < n; ++i)
            QTest::keyClick(&list(), Qt::Key_Down);
    }

    void pasteAt(int row, int column, const QString& text)
    {
        // The model's indexes count from 0, the rows and columns of these tests from 1.
        sheet().setCurrentIndex(model().index(row - 1, column - 1));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&sheet(), Qt::Key_V, Qt::ControlModifier);
    }

    void type(int row, int column, const QString& text)
    {
        // Sets the cell through the model, without opening an editor or sending key events.
        model().setData(model().index(row - 1, column - 1), text);
    }

    bool solve(int timeout = 60'000)
    {
        QTest::mouseClick(&button("dcButJiSuan"), Qt::LeftButton);
        // Runs the event loop until the solve has ended; false means that the time ran out.
        return QTest::qWaitFor([&] { return !form.isRunning(); }, timeout);
    }

    // Every cell of the sheet equal to the same cells of a sheet in memory.
    void expectSheet(const MemoryGrid& expected)
    {
        // Covers the header, the 24 possible equations in rows 2 to 25 and one row beyond. ASSERT
        // stops at the first differing cell, since one shifted column would otherwise report a
        // failure for nearly the whole sheet.
        for (int row = 1; row <= SheetRows; ++row)
            for (int column = 1; column <= LastEquationColumn; ++column)
                ASSERT_EQ(cell(row, column), CellText(expected.cell(row, column)))
                    << "row " << row << " column " << column;
    }

    // Comes before form, which is initialised from it and is destroyed first.
    testing::RecordingPrompts prompts;
    FormFangCheng form{prompts};
};

TEST_F(EquationWindowTest, OpensOnTheExampleAndSolvesItToTwoTwoOne)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelName"))->text(), EquationTitleText());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelShuoMing"))->text(), EquationNoteText());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabRead"))->text(), EquationHintText());
    EXPECT_EQ(button("dcButJiSuan").text(), EquationSolveButtonText());
    EXPECT_EQ(button("dcButCancel").text(), QStringLiteral("取消"));
    EXPECT_FALSE(button("dcButCancel").isEnabled());
    // One item for each count from 2 to 24.
    ASSERT_EQ(list().count(), 23);
    EXPECT_EQ(list().currentText(), QStringLiteral("03 项方程组"));
    EXPECT_EQ(result().text(), EquationPlaceholderText());

    MemoryGrid expected;
    WriteEquationExample(expected);
    LayOutEquationSheet(expected, 3);
    expectSheet(expected);
    // The layout made while opening is not a step the user can undo.
    EXPECT_EQ(model().undoStack().count(), 0);

    ASSERT_TRUE(solve());
    EXPECT_EQ(result().text(), QStringLiteral("\r\n\r\nX1= 2 ；　X2= 2 ；　X3= 1 ；　"));
    // The command reads the same system from a file; it writes LF line ends and one more at the
    // end, hence the conversion.
    EXPECT_EQ(
        ToLf(result().text()) + u'\n',
        testing::CliOutput({QStringLiteral("solve"), QStringLiteral("solve_example_system/equations.txt")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(sheet().isEnabled());

    // Row 3, column 4 is the coefficient of X1 in equation 2. Any edit makes the shown result out
    // of date, so the label is emptied.
    type(3, 4, QStringLiteral("7"));
    EXPECT_EQ(result().text(), QString());
}

// n = 2 and 24 are the ends of the list; 13 is reached from 24, so that its layout must
// empty what 24 unknowns wrote.
TEST_F(EquationWindowTest, ListLaysTheSheetOutForTwoThirteenAndTwentyFourUnknowns)
{
    MemoryGrid expected;
    WriteEquationExample(expected);
    LayOutEquationSheet(expected, 3);
    for (int n : {2, 24, 13}) {
        SCOPED_TRACE(n);
        chooseCount(n);
        // Repeats each layout the list passes through. Going straight to n would differ, because a
        // smaller layout empties cells that the larger one then fills with 0.
        for (int step = MinEquationCount; step <= n; ++step)
            LayOutEquationSheet(expected, step);
        EXPECT_EQ(list().currentIndex(), n - 2);
        EXPECT_EQ(result().text(), EquationPlaceholderText());
        expectSheet(expected);
    }
    // Equation 13 is in row 14, its last coefficient in column 3 · 13 + 1 = 40 and the label in
    // 41; column 42 and row 15 must be empty again after the 24 unknowns.
    EXPECT_EQ(cell(14, 1), QStringLiteral("13"));
    EXPECT_EQ(cell(14, 40), QStringLiteral("0"));
    EXPECT_EQ(cell(14, 41), QStringLiteral("* X13"));
    EXPECT_EQ(cell(14, 42), QString());
    EXPECT_EQ(cell(15, 2), QString());
    // Row 4, column 10 is X3 in equation 3, 100 in the example. Passing through two equations
    // emptied it, and the larger layouts filled in 0.
    EXPECT_EQ(cell(4, 10), QStringLiteral("0")) << "equation 3 went with the layout of two";

    chooseCount(24);
    EXPECT_EQ(cell(25, 74), QStringLiteral("* X24"));
    EXPECT_EQ(cell(25, 73), QStringLiteral("0"));
}

TEST_F(EquationWindowTest, SingularSystemShowsTheFailureText)
{
    chooseCount(2);
    // Y comes first in each line, then X1 and X2. The second line is twice the first, so the
    // determinant is 1 · 4 - 2 · 2 = 0.
    pasteAt(2, 2, QStringLiteral("3\t1\t2\r\n6\t2\t4\r\n"));
    ASSERT_TRUE(solve());
    EXPECT_EQ(result().text(),
              QStringLiteral("\r\n\r\n　　Error -- 除数为零或数据溢出，无法得到方程组的唯一解！！！"));
    // The failure is told in the result label only, without a message box.
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(EquationWindowTest, BadCellTextIsReadAsTheLayoutReadsIt)
{
    const QString digits(1'000'000, QLatin1Char('7'));
    const QString letters(1'000'000, QLatin1Char('x'));
    const struct {
        const char* name;
        QString typed;
        QString shown; // after the solve's layout
        bool solved;
    } cases[] = {
        {"letters", QStringLiteral("abc"), QStringLiteral("0"), true},
        {"a number and letters", QStringLiteral("12abc"), QStringLiteral("12"), true},
        {"beyond the double range", QStringLiteral("1E999"), QStringLiteral("1E999"), false},
        {"a million digits", digits, digits, false},
        {"a million letters", letters, QStringLiteral("0"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites Y of equation 2; the rest of the example stays as it was.
        type(3, 2, c.typed);
        ASSERT_TRUE(solve());
        EXPECT_EQ(cell(3, 2), c.shown);
        MemoryGrid expected;
        WriteEquationExample(expected);
        // The raw text goes into the expected sheet too, so the analysis reads it itself: "12abc"
        // counts as 12 on both sides.
        expected.setCell(3, 2, CellValue{c.typed});
        const EquationOutcome outcome = SolveEquationSheet(expected, 3);
        // Letters count as 0 and still give a solution. 1E999 and a million digits exceed the
        // double range and end in the failure text.
        EXPECT_EQ(outcome.ok, c.solved);
        EXPECT_EQ(result().text(), outcome.text);
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// A system copied from a spreadsheet, pasted at Y of equation 1: the list grows to four
// equations, the numbers land in the user's cells, and the result is the one of the same
// system typed into those cells.
TEST_F(EquationWindowTest, PastedSystemFillsTheUserCellsAndIsOneUndoStep)
{
    // Five fields in each line, Y and four coefficients, so the list has to grow from three to
    // four. The last line leaves the field of X2 empty.
    const QString system = QStringLiteral("10\t1\t2\t3\t4\r\n11\t2\t1\t0\t0\r\n"
                                          "4\t0\t0\t1\t1\r\n-3\t1\t\t0\t-1\r\n");
    pasteAt(2, 2, system);
    EXPECT_EQ(list().currentText(), QStringLiteral("04 项方程组"));
    EXPECT_EQ(result().text(), QString());

    MemoryGrid expected;
    WriteEquationExample(expected);
    LayOutEquationSheet(expected, 3);
    LayOutEquationSheet(expected, 4);
    const CellBlock rows = ClipboardCells(system);
    for (int i = 0; i < 4; ++i) {
        // Field 0 is Y; field k goes to column 3k + 1, here 4, 7, 10 and 13, passing over the "="
        // and label cells.
        expected.setCell(i + 2, 2, CellValue{rows[i][0]});
        for (int k = 1; k <= 4; ++k)
            expected.setCell(i + 2, 3 * k + 1, CellValue{rows[i][k]});
    }
    expectSheet(expected);

    ASSERT_TRUE(solve());
    EXPECT_EQ(result().text(), SolveEquationSheet(expected, 4).text);
    EXPECT_TRUE(SolveEquationSheet(expected, 4).ok);

    QTest::keyClick(&sheet(), Qt::Key_Z, Qt::ControlModifier); // the solve's layout
    QTest::keyClick(&sheet(), Qt::Key_Z, Qt::ControlModifier); // the paste
    EXPECT_EQ(cell(2, 2), QStringLiteral("5"));
    EXPECT_EQ(cell(4, 10), QStringLiteral("100"));
    // Undo takes back the pasted numbers, but the layout for four equations stays: X4 of equation
    // 4 reads 0 and is not empty.
    EXPECT_EQ(cell(5, 13), QStringLiteral("0"));
}

TEST_F(EquationWindowTest, PasteBeyondTheLastEquationIsCutWithAMessage)
{
    QString lines;
    for (int i = 1; i <= 30; ++i)
        lines += QStringLiteral("%1 1\n").arg(i);
    pasteAt(3, 2, lines);
    EXPECT_EQ(list().currentText(), QStringLiteral("24 项方程组"));
    EXPECT_EQ(cell(25, 2), QStringLiteral("23"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("5"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, EquationPasteCutMessage().text);
}

// Whatever the clipboard holds, the paste writes user cells only and the solve that follows
// shows a result or the failure text.
TEST_F(EquationWindowTest, HostileClipboardTextFillsOnlyUserCells)
{
    // The cases share one form, and a paste never lowers the count: once the hundred thousand
    // lines have taken it to 24, the short texts that follow stay there.
    const struct {
        const char* name;
        QString text;
        int count; // equations after the paste
    } cases[] = {
        {"a million blanks", QString(1'000'000, QLatin1Char(' ')), 3},
        {"a line of half a million fields", QStringLiteral("1 ").repeated(500'000), 3},
        {"a hundred thousand lines", QStringLiteral("2\t1\n").repeated(100'000), 24},
        {"an unclosed quote", QStringLiteral("\"5\t1\n9\t2"), 24},
        {"only TABs and line ends", QStringLiteral("\t\t\r\n\t\r"), 24},
        {"letters and 1E999", QStringLiteral("abc\t1E999\tx\n1E999 1E999"), 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.boxes.clear();
        pasteAt(2, 2, c.text);
        EXPECT_EQ(list().currentIndex(), c.count - 2);
        for (int row = 2; row <= c.count + 1; ++row) {
            // The fixed cells between the numbers must survive the paste in every equation row.
            EXPECT_EQ(cell(row, 3), QStringLiteral("="));
            EXPECT_EQ(cell(row, 3 * c.count + 2), QStringLiteral("* X%1").arg(c.count));
        }
        ASSERT_TRUE(solve());
        // What such texts leave in the cells is not predicted. The sheet is copied as it stands
        // after the solve, and the analysis must give the same result for it.
        MemoryGrid expected;
        for (int row = 2; row <= c.count + 1; ++row)
            for (int column = 2; column <= LastEquationColumn; ++column)
                expected.setCell(row, column, model().cell(row, column));
        EXPECT_EQ(result().text(), SolveEquationSheet(expected, c.count).text);
    }
}

// The dense solve of 24 unknowns takes seconds in an optimised build and minutes in an
// unoptimised sanitizer build.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int DenseSolveTimeout = 900'000;
#else
constexpr int DenseSolveTimeout = 60'000;
#endif

TEST_F(EquationWindowTest, DenseSystemOfTwentyFourGivesTheResultOfTheCommandLine)
{
    pasteAt(1, 1, DenseSystemFile("equations.txt"));
    EXPECT_EQ(list().currentText(), QStringLiteral("24 项方程组"));
    ASSERT_TRUE(solve(DenseSolveTimeout));
    // The label uses CRLF line ends, the expected file LF.
    const QString shown = ToLf(result().text());
    EXPECT_EQ(shown, DenseSystemResult());
#if !defined(__SANITIZE_ADDRESS__) && defined(__OPTIMIZE__)
    // The command's own solve takes as long again, minutes in the slow builds, which compare
    // with the expected text alone.
    EXPECT_EQ(shown + u'\n',
              testing::CliOutput({QStringLiteral("solve"),
                                  QStringLiteral(TABULIX_TEST_DATA "/equations/dense_24/equations.txt")}));
#endif
}

TEST_F(EquationWindowTest, CancelAndEscStopASolveOfTwentyFourAndKeepTheWindow)
{
    pasteAt(1, 1, DenseSystemFile("equations.txt"));
    // The second round also shows that a cancelled solve leaves the form ready to start another.
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "dcButCancel");
        QTest::mouseClick(&button("dcButJiSuan"), Qt::LeftButton);
        ASSERT_TRUE(form.isRunning());
        EXPECT_TRUE(button("dcButCancel").isEnabled());
        EXPECT_FALSE(button("dcButJiSuan").isEnabled());
        EXPECT_FALSE(sheet().isEnabled());
        EXPECT_EQ(result().text(), EquationProgressText(2));
        QElapsedTimer stopping;
        // Started before the cancel, so the time for handling the key or click counts too.
        stopping.start();
        if (byEsc)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::mouseClick(&button("dcButCancel"), Qt::LeftButton);
        // Waits longer than the second allowed below, so a slow stop is reported with its measured
        // time.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isRunning(); }, 5000));
        EXPECT_LT(stopping.elapsed(), 1000);
        // The cancelled solve leaves the placeholder, neither the progress text nor part of a
        // result.
        EXPECT_EQ(result().text(), EquationPlaceholderText());
        EXPECT_TRUE(sheet().isEnabled());
        EXPECT_FALSE(button("dcButCancel").isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(EquationWindowClose, ClosingDuringASolveEndsItAtOnce)
{
    testing::RecordingPrompts prompts;
    auto form = std::make_unique<FormFangCheng>(prompts);
    // Hands the system over directly, without clipboard or key events.
    form->pasteSystem(DenseSystemFile("equations.txt"));
    form->findChild<QPushButton*>(QStringLiteral("dcButJiSuan"))->click();
    ASSERT_TRUE(form->isRunning());
    QElapsedTimer closing;
    closing.start();
    // Destroys the form while the solve is running; the destructor has to end it within the second
    // allowed.
    form.reset();
    EXPECT_LT(closing.elapsed(), 1000);
    // The override cursor belongs to the whole application and would outlive the form if this path
    // did not restore it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EquationWindowLaunch, OpensFromTheMainWindow)
{
    testing::RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    Press(main, "dcButFangCheng");
    ExpectLaunchedOnce<FormFangCheng>(main, QStringLiteral("FormFangCheng"));
}

} // namespace
} // namespace tabulix
