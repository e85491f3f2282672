// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/termkinds.h"

#include <gtest/gtest.h>

#include <set>

namespace tabulix {
namespace {

// Checks the catalogue of term kinds, the option texts, the evaluation of one term and the check
// of a whole column. A kind is a number that indexes the catalogue, and an option changes the
// value before the kind's function is applied. TermValue reports a fault by returning
// OverflowSentinel. CheckColumnDomain tests the raw data against the kind's zero flag and bounds,
// then evaluates the term, and returns the first row that fails with its message.
const QString kCrLf = QStringLiteral("\r\n");

TEST(TermKindCatalogue, ListsThirtyFiveKindsInIndexOrder)
{
    const auto& catalogue = TermKindCatalogue();
    // A wrong size has to stop the test here, since the subscripts below would run past the end of
    // a shorter catalogue.
    ASSERT_EQ(catalogue.size(), 35u);
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(catalogue[static_cast<std::size_t>(i)].index, i);
    }
    EXPECT_EQ(catalogue[0].name, QStringLiteral("线性函数"));
    EXPECT_EQ(catalogue[0].formulaText, QStringLiteral("B * X"));
    EXPECT_EQ(catalogue[0].termText, QStringLiteral(" * X"));
    EXPECT_EQ(catalogue[13].termText, QStringLiteral(" / X^(1/4)"));
    EXPECT_EQ(catalogue[13].label, QStringLiteral("1 / X^(1/4)"));
    EXPECT_EQ(catalogue[14].name, QStringLiteral("e次方函数"));
    EXPECT_EQ(catalogue[15].name, QStringLiteral("e指数函数"));
    EXPECT_EQ(catalogue[17].name, QStringLiteral("10指数函数"));
    EXPECT_EQ(catalogue[19].formulaText, QStringLiteral("(e^X - e^(-X))/2"));
    EXPECT_EQ(catalogue[22].formulaText, QStringLiteral("Cosh(X) / Sinh(X)"));
    EXPECT_EQ(catalogue[22].termText, QStringLiteral(" * Coth(X)"));
    EXPECT_EQ(catalogue[31].formulaText, QStringLiteral("C / Cos(X)"));
    EXPECT_EQ(catalogue[34].label, QStringLiteral("ArcCsc(X)"));
}

TEST(TermKindCatalogue, ForbidsZeroExactlyForTheReciprocalLogarithmAndInverseSecantKinds)
{
    // The flag does not cover every kind that fails at zero: kind 28 is absent from this set, yet
    // TermValue(0, 28, 0) is a fault.
    const std::set<int> noZero{7, 8, 9, 10, 11, 12, 13, 16, 18, 22, 26, 32, 33, 34};
    for (const TermKind& k : TermKindCatalogue()) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(k.zeroAllowed, noZero.count(k.index) == 0);
    }
}

TEST(TermKindCatalogue, BoundsKeepTheTermBelowAboutTenToThe301)
{
    // The limits follow from solving the term for 1E+301. The square of kind 1 gives 10^(301/2) =
    // 3.16E+150, the cube of kind 2 gives 10^(301/3) = 2.15E+100, and the exponential of kind 15
    // gives 301 · ln 10 = 693.078. Kinds 26 and 28 are limited by their functions instead, to an
    // angle in degrees and to a cosine of at most 1.
    const auto& c = TermKindCatalogue();
    EXPECT_EQ(c[0].lowerBound, -9.99999999999999E+300);
    EXPECT_EQ(c[1].upperBound, 3.16227766016838E+150);
    EXPECT_EQ(c[2].lowerBound, -2.15443469003136E+100);
    EXPECT_EQ(c[10].upperBound, 1.77827941003892E+75);
    EXPECT_EQ(c[11].lowerBound, 1E-300);
    EXPECT_EQ(c[14].lowerBound, 0.0);
    EXPECT_EQ(c[14].upperBound, 5.3915271014039E+110);
    EXPECT_EQ(c[15].upperBound, 693.078112991207);
    EXPECT_EQ(c[17].upperBound, 301.0);
    EXPECT_EQ(c[22].lowerBound, -693.078112991207);
    EXPECT_EQ(c[26].lowerBound, -360.0);
    EXPECT_EQ(c[28].upperBound, 1.0);
}

TEST(ParameterOptionTexts, StartWithFourIdeographicSpaces)
{
    const QStringList& texts = ParameterOptionTexts();
    ASSERT_EQ(texts.size(), 8);
    // Option 0 changes nothing, and its text is blank but not empty.
    EXPECT_EQ(texts[0], QString(4, QChar(0x3000)));
    EXPECT_EQ(texts[1], QStringLiteral("取绝对值"));
    EXPECT_EQ(texts[7], QStringLiteral("取正奇数"));
}

// One call of TermValue and its result. A fault is listed with tolerance 0, so the sentinel has to
// match exactly.
struct TermCase {
    double x;
    int kind;
    int option;
    double expected;  // OverflowSentinel for a fault
    double tolerance; // 0: exact
};

TEST(TermValue, EvaluatesKindsAfterTheOption)
{
    // Kind 28 gives −60 for −0.5 because it takes the arctangent of √(1 − y²) / y, here −1.732;
    // the same division makes 0 a fault. In the rows for kind 0, option 5 moves an even number up
    // to the next odd one (4 to 5, −4 to −3), while option 4 moves an odd number towards zero (−3
    // to −2). Option 7 drops the sign before that step, so −4 gives 5 and not 3. A kind outside
    // the catalogue still has its option applied: −5 with option 1 gives 5.
    const TermCase cases[] = {
        {90, 23, 0, 1.0, 0}, // sin 90° is 1 to double precision
        {30, 23, 0, 0.5, 1e-15},
        {0, 7, 0, OverflowSentinel, 0},  // 1/0
        {-8, 5, 0, OverflowSentinel, 0}, // negative base, fractional exponent
        {-8, 5, 1, 2.0, 1e-15},          // absolute value first
        {-0.5, 28, 0, -60.0, 1e-12},     // ArcCos of a negative value: −60, not 120
        {0.5, 28, 0, 60.0, 1e-12},
        {1, 27, 0, OverflowSentinel, 0}, // y / √0
        {0.5, 27, 0, 30.0, 1e-12},
        {0, 28, 0, OverflowSentinel, 0},
        {2, 33, 0, 60.0, 1e-12}, // ArcSec 2 = 60°
        {2, 34, 0, 30.0, 1e-12},
        {-2, 34, 0, -30.0, 1e-12},
        {1, 33, 0, OverflowSentinel, 0},
        {0.5, 34, 0, OverflowSentinel, 0}, // √ of a negative
        {1, 30, 0, 45.0, 1e-12},
        {1, 29, 0, 45.0, 1e-12},
        {45, 26, 0, 1.0, 1e-14},
        {0, 26, 0, OverflowSentinel, 0},
        {60, 31, 0, 2.0, 1e-14},
        {0, 32, 0, OverflowSentinel, 0},
        {0, 16, 0, OverflowSentinel, 0},
        {-1, 16, 0, OverflowSentinel, 0},
        {1000, 18, 0, 3.0, 1e-13},
        {2, 17, 0, 100.0, 1e-13},
        {800, 15, 0, OverflowSentinel, 0}, // E^800 overflows
        {-800, 15, 0, 0.0, 0},             // underflow is silent
        {0, 22, 0, OverflowSentinel, 0},   // Coth 0
        {0, 21, 0, 0.0, 0},
        {0, 20, 0, 1.0, 0},
        {1e200, 1, 0, OverflowSentinel, 0},
        {3, 2, 0, 27.0, 0},
        {2, 10, 0, 0.0625, 0},
        {16, 6, 0, 2.0, 0},
        {16, 13, 0, 0.5, 0},
        {4, 11, 0, 0.5, 0},
        {-1, 4, 0, OverflowSentinel, 0},
        {-1, 14, 0, OverflowSentinel, 0},
        {5, 0, 0, 5.0, 0},
        {5, 35, 0, 5.0, 0}, // outside the catalogue: y unchanged
        {-5, -1, 1, 5.0, 0},
        // the pre-transforms through kind 0
        {3.7, 0, 5, 3.0, 0},
        {4, 0, 5, 5.0, 0},
        {-4, 0, 5, -3.0, 0},
        {-5, 0, 5, -5.0, 0},
        {0, 0, 7, 1.0, 0},
        {-4, 0, 7, 5.0, 0},
        {-3, 0, 4, -2.0, 0},
        {-3.7, 0, 2, -3.0, 0},
        {-3.7, 0, 3, 3.0, 0},
        {-7.5, 0, 6, 6.0, 0},
        {-3.7, 0, 8, -3.7, 0},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " kind=" << c.kind << " option=" << c.option);
        const double v = TermValue(c.x, c.kind, c.option);
        if (c.tolerance == 0) {
            EXPECT_EQ(v, c.expected);
        } else {
            EXPECT_NEAR(v, c.expected, c.tolerance);
        }
    }
}

TEST(TermValue, PowersOfEUseTheFifteenDigitBase)
{
    // This constant is about 5E-15 above the double nearest to e, so a TermValue built on std::exp
    // would fail these exact comparisons.
    const double e = 2.71828182845905;
    EXPECT_EQ(TermValue(2, 15, 0), e * e);
    EXPECT_EQ(TermValue(1, 20, 0), (e + 1.0 / e) / 2.0);
}

// Position 0 is padding, so the position of a value is the row number that CheckColumnDomain
// reports: in column({4, -2.5, 0}) the −2.5 is row 2.
Vector column(std::initializer_list<double> values)
{
    Vector v{0.0};
    v.insert(v.end(), values);
    return v;
}

TEST(CheckColumnDomain, AcceptsAColumnInsideEveryLimit)
{
    const Vector x = column({1, 0, -3, 2.5});
    EXPECT_TRUE(CheckColumnDomain(1, 4, x, 1, 0).accepted());
    EXPECT_TRUE(CheckColumnDomain(1, 4, x, 0, 0).accepted());
    // With a row count of 0 nothing is examined: kind 16 would reject both the 0 and the −3 in x.
    EXPECT_TRUE(CheckColumnDomain(1, 0, x, 16, 0).accepted());
}

TEST(CheckColumnDomain, RejectsAZeroBeforeEvaluating)
{
    // The −3 in row 2 passes, as kind 8 takes negative values, so the zero in row 3 is the first
    // failure.
    const DomainCheck check = CheckColumnDomain(2, 4, column({1, -3, 0, 2.5}), 8, 0);
    EXPECT_EQ(check.rejection, DomainRejection::Zero);
    EXPECT_EQ(check.row, 3);
    ASSERT_TRUE(check.message.has_value());
    EXPECT_EQ(check.message->title, QStringLiteral("数值为零错误"));
    // The texts are compared in full, line breaks included. The last bracket holds the catalogue
    // name of kind 0, the kind the message says is selected instead.
    EXPECT_EQ(check.message->text, QStringLiteral("对于第 2 列、第 3 行的数据 X= 0 的值，") + kCrLf + kCrLf +
                                       QStringLiteral("[倒平方函数]要求数据不能为零，数值为零错误？") +
                                       kCrLf + kCrLf +
                                       QStringLiteral("你当前的函数选项被取消了！程序自动选择[线性函数]！"));
}

TEST(CheckColumnDomain, QuotesTheBoundsOfTheKindInTheRangeMessage)
{
    // Kind 16 forbids zero too, but the −2.5 in row 2 is reported and not the 0 in row 3: the
    // earlier row wins, whichever check it fails.
    const DomainCheck check = CheckColumnDomain(5, 3, column({4, -2.5, 0}), 16, 0);
    EXPECT_EQ(check.rejection, DomainRejection::Range);
    EXPECT_EQ(check.row, 2);
    EXPECT_EQ(check.value, -2.5);
    ASSERT_TRUE(check.message.has_value());
    EXPECT_EQ(check.message->title, QStringLiteral("超出范围错误"));
    EXPECT_EQ(check.message->text,
              QStringLiteral("对于第 5 列、第 2 行的数据 X= -2.5 的值，") + kCrLf + kCrLf +
                  QStringLiteral("[自然对数]要求 1E-300 至 9.99999999999999E+300，数值超出范围错误？") +
                  kCrLf + kCrLf + QStringLiteral("你当前的函数选项被取消了！程序自动选择[线性函数]！"));
}

TEST(CheckColumnDomain, ReportsATermThatCannotBeComputedAsOverflow)
{
    // Here −8 passes the zero and range checks and fails only when the term is evaluated, as a
    // negative base with a fractional exponent.
    const DomainCheck check = CheckColumnDomain(1, 2, column({8, -8}), 5, 0);
    EXPECT_EQ(check.rejection, DomainRejection::Overflow);
    EXPECT_EQ(check.row, 2);
    ASSERT_TRUE(check.message.has_value());
    EXPECT_EQ(check.message->title, QStringLiteral("计算溢出错误"));
    EXPECT_EQ(check.message->text,
              QStringLiteral("对于第 1 列、第 2 行的数据 X= -8 的值，") + kCrLf + kCrLf +
                  QStringLiteral("在计算其[开立方函数]时，超出了程序可计算范围，发生溢出错误？") + kCrLf +
                  kCrLf + QStringLiteral("你当前的函数选项被取消了！程序自动选择[线性函数]！"));
    // Option 1 turns −8 into 8 before the root is taken, so the same column is accepted.
    EXPECT_TRUE(CheckColumnDomain(1, 2, column({8, -8}), 5, 1).accepted());
}

// The zero flag also looks at the raw value: 0.4 passes it, and the 0 that option 2 makes of it is
// reported as Overflow, not as Zero.
TEST(CheckColumnDomain, ChecksTheRawValueAgainstTheBoundsAndTheOptionedValueForFaults)
{
    // −0.5 is outside the bounds of kind 4 even though its absolute value is not.
    EXPECT_EQ(CheckColumnDomain(1, 1, column({-0.5}), 4, 1).rejection, DomainRejection::Range);
    // 0.4 is allowed for kind 7, but the integer part 0 cannot be inverted.
    EXPECT_EQ(CheckColumnDomain(1, 1, column({0.4}), 7, 2).rejection, DomainRejection::Overflow);
}

} // namespace
} // namespace tabulix
