// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/savedstate.h"
#include "workspace/memorygrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace tabulix {
namespace {

// Checks the two things SavedState answers: whether the grid differs from what was last saved, and
// whether the file on disk has changed since. Each test first calls markSaved(), which sets the
// reference, then makes a change and asks. The first test runs a table of grid edits, the second
// rewrites one real file, and a further markSaved() makes the new state the reference.
TEST(SavedState, CountsAsUnsavedExactlyWhatDiffersFromTheSavedGrid)
{
    struct Case {
        const char* name;
        // Applied after the grid has been marked as saved, so it is the only possible source of a
        // difference.
        std::function<void(SpreadsheetGrid&)> change;
        bool unsaved;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing",                       [](SpreadsheetGrid&) {},                                           false},
        {"a typed cell",                  [](SpreadsheetGrid& g) { g.setCell(3, 2, QStringLiteral("7")); },  true},
        {"an edit undone",                [](SpreadsheetGrid& g) { g.setCell(1, 1, QStringLiteral("x")); g.setCell(1, 1, QStringLiteral("序号")); }, false},
        {"the same cells written again",  [](SpreadsheetGrid& g) { g.setCell(2, 2, 0.2); },                  false},
        {"the number as its text",        [](SpreadsheetGrid& g) { g.setCell(2, 2, QStringLiteral("0.2")); }, false},
        {"another text of the number",    [](SpreadsheetGrid& g) { g.setCell(2, 2, QStringLiteral("0.20")); }, true},
        {"a cell far out",                [](SpreadsheetGrid& g) { g.setCell(2000, 26, QStringLiteral("z")); }, true},
        {"a cell emptied",                [](SpreadsheetGrid& g) { g.setCell(2, 2, std::monostate{}); },     true},
        {"cleared",                       [](SpreadsheetGrid& g) { g.clearMainRange(); },                    true},
        {"cleared and put back",          [](SpreadsheetGrid& g) {
                                              // Taken before the clearing, so that putting it back
                                              // gives the saved content again: the grid is
                                              // compared by content, not by whether it was
                                              // touched.
                                              const GridContent before = TakeGridContent(g);
                                              g.clearMainRange();
                                              PutGridContent(g, before); },                                  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid for each case, so no edit carries over to the next.
        MemoryGrid grid;
        grid.setCell(1, 1, QStringLiteral("序号"));
        grid.setCell(2, 2, 0.2);
        SavedState saved;
        saved.markSaved(TakeGridContent(grid));
        c.change(grid);
        // Cells count as equal when their text is equal: the number 0.2 and the text "0.2" match,
        // while "0.20" differs although it is the same number.
        EXPECT_EQ(saved.hasUnsavedWork(TakeGridContent(grid)), c.unsaved);
    }
}

TEST(SavedState, TellsWhenItsFileWasChangedOnDiskSinceItWasLoadedOrSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    // The file is closed when the lambda returns, so the bytes and the modification time are
    // settled before the next check.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("first");
    SavedState saved;
    // The grid content is left empty because only the file matters here. The file must already
    // exist, as its present state becomes the reference.
    saved.markSaved({}, DocumentKind::DataFile, path);
    EXPECT_FALSE(saved.changedOnDisk(path));
    EXPECT_TRUE(saved.isUnchangedCurrentFile(path));
    // A path other than the saved one has no reference to compare with, so it is not reported as
    // changed.
    EXPECT_FALSE(saved.changedOnDisk(dir.filePath(QStringLiteral("other.txt"))));

    QThread::msleep(5); // a modification time later than the first, on any file system we meet
    write("second, by another program");
    ASSERT_TRUE(saved.changedOnDisk(path));
    // The result is an optional message, and the ASSERT above makes it sound to dereference.
    EXPECT_TRUE(saved.changedOnDisk(path)->contains(QStringLiteral("已被其他程序修改")));
    EXPECT_FALSE(saved.isUnchangedCurrentFile(path));

    saved.markSaved({}, DocumentKind::DataFile, path); // our own save over it
    EXPECT_FALSE(saved.changedOnDisk(path));
    QFile::remove(path);
    EXPECT_FALSE(saved.changedOnDisk(path)) << "nothing to overwrite";
}

} // namespace
} // namespace tabulix
