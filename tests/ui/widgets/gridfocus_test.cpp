// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// A grid between two other controls, as in the windows: the keys that leave it have
// somewhere to go.
class GridFocusTest : public ::testing::Test {
protected:
    GridFocusTest()
    {
        auto* layout = new QVBoxLayout(&window);
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(view);
        layout->addWidget(after);
        window.resize(600, 400);
        window.show();
        // Key and focus checks need an active window; without one QApplication::focusWidget()
        // gives null.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
        model.setCell(1, 1, QStringLiteral("x"));
        // Together with A1 this fixes where Tab leaves the grid; moving the value changes the
        // expected results in the Tab tests.
        model.setCell(3, 2, 5.0); // B3: the last cell that holds something
        view->setFocus();
    }

    // Takes rows and columns from 1, as cell() does, and subtracts 1 for the model's index:
    // goTo(2, 1) is A2, index(1, 0).
    void goTo(int row, int column) { view->setCurrentIndex(model.index(row - 1, column - 1)); }

    QString focused() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus == view ? QStringLiteral("grid") : focus ? focus->objectName() : QString();
    }

    // A closed editor may linger as a hidden child of the viewport until Qt deletes it, so only a
    // visible one counts as open.
    QLineEdit* editor() const
    {
        for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }

    QWidget window;
    // Qt's default tab order follows the order in which the children are created, so these members
    // must stay in the order before, view, after.
    QLineEdit* before = new QLineEdit(&window);
    GridModel model;
    SpreadsheetView* view = new SpreadsheetView(model, &window);
    QPushButton* after = new QPushButton(QStringLiteral("after"), &window);
};

TEST_F(GridFocusTest, CtrlTabAndCtrlShiftTabLeaveFromAnyCell)
{
    goTo(2, 1);
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), "after");
    EXPECT_EQ(view->currentIndex(), model.index(1, 0)) << "the cell stays current for the return";

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), "before");
    view->setFocus();
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both forms are tried.
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), "before");
}

TEST_F(GridFocusTest, CtrlTabWhileEditingCommitsTheEditAndLeaves)
{
    goTo(2, 1);
    QTest::keyClick(view, Qt::Key_7);
    ASSERT_NE(editor(), nullptr);
    // The key goes to the editor, which has the focus during an edit, and not to the view.
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CellText(model.cell(2, 1)) == "7"; }, 5000));
    EXPECT_EQ(focused(), "after");
}

TEST_F(GridFocusTest, TabWalksTheCellsAndLeavesAfterTheLastUsedOne)
{
    struct Case {
        int row, column;
        Qt::Key key;
        const char* focus; // where the focus goes
        int rowAfter, columnAfter;
    };
    // Tab does not wrap: from Z2 it leaves the grid although row 3 still holds a value, and
    // Backtab leaves from A2 instead of going up to row 1.
    const Case cases[] = {
        {1, 1, Qt::Key_Tab, "grid", 1, 2},       // before the last used cell: the next cell
        {3, 1, Qt::Key_Tab, "grid", 3, 2},       //
        {3, 2, Qt::Key_Tab, "after", 3, 2},      // the last used cell
        {5, 1, Qt::Key_Tab, "after", 5, 1},      // nothing after it
        {2, 26, Qt::Key_Tab, "after", 2, 26},    // the last column
        {2, 3, Qt::Key_Backtab, "grid", 2, 2},   //
        {2, 1, Qt::Key_Backtab, "before", 2, 1}, // the first column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ',' << c.column << ' ' << c.key);
        // The case before may have moved the focus out of the grid, so each one takes it back
        // first.
        view->setFocus();
        goTo(c.row, c.column);
        QTest::keyClick(view, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(view->currentIndex(), model.index(c.rowAfter - 1, c.columnAfter - 1));
    }
}

TEST_F(GridFocusTest, TabThatEndsAnEditMovesOnEvenAfterTheLastUsedCell)
{
    // A4 lies below B3, so the typed 8 makes A4 the last used cell. The Tab that ends the edit
    // still moves on to B4, index(3, 1); with nothing used after B4, the second Tab leaves.
    goTo(4, 1);
    QTest::keyClick(view, Qt::Key_8);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CellText(model.cell(4, 1)) == "8"; }, 5000));
    EXPECT_EQ(focused(), "grid");
    EXPECT_EQ(view->currentIndex(), model.index(3, 1));
    QTest::keyClick(view, Qt::Key_Tab); // done typing: the next Tab goes on
    EXPECT_EQ(focused(), "after");
}

} // namespace
} // namespace tabulix
