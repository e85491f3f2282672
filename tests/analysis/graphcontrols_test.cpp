// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphcontrols.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks how the choice of a function and its mode sets up the controls of the graph window.
// ChooseGraphFunction takes the list position, the mode and the data extremes, and returns which
// parameter boxes show, their starting texts, and the axis ends and title where these are to
// change. An empty optional means that the control keeps its present content. The remaining tests
// cover the nudging of a number in a text and the titles used when a box is blank.
constexpr int ReciprocalAndSquareReciprocal = 7; // "倒数与倒方", C/X + D/(X*X)

// The four entries stand for the boxes A, B, C and D. Turning the linear term off hides B, except
// for the straight line at position 1, which would have no slope without it. A hidden box is still
// given the text " 0", so no old value stays behind it.
TEST(ChooseGraphFunction, ParameterBoxesFollowTheLettersOfFunctionAndMode)
{
    struct Case {
        const char* name;
        int position;
        LinearTerm linearTerm;
        std::array<bool, 4> visible;
        std::array<const char*, 4> texts;
    };
    // clang-format off
    const Case cases[] = {
        {"reciprocals with the line",    ReciprocalAndSquareReciprocal, LinearTerm::On,  {true, true,  true,  true},  {" 0", " 1", " 1", " 1"}},
        {"reciprocals on the constant",  ReciprocalAndSquareReciprocal, LinearTerm::Off, {true, false, true,  true},  {" 0", " 0", " 1", " 1"}},
        {"horizontal line",              0,                             LinearTerm::On,  {true, false, false, false}, {" 0", " 0", " 0", " 0"}},
        {"straight line in either mode", 1,                             LinearTerm::Off, {true, true,  false, false}, {" 0", " 1", " 0", " 0"}},
        {"square on the constant",       2,                             LinearTerm::Off, {true, false, true,  false}, {" 0", " 0", " 1", " 0"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FunctionChoice choice =
            ChooseGraphFunction({.listPosition = c.position, .linearTerm = c.linearTerm});
        EXPECT_EQ(choice.visible, c.visible);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(choice.texts[i], QString::fromLatin1(c.texts[i])) << i;
        EXPECT_EQ(choice.formula, CurveCatalogue(c.position).formula);
    }
}

// Each end moves outwards by a factor of 1.1, and the sign decides between multiplying and
// dividing. A low end of −11 becomes −12.1, but 11 becomes 11 / 1.1 = 10; a high end of 22 becomes
// 24.2, but −22 becomes −20. The X axis has custom ends here and is left alone, as is the title.
TEST(ChooseGraphFunction, DataModeWidensTheExtremesOfAutomaticAxesOnly)
{
    const FunctionChoice choice = ChooseGraphFunction({.listPosition = 1,
                                                       .dataMode = true,
                                                       .customY = false,
                                                       .customX = true,
                                                       .yMin = -11,
                                                       .yMax = 22,
                                                       .xMin = 1,
                                                       .xMax = 2});
    ASSERT_TRUE(choice.y.has_value());
    EXPECT_EQ(choice.y->low, QStringLiteral(" -12.1"));
    EXPECT_EQ(choice.y->high, QStringLiteral(" 24.2"));
    EXPECT_FALSE(choice.x.has_value());
    EXPECT_FALSE(choice.title.has_value());

    // dataMode is not set here, and the result still comes from the extremes, so data mode is the
    // default of the request.
    const FunctionChoice positive = ChooseGraphFunction({.listPosition = 1, .yMin = 11, .yMax = -22});
    EXPECT_EQ(positive.y->low, QStringLiteral(" 10"));
    EXPECT_EQ(positive.y->high, QStringLiteral(" -20"));
}

// Without data there are no extremes to widen, so each function brings its own ranges. For the
// square, X from −10 to 10 goes with Y from 0 to 100.
TEST(ChooseGraphFunction, ViewerShowsTheDefaultRangesAndNameOfTheFunction)
{
    const FunctionChoice choice = ChooseGraphFunction({.listPosition = 2, .dataMode = false});
    EXPECT_EQ(choice.y->low, QStringLiteral(" 0"));
    EXPECT_EQ(choice.y->high, QStringLiteral(" 100"));
    EXPECT_EQ(choice.x->low, QStringLiteral(" -10"));
    EXPECT_EQ(choice.x->high, QStringLiteral(" 10"));
    EXPECT_EQ(choice.title, QStringLiteral("平方函数"));
}

// Up multiplies by 1.1 and down by 0.9, so the two do not undo each other: 10 goes up to 11 and
// from there down to 9.9. Dividing by 1.1 would turn 10 into 9.09… instead of 9. A number beyond
// the range of a double is treated like 0.
TEST(NudgedText, MovesByTenPercentNotByADivision)
{
    EXPECT_EQ(NudgedText(QStringLiteral("10"), Nudge::Up), QStringLiteral("11"));
    EXPECT_EQ(NudgedText(QStringLiteral(" 10"), Nudge::Down), QStringLiteral("9"));
    EXPECT_EQ(NudgedText(QStringLiteral("1E999"), Nudge::Up), NudgedText(QStringLiteral("0"), Nudge::Up));
}

// Titles are trimmed before they are tested, so one made of blanks counts as empty.
TEST(GraphTitles, EmptyTitlesFallBackToTheModesOwn)
{
    EXPECT_EQ(DataModeTitle(QStringLiteral("  一元相关分析 ")), QStringLiteral("一元相关分析"));
    EXPECT_EQ(DataModeTitle(QStringLiteral("   ")), QStringLiteral("相关性分析"));
    EXPECT_EQ(ViewerTitle(QString()), QStringLiteral("一元函数图形"));
    EXPECT_EQ(ViewerAxisName(QStringLiteral(" "), QStringLiteral("Y")), QStringLiteral("Y"));
}

} // namespace
} // namespace tabulix
