// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/combined.h"
#include "support/datafixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Columns 1…3 with the intercept are linearly independent.
const std::vector<std::vector<double>> ThreeColumns = {{1, 2, 5}, {2, 1, 3}, {4, 3, 1}, {3, 5, 2}, {5, 4, 4}};

// Box 0 is Y and boxes 1 to 3 are U, V and W. U, V and W start on columns 1, 2 and 3, and a column
// that the data lacks is replaced by column 1: with two columns W falls back to X01.
TEST(CombinedTexts, DefaultExpressionsFollowTheNumberOfColumns)
{
    struct Case {
        int q;
        QStringList boxes;
    };
    const Case cases[] = {
        {3, {"Y = X01", "U = X01", "V = X02", "W = X03"}},
        {2, {"Y = X01", "U = X01", "V = X02", "W = X01"}},
        {1, {"Y = X01", "U = X01", "V = X01", "W = X01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        const CombinedChoices choices = DefaultCombinedChoices(c.q);
        for (int box = 0; box < 4; ++box) {
            EXPECT_EQ(CombinedExpressionBox(choices, box), c.boxes.at(box));
        }
        // The model text does not depend on the number of columns, because V and W start switched
        // on even where they repeat column 1.
        EXPECT_EQ(CombinedModelText(choices), QStringLiteral("Y = A + B * U + C * V + D * W "));
    }
}

// Brackets appear only when both operators are set, to show that the first one is applied before
// the second. With the first operator missing the middle term drops out, so the text goes straight
// from X01 to the third term.
TEST(CombinedTexts, GroupExpressionAppliesOperatorsTopToBottom)
{
    struct Case {
        const char* name;
        int p;
        int r;
        QString expected;
    };
    const Case cases[] = {
        {"both operators", OperatorPlus, OperatorTimes, QStringLiteral("( X01 + Ln(X02) ) * 1 / X03")},
        {"only the second", OperatorNone, OperatorTimes, QStringLiteral("X01 * 1 / X03")},
        {"only the first", OperatorDivide, OperatorNone, QStringLiteral("X01 / Ln(X02)")},
        {"none", OperatorNone, OperatorNone, QStringLiteral("X01")},
        {"minus", OperatorMinus, OperatorMinus, QStringLiteral("( X01 - Ln(X02) ) - 1 / X03")},
    };
    // Selector 0 belongs to Y and selectors 1 to 3 are the three terms of U. Each pair is the kind
    // of transformation followed by the column: kind 16 is Ln, kind 7 is 1 / X.
    CombinedChoices choices = DefaultCombinedChoices(3);
    choices.selectors[2] = {16, 2};
    choices.selectors[3] = {7, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Operators 0 and 1 join the terms of U, the first between terms one and two, the second
        // before term three.
        choices.operators[0] = c.p;
        choices.operators[1] = c.r;
        EXPECT_EQ(CombinedExpressionBox(choices, 1), QStringLiteral("U = ") + c.expected);
    }
    // V and W use their own operators.
    choices.operators[4] = OperatorPlus;
    // Operator 4 is the first one of W, whose second term still has its default column 1. V must
    // stay a single term, which shows that the setting does not spill into its neighbour.
    EXPECT_EQ(CombinedGroupText(choices, 3), QStringLiteral("X03 + X01"));
    EXPECT_EQ(CombinedGroupText(choices, 2), QStringLiteral("X02"));

    EXPECT_EQ(CombinedSelectorText({19, 12}), QStringLiteral("Sinh(X12)"));
    EXPECT_EQ(CombinedColumnItem(3, QStringLiteral("温度")), QStringLiteral("X03 -- 温度"));
    EXPECT_EQ(CombinedProbabilityLabel(QStringLiteral("15％")), QStringLiteral("15％拟合概率 T="));
    EXPECT_EQ(CombinedOperatorTexts(), (QStringList{"   ", " * ", " / ", " + ", " - "}));
}

// Groups are numbered 1 for U, 2 for V and 3 for W. W depends on V, so the groups in use are U, U
// and V, or all three.
TEST(CombinedTexts, ClearingVSwitchesWOffToo)
{
    CombinedChoices choices = DefaultCombinedChoices(3);
    SetCombinedGroup(choices, 3, CheckBox::Cleared);
    EXPECT_EQ(CombinedModelText(choices), QStringLiteral("Y = A + B * U + C * V "));
    EXPECT_EQ(choices.groupCount(), 2);
    // W is ticked again so that the next step has something to switch off; otherwise the check of
    // wTicked would pass without V having any effect.
    SetCombinedGroup(choices, 3, CheckBox::Ticked);
    SetCombinedGroup(choices, 2, CheckBox::Cleared);
    EXPECT_FALSE(choices.wTicked);
    EXPECT_EQ(CombinedModelText(choices), QStringLiteral("Y = A + B * U "));
    EXPECT_EQ(choices.groupCount(), 1);
    // W cannot be on without V.
    choices.wTicked = true;
    // The flag was set directly, past SetCombinedGroup, and groupOn still says no because V is
    // off. Code that needs to know whether W takes part should therefore ask groupOn and not read
    // wTicked.
    EXPECT_FALSE(choices.groupOn(3));
}

// The three terms are 2, 3 and 4. Without the first operator the second term is ignored, giving 2
// * 4 = 8. An unknown first operator yields 0, and the second one carries on from there: 0 + 4 =
// 4.
TEST(CombinedGroupValue, OperatorsWorkInOrderWithoutPrecedence)
{
    struct Case {
        const char* name;
        int p;
        int r;
        double expected;
    };
    const Case cases[] = {
        {"2 + 3 * 4 is (2 + 3) * 4", OperatorPlus, OperatorTimes, 20},
        {"2 - 3 / 4 is (2 - 3) / 4", OperatorMinus, OperatorDivide, -0.25},
        {"second operator alone uses the third term", OperatorNone, OperatorTimes, 8},
        {"first operator alone", OperatorDivide, OperatorNone, 2.0 / 3.0},
        {"no operator", OperatorNone, OperatorNone, 2},
        {"an operator without list position gives 0", -1, OperatorNone, 0},
        {"then combined further", -1, OperatorPlus, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison works because the results are whole numbers, a quarter, or the same
        // single division as in the table.
        EXPECT_EQ(CombinedGroupValue(2, 3, 4, c.p, c.r), c.expected);
    }
    // Division by zero and overflow are reported through a sentinel value in the result, for 0 / 0
    // as well as for 1 / 0. An unknown operator gives an ordinary 0 instead.
    EXPECT_EQ(CombineValues(1, 0, OperatorDivide), OverflowSentinel);
    EXPECT_EQ(CombineValues(0, 0, OperatorDivide), OverflowSentinel);
    EXPECT_EQ(CombineValues(1e300, 1e300, OperatorTimes), OverflowSentinel);
    EXPECT_EQ(CombineValues(5, 7, 9), 0.0);
}

TEST(ChooseCombinedSelector, RejectedKindFallsBackToLinearAndKeepsTheColumn)
{
    const auto data = MakeDataMatrix({{1, 2, 0}, {2, 1, 3}});
    CombinedChoices choices = DefaultCombinedChoices(3);
    choices.selectors[5] = {7, 3}; // 1 / X of a column holding 0
    // Selector 5 is the second term of V, which no operator brings in yet. The column is checked
    // all the same, at the moment of choosing.
    const DomainCheck check = ChooseCombinedSelector(choices, *data, 5);
    EXPECT_FALSE(check.accepted());
    EXPECT_EQ(check.message->title, QStringLiteral("数值为零错误"));
    // Data rows count from 1, and the 0 stands in the first row of column 3.
    EXPECT_EQ(check.row, 1);
    EXPECT_EQ(choices.selectors[5].kind, 0);
    EXPECT_EQ(choices.selectors[5].column, 3);

    // Column 2 holds 2 and 1, so the reciprocal exists in each row and the chosen kind is kept.
    choices.selectors[5] = {7, 2};
    EXPECT_TRUE(ChooseCombinedSelector(choices, *data, 5).accepted());
    EXPECT_EQ(choices.selectors[5].kind, 7);
}

// With the defaults Y and U are both column 1, so the fit is exact: B = 1, A = C = D = 0.
TEST(RunCombined, DefaultsFitYExactly)
{
    const auto data = MakeDataMatrix(ThreeColumns);
    const CombinedRun run = RunCombined(*data, DefaultCombinedChoices(3), 0.15);
    ASSERT_TRUE(run.ok);
    EXPECT_FALSE(run.message.has_value());
    // The coefficients can be compared exactly since they are rounded to 13 decimals, which
    // removes the small residues of the solve.
    EXPECT_EQ(run.coefficients[0], 0.0);
    EXPECT_EQ(run.coefficients[1], 1.0);
    EXPECT_EQ(run.coefficients[2], 0.0);
    EXPECT_EQ(run.coefficients[3], 0.0);
    const QString expected[] = {"0.0000", "1.0000", "0.0000", "0.0000"};
    for (int k = 0; k < 4; ++k) {
        // A text that was never set turns into "unset" and fails as a readable mismatch.
        EXPECT_EQ(At(run.coefficientTexts, k).value_or("unset"), expected[k]);
    }
    EXPECT_EQ(run.rText.value_or("unset"), QStringLiteral("1.0000"));
    EXPECT_EQ(run.sText.value_or("unset"), QStringLiteral("0.0000"));
    EXPECT_EQ(run.tText.value_or("unset"), QStringLiteral("100.00％"));
    ASSERT_TRUE(run.accuracy);
    EXPECT_FALSE(run.accuracy->warns);
}

// Y = 3 + 2.5E-9·X with X = 1.2E+9…5E+9 is a well-conditioned line whose B shows only five
// digits in 13 decimals: that rounding is the window's format, not a lost digit of the solve.
TEST(RunCombined, TheRoundingOfASmallCoefficientIsNoAccuracyWarning)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= 20; ++i) {
        const double x = 1e9 * (1 + 0.2 * i);
        // Adds a small disturbance that repeats every six rows: -0.05, +0.1, 0, +0.05, -0.1, 0. It
        // sums to zero over a cycle, so the line stays close to the intended one without fitting
        // exactly.
        rows.push_back({3 + 2.5e-9 * x + (i % 2 == 0 ? 0.05 : -0.05) * (i % 3), x});
    }
    const auto data = MakeDataMatrix(rows);
    CombinedChoices choices = DefaultCombinedChoices(2);
    // Takes W out along with V, leaving Y = A + B * U.
    SetCombinedGroup(choices, 2, CheckBox::Cleared);
    // U starts on column 1, which is Y itself here, so it has to be moved to the column of X.
    choices.selectors[1].column = 2;
    const CombinedRun run = RunCombined(*data, choices, 0.15);
    ASSERT_TRUE(run.ok);
    const QString b = At(run.coefficientTexts, 1).value_or("unset");
    // Fifteen characters are "0." and 13 decimals. The last two digits are left open because the
    // disturbance shifts the slope slightly.
    EXPECT_TRUE(b.startsWith(QStringLiteral("0.00000000250")) && b.size() == 15) << b.toStdString();
    ASSERT_TRUE(run.accuracy);
    EXPECT_FALSE(run.accuracy->warns) << run.accuracy->digits;
}

// Column 4 is (x1 + x2)·x3, and U = X01 + X02 * X03 computes exactly that.
TEST(RunCombined, GroupOperatorsReachTheFit)
{
    std::vector<std::vector<double>> rows;
    for (const auto& row : ThreeColumns) {
        // For the first row this is (1 + 2) * 5 = 15. Ordinary precedence would give 1 + 2 * 5 =
        // 11, and the fit could not be exact.
        rows.push_back({row[0], row[1], row[2], (row[0] + row[1]) * row[2]});
    }
    const auto data = MakeDataMatrix(rows);
    CombinedChoices choices = DefaultCombinedChoices(4);
    SetCombinedGroup(choices, 2, CheckBox::Cleared);
    choices.selectors[0].column = 4;
    choices.selectors[2].column = 2;
    choices.selectors[3].column = 3;
    choices.operators[0] = OperatorPlus;
    choices.operators[1] = OperatorTimes;
    // Confirms the setup through the displayed expression first, so that a wrong fit below points
    // at the calculation.
    EXPECT_EQ(CombinedExpressionBox(choices, 1), QStringLiteral("U = ( X01 + X02 ) * X03"));
    const CombinedRun run = RunCombined(*data, choices, 0.15);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.coefficients[0], 0.0);
    EXPECT_EQ(run.coefficients[1], 1.0);
    EXPECT_EQ(run.R, 1.0);
}

TEST(RunCombined, CoefficientsAreRoundedTo13Decimals)
{
    // Y = 1/3 + X exactly in the data up to the double nearest 1/3.
    const auto data = MakeDataMatrix({{1.0 / 3.0 + 1.0, 1}, {1.0 / 3.0 + 2.0, 2}, {1.0 / 3.0 + 4.0, 4}});
    CombinedChoices choices = DefaultCombinedChoices(2);
    SetCombinedGroup(choices, 2, CheckBox::Cleared);
    choices.selectors[1].column = 2;
    const CombinedRun run = RunCombined(*data, choices, 0.15);
    ASSERT_TRUE(run.ok);
    // The stored number itself is rounded, not just its text: an unrounded third has more digits
    // and would fail this comparison.
    EXPECT_EQ(run.coefficients[0], 0.3333333333333);
    EXPECT_EQ(run.coefficients[1], 1.0);
    EXPECT_EQ(run.coefficientTexts[0].value_or("unset"), QStringLiteral("0.3333333333333"));
}

TEST(RunCombined, EachStageFailsWithItsOwnMessage)
{
    std::vector<std::vector<double>> hugeY;       // ΣY·t² products overflow in the first numerator
    std::vector<std::vector<double>> longColumn;  // only the second numerator overflows
    std::vector<std::vector<double>> hugeSquares; // the sums fit, the determinant overflows
    for (int i = 0; i < 10; ++i) {
        // The squares of U add up to 100010 and the Y values to 1E+304; their product, about
        // 1E+309, no longer fits a double.
        hugeY.push_back({1e303, i % 2 == 0 ? 99.0 : 101.0});
        // The squares add up to 5 * (4E+306 + 1.6E+307) = 1E+308, which still fits. Multiplying by
        // the 10 rows for the determinant goes beyond the range.
        hugeSquares.push_back({i % 2 == 0 ? 2e153 : 4e153});
    }
    for (int i = 0; i < MaxRows; ++i) {
        // The second numerator multiplies the sum of U·Y by the number of rows, so it grows with
        // the square of the length; hence the full MaxRows. The first one stays in range because
        // it uses the squares of U, averaging 5E-6 against 0.002 for U itself.
        longColumn.push_back({1.5e305, i % 2 == 0 ? 0.001 : 0.003});
    }
    CombinedChoices twoColumnsUOnly = DefaultCombinedChoices(2);
    SetCombinedGroup(twoColumnsUOnly, 2, CheckBox::Cleared);
    twoColumnsUOnly.selectors[1].column = 2;
    CombinedChoices yIsU = DefaultCombinedChoices(1);
    SetCombinedGroup(yIsU, 2, CheckBox::Cleared);
    CombinedChoices divideByZero = DefaultCombinedChoices(3);
    divideByZero.operators[0] = OperatorDivide;
    divideByZero.selectors[2].column = 2;

    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        CombinedChoices choices;
        QString message;
        // True only where the first coefficient was finished before a later stage failed.
        bool interceptShown;
    };
    const Case cases[] = {
        {"division by a column holding 0",
         {{1, 2, 5}, {2, 0, 3}, {4, 3, 1}, {3, 5, 2}},
         divideByZero,
         QStringLiteral("Error！提取及合并数组数据过程中出现错误，某些数据可能存在溢出错误或除零错误！"),
         false},
        {"sums overflow",
         {{1e200, 1}, {2e200, 2}, {3e200, 5}},
         DefaultCombinedChoices(2),
         QStringLiteral("第四步：数据转换行列式时出错了，有可能两数据列相同或成比例等因素导致为零错误？"),
         false},
        {"two data columns: W equals U", ThreeColumns, DefaultCombinedChoices(2),
         QStringLiteral("第四步：有可能两数据列相同或成比例等因素导致为零错误？"), false},
        {"first numerator overflows", hugeY, twoColumnsUOnly, QStringLiteral("第五步：转换行列式溢出错误？"),
         false},
        {"second numerator overflows", longColumn, twoColumnsUOnly,
         QStringLiteral("第六步：转换行列式溢出错误？"), true},
        {"main determinant overflows", hugeSquares, yIsU,
         QStringLiteral("Error！相关回归分析过程中出现错误，可能存在溢出错误或除零错误！"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = MakeDataMatrix(c.rows);
        const CombinedRun run = RunCombined(*data, c.choices, 0.15);
        EXPECT_FALSE(run.ok);
        ASSERT_TRUE(run.message.has_value());
        EXPECT_EQ(run.message->text, c.message);
        EXPECT_EQ(run.message->title, QStringLiteral("Tabulix"));
        // A failure in the second numerator leaves the intercept already shown in place, while the
        // other coefficients, R and T stay unset in each case.
        EXPECT_EQ(run.coefficientTexts[0].has_value(), c.interceptShown);
        for (int k = 1; k < 4; ++k) {
            EXPECT_FALSE(At(run.coefficientTexts, k).has_value());
        }
        EXPECT_FALSE(run.rText.has_value());
        EXPECT_FALSE(run.tText.has_value());
    }
}

} // namespace
} // namespace tabulix
