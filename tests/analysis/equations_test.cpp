// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/equations.h"

#include "workspace/memorygrid.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tabulix {
namespace {

// The line breaks and the wide blanks in front are part of the message and are compared along with
// it.
const QString failureText =
    QStringLiteral("\r\n\r\n　　Error -- 除数为零或数据溢出，无法得到方程组的唯一解！！！");

// Reads a cell as text whether it holds a string or a number, so that typed and calculated cells
// can be compared in the same way.
QString Text(const MemoryGrid& sheet, int row, int column)
{
    return CellText(sheet.cell(row, column));
}

// Equation i in sheet row i + 1: Y in column 2, coefficient of Xj in column 3j + 1.
void WriteSystem(MemoryGrid& sheet, const std::vector<std::vector<QString>>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        sheet.setCell(row, 2, CellValue{rows[i][0]});
        // Steps over the sign and label columns: {"3", "1", "2"} ends up in columns 2, 4 and 7.
        // The cells between stay empty, as solving needs only the numbers.
        for (std::size_t j = 1; j < rows[i].size(); ++j)
            sheet.setCell(row, 3 * static_cast<int>(j) + 1, CellValue{rows[i][j]});
    }
}

TEST(EquationSheet, OpensOnTheExampleAndSolvesItToTwoTwoOne)
{
    MemoryGrid sheet;
    WriteEquationExample(sheet);
    const int n = EquationCountForIndex(DefaultEquationListIndex);
    ASSERT_EQ(n, 3);
    // Laying out comes after the example is written and must keep its numbers; the two cells
    // checked next are the Y and the X3 coefficient of the third equation.
    LayOutEquationSheet(sheet, n);
    EXPECT_EQ(Text(sheet, 4, 2), QStringLiteral("122"));
    EXPECT_EQ(Text(sheet, 4, 10), QStringLiteral("100"));

    // D = 81, numerators 162, 162 and 81.
    const EquationOutcome outcome = SolveEquationSheet(sheet, n);
    EXPECT_TRUE(outcome.ok);
    // 162 / 81 = 2 and 81 / 81 = 1. The line itself has 24 characters, short enough to get two
    // line breaks in front.
    EXPECT_EQ(outcome.text, QStringLiteral("\r\n\r\nX1= 2 ；　X2= 2 ；　X3= 1 ；　"));
}

// Each unknown Xj takes three columns: the sign in 3j, the number in 3j + 1 and the label in 3j +
// 2. For X1 the sign column holds "=" instead. Headings and row numbers are written for all 24
// unknowns even though only three are in use.
TEST(EquationSheet, LaysOutHeadingsSignsAndNumbers)
{
    MemoryGrid sheet;
    LayOutEquationSheet(sheet, 3);
    const struct {
        int row, column;
        const char16_t* text;
    } cells[] = {
        {1, 1, u"序号"},
        {1, 2, u"Y ="},
        {1, 4, u"A * X1"},
        {1, 6, u"﹢ B * X2"},
        {1, 9, u"﹢ C * X3"},
        {1, 72, u"﹢ X * X24"},
        {2, 1, u"1"},
        {25, 1, u"24"},
        {2, 3, u"="},
        {2, 5, u"* X1"},
        {2, 6, u"+"},
        {2, 8, u"* X2"},
        {4, 9, u"+"},
        {4, 11, u"* X3"},
        {2, 2, u"0"},
        {3, 4, u"0"},
        {4, 10, u"0"},
        // beyond three unknowns and three equations
        {2, 12, u""},
        {2, 13, u""},
        {2, 14, u""},
        {5, 2, u""},
        {5, 3, u""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.row).arg(c.column).toStdString());
        EXPECT_EQ(Text(sheet, c.row, c.column), QString::fromUtf16(c.text));
    }
}

// The upper limit of the layout: X24 takes columns 72 to 74 and equation 24 stands in row 25, with
// nothing written in the next column or row.
TEST(EquationSheet, TwentyFourUnknownsUseColumnSeventyFour)
{
    MemoryGrid sheet;
    LayOutEquationSheet(sheet, 24);
    EXPECT_EQ(Text(sheet, 25, 74), QStringLiteral("* X24"));
    EXPECT_EQ(Text(sheet, 25, 72), QStringLiteral("+"));
    EXPECT_EQ(Text(sheet, 25, 73), QStringLiteral("0"));
    EXPECT_TRUE(IsEmptyCell(sheet.cell(25, 75)));
    EXPECT_TRUE(IsEmptyCell(sheet.cell(26, 2)));
}

// Reading stops at the first character that cannot continue the number, and blanks inside it are
// skipped, so " 1 2 3" becomes 123. Empty cells and plain words turn into 0.
TEST(EquationSheet, NormalisesUserCellsToTheirLeadingNumber)
{
    const struct {
        CellValue typed;
        const char* shown;
    } cases[] = {
        {CellValue{}, "0"},
        {CellValue{QStringLiteral("abc")}, "0"},
        {CellValue{QStringLiteral("12abc")}, "12"},
        {CellValue{QStringLiteral(" 1 2 3")}, "123"},
        {CellValue{QStringLiteral("-.5e1")}, "-5"},
        {CellValue{2.5}, "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        MemoryGrid sheet;
        // Row 3, column 7 is the coefficient of X2 in equation 2, the last number cell that a
        // system of two still uses.
        sheet.setCell(3, 7, c.typed);
        LayOutEquationSheet(sheet, 2);
        EXPECT_EQ(Text(sheet, 3, 7), QString::fromLatin1(c.shown));
    }
}

// Shrinking the system discards the numbers outside it. Growing it again brings zeros, not the
// earlier values, while cells inside the smaller system are left alone.
TEST(EquationSheet, FewerUnknownsEmptyTheCellsBeyondAndMoreShowZeros)
{
    MemoryGrid sheet;
    LayOutEquationSheet(sheet, 5);
    for (int row = 2; row <= 6; ++row)
        for (int column : {2, 4, 7, 10, 13, 16})
            sheet.setCell(row, column, CellValue{QStringLiteral("7")});

    LayOutEquationSheet(sheet, 3);
    // Rows 5 and 6 are equations 4 and 5, which must lose their signs and labels along with their
    // numbers.
    for (int column = 2; column <= LastEquationColumn; ++column) {
        EXPECT_TRUE(IsEmptyCell(sheet.cell(5, column))) << column;
        EXPECT_TRUE(IsEmptyCell(sheet.cell(6, column))) << column;
    }
    for (int row = 2; row <= 4; ++row) {
        // Columns 12 to 17 belong to X4 and X5; column 10, checked next, is the coefficient of X3
        // and survives.
        for (int column = 12; column <= 17; ++column)
            EXPECT_TRUE(IsEmptyCell(sheet.cell(row, column))) << row << "," << column;
        EXPECT_EQ(Text(sheet, row, 10), QStringLiteral("7"));
    }

    LayOutEquationSheet(sheet, 5);
    // These cells held 7 before the system was reduced to three.
    EXPECT_EQ(Text(sheet, 2, 13), QStringLiteral("0"));
    EXPECT_EQ(Text(sheet, 4, 16), QStringLiteral("0"));
    EXPECT_EQ(Text(sheet, 6, 2), QStringLiteral("0"));
    EXPECT_EQ(Text(sheet, 6, 14), QStringLiteral("* X4"));
}

// Whatever the cause, the text is the same. In the case that the pre-test misses, the third row of
// coefficients is the sum of the other two, so no two rows are proportional. In the case of the
// solution beyond the range, the determinant 1E-300 is still a valid double, but X1 would be
// 1E+200 / 1E-150.
TEST(EquationSolve, SystemsWithoutAUniqueSolutionGiveTheFailureText)
{
    const struct {
        const char* name;
        std::vector<std::vector<QString>> rows;
    } cases[] = {
        {"proportional rows", {{"3", "1", "2"}, {"6", "2", "4"}}},
        {"a row of zero coefficients", {{"1", "1", "2"}, {"2", "0", "0"}}},
        {"an unknown whose coefficients are all zero", {{"1", "1", "0"}, {"2", "3", "0"}}},
        {"a zero determinant the pre-test misses",
         {{"1", "1", "2", "3"}, {"2", "4", "5", "6"}, {"3", "5", "7", "9"}}},
        {"a determinant that overflows", {{"1", "1E+200", "1"}, {"1", "1", "1E+200"}}},
        {"a solution beyond the double range", {{"1E+200", "1E-150", "0"}, {"1", "0", "1E-150"}}},
        {"a number beyond the double range", {{"1E+999", "1", "0"}, {"1", "0", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGrid sheet;
        WriteSystem(sheet, c.rows);
        // Solves straight from the number cells; no layout has to run first.
        const EquationOutcome outcome = SolveEquationSheet(sheet, static_cast<int>(c.rows.size()));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.text, failureText);
    }
}

// The layout leaves such a number as typed and does not replace it with 0, so the entry stays
// visible. It is the reading of the system that refuses it.
TEST(EquationSolve, NumberBeyondTheDoubleRangeIsKeptByTheLayout)
{
    MemoryGrid sheet;
    sheet.setCell(2, 2, CellValue{QStringLiteral("1E+999")});
    LayOutEquationSheet(sheet, 2);
    EXPECT_EQ(Text(sheet, 2, 2), QStringLiteral("1E+999"));
    EXPECT_FALSE(ReadEquationSystem(sheet, 2).has_value());
}

TEST(EquationSolve, CancelledSolveFails)
{
    MemoryGrid sheet;
    WriteEquationExample(sheet);
    // Set before the solve starts, so the outcome does not depend on timing.
    std::atomic<bool> cancel{true};
    CramerControl control;
    // The control holds only a pointer, so the flag has to live as long as the control is in use.
    control.cancel = &cancel;
    const EquationOutcome outcome = SolveEquationSheet(sheet, 3, control);
    EXPECT_FALSE(outcome.ok);
    // The text is the same as for an unsolvable system; only this flag tells the two apart.
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.text, failureText);

    // Clearing the flag is enough to use the same control again, since it looks at the flag
    // through its pointer.
    cancel = false;
    const EquationOutcome solved = SolveEquationSheet(sheet, 3, control);
    EXPECT_TRUE(solved.ok);
    EXPECT_FALSE(solved.cancelled);
}

// M = J + diag(1…12) with the solution Xj = j: every determinant is an integer far below 2^53,
// so each quotient is exact. The line "X1= 1 ；　" … "X12= 12 ；　" has 9·8 + 3·10 = 102
// characters: one line break in front.
TEST(EquationSolve, TwelveUnknownsGiveTheirExactSolution)
{
    const int n = 12;
    // Built directly without a sheet. Vector and matrix indices start at 1, matching the numbers
    // of equations and unknowns.
    EquationSystem system{n, MakeVector(n), Matrix(n, n)};
    QString expected = QStringLiteral("\r\n");
    for (int i = 1; i <= n; ++i) {
        double y = 0;
        for (int j = 1; j <= n; ++j) {
            system.m(i, j) = (i == j) ? 1.0 + i : 1.0;
            // Multiplies by the intended solution Xj = j, which makes the right side 78 + i * i:
            // 79 for the first equation and 222 for the last.
            y += system.m(i, j) * j;
        }
        At(system.b, i) = y;
        // Both places marked %1 receive i, once as the index of the unknown and once as its value.
        expected += QStringLiteral("X%1= %1 ；　").arg(i);
    }
    const EquationOutcome outcome = SolveEquations(system);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.text, expected);
}

TEST(EquationResult, LineNamesEachUnknownWithItsValue)
{
    Vector x = MakeVector(3);
    x[1] = 2;
    x[2] = -0.5;
    x[3] = 0.00001;
    EXPECT_EQ(EquationResultLine(x, 3), QStringLiteral("X1= 2 ；　X2= -0.5 ；　X3= 1E-05 ；　"));
}

// The number of breaks depends on the length of the bare line: two up to 97 characters, one from
// 98 to 199, none from 200. The cases sit on both sides of each limit.
TEST(EquationResult, ShortResultsArePushedDownByOneOrTwoLineBreaks)
{
    const struct {
        int length;
        int lineBreaks;
    } cases[] = {{1, 2}, {97, 2}, {98, 1}, {199, 1}, {200, 0}, {260, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const QString result(c.length, QLatin1Char('x'));
        EXPECT_EQ(PadEquationResult(result), QStringLiteral("\r\n").repeated(c.lineBreaks) + result);
    }
}

// A tab marks spreadsheet data, where two tabs in a row enclose an empty cell that must keep its
// place. In typed text a run of blanks and commas is a single separator, so "5 1,  1" gives three
// fields.
TEST(EquationPaste, SplitsSpreadsheetCellsAtTabsAndTextAtBlanksAndCommas)
{
    const struct {
        const char* name;
        QString text;
        CellBlock rows;
    } cases[] = {
        {"spreadsheet rows", QStringLiteral("5\t1\t1\r\n9\t\t3\r\n"), {{"5", "1", "1"}, {"9", "", "3"}}},
        {"typed text", QStringLiteral("5 1,  1\n\n 9,2 3 \n"), {{"5", "1", "1"}, {"9", "2", "3"}}},
        {"blank lines and empty rows skipped", QStringLiteral("\n  \n\t\t\n7 8\r"), {{"7", "8"}}},
        {"a quoted cell keeps its blanks", QStringLiteral("\"1 2\"\t3"), {{"1 2", "3"}}},
        {"nothing", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EquationPasteRows(c.text), c.rows);
    }
}

// Unknown 0 stands for Y and covers columns 1 to 3. After that the sign, number and label columns
// of an unknown all lead to it, as 6 and 8 do for X2. Rows outside the equations are moved to the
// nearest one: 0 and 1 give equation 1, 26 gives 24.
TEST(EquationPaste, AnchorsAtTheEquationAndTheUnknownOfTheCurrentCell)
{
    const struct {
        int row, column;
        int equation, unknown;
    } cases[] = {
        {1, 1, 1, 0}, {2, 2, 1, 0}, {3, 3, 2, 0},     {2, 4, 1, 1},   {2, 5, 1, 1},
        {4, 6, 3, 2}, {4, 8, 3, 2}, {25, 74, 24, 24}, {26, 1, 24, 0}, {0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.row).arg(c.column).toStdString());
        const EquationPasteAnchor anchor = EquationPasteAnchorAt(c.row, c.column);
        EXPECT_EQ(anchor.equation, c.equation);
        EXPECT_EQ(anchor.unknown, c.unknown);
    }
}

TEST(EquationPaste, FillsOnlyUserCellsAndGrowsTheSystemToHoldTheLines)
{
    MemoryGrid sheet;
    WriteEquationExample(sheet);
    LayOutEquationSheet(sheet, 3);
    // The first line has one field too many, the second is short, and the third starts with a
    // word.
    const CellBlock rows = {{"4", "1", "2", "3", "4", "99"}, {"8", "5"}, {"x", "1", "1", "1", "1"}, {"1"}};
    // Only the number of lines makes the system grow: four lines from equation 1 need four
    // equations, although the first line has five coefficients. A larger system keeps its size,
    // and 24 is the limit.
    EXPECT_EQ(EquationCountForPaste(3, {1, 0}, rows), 4);
    EXPECT_EQ(EquationCountForPaste(6, {1, 0}, rows), 6);
    EXPECT_EQ(EquationCountForPaste(3, {22, 0}, rows), 24);
    // Four lines from equation 21 end exactly at 24; from equation 22 the last one would be number
    // 25.
    EXPECT_FALSE(PasteReachesBeyondLastEquation({21, 0}, rows));
    EXPECT_TRUE(PasteReachesBeyondLastEquation({22, 0}, rows));

    // The larger system is laid out before pasting, so that the signs and labels checked below
    // already stand around the new cells.
    LayOutEquationSheet(sheet, 4);
    PasteEquationRows(sheet, 4, {1, 0}, rows);
    EXPECT_EQ(Text(sheet, 2, 2), QStringLiteral("4"));
    EXPECT_EQ(Text(sheet, 2, 13), QStringLiteral("4"));
    EXPECT_TRUE(IsEmptyCell(sheet.cell(2, 16))) << "the field beyond X4 is left out";
    EXPECT_EQ(Text(sheet, 3, 4), QStringLiteral("5"));
    EXPECT_TRUE(IsEmptyCell(sheet.cell(3, 7))) << "a short line empties the rest of its row";
    // Pasting stores the field as it is; turning words into 0 is left to the layout.
    EXPECT_EQ(Text(sheet, 4, 2), QStringLiteral("x"));
    EXPECT_EQ(Text(sheet, 2, 3), QStringLiteral("="));
    EXPECT_EQ(Text(sheet, 2, 5), QStringLiteral("* X1"));
    EXPECT_EQ(Text(sheet, 3, 6), QStringLiteral("+"));

    // At X2 of equation 2: the first field of each line is a coefficient of X2.
    PasteEquationRows(sheet, 4, {2, 2}, {{"-1", "-2"}, {"-3"}});
    EXPECT_EQ(Text(sheet, 3, 7), QStringLiteral("-1"));
    EXPECT_EQ(Text(sheet, 3, 10), QStringLiteral("-2"));
    EXPECT_EQ(Text(sheet, 4, 7), QStringLiteral("-3"));
    // The one-field line also clears the unknowns to the right of it, while cells to the left of
    // the starting column, like the 5 checked next, are not touched.
    EXPECT_TRUE(IsEmptyCell(sheet.cell(4, 10)));
    EXPECT_EQ(Text(sheet, 3, 4), QStringLiteral("5"));
    EXPECT_EQ(Text(sheet, 4, 9), QStringLiteral("+"));
}

// The list runs from 2 to 24 unknowns, hence 23 entries with two-digit numbers.
TEST(EquationTexts, MatchTheWindow)
{
    const QStringList items = EquationCountItems();
    ASSERT_EQ(items.size(), 23);
    EXPECT_EQ(items.front(), QStringLiteral("02 项方程组"));
    EXPECT_EQ(items.back(), QStringLiteral("24 项方程组"));
    EXPECT_EQ(EquationPlaceholderText(),
              QStringLiteral("\r\n\r\n　　此处显示方程组的解。。。。。。  显示方程组的解。。。。。。  "
                             "显示方程组的解。。。。。。"));
    EXPECT_EQ(EquationProgressText(2),
              QStringLiteral("\r\n　　请等待。。。。。。正在计算中。。。。。。。。。。。。。。"));
    // A solve has one step for the main determinant and one for each numerator. Both checked
    // values are the step plus 3: 4 after the first step, 7 after the fourth and last step of
    // three unknowns.
    EXPECT_EQ(EquationMarksAfterStep(1), 4) << "after D";
    EXPECT_EQ(EquationMarksAfterStep(3 + 1), 3 + 4) << "after the last of three numerators";
    EXPECT_EQ(
        EquationSolveButtonText(),
        QStringLiteral("处 理 原 始 数 据，读 取 各 列 的 系 数 数 组  ===>  利 用 行 列 式 求 解 方 程 组"));
    EXPECT_EQ(EquationNoteText(), QStringLiteral("请不要删除某行或某列，这将造成数据混乱；请仅修改蓝色数字所"
                                                 "在格，灰色字母格是程序自动生成的，不要修改！"));
    EXPECT_EQ(EquationHintText(), QStringLiteral("Ｘ变量的系数：如果某列(行)的数值都为零，或某两列(两行)"
                                                 "的数据完全对应成比例，则没有唯一解(无解或多解)。"));
}

} // namespace
} // namespace tabulix
