// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy warning and the --accurate block of tabulix-cli, on Longley's table (public
// NIST reference data), whose certified coefficients are the independent expectation.

#include "cliprocess.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Output = tabulix::testing::CliRun;
using tabulix::testing::RunCli;

const QString Longley = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/longley.txt");
const QString StartupSample = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt");

TEST(CliAccuracy, WarnsOnStandardErrorAndLeavesTheOutputAsItWas)
{
    const Output plain =
        RunCli({QStringLiteral("multi"), Longley, QStringLiteral("--date"), QStringLiteral("2024-03-05")});
    EXPECT_EQ(plain.exit, 0);
    EXPECT_TRUE(plain.err.startsWith(QStringLiteral("精度警告：")));
    EXPECT_EQ(plain.err.count(u'\n'), 1);

    const Output accurate = RunCli({QStringLiteral("multi"), Longley, QStringLiteral("--accurate"),
                                    QStringLiteral("--date"), QStringLiteral("2024-03-05")});
    EXPECT_EQ(accurate.exit, 0);
    ASSERT_TRUE(accurate.out.startsWith(plain.out));
    const QStringList block = accurate.out.mid(plain.out.size()).split(u'\n');
    ASSERT_GE(block.size(), 10);
    EXPECT_EQ(block[1], QStringLiteral("稳定解法（QR 分解）的结果："));
    // The certified B6 and residual standard deviation of the set.
    ASSERT_TRUE(block[8].startsWith(QStringLiteral("x6 = ")));
    EXPECT_NEAR(block[8].mid(5).toDouble(), 1829.15146461355, 1e-9);
    ASSERT_TRUE(block[10].startsWith(QStringLiteral("S = ")));
    EXPECT_NEAR(block[10].mid(4).toDouble(), 304.854073561965, 1e-8);
}

TEST(CliAccuracy, FitAndRankWarnOnACubicFarFromTheOrigin)
{
    // Y = 1 + 2·X + 0.5·X² + 0.001·X³ on X = 1000…1019, fitted by "平立方组合" with the linear term.
    const QString cubic = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/cubic_far_from_origin.txt");
    const Output plain =
        RunCli({QStringLiteral("fit"), cubic, QStringLiteral("--function"), QStringLiteral("4")});
    EXPECT_TRUE(plain.err.startsWith(QStringLiteral("精度警告：")));
    const Output accurate = RunCli({QStringLiteral("fit"), cubic, QStringLiteral("--function"),
                                    QStringLiteral("4"), QStringLiteral("--accurate")});
    EXPECT_EQ(accurate.exit, plain.exit);
    ASSERT_TRUE(accurate.out.startsWith(plain.out));
    const QStringList block = accurate.out.mid(plain.out.size()).split(u'\n');
    ASSERT_GE(block.size(), 6);
    ASSERT_TRUE(block[5].startsWith(QStringLiteral("D = ")));
    EXPECT_NEAR(block[5].mid(4).toDouble(), 1e-3, 1e-9);

    const Output rank = RunCli({QStringLiteral("rank"), cubic, QStringLiteral("--accurate")});
    EXPECT_EQ(rank.exit, 0);
    EXPECT_TRUE(rank.err.startsWith(QStringLiteral("精度警告：")));
    EXPECT_TRUE(rank.out.contains(QStringLiteral("\n【本程序附加的精度检查，不属于上面的报告】\n")));
    EXPECT_TRUE(rank.out.contains(QStringLiteral("第04个函数：平立方组合\n  精度警告：")));
    // The ranking lists the reference figures of the same fit, two to a line, as fit gives them.
    ASSERT_GE(block.size(), 8);
    const QString figures = QStringLiteral("\n    ") + block[2] + QStringLiteral("  ") + block[3] +
                            QStringLiteral("\n    ") + block[4] + QStringLiteral("  ") + block[5] +
                            QStringLiteral("\n    ") + block[6] + QStringLiteral("  ") + block[7] + u'\n';
    EXPECT_TRUE(rank.out.contains(QStringLiteral("第04个函数：平立方组合\n") + QStringLiteral("  ") +
                                  plain.err.trimmed() + QStringLiteral("\n  稳定解法（QR 分解）的结果：") +
                                  figures))
        << figures.toStdString();
}

TEST(CliAccuracy, FitSaysWhenThePrintedFormulaIsNotTheFittedBranch)
{
    // Y = ±2·√X with the sign alternating: "开平方函数" fits each point on its nearer branch.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/branches_XXXXXX.txt"));
    ASSERT_TRUE(file.open());
    file.write("*ID , Y , X\r\n");
    for (int i = 1; i <= 10; ++i)
        file.write(QStringLiteral("D%1 , %2 , %3\r\n")
                       .arg(i)
                       .arg((i % 2 == 0 ? 2 : -2) * std::sqrt(i), 0, 'g', 17)
                       .arg(i)
                       .toLatin1());
    file.close();
    const Output fit =
        RunCli({QStringLiteral("fit"), file.fileName(), QStringLiteral("--function"), QStringLiteral("10")});
    EXPECT_EQ(fit.exit, 0);
    EXPECT_TRUE(fit.err.startsWith(
        QStringLiteral("双值提示：各点分别取了 ±√ 的较近一支，按所列公式（取 + 号）计算 R = ")))
        << fit.err.toStdString();
    const QString rLine = QStringLiteral("相关系数 R = ");
    const qsizetype shown = fit.out.indexOf(rLine);
    ASSERT_GE(shown, 0);
    // The R shown, as the note quotes it, is the one printed on the picture.
    const double shownR = fit.out.mid(shown + rLine.size()).section(u' ', 0, 0).toDouble();
    const QString quoted = fit.err.section(QStringLiteral("不是所示的 R = "), 1).section(u'。', 0, 0);
    EXPECT_NEAR(quoted.toDouble(), shownR, 1e-6);
}

TEST(CliAccuracy, StaysSilentWhereTheFiguresHold)
{
    for (const char* command : {"multi", "combined", "fit"}) {
        SCOPED_TRACE(command);
        const Output output = RunCli({QString::fromLatin1(command), StartupSample});
        EXPECT_EQ(output.exit, 0);
        EXPECT_TRUE(output.err.isEmpty()) << output.err.toStdString();
    }
}

} // namespace
