// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gridmodel.h"

#include "core/types.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace tabulix {
namespace {

// Exercises a grid of cells through both of its interfaces: the program-side calls, which count
// rows and columns from 1, and the Qt model calls, which count from 0. The fixture watches one
// default-sized model with a model tester, two signal spies and a counter raised by the change
// handler. A test can therefore check what an edit stored and also how often it was announced.
// Tests of edits then step the undo stack to show what one step covers; set-up writes leave steps
// and notifications too, so tests clear or reset these before they count.
class GridModelTest : public ::testing::Test {
protected:
    GridModelTest()
    {
        model.setChangeHandler([this] { ++handlerCalls; });
    }

    GridModel model;
    // Fatal mode aborts the run as soon as the model breaks Qt's item model rules. Members are
    // built in declaration order, so the model has to stand above the tester and the spies that
    // take its address.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy contentSpy{&model, &GridModel::contentChanged};
    QSignalSpy dataSpy{&model, &QAbstractItemModel::dataChanged};
    int handlerCalls = 0;
};

TEST_F(GridModelTest, ShowsColumnLettersAndRowNumbersOverA1ToZ2000)
{
    EXPECT_EQ(model.rowCount(), 2000);
    EXPECT_EQ(model.columnCount(), 26);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "A");
    EXPECT_EQ(model.headerData(25, Qt::Horizontal).toString(), "Z");
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(model.headerData(1999, Qt::Vertical).toString(), "2000");
}

// Builds its own model because the fixture's has the default size.
TEST(GridModelSize, AGivenSizeIsLetteredAsSpreadsheetsAreAndKeepsItsEdge)
{
    GridModel model(GridSize{26, 74});
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(model.rowCount(), 26);
    EXPECT_EQ(model.columnCount(), 74);
    // Column 74 is 2 * 26 + 22, which is B followed by the 22nd letter, V.
    EXPECT_EQ(model.rangeName(), QStringLiteral("A1:BV26"));
    // Columns here count from 0. The letters have no zero digit, so Z (25) is followed by AA (26),
    // and ZZ (701) by AAA (702).
    const struct {
        int column;
        const char* heading;
    } headings[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {51, "AZ"},
                    {52, "BA"}, {73, "BV"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& h : headings)
        EXPECT_EQ(ColumnHeading(h.column), QString::fromLatin1(h.heading)) << h.column;
    EXPECT_EQ(model.headerData(73, Qt::Horizontal).toString(), "BV");

    // The first write hits the last cell of the sheet; the next two are one row and one column too
    // far and are dropped without an error.
    model.setCell(26, 74, CellValue{QStringLiteral("corner")});
    model.setCell(27, 1, CellValue{QStringLiteral("below")});
    model.setCell(1, 75, CellValue{QStringLiteral("right")});
    EXPECT_EQ(CellText(model.cell(26, 74)), QStringLiteral("corner"));
    EXPECT_TRUE(IsEmptyCell(model.cell(27, 1)));
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 75)));
    EXPECT_EQ(model.data(model.index(25, 73)).toString(), QStringLiteral("corner"));

    // The block's corner counts from 0, so "a" lands in row 26, column 73, and "b" replaces
    // "corner" in column 74. "c" would need column 75 and "d" row 27, so both are cut off.
    model.writeUserBlock(25, 72, {{"a", "b", "c"}, {"d"}}, QStringLiteral("粘贴"));
    EXPECT_EQ(CellText(model.cell(26, 73)), QStringLiteral("a"));
    EXPECT_EQ(CellText(model.cell(26, 74)), QStringLiteral("b"));
    // A range that reaches past the sheet is cleared as far as the sheet goes.
    model.clearRange(1, 1, 100, 100);
    EXPECT_TRUE(IsEmptyCell(model.cell(26, 74)));
}

TEST_F(GridModelTest, NumberStaysNumberAndTextStaysText)
{
    model.setCell(2, 3, 1.5);
    // Text that looks like a number is not converted: the spaces and leading zeros survive both in
    // the cell and in what the model displays.
    model.setCell(1, 1, QStringLiteral(" 007 "));
    EXPECT_EQ(model.cell(2, 3), CellValue(1.5));
    EXPECT_EQ(model.cell(1, 1), CellValue(QStringLiteral(" 007 ")));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), "1.5");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), " 007 ");
    EXPECT_TRUE(IsEmptyCell(model.cell(3, 3)));
}

// A cell holds only finite numbers. An infinity becomes the sentinel with its own sign, and NaN,
// which has no usable sign, becomes the positive one.
TEST_F(GridModelTest, StoresNoInfinityOrNaN)
{
    model.setCell(1, 1, std::numeric_limits<double>::infinity());
    model.setCell(1, 2, -std::numeric_limits<double>::infinity());
    model.setCell(1, 3, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(model.cell(1, 1), CellValue(OverflowSentinel));
    EXPECT_EQ(model.cell(1, 2), CellValue(-OverflowSentinel));
    EXPECT_EQ(model.cell(1, 3), CellValue(OverflowSentinel));
}

// Each write misses by one: row 2001 of 2000, column 27 of 26, and index 0 where counting starts
// at 1. Reading such a cell gives an empty one instead of failing.
TEST_F(GridModelTest, IgnoresCellsOutsideTheSheet)
{
    model.setCell(2001, 1, 1.0);
    model.setCell(1, 27, 1.0);
    model.setCell(0, 0, 1.0);
    EXPECT_TRUE(IsEmptyCell(model.cell(2001, 1)));
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 27)));
    EXPECT_TRUE(IsEmptyCell(model.cell(0, 0)));
}

TEST_F(GridModelTest, ClearRangeEmptiesOnlyTheRange)
{
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            model.setCell(row, column, row * 10.0 + column);
    model.clearRange(2, 2, 3, 3);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // Both ends of the range belong to it, so 4 of the 16 cells are emptied and 12 keep
            // their values.
            const bool inside = row >= 2 && row <= 3 && column >= 2 && column <= 3;
            EXPECT_EQ(IsEmptyCell(model.cell(row, column)), inside) << row << "," << column;
        }
    }
    model.clearMainRange();
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 1)));
    EXPECT_TRUE(IsEmptyCell(model.cell(4, 4)));
}

TEST_F(GridModelTest, ProgramEditIsOneUndoStepOneNotificationAndOneDataChanged)
{
    model.setCell(1, 1, QStringLiteral("old"));
    // The set-up write above was a step of its own; without this the count of 1 below would be 2.
    model.undoStack().clear();
    contentSpy.clear();
    dataSpy.clear();
    handlerCalls = 0;
    {
        // The edit lasts as long as this object. Its writes take effect at once, but the undo step
        // and the notifications wait for the closing brace.
        GridModel::ProgramEdit edit(model, QStringLiteral("读取"));
        model.clearMainRange();
        for (int row = 1; row <= 1000; ++row)
            for (int column = 1; column <= 24; ++column)
                model.setCell(row + 1, column + 1, row * 100.0 + column);
        EXPECT_EQ(model.cell(2, 2), CellValue(101.0)) << "written cells read back during the edit";
        EXPECT_EQ(handlerCalls, 0);
    }
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(contentSpy.count(), 1);
    ASSERT_EQ(dataSpy.count(), 1);
    // The reported rectangle runs from A1, where "old" was removed, to row 1001, column 25, the
    // last cell written. Although the whole main range was cleared, the signal does not cover the
    // whole sheet.
    EXPECT_EQ(dataSpy.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(dataSpy.at(0).at(1).value<QModelIndex>(), model.index(1000, 24));
    EXPECT_EQ(model.undoStack().count(), 1);
    EXPECT_EQ(model.undoStack().undoText(), QStringLiteral("读取"));

    // Undo and redo each announce the whole step once, which takes the handler count from 1 to 2
    // and then 3.
    model.undoStack().undo();
    EXPECT_EQ(model.cell(1, 1), CellValue(QStringLiteral("old")));
    EXPECT_TRUE(IsEmptyCell(model.cell(2, 2)));
    EXPECT_TRUE(IsEmptyCell(model.cell(1001, 25)));
    EXPECT_EQ(handlerCalls, 2);
    model.undoStack().redo();
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 1)));
    // The last pass of the loops wrote 1000 * 100 + 24 one row down and one column right.
    EXPECT_EQ(model.cell(1001, 25), CellValue(100024.0));
    EXPECT_EQ(handlerCalls, 3);
    EXPECT_EQ(dataSpy.count(), 3);
}

TEST_F(GridModelTest, NestedProgramEditsAndUserEditsJoinTheOuterOne)
{
    {
        GridModel::ProgramEdit outer(model, QStringLiteral("载入"));
        model.setCell(1, 1, 1.0);
        {
            // Closing the inner edit neither ends the step nor notifies; only the outermost edit
            // does.
            GridModel::ProgramEdit inner(model, QStringLiteral("内"));
            model.setCell(1, 2, 2.0);
        }
        // An edit that arrives through the Qt interface while a program edit is open, here in cell
        // (2, 1), joins the open step instead of pushing its own.
        model.setData(model.index(1, 0), QStringLiteral("typed meanwhile"));
        model.setCell(1, 3, 3.0);
    }
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(model.undoStack().count(), 1);
    model.undoStack().undo();
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 1)));
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 2)));
    EXPECT_TRUE(IsEmptyCell(model.cell(2, 1)));
}

// Steps are not merged even when they hit the same cell: the first undo takes back the clearing
// and shows 2.0, the second shows 1.0.
TEST_F(GridModelTest, EachProgramWriteOutsideAnEditIsOneStep)
{
    model.setCell(1, 1, 1.0);
    model.setCell(1, 1, 2.0);
    model.clearRange(1, 1, 1, 1);
    EXPECT_EQ(model.undoStack().count(), 3);
    EXPECT_EQ(handlerCalls, 3);
    EXPECT_EQ(contentSpy.count(), 3);
    model.undoStack().undo();
    EXPECT_EQ(model.cell(1, 1), CellValue(2.0));
    model.undoStack().undo();
    EXPECT_EQ(model.cell(1, 1), CellValue(1.0));
}

TEST_F(GridModelTest, UserEditStoresTheTypedTextAsOneStep)
{
    model.setCell(1, 1, 5.0);
    handlerCalls = 0;
    // The typed text is kept as text, spaces included, although it could be read as 1000. Undo has
    // to bring back the number 5.0, not its text.
    ASSERT_TRUE(model.setData(model.index(0, 0), QStringLiteral(" 1e3 ")));
    EXPECT_EQ(model.cell(1, 1), CellValue(QStringLiteral(" 1e3 ")));
    EXPECT_EQ(handlerCalls, 1);
    model.undoStack().undo();
    EXPECT_EQ(model.cell(1, 1), CellValue(5.0));
    model.undoStack().redo();
    EXPECT_EQ(model.cell(1, 1), CellValue(QStringLiteral(" 1e3 ")));
}

TEST_F(GridModelTest, EditorClosedWithoutChangeKeepsTheNumberAndRaisesNothing)
{
    model.setCell(1, 1, 2.5);
    const int steps = model.undoStack().count();
    handlerCalls = 0;
    // This is what a view does when an editor closes untouched: it hands back the text it was
    // given. Storing that would turn the number 2.5 into the text "2.5", so the model accepts the
    // call but changes nothing and adds no step.
    ASSERT_TRUE(model.setData(model.index(0, 0), model.data(model.index(0, 0), Qt::EditRole)));
    EXPECT_EQ(model.cell(1, 1), CellValue(2.5));
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(model.undoStack().count(), steps);
}

TEST_F(GridModelTest, ParseTextInsideAProgramEditIsOneStep)
{
    {
        GridModel::ProgramEdit edit(model, QStringLiteral("恢复"));
        // TAB parts cells and CR LF parts rows. The quote before the 2 is never closed, so it
        // stays in the cell as an ordinary character.
        model.parseText(QStringLiteral("a\tb\r\n1\t\"2\r\n"));
    }
    EXPECT_EQ(model.cell(2, 2), CellValue(QStringLiteral("\"2")));
    EXPECT_EQ(model.undoStack().count(), 1);
    EXPECT_EQ(handlerCalls, 1);
}

TEST_F(GridModelTest, UserBlockWriteClearsEmptyAndMissingCellsAndStopsAtTheSheetEdge)
{
    model.setCell(1999, 25, QStringLiteral("keep?"));
    model.setCell(2000, 26, QStringLiteral("gone"));
    model.setCell(1999, 24, QStringLiteral("left alone"));
    // Index (1998, 24) is cell (1999, 25), which leaves room for two rows and two columns. The
    // second row is shorter than the first, and its missing cell empties (2000, 26), which held
    // "gone". The texts "beyond" fall outside the sheet.
    model.writeUserBlock(1998, 24, {{"x", "", "beyond"}, {"y"}, {"beyond"}}, QStringLiteral("粘贴"));
    EXPECT_EQ(model.cell(1999, 25), CellValue(QStringLiteral("x")));
    EXPECT_TRUE(IsEmptyCell(model.cell(1999, 26)));
    EXPECT_EQ(model.cell(2000, 25), CellValue(QStringLiteral("y")));
    EXPECT_TRUE(IsEmptyCell(model.cell(2000, 26)));
    EXPECT_EQ(model.cell(1999, 24), CellValue(QStringLiteral("left alone")));
    EXPECT_EQ(model.undoStack().undoText(), QStringLiteral("粘贴"));
}

} // namespace
} // namespace tabulix
