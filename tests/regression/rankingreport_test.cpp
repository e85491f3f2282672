// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/rankingreport.h"

#include "regression/fitaccuracy.h"
#include "support/curvepoints.h"
#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace tabulix {
namespace {

// Checks the ranking report as finished text: each test builds a few points, wraps them in a
// RankingRequest and compares the report, or a piece cut out of it, with the expected wording. The
// report lists the function blocks twice, once function by function and once sorted by falling R,
// so the helpers first cut out one listing and then work on its blocks. The last two tests turn to
// CheckedRankingReport, whose report must equal the plain one and whose notes are kept apart from
// it.
const QString CrLf = QStringLiteral("\r\n");

using Points = testing::CurvePoints;

Points MakePoints(const std::vector<double>& x, const std::vector<double>& y)
{
    return testing::MakeCurvePoints(x, y);
}

// The request stores the addresses of the two column vectors, so the points must be a named object
// that outlives the report call. Mode 1 puts the linear term into the fits, mode 0 leaves it out.
RankingRequest MakeRequest(const Points& points, int mode)
{
    RankingRequest request;
    // The vectors hold one element more than the data: five points give size 6 and n = 5.
    request.n = static_cast<int>(points.Y.size()) - 1;
    request.Y = &points.Y;
    request.X = &points.X;
    request.linearTerm = LinearTermOfItem(mode);
    request.yColumn = 1;
    request.xColumn = 2;
    // The blanks around the name are deliberate: the expected opening shows (第一列) without them, so
    // the report has to trim it.
    request.yName = QStringLiteral(" 第一列 ");
    request.xName = QStringLiteral("第二列");
    // The number decides which points count as fitted, while the text is printed as given; a test
    // that changes one has to change the other too.
    request.errorBaseline = 0.15;
    request.errorBaselineText = QStringLiteral("15％");
    request.date = QDate(2024, 3, 5);
    return request;
}

// Text longer than 20 characters would stay whole, as leftJustified does not cut by default. The
// figure "1" gets 19 blanks behind it.
QString Column(const QString& text)
{
    return text.leftJustified(20, QLatin1Char(' '));
}

// The part of the report after the line that introduces the sorted listing.
QString SortedListing(const QString& report)
{
    // The marker takes in the blank line below it, so the listing starts right after that line.
    const QString marker =
        QStringLiteral("********** 按相关系数(R)由大到小排列数据后，显示如下：**********") + CrLf + CrLf;
    const qsizetype at = report.indexOf(marker);
    const qsizetype end = report.indexOf(QStringLiteral("说明："));
    // Without this check a missing marker would give at = -1, and mid() would return an unrelated
    // stretch of the report.
    if (at < 0 || end < 0)
        return {};
    return report.mid(at + marker.size(), end - at - marker.size());
}

// Stops at the first row of ten asterisks, which opens the line before the sorted listing. The
// same headings come again after it, so a search for a block here cannot stray into the sorted
// copy.
QString FirstListing(const QString& report)
{
    const qsizetype begin = report.indexOf(QStringLiteral("第01个函数："));
    const qsizetype end = report.indexOf(QStringLiteral("**********"));
    return begin < 0 || end < 0 ? QString() : report.mid(begin, end - begin);
}

// The function numbers in the order their blocks appear.
std::vector<int> BlockOrder(const QString& listing)
{
    std::vector<int> order;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression heading(QStringLiteral("第(\\d\\d)个函数："));
    auto it = heading.globalMatch(listing);
    while (it.hasNext())
        order.push_back(it.next().captured(1).toInt());
    return order;
}

QString BlockOf(const QString& listing, int index)
{
    // Width 2 with a zero as fill: 1 becomes 第01个函数 and 12 becomes 第12个函数.
    const QString heading = QStringLiteral("第%1个函数：").arg(index, 2, 10, QLatin1Char('0'));
    const qsizetype begin = listing.indexOf(heading);
    // A blank line closes a block, so the first double CR LF after the heading is its end.
    const qsizetype end = listing.indexOf(CrLf + CrLf, begin);
    // The 4 takes in both closing line ends, so a comparison of blocks also covers the blank line.
    return begin < 0 || end < 0 ? QString() : listing.mid(begin, end + 4 - begin);
}

TEST(RankingReport, PerfectLineGivesTheLineBlockWithPaddedFiguresAndTheFramingLines)
{
    // The points lie exactly on Y = 1 + 2X, hence A = 1, B = 2, R = 1, no deviation and a share of
    // 100 %.
    const Points line = MakePoints({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    const QString report = RankingReport(MakeRequest(line, 1));

    const QString opening = QStringLiteral("      按函数逐项进行一元相关分析    ----   ") + CrLf + CrLf +
                            QStringLiteral("Ｙ代表第1列(第一列)、Ｘ代表第2列(第二列)数据，每列 5 行数据。") +
                            CrLf + CrLf;
    EXPECT_TRUE(report.startsWith(opening)) << report.left(200).toStdString();

    // The first two figures of a line are padded to 20 characters; the third ends the line and
    // gets no padding.
    const QString lineBlock = QStringLiteral("第01个函数：线性函数  Y = A + B*X") + CrLf +
                              QStringLiteral("A= ") + Column(QStringLiteral("1")) + QStringLiteral("；B= ") +
                              Column(QStringLiteral("2")) + QStringLiteral("；C= 0") + CrLf +
                              QStringLiteral("D= ") + Column(QStringLiteral("0")) + QStringLiteral("；R= ") +
                              Column(QStringLiteral("1")) + QStringLiteral("；S= 0") + CrLf +
                              QStringLiteral("15％拟合概率 T= 100.00％") + CrLf + CrLf;
    EXPECT_EQ(BlockOf(FirstListing(report), 1), lineBlock);

    const QString closing =
        QStringLiteral("说明：Ｒ表示拟合相关系数，一般> 0.8 为高度相关，接近 1 时最优。") + CrLf +
        QStringLiteral("　　　Ｓ表示拟合标准差，越小越好，须联系数据的平均值对比分析。") + CrLf + CrLf +
        QStringLiteral("　　　----------------  End  ----------------  2024-03-05") + CrLf;
    EXPECT_TRUE(report.endsWith(closing)) << report.right(200).toStdString();

    // No bare line feeds: every line ends with CR LF.
    EXPECT_EQ(report.count(QLatin1Char('\n')), report.count(CrLf));
}

TEST(RankingReport, FormulaFollowsTheLinearTermModeExceptForTheLine)
{
    const Points line = MakePoints({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    // The same points with and without the linear term. Function 2 loses its B*X in mode 0, while
    // function 1 keeps it, being the line itself.
    const QString sloped = FirstListing(RankingReport(MakeRequest(line, 1)));
    const QString flat = FirstListing(RankingReport(MakeRequest(line, 0)));
    EXPECT_TRUE(
        BlockOf(sloped, 2).startsWith(QStringLiteral("第02个函数：平方函数  Y = A + B*X + C * X * X\r\n")));
    EXPECT_TRUE(BlockOf(flat, 2).startsWith(QStringLiteral("第02个函数：平方函数  Y = A + C * X * X\r\n")));
    EXPECT_TRUE(BlockOf(flat, 1).startsWith(QStringLiteral("第01个函数：线性函数  Y = A + B*X\r\n")));
    EXPECT_TRUE(BlockOf(flat, 12).startsWith(
        QStringLiteral("第12个函数：开平立方组合  Y = A + C*X^0.5+D*X^(1/3)\r\n")));
}

TEST(RankingReport, FailedFitsAreMarkedAndListedLast)
{
    // X = 0 makes every function with 1/x, ln x or coth fail.
    const Points line = MakePoints({0, 1, 2, 3, 4}, {1, 3, 5, 7, 9});
    const QString report = RankingReport(MakeRequest(line, 1));
    const QString first = FirstListing(report);
    const QString sorted = SortedListing(report);

    EXPECT_TRUE(BlockOf(first, 5).startsWith(
        QStringLiteral("第05个函数：倒数函数  Y = A + B*X + C / X  (Err?\?)\r\n")));
    for (int failing : {5, 6, 7, 8, 9, 14, 15, 18, 20, 24}) {
        SCOPED_TRACE(failing);
        const QString block = BlockOf(first, failing);
        EXPECT_TRUE(block.contains(QStringLiteral("(Err?\?)\r\n")));
        // A failed fit shows R = -2, below the range -1 to 1 of a correlation, so falling order
        // puts it after the fits that worked.
        EXPECT_TRUE(block.contains(QStringLiteral("；R= ") + Column(QStringLiteral("-2")) +
                                   QStringLiteral("；S= 0\r\n")));
        EXPECT_TRUE(block.contains(QStringLiteral("15％拟合概率 T= 0.00％\r\n")));
    }

    // Once the sorted listing reaches a failed fit, only failed fits follow.
    bool failedSeen = false;
    for (int index : BlockOrder(sorted)) {
        SCOPED_TRACE(index);
        const bool failed = BlockOf(sorted, index).contains(QStringLiteral("(Err?\?)"));
        // Reads as "a failed fit seen earlier implies this one failed too": the order good,
        // failed, good breaks at the third block.
        EXPECT_TRUE(failed || !failedSeen);
        failedSeen = failedSeen || failed;
    }
}

TEST(RankingReport, SortedListingRunsByFallingRWithTheSameBlocks)
{
    // R of every function from an independent exact least-squares computation (mode 0):
    // 27 0.9989877961, 1 0.9989469798, 25 0.9989256747, 8 0.9979935041, ... and a tie of
    // 18 (Ln) and 20 (Lg) at 0.9608341657, whose columns differ only by a factor.
    const Points points = MakePoints({1, 2, 3, 4, 5, 6}, {2.1, 3.9, 6.2, 7.8, 10.1, 12.3});
    const QString report = RankingReport(MakeRequest(points, 0));
    const QString first = FirstListing(report);
    const QString sorted = SortedListing(report);

    // 20 stands before 18 although their R is tied, so this order also pins how the sort leaves
    // equal keys.
    const std::vector<int> expected{27, 1,  25, 8,  4,  9, 12, 13, 26, 2,  7, 11, 20, 18,
                                    17, 14, 3,  15, 28, 5, 21, 16, 22, 10, 6, 19, 23, 24};
    EXPECT_EQ(BlockOrder(sorted), expected);
    for (int index = 1; index <= 28; ++index) {
        SCOPED_TRACE(index);
        // Sorting may move blocks but must not change their text.
        EXPECT_EQ(BlockOf(sorted, index), BlockOf(first, index));
    }
    EXPECT_TRUE(BlockOf(first, 27).contains(QStringLiteral("；R= 0.9989877961")));
}

TEST(RankingReport, EqualRListsInReverseOfTheKeySortOrder)
{
    // One point: every fit gives A = Y(1) and R = 1, so the sorted listing shows how the
    // quicksort leaves 28 equal keys (worked through by hand), read backwards.
    const Points single = MakePoints({2}, {7});
    const QString report = RankingReport(MakeRequest(single, 1));
    // Another sorting method, even a correct one, could order these ties differently and fail
    // here.
    const std::vector<int> expected{10, 9,  8,  11, 14, 13, 12, 3,  2,  1,  4,  7,  6,  5,
                                    24, 23, 22, 25, 28, 27, 26, 17, 16, 15, 18, 21, 20, 19};
    EXPECT_EQ(BlockOrder(SortedListing(report)), expected);
    EXPECT_EQ(BlockOrder(FirstListing(report)).size(), 28u);
    EXPECT_TRUE(report.contains(QStringLiteral("每列 1 行数据。")));
}

TEST(RankingReport, SwappedDataNamesTheXColumnFirst)
{
    const Points line = MakePoints({1, 2, 3}, {3, 5, 7});
    RankingRequest request = MakeRequest(line, 1);
    // The flag turns round the column numbers: yColumn is still 1, yet Y is printed as column 2.
    // The names are not exchanged by it, so the test passes them already exchanged.
    request.swapped = true;
    request.yName = QStringLiteral("第二列");
    request.xName = QStringLiteral("第一列");
    EXPECT_TRUE(RankingReport(request).contains(
        QStringLiteral("Ｙ代表第2列(第二列)、Ｘ代表第1列(第一列)数据，每列 3 行数据。\r\n\r\n")));
}

TEST(RankingReport, ShareIsShownAsPercentWithTwoToEightDecimals)
{
    // Line through (1, 1), (2, 1), (3, 4): B = 1.5, A = -1, fitted 0.5, 2, 3.5. Within 15 %
    // only the last point (band 2.975…4.025), so T = 1/3; within 0.5 % none.
    const Points points = MakePoints({1, 2, 3}, {1, 1, 4});
    EXPECT_TRUE(BlockOf(FirstListing(RankingReport(MakeRequest(points, 1))), 1)
                    .contains(QStringLiteral("\r\n15％拟合概率 T= 33.33333333％\r\n")));

    // At 0.5 % the band around the last fitted value is 3.5 ± 0.0175, which leaves out 4, so the
    // share drops to zero and still prints two decimals.
    RankingRequest narrow = MakeRequest(points, 1);
    narrow.errorBaseline = 0.005;
    narrow.errorBaselineText = QStringLiteral("0.5％");
    EXPECT_TRUE(BlockOf(FirstListing(RankingReport(narrow)), 1)
                    .contains(QStringLiteral("\r\n0.5％拟合概率 T= 0.00％\r\n")));
}

TEST(RankingReport, ConfirmationAndElapsedTime)
{
    // 89 and 90 sit on either side of the limit, so moving it by one in either direction fails
    // here.
    EXPECT_FALSE(RankingNeedsConfirmation(89));
    EXPECT_TRUE(RankingNeedsConfirmation(90));
    // The argument is in days and one unit is a hundred-thousandth of a day, or 0.864 seconds.
    EXPECT_EQ(RankingElapsedText(0), QStringLiteral("算时：0.000"));
    // Two seconds are 2 / 86400 days: 2.3148… units.
    EXPECT_EQ(RankingElapsedText(2.0 / 86400), QStringLiteral("算时：2.315"));
}

TEST(CheckedRankingReport, ListsTheFitsThatCannotBeTrustedAfterAMarkedHeading)
{
    // A cubic on X = 1000…1019: "平立方组合" with the linear term is exactly the model and
    // loses its digits in the normal equations; the line and the other fits keep theirs.
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i < 20; ++i) {
        x.push_back(1000 + i);
        // With X near 1000 the normal equations sum sixth powers of about 1e18, while a double
        // holds whole numbers exactly only up to about 9e15.
        y.push_back(1.0 + 2.0 * x.back() + 0.5 * x.back() * x.back() + 1e-3 * x.back() * x.back() * x.back());
    }
    const Points points = MakePoints(x, y);
    const RankingRequest request = MakeRequest(points, 1);
    const CheckedRanking checked = CheckedRankingReport(request);
    EXPECT_EQ(checked.report, RankingReport(request));
    const QString notes = checked.notes;
    EXPECT_TRUE(notes.startsWith(CrLf + QStringLiteral("【本程序附加的精度检查，不属于上面的报告】") + CrLf));
    EXPECT_TRUE(
        notes.contains(QStringLiteral("第04个函数：平立方组合") + CrLf + QStringLiteral("  精度警告：")));
    EXPECT_FALSE(notes.contains(QStringLiteral("第01个函数")));

    const Points line = MakePoints({1, 2, 3, 4, 5, 6}, {2.1, 3.9, 6.2, 7.8, 10.1, 12.0});
    const RankingRequest plain = MakeRequest(line, 1);
    // Looks for the warning word instead of empty notes, because notes of another kind may still
    // be there.
    EXPECT_FALSE(CheckedRankingReport(plain).notes.contains(QStringLiteral("精度警告")));
}

TEST(CheckedRankingReport, NotesTheSquareRootFitsWhosePrintedFormulaIsNotTheFittedOne)
{
    // Y = ±2·√X with the sign alternating: the ± functions fit each point on its nearer branch.
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        // Odd X take the lower branch and even X the upper: X = 1 gives -2, X = 4 gives 4.
        y.push_back((i % 2 == 0 ? 2.0 : -2.0) * std::sqrt(i));
    }
    const Points points = MakePoints(x, y);
    const RankingRequest request = MakeRequest(points, 0);
    const CheckedRanking checked = CheckedRankingReport(request);
    EXPECT_EQ(checked.report, RankingReport(request));

    // Repeats the fit of function 10 directly, so that the expected note is built from its own
    // check and R. The settings must match those of the report: linear term off, as in mode 0, and
    // all 10 points.
    const CurveFitRequest fitRequest{
        .index = 10, .linearTerm = LinearTerm::Off, .n = 10, .y = &points.Y, .x = &points.X};
    const FitResult fit = FitCurveFunction(fitRequest);
    const auto check = CheckCurveFit(fitRequest, fit);
    // The check is optional and is dereferenced below, so the test has to stop here if it is
    // empty.
    ASSERT_TRUE(check && check->branchesMixed);
    EXPECT_TRUE(checked.notes.contains(QStringLiteral("第10个函数：开平方函数") + CrLf +
                                       QStringLiteral("  ") + BranchNoteText(*check, fit.R) + CrLf));
    // A function without two branches has nothing of the kind to say.
    EXPECT_FALSE(checked.notes.contains(QStringLiteral("第02个函数")));
}

} // namespace
} // namespace tabulix
