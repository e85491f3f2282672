// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "analysis/mainwindowrules.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Checks the rules behind the main window's column lists and launch buttons. A list index becomes
// a column number, selecting that column stores its number and name in the shared settings, and
// the refusal functions return a message when a launch lacks what it needs, or nothing when it may
// go ahead.
TEST(MainWindowRules, ListItemsStandForColumns)
{
    // clang-format off
    const struct { int index; int yColumn; int xColumn; } cases[] = {
        {-1, 0, 0}, // nothing selected: no column, which the launch buttons refuse
        {0, 1, 0},  // X item 0 is "　　": the row numbers
        {1, 2, 1},
        {23, 24, 23},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Y item i is column i + 1, while X item i is column i because item 0 is taken: index 23
        // gives 24 and 23.
        EXPECT_EQ(YColumnOfItem(c.index), c.yColumn);
        EXPECT_EQ(XColumnOfItem(c.index), c.xColumn);
    }
}

TEST(MainWindowRules, SelectingColumnsNamesThem)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    data->ColumnNames[2] = QStringLiteral("长度");
    SharedSettings settings;
    SelectYColumn(settings, *data, 2);
    // X column 0 has no name in the data, so it gets a fixed one.
    SelectXColumn(settings, *data, 0);
    EXPECT_EQ(settings.Selection.YColumn, 2);
    EXPECT_EQ(settings.Selection.YName, QStringLiteral("长度"));
    EXPECT_EQ(settings.Selection.XColumn, 0);
    EXPECT_EQ(settings.Selection.XName, QStringLiteral("频数"));
    SelectXColumn(settings, *data, 2);
    EXPECT_EQ(settings.Selection.XName, QStringLiteral("长度"));
}

TEST(MainWindowRules, LaunchesAreRefusedWithTheirMessages)
{
    const QString noY = QStringLiteral("没有数据！没有设定 Y 值列！");
    const QString noX = QStringLiteral("缺少数据！没有设定 X 值列！");
    EXPECT_EQ(OneVariableRefusal(0)->text, noY);
    EXPECT_FALSE(OneVariableRefusal(1));
    // With both columns missing the Y message appears, so Y is checked before X.
    EXPECT_EQ(ErrorAnalysisRefusal(0, 0)->text, noY);
    EXPECT_EQ(ErrorAnalysisRefusal(1, 0)->text, noX);
    EXPECT_EQ(ErrorAnalysisRefusal(1, 0)->title, QStringLiteral("Tabulix"));
    EXPECT_FALSE(ErrorAnalysisRefusal(1, 2));

    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    data->RowCount = 3;
    // Three rows are not enough while no column is valid; one valid column lifts the refusal.
    EXPECT_EQ(
        ReadDataRefusal(*data)->text,
        QStringLiteral("你还没有设置合适的原始数据，\r\n\r\n请设置并读取原始数据后再进行多元相关分析！"));
    data->ValidColumnCount = 1;
    EXPECT_FALSE(ReadDataRefusal(*data));
}

} // namespace
} // namespace tabulix
