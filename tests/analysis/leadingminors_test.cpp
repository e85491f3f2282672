// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/leadingminors.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Checks the determinants of the top-left blocks of orders 2 to 9, along with the captions and
// enabled state of the buttons that show them. MakeData copies rows into a 1-based matrix, records
// each row's length and then summarises the rows, which must come last because it works from those
// lengths. The tests pass that matrix to LeadingMinorMessage or LeadingMinorEnabled.
std::unique_ptr<DataMatrix> MakeData(const std::vector<std::vector<double>>& rows)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    data->RowCount = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        data->RowValueCount[i + 1] = static_cast<int>(rows[i].size());
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            data->V[i + 1][j + 1] = rows[i][j];
    }
    SummariseRows(*data);
    return data;
}

// The 99s and 7s lie outside the block and must not affect the result. Order 2 gives 1*4 - 2*3 =
// -2; order 3 gives 1*(200 - 30) - 1*(100 - 3) + 1*(10 - 2) = 81. Products of 1E+200 overflow, and
// the message then shows the largest double at 15 digits.
TEST(LeadingMinors, MessageShowsTheDeterminantOfTheTopLeftBlock)
{
    const struct {
        const char* name;
        std::vector<std::vector<double>> rows;
        int order;
        const char16_t* message;
    } cases[] = {
        {"order 2", {{1, 2, 99}, {3, 4, 99}, {99, 99, 99}}, 2, u"左上角的 [二阶行列式] 的值 ==  -2"},
        {"order 3", {{1, 1, 1, 7}, {1, 2, 3, 7}, {1, 10, 100, 7}}, 3, u"左上角的 [三阶行列式] 的值 ==  81"},
        {"two equal rows", {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 3, u"左上角的 [三阶行列式] 的值 ==  0"},
        {"overflow",
         {{1E+200, 1E+200, 1E+200}, {1E+200, 1E+200, 1E+200}, {1E+200, 1E+200, 1E+200}},
         3,
         u"左上角的 [三阶行列式] 的值 ==  1.79769313486231E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = MakeData(c.rows);
        const auto message = LeadingMinorMessage(*data, c.order);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->title, QStringLiteral("Tabulix"));
        EXPECT_EQ(message->text, QString::fromUtf16(c.message));
    }
}

TEST(LeadingMinors, EachOrderHasItsCaptionAndMessage)
{
    const struct {
        const char16_t* caption;
        const char16_t* message;
    } orders[] = {
        {u"2 阶行列式", u"左上角的 [二阶行列式] 的值 ==  1"},
        {u"3 阶行列式", u"左上角的 [三阶行列式] 的值 ==  1"},
        {u"4 阶行列式", u"左上角的 [四阶行列式] 的值 ==  1"},
        {u"5 阶行列式", u"左上角的 [五阶行列式] 的值 ==  1"},
        {u"6阶行列式", u"左上角的 [六阶行列式] 的值 ==  1"},
        {u"7 阶行列式", u"左上角的 [七阶行列式] 的值 ==  1"},
        {u"8 阶行列式", u"左上角的 [八阶行列式] 的值 ==  1"},
        {u"9 阶行列式", u"左上角的 [九阶行列式] 的值 ==  1"},
    };
    // Each leading block of an identity matrix has determinant 1, so one 9 by 9 matrix serves all
    // the orders and only the wording differs.
    std::vector<std::vector<double>> identity(9, std::vector<double>(9, 0.0));
    for (std::size_t i = 0; i < 9; ++i)
        identity[i][i] = 1;
    const auto data = MakeData(identity);
    for (int button = 0; button < LeadingMinorButtonCount; ++button) {
        SCOPED_TRACE(button);
        const auto& expected = orders[button];
        EXPECT_EQ(LeadingMinorCaption(button), QString::fromUtf16(expected.caption));
        // Button 0 stands for order 2, hence the offset. The orders table is indexed by button and
        // needs an entry for each one.
        const auto message = LeadingMinorMessage(*data, button + 2);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->text, QString::fromUtf16(expected.message));
    }
}

TEST(LeadingMinors, OrdersOutsideTwoToNineDoNothing)
{
    const auto data = MakeData({{1, 2}, {3, 4}});
    for (int order : {-1, 0, 1, 10, 25}) {
        SCOPED_TRACE(order);
        EXPECT_FALSE(LeadingMinorMessage(*data, order).has_value());
    }
    // Captions are indexed by button, not by order, so 8 is the first index past the button for
    // order 9.
    EXPECT_TRUE(LeadingMinorCaption(8).isEmpty());
}

TEST(LeadingMinors, ButtonsNeedEnoughRowsAndValidColumns)
{
    const auto fiveByThree = MakeData({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    // One row of five values, the others of three: three valid columns.
    const auto ragged = MakeData({{1, 2, 3, 4, 5}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    const auto empty = MakeData({});
    for (int button = 0; button < LeadingMinorButtonCount; ++button) {
        SCOPED_TRACE(button);
        // Three valid columns limit both matrices to order 3, which is button 1. Order 4 has
        // enough rows in each but lacks a fourth valid column.
        EXPECT_EQ(LeadingMinorEnabled(*fiveByThree, button), button <= 1);
        EXPECT_EQ(LeadingMinorEnabled(*ragged, button), button <= 1);
        EXPECT_FALSE(LeadingMinorEnabled(*empty, button));
    }
}

} // namespace
} // namespace tabulix
