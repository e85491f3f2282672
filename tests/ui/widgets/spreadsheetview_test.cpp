// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"
#include "workspace/clipboardtext.h"
#include "workspace/datamatrix.h"
#include "workspace/gridreader.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Drives a spreadsheet view as a user would, with key presses, pastes and copies, and checks the
// result in the model behind it. Keys go to the view or to its open cell editor, the edit reaches
// the model, and the undo stack shows how many steps it took. A paste that does not fit is
// reported through a signal that the fixture records. Pasted tables hold row * 100 + column in
// each cell, so a value tells where it came from: 202 is row 2, column 2.
QString TableText(int rows, int columns)
{
    QString text;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            text += QString::number(row * 100 + column);
            text += column < columns ? u'\t' : u'\n';
        }
    }
    return text;
}

// Cells are addressed from 1 as in the model's own calls, and goTo() turns them into Qt indexes
// from 0. The view refers to the model, so the model is declared first and destroyed last.
class SpreadsheetViewTest : public ::testing::Test {
protected:
    SpreadsheetViewTest()
    {
        view.resize(800, 600);
        // The view has to be shown, because editor() looks for a visible child and a child of a
        // hidden window is never visible. Keyboard focus in turn needs an active window.
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
    }

    void goTo(int row, int column) { view.setCurrentIndex(model.index(row - 1, column - 1)); }

    QString text(int row, int column) const { return CellText(model.cell(row, column)); }

    // The open cell editor; a closed one stays hidden until it is deleted.
    QLineEdit* editor() const
    {
        for (QLineEdit* edit : view.viewport()->findChildren<QLineEdit*>()) {
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }

    GridModel model;
    SpreadsheetView view{model};
    QSignalSpy messages{&view, &SpreadsheetView::messageRaised};
};

TEST_F(SpreadsheetViewTest, PastesAtTheCurrentCellAsOneUndoStep)
{
    model.setCell(3, 2, 9.0);
    model.setCell(4, 3, QStringLiteral("old"));
    model.undoStack().clear();
    goTo(3, 2);
    // The quoted TAB belongs to its cell, so this is a block of two rows and two columns. The
    // blank first cell of the second row empties (4, 2), and the final line break does not start a
    // third row.
    view.pasteText(QStringLiteral("1\t\"a\tb\"\r\n\t4\r\n"));
    EXPECT_EQ(model.cell(3, 2), CellValue(QStringLiteral("1")));
    EXPECT_EQ(text(3, 3), "a\tb");
    EXPECT_TRUE(IsEmptyCell(model.cell(4, 2)));
    EXPECT_EQ(text(4, 3), "4");
    EXPECT_TRUE(IsEmptyCell(model.cell(5, 2)));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(model.undoStack().count(), 1);

    model.undoStack().undo();
    // The paste put text into this cell, yet undo restores a number.
    EXPECT_EQ(model.cell(3, 2), CellValue(9.0));
    EXPECT_EQ(text(4, 3), "old");
    EXPECT_TRUE(IsEmptyCell(model.cell(3, 3)));
    model.undoStack().redo();
    EXPECT_EQ(text(3, 3), "a\tb");
    EXPECT_EQ(text(4, 3), "4");
}

TEST_F(SpreadsheetViewTest, PasteBeyondTheSheetIsCutWithAMessageAndTouchesNothingElse)
{
    model.setCell(1998, 25, QStringLiteral("left"));
    model.setCell(1998, 24, QStringLiteral("beside"));
    model.setCell(1997, 25, QStringLiteral("above"));
    goTo(1999, 25);
    // Only a 2 by 2 corner of the 5 by 5 table fits between Y1999 and Z2000: 101, 102, 201 and
    // 202. The cells around it must keep their content.
    view.pasteText(TableText(5, 5));
    ASSERT_EQ(messages.count(), 1);
    const auto message = messages.at(0).at(0).value<UserMessage>();
    EXPECT_EQ(message.title, "Tabulix");
    EXPECT_EQ(message.text, QStringLiteral("粘贴的数据超出了表格范围（A1:Z2000），超出部分没有粘贴。"));
    EXPECT_EQ(text(1999, 25), "101");
    EXPECT_EQ(text(1999, 26), "102");
    EXPECT_EQ(text(2000, 26), "202");
    EXPECT_EQ(text(1998, 25), "left");
    EXPECT_EQ(text(1998, 24), "beside");
    EXPECT_EQ(text(1997, 25), "above");
    EXPECT_TRUE(IsEmptyCell(model.cell(1999, 24)));
}

TEST_F(SpreadsheetViewTest, HostileClipboardTextNeverLosesCellsOutsideThePaste)
{
    QString wide;
    // Each number is followed by a TAB, so the row ends in one more, empty cell.
    for (int column = 0; column < 10'000; ++column)
        wide += QString::number(column) + u'\t';
    QString junk(4096, Qt::Uninitialized);
    // The step is odd and the range a power of two, so the 4096 characters are all different; the
    // first is NUL.
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = QChar(static_cast<char16_t>((i * 7919) % 0x10000));
    const QString huge(1'000'000, u'x');

    // clang-format off
    const struct { const char* name; QString text; bool cut; } cases[] = {
        {"10,000 columns",              wide,                    true},
        {"binary junk with NUL",        junk,                    false},
        {"a million-character cell",    huge + u"\t1"_qs,        false},
        {"more rows than the sheet",    TableText(2500, 2),      true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one sheet, so each starts from an emptied one. Pasting at B2 leaves A1
        // outside, where damage would show.
        model.clearMainRange();
        model.setCell(1, 1, QStringLiteral("A1 stays"));
        messages.clear();
        goTo(2, 2);
        view.pasteText(c.text);
        EXPECT_EQ(messages.count(), c.cut ? 1 : 0);
        EXPECT_EQ(text(1, 1), "A1 stays");
        // The junk has no expected text written out, so the parser supplies the first cell to
        // compare with.
        const CellBlock block = ClipboardCells(c.text);
        EXPECT_EQ(text(2, 2), block.at(0).at(0));
    }
    // Relies on the 2500-row case being the last. Its first row went to row 2, so row 2000 holds
    // table row 1999, and 1999 * 100 + 1 is 199901.
    EXPECT_EQ(text(2000, 2), "199901");
}

TEST_F(SpreadsheetViewTest, PastesAThousandByTwentyFourTableTheReaderReads)
{
    goTo(1, 1);
    view.pasteText(TableText(1000, 24));
    EXPECT_EQ(text(1000, 24), "100024");
    EXPECT_EQ(model.undoStack().count(), 1);

    DataMatrix data;
    // The pasted cells are text; the reader turns them into numbers. Matrix position [1000][24]
    // matches the same cell of the sheet, so no row or column was taken for names or labels.
    ReadGrid(model, data, true);
    EXPECT_EQ(data.RowCount, 1000);
    EXPECT_EQ(data.ValidColumnCount, 24);
    EXPECT_EQ(data.V[1000][24], 100024.0);
}

TEST_F(SpreadsheetViewTest, CopiedSelectionRoundTripsThroughPaste)
{
    model.setCell(2, 2, 1.25);
    model.setCell(2, 3, QStringLiteral("say \"hi\"\tthere"));
    model.setCell(3, 2, QStringLiteral("two\r\nlines"));
    model.setCell(4, 4, QStringLiteral("outside"));
    // Selects B2:C3. C3 is blank and must come out as an empty cell, while D4 must not be copied.
    view.selectionModel()->select(QItemSelection(model.index(1, 1), model.index(2, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    view.copySelection();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, ClipboardText({{"1.25", "say \"hi\"\tthere"}, {"two\r\nlines", ""}}));

    // Moving the current cell changes the selection too, so the copy has to be made first.
    goTo(10, 1);
    view.pasteAtCurrent();
    EXPECT_EQ(text(10, 1), "1.25");
    EXPECT_EQ(text(10, 2), "say \"hi\"\tthere");
    EXPECT_EQ(text(11, 1), "two\r\nlines");
    EXPECT_TRUE(IsEmptyCell(model.cell(11, 2)));
    EXPECT_TRUE(IsEmptyCell(model.cell(10, 3)));
}

TEST_F(SpreadsheetViewTest, TypingStartsEditingAndEnterCommitsAndMovesDown)
{
    int changes = 0;
    model.setChangeHandler([&] { ++changes; });
    goTo(1, 1);
    // The key that opens the editor is also its first character, hence "1 2.5" below.
    QTest::keyClick(&view, Qt::Key_1);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), QStringLiteral(" 2.5"));
    QTest::keyClick(editor(), Qt::Key_Return);
    // The commit may need a turn of the event loop, so the test waits for the cell instead of
    // reading it right after the key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsEmptyCell(model.cell(1, 1)); }, 5000));
    EXPECT_EQ(model.cell(1, 1), CellValue(QStringLiteral("1 2.5")));
    EXPECT_EQ(view.currentIndex(), model.index(1, 0));
    // The handler runs once for the commit, not once for each character typed.
    EXPECT_EQ(changes, 1);

    // With no editor open, Enter only moves down.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex(), model.index(2, 0));
}

TEST_F(SpreadsheetViewTest, TabCommitsAndMovesRight)
{
    goTo(2, 1);
    QTest::keyClick(&view, Qt::Key_X);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(2, 1) == "x"; }, 5000));
    EXPECT_EQ(view.currentIndex(), model.index(1, 1));
    EXPECT_EQ(editor(), nullptr) << "the next cell is not being edited";

    // Tab without an open editor moves on as well, from column B to C.
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(view.currentIndex(), model.index(1, 2));
}

TEST_F(SpreadsheetViewTest, DeleteClearsTheSelectionAndCtrlZBringsItBack)
{
    model.setCell(1, 1, 1.0);
    model.setCell(2, 2, 2.0);
    model.setCell(3, 3, 3.0);
    view.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 1)),
                                  QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 1)));
    EXPECT_TRUE(IsEmptyCell(model.cell(2, 2)));
    EXPECT_EQ(model.cell(3, 3), CellValue(3.0));

    // One undo restores both cells, so deleting a selection is a single step.
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.cell(1, 1), CellValue(1.0));
    EXPECT_EQ(model.cell(2, 2), CellValue(2.0));
    QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(IsEmptyCell(model.cell(2, 2)));
    // Undoes again so that there is a step left for Ctrl+Shift+Z, the second redo shortcut.
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(IsEmptyCell(model.cell(1, 1)));
}

TEST_F(SpreadsheetViewTest, UndoOfATypedEditRestoresTheNumber)
{
    model.setCell(1, 1, 7.0);
    goTo(1, 1);
    QTest::keyClick(&view, Qt::Key_A);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(1, 1) == "a"; }, 5000));
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.cell(1, 1), CellValue(7.0));
}

TEST_F(SpreadsheetViewTest, CtrlAAndCtrlCCopyTheWholeSheet)
{
    model.setCell(2000, 26, QStringLiteral("Z2000"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const CellBlock copied = ClipboardCells(QGuiApplication::clipboard()->text());
    // Blank rows and cells are not trimmed: a single filled cell at the far corner still gives
    // 2000 rows of 26 cells.
    ASSERT_EQ(copied.size(), 2000);
    EXPECT_EQ(copied.at(1999).size(), 26);
    EXPECT_EQ(copied.at(1999).at(25), "Z2000");
}

} // namespace
} // namespace tabulix
