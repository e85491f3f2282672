// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"
#include "core/dayclock.h"
#include "support/datafixture.h"
#include "support/nistdata.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Checks multivariate regression from the data matrix to the finished report. PrepareMultivariate
// copies the matrix into a workspace, the choices say which column is Y, which take part and how
// each is transformed, and RunMultivariate checks, solves and writes the texts, calling hooks on
// the way. Columns count from 1, and column 1 is Y by default. The later tests cover the helpers
// for line wrapping, progress marks and elapsed time. This fixed date keeps the report text the
// same on each run.
const QDate ReportDate(2024, 3, 5);

// Runs the whole path with the default baseline. Column 1 of rows is Y unless the choices say
// otherwise, and empty names leave the columns with generated names such as X02.
MultivariateRun runOn(const std::vector<std::vector<double>>& rows, const MultivariateChoices& choices,
                      const MultivariateHooks& hooks = {}, const QStringList& names = {})
{
    const auto data = MakeDataMatrix(rows, names);
    return RunMultivariate(PrepareMultivariate(*data), choices, BaselineSetting{}, ReportDate, hooks);
}

TEST(PrepareMultivariate, CopiesValuesAndNamesAndClampsToOneRowAndColumn)
{
    const auto data = MakeDataMatrix({{1, 2, 3}, {4, 5, 6}});
    // Set by hand after the matrix is built, so the workspace must follow the valid column count
    // and not the width of the rows.
    data->ValidColumnCount = 2; // the third column is missing in some row
    const MultivariateWorkspace workspace = PrepareMultivariate(*data);
    EXPECT_EQ(workspace.rows, 2);
    EXPECT_EQ(workspace.columns, 2);
    EXPECT_EQ(workspace.W(2, 2), 5.0);
    EXPECT_EQ(workspace.names[2], QStringLiteral("X02"));
    EXPECT_TRUE(workspace.names[3].isEmpty());

    const auto empty = MakeDataMatrix({});
    const MultivariateWorkspace least = PrepareMultivariate(*empty);
    // Empty data still yields one row and one column, so these counts cannot tell an empty matrix
    // from a matrix with a single value.
    EXPECT_EQ(least.rows, 1);
    EXPECT_EQ(least.columns, 1);
}

TEST(MultivariateChoices, DefaultsAndTheTwoCheckBoxes)
{
    MultivariateChoices choices = DefaultMultivariateChoices();
    EXPECT_EQ(FindMultivariateYColumn(choices, 3), 1);
    EXPECT_EQ(CountMultivariateTerms(choices, 3), 2);
    EXPECT_EQ(CountMultivariateTerms(choices, 24), 9); // columns 2…10

    // The Y column always takes part.
    EXPECT_TRUE(SetColumnUsed(choices, 1, CheckBox::Cleared));
    // The return value is the state that holds after the click, not the one asked for: true for
    // the Y column above although it was cleared, false here.
    EXPECT_FALSE(SetColumnUsed(choices, 2, CheckBox::Cleared));

    // Ticking CheckYX(5) makes column 5 the only Y and ticks its CheckCS.
    SetColumnUsed(choices, 5, CheckBox::Cleared);
    // Column 5 was cleared just before, so the check on its used flag proves that ticking Y turns
    // it back on.
    SetYColumn(choices, 5, CheckBox::Ticked);
    EXPECT_EQ(FindMultivariateYColumn(choices, 6), 5);
    EXPECT_FALSE(choices.columns[1].isY);
    EXPECT_TRUE(choices.columns[5].used);

    // Clearing it leaves no Y column; column 1 now counts as a term.
    SetYColumn(choices, 5, CheckBox::Cleared);
    // 0 means that no column is Y. Column 2 is left out of the count because it was cleared
    // earlier and stays so.
    EXPECT_EQ(FindMultivariateYColumn(choices, 6), 0);
    EXPECT_EQ(CountMultivariateTerms(choices, 6), 5); // columns 1, 3, 4, 5, 6
}

TEST(MultivariateChoices, RejectedKindFallsBackToLinear)
{
    const auto data = MakeDataMatrix({{1, 0}, {2, 3}});
    const MultivariateWorkspace workspace = PrepareMultivariate(*data);
    MultivariateChoices choices = DefaultMultivariateChoices();

    const DomainCheck rejected = ChooseMultivariateKind(choices, workspace, 2, 16); // Ln of 0
    EXPECT_FALSE(rejected.accepted());
    EXPECT_EQ(rejected.message->title, QStringLiteral("超出范围错误"));
    // A rejected kind is not kept; the column goes back to kind 0, the linear one.
    EXPECT_EQ(choices.columns[2].kind, 0);

    // The term is computed with the column's option: the cube root of −8 fails, of |−8| not.
    const auto negative = MakeDataMatrix({{1, -8}, {2, 3}});
    const DomainCheck overflow = ChooseMultivariateKind(choices, PrepareMultivariate(*negative), 2, 5);
    EXPECT_EQ(overflow.message->title, QStringLiteral("计算溢出错误"));
    // Option 1 takes the absolute value before the kind is applied, so the cube root is taken of 8
    // and the same kind is accepted.
    choices.columns[2].option = 1;
    EXPECT_TRUE(ChooseMultivariateKind(choices, PrepareMultivariate(*negative), 2, 5).accepted());
    EXPECT_EQ(choices.columns[2].kind, 5);

    // Columns beyond the data are not checked.
    EXPECT_TRUE(ChooseMultivariateKind(choices, workspace, 7, 16).accepted());
    EXPECT_EQ(choices.columns[7].kind, 16);
}

// Y = 1 + 2·term exactly, with every value a binary fraction: the solve is exact.
TEST(RunMultivariate, RecoversAnExactRelationThroughKindsAndOptions)
{
    struct Case {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
        int kind;
        int option;
    };
    // Each y is 1 + 2 * term. With option 1 the x value -3 becomes 3 and gives 7; the square of 3
    // gives 1 + 2*9 = 19; the reciprocal of 8 gives 1 + 2/8 = 1.25.
    const Case cases[] = {
        {"linear", {1, 2, 3, 4}, {3, 5, 7, 9}, 0, 0},
        {"absolute value first", {-1, 2, -3, 4}, {3, 5, 7, 9}, 0, 1},
        {"square", {1, 2, 3, 4}, {3, 9, 19, 33}, 1, 0},
        {"reciprocal", {1, 2, 4, 8}, {3, 2, 1.5, 1.25}, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<double>> rows;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // Y goes first because the default choices take column 1 as Y, which leaves x in
            // column 2, where the kind and option are set.
            rows.push_back({c.y[i], c.x[i]});
        }
        MultivariateChoices choices = DefaultMultivariateChoices();
        choices.columns[2].kind = c.kind;
        choices.columns[2].option = c.option;
        const MultivariateRun run = runOn(rows, choices);
        ASSERT_EQ(run.status, MultivariateStatus::Ok);
        EXPECT_FALSE(run.message.has_value());
        EXPECT_EQ(run.terms, 1);
        // The coefficients are indexed by term, with the constant at 0. The texts further down are
        // indexed by column: the constant, marked A=, stands at the Y column 1 and the slope at
        // column 2.
        EXPECT_EQ(run.coefficients[0], 1.0);
        EXPECT_EQ(run.coefficients[1], 2.0);
        EXPECT_EQ(run.R, 1.0);
        EXPECT_EQ(run.S, 0.0);
        EXPECT_EQ(run.T, 1.0);
        EXPECT_EQ(run.coefficientTexts[1], QStringLiteral("A= 1"));
        EXPECT_EQ(run.coefficientTexts[2], QStringLiteral("2"));
        EXPECT_EQ(run.rText, QStringLiteral("1"));
        EXPECT_EQ(run.sText, QStringLiteral("0"));
    }
}

TEST(RunMultivariate, WritesTheReport)
{
    // The spaces around the names are deliberate. The heading and the equation line show the Y
    // name trimmed, while the list of X columns keeps the spaces inside its brackets. The mean of
    // Y is (3 + 5 + 7 + 9) / 4 = 6.
    const MultivariateRun run = runOn({{3, 1}, {5, 2}, {7, 3}, {9, 4}}, DefaultMultivariateChoices(), {},
                                      {QStringLiteral("  产量 "), QStringLiteral(" 温度 ")});
    ASSERT_EQ(run.status, MultivariateStatus::Ok);
    const QString expected =
        QStringLiteral("　　多元线性相关分析报告　　  　<Tabulix>\r\n"
                       "\r\n"
                       "原始数据共：2 列 ；选定参与相关分析共：2 列；每列有：4 行数据。\r\n"
                       "选定第 1 列(产量)[线性函数,0]进行专题分析；共选定自变量：1 列。\r\n"
                       "　X02( 温度 )[线性函数,0]； \r\n"
                       "\r\n"
                       "相关分析拟合函数如下： ----- X01(产量)[线性函数,0]\r\n"
                       "Y = 1　+　2 * X02\r\n"
                       "\r\n"
                       "综合相关系数 R= 1    判定为 ：完全相关 R＝1\r\n"
                       "拟合标准差 S= 0 ； Y原始平均值 = 6\r\n"
                       "多元回归15％拟合概率 T= 100.00％  (此数越接近100％越好)\r\n"
                       "\r\n"
                       "　　　　　　　　　　　　　　　2024-03-05\r\n");
    EXPECT_EQ(run.report, expected);
}

// Y = 0.5 + 1.5·X2 + 2.5·X3 + 3.5·X4 + 4.5·X5 + 5.5·X6 on 0/1/2 data: exact in doubles.
// Each X-list entry is 23 display columns wide and each equation piece 14.
TEST(RunMultivariate, ReportWrapsTheListAndTheEquationAtWidth72)
{
    // The first five rows set one predictor to 1 each, so their Y is 0.5 plus that coefficient,
    // such as 0.5 + 1.5 = 2. The sixth row gives 0.5 + 1.5 + 2.5 + 2*3.5 + 4.5 = 16. Seven rows
    // are enough for the six unknowns.
    const std::vector<std::vector<double>> rows = {
        {2, 1, 0, 0, 0, 0}, {3, 0, 1, 0, 0, 0},  {4, 0, 0, 1, 0, 0},  {5, 0, 0, 0, 1, 0},
        {6, 0, 0, 0, 0, 1}, {16, 1, 1, 2, 1, 0}, {15, 2, 1, 1, 0, 1},
    };
    const MultivariateRun run = runOn(rows, DefaultMultivariateChoices());
    ASSERT_EQ(run.status, MultivariateStatus::Ok);
    // The list line starts with 2 columns, so three entries reach 2 + 3*23 = 71 and a fourth would
    // pass 72. The equation starts with the 7 columns of Y = 0.5; four pieces reach 63 and the
    // fifth would reach 77.
    const QString expected =
        QStringLiteral("　　多元线性相关分析报告　　  　<Tabulix>\r\n"
                       "\r\n"
                       "原始数据共：6 列 ；选定参与相关分析共：6 列；每列有：7 行数据。\r\n"
                       "选定第 1 列(X01)[线性函数,0]进行专题分析；共选定自变量：5 列。\r\n"
                       "　X02(X02)[线性函数,0]； X03(X03)[线性函数,0]； X04(X04)[线性函数,0]； \r\n"
                       "　X05(X05)[线性函数,0]； X06(X06)[线性函数,0]； \r\n"
                       "\r\n"
                       "相关分析拟合函数如下： ----- X01(X01)[线性函数,0]\r\n"
                       "Y = 0.5　+　1.5 * X02　+　2.5 * X03　+　3.5 * X04　+　4.5 * X05\r\n"
                       "　+　5.5 * X06\r\n"
                       "\r\n"
                       "综合相关系数 R= 1    判定为 ：完全相关 R＝1\r\n"
                       "拟合标准差 S= 0 ； Y原始平均值 = 7.28571428571429\r\n"
                       "多元回归15％拟合概率 T= 100.00％  (此数越接近100％越好)\r\n"
                       "\r\n"
                       "　　　　　　　　　　　　　　　2024-03-05\r\n");
    EXPECT_EQ(run.report, expected);
}

TEST(RunMultivariate, TitleSaysNonLinearWhenAnyColumnTakingPartHasAKind)
{
    struct Case {
        const char* name;
        int column;
        int kind;
        bool nonLinear;
    };
    const Case cases[] = {
        {"Y column squared, X linear", 1, 1, true},
        {"X column squared", 2, 1, true},
        {"kind on a column that does not take part", 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultivariateChoices choices = DefaultMultivariateChoices();
        // Column 3 is left out in all the cases, so the last one can show that a kind set on an
        // unused column does not change the title.
        SetColumnUsed(choices, 3, CheckBox::Cleared);
        At(choices.columns, c.column).kind = c.kind;
        const MultivariateRun run = runOn({{3, 1, 5}, {5, 2, 1}, {8, 3, 2}, {9, 4, 7}}, choices);
        ASSERT_EQ(run.status, MultivariateStatus::Ok);
        EXPECT_EQ(run.report.startsWith(QStringLiteral("　　非线性多元相关分析报告　　  　<Tabulix>\r\n")),
                  c.nonLinear);
        EXPECT_EQ(run.report.startsWith(QStringLiteral("　　多元线性相关分析报告　　  　<Tabulix>\r\n")),
                  !c.nonLinear);
    }
}

TEST(RunMultivariate, FailuresGiveTheirMessagesAndShowNothing)
{
    // One data set serves all the failures: columns 2 and 3 are identical, which leaves the
    // equations without a unique solution, and the last Y is 0, which has no reciprocal.
    const std::vector<std::vector<double>> rows = {{3, 1, 1}, {5, 2, 2}, {7, 3, 3}, {0, 4, 4}};
    struct Case {
        const char* name;
        MultivariateChoices choices;
        MultivariateStatus status;
        QString text;
    };
    MultivariateChoices noX = DefaultMultivariateChoices();
    SetColumnUsed(noX, 2, CheckBox::Cleared);
    SetColumnUsed(noX, 3, CheckBox::Cleared);
    MultivariateChoices noY = DefaultMultivariateChoices();
    SetYColumn(noY, 1, CheckBox::Cleared);
    MultivariateChoices unreadable = DefaultMultivariateChoices();
    // Without column 3 the two identical columns are no longer both present, so the term that
    // cannot be computed is the only thing left to stop the run.
    SetColumnUsed(unreadable, 3, CheckBox::Cleared);
    unreadable.columns[1].kind = 7; // 1 / 0 in the last row
    const Case cases[] = {
        {"no X column", noX, MultivariateStatus::NoXColumn,
         QStringLiteral("请选择X1--Xn数据项，至少需要选择一个自变量！！！")},
        {"no Y column", noY, MultivariateStatus::NoYColumn,
         QStringLiteral("请设定 Y= 项（进行专题分析的数据项）！！！")},
        {"a term that cannot be computed", unreadable, MultivariateStatus::ReadError,
         QStringLiteral(" Error -- 读取数据时出现异常！！！")},
        {"two identical X columns", DefaultMultivariateChoices(), MultivariateStatus::SolveFailed,
         QStringLiteral(" Error -- 除数为零或数据溢出，无法得到计算结果！！！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MultivariateRun run = runOn(rows, c.choices);
        EXPECT_EQ(run.status, c.status);
        ASSERT_TRUE(run.message.has_value());
        EXPECT_EQ(run.message->text, c.text);
        EXPECT_EQ(run.message->title, QStringLiteral("Tabulix"));
        // A failed run must leave the report, the R text and the coefficient texts empty, so that
        // no partial result appears beside the message.
        EXPECT_TRUE(run.report.isEmpty());
        EXPECT_TRUE(run.rText.isEmpty());
        for (const QString& text : run.coefficientTexts) {
            EXPECT_TRUE(text.isEmpty());
        }
    }
}

TEST(RunMultivariate, SumsThatOverflowFailTheSolve)
{
    // The values themselves fit in a double, but their squares, such as 1e400, pass the limit of
    // about 1.8e308. Reading therefore succeeds and the failure shows up only in the solve.
    const MultivariateRun run = runOn({{1, 1e200}, {2, 3e200}, {3, 2e200}}, DefaultMultivariateChoices());
    EXPECT_EQ(run.status, MultivariateStatus::SolveFailed);
    ASSERT_TRUE(run.message.has_value());
    EXPECT_EQ(run.message->text, QStringLiteral(" Error -- 除数为零或数据溢出，无法得到计算结果！！！"));
}

TEST(RunMultivariate, StepsOncePerStageAndShowsEachCoefficientAsItIsKnown)
{
    int steps = 0;
    std::vector<std::pair<int, QString>> shown;
    MultivariateHooks hooks;
    // Both hooks capture local variables by reference, so steps and shown must outlive the run.
    hooks.step = [&steps] { ++steps; };
    hooks.coefficient = [&shown](int column, const QString& text) { shown.emplace_back(column, text); };
    MultivariateChoices choices = DefaultMultivariateChoices();
    // Making column 2 the Y column turns column 1 into the term, since it stays in use. The data
    // then follow Y = 1 + 2 * X01: 3, 5, 7, 9.
    SetYColumn(choices, 2, CheckBox::Ticked); // Y is column 2, the term column 1
    const MultivariateRun run = runOn({{1, 3}, {2, 5}, {3, 7}, {4, 9}}, choices, hooks);
    ASSERT_EQ(run.status, MultivariateStatus::Ok);
    // check, data, normal equations, pre-test, determinant, two coefficients, fitted values,
    // figures, time.
    EXPECT_EQ(steps, 10);
    // The constant is reported first, under the Y column's number 2, and then the slope under
    // column 1. The order of the calls matters here as well as their content.
    const std::vector<std::pair<int, QString>> expected = {{2, QStringLiteral("A= 1")},
                                                           {1, QStringLiteral("2")}};
    EXPECT_EQ(shown, expected);
}

TEST(RunMultivariate, LongRunIsConfirmedFirstAndCanBeDeclinedOrCancelled)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= 12; ++i) {
        std::vector<double> row;
        for (int j = 1; j <= 9; ++j) {
            // The remainder keeps the values between 0 and 12 and makes them repeatable: row 2,
            // column 3 gives (42 + 9) % 13 = 12.
            row.push_back(static_cast<double>((i * j * 7 + j * j) % 13));
        }
        rows.push_back(row);
    }
    const MultivariateChoices choices = DefaultMultivariateChoices(); // 8 terms
    // Seven terms run without a question and eight need one; with Y included, eight terms mean
    // nine columns.
    EXPECT_FALSE(NeedsLongRunConfirmation(7));
    EXPECT_TRUE(NeedsLongRunConfirmation(8));
    EXPECT_EQ(LongRunQuestion(), QStringLiteral("当选定数据的列数超过9列后，计算时间将逐渐成倍增加，可能从几"
                                                "分钟逐步增加到几小时。请你耐心等待！"));

    int askedWith = 0;
    MultivariateHooks declining;
    // The hook receives the number of terms, not of columns. Returning false ends the run as
    // Declined without a message, because the user made that choice.
    declining.confirmLongRun = [&askedWith](int terms) {
        askedWith = terms;
        return false;
    };
    const MultivariateRun declined = runOn(rows, choices, declining);
    EXPECT_EQ(askedWith, 8);
    EXPECT_EQ(declined.status, MultivariateStatus::Declined);
    EXPECT_FALSE(declined.message.has_value());

    // The flag is set before the run starts, so the result does not depend on timing. The hooks
    // keep only a pointer to it, so it must live until the run returns.
    const std::atomic<bool> cancel{true};
    MultivariateHooks cancelling;
    cancelling.solve.cancel = &cancel;
    // No confirmLongRun hook is set here, and the eight-term run still goes on to the solve, so a
    // missing hook counts as consent. Unlike a declined run, a cancelled one carries the same
    // message as a failed solve.
    const MultivariateRun cancelled = runOn(rows, choices, cancelling);
    EXPECT_EQ(cancelled.status, MultivariateStatus::Cancelled);
    ASSERT_TRUE(cancelled.message.has_value());
    EXPECT_EQ(cancelled.message->text,
              QStringLiteral(" Error -- 除数为零或数据溢出，无法得到计算结果！！！"));
}

// The question comes after the checks for X and Y columns, so a run that stops at those
// is never asked about.
TEST(NeedsLongRunQuestion, OnlyForARunThatGetsPastItsChecksWithMoreThanSevenTerms)
{
    MultivariateChoices noY = DefaultMultivariateChoices();
    SetYColumn(noY, 1, CheckBox::Cleared);
    MultivariateChoices yBeyondData = DefaultMultivariateChoices();
    // Column 12 becomes the only Y, but its case below has 10 columns, so no Y column lies within
    // the data.
    SetYColumn(yBeyondData, 12, CheckBox::Ticked);
    MultivariateChoices onlyY = DefaultMultivariateChoices();
    // Clears every column but the first, up to MaxColumns, so no X column is left however wide the
    // data are.
    for (int j = 2; j <= MaxColumns; ++j)
        SetColumnUsed(onlyY, j, CheckBox::Cleared);
    const struct {
        const char* name;
        int columns;
        MultivariateChoices choices;
        bool expected;
    } cases[] = {
        {"defaults, 9 columns: 8 terms", 9, DefaultMultivariateChoices(), true},
        {"defaults, 8 columns: 7 terms", 8, DefaultMultivariateChoices(), false},
        {"no Y column", 12, noY, false},
        {"Y beyond the data", 10, yBeyondData, false},
        {"no X column", 12, onlyY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One row of ones is enough, because the answer depends on the number of columns and the
        // choices. Without a Y column, the 12-column case would count columns 1 to 10 as terms,
        // more than seven, so it is the missing Y that prevents the question.
        const auto data = MakeDataMatrix({std::vector<double>(static_cast<std::size_t>(c.columns), 1.0)});
        EXPECT_EQ(NeedsLongRunQuestion(PrepareMultivariate(*data), c.choices), c.expected);
    }
}

TEST(ProgressTrail, GrowsByThreeSignsAndStartsOverAt124)
{
    QString trail;
    for (int step = 1; step <= 42; ++step) {
        trail = NextProgressTrail(trail);
    }
    EXPECT_EQ(trail.size(), 126); // 123 < 124, so the 42nd step still appends
    EXPECT_TRUE(trail.endsWith(QStringLiteral("*@#")));
    EXPECT_EQ(NextProgressTrail(trail), QStringLiteral("*@#"));
    // The limit is inclusive and looks at the length alone: 124 characters of any kind already
    // start the trail over.
    EXPECT_EQ(NextProgressTrail(QString(124, QLatin1Char('x'))), QStringLiteral("*@#"));
}

TEST(GatherLines, WritesALineOutBeforeItsDisplayWidthWouldExceedTheLimit)
{
    const QString ascii10 = QStringLiteral("abcdefghij");
    const QString wide10 = QStringLiteral("中文字符五"); // five characters, ten columns
    struct Case {
        const char* name;
        QStringList pieces;
        QStringList lines;
    };
    const QString start = QStringLiteral("　"); // two columns
    // The start takes 2 columns, so seven pieces of 10 reach exactly 72 and stay together, while
    // an eighth would make 82 and opens a new line. The wide pieces have five characters each but
    // break at the same place, which shows that display width is counted. Without pieces the start
    // still comes back as a line of its own.
    const Case cases[] = {
        {"exactly 72 stays on one line",
         QStringList(7, ascii10),
         {start + QStringList(7, ascii10).join(QString())}},
        {"73 and more wraps",
         QStringList(8, ascii10),
         {start + QStringList(7, ascii10).join(QString()), start + ascii10}},
        {"double-byte characters count two",
         QStringList(8, wide10),
         {start + QStringList(7, wide10).join(QString()), start + wide10}},
        {"no pieces", {}, {start}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GatherLines(start, c.pieces, start, ReportWidth), c.lines);
    }
    // The equation's continuation lines begin with the piece itself.
    EXPECT_EQ(GatherLines(QStringLiteral("Y = 1"), QStringList(7, ascii10), QString(), 72),
              (QStringList{QStringLiteral("Y = 1") + QStringList(6, ascii10).join(QString()), ascii10}));
}

TEST(MultivariateTexts, ElapsedTimeAndResultLabel)
{
    // Only 8.2 seconds lie between the two times, but the fractions are dropped before
    // subtracting, which gives 9. Using the milliseconds would change the expected text.
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0, 0, 900));
    const QDateTime end(QDate(2024, 3, 5), QTime(10, 0, 9, 100));
    // Whole seconds: 9 s = 9 / 86400 day; × 100000 = 10.41666…
    EXPECT_EQ(MultivariateElapsedText(DayCount(start), DayCount(end)), QStringLiteral("算时：10.417"));
    // Noon adds half a day, so midnight on 1 January 1900 counts as 2 and day 0 is 30 December
    // 1899.
    EXPECT_EQ(DayCount(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    EXPECT_EQ(MultivariateResultBlankText(), QStringLiteral("　　　　　　　　"));
    EXPECT_EQ(MultivariateResultShownText(), QStringLiteral("显示相关分析结果"));
    // Length alone decides whether the text counts as a report, as the asterisks show: 123
    // characters do not and 124 do. This is the same limit at which the progress trail starts
    // over.
    EXPECT_FALSE(TextReadHoldsReport(QString(123, QLatin1Char('*'))));
    EXPECT_TRUE(TextReadHoldsReport(QString(124, QLatin1Char('*'))));
}

TEST(RunMultivariate, HoldsItsFiguresAgainstAReferenceSolve)
{
    // Longley's six predictors move together: the normal equations keep no correct digit.
    const auto longley = testing::LoadNistSet(QStringLiteral("Longley"));
    MultivariateRun run = runOn(longley.rows, DefaultMultivariateChoices());
    ASSERT_TRUE(run.accuracy);
    EXPECT_TRUE(run.accuracy->warns);
    // The coefficients held in accuracy come from the reference solve, so they must match the
    // certified value even though the run's own figures are too far off and raise the warning.
    EXPECT_NEAR(run.accuracy->coefficients[1], longley.certified[1], 1e-9);

    // These two predictors do not move together, so the run's figures agree with the reference and
    // no warning is raised. This shows that the warning depends on the data and is not always on.
    run = runOn({{1, 1, 4}, {3, 2, 1}, {2, 3, 7}, {5, 4, 2}, {4, 5, 9}}, DefaultMultivariateChoices());
    ASSERT_EQ(run.status, MultivariateStatus::Ok);
    ASSERT_TRUE(run.accuracy);
    EXPECT_FALSE(run.accuracy->warns);
}

} // namespace
} // namespace tabulix
