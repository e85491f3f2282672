// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking by AICc that the program appends to the ranking report.

#include "regression/rankingstatistics.h"

#include "core/crlf.h"
#include "regression/rankingreport.h"

#include "support/curvepoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tabulix {
namespace {

using Points = testing::CurvePoints;

// Y = ±2·√X with the sign alternating, X = 1…10: the ± functions fit each point on its
// nearer branch.
Points AlternatingRoots()
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        y.push_back((i % 2 == 0 ? 2.0 : -2.0) * std::sqrt(i));
    }
    return testing::MakeCurvePoints(x, y);
}

// Y = 1 + 2·X + 0.5·X² + 0.001·X³ on X = 1000…1019: "平立方组合" with the linear term is
// exactly the model and loses its digits in the normal equations.
Points CubicFarFromTheOrigin()
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i < 20; ++i) {
        x.push_back(1000 + i);
        y.push_back(1.0 + 2.0 * x.back() + 0.5 * x.back() * x.back() + 1e-3 * x.back() * x.back() * x.back());
    }
    return testing::MakeCurvePoints(x, y);
}

// Gaussian noise of a fixed sequence: a 64-bit linear congruential generator and the
// Box–Muller transform, the same on every platform.
class Noise {
public:
    double next()
    {
        const double u1 = uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    double uniform()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (static_cast<double>(m_state >> 11) + 0.5) / 9007199254740992.0;
    }
    std::uint64_t m_state = 20240305;
};

Points Generate(int n, double xLow, double xHigh, const std::function<double(double)>& f, double sd)
{
    Points p{MakeVector(n), MakeVector(n)};
    Noise noise;
    for (int i = 1; i <= n; ++i) {
        const double x = xLow + (xHigh - xLow) * (i - 1) / (n - 1);
        At(p.X, i) = x;
        At(p.Y, i) = f(x) + sd * noise.next();
    }
    return p;
}

RankingRequest Request(const Points& p, LinearTerm linearTerm)
{
    RankingRequest request;
    request.n = static_cast<int>(p.Y.size()) - 1;
    request.Y = &p.Y;
    request.X = &p.X;
    request.linearTerm = linearTerm;
    request.yColumn = 1;
    request.xColumn = 2;
    request.date = QDate(2024, 3, 5);
    return request;
}

double Line(double x)
{
    return 1 + 2 * x;
}

struct GeneratedCase {
    const char* name;
    int index; // the generating function
    LinearTerm linearTerm;
    double xLow, xHigh;
    std::function<double(double)> f;
    double sd;
};

// The generating functions have no superset in the catalogue: a one-term function inside a
// two-term one (X³ in X² + X³, 1/X in 1/X + X²) loses to it by chance in about one draw of
// six, as AICc does on any nested pair; it is a criterion, not a test.
TEST(AiccRanking, PutsTheGeneratingFunctionFirst)
{
    const double degree = 0.0174532925199433;
    // clang-format off
    const GeneratedCase cases[] = {
        {"2 + 3·e^X",              16, LinearTerm::Off, 0, 3,    [](double x) { return 2 + 3 * std::exp(x); },               0.3},
        {"1 + 2·tanh X",           23, LinearTerm::Off, -3, 3,   [](double x) { return 1 + 2 * std::tanh(x); },             0.1},
        {"1 + 0.5·sinh X",         21, LinearTerm::Off, -3, 3,   [](double x) { return 1 + 0.5 * std::sinh(x); },           0.1},
        {"3 + 0.02·X + 2·cos X",   26, LinearTerm::On,  0, 720,  [=](double x) { return 3 + 0.02 * x + 2 * std::cos(x * degree); }, 0.2},
        {"10 + 4·sin X (degrees)", 25, LinearTerm::Off, 0, 360,  [=](double x) { return 10 + 4 * std::sin(x * degree); },   0.2},
    };
    // clang-format on
    for (const GeneratedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Points p = Generate(40, c.xLow, c.xHigh, c.f, c.sd);
        const CheckedRanking ranking = CheckedRankingReport(Request(p, c.linearTerm));
        const std::vector<AiccRow> rows = AiccRows(ranking.fits, c.linearTerm);
        ASSERT_EQ(rows.size(), 28U);
        EXPECT_EQ(rows.front().index, c.index) << rows.front().cells.join(u' ').toStdString();
        EXPECT_EQ(rows.front().cells.at(0), QStringLiteral("1"));
        EXPECT_EQ(rows.front().cells.at(7), QStringLiteral("0.000")); // ΔAICc of the best
    }
}

TEST(AiccRanking, TheBlockComesAfterTheUnchangedReportAndSaysItIsOurs)
{
    const Points p = Generate(12, 1, 12, Line, 0.1);
    const RankingRequest request = Request(p, LinearTerm::On);
    const CheckedRanking ranking = CheckedRankingReport(request);
    EXPECT_EQ(ranking.report, RankingReport(request));
    EXPECT_TRUE(ranking.statistics.startsWith(
        CrLf + QStringLiteral("【本程序附加的统计排序，不属于函数逐项分析报告】")));
    EXPECT_EQ(ranking.text({.notes = false, .statistics = false}), ranking.report);
    EXPECT_EQ(ranking.text({.notes = true, .statistics = true}),
              ranking.report + ranking.notes + ranking.statistics);
    EXPECT_EQ(ranking.text({.notes = true, .statistics = true, .statisticsFirst = true}),
              ranking.statistics + ranking.report + ranking.notes);
    EXPECT_TRUE(CheckedRankingReport(request, RankingStatistics::Off).statistics.isEmpty());
    // A function whose terms cannot be formed (ln X on X ≤ 0 does not arise here; 1/X at 0
    // does below) is listed last with its reason.
    const Points zero = Generate(6, 0, 5, Line, 0.1);
    const CheckedRanking failed = CheckedRankingReport(Request(zero, LinearTerm::On));
    const std::vector<AiccRow> rows = AiccRows(failed.fits, LinearTerm::On);
    EXPECT_FALSE(rows.back().ranked);
    EXPECT_TRUE(failed.statistics.contains(QStringLiteral("没有 AICc")));
}

TEST(AiccRanking, MarksTwoBranchFitsAndUntrustedFits)
{
    const Points p = AlternatingRoots();
    const CheckedRanking ranking = CheckedRankingReport(Request(p, LinearTerm::Off));
    const std::vector<AiccRow> rows = AiccRows(ranking.fits, LinearTerm::Off);
    for (const AiccRow& row : rows) {
        const bool twoBranches = CurveCatalogue(row.index).twoBranches;
        EXPECT_EQ(row.cells.back().contains(QStringLiteral("±")), twoBranches) << row.index;
    }
    // A cubic on X = 1000…1019: the fits that lose their digits carry ⚠.
    const Points cubic = CubicFarFromTheOrigin();
    const CheckedRanking far = CheckedRankingReport(Request(cubic, LinearTerm::On));
    for (const AiccRow& row : AiccRows(far.fits, LinearTerm::On)) {
        if (row.index == 4) {
            EXPECT_TRUE(row.cells.back().contains(QStringLiteral("⚠")));
        }
    }
}

TEST(RankingWarningLines, SeparateLostDigitsFromBranchNotes)
{
    const Points p = AlternatingRoots();
    const QStringList branches = RankingWarningLines(CheckedRankingReport(Request(p, LinearTerm::Off)));
    ASSERT_EQ(branches.size(), 1);
    EXPECT_TRUE(branches[0].startsWith(QStringLiteral("双值提示：第10、12、13、14、15个函数")))
        << branches[0].toStdString();

    const Points cubic = CubicFarFromTheOrigin();
    const QStringList digits = RankingWarningLines(CheckedRankingReport(Request(cubic, LinearTerm::On)));
    ASSERT_FALSE(digits.empty());
    EXPECT_TRUE(digits[0].startsWith(QStringLiteral("精度警告：")));
    EXPECT_TRUE(digits[0].contains(QStringLiteral("04")));

    // A line loses no digit; what the ± functions say about it is a branch note, not a warning.
    const Points line = Generate(12, 1, 12, Line, 0.1);
    for (const QString& warning : RankingWarningLines(CheckedRankingReport(Request(line, LinearTerm::On))))
        EXPECT_TRUE(warning.startsWith(QStringLiteral("双值提示："))) << warning.toStdString();
}

TEST(RankingFlaggedLines, MarkEveryLineOfAFlaggedBlockInBothListings)
{
    const Points p = AlternatingRoots();
    const CheckedRanking ranking = CheckedRankingReport(Request(p, LinearTerm::Off));
    const QStringList lines = ranking.report.split(CrLf);
    const std::vector<FlaggedLine> flagged = RankingFlaggedLines(ranking);
    // Five two-branch functions, four lines a block, two listings.
    ASSERT_EQ(flagged.size(), 5U * 4U * 2U);
    for (const FlaggedLine& line : flagged)
        EXPECT_EQ(line.flag, RankingFlag::BranchesMixed);
    EXPECT_TRUE(lines.at(flagged.front().line).startsWith(QStringLiteral("第10个函数：")));
    EXPECT_TRUE(lines.at(flagged.front().line + 3).contains(QStringLiteral("拟合概率")));
}

} // namespace
} // namespace tabulix
