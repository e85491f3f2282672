// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/windowchoices.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Turns each window's choices into a JSON object with ChoicesObject and reads them back with the
// matching From function, which yields an empty result when it refuses the object. The first test
// sends filled-in choices both ways; the second feeds hand-written objects with members left out
// or of the wrong kind. Except for the decimals, the choices carry the shape of the data they
// belong to, and this one serves the whole first test.
const DataShape Shape{10, {QStringLiteral("第一列"), QStringLiteral("第二列"), QStringLiteral("第三列")}};

// A member that is never saved comes back as its default, so the round trip notices the loss only
// if the value set here differs from that default. A new member needs such a value in this test.
TEST(WindowChoices, EachWindowsChoicesComeBackThroughTheirObject)
{
    GraphChoices graph;
    graph.shape = Shape;
    graph.function = 12;
    graph.customY = true;
    graph.yLow = QStringLiteral("-1.5");
    // The second and fourth texts are left empty on purpose: the filled ones must come back in
    // their own places. A null QString equals an empty one, so the comparison holds either way.
    graph.parameters = {QStringLiteral("1"), {}, QStringLiteral("3"), {}};
    graph.whiteBackground = true;
    graph.figure = {.publication = true,
                    .confidence = true,
                    .levelItem = 2,
                    .residuals = true,
                    .residualKindItem = 1,
                    .ySigmaColumn = 3};
    // An empty result is unequal to any value, so a refusal fails this line as well.
    EXPECT_EQ(GraphChoicesFrom(ChoicesObject(graph)), graph);

    MultivariateWindowChoices multivariate;
    multivariate.shape = Shape;
    multivariate.columns.columns[3] = {7, 2, true, false};
    multivariate.errorBaselineItem = 20;
    const auto back = MultivariateChoicesFrom(ChoicesObject(multivariate));
    ASSERT_TRUE(back);
    // The two sides are compared through their JSON objects. A member missing from ChoicesObject
    // would be absent on both sides and go unnoticed, so the next line looks at one restored value
    // directly.
    EXPECT_EQ(ChoicesObject(*back), ChoicesObject(multivariate));
    EXPECT_EQ(back->columns.columns[3].kind, 7);

    CombinedWindowChoices combined;
    combined.shape = Shape;
    combined.choices.selectors[4] = {9, 2};
    combined.choices.operators[1] = 3;
    combined.choices.wTicked = false;
    const auto combinedBack = CombinedChoicesFrom(ChoicesObject(combined));
    ASSERT_TRUE(combinedBack);
    EXPECT_EQ(ChoicesObject(*combinedBack), ChoicesObject(combined));

    EXPECT_EQ(DecimalsChoicesFrom(ChoicesObject(DecimalsChoices{5})), DecimalsChoices{5});

    NonlinearWindowChoices nonlinear;
    nonlinear.shape = Shape;
    nonlinear.yColumn = 3;
    nonlinear.xColumns = {1, 2};
    nonlinear.formula = true;
    nonlinear.formulaText = QStringLiteral("a*x1 + b*exp(-x2)");
    // The two parameters carry opposite flags, so flags swapped on the way out or back would show.
    nonlinear.parameters = {{QStringLiteral("a"), QStringLiteral("2.5"), false, true},
                            {QStringLiteral("b"), QStringLiteral("1"), true, false}};
    nonlinear.weightsItem = 2;
    nonlinear.sigmaColumn = 3;
    nonlinear.levelItem = 0;
    nonlinear.figure = {.prediction = true, .levelItem = 0, .xSigmaColumn = 2};
    EXPECT_EQ(NonlinearChoicesFrom(ChoicesObject(nonlinear)), nonlinear);
}

// Absent and wrong are kept apart: a missing member takes its default, while a present one of the
// wrong kind makes the reader give up the whole object. Values are not converted, so the text "4",
// the fraction 4.5 and a 1 in place of true are refused, as are a parameter list of the wrong
// length and column 99 where the shape names two.
TEST(WindowChoices, AMissingMemberKeepsItsDefaultAndAWrongOneRefusesTheWhole)
{
    // The smallest shape the readers here accept: a row count and the column names. The objects
    // below build on it and add one member at most.
    const QJsonObject shape{{QStringLiteral("rows"), 10},
                            {QStringLiteral("names"), QJsonArray{QStringLiteral("a"), QStringLiteral("b")}}};
    // An object of an earlier version, before most members existed.
    const auto graph = GraphChoicesFrom({{QStringLiteral("shape"), shape}, {QStringLiteral("function"), 4}});
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->function, 4);
    // Compared with a freshly built GraphChoices and not with a literal, so the test stays valid
    // if the default changes.
    EXPECT_EQ(graph->linearTermItem, GraphChoices{}.linearTermItem);
    EXPECT_TRUE(graph->curve);
    EXPECT_EQ(graph->figure, FigureControlChoices{}) << "a file without picture controls leaves them off";
    const auto combined = CombinedChoicesFrom({{QStringLiteral("shape"), shape}});
    ASSERT_TRUE(combined);
    // The expected defaults are those for 2 columns, matching the two names in the shape.
    EXPECT_EQ(ChoicesObject(*combined),
              ChoicesObject(CombinedWindowChoices{combined->shape, DefaultCombinedChoices(2), -1}));
    const auto multivariate = MultivariateChoicesFrom({{QStringLiteral("shape"), shape}});
    ASSERT_TRUE(multivariate);
    EXPECT_TRUE(multivariate->columns.columns[1].isY) << "the window's defaults, not an empty model";

    // clang-format off
    const QJsonObject refused[] = {
        {},                                                                  // no shape: belongs to nothing
        {{QStringLiteral("shape"), QJsonObject{}}},                          // a shape without rows
        {{QStringLiteral("shape"), shape}, {QStringLiteral("function"), QStringLiteral("4")}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("function"), 4.5}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("curve"), 1}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("parameters"), QJsonArray{1, 2, 3, 4}}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("parameters"), QJsonArray{}}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("figure"), true}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("figure"), QJsonObject{{QStringLiteral("residuals"), 1}}}},
        {{QStringLiteral("shape"), shape}, {QStringLiteral("figure"), QJsonObject{{QStringLiteral("ySigmaColumn"), 99}}}},
    };
    // clang-format on
    for (const QJsonObject& object : refused)
        EXPECT_FALSE(GraphChoicesFrom(object)) << QJsonDocument(object).toJson().toStdString();
    // For the decimals an empty object is refused and not read as the default.
    EXPECT_FALSE(DecimalsChoicesFrom({}));
    // The list itself is an array as required; it is the bare number inside it that makes the
    // reader refuse.
    EXPECT_FALSE(MultivariateChoicesFrom(
        {{QStringLiteral("shape"), shape}, {QStringLiteral("columns"), QJsonArray{1}}}));
    const auto nonlinear = NonlinearChoicesFrom({{QStringLiteral("shape"), shape}});
    ASSERT_TRUE(nonlinear);
    EXPECT_EQ(nonlinear->formulaText, NonlinearWindowChoices{}.formulaText);
    // A column number of 1.5 is neither rounded nor skipped, and the next check treats a bare text
    // in the parameter list the same way: one bad element refuses the whole object.
    EXPECT_FALSE(NonlinearChoicesFrom(
        {{QStringLiteral("shape"), shape}, {QStringLiteral("xColumns"), QJsonArray{1.5}}}));
    EXPECT_FALSE(NonlinearChoicesFrom(
        {{QStringLiteral("shape"), shape}, {QStringLiteral("parameters"), QJsonArray{QStringLiteral("a")}}}));
}

} // namespace
} // namespace tabulix
